// Renders the image sources below an assets folder to the files the application reads:
// distros/*.svg to 256 px PNGs beside them, icon/icon.svg to icon.png and a multi-size icon.ico.
//   kelvane_render_assets ASSETS_DIR

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>

namespace {

// Draws the SVG stretched over a transparent square of the given size. Painting uses premultiplied
// alpha, a format QPainter handles efficiently; the result is converted to straight alpha.
QImage render(QSvgRenderer& svg, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    svg.render(&painter, QRectF(0, 0, size, size));
    // Painting has to end before the image is converted and returned.
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray png_bytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Replaces the file's contents and succeeds only if every byte was accepted. The flush brings a
// late error, such as a full disk, into the result; left to the destructor it would go unnoticed.
bool write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// Appends the low byte first whatever the host's byte order, so 1 becomes the bytes 01 00.
void put16(QByteArray& out, quint16 v) {
    const quint16 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 2);
}

void put32(QByteArray& out, quint32 v) {
    const quint32 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 4);
}

// ICONDIR, one ICONDIRENTRY per image, then the images as PNG streams (read by Windows Vista on).
QByteArray ico_bytes(const QList<QImage>& images) {
    QList<QByteArray> pngs;
    for (const QImage& image : images)
        pngs << png_bytes(image);
    QByteArray out;
    put16(out, 0); // reserved
    put16(out, 1); // type: icon
    put16(out, static_cast<quint16>(images.size()));
    // The image data starts after the 6-byte header and one 16-byte entry per image: with seven
    // images the first PNG is at 6 + 16 * 7 = 118.
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int size = images[i].width();
        // 256 is stored as 0.
        out.append(static_cast<char>(size >= 256 ? 0 : size));
        out.append(static_cast<char>(size >= 256 ? 0 : size));
        out.append('\0'); // no palette
        out.append('\0'); // reserved
        put16(out, 1);    // colour planes
        put16(out, 32);   // bits per pixel
        put32(out, static_cast<quint32>(pngs[i].size()));
        put32(out, offset);
        // Each entry points just past the previous PNG, so the streams must be appended below in
        // this same order and with nothing between them.
        offset += static_cast<quint32>(pngs[i].size());
    }
    for (const QByteArray& png : pngs)
        out += png;
    return out;
}

bool render_png(const QString& svg_path, const QString& png_path, int size) {
    QSvgRenderer svg(svg_path);
    if (!svg.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(svg_path));
        return false;
    }
    if (!render(svg, size).save(png_path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(png_path));
        return false;
    }
    std::printf("%s\n", qPrintable(QDir::toNativeSeparators(png_path)));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Nothing is shown; the renderer only needs fonts and painting.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen while this object is constructed, so the variable has to be
    // set before it.
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // The list includes the program name, so two entries mean one argument.
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: kelvane_render_assets ASSETS_DIR\n");
        return 2;
    }
    const QDir assets(args[1]);
    bool ok = true;

    const QDir distros(assets.filePath("distros"));
    const QStringList sources = distros.entryList({"*.svg"}, QDir::Files, QDir::Name);
    // An empty folder makes the run fail, but the application icon is still rendered.
    if (sources.isEmpty()) {
        std::fprintf(stderr, "no SVG files in %s\n", qPrintable(distros.path()));
        ok = false;
    }
    for (const QString& name : sources) {
        // Drops the four characters of ".svg", so "name.svg" gives "name" and the PNG lands beside
        // it.
        const QString base = name.chopped(4);
        // The call stands left of && so that it runs even after an earlier failure; one bad file
        // doesn't stop the rest.
        ok = render_png(distros.filePath(name), distros.filePath(base + ".png"), 256) && ok;
    }

    const QString icon_svg = assets.filePath("icon/icon.svg");
    ok = render_png(icon_svg, assets.filePath("icon/icon.png"), 256) && ok;
    QSvgRenderer svg(icon_svg);
    // An unreadable icon needs no message here: render_png has just reported the same file and
    // cleared ok.
    if (svg.isValid()) {
        QList<QImage> images;
        // Each size is drawn from the vector source rather than scaled down from a larger bitmap.
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            images << render(svg, size);
        const QString ico = assets.filePath("icon/icon.ico");
        if (write_file(ico, ico_bytes(images))) {
            std::printf("%s\n", qPrintable(QDir::toNativeSeparators(ico)));
        } else {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(ico));
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
