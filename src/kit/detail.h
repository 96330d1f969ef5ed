#pragma once

// Helpers shared by the kit's widgets; not part of the kit's interface.

#include "kit/icons.h"
#include "kit/theme.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

namespace kit::detail {

/// Applies the theme to the application once, if nobody has chosen a mode yet.
void ensure_theme();

/// `top` composed over the opaque `bottom`: an opaque colour for surfaces that overlay others.
QColor over(const QColor& top, const QColor& bottom);

/// Style-sheet notation of a colour, alpha kept.
QString css(const QColor& color);

/// Two-ring keyboard focus indicator drawn just inside `rect`.
void draw_focus_ring(QPainter& painter, const QRectF& rect, qreal radius);

/// Whether a focus-in reason comes from the keyboard (focus ring wanted).
bool is_keyboard_reason(Qt::FocusReason reason);

/// Focus ring state after a focus change: keyboard focus shows it, mouse and code hide it, and
/// a window switch or a popup keeps what it was.
bool ring_after_focus_in(bool shown, Qt::FocusReason reason);
bool ring_after_focus_out(bool shown, Qt::FocusReason reason);

/// The 1 px "elevation" border of a standard control: darker at its bottom edge in light mode.
void draw_elevation_border(QPainter& painter, const QRectF& rect, qreal radius, bool accent);

/// Width of `text` in `font`, rounded up, so that eliding to it never cuts the text.
int text_width(const QFont& font, const QString& text);

/// What makes a nine-patch pattern unique: a kind chosen by the caller, three values of its own
/// (colours, states), the corner size; the pixel ratio is filled in.
struct PatternKey {
    quint64 kind = 0;
    quint64 a = 0;
    quint64 b = 0;
    quint64 c = 0;
    int dpr_x100 = 0;
    int corner = 0;
    bool operator==(const PatternKey&) const = default;
};

/// Paints a shape into `box` (its bounds, in the painter's coordinates).
using ShapePainter = std::function<void(QPainter&, const QRectF&)>;

/// A shape with rounded corners no larger than `key.corner` px and straight sides, over `rect`,
/// only where `exposed`. At whole device pixel ratios it is put together from a small pattern
/// of the shape drawn once (corners, and sides stretched from its middle row and column), so that
/// no large antialiased shape is rasterised on each paint; the pixels are those of the whole
/// shape. Otherwise `draw` paints the shape into `whole`.
void paint_nine_patch(QPainter& painter, const QRect& rect, const QRect& exposed, PatternKey key,
                      const ShapePainter& draw, const QRectF& whole);

/// A rounded panel (1 px `stroke`, `fill` inside, antialiased corners of `radius`) over `rect`,
/// drawn only where `exposed`. At whole device pixel ratios it is put together from a small
/// pattern drawn once (corners, and sides stretched from its middle row and column), so that no
/// large antialiased shape is rasterised on each paint; the pixels are those of the whole shape.
void paint_rounded_panel(QPainter& painter, const QRect& rect, const QRect& exposed, qreal radius,
                         const QColor& fill, const QColor& stroke);

/// The shape of a rounded panel over `panel`, 0.5 px inside its edges, with each edge that lies
/// more than `reach` outside `exposed` moved out to there: what shows of it is unchanged, and
/// hidden rounded corners cost nothing.
QRectF trimmed_to(const QRect& panel, const QRect& exposed, int reach);

/// The nearest widget before `widget` in the tab chain (else after it) that can take the
/// keyboard focus now and belongs to the same page: its nearest scroll area, else its window.
QWidget* focus_neighbour(QWidget* widget);

/// Repaints `widget` whenever the theme changes. Every widget is repainted then (Theme::set_mode
/// does it for all at once, without a connection per widget); kept for the widgets that say so.
void repaint_on_theme_change(QWidget* widget);

/// Gives every kit label the font and colours of the current theme.
void restyle_labels();

/// Gives `widget` the style sheet of its kind, now and after every theme change.
void apply_style_sheet(QWidget* widget, Theme::Sheet kind);

/// One entry of a bar of entries (the side navigation, the segmented switch): checkable, an
/// icon and a text in the body font, repainted on hover and on theme changes, with the kit's
/// keyboard focus ring. A click does not check it: the bar decides which entry is current.
class BarItem : public QAbstractButton {
public:
    BarItem(Icon icon, const QString& text, QWidget* parent);

protected:
    Icon item_icon() const { return _icon; }
    /// The focus ring over the whole item, while the keyboard put the focus there.
    void draw_focus_ring_if_shown(QPainter& painter) const;

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void nextCheckState() override {}

private:
    Icon _icon;
    bool _focus_visible = false;
};

} // namespace kit::detail
