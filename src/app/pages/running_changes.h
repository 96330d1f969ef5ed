#pragma once

// The changes a page has running: what the cards show while they run, what they block, and
// what the window waits for before it closes.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>

class QThread;

namespace kelvane {

/// How often the time (and an export's size) shown for a running change is brought up to date.
inline constexpr int change_tick_ms = 1000;

/// What a change does. Its row in change_kinds says how it is worded and what it blocks.
enum class ChangeKind {
    export_distro,
    import_distro,
    remove,
    set_default,
    stop,
    move,
    duplicate,
    convert,
    shutdown, // of WSL as a whole: no name
    usb_bind, // the USB page's: their name is the device's bus id
    usb_attach,
    usb_detach,
    usb_unbind,
    usb_allow,
    usb_remove_allowance,
    usb_detach_all, // of every device: no name
    usb_unbind_all,
};

/// How many kinds there are: one past the last, whichever kind that is.
inline constexpr int change_kind_count = int(ChangeKind::usb_unbind_all) + 1;

/// One change that runs now: its kind, the distribution it works on and when it started.
struct RunningChange {
    ChangeKind kind = ChangeKind::export_distro;
    QString name;        // the distribution (a bus id for the USB kinds)
    QString path = {};   // export: the archive being written; otherwise empty
    QString folder = {}; // import, duplicate, move: the folder the distribution's disk goes to
    QString copy = {};   // duplicate: the copy's name, which is being made too
    QElapsedTimer started = {};

