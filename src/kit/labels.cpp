#include "kit/labels.h"

#include "kit/detail.h"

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

} // namespace kit
