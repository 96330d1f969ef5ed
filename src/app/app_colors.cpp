#include "app/app_colors.h"

#include "kit/theme.h"

namespace kelvane {

kit::Shades app_shades(AppColor color) {
    const auto shade = [](QRgb light_shade, QRgb dark_shade) {
        return kit::Shades(QColor::fromRgba(light_shade), QColor::fromRgba(dark_shade));
    };
    // Dark: the success and accent shades of the dark theme, and a grey as light as the tertiary
    // text; each at least 4.5:1 on a card, hovered or not.
    switch (color) {
    case AppColor::status_running:
        return shade(0xFF107C10, 0xFF6CCB5F);
    case AppColor::status_stopped:
        return shade(0xFF797775, 0xFFABABAB);
    case AppColor::status_shared:
        return shade(0xFF0078D4, 0xFF60CDFF);
    case AppColor::status_allowed:
        return shade(0xFF744DA9, 0xFFD59DFF); // Fluent's purples
    case AppColor::status_incompatible:
        return shade(0xFF8A5300, 0xFFFCE100); // Fluent's caution: a dark amber, a yellow
    case AppColor::caption_muted:
        return shade(0xFF808080, 0xFFABABAB); // "gray"
    case AppColor::default_badge:
        return shade(0xFF0078D4, 0xFF4CC2FF);
    case AppColor::default_badge_text:
        return shade(0xFFFFFFFF, 0xFF000000);
    }
    return QColor();
}

QColor app_color(AppColor color) {
    return kit::theme().pick(app_shades(color));
}

} // namespace kelvane
