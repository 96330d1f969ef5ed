#include "app/pages/install_page.h"

namespace kelvane {

InstallPage::InstallPage(QWidget* parent) : kit::ScrollPage(parent) { setObjectName("InstallPage"); }

} // namespace kelvane
