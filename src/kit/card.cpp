/*
 * Paints cards and turns mouse and keyboard input into one kind of press. Keys are translated into
 * synthetic mouse events that go through the virtual press and release handlers, so a subclass
 * reacts to both alike, and clicked() has a single origin in the release handler. The flags for
 * press, hover, held Space and focus ring are changed by the event handlers and read back when
 * painting. For a column of cards, a helper object follows the application's focus and moves the
 * Tab stop to the card that was last entered.
 */
#include "kit/card.h"

#include "kit/accessibility.h"
#include "kit/detail.h"

#include <QAccessible>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVariant>

#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace kit {

namespace {

constexpr qreal card_radius = 8;

// `exposed` is the part that needs repainting, while the panel's shape still comes from the whole
// widget rectangle.
void paint_card(QWidget* w, const QRect& exposed, const QColor& fill) {
    QPainter p(w);
    detail::paint_rounded_panel(p, w->rect(), exposed, card_radius, fill,
                                theme().color(Theme::Role::card_stroke));
    // A style sheet's border (a selection frame, say) goes on top of the card's own look.
    if (w->testAttribute(Qt::WA_StyleSheetTarget)) {
        // A widget that overrides paintEvent() gets no style sheet drawing by itself; it has to
        // ask the style for PE_Widget.
        QStyleOption opt;
        opt.initFrom(w);
        w->style()->drawPrimitive(QStyle::PE_Widget, &opt, &p, w);
    }
}

} // namespace

CardWidget::CardWidget(QWidget* parent)
    : QFrame(parent) {
    detail::ensure_theme();
    detail::install_accessibility();
    detail::repaint_on_theme_change(this);
}

// The card is the target of a press (of any button): it does not travel on to the parent.
void CardWidget::mousePressEvent(QMouseEvent* event) {
    QFrame::mousePressEvent(event);
    // Must follow the base call, because QWidget's handler ignores the event and would undo an
    // earlier accept.
    event->accept();
    if (event->button() == Qt::LeftButton) {
        _pressed = true;
        update();
    }
}

void CardWidget::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    event->accept();
    // A release counts only after a left press that is still pending; losing the focus with Space
    // held cancels one, for instance.
    if (event->button() != Qt::LeftButton || !_pressed)
        return;
    _pressed = false;
    update();
    // Releasing outside the card cancels the click. The signal goes out last, after the state is
    // settled, so this method touches no member after a slot that might delete the card.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

// Sets the card's plain policy, reachable by Tab and by click. A roving tab stop on the parent
// later narrows it to ClickFocus for cards that are not current, so call this before
// roving_tab_stop().
void CardWidget::set_keyboard_pressable(bool pressable) {
    _keyboard_pressable = pressable;
    setFocusPolicy(pressable ? Qt::StrongFocus : Qt::NoFocus);
}

