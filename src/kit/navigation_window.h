#pragma once

#include "kit/icons.h"

#include <QList>
#include <QWidget>

class QAbstractButton;
class QStackedWidget;

namespace kit {

/// Window with a side navigation bar of entries (icon and text) and stacked pages.
/// A page's object name is its route key.
///
/// Below `compact_below` pixels of width the pane shows the entries' icons only (their names as
/// tooltips and accessible names), and its toggle button opens it over the content, as the
/// Windows 11 navigation view does; on a wide window the toggle docks it compact or open. The
/// tab order runs through the pane first, then the page.
class NavigationWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int compact_below = 1008;

    explicit NavigationWindow(QWidget* parent = nullptr);
    ~NavigationWindow() override;
    /// Where an entry goes: under the earlier ones at the top, or at the bar's foot (where
    /// Fluent puts settings and About). Add the foot's entries last: the tab order follows the
    /// order of adding.
    enum class Place { top, bottom };
    /// Adds the page and an entry for it.
    void add_sub_interface(QWidget* page, Icon icon, const QString& text, Place place = Place::top);
    /// Makes the entry current and shows its page.
    void set_current_item(const QString& route_key);
    QString current_route_key() const;
    QWidget* current_page() const;
    QAbstractButton* navigation_item(const QString& route_key) const;
    QList<QAbstractButton*> navigation_items() const; // top to bottom, the foot's last
    QStackedWidget* stack() const { return _stack; }

    /// The pane with the entries, and the button that opens and closes it.
    QWidget* pane() const { return _bar; }
    QAbstractButton* pane_toggle() const { return _toggle; }
    /// Whether the pane shows icons only.
    bool is_compact() const;
    /// Whether the pane lies open over the content (a narrow window only).
    bool is_pane_over_content() const { return _over_content; }
    void set_pane_over_content(bool open);

signals:
    void current_changed(const QString& route_key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _toggle_pane();
    void _place_pane();

    QWidget* _bar;
    QWidget* _bar_slot; // holds the pane's room in the layout; the pane itself floats above
    QWidget* _scrim;    // catches a press beside the open pane, which closes it
    QAbstractButton* _toggle;
    QStackedWidget* _stack;
    bool _narrow = false;
    bool _docked_compact = false; // a wide window whose pane the user made compact
    bool _over_content = false;
    QMetaObject::Connection _focus_watch;
    QList<QAbstractButton*> _items; // in the order added; object name = route key
    int _top_count = 0;             // the entries above the stretch
    QString _current;
};

} // namespace kit
