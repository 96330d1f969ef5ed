// Substitute powershell.exe: runs exactly the installer command Kelvane sends,
//   wsl.exe --install -d '<name>' [--name '<name>'] [--location '<folder>']
//           [--vhd-size '<size>'] [--fixed-vhd]; pause
// (every single quote character of a value doubled) by reading the quoted values as data
// (never evaluating them) and starting wsl.exe with them.

#include "sim/sim_run.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cstdio>

using namespace ksim;

namespace {

// Goes into begin_run as well as the messages, so scripted faults for this program are looked up
// in faults.json under exactly this string.
const QString program = QStringLiteral("powershell.exe");
// Also the exit code when the child crashes or no wsl.exe can be started.
constexpr int failure = 1;

// Ends the process, so callers may use it in the middle of parsing without a return value. The
// term opens the message, and arg() then fills both places marked %1.
[[noreturn]] void term_not_recognized(const QString& term) {
    write_stderr(
        (term + QStringLiteral(" : The term '%1' is not recognized as the name of a cmdlet, "
                               "function, script file, or operable program. Check the spelling of "
                               "the name, or if a path was included, verify that the path is "
                               "correct and try again.\n"
                               "    + CategoryInfo          : ObjectNotFound: (%1:String) [], "
                               "CommandNotFoundException\n"
                               "    + FullyQualifiedErrorId : CommandNotFoundException\n")
                    .arg(term))
            .toUtf8());
    finish(failure);
}

// The message is joined on rather than passed through arg(), so a percent sign in a quoted token
// is printed as it stands.
[[noreturn]] void parser_error(const QString& message, const QString& id) {
    write_stderr((message +
                  QStringLiteral("\n    + CategoryInfo          : ParserError: (:) [], "
                                 "ParentContainsErrorRecordException\n"
                                 "    + FullyQualifiedErrorId : ") +
                  id + QLatin1Char('\n'))
                     .toUtf8());
    finish(failure);
}

/// PowerShell opens and closes a single-quoted string at the typographic single quotes too.
bool is_quote(QChar c) {
    // The opening and closing characters need not be the same one: a string opened by ' may end at
    // U+2019, as quoted() tests both ends with this function.
    switch (c.unicode()) {
    case u'\'':
    case 0x2018: // left single quotation mark
    case 0x2019: // right single quotation mark
    case 0x201A: // single low-9 quotation mark
    case 0x201B: // single high-reversed-9 quotation mark
        return true;
    default:
        return false;
    }
}

/// Reads the command text; the values and which options follow the name are what varies.
class InstallerCommand {
public:
    explicit InstallerCommand(const QString& text)
        : _text(text) {}

    /// wsl.exe's arguments: --install, -d, the name and the options after it.
    QStringList arguments() {
        skip_space();
        // The call operator is optional: "& wsl.exe ..." and "wsl.exe ..." give the same
        // arguments.
        if (peek() == QLatin1Char('&')) {
            ++_pos;
            skip_space();
        }
        const QString command = word();
        // An empty word means the text starts with something like a quote or a semicolon; the
        // whole text is then reported as the unknown term.
        if (command.compare(QLatin1String("wsl.exe"), Qt::CaseInsensitive) != 0 &&
            command.compare(QLatin1String("wsl"), Qt::CaseInsensitive) != 0)
            term_not_recognized(command.isEmpty() ? _text.trimmed() : command);
        // Unlike the program name, these two are compared with case and must come in this order.
        expect_word(QStringLiteral("--install"));
        expect_word(QStringLiteral("-d"));
        QStringList arguments{QStringLiteral("--install"), QStringLiteral("-d"), quoted()};
        // Then options: a bare option name, or a quoted value.
        for (skip_space(); peek() != QLatin1Char(';'); skip_space()) {
            // At the end of the text peek() keeps returning a null character, which is not ';', so
            // without this test a command lacking "; pause" would not be reported as ended.
            if (_pos >= _text.size())
                unexpected();
            // A value is not tied to the option before it: --name 'My Distro' simply yields two
            // list entries, and wsl.exe judges whether they fit together.
            if (is_quote(peek())) {
                arguments << quoted();
                continue;
            }
            const qsizetype start = _pos;
            const QString option = word();
            // Rejects an empty word too. word() stops at a line break that skip_space() does not
            // skip, so without this check the loop would add empty options there and never
            // advance.
            static const QRegularExpression option_name(QStringLiteral("^--[a-z][a-z-]*$"));
            if (!option_name.match(option).hasMatch()) {
                _pos = start;
                unexpected();
            }
            arguments << option;
        }
        // Steps over the ';' that ended the loop.
        ++_pos;
        skip_space();
        const qsizetype statement = _pos;
        // The second statement is required but not passed on; main acts out the pause itself after
        // the child ends.
        if (word().compare(QLatin1String("pause"), Qt::CaseInsensitive) != 0) {
            _pos = statement;
            unexpected();
        }
        skip_space();
        // Only spaces and tabs may follow, so "pause; dir" is refused at the second semicolon
        // before anything is started.
        if (_pos != _text.size())
            unexpected();
        return arguments;
    }

private:
    /// A single-quoted string, read as data.
    QString quoted() {
        skip_space();
        if (!is_quote(peek()))
            unexpected();
        ++_pos;
        QString value;
        // For 'it''s' the loop collects i and t, sees a quote followed by another, adds the second
        // one, then adds s, and returns it's at the last quote because no quote follows.
        for (;;) {
            if (_pos >= _text.size())
                parser_error(QStringLiteral("The string is missing the terminator: '."),
                             QStringLiteral("TerminatorExpectedAtEndOfString"));
            const QChar c = _text[_pos++];
            if (!is_quote(c)) {
                value += c;
            } else if (is_quote(peek())) {
                value += _text[_pos++]; // a pair of any two stands for the second
            } else {
                return value;
            }
        }
    }

