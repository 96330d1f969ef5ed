// The two wsl.exe listing parsers, the installer command, the check of a new distribution's name
// and the recognition of an older wsl.exe, on command results alone.

#include "app/utils/logo_resolver.h"
#include "app/workers/wsl_worker.h"
#include "parser_fixture.h"
#include "support/sim_env.h"

#include <QDir>
#include <QtTest>

using kelvane::CatalogueEntry;
using kelvane::CommandResult;
using kelvane::Distro;

namespace {

using parsertest::res;
using simenv::utf16le;

// "*name|state|version" per record, so a failing row shows what came out.
QStringList rows(const QList<Distro>& distros) {
    QStringList out;
    for (const Distro& d : distros)
        out << (d.is_default ? u"*"_qs : QString()) + d.name + u'|' + d.state + u'|' + d.version;
    return out;
}

// With two overloads the name rows alone is ambiguous as a template argument, which is why the
// calls of compare_outcome() wrap it in a lambda.
QStringList rows(const QList<CatalogueEntry>& entries) {
    QStringList out;
    for (const CatalogueEntry& e : entries)
        out << e.name + u'|' + e.friendly_name;
    return out;
}

// Rejected bytes become a visible marker instead of an empty text, because an empty text would
// parse as an empty list and hide the reason. The text is trimmed, so the spaces before NAME and
// the final line break do not reach the parser.
QString decoded(kelvane::Decoding decoding, const QByteArray& bytes) {
    const std::optional<QString> text = kelvane::decode_strict(decoding, bytes);
    return text ? text->trimmed() : u"<rejected>"_qs;
}

// Contains one distribution that is still installing, which has to be left out, and one of version
// 1, which has to stay.
const QString kVerbose = u"  NAME                   STATE           VERSION\r\n"
                         "* Ubuntu-22.04           Running         2\r\n"
                         "  docker-desktop         Stopped         2\r\n"
                         "  Debian                 Installing      2\r\n"
                         "  Legacy                 Stopped         1\r\n"_qs;

// Prose and a blank line come before the header, and the friendly names contain spaces, so a split
// into words would not do.
const QString kOnline = u"The following is a list of valid distributions that can be installed.\r\n"
                        "Install using 'wsl.exe --install <Distro>'.\r\n"
                        "\r\n"
                        "NAME                            FRIENDLY NAME\r\n"
                        "AlmaLinux-8                     AlmaLinux OS 8\r\n"
                        "Debian                          Debian GNU/Linux\r\n"
                        "kali-linux                      Kali Linux Rolling\r\n"
                        "openSUSE-Tumbleweed             openSUSE Tumbleweed\r\n"_qs;

} // namespace

// The parsers are tested in two layers: first on texts written out here, then on bytes that went
// through the decoder, which is where NULs and byte-order marks come from. Both parsers return
// either a list or an error text.
class TestWslParsers : public QObject {
    Q_OBJECT
private slots:
    void installed_data();
    void installed();
    void installed_worked_example_logos();
    void installed_from_wsl_bytes_data();
    void installed_from_wsl_bytes();

    void catalogue_data();
    void catalogue();
    void catalogue_from_wsl_bytes();

    void installer_command_data();
    void installer_command();

    void new_name_problem_data();
    void new_name_problem();
    void unknown_option_data();
    void unknown_option();
};

