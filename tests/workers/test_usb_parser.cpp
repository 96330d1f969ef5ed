// The usbipd.exe listing parser on command results alone, and the action argument vectors.

#include "app/workers/usb_worker.h"
#include "parser_fixture.h"

#include <QtTest>

using kelvane::CommandResult;
using kelvane::UsbDevice;

namespace {

using parsertest::res;

// Flattens a device to "busid|description|state" so that a failing row prints something readable.
// The hardware id is left out, so the table of parse() cannot notice a change to it;
// hardware_ids_and_hubs() compares whole devices for that reason.
QStringList rows(const QList<UsbDevice>& devices) {
    QStringList out;
    for (const UsbDevice& d : devices)
        out << d.busid + u'|' + d.description + u'|' + d.state;
    return out;
}

// Ends with its own line break, so the cases below can append a row to it directly.
const QString kHeader = u"BUSID  VID:PID    DEVICE                 STATE\n"_qs;

} // namespace

// Qt Test runs the private slots as tests. A slot named like another with _data added fills the
// table which that other slot then reads row by row, so the variable names and types given to
// QFETCH must match the columns added there. Workers are constructed here just to ask for their
// arguments and are not started; the rest is calls on text and on operation values.
class TestUsbParser : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void arguments_data();
    void arguments();
    void hardware_ids_and_hubs();
    void policy_list_data();
    void policy_list();
    void only_refusable_steps_run_as_administrator();
};

