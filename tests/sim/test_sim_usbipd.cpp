// The substitute usbipd.exe as a process: its listing, its refusals and its state changes.

#include "sim_test_helpers.h"
#include "support/sim_env.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

using simenv::SimEnvironment;
using simenv::SimUsbDevice;
using simtest::run;

namespace {

// Passed to run() as the program and expected as the first element of each recorded call. It is a
// bare name, so it has to be found on the PATH while a SimEnvironment is alive.
const QString usbipd = QStringLiteral("usbipd.exe");

// Fixes the hardware id and description so that a test spells out only what matters to it.
// connected keeps its default, and tests that need an unplugged device set it to false afterwards.
// Nothing ties state to attached_to here: a caller that passes "Attached" should also pass the
// client.
SimUsbDevice device(const QString& busid, const QString& state, const QString& attached_to = {}) {
    SimUsbDevice d;
    d.busid = busid;
    d.vid_pid = QStringLiteral("046d:c52b");
    d.description = QStringLiteral("USB Input Device");
    d.state = state;
    d.attached_to = attached_to;
    return d;
}

} // namespace

// Each test builds its own SimEnvironment, fills in devices and distributions, runs the program as
// a child process and then reads the state back through the environment. The environment must
// exist before the run, because that is how the child finds its state. Tests share nothing but the
// helpers above, so they can run alone or in any order.
class TestSimUsbipd : public QObject {
    Q_OBJECT

private slots:
    void list_layout();
    void list_empty();
    void actions_data();
    void actions();
    void attach_without_distributions();
    void forced_binding_survives_attach();
    void unrecognized_data();
    void unrecognized();
    void allowed_and_incompatible_hub_listed();
    void policy_rules();
    void elevated_run();
    void auto_attach_loop_data();
    void auto_attach_loop();
    void auto_attach_needs_a_running_distribution();
};

// Four devices cover the combinations of plugged in or not and bound or not. Plugged-in ones
// belong under "Connected:", an unplugged one is kept under "Persisted:" only when it is bound,
// and an unplugged, unbound one is not listed at all.
void TestSimUsbipd::list_layout() {
    SimEnvironment env;
    SimUsbDevice input = device(QStringLiteral("1-1"), QStringLiteral("Not shared"));
    SimUsbDevice serial =
        device(QStringLiteral("2-3"), QStringLiteral("Attached"), QStringLiteral("Debian"));
    serial.vid_pid = QStringLiteral("0403:6001");
    // Longer than the DEVICE column, to exercise the cut: the expected row keeps 57 characters and
    // adds "...", which makes 60, followed by the two spaces before STATE.
    serial.description =
        QStringLiteral("USB-SERIAL CH340 (COM5), USB Mass Storage Device, USB Composite Device");
    SimUsbDevice unplugged_bound = device(QStringLiteral("3-1"), QStringLiteral("Shared"));
    unplugged_bound.description = QStringLiteral("Gone Keyboard");
    // Bound but not connected, so the row moves to the second table, where a GUID takes the place
    // of the bus id.
    unplugged_bound.connected = false;
    SimUsbDevice unplugged = device(QStringLiteral("3-2"), QStringLiteral("Not shared"));
    // Neither connected nor bound: if this one were listed, the line count below would be 10
    // instead of 9.
    unplugged.connected = false;
    env.set_usb_devices({input, serial, unplugged_bound, unplugged});

    const auto result = run(usbipd, {"list"});
    QCOMPARE(result.exit_code, 0);
    QVERIFY(result.err.isEmpty());
    // Splitting at CRLF rather than LF makes a bare LF show up as a wrong line count, since two
    // lines would stay joined.
    const QStringList lines = QString::fromUtf8(result.out).split(QStringLiteral("\r\n"));
    // Heading, column names, two devices, a blank line, heading, column names and one persisted
    // device make 8 lines. The ninth element is the empty string after the last CRLF, which shows
    // that the output ends with a line break.
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines.last(), QString());
    // The first six lines are fully predictable, so they are compared to the exact space. Any
    // change to a column width fails here.
    QCOMPARE(lines.mid(0, 6),
             (QStringList{
                 QStringLiteral("Connected:"),
                 QStringLiteral("BUSID  VID:PID    DEVICE                                       "
                                "                 STATE"),
                 QStringLiteral("1-1    046d:c52b  USB Input Device                             "
                                "                 Not shared"),
                 QStringLiteral("2-3    0403:6001  USB-SERIAL CH340 (COM5), USB Mass Storage "
                                "Device, USB Com...  Attached"),
                 QString(), QStringLiteral("Persisted:")}));
    QCOMPARE(lines[6], QStringLiteral("GUID                                  DEVICE"));
    // The test never sets the GUID, so only its shape is checked: lower-case hexadecimal in groups
    // of 8-4-4-4-12, then two spaces and the description.
    static const QRegularExpression row(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}  Gone "
                       "Keyboard$"));
    QVERIFY2(row.match(lines[7]).hasMatch(), qPrintable(lines[7]));
}

