/*
 * Walks the registry's WSL distributions and asks the file system for the size of each one's disk
 * file, without opening the disk; outside Windows the result is empty.
 */
#include "platform/wsl_disks.h"

#ifdef Q_OS_WIN
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#endif

namespace platform {

QString lxss_key() {
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Lxss");
}

QHash<QString, qint64> wsl_disk_sizes(const QString& key) {
    QHash<QString, qint64> sizes;
#ifdef Q_OS_WIN
    QSettings lxss(key, QSettings::NativeFormat);
    const QStringList subkeys = lxss.childGroups();
    for (const QString& subkey : subkeys) {
        lxss.beginGroup(subkey);
        const QString name = lxss.value(QStringLiteral("DistributionName")).toString();
        QString base = lxss.value(QStringLiteral("BasePath")).toString();
        const QString file =
            lxss.value(QStringLiteral("VhdFileName"), QStringLiteral("ext4.vhdx")).toString();
        // An entry without a version counts as WSL 2.
        const int version = lxss.value(QStringLiteral("Version"), 2).toInt();
        // Closed before the checks below can skip the entry, or the next subkey would be looked up
        // inside this one.
        lxss.endGroup();
        if (name.isEmpty() || base.isEmpty() || version == 1) // WSL 1 keeps a folder, no disk
            continue;
        // For example \\?\C:\wsl\deb becomes C:\wsl\deb, and the disk is then sought at
        // C:/wsl/deb/ext4.vhdx.
        if (base.startsWith(QLatin1String("\\\\?\\")))
            base = base.mid(4); // the long-path prefix WSL writes
        const QFileInfo disk(QDir(QDir::fromNativeSeparators(base)).filePath(file));
        // Names that differ only in case share one entry, and the later subkey replaces the
        // earlier.
        if (disk.isFile())
            sizes.insert(name.toLower(), disk.size());
    }
#else
    Q_UNUSED(key);
#endif
    return sizes;
}

} // namespace platform
