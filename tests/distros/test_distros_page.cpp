// The distributions page alone, against the substitute wsl.exe: cards, listings, presses and
// polling as the page applies it.

#include "distros_test_helpers.h"

#include "app/pages/duplicate_dialog.h"
#include "app/workers/wsl_worker.h"
#include "kit/busy_bar.h"
#include "kit/buttons.h"
#include "kit/dialog.h"
#include "kit/labels.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QSpacerItem>
#include <QTemporaryDir>

// Lets QVariant hold this type, which the data table of card_disk_size needs for addColumn and
// QFETCH. The macro has to stand at global scope, ahead of the first use.
Q_DECLARE_METATYPE(std::optional<qint64>)

using namespace distrostest;
using kelvane::Distro;
using kelvane::DistroCard;
using kelvane::DistrosPage;

namespace {

/// The page alone, shown.
struct Fixture : SimFixture<DistrosPage> {
    // The base class seeds the state and builds the page before this body runs. The page is then
    // shown because the tests send it mouse and key events and check what is visible.
    explicit Fixture(const QList<simenv::SimDistro>& distros)
        : SimFixture(distros) {
        page->resize(1000, 700);
        page->show();
    }
    // A plain view of the page that the base's unique_ptr owns. The base is complete before this
    // member is initialised, so widget.get() is already set here.
    DistrosPage* const page = widget.get();
};

// Finds the logo by its fixed size, the one trait the tests can rely on: minimum and maximum are
// both 64 by 64. A second label fixed to that size would make the result depend on child order.
QLabel* logo_label(QWidget* card) {
    for (QLabel* label : card->findChildren<QLabel*>()) {
        if (label->minimumSize() == QSize(64, 64) && label->maximumSize() == QSize(64, 64))
            return label;
    }
    return nullptr;
}

// Gives null both for an empty cell and for a cell that holds a spacer. A caller that must tell
// the two apart has to ask the grid for the item itself.
QWidget* widget_at(QGridLayout* grid, int row, int column) {
    QLayoutItem* item = grid->itemAtPosition(row, column);
    return item ? item->widget() : nullptr;
}

} // namespace