// An empty error column means that the list counts, even when that list is empty too.
void TestWslParsers::installed_data() {
    QTest::addColumn<CommandResult>("input");
    QTest::addColumn<QString>("error"); // empty: a list is expected
    QTest::addColumn<QStringList>("expected");

    const QStringList none;
    // Two rows are dropped for different reasons: "Installing" is neither running nor stopped, and
    // "Legacy" has two fields where three are needed.
    QTest::newRow("worked example")
        << res(0, u"NAME            STATE           VERSION\n"
                  "* Ubuntu-22.04    Running         2\n"
                  "  Debian          Stopped         2\n"
                  "  kali-linux      Installing      2\n"
                  "  Legacy          Stopped"_qs)
        << QString() << QStringList{u"*Ubuntu-22.04|Running|2"_qs, u"Debian|Stopped|2"_qs};

    // With no text on either stream a fixed sentence is used; the next row shows that an error
    // text takes its place.
    QTest::newRow("failure, no texts") << res(1, {}) << u"Failed to list distributions"_qs << none;
    QTest::newRow("failure, err text")
        << res(-1, {}, u"wsl.exe not found"_qs) << u"wsl.exe not found"_qs << none;
    // Text on standard output is parsed whatever the exit code, and "boom" is not reported.
    QTest::newRow("non-zero exit with out text is parsed, err unused")
        << res(5, u"NAME\n Debian Stopped 2"_qs, u"boom"_qs) << QString()
        << QStringList{u"Debian|Stopped|2"_qs};
    // The same empty texts as in the first failure row, but with exit code 0 they mean that there
    // are no distributions.
    QTest::newRow("exit 0, empty") << res(0, {}) << QString() << none;

    // The phrase outweighs rows: the Debian line would parse, yet the list is empty.
    QTest::newRow("phrase in another case")
        << res(0, u"Windows Subsystem for Linux has No Installed Distributions.\n"
                  "  Debian Stopped 2"_qs)
        << QString() << none;
    // Having no distribution is a normal state, so the phrase gives an empty list even with exit
    // code -1.
    QTest::newRow("phrase with a non-zero exit")
        << res(-1, u"no installed distributions"_qs) << QString() << none;
    // NULs and the tab are removed before the search, which leaves a single space between the
    // words. The literal keeps its embedded NULs because its length is taken from the array and
    // not from the first NUL.
    QTest::newRow("phrase among NULs and a tab")
        << res(0, u"n\0o\0 \0i\0n\0s\0t\0a\0l\0l\0e\0d\t d\0istributions\nx\n Debian Stopped 2"_qs)
        << QString() << none;
    // Line breaks are not removed with the other control characters, so the phrase has to stand
    // within one line.
    QTest::newRow("phrase broken by a line break does not count")
        << res(0, u"no installed\ndistributions\n  Debian  Stopped  2"_qs) << QString()
        << QStringList{u"Debian|Stopped|2"_qs};

    QTest::newRow("header alone") << res(0, u"  NAME  STATE  VERSION"_qs) << QString() << none;
    // The first line is dropped for its position, not its content, because the header can be
    // translated. Ubuntu is lost here and Debian stays.
    QTest::newRow("first line dropped even when it is a distribution")
        << res(0, u"* Ubuntu Running 2\n  Debian Stopped 2"_qs) << QString()
        << QStringList{u"Debian|Stopped|2"_qs};
    // The marker needs no space after it; it sets the default flag and is not part of the name.
    QTest::newRow("marker glued to the name") << res(0, u"NAME\n*Ubuntu Running 2"_qs) << QString()
                                              << QStringList{u"*Ubuntu|Running|2"_qs};
    // The whole leading run of asterisks and spaces is taken off, so "* *Ubuntu" and "**Arch" both
    // give a plain name with the default flag set.
    QTest::newRow("two markers, mixed with spaces")
        << res(0, u"NAME\n* *Ubuntu Running 2\n**Arch Stopped 2"_qs) << QString()
        << QStringList{u"*Ubuntu|Running|2"_qs, u"*Arch|Stopped|2"_qs};
    QTest::newRow("marker after the name is part of it")
        << res(0, u"NAME\nUbuntu* Running 2"_qs) << QString()
        << QStringList{u"Ubuntu*|Running|2"_qs};
    // States are compared without regard to case but as whole words: "sToPpEd" passes as it is,
    // "Running-ish" does not.
    QTest::newRow("state kept as printed; others skipped")
        << res(0, u"NAME\n A RUNNING 2\n B sToPpEd 1\n C Installing 2\n D Uninstalling 2\n"
                  " E Running-ish 2"_qs)
        << QString() << QStringList{u"A|RUNNING|2"_qs, u"B|sToPpEd|1"_qs};
    // A tab is deleted, not turned into a space. "UbuntuRunning2" is one field, and one field is
    // no distribution.
    QTest::newRow("tabs join the fields")
        << res(0, u"NAME\nUbuntu\tRunning\t2"_qs) << QString() << none;
    // "Debiän" with a zero-width space after it becomes "Debin": characters outside ASCII vanish
    // without a substitute.
    QTest::newRow("non-ASCII removed inside names")
        << res(0, u"NAME\n Debi\u00e4n\u200b Stopped 2"_qs) << QString()
        << QStringList{u"Debin|Stopped|2"_qs};
    // The mark on the second line stands before the asterisk; unless it is removed first, the
    // default marker would not be recognised.
    QTest::newRow("byte-order mark")
        << res(0, u"\ufeff  NAME STATE VERSION\r\n\ufeff* Ubuntu Running 2"_qs) << QString()
        << QStringList{u"*Ubuntu|Running|2"_qs};
    QTest::newRow("fourth field ignored") << res(0, u"NAME\n Ubuntu Running 2 extra column"_qs)
                                          << QString() << QStringList{u"Ubuntu|Running|2"_qs};
    // Neither the default flag nor the name is made unique; the rows come out as they were
    // printed.
    QTest::newRow("two defaults, a name twice")
        << res(0, u"NAME\n* A Running 2\n* A Stopped 2\n B Stopped 1"_qs) << QString()
        << QStringList{u"*A|Running|2"_qs, u"*A|Stopped|2"_qs, u"B|Stopped|1"_qs};

    // One distribution after each kind of break; CRLF must count once, not leave a line behind.
    const QStringList breaks{u"\n"_qs,     u"\r"_qs,     u"\r\n"_qs,  u"\v"_qs,
                             u"\f"_qs,     u"\x1c"_qs,   u"\x1d"_qs,  u"\x1e"_qs,
                             u"\u0085"_qs, u"\u2028"_qs, u"\u2029"_qs};
    QString text = u"NAME STATE VERSION"_qs;
    QStringList expected;
    // Each break goes in front of its distribution, the first one thereby ending the header. For i
    // = 2 that is CRLF followed by "d2 Stopped 2", expected as "d2|Stopped|2".
    for (qsizetype i = 0; i < breaks.size(); ++i) {
        text += breaks.at(i) + u"d%1 Stopped 2"_qs.arg(i);
        expected << u"d%1|Stopped|2"_qs.arg(i);
    }
    QTest::newRow("every line break") << res(0, text) << QString() << expected;
    // If U+2028 did not end the header line, Debian would be part of it and be dropped with it.
    QTest::newRow("exotic break right after the header")
        << res(0, u"NAME STATE VERSION\u2028Debian Stopped 2"_qs) << QString()
        << QStringList{u"Debian|Stopped|2"_qs};
}

