#pragma once

// Every wsl.exe operation as data: its arguments, time-out and sentences, one description each.

#include "app/workers/archive_kinds.h"
#include "app/workers/installer_command.h"
#include "app/workers/operation.h"

#include <QString>

namespace kelvane::wsl {

/// `wsl.exe --list --verbose` and `--list --online`, the two listings.
Command list_installed();
Command list_catalogue();

Operation set_default(const QString& name);
Operation stop_distro(const QString& name);
Operation remove_distro(const QString& name);
/// A `kind` other than a plain .tar is passed as --format.
Operation export_distro(const QString& name, const QString& export_path,
                        ArchiveKind kind = ArchiveKind::tar);
/// Makes `install_dir` first.
Operation import_distro(const QString& name, const QString& install_dir, const QString& tar_path);
/// The file by its kind: a .wsl through --install --from-file (never launched: the first-launch
/// setup would wait on a hidden pipe), a .vhdx through --import --vhd, an archive through
/// --import. Makes `install_dir` first.
Operation import_file(const QString& name, const QString& install_dir, const QString& file,
                      ArchiveKind kind);

/// A login shell in the distribution's home folder, in a console of its own.
Operation open_shell(const QString& name);
/// The installer in a PowerShell console, which pauses once it has ended.
Operation install_in_console(const QString& name, const InstallOptions& options = {});
/// `wsl --install` in a console of its own: WSL itself, on a computer without it.
Operation install_wsl();
/// The distribution's files in File Explorer.
Operation open_in_explorer(const QString& name);

/// Every running distribution and the WSL virtual machine stop.
Operation shutdown_wsl();

/// Whether a move stops the distribution first: a running one's disk is in use.
enum class StopFirst { no, yes };
/// Moves the distribution's virtual disk into `folder`.
Operation move_distro(const QString& name, const QString& folder, StopFirst stop_first);

/// A copy of `name` under `new_name` in `install_dir`, through a temporary archive there; a
/// failed copy leaves nothing behind. Looks at the disk, so it is described on the worker's
/// thread.
Operation duplicate_distro(const QString& name, const QString& new_name,
                           const QString& install_dir);

/// Lets the distribution's virtual disk grow to `size_gb` GB; it must be stopped for that.
Operation resize_disk(const QString& name, int size_gb, StopFirst stop_first);

/// Makes `user` the distribution's default user; wsl.exe starts the distribution to look the
/// user up, and an unknown user fails with `id`'s own words.
Operation set_default_user(const QString& name, const QString& user);

/// Converts the distribution to WSL `version` ("1" or "2").
Operation convert_distro(const QString& name, const QString& version);

/// The share under which File Explorer shows a distribution's files.
QString explorer_location(const QString& name);

} // namespace kelvane::wsl
