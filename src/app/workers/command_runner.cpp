#include "app/workers/command_runner.h"

#include "platform/process.h"

#include <array>
#include <atomic>
#include <limits>

namespace kelvane {

namespace {

constexpr char16_t replacement = 0xFFFD;

bool is_high_surrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool is_low_surrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// UTF-16 in either byte order; a pair of bytes is one code unit, surrogates must pair up.
std::optional<QString> decode_utf16(QByteArrayView bytes, bool big_endian) {
    if (bytes.size() % 2 != 0) {
        return std::nullopt;
    }
    const auto* data = reinterpret_cast<const uchar*>(bytes.data());
    const qsizetype count = bytes.size() / 2;
    QString text(count, Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(text.data());
    bool expect_low = false;
    for (qsizetype i = 0; i < count; ++i) {
        const uchar first = data[2 * i];
        const uchar second = data[2 * i + 1];
        const auto unit =
            static_cast<char16_t>(big_endian ? (first << 8) | second : (second << 8) | first);
        if (expect_low != is_low_surrogate(unit)) {
            return std::nullopt;
        }
        expect_low = is_high_surrogate(unit);
        out[i] = unit;
    }
    if (expect_low) {
        return std::nullopt;
    }
    return text;
}

// One step of a UTF-8 scan: a well-formed sequence gives its code point; an ill-formed one
// gives the length of its maximal subpart (the longest prefix of a well-formed sequence, or
// one byte), which is what one U+FFFD replaces.
struct Utf8Step {
    char32_t code_point = 0;
    qsizetype length = 1;
    bool valid = false;
};

Utf8Step next_utf8(const uchar* p, qsizetype available) {
    const uchar lead = p[0];
    if (lead < 0x80) {
        return {lead, 1, true};
    }
    // Well-formed byte sequences: the lead byte fixes the length, the range of the second
    // byte (narrowed for E0, ED, F0 and F4 to exclude overlongs, surrogates and values above
    // U+10FFFF), and all further bytes lie in 80..BF.
    qsizetype length = 0;
    uchar low = 0x80;
    uchar high = 0xBF;
    char32_t value = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        if (lead == 0xE0) {
            low = 0xA0;
        } else if (lead == 0xED) {
            high = 0x9F;
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        if (lead == 0xF0) {
            low = 0x90;
        } else if (lead == 0xF4) {
            high = 0x8F;
        }
    } else {
        return {};
    }
    for (qsizetype i = 1; i < length; ++i) {
        if (i >= available) {
            return {0, i, false};
        }
        const uchar byte = p[i];
        if (byte < low || byte > high) {
            return {0, i, false};
        }
        value = (value << 6) | (byte & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    return {value, length, true};
}

// Every UTF-8 sequence of n bytes gives at most n UTF-16 units, and so does each replacement.
std::optional<QString> decode_utf8(QByteArrayView bytes, bool lossy) {
    const auto* data = reinterpret_cast<const uchar*>(bytes.data());
    const qsizetype size = bytes.size();
    QString text(size, Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(text.data());
    qsizetype written = 0;
    qsizetype i = 0;
    while (i < size) {
        if (data[i] < 0x80) {
            out[written++] = data[i++];
            continue;
        }
        const Utf8Step step = next_utf8(data + i, size - i);
        i += step.length;
        if (!step.valid) {
            if (!lossy) {
                return std::nullopt;
            }
            out[written++] = replacement;
        } else if (step.code_point >= 0x10000) {
            const char32_t v = step.code_point - 0x10000;
            out[written++] = static_cast<char16_t>(0xD800 + (v >> 10));
            out[written++] = static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            out[written++] = static_cast<char16_t>(step.code_point);
        }
    }
    text.truncate(written);
    return text;
}

// 0x80..0x9F of code page 1252; 0 marks the five bytes it leaves unassigned.
constexpr std::array<char16_t, 32> cp1252_high = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

std::optional<QString> decode_windows1252(QByteArrayView bytes) {
    const auto* data = reinterpret_cast<const uchar*>(bytes.data());
    QString text(bytes.size(), Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar byte = data[i];
        if (byte >= 0x80 && byte <= 0x9F) {
            const char16_t unit = cp1252_high[byte - 0x80];
            if (unit == 0) {
                return std::nullopt;
            }
            out[i] = unit;
        } else {
            out[i] = byte;
        }
    }
    return text;
}

// Set while quitting; every listing that runs meanwhile gives up its child.
std::atomic_bool listings_abandoned{false};
// Set when the user closes anyway; every change that runs meanwhile gives up its child.
std::atomic_bool changes_abandoned{false};

std::atomic<ProcessLayer> process_layer{&platform::run_hidden};

} // namespace

std::optional<QString> decode_strict(Decoding decoding, QByteArrayView bytes) {
    switch (decoding) {
    case Decoding::utf16le:
        return decode_utf16(bytes, false);
    case Decoding::utf16: {
        const auto* data = reinterpret_cast<const uchar*>(bytes.data());
        if (bytes.size() >= 2 && data[0] == 0xFF && data[1] == 0xFE) {
            return decode_utf16(bytes.sliced(2), false);
        }
        if (bytes.size() >= 2 && data[0] == 0xFE && data[1] == 0xFF) {
            return decode_utf16(bytes.sliced(2), true);
        }
        return decode_utf16(bytes, false);
    }
    case Decoding::utf8:
        return decode_utf8(bytes, false);
    case Decoding::windows1252:
        return decode_windows1252(bytes);
    }
    return std::nullopt;
}

QString decode_utf8_lossy(QByteArrayView bytes) {
    return *decode_utf8(bytes, true);
}

CommandResult run_with_profile(const RunnerProfile& profile, const QStringList& args, int timeout_s,
                               OnQuit on_quit) {
    if (args.isEmpty()) {
        return {-1, QString(), profile.not_found_text, RunStatus::not_found};
    }
    // A negative time-out reaches the process layer as -1: no deadline.
    const qint64 timeout_ms = timeout_s < 0 ? -1 : qint64(timeout_s) * 1000;
    const int bounded_ms = int(qMin<qint64>(timeout_ms, std::numeric_limits<int>::max()));
    const platform::CapturedRun run =
        process_layer.load()(args.first(), args.mid(1), bounded_ms, profile.drop_env,
                             on_quit == OnQuit::abandon ? &listings_abandoned : &changes_abandoned);

    switch (run.status) {
    case RunStatus::not_found:
        return {-1, QString(), profile.not_found_text, run.status};
    case RunStatus::failed_to_start:
        return {-1, QString(), run.error_text, run.status};
    case RunStatus::timed_out:
    case RunStatus::abandoned:
        return {-1, QString(), profile.timed_out_text, run.status};
    case RunStatus::finished:
        break;
    }

    for (const Decoding decoding : profile.decodings) {
        std::optional<QString> out = decode_strict(decoding, run.out);
        if (!out) {
            continue;
        }
        std::optional<QString> err = decode_strict(decoding, run.err);
        if (!err) {
            continue;
        }
        return {run.exit_code, out->trimmed(), err->trimmed()};
    }
    return {run.exit_code, decode_utf8_lossy(run.out).trimmed(), QString()};
}

void abandon_listings() {
    listings_abandoned.store(true);
}

bool listings_are_abandoned() {
    return listings_abandoned.load();
}

void abandon_changes() {
    changes_abandoned.store(true);
}

const std::atomic_bool* changes_flag() {
    return &changes_abandoned;
}

const std::atomic_bool* listings_flag() {
    return &listings_abandoned;
}

void resume_runs() {
    listings_abandoned.store(false);
    changes_abandoned.store(false);
}

void set_process_layer(ProcessLayer layer) {
    process_layer.store(layer != nullptr ? layer : &platform::run_hidden);
}

} // namespace kelvane
