// The install page's newer ways in, through the whole window against the substitute: the
// catalogue installer with a name, a folder and a disk size (the console's command text, each
// value one PowerShell string), a .wsl file, a .vhdx disk; and an older wsl.exe, against which
// none of them is offered and the window says why.

#include "install_test_support.h"

#include "app/main_window.h"
#include "app/pages/distros_page.h"
#include "app/pages/install_options_dialog.h"
#include "app/workers/worker.h"
#include "kit/fields.h"
#include "kit/segmented.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

using namespace install_test;
using kelvane::InstallPage;

namespace {

// Compares the full label text and asks for visibility relative to the page, so a card counts even
// while the install page covers the distributions page.
bool shows_card(kelvane::DistrosPage* page, const QString& name) {
    for (auto* label : page->findChildren<QLabel*>()) {
        if (label->text() == name && label->isVisibleTo(page))
            return true;
    }
    return false;
}

/// Answers the next modal dialog of type T from inside its own event loop.
template <typename T> void when_modal(std::function<void(T*)> answer) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // Stopped before the answer runs, so that an answer which spins the event loop is not
            // started a second time. The deletion is deferred because the running lambda belongs
            // to a connection of this very timer.
            timer->stop();
            timer->deleteLater();
            answer(dialog);
        }
    });
    timer->start();
}

/// A .wsl file: a tar of a small root, with this wsl-distribution.conf unless empty.
bool write_wsl_file(const QString& work, const QString& path, const QByteArray& conf) {
    const QString root = QDir(work).filePath(QStringLiteral("root"));
    QDir().mkpath(root + QStringLiteral("/etc"));
    QFile release(root + QStringLiteral("/etc/os-release"));
    if (!release.open(QIODevice::WriteOnly) || release.write("NAME=Rocky\n") < 0)
        return false;
    // Puts the buffered text on disk before make_archive() reads the tree. The conf file below
    // gets the same effect from its destructor at the end of its block.
    release.close();
    if (!conf.isEmpty()) {
        QFile file(root + QStringLiteral("/etc/wsl-distribution.conf"));
        if (!file.open(QIODevice::WriteOnly) || file.write(conf) < 0)
            return false;
    }
    return simenv::make_archive(root, path);
}

} // namespace

// Every test starts from two catalogue entries and one installed distribution, Source, and opens
// its own window once the environment is set up. Dialogs are answered through when_modal(), and
// results are checked from several sides: the recorded command lines, the notification, the card
// on the distributions page and the files on disk.
class TestInstallNewerE2e : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void install_with_options_data();
    void install_with_options();
    void options_check_the_name();
    void install_from_files_data();
    void install_from_files();
    void older_wsl_offers_none_and_says_why();

private:
    bool open_window();
    void import(const QString& name, const QString& folder, const QString& file);

    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<simenv::SimEnvironment> env;
    std::unique_ptr<kelvane::MainWindow> window;
};

void TestInstallNewerE2e::initTestCase() {
    home = temporary_home();
    QVERIFY(home->isValid());
}

void TestInstallNewerE2e::init() {
    env = std::make_unique<simenv::SimEnvironment>();
    // open_window() counts on exactly these two entries and on the Source card. Source also serves
    // as the taken name in options_check_the_name() and as the origin of the exported .vhdx.
    env->set_catalogue({{"Debian", "Debian GNU/Linux"}, {"Kel'vane-1", "Quoted Name Linux"}});
    env->set_install_delay_ms(200);
    env->set_distros({simenv::SimDistro{QStringLiteral("Source")}});
}

void TestInstallNewerE2e::cleanup() {
    // Same order as the set-up reversed: workers, window, environment. The window is missing if
    // the test ended before opening one.
    if (window) {
        kelvane::finish_workers(window.get());
        window.reset();
    }
    env.reset();
}

