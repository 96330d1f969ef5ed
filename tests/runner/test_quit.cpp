// Quitting: finish_workers gives up listings at once and lets changes run to their end.
// A process of its own, as the quitting flag is process-wide.

#include "app/workers/command_runner.h"
#include "app/workers/worker.h"
#include "runner_fixture.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <cerrno>
#include <csignal>
#endif

using kelvane::CommandResult;
using runnertest::child;

Q_DECLARE_METATYPE(kelvane::CommandResult)

namespace {

// A worker as the pages have them: runs one command on its own thread and keeps the result.
class RunWorker : public QThread {
public:
    RunWorker(QStringList args, bool may_abandon, QObject* parent)
        : QThread(parent)
        , args(std::move(args))
        , may_abandon(may_abandon) {}

    const QStringList args;
    const bool may_abandon;
    CommandResult result;

protected:
    void run() override {
        result = kelvane::run_with_profile(runnertest::wsl_profile(), args, 120, may_abandon);
    }
};

bool gone(const QString& pid_file) {
    QFile file(pid_file);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
#ifdef Q_OS_WIN
    return true;
#else
    return ::kill(pid_t(file.readAll().toLongLong()), 0) == -1 && errno == ESRCH;
#endif
}

} // namespace

class TestQuit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void listings_give_up_changes_finish();

private:
    std::unique_ptr<runnertest::ProcessWarningGuard> _guard;
};

void TestQuit::initTestCase() {
    _guard = std::make_unique<runnertest::ProcessWarningGuard>();
    runnertest::put_helpers_on_path();
}

void TestQuit::cleanupTestCase() {
    QCOMPARE(runnertest::ProcessWarningGuard::take(), 0);
    _guard.reset();
}

void TestQuit::listings_give_up_changes_finish() {
    QTemporaryDir dir;
    const QString listing_pid = dir.filePath("listing");
    const QString change_pid = dir.filePath("change");

    // Workers below a page below the window, as in the application.
    QObject window;
    auto* page = new QObject(&window);
    auto* listing = new RunWorker({child, "pid", listing_pid, "sleep", "120000"}, true, page);
    auto* change = new RunWorker(
        {child, "pid", change_pid, "sleep", "1500", "out", "646f6e650a", "err", "6f6b0a"}, false,
        page);
    auto* idle = new RunWorker({child}, true, &window); // never started
    listing->start();
    change->start();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(listing_pid) && QFileInfo::exists(change_pid),
                             20000);

    kelvane::finish_workers(&window);

    QVERIFY(listing->isFinished());
    QVERIFY(change->isFinished());
    QVERIFY(!idle->isRunning());
    QCOMPARE(listing->result, (CommandResult{-1, "", "Command timed out"}));
    QVERIFY(gone(listing_pid));
    QCOMPARE(change->result, (CommandResult{0, "done", "ok"}));

    // Quitting is over once it returns: a window built afterwards (tests build many) lists.
    RunWorker next_listing({child, "sleep", "200", "out", "6e6578740a"}, true, nullptr);
    next_listing.start();
    QVERIFY(next_listing.wait(QDeadlineTimer(60000)));
    QCOMPARE(next_listing.result, (CommandResult{0, "next", ""}));
}

QTEST_GUILESS_MAIN(TestQuit)
#include "test_quit.moc"
