#pragma once

// When the system's light or dark setting may have changed while the application runs.

#include <QObject>

#include <memory>

namespace platform {

namespace detail {
class MessageWindow;
}

/// Emits `changed` once per change the system announces: on Windows the "ImmersiveColorSet"
/// settings broadcast (after which `system_prefers_dark` reads the new value), elsewhere the
/// platform's theme change. Several announcements before the event loop comes back are one.
/// Made on the main thread, after the application object.
class SystemThemeWatcher : public QObject {
    Q_OBJECT
public:
    explicit SystemThemeWatcher(QObject* parent = nullptr);
    ~SystemThemeWatcher() override;

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _announce();
    bool _pending = false;
#ifdef Q_OS_WIN
    std::unique_ptr<detail::MessageWindow> _window;
#endif
};

} // namespace platform
