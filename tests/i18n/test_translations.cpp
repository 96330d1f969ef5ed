// Kelvane in other languages: which language start-up chooses, every page's texts in each
// catalogue (nothing left in English but names and program output), the pseudo-locale's longer
// texts fitting the smallest window, the fallback to English, and Qt's own texts translated.

#include "app/language.h"
#include "app/main_window.h"
#include "app/pages/running_changes.h"
#include "kit/buttons.h"
#include "kit/labels.h"
#include "kit/scroll_page.h"
#include "platform/system.h"
#include "support/sim_env.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <QThread>

#include <map>
#include <memory>

using kelvane::MainWindow;

namespace {

// Pairs of name and friendly name. The same list fills the substitute and program_output(), so an
// entry added here is both shown by the window and accepted as a program's text.
const QList<QPair<QString, QString>> catalogue{{"Ubuntu-24.04", "Ubuntu 24.04 LTS"},
                                               {"Debian", "Debian GNU/Linux"},
                                               {"kali-linux", "Kali Linux Rolling"}};

// These names serve as object names for findChild(), as routes for set_current_item() and as keys
// of Shown::pages, so all three must agree on them.
const QStringList pages{QStringLiteral("DistrosPage"), QStringLiteral("UsbPage"),
                        QStringLiteral("InstallPage")};

// Texts a language rightly writes as English does (checked by hand in its catalogue).
QSet<QString> same_as_english(const QString& language) {
    if (language == QLatin1String("fr"))
        return {QStringLiteral("Distributions"), QStringLiteral("Actions"), QStringLiteral("OK")};
    if (language == QLatin1String("de") || language == QLatin1String("ja") ||
        language == QLatin1String("pt_BR"))
        return {QStringLiteral("OK")};
    // Spanish and Simplified Chinese get no exception, so even an "OK" that stays as it is in
    // English fails there.
    return {};
}

// Takes the markup out of a label, so that tags and link targets do not count as text to
// translate.
QString plain(const QString& text) {
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// Every text a user can meet below `root`: labels, buttons, fields' hints, lists, tables' headers
// and cells, menus' lines and tooltips, shown or waiting behind a tab or a menu.
QSet<QString> texts_below(QWidget* root) {
    // Visibility is not asked for on purpose: what waits on another page or in a closed menu has
    // to be translated as well. As a set it holds a text once, however many widgets show it.
    QSet<QString> texts;
    auto add = [&texts](const QString& text) {
        // Blank texts, such as those of icon buttons and separators, are dropped here, so callers
        // need not filter them.
        if (!text.trimmed().isEmpty())
            texts.insert(text);
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // findChildren() gives the descendants without `root` itself, whose own tooltip or text would
    // be missed.
    widgets.prepend(root);
    for (QWidget* w : std::as_const(widgets)) {
        add(w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w))
            add(plain(label->text()));
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(button->text());
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            add(edit->placeholderText());
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            add(combo->placeholderText());
            for (int i = 0; i < combo->count(); ++i)
                add(combo->itemText(i));
        }
        if (auto* table = qobject_cast<QTableWidget*>(w)) {
            // A header or cell that was not given an item is null, hence the check at both places.
            for (int c = 0; c < table->columnCount(); ++c)
                if (QTableWidgetItem* item = table->horizontalHeaderItem(c))
                    add(item->text());
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (QTableWidgetItem* item = table->item(r, c))
                        add(item->text());
        }
        // A menu's lines are actions, not child widgets, so the search above does not reach them.
        if (qobject_cast<QMenu*>(w))
            for (QAction* action : w->actions())
                add(action->text());
    }
    return texts;
}

struct Shown {
    std::map<QString, QSet<QString>> pages; // route key: the page's texts
    QSet<QString> window;                   // the navigation's and the window's own
};

bool settled(MainWindow& window) {
    // The threads are looked up anew at each poll, so one started meanwhile is waited for too.
    // isFinished() is also false for a thread that has not started yet. False after 20 seconds
    // leaves the decision to the caller.
    const bool done = QTest::qWaitFor(
        [&window] {
            for (QThread* t : window.findChildren<QThread*>())
                if (!t->isFinished())
                    return false;
            return true;
        },
        20000);
    // The listings' results arrive after their threads have ended; rebuilt columns go later.
    QTest::qWait(50);
    QCoreApplication::processEvents();
    // processEvents() does not carry out all pending deleteLater() calls. Without this line,
    // widgets that a rebuilt listing has replaced would still be found by findChildren() and be
    // counted as shown.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return done;
}

// The window of `language` with the demo state, at `size`.
std::unique_ptr<MainWindow> window_in(const QString& language, const QSize& size) {
    // Set before the window is built, so its texts are made in this language from the start. The
    // language stays set for the whole process; the caller has to put "en" back.
    kelvane::set_language(language);
    auto window = std::make_unique<MainWindow>();
    window->resize(size);
    window->show();
    return window;
}

void finish(MainWindow& window) {
    // Waits without a time limit, because destroying a QThread that is still running ends the
    // program. Needed before a window goes, also when settled() has timed out.
    for (QThread* worker : window.findChildren<QThread*>())
        worker->wait();
}

} // namespace

