// The wsl.exe workers against the substitute wsl.exe and powershell.exe.

#include "app/workers/wsl_worker.h"

#include "worker_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace kelvane;
using simenv::SimDistro;
using simenv::SimEnvironment;
using simenv::utf16le;
using workertest::answer;
using workertest::delay;
using workertest::describe;
using workertest::run_on_thread;
using workertest::run_to_end;

// Runs the wsl.exe workers against a SimEnvironment that plays the external programs, then checks
// both what a worker reports and which command lines the simulation recorded. Action workers go
// through run_action, which boils their signals down to a Done; the two listing workers are
// watched with spies directly. The data functions supply rows, and a test sets up distributions
// and faults before it starts its worker and reads the recorded calls afterwards. Since a
// SimEnvironment is local to its test function, calls and faults do not carry over from one row to
// the next.
Q_DECLARE_METATYPE(QList<simenv::SimDistro>)

namespace {

// The defaults describe a worker that reported nothing: no signal, no success. Tests check the
// count before the rest, so a run that never finished shows up as 0 instead of 1.
struct Done {
    qsizetype count = 0;
    bool success = false;
    QString message;
};

// Turns one run of an action worker into a value the tests can compare. When run_to_end reports
// failure the untouched default goes back, and the caller's check for exactly one signal then
// fails.
Done run_action(ActionWorker& worker) {
    // The spy has to be connected before the worker starts, or a signal sent during the run would
    // be lost.
    QSignalSpy done(&worker, &ActionWorker::done);
    Done outcome;
    if (!run_to_end(worker))
        return outcome;
    outcome.count = done.count();
    // Only the first signal supplies the outcome; further ones show up in the count alone, which
    // is how a worker that reports twice is caught.
    if (!done.isEmpty()) {
        outcome.success = done.first().at(0).toBool();
        outcome.message = done.first().at(1).toString();
    }
    return outcome;
}

// Flattens each distribution to one string, so a mismatch prints readably. The default one gets a
// leading star: name Ubuntu-22.04, state Running, version 2 becomes "*Ubuntu-22.04|Running|2", and
// one that is not the default starts with its name.
QStringList rows(const QList<Distro>& distros) {
    QStringList out;
    for (const Distro& d : distros)
        out << (d.is_default ? u"*"_qs : QString()) + d.name + u'|' + d.state + u'|' + d.version;
    return out;
}

// Sets a variable for one test function and puts the old value back.
class EnvGuard {
public:
    // The old state is read in the initializer list, before the body overwrites the variable.
    EnvGuard(const char* name, const QByteArray& value)
        : _name(name)
        , _had(qEnvironmentVariableIsSet(name))
        , _old(qgetenv(name)) {
        qputenv(name, value);
    }
    // Restoring depends on whether the variable existed, because qgetenv gives an empty array both
    // for an unset variable and for one set to nothing.
    ~EnvGuard() {
        if (_had)
            qputenv(_name, _old);
        else
            qunsetenv(_name);
    }
    // A copy would restore the variable a second time, possibly after other code had changed it,
    // so copying is ruled out.
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the guard; a string literal does.
    const char* _name;
    bool _had;
    QByteArray _old;
};

// Some expected texts below spell this name out, such as the message in explorer and the faked
// listing in duplicate, so a new value here means changing those too.
const QString kName = u"Ubuntu-22.04"_qs;

} // namespace

class TestWslWorkers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void profile();
    void list_installed_data();
    void list_installed();
    void list_available_data();
    void list_available();

    void actions_data();
    void actions();
    void export_path_with_spaces();
    void import_creates_folder_data();
    void import_creates_folder();
    void import_folder_failure_data();
    void import_folder_failure();

    void shell_console();
    void console_not_found_data();
    void console_not_found();
    void installer_name_is_literal_data();
    void installer_name_is_literal();

    void changes_data();
    void changes();
    void move_stops_a_running_one_first_data();
    void move_stops_a_running_one_first();
    void duplicate_data();
    void duplicate();
    void occupied_folder_refused_data();
    void occupied_folder_refused();
    void explorer_data();
    void explorer();
    void hostile_values_through_explorer_and_duplicate_data();
    void hostile_values_through_explorer_and_duplicate();

private:
    // Shared by the whole class and removed along with the test object. Only
    // export_path_with_spaces writes into it; other tests that need files make a folder of their
    // own.
    QTemporaryDir _tmp;
};

void TestWslWorkers::initTestCase() {
    // QtTest calls this function before the others, and a failure here keeps the tests from
    // running at all.
    QVERIFY(_tmp.isValid());
    // Consoles start detached instead of opening terminal windows on the developer's desktop.
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    // Tests start without this variable; the rows of list_installed that need it set it through
    // EnvGuard.
    qunsetenv("WSL_UTF8");
}

void TestWslWorkers::profile() {
    SimEnvironment env;
    // The delayed answer outlasts the limit of 1 handed to _run below, which forces the timeout
    // path.
    env.set_fault(u"wsl.exe"_qs, u"list-online"_qs, delay(5000));
    // Calls _run itself, not a worker, so the raw result can be checked: code -1, nothing in the
    // second field and a fixed sentence in the third.
    const CommandResult timed_out = run_on_thread([] {
        return wsl::_run({u"wsl.exe"_qs, u"--list"_qs, u"--online"_qs}, 1);
    });
    QCOMPARE(describe(timed_out), describe({-1, {}, u"Command timed out"_qs}));

    // A program that cannot be found also gives code -1, so the text is what tells the two cases
    // apart.
    env.hide_program(u"wsl.exe"_qs);
    const CommandResult missing = run_on_thread([] {
        return wsl::_run({u"wsl.exe"_qs, u"--list"_qs, u"--verbose"_qs});
    });
    QCOMPARE(describe(missing), describe({-1, {}, u"wsl.exe not found"_qs}));
}

void TestWslWorkers::list_installed_data() {
    QTest::addColumn<QList<SimDistro>>("distros");
    QTest::addColumn<bool>("wsl_utf8");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("seeded") << QList<SimDistro>{{kName, u"Running"_qs, 2, true},
                                                {u"Debian"_qs, u"Stopped"_qs, 1, false}}
                            << false
                            << QStringList{u"*Ubuntu-22.04|Running|2"_qs, u"Debian|Stopped|1"_qs};
    // With WSL_UTF8=1 reaching wsl.exe, an answer of an even number of bytes would pass as
    // UTF-16LE nonsense; the two rows differ in length by one character, so one of them is even.
    for (const QString& second : {u"Debian-1"_qs, u"Debian-12"_qs}) {
        // The second name goes into both the simulated list and the expected row, so the two
        // lengths are tested with otherwise equal data.
        QTest::addRow("WSL_UTF8=1 set, %s", qPrintable(second))
            << QList<SimDistro>{{u"Ubuntu"_qs, u"Stopped"_qs, 2, true},
                                {second, u"Running"_qs, 2, false}}
            << true << QStringList{u"*Ubuntu|Stopped|2"_qs, second + u"|Running|2"_qs};
    }
    // An empty list is a proper result here, not an error: list_installed still demands one result
    // signal.
    QTest::newRow("nothing installed") << QList<SimDistro>{} << false << QStringList{};
}

