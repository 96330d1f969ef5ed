/*
 * Tests the look and behaviour of the kit's widgets by driving them with simulated keys and mouse
 * clicks and by examining pictures grabbed from them. The tests share the global theme, which
 * init() puts back to light before each one; otherwise they build their own widgets and depend on
 * no order. Behaviour is read from signal spies, callback counters and small subclasses that count
 * presses, so that an event reaching the wrong widget is noticed. Looks are judged by comparing
 * two pictures that differ in a single state, or by sampling and counting pixels of a colour.
 * Tests with a _data function run once per row of its table.
 */
#include "kit/busy_bar.h"
#include "kit/buttons.h"
#include "kit/card.h"
#include "kit/detail.h"
#include "kit/fields.h"
#include "kit/icons.h"
#include "kit/labels.h"
#include "kit/scroll_page.h"
#include "kit/segmented.h"
#include "kit/theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidgetItem>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A card subclass that reacts to presses itself and then hands them on, as the pages' cards do.
class OwnPressCard : public kit::CardWidget {
public:
    int own_presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        ++own_presses;
        // The base class turns the press into the pressed state and the later click, so without
        // this call the card would count presses but never emit clicked.
        kit::CardWidget::mousePressEvent(event);
    }
};

// Counts the presses that travel on from a child.
class PressCounter : public QWidget {
public:
    int presses = 0;

protected:
    // Mouse events arrive accepted and this handler does not ignore them, so a press that a child
    // lets through is counted here and goes no further.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// Visits each stored pixel, so on a scaled screen the same shape gives a higher count. Callers
// therefore compare with low minimums or with another area of the same picture.
int count_pixels(const QImage& image, const std::function<bool(QColor)>& match) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (match(image.pixelColor(x, y)))
                ++n;
        }
    }
    return n;
}

} // namespace

class TestWidgets : public QObject {
    Q_OBJECT
private slots:
    // Some tests switch to dark, and a failed check leaves its test early. Resetting before the
    // test, not after, gives the next one the light theme in either case.
    void init() { kit::theme().set_mode(kit::Theme::Mode::light); }

    void theme_switch_rebuilds_the_application_look();
    void enter_and_space_press_a_focused_button_data();
    void enter_and_space_press_a_focused_button();
    void long_name_elides_with_its_whole_text_kept();
    void label_keeps_a_callers_style_sheet_colour();
    void card_press_release_and_subclass_override();
    void card_release_outside_does_not_click();
    void card_shows_a_style_sheet_border();
    void segmented_click_reports_key_and_calls_back();
    void segmented_set_current_item_skips_callback();
    void busy_bar_animates_only_while_visible();
    void read_only_field_takes_no_typing_and_opens_its_chooser();
    void combo_shows_its_placeholder_without_a_choice();
    void focus_ring_only_for_keyboard_focus();
    void icons_render_sharp_at_scale_data();
    void icons_render_sharp_at_scale();
    void every_icon_loads();
    void rounded_panel_matches_the_whole_shape_data();
    void rounded_panel_matches_the_whole_shape();
    void busy_bar_keeps_its_slot_while_hidden();
    void empty_state_shows_an_icon_above_its_text();
    void badge_is_a_pill_of_its_colours();
    void card_pressed_by_keyboard_data();
    void card_pressed_by_keyboard();
    void card_selection_border_moves_no_content();
    void disabling_the_focused_button_keeps_focus_near();
    void rebuilt_list_keeps_a_later_lists_resting_items_together();
    void table_selection_keeps_text_colour_and_header_aligns();
};

void TestWidgets::enter_and_space_press_a_focused_button_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("key");
    // Three kinds of button times three keys gives nine rows. Key_Return is the main Enter key and
    // Key_Enter the one on the keypad.
    for (const char* kind : {"push", "primary", "tool"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, Enter").arg(kind)))
            << kind << int(Qt::Key_Return);
        QTest::newRow(qPrintable(QStringLiteral("%1, keypad Enter").arg(kind)))
            << kind << int(Qt::Key_Enter);
        QTest::newRow(qPrintable(QStringLiteral("%1, Space").arg(kind)))
            << kind << int(Qt::Key_Space);
    }
}

// On a pressable card, as the distributions page has them: the key presses the button, and the
// card under it sees nothing.
void TestWidgets::enter_and_space_press_a_focused_button() {
    QFETCH(QString, kind);
    QFETCH(int, key);
    OwnPressCard card;
    // Makes the card react to the same keys. A key that the button did not accept would travel up
    // to its parent and show as a press of the card.
    card.set_keyboard_pressable(true);
    auto* layout = new QVBoxLayout(&card);
    QAbstractButton* button = nullptr;
    if (kind == "push")
        button = new kit::PushButton(QStringLiteral("Export"), &card);
    else if (kind == "primary")
        button = new kit::PrimaryPushButton(QStringLiteral("Install"), &card);
    else
        button = new kit::ToolButton(kit::Icon::sync, &card);
    layout->addWidget(button);
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    // With the focus on the button, the key takes the same path as one typed by a user.
    button->setFocus(Qt::TabFocusReason);
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QTest::keyClick(button, Qt::Key(key));
    // Exactly one click: a key handled both by the button's own code and by its base class would
    // give two.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(card.own_presses, 0);
}

