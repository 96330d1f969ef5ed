#pragma once

#include "kit/icons.h"

#include <QList>
#include <QWidget>

#include <functional>

class QAbstractButton;

namespace kit {

/// A row of items, one current; a click makes the item current and reports its route key.
class SegmentedWidget : public QWidget {
    Q_OBJECT
public:
    explicit SegmentedWidget(QWidget* parent = nullptr);
    void add_item(const QString& route_key, const QString& text, Icon icon,
                  std::function<void()> on_click = {});
    void set_current_item(const QString& route_key);
    QString current_route_key() const;
    QAbstractButton* item(const QString& route_key) const; // nullptr if no such key

signals:
    void current_item_changed(const QString& route_key);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Entry {
        QString key;
        QAbstractButton* button;
        std::function<void()> on_click;
    };
    void _on_item_clicked(const QString& route_key);
    QList<Entry> _items;
    QString _current;
};

} // namespace kit
