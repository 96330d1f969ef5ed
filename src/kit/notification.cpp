#include "kit/notification.h"

#include "kit/buttons.h"
#include "kit/detail.h"
#include "kit/icons.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace kit {

namespace {

constexpr int top_margin = 24;
constexpr int side_margin = 24; // each side: the banner is at most the page width - 48
constexpr int gap = 8;
constexpr int min_height = 48;
constexpr int min_width = 360;
constexpr int icon_px = 16;

struct KindColors {
    QColor background;
    QColor circle;
};

KindColors kind_colors(NotificationKind kind) {
    const bool dark = theme().is_dark();
    switch (kind) {
    case NotificationKind::success:
        return {QColor(dark ? 0xFF393D1B : 0xFFDFF6DD), QColor(dark ? 0xFF6CCB5F : 0xFF0F7B0F)};
    case NotificationKind::warning:
        return {QColor(dark ? 0xFF433519 : 0xFFFFF4CE), QColor(dark ? 0xFFFCE100 : 0xFF9D5D00)};
    case NotificationKind::error:
        return {QColor(dark ? 0xFF442726 : 0xFFFDE7E9), QColor(dark ? 0xFFFF99A4 : 0xFFC42B1C)};
    case NotificationKind::info:
        break;
    }
    // The attention background is translucent; the banner overlays content, so make it opaque.
    const QColor bg = detail::over(QColor::fromRgba(dark ? 0x08FFFFFF : 0x80F6F6F6),
                                   theme().color(Theme::Role::window_background));
    return {bg, QColor(dark ? 0xFF4CC2FF : 0xFF0078D4)};
}

Icon kind_icon(NotificationKind kind) {
    switch (kind) {
    case NotificationKind::success:
        return Icon::success;
    case NotificationKind::info:
        return Icon::info;
    case NotificationKind::warning:
        return Icon::warning;
    case NotificationKind::error:
        return Icon::error;
    }
    return Icon::info;
}

/// The status symbol: a filled shape in the kind's colour with the glyph in the inverse text
/// colour (the SVG leaves the glyph as a hole, so a backdrop shows through it).
class KindIcon : public QWidget {
public:
    KindIcon(NotificationKind kind, QWidget* parent)
        : QWidget(parent)
        , _kind(kind) {
        setFixedSize(icon_px, icon_px);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(theme().is_dark() ? QColor::fromRgba(0xE4000000) : QColor(Qt::white));
        const qreal s = width() / 20.0; // the SVGs are drawn on a 20 unit grid
        if (_kind == NotificationKind::warning)
            p.drawRect(QRectF(8.5 * s, 6 * s, 3 * s, 9 * s));
        else
            p.drawEllipse(QPointF(10 * s, 10 * s), 6.5 * s, 6.5 * s);
        kit::icon(kind_icon(_kind), kind_colors(_kind).circle).paint(&p, rect());
    }

private:
    NotificationKind _kind;
};

int natural_width(const Notification* n) {
    const QFont body = theme().font(Theme::Type::body);
    int longest = 0;
    for (const QString& line : n->content().split(QLatin1Char('\n')))
        longest = qMax(longest, detail::text_width(body, line));
    const QMargins m = n->layout()->contentsMargins();
    const int spacing = n->layout()->spacing();
    return m.left() + icon_px + spacing +
           detail::text_width(theme().font(Theme::Type::body_strong), n->title()) + spacing +
           longest + spacing + 32 + m.right() + 4;
}

int height_for(Notification* n, int width) {
    QLayout* l = n->layout();
    return qMax(min_height, l->hasHeightForWidth() ? l->totalHeightForWidth(width)
                                                   : l->totalSizeHint().height());
}

/// Keeps the page's banners in their band (or stacked top-down, centred, without one) and
/// above the page's other children.
class NotificationStack : public QObject {
public:
    explicit NotificationStack(QWidget* page)
        : QObject(page)
        , _page(page) {
        setObjectName(QStringLiteral("kit_notification_stack"));
        page->installEventFilter(this);
    }

