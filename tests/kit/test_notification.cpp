/*
 * Checks the banners a page shows: stacking, expiry, closing by button or key, placement in a
 * header band, plain text, and the parent they attach to. Notification::show returns a banner that
 * deletes itself after closing, so tests that outlive one hold it in a QPointer. Closing has two
 * stages: the closed signal comes at once, while the deletion and the moving up of other banners
 * need the event loop and are polled. A duration of 0 makes a banner stay, so timing matters in
 * the expiry test alone.
 */
#include "kit/busy_bar.h"
#include "kit/labels.h"
#include "kit/notification.h"
#include "kit/scroll_page.h"
#include "kit/theme.h"

#include <QHBoxLayout>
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

// Every test gets a new, empty, visible page from init; tests that need a layout, a field or a
// header add it themselves.
class TestNotification : public QObject {
    Q_OBJECT
private slots:
    void init();
    // Banners still open are children of the page in most tests, or of a scroll area inside it,
    // and are deleted along with it.
    void cleanup() { delete _page; }

    void stacks_without_overlap_and_closes_up();
    void expires_after_its_duration_or_stays();
    void close_button_closes();
    void closes_by_keyboard_data();
    void closes_by_keyboard();
    void sit_in_the_band_beside_the_title();
    void keeps_line_breaks_and_plain_text();
    void follows_page_resize();
    void sits_on_the_scroll_area_not_its_content();

private:
    QWidget* _page = nullptr;
};

void TestNotification::init() {
    _page = new QWidget;
    // Wide enough for short banners; tests that depend on the width set their own.
    _page->resize(800, 600);
    _page->show();
    QVERIFY(QTest::qWaitForWindowExposed(_page));
}

void TestNotification::stacks_without_overlap_and_closes_up() {
    Notification* upper =
        Notification::show(_page, NotificationKind::success, QStringLiteral("Success"),
                           QStringLiteral("Opened terminal for 'Ubuntu'."), 0);
    Notification* lower = Notification::show(
        _page, NotificationKind::error, QStringLiteral("Error"),
        QStringLiteral("First line of a long error\nsecond line\nthird line"), 0);
    QVERIFY(upper->isVisible() && lower->isVisible());
    QCOMPARE(upper->parentWidget(), _page);
    QVERIFY(!upper->geometry().intersects(lower->geometry()));
    // QRect's bottom is the last row inside the rectangle, so 1 is added to reach the first row
    // below, then the gap of 8. An upper banner with y 24 and height 48 has bottom 71, and the
    // lower one starts at 80.
    QCOMPARE(lower->y(), upper->geometry().bottom() + 1 + 8);
    QVERIFY(upper->height() >= 48);
    QVERIFY(lower->height() > upper->height()); // three lines of content need more room
    const int top = upper->y();

    QSignalSpy closed(upper, &Notification::closed);
    // Turns null when the banner is destroyed, which a plain pointer could not show.
    QPointer<Notification> gone = upper;
    upper->close_now();
    QCOMPARE(closed.count(), 1);
    // The remaining banner takes over the place of the closed one, so its y becomes the old top.
    QTRY_COMPARE(lower->y(), top);
    QTRY_VERIFY(gone.isNull());
}

void TestNotification::expires_after_its_duration_or_stays() {
    QPointer<Notification> staying = Notification::show(
        _page, NotificationKind::info, QStringLiteral("Stays"), QStringLiteral("0 ms"), 0);
    QPointer<Notification> short_lived = Notification::show(
        _page, NotificationKind::warning, QStringLiteral("Goes"), QStringLiteral("50 ms"), 50);
    QCOMPARE(short_lived->duration_ms(), 50);
    // Attached before wait runs the event loop, so the signal due after 50 ms cannot be missed.
    // The 5000 is an upper limit, not a delay.
    QSignalSpy closed(short_lived.data(), &Notification::closed);
    QVERIFY(closed.wait(5000));
    QTRY_VERIFY(short_lived.isNull());
    // Checked after the other banner is gone: a duration of 0 must not mean that it expires
    // immediately.
    QVERIFY(!staying.isNull());
    QVERIFY(staying->isVisible());
}

void TestNotification::close_button_closes() {
    QPointer<Notification> n = Notification::show(_page, NotificationKind::error,
                                                  QStringLiteral("Error"), QStringLiteral("x"), 0);
    QSignalSpy closed(n.data(), &Notification::closed);
    QVERIFY(n->close_button());
    QTest::mouseClick(n->close_button(), Qt::LeftButton);
    // The signal and the hiding must have happened when the click returns; the deletion may follow
    // later.
    QCOMPARE(closed.count(), 1);
    QVERIFY(!n->isVisible());
    QTRY_VERIFY(n.isNull());
}

void TestNotification::closes_by_keyboard_data() {
    QTest::addColumn<int>("key");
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
    // The page is already visible, and Qt shows a child added to a visible parent only once events
    // run. Showing it now lets it take the focus below.
    field->show();
    _page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(_page));
    field->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(field->hasFocus());
    QPointer<Notification> n = Notification::show(_page, NotificationKind::info,
                                                  QStringLiteral("T"), QStringLiteral("C"), 0);
    QCOMPARE(n->focusPolicy(), Qt::NoFocus);
    QVERIFY(field->hasFocus());
    // If a label or another part of the banner took the focus, Tab from the field could stop there
    // instead of at the close button.
    for (QWidget* w : n->findChildren<QWidget*>())
        QVERIFY2(w == n->close_button() || w->focusPolicy() == Qt::NoFocus,
                 w->metaObject()->className());

    QTest::keyClick(field, Qt::Key_Tab);
    QTRY_VERIFY(n->close_button()->hasFocus());
    QSignalSpy closed(n.data(), &Notification::closed);
    // The data column holds plain ints, so the key is converted back here.
    QTest::keyClick(n->close_button(), Qt::Key(key));
    QCOMPARE(closed.count(), 1);
    // Compared without waiting: the focus must be back in the field before the banner is deleted.
    QVERIFY(field->hasFocus());
    QTRY_VERIFY(n.isNull());
}

