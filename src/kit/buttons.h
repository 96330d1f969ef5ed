#pragma once

#include "kit/icons.h"

#include <QPushButton>
#include <QToolButton>

#include <optional>

namespace kit {

class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(const QString& text = {}, QWidget* parent = nullptr);
    PushButton(Icon icon, const QString& text, QWidget* parent = nullptr);
    void set_icon(Icon icon);
};

/// Accent-filled button for the main action of a view.
class PrimaryPushButton : public PushButton {
    Q_OBJECT
public:
    explicit PrimaryPushButton(const QString& text = {}, QWidget* parent = nullptr);
    PrimaryPushButton(Icon icon, const QString& text, QWidget* parent = nullptr);
};

/// Icon-only button; give it a tooltip.
class ToolButton : public QToolButton {
    Q_OBJECT
public:
    explicit ToolButton(Icon icon, QWidget* parent = nullptr);
    void set_icon(Icon icon);
};

} // namespace kit
