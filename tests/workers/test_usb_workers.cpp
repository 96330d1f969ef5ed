// The usbipd.exe workers against the substitute usbipd.exe.

#include "app/workers/long_run_worker.h"
#include "app/workers/usb_worker.h"

#include "worker_fixture.h"

#include <QtTest>

#include <functional>
#include <memory>

using namespace kelvane;
using simenv::SimEnvironment;
using workertest::answer;
using workertest::delay;
using workertest::describe;
using workertest::run_on_thread;
using workertest::run_to_end;

namespace {

// Keeps the order of the list, so a comparison also checks the order in which the devices were
// reported.
QStringList rows(const QList<UsbDevice>& devices) {
    QStringList out;
    for (const UsbDevice& d : devices)
        out << d.busid + u'|' + d.description + u'|' + d.state;
    return out;
}

// One device for each state the actions start from: 1-1 can be bound, 2-2 attached or unbound, 3-3
// detached. The order matters too, since later tests read device 1-1 at index 0 and 2-2 at index
// 1. Debian is running, which attaching needs.
void seed(SimEnvironment& env) {
    env.set_distros({{u"Debian"_qs, u"Running"_qs, 2, true}});
    env.set_usb_devices({
        {u"1-1"_qs, u"046d:c52b"_qs, u"USB Input Device"_qs, u"Not shared"_qs, {}},
        {u"2-2"_qs, u"0a12:0001"_qs, u"Bluetooth Adapter"_qs, u"Shared"_qs, {}},
        {u"3-3"_qs, u"067b:2303"_qs, u"USB Serial Device (COM3)"_qs, u"Attached"_qs, u"Debian"_qs},
    });
}

} // namespace

// The tests create the SimEnvironment first and the worker after it. Locals are destroyed in
// reverse order, so a worker is gone before the environment it ran against. Signal spies are
// connected before the run, because a spy records just what is emitted after it was set up.
class TestUsbWorkers : public QObject {
    Q_OBJECT
private slots:
    void profile();
    void list_data();
    void list();
    void actions_data();
    void actions();
    void administrator_outcomes_data();
    void administrator_outcomes();
    void remove_allowance_finds_its_rules();
    void attach_loop_reports_and_ends_once();
};

// Follows usb::_run through its outcomes: two ways of decoding the output, a timeout and a program
// that is not there. A new fault for the same command takes the place of the one before.
void TestUsbWorkers::profile() {
    SimEnvironment env;
    const QStringList list{u"usbipd.exe"_qs, u"list"_qs};

    // C3 A9 is "é" in UTF-8; the space after it is trimmed off.
    env.set_fault(u"usbipd.exe"_qs, u"list"_qs, answer(0, "Caf\xc3\xa9 ", ""));
    QCOMPARE(describe(run_on_thread([&] { return usb::_run(list); })),
             describe({0, u"Caf\u00e9"_qs, {}}));
    // A lone E9 is not valid UTF-8, so the bytes are read in a single-byte encoding, where E9 is
    // "é" as well. The exit code 3 and the error text come through unchanged.
    env.set_fault(u"usbipd.exe"_qs, u"list"_qs, answer(3, "Caf\xe9", "x"));
    QCOMPARE(describe(run_on_thread([&] { return usb::_run(list); })),
             describe({3, u"Caf\u00e9"_qs, u"x"_qs}));

    // The limit of 1 runs out long before the delayed answer arrives. The outcome is exit code -1,
    // no output and a fixed message.
    env.set_fault(u"usbipd.exe"_qs, u"list"_qs, delay(5000));
    QCOMPARE(describe(run_on_thread([&] { return usb::_run(list, 1); })),
             describe({-1, {}, u"Command timed out."_qs}));

    // A missing program also gives -1, so the text is what tells it from a timeout.
    env.hide_program(u"usbipd.exe"_qs);
    QCOMPARE(describe(run_on_thread([&] { return usb::_run(list); })),
             describe({-1, {}, u"usbipd.exe not found. Please install usbipd-win."_qs}));
}

