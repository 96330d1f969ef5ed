#include "app/workers/install_folder.h"

#include "app/workers/wsl_names.h"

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

QStringList folders_to_make(const QString& install_dir) {
    QStringList made;
    if (install_dir.trimmed().isEmpty())
        return made;
    QString path =
        QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(install_dir)).absoluteFilePath());
    while (!QFileInfo::exists(path)) {
        made.append(path);
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            break;
        path = parent;
    }
    return made;
}

void remove_made_folders(const QStringList& made) {
    for (const QString& folder : made) {
        // rmdir keeps a folder that holds anything, and so do all above it.
        if (!QDir().rmdir(folder))
            return;
    }
}

bool same_folder(const QString& a, const QString& b) {
    // Both separators, whatever the system: the folders come from Windows' registry and
    // dialogs, and a false match only refuses a folder.
    const auto clean = [](const QString& path) {
        return QDir::cleanPath(platform::local_form(path.trimmed()).replace(u'\\', u'/'));
    };
    return clean(a).compare(clean(b), Qt::CaseInsensitive) == 0;
}

std::optional<QString>
occupied_folder_problem(const QString& folder,
                        const QList<platform::RegisteredDistro>& registered) {
    if (folder.trimmed().isEmpty())
        return std::nullopt; // no folder: making it says so
    for (const platform::RegisteredDistro& distro : registered) {
        if (same_folder(folder, distro.base_path))
            return Texts::tr("The folder '%1' is where %2 keeps its files; choose another "
                             "folder.")
                .arg(folder, quoted(distro.name));
    }
    if (QFileInfo(QDir(QDir::fromNativeSeparators(folder)).filePath(QStringLiteral("ext4.vhdx")))
            .exists())
        return Texts::tr("The folder '%1' already holds a distribution's disk (ext4.vhdx); "
                         "choose another folder.")
            .arg(folder);
    return std::nullopt;
}

QString unused_archive_path(const QString& dir, const QString& new_name) {
    const QDir folder(dir);
    QString path = folder.filePath(QStringLiteral("%1.duplicate.tar").arg(new_name));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder.filePath(QStringLiteral("%1.duplicate-%2.tar").arg(new_name).arg(n));
    return QDir::toNativeSeparators(path);
}

} // namespace kelvane::wsl