void TestWslWorkers::list_installed() {
    QFETCH(QList<SimDistro>, distros);
    QFETCH(bool, wsl_utf8);
    QFETCH(QStringList, expected);

    SimEnvironment env;
    env.set_distros(distros);
    // Held by pointer so that the guard lasts until the function ends. A guard declared inside the
    // if would put the old value back before the worker ran.
    std::unique_ptr<EnvGuard> utf8;
    if (wsl_utf8)
        utf8 = std::make_unique<EnvGuard>("WSL_UTF8", "1");

    wsl::ListInstalledWorker worker;
    QSignalSpy result(&worker, &wsl::ListInstalledWorker::result);
    QSignalSpy failure(&worker, &wsl::ListInstalledWorker::error);
    QVERIFY(run_to_end(worker));
    // First that exactly one of the two signals came, then which one; a worker that sent both a
    // list and an error would fail here.
    QCOMPARE(result.count() + failure.count(), 1);
    QCOMPARE(result.count(), 1);
    QCOMPARE(rows(result.first().at(0).value<QList<Distro>>()), expected);
}

void TestWslWorkers::list_available_data() {
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QString>("error"); // empty: a list is expected

    QTest::newRow("catalogue") << true << false << QString();
    // "offline" is a marker, not the expected message: list_available answers it by checking the
    // start of the text and an error code within it.
    QTest::newRow("offline: the program's own message") << false << false << u"offline"_qs;
    // The simulation stays online in this row, so the hidden program is the only cause left for
    // the error.
    QTest::newRow("not found") << true << true << u"wsl.exe not found"_qs;
}

void TestWslWorkers::list_available() {
    QFETCH(bool, online);
    QFETCH(bool, hidden);
    QFETCH(QString, error);

    SimEnvironment env;
    // The entries are not in alphabetical order, and the comparison below expects this same order,
    // so a worker that sorted them would fail.
    env.set_catalogue({{u"Ubuntu-24.04"_qs, u"Ubuntu 24.04 LTS"_qs},
                       {u"kali-linux"_qs, u"Kali Linux Rolling"_qs},
                       {u"Debian"_qs, u"Debian GNU/Linux"_qs}});
    env.set_online(online);
    if (hidden)
        env.hide_program(u"wsl.exe"_qs);

    wsl::ListAvailableWorker worker;
    QSignalSpy result(&worker, &wsl::ListAvailableWorker::result);
    QSignalSpy failure(&worker, &wsl::ListAvailableWorker::error);
    QVERIFY(run_to_end(worker));
    QCOMPARE(result.count() + failure.count(), 1);
    if (error.isEmpty()) {
        QCOMPARE(result.count(), 1);
        const auto entries = result.first().at(0).value<QList<CatalogueEntry>>();
        QCOMPARE(entries, (QList<CatalogueEntry>{{u"Ubuntu-24.04"_qs, u"Ubuntu 24.04 LTS"_qs},
                                                 {u"kali-linux"_qs, u"Kali Linux Rolling"_qs},
                                                 {u"Debian"_qs, u"Debian GNU/Linux"_qs}}));
        QCOMPARE(env.calls(u"wsl.exe"_qs).last(),
                 (QStringList{u"wsl.exe"_qs, u"--list"_qs, u"--online"_qs}));
        // Leaves before the failure checks, which would find no error signal to read.
        return;
    }
    QCOMPARE(failure.count(), 1);
    const QString message = failure.first().at(0).toString();
    // The message is the worker's own opening followed by the program's text, so both parts are
    // checked without pinning down the wording in between.
    if (error == u"offline"_qs) {
        QVERIFY2(message.startsWith(u"Failed to fetch the distribution list"_qs),
                 qPrintable(message));
        QVERIFY2(message.contains(u"WININET_E_CANNOT_CONNECT"_qs), qPrintable(message));
    } else {
        QCOMPARE(message, error);
    }
}

namespace {

using Factory = std::function<ActionWorker*(const QString& tmp)>;

// One worker with the texts it should report. An empty success text means the message contains the
// temporary folder and is put together in actions() instead; export is the one entry that needs
// this.
struct ActionKind {
    QString key; // the sim's command key
    // Returns a plain pointer from new, and the caller takes ownership; actions() puts it into a
    // unique_ptr.
    Factory make;
    QString success;
    QString failure;
};

// Both actions_data and actions build this table. A data row carries just the key, and the test
// looks up the entry by it, so keys must stay unique here.
QList<ActionKind> action_kinds() {
    const QString q = u'\'' + kName + u'\'';
    return {
        {u"set-default"_qs, [](const QString&) { return new wsl::SetDefaultWorker(u"Debian"_qs); },
         u"'Debian' is now the default distribution."_qs, u"Failed to set 'Debian' as default."_qs},
        {u"terminate"_qs, [](const QString&) { return new wsl::TerminateDistroWorker(kName); },
         q + u" terminated."_qs, u"Failed to terminate "_qs + q + u'.'},
        {u"unregister"_qs, [](const QString&) { return new wsl::UnregisterDistroWorker(kName); },
         q + u" unregistered."_qs, u"Failed to unregister "_qs + q + u'.'},
        {u"export"_qs,
         [](const QString& tmp) { return new wsl::ExportDistroWorker(kName, tmp + u"/u.tar"_qs); },
         QString(), u"Failed to export "_qs + q + u'.'},
        {u"import"_qs,
         [](const QString& tmp) {
             // Reads the same u.tar path that actions() fills beforehand; the two have to agree.
             return new wsl::ImportDistroWorker(u"Fresh"_qs, tmp + u"/fresh"_qs,
                                                tmp + u"/u.tar"_qs);
         },
         u"'Fresh' imported successfully."_qs, u"Failed to import 'Fresh'."_qs},
    };
}

} // namespace