// Checks the rows through the shared comparison and then the logo path, which rows() leaves out.
void TestWslParsers::installed() {
    QFETCH(CommandResult, input);
    QFETCH(QString, error);
    QFETCH(QStringList, expected);

    // Kept in a variable because the list is read again after the comparison.
    const auto parsed = kelvane::wsl::parse_installed(input);
    const QList<Distro>* distros = parsertest::compare_outcome(
        parsed, error, expected, [](const QList<Distro>& list) { return rows(list); });
    // A null pointer means there is no list to go on with, as in the rows that expect an error.
    if (!distros)
        return;
    for (const Distro& d : *distros)
        QCOMPARE(d.logo_path, kelvane::resolve_logo_path(d.name));
}

// The table above compares logo paths with the resolver's own answer. Here they are compared with
// written-out file names, so a resolver that is consistently wrong shows: "Ubuntu-22.04" has to
// lead to ubuntu.png.
void TestWslParsers::installed_worked_example_logos() {
    const auto parsed = kelvane::wsl::parse_installed(
        res(0, u"NAME STATE VERSION\n* Ubuntu-22.04 Running 2\n Debian Stopped 2"_qs));
    const QList<Distro> distros = std::get<QList<Distro>>(parsed);
    QCOMPARE(distros.size(), 2);
    const QString root = kelvane::asset_root();
    // Separators are brought to one form on both sides, since Windows paths may hold backslashes.
    QCOMPARE(QDir::fromNativeSeparators(distros.at(0).logo_path),
             QDir::fromNativeSeparators(root) + u"/assets/distros/ubuntu.png"_qs);
    QCOMPARE(QDir::fromNativeSeparators(distros.at(1).logo_path),
             QDir::fromNativeSeparators(root) + u"/assets/distros/debian.png"_qs);
}

