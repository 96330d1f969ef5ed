#pragma once

#include <QLayout>
#include <QString>
#include <QWidget>

#include <optional>

namespace kit {

// A column of widgets that is always rebuilt whole (cards, list items). A new widget added to a
// shown layout is shown one event later, and each of those shows lays the whole column out
// again; so the new widgets go into a twin of the column that is not shown yet, and the twin is
// shown once, complete, in place of the old column.

/// An empty, hidden twin of `shown`: same parent, object name and vertical layout settings.
/// Widgets added to its layout stay unshown until `show()` is called on it.
QWidget* fresh_column(QWidget* shown);

/// Puts `fresh` in the place of `shown` in the parent's layout and releases `shown`: hidden at
/// once (so that none of its widgets shows or takes a press again), taken out of the window
/// (lookups below the parent find only `fresh`) and deleted later, with all its widgets.
void release_column(QWidget* shown, QWidget* fresh);

/// Sets a new, still empty layout on a widget of a column being rebuilt without queuing a layout
/// request for it: the widget's layout is done when the column shows (Qt posts one request for
/// every new layout, and walks the whole event queue for each post).
template <typename Layout> Layout* quiet_layout(QWidget* widget) {
    auto* layout = new Layout;
    // A new layout counts as laid out, so its first change on a widget posts a request; one
    // invalidated while it has no widget yet posts none, and is laid out when the widget shows.
    layout->invalidate();
    widget->setLayout(layout);
    return layout;
}

/// Names a widget of a column by what it shows (a distribution's name, say), so that the
/// keyboard focus finds its successor after a rebuild.
void set_rebuild_key(QWidget* widget, const QString& key);

/// Where the keyboard focus stands inside `column`: the key of the keyed widget holding it,
/// and which of that widget's buttons has it (by text, or by tooltip when it shows only an
/// icon), if one does.
struct FocusSpot {
    QString key;
    QString button_text;
    bool ring = false; // the focus ring was showing
};
std::optional<FocusSpot> focus_spot(QWidget* column);

/// Gives the focus to the widget of `column` with the spot's key (to its button of that name
/// if it has one), when the spot is set and that widget is still there.
void restore_focus(QWidget* column, const std::optional<FocusSpot>& spot);

} // namespace kit
