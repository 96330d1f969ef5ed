#include "kit/labels.h"

#include "kit/detail.h"

#include <QApplication>
#include <QHash>
#include <QHashFunctions>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>

#include <functional>
#include <unordered_map>

namespace kit {

namespace {

// A text colour given by the caller, kept over the theme's: its light and its dark shade.
constexpr char fixed_color_property[] = "kitTextColor";
constexpr char fixed_dark_color_property[] = "kitTextColorDark";

// A palette that sets the text colours alone (the rest resolves against the parent's), made once
// per colour: a palette copied and changed for each label copies all its colours.
const QPalette& text_palette(const QColor& text, const QColor& disabled) {
    static QHash<quint64, QPalette> made; // main thread only; a handful of colours
    const quint64 key = (quint64(text.rgba()) << 32) | disabled.rgba();
    auto found = made.find(key);
    if (found == made.end()) {
        QPalette p;
        p.setColor(QPalette::WindowText, text);
        p.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
        found = made.insert(key, p);
    }
    return *found;
}

// Font and palette rather than a style sheet, so a caller's style sheet still wins. What the
// application gives every widget (the body font; the primary text colour and its disabled shade)
// is inherited rather than set again: setting a palette or a font resolves it against every
// ancestor's, which was a third of the cost of a new list item.
void apply_style(QLabel* label, Theme::Type type, Theme::Role color) {
    if (type != Theme::Type::body)
        label->setFont(theme().font(type));
    const QVariant fixed = label->property(fixed_color_property);
    if (!fixed.isValid() && color == Theme::Role::text_primary)
        return;
    const QColor text = !fixed.isValid() ? theme().color(color)
                        : theme().is_dark()
                            ? label->property(fixed_dark_color_property).value<QColor>()
                            : fixed.value<QColor>();
    label->setPalette(text_palette(text, theme().color(Theme::Role::text_disabled)));
}

// No connection to the theme per label (a list rebuild makes hundreds of labels): a theme change
// restyles every kit label at once (restyle_labels).
void style_label(QLabel* label, Theme::Type type, Theme::Role color) {
    detail::ensure_theme();
    apply_style(label, type, color);
}

enum class Hint { size, minimum };

// QLabel's own hints of a label whose hints depend only on its text, font, alignment and
// margins: one line of plain text, no picture, no frame, no style sheet.
bool hints_depend_on_text_alone(const QLabel* label) {
    if (label->wordWrap() || !label->pixmap().isNull() || label->frameWidth() != 0 ||
        label->margin() != 0 || label->indent() != -1 || !label->styleSheet().isEmpty() ||
        label->text().contains(QLatin1Char('\n')))
        return false;
    switch (label->textFormat()) {
    case Qt::PlainText:
        return true;
    case Qt::AutoText:
        return !Qt::mightBeRichText(label->text());
    default:
        return false;
    }
}

QSize cached_hint(const QLabel* label, Hint hint, const std::function<QSize()>& measure) {
    if (!hints_depend_on_text_alone(label))
        return measure();
    struct Key {
        QString text;
        QFont font;
        int alignment;
        QMargins margins;
        Hint hint;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept {
            return qHashMulti(0, k.text, k.font, k.alignment, int(k.hint));
        }
    };
    constexpr std::size_t max_entries = 4096; // a bound, not a working set: start afresh
    static std::unordered_map<Key, QSize, KeyHash> hints; // main thread only
    Key key{label->text(), label->font(), int(label->alignment()), label->contentsMargins(), hint};
    if (const auto found = hints.find(key); found != hints.end())
        return found->second;
    if (hints.size() >= max_entries)
        hints.clear();
    const QSize measured = measure();
    hints.emplace(std::move(key), measured);
    return measured;
}

} // namespace

namespace detail {

void restyle_labels() {
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* label = qobject_cast<QLabel*>(widget);
        if (!label)
            continue;
        if (qobject_cast<TitleLabel*>(label))
            apply_style(label, Theme::Type::title, Theme::Role::text_primary);
        else if (qobject_cast<SubtitleLabel*>(label))
            apply_style(label, Theme::Type::subtitle, Theme::Role::text_primary);
        else if (qobject_cast<BodyLabel*>(label))
            apply_style(label, Theme::Type::body, Theme::Role::text_primary);
        else if (qobject_cast<CaptionLabel*>(label))
            apply_style(label, Theme::Type::caption, Theme::Role::text_secondary);
    }
}

} // namespace detail

TitleLabel::TitleLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent) {
    style_label(this, Theme::Type::title, Theme::Role::text_primary);
}

SubtitleLabel::SubtitleLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent) {
    style_label(this, Theme::Type::subtitle, Theme::Role::text_primary);
}

BodyLabel::BodyLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent) {
    style_label(this, Theme::Type::body, Theme::Role::text_primary);
}

CaptionLabel::CaptionLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent) {
    style_label(this, Theme::Type::caption, Theme::Role::text_secondary);
}

