// What a newer wsl.exe lets the distributions page do, through the whole window against the
// substitute: an export in each format with its progress, the disk's size limit (with the stop
// it needs), the default user (and id's own error); and an older wsl.exe, against which the
// same window offers none of them and says why.

#include "window_fixture.h"

#include "app/pages/manage_dialogs.h"
#include "app/workers/wsl_capabilities.h"
#include "kit/buttons.h"
#include "kit/dialog.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

using namespace distrostest;

namespace {

using Fixture = WindowFixture;

// The menu is looked up after the click, so the button's own handler has run by then. Returns null
// when the card, its button or the menu is absent. A caller that gets a menu has to close it
// again, as choose() does.
QMenu* open_more_menu(QWidget* page, const QString& name) {
    kelvane::DistroCard* c = card(page, name);
    auto* more = c ? c->findChild<QToolButton*>("more_btn") : nullptr;
    if (!more)
        return nullptr;
    QTest::mouseClick(more, Qt::LeftButton);
    return c->findChild<QMenu*>("more_menu");
}

// Matches the whole text, so the item's trailing "…" counts: "Move" would not find "Move…". Null
// means that the menu has no such item, which is different from an item that is there but
// disabled.
QAction* menu_item(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

/// Chooses the enabled item of the card's More menu.
bool choose(QWidget* page, const QString& name, const QString& item) {
    // False covers three cases: no menu, no such item, or an item that is disabled. The dialog
    // opens in answer to trigger(), so the tests arm answer_with() or when_modal() before they
    // call this.
    QMenu* menu = open_more_menu(page, name);
    QAction* action = menu ? menu_item(menu, item) : nullptr;
    // Read before trigger(), so the result tells whether the item could be chosen at that moment,
    // whatever the action changes afterwards.
    const bool chosen = action && action->isEnabled();
    if (chosen)
        action->trigger();
    if (menu)
        menu->close();
    return chosen;
}

/// Once the window has read what this wsl.exe can do: within the usage text's time-out, however
/// slowly a loaded machine (or Wine) starts the program.
bool capabilities_read(const Fixture& f) {
    // Only a ceiling: the wait ends as soon as `read` turns true. At the ceiling the function
    // returns false, and the caller's QVERIFY stops the test there rather than at a menu item that
    // is still disabled.
    constexpr int beyond_the_time_out_ms = 45000;
    return QTest::qWaitFor([&f] { return f.page->capabilities().read; }, beyond_the_time_out_ms);
}

/// Types `text` into the dialog's field and answers it.
template <typename D>
void answer_with(const QString& field, const QString& text, bool yes, QString* asked = nullptr) {
    // Captured by value, because the handler runs after this function has returned and its
    // parameters are gone. `asked` is copied as a pointer, so the string it points to must live
    // until the dialog has been answered.
    when_modal<D>([=](D* dialog) {
        if (asked)
            *asked = dialog->content();
        // `template` is needed because the type of `dialog` depends on D; without it the compiler
        // reads the `<` as a comparison. If the field is not found, nothing is typed and the
        // button is still clicked.
        if (auto* edit = dialog->template findChild<QLineEdit*>(field))
            edit->setText(text);
        (yes ? dialog->confirm_button() : dialog->cancel_button())->click();
    });
}

// Gives an empty string for a missing card, a missing label and a hidden label alike, so text left
// in a label that is no longer shown does not count as progress.
QString change_line(QWidget* page, const QString& name) {
    kelvane::DistroCard* c = card(page, name);
    auto* label = c ? c->findChild<QLabel*>("changeStatus") : nullptr;
    return label && label->isVisible() ? label->text() : QString();
}

} // namespace

Q_DECLARE_METATYPE(QList<QStringList>)

class TestNewerWslE2e : public QObject {
    Q_OBJECT
private slots:
    // QTEST_MAIN has already made the application when this runs, so the test's own windows are
    // not affected. What changes is the environment that programs started later inherit.
    void initTestCase() {
        // No terminal windows.
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
    }

