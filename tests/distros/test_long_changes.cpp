// Long changes inside the main window: the card's progress while an export runs, the actions
// it blocks, and closing the window while it runs.

#include "distros_test_helpers.h"

#include "app/main_window.h"
#include "app/pages/duplicate_dialog.h"
#include "app/pages/install_page.h"
#include "app/workers/file_size_worker.h"
#include "app/workers/messages.h"
#include "app/workers/worker.h"
#include "app/workers/wsl_worker.h"
#include "kit/dialog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

using namespace distrostest;
using kelvane::MainWindow;

namespace {

// The members are set after the base has built the widget, in the order they are declared: `page`
// is read through `window`, so `window` must stay first. The constructor body shows the window
// last, since a child of a hidden window never counts as visible.
struct Fixture : SimFixture<MainWindow> {
    Fixture()
        : SimFixture({sim_distro("Ubuntu", "Running", true), sim_distro("Debian")}) {
        window->show();
    }
    MainWindow* const window = widget.get();
    kelvane::DistrosPage* const page = window->distros_page;
};

// Gives null both for a missing card and for a card without the label, so waiting conditions can
// call it while cards are being rebuilt.
QLabel* change_label(QWidget* card) {
    return card ? card->findChild<QLabel*>("changeStatus") : nullptr;
}

// The archive lists the distribution's files: it is whole.
bool complete_archive(const QString& path) {
    const QString listing = simenv::archive_members(path).join('\n');
    return listing.contains("etc/os-release") && listing.contains("home/user/.bashrc");
}

// "Exporting… 0:02 · 5.0 KB" as (seconds, size text).
std::optional<std::pair<int, QString>> parse_progress(const QString& text) {
    // Anchored at both ends, so a text without a size yet, or of another change, gives no value
    // instead of a partial one.
    static const QRegularExpression form(
        QStringLiteral("^Exporting… (\\d+):(\\d\\d) · (\\d+ bytes|\\d+\\.\\d [KMGT]B)$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // Minutes are folded into seconds: "Exporting… 1:05 · 5.0 KB" becomes (65, "5.0 KB").
    return std::pair{match.captured(1).toInt() * 60 + match.captured(2).toInt(), match.captured(3)};
}

// A run of wsl.exe that answers `out` (as wsl.exe writes it) and `exit_code`.
simenv::Fault answering(int exit_code, const QByteArray& out) {
    simenv::Fault fault;
    fault.exit_code = exit_code;
    fault.out = out;
    return fault;
}

simenv::Fault slowed(int ms) {
    simenv::Fault fault;
    fault.delay_ms = ms;
    return fault;
}

// "512 bytes", "4.5 KB" back to a number of bytes, roughly.
double bytes_of(const QString& size) {
    const QStringList parts = size.split(u' ');
    const double value = parts.value(0).toDouble();
    const QString unit = parts.value(1);
    // "4.5 KB" gives 4.5 × 1024 = 4608, which lets it be compared with "512 bytes".
    const double scale = unit == "KB" ? 1024.0 : unit == "MB" ? 1024.0 * 1024 : 1.0;
    return value * scale;
}

} // namespace

class TestLongChanges : public QObject {
    Q_OBJECT
private slots:
    void export_shows_progress_and_blocks();
    void stalled_size_read_delays_no_repaint();
    void stalled_size_read_holds_up_no_quit();
    void close_waits_for_the_export();
    void second_close_asks_first();
    void import_shows_elapsed_and_is_waited_for();
    void shutdown_question_names_the_export();
    void card_kept_while_converting();
    void copy_being_made_is_not_offered_for_removal();
    void folder_of_a_running_import_refused();
    void huge_error_output_keeps_the_window_responsive();
};

void TestLongChanges::export_shows_progress_and_blocks() {
    Fixture f;
    QVERIFY(wait_idle(f.page));
    f.env.set_export_duration_ms(4000);
    QTemporaryDir dir;
    const QString archive = dir.filePath("debian backup.tar");
    // Where the card's texts stand before the change line comes: they stay there.
    const auto text_places = [&] {
        QList<QRect> places;
        if (kelvane::DistroCard* c = card(f.page, "Debian"))
            for (QLabel* label : c->findChildren<QLabel*>())
                if (label->isVisible() && label->objectName() != "changeStatus")
                    places << label->geometry();
        return places;
    };
    const QList<QRect> before = text_places();
    QVERIFY(!before.isEmpty());
    f.page->export_distro_to("Debian", archive);

    QTRY_VERIFY_WITH_TIMEOUT(change_label(card(f.page, "Debian")) &&
                                 change_label(card(f.page, "Debian"))->isVisible(),
                             10000);
    QCOMPARE(text_places(), before);
    // Blocked on the exported distribution only; Set as Default stays.
    const auto enabled = [&](const QString& name, const QString& text) {
        QPushButton* b = button(card(f.page, name), text);
        return b != nullptr && b->isEnabled();
    };
    QVERIFY(!enabled("Debian", "Export"));
    QVERIFY(!enabled("Debian", "Remove"));
    QVERIFY(enabled("Debian", "Set as Default"));
    QVERIFY(enabled("Ubuntu", "Export"));
    QVERIFY(!change_label(card(f.page, "Ubuntu"))->isVisible());

    // Time and size go up while the archive grows; a rebuilt card shows the same.
    QStringList sizes;
    int last_seconds = -1;
    bool rebuilt = false;
    QPointer<kelvane::DistroCard> first_card = card(f.page, "Debian");
    const bool observed = QTest::qWaitFor(
        [&] {
            QLabel* label = change_label(card(f.page, "Debian"));
            if (!label || !label->isVisible())
                return false;
            const auto progress = parse_progress(label->text());
            if (!progress)
                return false;
            last_seconds = qMax(last_seconds, progress->first);
            if (sizes.isEmpty() || sizes.last() != progress->second)
                sizes << progress->second;
            if (!rebuilt) {
                f.page->refresh();
                rebuilt = true;
            }
            return rebuilt && !first_card && last_seconds >= 1 && sizes.size() >= 2;
        },
        30000);
    QVERIFY2(observed, qPrintable(sizes.join(", ") + " at " + QString::number(last_seconds)));
    for (qsizetype i = 1; i < sizes.size(); ++i)
        QVERIFY2(bytes_of(sizes.at(i)) > bytes_of(sizes.at(i - 1)), qPrintable(sizes.join(", ")));
    QVERIFY(!enabled("Debian", "Export"));
    QVERIFY(!enabled("Debian", "Remove"));

    QTRY_VERIFY_WITH_TIMEOUT(
        notification(f.page, "Success",
                     "'Debian' exported successfully to:\n" + QDir::toNativeSeparators(archive)),
        30000);
    QTRY_VERIFY_WITH_TIMEOUT(!change_label(card(f.page, "Debian"))->isVisible(), 10000);
    QVERIFY(enabled("Debian", "Export"));
    QVERIFY(enabled("Debian", "Remove"));
    QVERIFY(complete_archive(archive));
}

// A size read that stalls until released. The read may outlive the test's scope (a quit gives
// up waiting for it), so all it touches is shared with it.
struct StalledReads {
    struct Shared {
        QSemaphore gate;
        std::atomic_int reads = 0;
    };
    StalledReads() {
        kelvane::set_file_size_function([shared = shared](const QString&) -> qint64 {
            ++shared->reads;
            shared->gate.acquire();
            return 4096;
        });
    }
    ~StalledReads() { // before the window joins its workers
        kelvane::set_file_size_function({});
        release();
    }
    void release() { shared->gate.release(1000); } // no reader stays blocked
    int reads() const { return shared->reads.load(); }
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};

// The archive's size is read off the main thread: while a read stalls (a slow network drive),
// the card's time still goes on, no second read piles up behind it, and the size shows once the
// read returns.
void TestLongChanges::stalled_size_read_delays_no_repaint() {
    StalledReads stall;
    Fixture f;
    QVERIFY(wait_idle(f.page));
    f.env.set_export_duration_ms(6000);
    QTemporaryDir dir;
    f.page->export_distro_to("Debian", dir.filePath("debian.tar"));
    QTRY_VERIFY_WITH_TIMEOUT(stall.reads() == 1, 10000);

    const auto seconds_shown = [&] {
        QLabel* label = change_label(card(f.page, "Debian"));
        static const QRegularExpression form(QStringLiteral("^Exporting… (\\d+):(\\d\\d)$"));
        const QRegularExpressionMatch match = form.match(label ? label->text() : QString());
        return match.hasMatch() ? match.captured(1).toInt() * 60 + match.captured(2).toInt() : -1;
    };
    QTRY_VERIFY_WITH_TIMEOUT(seconds_shown() >= 0, 10000);
    const int first = seconds_shown();
    QTRY_VERIFY_WITH_TIMEOUT(seconds_shown() >= first + 2, 10000); // ticks while the read stalls
    QCOMPARE(stall.reads(), 1);

    stall.release();
    QTRY_VERIFY_WITH_TIMEOUT(
        change_label(card(f.page, "Debian"))->text().endsWith(QStringLiteral(" · 4.0 KB")), 10000);
}

// A read that never returns (a drive gone away) does not hold up quitting: once the export has
// ended the window closes, and finish_workers returns with every thread of the window ended
// while the read still stalls.
void TestLongChanges::stalled_size_read_holds_up_no_quit() {
    StalledReads stall;
    Fixture f;
    QVERIFY(wait_idle(f.page));
    f.env.set_export_duration_ms(1500);
    QTemporaryDir dir;
    f.page->export_distro_to("Debian", dir.filePath("debian.tar"));
    QTRY_VERIFY_WITH_TIMEOUT(stall.reads() == 1, 10000);
    QVERIFY(!f.window->close()); // waits for the export, not for the read
    QTRY_VERIFY_WITH_TIMEOUT(!f.window->isVisible(), 30000);

    // Should finish_workers wait for the read after all, the test ends instead of hanging.
    std::mutex lock;
    std::condition_variable returned_cv;
    bool returned = false;
    std::atomic_bool released_by_watchdog = false;
    std::thread watchdog([&, shared = stall.shared] {
        std::unique_lock held(lock);
        if (!returned_cv.wait_for(held, std::chrono::seconds(20), [&] { return returned; })) {
            released_by_watchdog = true;
            shared->gate.release(1000);
        }
    });
    kelvane::finish_workers(f.window);
    {
        const std::lock_guard held(lock);
        returned = true;
    }
    returned_cv.notify_all();
    watchdog.join();
    QVERIFY(!released_by_watchdog.load());
    QVERIFY(all_finished(f.window));
    QCOMPARE(stall.reads(), 1); // still stalled: nobody waited for it
}

void TestLongChanges::close_waits_for_the_export() {
    Fixture f;
    QVERIFY(wait_idle(f.page));
    // Has to outlast the checks made right after close(), which expect the export to be still
    // running.
    f.env.set_export_duration_ms(2500);
    QTemporaryDir dir;
    const QString archive = dir.filePath("debian.tar");
    f.page->export_distro_to("Debian", archive);

    // The close is refused, and the window stays up in a waiting state. Nothing in the test closes
    // it again: it must go by itself when the export ends.
    QVERIFY(!f.window->close());
    QVERIFY(f.window->isVisible());
    QVERIFY(f.window->waiting_to_close());
    QVERIFY(notification(f.page, "Closing",
                         "Waiting for the export of 'Debian' to finish; Kelvane will close when "
                         "it ends."));

    QTRY_VERIFY_WITH_TIMEOUT(!f.window->isVisible(), 30000);
    // Only the export was waited for; the listing its report started is abandoned on quitting.
    auto* worker = f.page->findChild<kelvane::wsl::ExportDistroWorker*>();
    QVERIFY(worker && worker->isFinished());
    QVERIFY(complete_archive(archive));
}

// Closing anyway ends the export's wsl.exe at once: the export reports the cut, its thread has
// ended when the application's finish_workers returns. Enter alone on the question keeps waiting.
void TestLongChanges::second_close_asks_first() {
    Fixture f;
    QVERIFY(wait_idle(f.page));
    simenv::Fault stall;
    stall.delay_ms = 120000;
    f.env.set_fault("wsl.exe", "export", stall);
    QTemporaryDir dir;
    f.page->export_distro_to("Debian", dir.filePath("debian.tar"));
    auto* worker = f.page->findChild<kelvane::wsl::ExportDistroWorker*>();
    QVERIFY(worker);
    QSignalSpy done(worker, &kelvane::ActionWorker::done);
    QTRY_VERIFY_WITH_TIMEOUT(
        wsl_calls(f.env).contains(QStringList(
            {"--export", "Debian", QDir::toNativeSeparators(dir.filePath("debian.tar"))})),
        10000);

    QVERIFY(!f.window->close());
    QString content;
    when_modal<kit::ConfirmDialog>([&](kit::ConfirmDialog* question) {
        content = question->content();
        QTest::keyClick(question, Qt::Key_Return);
    });
    QVERIFY(!f.window->close());
    QTRY_VERIFY_WITH_TIMEOUT(!content.isEmpty(), 10000);
    QVERIFY2(content.startsWith("Closing now ends wsl.exe half-way through the export of "
                                "'Debian'. The archive '" +
                                QDir::toNativeSeparators(dir.filePath("debian.tar")) +
                                "' is left incomplete"),
             qPrintable(content));
    QVERIFY(f.window->isVisible());
    QVERIFY(worker->isRunning());

    when_modal<kit::ConfirmDialog>([](kit::ConfirmDialog* question) { question->accept(); });
    f.window->close();
    QTRY_VERIFY_WITH_TIMEOUT(!f.window->isVisible(), 10000);
    kelvane::finish_workers(f.window);
    QVERIFY(all_finished(f.window));
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 10000);
    QCOMPARE(done.first().at(1).toString(), QStringLiteral("Command timed out"));
}

void TestLongChanges::import_shows_elapsed_and_is_waited_for() {
    Fixture f;
    QVERIFY(wait_idle(f.page));
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("files/etc"));
    // A nearly empty tree is enough, as only the import's duration and result matter here.
    QVERIFY(simenv::make_archive(dir.filePath("files"), dir.filePath("in.tar")));
    simenv::Fault slow;
    slow.delay_ms = 2500;
    f.env.set_fault("wsl.exe", "import", slow);

