// The install page on its own, against the substitute programs.

#include "install_test_support.h"

#include "app/workers/worker.h"
#include "kit/empty_state.h"
#include "kit/segmented.h"
#include "platform/system.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace install_test;
using kelvane::AvailableDistroListItem;
using kelvane::InstallPage;

namespace {

// Exercises the install page as a user would, with clicks, keys and dialogs, and checks its
// labels, buttons, notifications and the calls that reach the simulated programs. init() makes a
// fresh environment with this catalogue, and a test then makes its page, mostly through
// open_page(), which returns once the whole list is there. cleanup() finishes the page's workers
// before it releases the page and then the environment. The filter rows, the item counts and the
// selected-item texts depend on these entries and their order.
const QList<QPair<QString, QString>> catalogue = {
    {"Ubuntu", "Ubuntu"},
    {"Debian", "Debian GNU/Linux"},
    {"kali-linux", "Kali Linux Rolling"},
    {"Ubuntu-24.04", "Ubuntu 24.04 LTS"},
    {"OracleLinux_9_1", "Oracle Linux 9.1"},
    {"openSUSE-Tumbleweed", "openSUSE Tumbleweed"},
    {"FedoraLinux-42", "Fedora Linux 42"},
};

// Takes the first of each pair, the catalogue name, which is also what item_names() reads from the
// items. The friendly name is the second.
QStringList catalogue_names(const QList<QPair<QString, QString>>& entries) {
    QStringList names;
    for (const auto& entry : entries) {
        names.append(entry.first);
    }
    return names;
}

const QString no_selection = QStringLiteral("No distribution selected.");
// Compared exactly with a rendered pixel, so a change of the border colour in the page must be
// repeated here.
const QColor accent_blue(0x00, 0x78, 0xD4);

// The middle of the item's left edge, where a 2-pixel border lies whatever the corner radius.
QColor left_edge_colour(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    // A 2-pixel border covers x = 0 and x = 1, and x = 1 is its inner column. Half the height
    // keeps clear of the rounded corners.
    return QColor(image.pixel(1, image.height() / 2));
}

// The buttons are found by their tooltip alone, so a reworded tooltip makes this return null.
QToolButton* tool_button(QWidget* root, const QString& tooltip) {
    for (auto* button : root->findChildren<QToolButton*>()) {
        if (button->toolTip() == tooltip) {
            return button;
        }
    }
    return nullptr;
}

// Answers the next modal file dialog from inside its own event loop.
void answer_file_dialog(std::function<void(QFileDialog*)> answer) {
    // The dialog blocks the click that opens it, so the answer has to be arranged beforehand. The
    // timer keeps firing inside the dialog's event loop and looks every 10 ms until a file dialog
    // is the active modal widget.
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            // Stopped first so that it cannot fire again while the answer runs. deleteLater() is
            // needed because the lambda being executed belongs to this timer's connection, and a
            // direct delete would destroy it in mid-run.
            timer->stop();
            timer->deleteLater();
            answer(dialog);
        }
    });
    timer->start();
}

} // namespace

// Holds one page and one environment for each test row. The accessors look their widgets up anew
// at each call, so they need an open page but keep no pointers from an earlier one.
class TestInstallPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void filter_data();
    void filter();
    void rebuild_clears_selection_data();
    void rebuild_clears_selection();
    void failed_reload_keeps_previous_catalogue();
    void hidden_page_loads_logos_when_shown();
    void install_button_states();
    void install_launch_failure();
    void tab_switch_keeps_everything();
    void selection_border_on_selected_item_only();
    void any_button_press_selects_data();
    void any_button_press_selects();
    void import_enable_rule_data();
    void import_enable_rule();
    void choosers_data();
    void choosers();
    void import_report_data();
    void import_report();
    void import_ends_on_the_form_as_it_is_data();
    void import_ends_on_the_form_as_it_is();

private:
    bool open_page();
    AvailableDistroListItem* item(const QString& name) { return item_named(page.get(), name); }
    // Finds a child by object name and type together; a widget with the right name but another
    // type gives null.
    template <typename T> T* field(const char* name) {
        return page->findChild<T*>(QString::fromLatin1(name));
    }
    QLineEdit* search() { return field<QLineEdit>("search"); }
    QAbstractButton* install_btn() { return field<QAbstractButton>("install_btn"); }
    QLabel* selected_label() { return field<QLabel>("selected_label"); }
    QLineEdit* name_edit() { return field<QLineEdit>("import_name_edit"); }
    QLineEdit* dir_edit() { return field<QLineEdit>("import_dir_edit"); }
    QLineEdit* tar_edit() { return field<QLineEdit>("import_tar_edit"); }
    QAbstractButton* import_btn() { return field<QAbstractButton>("import_btn"); }
    // Asks the items themselves, independently of the label and the button. An empty list also
    // counts as nothing selected.
    bool nothing_selected() {
        for (auto* it : items(page.get())) {
            if (it->has_selection_border()) {
                return false;
            }
        }
        return true;
    }

    // Stays null on Windows, where the real home folder is used; tests therefore go through
    // home_path, which is set on both paths.
    std::unique_ptr<QTemporaryDir> home;
    QString home_path;
    std::unique_ptr<simenv::SimEnvironment> env;
    // Declared last so that it is destroyed first, before the environment its workers use.
    std::unique_ptr<InstallPage> page;
};

