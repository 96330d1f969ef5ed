/*
 * Drives a navigation window as a user and a caller would: entries and their pages, the current
 * key, the compact, docked and opened pane, keyboard use and tab order. Pages are added under
 * their object names, and entries are looked up by those same names. Qt Test runs init before
 * every test function and data row and cleanup after it, so each starts with a fresh window of
 * three pages, 900 pixels wide. Results that need the event loop are polled with the QTRY macros,
 * while those that must hold at once are compared directly.
 */
#include "kit/navigation_window.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

// The window is rebuilt for every run, so a test may resize it, open its pane or change the
// current page without restoring anything.
class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { delete _window; }

    void entries_in_order();
    void set_current_item_highlights_and_switches();
    void click_switches();
    void keyboard_moves_and_activates();
    void refuses_empty_and_duplicate_keys();
    void compact_below_the_breakpoint_data();
    void compact_below_the_breakpoint();
    void pane_opens_over_the_content();
    void tab_order_pane_then_page();

private:
    // The object name doubles as the key of the page's entry. The window is the parent from the
    // start, so a page has an owner even before it is added, or when adding it is refused.
    QWidget* page(const QString& name) {
        auto* w = new QWidget(_window);
        w->setObjectName(name);
        return w;
    }
    kit::NavigationWindow* _window = nullptr;
    // Same order as the entries: _pages[1] belongs to navigation_items().at(1). The pointers do
    // not own the pages.
    QWidget* _pages[3] = {};
};

void TestNavigation::init() {
    _window = new kit::NavigationWindow;
    _pages[0] = page(QStringLiteral("DistrosPage"));
    _pages[1] = page(QStringLiteral("UsbPage"));
    _pages[2] = page(QStringLiteral("InstallPage"));
    _window->add_sub_interface(_pages[0], kit::Icon::home, QStringLiteral("Distributions"));
    _window->add_sub_interface(_pages[1], kit::Icon::connect, QStringLiteral("USB Sharing"));
    _window->add_sub_interface(_pages[2], kit::Icon::download, QStringLiteral("Install"));
    // 900 is below the 1008 at which the pane docks, so every test here starts compact;
    // pane_opens_over_the_content relies on it.
    _window->resize(900, 650);
    _window->show();
    // Exposed would not be enough: the keyboard tests need the window active before a widget in it
    // can have the focus.
    QVERIFY(QTest::qWaitForWindowActive(_window));
}

void TestNavigation::entries_in_order() {
    const QList<QAbstractButton*> items = _window->navigation_items();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.at(0)->text(), QStringLiteral("Distributions"));
    QCOMPARE(items.at(1)->text(), QStringLiteral("USB Sharing"));
    QCOMPARE(items.at(2)->text(), QStringLiteral("Install"));
    QCOMPARE(_window->navigation_item(QStringLiteral("UsbPage")), items.at(1));
    // The list order alone could differ from what is seen, so the positions are compared too.
    QVERIFY(items.at(0)->y() < items.at(1)->y());
    QVERIFY(items.at(1)->y() < items.at(2)->y());
    QCOMPARE(_window->stack()->count(), 3);
}

void TestNavigation::set_current_item_highlights_and_switches() {
    // Attached after init has added the pages, so a signal sent while adding them is not counted.
    QSignalSpy changed(_window, &kit::NavigationWindow::current_changed);
    _window->set_current_item(QStringLiteral("InstallPage"));
    QCOMPARE(_window->current_route_key(), QStringLiteral("InstallPage"));
    QCOMPARE(_window->current_page(), _pages[2]);
    QCOMPARE(_window->stack()->currentWidget(), _pages[2]);
    QVERIFY(_window->navigation_item(QStringLiteral("InstallPage"))->isChecked());
    QVERIFY(!_window->navigation_item(QStringLiteral("DistrosPage"))->isChecked());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("InstallPage"));

    // An unknown key is ignored: the page stays and no second signal comes, hence the count of 1
    // again.
    _window->set_current_item(QStringLiteral("NoSuchPage"));
    QCOMPARE(_window->current_page(), _pages[2]);
    QCOMPARE(changed.count(), 1);
}

