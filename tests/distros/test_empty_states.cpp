// Each page that has nothing to list says why and offers the next step, inside the main window
// and against the substitute programs: without wsl.exe, without distributions, without
// usbipd.exe, and after a listing that failed.

#include "distros_test_helpers.h"

#include "app/main_window.h"
#include "app/pages/empty_states.h"
#include "app/pages/install_page.h"
#include "app/pages/usb_page.h"
#include "app/workers/worker.h"
#include "kit/buttons.h"
#include "kit/dialog.h"
#include "kit/empty_state.h"

#include <QTableWidget>

using namespace distrostest;

namespace {

/// The window, built once the substitutes are as the test wants them.
struct Window {
    explicit Window(const QStringList& missing_programs,
                    const QList<simenv::SimDistro>& distros = {}) {
        env.set_distros(distros);
        for (const QString& program : missing_programs)
            env.hide_program(program);
        window = std::make_unique<kelvane::MainWindow>();
        window->show();
    }
    ~Window() { join_workers(window.get()); }
    simenv::SimEnvironment env;
    std::unique_ptr<kelvane::MainWindow> window;
};

kit::EmptyState* state(QWidget* page, const char* name) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* found = page->findChild<kit::EmptyState*>(QLatin1String(name));
    return found && found->isVisibleTo(page) ? found : nullptr;
}

QLabel* link(kit::EmptyState* state) {
    for (QLabel* label : state->findChildren<QLabel*>()) {
        if (label->openExternalLinks())
            return label;
    }
    return nullptr;
}

QAbstractButton* reload_button(QWidget* page) {
    for (QAbstractButton* each : page->findChildren<QAbstractButton*>()) {
        if (each->toolTip() == QStringLiteral("Reload available distributions"))
            return each;
    }
    return nullptr;
}

QPushButton* step(kit::EmptyState* state, const QString& text) {
    return button(state, text);
}

} // namespace

class TestEmptyStates : public QObject {
    Q_OBJECT
private slots:
    // Both pages that need wsl.exe explain WSL and offer to install it; the link goes to the
    // guide. The banner stays until a listing succeeds.
    void without_wsl() {
        Window w({QStringLiteral("wsl.exe")});
        for (QWidget* page : {static_cast<QWidget*>(w.window->distros_page),
                              static_cast<QWidget*>(w.window->install_page)}) {
            QTRY_VERIFY_WITH_TIMEOUT(state(page, "noWslState"), 10000);
            kit::EmptyState* s = state(page, "noWslState");
            QVERIFY(s->text().startsWith(QStringLiteral("WSL is not installed")));
            QVERIFY(s->text().contains(QStringLiteral("Windows Subsystem for Linux")));
            QVERIFY(step(s, QStringLiteral("Install WSL")));
            QVERIFY(step(s, QStringLiteral("Install WSL"))->isEnabled());
            QVERIFY(link(s));
            QVERIFY(link(s)->text().contains(QLatin1String(kelvane::wsl_docs_url)));
        }
        QVERIFY(wait_idle(w.window.get()));
        kit::Notification* banner =
            notification(w.window->distros_page, "Error", "wsl.exe not found");
        QVERIFY(banner);
        QCOMPARE(banner->duration_ms(), 0);

        // A refresh that fails the same way neither stacks a second banner nor rebuilds the state.
        QPointer<kit::EmptyState> shown = state(w.window->distros_page, "noWslState");
        w.window->distros_page->refresh();
        QVERIFY(wait_idle(w.window.get()));
        QCOMPARE(shown.data(), state(w.window->distros_page, "noWslState"));
        int banners = 0;
        for (kit::Notification* n : w.window->findChildren<kit::Notification*>())
            banners += n->title() == "Error" ? 1 : 0;
        QCOMPARE(banners, 1);

        // Once WSL is there, the listing shows the distributions and takes the banner away.
        w.env.set_distros({sim_distro("Debian")});
        w.env.show_program(QStringLiteral("wsl.exe"));
        w.window->distros_page->refresh();
        QVERIFY(wait_idle(w.window.get()));
        QCOMPARE(card_names(w.window->distros_page), QStringList{"Debian"});
        QVERIFY(!state(w.window->distros_page, "noWslState"));
        QTRY_VERIFY(!notification(w.window->distros_page, "Error"));
    }

