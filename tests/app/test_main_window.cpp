// The main window: centring, icon choice, the navigation and its wiring, size and title.

#include "app/main_window.h"
#include "app/pages/about_page.h"
#include "app/pages/distros_page.h"
#include "app/pages/install_page.h"
#include "app/pages/usb_page.h"
#include "kit/labels.h"
#include "kit/notification.h"
#include "kit/theme.h"
#include "support/sim_env.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <functional>

#include <algorithm>
#include <cmath>

using kelvane::MainWindow;

namespace {

// The demo state is seeded before the window is built, since the pages list while they are built.
struct DemoEnvironment : simenv::SimEnvironment {
    // The base class is fully built before this body runs, so the seeding already has its
    // environment to write to.
    DemoEnvironment() { seed_demo(); }
};

// The window over the substitute programs. Its workers end before it goes; they are waited
// for, not abandoned: abandoning (finish_workers) is for the end of the process only.
struct SimWindow {
    // A destructor's body runs before the members are destroyed, so the window and its threads can
    // still be searched here. The wait has no time limit: a worker that never ends would hang the
    // test.
    ~SimWindow() {
        for (QThread* worker : window.findChildren<QThread*>())
            worker->wait();
    }
    // The order of these two members matters: `env` is built first, so the window starts with the
    // substitutes in place, and destroyed last, so they outlast the window.
    DemoEnvironment env;
    MainWindow window;
};

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void centring_data();
    void centring();
    void first_window_fits_the_screen_data();
    void first_window_fits_the_screen();
    void icon_choice_data();
    void icon_choice();
    void window_geometry_and_title();
    void navigation_entries();
    void import_refreshes_distros();
    void installer_launch_starts_polling();
    void every_page_fits_data();
    void every_page_fits();
    void dark_text_contrast();
    void shell_and_install_by_keyboard_only();
    void focus_kept_across_a_rebuild_data();
    void focus_kept_across_a_rebuild();
};

// The expected points follow from the centre of the available area minus half the window. For
// "full hd" the centre of 0..1919 by 0..1039 is (959, 519), and taking off (550, 360) leaves (409,
// 159).
void TestMainWindow::centring_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("top_left");
    const QSize initial(1100, 720);
    QTest::newRow("full hd") << QRect(0, 0, 1920, 1040) << initial << QPoint(409, 159);
    // The offset of the area counts: rows 48 to 1079 have their centre at 563, and 563 - 360 =
    // 203.
    QTest::newRow("task bar on top") << QRect(0, 48, 1920, 1032) << initial << QPoint(409, 203);
    QTest::newRow("narrower than the window")
        << QRect(0, 0, 1024, 728) << initial << QPoint(-39, 3);
    // Left of the primary: the mean of -1920 and -1 truncates towards zero, to -960.
    QTest::newRow("second screen left of the first")
        << QRect(-1920, 0, 1920, 1080) << initial << QPoint(-1510, 179);
    // QRect::center() of 1921 columns is the 960th.
    QTest::newRow("odd available size") << QRect(0, 0, 1921, 1041) << initial << QPoint(410, 160);
    // Halves of an odd window size round down.
    QTest::newRow("odd window size")
        << QRect(0, 0, 1920, 1040) << QSize(1101, 721) << QPoint(409, 159);
}

// The function takes plain rectangles and sizes, so screens that the test machine does not have
// can be tried without building a window.
void TestMainWindow::centring() {
    QFETCH(QRect, available);
    QFETCH(QSize, window);
    QFETCH(QPoint, top_left);
    QCOMPARE(kelvane::centred_top_left(available, window), top_left);
}

void TestMainWindow::first_window_fits_the_screen_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("size");
    QTest::newRow("full hd, scale 1") << QRect(0, 0, 1920, 1032) << QSize(1100, 720);
    // 1920 x 1080 with its 48 px task bar, at 1.5: 1280 x 688 in scaled pixels.
    QTest::newRow("full hd, scale 1.5") << QRect(0, 0, 1280, 688) << QSize(1100, 657);
    QTest::newRow("task bar on top, scale 1.5") << QRect(0, 32, 1280, 688) << QSize(1100, 657);
    QTest::newRow("never below the minimum") << QRect(0, 0, 800, 600) << QSize(900, 650);
}

