// The benchmark table: every figure beside its floor, measured in the same run, the two
// interleaved round by round, medians of ROUNDS rounds (15 unless set). Start-up, peak memory
// and quitting run whole processes (this program started again as a child, the bare-window
// program, the substitute programs through posix_spawn); the rest runs the real MainWindow
// at 1100 x 720, offscreen, in this process. The table goes to standard output and, as
// Markdown, to the file named by the first argument.
//
//   kelvane_bench_table [OUT.md]
//   kelvane_bench_table --child MODE T0_NS   one start of the application; MODE: cards (closes
//                                            once the first listing's cards are painted) or
//                                            filled (once all three pages are filled)

#include "bench_support.h"
#include "plain_replica.h"
#include "spawn.h"
#include "support/sim_env.h"

#include "app/application.h"
#include "app/main_window.h"
#include "app/pages/distros_page.h"
#include "app/pages/install_page.h"
#include "app/pages/usb_page.h"
#include "app/workers/usb_worker.h"
#include "app/workers/wsl_worker.h"
#include "kit/theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSysInfo>
#include <QTableWidget>
#include <QThread>
#include <QTimer>

#include <malloc.h>
#include <sched.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace {

using bench::Clock;

// Converts a start time in steady-clock nanoseconds into the milliseconds gone by since then: a
// start of 5,000,000,000 read at 5,012,500,000 gives 12.5. The division by 1e6 rests on the clock
// counting in nanoseconds, and parent and child can share one zero point because both read the
// same machine-wide steady clock.
double since(long long t0_ns) {
    return double(Clock::now().time_since_epoch().count() - t0_ns) / 1e6;
}

// The raw count is what goes on a child's command line as T0_NS and comes back in as the argument
// of since(). It has to be read right before the spawn, since anything done in between is charged
// to the child.
long long now_ns() {
    return Clock::now().time_since_epoch().count();
}

// --- the child: one start of the application ---------------------------------------------

// Sees every event from the moment the application object exists: the first paint of a card,
// and, in "filled" mode, when all three pages hold their listings.
class StartupWatch : public QObject {
public:
    // Set by run_child before the application object exists. The times below count from this
    // moment in the parent, so they include the loading of the process.
    long long t0 = 0;
    bool filled_mode = false;
    // Milliseconds since t0, or -1 while it has not happened. The parent takes a negative value,
    // like a missing one, as a failed start.
    double cards = -1;
    double closed = -1;
    // Filled in by the callback that run_child hands to run_application. The guarded pointer turns
    // null when the window is destroyed, which the timer callbacks below test for.
    QPointer<kelvane::MainWindow> window;

    // Returns false on each path, so the watch observes events and withholds none from their
    // receivers.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The cheap tests come first because this runs for each event in the application. Testing
        // `cards` alone would not be enough: it stays -1 until the zero timer fires, and other
        // cards painted in the same pass would each start a timer of their own.
        if (event->type() == QEvent::Paint && cards < 0 && !_armed &&
            qobject_cast<kelvane::DistroCard*>(watched)) {
            _armed = true;
            // A zero timer fires once the paint pass that delivers this event is over.
            QTimer::singleShot(0, this, [this] {
                // Taken before the page switches below, so the figure holds the cards alone in
                // both modes.
                cards = since(t0);
                if (!filled_mode) {
                    close_window();
                    return;
                }
                // Every page shown once, as a user would look at them.
                window->set_current_item(QStringLiteral("UsbPage"));
                window->set_current_item(QStringLiteral("InstallPage"));
                // The first check runs at once, and it schedules its own repeats for as long as a
                // listing is still on its way.
                _check_filled();
            });
        }
        return false;
    }

    // Stamps the time before asking the window to close, so the work of closing counts towards the
    // time to quit, which the parent computes from `closed` to the end of the process.
    void close_window() {
        closed = since(t0);
        if (window)
            window->close();
    }

private:
    // Every page has shown what its first listings gave: cards, a filled table, catalogue items.
    void _check_filled() {
        // The window may have gone between two polls; the chain of timers then ends here.
        if (!window)
            return;
        // Both tests need content: one device row and one catalogue item at the least. With an
        // empty listing on either page the polling goes on and the child does not close by itself.
        const bool usb = window->usb_page->findChild<QTableWidget*>()->rowCount() > 0;
        const bool install =
            !window->install_page->findChildren<kelvane::AvailableDistroListItem*>().isEmpty();
        if (usb && install) {
            // repaint() paints synchronously, unlike update(), so the filled page is drawn before
            // the close and its memory is part of the peak.
            window->repaint(); // what the user would see of them
            close_window();
            return;
        }
        // Asks again from the event loop after 1 ms. Looping here instead would keep the loop from
        // delivering the very results it waits for.
        QTimer::singleShot(1, this, [this] { _check_filled(); });
    }

    // True from the first card's Paint event on, and not reset, so one process yields one
    // measurement.
    bool _armed = false;
};

// Null in the parent process. That is how the start-up function below, which is linked into parent
// and child alike, tells them apart.
StartupWatch* startup_watch = nullptr;

// Qt calls this while the application object is being constructed, the earliest moment at which an
// application-wide filter can be installed. In the parent the same call comes from main's
// QApplication and finds no watch to install.
void install_startup_watch() {
    if (startup_watch)
        QCoreApplication::instance()->installEventFilter(startup_watch);
}
Q_COREAPP_STARTUP_FUNCTION(install_startup_watch)

int run_child(const char* mode, long long t0) {
    // Must exist before run_application, because the start-up function looks at the pointer once,
    // during the construction of the application object. Created later, the watch would see no
    // events and `cards` would stay -1.
    startup_watch = new StartupWatch;
    startup_watch->t0 = t0;
    startup_watch->filled_mode = std::strcmp(mode, "filled") == 0;
    double shown = -1;
    // The application gets an argument list of its own with just a program name, so `--child` and
    // its operands do not reach it. QApplication keeps references to argc and argv, hence
    // variables that live until run_application has returned, and a writable array for the name.
    int qt_argc = 1;
    char name[] = "kelvane";
    char* qt_argv[] = {name, nullptr};
    const int rc = kelvane::run_application(qt_argc, qt_argv, kelvane::Instances::any,
                                            [&](kelvane::MainWindow& window) {
                                                shown = since(t0);
                                                startup_watch->window = &window;
                                            });
    // One line of key=value pairs, the form parse_pairs reads back in the parent. Values still at
    // -1 are printed as they are and judged there.
    std::printf("shown=%.3f cards=%.3f closed=%.3f returned=%.3f rc=%d\n", shown,
                startup_watch->cards, startup_watch->closed, since(t0), rc);
    std::fflush(stdout);
    return rc;
}