// Two kinds of test share this class. Those about texts compare the sets that shown() gathers once
// per language, so their rows are cheap after the first. Those about sizes, Qt's texts and the
// layout set the language themselves. As the language is global to the process, they put English
// back at their end.
class TestTranslations : public QObject {
    Q_OBJECT

    simenv::SimEnvironment _env;
    // A std::map, because shown() hands out references into it: they stay valid when a later call
    // adds another language.
    std::map<QString, Shown> _shown; // language: what its window showed

    // What the window of `language` shows, built once per language.
    const Shown& shown(const QString& language) {
        auto found = _shown.find(language);
        if (found != _shown.end())
            return found->second;
        auto window = window_in(language, QSize(1100, 720));
        // A time-out only warns; the texts present at that moment are still gathered and kept for
        // this language.
        if (!settled(*window))
            qWarning("The listings of the %s window did not end", qPrintable(language));
        Shown texts;
        for (const QString& route : pages) {
            QWidget* page = window->findChild<QWidget*>(route);
            // A page that is not found gives an empty set instead of a crash, and the tests'
            // checks for empty sets then report it.
            texts.pages[route] = page ? texts_below(page) : QSet<QString>{};
        }
        texts.window = texts_below(window.get());
        // The search from the window also finds the pages' texts, so they are taken out again.
        // This goes by the text, not by the widget: a navigation entry with the same words as a
        // page's title is counted with the page.
        for (const auto& [route, page_texts] : texts.pages)
            texts.window.subtract(page_texts);
        // Added after the subtraction, so the title stays even if a page shows the same words.
        texts.window.insert(window->windowTitle());
        finish(*window);
        // The window is destroyed before the language changes back, so the switch to English does
        // not reach it.
        window.reset();
        kelvane::set_language(QStringLiteral("en"));
        return _shown.emplace(language, std::move(texts)).first->second;
    }

    // What the demo state's programs print: names, states, bus ids, devices, catalogue entries.
    QStringList program_output() const {
        // The program's own name is the same in all languages, so it is accepted like a program's
        // output.
        QStringList values{QStringLiteral("Kelvane")};
        for (const simenv::SimDistro& d : _env.distros())
            values << d.name << d.state;
        for (const simenv::SimUsbDevice& u : _env.usb_devices())
            values << u.busid << u.description << u.state;
        // What usbipd lists for a "Not shared" device that a policy rule allows.
        values << QStringLiteral("Allowed");
        for (const auto& [name, friendly_name] : catalogue)
            values << name << friendly_name;
        // The import's default folder, under the home folder.
        values << platform::home_folder();
        return values;
    }

private slots:
    void initTestCase() {
        // The rows below are made from this list: an empty one would test nothing.
        QCOMPARE(kelvane::translated_languages(),
                 QStringList({"de", "es", "fr", "ja", "pt_BR", "zh_CN"}));
        // Done once, before any window is built: each language then shows the same state, and
        // differences between the sets come from the language alone.
        _env.seed_demo();
        _env.set_catalogue(catalogue);
    }
    // Also restores after a failure: a failed QCOMPARE leaves its function at once, before the
    // lines at its end that put the language back.
    void cleanupTestCase() {
        kelvane::set_language(QStringLiteral("en"));
        QLocale::setDefault(QLocale::c());
    }

