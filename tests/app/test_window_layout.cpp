// The window as a user meets it at the supported sizes and scales (this test runs once at 1.0
// and once at 1.5): long names, banners, the catalogue's selection bar, the Tab stops.

#include "app/main_window.h"
#include "app/pages/distros_page.h"
#include "app/pages/install_page.h"
#include "app/pages/usb_page.h"
#include "kit/card.h"
#include "kit/notification.h"
#include "kit/scroll_page.h"
#include "support/sim_env.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QThread>

using kelvane::MainWindow;

namespace {

// Opens the real main window on a simulated environment and checks what a user can see and reach:
// positions, banners, scrolling and keyboard focus. A Walk owns both for one test row; the test
// picks a page, waits until the window's worker threads have ended, and then polls for the
// content, which arrives a little later. Positions are compared in window coordinates, so that
// widgets with different parents can be set against each other. Pages and controls are found by
// object name, so renaming one in the application breaks the lookup here.
const QString long_name = QStringLiteral(
    "Ubuntu-24.04-Development-Workstation-With-A-Long-Name-0123456789"); // 64 characters

// Holds the environment and the window in a fixed order of life: the state is seeded before the
// window exists, the threads end before the window goes, and the environment goes last.
struct Walk {
    explicit Walk(const QSize& size) {
        env.seed_demo();
        QList<simenv::SimDistro> distros = env.distros();
        // Second place, after the first demo entry, with the fields in declaration order: name,
        // state, version 2, not the default.
        distros.insert(1, {long_name, QStringLiteral("Running"), 2, false});
        env.set_distros(distros);
        window = std::make_unique<MainWindow>();
        window->resize(size);
        window->show();
    }
    ~Walk() {
        // Runs before the members are destroyed. Deleting the window with a QThread child still
        // running would abort the test program.
        for (QThread* worker : window->findChildren<QThread*>())
            worker->wait();
    }
    bool listed() {
        // qWaitFor handles events between its polls, so the window goes on working meanwhile. With
        // no threads at all the answer is true at once.
        return QTest::qWaitFor(
            [this] {
                // Looked up anew at each poll, because threads may be added or deleted while
                // events are handled.
                for (QThread* t : window->findChildren<QThread*>())
                    if (!t->isFinished())
                        return false;
                return true;
            },
            20000);
    }
    // The widget must lie inside the window, as mapTo needs an ancestor. The result is the full
    // rectangle, including parts that are scrolled away or covered.
    QRect on_window(const QWidget* w) const {
        return {w->mapTo(window.get(), QPoint()), w->size()};
    }
    // Must stay above the window: members are destroyed in reverse order, so the simulated state
    // outlasts its user.
    simenv::SimEnvironment env;
    std::unique_ptr<MainWindow> window;
};

void add_sizes() {
    QTest::addColumn<QSize>("size");
    // Sizes are in device-independent pixels: at scale 1.5 this window covers 1350 x 975 pixels of
    // the screen.
    QTest::newRow("900 x 650") << QSize(900, 650);
    QTest::newRow("1100 x 720") << QSize(1100, 720);
}

// The controls a banner must leave free: everything a user can press or read as a title.
bool is_control(const QWidget* w) {
    // The casts also accept subclasses. The title label is matched by class name with its
    // namespace, so a renamed class would silently drop out of the check.
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QTableWidget*>(w) ||
           qobject_cast<const kit::CardWidget*>(w) || w->inherits("kit::TitleLabel");
}

// How long each banner was on screen, summed over its showings.
class SeenClock : public QObject {
public:
    // A banner may be on screen before the filter is installed, with its Show event already past,
    // so its clock is started by hand.
    void watch(kit::Notification* n) {
        n->installEventFilter(this);
        if (n->isVisible())
            _since[n].start();
    }
    // A banner that was never shown gives 0.
    qint64 seen_ms(QObject* n) const { return _total.value(n); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Each Show starts a new stretch and each Hide adds it to the total: 120 ms, a pause, then
        // 80 ms give 200. take() removes the start time, so a second Hide adds nothing.
        if (event->type() == QEvent::Show)
            _since[watched].start();
        else if (event->type() == QEvent::Hide && _since.contains(watched))
            _total[watched] += _since.take(watched).elapsed();
        // The event goes on to the banner; the clock only listens.
        return false;
    }

private:
    QHash<QObject*, QElapsedTimer> _since;
    QHash<QObject*, qint64> _total;
};

} // namespace