// The same listing reaches the parser in three forms, and the test expects one result for them.
void TestWslParsers::installed_from_wsl_bytes_data() {
    QTest::addColumn<QString>("out");
    const QByteArray bytes = utf16le(kVerbose);
    QTest::newRow("UTF-16LE with CRLF") << decoded(kelvane::Decoding::utf16le, bytes);
    // What the runner hands over when standard error broke both UTF-16 decodings.
    QTest::newRow("same bytes read as UTF-8: a NUL after every letter")
        << decoded(kelvane::Decoding::utf8, bytes);
    // FF FE is the byte-order mark of UTF-16LE. The length is given explicitly, and whether the
    // decoder or the parser drops the mark makes no difference to the result.
    QTest::newRow("with a byte-order mark")
        << decoded(kelvane::Decoding::utf16le, QByteArray("\xff\xfe", 2) + bytes);
}

void TestWslParsers::installed_from_wsl_bytes() {
    QFETCH(QString, out);
    const auto parsed = kelvane::wsl::parse_installed(res(0, out));
    // Checked before std::get, so an error result fails as a check and not as an exception.
    QVERIFY(std::holds_alternative<QList<Distro>>(parsed));
    QCOMPARE(rows(std::get<QList<Distro>>(parsed)),
             (QStringList{u"*Ubuntu-22.04|Running|2"_qs, u"docker-desktop|Stopped|2"_qs,
                          u"Legacy|Stopped|1"_qs}));
}

