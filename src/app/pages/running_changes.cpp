/*
 * Keeps the list of changes that worker threads are carrying out and words them for the user.
 * RunningChanges::track adds an entry and starts its clock, the thread's finished signal removes
 * it, and changed() is emitted both times. The free functions work on such entries: blocks says
 * which card actions must wait, change_status_text makes a progress line, and the two closing
 * texts combine several changes into one message by way of describe, descriptions and joined.
 */
#include "app/pages/running_changes.h"

#include <QThread>

#include <cmath>

namespace kelvane {

namespace {

QString quoted(const QString& name) {
    return u'\'' + name + u'\'';
}

// "A", "A and B", "A, B and C".
QString joined(const QStringList& parts) {
    // value(0) gives an empty string for an empty list, where first() would be invalid.
    if (parts.size() <= 1)
        return parts.value(0);
    return parts.mid(0, parts.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           parts.last();
}

// Drops repeated phrases but keeps the order. Callers choose between "it ends" and "they end" by
// the size of this list, not by the number of changes.
QStringList descriptions(const QList<RunningChange>& changes) {
    QStringList parts;
    for (const RunningChange& change : changes) {
        const QString part = describe(change);
        if (!parts.contains(part))
            parts.append(part);
    }
    return parts;
}

// What is left behind when the change's wsl.exe is ended half-way.
QString consequence(const RunningChange& change) {
    const QString name = quoted(change.name);
    switch (change.kind) {
    case ChangeKind::export_distro:
        // The two-argument arg() fills both places in one pass, so a path that itself contains
        // "%2" is not taken for a placeholder.
        return QStringLiteral("The archive '%1' is left incomplete and is no backup; WSL may "
                              "leave %2 in the state Exporting.")
            .arg(change.path, name);
    case ChangeKind::import_distro:
        return QStringLiteral("%1 may be left half-imported; remove it and import it again.")
            .arg(name);
    case ChangeKind::remove:
        return QStringLiteral("%1 may be left partly removed.").arg(name);
    case ChangeKind::set_default:
        return QStringLiteral("WSL may or may not make %1 the default.").arg(name);
    case ChangeKind::stop:
        return QStringLiteral("%1 may or may not stop.").arg(name);
    case ChangeKind::move:
        return QStringLiteral("%1 may be left half-moved.").arg(name);
    case ChangeKind::duplicate:
        return QStringLiteral("A half-made copy of %1 and its temporary archive may be left "
                              "behind.")
            .arg(name);
    case ChangeKind::convert:
        return QStringLiteral("%1 may be left half-converted.").arg(name);
    case ChangeKind::shutdown:
        return QStringLiteral("Some distributions may still run.");
    case ChangeKind::usb_bind:
    case ChangeKind::usb_attach:
    case ChangeKind::usb_detach:
    case ChangeKind::usb_unbind:
        return QStringLiteral("Device %1 may be left as it was.").arg(change.name);
    }
    return {};
}

} // namespace

// Tells whether a card action has to wait while a change of kind `running` is under way. It looks
// at kinds only; matching the distribution is up to the caller.
bool blocks(ChangeKind running, CardAction action) {
    switch (running) {
    case ChangeKind::export_distro:
    case ChangeKind::duplicate:
    case ChangeKind::move: // the disk is in use
        // During an export, for example, stop and set_default stay available and every other
        // action is held back.
        return action != CardAction::set_default && action != CardAction::stop;
    case ChangeKind::import_distro:
    case ChangeKind::remove:
    case ChangeKind::convert:
        // The distribution is being created, removed or converted, so no action on it is let
        // through.
        return true;
    case ChangeKind::set_default:
    case ChangeKind::stop:
    case ChangeKind::shutdown:
    case ChangeKind::usb_bind:
    case ChangeKind::usb_attach:
    case ChangeKind::usb_detach:
    case ChangeKind::usb_unbind:
        return false;
    }
    return false;
}

// The phrases begin in lower case with "the" because they are set into sentences, as in "Waiting
// for the export of 'Ubuntu' to finish". Device names go in without quotes, and a shutdown ignores
// the name.
QString describe(const RunningChange& change) {
    const QString name = quoted(change.name);
    switch (change.kind) {
    case ChangeKind::export_distro:
        return QStringLiteral("the export of %1").arg(name);
    case ChangeKind::import_distro:
        return QStringLiteral("the import of %1").arg(name);
    case ChangeKind::remove:
        return QStringLiteral("the removal of %1").arg(name);
    case ChangeKind::set_default:
        return QStringLiteral("the change of the default to %1").arg(name);
    case ChangeKind::stop:
        return QStringLiteral("the stop of %1").arg(name);
    case ChangeKind::move:
        return QStringLiteral("the move of %1").arg(name);
    case ChangeKind::duplicate:
        return QStringLiteral("the copy of %1").arg(name);
    case ChangeKind::convert:
        return QStringLiteral("the conversion of %1").arg(name);
    case ChangeKind::shutdown:
        return QStringLiteral("the shutdown of WSL");
    case ChangeKind::usb_bind:
        return QStringLiteral("the binding of device %1").arg(change.name);
    case ChangeKind::usb_attach:
        return QStringLiteral("the attachment of device %1").arg(change.name);
    case ChangeKind::usb_detach:
        return QStringLiteral("the detachment of device %1").arg(change.name);
    case ChangeKind::usb_unbind:
        return QStringLiteral("the unbinding of device %1").arg(change.name);
    }
    return {};
}

QString change_status_text(const RunningChange& change, qint64 size_bytes) {
    QString doing;
    switch (change.kind) {
    case ChangeKind::export_distro:
        doing = QStringLiteral("Exporting…");
        break;
    case ChangeKind::import_distro:
        doing = QStringLiteral("Importing…");
        break;
    case ChangeKind::remove:
        doing = QStringLiteral("Removing…");
        break;
    case ChangeKind::set_default:
        doing = QStringLiteral("Setting as default…");
        break;
    case ChangeKind::stop:
        doing = QStringLiteral("Stopping…");
        break;
    case ChangeKind::move:
        doing = QStringLiteral("Moving…");
        break;
    case ChangeKind::duplicate:
        doing = QStringLiteral("Duplicating…");
        break;
    case ChangeKind::convert:
        doing = QStringLiteral("Converting…");
        break;
    case ChangeKind::shutdown:
        doing = QStringLiteral("Shutting down…");
        break;
    case ChangeKind::usb_bind:
        doing = QStringLiteral("Binding…");
        break;
    case ChangeKind::usb_attach:
        doing = QStringLiteral("Attaching…");
        break;
    case ChangeKind::usb_detach:
        doing = QStringLiteral("Detaching…");
        break;
    case ChangeKind::usb_unbind:
        doing = QStringLiteral("Unbinding…");
        break;
    }
    QString text = doing + u' ' + elapsed_text(change.elapsed_ms());
    // A negative size means it is not known and is left out; zero is shown. An export after 65
    // seconds with 2097152 bytes reads "Exporting… 1:05 · 2.0 MB".
    if (change.kind == ChangeKind::export_distro && size_bytes >= 0)
        text += QStringLiteral(" · ") + size_text(size_bytes);
    return text;
}

// Hours appear only when there are any: 65000 ms gives "1:05", and 3725000 ms gives 3725 seconds,
// hence "1:02:05". A negative time reads "0:00".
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
    // Below 1024 the count is exact and has no decimals; a negative size reads "0 bytes".
    if (bytes < 1024)
        return QStringLiteral("%1 bytes").arg(qMax<qint64>(bytes, 0));
    static const char* const units[] = {"KB", "MB", "GB", "TB"};
    // Already divided once, so unit 0 is KB: 1536 bytes start as 1.5. The units end at TB, so
    // anything larger stays a big number, such as "2048.0 TB".
    double value = double(bytes) / 1024;
    int unit = 0;
    // Compared as shown, so that 1023.96 KB reads "1.0 MB" and not "1024.0 KB".
    while (std::round(value * 10) / 10 >= 1024 && unit < 3) {
        value /= 1024;
        ++unit;
    }
    // One decimal, matching the rounding to tenths in the loop's test; change the two together.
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
        // Equal sentences are given once, so two changes with the same outcome do not repeat the
        // warning.
        if (!consequences.contains(text))
            consequences.append(text);
    }
    QStringList programs;
    for (const RunningChange& change : changes) {
        // Depends on the order of ChangeKind: the USB kinds must come last, from usb_bind on, or
        // the message names the wrong program.
        const bool usb = change.kind >= ChangeKind::usb_bind;
        const QString program = usb ? QStringLiteral("usbipd.exe") : QStringLiteral("wsl.exe");
        if (!programs.contains(program))
            programs.append(program);
    }
    const QStringList parts = descriptions(changes);
    // The places are filled by number, not by position: %4, the programs, comes first in the text
    // but is the last argument. An export and a USB attachment together give "wsl.exe and
    // usbipd.exe".
    return QStringLiteral("Closing now ends %4 half-way through %1. %2\n"
                          "Kelvane itself then ends completely; if you wait, it closes by itself "
                          "when %3.")
        .arg(joined(parts), consequences.join(u' '),
             parts.size() == 1 ? QStringLiteral("it ends") : QStringLiteral("they end"),
             joined(programs));
}

void RunningChanges::track(QThread* worker, RunningChange change) {
    // The clock starts here, so callers leave it alone and should start the worker right after
    // this call.
    change.started.start();
    // Appending keeps the oldest change first, an order that all() passes on and the install page
    // uses to show the longest time.
    _running.append({worker, std::move(change)});
    // Queued from the worker's thread: by then its signal has been handled.
    connect(worker, &QThread::finished, this, [this, worker] {
        // Looked up by worker each time, since an index remembered at the start would shift as
        // other changes end.
        for (qsizetype i = 0; i < _running.size(); ++i) {
            if (_running.at(i).first == worker) {
                _running.removeAt(i);
                // Emitted after the removal, so a slot that calls all() no longer sees the ended
                // change.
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
        // An exact, case-sensitive match whatever the kind of change; with no match the list is
        // empty.
        if (change.name == name)
            changes.append(change);
    }
    return changes;
}

} // namespace kelvane
