#pragma once

#include <functional>

namespace kelvane {

class MainWindow;

/// What a start does while another Kelvane of the same user runs.
enum class Instances {
    one_per_user, // it brings the running window forward and ends with 0 (Windows)
    any,          // it runs beside it (the tests' and benchmarks' runs, which run many at once)
};

/// The whole life of the application: DPI policy, the single instance, application object, icon,
/// theme, main window, event loop, and the workers' ending. `after_show` runs once the window is
/// shown, before the event loop starts. Returns the event loop's exit code.
int run_application(int& argc, char** argv, Instances instances,
                    const std::function<void(MainWindow&)>& after_show = {});

} // namespace kelvane
