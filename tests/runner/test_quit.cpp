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
using kelvane::OnQuit;
using runnertest::child;

Q_DECLARE_METATYPE(kelvane::CommandResult)

namespace {

// A worker as the pages have them: runs one command on its own thread and keeps the result.
class RunWorker : public QThread {
public:
    RunWorker(QStringList args, OnQuit on_quit, QObject* parent)
        : QThread(parent)
        , args(std::move(args))
        , on_quit(on_quit) {}

    const QStringList args;
    const OnQuit on_quit;
    CommandResult result;

protected:
    void run() override {
        result = kelvane::run_with_profile(runnertest::wsl_profile(), args, kelvane::no_timeout,
                                           on_quit);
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
    void closing_anyway_ends_changes();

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
    auto* listing =
        new RunWorker({child, "pid", listing_pid, "sleep", "120000"}, OnQuit::abandon, page);
    auto* change = new RunWorker(
        {child, "pid", change_pid, "sleep", "1500", "out", "646f6e650a", "err", "6f6b0a"},
        OnQuit::finish, page);
    auto* idle = new RunWorker({child}, OnQuit::abandon, &window); // never started
    listing->start();
    change->start();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(listing_pid) && QFileInfo::exists(change_pid),
                             20000);

    kelvane::finish_workers(&window);

    QVERIFY(listing->isFinished());
    QVERIFY(change->isFinished());
    QVERIFY(!idle->isRunning());
    QCOMPARE(listing->result,
             (CommandResult{-1, "", "Command timed out", kelvane::RunStatus::abandoned}));
    QVERIFY(gone(listing_pid));
    QCOMPARE(change->result, (CommandResult{0, "done", "ok"}));

    // Quitting is over once it returns: a window built afterwards (tests build many) lists.
    RunWorker next_listing({child, "sleep", "200", "out", "6e6578740a"}, OnQuit::abandon, nullptr);
    next_listing.start();
    QVERIFY(next_listing.wait(QDeadlineTimer(60000)));
    QCOMPARE(next_listing.result, (CommandResult{0, "next", ""}));
}

// The user closed anyway: a change without a time-out gives up its child, which is gone before
// finish_workers returns; afterwards changes run to their end again.
void TestQuit::closing_anyway_ends_changes() {
    QTemporaryDir dir;
    const QString change_pid = dir.filePath("change");
    QObject window;
    auto* change =
        new RunWorker({child, "pid", change_pid, "sleep", "120000"}, OnQuit::finish, &window);
    change->start();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(change_pid), 20000);

    kelvane::abandon_changes();
    kelvane::finish_workers(&window);

    QVERIFY(change->isFinished());
    QCOMPARE(change->result,
             (CommandResult{-1, "", "Command timed out", kelvane::RunStatus::abandoned}));
    QVERIFY(gone(change_pid));

    RunWorker next_change({child, "sleep", "200", "out", "6e6578740a"}, OnQuit::finish, nullptr);
    next_change.start();
    QVERIFY(next_change.wait(QDeadlineTimer(60000)));
    QCOMPARE(next_change.result, (CommandResult{0, "next", ""}));
}

QTEST_GUILESS_MAIN(TestQuit)
#include "test_quit.moc"
