/*
 * Builds a window with a navigation pane on the left and a stack of pages on the right. The layout
 * holds only an empty slot and the content area; the pane is a free child placed over the slot, so
 * it can grow across the pages without moving them. Three flags hold the pane's state (window
 * narrow, pane open over the content, pane compact while docked), and code that changes them then
 * calls _place_pane, which turns them into geometry, stacking and the toggle's name. Pages and
 * entries are matched by route key, the page's object name, so a page needs that name before it is
 * added.
 */
#include "kit/navigation_window.h"

#include "kit/detail.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kit {

namespace {

constexpr int bar_width = 232;
// The icon column plus the pane layout's 4 px margins on both sides: 40 + 4 + 4 = 48, so a compact
// pane shows exactly the icons.
constexpr int compact_width = 48;
constexpr int item_height = 36;
constexpr int toggle_width = 40;
constexpr int icon_column = 40;
constexpr int icon_size = 16;
constexpr qreal content_radius = 8;

/// One entry of the side bar: icon column, text, hover/selected fill and the accent pill;
/// the arrow keys move along the bar.
class NavigationItem : public detail::BarItem {
public:
    NavigationItem(Icon icon, const QString& text, QWidget* parent)
        : BarItem(icon, text, parent) {
        setFixedHeight(item_height);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // A compact pane shows no names: the tooltip and the accessible name carry them.
        setToolTip(text);
        setAccessibleName(text);
    }

    // The 8 px are the pane layout's left and right margins; an entry fills what remains of a full
    // pane, 232 - 8 = 224.
    QSize sizeHint() const override { return {bar_width - 8, item_height}; }

protected:
    void paintEvent(QPaintEvent*) override {
        using R = Theme::Role;
        const Theme& t = theme();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const QRectF r = rect();
        // Pressed wins over selected and hovered, so a press still shows on the entry that is
        // already current.
        if (isDown())
            p.setBrush(t.color(R::subtle_pressed));
        else if (isChecked() || underMouse())
            p.setBrush(t.color(R::subtle_hover));
        else
            p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r, 4, 4);
        if (isChecked()) {
            p.setBrush(t.color(R::accent));
            p.drawRoundedRect(QRectF(0, (height() - 16) / 2.0, 3, 16), 1.5, 1.5);
        }
        const QColor fg = t.color(isDown() ? R::text_secondary : R::text_primary);
        kit::icon(item_icon(), fg)
            .paint(&p, QRect((icon_column - icon_size) / 2, (height() - icon_size) / 2, icon_size,
                             icon_size));
        // Text starts 4 px after the icon column and ends 4 px before the right edge. In a full
        // pane the entry is 224 wide, which leaves 224 - 40 - 8 = 176 for the text; in a compact
        // one it is 40 wide, which gives -8, and the text is skipped.
        const QRect text_rect(icon_column + 4, 0, width() - icon_column - 8, height() - 1);
        if (text_rect.width() > 0) {
            p.setPen(fg);
            p.setFont(font());
            p.drawText(text_rect, Qt::AlignVCenter | Qt::AlignLeft,
                       QFontMetrics(font()).elidedText(text(), Qt::ElideRight, text_rect.width()));
        }
        draw_focus_ring_if_shown(p);
    }

    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const QList<NavigationItem*> items = siblings();
            const int i = int(items.indexOf(this));
            // The focus moves without selecting a page, and it does not wrap: at either end it
            // stays where it is. The key is accepted even then, so it goes no further.
            const int next = i + (event->key() == Qt::Key_Down ? 1 : -1);
            if (next >= 0 && next < items.size())
                items.at(next)->setFocus(Qt::TabFocusReason);
            event->accept();
            return;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
            click();
            event->accept();
            return;
        default:
            BarItem::keyPressEvent(event);
        }
    }

private:
    QList<NavigationItem*> siblings() const {
        return parentWidget()->findChildren<NavigationItem*>(QString(), Qt::FindDirectChildrenOnly);
    }
};