// With no devices, both headings and both rows of column names are still printed and the exit code
// is 0. A parser can therefore rely on the headings and must not take the column names for a
// device.
void TestSimUsbipd::list_empty() {
    SimEnvironment env;
    const auto result = run(usbipd, {"list"});
    QCOMPARE(result.exit_code, 0);
    QCOMPARE(result.out,
             QByteArray("Connected:\r\n"
                        "BUSID  VID:PID    DEVICE                                              "
                        "          STATE\r\n"
                        "\r\n"
                        "Persisted:\r\n"
                        "GUID                                  DEVICE\r\n"));
}

// Rows are written against the fixture in actions(): 1-1 starts in the state "initial", 3-1 is
// shared but unplugged, Ubuntu is the running default and Debian is stopped. The exit codes tell
// the kinds of failure apart: 1 for a request the state does not allow, 2 for a bad command line,
// 3 for missing elevation.
void TestSimUsbipd::actions_data() {
    QTest::addColumn<QString>("initial");
    QTest::addColumn<bool>("elevated");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QString>("err");   // exact, or a prefix when it ends with "…"
    QTest::addColumn<QString>("after"); // state of 1-1, with "@distro" when attached

    const QString denied = QStringLiteral(
        "usbipd: error: Access denied; this operation requires administrator privileges.\r\n");
    QTest::newRow("bind") << "Not shared" << true << QStringList{"bind", "--busid", "1-1"} << 0
                          << ""
                          << "Shared";
    // A warning on stderr comes with exit code 0, so text on stderr alone does not mean failure.
    // The forced binding is a state string of its own, not plain "Shared".
    QTest::newRow("bind --force")
        << "Not shared" << true << QStringList{"bind", "--busid", "1-1", "--force"} << 0
        << "usbipd: warning: A reboot may be required before the changes take effect.\r\n"
        << "Shared (forced)";
    // Binding twice is not an error: the state stays the same and only an information line tells
    // the second call from the first.
    QTest::newRow("bind, already shared")
        << "Shared" << true << QStringList{"bind", "--busid", "1-1"} << 0
        << "usbipd: info: Device with busid '1-1' was already shared.\r\n"
        << "Shared";
    QTest::newRow("bind, not elevated")
        << "Not shared" << false << QStringList{"bind", "--busid", "1-1"} << 3 << denied
        << "Not shared";
    QTest::newRow("bind, unknown bus id")
        << "Not shared" << true << QStringList{"bind", "--busid", "9-9"} << 1
        << "usbipd: error: There is no device with busid '9-9'.\r\n"
        << "Not shared";
    // 3-1 is in the state and even marked as shared, but it is not connected. bind answers just as
    // it does for a bus id that was never there.
    QTest::newRow("bind, unplugged bus id")
        << "Not shared" << true << QStringList{"bind", "--busid", "3-1"} << 1
        << "usbipd: error: There is no device with busid '3-1'.\r\n"
        << "Not shared";
    // Runs without elevation: once a device is shared, attaching it needs no administrator. The
    // expected text ends with "…" after its line break, so further lines may follow the first one.
    QTest::newRow("attach to the default")
        << "Shared" << false << QStringList{"attach", "--wsl", "--busid", "1-1"} << 0
        << "usbipd: info: Using WSL distribution 'Ubuntu' to attach; the device will be available "
           "in all WSL 2 distributions.\r\n…"
        << "Attached@Ubuntu";
    // The name is given as "debian" but reported and stored as "Debian", so the lookup ignores
    // case and keeps the installed spelling. Debian is stopped in the fixture, which a plain
    // attach accepts.
    QTest::newRow("attach to a named one")
        << "Shared (forced)" << true
        << QStringList{"attach", "--wsl", "--busid", "1-1", "--distribution", "debian"} << 0
        << "usbipd: info: Using WSL distribution 'Debian' to attach…"
        << "Attached@Debian";
    // Elevation is on, yet attach does not bind the device by itself. The caller has to run bind
    // first.
    QTest::newRow("attach, not shared")
        << "Not shared" << true << QStringList{"attach", "--wsl", "--busid", "1-1"} << 1
        << "usbipd: error: Device is not shared; run 'usbipd bind --busid 1-1' as administrator "
           "first.\r\n"
        << "Not shared";
    QTest::newRow("attach, distribution not installed")
        << "Shared" << true
        << QStringList{"attach", "--wsl", "--busid", "1-1", "--distribution", "Fedora"} << 1
        << "usbipd: error: The WSL distribution 'Fedora' does not exist.\r\n"
        << "Shared";
    // actions() makes Ubuntu the client for this row. A second attach is refused even though it
    // would pick the same distribution, and the first attachment stays.
    QTest::newRow("attach, already attached")
        << "Attached" << true << QStringList{"attach", "--wsl", "--busid", "1-1"} << 1
        << "usbipd: error: Device with busid '1-1' is already attached to a client.\r\n"
        << "Attached@Ubuntu";
    QTest::newRow("attach without --wsl")
        << "Shared" << true << QStringList{"attach", "--busid", "1-1"} << 2
        << "usbipd: error: Option '--wsl' is required.\r\n"
        << "Shared";
    // Detaching needs no elevation and goes back to "Shared", not "Not shared": the binding
    // outlives the attachment.
    QTest::newRow("detach") << "Attached" << false << QStringList{"detach", "--busid", "1-1"} << 0
                            << ""
                            << "Shared";
    // Like a repeated bind, a detach with nothing to do succeeds and only leaves a note on stderr.
    QTest::newRow("detach, not attached: nothing to do")
        << "Shared" << true << QStringList{"detach", "--busid", "1-1"} << 0
        << "usbipd: info: Device with busid '1-1' was already not attached.\r\n"
        << "Shared";
    QTest::newRow("detach, unknown bus id")
        << "Attached" << true << QStringList{"detach", "--busid", "7-7"} << 1
        << "usbipd: error: There is no device with busid '7-7'.\r\n"
        << "Attached@Ubuntu";
    // Unbinding an attached device also ends the attachment. The expected value has no "@" part,
    // so attached_to must have been cleared as well.
    QTest::newRow("unbind") << "Attached" << true << QStringList{"unbind", "--busid", "1-1"} << 0
                            << ""
                            << "Not shared";
    QTest::newRow("unbind, not elevated")
        << "Shared" << false << QStringList{"unbind", "--busid", "1-1"} << 3 << denied << "Shared";
    // A missing option gives exit code 2 even with elevation on, so it is not mistaken for a
    // refusal by the device's state.
    QTest::newRow("bind without --busid") << "Not shared" << true << QStringList{"bind"} << 2
                                          << "usbipd: error: Option '--busid' is required.\r\n"
                                          << "Not shared";
}

