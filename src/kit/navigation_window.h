#pragma once

#include "kit/icons.h"

#include <QList>
#include <QWidget>

class QAbstractButton;
class QStackedWidget;

namespace kit {

/// Window with a side navigation bar of entries (icon and text) and stacked pages.
/// A page's object name is its route key.
class NavigationWindow : public QWidget {
    Q_OBJECT
public:
    explicit NavigationWindow(QWidget* parent = nullptr);
    /// Adds the page and an entry for it at the top of the bar, below the earlier ones.
    void add_sub_interface(QWidget* page, Icon icon, const QString& text);
    /// Makes the entry current and shows its page.
    void set_current_item(const QString& route_key);
    QString current_route_key() const;
    QWidget* current_page() const;
    QAbstractButton* navigation_item(const QString& route_key) const;
    QList<QAbstractButton*> navigation_items() const; // top to bottom
    QStackedWidget* stack() const { return _stack; }

signals:
    void current_changed(const QString& route_key);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* _bar;
    QStackedWidget* _stack;
    QList<QAbstractButton*> _items; // top to bottom; object name = route key
    QString _current;
};

} // namespace kit
