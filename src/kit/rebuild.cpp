#include "kit/rebuild.h"

#include <QBoxLayout>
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
    // Its layout goes first: a layout searches all its items for each child deleted under it,
    // which would make deleting a long column cost the square of its length.
    delete shown->layout();
    shown->deleteLater();
}

} // namespace kit
