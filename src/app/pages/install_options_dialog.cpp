/*
 * Collects the optional name, folder and disk limit for an install and turns them into
 * wsl::InstallOptions. Changes to the name or size run _update(), which sets both hints, the
 * fixed-size box and the confirm button. options() reads the fields again when called and fills in
 * a size only if it passes the same range test. The folder is not checked here, as an empty one
 * stands for WSL's default.
 */
#include "app/pages/install_options_dialog.h"

#include "app/app_colors.h"
#include "app/workers/wsl_names.h"
#include "kit/buttons.h"
#include "kit/fields.h"
#include "kit/labels.h"
#include "platform/system.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelvane {

namespace {

kit::CaptionLabel* problem_label(const char* object_name, QWidget* parent) {
    auto* label = new kit::CaptionLabel(QString(), app_shades(AppColor::problem), parent);
    label->setObjectName(QLatin1String(object_name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for the hint from the start: the dialog keeps its size as it comes and goes.
    label->setFixedHeight(2 * label->fontMetrics().lineSpacing());
    return label;
}

// The caption is a separate label and not tied to the field, so the field carries the same text as
// its accessible name for screen readers.
kit::LineEdit* field(const char* object_name, const QString& caption, QWidget* parent) {
    auto* edit = new kit::LineEdit(parent);
    edit->setObjectName(QLatin1String(object_name));
    edit->setAccessibleName(caption);
    return edit;
}

} // namespace

InstallOptionsDialog::InstallOptionsDialog(const QString& name, const QString& friendly_name,
                                           const QStringList& installed, QWidget* parent)
    : kit::ConfirmDialog(tr("Install Options"),
                         tr("Install %1 under a name and in a folder of your own, "
                            "with a limit to its disk's size.\nA field left empty "
                            "keeps WSL's own choice.")
                             .arg(friendly_name),
                         parent, {tr("Install"), kit::DefaultAnswer::confirm})
    , _catalogue_name(name)
    , _installed(installed) {
    auto* form = new QWidget(this);
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    const QString name_caption = tr("Name");
    column->addWidget(new kit::CaptionLabel(name_caption, form));
    _name_edit = field("install_name_edit", name_caption, form);
    // The field starts with the catalogue's name; left like this, options() sets no name at all.
    _name_edit->setText(name);
    column->addWidget(_name_edit);
    _name_problem = problem_label("install_name_problem", form);
    column->addWidget(_name_problem);

    const QString folder_caption = tr("Install location (folder)");
    column->addWidget(new kit::CaptionLabel(folder_caption, form));
    auto* folder_row = new QHBoxLayout;
    folder_row->setSpacing(6);
    _folder_edit = field("install_dir_edit", folder_caption, form);
    _folder_edit->setPlaceholderText(tr("WSL's default location"));
    folder_row->addWidget(_folder_edit, 1);
    auto* browse = new kit::ToolButton(kit::Icon::folder, form);
    browse->setObjectName(QStringLiteral("install_browse_btn"));
    browse->setToolTip(tr("Browse for install folder"));
    folder_row->addWidget(browse);
    column->addLayout(folder_row);

    column->addSpacing(8);
    const QString size_caption = tr("Disk size limit (GB, optional)");
    column->addWidget(new kit::CaptionLabel(size_caption, form));
    _size_edit = field("install_size_edit", size_caption, form);
    _size_edit->setPlaceholderText(tr("WSL's default"));
    column->addWidget(_size_edit);
    _size_problem = problem_label("install_size_problem", form);
    column->addWidget(_size_problem);
    _fixed_check = new kit::CheckBox(tr("Fixed size: take the whole size on disk now"), form);
    _fixed_check->setObjectName(QStringLiteral("install_fixed_check"));
    column->addWidget(_fixed_check);
    add_widget(form);

    // textChanged also fires on setText(), unlike textEdited. _update() writes to neither of these
    // two fields, so it cannot call itself through them.
    connect(_name_edit, &QLineEdit::textChanged, this, &InstallOptionsDialog::_update);
    connect(_size_edit, &QLineEdit::textChanged, this, &InstallOptionsDialog::_update);
    connect(browse, &QAbstractButton::clicked, this, &InstallOptionsDialog::_browse_folder);
    _name_edit->setFocus(Qt::OtherFocusReason);
    _name_edit->selectAll();
    // The name was filled in before the signals were connected, so the first check has to be run
    // here.
    _update();
}

wsl::InstallOptions InstallOptionsDialog::options() const {
    wsl::InstallOptions chosen;
    const QString name = _name_edit->text().trimmed();
    // The comparison is exact, so a change of case alone counts as a chosen name: "ubuntu" for
    // "Ubuntu" is passed on.
    if (name != _catalogue_name)
        chosen.name = name;
    // A typed folder may hold forward slashes; wsl.exe gets the system's form.
    chosen.location = QDir::toNativeSeparators(_folder_edit->text().trimmed());
    bool ok = false;
    const int gb = _size_edit->text().trimmed().toInt(&ok);
    // toInt() clears `ok` for empty text, "10.5", letters and numbers too large for an int. The
    // limit and the fixed flag are set together, so a fixed disk never goes out without its size:
    // "64" with the box ticked gives 64 and true, while an empty field leaves both at their
    // defaults.
    if (ok && gb >= 1 && gb <= largest_gb) {
        chosen.disk_gb = gb;
        chosen.fixed_disk = _fixed_check->isChecked();
    }
    return chosen;
}

void InstallOptionsDialog::_browse_folder() {
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Select Install Location"),
                                                             platform::home_folder());
    // An empty result means the folder dialog was cancelled; a folder typed earlier is kept.
    if (!folder.isEmpty())
        _folder_edit->setText(QDir::toNativeSeparators(folder));
}

void InstallOptionsDialog::_update() {
    const std::optional<QString> name_problem =
        wsl::new_name_problem(_name_edit->text().trimmed(), _installed);
    _name_problem->setText(name_problem.value_or(QString()));
    const QString size = _size_edit->text().trimmed();
    bool ok = false;
    const int gb = size.toInt(&ok);
    // Empty is not wrong, because the limit is optional; "0", "abc" and anything above largest_gb
    // are. Keep this range equal to the one in options(): if it were wider, the button would
    // accept a size that options() then leaves out.
    const bool size_wrong = !size.isEmpty() && (!ok || gb < 1 || gb > largest_gb);
    _size_problem->setText(
        size_wrong ? tr("Type a whole number of GB from 1 to %1.").arg(largest_gb) : QString());
    // A fixed disk needs its size.
    _fixed_check->setEnabled(!size.isEmpty() && !size_wrong);
    // A disabled box must not stay ticked. The tick is not remembered, so emptying the size field
    // and typing a new size leaves the box free but unticked.
    if (!_fixed_check->isEnabled())
        _fixed_check->setChecked(false);
    // Either problem alone blocks the button, and each has its hint under its own field.
    confirm_button()->setEnabled(!name_problem && !size_wrong);
}

} // namespace kelvane
