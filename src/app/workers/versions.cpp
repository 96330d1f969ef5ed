#include "app/workers/versions.h"

#include "app/workers/worker.h"

#include <QRegularExpression>

namespace kelvane {

namespace {

constexpr int wsl_version_timeout_s = 30; // a listing's
constexpr int usbipd_version_timeout_s = 20;
// wsl.exe prints seven lines; a longer answer is no version text, and is cut.
constexpr qsizetype most_lines = 12;
constexpr qsizetype longest_line = 200;

Command read(Program program, int timeout_s) {
    Command command;
    command.program = program;
    command.args = {QStringLiteral("--version")};
    command.timeout_s = timeout_s;
    return command;
}

} // namespace

namespace wsl {

Command read_version() {
    return read(Program::wsl, wsl_version_timeout_s);
}

QList<VersionLine> parse_version(const CommandResult& result) {
    // "WSL version: 2.6.1.0", "WSL-Version: 2.6.1.0", "Version WSL : 2.0.5.0",
    // "DXCore version: 10.0.26100.1-240331-1435.ge-release".
    static const QRegularExpression line_pattern(
        QStringLiteral("^(.*?)\\s*(\\d+(?:\\.\\d+)+[^\\s]*)$"));
    QList<VersionLine> lines;
    if (result.exit_code != 0)
        return lines;
    for (const QString& raw : result.out.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        if (lines.size() == most_lines || line.size() > longest_line)
            break;
        const QRegularExpressionMatch match = line_pattern.match(line);
        if (!match.hasMatch()) {
            if (lines.isEmpty())
                return {};
            continue;
        }
        lines.append({match.captured(1), match.captured(2)});
    }
    return lines;
}

} // namespace wsl

namespace usb {

Command read_version() {
    return read(Program::usbipd, usbipd_version_timeout_s);
}

std::optional<QString> parse_version(const CommandResult& result) {
    static const QRegularExpression version(QStringLiteral("^(\\d+\\.\\d+\\.\\d+)"));
    if (result.exit_code != 0)
        return std::nullopt;
    const QRegularExpressionMatch match = version.match(result.out.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

} // namespace usb

ReadVersionsWorker::ReadVersionsWorker(QObject* parent)
    : QThread(parent) {}

void ReadVersionsWorker::run() {
    ProgramVersions versions;
    guarded(*this, [&] {
        versions.wsl = wsl::parse_version(run_command(wsl::read_version(), OnQuit::abandon));
        const CommandResult usbipd = run_command(usb::read_version(), OnQuit::abandon);
        versions.usbipd_found = usbipd.status != RunStatus::not_found;
        versions.usbipd = usb::parse_version(usbipd).value_or(QString());
    });
    emit result(versions);
}

} // namespace kelvane
