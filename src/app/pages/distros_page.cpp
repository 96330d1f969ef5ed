#include "app/pages/distros_page.h"

namespace kelvane {

DistrosPage::DistrosPage(QWidget* parent) : kit::ScrollPage(parent) { setObjectName("DistrosPage"); }
void DistrosPage::refresh() {}
void DistrosPage::start_install_polling() {}

} // namespace kelvane
