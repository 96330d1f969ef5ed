// Scripted faults, parallel runs and the seeding tool of the substitute programs.

#include "sim_test_helpers.h"
#include "support/sim_env.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using simenv::Fault;
using simenv::SimDistro;
using simenv::SimEnvironment;
using simenv::SimUsbDevice;
using simtest::run;

namespace {

// Runs the substitute programs as separate processes and checks how they treat state that they
// share through a folder. Each test creates a SimEnvironment first, since that puts the programs
// on PATH, then fills the state, scripts faults by program and command key, and starts the
// programs. It judges them by exit code and raw output, and by the state and the call log read
// back through the environment. The last test instead compares a folder filled by the seeding tool
// with one filled by seed_demo.
const QString wsl = QStringLiteral("wsl.exe");
const QString usbipd = QStringLiteral("usbipd.exe");
const QString powershell = QStringLiteral("powershell.exe");

/// Distributions and devices in one line, to see that nothing changed.
QString snapshot(const SimEnvironment& env) {
    // After seed() this gives "*Ubuntu:Running Debian:Running 1-1:Shared 1-2:Attached". Versions,
    // descriptions and the distribution a device is attached to are not part of it, so a change to
    // those alone goes unnoticed.
    QStringList parts;
    for (const SimDistro& d : env.distros())
        parts.append((d.is_default ? QStringLiteral("*") : QString()) + d.name + ':' + d.state);
    for (const SimUsbDevice& d : env.usb_devices())
        parts.append(d.busid + ':' + d.state);
    return parts.join(' ');
}

// Gives each command something to act on: running distributions to terminate, a shared device to
// attach or unbind and an attached one to detach. Tests read Debian by its position, value(1), so
// the order matters.
void seed(SimEnvironment& env) {
    env.set_install_delay_ms(0);
    env.set_distros({{QStringLiteral("Ubuntu"), QStringLiteral("Running"), 2, true},
                     {QStringLiteral("Debian"), QStringLiteral("Running"), 2, false}});
    SimUsbDevice shared;
    shared.busid = QStringLiteral("1-1");
    shared.description = QStringLiteral("USB Input Device");
    shared.state = QStringLiteral("Shared");
    // Copied to keep the description; the fields that differ are set below.
    SimUsbDevice attached = shared;
    attached.busid = QStringLiteral("1-2");
    attached.state = QStringLiteral("Attached");
    attached.attached_to = QStringLiteral("Ubuntu");
    env.set_usb_devices({shared, attached});
}

} // namespace

class TestSimFaults : public QObject {
    Q_OBJECT

private slots:
    void scripted_output_data();
    void scripted_output();
    void err_only_and_times();
    void delay_then_normal();
    void stall();
    void crash();
    void concurrent_changes_stay_consistent();
    void seed_tool();
};

// One row for each command key. The key names what a command line does, not how it is spelled: "-l
// -o" is list-online, and "-d" belongs to shell in one row and to install in another.
void TestSimFaults::scripted_output_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("args");
    // Export would write this file and import would read it. It must not exist, and
    // scripted_output checks at its end that no run made it.
    const QString tar = QDir::tempPath() + QStringLiteral("/ksim-fault-never-written.tar");
    QTest::newRow("wsl list-verbose")
        << wsl << "list-verbose" << QStringList{"--list", "--verbose"};
    QTest::newRow("wsl list-online") << wsl << "list-online" << QStringList{"-l", "-o"};
    QTest::newRow("wsl set-default")
        << wsl << "set-default" << QStringList{"--set-default", "Debian"};
    QTest::newRow("wsl terminate") << wsl << "terminate" << QStringList{"--terminate", "Debian"};
    QTest::newRow("wsl unregister") << wsl << "unregister" << QStringList{"--unregister", "Debian"};
    QTest::newRow("wsl export") << wsl << "export" << QStringList{"--export", "Debian", tar};
    QTest::newRow("wsl import") << wsl << "import"
                                << QStringList{"--import", "New", QDir::tempPath(), tar};
    QTest::newRow("wsl shell") << wsl << "shell" << QStringList{"-d", "Debian", "--", "bash"};
    QTest::newRow("wsl install") << wsl << "install" << QStringList{"--install", "-d", "Ubuntu"};
    QTest::newRow("usbipd list") << usbipd << "list" << QStringList{"list"};
    QTest::newRow("usbipd bind") << usbipd << "bind" << QStringList{"bind", "--busid", "1-1"};
    QTest::newRow("usbipd attach")
        << usbipd << "attach" << QStringList{"attach", "--wsl", "--busid", "1-1"};
    QTest::newRow("usbipd detach") << usbipd << "detach" << QStringList{"detach", "--busid", "1-2"};
    QTest::newRow("usbipd unbind") << usbipd << "unbind" << QStringList{"unbind", "--busid", "1-1"};
    // The command text would start an installation through wsl.exe. The call log in
    // scripted_output may hold only the powershell call, so the fault has to act before anything
    // else is started.
    QTest::newRow("powershell command")
        << powershell << "command"
        << QStringList{"-Command", "wsl.exe --install -d 'Ubuntu'; pause"};
}

