// The words of running changes: the card's line, the waiting message and the question.

#include "app/pages/running_changes.h"

#include <QTest>

using namespace kelvane;

namespace {

// Leaves out path and folder where a row has no use for them. `path` is the file an export writes,
// `folder` the place an import, copy or move writes into; folder_in_use() relies on the two being
// kept apart.
RunningChange change(ChangeKind kind, const QString& name, const QString& path = {},
                     const QString& folder = {}) {
    return {kind, name, path, folder};
}

} // namespace

// The tables below hold changes and kinds as typed columns, and QTest finds a column's type
// through its metatype.
Q_DECLARE_METATYPE(QList<kelvane::RunningChange>)
Q_DECLARE_METATYPE(kelvane::ChangeKind)

class TestRunningChanges : public QObject {
    Q_OBJECT
private slots:
    void elapsed_and_size_data();
    void elapsed_and_size();
    void waiting_text_data();
    void waiting_text();
    void status_line();
    void blocks_data();
    void blocks();
    void shutdown_question_data();
    void shutdown_question();
    void folder_in_use();
};

// One number serves both functions, as milliseconds for the time and as bytes for the size. 754000
// is 754 seconds, so 12:34, and 754000 / 1024 gives 736.3 KB.
void TestRunningChanges::elapsed_and_size_data() {
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("elapsed");
    QTest::addColumn<QString>("size");
    QTest::newRow("zero") << qint64(0) << "0:00"
                          << "0 bytes";
    // Parts of a second are cut off, not rounded: 999 ms is still 0:00. In bytes it is the side
    // below the step to KB at 1024.
    QTest::newRow("below a second, a kilobyte") << qint64(999) << "0:00"
                                                << "999 bytes";
    QTest::newRow("one unit up") << qint64(1024) << "0:01"
                                 << "1.0 KB";
    QTest::newRow("minutes") << qint64(754'000) << "12:34"
                             << "736.3 KB";
    // From one hour on the minutes have two digits: 3723 seconds are 1:02:03, where 62:03 would be
    // wrong.
    QTest::newRow("hours") << qint64(3'723'000) << "1:02:03"
                           << "3.6 MB";
    // 1048536 bytes are 1023.96 KB, which one decimal would turn into "1024.0 KB". The unit has to
    // be chosen after the rounding, which gives 1.0 MB.
    QTest::newRow("a size that rounds up to the next unit") << qint64(1024 * 1024 - 40) << "17:28"
                                                            << "1.0 MB";
    // Beyond 32 bits in both readings, and beyond a day: hours go on counting, here to 3698, and
    // no days are split off.
    QTest::newRow("a virtual disk") << qint64(12.4 * 1024 * 1024 * 1024) << "3698:26:38"
                                    << "12.4 GB";
    QTest::newRow("large") << (qint64(5) << 40) << "1527099:28:58"
                           << "5.0 TB";
}

void TestRunningChanges::elapsed_and_size() {
    QFETCH(qint64, value);
    QFETCH(QString, elapsed);
    QFETCH(QString, size);
    QCOMPARE(elapsed_text(value), elapsed);
    QCOMPARE(size_text(value), size);
}

void TestRunningChanges::waiting_text_data() {
    QTest::addColumn<QList<RunningChange>>("changes");
    QTest::addColumn<QString>("text");
    QTest::newRow("one export")
        << QList{change(ChangeKind::export_distro, "Ubuntu", "/tmp/u.tar")}
        << "Waiting for the export of 'Ubuntu' to finish; Kelvane will close when it ends.";
    QTest::newRow("import and removal")
        << QList{change(ChangeKind::import_distro, "Mine"), change(ChangeKind::remove, "Debian")}
        << "Waiting for the import of 'Mine' and the removal of 'Debian' to finish; Kelvane will "
           "close when they end.";
    // The stop of 'A' is in the list twice and named once, at its first place. Three different
    // changes remain, joined by a comma and a last "and", with the plural "they end".
    QTest::newRow("three, one twice")
        << QList{change(ChangeKind::stop, "A"), change(ChangeKind::set_default, "B"),
                 change(ChangeKind::stop, "A"), change(ChangeKind::export_distro, "C", "c.tar")}
        << "Waiting for the stop of 'A', the change of the default to 'B' and the export of 'C' "
           "to finish; Kelvane will close when they end.";
    // Two forms of naming: a device is given by its bus id without quotation marks, and the
    // shutdown, whose name is empty, is that of WSL as a whole.
    QTest::newRow("a device and WSL")
        << QList{change(ChangeKind::usb_attach, "1-4"), change(ChangeKind::shutdown, "")}
        << "Waiting for the attachment of device 1-4 and the shutdown of WSL to finish; Kelvane "
           "will close when they end.";
}

void TestRunningChanges::waiting_text() {
    QFETCH(QList<RunningChange>, changes);
    QFETCH(QString, text);
    QCOMPARE(waiting_to_close_text(changes), text);
}

void TestRunningChanges::status_line() {
    const RunningChange exporting = change(ChangeKind::export_distro, "Ubuntu", "u.tar");
    // -1 stands for a size that is not known: the line then ends after the time, without the
    // separating dot.
    QCOMPARE(change_status_text(exporting, -1), "Exporting… 0:00");
    QCOMPARE(change_status_text(exporting, 3 << 20), "Exporting… 0:00 · 3.0 MB");
    // A size is passed here too, but an import's line leaves it out; the size belongs to the
    // archive that an export writes.
    QCOMPARE(change_status_text(change(ChangeKind::import_distro, "Mine"), 10), "Importing… 0:00");
    QVERIFY(close_anyway_text({change(ChangeKind::import_distro, "Mine")})
                .contains("'Mine' may be left half-imported"));
    // Changes of both programs are running, so the text names both, usbipd.exe for the binding and
    // wsl.exe for the stop.
    QVERIFY(
        close_anyway_text({change(ChangeKind::usb_bind, "1-4"), change(ChangeKind::stop, "Debian")})
            .startsWith("Closing now ends usbipd.exe and wsl.exe half-way through the binding "
                        "of device 1-4 and the stop of 'Debian'."));
}

void TestRunningChanges::blocks_data() {
    QTest::addColumn<ChangeKind>("running");
    // A string of words rather than a list, so that a failing row prints the expected and the
    // actual set side by side.
    QTest::addColumn<QString>("blocked"); // the card actions it blocks, in CardAction's order

    // The disk in use (export, copy, move) leaves only default and stop; a registration that
    // changes (import, removal, conversion) blocks everything; short changes block nothing.
    const QString disk = "export remove move duplicate convert";
    const QString all = "set_default export stop remove move duplicate convert";
    QTest::newRow("export") << ChangeKind::export_distro << disk;
    QTest::newRow("import") << ChangeKind::import_distro << all;
    QTest::newRow("remove") << ChangeKind::remove << all;
    QTest::newRow("set default") << ChangeKind::set_default << "";
    QTest::newRow("stop") << ChangeKind::stop << "";
    QTest::newRow("move") << ChangeKind::move << disk;
    QTest::newRow("duplicate") << ChangeKind::duplicate << disk;
    QTest::newRow("convert") << ChangeKind::convert << all;
    QTest::newRow("shutdown") << ChangeKind::shutdown << "";
    QTest::newRow("usb bind") << ChangeKind::usb_bind << "";
    QTest::newRow("usb attach") << ChangeKind::usb_attach << "";
    QTest::newRow("usb detach") << ChangeKind::usb_detach << "";
    QTest::newRow("usb unbind") << ChangeKind::usb_unbind << "";
}

void TestRunningChanges::blocks() {
    QFETCH(ChangeKind, running);
    QFETCH(QString, blocked);
    // The order of this table is the order of the words in the result, and the rows are compared
    // as text: an action moved here without the expected strings fails although the same actions
    // are blocked. A new card action needs an entry here to be covered.
    const std::pair<CardAction, const char*> actions[] = {
        {CardAction::set_default, "set_default"},
        {CardAction::export_distro, "export"},
        {CardAction::stop, "stop"},
        {CardAction::remove, "remove"},
        {CardAction::move, "move"},
        {CardAction::duplicate, "duplicate"},
        {CardAction::convert, "convert"},
    };
    QStringList actual;
    for (const auto& [action, word] : actions) {
        // Qualified because the test slot has the same name and would hide the function inside
        // this class.
        if (kelvane::blocks(running, action))
            actual << word;
    }
    QCOMPARE(actual.join(' '), blocked);
}

void TestRunningChanges::shutdown_question_data() {
    QTest::addColumn<QList<RunningChange>>("changes");
    QTest::addColumn<QString>("cut"); // the lines the question adds to its own two
    // Nothing to cut gives an empty text, with no heading and no blank line.
    QTest::newRow("nothing runs") << QList<RunningChange>{} << "";
    QTest::newRow("an export")
        << QList{change(ChangeKind::export_distro, "Debian", "C:\\b\\Debian.tar")}
        << "The export of 'Debian' will be cut. The archive 'C:\\b\\Debian.tar' is left "
           "incomplete and is no backup; WSL may leave 'Debian' in the state Exporting.";
    // A second shutdown cuts nothing more; usbipd.exe's changes are not WSL's.
    QTest::newRow("a conversion, a copy, another shutdown and a device")
        << QList{change(ChangeKind::convert, "A"), change(ChangeKind::shutdown, ""),
                 change(ChangeKind::duplicate, "B"), change(ChangeKind::usb_bind, "1-4")}
        << "The conversion of 'A' will be cut. 'A' may be left half-converted.\n"
           "The copy of 'B' will be cut. A half-made copy of 'B' and its temporary archive may "
           "be left behind.";
}

// The question says what it cuts before anything is cut.
void TestRunningChanges::shutdown_question() {
    QFETCH(QList<RunningChange>, changes);
    QFETCH(QString, cut);
    QCOMPARE(shutdown_cuts_text(changes), cut);
}

// The folder a running import, copy or move writes into, however it is written, is taken;
// an export's archive folder is not.
void TestRunningChanges::folder_in_use() {
    // The export comes first and its archive lies in the very folder the copy uses. The search for
    // that folder must pass over it and find 'Debian'.
    const QList<RunningChange> changes{
        change(ChangeKind::export_distro, "E", "C:/WSL/Copy/e.tar"),
        change(ChangeKind::import_distro, "Mine", {}, "C:\\WSL\\Mine"),
        change(ChangeKind::duplicate, "Debian", {}, "C:\\WSL\\Copy")};
    // Other case, other slashes and a slash at the end still mean the same folder. value_or()
    // turns "not found" into an empty name, so the comparison fails with a message instead of
    // reading an empty optional.
    QCOMPARE(change_into(changes, "c:/wsl/mine/").value_or(RunningChange{}).name, "Mine");
    QCOMPARE(change_into(changes, "C:\\WSL\\Copy").value_or(RunningChange{}).name, "Debian");
    // Whole folders are compared, not beginnings of strings: "Mine2" merely starts like "Mine".
    QVERIFY(!change_into(changes, "C:\\WSL\\Mine2"));
    // The parent of a folder in use is itself free.
    QVERIFY(!change_into(changes, "C:\\WSL"));
    QCOMPARE(folder_in_use_text(changes.at(1), "C:\\WSL\\Mine"),
             "The folder 'C:\\WSL\\Mine' is taken by the import of 'Mine', which is still "
             "running; choose another folder.");
}

QTEST_GUILESS_MAIN(TestRunningChanges)
#include "test_running_changes.moc"