    // The null character past the end equals no quote, ampersand or semicolon, so callers can
    // compare without checking the length first.
    QChar peek() const { return _pos < _text.size() ? _text[_pos] : QChar(); }

    void skip_space() {
        while (_pos < _text.size() &&
               (_text[_pos] == QLatin1Char(' ') || _text[_pos] == QLatin1Char('\t')))
            ++_pos;
    }

    // Stops before whitespace, a semicolon or a quote, without consuming it. The result is empty
    // when one of these, or the end of the text, comes right after the leading spaces.
    QString word() {
        skip_space();
        const qsizetype start = _pos;
        while (_pos < _text.size() && !_text[_pos].isSpace() && _text[_pos] != QLatin1Char(';') &&
               !is_quote(_text[_pos]))
            ++_pos;
        return _text.mid(start, _pos - start);
    }

    // Goes back to the start on a mismatch so that the error names the offending word and not the
    // text after it.
    void expect_word(const QString& expected) {
        const qsizetype start = _pos;
        if (word() != expected) {
            _pos = start;
            unexpected();
        }
    }

    // Names the text from _pos up to the next space, so callers rewind _pos first. The token is
    // empty only when nothing is left, which selects the other message.
    [[noreturn]] void unexpected() {
        skip_space();
        QString token = _text.mid(_pos).section(QLatin1Char(' '), 0, 0);
        parser_error(
            token.isEmpty()
                ? QStringLiteral("Missing expression after the installer command.")
                : QStringLiteral("Unexpected token '%1' in expression or statement.").arg(token),
            QStringLiteral("UnexpectedToken"));
    }

    QString _text;
    // Index of the next unread character, at most _text.size(). arguments() does not reset it, so
    // an object parses its text once.
    qsizetype _pos = 0;
};

QString find_wsl() {
    // Our own folder first: a real wsl.exe further down PATH must never be reached.
    const QString own =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("wsl.exe"));
    // An empty result means that neither place has the program; main checks for it.
    if (QFileInfo(own).isExecutable())
        return own;
    return QStandardPaths::findExecutable(QStringLiteral("wsl.exe"));
}

} // namespace

// The application object has to exist before read_invocation and find_wsl, which ask it for the
// arguments and the program folder.
int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    const auto [args, dir] = read_invocation(program, failure);
    const bool is_command =
        args.size() == 2 && args[0].compare(QLatin1String("-Command"), Qt::CaseInsensitive) == 0;
    // Logging comes before the checks, so refused calls are in calls.log too. With an empty key
    // begin_run looks up no fault.
    begin_run(dir, program, args, is_command ? QStringLiteral("command") : QString());
    // The order of the tests keeps the indexes valid: args[0] is read only when there is one, and
    // at the last error there are at least three arguments, so args[2] exists.
    if (!is_command) {
        if (args.isEmpty())
            parser_error(QStringLiteral("An interactive session is not available; use -Command "
                                        "with a command text."),
                         QStringLiteral("InteractiveSessionNotAvailable"));
        if (args[0].compare(QLatin1String("-Command"), Qt::CaseInsensitive) != 0)
            term_not_recognized(args[0]);
        if (args.size() == 1)
            parser_error(QStringLiteral("Cannot process the command because of a missing "
                                        "parameter. A command must follow -Command."),
                         QStringLiteral("MissingCommandParameter"));
        parser_error(
            QStringLiteral("Unexpected token '%1' in expression or statement.").arg(args[2]),
            QStringLiteral("UnexpectedToken"));
    }
    const QStringList wsl_arguments = InstallerCommand(args[1]).arguments();

    const QString wsl = find_wsl();
    if (wsl.isEmpty())
        term_not_recognized(QStringLiteral("wsl.exe"));
    // The child uses this process's own streams, so its bytes pass through unchanged and it can
    // read the same input.
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.setInputChannelMode(QProcess::ForwardedInputChannel);
    // Passed as a list, so a name or folder with spaces stays one argument.
    child.start(wsl, wsl_arguments);
    if (!child.waitForStarted(-1))
        term_not_recognized(QStringLiteral("wsl.exe"));
    child.waitForFinished(-1);
    // exitCode() means nothing after a crash, so that case gets a fixed code.
    const int code = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : failure;

    // Waits only for a person at a terminal; a run with piped input would otherwise block here.
    // End of input counts as Enter.
    if (stdin_is_terminal()) {
        write_stdout("Press Enter to continue...: ");
        char line[256];
        (void)!std::fgets(line, sizeof line, stdin);
    }
    finish(code);
}
