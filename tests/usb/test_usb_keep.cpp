// Keep attached inside the main window against the substitute usbipd.exe's attach loop: on and
// off, a replug while kept, a loop that ends by itself, and closing with a kept device.

#include "usb_test_helpers.h"

#include "app/main_window.h"
#include "app/pages/usb_page.h"
#include "app/pages/usb_states.h"
#include "app/workers/long_run_worker.h"
#include "app/workers/worker.h"
#include "kit/dialog.h"
#include "kit/menu.h"
#include "kit/notification.h"
#include "support/sim_env.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace usbtest;

namespace {

// Call it before the step that opens the dialog. The timer fires from whichever event loop is
// running, a dialog's own included, so the answer can come while the code that opened the dialog
// is still waiting. It polls until a ConfirmDialog is the active modal widget, so an answer left
// unused would go to a later dialog.
void when_asked(std::function<void(kit::ConfirmDialog*)> answer) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer)] {
        if (auto* dialog = qobject_cast<kit::ConfirmDialog*>(QApplication::activeModalWidget())) {
            // Stopped before answering, because the answer's click can process more events and
            // another tick would answer twice. The deletion is deferred because the running
            // lambda, with the answer in it, goes away with the timer.
            poll->stop();
            poll->deleteLater();
            answer(dialog);
        }
    });
    poll->start();
}

// With `connected` false this is the same device pulled out. The bus id stays 1-1, so plugging it
// in again counts as a return.
simenv::SimUsbDevice stlink(const QString& state, bool connected = true) {
    simenv::SimUsbDevice d{"1-1", "0483:374b", "STM32 STLink", state, {}};
    d.connected = connected;
    return d;
}

const simenv::SimUsbDevice keyboard{"1-4", "046d:c52b", "USB Input Device", "Not shared", {}};

/// Whether every attach loop below `root` has ended (its child is gone once its thread is).
bool loops_ended(QObject* root) {
    // The search covers all depths. Finding no loop also counts as ended, so a worker that is
    // already deleted does not fail the check.
    for (const kelvane::LongRunWorker* loop : root->findChildren<kelvane::LongRunWorker*>()) {
        if (!loop->isFinished())
            return false;
    }
    return true;
}

} // namespace

class TestUsbKeep : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void kept_through_a_replug_then_turned_off();
    void a_loop_that_ends_by_itself_says_why();
    void closing_with_a_kept_device_leaves_no_child();

private:
    void open_window(int rows);
    kelvane::UsbPage* page() const { return _window->usb_page; }
    void toggle_keep(int row);
    // The columns are bus id, device, state and More button, 0 to 3. The row must exist.
    QString state_cell(int row) const { return table(page())->item(row, 2)->text(); }

    // Declared before the window, so it outlives the window when members are destroyed in reverse
    // order.
    std::unique_ptr<simenv::SimEnvironment> _env;
    std::unique_ptr<kelvane::MainWindow> _window;
};

void TestUsbKeep::init() {
    _env = std::make_unique<simenv::SimEnvironment>();
    // The attach loop needs a running WSL 2 distribution; the test of a loop that ends by itself
    // replaces this one with a stopped one.
    _env->set_distros({{"Ubuntu", "Running", 2, true}});
    _env->set_usb_devices({stlink("Shared"), keyboard});
}

void TestUsbKeep::cleanup() {
    if (_window) {
        // A loop runs for as long as its device is kept, so it has to be told to stop before the
        // wait for idle workers can succeed.
        _window->usb_page->stop_keeping_all();
        QTRY_VERIFY_WITH_TIMEOUT(workers_idle(_window.get()), 30000);
    }
    _window.reset();
    _env.reset();
}

// Distributions and devices must be set before this call, since the page lists them once the
// window is up. `rows` is the number of devices expected.
void TestUsbKeep::open_window(int rows) {
    _window = std::make_unique<kelvane::MainWindow>();
    _window->show();
    QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
    QTest::mouseClick(_window->navigation_item("UsbPage"), Qt::LeftButton);
    QTRY_COMPARE(_window->current_page(), page());
    QTRY_COMPARE_WITH_TIMEOUT(table(page())->rowCount(), rows, 10000);
}

