// The theme changes while the window is open: every page repaints in the new mode, the coloured
// texts take the new mode's shades, and on Windows the system's broadcast brings the change.

#include "app/app_colors.h"
#include "app/main_window.h"
#include "app/pages/distros_page.h"
#include "app/pages/install_page.h"
#include "app/pages/usb_page.h"
#include "kit/dialog.h"
#include "kit/labels.h"
#include "kit/notification.h"
#include "kit/theme.h"
#include "support/sim_env.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QThread>

#ifdef Q_OS_WIN
#include <QSettings>
#include <windows.h>
#endif

using kelvane::AppColor;
using kelvane::MainWindow;
using Mode = kit::Theme::Mode;

namespace {

// Checks that a change of theme reaches widgets that are already on screen. Each test builds a
// SimWindow over a simulated environment, waits for its lists to fill, then photographs the pages
// and reads label colours before and after the change. One test switches the theme directly and
// compares with a window built in the new mode; the other, on Windows, goes through the registry
// and a broadcast. The theme is shared by the whole process, so the mode is set before a window is
// built and put back after each test. These keys are the routes that set_current_item takes.
const char* const page_keys[] = {"DistrosPage", "UsbPage", "InstallPage"};

// The environment is declared before the window, so it is built first and destroyed last. The
// pointer lets the window wait until the demo state is seeded.
struct SimWindow {
    SimWindow() {
        // The pages list while they are built, so the demo data has to be there first.
        env.seed_demo();
        window = std::make_unique<MainWindow>();
    }
    ~SimWindow() {
        // This runs before the members are destroyed: a QThread must not be destroyed while it
        // runs, and the workers still need the environment.
        for (QThread* worker : window->findChildren<QThread*>())
            worker->wait();
    }
    simenv::SimEnvironment env;
    std::unique_ptr<MainWindow> window;
};

// Shown and listed: cards, catalogue items and USB rows are there.
void show_listed(MainWindow& window) {
    window.resize(1100, 720);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The lists arrive from worker threads, hence the polling. findChildren also finds the items
    // of pages that are not showing.
    QTRY_VERIFY_WITH_TIMEOUT(window.distros_page->findChildren<kelvane::DistroCard*>().size() > 1,
                             15000);
    QTRY_VERIFY_WITH_TIMEOUT(
        !window.install_page->findChildren<kelvane::AvailableDistroListItem*>().isEmpty(), 15000);
    auto* table = window.usb_page->findChild<QTableWidget*>(QStringLiteral("table"));
    QTRY_VERIFY_WITH_TIMEOUT(table->rowCount() > 0, 15000);
}

// The colour that covers most of a picture: a page's background.
QRgb dominant(const QImage& image) {
    // Samples every second pixel of every second row, about a quarter of the picture: 550 x 360
    // samples for one of 1100 x 720.
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); y += 2) {
        // The cast needs 32 bits per pixel, so callers convert to RGB32 first.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); x += 2)
            ++counts[line[x]];
    }
    QRgb best = 0;
    int most = 0;
    // On a tie the colour met first stays, and a hash has no fixed order; the result is dependable
    // only where one colour clearly leads. An empty picture gives 0.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return best;
}

// Each page's background, as painted now.
QHash<QString, QRgb> page_backgrounds(MainWindow& window) {
    QHash<QString, QRgb> backgrounds;
    for (const char* key : page_keys) {
        // Only the current page is painted in the window, so each is brought up before its picture
        // is taken.
        window.set_current_item(QLatin1String(key));
        QWidget* page = window.current_page();
        // As the window shows it: the page is transparent over the window's content layer.
        const QImage image = window.grab(QRect(page->mapTo(&window, QPoint(0, 0)), page->size()))
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        backgrounds.insert(QLatin1String(key), dominant(image));
    }
    // Leaves the window on the same page after each round, whichever was photographed last.
    window.set_current_item(QStringLiteral("DistrosPage"));
    return backgrounds;
}

