#pragma once

#include <QIcon>

namespace kit {

enum class Icon {
    home,
    connect,
    download,
    sync,
    share,
    add_folder,
    folder,
    link,
    remove,
    unpin,
    more,
    power,
    // used by the kit itself
    search,
    dismiss,
    info,
    success,
    warning,
    error,
    chevron_down,
    checkmark,
    navigation, // the navigation pane's toggle
    box,        // empty states
};

/// The Fluent System Icon, tinted for the current theme (or with `color` when valid).
QIcon icon(Icon which, const QColor& color = {});

} // namespace kit