// The two rows share the same seeded devices and differ in whether the program can be found.
void TestUsbWorkers::list_data() {
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QString>("error"); // empty: a list is expected
    QTest::newRow("devices") << false << QString();
    QTest::newRow("not found") << true << u"usbipd.exe not found. Please install usbipd-win."_qs;
}

// A run ends in one signal, either result or error, and the table says which.
void TestUsbWorkers::list() {
    QFETCH(bool, hidden);
    QFETCH(QString, error);

    SimEnvironment env;
    seed(env);
    if (hidden)
        env.hide_program(u"usbipd.exe"_qs);
    usb::ListUsbWorker worker;
    QSignalSpy result(&worker, &usb::ListUsbWorker::result);
    QSignalSpy failure(&worker, &usb::ListUsbWorker::error);
    QVERIFY(run_to_end(worker));
    // Checked before the expected signal is looked at, so that emitting both, or neither, fails in
    // either row.
    QCOMPARE(result.count() + failure.count(), 1);
    if (!error.isEmpty()) {
        QCOMPARE(failure.count(), 1);
        QCOMPARE(failure.first().at(0).toString(), error);
        return;
    }
    QCOMPARE(result.count(), 1);
    // The spy stores arguments as QVariant, hence value() with the exact list type. The
    // parentheses around the expected list keep the commas in its braces from being read as
    // separate macro arguments.
    QCOMPARE(rows(result.first().at(0).value<QList<UsbDevice>>()),
             (QStringList{u"1-1|USB Input Device|Not shared"_qs, u"2-2|Bluetooth Adapter|Shared"_qs,
                          u"3-3|USB Serial Device (COM3)|Attached"_qs}));
}

namespace {

using Factory = std::function<ActionWorker*()>;

// The worker, its vector as built by the worker itself is checked against the call log.
struct Kind {
    // Names the row and finds the kind again. The part before the first space is the usbipd
    // command, so "bind --force" takes its fault from "bind".
    QString key;
    // Returns a new worker that has not been started; the caller owns it.
    Factory make;
    // The exact message of a successful run.
    QString success;
    // The message when the command fails and prints nothing on either stream.
    QString failure;
};

// Built anew on each call, which works because the factories capture nothing. The keys have to be
// unique: actions() searches by key and would keep the last match.
QList<Kind> kinds() {
    return {
        {u"bind"_qs, [] { return new usb::BindUsbWorker(u"1-1"_qs); },
         u"Device 1-1 bound successfully."_qs, u"Failed to bind device 1-1."_qs},
        {u"bind --force"_qs, [] { return new usb::BindUsbWorker(u"1-1"_qs, true); },
         u"Device 1-1 bound successfully."_qs, u"Failed to bind device 1-1."_qs},
        {u"attach"_qs, [] { return new usb::AttachUsbWorker(u"2-2"_qs); },
         u"Device 2-2 attached to WSL successfully."_qs, u"Failed to attach device 2-2."_qs},
        {u"attach --distribution"_qs,
         [] { return new usb::AttachUsbWorker(u"2-2"_qs, u"Debian"_qs); },
         u"Device 2-2 attached to WSL successfully."_qs, u"Failed to attach device 2-2."_qs},
        {u"detach"_qs, [] { return new usb::DetachUsbWorker(u"3-3"_qs); },
         u"Device 3-3 detached successfully."_qs, u"Failed to detach device 3-3."_qs},
        {u"unbind"_qs, [] { return new usb::UnbindUsbWorker(u"2-2"_qs); },
         u"Device 2-2 unbound successfully."_qs, u"Failed to unbind device 2-2."_qs},
    };
}

// Tries the worker types in turn to reach their arguments(). A kind with a further worker type
// needs its own branch here, above the last line.
QStringList arguments_of(ActionWorker& worker) {
    if (auto* w = qobject_cast<usb::BindUsbWorker*>(&worker))
        return w->arguments();
    if (auto* w = qobject_cast<usb::AttachUsbWorker*>(&worker))
        return w->arguments();
    if (auto* w = qobject_cast<usb::DetachUsbWorker*>(&worker))
        return w->arguments();
    return qobject_cast<usb::UnbindUsbWorker*>(&worker)->arguments();
}

} // namespace

