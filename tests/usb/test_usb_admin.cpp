// What usbipd needs administrator rights for, inside the main window against the substitute
// programs: a refusal offers the same run as administrator, a declined prompt shows nothing,
// the allowance to attach without administrator, Detach All and Unbind All.

#include "usb_test_helpers.h"

#include "app/main_window.h"
#include "app/pages/usb_page.h"
#include "kit/dialog.h"
#include "kit/menu.h"
#include "kit/notification.h"
#include "support/sim_env.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace usbtest;

namespace {

/// Answers the next confirmation once the page's nested event loop shows it.
void when_asked(std::function<void(kit::ConfirmDialog*)> answer) {
    // Call this before the click that opens the dialog, since that click returns only once the
    // dialog is answered. The timer looks for it every 20 ms from inside the nested loop.
    auto* poll = new QTimer(qApp);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer)] {
        if (auto* dialog = qobject_cast<kit::ConfirmDialog*>(QApplication::activeModalWidget())) {
            // Stopped first, so that an event loop run by the answer cannot fire it again. It is
            // deleteLater() and not delete, because the timer's connection owns the lambda now
            // running.
            poll->stop();
            poll->deleteLater();
            answer(dialog);
        }
    });
    poll->start();
}

// Reads the substitutes' saved state, not the table, so it tells what happened to the device
// itself; empty for an unknown bus id.
QString state_of(const simenv::SimEnvironment& env, const QString& busid) {
    for (const simenv::SimUsbDevice& d : env.usb_devices()) {
        if (d.busid == busid)
            return d.state;
    }
    return {};
}

} // namespace

// Each test prepares its case and then calls open_window(); page() needs that window. _env is
// declared before _window, so the window is destroyed first.
class TestUsbAdmin : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void refused_bind_runs_as_administrator();
    void declined_prompt_shows_nothing();
    void allow_and_remove_the_allowance();
    void detach_all_and_unbind_all();
    void row_menu_by_the_keyboard();

private:
    void open_window(int rows);
    kelvane::UsbPage* page() const { return _window->usb_page; }
    /// The one open notification titled "Error", with its "Run as administrator" pressed.
    void run_as_administrator(const QString& refusal);
    /// Presses `name` in the row's menu, as a user does.
    void press_in_row_menu(int row, const char* name);

    std::unique_ptr<simenv::SimEnvironment> _env;
    std::unique_ptr<kelvane::MainWindow> _window;
};

void TestUsbAdmin::init() {
    _env = std::make_unique<simenv::SimEnvironment>();
    _env->set_distros({{"Ubuntu", "Running", 2, true}});
    // The tests rely on this order: 1-1 is row 0, 1-4 row 1 and 2-3 row 2. Elevation is off below,
    // so bind, unbind and policy changes are refused unless a test turns it on.
    _env->set_usb_devices({
        {"1-1", "0483:374b", "STM32 STLink", "Not shared", {}},
        {"1-4", "2b3c:4d5e", "Bluetooth Adapter", "Attached", "Ubuntu"},
        {"2-3", "3c4d:5e6f", "USB Serial Device (COM3)", "Attached", "Ubuntu"},
    });
    _env->set_elevated(false);
}

void TestUsbAdmin::cleanup() {
    // A test skipped before open_window() has no window. Otherwise the workers are waited for,
    // since they run programs that need the environment deleted next.
    if (_window)
        QTRY_VERIFY_WITH_TIMEOUT(workers_idle(_window.get()), 30000);
    _window.reset();
    _env.reset();
}

void TestUsbAdmin::open_window(int rows) {
    _window = std::make_unique<kelvane::MainWindow>();
    _window->show();
    QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
    QTest::mouseClick(_window->navigation_item("UsbPage"), Qt::LeftButton);
    QTRY_COMPARE(_window->current_page(), page());
    // The rows come from a run of usbipd.exe that ends some time after the page is shown, so they
    // are waited for.
    QTRY_COMPARE_WITH_TIMEOUT(table(page())->rowCount(), rows, 10000);
}

void TestUsbAdmin::run_as_administrator(const QString& refusal) {
    QTRY_VERIFY_WITH_TIMEOUT(notification(page(), "Error", refusal), 10000);
    kit::Notification* n = notification(page(), "Error", refusal);
    QVERIFY(n->action_button());
    QCOMPARE(n->action_button()->text(), QStringLiteral("Run as administrator"));
    QTest::mouseClick(n->action_button(), Qt::LeftButton);
    // Checked at once, without waiting: the press itself must take the notification away. An error
    // found later is then a new one.
    QVERIFY(!notification(page(), "Error", refusal));
}

