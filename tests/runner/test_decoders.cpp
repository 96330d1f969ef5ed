// The strict decoders and the lossy UTF-8 fallback, byte by byte.

#include "app/workers/command_runner.h"

#include <QTest>

using kelvane::Decoding;

// Lets a Decoding travel through QVariant, which the "decoding" column and its QFETCH rely on. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(kelvane::Decoding)

namespace {

// Two hex digits make one byte, so "55006200" gives 55 00 62 00. QByteArray::fromHex skips
// characters that are not hex digits, so a typing slip in a row changes the input without an
// error.
QByteArray bytes_of(const char* hex) {
    return QByteArray::fromHex(hex);
}

// Builds the text from raw UTF-16 code units, so a byte-order mark or U+0000 stays in the expected
// value. QString::fromUtf8 would drop a leading mark. A character above U+FFFF takes two entries:
// 0xDBFF, 0xDFFF is U+10FFFF.
QString units(std::initializer_list<char16_t> list) {
    QString text;
    for (const char16_t unit : list) {
        text.append(QChar(unit));
    }
    return text;
}

} // namespace

// Two tables pin chosen byte sequences for the strict and the lossy decoder, and a third test
// sweeps short sequences against Qt's converter. The tables also cover what the sweep leaves out:
// a leading byte-order mark, four-byte sequences and the number of replacement characters for
// malformed input.
class TestDecoders : public QObject {
    Q_OBJECT
private slots:
    void strict_data();
    void strict();
    void lossy_data();
    void lossy();
    void utf8_agrees_with_qt_on_short_sequences();
};

