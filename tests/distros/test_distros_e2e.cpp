// The distributions page inside the main window, each action carried out by the substitute
// wsl.exe from the press to the rebuilt cards.

#include "window_fixture.h"

#include "app/main_window.h"
#include "app/pages/install_page.h"
#include "app/workers/wsl_worker.h"
#include "kit/buttons.h"
#include "kit/dialog.h"
#include "platform/system.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

using namespace distrostest;
using kelvane::DistroCard;

namespace {

using Fixture = WindowFixture;

/// Titles and contents of the notifications raised on a widget, in the order raised.
class NotificationLog : public QObject {
public:
    // Parenting the log to the page ties its lifetime to the page, so a test can create it with
    // plain new and needs no delete.
    explicit NotificationLog(kit::ScrollPage* page)
        : QObject(page) {
        // Qt sends ChildAdded to the parent that gains the child, so watching this one row is
        // enough. Banners raised before the log exists are missed, which is why a test creates it
        // before the first press it wants recorded.
        page->notification_row()->installEventFilter(this); // where the page's banners go
    }
    // Title and content joined by " | ", for example "Success | 'Debian' exported successfully
    // to:\n…", so one string comparison checks both.
    QStringList entries;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded) {
            // Read once the notification is built, after the call that raised it.
            QPointer<QObject> child = static_cast<QChildEvent*>(event)->child();
            // At the time of the event the child may still be inside a base class constructor,
            // where a cast to Notification would fail. The queued call runs on the next pass of
            // the event loop. The QPointer is null by then if the child has gone, and the cast of
            // null simply adds no entry.
            QMetaObject::invokeMethod(
                this,
                [this, child] {
                    if (auto* n = qobject_cast<kit::Notification*>(child.data()))
                        entries << n->title() + " | " + n->content();
                },
                Qt::QueuedConnection);
        }
        // Returning false lets the row handle the event as usual; the log observes and swallows
        // nothing.
        return false;
    }
};

} // namespace

// Each test seeds its own substitute state through the fixture and waits for the listing the page
// starts while it is built, because before that there may be no cards to press. From then on it
// acts through the window and polls for results, since the workers run on their own threads.
class TestDistrosE2e : public QObject {
    Q_OBJECT
private slots:
    // Follows one action through its three visible effects: the recorded wsl.exe call, the banner,
    // and the card rebuilt by the listing that comes after.
    void stop_rebuilds_card() {
        Fixture f({sim_distro("Ubuntu", "Running", true), sim_distro("Debian")});
        QVERIFY(wait_idle(f.page));
        QTest::mouseClick(button(card(f.page, "Ubuntu"), "Stop"), Qt::LeftButton);

        QTRY_VERIFY_WITH_TIMEOUT(wsl_calls(f.env).contains(QStringList({"--terminate", "Ubuntu"})),
                                 10000);
        QTRY_VERIFY_WITH_TIMEOUT(notification(f.page, "Success", "'Ubuntu' terminated."), 10000);
        QVERIFY(wait_idle(f.page));
        // Looked up again after the wait, because the refresh after an action replaces the cards
        // and a pointer taken before the press could be dangling.
        auto* ubuntu = card(f.page, "Ubuntu");
        QVERIFY(ubuntu);
        QCOMPARE(status_label(ubuntu)->text(), QStringLiteral("● Stopped   WSL2"));
        // The Stop button belongs to running distributions, so its absence shows that the card was
        // built from the new state and did not merely get a new status text.
        QVERIFY(!button(ubuntu, "Stop"));
    }

