#pragma once

// Reference decoders and encoders for the fuzz targets, written apart from the runner's: they
// work on whole code points and test them against the ranges, where the runner checks byte
// ranges as it goes. A difference between the two is a fault in one of them.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace fuzzref {

/// Stops the fuzzer with a crash when `condition` is false, naming the property.
inline void require_at(bool condition, const char* what, const char* file, int line) {
    if (condition)
        return;
    std::fprintf(stderr, "%s:%d: property failed: %s\n", file, line, what);
    std::abort();
}

#define FUZZ_REQUIRE(condition) fuzzref::require_at(bool(condition), #condition, __FILE__, __LINE__)

inline bool is_scalar(uint32_t cp) {
    return cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
}

inline void append_code_point(QString& text, uint32_t cp) {
    if (cp >= 0x10000) {
        text.append(QChar(char16_t(0xD800 + ((cp - 0x10000) >> 10))));
        text.append(QChar(char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF))));
    } else {
        text.append(QChar(char16_t(cp)));
    }
}

// How many bytes a lead byte announces (0: not a lead byte), and the smallest code point a
// sequence of that length may carry.
inline int announced_length(uint8_t lead) {
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

inline uint32_t smallest_for_length(int length) {
    static const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    return smallest[length];
}

/// Whether bytes[at, at + k) can still be completed to a well-formed sequence: the range of
/// values that continuation bytes could complete it to meets the scalar values of its length.
inline bool valid_prefix(const QByteArray& bytes, qsizetype at, int k) {
    const auto lead = uint8_t(bytes[at]);
    const int length = announced_length(lead);
    if (length < 2 || k > length)
        return false;
    uint32_t value = lead & (0x7F >> length);
    for (int i = 1; i < k; ++i) {
        const auto byte = uint8_t(bytes[at + i]);
        if ((byte & 0xC0) != 0x80)
            return false;
        value = (value << 6) | (byte & 0x3F);
    }
    const int missing = length - k;
    const uint32_t low = value << (6 * missing);
    const uint32_t high = low | ((1u << (6 * missing)) - 1);
    const uint32_t floor = smallest_for_length(length);
    // [low, high] against [floor, D7FF] and [E000, 10FFFF].
    const bool below_surrogates = low <= 0xD7FF && high >= floor;
    const bool above_surrogates = high >= 0xE000 && low <= 0x10FFFF && high >= floor;
    return below_surrogates || above_surrogates;
}

/// UTF-8: nullopt on the first ill-formed sequence, unless `lossy`, which puts one U+FFFD for
/// each maximal subpart (the longest valid prefix, or one byte).
inline std::optional<QString> utf8(const QByteArray& bytes, bool lossy) {
    QString text;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const auto lead = uint8_t(bytes[i]);
        if (lead < 0x80) {
            text.append(QChar(char16_t(lead)));
            ++i;
            continue;
        }
        const int length = announced_length(lead);
        if (length >= 2 && i + length <= bytes.size() && valid_prefix(bytes, i, length)) {
            uint32_t cp = lead & (0x7F >> length);
            for (int k = 1; k < length; ++k)
                cp = (cp << 6) | (uint8_t(bytes[i + k]) & 0x3F);
            FUZZ_REQUIRE(is_scalar(cp) && cp >= smallest_for_length(length));
            append_code_point(text, cp);
            i += length;
            continue;
        }
        if (!lossy)
            return std::nullopt;
        int part = 1;
        while (part + 1 <= 4 && i + part + 1 <= bytes.size() && valid_prefix(bytes, i, part + 1))
            ++part;
        if (!valid_prefix(bytes, i, part))
            part = 1;
        text.append(QChar(char16_t(0xFFFD)));
        i += part;
    }
    return text;
}

inline std::optional<QString> utf16(const QByteArray& bytes, bool big_endian) {
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    std::vector<char16_t> units;
    for (qsizetype i = 0; i < bytes.size(); i += 2) {
        const auto a = uint8_t(bytes[i]);
        const auto b = uint8_t(bytes[i + 1]);
        units.push_back(char16_t(big_endian ? (a << 8 | b) : (b << 8 | a)));
    }
    QString text;
    for (size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 1 >= units.size() || units[i + 1] < 0xDC00 || units[i + 1] > 0xDFFF)
                return std::nullopt;
            text.append(QChar(u));
            text.append(QChar(units[++i]));
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            return std::nullopt;
        } else {
            text.append(QChar(u));
        }
    }
    return text;
}