bool TestInstallNewerE2e::open_window() {
    window = std::make_unique<kelvane::MainWindow>();
    window->show();
    window->set_current_item(QStringLiteral("InstallPage"));
    return QTest::qWaitFor(
        [this] {
            // All three must hold before a test goes on. The options button depends on the
            // capabilities as well as on a selection, so checking it earlier could find it
            // disabled merely because they were not read yet. The test with the older wsl.exe
            // passes this wait too: "read" means that the answer is known, not that the options
            // are offered.
            return items(window->install_page).size() == 2 &&
                   window->distros_page->capabilities().read &&
                   shows_card(window->distros_page, QStringLiteral("Source"));
        },
        // Beyond the usage text's time-out, however slowly a loaded machine starts programs.
        45000);
}

// The work folder does not exist until the test body runs, so the expected texts hold the
// placeholders {w} and {/}, which the test replaces. "options" is the quoted PowerShell text,
// while "wsl_args" is what wsl.exe receives after PowerShell has parsed it.
void TestInstallNewerE2e::install_with_options_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("name");   // typed into the name field; empty: left as it came
    QTest::addColumn<QString>("folder"); // below the work folder; empty: WSL's own place
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<QString>("options"); // what the command holds after the name
    QTest::addColumn<QStringList>("wsl_args");
    // The name field keeps "Debian", which equals the catalogue name, so no --name is expected
    // either.
    QTest::newRow("nothing chosen: the plain command")
        << "Debian"
        << ""
        << ""
        << "" << false << "" << QStringList{"--install", "-d", "Debian"};
    // The bare number 40 from the size field becomes '40GB' in the command. Spaces in the folder
    // need no treatment beyond the quotes around the value.
    QTest::newRow("name, folder, size, fixed")
        << "Debian"
        << "Deb-2"
        << "WSL/deb two"
        << "40" << true
        << " --name 'Deb-2' --location '{w}{/}WSL{/}deb two' --vhd-size '40GB' --fixed-vhd"
        << QStringList{
               "--install",           "-d",         "Debian", "--name",     "Deb-2", "--location",
               "{w}{/}WSL{/}deb two", "--vhd-size", "40GB",   "--fixed-vhd"};
    // Every character PowerShell reads as code that a Windows folder name may hold.
    QTest::newRow("hostile name and folder: each one PowerShell string")
        << "Kel'vane-1"
        << "Kel-copy"
        << "it's ‘q’ $(calc) `whoami` ; & %PATH% @{x}"
        << "" << false
        << " --name 'Kel-copy' --location '{w}{/}it''s ‘‘q’’ $(calc) `whoami` ; & %PATH% @{x}'"
        << QStringList{"--install",
                       "-d",
                       "Kel'vane-1",
                       "--name",
                       "Kel-copy",
                       "--location",
                       "{w}{/}it's ‘q’ $(calc) `whoami` ; & %PATH% @{x}"};
    // Shows that the options are independent: a size without a name or folder adds --vhd-size and
    // nothing else.
    QTest::newRow("size alone") << "Debian"
                                << ""
                                << ""
                                << "512" << false << " --vhd-size '512GB'"
                                << QStringList{"--install", "-d", "Debian", "--vhd-size", "512GB"};
}

