#pragma once

// What this wsl.exe can do: the options its --help names, and the features they allow.

#include "app/workers/command_runner.h"
#include "app/workers/operation.h"

#include <QMetaType>
#include <QSet>
#include <QString>
#include <QThread>

namespace kelvane::wsl {

/// The features that came with newer releases of wsl.exe.
enum class Feature {
    install_options,   // --install --name, --location, --vhd-size, --fixed-vhd (2.4.4)
    install_from_file, // --install --from-file: .wsl files (2.4.4)
    export_formats,    // --export --format tar.gz, tar.xz, vhd
    import_disk,       // --import --vhd: a .vhdx file
    move,              // --manage --move
    resize_disk,       // --manage --resize
    default_user,      // --manage --set-default-user
};

/// The option literals of this wsl.exe's usage text (never translated). Until that text has
/// been read, every feature counts as there: a refusal still comes back as the request to
/// update.
struct Capabilities {
    bool read = false;     // the usage text was read
    QSet<QString> options; // "--manage", "--resize", ...

    bool has(Feature feature) const;
    friend bool operator==(const Capabilities&, const Capabilities&) = default;
};

/// The options that `result`, a run of `wsl.exe --help`, names; not read when it holds no usage
/// text (no wsl.exe, a time-out).
Capabilities parse_capabilities(const CommandResult& result);

/// `wsl.exe --help`, with a listing's time-out.
Command read_help();

/// The tooltip of what this wsl.exe cannot do.
QString needs_newer_wsl_text();

/// Runs `wsl.exe --help` once and reports what it names.
class ReadCapabilitiesWorker : public QThread {
    Q_OBJECT
public:
    explicit ReadCapabilitiesWorker(QObject* parent = nullptr);
signals:
    void result(const kelvane::wsl::Capabilities& capabilities);

protected:
    void run() override;
};

} // namespace kelvane::wsl

Q_DECLARE_METATYPE(kelvane::wsl::Capabilities)
