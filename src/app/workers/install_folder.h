#pragma once

// The folders an import or a copy writes into: made before wsl.exe runs, with a message that
// says why when they cannot be, and a free name there for a temporary archive.

#include <QString>

#include <optional>

namespace kelvane::wsl {

/// Makes `install_dir` with its missing parents; an existing folder is fine. The message when
/// it cannot be made, nullopt once it is there.
std::optional<QString> prepare_install_dir(const QString& install_dir);

/// A file name in `dir` that nothing uses yet, for a copy's temporary archive (native form).
QString unused_archive_path(const QString& dir, const QString& new_name);

} // namespace kelvane::wsl