void TestSimFaults::scripted_output() {
    QFETCH(QString, program);
    QFETCH(QString, key);
    QFETCH(QStringList, args);
    SimEnvironment env;
    seed(env);
    const QString before = snapshot(env);
    // The length is given because the data starts with a NUL, where the constructor would
    // otherwise stop and leave an empty array. 0xFF and the CRLF show that the bytes pass through
    // without any text conversion.
    const QByteArray out("\x00\xFFraw \r\n out", 12);
    const QByteArray err("e\xE9rr\n");
    // No times is given, so the fault applies to every run of this key. Its exit code and output
    // replace the command's own.
    env.set_fault(program, key, Fault{.exit_code = 7, .out = out, .err = err});

    const auto result = run(program, args);
    QCOMPARE(result.exit_code, 7);
    QCOMPARE(result.out, out);
    QCOMPARE(result.err, err);
    // Same snapshot as before: terminate, unregister, detach and the rest changed nothing.
    QCOMPARE(snapshot(env), before);
    // A faulted call is still logged, once, with the program name in front of its arguments.
    QCOMPARE(env.calls(), QList<QStringList>{QStringList{program} + args});
    QVERIFY(!QFile::exists(QDir::tempPath() + QStringLiteral("/ksim-fault-never-written.tar")));
}

void TestSimFaults::err_only_and_times() {
    SimEnvironment env;
    seed(env);
    // With only err set, the exit code stays 0 and out stays empty, yet the command itself is
    // skipped. The two uses cover the loop below; the third terminate is a real one.
    env.set_fault(wsl, QStringLiteral("terminate"),
                  Fault{.err = QByteArray("only err"), .times = 2});
    env.set_fault(usbipd, QStringLiteral("list"), Fault{.exit_code = 3, .times = 1});

    // Other commands are not touched by a fault of another key.
    QCOMPARE(run(wsl, {"--list", "--verbose"}).exit_code, 0);
    for (int i = 0; i < 2; ++i) {
        const auto faulted = run(wsl, {"--terminate", "Debian"});
        QCOMPARE(faulted.exit_code, 0);
        QVERIFY(faulted.out.isEmpty());
        QCOMPARE(faulted.err, QByteArray("only err"));
    }
    // Debian still runs after two terminate calls that reported exit code 0, so neither of them
    // reached the state.
    QCOMPARE(env.distros().value(1).state, QStringLiteral("Running"));
    const auto normal = run(wsl, {"--terminate", "Debian"});
    QCOMPARE(normal.exit_code, 0);
    QVERIFY(normal.err.isEmpty());
    QCOMPARE(env.distros().value(1).state, QStringLiteral("Stopped"));

    // The single use is spent here, and the next list prints the real listing.
    QCOMPARE(run(usbipd, {"list"}).exit_code, 3);
    QVERIFY(run(usbipd, {"list"}).out.startsWith("Connected:"));

    // A new fault can be set for a key whose earlier one is used up.
    env.set_fault(usbipd, QStringLiteral("list"), Fault{.exit_code = 9});
    QCOMPARE(run(usbipd, {"list"}).exit_code, 9);
    QCOMPARE(run(usbipd, {"list"}).exit_code, 9); // times -1: every run
    env.clear_faults();
    QCOMPARE(run(usbipd, {"list"}).exit_code, 0);
}

