#include "kit/window_frames.h"

#include "kit/theme.h"
#include "platform/window_frame.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace kit {

namespace {

// Only Windows' own plugin gives a widget a native window that the window manager frames (the
// offscreen and minimal plugins have none, under Wine too).
bool system_frames_windows() {
    return QGuiApplication::platformName() == QLatin1String("windows");
}

quintptr native_window(const QWidget* widget) {
    const QWindow* window = widget->windowHandle();
    return window ? quintptr(window->winId()) : 0;
}

void frame(QWidget* window) {
    const quintptr native = native_window(window);
    if (native == 0)
        return;
    switch (frame_kind(window)) {
    case FrameKind::title_bar:
        platform::request_dark_title_bar(native, theme().is_dark());
        return;
    case FrameKind::flyout:
    case FrameKind::tooltip: {
        const bool taken =
            platform::request_rounded_corners(native, frame_kind(window) == FrameKind::flyout
                                                          ? platform::Corners::round
                                                          : platform::Corners::round_small) ==
            platform::FrameRequest::taken;
        // Windows 10 and Wine refuse: the flyout keeps its own square edge.
        if (window->property(system_frame_property).toBool() != taken) {
            window->setProperty(system_frame_property, taken);
            window->style()->unpolish(window);
            window->style()->polish(window);
        }
        return;
    }
    }
}

class WindowFrames : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow())
                frame(widget);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

FrameKind frame_kind(const QWidget* window) {
    switch (window->windowType()) {
    case Qt::ToolTip:
        return FrameKind::tooltip;
    case Qt::Popup:
        return FrameKind::flyout;
    default:
        return FrameKind::title_bar;
    }
}

void follow_window_frames() {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (app == nullptr || !system_frames_windows())
        return;
    app->installEventFilter(new WindowFrames(app));
    QObject::connect(&theme(), &Theme::changed, app, [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && frame_kind(window) == FrameKind::title_bar)
                frame(window);
        }
    });
}

} // namespace kit