void TestWidgets::long_name_elides_with_its_whole_text_kept() {
    const QString name = QStringLiteral("Ubuntu-24.04-Development-Workstation-With-A-Long-Name");
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    auto* label = new kit::ElidedSubtitleLabel(name, &row);
    layout->addWidget(label);
    layout->addStretch();
    // The extra 100 px leave room for the layout's margins, so the label gets its full width and
    // nothing is cut.
    row.resize(label->sizeHint().width() + 100, 40);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QVERIFY(!label->is_elided());
    // The tooltip is there only to give back what the ellipsis hides, so a label that fits has
    // none.
    QVERIFY(label->toolTip().isEmpty());
    QCOMPARE(label->accessibleName(), name);
    row.resize(200, 40);
    // The smaller width reaches the label through the layout, so it is waited for before the
    // shortened state is read.
    QTRY_VERIFY(label->width() <= 200);
    QVERIFY(label->is_elided());
    QVERIFY(label->shown_text().endsWith(QChar(0x2026)));
    QCOMPARE(label->toolTip(), name);
    QCOMPARE(label->accessibleName(), name);
    // text() keeps the full name while shown_text() is the cut form, so code that reads the label
    // back never gets an ellipsis.
    QCOMPARE(label->text(), name);
}

void TestWidgets::theme_switch_rebuilds_the_application_look() {
    kit::PushButton button(QStringLiteral("Button"));
    button.resize(button.sizeHint());
    // grab() renders a widget that was never shown, so no window is needed to compare the two
    // looks.
    const QImage light = button.grab().toImage();
    kit::LineEdit field;
    QSignalSpy changed(&kit::theme(), &kit::Theme::changed);
    kit::theme().set_mode(kit::Theme::Mode::dark);
    // One switch must give one signal, within the set_mode() call, since no event loop has run in
    // between.
    QCOMPARE(changed.count(), 1);
    QVERIFY(kit::theme().is_dark());
    QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(0x202020));
    // The application has no style sheet of its own; the fields carry theirs.
    QVERIFY(qApp->styleSheet().isEmpty());
    // The field sits outside any window here, so it has to learn of the new theme by itself and
    // not through a parent.
    QVERIFY(field.styleSheet().contains(QLatin1String("QLineEdit")));
    QVERIFY2(button.grab().toImage() != light, "the button kept its light look");
    const QString dark_sheet = field.styleSheet();
    kit::theme().set_mode(kit::Theme::Mode::light);
    QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(0xF3F3F3));
    // The sheet must differ in both directions; one built only once would stay the same after
    // switching back.
    QVERIFY(field.styleSheet() != dark_sheet);
}

void TestWidgets::label_keeps_a_callers_style_sheet_colour() {
    // Full block characters give large areas of solid colour, so enough pixels are pure red
    // despite the blended edges of the glyphs.
    kit::BodyLabel label(QStringLiteral("██████"));
    label.setStyleSheet(QStringLiteral("color: #FF0000;"));
    label.resize(label.sizeHint());
    const QImage img = label.grab().toImage();
    const int red = count_pixels(
        img, [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; });
    QVERIFY2(red > 20, "the label's text is not drawn in the style sheet's colour");
    // A style sheet that sets only the colour must leave the label's own font size as it is.
    QCOMPARE(label.font().pixelSize(), 14);
}

void TestWidgets::badge_is_a_pill_of_its_colours() {
    const QColor fill(0x0078D4);
    kit::Badge badge(QStringLiteral("  ★ Default  "), fill, QColor(Qt::white), nullptr);
    QVERIFY(badge.styleSheet().isEmpty());
    // A plain label with the same text serves as the measure, so that only the badge's padding is
    // left in the difference whatever the font.
    kit::CaptionLabel plain(badge.text());
    QCOMPARE(badge.sizeHint(), plain.sizeHint() + QSize(18, 4)); // 9 px beside, 2 above and below
    badge.resize(badge.sizeHint());
    const QImage img = badge.grab().toImage();
    const int h = img.height();
    // Column 2 at half height lies within the 9 px beside the text, so it shows the fill and no
    // glyph.
    QCOMPARE(img.pixelColor(2, h / 2), fill); // the padding is filled
    QVERIFY(img.pixelColor(0, 0) != fill);    // the corners are round
    QVERIFY(img.pixelColor(img.width() - 1, h - 1) != fill);
    // The fill is far from white in red (0x00 against the limit of 200), so the pixels counted
    // come from the text.
    const int white = count_pixels(
        img, [](QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; });
    QVERIFY2(white > 20, "the text is not drawn in the badge's text colour");
    QCOMPARE(badge.text_color(), QColor(Qt::white));
}

