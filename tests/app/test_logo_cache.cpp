// The logo cache: one decode per file, one scaling per size, and a file that changes on disk
// read again at the next listing.

#include "app/utils/logo_cache.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

bool write_image(const QString& path, const QSize& size, const QColor& colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image.save(path, "PNG");
}

QColor centre(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

class TestLogoCache : public QObject {
    Q_OBJECT
private slots:
    void scaled_to_the_side_at_the_pixel_ratio_data() {
        QTest::addColumn<int>("side");
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<int>("device_side");
        QTest::newRow("card, scale 1") << 64 << 1.0 << 64;
        QTest::newRow("card, scale 1.5") << 64 << 1.5 << 96;
        QTest::newRow("list item, scale 1.25") << 56 << 1.25 << 70;
    }
    void scaled_to_the_side_at_the_pixel_ratio() {
        QFETCH(int, side);
        QFETCH(qreal, dpr);
        QFETCH(int, device_side);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("logo.png"));
        QVERIFY(write_image(path, {256, 256}, Qt::red));
        const QPixmap logo = kelvane::logo_pixmap(path, side, dpr);
        QCOMPARE(logo.size(), QSize(device_side, device_side));
        QCOMPARE(logo.devicePixelRatio(), dpr);
        QCOMPARE(centre(logo), QColor(Qt::red));
        // Asked again, the same scaled pixmap comes back: no second decode or scaling.
        QCOMPARE(kelvane::logo_pixmap(path, side, dpr).cacheKey(), logo.cacheKey());
    }

    // A logo replaced on disk shows its new image at the next listing, and a file that did not
    // load is tried again once it changed; within a listing the file is looked at once.
    void a_changed_file_is_read_again() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("logo.png"));
        QVERIFY(write_image(path, {256, 256}, Qt::red));
        QCOMPARE(centre(kelvane::logo_pixmap(path, 64, 1.0)), QColor(Qt::red));

        QVERIFY(write_image(path, {128, 128}, Qt::blue)); // another size: seen even in the same ms
        QCOMPARE(centre(kelvane::logo_pixmap(path, 64, 1.0)), QColor(Qt::red));
        kelvane::look_at_logo_files_again();
        QCOMPARE(centre(kelvane::logo_pixmap(path, 64, 1.0)), QColor(Qt::blue));

        QFile broken(path);
        QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("not a png");
        broken.close();
        kelvane::look_at_logo_files_again();
        QVERIFY(kelvane::logo_pixmap(path, 64, 1.0).isNull());
        QVERIFY(write_image(path, {64, 64}, Qt::green));
        kelvane::look_at_logo_files_again();
        QCOMPARE(centre(kelvane::logo_pixmap(path, 64, 1.0)), QColor(Qt::green));

        QVERIFY(QFile::remove(path));
        kelvane::look_at_logo_files_again();
        QVERIFY(kelvane::logo_pixmap(path, 64, 1.0).isNull());
        QVERIFY(write_image(path, {64, 64}, Qt::green)); // back: found again
        kelvane::look_at_logo_files_again();
        QCOMPARE(centre(kelvane::logo_pixmap(path, 64, 1.0)), QColor(Qt::green));
        QVERIFY(kelvane::logo_pixmap(QString(), 64, 1.0).isNull());
    }
};

QTEST_MAIN(TestLogoCache)
#include "test_logo_cache.moc"
