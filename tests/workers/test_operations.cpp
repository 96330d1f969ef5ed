// The operations as data: every command line in one table, the failure rule, the cut of long
// messages, and a thread body that throws.

#include "app/workers/messages.h"
#include "app/workers/usb_worker.h"
#include "app/workers/wsl_worker.h"

#include "worker_fixture.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

using namespace kelvane;

// Checks operations as data: a row holds what a builder such as wsl::export_distro returns, and
// shown() turns its steps into text without running them. Two more tables cover the choice of a
// failure message and the cutting of long texts. Only the last test starts a worker, with a body
// that throws before it gives an operation. The two declarations let Operation and FailureTexts be
// columns of these tables.
Q_DECLARE_METATYPE(kelvane::Operation)
Q_DECLARE_METATYPE(kelvane::FailureTexts)

namespace {

// A command line with its time-out: "wsl.exe --export Ubuntu u.tar (no time-out)".
QStringList shown(const Operation& operation) {
    // One entry for each step, in order, so an operation of several steps is compared with its
    // sequence.
    QStringList lines;
    for (const Command& step : operation.steps) {
        // The bars show where one argument ends and the next begins. A name with spaces, such as
        // "Ubuntu 22.04's", must stand whole between two of them.
        QString line = command_line(step).join(u" | "_qs);
        // The window is asked about first, so a step that opens one shows no time-out, whatever
        // its timeout_s holds.
        if (step.start != Start::hidden)
            line += u" (a window of its own)"_qs;
        else if (step.timeout_s == no_timeout)
            line += u" (no time-out)"_qs;
        else
            line += u" (%1 s)"_qs.arg(step.timeout_s);
        // Added after the time-out, not in its place: the shutdown reads "(60 s) (newer wsl.exe)".
        if (step.older_wsl == OlderWsl::may_not_know_it)
            line += u" (newer wsl.exe)"_qs;
        lines << line;
    }
    return lines;
}

// Wraps a lone command as an operation of one step, so that the listings fit the same column as
// the builders that already return an Operation. The inner braces are the list of steps.
Operation single(const Command& command) {
    return {{command}};
}

} // namespace

class TestOperations : public QObject {
    Q_OBJECT
private slots:
    void command_lines_data();
    void command_lines();
    void failure_message_data();
    void failure_message();
    void shown_text_data();
    void shown_text();
    void a_throwing_body_is_logged_and_reported();

private:
    // A member, because the folder is removed when this object goes: its path is used while the
    // rows are made, and the rows are compared later.
    QTemporaryDir _tmp;
};