    qint64 elapsed_ms() const { return started.isValid() ? started.elapsed() : 0; }
};

/// The actions of a card that a running change can block.
enum class CardAction { set_default, export_distro, stop, remove, move, duplicate, convert };

/// A set of card actions.
class CardActions {
public:
    constexpr CardActions() = default;
    constexpr CardActions(std::initializer_list<CardAction> actions) {
        for (const CardAction action : actions)
            _bits |= bit(action);
    }
    static constexpr CardActions all_but(std::initializer_list<CardAction> actions) {
        CardActions set;
        set._bits = ~CardActions(actions)._bits;
        return set;
    }
    constexpr bool contains(CardAction action) const { return (_bits & bit(action)) != 0; }

private:
    static constexpr unsigned bit(CardAction action) { return 1U << unsigned(action); }
    unsigned _bits = 0;
};

/// What a change's name stands for in its sentences.
enum class ChangeSubject { distribution, device, none };

/// One kind of change: who runs it, what it blocks on the same distribution, and its words;
/// %1 is the name (a distribution's quoted, a device's bare bus id).
struct ChangeKindRow {
    ChangeKind kind;
    const char16_t* program; // whose run closing anyway cuts short
    ChangeSubject subject;
    CardActions blocks;
    // Source texts of the catalogues (UTF-8), translated where they are shown.
    const char* doing;     // the card's line: "Exporting…"
    const char* object;    // the change as the object of a sentence
    const char* left_over; // what ending it half-way may leave
};

namespace change_blocks {
using enum CardAction;
// Nothing may remove, export, move, copy or convert a distribution that is being exported,
// copied or moved (its disk is in use), and no action may touch one whose registration is
// changing (import, removal, conversion). Short changes block nothing.
inline constexpr CardActions disk_in_use = CardActions::all_but({set_default, stop});
inline constexpr CardActions registration_changing = CardActions::all_but({});
inline constexpr CardActions nothing{};
} // namespace change_blocks

/// A change of the USB page: usbipd.exe's, on a device, blocking no card action.
constexpr ChangeKindRow usb_change(ChangeKind kind, const char* doing, const char* object) {
    return {kind,
            u"usbipd.exe",
            ChangeSubject::device,
            change_blocks::nothing,
            doing,
            object,
            QT_TRANSLATE_NOOP("kelvane::RunningChanges", "Device %1 may be left as it was.")};
}

/// Every kind of change, in the order of ChangeKind.
inline constexpr ChangeKindRow change_kinds[] = {
    {ChangeKind::export_distro, u"wsl.exe", ChangeSubject::distribution, change_blocks::disk_in_use,
     QT_TRANSLATE_NOOP("kelvane::RunningChanges", "Exporting…"),
     QT_TRANSLATE_NOOP("kelvane::RunningChanges", "the export of %1"),
     QT_TRANSLATE_NOOP(
         "kelvane::RunningChanges",
         "The archive '%2' is left incomplete and is no backup; WSL may leave %1 in the state "
         "Exporting.")},
    {ChangeKind::import_distro, u"wsl.exe", ChangeSubject::distribution,
     change_blocks::registration_changing,
     QT_TRANSLATE_NOOP("kelvane::RunningChanges", "Importing…"),
     QT_TRANSLATE_NOOP("kelvane::RunningChanges", "the import of %1"),
     QT_TRANSLATE_NOOP("kelvane::RunningChanges",
                       "%1 may be left half-imported; remove it and import it again.")},
    {ChangeKind::remove, u"wsl.exe", ChangeSubject::distribution,
     change_blocks::registration_changing,
     QT_TRANSLATE_NOOP("kelvane::RunningChanges", "Removing…"),
     QT_TRANSLATE_NOOP("kelvane::RunningChanges", "the removal of %1"),
     QT_TRANSLATE_NOOP("kelvane::RunningChanges", "%1 may be left partly removed.")},
    {ChangeKind::set_default, u"wsl.exe", ChangeSubject::distribution, change_blocks::nothing,
     QT_TRANSLATE_NOOP("kelvane::RunningChanges", "Setting as default…"),
     QT_TRANSLATE_NOOP("kelvane::RunningChanges", "the change of the default to %1"),
     QT_TRANSLATE_NOOP("kelvane::RunningChanges", "WSL may or may not make %1 the default.")},
    {ChangeKind::stop, u"wsl.exe", ChangeSubject::distribution, change_blocks::nothing,
     QT_TRANSLATE_NOOP("kelvane::RunningChanges", "Stopping…"),
     QT_TRANSLATE_NOOP("kelvane::RunningChanges", "the stop of %1"),
     QT_TRANSLATE_NOOP("kelvane::RunningChanges", "%1 may or may not stop.")},
    {ChangeKind::move, u"wsl.exe", ChangeSubject::distribution, change_blocks::disk_in_use,
     QT_TRANSLATE_NOOP("kelvane::RunningChanges", "Moving…"),
     QT_TRANSLATE_NOOP("kelvane::RunningChanges", "the move of %1"),
     QT_TRANSLATE_NOOP("kelvane::RunningChanges", "%1 may be left half-moved.")},
    {ChangeKind::duplicate, u"wsl.exe", ChangeSubject::distribution, change_blocks::disk_in_use,
     QT_TRANSLATE_NOOP("kelvane::RunningChanges", "Duplicating…"),
     QT_TRANSLATE_NOOP("kelvane::RunningChanges", "the copy of %1"),
     QT_TRANSLATE_NOOP("kelvane::RunningChanges",
                       "A half-made copy of %1 and its temporary archive may be left behind.")},
    {ChangeKind::convert, u"wsl.exe", ChangeSubject::distribution,
     change_blocks::registration_changing,
     QT_TRANSLATE_NOOP("kelvane::RunningChanges", "Converting…"),
     QT_TRANSLATE_NOOP("kelvane::RunningChanges", "the conversion of %1"),
     QT_TRANSLATE_NOOP("kelvane::RunningChanges", "%1 may be left half-converted.")},
    {ChangeKind::shutdown, u"wsl.exe", ChangeSubject::none, change_blocks::nothing,
     QT_TRANSLATE_NOOP("kelvane::RunningChanges", "Shutting down…"),
     QT_TRANSLATE_NOOP("kelvane::RunningChanges", "the shutdown of WSL"),
     QT_TRANSLATE_NOOP("kelvane::RunningChanges", "Some distributions may still run.")},
    usb_change(ChangeKind::usb_bind, QT_TRANSLATE_NOOP("kelvane::RunningChanges", "Binding…"),
               QT_TRANSLATE_NOOP("kelvane::RunningChanges", "the binding of device %1")),
    usb_change(ChangeKind::usb_attach, QT_TRANSLATE_NOOP("kelvane::RunningChanges", "Attaching…"),
               QT_TRANSLATE_NOOP("kelvane::RunningChanges", "the attachment of device %1")),
    usb_change(ChangeKind::usb_detach, QT_TRANSLATE_NOOP("kelvane::RunningChanges", "Detaching…"),
               QT_TRANSLATE_NOOP("kelvane::RunningChanges", "the detachment of device %1")),
    usb_change(ChangeKind::usb_unbind, QT_TRANSLATE_NOOP("kelvane::RunningChanges", "Unbinding…"),
               QT_TRANSLATE_NOOP("kelvane::RunningChanges", "the unbinding of device %1")),
    usb_change(ChangeKind::usb_allow, QT_TRANSLATE_NOOP("kelvane::RunningChanges", "Allowing…"),
               QT_TRANSLATE_NOOP("kelvane::RunningChanges", "the allowance of device %1")),
    usb_change(
        ChangeKind::usb_remove_allowance,
        QT_TRANSLATE_NOOP("kelvane::RunningChanges", "Removing the allowance…"),
        QT_TRANSLATE_NOOP("kelvane::RunningChanges", "the removal of the allowance of device %1")),
    {ChangeKind::usb_detach_all, u"usbipd.exe", ChangeSubject::none, change_blocks::nothing,
     QT_TRANSLATE_NOOP("kelvane::RunningChanges", "Detaching all…"),
     QT_TRANSLATE_NOOP("kelvane::RunningChanges", "the detachment of every device"),
     QT_TRANSLATE_NOOP("kelvane::RunningChanges", "Some devices may stay attached.")},
    {ChangeKind::usb_unbind_all, u"usbipd.exe", ChangeSubject::none, change_blocks::nothing,
     QT_TRANSLATE_NOOP("kelvane::RunningChanges", "Unbinding all…"),
     QT_TRANSLATE_NOOP("kelvane::RunningChanges", "the unbinding of every device"),
     QT_TRANSLATE_NOOP("kelvane::RunningChanges", "Some devices may stay shared.")},
};

constexpr bool every_kind_has_its_row() {
    int i = 0;
    for (const ChangeKindRow& row : change_kinds) {
        if (int(row.kind) != i++)
            return false;
    }
    return i == change_kind_count;
}
static_assert(every_kind_has_its_row(), "change_kinds has one row per ChangeKind, in its order");

/// The row of `kind`.
constexpr const ChangeKindRow& row_of(ChangeKind kind) {
    return change_kinds[int(kind)];
}

/// Whether `running` blocks `action` on the same distribution (change_blocks says which).
bool blocks(ChangeKind running, CardAction action);

/// "the export of 'Ubuntu'": the change as the object of a sentence.
QString describe(const RunningChange& change);

/// The card's line while the change runs: "Exporting… 1:05 · 48.3 MB", "Removing… 0:02".
/// `size_bytes` is shown for an export (negative: not known yet).
QString change_status_text(const RunningChange& change, qint64 size_bytes);

/// "0:07", "12:30", "1:02:03".
QString elapsed_text(qint64 ms);

/// "0 bytes", "512 bytes", "1.5 KB", "48.3 MB", "2.1 GB" (units of 1024, as Windows shows them).
QString size_text(qint64 bytes);

/// "Waiting for the export of 'Ubuntu' to finish; Kelvane will close when it ends."
QString waiting_to_close_text(const QList<RunningChange>& changes);

/// What closing now does to the running changes, for the question whether to close anyway.
QString close_anyway_text(const QList<RunningChange>& changes);

/// What shutting WSL down cuts, for its question: each running change of wsl.exe with what it
/// then leaves, one a line ("The export of 'Debian' will be cut. The archive … is left
/// incomplete …"); empty when none runs.
QString shutdown_cuts_text(const QList<RunningChange>& changes);

/// The running change that puts a distribution into `folder` (an import, a copy, a move), if
/// any: a second distribution there would write over the first one's disk.
std::optional<RunningChange> change_into(const QList<RunningChange>& changes,
                                         const QString& folder);

/// Why `folder` is refused while `change` puts a distribution there.
QString folder_in_use_text(const RunningChange& change, const QString& folder);

/// The changes one page has running, each until its worker's thread has finished.
class RunningChanges : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// Registers `change` (its start time is set now) until `worker` has finished. Call it
    /// before the worker starts.
    void track(QThread* worker, RunningChange change);

    QList<RunningChange> all() const;
    /// The changes on `name`: those named so, and a copy that is being made under that name.
    QList<RunningChange> of(const QString& name) const;
    bool is_empty() const { return _running.isEmpty(); }

signals:
    /// A change started or ended.
    void changed();

private:
    QList<std::pair<const QThread*, RunningChange>> _running; // oldest first
};

} // namespace kelvane