void TestWslWorkers::actions_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("fault"); // none, stdout-only, err, nothing, exit0-err, own

    // Five kinds with four outcomes each give 20 rows, and the special cases below bring the total
    // to 24.
    for (const ActionKind& k : action_kinds()) {
        const QByteArray key = k.key.toUtf8();
        QTest::addRow("%s: success", key.constData()) << k.key << u"none"_qs;
        QTest::addRow("%s: failure text only on stdout", key.constData())
            << k.key << u"stdout-only"_qs;
        QTest::addRow("%s: the err text wins", key.constData()) << k.key << u"err"_qs;
        QTest::addRow("%s: both texts empty", key.constData()) << k.key << u"nothing"_qs;
    }
    // The exit code alone decides success; text on the error stream does not turn an exit code of
    // 0 into a failure.
    QTest::newRow("set-default: exit 0 with err text is success")
        << u"set-default"_qs << u"exit0-err"_qs;
    // The real program prints its refusal on stdout, exit code 255, its error code line last.
    QTest::newRow("terminate: unknown distribution") << u"terminate"_qs << u"own"_qs;
    QTest::newRow("export: unknown distribution") << u"export"_qs << u"own"_qs;
    QTest::newRow("import: no such archive") << u"import"_qs << u"own"_qs;
}

void TestWslWorkers::actions() {
    QFETCH(QString, kind);
    QFETCH(QString, fault);

    ActionKind k;
    // Finds the entry for this row's key. A key without an entry would leave k.make empty, and
    // calling an empty std::function throws.
    for (const ActionKind& candidate : action_kinds()) {
        if (candidate.key == kind)
            k = candidate;
    }
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    SimEnvironment env;
    env.set_distros({{kName, u"Running"_qs, 2, true}, {u"Debian"_qs, u"Stopped"_qs, 2, false}});
    // The export runs while no fault is set and the distribution is still installed. In the "own"
    // row it is left out, because there the missing archive is what makes the import fail.
    if (kind == u"import"_qs && fault != u"own"_qs) {
        // A real archive for the import to take.
        wsl::ExportDistroWorker exporter(kName, tmp.path() + u"/u.tar"_qs);
        QVERIFY(run_action(exporter).success);
    }
    // With no distributions left, terminate and export run into the simulation's own refusal of an
    // unknown name.
    if (fault == u"own"_qs)
        env.set_distros({});

    // Both texts carry a line end, and the second also leading blanks, while the messages expected
    // below have neither; this is how trimming is checked.
    const QByteArray out_text = utf16le(u"The operation failed on stdout.\r\n"_qs);
    const QByteArray err_text = utf16le(u"  The err text.\r\n"_qs);
    if (fault == u"stdout-only"_qs)
        env.set_fault(u"wsl.exe"_qs, kind, answer(255, out_text, ""));
    else if (fault == u"err"_qs)
        env.set_fault(u"wsl.exe"_qs, kind, answer(1, out_text, err_text));
    else if (fault == u"nothing"_qs)
        env.set_fault(u"wsl.exe"_qs, kind, answer(255, "", ""));
    else if (fault == u"exit0-err"_qs)
        env.set_fault(u"wsl.exe"_qs, kind, answer(0, "", err_text));

    std::unique_ptr<ActionWorker> worker(k.make(tmp.path()));
    const Done done = run_action(*worker);
    QCOMPARE(done.count, 1);
    // The "none" and "exit0-err" rows end with exit code 0; the rest must be reported as failures.
    const bool succeeds = fault == u"none"_qs || fault == u"exit0-err"_qs;
    QCOMPARE(done.success, succeeds);
    if (succeeds) {
        // For export the expected text is built here from the distribution name and the archive's
        // path in the system's form, as that path is known only once the temporary folder exists.
        const QString expected =
            k.success.isEmpty() ? u"'%1' exported successfully to:\n%2"_qs.arg(
                                      kName, QDir::toNativeSeparators(tmp.path() + u"/u.tar"_qs))
                                : k.success;
        QCOMPARE(done.message, expected);
    } else if (fault == u"err"_qs) {
        QCOMPARE(done.message, u"The err text."_qs);
    } else if (fault == u"stdout-only"_qs) {
        QCOMPARE(done.message, u"The operation failed on stdout."_qs);
    } else if (fault == u"own"_qs) {
        // The simulation's refusal is two lines long, and both are expected in the message, error
        // code line included.
        const QString own = kind == u"import"_qs
                                ? u"The system cannot find the file specified.\n"
                                  "Error code: Wsl/Service/RegisterDistro/ERROR_FILE_NOT_FOUND"_qs
                                : u"There is no distribution with the supplied name.\n"
                                  "Error code: Wsl/Service/WSL_E_DISTRO_NOT_FOUND"_qs;
        QCOMPARE(done.message, own);
    } else {
        // With both streams empty the worker has nothing to quote and falls back to its fixed
        // sentence for the action.
        QCOMPARE(done.message, k.failure);
    }
}

void TestWslWorkers::export_path_with_spaces() {
    SimEnvironment env;
    env.set_distros({{kName, u"Stopped"_qs, 2, true}});
    // The test makes the folder itself, as the export is only meant to write a file into it.
    QVERIFY(QDir(_tmp.path()).mkpath(u"my exports"_qs));
    const QString path = _tmp.path() + u"/my exports/Ubuntu backup 1.tar"_qs;

    wsl::ExportDistroWorker worker(kName, path);
    const Done done = run_action(worker);
    QCOMPARE(done.count, 1);
    QVERIFY2(done.success, qPrintable(done.message));
    // Shown and passed in the system's form (backslashes on Windows).
    const QString native = QDir::toNativeSeparators(path);
    const QStringList lines = done.message.split(u'\n');
    // Splitting at the line break must give exactly two parts, so the path, blanks and all, has to
    // stand on one line by itself.
    QCOMPARE(lines, (QStringList{u"'Ubuntu-22.04' exported successfully to:"_qs, native}));
    QCOMPARE(env.calls(u"wsl.exe"_qs).last(),
             (QStringList{u"wsl.exe"_qs, u"--export"_qs, kName, native}));
    QVERIFY(QFileInfo(path).isFile());
}

void TestWslWorkers::import_creates_folder_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("exists");
    // Three levels are missing here, with blanks in two of the names, so the worker has to create
    // the whole chain.
    QTest::newRow("missing, with missing parents") << u"new parent/child dir/leaf"_qs << false;
    QTest::newRow("already there") << u"existing"_qs << true;
}

void TestWslWorkers::import_creates_folder() {
    QFETCH(QString, folder);
    QFETCH(bool, exists);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    SimEnvironment env;
    env.set_distros({{kName, u"Stopped"_qs, 2, true}});
    const QString tar = tmp.path() + u"/source.tar"_qs;
    // Gives the import a real archive, written by the simulation from the one installed
    // distribution.
    wsl::ExportDistroWorker exporter(kName, tar);
    QVERIFY(run_action(exporter).success);

    const QString install_dir = tmp.path() + u'/' + folder;
    if (exists)
        QVERIFY(QDir().mkpath(install_dir));
    wsl::ImportDistroWorker worker(u"Imported-1"_qs, install_dir, tar);
    const Done done = run_action(worker);
    QCOMPARE(done.count, 1);
    QCOMPARE(done.message, u"'Imported-1' imported successfully."_qs);
    QVERIFY(done.success);
    QVERIFY(QFileInfo(install_dir).isDir());
    // The last call is compared because the exporter's own call comes before it in the log.
    QCOMPARE(env.calls(u"wsl.exe"_qs).last(),
             (QStringList{u"wsl.exe"_qs, u"--import"_qs, u"Imported-1"_qs,
                          QDir::toNativeSeparators(install_dir), QDir::toNativeSeparators(tar)}));
}

