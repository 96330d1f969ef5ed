// The strict decoders and the lossy UTF-8 fallback against the reference decoders, and round
// trips: bytes a decoder accepts encode back to themselves, and any text encodes and decodes
// back to itself.

#include "app/workers/command_runner.h"
#include "reference.h"

using kelvane::decode_strict;
using kelvane::Decoding;

namespace {

// Inverts fuzzref::cp1252 by trying all 256 bytes for each character. Assigned bytes map one to
// one, so the first match is the only one, and the unassigned marker 0x110000 is too large to
// equal a UTF-16 unit. A character outside the code page adds no byte, so pass only text that
// decoded from Windows-1252.
QByteArray encode_windows1252(const QString& text) {
    QByteArray bytes;
    for (const QChar c : text) {
        for (int b = 0; b < 256; ++b) {
            if (fuzzref::cp1252(uint8_t(b)) == c.unicode()) {
                bytes.append(char(b));
                break;
            }
        }
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const std::optional<QString> utf8 = decode_strict(Decoding::utf8, bytes);
    const std::optional<QString> utf16le = decode_strict(Decoding::utf16le, bytes);
    const std::optional<QString> utf16 = decode_strict(Decoding::utf16, bytes);
    const std::optional<QString> cp1252 = decode_strict(Decoding::windows1252, bytes);
    // Whole optionals are compared, so the two sides must agree on what is rejected as well as on
    // the text.
    FUZZ_REQUIRE(utf8 == fuzzref::utf8(bytes, false));
    FUZZ_REQUIRE(utf16le == fuzzref::utf16(bytes, false));
    FUZZ_REQUIRE(utf16 == fuzzref::utf16_sensing(bytes));
    FUZZ_REQUIRE(cp1252 == fuzzref::windows1252(bytes));
    const QString lossy = kelvane::decode_utf8_lossy(bytes);
    // With lossy set the reference never returns nullopt, so its result can be dereferenced for
    // any input.
    FUZZ_REQUIRE(lossy == *fuzzref::utf8(bytes, true));
    if (utf8)
        FUZZ_REQUIRE(lossy == *utf8);

    if (utf8)
        FUZZ_REQUIRE(utf8->toUtf8() == bytes); // Qt's encoder, not ours
    if (utf16le)
        FUZZ_REQUIRE(fuzzref::encode_utf16(*utf16le, false) == bytes);
    // Decoding drops the byte-order mark, so it is put back before comparing: FE FF 00 41 gives
    // "A", which encodes big-endian to 00 41 behind FE FF.
    if (utf16) {
        const bool big = bytes.startsWith("\xFE\xFF");
        const QByteArray mark = big                            ? QByteArray("\xFE\xFF")
                                : bytes.startsWith("\xFF\xFE") ? QByteArray("\xFF\xFE")
                                                               : QByteArray();
        FUZZ_REQUIRE(mark + fuzzref::encode_utf16(*utf16, big) == bytes);
    }
    if (cp1252)
        FUZZ_REQUIRE(encode_windows1252(*cp1252) == bytes);

    // This text is well formed whatever the input: bytes 00 D8 00 would be the surrogate D800 and
    // become D000.
    const QString text = fuzzref::text_from(data, size);
    FUZZ_REQUIRE(decode_strict(Decoding::utf8, text.toUtf8()) == text);
    FUZZ_REQUIRE(kelvane::decode_utf8_lossy(text.toUtf8()) == text);
    FUZZ_REQUIRE(decode_strict(Decoding::utf16le, fuzzref::encode_utf16(text, false)) == text);
    FUZZ_REQUIRE(decode_strict(Decoding::utf16, "\xFE\xFF" + fuzzref::encode_utf16(text, true)) ==
                 text);
    FUZZ_REQUIRE(decode_strict(Decoding::utf16, "\xFF\xFE" + fuzzref::encode_utf16(text, false)) ==
                 text);
    return 0;
}
