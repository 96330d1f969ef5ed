// A whole application run that closes itself, for the quit tests.
//   kelvane_quit_probe stall                 close while the first listings still wait
//   kelvane_quit_probe export NAME ARCHIVE   start an export, then close at once: the window
//                                            stays until the export has ended
//   kelvane_quit_probe random SEED ARCHIVE   listings, maybe an export of Debian to ARCHIVE,
//                                            and one close, each at a moment SEED picks; prints
//                                            "export" when it started one, "waiting" when the
//                                            close found it running
//   kelvane_quit_probe change KIND SEED DIR  one change of KIND (export, import, remove,
//                                            set-default, stop, move, duplicate, convert,
//                                            shutdown, usb-bind, usb-attach, usb-detach,
//                                            usb-unbind) and one close, each at a moment SEED
//                                            picks; dialogs are answered yes; prints "started"
//                                            once the change runs, "waiting" as above

#include "app/application.h"
#include "app/main_window.h"
#include "app/pages/distros_page.h"
#include "app/pages/install_page.h"
#include "app/pages/usb_page.h"
#include "kit/dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>

#include <cstdio>
#include <random>
#include <string>

namespace {

void say(const char* word) {
    std::printf("%s\n", word);
    std::fflush(stdout);
}

// Questions the probe has answered yes. A change whose question was still open when the window
// closed never started: the question went with the window.
int questions_accepted = 0;

// Presses the USB page's button `button` for the device 1-1 once the table lists it.
void press_for_device(kelvane::UsbPage* page, const QString& button) {
    auto* table = page->findChild<QTableWidget*>(QStringLiteral("table"));
    for (int row = 0; table && row < table->rowCount(); ++row) {
        if (table->item(row, 0) && table->item(row, 0)->text() == QLatin1String("1-1")) {
            table->setCurrentCell(row, 0);
            page->findChild<QAbstractButton*>(button)->click();
            say("started");
            return;
        }
    }
    QTimer::singleShot(20, page, [page, button] { press_for_device(page, button); });
}

void start_change(kelvane::MainWindow& window, const QString& kind, const QString& seed,
                  const QDir& dir) {
    kelvane::DistrosPage* page = window.distros_page;
    const QString debian = QStringLiteral("Debian");
    const int accepted_before = questions_accepted;
    if (kind.startsWith(QLatin1String("usb-"))) {
        press_for_device(window.usb_page, kind.mid(4) + QStringLiteral("_btn"));
        return;
    }
    if (kind == QLatin1String("import")) {
        QWidget* install = window.install_page;
        install->findChild<QLineEdit*>(QStringLiteral("import_tar_edit"))
            ->setText(dir.filePath(QStringLiteral("in.tar")));
        install->findChild<QLineEdit*>(QStringLiteral("import_dir_edit"))
            ->setText(dir.filePath(QStringLiteral("imported-") + seed));
        install->findChild<QLineEdit*>(QStringLiteral("import_name_edit"))
            ->setText(QStringLiteral("Imported"));
        install->findChild<QAbstractButton*>(QStringLiteral("import_btn"))->click();
    } else if (kind == QLatin1String("export")) {
        page->export_distro_to(debian, dir.filePath(seed + QStringLiteral(".tar")));
    } else if (kind == QLatin1String("remove")) {
        page->remove_distro(debian);
    } else if (kind == QLatin1String("set-default")) {
        page->set_default(debian);
    } else if (kind == QLatin1String("stop")) {
        page->terminate_distro(QStringLiteral("Ubuntu"));
    } else if (kind == QLatin1String("move")) {
        page->move_distro_to(debian, dir.filePath(QStringLiteral("moved-") + seed));
    } else if (kind == QLatin1String("duplicate")) {
        page->duplicate_distro_as(debian, QStringLiteral("Copy"),
                                  dir.filePath(QStringLiteral("copy-") + seed));
    } else if (kind == QLatin1String("convert")) {
        // The conversion goes to the version the listing shows: not before there is one.
        if (!page->findChild<kelvane::DistroCard*>()) {
            QTimer::singleShot(
                20, page, [&window, kind, seed, dir] { start_change(window, kind, seed, dir); });
            return;
        }
        page->convert_distro(debian);
    } else if (kind == QLatin1String("shutdown")) {
        page->shutdown_wsl();
    }
    if (!window.isVisible() && questions_accepted == accepted_before)
        return;
    say("started");
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if ((mode == "export" || mode == "random") && argc <= 3)
        return 2;
    if (mode == "change" && argc <= 4)
        return 2;
    if (mode != "export" && mode != "random" && mode != "stall" && mode != "change")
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
            } else if (mode == "change") {
                const QString seed = QString::fromLocal8Bit(argv[3]);
                const QDir dir(QString::fromLocal8Bit(argv[4]));
                std::mt19937 pick(seed.toUInt());
                const auto moment = [&](unsigned within_ms) { return int(pick() % within_ms); };
                // Every question is answered yes, as soon as it shows.
                auto* answer = new QTimer(&window);
                QObject::connect(answer, &QTimer::timeout, answer, [] {
                    if (auto* question =
                            qobject_cast<kit::ConfirmDialog*>(QApplication::activeModalWidget())) {
                        ++questions_accepted;
                        question->accept();
                    }
                });
                answer->start(10);
                QTimer::singleShot(moment(400), &window, [&window, kind = first, seed, dir] {
                    if (window.isVisible())
                        start_change(window, kind, seed, dir);
                });
                QTimer::singleShot(moment(900), &window, [&window] {
                    window.close();
                    if (window.waiting_to_close())
                        say("waiting");
                });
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
                        say("export");
                        page->export_distro_to(QStringLiteral("Debian"), path);
                    });
                }
                QTimer::singleShot(moment(900), &window, [&window] {
                    window.close();
                    if (window.waiting_to_close())
                        say("waiting");
                });
            }
        });
}
