#pragma once

#include "kit/scroll_page.h"

namespace kelvane {

class DistrosPage : public kit::ScrollPage {
    Q_OBJECT
public:
    explicit DistrosPage(QWidget* parent = nullptr);
public slots:
    void refresh();
    void start_install_polling();
};

} // namespace kelvane