// A row expects either an error text or a list. When the error is empty the third column counts,
// written in the form rows() produces.
void TestUsbParser::parse_data() {
    QTest::addColumn<CommandResult>("input");
    QTest::addColumn<QString>("error"); // empty: a list is expected
    QTest::addColumn<QStringList>("expected");

    // A table cell takes a value of exactly the column's type, so the empty list needs a typed
    // name; a bare {} could not be streamed in.
    const QStringList none;
    // The last device has three pieces and no state, which gives "Unknown". Single spaces, as in
    // "USB Serial Device (COM3)", stay inside the description.
    QTest::newRow("worked example")
        << res(0, u"Connected:\n"
                  "BUSID  VID:PID    DEVICE                      STATE\n"
                  "1-1    1a2b:3c4d  USB Input Device            Not shared\n"
                  "1-4    2b3c:4d5e  Bluetooth Adapter           Shared\n"
                  "2-3    3c4d:5e6f  USB Serial Device (COM3)    Attached\n"
                  "3-2    4d5e:6f7a  USB Composite Device\n"
                  "\n"
                  "Persisted:"_qs)
        << QString()
        << QStringList{u"1-1|USB Input Device|Not shared"_qs, u"1-4|Bluetooth Adapter|Shared"_qs,
                       u"2-3|USB Serial Device (COM3)|Attached"_qs,
                       u"3-2|USB Composite Device|Unknown"_qs};

    // As usbipd-win 4 prints it: CRLF, a description with a run of spaces of its own, and a
    // Persisted section whose header has no BUSID.
    QTest::newRow("captured listing")
        << res(0, u"Connected:\r\n"
                  "BUSID  VID:PID    DEVICE                                                       "
                  " STATE\r\n"
                  "1-2    046d:c52b  Logitech USB Input Device, USB Input Device                  "
                  " Not shared\r\n"
                  "2-3    8086:0b5c  Intel(R) RealSense(TM) Depth Camera 455  Depth, Intel(R) ... "
                  " Attached\r\n"
                  "2-4    0bda:5634  USB2.0 HD UVC WebCam, IR Camera                              "
                  " Shared (forced)\r\n"
                  "\r\n"
                  "Persisted:\r\n"
                  "GUID                                  DEVICE\r\n"
                  "d3c4c5a6-1111-2222-3333-444455556666  USB Mass Storage Device"_qs)
        << QString()
        << QStringList{u"1-2|Logitech USB Input Device, USB Input Device|Not shared"_qs,
                       u"2-3|Intel(R) RealSense(TM) Depth Camera 455  Depth, Intel(R) ...|"
                       "Attached"_qs,
                       u"2-4|USB2.0 HD UVC WebCam, IR Camera|Shared (forced)"_qs};

    // With neither output nor error text to show, the parser falls back on a fixed sentence.
    QTest::newRow("failure, no texts") << res(1, {}) << u"Failed to list USB devices."_qs << none;
    QTest::newRow("failure, err text")
        << res(-1, {}, u"usbipd.exe not found. Please install usbipd-win."_qs)
        << u"usbipd.exe not found. Please install usbipd-win."_qs << none;
    // Differs from the first failure row in the exit code alone: success with no text is an empty
    // list, not an error.
    QTest::newRow("exit 0, empty") << res(0, {}) << QString() << none;
    // Readable rows outweigh the exit code, so a listing that ends with 1 and a warning still
    // shows its device.
    QTest::newRow("non-zero exit with rows is parsed, err unused")
        << res(1, u"Connected:\n"_qs + kHeader + u"1-1  v  Mouse  Shared"_qs, u"warning"_qs)
        << QString() << QStringList{u"1-1|Mouse|Shared"_qs};

    // The column header does not start the reading by itself; a section line has to come before
    // it.
    QTest::newRow("no section line")
        << res(0, kHeader + u"1-1  v  Mouse  Shared"_qs) << QString() << none;
    // Reading starts again under "persisted:" because the line after it holds both BUSID and
    // STATE. The other column names are not needed, nor does text after the colon stop a section
    // line from counting.
    QTest::newRow("section and header in other cases")
        << res(0, u"CONNECTED:\n  busid  vid:pid  device  State  \n1-1  v  Mouse  Shared\n"
                  "persisted: trailing text\nBusId  sTaTe\n2-2  v  Key  Shared"_qs)
        << QString() << QStringList{u"1-1|Mouse|Shared"_qs, u"2-2|Key|Shared"_qs};
    // "Connected:" alone is not enough either: 1-1 stands between the section line and the header
    // and is dropped.
    QTest::newRow("rows before the header ignored")
        << res(0, u"Connected:\n1-1  v  Early  Shared\n"_qs + kHeader + u"1-2  v  Late  Shared"_qs)
        << QString() << QStringList{u"1-2|Late|Shared"_qs};
    // Traced: A is read, "Persisted:" turns reading off, B is dropped, "Connected:" leaves it off,
    // and the next header turns it on for C.
    QTest::newRow("a section line switches reading off until its header")
        << res(0, u"Connected:\n"_qs + kHeader +
                      u"1-1  v  A  Shared\nPersisted:\n2-2  v  B  Shared\nConnected:\n"_qs +
                      kHeader + u"3-3  v  C  Shared"_qs)
        << QString() << QStringList{u"1-1|A|Shared"_qs, u"3-3|C|Shared"_qs};
    // The repeated header neither becomes a device nor ends the reading.
    QTest::newRow("a second header keeps reading")
        << res(0, u"Connected:\n"_qs + kHeader + u"1-1  v  A  Shared\n"_qs + kHeader +
                      u"1-2  v  B  Shared"_qs)
        << QString() << QStringList{u"1-1|A|Shared"_qs, u"1-2|B|Shared"_qs};
    // The note splits into three pieces, so the piece count would let it through; the bus id check
    // drops it. That check wants digits, a dash and a digit at the start: "1-" lacks the last
    // digit, "a1-4" and "-1-1" begin wrongly, while "12-3a" passes and is kept whole.
    QTest::newRow("dashes, notes and bad bus ids skipped; the beginning decides")
        << res(0, u"Connected:\n"_qs + kHeader +
                      u"-----  -------  ------  -----\n"
                      "Note: some devices  are hidden  here\n"
                      "a1-4  v  A  Shared\n"
                      "1-  v  B  Shared\n"
                      "-1-1  v  C  Shared\n"
                      "12-3a  v  D  Shared\n"
                      "1-4  v  E  Shared"_qs)
        << QString() << QStringList{u"12-3a|D|Shared"_qs, u"1-4|E|Shared"_qs};
    // Two or more white space characters in a row make a split. "1-2 v Mouse Shared" is therefore
    // a single piece, while in the 1-4 row "v" and "w" joined by one tab form one piece and the
    // row still has four.
    QTest::newRow("fewer than three pieces skipped; single spaces and tabs do not split")
        << res(0, u"Connected:\n"_qs + kHeader +
                      u"1-1  v\n1-2 v Mouse Shared\n1-3\tv\tMouse\tShared\n1-4  v\tw  Pad  Off"_qs)
        << QString() << QStringList{u"1-4|Pad|Off"_qs};
    // A third piece is taken as the description although it is also the last one; the last piece
    // counts as the state from four pieces on.
    QTest::newRow("three columns") << res(0, u"Connected:\n"_qs + kHeader + u"1-1  v  Mouse"_qs)
                                   << QString() << QStringList{u"1-1|Mouse|Unknown"_qs};
    // The first two pieces and the last are taken off and what lies between is kept as printed.
    // Joining the middle pieces again with a fixed separator would lose the "  \t " between A and
    // B.
    QTest::newRow("five and six pieces: state last, description keeps its spacing")
        << res(0, u"Connected:\n"_qs + kHeader +
                      u"1-1  v  Camera 455  Depth  Not shared\n"
                      "1-2  v  A  \t B   C  Attached"_qs)
        << QString()
        << QStringList{u"1-1|Camera 455  Depth|Not shared"_qs, u"1-2|A  \t B   C|Attached"_qs};
    // The separators here are a no-break space with a plain one, two ideographic spaces, and an em
    // space with a no-break space. The single no-break space inside "USB Mouse" does not split,
    // and the one at the end of the line is trimmed off.
    QTest::newRow("white space beyond ASCII splits as it trims")
        << res(0, u"Connected:\n"_qs + kHeader +
                      u"1-1\u00A0 v\u3000\u3000USB\u00A0Mouse\u2003\u00A0Shared\u00A0"_qs)
        << QString() << QStringList{u"1-1|USB\u00A0Mouse|Shared"_qs};
    // The third row stands under a Persisted header that does have BUSID and STATE, so it is read
    // like the others and falls to the duplicate rule, not to the section rule.
    QTest::newRow("duplicate bus id: the first row wins")
        << res(0, u"Connected:\n"_qs + kHeader +
                      u"1-1  v  First  Shared\n1-1  v  Second  Attached\n"
                      "Persisted:\nBUSID  STATE\n1-1  v  Third  Shared"_qs)
        << QString() << QStringList{u"1-1|First|Shared"_qs};
    // A lone CR ends the section line, LF ends the header and CRLF ends the first row, so the
    // three kinds may be mixed in one text.
    QTest::newRow("pieces trimmed, other line breaks")
        << res(0, u"Connected:\r"_qs + kHeader + u"  1-1   v   Mouse   Shared  \r\n2-1  v  Pad"_qs)
        << QString() << QStringList{u"1-1|Mouse|Shared"_qs, u"2-1|Pad|Unknown"_qs};
}

