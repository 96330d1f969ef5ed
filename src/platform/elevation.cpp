#include "platform/elevation.h"

#include "platform/process.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#ifdef Q_OS_WIN
#include <objbase.h>
#include <shellapi.h>
#include <windows.h>
#endif

namespace platform {

namespace {

// How often a waiting run checks whether it is to be abandoned.
constexpr int slice_ms = 50;

QString quoted_argument(const QString& arg) {
    if (!arg.isEmpty() && !arg.contains(QLatin1Char(' ')) && !arg.contains(QLatin1Char('\t')) &&
        !arg.contains(QLatin1Char('\n')) && !arg.contains(QLatin1Char('\v')) &&
        !arg.contains(QLatin1Char('"')))
        return arg;
    QString quoted = QStringLiteral("\"");
    qsizetype backslashes = 0;
    for (const QChar c : arg) {
        if (c == QLatin1Char('\\')) {
            ++backslashes;
            continue;
        }
        if (c == QLatin1Char('"'))
            quoted += QString(backslashes * 2 + 1, QLatin1Char('\\'));
        else
            quoted += QString(backslashes, QLatin1Char('\\'));
        backslashes = 0;
        quoted += c;
    }
    // Before the closing quote every backslash is doubled, so none escapes it.
    quoted += QString(backslashes * 2, QLatin1Char('\\'));
    quoted += QLatin1Char('"');
    return quoted;
}

#ifdef Q_OS_WIN

ElevatedRun run_with_runas(const QString& path, const QStringList& args,
                           const std::atomic_bool* abandon) {
    ElevatedRun run;
    // ShellExecuteEx may hand the verb to shell extensions, which want COM on this thread.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    const std::wstring file = QDir::toNativeSeparators(path).toStdWString();
    const std::wstring parameters = windows_command_line(args).toStdWString();
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = L"runas";
    info.lpFile = file.c_str();
    info.lpParameters = parameters.c_str();
    info.nShow = SW_HIDE;
    if (!ShellExecuteExW(&info)) {
        const DWORD error = GetLastError();
        if (error == ERROR_CANCELLED) {
            run.status = ElevatedRun::Status::declined;
        } else {
            run.status = ElevatedRun::Status::failed_to_start;
            run.error_text = QStringLiteral("Could not start %1 as administrator (error %2).")
                                 .arg(QDir(path).dirName())
                                 .arg(error);
        }
    } else if (info.hProcess == nullptr) {
        run.status = ElevatedRun::Status::failed_to_start;
        run.error_text =
            QStringLiteral("Could not start %1 as administrator.").arg(QDir(path).dirName());
    } else {
        while (WaitForSingleObject(info.hProcess, slice_ms) == WAIT_TIMEOUT) {
            if (abandon != nullptr && abandon->load()) {
                TerminateProcess(info.hProcess, 1);
                WaitForSingleObject(info.hProcess, INFINITE);
                run.status = ElevatedRun::Status::abandoned;
                break;
            }
        }
        DWORD code = 0;
        if (run.status == ElevatedRun::Status::finished && GetExitCodeProcess(info.hProcess, &code))
            run.exit_code = int(code);
        CloseHandle(info.hProcess);
    }
    if (SUCCEEDED(com))
        CoUninitialize();
    return run;
}

#else

// The stand-in: no prompt, the same rights, the substitute told that this is the elevated run.
ElevatedRun run_with_marker(const QString& path, const QStringList& args,
                            const std::atomic_bool* abandon) {
    constexpr int declined_exit_code = 126;
    ElevatedRun run;
    QProcess process;
    process.setProgram(path);
    process.setArguments(args);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KELVANE_ELEVATED"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    // As on Windows, nothing of its output reaches us.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(-1)) {
        run.status = ElevatedRun::Status::failed_to_start;
        run.error_text = QStringLiteral("Could not start %1 as administrator: %2.")
                             .arg(QDir(path).dirName(), process.errorString());
        return run;
    }
    while (!process.waitForFinished(slice_ms)) {
        if (abandon != nullptr && abandon->load()) {
            process.kill();
            process.waitForFinished(-1);
            run.status = ElevatedRun::Status::abandoned;
            return run;
        }
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return run; // crashed: exit code -1
    run.exit_code = process.exitCode();
    if (run.exit_code == declined_exit_code)
        run.status = ElevatedRun::Status::declined;
    return run;
}

#endif

} // namespace

QString windows_command_line(const QStringList& args) {
    QStringList parts;
    parts.reserve(args.size());
    for (const QString& arg : args)
        parts.append(quoted_argument(arg));
    return parts.join(QLatin1Char(' '));
}

ElevatedRun run_elevated(const QString& program, const QStringList& args,
                         const std::atomic_bool* abandon) {
    const QString path = find_program(program);
    if (path.isEmpty())
        return {ElevatedRun::Status::not_found, -1, {}};
#ifdef Q_OS_WIN
    return run_with_runas(path, args, abandon);
#else
    return run_with_marker(path, args, abandon);
#endif
}

} // namespace platform
