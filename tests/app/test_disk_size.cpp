// The disk size of a distribution: which record gets which size, and (on Windows, also under
// Wine) where it comes from: the per-user WSL registry and the disk files.

#include "app/workers/install_folder.h"
#include "app/workers/wsl_worker.h"
#include "platform/wsl_disks.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

using kelvane::Distro;

// Checks the helpers that find a distribution's disk size and judge or make the folder for a new
// one. Qt Test runs each private slot as a test, and a slot ending in _data feeds its rows to the
// slot of the same name. The tests go from plain lists and path strings, through temporary
// folders, to a registry key and disk files made for the occasion. The class has no member data,
// so each test builds what it needs.
class TestDiskSize : public QObject {
    Q_OBJECT
private slots:
    void attach_by_name_in_any_case() {
        // The sixth value is disk_bytes: Debian starts with 7, the other two with none.
        QList<Distro> distros{{"Ubuntu-22.04", "Running", "2", true, {}},
                              {"Legacy", "Stopped", "1", false, {}},
                              {"Debian", "Stopped", "2", false, {}, 7}};
        // The table's keys are lower case, so Ubuntu-22.04 matches only if its name is folded.
        // "fedora" has no record and must add none.
        kelvane::wsl::attach_disk_sizes(distros, {{"ubuntu-22.04", 42}, {"fedora", 9}});
        QCOMPARE(distros[0].disk_bytes, std::optional<qint64>(42));
        QCOMPARE(distros[1].disk_bytes, std::nullopt);
        QCOMPARE(distros[2].disk_bytes, std::nullopt); // a size of an earlier reading goes
    }

