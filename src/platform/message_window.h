#pragma once

// A hidden top-level window of the main thread that hands its messages to a function (Windows
// only). Unlike a message-only window it receives the system's broadcasts; Qt's event loop
// dispatches its messages as it does every window's of its thread.

#include <QString>
#include <QtGlobal>

#include <functional>

namespace platform::detail {

#ifdef Q_OS_WIN
class MessageWindow {
public:
    /// Returns true when it handled the message; `result` is then what the window answers.
    using Handler =
        std::function<bool(unsigned message, quintptr wparam, qintptr lparam, qintptr* result)>;
    /// A class of its own per name: another process finds the window by it.
    MessageWindow(const QString& class_name, Handler handler);
    ~MessageWindow();
    MessageWindow(const MessageWindow&) = delete;
    MessageWindow& operator=(const MessageWindow&) = delete;

    /// The window's handle, 0 if it could not be made.
    quintptr handle() const { return _handle; }
    /// The window whose class has that name, in any process of this desktop; 0 if none.
    static quintptr find(const QString& class_name);

private:
    Handler _handler;
    std::wstring _class_name;
    quintptr _handle = 0;
    friend struct MessageWindowProc;
};
#endif

} // namespace platform::detail
