#include "app/workers/install_folder.h"

#include <QCoreApplication>

#include <QDir>
#include <QFileInfo>

namespace kelvane::wsl {

namespace {

// The catalogues' context of this file's texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(InstallFolder)
};

} // namespace

namespace {

// Why mkpath could not make `dir`: the first obstacle found walking up from it.
QString mkpath_failure_reason(const QString& dir) {
    if (dir.trimmed().isEmpty())
        return Texts::tr("no folder was given");
    const QFileInfo target(QDir::fromNativeSeparators(dir));
    if (target.exists() && !target.isDir())
        return Texts::tr("a file of that name is in the way");
    QString path = QDir::cleanPath(target.absoluteFilePath());
    for (;;) {
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            break;
        path = parent;
        const QFileInfo info(path);
        if (!info.exists())
            continue;
        const QString shown = QDir::toNativeSeparators(path);
        if (!info.isDir())
            return Texts::tr("'%1' is a file, not a folder").arg(shown);
        if (!info.isWritable())
            return Texts::tr("no permission to create folders in '%1'").arg(shown);
        break;
    }
    return Texts::tr("the system refused to create it");
}

} // namespace

std::optional<QString> prepare_install_dir(const QString& install_dir) {
    const QFileInfo info(QDir::fromNativeSeparators(install_dir));
    const bool is_file = info.exists() && !info.isDir();
    if (!is_file && !install_dir.trimmed().isEmpty() && QDir().mkpath(install_dir))
        return std::nullopt;
    return Texts::tr("Could not create the folder '%1': %2.")
        .arg(install_dir, mkpath_failure_reason(install_dir));
}

QString unused_archive_path(const QString& dir, const QString& new_name) {
    const QDir folder(dir);
    QString path = folder.filePath(QStringLiteral("%1.duplicate.tar").arg(new_name));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder.filePath(QStringLiteral("%1.duplicate-%2.tar").arg(new_name).arg(n));
    return QDir::toNativeSeparators(path);
}

} // namespace kelvane::wsl