void CardWidget::set_selection_border(bool shown) {
    if (_selection_border == shown)
        return;
    _selection_border = shown;
    update();
    // Only a selectable card reports the border as its selected state, so only there does a screen
    // reader need telling.
    if (_selectable && QAccessible::isActive()) {
        QAccessible::State changed;
        // Marks which state changed, not its new value; it is therefore true on deselection as
        // well.
        changed.selected = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

// Aims at the centre so that the release passes the handler's test for lying inside the card: on a
// 200 by 80 card both events are at (100, 40). The button list is empty on release, since Qt no
// longer counts the released button as held.
void CardWidget::_press_from_keyboard(QEvent::Type type) {
    const QPointF centre = QRectF(rect()).center();
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, centre, mapToGlobal(centre), Qt::LeftButton, held, Qt::NoModifier);
    if (type == QEvent::MouseButtonPress)
        mousePressEvent(&event); // virtual: the subclass's press, as from the mouse
    else
        mouseReleaseEvent(&event);
}

void CardWidget::keyPressEvent(QKeyEvent* event) {
    if (!_keyboard_pressable) {
        QFrame::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
        // Pressed on key down, released on key up, as a button is.
        if (!event->isAutoRepeat() && !_space_down) {
            // Remembers that the key owns this press, so that only the matching key up, or a loss
            // of focus, ends it.
            _space_down = true;
            _press_from_keyboard(QEvent::MouseButtonPress);
        }
        event->accept();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End: {
        // Along a column of pressable cards, as in a list.
        const int step = event->key() == Qt::Key_Down  ? 1
                         : event->key() == Qt::Key_Up  ? -1
                         : event->key() == Qt::Key_End ? int(QWIDGETSIZE_MAX)
                                                       : -int(QWIDGETSIZE_MAX);
        // Home and End use a step larger than any column and rely on _neighbour() to clamp it.
        if (CardWidget* next = _neighbour(step)) {
            // The Tab reason marks this as keyboard focus, which is what brings up the focus ring.
            next->setFocus(Qt::TabFocusReason);
            // Only the nearest enclosing scroll area is moved; outer ones stay where they are.
            for (QWidget* w = next->parentWidget(); w; w = w->parentWidget()) {
                if (auto* area = qobject_cast<QScrollArea*>(w)) {
                    area->ensureWidgetVisible(next, 0, 0);
                    break;
                }
            }
        }
        // Accepted even when there is no further card, so that an arrow at the end of the column
        // does not scroll the page instead.
        event->accept();
        return;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat()) {
            // The press may rebuild the page and delete this card later; the release goes
            // out first, while it surely lives.
            QPointer<CardWidget> self(this);
            _press_from_keyboard(QEvent::MouseButtonPress);
            // The press handler is virtual and may itself delete the card, hence the guard before
            // the release.
            if (self)
                _press_from_keyboard(QEvent::MouseButtonRelease);
        }
        event->accept();
        return;
    default:
        QFrame::keyPressEvent(event);
    }
}

// Returns the card `step` places away in visual order, or null if that is this card. With five
// cards and this one at index 2, a step of 1 gives index 3, while End's huge step is clamped to 4;
// from index 4 both stay put and give null.
CardWidget* CardWidget::_neighbour(int step) const {
    if (!parentWidget())
        return nullptr;
    QList<CardWidget*> column;
    for (auto* c : parentWidget()->findChildren<CardWidget*>(Qt::FindDirectChildrenOnly)) {
        if (c->isVisible() && c->_keyboard_pressable)
            column << c;
    }
    if (column.isEmpty())
        return nullptr;
    // Ordered by position, since the order of children need not match the layout.
    std::sort(column.begin(), column.end(),
              [](const CardWidget* a, const CardWidget* b) { return a->y() < b->y(); });
    const qsizetype i = qBound(qsizetype(0), column.indexOf(const_cast<CardWidget*>(this)) + step,
                               column.size() - 1);
    return column.at(i) == this ? nullptr : column.at(i);
}

void CardWidget::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && _space_down) {
        _space_down = false;
        _press_from_keyboard(QEvent::MouseButtonRelease);
        event->accept();
        return;
    }
    QFrame::keyReleaseEvent(event);
}

void CardWidget::focusInEvent(QFocusEvent* event) {
    _focus_visible = detail::ring_after_focus_in(_focus_visible, event->reason());
    QFrame::focusInEvent(event);
    update();
}

void CardWidget::focusOutEvent(QFocusEvent* event) {
    _focus_visible = detail::ring_after_focus_out(_focus_visible, event->reason());
    // The key up will go to another widget, so the pending press is dropped here without a
    // clicked(). A press held by the mouse is left alone.
    if (_space_down) {
        _space_down = false;
        _pressed = false;
    }
    QFrame::focusOutEvent(event);
    update();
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
    // Pressed wins over hover, as the pointer is usually over the card in both cases.
    if (_pressed)
        fill = t.color(R::card_background_secondary);
    else if (_hover)
        fill = t.color(R::control_fill_hover);
    paint_card(this, event->rect(), fill);
    if (!_selection_border && !(_focus_visible && hasFocus()))
        return;
    // A second painter is possible only because paint_card() has already closed its own; a widget
    // takes one at a time.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (_selection_border) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(t.color(R::selection_border), 2));
        // The 2 px pen is centred on its path, so an inset of 1 makes the stroke cover pixels 0 to
        // 2 and nothing is clipped.
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), card_radius, card_radius);
    }
    if (_focus_visible && hasFocus())
        detail::draw_focus_ring(p, rect(), card_radius);
}

