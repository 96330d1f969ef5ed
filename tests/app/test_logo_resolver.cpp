// The logo resolver: keyword table, normalisation, fallback, and thread safety.

#include "app/utils/logo_resolver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTest>

#include <latch>
#include <thread>
#include <vector>

namespace {

// `QDir::toNativeSeparators` makes this the exact string the tests compare with, so a resolver
// answer with the other kind of slash fails on Windows even if it names the same file.
QString expected_path(const QString& file) {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() +
                                    QStringLiteral("/assets/distros/") + file);
}

// Name and the logo file it must get.
const QList<QPair<QString, QString>>& table() {
    // A local static is initialised once even when several threads arrive together, which happens
    // here: the workers of `concurrent_calls_agree` call this first. Matching is by substring, so
    // "Research" gets `arch.png` because it ends in "arch".
    static const QList<QPair<QString, QString>> rows{
        {"Ubuntu-22.04", "ubuntu.png"},
        {"Debian", "debian.png"},
        {"kali-linux", "kali.png"},
        {"Ka.li", "kali.png"},
        {"Arch", "arch.png"},
        {"FedoraLinux-42", "fedora.png"},
        {"OracleLinux_9_1", "oracle.png"},
        {"openSUSE-Tumbleweed", "opensuse.png"},
        {"SUSE-Linux-Enterprise-15-SP5", "opensuse.png"},
        {"AlmaLinux-9", "alma.png"},
        {"Alpine", "linux.png"},
        {"Debian-Ubuntu-Test", "ubuntu.png"},
        {"Research", "arch.png"},
        {"", "linux.png"},
        {"-_. .-_", "linux.png"},
        {"UBUNTU", "ubuntu.png"},
        {"uBuNtU", "ubuntu.png"},
        {"Ub-untu", "ubuntu.png"},
        {"U b\tu\nn_t.u", "ubuntu.png"},
        {"Ub\u00a0untu", "ubuntu.png"},    // no-break space is white space too
        {"Alma-Kali", "kali.png"},         // table order, not the order in the name
        {"SUSE-openSUSE", "opensuse.png"}, // both rows share one file
        {"Oracle-Fedora", "fedora.png"},
        {"Ubuntu/../../etc", "ubuntu.png"}, // a name never becomes part of the path
        {"..", "linux.png"},
        {"Ubuntu\u00e9", "ubuntu.png"},
        {"\u00dcbuntu", "linux.png"},
        {"AR-CH", "arch.png"},
    };
    return rows;
}

} // namespace

class TestLogoResolver : public QObject {
    Q_OBJECT
private slots:
    // First, so that the resolver's one-time set-up itself happens on several threads at once.
    void concurrent_calls_agree();
    void table_data();
    void table();
    void asset_root_is_the_executable_folder();
    void every_logo_file_is_there();
};

// Each worker resolves the whole table 50 times, and its answers must equal the list worked out on
// the main thread, in the same order: 50 rounds of 28 rows give 1400 paths.
void TestLogoResolver::concurrent_calls_agree() {
    constexpr int threads = 8;
    // The latch holds each thread until the eighth has arrived, so the first calls to the resolver
    // overlap instead of following thread start-up.
    std::latch go(threads);
    // Sized before the threads start and never resized, so each thread can append to its own
    // element without a lock.
    std::vector<QStringList> answers(threads);
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        // `t` is copied because the loop goes on changing it; the rest is captured by reference
        // and outlives the threads, which are joined below.
        pool.emplace_back([&, t] {
            go.arrive_and_wait();
            for (int round = 0; round < 50; ++round)
                for (const auto& row : ::table())
                    answers[t] << kelvane::resolve_logo_path(row.first);
        });
    }
    // Joined before any QCOMPARE: a failing one returns from the function, and destroying a thread
    // that is still joinable ends the process.
    for (auto& th : pool)
        th.join();

    QStringList expected;
    for (int round = 0; round < 50; ++round)
        for (const auto& row : ::table())
            expected << expected_path(row.second);
    for (int t = 0; t < threads; ++t)
        QCOMPARE(answers[t], expected);
}

void TestLogoResolver::table_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    // The empty name gets a readable row label, so that a failure report can tell which row it
    // was.
    for (const auto& [name, file] : ::table())
        QTest::newRow(qPrintable(name.isEmpty() ? QStringLiteral("(empty)") : name))
            << name << file;
}

void TestLogoResolver::table() {
    QFETCH(QString, name);
    QFETCH(QString, file);
    const QString path = kelvane::resolve_logo_path(name);
    QCOMPARE(path, expected_path(file));
    QVERIFY(QFileInfo(path).isAbsolute());
#if KELVANE_EXPECT_ASSET_FILES
    // Without the assets the path must still come back although no file exists there, so the
    // answer cannot depend on a look at the disk.
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
#else
    QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
#endif
}

void TestLogoResolver::asset_root_is_the_executable_folder() {
    // Compared as QDir objects, so a difference in separators alone does not fail the test.
    QCOMPARE(QDir(kelvane::asset_root()), QDir(QCoreApplication::applicationDirPath()));
    QVERIFY(QDir::isAbsolutePath(kelvane::asset_root()));
}

void TestLogoResolver::every_logo_file_is_there() {
#if KELVANE_EXPECT_ASSET_FILES
    // The build copies the images beside the executable; the icon is read from there too.
    const QDir root(kelvane::asset_root());
    for (const char* file :
         {"ubuntu", "debian", "kali", "arch", "fedora", "oracle", "opensuse", "alma", "linux"}) {
        const QString path = root.filePath(QStringLiteral("assets/distros/%1.png").arg(file));
        QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.width(), image.height());
    }
    QVERIFY(!QImage(root.filePath("assets/icon/icon.png")).isNull());
    QImageReader ico(root.filePath("assets/icon/icon.ico"));
    // The order of the images is checked too: index 0 must be 16 pixels wide and index 6 must be
    // 256.
    QCOMPARE(ico.imageCount(), 7);
    const QList<int> sizes{16, 24, 32, 48, 64, 128, 256};
    for (int i = 0; i < sizes.size(); ++i) {
        QVERIFY(ico.jumpToImage(i));
        QCOMPARE(ico.read().size(), QSize(sizes[i], sizes[i]));
    }
#else
    QSKIP("this build's executable has no assets beside it");
#endif
}

// No GUI application is needed, since QImage and QImageReader work without one;
// `applicationDirPath` does need the core application this macro creates.
QTEST_GUILESS_MAIN(TestLogoResolver)
#include "test_logo_resolver.moc"
