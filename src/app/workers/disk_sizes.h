#pragma once

// The sizes of the distributions' virtual disks, put on the records of a listing.

#include "app/models/distro.h"

#include <QHash>
#include <QList>
#include <QString>

namespace kelvane::wsl {

/// Gives each distribution the size of its virtual disk from `sizes` (by lower-case name);
/// the others keep none.
void attach_disk_sizes(QList<Distro>& distros, const QHash<QString, qint64>& sizes);

} // namespace kelvane::wsl