    void set_band(QWidget* band) {
        if (_band)
            _band->removeEventFilter(this);
        _band = band;
        if (band)
            band->installEventFilter(this);
        relayout();
    }

    static NotificationStack* of(QWidget* page) {
        if (auto* s = page->findChild<NotificationStack*>(QStringLiteral("kit_notification_stack"),
                                                          Qt::FindDirectChildrenOnly))
            return s;
        return new NotificationStack(page);
    }

    void add(Notification* n) {
        _items.append(n);
        QObject::connect(n, &Notification::closed, this, [this, n] {
            _items.removeAll(n);
            relayout();
        });
        // Destroyed without closing: the page is going away, nothing to lay out.
        QObject::connect(n, &QObject::destroyed, this, [this] { _items.removeAll(nullptr); });
        relayout();
    }

    void relayout() {
        _items.removeAll(nullptr);
        if (_items.isEmpty())
            return;
        if (_band && _page->isAncestorOf(_band))
            layout_in_band();
        else
            layout_stacked();
    }

    void layout_stacked() {
        const int avail = qMax(0, _page->width() - 2 * side_margin);
        int y = top_margin;
        for (const QPointer<Notification>& n : std::as_const(_items)) {
            const int w = qBound(qMin(min_width, avail), natural_width(n), avail);
            const int h = height_for(n, w);
            n->setGeometry((_page->width() - w) / 2, y, w, h);
            n->setVisible(true);
            n->raise();
            y += h + gap;
        }
    }

    // The band's place on the page, as if the page were not scrolled: banners stay at the top.
    QRect band_rect() const {
        QPoint origin = _band->mapTo(_page, QPoint(0, 0));
        if (auto* area = qobject_cast<QAbstractScrollArea*>(_page))
            origin.ry() += area->verticalScrollBar()->value();
        return {origin, _band->size()};
    }

