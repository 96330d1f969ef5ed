/*
 * Chooses the interface language and swaps the application's translators to match it. set_language
 * passes the requested tag through choose_language to get a catalogue code, loads that catalogue
 * from the embedded resources, looks for Qt's own one, and puts both into the two slots of a
 * function-local static in place of the earlier pair. The pseudo-locale takes a branch of its own,
 * where a translator rewrites each text as it is looked up. The slots have no lock, and new
 * translators are parented to the application object, so that object must exist first.
 */
#include "app/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <cmath>

// The catalogues are compiled into the static core library; naming the resource keeps them.
static void init_catalogues() {
    // Q_INIT_RESOURCE declares an external symbol and cannot be used inside a namespace, which is
    // why this function stands outside kelvane.
    Q_INIT_RESOURCE(kelvane_i18n);
}

namespace kelvane {

namespace {

const QString english = QStringLiteral("en");

QString catalogue_path(const QString& language) {
    return QStringLiteral(":/i18n/kelvane_%1.qm").arg(language);
}

// The English catalogue holds the plural forms only; the pseudo-locale accents what it gives.
class PseudoTranslator : public QTranslator {
public:
    explicit PseudoTranslator(QObject* parent)
        : QTranslator(parent) {
        if (!_english.load(catalogue_path(english)))
            qWarning("The English catalogue is missing from the resources");
    }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        // With only plural forms in the catalogue, an ordinary text comes back empty and its
        // source is used. Numbers are filled in after this call, so pseudo_text has to leave %n
        // intact.
        QString text = _english.translate(context, source, disambiguation, n);
        if (text.isEmpty())
            text = QString::fromUtf8(source);
        return pseudo_text(text);
    }
    // No catalogue is loaded into the base class itself, so it would report itself empty and
    // installTranslator would then send no LanguageChange event.
    bool isEmpty() const override { return false; }

private:
    QTranslator _english;
};

// The application object owns the translators. QPointer turns null when it deletes them, so this
// static never holds a dangling pointer that replace would delete again.
struct Installed {
    QPointer<QTranslator> own;
    QPointer<QTranslator> qt;
};
Installed& installed() {
    static Installed translators;
    return translators;
}

// Takes the old translator out of the lookup before deleting it, then installs the next one. A
// null next just empties the slot.
void replace(QPointer<QTranslator>& slot, QTranslator* next) {
    if (slot) {
        QCoreApplication::removeTranslator(slot);
        delete slot.data();
    }
    slot = next;
    if (next)
        QCoreApplication::installTranslator(next);
}

// Qt's own catalogue: beside the executable (the Windows folder ships it), else Qt's.
QTranslator* qt_catalogue(const QString& language) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    const QString file = QStringLiteral("qtbase_") + language;
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
    if (translator->load(file, beside) ||
        translator->load(file, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return translator;
    delete translator;
    return nullptr;
}

// Letters that keep their shape and width roughly, so that the pseudo-locale still reads.
QChar accented(QChar c) {
    // The two strings run in parallel: the letter at index 3, o, becomes ö. They must stay equally
    // long, with one QChar per letter; a character not found is returned unchanged.
    static const QString plain = QStringLiteral("aeiouycnsAEIOUYCNS");
    static const QString marked = QStringLiteral("áéíöüýçñšÅÉÎÖÛÝÇÑŠ");
    const qsizetype at = plain.indexOf(c);
    return at < 0 ? c : marked.at(at);
}

} // namespace

QStringList translated_languages() {
    // Must come before the listing below, whose result is kept for the whole process: an
    // unregistered resource would leave the list empty for good.
    init_catalogues();
    // The catalogues the build embedded (KELVANE_LANGUAGES), English's plural forms aside.
    static const QStringList languages = [] {
        QStringList codes;
        const QStringList files =
            QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("kelvane_*.qm")}, QDir::Files);
        for (const QString& file : files) {
            // Drops the 8 characters of "kelvane_" and the 3 of ".qm": "kelvane_de.qm" has 13, so
            // mid(8, 2) gives "de".
            const QString code = file.mid(8, file.size() - 8 - 3);
            if (code != english)
                codes << code;
        }
        return codes;
    }();
    return languages;
}