// --- figures ------------------------------------------------------------------------------

QMap<QString, double> parse_pairs(const QByteArray& out) {
    // simplified() folds line ends and runs of blanks into single spaces, so "shown=41.2
    // cards=-1.000 rc=0\n" yields three entries. A word with no '=' or with nothing before it is
    // skipped, a value that is no number becomes 0, and a repeated key keeps its last value.
    QMap<QString, double> values;
    for (const QString& pair : QString::fromUtf8(out).simplified().split(u' ')) {
        const qsizetype eq = pair.indexOf(u'=');
        if (eq > 0)
            values.insert(pair.left(eq), pair.mid(eq + 1).toDouble());
    }
    return values;
}

/// One row: a figure and its floor, sampled in alternation, and how the goal reads.
struct Row {
    QString what;
    QString unit = QStringLiteral("ms");
    // The two sample lists can differ in length: add_round fills them in pairs, but
    // bench_processes adds to each on its own when one side of a round fails.
    bench::Figures figure;
    bench::Figures floor;
    QString floor_text;                       // what the floor is
    std::function<bool(double, double)> goal; // (figure, floor) -> met; empty: no goal
    QString goal_text;
    // Counts every failed round, while `failures` holds up to three distinct reasons for the
    // table's last column.
    int failed = 0;
    QStringList failures;

    // Five rounds that all time out give `failed` = 5 and a single reason in the list.
    void fail(const QString& why) {
        ++failed;
        if (failures.size() < 3 && !failures.contains(why))
            failures << why;
    }

    /// One round: its floor and figure, or a failure (`why`) when either is missing (< 0).
    bool add_round(double floor_ms, double figure_ms, const QString& why) {
        // Takes both samples or neither, so the two medians cover the same rounds. The timing
        // functions below return -1 on a time-out, which is why the test is for a negative value
        // and 0 passes as a sample. The result tells the caller whether the round may also go into
        // a growth fit.
        if (floor_ms < 0 || figure_ms < 0) {
            fail(why);
            return false;
        }
        floor.add(floor_ms);
        figure.add(figure_ms);
        return true;
    }
};

std::deque<Row> rows; // references to its rows stay valid as it grows

// Appends a row and hands back a reference, through which callers add samples and change the unit.
// The table lists rows in the order of these calls. An empty `goal` is allowed and shows as a dash
// under "met".
Row& add_row(const QString& what, const QString& floor_text, const QString& goal_text,
             std::function<bool(double, double)> goal) {
    Row row;
    row.what = what;
    row.floor_text = floor_text;
    row.goal = std::move(goal);
    row.goal_text = goal_text;
    rows.push_back(row);
    return rows.back();
}

// Keeps about three significant digits: 123.4 becomes "123", 12.34 "12.3" and 1.234 "1.23". The
// magnitude decides, so a negative growth is formatted like a positive one. The choice is made
// before rounding: 99.96 prints as "100.0".
QString number(double v) {
    if (std::abs(v) >= 100)
        return QString::number(v, 'f', 0);
    if (std::abs(v) >= 10)
        return QString::number(v, 'f', 1);
    return QString::number(v, 'f', 2);
}

// --- processes: start-up, peak memory, quitting --------------------------------------------

void bench_processes(const QString& self, const QString& bare, int rounds) {
    // The three rows are filled together in one loop: a "cards" start serves both start-up and
    // quitting, a "filled" start serves memory, and one bare start gives its part to all three
    // floors.
    Row& startup = add_row(
        QStringLiteral("process start -> first listing's cards painted -> exit"),
        QStringLiteral("bare Qt window shown, painted and closed + one raw run of the substitute "
                       "`wsl.exe --list --verbose`"),
        QStringLiteral("at most 15 ms over the floor"),
        [](double f, double floor) { return f <= floor + 15; });
    Row& memory = add_row(QStringLiteral("peak resident memory with all three pages filled"),
                          QStringLiteral("bare window"), QStringLiteral("at most 1.5 x the floor"),
                          [](double f, double floor) { return f <= 1.5 * floor; });
    memory.unit = QStringLiteral("MiB");
    Row& quit = add_row(QStringLiteral("time to quit: window closed -> process gone"),
                        QStringLiteral("bare window closed -> process gone"),
                        QStringLiteral("at most 15 ms over the floor"),
                        [](double f, double floor) { return f <= floor + 15; });

    // Like the two lambdas after it, returns an empty string on success and the reason otherwise.
    // The outputs are written on success, so a caller must look at the returned text before using
    // them.
    const auto run_bare = [&](double& wall, double& quit_ms, long& rss) {
        const long long t0 = now_ns();
        const bench::SpawnResult r = bench::spawn_and_wait(bare, {QString::number(t0)});
        if (!r.ok)
            return r.failure;
        const auto v = parse_pairs(r.out);
        wall = r.wall_ms;
        rss = r.peak_rss_kib;
        // Both terms count from t0, one stamped by this process when the child was reaped and one
        // by the child as it closed. Reaped 80 ms after t0 with closed=62.5 gives 17.5 ms to quit.
        quit_ms = double(r.reaped.time_since_epoch().count() - t0) / 1e6 - v.value("closed");
        return QString();
    };
    const auto run_app = [&](const char* mode, double& wall, double& quit_ms, long& rss) {
        const long long t0 = now_ns();
        const bench::SpawnResult r = bench::spawn_and_wait(
            self, {QStringLiteral("--child"), QLatin1String(mode), QString::number(t0)});
        if (!r.ok)
            return r.failure;
        const auto v = parse_pairs(r.out);
        // The default of -1 makes a key that is absent and a child that printed -1 the same
        // failure. Without this test a start that showed no cards could enter the table as a fast
        // one.
        if (v.value("cards", -1) < 0 || v.value("closed", -1) < 0)
            return QStringLiteral("the cards never showed");
        wall = r.wall_ms;
        rss = r.peak_rss_kib;
        quit_ms = double(r.reaped.time_since_epoch().count() - t0) / 1e6 - v.value("closed");
        return QString();
    };
    // The floor's share for the external program itself: the application has to run the same
    // listing before it can show a card.
    const auto raw_listing = [&](double& wall) {
        const bench::SpawnResult r =
            bench::spawn_and_wait(QStringLiteral("wsl.exe"), {"--list", "--verbose"});
        wall = r.wall_ms;
        return r.ok ? QString() : r.failure;
    };

    double wall = 0, quit_ms = 0, raw = 0;
    long rss = 0;
    (void)run_bare(wall, quit_ms, rss); // file cache warm-up, not counted
    (void)run_app("cards", wall, quit_ms, rss);
    // Each round runs the bare window, the raw listing and the two application starts one after
    // the other, so a change in the machine's load meets floor and figure alike instead of tilting
    // one of them.
    for (int i = 0; i < rounds; ++i) {
        double bare_wall = 0, bare_quit = 0;
        long bare_rss = 0;
        const QString bare_failure = run_bare(bare_wall, bare_quit, bare_rss);
        const QString raw_failure = raw_listing(raw);
        // The start-up floor is a sum, so it needs both parts: 40 ms for the bare window and 5 ms
        // for the listing make 45, and the goal then allows 60. When either fails, the round adds
        // no floor to any of the three rows and the failure is counted on the start-up row.
        if (bare_failure.isEmpty() && raw_failure.isEmpty()) {
            startup.floor.add(bare_wall + raw);
            quit.floor.add(bare_quit);
            memory.floor.add(double(bare_rss) / 1024);
        } else {
            startup.fail(bare_failure + raw_failure);
        }
        const QString failure = run_app("cards", wall, quit_ms, rss);
        // One process supplies both samples, so its failure counts against both rows.
        if (failure.isEmpty()) {
            startup.figure.add(wall);
            quit.figure.add(quit_ms);
        } else {
            startup.fail(failure);
            quit.fail(failure);
        }
        // A separate start, because visiting all pages before closing would lengthen the wall time
        // that the start-up row measures.
        const QString filled = run_app("filled", wall, quit_ms, rss);
        if (filled.isEmpty())
            memory.figure.add(double(rss) / 1024);
        else
            memory.fail(filled);
    }
}

