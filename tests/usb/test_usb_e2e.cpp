// The USB sharing page inside the main window, driven like a user against the substitute
// programs: bind, attach, detach, acting on nothing, and a host without usbipd-win.

#include "usb_test_helpers.h"

#include "app/main_window.h"
#include "app/pages/usb_page.h"
#include "app/workers/usb_worker.h"
#include "app/workers/worker.h"
#include "kit/notification.h"
#include "support/sim_env.h"

#include <QComboBox>
#include <QTest>

#include <memory>

using namespace usbtest;

// A slot whose name ends in _data supplies the rows for the test of that name. The test runs once
// per row, with init() and cleanup() around each run, so no row sees the state left by another.
class TestUsbEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void bind_selects_the_device_again_where_it_moved();
    void attach_names_the_chosen_distribution_data();
    void attach_names_the_chosen_distribution();
    void detach_refreshes_after_a_delay_data();
    void detach_refreshes_after_a_delay();
    void without_usbipd();

private:
    /// Builds the window, shows the USB page and waits for its first listings (when rows >= 0).
    void open_window(int rows);
    kelvane::UsbPage* page() const { return _window->usb_page; }

    std::unique_ptr<simenv::SimEnvironment> _env;
    std::unique_ptr<kelvane::MainWindow> _window;
};

void TestUsbEndToEnd::init() {
    _env = std::make_unique<simenv::SimEnvironment>();
    _env->set_distros({{"Ubuntu", "Running", 2, true}, {"Debian", "Running", 2, false}});
    // The tests rely on this order: rows 0 to 3 are 1-1, 1-4, 2-3 and 3-2, and together they cover
    // a device to bind, one to attach and one to detach.
    _env->set_usb_devices({
        {"1-1", "1a2b:3c4d", "USB Input Device", "Not shared", {}},
        {"1-4", "2b3c:4d5e", "Bluetooth Adapter", "Not shared", {}},
        {"2-3", "3c4d:5e6f", "USB Serial Device (COM3)", "Shared", {}},
        {"3-2", "4d5e:6f7a", "USB Composite Device", "Attached", "Ubuntu"},
    });
}

void TestUsbEndToEnd::cleanup() {
    // The workers are waited for before the window goes, and the window goes before the
    // environment, whose PATH and state folder their programs use.
    if (_window)
        QTRY_VERIFY_WITH_TIMEOUT(workers_idle(_window.get()), 30000);
    _window.reset();
    _env.reset();
}

void TestUsbEndToEnd::open_window(int rows) {
    _window = std::make_unique<kelvane::MainWindow>();
    _window->show();
    QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
    QTest::mouseClick(_window->navigation_item("UsbPage"), Qt::LeftButton);
    QTRY_COMPARE(_window->current_page(), page());
    // Without usbipd.exe no device listing comes, so that test passes -1 and does its own waiting.
    if (rows < 0)
        return;
    QTRY_COMPARE_WITH_TIMEOUT(table(page())->rowCount(), rows, simenv::program_wait_ms);
    // The three entries are "(default)", Ubuntu and Debian. A test can choose an index once they
    // are there.
    QTRY_COMPARE_WITH_TIMEOUT(child<QComboBox>(page(), "distro_combo")->count(), 3,
                              simenv::program_wait_ms);
}

void TestUsbEndToEnd::bind_selects_the_device_again_where_it_moved() {
    open_window(4);
    QTableWidget* t = table(page());
    click_row(t, 1);
    QCOMPARE(selected_rows(t), QList<int>{1});
    QCOMPARE(t->item(1, 0)->text(), QStringLiteral("1-4"));

    // usbipd lists 1-4 last from now on.
    QList<simenv::SimUsbDevice> devices = _env->usb_devices();
    // Moves index 1 to index 3 in the saved state, giving 1-1, 2-3, 3-2, 1-4, while the table
    // keeps the old order until the next refresh.
    devices.move(1, devices.size() - 1);
    _env->set_usb_devices(devices);

    click(page(), "bind_btn");
    QTRY_VERIFY_WITH_TIMEOUT(notification(page(), "Success", "Device 1-4 bound successfully."),
                             simenv::program_wait_ms);
    const QStringList bind{"usbipd.exe", "bind", "--busid", "1-4"};
    QCOMPARE(usbipd_calls(*_env, "bind"), QList<QStringList>{bind});
    QTRY_COMPARE_WITH_TIMEOUT(busids(t), (QStringList{"1-1", "2-3", "3-2", "1-4"}),
                              simenv::program_wait_ms);
    // The selection must follow the bus id: row 1 now holds 2-3, so keeping the row number would
    // select another device.
    QCOMPARE(selected_rows(t), QList<int>{3});
    QCOMPARE(t->currentRow(), 3);
    QCOMPARE(t->item(3, 2)->text(), QStringLiteral("Shared"));
}

void TestUsbEndToEnd::attach_names_the_chosen_distribution_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<QStringList>("expected");
    const QStringList attach{"usbipd.exe", "attach", "--wsl", "--busid", "2-3"};
    // -1 leaves the combo box as the page set it up; like index 0, it must add no --distribution.
    // Index 2 is Debian, after "(default)" and Ubuntu.
    QTest::newRow("nothing chosen") << -1 << attach;
    QTest::newRow("(default)") << 0 << attach;
    QTest::newRow("Debian") << 2 << (attach + QStringList{"--distribution", "Debian"});
}