void TestWslWorkers::import_folder_failure_data() {
    QTest::addColumn<QString>("folder"); // below the temporary folder, which holds "plain.txt"
    QTest::addColumn<QString>("reason");
    // The two reasons pick the expected wording: "file" when a parent of the folder is a regular
    // file, "self" when the folder's own path is one.
    QTest::newRow("below a regular file") << u"plain.txt/sub/dir"_qs << u"file"_qs;
    QTest::newRow("the path is a file") << u"plain.txt"_qs << u"self"_qs;
}

void TestWslWorkers::import_folder_failure() {
    QFETCH(QString, folder);
    QFETCH(QString, reason);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString file = tmp.path() + u"/plain.txt"_qs;
    {
        // The inner block closes the file, and so writes it out, before the worker looks at the
        // path.
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a folder");
    }
    SimEnvironment env;
    const QString install_dir = tmp.path() + u'/' + folder;
    wsl::ImportDistroWorker worker(u"Imported-1"_qs, install_dir, tmp.path() + u"/x.tar"_qs);
    const Done done = run_action(worker);
    QCOMPARE(done.count, 1);
    QVERIFY(!done.success);
    // For "plain.txt/sub/dir" the message must name the file that blocks the way, plain.txt, and
    // not the folder asked for. When the path is itself the file, naming it again would add
    // nothing, so the wording is general.
    const QString why = reason == u"file"_qs
                            ? u"'%1' is a file, not a folder"_qs.arg(QDir::toNativeSeparators(file))
                            : u"a file of that name is in the way"_qs;
    QCOMPARE(done.message, u"Could not create the folder '%1': %2."_qs.arg(install_dir, why));
    // The folder is dealt with before wsl.exe is started, which is also why the archive x.tar
    // never needs to exist.
    QVERIFY(env.calls(u"wsl.exe"_qs).isEmpty());
}

void TestWslWorkers::shell_console() {
    SimEnvironment env;
    env.set_distros({{u"Debian"_qs, u"Stopped"_qs, 2, true}});
    wsl::LaunchDistroTerminalWorker worker(u"Debian"_qs);
    const Done done = run_action(worker);
    QCOMPARE(done.count, 1);
    QVERIFY(done.success);
    QCOMPARE(done.message, u"Opened terminal for 'Debian'."_qs);
    // The text after "-c" must stay a single argument, since bash takes just that one as its
    // command. It changes to the home folder and then replaces itself with a login shell.
    const QStringList expected{u"wsl.exe"_qs,
                               u"-d"_qs,
                               u"Debian"_qs,
                               u"--"_qs,
                               u"bash"_qs,
                               u"-c"_qs,
                               u"cd ~ && exec bash -l"_qs};
    // The console is started detached, so its call may be recorded only after the worker has
    // reported; the log is polled for up to ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(env.calls(u"wsl.exe"_qs).contains(expected), 10000);
}

void TestWslWorkers::console_not_found_data() {
    QTest::addColumn<bool>("installer");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("expected");
    // These sentences end in a full stop, unlike the "wsl.exe not found" that list_available
    // expects, so the two are not interchangeable.
    QTest::newRow("shell") << false << u"wsl.exe"_qs << u"wsl.exe not found."_qs;
    QTest::newRow("installer") << true << u"powershell.exe"_qs << u"PowerShell not found."_qs;
}

void TestWslWorkers::console_not_found() {
    QFETCH(bool, installer);
    QFETCH(QString, program);
    QFETCH(QString, expected);

    SimEnvironment env;
    env.hide_program(program);
    // The two workers share the ActionWorker base, so a single run and one set of checks serve
    // both rows.
    std::unique_ptr<ActionWorker> worker;
    if (installer)
        worker = std::make_unique<wsl::LaunchInstallTerminalWorker>(u"Debian"_qs);
    else
        worker = std::make_unique<wsl::LaunchDistroTerminalWorker>(u"Debian"_qs);
    const Done done = run_action(*worker);
    QCOMPARE(done.count, 1);
    QVERIFY(!done.success);
    QCOMPARE(done.message, expected);
}

// Apart from the plain one, the rows hold characters that PowerShell treats specially or blanks
// that careless joining would lose. Each name must come out of PowerShell exactly as it went in.
void TestWslWorkers::installer_name_is_literal_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << u"Debian"_qs;
    QTest::newRow("quotes") << u"O'Brien''s \"distro\""_qs;
    // In a single-quoted PowerShell string the quote after x would end the string and the
    // semicolon would start a second command, unless the quote is doubled.
    QTest::newRow("breaking out") << u"x'; New-Item pwned; '"_qs;
    QTest::newRow("expansion") << u"$(New-Item pwned)$env:PATH"_qs;
    QTest::newRow("backticks") << u"`n`$x`'"_qs;
    QTest::newRow("ampersand, pipe, semicolon") << u"a & b | c ; d"_qs;
    // Blanks at the front, in the middle and at the end must all survive.
    QTest::newRow("spaces") << u"  two  words "_qs;
}

void TestWslWorkers::installer_name_is_literal() {
    QFETCH(QString, name);

    SimEnvironment env;
    // Without the simulated waiting time the call shows up sooner in the log polled below.
    env.set_install_delay_ms(0);
    wsl::LaunchInstallTerminalWorker worker(name);
    const Done done = run_action(worker);
    QCOMPARE(done.count, 1);
    QVERIFY2(done.success, qPrintable(done.message));
    QCOMPARE(done.message, u"Launched installer for '%1' in a new terminal."_qs.arg(name));

    // The name is expected as one unchanged argument of wsl.exe, which shows that PowerShell read
    // the quoted text back as the original.
    const QStringList install{u"wsl.exe"_qs, u"--install"_qs, u"-d"_qs, name};
    QTRY_VERIFY_WITH_TIMEOUT(env.calls(u"wsl.exe"_qs).contains(install), 10000);
    // Checks the other half of the path: PowerShell receives the finished command as one argument,
    // exactly as installer_command built it.
    QCOMPARE(env.calls(u"powershell.exe"_qs).first(),
             (QStringList{u"powershell.exe"_qs, u"-Command"_qs, wsl::installer_command(name)}));
}