// --- in this process: the real window ------------------------------------------------------

// The end of the first paint pass of a window after it is armed.
class PaintWatch : public QObject {
public:
    // Empty while a paint is awaited. Waiting code polls it through wait_until.
    std::optional<Clock::time_point> painted;
    // Starts a new wait and forgets the last result. It does not ask for a paint: the caller must
    // have one pending or cause one afterwards, or the wait runs into its time-out. One arming
    // reports one paint pass, and arming again replaces the window watched before.
    void arm(QWidget* window) {
        painted.reset();
        _window = window;
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && _window) {
            auto* widget = qobject_cast<QWidget*>(watched);
            // Any widget inside the window counts, not just the window itself, since an update may
            // repaint a child alone. Paints of other windows, such as the bare one, are passed
            // over.
            if (widget && widget->window() == _window) {
                // Disarms at the first Paint event, as one pass sends such events to many widgets
                // and each would otherwise queue a timer.
                _window = nullptr;
                // A zero timer fires once the paint pass that delivers this event is over.
                QTimer::singleShot(0, this, [this] { painted = Clock::now(); });
            }
        }
        return false;
    }

private:
    QPointer<QWidget> _window;
};

// Created by main once the application object exists and installed on the whole application. The
// timing functions below share it and use it without a null test, so one measurement at a time can
// be under way.
PaintWatch* paint_watch = nullptr;

/// When a column that a rebuild replaces is deleted: the old cards or items go with it, and
/// their deletion is part of the rebuild's cost, whether it comes before the paint or after it.
class Gone {
public:
    // Has to be constructed before the rebuild begins: a column already deleted can no longer
    // report its end. A null column is valid and means that there is nothing to wait for.
    explicit Gone(QObject* column) {
        if (column)
            _connection =
                QObject::connect(column, &QObject::destroyed, [this] { _at = Clock::now(); });
        _watching = column != nullptr;
    }
    // The connected lambda holds `this`, so it must not outlive the object. Copying is ruled out
    // below for the same reason: a copy's connection would still write to the original. For a null
    // column the connection is empty and disconnecting it has no effect.
    ~Gone() { QObject::disconnect(_connection); }
    Gone(const Gone&) = delete;
    Gone& operator=(const Gone&) = delete;

    /// Waits for the deletion; the later of `t` and the deletion, or nothing on a time-out.
    std::optional<Clock::time_point> later_of(Clock::time_point t, int timeout_ms) const {
        if (!_watching)
            return t;
        // Returns without entering the event loop when the column went before the paint was over.
        if (!bench::wait_until([&] { return _at.has_value(); }, timeout_ms))
            return std::nullopt;
        // A paint over at 12 ms and a deletion at 14 ms count as 14; with the deletion at 9 ms the
        // result stays 12.
        return std::max(t, *_at);
    }

private:
    QMetaObject::Connection _connection;
    bool _watching = false;
    std::optional<Clock::time_point> _at;
};

/// ms from `start` to the end of the first paint pass of `window` after `arm` has run, or to
/// the deletion that `gone` watches if that comes later; -1 when either did not come within
/// the time-out.
double until_painted(QWidget* window, Clock::time_point start, const Gone& gone,
                     int timeout_ms = 20000) {
    (void)window;
    // The caller must have armed paint_watch for its window beforehand; the wait itself goes by
    // whatever was armed last. The time-out applies to the paint and then afresh to the deletion,
    // so a call can take up to twice `timeout_ms`.
    if (!bench::wait_until([&] { return paint_watch->painted.has_value(); }, timeout_ms))
        return -1;
    const std::optional<Clock::time_point> end = gone.later_of(*paint_watch->painted, timeout_ms);
    return end ? bench::ms_between(start, *end) : -1;
}

// For actions that replace no column. The temporary Gone lives until the call has returned, so
// passing it by reference is sound.
double until_painted(QWidget* window, Clock::time_point start, int timeout_ms = 20000) {
    return until_painted(window, start, Gone(nullptr), timeout_ms);
}

/// The whole window repainted with nothing changed: update() -> the paint pass is over.
double repaint_ms(QWidget* window) {
    const Clock::time_point start = Clock::now();
    // Armed before update(), which merely schedules the paint; the pass itself happens inside
    // until_painted, when the event loop runs.
    paint_watch->arm(window);
    window->update();
    return until_painted(window, start);
}

/// Lets the posted work of a rebuild (deletions, layouts, the paint) be done.
void settle(QWidget* window) {
    // Carries out pending deleteLater() calls right away. They would otherwise fall into the next
    // measurement and be charged to it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    repaint_ms(window);
}

