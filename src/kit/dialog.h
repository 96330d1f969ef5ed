#pragma once

#include <QDialog>

class QPushButton;
class QVBoxLayout;

namespace kit {

/// Which answer Enter gives while no other button has the focus.
enum class DefaultAnswer { confirm, cancel };

struct ConfirmOptions {
    QString confirm_text; // empty: "OK"
    DefaultAnswer default_answer = DefaultAnswer::confirm;
    QString cancel_text{}; // empty: "Cancel"
};

/// Modal question over its parent: title, content (line breaks kept), confirm and cancel.
/// Enter gives the default answer (the accent button, focused on opening), Escape cancels;
/// exec() returns QDialog::Accepted on confirm. A question whose confirmation cannot be undone
/// makes cancel the default, so that Enter alone never confirms it.
class ConfirmDialog : public QDialog {
    Q_OBJECT
public:
    ConfirmDialog(const QString& title, const QString& content, QWidget* parent,
                  const ConfirmOptions& options = {});
    QString title() const;
    QString content() const;
    QPushButton* confirm_button() const { return _confirm; }
    QPushButton* cancel_button() const { return _cancel; }
    /// Puts `widget` (a form the question needs) below the content and fits the height again.
    void add_widget(QWidget* widget);

private:
    QPushButton* _confirm;
    QPushButton* _cancel;
    QVBoxLayout* _body;
};

} // namespace kit