    void chooses_the_display_language_data() {
        QTest::addColumn<QStringList>("ui_languages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German (Germany)") << QStringList{"de-DE", "en-US"} << "de";
        QTest::newRow("German (Austria)") << QStringList{"de-AT"} << "de";
        // English is no entry of translated_languages(), yet it counts as a match in its place.
        // Otherwise the German that follows would be chosen for a user who prefers English.
        QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << "en";
        // A language without a catalogue is passed over and the next one is tried; the fallback to
        // English comes after the last.
        QTest::newRow("Swedish, then French") << QStringList{"sv-SE", "fr-CA"} << "fr";
        QTest::newRow("Swedish only: English") << QStringList{"sv-SE"} << "en";
        QTest::newRow("nothing: English") << QStringList{} << "en";
        // The region may also be a number; here, as with de-AT, the language alone decides.
        QTest::newRow("Spanish (Latin America)") << QStringList{"es-419"} << "es";
        QTest::newRow("Japanese") << QStringList{"ja-JP"} << "ja";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
        // The Brazilian catalogue is the one there is for Portuguese, so it serves Portugal too.
        QTest::newRow("Portuguese (Portugal)") << QStringList{"pt-PT"} << "pt_BR";
        // The script subtag stands between language and region and must not hide the match. An
        // underscore as separator, in the next row, is accepted as well.
        QTest::newRow("Simplified Chinese") << QStringList{"zh-Hans-CN"} << "zh_CN";
        QTest::newRow("Chinese (China)") << QStringList{"zh_CN"} << "zh_CN";
        // Unlike Portuguese, Chinese does not fall back to its one catalogue: the Traditional
        // script, given by Hant or by the region TW, goes on to the next language, or to English.
        QTest::newRow("Traditional Chinese, then Japanese")
            << QStringList{"zh-Hant-TW", "ja-JP"} << "ja";
        QTest::newRow("Traditional Chinese only: English") << QStringList{"zh-TW"} << "en";
    }
    void chooses_the_display_language() {
        QFETCH(QStringList, ui_languages);
        QFETCH(QString, chosen);
        QCOMPARE(kelvane::choose_language(ui_languages), chosen);
    }