// Each row pairs an operation with the full text of its steps, so a changed argument, time-out or
// kind of start shows up here.
void TestOperations::command_lines_data() {
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QStringList>("expected");

    const QString name = u"Ubuntu 22.04's"_qs; // one argument, however it is spelt
    QTest::newRow("list installed")
        << single(wsl::list_installed()) << QStringList{u"wsl.exe | --list | --verbose (30 s)"_qs};
    QTest::newRow("list catalogue")
        << single(wsl::list_catalogue()) << QStringList{u"wsl.exe | --list | --online (60 s)"_qs};
    QTest::newRow("set default") << wsl::set_default(name)
                                 << QStringList{
                                        u"wsl.exe | --set-default | %1 (30 s)"_qs.arg(name)};
    QTest::newRow("stop") << wsl::stop_distro(name)
                          << QStringList{u"wsl.exe | --terminate | %1 (30 s)"_qs.arg(name)};
    QTest::newRow("remove") << wsl::remove_distro(name)
                            << QStringList{u"wsl.exe | --unregister | %1 (30 s)"_qs.arg(name)};
    QTest::newRow("export") << wsl::export_distro(name, u"C:\\my exports\\u.tar"_qs)
                            << QStringList{u"wsl.exe | --export | %1 | C:\\my exports\\u.tar "
                                           "(no time-out)"_qs.arg(name)};
    QTest::newRow("import") << wsl::import_distro(name, u"D:\\WSL\\u"_qs, u"u.tar"_qs)
                            << QStringList{u"wsl.exe | --import | %1 | D:\\WSL\\u | u.tar "
                                           "(no time-out)"_qs.arg(name)};
    // The name comes before the "--"; what follows is the command for the distribution. The script
    // after -c is a single argument, its && included.
    QTest::newRow("shell") << wsl::open_shell(name)
                           << QStringList{u"wsl.exe | -d | %1 | -- | bash | -c | cd ~ && exec "
                                          "bash -l (a window of its own)"_qs.arg(name)};
    // Here the whole wsl.exe call is one argument, a PowerShell text, so the name is quoted inside
    // it. The pause keeps the window open after the installation, so its output can still be read.
    QTest::newRow("installer") << wsl::install_in_console(u"Debian"_qs)
                               << QStringList{u"powershell.exe | -Command | wsl.exe --install -d "
                                              "'Debian'; pause (a window of its own)"_qs};
    QTest::newRow("WSL itself") << wsl::install_wsl()
                                << QStringList{u"wsl.exe | --install (a window of its own)"_qs};
    // Each backslash is doubled in the literal: the argument is the network path
    // \\wsl.localhost\Debian.
    QTest::newRow("explorer") << wsl::open_in_explorer(u"Debian"_qs)
                              << QStringList{u"explorer.exe | \\\\wsl.localhost\\Debian (a window "
                                             "of its own)"_qs};
    QTest::newRow("shutdown") << wsl::shutdown_wsl()
                              << QStringList{u"wsl.exe | --shutdown (60 s) (newer wsl.exe)"_qs};
    QTest::newRow("move") << wsl::move_distro(name, u"D:\\WSL"_qs, wsl::StopFirst::no)
                          << QStringList{u"wsl.exe | --manage | %1 | --move | D:\\WSL (no "
                                         "time-out) (newer wsl.exe)"_qs.arg(name)};
    // The same move as above with a step before it. The stop keeps its own 30 s, while the move
    // has no time-out.
    QTest::newRow("move, stopped first")
        << wsl::move_distro(name, u"D:\\WSL"_qs, wsl::StopFirst::yes)
        << QStringList{u"wsl.exe | --terminate | %1 (30 s)"_qs.arg(name),
                       u"wsl.exe | --manage | %1 | --move | D:\\WSL (no time-out) (newer "
                       "wsl.exe)"_qs.arg(name)};
    const QString folder = _tmp.filePath(u"copies"_qs);
    // The archive lies in the new distribution's own folder and takes its name. Export writes it
    // and import reads it, so both steps must be given the same path.
    const QString archive = QDir::toNativeSeparators(folder + u"/Copy-1.duplicate.tar"_qs);
    // Three steps in a fixed order: the listing, the export of the source, then the import under
    // the new name. Both values go into one arg() call, which fills %1 and %2 together; with
    // separate calls, a "%1" or "%2" inside the first value would be replaced as well.
    QTest::newRow("duplicate")
        << wsl::duplicate_distro(name, u"Copy-1"_qs, folder)
        << QStringList{u"wsl.exe | --list | --verbose (30 s)"_qs,
                       u"wsl.exe | --export | %1 | %2 (no time-out)"_qs.arg(name, archive),
                       u"wsl.exe | --import | Copy-1 | %1 | %2 (no time-out)"_qs.arg(
                           QDir::toNativeSeparators(folder), archive)};
    // Typed or chosen with forward slashes (Qt's choosers answer so on Windows too): wsl.exe
    // gets the system's form.
#ifdef Q_OS_WIN
    const QString archive_shown = u"C:\\exports\\Ubuntu.tar"_qs;
    // The doubled backslashes are single ones in the text: C:/Users/me/WSL/Ubuntu goes in and
    // C:\Users\me\WSL\Ubuntu is expected.
    const QString folder_shown = u"C:\\Users\\me\\WSL\\Ubuntu"_qs;
#else
    // Elsewhere the slash already is the system's separator, so the expected path equals the one
    // given, and the three rows below show a conversion only on Windows.
    const QString archive_shown = u"C:/exports/Ubuntu.tar"_qs;
    const QString folder_shown = u"C:/Users/me/WSL/Ubuntu"_qs;
#endif
    QTest::newRow("export, forward slashes")
        << wsl::export_distro(name, u"C:/exports/Ubuntu.tar"_qs)
        << QStringList{u"wsl.exe | --export | %1 | %2 (no time-out)"_qs.arg(name, archive_shown)};
    QTest::newRow("import, forward slashes")
        << wsl::import_distro(name, u"C:/Users/me/WSL/Ubuntu"_qs, u"C:/exports/Ubuntu.tar"_qs)
        << QStringList{u"wsl.exe | --import | %1 | %2 | %3 (no time-out)"_qs.arg(name, folder_shown,
                                                                                 archive_shown)};
    QTest::newRow("move, forward slashes")
        << wsl::move_distro(name, u"C:/Users/me/WSL/Ubuntu"_qs, wsl::StopFirst::no)
        << QStringList{u"wsl.exe | --manage | %1 | --move | %2 (no time-out) (newer "
                       "wsl.exe)"_qs.arg(name, folder_shown)};
    QTest::newRow("convert") << wsl::convert_distro(name, u"1"_qs)
                             << QStringList{u"wsl.exe | --set-version | %1 | 1 (no time-out) "
                                            "(newer wsl.exe)"_qs.arg(name)};

    QTest::newRow("usb list") << single(usb::list_devices())
                              << QStringList{u"usbipd.exe | list (20 s)"_qs};
    // Without force nothing is added; the next row differs only by --force at the end.
    QTest::newRow("bind") << usb::bind_device(u"1-4"_qs, false)
                          << QStringList{u"usbipd.exe | bind | --busid | 1-4 (20 s)"_qs};
    QTest::newRow("bind, force") << usb::bind_device(u"1-4"_qs, true)
                                 << QStringList{
                                        u"usbipd.exe | bind | --busid | 1-4 | --force (20 s)"_qs};
    // An empty distribution leaves out --distribution altogether, rather than passing it with an
    // empty value.
    QTest::newRow("attach") << usb::attach_device(u"2-3"_qs, {})
                            << QStringList{
                                   u"usbipd.exe | attach | --wsl | --busid | 2-3 (20 s)"_qs};
    QTest::newRow("attach, distribution")
        << usb::attach_device(u"2-3"_qs, name)
        << QStringList{u"usbipd.exe | attach | --wsl | --busid | 2-3 | --distribution | %1 "
                       "(20 s)"_qs.arg(name)};
    QTest::newRow("detach") << usb::detach_device(u"1-1"_qs)
                            << QStringList{u"usbipd.exe | detach | --busid | 1-1 (20 s)"_qs};
    QTest::newRow("unbind") << usb::unbind_device(u"1-1"_qs)
                            << QStringList{u"usbipd.exe | unbind | --busid | 1-1 (20 s)"_qs};
}