// Qt lists children in the order they were added, so the last match is the worker created most
// recently. This relies on the page creating its worker as a direct child before the call that
// starts the listing returns. Null when the page has none.
template <typename Worker> Worker* newest(QObject* page) {
    const QList<Worker*> workers = page->findChildren<Worker*>(Qt::FindDirectChildrenOnly);
    return workers.isEmpty() ? nullptr : workers.last();
}

// Finds a button by its exact tooltip text, so that text in the page and in this file must agree.
// Callers test for null: the measuring loops then run no rounds and their row reads "no samples".
QAbstractButton* tool_button(QWidget* page, const QString& tooltip) {
    for (auto* button : page->findChildren<QAbstractButton*>()) {
        if (button->toolTip() == tooltip)
            return button;
    }
    return nullptr;
}

/// A listing started by `start` (which returns its worker): ms from `from` to the end of the
/// paint pass after the page's result handler, or to the deletion of the page's `column` (its
/// object name) if that comes later. -1 when it did not finish in time.
/// Where a listing's time is counted from: the page's result handler, or the click that started
/// the listing.
enum class From { handler, click };

// Follows one listing through its stages: `start` launches the worker, the worker emits its result
// from its own thread, the queued call reaches the page and is stamped, the page's handler
// rebuilds the list, a second queued call arms paint_watch, and the paint or the deletion ends the
// time. Arming after the handler keeps an earlier paint, such as one caused by the click, from
// ending the measurement too soon.
template <typename Worker>
double listing_to_painted(QWidget* page, const std::function<Worker*()>& start, From from,
                          const char* column = nullptr) {
    const bool from_start = from == From::click;
    std::optional<Clock::time_point> handler_start;
    // Receiver of the queued call that arms paint_watch. Being local, it takes that connection
    // with it on return, even if the page keeps the worker.
    QObject context;
    // Sees the page's queued call: the result handler starting on the main thread.
    class CallWatch : public QObject {
    public:
        // A local class cannot use the function's variables, so it gets pointers to them.
        QObject* page = nullptr;
        std::optional<Clock::time_point>* at = nullptr;
        std::atomic<bool>* emitted = nullptr;
        bool eventFilter(QObject* watched, QEvent* event) override {
            // Pages receive other queued calls too; this one is picked out as the first that
            // arrives with the emission flag set. Later ones do not move the stamp.
            if (event->type() == QEvent::MetaCall && watched == page && *emitted && !*at)
                *at = Clock::now();
            return false;
        }
    } calls;
    // Atomic because the worker's thread sets it while the main thread reads it in the filter.
    std::atomic<bool> emitted{false};
    calls.page = page;
    calls.at = &handler_start;
    calls.emitted = &emitted;
    // Installed before `start` runs, so no early result slips past, and taken off again on both
    // ways out because the filter is a local object.
    qApp->installEventFilter(&calls);
    // Read before `start`, so for From::click the time includes what the click handler does, the
    // launch of the program and its run.
    const Clock::time_point clicked = Clock::now();
    Worker* worker = start();
    if (!worker) {
        qApp->removeEventFilter(&calls);
        return -1;
    }
    // The direct connection runs the lambda in the emitting thread. A queued one would set the
    // flag through the main thread's event queue, behind the page's own call that it has to mark.
    const QMetaObject::Connection on_emit = QObject::connect(
        worker, &Worker::result, worker, [&] { emitted = true; }, Qt::DirectConnection);
    // Queued after the page's own connection, so it runs right after the page's handler.
    QObject::connect(worker, &Worker::result, &context, [&] { paint_watch->arm(page->window()); });
    paint_watch->painted.reset();
    // Looked up after `start` but before the event loop runs, so this is still the old column: the
    // result that replaces it is delivered inside the wait below. Without a name, or with no such
    // child, nothing is waited for.
    const Gone gone(column ? page->findChild<QWidget*>(QLatin1String(column)) : nullptr);
    const bool ok = bench::wait_until([&] { return paint_watch->painted.has_value(); });
    const std::optional<Clock::time_point> end =
        ok ? gone.later_of(*paint_watch->painted, 20000) : std::nullopt;
    // The worker may still be winding down after its result. Its thread has to be through with
    // `emitted` before this function's variables go.
    bench::wait_until([&] { return worker->isFinished(); });
    QObject::disconnect(on_emit);
    qApp->removeEventFilter(&calls);
    // A missing handler stamp spoils the measurement just when the time is counted from the
    // handler.
    if (!end || (!from_start && !handler_start))
        return -1;
    return bench::ms_between(from_start ? clicked : *handler_start, *end);
}

