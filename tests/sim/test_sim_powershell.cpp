// The substitute powershell.exe: it runs only the installer command, and reads the name as data.

#include "sim_test_helpers.h"
#include "support/sim_env.h"

#include <QTest>

using simenv::SimEnvironment;
using simtest::run;

namespace {

// The tests hand powershell.exe one argument list and then read the log of wsl.exe calls, which
// shows what the program made of the text. installer_text() quotes a distribution name the way the
// installer command needs it, and the name has to come out at wsl.exe as one unchanged argument.
// Further tables vary the spelling of the command, some forms to be accepted and others to be
// refused before wsl.exe is started. Both programs work on the state of the same SimEnvironment,
// so one call can be followed through to the installed distribution.
const QString powershell = QStringLiteral("powershell.exe");
const QString wsl = QStringLiteral("wsl.exe");

/// The installer command text as Kelvane writes it: every single quote character, typographic
/// ones included, doubled.
QString installer_text(const QString& name) {
    // PowerShell takes the typographic forms U+2018 to U+201B for single quotes too, so one left
    // undoubled would end the literal early. Each is doubled with itself: O'Brien is sent as
    // 'O''Brien'.
    const QString quotes = QStringLiteral("'\u2018\u2019\u201A\u201B");
    QString literal;
    for (const QChar c : name)
        literal += quotes.contains(c) ? QString(2, c) : QString(c);
    return QStringLiteral("wsl.exe --install -d '") + literal + QStringLiteral("'; pause");
}

// Keeps the order of the list, so a comparison also covers which distribution comes first.
QStringList names(const QList<simenv::SimDistro>& distros) {
    QStringList list;
    for (const auto& d : distros)
        list.append(d.name);
    return list;
}

} // namespace

// The three _data slots fill the tables for the tests they are named after, and each row runs with
// a fresh environment.
class TestSimPowershell : public QObject {
    Q_OBJECT

private slots:
    void hostile_names_are_literal_data();
    void hostile_names_are_literal();
    void name_outside_the_catalogue();
    void accepted_spellings_data();
    void accepted_spellings();
    void rejected_data();
    void rejected();
};

// The names hold characters that PowerShell would act on outside a single-quoted literal, or that
// careless splitting and trimming would alter.
void TestSimPowershell::hostile_names_are_literal_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("single quote") << QStringLiteral("O'Brien");
    // Two quotes become four inside the outer pair, so six in a row are sent.
    QTest::newRow("only quotes") << QStringLiteral("''");
    QTest::newRow("semicolon") << QStringLiteral("a;b");
    QTest::newRow("subexpression") << QStringLiteral("$(Remove-Item -Recurse ~)");
    QTest::newRow("backticks") << QStringLiteral("`whoami`");
    QTest::newRow("ampersand and pipe") << QStringLiteral("a & b | c");
    QTest::newRow("spaces") << QStringLiteral("  with  spaces ");
    // Sent as 'x''; Stop-Computer; ''', which is still one literal because each inner quote is
    // doubled.
    QTest::newRow("quote breakout") << QStringLiteral("x'; Stop-Computer; '");
    QTest::newRow("double quotes and dollar") << QStringLiteral("\"$env:PATH\"");
    QTest::newRow("non-ASCII") << QStringLiteral("Ünïcödé-発");
    QTest::newRow("typographic quotes")
        << QStringLiteral("O\u2019Brien \u2018x\u2019; \u201ANew-Item pwned\u201B '\u2019");
}

void TestSimPowershell::hostile_names_are_literal() {
    QFETCH(QString, name);
    SimEnvironment env;
    env.set_install_delay_ms(0);
    // The name has to be in the catalogue, or the install itself would fail, as in
    // name_outside_the_catalogue().
    env.set_catalogue({{QStringLiteral("Debian"), QStringLiteral("Debian GNU/Linux")},
                       {name, QStringLiteral("Hostile")}});
    const QString text = installer_text(name);

    const auto result = run(powershell, {"-Command", text});
    QCOMPARE(result.exit_code, 0);
    // The first log holds the text exactly as sent, quotes still doubled; the second holds the
    // bare name as a single argument.
    QCOMPARE(env.calls(powershell), (QList<QStringList>{{powershell, "-Command", text}}));
    QCOMPARE(env.calls(wsl), (QList<QStringList>{{wsl, "--install", "-d", name}}));
    QCOMPARE(names(env.distros()), QStringList{name});
}

// Here the text parses and the installer does run, but refuses the name. Its 255 passes through
// powershell.exe, while text that cannot be accepted gives 1, as rejected() checks.
void TestSimPowershell::name_outside_the_catalogue() {
    SimEnvironment env;
    env.set_install_delay_ms(0);
    const QString name = QStringLiteral("$(evil) ; `x` & 'y'");
    const auto result = run(powershell, {"-Command", installer_text(name)});
    QCOMPARE(result.exit_code, 255); // the installer's own exit code
    QCOMPARE(env.calls(wsl), (QList<QStringList>{{wsl, "--install", "-d", name}}));
    QVERIFY(env.distros().isEmpty());
}