void TestWidgets::card_press_release_and_subclass_override() {
    // Sits behind the card to catch presses: Qt passes a mouse press that a child ignores on to
    // its parent.
    PressCounter parent;
    auto* layout = new QVBoxLayout(&parent);
    auto* card_ptr = new OwnPressCard;
    layout->addWidget(card_ptr);
    // The layout has made the card a child of the parent, which deletes it; the reference is only
    // a shorter way to reach it.
    OwnPressCard& card = *card_ptr;
    parent.resize(200, 80);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QSignalSpy clicked(&card, &kit::CardWidget::clicked);
    // Taken before the first press, as the picture that the pressed look has to differ from.
    const QImage rest = card.grab().toImage();

    QTest::mousePress(&card, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(card.own_presses, 1);
    QVERIFY(card.is_pressed());
    QVERIFY2(card.grab().toImage() != rest, "the pressed look is the same as the rest look");
    // The press alone is not a click yet; the signal comes with the release, which may still
    // happen elsewhere.
    QCOMPARE(clicked.count(), 0);

    QTest::mouseRelease(&card, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(!card.is_pressed());
    QCOMPARE(clicked.count(), 1);

    // Right button: the subclass sees it, the card does not press.
    QTest::mousePress(&card, Qt::RightButton, {}, QPoint(20, 20));
    // The counter runs on from the left press, so 2 means that the right press arrived as well.
    QCOMPARE(card.own_presses, 2);
    QVERIFY(!card.is_pressed());
    QTest::mouseRelease(&card, Qt::RightButton, {}, QPoint(20, 20));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(parent.presses, 0); // the card took every press itself
}

void TestWidgets::card_release_outside_does_not_click() {
    kit::CardWidget card;
    card.resize(200, 80);
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    QSignalSpy clicked(&card, &kit::CardWidget::clicked);
    QTest::mousePress(&card, Qt::LeftButton, {}, QPoint(50, 40));
    // x 250 is beyond the card's width of 200. The release still goes to the card, as it does for
    // a real drag, so the card has to compare the position itself and drop the pressed state
    // without a click.
    QTest::mouseRelease(&card, Qt::LeftButton, {}, QPoint(250, 40));
    QVERIFY(!card.is_pressed());
    QCOMPARE(clicked.count(), 0);
}

void TestWidgets::card_shows_a_style_sheet_border() {
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    auto* card = new OwnPressCard;
    card->setObjectName(QStringLiteral("chosen"));
    card->setFixedSize(200, 80);
    layout->addWidget(card);
    // Set on the host, the rule reaches the card through its object name. The card paints itself,
    // so it has to draw a border that comes from an ancestor's style sheet too.
    host.setStyleSheet(
        QStringLiteral("#chosen { border: 2px solid #0078D4; border-radius: 8px; }"));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QImage img = card->grab().toImage();
    img.setDevicePixelRatio(1);
    const QColor edge = img.pixelColor(img.width() / 2, 0);
    // Each channel may be off by less than 24, which allows for smoothed edges. An edge of #1080D0
    // differs by 16, 8 and 4 and passes.
    QVERIFY2(qAbs(edge.red() - 0x00) < 24 && qAbs(edge.green() - 0x78) < 24 &&
                 qAbs(edge.blue() - 0xD4) < 24,
             qPrintable(QStringLiteral("top edge is %1").arg(edge.name())));
    const QColor inside = img.pixelColor(img.width() / 2, img.height() / 2);
    // In the border colour blue exceeds red by 0xD4 - 0 = 212, while in a grey or white body the
    // two are about equal.
    QVERIFY(inside.blue() - inside.red() < 40); // the card body is not the border colour
}

void TestWidgets::segmented_click_reports_key_and_calls_back() {
    kit::SegmentedWidget seg;
    int catalogue_calls = 0;
    int import_calls = 0;
    seg.add_item(QStringLiteral("catalogue"), QStringLiteral("  Install from Catalogue  "),
                 kit::Icon::download, [&] { ++catalogue_calls; });
    seg.add_item(QStringLiteral("import"), QStringLiteral("  Import from .tar  "),
                 kit::Icon::add_folder, [&] { ++import_calls; });
    // Done before the spy exists, so that choosing the initial item is not counted as a change.
    seg.set_current_item(QStringLiteral("catalogue"));
    seg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&seg));
    QSignalSpy changed(&seg, &kit::SegmentedWidget::current_item_changed);

    QAbstractButton* import = seg.item(QStringLiteral("import"));
    QVERIFY(import);
    QCOMPARE(import->text(), QStringLiteral("  Import from .tar  "));
    // An unknown key must give a null pointer, so callers can test for an item this way.
    QVERIFY(!seg.item(QStringLiteral("nothing")));

    QTest::mouseClick(import, Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    // The outer index is the emission, the inner one the argument: the first signal carries the
    // route key, not the visible text.
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("import"));
    QCOMPARE(seg.current_route_key(), QStringLiteral("import"));
    QCOMPARE(import_calls, 1);
    QCOMPARE(catalogue_calls, 0);
    QVERIFY(import->isChecked());
    QVERIFY(!seg.item(QStringLiteral("catalogue"))->isChecked());

    // Clicking the current item again keeps it current.
    QTest::mouseClick(import, Qt::LeftButton);
    // A checkable button would normally uncheck itself on a second click, which would leave the
    // control without a current item.
    QCOMPARE(seg.current_route_key(), QStringLiteral("import"));
    QVERIFY(import->isChecked());
}

