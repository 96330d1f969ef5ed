#pragma once

#include <QMenu>

namespace kit {

/// A pop-up menu in the kit's flyout look (rounded items, the theme's colours).
class Menu : public QMenu {
    Q_OBJECT
public:
    explicit Menu(QWidget* parent = nullptr);
};

} // namespace kit
