/*
 * Draws one icon afresh from its SVG source at each size from min_px to max_px and keeps only the
 * alpha of each drawing, copied into a shared grey strip at the column that offset() gives for
 * that size.
 */
#include "mask_render.h"

#include "kit/icon_masks.h"

#include <QDir>
#include <QPainter>
#include <QSvgRenderer>

namespace maskrender {

QImage render_strip(const QString& icons_dir, kit::Icon which, QString* error) {
    QImage strip(kit::masks::strip_width, kit::masks::max_px, QImage::Format_Grayscale8);
    // QImage starts with uninitialised pixels, and squares smaller than max_px leave rows below
    // them that the copy never writes.
    strip.fill(0);
    for (int px = kit::masks::min_px; px <= kit::masks::max_px; ++px) {
        const QString path = QDir(icons_dir).filePath(kit::masks::source_file(which, px));
        QSvgRenderer svg(path);
        if (!svg.isValid()) {
            if (error != nullptr)
                *error = QStringLiteral("cannot read %1").arg(path);
            return {};
        }
        // Drawn as the icons always were: antialiased, stretched over the whole square.
        QImage square(px, px, QImage::Format_ARGB32_Premultiplied);
        square.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter p(&square);
            p.setRenderHint(QPainter::Antialiasing);
            svg.render(&p, QRectF(0, 0, px, px));
        }
        const int left = kit::masks::offset(px);
        for (int y = 0; y < px; ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(square.constScanLine(y));
            uchar* to = strip.scanLine(y) + left;
            for (int x = 0; x < px; ++x)
                to[x] = uchar(qAlpha(from[x]));
        }
    }
    return strip;
}

} // namespace maskrender
