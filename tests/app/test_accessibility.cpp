// What a screen reader finds: every page's accessibility tree in both themes, the words of the
// cards, catalogue items and USB rows, and the banners' announcements.

#include "app/main_window.h"
#include "app/pages/distros_page.h"
#include "app/pages/duplicate_dialog.h"
#include "app/pages/install_page.h"
#include "app/pages/usb_page.h"
#include "kit/notification.h"
#include "kit/theme.h"
#include "support/sim_env.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <functional>

using kelvane::MainWindow;
using Mode = kit::Theme::Mode;

namespace {

struct SimWindow {
    SimWindow() {
        env.seed_demo();
        window = std::make_unique<MainWindow>();
        window->resize(1100, 720);
        window->show();
    }
    ~SimWindow() {
        for (QThread* worker : window->findChildren<QThread*>())
            worker->wait();
    }
    bool listed() const {
        return QTest::qWaitFor(
            [this] {
                auto* table = window->usb_page->findChild<QTableWidget*>(QStringLiteral("table"));
                return window->distros_page->findChildren<kelvane::DistroCard*>().size() > 1 &&
                       !window->install_page->findChildren<kelvane::AvailableDistroListItem*>()
                            .isEmpty() &&
                       table->rowCount() > 0;
            },
            15000);
    }
    simenv::SimEnvironment env;
    std::unique_ptr<MainWindow> window;
};

bool has_a_word(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

QString describe(QAccessibleInterface* node) {
    QObject* object = node->object();
    return QStringLiteral("%1 '%2' (role %3)")
        .arg(object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("?"),
             object ? object->objectName() : QString(), QString::number(int(node->role())));
}

// Every shown, focusable node below `node`, depth first, in the tree's order.
void walk(QAccessibleInterface* node, const std::function<void(QAccessibleInterface*)>& visit) {
    if (node == nullptr || node->state().invisible)
        return;
    if (node->state().focusable)
        visit(node);
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), visit);
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { kit::theme().set_mode(Mode::light); }
    void every_control_is_named_data();
    void every_control_is_named();
    void reading_order_is_tab_order();
    void what_cards_items_and_rows_say_data();
    void what_cards_items_and_rows_say();
    void banners_are_announced();
};

void TestAccessibility::every_control_is_named_data() {
    QTest::addColumn<Mode>("mode");
    QTest::newRow("light") << Mode::light;
    QTest::newRow("dark") << Mode::dark;
}

// A focusable control without a name, or with a symbol for a name, is one a screen reader
// cannot tell: "button" alone, or "black star".
void TestAccessibility::every_control_is_named() {
    QFETCH(Mode, mode);
    kit::theme().set_mode(mode);
    SimWindow sim;
    QVERIFY(sim.listed());
    MainWindow& window = *sim.window;
    QStringList problems;
    int seen = 0;
    const auto check_all = [&](const QString& where) {
        walk(QAccessible::queryAccessibleInterface(&window), [&](QAccessibleInterface* node) {
            ++seen;
            const QString name = node->text(QAccessible::Name);
            if (!has_a_word(name))
                problems << where + QStringLiteral(": ") + describe(node) +
                                QStringLiteral(" is named '%1'").arg(name);
            if (node->role() == QAccessible::NoRole || node->role() == QAccessible::Client)
                problems << where + QStringLiteral(": ") + describe(node) +
                                QStringLiteral(" has no role of its own");
        });
    };
    for (const char* key : {"DistrosPage", "UsbPage", "InstallPage"}) {
        window.set_current_item(QLatin1String(key));
        check_all(QLatin1String(key));
    }
    // The install page's second panel.
    auto* install = window.install_page;
    install->findChild<QWidget*>(QStringLiteral("catalogue_panel"))->hide();
    install->findChild<QWidget*>(QStringLiteral("import_panel"))->show();
    check_all(QStringLiteral("InstallPage, import"));
    // A dialog with a form, and a card's More menu.
    window.set_current_item(QStringLiteral("DistrosPage"));
    kelvane::DuplicateDialog dialog(QStringLiteral("Debian"), {QStringLiteral("Debian")}, &window);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    walk(QAccessible::queryAccessibleInterface(&dialog), [&](QAccessibleInterface* node) {
        ++seen;
        if (!has_a_word(node->text(QAccessible::Name)))
            problems << QStringLiteral("Duplicate dialog: ") + describe(node);
    });
    dialog.close();
    auto* more = window.distros_page->findChild<QAbstractButton*>(QStringLiteral("more_btn"));
    QTest::mouseClick(more, Qt::LeftButton);
    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = window.distros_page->findChild<QMenu*>(QStringLiteral("more_menu"))) &&
                menu->isVisible());
    QAccessibleInterface* menu_node = QAccessible::queryAccessibleInterface(menu);
    QVERIFY(menu_node->childCount() > 2);
    for (int i = 0; i < menu_node->childCount(); ++i) {
        QAccessibleInterface* item = menu_node->child(i);
        if (item->role() != QAccessible::Separator && !has_a_word(item->text(QAccessible::Name)))
            problems << QStringLiteral("More menu: item %1").arg(i);
    }
    menu->close();
    problems.removeDuplicates();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    QVERIFY(seen > 20);
}

namespace {

bool takes_tab(const QWidget* w) {
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
           !w->focusProxy();
}

// The controls that Tab stops at, in the order the accessibility tree lists them.
QList<QWidget*> reading_order(QWidget* window) {
    QList<QWidget*> order;
    walk(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface* node) {
        QObject* object = node->object();
        if (object && object->isWidgetType() && takes_tab(static_cast<QWidget*>(object)))
            order.append(static_cast<QWidget*>(object));
    });
    return order;
}