void TestOperations::command_lines() {
    QFETCH(Operation, operation);
    QFETCH(QStringList, expected);
    // The lists are compared whole, so a missing, extra or swapped step fails like a wrong
    // argument.
    QCOMPARE(shown(operation), expected);
}

// The tables use plain literals here, which Qt Test stores as QString and so fit the columns.
void TestOperations::failure_message_data() {
    QTest::addColumn<FailureTexts>("order");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("expected");

    // The two orders differ only when both texts say something: for "out" and "err", this one
    // gives "err" and the next gives "out".
    const auto wsl = FailureTexts::err_then_out;
    const auto usb = FailureTexts::out_then_err;
    QTest::newRow("wsl.exe: the err text first") << wsl << "out"
                                                 << "err"
                                                 << "err";
    QTest::newRow("wsl.exe: then the out text") << wsl << "out"
                                                << ""
                                                << "out";
    QTest::newRow("usbipd.exe: the out text first") << usb << "out"
                                                    << "err"
                                                    << "out";
    QTest::newRow("usbipd.exe: then the err text") << usb << ""
                                                   << "err"
                                                   << "err";
    // Both texts hold characters, but only white space, so neither is chosen and the fixed text
    // given by the caller is the message.
    QTest::newRow("white space only is nothing") << wsl << " \r\n"
                                                 << "\t"
                                                 << "Fixed.";
}

