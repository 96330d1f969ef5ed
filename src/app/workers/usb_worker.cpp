#include "app/workers/usb_worker.h"

#include <QRegularExpression>
#include <QSet>

#include <exception>
#include <optional>

namespace kelvane::usb {

namespace {

const RunnerProfile& usb_profile() {
    static const RunnerProfile profile{
        QStringLiteral("usbipd.exe not found. Please install usbipd-win."),
        QStringLiteral("Command timed out."),
        {Decoding::utf8, Decoding::windows1252},
        {},
    };
    return profile;
}

struct Span {
    qsizetype start;
    qsizetype end;
};

// The pieces of a row between runs of two or more white-space characters, as positions, so a
// description that itself holds such a run can be taken back with its own spacing.
QList<Span> split_columns(const QString& line) {
    static const QRegularExpression gap(QStringLiteral("\\s{2,}"));
    QList<Span> pieces;
    qsizetype start = 0;
    for (auto it = gap.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        pieces.append({start, m.capturedStart()});
        start = m.capturedEnd();
    }
    pieces.append({start, line.size()});
    return pieces;
}

QString piece(const QString& line, Span span) {
    return line.mid(span.start, span.end - span.start).trimmed();
}

std::optional<UsbDevice> read_row(const QString& line) {
    static const QRegularExpression busid_start(QStringLiteral("^[0-9]+-[0-9]+"));
    const QList<Span> pieces = split_columns(line);
    if (pieces.size() < 3)
        return std::nullopt;
    UsbDevice device;
    device.busid = piece(line, pieces.at(0));
    if (!busid_start.match(device.busid).hasMatch())
        return std::nullopt;
    if (pieces.size() >= 5) {
        // Only a description with a run of spaces of its own makes five pieces; the state is
        // still the last column.
        const Span description{pieces.at(2).start, pieces.at(pieces.size() - 2).end};
        device.description = piece(line, description);
        device.state = piece(line, pieces.last());
    } else {
        device.description = piece(line, pieces.at(2));
        device.state = pieces.size() == 4 ? piece(line, pieces.at(3)) : QStringLiteral("Unknown");
    }
    return device;
}

template <typename Body, typename Fallback> void guarded(Body&& body, Fallback&& fallback) {
    try {
        body();
    } catch (const std::exception&) {
        fallback();
    } catch (...) {
        fallback();
    }
}

void run_action(ActionWorker& worker, const QStringList& args, const QString& success,
                const QString& failure) {
    CommandResult result; // stays a failure without text if the run throws
    guarded([&] { result = _run(args); }, [] {});
    if (result.exit_code == 0)
        emit worker.done(true, success);
    else if (!result.out.isEmpty())
        emit worker.done(false, result.out);
    else if (!result.err.isEmpty())
        emit worker.done(false, result.err);
    else
        emit worker.done(false, failure);
}

} // namespace

CommandResult _run(const QStringList& args, int timeout, bool may_abandon) {
    return run_with_profile(usb_profile(), args, timeout, may_abandon);
}

std::variant<QList<UsbDevice>, QString> parse_usb_list(const CommandResult& result) {
    if (result.exit_code != 0 && result.out.isEmpty()) {
        if (result.err.isEmpty())
            return QStringLiteral("Failed to list USB devices.");
        return result.err;
    }

    static const QRegularExpression breaks(QStringLiteral("\\r\\n|\\r|\\n"));
    QList<UsbDevice> devices;
    QSet<QString> seen;
    bool in_section = false;
    bool header_seen = false;
    for (const QString& raw : result.out.split(breaks)) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        const QString lower = line.toLower();
        if (lower.startsWith(QLatin1String("connected:")) ||
            lower.startsWith(QLatin1String("persisted:"))) {
            in_section = true;
            header_seen = false;
            continue;
        }
        if (!in_section)
            continue;
        const QString upper = line.toUpper();
        if (upper.contains(QLatin1String("BUSID")) && upper.contains(QLatin1String("STATE"))) {
            header_seen = true;
            continue;
        }
        if (!header_seen)
            continue;
        std::optional<UsbDevice> device = read_row(line);
        if (!device || seen.contains(device->busid))
            continue;
        seen.insert(device->busid);
        devices.append(std::move(*device));
    }
    return devices;
}

ListUsbWorker::ListUsbWorker(QObject* parent)
    : QThread(parent) {}

void ListUsbWorker::run() {
    std::variant<QList<UsbDevice>, QString> outcome = QStringLiteral("Failed to list USB devices.");
    guarded(
        [&] {
            outcome = parse_usb_list(
                _run({QStringLiteral("usbipd.exe"), QStringLiteral("list")}, 20, true));
        },
        [] {});
    if (const auto* devices = std::get_if<QList<UsbDevice>>(&outcome))
        emit result(*devices);
    else
        emit error(std::get<QString>(outcome));
}

BindUsbWorker::BindUsbWorker(const QString& busid, bool force, QObject* parent)
    : ActionWorker(parent)
    , busid(busid)
    , force(force) {}

QStringList BindUsbWorker::arguments() const {
    QStringList args{QStringLiteral("usbipd.exe"), QStringLiteral("bind"),
                     QStringLiteral("--busid"), busid};
    if (force)
        args.append(QStringLiteral("--force"));
    return args;
}

void BindUsbWorker::run() {
    run_action(*this, arguments(), QStringLiteral("Device %1 bound successfully.").arg(busid),
               QStringLiteral("Failed to bind device %1.").arg(busid));
}

AttachUsbWorker::AttachUsbWorker(const QString& busid, const QString& distro, QObject* parent)
    : ActionWorker(parent)
    , busid(busid)
    , distro(distro) {}

QStringList AttachUsbWorker::arguments() const {
    QStringList args{QStringLiteral("usbipd.exe"), QStringLiteral("attach"),
                     QStringLiteral("--wsl"), QStringLiteral("--busid"), busid};
    if (!distro.isEmpty())
        args << QStringLiteral("--distribution") << distro;
    return args;
}

void AttachUsbWorker::run() {
    run_action(*this, arguments(),
               QStringLiteral("Device %1 attached to WSL successfully.").arg(busid),
               QStringLiteral("Failed to attach device %1.").arg(busid));
}

DetachUsbWorker::DetachUsbWorker(const QString& busid, QObject* parent)
    : ActionWorker(parent)
    , busid(busid) {}

QStringList DetachUsbWorker::arguments() const {
    return {QStringLiteral("usbipd.exe"), QStringLiteral("detach"), QStringLiteral("--busid"),
            busid};
}

void DetachUsbWorker::run() {
    run_action(*this, arguments(), QStringLiteral("Device %1 detached successfully.").arg(busid),
               QStringLiteral("Failed to detach device %1.").arg(busid));
}

UnbindUsbWorker::UnbindUsbWorker(const QString& busid, QObject* parent)
    : ActionWorker(parent)
    , busid(busid) {}

QStringList UnbindUsbWorker::arguments() const {
    return {QStringLiteral("usbipd.exe"), QStringLiteral("unbind"), QStringLiteral("--busid"),
            busid};
}

void UnbindUsbWorker::run() {
    run_action(*this, arguments(), QStringLiteral("Device %1 unbound successfully.").arg(busid),
               QStringLiteral("Failed to unbind device %1.").arg(busid));
}

} // namespace kelvane::usb