    // "Install WSL" asks first, names its action and cancels on Enter; confirmed, a console runs
    // wsl --install on a worker thread and the page polls for the distribution it adds.
    void install_wsl_asks_then_opens_console() {
        Window w({QStringLiteral("wsl.exe")});
        kelvane::DistrosPage* page = w.window->distros_page;
        QTRY_VERIFY_WITH_TIMEOUT(state(page, "noWslState"), 10000);
        QVERIFY(wait_idle(w.window.get()));

        QString title, confirm_text;
        when_modal<kit::ConfirmDialog>([&](kit::ConfirmDialog* dialog) {
            title = dialog->title();
            confirm_text = dialog->confirm_button()->text();
            QTest::keyClick(dialog, Qt::Key_Return); // Enter alone: Cancel
        });
        QTest::mouseClick(step(state(page, "noWslState"), "Install WSL"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(title, QStringLiteral("Install WSL"), 10000);
        QCOMPARE(confirm_text, QStringLiteral("Install"));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(page->findChildren<kelvane::ActionWorker*>().isEmpty());

        // wsl.exe is back on the system (the stub that installs WSL) once the user confirms.
        w.env.show_program(QStringLiteral("wsl.exe"));
        when_modal<kit::ConfirmDialog>(
            [](kit::ConfirmDialog* dialog) { dialog->confirm_button()->click(); });
        QTest::mouseClick(step(state(page, "noWslState"), "Install WSL"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(notification(page, "Installer Launched"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(wsl_calls(w.env).contains(QStringList{"--install"}), 10000);
        QCOMPARE(page->poll_max(), 120);
        QTRY_COMPARE_WITH_TIMEOUT(card_names(page), QStringList{"Ubuntu"}, 20000);
    }

    // Without wsl.exe the console cannot open either: the page says so and stays as it was.
    void install_wsl_without_wsl_exe_fails() {
        Window w({QStringLiteral("wsl.exe")});
        kelvane::DistrosPage* page = w.window->distros_page;
        QTRY_VERIFY_WITH_TIMEOUT(state(page, "noWslState"), 10000);
        when_modal<kit::ConfirmDialog>(
            [](kit::ConfirmDialog* dialog) { dialog->confirm_button()->click(); });
        QTest::mouseClick(step(state(page, "noWslState"), "Install WSL"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(
            notification(page, "Failed to Launch Installer", "wsl.exe not found."), 10000);
        QVERIFY(state(page, "noWslState"));
        QVERIFY(!page->poll_timer()->isActive());
    }

    // WSL without distributions: the page's empty text and "Go to Install", which shows the
    // install page.
    void no_distributions_goes_to_install() {
        Window w({});
        kelvane::DistrosPage* page = w.window->distros_page;
        QTRY_VERIFY_WITH_TIMEOUT(state(page, "noDistrosState"), 10000);
        kit::EmptyState* s = state(page, "noDistrosState");
        QCOMPARE(s->text(),
                 QStringLiteral("No WSL distributions found. Go to the Install tab to add one."));
        QPushButton* go = step(s, "Go to Install");
        QVERIFY(go);
        QTest::mouseClick(go, Qt::LeftButton);
        QCOMPARE(w.window->current_page(), w.window->install_page);
    }

    // A listing that fails for another reason says why the page is empty, on the page, until
    // a listing succeeds: also on a page opened long after its banner would have gone.
    void failed_listing_stays_on_empty_page_data() {
        QTest::addColumn<QString>("page_name");
        QTest::newRow("distributions") << "DistrosPage";
        QTest::newRow("install") << "InstallPage";
        QTest::newRow("usb") << "UsbPage";
    }
    void failed_listing_stays_on_empty_page() {
        QFETCH(QString, page_name);
        simenv::Fault fault;
        fault.exit_code = 1;
        fault.out = QByteArray();
        const QString message = QStringLiteral("The service cannot be started.");
        Window w({});
        // Built already: the next listing of the page is the one that fails.
        QVERIFY(wait_idle(w.window.get()));
        QWidget* page = w.window->findChild<QWidget*>(page_name);
        QVERIFY(page);
        if (page_name == "UsbPage") {
            fault.err = message.toUtf8();
            w.env.set_usb_devices({});
            w.env.set_fault("usbipd.exe", "list", fault);
            QMetaObject::invokeMethod(page, "refresh");
        } else {
            fault.err = utf16le(message);
            w.env.set_fault("wsl.exe", page_name == "InstallPage" ? "list-online" : "list-verbose",
                            fault);
            if (page_name == "InstallPage")
                QTest::mouseClick(reload_button(w.window->install_page), Qt::LeftButton);
            else
                w.window->distros_page->refresh();
        }
        QTRY_VERIFY_WITH_TIMEOUT(state(page, "failedState"), 10000);
        QVERIFY(state(page, "failedState")->text().endsWith(message));
        w.env.clear_faults();
    }

    // Without usbipd.exe: what usbipd-win is and its link, in place of the table, with the
    // page's actions disabled; a listing that succeeds brings the table and the actions back.
    void without_usbipd() {
        Window w({QStringLiteral("usbipd.exe")});
        kelvane::UsbPage* page = w.window->usb_page;
        QTRY_VERIFY_WITH_TIMEOUT(state(page, "noUsbipdState"), 10000);
        kit::EmptyState* s = state(page, "noUsbipdState");
        QVERIFY(s->text().startsWith(QStringLiteral("usbipd-win is not installed")));
        QVERIFY(link(s) && link(s)->text().contains(QLatin1String(kelvane::usbipd_url)));
        QVERIFY(!page->findChild<QTableWidget*>()->isVisibleTo(page));
        for (const char* name :
             {"bind_btn", "attach_btn", "detach_btn", "unbind_btn", "force_check"})
            QVERIFY2(!page->findChild<QWidget*>(QLatin1String(name))->isEnabled(), name);

        w.env.show_program(QStringLiteral("usbipd.exe"));
        page->refresh();
        QTRY_VERIFY_WITH_TIMEOUT(!state(page, "noUsbipdState"), 10000);
        QVERIFY(page->findChild<QTableWidget*>()->isVisibleTo(page));
        for (const char* name :
             {"bind_btn", "attach_btn", "detach_btn", "unbind_btn", "force_check"})
            QVERIFY2(page->findChild<QWidget*>(QLatin1String(name))->isEnabled(), name);
        QTRY_VERIFY(!notification(page, "USB Warning"));
    }
};

QTEST_MAIN(TestEmptyStates)
#include "test_empty_states.moc"
