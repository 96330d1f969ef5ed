/*
 * Tests the notification banners on a real window, which init() builds anew for each test run and
 * cleanup() deletes with all its children. Some tests raise banners straight on that plain page,
 * where they stack; others build a HeadedPage inside it, whose notification row holds the banners
 * and lets the surplus wait. Closing is checked in two steps: the closed signal is counted with a
 * spy, and the later deletion is seen by a QPointer turning null. Since layout, timers and
 * deletion need the event loop, such results are polled with the QTRY macros, while what must hold
 * at once is compared directly. SeenClock measures on its own how long banners were visible,
 * without relying on their own timekeeping.
 */
#include "kit/busy_bar.h"
#include "kit/labels.h"
#include "kit/notification.h"
#include "kit/scroll_page.h"
#include "kit/theme.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using kit::Notification;
using kit::NotificationKind;

class TestNotification : public QObject {
    Q_OBJECT
private slots:
    void init();
    // Runs after each test function and each data row, also after a failed check, so banners with
    // duration 0 that a test leaves open go with their page.
    void cleanup() { delete _page; }

    void stacks_without_overlap_and_closes_up();
    void expires_after_its_duration_or_stays();
    void close_button_closes();
    void closes_by_keyboard_data();
    void closes_by_keyboard();
    void sit_in_the_row_under_the_title();
    void row_keeps_the_content_in_place();
    void time_runs_only_while_seen();
    void each_of_many_is_seen_for_its_time_data();
    void each_of_many_is_seen_for_its_time();
    void keeps_line_breaks_and_plain_text();
    void follows_page_resize();
    void sits_on_the_scroll_area_not_its_content();

private:
    // Owned by hand: the widget has no parent, so cleanup() has to delete it before init() stores
    // the next one.
    QWidget* _page = nullptr;
};

void TestNotification::init() {
    _page = new QWidget;
    _page->resize(800, 600);
    _page->show();
    // Visibility and geometry mean little before the window is up. A failed check here makes Qt
    // Test skip the test function itself.
    QVERIFY(QTest::qWaitForWindowExposed(_page));
}

void TestNotification::stacks_without_overlap_and_closes_up() {
    // Duration 0 keeps both banners open for as long as the test runs, so only close_now() below
    // can move the lower one.
    Notification* upper =
        Notification::show(_page, NotificationKind::success, QStringLiteral("Success"),
                           QStringLiteral("Opened terminal for 'Ubuntu'."), 0);
    Notification* lower = Notification::show(
        _page, NotificationKind::error, QStringLiteral("Error"),
        QStringLiteral("First line of a long error\nsecond line\nthird line"), 0);
    QVERIFY(upper->isVisible() && lower->isVisible());
    QCOMPARE(upper->parentWidget(), _page);
    QVERIFY(!upper->geometry().intersects(lower->geometry()));
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 before the gap of 8. An
    // upper banner at y 24 and 48 high ends at 71, so the lower one must start at 80.
    QCOMPARE(lower->y(), upper->geometry().bottom() + 1 + 8);
    QVERIFY(upper->height() >= 48);
    QVERIFY(lower->height() > upper->height()); // three lines of content need more room
    // Read now, because the upper banner is deleted further down and its pointer must not be used
    // after that.
    const int top = upper->y();

    QSignalSpy closed(upper, &Notification::closed);
    QPointer<Notification> gone = upper;
    upper->close_now();
    // No event loop has run since close_now(), so the signal must come from within that call. The
    // move of the lower banner and the deletion may take longer and are polled.
    QCOMPARE(closed.count(), 1);
    QTRY_COMPARE(lower->y(), top);
    QTRY_VERIFY(gone.isNull());
}

