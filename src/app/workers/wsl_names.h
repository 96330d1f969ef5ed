#pragma once

// Distribution names: how one stands in a sentence, and which a new distribution may take.

#include <QString>
#include <QStringList>

#include <optional>

namespace kelvane {

/// "'Ubuntu'": a distribution's name as every message shows it.
QString quoted(const QString& name);

namespace wsl {

/// Why `name` cannot name a new distribution, or nullopt: wsl.exe takes 1 to 64 letters,
/// digits, '.', '_' and '-', and no name that is installed already (in any letter case); the
/// name is also a folder's, so not "." or "..", no leading '-' or trailing '.', and none of
/// Windows' device names (CON, PRN, AUX, NUL, COM1-9, LPT1-9, with or without an extension).
std::optional<QString> new_name_problem(const QString& name, const QStringList& installed);

} // namespace wsl

} // namespace kelvane
