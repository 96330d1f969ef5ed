#include "app/workers/operation.h"

#include <QCoreApplication>

#include "app/workers/messages.h"
#include "app/workers/usb_worker.h"
#include "app/workers/wsl_parsers.h"
#include "app/workers/wsl_worker.h"
#include "platform/elevation.h"
#include "platform/process.h"

namespace kelvane {

namespace {

// The catalogues' context of this file's texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Operation)
};

} // namespace

namespace {

// What each program is to the workers.
struct ProgramFacts {
    const char16_t* file;
    FailureTexts failure_texts; // which text of a failed hidden run speaks first
    const char* not_found_run;  // a console or window of it cannot start: no such program
};

ProgramFacts facts(Program program) {
    switch (program) {
    case Program::wsl:
        return {u"wsl.exe", FailureTexts::err_then_out,
                QT_TRANSLATE_NOOP("Operation", "wsl.exe not found.")};
    case Program::usbipd:
        return {u"usbipd.exe", FailureTexts::out_then_err,
                QT_TRANSLATE_NOOP("Operation", "usbipd.exe not found.")};
    case Program::powershell:
        return {u"powershell.exe", FailureTexts::out_then_err,
                QT_TRANSLATE_NOOP("Operation", "PowerShell not found.")};
    case Program::explorer:
        return {u"explorer.exe", FailureTexts::out_then_err,
                QT_TRANSLATE_NOOP("Operation", "explorer.exe not found.")};
    }
    return {u"", FailureTexts::out_then_err, ""};
}

enum class Verdict { success, failure, needs_administrator, declined };

struct StepOutcome {
    Verdict verdict = Verdict::failure;
    QString message;
    CommandResult result;
    bool ran = true; // false: the preparation refused, the program never started
};

StepOutcome succeeded(const Command& command, CommandResult result = {}) {
    return {Verdict::success, command.success, std::move(result)};
}

StepOutcome failed(QString message, CommandResult result = {}) {
    return {Verdict::failure, std::move(message), std::move(result)};
}

QString failure_of(const Command& command, const CommandResult& result) {
    if (command.older_wsl == OlderWsl::may_not_know_it &&
        wsl::is_unknown_option(result, command.args.value(0)))
        return wsl::newer_wsl_message();
    return failure_message(result, facts(command.program).failure_texts, command.failure);
}

StepOutcome launch(const Command& command) {
    const QString file = program_file(command.program);
    const platform::ConsoleLaunch launched = command.start == Start::console
                                                 ? platform::launch_console(file, command.args)
                                                 : platform::start_detached(file, command.args);
    switch (launched.status) {
    case platform::ConsoleLaunch::Status::started:
        return succeeded(command);
    case platform::ConsoleLaunch::Status::not_found:
        return failed(Texts::tr(facts(command.program).not_found_run));
    case platform::ConsoleLaunch::Status::no_terminal:
        return failed(Texts::tr("No terminal emulator was found to open the console in. Install "
                                "one, such as xterm, and try again."));
    case platform::ConsoleLaunch::Status::failed:
        break;
    }
    return failed(launched.error_text.isEmpty() ? Texts::tr("Could not start %1.").arg(file)
                                                : launched.error_text);
}

// An elevated child's output cannot be read: its exit code decides, and a failure says only
// that and the command's fixed sentence; the next listing shows what it did.
StepOutcome run_as_administrator(const Command& command) {
    const platform::ElevatedRun run =
        platform::run_elevated(program_file(command.program), command.args, changes_flag());
    switch (run.status) {
    case platform::ElevatedRun::Status::finished:
        if (run.exit_code == 0)
            return succeeded(command);
        return failed(Texts::tr("%1 %2 ended with exit code %3.")
                          .arg(command.failure, program_file(command.program))
                          .arg(run.exit_code));
    case platform::ElevatedRun::Status::declined:
        return {Verdict::declined, {}, {}};
    case platform::ElevatedRun::Status::not_found:
        return failed(Texts::tr(facts(command.program).not_found_run));
    case platform::ElevatedRun::Status::failed_to_start:
        return failed(run.error_text);
    case platform::ElevatedRun::Status::abandoned:
        break;
    }
    return failed(command.failure);
}

StepOutcome run_step(const Command& command) {
    if (command.prepare) {
        if (std::optional<QString> problem = command.prepare())
            return {Verdict::failure, *problem, {}, false};
    }
    if (command.start != Start::hidden)
        return launch(command);
    if (command.as_administrator)
        return run_as_administrator(command);
    CommandResult result = run_command(command);
    if (command.verdict) {
        if (std::optional<QString> problem = command.verdict(result))
            return failed(*problem, std::move(result));
        return succeeded(command, std::move(result));
    }
    if (result.exit_code == 0)
        return succeeded(command, std::move(result));
    QString message = failure_of(command, result);
    if (command.access_denied_exit_code && result.status == RunStatus::finished &&
        result.exit_code == *command.access_denied_exit_code)
        return {Verdict::needs_administrator, std::move(message), std::move(result)};
    return failed(std::move(message), std::move(result));
}

} // namespace

QString program_file(Program program) {
    return QString::fromUtf16(facts(program).file);
}

Operation as_administrator(Operation operation) {
    for (Command& step : operation.steps)
        step.as_administrator = step.as_administrator || step.access_denied_exit_code.has_value();
    return operation;
}

QStringList command_line(const Command& command) {
    return QStringList{program_file(command.program)} + command.args;
}

CommandResult run_command(const Command& command, OnQuit on_quit) {
    switch (command.program) {
    case Program::wsl:
        return wsl::_run(command_line(command), command.timeout_s, on_quit);
    case Program::usbipd:
        return usb::_run(command_line(command), command.timeout_s, on_quit);
    case Program::powershell:
    case Program::explorer:
        break;
    }
    // Only started in a window of their own, never run hidden.
    return {-1, QString(), Texts::tr("%1 is not run hidden.").arg(program_file(command.program)),
            RunStatus::failed_to_start};
}

OperationWorker::OperationWorker(Describe describe, QObject* parent)
    : ActionWorker(parent)
    , _describe(std::move(describe)) {}

void OperationWorker::run() {
    Operation operation;
    if (!guarded(*this, [&] { operation = _describe(); }) || operation.steps.isEmpty()) {
        emit done(false, Texts::tr("The operation could not be prepared."));
        return;
    }
    Verdict verdict = Verdict::failure;
    // A step that throws fails with its fixed sentence.
    QString message = operation.steps.first().failure;
    Ending ending;
    guarded(*this, [&] {
        for (qsizetype i = 0; i < operation.steps.size(); ++i) {
            ending.failed_step = i;
            message = operation.steps.at(i).failure;
            verdict = Verdict::failure; // stays so when the step throws
            StepOutcome outcome = run_step(operation.steps.at(i));
            ending.last = std::move(outcome.result);
            ending.last_ran = outcome.ran;
            message = std::move(outcome.message);
            verdict = outcome.verdict;
            if (verdict != Verdict::success)
                return;
        }
        ending.failed_step = -1;
    });
    if (operation.clean_up) {
        QString left_behind;
        guarded(*this, [&] { left_behind = operation.clean_up(ending); });
        if (verdict != Verdict::success && !left_behind.isEmpty())
            message += u'\n' + left_behind;
    }
    switch (verdict) {
    case Verdict::needs_administrator:
        emit needs_administrator(message);
        return;
    case Verdict::declined:
        emit declined();
        return;
    case Verdict::success:
    case Verdict::failure:
        break;
    }
    emit done(verdict == Verdict::success, message);
}

} // namespace kelvane
