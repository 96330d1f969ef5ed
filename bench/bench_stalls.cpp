// How long the main thread is kept from its event loop while listings run: a 5 ms timer
// measures its own lateness (the longest gap between two ticks, less the interval) while the
// pages run listings with outputs of several MiB and twenty listings at once.

#include "bench_support.h"
#include "event_timing.h"
#include "support/sim_env.h"

#include "app/pages/distros_page.h"
#include "app/pages/usb_page.h"
#include "app/workers/usb_worker.h"
#include "app/workers/wsl_worker.h"
#include "kit/theme.h"

#include <QMutex>

#include <atomic>
#include <cstdio>
#include <memory>

namespace {

using bench::Clock;

/// A 5 ms timer that keeps its longest lateness and how many ticks came a frame (16 ms) late.
class StallProbe : public QObject {
public:
    // Subtracted from each gap as well as set on the timer, so the two always agree.
    static constexpr double interval_ms = 5;

    StallProbe() {
        // A coarse timer may move its ticks to line up with others, and that would count as
        // lateness here.
        _timer.setTimerType(Qt::PreciseTimer);
        _timer.setInterval(int(interval_ms));
        connect(&_timer, &QTimer::timeout, this, [this] {
            const Clock::time_point now = Clock::now();
            // A tick 30 ms after the last one is 25 ms late and counts as one missed frame. A
            // longer stall also counts once, because the timer does not make up for lost ticks.
            // Early ticks give a negative value, which cannot lower the maximum.
            const double late = bench::ms_between(_last, now) - interval_ms;
            longest = std::max(longest, late);
            frames_missed += late > 16 ? 1 : 0;
            _last = now;
        });
    }
    void start() {
        longest = 0;
        frames_missed = 0;
        // The first gap is measured from here, so a stall before the first tick is caught too.
        _last = Clock::now();
        _timer.start();
    }
    // A stall is noted only by the tick that follows it. The event loop therefore has to run for a
    // moment before the probe is stopped, or the last stall is lost.
    void stop() { _timer.stop(); }

    double longest = 0;
    int frames_missed = 0;

private:
    QTimer _timer;
    Clock::time_point _last;
};

// The condition is never true, so this waits out the full time while events are still handled.
void settle(int ms) {
    bench::wait_until([] { return false; }, ms);
}

/// When each listing worker's result was emitted, in ms after `start`.
class ListingClock {
public:
    explicit ListingClock(Clock::time_point start)
        : _start(start) {}
    // The slots hold a pointer to this object, which lives for one round, while the workers belong
    // to the page and may live longer.
    ~ListingClock() {
        for (const QMetaObject::Connection& c : _connections)
            QObject::disconnect(c);
    }
    // A copy would share connections whose slots point to the original.
    ListingClock(const ListingClock&) = delete;
    ListingClock& operator=(const ListingClock&) = delete;