void TestWslParsers::catalogue_data() {
    QTest::addColumn<CommandResult>("input");
    QTest::addColumn<QString>("error"); // empty: a list is expected
    QTest::addColumn<QStringList>("expected");

    const QStringList none;
    // After the header the "Install using" line, the dashes and a second header are skipped.
    // "Debian" has no friendly name and gets its own name instead, and the spaces after "Kali
    // Linux Rolling" are trimmed.
    QTest::newRow("worked example")
        << res(0, u"The following is a list of valid distributions that can be installed.\n"
                  "\n"
                  "NAME                   FRIENDLY NAME\n"
                  "Ubuntu-24.04           Ubuntu 24.04 LTS\n"
                  "  kali-linux           Kali Linux Rolling   \n"
                  "Debian\n"
                  "Install using 'wsl.exe --install <Distro>'.\n"
                  "-------------------------------------\n"
                  "Name                   Friendly Name"_qs)
        << QString()
        << QStringList{u"Ubuntu-24.04|Ubuntu 24.04 LTS"_qs, u"kali-linux|Kali Linux Rolling"_qs,
                       u"Debian|Debian"_qs};

    // The same order as for the installed list: an error text if there is one, otherwise a fixed
    // sentence.
    QTest::newRow("failure, no texts")
        << res(1, {}) << u"Could not fetch online distribution list."_qs << none;
    QTest::newRow("failure, err text")
        << res(-1, {}, u"Command timed out"_qs) << u"Command timed out"_qs << none;
    QTest::newRow("exit 0, empty") << res(0, {}) << QString() << none;
    // Success without a header is an empty catalogue; with a non-zero exit the same lack of a
    // header makes the text an error.
    QTest::newRow("exit 0 without a header") << res(0, u"The sentence."_qs) << QString() << none;
    // wsl.exe prints its own failure on standard output.
    const QString offline =
        u"Failed to fetch the distribution list from "
        "'https://raw.githubusercontent.com/microsoft/WSL/master/distributions/"
        "DistributionInfo.json'. A connection with the server could not be established\r\n"
        "Error code: Wsl/WININET_E_CANNOT_CONNECT"_qs;
    // Standard output is preferred to "ignored" from standard error and is passed on whole, with
    // its line break.
    QTest::newRow("non-zero exit without a header is the program's message")
        << res(1, offline, u"ignored"_qs) << offline << none;
    // Once a header has been found the rows count, and the exit code no longer matters.
    QTest::newRow("non-zero exit after a header is parsed, err unused")
        << res(1, u"NAME  FRIENDLY NAME\nDebian  Debian GNU/Linux"_qs, u"ignored"_qs) << QString()
        << QStringList{u"Debian|Debian GNU/Linux"_qs};

    // A header in the middle is skipped and does not end the list; "name  friendly" without a
    // second NAME is enough to be one.
    QTest::newRow("repeated header, entries after it kept")
        << res(0, u"NAME  FRIENDLY NAME\nA  Alpha\nname  friendly\nB  Beta"_qs) << QString()
        << QStringList{u"A|Alpha"_qs, u"B|Beta"_qs};
    QTest::newRow("lower-case header") << res(0, u"name   friendly name\nArch   Arch Linux"_qs)
                                       << QString() << QStringList{u"Arch|Arch Linux"_qs};
    // The header words need no space between them.
    QTest::newRow("header words glued")
        << res(0, u"NAMEFRIENDLY\nArch"_qs) << QString() << QStringList{u"Arch|Arch"_qs};
    QTest::newRow("rows before the header ignored")
        << res(0, u"Ubuntu  Ubuntu\nNAME  FRIENDLY NAME\nDebian  Debian"_qs) << QString()
        << QStringList{u"Debian|Debian"_qs};
    // The two prefixes are matched with their capital letter and their space, so "TheBest",
    // "Installer" and "the lower  case" stay. The last one also shows that a single space ends the
    // name, while the double space after it is kept.
    QTest::newRow("\"The \" and \"Install \" skipped, \"The\" glued kept")
        << res(0, u"NAME  FRIENDLY NAME\nThe end\nInstall it\nTheBest  The Best\n"
                  "Installer  Inst\nthe lower  case"_qs)
        << QString()
        << QStringList{u"TheBest|The Best"_qs, u"Installer|Inst"_qs, u"the|lower  case"_qs};
    // The dash rule looks at the name alone: "foo" keeps its friendly name "-Foo-".
    QTest::newRow("names beginning with - skipped, friendly names not")
        << res(0, u"NAME  FRIENDLY NAME\n-x  Dash\n---  ---\nfoo  -Foo-"_qs) << QString()
        << QStringList{u"foo|-Foo-"_qs};
    // The deleted tab leaves one word, which then serves as name and friendly name.
    QTest::newRow("a tab joins the words")
        << res(0, u"NAME  FRIENDLY NAME\nDebian\tDebian"_qs) << QString()
        << QStringList{u"DebianDebian|DebianDebian"_qs};
    QTest::newRow("a tab inside the friendly name")
        << res(0, u"NAME  FRIENDLY NAME\nDebian  Debian\tGNU"_qs) << QString()
        << QStringList{u"Debian|DebianGNU"_qs};
    // "Übüntu Léts" loses three letters and becomes "bntu Lts". The line of umlauts and an em
    // space is empty after that and gives no entry.
    QTest::newRow("non-ASCII dropped; a line of it alone skipped")
        << res(0, u"NAME  FRIENDLY NAME\nUbuntu  \u00dcb\u00fcntu L\u00e9ts\n\u00e4\u00f6\u00fc"
                  "\u2003\nArch  Arch"_qs)
        << QString() << QStringList{u"Ubuntu|bntu Lts"_qs, u"Arch|Arch"_qs};
    // The run of spaces after the name is a separator and the one at the end is trimmed; those in
    // between belong to the friendly name.
    QTest::newRow("runs of spaces kept in the friendly name")
        << res(0, u"NAME  FRIENDLY NAME\nUbuntu     Ubuntu    24.04   LTS  "_qs) << QString()
        << QStringList{u"Ubuntu|Ubuntu    24.04   LTS"_qs};
    QTest::newRow("same name twice") << res(0, u"NAME  FRIENDLY\nA  One\nA  Two"_qs) << QString()
                                     << QStringList{u"A|One"_qs, u"A|Two"_qs};
    // A lone CR ends a line, and the NULs are removed before the header is looked for.
    QTest::newRow("CR alone and NULs")
        << res(0, u"N\0A\0M\0E\0 \0F\0R\0I\0E\0N\0D\0L\0Y\0\r\0D\0e\0b\0\rArch"_qs) << QString()
        << QStringList{u"Deb|Deb"_qs, u"Arch|Arch"_qs};
}

