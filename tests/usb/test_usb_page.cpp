// The USB sharing page on its own: the state colours, the guard against acting on nothing,
// failed listings, the target drop-down, the force option and usbipd.exe's refusals.

#include "usb_test_helpers.h"

#include "app/app_colors.h"
#include "app/pages/usb_page.h"
#include "app/workers/usb_worker.h"
#include "app/workers/worker.h"
#include "kit/busy_bar.h"
#include "kit/menu.h"
#include "kit/notification.h"
#include "kit/theme.h"
#include "support/sim_env.h"

#include <QAction>
#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace usbtest;

class TestUsbPage : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void state_colour_data();
    void state_colour();
    void state_colours_legible_in_both_themes();
    void action_without_selection_starts_nothing_data();
    void action_without_selection_starts_nothing();
    void failed_listing_keeps_rows();
    void only_an_acted_on_row_is_selected_again();
    void distro_listing_resets_choice();
    void bind_force_option_data();
    void bind_force_option();
    void refusal_without_admin_rights_data();
    void refusal_without_admin_rights();

private:
    /// Builds the page and waits until both of its first listings have landed.
    void open_page(int rows, int distros);

    // Declared before the page, so the page is destroyed first even without cleanup().
    std::unique_ptr<simenv::SimEnvironment> _env;
    std::unique_ptr<kelvane::UsbPage> _page;
};

void TestUsbPage::init() {
    _env = std::make_unique<simenv::SimEnvironment>();
    _env->set_distros({{"Ubuntu", "Running", 2, true}, {"Debian", "Stopped", 2, false}});
    // Rows 0 and 1 are free to bind and row 2 is already shared, so it can be unbound. The tests
    // below pick their rows by these states.
    _env->set_usb_devices({
        {"1-1", "1a2b:3c4d", "USB Input Device", "Not shared", {}},
        {"1-4", "2b3c:4d5e", "Bluetooth Adapter", "Not shared", {}},
        {"2-3", "3c4d:5e6f", "USB Serial Device (COM3)", "Shared", {}},
    });
}

void TestUsbPage::cleanup() {
    // The workers must end while the page and the environment they run against still exist, so
    // both are released only after this wait.
    if (_page)
        QTRY_VERIFY_WITH_TIMEOUT(workers_idle(_page.get()), 30000);
    _page.reset();
    _env.reset();
}

// Faults, rights and lists have to be set before this call, because building the page starts its
// first listings.
void TestUsbPage::open_page(int rows, int distros) {
    _page = std::make_unique<kelvane::UsbPage>();
    _page->resize(1000, 800);
    _page->show();
    QVERIFY(QTest::qWaitForWindowExposed(_page.get()));
    // Devices and distributions come from separate listings that can finish in either order, so
    // each is awaited on its own.
    QTRY_COMPARE_WITH_TIMEOUT(table(_page.get())->rowCount(), rows, simenv::program_wait_ms);
    // The drop-down has a "(default)" entry ahead of the distributions, so 2 distributions make 3
    // entries.
    QTRY_COMPARE_WITH_TIMEOUT(child<QComboBox>(_page.get(), "distro_combo")->count(), distros + 1,
                              simenv::program_wait_ms);
}

void TestUsbPage::state_colour_data() {
    QTest::addColumn<QByteArray>("busid");        // empty: behind an incompatible hub
    QTest::addColumn<QByteArray>("state_column"); // empty: the row has no state column
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("colour"); // empty: the table's default
    // The actions that apply, by letter: Bind, Attach, Detach, Unbind in the action bar; Keep
    // attached, alLow, Remove the allowance in the row's menu.
    QTest::addColumn<QString>("enabled");

    // The letters are compared as one string, so they must keep the order in which the test
    // collects them: b, a, d, u, then k, l, r.
    QTest::newRow("not shared is blue")
        << QByteArray("1-4") << QByteArray("Not shared") << "Not shared"
        << "#0078D4"
        << "bl";
    // Everything but Detach applies, Bind included, although the device is shared already.
    QTest::newRow("shared is blue") << QByteArray("1-4") << QByteArray("Shared") << "Shared"
                                    << "#0078D4"
                                    << "bauklr";
    QTest::newRow("shared (forced) is blue")
        << QByteArray("1-4") << QByteArray("Shared (forced)") << "Shared (forced)"
        << "#0078D4"
        << "bauklr";
    QTest::newRow("attached is green") << QByteArray("1-4") << QByteArray("Attached") << "Attached"
                                       << "#107C10"
                                       << "duklr";
    // An allowed device can be bound or attached, but there is nothing to detach or unbind, and
    // allowing it again is not offered.
    QTest::newRow("allowed is purple") << QByteArray("1-4") << QByteArray("Allowed") << "Allowed"
                                       << "#744DA9"
                                       << "bakr";
    // Without a bus id there is nothing to name in a command, so even the row's menu has no
    // enabled action.
    QTest::newRow("incompatible hub is amber, nothing applies")
        << QByteArray() << QByteArray("Incompatible hub") << "Incompatible hub"
        << "#8A5300"
        << "";
    // Blue like a shared device, yet all seven actions stay on, as for an unknown state: this
    // state rules none of them out.
    QTest::newRow("bound is blue")
        << QByteArray("1-4") << QByteArray("Bound (forced)") << "Bound (forced)"
        << "#0078D4"
        << "baduklr";
    QTest::newRow("unknown is default")
        << QByteArray("1-4") << QByteArray() << "Unknown" << QString() << "baduklr";
    // The upper case shows that matching ignores case. Attached decides the actions as well as the
    // colour: they are the same letters as in the plain attached row.
    QTest::newRow("both words: green wins")
        << QByteArray("1-4") << QByteArray("SHARED, ATTACHED") << "SHARED, ATTACHED"
        << "#107C10"
        << "duklr";
}