    void export_in_each_format_data() {
        QTest::addColumn<QString>("typed");  // below the work folder
        QTest::addColumn<QString>("filter"); // the filter chosen in the save dialog
        QTest::addColumn<QString>("written");
        // Empty for a plain export: the command must then end at the path, without any --format.
        QTest::addColumn<QStringList>("format"); // what follows the path
        QTest::newRow("tar, a plain export") << "u.tar"
                                             << "TAR Archive (*.tar)"
                                             << "u.tar" << QStringList{};
        // The typed name has no extension, so the chosen filter decides both: "u" becomes
        // "u.tar.gz" and the format is tar.gz.
        QTest::newRow("gzip by its filter") << "u"
                                            << "Gzip-compressed TAR Archive (*.tar.gz)"
                                            << "u.tar.gz" << QStringList{"--format", "tar.gz"};
        // Typed extension and filter disagree here, and the extension wins: the name stays
        // "u.tar.xz" and gets no further ".tar".
        QTest::newRow("xz by the typed extension")
            << "u.tar.xz"
            << "TAR Archive (*.tar)"
            << "u.tar.xz" << QStringList{"--format", "tar.xz"};
        // The file ends in .vhdx while the format's argument is "vhd". The space in the name shows
        // that the path reaches wsl.exe as one argument.
        QTest::newRow("disk image") << "my disk"
                                    << "Virtual Hard Disk (*.vhdx)"
                                    << "my disk.vhdx" << QStringList{"--format", "vhd"};
    }

    void export_in_each_format() {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        QFETCH(QStringList, format);
        Fixture f({sim_distro("Ubuntu", "Stopped", true)});
        f.env.set_export_duration_ms(2500); // the archive grows while the card shows it
        QVERIFY(capabilities_read(f));
        QVERIFY(wait_idle(f.page));
        QTemporaryDir dir;
        const QString path = dir.filePath(typed);
        // Armed before the click on Export, which brings the dialog up. The references it captures
        // are locals of this test, which stay alive while the test waits below.
        when_modal<QFileDialog>([&](QFileDialog* dialog) {
            dialog->selectNameFilter(filter);
            dialog->selectFile(path);
            // The name field of Qt's own file dialog. The whole path goes into it, so that what is
            // accepted is exactly the typed name, although no such file exists yet.
            if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"))
                name->setText(path);
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // QFileDialog's version still runs and completes the name.
            static_cast<QDialog*>(dialog)->accept();
        });
        QTest::mouseClick(button(card(f.page, "Ubuntu"), "Export"), Qt::LeftButton);
        // The card's progress: its time and the size the file has reached.
        static const QRegularExpression progress(
            QStringLiteral("^Exporting… \\d+:\\d\\d · (\\d+ bytes|\\d+\\.\\d [KMGT]B)$"));
        // Polled while the slowed export is still running. The size is a required part of the
        // pattern: "Exporting… 0:01 · 1.5 KB" matches, "Exporting… 0:01" alone does not.
        QTRY_VERIFY_WITH_TIMEOUT(progress.match(change_line(f.page, "Ubuntu")).hasMatch(), 10000);
        // Shown and passed on in the system's form.
        const QString target = QDir::toNativeSeparators(dir.filePath(written));
        QTRY_VERIFY_WITH_TIMEOUT(
            notification(f.page, "Success", "'Ubuntu' exported successfully to:\n" + target),
            20000);
        // The whole argument list is compared, not a part of it. For the gzip row that is
        // --export, Ubuntu, the path, --format, tar.gz; for the plain row just the first three, so
        // an unwanted --format would fail.
        QVERIFY(wsl_calls(f.env).contains(QStringList({"--export", "Ubuntu", target}) + format));
        QVERIFY(QFileInfo(dir.filePath(written)).size() > 0);
        // The fixture goes out of scope next; the change has to be over before its window is
        // destroyed.
        QVERIFY(wait_idle(f.page));
    }

