#pragma once

// The PowerShell command text of the installer console.

#include <QString>

namespace kelvane::wsl {

/// The PowerShell command text that installs `name` and then pauses; no character of the name
/// is read as PowerShell.
QString installer_command(const QString& name);

} // namespace kelvane::wsl
