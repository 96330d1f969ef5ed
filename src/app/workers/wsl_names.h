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
/// digits, '.', '_' and '-', and no name that is installed already (in any letter case).
std::optional<QString> new_name_problem(const QString& name, const QStringList& installed);

} // namespace wsl

} // namespace kelvane