    void disk_size_limit() {
        // Two distributions in two states, so that both paths run in one window. Their order
        // matters: Debian is read back below as distros().at(1).
        Fixture f({sim_distro("Ubuntu", "Running", true), sim_distro("Debian")});
        QVERIFY(capabilities_read(f));
        QVERIFY(wait_idle(f.page));

        // Stopped: the limit alone; the dialog tells the disk's size (unknown off Windows).
        QString asked;
        // The bare number is typed; the unit is added by the program. "256" comes back as "256 GB"
        // in the notification and as the argument "256GB" in the call.
        answer_with<kelvane::DiskLimitDialog>("disk_limit_edit", "256", true, &asked);
        QVERIFY(choose(f.page, "Debian", "Disk size limit…"));
        QTRY_VERIFY_WITH_TIMEOUT(
            notification(f.page, "Success", "The disk of 'Debian' may now grow to 256 GB."), 15000);
#ifndef Q_OS_WIN
        QVERIFY2(asked.startsWith("The size of the disk of 'Debian' cannot be read here."),
                 qPrintable(asked));
#endif
        QVERIFY(
            wsl_calls(f.env).contains(QStringList({"--manage", "Debian", "--resize", "256GB"})));
        // The simulated distribution itself has the new limit, so the call was carried out and not
        // just recorded.
        QCOMPARE(f.env.distros().at(1).disk_limit_gb, 256);
        QVERIFY(wait_idle(f.page));

        // Running: it must stop first, and is asked; no stops without consent.
        QString consent;
        answer_with<kelvane::DiskLimitDialog>("disk_limit_edit", "2048", true);
        // A second handler, for the question that follows the limit dialog. It is armed in advance
        // too, since one choose() leads through both dialogs.
        when_modal<kit::ConfirmDialog>([&](kit::ConfirmDialog* dialog) {
            // DiskLimitDialog is itself a ConfirmDialog, so this handler can meet it first. It
            // must return without a click, or it would cancel the dialog that the other handler is
            // there to fill in.
            if (qobject_cast<kelvane::DiskLimitDialog*>(dialog))
                return;
            consent = dialog->content();
            dialog->cancel_button()->click();
        });
        QVERIFY(choose(f.page, "Ubuntu", "Disk size limit…"));
        QTRY_VERIFY_WITH_TIMEOUT(!consent.isEmpty(), 10000);
        QCOMPARE(consent, QStringLiteral("'Ubuntu' is running. It must stop before its disk size "
                                         "limit changes to 2048 GB.\nStop it and change the "
                                         "limit now?"));
        QVERIFY(wait_idle(f.page));
        // Has to stand before the second round below, in which the user agrees and a --terminate
        // is expected in the same list of calls.
        QVERIFY(!wsl_calls(f.env).contains(QStringList({"--terminate", "Ubuntu"})));

        answer_with<kelvane::DiskLimitDialog>("disk_limit_edit", "2048", true);
        when_modal<kit::ConfirmDialog>([](kit::ConfirmDialog* dialog) {
            // The same distinction as above, this time with consent: only the question about
            // stopping is confirmed here, and the limit dialog is left to answer_with().
            if (!qobject_cast<kelvane::DiskLimitDialog*>(dialog))
                dialog->confirm_button()->click();
        });
        QVERIFY(choose(f.page, "Ubuntu", "Disk size limit…"));
        QTRY_VERIFY_WITH_TIMEOUT(
            notification(f.page, "Success", "The disk of 'Ubuntu' may now grow to 2048 GB."),
            15000);
        const QList<QStringList> calls = wsl_calls(f.env);
        const auto stop = calls.indexOf(QStringList({"--terminate", "Ubuntu"}));
        const auto resize =
            calls.indexOf(QStringList({"--manage", "Ubuntu", "--resize", "2048GB"}));
        // indexOf() gives -1 for a call that was not made. With stop at 0 or more, a resize of -1
        // cannot be greater, so this one line proves that both calls were made and that the stop
        // came first.
        QVERIFY(stop >= 0 && resize > stop);
        QVERIFY(wait_idle(f.page));
    }

    void disk_size_limit_refused() {
        Fixture f({sim_distro("Ubuntu", "Stopped", true)});
        QVERIFY(capabilities_read(f));
        QVERIFY(wait_idle(f.page));
        // A number that is no size keeps the dialog's button disabled.
        bool disabled = false;
        // "0" is a number but no size. The button's state is read before the cancel click, while
        // the dialog is still open.
        when_modal<kelvane::DiskLimitDialog>([&](kelvane::DiskLimitDialog* dialog) {
            dialog->findChild<QLineEdit*>("disk_limit_edit")->setText("0");
            disabled = !dialog->confirm_button()->isEnabled();
            dialog->cancel_button()->click();
        });
        QVERIFY(choose(f.page, "Ubuntu", "Disk size limit…"));
        // Stays false if the dialog did not appear at all, so this also proves that the handler
        // ran.
        QTRY_VERIFY(disabled);
        // wsl.exe's own refusal is shown as it is.
        simenv::SimDistro sparse = sim_distro("Ubuntu", "Stopped", true);
        sparse.sparse = true;
        // Replaced behind the open window, with the same name and state. The card on the page
        // therefore still fits, while the disk that wsl.exe is asked to resize is now sparse.
        f.env.set_distros({sparse});
        answer_with<kelvane::DiskLimitDialog>("disk_limit_edit", "100", true);
        QVERIFY(choose(f.page, "Ubuntu", "Disk size limit…"));
        // Waits for an error of any content first; the next line then checks its words, so a wrong
        // message fails with its own line instead of a time-out.
        QTRY_VERIFY_WITH_TIMEOUT(notification(f.page, "Error"), 15000);
        QVERIFY(notification(f.page, "Error")->content().contains("cannot be a sparse file"));
        QVERIFY(wait_idle(f.page));
    }

