// Pictures of the main window's pages for review, under the offscreen platform with the
// substitute programs on PATH (scripts/snapshots.sh prepares both).
//   kelvane_snapshots --out DIR [--dark] [--size WxH] [--scenes name,name,...] [--lang CODE]
// Files: [<lang>-]<scene>-<light|dark>-<scale>-<W>x<H>.png, the scale being the window's device
// pixel ratio and the size the window's (the initial 1100x720 unless --size says otherwise); the
// language (a catalogue's code, or "pseudo") prefixes the files of a run that names one.

#include "app/language.h"
#include "app/main_window.h"
#include "app/pages/distros_page.h"
#include "app/pages/install_options_dialog.h"
#include "app/pages/manage_dialogs.h"
#include "app/pages/usb_page.h"
#include "app/workers/worker.h"
#include "kit/busy_bar.h"
#include "kit/menu.h"
#include "kit/navigation_window.h"
#include "kit/notification.h"
#include "kit/segmented.h"
#include "kit/theme.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>

using kelvane::MainWindow;

namespace {

/// One picture: which page, and what to do on it before it is taken.
struct Scene {
    QString name;
    QString route_key;
    std::function<void(MainWindow&)> setup;
};

template <typename T> T* find(QWidget* root, const QString& object_name) {
    T* w = root->findChild<T*>(object_name);
    if (!w)
        std::fprintf(stderr, "snapshot: no %s named '%s'\n", T::staticMetaObject.className(),
                     qPrintable(object_name));
    return w;
}

QWidget* page(MainWindow& window, const QString& route_key) {
    return window.findChild<QWidget*>(route_key);
}

int busid_row(QTableWidget* table, const QString& busid) {
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0) && table->item(row, 0)->text() == busid)
            return row;
    return -1;
}

void settle(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(10);
    }
}

/// Until no busy bar is left showing (the first listings have reported), at most `bound_ms`.
bool wait_for_listings(MainWindow& window, int bound_ms) {
    const bool idle = QTest::qWaitFor(
        [&window] {
            for (auto* bar : window.findChildren<kit::IndeterminateProgressBar*>())
                if (!bar->isHidden())
                    return false;
            return true;
        },
        bound_ms);
    // Rebuilt cards are deleted later and notifications slide in: let both finish.
    settle(400);
    return idle;
}

/// Shows `dialog` over the window without its own event loop, as exec() would place it, with
/// `typed` in its field `field`.
void show_over(MainWindow& window, QDialog* dialog, const char* field = nullptr,
               const QString& typed = {}) {
    dialog->show();
    settle(100);
    const QPoint centre = window.mapToGlobal(window.rect().center());
    dialog->move(centre - QPoint(dialog->width() / 2, dialog->height() / 2));
    if (field) {
        if (auto* edit = find<QLineEdit>(dialog, QLatin1String(field))) {
            edit->setFocus();
            QTest::keyClicks(edit, typed);
        }
    }
}

// Where the export scenes write: a folder of this run's own, gone when it ends.
QString scratch_archive() {
    static QTemporaryDir dir;
    return dir.filePath("Debian.tar");
}