// The design size where it fits, else as much as fits; title bar and window inside the area.
void TestMainWindow::first_window_fits_the_screen() {
    QFETCH(QRect, available);
    QFETCH(QSize, size);
    QCOMPARE(kelvane::initial_window_size(available), size);
    if (size.width() > available.width())
        return; // the minimum wins on a screen that small
    const QPoint pos = kelvane::initial_window_pos(available, size);
    const QRect framed(pos, size + QSize(0, 31));
    QVERIFY2(available.contains(framed), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                        .arg(framed.x())
                                                        .arg(framed.y())
                                                        .arg(framed.width())
                                                        .arg(framed.height())));
}

// All four combinations of the two files; the .ico wins when both are there, and with neither the
// answer is an empty string.
void TestMainWindow::icon_choice_data() {
    QTest::addColumn<bool>("ico");
    QTest::addColumn<bool>("png");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("neither") << false << false << QString();
    QTest::newRow("only png") << false << true << QStringLiteral("assets/icon/icon.png");
    QTest::newRow("only ico") << true << false << QStringLiteral("assets/icon/icon.ico");
    QTest::newRow("both") << true << true << QStringLiteral("assets/icon/icon.ico");
}

void TestMainWindow::icon_choice() {
    QFETCH(bool, ico);
    QFETCH(bool, png);
    QFETCH(QString, chosen);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkpath("assets/icon"));
    for (const auto& [wanted, name] : {std::pair{ico, "icon.ico"}, std::pair{png, "icon.png"}}) {
        if (!wanted)
            continue;
        // One byte is no valid image, so the choice has to be made without decoding the file.
        QFile f(root.filePath(QStringLiteral("assets/icon/") + name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // An empty choice must stay empty: `filePath` of an empty name would give a path in the
    // temporary folder. Both sides are then cleaned, so that separators and doubled slashes do not
    // matter.
    const QString expected = chosen.isEmpty() ? QString() : root.filePath(chosen);
    QCOMPARE(QDir::cleanPath(kelvane::choose_icon_path(root.path())), QDir::cleanPath(expected));
}

void TestMainWindow::window_geometry_and_title() {
    SimWindow sim;
    MainWindow& window = sim.window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Kelvane"));
    QCOMPARE(window.minimumSize(), QSize(900, 650));
    QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    QCOMPARE(window.size(), kelvane::initial_window_size(screen->availableGeometry()));
    QCOMPARE(window.pos(), kelvane::initial_window_pos(screen->availableGeometry(), window.size()));
    QVERIFY(!window.parentWidget());

    window.resize(400, 300);
    QCOMPARE(window.size(), QSize(900, 650));
    QCOMPARE(window.minimumSize(), QSize(900, 650));
}

void TestMainWindow::navigation_entries() {
    SimWindow sim;
    MainWindow& window = sim.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QVERIFY(window.distros_page && window.usb_page && window.install_page);
    // Built as the window's children; the navigation then keeps them in its stack.
    QVERIFY(window.isAncestorOf(window.distros_page));
    QVERIFY(window.isAncestorOf(window.usb_page));
    QVERIFY(window.isAncestorOf(window.install_page));

    QStringList texts;
    for (QAbstractButton* item : window.navigation_items())
        texts << item->text();
    QCOMPARE(texts, (QStringList{"Distributions", "USB Sharing", "Install", "About"}));
    // About sits at the pane's foot, where Fluent puts settings.
    QVERIFY(window.navigation_items().at(3)->y() > window.navigation_items().at(2)->y() + 100);

    const QList<QPair<QString, QWidget*>> routes{{"DistrosPage", window.distros_page},
                                                 {"UsbPage", window.usb_page},
                                                 {"InstallPage", window.install_page},
                                                 {"AboutPage", window.about_page}};
    for (const auto& [key, page] : routes) {
        QCOMPARE(page->objectName(), key);
        QVERIFY2(window.navigation_item(key), qPrintable(key));
    }

    QCOMPARE(window.current_route_key(), QStringLiteral("DistrosPage"));
    QCOMPARE(window.current_page(), window.distros_page);
    QVERIFY(window.navigation_item("DistrosPage")->isChecked());
    QVERIFY(!window.navigation_item("UsbPage")->isChecked());
    QVERIFY(!window.navigation_item("InstallPage")->isChecked());

    // Pressing an entry shows its page; the entries stay in place.
    QTest::mouseClick(window.navigation_item("InstallPage"), Qt::LeftButton);
    QTRY_COMPARE(window.current_page(), window.install_page);
    QVERIFY(window.navigation_item("InstallPage")->isChecked());
    QVERIFY(!window.navigation_item("DistrosPage")->isChecked());
}

void TestMainWindow::import_refreshes_distros() {
    SimWindow sim;
    MainWindow& window = sim.window;
    simenv::SimEnvironment& env = sim.env;
    // Every page lists the installed distributions once while it is built (the USB page too);
    // let those settle before counting.
    const auto listings = [&env] {
        // Each matching call adds one, since the `&&` gives true or false. Both flags are
        // required, so other calls of wsl.exe are not counted.
        int n = 0;
        for (const QStringList& call : env.calls("wsl.exe"))
            n += call.contains("--list") && call.contains("--verbose");
        return n;
    };
    QTRY_VERIFY_WITH_TIMEOUT(listings() >= 2, 10000);
    // The comparison is with this count and not with a fixed number, because how many listings the
    // start-up makes is not what is tested.
    const int before = listings();
    // Qt signals are public, so the test can raise this one itself and check the wiring without
    // running an import.
    emit window.install_page->distro_installed();
    QTRY_VERIFY_WITH_TIMEOUT(listings() > before, 10000);
}

// Only the connection between the two pages is tested: the install page's signal is emitted by
// hand and no installer runs.
void TestMainWindow::installer_launch_starts_polling() {
    SimWindow sim;
    MainWindow& window = sim.window;
    // A timer that does not exist counts as not polling, so the check works before and after one
    // is created. The interval must be exactly 5000 ms.
    const auto polling = [&window] {
        const QTimer* timer = window.distros_page->poll_timer();
        return timer && timer->isActive() && timer->interval() == 5000;
    };
    // Without this check, a timer that was already running at start-up would let the test pass
    // with no wiring at all.
    QVERIFY(!polling());
    emit window.install_page->install_launched();
    QTRY_VERIFY(polling());
}

void TestMainWindow::every_page_fits_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("compact");
    // The two sizes lie on either side of the breakpoint: 900 pixels must give the compact pane,
    // 1100 the full one.
    QTest::newRow("minimum window") << QSize(900, 650) << true;
    QTest::newRow("initial window") << QSize(1100, 720) << false;
}

// Below the breakpoint the pane shows icons only, and no page needs a horizontal scroll bar.
void TestMainWindow::every_page_fits() {
    QFETCH(QSize, size);
    QFETCH(bool, compact);
    SimWindow sim;
    MainWindow& window = sim.window;
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The window system may apply a size later than `resize` returns, so the size is waited for
    // before the layout is judged.
    QTRY_COMPARE(window.size(), size);
    QCOMPARE(window.is_compact(), compact);
    for (const char* key : {"DistrosPage", "UsbPage", "InstallPage"}) {
        window.set_current_item(QLatin1String(key));
        auto* page = qobject_cast<QScrollArea*>(window.current_page());
        // The pages must themselves be scroll areas, as their scroll bar and viewport are read
        // directly.
        QVERIFY(page);
        // The widest state of the install page: its import form.
        if (auto* install = qobject_cast<kelvane::InstallPage*>(page)) {
            // The panels are measured one at a time: each is shown, checked and hidden again
            // before the next. After the loop both are hidden, so the checks that follow see the
            // page without them.
            for (QWidget* panel : {install->findChild<QWidget*>("catalogue_panel"),
                                   install->findChild<QWidget*>("import_panel")}) {
                panel->parentWidget()->layout()->activate();
                panel->show();
                // A zero wait still runs the event loop, which delivers the pending layout events;
                // without it the scroll bar would be read in its old state.
                QTest::qWait(0);
                QVERIFY2(!page->horizontalScrollBar()->isVisible(), key);
                panel->hide();
            }
        }
        QTest::qWait(0);
        QVERIFY2(!page->horizontalScrollBar()->isVisible(), key);
        // Also catches content that is too wide while its scroll bar does not show.
        QVERIFY(page->widget()->width() <= page->viewport()->width());
    }
}

namespace {

// WCAG 2 contrast ratio of two opaque colours.
double contrast(const QColor& a, const QColor& b) {
    // Relative luminance: each channel is made linear, then weighted by how bright the eye sees
    // it. A channel of 0.5 becomes about 0.214; pure white gives 1 and black 0.
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Black and
    // white give 1.05 / 0.05 = 21, two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The opaque colour seen when a translucent `top` lies on `bottom`, which is taken as opaque.
// White at alpha 0.1 over black gives 0.1 in each channel. `contrast` ignores alpha, so
// translucent fills have to pass through here first.
QColor over(const QColor& top, const QColor& bottom) {
    const double a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + bottom.redF() * (1 - a)),
                            float(top.greenF() * a + bottom.greenF() * (1 - a)),
                            float(top.blueF() * a + bottom.blueF() * (1 - a)));
}

} // namespace

