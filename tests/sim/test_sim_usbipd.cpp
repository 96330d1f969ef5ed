// The substitute usbipd.exe as a process: its listing, its refusals and its state changes.

#include "sim_test_helpers.h"
#include "support/sim_env.h"

#include <QRegularExpression>
#include <QTest>

using simenv::SimEnvironment;
using simenv::SimUsbDevice;
using simtest::run;

namespace {

const QString usbipd = QStringLiteral("usbipd.exe");

// Leaves connected at its default; tests that need an unplugged device clear it afterwards.
// attached_to is given only together with the state "Attached".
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

// actions_data() and unrecognized_data() supply the rows; the test of the same name runs once for
// each, with a new environment.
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
};

// The four devices combine plugged in or not with bound or not. Connected ones are listed whatever
// their state, an unplugged one appears under Persisted only if it is bound, and the unplugged,
// unbound 3-2 must not appear at all.
void TestSimUsbipd::list_layout() {
    SimEnvironment env;
    SimUsbDevice input = device(QStringLiteral("1-1"), QStringLiteral("Not shared"));
    SimUsbDevice serial =
        device(QStringLiteral("2-3"), QStringLiteral("Attached"), QStringLiteral("Debian"));
    serial.vid_pid = QStringLiteral("0403:6001");
    // 70 characters long, while the column holds 60: the listing keeps the first 57 and adds three
    // dots, which ends the text at "USB Com...".
    serial.description =
        QStringLiteral("USB-SERIAL CH340 (COM5), USB Mass Storage Device, USB Composite Device");
    SimUsbDevice unplugged_bound = device(QStringLiteral("3-1"), QStringLiteral("Shared"));
    unplugged_bound.description = QStringLiteral("Gone Keyboard");
    unplugged_bound.connected = false;
    SimUsbDevice unplugged = device(QStringLiteral("3-2"), QStringLiteral("Not shared"));
    unplugged.connected = false;
    env.set_usb_devices({input, serial, unplugged_bound, unplugged});

    const auto result = run(usbipd, {"list"});
    QCOMPARE(result.exit_code, 0);
    QVERIFY(result.err.isEmpty());
    const QStringList lines = QString::fromUtf8(result.out).split(QStringLiteral("\r\n"));
    // Two headings and two rows, a blank line, two more headings and one row make eight lines; the
    // ninth is the empty piece after the last CRLF. A failed QCOMPARE leaves the test, so the
    // indexing further down stays in range.
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines.last(), QString());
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
    // The identifier is not known in advance, so only its form is checked: 36 characters in
    // lower-case hex groups, then two blanks, which puts the name under the DEVICE heading.
    static const QRegularExpression row(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}  Gone "
                       "Keyboard$"));
    QVERIFY2(row.match(lines[7]).hasMatch(), qPrintable(lines[7]));
}

// Both sections keep their headings when there is nothing to list, and an empty state is no error.
// Compared as raw bytes, so line ends and padding count too.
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

