#pragma once

// What the runner tests share: the two real runner profiles, the child helper on PATH, a file
// that looks runnable but is not, and a guard that fails a test when Qt reports a QProcess
// destroyed while its child still ran.

#include "app/workers/command_runner.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <atomic>

namespace runnertest {

inline const QString child = QStringLiteral("kelvane_test_child");

inline kelvane::RunnerProfile wsl_profile() {
    using kelvane::Decoding;
    return {QStringLiteral("wsl.exe not found"),
            QStringLiteral("Command timed out"),
            {Decoding::utf16le, Decoding::utf16, Decoding::utf8, Decoding::windows1252},
            {QStringLiteral("WSL_UTF8")}};
}

inline kelvane::RunnerProfile usb_profile() {
    using kelvane::Decoding;
    return {QStringLiteral("usbipd.exe not found. Please install usbipd-win."),
            QStringLiteral("Command timed out."),
            {Decoding::utf8, Decoding::windows1252},
            {}};
}

/// Puts the helper programs' folder first on PATH, so the child is found by its bare name.
inline void put_helpers_on_path() {
    const QByteArray dir =
        QDir::toNativeSeparators(QStringLiteral(KELVANE_TEST_HELPER_DIR)).toLocal8Bit();
    const QByteArray path = qgetenv("PATH");
    if (!path.startsWith(dir + QDir::listSeparator().toLatin1())) {
        qputenv("PATH", dir + QDir::listSeparator().toLatin1() + path);
    }
}

/// Writes `bytes` into a file that is executable by its mode bits but no program the system can
/// run; false when the file could not be written or made executable.
inline bool write_unrunnable(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    file.close();
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

/// Counts, from any thread, Qt's warning about a QProcess destroyed while its child ran.
class ProcessWarningGuard {
public:
    ProcessWarningGuard() { _previous = qInstallMessageHandler(&ProcessWarningGuard::_handle); }
    ~ProcessWarningGuard() { qInstallMessageHandler(_previous); }
    ProcessWarningGuard(const ProcessWarningGuard&) = delete;
    ProcessWarningGuard& operator=(const ProcessWarningGuard&) = delete;

    /// The warnings since the last call.
    static int take() { return _count.exchange(0); }

private:
    static void _handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.contains(QLatin1String("Destroyed while process"))) {
            ++_count;
        }
        if (_previous != nullptr) {
            _previous(type, context, text);
        }
    }

    static inline std::atomic_int _count{0};
    static inline QtMessageHandler _previous = nullptr;
};

} // namespace runnertest
