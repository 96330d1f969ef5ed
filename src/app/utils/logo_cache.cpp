#include "app/utils/logo_cache.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>

namespace kelvane {

namespace {

struct Logo {
    QDateTime modified;
    qint64 bytes = -1;
    bool readable = true;
    QHash<quint64, QPixmap> scaled; // by size and pixel ratio; the decoded file is not kept
};

QHash<QString, Logo>& logos() {
    static QHash<QString, Logo> cache; // main thread only
    return cache;
}

} // namespace

QPixmap logo_pixmap(const QString& path, int side, qreal dpr) {
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    Logo& logo = logos()[path];
    const QDateTime modified = info.lastModified();
    if (logo.modified != modified || logo.bytes != info.size()) {
        logo = Logo{modified, info.size(), true, {}};
    }
    if (!logo.readable)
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
