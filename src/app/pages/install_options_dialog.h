#pragma once

#include "app/workers/installer_command.h"
#include "kit/dialog.h"

#include <QStringList>

namespace kit {
class CaptionLabel;
class CheckBox;
class LineEdit;
} // namespace kit

namespace kelvane {

/// The catalogue installer's options: the new distribution's name (the catalogue name unless
/// changed, checked as the duplicate's is), its folder (empty: WSL's own place), its disk's
/// size limit in GB and whether the disk takes that whole size at once. Confirming installs.
class InstallOptionsDialog : public kit::ConfirmDialog {
    Q_OBJECT
public:
    InstallOptionsDialog(const QString& name, const QString& friendly_name,
                         const QStringList& installed, QWidget* parent);
    /// What was chosen; a field left as it came chooses nothing.
    wsl::InstallOptions options() const;

    static constexpr int largest_gb = 65536; // a VHDX holds at most 64 TB

private:
    void _browse_folder();
    void _update();

    const QString _catalogue_name;
    const QStringList _installed;
    kit::LineEdit* _name_edit;
    kit::CaptionLabel* _name_problem;
    kit::LineEdit* _folder_edit;
    kit::LineEdit* _size_edit;
    kit::CaptionLabel* _size_problem;
    kit::CheckBox* _fixed_check;
};

} // namespace kelvane
