/*
 * Gives a QMenu the kit's menu style sheet during construction.
 */
#include "kit/menu.h"

#include "kit/detail.h"

namespace kit {

Menu::Menu(QWidget* parent)
    : QMenu(parent) {
    detail::apply_style_sheet(this, Theme::Sheet::menu);
}

} // namespace kit