void TestUsbEndToEnd::attach_names_the_chosen_distribution() {
    QFETCH(int, choice);
    QFETCH(QStringList, expected);
    open_window(4);
    auto* combo = child<QComboBox>(page(), "distro_combo");
    if (choice >= 0)
        combo->setCurrentIndex(choice);

    click_row(table(page()), 2);
    click(page(), "attach_btn");
    QTRY_VERIFY_WITH_TIMEOUT(
        notification(page(), "Success", "Device 2-3 attached to WSL successfully."),
        simenv::program_wait_ms);
    // The whole argument vector is compared, so a stray --distribution fails the rows that expect
    // none.
    QCOMPARE(usbipd_calls(*_env, "attach"), QList<QStringList>{expected});
    QTRY_COMPARE_WITH_TIMEOUT(table(page())->item(2, 2)->text(), QStringLiteral("Attached"),
                              simenv::program_wait_ms);
}

void TestUsbEndToEnd::detach_refreshes_after_a_delay_data() {
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::newRow("detached") << false << "Success"
                              << "Device 3-2 detached successfully.";
    // The same text serves as the scripted output of usbipd.exe and as the message expected in the
    // notification.
    QTest::newRow("refused") << true << "Error"
                             << "usbipd: error: Device is not attached.";
}

void TestUsbEndToEnd::detach_refreshes_after_a_delay() {
    QFETCH(bool, fails);
    QFETCH(QString, title);
    QFETCH(QString, message);
    // The delay only makes sure that the report comes after the test has started to listen.
    simenv::Fault detach;
    detach.delay_ms = 300;
    // Without an exit code and output the fault merely delays the run, and the detach then goes
    // through as usual.
    if (fails) {
        detach.exit_code = 1;
        detach.out = message.toUtf8();
    }
    _env->set_fault("usbipd.exe", "detach", detach);
    open_window(4);
    QTableWidget* t = table(page());
    click_row(t, 3);
    // usbipd lists 3-2 first from now on, so the refresh visibly rebuilds the table.
    QList<simenv::SimUsbDevice> devices = _env->usb_devices();
    devices.move(3, 0);
    _env->set_usb_devices(devices);
    click(page(), "detach_btn");
    // The worker must exist as soon as the click returns; the 300 ms delay leaves time to connect
    // to it before it reports.
    auto* worker = page()->findChild<kelvane::usb::DetachUsbWorker*>();
    QVERIFY(worker);

    // Seen right after the page has handled the report: no listing may have started yet.
    const int listings = usbipd_calls(*_env, "list").size();
    const qsizetype list_workers = page()->findChildren<kelvane::usb::ListUsbWorker*>().size();
    bool reported = false;
    // No count of workers is -1, so the comparison cannot pass on the starting value.
    qsizetype list_workers_at_report = -1;
    connect(worker, &kelvane::ActionWorker::done, page(), [&] {
        reported = true;
        list_workers_at_report = page()->findChildren<kelvane::usb::ListUsbWorker*>().size();
    });
    QTRY_VERIFY_WITH_TIMEOUT(reported, simenv::program_wait_ms);
    QVERIFY(notification(page(), title, message));
    // An equal count means that handling the report created no list worker at once; the next check
    // waits for the delayed listing.
    QCOMPARE(list_workers_at_report, list_workers);

    QTRY_VERIFY_WITH_TIMEOUT(usbipd_calls(*_env, "list").size() > listings, 6000);
    // A refused detach leaves the device "Attached"; a successful one keeps the binding, hence
    // "Shared".
    const QString state = fails ? QStringLiteral("Attached") : QStringLiteral("Shared");
    QTRY_COMPARE_WITH_TIMEOUT(busids(t), (QStringList{"3-2", "1-1", "1-4", "2-3"}),
                              simenv::program_wait_ms);
    QCOMPARE(t->item(0, 2)->text(), state);
    // The selection has moved with 3-2 from row 3 to row 0.
    QCOMPARE(selected_rows(t), QList<int>{0});
}

void TestUsbEndToEnd::without_usbipd() {
    // Hidden before the window is built, so that its first listing already misses the program.
    // wsl.exe stays reachable, and distro_combo still fills.
    _env->hide_program("usbipd.exe");
    open_window(-1);
    const QString missing = QStringLiteral("usbipd.exe not found. Please install usbipd-win.");
    QTRY_VERIFY_WITH_TIMEOUT(notification(page(), "USB Warning", missing), simenv::program_wait_ms);
    QCOMPARE(notification(page(), "USB Warning", missing)->kind(), kit::NotificationKind::warning);
    QTRY_COMPARE_WITH_TIMEOUT(child<QComboBox>(page(), "distro_combo")->count(), 3,
                              simenv::program_wait_ms);
    QCOMPARE(table(page())->rowCount(), 0);

    // Nothing listed, so no action can start.
    QVERIFY(!child<QWidget>(page(), "bind_btn")->isEnabled());
    QVERIFY(page()->findChildren<kelvane::ActionWorker*>().isEmpty());

    // Every refresh warns again.
    for (kit::Notification* n : page()->window()->findChildren<kit::Notification*>())
        n->close_now();
    // The old warning must be gone first, or the wait below would find it and prove nothing about
    // the refresh.
    QTRY_VERIFY(!notification(page(), "USB Warning"));
    click(page(), "refresh_btn");
    QTRY_VERIFY_WITH_TIMEOUT(notification(page(), "USB Warning", missing), simenv::program_wait_ms);
}

QTEST_MAIN(TestUsbEndToEnd)
#include "test_usb_e2e.moc"