    // The direct connection takes the time on the worker's thread at the emission, so a busy main
    // thread does not delay it. Several workers may emit at once, hence the mutex.
    template <typename Worker> void watch(Worker* worker) {
        _connections += QObject::connect(
            worker, &Worker::result, worker,
            [this] {
                const QMutexLocker lock(&_mutex);
                _runs.add(bench::ms_since(_start));
            },
            Qt::DirectConnection);
    }
    // Returns a copy made under the lock, so the caller can read it without locking.
    bench::Figures runs() const {
        const QMutexLocker lock(&_mutex);
        return _runs;
    }

private:
    Clock::time_point _start;
    mutable QMutex _mutex;
    bench::Figures _runs;
    QList<QMetaObject::Connection> _connections;
};

// What to start and how often. The start function returns the threads to wait for; an empty list
// ends the wait at once and leaves only the idle time to watch.
struct Scenario {
    const char* label;
    int rounds;
    std::function<QList<QThread*>(ListingClock&)> start; // starts the listings
    int idle_ms = 0; // how long to watch after the listings have ended
};

bench::TimingApplication* timing = nullptr;

// Runs the rounds of one scenario and prints its figures. In each round the probe and the event
// timing cover the start of the listings, their run and the handling of their results, all on the
// main thread.
void run_scenario(StallProbe& probe, const Scenario& scenario) {
    bench::Figures longest, missed, duration, listing, starting, longest_event;
    QString longest_what;
    for (int r = 0; r < scenario.rounds; ++r) {
        // Cleared in each round, so that longest_ms belongs to this round alone.
        timing->clear();
        timing->recording = true;
        // Started before the listings, because starting them also holds up the main thread and
        // belongs in the stall.
        probe.start();
        const Clock::time_point start = Clock::now();
        ListingClock clock(start);
        const QList<QThread*> workers = scenario.start(clock);
        starting.add(bench::ms_since(start));
        const bool done = bench::wait_until(
            [&] {
                // True at once for an empty list, as in the idle scenario.
                return std::all_of(workers.begin(), workers.end(),
                                   [](QThread* w) { return w->isFinished(); });
            },
            60000);
        const double took = bench::ms_since(start);
        // A finished thread may still have a result queued for the main thread. The extra time
        // lets its handler run, and lets a late tick arrive to record the stall it caused.
        settle(30 + scenario.idle_ms); // the last results' handlers
        probe.stop();
        timing->recording = false;
        // One timeout drops the scenario, including the rounds already done.
        if (!done) {
            std::printf("  %s: listings still running after 60 s\n", scenario.label);
            return;
        }
        longest.add(probe.longest);
        missed.add(probe.frames_missed);
        duration.add(took);
        // Keeps the name of the event along with the worst time; on a tie the later round wins.
        if (timing->longest_ms >= longest_event.worst())
            longest_what = timing->longest_what;
        longest_event.add(timing->longest_ms);
        const bench::Figures runs = clock.runs();
        // The largest time is that of the last listing to report: results at 210, 230 and 260 ms
        // give 260. Nothing is added when no worker was watched.
        if (!runs.empty())
            listing.add(runs.worst());
    }
    std::printf("  %s:\n", scenario.label);
    bench::print_figures("  longest main-thread stall", longest);
    bench::print_figures("  ticks more than 16 ms late", missed, "");
    bench::print_figures("  longest single event delivery", longest_event);
    std::printf("      (the worst: %s)\n", qPrintable(longest_what));
    // Leaves the line out where starting took next to no time, as in the idle scenario.
    if (starting.worst() > 0.05)
        bench::print_figures("  starting the listings (main thread)", starting);
    if (!listing.empty()) {
        bench::print_figures("  start -> last listing result", listing);
        bench::print_figures("  start -> all workers finished", duration);
    }
}

// Takes the last children, which are the ones added last. With 23 workers and a count of 20 it
// returns indexes 3 to 22; with fewer than the count it returns them all.
template <typename Worker> QList<QThread*> newest_workers(QObject* page, int count) {
    const QList<Worker*> all = page->findChildren<Worker*>(Qt::FindDirectChildrenOnly);
    QList<QThread*> newest;
    for (qsizetype i = std::max<qsizetype>(0, all.size() - count); i < all.size(); ++i)
        newest.append(all[i]);
    return newest;
}

// Header and four distributions, then lines no parser keeps, `mib` MiB as written (UTF-16LE).
QByteArray large_installed_output(int mib) {
    const QString filler = QStringLiteral("  this line is not a distribution of the listing\r\n");
    // The padding length is in characters of two bytes each: 8 MiB are 4194304 characters.
    return bench::utf16le(
        bench::padded_listing(bench::installed_listing(4), (qsizetype(mib) << 20) / 2, filler));
}

// Lines before the "Connected:" section are skipped, then five devices; `mib` MiB of UTF-8.
QByteArray large_usb_output(int mib) {
    const QString filler =
        QStringLiteral("usbipd: warning: a line of text before the listing.\r\n");
    const QString rows = bench::usb_listing(5);
    // The rows are taken off the padding first, so that they fit within the requested size.
    QString text = bench::padded_listing(QString(), (qsizetype(mib) << 20) - rows.size(), filler);
    return (text + rows).toUtf8();
}

// Starts all listings before looking up any worker, then takes as many of the newest as there were
// refreshes. Each refresh must therefore add one worker to the page.
QList<QThread*> refresh_distros(kelvane::DistrosPage& page, ListingClock& clock, int times) {
    for (int i = 0; i < times; ++i)
        page.refresh();
    const QList<QThread*> workers = newest_workers<kelvane::wsl::ListInstalledWorker>(&page, times);
    // The cast back is valid because newest_workers collected only workers of this type.
    for (QThread* w : workers)
        clock.watch(static_cast<kelvane::wsl::ListInstalledWorker*>(w));
    return workers;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::TimingApplication app(argc, argv);
    timing = &app;
    kit::theme().follow_system();
    simenv::SimEnvironment sim;
    sim.seed_demo();
    StallProbe probe;

    bench::heading("Main-thread stalls (5 ms timer lateness) while listings run");
    // With no listings to wait for, each round is just the idle time. It shows how late the timer
    // is on its own, as a baseline for the figures below.
    run_scenario(probe, {"idle, 500 ms (the probe's own noise)", 3,
                         [](ListingClock&) { return QList<QThread*>{}; }, 500});

    kelvane::DistrosPage distros;
    distros.resize(950, 720);
    distros.show();
    // Lets the page finish its first fill, so that it does not count towards the first scenario.
    bench::wait_until([&] { return !distros.findChildren<kelvane::DistroCard*>().isEmpty(); });

    run_scenario(probe, {"distributions page, one listing, demo output", 5,
                         [&](ListingClock& clock) { return refresh_distros(distros, clock, 1); }});
    run_scenario(probe, {"distributions page, 20 listings at once (each child 200 ms)", 5,
                         [&](ListingClock& clock) {
                             // The delay keeps the children alive long enough to overlap, so the
                             // 20 listings really run side by side.
                             sim.set_fault(QStringLiteral("wsl.exe"),
                                           QStringLiteral("list-verbose"),
                                           simenv::Fault{.delay_ms = 200});
                             return refresh_distros(distros, clock, 20);
                         }});
    // Otherwise the delay would stay in force for later listings.
    sim.clear_faults();

    // The large output is built here, outside the rounds, so making it does not show up as a
    // stall.
    sim.set_fault(QStringLiteral("wsl.exe"), QStringLiteral("list-verbose"),
                  simenv::Fault{.exit_code = 0, .out = large_installed_output(8)});
    run_scenario(probe, {"distributions page, one listing of 8 MiB", 5,
                         [&](ListingClock& clock) { return refresh_distros(distros, clock, 1); }});
    sim.set_fault(QStringLiteral("wsl.exe"), QStringLiteral("list-verbose"),
                  simenv::Fault{.exit_code = 0, .out = large_installed_output(2)});
    // 40 MiB in each round, with the results arriving close together on the main thread.
    run_scenario(probe, {"distributions page, 20 listings of 2 MiB at once", 3,
                         [&](ListingClock& clock) { return refresh_distros(distros, clock, 20); }});
    sim.clear_faults();

    kelvane::UsbPage usb;
    usb.resize(950, 720);
    usb.show();
    // Gives the page time for the work it starts by itself before the large output is put in
    // place.
    settle(300);
    sim.set_fault(QStringLiteral("usbipd.exe"), QStringLiteral("list"),
                  simenv::Fault{.exit_code = 0, .out = large_usb_output(8)});
    run_scenario(probe, {"USB page, device listing of 8 MiB (and the installed one)", 5,
                         [&](ListingClock& clock) {
                             usb.refresh();
                             // Only the device listing is clocked, so the "last listing result"
                             // figure is its alone.
                             QList<QThread*> workers =
                                 newest_workers<kelvane::usb::ListUsbWorker>(&usb, 1);
                             for (QThread* w : workers)
                                 clock.watch(static_cast<kelvane::usb::ListUsbWorker*>(w));
                             // The installed listing is added to the wait without being clocked,
                             // so it counts only towards the time until all workers have finished.
                             workers += newest_workers<kelvane::wsl::ListInstalledWorker>(&usb, 1);
                             return workers;
                         }});
    sim.clear_faults();
    return 0;
}
