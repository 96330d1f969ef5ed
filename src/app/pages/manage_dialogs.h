#pragma once

// The questions of a card's More menu beyond Move and Duplicate: the disk's size limit and the
// default user, each checked as it is typed.

#include "kit/dialog.h"

#include <QString>

#include <optional>

namespace kit {
class CaptionLabel;
class LineEdit;
} // namespace kit

namespace kelvane {

/// Asks for the new size limit, in GB, of a WSL 2 distribution's virtual disk, telling the size
/// its disk file has now.
class DiskLimitDialog : public kit::ConfirmDialog {
    Q_OBJECT
public:
    /// `disk_bytes`: the disk file's size now, where it can be read.
    DiskLimitDialog(const QString& name, std::optional<qint64> disk_bytes, QWidget* parent);
    /// The limit typed, once it is one (a whole number of GB in range).
    std::optional<int> size_gb() const;

    static constexpr int largest_gb = 65536; // a VHDX holds at most 64 TB

private:
    void _update();

    kit::LineEdit* _size_edit;
    kit::CaptionLabel* _problem;
};

/// Asks for the user a distribution starts as; says that the distribution starts for it.
class DefaultUserDialog : public kit::ConfirmDialog {
    Q_OBJECT
public:
    DefaultUserDialog(const QString& name, QWidget* parent);
    QString user() const;

private:
    void _update();

    kit::LineEdit* _user_edit;
    kit::CaptionLabel* _problem;
};

/// The problem with a typed user name, if any: Linux takes no blank and no control character in
/// one; whether the user exists only the distribution knows.
std::optional<QString> user_name_problem(const QString& user);

} // namespace kelvane