void TestInstallNewerE2e::install_with_options() {
    QFETCH(QString, entry);
    QFETCH(QString, name);
    QFETCH(QString, folder);
    QFETCH(QString, size);
    QFETCH(bool, fixed);
    QFETCH(QString, options);
    QFETCH(QStringList, wsl_args);
    QTemporaryDir work;
    // An empty folder must stay empty; filePath("") would give the work folder itself instead of
    // leaving the choice to WSL.
    const QString place = folder.isEmpty() ? QString() : work.filePath(folder);
    // Typed with forward slashes, passed on in the system's form: {w} is the work folder, {/}
    // the system's separator.
    const auto native = [&work](QString text) {
        return text.replace(QStringLiteral("{w}"), QDir::toNativeSeparators(work.path()))
            .replace(QStringLiteral("{/}"), QString(QDir::separator()));
    };
    options = native(options);
    for (QString& arg : wsl_args)
        arg = native(arg);
    QVERIFY(open_window());
    InstallPage* page = window->install_page;

    auto* options_btn = page->findChild<QPushButton*>(QStringLiteral("install_options_btn"));
    QVERIFY(options_btn);
    // open_window() has already waited for the capabilities, so the missing selection is what
    // disables the button here, and the click on an item is enough to enable it.
    QVERIFY(!options_btn->isEnabled()); // nothing selected yet
    QTest::mouseClick(item_named(page, entry), Qt::LeftButton);
    QVERIFY(options_btn->isEnabled());
    QString shown_name;
    // Set up ahead of the click on the options button. It records the name the dialog came with
    // before overwriting it, so that the prefilled value can be compared after the dialog has
    // closed.
    when_modal<kelvane::InstallOptionsDialog>([&](kelvane::InstallOptionsDialog* dialog) {
        auto* name_edit = dialog->findChild<QLineEdit*>(QStringLiteral("install_name_edit"));
        shown_name = name_edit->text();
        if (!name.isEmpty())
            name_edit->setText(name);
        dialog->findChild<QLineEdit*>(QStringLiteral("install_dir_edit"))->setText(place);
        // The size goes in before the check box is set, since a dialog without a size shows that
        // box disabled, as options_check_the_name() verifies.
        dialog->findChild<QLineEdit*>(QStringLiteral("install_size_edit"))->setText(size);
        dialog->findChild<QCheckBox*>(QStringLiteral("install_fixed_check"))->setChecked(fixed);
        dialog->confirm_button()->click();
    });
    QTest::mouseClick(options_btn, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(notification(QStringLiteral("Installer Launched")), 15000);
    QCOMPARE(shown_name, entry); // the catalogue name unless changed

    QTRY_COMPARE_WITH_TIMEOUT(env->calls("powershell.exe").size(), 1, 15000);
    const QStringList call = env->calls("powershell.exe").first();
    QCOMPARE(call.size(), 3);
    // The catalogue name is quoted by the same doubling rule. Kel'vane-1 gives -d 'Kel''vane-1',
    // and the row with the size alone gives the full text wsl.exe --install -d 'Debian' --vhd-size
    // '512GB'; pause.
    QString literal = entry;
    literal.replace(u'\'', QStringLiteral("''"));
    QCOMPARE(call.at(2), "wsl.exe --install -d '" + literal + "'" + options + "; pause");
    // The console's PowerShell reads each value back whole.
    QTRY_COMPARE_WITH_TIMEOUT(last_call(*env, "wsl.exe", "--install"),
                              QStringList{"wsl.exe"} + wsl_args, 15000);
    // The card carries the chosen name, or the catalogue name when the field was left alone.
    const QString installed = name.isEmpty() ? entry : name;
    QTRY_VERIFY_WITH_TIMEOUT(shows_card(window->distros_page, installed), 20000);
    if (!place.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(place + QStringLiteral("/ext4.vhdx")), 10000);
    // The new distribution is appended after Source, so it is the last one. Without a chosen size
    // the recorded limit is expected to be 1024; with "40" it must be 40.
    const simenv::SimDistro made = env->distros().last();
    QCOMPARE(made.name, installed);
    QCOMPARE(made.disk_limit_gb, size.isEmpty() ? 1024 : size.toInt());
    QCOMPARE(made.fixed_disk, fixed);
}

// Types three names into one dialog and notes after each what the problem label says and whether
// confirming is possible. The label is read straight after setText(), so the check has to run
// within the text change and not later from the event loop.
void TestInstallNewerE2e::options_check_the_name() {
    QVERIFY(open_window());
    InstallPage* page = window->install_page;
    QTest::mouseClick(item_named(page, QStringLiteral("Debian")), Qt::LeftButton);
    QStringList problems;
    bool fixed_needs_size = false;
    when_modal<kelvane::InstallOptionsDialog>([&](kelvane::InstallOptionsDialog* dialog) {
        auto* name_edit = dialog->findChild<QLineEdit*>(QStringLiteral("install_name_edit"));
        auto* problem = dialog->findChild<QLabel*>(QStringLiteral("install_name_problem"));
        // "source" differs from the existing Source in case alone and must still be refused, with
        // the message quoting the existing spelling. "my copy" fails because of its space, and
        // "Fine-1" passes.
        for (const char* typed : {"source", "my copy", "Fine-1"}) {
            name_edit->setText(QString::fromUtf8(typed));
            // Folds both results into one string: " (no)" marks a disabled confirm button, so the
            // empty string stands for no message and a button that can be clicked.
            problems << problem->text() + (dialog->confirm_button()->isEnabled() ? "" : " (no)");
        }
        // No size has been entered at this point, so the box for a fixed disk must be disabled.
        fixed_needs_size =
            !dialog->findChild<QCheckBox*>(QStringLiteral("install_fixed_check"))->isEnabled();
        dialog->cancel_button()->click();
    });
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("install_options_btn")),
                      Qt::LeftButton);
    // Three entries mean that the answer has gone through all the names; the comparisons below
    // would otherwise read an incomplete list.
    QTRY_COMPARE_WITH_TIMEOUT(problems.size(), 3, 10000);
    QCOMPARE(problems,
             (QStringList{"A distribution named 'Source' already exists. (no)",
                          "A name may only contain letters, digits, '.', '_' and '-'. (no)", ""}));
    QVERIFY(fixed_needs_size);
    // The dialog was cancelled, so nothing may have been launched, even though the last name was
    // acceptable.
    QVERIFY(env->calls("powershell.exe").isEmpty());
}

