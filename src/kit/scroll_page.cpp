#include "kit/scroll_page.h"

#include "kit/detail.h"

#include <QScrollBar>

namespace kit {

ScrollPage::ScrollPage(QWidget* parent)
    : QScrollArea(parent) {
    detail::ensure_theme();
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // Transparent all the way down, so the navigation window's content layer shows through.
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // On the bars alone: a sheet on the page would style everything inside it.
    detail::apply_style_sheet(verticalScrollBar(), Theme::Sheet::scroll_bar);
    detail::apply_style_sheet(horizontalScrollBar(), Theme::Sheet::scroll_bar);
}

void ScrollPage::set_content(QWidget* content) {
    setWidget(content);
    setWidgetResizable(true);
    if (content)
        content->setAutoFillBackground(false); // setWidget() turns it on
}

namespace {

// Whether `widgets` follow each other in the focus chain with nothing between them that takes Tab.
bool adjacent_in_tab_order(const QList<QWidget*>& widgets) {
    qsizetype next = 0;
    for (QWidget* w = widgets.first(); w && next < widgets.size(); w = w->nextInFocusChain()) {
        if (w == widgets[next])
            ++next;
        else if (w->focusPolicy() & Qt::TabFocus)
            return false;
        if (w->nextInFocusChain() == widgets.first())
            break;
    }
    return next == widgets.size();
}

} // namespace

void follow_in_tab_order(QWidget* anchor, QWidget* container) {
    QList<QWidget*> inside;
    for (QWidget* w = container->nextInFocusChain(); w && w != container;
         w = w->nextInFocusChain()) {
        if (container->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus))
            inside << w;
    }
    if (inside.isEmpty())
        return;
    // Each move walks the window's whole focus chain, so as few as possible are made. A rebuilt
    // list's widgets stand together at the end of the chain; moving the few that take Tab between
    // the anchor and them to after them gives the same order as moving every one of them.
    QList<QWidget*> between;
    bool reached = false;
    for (QWidget* w = anchor->nextInFocusChain(); w && w != anchor; w = w->nextInFocusChain()) {
        if (w == inside.first()) {
            reached = true;
            break;
        }
        if (w->focusPolicy() & Qt::TabFocus)
            between << w;
    }
    if (reached && between.size() < inside.size() && adjacent_in_tab_order(inside)) {
        QWidget* previous = inside.last();
        for (QWidget* w : std::as_const(between)) {
            QWidget::setTabOrder(previous, w);
            previous = w;
        }
        return;
    }
    QWidget* previous = anchor;
    for (QWidget* w : std::as_const(inside)) {
        QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

} // namespace kit
