/*
 * Asks two questions, a disk's size limit and a default user, and checks each answer as it is
 * typed. Each constructor gets its edit and problem line from add_field, connects textChanged to
 * its _update and then calls _update once. _update alone sets the problem text and enables the
 * confirm button, so both follow from the same text. size_gb() and user() read the edit at each
 * call; no checked value is stored beside it.
 */
#include "app/pages/manage_dialogs.h"

#include "app/app_colors.h"
#include "app/pages/running_changes.h"
#include "kit/fields.h"
#include "kit/labels.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace kelvane {

namespace {

/// A caption, a field and the line under it that says what is wrong with the value.
struct Field {
    kit::LineEdit* edit;
    kit::CaptionLabel* problem;
};

Field add_field(kit::ConfirmDialog* dialog, const QString& caption, const QString& object_name) {
    auto* form = new QWidget(dialog);
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(new kit::CaptionLabel(caption, form));
    auto* edit = new kit::LineEdit(form);
    edit->setObjectName(object_name);
    // The caption is a separate label that is not tied to the edit, so a screen reader takes the
    // field's name from here.
    edit->setAccessibleName(caption);
    column->addWidget(edit);
    auto* problem = new kit::CaptionLabel(QString(), app_shades(AppColor::problem), form);
    problem->setObjectName(object_name + QStringLiteral("_problem"));
    problem->setWordWrap(true);
    // The label is two lines high; without AlignTop a one-line problem would sit in the middle of
    // it, away from the field.
    problem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for the hint from the start: the dialog keeps its size as it comes and goes.
    problem->setFixedHeight(2 * problem->fontMetrics().lineSpacing());
    column->addWidget(problem);
    dialog->add_widget(form);
    return {edit, problem};
}

QString size_now_text(const QString& name, std::optional<qint64> disk_bytes) {
    if (!disk_bytes)
        return DiskLimitDialog::tr("The size of the disk of '%1' cannot be read here.").arg(name);
    // Both values go in with one arg call, so a "%2" inside the name is not taken for the size's
    // place.
    return DiskLimitDialog::tr("The disk file of '%1' takes %2 now.")
        .arg(name, size_text(*disk_bytes));
}

} // namespace

DiskLimitDialog::DiskLimitDialog(const QString& name, std::optional<qint64> disk_bytes,
                                 QWidget* parent)
    : kit::ConfirmDialog(tr("Disk Size Limit"),
                         size_now_text(name, disk_bytes) +
                             QStringLiteral("\nIts virtual disk grows as files are added, up to "
                                            "this limit. WSL resizes it while '%1' is stopped.")
                                 .arg(name),
                         parent, {tr("Change Limit"), kit::DefaultAnswer::confirm}) {
    const Field field =
        add_field(this, tr("New size limit (GB)"), QStringLiteral("disk_limit_edit"));
    _size_edit = field.edit;
    _problem = field.problem;
    connect(_size_edit, &QLineEdit::textChanged, this, &DiskLimitDialog::_update);
    _size_edit->setFocus(Qt::OtherFocusReason);
    // The edit is still empty and has sent no textChanged, so this call is what disables the
    // button at the start. It needs both pointers set.
    _update();
}

std::optional<int> DiskLimitDialog::size_gb() const {
    bool ok = false;
    // toInt refuses an empty text, "1.5" and a number too large for int. " 512 " gives 512; "0"
    // and "65537" parse but fail the range check below.
    const int gb = _size_edit->text().trimmed().toInt(&ok);
    if (!ok || gb < 1 || gb > largest_gb)
        return std::nullopt;
    return gb;
}

void DiskLimitDialog::_update() {
    // An empty field shows no problem, yet the button stays disabled because size_gb() is empty
    // too.
    const bool typed = !_size_edit->text().trimmed().isEmpty();
    _problem->setText(typed && !size_gb()
                          ? tr("Type a whole number of GB from 1 to %1.").arg(largest_gb)
                          : QString());
    confirm_button()->setEnabled(size_gb().has_value());
}

DefaultUserDialog::DefaultUserDialog(const QString& name, QWidget* parent)
    : kit::ConfirmDialog(tr("Default User"),
                         tr("The user that '%1' starts as, in its shells and in File "
                            "Explorer.\n'%1' will start, so that WSL can look the "
                            "user up in it.")
                             .arg(name),
                         parent, {tr("Set User"), kit::DefaultAnswer::confirm}) {
    const Field field = add_field(this, tr("User name"), QStringLiteral("default_user_edit"));
    _user_edit = field.edit;
    _problem = field.problem;
    connect(_user_edit, &QLineEdit::textChanged, this, &DefaultUserDialog::_update);
    _user_edit->setFocus(Qt::OtherFocusReason);
    _update();
}

QString DefaultUserDialog::user() const {
    // Not trimmed, unlike the size: a blank at either end is reported as a problem rather than
    // silently dropped.
    return _user_edit->text();
}

void DefaultUserDialog::_update() {
    const std::optional<QString> problem = user_name_problem(user());
    // An empty name is a problem for the button but is not shown as one before anything is typed.
    _problem->setText(user().isEmpty() ? QString() : problem.value_or(QString()));
    confirm_button()->setEnabled(!problem);
}

// Returns the first problem found: empty, then a blank or control character, then the length,
// where 256 still passes and 257 does not.
std::optional<QString> user_name_problem(const QString& user) {
    if (user.isEmpty())
        return DefaultUserDialog::tr("Type the user's name.");
    for (const QChar c : user) {
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return DefaultUserDialog::tr("A user name has no spaces.");
    }
    constexpr qsizetype longest_user_name = 256;
    if (user.size() > longest_user_name)
        return DefaultUserDialog::tr("A user name is at most %1 characters long.")
            .arg(longest_user_name);
    return std::nullopt;
}

} // namespace kelvane