QImage grab(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor text_colour(QLabel* label) {
    // A label that has not been shown yet may still lack its final palette; polishing settles it.
    label->ensurePolished();
    return label->palette().color(QPalette::WindowText);
}

// The texts that wear the application's own colours, each in its colour for the current mode.
void check_coloured_texts(MainWindow& window) {
    // Counts the comparisons made, since loops over empty lists would pass without checking a
    // thing.
    int checked = 0;
    for (kelvane::DistroCard* card : window.distros_page->findChildren<kelvane::DistroCard*>()) {
        const bool running =
            card->distro.state.compare(QLatin1String("running"), Qt::CaseInsensitive) == 0;
        for (QLabel* label : card->findChildren<QLabel*>()) {
            // A badge is a QLabel too, so it is tried first and checked by its own two colours.
            if (auto* badge = qobject_cast<kit::Badge*>(label)) {
                QCOMPARE(badge->fill_color(), kelvane::app_color(AppColor::default_badge));
                QCOMPARE(badge->text_color(), kelvane::app_color(AppColor::default_badge_text));
                ++checked;
            } else if (label->text().startsWith(QStringLiteral("● "))) {
                QCOMPARE(text_colour(label),
                         kelvane::app_color(running ? AppColor::status_running
                                                    : AppColor::status_stopped));
                ++checked;
            }
        }
    }
    for (auto* item : window.install_page->findChildren<kelvane::AvailableDistroListItem*>()) {
        for (kit::CaptionLabel* label : item->findChildren<kit::CaptionLabel*>()) {
            // Only the caption that carries the friendly name wears the muted colour checked here.
            if (label->text() == item->friendly_name) {
                QCOMPARE(text_colour(label), kelvane::app_color(AppColor::caption_muted));
                ++checked;
            }
        }
    }
    auto* table = window.usb_page->findChild<QTableWidget*>(QStringLiteral("table"));
    for (int row = 0; row < table->rowCount(); ++row) {
        // Column 2 holds the device's state. Rows in other states are passed over and not counted.
        const QTableWidgetItem* state = table->item(row, 2);
        if (state->text() == QLatin1String("Attached")) {
            QCOMPARE(state->foreground().color(), kelvane::app_color(AppColor::status_running));
            ++checked;
        } else if (state->text().startsWith(QLatin1String("Shared"))) {
            QCOMPARE(state->foreground().color(), kelvane::app_color(AppColor::status_shared));
            ++checked;
        }
    }
    QVERIFY2(checked > 5, "too few coloured texts were found to check");
    // The theme's own texts: light on dark, dark on light (the badge's text is the exception).
    for (QLabel* label : window.findChildren<QLabel*>()) {
        // Labels under a hidden widget and labels without text are skipped along with the badges.
        if (qobject_cast<kit::Badge*>(label) || !label->isVisibleTo(&window) ||
            label->text().isEmpty())
            continue;
        // Lightness runs from 0 to 255. A text at 200 counts as light: it passes in dark mode and
        // fails in light mode.
        const bool light_text = text_colour(label).lightness() > 128;
        QVERIFY2(light_text == kit::theme().is_dark(), qPrintable(label->text()));
    }
}

#ifdef Q_OS_WIN
const QString personalize = QStringLiteral(
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize");

// Writes the "apps" setting as the Settings app does and sends its broadcast.
void switch_windows_to(Mode mode) {
    // The temporary QSettings is gone at the end of this statement, so the value is written before
    // the broadcast tells others to read it.
    QSettings(personalize, QSettings::NativeFormat)
        .setValue(QStringLiteral("AppsUseLightTheme"), mode == Mode::light ? 1 : 0);
    DWORD_PTR answer = 0;
    // Goes to all top-level windows, this process's own included, and waits up to 5000 ms for
    // each, without waiting on one that hangs. The string names what changed.
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0,
                        reinterpret_cast<LPARAM>(L"ImmersiveColorSet"), SMTO_ABORTIFHUNG, 5000,
                        &answer);
}
#endif

} // namespace

class TestLiveTheme : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test and each data row, also after a failure, so a dark mode
    // does not leak into the next.
    void cleanup() { kit::theme().set_mode(Mode::light); }
    void every_page_repaints_data();
    void every_page_repaints();
    void follows_the_windows_setting();
};

void TestLiveTheme::every_page_repaints_data() {
    QTest::addColumn<Mode>("from");
    QTest::addColumn<Mode>("to");
    QTest::newRow("light to dark") << Mode::light << Mode::dark;
    QTest::newRow("dark to light") << Mode::dark << Mode::light;
}