// Sets up the fixture, runs one command and checks the exit code, both output streams and the
// stored state. The state is also checked on failing rows, so a command that reports an error
// after changing something does not pass.
void TestSimUsbipd::actions() {
    QFETCH(QString, initial);
    QFETCH(bool, elevated);
    QFETCH(QStringList, args);
    QFETCH(int, exit_code);
    QFETCH(QString, err);
    QFETCH(QString, after);
    SimEnvironment env;
    env.set_distros({{QStringLiteral("Ubuntu"), QStringLiteral("Running"), 2, true},
                     {QStringLiteral("Debian"), QStringLiteral("Stopped"), 2, false}});
    SimUsbDevice unplugged = device(QStringLiteral("3-1"), QStringLiteral("Shared"));
    unplugged.connected = false;
    // A client is filled in only for rows that start as "Attached". For the others attached_to
    // stays empty, which is what the "@" check further down expects.
    env.set_usb_devices(
        {device(QStringLiteral("1-1"), initial,
                initial == QLatin1String("Attached") ? QStringLiteral("Ubuntu") : QString()),
         unplugged});
    env.set_elevated(elevated);

    const auto result = run(usbipd, args);
    QCOMPARE(result.exit_code, exit_code);
    // None of these commands writes to stdout, not even on success. Messages of every level, info
    // included, go to stderr.
    QVERIFY2(result.out.isEmpty(), result.out.constData());
    const QString got = QString::fromUtf8(result.err);
    // U+2026 is "…", a single QChar, so chopped(1) removes just the marker. "…to attach…" is then
    // matched as the prefix "…to attach", while a text without the final marker has to match in
    // full.
    if (err.endsWith(QChar(0x2026)))
        QVERIFY2(got.startsWith(err.chopped(1)), qPrintable(got));
    else
        QCOMPARE(got, err);
    // Read after the child has exited, so this is what the child stored. Index 0 is 1-1, as the
    // devices were set in that order.
    const SimUsbDevice now = env.usb_devices().value(0);
    // Joins state and client into one value to compare: "Attached" with client "Ubuntu" gives
    // "Attached@Ubuntu", and "Shared" with no client stays "Shared".
    QCOMPARE(now.state +
                 (now.attached_to.isEmpty() ? QString() : QLatin1Char('@') + now.attached_to),
             after);
    // The second device must still be unplugged: writing back a change to 1-1 must not disturb the
    // other entries.
    QCOMPARE(env.usb_devices().value(1).connected, false);
}

