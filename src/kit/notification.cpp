#include "kit/notification.h"

#include "kit/accessibility.h"
#include "kit/buttons.h"
#include "kit/detail.h"
#include "kit/icons.h"
#include "kit/scroll_page.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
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

/// "+2" at the row's right end: how many banners wait for room, so that none is a surprise.
class WaitingCount : public QWidget {
public:
    explicit WaitingCount(QWidget* parent)
        : QWidget(parent) {
        setObjectName(QStringLiteral("kit_notification_waiting"));
        setFocusPolicy(Qt::NoFocus);
        detail::repaint_on_theme_change(this);
    }
    void set_count(int count) {
        _count = count;
        // "Label: number" needs no plural agreement in any language.
        setToolTip(Notification::tr("Notifications waiting for room: %1. Each shows when one "
                                    "before it closes.")
                       .arg(count));
        setAccessibleName(toolTip());
        resize(sizeHint());
        update();
    }
    int count() const { return _count; }
    QString text() const { return QStringLiteral("+%1").arg(_count); }
    QSize sizeHint() const override {
        const int w = detail::text_width(theme().font(Theme::Type::body_strong), text());
        return {qMax(32, w + 20), 32};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(theme().color(Theme::Role::card_stroke));
        p.setBrush(theme().color(Theme::Role::control_fill));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
        p.setFont(theme().font(Theme::Type::body_strong));
        p.setPen(theme().color(Theme::Role::text_secondary));
        p.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    int _count = 0;
};

int natural_width(const Notification* n) {
    const QFont body = theme().font(Theme::Type::body);
    int longest = 0;
    for (const QString& line : n->content().split(QLatin1Char('\n')))
        longest = qMax(longest, detail::text_width(body, line));
    const QMargins m = n->layout()->contentsMargins();
    const int spacing = n->layout()->spacing();
    const int action = n->action_button() ? n->action_button()->sizeHint().width() + spacing : 0;
    return m.left() + icon_px + spacing +
           detail::text_width(theme().font(Theme::Type::body_strong), n->title()) + spacing +
           longest + spacing + action + 32 + m.right() + 4;
}

/// `text` cut to what `lines` lines of `width` hold in `font`, ending in "…".
QString elided_to_lines(const QString& text, const QFont& font, int width, int lines) {
    const QFontMetrics fm(font);
    // Half a line of slack: a line's box may be taller than the spacing between lines.
    const int limit = lines * fm.lineSpacing() + fm.lineSpacing() / 2;
    const auto fits = [&](const QString& t) {
        return fm.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, t).height() <= limit;
    };
    if (fits(text))
        return text;
    qsizetype low = 0;
    qsizetype high = text.size();
    while (low < high) { // the longest prefix that fits with the ellipsis
        const qsizetype mid = (low + high + 1) / 2;
        if (fits(text.left(mid).trimmed() + QChar(0x2026)))
            low = mid;
        else
            high = mid - 1;
    }
    return text.left(low).trimmed() + QChar(0x2026);
}

/// Keeps the page's banners in its notification row (or, without one, stacked top-down,
/// centred, above the page's other children).
class NotificationStack : public QObject {
public:
    NotificationStack(QWidget* host, QWidget* row)
        : QObject(host)
        , _host(host)
        , _row(row) {
        setObjectName(QStringLiteral("kit_notification_stack"));
        (row ? row : host)->installEventFilter(this);
    }

    static NotificationStack* of(QWidget* host, QWidget* row) {
        if (auto* s = host->findChild<NotificationStack*>(QStringLiteral("kit_notification_stack"),
                                                          Qt::FindDirectChildrenOnly))
            return s;
        return new NotificationStack(host, row);
    }

    QWidget* parent_for_banners() const { return _row ? _row : _host; }

    void add(Notification* n) {
        _items.append(n);
        QObject::connect(n, &Notification::closed, this, [this, n] {
            _items.removeAll(n);
            relayout();
        });
        // Destroyed without closing: the page is going away, nothing to lay out. Raw pointers:
        // QWidget announces its end before QObject clears guards, and reading a guard then would
        // cast an object that is no longer a Notification.
        QObject::connect(n, &QObject::destroyed, this, [this, n] { _items.removeAll(n); });
        relayout();
    }