void TestNavigation::click_switches() {
    // Sets the start explicitly, so the click below is a real change of page.
    _window->set_current_item(QStringLiteral("DistrosPage"));
    QTest::mouseClick(_window->navigation_item(QStringLiteral("UsbPage")), Qt::LeftButton);
    QCOMPARE(_window->current_page(), _pages[1]);
    QVERIFY(_window->navigation_item(QStringLiteral("UsbPage"))->isChecked());
    // A second click on the current entry keeps it selected.
    QTest::mouseClick(_window->navigation_item(QStringLiteral("UsbPage")), Qt::LeftButton);
    QVERIFY(_window->navigation_item(QStringLiteral("UsbPage"))->isChecked());
}

void TestNavigation::keyboard_moves_and_activates() {
    _window->set_current_item(QStringLiteral("DistrosPage"));
    QAbstractButton* first = _window->navigation_items().at(0);
    // Tab must be able to reach an entry, otherwise the keys below could never get there.
    QVERIFY(first->focusPolicy() & Qt::TabFocus);
    first->setFocus(Qt::TabFocusReason);
    QVERIFY(first->hasFocus());

    // The arrow keys move the focus between entries, and Return or Space then activates the
    // focused one. Both activation keys are tried, one on the second entry and one on the third.
    QTest::keyClick(first, Qt::Key_Down);
    QAbstractButton* second = _window->navigation_items().at(1);
    QTRY_VERIFY(second->hasFocus());
    QCOMPARE(_window->current_page(), _pages[0]); // moving focus does not switch
    QTest::keyClick(second, Qt::Key_Return);
    QCOMPARE(_window->current_page(), _pages[1]);

    QTest::keyClick(second, Qt::Key_Down);
    QAbstractButton* third = _window->navigation_items().at(2);
    QTRY_VERIFY(third->hasFocus());
    QTest::keyClick(third, Qt::Key_Space);
    QCOMPARE(_window->current_page(), _pages[2]);

    // Up goes back by one entry, from the third to the second.
    QTest::keyClick(third, Qt::Key_Up);
    QTRY_VERIFY(second->hasFocus());
}

void TestNavigation::refuses_empty_and_duplicate_keys() {
    // The expected warning has to be announced before the call that logs it. One announcement
    // covers one message, so it is repeated for the second call, and the test fails if an
    // announced warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("empty or already used"));
    _window->add_sub_interface(page(QStringLiteral("UsbPage")), kit::Icon::link,
                               QStringLiteral("Again"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("empty or already used"));
    _window->add_sub_interface(page(QString()), kit::Icon::link, QStringLiteral("Nameless"));
    // Neither refused page may leave a trace: still the three entries and three stacked pages from
    // init.
    QCOMPARE(_window->navigation_items().size(), 3);
    QCOMPARE(_window->stack()->count(), 3);
}

void TestNavigation::compact_below_the_breakpoint_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("compact");
    // 1007 and 1008 lie on either side of the breakpoint, so a comparison that is off by one fails
    // in one of these two rows.
    QTest::newRow("minimum window") << 900 << true;
    QTest::newRow("just below") << 1007 << true;
    QTest::newRow("at the breakpoint") << 1008 << false;
    QTest::newRow("initial window") << 1100 << false;
}

void TestNavigation::compact_below_the_breakpoint() {
    QFETCH(int, width);
    QFETCH(bool, compact);
    _window->resize(width, 650);
    QWidget* content = _window->findChild<QWidget*>(QStringLiteral("navigation_content"));
    // The window system may apply a resize later, so the width is awaited before the mode that
    // depends on it is read.
    QTRY_COMPARE(_window->width(), width);
    QCOMPARE(_window->is_compact(), compact);
    QTRY_COMPARE(_window->pane()->width(), compact ? 48 : 232);
    // In both modes the content starts where the pane ends: at x 48 when compact, at 232 when
    // docked.
    QTRY_COMPARE(content->x(), _window->pane()->width());
    for (QAbstractButton* item : _window->navigation_items()) {
        // The names a compact pane does not show.
        QCOMPARE(item->toolTip(), item->text());
        QCOMPARE(item->accessibleName(), item->text());
        // The centre is first mapped from the item's own coordinates to the window's, so that it
        // can be tested against the pane's geometry.
        QVERIFY(_window->pane()->geometry().contains(item->mapTo(_window, item->rect().center())));
    }
    QVERIFY(_window->pane_toggle()->isVisible());
    QVERIFY(!_window->pane_toggle()->accessibleName().isEmpty());
}

