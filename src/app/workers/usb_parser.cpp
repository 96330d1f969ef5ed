#include "app/workers/usb_parser.h"

#include <QCoreApplication>

#include "app/workers/worker.h"

#include <QRegularExpression>
#include <QSet>

#include <optional>

namespace kelvane::usb {

namespace {

// The catalogues' context of this file's texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(UsbParser)
};

} // namespace

namespace {

struct Span {
    qsizetype start;
    qsizetype end;
};

// The pieces of a row between runs of two or more white-space characters, as positions, so a
// description that itself holds such a run can be taken back with its own spacing. White space
// is what trimming removes (no-break and ideographic spaces too), not only ASCII's.
QList<Span> split_columns(const QString& line) {
    QList<Span> pieces;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < line.size()) {
        if (!line.at(i).isSpace()) {
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < line.size() && line.at(end).isSpace())
            ++end;
        if (end - i >= 2) {
            pieces.append({start, i});
            start = end;
        }
        i = end;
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

} // namespace

std::variant<QList<UsbDevice>, QString> parse_usb_list(const CommandResult& result) {
    static const QRegularExpression breaks(QStringLiteral("\\r\\n|\\r|\\n"));
    if (std::optional<QString> failure =
            listing_failure(result, Texts::tr("Failed to list USB devices.")))
        return *failure;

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

} // namespace kelvane::usb