    // WSL writes its folders with the long-path prefix; a share keeps its two backslashes.
    void folders_as_written_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("local");
        QTest::addColumn<bool>("network");
        QTest::newRow("plain") << "C:\\WSL\\Ubuntu"
                               << "C:\\WSL\\Ubuntu" << false;
        // Here only the four characters of the prefix go.
        QTest::newRow("long-path prefix") << "\\\\?\\C:\\WSL"
                                          << "C:\\WSL" << false;
        // Here the prefix with its UNC part becomes two backslashes. Cutting the four characters
        // alone would leave UNC\server\share\WSL, a relative path.
        QTest::newRow("long UNC") << "\\\\?\\UNC\\server\\share\\WSL"
                                  << "\\\\server\\share\\WSL" << true;
        QTest::newRow("long UNC, lower case") << "\\\\?\\unc\\nas\\d"
                                              << "\\\\nas\\d" << true;
        QTest::newRow("UNC") << "\\\\server\\share"
                             << "\\\\server\\share" << true;
        QTest::newRow("forward slashes") << "//server/share"
                                         << "//server/share" << true;
        QTest::newRow("empty") << ""
                               << "" << false;
    }
    void folders_as_written() {
        QFETCH(QString, written);
        QFETCH(QString, local);
        QFETCH(bool, network);
        QCOMPARE(platform::local_form(written), local);
        // The check runs on the local form, because a prefixed path on drive C also begins with
        // two backslashes.
        QCOMPARE(platform::is_network_path(platform::local_form(written)), network);
    }

    // A distribution's folder, however the registry writes it, and a folder with a disk in it
    // take no second distribution; a folder beside them does.
    void occupied_folders() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkpath("disk"));
        QVERIFY(QDir(dir.path()).mkpath("free"));
        // An empty file is enough: the folder is refused for having the disk file, whatever its
        // size.
        QFile disk(dir.filePath("disk/ext4.vhdx"));
        QVERIFY(disk.open(QIODevice::WriteOnly));
        disk.close();
        // This folder is never created, so only its registration makes it taken.
        const QString taken = dir.filePath("Ubuntu");
        const QList<platform::RegisteredDistro> registered{
            {"Ubuntu", "\\\\?\\" + QDir::toNativeSeparators(taken), "ext4.vhdx", 2}};
        using kelvane::wsl::occupied_folder_problem;
        // The trailing slash is ignored in the comparison, but the message quotes the folder as it
        // was given.
        QCOMPARE(occupied_folder_problem(taken + "/", registered).value_or(QString()),
                 "The folder '" + taken +
                     "/' is where 'Ubuntu' keeps its files; choose another "
                     "folder.");
        // There is no folder x, so the ".." has to be resolved in the path's text.
        QVERIFY(occupied_folder_problem(dir.filePath("x/../Ubuntu"), registered));
        QVERIFY(occupied_folder_problem(dir.filePath("disk"), registered));
        QCOMPARE(occupied_folder_problem(dir.filePath("free"), registered), std::nullopt);
        // This name begins with the taken folder's whole path; comparing by prefix would refuse
        // it.
        QCOMPARE(occupied_folder_problem(dir.filePath("Ubuntu-2"), registered), std::nullopt);
        QCOMPARE(occupied_folder_problem(QString(), registered), std::nullopt);
    }

    // Innermost first, only those missing, and removed only while empty.
    void folders_made_and_removed() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A cleaned path has forward slashes and none at its end, so the strings joined below can
        // match exactly.
        const QString root = QDir::cleanPath(dir.path());
        // Asked before mkpath, since afterwards no folder would be missing.
        const QStringList made = kelvane::wsl::folders_to_make(root + "/a/b/c");
        QCOMPARE(made, (QStringList{root + "/a/b/c", root + "/a/b", root + "/a"}));
        QVERIFY(QDir().mkpath(root + "/a/b/c"));
        // The file keeps a/b from being empty. Of the three folders only c can go: b holds the
        // file, and a holds b.
        QFile kept(root + "/a/b/kept.txt");
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.close();
        kelvane::wsl::remove_made_folders(made);
        QVERIFY(!QFileInfo::exists(root + "/a/b/c"));
        QVERIFY(QFileInfo::exists(root + "/a/b/kept.txt"));
        QVERIFY(kelvane::wsl::folders_to_make(root).isEmpty());
    }

    // Written into a key of its own, so that a run on a real Windows leaves WSL's alone.
    void registry_and_disk_files() {
#ifndef Q_OS_WIN
        QSKIP("The registry and WSL's disk files are Windows'; this runs in the Windows build.");
#else
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const auto file = [&](const QString& path, qint64 size) {
            QVERIFY(QDir().mkpath(QFileInfo(dir.filePath(path)).absolutePath()));
            QFile f(dir.filePath(path));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Sets the length without writing content; the length is the size expected below.
            QVERIFY(f.resize(size));
        };
        file("Ubuntu/ext4.vhdx", 12345);
        file("Custom/disk.vhdx", 777);
        file("Legacy/rootfs/etc/hostname", 5);
        file("Old1/ext4.vhdx", 99); // a disk a WSL 1 distribution no longer uses

        // The fresh UUID keeps runs apart, and Lxss sits one level down so that its parent can be
        // cleared afterwards.
        const QString key = QStringLiteral("HKEY_CURRENT_USER\\Software\\Kelvane-test-%1\\Lxss")
                                .arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
        const auto native = [&](const QString& path) {
            return QDir::toNativeSeparators(dir.filePath(path));
        };
        {
            QSettings lxss(key, QSettings::NativeFormat);
            // One subkey per distribution. Each beginGroup needs its endGroup, or the next subkey
            // would land inside this one.
            const auto distro = [&](const QString& guid, const QVariantMap& values) {
                lxss.beginGroup(guid);
                for (auto it = values.begin(); it != values.end(); ++it)
                    lxss.setValue(it.key(), it.value());
                lxss.endGroup();
            };
            distro("{1}", {{"DistributionName", "Ubuntu-22.04"},
                           {"BasePath", "\\\\?\\" + native("Ubuntu")},
                           {"Version", 2}});
            // Has no Version but still gets a size below, and its disk is found under the name
            // given in VhdFileName.
            distro("{2}", {{"DistributionName", "Custom"},
                           {"BasePath", native("Custom")},
                           {"VhdFileName", "disk.vhdx"}});
            distro(
                "{3}",
                {{"DistributionName", "Legacy"}, {"BasePath", native("Legacy")}, {"Version", 1}});
            distro("{4}",
                   {{"DistributionName", "Old1"}, {"BasePath", native("Old1")}, {"Version", 1}});
            // Its folder does not exist: it counts as registered but has no size.
            distro("{5}", {{"DistributionName", "Gone"}, {"BasePath", native("Gone")}});
            distro("{6}", {{"BasePath", native("Ubuntu")}}); // no name: not a distribution
            // On a share: not looked at, however long the network would take.
            distro("{7}", {{"DistributionName", "Shared"},
                           {"BasePath", "\\\\?\\UNC\\kelvane-no-such-server\\share\\WSL"}});
            lxss.sync();
        }
        // Both readings are taken while the key exists; they are compared after its removal, so a
        // mismatch there leaves nothing in the registry.
        const QHash<QString, qint64> sizes = platform::wsl_disk_sizes(key);
        const QList<platform::RegisteredDistro> registered = platform::wsl_registered(key);
        // A deadline that has passed reads no disk at all.
        QVERIFY(platform::wsl_disk_sizes(key, QDeadlineTimer(0)).isEmpty());
        // Cutting at the last backslash opens the parent of Lxss, the key made for this run.
        QSettings(key.left(key.lastIndexOf('\\')), QSettings::NativeFormat).remove("");
        // Seven subkeys less the nameless {6}; distributions without a size still count.
        QCOMPARE(registered.size(), 6);
        QCOMPARE(registered.last().base_path, "\\\\kelvane-no-such-server\\share\\WSL");
        // Five named ones besides these two would be wrong: of the six, Legacy and Old1 are
        // version 1, Gone has no file and Shared is on a network path, which leaves two.
        QCOMPARE(sizes, (QHash<QString, qint64>{{"ubuntu-22.04", 12345}, {"custom", 777}}));
#endif
    }
};

// No test here opens a window, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestDiskSize)
#include "test_disk_size.moc"
