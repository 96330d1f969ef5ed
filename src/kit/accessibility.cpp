#include "kit/accessibility.h"

#include "kit/card.h"
#include "kit/notification.h"
#include "kit/scroll_page.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace kit::detail {

namespace {

// A pressable card is a button (its press opens or shows something); a selectable one a list
// item that says whether it is the selected one.
class AccessibleCard : public QAccessibleWidget {
public:
    explicit AccessibleCard(CardWidget* card)
        : QAccessibleWidget(card,
                            card->is_selectable() ? QAccessible::ListItem : QAccessible::Button) {
        if (!card->is_selectable())
            addControllingSignal(QStringLiteral("clicked()"));
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const auto* card = static_cast<const CardWidget*>(widget());
        if (card->is_selectable()) {
            state.selectable = true;
            state.selected = card->has_selection_border();
        }
        return state;
    }
};

// A page reads as it stands on the screen and as Tab goes: its fixed head (title, actions,
// banners), the scrolling content, the fixed foot. Qt's own interface of a scroll area knows
// only the viewport and the scroll bars, so the head and the foot were not there at all.
class AccessibleScrollPage : public QAccessibleWidget {
public:
    explicit AccessibleScrollPage(ScrollPage* page)
        : QAccessibleWidget(page, QAccessible::Pane) {}

    int childCount() const override { return int(_children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QWidgetList children = _children();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(_children().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    QWidgetList _children() const {
        const auto* page = static_cast<const ScrollPage*>(widget());
        QWidgetList middle;
        for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!w->isWindow() && w != page->head() && w != page->foot())
                middle.append(w);
        }
        QWidgetList ordered;
        if (page->head())
            ordered.append(page->head());
        ordered += middle;
        if (page->foot())
            ordered.append(page->foot());
        return ordered;
    }
};

class AccessibleNotification : public QAccessibleWidget {
public:
    explicit AccessibleNotification(Notification* notification)
        : QAccessibleWidget(notification, QAccessible::AlertMessage) {}
};

QAccessibleInterface* kit_factory(const QString&, QObject* object) {
    // Asked with each class name of the object's hierarchy, the most derived first: the kit's
    // classes and their subclasses are answered at the first.
    if (auto* card = qobject_cast<CardWidget*>(object))
        return new AccessibleCard(card);
    if (auto* page = qobject_cast<ScrollPage*>(object))
        return new AccessibleScrollPage(page);
    if (auto* notification = qobject_cast<Notification*>(object))
        return new AccessibleNotification(notification);
    return nullptr;
}

} // namespace

void install_accessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&kit_factory);
        return true;
    }();
    Q_UNUSED(installed)
}

void announce_alert(QWidget* alert) {
    QAccessibleEvent event(alert, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

} // namespace kit::detail
