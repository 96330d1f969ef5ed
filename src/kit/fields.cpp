/*
 * Puts Qt's line edit, combo box, check box and table in the theme's look and adds mouse and
 * keyboard behaviour. The constructors make sure a theme is applied before they read its font. In
 * the combo box, check box and table, the focus handlers derive _focus_visible from the focus
 * reason and ask for a repaint; paintEvent then draws the ring last, over everything else, and
 * only while the widget has the focus. The line edit instead works as a button while it is
 * read-only, turning a click or Space into its pressed signal.
 */
#include "kit/fields.h"

#include "kit/detail.h"
#include "kit/icons.h"

#include <QAction>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include <utility>

namespace kit {

// --- LineEdit ---

LineEdit::LineEdit(QWidget* parent)
    : QLineEdit(parent) {
    detail::ensure_theme();
    setFont(theme().font(Theme::Type::body));
    detail::apply_style_sheet(this, Theme::Sheet::line_edit);
    setMinimumHeight(32);
}

bool LineEdit::event(QEvent* event) {
    const bool handled = QLineEdit::event(event);
    // setReadOnly() sends this event once the state has changed, so isReadOnly() already tells the
    // new mode here.
    if (event->type() == QEvent::ReadOnlyChange)
        setCursor(isReadOnly() ? Qt::PointingHandCursor : Qt::IBeamCursor);
    return handled;
}

void LineEdit::mousePressEvent(QMouseEvent* event) {
    // Set anew on each press, so pressing another button, or pressing while the field is editable,
    // drops a click that was pending.
    _press_inside = isReadOnly() && event->button() == Qt::LeftButton;
    QLineEdit::mousePressEvent(event);
}

// The flag is taken and cleared first in the condition, wherever the release falls, so a press
// that was dragged out cannot count towards a later release. The field keeps getting mouse events
// while the button is held, hence the test of the position.
void LineEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    // As a button: pressed and released on the field. Not after selecting the path's text by
    // dragging out of it.
    const bool click = std::exchange(_press_inside, false) && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Asked again because the mode may have changed between press and release.
    if (click && isReadOnly())
        emit pressed();
}