// Six kinds with two rows each and three single rows make fifteen. The single rows settle which
// text becomes the message.
void TestUsbWorkers::actions_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("fault"); // none, nothing, out, err
    for (const Kind& k : kinds()) {
        // Held in a variable because constData() points into it and is used for two rows.
        const QByteArray key = k.key.toUtf8();
        QTest::addRow("%s: success", key.constData()) << k.key << u"none"_qs;
        QTest::addRow("%s: silent failure", key.constData()) << k.key << u"nothing"_qs;
    }
    // Both streams carry text in this case, and the one from standard output is expected.
    QTest::newRow("bind: the out text comes first") << u"bind"_qs << u"out"_qs;
    // Standard output holds two spaces and a line break here. Trimmed, that is empty, so the
    // message comes from standard error.
    QTest::newRow("bind: then the err text") << u"bind"_qs << u"err"_qs;
    QTest::newRow("detach: then the err text") << u"detach"_qs << u"err"_qs;
}

// Sets the fault, runs the worker to its end, then compares the call log and the message. The
// fault has to be in place before the worker starts.
void TestUsbWorkers::actions() {
    QFETCH(QString, kind);
    QFETCH(QString, fault);

    // If the table named a kind that has no entry, make would stay empty and calling it would
    // throw std::bad_function_call.
    Kind k;
    for (const Kind& candidate : kinds()) {
        if (candidate.key == kind)
            k = candidate;
    }
    SimEnvironment env;
    seed(env);
    // "attach --distribution" becomes "attach": faults are set per command, without its options.
    const QString command = kind.section(u' ', 0, 0);
    if (fault == u"nothing"_qs)
        env.set_fault(u"usbipd.exe"_qs, command, answer(1, "", ""));
    else if (fault == u"out"_qs)
        env.set_fault(u"usbipd.exe"_qs, command,
                      answer(1, "usbipd: error: on stdout.\n", "usbipd: error: on stderr.\n"));
    else if (fault == u"err"_qs)
        env.set_fault(u"usbipd.exe"_qs, command, answer(2, "  \n", "usbipd: error: on stderr.\n"));

    std::unique_ptr<ActionWorker> worker(k.make());
    QSignalSpy done(worker.get(), &ActionWorker::done);
    QVERIFY(run_to_end(*worker));
    QCOMPARE(done.count(), 1);
    const bool success = done.first().at(0).toBool();
    const QString message = done.first().at(1).toString();
    // Compares the whole log, so an extra call of usbipd.exe fails the test as surely as a wrong
    // argument. It is checked for successful and failing runs alike.
    QCOMPARE(env.calls(u"usbipd.exe"_qs), QList<QStringList>{arguments_of(*worker)});
    if (fault == u"none"_qs) {
        QVERIFY2(success, qPrintable(message));
        QCOMPARE(message, k.success);
        return;
    }
    // The answers end in a line break that the expected messages lack, so the text must have been
    // trimmed.
    QVERIFY(!success);
    if (fault == u"nothing"_qs)
        QCOMPARE(message, k.failure);
    else if (fault == u"out"_qs)
        QCOMPARE(message, u"usbipd: error: on stdout."_qs);
    else
        QCOMPARE(message, u"usbipd: error: on stderr."_qs);
}

// Exactly one of the three signals: refused for rights, done as administrator, declined.
void TestUsbWorkers::administrator_outcomes_data() {
    QTest::addColumn<bool>("as_administrator");
    QTest::addColumn<bool>("accepts_prompt");
    QTest::addColumn<QString>("busid");
    QTest::addColumn<QString>("outcome");
    // The prompt would be accepted, but a step not marked for administrator rights does not lead
    // to one. The refusal is reported and the decision left to the receiver.
    QTest::newRow("refused") << false << true << u"1-1"_qs << u"needs_administrator"_qs;
    QTest::newRow("as administrator") << true << true << u"1-1"_qs << u"done"_qs;
    // Its output unread, the exit code and the fixed sentence say it.
    QTest::newRow("as administrator, failing") << true << true << u"9-9"_qs << u"failed"_qs;
#ifndef Q_OS_WIN
    QTest::newRow("prompt declined") << true << false << u"1-1"_qs << u"declined"_qs;
#endif
}

