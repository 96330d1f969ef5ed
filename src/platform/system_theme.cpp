#include "platform/system_theme.h"

#include "platform/message_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#ifdef Q_OS_WIN
#include <windows.h>

#include <cwchar>
#endif

namespace platform {

SystemThemeWatcher::SystemThemeWatcher(QObject* parent)
    : QObject(parent) {
#ifdef Q_OS_WIN
    // Windows tells every top-level window; a window of our own hears it whatever Qt's platform
    // plugin does with it (and under the offscreen plugin too).
    _window = std::make_unique<detail::MessageWindow>(
        QStringLiteral("Kelvane.SystemTheme"),
        [this](unsigned message, quintptr, qintptr lparam, qintptr*) {
            if (message == WM_SETTINGCHANGE && lparam != 0 &&
                std::wcscmp(reinterpret_cast<const wchar_t*>(lparam), L"ImmersiveColorSet") == 0)
                _announce();
            return false;
        });
#else
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
#endif
}

SystemThemeWatcher::~SystemThemeWatcher() = default;

bool SystemThemeWatcher::eventFilter(QObject* watched, QEvent* event) {
    // The platform sends its theme change to every window; the widgets hear it after them.
    if (event->type() == QEvent::ThemeChange && qobject_cast<QWindow*>(watched))
        _announce();
    return QObject::eventFilter(watched, event);
}

void SystemThemeWatcher::_announce() {
    if (_pending)
        return;
    _pending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            _pending = false;
            emit changed();
        },
        Qt::QueuedConnection);
}

} // namespace platform
