#pragma once

// An application object that times what the event loop delivers, for the GUI benchmarks.

#include "bench_support.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QList>
#include <QMetaObject>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace bench {

/// While `recording`: the time of every delivery the event loop makes (the outermost ones:
/// what they send on is part of them), summed by event type, and the longest single one.
class TimingApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool recording = false;

    struct Share {
        double ms = 0;
        int count = 0;
    };
    QHash<int, Share> shares;
    double longest_ms = 0;
    QString longest_what;

    void clear() {
        shares.clear();
        longest_ms = 0;
        longest_what.clear();
    }

    bool notify(QObject* receiver, QEvent* event) override {
        if (!recording || _depth > 0)
            return QApplication::notify(receiver, event);
        const int type = event->type();
        const char* receiver_class = receiver->metaObject()->className();
        ++_depth;
        const Clock::time_point start = Clock::now();
        const bool handled = QApplication::notify(receiver, event);
        const double ms = ms_since(start);
        --_depth;
        Share& share = shares[type];
        share.ms += ms;
        ++share.count;
        if (ms > longest_ms) {
            longest_ms = ms;
            longest_what = QStringLiteral("%1 to %2")
                               .arg(QLatin1String(event_name(type)), QLatin1String(receiver_class));
        }
        return handled;
    }

    /// The four largest shares, divided by `rounds`; clears them.
    void print_shares(const char* label, int rounds) {
        QList<std::pair<int, Share>> sorted;
        for (auto it = shares.cbegin(); it != shares.cend(); ++it)
            sorted.append({it.key(), it.value()});
        std::sort(sorted.begin(), sorted.end(),
                  [](const auto& a, const auto& b) { return a.second.ms > b.second.ms; });
        std::printf("    %s, per round:", label);
        for (qsizetype i = 0; i < std::min<qsizetype>(4, sorted.size()); ++i) {
            std::printf(" %s %.1f ms (%d)", event_name(sorted[i].first),
                        sorted[i].second.ms / rounds, sorted[i].second.count / rounds);
        }
        std::printf("\n");
        std::fflush(stdout);
        clear();
    }

    static const char* event_name(int type) {
        switch (type) {
        case QEvent::MetaCall:
            return "queued calls";
        case QEvent::DeferredDelete:
            return "deletions";
        case QEvent::LayoutRequest:
            return "layouts";
        case QEvent::UpdateRequest:
            return "paint passes";
        case QEvent::Timer:
            return "timers";
        case QEvent::Polish:
        case QEvent::PolishRequest:
            return "polish";
        default:
            return "other events";
        }
    }

private:
    int _depth = 0;
};

} // namespace bench