/// UTF-16 with byte-order sensing: FF FE little-endian, FE FF big-endian (mark dropped), else
/// little-endian.
inline std::optional<QString> utf16_sensing(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xFE"))
        return utf16(bytes.mid(2), false);
    if (bytes.startsWith("\xFE\xFF"))
        return utf16(bytes.mid(2), true);
    return utf16(bytes, false);
}

/// What cp1252() gives for the five bytes the code page leaves unassigned.
inline constexpr char32_t unassigned = 0x110000;

/// Code page 1252, from the code page's own chart of 0x80..0x9F.
inline char32_t cp1252(uint8_t byte) {
    switch (byte) {
    case 0x80:
        return 0x20AC;
    case 0x82:
        return 0x201A;
    case 0x83:
        return 0x0192;
    case 0x84:
        return 0x201E;
    case 0x85:
        return 0x2026;
    case 0x86:
        return 0x2020;
    case 0x87:
        return 0x2021;
    case 0x88:
        return 0x02C6;
    case 0x89:
        return 0x2030;
    case 0x8A:
        return 0x0160;
    case 0x8B:
        return 0x2039;
    case 0x8C:
        return 0x0152;
    case 0x8E:
        return 0x017D;
    case 0x91:
        return 0x2018;
    case 0x92:
        return 0x2019;
    case 0x93:
        return 0x201C;
    case 0x94:
        return 0x201D;
    case 0x95:
        return 0x2022;
    case 0x96:
        return 0x2013;
    case 0x97:
        return 0x2014;
    case 0x98:
        return 0x02DC;
    case 0x99:
        return 0x2122;
    case 0x9A:
        return 0x0161;
    case 0x9B:
        return 0x203A;
    case 0x9C:
        return 0x0153;
    case 0x9E:
        return 0x017E;
    case 0x9F:
        return 0x0178;
    case 0x81:
    case 0x8D:
    case 0x8F:
    case 0x90:
    case 0x9D:
        return unassigned;
    default:
        return byte;
    }
}

inline std::optional<QString> windows1252(const QByteArray& bytes) {
    QString text;
    for (const char c : bytes) {
        const char32_t unit = cp1252(uint8_t(c));
        if (unit == unassigned)
            return std::nullopt;
        text.append(QChar(char16_t(unit)));
    }
    return text;
}

inline QByteArray encode_utf16(const QString& text, bool big_endian) {
    QByteArray bytes;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const char hi = char(u >> 8);
        const char lo = char(u & 0xFF);
        bytes.append(big_endian ? hi : lo);
        bytes.append(big_endian ? lo : hi);
    }
    return bytes;
}

/// Code points from the fuzzer's bytes: three bytes each, folded into the scalar values.
inline QString text_from(const uint8_t* data, size_t size) {
    QString text;
    for (size_t i = 0; i + 3 <= size; i += 3) {
        uint32_t cp =
            (uint32_t(data[i]) << 16 | uint32_t(data[i + 1]) << 8 | data[i + 2]) % 0x110000;
        if (cp >= 0xD800 && cp <= 0xDFFF)
            cp -= 0x800;
        append_code_point(text, cp);
    }
    return text;
}

/// A simple reader of the fuzzer's bytes for the targets that build structured inputs.
class Bytes {
public:
    Bytes(const uint8_t* data, size_t size)
        : _data(data)
        , _size(size) {}
    bool empty() const { return _at >= _size; }
    uint8_t next() { return _at < _size ? _data[_at++] : 0; }
    /// One of `count` choices.
    size_t pick(size_t count) { return count == 0 ? 0 : next() % count; }
    QByteArray rest() {
        QByteArray out(reinterpret_cast<const char*>(_data + _at), qsizetype(_size - _at));
        _at = _size;
        return out;
    }
    QByteArray take(size_t n) {
        n = n < _size - _at ? n : _size - _at;
        QByteArray out(reinterpret_cast<const char*>(_data + _at), qsizetype(n));
        _at += n;
        return out;
    }

private:
    const uint8_t* _data;
    size_t _size;
    size_t _at = 0;
};

} // namespace fuzzref