namespace {

// Like ActionKind, but it also holds the expected command line. Both that and the success text may
// contain "{tmp}", which changes() fills in once the folder exists.
struct ChangeKind {
    QString key; // the sim's command key
    std::function<ActionWorker*(const QString& tmp)> make;
    QStringList args; // after wsl.exe; "{tmp}" stands for the temporary folder
    QString success;
    QString failure;
};

// "set-version" appears twice, once for each direction, so the key cannot identify an entry; the
// data rows use the position in this list.
QList<ChangeKind> change_kinds() {
    return {
        {u"shutdown"_qs,
         [](const QString&) { return new wsl::ShutdownWslWorker(); },
         {u"--shutdown"_qs},
         u"WSL has been shut down; no distribution is running."_qs,
         u"Failed to shut down WSL."_qs},
        {u"move"_qs,
         [](const QString& tmp) {
             // Without the stop first, a move is a single wsl.exe call, which changes() relies on
             // when it compares the whole log.
             return new wsl::MoveDistroWorker(u"Debian"_qs, tmp + u"/new home"_qs,
                                              wsl::MoveDistroWorker::StopFirst::no);
         },
         {u"--manage"_qs, u"Debian"_qs, u"--move"_qs, u"{tmp}/new home"_qs},
         u"'Debian' moved to:\n{tmp}/new home"_qs,
         u"Failed to move 'Debian'."_qs},
        {u"set-version"_qs,
         [](const QString&) { return new wsl::ConvertDistroWorker(u"Debian"_qs, u"1"_qs); },
         {u"--set-version"_qs, u"Debian"_qs, u"1"_qs},
         u"'Debian' converted to WSL 1."_qs,
         u"Failed to convert 'Debian' to WSL 1."_qs},
        {u"set-version"_qs,
         [](const QString&) { return new wsl::ConvertDistroWorker(u"Legacy"_qs, u"2"_qs); },
         {u"--set-version"_qs, u"Legacy"_qs, u"2"_qs},
         u"'Legacy' converted to WSL 2."_qs,
         u"Failed to convert 'Legacy' to WSL 2."_qs},
    };
}

/// The temporary folder's entries, recursively, relative to it.
QStringList entries_below(const QString& dir) {
    QStringList names;
    // Hidden files and folders count too, so a leftover of either kind is noticed. For a disk at
    // WSL/Copy-1/ext4.vhdx the result has three entries: WSL, WSL/Copy-1 and the file.
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(dir).relativeFilePath(it.next());
    // QDirIterator promises no order, so the names are sorted to make them comparable; the
    // expected list gets the same treatment.
    names.sort();
    return names;
}

} // namespace

void TestWslWorkers::changes_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("fault"); // none, out, err, nothing, usage
    const QList<ChangeKind> kinds = change_kinds();
    // Four kinds with five outcomes give 20 rows. The row name is built from the arguments, which
    // tells the two conversions apart.
    for (int i = 0; i < kinds.size(); ++i) {
        const QString name = kinds[i].args.join(u' ');
        for (const char* fault : {"none", "out", "err", "nothing", "usage"})
            QTest::addRow("%s: %s", qPrintable(name), fault) << i << QString::fromLatin1(fault);
    }
}

// The newer operations' failure text, as every wsl.exe action's: the err text, else the out
// text, else the fixed sentence; an older wsl.exe's usage text becomes a plain request to update.
void TestWslWorkers::changes() {
    QFETCH(int, kind);
    QFETCH(QString, fault);
    // Copied by value, because the list it comes from is a temporary that is gone after this line.
    const ChangeKind k = change_kinds().at(kind);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    SimEnvironment env;
    env.set_distros({{kName, u"Running"_qs, 2, true},
                     {u"Debian"_qs, u"Stopped"_qs, 2, false},
                     {u"Legacy"_qs, u"Stopped"_qs, 1, false}});
    const QByteArray out = utf16le(u"The operation failed on stdout.\r\n"_qs);
    const QByteArray err = utf16le(u"  The err text.\r\n"_qs);
    // A "none" row matches no branch, so the simulation carries out the command as usual.
    if (fault == u"out"_qs)
        env.set_fault(u"wsl.exe"_qs, k.key, answer(255, out, ""));
    else if (fault == u"err"_qs)
        env.set_fault(u"wsl.exe"_qs, k.key, answer(1, out, err));
    else if (fault == u"nothing"_qs)
        env.set_fault(u"wsl.exe"_qs, k.key, answer(255, "", ""));
    else if (fault == u"usage"_qs)
        env.set_fault(u"wsl.exe"_qs, k.key,
                      answer(255,
                             utf16le(u"Invalid command line option: %1\r\n\r\nUsage: wsl.exe "
                                     "[Argument] [Options...] [CommandLine]\r\n"_qs.arg(k.args[0])),
                             ""));

    std::unique_ptr<ActionWorker> worker(k.make(tmp.path()));
    const Done done = run_action(*worker);
    QCOMPARE(done.count, 1);
    QCOMPARE(done.success, fault == u"none"_qs);
    const QMap<QString, QString> expected{
        // Paths in the system's form (backslashes on Windows).
        {u"none"_qs,
         k.success.contains(u"{tmp}"_qs)
             ? QDir::toNativeSeparators(QString(k.success).replace(u"{tmp}"_qs, tmp.path()))
             : k.success},
        {u"out"_qs, u"The operation failed on stdout."_qs},
        {u"err"_qs, u"The err text."_qs},
        {u"nothing"_qs, k.failure},
        {u"usage"_qs, u"This needs a newer WSL. Run 'wsl --update' and try again."_qs}};
    QCOMPARE(done.message, expected.value(fault));
    // Arguments with the placeholder are turned into real paths in the system's form; the others
    // are taken over as they are.
    QStringList args{u"wsl.exe"_qs};
    for (const QString& a : k.args)
        args << (a.contains(u"{tmp}"_qs)
                     ? QDir::toNativeSeparators(QString(a).replace(u"{tmp}"_qs, tmp.path()))
                     : a);
    // The whole log is compared, so one extra call, such as a listing beforehand, would fail the
    // test.
    QCOMPARE(env.calls(u"wsl.exe"_qs), QList<QStringList>{args});
}

void TestWslWorkers::move_stops_a_running_one_first_data() {
    QTest::addColumn<bool>("stop_fails");
    QTest::newRow("stopped, then moved") << false;
    QTest::newRow("the stop fails: no move") << true;
}

