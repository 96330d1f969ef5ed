#pragma once

// The fixture of the tests that drive the distributions page inside the main window.

#include "distros_test_helpers.h"

#include "app/main_window.h"

namespace distrostest {

/// The whole window, shown, and its distributions page.
struct WindowFixture : SimFixture<kelvane::MainWindow> {
    explicit WindowFixture(const QList<simenv::SimDistro>& distros)
        : SimFixture(distros) {
        window->show();
    }
    kelvane::MainWindow* const window = widget.get();
    kelvane::DistrosPage* const page = window->distros_page;
};

} // namespace distrostest
