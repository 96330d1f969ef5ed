#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

namespace kelvane {

/// One installed distribution, as `wsl.exe --list --verbose` prints it.
struct Distro {
    QString name;
    QString state;   // as printed; only running or stopped (any case) are listed
    QString version; // WSL version, as text
    bool is_default = false;
    QString logo_path; // absolute path of the logo file, whether or not it exists
    // Size of its virtual disk file where it can be read (Windows, WSL 2); filled after parsing.
    std::optional<qint64> disk_bytes = std::nullopt;

    friend bool operator==(const Distro&, const Distro&) = default;
};

} // namespace kelvane

Q_DECLARE_METATYPE(kelvane::Distro)
Q_DECLARE_METATYPE(QList<kelvane::Distro>)
