// A whole application run that closes itself, for the quit test.
//   kelvane_quit_probe stall                 close while the first listings still wait
//   kelvane_quit_probe export NAME ARCHIVE   start an export, then close at once: the window
//                                            stays until the export has ended

#include "app/application.h"
#include "app/main_window.h"
#include "app/pages/distros_page.h"

#include <QTimer>

#include <cstring>
#include <string>

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    std::string name;
    std::string archive;
    if (mode == "export" && argc > 3) {
        name = argv[2];
        archive = argv[3];
    } else if (mode != "stall") {
        return 2;
    }
    // Qt sees no arguments of ours.
    int qt_argc = 1;
    return kelvane::run_application(qt_argc, argv, [&](kelvane::MainWindow& window) {
        if (mode == "stall") {
            QTimer::singleShot(300, &window, &QWidget::close);
            return;
        }
        window.distros_page->export_distro_to(QString::fromStdString(name),
                                              QString::fromStdString(archive));
        QTimer::singleShot(0, &window, &QWidget::close);
    });
}
