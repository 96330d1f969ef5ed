#pragma once

#include <QString>

namespace kelvane {

/// Absolute path of the logo file for a distribution name, whether or not a file is there.
/// Reads no file and keeps no state: safe on any thread.
QString resolve_logo_path(const QString& name);

/// The folder that holds the executable and, beside it, assets/.
QString asset_root();

} // namespace kelvane
