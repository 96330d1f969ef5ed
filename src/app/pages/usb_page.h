#pragma once

#include "kit/scroll_page.h"

namespace kelvane {

class UsbPage : public kit::ScrollPage {
    Q_OBJECT
public:
    explicit UsbPage(QWidget* parent = nullptr);
public slots:
    void refresh();
};

} // namespace kelvane