void TestOperations::failure_message() {
    QFETCH(FailureTexts, order);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, expected);
    // The exit code is 255 in every row, so only the texts and their order can change the result.
    QCOMPARE(kelvane::failure_message({255, out, err}, order, u"Fixed."_qs), expected);
}

void TestOperations::shown_text_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // The space before the first break goes, \r\n becomes \n, and the break at the end is dropped.
    QTest::newRow("wsl.exe's answer on a pipe: whole, one kind of break")
        << u"The system cannot find the path specified. \r\nError code: "
           "Wsl/Service/ERROR_PATH_NOT_FOUND\r\n"_qs
        << u"The system cannot find the path specified.\nError code: "
           "Wsl/Service/ERROR_PATH_NOT_FOUND"_qs;
    QStringList many;
    for (int i = 1; i <= 20; ++i)
        many << u"line %1"_qs.arg(i);
    QTest::newRow("more lines than shown")
        << many.join(u"\r\n"_qs) << many.mid(0, 12).join(u'\n') + u'…';
    // The limit itself is still allowed: twelve lines come back unchanged, with no ellipsis.
    QTest::newRow("exactly as many lines as shown")
        << many.mid(0, 12).join(u'\n') << many.mid(0, 12).join(u'\n');
    const QString long_line(2000, u'x');
    // The ellipsis counts towards the limit: 1499 characters and the mark make 1500.
    QTest::newRow("a long line") << long_line << QString(1499, u'x') + u'…';
    QTest::newRow("exactly as long as shown") << QString(1500, u'x') << QString(1500, u'x');
    // U+1F600 as a surrogate pair whose high half would be the last character kept.
    const QString pair = QString(1497, u'x') + u"y\U0001F600zzz"_qs;
    // The text has 1503 units, so 1499 could stay. The 1499th is the high half of the pair, so it
    // goes too: 1497 times x, the y and the ellipsis make 1499.
    QTest::newRow("no half character") << pair << QString(1497, u'x') + u"y…"_qs;
}

void TestOperations::shown_text() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const QString shown = kelvane::shown_text(text);
    QCOMPARE(shown, expected);
    // Holds for each row, so the added ellipsis can never push a text over the limit.
    QVERIFY(shown.size() <= shown_chars_max);
}

void TestOperations::a_throwing_body_is_logged_and_reported() {
    // The return type must be written out: a body that only throws would be taken to return void
    // and would not fit a worker that expects an Operation.
    OperationWorker worker([]() -> Operation { throw std::runtime_error("no memory left"); });
    QSignalSpy done(&worker, &ActionWorker::done);
    // Must stand before the run. It keeps the expected warning out of the log, and it also fails
    // the test if no message matches, which is how the logging is checked.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(u"OperationWorker.*threw.*no memory left"_qs));
    QVERIFY(workertest::run_to_end(worker));
    QCOMPARE(done.count(), 1);
    // The first argument of done tells success, the second is the message. Only its presence is
    // checked, not its wording.
    QCOMPARE(done.first().at(0).toBool(), false);
    QVERIFY(!done.first().at(1).toString().isEmpty());
}

QTEST_GUILESS_MAIN(TestOperations)
#include "test_operations.moc"
