#pragma once

// The application's own colours: the states it shows and the default badge (the kit keeps
// Fluent's roles).

#include "kit/theme.h"

#include <QColor>

namespace kelvane {

enum class AppColor {
    status_running, // a running distribution, an attached USB device
    status_stopped,
    status_shared,       // a shared USB device
    status_allowed,      // a USB device that a policy rule lets be attached unbound
    status_incompatible, // a USB device behind an incompatible hub
    caption_muted,       // a catalogue entry's friendly name
    default_badge,
    default_badge_text,
};

/// Both shades: exact in the light theme; in the dark theme shades of the same colours that stay
/// legible (4.5:1) on its cards. What a widget keeps, so it follows a change of mode.
kit::Shades app_shades(AppColor color);

/// In the kit theme's current mode.
QColor app_color(AppColor color);

} // namespace kelvane
