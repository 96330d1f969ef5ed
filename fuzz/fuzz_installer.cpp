// installer_command read back by a PowerShell single-quote reader: whatever the name and the
// options hold, the command is the wsl.exe call with exactly that name, then each chosen option
// with exactly its value as one literal string, then pause.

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

/// Reads `expected` at `at`, then a single-quoted literal; where the text goes on after it.
std::optional<std::pair<QString, qsizetype>> read_option(const QString& text, qsizetype at,
                                                         const QString& expected) {
    if (text.mid(at, expected.size()) != expected)
        return std::nullopt;
    return read_single_quoted(text, at + expected.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first byte chooses the options; the rest splits into the name, the new name and the
    // folder at the first two bytes 0xFF.
    const uint8_t choice = size > 0 ? data[0] : 0;
    QList<QString> parts;
    size_t start = size > 0 ? 1 : 0;
    for (size_t i = start; i <= size; ++i) {
        if (i == size || (data[i] == 0xFF && parts.size() < 2)) {
            parts.append(name_from(data + start, i - start));
            start = i + 1;
        }
    }
    const QString name = parts.value(0);
    kelvane::wsl::InstallOptions options;
    if (choice & 1)
        options.name = parts.value(1);
    if (choice & 2)
        options.location = parts.value(2);
    if (choice & 4)
        options.disk_gb = 1 + (choice >> 4);
    options.fixed_disk = (choice & 8) != 0;

    const QString command = kelvane::wsl::installer_command(name, options);
    const QString call = QStringLiteral("wsl.exe --install -d ");
    FUZZ_REQUIRE(command.startsWith(call));
    const auto literal = read_single_quoted(command, call.size());
    FUZZ_REQUIRE(literal.has_value());
    FUZZ_REQUIRE(literal->first == name);
    qsizetype at = literal->second;
    if (!options.name.isEmpty() && options.name != name) {
        const auto new_name = read_option(command, at, QStringLiteral(" --name "));
        FUZZ_REQUIRE(new_name.has_value() && new_name->first == options.name);
        at = new_name->second;
    }
    if (!options.location.isEmpty()) {
        const auto folder = read_option(command, at, QStringLiteral(" --location "));
        FUZZ_REQUIRE(folder.has_value() && folder->first == options.location);
        at = folder->second;
    }
    if (options.disk_gb) {
        const auto disk = read_option(command, at, QStringLiteral(" --vhd-size "));
        FUZZ_REQUIRE(disk.has_value() && disk->first == QString::number(*options.disk_gb) + "GB");
        at = disk->second;
        if (options.fixed_disk) {
            FUZZ_REQUIRE(command.mid(at).startsWith(QStringLiteral(" --fixed-vhd")));
            at += QStringLiteral(" --fixed-vhd").size();
        }
    }
    FUZZ_REQUIRE(command.mid(at) == QStringLiteral("; pause"));
    return 0;
}
