#pragma once

// Runs one substitute program as a real child process and collects what it wrote.

#include "support/sim_env.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace simtest {

struct Run {
    int exit_code = -1;
    QByteArray out;
    QByteArray err;
    bool crashed = false;
};

/// Started by bare name, so the program is found through the PATH that SimEnvironment set.
inline Run run(const QString& program, const QStringList& args,
               const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(env);
    // Found on PATH as the application finds programs; Windows' own search would take its
    // system folders first (its explorer.exe, for one).
    const QString path = QStandardPaths::findExecutable(program);
    process.start(path.isEmpty() ? program : path, args);
    process.closeWriteChannel();
    Run result;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.crashed = process.exitStatus() == QProcess::CrashExit;
    result.exit_code = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

using simenv::utf16le;

inline QString from_utf16le(const QByteArray& bytes) {
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()),
                              bytes.size() / 2);
}

/// Lines joined with CRLF, each line ended.
inline QString crlf(const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

} // namespace simtest
