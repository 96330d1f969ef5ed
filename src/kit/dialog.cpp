/*
 * Builds a modal question from a title, a text and two buttons, and fits its size to the text. The
 * constructor stacks everything in one body layout on a two-tone surface; the order there matters,
 * because add_widget counts back from its end. The buttons finish the dialog through accept and
 * reject, while an event filter keeps the focus ring off the default button during opening. The
 * labels hold the only copy of the texts, and title() and content() read them back by object name.
 */
#include "kit/dialog.h"

#include "kit/buttons.h"
#include "kit/detail.h"
#include "kit/labels.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace kit {

namespace {

// Used for both the painted split and the fixed height of the button row, so the colour changes
// where the row begins. The body layout has no bottom margin, which keeps the row flush with the
// lower edge.
constexpr int button_row_height = 80;

/// Paints the two-tone body of the dialog: content layer above, base colour behind the buttons.
class DialogSurface : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QColor base = theme().color(Theme::Role::window_background);
        // The base has to go down first: in dark mode the layer above it is white at alpha 0x0D,
        // 13 of 255, and lets it show through.
        p.fillRect(rect(), base);
        const QRect top(0, 0, width(), height() - button_row_height);
        // LayerFillColorAlt over the base.
        p.fillRect(top, theme().is_dark() ? QColor::fromRgba(0x0DFFFFFF) : QColor(0xFFFFFFFF));
        // QRect::bottom() is the last row inside the rectangle. At height 300 the upper part
        // covers rows 0 to 219, so the line lies on row 219 and the button area starts at 220.
        p.fillRect(QRect(0, top.bottom(), width(), 1), theme().color(Theme::Role::card_stroke));
    }
};

/// QDialog hands focus to its default button on opening with a Tab reason; that is no keyboard
/// move, so the button sees it as programmatic focus and shows no focus ring.
class OpeningFocusFilter : public QObject {
public:
    // The dialog is the parent and deletes the filter with itself, so the caller need not keep a
    // pointer.
    OpeningFocusFilter(QDialog* dialog, QWidget* button)
        : QObject(dialog)
        , _dialog(dialog)
        , _button(button) {
        dialog->installEventFilter(this);
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == _dialog && event->type() == QEvent::Show) {
            _opening = true;
            // The zero timer fires once control is back in the event loop, so a later, real Tab to
            // the button keeps its ring. Each new show sets the flag again.
            QTimer::singleShot(0, this, [this] { _opening = false; });
        } else if (watched == _button && _opening && event->type() == QEvent::FocusIn &&
                   static_cast<QFocusEvent*>(event)->reason() == Qt::TabFocusReason) {
            // Cleared first, so one focus-in per opening is replaced. The replacement runs through
            // this same filter and passes, as neither the flag nor its reason matches any more.
            _opening = false;
            QFocusEvent replacement(QEvent::FocusIn, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(_button, &replacement);
            // Drops the original event; the button has already handled the replacement.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QDialog* _dialog;
    QWidget* _button;
    bool _opening = false;
};

} // namespace

ConfirmDialog::ConfirmDialog(const QString& title, const QString& content, QWidget* parent,
                             const ConfirmOptions& options)
    : QDialog(parent) {
    detail::ensure_theme();
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);
    setModal(true);
    setMinimumWidth(320);
    setMaximumWidth(548);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* surface = new DialogSurface(this);
    outer->addWidget(surface);

    auto* body = _body = new QVBoxLayout(surface);
    body->setContentsMargins(24, 24, 24, 0);
    body->setSpacing(12);

    auto* title_label = new SubtitleLabel(title, surface);
    title_label->setObjectName(QStringLiteral("title_label"));
    // Shown as written; with the label's automatic detection, a title that looks like HTML would
    // be rendered as rich text.
    title_label->setTextFormat(Qt::PlainText);
    title_label->setWordWrap(true);
    body->addWidget(title_label);