void TestWslWorkers::move_stops_a_running_one_first() {
    QFETCH(bool, stop_fails);
    QTemporaryDir tmp;
    SimEnvironment env;
    env.set_distros({{kName, u"Running"_qs, 2, true}});
    // The exit code is not 0 and the text is on the output stream, so the message expected below
    // also shows that the failed stop's own text is passed on.
    if (stop_fails)
        env.set_fault(u"wsl.exe"_qs, u"terminate"_qs,
                      answer(255, utf16le(u"Terminating failed.\r\n"_qs), ""));
    // The test does not create this folder; after a successful move it must exist with the disk in
    // it.
    const QString folder = tmp.filePath(u"D drive/WSL"_qs);
    wsl::MoveDistroWorker worker(kName, folder, wsl::MoveDistroWorker::StopFirst::yes);
    const Done done = run_action(worker);
    QCOMPARE(done.count, 1);
    QCOMPARE(done.success, !stop_fails);
    // The stop has to come first, and if it fails this must remain the only call.
    QList<QStringList> expected{{u"wsl.exe"_qs, u"--terminate"_qs, kName}};
    if (stop_fails) {
        QCOMPARE(done.message, u"Terminating failed."_qs);
    } else {
        const QString native = QDir::toNativeSeparators(folder);
        QCOMPARE(done.message, u"'%1' moved to:\n%2"_qs.arg(kName, native));
        expected.append({u"wsl.exe"_qs, u"--manage"_qs, kName, u"--move"_qs, native});
        // Looks past the message at the simulation's state: the distribution must really be
        // registered at the new place. An empty list would give a default entry here, and so a
        // failed comparison instead of a crash.
        QCOMPARE(env.distros().value(0).location, native);
        QVERIFY(QFileInfo::exists(folder + u"/ext4.vhdx"_qs));
    }
    QCOMPARE(env.calls(u"wsl.exe"_qs), expected);
}

void TestWslWorkers::duplicate_data() {
    QTest::addColumn<QString>("new_name");
    QTest::addColumn<QString>("folder");     // new, nested (three new levels), mine (a file of the
                                             // user's in it), disk (an ext4.vhdx in it)
    QTest::addColumn<QStringList>("faults"); // wsl.exe command keys; "old-listing": the name
                                             // check sees a list without the copy's name
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("after"); // the distributions afterwards, beyond the two
    // Matches the text duplicate() makes the failing command print, without its line end.
    const QString failed_text = u"It failed."_qs;
    const QString made = u"'Ubuntu-22.04' duplicated as 'Copy-1'."_qs;
    QTest::newRow("into a new folder")
        << u"Copy-1"_qs << u"new"_qs << QStringList{} << made << QStringList{u"Copy-1:Stopped"_qs};
    QTest::newRow("into new nested folders") << u"Copy-1"_qs << u"nested"_qs << QStringList{}
                                             << made << QStringList{u"Copy-1:Stopped"_qs};
    QTest::newRow("into a folder in use")
        << u"Copy-1"_qs << u"mine"_qs << QStringList{} << made << QStringList{u"Copy-1:Stopped"_qs};
    // The nested folder is used for failures so that the clean-up has several new levels to
    // remove, not just the last one.
    QTest::newRow("the export fails") << u"Copy-1"_qs << u"nested"_qs << QStringList{u"export"_qs}
                                      << failed_text << QStringList{};
    QTest::newRow("the import fails") << u"Copy-1"_qs << u"nested"_qs << QStringList{u"import"_qs}
                                      << failed_text << QStringList{};
    // Here the name is already registered when the import fails, so the worker has to unregister
    // it as well as clear the folders.
    QTest::newRow("the import fails after registering")
        << u"Copy-1"_qs << u"nested"_qs << QStringList{u"import-registered"_qs} << failed_text
        << QStringList{};
    // The same failure in a folder that was there before: the copy goes, but the folder and the
    // user's file in it stay.
    QTest::newRow("the import fails, folder in use")
        << u"Copy-1"_qs << u"mine"_qs << QStringList{u"import-registered"_qs} << failed_text
        << QStringList{};
    // With the clean-up failing too, the message gets a second line that tells the user what is
    // left, and the half-made distribution stays in the list.
    QTest::newRow("the import fails and so does its clean-up")
        << u"Copy-1"_qs << u"new"_qs << QStringList{u"import-registered"_qs, u"unregister"_qs}
        << failed_text + u"\nA partial copy 'Copy-1' is left; remove it from its card."_qs
        << QStringList{u"Copy-1:Installing"_qs};
    QTest::newRow("the name check's listing fails")
        << u"Copy-1"_qs << u"new"_qs << QStringList{u"list-verbose"_qs}
        << u"Could not list the installed distributions to check the name 'Copy-1'; nothing "
           "was copied.\nIt failed."_qs
        << QStringList{};
    // Another program registered the name after the check: its import is refused, and the
    // other's distribution stays.
    QTest::newRow("the name taken meanwhile")
        << u"Copy-1"_qs << u"new"_qs << QStringList{u"old-listing"_qs}
        << u"A distribution with the supplied name already exists.\nError code: "
           "Wsl/Service/RegisterDistro/ERROR_ALREADY_EXISTS"_qs
        << QStringList{u"Copy-1:Running"_qs};
    // Another import took the name and the folder while the export ran: the copy's import is
    // refused before it runs, and nothing of the other's is touched.
    QTest::newRow("name and folder taken during the export")
        << u"Copy-1"_qs << u"new"_qs << QStringList{u"disk-meanwhile"_qs}
        << u"The folder '{folder}' already holds a distribution's disk (ext4.vhdx); choose "
           "another folder."_qs
        << QStringList{u"Copy-1:Running"_qs};
    QTest::newRow("a folder that holds a disk") << u"Copy-1"_qs << u"disk"_qs << QStringList{}
                                                << u"The folder '{folder}' already holds a "
                                                   "distribution's disk (ext4.vhdx); "
                                                   "choose another folder."_qs
                                                << QStringList{};
    // The comparison of names ignores case, and the message quotes the installed spelling,
    // 'Debian', not the one typed.
    QTest::newRow("name taken, in another case")
        << u"debian"_qs << u"new"_qs << QStringList{}
        << u"A distribution named 'Debian' already exists."_qs << QStringList{};
    QTest::newRow("name wsl.exe refuses")
        << u"my copy"_qs << u"new"_qs << QStringList{}
        << u"A name may only contain letters, digits, '.', '_' and '-'."_qs << QStringList{};
    // Dots are allowed characters, so ".." passes the character rule and needs a refusal of its
    // own.
    QTest::newRow("name of the folder above")
        << u".."_qs << u"new"_qs << QStringList{} << u"A name cannot be '.' or '..'."_qs
        << QStringList{};
}

