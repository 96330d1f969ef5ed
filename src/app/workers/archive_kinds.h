#pragma once

// The kinds of file a distribution is exported to or installed from: tar archives (plain, gzip,
// xz), a virtual disk (.vhdx) and a WSL distribution file (.wsl).

#include "app/workers/wsl_capabilities.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace kelvane::wsl {

enum class ArchiveKind { tar, tar_gz, tar_xz, vhdx, wsl };

/// ".tar", ".tar.gz", ".tar.xz", ".vhdx", ".wsl".
QString suffix_of(ArchiveKind kind);
/// "TAR Archive (*.tar)", ...: a file chooser's filter.
QString filter_of(ArchiveKind kind);
/// The kind that the file name's extension names (any letter case), if any.
std::optional<ArchiveKind> kind_of(const QString& path);

/// What the export's save dialog offers: .tar always; the compressed ones and (WSL 2 only) the
/// virtual disk where this wsl.exe has --format.
QList<ArchiveKind> export_kinds(const Capabilities& capabilities, bool wsl2);
/// The save dialog's filters: one per kind, then all files.
QString export_filters(const QList<ArchiveKind>& kinds);
/// Where the export goes and in what kind: the typed extension when it names an offered kind,
/// else the chosen filter's kind. A compressed archive or a disk gets its extension appended
/// (wsl.exe takes a disk only under its extension); a .tar path stays as typed.
std::pair<QString, ArchiveKind> export_target(const QString& path, const QString& selected_filter,
                                              const QList<ArchiveKind>& offered);

/// What the import panel takes: the tar archives always, a .wsl file and a .vhdx where this
/// wsl.exe can install or import them.
QList<ArchiveKind> import_kinds(const Capabilities& capabilities);
/// The import file chooser's filters: every offered kind together, each on its own, all files.
QString import_filters(const QList<ArchiveKind>& kinds);
/// How a file is imported: by its extension; anything unnamed is passed on as a tar archive.
ArchiveKind import_kind_of(const QString& path);

} // namespace kelvane::wsl
