#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <QPointer>

class QBoxLayout;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;

namespace kit {

enum class NotificationKind { success, info, warning, error };

/// Transient banner of a page. On a page with a notification row (ScrollPage::add_head_row)
/// banners sit in that row under the header, newest at the left, older ones to its right while
/// they fit; the rest wait. Anywhere else they stack down from the top, centred.
///
/// A banner's time runs only while it can be seen: not while it waits for room, while its page
/// is not the one shown, or while the pointer rests on it; so none expires unseen. While the
/// pointer is in the row, the banners there stay where they are (a new one only takes free room
/// beside them). A content too long for the row's two lines ends in "…", whole in its tooltip.
/// Showing one never takes the keyboard focus; its close button is reached by Tab, and Enter,
/// Space or Escape on it closes the banner. A screen reader hears it as an alert (its title and
/// content) when it can first be seen.
class Notification : public QFrame {
    Q_OBJECT
public:
    /// Shows a notification on `page`; gone after `duration_ms` of being seen (<= 0: until
    /// closed).
    static Notification* show(QWidget* page, NotificationKind kind, const QString& title,
                              const QString& content, int duration_ms);
    /// A notification row for a page's head: the height of a banner of two lines, kept.
    static QWidget* make_row(QWidget* parent);
    /// The height a notification row keeps.
    static int row_height();

    NotificationKind kind() const { return _kind; }
    QString title() const;
    QString content() const { return _full_content; }
    int duration_ms() const { return _duration_ms; }
    /// The time left to be seen.
    int remaining_ms() const;
    QToolButton* close_button() const { return _close; }
    /// Adds a button before the close button (one per banner: "Run as administrator"); its
    /// click emits action_triggered() and closes the banner. The banner then waits to be
    /// answered or closed: its time no longer runs out.
    QPushButton* add_action(const QString& text);
    QPushButton* action_button() const { return _action; }
    /// Whether it has been announced to a screen reader (once, when it could first be seen).
    bool announced() const { return _announced; }
    void close_now();
    /// Fits the banner to `width` (a content too long for two lines elided) and returns the
    /// height it needs there.
    int fit_to(int width, int max_height);

signals:
    void closed();
    void action_triggered();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Notification(QWidget* page, NotificationKind kind, const QString& title, const QString& content,
                 int duration_ms);
    void _update_clock();

    NotificationKind _kind;
    int _duration_ms;
    QString _full_content;
    QLabel* _title;
    QLabel* _content;
    QToolButton* _close;
    QPushButton* _action = nullptr;
    QTimer* _clock;
    QElapsedTimer _running;
    int _remaining_ms;
    bool _hovered = false;
    bool _closed = false;
    bool _announced = false;
};

/// A page's one banner about a lasting condition (a listing that keeps failing): it stays until
/// cleared or closed, and the same text again shows no second banner.
class StandingNotice {
public:
    void show(QWidget* page, NotificationKind kind, const QString& title, const QString& content);
    void clear();
    /// The banner while it shows; null once cleared or closed.
    Notification* banner() const { return _banner; }

private:
    QPointer<Notification> _banner;
};

} // namespace kit
