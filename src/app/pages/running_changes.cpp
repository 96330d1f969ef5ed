/*
 * Words the running changes for the user and keeps the list of them. What a kind says and blocks
 * comes from its row in change_kinds, so few functions here test the kind themselves.
 * RunningChanges pairs each change with its worker thread: track adds the pair, drops it once the
 * thread has finished, and emits changed() both times. all() and of() hand out copies of the
 * changes, in the form that the text functions and change_into take.
 */
#include "app/pages/running_changes.h"

#include "app/workers/install_folder.h"
#include "app/workers/wsl_names.h"

#include <QCoreApplication>
#include <QLocale>
#include <QThread>

#include <cmath>

namespace kelvane {

namespace {

// The context must be the one given to QT_TRANSLATE_NOOP in change_kinds; with another one the
// lookup fails and the source text is shown.
QString translated(const char* source) {
    return QCoreApplication::translate("kelvane::RunningChanges", source);
}

// One of the change's sentences with its name put in: a distribution's quoted, a device's bare;
// an export's consequence names the archive too.
QString worded(const char* words, const RunningChange& change) {
    const QString sentence = translated(words);
    switch (row_of(change.kind).subject) {
    case ChangeSubject::distribution:
        // Name and path go in with one call, so a "%2" inside the name is not replaced by the
        // path. The test keeps the path away from sentences that have no place for it.
        return sentence.contains(QLatin1String("%2"))
                   ? sentence.arg(quoted(change.name), change.path)
                   : sentence.arg(quoted(change.name));
    case ChangeSubject::device:
        return sentence.arg(change.name);
    // Shutdown and the two "all" kinds have no name, and their sentences have no %1 to fill.
    case ChangeSubject::none:
        break;
    }
    return sentence;
}

// "A", "A and B", "A, B and C".
QString joined(const QStringList& parts) {
    // value(0) gives an empty string for an empty list, where at(0) would be out of range.
    if (parts.size() <= 1)
        return parts.value(0);
    return RunningChanges::tr("%1 and %2", "the last two of a list")
        .arg(
            parts.mid(0, parts.size() - 1).join(RunningChanges::tr(", ", "between a list's items")),
            parts.last());
}

// Changes worded alike are listed once, in the order they came. The callers choose between "it
// ends" and "they end" by the length of this merged list, not by the number of changes.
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
    // During an export, for example, stop and set_default stay allowed while remove is blocked.
    // The names are not compared here: the caller must ask about the same distribution.
    return row_of(running).blocks.contains(action);
}

QString describe(const RunningChange& change) {
    return worded(row_of(change.kind).object, change);
}

QString change_status_text(const RunningChange& change, qint64 size_bytes) {
    QString line = translated(row_of(change.kind).doing) + u' ' + elapsed_text(change.elapsed_ms());
    // An export of 0 bytes so far still shows its size; only a negative one is left out. Other
    // kinds ignore size_bytes.
    if (change.kind == ChangeKind::export_distro && size_bytes >= 0)
        line += QStringLiteral(" · ") + size_text(size_bytes);
    return line;
}

QString elapsed_text(qint64 ms) {
    // Whole seconds, rounded down, with a negative time counted as 0. 3723000 ms is 3723 s: 1
    // hour, 62 % 60 = 2 minutes and 3 seconds, so "1:02:03"; 65999 ms gives "1:05".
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
        return RunningChanges::tr("%n bytes", nullptr, int(qMax<qint64>(bytes, 0)));
    // Windows' own abbreviations in each language ("Ko" in French).
    static const char* const units[] = {QT_TRANSLATE_NOOP("kelvane::RunningChanges", "%1 KB"),
                                        QT_TRANSLATE_NOOP("kelvane::RunningChanges", "%1 MB"),
                                        QT_TRANSLATE_NOOP("kelvane::RunningChanges", "%1 GB"),
                                        QT_TRANSLATE_NOOP("kelvane::RunningChanges", "%1 TB")};
    // Starts in KB, so unit 0 already stands for one division: 1536 bytes give 1.5 and "1.5 KB".
    // The loop stops at unit 3, the last entry, so larger sizes stay in TB.
    double value = double(bytes) / 1024;
    int unit = 0;
    // Compared as shown, so that 1023.96 KB reads "1.0 MB" and not "1024.0 KB".
    while (std::round(value * 10) / 10 >= 1024 && unit < 3) {
        value /= 1024;
        ++unit;
    }
    return translated(units[unit]).arg(QLocale().toString(value, 'f', 1));
}

QString waiting_to_close_text(const QList<RunningChange>& changes) {
    const QStringList parts = descriptions(changes);
    return (parts.size() == 1
                ? RunningChanges::tr("Waiting for %1 to finish; Kelvane will close when it ends.")
                : RunningChanges::tr("Waiting for %1 to finish; Kelvane will close when they end."))
        .arg(joined(parts));
}

QString close_anyway_text(const QList<RunningChange>& changes) {
    QStringList consequences;
    for (const RunningChange& change : changes) {
        const QString text = consequence(change);
        // Different changes can leave the same thing behind: binding and attaching one device both
        // say that it may be left as it was, which is told once.
        if (!consequences.contains(text))
            consequences.append(text);
    }
    // An export together with a USB change names both programs, "wsl.exe and usbipd.exe"; two
    // exports name wsl.exe once.
    QStringList programs;
    for (const RunningChange& change : changes) {
        const QString program = QString::fromUtf16(row_of(change.kind).program);
        if (!programs.contains(program))
            programs.append(program);
    }
    const QStringList parts = descriptions(changes);
    const QString sentence =
        parts.size() == 1
            ? RunningChanges::tr("Closing now ends %3 half-way through %1. %2\n"
                                 "Kelvane itself then ends completely; if you wait, it closes by "
                                 "itself when it ends.")
            : RunningChanges::tr("Closing now ends %3 half-way through %1. %2\n"
                                 "Kelvane itself then ends completely; if you wait, it closes by "
                                 "itself when they end.");
    // One arg call for all three: names and archive paths inside the texts may hold a "%" and a
    // digit, which a chained arg would replace.
    return sentence.arg(joined(parts), consequences.join(u' '), joined(programs));
}

QString shutdown_cuts_text(const QList<RunningChange>& changes) {
    QStringList cut;
    for (const RunningChange& change : changes) {
        const ChangeKindRow& row = row_of(change.kind);
        // The view compares the characters; == on the two bare pointers would compare addresses. A
        // running shutdown is not cut by another one, and usbipd.exe's changes are left out.
        if (change.kind == ChangeKind::shutdown || QStringView(row.program) != u"wsl.exe")
            continue;
        QString sentence =
            RunningChanges::tr("%1 will be cut. %2", "the change; what it then leaves")
                .arg(describe(change), consequence(change));
        // The sentence starts with describe()'s text, which is worded for the middle of a
        // sentence: "the export of" becomes "The export of".
        sentence[0] = sentence.at(0).toUpper();
        if (!cut.contains(sentence))
            cut.append(sentence);
    }
    return cut.join(u'\n');
}

std::optional<RunningChange> change_into(const QList<RunningChange>& changes,
                                         const QString& folder) {
    for (const RunningChange& change : changes) {
        // An empty folder marks a change that puts no distribution anywhere, so it must not be
        // compared. The first match in list order is returned.
        if (!change.folder.isEmpty() && wsl::same_folder(change.folder, folder))
            return change;
    }
    return std::nullopt;
}

QString folder_in_use_text(const RunningChange& change, const QString& folder) {
    return RunningChanges::tr("The folder '%1' is taken by %2, which is still running; choose "
                              "another folder.")
        .arg(folder, describe(change));
}

// The start time is set on this function's own copy of the change. Connecting before the worker
// starts matters: a finished signal sent earlier would be missed and the change would stay listed
// as running.
void RunningChanges::track(QThread* worker, RunningChange change) {
    change.started.start();
    _running.append({worker, std::move(change)});
    // Queued from the worker's thread: by then its signal has been handled.
    connect(worker, &QThread::finished, this, [this, worker] {
        for (qsizetype i = 0; i < _running.size(); ++i) {
            // The pointer serves only as a key here; the worker is not dereferenced.
            if (_running.at(i).first == worker) {
                _running.removeAt(i);
                // Emitted after the removal, so a slot that asks all() or is_empty() no longer
                // sees the ended change.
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
        // While 'Debian' is duplicated as 'Debian2', both names find the change. Without the
        // isEmpty test, an empty name would match each change that makes no copy.
        if (change.name == name || (!change.copy.isEmpty() && change.copy == name))
            changes.append(change);
    }
    return changes;
}

} // namespace kelvane
