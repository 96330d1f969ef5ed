#pragma once

// The parts of a window's frame that the window manager draws: the title bar's light or dark
// look and Windows 11's rounded corners and shadow of flyouts.

#include <QtGlobal>

namespace platform {

/// What became of a request for a part of the frame.
enum class FrameRequest {
    taken,       // the window manager took it
    refused,     // it answered with an error: an older Windows (or Wine) that lacks it
    not_offered, // no such window manager here (not Windows, or no native window)
};

/// A dark or a light title bar (Windows 10 20H1 and later, and the attribute's earlier number of
/// Windows 10 1809).
FrameRequest request_dark_title_bar(quintptr native_window, bool dark);

/// Windows 11's corner radius: a window's, or the small one of tooltips.
enum class Corners { round, round_small };

/// Rounded corners and the system's shadow for a window Windows leaves square (a popup); Windows
/// 11 only (elsewhere not offered).
FrameRequest request_rounded_corners(quintptr native_window, Corners corners);

} // namespace platform