// No distributions are set, and a new environment has none installed. The device is shared and
// ready, so the missing distribution is the only possible reason for the refusal, and the binding
// must survive it.
void TestSimUsbipd::attach_without_distributions() {
    SimEnvironment env;
    env.set_usb_devices({device(QStringLiteral("1-1"), QStringLiteral("Shared"))});
    const auto result = run(usbipd, {"attach", "--wsl", "--busid", "1-1"});
    QCOMPARE(result.exit_code, 1);
    QVERIFY(result.err.startsWith("usbipd: error: There is no WSL 2 distribution running"));
    QCOMPARE(env.usb_devices().value(0).state, QStringLiteral("Shared"));
}

// While a device is attached its state reads "Attached", which says nothing about how it was
// bound. This walks through two full cycles, one forced and one plain, to show that detach
// restores the right kind of binding.
void TestSimUsbipd::forced_binding_survives_attach() {
    SimEnvironment env;
    env.set_distros({{QStringLiteral("Arch"), QStringLiteral("Stopped"), 2, false}});
    env.set_usb_devices({device(QStringLiteral("1-1"), QStringLiteral("Not shared"))});
    // Reads the state anew on each call, because every run() below changes it from another
    // process.
    const auto state = [&env] { return env.usb_devices().value(0).state; };
    QCOMPARE(run(usbipd, {"bind", "--busid", "1-1", "--force"}).exit_code, 0);
    QCOMPARE(run(usbipd, {"attach", "--wsl", "--busid", "1-1"}).exit_code, 0);
    QCOMPARE(state(), QStringLiteral("Attached"));
    QCOMPARE(env.usb_devices().value(0).attached_to, QStringLiteral("Arch")); // no default: first
    QCOMPARE(run(usbipd, {"detach", "--busid", "1-1"}).exit_code, 0);
    // The forced binding comes back although the state string read "Attached" in between.
    QCOMPARE(state(), QStringLiteral("Shared (forced)"));
    // Unbinding must also forget that the binding was forced. If that stuck, the plain cycle below
    // would end in "Shared (forced)".
    QCOMPARE(run(usbipd, {"unbind", "--busid", "1-1"}).exit_code, 0);
    QCOMPARE(run(usbipd, {"bind", "--busid", "1-1"}).exit_code, 0);
    QCOMPARE(run(usbipd, {"attach", "--wsl", "--busid", "1-1"}).exit_code, 0);
    QCOMPARE(run(usbipd, {"detach", "--busid", "1-1"}).exit_code, 0);
    QCOMPARE(state(), QStringLiteral("Shared"));
}

