/*
 * Sets up a checkable, keyboard-focusable button for bars and keeps one flag, set by the focus
 * events, that decides whether the focus ring is drawn. Entering and leaving with the mouse ask
 * for a repaint.
 */
#include "kit/detail.h"

#include <QFocusEvent>
#include <QPainter>

namespace kit::detail {

BarItem::BarItem(Icon icon, const QString& text, QWidget* parent)
    : QAbstractButton(parent)
    , _icon(icon) {
    setText(text);
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setFont(theme().font(Theme::Type::body));
    QAbstractButton::setIcon(kit::icon(icon));
    repaint_on_theme_change(this);
}

void BarItem::draw_focus_ring_if_shown(QPainter& painter) const {
    if (_focus_visible && hasFocus())
        draw_focus_ring(painter, rect(), 5);
}

void BarItem::focusInEvent(QFocusEvent* event) {
    // The new flag depends on the old one and on the focus reason; the base handler then requests
    // the repaint.
    _focus_visible = ring_after_focus_in(_focus_visible, event->reason());
    QAbstractButton::focusInEvent(event);
}

void BarItem::focusOutEvent(QFocusEvent* event) {
    _focus_visible = ring_after_focus_out(_focus_visible, event->reason());
    QAbstractButton::focusOutEvent(event);
}

void BarItem::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    update();
}

void BarItem::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    update();
}

} // namespace kit::detail
