#include "kit/labels.h"

#include "kit/detail.h"

namespace kit {

namespace {

// A text colour given by the caller, kept over the theme's.
constexpr char fixed_color_property[] = "kitTextColor";

QColor text_color(const QLabel* label, Theme::Role role) {
    const QVariant fixed = label->property(fixed_color_property);
    return fixed.isValid() ? fixed.value<QColor>() : theme().color(role);
}

// Font and palette rather than a style sheet, so a caller's style sheet still wins.
void style_label(QLabel* label, Theme::Type type, Theme::Role color) {
    detail::ensure_theme();
    const auto apply = [label, type, color] {
        label->setFont(theme().font(type));
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, text_color(label, color));
        p.setColor(QPalette::Disabled, QPalette::WindowText,
                   theme().color(Theme::Role::text_disabled));
        label->setPalette(p);
    };
    apply();
    QObject::connect(&theme(), &Theme::changed, label, apply);
}

} // namespace

void set_text_color(QLabel* label, const QColor& color) {
    label->setProperty(fixed_color_property, color);
    QPalette p = label->palette();
    p.setColor(QPalette::Active, QPalette::WindowText, color);
    p.setColor(QPalette::Inactive, QPalette::WindowText, color);
    label->setPalette(p);
}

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
