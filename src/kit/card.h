#pragma once

#include <QEvent>
#include <QFrame>

namespace kit {

/// Rounded panel that shows hover and pressed looks and reacts to a press.
class CardWidget : public QFrame {
    Q_OBJECT
public:
    explicit CardWidget(QWidget* parent = nullptr);
    bool is_pressed() const { return _pressed; }

    /// Takes the focus (Tab and click), shows the focus ring for keyboard focus, and Enter or
    /// Space presses it: the card's mousePressEvent gets a left press at its centre, exactly
    /// as from the mouse, and its mouseReleaseEvent the release. Up and Down move the focus
    /// along the pressable cards beside it, Home and End to the first and the last.
    void set_keyboard_pressable(bool pressable);
    bool is_keyboard_pressable() const { return _keyboard_pressable; }
    bool focus_ring_visible() const { return _focus_visible; }

    /// A 2 px border in the selection colour, drawn inside the card so its content stays put.
    /// On a selectable card it is also what a screen reader hears as "selected".
    void set_selection_border(bool shown);
    bool has_selection_border() const { return _selection_border; }
    /// A card that is chosen from a list (rather than pressed for an action): a screen reader
    /// hears a list item, selected or not.
    void set_selectable(bool selectable) { _selectable = selectable; }
    bool is_selectable() const { return _selectable; }

signals:
    void clicked(); // left press then release inside

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void _press_from_keyboard(QEvent::Type type);
    CardWidget* _neighbour(int step) const;

    bool _hover = false;
    bool _pressed = false;
    bool _focus_visible = false;
    bool _selection_border = false;
    bool _space_down = false;
    bool _keyboard_pressable = false;
    bool _selectable = false;
};

/// Makes the pressable cards of `column` one Tab stop, as a list is: Tab reaches the card that
/// last had the focus there (at first the first card) and that card's own controls, then
/// leaves the column; the arrows, Home and End move between the cards. Call it once the
/// column's cards are in place.
void roving_tab_stop(QWidget* column);

/// Rounded panel without hover or press reactions.
class SimpleCardWidget : public QFrame {
    Q_OBJECT
public:
    explicit SimpleCardWidget(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kit
