#include "kit/buttons.h"

#include "kit/detail.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QtMath>

#include <utility>

namespace kit {

namespace {

constexpr int button_height = 32;
constexpr int icon_size = 16;
constexpr int icon_gap = 8;
constexpr int pad_x = 11 + 1; // padding plus the border
constexpr qreal radius = 4;

enum class Look { standard, primary, subtle };

// Callers set down for a checked button too, so checked and pressed look the same.
struct ButtonState {
    bool enabled;
    bool hover;
    bool down;
};

// The order of the tests is the priority: disabled, pressed, hover, rest. A button held under the
// mouse is both hovered and down, and gets the pressed colour.
QColor fill_for(Look look, const ButtonState& s) {
    using R = Theme::Role;
    const Theme& t = theme();
    switch (look) {
    case Look::primary:
        if (!s.enabled)
            return t.color(R::accent_disabled);
        return t.color(s.down ? R::accent_pressed : s.hover ? R::accent_hover : R::accent);
    case Look::standard:
        if (!s.enabled)
            return t.color(R::control_fill_disabled);
        return t.color(s.down    ? R::control_fill_pressed
                       : s.hover ? R::control_fill_hover
                                 : R::control_fill);
    case Look::subtle:
        if (!s.enabled)
            return Qt::transparent;
        return s.down    ? t.color(R::subtle_pressed)
               : s.hover ? t.color(R::subtle_hover)
                         : QColor(Qt::transparent);
    }
    return Qt::transparent;
}

QColor text_for(Look look, const ButtonState& s) {
    using R = Theme::Role;
    const Theme& t = theme();
    if (look == Look::primary)
        return t.color(s.enabled ? R::text_on_accent : R::text_on_accent_disabled);
    if (!s.enabled)
        return t.color(R::text_disabled);
    return t.color(s.down ? R::text_secondary : R::text_primary);
}

void paint_surface(QPainter& p, const QRectF& r, Look look, const ButtonState& s) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fill_for(look, s));
    // The half-pixel inset matches the outline below: a 1 px pen is centred on its path, so for a
    // height of 32 the path runs from 0.5 to 31.5 and the stroke stays within 0 to 32.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    if (look == Look::subtle)
        return;
    // A disabled standard button gets a flat outline; a disabled primary one has its fill only.
    if (!s.enabled) {
        if (look == Look::standard) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(theme().color(Theme::Role::control_stroke), 1));
            p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        }
        return;
    }
    if (look == Look::primary && s.down)
        return; // the accent button's border goes transparent while pressed
    detail::draw_elevation_border(p, r, radius, look == Look::primary);
}

// The surface from a pattern drawn once per look and state (detail::paint_nine_patch): no
// antialiased fill and gradient border rasterised for every button on every paint.
void paint_surface(QPainter& p, const QRect& rect, Look look, const ButtonState& s) {
    // Packs the state into separate bits: the look (0 to 2) fits below bit 4, and the flags take
    // bits 4 to 6. An enabled, hovered primary button gives 1 + 16 + 32 = 49. A new flag that
    // changes the drawing needs its own bit here, or two states would share one pattern.
    const quint64 state =
        quint64(look) | quint64(s.enabled) << 4 | quint64(s.hover) << 5 | quint64(s.down) << 6;
    // The QRectF argument selects the overload above, which does the real drawing, so this does
    // not call itself.
    const auto draw = [look, s](QPainter& painter, const QRectF& box) {
        paint_surface(painter, box, look, s);
    };
    // The dark flag is part of the key because the colours come from the theme; without it, light
    // and dark would share a pattern.
    detail::paint_nine_patch(
        p, rect, rect,
        detail::PatternKey{1, state, quint64(theme().is_dark()), 0, 0, qCeil(radius) + 1}, draw,
        QRectF(rect));
}

bool is_enter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

// --- PushButton ---

PushButton::PushButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent) {
    detail::ensure_theme();
    setFont(theme().font(Theme::Type::body));
    setAttribute(Qt::WA_Hover);
    setIconSize(QSize(icon_size, icon_size));
    detail::repaint_on_theme_change(this);
}

PushButton::PushButton(Icon icon, const QString& text, QWidget* parent)
    : PushButton(text, parent) {
    set_icon(icon);
}

// Keeps the icon's identity as well as the QIcon: painting uses the first to redraw it in the text
// colour, while size and layout code only asks whether the second is null. The geometry update is
// needed because an icon can widen the button.
void PushButton::set_icon(Icon which) {
    _icon = which;
    setIcon(kit::icon(which));
    updateGeometry();
    update();
}