// Each row starts device 1-1 in the state initial, runs one command with or without administrator
// rights, and gives the expected code, message and final state. An initial "Attached" means
// attached to Ubuntu.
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
    QTest::newRow("bind --force")
        << "Not shared" << true << QStringList{"bind", "--busid", "1-1", "--force"} << 0
        << "usbipd: warning: A reboot may be required before the changes take effect.\r\n"
        << "Shared (forced)";
    // Binding twice succeeds with a notice, so callers need not check the state first.
    QTest::newRow("bind, already shared")
        << "Shared" << true << QStringList{"bind", "--busid", "1-1"} << 0
        << "usbipd: info: Device with busid '1-1' was already shared.\r\n"
        << "Shared";
    QTest::newRow("bind, not elevated")
        << "Not shared" << false << QStringList{"bind", "--busid", "1-1"} << 1 << denied
        << "Not shared";
    QTest::newRow("bind, unknown bus id")
        << "Not shared" << true << QStringList{"bind", "--busid", "9-9"} << 1
        << "usbipd: error: There is no device with busid '9-9'.\r\n"
        << "Not shared";
    // 3-1 exists in the state as a bound device, but it is unplugged, and bind reports it just
    // like a bus id that was never there.
    QTest::newRow("bind, unplugged bus id")
        << "Not shared" << true << QStringList{"bind", "--busid", "3-1"} << 1
        << "usbipd: error: There is no device with busid '3-1'.\r\n"
        << "Not shared";
    // Runs without administrator rights and succeeds: attach and detach do not need them, while
    // bind and unbind are refused without them. No distribution is named, so the default one is
    // used.
    QTest::newRow("attach to the default")
        << "Shared" << false << QStringList{"attach", "--wsl", "--busid", "1-1"} << 0
        << "usbipd: info: Using WSL distribution 'Ubuntu' to attach; the device will be available "
           "in all WSL 2 distributions.\r\n…"
        << "Attached@Ubuntu";
    // The name matches regardless of letter case, and the message and state use the installed
    // spelling. Debian is stopped in this setup, which does not prevent the attach.
    QTest::newRow("attach to a named one")
        << "Shared (forced)" << true
        << QStringList{"attach", "--wsl", "--busid", "1-1", "--distribution", "debian"} << 0
        << "usbipd: info: Using WSL distribution 'Debian' to attach…"
        << "Attached@Debian";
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
    // Unlike a repeated bind or detach, a repeated attach is an error.
    QTest::newRow("attach, already attached")
        << "Attached" << true << QStringList{"attach", "--wsl", "--busid", "1-1"} << 1
        << "usbipd: error: Device with busid '1-1' is already attached.\r\n"
        << "Attached@Ubuntu";
    QTest::newRow("attach without --wsl")
        << "Shared" << true << QStringList{"attach", "--busid", "1-1"} << 1
        << "usbipd: error: Option '--wsl' is required.\r\n"
        << "Shared";
    // The device goes back to the state it was bound in, not to "Not shared".
    QTest::newRow("detach") << "Attached" << false << QStringList{"detach", "--busid", "1-1"} << 0
                            << ""
                            << "Shared";
    QTest::newRow("detach, not attached: nothing to do")
        << "Shared" << true << QStringList{"detach", "--busid", "1-1"} << 0 << ""
        << "Shared";
    QTest::newRow("detach, unknown bus id")
        << "Attached" << true << QStringList{"detach", "--busid", "7-7"} << 1
        << "usbipd: error: There is no device with busid '7-7'.\r\n"
        << "Attached@Ubuntu";
    // Unbinding an attached device ends the attachment as well: the expected state has no
    // "@Ubuntu" left.
    QTest::newRow("unbind") << "Attached" << true << QStringList{"unbind", "--busid", "1-1"} << 0
                            << ""
                            << "Not shared";
    QTest::newRow("unbind, not elevated")
        << "Shared" << false << QStringList{"unbind", "--busid", "1-1"} << 1 << denied << "Shared";
    QTest::newRow("bind without --busid") << "Not shared" << true << QStringList{"bind"} << 1
                                          << "usbipd: error: Option '--busid' is required.\r\n"
                                          << "Not shared";
}

// Informational notes and warnings go to standard error along with the errors, so standard output
// must be empty in every row, even when the command succeeds.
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
    // The order matters: the checks below read 1-1 as value(0) and the unplugged 3-1 as value(1).
    env.set_usb_devices(
        {device(QStringLiteral("1-1"), initial,
                initial == QLatin1String("Attached") ? QStringLiteral("Ubuntu") : QString()),
         unplugged});
    env.set_elevated(elevated);

    const auto result = run(usbipd, args);
    QCOMPARE(result.exit_code, exit_code);
    QVERIFY2(result.out.isEmpty(), result.out.constData());
    const QString got = QString::fromUtf8(result.err);
    // 0x2026 is the ellipsis character that marks a prefix in the table; chopped(1) drops it
    // before comparing. Full messages end with CRLF and so are never mistaken for prefixes, and an
    // empty err demands that nothing was written.
    if (err.endsWith(QChar(0x2026)))
        QVERIFY2(got.startsWith(err.chopped(1)), qPrintable(got));
    else
        QCOMPARE(got, err);
    const SimUsbDevice now = env.usb_devices().value(0);
    // Builds the form used in the table: "Attached@Ubuntu" for an attached device, plain "Shared"
    // when attached_to is empty. A leftover attached_to after a detach would therefore fail the
    // row.
    QCOMPARE(now.state +
                 (now.attached_to.isEmpty() ? QString() : QLatin1Char('@') + now.attached_to),
             after);
    // No command aimed at 1-1 may bring the other device back as plugged in.
    QCOMPARE(env.usb_devices().value(1).connected, false);
}