    auto* content_label = new BodyLabel(content, surface);
    content_label->setObjectName(QStringLiteral("content_label"));
    content_label->setTextFormat(Qt::PlainText);
    content_label->setWordWrap(true);
    content_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    body->addWidget(content_label);
    body->addSpacing(24);

    auto* buttons = new QWidget(surface);
    buttons->setFixedHeight(button_row_height);
    auto* row = new QHBoxLayout(buttons);
    // Margins of 24 above and below leave 32 of the 80 px for the buttons. The sides need none, as
    // the body layout already insets them by 24.
    row->setContentsMargins(0, 24, 0, 24);
    row->setSpacing(8);
    // The default answer wears the accent, as Fluent marks a dialog's default button.
    const bool cancel_default = options.default_answer == DefaultAnswer::cancel;
    const QString confirm_text = options.confirm_text.isEmpty() ? tr("OK") : options.confirm_text;
    const QString cancel_text = options.cancel_text.isEmpty() ? tr("Cancel") : options.cancel_text;
    // The two calls below pass opposite flags, so exactly one button gets the accent.
    const auto make = [buttons](bool accent, const QString& text) -> QPushButton* {
        if (accent)
            return new PrimaryPushButton(text, buttons);
        return new PushButton(text, buttons);
    };
    _confirm = make(!cancel_default, confirm_text);
    _confirm->setObjectName(QStringLiteral("confirm_button"));
    _cancel = make(cancel_default, cancel_text);
    _cancel->setObjectName(QStringLiteral("cancel_button"));
    QPushButton* default_button = cancel_default ? _cancel : _confirm;
    // Enter answers with the focused button, else with the default one.
    _confirm->setAutoDefault(true);
    _cancel->setAutoDefault(true);
    default_button->setDefault(true);
    // Equal stretch splits the row evenly: at width 320, 272 px remain inside the margins, less 8
    // of spacing, which gives 132 for each button.
    row->addWidget(_confirm, 1);
    row->addWidget(_cancel, 1);
    body->addWidget(buttons);

    connect(_confirm, &QPushButton::clicked, this, &QDialog::accept);
    connect(_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The confirm button is created first and so precedes cancel in the tab chain; a default of
    // cancel needs the focus placed explicitly.
    default_button->setFocus(Qt::OtherFocusReason);
    new OpeningFocusFilter(this, default_button);

    // Wide enough for the longest content line where it fits, else wrapped at the maximum.
    int longest = detail::text_width(title_label->font(), title);
    for (const QString& line : content.split(QLatin1Char('\n')))
        longest = qMax(longest, detail::text_width(content_label->font(), line));
    // 48 is the two side margins, 2 a little slack. A longest line of 400 gives 450; one of 100 is
    // raised to 320, and one of 900 is held at 548 and wraps.
    const int w = qBound(320, longest + 48 + 2, 548);
    // Wrapped labels need more height the narrower they are, so the height is asked for at the
    // chosen width.
    const int h = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(w)
                                                : layout()->totalSizeHint().height();
    resize(w, h);
}

// The body starts with four items (title, content, spacing, buttons), so the first widget goes in
// at index 2 and the next, with five items, at 3: widgets keep the order of the calls. The layout
// reparents the widget, and the width stays as it is.
void ConfirmDialog::add_widget(QWidget* widget) {
    // Above the spacing and the button row.
    _body->insertWidget(_body->count() - 2, widget);
    const int h = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                : layout()->totalSizeHint().height();
    resize(width(), h);
}

// The constructor creates the label under this object name, so the lookup finds it; a renamed
// label has to be renamed here too.
QString ConfirmDialog::title() const {
    return findChild<QLabel*>(QStringLiteral("title_label"))->text();
}

QString ConfirmDialog::content() const {
    return findChild<QLabel*>(QStringLiteral("content_label"))->text();
}

} // namespace kit
