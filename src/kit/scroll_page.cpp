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

void follow_in_tab_order(QWidget* anchor, QWidget* container) {
    QList<QWidget*> inside;
    for (QWidget* w = container->nextInFocusChain(); w && w != container;
         w = w->nextInFocusChain()) {
        if (container->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus))
            inside << w;
    }
    QWidget* previous = anchor;
    for (QWidget* w : std::as_const(inside)) {
        QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

} // namespace kit