    void default_user_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("content");
        QTest::newRow("known") << "root"
                               << "Success"
                               << "'root' is now the default user of 'Debian'.";
        // id's own words, as the distribution printed them.
        QTest::newRow("unknown") << "bob"
                                 << "Error"
                                 << "/usr/bin/id: 'bob': no such user";
    }

    void default_user() {
        QFETCH(QString, user);
        QFETCH(QString, title);
        QFETCH(QString, content);
        Fixture f({sim_distro("Ubuntu", "Running", true), sim_distro("Debian")});
        QVERIFY(capabilities_read(f));
        QVERIFY(wait_idle(f.page));
        QString asked;
        answer_with<kelvane::DefaultUserDialog>("default_user_edit", user, true, &asked);
        QVERIFY(choose(f.page, "Debian", "Default user…"));
        QTRY_VERIFY_WITH_TIMEOUT(notification(f.page, title, content), 15000);
        // Checked in both rows: Debian is not running, and the dialog has to say that setting the
        // user starts it.
        QVERIFY(asked.contains("'Debian' will start"));
        // The call is made for the unknown user too. The refusal is thus the distribution's
        // answer, not a check made in the window beforehand.
        QVERIFY(wsl_calls(f.env).contains(
            QStringList({"--manage", "Debian", "--set-default-user", user})));
        // After the refusal the simulated distribution must keep the user it had, "user"; after a
        // success it has the typed one.
        QCOMPARE(f.env.distros().at(1).default_user, title == "Success" ? user : "user");
        QVERIFY(wait_idle(f.page));
    }

    void older_wsl_offers_none_and_says_why() {
        // The window reads the usage text once, at start: the older wsl.exe is there first.
        simenv::SimEnvironment env;
        env.set_distros({sim_distro("Ubuntu", "Stopped", true)});
        env.set_old_wsl(true);
        // Declared after `env`, so it is destroyed before it, and the substitute outlives the
        // window that calls it.
        kelvane::MainWindow window;
        window.show();
        // `read` means that the reading has ended, not that anything was found: it turns true for
        // the older program as well, and has() then answers for a single feature.
        QTRY_VERIFY_WITH_TIMEOUT(window.distros_page->capabilities().read, 45000);
        QVERIFY(wait_idle(window.distros_page));
        QVERIFY(!window.distros_page->capabilities().has(kelvane::wsl::Feature::resize_disk));

        QMenu* menu = open_more_menu(window.distros_page, "Ubuntu");
        QVERIFY(menu);
        // QMenu shows no tooltips of its actions unless told to. Without this property the reason
        // checked below would be set but not seen.
        QVERIFY(menu->toolTipsVisible());
        for (const QString item : {"Move…", "Disk size limit…", "Default user…"}) {
            QAction* action = menu_item(menu, item);
            QVERIFY2(action && !action->isEnabled(), qPrintable(item));
            QCOMPARE(action->toolTip(),
                     QStringLiteral("Needs a newer WSL. Run 'wsl --update' and try again."));
        }
        // The counterpart: an item that needs no newer wsl.exe stays usable, so the menu is not
        // simply disabled as a whole.
        QVERIFY(menu_item(menu, "Duplicate…")->isEnabled());
        menu->close();

        QStringList filters;
        // Takes the offered filters and rejects the dialog, so no export starts from this test.
        when_modal<QFileDialog>([&](QFileDialog* dialog) {
            filters = dialog->nameFilters();
            dialog->reject();
        });
        QTest::mouseClick(button(card(window.distros_page, "Ubuntu"), "Export"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!filters.isEmpty(), 10000);
        // An exact, ordered comparison: any compressed or disk image filter that is still offered
        // would fail it.
        QCOMPARE(filters, QStringList({"TAR Archive (*.tar)", "All Files (*)"}));
        QVERIFY(wait_idle(&window));
        // The window is a local of this test and dies at the end of the scope, so its workers are
        // joined first.
        join_workers(&window);
    }
};

QTEST_MAIN(TestNewerWslE2e)
#include "test_newer_wsl_e2e.moc"