void TestNavigation::pane_opens_over_the_content() {
    QWidget* content = _window->findChild<QWidget*>(QStringLiteral("navigation_content"));
    // Holds because init made the window 900 wide. The content's place is remembered in this state
    // to show that opening the pane does not move it.
    QTRY_VERIFY(_window->is_compact());
    const QRect before = content->geometry();

    QTest::mouseClick(_window->pane_toggle(), Qt::LeftButton);
    QVERIFY(_window->is_pane_over_content());
    // A pane opened over the content does not count as compact, although the window is still
    // narrow.
    QVERIFY(!_window->is_compact());
    QCOMPARE(_window->pane()->width(), 232);
    QCOMPARE(content->geometry(), before); // over the content, not pushing it
    // x 100 is right of the compact pane's 48 and left of the opened pane's 232, so the pane is
    // found here only if it is both wide and stacked above the content.
    QWidget* on_top = _window->childAt(QPoint(100, 60));
    QVERIFY(on_top && (on_top == _window->pane() || _window->pane()->isAncestorOf(on_top)));

    // Escape closes it.
    _window->navigation_items().at(0)->setFocus(Qt::TabFocusReason);
    // The key goes to an entry inside the pane, so Escape has to work from there.
    QTest::keyClick(_window->navigation_items().at(0), Qt::Key_Escape);
    QVERIFY(!_window->is_pane_over_content());
    QCOMPARE(_window->pane()->width(), 48);

    // Choosing an entry closes it too.
    QTest::mouseClick(_window->pane_toggle(), Qt::LeftButton);
    QVERIFY(_window->is_pane_over_content());
    QTest::mouseClick(_window->navigation_item(QStringLiteral("InstallPage")), Qt::LeftButton);
    QCOMPARE(_window->current_page(), _pages[2]);
    QVERIFY(!_window->is_pane_over_content());

    // A wide window docks it: the toggle makes it compact and open again.
    _window->resize(1100, 650);
    // 1100 is above the breakpoint, so the pane widens without the toggle being used.
    QTRY_COMPARE(_window->pane()->width(), 232);
    QTest::mouseClick(_window->pane_toggle(), Qt::LeftButton);
    QVERIFY(_window->is_compact());
    // Docked, the toggle does move the content, from 232 to 48 and back, unlike in the narrow
    // window above.
    QTRY_COMPARE(content->x(), 48);
    QTest::mouseClick(_window->pane_toggle(), Qt::LeftButton);
    QTRY_COMPARE(content->x(), 232);
}

// Builds its own window, because the button must exist before its page is added. Qt's focus chain
// follows creation, so without reordering, such a button would come before the entries.
void TestNavigation::tab_order_pane_then_page() {
    // A control on the first page, made before the entries were added.
    auto* window = new kit::NavigationWindow;
    auto* first = new QWidget(window);
    first->setObjectName(QStringLiteral("First"));
    auto* control = new QPushButton(QStringLiteral("On the page"), first);
    window->add_sub_interface(first, kit::Icon::home, QStringLiteral("First"));
    auto* second = new QWidget(window);
    second->setObjectName(QStringLiteral("Second"));
    window->add_sub_interface(second, kit::Icon::connect, QStringLiteral("Second"));
    window->resize(1100, 650);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));

    QList<QWidget*> order;
    QWidget* w = window;
    for (int i = 0; i < 4; ++i) {
        // Steps on before testing, so the search starts after the last widget found. Widgets that
        // take no Tab or are not visible are passed over, as Tab itself would do.
        w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible())
            w = w->nextInFocusChain();
        order << w;
    }
    // The pane's toggle and entries come first, then the control of the visible page.
    QCOMPARE(order, (QList<QWidget*>{window->pane_toggle(), window->navigation_items().at(0),
                                     window->navigation_items().at(1), control}));
    delete window;
}

// Widgets need a QApplication, which this main creates.
QTEST_MAIN(TestNavigation)
#include "test_navigation.moc"
