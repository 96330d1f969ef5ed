#pragma once

// Qt's own price for the pages' lists: the same widgets as a distribution card or a catalogue
// item, built from plain Qt classes (no Kelvane code: no kit widget, no theme, no logo cache),
// rebuilt the same way (a hidden twin column filled, then shown in place of the old one, which
// is hidden and deleted later), in a scrolling page of the window's size. What the pages cost
// above these is Kelvane's; what these cost is Qt's.

#include <QPixmap>
#include <QWidget>

class QScrollArea;
class QVBoxLayout;

namespace bench {

class PlainReplica : public QWidget {
public:
    enum class Kind { card, item };

    explicit PlainReplica(QWidget* parent = nullptr);

    /// Replaces the shown column with `count` new cards or items.
    void rebuild(Kind kind, int count);
    /// The column shown now.
    QWidget* column() const { return _column; }

private:
    QWidget* _card(int index, QWidget* parent) const;
    QWidget* _item(int index, QWidget* parent) const;

    QScrollArea* _scroll = nullptr;
    QVBoxLayout* _content_layout = nullptr;
    QWidget* _column = nullptr;
    QPixmap _card_logo;
    QPixmap _item_logo;
};

} // namespace bench
