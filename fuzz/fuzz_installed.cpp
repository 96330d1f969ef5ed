// parse_installed: any result gives records that hold the listing's rules, and a generated
// listing, sent as wsl.exe's UTF-16LE bytes through the runner, parses back to its records.

#include "app/utils/logo_resolver.h"
#include "app/workers/wsl_worker.h"
#include "fuzz_listings.h"

using kelvane::CommandResult;
using kelvane::Distro;

namespace {

// A failed exit code alone is no error: if there is any output, the parser must still return a
// list, possibly an empty one.
void check_properties(const CommandResult& result) {
    const auto parsed = kelvane::wsl::parse_installed(result);
    const bool is_error = result.exit_code != 0 && result.out.isEmpty();
    FUZZ_REQUIRE(std::holds_alternative<QString>(parsed) == is_error);
    if (is_error) {
        FUZZ_REQUIRE(
            std::get<QString>(parsed) ==
            (result.err.isEmpty() ? QStringLiteral("Failed to list distributions") : result.err));
        return;
    }
    for (const Distro& d : std::get<QList<Distro>>(parsed)) {
        FUZZ_REQUIRE(!d.name.isEmpty() && fuzzlist::printable_ascii_without_spaces(d.name));
        // The asterisk marks the default distribution in the listing and must not stay on the
        // name.
        FUZZ_REQUIRE(!d.name.startsWith(u'*'));
        // Lowered for the check only, since a listing may write the state in another case, such as
        // STOPPED.
        const QString state = d.state.toLower();
        FUZZ_REQUIRE(state == QLatin1String("running") || state == QLatin1String("stopped"));
        FUZZ_REQUIRE(!d.version.isEmpty() && fuzzlist::printable_ascii_without_spaces(d.version));
        FUZZ_REQUIRE(d.logo_path == kelvane::resolve_logo_path(d.name));
    }
}

// Writes each record into the text and the expected list from the same draws. Every row draws its
// own line break, so one listing can mix styles, and a count of 0 leaves only the header, which
// must parse to an empty list.
void check_generated(fuzzref::Bytes& in) {
    static const char* const states[] = {"Running", "Stopped", "running", "STOPPED"};
    QList<Distro> records;
    QString text = QStringLiteral("  NAME") + fuzzlist::gap(in) + QStringLiteral("STATE") +
                   fuzzlist::gap(in) + QStringLiteral("VERSION");
    const size_t count = in.pick(7);
    for (size_t i = 0; i < count; ++i) {
        Distro d;
        // A leading asterisk would read as the default marker, so word() puts x in its place.
        d.name = fuzzlist::word(in, u'*');
        d.state = QString::fromLatin1(states[in.pick(4)]);
        d.version = QString::number(1 + in.pick(2));
        // Drawn for each record on its own, so a listing may have no default or several. Used-up
        // input reads as 0, which makes the record a default.
        d.is_default = in.next() % 5 == 0;
        d.logo_path = kelvane::resolve_logo_path(d.name);
        records.append(d);
        text += fuzzlist::line_break(in) +
                (d.is_default ? QStringLiteral("* ") : QStringLiteral("  ")) + d.name +
                fuzzlist::gap(in) + d.state + fuzzlist::gap(in) + d.version;
    }
    // A closing line break must not add a record.
    if (in.next() % 2 == 0)
        text += QStringLiteral("\r\n");
    // The bytes have to be set before _run, which takes them as the program's output.
    fuzzrun::finish_with(fuzzref::encode_utf16(text, false));
    const CommandResult result = kelvane::wsl::_run({QStringLiteral("wsl.exe")});
    fuzzlist::require_list(kelvane::wsl::parse_installed(result), records);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzrun::install();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An even first byte leads to check_properties, an odd one to check_generated. Empty input
    // reads as 0 and so counts as even.
    fuzzlist::one_input(data, size, &check_properties, &check_generated);
    return 0;
}
