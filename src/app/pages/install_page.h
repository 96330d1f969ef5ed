#pragma once

#include "kit/scroll_page.h"

namespace kelvane {

class InstallPage : public kit::ScrollPage {
    Q_OBJECT
public:
    explicit InstallPage(QWidget* parent = nullptr);
signals:
    void distro_installed();
    void install_launched();
};

} // namespace kelvane