void TestInstallPage::initTestCase() {
#ifdef Q_OS_WIN
    // Windows takes the home folder from the user's profile, not from a variable: the tests use
    // the real one (under Wine, the test prefix's).
    home_path = QDir::cleanPath(QDir::fromNativeSeparators(platform::home_folder()));
#else
    home = temporary_home();
    QVERIFY(home->isValid());
    home_path = home->path();
    // Confirms that the changed variables take effect in the application's own lookup. Otherwise
    // the default import folder would lie in the real home folder.
    QCOMPARE(QDir::cleanPath(QDir::fromNativeSeparators(platform::home_folder())),
             QDir::cleanPath(home_path));
#endif
}

void TestInstallPage::init() {
#ifdef Q_OS_WIN
    // The default folder is below the real home here: an earlier run's import left the
    // substitute's disk there, another distribution's disk to the next import of the name.
    // Only the substitute's own disk, of this test's names, goes.
    for (const char* name : {"Imported1", "Imported3", "Keyed1"}) {
        const QString folder = QDir(home_path).filePath(QStringLiteral("WSL/") + name);
        QFile disk(folder + QStringLiteral("/ext4.vhdx"));
        if (disk.open(QIODevice::ReadOnly) &&
            disk.read(64).startsWith("Kelvane simulated ext4 disk")) {
            disk.close();
            disk.remove();
            QDir().rmdir(folder);
        }
    }
#endif
    env = std::make_unique<simenv::SimEnvironment>();
    env->set_catalogue(catalogue);
    env->set_install_delay_ms(0);
}

void TestInstallPage::cleanup() {
    // The page is null if the test failed before making one. Workers are finished first, while the
    // page they report to is still alive.
    if (page) {
        kelvane::finish_workers(page.get());
        page.reset();
    }
    env.reset();
}

// Returns false if the list does not reach the size of the catalogue in time. The wait runs the
// event loop, which the listing needs in order to report. Changes to the environment that should
// affect the first listing have to be made before this call.
bool TestInstallPage::open_page() {
    page = std::make_unique<InstallPage>();
    page->resize(1000, 800);
    page->show();
    // One listing; under Wine on a loaded machine its start alone can take many seconds.
    constexpr int listing_wait_ms = 60000;
    return QTest::qWaitFor([this] { return items(page.get()).size() == catalogue.size(); },
                           listing_wait_ms);
}

void TestInstallPage::filter_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("empty text: the whole catalogue in order") << "" << catalogue_names(catalogue);
    QTest::newRow("lower case finds names and friendly names")
        << "ubuntu" << QStringList{"Ubuntu", "Ubuntu-24.04"};
    // Debian is found through its friendly name "Debian GNU/Linux", the other three through their
    // names as well, all without regard to case.
    QTest::newRow("upper case, both columns")
        << "LINUX" << QStringList{"Debian", "kali-linux", "OracleLinux_9_1", "FedoraLinux-42"};
    QTest::newRow("friendly name only") << "rolling" << QStringList{"kali-linux"};
    // The friendly name has "9.1" and no underscore, so only the catalogue name can match.
    QTest::newRow("name only") << "_9" << QStringList{"OracleLinux_9_1"};
    // "Ubuntu" is missing because neither of its two texts contains a space. A trimmed search text
    // would be empty and bring back all seven entries.
    QTest::newRow("a single space")
        << " " << QStringList{"Debian",          "kali-linux",          "Ubuntu-24.04",
                              "OracleLinux_9_1", "openSUSE-Tumbleweed", "FedoraLinux-42"};
    QTest::newRow("not trimmed") << " 42" << QStringList{"FedoraLinux-42"};
    QTest::newRow("no match") << "arch" << QStringList{};
}

void TestInstallPage::filter() {
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QVERIFY(open_page());

    // Start from another filter so that every row is a change of the text.
    search()->setText(QStringLiteral("zz"));
    QVERIFY(items(page.get()).isEmpty());
    search()->setText(text);
    QCOMPARE(item_names(page.get()), expected);
    QCOMPARE(selected_label()->text(), no_selection);
    // Nothing that matches is said, with the text that matched nothing.
    auto* no_match = page->findChild<kit::EmptyState*>(QStringLiteral("noMatchState"));
    QCOMPARE(no_match != nullptr, expected.isEmpty());
    if (no_match)
        QVERIFY(no_match->text().contains(u'\u201C' + text + u'\u201D'));
}

void TestInstallPage::rebuild_clears_selection_data() {
    QTest::addColumn<bool>("reload");
    QTest::newRow("search change, selected item still matching") << false;
    QTest::newRow("reload with search text standing") << true;
}