void TestSimUsbipd::unrecognized_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("err");
    QTest::newRow("unknown command")
        << QStringList{"frobnicate"}
        << QByteArray("usbipd: error: Unrecognized command or argument 'frobnicate'.\r\n");
    // Everything before "--loud" is a valid bind command. The message names only the argument that
    // was not understood, and the device must not be bound on the way.
    QTest::newRow("unknown option")
        << QStringList{"bind", "--busid", "1-1", "--loud"}
        << QByteArray("usbipd: error: Unrecognized command or argument '--loud'.\r\n");
    QTest::newRow("nothing") << QStringList{}
                             << QByteArray("usbipd: error: Required command was not provided.\r\n");
}

void TestSimUsbipd::unrecognized() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, err);
    SimEnvironment env;
    env.set_usb_devices({device(QStringLiteral("1-1"), QStringLiteral("Not shared"))});
    const auto result = run(usbipd, args);
    QCOMPARE(result.exit_code, 2); // usbipd's command-line error
    QVERIFY(result.out.isEmpty());
    QCOMPARE(result.err, err);
    // The command line is checked as a whole before anything is changed, which matters for the row
    // whose first three arguments would be a complete bind.
    QCOMPARE(env.usb_devices().value(0).state, QStringLiteral("Not shared"));
    // A refused command is recorded too, exactly once, with the program name first and the
    // arguments unchanged.
    QCOMPARE(env.calls(usbipd), QList<QStringList>{QStringList{usbipd} + args});
}

// Covers two rows whose STATE is neither a binding nor an attachment, then follows a device that a
// policy rule allows through attach and detach.
void TestSimUsbipd::allowed_and_incompatible_hub_listed() {
    SimEnvironment env;
    SimUsbDevice allowed = device(QStringLiteral("1-1"), QStringLiteral("Not shared"));
    allowed.vid_pid = QStringLiteral("0483:374b");
    // The hub has no bus id. Its row starts with seven spaces, five for the empty BUSID column and
    // two as separator, so a parser cannot simply split at the first blank.
    SimUsbDevice hub = device(QString(), QStringLiteral("Incompatible hub"));
    hub.vid_pid = QStringLiteral("0bda:5411");
    hub.description = QStringLiteral("Generic USB Hub");
    env.set_usb_devices({allowed, hub});
    // The rule spells the id 0483:374B and the device 0483:374b: rules match hardware ids without
    // regard to case.
    env.set_policies(
        {{QStringLiteral("8c4f2e1a-6b3d-4e5f-9a7b-1c2d3e4f5a6b"), QStringLiteral("Allow"),
          QStringLiteral("AutoBind"), QString(), QStringLiteral("0483:374B")}});
    const QStringList lines =
        QString::fromUtf8(run(usbipd, {"list"}).out).split(QStringLiteral("\r\n"));
    QVERIFY(lines.value(2).startsWith(QStringLiteral("1-1    0483:374b  USB Input Device")));
    // The stored state is still "Not shared". "Allowed" is worked out from the rule when the list
    // is printed.
    QVERIFY(lines.value(2).endsWith(QStringLiteral("  Allowed")));
    QVERIFY(lines.value(3).startsWith(QStringLiteral("       0bda:5411  Generic USB Hub")));
    QVERIFY(lines.value(3).endsWith(QStringLiteral("  Incompatible hub")));

    // Allowed: attached without binding, and not shared again once detached.
    env.set_distros({{QStringLiteral("Ubuntu"), QStringLiteral("Running"), 2, true}});
    // Elevation is taken away to show that the rule is enough: nobody has to bind as administrator
    // first.
    env.set_elevated(false);
    QCOMPARE(run(usbipd, {"attach", "--wsl", "--busid", "1-1"}).exit_code, 0);
    QCOMPARE(env.usb_devices().value(0).state, QStringLiteral("Attached"));
    QCOMPARE(run(usbipd, {"detach", "--all"}).exit_code, 0);
    QCOMPARE(env.usb_devices().value(0).state, QStringLiteral("Not shared"));
}

