#pragma once

#include "app/pages/running_changes.h"
#include "kit/navigation_window.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

namespace kit {
class ConfirmDialog;
class Notification;
} // namespace kit

namespace kelvane {

class DistrosPage;
class UsbPage;
class InstallPage;

/// The application's one window: the three pages behind a side navigation, and the wiring
/// from the install page to the distributions page. Closing it while changes run keeps it open
/// until they have ended; a second close request asks whether to close anyway.
class MainWindow : public kit::NavigationWindow {
    Q_OBJECT
public:
    MainWindow();

    DistrosPage* distros_page = nullptr;
    UsbPage* usb_page = nullptr;
    InstallPage* install_page = nullptr;

    /// Every change that runs now, on any page.
    QList<RunningChange> running_changes() const;
    /// A close was asked for and waits for the running changes.
    bool waiting_to_close() const { return _waiting_to_close; }
    /// Shown, restored if minimised, raised and active: what a second start of Kelvane asks for.
    void bring_to_front();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void _init_window();
    void _init_navigation();
    void _on_changes_changed();
    void _show_waiting();
    void _ask_close_anyway();
    void _ask_close_with_kept_devices();

    QList<const RunningChanges*> _change_sources;
    bool _waiting_to_close = false;
    bool _closing_anyway = false;
    bool _kept_devices_answered = false; // the user agreed to end the keepers of devices
    QPointer<kit::Notification> _waiting_note;
    QPointer<kit::ConfirmDialog> _close_question;
    QPointer<kit::ConfirmDialog> _kept_question;
};

/// Top-left corner that centres a window of `window` size on `available` (QRect::center(),
/// halves rounded down, not clamped to the screen).
QPoint centred_top_left(const QRect& available, const QSize& window);

/// The first window's size on a screen whose available area is `available`: the design size,
/// made smaller (never below the minimum) where that area less a title bar holds less.
QSize initial_window_size(const QRect& available);

/// Where the first window of `size` goes: its frame centred on `available` (`centred_top_left`),
/// moved down or right where it would start above or left of that area, so that its title bar
/// can be reached.
QPoint initial_window_pos(const QRect& available, const QSize& size);

/// assets/icon/icon.ico below `asset_root`, else assets/icon/icon.png, else an empty text.
QString choose_icon_path(const QString& asset_root);

} // namespace kelvane
