#pragma once

#include <QHash>
#include <QString>

namespace platform {

/// Where WSL registers the current user's distributions (one subkey per distribution).
QString lxss_key();

/// The size in bytes of each registered WSL 2 distribution's virtual disk, by its name in
/// lower case: the subkeys of `key` whose DistributionName is set, their BasePath and disk
/// file (VhdFileName, else ext4.vhdx). Empty where there is no registry (everywhere but
/// Windows); a distribution whose disk cannot be read is left out. Blocks on the disk's
/// metadata: only ever called from a worker thread.
QHash<QString, qint64> wsl_disk_sizes(const QString& key = lxss_key());

} // namespace platform
