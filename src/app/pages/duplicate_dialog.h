#pragma once

#include "kit/dialog.h"

#include <QStringList>

namespace kit {
class CaptionLabel;
class LineEdit;
} // namespace kit

namespace kelvane {

/// Asks for the copy's name and folder before a distribution is duplicated. The name is
/// checked as it is typed (installed names, the characters wsl.exe takes); the folder follows
/// the name, as the import panel proposes one, until it is edited.
class DuplicateDialog : public kit::ConfirmDialog {
    Q_OBJECT
public:
    DuplicateDialog(const QString& name, const QStringList& installed, QWidget* parent);
    QString new_name() const;
    QString install_dir() const;

    /// The folder proposed for a copy named `new_name`: the import panel's default.
    static QString proposed_folder(const QString& new_name);

private:
    void _on_name_edited();
    void _browse_folder();
    void _update();

    const QStringList _installed;
    kit::LineEdit* _name_edit;
    kit::LineEdit* _folder_edit;
    kit::CaptionLabel* _problem;
    bool _folder_follows_name = true;
};

} // namespace kelvane