void TestUsbAdmin::press_in_row_menu(int row, const char* name) {
    QTableWidget* t = table(page());
    auto* more = qobject_cast<QAbstractButton*>(t->cellWidget(row, 3));
    QVERIFY(more);
    QTest::mouseClick(more, Qt::LeftButton);
    kit::Menu* menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<kit::Menu*>(QApplication::activePopupWidget())));
    QAction* action = menu->findChild<QAction*>(QLatin1String(name));
    QVERIFY2(action && action->isEnabled(), name);
    // Clicking at the action's place sends the press through the menu's own mouse handling, which
    // calling trigger() would bypass.
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
    // The menu must be gone before the next step, or a later search for the active popup could
    // find this one.
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

// The refusal expected from bind, unbind and policy changes alike; run_as_administrator() finds
// the notification by this text.
const QString denied = QStringLiteral(
    "usbipd: error: Access denied; this operation requires administrator privileges.");

void TestUsbAdmin::refused_bind_runs_as_administrator() {
    open_window(3);
    click_row(table(page()), 0);
    click(page(), "bind_btn");
    run_as_administrator(denied);

    QTRY_VERIFY_WITH_TIMEOUT(notification(page(), "Success", "Device 1-1 bound successfully."),
                             10000);
    QTRY_COMPARE_WITH_TIMEOUT(table(page())->item(0, 2)->text(), QStringLiteral("Shared"), 10000);
    const QStringList bind{"usbipd.exe", "bind", "--busid", "1-1"};
    // Both runs are recorded with the same arguments: the refused one, then the one as
    // administrator.
    QCOMPARE(usbipd_calls(*_env, "bind"), (QList<QStringList>{bind, bind}));
    QCOMPARE(table(page())->currentRow(), 0);
}

void TestUsbAdmin::declined_prompt_shows_nothing() {
#ifdef Q_OS_WIN
    QSKIP("Windows' own prompt declines (ERROR_CANCELLED); Wine shows none to decline");
#endif
    // The first, ordinary run is still refused as usual; this setting decides what becomes of the
    // elevated run that follows.
    _env->set_accepts_elevation(false);
    open_window(3);
    click_row(table(page()), 1);
    click(page(), "unbind_btn");
    run_as_administrator(denied);
    // The elevated run started with the press and ends; nothing ran, and nothing is said.
    QTRY_VERIFY_WITH_TIMEOUT(workers_idle(_window.get()), 10000);
    QVERIFY(!notification(page(), "Error"));
    QVERIFY(!notification(page(), "Success"));
    // The one call is the refused run. A second would mean that the elevated one reached usbipd in
    // spite of the declined prompt.
    QCOMPARE(usbipd_calls(*_env, "unbind").size(), 1);
    QCOMPARE(state_of(*_env, "1-4"), QStringLiteral("Attached"));
}

void TestUsbAdmin::allow_and_remove_the_allowance() {
    open_window(3);
    press_in_row_menu(0, "allow_action");
    run_as_administrator(denied);
    QTRY_VERIFY_WITH_TIMEOUT(
        notification(page(), "Success",
                     "Device 1-1 can now be attached without administrator rights."),
        10000);
    QTRY_COMPARE_WITH_TIMEOUT(table(page())->item(0, 2)->text(), QStringLiteral("Allowed"), 10000);
    QCOMPARE(_env->policies().size(), 1);
    // The rule goes by hardware id, here the vid_pid of 1-1, not by bus id. On an empty list
    // value(0) gives a default rule, so the comparison fails without an assertion in QList.
    QCOMPARE(_env->policies().value(0).hardware_id, QStringLiteral("0483:374b"));
    const QStringList add{"usbipd.exe",  "policy",   "add",           "--effect", "Allow",
                          "--operation", "AutoBind", "--hardware-id", "0483:374b"};
    // The oldest policy call is the refused one; its arguments are compared in their exact order.
    QCOMPARE(usbipd_calls(*_env, "policy").value(0), add);

    // Allowed: attached without administrator rights and without binding it.
    click_row(table(page()), 0);
    click(page(), "attach_btn");
    QTRY_COMPARE_WITH_TIMEOUT(table(page())->item(0, 2)->text(), QStringLiteral("Attached"), 10000);
    QVERIFY(usbipd_calls(*_env, "bind").isEmpty());
    click(page(), "detach_btn");
    // Back to "Allowed", not "Shared": the device was never bound, and the rule still stands.
    QTRY_COMPARE_WITH_TIMEOUT(table(page())->item(0, 2)->text(), QStringLiteral("Allowed"), 10000);

    press_in_row_menu(0, "remove_allowance_action");
    run_as_administrator(denied);
    QTRY_VERIFY_WITH_TIMEOUT(
        notification(page(), "Success",
                     "Device 1-1 needs to be bound again before it can be attached."),
        10000);
    QTRY_COMPARE_WITH_TIMEOUT(table(page())->item(0, 2)->text(), QStringLiteral("Not shared"),
                              10000);
    QVERIFY(_env->policies().isEmpty());
}