void TestInstallPage::rebuild_clears_selection() {
    QFETCH(bool, reload);
    QVERIFY(open_page());

    if (!reload) {
        QTest::mouseClick(item("Ubuntu-24.04"), Qt::LeftButton);
        QVERIFY(install_btn()->isEnabled());
        QTest::keyClicks(search(), QStringLiteral("ubuntu")); // the note stays as typing goes on
        QCOMPARE(item_names(page.get()), (QStringList{"Ubuntu", "Ubuntu-24.04"}));
    } else {
        search()->setText(QStringLiteral("debian"));
        QTest::mouseClick(item("Debian"), Qt::LeftButton);
        QCOMPARE(selected_label()->text(), QStringLiteral("Selected: Debian GNU/Linux"));

        auto next = catalogue;
        next.append(qMakePair(QStringLiteral("NewDistro"), QStringLiteral("New Distro 1.0")));
        env->set_catalogue(next);
        auto* refresh = tool_button(page.get(), QStringLiteral("Reload available distributions"));
        QVERIFY(refresh);
        QTest::mouseClick(refresh, Qt::LeftButton);
        // The start of the reload already empties the list.
        QVERIFY(items(page.get()).isEmpty());
        QVERIFY(!page->findChild<QWidget*>(QStringLiteral("progress"))->isHidden());
        QCOMPARE(selected_label()->text(), no_selection);
        QVERIFY(!install_btn()->isEnabled());

        // The new catalogue comes whole, although "debian" still stands in the field.
        QTRY_COMPARE_WITH_TIMEOUT(item_names(page.get()), catalogue_names(next), 15000);
        QCOMPARE(search()->text(), QStringLiteral("debian"));
        QTRY_VERIFY(page->findChild<QWidget*>(QStringLiteral("progress"))->isHidden());
    }
    // A choice the search undid is named; a reload starts afresh.
    QCOMPARE(selected_label()->text(),
             reload
                 ? no_selection
                 : QStringLiteral("Ubuntu 24.04 LTS is no longer selected: the search changed."));
    QVERIFY(!install_btn()->isEnabled());
    QVERIFY(nothing_selected());
}