// Takes one rule through its life: refused without elevation, created, refused as a duplicate,
// listed and removed. The GUID captured when it is created is the key for all later steps.
void TestSimUsbipd::policy_rules() {
    SimEnvironment env;
    env.set_elevated(false);
    // The same arguments are used for all three attempts, so only the elevation and the existing
    // rule can explain the different results.
    const QStringList add{"policy",      "add",      "--effect",      "Allow",
                          "--operation", "AutoBind", "--hardware-id", "0483:374B"};
    const auto refused = run(usbipd, add);
    QCOMPARE(refused.exit_code, 3);
    QCOMPARE(refused.err, QByteArray("usbipd: error: Access denied; this operation requires "
                                     "administrator privileges.\r\n"));
    QVERIFY(env.policies().isEmpty());

    env.set_elevated(true);
    const auto added = run(usbipd, add);
    QCOMPARE(added.exit_code, 0);
    // The only place where the caller learns the new GUID is this message on stderr. The 36
    // characters are 32 hexadecimal digits and 4 hyphens.
    static const QRegularExpression created(
        QStringLiteral("^usbipd: info: Policy rule created with guid '([0-9a-f-]{36})'.\r\n$"));
    const QRegularExpressionMatch match = created.match(QString::fromUtf8(added.err));
    QVERIFY2(match.hasMatch(), added.err.constData());
    const QString guid = match.captured(1);
    // The id was given as 0483:374B and is stored in lower case.
    QCOMPARE(env.policies().value(0).hardware_id, QStringLiteral("0483:374b"));
    // Adding the rule again creates no second one. The error carries the GUID of the existing
    // rule, so a caller can go on with that.
    const auto twice = run(usbipd, add);
    QCOMPARE(twice.exit_code, 1);
    QCOMPARE(
        QString::fromUtf8(twice.err),
        QStringLiteral("usbipd: error: Policy rule already exists with guid '%1'.\r\n").arg(guid));

    // The listing goes to stdout, unlike the message from add, and ends with a blank line. The
    // BUSID column is blank, as the rule was made for a hardware id only.
    const auto listed = run(usbipd, {"policy", "list"});
    QCOMPARE(listed.exit_code, 0);
    QCOMPARE(QString::fromUtf8(listed.out),
             QStringLiteral("Policy rules:\r\n"
                            "GUID                                  EFFECT  OPERATION  BUSID  "
                            "VID:PID  \r\n"
                            "%1  Allow   AutoBind          0483:374b\r\n\r\n")
                 .arg(guid));

    QCOMPARE(run(usbipd, {"policy", "remove", "--guid", guid}).exit_code, 0);
    QVERIFY(env.policies().isEmpty());
    // Removing a rule that is already gone is an error, unlike a repeated bind or detach.
    QCOMPARE(run(usbipd, {"policy", "remove", "--guid", guid}).exit_code, 1);
}

// The environment says "not elevated" while a variable in the child's own environment asks for an
// elevated run, so a single command can be raised without changing the state for the others.
void TestSimUsbipd::elevated_run() {
    SimEnvironment env;
    env.set_elevated(false);
    env.set_usb_devices({device(QStringLiteral("1-1"), QStringLiteral("Not shared"))});
    // Copied after env was created, because SimEnvironment changes PATH and KSIM_DIR for this
    // process and the child needs both.
    QProcessEnvironment elevated = QProcessEnvironment::systemEnvironment();
    elevated.insert(QStringLiteral("KELVANE_ELEVATED"), QStringLiteral("1"));
#ifdef Q_OS_WIN
    // QSKIP leaves the function, so nothing below runs on Windows.
    QSKIP("On Windows an elevated run is one with an elevated token (the runas verb)");
#endif
    QCOMPARE(run(usbipd, {"bind", "--busid", "1-1"}, elevated).exit_code, 0);
    QCOMPARE(env.usb_devices().value(0).state, QStringLiteral("Shared"));

    // A declined prompt: nothing runs, and the exit code says so as pkexec's does.
    env.set_accepts_elevation(false);
    // 126 differs from the 3 of a command that ran and was denied, so a caller can tell a declined
    // prompt from missing rights.
    QCOMPARE(run(usbipd, {"unbind", "--busid", "1-1"}, elevated).exit_code, 126);
    QCOMPARE(env.usb_devices().value(0).state, QStringLiteral("Shared"));
}

// The interrupt row sends SIGINT with kill(), which is not there on Windows, so only the other row
// exists on that platform.
void TestSimUsbipd::auto_attach_loop_data() {
    QTest::addColumn<bool>("interrupt");
#ifndef Q_OS_WIN
    QTest::newRow("Ctrl+C") << true;
#endif
    QTest::newRow("killed") << false;
}