void TestNotification::expires_after_its_duration_or_stays() {
    QPointer<Notification> staying = Notification::show(
        _page, NotificationKind::info, QStringLiteral("Stays"), QStringLiteral("0 ms"), 0);
    QPointer<Notification> short_lived = Notification::show(
        _page, NotificationKind::warning, QStringLiteral("Goes"), QStringLiteral("50 ms"), 50);
    QCOMPARE(short_lived->duration_ms(), 50);
    // Created before the event loop runs again, so the 50 ms cannot end unnoticed between showing
    // the banner and watching it.
    QSignalSpy closed(short_lived.data(), &Notification::closed);
    // Returns as soon as the signal comes; the 5000 ms are only the limit for a slow machine.
    QVERIFY(closed.wait(5000));
    QTRY_VERIFY(short_lived.isNull());
    // Checked after the other banner has gone, so this one has outlived a timed neighbour without
    // being closed along with it.
    QVERIFY(!staying.isNull());
    QVERIFY(staying->isVisible());
}

void TestNotification::close_button_closes() {
    QPointer<Notification> n = Notification::show(_page, NotificationKind::error,
                                                  QStringLiteral("Error"), QStringLiteral("x"), 0);
    QSignalSpy closed(n.data(), &Notification::closed);
    QVERIFY(n->close_button());
    // The click is delivered synchronously, so the signal and the hiding are expected on return,
    // and only the deletion is left to the event loop.
    QTest::mouseClick(n->close_button(), Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!n->isVisible());
    QTRY_VERIFY(n.isNull());
}