/// The pane's toggle: the navigation icon on a subtle hover fill, 40 x 36.
class PaneToggle : public detail::BarItem {
public:
    explicit PaneToggle(QWidget* parent)
        : BarItem(Icon::navigation, QString(), parent) {
        // The open or closed state lives in the window's flags, not in the button, so a click must
        // leave no checked state behind.
        setCheckable(false);
        setFixedSize(toggle_width, item_height);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        using R = Theme::Role;
        const Theme& t = theme();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(isDown()       ? t.color(R::subtle_pressed)
                   : underMouse() ? t.color(R::subtle_hover)
                                  : QColor(Qt::transparent));
        p.drawRoundedRect(QRectF(rect()), 4, 4);
        const QColor fg = t.color(isDown() ? R::text_secondary : R::text_primary);
        kit::icon(item_icon(), fg)
            .paint(&p, QRect((width() - icon_size) / 2, (height() - icon_size) / 2, icon_size,
                             icon_size));
        draw_focus_ring_if_shown(p);
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            click();
            event->accept();
            return;
        }
        BarItem::keyPressEvent(event);
    }
};

/// The pane: plain while docked; open over the content it gets an opaque surface and an edge.
class Pane : public QWidget {
public:
    using QWidget::QWidget;
    void set_floating(bool floating) {
        _floating = floating;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // While docked nothing is drawn, and the window's own background shows behind the entries.
        // Over the content that would let the page show through, hence the opaque fill below.
        if (!_floating)
            return;
        QPainter p(this);
        const Theme& t = theme();
        p.fillRect(rect(), t.is_dark() ? QColor(0xFF2C2C2C) : QColor(0xFFF9F9F9));
        p.fillRect(QRect(width() - 1, 0, 1, height()),
                   t.color(Theme::Role::control_stroke_secondary));
    }

private:
    bool _floating = false;
};

/// The content layer: translucent fill, 1 px top and left border, rounded top-left corner.
class ContentArea : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        const QColor fill = theme().color(Theme::Role::layer_fill);
        const QColor stroke = theme().color(Theme::Role::card_stroke);
        // Draws into whatever box it is handed, not into the widget's rect, because the nine-patch
        // helper decides where the shape is drawn. Everything it uses from outside is the two
        // colours, which are also part of the pattern key.
        const auto draw = [fill, stroke](QPainter& painter, const QRectF& box) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(box.topLeft());
            const qreal w = box.width() + 1; // the right and bottom edges run off the widget
            const qreal h = box.height() + 1;
            const qreal d = 2 * content_radius;
            QPainterPath path;
            // The half-pixel offset centres the 1 px pen on the first pixel column and row, so the
            // straight edges stay sharp. The arc's box is 16 x 16; from 180 degrees it turns
            // clockwise by 90, from the left edge at y = 8.5 to the top edge at x = 8.5.
            path.moveTo(0.5, h);
            path.lineTo(0.5, content_radius + 0.5);
            path.arcTo(QRectF(0.5, 0.5, d, d), 180, -90);
            path.lineTo(w, 0.5);
            path.lineTo(w, h);
            path.closeSubpath();
            painter.fillPath(path, fill);
            // The same outline left open: only the left side, the corner and the top get a stroke.
            QPainterPath edge;
            edge.moveTo(0.5, h);
            edge.lineTo(0.5, content_radius + 0.5);
            edge.arcTo(QRectF(0.5, 0.5, d, d), 180, -90);
            edge.lineTo(w, 0.5);
            painter.strokePath(edge, QPen(stroke, 1));
        };
        // The whole content area's translucent layer is one large antialiased shape: put
        // together from a small pattern instead, on every paint of the pages.
        detail::paint_nine_patch(
            p, rect(), event->rect(),
            detail::PatternKey{2, fill.rgba(), stroke.rgba(), 0, 0, int(content_radius) + 1}, draw,
            QRectF(rect()));
    }
};

} // namespace

