// The status-polling decisions of the distributions page, event by event.

#include "app/pages/distros_polling.h"

#include <QTest>

#include <functional>
#include <vector>

namespace kelvane {

// QCOMPARE finds this through argument-dependent lookup, so it has to stay in the namespace of
// PollState. A failed comparison then prints the five fields. QTest frees the returned buffer.
char* toString(const PollState& s) {
    return QTest::toString(QStringLiteral("{active %1, count %2, max %3, interval %4, last %5}")
                               .arg(s.active)
                               .arg(s.count)
                               .arg(s.max)
                               .arg(s.interval_ms)
                               .arg(s.last_count));
}

} // namespace kelvane

using namespace kelvane;

namespace {

/// A listing of stopped distributions, with the states of `running` put first.
QList<Distro> listing(int size, const QStringList& running = {}) {
    QList<Distro> list;
    for (int i = 0; i < size; ++i) {
        // States go to the first entries and the rest are stopped: listing(3, {"Running"}) gives
        // D0 running, D1 and D2 stopped. States beyond `size` are ignored. Names depend on the
        // index only, so a longer listing keeps the earlier names and adds new ones.
        const QString state = i < running.size() ? running.at(i) : QStringLiteral("Stopped");
        list.append({QStringLiteral("D%1").arg(i), state, QStringLiteral("2"), false, {}});
    }
    return list;
}

using Event = std::function<PollState(PollState)>;

Event console() {
    return poll_console_opened;
}
Event install() {
    return poll_install_started;
}
Event listed(int size, const QStringList& running = {}) {
    // The listing is built once and held by value, so the event can be copied and run long after
    // the arguments are gone.
    return [list = listing(size, running)](PollState s) { return poll_step(s, list); };
}
/// `first`, then `times` listings of two stopped distributions.
std::vector<Event> then_listed(const Event& first, int times) {
    // One slot more than `times`, because the first is overwritten by the opening event: 14 gives
    // 15 events, of which 14 are listings.
    std::vector<Event> events(times + 1, listed(2));
    events.front() = first;
    return events;
}

// Carries the default limits, 15 listings and 2000 ms. A case that ends install polling and
// expects idle() therefore also checks that 120 and 5000 are put back.
constexpr PollState idle(int last = 0) {
    return {false, 0, 15, 2000, last};
}
constexpr PollState polling(int count, int last) {
    return {true, count, 15, 2000, last};
}
constexpr PollState installing(int count, int last) {
    return {true, count, 120, 5000, last};
}

struct Case {
    const char* name;
    PollState start;
    std::vector<Event> events;
    PollState expected;
};

// Limits are tested from both sides: after opening, 14 listings leave the count at 14, and the
// 15th reaches the maximum and ends. Growth is measured against the latest listing: from a last
// count of 3, a listing of 2 lowers it to 2, so a following 3 is growth and ends the polling.
std::vector<Case> cases() {
    return {
        {"idle: console opened", idle(2), {console()}, polling(0, 2)},
        {"default: console again restarts the count", polling(7, 2), {console()}, polling(0, 2)},
        {"install: console keeps the install mode",
         installing(30, 2),
         {console()},
         installing(0, 2)},
        {"idle: install polling", idle(2), {install()}, installing(0, 2)},
        {"default: install polling switches mode", polling(4, 2), {install()}, installing(0, 2)},
        {"install: install polling restarts", installing(50, 2), {install()}, installing(0, 2)},
        {"idle: a listing only sets the last count", idle(2), {listed(3, {"Running"})}, idle(3)},
        {"default: nothing new counts", polling(0, 2), {listed(2)}, polling(1, 2)},
        {"default: a running distribution ends", polling(3, 2), {listed(2, {"Running"})}, idle(2)},
        {"default: RUNNING in capitals ends", polling(3, 2), {listed(2, {"RUNNING"})}, idle(2)},
        {"default: another state word does not end",
         polling(3, 2),
         {listed(2, {"Installing"})},
         polling(4, 2)},
        {"install: a new stopped distribution ends", installing(9, 2), {listed(3)}, idle(3)},
        {"install: the first distribution ends", installing(0, 0), {listed(1)}, idle(1)},
        {"default: an empty listing counts", polling(2, 0), {listed(0)}, polling(3, 0)},
        {"default: removal shrinks the last count", polling(1, 3), {listed(2)}, polling(2, 2)},
        {"default: growth after a removal ends", polling(1, 3), {listed(2), listed(3)}, idle(3)},
        {"default: the 14th listing goes on", idle(2), then_listed(console(), 14), polling(14, 2)},
        {"default: the 15th listing ends", idle(2), then_listed(console(), 15), idle(2)},
        {"install: the 119th listing goes on", idle(2), then_listed(install(), 119),
         installing(119, 2)},
        {"install: the 120th listing ends", idle(2), then_listed(install(), 120), idle(2)},
        {"install: a late listing after the end only sets the last count",
         idle(2),
         {install(), listed(2, {"Running"}), listed(4)},
         idle(4)},
    };
}

} // namespace

class TestDistrosPolling : public QObject {
    Q_OBJECT
private slots:
    void transitions_data() {
        // Only the index travels through the data table, since a column type must be known to Qt's
        // meta-type system and Case is not declared to it.
        QTest::addColumn<int>("index");
        const auto all = cases();
        for (int i = 0; i < int(all.size()); ++i)
            QTest::newRow(all[i].name) << i;
    }
    void transitions() {
        QFETCH(int, index);
        // Copied, because the vector is a temporary that dies at the end of the statement. The
        // index still fits, as the list is built in the same order on each call.
        const Case c = cases().at(index);
        PollState state = c.start;
        for (const Event& event : c.events)
            state = event(state);
        // Compares whole states after the last event, so a wrong maximum or interval fails as well
        // as a wrong count.
        QCOMPARE(state, c.expected);
    }
};

QTEST_GUILESS_MAIN(TestDistrosPolling)
#include "test_distros_polling.moc"
