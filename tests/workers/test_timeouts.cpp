// What every worker hands to the process layer: its program and arguments, its time-out and
// whether quitting abandons it. Export and import have no time-out; the others keep theirs.

#include "app/workers/command_runner.h"
#include "app/workers/usb_worker.h"
#include "app/workers/wsl_worker.h"

#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace kelvane;

namespace {

struct Handed {
    QStringList args; // program first
    int timeout_ms = 0;
    bool abandoned = false; // the quitting flag the run watches was set when it started
};

QMutex handed_lock;
QList<Handed> handed;

platform::CapturedRun record(const QString& program, const QStringList& args, int timeout_ms,
                             const QStringList&, const std::atomic_bool* abandon) {
    const QMutexLocker lock(&handed_lock);
    handed.append({QStringList{program} + args, timeout_ms, abandon != nullptr && abandon->load()});
    platform::CapturedRun run;
    run.exit_code = 0;
    return run;
}

using Factory = std::function<QThread*(const QString& dir)>;

} // namespace

Q_DECLARE_METATYPE(Factory)

class TestTimeouts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { set_process_layer(&record); }
    void cleanupTestCase() { set_process_layer(nullptr); }
    void handed_to_runner_data();
    void handed_to_runner();
};

void TestTimeouts::handed_to_runner_data() {
    QTest::addColumn<Factory>("make");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("timeout_ms");
    QTest::addColumn<bool>("is_listing");

    const auto row = [](const char* tag, Factory make, QStringList args, int timeout_ms,
                        bool is_listing) {
        QTest::newRow(tag) << make << args << timeout_ms << is_listing;
    };
    row(
        "installed listing", [](const QString&) { return new wsl::ListInstalledWorker; },
        {"wsl.exe", "--list", "--verbose"}, 30000, true);
    row(
        "catalogue listing", [](const QString&) { return new wsl::ListAvailableWorker; },
        {"wsl.exe", "--list", "--online"}, 60000, true);
    row(
        "set default", [](const QString&) { return new wsl::SetDefaultWorker("Ubuntu"); },
        {"wsl.exe", "--set-default", "Ubuntu"}, 30000, false);
    row(
        "stop", [](const QString&) { return new wsl::TerminateDistroWorker("Ubuntu"); },
        {"wsl.exe", "--terminate", "Ubuntu"}, 30000, false);
    row(
        "remove", [](const QString&) { return new wsl::UnregisterDistroWorker("Ubuntu"); },
        {"wsl.exe", "--unregister", "Ubuntu"}, 30000, false);
    row(
        "export",
        [](const QString& dir) { return new wsl::ExportDistroWorker("Ubuntu", dir + "/u.tar"); },
        {"wsl.exe", "--export", "Ubuntu", "@/u.tar"}, -1, false);
    row(
        "import",
        [](const QString& dir) {
            return new wsl::ImportDistroWorker("Mine", dir + "/Mine", dir + "/u.tar");
        },
        {"wsl.exe", "--import", "Mine", "@/Mine", "@/u.tar"}, -1, false);
    row(
        "usb listing", [](const QString&) { return new usb::ListUsbWorker; },
        {"usbipd.exe", "list"}, 20000, true);
    row(
        "bind", [](const QString&) { return new usb::BindUsbWorker("1-4"); },
        {"usbipd.exe", "bind", "--busid", "1-4"}, 20000, false);
    row(
        "attach", [](const QString&) { return new usb::AttachUsbWorker("1-4"); },
        {"usbipd.exe", "attach", "--wsl", "--busid", "1-4"}, 20000, false);
    row(
        "detach", [](const QString&) { return new usb::DetachUsbWorker("1-4"); },
        {"usbipd.exe", "detach", "--busid", "1-4"}, 20000, false);
    row(
        "unbind", [](const QString&) { return new usb::UnbindUsbWorker("1-4"); },
        {"usbipd.exe", "unbind", "--busid", "1-4"}, 20000, false);
}

// Run once while the application quits: a listing must find its flag set, a change must not.
void TestTimeouts::handed_to_runner() {
    QFETCH(Factory, make);
    QFETCH(QStringList, args);
    QFETCH(int, timeout_ms);
    QFETCH(bool, is_listing);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    args.replaceInStrings("@", dir.path());
    handed.clear();

    abandon_listings();
    std::unique_ptr<QThread> worker(make(dir.path()));
    worker->start();
    QVERIFY(worker->wait(QDeadlineTimer(30000)));
    resume_runs();

    QCOMPARE(handed.size(), 1);
    QCOMPARE(handed.first().args, args);
    QCOMPARE(handed.first().timeout_ms, timeout_ms);
    QCOMPARE(handed.first().abandoned, is_listing);
}

QTEST_GUILESS_MAIN(TestTimeouts)
#include "test_timeouts.moc"
