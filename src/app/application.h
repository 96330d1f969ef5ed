#pragma once

#include <functional>

namespace kelvane {

class MainWindow;

/// The whole life of the application: DPI policy, application object, icon, theme, main window,
/// event loop, and the workers' ending. `after_show` runs once the window is shown, before the
/// event loop starts. Returns the event loop's exit code.
int run_application(int& argc, char** argv,
                    const std::function<void(MainWindow&)>& after_show = {});

} // namespace kelvane
