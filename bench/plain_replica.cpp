/*
 * Builds rows of stock Qt widgets in a scroll area for measuring against. The constructor lays
 * down the fixed shell (scroll area, content widget, empty column) and draws the two logo pixmaps
 * once. Each rebuild then fills a new column through _card or _item, which both start from
 * pressable_row, and swaps it into _content_layout. Labels, buttons and layouts are handed to Qt
 * parents, so deleting a column frees its rows with it.
 */
#include "plain_replica.h"

#include "bench_support.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace bench {

namespace {

// Allocates device pixels but reports logical size: side 64 at a ratio of 1.5 gives a 96-pixel
// pixmap that still draws 64 wide.
QPixmap square(int side, qreal dpr) {
    QPixmap pixmap(qRound(side * dpr), qRound(side * dpr));
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(QColor(0xE9, 0x54, 0x20));
    return pixmap;
}

QLabel* logo_label(const QPixmap& pixmap, int side, QWidget* parent) {
    auto* logo = new QLabel(parent);
    logo->setFixedSize(side, side);
    logo->setScaledContents(true);
    logo->setAlignment(Qt::AlignCenter);
    logo->setPixmap(pixmap);
    return logo;
}

// The part a card and an item share: a pressable frame of a fixed height, named for screen
// readers, with its root row holding the logo.
QHBoxLayout* pressable_row(QFrame* frame, int height, const QString& name,
                           const QString& description, const QPixmap& logo, int side) {
    // The fixed height must leave room for the 12-pixel margins: an item's 56-pixel logo plus 24
    // fills its 80 exactly, while a card's 110 leaves 86 for its content.
    frame->setCursor(Qt::PointingHandCursor);
    frame->setFocusPolicy(Qt::StrongFocus);
    frame->setAccessibleName(name);
    frame->setAccessibleDescription(description);
    frame->setFixedHeight(height);
    auto* root = new QHBoxLayout(frame);
    root->setContentsMargins(16, 12, 16, 12);
    root->setSpacing(16);
    root->addWidget(logo_label(logo, side, frame));
    return root;
}

} // namespace

PlainReplica::PlainReplica(QWidget* parent)
    : QWidget(parent) {
    _scroll = new QScrollArea(this);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(_scroll);
    // Created without a parent because setWidget below takes ownership. The layout is installed
    // before that call, as QScrollArea requires for the content to be sized and shown properly.
    auto* content = new QWidget;
    _content_layout = new QVBoxLayout(content);
    _content_layout->setContentsMargins(30, 20, 30, 20);
    _content_layout->setAlignment(Qt::AlignTop);
    // An empty column holds the place, so the first rebuild has a widget to replace like any later
    // one.
    _column = new QWidget(content);
    new QVBoxLayout(_column);
    _content_layout->addWidget(_column);
    _scroll->setWidget(content);
    // The device pixel ratio is read here only; later rebuilds reuse these pixmaps.
    _card_logo = square(64, devicePixelRatioF());
    _item_logo = square(56, devicePixelRatioF());
}

void PlainReplica::rebuild(Kind kind, int count) {
    // Shares the old column's parent, so it must be created before that column is detached below.
    auto* fresh = new QWidget(_column->parentWidget());
    fresh->hide();
    auto* layout = new QVBoxLayout(fresh);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kind == Kind::card ? 10 : 8);
    for (int i = 0; i < count; ++i)
        layout->addWidget(kind == Kind::card ? _card(i, fresh) : _item(i, fresh));
    // replaceWidget hands back the old layout item, which the caller owns. Deleting it frees the
    // item, not the column widget.
    delete _content_layout->replaceWidget(_column, fresh);
    _column->hide();
    _column->setParent(nullptr);
    // With the layout gone first, the rows destroyed later have no column layout left to update.
    // Deleting a layout leaves its widgets alive; they go with the column when the event loop
    // handles deleteLater.
    delete _column->layout();
    _column->deleteLater();
    _column = fresh;
    fresh->show();
}

QWidget* PlainReplica::_card(int index, QWidget* parent) const {
    const QString name = distro_name(index);
    const bool is_default = index == 0;
    // Indexes 0, 3, 6 and so on count as running, so the first card is both default and running.
    const bool running = index % 3 == 0;
    auto* card = new QFrame(parent);
    card->setToolTip(QStringLiteral("Open a shell in '%1'").arg(name));
    QHBoxLayout* root = pressable_row(card, 110, name, card->toolTip(), _card_logo, 64);

    auto* text_column = new QVBoxLayout;
    text_column->setSpacing(4);
    auto* name_row = new QHBoxLayout;
    name_row->addWidget(new QLabel(name, card));
    if (is_default) {
        auto* badge = new QLabel(QStringLiteral("  ★ Default  "), card);
        badge->setStyleSheet(QStringLiteral(
            "background-color: #0078D4; color: white; border-radius: 8px; padding: 2px 6px;"));
        name_row->addWidget(badge, 0, Qt::AlignVCenter);
    }
    name_row->addStretch();
    text_column->addLayout(name_row);
    text_column->addWidget(new QLabel(
        running ? QStringLiteral("● Running   WSL2") : QStringLiteral("● Stopped   WSL2"), card));
    // Being explicitly hidden, this label stays so when the column is shown and takes no room in
    // the layout, yet its construction is still part of the card's cost.
    auto* change = new QLabel(card);
    change->hide();
    text_column->addWidget(change);
    root->addLayout(text_column);
    root->addStretch();

    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    grid->setAlignment(Qt::AlignVCenter);
    const auto button = [card](const QString& text) {
        auto* b = new QPushButton(text, card);
        b->setFixedWidth(120);
        return b;
    };
    // The spacer keeps the 120-pixel width of the button it replaces. Card 0 thus has three
    // buttons (Export, Stop, Remove), card 1 three (Set as Default, Export, Remove) and card 3 all
    // four.
    if (is_default)
        grid->addItem(new QSpacerItem(120, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 0);
    else
        grid->addWidget(button(QStringLiteral("Set as Default")), 0, 0);
    grid->addWidget(button(QStringLiteral("Export")), 0, 1);
    if (running)
        grid->addWidget(button(QStringLiteral("Stop")), 1, 0);
    grid->addWidget(button(QStringLiteral("Remove")), 1, 1);
    root->addLayout(grid);
    auto* more = new QToolButton(card);
    more->setToolTip(QStringLiteral("More actions"));
    root->addWidget(more, 0, Qt::AlignVCenter);
    return card;
}

QWidget* PlainReplica::_item(int index, QWidget* parent) const {
    auto* item = new QFrame(parent);
    QHBoxLayout* root =
        pressable_row(item, 80, distro_name(index), friendly_name(index), _item_logo, 56);
    auto* text_column = new QVBoxLayout;
    text_column->setSpacing(4);
    text_column->addWidget(new QLabel(distro_name(index), item));
    text_column->addWidget(new QLabel(friendly_name(index), item));
    root->addLayout(text_column);
    root->addStretch();
    return item;
}

} // namespace bench
