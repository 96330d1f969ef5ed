/*
 * Turns WSL's registrations in the registry into disk sizes. wsl_disk_sizes drives the rest: it
 * takes the entries from wsl_registered, whose folders have already been through local_form, lets
 * is_network_path rule out those on a share, and only then looks at the file. That order matters,
 * as is_network_path does not expect the long-path prefix. No state is kept between calls.
 */
#include "platform/wsl_disks.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <QSettings>

#include <windows.h>
#endif

namespace platform {

QString lxss_key() {
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Lxss");
}

QList<RegisteredDistro> wsl_registered(const QString& key) {
    QList<RegisteredDistro> registered;
#ifdef Q_OS_WIN
    QSettings lxss(key, QSettings::NativeFormat);
    const QStringList subkeys = lxss.childGroups();
    for (const QString& subkey : subkeys) {
        lxss.beginGroup(subkey);
        RegisteredDistro distro{
            lxss.value(QStringLiteral("DistributionName")).toString(),
            local_form(lxss.value(QStringLiteral("BasePath")).toString()),
            lxss.value(QStringLiteral("VhdFileName"), QStringLiteral("ext4.vhdx")).toString(),
            lxss.value(QStringLiteral("Version"), 2).toInt(),
        };
        lxss.endGroup();
        if (!distro.name.isEmpty() && !distro.base_path.isEmpty())
            registered.append(distro);
    }
#else
    Q_UNUSED(key);
#endif
    return registered;
}

QString local_form(const QString& path) {
    const QString unc_prefix = QStringLiteral("\\\\?\\UNC\\");
    // Tested before the shorter prefix, which it also begins with: cutting four characters from
    // \\?\UNC\server\share would leave UNC\server\share, a relative path.
    if (path.startsWith(unc_prefix, Qt::CaseInsensitive))
        return QStringLiteral("\\\\") + path.mid(unc_prefix.size());
    if (path.startsWith(QLatin1String("\\\\?\\")))
        return path.mid(4);
    return path;
}

bool is_network_path(const QString& path) {
    const QString native = QDir::toNativeSeparators(path);
    // toNativeSeparators changes slashes on Windows only; elsewhere //server/share stays as it is
    // and the second test catches it.
    if (native.startsWith(QLatin1String("\\\\")) || path.startsWith(QLatin1String("//")))
        return true;
#ifdef Q_OS_WIN
    if (native.size() >= 2 && native.at(1) == u':') {
        const std::wstring root = native.left(2).toStdWString() + L"\\";
        return GetDriveTypeW(root.c_str()) == DRIVE_REMOTE;
    }
#endif
    return false;
}

QHash<QString, qint64> wsl_disk_sizes(const QString& key, QDeadlineTimer deadline) {
    QHash<QString, qint64> sizes;
    for (const RegisteredDistro& distro : wsl_registered(key)) {
        // Looked at between disks only: a read already under way is not cut short, and the sizes
        // gathered so far are still returned.
        if (deadline.hasExpired())
            break;
        // WSL 1 keeps a folder, no disk; a disk on a share is not waited for.
        if (distro.version == 1 || is_network_path(distro.base_path))
            continue;
        const QFileInfo disk(
            QDir(QDir::fromNativeSeparators(distro.base_path)).filePath(distro.disk_file));
        if (disk.isFile())
            sizes.insert(distro.name.toLower(), disk.size());
    }
    return sizes;
}

} // namespace platform