CaptionLabel::CaptionLabel(const QString& text, const Shades& color, QWidget* parent)
    : QLabel(text, parent) {
    setProperty(fixed_color_property, color.light);
    setProperty(fixed_dark_color_property, color.dark);
    style_label(this, Theme::Type::caption, Theme::Role::text_secondary);
}

QSize TitleLabel::sizeHint() const {
    return cached_hint(this, Hint::size, [this] { return QLabel::sizeHint(); });
}

QSize TitleLabel::minimumSizeHint() const {
    return cached_hint(this, Hint::minimum, [this] { return QLabel::minimumSizeHint(); });
}

QSize SubtitleLabel::sizeHint() const {
    return cached_hint(this, Hint::size, [this] { return QLabel::sizeHint(); });
}

QSize SubtitleLabel::minimumSizeHint() const {
    return cached_hint(this, Hint::minimum, [this] { return QLabel::minimumSizeHint(); });
}

ElidedSubtitleLabel::ElidedSubtitleLabel(const QString& text, QWidget* parent)
    : SubtitleLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setAccessibleName(text);
}

// A few letters and the ellipsis: a name is still told apart from its neighbours.
QSize ElidedSubtitleLabel::minimumSizeHint() const {
    constexpr int shortest_letters = 4;
    const QFontMetrics fm(font());
    const QString shortest = text().left(shortest_letters) + QChar(0x2026);
    return {qMin(fm.horizontalAdvance(shortest), SubtitleLabel::sizeHint().width()),
            SubtitleLabel::minimumSizeHint().height()};
}

QString ElidedSubtitleLabel::shown_text() const {
    if (detail::text_width(font(), text()) <= contentsRect().width())
        return text();
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void ElidedSubtitleLabel::resizeEvent(QResizeEvent* event) {
    SubtitleLabel::resizeEvent(event);
    setToolTip(is_elided() ? text() : QString());
}

void ElidedSubtitleLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.setFont(font());
    p.drawText(contentsRect(), int(alignment()) | Qt::TextSingleLine, shown_text());
}

QSize BodyLabel::sizeHint() const {
    return cached_hint(this, Hint::size, [this] { return QLabel::sizeHint(); });
}

QSize BodyLabel::minimumSizeHint() const {
    return cached_hint(this, Hint::minimum, [this] { return QLabel::minimumSizeHint(); });
}

QSize CaptionLabel::sizeHint() const {
    return cached_hint(this, Hint::size, [this] { return QLabel::sizeHint(); });
}

QSize CaptionLabel::minimumSizeHint() const {
    return cached_hint(this, Hint::minimum, [this] { return QLabel::minimumSizeHint(); });
}

namespace {
constexpr QMargins badge_padding(9, 2, 9, 2);
constexpr qreal badge_radius = 8;
} // namespace

Badge::Badge(const QString& text, const Shades& fill, const Shades& text_color, QWidget* parent)
    : CaptionLabel(text, text_color, parent)
    , _fill(fill) {
    // Contents margins, which QLabel's hints and its text's place already count in.
    setContentsMargins(badge_padding);
}

QColor Badge::fill_color() const {
    return theme().pick(_fill);
}

void Badge::paintEvent(QPaintEvent* event) {
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath pill;
        pill.addRoundedRect(QRectF(rect()), badge_radius, badge_radius);
        p.fillPath(pill, fill_color());
    }
    CaptionLabel::paintEvent(event); // the text
}

namespace {
constexpr int empty_pad = 24; // above the icon and below the text
constexpr int empty_icon_size = 48;
constexpr int empty_icon_gap = 12;
constexpr int empty_text_top = empty_pad + empty_icon_size + empty_icon_gap;
constexpr int empty_extra = empty_text_top + empty_pad;
} // namespace

// The icon's room is added to the label's hints and painted here, not given as contents
// margins, which the application's style sheet resets when it polishes the label.
EmptyStateLabel::EmptyStateLabel(Icon icon, const QString& text, QWidget* parent)
    : BodyLabel(text, parent)
    , _icon(icon) {
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
}

QSize EmptyStateLabel::sizeHint() const {
    return BodyLabel::sizeHint() + QSize(0, empty_extra);
}

QSize EmptyStateLabel::minimumSizeHint() const {
    return BodyLabel::minimumSizeHint() + QSize(0, empty_extra);
}

int EmptyStateLabel::heightForWidth(int width) const {
    return BodyLabel::heightForWidth(width) + empty_extra;
}

QRect EmptyStateLabel::text_rect() const {
    return QRect(0, empty_text_top, width(), qMax(0, height() - empty_extra));
}

void EmptyStateLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r((width() - empty_icon_size) / 2, empty_pad, empty_icon_size, empty_icon_size);
    kit::icon(_icon, theme().color(Theme::Role::text_tertiary)).paint(&p, r);
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.setFont(font());
    p.drawText(text_rect(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text());
}

} // namespace kit
