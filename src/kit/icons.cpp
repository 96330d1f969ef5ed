#include "kit/icons.h"

#include "kit/theme.h"

#include <QFile>
#include <QIconEngine>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSvgRenderer>

// The resource is compiled into the static core library; pull it in explicitly so the linker
// keeps it.
static void init_kit_icons() {
    Q_INIT_RESOURCE(kit_icons);
}

namespace kit {

namespace {

struct IconFile {
    const char* name;
    bool filled;
};

IconFile icon_file(Icon which) {
    switch (which) {
    case Icon::home:
        return {"home", false};
    case Icon::connect:
        return {"plug_connected", false};
    case Icon::download:
        return {"arrow_download", false};
    case Icon::sync:
        return {"arrow_sync", false};
    case Icon::share:
        return {"share", false};
    case Icon::add_folder:
        return {"folder_add", false};
    case Icon::folder:
        return {"folder", false};
    case Icon::link:
        return {"link", false};
    case Icon::remove:
        return {"subtract_circle", false};
    case Icon::unpin:
        return {"pin_off", false};
    case Icon::more:
        return {"more_horizontal", false};
    case Icon::power:
        return {"power", false};
    case Icon::search:
        return {"search", false};
    case Icon::dismiss:
        return {"dismiss", false};
    case Icon::info:
        return {"info", true};
    case Icon::success:
        return {"checkmark_circle", true};
    case Icon::warning:
        return {"warning", true};
    case Icon::error:
        return {"dismiss_circle", true};
    case Icon::chevron_down:
        return {"chevron_down", false};
    case Icon::checkmark:
        return {"checkmark", false};
    case Icon::navigation:
        return {"navigation", false};
    case Icon::box:
        return {"box", false};
    }
    return {"info", false};
}

QString resource_path(Icon which, int design_size) {
    const IconFile f = icon_file(which);
    return QStringLiteral(":/kit/icons/%1_%2_%3.svg")
        .arg(QLatin1String(f.name))
        .arg(design_size)
        .arg(f.filled ? QStringLiteral("filled") : QStringLiteral("regular"));
}

/// Renders the SVG at the exact device-pixel size asked for, so icons stay sharp at
/// fractional scale factors, and tints its black paths.
class TintedSvgEngine : public QIconEngine {
public:
    TintedSvgEngine(Icon which, const QColor& color)
        : _which(which)
        , _color(color) {}

    QIconEngine* clone() const override { return new TintedSvgEngine(_which, _color); }
    QString key() const override { return QStringLiteral("kit_tinted_svg"); }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    bool isNull() override { return !QFile::exists(resource_path(_which, 20)); }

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
        if (size.isEmpty())
            return {};
        const QColor c = tint(mode);
        const int design = qMin(size.width(), size.height()) >= 24 ? 24 : 20;
        const QString path = resource_path(_which, design);
        const QString cache_key = QStringLiteral("kit:%1:%2x%3:%4")
                                      .arg(path)
                                      .arg(size.width())
                                      .arg(size.height())
                                      .arg(c.rgba(), 8, 16);
        QPixmap pm;
        if (QPixmapCache::find(cache_key, &pm))
            return pm;
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            // Parsed on a cache miss only; the SVGs are a few hundred bytes.
            QSvgRenderer svg(path);
            svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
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

QIcon icon(Icon which, const QColor& color) {
    static const bool loaded = [] {
        init_kit_icons();
        return true;
    }();
    Q_UNUSED(loaded);
    return QIcon(new TintedSvgEngine(which, color));
}

} // namespace kit