    void relayout() {
        if (_items.isEmpty()) {
            if (_waiting)
                _waiting->hide();
            return;
        }
        if (_row)
            layout_in_row();
        else
            layout_stacked();
    }

private:
    void layout_stacked() {
        const int avail = qMax(0, _host->width() - 2 * side_margin);
        int y = top_margin;
        for (Notification* n : std::as_const(_items)) {
            const int w = qBound(qMin(min_width, avail), natural_width(n), avail);
            const int h = n->fit_to(w, QWIDGETSIZE_MAX);
            n->setGeometry((_host->width() - w) / 2, y, w, h);
            n->setVisible(true);
            n->raise();
            y += h + gap;
        }
    }

    // As place_in_row, and the count of those that wait at the row's right end.
    void layout_in_row() {
        if (!_waiting)
            _waiting = new WaitingCount(_row);
        int waiting = place_in_row(_row->width());
        if (waiting > 0) {
            _waiting->set_count(waiting);
            waiting = place_in_row(_row->width() - _waiting->width() - gap);
        }
        _waiting->set_count(waiting);
        _waiting->move(_row->width() - _waiting->width(), (min_height - _waiting->height()) / 2);
        // Never over a banner (one kept in place under the pointer may reach the end).
        bool free = waiting > 0;
        for (Notification* n : std::as_const(_items))
            free =
                free && !(n->isVisibleTo(_row) && n->geometry().intersects(_waiting->geometry()));
        _waiting->setVisible(free);
    }

