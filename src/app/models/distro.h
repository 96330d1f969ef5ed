#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace kelvane {

/// One installed distribution, as `wsl.exe --list --verbose` prints it.
struct Distro {
    QString name;
    QString state;   // as printed; only running or stopped (any case) are listed
    QString version; // WSL version, as text
    bool is_default = false;
    QString logo_path; // absolute path of the logo file, whether or not it exists

    friend bool operator==(const Distro&, const Distro&) = default;
};

} // namespace kelvane

Q_DECLARE_METATYPE(kelvane::Distro)
Q_DECLARE_METATYPE(QList<kelvane::Distro>)
