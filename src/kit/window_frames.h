#pragma once

// The system's part of each top-level window: a title bar in the theme's mode, and Windows 11's
// rounded corners and shadow for the flyouts (menus, drop-down lists, tooltips).

class QWidget;

namespace kit {

/// What a top-level window asks of the system's frame.
enum class FrameKind {
    title_bar, // a window with a title bar (the main window, dialogs): the mode's look
    flyout,    // a menu or a drop-down list: round corners and a shadow
    tooltip,   // round corners with the small radius
};

FrameKind frame_kind(const QWidget* window);

/// Set (true) on a flyout whose corners and shadow the system draws: its style sheet then leaves
/// its own edge out.
inline constexpr char system_frame_property[] = "kitSystemFrame";

/// From now on, each top-level window asks for its frame when it is shown, and the title bars
/// again at each change of the theme's mode. Only where the platform has such frames (Windows'
/// own platform plugin); elsewhere nothing is asked. Called once, by the theme.
void follow_window_frames();

} // namespace kit
