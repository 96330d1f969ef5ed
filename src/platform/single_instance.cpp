#include "platform/single_instance.h"

#include "platform/message_window.h"

#ifdef Q_OS_WIN
#include <windows.h>

#include <lmcons.h>
#endif

namespace platform {

#ifdef Q_OS_WIN
namespace {

constexpr UINT answered = 1;
constexpr UINT answer_timeout_ms = 5000;

UINT activation_message() {
    static const UINT message = RegisterWindowMessageW(L"Kelvane.Activate");
    return message;
}

QString window_class(const QString& key) {
    return QStringLiteral("Kelvane.Instance.") + key;
}

} // namespace
#endif

SingleInstance::SingleInstance(const QString& key, QObject* parent)
    : QObject(parent)
    , _key(key) {
#ifdef Q_OS_WIN
    // The window first, the mutex after: whoever finds the mutex taken finds the window too.
    _window = std::make_unique<detail::MessageWindow>(
        window_class(key), [this](unsigned message, quintptr, qintptr, qintptr* result) {
            if (message != activation_message())
                return false;
            QMetaObject::invokeMethod(
                this, [this] { emit activation_requested(); }, Qt::QueuedConnection);
            *result = answered;
            return true;
        });
    const std::wstring name = (QStringLiteral("Local\\Kelvane.Instance.") + key).toStdWString();
    _mutex = CreateMutexW(nullptr, FALSE, name.c_str());
    // Without a mutex (an odd system) every start runs: better two windows than none.
    if (_mutex != nullptr && GetLastError() == ERROR_ALREADY_EXISTS) {
        _first = false;
        _window.reset();
    }
#endif
}

SingleInstance::~SingleInstance() {
#ifdef Q_OS_WIN
    if (_mutex != nullptr)
        CloseHandle(_mutex);
#endif
}

bool SingleInstance::activate_first() const {
#ifdef Q_OS_WIN
    const auto hwnd = reinterpret_cast<HWND>(detail::MessageWindow::find(window_class(_key)));
    if (hwnd == nullptr)
        return false; // it is ending: its window has gone, its mutex not yet
    // This start is the user's latest action and may hand the foreground on.
    DWORD process = 0;
    GetWindowThreadProcessId(hwnd, &process);
    AllowSetForegroundWindow(process);
    DWORD_PTR answer = 0;
    return SendMessageTimeoutW(hwnd, activation_message(), 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK,
                               answer_timeout_ms, &answer) != 0 &&
           answer == answered;
#else
    return false;
#endif
}

QString user_instance_key() {
#ifdef Q_OS_WIN
    wchar_t name[UNLEN + 1] = {};
    DWORD size = UNLEN + 1;
    if (GetUserNameW(name, &size) != 0)
        return QStringLiteral("Kelvane.") + QString::fromWCharArray(name);
#endif
    return QStringLiteral("Kelvane");
}

} // namespace platform
