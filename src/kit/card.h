#pragma once

#include <QFrame>

namespace kit {

/// Rounded panel that shows hover and pressed looks and reacts to a press.
class CardWidget : public QFrame {
    Q_OBJECT
public:
    explicit CardWidget(QWidget* parent = nullptr);
    bool is_pressed() const { return _pressed; }

signals:
    void clicked(); // left press then release inside

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool _hover = false;
    bool _pressed = false;
};

/// Rounded panel without hover or press reactions.
class SimpleCardWidget : public QFrame {
    Q_OBJECT
public:
    explicit SimpleCardWidget(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kit