void TestDecoders::strict_data() {
    QTest::addColumn<Decoding>("decoding");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("text");

    const auto ok = [](const char* name, Decoding d, const char* hex, const QString& text) {
        QTest::newRow(name) << d << bytes_of(hex) << true << text;
    };
    // The text column stays empty because strict() compares it only for accepted rows.
    const auto bad = [](const char* name, Decoding d, const char* hex) {
        QTest::newRow(name) << d << bytes_of(hex) << false << QString();
    };
    const Decoding le = Decoding::utf16le;
    const Decoding u16 = Decoding::utf16;
    const Decoding u8 = Decoding::utf8;
    const Decoding cp = Decoding::windows1252;

    ok("empty utf16le", le, "", QString());
    ok("empty utf16", u16, "", QString());
    ok("empty utf8", u8, "", QString());
    ok("empty 1252", cp, "", QString());

    ok("le ascii", le, "55006200", QStringLiteral("Ub"));
    // The bytes 3d d8 00 de read as the units D83D DE00. Their offsets 3D and 200 combine to 10000
    // + (3D << 10) + 200 = 1F600.
    ok("le pair", le, "3dd800de", QString::fromUtf8("\xF0\x9F\x98\x80"));
    ok("le bom kept", le, "fffe4100", units({0xFEFF, 'A'}));
    // Read low byte first, fe ff is the unit FFFE and 00 41 is 4100; this decoding never switches
    // byte order.
    ok("le big-endian bom is just a character", le, "feff0041", units({0xFFFE, 0x4100}));
    bad("le odd length", le, "410042");
    bad("le single byte", le, "41");
    bad("le high surrogate in last two bytes", le, "410000d8");
    bad("le high surrogate before a letter", le, "00d84100");
    // The units are D800 D800 DC00. The last two form a valid pair, but the first has no partner,
    // and that rejects the whole input.
    bad("le two high surrogates", le, "00d800d800dc");
    bad("le lone low surrogate", le, "00dc");
    bad("le low surrogate after a letter", le, "410000dc");

    ok("utf16 no bom reads little-endian", u16, "41004200", QStringLiteral("AB"));
    ok("utf16 le bom dropped", u16, "fffe41004200", QStringLiteral("AB"));
    ok("utf16 be bom dropped", u16, "feff00410042", QStringLiteral("AB"));
    ok("utf16 be pair", u16, "feffd83dde00", QString::fromUtf8("\xF0\x9F\x98\x80"));
    ok("utf16 bom only", u16, "fffe", QString());
    // Only the first mark selects the byte order and is dropped; the next one is text.
    ok("utf16 second bom stays", u16, "fffefffe", units({0xFEFF}));
    bad("utf16 odd after bom", u16, "fffe41");
    bad("utf16 odd without bom", u16, "414243");
    bad("utf16 be lone high surrogate", u16, "feffd800");
    bad("utf16 be lone low surrogate", u16, "feffdc000041");
    bad("utf16 le high surrogate at the end", u16, "fffe410000d8");

    ok("utf8 ascii", u8, "6869", QStringLiteral("hi"));
    ok("utf8 bom kept", u8, "efbbbf61", units({0xFEFF, 'a'}));
    ok("utf8 two bytes", u8, "c3a9", units({0xE9}));
    ok("utf8 three bytes", u8, "e282ac", units({0x20AC}));
    // ed 9f bf is U+D7FF, the last value below the surrogates. One step further, ed a0 80 would be
    // U+D800, which the rows below expect to be refused.
    ok("utf8 last before surrogates", u8, "ed9fbf", units({0xD7FF}));
    ok("utf8 first after surrogates", u8, "ee8080", units({0xE000}));
    ok("utf8 four bytes", u8, "f09f9880", QString::fromUtf8("\xF0\x9F\x98\x80"));
    ok("utf8 highest value", u8, "f48fbfbf", units({0xDBFF, 0xDFFF}));
    ok("utf8 nul", u8, "00", units({0}));
    // An overlong form spends more bytes than the value needs: c0 80 would be U+0000 and e0 80 af
    // a plain slash, 2F.
    bad("utf8 overlong c0", u8, "c080");
    bad("utf8 overlong c1", u8, "c1bf");
    bad("utf8 overlong three bytes", u8, "e080af");
    bad("utf8 overlong e0 9f", u8, "e09fbf");
    bad("utf8 overlong four bytes", u8, "f08fbfbf");
    bad("utf8 surrogate ed a0", u8, "eda080");
    bad("utf8 surrogate ed bf", u8, "edbfbf");
    // f4 8f bf bf is U+10FFFF, the highest code point, so f4 90 80 80 would be 110000.
    bad("utf8 above 10ffff", u8, "f4908080");
    bad("utf8 lead f5", u8, "f5808080");
    bad("utf8 lead f8", u8, "f888808080");
    bad("utf8 byte ff", u8, "ff");
    bad("utf8 byte fe", u8, "fe");
    bad("utf8 stray continuation", u8, "61bf62");
    bad("utf8 continuation first", u8, "80");
    bad("utf8 truncated in the middle", u8, "e28261");
    bad("utf8 truncated at the end", u8, "61f09f98");
    bad("utf8 lead at the end", u8, "61c3");
    bad("utf8 one 0xE9 alone", u8, "e9");

    // Windows-1252 differs from Latin-1 only in 80 to 9f. Five bytes there have no character, and
    // one of them anywhere rejects the input, as the "hole" rows show.
    ok("1252 80 is the euro sign", cp, "80", units({0x20AC}));
    ok("1252 82", cp, "82", units({0x201A}));
    ok("1252 8a", cp, "8a", units({0x0160}));
    ok("1252 8e", cp, "8e", units({0x017D}));
    ok("1252 9c", cp, "9c", units({0x0153}));
    ok("1252 9f", cp, "9f", units({0x0178}));
    ok("1252 latin-1 range", cp, "41e9a0ff00", units({'A', 0xE9, 0xA0, 0xFF, 0}));
    ok("1252 bytes that look like a bom", cp, "efbbbf", units({0xEF, 0xBB, 0xBF}));
    bad("1252 hole 81", cp, "4181");
    bad("1252 hole 8d", cp, "8d");
    bad("1252 hole 8f", cp, "8f");
    bad("1252 hole 90", cp, "90");
    bad("1252 hole 9d", cp, "419d42");
}

void TestDecoders::strict() {
    QFETCH(Decoding, decoding);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    QFETCH(QString, text);

    const std::optional<QString> decoded = kelvane::decode_strict(decoding, bytes);
    QCOMPARE(decoded.has_value(), accepted);
    // A rejected input leaves the optional empty, and it must not be dereferenced then.
    if (accepted) {
        QCOMPARE(*decoded, text);
    }
}