void TestWslParsers::catalogue() {
    QFETCH(CommandResult, input);
    QFETCH(QString, error);
    QFETCH(QStringList, expected);

    parsertest::compare_outcome(kelvane::wsl::parse_catalogue(input), error, expected,
                                [](const QList<CatalogueEntry>& list) { return rows(list); });
}

// Takes the path from UTF-16LE bytes to entries. The sentences stand before the header here, so
// they are dropped whatever they begin with.
void TestWslParsers::catalogue_from_wsl_bytes() {
    const auto parsed = kelvane::wsl::parse_catalogue(
        res(0, decoded(kelvane::Decoding::utf16le, utf16le(kOnline))));
    QVERIFY(std::holds_alternative<QList<CatalogueEntry>>(parsed));
    QCOMPARE(rows(std::get<QList<CatalogueEntry>>(parsed)),
             (QStringList{u"AlmaLinux-8|AlmaLinux OS 8"_qs, u"Debian|Debian GNU/Linux"_qs,
                          u"kali-linux|Kali Linux Rolling"_qs,
                          u"openSUSE-Tumbleweed|openSUSE Tumbleweed"_qs}));
}

// The name goes into a PowerShell string in single quotes, where a doubled quote stands for one
// quote character. Doubling is thus the one change made to a name.
void TestWslParsers::installer_command_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << u"Ubuntu-24.04"_qs
                           << u"wsl.exe --install -d 'Ubuntu-24.04'; pause"_qs;
    QTest::newRow("quote") << u"O'Brien"_qs << u"wsl.exe --install -d 'O''Brien'; pause"_qs;
    // The quote after x is doubled, so the string does not end there and the rest stays text. The
    // last quote is doubled as well, and with the closing one that makes three.
    QTest::newRow("breaking out") << u"x'; Remove-Item C:\\ -Recurse; '"_qs
                                  << u"wsl.exe --install -d 'x''; Remove-Item C:\\ -Recurse; '''; "
                                     "pause"_qs;
    // Two quotes become four, and the enclosing pair makes six.
    QTest::newRow("only quotes") << u"''"_qs << u"wsl.exe --install -d ''''''; pause"_qs;
    // Between single quotes PowerShell expands neither $ nor the backtick, so these characters
    // stay as they are. The %1 would show if the name were treated as a format string.
    QTest::newRow("expansions stay literal")
        << u"$(calc) `whoami` $env:PATH & | ; \"q\" %1"_qs
        << u"wsl.exe --install -d '$(calc) `whoami` $env:PATH & | ; \"q\" %1'; pause"_qs;
    // PowerShell ends a single-quoted string at these as well.
    QTest::newRow("typographic quotes")
        << u"a\u2018b\u2019c\u201ad\u201be"_qs
        << u"wsl.exe --install -d 'a\u2018\u2018b\u2019\u2019c\u201a\u201ad\u201b\u201be'; "
           "pause"_qs;
    // An empty name is quoted like any other; refusing it is left to new_name_problem().
    QTest::newRow("empty") << QString() << u"wsl.exe --install -d ''; pause"_qs;
}