// The tests of a single card build it on the stack without a page, so no wsl.exe is involved. The
// others use the fixture and wait for the page's first listing before they look at cards, since
// the page starts that listing while it is being built.
class TestDistrosPage : public QObject {
    Q_OBJECT
private slots:
    void card_layout_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("is_default");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<QString>("colour");
        QTest::newRow("default, running") << "Running" << true << true << "#107C10";
        QTest::newRow("default, stopped") << "Stopped" << true << false << "#797775";
        QTest::newRow("stopped") << "Stopped" << false << false << "#797775";
        // The state is matched without regard to case, for the colour and the Stop button alike,
        // while the status line shows the text exactly as it was given.
        QTest::newRow("RUNNING in capitals") << "RUNNING" << false << true << "#107C10";
    }
    void card_layout() {
        QFETCH(QString, state);
        QFETCH(bool, is_default);
        QFETCH(bool, stop);
        QFETCH(QString, colour);
        // No parent, so the card lives and dies with this scope. Nothing below needs it to be
        // shown: sizes, palette and grid cells can be read from a hidden widget.
        DistroCard card(Distro{"Ubuntu-22.04", state, "2", is_default, {}}, nullptr);

        // Equal minimum and maximum fix the height at 110, whatever the state or the badge adds to
        // the card.
        QCOMPARE(card.minimumHeight(), 110);
        QCOMPARE(card.maximumHeight(), 110);
        QCOMPARE(card.cursor().shape(), Qt::PointingHandCursor);
        QLabel* status = status_label(&card);
        QVERIFY(status);
        QCOMPARE(status->text(), QStringLiteral("● %1   WSL2").arg(state));
        QCOMPARE(status->palette().color(QPalette::WindowText), QColor(colour));

        auto* badge = card.findChild<kit::Badge*>("defaultBadge");
        // The badge widget exists only on the default's card; it is not created and hidden on the
        // others.
        QCOMPARE(badge != nullptr, is_default);
        if (badge) {
            QCOMPARE(badge->text(), QStringLiteral("  ★ Default  "));
            QCOMPARE(badge->fill_color(), QColor(0x0078D4));
            QCOMPARE(badge->text_color(), QColor(Qt::white));
        }

        auto* grid = card.findChild<QGridLayout*>();
        QVERIFY(grid);
        QLayoutItem* first = grid->itemAtPosition(0, 0);
        QVERIFY(first);
        // The default has no use for "Set as Default", but a spacer as wide as a button, 120,
        // holds its cell. That keeps Export and Remove in the same column on every card.
        if (is_default) {
            QSpacerItem* spacer = first->spacerItem();
            QVERIFY(spacer);
            QCOMPARE(spacer->sizeHint(), QSize(120, 0));
            QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
            QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
            QVERIFY(!button(&card, "Set as Default"));
        } else {
            QCOMPARE(first->widget(), button(&card, "Set as Default"));
        }
        auto* export_button = button(&card, "Export");
        QCOMPARE(widget_at(grid, 0, 1), export_button);
        QCOMPARE(export_button->toolTip(),
                 QStringLiteral("Export this distribution to a .tar file"));
        // Both sides are null for a distribution that is not running, since button() finds no Stop
        // on such a card either.
        QCOMPARE(widget_at(grid, 1, 0), stop ? button(&card, "Stop") : nullptr);
        // widget_at alone would also accept a spacer here. Asking for the item shows that the cell
        // is really empty without a Stop button, unlike the cell above it.
        QCOMPARE(grid->itemAtPosition(1, 0) != nullptr, stop);
        QCOMPARE(widget_at(grid, 1, 1), button(&card, "Remove"));
        for (QPushButton* each : card.findChildren<QPushButton*>()) {
            // One fixed width for every button on the card, so the columns do not shift with the
            // length of a text.
            QCOMPARE(each->minimumWidth(), 120);
            QCOMPARE(each->maximumWidth(), 120);
        }
    }

    // The three failing rows take different ways to the same result, a card without a picture: no
    // path, a path to nothing, and a file that exists but cannot be decoded.
    void card_logo_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("loads");
        QTest::newRow("image") << "logo.png" << true;
        QTest::newRow("no path") << "" << false;
        QTest::newRow("missing file") << "missing.png" << false;
        QTest::newRow("not an image") << "broken.png" << false;
    }
    void card_logo() {
        QFETCH(QString, file);
        QFETCH(bool, loads);
        QTemporaryDir dir;
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(dir.filePath("logo.png")));
        QFile broken(dir.filePath("broken.png"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a png");
        // Closing flushes the buffered bytes, so the card finds the bad content and not an empty
        // file.
        broken.close();

        // An empty name joined to the folder would still give a path, so the row without one needs
        // a null string of its own.
        const QString path = file.isEmpty() ? QString() : dir.filePath(file);
        DistroCard card(Distro{"Debian", "Stopped", "2", false, path}, nullptr);
        QLabel* logo = logo_label(&card);
        QVERIFY(logo);
        QVERIFY(logo->hasScaledContents());
        // The label stays in the card even when nothing could be loaded; just its pixmap is null,
        // so the text beside it keeps its place.
        QCOMPARE(logo->pixmap().isNull(), !loads);
        QVERIFY(status_label(&card));
    }

    void card_disk_size_data() {
        QTest::addColumn<std::optional<qint64>>("bytes");
        QTest::addColumn<QString>("status");
        QTest::newRow("not known") << std::optional<qint64>() << "● Running   WSL2";
        // 12.4 times 2^30 is 13314398617.6, cut to 13314398617 bytes. Divided by 2^30 and rounded
        // to one decimal it reads 12.4 again, so the status line counts in units of 1024.
        QTest::newRow("a virtual disk")
            << std::optional<qint64>(qint64(12.4 * (1 << 30))) << "● Running   WSL2   12.4 GB";
        // Zero is a known size and is shown; only an optional without a value leaves the size off
        // the line. A plain truth test on the number would mix up the two.
        QTest::newRow("an empty one") << std::optional<qint64>(0) << "● Running   WSL2   0 bytes";
    }
    void card_disk_size() {
        QFETCH(std::optional<qint64>, bytes);
        QFETCH(QString, status);
        // The braces fill the members in their declared order, with the logo path left empty and
        // the size last.
        DistroCard card(Distro{"Ubuntu", "Running", "2", false, {}, bytes}, nullptr);
        QCOMPARE(status_label(&card)->text(), status);
    }

    // Next in the Tab order after the card's buttons, opened with Space, chosen with the arrows.
    void more_menu_by_keyboard() {
        Fixture f({sim_distro("Debian", "Stopped", true), sim_distro("Legacy")});
        // sim_distro has no parameter for the version, so Legacy is seeded again with version 1
        // written out. The page has already listed the first state, hence the explicit refresh.
        f.env.set_distros({sim_distro("Debian", "Stopped", true), {"Legacy", "Stopped", 1, false}});
        f.page->refresh();
        QVERIFY(wait_idle(f.page));
        f.page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.page));

        // The convert entry offers the version the distribution does not have: Debian shows "WSL2"
        // and gets WSL 1, Legacy runs on 1 and gets WSL 2.
        for (const auto& [name, convert] :
             {std::pair{QString("Debian"), QString("Convert to WSL 1")},
              std::pair{QString("Legacy"), QString("Convert to WSL 2")}}) {
            DistroCard* c = card(f.page, name);
            auto* more = c->findChild<kit::ToolButton*>("more_btn");
            QVERIFY(more);
            QCOMPARE(more->toolTip(), QStringLiteral("More actions"));
            // Tab goes from the card's last button to it, once the card is the column's stop.
            c->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(c->hasFocus());
            // nextInFocusChain also returns widgets that Tab would skip. The loop passes over
            // those without Tab focus and those hidden within the card, so what remains is where a
            // real Tab press would land.
            QWidget* next = button(c, "Remove")->nextInFocusChain();
            while (next && !((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(c)))
                next = next->nextInFocusChain();
            QCOMPARE(next, more);
            more->setFocus(Qt::TabFocusReason);
            QTest::keyClick(more, Qt::Key_Space);
            auto* menu = c->findChild<QMenu*>("more_menu");
            // Looked up after the key press, so the test also holds if the menu is created when it
            // is opened.
            QVERIFY(menu);
            QTRY_VERIFY(menu->isVisible());
            QStringList texts;
            for (QAction* action : menu->actions()) {
                if (!action->isSeparator())
                    texts << action->text();
            }
            QCOMPARE(texts, QStringList({"Open in File Explorer", "Move…", "Duplicate…", convert,
                                         "Disk size limit…", "Default user…"}));
            // The menu must be closed before the next round, because an open popup takes the
            // keyboard and the other card could not get the focus.
            QTest::keyClick(menu, Qt::Key_Escape);
            QTRY_VERIFY(!menu->isVisible());
        }

        // The first item, by keyboard.
        QTest::keyClick(card(f.page, "Legacy")->findChild<kit::ToolButton*>("more_btn"),
                        Qt::Key_Space);
        QMenu* menu = card(f.page, "Legacy")->findChild<QMenu*>("more_menu");
        QVERIFY(menu);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(
            notification(f.page, "Success", "Opened 'Legacy' in File Explorer."), 10000);
        // The program records its call once it runs, which may be after the launch reported.
        QTRY_COMPARE_WITH_TIMEOUT(f.env.calls("explorer.exe").value(0),
                                  QStringList({"explorer.exe", "\\\\wsl.localhost\\Legacy"}),
                                  10000);
        QVERIFY(wait_idle(f.page));
    }

    // Every completed listing rebuilds all cards, in the order each name first appeared;
    // nothing doubles up.
    void listings_rebuild_cards() {
        Fixture f({sim_distro("Ubuntu-22.04", "Running", true), sim_distro("Debian"),
                   sim_distro("kali-linux")});
        QVERIFY(wait_idle(f.page));
        QCOMPARE(card_names(f.page), QStringList({"Ubuntu-22.04", "Debian", "kali-linux"}));
        QVERIFY(card(f.page, "Ubuntu-22.04")->distro.is_default);
        // isHidden looks at the bar's own flag, not at its parents, so it tells that the page has
        // put the bar away.
        QVERIFY(f.page->findChild<kit::IndeterminateProgressBar*>()->isHidden());

        f.env.set_distros({sim_distro("Alpine"), sim_distro("Debian", "Running")});
        // Two requests in a row, the second while the first may still be running. The cards must
        // come out once each, however the page handles the overlap.
        f.page->refresh();
        f.page->refresh();
        QVERIFY(wait_idle(f.page));
        // The substitute lists Alpine before Debian, yet Debian comes first here because it was
        // already in the first listing. Alpine is new and goes to the end.
        QCOMPARE(card_names(f.page), QStringList({"Debian", "Alpine"}));

        f.env.set_distros({});
        f.page->refresh();
        QVERIFY(wait_idle(f.page));
        QVERIFY(cards(f.page).isEmpty());
        const auto labels = f.page->findChildren<kit::BodyLabel*>();
        // Counting the labels guards against a hint added again by each empty listing, and against
        // one left behind when cards return, as checked at the end.
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels[0]->text(),
                 QStringLiteral("No WSL distributions found. Go to the Install tab to add one."));
        QCOMPARE(labels[0]->alignment(), Qt::AlignCenter);
        QVERIFY(qobject_cast<kit::EmptyStateLabel*>(labels[0])); // with its icon

        f.env.set_distros({sim_distro("Debian")});
        f.page->refresh();
        QVERIFY(wait_idle(f.page));
        QCOMPARE(card_names(f.page), QStringList({"Debian"}));
        QVERIFY(f.page->findChildren<kit::BodyLabel*>().isEmpty());
    }

    void failing_listing_keeps_cards_data() {
        QTest::addColumn<bool>("hide");
        QTest::addColumn<QString>("message");
        QTest::newRow("wsl.exe missing") << true << "wsl.exe not found";
        QTest::newRow("error text") << false << "The service cannot be started.";
    }
    void failing_listing_keeps_cards() {
        QFETCH(bool, hide);
        QFETCH(QString, message);
        Fixture f({sim_distro("Debian"), sim_distro("Ubuntu")});
        QVERIFY(wait_idle(f.page));
        // QPointer turns null when its card is deleted. Plain addresses could not prove that a
        // card survived, since a new one may be allocated where the old one was.
        const QList<QPointer<DistroCard>> before = {cards(f.page).at(0), cards(f.page).at(1)};
        if (hide) {
            f.env.hide_program("wsl.exe");
        } else {
            // The listing exits with 255, writes nothing to standard output and puts the message
            // on standard error as UTF-16LE. The banner must then carry that text decoded.
            simenv::Fault fault;
            fault.exit_code = 255;
            fault.out = QByteArray();
            fault.err = utf16le(message);
            f.env.set_fault("wsl.exe", "list-verbose", fault);
        }
        f.page->refresh();
        QVERIFY(wait_idle(f.page));

        kit::Notification* error = notification(f.page, "Error", message);
        QVERIFY(error);
        QCOMPARE(error->kind(), kit::NotificationKind::error);
        QCOMPARE(error->duration_ms(), 0); // until a listing succeeds
        // Checked before the lists are compared: two deleted cards would have left null pointers
        // behind, and the order of the survivors matters as well.
        QVERIFY(before[0] && before[1]);
        QCOMPARE(cards(f.page), QList<DistroCard*>({before[0], before[1]}));
        QVERIFY(f.page->findChild<kit::IndeterminateProgressBar*>()->isHidden());
    }

    // Only a left press on the card itself (or what does not take presses) opens a console.
    void press_opens_console_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<Qt::MouseButton>("mouse");
        QTest::addColumn<bool>("console");
        QTest::newRow("card, left") << "card" << Qt::LeftButton << true;
        QTest::newRow("card, right") << "card" << Qt::RightButton << false;
        QTest::newRow("card, middle") << "card" << Qt::MiddleButton << false;
        QTest::newRow("status line, left") << "status" << Qt::LeftButton << true;
        QTest::newRow("logo, left") << "logo" << Qt::LeftButton << true;
        QTest::newRow("Set as Default, left") << "Set as Default" << Qt::LeftButton << false;
    }
    // Sends one click to the chosen target and expects either one terminal worker or none. The
    // labels let the press through to the card, while a button keeps it for itself.
    void press_opens_console() {
        QFETCH(QString, target);
        QFETCH(Qt::MouseButton, mouse);
        QFETCH(bool, console);
        Fixture f({sim_distro("Debian")});
        QVERIFY(wait_idle(f.page));
        DistroCard* debian = card(f.page, "Debian");
        QVERIFY(debian);
        QWidget* widget = debian;
        if (target == "status")
            widget = status_label(debian);
        else if (target == "logo")
            widget = logo_label(debian);
        else if (target != "card")
            widget = button(debian, target);
        QVERIFY(widget);
        // The free surface between the text column and the buttons.
        const QPoint at = widget == debian ? QPoint(debian->width() / 2, debian->height() / 2)
                                           : widget->rect().center();
        // Makes sure that the point on the bare card is not covered by a child. Otherwise the
        // click would test that child instead of the card.
        QVERIFY(debian->childAt(at) == nullptr || widget != debian);

        QTest::mouseClick(widget, mouse, Qt::NoModifier, at);
        // Counted right after the click, before the event loop runs again: the worker has to be
        // started within the press, and a finished one could already have been deleted later on.
        QCOMPARE(workers_for<kelvane::wsl::LaunchDistroTerminalWorker>(f.page, "Debian"),
                 console ? 1 : 0);
        QVERIFY(wait_idle(f.page));
        QCOMPARE(notification(f.page, "Success", "Opened terminal for 'Debian'.") != nullptr,
                 console);
    }

    // The busy bar keeps its room: a listing that starts or ends moves no card.
    void busy_bar_moves_no_content() {
        Fixture f({sim_distro("Debian"), sim_distro("Ubuntu")});
        QVERIFY(wait_idle(f.page));
        QWidget* progress = f.page->findChild<QWidget*>(QStringLiteral("progress"));
        QWidget* cards_widget = f.page->findChild<QWidget*>(QStringLiteral("cards_widget"));
        QVERIFY(progress->isHidden());
        // Taken relative to the page, with the bar hidden. This is the position the cards'
        // container has to keep while the bar is shown.
        const int idle_y = cards_widget->mapTo(f.page, QPoint(0, 0)).y();
        const QList<int> card_ys = [&] {
            QList<int> ys;
            for (DistroCard* c : cards(f.page))
                ys << c->mapTo(f.page, QPoint(0, 0)).y();
            return ys;
        }();
        f.page->refresh();
        // Checked without returning to the event loop, so refresh() itself has to show the bar
        // before its worker reports anything.
        QVERIFY(progress->isVisible());
        // Showing a widget merely schedules a new layout. Activating it applies the change at
        // once, so the position read next is the one the user would see.
        f.page->widget()->layout()->activate();
        QCOMPARE(cards_widget->mapTo(f.page, QPoint(0, 0)).y(), idle_y);
        QVERIFY(wait_idle(f.page));
        QVERIFY(progress->isHidden());
        f.page->widget()->layout()->activate();
        QList<int> after;
        for (DistroCard* c : cards(f.page))
            after << c->mapTo(f.page, QPoint(0, 0)).y();
        // The listing has replaced the cards, so the positions are compared and not the objects.
        QCOMPARE(after, card_ys);
    }

    // The button takes the press: a confirmation, no console. Enter alone cancels it (its
    // default), and cancelling starts nothing.
    void remove_asks_and_opens_no_console() {
        Fixture f({sim_distro("Debian")});
        QVERIFY(wait_idle(f.page));
        QString title, content, confirm_text;
        bool asked = false;
        when_modal<kit::ConfirmDialog>([&](kit::ConfirmDialog* dialog) {
            asked = true;
            title = dialog->title();
            content = dialog->content();
            confirm_text = dialog->confirm_button()->text();
            // The key goes to the dialog and not to a button, so whichever button is the default
            // takes it.
            QTest::keyClick(dialog, Qt::Key_Return);
            QTimer::singleShot(2000, dialog, [dialog] { dialog->done(-1); }); // never hang
        });
        QTest::mouseClick(button(card(f.page, "Debian"), "Remove"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(asked, 10000);
        QCOMPARE(confirm_text, QStringLiteral("Remove"));
        QCOMPARE(title, QStringLiteral("Remove Distribution"));
        QCOMPARE(content, QStringLiteral("Are you sure you want to unregister 'Debian'?\nThis "
                                         "will permanently delete all data in this "
                                         "distribution."));
        QVERIFY(wait_idle(f.page));
        // Neither count may rise: a launch would mean that the press reached the card under the
        // button, an unregistration that Enter had confirmed.
        QCOMPARE(workers_for<kelvane::wsl::LaunchDistroTerminalWorker>(f.page, "Debian"), 0);
        QCOMPARE(workers_for<kelvane::wsl::UnregisterDistroWorker>(f.page, "Debian"), 0);
        QVERIFY(f.page->window()->findChildren<kit::Notification*>().isEmpty());
    }

    // wsl.exe lists the default first; the cards stay where they were, the badge moves.
    void cards_keep_their_places_through_set_as_default() {
        Fixture f({sim_distro("Ubuntu", "Stopped", true), sim_distro("Debian"),
                   sim_distro("kali-linux")});
        QVERIFY(wait_idle(f.page));
        const QStringList order = card_names(f.page);
        // kali-linux is the last of three cards, so any reordering that brought the new default to
        // the top would change this height.
        const int y = card(f.page, "kali-linux")->mapTo(f.page, QPoint(0, 0)).y();
        QTest::mouseClick(button(card(f.page, "kali-linux"), "Set as Default"), Qt::LeftButton);
        // The card is looked up anew on each try, because the listing replaces it in between. The
        // first operand covers a moment in which no card of that name exists.
        QTRY_VERIFY_WITH_TIMEOUT(
            card(f.page, "kali-linux") && card(f.page, "kali-linux")->distro.is_default, 10000);
        QVERIFY(wait_idle(f.page));
        QCOMPARE(card_names(f.page), order);
        f.page->widget()->layout()->activate();
        QCOMPARE(card(f.page, "kali-linux")->mapTo(f.page, QPoint(0, 0)).y(), y);
        QVERIFY(card(f.page, "kali-linux")->findChild<QWidget*>("defaultBadge"));
        QVERIFY(!card(f.page, "Ubuntu")->findChild<QWidget*>("defaultBadge"));
    }

    void confirmations_name_their_action_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("confirm");
        QTest::newRow("shut down") << "shutdown"
                                   << "Shut Down WSL"
                                   << "Shut Down";
        // The fixture's distribution is running, and moving it leads to a question after the
        // folder has been chosen.
        QTest::newRow("move a running one") << "move"
                                            << "Move Distribution"
                                            << "Move";
        QTest::newRow("convert") << "convert"
                                 << "Convert Distribution"
                                 << "Convert";
        QTest::newRow("remove") << "remove"
                                << "Remove Distribution"
                                << "Remove";
        QTest::newRow("install WSL") << "install_wsl"
                                     << "Install WSL"
                                     << "Install";
    }

    // What cannot be undone is confirmed by a button that names it; Enter alone cancels.
    void confirmations_name_their_action() {
        // Runs one operation up to its question, presses Enter and expects a rejection with
        // nothing started. The rows differ in how they get to the question, not in what must
        // follow.
        QFETCH(QString, operation);
        QFETCH(QString, title);
        QFETCH(QString, confirm);
        Fixture f({sim_distro("Debian", "Running", true)});
        QVERIFY(wait_idle(f.page));
        QTemporaryDir target;
        when_modal<QFileDialog>([&](QFileDialog* dialog) { // the move's folder comes first
            dialog->selectFile(target.path());
            static_cast<QDialog*>(dialog)->accept();
        });
        QString seen_title, seen_confirm;
        // -2 stands for no answer yet. The emergency exit below gives -1 and a proper cancel gives
        // QDialog::Rejected, which is 0, so the three outcomes stay apart.
        int result = -2;
        // Armed together with the folder chooser's answer. Each one reacts to its own dialog type,
        // so during a move this one lets the chooser pass and waits for the question.
        when_modal<kit::ConfirmDialog>([&](kit::ConfirmDialog* dialog) {
            seen_title = dialog->title();
            seen_confirm = dialog->confirm_button()->text();
            QVERIFY(dialog->cancel_button()->isDefault());
            // Connected before the key is sent, because Enter may close the dialog within that
            // very call.
            QObject::connect(dialog, &QDialog::finished, [&](int r) { result = r; });
            QTest::keyClick(dialog, Qt::Key_Return);
            QTimer::singleShot(2000, dialog, [dialog] { dialog->done(-1); }); // never hang
        });
        // Pointers to the operations that take a distribution's name. Shutting down and installing
        // take none, so they are called separately below.
        const QHash<QString, void (DistrosPage::*)(const QString&)> ops{
            {"move", &DistrosPage::move_distro},
            {"convert", &DistrosPage::convert_distro},
            {"remove", &DistrosPage::remove_distro}};
        // Queued, so the call returns at once and the operation, with its modal dialogs, runs
        // inside the wait below. The locals captured by reference are still alive there.
        if (operation == "shutdown")
            QMetaObject::invokeMethod(f.page, &DistrosPage::shutdown_wsl, Qt::QueuedConnection);
        else if (operation == "install_wsl")
            QMetaObject::invokeMethod(f.page, &DistrosPage::install_wsl, Qt::QueuedConnection);
        else
            QMetaObject::invokeMethod(
                f.page, [&] { (f.page->*ops.value(operation))("Debian"); }, Qt::QueuedConnection);
        QTRY_VERIFY_WITH_TIMEOUT(result != -2, 10000);
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(seen_title, title);
        QCOMPARE(seen_confirm, confirm);
        QVERIFY(wait_idle(f.page));
        // Two views of the same fact: the page has no change on record, and no action worker hangs
        // below it.
        QVERIFY(f.page->running_changes()->all().isEmpty());
        QCOMPARE(f.page->findChildren<kelvane::ActionWorker*>().size(), 0);
    }

    // The Duplicate form: its hint, in the error colour, comes and goes without the dialog
    // growing or shrinking; Enter submits the form once the name is free.
    void duplicate_form_keeps_its_size() {
        kelvane::DuplicateDialog dialog("Debian", QStringList{"Debian", "Ubuntu"}, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // One pass through the event loop lets the first layout settle, so the size read next is
        // the one to hold on to.
        QTest::qWait(0);
        const QSize size = dialog.size();
        auto* name = dialog.findChild<QLineEdit*>("duplicate_name_edit");
        auto* hint = dialog.findChild<QLabel*>("duplicate_problem_label");
        QVERIFY(name && hint);
        QCOMPARE(hint->text(), QString());
        QCOMPARE(dialog.confirm_button()->text(), QStringLiteral("Duplicate"));
        // The first name is refused for its spaces. The second differs from the existing "Ubuntu"
        // only in case, so names are compared without regard to it.
        for (const QString& refused :
             {QStringLiteral("a name with spaces"), QStringLiteral("ubuntu")}) {
            // With the old text selected, typing replaces it; otherwise the second name would be
            // appended to the first.
            name->selectAll();
            QTest::keyClicks(name, refused);
            QVERIFY2(!hint->text().isEmpty(), qPrintable(refused));
            QVERIFY(!dialog.confirm_button()->isEnabled());
            QTest::qWait(0);
            QCOMPARE(dialog.size(), size);
        }
        // Read while "ubuntu" is still refused and the hint is showing. The test asks for a clear
        // lead of red, more than 60 over green and blue, and not for one exact shade, so a theme
        // may vary it.
        const QColor colour = hint->palette().color(hint->foregroundRole());
        QVERIFY2(colour.red() > colour.green() + 60 && colour.red() > colour.blue() + 60,
                 qPrintable(colour.name()));
        // Typed at the end of the refused "ubuntu", which makes it "ubuntu-2". That name is free,
        // so the hint empties and Enter can submit.
        QTest::keyClicks(name, "-2");
        QCOMPARE(hint->text(), QString());
        QTest::qWait(0);
        QCOMPARE(dialog.size(), size);
        // The spy has to exist before the key press, since it records just the signals emitted
        // after its creation.
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(accepted.size(), 1);
        QCOMPARE(dialog.new_name(), QStringLiteral("ubuntu-2"));
    }

    // Polling may rebuild the cards while the confirmation is open; the answer still counts.
    void listing_during_confirmation() {
        Fixture f({sim_distro("Debian")});
        QVERIFY(wait_idle(f.page));
        // Turns null as soon as the rebuilt page deletes this card, which is the moment the
        // question is waiting for.
        QPointer<DistroCard> old = card(f.page, "Debian");
        bool answered = false;
        when_modal<kit::ConfirmDialog>([&](kit::ConfirmDialog* dialog) {
            // Called inside the dialog's nested event loop, which goes on delivering the worker's
            // signals, so the cards can be rebuilt while the question is open.
            f.page->refresh();
            auto* until_rebuilt = new QTimer(dialog);
            // The dialog and the timer are captured by value because they are locals of the outer
            // lambda, which has returned before the first tick. The test's own variables live long
            // enough for references.
            QObject::connect(until_rebuilt, &QTimer::timeout, dialog, [&, dialog, until_rebuilt] {
                if (!old) {
                    until_rebuilt->stop();
                    // Confirmed only after the old card has gone, so the removal has to work from
                    // the name and not from the card that was pressed.
                    answered = true;
                    dialog->confirm_button()->click();
                }
            });
            until_rebuilt->start(20);
        });
        QTest::mouseClick(button(old, "Remove"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(answered, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(notification(f.page, "Success", "'Debian' unregistered."), 10000);
        QVERIFY(wait_idle(f.page));
        QVERIFY(cards(f.page).isEmpty());
    }

    // A failed action is reported and still followed by a listing, so the cards show the truth.
    void failed_action_refreshes_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("err");
        QTest::addColumn<QString>("message");
        // Standard output carries "Something went wrong." in both rows. Here standard error has a
        // text as well, and that one must win.
        QTest::newRow("set default, error text")
            << "set-default" << utf16le("Access is denied.") << "Access is denied.";
        // wsl.exe writes its errors on standard output: that text is the message.
        QTest::newRow("stop, only an out text")
            << "terminate" << QByteArray() << "Something went wrong.";
    }
    void failed_action_refreshes() {
        QFETCH(QString, command);
        QFETCH(QByteArray, err);
        QFETCH(QString, message);
        Fixture f({sim_distro("Debian", "Running")});
        QVERIFY(wait_idle(f.page));
        // Counts the exact argument vector of a full listing, so other wsl.exe calls in the log do
        // not disturb the number.
        const auto listings = [&f] {
            return wsl_calls(f.env).count(QStringList({"--list", "--verbose"}));
        };
        // Taken after the first listing has ended, so the difference at the end belongs to the
        // failed action alone.
        const qsizetype before = listings();

        simenv::Fault fault;
        fault.exit_code = 255;
        fault.out = utf16le("Something went wrong.\r\n");
        fault.err = err;
        f.env.set_fault("wsl.exe", command, fault);
        if (command == "set-default")
            f.page->set_default("Debian");
        else
            f.page->terminate_distro("Debian");
        QTRY_VERIFY_WITH_TIMEOUT(notification(f.page, "Error", message), 10000);
        // The error of an action goes away after five seconds, unlike a failed listing's, whose
        // duration of 0 keeps it up.
        QCOMPARE(notification(f.page, "Error", message)->duration_ms(), 5000);
        QVERIFY(wait_idle(f.page));
        // Exactly one more listing: none would leave the cards outdated, and two would mean that
        // the failure was followed up twice.
        QCOMPARE(listings(), before + 1);
    }

    // Only completed listings count; a failed one changes nothing, a grown one ends polling.
    void polling_counts_completed_listings() {
        Fixture f({sim_distro("Debian")});
        QVERIFY(wait_idle(f.page));
        // The number of distributions in the last successful listing, against which the next one
        // is judged as grown or not.
        QCOMPARE(f.page->last_distro_count(), 1);
        QVERIFY(!f.page->poll_timer()->isActive());

        f.page->start_install_polling();
        QVERIFY(f.page->poll_timer()->isActive());
        QCOMPARE(f.page->poll_timer()->interval(), 5000);
        QCOMPARE(f.page->poll_max(), 120);
        QCOMPARE(f.page->poll_count(), 0);

        // Refreshed by hand to avoid the five seconds until the timer's first tick. The listing
        // finds one stopped distribution as before, so it counts as one poll and the polling goes
        // on.
        f.page->refresh();
        QVERIFY(wait_idle(f.page));
        QCOMPARE(f.page->poll_count(), 1);

        simenv::Fault fault;
        fault.exit_code = 255;
        fault.out = QByteArray();
        fault.err = utf16le("Catastrophic failure");
        // From here on listings fail until the faults are cleared. The counter must stay at 1 and
        // the timer must keep running, so a passing error does not use up polls.
        f.env.set_fault("wsl.exe", "list-verbose", fault);
        f.page->refresh();
        QVERIFY(wait_idle(f.page));
        QVERIFY(notification(f.page, "Error", "Catastrophic failure"));
        QCOMPARE(f.page->poll_count(), 1);
        QVERIFY(f.page->poll_timer()->isActive());

        f.env.clear_faults();
        // Two distributions against the last count of 1: the list has grown, which ends the
        // polling even though neither of them is running.
        f.env.set_distros({sim_distro("Debian"), sim_distro("Ubuntu")});
        f.page->refresh();
        QVERIFY(wait_idle(f.page));
        QVERIFY(!f.page->poll_timer()->isActive());
        // The end restores the short settings, 2000 ms and 15, and clears the counter, so the long
        // install values do not carry over to a later console launch.
        QCOMPARE(f.page->poll_timer()->interval(), 2000);
        QCOMPARE(f.page->poll_max(), 15);
        QCOMPARE(f.page->poll_count(), 0);
        QCOMPARE(f.page->last_distro_count(), 2);
    }
};

QTEST_MAIN(TestDistrosPage)
#include "test_distros_page.moc"