QList<Scene> all_scenes() {
    const auto none = [](MainWindow&) {};
    QList<Scene> scenes{
        {"distros", "DistrosPage", none},
        // The More menu of the first card, open, its first item under the keyboard.
        {"distros-more", "DistrosPage",
         [](MainWindow& w) {
             QWidget* distros = page(w, "DistrosPage");
             QWidget* first = nullptr;
             for (QWidget* card : distros->findChildren<QWidget*>())
                 if (card->inherits("kelvane::DistroCard") && card->isVisible() &&
                     (!first || card->y() < first->y()))
                     first = card;
             auto* more = first ? find<QAbstractButton>(first, "more_btn") : nullptr;
             if (!more)
                 return;
             more->setFocus(Qt::TabFocusReason);
             QTest::keyClick(more, Qt::Key_Space);
             auto* menu = find<QMenu>(first, "more_menu");
             if (!menu)
                 return;
             // The offscreen screen is smaller than the window, so the menu was pushed inside
             // it; put it where a real screen shows it.
             menu->move(more->mapToGlobal(QPoint(more->width() - menu->width(), more->height())));
             QTest::keyClick(menu, Qt::Key_Down);
         }},
        {"usb", "UsbPage", none},
        {"usb-selected", "UsbPage",
         [](MainWindow& w) {
             if (auto* table = find<QTableWidget>(page(w, "UsbPage"), "table");
                 table && table->rowCount() > 1)
                 table->selectRow(1);
         }},
        // Every state, one of them kept attached (its loop started as a user does).
        {"usb-kept", "UsbPage",
         [](MainWindow& w) {
             auto* table = find<QTableWidget>(page(w, "UsbPage"), "table");
             const int row = table ? busid_row(table, "1-4") : -1;
             if (row < 0)
                 return;
             table->selectRow(row);
             if (QAction* keep =
                     w.usb_page->make_row_menu(row)->findChild<QAction*>("keep_attached_action"))
                 keep->trigger();
             if (!QTest::qWaitFor(
                     [table, row] { return table->item(row, 2)->text().endsWith("(kept)"); },
                     10000))
                 std::fprintf(stderr, "snapshot usb-kept: the device was not kept\n");
             settle(300);
         }},
        // The row menu of the device a rule allows, open.
        {"usb-menu", "UsbPage",
         [](MainWindow& w) {
             auto* table = find<QTableWidget>(page(w, "UsbPage"), "table");
             const int row = table ? busid_row(table, "3-4") : -1;
             if (row < 0)
                 return;
             table->selectRow(row);
             auto* more = qobject_cast<QAbstractButton*>(table->cellWidget(row, 3));
             if (!more)
                 return;
             QTest::mouseClick(more, Qt::LeftButton);
             settle(200);
             if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                 menu->move(
                     more->mapToGlobal(QPoint(more->width() - menu->width(), more->height())));
         }},
        // Seeded without administrator rights by the script: bind refused, offered again.
        {"usb-refused", "UsbPage",
         [](MainWindow& w) {
             auto* table = find<QTableWidget>(page(w, "UsbPage"), "table");
             if (!table || table->rowCount() == 0)
                 return;
             table->selectRow(0);
             if (auto* bind = find<QAbstractButton>(page(w, "UsbPage"), "bind_btn"))
                 bind->click();
             if (!QTest::qWaitFor(
                     [&w] {
                         for (auto* n : w.findChildren<kit::Notification*>())
                             if (n->action_button())
                                 return true;
                         return false;
                     },
                     10000))
                 std::fprintf(stderr, "snapshot usb-refused: no refusal shown\n");
             settle(300);
         }},
        {"install", "InstallPage", none},
        {"install-selected", "InstallPage",
         [](MainWindow& w) {
             QWidget* install = page(w, "InstallPage");
             if (auto* search = find<QLineEdit>(install, "search")) {
                 search->setFocus();
                 QTest::keyClicks(search, "li");
             }
             settle(200);
             // The first item of the filtered list, pressed as a user would.
             QWidget* list = find<QWidget>(install, "list_widget");
             if (!list)
                 return;
             QWidget* first = nullptr;
             for (QWidget* child : list->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                 if (child->inherits("kelvane::AvailableDistroListItem") && !child->isHidden() &&
                     (!first || child->y() < first->y()))
                     first = child;
             if (first)
                 QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(first->width() / 2, 12));
         }},
        {"install-import", "InstallPage",
         [](MainWindow& w) {
             QWidget* install = page(w, "InstallPage");
             if (auto* tabs = find<kit::SegmentedWidget>(install, "tab_bar"))
                 if (QAbstractButton* item = tabs->item("import"))
                     QTest::mouseClick(item, Qt::LeftButton);
             settle(100);
             // The archive first: as in the app, only name and folder edits re-run the rule
             // that enables Import.
             const QString home = QDir::toNativeSeparators(QDir::homePath());
             if (auto* tar = find<QLineEdit>(install, "import_tar_edit"))
                 tar->setText(home + QDir::separator() + "ubuntu-backup.tar");
             if (auto* dir = find<QLineEdit>(install, "import_dir_edit"))
                 dir->setText(home + QDir::separator() + "WSL" + QDir::separator() + "Ubuntu-Dev");
             if (auto* name = find<QLineEdit>(install, "import_name_edit")) {
                 name->setFocus();
                 QTest::keyClicks(name, "Ubuntu-Dev");
             }
         }},
        // An export that has just ended: its two banners, beside the title, over no control.
        {"distros-notifications", "DistrosPage",
         [](MainWindow& w) {
             QWidget* distros = page(w, "DistrosPage");
             const QString archive = QDir::toNativeSeparators(QDir::homePath() + "/Debian.tar");
             auto text = [](const char* context, const char* source) {
                 return QCoreApplication::translate(context, source);
             };
             kit::Notification::show(
                 distros, kit::NotificationKind::info, text("kelvane::DistrosPage", "Exporting…"),
                 text("kelvane::DistrosPage", "Exporting '%1', please wait. This may take a while.")
                     .arg("Debian"),
                 0);
             kit::Notification::show(
                 distros, kit::NotificationKind::success, text("kelvane::DistrosPage", "Success"),
                 text("WslOperations", "%1 exported successfully to:\n%2").arg("'Debian'", archive),
                 0);
         }},
        // The last catalogue entry chosen: the page scrolls to show the Install button.
        {"install-selected-last", "InstallPage",
         [](MainWindow& w) {
             auto* install = qobject_cast<QScrollArea*>(page(w, "InstallPage"));
             QWidget* list = install ? find<QWidget>(install, "list_widget") : nullptr;
             if (!list)
                 return;
             QWidget* last = nullptr;
             for (QWidget* child : list->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                 if (child->inherits("kelvane::AvailableDistroListItem") && !child->isHidden() &&
                     (!last || child->y() > last->y()))
                     last = child;
             if (!last)
                 return;
             install->ensureWidgetVisible(last);
             settle(100);
             QTest::mouseClick(last, Qt::LeftButton, {}, QPoint(last->width() / 2, 12));
         }},
        // The compact pane opened over the content (on a narrow window).
        {"navigation-open", "DistrosPage",
         [](MainWindow& w) {
             if (QAbstractButton* toggle = w.pane_toggle())
                 QTest::mouseClick(toggle, Qt::LeftButton);
         }},
        // An export two seconds in: the card's time and archive size, its blocked buttons.
        {"distros-exporting", "DistrosPage",
         [](MainWindow& w) {
             w.distros_page->export_distro_to("Debian", scratch_archive());
             settle(2500);
         }},
        // A close request while the export runs: the window stays and says what it waits for.
        {"distros-closing", "DistrosPage",
         [](MainWindow& w) {
             w.distros_page->export_distro_to("Debian", scratch_archive());
             settle(1200);
             w.close();
             settle(400);
         }},
        // The questions of the newer wsl.exe's features, over their pages.
        {"install-options", "InstallPage",
         [](MainWindow& w) {
             auto* dialog = new kelvane::InstallOptionsDialog("Ubuntu-24.04", "Ubuntu 24.04 LTS",
                                                              {"Ubuntu-22.04", "Debian"}, &w);
             show_over(w, dialog, "install_dir_edit",
                       QDir::toNativeSeparators(QDir::homePath() + "/WSL/Ubuntu-Dev"));
             if (auto* size = find<QLineEdit>(dialog, "install_size_edit"))
                 size->setText("40");
             if (auto* name = find<QLineEdit>(dialog, "install_name_edit")) {
                 name->setFocus();
                 name->setText("Ubuntu-Dev");
             }
         }},
        {"disk-limit", "DistrosPage",
         [](MainWindow& w) {
             constexpr qint64 eight_gb = qint64(8) << 30;
             show_over(w, new kelvane::DiskLimitDialog("Debian", eight_gb + eight_gb / 5, &w),
                       "disk_limit_edit", "256");
         }},
        {"default-user", "DistrosPage",
         [](MainWindow& w) {
             show_over(w, new kelvane::DefaultUserDialog("Debian", &w), "default_user_edit",
                       "alice");
         }},
        {"about", "AboutPage", none},
        // Seeded with no distributions by the script.
        {"distros-empty", "DistrosPage", none},
        // Run by the script without wsl.exe and usbipd.exe on the search path.
        {"no-wsl", "DistrosPage", none},
        {"no-wsl-install", "InstallPage", none},
        {"no-usbipd", "UsbPage", none},
    };
    return scenes;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kelvane"));

    QString out_dir;
    bool dark = false;
    QSize size(1100, 720);
    QStringList wanted;
    QString language;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == "--dark")
            dark = true;
        else if (args[i] == "--out" && i + 1 < args.size())
            out_dir = args[++i];
        else if (args[i] == "--lang" && i + 1 < args.size())
            language = args[++i];
        else if (args[i] == "--scenes" && i + 1 < args.size())
            wanted = args[++i].split(',', Qt::SkipEmptyParts);
        else if (args[i] == "--size" && i + 1 < args.size()) {
            const QStringList wh = args[++i].split('x');
            size = wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
        } else {
            std::fprintf(stderr, "usage: kelvane_snapshots --out DIR [--dark] [--size WxH] "
                                 "[--scenes a,b] [--lang CODE]\n");
            return 2;
        }
    }
    if (size.isEmpty()) {
        std::fprintf(stderr, "snapshot: --size wants WIDTHxHEIGHT\n");
        return 2;
    }
    if (out_dir.isEmpty() || !QDir().mkpath(out_dir)) {
        std::fprintf(stderr, "snapshot: no output folder\n");
        return 2;
    }

    QList<Scene> scenes;
    for (const Scene& scene : all_scenes())
        if (wanted.isEmpty() ? !QStringList{"distros-empty", "no-wsl", "no-wsl-install",
                                            "no-usbipd", "usb-refused"}
                                    .contains(scene.name)
                             : wanted.contains(scene.name))
            scenes << scene;

    if (!language.isEmpty()) {
        const QString shown = kelvane::set_language(language);
        if (shown != QStringView(kelvane::pseudo_language))
            QLocale::setDefault(QLocale(shown));
    }
    kit::theme().set_mode(dark ? kit::Theme::Mode::dark : kit::Theme::Mode::light);
    const QString mode = dark ? "dark" : "light";
    int failures = 0;
    for (const Scene& scene : scenes) {
        // A fresh window per scene, so that no scene sees another's typing or selection.
        MainWindow window;
        window.resize(size);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            std::fprintf(stderr, "snapshot: window not exposed\n");
        window.set_current_item(scene.route_key);
        if (!wait_for_listings(window, 15000))
            std::fprintf(stderr, "snapshot %s: listings still busy\n", qPrintable(scene.name));
        if (scene.setup) {
            scene.setup(window);
            wait_for_listings(window, 15000);
        }
        QPixmap shot = window.grab();
        {
            // Popups (an open menu, a dialog) are windows of their own: drawn where they stand.
            QPainter painter(&shot);
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top != &window && top->isVisible() &&
                    (qobject_cast<QMenu*>(top) || qobject_cast<QDialog*>(top)))
                    painter.drawPixmap(top->mapToGlobal(QPoint()) - window.mapToGlobal(QPoint()),
                                       top->grab());
        }
        const QString file = QDir(out_dir).filePath(
            QStringLiteral("%1%2-%3-%4-%5x%6.png")
                .arg(language.isEmpty() ? QString() : language + u'-', scene.name, mode,
                     QString::number(shot.devicePixelRatio(), 'f', 1))
                .arg(window.width())
                .arg(window.height()));
        if (shot.save(file, "PNG")) {
            std::printf("%s (%dx%d)\n", qPrintable(file), shot.width(), shot.height());
        } else {
            std::fprintf(stderr, "snapshot: cannot write %s\n", qPrintable(file));
            ++failures;
        }
        // Kept devices' loops end with the window, as after its close question.
        window.usb_page->stop_keeping_all();
        window.close();
        kelvane::finish_workers(&window);
    }
    return failures ? 1 : 0;
}
