#pragma once

#include "kit/icons.h"

#include <QLabel>

namespace kit {

/// Labels on the Fluent type ramp; colours from the theme.
class TitleLabel : public QLabel {
    Q_OBJECT
public:
    explicit TitleLabel(const QString& text = {}, QWidget* parent = nullptr);
};
class SubtitleLabel : public QLabel {
    Q_OBJECT
public:
    explicit SubtitleLabel(const QString& text = {}, QWidget* parent = nullptr);
};
class BodyLabel : public QLabel {
    Q_OBJECT
public:
    explicit BodyLabel(const QString& text = {}, QWidget* parent = nullptr);
};
class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    explicit CaptionLabel(const QString& text = {}, QWidget* parent = nullptr);
};

/// A body label for an empty list: its text, centred, under a large muted icon.
class EmptyStateLabel : public BodyLabel {
    Q_OBJECT
public:
    EmptyStateLabel(Icon icon, const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Icon _icon;
};

} // namespace kit
