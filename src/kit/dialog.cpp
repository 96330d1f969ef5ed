#include "kit/dialog.h"

#include "kit/buttons.h"
#include "kit/detail.h"
#include "kit/labels.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace kit {

namespace {

constexpr int button_row_height = 80;

/// Paints the two-tone body of the dialog: content layer above, base colour behind the buttons.
class DialogSurface : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QColor base = theme().color(Theme::Role::window_background);
        p.fillRect(rect(), base);
        const QRect top(0, 0, width(), height() - button_row_height);
        // LayerFillColorAlt over the base.
        p.fillRect(top, theme().is_dark() ? QColor::fromRgba(0x0DFFFFFF) : QColor(0xFFFFFFFF));
        p.fillRect(QRect(0, top.bottom(), width(), 1), theme().color(Theme::Role::card_stroke));
    }
};

} // namespace

ConfirmDialog::ConfirmDialog(const QString& title, const QString& content, QWidget* parent)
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

    auto* body = new QVBoxLayout(surface);
    body->setContentsMargins(24, 24, 24, 0);
    body->setSpacing(12);

    auto* title_label = new SubtitleLabel(title, surface);
    title_label->setObjectName(QStringLiteral("title_label"));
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
    row->setContentsMargins(0, 24, 0, 24);
    row->setSpacing(8);
    _confirm = new PrimaryPushButton(tr("OK"), buttons);
    _confirm->setObjectName(QStringLiteral("confirm_button"));
    _cancel = new PushButton(tr("Cancel"), buttons);
    _cancel->setObjectName(QStringLiteral("cancel_button"));
    _confirm->setDefault(true);
    _confirm->setAutoDefault(true);
    _cancel->setAutoDefault(false);
    row->addWidget(_confirm, 1);
    row->addWidget(_cancel, 1);
    body->addWidget(buttons);

    connect(_confirm, &QPushButton::clicked, this, &QDialog::accept);
    connect(_cancel, &QPushButton::clicked, this, &QDialog::reject);
    _confirm->setFocus(Qt::OtherFocusReason);

    resize(qBound(320, sizeHint().width(), 548), sizeHint().height());
}

QString ConfirmDialog::title() const {
    return findChild<QLabel*>(QStringLiteral("title_label"))->text();
}

QString ConfirmDialog::content() const {
    return findChild<QLabel*>(QStringLiteral("content_label"))->text();
}

} // namespace kit