// With --auto-attach the program keeps running, so it is started as a QProcess and watched through
// its output while the test changes the device under it.
void TestSimUsbipd::auto_attach_loop() {
    QFETCH(bool, interrupt);
    SimEnvironment env;
    env.set_distros({{QStringLiteral("Ubuntu"), QStringLiteral("Running"), 2, true}});
    env.set_usb_devices({device(QStringLiteral("1-1"), QStringLiteral("Shared"))});
    QProcess loop;
    loop.start(QStandardPaths::findExecutable(usbipd),
               {"attach", "--wsl", "--busid", "1-1", "--auto-attach"});
    QByteArray out;
    // Collects output until the text has appeared. It tries at most 400 times with waits of up to
    // 50 ms, about 20 seconds, and then returns false. The search covers everything gathered so
    // far, so a text that was seen earlier is found again at once.
    const auto wait_for = [&](const QByteArray& text) {
        for (int i = 0; i < 400 && !out.contains(text); ++i) {
            loop.waitForReadyRead(50);
            out += loop.readAllStandardOutput();
        }
        return out.contains(text);
    };
    QVERIFY(wait_for("WSL Monitoring host 172.28.0.1 for BUSID: 1-1\r\n"));
    QVERIFY(wait_for("Device 1-1 is now attached.\r\n"));
    QCOMPARE(env.usb_devices().value(0).state, QStringLiteral("Attached"));

    // Unplugged, then back: attached again.
    SimUsbDevice gone = device(QStringLiteral("1-1"), QStringLiteral("Shared"));
    gone.connected = false;
    // Replaces the whole device list while the loop is running. The loop has to notice the change
    // in the stored state by itself.
    env.set_usb_devices({gone});
    QVERIFY(wait_for("Device BUSID 1-1 is not available on host 172.28.0.1\r\n"));
    // "is now attached" is already in the buffer from the first round, and without clearing it the
    // second wait would succeed at once. Clearing before the device is plugged back in means no
    // message of the new attachment is lost.
    out.clear();
    env.set_usb_devices({device(QStringLiteral("1-1"), QStringLiteral("Shared"))});
    QVERIFY(wait_for("Device 1-1 is available. Attempting to attach...\r\n"));
    QVERIFY(wait_for("Device 1-1 is now attached.\r\n"));
    QCOMPARE(env.usb_devices().value(0).state, QStringLiteral("Attached"));

#ifndef Q_OS_WIN
    // On Windows the preprocessor removes the condition and both branches' frame, leaving a plain
    // loop.kill().
    if (interrupt)
        ::kill(pid_t(loop.processId()), SIGINT);
    else
#endif
        loop.kill();
    QVERIFY(loop.waitForFinished(10000));
    const QByteArray err = loop.readAllStandardError();
    // Only an interrupted loop can say goodbye: it prints the note and exits with 4. A killed
    // process gets no chance to, and its exit code is not checked because QProcess gives it
    // meaning only after a normal exit.
    if (interrupt) {
        QCOMPARE(loop.exitCode(), 4);
        QVERIFY2(err.endsWith("usbipd: info: Canceled.\r\n"), err.constData());
    } else {
        QVERIFY(!err.contains("Canceled."));
    }
    // Ending the loop leaves the attachment as it is.
    QCOMPARE(env.usb_devices().value(0).state, QStringLiteral("Attached"));
}

// A plain attach accepts a stopped distribution, but --auto-attach insists on a running one. It
// must fail straight away instead of entering its loop, where run() would be left waiting.
void TestSimUsbipd::auto_attach_needs_a_running_distribution() {
    SimEnvironment env;
    env.set_distros({{QStringLiteral("Ubuntu"), QStringLiteral("Stopped"), 2, true}});
    env.set_usb_devices({device(QStringLiteral("1-1"), QStringLiteral("Shared"))});
    const auto result = run(usbipd, {"attach", "--wsl", "--busid", "1-1", "--auto-attach"});
    QCOMPARE(result.exit_code, 1);
    QCOMPARE(result.err, QByteArray("usbipd: error: There is no WSL 2 distribution running; keep a "
                                    "command prompt to a WSL 2 distribution open to leave it "
                                    "running.\r\n"));
    QVERIFY(result.out.isEmpty());
}

// Runs the tests under QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestSimUsbipd)
#include "test_sim_usbipd.moc"