void LineEdit::keyPressEvent(QKeyEvent* event) {
    // Holding Space emits once: auto-repeats go on to the base class, which types nothing into a
    // read-only field.
    if (isReadOnly() && event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        event->accept();
        emit pressed();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// --- SearchLineEdit ---

SearchLineEdit::SearchLineEdit(QWidget* parent)
    : LineEdit(parent) {
    addAction(kit::icon(Icon::search), QLineEdit::LeadingPosition);
    setClearButtonEnabled(true);
    // Qt creates this action when the clear button is enabled, so the lookup must come after that
    // call. The name is internal to Qt; if it is not found, Qt's own icon stays.
    if (auto* clear = findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction")))
        clear->setIcon(kit::icon(Icon::dismiss));
}

// --- ComboBox ---

ComboBox::ComboBox(QWidget* parent)
    : QComboBox(parent) {
    detail::ensure_theme();
    setFont(theme().font(Theme::Type::body));
    detail::apply_style_sheet(this, Theme::Sheet::combo_box);
    setMinimumHeight(32);
    // A plain item delegate, so the style sheet's item rules apply to the popup.
    setItemDelegate(new QStyledItemDelegate(this));
    detail::repaint_on_theme_change(this);
    // Whether the text fits depends on the width as well, so resizeEvent refreshes the tooltip
    // too.
    connect(this, &QComboBox::currentTextChanged, this, [this] { _update_tooltip(); });
}

void ComboBox::paintEvent(QPaintEvent*) {
    // As QComboBox paints, but the placeholder gets its own colour: depending on the style the
    // label is drawn with the painter's pen or the Text role, not the ButtonText role.
    QStylePainter painter(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        opt.palette.setBrush(QPalette::ButtonText, opt.palette.placeholderText());
        opt.palette.setBrush(QPalette::Text, opt.palette.placeholderText());
        opt.currentText = placeholderText();
        painter.setPen(opt.palette.placeholderText().color());
    } else {
        painter.setPen(palette().color(QPalette::Text));
    }
    // Done after the placeholder has been put into opt, so a long placeholder is elided as well.
    // The width is the one _update_tooltip tests against.
    opt.currentText = fontMetrics().elidedText(opt.currentText, Qt::ElideRight, _text_width());
    painter.drawControl(QStyle::CE_ComboBoxLabel, opt);

    const QColor c =
        theme().color(isEnabled() ? Theme::Role::text_secondary : Theme::Role::text_disabled);
    const int s = 16;
    // Centres the 16 px arrow in the last 32 px of the box: at 200 x 32 it starts at x = 176, y =
    // 8 and leaves 8 px free on the right.
    kit::icon(Icon::chevron_down, c)
        .paint(&painter, QRect(width() - 32 + 8, (height() - s) / 2, s, s));
    if (_focus_visible && hasFocus())
        detail::draw_focus_ring(painter, rect(), 5);
}

// Asks the style for the text area instead of subtracting fixed margins, so it follows the box's
// current size and style.
int ComboBox::_text_width() const {
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    return style()
        ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this)
        .width();
}

// A choice too long for the box is elided when drawn; the whole of it is the box's tooltip.
void ComboBox::_update_tooltip() {
    const QString text = currentText();
    // An empty string removes the tooltip left by an earlier, longer choice.
    setToolTip(fontMetrics().horizontalAdvance(text) > _text_width() ? text : QString());
}

void ComboBox::resizeEvent(QResizeEvent* event) {
    QComboBox::resizeEvent(event);
    _update_tooltip();
}

void ComboBox::focusInEvent(QFocusEvent* event) {
    _focus_visible = detail::ring_after_focus_in(_focus_visible, event->reason());
    QComboBox::focusInEvent(event);
    update();
}

void ComboBox::focusOutEvent(QFocusEvent* event) {
    // A popup or a window switch keeps the flag, so the ring can return together with the focus;
    // this is why paintEvent tests hasFocus() as well.
    _focus_visible = detail::ring_after_focus_out(_focus_visible, event->reason());
    QComboBox::focusOutEvent(event);
    update();
}

// --- CheckBox ---

namespace {
// Side of the box in px. sizeHint and paintEvent both compute from these two values, so the
// reserved width and the drawing stay in step.
constexpr int box_size = 20;
constexpr int box_gap = 8;
} // namespace

CheckBox::CheckBox(const QString& text, QWidget* parent)
    : QCheckBox(text, parent) {
    detail::ensure_theme();
    setFont(theme().font(Theme::Type::body));
    setAttribute(Qt::WA_Hover);
    detail::repaint_on_theme_change(this);
}

// A text 60 px wide gives 20 + (8 + 60 + 2) + 4 = 94 px. Without text the width is 24 px, just
// what the focus ring round the box takes up.
QSize CheckBox::sizeHint() const {
    const int text_w = text().isEmpty() ? 0 : box_gap + detail::text_width(font(), text()) + 2;
    return {box_size + text_w + 4, 32};
}

QSize CheckBox::minimumSizeHint() const {
    return sizeHint();
}

// The whole widget toggles, including the space beside a short text, not just the area the style
// would accept.
bool CheckBox::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

void CheckBox::paintEvent(QPaintEvent*) {
    using R = Theme::Role;
    const Theme& t = theme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half pixels put the 1 px outline on whole pixels: at height 32 the rectangle runs from
    // 2.5 to 21.5 across and 6.5 to 25.5 down, so its stroke fills exactly 20 px. The integer
    // division keeps this true at odd heights.
    const QRectF box(2.5, (height() - box_size) / 2 + 0.5, box_size - 1, box_size - 1);
    const bool on = checkState() != Qt::Unchecked;
    const bool hover = underMouse() && isEnabled();
    if (on) {
        p.setPen(Qt::NoPen);
        // The order matters: disabled wins over pressed, and pressed over hover, as the mouse is
        // normally over the box during a press.
        p.setBrush(!isEnabled() ? t.color(R::accent_disabled)
                   : isDown()   ? t.color(R::accent_pressed)
                   : hover      ? t.color(R::accent_hover)
                                : t.color(R::accent));
        p.drawRoundedRect(box, 4, 4);
        const QColor mark = t.color(isEnabled() ? R::text_on_accent : R::text_on_accent_disabled);
        if (checkState() == Qt::PartiallyChecked) {
            p.fillRect(QRectF(box.center().x() - 4, box.center().y() - 0.5, 8, 1.5), mark);
        } else {
            // At height 32 the box's centre is (12, 16), so the 14 px mark starts at (5, 9).
            const QRect mr(int(box.center().x()) - 7, int(box.center().y()) - 7, 14, 14);
            kit::icon(Icon::checkmark, mark).paint(&p, mr);
        }
    } else {
        // ControlAltFillColor Secondary / Tertiary with the strong stroke.
        const QColor fill = t.is_dark() ? QColor::fromRgba(hover ? 0x0BFFFFFF : 0x19000000)
                                        : QColor::fromRgba(hover ? 0x0F000000 : 0x06000000);
        p.setBrush(fill);
        p.setPen(QPen(t.color(isEnabled() ? R::strong_stroke : R::text_disabled), 1));
        p.drawRoundedRect(box, 4, 4);
    }
    if (!text().isEmpty()) {
        p.setPen(t.color(isEnabled() ? R::text_primary : R::text_disabled));
        p.setFont(font());
        const int x = 2 + box_size + box_gap;
        p.drawText(QRect(x, 0, width() - x, height() - 1),
                   Qt::AlignVCenter | Qt::AlignLeft | Qt::TextShowMnemonic, text());
    }
    // Growing the box by 2.5 px on each side brings the ring to x = 0, the widget's left edge; any
    // wider and it would be clipped.
    if (_focus_visible && hasFocus())
        detail::draw_focus_ring(p, QRectF(box).adjusted(-2.5, -2.5, 2.5, 2.5), 6);
}

void CheckBox::focusInEvent(QFocusEvent* event) {
    _focus_visible = detail::ring_after_focus_in(_focus_visible, event->reason());
    QCheckBox::focusInEvent(event);
    update();
}

void CheckBox::focusOutEvent(QFocusEvent* event) {
    _focus_visible = detail::ring_after_focus_out(_focus_visible, event->reason());
    QCheckBox::focusOutEvent(event);
    update();
}

void CheckBox::enterEvent(QEnterEvent* event) {
    QCheckBox::enterEvent(event);
    // paintEvent reads the hover state from underMouse(), so entering and leaving must each
    // trigger a repaint.
    update();
}

void CheckBox::leaveEvent(QEvent* event) {
    QCheckBox::leaveEvent(event);
    update();
}

// --- TableWidget ---

namespace {

/// Paints a selected row as Fluent lists do (a subtle fill and an accent pill at its start)
/// and keeps each cell's own text colour on it, so a coloured state stays readable.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Called once per cell. The fills of neighbouring cells join into one band, and only column 0
    // adds the pill.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (!(option.state & QStyle::State_Selected)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const Theme& t = theme();
        // The pen, brush and antialiasing set for the pill must not carry over into the base
        // painting below or into the next cells, which share this painter.
        painter->save();
        painter->fillRect(option.rect, t.color(Theme::Role::subtle_hover));
        if (index.column() == 0) {
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(Qt::NoPen);
            painter->setBrush(t.color(Theme::Role::accent));
            const QRectF r = option.rect;
            // In a 36 px row the pill runs from 10 to 26 px below the row's top.
            painter->drawRoundedRect(QRectF(r.left() + 1, r.center().y() - 8, 3, 16), 1.5, 1.5);
        }
        painter->restore();
        QStyleOptionViewItem plain(option);
        // With the flag cleared on a copy, the base class draws neither its selection background
        // over the fill nor the highlighted text colour.
        plain.state &= ~QStyle::State_Selected;
        QStyledItemDelegate::paint(painter, plain, index);
    }
};

} // namespace

