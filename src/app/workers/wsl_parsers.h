#pragma once

// Reading wsl.exe's answers: the two listings, the names a listing holds, and an older
// wsl.exe's refusal of an option it does not know.

#include "app/models/catalogue_entry.h"
#include "app/models/distro.h"
#include "app/workers/command_runner.h"

#include <QStringList>

#include <variant>

namespace kelvane::wsl {

/// Whether `state` is one that a distribution passes through while wsl.exe changes it:
/// Installing, Uninstalling, Converting or Exporting, in any letter case.
bool is_passing_state(const QString& state);

/// Which rows of the verbose listing become records: the running and stopped ones, or those
/// and the distributions in a passing state.
enum class Listed { settled, with_passing };

/// Parse of `wsl.exe --list --verbose`: the records, or the error text.
std::variant<QList<Distro>, QString> parse_installed(const CommandResult& result,
                                                     Listed listed = Listed::settled);

/// Every name of a successful verbose listing, whatever its state (one that is installing or
/// converting counts as taken too); none when the listing failed.
QStringList installed_names(const CommandResult& result);

/// Parse of `wsl.exe --list --online`: the records, or the error text.
std::variant<QList<CatalogueEntry>, QString> parse_catalogue(const CommandResult& result);

/// Whether a failed run is wsl.exe saying it does not know `option` (an older wsl.exe names
/// the option and prints its usage text).
bool is_unknown_option(const CommandResult& result, const QString& option);

/// The message when wsl.exe is too old for an operation.
QString newer_wsl_message();

} // namespace kelvane::wsl
