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
    // A device behind an incompatible hub has a blank BUSID column: its row starts with the
    // VID:PID, one column earlier.
    const qsizetype first = is_vid_pid(piece(line, pieces.at(0))) ? 0 : 1;
    if (pieces.size() < 2 + first)
        return std::nullopt;
    UsbDevice device;
    if (first == 1) {
        device.busid = piece(line, pieces.at(0));
        if (!busid_start.match(device.busid).hasMatch())
            return std::nullopt;
    }
    const QString vid_pid = piece(line, pieces.at(first));
    device.vid_pid = is_vid_pid(vid_pid) ? vid_pid : QString();
    const qsizetype description_at = first + 1;
    if (pieces.size() >= description_at + 3) {
        // Only a description with a run of spaces of its own makes more pieces; the state is
        // still the last column.
        const Span description{pieces.at(description_at).start, pieces.at(pieces.size() - 2).end};
        device.description = piece(line, description);
        device.state = piece(line, pieces.last());
    } else {
        device.description = piece(line, pieces.at(description_at));
        device.state = pieces.size() == description_at + 2 ? piece(line, pieces.last())
                                                           : QStringLiteral("Unknown");
    }
    return device;
}

const QRegularExpression& line_breaks() {
    static const QRegularExpression breaks(QStringLiteral("\\r\\n|\\r|\\n"));
    return breaks;
}

} // namespace

bool is_vid_pid(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-Fa-f]{4}:[0-9A-Fa-f]{4}$"));
    return pattern.match(text).hasMatch();
}

std::variant<QList<UsbDevice>, QString> parse_usb_list(const CommandResult& result) {
    if (std::optional<QString> failure =
            listing_failure(result, Texts::tr("Failed to list USB devices.")))
        return *failure;

    QList<UsbDevice> devices;
    QSet<QString> seen;
    bool in_section = false;
    bool header_seen = false;
    for (const QString& raw : result.out.split(line_breaks())) {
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
        if (!device || (!device->busid.isEmpty() && seen.contains(device->busid)))
            continue;
        seen.insert(device->busid);
        devices.append(std::move(*device));
    }
    return devices;
}

std::variant<QList<UsbPolicyRule>, QString> parse_policy_list(const CommandResult& result) {
    static const QRegularExpression guid(
        QStringLiteral("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-"
                       "[0-9A-Fa-f]{12}$"));
    static const QRegularExpression busid(QStringLiteral("^[0-9]+-[0-9]+$"));
    if (std::optional<QString> failure =
            listing_failure(result, Texts::tr("Failed to list the policy rules.")))
        return *failure;
    QList<UsbPolicyRule> rules;
    for (const QString& raw : result.out.split(line_breaks())) {
        const QString line = raw.trimmed();
        const QList<Span> pieces = split_columns(line);
        // GUID, effect, operation, then a bus id or a VID:PID or both: a blank column makes no
        // piece of its own.
        if (pieces.size() < 4 || !guid.match(piece(line, pieces.at(0))).hasMatch())
            continue;
        UsbPolicyRule rule{piece(line, pieces.at(0)),
                           piece(line, pieces.at(1)),
                           piece(line, pieces.at(2)),
                           {},
                           {}};
        for (qsizetype i = 3; i < pieces.size(); ++i) {
            const QString value = piece(line, pieces.at(i));
            if (is_vid_pid(value))
                rule.vid_pid = value;
            else if (busid.match(value).hasMatch())
                rule.busid = value;
        }
        rules.append(rule);
    }
    return rules;
}

} // namespace kelvane::usb
