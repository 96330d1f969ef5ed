#pragma once

// The folders an import or a copy writes into: checked that no distribution lives there, made
// before wsl.exe runs, with a message that says why when they cannot be, and a free name there
// for a temporary archive.

#include "platform/wsl_disks.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kelvane::wsl {

/// Makes `install_dir` with its missing parents; an existing folder is fine. The message when
/// it cannot be made, nullopt once it is there.
std::optional<QString> prepare_install_dir(const QString& install_dir);

/// The folders prepare_install_dir would make for `install_dir`, innermost first: those
/// missing on the way down from the first one that exists.
QStringList folders_to_make(const QString& install_dir);

/// Removes what folders_to_make listed, innermost first, each only while it is empty; stops
/// at the first that holds anything.
void remove_made_folders(const QStringList& made);

/// Why a distribution may not go into `folder`, or nullopt: it holds a distribution's disk
/// (ext4.vhdx), or it is where one of `registered` keeps its files. Looks at the disk.
std::optional<QString> occupied_folder_problem(const QString& folder,
                                               const QList<platform::RegisteredDistro>& registered);

/// Whether two folders are the same, however they are written (separators, a trailing
/// separator, ".." steps, letter case as Windows ignores it).
bool same_folder(const QString& a, const QString& b);

/// A file name in `dir` that nothing uses yet, for a copy's temporary archive (native form).
QString unused_archive_path(const QString& dir, const QString& new_name);

} // namespace kelvane::wsl