void TestUsbPage::state_colour() {
    QFETCH(QByteArray, busid);
    QFETCH(QByteArray, state_column);
    QFETCH(QString, shown);
    QFETCH(QString, colour);
    QFETCH(QString, enabled);

    // Padding to 7 puts the hardware id under its heading: "1-4" gets four blanks, and an empty
    // bus id becomes seven, which keeps the other columns in place.
    QByteArray row = busid.leftJustified(7, ' ') + "2b3c:4d5e  Bluetooth Adapter";
    // The gap of four blanks sets the state apart from the device name, which itself contains a
    // single blank.
    if (!state_column.isEmpty())
        row += "    " + state_column;
    simenv::Fault listing;
    // The fault only replaces the program's output here. With exit code 0 the page takes the text
    // as a listing that succeeded.
    listing.exit_code = 0;
    listing.out = "Connected:\r\nBUSID  VID:PID    DEVICE             STATE\r\n" + row +
                  "\r\n\r\nPersisted:\r\nGUID  DEVICE\r\n";
    // Must come before the page is built, or its first listing would show the three devices from
    // init().
    _env->set_fault("usbipd.exe", "list", listing);
    // One row is expected because the Persisted section holds just its heading.
    open_page(1, 2);

    QTableWidget* t = table(_page.get());
    QCOMPARE(t->item(0, 0)->text(), QString::fromLatin1(busid));
    QCOMPARE(t->item(0, 1)->text(), QStringLiteral("Bluetooth Adapter"));
    QCOMPARE(t->item(0, 2)->text(), shown);
    QCOMPARE(t->item(0, 3)->text(), QString());
    // An invalid value means that no brush was set on the item, which is how the default colour is
    // recognised.
    const QVariant foreground = t->item(0, 2)->data(Qt::ForegroundRole);
    if (colour.isEmpty())
        QVERIFY2(!foreground.isValid(), "the default colour is the table's own");
    else
        QCOMPARE(foreground.value<QBrush>().color(), QColor(colour));

    // With nothing selected the buttons can still be clicked and only give a warning, so their
    // enabled state says something about this device only once its row is selected.
    click_row(t, 0);
    QString applies;
    for (const auto& [letter, name] :
         {std::pair{'b', "bind_btn"}, std::pair{'a', "attach_btn"}, std::pair{'d', "detach_btn"},
          std::pair{'u', "unbind_btn"}}) {
        auto* button = child<QAbstractButton>(_page.get(), name);
        if (button->isEnabled())
            applies += QLatin1Char(letter);
        else // a disabled action says why
            QVERIFY2(button->toolTip().endsWith(QLatin1Char('.')), qPrintable(button->toolTip()));
    }
    // The menu is built without being shown, so no popup has to be closed afterwards. The caller
    // owns it.
    std::unique_ptr<kit::Menu> menu(_page->make_row_menu(0));
    for (const auto& [letter, name] :
         {std::pair{'k', "keep_attached_action"}, std::pair{'l', "allow_action"},
          std::pair{'r', "remove_allowance_action"}}) {
        auto* action = menu->findChild<QAction*>(QLatin1String(name));
        QVERIFY2(action, name);
        if (action->isEnabled())
            applies += QLatin1Char(letter);
        else
            QVERIFY2(!action->toolTip().isEmpty(), name);
    }
    QCOMPARE(applies, enabled);
}

