#include "app/main_window.h"

#include "app/pages/distros_page.h"
#include "app/pages/install_page.h"
#include "app/pages/usb_page.h"
#include "app/pages/usb_states.h"
#include "app/workers/command_runner.h"
#include "kit/dialog.h"
#include "kit/notification.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace kelvane {

QPoint centred_top_left(const QRect& available, const QSize& window) {
    const QPoint centre = available.center();
    // Integer division truncates towards zero; sizes are never negative, so this rounds down.
    return {centre.x() - window.width() / 2, centre.y() - window.height() / 2};
}

namespace {

constexpr QSize design_size(1100, 720);
constexpr QSize minimum_size(900, 650);
// A Windows 11 title bar is 31 px tall at any scale, in Qt's scaled pixels. The window is not
// shown yet when it is sized, so its own frame cannot be asked.
constexpr int title_bar_height = 31;

} // namespace

QSize initial_window_size(const QRect& available) {
    const QSize room(available.width(), available.height() - title_bar_height);
    return design_size.boundedTo(room).expandedTo(minimum_size);
}

QPoint initial_window_pos(const QRect& available, const QSize& size) {
    const QPoint p = centred_top_left(available, size + QSize(0, title_bar_height));
    return {qMax(p.x(), available.left()), qMax(p.y(), available.top())};
}

QString choose_icon_path(const QString& asset_root) {
    const QDir root(asset_root);
    for (const char* candidate : {"assets/icon/icon.ico", "assets/icon/icon.png"}) {
        const QString path = root.filePath(QString::fromLatin1(candidate));
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

MainWindow::MainWindow() {
    _init_window();
    _init_navigation();
}

void MainWindow::_init_window() {
    setWindowTitle(QStringLiteral("Kelvane"));
    setMinimumSize(minimum_size);

    QScreen* screen = nullptr;
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (!screens.isEmpty())
        screen = QGuiApplication::screenAt(screens.first()->geometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // A large scale on a small screen (1.5 on 1920 x 1080) leaves less room than the design
    // size: the window starts smaller, whole on the screen.
    const QRect available = screen ? screen->availableGeometry() : QRect();
    resize(screen ? initial_window_size(available) : design_size);
    if (screen)
        move(initial_window_pos(available, size()));
}

void MainWindow::_init_navigation() {
    distros_page = new DistrosPage(this);
    usb_page = new UsbPage(this);
    install_page = new InstallPage(this);

    add_sub_interface(distros_page, kit::Icon::home, tr("Distributions"));
    add_sub_interface(usb_page, kit::Icon::connect, tr("USB Sharing"));
    add_sub_interface(install_page, kit::Icon::download, tr("Install"));

    connect(install_page, &InstallPage::distro_installed, distros_page, &DistrosPage::refresh);
    connect(distros_page, &DistrosPage::install_requested, this,
            [this] { set_current_item(install_page->objectName()); });
    // The focus left on the page that was shown (the Install button, after Install) goes to
    // the next control Qt finds when that page hides (Shut Down WSL): on the distributions page
    // it goes to the first card instead. A user in the navigation pane stays there.
    connect(this, &kit::NavigationWindow::current_changed, this, [this](const QString& key) {
        QWidget* focus = focusWidget();
        if (key == distros_page->objectName() && !(focus && pane()->isAncestorOf(focus)))
            distros_page->focus_work();
    });
    connect(install_page, &InstallPage::install_launched, distros_page,
            &DistrosPage::start_install_polling);
    distros_page->watch_changes(install_page->running_changes());
    install_page->watch_changes(distros_page->running_changes());

    _change_sources = {distros_page->running_changes(), usb_page->running_changes(),
                       install_page->running_changes()};
    for (const RunningChanges* source : std::as_const(_change_sources))
        connect(source, &RunningChanges::changed, this, &MainWindow::_on_changes_changed);

    set_current_item(distros_page->objectName());
}

QList<RunningChange> MainWindow::running_changes() const {
    QList<RunningChange> changes;
    for (const RunningChanges* source : _change_sources)
        changes += source->all();
    return changes;
}

// Listings are not waited for (the application abandons them once the window has closed); a
// change is, because cutting one off leaves a truncated archive or a half-made distribution.
void MainWindow::bring_to_front() {
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Kept devices lose their attach loops with the window: that is asked first, once.
    if (!_closing_anyway && !_kept_devices_answered && !usb_page->kept_devices().isEmpty()) {
        event->ignore();
        QMetaObject::invokeMethod(this, &MainWindow::_ask_close_with_kept_devices,
                                  Qt::QueuedConnection);
        return;
    }
    if (_closing_anyway || running_changes().isEmpty()) {
        event->accept();
        return;
    }
    event->ignore();
    if (!_waiting_to_close) {
        _waiting_to_close = true;
        _show_waiting();
        return;
    }
    // The question runs its own event loop: never from inside this event.
    QMetaObject::invokeMethod(this, &MainWindow::_ask_close_anyway, Qt::QueuedConnection);
}

void MainWindow::_on_changes_changed() {
    if (!_waiting_to_close)
        return;
    if (!running_changes().isEmpty()) {
        _show_waiting();
        return;
    }
    if (_waiting_note)
        _waiting_note->close_now();
    if (_close_question)
        _close_question->reject();
    close();
}

void MainWindow::_show_waiting() {
    if (_waiting_note)
        _waiting_note->close_now();
    _waiting_note =
        kit::Notification::show(current_page(), kit::NotificationKind::info, tr("Closing"),
                                waiting_to_close_text(running_changes()), 0);
}

void MainWindow::_ask_close_with_kept_devices() {
    const QStringList kept = usb_page->kept_devices();
    if (_kept_question || kept.isEmpty())
        return;
    kit::ConfirmDialog question(tr("Close Kelvane"), kept_devices_close_text(kept), this,
                                {.confirm_text = tr("Close"),
                                 .default_answer = kit::DefaultAnswer::cancel,
                                 .cancel_text = tr("Keep Open")});
    _kept_question = &question;
    const bool close_now = question.exec() == QDialog::Accepted;
    _kept_question = nullptr;
    if (!close_now)
        return;
    // The loops end now; finish_workers waits for their threads, so no child is left.
    _kept_devices_answered = true;
    usb_page->stop_keeping_all();
    close();
}

void MainWindow::_ask_close_anyway() {
    const QList<RunningChange> changes = running_changes();
    if (_close_question || changes.isEmpty())
        return;
    // Closing anyway cuts the changes half-way (an export leaves an incomplete archive): Enter
    // alone keeps waiting.
    kit::ConfirmDialog question(tr("Close Kelvane"), close_anyway_text(changes), this,
                                {.confirm_text = tr("Close Anyway"),
                                 .default_answer = kit::DefaultAnswer::cancel,
                                 .cancel_text = tr("Keep Waiting")});
    _close_question = &question;
    const bool close_now = question.exec() == QDialog::Accepted;
    _close_question = nullptr;
    if (!close_now || running_changes().isEmpty())
        return; // still waiting, or already closed by the last change's end
    // The changes' children are killed at once; finish_workers then waits for their
    // threads, so no thread outlives the window and no child outlives Kelvane.
    abandon_changes();
    _closing_anyway = true;
    close();
}

} // namespace kelvane
