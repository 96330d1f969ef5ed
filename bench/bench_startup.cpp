// Start-up of the whole application against the substitute programs (demo state): the parent
// starts this program again N times as a child that runs run_application and reports, from the
// start of its main, when the window was shown, when the event loop ran, when the first paint
// and the first installed listing's cards were done; the parent takes the process wall times.
//
//   kelvane_bench_startup                      the benchmark
//   kelvane_bench_startup --child MODE T0_NS   one start; MODE: cards (close once the cards are
//                                              painted) or quit (close as the loop starts)

#include "bench_support.h"
#include "support/sim_env.h"

#include "app/application.h"
#include "app/main_window.h"
#include "app/pages/distros_page.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMap>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

using bench::Clock;

Clock::time_point main_start;

double since_main() {
    return bench::ms_since(main_start);
}

// Sees every event of the application from the moment the application object exists.
class StartupWatch : public QObject {
public:
    double app_created = -1; // the application object's constructor ran this watch's set-up
    double listing = -1;     // the page took the installed listing's result: first card made
    double first_paint = -1; // the paint pass that held the first Paint event has returned
    double cards = -1;       // the same for the first DistroCard
    QPointer<QWidget> window;

    bool eventFilter(QObject* watched, QEvent* event) override {
        // A card joins its parent once it is whole, inside the page's result handler.
        if (event->type() == QEvent::ChildAdded && listing < 0 &&
            qobject_cast<kelvane::DistroCard*>(static_cast<QChildEvent*>(event)->child()))
            listing = since_main();
        if (event->type() != QEvent::Paint)
            return false;
        // A zero timer fires once the paint pass that delivers this event has finished.
        if (!_paint_seen) {
            _paint_seen = true;
            QTimer::singleShot(0, this, [this] { first_paint = since_main(); });
        }
        if (!_cards_seen && qobject_cast<kelvane::DistroCard*>(watched)) {
            _cards_seen = true;
            QTimer::singleShot(0, this, [this] {
                cards = since_main();
                if (close_on_cards && window)
                    window->close();
            });
        }
        return false;
    }

    bool close_on_cards = true;

private:
    bool _paint_seen = false;
    bool _cards_seen = false;
};

StartupWatch* watch = nullptr;

void install_watch() {
    watch = new StartupWatch;
    watch->app_created = since_main();
    QCoreApplication::instance()->installEventFilter(watch);
}
Q_COREAPP_STARTUP_FUNCTION(install_watch)

int run_child(const std::string& mode, long long t0_ns) {
    // The parent's and this process's steady clocks are the same clock.
    const double exec_to_main = double(main_start.time_since_epoch().count() - t0_ns) / 1e6;
    double shown = -1;
    double loop = -1;
    int qt_argc = 1;
    char name[] = "kelvane_bench_startup";
    char* qt_argv[] = {name, nullptr};
    const int rc = kelvane::run_application(qt_argc, qt_argv, kelvane::Instances::any,
                                            [&](kelvane::MainWindow& window) {
                                                shown = since_main();
                                                watch->window = &window;
                                                watch->close_on_cards = mode == "cards";
                                                QTimer::singleShot(0, &window, [&] {
                                                    loop = since_main();
                                                    if (mode == "quit")
                                                        window.close();
                                                });
                                            });
    std::printf("exec_to_main=%.3f app=%.3f shown=%.3f loop=%.3f paint=%.3f listing=%.3f "
                "cards=%.3f returned=%.3f rc=%d\n",
                exec_to_main, watch->app_created, shown, loop, watch->first_paint, watch->listing,
                watch->cards, since_main(), rc);
    std::fflush(stdout);
    delete watch;
    return 0;
}

QMap<QString, double> run_once(const QString& mode, double& wall) {
    QProcess child;
    const Clock::time_point t0 = Clock::now();
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child"), mode,
                 QString::number(static_cast<long long>(t0.time_since_epoch().count()))});
    child.waitForFinished(30000);
    wall = bench::ms_since(t0);
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        std::fputs(child.readAllStandardError().constData(), stderr);
    QMap<QString, double> values;
    for (const QString& pair :
         QString::fromUtf8(child.readAllStandardOutput()).simplified().split(u' ')) {
        const qsizetype eq = pair.indexOf(u'=');
        if (eq > 0)
            values.insert(pair.left(eq), pair.mid(eq + 1).toDouble());
    }
    return values;
}

void bench_mode(const QString& mode, int runs) {
    QMap<QString, bench::Figures> figures;
    bench::Figures wall_figures;
    double wall = 0;
    (void)run_once(mode, wall); // warms the file cache; not counted
    for (int i = 0; i < runs; ++i) {
        const QMap<QString, double> values = run_once(mode, wall);
        if (values.value(QStringLiteral("rc"), -1) != 0) {
            std::printf("  run %d failed\n", i);
            continue;
        }
        wall_figures.add(wall);
        for (auto it = values.begin(); it != values.end(); ++it) {
            if (it.key() != QLatin1String("rc") && it.value() >= 0)
                figures[it.key()].add(it.value());
        }
    }
    const auto show = [&](const char* key, const char* label) {
        bench::print_figures(label, figures.value(QString::fromLatin1(key)));
    };
    show("exec_to_main", "process start -> main()");
    show("app", "main() -> QApplication constructed");
    show("shown", "main() -> window shown");
    if (mode == QLatin1String("cards"))
        show("listing", "main() -> listing result handled (1st card)");
    show("loop", "main() -> event loop running");
    if (mode == QLatin1String("cards")) {
        show("paint", "main() -> first paint done");
        show("cards", "main() -> listing's cards painted");
    }
    show("returned", "main() -> run_application returned");
    bench::print_figures("whole process, start -> exit (wall)", wall_figures);
}

} // namespace

int main(int argc, char** argv) {
    main_start = Clock::now();
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0)
        return run_child(argv[2], QByteArray(argv[3]).toLongLong());

    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    simenv::SimEnvironment sim;
    sim.seed_demo();
    const int runs = 12;
    bench::heading("Start-up, demo state (4 distributions), closed once the cards are painted");
    bench_mode(QStringLiteral("cards"), runs);
    bench::heading("Start-up, closed as soon as the event loop runs (running listings abandoned)");
    bench_mode(QStringLiteral("quit"), runs);
    return 0;
}
