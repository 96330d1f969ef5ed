/*
 * Stacks the icon-and-text label over a centred row of next steps. The row starts with a stretch
 * at each end, and add_button and add_link insert just before the last one, so the steps stay
 * centred and in call order.
 */
#include "kit/empty_state.h"

#include "kit/buttons.h"
#include "kit/labels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kit {

EmptyState::EmptyState(Icon icon, const QString& text, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    _label = new EmptyStateLabel(icon, text, this);
    _label->setObjectName(QStringLiteral("emptyStateText"));
    layout->addWidget(_label);
    _steps = new QHBoxLayout;
    _steps->setSpacing(12);
    _steps->addStretch();
    _steps->addStretch();
    layout->addLayout(_steps);
}

QString EmptyState::text() const {
    return _label->text();
}

void EmptyState::set_text(const QString& text) {
    _label->setText(text);
}

PushButton* EmptyState::add_button(const QString& text, StepWeight weight) {
    PushButton* button =
        weight == StepWeight::main ? new PrimaryPushButton(text, this) : new PushButton(text, this);
    // With only the two stretches count() is 2, so the first step lands at index 1, between them.
    _steps->insertWidget(_steps->count() - 1, button);
    return button;
}

QLabel* EmptyState::add_link(const QString& text, const QUrl& url) {
    auto* link = new BodyLabel(QString(), this);
    link->setTextFormat(Qt::RichText);
    // Both parts are escaped because they become HTML. One arg() call fills both markers in a
    // single pass; chained calls would take "%20" in the encoded URL for a marker.
    link->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                      .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), text.toHtmlEscaped()));
    link->setToolTip(url.toString());
    link->setAccessibleName(text);
    // The browser opens it; reached by Tab and opened by Enter as well as by a click.
    link->setTextInteractionFlags(Qt::TextBrowserInteraction);
    link->setOpenExternalLinks(true);
    link->setCursor(Qt::PointingHandCursor);
    _steps->insertWidget(_steps->count() - 1, link);
    return link;
}

} // namespace kit