void TestWslParsers::installer_command() {
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(kelvane::wsl::installer_command(name), expected);
}

// The problem column holds the exact sentence, so the cases also settle which rule speaks when a
// name breaks several.
void TestWslParsers::new_name_problem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("problem"); // empty: the name is fine
    const QString characters = u"A name may only contain letters, digits, '.', '_' and '-'."_qs;
    QTest::newRow("letters, digits, . _ -") << u"Ubuntu-22.04_copy"_qs << QString();
    // The limit is inclusive: 64 passes and 65 does not.
    QTest::newRow("64 characters") << QString(64, u'a') << QString();
    QTest::newRow("65 characters")
        << QString(65, u'a') << u"A name may have at most 64 characters."_qs;
    QTest::newRow("empty") << QString() << u"Enter a name for the copy."_qs;
    QTest::newRow("space") << u"My Copy"_qs << characters;
    QTest::newRow("slash") << u"../evil"_qs << characters;
    QTest::newRow("backslash") << u"a\\b"_qs << characters;
    QTest::newRow("quote") << u"it's"_qs << characters;
    QTest::newRow("non-ASCII letter") << u"Ubuntü"_qs << characters;
    QTest::newRow("trailing line break") << u"99\n"_qs << characters; // found by fuzz_names
    QTest::newRow("installed") << u"Debian"_qs
                               << u"A distribution named 'Debian' already exists."_qs;
    // Names are compared without regard to case, and the message shows the installed spelling, not
    // the typed one.
    QTest::newRow("installed, other case")
        << u"debian"_qs << u"A distribution named 'Debian' already exists."_qs;
    // Whole names are compared, so "Deb" is free although "Debian" exists.
    QTest::newRow("a prefix of an installed name") << u"Deb"_qs << QString();
    // The name is also the proposed folder's, and a word on wsl.exe's command line.
    const QString dots = u"A name cannot be '.' or '..'."_qs;
    // Both dot names also end in a dot; they get their own sentence, so that check has to come
    // before the one for a trailing dot.
    QTest::newRow(".") << u"."_qs << dots;
    QTest::newRow("..") << u".."_qs << dots;
    QTest::newRow("three dots: a trailing dot") << u"..."_qs << u"A name cannot end with '.'."_qs;
    QTest::newRow("trailing dot") << u"a."_qs << u"A name cannot end with '.'."_qs;
    QTest::newRow("leading dot") << u".hidden"_qs << QString();
    QTest::newRow("-d") << u"-d"_qs << u"A name cannot begin with '-'."_qs;
    QTest::newRow("--help") << u"--help"_qs << u"A name cannot begin with '-'."_qs;
    QTest::newRow("a dash inside") << u"a-b"_qs << QString();
    // Builds the expected sentence with the name as typed, so "con" is not reported as "CON".
    const auto device = [](const char* name) {
        return u"'%1' is a name Windows keeps for a device."_qs.arg(QLatin1String(name));
    };
    // The part before the first dot decides, in any case: "NUL.txt" and "con.tar.gz" are refused.
    // "aux." breaks two rules and gets the sentence about the trailing dot.
    for (const char* name : {"CON", "PRN", "AUX", "NUL", "con", "Nul", "COM1", "com9", "LPT1",
                             "lpt9", "NUL.txt", "con.tar.gz", "aux."})
        QTest::newRow(name) << QString::fromLatin1(name)
                            << (QByteArray(name).endsWith('.') ? u"A name cannot end with '.'."_qs
                                                               : device(name));
    // Near misses that must pass: the digit runs from 1 to 9 and is a single one, "LPT" needs a
    // digit, and "my.con" has the device word after the dot, where it does not count.
    for (const char* name : {"COM0", "COM10", "LPT", "CONSOLE", "nul-copy", "my.con"})
        QTest::newRow(name) << QString::fromLatin1(name) << QString();
}