/// A keystroke as the event loop delivers one, so that what it leaves for later (deletions,
/// layouts) is done as in the application.
void post_key(QWidget* target, int key, const QString& text) {
    // Posted events belong to the event queue, which deletes them, hence the plain `new`. A
    // printable key can be sent with code 0, as a line edit inserts the text; Backspace works the
    // other way round, by its code and with empty text.
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(target,
                                new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

/// One keystroke into `field` -> the paint pass after it is over, and the list column it
/// replaces (if given) deleted.
double keystroke_ms(QWidget* field, int key, const QString& text, QObject* column = nullptr) {
    const Gone gone(column);
    // Drops the previous measurement's result, which would otherwise end the wait at once.
    paint_watch->painted.reset();
    bool delivered = false;
    const Clock::time_point start = Clock::now();
    post_key(field, key, text);
    // Posted after the key events, so it runs once the key has been handled (the filter and
    // the rebuild run inside it).
    QTimer::singleShot(0, field, [&] {
        // Armed after the key was handled, so a paint that was already pending, such as that of a
        // blinking cursor, does not end the measurement before the rebuild has happened.
        paint_watch->arm(field->window());
        delivered = true;
    });
    // Both conditions are needed: `painted` by itself could come from a timer left over from an
    // earlier arming.
    if (!bench::wait_until([&] { return delivered && paint_watch->painted.has_value(); }, 5000))
        return -1;
    const std::optional<Clock::time_point> end = gone.later_of(*paint_watch->painted, 5000);
    return end ? bench::ms_between(start, *end) : -1;
}

// Follows the same pattern as bench::installed_listing, so state and version vary over the list:
// entry 0 is running and flagged as the first, entry 3 is running with version 1, entry 4 is
// stopped with version 2.
QList<simenv::SimDistro> distros(int count) {
    QList<simenv::SimDistro> list;
    for (int i = 0; i < count; ++i)
        list.append({bench::distro_name(i),
                     i % 3 == 0 ? QStringLiteral("Running") : QStringLiteral("Stopped"),
                     i % 7 == 3 ? 1 : 2, i == 0});
    return list;
}

QList<QPair<QString, QString>> catalogue(int count) {
    QList<QPair<QString, QString>> entries;
    for (int i = 0; i < count; ++i)
        entries.append({bench::distro_name(i), bench::friendly_name(i)});
    return entries;
}

QList<simenv::SimUsbDevice> usb_devices(int count) {
    static const char* const states[] = {"Not shared", "Shared", "Attached", "Shared (forced)"};
    QList<simenv::SimUsbDevice> devices;
    for (int i = 0; i < count; ++i) {
        simenv::SimUsbDevice d;
        // Thirty devices share a bus number: i = 0 gives 1-1, i = 29 gives 1-30 and i = 30 gives
        // 2-1, so the ids stay distinct.
        d.busid = QStringLiteral("%1-%2").arg(1 + i / 30).arg(1 + i % 30);
        d.description = QStringLiteral("USB Input Device %1").arg(i);
        d.state = QLatin1String(states[i % 4]);
        // Each fourth device, from i = 2 on, is attached; the others name no distribution.
        d.attached_to = d.state == QLatin1String("Attached") ? QStringLiteral("Ubuntu") : QString();
        devices.append(d);
    }
    return devices;
}

/// Least squares of t = a + b n + c n^2 over the samples; the share of c n^2 in t at `at`.
double square_share(const QList<QPair<double, double>>& samples, double at) {
    // Normal equations of the 3 x 3 system, solved by Cramer's rule.
    double s[5] = {0, 0, 0, 0, 0};
    // s[k] gathers the sums of n^k and t[k] those of y n^k, which are the two sides of the normal
    // equations. `p` steps through 1, n, n^2, n^3 and n^4 in the loop below.
    double t[3] = {0, 0, 0};
    for (const auto& [n, y] : samples) {
        double p = 1;
        for (int k = 0; k < 5; ++k) {
            s[k] += p;
            if (k < 3)
                t[k] += p * y;
            p *= n;
        }
    }
    // Takes the matrix row by row and expands along the first row.
    const auto det3 = [](double a, double b, double c, double d, double e, double f, double g,
                         double h, double i) {
        return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    };
    // With fewer than three distinct counts no unique parabola exists and the determinant
    // vanishes. An empty sample list also ends here, since all sums are 0, and the share is
    // reported as 0.
    const double d = det3(s[0], s[1], s[2], s[1], s[2], s[3], s[2], s[3], s[4]);
    if (std::abs(d) < 1e-12)
        return 0;
    // Cramer's rule: the right-hand side replaces the first column for a, the second for b and the
    // third for c.
    const double a = det3(t[0], s[1], s[2], t[1], s[2], s[3], t[2], s[3], s[4]) / d;
    const double b = det3(s[0], t[0], s[2], s[1], t[1], s[3], s[2], t[2], s[4]) / d;
    const double c = det3(s[0], s[1], t[0], s[1], s[2], t[1], s[2], s[3], t[2]) / d;
    const double total = a + b * at + c * at * at;
    // With a = 2, b = 0.1 and c = 0.0001 the time at 1000 is 2 + 100 + 100 = 202, so the square
    // term's share is about 0.495. A negative c means growth that flattens out and is reported as
    // 0.
    return total > 0 ? std::max(0.0, c * at * at / total) : 0;
}

// Sentences on growth, gathered by bench_plain and bench_window and printed below the table in the
// order they were added.
QStringList fits;

// The second field of statm is the number of resident pages: 1000 pages of 4096 bytes are 4000
// KiB. Returns 0 when the file cannot be read.
double resident_kib() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / 1024 : 0;
}

// Counts the bytes in blocks the program holds. Memory that was freed but is still kept by the
// allocator is left out, which makes this steadier than the resident size for spotting growth.
double heap_kib() {
    return double(mallinfo2().uordblks) / 1024;
}

/// Qt's own price for a list: the rows of plain-Qt replicas, 50 to 1000, beside the window
/// that shows them repainted; the N² share of their growth goes to the fits.
void bench_plain(bench::PlainReplica::Kind kind, int rounds) {
    const bool cards = kind == bench::PlainReplica::Kind::card;
    bench::PlainReplica replica;
    replica.resize(1100, 720);
    replica.show();
    QList<QPair<double, double>> samples;
    // The same counts as in the card and catalogue rows of bench_window, so the rows can be read
    // side by side.
    for (const int count : {50, 100, 200, 500, 1000}) {
        Row& row = add_row(
            cards ? QStringLiteral("Qt's own price, %1 cards: the same widgets from plain Qt "
                                   "classes, rebuilt the same way -> painted, the old ones deleted")
                        .arg(count)
                  : QStringLiteral("Qt's own price, %1 catalogue items: the same widgets from "
                                   "plain Qt classes, rebuilt the same way -> painted, the old "
                                   "ones deleted")
                        .arg(count),
            QStringLiteral("the same plain window repainted"),
            QStringLiteral("none: the reference for the application's rows"), {});
        // An uncounted rebuild first: each timed round then replaces a list of the same length,
        // and the deletion it is charged with is that of `count` rows, not of the previous size.
        replica.rebuild(kind, count);
        settle(&replica);
        for (int i = 0; i < rounds; ++i) {
            const double floor = repaint_ms(&replica);
            const Clock::time_point start = Clock::now();
            // Takes hold of the current column before rebuild() puts another in its place. It
            // lives for one round, as the next one has a different column to watch.
            Gone gone(replica.column());
            replica.rebuild(kind, count);
            // Armed once the new rows exist, so the paint that ends the time is one that shows
            // them.
            paint_watch->arm(&replica);
            const double f = until_painted(&replica, start, gone);
            if (row.add_round(floor, f, QStringLiteral("no paint")))
                samples.append({double(count), f});
        }
    }
    fits << QStringLiteral("Qt's own price for %1: the N² term of a fit over 50 to 1000 is %2 % "
                           "of the time at 1000")
                .arg(cards ? QStringLiteral("cards") : QStringLiteral("catalogue items"))
                .arg(number(100 * square_share(samples, 1000)));
}

void bench_window(simenv::SimEnvironment& sim, int rounds) {
    sim.seed_demo();
    kelvane::MainWindow window;
    window.resize(1100, 720);
    window.show();
    kelvane::DistrosPage* distros_page = window.distros_page;
    kelvane::InstallPage* install_page = window.install_page;
    kelvane::UsbPage* usb_page = window.usb_page;
    // Waits until every thread under the window has finished. The list is fetched anew at each
    // poll, so a thread started meanwhile is waited for as well. Callers ignore the result: after
    // the default time-out the benchmark simply goes on.
    const auto idle = [&] {
        return bench::wait_until([&] {
            for (QThread* t : window.findChildren<QThread*>())
                if (!t->isFinished())
                    return false;
            return true;
        });
    };
    idle();
    QWidget bare;
    bare.resize(1100, 720);
    bare.show();
    // Declared after its parent on purpose: locals are destroyed in reverse order, so the field
    // leaves its parent before the parent would delete it. A child added to a window that is
    // already shown must be shown explicitly.
    QLineEdit bare_field(&bare);
    bare_field.show();

    // Whole-window repaint, nothing changed.
    {
        Row& row = add_row(QStringLiteral("whole-window repaint with nothing changed (demo state)"),
                           QStringLiteral("bare widget of the same size repainted"),
                           QStringLiteral("at most 8 ms"), [](double f, double) { return f <= 8; });
        for (int i = 0; i < rounds; ++i) {
            const double floor = repaint_ms(&bare);
            const double f = repaint_ms(&window);
            row.add_round(floor, f, QStringLiteral("no paint"));
        }
    }

    // Page switch.
    {
        Row& row =
            add_row(QStringLiteral("page switch (each of the three pages in turn)"),
                    QStringLiteral("the same window repainted"), QStringLiteral("at most 16 ms"),
                    [](double f, double) { return f <= 16; });
        // The window stands on DistrosPage here, so starting with UsbPage makes each round a real
        // change: to USB, to Install, back to Distros, and round again.
        const QStringList keys{QStringLiteral("UsbPage"), QStringLiteral("InstallPage"),
                               QStringLiteral("DistrosPage")};
        for (int i = 0; i < rounds; ++i) {
            const double floor = repaint_ms(&window);
            const Clock::time_point start = Clock::now();
            window.set_current_item(keys[i % 3]);
            paint_watch->arm(&window);
            const double f = until_painted(&window, start);
            row.add_round(floor, f, QStringLiteral("no paint"));
        }
        // A number of rounds that is no multiple of three ends on another page, while the card
        // measurements need this one in view.
        window.set_current_item(QStringLiteral("DistrosPage"));
        repaint_ms(&window);
    }

    // Cards: a listing's result -> painted, 50 to 1000 cards.
    QList<QPair<double, double>> card_samples;
    for (const int count : {50, 100, 200, 500, 1000}) {
        // Two counts carry a limit in milliseconds. 0 stands for the others, whose linearity is
        // judged by the fit after the loop and not by the "met" column.
        const int goal_ms = count == 100 ? 16 : count == 1000 ? 160 : 0;
        Row& row = add_row(QStringLiteral("%1 cards: listing result -> painted").arg(count),
                           QStringLiteral("the same window repainted"),
                           goal_ms ? QStringLiteral("at most %1 ms").arg(goal_ms)
                                   : QStringLiteral("linear in the count"),
                           goal_ms ? std::function<bool(double, double)>(
                                         [goal_ms](double f, double) { return f <= goal_ms; })
                                   : std::function<bool(double, double)>());
        // Brings the page to the new count before timing starts, so each round replaces `count`
        // cards with as many new ones.
        sim.set_distros(distros(count));
        distros_page->refresh();
        idle();
        for (int i = 0; i < rounds; ++i) {
            const double floor = repaint_ms(&window);
            const double f = listing_to_painted<kelvane::wsl::ListInstalledWorker>(
                distros_page,
                [&] {
                    distros_page->refresh();
                    return newest<kelvane::wsl::ListInstalledWorker>(distros_page);
                },
                From::handler, "cards_widget");
            // Lets the worker end before the next round starts another listing.
            idle();
            if (row.add_round(floor, f, QStringLiteral("timed out")))
                card_samples.append({double(count), f});
        }
        // Progress goes to standard error and keeps standard output free for the table. The thread
        // count shows how many worker objects the page is holding.
        std::fprintf(stderr, "heap after %d cards: %.0f KiB, workers %lld\n", count, heap_kib(),
                     (long long)distros_page->findChildren<QThread*>().size());
    }
    fits << QStringLiteral("cards: the N² term of a fit over 50 to 1000 is %1 % of the time at "
                           "1000")
                .arg(number(100 * square_share(card_samples, 1000)));

    // Refresh clicked -> 100 cards painted.
    {
        // The limit moves with the floor: a raw run of 6 ms allows 22 ms from the click to the
        // painted cards.
        Row& row = add_row(QStringLiteral("click Refresh -> 100 cards painted"),
                           QStringLiteral("raw run of the substitute `wsl.exe --list --verbose` "
                                          "(posix_spawn + waitpid)"),
                           QStringLiteral("at most the raw run + 16 ms"),
                           [](double f, double floor) { return f <= floor + 16; });
        sim.set_distros(distros(100));
        distros_page->refresh();
        idle();
        QAbstractButton* refresh = tool_button(distros_page, QStringLiteral("Refresh"));
        for (int i = 0; i < rounds && refresh; ++i) {
            const bench::SpawnResult raw =
                bench::spawn_and_wait(QStringLiteral("wsl.exe"), {"--list", "--verbose"});
            const double f = listing_to_painted<kelvane::wsl::ListInstalledWorker>(
                distros_page,
                [&] {
                    refresh->click();
                    return newest<kelvane::wsl::ListInstalledWorker>(distros_page);
                },
                From::click, "cards_widget");
            idle();
            // A raw run that failed is passed as -1, which makes add_round count the round as
            // failed under the raw run's own reason, even if the page did its part.
            row.add_round(raw.ok ? raw.wall_ms : -1, f,
                          raw.ok ? QStringLiteral("timed out") : raw.failure);
        }
    }

    // USB refresh with 100 devices.
    {
        window.set_current_item(QStringLiteral("UsbPage"));
        Row& row = add_row(QStringLiteral("USB page: click Refresh -> 100 devices painted"),
                           QStringLiteral("raw run of the substitute `usbipd.exe list`"),
                           QStringLiteral("at most the raw run + 16 ms"),
                           [](double f, double floor) { return f <= floor + 16; });
        // The 100 devices are set before the clicks. No column name is passed in the rounds below,
        // so their time ends with the paint.
        sim.set_usb_devices(usb_devices(100));
        QAbstractButton* refresh = tool_button(usb_page, QStringLiteral("Refresh"));
        for (int i = 0; i < rounds && refresh; ++i) {
            const bench::SpawnResult raw =
                bench::spawn_and_wait(QStringLiteral("usbipd.exe"), {"list"});
            const double f = listing_to_painted<kelvane::usb::ListUsbWorker>(
                usb_page,
                [&] {
                    refresh->click();
                    return newest<kelvane::usb::ListUsbWorker>(usb_page);
                },
                From::click);
            idle();
            row.add_round(raw.ok ? raw.wall_ms : -1, f,
                          raw.ok ? QStringLiteral("timed out") : raw.failure);
        }
        window.set_current_item(QStringLiteral("DistrosPage"));
    }

    // Keystrokes in the catalogue search, 50 to 1000 entries.
    window.set_current_item(QStringLiteral("InstallPage"));
    auto* search = install_page->findChild<QLineEdit*>(QStringLiteral("search"));
    QAbstractButton* reload = tool_button(install_page, QStringLiteral("Reload available "
                                                                       "distributions"));
    QList<QPair<double, double>> key_samples;
    for (const bool all : {true, false}) {
        for (const int count : {50, 100, 200, 500, 1000}) {
            // Limits apply when all entries are shown: 16 ms for 200 entries and 80 ms for 1000.
            // The filtered rows and the other counts have none.
            const int goal_ms = !all ? 0 : count == 200 ? 16 : count == 1000 ? 80 : 0;
            Row& row = add_row(
                QStringLiteral("one keystroke in the catalogue search, %1 entries, %2 shown")
                    .arg(count)
                    .arg(all ? QStringLiteral("every entry") : QStringLiteral("a tenth")),
                QStringLiteral("the same keystroke in a bare QLineEdit"),
                goal_ms ? QStringLiteral("at most %1 ms").arg(goal_ms)
                        : QStringLiteral("linear in the count"),
                goal_ms ? std::function<bool(double, double)>(
                              [goal_ms](double f, double) { return f <= goal_ms; })
                        : std::function<bool(double, double)>());
            // The new catalogue is loaded with an empty search field, and the listing and a
            // repaint are finished before the first timed key, so none of that work falls into
            // round 0.
            sim.set_catalogue(catalogue(count));
            search->clear();
            if (reload)
                reload->click();
            idle();
            repaint_ms(&window);
            // Every friendly name holds "L" (of "LTS"); "alm" is in one family name of ten.
            search->setText(all ? QString() : QStringLiteral("alm"));
            // Even rounds type this character and odd ones delete it again. The field thus
            // alternates between empty and "l", or between "alm" and "alma", and the set of
            // matching entries stays the same size.
            const QString typed = all ? QStringLiteral("l") : QStringLiteral("a");
            for (int i = 0; i < rounds; ++i) {
                const double floor = keystroke_ms(&bare_field, 0, typed);
                // Fetched anew each round, since the keystroke before has replaced the column.
                QWidget* column = install_page->findChild<QWidget*>(QStringLiteral("list_widget"));
                const double f = i % 2 == 0 ? keystroke_ms(search, 0, typed, column)
                                            : keystroke_ms(search, Qt::Key_Backspace, {}, column);
                // Empties the bare field again outside the timing, so that each floor keystroke
                // meets the same empty field.
                post_key(&bare_field, Qt::Key_Backspace, {});
                // The fit takes the rounds that show all entries; there the number of rows built
                // equals `count`.
                if (row.add_round(floor, f, QStringLiteral("no paint")) && all)
                    key_samples.append({double(count), f});
            }
        }
    }
    fits << QStringLiteral("keystrokes (every entry shown): the N² term of a fit over 50 to 1000 "
                           "is %1 % of the time at 1000")
                .arg(number(100 * square_share(key_samples, 1000)));
    search->clear();

    // Memory growth.
    sim.seed_demo();
    search->clear();
    if (reload)
        reload->click();
    distros_page->refresh();
    idle();
    // Hands free heap pages back to the system, so that the resident sizes compared below are not
    // blurred by what earlier benchmarks released.
    malloc_trim(0);
    // Takes a single sample around the whole of `run`, not one per round. The "floor" here is the
    // heap before it, shown for scale, and write_table gives such KiB rows no ratio. With no goal
    // function the row is there to be read, not judged.
    const auto growth_row = [&](const QString& what, const std::function<void()>& run) {
        Row& row =
            add_row(what, QStringLiteral("heap in use before"),
                    QStringLiteral("no growth beyond the worker objects the pages keep"), {});
        row.unit = QStringLiteral("KiB");
        idle();
        malloc_trim(0);
        const double heap_before = heap_kib();
        const double rss_before = resident_kib();
        run();
        idle();
        // Objects that merely await deletion would be counted as growth.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        malloc_trim(0);
        row.figure.add(heap_kib() - heap_before);
        row.floor.add(heap_before);
        // The resident growth has no column of its own, so it is appended to the goal's text.
        row.goal_text +=
            QStringLiteral(" (resident: %1 KiB more)").arg(number(resident_kib() - rss_before));
    };
    growth_row(QStringLiteral("heap growth after 120 polls (installed listings)"), [&] {
        for (int i = 0; i < 120; ++i) {
            distros_page->refresh();
            idle();
        }
    });
    growth_row(QStringLiteral("heap growth after 1000 keystrokes in the catalogue search"), [&] {
        // Typing and deleting alternate, so after the even number of keys the field is as empty as
        // it was before.
        for (int i = 0; i < 1000; ++i) {
            if (i % 2 == 0)
                post_key(search, 0, QStringLiteral("u"));
            else
                post_key(search, Qt::Key_Backspace, {});
            // The condition never holds, so this runs the event loop for about a millisecond and
            // lets the key and the work it posts be handled before the next one.
            bench::wait_until([] { return false; }, 1);
        }
    });
    growth_row(QStringLiteral("heap growth after 100 refreshes of every page"), [&] {
        QAbstractButton* usb_refresh = tool_button(usb_page, QStringLiteral("Refresh"));
        for (int i = 0; i < 100; ++i) {
            // The listings of the three pages are started together and run side by side; idle()
            // then waits for them all.
            distros_page->refresh();
            if (usb_refresh)
                usb_refresh->click();
            if (reload)
                reload->click();
            idle();
        }
    });
    // Last, so that the growth rows above see only the application's own allocations.
    bench_plain(bench::PlainReplica::Kind::card, rounds);
    bench_plain(bench::PlainReplica::Kind::item, rounds);
    window.close();
}

// --- the table ------------------------------------------------------------------------------

QString load_average() {
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    // Keeps the first three fields: "0.52 0.40 0.31 1/423 9981" becomes "0.52 0.40 0.31".
    return QString::fromLatin1(f.readAll()).section(u' ', 0, 2);
}

// Counts the processors in this thread's affinity mask, which a restricted run, for instance under
// taskset, makes smaller than the machine.
QString allowed_cpus() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return QStringLiteral("unknown");
    return QString::number(CPU_COUNT(&set));
}