// The coloured texts of the dark theme (states, captions, the default badge), as the pages
// paint them, against the surfaces they stand on: each at least 4.5:1.
void TestMainWindow::dark_text_contrast() {
    using R = kit::Theme::Role;
    kit::theme().set_mode(kit::Theme::Mode::dark);
    SimWindow sim;
    MainWindow& window = sim.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const kit::Theme& t = kit::theme();
    const QColor layer = over(t.color(R::layer_fill), t.color(R::window_background));
    const QColor card = over(t.color(R::card_background), layer);
    const QColor hovered = over(t.color(R::control_fill_hover), layer);
    const QColor selected_row = over(t.color(R::subtle_hover), card);

    QStringList seen;
    const auto check = [&](const QString& what, const QColor& fg, const QColor& bg) {
        const double ratio = contrast(fg, bg);
        seen << what;
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2 on %3 is %4:1")
                                              .arg(what, fg.name(), bg.name())
                                              .arg(ratio, 0, 'f', 2)));
    };
    const auto text_colour = [](QLabel* label) {
        label->ensurePolished();
        return label->palette().color(QPalette::WindowText);
    };

    // Distribution cards: the status lines (running and stopped) and the default badge.
    QTRY_VERIFY_WITH_TIMEOUT(window.distros_page->findChildren<kelvane::DistroCard*>().size() > 1,
                             15000);
    for (kelvane::DistroCard* c : window.distros_page->findChildren<kelvane::DistroCard*>()) {
        for (QLabel* label : c->findChildren<QLabel*>()) {
            if (label->text().startsWith(QStringLiteral("● "))) {
                check(c->distro.name + " status", text_colour(label), card);
                check(c->distro.name + " status, hovered", text_colour(label), hovered);
            } else if (auto* badge = qobject_cast<kit::Badge*>(label)) {
                check("default badge", badge->text_color(), badge->fill_color());
            }
        }
    }
    // Catalogue items: the friendly names.
    QTRY_VERIFY_WITH_TIMEOUT(
        !window.install_page->findChildren<kelvane::AvailableDistroListItem*>().isEmpty(), 15000);
    for (auto* item : window.install_page->findChildren<kelvane::AvailableDistroListItem*>()) {
        for (QLabel* label : item->findChildren<QLabel*>()) {
            if (label->text() == item->friendly_name)
                check(item->distro_name + " caption", text_colour(label), card);
        }
    }
    // USB states, on a plain and on a selected row.
    auto* table = window.usb_page->findChild<QTableWidget*>(QStringLiteral("table"));
    QTRY_VERIFY_WITH_TIMEOUT(table->rowCount() > 0, 15000);
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* state = table->item(row, 2);
        if (!state->foreground().color().isValid() || state->foreground().style() == Qt::NoBrush)
            continue;
        check(state->text(), state->foreground().color(), card);
        check(state->text() + ", selected", state->foreground().color(), selected_row);
    }
    for (const char* expected : {"status", "default badge", "caption", "Attached", "Shared",
                                 "Allowed", "Incompatible hub"}) {
        QVERIFY2(!seen.filter(QLatin1String(expected)).isEmpty(), expected);
    }
    kit::theme().set_mode(kit::Theme::Mode::light);
}