void TestWidgets::segmented_set_current_item_skips_callback() {
    kit::SegmentedWidget seg;
    int calls = 0;
    seg.add_item(QStringLiteral("a"), QStringLiteral("A"), kit::Icon::home, [&] { ++calls; });
    seg.add_item(QStringLiteral("b"), QStringLiteral("B"), kit::Icon::home, [&] { ++calls; });
    QSignalSpy changed(&seg, &kit::SegmentedWidget::current_item_changed);
    // Setting the item from code moves the selection and emits the signal, but must not call the
    // item's callback. That one is reserved for clicks, so code that sets the item does not
    // trigger its action.
    seg.set_current_item(QStringLiteral("b"));
    QCOMPARE(seg.current_route_key(), QStringLiteral("b"));
    QVERIFY(seg.item(QStringLiteral("b"))->isChecked());
    QCOMPARE(calls, 0);
    // An unknown key is ignored: the current item stays, and the signal count below is still the 1
    // from choosing b.
    seg.set_current_item(QStringLiteral("unknown"));
    QCOMPARE(seg.current_route_key(), QStringLiteral("b"));
    QCOMPARE(changed.count(), 1);
}

void TestWidgets::busy_bar_animates_only_while_visible() {
    QWidget parent;
    auto* layout = new QVBoxLayout(&parent);
    auto* bar = new kit::IndeterminateProgressBar;
    layout->addWidget(bar);
    QVERIFY(!bar->is_animating()); // built, never shown
    // An explicit hide() survives the showing of the parent, so the window can open while the bar
    // stays hidden and idle.
    bar->hide();
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QVERIFY(bar->isHidden());
    QVERIFY(!bar->is_animating());
    bar->show();
    // Asked directly after show(), with no event loop between: the animation has to start with the
    // show event.
    QVERIFY(bar->is_animating());
    QCOMPARE(bar->height(), 3);
    bar->hide();
    QVERIFY(!bar->is_animating());
    bar->show();
    // The bar itself was not hidden explicitly, only its window was. The animation must follow
    // real visibility, or it would keep running in a closed window.
    parent.hide(); // hidden with its window
    QVERIFY(!bar->is_animating());
}

// A chooser's field: no typing, the look of a field rather than of a disabled one, and a click
// (not a drag out of it) or Space asks for the chooser.
void TestWidgets::read_only_field_takes_no_typing_and_opens_its_chooser() {
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    auto* editable = new kit::LineEdit;
    auto* read_only = new kit::LineEdit;
    auto* disabled = new kit::LineEdit;
    for (kit::LineEdit* field : {editable, read_only, disabled}) {
        // One size for all three, so that the centre pixel compared below is the same spot in each
        // field.
        field->setFixedSize(200, 32);
        layout->addWidget(field);
    }
    disabled->setEnabled(false);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // By now the style has been applied to the field. Changing the property afterwards must still
    // refresh its look, which a field set to read-only before showing would not prove.
    read_only->setReadOnly(true); // after polish
    QSignalSpy pressed(read_only, &kit::LineEdit::pressed);

    QTest::keyClicks(read_only, QStringLiteral("typed"));
    QCOMPARE(read_only->text(), QString());
    // Letters neither change the text nor ask for the chooser; of the keys tried here only Space
    // does that.
    QCOMPARE(pressed.size(), 0);
    QTest::keyClicks(editable, QStringLiteral("typed"));
    QCOMPARE(editable->text(), QStringLiteral("typed"));
    // All three fields are empty again, so their centre shows the bare background with no text
    // over it.
    editable->clear();
    host.setFocus(); // no field shows its focus

    const auto centre = [](QWidget* w) {
        QImage image = w->grab().toImage();
        image.setDevicePixelRatio(1);
        return image.pixelColor(image.width() / 2, image.height() / 2);
    };
    QCOMPARE(centre(read_only), centre(editable));
    // The disabled field is the counterexample: without it, the comparison above would also pass
    // if all three looked alike.
    QVERIFY(centre(read_only) != centre(disabled));
    QCOMPARE(read_only->cursor().shape(), Qt::PointingHandCursor);

    QTest::mouseClick(read_only, Qt::LeftButton);
    QCOMPARE(pressed.size(), 1);
    QTest::mouseClick(editable, Qt::LeftButton);
    QTest::mousePress(read_only, Qt::LeftButton, {}, QPoint(10, 16));
    // y 60 lies below the 32 px high field, so this is a drag out of it and the count must stay at
    // 1.
    QTest::mouseRelease(read_only, Qt::LeftButton, {}, QPoint(10, 60)); // dragged out
    QCOMPARE(pressed.size(), 1);
    read_only->setFocus(Qt::TabFocusReason);
    QTest::keyClick(read_only, Qt::Key_Space);
    QCOMPARE(pressed.size(), 2);
    QTest::mouseClick(editable, Qt::LeftButton);
    QTest::keyClick(editable, Qt::Key_Space);
    QCOMPARE(pressed.size(), 2);
}

