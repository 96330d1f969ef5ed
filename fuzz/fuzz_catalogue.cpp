// parse_catalogue: any result gives entries that hold the catalogue's rules, and a generated
// catalogue, sent as wsl.exe's UTF-16LE bytes through the runner, parses back to its entries.

#include "app/workers/wsl_worker.h"
#include "fuzz_listings.h"

using kelvane::CatalogueEntry;
using kelvane::CommandResult;

namespace {

bool printable_ascii(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    return true;
}

void check_properties(const CommandResult& result) {
    const auto parsed = kelvane::wsl::parse_catalogue(result);
    if (result.exit_code != 0 && result.out.isEmpty()) {
        FUZZ_REQUIRE(std::get<QString>(parsed) ==
                     (result.err.isEmpty()
                          ? QStringLiteral("Could not fetch online distribution list.")
                          : result.err));
        return;
    }
    if (const auto* message = std::get_if<QString>(&parsed)) {
        FUZZ_REQUIRE(result.exit_code != 0 && *message == result.out);
        return;
    }
    for (const CatalogueEntry& e : std::get<QList<CatalogueEntry>>(parsed)) {
        FUZZ_REQUIRE(!e.name.isEmpty() && fuzzlist::printable_ascii_without_spaces(e.name));
        FUZZ_REQUIRE(!e.name.startsWith(u'-'));
        FUZZ_REQUIRE(!e.friendly_name.isEmpty() && printable_ascii(e.friendly_name));
        FUZZ_REQUIRE(e.friendly_name == e.friendly_name.trimmed());
    }
}

// Friendly names are words of letters, digits and punctuation joined by single spaces.
QString friendly(fuzzref::Bytes& in) {
    QStringList words;
    const size_t count = 1 + in.pick(4);
    for (size_t i = 0; i < count; ++i)
        words << fuzzlist::word(in, u'\0');
    return words.join(u' ');
}

// A line that reads as the header, or as one of the two lines before it, is no entry.
bool usable(const CatalogueEntry& e) {
    const QString line = (e.name + u' ' + e.friendly_name).toUpper();
    return !(line.contains(QLatin1String("NAME")) && line.contains(QLatin1String("FRIENDLY"))) &&
           e.name != QLatin1String("The") && e.name != QLatin1String("Install");
}

void check_generated(fuzzref::Bytes& in) {
    const QString br = fuzzlist::line_break(in);
    QString text = QStringLiteral("The following is a list of valid distributions that can be "
                                  "installed.") +
                   br + QStringLiteral("Install using 'wsl.exe --install <Distro>'.") + br + br +
                   QStringLiteral("NAME") + fuzzlist::gap(in) + QStringLiteral("FRIENDLY NAME");
    QList<CatalogueEntry> entries;
    const size_t count = in.pick(8);
    for (size_t i = 0; i < count; ++i) {
        CatalogueEntry e{fuzzlist::word(in, u'-'), friendly(in)};
        if (!usable(e))
            continue;
        entries.append(e);
        text += br + e.name + fuzzlist::gap(in) + e.friendly_name;
    }
    fuzzrun::finish_with(fuzzref::encode_utf16(text, false));
    const CommandResult result = kelvane::wsl::_run({QStringLiteral("wsl.exe")});
    fuzzlist::require_list(kelvane::wsl::parse_catalogue(result), entries);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzrun::install();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzlist::one_input(data, size, &check_properties, &check_generated);
    return 0;
}
