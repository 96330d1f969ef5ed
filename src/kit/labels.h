#pragma once

#include "kit/icons.h"
#include "kit/theme.h"

#include <QLabel>

namespace kit {

/// Labels on the Fluent type ramp; colours from the theme. Their size hints for a line of plain
/// text are measured once per text and font, however many labels show that text: every rebuild
/// of a list makes new labels with the same texts, and measuring lays the text out three times.
class TitleLabel : public QLabel {
    Q_OBJECT
public:
    explicit TitleLabel(const QString& text = {}, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
class SubtitleLabel : public QLabel {
    Q_OBJECT
public:
    explicit SubtitleLabel(const QString& text = {}, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
/// A subtitle that never widens its row past the room it gets: a text too long for its width
/// ends in "…", the whole text in its tooltip and its accessible name.
class ElidedSubtitleLabel : public SubtitleLabel {
    Q_OBJECT
public:
    explicit ElidedSubtitleLabel(const QString& text = {}, QWidget* parent = nullptr);
    QSize minimumSizeHint() const override;
    /// What shows at the present width.
    QString shown_text() const;
    bool is_elided() const { return shown_text() != text(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
class BodyLabel : public QLabel {
    Q_OBJECT
public:
    explicit BodyLabel(const QString& text = {}, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    explicit CaptionLabel(const QString& text = {}, QWidget* parent = nullptr);
    /// With a text colour of its own (the disabled look stays the theme's), its shade of the
    /// mode after each theme change: a palette shared by every caption of that colour, not a
    /// style sheet, which would give each label a style of its own.
    CaptionLabel(const QString& text, const Shades& color, QWidget* parent);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

/// A pill: a caption on a fully rounded fill, in colours the caller gives (the badge of the default
/// distribution). Painted, not styled: a style sheet gives every badge a style of its own.
class Badge : public CaptionLabel {
    Q_OBJECT
public:
    Badge(const QString& text, const Shades& fill, const Shades& text_color, QWidget* parent);
    /// In the current mode.
    QColor fill_color() const;
    QColor text_color() const { return palette().color(QPalette::WindowText); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shades _fill;
};

/// A body label for an empty list: its text, centred, under a large muted icon.
class EmptyStateLabel : public BodyLabel {
    Q_OBJECT
public:
    EmptyStateLabel(Icon icon, const QString& text, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;
    /// Where the text goes, under the icon.
    QRect text_rect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Icon _icon;
};

} // namespace kit
