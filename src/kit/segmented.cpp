/*
 * Shows a row of icon-and-text buttons on a drawn track and keeps one route key as the current
 * one. Each button is stored with its key and callback, and a click comes back by key. The key is
 * made current first, which sets the checked states and emits the change signal, and then the
 * callback runs. Clicking the current item again emits no signal but still runs its callback.
 * Nothing is current until a key has been set.
 */
#include "kit/segmented.h"

#include "kit/detail.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>

namespace kit {

namespace {

constexpr int item_height = 32;
constexpr int icon_size = 16;

/// One segment: subtle until hovered; the current one is raised with an accent pill.
class SegmentedItem : public detail::BarItem {
public:
    SegmentedItem(const QString& text, Icon icon, QWidget* parent)
        : BarItem(icon, text, parent) {
        // The widget sets every checked state itself in set_current_item(), so Qt's own exclusion
        // between sibling buttons stays off.
        setAutoExclusive(false);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override {
        return {12 + icon_size + 8 + detail::text_width(font(), text()) + 12, item_height};
    }
    // Equal to the size hint, so the layout does not squeeze an item until its label is cut.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        using R = Theme::Role;
        const Theme& t = theme();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (isChecked()) {
            p.setPen(Qt::NoPen);
            p.setBrush(t.color(R::control_fill));
            p.drawRoundedRect(r, 4, 4);
            detail::draw_elevation_border(p, rect(), 4, false);
            p.setBrush(t.color(R::accent));
            // Centred in the bottom three pixels: in an item 88 wide and 32 high the pill starts
            // at x 36, y 29.
            const QRectF pill((width() - 16) / 2.0, height() - 3, 16, 3);
            p.drawRoundedRect(pill, 1.5, 1.5);
        } else if (isEnabled() && (isDown() || underMouse())) {
            p.setPen(Qt::NoPen);
            p.setBrush(t.color(isDown() ? R::subtle_pressed : R::subtle_hover));
            p.drawRoundedRect(r, 4, 4);
        }
        const QColor fg = !isEnabled()               ? t.color(R::text_disabled)
                          : isDown() && !isChecked() ? t.color(R::text_secondary)
                                                     : t.color(R::text_primary);
        const QFontMetrics fm(font());
        // The same paddings as in sizeHint(): an item 88 wide leaves 88 - 24 - 16 - 8 = 40 for the
        // label. qMax keeps a very narrow item from asking for a negative width.
        const QString label =
            fm.elidedText(text(), Qt::ElideRight, qMax(0, width() - 24 - icon_size - 8));
        const int content_w = icon_size + 8 + detail::text_width(font(), label);
        // Icon and label are centred as one block, but start no further left than the padding of
        // 12: content 64 wide in an item of 120 starts at 28.
        const int x = qMax(12, (width() - content_w) / 2);
        kit::icon(item_icon(), fg)
            .paint(&p, QRect(x, (height() - icon_size) / 2, icon_size, icon_size));
        p.setPen(fg);
        p.setFont(font());
        p.drawText(QRect(x + icon_size + 8, 0, width() - x - icon_size - 8, height() - 1),
                   Qt::AlignVCenter | Qt::AlignLeft, label);
        draw_focus_ring_if_shown(p);
    }
};

} // namespace

SegmentedWidget::SegmentedWidget(QWidget* parent)
    : QWidget(parent) {
    detail::ensure_theme();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(1);
    // This stretch stays last and takes spare width, so the buttons keep to the left; add_item()
    // counts on it being there.
    layout->addStretch(0);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    detail::repaint_on_theme_change(this);
}

void SegmentedWidget::add_item(const QString& route_key, const QString& text, Icon icon,
                               std::function<void()> on_click) {
    // Lookups stop at the first match, so a repeated key could not be reached; the empty key means
    // that nothing is current.
    if (route_key.isEmpty() || item(route_key)) {
        qWarning("kit::SegmentedWidget: route key '%s' is empty or already used",
                 qPrintable(route_key));
        return;
    }
    auto* button = new SegmentedItem(text, icon, this);
    button->setObjectName(QStringLiteral("segmented_item_") + route_key);
    button->setProperty("route_key", route_key);
    auto* box = static_cast<QHBoxLayout*>(layout());
    // The last index is the stretch: with two buttons count() is 3, and the new one goes in at 2,
    // after both.
    box->insertWidget(box->count() - 1, button);
    _items.append({route_key, button, std::move(on_click)});
    connect(button, &QAbstractButton::clicked, this,
            [this, route_key] { _on_item_clicked(route_key); });
}

void SegmentedWidget::set_current_item(const QString& route_key) {
    if (route_key == _current || !item(route_key))
        return;
    // Stored, with the checked states, before the signal goes out, so that a slot already sees the
    // new state.
    _current = route_key;
    for (const Entry& e : _items)
        e.button->setChecked(e.key == route_key);
    update();
    emit current_item_changed(route_key);
}

QString SegmentedWidget::current_route_key() const {
    return _current;
}

QAbstractButton* SegmentedWidget::item(const QString& route_key) const {
    for (const Entry& e : _items) {
        if (e.key == route_key)
            return e.button;
    }
    return nullptr;
}

void SegmentedWidget::_on_item_clicked(const QString& route_key) {
    set_current_item(route_key);
    // Looked up only now, since slots of the change signal may have altered the list.
    for (const Entry& e : _items) {
        if (e.key == route_key) {
            // Copied: the callback may add or remove items.
            const std::function<void()> callback = e.on_click;
            if (callback)
                callback();
            // The loop must not go on after the callback, which may have changed the list it
            // walks.
            return;
        }
    }
}

void SegmentedWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Track in ControlAltFillColorSecondary.
    p.setBrush(theme().is_dark() ? QColor::fromRgba(0x19000000) : QColor::fromRgba(0x06000000));
    p.setPen(QPen(theme().color(Theme::Role::control_stroke), 1));
    QRect track;
    for (const Entry& e : _items)
        track = track.united(e.button->geometry());
    if (track.isNull())
        return;
    // Grows into the layout's margin of 2: two items 88 wide span 177 with their gap, and the
    // track 181.
    track.adjust(-2, -2, 2, 2);
    p.drawRoundedRect(QRectF(track).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
}

} // namespace kit
