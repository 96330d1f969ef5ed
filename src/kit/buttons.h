#pragma once

#include "kit/icons.h"

#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <optional>

namespace kit {

/// Enter and Space both press a focused button, as on Windows. In a dialog Enter keeps Qt's
/// rule (the focused auto-default button, else the default one).
class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(const QString& text = {}, QWidget* parent = nullptr);
    PushButton(Icon icon, const QString& text, QWidget* parent = nullptr);
    void set_icon(Icon icon);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    /// Whether the keyboard focus ring shows (focus came from Tab or a shortcut).
    bool focus_ring_visible() const { return _focus_visible; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool _primary = false;

private:
    /// The text as it fits `width`, elided once per text and width rather than on every paint.
    const QString& _fitted_text(int width) const;

    std::optional<Icon> _icon;
    bool _focus_visible = false;
    // Where the focus waits while this button is disabled under it; it comes back on enabling.
    QPointer<QWidget> _focus_parked_on;
    bool _parked_ring = false;
    mutable QString _fitted_source;
    mutable QFont _fitted_font;
    mutable QString _fitted;
    mutable int _fitted_width = -1;
};

/// Accent-filled button for the main action of a view.
class PrimaryPushButton : public PushButton {
    Q_OBJECT
public:
    explicit PrimaryPushButton(const QString& text = {}, QWidget* parent = nullptr);
    PrimaryPushButton(Icon icon, const QString& text, QWidget* parent = nullptr);
};

/// Icon-only button; give it a tooltip, which is also its accessible name unless it has one.
class ToolButton : public QToolButton {
    Q_OBJECT
public:
    explicit ToolButton(Icon icon, QWidget* parent = nullptr);
    void set_icon(Icon icon);
    /// Without fill and border until hovered (for buttons inside other surfaces).
    void set_transparent(bool transparent);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool focus_ring_visible() const { return _focus_visible; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    std::optional<Icon> _icon;
    QString _name_from_tooltip;
    bool _transparent = false;
    bool _focus_visible = false;
};

} // namespace kit