namespace {

// WCAG 2 contrast ratio of two opaque colours.
double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        // Turns an sRGB channel into linear light before weighting. The values near black follow a
        // straight line, the others a power curve.
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        // The weights add up to 1, so white has luminance 1 and black 0. Green counts most because
        // the eye is most sensitive to it.
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Blends a translucent colour onto an opaque one, since contrast() ignores alpha. White at alpha
// 0.25 over black gives 0.25 in each channel. The alpha of `bottom` is not used, so it must be
// opaque already.
QColor over(const QColor& top, const QColor& bottom) {
    const double a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + bottom.redF() * (1 - a)),
                            float(top.greenF() * a + bottom.greenF() * (1 - a)),
                            float(top.blueF() * a + bottom.blueF() * (1 - a)));
}

} // namespace

// The colours of their own that Allowed and Incompatible hub have: at least 4.5:1 on the table's
// rows, plain and selected, light and dark. (Green and blue are the design's exact colours in
// the light theme; the dark ones are checked with the window's other coloured texts.)
void TestUsbPage::state_colours_legible_in_both_themes() {
    using R = kit::Theme::Role;
    using kelvane::AppColor;
    for (const kit::Theme::Mode mode : {kit::Theme::Mode::light, kit::Theme::Mode::dark}) {
        kit::theme().set_mode(mode);
        const kit::Theme& t = kit::theme();
        // The layers are blended from the window upwards, each on the result of the one before, so
        // that every `bottom` passed to over() is already opaque. Another order would give a
        // background that is never on screen.
        const QColor layer = over(t.color(R::layer_fill), t.color(R::window_background));
        const QColor card = over(t.color(R::card_background), layer);
        const QColor selected = over(t.color(R::subtle_hover), card);
        for (const AppColor role : {AppColor::status_allowed, AppColor::status_incompatible}) {
            // Looked up inside the loop, after the mode is set, so that the colour belongs to the
            // theme being checked.
            const QColor fg = kelvane::app_color(role);
            for (const QColor& bg : {card, selected})
                QVERIFY2(contrast(fg, bg) >= 4.5,
                         qPrintable(QStringLiteral("%1 on %2: %3:1 (%4)")
                                        .arg(fg.name(), bg.name())
                                        .arg(contrast(fg, bg), 0, 'f', 2)
                                        .arg(t.is_dark() ? "dark" : "light")));
        }
    }
    // The theme is shared by the whole process, so the light mode is put back for the tests that
    // run after this one.
    kit::theme().set_mode(kit::Theme::Mode::light);
}

void TestUsbPage::action_without_selection_starts_nothing_data() {
    QTest::addColumn<QByteArray>("button");
    for (const char* name : {"bind_btn", "attach_btn", "detach_btn", "unbind_btn"})
        QTest::newRow(name) << QByteArray(name);
}

void TestUsbPage::action_without_selection_starts_nothing() {
    QFETCH(QByteArray, button);
    open_page(3, 2);
    // Makes sure that the page does not select a row by itself after its first listing; otherwise
    // the click below would act on a device.
    QVERIFY(selected_rows(table(_page.get())).isEmpty());

    click(_page.get(), button.constData());
    // Looked for without a retry: the warning must be up as soon as the click returns, since no
    // program has to run for it.
    kit::Notification* n = notification(_page.get(), "No selection",
                                        "Please select a USB device from the table first.");
    QVERIFY(n);
    QCOMPARE(n->kind(), kit::NotificationKind::warning);
    QCOMPARE(n->duration_ms(), 3000);
    QVERIFY(_page->findChildren<kelvane::ActionWorker*>().isEmpty());
    // Every usbipd.exe call so far must be a listing. Comparing the two counts allows for any
    // number of listings: with 2 of them both sides are 2, while a stray bind would make it 3
    // against 2.
    QCOMPARE(_env->calls("usbipd.exe").size(), usbipd_calls(*_env, "list").size());
}

