#pragma once

#include <QScrollArea>

namespace kit {

/// Scrolling page: one content widget that resizes with the viewport, and optionally a head
/// fixed above it and a foot fixed below it, which never scroll away.
///
/// The head holds the page's header rows and, under them, the page's notification row: room
/// kept for banners (kit/notification.h) whether one shows or not, so that a banner covers
/// nothing and its coming and going moves nothing.
class ScrollPage : public QScrollArea {
    Q_OBJECT
public:
    explicit ScrollPage(QWidget* parent = nullptr);
    /// Makes `content` the page's widget (resizable with the page).
    void set_content(QWidget* content);

    /// Adds a row to the head, above the notification row; the first call makes the head with
    /// `margins` around it (left, top and right as the content's, so that they line up).
    void add_head_row(QLayout* row, const QMargins& margins = {30, 20, 30, 0});
    QWidget* head() const { return _head; }
    /// The head's notification row; null until the head exists.
    QWidget* notification_row() const { return _notification_row; }
    /// A widget fixed under the content (a selection bar, say); shown and hidden with it.
    void set_foot(QWidget* foot);
    QWidget* foot() const { return _foot; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _place_fixed_parts();

    QWidget* _head = nullptr;
    QWidget* _notification_row = nullptr;
    QWidget* _foot = nullptr;
};

/// Puts the widgets inside `container` that take Tab, in their own order, right after
/// `anchor` in the tab order: a list rebuilt after its page was built then comes between the
/// controls above it and those below, as it stands on the screen.
void follow_in_tab_order(QWidget* anchor, QWidget* container);

} // namespace kit