namespace {

constexpr char roving_policy[] = "kit_roving_policy"; // a control's own focus policy

/// Keeps one card of a column (and its controls) in the Tab order: the one the focus was last in.
class RovingTabStop : public QObject {
public:
    // Owned by the column and so destroyed with it, which keeps the raw column pointer valid and
    // ends the connection below.
    explicit RovingTabStop(QWidget* column)
        : QObject(column)
        , _column(column) {
        setObjectName(QStringLiteral("kit_roving_tab_stop"));
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (!now || !_column->isAncestorOf(now))
                return;
            // Climbs from the focused widget, perhaps a control inside a card, to the pressable
            // card directly under the column; a card nested deeper is passed over.
            for (QWidget* w = now; w && w != _column; w = w->parentWidget()) {
                if (auto* card = qobject_cast<CardWidget*>(w);
                    card && card->parentWidget() == _column && card->is_keyboard_pressable()) {
                    make_current(card);
                    return;
                }
            }
        });
    }

    void make_current(CardWidget* current) {
        if (current == _current)
            return;
        _current = current;
        for (auto* card : _column->findChildren<CardWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!card->is_keyboard_pressable())
                continue;
            const bool tab = card == current;
            // ClickFocus takes a card out of the Tab chain, yet clicks and the arrow keys'
            // setFocus() still reach it.
            card->setFocusPolicy(tab ? Qt::StrongFocus : Qt::ClickFocus);
            for (QWidget* control : card->findChildren<QWidget*>()) {
                // The original policy is saved before the first change, because afterwards the
                // control would report ClickFocus. A StrongFocus control is stored as 11, set to
                // ClickFocus while its card is not current, and given 11 back when it is. Controls
                // that never took Tab are skipped.
                QVariant own = control->property(roving_policy);
                if (!own.isValid()) {
                    if (!(control->focusPolicy() & Qt::TabFocus))
                        continue;
                    own = int(control->focusPolicy());
                    control->setProperty(roving_policy, own);
                }
                control->setFocusPolicy(tab ? Qt::FocusPolicy(own.toInt()) : Qt::ClickFocus);
            }
        }
    }

private:
    QWidget* _column;
    // Clears itself when the card is deleted, so a new card at the same address is not mistaken
    // for the current one.
    QPointer<CardWidget> _current;
};

} // namespace

// Call it once the cards are in the column; a repeated call reuses the existing helper. The card
// that holds the window's focus becomes current, else the first pressable one, and with no
// pressable card nothing changes.
void roving_tab_stop(QWidget* column) {
    // Found by name: the class has no meta-object of its own for findChild to tell it by.
    auto* roving = static_cast<RovingTabStop*>(column->findChild<QObject*>(
        QStringLiteral("kit_roving_tab_stop"), Qt::FindDirectChildrenOnly));
    if (!roving)
        roving = new RovingTabStop(column);
    CardWidget* first = nullptr;
    for (auto* card : column->findChildren<CardWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!card->is_keyboard_pressable())
            continue;
        if (card->hasFocus() || card->isAncestorOf(column->window()->focusWidget())) {
            first = card;
            break;
        }
        // Laid out top to bottom in the order added: the first child is the top card.
        if (!first)
            first = card;
    }
    if (first)
        roving->make_current(first);
}

// A passive surface: it has no press, hover or focus handling, so mouse events pass on to its
// parent.
SimpleCardWidget::SimpleCardWidget(QWidget* parent)
    : QFrame(parent) {
    detail::ensure_theme();
    detail::repaint_on_theme_change(this);
}

void SimpleCardWidget::paintEvent(QPaintEvent* event) {
    paint_card(this, event->rect(), theme().color(Theme::Role::card_background));
}

} // namespace kit