void TestDecoders::lossy_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    const QString r = units({0xFFFD});
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("well-formed passes")
        << bytes_of("efbbbf61c3a9f09f9880") << units({0xFEFF, 'a', 0xE9, 0xD83D, 0xDE00});
    // The example of the Unicode standard for "U+FFFD substitution of maximal subparts".
    QTest::newRow("unicode example") << bytes_of("61f18080e180c262806380bf64")
                                     << QStringLiteral("a") + r + r + r + QStringLiteral("b") + r +
                                            QStringLiteral("c") + r + r + QStringLiteral("d");
    // c0 can't start any sequence, so it is replaced alone and af becomes a stray continuation
    // byte with its own replacement. After e0 the second byte must be a0 to bf, so in the next row
    // 80 is not joined to it and three replacements result.
    QTest::newRow("c0 af: two") << bytes_of("c0af") << r + r;
    QTest::newRow("e0 80 af: three") << bytes_of("e080af") << r + r + r;
    QTest::newRow("surrogate: three") << bytes_of("eda080") << r + r + r;
    QTest::newRow("above 10ffff: four") << bytes_of("f4908080") << r + r + r + r;
    QTest::newRow("f8 form: five") << bytes_of("f888808080") << r + r + r + r + r;
    // f0 9f 98 is a correct beginning that merely stops short, so the three bytes share one
    // replacement.
    QTest::newRow("truncated four at the end: one")
        << bytes_of("61f09f98") << QStringLiteral("a") + r;
    QTest::newRow("truncated then ascii") << bytes_of("e28241") << r + QStringLiteral("A");
    // The second e2 ends the unfinished e2 82, which gives one replacement, and then starts a
    // complete e2 82 ac.
    QTest::newRow("truncated then lead") << bytes_of("e282e282ac") << r + units({0x20AC});
    QTest::newRow("lone 0x81") << bytes_of("6181") << QStringLiteral("a") + r;
}

void TestDecoders::lossy() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(kelvane::decode_utf8_lossy(bytes), text);
}

// Qt's own converter round-trips exactly the well-formed sequences; that is an independent
// judge of every one- and two-byte sequence and of three-byte ones around the narrowed ranges.
// (It drops a leading byte-order mark, which the table above covers.)
void TestDecoders::utf8_agrees_with_qt_on_short_sequences() {
    QByteArray bytes;
    const auto check = [&bytes]() {
        // Qt drops this mark, so the round trip below would fail on well-formed input.
        if (bytes.startsWith("\xEF\xBB\xBF")) {
            return true;
        }
        const std::optional<QString> strict = kelvane::decode_strict(Decoding::utf8, bytes);
        const QString qt = QString::fromUtf8(bytes);
        // Qt turns malformed bytes into U+FFFD, which encodes as ef bf bd. A lone c0 therefore
        // comes back different, while a real ef bf bd comes back unchanged.
        const bool well_formed = qt.toUtf8() == bytes;
        if (strict.has_value() != well_formed || (strict && *strict != qt)) {
            return false;
        }
        // For malformed input the lossy result is not held against Qt's, only against the table in
        // lossy_data().
        return !well_formed || kelvane::decode_utf8_lossy(bytes) == qt;
    };
    for (int a = 0; a < 256; ++a) {
        bytes = QByteArray(1, char(a));
        QVERIFY2(check(), bytes.toHex().constData());
        for (int b = 0; b < 256; ++b) {
            bytes = QByteArray(1, char(a)) + char(b);
            QVERIFY2(check(), bytes.toHex().constData());
        }
    }
    // The second byte runs from 70 to cf, past both ends of the continuation range 80 to bf and
    // across the narrower limits after e0 and ed. Leads f0 to f4 are always cut short here, so
    // they must be refused.
    for (int a = 0xE0; a <= 0xF4; ++a) {
        for (int b = 0x70; b < 0xD0; ++b) {
            for (int c = 0; c < 256; ++c) {
                bytes = QByteArray(1, char(a)) + char(b) + char(c);
                QVERIFY2(check(), bytes.toHex().constData());
            }
        }
    }
}

// The decoders work on plain byte arrays, so no application object is needed.
QTEST_APPLESS_MAIN(TestDecoders)
#include "test_decoders.moc"
