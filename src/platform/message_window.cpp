/*
 * Registers a window class, creates an unshown window of it and passes its messages to the owner's
 * function. The object's address travels through CreateWindowExW into the window's user data,
 * where the static window procedure finds it for later messages. The destructor undoes that link
 * before the window goes.
 */
#include "platform/message_window.h"

#ifdef Q_OS_WIN
#include <windows.h>

#include <utility>

namespace platform::detail {

struct MessageWindowProc {
    static LRESULT CALLBACK proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
        // Messages sent before WM_NCCREATE find the user data still 0 and get default handling.
        if (message == WM_NCCREATE) {
            const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
            SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        } else if (auto* self =
                       reinterpret_cast<MessageWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA))) {
            qintptr result = 0;
            if (self->_handler &&
                self->_handler(message, quintptr(wparam), qintptr(lparam), &result))
                return LRESULT(result);
        }
        // WM_NCCREATE ends here too: an answer of 0 to it would make CreateWindowExW fail.
        return DefWindowProcW(hwnd, message, wparam, lparam);
    }
};

// The handler can already run inside CreateWindowExW, for WM_CREATE for instance, while handle()
// is still 0.
MessageWindow::MessageWindow(const QString& class_name, Handler handler)
    : _handler(std::move(handler))
    , _class_name(class_name.toStdWString()) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = &MessageWindowProc::proc;
    window_class.hInstance = instance;
    window_class.lpszClassName = _class_name.c_str();
    // A second window of the same class (the tests make several) finds it registered already.
    if (RegisterClassExW(&window_class) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return;
    // A tool window that is never shown: no taskbar button, no place in Alt+Tab.
    const HWND hwnd = CreateWindowExW(WS_EX_TOOLWINDOW, _class_name.c_str(), L"", WS_POPUP, 0, 0, 0,
                                      0, nullptr, nullptr, instance, this);
    _handle = reinterpret_cast<quintptr>(hwnd);
}

MessageWindow::~MessageWindow() {
    if (_handle != 0) {
        const auto hwnd = reinterpret_cast<HWND>(_handle);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0); // no message reaches a handler being destroyed
        // DestroyWindow works only on the thread that created the window, so the object must be
        // destroyed there.
        DestroyWindow(hwnd);
    }
}

quintptr MessageWindow::find(const QString& class_name) {
    const std::wstring name = class_name.toStdWString();
    // A null title matches any title, so the class name alone decides.
    return reinterpret_cast<quintptr>(FindWindowW(name.c_str(), nullptr));
}

} // namespace platform::detail
#endif