// Needs an open window. It fills in the import tab and clicks the button, but does not wait for
// the outcome; the caller waits for the notification.
void TestInstallNewerE2e::import(const QString& name, const QString& folder, const QString& file) {
    InstallPage* page = window->install_page;
    auto* tabs = page->findChild<kit::SegmentedWidget*>(QStringLiteral("tab_bar"));
    QTest::mouseClick(tabs->item(QStringLiteral("import")), Qt::LeftButton);
    page->findChild<QLineEdit*>(QStringLiteral("import_tar_edit"))->setText(file);
    page->findChild<QLineEdit*>(QStringLiteral("import_dir_edit"))->setText(folder);
    page->findChild<QLineEdit*>(QStringLiteral("import_name_edit"))->setText(name);
    QTest::mouseClick(page->findChild<QAbstractButton*>(QStringLiteral("import_btn")),
                      Qt::LeftButton);
}

void TestInstallNewerE2e::install_from_files_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("conf"); // of a .wsl file
    QTest::addColumn<QString>("message");
    // The conf suggests Rocky-9 while the test types Rocky, so the expected message shows that the
    // typed name wins. The wording also differs by kind: a .wsl file is "installed", a disk
    // "imported".
    QTest::newRow(".wsl with its conf") << "wsl" << QByteArray("[oobe]\ndefaultName = Rocky-9\n")
                                        << "'Rocky' installed successfully.";
    QTest::newRow(".wsl without a conf")
        << "wsl" << QByteArray() << "'Rocky' installed successfully.";
    QTest::newRow(".vhdx") << "vhdx" << QByteArray() << "'Rocky' imported successfully.";
}

