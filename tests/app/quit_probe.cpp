// A whole application run that closes itself, for the quit tests.
//   kelvane_quit_probe stall                 close while the first listings still wait
//   kelvane_quit_probe export NAME ARCHIVE   start an export, then close at once: the window
//                                            stays until the export has ended
//   kelvane_quit_probe random SEED ARCHIVE   listings, maybe an export of Debian to ARCHIVE,
//                                            and one close, each at a moment SEED picks; prints
//                                            "export" when it started one, "waiting" when the
//                                            close found it running

#include "app/application.h"
#include "app/main_window.h"
#include "app/pages/distros_page.h"

#include <QTimer>

#include <cstdio>
#include <random>
#include <string>

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if ((mode == "export" || mode == "random") && argc <= 3)
        return 2;
    if (mode != "export" && mode != "random" && mode != "stall")
        return 2;
    const QString first = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const QString archive = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    // Qt sees no arguments of ours.
    int qt_argc = 1;
    return kelvane::run_application(
        qt_argc, argv, kelvane::Instances::any, [&](kelvane::MainWindow& window) {
            kelvane::DistrosPage* page = window.distros_page;
            if (mode == "stall") {
                QTimer::singleShot(300, &window, &QWidget::close);
            } else if (mode == "export") {
                page->export_distro_to(first, archive);
                QTimer::singleShot(0, &window, &QWidget::close);
            } else {
                std::mt19937 pick(first.toUInt());
                const auto moment = [&](unsigned within_ms) { return int(pick() % within_ms); };
                for (int i = 0; i < 3; ++i)
                    QTimer::singleShot(moment(700), page, &kelvane::DistrosPage::refresh);
                if (pick() % 3 != 0) {
                    QTimer::singleShot(moment(400), page, [page, path = archive] {
                        std::printf("export\n");
                        std::fflush(stdout);
                        page->export_distro_to(QStringLiteral("Debian"), path);
                    });
                }
                QTimer::singleShot(moment(900), &window, [&window] {
                    window.close();
                    if (window.waiting_to_close()) {
                        std::printf("waiting\n");
                        std::fflush(stdout);
                    }
                });
            }
        });
}
