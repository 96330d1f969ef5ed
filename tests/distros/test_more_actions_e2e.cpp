// The distributions page's header button and the More menu of its cards inside the main
// window, each carried out by the substitute wsl.exe and explorer.exe from the press to the
// rebuilt cards.

#include "window_fixture.h"

#include "app/main_window.h"
#include "app/pages/duplicate_dialog.h"
#include "kit/buttons.h"
#include "kit/dialog.h"
#include "platform/wsl_disks.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUuid>

using namespace distrostest;

namespace {

using Fixture = WindowFixture;

// Presses the card's More button and only then looks up the menu, so a menu created or refilled by
// the press is the one returned. A missing card or button gives null, and the caller closes the
// menu it gets.
QMenu* open_more_menu(QWidget* page, const QString& name) {
    kelvane::DistroCard* c = card(page, name);
    auto* more = c ? c->findChild<QToolButton*>("more_btn") : nullptr;
    if (!more)
        return nullptr;
    QTest::mouseClick(more, Qt::LeftButton);
    return c->findChild<QMenu*>("more_menu");
}

// Separators are dropped and a greyed item gains a suffix, as in "Move… (disabled)", so a single
// list comparison checks wording, order and enabled state together.
QStringList item_texts(QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text() + (action->isEnabled() ? "" : " (disabled)");
    }
    return texts;
}

/// Chooses the item of the card's More menu.
bool choose(QWidget* page, const QString& name, const QString& item) {
    // Returns false when the card, the menu or an enabled item with exactly this text is absent,
    // so a greyed item counts as not choosable. The menu is closed on either path once it was
    // found.
    QMenu* menu = open_more_menu(page, name);
    if (!menu)
        return false;
    for (QAction* action : menu->actions()) {
        if (action->text() == item && action->isEnabled()) {
            action->trigger();
            menu->close();
            return true;
        }
    }
    menu->close();
    return false;
}

/// Answers the next folder chooser with `folder`.
void choose_folder(const QString& folder) {
    // Must be called before the press that opens the chooser. The folder is captured by value
    // because the callback runs after this function has returned.
    when_modal<QFileDialog>([folder](QFileDialog* dialog) {
        dialog->setDirectory(folder);
        // The cast is there because accept() is public in QDialog. The call is virtual, so
        // QFileDialog's own override still runs.
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides it
    });
}

/// Answers the next confirmation, noting its title and content.
void confirm(bool yes, QString* asked = nullptr) {
    // Armed before the press that raises the question. Only the pointer is captured, so the string
    // behind `asked` has to live until the dialog has been answered.
    when_modal<kit::ConfirmDialog>([yes, asked](kit::ConfirmDialog* dialog) {
        // DuplicateDialog derives from ConfirmDialog and would match here too; it is left
        // unanswered, since it has fields to fill in first.
        if (qobject_cast<kelvane::DuplicateDialog*>(dialog))
            return;
        // Read before the click, which may close the dialog.
        if (asked)
            *asked = dialog->title() + " | " + dialog->content();
        (yes ? dialog->confirm_button() : dialog->cancel_button())->click();
    });
}

// A missing card gives an empty string, so a comparison fails with a readable message instead of
// dereferencing null.
QString status_of(QWidget* page, const QString& name) {
    kelvane::DistroCard* c = card(page, name);
    return c ? status_label(c)->text() : QString();
}

// Keeps the order of the simulated environment, so a comparison also notices a reordering.
QStringList names_of(const simenv::SimEnvironment& env) {
    QStringList names;
    for (const simenv::SimDistro& d : env.distros())
        names << d.name;
    return names;
}

} // namespace