    QWidget* install = f.window->install_page;
    install->findChild<QLineEdit*>("import_name_edit")->setText("Mine");
    install->findChild<QLineEdit*>("import_dir_edit")->setText(dir.filePath("Mine"));
    install->findChild<QLineEdit*>("import_tar_edit")->setText(dir.filePath("in.tar"));
    auto* import = install->findChild<QPushButton*>("import_btn");
    import->setEnabled(true);
    QTest::mouseClick(import, Qt::LeftButton);

    auto* elapsed = install->findChild<QLabel*>("import_elapsed_label");
    // The 2.5 second delay lets the clock pass through 0:01, which also proves that the import is
    // running before the close is tried.
    QTRY_COMPARE_WITH_TIMEOUT(elapsed->text(), QStringLiteral("0:01"), 10000);
    QVERIFY(!f.window->close());
    QVERIFY(notification(f.page, "Closing",
                         "Waiting for the import of 'Mine' to finish; Kelvane will close when it "
                         "ends."));
    QTRY_VERIFY_WITH_TIMEOUT(!f.window->isVisible(), 30000);
    // The elapsed time is cleared at the end, not left at its last value.
    QCOMPARE(elapsed->text(), QString());
    // The two distributions of the fixture plus the imported one.
    QVERIFY(f.env.distros().size() == 3);
}

