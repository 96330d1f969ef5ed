// parse_usb_list: any result gives devices that hold the listing's rules, and a generated
// listing, sent through the USB runner as UTF-8 or Windows-1252, parses back to its devices.

#include "app/workers/usb_worker.h"
#include "fuzz_listings.h"

#include <QRegularExpression>
#include <QSet>

using kelvane::CommandResult;
using kelvane::UsbDevice;

namespace {

// Failure is the QString alternative of the parser's result and success the list. std::get throws
// on the wrong alternative, so a result of the wrong kind ends the run just as a failed
// FUZZ_REQUIRE does.
void check_properties(const CommandResult& result) {
    static const QRegularExpression busid_start(QStringLiteral("^[0-9]+-[0-9]+"));
    const auto parsed = kelvane::usb::parse_usb_list(result);
    // Both conditions count: a non-zero exit code with some output must still give a list, if only
    // an empty one.
    if (result.exit_code != 0 && result.out.isEmpty()) {
        FUZZ_REQUIRE(
            std::get<QString>(parsed) ==
            (result.err.isEmpty() ? QStringLiteral("Failed to list USB devices.") : result.err));
        return;
    }
    QSet<QString> busids;
    for (const UsbDevice& d : std::get<QList<UsbDevice>>(parsed)) {
        // A row without a bus id (behind an incompatible hub) starts with its VID:PID.
        FUZZ_REQUIRE(d.vid_pid.isEmpty() || kelvane::usb::is_vid_pid(d.vid_pid));
        if (d.busid.isEmpty()) {
            FUZZ_REQUIRE(!d.vid_pid.isEmpty());
        } else {
            // The pattern is anchored at the start only, so a longer id such as 1-2.3 passes too.
            FUZZ_REQUIRE(busid_start.match(d.busid).hasMatch());
            FUZZ_REQUIRE(!busids.contains(d.busid));
            busids.insert(d.busid);
            FUZZ_REQUIRE(d.busid == d.busid.trimmed());
        }
        for (const QString* text : {&d.description, &d.state})
            FUZZ_REQUIRE(!text->isEmpty() && *text == text->trimmed());
    }
}

// Words as device names have them, some beyond ASCII; none spells a header.
QString description(fuzzref::Bytes& in) {
    static const char* const words[] = {"USB", "Input", "Device",    "Serial",     "Kamera",
                                        "Clé", "Über",  "(COM3)",    "Ω-Sensor",   "中文",
                                        "Hub", "2.0",   "Composite", "Ger\u00e4t", "\u20ac"};
    QString text;
    const size_t count = 1 + in.pick(5);
    for (size_t i = 0; i < count; ++i) {
        // Some gaps inside a description are two spaces wide, the narrowest gap between columns,
        // so two spaces alone do not mark where a description ends.
        if (i > 0)
            text += in.next() % 6 == 0 ? QStringLiteral("  ") : QStringLiteral(" ");
        text += QString::fromUtf8(words[in.pick(std::size(words))]);
    }
    return text;
}

// Inverts fuzzref::cp1252 by trying each byte: U+20AC gives 0x80. One character without a byte,
// such as Ω, makes the whole text nullopt. The marker for unassigned bytes lies above any QChar
// value, so it never matches.
std::optional<QByteArray> windows1252(const QString& text) {
    QByteArray bytes;
    for (const QChar c : text) {
        int found = -1;
        for (int b = 0; b < 256 && found < 0; ++b) {
            if (fuzzref::cp1252(uint8_t(b)) == c.unicode())
                found = b;
        }
        if (found < 0)
            return std::nullopt;
        bytes.append(char(found));
    }
    return bytes;
}

void check_generated(fuzzref::Bytes& in) {
    static const char* const states[] = {"Not shared", "Shared",  "Shared (forced)",
                                         "Attached",   "Allowed", "Incompatible hub"};
    const QString br = fuzzlist::line_break(in);
    QString text = QStringLiteral("Connected:") + br + QStringLiteral("BUSID  VID:PID    DEVICE") +
                   QString(20, u' ') + QStringLiteral("STATE");
    QList<UsbDevice> devices;
    const size_t count = in.pick(6);
    for (size_t i = 0; i < count; ++i) {
        // The state is drawn first because it decides whether the row has a bus id. The row index
        // is the id's first number, so ids never repeat: the first row may be 1-3, the second 2-3.
        const QString state = QString::fromLatin1(states[in.pick(std::size(states))]);
        // Behind an incompatible hub the BUSID column is blank.
        const QString busid = state == QLatin1String("Incompatible hub")
                                  ? QString()
                                  : QStringLiteral("%1-%2").arg(i + 1).arg(in.pick(16));
        // Each half is one byte padded to four lowercase hex digits: 0x1F and 0xA0 give 001f:00a0.
        const QString vid_pid = QStringLiteral("%1:%2")
                                    .arg(in.next(), 4, 16, QLatin1Char('0'))
                                    .arg(in.next(), 4, 16, QLatin1Char('0'));
        UsbDevice d{busid, description(in), state, vid_pid};
        devices.append(d);
        text += br + (busid.isEmpty() ? QString(qsizetype(1 + in.pick(7)), u' ') : busid) +
                QString(qsizetype(2 + in.pick(4)), u' ') + vid_pid +
                QString(qsizetype(2 + in.pick(4)), u' ') + d.description +
                QString(qsizetype(2 + in.pick(20)), u' ') + d.state;
    }
    // The row under Persisted is not in `devices`, so the comparison fails if the parser takes it
    // for a connected one.
    text += br + br + QStringLiteral("Persisted:") + br + QStringLiteral("GUID") +
            QString(32, u' ') + QStringLiteral("DEVICE") + br +
            QStringLiteral("2f3d4e5c-0000-4a1b-9c8d-123456789abc  USB Serial Device") + br;

    // Text that Windows-1252 cannot hold goes out as UTF-8. The accented words and the euro sign
    // are ill-formed UTF-8 when written as Windows-1252, which lets the runner tell the two
    // encodings apart.
    const std::optional<QByteArray> cp1252 = windows1252(text);
    fuzzrun::finish_with(cp1252 && in.next() % 2 == 0 ? *cp1252 : text.toUtf8());
    const CommandResult result = kelvane::usb::_run({QStringLiteral("usbipd.exe")});
    fuzzlist::require_list(kelvane::usb::parse_usb_list(result), devices);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzrun::install();
    return 0;
}

// An even first byte leads to check_properties, an odd one to check_generated. Empty input reads
// as zeros: exit code 1 with both texts empty, so the fixed failure message is expected.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzlist::one_input(data, size, &check_properties, &check_generated);
    return 0;
}