QString choose_language(const QStringList& ui_languages) {
    for (const QString& tag : ui_languages) {
        // Accepts catalogue codes as well as system tags, so a code that was already chosen passes
        // through again unchanged: "pt_BR" gives "pt" and then "pt_BR".
        const QStringList parts = QString(tag).replace(u'_', u'-').split(u'-');
        const QString language = parts.first().toLower();
        auto has = [&parts](const char* part) {
            return parts.contains(QLatin1String(part), Qt::CaseInsensitive);
        };
        if (language == english)
            return english;
        if (language == QLatin1String("pt"))
            return QStringLiteral("pt_BR");
        if (language == QLatin1String("zh")) {
            // Traditional Chinese readers are better served by their next language.
            if (has("Hant") || has("TW") || has("HK") || has("MO"))
                continue;
            return QStringLiteral("zh_CN");
        }
        if (translated_languages().contains(language))
            return language;
    }
    return english;
}

QString language_override(const QStringList& arguments, const QString& environment_value) {
    const QLatin1String option("--lang"), joined("--lang=");
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // The first match wins. A final "--lang" without a value is passed over, while a bare
        // "--lang=" returns an empty text without consulting the environment value.
        if (argument == option && i + 1 < arguments.size())
            return arguments.at(i + 1);
        if (argument.startsWith(joined))
            return argument.mid(joined.size());
    }
    return environment_value.trimmed();
}

QString set_language(const QString& language) {
    init_catalogues();
    Installed& translators = installed();
    QObject* app = QCoreApplication::instance();
    if (language == QStringView(pseudo_language)) {
        replace(translators.qt, nullptr);
        replace(translators.own, new PseudoTranslator(app));
        return language;
    }
    const QString chosen = choose_language({language});
    auto* own = new QTranslator(app);
    // A failed load only warns: the empty translator finds nothing, so the source texts show.
    if (!own->load(catalogue_path(chosen)))
        qWarning("No catalogue for %s in the resources", qPrintable(chosen));
    replace(translators.own, own);
    replace(translators.qt, chosen == english ? nullptr : qt_catalogue(chosen));
    return chosen;
}

// "Open" becomes "[Öpéñ ļ]": four characters give a padding of ceil(1.6) = 2, one of them the
// space before the filler.
QString pseudo_text(const QString& source) {
    static const QString filler = QStringLiteral("ļōŗēm ĩƥšûm ďōļōŗ šīţ àmēţ ");
    QString out;
    out.reserve(source.size() * 2 + 4);
    out += u'[';
    int letters = 0;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source.at(i);
        if (c == u'<') { // markup goes through whole
            const qsizetype end = source.indexOf(u'>', i);
            // An unclosed "<" copies the rest of the text unchanged.
            const qsizetype stop = end < 0 ? source.size() - 1 : end;
            out += source.mid(i, stop - i + 1);
            i = stop;
            continue;
        }
        if ((c == u'%' || c == u'&') && i + 1 < source.size()) { // %1, %n, %L1, a mnemonic
            out += c;
            ++i;
            // For "%L1" the L is copied here and the digit below. Characters skipped this way
            // don't count as letters, so a bare "%1" becomes "[%1]" without padding.
            if (c == u'%' && source.at(i) == u'L' && i + 1 < source.size())
                out += source.at(i++);
            out += source.at(i);
            continue;
        }
        if (c.isLetter())
            ++letters;
        out += accented(c);
    }
    const int padding = int(std::ceil(source.size() * 0.4));
    if (letters > 0 && padding > 0) {
        out += u' ';
        for (int i = 0; i < padding - 1; ++i)
            out += filler.at(i % filler.size());
    }
    out += u']';
    return out;
}

} // namespace kelvane