// The question names the running export and what cutting it leaves; Enter alone keeps it.
void TestLongChanges::shutdown_question_names_the_export() {
    Fixture f;
    QVERIFY(wait_idle(f.page));
    f.env.set_fault("wsl.exe", "export", slowed(2500));
    QTemporaryDir dir;
    const QString archive = QDir::toNativeSeparators(dir.filePath("debian.tar"));
    f.page->export_distro_to("Debian", archive);
    auto* shutdown = f.page->findChild<QPushButton*>("shutdown_btn");
    QVERIFY(shutdown && shutdown->isEnabled());

    QString content;
    when_modal<kit::ConfirmDialog>([&](kit::ConfirmDialog* question) {
        content = question->content();
        QTest::keyClick(question, Qt::Key_Return);
    });
    QTest::mouseClick(shutdown, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!content.isEmpty(), 10000);
    QCOMPARE(content,
             "Shut down WSL now?\nEvery running distribution stops, and the programs "
             "running in it are closed.\nThe export of 'Debian' will be cut. The archive '" +
                 QDir::toNativeSeparators(archive) +
                 "' is left incomplete and is no backup; WSL may leave 'Debian' in the "
                 "state Exporting.");
    QTRY_VERIFY_WITH_TIMEOUT(
        notification(f.page, "Success",
                     "'Debian' exported successfully to:\n" + QDir::toNativeSeparators(archive)),
        30000);
    QVERIFY(!wsl_calls(f.env).contains(QStringList{"--shutdown"}));
    QVERIFY(complete_archive(archive));
}