// The installed names are the same for the whole table. No problem is turned into an empty text,
// to match the empty column.
void TestWslParsers::new_name_problem() {
    QFETCH(QString, name);
    QFETCH(QString, problem);
    const std::optional<QString> found =
        kelvane::wsl::new_name_problem(name, {u"Ubuntu-22.04"_qs, u"Debian"_qs});
    QCOMPARE(found.value_or(QString()), problem);
}

void TestWslParsers::unknown_option_data() {
    QTest::addColumn<CommandResult>("result");
    QTest::addColumn<bool>("unknown");
    const QString usage = u"Invalid command line option: --manage\r\n\r\nCopyright (c) Microsoft "
                          "Corporation. All rights reserved.\r\n\r\nUsage: wsl.exe [Argument] "
                          "[Options...] [CommandLine]\r\n\r\nArguments for running Linux "
                          "binaries:"_qs;
    // The option ends a line and the exit code is not 0.
    QTest::newRow("older wsl.exe's usage") << res(-1, usage) << true;
    // The sentence is German, so recognition cannot rest on the English words; the option at the
    // end of the line is enough.
    QTest::newRow("translated, the option ends the first line")
        << res(-1, u"Ung\u00fcltige Befehlszeilenoption: --manage\r\n\r\nCopyright"_qs) << true;
    // The usage line is a sign by itself, without the option being named.
    QTest::newRow("usage text alone") << res(1, u"Usage: wsl.exe [Argument]"_qs) << true;
    // Standard error is searched as well as standard output.
    QTest::newRow("on standard error") << res(1, {}, u"Invalid option: --manage"_qs) << true;
    // The same text as in the first row with exit code 0: success rules out an unknown option,
    // whatever was printed.
    QTest::newRow("success with usage text") << res(0, usage) << false;
    // A failure of the operation itself must not pass for an older wsl.exe, or the real reason
    // would be lost.
    QTest::newRow("the move's own failure")
        << res(-1, u"The process cannot access the file because it is being used by another "
                   "process. \r\nError code: Wsl/Service/MoveDistro/ERROR_SHARING_VIOLATION"_qs)
        << false;
    // The first line ends in an option, but not in the one asked about.
    QTest::newRow("another option is unknown")
        << res(-1, u"Invalid command line argument: --move\r\nPlease use 'wsl.exe --help' to "
                   "get a list of supported arguments."_qs)
        << false;
    // The option has to stand as a word of its own; as the tail of "wsl--manage" it does not
    // count.
    QTest::newRow("the option glued to a word") << res(-1, u"see wsl--manage"_qs) << false;
    QTest::newRow("the runner's own failure") << res(-1, {}, u"wsl.exe not found"_qs) << false;
    // Found by fuzz_names: a text that is not valid UTF-16 split into no lines at all.
    QTest::newRow("after a lone surrogate")
        << res(-1, QString(QChar(0xDB8E)) + u"\r\nInvalid command line option: --manage"_qs)
        << true;
}

// The option is an argument of the function; the table is written for "--manage" and depends on
// it.
void TestWslParsers::unknown_option() {
    QFETCH(CommandResult, result);
    QFETCH(bool, unknown);
    QCOMPARE(kelvane::wsl::is_unknown_option(result, u"--manage"_qs), unknown);
}

QTEST_GUILESS_MAIN(TestWslParsers)
#include "test_wsl_parsers.moc"
