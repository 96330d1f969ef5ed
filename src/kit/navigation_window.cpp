#include "kit/navigation_window.h"

#include "kit/detail.h"

#include <QAbstractButton>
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
constexpr int item_height = 36;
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
        setToolTip(text);
    }

    QSize sizeHint() const override { return {bar_width - 8, item_height}; }

protected:
    void paintEvent(QPaintEvent*) override {
        using R = Theme::Role;
        const Theme& t = theme();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const QRectF r = rect();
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
        p.setPen(fg);
        p.setFont(font());
        const QRect text_rect(icon_column + 4, 0, width() - icon_column - 8, height() - 1);
        p.drawText(text_rect, Qt::AlignVCenter | Qt::AlignLeft,
                   QFontMetrics(font()).elidedText(text(), Qt::ElideRight, text_rect.width()));
        draw_focus_ring_if_shown(p);
    }

    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const QList<NavigationItem*> items = siblings();
            const int i = int(items.indexOf(this));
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

/// The content layer: translucent fill, 1 px top and left border, rounded top-left corner.
class ContentArea : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        const QColor fill = theme().color(Theme::Role::layer_fill);
        const QColor stroke = theme().color(Theme::Role::card_stroke);
        const auto draw = [fill, stroke](QPainter& painter, const QRectF& box) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(box.topLeft());
            const qreal w = box.width() + 1; // the right and bottom edges run off the widget
            const qreal h = box.height() + 1;
            const qreal d = 2 * content_radius;
            QPainterPath path;
            path.moveTo(0.5, h);
            path.lineTo(0.5, content_radius + 0.5);
            path.arcTo(QRectF(0.5, 0.5, d, d), 180, -90);
            path.lineTo(w, 0.5);
            path.lineTo(w, h);
            path.closeSubpath();
            painter.fillPath(path, fill);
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

    _bar = new QWidget(this);
    _bar->setObjectName(QStringLiteral("navigation_bar"));
    _bar->setFixedWidth(bar_width);
    auto* bar_layout = new QVBoxLayout(_bar);
    bar_layout->setContentsMargins(4, 6, 4, 6);
    bar_layout->setSpacing(4); // 2 px margin above and below each entry
    bar_layout->addStretch(1);
    layout->addWidget(_bar);

    auto* content = new ContentArea(this);
    content->setObjectName(QStringLiteral("navigation_content"));
    auto* content_layout = new QVBoxLayout(content);
    content_layout->setContentsMargins(1, 1, 0, 0);
    _stack = new QStackedWidget(content);
    content_layout->addWidget(_stack);
    layout->addWidget(content, 1);

    // The content area starts a little below the top so its rounded corner shows.
    layout->setContentsMargins(0, 4, 0, 0);
    detail::repaint_on_theme_change(this);
}

void NavigationWindow::add_sub_interface(QWidget* page, Icon icon, const QString& text) {
    if (!page)
        return;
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
    auto* bar_layout = static_cast<QVBoxLayout*>(_bar->layout());
    bar_layout->insertWidget(bar_layout->count() - 1, item);
    _items.append(item);
    if (_items.size() > 1)
        setTabOrder(_items.at(_items.size() - 2), item);
    connect(item, &QAbstractButton::clicked, this, [this, key] { set_current_item(key); });
    if (_current.isEmpty())
        set_current_item(key);
}

void NavigationWindow::set_current_item(const QString& route_key) {
    QAbstractButton* item = navigation_item(route_key);
    if (!item)
        return;
    for (int i = 0; i < _stack->count(); ++i) {
        if (_stack->widget(i)->objectName() == route_key) {
            _stack->setCurrentIndex(i);
            break;
        }
    }
    for (QAbstractButton* b : std::as_const(_items))
        b->setChecked(b == item);
    if (route_key == _current)
        return;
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
    p.fillRect(rect(), theme().color(Theme::Role::window_background));
}

} // namespace kit