void TestNotification::closes_by_keyboard_data() {
    QTest::addColumn<int>("key");
    // Qt names the main Enter key Key_Return; Key_Enter would be the one on the keypad.
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

// Showing takes no focus; Tab reaches the close button, a key on it closes the banner and the
// focus stays on the page.
void TestNotification::closes_by_keyboard() {
    QFETCH(int, key);
    auto* layout = new QVBoxLayout(_page);
    auto* field = new QLineEdit(_page);
    layout->addWidget(field);
    field->show();
    _page->activateWindow();
    // hasFocus() is true only in the active window, so the focus checks below would fail in one
    // that is merely visible.
    QVERIFY(QTest::qWaitForWindowActive(_page));
    field->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(field->hasFocus());
    QPointer<Notification> n = Notification::show(_page, NotificationKind::info,
                                                  QStringLiteral("T"), QStringLiteral("C"), 0);
    // The policy alone does not prove that showing left the focus alone, so the field is asked as
    // well.
    QCOMPARE(n->focusPolicy(), Qt::NoFocus);
    QVERIFY(field->hasFocus());
    // Any other child that accepts focus would be an extra Tab stop, and the single Tab below
    // might not land on the close button.
    for (QWidget* w : n->findChildren<QWidget*>())
        QVERIFY2(w == n->close_button() || w->focusPolicy() == Qt::NoFocus,
                 w->metaObject()->className());

    QTest::keyClick(field, Qt::Key_Tab);
    QTRY_VERIFY(n->close_button()->hasFocus());
    QSignalSpy closed(n.data(), &Notification::closed);
    QTest::keyClick(n->close_button(), Qt::Key(key));
    QCOMPARE(closed.count(), 1);
    // Checked before the event loop can delete the banner: closing itself has to hand the focus
    // back, not the destruction of the focused button.
    QVERIFY(field->hasFocus());
    QTRY_VERIFY(n.isNull());
}

namespace {

/// A page as the application builds one: a head with a title row and the notification row,
/// then scrolling content with a control at its top.
struct HeadedPage {
    // The widgets are owned by their Qt parents, not by this struct, so a HeadedPage can be a
    // local variable: they live on until cleanup() deletes the page. The zero margins let the
    // scroll page fill its parent to the edges.
    explicit HeadedPage(QWidget* parent) {
        auto* layout = new QVBoxLayout(parent);
        layout->setContentsMargins(0, 0, 0, 0);
        page = new kit::ScrollPage(parent);
        layout->addWidget(page);
        auto* header = new QHBoxLayout;
        title = new kit::TitleLabel(QStringLiteral("A page title"), page);
        header->addWidget(title);
        header->addStretch();
        refresh = new QToolButton(page);
        header->addWidget(refresh);
        page->add_head_row(header);
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        below = new QPushButton(QStringLiteral("A control below the header"), content);
        column->addWidget(below);
        column->addStretch();
        page->set_content(content);
    }
    kit::ScrollPage* page;
    QLabel* title;
    QToolButton* refresh;
    QPushButton* below;
};

// Gives the rectangle of w in the coordinates of root, so that widgets with different parents can
// be compared. mapTo() requires root to be an ancestor of w.
QRect in(QWidget* root, QWidget* w) {
    return {w->mapTo(root, QPoint(0, 0)), w->size()};
}

/// Sums the time each banner is shown, from its show and hide events.
class SeenClock : public QObject {
public:
    // A banner that is already visible had its show event before the filter was installed, so its
    // timer is started here. The moment before that is lost, which makes the sum slightly too
    // small, never too large.
    void watch(Notification* n) {
        n->installEventFilter(this);
        if (n->isVisible())
            _since[n].start();
    }
    // Counts finished showings only: a banner still visible has not added its current one, and an
    // unknown key gives 0.
    qint64 seen_ms(QObject* n) const { return _total.value(n); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // take() removes the start time, so a second hide without a show in between adds nothing.
        // A banner shown for 60 ms, hidden, then shown for 90 ms sums to 150.
        if (event->type() == QEvent::Show)
            _since[watched].start();
        else if (event->type() == QEvent::Hide && _since.contains(watched))
            _total[watched] += _since.take(watched).elapsed();
        // False lets the event go on to the banner, which must not notice that it is watched.
        return false;
    }

private:
    // Holds an entry only while the banner is shown. Both tables use the pointer purely as a key
    // and never follow it, so they can be read after the banner is deleted.
    QHash<QObject*, QElapsedTimer> _since;
    QHash<QObject*, qint64> _total;
};

} // namespace

// Under the title in a row of their own: newest at the left, older ones to its right while they
// fit, the rest waiting with their time stopped; none over the title, a control or another.
void TestNotification::sit_in_the_row_under_the_title() {
    _page->resize(1100, 600);
    HeadedPage p(_page);
    // Lets the pending layout events run, so that the row has its real width before the banners
    // are fitted into it.
    QTest::qWait(0);
    QList<QPointer<Notification>> shown;
    shown << Notification::show(p.page, NotificationKind::info, QStringLiteral("Exporting…"),
                                QStringLiteral("Exporting 'Debian', please wait."), 1000);
    shown << Notification::show(p.page, NotificationKind::success, QStringLiteral("Success"),
                                QStringLiteral("Done."), 1000);
    shown << Notification::show(
        p.page, NotificationKind::error, QStringLiteral("Error"),
        QStringLiteral("A rather long error message from the program, too long to leave room "
                       "for the others beside it, and longer still, so that it needs two lines."),
        1000);
    QWidget* row = p.page->notification_row();
    QVERIFY(row);
    const QRect row_rect = in(_page, row);
    // Collects the rectangles already checked. Comparing a new one with these covers each pair of
    // visible banners once.
    QList<QRect> visible;
    for (const auto& n : shown) {
        if (!n->isVisible())
            continue;
        const QRect r = in(_page, n);
        for (const QRect& other : std::as_const(visible))
            QVERIFY(!other.intersects(r));
        visible << r;
        QVERIFY(row_rect.contains(r));
        QVERIFY(!r.intersects(in(_page, p.title)));
        QVERIFY(!r.intersects(in(_page, p.refresh)));
        QVERIFY(!r.intersects(in(_page, p.below)));
    }
    QVERIFY(shown.last()->isVisible());
    // x() is relative to the parent widget, so 0 means the newest banner starts at its parent's
    // left edge.
    QCOMPARE(shown.last()->x(), 0);
    QVERIFY(!shown.first()->isVisible()); // waiting, its time stopped
    // How many wait shows at the row's end, beside the shown ones, over none.
    auto* waiting = row->findChild<QWidget*>(QStringLiteral("kit_notification_waiting"));
    QVERIFY(waiting && waiting->isVisible());
    // Counted from the banners themselves, so that the number announced is compared with what is
    // really hidden: with two of three hidden the text must say 2.
    int hidden = 0;
    for (const auto& n : shown)
        hidden += n->isVisible() ? 0 : 1;
    QCOMPARE(waiting->accessibleName(),
             QStringLiteral("Notifications waiting for room: %1. Each shows when one before it "
                            "closes.")
                 .arg(hidden));
    QVERIFY(row_rect.contains(in(_page, waiting)));
    for (const QRect& r : std::as_const(visible))
        QVERIFY(!r.intersects(in(_page, waiting)));
    // It may have shown for a moment before the newer ones came: only its standing still counts.
    const int waiting_ms = shown.first()->remaining_ms();
    QTest::qWait(200);
    QCOMPARE(shown.first()->remaining_ms(), waiting_ms);

    // With the long message gone, the second banner is the newest left and moves to the left edge;
    // the oldest then finds room beside it.
    shown.last()->close_now();
    QTRY_VERIFY(shown.at(1)->isVisible());
    QCOMPARE(shown.at(1)->x(), 0);
    QTRY_VERIFY(shown.first()->isVisible());
    QVERIFY(shown.first()->x() > shown.at(1)->geometry().right());
    QVERIFY(!waiting->isVisible()); // none waits any more
}

// The row keeps its height whether banners show or not: the content never moves.
void TestNotification::row_keeps_the_content_in_place() {
    _page->resize(900, 600);
    HeadedPage p(_page);
    QTest::qWait(0);
    // Taken with the row still empty, and compared again with a banner in it and after that banner
    // has gone.
    const QRect before = in(_page, p.below);
    QPointer<Notification> n = Notification::show(
        p.page, NotificationKind::error, QStringLiteral("Error"),
        QStringLiteral("A message of many words, long enough to need more than the two lines that "
                       "the row keeps for it at this width, so that the banner must end it in an "
                       "ellipsis and give the whole text in its tooltip instead of growing."),
        0);
    QTRY_VERIFY(n->isVisible());
    QCOMPARE(in(_page, p.below), before);
    QVERIFY(n->height() <= p.page->notification_row()->height());
    // The label holds the shortened text, while content() of the banner still returns the whole
    // message, which the tooltip must repeat.
    auto* content = n->findChild<QLabel*>(QStringLiteral("content_label"));
    QVERIFY(content->text().endsWith(QChar(0x2026)));
    QVERIFY(content->text().size() > 40); // as much as two lines hold, not the ellipsis alone
    QCOMPARE(content->toolTip(), n->content());
    n->close_now();
    QTRY_VERIFY(n.isNull());
    QCOMPARE(in(_page, p.below), before);
}

// A banner raised on a page that is not shown waits for it; its time starts when it shows.
void TestNotification::time_runs_only_while_seen() {
    HeadedPage p(_page);
    p.page->hide();
    QPointer<Notification> n =
        Notification::show(p.page, NotificationKind::warning, QStringLiteral("USB Warning"),
                           QStringLiteral("usbipd.exe not found."), 100);
    // Three times the banner's duration. Had its clock run while hidden, it would be gone by now;
    // exactly 100 ms left shows that it never started.
    QTest::qWait(300);
    QVERIFY(!n.isNull());
    QCOMPARE(n->remaining_ms(), 100);
    p.page->show();
    QTRY_VERIFY(n.isNull());
}

void TestNotification::each_of_many_is_seen_for_its_time_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("two") << 2;
    QTest::newRow("three") << 3;
    QTest::newRow("five") << 5;
}

