// Shows every kit widget; with -o FILE.png renders the window (and a dialog) into a PNG.
//   kit_gallery [--dark] [-o out.png]

#include "kit/busy_bar.h"
#include "kit/buttons.h"
#include "kit/card.h"
#include "kit/dialog.h"
#include "kit/fields.h"
#include "kit/labels.h"
#include "kit/navigation_window.h"
#include "kit/notification.h"
#include "kit/scroll_page.h"
#include "kit/segmented.h"
#include "kit/theme.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Inherits the base constructors unchanged and holds no state or drawing code. Its one instance,
// in build_widgets_page, gets its border from a style sheet.
class SelectedCard : public kit::CardWidget {
public:
    using kit::CardWidget::CardWidget;
};

// Builds the page bottom-up: widgets and nested layouts are created without a parent, and adding a
// layout to one installed on content reparents its widgets to content. That is why a row can be
// filled first and attached to v afterwards. Only the finished content goes to the page, whose own
// parent is the argument.
QWidget* build_widgets_page(QWidget* parent) {
    auto* page = new kit::ScrollPage(parent);
    // main reads this name back through objectName() to choose the page shown at start, so it has
    // to be set before the page is returned.
    page->setObjectName(QStringLiteral("WidgetsPage"));
    auto* content = new QWidget;
    auto* v = new QVBoxLayout(content);
    v->setContentsMargins(24, 24, 24, 24);
    v->setSpacing(12);

    auto* header = new QHBoxLayout;
    header->addWidget(new kit::TitleLabel(QStringLiteral("Title label")));
    header->addStretch(1);
    auto* refresh = new kit::ToolButton(kit::Icon::sync);
    refresh->setToolTip(QStringLiteral("Refresh"));
    header->addWidget(refresh);
    v->addLayout(header);
    v->addWidget(new kit::SubtitleLabel(QStringLiteral("Subtitle label")));
    v->addWidget(new kit::BodyLabel(QStringLiteral("Body label: the quick brown fox.")));
    v->addWidget(new kit::CaptionLabel(QStringLiteral("Caption label, secondary text")));
    auto* grey = new kit::BodyLabel(QStringLiteral("Style sheet colour wins (#797775)"));
    // With no selector, the declaration applies to the label it is set on, over the colour the
    // label would otherwise use.
    grey->setStyleSheet(QStringLiteral("color: #797775;"));
    v->addWidget(grey);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new kit::PrimaryPushButton(kit::Icon::link, QStringLiteral("Bind")));
    buttons->addWidget(new kit::PushButton(kit::Icon::share, QStringLiteral("Attach to WSL")));
    buttons->addWidget(new kit::PushButton(QStringLiteral("Plain")));
    auto* fixed = new kit::PushButton(kit::Icon::remove, QStringLiteral("Fixed 120"));
    // A fixed width sets minimum and maximum together, so the row can neither stretch nor shrink
    // this button; icon and text have to share 120 pixels.
    fixed->setFixedWidth(120);
    buttons->addWidget(fixed);
    auto* off = new kit::PushButton(kit::Icon::unpin, QStringLiteral("Disabled"));
    off->setEnabled(false);
    buttons->addWidget(off);
    auto* off_primary = new kit::PrimaryPushButton(QStringLiteral("Disabled"));
    off_primary->setEnabled(false);
    buttons->addWidget(off_primary);
    buttons->addStretch(1);
    v->addLayout(buttons);

    auto* tools = new QHBoxLayout;
    for (kit::Icon i : {kit::Icon::home, kit::Icon::connect, kit::Icon::download,
                        kit::Icon::add_folder, kit::Icon::folder, kit::Icon::search})
        tools->addWidget(new kit::ToolButton(i));
    auto* focused = new kit::PushButton(QStringLiteral("Keyboard focus"));
    // The snapshot code in main finds the button by this name. The lookup is null-checked, so a
    // rename there or here would silently leave the button unfocused in the PNG.
    focused->setObjectName(QStringLiteral("focused"));
    tools->addWidget(focused);
    auto* seg = new kit::SegmentedWidget;
    seg->add_item(QStringLiteral("catalogue"), QStringLiteral("  Install from Catalogue  "),
                  kit::Icon::download);
    seg->add_item(QStringLiteral("import"), QStringLiteral("  Import from .tar  "),
                  kit::Icon::add_folder);
    // Selects by key, not by caption, so the string must equal the first argument of an earlier
    // add_item call.
    seg->set_current_item(QStringLiteral("catalogue"));
    tools->addWidget(seg);
    tools->addStretch(1);
    v->addLayout(tools);

    auto* fields = new QHBoxLayout;
    auto* search = new kit::SearchLineEdit;
    search->setPlaceholderText(QStringLiteral("Search distributions…"));
    fields->addWidget(search);
    auto* name = new kit::LineEdit;
    name->setPlaceholderText(QStringLiteral("e.g. MyUbuntu"));
    fields->addWidget(name);
    auto* ro = new kit::LineEdit;
    ro->setText(QStringLiteral("C:\\read\\only.tar"));
    ro->setReadOnly(true);
    fields->addWidget(ro);
    v->addLayout(fields);

    auto* row = new QHBoxLayout;
    auto* combo = new kit::ComboBox;
    combo->setPlaceholderText(QStringLiteral("(default)"));
    combo->addItems({QStringLiteral("Ubuntu"), QStringLiteral("Debian")});
    // Index -1 means no selection, the state in which the placeholder shows. It comes after
    // addItems because filling an empty combo box can select the first entry; combo2 below is left
    // without this step.
    combo->setCurrentIndex(-1);
    combo->setMinimumWidth(220);
    row->addWidget(combo);
    auto* combo2 = new kit::ComboBox;
    combo2->addItems({QStringLiteral("Ubuntu-22.04"), QStringLiteral("Debian")});
    row->addWidget(combo2);
    auto* check = new kit::CheckBox(QStringLiteral("Force bind"));
    row->addWidget(check);
    auto* checked = new kit::CheckBox(QStringLiteral("Ticked"));
    checked->setChecked(true);
    row->addWidget(checked);
    row->addStretch(1);
    v->addLayout(row);

    auto* bar = new kit::IndeterminateProgressBar;
    v->addWidget(bar);

    auto* cards = new QHBoxLayout;
    auto* card = new kit::CardWidget;
    card->setFixedHeight(90);
    auto* cl = new QVBoxLayout(card);
    cl->addWidget(new kit::SubtitleLabel(QStringLiteral("Card")));
    cl->addWidget(new kit::CaptionLabel(QStringLiteral("WSL 2 · Stopped")));
    cards->addWidget(card);
    auto* selected = new SelectedCard;
    selected->setObjectName(QStringLiteral("selected_card"));
    // The id selector must match the object name set just above. It also confines the border to
    // the card: a bare declaration would cascade to the labels inside and frame each of them too.
    selected->setStyleSheet(
        QStringLiteral("#selected_card { border: 2px solid #0078D4; border-radius: 8px; }"));
    selected->setFixedHeight(90);
    auto* sl = new QVBoxLayout(selected);
    sl->addWidget(new kit::SubtitleLabel(QStringLiteral("Selected card")));
    sl->addWidget(new kit::BodyLabel(QStringLiteral("Style sheet border")));
    cards->addWidget(selected);
    auto* simple = new kit::SimpleCardWidget;
    simple->setFixedHeight(90);
    auto* spl = new QVBoxLayout(simple);
    spl->addWidget(new kit::SubtitleLabel(QStringLiteral("Simple card")));
    cards->addWidget(simple);
    v->addLayout(cards);

    auto* table = new kit::TableWidget;
    // Columns have to exist before the header labels and before the resize mode of section 1 is
    // set, since both refer to existing columns. Device then takes the width the other columns
    // leave over.
    table->setColumnCount(4);
    table->setHorizontalHeaderLabels({QStringLiteral("Bus ID"), QStringLiteral("Device"),
                                      QStringLiteral("State"), QStringLiteral("Actions")});
    table->verticalHeader()->setVisible(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    const QStringList states{QStringLiteral("Attached"), QStringLiteral("Shared"),
                             QStringLiteral("Not shared")};
    // Parallel to states: the loop uses r for both, so the two lists and the bound of 3 must
    // change together. For r = 1 the row reads "1-2", "USB Input Device 1", "Shared" in 0x0078D4.
    const QColor colors[] = {QColor(0x107C10), QColor(0x0078D4), QColor(0x797775)};
    for (int r = 0; r < 3; ++r) {
        // The row must exist first, because setItem ignores a cell outside the table. The table
        // takes ownership of the items.
        table->insertRow(r);
        table->setItem(r, 0, new QTableWidgetItem(QStringLiteral("1-%1").arg(r + 1)));
        table->setItem(r, 1, new QTableWidgetItem(QStringLiteral("USB Input Device %1").arg(r)));
        auto* state = new QTableWidgetItem(states[r]);
        state->setForeground(colors[r]);
        table->setItem(r, 2, state);
        table->setItem(r, 3, new QTableWidgetItem);
    }
    table->resizeRowsToContents();
    table->selectRow(1);
    // Comes to 148 pixels whatever heights resizeRowsToContents chose, so further rows would
    // scroll rather than enlarge the table.
    table->setFixedHeight(36 * 4 + 4);
    v->addWidget(table);
    // Takes up spare height at the bottom, which keeps the widgets above packed at the top.
    v->addStretch(1);
    page->set_content(content);
    return page;
}

} // namespace