    // Presses Export twice on the same card, first cancelling the file chooser and then accepting
    // it. The log spans both rounds, so anything raised by the cancelled one would upset the later
    // counts.
    void export_writes_archive() {
        Fixture f({sim_distro("Debian")});
        QVERIFY(wait_idle(f.page));
        auto* log = new NotificationLog(f.page);

        // Cancelled: nothing happens.
        QString caption, suggested;
        QStringList filters;
        bool asked = false;
        // Armed before the press: the chooser runs in a nested event loop, so the code after the
        // click may not run until the dialog has been answered. The captured locals outlive the
        // dialog because the test waits for `asked` below.
        when_modal<QFileDialog>([&](QFileDialog* dialog) {
            asked = true;
            caption = dialog->windowTitle();
            suggested = dialog->selectedFiles().value(0);
            filters = dialog->nameFilters();
            dialog->reject();
        });
        QTest::mouseClick(button(card(f.page, "Debian"), "Export"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(asked, 10000);
        QCOMPARE(caption, QStringLiteral("Export 'Debian'"));
        // cleanPath brings the chooser's answer to forward slashes without redundant parts, so the
        // comparison does not depend on how the dialog spells the folder.
        QCOMPARE(QDir::cleanPath(suggested), QDir(platform::home_folder()).filePath("Debian.tar"));
        QCOMPARE(filters, QStringList({"TAR Archive (*.tar)", "All Files (*)"}));
        QVERIFY(wait_idle(f.page));
        QVERIFY(log->entries.isEmpty());
        // No worker child for this name means the export was not even started, which is a stronger
        // check than the absence of a banner.
        QCOMPARE(workers_for<kelvane::wsl::ExportDistroWorker>(f.page, "Debian"), 0);

        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("my exports"));
        // Both the folder and the file name contain a space, so the path must reach wsl.exe as a
        // single argument for the call comparison below to hold.
        const QString path = dir.filePath("my exports/Debian backup.tar");
        when_modal<QFileDialog>([&](QFileDialog* dialog) {
            // selectFile moves to the folder of a file not there yet but keeps the old name.
            dialog->selectFile(path);
            if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"))
                name->setText(path);
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides it
        });
        QTest::mouseClick(button(card(f.page, "Debian"), "Export"), Qt::LeftButton);
        // The chooser answers with forward slashes on Windows too; the sentence and wsl.exe
        // have the system's form.
        const QString native = QDir::toNativeSeparators(path);
        const QString done = "Success | 'Debian' exported successfully to:\n" + native;
        // The wait looks for the final sentence anywhere in the log. On a timeout it prints the
        // entries collected so far, which shows whether the export failed or merely did not
        // finish.
        QTRY_VERIFY2_WITH_TIMEOUT(log->entries.contains(done), qPrintable(log->entries.join(" / ")),
                                  15000);
        QCOMPARE(log->entries.first(),
                 "Exporting… | Exporting 'Debian', please wait. This may take a while.");
        // Exactly two entries, the progress banner and the success banner. A third would mean a
        // doubled report or something left over from the cancelled round.
        QCOMPARE(log->entries.size(), 2);
        QVERIFY(wsl_calls(f.env).contains(QStringList({"--export", "Debian", native})));

        // Looks inside the file at the chosen path, so a success banner over an empty or misplaced
        // archive does not pass.
        QVERIFY2(simenv::archive_members(path).join('\n').contains("etc/os-release"),
                 "no files in the archive");
        QVERIFY(wait_idle(f.page));
    }

    // Refuses the question first and accepts it second on the same fixture, so the same card
    // proves both that cancelling leaves the distribution alone and that confirming removes it.
    void remove_asks_first() {
        Fixture f({sim_distro("Ubuntu", "Stopped", true), sim_distro("Debian")});
        QVERIFY(wait_idle(f.page));
        // Reads the call log afresh on every use, so the same check serves before and after the
        // confirmation.
        const auto unregistered = [&f] {
            return wsl_calls(f.env).contains(QStringList({"--unregister", "Debian"}));
        };

        bool asked = false;
        when_modal<kit::ConfirmDialog>([&](kit::ConfirmDialog* dialog) {
            // Becomes true only when title and content both match, so wrong wording shows up as a
            // timeout of the wait for `asked` below.
            asked = dialog->title() == "Remove Distribution" &&
                    dialog->content() ==
                        "Are you sure you want to unregister 'Debian'?\nThis will permanently "
                        "delete all data in this distribution.";
            dialog->cancel_button()->click();
        });
        QTest::mouseClick(button(card(f.page, "Debian"), "Remove"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(asked, 10000);
        QVERIFY(wait_idle(f.page));
        QVERIFY(!unregistered());
        QCOMPARE(card_names(f.page), QStringList({"Ubuntu", "Debian"}));

        // Reset so that the second wait cannot be satisfied by the answer to the first question.
        asked = false;
        when_modal<kit::ConfirmDialog>([&](kit::ConfirmDialog* dialog) {
            asked = true;
            dialog->confirm_button()->click();
        });
        QTest::mouseClick(button(card(f.page, "Debian"), "Remove"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(asked, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(notification(f.page, "Success", "'Debian' unregistered."), 10000);
        // Needs no wait of its own: the success banner is raised after wsl.exe has run, so the
        // call is already in the log.
        QVERIFY(unregistered());
        QVERIFY(wait_idle(f.page));
        QCOMPARE(card_names(f.page), QStringList({"Ubuntu"}));
    }

    // The console comes up detached; polling then ends with the first listing that shows it run.
    void press_opens_console_and_polls() {
        Fixture f({sim_distro("Debian")});
        QVERIFY(wait_idle(f.page));
        DistroCard* debian = card(f.page, "Debian");
        QTest::mouseClick(debian, Qt::LeftButton, Qt::NoModifier,
                          QPoint(debian->width() / 2, debian->height() / 2));

        // The argument vector as wsl_calls gives it, without the program name. The last element is
        // one single argument, handed to bash as its command string.
        const QStringList shell = {"-d", "Debian", "--", "bash", "-c", "cd ~ && exec bash -l"};
        QTRY_VERIFY_WITH_TIMEOUT(wsl_calls(f.env).contains(shell), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(notification(f.page, "Success", "Opened terminal for 'Debian'."),
                                 10000);
        QVERIFY(f.page->poll_timer()->isActive());
        // The short polling used after a console launch: 15 intervals of 2000 ms span 30 seconds.
        QCOMPARE(f.page->poll_timer()->interval(), 2000);
        QCOMPARE(f.page->poll_max(), 15);

        // Stands in for the timer's next tick; the timer itself may also get there first.
        QTRY_VERIFY_WITH_TIMEOUT(f.env.distros().value(0).state == "Running", 10000);
        f.page->refresh();
        QTRY_VERIFY_WITH_TIMEOUT(!f.page->poll_timer()->isActive(), 15000);
        QVERIFY(wait_idle(f.page));
        // Ending the polling also puts interval and counter back to their resting values, so the
        // next round starts from zero.
        QCOMPARE(f.page->poll_timer()->interval(), 2000);
        QCOMPARE(f.page->poll_count(), 0);
        QVERIFY(button(card(f.page, "Debian"), "Stop"));
    }

    // Checks the wiring between the two pages of the main window: a signal from the install page
    // switches the distributions page to its slower, longer polling.
    void install_launch_starts_install_polling() {
        Fixture f({sim_distro("Debian", "Running")});
        QVERIFY(wait_idle(f.page));
        // Emitted directly, so no installer has to run. The checks right below do not wait, which
        // requires the page to react within the emit itself.
        emit f.window->install_page->install_launched();
        QVERIFY(f.page->poll_timer()->isActive());
        QCOMPARE(f.page->poll_timer()->interval(), 5000);
        // 120 intervals of 5000 ms span 600 seconds, ten minutes, against the 30 seconds allowed
        // for a console launch.
        QCOMPARE(f.page->poll_max(), 120);
        QCOMPARE(f.page->poll_count(), 0);

        // A distribution already runs: the first completed listing ends it.
        f.page->refresh();
        QVERIFY(wait_idle(f.page));
        QVERIFY(!f.page->poll_timer()->isActive());
        QCOMPARE(f.page->poll_timer()->interval(), 2000);
        QCOMPARE(f.page->poll_max(), 15);
    }

    // The same failure as in the page's own tests, but started from the Refresh button inside the
    // main window.
    void failing_refresh_keeps_cards() {
        Fixture f({sim_distro("Debian"), sim_distro("Ubuntu")});
        QVERIFY(wait_idle(f.page));
        // Kept as plain pointers and merely compared at the end, not dereferenced, so the list is
        // usable even if the cards had been replaced.
        const QList<DistroCard*> before = cards(f.page);
        QAbstractButton* refresh = nullptr;
        for (auto* each : f.page->findChildren<kit::ToolButton*>()) {
            if (each->toolTip() == "Refresh")
                refresh = each;
        }
        QVERIFY(refresh);

        // Hidden only after the first listing has filled the page; otherwise there would be no
        // cards to keep.
        f.env.hide_program("wsl.exe");
        QTest::mouseClick(refresh, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(notification(f.page, "Error", "wsl.exe not found"), 10000);
        QVERIFY(wait_idle(f.page));
        // cards() first carries out pending deletions, so cards merely scheduled to go would be
        // missing here and the comparison would fail.
        QCOMPARE(cards(f.page), before);
    }

    // After a removal the focus goes to the card after the removed one, else the one before,
    // else the Refresh button: never to the banner or the top of the window.
    void focus_after_removal_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("focus"); // a card's name, or "Refresh"
        QTest::newRow("the next card") << QStringList{"Alpine", "Debian", "Ubuntu"} << "Debian"
                                       << "Ubuntu";
        QTest::newRow("the last card") << QStringList{"Alpine", "Debian"} << "Debian"
                                       << "Alpine";
        QTest::newRow("the only card") << QStringList{"Debian"} << "Debian"
                                       << "Refresh";
    }
    // Removes one card purely by keyboard and checks where the focus lands once the cards are
    // rebuilt. With Alpine, Debian, Ubuntu and Debian removed, the focus must be on Ubuntu's card.
    void focus_after_removal() {
        QFETCH(QStringList, names);
        QFETCH(QString, removed);
        QFETCH(QString, focus);
        QList<simenv::SimDistro> distros;
        for (const QString& name : names)
            distros << sim_distro(name);
        Fixture f(distros);
        // Keyboard focus is given to widgets of an active window, so this comes before anything
        // that sets or reads it.
        QVERIFY(QTest::qWaitForWindowActive(f.window));
        QVERIFY(wait_idle(f.page));
        QPushButton* remove = button(card(f.page, removed), "Remove");
        // Puts the focus inside the card that is about to disappear. Its button is destroyed with
        // it, so the page has to choose a new place.
        remove->setFocus(Qt::TabFocusReason);
        when_modal<kit::ConfirmDialog>(
            [](kit::ConfirmDialog* dialog) { dialog->confirm_button()->click(); });
        QTest::keyClick(remove, Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(!card_names(f.page).contains(removed), 15000);
        QVERIFY(wait_idle(f.page));
        // The window's own focus: the offscreen platform may not make it active again after the
        // question.
        QWidget* now = f.window->focusWidget();
        QVERIFY(now);
        // The Refresh button is recognised by its tooltip. In the other rows the focus must be on
        // the card itself, not on one of the buttons inside it.
        if (focus == "Refresh")
            QCOMPARE(now->toolTip(), QStringLiteral("Refresh"));
        else
            QCOMPARE(now, static_cast<QWidget*>(card(f.page, focus)));
    }
};

QTEST_MAIN(TestDistrosE2e)
#include "test_distros_e2e.moc"
