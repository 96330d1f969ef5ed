#pragma once

#include "kit/navigation_window.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace kelvane {

class DistrosPage;
class UsbPage;
class InstallPage;

/// The application's one window: the three pages behind a side navigation, and the wiring
/// from the install page to the distributions page.
class MainWindow : public kit::NavigationWindow {
    Q_OBJECT
public:
    MainWindow();

    DistrosPage* distros_page = nullptr;
    UsbPage* usb_page = nullptr;
    InstallPage* install_page = nullptr;

private:
    void _init_window();
    void _init_navigation();
};

/// Top-left corner that centres a window of `window` size on `available` (QRect::center(),
/// halves rounded down, not clamped to the screen).
QPoint centred_top_left(const QRect& available, const QSize& window);

/// assets/icon/icon.ico below `asset_root`, else assets/icon/icon.png, else an empty text.
QString choose_icon_path(const QString& asset_root);

} // namespace kelvane