    // Newest at the band's right end, older ones leftwards while they fit in two lines. A
    // banner that needs more than two lines in the band may also use the room over the title
    // (no control), so that it grows no deeper than the header.
    void layout_in_band() {
        const QRect band = band_rect();
        // The banner's and its labels' margins around two lines of body text.
        const int two_lines =
            2 * 8 + 2 * 6 + 2 * QFontMetrics(theme().font(Theme::Type::body)).lineSpacing();
        const int y = qMax(gap / 2, band.center().y() - min_height / 2 + 1);
        int right = band.right() + 1;
        int left_limit = band.left();
        bool room = true;
        for (auto it = _items.crbegin(); it != _items.crend(); ++it) {
            Notification* n = *it;
            int w = qMin(natural_width(n), right - left_limit);
            int h = height_for(n, w);
            if (h > two_lines && it == _items.crbegin()) {
                left_limit = side_margin;
                w = qMin(natural_width(n), right - left_limit);
                h = height_for(n, w);
            }
            const bool fits = room && w >= qMin(min_width, band.width()) && h <= two_lines;
            if (!fits && it != _items.crbegin()) {
                room = false; // keeps the order: nothing older shows beside a hidden one
                n->setVisible(false);
                continue;
            }
            n->setGeometry(right - w, y, w, h);
            n->setVisible(true);
            n->raise();
            right -= w + gap;
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == _band && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
            relayout();
        if (watched == _page) {
            if (event->type() == QEvent::Resize) {
                relayout();
            } else if (event->type() == QEvent::ChildAdded && !_raise_pending) {
                // Content built after a banner would cover it.
                _raise_pending = true;
                QTimer::singleShot(0, this, [this] {
                    _raise_pending = false;
                    for (const QPointer<Notification>& n : std::as_const(_items)) {
                        if (n)
                            n->raise();
                    }
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* _page;
    QPointer<QWidget> _band;
    QList<QPointer<Notification>> _items;
    bool _raise_pending = false;
};

/// The widget that should carry the banner: the scroll area itself, not its scrolled content.
QWidget* host_for(QWidget* page) {
    if (QWidget* viewport = page->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(viewport->parentWidget())) {
            if (area->widget() == page)
                return area;
        }
    }
    return page;
}

QLabel* make_label(const QString& text, Theme::Type type, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFocusPolicy(Qt::NoFocus);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Top and bottom room so the first line sits level with the 32 px close button.
    label->setContentsMargins(0, 6, 0, 6);
    const auto apply = [label, type] {
        label->setFont(theme().font(type));
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, theme().color(Theme::Role::text_primary));
        label->setPalette(p);
    };
    apply();
    QObject::connect(&theme(), &Theme::changed, label, apply);
    return label;
}

} // namespace

Notification* Notification::show(QWidget* page, NotificationKind kind, const QString& title,
                                 const QString& content, int duration_ms) {
    if (!page)
        return nullptr;
    QWidget* host = host_for(page);
    auto* n = new Notification(host, kind, title, content, duration_ms);
    n->QFrame::show();
    NotificationStack::of(host)->add(n);
    if (duration_ms > 0)
        QTimer::singleShot(duration_ms, n, [n] { n->close_now(); });
    return n;
}

void Notification::set_band(QWidget* page, QWidget* band) {
    if (page)
        NotificationStack::of(host_for(page))->set_band(band);
}

QWidget* Notification::add_band(QWidget* page, QBoxLayout* row) {
    auto* band = new QWidget(row->parentWidget());
    band->setObjectName(QStringLiteral("kit_notification_band"));
    band->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    band->setMinimumWidth(0);
    row->addWidget(band, 1);
    set_band(page, band);
    return band;
}

Notification::Notification(QWidget* page, NotificationKind kind, const QString& title,
                           const QString& content, int duration_ms)
    : QFrame(page)
    , _kind(kind)
    , _duration_ms(duration_ms) {
    detail::ensure_theme();
    setObjectName(QStringLiteral("kit_notification"));
    setFocusPolicy(Qt::NoFocus);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 8, 8, 8);
    layout->setSpacing(12);

    auto* icon_box = new QVBoxLayout;
    icon_box->setContentsMargins(0, 8, 0, 0);
    icon_box->addWidget(new KindIcon(kind, this));
    icon_box->addStretch(1);
    layout->addLayout(icon_box);

    _title = make_label(title, Theme::Type::body_strong, this);
    _title->setObjectName(QStringLiteral("title_label"));
    layout->addWidget(_title, 0, Qt::AlignTop);

    _content = make_label(content, Theme::Type::body, this);
    _content->setObjectName(QStringLiteral("content_label"));
    _content->setWordWrap(true);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true); // a plain setSizePolicy() would drop the word-wrap height
    _content->setSizePolicy(policy);
    layout->addWidget(_content, 1);

    auto* close = new ToolButton(Icon::dismiss, this);
    close->set_transparent(true);
    close->setObjectName(QStringLiteral("close_button"));
    close->setToolTip(tr("Close"));
    close->setAccessibleName(tr("Close"));
    close->setFocusPolicy(Qt::TabFocus);
    close->installEventFilter(this);
    _close = close;
    layout->addWidget(_close, 0, Qt::AlignTop);
    connect(_close, &QToolButton::clicked, this, &Notification::close_now);

    detail::repaint_on_theme_change(this);
}

QString Notification::title() const {
    return _title->text();
}

QString Notification::content() const {
    return _content->text();
}

bool Notification::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _close && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_Escape:
            close_now();
            return true;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void Notification::close_now() {
    if (_closed)
        return;
    _closed = true;
    // Hiding the focused close button would send the focus round to the window's first
    // widget; it stays on the page instead.
    if (window()->focusWidget() == _close) {
        if (QWidget* neighbour = detail::focus_neighbour(_close))
            neighbour->setFocus(Qt::TabFocusReason);
    }
    hide();
    emit closed();
    deleteLater();
}

void Notification::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(kind_colors(_kind).background);
    // A touch stronger than the card stroke: the banner floats over other content.
    p.setPen(QPen(theme().color(Theme::Role::control_stroke_secondary), 1));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

} // namespace kit
