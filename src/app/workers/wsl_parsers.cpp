#include "app/workers/wsl_parsers.h"

#include <QCoreApplication>

#include "app/utils/logo_resolver.h"
#include "app/workers/worker.h"

#include <QRegularExpression>

#include <optional>

namespace kelvane::wsl {

namespace {

// The catalogues' context of this file's texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(WslParsers)
};

} // namespace

namespace {

bool is_printable_ascii(QChar c) {
    return c.unicode() >= 0x20 && c.unicode() <= 0x7E;
}

QString printable_ascii(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text) {
        if (is_printable_ascii(c))
            kept.append(c);
    }
    return kept;
}

bool is_installed_line_break(char16_t c) {
    switch (c) {
    case u'\n':
    case u'\r':
    case 0x0B:
    case 0x0C:
    case 0x1C:
    case 0x1D:
    case 0x1E:
    case 0x85:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

// Every break the listing may carry counts, CRLF as one; no trailing empty line.
QStringList split_installed_lines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (!is_installed_line_break(c))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

// At CRLF, CR and LF. By hand: a regular expression matches nothing in a text that is not
// valid UTF-16 (a lone surrogate), and the text is whatever a program printed.
QStringList split_plain_lines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    lines.append(text.mid(start));
    return lines;
}

// One row of the verbose listing, whatever its state.
struct InstalledRow {
    QString name;
    QString state;
    QString version;
    bool is_default = false;
};

// The rows of a verbose listing's out text; none for the text that says nothing is installed.
QList<InstalledRow> installed_rows(const QString& out) {
    // Only printable ASCII, CR and LF survive: NULs between the letters vanish, while a line
    // break inside the phrase still breaks it.
    QString cleaned;
    cleaned.reserve(out.size());
    for (QChar c : out) {
        if (is_printable_ascii(c) || c == u'\r' || c == u'\n')
            cleaned.append(c);
    }
    if (cleaned.toLower().contains(QLatin1String("no installed distributions")))
        return {};

    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    QList<InstalledRow> rows;
    QStringList lines = split_installed_lines(out);
    if (!lines.isEmpty())
        lines.removeFirst(); // the header, whatever it holds
    for (const QString& raw : std::as_const(lines)) {
        QString line = printable_ascii(raw).trimmed();
        if (line.isEmpty())
            continue;
        const bool is_default = line.startsWith(u'*');
        qsizetype skip = 0;
        while (skip < line.size() && (line.at(skip) == u'*' || line.at(skip) == u' '))
            ++skip;
        line = line.mid(skip).trimmed();
        const QStringList fields = line.split(spaces, Qt::SkipEmptyParts);
        if (fields.size() < 3)
            continue;
        rows.append({fields.at(0), fields.at(1), fields.at(2), is_default});
    }
    return rows;
}

} // namespace

bool is_passing_state(const QString& state) {
    for (const char* passing : {"installing", "uninstalling", "converting", "exporting"}) {
        if (state.compare(QLatin1String(passing), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

std::variant<QList<Distro>, QString> parse_installed(const CommandResult& result, Listed listed) {
    if (std::optional<QString> failure =
            listing_failure(result, Texts::tr("Failed to list distributions")))
        return *failure;

    QList<Distro> distros;
    for (const InstalledRow& row : installed_rows(result.out)) {
        const QString lower_state = row.state.toLower();
        const bool settled =
            lower_state == QLatin1String("running") || lower_state == QLatin1String("stopped");
        if (!settled && !(listed == Listed::with_passing && is_passing_state(row.state)))
            continue;
        distros.append(
            Distro{row.name, row.state, row.version, row.is_default, resolve_logo_path(row.name)});
    }
    return distros;
}

QStringList installed_names(const CommandResult& result) {
    QStringList names;
    if (result.exit_code != 0)
        return names;
    for (const InstalledRow& row : installed_rows(result.out))
        names.append(row.name);
    return names;
}

std::variant<QList<CatalogueEntry>, QString> parse_catalogue(const CommandResult& result) {
    if (std::optional<QString> failure =
            listing_failure(result, Texts::tr("Could not fetch online distribution list.")))
        return *failure;

    QList<CatalogueEntry> entries;
    bool header_seen = false;
    for (const QString& raw : split_plain_lines(result.out)) {
        const QString line = printable_ascii(raw).trimmed();
        if (line.isEmpty())
            continue;
        const QString upper = line.toUpper();
        if (upper.contains(QLatin1String("NAME")) && upper.contains(QLatin1String("FRIENDLY"))) {
            header_seen = true;
            continue;
        }
        if (!header_seen)
            continue;
        if (line.startsWith(QLatin1String("The ")) || line.startsWith(QLatin1String("Install ")))
            continue;
        // After the cleaning the only white space left is the plain space.
        const qsizetype gap = line.indexOf(u' ');
        const QString name = gap < 0 ? line : line.left(gap);
        const QString friendly_name = gap < 0 ? line : line.mid(gap).trimmed();
        if (name.startsWith(u'-'))
            continue;
        entries.append(CatalogueEntry{name, friendly_name});
    }
    // wsl.exe reports its own failures (offline, say) on standard output with a non-zero code:
    // that is its message, not a catalogue that happens to be empty.
    if (result.exit_code != 0 && !header_seen)
        return result.out;
    return entries;
}

bool is_unknown_option(const CommandResult& result, const QString& option) {
    if (result.exit_code == 0 || option.isEmpty())
        return false;
    for (const QString* text : {&result.out, &result.err}) {
        if (text->contains(QLatin1String("Usage: wsl"), Qt::CaseInsensitive))
            return true;
        // "Invalid command line option: --manage", in whatever language: the option ends it.
        for (const QString& raw : split_plain_lines(*text)) {
            const QString line = raw.trimmed();
            if (line.size() > option.size() && line.endsWith(option)) {
                const QChar before = line.at(line.size() - option.size() - 1);
                if (before == u' ' || before == u':')
                    return true;
            }
        }
    }
    return false;
}

QString newer_wsl_message() {
    return Texts::tr("This needs a newer WSL. Run 'wsl --update' and try again.");
}

} // namespace kelvane::wsl