namespace {

// Null when no widget of this application has the focus, for instance while its window is not
// active.
QWidget* focused() {
    return QApplication::focusWidget();
}

// Presses `key` on the focused widget until `reached` holds, at most `limit` times.
bool press_until(Qt::Key key, const std::function<bool(QWidget*)>& reached, int limit = 40) {
    // The condition is tested before each press, so no key is sent when it already holds. The test
    // after the loop covers the last press: a limit of 40 means up to 40 presses and 41 looks.
    // Some widget must have the focus, as the key is sent to it.
    for (int i = 0; i < limit; ++i) {
        if (focused() && reached(focused()))
            return true;
        QTest::keyClick(focused(), key);
    }
    return focused() && reached(focused());
}

// Searches all levels below the page for an exact title; the text of the message is not looked at.
bool has_notification(QWidget* page, const QString& title) {
    for (auto* n : page->findChildren<kit::Notification*>()) {
        if (n->title() == title)
            return true;
    }
    return false;
}

} // namespace

// From the window's first focus: the pane, then the page. Enter on a card opens its shell;
// Space on a catalogue item selects it and Space on Install launches the installer, the
// focus staying on the page (never on the navigation) and coming back to Install.
void TestMainWindow::shell_and_install_by_keyboard_only() {
    SimWindow sim;
    MainWindow& window = sim.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_VERIFY_WITH_TIMEOUT(window.distros_page->findChildren<kelvane::DistroCard*>().size() > 1,
                             15000);
    QTRY_VERIFY_WITH_TIMEOUT(
        !window.install_page->findChildren<kelvane::AvailableDistroListItem*>().isEmpty(), 15000);

    // The window's first focus is the pane's first widget.
    QTRY_COMPARE(focused(), static_cast<QWidget*>(window.pane_toggle()));
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(focused(), static_cast<QWidget*>(window.navigation_items().at(0)));
    // Through the header's buttons to the first card, top to bottom.
    QVERIFY(
        press_until(Qt::Key_Tab, [](QWidget* w) { return qobject_cast<kelvane::DistroCard*>(w); }));
    auto* card = qobject_cast<kelvane::DistroCard*>(focused());
    QCOMPARE(card, window.distros_page->findChildren<kelvane::DistroCard*>().first());
    QVERIFY(card->focus_ring_visible());
    // End and Home along the column, as in a list.
    QTest::keyClick(card, Qt::Key_End);
    kelvane::DistroCard* lowest = nullptr;
    for (auto* c : window.distros_page->findChildren<kelvane::DistroCard*>())
        if (c->isVisible() &&
            (!lowest || c->mapTo(&window, QPoint()).y() > lowest->mapTo(&window, QPoint()).y()))
            lowest = c;
    QVERIFY(lowest && lowest != card);
    QCOMPARE(focused(), static_cast<QWidget*>(lowest));
    QTest::keyClick(focused(), Qt::Key_Home);
    QCOMPARE(focused(), static_cast<QWidget*>(card));
    QTest::keyClick(card, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(has_notification(window.distros_page, "Success"), 15000);

    // Back to the pane (its last entry, About at the foot), up to "Install", Enter.
    QVERIFY(press_until(Qt::Key_Backtab, [&](QWidget* w) {
        return window.navigation_items().contains(qobject_cast<QAbstractButton*>(w));
    }));
    QVERIFY(press_until(Qt::Key_Up, [&](QWidget* w) {
        return w == window.navigation_item(QStringLiteral("InstallPage"));
    }));
    QTest::keyClick(focused(), Qt::Key_Return);
    QCOMPARE(window.current_page(), static_cast<QWidget*>(window.install_page));

    QVERIFY(press_until(Qt::Key_Tab, [](QWidget* w) {
        return qobject_cast<kelvane::AvailableDistroListItem*>(w);
    }));
    auto* item = qobject_cast<kelvane::AvailableDistroListItem*>(focused());
    QTest::keyClick(item, Qt::Key_Down); // along the list
    item = qobject_cast<kelvane::AvailableDistroListItem*>(focused());
    QVERIFY(item);
    QTest::keyClick(item, Qt::Key_Space);
    auto* label = window.install_page->findChild<QLabel*>(QStringLiteral("selected_label"));
    QCOMPARE(label->text(), QStringLiteral("Selected: ") + item->friendly_name);
    auto* install = window.install_page->findChild<QAbstractButton*>(QStringLiteral("install_btn"));
    QVERIFY(press_until(Qt::Key_Tab, [&](QWidget* w) { return w == install; }));
    QTest::keyClick(install, Qt::Key_Space);
    QVERIFY(!install->isEnabled());
    QVERIFY(window.install_page->isAncestorOf(focused()));
    QTRY_VERIFY_WITH_TIMEOUT(has_notification(window.install_page, "Installer Launched"), 15000);
    QTRY_COMPARE(focused(), static_cast<QWidget*>(install));

    // Shown again, the distributions page takes the focus to its first card, not wherever Qt
    // sent it when the install page hid.
    window.set_current_item(window.distros_page->objectName());
    // Polling rebuilds the cards meanwhile: the first card is looked up each time.
    QTRY_VERIFY(focused() &&
                focused() == window.distros_page->findChildren<kelvane::DistroCard*>().value(0));
}

// The three rows differ in what has the focus when the list is rebuilt. The string is compared
// with a button's text and with its tool tip, as an icon-only button has no text to match.
void TestMainWindow::focus_kept_across_a_rebuild_data() {
    QTest::addColumn<QString>("button"); // the card's button to focus, or none: the card
    QTest::newRow("the card") << QString();
    QTest::newRow("a button of the card") << QStringLiteral("Export");
    QTest::newRow("its icon-only button") << QStringLiteral("More actions");
}

void TestMainWindow::focus_kept_across_a_rebuild() {
    QFETCH(QString, button);
    SimWindow sim;
    MainWindow& window = sim.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_VERIFY_WITH_TIMEOUT(window.distros_page->findChildren<kelvane::DistroCard*>().size() > 1,
                             15000);
    QTRY_VERIFY(focused());
    // The column is one Tab stop: Tab to the first card, Down to Debian, Tab into its buttons.
    QVERIFY(
        press_until(Qt::Key_Tab, [](QWidget* w) { return qobject_cast<kelvane::DistroCard*>(w); }));
    QVERIFY(press_until(Qt::Key_Down, [](QWidget* w) {
        auto* card = qobject_cast<kelvane::DistroCard*>(w);
        return card && card->distro.name == QLatin1String("Debian");
    }));
    if (!button.isEmpty()) {
        QVERIFY(press_until(Qt::Key_Tab, [&](QWidget* w) {
            auto* card = qobject_cast<kelvane::DistroCard*>(w->parentWidget());
            auto* b = qobject_cast<QAbstractButton*>(w);
            return card && card->distro.name == QLatin1String("Debian") && b &&
                   (b->text() == button || b->toolTip() == button);
        }));
    }
    QPointer<QWidget> before = focused();

    window.distros_page->refresh();
    QTRY_VERIFY_WITH_TIMEOUT(before.isNull(), 15000); // the old card is gone
    QWidget* now = focused();
    QVERIFY(now);
    auto* card = qobject_cast<kelvane::DistroCard*>(button.isEmpty() ? now : now->parentWidget());
    QVERIFY(card);
    QCOMPARE(card->distro.name, QStringLiteral("Debian"));
    if (!button.isEmpty()) {
        auto* b = qobject_cast<QAbstractButton*>(now);
        QVERIFY(b && (b->text() == button || b->toolTip() == button));
    }
}

// Widgets need a full QApplication, which this macro creates before any test runs.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
