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

} // namespace kit