// The environment runs without elevation, so the outcome depends on whether the operation asks for
// administrator rights and on the answer to the prompt.
void TestUsbWorkers::administrator_outcomes() {
    QFETCH(bool, as_administrator);
    QFETCH(bool, accepts_prompt);
    QFETCH(QString, busid);
    QFETCH(QString, outcome);
    SimEnvironment env;
    seed(env);
    env.set_elevated(false);
    env.set_accepts_elevation(accepts_prompt);
    // Captures copies, so building the operation does not depend on the locals of this function.
    OperationWorker worker([as_administrator, busid] {
        const Operation bind = usb::bind_device(busid, false);
        // The namespace has to be written out, because the captured bool of the same name hides
        // the function.
        return as_administrator ? kelvane::as_administrator(bind) : bind;
    });
    QSignalSpy done(&worker, &ActionWorker::done);
    QSignalSpy refused(&worker, &OperationWorker::needs_administrator);
    QSignalSpy declined(&worker, &OperationWorker::declined);
    QVERIFY(run_to_end(worker));
    // One signal in total, whichever it is; the branches below then check that it was the right
    // one.
    QCOMPARE(done.count() + refused.count() + declined.count(), 1);
    // Device 1-1, read after the run, shows whether the bind took effect and not just what was
    // reported. value(0) gives an empty device instead of failing on an empty list.
    const QString state = env.usb_devices().value(0).state;
    if (outcome == u"needs_administrator"_qs) {
        QCOMPARE(refused.count(), 1);
        // The signal carries the words usbipd printed, ready to be shown.
        QCOMPARE(refused.first().at(0).toString(),
                 u"usbipd: error: Access denied; this operation requires administrator "
                 "privileges."_qs);
        QCOMPARE(state, u"Not shared"_qs);
    } else if (outcome == u"done"_qs) {
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.first().at(0).toBool(), true);
        QCOMPARE(done.first().at(1).toString(), u"Device 1-1 bound successfully."_qs);
        QCOMPARE(state, u"Shared"_qs);
    } else if (outcome == u"failed"_qs) {
        // Device 9-9 is not among the seeded ones, so the bind fails although the rights were
        // granted. That is still a done signal, with false.
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.first().at(0).toBool(), false);
        QCOMPARE(done.first().at(1).toString(),
                 u"Failed to bind device 9-9. usbipd.exe ended with exit code 1."_qs);
    } else {
        // A declined prompt is no failure: no done signal is sent, and the device stays as it was.
        QCOMPARE(declined.count(), 1);
        QCOMPARE(state, u"Not shared"_qs);
    }
}