void TestSimFaults::delay_then_normal() {
    SimEnvironment env;
    seed(env);
    // A delay without exit code, output or crash does not replace the command: it runs after the
    // wait and changes the state. The test looks at the outcome, not at the time taken.
    env.set_fault(wsl, QStringLiteral("set-default"), Fault{.delay_ms = 200});
    const auto result = run(wsl, {"--set-default", "Debian"});
    QCOMPARE(result.exit_code, 0);
    // wsl.exe writes UTF-16LE, so the expected text is converted before the bytes are compared.
    QCOMPARE(result.out,
             simtest::utf16le(QStringLiteral("The operation completed successfully. \r\n")));
    QVERIFY(env.distros().value(1).is_default);
}

void TestSimFaults::stall() {
    SimEnvironment env;
    seed(env);
    env.set_fault(wsl, QStringLiteral("list-verbose"), Fault{.delay_ms = 60000});
    QProcess stalled;
    // Started directly because simtest::run returns only when the program has ended or its own
    // 60-second limit is over.
    stalled.start(wsl, {QStringLiteral("--list"), QStringLiteral("--verbose")});
    QVERIFY(stalled.waitForStarted());
    // Still running after half a second, so the calls below really overlap with the stalled one.
    QVERIFY(!stalled.waitForFinished(500));
    // The stalled run holds no lock: the others go on meanwhile.
    QCOMPARE(run(wsl, {"--terminate", "Debian"}).exit_code, 0);
    QCOMPARE(run(usbipd, {"list"}).exit_code, 0);
    stalled.kill();
    // kill() only requests the end; this confirms it while the environment still exists.
    QVERIFY(stalled.waitForFinished());
}

void TestSimFaults::crash() {
    SimEnvironment env;
    seed(env);
    const QString before = snapshot(env);
    // Limited to one use so that the same bind can succeed further down.
    env.set_fault(usbipd, QStringLiteral("bind"), Fault{.crash = true, .times = 1});
    // Delay and crash together: the program waits and then crashes, and does not go on to the real
    // command as it would with a delay alone.
    env.set_fault(wsl, QStringLiteral("unregister"), Fault{.delay_ms = 50, .crash = true});
    QVERIFY(run(usbipd, {"bind", "--busid", "1-1", "--force"}).crashed);
    QVERIFY(run(wsl, {"--unregister", "Debian"}).crashed);
    QCOMPARE(snapshot(env), before);
    // A crashed run leaves the state usable.
    QCOMPARE(run(usbipd, {"bind", "--busid", "1-1", "--force"}).exit_code, 0);
    // The device was "Shared" before, so the new state proves that the second bind took effect.
    QCOMPARE(env.usb_devices().value(0).state, QStringLiteral("Shared (forced)"));
}

