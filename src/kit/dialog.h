#pragma once

#include <QDialog>

class QPushButton;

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

private:
    QPushButton* _confirm;
    QPushButton* _cancel;
};

} // namespace kit
