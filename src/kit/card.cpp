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

// Only the part of the panel that is exposed is drawn: a panel taller than the window (the list
// of a long catalogue) would otherwise be rasterised whole, antialiased, on every paint. Edges
// that lie outside the exposed rectangle are moved further out, so that their rounded corners
// fall out of sight, and what is visible is exactly what the whole panel would show.
QRectF visible_part(const QRect& panel, const QRect& exposed) {
    const int reach = int(card_radius) + 2;
    QRectF r = QRectF(panel).adjusted(0.5, 0.5, -0.5, -0.5);
    if (exposed.top() > panel.top() + reach)
        r.setTop(exposed.top() - reach);
    if (exposed.bottom() < panel.bottom() - reach)
        r.setBottom(exposed.bottom() + reach);
    if (exposed.left() > panel.left() + reach)
        r.setLeft(exposed.left() - reach);
    if (exposed.right() < panel.right() - reach)
        r.setRight(exposed.right() + reach);
    return r;
}

void paint_card(QWidget* w, const QRect& exposed, const QColor& fill) {
    QPainter p(w);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(theme().color(Theme::Role::card_stroke), 1));
    p.setBrush(fill);
    p.drawRoundedRect(visible_part(w->rect(), exposed), card_radius, card_radius);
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
