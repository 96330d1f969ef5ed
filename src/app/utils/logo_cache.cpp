#include "app/utils/logo_cache.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>

namespace kelvane {

namespace {

struct Logo {
    quint64 looked_at = 0; // the listing that last looked at the file
    bool present = false;
    QDateTime modified;
    qint64 bytes = -1;
    bool readable = true;
    QHash<quint64, QPixmap> scaled; // by size and pixel ratio; the decoded file is not kept
};

QHash<QString, Logo>& logos() {
    static QHash<QString, Logo> cache; // main thread only
    return cache;
}

quint64 listing = 1;

} // namespace

void look_at_logo_files_again() {
    ++listing;
}

QPixmap logo_pixmap(const QString& path, int side, qreal dpr) {
    if (path.isEmpty())
        return {};
    Logo& logo = logos()[path];
    // The file is looked at once per listing, however many cards and items show it.
    if (logo.looked_at != listing) {
        const QFileInfo info(path);
        const bool present = info.isFile();
        const QDateTime modified = present ? info.lastModified() : QDateTime();
        const qint64 bytes = present ? info.size() : -1;
        if (present != logo.present || modified != logo.modified || bytes != logo.bytes)
            logo = Logo{listing, present, modified, bytes, true, {}};
        logo.looked_at = listing;
    }
    if (!logo.present || !logo.readable)
        return {};
    const int device_side = qMax(1, qRound(side * dpr));
    const quint64 key = (quint64(quint32(side)) << 32) | quint32(qRound(dpr * 1000));
    if (const auto found = logo.scaled.constFind(key); found != logo.scaled.cend())
        return *found;
    const QImage decoded = QImageReader(path).read();
    if (decoded.isNull()) {
        logo.readable = false;
        return {};
    }
    QPixmap scaled =
        QPixmap::fromImage(decoded.size() == QSize(device_side, device_side)
                               ? decoded
                               : decoded.scaled(device_side, device_side, Qt::IgnoreAspectRatio,
                                                Qt::SmoothTransformation));
    scaled.setDevicePixelRatio(dpr);
    logo.scaled.insert(key, scaled);
    return scaled;
}

} // namespace kelvane