// Whatever happens, the temporary archive goes; a failed copy leaves no distribution and no
// folder of its own, and never removes one that was there before it started.
void TestWslWorkers::duplicate() {
    QFETCH(QString, new_name);
    QFETCH(QString, folder);
    QFETCH(QStringList, faults);
    QFETCH(QString, message);
    QFETCH(QStringList, after);
    QTemporaryDir tmp;
    SimEnvironment env;
    QList<SimDistro> distros{{kName, u"Running"_qs, 2, true}, {u"Debian"_qs, u"Stopped"_qs, 2}};
    // For a nested row the target is WSL/a/b/Copy-1 below the temporary folder, otherwise
    // WSL/Copy-1.
    const QString base = folder == u"nested"_qs ? u"WSL/a/b/"_qs : u"WSL/"_qs;
    const QString target = tmp.filePath(base + new_name);
    QStringList before; // what the folders held before
    // These rows start with a folder in place. Its three entries are noted in before, so they must
    // still be there at the end however the copy goes.
    if (folder == u"mine"_qs || folder == u"disk"_qs) {
        QVERIFY(QDir().mkpath(target));
        const QString file = folder == u"mine"_qs ? u"/notes.txt"_qs : u"/ext4.vhdx"_qs;
        QFile mine(target + file);
        QVERIFY(mine.open(QIODevice::WriteOnly));
        before = {u"WSL"_qs, u"WSL/"_qs + new_name, u"WSL/"_qs + new_name + file};
    }
    // Owns the timer made below. It is declared after env and distros, so it is destroyed before
    // them and the timer cannot fire into objects that are gone.
    QObject context; // of what happens while the worker runs
    for (const QString& fault : faults) {
        if (fault == u"disk-meanwhile"_qs) {
            // Holds the export back long enough for the timer, which looks every 20 milliseconds,
            // to act before the import.
            env.set_fault(u"wsl.exe"_qs, u"export"_qs, delay(1500));
            // Once the export has started, whatever the load.
            auto* watch = new QTimer(&context);
            // Plays the other program. It waits until an export is in the log, puts a disk into
            // the target folder, and registers the name on top of the two seeded distributions.
            connect(watch, &QTimer::timeout, watch, [watch, &env, &distros, target, new_name] {
                const QList<QStringList> calls = env.calls(u"wsl.exe"_qs);
                if (!std::any_of(calls.begin(), calls.end(), [](const QStringList& call) {
                        return call.value(1) == u"--export"_qs;
                    }))
                    return;
                // Stopped before it acts, so the takeover happens only once.
                watch->stop();
                QFile disk(target + u"/ext4.vhdx"_qs);
                if (disk.open(QIODevice::WriteOnly))
                    disk.write("the other's disk");
                env.set_distros(distros + QList<SimDistro>{{new_name, u"Running"_qs, 2}});
            });
            watch->start(20);
            // The other program's folder and disk belong to what must remain, although none of it
            // exists when the worker starts.
            before = {u"WSL"_qs, u"WSL/"_qs + new_name, u"WSL/"_qs + new_name + u"/ext4.vhdx"_qs};
            continue;
        }
        if (fault == u"old-listing"_qs) {
            // The other program's copy runs already; the listing the check sees is older.
            distros.append({new_name, u"Running"_qs, 2});
            // The list installed below includes the copy's name while this canned listing does
            // not, so the name check passes and the import meets the conflict.
            env.set_fault(u"wsl.exe"_qs, u"list-verbose"_qs,
                          answer(0,
                                 utf16le(u"  NAME            STATE           VERSION\r\n"
                                         "* Ubuntu-22.04    Running         2\r\n"
                                         "  Debian          Stopped         2\r\n"_qs),
                                 ""));
            continue;
        }
        // The remaining fault names are the simulation's command keys, so they can be handed on
        // directly.
        simenv::Fault failing = answer(255, utf16le(u"It failed.\r\n"_qs), "");
        failing.times = 1;
        env.set_fault(u"wsl.exe"_qs, fault, failing);
    }
    // Comes after the loop, because the "old-listing" row adds an entry to the list there.
    env.set_distros(distros);
    message.replace(u"{folder}"_qs, QDir::toNativeSeparators(target));

    wsl::DuplicateDistroWorker worker(kName, new_name, target);
    const Done done = run_action(worker);
    QCOMPARE(done.count, 1);
    QCOMPARE(done.message, message);
    // Success is read from the expected message, so no failure text in the table may contain the
    // word "duplicated".
    const bool succeeds = message.contains(u"duplicated"_qs);
    QCOMPARE(done.success, succeeds);

    QStringList names;
    for (const SimDistro& d : env.distros())
        names << d.name + u':' + d.state;
    // The seeded distributions must come through every outcome unchanged, the running source
    // included; what the row lists under after follows them.
    QCOMPARE(names, (QStringList{kName + u":Running"_qs, u"Debian:Stopped"_qs} + after));
    const QList<QStringList> calls = env.calls(u"wsl.exe"_qs);
    QStringList files = before;
    if (succeeds) {
        QString path;
        // Adds each level of the target that was not there before. For WSL/a/b/Copy-1 that is WSL,
        // WSL/a, WSL/a/b and WSL/a/b/Copy-1; for a folder in use nothing is added but the disk
        // below.
        for (const QString& part : (base + new_name).split(u'/')) {
            path += (path.isEmpty() ? QString() : u"/"_qs) + part;
            if (!files.contains(path))
                files << path;
        }
        files << base + new_name + u"/ext4.vhdx"_qs;
        // The export went through an archive in the target folder, which is gone again.
        QCOMPARE(calls.value(1).mid(0, 3), (QStringList{u"wsl.exe"_qs, u"--export"_qs, kName}));
        QCOMPARE(QFileInfo(calls.value(1).value(3)).absolutePath(), target);
        // The calls run in the order listing, export, import, and the import must read the very
        // archive path the export wrote.
        QCOMPARE(calls.value(2),
                 (QStringList{u"wsl.exe"_qs, u"--import"_qs, new_name,
                              QDir::toNativeSeparators(target), calls.value(1).value(3)}));
    }
    files.sort();
    // After a failure the list is just what before held, so leftover folders or archives fail
    // here; after a success the new disk is the only addition inside the folder.
    QCOMPARE(entries_below(tmp.path()), files);
    // A refused start runs nothing but the name check's listing.
    const bool refused = faults.value(0) == u"list-verbose"_qs || folder == u"disk"_qs ||
                         message.startsWith(u"A name"_qs) ||
                         message.startsWith(u"A distribution named"_qs);
    QCOMPARE(calls.size() > 1, !refused);
    // An occupied folder is noticed even before the name check, so not even the listing runs.
    if (folder == u"disk"_qs)
        QVERIFY(calls.isEmpty());
    // Only a copy this import registered is unregistered, never a distribution that was there.
    const bool unregistered =
        calls.contains(QStringList{u"wsl.exe"_qs, u"--unregister"_qs, new_name});
    // In the rows where another program took the name, the import fails too, but no unregister may
    // follow. The first fault decides, so "import-registered" has to come first in a row with
    // several.
    QCOMPARE(unregistered, faults.value(0) == u"import-registered"_qs);
}

void TestWslWorkers::occupied_folder_refused_data() {
    QTest::addColumn<QString>("kind"); // import, move, move-running
    QTest::newRow("import") << u"import"_qs;
    QTest::newRow("move") << u"move"_qs;
    QTest::newRow("move of a running one: not even stopped") << u"move-running"_qs;
}