void TestInstallPage::failed_reload_keeps_previous_catalogue() {
    QVERIFY(open_page());
    const QString reason = QStringLiteral("Could not resolve the catalogue address.");
    // Set up after the page has opened, so that the first listing succeeds and leaves a catalogue
    // to keep. With standard output empty, the text of the warning can come only from the error
    // stream.
    simenv::Fault fault;
    fault.exit_code = 1;
    fault.out = QByteArray();
    fault.err = utf16le(reason);
    env->set_fault("wsl.exe", "list-online", fault);

    QTest::mouseClick(tool_button(page.get(), QStringLiteral("Reload available distributions")),
                      Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(notification(QStringLiteral("Could not fetch distributions")), 15000);
    auto* note = notification(QStringLiteral("Could not fetch distributions"));
    QCOMPARE(note->kind(), kit::NotificationKind::warning);
    QCOMPARE(note->content(), reason);
    QCOMPARE(note->duration_ms(), 6000);
    QTRY_VERIFY(page->findChild<QWidget*>(QStringLiteral("progress"))->isHidden());
    // The failure does not put the old items back by itself; the list stays empty until the search
    // text changes.
    QVERIFY(items(page.get()).isEmpty());

    // The previous catalogue is still there for the filter.
    search()->setText(QStringLiteral("deb"));
    QCOMPARE(item_names(page.get()), QStringList{"Debian"});
    // Clearing is again a change of the text, and it rebuilds all seven items from the kept
    // catalogue without a new listing.
    search()->clear();
    QCOMPARE(item_names(page.get()), catalogue_names(catalogue));
}

// A page that is not shown (the install page at start-up) makes its items at once, in order, but
// decodes their logos only when it shows.
void TestInstallPage::hidden_page_loads_logos_when_shown() {
    // Made by hand because open_page() would show the page at once.
    page = std::make_unique<InstallPage>();
    page->resize(1000, 800);
    QTRY_COMPARE_WITH_TIMEOUT(item_names(page.get()), catalogue_names(catalogue), 15000);
    const auto logos_shown = [this] {
        int shown = 0;
        for (auto* it : items(page.get())) {
            for (QLabel* label : it->findChildren<QLabel*>()) {
                // The 56 by 56 minimum size picks out the logo among an item's labels, and a
                // pixmap that is not null shows that the logo has been decoded.
                if (label->minimumSize() == QSize(56, 56) && !label->pixmap().isNull())
                    ++shown;
            }
        }
        return shown;
    };
    QCOMPARE(logos_shown(), 0);
    page->show();
    // Compared directly after show() with no wait, so all seven logos must be loaded within that
    // call.
    QCOMPARE(logos_shown(), int(catalogue.size()));
    // Items made while the page shows have theirs at once.
    search()->setText(QStringLiteral("deb"));
    QCOMPARE(item_names(page.get()), QStringList{"Debian"});
    QCOMPARE(logos_shown(), 1);
}

void TestInstallPage::install_button_states() {
    QVERIFY(open_page());
    QVERIFY(!install_btn()->isEnabled());
    QCOMPARE(selected_label()->text(), no_selection);

    // The success notification already stands when install_launched goes out.
    int launched = 0;
    bool notified_first = true;
    connect(page.get(), &InstallPage::install_launched, this, [&] {
        ++launched;
        notified_first = notified_first &&
                         notifications(QStringLiteral("Installer Launched")).size() == launched;
    });

    QTest::mouseClick(item("Debian"), Qt::LeftButton);
    QVERIFY(install_btn()->isEnabled());
    QCOMPARE(selected_label()->text(), QStringLiteral("Selected: Debian GNU/Linux"));
    QTest::mouseClick(install_btn(), Qt::LeftButton);
    QVERIFY(!install_btn()->isEnabled());

    // While that launch is pending, a press on another item allows a second one.
    QTest::mouseClick(item("kali-linux"), Qt::LeftButton);
    QVERIFY(install_btn()->isEnabled());
    QTest::mouseClick(install_btn(), Qt::LeftButton);
    QVERIFY(!install_btn()->isEnabled());

    QTRY_COMPARE_WITH_TIMEOUT(launched, 2, 15000);
    QVERIFY(notified_first);
    const auto notes = notifications(QStringLiteral("Installer Launched"));
    QCOMPARE(notes.size(), 2);
    for (auto* note : notes) {
        QCOMPARE(note->kind(), kit::NotificationKind::success);
        QCOMPARE(note->duration_ms(), 5000);
        QVERIFY(page->isAncestorOf(note));
    }
    QVERIFY(install_btn()->isEnabled());
    QCOMPARE(selected_label()->text(), QStringLiteral("Selected: Kali Linux Rolling"));
    // The catalogue name, not the friendly name, reaches the installer.
    QTRY_COMPARE_WITH_TIMEOUT(env->distros().size(), 2, 15000);
    QCOMPARE(env->calls("powershell.exe").size(), 2);

    // A rebuild while a launch is pending: the report enables Install with nothing selected,
    // and a press then does nothing.
    QTest::mouseClick(item("Debian"), Qt::LeftButton);
    QTest::mouseClick(install_btn(), Qt::LeftButton);
    search()->setText(QStringLiteral("fedora"));
    QVERIFY(!install_btn()->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(launched, 3, 15000);
    QVERIFY(install_btn()->isEnabled());
    QCOMPARE(selected_label()->text(),
             QStringLiteral("Debian GNU/Linux is no longer selected: the search changed."));
    QTest::mouseClick(install_btn(), Qt::LeftButton);
    QVERIFY(install_btn()->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(env->calls("powershell.exe").size(), 3, 15000);
}

void TestInstallPage::install_launch_failure() {
    QVERIFY(open_page());
    // Hidden only after the page has opened, so the failure belongs to the launch and not to the
    // listing.
    env->hide_program("powershell.exe");
    QSignalSpy launched(page.get(), &InstallPage::install_launched);

    QTest::mouseClick(item("Ubuntu-24.04"), Qt::LeftButton);
    QTest::mouseClick(install_btn(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(notification(QStringLiteral("Failed to Launch Installer")), 15000);
    auto* note = notification(QStringLiteral("Failed to Launch Installer"));
    QCOMPARE(note->kind(), kit::NotificationKind::error);
    QCOMPARE(note->content(), QStringLiteral("PowerShell not found."));
    QCOMPARE(note->duration_ms(), 8000);
    // The selection stays, so the user can try again at once.
    QVERIFY(install_btn()->isEnabled());
    QCOMPARE(selected_label()->text(), QStringLiteral("Selected: Ubuntu 24.04 LTS"));
    QVERIFY(item("Ubuntu-24.04")->has_selection_border());
    // The signal is for successful launches only; a listener must not start looking for a
    // distribution that is not coming.
    QCOMPARE(launched.size(), 0);
}

void TestInstallPage::tab_switch_keeps_everything() {
    QVERIFY(open_page());
    auto* tabs = field<kit::SegmentedWidget>("tab_bar");
    auto* catalogue_panel = field<QWidget>("catalogue_panel");
    auto* import_panel = field<QWidget>("import_panel");
    // The pointers are used directly below, so a renamed widget should fail here and not crash the
    // test.
    QVERIFY(tabs && catalogue_panel && import_panel);
    QCOMPARE(tabs->current_route_key(), QStringLiteral("catalogue"));
    QVERIFY(catalogue_panel->isVisible());
    QVERIFY(!import_panel->isVisible());

    search()->setText(QStringLiteral("linux"));
    QTest::mouseClick(item("kali-linux"), Qt::LeftButton);
    // Keeps the item pointers. Comparing them later detects a rebuild even if the new items had
    // the same names in the same order.
    const auto shown = items(page.get());
    // The fields can be filled while their panel is hidden. The archive comes first, since only
    // the name and folder changes that follow bring the Import button up to date.
    tar_edit()->setText(QStringLiteral("/archive.tar"));
    name_edit()->setText(QStringLiteral("Keep"));
    dir_edit()->setText(QStringLiteral("/some folder"));
    QVERIFY(import_btn()->isEnabled());

    QTest::mouseClick(tabs->item(QStringLiteral("import")), Qt::LeftButton);
    QCOMPARE(tabs->current_route_key(), QStringLiteral("import"));
    QVERIFY(!catalogue_panel->isVisible());
    QVERIFY(import_panel->isVisible());
    QTest::mouseClick(tabs->item(QStringLiteral("catalogue")), Qt::LeftButton);
    QCOMPARE(tabs->current_route_key(), QStringLiteral("catalogue"));
    QVERIFY(catalogue_panel->isVisible());
    QVERIFY(!import_panel->isVisible());

    QCOMPARE(items(page.get()), shown); // the same items: no rebuild
    QCOMPARE(search()->text(), QStringLiteral("linux"));
    QCOMPARE(selected_label()->text(), QStringLiteral("Selected: Kali Linux Rolling"));
    QVERIFY(install_btn()->isEnabled());
    QVERIFY(item("kali-linux")->has_selection_border());
    QCOMPARE(name_edit()->text(), QStringLiteral("Keep"));
    QCOMPARE(dir_edit()->text(), QStringLiteral("/some folder"));
    QCOMPARE(tar_edit()->text(), QStringLiteral("/archive.tar"));
    QVERIFY(import_btn()->isEnabled());
}

void TestInstallPage::selection_border_on_selected_item_only() {
    QVERIFY(open_page());
    auto* debian = item("Debian");
    auto* kali = item("kali-linux");
    QVERIFY(left_edge_colour(debian) != accent_blue);
    // The labels' places are recorded before the selection as a reference for the comparison
    // below.
    QList<QRect> content_at_rest;
    for (auto* label : debian->findChildren<QLabel*>())
        content_at_rest << label->geometry();

    QTest::mouseClick(debian, Qt::LeftButton);
    QCOMPARE(left_edge_colour(debian), accent_blue);
    // The border takes no room: the content stays where it was.
    debian->layout()->activate();
    QList<QRect> content_selected;
    for (auto* label : debian->findChildren<QLabel*>())
        content_selected << label->geometry();
    // A border that took up room would push the labels inward, and the card's content would jump
    // at each selection.
    QCOMPARE(content_selected, content_at_rest);
    for (auto* other : items(page.get())) {
        if (other != debian) {
            // Checks both the item's own answer and the painted pixel, so the two cannot drift
            // apart unnoticed.
            QVERIFY(!other->has_selection_border());
            QVERIFY(left_edge_colour(other) != accent_blue);
        }
    }
    // The rule selects the item alone: its labels draw no border of their own.
    for (auto* label : debian->findChildren<QLabel*>()) {
        // Each label is grabbed by itself, so blue at its left edge would come from the label's
        // own drawing and not from the card around it.
        QVERIFY2(left_edge_colour(label) != accent_blue, qPrintable(label->text()));
    }

    QTest::mouseClick(kali, Qt::LeftButton);
    QCOMPARE(left_edge_colour(kali), accent_blue);
    // Selecting another item must take the border off the old one, in its state as well as in its
    // painting.
    QVERIFY(!debian->has_selection_border());
    QVERIFY(left_edge_colour(debian) != accent_blue);

    // A press on the selected item keeps it selected.
    QTest::mouseClick(kali, Qt::LeftButton);
    QCOMPARE(left_edge_colour(kali), accent_blue);
    QCOMPARE(selected_label()->text(), QStringLiteral("Selected: Kali Linux Rolling"));
}

void TestInstallPage::any_button_press_selects_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("label"); // -1: the item itself; else the index of its QLabel child
    QTest::newRow("left on the card") << Qt::LeftButton << -1;
    QTest::newRow("right on the card") << Qt::RightButton << -1;
    QTest::newRow("middle on the card") << Qt::MiddleButton << -1;
    // Presses on a child label must reach the card too. Index 0 is the logo and 2 the friendly
    // name, in the order in which the labels were made.
    QTest::newRow("left on the logo") << Qt::LeftButton << 0;
    QTest::newRow("right on the friendly name") << Qt::RightButton << 2;
}

void TestInstallPage::any_button_press_selects() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, label);
    QVERIFY(open_page());
    auto* target = item("kali-linux");
    const auto labels = target->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    // Guards the index used below and the order assumed in the rows. A fourth label added to the
    // item means that both need another look.
    QCOMPARE(labels.size(), 3); // logo, name, friendly name
    QWidget* pressed = label < 0 ? static_cast<QWidget*>(target) : labels.at(label);

    // Only the press is sent before the checks, so the selection must happen on the press and not
    // wait for the release.
    QTest::mousePress(pressed, button);
    QCOMPARE(selected_label()->text(), QStringLiteral("Selected: Kali Linux Rolling"));
    QVERIFY(install_btn()->isEnabled());
    QVERIFY(target->has_selection_border());
    // Completes the click so that no button is left held down for the next row.
    QTest::mouseRelease(pressed, button);
}

// Import needs a name and an archive that both hold more than spaces; the rows leave out or blank
// one of them at a time.
void TestInstallPage::import_enable_rule_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("archive");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("name and archive") << "MyUbuntu"
                                      << "/a.tar" << true;
    QTest::newRow("spaces-only name") << "   "
                                      << "/a.tar" << false;
    QTest::newRow("name without archive") << "MyUbuntu"
                                          << "" << false;
    QTest::newRow("archive of spaces") << "MyUbuntu"
                                       << "  " << false;
    QTest::newRow("archive without name") << ""
                                          << "/a.tar" << false;
}

void TestInstallPage::import_enable_rule() {
    QFETCH(QString, name);
    QFETCH(QString, archive);
    QFETCH(bool, enabled);
    QVERIFY(open_page());
    QVERIFY(!import_btn()->isEnabled());
    QVERIFY(tar_edit()->isReadOnly());
    QCOMPARE(dir_edit()->placeholderText(), QDir::toNativeSeparators(home_path + "/WSL/<name>"));

    tar_edit()->setText(archive);
    name_edit()->setText(QStringLiteral("x")); // so that every row ends with a change of the name
    name_edit()->setText(name);
    QCOMPARE(import_btn()->isEnabled(), enabled);
    // The folder plays no part, whether typed or emptied again.
    dir_edit()->setText(QStringLiteral("C:\\Some Folder"));
    QCOMPARE(import_btn()->isEnabled(), enabled);
    dir_edit()->clear();
    QCOMPARE(import_btn()->isEnabled(), enabled);

    // The archive field takes no typing.
    tar_edit()->setFocus();
    QTest::keyClicks(tar_edit(), QStringLiteral("typed"));
    QCOMPARE(tar_edit()->text(), archive);
}

void TestInstallPage::choosers_data() {
    QTest::addColumn<bool>("archive"); // which chooser: the archive's or the folder's
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("by_field"); // opened by a click on the archive field, not its button
    QTest::newRow("archive chosen") << true << true << false;
    QTest::newRow("archive chosen, the field clicked") << true << true << true;
    QTest::newRow("archive chooser cancelled") << true << false << false;
    QTest::newRow("folder chosen") << false << true << false;
    QTest::newRow("folder chooser cancelled") << false << false << false;
}

void TestInstallPage::choosers() {
    QFETCH(bool, archive);
    QFETCH(bool, accept);
    QFETCH(bool, by_field);
    QVERIFY(open_page());
    const QString chosen_tar = QDir(home_path).filePath("second.tar");
    const QString chosen_dir = QDir(home_path).filePath("chosen folder");
    QFile tar_file(chosen_tar);
    QVERIFY(tar_file.open(QIODevice::WriteOnly));
    tar_file.close();
    QVERIFY(QDir().mkpath(chosen_dir));

    name_edit()->setText(QStringLiteral("Chooser"));
    tar_edit()->setText(QStringLiteral("/first.tar"));
    dir_edit()->setText(QStringLiteral("/first folder"));
    // The rule runs only on a name or folder change or after a chosen archive.
    name_edit()->setText(QStringLiteral("Chooser2"));
    QVERIFY(import_btn()->isEnabled());

    QString title;
    QString start;
    QStringList filters;
    answer_file_dialog([&](QFileDialog* dialog) {
        title = dialog->windowTitle();
        start = dialog->directory().absolutePath();
        filters = dialog->nameFilters();
        if (accept) {
            // Typed into the name field, as a user would: selectFile() leaves that field alone
            // once it has the focus, which a loaded machine gives it before this runs, and the
            // dialog then returns its current folder or stays open.
            auto* name_field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name_field) {
                dialog->reject();
                QFAIL("the file dialog has no name field");
            }
            name_field->setText(archive ? chosen_tar : chosen_dir);
            static_cast<QDialog*>(dialog)->accept(); // public in QDialog
        } else {
            dialog->reject();
        }
    });
    // Until wsl.exe's usage text is read, every kind of file is offered.
    const QString tooltip = archive ? QStringLiteral("Browse for the file")
                                    : QStringLiteral("Browse for install folder");
    QTest::mouseClick(by_field ? static_cast<QWidget*>(tar_edit())
                               : tool_button(page.get(), tooltip),
                      Qt::LeftButton);

    QCOMPARE(title, archive ? QStringLiteral("Select a Distribution File")
                            : QStringLiteral("Select Install Location"));
    QCOMPARE(QDir::cleanPath(start), QDir::cleanPath(home_path));
    if (archive) {
        QCOMPARE(
            filters,
            (QStringList{"Distribution Files (*.tar *.tar.gz *.tar.xz *.wsl *.vhdx)",
                         "TAR Archive (*.tar)", "Gzip-compressed TAR Archive (*.tar.gz)",
                         "XZ-compressed TAR Archive (*.tar.xz)", "WSL Distribution File (*.wsl)",
                         "Virtual Hard Disk (*.vhdx)", "All Files (*)"}));
    }
    const bool tar_changed = archive && accept;
    const bool dir_changed = !archive && accept;
    QCOMPARE(QDir::cleanPath(tar_edit()->text()),
             tar_changed ? QDir::cleanPath(chosen_tar) : QStringLiteral("/first.tar"));
    QCOMPARE(QDir::cleanPath(dir_edit()->text()),
             dir_changed ? QDir::cleanPath(chosen_dir) : QStringLiteral("/first folder"));
    QCOMPARE(name_edit()->text(), QStringLiteral("Chooser2"));
    QVERIFY(import_btn()->isEnabled());
#ifdef Q_OS_WIN
    // Qt's choosers answer with forward slashes on Windows too; the fields show backslashes.
    QVERIFY2(!tar_changed || !tar_edit()->text().contains(u'/'), qPrintable(tar_edit()->text()));
    QVERIFY2(!dir_changed || !dir_edit()->text().contains(u'/'), qPrintable(dir_edit()->text()));
#endif
    // A folder typed with forward slashes, once typed (Enter in the field; without a name
    // Enter imports nothing).
    name_edit()->clear();
    dir_edit()->setText(QStringLiteral("C:/typed/folder"));
    QTest::keyClick(dir_edit(), Qt::Key_Return);
    QCOMPARE(dir_edit()->text(), QDir::toNativeSeparators(QStringLiteral("C:/typed/folder")));
    QVERIFY(last_call(*env, "wsl.exe", "--import").isEmpty());
}

