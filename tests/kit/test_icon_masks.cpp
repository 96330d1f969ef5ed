// The committed icon masks are what the SVG sources render to today: a changed source, a changed
// list of icons or a changed renderer shows here, and regenerating fixes it
// (cmake --build build/dev --target icon_masks).

#include "kit/icon_masks.h"
#include "mask_render.h"

#include <QDir>
#include <QImage>
#include <QTest>

// Makes the enum known to Qt's meta-type system, through which addColumn, newRow and QFETCH pass
// values from the data function to the test.
Q_DECLARE_METATYPE(kit::Icon)

class TestIconMasks : public QObject {
    Q_OBJECT
private slots:
    void committed_masks_match_a_fresh_rendering_data();
    void committed_masks_match_a_fresh_rendering();
    void no_mask_without_an_icon();
};

void TestIconMasks::committed_masks_match_a_fresh_rendering_data() {
    QTest::addColumn<kit::Icon>("which");
    // One row per icon, tagged with the mask's name, so a failure names the file and the other
    // icons are still compared.
    for (const kit::Icon which : kit::all_icons)
        QTest::newRow(kit::masks::names(which).mask) << which;
}

void TestIconMasks::committed_masks_match_a_fresh_rendering() {
    QFETCH(kit::Icon, which);
    const QString name = QString::fromLatin1(kit::masks::names(which).mask);
    QString error;
    // A null image means the rendering failed, and then the text left in error becomes the failure
    // message.
    const QImage fresh = maskrender::render_strip(QStringLiteral(KELVANE_ICONS_DIR), which, &error);
    QVERIFY2(!fresh.isNull(), qPrintable(error));
    // Grayscale8 holds one byte per pixel, so bytes compare as pixels below. A file that cannot be
    // read gives a null image, which stays null through the conversion.
    const QImage committed = QImage(QDir(QStringLiteral(KELVANE_MASKS_DIR)).filePath(name + ".png"))
                                 .convertToFormat(QImage::Format_Grayscale8);
    QVERIFY2(!committed.isNull(), qPrintable("no committed mask " + name + ".png"));
    // Has to come before the loops: their bounds are taken from fresh but also index the rows of
    // committed.
    QCOMPARE(committed.size(), fresh.size());
    for (int y = 0; y < fresh.height(); ++y) {
        const uchar* a = fresh.constScanLine(y);
        const uchar* b = committed.constScanLine(y);
        for (int x = 0; x < fresh.width(); ++x) {
            if (a[x] != b[x])
                QFAIL(qPrintable(QStringLiteral("%1.png differs at (%2, %3): %4 committed, %5 "
                                                "rendered; regenerate the masks")
                                     .arg(name)
                                     .arg(x)
                                     .arg(y)
                                     .arg(b[x])
                                     .arg(a[x])));
        }
    }
}

void TestIconMasks::no_mask_without_an_icon() {
    QStringList known;
    // The opposite direction to the comparison above: that goes from icons to files, this from
    // files to icons, so a mask left behind by a removed icon fails.
    for (const kit::Icon which : kit::all_icons)
        known << QString::fromLatin1(kit::masks::names(which).mask) + ".png";
    const QStringList files =
        QDir(QStringLiteral(KELVANE_MASKS_DIR)).entryList({"*.png"}, QDir::Files);
    for (const QString& file : files)
        QVERIFY2(known.contains(file), qPrintable(file + " belongs to no icon of the kit"));
}

// Only images and files are handled, so no GUI application is started.
QTEST_GUILESS_MAIN(TestIconMasks)
#include "test_icon_masks.moc"
