#include "app/workers/operation.h"

#include <QCoreApplication>

#include "app/workers/messages.h"
#include "app/workers/usb_worker.h"
#include "app/workers/wsl_parsers.h"
#include "app/workers/wsl_worker.h"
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

struct StepOutcome {
    bool success = false;
    QString message;
    CommandResult result;
    bool ran = true; // false: the preparation refused, the program never started
};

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
        return {true, command.success, {}};
    case platform::ConsoleLaunch::Status::not_found:
        return {false, Texts::tr(facts(command.program).not_found_run), {}};
    case platform::ConsoleLaunch::Status::no_terminal:
        return {false,
                Texts::tr("No terminal emulator was found to open the console in. Install one, "
                          "such as xterm, and try again."),
                {}};
    case platform::ConsoleLaunch::Status::failed:
        break;
    }
    return {false,
            launched.error_text.isEmpty() ? Texts::tr("Could not start %1.").arg(file)
                                          : launched.error_text,
            {}};
}

StepOutcome run_step(const Command& command) {
    if (command.prepare) {
        if (std::optional<QString> problem = command.prepare())
            return {false, *problem, {}, false};
    }
    if (command.start != Start::hidden)
        return launch(command);
    const CommandResult result = run_command(command);
    if (command.verdict) {
        if (std::optional<QString> problem = command.verdict(result))
            return {false, *problem, result};
        return {true, command.success, result};
    }
    if (result.exit_code == 0)
        return {true, command.success, result};
    return {false, failure_of(command, result), result};
}

} // namespace

QString program_file(Program program) {
    return QString::fromUtf16(facts(program).file);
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
    bool success = false;
    // A step that throws fails with its fixed sentence.
    QString message = operation.steps.first().failure;
    Ending ending;
    guarded(*this, [&] {
        for (qsizetype i = 0; i < operation.steps.size(); ++i) {
            ending.failed_step = i;
            message = operation.steps.at(i).failure;
            StepOutcome outcome = run_step(operation.steps.at(i));
            ending.last = std::move(outcome.result);
            ending.last_ran = outcome.ran;
            message = std::move(outcome.message);
            if (!outcome.success)
                return;
        }
        ending.failed_step = -1;
        success = true;
    });
    if (operation.clean_up) {
        QString left_behind;
        guarded(*this, [&] { left_behind = operation.clean_up(ending); });
        if (!success && !left_behind.isEmpty())
            message += u'\n' + left_behind;
    }
    emit done(success, message);
}

} // namespace kelvane
