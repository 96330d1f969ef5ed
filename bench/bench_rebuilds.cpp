// What a listing costs the main thread once its result is back: the distributions page
// rebuilding 5, 50 and 200 cards, the install page filling and filtering a catalogue of 12 and
// 500 entries. The pages run against the substitute programs, shown offscreen.

#include "bench_support.h"
#include "event_timing.h"
#include "support/sim_env.h"

#include "app/pages/distros_page.h"
#include "app/pages/install_page.h"
#include "app/workers/wsl_worker.h"
#include "kit/theme.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include <atomic>
#include <cstdio>
#include <optional>

namespace {

using bench::Clock;
using TimePoint = std::optional<Clock::time_point>;

// Sees every event: the first queued call a page receives once its listing has emitted (the
// result handler), and the end of the first paint pass of a window after it is armed.
class Watch : public QObject {
public:
    // The object whose queued calls are timed. When it is null no call matches, which is how the
    // keystroke timings switch this part off.
    QPointer<QObject> call_target;
    // Atomic because time_listing sets it on the worker's thread while the event filter reads it
    // on the main thread.
    std::atomic<bool> emitted{false};
    TimePoint handler_start;
    TimePoint painted;

    // Has to run before each measurement starts: a painted time left from the last one would end
    // the next wait at once, and an old handler_start would block the new one.
    void reset(QObject* target) {
        call_target = target;
        emitted = false;
        handler_start.reset();
        painted.reset();
        _paint_window = nullptr;
    }
    // Good for one paint pass: the first Paint event in the window disarms it again.
    void arm_paint(QWidget* window) { _paint_window = window; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt delivers queued slot calls as MetaCall events. The filter runs before the event
        // reaches the page, so this is the moment just before the handler. Calls that come before
        // the emission are ignored, and later ones do not overwrite the first.
        if (event->type() == QEvent::MetaCall && watched == call_target && emitted &&
            !handler_start)
            handler_start = Clock::now();
        if (event->type() == QEvent::Paint && _paint_window) {
            auto* widget = qobject_cast<QWidget*>(watched);
            // Paint events go to the individual widgets, so any child of the armed window counts.
            if (widget && widget->window() == _paint_window) {
                _paint_window = nullptr;
                // A zero timer fires once the paint pass that delivers this event is over.
                QTimer::singleShot(0, this, [this] { painted = Clock::now(); });
            }
        }
        // The watch only observes; returning true would swallow the event.
        return false;
    }

private:
    QPointer<QWidget> _paint_window;
};

Watch* watch = nullptr;

bench::TimingApplication* timing = nullptr;

// Times in ms. The four phases join end to end, so together they make up the total.
struct ListingTimes {
    double run = 0;     // listing started -> result emitted on the worker
    double queued = 0;  // emitted -> the page's handler starts
    double handler = 0; // the page's result handler
    double paint = 0;   // handler returned -> next paint pass over (deletions, layout, paint)
    double total = 0;   // listing started -> painted
};

// Follows one listing from its start to the paint after it. The caller must have reset the watch
// with the page as target and taken the start time; the worker must already be connected to the
// page's handler. Returns nothing if a step was not seen.
template <typename Worker>
std::optional<ListingTimes> time_listing(QWidget* page, Clock::time_point started, Worker* worker) {
    // Written on the worker's thread and read here, as a plain clock count because the time point
    // itself is not atomic.
    std::atomic<long long> emitted_ns{0};
    TimePoint handler_end;
    QObject context;
    // The direct connection runs the slot on the emitting thread, so the time taken does not
    // include the wait in the main thread's queue.
    const QMetaObject::Connection on_emit = QObject::connect(
        worker, &Worker::result, worker,
        [&] {
            emitted_ns = Clock::now().time_since_epoch().count();
            watch->emitted = true;
        },
        Qt::DirectConnection);
    // Connected after the page's own handler, so it runs right after it.
    QObject::connect(worker, &Worker::result, &context, [&] {
        // From here to the paint, the main thread is deleting old widgets, laying out and
        // painting, and only that span is recorded by the timing application.
        handler_end = Clock::now();
        watch->arm_paint(page->window());
        timing->recording = true;
    });
    const bool ok = bench::wait_until([&] { return watch->painted.has_value(); });
    timing->recording = false;
    // The direct slot writes to locals of this function from the worker's thread, so the thread is
    // given time to end before they go away.
    bench::wait_until([&] { return worker->isFinished(); });
    QObject::disconnect(on_emit); // it points into this frame
    // An incomplete round is left out of the figures instead of being counted with made-up zeros.
    if (!ok || !watch->handler_start || !handler_end)
        return std::nullopt;
    const Clock::time_point emitted{Clock::duration(emitted_ns.load())};
    // With the start at 0, emission at 40, handler from 42 to 50 and paint at 65 ms, this gives
    // run 40, queued 2, handler 8, paint 15 and total 65.
    return ListingTimes{bench::ms_between(started, emitted),
                        bench::ms_between(emitted, *watch->handler_start),
                        bench::ms_between(*watch->handler_start, *handler_end),
                        bench::ms_between(*handler_end, *watch->painted),
                        bench::ms_between(started, *watch->painted)};
}

// Each phase has its own distribution, so the phase medians need not add up to the median of the
// total.
struct ListingFigures {
    bench::Figures run, queued, handler, paint, total;
    void add(const ListingTimes& t) {
        run.add(t.run);
        queued.add(t.queued);
        handler.add(t.handler);
        paint.add(t.paint);
        total.add(t.total);
    }
};

// Children are listed in the order they were added, so the last one belongs to the listing just
// started. This relies on the page being the direct parent of its workers. Null if there is none.
template <typename Worker> Worker* newest_worker(QObject* page) {
    const QList<Worker*> workers = page->findChildren<Worker*>(Qt::FindDirectChildrenOnly);
    return workers.isEmpty() ? nullptr : workers.last();
}

void bench_distros(simenv::SimEnvironment& sim, int count, int rounds) {
    QList<simenv::SimDistro> distros;
    for (int i = 0; i < count; ++i) {
        // Mixes the two states: of five entries, 0 and 3 are running.
        distros.append({bench::distro_name(i),
                        i % 3 == 0 ? QStringLiteral("Running") : QStringLiteral("Stopped"), 2,
                        i == 0});
    }
    // Set before the page exists, so that its first listing already has the wanted number of
    // entries.
    sim.set_distros(distros);

    kelvane::DistrosPage page;
    page.resize(950, 720);
    page.show();
    // Counts visible cards only, so cards that exist but are not on show do not satisfy the wait
    // below.
    const auto cards = [&] {
        int shown = 0;
        for (auto* card : page.findChildren<kelvane::DistroCard*>())
            shown += card->isVisible() ? 1 : 0;
        return shown;
    };
    // The first fill is not measured. Waiting for it means that each timed refresh replaces a full
    // set of cards.
    if (!bench::wait_until([&] { return cards() == count; })) {
        std::printf("  %d cards: the first listing never showed them\n", count);
        return;
    }
    ListingFigures figures;
    for (int r = 0; r < rounds; ++r) {
        // Reset first, then take the time, then refresh: the worker looked up next is the one this
        // refresh started.
        watch->reset(&page);
        const Clock::time_point started = Clock::now();
        page.refresh();
        if (auto times = time_listing(&page, started,
                                      newest_worker<kelvane::wsl::ListInstalledWorker>(&page)))
            figures.add(*times);
    }
    std::printf("  %d cards:\n", count);
    bench::print_figures("  refresh() -> result (child + parse)", figures.run);
    bench::print_figures("  result -> handler starts (queue)", figures.queued);
    bench::print_figures("  _on_distros_loaded (rebuild)", figures.handler);
    bench::print_figures("  rebuild -> painted (delete, layout, paint)", figures.paint);
    timing->print_shares("rebuild -> painted", rounds);
    bench::print_figures("  refresh() -> painted", figures.total);
}

// sendEvent delivers at once, so all slots directly connected to the field's textChanged have run
// when this returns. The keystroke timing depends on that.
void type_key(QWidget* target, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

void bench_install(simenv::SimEnvironment& sim, int count, int rounds) {
    QList<QPair<QString, QString>> entries;
    for (int i = 0; i < count; ++i)
        entries.append({bench::distro_name(i), bench::friendly_name(i)});
    sim.set_catalogue(entries);

    ListingFigures load;
    bench::Figures narrow_sync, narrow_paint, widen_sync, widen_paint, all_sync, all_paint;
    for (int r = 0; r < rounds; ++r) {
        // A new page each round, so the catalogue always fills an empty page.
        kelvane::InstallPage page;
        page.resize(950, 720);
        watch->reset(&page);
        const Clock::time_point started = Clock::now();
        page.show();
        auto* worker = newest_worker<kelvane::wsl::ListAvailableWorker>(&page);
        if (!worker)
            return;
        // The page started its listing in its constructor; `started` is a little late.
        if (auto times = time_listing(&page, started, worker))
            load.add(*times);
        auto* search = page.findChild<QLineEdit*>(QStringLiteral("search"));
        if (!search) {
            std::printf("  no search field\n");
            return;
        }
        // Takes two times from the same start: sync ends when the key has been handled, painted
        // when the following paint pass is over. The second therefore includes the first.
        const auto keystroke = [&](int key, const QString& text, bench::Figures& sync,
                                   bench::Figures& painted) {
            watch->reset(nullptr);
            const Clock::time_point start = Clock::now();
            type_key(search, key, text); // the filter runs inside textChanged
            sync.add(bench::ms_since(start));
            watch->arm_paint(&page);
            // If nothing is repainted within 5 s, the keystroke stays in the sync figures but adds
            // no paint time.
            if (bench::wait_until([&] { return watch->painted.has_value(); }, 5000))
                painted.add(bench::ms_between(start, *watch->painted));
        };
        // Key code 0 is enough here, because the line edit inserts the text carried by the event.
        for (const QChar c : QStringLiteral("ubuntu"))
            keystroke(0, QString(c), narrow_sync, narrow_paint);
        // Five of the six letters go here. The sixth is timed separately because it empties the
        // filter and brings back every entry.
        for (int i = 0; i < 5; ++i)
            keystroke(Qt::Key_Backspace, {}, widen_sync, widen_paint);
        keystroke(Qt::Key_Backspace, {}, all_sync, all_paint);
    }
    std::printf("  %d entries:\n", count);
    bench::print_figures("  catalogue result -> handler starts (queue)", load.queued);
    bench::print_figures("  _on_available_loaded (fill)", load.handler);
    bench::print_figures("  fill -> painted", load.paint);
    timing->print_shares("fill -> painted", rounds);
    bench::print_figures("  typing \"ubuntu\": keystroke, filter+rebuild", narrow_sync);
    bench::print_figures("  typing \"ubuntu\": keystroke -> painted", narrow_paint);
    bench::print_figures("  erasing: keystroke, filter+rebuild", widen_sync);
    bench::print_figures("  erasing: keystroke -> painted", widen_paint);
    bench::print_figures("  last erase (all back): filter+rebuild", all_sync);
    bench::print_figures("  last erase (all back): -> painted", all_paint);
}

} // namespace

int main(int argc, char** argv) {
    // Has to come before the application object, which loads the platform plugin when constructed.
    // A platform set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::TimingApplication app(argc, argv);
    timing = &app;
    kit::theme().follow_system(); // the application's style sheet: it shapes every polish
    watch = new Watch;
    // A filter on the application object sees the events of all objects on the main thread, so
    // pages and their children need no filters of their own.
    app.installEventFilter(watch);
    simenv::SimEnvironment sim;
    sim.seed_demo();

    bench::heading("Distributions page: listing result -> cards (10 refreshes each)");
    for (const int count : {5, 50, 200})
        bench_distros(sim, count, 10);
    bench::heading("Install page: catalogue fill and search filter (5 rounds each)");
    for (const int count : {12, 500})
        bench_install(sim, count, 5);
    delete watch;
    return 0;
}