void TestUsbParser::parse() {
    QFETCH(CommandResult, input);
    QFETCH(QString, error);
    QFETCH(QStringList, expected);

    // rows is passed as a function, so the comparison is made on the flattened strings.
    parsertest::compare_outcome(kelvane::usb::parse_usb_list(input), error, expected, rows);
}

// Whole vectors are compared, so the order of the options counts as well as their presence. The
// operations are built while the table is filled, before arguments() sees a row.
void TestUsbParser::arguments_data() {
    using namespace kelvane::usb;
    QTest::addColumn<QStringList>("actual");
    QTest::addColumn<QStringList>("expected");
    // The program name is the first element of the vectors, not something added at launch.
    const QString exe = u"usbipd.exe"_qs;
    QTest::newRow("bind") << BindUsbWorker(u"1-4"_qs).arguments()
                          << QStringList{exe, u"bind"_qs, u"--busid"_qs, u"1-4"_qs};
    QTest::newRow("bind, force") << BindUsbWorker(u"1-4"_qs, true).arguments()
                                 << QStringList{exe, u"bind"_qs, u"--busid"_qs, u"1-4"_qs,
                                                u"--force"_qs};
    QTest::newRow("attach") << AttachUsbWorker(u"2-3"_qs).arguments()
                            << QStringList{exe, u"attach"_qs, u"--wsl"_qs, u"--busid"_qs,
                                           u"2-3"_qs};
    // A name with a space and an apostrophe stays one element, with no quotes or escapes added.
    QTest::newRow("attach, distribution")
        << AttachUsbWorker(u"2-3"_qs, u"Ubuntu 22.04's"_qs).arguments()
        << QStringList{exe,       u"attach"_qs,         u"--wsl"_qs,         u"--busid"_qs,
                       u"2-3"_qs, u"--distribution"_qs, u"Ubuntu 22.04's"_qs};
    QTest::newRow("detach") << DetachUsbWorker(u"1-1"_qs).arguments()
                            << QStringList{exe, u"detach"_qs, u"--busid"_qs, u"1-1"_qs};
    QTest::newRow("unbind") << UnbindUsbWorker(u"1-1"_qs).arguments()
                            << QStringList{exe, u"unbind"_qs, u"--busid"_qs, u"1-1"_qs};
    // Looks at the first step alone and needs an operation that has at least one, since first()
    // must not be called on an empty list.
    const auto first_step = [](const kelvane::Operation& operation) {
        return kelvane::command_line(operation.steps.first());
    };
    QTest::newRow("detach all") << first_step(detach_all())
                                << QStringList{exe, u"detach"_qs, u"--all"_qs};
    QTest::newRow("unbind all") << first_step(unbind_all())
                                << QStringList{exe, u"unbind"_qs, u"--all"_qs};
    // The rule is written for the hardware id; the bus id passed in does not appear in the
    // command.
    QTest::newRow("allow") << first_step(allow_device(u"1-4"_qs, u"0483:374b"_qs))
                           << QStringList{exe,
                                          u"policy"_qs,
                                          u"add"_qs,
                                          u"--effect"_qs,
                                          u"Allow"_qs,
                                          u"--operation"_qs,
                                          u"AutoBind"_qs,
                                          u"--hardware-id"_qs,
                                          u"0483:374b"_qs};
    // keep_attached() gives command_line() its argument directly, without a list of steps. An
    // empty distribution leaves the --distribution option out.
    QTest::newRow("keep attached") << kelvane::command_line(keep_attached(u"2-3"_qs, {}))
                                   << QStringList{exe,           u"attach"_qs, u"--wsl"_qs,
                                                  u"--busid"_qs, u"2-3"_qs,    u"--auto-attach"_qs};
    // With a distribution, --auto-attach comes before it, so the name stays last.
    QTest::newRow("keep attached, distribution")
        << kelvane::command_line(keep_attached(u"2-3"_qs, u"Debian"_qs))
        << QStringList{exe,       u"attach"_qs,        u"--wsl"_qs,          u"--busid"_qs,
                       u"2-3"_qs, u"--auto-attach"_qs, u"--distribution"_qs, u"Debian"_qs};
}

