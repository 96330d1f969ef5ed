#include "kit/detail.h"

#include <QHashFunctions>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QtMath>

#include <unordered_map>

namespace kit::detail {

QRectF trimmed_to(const QRect& panel, const QRect& exposed, int reach) {
    QRectF r = QRectF(panel).adjusted(0.5, 0.5, -0.5, -0.5);
    if (exposed.top() > panel.top() + reach)
        r.setTop(exposed.top() - reach);
    if (exposed.bottom() < panel.bottom() - reach)
        r.setBottom(exposed.bottom() + reach);
    if (exposed.left() > panel.left() + reach)
        r.setLeft(exposed.left() - reach);
    if (exposed.right() < panel.right() - reach)
        r.setRight(exposed.right() + reach);
    return r;
}

namespace {

struct PatternKeyHash {
    std::size_t operator()(const PatternKey& k) const noexcept {
        return qHashMulti(0, k.kind, k.a, k.b, k.c, k.dpr_x100, k.corner);
    }
};

// The shape drawn once at the smallest size that still has a straight middle row and column:
// four corners of `corner` px around one middle pixel.
QPixmap pattern(const PatternKey& key, qreal dpr, const ShapePainter& draw) {
    static std::unordered_map<PatternKey, QPixmap, PatternKeyHash> patterns; // main thread only
    if (const auto found = patterns.find(key); found != patterns.end())
        return found->second;
    const int side = 2 * key.corner + 1;
    QImage image(QSize(side, side) * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        draw(p, QRectF(0, 0, side, side));
    }
    QPixmap made = QPixmap::fromImage(image);
    if (patterns.size() > 256) // a bound: looks, states and themes make a few dozen
        patterns.clear();
    patterns.emplace(key, made);
    return made;
}

} // namespace

void paint_nine_patch(QPainter& p, const QRect& rect, const QRect& exposed, PatternKey key,
                      const ShapePainter& draw, const QRectF& whole) {
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const int c = key.corner;
    const bool whole_pixels =
        qFuzzyCompare(dpr, qreal(qRound(dpr))) && p.transform().type() <= QTransform::TxTranslate;
    if (!whole_pixels || rect.width() <= 2 * c || rect.height() <= 2 * c) {
        // Pieces would not meet on whole device pixels: the shape itself.
        p.save();
        draw(p, whole);
        p.restore();
        return;
    }
    key.dpr_x100 = qRound(dpr * 100);
    const QPixmap made = pattern(key, dpr, draw);
    const int d = qRound(dpr);
    const int x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    const auto put = [&](const QRect& target, const QRect& source) {
        if (target.intersects(exposed))
            p.drawPixmap(target, made, QRect(source.topLeft() * d, source.size() * d));
    };
    put({x, y, c, c}, {0, 0, c, c});
    put({x + w - c, y, c, c}, {c + 1, 0, c, c});
    put({x, y + h - c, c, c}, {0, c + 1, c, c});
    put({x + w - c, y + h - c, c, c}, {c + 1, c + 1, c, c});
    // The sides stretch the pattern's middle column or row, so only their exposed stretch is
    // drawn; so is the middle, which is the pattern's middle pixel everywhere.
    const int left = qMax(x + c, exposed.left());
    const int right = qMin(x + w - c, exposed.right() + 1);
    if (right > left) {
        put({left, y, right - left, c}, {c, 0, 1, c});
        put({left, y + h - c, right - left, c}, {c, c + 1, 1, c});
    }
    const int top = qMax(y + c, exposed.top());
    const int bottom = qMin(y + h - c, exposed.bottom() + 1);
    if (bottom > top) {
        put({x, top, c, bottom - top}, {0, c, c, 1});
        put({x + w - c, top, c, bottom - top}, {c + 1, c, c, 1});
    }
    if (right > left && bottom > top)
        put({left, top, right - left, bottom - top}, {c, c, 1, 1});
}

void paint_rounded_panel(QPainter& p, const QRect& rect, const QRect& exposed, qreal radius,
                         const QColor& fill, const QColor& stroke) {
    const int corner = qCeil(radius) + 1;
    const auto draw = [&](QPainter& painter, const QRectF& box) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(stroke, 1));
        painter.setBrush(fill);
        painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    };
    // Drawn whole, the shape is trimmed to what is exposed.
    const QRectF whole = trimmed_to(rect, exposed, corner + 1).adjusted(-0.5, -0.5, 0.5, 0.5);
    paint_nine_patch(
        p, rect, exposed,
        PatternKey{0, fill.rgba(), stroke.rgba(), quint64(qRound(radius * 100)), 0, corner}, draw,
        whole);
}

} // namespace kit::detail