NavigationWindow::NavigationWindow(QWidget* parent)
    : QWidget(parent) {
    detail::ensure_theme();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Reserves the docked pane's width in the layout. The pane itself is not in the layout and
    // copies this slot's geometry, which is why the slot's moves and resizes are watched.
    _bar_slot = new QWidget(this);
    _bar_slot->setObjectName(QStringLiteral("navigation_slot"));
    _bar_slot->setFixedWidth(bar_width);
    _bar_slot->installEventFilter(this);
    layout->addWidget(_bar_slot);

    // Made before any page, so the pane comes first in the tab order.
    _bar = new Pane(this);
    _bar->setObjectName(QStringLiteral("navigation_bar"));
    auto* bar_layout = new QVBoxLayout(_bar);
    bar_layout->setContentsMargins(4, 6, 4, 6);
    bar_layout->setSpacing(4); // 2 px margin above and below each entry
    // The toggle is item 0 of this layout and the stretch follows it; add_sub_interface counts on
    // that order for its insert positions.
    _toggle = new PaneToggle(_bar);
    _toggle->setObjectName(QStringLiteral("navigation_toggle"));
    bar_layout->addWidget(_toggle, 0, Qt::AlignLeft);
    bar_layout->addStretch(1);
    connect(_toggle, &QAbstractButton::clicked, this, &NavigationWindow::_toggle_pane);

    auto* content = new ContentArea(this);
    content->setObjectName(QStringLiteral("navigation_content"));
    auto* content_layout = new QVBoxLayout(content);
    // Keeps the pages off the 1 px border that ContentArea paints at the left and the top.
    content_layout->setContentsMargins(1, 1, 0, 0);
    _stack = new QStackedWidget(content);
    content_layout->addWidget(_stack);
    layout->addWidget(content, 1);

    // The content area starts a little below the top so its rounded corner shows.
    layout->setContentsMargins(0, 4, 0, 0);

    _scrim = new QWidget(this);
    _scrim->setObjectName(QStringLiteral("navigation_scrim"));
    _scrim->hide();
    _scrim->installEventFilter(this);
    // Light dismiss: the open pane closes once the focus goes elsewhere.
    _focus_watch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (_over_content && now && !_bar->isAncestorOf(now))
            set_pane_over_content(false);
    });
    _place_pane();
    detail::repaint_on_theme_change(this);
}

// The children go after this destructor; the focus changes and events of their going must not
// reach this part of the window any more.
NavigationWindow::~NavigationWindow() {
    // Having this window as its context would end the connection only in QObject's destructor, and
    // QWidget's destructor deletes the children before that.
    disconnect(_focus_watch);
    _bar_slot->removeEventFilter(this);
    _scrim->removeEventFilter(this);
}

bool NavigationWindow::is_compact() const {
    // A narrow window is compact unless the pane is open over the content; a wide one follows the
    // user's last toggle.
    return _narrow ? !_over_content : _docked_compact;
}

void NavigationWindow::set_pane_over_content(bool open) {
    // Opening is refused in a wide window, where the pane is docked. Closing works in both, and
    // does nothing when the pane is already closed, so callers need not check first.
    open = open && _narrow;
    if (open == _over_content)
        return;
    _over_content = open;
    _place_pane();
}

void NavigationWindow::_toggle_pane() {
    if (_narrow) {
        set_pane_over_content(!_over_content);
    } else {
        // Kept apart from the narrow state: a window made narrow and then wide again returns to
        // the docked width chosen here.
        _docked_compact = !_docked_compact;
        _place_pane();
    }
}

// Applies the flags and changes none of them, so it can be called at any time and repeatedly.
// Setting the slot's width may resize the slot at once and re-enter through the event filter; the
// inner call asks for the same width, so it ends there.
void NavigationWindow::_place_pane() {
    // In a narrow window the slot stays 48 wide even while the pane is open. The 232 px pane then
    // covers 232 - 48 = 184 px beyond the slot, and the pages keep their place.
    const bool docked_compact = _narrow || _docked_compact;
    _bar_slot->setFixedWidth(docked_compact ? compact_width : bar_width);
    // Names what the next click does, not the present state.
    const QString name_state = is_compact() ? tr("Open navigation") : tr("Close navigation");
    _toggle->setToolTip(name_state);
    _toggle->setAccessibleName(name_state);
    static_cast<Pane*>(_bar)->set_floating(_over_content);
    // Before the layout has first run the slot has no usable geometry, so the place it will get is
    // worked out from the top margin and the window's height.
    QRect slot = _bar_slot->geometry();
    if (!layout()->geometry().isValid() || slot.isEmpty())
        slot = QRect(0, layout()->contentsMargins().top(), _bar_slot->width(),
                     height() - layout()->contentsMargins().top());
    _bar->setGeometry(slot.x(), slot.y(), _over_content ? bar_width : _bar_slot->width(),
                      slot.height());
    // Stacking order matters: the scrim goes above the pages and the pane above the scrim. Raised
    // the other way round, the scrim would take the clicks meant for the entries.
    if (_over_content) {
        _scrim->setGeometry(rect());
        _scrim->show();
        _scrim->raise();
    } else {
        _scrim->hide();
    }
    _bar->raise();
}

void NavigationWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool narrow = width() < compact_below;
    // Crossing the limit in either direction closes an open pane; a resize that stays on one side
    // keeps it open. The pane is placed again in both cases, since its height and the scrim follow
    // the window.
    if (narrow != _narrow) {
        _narrow = narrow;
        _over_content = false;
    }
    _place_pane();
}

void NavigationWindow::keyPressEvent(QKeyEvent* event) {
    // Escape is taken only while the pane is open over the content; otherwise it passes on. The
    // focus returns to the toggle, from which the pane can be opened again.
    if (event->key() == Qt::Key_Escape && _over_content) {
        set_pane_over_content(false);
        _toggle->setFocus(Qt::ShortcutFocusReason);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool NavigationWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _bar_slot && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        _place_pane();
    else if (watched == _scrim && event->type() == QEvent::MouseButtonPress) {
        // The press is used up by closing the pane and activates nothing on the page beneath.
        set_pane_over_content(false);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void NavigationWindow::add_sub_interface(QWidget* page, Icon icon, const QString& text,
                                         Place place) {
    if (!page)
        return;
    // The key is copied now, while set_current_item later compares it with the page's live object
    // name, so the name must not change after this call. A refused page is left untouched: the
    // stack takes ownership only further down.
    const QString key = page->objectName();
    if (key.isEmpty() || navigation_item(key)) {
        qWarning("kit::NavigationWindow: the page's object name '%s' is empty or already used",
                 qPrintable(key));
        return;
    }
    _stack->addWidget(page);
    auto* item = new NavigationItem(icon, text, _bar);
    item->setObjectName(QStringLiteral("navigation_item_") + key);
    item->setProperty("route_key", key);
    // Insert positions skip the toggle at 0: the first top entry goes to 1 and pushes the stretch
    // to 2, the second goes to 2, and so on.
    auto* bar_layout = static_cast<QVBoxLayout*>(_bar->layout());
    // The top entries go before the stretch, the foot's after it.
    if (place == Place::bottom)
        bar_layout->addWidget(item);
    else
        bar_layout->insertWidget(_top_count++ + 1, item);
    // Right after the toggle and the earlier entries, ahead of every page's widgets.
    setTabOrder(_items.isEmpty() ? static_cast<QWidget*>(_toggle) : _items.last(), item);
    // Appended only after setTabOrder, which needs the previous entry to be the last one.
    _items.append(item);
    connect(item, &QAbstractButton::clicked, this, [this, key] {
        set_current_item(key);
        set_pane_over_content(false);
    });
    // The first page added becomes current at once and emits current_changed during this call; a
    // slot connected later does not hear of it.
    if (_current.isEmpty())
        set_current_item(key);
}

void NavigationWindow::set_current_item(const QString& route_key) {
    QAbstractButton* item = navigation_item(route_key);
    // An unknown key changes nothing: page, marks and current key stay as they were.
    if (!item)
        return;
    for (int i = 0; i < _stack->count(); ++i) {
        if (_stack->widget(i)->objectName() == route_key) {
            _stack->setCurrentIndex(i);
            break;
        }
    }
    // Done before the early return below, because a click on the current entry may have switched
    // its own mark off; this sets it again without a second signal.
    for (QAbstractButton* b : std::as_const(_items))
        b->setChecked(b == item);
    if (route_key == _current)
        return;
    // Stored before the signal, so a slot that asks for current_route_key gets the new key.
    _current = route_key;
    emit current_changed(route_key);
}

QString NavigationWindow::current_route_key() const {
    return _current;
}

QWidget* NavigationWindow::current_page() const {
    return _stack->currentWidget();
}

QAbstractButton* NavigationWindow::navigation_item(const QString& route_key) const {
    // Also serves as the duplicate check when a page is added, so a key belongs to one entry at
    // most.
    for (QAbstractButton* b : _items) {
        if (b->property("route_key").toString() == route_key)
            return b;
    }
    return nullptr;
}

QList<QAbstractButton*> NavigationWindow::navigation_items() const {
    return _items;
}

void NavigationWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The base beneath everything: the content layer's fill is translucent and the docked pane
    // paints nothing, so both rely on this colour.
    p.fillRect(rect(), theme().color(Theme::Role::window_background));
}

} // namespace kit
