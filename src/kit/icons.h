#pragma once

#include <QIcon>

#include <initializer_list>

namespace kit {

// Every icon of the kit: X(enum name, Fluent System Icon file name, regular | filled).
// Adding one is one line here, then regenerating the masks from the SVG package:
//   cmake --build build/dev --target icon_masks
// which writes src/kit/masks/<enum name>.png (committed; the kit draws from those, on every
// platform, so no SVG renderer is needed at run time).
#define KIT_ICONS(X)                                                                               \
    X(home, home, regular)                                                                         \
    X(connect, plug_connected, regular)                                                            \
    X(download, arrow_download, regular)                                                           \
    X(sync, arrow_sync, regular)                                                                   \
    X(share, share, regular)                                                                       \
    X(add_folder, folder_add, regular)                                                             \
    X(folder, folder, regular)                                                                     \
    X(link, link, regular)                                                                         \
    X(remove, subtract_circle, regular)                                                            \
    X(unpin, pin_off, regular)                                                                     \
    X(more, more_horizontal, regular)                                                              \
    X(power, power, regular)                                                                       \
    /* used by the kit itself */                                                                   \
    X(search, search, regular)                                                                     \
    X(dismiss, dismiss, regular)                                                                   \
    X(info, info, filled)                                                                          \
    X(success, checkmark_circle, filled)                                                           \
    X(warning, warning, filled)                                                                    \
    X(error, dismiss_circle, filled)                                                               \
    X(chevron_down, chevron_down, regular)                                                         \
    X(checkmark, checkmark, regular)                                                               \
    X(navigation, navigation, regular) /* the navigation pane's toggle */                          \
    X(box, box, regular)               /* empty states */

enum class Icon {
#define KIT_ICON_ENUM(name, file, style) name,
    KIT_ICONS(KIT_ICON_ENUM)
#undef KIT_ICON_ENUM
};

/// Every icon, in the order of the list above.
inline constexpr Icon all_icons[] = {
#define KIT_ICON_VALUE(name, file, style) Icon::name,
    KIT_ICONS(KIT_ICON_VALUE)
#undef KIT_ICON_VALUE
};

/// The icon, tinted for the current theme (or with `color` when valid).
QIcon icon(Icon which, const QColor& color = {});

/// Decodes the masks of these icons on a worker thread: a window's first paint shows a dozen
/// icons at once, and finds them decoded instead of decoding each in turn. An icon painted
/// before its turn came is decoded where it is painted, once either way.
void preload_icons(std::initializer_list<Icon> which);

} // namespace kit