// A folder that holds a distribution's disk is refused before anything runs; the disk there
// stays as it was.
void TestWslWorkers::occupied_folder_refused() {
    QFETCH(QString, kind);
    QTemporaryDir tmp;
    SimEnvironment env;
    // Only the "move-running" row starts with a running distribution, which must still be running
    // at the end although the worker was told to stop it first.
    env.set_distros({{kName, kind == u"move-running"_qs ? u"Running"_qs : u"Stopped"_qs, 2, true}});
    const QString folder = tmp.filePath(u"Other"_qs);
    QVERIFY(QDir().mkpath(folder));
    QFile disk(folder + u"/ext4.vhdx"_qs);
    QVERIFY(disk.open(QIODevice::WriteOnly));
    disk.write("another distribution's disk");
    // Closed so that the content is on disk before the worker runs and the file can be opened
    // again for reading.
    disk.close();
    std::unique_ptr<ActionWorker> worker;
    // The archive named here is never created; the refusal has to come before the archive matters.
    if (kind == u"import"_qs)
        worker =
            std::make_unique<wsl::ImportDistroWorker>(u"New"_qs, folder, tmp.filePath(u"a.tar"_qs));
    else
        worker = std::make_unique<wsl::MoveDistroWorker>(
            kName, folder, kind == u"move"_qs ? wsl::StopFirst::no : wsl::StopFirst::yes);
    const Done done = run_action(*worker);
    QCOMPARE(done.count, 1);
    QVERIFY(!done.success);
    QCOMPARE(done.message, u"The folder '%1' already holds a distribution's disk (ext4.vhdx); "
                           "choose another folder."_qs.arg(QDir::toNativeSeparators(folder)));
    QVERIFY(env.calls(u"wsl.exe"_qs).isEmpty());
    // Reading the content back shows that the disk was neither replaced nor emptied.
    QVERIFY(disk.open(QIODevice::ReadOnly));
    QCOMPARE(disk.readAll(), QByteArray("another distribution's disk"));
    QCOMPARE(env.distros().value(0).state,
             kind == u"move-running"_qs ? u"Running"_qs : u"Stopped"_qs);
}

void TestWslWorkers::explorer_data() {
    QTest::addColumn<bool>("hidden");
    QTest::newRow("started") << false;
    QTest::newRow("explorer.exe missing") << true;
}

void TestWslWorkers::explorer() {
    QFETCH(bool, hidden);
    SimEnvironment env;
    if (hidden)
        env.hide_program(u"explorer.exe"_qs);
    wsl::OpenInExplorerWorker worker(kName);
    const Done done = run_action(worker);
    QCOMPARE(done.count, 1);
    QCOMPARE(done.success, !hidden);
    if (hidden) {
        QCOMPARE(done.message, u"explorer.exe not found."_qs);
        return;
    }
    QCOMPARE(done.message, u"Opened 'Ubuntu-22.04' in File Explorer."_qs);
    // Without the C++ escapes this is \\wsl.localhost\Ubuntu-22.04, the network share of the
    // distribution's files.
    const QStringList expected{u"explorer.exe"_qs, u"\\\\wsl.localhost\\Ubuntu-22.04"_qs};
    // Waits for the detached program's call and compares the whole log, so a second launch seen by
    // then would fail too.
    QTRY_COMPARE_WITH_TIMEOUT(env.calls(u"explorer.exe"_qs), QList<QStringList>{expected}, 10000);
}

void TestWslWorkers::hostile_values_through_explorer_and_duplicate_data() {
    QTest::addColumn<QString>("value");
    // The value also serves as the row's name, so a failure shows which one caused it.
    for (const char* value : workertest::hostile_values)
        QTest::newRow(value) << QString::fromUtf8(value);
}

// File Explorer gets the share of the name as one argument; a copy into a folder of that name
// hands the folder and its archive to wsl.exe as one argument each (where the system can make
// such a folder at all; else nothing runs after the check).
void TestWslWorkers::hostile_values_through_explorer_and_duplicate() {
    QFETCH(QString, value);
    QTemporaryDir tmp;
    SimEnvironment env;
    env.set_distros({{kName, u"Stopped"_qs, 2, true}});

    wsl::OpenInExplorerWorker explorer(value);
    // No distribution of this name is installed, yet success is expected: the worker opens the
    // share without looking the name up.
    QVERIFY(run_action(explorer).success);
    const QStringList shown{u"explorer.exe"_qs, u"\\\\wsl.localhost\\"_qs + value};
    QTRY_COMPARE_WITH_TIMEOUT(env.calls(u"explorer.exe"_qs), QList<QStringList>{shown}, 10000);

    const QString folder = tmp.path() + u"/in "_qs + value;
    // Not every system accepts these characters in a folder name, so the outcome of creating the
    // folder decides which result is expected from the copy.
    const bool possible = QDir().mkpath(folder);
    wsl::DuplicateDistroWorker duplicate(kName, u"Copy"_qs, folder);
    const Done done = run_action(duplicate);
    QCOMPARE(done.count, 1);
    const QList<QStringList> calls = env.calls(u"wsl.exe"_qs);
    QCOMPARE(calls.value(0), (QStringList{u"wsl.exe"_qs, u"--list"_qs, u"--verbose"_qs}));
    // Where the folder cannot be made, the copy must fail after the listing, with no export
    // started.
    if (!possible) {
        QVERIFY(!done.success);
        QCOMPARE(calls.size(), 1);
        return;
    }
    QVERIFY2(done.success, qPrintable(done.message));
    // The worker picks the archive's name, so it is taken from the log. The comparison below then
    // checks the other arguments and that there are exactly four, and the one after it that the
    // archive lies in the target folder.
    const QString archive = calls.value(1).value(3);
    QCOMPARE(calls.value(1), (QStringList{u"wsl.exe"_qs, u"--export"_qs, kName, archive}));
    // Both sides are brought to a clean absolute form, because a value may contain parts that
    // change when a path is tidied.
    QCOMPARE(QFileInfo(archive).absolutePath(),
             QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    // In the system's form, as the page hands folders on.
    const QString native = QDir::toNativeSeparators(folder);
    QCOMPARE(calls.value(2),
             (QStringList{u"wsl.exe"_qs, u"--import"_qs, u"Copy"_qs, native, archive}));
    // The copy is registered after the source, so it is the second entry, and its location must be
    // the folder exactly as it was handed over.
    QCOMPARE(env.distros().value(1).location, native);
}

// Creates a QCoreApplication without a GUI, so no display is needed, while timers and signals
// still work.
QTEST_GUILESS_MAIN(TestWslWorkers)
#include "test_wsl_workers.moc"