void TestUsbParser::arguments() {
    QFETCH(QStringList, actual);
    QFETCH(QStringList, expected);
    QCOMPARE(actual, expected);
}

// usbipd-win 4.2 and newer: a VID:PID column, "Allowed", and devices behind an incompatible hub
// with a blank BUSID column (several alike, each its own row).
void TestUsbParser::hardware_ids_and_hubs() {
    // "v" in the VID:PID column is no hardware id, yet the 1-4 row is kept without one. The last
    // line has no bus id, its id is not hexadecimal and its state is not that of a hub, and it
    // gives no device.
    const auto parsed = kelvane::usb::parse_usb_list(
        res(0, u"Connected:\r\n"
               "BUSID  VID:PID    DEVICE                 STATE\r\n"
               "1-1    0483:374B  STM32 STLink           Allowed\r\n"
               "       0bda:5411  Generic USB Hub        Incompatible hub\r\n"
               "       0bda:5411  Generic USB Hub        Incompatible hub\r\n"
               "1-4    v          Mouse                  Shared\r\n"
               "       vvvv:5411  Not a hub row          Shared\r\n"_qs));
    // The two hubs are equal in every field and both stay: the duplicate rule for bus ids must not
    // apply to an empty one. The hardware id keeps the case it was printed in.
    const QList<UsbDevice> expected{
        {u"1-1"_qs, u"STM32 STLink"_qs, u"Allowed"_qs, u"0483:374B"_qs},
        {QString(), u"Generic USB Hub"_qs, u"Incompatible hub"_qs, u"0bda:5411"_qs},
        {QString(), u"Generic USB Hub"_qs, u"Incompatible hub"_qs, u"0bda:5411"_qs},
        {u"1-4"_qs, u"Mouse"_qs, u"Shared"_qs, QString()},
    };
    // std::get throws if the parser returned an error text instead of a list.
    QCOMPARE(std::get<QList<UsbDevice>>(parsed), expected);
}

