/*
 * Draws two bars sliding over a thin track, timed by a looping animation whose value is the number
 * of milliseconds into the cycle. Showing the widget starts the animation and hiding it stops it;
 * each value change requests a repaint, and painting derives both bar positions from the current
 * value alone.
 */
#include "kit/busy_bar.h"

#include "kit/detail.h"

#include <QEasingCurve>
#include <QPainter>
#include <QVariantAnimation>

namespace kit {

namespace {

constexpr int cycle_ms = 2000;

QEasingCurve bar_curve() {
    QEasingCurve c(QEasingCurve::BezierSpline);
    c.addCubicBezierSegment(QPointF(0.4, 0), QPointF(0.6, 1), QPointF(1, 1));
    return c;
}

// Left edge of a bar, in units of its own width, `ms` into the cycle.
qreal bar_offset(qreal ms, qreal begin_ms, qreal end_ms, qreal from, qreal to,
                 const QEasingCurve& curve) {
    // Halfway through the first bar's run (750 of 0 to 1500) p is 0.5, the symmetric curve gives
    // 0.5 and the offset is -1 + 4 * 0.5 = 1 bar width.
    const qreal p = qBound<qreal>(0, (ms - begin_ms) / (end_ms - begin_ms), 1);
    return from + (to - from) * curve.valueForProgress(p);
}

} // namespace

IndeterminateProgressBar::IndeterminateProgressBar(QWidget* parent)
    : QWidget(parent)
    , _animation(new QVariantAnimation(this)) {
    detail::ensure_theme();
    // Hidden, it keeps its slot in the layout: a listing that starts or ends moves no content.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    setFixedHeight(3);
    // Both end values are qreal, so the animation interpolates between them; with the default
    // linear easing the value equals the elapsed milliseconds.
    _animation->setStartValue(0.0);
    _animation->setEndValue(qreal(cycle_ms));
    _animation->setDuration(cycle_ms);
    _animation->setLoopCount(-1);
    connect(_animation, &QVariantAnimation::valueChanged, this, [this] { update(); });
    detail::repaint_on_theme_change(this);
}

bool IndeterminateProgressBar::is_animating() const {
    return _animation->state() == QAbstractAnimation::Running;
}

QSize IndeterminateProgressBar::sizeHint() const {
    return {200, 3};
}

void IndeterminateProgressBar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    _animation->start();
}

void IndeterminateProgressBar::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    _animation->stop();
}

void IndeterminateProgressBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width();
    const qreal h = height();
    // Track: 1 px line through the middle.
    p.fillRect(QRectF(0, (h - 1) / 2, w, 1), theme().color(Theme::Role::strong_stroke));

    static const QEasingCurve curve = bar_curve();
    const qreal ms = _animation->currentValue().toReal();
    p.setPen(Qt::NoPen);
    p.setBrush(theme().color(Theme::Role::accent));
    p.setClipRect(rect());
    const auto bar = [&](qreal fraction, qreal begin, qreal end, qreal from, qreal to) {
        if (ms < begin || ms > end)
            return;
        const qreal bw = w * fraction;
        const qreal x = bar_offset(ms, begin, end, from, to, curve) * bw;
        p.drawRoundedRect(QRectF(x, 0, bw, h), 1.5, 1.5);
    };
    // Starts one bar width left of the widget and ends at 3 * 0.4 = 1.2 widget widths, past the
    // right edge. From 750 to 1500 ms both bars are drawn.
    bar(0.4, 0, 1500, -1.0, 3.0);
    bar(0.6, 750, 2000, -1.5, 1.66);
}

} // namespace kit