void TestInstallPage::import_report_data() {
    QTest::addColumn<QString>("typed_name");
    QTest::addColumn<QString>("typed_folder"); // "{tmp}" stands for a fresh temporary folder
    QTest::addColumn<QString>("refusal");      // the substitute wsl.exe's error, or empty
    QTest::addColumn<QString>("expected_folder");

    // "  Imported1  " must become Imported1 in both the argument and the folder, which is the home
    // folder, then WSL, then the trimmed name.
    QTest::newRow("default folder, trimmed name") << "  Imported1  "
                                                  << ""
                                                  << ""
                                                  << "{home}/WSL/Imported1";
    // A typed folder is used as the final target: the name is not appended to it.
    QTest::newRow("typed folder trimmed") << "Imported2"
                                          << "  {tmp}/typed folder/Imported2  "
                                          << ""
                                          << "{tmp}/typed folder/Imported2";
    QTest::newRow("wsl.exe refuses: the form stays") << "Imported3"
                                                     << ""
                                                     << "The operation could not be completed."
                                                     << "{home}/WSL/Imported3";
}

void TestInstallPage::import_report() {
    QFETCH(QString, typed_name);
    QFETCH(QString, typed_folder);
    QFETCH(QString, refusal);
    QFETCH(QString, expected_folder);

    QTemporaryDir tmp;
    const auto expand = [&](QString text) {
        return text.replace("{tmp}", tmp.path()).replace("{home}", home_path);
    };
    typed_folder = QDir::toNativeSeparators(expand(typed_folder)); // as a user types it
    expected_folder = QDir::toNativeSeparators(expand(expected_folder));

    env->set_distros({simenv::SimDistro{QStringLiteral("Source")}});
    const QString archive = tmp.filePath("source.tar");
    QVERIFY(export_archive(QStringLiteral("Source"), archive));
    if (!refusal.isEmpty()) {
        simenv::Fault fault;
        fault.exit_code = 1;
        fault.err = utf16le(refusal);
        env->set_fault("wsl.exe", "import", fault);
    }
    QVERIFY(open_page());
    QSignalSpy installed(page.get(), &InstallPage::distro_installed);

    tar_edit()->setText(archive);
    dir_edit()->setText(typed_folder);
    name_edit()->setText(typed_name);
    if (typed_folder.isEmpty()) // the folder the import goes to stands in the empty field
        QCOMPARE(dir_edit()->placeholderText(), expected_folder);
    QTest::mouseClick(import_btn(), Qt::LeftButton);
    QVERIFY(!import_btn()->isEnabled());
    QCOMPARE(field<QLabel>("import_status_label")->text(),
             QStringLiteral("Importing, please wait\u2026"));

    const bool success = refusal.isEmpty();
    const QString title = success ? QStringLiteral("Import Successful") : "Import Failed";
    QTRY_VERIFY_WITH_TIMEOUT(notification(title), 30000);
    auto* note = notification(title);
    const QString name = typed_name.trimmed();
    QCOMPARE(note->content(), success ? "'" + name + "' imported successfully." : refusal);
    QCOMPARE(note->kind(), success ? kit::NotificationKind::success : kit::NotificationKind::error);
    QCOMPARE(note->duration_ms(), success ? 5000 : 8000);
    QCOMPARE(field<QLabel>("import_status_label")->text(), QString());
    QCOMPARE(installed.size(), success ? 1 : 0);

    QCOMPARE(last_call(*env, "wsl.exe", "--import"),
             (QStringList{"wsl.exe", "--import", name, expected_folder,
                          QDir::toNativeSeparators(archive)}));
    QVERIFY(QFileInfo(QDir::fromNativeSeparators(expected_folder)).isDir());
    if (success) {
        QVERIFY(name_edit()->text().isEmpty());
        QVERIFY(dir_edit()->text().isEmpty());
        QVERIFY(tar_edit()->text().isEmpty());
        QVERIFY(!import_btn()->isEnabled());
    } else {
        QCOMPARE(name_edit()->text(), typed_name);
        QCOMPARE(dir_edit()->text(), typed_folder);
        QCOMPARE(tar_edit()->text(), archive);
        QVERIFY(import_btn()->isEnabled());
    }
}