// The device is shared and could be attached, so the refusal comes from the missing distribution
// alone.
void TestSimUsbipd::attach_without_distributions() {
    SimEnvironment env;
    env.set_usb_devices({device(QStringLiteral("1-1"), QStringLiteral("Shared"))});
    const auto result = run(usbipd, {"attach", "--wsl", "--busid", "1-1"});
    QCOMPARE(result.exit_code, 1);
    QVERIFY(result.err.startsWith("usbipd: error: There is no WSL 2 distribution running"));
    QCOMPARE(env.usb_devices().value(0).state, QStringLiteral("Shared"));
}

// While attached, the state reads "Attached" and no longer shows how the device was bound, so the
// detach proves that this is remembered separately. The steps depend on each other and cannot be
// reordered. No rights are set, so the binds also rely on a new environment counting as elevated.
void TestSimUsbipd::forced_binding_survives_attach() {
    SimEnvironment env;
    env.set_distros({{QStringLiteral("Arch"), QStringLiteral("Stopped"), 2, false}});
    env.set_usb_devices({device(QStringLiteral("1-1"), QStringLiteral("Not shared"))});
    // Reads the state anew on each call, since every command in between changes it from another
    // process.
    const auto state = [&env] { return env.usb_devices().value(0).state; };
    QCOMPARE(run(usbipd, {"bind", "--busid", "1-1", "--force"}).exit_code, 0);
    QCOMPARE(run(usbipd, {"attach", "--wsl", "--busid", "1-1"}).exit_code, 0);
    QCOMPARE(state(), QStringLiteral("Attached"));
    QCOMPARE(env.usb_devices().value(0).attached_to, QStringLiteral("Arch")); // no default: first
    QCOMPARE(run(usbipd, {"detach", "--busid", "1-1"}).exit_code, 0);
    QCOMPARE(state(), QStringLiteral("Shared (forced)"));
    // Unbinding must also forget the forced binding: after a plain bind, the same attach and
    // detach end in "Shared".
    QCOMPARE(run(usbipd, {"unbind", "--busid", "1-1"}).exit_code, 0);
    QCOMPARE(run(usbipd, {"bind", "--busid", "1-1"}).exit_code, 0);
    QCOMPARE(run(usbipd, {"attach", "--wsl", "--busid", "1-1"}).exit_code, 0);
    QCOMPARE(run(usbipd, {"detach", "--busid", "1-1"}).exit_code, 0);
    QCOMPARE(state(), QStringLiteral("Shared"));
}

// The messages are compared in full, including the argument that is named in them.
void TestSimUsbipd::unrecognized_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("err");
    QTest::newRow("unknown command")
        << QStringList{"frobnicate"}
        << QByteArray("usbipd: error: Unrecognized command or argument 'frobnicate'.\r\n");
    // Everything before --loud would be a valid bind, yet the whole command is refused and the
    // device stays "Not shared".
    QTest::newRow("unknown option")
        << QStringList{"bind", "--busid", "1-1", "--loud"}
        << QByteArray("usbipd: error: Unrecognized command or argument '--loud'.\r\n");
    QTest::newRow("nothing") << QStringList{}
                             << QByteArray("usbipd: error: Required command was not provided.\r\n");
}

// Even a command line that is not understood is logged as it came; with no arguments the entry
// holds just the program name.
void TestSimUsbipd::unrecognized() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, err);
    SimEnvironment env;
    env.set_usb_devices({device(QStringLiteral("1-1"), QStringLiteral("Not shared"))});
    const auto result = run(usbipd, args);
    QCOMPARE(result.exit_code, 1);
    QVERIFY(result.out.isEmpty());
    QCOMPARE(result.err, err);
    QCOMPARE(env.usb_devices().value(0).state, QStringLiteral("Not shared"));
    QCOMPARE(env.calls(usbipd), QList<QStringList>{QStringList{usbipd} + args});
}

// Supplies main() with a QCoreApplication, so no display is needed. The moc file is included below
// because a class with Q_OBJECT is defined in this source file rather than in a header.
QTEST_GUILESS_MAIN(TestSimUsbipd)
#include "test_sim_usbipd.moc"