// While wsl.exe lists the distribution as Converting, its card stays with the state and the
// change's line; another program's installing distribution shows with only Remove offered.
void TestLongChanges::card_kept_while_converting() {
    Fixture f;
    QVERIFY(wait_idle(f.page));
    f.env.set_fault("wsl.exe", "set-version", slowed(2500));
    f.env.set_fault("wsl.exe", "list-verbose",
                    answering(0, utf16le("  NAME      STATE           VERSION\r\n"
                                         "* Ubuntu    Running         2\r\n"
                                         "  Debian    Converting      2\r\n"
                                         "  Fedora    Installing      2\r\n")));
    when_modal<kit::ConfirmDialog>([](kit::ConfirmDialog* question) { question->accept(); });
    f.page->convert_distro("Debian");
    f.page->refresh();
    QTRY_VERIFY_WITH_TIMEOUT(card(f.page, "Fedora"), 10000);
    kelvane::DistroCard* converting = card(f.page, "Debian");
    QVERIFY(converting);
    QCOMPARE(status_label(converting)->text(), QStringLiteral("● Converting   WSL2"));
    QVERIFY(change_label(converting)->isVisible());
    QVERIFY2(change_label(converting)->text().startsWith("Converting… 0:0"),
             qPrintable(change_label(converting)->text()));
    for (const char* text : {"Set as Default", "Export", "Remove"})
        QVERIFY(!button(converting, text)->isEnabled());

    kelvane::DistroCard* installing = card(f.page, "Fedora");
    QCOMPARE(status_label(installing)->text(), QStringLiteral("● Installing   WSL2"));
    QVERIFY(!button(installing, "Export")->isEnabled());
    QVERIFY(!button(installing, "Set as Default")->isEnabled());
    QVERIFY(button(installing, "Remove")->isEnabled());
    QTest::mouseClick(installing, Qt::LeftButton); // no shell for a distribution being changed
    QVERIFY(!f.page->findChild<kelvane::wsl::LaunchDistroTerminalWorker*>());

    f.env.clear_faults();
    QTRY_VERIFY_WITH_TIMEOUT(notification(f.page, "Success", "'Debian' converted to WSL 1."),
                             30000);
    QVERIFY(wait_idle(f.page));
    QCOMPARE(status_label(card(f.page, "Debian"))->text(), QStringLiteral("● Stopped   WSL1"));
    QVERIFY(!card(f.page, "Fedora"));
}

