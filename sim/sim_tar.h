#pragma once

// The archives of the substitute wsl.exe's --export and --import: plain POSIX ustar files,
// written and read here, so that the substitute needs no tar program (Wine has none) and writes
// the same bytes on every system.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace ksim {

/// The ustar archive of every folder and file below `root`, as "./relative/path" entries in
/// name order; nothing when anything could not be read or named.
std::optional<QByteArray> tar_archive(const QString& root);

/// Writes tar_archive(root) to a new file `archive`; false when anything failed.
bool write_tar(const QString& archive, const QString& root);

/// Extracts the folders and regular files of the ustar archive at `archive` below `root`;
/// false for anything that is not a well-formed ustar archive, or a member that would land
/// outside `root`.
bool extract_tar(const QString& archive, const QString& root);

/// The member names of a well-formed ustar archive in their order, or nothing.
QStringList list_tar(const QString& archive);

} // namespace ksim
