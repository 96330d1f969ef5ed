#include "app/application.h"

#include "app/language.h"
#include "app/main_window.h"
#include "app/utils/logo_resolver.h"
#include "app/workers/worker.h"
#include "kit/icons.h"
#include "kit/theme.h"
#include "platform/single_instance.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

#include <memory>

namespace kelvane {

int run_application(int& argc, char** argv, Instances instances,
                    const std::function<void(MainWindow&)>& after_show) {
    // Before anything else: a second start ends before it builds a window or starts a listing.
    std::unique_ptr<platform::SingleInstance> instance;
    if (instances == Instances::one_per_user) {
        instance = std::make_unique<platform::SingleInstance>(platform::user_instance_key());
        if (!instance->is_first() && instance->activate_first())
            return 0;
    }
    // Must precede the application object; fractional factors (1.25, 1.5) stay as they are.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kelvane"));
    // Windows' display language, unless a test or a screenshot asks for another; the numbers,
    // dates and sizes follow the system's formats, or the language asked for.
    const QString asked =
        language_override(QApplication::arguments(), qEnvironmentVariable("KELVANE_LANG"));
    if (asked.isEmpty()) {
        set_language(choose_language(QLocale::system().uiLanguages()));
    } else {
        const QString shown = set_language(asked);
        if (shown != QStringView(pseudo_language))
            QLocale::setDefault(QLocale(shown));
    }

    const QString icon_path = choose_icon_path(asset_root());
    QIcon icon;
    if (!icon_path.isEmpty()) {
        icon = QIcon(icon_path);
        QApplication::setWindowIcon(icon);
    }

    // The icons of the first paint, decoded meanwhile on a worker thread.
    kit::preload_icons({kit::Icon::navigation, kit::Icon::home, kit::Icon::connect,
                        kit::Icon::download, kit::Icon::sync, kit::Icon::share, kit::Icon::more,
                        kit::Icon::search});
    kit::theme().follow_system();

    MainWindow window;
    if (!icon_path.isEmpty())
        window.setWindowIcon(icon);
    window.show();
    if (instance) {
        QObject::connect(instance.get(), &platform::SingleInstance::activation_requested, &window,
                         &MainWindow::bring_to_front);
    }
    if (after_show)
        after_show(window);

    const int rc = app.exec();
    // The pages' workers are the window's descendants: they must be settled before it goes.
    finish_workers(&window);
    return rc;
}

} // namespace kelvane
