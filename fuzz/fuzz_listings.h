#pragma once

// What the three listing targets share: raw inputs as a command result, generated names, the
// check that a generated listing parses back, and the split between the two kinds of input.

#include "app/workers/command_runner.h"
#include "reference.h"
#include "replayed_run.h"

#include <QList>
#include <QString>

#include <variant>

namespace fuzzlist {

inline bool printable_ascii_without_spaces(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() <= 0x20 || c.unicode() > 0x7E)
            return false;
    }
    return true;
}

/// A command result of any exit code and any texts, from the fuzzer's bytes.
inline kelvane::CommandResult raw_result(fuzzref::Bytes& in) {
    kelvane::CommandResult result;
    result.exit_code = in.next() % 4 == 0 ? 1 : 0;
    const size_t split = in.next();
    const QByteArray out = in.take(split * 4);
    const QByteArray err = in.rest();
    // Either as wsl.exe's UTF-16 (NULs and all) or as lossy UTF-8.
    result.out = out.size() % 2 == 0 && !out.isEmpty() && out[0] % 2 == 0
                     ? QString(reinterpret_cast<const QChar*>(out.constData()), out.size() / 2)
                     : *fuzzref::utf8(out, true);
    result.err = fuzzref::utf8(err, true)->trimmed();
    return result;
}

/// A word of 1 to 12 printable ASCII characters without spaces; `avoid_first` may not begin it.
inline QString word(fuzzref::Bytes& in, QChar avoid_first) {
    QString text;
    const size_t length = 1 + in.pick(12);
    for (size_t i = 0; i < length; ++i) {
        QChar c(char16_t(0x21 + in.pick(0x7E - 0x21 + 1)));
        if (i == 0 && c == avoid_first)
            c = u'x';
        text.append(c);
    }
    return text;
}

/// One or more spaces, as wsl.exe pads its columns.
inline QString gap(fuzzref::Bytes& in) {
    return QString(qsizetype(1 + in.pick(6)), u' ');
}

inline QString line_break(fuzzref::Bytes& in) {
    static const char* const breaks[] = {"\r\n", "\n", "\r\r\n"};
    return QString::fromLatin1(breaks[in.pick(3)]);
}

/// The parser read back exactly the list the generated listing was written from.
template <typename Item, typename Parsed>
void require_list(const Parsed& parsed, const QList<Item>& expected) {
    FUZZ_REQUIRE(std::holds_alternative<QList<Item>>(parsed));
    FUZZ_REQUIRE(std::get<QList<Item>>(parsed) == expected);
}

/// Half the inputs are raw results checked against the parser's rules, half seed a generated
/// listing that goes through the runner.
inline void one_input(const uint8_t* data, size_t size,
                      void (*check_properties)(const kelvane::CommandResult&),
                      void (*check_generated)(fuzzref::Bytes&)) {
    fuzzref::Bytes in(data, size);
    if (in.next() % 2 == 0) {
        const kelvane::CommandResult result = raw_result(in);
        check_properties(result);
    } else {
        check_generated(in);
    }
}

} // namespace fuzzlist
