#pragma once

#include <QDialog>

class QPushButton;
class QVBoxLayout;

namespace kit {

/// Modal question over its parent: title, content (line breaks kept), confirm and cancel.
/// Enter confirms, Escape cancels; exec() returns QDialog::Accepted on confirm.
class ConfirmDialog : public QDialog {
    Q_OBJECT
public:
    ConfirmDialog(const QString& title, const QString& content, QWidget* parent);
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