// A page switched while it shows looks as a page built in the new mode does.
void TestLiveTheme::every_page_repaints() {
    QFETCH(Mode, from);
    QFETCH(Mode, to);
    QHash<QString, QRgb> built_in_new_mode;
    {
        // The reference window is built wholly in the new mode. The block destroys it before the
        // mode goes back, so it takes no part in the switch under test.
        kit::theme().set_mode(to);
        SimWindow fresh;
        show_listed(*fresh.window);
        built_in_new_mode = page_backgrounds(*fresh.window);
    }
    kit::theme().set_mode(from);
    SimWindow sim;
    MainWindow& window = *sim.window;
    show_listed(window);
    const QHash<QString, QRgb> before = page_backgrounds(window);
    // A banner and a dialog open while it changes.
    kit::Notification::show(window.distros_page, kit::NotificationKind::info, u"Shown"_qs,
                            u"While the theme changes."_qs, 0);
    // Declared after sim, so it is destroyed before the window it is given as parent.
    kit::ConfirmDialog open_dialog(u"Remove Distribution"_qs, u"Are you sure?"_qs, &window);
    open_dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&open_dialog));

    // The switch under test, with the window, banner and dialog all open.
    kit::theme().set_mode(to);
    // The widgets take the application's new palette from the event loop, as in the running
    // application.
    QCoreApplication::processEvents();
    const QHash<QString, QRgb> after = page_backgrounds(window);
    for (const char* key : page_keys) {
        const QString page = QLatin1String(key);
        // Without this, a theme whose two modes painted alike would still pass the next
        // comparison.
        QVERIFY2(before.value(page) != after.value(page), key);
        QCOMPARE(QColor(after.value(page)), QColor(built_in_new_mode.value(page)));
    }
    check_coloured_texts(window);
    // A dialog built after the switch is the reference for the one that lived through it; both
    // have the same texts.
    kit::ConfirmDialog new_dialog(u"Remove Distribution"_qs, u"Are you sure?"_qs, &window);
    new_dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&new_dialog));
    QCOMPARE(grab(open_dialog), grab(new_dialog));
    // Labels are paired by object name, as the two dialogs are separate sets of widgets.
    for (QLabel* label : open_dialog.findChildren<QLabel*>())
        QCOMPARE(text_colour(label),
                 text_colour(new_dialog.findChild<QLabel*>(label->objectName())));
}

void TestLiveTheme::follows_the_windows_setting() {
#ifndef Q_OS_WIN
    QSKIP("The settings broadcast is Windows'; this runs in the Windows build, under Wine.");
#else
    QSettings key(personalize, QSettings::NativeFormat);
    // The user's own setting, read before the first switch and written back at the end.
    const QVariant before = key.value(QStringLiteral("AppsUseLightTheme"));
    // Starts from a known value, so the first reading does not depend on how the machine is set.
    switch_windows_to(Mode::light);
    kit::theme().follow_system();
    QVERIFY(!kit::theme().is_dark());
    SimWindow sim;
    MainWindow& window = *sim.window;
    show_listed(window);
    const QHash<QString, QRgb> light = page_backgrounds(window);

    switch_windows_to(Mode::dark);
    // Polled, since the theme may react only after the broadcast has returned.
    QTRY_VERIFY(kit::theme().is_dark());
    QCoreApplication::processEvents(); // the widgets' new palette, as above
    const QHash<QString, QRgb> dark = page_backgrounds(window);
    // No reference window here: a background in the darker half of the scale is enough. Inside the
    // loop, key is the page's name and hides the QSettings above.
    for (const char* key : page_keys)
        QVERIFY2(QColor(dark.value(QLatin1String(key))).lightness() < 128, key);
    check_coloured_texts(window);

    switch_windows_to(Mode::light);
    QTRY_VERIFY(!kit::theme().is_dark());
    QCoreApplication::processEvents();
    // After light, dark and light again, all three backgrounds must equal those of the first
    // round.
    QCOMPARE(page_backgrounds(window), light);

    // An invalid value means the entry did not exist, so it is removed again instead of being
    // written.
    if (before.isValid())
        key.setValue(QStringLiteral("AppsUseLightTheme"), before);
    else
        key.remove(QStringLiteral("AppsUseLightTheme"));
#endif
}

// Widgets need a full QApplication, which this main creates.
QTEST_MAIN(TestLiveTheme)
#include "test_live_theme.moc"