// Blanks around the semicolon, the call operator, a missing .exe and letter case make no
// difference to the result.
void TestSimPowershell::accepted_spellings_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("as sent") << QStringLiteral("wsl.exe --install -d 'Debian'; pause");
    QTest::newRow("no space") << QStringLiteral("wsl.exe --install -d 'Debian';pause");
    QTest::newRow("call operator") << QStringLiteral("& wsl.exe --install -d 'Debian' ; pause");
    QTest::newRow("bare wsl") << QStringLiteral("wsl --install -d 'Debian'; pause");
    QTest::newRow("letter case and padding")
        << QStringLiteral("  WSL.EXE --install -d 'Debian';  Pause  ");
}

void TestSimPowershell::accepted_spellings() {
    QFETCH(QString, text);
    SimEnvironment env;
    env.set_install_delay_ms(0);
    const auto result = run(powershell, {"-Command", text});
    QCOMPARE(result.exit_code, 0);
    // No catalogue is set here, so Debian must be in the one a new environment starts with.
    QCOMPARE(names(env.distros()), QStringList{QStringLiteral("Debian")});
}

// err_start is only the beginning of the expected message; the rest may vary.
void TestSimPowershell::rejected_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("err_start");
    const QString ok = QStringLiteral("wsl.exe --install -d 'Debian'; pause");
    QTest::newRow("no arguments") << QStringList{} << QStringLiteral("An interactive session");
    QTest::newRow("-Command alone")
        << QStringList{"-Command"} << QStringLiteral("Cannot process the command");
    QTest::newRow("other cmdlet")
        << QStringList{"-Command", "Remove-Item C:\\"}
        << QStringLiteral("Remove-Item : The term 'Remove-Item' is not recognized as the name of "
                          "a cmdlet, function, script file, or operable program.");
    // The valid command behind it does not help: the first argument must be -Command, and anything
    // else is reported as an unknown term.
    QTest::newRow("other parameter")
        << QStringList{"-NoProfile", "-Command", ok}
        << QStringLiteral("-NoProfile : The term '-NoProfile' is not recognized");
    QTest::newRow("third argument")
        << QStringList{"-Command", ok, "extra"} << QStringLiteral("Unexpected token 'extra'");
    QTest::newRow("no pause") << QStringList{"-Command", "wsl.exe --install -d 'Debian'"}
                              << QStringLiteral("Missing expression");
    QTest::newRow("statement after pause")
        << QStringList{"-Command", "wsl.exe --install -d 'Debian'; pause; Stop-Computer"}
        << QStringLiteral("Unexpected token");
    QTest::newRow("statement instead of pause")
        << QStringList{"-Command", "wsl.exe --install -d 'Debian'; Stop-Computer"}
        << QStringLiteral("Unexpected token 'Stop-Computer'");
    // The literal ends after Deb, which leaves ian as a stray token.
    QTest::newRow("undoubled quote")
        << QStringList{"-Command", "wsl.exe --install -d 'Deb'ian'; pause"}
        << QStringLiteral("Unexpected token");
    QTest::newRow("double-quoted name")
        << QStringList{"-Command", "wsl.exe --install -d \"Debian\"; pause"}
        << QStringLiteral("Unexpected token");
    // Without a closing quote the literal swallows the semicolon and pause up to the end of the
    // text.
    QTest::newRow("unterminated") << QStringList{"-Command", "wsl.exe --install -d 'Debian; pause"}
                                  << QStringLiteral("The string is missing the terminator: '.");
    QTest::newRow("other wsl command")
        << QStringList{"-Command", "wsl.exe --unregister -d 'Debian'; pause"}
        << QStringLiteral("Unexpected token '--unregister'");
}

// Whatever the reason for the refusal, the exit code is 1, standard output stays empty and nothing
// is installed. The powershell.exe call itself is still logged.
void TestSimPowershell::rejected() {
    QFETCH(QStringList, args);
    QFETCH(QString, err_start);
    SimEnvironment env;
    env.set_install_delay_ms(0);
    const auto result = run(powershell, args);
    QCOMPARE(result.exit_code, 1);
    QVERIFY(result.out.isEmpty());
    // Shows the whole message on failure, since a bare prefix check would not tell what was
    // printed.
    QVERIFY2(QString::fromUtf8(result.err).startsWith(err_start), result.err.constData());
    QVERIFY(env.calls(wsl).isEmpty());
    QCOMPARE(env.calls(powershell), QList<QStringList>{QStringList{powershell} + args});
    QVERIFY(env.distros().isEmpty());
}

QTEST_GUILESS_MAIN(TestSimPowershell)
#include "test_sim_powershell.moc"
