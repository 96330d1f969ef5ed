#include "app/pages/usb_page.h"

namespace kelvane {

UsbPage::UsbPage(QWidget* parent) : kit::ScrollPage(parent) { setObjectName("UsbPage"); }
void UsbPage::refresh() {}

} // namespace kelvane
