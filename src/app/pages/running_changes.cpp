#include "app/pages/running_changes.h"

#include "app/workers/install_folder.h"
#include "app/workers/wsl_names.h"

#include <QThread>

#include <cmath>

namespace kelvane {

namespace {

// One of the change's sentences with its name put in: a distribution's quoted, a device's bare;
// an export's consequence names the archive too.
QString worded(const char16_t* words, const RunningChange& change) {
    const QString sentence = QString::fromUtf16(words);
    switch (row_of(change.kind).subject) {
    case ChangeSubject::distribution:
        return sentence.contains(QLatin1String("%2"))
                   ? sentence.arg(quoted(change.name), change.path)
                   : sentence.arg(quoted(change.name));
    case ChangeSubject::device:
        return sentence.arg(change.name);
    case ChangeSubject::none:
        break;
    }
    return sentence;
}

// "A", "A and B", "A, B and C".
QString joined(const QStringList& parts) {
    if (parts.size() <= 1)
        return parts.value(0);
    return parts.mid(0, parts.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           parts.last();
}

QStringList descriptions(const QList<RunningChange>& changes) {
    QStringList parts;
    for (const RunningChange& change : changes) {
        const QString part = describe(change);
        if (!parts.contains(part))
            parts.append(part);
    }
    return parts;
}

// What is left behind when the change's program is ended half-way.
QString consequence(const RunningChange& change) {
    return worded(row_of(change.kind).left_over, change);
}

} // namespace

bool blocks(ChangeKind running, CardAction action) {
    return row_of(running).blocks.contains(action);
}

QString describe(const RunningChange& change) {
    return worded(row_of(change.kind).object, change);
}

QString change_status_text(const RunningChange& change, qint64 size_bytes) {
    QString line =
        QString::fromUtf16(row_of(change.kind).doing) + u' ' + elapsed_text(change.elapsed_ms());
    if (change.kind == ChangeKind::export_distro && size_bytes >= 0)
        line += QStringLiteral(" · ") + size_text(size_bytes);
    return line;
}

QString elapsed_text(qint64 ms) {
    const qint64 seconds = qMax<qint64>(ms, 0) / 1000;
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds / 60 % 60;
    const QString ss = QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (hours > 0)
        return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, QLatin1Char('0')).arg(ss);
    return QStringLiteral("%1:%2").arg(minutes).arg(ss);
}

QString size_text(qint64 bytes) {
    if (bytes < 1024)
        return QStringLiteral("%1 bytes").arg(qMax<qint64>(bytes, 0));
    static const char* const units[] = {"KB", "MB", "GB", "TB"};
    double value = double(bytes) / 1024;
    int unit = 0;
    // Compared as shown, so that 1023.96 KB reads "1.0 MB" and not "1024.0 KB".
    while (std::round(value * 10) / 10 >= 1024 && unit < 3) {
        value /= 1024;
        ++unit;
    }
    return QStringLiteral("%1 %2").arg(value, 0, 'f', 1).arg(QLatin1String(units[unit]));
}

QString waiting_to_close_text(const QList<RunningChange>& changes) {
    const QStringList parts = descriptions(changes);
    return QStringLiteral("Waiting for %1 to finish; Kelvane will close when %2.")
        .arg(joined(parts),
             parts.size() == 1 ? QStringLiteral("it ends") : QStringLiteral("they end"));
}

QString close_anyway_text(const QList<RunningChange>& changes) {
    QStringList consequences;
    for (const RunningChange& change : changes) {
        const QString text = consequence(change);
        if (!consequences.contains(text))
            consequences.append(text);
    }
    QStringList programs;
    for (const RunningChange& change : changes) {
        const QString program = QString::fromUtf16(row_of(change.kind).program);
        if (!programs.contains(program))
            programs.append(program);
    }
    const QStringList parts = descriptions(changes);
    return QStringLiteral("Closing now ends %4 half-way through %1. %2\n"
                          "Kelvane itself then ends completely; if you wait, it closes by itself "
                          "when %3.")
        .arg(joined(parts), consequences.join(u' '),
             parts.size() == 1 ? QStringLiteral("it ends") : QStringLiteral("they end"),
             joined(programs));
}

QString shutdown_question_text(const QList<RunningChange>& changes) {
    QString text = QStringLiteral("Shut down WSL now?\nEvery running distribution stops, and the "
                                  "programs running in it are closed.");
    QStringList cut;
    for (const RunningChange& change : changes) {
        const ChangeKindRow& row = row_of(change.kind);
        if (change.kind == ChangeKind::shutdown || QStringView(row.program) != u"wsl.exe")
            continue;
        QString sentence = describe(change);
        sentence[0] = sentence.at(0).toUpper();
        sentence += QStringLiteral(" will be cut. ") + consequence(change);
        if (!cut.contains(sentence))
            cut.append(sentence);
    }
    if (!cut.isEmpty())
        text += u'\n' + cut.join(u'\n');
    return text;
}

std::optional<RunningChange> change_into(const QList<RunningChange>& changes,
                                         const QString& folder) {
    for (const RunningChange& change : changes) {
        if (!change.folder.isEmpty() && wsl::same_folder(change.folder, folder))
            return change;
    }
    return std::nullopt;
}

QString folder_in_use_text(const RunningChange& change, const QString& folder) {
    return QStringLiteral("The folder '%1' is taken by %2, which is still running; choose another "
                          "folder.")
        .arg(folder, describe(change));
}

void RunningChanges::track(QThread* worker, RunningChange change) {
    change.started.start();
    _running.append({worker, std::move(change)});
    // Queued from the worker's thread: by then its signal has been handled.
    connect(worker, &QThread::finished, this, [this, worker] {
        for (qsizetype i = 0; i < _running.size(); ++i) {
            if (_running.at(i).first == worker) {
                _running.removeAt(i);
                emit changed();
                return;
            }
        }
    });
    emit changed();
}

QList<RunningChange> RunningChanges::all() const {
    QList<RunningChange> changes;
    for (const auto& [worker, change] : _running)
        changes.append(change);
    return changes;
}

QList<RunningChange> RunningChanges::of(const QString& name) const {
    QList<RunningChange> changes;
    for (const auto& [worker, change] : _running) {
        if (change.name == name || (!change.copy.isEmpty() && change.copy == name))
            changes.append(change);
    }
    return changes;
}

} // namespace kelvane
