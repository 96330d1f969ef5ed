#pragma once

#include <QScrollArea>

namespace kit {

/// Scrolling page: one content widget that resizes with the viewport.
class ScrollPage : public QScrollArea {
    Q_OBJECT
public:
    explicit ScrollPage(QWidget* parent = nullptr);
    /// Makes `content` the page's widget (resizable with the page).
    void set_content(QWidget* content);
};

} // namespace kit
