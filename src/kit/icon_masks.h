#pragma once

// How the icons' coverage masks are laid out: one 8-bit grey PNG per icon, a strip of squares
// of every device-pixel size from min_px to max_px, side by side, smallest first. These sizes
// cover what the kit draws (14 and 16 px icons at scale factors 1 to 2, 24 px at 1 to 2) so
// every icon is drawn from a mask rendered at exactly its size; others are scaled from the
// nearest one.

#include "kit/icons.h"

#include <QString>

#include <string_view>

namespace kit::masks {

inline constexpr int min_px = 12;
inline constexpr int max_px = 48;

/// Left edge of the `px` square within the strip.
constexpr int offset(int px) {
    return (px - min_px) * (min_px + px - 1) / 2;
}

inline constexpr int strip_width = offset(max_px + 1);

/// The SVG drawn at `px`: Fluent System Icons come in 20 and 24 px designs.
constexpr int design_size(int px) {
    return px >= 24 ? 24 : 20;
}

/// The name of the icon's mask file (without ".png") and of its SVG source file's stem.
struct Names {
    const char* mask;
    const char* file;
    bool filled;
};

constexpr Names names(Icon which) {
    switch (which) {
#define KIT_ICON_NAMES(name, file, style)                                                          \
    case Icon::name:                                                                               \
        return {#name, #file, std::string_view(#style) == "filled"};
        KIT_ICONS(KIT_ICON_NAMES)
#undef KIT_ICON_NAMES
    }
    return {"", "", false};
}

/// The SVG source file of the icon at `px`, e.g. "home_20_regular.svg".
inline QString source_file(Icon which, int px) {
    const Names n = names(which);
    return QStringLiteral("%1_%2_%3.svg")
        .arg(QLatin1String(n.file))
        .arg(design_size(px))
        .arg(n.filled ? QLatin1String("filled") : QLatin1String("regular"));
}

} // namespace kit::masks