void TestUsbPage::failed_listing_keeps_rows() {
    open_page(3, 2);
    QTableWidget* t = table(_page.get());
    const QStringList rows = busids(t);
    // Row 1 is device 1-4. The bind at the end relies on this selection and does not select again.
    t->selectRow(1);

    simenv::Fault broken;
    // Exit code 1 with empty output and a message on the error stream makes the listing fail as a
    // whole, so there are no rows to show in place of the old ones.
    broken.exit_code = 1;
    broken.out = QByteArray();
    broken.err = "usbipd: error: The service is currently not running.";
    _env->set_fault("usbipd.exe", "list", broken);
    click(_page.get(), "refresh_btn");
    QTRY_VERIFY_WITH_TIMEOUT(notification(_page.get(), "USB Warning",
                                          "usbipd: error: The service is currently not running."),
                             simenv::program_wait_ms);
    QCOMPARE(notification(_page.get(), "USB Warning")->duration_ms(), 0); // until one succeeds
    QCOMPARE(busids(t), rows);
    // Checked after the warning has appeared, so the failed listing has already been handled and
    // could have cleared the selection.
    QCOMPARE(selected_rows(t), QList<int>{1});

    // The rows kept still act on their devices.
    _env->clear_faults();
    click(_page.get(), "bind_btn");
    QTRY_VERIFY_WITH_TIMEOUT(notification(_page.get(), "Success", "Device 1-4 bound successfully."),
                             simenv::program_wait_ms);
    // value(0) gives an empty list if there was no bind call, so the comparison fails with a
    // message and does not read past the end.
    QCOMPARE(usbipd_calls(*_env, "bind").value(0),
             (QStringList{"usbipd.exe", "bind", "--busid", "1-4"}));
}

void TestUsbPage::only_an_acted_on_row_is_selected_again() {
    open_page(3, 2);
    QTableWidget* t = table(_page.get());
    // Taken before the refresh, so that a higher count later proves that a new listing was
    // started.
    const int listings = usbipd_calls(*_env, "list").size();

    // Picked but never acted on: the next listing leaves nothing selected.
    t->selectRow(2);
    click(_page.get(), "refresh_btn");
    QTRY_VERIFY_WITH_TIMEOUT(usbipd_calls(*_env, "list").size() > listings,
                             simenv::program_wait_ms);
    // A second wait is needed because the call is recorded when the program runs, which can be
    // before the page has rebuilt its rows.
    QTRY_VERIFY_WITH_TIMEOUT(selected_rows(t).isEmpty(), simenv::program_wait_ms);

    // A device acted on stays remembered, also after a later refresh.
    t->selectRow(2);
    // Unbind applies because device 2-3 in row 2 starts out as Shared.
    click(_page.get(), "unbind_btn");
    QTRY_VERIFY_WITH_TIMEOUT(
        notification(_page.get(), "Success", "Device 2-3 unbound successfully."),
        simenv::program_wait_ms);
    // The changed state shows that the listing after the unbind has reached the table. Only then
    // does the selection tell whether the row was picked again, so it is checked without a retry.
    QTRY_COMPARE_WITH_TIMEOUT(t->item(2, 2)->text(), QStringLiteral("Not shared"),
                              simenv::program_wait_ms);
    QCOMPARE(selected_rows(t), QList<int>{2});
}

void TestUsbPage::distro_listing_resets_choice() {
    // Built without open_page(), which would wait for the listings: the checks below are about the
    // moment before any result has arrived. No event loop runs in between.
    _page = std::make_unique<kelvane::UsbPage>();
    auto* combo = child<QComboBox>(_page.get(), "distro_combo");
    auto* bar = child<kit::IndeterminateProgressBar>(_page.get(), "progress");
    // Nothing listed yet: no entries, only the placeholder, and the busy bar up.
    QCOMPARE(combo->count(), 0);
    QCOMPARE(combo->currentText(), QString());
    QCOMPARE(combo->placeholderText(), QStringLiteral("(default)"));
    // isHidden() and not isVisible(), because the page is never shown in this test and its
    // children would count as invisible whatever their own state.
    QVERIFY(!bar->isHidden());

    QTRY_COMPARE_WITH_TIMEOUT(combo->count(), 3, simenv::program_wait_ms);
    // Awaited separately from the drop-down, since the device listing may still be running when
    // the distributions are in.
    QTRY_VERIFY_WITH_TIMEOUT(bar->isHidden(), simenv::program_wait_ms);
    // Index 0 is "(default)" and 1 is Ubuntu, so 2 is Debian.
    combo->setCurrentIndex(2);
    QCOMPARE(combo->currentText(), QStringLiteral("Debian"));

    // Alpine goes last, which leaves Debian at index 2. A choice carried over by index or by name
    // would therefore still show Debian and be caught below.
    _env->set_distros({{"Ubuntu", "Running", 2, true},
                       {"Debian", "Stopped", 2, false},
                       {"Alpine", "Stopped", 2, false}});
    click(_page.get(), "refresh_btn");
    // Checked straight after the click: the bar must be up before any result can arrive.
    QVERIFY(!bar->isHidden());
    QTRY_COMPARE_WITH_TIMEOUT(combo->count(), 4, simenv::program_wait_ms);
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i);
    QCOMPARE(entries, (QStringList{"(default)", "Ubuntu", "Debian", "Alpine"}));
    // Nothing chosen any more: the placeholder or the "(default)" entry shows.
    QVERIFY2(combo->currentIndex() <= 0, qPrintable(combo->currentText()));
    QTRY_VERIFY_WITH_TIMEOUT(bar->isHidden(), simenv::program_wait_ms);
}

