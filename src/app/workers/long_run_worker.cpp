#include "app/workers/long_run_worker.h"

#include "app/workers/command_runner.h"
#include "app/workers/worker.h"
#include "platform/process.h"

#include <QCoreApplication>

namespace kelvane {

namespace {

// The catalogues' context of this file's texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(LongRunWorker)
};

} // namespace

LongRunWorker::LongRunWorker(Command command, QObject* parent)
    : QThread(parent)
    , command(std::move(command)) {}

void LongRunWorker::stop() {
    _stop.store(true);
}

void LongRunWorker::run() {
    QString latest;
    bool unsent = false;
    QElapsedTimer since_sent;
    const auto send_when_due = [&] {
        if (!unsent || (since_sent.isValid() && since_sent.elapsed() < line_interval_ms))
            return;
        emit line(latest);
        unsent = false;
        since_sent.start();
    };
    platform::CapturedRun run;
    const bool ran = guarded(*this, [&] {
        run = platform::run_until_stopped(
            program_file(command.program), command.args,
            [&](const QByteArray& bytes) {
                const QString text = decode_utf8_lossy(bytes).trimmed();
                if (text.isEmpty())
                    return;
                latest = text;
                unsent = true;
                send_when_due();
            },
            // Asked every few tens of milliseconds: also the moment a held-back line is due.
            [&] {
                send_when_due();
                return _stop.load() || listings_flag()->load();
            },
            grace_ms);
    });
    if (unsent)
        emit line(latest);
    switch (run.status) {
    case RunStatus::not_found:
        emit ended(false, -1, Texts::tr("%1 not found.").arg(program_file(command.program)));
        return;
    case RunStatus::failed_to_start:
        emit ended(false, -1, run.error_text);
        return;
    case RunStatus::abandoned:
    case RunStatus::timed_out:
        emit ended(true, run.exit_code, latest);
        return;
    case RunStatus::finished:
        break;
    }
    emit ended(false, ran ? run.exit_code : -1, latest.isEmpty() ? command.failure : latest);
}

} // namespace kelvane
