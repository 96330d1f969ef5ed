#include "kit/icons.h"

#include "kit/icon_masks.h"
#include "kit/theme.h"

#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QThreadPool>

#include <array>
#include <iterator>
#include <mutex>
#include <vector>

// The resource is compiled into the static core library; pull it in explicitly so the linker
// keeps it.
static void init_kit_masks() {
    Q_INIT_RESOURCE(kit_masks);
}

namespace kit {

namespace {

QString mask_path(Icon which) {
    return QStringLiteral(":/kit/masks/%1.png").arg(QLatin1String(masks::names(which).mask));
}

/// The icon's strip of masks, read once, by whichever thread asks first (the preloading one or
/// the GUI thread); read-only after that.
const QImage& strip(Icon which) {
    struct Strips {
        std::array<QImage, std::size(all_icons)> images;
        std::array<std::once_flag, std::size(all_icons)> read;
    };
    static Strips strips;
    const auto index = size_t(which);
    std::call_once(strips.read[index], [&] {
        strips.images[index] = QImage(mask_path(which)).convertToFormat(QImage::Format_Grayscale8);
    });
    return strips.images[index];
}

bool has_masks(Icon which) {
    return strip(which).width() == masks::strip_width;
}

/// Coverage of the icon at `size` device pixels as an alpha-only image: the mask rendered at
/// exactly that size where there is one, else the nearest one scaled.
QImage coverage(Icon which, const QSize& size) {
    const QImage& all = strip(which);
    const int side = qBound(masks::min_px, qMin(size.width(), size.height()), masks::max_px);
    const QImage grey = all.copy(masks::offset(side), 0, side, side);
    QImage alpha(grey.width(), grey.height(), QImage::Format_Alpha8);
    for (int y = 0; y < grey.height(); ++y) {
        std::copy_n(grey.constScanLine(y), grey.width(), alpha.scanLine(y));
    }
    if (alpha.size() != size) {
        alpha = alpha.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return alpha;
}

/// Draws the mask at the exact device-pixel size asked for, so icons stay sharp at fractional
/// scale factors, in the tint of the theme or the one given.
class TintedMaskEngine : public QIconEngine {
public:
    TintedMaskEngine(Icon which, const QColor& color)
        : _which(which)
        , _color(color) {}

    QIconEngine* clone() const override { return new TintedMaskEngine(_which, _color); }
    QString key() const override { return QStringLiteral("kit_tinted_mask"); }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    bool isNull() override { return !has_masks(_which); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        if (dpr <= 0)
            dpr = 1.0;
        const QSize device_size = (QSizeF(rect.size()) * dpr).toSize();
        QPixmap pm = render(device_size, mode, state);
        pm.setDevicePixelRatio(dpr);
        painter->drawPixmap(rect.topLeft(), pm);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return render(size, mode, state);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        QPixmap pm = render(size, mode, state);
        pm.setDevicePixelRatio(scale);
        return pm;
    }

private:
    QColor tint(QIcon::Mode mode) const {
        QColor c = _color.isValid() ? _color : theme().color(Theme::Role::text_primary);
        if (mode == QIcon::Disabled) {
            if (_color.isValid())
                c.setAlphaF(c.alphaF() * 0.4f);
            else
                c = theme().color(Theme::Role::text_disabled);
        }
        return c;
    }

    QPixmap render(const QSize& size, QIcon::Mode mode, QIcon::State) const {
        if (size.isEmpty() || !has_masks(_which))
            return {};
        const QColor c = tint(mode);
        const QString cache_key = QStringLiteral("kit:%1:%2x%3:%4")
                                      .arg(int(_which))
                                      .arg(size.width())
                                      .arg(size.height())
                                      .arg(c.rgba(), 8, 16);
        QPixmap pm;
        if (QPixmapCache::find(cache_key, &pm))
            return pm;
        QImage img = coverage(_which, size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        {
            QPainter p(&img);
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(img.rect(), c);
        }
        pm = QPixmap::fromImage(img);
        QPixmapCache::insert(cache_key, pm);
        return pm;
    }

    Icon _which;
    QColor _color;
};

} // namespace

void preload_icons(std::initializer_list<Icon> which) {
    QThreadPool::globalInstance()->start([icons = std::vector<Icon>(which)] {
        for (const Icon icon : icons)
            strip(icon);
    });
}

QIcon icon(Icon which, const QColor& color) {
    static const bool loaded = [] {
        init_kit_masks();
        return true;
    }();
    Q_UNUSED(loaded);
    return QIcon(new TintedMaskEngine(which, color));
}

} // namespace kit
