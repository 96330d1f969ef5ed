#pragma once

// One Kelvane per user and session: a later start hands over to the running one and ends.

#include <QObject>
#include <QString>

#include <memory>

namespace platform {

namespace detail {
class MessageWindow;
}

/// On Windows: the first start owns a named mutex of the session's namespace and a hidden window
/// that a later start finds by its class; a later start asks that window to bring its
/// application forward. Elsewhere every start is the first. Made on the main thread.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    /// `key` names the instance (the application's is `user_instance_key`).
    explicit SingleInstance(const QString& key, QObject* parent = nullptr);
    ~SingleInstance() override;

    /// No other instance of the key ran when this one was made.
    bool is_first() const { return _first; }
    /// Asks the first instance to show itself; true when it answered. Waits for its answer (a
    /// bounded time), so only for a start that has no window yet.
    bool activate_first() const;

signals:
    /// A later start asked for the window (queued: the later start has its answer already).
    void activation_requested();

private:
    QString _key;
    bool _first = true;
#ifdef Q_OS_WIN
    std::unique_ptr<detail::MessageWindow> _window;
    void* _mutex = nullptr;
#endif
};

/// The application's key: its name and the user's, so that another user's Kelvane in the same
/// session (started with "Run as") is not taken for this user's.
QString user_instance_key();

} // namespace platform