// While a copy is imported, wsl.exe lists it as Installing: its card carries the copy's line
// and offers no removal of the copy being made.
void TestLongChanges::copy_being_made_is_not_offered_for_removal() {
    Fixture f;
    QVERIFY(wait_idle(f.page));
    QTemporaryDir dir;
    f.env.set_fault("wsl.exe", "import", slowed(2500));
    f.page->duplicate_distro_as("Debian", "Copy", dir.filePath("Copy"));
    const auto importing = [&] {
        const QList<QStringList> calls = wsl_calls(f.env);
        return std::any_of(calls.begin(), calls.end(),
                           [](const QStringList& call) { return call.value(0) == "--import"; });
    };
    QTRY_VERIFY_WITH_TIMEOUT(importing(), 10000);
    f.env.set_fault("wsl.exe", "list-verbose",
                    answering(0, utf16le("  NAME      STATE           VERSION\r\n"
                                         "* Ubuntu    Running         2\r\n"
                                         "  Debian    Stopped         2\r\n"
                                         "  Copy      Installing      2\r\n")));
    f.page->refresh();
    QTRY_VERIFY_WITH_TIMEOUT(card(f.page, "Copy"), 10000);
    kelvane::DistroCard* copy = card(f.page, "Copy");
    QVERIFY(!button(copy, "Remove")->isEnabled());
    QVERIFY2(change_label(copy)->text().startsWith("Duplicating… 0:0"),
             qPrintable(change_label(copy)->text()));
    f.env.clear_faults();
    QTRY_VERIFY_WITH_TIMEOUT(notification(f.page, "Success", "'Debian' duplicated as 'Copy'."),
                             30000);
    QVERIFY(wait_idle(f.page));
    QVERIFY(button(card(f.page, "Copy"), "Remove")->isEnabled());
}

