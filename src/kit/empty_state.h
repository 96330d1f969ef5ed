#pragma once

#include "kit/icons.h"

#include <QUrl>
#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace kit {

class EmptyStateLabel;
class PushButton;

/// Whether a button of an empty state is its main next step (accent-filled) or another one.
enum class StepWeight { main, other };

/// What an empty page says and the next steps it offers: a large muted icon, the text under it,
/// and under that a centred row of buttons and links, each a Tab stop of its own.
class EmptyState : public QWidget {
    Q_OBJECT
public:
    EmptyState(Icon icon, const QString& text, QWidget* parent = nullptr);

    QString text() const;
    void set_text(const QString& text);
    /// Adds a button at the end of the row.
    PushButton* add_button(const QString& text, StepWeight weight);
    /// Adds a link at the end of the row that opens `url` in the browser.
    QLabel* add_link(const QString& text, const QUrl& url);

private:
    EmptyStateLabel* _label = nullptr;
    QHBoxLayout* _steps = nullptr;
};

} // namespace kit