// With a band beside a title, banners sit in it: newest at the right, none over another or
// over a control, the overflow set aside until room frees.
void TestNotification::sit_in_the_band_beside_the_title() {
    // Leaves the band room for two short banners side by side, but not for those two and the long
    // error.
    _page->resize(1100, 600);
    // As the pages build their heads: title row, busy bar, then the first controls.
    auto* column = new QVBoxLayout(_page);
    column->setContentsMargins(30, 20, 30, 20);
    column->setSpacing(12);
    auto* header = new QHBoxLayout;
    header->addWidget(new kit::TitleLabel(QStringLiteral("A page title"), _page));
    // Adds the band to the header row after the title and before the refresh button, so the
    // banners have a control on either side of their room.
    QWidget* band = Notification::add_band(_page, header);
    auto* refresh = new QToolButton(_page);
    header->addWidget(refresh);
    column->addLayout(header);
    column->addWidget(new kit::IndeterminateProgressBar(_page));
    auto* below = new QPushButton(QStringLiteral("A control below the header"), _page);
    column->addWidget(below);
    column->addStretch();
    // Events are processed and the layout is forced, so the band has its final place before the
    // first banner is put into it.
    QTest::qWait(0);
    _page->layout()->activate();

    // Oldest first: last() is the newest banner, the one that must stay visible.
    QList<QPointer<Notification>> shown;
    shown << Notification::show(_page, NotificationKind::info, QStringLiteral("Exporting…"),
                                QStringLiteral("Exporting 'Debian', please wait."), 0);
    shown << Notification::show(_page, NotificationKind::success, QStringLiteral("Success"),
                                QStringLiteral("Done."), 0);
    shown << Notification::show(
        _page, NotificationKind::error, QStringLiteral("Error"),
        QStringLiteral("A rather long error message from the program, too long to leave room "
                       "for the others beside it."),
        0);
    // Banner positions are relative to the page, so the band's rectangle is mapped there too.
    const QRect band_rect(band->mapTo(_page, QPoint(0, 0)), band->size());
    QList<QRect> visible;
    for (const auto& n : shown) {
        // A banner set aside keeps some geometry, but it covers nothing and is left out of the
        // overlap checks.
        if (!n->isVisible())
            continue;
        for (const QRect& other : std::as_const(visible))
            QVERIFY(!other.intersects(n->geometry()));
        visible << n->geometry();
        QVERIFY(!n->geometry().intersects(refresh->geometry()));
        QVERIFY(!n->geometry().intersects(below->geometry()));
        QVERIFY(n->geometry().right() <= band_rect.right());
    }
    QVERIFY(shown.last()->isVisible());
    // The newest banner ends exactly at the band's right edge.
    QCOMPARE(shown.last()->geometry().right(), band_rect.right());
    QVERIFY(!shown.first()->isVisible()); // set aside, not closed

    // With the long banner gone the two older ones fit: the second moves to the right edge and the
    // first reappears to its left.
    shown.last()->close_now();
    QTRY_VERIFY(shown.at(1)->isVisible());
    QTRY_VERIFY(shown.first()->isVisible());
    QCOMPARE(shown.at(1)->geometry().right(), band_rect.right());
    QVERIFY(shown.first()->geometry().right() < shown.at(1)->x());
}

void TestNotification::keeps_line_breaks_and_plain_text() {
    // Holds both a tag and a line break: read as rich text, the tag would vanish and the break
    // would become a space.
    const QString text = QStringLiteral("Error: <b>not bold</b>\nline two");
    Notification* n =
        Notification::show(_page, NotificationKind::error, QStringLiteral("Error"), text, 0);
    QCOMPARE(n->title(), QStringLiteral("Error"));
    QCOMPARE(n->content(), text);
    QCOMPARE(n->kind(), NotificationKind::error);
    // A QLabel left at its default format guesses from the text whether it is rich, so plain text
    // has to be set explicitly.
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
    // The limit leaves 48 pixels of the page free: 420 - 48 = 372.
    QTRY_VERIFY(n->width() <= 420 - 48);
    // The tolerance of 1 covers integer rounding: a banner 372 wide at x 24 spans 24 to 395, its
    // centre is 209, and half the page is 210.
    QVERIFY(qAbs(n->geometry().center().x() - _page->width() / 2) <= 1);
    QVERIFY(n->geometry().right() < _page->width());
}

void TestNotification::sits_on_the_scroll_area_not_its_content() {
    auto* layout = new QVBoxLayout(_page);
    auto* scroll = new kit::ScrollPage;
    layout->addWidget(scroll);
    auto* content = new QWidget;
    // Far taller than the page, so the content really scrolls, and a banner placed on it would
    // scroll away.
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
    // Both calls end at the same parent, so the two banners have to be stacked like any others
    // there.
    QVERIFY(!a->geometry().intersects(b->geometry()));
}

QTEST_MAIN(TestNotification)
#include "test_notification.moc"
