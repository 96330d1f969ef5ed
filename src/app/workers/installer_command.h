#pragma once

// The PowerShell command text of the installer console.

#include <QString>

#include <optional>

namespace kelvane::wsl {

/// What the user chose beyond the catalogue name; nothing chosen installs as WSL would.
struct InstallOptions {
    QString name;                              // empty (or the catalogue name): the catalogue name
    QString location;                          // empty: WSL's own place
    std::optional<int> disk_gb = std::nullopt; // the disk's size limit
    bool fixed_disk = false;                   // with a size only: the whole size taken at once
};

/// The value as one single-quoted PowerShell string: no character of it is read as PowerShell.
QString powershell_literal(const QString& value);

/// The PowerShell command text that installs `name` with `options` and then pauses; no
/// character of any value is read as PowerShell.
QString installer_command(const QString& name, const InstallOptions& options = {});

} // namespace kelvane::wsl