void TestUsbAdmin::detach_all_and_unbind_all() {
    // With elevation on, unbind --all is not refused, so no run as administrator comes between the
    // steps.
    _env->set_elevated(true);
    open_window(3);
    click(page(), "detach_all_btn");
    QTRY_VERIFY_WITH_TIMEOUT(notification(page(), "Success", "Every device was detached."), 10000);
    // One run with --all is expected, not one run for each attached device.
    QCOMPARE(usbipd_calls(*_env, "detach"),
             (QList<QStringList>{{"usbipd.exe", "detach", "--all"}}));
    // Detaching keeps the binding, so both devices go back to "Shared" and not to "Not shared".
    QTRY_COMPARE_WITH_TIMEOUT(table(page())->item(2, 2)->text(), QStringLiteral("Shared"), 10000);
    QCOMPARE(table(page())->item(1, 2)->text(), QStringLiteral("Shared"));

    // Asked first; Enter alone keeps them shared.
    QString question;
    // question can be captured by reference because the click on unbind_all_btn returns after the
    // answer. Return presses the default button, here Cancel. If no dialog came, question would
    // stay empty and the comparison below would fail.
    when_asked([&question](kit::ConfirmDialog* dialog) {
        question = dialog->title() + u'|' + dialog->confirm_button()->text();
        QVERIFY(dialog->cancel_button()->isDefault());
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    click(page(), "unbind_all_btn");
    QCOMPARE(question, QStringLiteral("Unbind All Devices|Unbind All"));
    QVERIFY(usbipd_calls(*_env, "unbind").isEmpty());

    when_asked([](kit::ConfirmDialog* dialog) { dialog->confirm_button()->click(); });
    click(page(), "unbind_all_btn");
    QTRY_VERIFY_WITH_TIMEOUT(notification(page(), "Success", "Every device was unbound."), 10000);
    QCOMPARE(usbipd_calls(*_env, "unbind"),
             (QList<QStringList>{{"usbipd.exe", "unbind", "--all"}}));
    QTRY_COMPARE_WITH_TIMEOUT(table(page())->item(1, 2)->text(), QStringLiteral("Not shared"),
                              10000);
    QCOMPARE(table(page())->item(2, 2)->text(), QStringLiteral("Not shared"));
}

// The menu key opens the current row's menu, wherever the system puts the request (here over
// the first row).
void TestUsbAdmin::row_menu_by_the_keyboard() {
    open_window(3);
    QTableWidget* t = table(page());
    click_row(t, 1);
    // The point (1, 1) lies over row 0 while row 1 is current. A menu chosen by position would
    // belong to 1-1, which is not attached.
    QContextMenuEvent by_key(QContextMenuEvent::Keyboard, QPoint(1, 1),
                             t->viewport()->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(t->viewport(), &by_key);
    kit::Menu* menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<kit::Menu*>(QApplication::activePopupWidget())));
    QAction* keep = menu->findChild<QAction*>(QStringLiteral("keep_attached_action"));
    QVERIFY(keep);
    QVERIFY(keep->isEnabled()); // 1-4 is attached: it may be kept so
    QAction* allow = menu->findChild<QAction*>(QStringLiteral("allow_action"));
    QVERIFY(allow && allow->isEnabled());
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

// Runs the test slots, with init() before and cleanup() after each. The class is declared in a
// source file, so its moc output is included below.
QTEST_MAIN(TestUsbAdmin)
#include "test_usb_admin.moc"