// Prints all rows and growth sentences as Markdown and then, if a path was given, writes the file.
// `load_before` has to be passed in because it was read before the work began; the load after it
// is read here.
void write_table(const QString& path, const QString& load_before, double seconds, int rounds) {
    QString md;
    md += QStringLiteral("# Benchmarks\n\n");
    md += QStringLiteral(
              "Written by `make bench` (bench/bench_table.cpp). Release build, Qt platform "
              "offscreen, "
              "the real `MainWindow` at 1100 x 720 against the substitute programs. Each figure is "
              "the "
              "median of %1 rounds, and its floor the median of the rounds measured in alternation "
              "with it in the same run. A round that failed or timed out is counted in the last "
              "column, never dropped silently.\n\n")
              .arg(rounds);
    md += QStringLiteral("- Machine: %1 cores (%2 usable by this run), %3\n")
              .arg(QThread::idealThreadCount())
              .arg(allowed_cpus(), QSysInfo::prettyProductName());
    md += QStringLiteral("- Qt %1 (run time), built against %2\n").arg(qVersion(), QT_VERSION_STR);
    md += QStringLiteral("- Load average (1, 5, 15 min) before: %1; after: %2\n")
              .arg(load_before, load_average());
    md += QStringLiteral("- Date: %1; the run took %2 s\n\n")
              .arg(QDateTime::currentDateTimeUtc().toString(Qt::ISODate))
              .arg(qRound(seconds));
    md += QStringLiteral("| what | figure | floor (same run) | ratio | goal | met | failed rounds "
                         "|\n|---|---|---|---|---|---|---|\n");
    for (const Row& r : std::as_const(rows)) {
        const bool have = !r.figure.empty();
        const double f = r.figure.median();
        const double fl = r.floor.median();
        QString met = QStringLiteral("—");
        // A verdict needs a goal and samples on both sides; otherwise the dash stays. The medians
        // are compared, so a single slow round does not turn a "yes" into a "no".
        if (have && r.goal && !r.floor.empty())
            met = r.goal(f, fl) ? QStringLiteral("yes") : QStringLiteral("**no**");
        // Testing for a floor above 0 keeps an empty or zero floor out of the division.
        const QString ratio = have && fl > 0 && r.unit != QLatin1String("KiB")
                                  ? QStringLiteral("%1 ×").arg(number(f / fl))
                                  : QStringLiteral("—");
        md += QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 |\n")
                  .arg(r.what,
                       have ? QStringLiteral("%1 %2").arg(number(f), r.unit)
                            : QStringLiteral("no samples"),
                       r.floor.empty()
                           ? r.floor_text
                           : QStringLiteral("%1 %2: %3").arg(number(fl), r.unit, r.floor_text),
                       ratio, r.goal_text, met)
                  .arg(r.failed ? QStringLiteral("%1 (%2)").arg(r.failed).arg(
                                      r.failures.join(QStringLiteral("; ")))
                                : QStringLiteral("0"));
    }
    md += QStringLiteral("\n");
    for (const QString& line : std::as_const(fits))
        md += QStringLiteral("- Growth: %1\n").arg(line);
    // Comes before the file is touched, so the results are on standard output even if the file
    // cannot be opened.
    std::fputs(md.toUtf8().constData(), stdout);
    std::fflush(stdout);
    if (!path.isEmpty()) {
        // What stands below the marker (the reading of the figures) is kept as written.
        const QByteArray marker = "<!-- written by hand below -->";
        QByteArray kept;
        // The old text must be read before the file is opened for writing, which truncates it. The
        // part kept begins with the marker itself, so the next run finds it again. In a file
        // without the marker everything is replaced.
        if (QFile old(path); old.open(QIODevice::ReadOnly)) {
            const QByteArray text = old.readAll();
            if (const qsizetype at = text.indexOf(marker); at >= 0)
                kept = text.mid(at);
        }
        QFile out(path);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            out.write(md.toUtf8());
            if (!kept.isEmpty())
                out.write("\n" + kept);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    // Tested before anything else, because the child's application object is created by
    // run_application and a process can have just one. Any other arguments make this process the
    // parent.
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0)
        return run_child(argv[2], QByteArray(argv[3]).toLongLong());

    // Qt reads the variable while QApplication is constructed, so it must be set before that. A
    // platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // 15 is a lower bound as well as the default: unset or non-numeric ROUNDS reads as 0 and gives
    // 15, ROUNDS=5 also gives 15, and ROUNDS=40 gives 40.
    const int rounds = qMax(15, qEnvironmentVariableIntValue("ROUNDS"));
    const QString load_before = load_average();
    const Clock::time_point started = Clock::now();
    kit::theme().follow_system();
    // Needed before bench_window, whose timing functions wait on this object. An application-wide
    // filter can be installed only once the application object exists.
    paint_watch = new PaintWatch;
    app.installEventFilter(paint_watch);

    // Set up before the first process is started and alive to the end of main, since both
    // benchmark parts depend on the substitute programs.
    simenv::SimEnvironment sim;
    sim.seed_demo();
    const QString dir = QCoreApplication::applicationDirPath();
    std::fprintf(stderr, "start-up, memory, quitting...\n");
    // The bare-window program is looked for in this program's own directory, so the two have to be
    // installed side by side.
    bench_processes(QCoreApplication::applicationFilePath(),
                    dir + QStringLiteral("/kelvane_bench_bare"), rounds);
    std::fprintf(stderr, "the window...\n");
    bench_window(sim, rounds);
    write_table(out, load_before, bench::ms_since(started) / 1000, rounds);
    delete paint_watch;
    return 0;
}