TableWidget::TableWidget(QWidget* parent)
    : QTableWidget(parent) {
    detail::ensure_theme();
    setFont(theme().font(Theme::Type::body));
    detail::apply_style_sheet(this, Theme::Sheet::table);
    setShowGrid(false);
    setAlternatingRowColors(false);
    setFrameShape(QFrame::NoFrame);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(36);
    verticalHeader()->setMinimumSectionSize(36);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setMinimumHeight(36);
    setFocusPolicy(Qt::StrongFocus);
    setTabKeyNavigation(false); // Tab goes on to the controls after the table
    setItemDelegate(new RowDelegate(this));
}

QModelIndex TableWidget::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // Whole rows are what this table selects: Home and End go up and down, not sideways.
    if (selectionBehavior() == SelectRows && rowCount() > 0 &&
        (action == MoveHome || action == MoveEnd)) {
        // With no current cell the column is -1, which becomes 0. With 10 rows, End then gives row
        // 9 in that column; an empty table goes to the base class, as it has no row to return.
        const int column = qMax(0, currentIndex().column());
        return model()->index(action == MoveHome ? 0 : rowCount() - 1, column);
    }
    return QTableWidget::moveCursor(action, modifiers);
}

void TableWidget::paintEvent(QPaintEvent* event) {
    QTableWidget::paintEvent(event);
    if (_focus_visible && hasFocus()) {
        // A scroll area's paint events are for its viewport, so the painter must open on that and
        // not on the table.
        QPainter p(viewport());
        p.setRenderHint(QPainter::Antialiasing);
        detail::draw_focus_ring(p, viewport()->rect(), 4);
    }
}

void TableWidget::focusInEvent(QFocusEvent* event) {
    _focus_visible = detail::ring_after_focus_in(_focus_visible, event->reason());
    QTableWidget::focusInEvent(event);
    // Updating the table itself would not repaint the viewport, where the ring is drawn.
    viewport()->update();
}

void TableWidget::focusOutEvent(QFocusEvent* event) {
    _focus_visible = detail::ring_after_focus_out(_focus_visible, event->reason());
    QTableWidget::focusOutEvent(event);
    viewport()->update();
}

} // namespace kit