void TestInstallPage::import_ends_on_the_form_as_it_is_data() {
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("emptied"); // the field emptied while the import runs
    QTest::addColumn<bool>("enabled_after");
    QTest::addColumn<bool>("by_button"); // Space on Import (else Enter in the name field)
    // The folder left empty, so that emptying the form on success changes no text at all.
    QTest::newRow("success, name emptied meanwhile")
        << false << "import_name_edit" << false << false;
    QTest::newRow("failure, name emptied meanwhile") << true << "import_name_edit" << false << true;
    // The folder is not part of the enable rule, so emptying it leaves Import available, unlike
    // emptying the name in the row above.
    QTest::newRow("failure, folder emptied meanwhile") << true << "import_dir_edit" << true << true;
}

// Started by Enter in a field and by the keyboard alone; afterwards the enable rule holds for
// the form as it stands, and the focus never left the page.
void TestInstallPage::import_ends_on_the_form_as_it_is() {
    QFETCH(bool, refused);
    QFETCH(QString, emptied);
    QFETCH(bool, enabled_after);
    QFETCH(bool, by_button);

    QTemporaryDir tmp;
    env->set_distros({simenv::SimDistro{QStringLiteral("Source")}});
    const QString archive = tmp.filePath("source.tar");
    QVERIFY(export_archive(QStringLiteral("Source"), archive));
    if (refused) {
        simenv::Fault fault;
        fault.exit_code = 1;
        fault.err = utf16le(QStringLiteral("Refused."));
        env->set_fault("wsl.exe", "import", fault);
    }
    QVERIFY(open_page());
    // The import panel has to be visible before its fields can take the keyboard focus.
    QTest::mouseClick(field<kit::SegmentedWidget>("tab_bar")->item("import"), Qt::LeftButton);
    // Only the refused rows fill the folder, which gives the third row something to empty. The
    // success row must leave it blank, as its data says.
    if (refused)
        dir_edit()->setText(tmp.filePath("target"));
    name_edit()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(name_edit(), "Keyed");

    // Enter in a field while Import may not be pressed (no archive yet) starts nothing.
    QVERIFY(!import_btn()->isEnabled());
    QTest::keyClick(name_edit(), Qt::Key_Return);
    QVERIFY(last_call(*env, "wsl.exe", "--import").isEmpty());
    // The label would change at once if an import had started, so it catches a wrong start even
    // before any call is recorded.
    QCOMPARE(field<QLabel>("import_status_label")->text(), QString());
    tar_edit()->setText(archive);
    QTest::keyClicks(name_edit(), "1"); // a change of the name runs the rule
    // The archive alone would have left the button off; the added "1" makes the name "Keyed1" and
    // runs the rule with both fields filled.
    QVERIFY(import_btn()->isEnabled());

    if (by_button) {
        QTest::keyClick(name_edit(), Qt::Key_Tab);
        QTRY_VERIFY(!name_edit()->hasFocus());
        // Tab goes to whichever widget has the focus at that moment, so the test does not fix the
        // exact order. Six steps are the limit; a button that the keyboard cannot reach fails the
        // check below instead of looping forever.
        for (int i = 0; i < 6 && !import_btn()->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(import_btn()->hasFocus());
        QTest::keyClick(import_btn(), Qt::Key_Space);
    } else {
        // This is the keypad's Enter, while the refused attempt above used Return, so the two keys
        // are both covered.
        QTest::keyClick(name_edit(), Qt::Key_Enter);
    }
    QVERIFY(!import_btn()->isEnabled());
    // Qt moves the focus on when the focused button is disabled. The page must catch this, or a
    // keyboard user would land elsewhere in the window.
    QVERIFY(page->isAncestorOf(QApplication::focusWidget())); // not sent on, round the window
    QCOMPARE(field<QLabel>("import_status_label")->text(),
             QStringLiteral("Importing, please wait…"));
    // Done straight after the start, with no event loop in between, so the import cannot have
    // reported yet. The row's text is the object name of the field.
    field<QLineEdit>(emptied.toLatin1().constData())->clear();

    const QString title = refused ? QStringLiteral("Import Failed") : "Import Successful";
    QTRY_VERIFY_WITH_TIMEOUT(notification(title), 30000);
    // The rule is applied to the form as it is at the end, not as it was at the start: a refused
    // import whose name has been emptied must not leave Import enabled.
    QCOMPARE(import_btn()->isEnabled(), enabled_after);
    QVERIFY(page->isAncestorOf(QApplication::focusWidget()));
    // Pressed from the keyboard and enabled again: the focus is back on Import.
    QCOMPARE(import_btn()->hasFocus(), by_button && enabled_after);
}

// Widgets, focus and dialogs need a full QApplication, which this macro creates before it runs the
// slots.
QTEST_MAIN(TestInstallPage)
#include "test_install_page.moc"