void TestSimFaults::concurrent_changes_stay_consistent() {
    SimEnvironment env;
    QList<SimDistro> distros;
    QList<SimUsbDevice> devices;
    for (int i = 0; i < 8; ++i) {
        distros.append({QStringLiteral("D%1").arg(i), QStringLiteral("Running"), 2, i == 0});
        SimUsbDevice d;
        d.busid = QStringLiteral("1-%1").arg(i + 1);
        d.description = QStringLiteral("Device %1").arg(i);
        devices.append(d);
    }
    env.set_distros(distros);
    env.set_usb_devices(devices);

    std::vector<std::unique_ptr<QProcess>> processes;
    // Starts 64 processes without waiting for any. Run 9 makes D1 the default and unbinds 1-2. As
    // i % 2 and i % 8 go together, a device gets the same command four times: bind for 1-1, 1-3,
    // 1-5 and 1-7, unbind for the others. Repeating a command must therefore also end with code 0.
    for (int i = 0; i < 32; ++i) {
        auto setter = std::make_unique<QProcess>();
        setter->start(wsl, {QStringLiteral("--set-default"), QStringLiteral("D%1").arg(i % 8)});
        processes.push_back(std::move(setter));
        auto binder = std::make_unique<QProcess>();
        binder->start(usbipd, {i % 2 ? QStringLiteral("unbind") : QStringLiteral("bind"),
                               QStringLiteral("--busid"), QStringLiteral("1-%1").arg(i % 8 + 1)});
        processes.push_back(std::move(binder));
    }
    for (const auto& process : processes) {
        QVERIFY(process->waitForFinished(60000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
    }

    // Reads the file itself to see that overlapping writers left one complete JSON object.
    QFile state(env.state_dir() + QStringLiteral("/state.json"));
    QVERIFY(state.open(QIODevice::ReadOnly));
    QJsonParseError error{};
    QVERIFY(QJsonDocument::fromJson(state.readAll(), &error).isObject());
    QCOMPARE(error.error, QJsonParseError::NoError);

    const QList<SimDistro> after = env.distros();
    QCOMPARE(after.size(), 8);
    // Which distribution wins depends on timing, so only the number is fixed. Two changes mixed
    // together could leave two defaults or none.
    int defaults = 0;
    for (const SimDistro& d : after)
        defaults += d.is_default ? 1 : 0;
    QCOMPARE(defaults, 1);
    QCOMPARE(env.usb_devices().size(), 8);
    for (const SimUsbDevice& d : env.usb_devices()) {
        QVERIFY2(d.state == QLatin1String("Shared") || d.state == QLatin1String("Not shared"),
                 qPrintable(d.state));
    }
    // Two calls for each of the 32 rounds, half of them to wsl.exe; a lost log entry would show
    // here.
    QCOMPARE(env.calls().size(), 64);
    QCOMPARE(env.calls(wsl).size(), 32);
}

void TestSimFaults::seed_tool() {
    SimEnvironment env;
    env.seed_demo();
    const QString seed_tool = env.sim_bin_dir() + QStringLiteral("/ksim-seed");
    QTemporaryDir folder;
    // The space in the name checks that the tool takes its folder as one argument.
    const QString demo = folder.path() + QStringLiteral("/demo state");
    QCOMPARE(run(seed_tool, {demo, "--demo"}).exit_code, 0);
    QVERIFY(QFile::exists(demo + QStringLiteral("/distros/Debian/home/user/.bashrc")));

    // The tool and SimEnvironment::seed_demo write the same state.
    auto environment = QProcessEnvironment::systemEnvironment();
    // Changes only this copy of the environment. Runs that are given it use the tool's folder;
    // runs without it still use the one of env, so the two can be compared side by side.
    environment.insert(QStringLiteral("KSIM_DIR"), demo);
    QCOMPARE(run(wsl, {"-l", "-v"}, environment).out, run(wsl, {"-l", "-v"}).out);
    QCOMPARE(run(usbipd, {"list"}, environment).out, run(usbipd, {"list"}).out);

    const QList<SimDistro> distros = env.distros();
    QCOMPARE(distros.size(), 4);
    QCOMPARE(distros.value(0).name, QStringLiteral("Ubuntu-22.04"));
    QVERIFY(distros.value(0).is_default);
    QCOMPARE(distros.value(0).state, QStringLiteral("Running"));
    QStringList states;
    bool long_description = false;
    for (const SimUsbDevice& d : env.usb_devices()) {
        // Keeps each state once. The seven devices share five states, and sorting makes the
        // comparison independent of the device order.
        if (!states.contains(d.state))
            states.append(d.state);
        long_description = long_description || d.description.size() > 60;
    }
    QCOMPARE(env.usb_devices().size(), 7);
    states.sort();
    QCOMPARE(states, (QStringList{"Attached", "Incompatible hub", "Not shared", "Shared",
                                  "Shared (forced)"}));
    QCOMPARE(env.policies().size(), 1); // the one that lists a "Not shared" device as "Allowed"
    QVERIFY(long_description);

    const QString empty = folder.path() + QStringLiteral("/empty");
    // A folder without distributions is valid state, yet listing them ends with code 255. The
    // tool's own code for an unknown option or missing arguments is 2.
    QCOMPARE(run(seed_tool, {empty, "--empty"}).exit_code, 0);
    environment.insert(QStringLiteral("KSIM_DIR"), empty);
    QCOMPARE(run(wsl, {"-l", "-v"}, environment).exit_code, 255);
    QCOMPARE(run(seed_tool, {empty, "--lots"}).exit_code, 2);
    QCOMPARE(run(seed_tool, {}).exit_code, 2);

    // Without a state folder the programs refuse rather than guess one.
    environment.remove(QStringLiteral("KSIM_DIR"));
    const auto unset = run(wsl, {"-l", "-v"}, environment);
    QCOMPARE(unset.exit_code, 255);
    // An empty list also ends with 255, so the message has to tell the cases apart. The search
    // works on raw bytes and would miss the name in UTF-16LE, where a zero follows each letter.
    QVERIFY(unset.err.contains("KSIM_DIR"));
}

// Provides a main() with a QCoreApplication, so no display is needed. The class is declared in a
// .cpp file, which is why its .moc is included at the end.
QTEST_GUILESS_MAIN(TestSimFaults)
#include "test_sim_faults.moc"
