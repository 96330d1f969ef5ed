#include "app/main_window.h"

#include "app/pages/distros_page.h"
#include "app/pages/install_page.h"
#include "app/pages/usb_page.h"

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
    setMinimumSize(900, 650);
    resize(1100, 720);

    QScreen* screen = nullptr;
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (!screens.isEmpty())
        screen = QGuiApplication::screenAt(screens.first()->geometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        move(centred_top_left(screen->availableGeometry(), size()));
}

void MainWindow::_init_navigation() {
    distros_page = new DistrosPage(this);
    usb_page = new UsbPage(this);
    install_page = new InstallPage(this);

    add_sub_interface(distros_page, kit::Icon::home, QStringLiteral("Distributions"));
    add_sub_interface(usb_page, kit::Icon::connect, QStringLiteral("USB Sharing"));
    add_sub_interface(install_page, kit::Icon::download, QStringLiteral("Install"));

    connect(install_page, &InstallPage::distro_installed, distros_page, &DistrosPage::refresh);
    connect(install_page, &InstallPage::install_launched, distros_page,
            &DistrosPage::start_install_polling);

    set_current_item(distros_page->objectName());
}

} // namespace kelvane