void TestInstallNewerE2e::install_from_files() {
    QFETCH(QString, kind);
    QFETCH(QByteArray, conf);
    QFETCH(QString, message);
    QTemporaryDir work;
    const QString file = work.filePath("my files/Rocky 9." + kind);
    QVERIFY(QDir().mkpath(work.filePath("my files")));
    if (kind == "wsl") {
        QVERIFY(write_wsl_file(work.path(), file, conf));
    } else {
        // Spelled out here because export_archive() has no parameter for the archive kind. The
        // worker is waited for after its signal so that it has ended before the block destroys it.
        kelvane::wsl::ExportDistroWorker worker(QStringLiteral("Source"), file,
                                                kelvane::wsl::ArchiveKind::vhdx);
        QSignalSpy done(&worker, &kelvane::ActionWorker::done);
        worker.start();
        QVERIFY(done.wait(30000));
        worker.wait();
        QVERIFY(done.first().at(0).toBool());
    }
    // Slow enough to see the time it takes.
    simenv::Fault slow;
    slow.delay_ms = 1500;
    // The two kinds take different wsl.exe commands, so the delay has to be attached to the one
    // this row will use. It is set before the window opens and after the export has finished.
    env->set_fault("wsl.exe", kind == "wsl" ? "install-file" : "import", slow);
    QVERIFY(open_window());
    const QString folder = work.filePath("place/Rocky");
    import(QStringLiteral("Rocky"), folder, file);
    auto* elapsed =
        window->install_page->findChild<QLabel*>(QStringLiteral("import_elapsed_label"));
    // Accepts any elapsed time below ten seconds, such as 0:00 or 0:01, so the check does not hang
    // on the exact moment it looks.
    QTRY_VERIFY_WITH_TIMEOUT(elapsed->text().startsWith("0:0"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(notification(QStringLiteral("Import Successful")), 30000);
    QCOMPARE(notification(QStringLiteral("Import Successful"))->content(), message);
    // A .wsl file goes through --install --from-file with the name and folder as options, and a
    // disk through --import with both as positional arguments and --vhd at the end. Paths are
    // expected in the system's form in both cases.
    if (kind == "wsl") {
        QCOMPARE(last_call(*env, "wsl.exe", "--install"),
                 (QStringList{"wsl.exe", "--install", "--from-file", QDir::toNativeSeparators(file),
                              "--name", "Rocky", "--location", QDir::toNativeSeparators(folder),
                              "--no-launch"}));
    } else {
        QCOMPARE(last_call(*env, "wsl.exe", "--import"),
                 (QStringList{"wsl.exe", "--import", "Rocky", QDir::toNativeSeparators(folder),
                              QDir::toNativeSeparators(file), "--vhd"}));
    }
    QVERIFY(QFileInfo::exists(folder + "/ext4.vhdx"));
    QTRY_VERIFY_WITH_TIMEOUT(shows_card(window->distros_page, QStringLiteral("Rocky")), 15000);
    // The label shows a time while the import runs and has to be empty again once it is over.
    QVERIFY(elapsed->text().isEmpty());
}

void TestInstallNewerE2e::older_wsl_offers_none_and_says_why() {
    // Has to come before open_window(), because the window reads the capabilities while that
    // function waits.
    env->set_old_wsl(true);
    QVERIFY(open_window());
    InstallPage* page = window->install_page;
    // With an item selected, the missing capability is the remaining reason for the disabled
    // button, which the tooltip then has to explain.
    QTest::mouseClick(item_named(page, QStringLiteral("Debian")), Qt::LeftButton);
    auto* options_btn = page->findChild<QPushButton*>(QStringLiteral("install_options_btn"));
    QVERIFY(!options_btn->isEnabled());
    QCOMPARE(options_btn->toolTip(),
             QStringLiteral("Needs a newer WSL. Run 'wsl --update' and try again."));
    // Install itself stays as it was.
    QVERIFY(page->findChild<QPushButton*>(QStringLiteral("install_btn"))->isEnabled());

    auto* tabs = page->findChild<kit::SegmentedWidget*>(QStringLiteral("tab_bar"));
    QTest::mouseClick(tabs->item(QStringLiteral("import")), Qt::LeftButton);
    QStringList filters;
    // Takes the filters from the file dialog and rejects it, so no file is chosen. An empty list
    // afterwards means that the dialog has not been answered yet.
    when_modal<QFileDialog>([&](QFileDialog* dialog) {
        filters = dialog->nameFilters();
        dialog->reject();
    });
    QAbstractButton* browse = nullptr;
    // The button is found by its tooltip, so changing that text breaks the lookup and the check
    // below reports it.
    for (auto* button : page->findChildren<QAbstractButton*>()) {
        if (button->toolTip() == QStringLiteral("Browse for the file"))
            browse = button;
    }
    QVERIFY(browse); // a .vhdx is older than --manage
    QTest::mouseClick(browse, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!filters.isEmpty(), 10000);
    QVERIFY(!filters.join(u' ').contains(QStringLiteral(".wsl")));
    QVERIFY(filters.join(u' ').contains(QStringLiteral(".vhdx")));
}

// The test class is declared in a .cpp file, so its generated meta-object code has to be included
// here, after the class; without it the Q_OBJECT members would have no definitions.
QTEST_MAIN(TestInstallNewerE2e)
#include "test_install_newer_e2e.moc"
