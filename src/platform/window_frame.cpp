#include "platform/window_frame.h"

#include <QOperatingSystemVersion>

#ifdef Q_OS_WIN
#include <dwmapi.h>
#include <windows.h>
#endif

namespace platform {

#ifdef Q_OS_WIN
namespace {

// The attribute numbers of the Windows SDK, which older MinGW headers lack.
constexpr DWORD use_immersive_dark_mode = 20;        // DWMWA_USE_IMMERSIVE_DARK_MODE
constexpr DWORD use_immersive_dark_mode_before = 19; // the same before Windows 10 20H1
constexpr DWORD window_corner_preference = 33;       // DWMWA_WINDOW_CORNER_PREFERENCE
constexpr int corner_round = 2;                      // DWMWCP_ROUND
constexpr int corner_round_small = 3;                // DWMWCP_ROUNDSMALL
// Windows 11 is Windows 10.0 from build 22000 (made here: the static Qt's own constant does not
// link).
const QOperatingSystemVersion windows_11(QOperatingSystemVersion::Windows, 10, 0, 22000);

template <typename Value>
FrameRequest set_attribute(quintptr native_window, DWORD attribute, Value value) {
    const auto hwnd = reinterpret_cast<HWND>(native_window);
    if (hwnd == nullptr || !IsWindow(hwnd))
        return FrameRequest::not_offered;
    return SUCCEEDED(DwmSetWindowAttribute(hwnd, attribute, &value, sizeof(value)))
               ? FrameRequest::taken
               : FrameRequest::refused;
}

} // namespace
#endif

FrameRequest request_dark_title_bar(quintptr native_window, bool dark) {
#ifdef Q_OS_WIN
    const BOOL value = dark ? TRUE : FALSE;
    const FrameRequest request = set_attribute(native_window, use_immersive_dark_mode, value);
    if (request != FrameRequest::refused)
        return request;
    return set_attribute(native_window, use_immersive_dark_mode_before, value);
#else
    Q_UNUSED(native_window)
    Q_UNUSED(dark)
    return FrameRequest::not_offered;
#endif
}

FrameRequest request_rounded_corners(quintptr native_window, Corners corners) {
#ifdef Q_OS_WIN
    // Before Windows 11 there are no rounded corners to ask for; some (Wine) answer yes all the
    // same, and the flyout would drop its edge for corners nobody draws.
    if (QOperatingSystemVersion::current() < windows_11)
        return FrameRequest::not_offered;
    const int value = corners == Corners::round ? corner_round : corner_round_small;
    return set_attribute(native_window, window_corner_preference, value);
#else
    Q_UNUSED(native_window)
    Q_UNUSED(corners)
    return FrameRequest::not_offered;
#endif
}

} // namespace platform