void TestUsbPage::bind_force_option_data() {
    QTest::addColumn<bool>("force");
    QTest::newRow("ticked") << true;
    QTest::newRow("not ticked") << false;
}

void TestUsbPage::bind_force_option() {
    QFETCH(bool, force);
    open_page(3, 2);
    QTableWidget* t = table(_page.get());
    auto* check = child<QCheckBox>(_page.get(), "force_check");
    QVERIFY(!check->isChecked());
    if (force)
        QTest::mouseClick(check, Qt::LeftButton);
    // Confirms that the click really reached the box; a missed click would otherwise look like a
    // fault in the command line.
    QCOMPARE(check->isChecked(), force);

    t->selectRow(0);
    click(_page.get(), "bind_btn");
    QTRY_VERIFY_WITH_TIMEOUT(notification(_page.get(), "Success", "Device 1-1 bound successfully."),
                             simenv::program_wait_ms);
    QStringList expected{"usbipd.exe", "bind", "--busid", "1-1"};
    if (force)
        expected << "--force";
    // The complete list is compared, so a second bind call or an extra argument fails too. Ticked,
    // the one call ends in --force; not ticked, it ends in the bus id.
    QCOMPARE(usbipd_calls(*_env, "bind"), QList<QStringList>{expected});

    // The refresh after the bind shows the device shared and leaves the option as it was.
    QTRY_VERIFY_WITH_TIMEOUT(t->item(0, 2)->text() != QStringLiteral("Not shared"),
                             simenv::program_wait_ms);
    // Read only after the new state has arrived, so a refresh that reset the box would be noticed.
    QCOMPARE(check->isChecked(), force);
}

void TestUsbPage::refusal_without_admin_rights_data() {
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("row");
    // Each button gets a row where it is enabled: row 0 is not shared and can be bound, row 2 is
    // shared and can be unbound.
    QTest::newRow("bind") << QByteArray("bind_btn") << "bind" << 0;
    QTest::newRow("unbind") << QByteArray("unbind_btn") << "unbind" << 2;
}

void TestUsbPage::refusal_without_admin_rights() {
    QFETCH(QByteArray, button);
    QFETCH(QString, command);
    QFETCH(int, row);
    _env->set_elevated(false);
    open_page(3, 2);
    QTableWidget* t = table(_page.get());
    // Remembered as the page shows it before the attempt, to be compared with the environment's
    // own state at the end.
    const QString state = t->item(row, 2)->text();
    const int listings = usbipd_calls(*_env, "list").size();

    t->selectRow(row);
    click(_page.get(), button.constData());
    // Awaited by title alone, so that an unexpected text fails in the content check below, which
    // prints both texts, and not as a timeout here.
    QTRY_VERIFY_WITH_TIMEOUT(notification(_page.get(), "Error"), simenv::program_wait_ms);
    kit::Notification* n = notification(_page.get(), "Error");
    QCOMPARE(n->kind(), kit::NotificationKind::error);
    // It asks whether to run it as administrator, so it stays until answered or closed.
    QCOMPARE(n->duration_ms(), 0);
    QVERIFY(n->action_button());
    QCOMPARE(n->action_button()->text(), QStringLiteral("Run as administrator"));
    QCOMPARE(n->content(), QStringLiteral("usbipd: error: Access denied; this operation requires "
                                          "administrator privileges."));
    // Exactly one call: the command is not run again before the user has answered the offer.
    QCOMPARE(usbipd_calls(*_env, command).size(), 1);

    // A refusal is followed by a refresh too, and changed nothing.
    QTRY_VERIFY_WITH_TIMEOUT(usbipd_calls(*_env, "list").size() > listings,
                             simenv::program_wait_ms);
    // Read from the environment and not from the table, which could still show the old state for
    // lack of a refresh.
    QCOMPARE(_env->usb_devices().value(row).state, state);
}

QTEST_MAIN(TestUsbPage)
#include "test_usb_page.moc"