class TestWindowLayout : public QObject {
    Q_OBJECT
private slots:
    void long_name_needs_no_sideways_scroll_data() { add_sizes(); }
    void long_name_needs_no_sideways_scroll() {
        QFETCH(QSize, size);
        Walk walk(size);
        QVERIFY(walk.listed());
        kelvane::DistrosPage* page = walk.window->distros_page;
        // The listing's result arrives after its thread has ended.
        QTRY_VERIFY_WITH_TIMEOUT(kelvane_find_name(page, long_name), 20000);
        // Applies a pending layout at once, so that the positions read below already allow for the
        // long name.
        page->widget()->layout()->activate();
        QTRY_VERIFY(!page->horizontalScrollBar()->isVisible());
        const QRect view = walk.on_window(page->viewport());
        const auto cards = page->findChildren<kelvane::DistroCard*>();
        // Keeps the loop from passing on an empty or nearly empty page.
        QVERIFY(cards.size() > 2);
        for (kelvane::DistroCard* card : cards) {
            for (QAbstractButton* b : card->findChildren<QAbstractButton*>()) {
                const QRect r = walk.on_window(b);
                // Only the sides are compared, since cards further down may lie below the view.
                // right() is the last column inside: a button at 10 with a width of 100 ends at
                // 109.
                QVERIFY2(r.left() >= view.left() && r.right() <= view.right(),
                         qPrintable(card->distro.name + " / " + b->text()));
            }
        }
        auto* name = kelvane_find_name(page, long_name);
        QVERIFY(name);
        QCOMPARE(name->accessibleName(), long_name);
        QCOMPARE(name->toolTip(), long_name);

        // The USB page's distributions box keeps its width; the long name is elided in it.
        walk.window->set_current_item("UsbPage");
        kelvane::UsbPage* usb = walk.window->usb_page;
        auto* combo = usb->findChild<QComboBox*>("distro_combo");
        // The box is filled once its listing has arrived. This also guarantees a valid index for
        // the selection below.
        QTRY_VERIFY(combo->findText(long_name) >= 0);
        usb->widget()->layout()->activate();
        QTRY_VERIFY(!usb->horizontalScrollBar()->isVisible());
        // Proves that the name cannot fit, without which the tooltip check would say nothing about
        // elision.
        QVERIFY(combo->width() < combo->fontMetrics().horizontalAdvance(long_name));
        combo->setCurrentIndex(combo->findText(long_name));
        QCOMPARE(combo->toolTip(), long_name); // drawn elided, whole in the tooltip
        // The first entry is a short name, so the tooltip has to be cleared again and not keep the
        // long one.
        combo->setCurrentIndex(0);
        QCOMPARE(combo->toolTip(), QString());
    }