// Raised together at the narrowest window, each is shown for all of its time before it goes.
void TestNotification::each_of_many_is_seen_for_its_time() {
    QFETCH(int, count);
    constexpr int duration = 150;
    _page->resize(800, 600);
    HeadedPage p(_page);
    QTest::qWait(0);
    SeenClock clock;
    QList<QPointer<Notification>> all;
    QList<QObject*> keys; // kept apart: the banners are deleted as they go
    for (int i = 0; i < count; ++i) {
        all << Notification::show(p.page, NotificationKind::success, QStringLiteral("Success"),
                                  QStringLiteral("'Distro-%1' terminated.").arg(i), duration);
        clock.watch(all.last());
        keys << all.last().data();
    }
    // Only the row with five banners is sure to overflow; with two or three the test leaves open
    // whether one has to wait.
    if (count == 5)
        QVERIFY(!all.first()->isVisible()); // the oldest waits at this width
    // A waiting banner's time starts late, so the lifetimes can add up. Five shown strictly one
    // after another would need about 5 * 150 = 750 ms, far below the limit.
    for (const auto& n : std::as_const(all))
        QTRY_VERIFY_WITH_TIMEOUT(n.isNull(), 10000);
    // Timers may fire a little early; a banner seen for much less than its time was not.
    for (QObject* key : std::as_const(keys))
        QVERIFY2(clock.seen_ms(key) >= duration - 20,
                 qPrintable(QString::number(clock.seen_ms(key))));
}