    // Newest first, from the left, while each gets its natural width or at least the minimum,
    // within `avail`; the rest wait, hidden, their time stopped. With the pointer in the row
    // the shown banners keep their places, and a waiting one may only take the free room to
    // their right. Returns how many wait.
    int place_in_row(int avail) {
        const bool frozen = _row->underMouse();
        int waiting = 0;
        int x = 0;
        if (frozen) {
            for (Notification* n : std::as_const(_items)) {
                if (n->isVisibleTo(_row))
                    x = qMax(x, n->geometry().right() + 1 + gap);
            }
        }
        bool room = true;
        for (auto it = _items.crbegin(); it != _items.crend(); ++it) {
            Notification* n = *it;
            if (frozen && n->isVisibleTo(_row))
                continue;
            const int natural = natural_width(n);
            const int w = qMin(natural, avail - x);
            room = room && w > 0 && w >= qMin(min_width, natural);
            if (!room) {
                n->setVisible(false);
                ++waiting;
                continue;
            }
            const int h = n->fit_to(w, _row->height());
            n->setGeometry(x, 0, w, h);
            n->setVisible(true);
            x += w + gap;
        }
        return waiting;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == _row) {
            // Leaving the row lets the banners take their order again.
            if (event->type() == QEvent::Resize || event->type() == QEvent::Leave)
                relayout();
        } else if (watched == _host) {
            if (event->type() == QEvent::Resize) {
                relayout();
            } else if (event->type() == QEvent::ChildAdded && !_raise_pending) {
                // Content built after a banner would cover it.
                _raise_pending = true;
                QTimer::singleShot(0, this, [this] {
                    _raise_pending = false;
                    for (Notification* n : std::as_const(_items))
                        n->raise();
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* _host;
    QWidget* _row;
    QList<Notification*> _items;
    WaitingCount* _waiting = nullptr;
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

QWidget* row_of(QWidget* host) {
    if (auto* page = qobject_cast<ScrollPage*>(host))
        return page->notification_row();
    return nullptr;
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
    NotificationStack* stack = NotificationStack::of(host, row_of(host));
    auto* n = new Notification(stack->parent_for_banners(), kind, title, content, duration_ms);
    n->hide(); // the stack shows it once it has room
    stack->add(n);
    return n;
}

int Notification::row_height() {
    // The banner's and its labels' margins around two lines of body text.
    return 2 * 8 + 2 * 6 + 2 * QFontMetrics(theme().font(Theme::Type::body)).lineSpacing();
}

QWidget* Notification::make_row(QWidget* parent) {
    detail::ensure_theme();
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("kit_notification_row"));
    row->setFixedHeight(row_height());
    row->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return row;
}

Notification::Notification(QWidget* page, NotificationKind kind, const QString& title,
                           const QString& content, int duration_ms)
    : QFrame(page)
    , _kind(kind)
    , _duration_ms(duration_ms)
    , _full_content(content)
    , _remaining_ms(duration_ms) {
    detail::ensure_theme();
    setObjectName(QStringLiteral("kit_notification"));
    setFocusPolicy(Qt::NoFocus);
    detail::install_accessibility();
    setAccessibleName(title);
    setAccessibleDescription(content);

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

    _clock = new QTimer(this);
    _clock->setSingleShot(true);
    connect(_clock, &QTimer::timeout, this, &Notification::close_now);

    detail::repaint_on_theme_change(this);
}

QString Notification::title() const {
    return _title->text();
}

int Notification::remaining_ms() const {
    if (!_clock->isActive())
        return _remaining_ms;
    return qMax(0, _remaining_ms - int(_running.elapsed()));
}

int Notification::fit_to(int width, int max_height) {
    QLayout* l = layout();
    const auto height_at = [l, width] {
        l->invalidate();
        return qMax(min_height, l->hasHeightForWidth() ? l->totalHeightForWidth(width)
                                                       : l->totalSizeHint().height());
    };
    if (_content->text() != _full_content)
        _content->setText(_full_content);
    _content->setToolTip(QString());
    const int h = height_at();
    if (h <= max_height)
        return h;
    // The content's width beside the symbol, the title and the close button.
    const QMargins m = l->contentsMargins();
    const int action = _action ? _action->sizeHint().width() + l->spacing() : 0;
    const int beside = m.left() + m.right() + icon_px + 3 * l->spacing() +
                       _title->sizeHint().width() + action + _close->sizeHint().width();
    const int line = QFontMetrics(_content->font()).lineSpacing();
    const int lines =
        qMax(1, (max_height - m.top() - m.bottom() - _content->contentsMargins().top() -
                 _content->contentsMargins().bottom()) /
                    line);
    _content->setText(
        elided_to_lines(_full_content, _content->font(), qMax(1, width - beside), lines));
    _content->setToolTip(_full_content);
    return qMin(height_at(), max_height);
}

QPushButton* Notification::add_action(const QString& text) {
    if (_action)
        return _action;
    _action = new PushButton(text, this);
    _action->setObjectName(QStringLiteral("action_button"));
    _action->setFocusPolicy(Qt::TabFocus);
    auto* row = static_cast<QHBoxLayout*>(layout());
    row->insertWidget(row->indexOf(_close), _action, 0, Qt::AlignTop);
    // Now, not on the layout's queued show: the fitting below must count it.
    _action->show();
    connect(_action, &QPushButton::clicked, this, [this] {
        emit action_triggered();
        close_now();
    });
    // A question does not go away unanswered.
    _duration_ms = 0;
    _clock->stop();
    // Shown already: its stack fits it again with the button (the row's host holds the stack).
    for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (auto* stack = w->findChild<NotificationStack*>(QStringLiteral("kit_notification_stack"),
                                                           Qt::FindDirectChildrenOnly)) {
            stack->relayout();
            break;
        }
    }
    return _action;
}

void Notification::_update_clock() {
    if (_duration_ms <= 0 || _closed)
        return;
    const bool seen = isVisible() && !_hovered;
    if (seen && !_clock->isActive()) {
        _running.start();
        _clock->start(qMax(0, _remaining_ms));
    } else if (!seen && _clock->isActive()) {
        _remaining_ms = qMax(0, _remaining_ms - int(_running.elapsed()));
        _clock->stop();
    }
}

void Notification::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    _update_clock();
    // Once, when it can first be seen (not while it waits for room or its page is hidden).
    if (!_announced && isVisible()) {
        _announced = true;
        detail::announce_alert(this);
    }
}

void Notification::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    _update_clock();
}

// Read at leisure: the time stands while the pointer rests on the banner.
void Notification::enterEvent(QEnterEvent* event) {
    QFrame::enterEvent(event);
    _hovered = true;
    _update_clock();
}

void Notification::leaveEvent(QEvent* event) {
    QFrame::leaveEvent(event);
    _hovered = false;
    _update_clock();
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
    _clock->stop();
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

void StandingNotice::show(QWidget* page, NotificationKind kind, const QString& title,
                          const QString& content) {
    if (_banner && _banner->title() == title && _banner->content() == content)
        return;
    clear();
    Notification* banner = Notification::show(page, kind, title, content, 0);
    _banner = banner;
    // Closed by the user: the next report of the same condition shows again.
    QObject::connect(banner, &Notification::closed, banner, [this, banner] {
        if (_banner == banner)
            _banner = nullptr;
    });
}

void StandingNotice::clear() {
    if (Notification* banner = _banner) {
        _banner = nullptr;
        banner->close_now();
    }
}

} // namespace kit