    void override_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("asked");
        QTest::newRow("--lang de") << QStringList{"kelvane", "--lang", "de"} << ""
                                   << "de";
        QTest::newRow("--lang=ja") << QStringList{"kelvane", "--lang=ja"} << ""
                                   << "ja";
        QTest::newRow("KELVANE_LANG") << QStringList{"kelvane"} << "fr"
                                      << "fr";
        // Both are given and differ, which shows the order: "es" from the argument, not "fr" from
        // the environment.
        QTest::newRow("the argument wins") << QStringList{"kelvane", "--lang", "es"} << "fr"
                                           << "es";
        // --lang is the last argument, so there is nothing after it to read. The result is empty,
        // the same as for no wish at all.
        QTest::newRow("--lang without a value") << QStringList{"kelvane", "--lang"} << ""
                                                << "";
        QTest::newRow("neither") << QStringList{"kelvane"} << ""
                                 << "";
    }
    void override() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, environment);
        QFETCH(QString, asked);
        QCOMPARE(kelvane::language_override(arguments, environment), asked);
    }

    void pseudo_text_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("placeholder") << "Export '%1'" << QStringList{"%1", "'"};
        QTest::newRow("plural") << "%n bytes" << QStringList{"%n"};
        QTest::newRow("localized number") << "%L1 items" << QStringList{"%L1"};
        // The letter after & is the shortcut key, so it has to keep its plain form; the rest of
        // the word may change.
        QTest::newRow("mnemonic") << "&Open" << QStringList{"&O"};
        // The tags have to come through character by character, address included; just the words
        // between them are altered.
        QTest::newRow("link") << "<a href=\"https://x.example/\">Get it</a>"
                              << QStringList{"<a href=\"https://x.example/\">", "</a>"};
        QTest::newRow("two lines") << "First line.\nSecond." << QStringList{"\n"};
    }
    void pseudo_text() {
        QFETCH(QString, source);
        QFETCH(QStringList, kept);
        const QString pseudo = kelvane::pseudo_text(source);
        // The brackets are what every_text_is_translatable() looks for later, so this check
        // carries that test as well.
        QVERIFY2(pseudo.startsWith(u'[') && pseudo.endsWith(u']'), qPrintable(pseudo));
        // Room for longer languages: "Export '%1'" has 11 characters, 1.4 times that is 15.4, so
        // the result needs at least 16.
        QVERIFY2(pseudo.size() >= source.size() * 1.4, qPrintable(pseudo));
        // Needed beside the length check: "[&Open]" has 7 characters, which is just 1.4 times the
        // 5 of "&Open", so brackets alone would pass there.
        QVERIFY2(pseudo != u'[' + source + u']', "no letter accented");
        for (const QString& part : kept)
            QVERIFY2(pseudo.contains(part), qPrintable(pseudo + " lost " + part));
    }

    // Every text of the pseudo-locale's window is marked (it went through translation) or is a
    // program's output.
    void every_text_is_translatable_data() {
        QTest::addColumn<QString>("page");
        for (const QString& route : pages)
            QTest::newRow(qPrintable(route)) << route;
        // An empty page name stands for the window's own texts, outside the pages.
        QTest::newRow("window") << QString();
    }
    void every_text_is_translatable() {
        QFETCH(QString, page);
        const Shown& pseudo = shown(QString::fromUtf16(kelvane::pseudo_language));
        const QSet<QString>& texts = page.isEmpty() ? pseudo.window : pseudo.pages.at(page);
        // Without this, a page that was not found or stayed empty would pass with nothing checked.
        QVERIFY(!texts.isEmpty());
        const QStringList output = program_output();
        QStringList bypassed;
        for (const QString& text : texts) {
            // Numbers, times and lone signs have nothing to translate and are let through.
            const bool has_letters =
                std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
            const bool marked = text.contains(u'[');
            // usbipd.exe cuts a long description to its column, ending it in "...".
            const bool printed = std::any_of(output.begin(), output.end(), [&](const QString& v) {
                // An empty value must be skipped, since every text contains the empty string and
                // all would count as printed. For a shortened text the three dots are cut off and
                // the rest must be the beginning of a known value.
                return !v.isEmpty() && (text.contains(v) || (text.endsWith(QLatin1String("...")) &&
                                                             v.startsWith(text.chopped(3))));
            });
            if (has_letters && !marked && !printed)
                bypassed << text;
        }
        // The order of a QSet changes from run to run; sorted, the same failure gives the same
        // message.
        bypassed.sort();
        QVERIFY2(bypassed.isEmpty(), qPrintable(bypassed.join(" | ")));
    }

    // Each language gets a row per page and one for the window: with 6 languages and 3 pages, 24
    // rows.
    void pages_speak_the_language_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("page");
        for (const QString& language : kelvane::translated_languages()) {
            for (const QString& route : pages)
                QTest::addRow("%s, %s", qPrintable(language), qPrintable(route))
                    << language << route;
            QTest::addRow("%s, window", qPrintable(language)) << language << QString();
        }
    }
    // A text that the pseudo-locale changes is translatable; in each language it must not show
    // as its English source.
    void pages_speak_the_language() {
        QFETCH(QString, language);
        QFETCH(QString, page);
        auto of = [&page](const Shown& s) -> const QSet<QString>& {
            return page.isEmpty() ? s.window : s.pages.at(page);
        };
        const QSet<QString> english = of(shown(QStringLiteral("en")));
        const QSet<QString> pseudo = of(shown(QString::fromUtf16(kelvane::pseudo_language)));
        const QSet<QString> translated = of(shown(language));
        // What English shows and the pseudo-locale does not. "Debian" appears in both and drops
        // out as a name; "Installed Distributions" is altered by the pseudo-locale, so it stays
        // and must be translated.
        const QSet<QString> translatable = QSet<QString>(english).subtract(pseudo);
        // An empty set here would make the comparison below succeed for any catalogue.
        QVERIFY(!translatable.isEmpty());
        // Translatable English texts that also appear in this language's window, less the ones
        // that are rightly the same. Copies are used throughout, because intersect() and
        // subtract() change the set they are called on.
        QStringList left = QSet<QString>(translated)
                               .intersect(translatable)
                               .subtract(same_as_english(language))
                               .values();
        left.sort();
        QVERIFY2(left.isEmpty(), qPrintable("still English: " + left.join(" | ")));
    }

    // A language without a catalogue, and English after another, show the source texts.
    void falls_back_to_english_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("asked");
        QTest::newRow("Swedish") << "en"
                                 << "sv";
        QTest::newRow("English after German") << "de"
                                              << "en";
        QTest::newRow("Traditional Chinese after Japanese") << "ja"
                                                            << "zh-TW";
    }
    void falls_back_to_english() {
        QFETCH(QString, before);
        QFETCH(QString, asked);
        // Another language is loaded first in two of the rows, so that the fallback has something
        // to remove.
        kelvane::set_language(before);
        // The return value is the language really in use, not the one asked for.
        QCOMPARE(kelvane::set_language(asked), QStringLiteral("en"));
        MainWindow window;
        QVERIFY(texts_below(&window).contains(QStringLiteral("Installed Distributions")));
        // The singular shows that English, too, has its plural forms chosen: without that, one
        // byte would not read "1 byte".
        QCOMPARE(kelvane::size_text(1), QStringLiteral("1 byte"));
        finish(window);
    }

    void sizes_in_the_locale_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("en, one byte") << "en" << qint64(1) << "1 byte";
        QTest::newRow("en, bytes") << "en" << qint64(512) << "512 bytes";
        QTest::newRow("en, MB") << "en" << qint64(1536 * 1024) << "1.5 MB";
        QTest::newRow("de, one byte") << "de" << qint64(1) << "1 Byte";
        QTest::newRow("de, MB") << "de" << qint64(1536 * 1024) << "1,5 MB";
        // French uses the singular for zero, unlike English with its "0 bytes".
        QTest::newRow("fr, zero bytes") << "fr" << qint64(0) << "0 octet";
        // 1.5 GB, written as 3 GB / 2 to stay whole. It starts from a qint64, since 3 * 1024 *
        // 1024 * 1024 does not fit into 32 signed bits.
        QTest::newRow("fr, GB") << "fr" << qint64(3) * 1024 * 1024 * 1024 / 2 << "1,5 Go";
        QTest::newRow("ja, bytes") << "ja" << qint64(2) << "2 バイト";
    }
    void sizes_in_the_locale() {
        QFETCH(QString, language);
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        kelvane::set_language(language);
        // Two settings work together: the language gives the words, as in "octet" or "Go", and the
        // default locale the form of the number, as in "1,5". Both are put back below.
        QLocale::setDefault(QLocale(language));
        QCOMPARE(kelvane::size_text(bytes), text);
        QLocale::setDefault(QLocale::c());
        kelvane::set_language(QStringLiteral("en"));
    }

    // Qt's own dialogs and menus from the catalogues shipped beside the executable.
    void qt_texts_translated_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("undo");
        QTest::newRow("de") << "de"
                            << "Abbrechen"
                            << "&Rückgängig";
        QTest::newRow("es") << "es"
                            << "Cancelar"
                            << "&Deshacer";
        // Both words are the same in French; they differ by the & of the menu's shortcut key.
        QTest::newRow("fr") << "fr"
                            << "Annuler"
                            << "&Annuler";
        QTest::newRow("ja") << "ja"
                            << "キャンセル"
                            << "元に戻す(&U)";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "Cancelar"
                               << "&Desfazer";
        QTest::newRow("zh_CN") << "zh_CN"
                               << "取消"
                               << "撤消(&U)";
    }
    void qt_texts_translated() {
        QFETCH(QString, language);
        QFETCH(QString, cancel);
        QFETCH(QString, undo);
        kelvane::set_language(language);
        QFileDialog dialog;
        // A dialog drawn by the system has no Qt button box to look into, so Qt's own must be
        // used, and asked for before its parts are looked up.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        QPushButton* cancel_button = buttons->button(QDialogButtonBox::Cancel);
        QVERIFY(cancel_button);
        QCOMPARE(cancel_button->text(), cancel);
        QLineEdit edit;
        // The caller owns the menu that this function makes, hence the unique_ptr.
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QVERIFY(menu && !menu->actions().isEmpty());
        // Undo is the first entry of the standard menu. Its text may carry the key sequence after
        // a tab, which differs by platform, so only the part before the tab is compared.
        QCOMPARE(menu->actions().first()->text().section(u'\t', 0, 0), undo);
        kelvane::set_language(QStringLiteral("en"));
    }

    // The pseudo-locale's longer texts and every language (German the longest, Japanese and
    // Chinese of other font metrics) at the smallest and the initial window: no page scrolls
    // sideways, a text that does not fit is elided with the whole text in its tooltip, and no
    // text lies on another.
    void layouts_fit_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("page");
        QStringList languages{QString::fromUtf16(kelvane::pseudo_language)};
        languages << kelvane::translated_languages();
        // 7 languages with the pseudo-locale, 2 sizes and 3 pages make 42 rows, each with a window
        // of its own.
        for (const QString& language : std::as_const(languages))
            for (const QSize size : {QSize(900, 650), QSize(1100, 720)})
                for (const QString& route : pages)
                    QTest::addRow("%s, %dx%d, %s", qPrintable(language), size.width(),
                                  size.height(), qPrintable(route))
                        << language << size << route;
    }
    void layouts_fit() {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QFETCH(QString, page);
        // Not taken from shown(): that keeps texts alone, while this test needs living widgets at
        // the row's size.
        auto window = window_in(language, size);
        QVERIFY(settled(*window));
        window->set_current_item(page);
        auto* scroll = window->findChild<kit::ScrollPage*>(page);
        QVERIFY(scroll);
        QTest::qWait(50);
        // Applies a layout that is still pending, so the positions measured below are the final
        // ones.
        scroll->widget()->layout()->activate();
        QVERIFY2(!scroll->horizontalScrollBar()->isVisible(), "scrolls sideways");
        // The page's visible part in the window's coordinates. The widgets below are mapped the
        // same way, so the rectangles can be compared whatever their parents are.
        const QRect view(scroll->viewport()->mapTo(window.get(), QPoint()),
                         scroll->viewport()->size());
        QStringList cut;
        QList<QWidget*> widgets = scroll->widget()->findChildren<QWidget*>();
        // The head is no descendant of the scrolled widget, so its texts would otherwise be left
        // out.
        if (scroll->head()) // the fixed title row above the scrolling content
            widgets << scroll->head()->findChildren<QWidget*>();
        for (QWidget* w : std::as_const(widgets)) {
            // Leaves out what is hidden at the moment, such as a closed part of the page; its
            // geometry says nothing about the layout.
            if (!w->isVisibleTo(window.get()))
                continue;
            const QRect at(w->mapTo(window.get(), QPoint()), w->size());
            const bool has_tip = !w->toolTip().isEmpty();
            // The order of the branches matters: leaving the page sideways is an error for any
            // label, and only then does the kind of label decide how its fit is measured. Being
            // above or below the view is no error, since the page scrolls vertically.
            if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
                if (at.left() < view.left() || at.right() > view.right())
                    cut << "beyond the page: " + label->text();
                else if (qobject_cast<kit::ElidedSubtitleLabel*>(w))
                    continue; // elides itself, with its tooltip
                else if (label->wordWrap()) {
                    // A wrapped text adapts to its width, so its height is what runs out: if it
                    // needs more lines than the label is high, the last ones are cut.
                    if (label->heightForWidth(label->width()) > label->height())
                        cut << "cut below: " + label->text();
                } else if (!Qt::mightBeRichText(label->text()) &&
                           label->fontMetrics().horizontalAdvance(label->text()) >
                               label->contentsRect().width() &&
                           !has_tip) {
                    cut << "cut: " + label->text();
                }
            } else if (auto* button = qobject_cast<QAbstractButton*>(w);
                       button && !button->text().isEmpty()) {
                // A button is measured by its size hint, which includes icon and padding. One that
                // is too narrow is accepted if its tooltip can give the text.
                if (at.left() < view.left() || at.right() > view.right())
                    cut << "beyond the page: " + button->text();
                else if (button->sizeHint().width() > button->width() && !has_tip)
                    cut << "cut: " + button->text();
            }
        }
        // No two texts on top of each other.
        QList<QPair<QRect, QString>> placed;
        // A second pass over the same widgets, now including the elided labels that the first one
        // left early.
        for (QWidget* w : std::as_const(widgets)) {
            if (!w->isVisibleTo(window.get()))
                continue;
            QString text;
            if (auto* label = qobject_cast<QLabel*>(w))
                text = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                text = button->text();
            if (text.trimmed().isEmpty())
                continue;
            const QRect at(w->mapTo(window.get(), QPoint()), w->size());
            // Rectangles that merely touch do not intersect: one from 0 to 99 and the next from
            // 100 on are both fine.
            for (const auto& [other, other_text] : std::as_const(placed))
                if (at.intersects(other))
                    cut << "overlap: " + text + " / " + other_text;
            // Added after the comparison, so a widget is not compared with itself and each pair is
            // looked at once.
            placed.append({at, text});
        }
        // The same words in several rows of a list would otherwise repeat one message.
        cut.removeDuplicates();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(" | ")));
        finish(*window);
        window.reset();
        kelvane::set_language(QStringLiteral("en"));
    }
};

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