QSize PushButton::sizeHint() const {
    // A 40 px label with an icon gives 24 + 40 + 16 + 8 = 88; an icon alone gives 24 + 16 = 40,
    // without the gap. Very short labels are widened to a square.
    int w = 2 * pad_x + detail::text_width(font(), text());
    if (!icon().isNull())
        w += icon_size + (text().isEmpty() ? 0 : icon_gap);
    return {qMax(w, button_height), button_height};
}

QSize PushButton::minimumSizeHint() const {
    // Equal to the size hint, so layouts that respect the minimum do not cut the label.
    return sizeHint();
}

void PushButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const ButtonState s{isEnabled(), underMouse(), isDown() || isChecked()};
    const Look look = _primary ? Look::primary : Look::standard;
    const QRectF r = rect();
    paint_surface(p, rect(), look, s);

    const QColor fg = text_for(look, s);
    const bool has_icon = !icon().isNull();
    const int avail = width() - 2 * pad_x - (has_icon ? icon_size + icon_gap : 0);
    // The available width turns negative when the button is narrower than its padding and icon,
    // hence the lower bound of 0. The reference points into the cache and holds the current text
    // only until the next call.
    const QString& label = _fitted_text(qMax(0, avail));
    const int text_w = label.isEmpty() ? 0 : detail::text_width(font(), label);
    const int content_w = text_w + (has_icon ? icon_size + (label.isEmpty() ? 0 : icon_gap) : 0);
    // Centres icon and label as one block. At the hinted width of 88 the content is 64 wide, so x
    // is 12, exactly the padding.
    int x = (width() - content_w) / 2;
    if (has_icon) {
        const QRect ir(x, (height() - icon_size) / 2, icon_size, icon_size);
        // An icon chosen through set_icon is rendered in the label's colour; one given as a plain
        // QIcon keeps its own.
        const QIcon ic = _icon ? kit::icon(*_icon, fg) : icon();
        ic.paint(&p, ir, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        x += icon_size + icon_gap;
    }
    if (!label.isEmpty()) {
        p.setPen(fg);
        p.setFont(font());
        // Nudged up a pixel: the padding is 5 above and 6 below.
        p.drawText(QRect(x, 0, text_w + 1, height() - 1), Qt::AlignVCenter | Qt::AlignLeft, label);
    }
    if (_focus_visible && hasFocus())
        detail::draw_focus_ring(p, r, radius + 1);
}

const QString& PushButton::_fitted_text(int width) const {
    // Text, font and width together form the cache key, so repaints for hover or focus neither
    // measure nor elide again. Anything else that comes to affect the fitted text must be compared
    // here too.
    if (width != _fitted_width || text() != _fitted_source || font() != _fitted_font) {
        _fitted_source = text();
        _fitted_font = font();
        _fitted_width = width;
        _fitted = detail::text_width(font(), _fitted_source) <= width
                      ? _fitted_source
                      : QFontMetrics(font()).elidedText(_fitted_source, Qt::ElideRight, width);
    }
    return _fitted;
}

void PushButton::focusInEvent(QFocusEvent* event) {
    _focus_visible = detail::ring_after_focus_in(_focus_visible, event->reason());
    QPushButton::focusInEvent(event);
    update();
}

void PushButton::focusOutEvent(QFocusEvent* event) {
    _focus_visible = detail::ring_after_focus_out(_focus_visible, event->reason());
    QPushButton::focusOutEvent(event);
    update();
}

void PushButton::enterEvent(QEnterEvent* event) {
    QPushButton::enterEvent(event);
    update();
}

// QPushButton answers its queued polish request by invalidating its size, for styles whose
// polish changes it; this button's size comes from its text alone. Skipping that spares every
// new card a second layout pass (and a layout request, which Qt matches against the whole queue).
bool PushButton::event(QEvent* event) {
    if (event->type() == QEvent::PolishRequest) {
        // The polishing itself still happens; only the base class's reaction to the request is
        // skipped.
        ensurePolished();
        return true;
    }
    return QPushButton::event(event);
}

// Disabling the focused button (its own click, say) makes Qt pass the focus along the tab
// chain, round to the window's first widget: the navigation, where a following Space would
// switch the page. The focus stays on the page next to the button instead, and returns to it
// when the button is enabled again and the focus has not moved on meanwhile.
bool PushButton::focusNextPrevChild(bool next) {
    // An ordinary Tab press arrives here with the button enabled and falls through to the normal
    // tab chain, as does a disabled button without a neighbour.
    if (!isEnabled() && window()->focusWidget() == this) {
        if (QWidget* neighbour = detail::focus_neighbour(this)) {
            // Saved before the focus moves, because setFocus triggers focusOutEvent, which may
            // change the flag. The same value later decides the focus reason on the way back.
            _parked_ring = _focus_visible;
            _focus_parked_on = neighbour;
            neighbour->setFocus(_parked_ring ? Qt::TabFocusReason : Qt::OtherFocusReason);
            return true;
        }
    }
    return QPushButton::focusNextPrevChild(next);
}

void PushButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    if (event->type() != QEvent::EnabledChange || !isEnabled() || !_focus_parked_on)
        return;
    // Clears the parking before anything else, so it is used at most once, even when the focus has
    // moved on. The QPointer turns null if the neighbour is destroyed.
    const QPointer<QWidget> parked = std::exchange(_focus_parked_on, nullptr);
    // The visibility test matters because Qt remembers setFocus on a hidden widget and would give
    // it the focus when it is shown.
    if (parked && window()->focusWidget() == parked && isVisible())
        setFocus(_parked_ring ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

// Outside a dialog Qt's buttons ignore Enter; the event would travel on to the card or page
// under the button, which would do something else.
void PushButton::keyPressEvent(QKeyEvent* event) {
    if (is_enter(event) && !autoDefault() && !isDefault()) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void PushButton::leaveEvent(QEvent* event) {
    QPushButton::leaveEvent(event);
    update();
}

// --- PrimaryPushButton ---

PrimaryPushButton::PrimaryPushButton(const QString& text, QWidget* parent)
    : PushButton(text, parent) {
    // Read only when painting, so setting it after the base constructor is early enough; it does
    // not affect the size.
    _primary = true;
}

PrimaryPushButton::PrimaryPushButton(Icon icon, const QString& text, QWidget* parent)
    : PushButton(icon, text, parent) {
    _primary = true;
}

// --- ToolButton ---

ToolButton::ToolButton(Icon icon, QWidget* parent)
    : QToolButton(parent) {
    detail::ensure_theme();
    setAttribute(Qt::WA_Hover);
    setIconSize(QSize(icon_size, icon_size));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    set_icon(icon);
    detail::repaint_on_theme_change(this);
}

void ToolButton::set_icon(Icon which) {
    _icon = which;
    setIcon(kit::icon(which));
    update();
}

void ToolButton::set_transparent(bool transparent) {
    _transparent = transparent;
    update();
}

QSize ToolButton::sizeHint() const {
    // A fixed 32 px square, whatever the icon or text.
    return {button_height, button_height};
}

QSize ToolButton::minimumSizeHint() const {
    return {button_height, button_height};
}

void ToolButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const ButtonState s{isEnabled(), underMouse(), isDown() || isChecked()};
    const QRectF r = rect();
    paint_surface(p, rect(), _transparent ? Look::subtle : Look::standard, s);
    const QRect ir((width() - icon_size) / 2, (height() - icon_size) / 2, icon_size, icon_size);
    // The standard look also serves transparent buttons, since text_for treats only the primary
    // look differently.
    const QIcon ic = _icon ? kit::icon(*_icon, text_for(Look::standard, s)) : icon();
    ic.paint(&p, ir, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    if (_focus_visible && hasFocus())
        detail::draw_focus_ring(p, r, radius + 1);
}

void ToolButton::focusInEvent(QFocusEvent* event) {
    // The previous flag is passed in along with the reason, so the result can depend on both.
    _focus_visible = detail::ring_after_focus_in(_focus_visible, event->reason());
    QToolButton::focusInEvent(event);
    update();
}

void ToolButton::focusOutEvent(QFocusEvent* event) {
    _focus_visible = detail::ring_after_focus_out(_focus_visible, event->reason());
    QToolButton::focusOutEvent(event);
    update();
}

void ToolButton::enterEvent(QEnterEvent* event) {
    QToolButton::enterEvent(event);
    update();
}

// An icon says nothing to a screen reader: unless named otherwise, the button is called by its
// tooltip, which names its action.
bool ToolButton::event(QEvent* event) {
    if (event->type() == QEvent::ToolTipChange &&
        (accessibleName().isEmpty() || accessibleName() == _name_from_tooltip)) {
        _name_from_tooltip = toolTip();
        setAccessibleName(_name_from_tooltip);
    }
    return QToolButton::event(event);
}

void ToolButton::keyPressEvent(QKeyEvent* event) {
    if (is_enter(event)) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QToolButton::keyPressEvent(event);
}

void ToolButton::leaveEvent(QEvent* event) {
    QToolButton::leaveEvent(event);
    update();
}

} // namespace kit