// Sets up the window, then takes one of two paths: without -o it runs until closed, with -o a
// chain of timers takes the pictures and quits. Window and dialog are locals declared after app,
// so they are destroyed before it.
int main(int argc, char** argv) {
    // Has to run before the application object is constructed. PassThrough keeps fractional scales
    // such as 1.5, so the pixel ratio used for the snapshot need not be whole.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    QCommandLineParser cli;
    cli.addHelpOption();
    const QCommandLineOption dark(QStringLiteral("dark"), QStringLiteral("Dark theme."));
    const QCommandLineOption out(QStringLiteral("o"), QStringLiteral("Save a PNG and quit."),
                                 QStringLiteral("file"));
    const QCommandLineOption plain(QStringLiteral("plain"), QStringLiteral("No notifications."));
    cli.addOption(dark);
    cli.addOption(out);
    cli.addOption(plain);
    // Exits the process itself for --help or an unknown option, so nothing below runs in those
    // cases.
    cli.process(app);

    // Chosen before any widget is created, so constructors already see the final mode.
    kit::theme().set_mode(cli.isSet(dark) ? kit::Theme::Mode::dark : kit::Theme::Mode::light);

    kit::NavigationWindow window;
    window.setWindowTitle(QStringLiteral("Kit gallery"));
    QWidget* widgets = build_widgets_page(&window);
    auto* second = new QWidget(&window);
    second->setObjectName(QStringLiteral("SecondPage"));
    auto* third = new QWidget(&window);
    third->setObjectName(QStringLiteral("ThirdPage"));
    window.add_sub_interface(widgets, kit::Icon::home, QStringLiteral("Distributions"));
    window.add_sub_interface(second, kit::Icon::connect, QStringLiteral("USB Sharing"));
    window.add_sub_interface(third, kit::Icon::download, QStringLiteral("Install"));
    window.set_current_item(widgets->objectName());
    window.resize(1100, 860);
    window.show();

    if (!cli.isSet(plain)) {
        kit::Notification::show(widgets, kit::NotificationKind::success, QStringLiteral("Success"),
                                QStringLiteral("Opened terminal for 'Ubuntu'."), 0);
        kit::Notification::show(widgets, kit::NotificationKind::error, QStringLiteral("Error"),
                                QStringLiteral("The operation failed.\nError code: "
                                               "Wsl/Service/WSL_E_DISTRO_NOT_FOUND\nSecond line."),
                                0);
        kit::Notification::show(
            widgets, kit::NotificationKind::warning, QStringLiteral("USB Warning"),
            QStringLiteral("usbipd.exe not found. Please install usbipd-win."), 0);
        kit::Notification::show(widgets, kit::NotificationKind::info, QStringLiteral("Exporting…"),
                                QStringLiteral("Exporting 'Ubuntu' to C:\\backup\\ubuntu.tar"), 0);
    }

    if (!cli.isSet(out))
        return app.exec();

    // Parented to the window yet declared after it, so it is destroyed first and leaves the
    // window's child list before the window deletes its children.
    kit::ConfirmDialog dialog(QStringLiteral("Remove distribution"),
                              QStringLiteral("Remove 'Ubuntu'?\nThis deletes all of its files "
                                             "and cannot be undone."),
                              &window);
    // The steps are spread over timers so the event loop can lay out and paint between them: focus
    // at 300 ms, window picture 100 ms later, dialog picture another 100 ms later. Capturing
    // main's locals by reference works because exec() below keeps them alive.
    QTimer::singleShot(300, &app, [&] {
        // Focus shows only in an active window, hence activation first. The Tab reason makes
        // setFocus count as a keyboard move rather than a programmatic one.
        window.activateWindow();
        if (auto* f = widgets->findChild<QWidget*>(QStringLiteral("focused")))
            f->setFocus(Qt::TabFocusReason);
        QTimer::singleShot(100, &app, [&] {
            // Grabbed before the dialog opens, since that can take activation, and the focus look
            // with it, from the window. The next lambda copies this image because it is local to a
            // callback that will have returned; mutable lets it alter the copy.
            QImage main = window.grab().toImage();
            dialog.show();
            QTimer::singleShot(100, &app, [&, main]() mutable {
                QImage dlg = dialog.grab().toImage();
                // Read before the reset to 1. With the ratio at 1, drawImage places the pictures
                // pixel for pixel instead of shrinking them by the screen scale.
                const qreal dpr = main.devicePixelRatio();
                main.setDevicePixelRatio(1);
                dlg.setDevicePixelRatio(1);
                // Sized in device pixels. At ratio 1.5 a 1100 x 860 window gives 1650 x 1290 and
                // the gap is 36, so a dialog 600 pixels wide makes the sheet 2286 wide.
                QImage sheet(main.width() + dlg.width() + int(24 * dpr),
                             qMax(main.height(), dlg.height()), QImage::Format_ARGB32);
                sheet.fill(QColor(0x808080));
                {
                    // The inner scope ends the painter before save() reads the image.
                    QPainter p(&sheet);
                    p.drawImage(QPoint(0, 0), main);
                    p.drawImage(QPoint(main.width() + int(24 * dpr), 0), dlg);
                }
                // The file suffix selects the image format. quit() then ends the exec() call
                // below.
                sheet.save(cli.value(out));
                app.quit();
            });
        });
    });
    return app.exec();
}