void TestWidgets::combo_shows_its_placeholder_without_a_choice() {
    kit::ComboBox with;
    kit::ComboBox without;
    // Both boxes get the same items, size and missing choice, so a difference between their
    // pictures can only come from the placeholder.
    for (kit::ComboBox* c : {&with, &without}) {
        c->addItems({QStringLiteral("Ubuntu"), QStringLiteral("Debian")});
        c->setCurrentIndex(-1);
        c->resize(220, 32);
    }
    with.setPlaceholderText(QStringLiteral("(default)"));
    with.setCurrentIndex(-1);
    // The placeholder stands for no choice: setting it must not make the box pick an item.
    QCOMPARE(with.currentIndex(), -1);
    QVERIFY2(with.grab().toImage() != without.grab().toImage(), "placeholder is not drawn");
}

void TestWidgets::focus_ring_only_for_keyboard_focus() {
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    auto* first = new kit::PushButton(QStringLiteral("First"));
    auto* button = new kit::PrimaryPushButton(QStringLiteral("OK"));
    layout->addWidget(first);
    layout->addWidget(button);
    host.show();
    QVERIFY(QTest::qWaitForWindowActive(&host));

    // The reason given to setFocus() decides about the ring: focus from the mouse shows none,
    // although the button does have the focus.
    button->setFocus(Qt::MouseFocusReason);
    QVERIFY(button->hasFocus());
    QVERIFY(!button->focus_ring_visible());
    const QImage mouse_focus = button->grab().toImage();

    // The focus has to leave the button first, because setting it on a widget that already has it
    // sends no new focus event, and the Tab reason would be lost.
    first->setFocus(Qt::MouseFocusReason);
    button->setFocus(Qt::TabFocusReason);
    QVERIFY(button->focus_ring_visible());
    // The button has the focus in both pictures, so the difference is the ring and not the focus
    // as such.
    QVERIFY(button->grab().toImage() != mouse_focus);

    first->setFocus(Qt::TabFocusReason);
    QVERIFY(!button->focus_ring_visible());
}

void TestWidgets::icons_render_sharp_at_scale_data() {
    QTest::addColumn<qreal>("dpr");
    // At 125 % a 16 px icon must come out 20 pixels wide, at 150 % 24.
    QTest::newRow("100%") << 1.0;
    QTest::newRow("125%") << 1.25;
    QTest::newRow("150%") << 1.5;
}

void TestWidgets::icons_render_sharp_at_scale() {
    QFETCH(qreal, dpr);
    const QColor tint(0x0F7B0F);
    const QPixmap pm = kit::icon(kit::Icon::success, tint).pixmap(QSize(16, 16), dpr);
    // Rendered at device resolution, not an upscaled 16 px image.
    QCOMPARE(pm.width(), qRound(16 * dpr));
    QCOMPARE(pm.devicePixelRatio(), dpr);
    const QImage img = pm.toImage();
    // Only fully covered pixels are counted. The partly transparent ones at the edges can lose
    // exactness when their colour is stored with its alpha, so they are left out.
    int opaque = 0;
    int tinted = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.alpha() == 255) {
                ++opaque;
                if (c.rgb() == tint.rgb())
                    ++tinted;
            }
        }
    }
    // Guards the next check, which would pass with 0 equal to 0 on an empty picture.
    QVERIFY(opaque > 0);
    QCOMPARE(tinted, opaque); // fully covered pixels carry exactly the tint
}

void TestWidgets::every_icon_loads() {
    for (const kit::Icon i : kit::all_icons) {
        const QIcon ic = kit::icon(i);
        QVERIFY(!ic.isNull());
        const QImage img = ic.pixmap(QSize(24, 24), 1.0).toImage();
        bool any = false;
        // Both loops stop at the first pixel that is not fully transparent, so any keeps its true
        // value and is not overwritten by a later empty pixel.
        for (int y = 0; y < img.height() && !any; ++y) {
            for (int x = 0; x < img.width() && !any; ++x)
                any = img.pixelColor(x, y).alpha() > 0;
        }
        // A missing or broken drawing can still yield a valid but fully transparent icon, which
        // isNull() does not reveal.
        QVERIFY2(any, qPrintable(QStringLiteral("icon %1 is empty").arg(int(i))));
    }
}

void TestWidgets::empty_state_shows_an_icon_above_its_text() {
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    auto* label = new kit::EmptyStateLabel(kit::Icon::box, QStringLiteral("Nothing here."));
    layout->addWidget(label);
    // Takes up the spare height, so the label keeps the height it asks for and does not get room
    // for its icon by chance.
    layout->addStretch();
    host.resize(400, 300);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(label->text(), QStringLiteral("Nothing here."));
    QImage img = label->grab().toImage();
    img.setDevicePixelRatio(1);
    const QRect text_area = label->text_rect();
    // Counts clearly visible pixels in a part of the label; copy() cuts that part out first, so
    // the areas above and inside the text are judged separately.
    const auto ink = [&](const QRect& r) {
        return count_pixels(img.copy(r), [](QColor c) { return c.alpha() > 100; });
    };
    QVERIFY2(text_area.top() > 48, "no room for the icon above the text");
    // The strip reaches over the full width from the top edge down to the text, so what is drawn
    // in it can only be the icon.
    QVERIFY2(ink(QRect(0, 0, img.width(), text_area.top())) > 20, "no icon above the text");
    QVERIFY(ink(text_area) > 20);
    // The style sheet polish that comes with showing keeps the room.
    QVERIFY(label->height() >= text_area.top() + 16);
}