// As a user does: the row's More button, then Keep attached in its menu.
void TestUsbKeep::toggle_keep(int row) {
    auto* more = qobject_cast<QAbstractButton*>(table(page())->cellWidget(row, 3));
    QVERIFY(more);
    QTest::mouseClick(more, Qt::LeftButton);
    kit::Menu* menu = nullptr;
    // The menu may open only after the click has returned, so the assignment is repeated with each
    // retry until the popup is there.
    QTRY_VERIFY((menu = qobject_cast<kit::Menu*>(QApplication::activePopupWidget())));
    QAction* keep = menu->findChild<QAction*>(QStringLiteral("keep_attached_action"));
    QVERIFY(keep && keep->isEnabled());
    // Clicking at the action's place in the menu goes through the menu's own mouse handling, which
    // triggering the action would bypass.
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(keep).center());
    // A popup still open would take the next click meant for the page.
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void TestUsbKeep::kept_through_a_replug_then_turned_off() {
    open_window(2);
    toggle_keep(0);
    QTRY_COMPARE_WITH_TIMEOUT(state_cell(0), QStringLiteral("Attached (kept)"), 10000);
    const QStringList loop{"usbipd.exe", "attach", "--wsl", "--busid", "1-1", "--auto-attach"};
    // Comparing the whole list also proves that there was just one attach call.
    QCOMPARE(usbipd_calls(*_env, "attach"), QList<QStringList>{loop});
    QCOMPARE(page()->kept_devices(), QStringList{"1-1"});
    QTRY_VERIFY_WITH_TIMEOUT(
        table(page())->item(0, 2)->toolTip().startsWith(QStringLiteral("WSL ")), 10000);
    QVERIFY(table(page())->item(0, 2)->toolTip().contains(
        QStringLiteral("Nothing of it is kept after Kelvane closes.")));
    // Detaching a kept device would be undone at once by its loop.
    click_row(table(page()), 0);
    QVERIFY(!child<QAbstractButton>(page(), "detach_btn")->isEnabled());
    // The only attached device is the kept one, so detaching all has nothing left to act on.
    QVERIFY(!child<QAbstractButton>(page(), "detach_all_btn")->isEnabled());

    // Unplugged: gone from usbipd's listing, shown as kept while it waits; only keeping it
    // applies. Back: attached again by the loop.
    _env->set_usb_devices({stlink("Shared", false), keyboard});
    // The waiting device moves below the listed ones, from row 0 to row 1, so the checks that
    // follow use row 1.
    QTRY_COMPARE_WITH_TIMEOUT(busids(table(page())), (QStringList{"1-4", "1-1"}), 10000);
    QCOMPARE(state_cell(1), QStringLiteral("Unplugged (kept)"));
    QCOMPARE(table(page())->item(1, 1)->text(), QStringLiteral("STM32 STLink"));
    click_row(table(page()), 1);
    for (const char* name : {"bind_btn", "attach_btn", "detach_btn", "unbind_btn"}) {
        auto* button = child<QAbstractButton>(page(), name);
        QVERIFY2(!button->isEnabled(), name);
        QCOMPARE(button->toolTip(), QStringLiteral("The device is unplugged; Kelvane attaches it "
                                                   "again when it returns."));
    }
    _env->set_usb_devices({stlink("Shared"), keyboard});
    // The order is awaited first: until 1-1 is back on top, row 0 is the keyboard's.
    QTRY_COMPARE_WITH_TIMEOUT(busids(table(page())), (QStringList{"1-1", "1-4"}), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(state_cell(0), QStringLiteral("Attached (kept)"), 10000);
    // The environment set the device back to Shared, so Attached here shows that the loop really
    // attached it and not just that the page says so.
    QCOMPARE(_env->usb_devices().value(0).state, QStringLiteral("Attached"));
    QCOMPARE(usbipd_calls(*_env, "attach").size(), 1); // the same loop did it

    // Off: the loop ends, and the device stays attached until it is unplugged.
    toggle_keep(0);
    QTRY_VERIFY_WITH_TIMEOUT(
        notification(page(), "Keep attached",
                     "Device 1-1 is no longer kept attached; it stays attached until it is "
                     "unplugged."),
        10000);
    QTRY_VERIFY_WITH_TIMEOUT(loops_ended(_window.get()), 10000);
    QVERIFY(page()->kept_devices().isEmpty());
    // The cell can still say kept for a moment after the loop has ended, hence the retry.
    QTRY_COMPARE_WITH_TIMEOUT(state_cell(0), QStringLiteral("Attached"), 10000);
    QCOMPARE(_env->usb_devices().value(0).state, QStringLiteral("Attached"));
    QVERIFY(child<QAbstractButton>(page(), "detach_btn")->isEnabled());
}

void TestUsbKeep::a_loop_that_ends_by_itself_says_why() {
    // Set before the window opens, so the loop started below finds no running distribution and
    // exits with usbipd's error, which the notification quotes after the page's own words.
    _env->set_distros({{"Ubuntu", "Stopped", 2, true}});
    open_window(2);
    toggle_keep(0);
    QTRY_VERIFY_WITH_TIMEOUT(
        notification(page(), "Error",
                     "Device 1-1 is no longer kept attached: usbipd: error: There is no WSL 2 "
                     "distribution running; keep a command prompt to a WSL 2 distribution open "
                     "to leave it running."),
        10000);
    QVERIFY(page()->kept_devices().isEmpty());
    QCOMPARE(state_cell(0), QStringLiteral("Shared"));
}

void TestUsbKeep::closing_with_a_kept_device_leaves_no_child() {
    open_window(2);
    toggle_keep(0);
    QTRY_COMPARE_WITH_TIMEOUT(state_cell(0), QStringLiteral("Attached (kept)"), 10000);

    // Asked once, Cancel by default: kept open, still kept.
    QString question;
    // Armed before close(), which brings up the question. The captured text doubles as the sign
    // that the dialog was seen.
    when_asked([&question](kit::ConfirmDialog* dialog) {
        question = dialog->content();
        QVERIFY(dialog->cancel_button()->isDefault());
        dialog->cancel_button()->click();
    });
    _window->close();
    QTRY_VERIFY(!question.isEmpty());
    // The first check ties the dialog to the page's own text for 1-1; the second pins the promise
    // itself, whatever that function returns.
    QCOMPARE(question, kelvane::kept_devices_close_text({"1-1"}));
    QVERIFY(question.contains(QStringLiteral("stays attached until it is unplugged")));
    QVERIFY(_window->isVisible());
    QCOMPARE(page()->kept_devices(), QStringList{"1-1"});

    when_asked([](kit::ConfirmDialog* dialog) { dialog->confirm_button()->click(); });
    _window->close();
    QTRY_VERIFY_WITH_TIMEOUT(!_window->isVisible(), 10000);
    // As the application does once its event loop has returned.
    kelvane::finish_workers(_window.get());
    // Checked without a retry: the loops must have ended by the time finish_workers returns.
    QVERIFY(loops_ended(_window.get()));
    // Ending the loop left what it attached as it was.
    QCOMPARE(_env->usb_devices().value(0).state, QStringLiteral("Attached"));
}

QTEST_MAIN(TestUsbKeep)
#include "test_usb_keep.moc"