void TestNotification::keeps_line_breaks_and_plain_text() {
    const QString text = QStringLiteral("Error: <b>not bold</b>\nline two");
    Notification* n =
        Notification::show(_page, NotificationKind::error, QStringLiteral("Error"), text, 0);
    QCOMPARE(n->title(), QStringLiteral("Error"));
    QCOMPARE(n->content(), text);
    QCOMPARE(n->kind(), NotificationKind::error);
    // A QLabel left at its automatic text format would take the <b> for markup and drop the tags
    // from view.
    for (QLabel* label : n->findChildren<QLabel*>())
        QCOMPARE(label->textFormat(), Qt::PlainText);
}

void TestNotification::follows_page_resize() {
    Notification* n = Notification::show(
        _page, NotificationKind::info, QStringLiteral("Info"),
        QStringLiteral("A rather long message that is wide enough to be limited by the page "
                       "width once the page gets narrow, and then it wraps."),
        0);
    _page->resize(420, 600);
    // The banner must leave 48 px of the page's width free, so at 420 it may be 372 wide at most.
    QTRY_VERIFY(n->width() <= 420 - 48);
    // One pixel is allowed for integer rounding. A banner of 372 at x 24 ends at 395, its centre
    // is 419 / 2 = 209, and half the page is 210.
    QVERIFY(qAbs(n->geometry().center().x() - _page->width() / 2) <= 1);
    QVERIFY(n->geometry().right() < _page->width());
}

void TestNotification::sits_on_the_scroll_area_not_its_content() {
    auto* layout = new QVBoxLayout(_page);
    auto* scroll = new kit::ScrollPage;
    layout->addWidget(scroll);
    auto* content = new QWidget;
    // Far taller than the 600 px window, so the content scrolls, and a banner parented to it would
    // scroll away too.
    content->setMinimumHeight(2000);
    scroll->set_content(content);
    QTest::qWait(0);
    // Both the scroll area and its scrolled content as `page` put the banner on the area.
    Notification* a = Notification::show(scroll, NotificationKind::info, QStringLiteral("A"),
                                         QStringLiteral("a"), 0);
    Notification* b = Notification::show(content, NotificationKind::info, QStringLiteral("B"),
                                         QStringLiteral("b"), 0);
    QCOMPARE(a->parentWidget(), scroll);
    QCOMPARE(b->parentWidget(), scroll);
    // Raised through two different widgets, the banners must still share one stack, or both would
    // take the same place.
    QVERIFY(!a->geometry().intersects(b->geometry()));
}

// Defines main() with an application object and runs the private slots. The moc include after it
// is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestNotification)
#include "test_notification.moc"
