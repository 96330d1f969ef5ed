/*
 * Asks for the name and folder of a copy and keeps the confirm button in step with both fields.
 * Each edit of the name or folder, typed or browsed, ends in _update(), which reads the fields
 * afresh and sets the hint and the button. The name also drives the folder, through
 * proposed_folder(), until the user types or picks one; from then on _folder_follows_name stays
 * false for the life of the dialog. new_name() and install_dir() give the trimmed results, and the
 * checks use these same values.
 */
#include "app/pages/duplicate_dialog.h"

#include "app/workers/wsl_worker.h"
#include "kit/buttons.h"
#include "kit/fields.h"
#include "kit/labels.h"
#include "kit/theme.h"
#include "platform/system.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelvane {

namespace {

// The first "{name}-copy", "{name}-copy-2", ... that is not installed.
QString free_copy_name(const QString& name, const QStringList& installed) {
    // The suffix counts from 2, and names are compared without regard to case. With "Ubuntu-copy"
    // and "ubuntu-copy-2" installed, "Ubuntu" gives "Ubuntu-copy-3".
    const QString base = name + QStringLiteral("-copy");
    QString candidate = base;
    for (int n = 2; installed.contains(candidate, Qt::CaseInsensitive); ++n)
        candidate = base + QLatin1Char('-') + QString::number(n);
    return candidate;
}

// The critical colour of Fluent's status texts, as the error banner's symbol wears it.
kit::Shades problem_color() {
    return {QColor(0xC4, 0x2B, 0x1C), QColor(0xFF, 0x99, 0xA4)};
}

} // namespace

DuplicateDialog::DuplicateDialog(const QString& name, const QStringList& installed, QWidget* parent)
    : kit::ConfirmDialog(tr("Duplicate Distribution"),
                         tr("Make a copy of '%1' under a new name.\nThe copy takes as "
                            "much disk space as the original.")
                             .arg(name),
                         parent, {tr("Duplicate"), kit::DefaultAnswer::confirm})
    , _installed(installed) {
    auto* form = new QWidget(this);
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    auto* name_caption = new kit::CaptionLabel(tr("New name"), form);
    column->addWidget(name_caption);
    _name_edit = new kit::LineEdit(form);
    name_caption->setBuddy(_name_edit); // the caption names the field for a screen reader
    _name_edit->setObjectName(QStringLiteral("duplicate_name_edit"));
    _name_edit->setText(free_copy_name(name, installed));
    column->addWidget(_name_edit);
    _problem = new kit::CaptionLabel(QString(), problem_color(), form);
    _problem->setObjectName(QStringLiteral("duplicate_problem_label"));
    _problem->setWordWrap(true);
    _problem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for two lines of the hint from the start: the dialog keeps its size as it comes
    // and goes.
    _problem->setFixedHeight(2 * _problem->fontMetrics().lineSpacing());
    column->addWidget(_problem);

    column->addSpacing(8);
    auto* folder_caption = new kit::CaptionLabel(tr("Install location (folder)"), form);
    column->addWidget(folder_caption);
    auto* folder_row = new QHBoxLayout;
    folder_row->setSpacing(6);
    _folder_edit = new kit::LineEdit(form);
    folder_caption->setBuddy(_folder_edit);
    _folder_edit->setObjectName(QStringLiteral("duplicate_dir_edit"));
    _folder_edit->setText(proposed_folder(_name_edit->text()));
    folder_row->addWidget(_folder_edit, 1);
    auto* browse = new kit::ToolButton(kit::Icon::folder, form);
    browse->setObjectName(QStringLiteral("duplicate_browse_btn"));
    browse->setToolTip(tr("Browse for install folder"));
    folder_row->addWidget(browse);
    column->addLayout(folder_row);
    add_widget(form);

    connect(_name_edit, &QLineEdit::textEdited, this, &DuplicateDialog::_on_name_edited);
    // textEdited comes from the user's typing only, not from setText(). So the folder that
    // _on_name_edited() writes does not count as the user's own and the following goes on.
    connect(_folder_edit, &QLineEdit::textEdited, this, [this] {
        _folder_follows_name = false;
        _update();
    });
    connect(browse, &QAbstractButton::clicked, this, &DuplicateDialog::_browse_folder);
    _name_edit->setFocus(Qt::OtherFocusReason);
    _name_edit->selectAll();
    // The texts set above sent no textEdited, so the first state of the hint and the button is
    // worked out here.
    _update();
}

QString DuplicateDialog::new_name() const {
    return _name_edit->text().trimmed();
}

QString DuplicateDialog::install_dir() const {
    return QDir::toNativeSeparators(_folder_edit->text().trimmed());
}

// With the home folder C:/Users/me, "Ubuntu-copy" gives C:\Users\me\WSL\Ubuntu-copy. This only
// builds the path; nothing is created on disk.
QString DuplicateDialog::proposed_folder(const QString& new_name) {
    return QDir::toNativeSeparators(QDir(platform::home_folder()).filePath(QStringLiteral("WSL")) +
                                    QLatin1Char('/') + new_name);
}

void DuplicateDialog::_on_name_edited() {
    if (_folder_follows_name)
        _folder_edit->setText(proposed_folder(new_name()));
    _update();
}

void DuplicateDialog::_browse_folder() {
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Select Install Location"),
                                                             platform::home_folder());
    // A cancelled folder dialog returns an empty string: the field and its following of the name
    // stay as they were.
    if (folder.isEmpty())
        return;
    _folder_edit->setText(QDir::toNativeSeparators(folder));
    // setText() does not reach the textEdited handler, so the flag and the update are done by
    // hand. Without the flag the next letter typed in the name would overwrite the picked folder.
    _folder_follows_name = false;
    _update();
}

void DuplicateDialog::_update() {
    const std::optional<QString> problem = wsl::new_name_problem(new_name(), _installed);
    _problem->setText(problem.value_or(QString()));
    // A folder of blanks counts as empty, since install_dir() trims it. The hint speaks of the
    // name only, so an empty folder disables the button without a text.
    confirm_button()->setEnabled(!problem && !install_dir().isEmpty());
}

} // namespace kelvane