// The caller knows a hardware id but not the GUID that usbipd needs, so the operation has to find
// the rule first.
void TestUsbWorkers::remove_allowance_finds_its_rules() {
    SimEnvironment env;
    seed(env);
    // Two rules that differ in GUID and hardware id, so removing the wrong one, or both, shows.
    env.set_policies({{u"8c4f2e1a-6b3d-4e5f-9a7b-1c2d3e4f5a6b"_qs,
                       u"Allow"_qs,
                       u"AutoBind"_qs,
                       {},
                       u"046d:c52b"_qs},
                      {u"2f3d4e5c-0000-4a1b-9c8d-123456789abc"_qs,
                       u"Allow"_qs,
                       u"AutoBind"_qs,
                       {},
                       u"0a12:0001"_qs}});
    // The id is given in upper case while the rule has it in lower case; they must match all the
    // same.
    OperationWorker removal([] { return usb::remove_allowance(u"1-1"_qs, u"046D:C52B"_qs); });
    QSignalSpy done(&removal, &ActionWorker::done);
    QVERIFY(run_to_end(removal));
    QCOMPARE(done.count(), 1);
    QVERIFY2(done.first().at(0).toBool(), qPrintable(done.first().at(1).toString()));
    QCOMPARE(env.policies().size(), 1);
    QCOMPARE(env.policies().value(0).hardware_id, u"0a12:0001"_qs);
    // Looks at the last call, since finding the GUID takes place before the removal.
    QCOMPARE(env.calls(u"usbipd.exe"_qs).last(),
             (QStringList{u"usbipd.exe"_qs, u"policy"_qs, u"remove"_qs, u"--guid"_qs,
                          u"8c4f2e1a-6b3d-4e5f-9a7b-1c2d3e4f5a6b"_qs}));

    // The same request in the same environment now finds no rule and has to fail with a sentence
    // of its own. That the first run really removed the rule is thereby confirmed once more.
    OperationWorker again([] { return usb::remove_allowance(u"1-1"_qs, u"046d:c52b"_qs); });
    QSignalSpy nothing(&again, &ActionWorker::done);
    QVERIFY(run_to_end(again));
    QCOMPARE(nothing.count(), 1);
    QCOMPARE(nothing.first().at(0).toBool(), false);
    QCOMPARE(nothing.first().at(1).toString(), u"No rule allows device 1-1."_qs);
}

// Its lines come as they happen, at most one per interval; stopping ends it once, whatever
// was printed; a loop that fails ends once with its last line.
void TestUsbWorkers::attach_loop_reports_and_ends_once() {
    // One environment serves two workers: the first is stopped while attached, the second fails
    // because its distribution no longer runs.
    SimEnvironment env;
    seed(env);
    LongRunWorker loop(usb::keep_attached(u"2-2"_qs, u"Debian"_qs));
    // Also when a check below fails: the loop's child ends and its thread with it.
    const std::unique_ptr<LongRunWorker, void (*)(LongRunWorker*)> ended_anyway(
        &loop, [](LongRunWorker* worker) {
            // The deleter frees nothing, as the worker lives on the stack. It is declared after
            // the worker and so runs before the worker is destroyed, which must not happen while
            // its thread is running. After a normal pass it stops and waits a second time.
            worker->stop();
            worker->wait();
        });
    QSignalSpy lines(&loop, &LongRunWorker::line);
    QSignalSpy ended(&loop, &LongRunWorker::ended);
    loop.start();
    // Polls for up to 20 seconds and processes events meanwhile, so the line signals can arrive.
    QTRY_VERIFY_WITH_TIMEOUT(env.usb_devices().value(1).state == u"Attached"_qs, 20000);
    // Waited for separately, because the device may change state before its line is reported. The
    // check for an empty list protects last().
    QTRY_VERIFY_WITH_TIMEOUT(
        !lines.isEmpty() && lines.last().at(0).toString().endsWith(u"is now attached."_qs), 20000);
    loop.stop();
    QVERIFY(loop.wait(20000));
    // wait() blocks without processing events, so a queued ended signal arrives while this macro
    // is polling.
    QTRY_COMPARE(ended.count(), 1);
    // Being stopped on request counts as success.
    QCOMPARE(ended.first().at(0).toBool(), true);
    // Ending the loop does not detach the device.
    QCOMPARE(env.usb_devices().value(1).state, u"Attached"_qs);

    // With the one distribution stopped there is nothing to attach to, so the command ends by
    // itself with an error.
    env.set_distros({{u"Debian"_qs, u"Stopped"_qs, 2, true}});
    LongRunWorker failing(usb::keep_attached(u"2-2"_qs, {}));
    QSignalSpy failed(&failing, &LongRunWorker::ended);
    QVERIFY(run_to_end(failing));
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(failed.first().at(0).toBool(), false);
    // The signal carries success, the exit code and the last line, in that order.
    QCOMPARE(failed.first().at(1).toInt(), 1);
    QVERIFY(failed.first().at(2).toString().startsWith(
        u"usbipd: error: There is no WSL 2 distribution running"_qs));
}

QTEST_GUILESS_MAIN(TestUsbWorkers)
#include "test_usb_workers.moc"