    void banners_cover_nothing_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("route");
        for (const char* route : {"DistrosPage", "UsbPage", "InstallPage"}) {
            // The route is passed as a C string, which Qt Test stores as the QString that the
            // column declares.
            QTest::addRow("%s, 900 x 650", route) << QSize(900, 650) << route;
            QTest::addRow("%s, 1100 x 720", route) << QSize(1100, 720) << route;
        }
    }
    // Three at once, one of them long: in the row under the title, over no control.
    void banners_cover_nothing() {
        QFETCH(QSize, size);
        QFETCH(QString, route);
        Walk walk(size);
        QVERIFY(walk.listed());
        walk.window->set_current_item(route);
        auto* page = walk.window->findChild<kit::ScrollPage*>(route);
        // Plain pointers, so these banners must outlive the loop below. The next test lets its
        // banners expire and therefore uses QPointer.
        QList<kit::Notification*> banners;
        banners << kit::Notification::show(
            page, kit::NotificationKind::info, "Exporting…",
            "Exporting 'Debian', please wait. This may take a while.", 0);
        banners << kit::Notification::show(
            page, kit::NotificationKind::success, "Success",
            "'Debian' exported successfully to:\nC:\\Users\\user\\Debian.tar", 0);
        banners << kit::Notification::show(page, kit::NotificationKind::error, "Error",
                                           "The operation could not be completed because the "
                                           "virtual disk is in use by another process, try again "
                                           "once every distribution has stopped.",
                                           0);
        // Gives the page time to place the banners before their rectangles are read.
        QTest::qWait(50);
        QVERIFY(banners.first()->isVisible() || banners.last()->isVisible());
        QVERIFY(banners.last()->isVisible()); // newest first
        for (kit::Notification* n : banners) {
            // A banner that is hidden at the moment covers nothing, so its rectangle is not
            // compared.
            if (!n->isVisible())
                continue;
            const QRect r = walk.on_window(n);
            QVERIFY(walk.on_window(page).contains(r));
            for (QWidget* w : walk.window->findChildren<QWidget*>()) {
                // The banner's own buttons lie inside its rectangle by design and must not count
                // as covered controls.
                if (!w->isVisible() || !is_control(w) || n->isAncestorOf(w))
                    continue;
                QVERIFY2(!walk.on_window(w).intersects(r),
                         qPrintable(
                             QStringLiteral("%1 '%2' under '%3'")
                                 .arg(w->metaObject()->className(), w->objectName(), n->title())));
            }
        }
    }

    void each_banner_is_seen_for_its_time_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("count");
        // Three pages with three counts give nine rows.
        for (const char* route : {"DistrosPage", "UsbPage", "InstallPage"})
            for (int count : {2, 3, 5})
                QTest::addRow("%s, %d at once", route, count) << QString(route) << count;
    }
    // Raised in quick succession on a page of the narrowest window: none goes unseen, each is
    // shown for all of its time ("'Ubuntu' terminated." under a newer one).
    void each_banner_is_seen_for_its_time() {
        QFETCH(QString, route);
        QFETCH(int, count);
        constexpr int duration_ms = 200;
        Walk walk(QSize(900, 650));
        QVERIFY(walk.listed());
        walk.window->set_current_item(route);
        auto* page = walk.window->findChild<kit::ScrollPage*>(route);
        // Lets the events of the page change run first, so that the banners meet the page as it
        // will stay.
        QTest::qWait(0);
        SeenClock clock;
        // Each pointer turns null when its banner is deleted, which is how the test knows that it
        // has gone.
        QList<QPointer<kit::Notification>> banners;
        QList<QObject*> keys; // apart: the banners are deleted as they go
        for (int i = 0; i < count; ++i) {
            banners << kit::Notification::show(page, kit::NotificationKind::success, "Success",
                                               QStringLiteral("'Distro-%1' terminated.").arg(i),
                                               duration_ms);
            // Follows show() with no event handling in between, so hardly any time on screen is
            // missed.
            clock.watch(banners.last());
            keys << banners.last().data();
        }
        // Waits for every banner to be deleted, with a limit of 15 s for each, so the totals are
        // final before they are read.
        for (const auto& n : std::as_const(banners))
            QTRY_VERIFY_WITH_TIMEOUT(n.isNull(), 15000);
        // Timers may fire a little early; a banner seen for much less than its time was not.
        for (QObject* key : std::as_const(keys))
            QVERIFY2(clock.seen_ms(key) >= duration_ms - 20,
                     qPrintable(QString::number(clock.seen_ms(key))));
    }

    void choosing_keeps_entry_and_install_in_view_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("last");
        QTest::newRow("first entry, 900 x 650") << QSize(900, 650) << false;
        QTest::newRow("last entry, 900 x 650") << QSize(900, 650) << true;
        QTest::newRow("last entry, 1100 x 720") << QSize(1100, 720) << true;
    }
    // The page does not scroll on a choice; the entry and Install both stay in sight.
    void choosing_keeps_entry_and_install_in_view() {
        QFETCH(QSize, size);
        QFETCH(bool, last);
        Walk walk(size);
        walk.window->set_current_item("InstallPage");
        QVERIFY(walk.listed());
        kelvane::InstallPage* page = walk.window->install_page;
        // Reads the entries afresh on each call, since the list is filled while the test waits.
        const auto entries = [page] {
            return page->findChild<QWidget*>("list_widget")
                ->findChildren<kelvane::AvailableDistroListItem*>(Qt::FindDirectChildrenOnly);
        };
        QTRY_VERIFY(entries().size() > 3);
        const auto items = entries();
        page->widget()->layout()->activate();
        QTest::qWait(20);
        kelvane::AvailableDistroListItem* item = last ? items.last() : items.first();
        // Brings the entry into view first; for the last one this scrolls the page down.
        page->ensureWidgetVisible(item);
        // Taken after that scrolling, so any later difference comes from the choice alone.
        const int scrolled = page->verticalScrollBar()->value();
        // The point is in the entry's own coordinates: half way across, 12 pixels below its top
        // edge.
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(item->width() / 2, 12));
        QTest::qWait(50);
        QCOMPARE(page->verticalScrollBar()->value(), scrolled);
        const QRect view = walk.on_window(page->viewport());
        // An entry that is partly in view is enough.
        QVERIFY(view.intersects(walk.on_window(item)));
        auto* install = page->findChild<QAbstractButton*>("install_btn");
        QVERIFY(install->isVisible() && install->isEnabled());
        // Inside the page but outside its viewport: Install has a strip of its own that does not
        // scroll with the list.
        QVERIFY(walk.on_window(page).contains(walk.on_window(install)));
        QVERIFY(!view.intersects(walk.on_window(install))); // under the list, not over it
    }

    // One Tab stop with arrows inside: Tab from the search field lands on one entry, the arrows
    // and End move along the entries, the next Tab reaches Install.
    void catalogue_is_one_tab_stop() {
        Walk walk(QSize(1100, 720));
        walk.window->set_current_item("InstallPage");
        QVERIFY(walk.listed());
        walk.window->activateWindow();
        // Without an active window QApplication::focusWidget() is null, and every focus check
        // below would fail.
        QVERIFY(QTest::qWaitForWindowActive(walk.window.get()));
        kelvane::InstallPage* page = walk.window->install_page;
        const auto entries = [page] {
            return page->findChild<QWidget*>("list_widget")
                ->findChildren<kelvane::AvailableDistroListItem*>(Qt::FindDirectChildrenOnly);
        };
        QTRY_VERIFY(entries().size() > 3);
        const auto items = entries();
        auto* search = page->findChild<QLineEdit*>("search");
        search->setFocus(Qt::TabFocusReason);
        QTest::keyClick(search, Qt::Key_Tab);
        // keyClick sends the key straight to the widget it is given, so the focus is confirmed
        // after each step; otherwise a key could go to a widget the user has already left.
        QTRY_COMPARE(QApplication::focusWidget(), items.first());
        QTest::keyClick(items.first(), Qt::Key_Down);
        QTRY_COMPARE(QApplication::focusWidget(), items.at(1));
        QTest::keyClick(items.at(1), Qt::Key_End);
        QTRY_COMPARE(QApplication::focusWidget(), items.last());
        QTest::keyClick(items.last(), Qt::Key_Space);
        // A disabled button is passed over by Tab, so the choice must have taken effect before Tab
        // is pressed.
        QTRY_VERIFY(page->findChild<QWidget*>("install_btn")->isEnabled());
        QTest::keyClick(items.last(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), page->findChild<QWidget*>("install_btn"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        // Going back lands on the entry that was left, not on the first: the list remembers its
        // current entry.
        QTRY_COMPARE(QApplication::focusWidget(), items.last());
        QTest::keyClick(items.last(), Qt::Key_Home);
        QTRY_COMPARE(QApplication::focusWidget(), items.first());
    }

    void every_tab_stop_is_seen_data() {
        QTest::addColumn<QString>("route");
        for (const char* route : {"DistrosPage", "UsbPage", "InstallPage"})
            QTest::newRow(route) << QString(route);
    }
    // Tab goes round the whole window, the pane and the page, and every stop it makes is a
    // control the user can see (none behind the pane, none scrolled or hidden away).
    void every_tab_stop_is_seen() {
        QFETCH(QString, route);
        Walk walk(QSize(900, 650));
        walk.window->set_current_item(route);
        QVERIFY(walk.listed());
        walk.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(walk.window.get()));
        // Serves as both start and finish: the round is complete when the focus comes back here.
        QWidget* start = walk.window->pane_toggle();
        start->setFocus(Qt::TabFocusReason);
        QWidget* page = walk.window->findChild<QWidget*>(route);
        bool reached_page = false;
        bool round = false;
        // The limit ends the loop when some stop keeps the focus. A window with more than 60 stops
        // would need a higher one.
        for (int i = 0; i < 60 && !round; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            QVERIFY(now);
            round = now == start;
            if (round)
                continue;
            const QString what = QStringLiteral("stop %1: %2 '%3'")
                                     .arg(i)
                                     .arg(now->metaObject()->className(), now->objectName());
            QVERIFY2(now->isVisible(), qPrintable(what));
            // isVisible() stays true for a widget scrolled out of view; the visible region leaves
            // out what its parents clip.
            const QRect seen = now->visibleRegion().boundingRect();
            // A sliver does not count: at least 5 pixels each way have to show.
            QVERIFY2(seen.width() > 4 && seen.height() > 4, qPrintable(what));
            // Remembers whether any stop was inside the page, so that a round through the pane
            // alone does not pass.
            reached_page = reached_page || page->isAncestorOf(now);
        }
        QVERIFY(reached_page);
        QVERIFY(round); // back to the pane: no stop traps Tab
    }

    void usb_table_lets_tab_go_on_to_bind() {
        Walk walk(QSize(900, 650));
        walk.window->set_current_item("UsbPage");
        QVERIFY(walk.listed());
        walk.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(walk.window.get()));
        auto* table = walk.window->usb_page->findChild<QTableWidget*>("table");
        // With three rows or more, Down and End lead to different rows, so End is really tested.
        QTRY_VERIFY(table->rowCount() > 2);
        table->setFocus(Qt::TabFocusReason);
        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_End);
        QCOMPARE(table->currentRow(), table->rowCount() - 1);
        QTest::keyClick(table, Qt::Key_Home);
        QCOMPARE(table->currentRow(), 0);
        // A QTableWidget by default uses Tab to step from cell to cell, so this holds only while
        // the page turns that off or handles the key itself.
        QTest::keyClick(table, Qt::Key_Tab);
        // The button can take the focus only when enabled, so the first row, chosen by Home, has
        // to allow it.
        QTRY_COMPARE(QApplication::focusWidget(),
                     walk.window->usb_page->findChild<QWidget*>("bind_btn"));
    }

private:
    // Private but not a slot, so Qt Test does not run it as a test. It compares the label's whole
    // text, so the name must be shortened only in drawing. Gives null until the card exists, which
    // lets callers poll it.
    static QLabel* kelvane_find_name(QWidget* page, const QString& name) {
        for (QLabel* l : page->findChildren<QLabel*>("nameLabel"))
            if (l->text() == name)
                return l;
        return nullptr;
    }
};

// Creates a full QApplication, which the widgets in this process need.
QTEST_MAIN(TestWindowLayout)
#include "test_window_layout.moc"
