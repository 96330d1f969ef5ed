#pragma once

#include <QString>

namespace platform {

/// The user's home folder, in native form (backslashes on Windows).
QString home_folder();

/// Whether the system asks applications for a dark look.
bool system_prefers_dark();

} // namespace platform
