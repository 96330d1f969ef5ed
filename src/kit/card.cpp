#include "kit/card.h"

#include "kit/detail.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace kit {

namespace {

constexpr qreal card_radius = 8;

void paint_card(QWidget* w, const QRect& exposed, const QColor& fill) {
    QPainter p(w);
    detail::paint_rounded_panel(p, w->rect(), exposed, card_radius, fill,
                                theme().color(Theme::Role::card_stroke));
    // A style sheet's border (a selection frame, say) goes on top of the card's own look.
    if (w->testAttribute(Qt::WA_StyleSheetTarget)) {
        QStyleOption opt;
        opt.initFrom(w);
        w->style()->drawPrimitive(QStyle::PE_Widget, &opt, &p, w);
    }
}

} // namespace

CardWidget::CardWidget(QWidget* parent)
    : QFrame(parent) {
    detail::ensure_theme();
    detail::repaint_on_theme_change(this);
}

// The card is the target of a press (of any button): it does not travel on to the parent.
void CardWidget::mousePressEvent(QMouseEvent* event) {
    QFrame::mousePressEvent(event);
    event->accept();
    if (event->button() == Qt::LeftButton) {
        _pressed = true;
        update();
    }
}

void CardWidget::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    event->accept();
    if (event->button() != Qt::LeftButton || !_pressed)
        return;
    _pressed = false;
    update();
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void CardWidget::enterEvent(QEnterEvent* event) {
    QFrame::enterEvent(event);
    _hover = true;
    update();
}

void CardWidget::leaveEvent(QEvent* event) {
    QFrame::leaveEvent(event);
    _hover = false;
    update();
}

void CardWidget::paintEvent(QPaintEvent* event) {
    using R = Theme::Role;
    const Theme& t = theme();
    QColor fill = t.color(R::card_background);
    if (_pressed)
        fill = t.color(R::card_background_secondary);
    else if (_hover)
        fill = t.color(R::control_fill_hover);
    paint_card(this, event->rect(), fill);
}

SimpleCardWidget::SimpleCardWidget(QWidget* parent)
    : QFrame(parent) {
    detail::ensure_theme();
    detail::repaint_on_theme_change(this);
}

void SimpleCardWidget::paintEvent(QPaintEvent* event) {
    paint_card(this, event->rect(), theme().color(Theme::Role::card_background));
}

} // namespace kit
