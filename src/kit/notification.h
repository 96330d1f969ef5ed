#pragma once

#include <QFrame>

class QBoxLayout;
class QLabel;
class QToolButton;

namespace kit {

enum class NotificationKind { success, info, warning, error };

/// Transient banner at the top of the widget that raises it. Banners never overlap each other.
/// A page that names its header's free room (`set_band`, `add_band`) gets them there, beside its
/// title and clear of its controls: the newest at the right, older ones to its left while there is
/// room, the rest set aside until room frees. Otherwise they stack down from the top, centred.
/// Showing one never takes the keyboard focus; its close button is reached by Tab, and Enter,
/// Space or Escape on it closes the banner.
class Notification : public QFrame {
    Q_OBJECT
public:
    /// Shows a notification over `page`; gone after `duration_ms` (<= 0: until closed).
    static Notification* show(QWidget* page, NotificationKind kind, const QString& title,
                              const QString& content, int duration_ms);
    /// The room for `page`'s banners: a widget of its header row (the stretch beside the
    /// title), so that banners cover no control.
    static void set_band(QWidget* page, QWidget* band);
    /// Adds a stretching band to `row` and makes it `page`'s band; returns it.
    static QWidget* add_band(QWidget* page, QBoxLayout* row);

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
    bool eventFilter(QObject* watched, QEvent* event) override;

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
