#pragma once

#include <QScrollArea>

namespace kit {

/// Scrolling page: one content widget that resizes with the viewport.
class ScrollPage : public QScrollArea {
    Q_OBJECT
public:
    explicit ScrollPage(QWidget* parent = nullptr);
    /// Makes `content` the page's widget (resizable with the page).
    void set_content(QWidget* content);
};

/// Puts the widgets inside `container` that take Tab, in their own order, right after
/// `anchor` in the tab order: a list rebuilt after its page was built then comes between the
/// controls above it and those below, as it stands on the screen.
void follow_in_tab_order(QWidget* anchor, QWidget* container);

} // namespace kit
