#include "kit/rebuild.h"

#include "kit/buttons.h"
#include "kit/card.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QVariant>
#include <QWidget>

namespace kit {

QWidget* fresh_column(QWidget* shown) {
    auto* fresh = new QWidget(shown->parentWidget());
    // Hidden explicitly, so that joining the parent's layout does not show it either.
    fresh->hide();
    fresh->setObjectName(shown->objectName());
    auto* layout = new QVBoxLayout(fresh);
    if (const auto* old = qobject_cast<const QBoxLayout*>(shown->layout())) {
        layout->setContentsMargins(old->contentsMargins());
        layout->setSpacing(old->spacing());
        layout->setAlignment(old->alignment());
    }
    return fresh;
}

void release_column(QWidget* shown, QWidget* fresh) {
    if (QWidget* parent = shown->parentWidget(); parent && parent->layout())
        delete parent->layout()->replaceWidget(shown, fresh);
    shown->hide();
    shown->setObjectName(QString());
    // Out of the window until it is deleted: its widgets leave the window's focus chain at once,
    // so that putting the new widgets in tab order (one step per widget along that chain) does
    // not walk past every released one.
    shown->setParent(nullptr);
    // Its layout goes first: a layout searches all its items for each child deleted under it,
    // which would make deleting a long column cost the square of its length.
    delete shown->layout();
    shown->deleteLater();
}

namespace {

const char* const key_property = "kit_rebuild_key";

bool ring_shown(QWidget* w) {
    if (auto* b = qobject_cast<PushButton*>(w))
        return b->focus_ring_visible();
    if (auto* b = qobject_cast<ToolButton*>(w))
        return b->focus_ring_visible();
    if (auto* c = qobject_cast<CardWidget*>(w))
        return c->focus_ring_visible();
    return true;
}

// A button by its text, or an icon-only one by its tooltip.
QString button_name(const QAbstractButton* button) {
    return button->text().isEmpty() ? button->toolTip() : button->text();
}

} // namespace

void set_rebuild_key(QWidget* widget, const QString& key) {
    widget->setProperty(key_property, key);
}

std::optional<FocusSpot> focus_spot(QWidget* column) {
    QWidget* focused = column->window()->focusWidget();
    if (!focused || !column->isAncestorOf(focused))
        return std::nullopt;
    for (QWidget* w = focused; w && w != column; w = w->parentWidget()) {
        const QVariant key = w->property(key_property);
        if (!key.isValid())
            continue;
        FocusSpot spot{key.toString(), {}, ring_shown(focused)};
        if (focused != w) {
            if (auto* button = qobject_cast<QAbstractButton*>(focused))
                spot.button_text = button_name(button);
        }
        return spot;
    }
    return std::nullopt;
}

void restore_focus(QWidget* column, const std::optional<FocusSpot>& spot) {
    if (!spot)
        return;
    for (QWidget* w : column->findChildren<QWidget*>()) {
        if (w->property(key_property).toString() != spot->key)
            continue;
        QWidget* target = w;
        if (!spot->button_text.isEmpty()) {
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
                if (button_name(b) == spot->button_text && b->isEnabled() && !b->isHidden()) {
                    target = b;
                    break;
                }
            }
        }
        if (target->focusPolicy() == Qt::NoFocus)
            return;
        target->setFocus(spot->ring ? Qt::TabFocusReason : Qt::OtherFocusReason);
        return;
    }
}

} // namespace kit