// An import that runs into a folder takes it: a copy into the same folder is refused before
// anything runs.
void TestLongChanges::folder_of_a_running_import_refused() {
    Fixture f;
    QVERIFY(wait_idle(f.page));
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("files/etc"));
    QVERIFY(simenv::make_archive(dir.filePath("files"), dir.filePath("in.tar")));
    f.env.set_fault("wsl.exe", "import", slowed(2500));
    QWidget* install = f.window->install_page;
    const QString folder = QDir::toNativeSeparators(dir.filePath("Mine"));
    install->findChild<QLineEdit*>("import_name_edit")->setText("Mine");
    install->findChild<QLineEdit*>("import_dir_edit")->setText(folder);
    install->findChild<QLineEdit*>("import_tar_edit")->setText(dir.filePath("in.tar"));
    auto* import = install->findChild<QPushButton*>("import_btn");
    import->setEnabled(true);
    QTest::mouseClick(import, Qt::LeftButton);

    when_modal<kelvane::DuplicateDialog>([&](kelvane::DuplicateDialog* dialog) {
        dialog->findChild<QLineEdit*>("duplicate_name_edit")->setText("Other");
        dialog->findChild<QLineEdit*>("duplicate_dir_edit")->setText(folder);
        dialog->accept();
    });
    f.page->duplicate_distro("Debian");
    QVERIFY(notification(f.page, "Error",
                         "The folder '" + folder +
                             "' is taken by the import of 'Mine', which is still running; "
                             "choose another folder."));
    QVERIFY(!f.page->findChild<kelvane::wsl::DuplicateDistroWorker*>());
    QTRY_VERIFY_WITH_TIMEOUT(f.env.distros().size() == 3 && wait_idle(f.window), 30000);
    QCOMPARE(f.env.distros().last().name, QStringLiteral("Mine"));
}

// 8 MiB of output from a failed conversion: the message is cut on the worker's thread, the
// window keeps serving its timers meanwhile, and the banner fits the window with the cut text
// whole in its tooltip.
void TestLongChanges::huge_error_output_keeps_the_window_responsive() {
    Fixture f;
    QVERIFY(wait_idle(f.page));
    const QByteArray line = utf16le("Conversion failed: a very long line of the error output.\r\n");
    QByteArray huge;
    huge.reserve(8 << 20);
    while (huge.size() < (8 << 20))
        huge += line;
    simenv::Fault fault = answering(255, huge);
    fault.times = 1;
    f.env.set_fault("wsl.exe", "set-version", fault);

    when_modal<kit::ConfirmDialog>([](kit::ConfirmDialog* question) { question->accept(); });
    f.page->convert_distro("Debian");
    QElapsedTimer since_tick;
    qint64 longest_gap_ms = 0;
    QTimer tick;
    tick.setInterval(10);
    connect(&tick, &QTimer::timeout, this,
            [&] { longest_gap_ms = qMax(longest_gap_ms, since_tick.restart()); });
    since_tick.start();
    tick.start();
    QTRY_VERIFY_WITH_TIMEOUT(notification(f.page, "Error"), 60000);
    tick.stop();
    qInfo("longest gap between 10 ms ticks: %lld ms", longest_gap_ms);
    QVERIFY2(longest_gap_ms < 100, qPrintable(QString::number(longest_gap_ms) + " ms"));

    kit::Notification* banner = notification(f.page, "Error");
    const QString shown = banner->content();
    QVERIFY(shown.endsWith(u'…'));
    QVERIFY(shown.size() <= kelvane::shown_chars_max);
    QVERIFY(shown.count(u'\n') < kelvane::shown_lines_max);
    QVERIFY(shown.startsWith("Conversion failed: a very long line of the error output.\n"));
    QVERIFY(banner->isVisible());
    const QRect in_window(banner->mapTo(f.window, QPoint(0, 0)), banner->size());
    QVERIFY(f.window->rect().contains(in_window));
    QVERIFY(banner->height() <= kit::Notification::row_height());
    const QList<QLabel*> tooltip_holder = banner->findChildren<QLabel*>();
    QVERIFY(std::any_of(tooltip_holder.begin(), tooltip_holder.end(),
                        [&](QLabel* label) { return label->toolTip() == shown; }));
    QVERIFY(wait_idle(f.page));
}

QTEST_MAIN(TestLongChanges)
#include "test_long_changes.moc"
