#pragma once

// The changes a page has running: what the cards show while they run, what they block, and
// what the window waits for before it closes.

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>

#include <utility>

class QThread;

namespace kelvane {

/// How often the time (and an export's size) shown for a running change is brought up to date.
inline constexpr int change_tick_ms = 1000;

/// What a change does. Each kind has its own wording and blocks its own card actions.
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
    // The USB page's, run by usbipd.exe and kept last; their name is the device's bus id.
    usb_bind,
    usb_attach,
    usb_detach,
    usb_unbind,
};

/// One change that runs now: its kind, the distribution it works on and when it started.
struct RunningChange {
    ChangeKind kind = ChangeKind::export_distro;
    QString name; // the distribution (a bus id for the USB kinds)
    QString path; // export: the archive being written; otherwise empty
    QElapsedTimer started;

    qint64 elapsed_ms() const { return started.isValid() ? started.elapsed() : 0; }
};

/// The actions of a card that a running change can block.
enum class CardAction { set_default, export_distro, stop, remove, move, duplicate, convert };

/// Whether `running` blocks `action` on the same distribution: nothing may remove, export,
/// move, copy or convert a distribution that is being exported, copied, imported, removed,
/// moved or converted, nor make one the default whose registration is changing (import,
/// removal, conversion). Short changes block nothing.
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

/// The changes one page has running, each until its worker's thread has finished.
class RunningChanges : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// Registers `change` (its start time is set now) until `worker` has finished. Call it
    /// before the worker starts.
    void track(QThread* worker, RunningChange change);

    QList<RunningChange> all() const;
    QList<RunningChange> of(const QString& name) const;
    bool is_empty() const { return _running.isEmpty(); }

signals:
    /// A change started or ended.
    void changed();

private:
    QList<std::pair<const QThread*, RunningChange>> _running; // oldest first
};

} // namespace kelvane
