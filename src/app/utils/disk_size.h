#pragma once

#include <QString>

namespace kelvane {

/// A size as File Explorer shows one, in units of 1024: "512 B", "4.0 KB", "12.4 GB",
/// "123 GB"; one decimal below 100 of a unit.
QString format_disk_size(qint64 bytes);

} // namespace kelvane
