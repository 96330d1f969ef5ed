#pragma once

#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QString>

namespace platform {

/// Where WSL registers the current user's distributions (one subkey per distribution).
QString lxss_key();

/// One registered distribution as the registry holds it.
struct RegisteredDistro {
    QString name;
    QString base_path; // its folder, in local_form()
    QString disk_file; // VhdFileName, else ext4.vhdx
    int version = 2;
};

/// The subkeys of `key` that name a distribution and its folder. Empty where there is no
/// registry (everywhere but Windows). Reads the registry only, never the disk.
QList<RegisteredDistro> wsl_registered(const QString& key = lxss_key());

/// A folder as WSL writes it, in the form that opens it: without the long-path prefix
/// ("\\?\C:\WSL" is "C:\WSL", "\\?\UNC\server\share" is "\\server\share").
QString local_form(const QString& path);

/// Whether `path` (in local_form) is on another computer: a UNC path, or on Windows a drive
/// letter mapped to a share. A look at such a disk can wait on the network for minutes.
bool is_network_path(const QString& path);

/// The size in bytes of each registered WSL 2 distribution's virtual disk, by its name in
/// lower case: the subkeys of `key` whose DistributionName is set, their BasePath and disk
/// file (VhdFileName, else ext4.vhdx). Empty where there is no registry (everywhere but
/// Windows); a distribution whose disk cannot be read, or is on the network, is left out, and
/// so is every one not yet read when `deadline` passes. Blocks on the disks' metadata: only
/// ever called from a worker thread.
QHash<QString, qint64> wsl_disk_sizes(const QString& key = lxss_key(),
                                      QDeadlineTimer deadline = QDeadlineTimer::Forever);

} // namespace platform
