#pragma once

#include <QWidget>

class QVariantAnimation;

namespace kit {

/// Indeterminate progress bar; animates only while it is visible, and keeps its room in the
/// layout while hidden.
class IndeterminateProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit IndeterminateProgressBar(QWidget* parent = nullptr);
    bool is_animating() const;
    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QVariantAnimation* _animation;
};

} // namespace kit
