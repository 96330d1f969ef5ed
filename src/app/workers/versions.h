#pragma once

// The versions that the About page shows: wsl.exe --version's lines and usbipd-win's version.

#include "app/workers/command_runner.h"
#include "app/workers/operation.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QThread>

#include <optional>

namespace kelvane {

/// One line of `wsl.exe --version`: its label as printed (in the display language) and its
/// value.
struct VersionLine {
    QString label;
    QString value;
    friend bool operator==(const VersionLine&, const VersionLine&) = default;
};

/// What the About page shows of the programs.
struct ProgramVersions {
    QList<VersionLine> wsl; // empty: wsl.exe printed no versions (missing, or inbox)
    bool usbipd_found = false;
    QString usbipd; // "5.3.0"; empty when its answer named no version
    friend bool operator==(const ProgramVersions&, const ProgramVersions&) = default;
};

namespace wsl {
/// `wsl.exe --version`, with a listing's time-out.
Command read_version();
/// Its lines: the labels are translated, so each value is read by its place in the line (its
/// end) and its pattern (digits and dots first), never by its label. Empty when the first line
/// holds no version.
QList<VersionLine> parse_version(const CommandResult& result);
} // namespace wsl

namespace usb {
/// `usbipd.exe --version`, with a listing's time-out.
Command read_version();
/// The leading "N.N.N" of its answer (a build may add "-54+Branch.master"), or nothing.
std::optional<QString> parse_version(const CommandResult& result);
} // namespace usb

/// Reads both versions on its own thread and reports them once.
class ReadVersionsWorker : public QThread {
    Q_OBJECT
public:
    explicit ReadVersionsWorker(QObject* parent = nullptr);
signals:
    void result(const kelvane::ProgramVersions& versions);

protected:
    void run() override;
};

} // namespace kelvane

Q_DECLARE_METATYPE(kelvane::ProgramVersions)
