#include "app/app_colors.h"

#include "kit/theme.h"

namespace kelvane {

QColor app_color(AppColor color) {
    struct Pair {
        QRgb light;
        QRgb dark;
    };
    // Dark: the success and accent shades of the dark theme, and a grey as light as the tertiary
    // text; each at least 4.5:1 on a card, hovered or not.
    const Pair pair = [color]() -> Pair {
        switch (color) {
        case AppColor::status_running:
            return {0xFF107C10, 0xFF6CCB5F};
        case AppColor::status_stopped:
            return {0xFF797775, 0xFFABABAB};
        case AppColor::status_shared:
            return {0xFF0078D4, 0xFF60CDFF};
        case AppColor::caption_muted:
            return {0xFF808080, 0xFFABABAB}; // "gray"
        case AppColor::default_badge:
            return {0xFF0078D4, 0xFF4CC2FF};
        case AppColor::default_badge_text:
            return {0xFFFFFFFF, 0xFF000000};
        }
        return {0xFF000000, 0xFFFFFFFF};
    }();
    return QColor::fromRgba(kit::theme().is_dark() ? pair.dark : pair.light);
}

} // namespace kelvane
