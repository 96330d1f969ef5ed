// The install page inside the main window: an install or an import shows up on the
// distributions page without any further action of the user.

#include "install_test_support.h"

#include "app/main_window.h"
#include "app/pages/distros_page.h"
#include "app/workers/worker.h"
#include "kit/segmented.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include <memory>

using namespace install_test;
using kelvane::InstallPage;

namespace {

// Looks for a label below the page whose whole text equals the name. Visibility is measured
// relative to the page, because the tests keep the install page in front: a plain isVisible()
// would be false for a card on the hidden distributions page, while isVisibleTo() ignores that the
// page itself is hidden.
bool shows_card(kelvane::DistrosPage* page, const QString& name) {
    for (auto* label : page->findChildren<QLabel*>()) {
        if (label->text() == name && label->isVisibleTo(page)) {
            return true;
        }
    }
    return false;
}

} // namespace

// Each test drives a real main window against a simulated environment. init() builds the
// environment, the test opens the window through open_window(), and cleanup() takes both down
// again, so no calls or distributions carry over from one data row to the next. Just the temporary
// home lasts for the whole run.
class TestInstallEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void install_from_catalogue_data();
    void install_from_catalogue();
    void import_exported_archive();

private:
    bool open_window();

    // Kept as a member because the folder is deleted with its QTemporaryDir, while HOME and
    // USERPROFILE go on pointing to it.
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<simenv::SimEnvironment> env;
    std::unique_ptr<kelvane::MainWindow> window;
};

void TestInstallEndToEnd::initTestCase() {
    home = temporary_home();
    QVERIFY(home->isValid());
}

void TestInstallEndToEnd::init() {
    env = std::make_unique<simenv::SimEnvironment>();
    // open_window() waits for exactly three items, so a change to the number of entries here has
    // to be matched there.
    env->set_catalogue({{"Ubuntu-24.04", "Ubuntu 24.04 LTS"},
                        {"Debian", "Debian GNU/Linux"},
                        {"Kel'vane-1", "Quoted Name Linux"}});
    env->set_install_delay_ms(200);
}

void TestInstallEndToEnd::cleanup() {
    // The window is null when a test failed before open_window(). Otherwise its workers finish
    // first, then the window goes, and the environment last, so that nothing in the window still
    // runs against an environment that is gone.
    if (window) {
        kelvane::finish_workers(window.get());
        window.reset();
    }
    env.reset();
}

// Needs the environment from init(), plus any distributions the test adds, to be in place
// beforehand. Returns false if the catalogue has not filled the list within 15 seconds, so callers
// check the result before looking up an item.
bool TestInstallEndToEnd::open_window() {
    window = std::make_unique<kelvane::MainWindow>();
    window->show();
    window->set_current_item(QStringLiteral("InstallPage"));
    return QTest::qWaitFor([this] { return items(window->install_page).size() == 3; }, 15000);
}

void TestInstallEndToEnd::install_from_catalogue_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("plain name") << "Debian";
    // The name reaches wsl.exe unchanged through PowerShell's quoting.
    QTest::newRow("name with a single quote") << "Kel'vane-1";
}

void TestInstallEndToEnd::install_from_catalogue() {
    QFETCH(QString, name);
    QVERIFY(open_window());
    InstallPage* page = window->install_page;
    QSignalSpy launched(page, &InstallPage::install_launched);

    QTest::mouseClick(item_named(page, name), Qt::LeftButton);
    QTest::mouseClick(page->findChild<QAbstractButton*>(QStringLiteral("install_btn")),
                      Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(notification(QStringLiteral("Installer Launched")), 15000);
    auto* note = notification(QStringLiteral("Installer Launched"));
    QVERIFY(page->isAncestorOf(note));
    QCOMPARE(note->content(), "Launched installer for '" + name + "' in a new terminal.");
    QCOMPARE(launched.size(), 1);

    // The environment is new for each row, so a count of one means that this click started
    // PowerShell exactly once.
    QTRY_COMPARE_WITH_TIMEOUT(env->calls("powershell.exe").size(), 1, 15000);
    const QStringList call = env->calls("powershell.exe").first();
    QCOMPARE(call.size(), 3); // the program and exactly two arguments
    QCOMPARE(call.at(1), QStringLiteral("-Command"));

    // The distributions page's install polling finds the new distribution on its own.
    QTRY_VERIFY_WITH_TIMEOUT(shows_card(window->distros_page, name), 20000);
    // Checked after the card has appeared, when the install command has already run. For the
    // quoted row the last argument must be Kel'vane-1 with its single apostrophe, neither doubled
    // nor cut off.
    QCOMPARE(last_call(*env, "wsl.exe", "--install"),
             (QStringList{"wsl.exe", "--install", "-d", name}));
}

void TestInstallEndToEnd::import_exported_archive() {
    QTemporaryDir tmp;
    // The distribution must exist before the export below, which runs ahead of the window and
    // gives the import a real archive to read.
    env->set_distros({simenv::SimDistro{QStringLiteral("Source")}});
    const QString archive = tmp.filePath("exports/source backup.tar");
    QVERIFY(QDir().mkpath(tmp.filePath("exports")));
    QVERIFY(export_archive(QStringLiteral("Source"), archive));

    QVERIFY(open_window());
    InstallPage* page = window->install_page;
    // Waiting for Source first proves that the page has loaded its list. Without that, the absence
    // of Restored on the next line would also hold for a page that is still empty.
    QTRY_VERIFY_WITH_TIMEOUT(shows_card(window->distros_page, QStringLiteral("Source")), 15000);
    QVERIFY(!shows_card(window->distros_page, QStringLiteral("Restored")));

    auto* tabs = page->findChild<kit::SegmentedWidget*>(QStringLiteral("tab_bar"));
    QTest::mouseClick(tabs->item(QStringLiteral("import")), Qt::LeftButton);
    // Neither this folder nor its parents exist yet. The isDir() check further down therefore
    // shows that the import created the whole path, spaces included.
    const QString folder = tmp.filePath("new place/with spaces/Restored");
    page->findChild<QLineEdit*>(QStringLiteral("import_tar_edit"))->setText(archive);
    page->findChild<QLineEdit*>(QStringLiteral("import_dir_edit"))->setText(folder);
    page->findChild<QLineEdit*>(QStringLiteral("import_name_edit"))
        ->setText(QStringLiteral("Restored"));
    QTest::mouseClick(page->findChild<QAbstractButton*>(QStringLiteral("import_btn")),
                      Qt::LeftButton);

    QTRY_VERIFY_WITH_TIMEOUT(notification(QStringLiteral("Import Successful")), 30000);
    // Typed with forward slashes (Qt's temporary paths have them on Windows too): wsl.exe gets
    // the system's form.
    QCOMPARE(last_call(*env, "wsl.exe", "--import"),
             (QStringList{"wsl.exe", "--import", "Restored", QDir::toNativeSeparators(folder),
                          QDir::toNativeSeparators(archive)}));
    QVERIFY(QFileInfo(folder).isDir());
    QTRY_VERIFY_WITH_TIMEOUT(shows_card(window->distros_page, QStringLiteral("Restored")), 15000);
}

QTEST_MAIN(TestInstallEndToEnd)
#include "test_install_e2e.moc"