void TestWidgets::busy_bar_keeps_its_slot_while_hidden() {
    QWidget parent;
    auto* layout = new QVBoxLayout(&parent);
    auto* bar = new kit::IndeterminateProgressBar;
    auto* below = new QWidget;
    below->setFixedHeight(40);
    layout->addWidget(bar);
    layout->addWidget(below);
    layout->addStretch();
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // Measured with the bar visible, as the place that the widget below has to keep.
    const int shown_y = below->y();
    bar->hide();
    // Forces the layout to recompute now. Without it the position could still be the old one, and
    // the check would pass even if the bar had given up its place.
    layout->activate();
    QCOMPARE(below->y(), shown_y);
    bar->show();
    layout->activate();
    QCOMPARE(below->y(), shown_y);
}

// The same three keys that press a focused button, since a card reached by Tab should not need
// different ones.
void TestWidgets::card_pressed_by_keyboard_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

void TestWidgets::card_pressed_by_keyboard() {
    QFETCH(int, key);
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    auto* before = new kit::PushButton(QStringLiteral("Before"));
    auto* card = new OwnPressCard;
    // The card is empty, so without a fixed size it might get no useful area in the layout.
    card->setFixedSize(200, 80);
    card->set_keyboard_pressable(true);
    layout->addWidget(before);
    layout->addWidget(card);
    host.show();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    before->setFocus(Qt::TabFocusReason);
    // The focus arrives by a real Tab and not by setFocus(), which also proves that the card
    // accepts Tab once it is pressable.
    QTest::keyClick(before, Qt::Key_Tab);
    QTRY_VERIFY(card->hasFocus());
    QVERIFY(card->focus_ring_visible());
    QSignalSpy clicked(card, &kit::CardWidget::clicked);
    QTest::keyClick(card, Qt::Key(key));
    QCOMPARE(card->own_presses, 1); // through the subclass's press, as from the mouse
    // keyClick() sends both press and release, so the whole cycle is over here: one click, and the
    // pressed state is gone again.
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!card->is_pressed());

    // A card that is not pressable takes no Tab and ignores the keys.
    auto* plain = new OwnPressCard;
    layout->addWidget(plain);
    // Keyboard use is off unless asked for, so cards that merely show something add no stops to
    // the Tab order.
    QCOMPARE(plain->focusPolicy(), Qt::NoFocus);
}

void TestWidgets::card_selection_border_moves_no_content() {
    kit::CardWidget card;
    auto* layout = new QVBoxLayout(&card);
    // Fixed margins make the label's place depend on the card alone and not on the style's
    // defaults.
    layout->setContentsMargins(16, 12, 16, 12);
    auto* label = new kit::BodyLabel(QStringLiteral("Content"));
    layout->addWidget(label);
    card.resize(200, 80);
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    const QRect at_rest = label->geometry();
    card.set_selection_border(true);
    // Applies any change of margins at once; a pending one would leave the old geometry in place
    // and hide a shift.
    layout->activate();
    QCOMPARE(label->geometry(), at_rest);
    QImage img = card.grab().toImage();
    img.setDevicePixelRatio(1);
    // Column 1 at half height lies within the left border, one pixel in from the edge and away
    // from the round corners.
    const QColor edge = img.pixelColor(1, img.height() / 2);
    QCOMPARE(edge, QColor(0x00, 0x78, 0xD4));
    kit::theme().set_mode(kit::Theme::Mode::dark);
    img = card.grab().toImage();
    // The border was switched on under the light theme and not set again, so its colour must
    // follow the theme and not be fixed when it is switched on.
    QCOMPARE(img.pixelColor(1, img.height() / 2), kit::theme().color(kit::Theme::Role::accent));
}

// Two lists, each following its own field, the later one filled first with all but one item
// resting (no Tab, as in a list that is one Tab stop). Filling the earlier list afterwards must
// keep the later list whole after its field, or Tab would leave its last item for a stranger.
void TestWidgets::rebuilt_list_keeps_a_later_lists_resting_items_together() {
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    auto* first_field = new QLineEdit(&host);
    auto* first_list = new QWidget(&host);
    auto* second_field = new QLineEdit(&host);
    auto* second_list = new QWidget(&host);
    auto* after = new QPushButton(QStringLiteral("after"), &host);
    // The casts give the list one common type, which the compiler needs to deduce it from the
    // different pointer types.
    for (QWidget* w :
         {static_cast<QWidget*>(first_field), first_list, static_cast<QWidget*>(second_field),
          second_list, static_cast<QWidget*>(after)})
        layout->addWidget(w);
    // Grows in the order that the finished chain must have, which is not the order in which the
    // widgets are created.
    QStringList expected{QStringLiteral("first field")};
    first_field->setObjectName(expected.first());
    second_field->setObjectName(QStringLiteral("second field"));
    after->setObjectName(QStringLiteral("after"));

    // Adds named buttons to a list, reusing its layout if there is one, since a widget takes only
    // one. Returns their object names in order, for example second0 to second3.
    const auto fill = [](QWidget* list, const QString& name, int count) {
        auto* list_layout = list->layout() ? list->layout() : new QVBoxLayout(list);
        QStringList names;
        for (int i = 0; i < count; ++i) {
            auto* item = new QPushButton(name, list);
            item->setObjectName(name + QString::number(i));
            list_layout->addWidget(item);
            names << item->objectName();
        }
        return names;
    };
    const QStringList second_items = fill(second_list, QStringLiteral("second"), 4);
    kit::follow_in_tab_order(second_field, second_list);
    // mid(1) leaves the first item as the Tab stop. The others accept only clicks, so Tab skips
    // them, but they stay in the focus chain, where their place matters.
    for (QPushButton* item : second_list->findChildren<QPushButton*>().mid(1))
        item->setFocusPolicy(Qt::ClickFocus);
    // Created after the second list's items, these buttons start out later in the chain and have
    // to be moved forward past them.
    expected << fill(first_list, QStringLiteral("first"), 8);
    kit::follow_in_tab_order(first_field, first_list);
    // Complete, the list has 1 + 8 + 1 + 4 + 1 = 15 names.
    expected << QStringLiteral("second field") << second_items << QStringLiteral("after");

    QStringList chain;
    QWidget* w = first_field;
    // The chain is a ring that also holds widgets Tab would skip, which is how the resting items
    // are seen. It is followed once round; the host and the two list widgets have no name and are
    // left out.
    do {
        if (!w->objectName().isEmpty())
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != first_field);
    QCOMPARE(chain, expected);
}

