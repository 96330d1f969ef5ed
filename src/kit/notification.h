#pragma once

#include <QFrame>

class QLabel;
class QToolButton;

namespace kit {

enum class NotificationKind { success, info, warning, error };

/// Transient banner at the top of the widget that raises it. Several stack without overlap
/// and close up when one leaves; never takes keyboard focus.
class Notification : public QFrame {
    Q_OBJECT
public:
    /// Shows a notification over `page`; gone after `duration_ms` (<= 0: until closed).
    static Notification* show(QWidget* page, NotificationKind kind, const QString& title,
                              const QString& content, int duration_ms);

    NotificationKind kind() const { return _kind; }
    QString title() const;
    QString content() const;
    int duration_ms() const { return _duration_ms; }
    QToolButton* close_button() const { return _close; }
    void close_now();

signals:
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Notification(QWidget* page, NotificationKind kind, const QString& title, const QString& content,
                 int duration_ms);
    NotificationKind _kind;
    int _duration_ms;
    QLabel* _title;
    QLabel* _content;
    QToolButton* _close;
    bool _closed = false;
};

} // namespace kit
