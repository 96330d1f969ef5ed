// The floor of a window: a bare QWidget of the main window's size, shown, painted once and
// closed. Prints when it was shown, painted and closed, in ms on the steady clock the parent
// shares ("T0" is the parent's time of starting it, in ns).
//
//   kelvane_bench_bare T0_NS

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(long long t0_ns) {
    return double(Clock::now().time_since_epoch().count() - t0_ns) / 1e6;
}

class ClosesAfterFirstPaint : public QObject {
public:
    ClosesAfterFirstPaint(QWidget* window, long long t0)
        : _window(window)
        , _t0(t0) {}
    double painted = -1;
    double closed = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == _window && event->type() == QEvent::Paint && painted < 0) {
            // A zero timer fires once the paint pass that delivers this event is over.
            QTimer::singleShot(0, _window, [this] {
                painted = ms_since(_t0);
                closed = ms_since(_t0);
                _window->close();
            });
        }
        return false;
    }

private:
    QWidget* _window;
    long long _t0;
};

} // namespace

int main(int argc, char** argv) {
    const long long t0 = argc > 1 ? std::atoll(argv[1]) : Clock::now().time_since_epoch().count();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1100, 720);
    ClosesAfterFirstPaint watch(&window, t0);
    window.installEventFilter(&watch);
    window.show();
    const double shown = ms_since(t0);
    const int rc = app.exec();
    std::printf("shown=%.3f painted=%.3f closed=%.3f returned=%.3f\n", shown, watch.painted,
                watch.closed, ms_since(t0));
    std::fflush(stdout);
    return rc;
}