void TestWidgets::disabling_the_focused_button_keeps_focus_near() {
    // The first widget of the window stands for the navigation, where Qt would send the focus.
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    auto* first = new kit::PushButton(QStringLiteral("Navigation"));
    auto* field = new kit::LineEdit;
    auto* action = new kit::PrimaryPushButton(QStringLiteral("Install"));
    for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(field),
                       static_cast<QWidget*>(action)})
        layout->addWidget(w);
    host.show();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    field->setFocus(Qt::TabFocusReason);
    // Reaching the button by Tab makes the field the last place before it, to which the focus
    // should fall back, and gives the button a keyboard focus with its ring.
    QTest::keyClick(field, Qt::Key_Tab);
    QTRY_VERIFY(action->hasFocus());

    // Disables the button while its own click is still being handled, as an action does that
    // blocks a second start. The focus must survive this moment.
    QObject::connect(action, &QAbstractButton::clicked, action,
                     [action] { action->setEnabled(false); });
    QTest::keyClick(action, Qt::Key_Space);
    QVERIFY(!action->isEnabled());
    // Left to itself, Qt would move on from a disabled widget to the next one in the chain, which
    // here is the first widget of the window.
    QVERIFY(field->hasFocus());
    // The field only kept the focus for the button, so enabling gives it back, and with the ring,
    // since it was keyboard focus before.
    action->setEnabled(true);
    QVERIFY(action->hasFocus());
    QVERIFY(action->focus_ring_visible());

    // Once the focus has moved on meanwhile, enabling takes it back from nobody.
    action->setEnabled(false);
    // This time the focus moves on while the button is disabled, which must cancel the return.
    first->setFocus(Qt::TabFocusReason);
    action->setEnabled(true);
    QVERIFY(first->hasFocus());
}

void TestWidgets::table_selection_keeps_text_colour_and_header_aligns() {
    kit::TableWidget table;
    table.setColumnCount(2);
    table.setHorizontalHeaderLabels({QStringLiteral("Bus ID"), QStringLiteral("State")});
    table.setRowCount(2);
    const QColor green(0x10, 0x7C, 0x10);
    // Both rows get the same contents, so row 1 serves as the unselected measure for the selected
    // row 0. The table takes ownership of its items.
    for (int row = 0; row < 2; ++row) {
        table.setItem(row, 0, new QTableWidgetItem(QStringLiteral("1-1")));
        auto* state = new QTableWidgetItem(QStringLiteral("Attached"));
        state->setForeground(green);
        table.setItem(row, 1, state);
    }
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.resize(400, 200);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    table.selectRow(0);

    const auto image_of = [](QWidget* w) {
        QImage img = w->grab().toImage();
        img.setDevicePixelRatio(1);
        return img;
    };
    // The state's green text on the selected row as on the other.
    const QImage cells = image_of(table.viewport());
    // Counts pixels whose green leads red and blue by more than 40. The text colour has 0x7C = 124
    // against 16, a lead of 108, so smoothed glyph edges count in part, but grey does not.
    const auto greenish = [&](const QRect& r) {
        QImage part = cells.copy(r);
        return count_pixels(
            part, [](QColor c) { return c.green() > c.red() + 40 && c.green() > c.blue() + 40; });
    };
    const QRect selected = table.visualRect(table.model()->index(0, 1));
    const QRect plain = table.visualRect(table.model()->index(1, 1));
    // Makes sure that there is green text to compare with; with 0 pixels here, the next check
    // would pass for a selection without any green.
    QVERIFY(greenish(plain) > 10);
    // A quarter may be lost, because glyph edges blend differently with the selection's
    // background: 80 pixels on the plain row demand at least 60 on the selected one.
    QVERIFY2(greenish(selected) >= greenish(plain) * 3 / 4, "the selection hides the colour");

    // The first dark column of the header text and of the cell text, in the first column.
    const auto first_ink = [](const QImage& img, const QRect& r) {
        for (int x = r.left(); x <= r.right(); ++x) {
            for (int y = r.top(); y <= r.bottom(); ++y) {
                if (const QColor c = img.pixelColor(x, y); c.alpha() > 128 && c.lightness() < 128)
                    return x;
            }
        }
        return -1;
    };
    const QImage header = image_of(table.horizontalHeader());
    const int header_x = first_ink(header, QRect(0, 0, table.columnWidth(0), header.height()));
    // Taken from the row that is not selected, so nothing drawn for the selection can be mistaken
    // for text.
    const QRect cell = table.visualRect(table.model()->index(1, 0));
    const int cell_x = first_ink(cells, cell);
    // Both must be found; two results of -1 would otherwise count as perfectly aligned.
    QVERIFY(header_x >= 0 && cell_x >= 0);
    QVERIFY2(
        qAbs(header_x - cell_x) <= 1,
        qPrintable(QStringLiteral("header text at %1, cell text at %2").arg(header_x).arg(cell_x)));
}