// The rules are compared as values, not as strings, so an empty bus id and an empty hardware id
// are told apart by their field.
void TestUsbParser::policy_list_data() {
    using kelvane::UsbPolicyRule;
    QTest::addColumn<CommandResult>("input");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QList<UsbPolicyRule>>("expected");
    // The same GUID is spelled out in the input text below; both have to change together.
    const QString guid = u"8c4f2e1a-6b3d-4e5f-9a7b-1c2d3e4f5a6b"_qs;
    // Both rows come to four pieces, because a blank column leaves nothing behind. The fourth is
    // placed by its form and not by its position: "0483:374b" is a hardware id, "3-2" a bus id.
    QTest::newRow("as usbipd prints them: blank columns make no piece")
        << res(0, u"Policy rules:\r\n"
                  "GUID                                  EFFECT  OPERATION  BUSID  VID:PID  \r\n"
                  "8c4f2e1a-6b3d-4e5f-9a7b-1c2d3e4f5a6b  Allow   AutoBind          0483:374b\r\n"
                  "2f3d4e5c-0000-4a1b-9c8d-123456789abc  Deny    AutoBind   3-2           \r\n"
                  "\r\n"_qs)
        << QString()
        << QList<UsbPolicyRule>{{guid, u"Allow"_qs, u"AutoBind"_qs, QString(), u"0483:374b"_qs},
                                {u"2f3d4e5c-0000-4a1b-9c8d-123456789abc"_qs, u"Deny"_qs,
                                 u"AutoBind"_qs, u"3-2"_qs, QString()}};
    // Neither the title nor the header counts as a rule, and a successful listing without rules is
    // an empty list.
    QTest::newRow("no rules") << res(0, u"Policy rules:\nGUID  EFFECT  OPERATION\n"_qs) << QString()
                              << QList<UsbPolicyRule>{};
    // The row has the usual four pieces; what keeps it out is its first one.
    QTest::newRow("a row without a GUID is no rule")
        << res(0, u"not-a-guid  Allow  AutoBind  0483:374b\n"_qs) << QString()
        << QList<UsbPolicyRule>{};
    // The error text of the program is handed on unchanged.
    QTest::newRow("refused") << res(2, {},
                                    u"usbipd: error: Unrecognized command or argument 'policy'."_qs)
                             << u"usbipd: error: Unrecognized command or argument 'policy'."_qs
                             << QList<UsbPolicyRule>{};
}

// The error column decides which alternative of the result is read. If the parser returned the
// other one, std::get throws before anything is compared.
void TestUsbParser::policy_list() {
    QFETCH(CommandResult, input);
    QFETCH(QString, error);
    QFETCH(QList<kelvane::UsbPolicyRule>, expected);
    const auto parsed = kelvane::usb::parse_policy_list(input);
    if (!error.isEmpty())
        QCOMPARE(std::get<QString>(parsed), error);
    else
        QCOMPARE(std::get<QList<kelvane::UsbPolicyRule>>(parsed), expected);
}

// Only what usbipd refuses without rights is run elevated; the rest keeps the user's rights.
void TestUsbParser::only_refusable_steps_run_as_administrator() {
    using namespace kelvane::usb;
    // These operations start without administrator rights, name the exit code that means refusal,
    // and change when as_administrator() is applied to them.
    for (const kelvane::Operation& operation :
         {bind_device(u"1-1"_qs, false), unbind_device(u"1-1"_qs), unbind_all(),
          allow_device(u"1-1"_qs, u"0483:374b"_qs)}) {
        QVERIFY(!operation.steps.first().as_administrator);
        // Exit code 3 tells a refusal for lack of rights from other failures. QCOMPARE wants the
        // same type on both sides, hence the explicit optional.
        QCOMPARE(operation.steps.first().access_denied_exit_code, std::optional<int>(3));
        QVERIFY(kelvane::as_administrator(operation).steps.first().as_administrator);
    }
    // Asking for administrator rights has no effect on these: the flag stays off even after
    // as_administrator().
    for (const kelvane::Operation& operation :
         {attach_device(u"1-1"_qs, {}), detach_device(u"1-1"_qs), detach_all()})
        QVERIFY(!kelvane::as_administrator(operation).steps.first().as_administrator);
}

// Creates a QCoreApplication without a GUI. The .moc include has to stay below the class, because
// a Q_OBJECT class declared in a .cpp file gets its meta-object code from there.
QTEST_GUILESS_MAIN(TestUsbParser)
#include "test_usb_parser.moc"
