#pragma once

#include <QColor>
#include <QFont>
#include <QObject>

namespace kit {

/// One colour in both modes: what a widget keeps when its colour is the caller's, so that a
/// change of mode while it lives gives it the other shade.
struct Shades {
    Shades(const QColor& both) // NOLINT(google-explicit-constructor): one colour in both modes
        : light(both)
        , dark(both) {}
    Shades(const QColor& light_shade, const QColor& dark_shade)
        : light(light_shade)
        , dark(dark_shade) {}
    QColor light;
    QColor dark;
};

/// Light or dark, and every colour and font the kit paints with (from the Fluent tokens).
class Theme : public QObject {
    Q_OBJECT
public:
    enum class Mode { light, dark };
    enum class Role {
        window_background,
        layer_fill,
        card_background,
        card_background_secondary,
        card_stroke,
        divider,
        text_primary,
        text_secondary,
        text_tertiary,
        text_disabled,
        control_fill,
        control_fill_hover,
        control_fill_pressed,
        control_fill_disabled,
        input_active,
        subtle_hover,
        subtle_pressed,
        control_stroke,
        control_stroke_secondary,
        strong_stroke,
        accent,
        accent_hover,
        accent_pressed,
        accent_disabled,
        accent_text,
        text_on_accent,
        text_on_accent_disabled,
        focus_outer,
        focus_inner,
        smoke,
        selection_border,
    };
    enum class Type { caption, body, body_strong, body_large, subtitle, title };
    /// The controls that take a style sheet of their own.
    enum class Sheet { line_edit, combo_box, table, scroll_bar, menu };

    static Theme& instance();

    /// Light or dark as the system asks, now and whenever the system's setting changes; called at
    /// start-up before any window is built.
    void follow_system();
    void set_mode(Mode mode);
    Mode mode() const { return _mode; }
    bool is_dark() const { return _mode == Mode::dark; }

    QColor color(Role role) const;
    /// The shade of the current mode.
    QColor pick(const Shades& shades) const { return is_dark() ? shades.dark : shades.light; }
    QFont font(Type type) const;
    /// The style sheet for one kind of control in the current mode.
    QString style_sheet(Sheet kind) const;

signals:
    void changed();

private:
    Theme() = default;
    void _read_system();
    Mode _mode = Mode::light;
    bool _following = false;
};

inline Theme& theme() {
    return Theme::instance();
}

} // namespace kit
