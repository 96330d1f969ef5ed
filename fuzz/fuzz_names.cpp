// The newer text rules: the name rule of a new distribution, the names a listing holds, and an
// older wsl.exe's refusal of an option. Each is checked against a reading written apart from
// it, on any input and on generated ones whose answer is known.

#include "app/utils/logo_resolver.h"
#include "app/workers/wsl_worker.h"
#include "fuzz_listings.h"

using kelvane::CommandResult;
using kelvane::Distro;

namespace {

// The rule read character by character: what wsl.exe takes, and what a folder of that name
// may be called on Windows.
bool acceptable(const QString& name, const QStringList& installed) {
    if (name.isEmpty() || name.size() > 64)
        return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool letter = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
        const bool digit = u >= '0' && u <= '9';
        if (!letter && !digit && u != '.' && u != '_' && u != '-')
            return false;
    }
    if (name.front() == u'-' || name.back() == u'.')
        return false;
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    const QString stem = name.left(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    const QString upper = stem.toUpper();
    for (const char* device : {"CON", "PRN", "AUX", "NUL"}) {
        if (upper == QLatin1String(device))
            return false;
    }
    if (upper.size() == 4 &&
        (upper.startsWith(QLatin1String("COM")) || upper.startsWith(QLatin1String("LPT"))) &&
        upper.at(3) >= u'1' && upper.at(3) <= u'9')
        return false;
    for (const QString& taken : installed) {
        if (taken.compare(name, Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

QString any_text(fuzzref::Bytes& in, size_t most) {
    QString text;
    const size_t length = in.pick(most + 1);
    // Mostly the characters that matter to the rule, sometimes anything.
    static const char16_t common[] = {u'a', u'Z', u'0', u'9', u'.', u'_', u'-', u' ', u'C',
                                      u'O', u'N', u'L', u'P', u'T', u'M', u'1', u'U', u'X'};
    for (size_t i = 0; i < length; ++i) {
        const uint8_t b = in.next();
        text.append(b < 200 ? QChar(common[b % std::size(common)])
                            : QChar(char16_t(b * 257 + in.next())));
    }
    return text;
}

void check_name_rule(fuzzref::Bytes& in) {
    QStringList installed;
    for (size_t i = in.pick(4); i > 0; --i)
        installed << any_text(in, 8);
    const QString name = any_text(in, 70);
    const std::optional<QString> problem = kelvane::wsl::new_name_problem(name, installed);
    FUZZ_REQUIRE(problem.has_value() != acceptable(name, installed));
    FUZZ_REQUIRE(!problem || !problem->isEmpty());
}

// A verbose listing with every state wsl.exe prints, sent through the runner as wsl.exe's
// bytes: every name is taken, whatever its state; the page's records are the settled ones, or
// with the passing ones too.
void check_installed_names(fuzzref::Bytes& in) {
    static const char* const states[] = {"Running",      "Stopped",    "Installing",
                                         "Uninstalling", "Converting", "EXPORTING"};
    QStringList names;
    QList<Distro> settled;
    QList<Distro> all;
    QString text = QStringLiteral("  NAME") + fuzzlist::gap(in) + QStringLiteral("STATE") +
                   fuzzlist::gap(in) + QStringLiteral("VERSION");
    for (size_t i = in.pick(7); i > 0; --i) {
        Distro d;
        d.name = fuzzlist::word(in, u'*');
        d.state = QString::fromLatin1(states[in.pick(std::size(states))]);
        d.version = QString::number(1 + in.pick(2));
        d.is_default = in.next() % 5 == 0;
        d.logo_path = kelvane::resolve_logo_path(d.name);
        names << d.name;
        all << d;
        if (!kelvane::wsl::is_passing_state(d.state))
            settled << d;
        text += fuzzlist::line_break(in) +
                (d.is_default ? QStringLiteral("* ") : QStringLiteral("  ")) + d.name +
                fuzzlist::gap(in) + d.state + fuzzlist::gap(in) + d.version;
    }
    if (text.toLower().contains(QLatin1String("no installed distributions")))
        return; // the text that says nothing is installed, whatever else it holds
    fuzzrun::finish_with(fuzzref::encode_utf16(text, false));
    const CommandResult result = kelvane::wsl::_run({QStringLiteral("wsl.exe")});
    FUZZ_REQUIRE(kelvane::wsl::installed_names(result) == names);
    fuzzlist::require_list(kelvane::wsl::parse_installed(result), settled);
    fuzzlist::require_list(
        kelvane::wsl::parse_installed(result, kelvane::wsl::Listed::with_passing), all);
}

// Any result: a failed listing names nothing, and every name is one word of printable ASCII.
void check_names_of_any(fuzzref::Bytes& in) {
    const CommandResult result = fuzzlist::raw_result(in);
    const QStringList names = kelvane::wsl::installed_names(result);
    if (result.exit_code != 0)
        FUZZ_REQUIRE(names.isEmpty());
    for (const QString& name : names)
        FUZZ_REQUIRE(!name.isEmpty() && fuzzlist::printable_ascii_without_spaces(name) &&
                     !name.startsWith(u'*'));
}

// The refusal read from the end of each line: the option is its last word, after a space or a
// colon, or the usage text is there. (No regular expression: the texts may be invalid UTF-16.)
bool names_unknown(const CommandResult& result, const QString& option) {
    if (result.exit_code == 0 || option.isEmpty())
        return false;
    for (const QString& text : {result.out, result.err}) {
        QString lines = text;
        lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        if (lines.contains(QLatin1String("Usage: wsl"), Qt::CaseInsensitive))
            return true;
        for (const QString& line : lines.split(u'\n')) {
            const QString trimmed = line.trimmed();
            const qsizetype at = trimmed.size() - option.size();
            if (at >= 1 && QStringView(trimmed).mid(at) == option &&
                (trimmed.at(at - 1) == u' ' || trimmed.at(at - 1) == u':'))
                return true;
        }
    }
    return false;
}

void check_unknown_option(fuzzref::Bytes& in) {
    const QString option = QStringLiteral("--") + fuzzlist::word(in, u'-');
    CommandResult result = fuzzlist::raw_result(in);
    // Half the time an older wsl.exe's own refusal, in one of its forms, among other lines.
    if (in.next() % 2 == 0) {
        static const char* const forms[] = {"Invalid command line option: %1",
                                            "Invalid command line argument: %1",
                                            "Ungueltige Befehlszeilenoption: %1"};
        result.exit_code = 1;
        result.out += fuzzlist::line_break(in) +
                      QString::fromLatin1(forms[in.pick(std::size(forms))]).arg(option) +
                      fuzzlist::line_break(in) +
                      QStringLiteral("Please use 'wsl.exe --help' to get a list of supported "
                                     "arguments.");
        FUZZ_REQUIRE(kelvane::wsl::is_unknown_option(result, option));
    }
    FUZZ_REQUIRE(kelvane::wsl::is_unknown_option(result, option) == names_unknown(result, option));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzrun::install();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzref::Bytes in(data, size);
    switch (in.pick(4)) {
    case 0:
        check_name_rule(in);
        break;
    case 1:
        check_installed_names(in);
        break;
    case 2:
        check_names_of_any(in);
        break;
    default:
        check_unknown_option(in);
        break;
    }
    return 0;
}
