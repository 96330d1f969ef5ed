// installer_command read back by a PowerShell single-quote reader: whatever the name holds, the
// command is the wsl.exe call with exactly that name as one literal string, then pause.

#include "app/workers/wsl_worker.h"
#include "reference.h"

namespace {

// PowerShell closes a single-quoted string at any of these; two in a row stand for one.
bool is_single_quote(QChar c) {
    const char16_t u = c.unicode();
    return u == u'\'' || (u >= 0x2018 && u <= 0x201B);
}

// The literal of the single-quoted string at `at`, and where the text goes on after it.
std::optional<std::pair<QString, qsizetype>> read_single_quoted(const QString& text, qsizetype at) {
    if (at >= text.size() || !is_single_quote(text.at(at)))
        return std::nullopt;
    QString literal;
    for (qsizetype i = at + 1; i < text.size(); ++i) {
        if (is_single_quote(text.at(i))) {
            if (i + 1 < text.size() && is_single_quote(text.at(i + 1))) {
                literal.append(text.at(++i)); // the second of the pair
                continue;
            }
            return std::pair{literal, i + 1};
        }
        literal.append(text.at(i));
    }
    return std::nullopt; // never closed
}

// Names rich in what a shell or PowerShell would read: quotes of every kind, $, `, ;, ...
QString name_from(const uint8_t* data, size_t size) {
    static const char16_t specials[] = {u'\'', 0x2018, 0x2019, 0x201A, 0x201B, u'"', u'`',
                                        u'$',  u'(',   u')',   u';',   u'&',   u'|', u' ',
                                        u'\t', u'\n',  0x201C, 0x201D, u'@',   u'{', u'}'};
    QString name;
    for (size_t i = 0; i < size; ++i) {
        const uint8_t b = data[i];
        if (b < 2 * std::size(specials))
            name.append(QChar(specials[b % std::size(specials)]));
        else if (b >= 0xF0 && i + 1 < size)
            name.append(QChar(char16_t(data[i] << 8 | data[i + 1]))), ++i;
        else
            name.append(QChar(char16_t(b)));
    }
    return name;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString name = name_from(data, size);
    const QString command = kelvane::wsl::installer_command(name);
    const QString call = QStringLiteral("wsl.exe --install -d ");
    FUZZ_REQUIRE(command.startsWith(call));
    const auto literal = read_single_quoted(command, call.size());
    FUZZ_REQUIRE(literal.has_value());
    FUZZ_REQUIRE(literal->first == name);
    FUZZ_REQUIRE(command.mid(literal->second) == QStringLiteral("; pause"));
    return 0;
}