// Each test builds its own fixture with its own simulated distributions. The usual order is to
// wait until the page is idle, arm the dialog answers, press, await the notification, then wait
// for idle again before reading the cards, because they are rebuilt after an operation.
class TestMoreActionsE2e : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // File Explorer comes up detached, as the substitute; no terminal windows.
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
    }

    // Goes through the same button twice, first refusing and then agreeing, so the refusal is
    // shown to leave both distributions running.
    void shut_down_asks_first() {
        Fixture f({sim_distro("Ubuntu", "Running", true), sim_distro("Debian", "Running")});
        QVERIFY(wait_idle(f.page));
        auto* shutdown = f.page->findChild<kit::PushButton*>("shutdown_btn");
        QVERIFY(shutdown);
        QCOMPARE(shutdown->text(), QStringLiteral("Shut Down WSL"));
        QVERIFY(!shutdown->toolTip().isEmpty());
        // Reads the recorded calls anew each time, so the same check serves before and after the
        // agreed shutdown.
        const auto shut_down = [&f] {
            return wsl_calls(f.env).contains(QStringList{"--shutdown"});
        };

        QString asked;
        confirm(false, &asked);
        QTest::mouseClick(shutdown, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!asked.isEmpty(), 10000);
        QCOMPARE(asked, QStringLiteral("Shut Down WSL | Shut down WSL now?\nEvery running "
                                       "distribution stops, and the programs running in it are "
                                       "closed."));
        // Waiting for idle first gives a wrongly started command time to be recorded before its
        // absence is checked.
        QVERIFY(wait_idle(f.page));
        QVERIFY(!shut_down());
        QCOMPARE(status_of(f.page, "Debian"), QStringLiteral("● Running   WSL2"));

        confirm(true);
        QTest::mouseClick(shutdown, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(
            notification(f.page, "Success", "WSL has been shut down; no distribution is running."),
            10000);
        QVERIFY(shut_down());
        QVERIFY(wait_idle(f.page));
        QCOMPARE(status_of(f.page, "Ubuntu"), QStringLiteral("● Stopped   WSL2"));
        QCOMPARE(status_of(f.page, "Debian"), QStringLiteral("● Stopped   WSL2"));
    }

    // Stopped first, then moved; while it moves the card shows it and blocks what conflicts.
    void move_a_running_one() {
        Fixture f({sim_distro("Ubuntu", "Running", true), sim_distro("Debian")});
        QVERIFY(wait_idle(f.page));
        QTemporaryDir dir;
        const QString folder = QDir::toNativeSeparators(dir.path());
        simenv::Fault slow;
        // Holds the move open for 2.5 seconds, long enough to inspect the card while the operation
        // is still under way.
        slow.delay_ms = 2500;
        f.env.set_fault("wsl.exe", "move", slow);

        QString asked;
        // Two dialogs follow one another here: the folder chooser, then the question asked because
        // Ubuntu is running. Both answers are armed before the menu item is chosen.
        choose_folder(dir.path());
        confirm(true, &asked);
        QVERIFY(choose(f.page, "Ubuntu", "Move…"));
        QTRY_VERIFY_WITH_TIMEOUT(!asked.isEmpty(), 10000);
        QCOMPARE(asked, "Move Distribution | 'Ubuntu' is running. It must stop before it moves "
                        "to:\n" +
                            folder + "\nStop it and move it now?");

        // The card is looked up again on every poll because it may be rebuilt meanwhile, and the
        // && chain stops at a null card or label. The prefix leaves the last digit open, so
        // "Moving… 0:02" matches as well as "Moving… 0:00".
        QTRY_VERIFY_WITH_TIMEOUT(card(f.page, "Ubuntu") &&
                                     card(f.page, "Ubuntu")->findChild<QLabel*>("changeStatus") &&
                                     card(f.page, "Ubuntu")
                                         ->findChild<QLabel*>("changeStatus")
                                         ->text()
                                         .startsWith("Moving… 0:0"),
                                 10000);
        QVERIFY(!button(card(f.page, "Ubuntu"), "Export")->isEnabled());
        QVERIFY(!button(card(f.page, "Ubuntu"), "Remove")->isEnabled());
        // Only the moving distribution is blocked; the other card stays usable.
        QVERIFY(button(card(f.page, "Debian"), "Export")->isEnabled());
        QMenu* menu = open_more_menu(f.page, "Ubuntu");
        QVERIFY(menu);
        QCOMPARE(item_texts(menu),
                 QStringList({"Open in File Explorer", "Move… (disabled)", "Duplicate… (disabled)",
                              "Convert to WSL 1 (disabled)", "Disk size limit… (disabled)",
                              "Default user… (disabled)"}));
        menu->close();

        QTRY_VERIFY_WITH_TIMEOUT(notification(f.page, "Success", "'Ubuntu' moved to:\n" + folder),
                                 20000);
        const QList<QStringList> calls = wsl_calls(f.env);
        // indexOf gives -1 for a call that was not made. Requiring stop >= 0 and move > stop
        // therefore proves both that the two calls happened and that they came in this order.
        const qsizetype stop = calls.indexOf(QStringList{"--terminate", "Ubuntu"});
        const qsizetype move = calls.indexOf(QStringList{"--manage", "Ubuntu", "--move", folder});
        QVERIFY(stop >= 0 && move > stop);
        // value(0) yields a default entry for an empty list, so a lost distribution fails the
        // comparison rather than crashing.
        QCOMPARE(f.env.distros().value(0).location, folder);
        QVERIFY(QFileInfo::exists(dir.filePath("ext4.vhdx")));
        QVERIFY(wait_idle(f.page));
        QCOMPARE(status_of(f.page, "Ubuntu"), QStringLiteral("● Stopped   WSL2"));
        // The label still exists after the move but is hidden, so visibility is what tells an idle
        // card from a busy one.
        QVERIFY(!card(f.page, "Ubuntu")->findChild<QLabel*>("changeStatus")->isVisible());
        QVERIFY(button(card(f.page, "Ubuntu"), "Export")->isEnabled());
    }

    void move_needs_a_newer_wsl() {
        Fixture f({sim_distro("Debian", "Stopped", true)});
        QVERIFY(wait_idle(f.page));
        // Switched only after the page has loaded, so the first listing is answered normally and
        // the move is what meets the old WSL.
        f.env.set_old_wsl(true);
        QTemporaryDir dir;
        // No confirmation is armed: Debian is stopped, so the move goes ahead without a question.
        choose_folder(dir.path());
        QVERIFY(choose(f.page, "Debian", "Move…"));
        QTRY_VERIFY_WITH_TIMEOUT(
            notification(f.page, "Error",
                         "This needs a newer WSL. Run 'wsl --update' and try again."),
            10000);
        QVERIFY(wait_idle(f.page));
        // The location is still empty, so the refused move left the registration unchanged.
        QCOMPARE(f.env.distros().value(0).location, QString());
    }

    // Each row runs duplicate() once, with the same dialog input and a different result of the
    // import.
    void duplicate_data() {
        QTest::addColumn<bool>("import_fails");
        QTest::newRow("a new card") << false;
        QTest::newRow("a failing import leaves nothing") << true;
    }
    void duplicate() {
        QFETCH(bool, import_fails);
        Fixture f({sim_distro("Ubuntu", "Running", true), sim_distro("Debian")});
        QVERIFY(wait_idle(f.page));
        QTemporaryDir dir;
        // Neither "copies" nor "Debian-2" exists yet, so the operation has to create the whole
        // path.
        const QString folder = QDir::toNativeSeparators(dir.filePath("copies/Debian-2"));
        if (import_fails) {
            // The message is UTF-16 and ends in a space and a line break, while the notification
            // expected below is plain "Access is denied.", so decoding and trimming are covered
            // too.
            f.env.set_fault("wsl.exe", "import-registered",
                            {255, utf16le("Access is denied. \r\n"), {}, 0, false, 1});
        }

        QString proposed_name, proposed_folder;
        // The proposals are read before anything is typed, because typing replaces them. Capturing
        // by reference works since the test waits for the outcome while these locals are alive.
        when_modal<kelvane::DuplicateDialog>([&](kelvane::DuplicateDialog* dialog) {
            proposed_name = dialog->new_name();
            proposed_folder = dialog->install_dir();
            auto* name = dialog->findChild<QLineEdit*>("duplicate_name_edit");
            name->clear();
            // Differs from the installed "Debian" only in case and must still be refused, as names
            // are compared without regard to case.
            QTest::keyClicks(name, "debian");
            const bool refused = !dialog->confirm_button()->isEnabled();
            name->clear();
            QTest::keyClicks(name, "Debian-2");
            if (!refused)
                return; // fails below: the installed name was taken
            auto* dir_edit = dialog->findChild<QLineEdit*>("duplicate_dir_edit");
            // Selects the proposed folder so that the typed path replaces it instead of being
            // added to it.
            dir_edit->selectAll();
            QTest::keyClicks(dir_edit, folder);
            dialog->confirm_button()->click();
        });
        QVERIFY(choose(f.page, "Debian", "Duplicate…"));
        const QString outcome = import_fails ? "Error" : "Success";
        const QString message =
            import_fails ? "Access is denied." : "'Debian' duplicated as 'Debian-2'.";
        QTRY_VERIFY_WITH_TIMEOUT(notification(f.page, outcome, message), 20000);
        QCOMPARE(proposed_name, QStringLiteral("Debian-copy"));
        QCOMPARE(proposed_folder, kelvane::DuplicateDialog::proposed_folder("Debian-copy"));
        QVERIFY(wait_idle(f.page));

        QDir copies(dir.filePath("copies"));
        if (import_fails) {
            QCOMPARE(card_names(f.page), QStringList({"Ubuntu", "Debian"}));
            QCOMPARE(names_of(f.env), QStringList({"Ubuntu", "Debian"}));
            QVERIFY(!QFileInfo::exists(folder)); // made for the copy, so gone with it
        } else {
            QCOMPARE(card_names(f.page), QStringList({"Ubuntu", "Debian", "Debian-2"}));
            QCOMPARE(f.env.distros().value(2).location, folder);
            // No archive left: only the new distribution's disk.
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"ext4.vhdx"});
        }
    }

    void convert_both_ways() {
        Fixture f({sim_distro("Debian", "Stopped", true)});
        QVERIFY(wait_idle(f.page));
        // Debian starts as WSL 2, goes to 1 and then back to 2. The menu offers the version the
        // card does not have, so the second pass finds its item only if the first conversion
        // reached the card.
        for (const QString& version : {QStringLiteral("1"), QStringLiteral("2")}) {
            QString asked;
            confirm(true, &asked);
            QVERIFY(choose(f.page, "Debian", "Convert to WSL " + version));
            QTRY_VERIFY_WITH_TIMEOUT(
                notification(f.page, "Success", "'Debian' converted to WSL " + version + "."),
                20000);
            // Only the start of the question is compared; the rest of its wording may change
            // without failing this test.
            QVERIFY(asked.startsWith("Convert Distribution | Convert 'Debian' to WSL " + version +
                                     "?\nConversion can take a long time"));
            QVERIFY(wsl_calls(f.env).contains(QStringList{"--set-version", "Debian", version}));
            QVERIFY(wait_idle(f.page));
            QCOMPARE(status_of(f.page, "Debian"), "● Stopped   WSL" + version);
        }
        QMenu* menu = open_more_menu(f.page, "Debian");
        QVERIFY(menu);
        QVERIFY(item_texts(menu).contains("Convert to WSL 1"));
        menu->close();
    }

    void open_in_file_explorer() {
        Fixture f({sim_distro("Ubuntu-22.04", "Stopped", true)});
        QVERIFY(wait_idle(f.page));
        QVERIFY(choose(f.page, "Ubuntu-22.04", "Open in File Explorer"));
        QTRY_VERIFY_WITH_TIMEOUT(
            notification(f.page, "Success", "Opened 'Ubuntu-22.04' in File Explorer."), 10000);
        // Explorer runs detached, so its call may be recorded after the notification appears and
        // has to be polled for. Comparing the whole list also proves it was started exactly once.
        QTRY_COMPARE_WITH_TIMEOUT(
            f.env.calls("explorer.exe"),
            QList<QStringList>{QStringList({"explorer.exe", "\\\\wsl.localhost\\Ubuntu-22.04"})},
            10000);
        QVERIFY(wait_idle(f.page));
    }

    // It writes WSL's own registry key, so it runs under Wine only, never on a real Windows.
    void disk_size_under_wine() {
#ifndef Q_OS_WIN
        QSKIP("The disk size comes from the Windows registry: this runs in the Windows build.");
#else
        // A missing or empty key has no child groups, so the test skips before it writes anything
        // to the registry.
        if (QSettings("HKEY_LOCAL_MACHINE\\Software\\Wine", QSettings::NativeFormat)
                .childGroups()
                .isEmpty())
            QSKIP("Not under Wine: WSL's own registry key stays as it is.");
        QTemporaryDir dir;
        QFile disk(dir.filePath("ext4.vhdx"));
        QVERIFY(disk.open(QIODevice::WriteOnly));
        // 5 << 20 is 5 × 1,048,576 = 5,242,880 bytes, which the card shows as "5.0 MB". Resizing
        // sets the length without writing any content.
        QVERIFY(disk.resize(5 << 20));
        disk.close();
        // A fresh GUID keeps the entry apart from registrations already under the key.
        const QString key =
            platform::lxss_key() + "\\" + QUuid::createUuid().toString(QUuid::WithBraces);
        // The destructor removes the entry however the test ends, including the early return of a
        // failed QVERIFY.
        struct Registered {
            QString key;
            ~Registered() { QSettings(key, QSettings::NativeFormat).remove(""); }
        } registered{key};
        {
            // The inner scope destroys the QSettings object, which writes its values out before
            // the fixture's page reads them.
            QSettings lxss(key, QSettings::NativeFormat);
            lxss.setValue("DistributionName", "Debian");
            // Unescaped, the prefix is \\?\, the Windows extended-length form, so the size lookup
            // has to cope with it in front of the folder.
            lxss.setValue("BasePath", "\\\\?\\" + QDir::toNativeSeparators(dir.path()));
            lxss.setValue("Version", 2);
        }

        // "Legacy" gets no registry entry, so its status must end after the version, with no size.
        Fixture f({sim_distro("Debian", "Stopped", true), sim_distro("Legacy")});
        QVERIFY(wait_idle(f.page));
        QCOMPARE(status_of(f.page, "Debian"), QStringLiteral("● Stopped   WSL2   5.0 MB"));
        QCOMPARE(status_of(f.page, "Legacy"), QStringLiteral("● Stopped   WSL2"));
#endif
    }
};

// Supplies a main() with the application object the widgets need. The .moc include follows because
// the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(TestMoreActionsE2e)
#include "test_more_actions_e2e.moc"