// The same controls in Tab's order, starting where the reading starts.
QList<QWidget*> tab_order(QWidget* first) {
    QList<QWidget*> order{first};
    for (QWidget* w = first->nextInFocusChain(); w != first; w = w->nextInFocusChain()) {
        if (takes_tab(w))
            order.append(w);
    }
    return order;
}

QStringList names(const QList<QWidget*>& widgets) {
    QStringList list;
    for (QWidget* w : widgets) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(w);
        list << (node ? node->text(QAccessible::Name) : w->objectName());
    }
    return list;
}

} // namespace

// A screen reader that reads a page from the top meets its controls in the order Tab reaches
// them.
void TestAccessibility::reading_order_is_tab_order() {
    SimWindow sim;
    QVERIFY(sim.listed());
    MainWindow& window = *sim.window;
    for (const char* key : {"DistrosPage", "UsbPage", "InstallPage"}) {
        window.set_current_item(QLatin1String(key));
        const QList<QWidget*> reading = reading_order(&window);
        QVERIFY(!reading.isEmpty());
        QCOMPARE(names(reading), names(tab_order(reading.first())));
    }
}

void TestAccessibility::what_cards_items_and_rows_say_data() {
    QTest::addColumn<kelvane::Distro>("distro");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("running default")
        << kelvane::Distro{u"Ubuntu-24.04"_qs, u"Running"_qs, u"2"_qs, true, {}}
        << u"Ubuntu-24.04, Running, WSL 2, default"_qs;
    QTest::newRow("stopped") << kelvane::Distro{u"Debian"_qs, u"Stopped"_qs, u"1"_qs, false, {}}
                             << u"Debian, Stopped, WSL 1"_qs;
}

void TestAccessibility::what_cards_items_and_rows_say() {
    QFETCH(kelvane::Distro, distro);
    QFETCH(QString, spoken);
    QCOMPARE(kelvane::spoken_name(distro), spoken);

    SimWindow sim;
    QVERIFY(sim.listed());
    MainWindow& window = *sim.window;
    // A card is a button with the distribution's words.
    for (kelvane::DistroCard* card : window.distros_page->findChildren<kelvane::DistroCard*>()) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(card);
        QCOMPARE(node->role(), QAccessible::Button);
        QCOMPARE(node->text(QAccessible::Name), kelvane::spoken_name(card->distro));
    }
    // A catalogue item: its readable name, and whether it is the selected one.
    window.set_current_item(u"InstallPage"_qs);
    const auto items = window.install_page->findChildren<kelvane::AvailableDistroListItem*>();
    QVERIFY(items.size() > 1);
    QAccessibleInterface* first = QAccessible::queryAccessibleInterface(items.first());
    QCOMPARE(first->role(), QAccessible::ListItem);
    QCOMPARE(first->text(QAccessible::Name), items.first()->friendly_name);
    QVERIFY(first->state().selectable);
    window.install_page->select_card(items.first());
    QVERIFY(first->state().selected);
    window.install_page->select_card(items.at(1));
    QVERIFY(!first->state().selected);
    QVERIFY(QAccessible::queryAccessibleInterface(items.at(1))->state().selected);
    // A USB row: whichever cell is read, the device, its bus id and its state.
    auto* table = window.usb_page->findChild<QTableWidget*>(u"table"_qs);
    QAccessibleTableInterface* cells =
        QAccessible::queryAccessibleInterface(table)->tableInterface();
    QVERIFY(cells);
    for (int row = 0; row < table->rowCount(); ++row) {
        // A device behind an incompatible hub has no bus id to say.
        const QString busid = table->item(row, 0)->text();
        const QString heard =
            busid.isEmpty()
                ? u"%1, %2"_qs.arg(table->item(row, 1)->text(), table->item(row, 2)->text())
                : u"%1, %2, %3"_qs.arg(table->item(row, 1)->text(), busid,
                                       table->item(row, 2)->text());
        for (int column = 0; column < table->columnCount(); ++column)
            QCOMPARE(cells->cellAt(row, column)->text(QAccessible::Name), heard);
    }
}

namespace {

int g_alert_count = 0;

void count_alerts(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Alert)
        ++g_alert_count;
}

} // namespace

// A banner is announced when it can first be seen: at once on the page shown, on another page
// when that page is shown; once. A screen reader hears its title and its text as an alert.
void TestAccessibility::banners_are_announced() {
    g_alert_count = 0;
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(&count_alerts);
    SimWindow sim;
    QVERIFY(sim.listed());
    MainWindow& window = *sim.window;
    window.set_current_item(u"DistrosPage"_qs);
    auto* shown =
        kit::Notification::show(window.distros_page, kit::NotificationKind::error,
                                u"Export Failed"_qs, u"The archive could not be written."_qs, 0);
    auto* elsewhere =
        kit::Notification::show(window.usb_page, kit::NotificationKind::success, u"Device Bound"_qs,
                                u"Device 1-4 bound successfully."_qs, 0);
    QTRY_VERIFY(shown->announced());
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(shown);
    QCOMPARE(heard->role(), QAccessible::AlertMessage);
    QCOMPARE(heard->text(QAccessible::Name), u"Export Failed"_qs);
    QCOMPARE(heard->text(QAccessible::Description), u"The archive could not be written."_qs);
    QVERIFY(!elsewhere->announced());
    window.set_current_item(u"UsbPage"_qs);
    QTRY_VERIFY(elsewhere->announced());
    // Where a screen reader listens (the platform's accessibility is on), each was told once,
    // also after its page was left and shown again.
    window.set_current_item(u"DistrosPage"_qs);
    window.set_current_item(u"UsbPage"_qs);
    if (QAccessible::isActive())
        QCOMPARE(g_alert_count, 2);
    QAccessible::installUpdateHandler(before);
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
