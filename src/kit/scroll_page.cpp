#include "kit/scroll_page.h"

#include "kit/accessibility.h"
#include "kit/detail.h"
#include "kit/notification.h"

#include <QEvent>
#include <QScrollBar>
#include <QVBoxLayout>

namespace kit {

ScrollPage::ScrollPage(QWidget* parent)
    : QScrollArea(parent) {
    detail::ensure_theme();
    detail::install_accessibility();
    setFrameShape(QFrame::NoFrame);
    // Not a Tab stop of its own: it draws no focus and the controls inside it take the keys.
    setFocusPolicy(Qt::NoFocus);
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

void ScrollPage::add_head_row(QLayout* row, const QMargins& margins) {
    if (!_head) {
        _head = new QWidget(this);
        _head->setObjectName(QStringLiteral("kit_page_head"));
        auto* column = new QVBoxLayout(_head);
        column->setContentsMargins(margins);
        column->setSpacing(12);
        _notification_row = Notification::make_row(_head);
        column->addWidget(_notification_row);
        _head->installEventFilter(this);
        _head->show();
    }
    auto* column = static_cast<QVBoxLayout*>(_head->layout());
    column->insertLayout(column->count() - 1, row);
    _place_fixed_parts();
}

void ScrollPage::set_foot(QWidget* foot) {
    _foot = foot;
    foot->setParent(this);
    foot->installEventFilter(this);
    foot->show();
    _place_fixed_parts();
}

void ScrollPage::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    _place_fixed_parts();
}

bool ScrollPage::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == _head || watched == _foot) &&
        (event->type() == QEvent::LayoutRequest || event->type() == QEvent::ShowToParent ||
         event->type() == QEvent::HideToParent))
        _place_fixed_parts();
    return QScrollArea::eventFilter(watched, event);
}

// The head and the foot take their height from the viewport's margins, over the whole width.
void ScrollPage::_place_fixed_parts() {
    const auto height_of = [this](QWidget* part) {
        if (!part || part->isHidden())
            return 0;
        QLayout* l = part->layout();
        return l && l->hasHeightForWidth() ? l->totalHeightForWidth(width())
                                           : part->sizeHint().height();
    };
    const int top = height_of(_head);
    const int bottom = height_of(_foot);
    setViewportMargins(0, top, 0, bottom);
    if (_head)
        _head->setGeometry(0, 0, width(), top);
    if (_foot)
        _foot->setGeometry(0, height() - bottom, width(), bottom);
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
    // Those passed by Tab now too (a list's other items): they may take Tab later.
    for (QWidget* w = container->nextInFocusChain(); w && w != container;
         w = w->nextInFocusChain()) {
        if (container->isAncestorOf(w) && w->focusPolicy() != Qt::NoFocus)
            inside << w;
    }
    if (inside.isEmpty())
        return;
    // Each move walks the window's whole focus chain, so as few as possible are made. A rebuilt
    // list's widgets stand together at the end of the chain; moving the few that can take focus
    // between the anchor and them to after them gives the same order as moving every one of them.
    // Those that cannot take Tab now move too: another list's resting items would otherwise stay
    // behind while its current one moves, and that list would leave Tab to the wrong neighbour.
    QList<QWidget*> between;
    bool reached = false;
    for (QWidget* w = anchor->nextInFocusChain(); w && w != anchor; w = w->nextInFocusChain()) {
        if (w == inside.first()) {
            reached = true;
            break;
        }
        if (w->focusPolicy() != Qt::NoFocus)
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
