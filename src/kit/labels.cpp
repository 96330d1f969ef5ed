#include "kit/labels.h"

#include "kit/detail.h"

#include <QPainter>

namespace kit {

namespace {

// Font and palette rather than a style sheet, so a caller's style sheet still wins.
void style_label(QLabel* label, Theme::Type type, Theme::Role color) {
    detail::ensure_theme();
    const auto apply = [label, type, color] {
        label->setFont(theme().font(type));
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, theme().color(color));
        p.setColor(QPalette::Disabled, QPalette::WindowText,
                   theme().color(Theme::Role::text_disabled));
        label->setPalette(p);
    };
    apply();
    QObject::connect(&theme(), &Theme::changed, label, apply);
}

} // namespace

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

namespace {
constexpr int empty_icon_size = 48;
constexpr int empty_icon_gap = 12;
} // namespace

EmptyStateLabel::EmptyStateLabel(Icon icon, const QString& text, QWidget* parent)
    : BodyLabel(text, parent)
    , _icon(icon) {
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    // The icon's room above the text, so the label's size hint includes it.
    setContentsMargins(0, 24 + empty_icon_size + empty_icon_gap, 0, 24);
}

void EmptyStateLabel::paintEvent(QPaintEvent* event) {
    {
        QPainter p(this);
        const QRect r((width() - empty_icon_size) / 2, 24, empty_icon_size, empty_icon_size);
        kit::icon(_icon, theme().color(Theme::Role::text_tertiary)).paint(&p, r);
    }
    BodyLabel::paintEvent(event);
}

} // namespace kit