void TestWidgets::rounded_panel_matches_the_whole_shape_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<QRect>("exposed");
    QTest::addColumn<QColor>("fill");
    const QRect all(0, 0, 300, 110);
    // fromRgba() keeps the alpha, here 0xB3 = 179 of 255. The QColor constructor that takes a
    // number ignores it, so the opaque row further down can use that one.
    const QColor translucent = QColor::fromRgba(0xB3FFFFFF);
    QTest::newRow("scale 1, all exposed") << 1.0 << all << translucent;
    QTest::newRow("scale 2, all exposed") << 2.0 << all << translucent;
    QTest::newRow("scale 1, a middle band") << 1.0 << QRect(0, 40, 300, 20) << translucent;
    // The region ends at x 250 + 50 = 300 and y 70 + 40 = 110, exactly in the panel's lower right
    // corner, so a round corner is drawn without the rest.
    QTest::newRow("scale 1, a corner region") << 1.0 << QRect(250, 70, 50, 40) << translucent;
    // The band falls on whole device pixels even at this scale: y 30 becomes 45 and the height of
    // 50 becomes 75.
    QTest::newRow("scale 1.5 (drawn whole)") << 1.5 << QRect(0, 30, 300, 50) << translucent;
    QTest::newRow("scale 1, opaque") << 1.0 << all << QColor(0xFFF0F0F0);
}

// Put together from its small pattern, a panel has the pixels of the whole shape drawn at once,
// inside the exposed part, and leaves the rest untouched.
void TestWidgets::rounded_panel_matches_the_whole_shape() {
    QFETCH(qreal, dpr);
    QFETCH(QRect, exposed);
    QFETCH(QColor, fill);
    const QRect panel(0, 0, 300, 110);
    const QColor stroke = QColor::fromRgba(0x0F000000);
    // Both pictures start from the same opaque background, so translucent colours blend alike and
    // the results can be compared pixel by pixel.
    const auto canvas = [&] {
        QImage image(panel.size() * dpr, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(QColor(0xF3F3F3));
        return image;
    };
    QImage whole = canvas();
    {
        // The block ends the painter before the picture is read.
        QPainter p(&whole);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(stroke, 1));
        p.setBrush(fill);
        // Moved in by half a pixel, the 1 px line runs along pixel centres and covers exactly the
        // outermost row and column; on the bare rectangle it would spread over two.
        p.drawRoundedRect(QRectF(panel).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
    QImage pieces = canvas();
    {
        QPainter p(&pieces);
        // Limits the painting as an exposed region does in a paint event, while the same rectangle
        // also tells the function which parts it needs to put together.
        p.setClipRect(exposed);
        kit::detail::paint_rounded_panel(p, panel, exposed, 8, fill, stroke);
    }
    // The exposed part in device pixels, as the loops below count them: at scale 1.5 the band from
    // y 30 with height 50 covers rows 45 to 119.
    const QRect device_exposed(exposed.topLeft() * dpr, exposed.size() * dpr);
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            const QColor expected =
                device_exposed.contains(x, y) ? whole.pixelColor(x, y) : QColor(0xF3F3F3);
            const QColor got = pieces.pixelColor(x, y);
            // The largest difference among the four channels. Up to 2 is allowed, since blending
            // in pieces may round differently from drawing at once: differences of 1, 2, 0 and 0
            // pass, a single 3 fails.
            const int off = qMax(
                qMax(qAbs(got.red() - expected.red()), qAbs(got.green() - expected.green())),
                qMax(qAbs(got.blue() - expected.blue()), qAbs(got.alpha() - expected.alpha())));
            if (off > 2)
                QFAIL(qPrintable(
                    QStringLiteral("pixel %1,%2 is %3, the whole shape has %4")
                        .arg(x)
                        .arg(y)
                        .arg(got.name(QColor::HexArgb), expected.name(QColor::HexArgb))));
        }
    }
}

// Provides main() with an application object, which widgets need before they can be created, so
// this test is a program of its own.
QTEST_MAIN(TestWidgets)
#include "test_widgets.moc"
