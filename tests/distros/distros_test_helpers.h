#pragma once

// What the distributions page tests look at: the cards, the notifications, the workers, the
// modal dialogs the page runs in a nested event loop, and the substitute programs' call log.

#include "app/pages/distros_page.h"
#include "kit/notification.h"
#include "support/sim_env.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

namespace distrostest {

using simenv::utf16le;

inline bool all_finished(const QObject* root) {
    const auto threads = root->findChildren<QThread*>();
    return std::all_of(threads.begin(), threads.end(), [](QThread* t) { return t->isFinished(); });
}

/// Waits until no worker below `root` runs and their signals have been handled (a handler may
/// start the next worker, as every action's refresh does).
[[nodiscard]] inline bool wait_idle(const QObject* root, int timeout_ms = 20000) {
    const QDeadlineTimer deadline(timeout_ms);
    while (!deadline.hasExpired()) {
        if (!QTest::qWaitFor([root] { return all_finished(root); }, int(deadline.remainingTime())))
            return false;
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (all_finished(root))
            return true;
    }
    return false;
}

/// Blocks until every worker below `root` has ended, so `root` may be destroyed.
inline void join_workers(const QObject* root) {
    for (QThread* thread : root->findChildren<QThread*>())
        thread->wait();
}

/// A widget of type W built against its own substitute state, seeded first since the pages list
/// while they are built; every worker below it has ended before it goes.
template <typename W> struct SimFixture {
    explicit SimFixture(const QList<simenv::SimDistro>& distros) {
        env.set_distros(distros);
        widget = std::make_unique<W>();
    }
    ~SimFixture() { join_workers(widget.get()); }

    simenv::SimEnvironment env;
    std::unique_ptr<W> widget;
};

/// The page's cards, top to bottom (cards scheduled for deletion are gone first).
inline QList<kelvane::DistroCard*> cards(QWidget* page) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return page->findChildren<kelvane::DistroCard*>();
}

inline QStringList card_names(QWidget* page) {
    QStringList names;
    for (kelvane::DistroCard* card : cards(page))
        names << card->distro.name;
    return names;
}

inline kelvane::DistroCard* card(QWidget* page, const QString& name) {
    for (kelvane::DistroCard* each : cards(page)) {
        if (each->distro.name == name)
            return each;
    }
    return nullptr;
}

inline QPushButton* button(QWidget* card, const QString& text) {
    for (QPushButton* each : card->findChildren<QPushButton*>()) {
        if (each->text() == text)
            return each;
    }
    return nullptr;
}

/// The status line of a card ("● {state}   WSL{version}").
inline QLabel* status_label(QWidget* card) {
    for (QLabel* label : card->findChildren<QLabel*>()) {
        if (label->text().startsWith(QStringLiteral("●")))
            return label;
    }
    return nullptr;
}

/// The notification with this title (and this content, unless null) raised in the page's window.
inline kit::Notification* notification(QWidget* page, const QString& title,
                                       const QString& content = QString()) {
    for (kit::Notification* n : page->window()->findChildren<kit::Notification*>()) {
        if (n->title() == title && (content.isNull() || n->content() == content))
            return n;
    }
    return nullptr;
}

/// Workers of type T the page has started for `name` (every worker is a child of the page).
template <typename T> int workers_for(QWidget* page, const QString& name) {
    int count = 0;
    for (T* worker : page->findChildren<T*>())
        count += worker->name == name ? 1 : 0;
    return count;
}

/// Answers the next modal dialog of type T once it is open: the page runs it in a nested event
/// loop, so the answer has to come from a timer inside that loop.
template <typename T> void when_modal(std::function<void(T*)> answer) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer)] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(dialog);
        }
    });
    poll->start();
}

/// The calls of wsl.exe, as argument vectors without the program name.
inline QList<QStringList> wsl_calls(const simenv::SimEnvironment& env) {
    QList<QStringList> calls;
    for (QStringList call : env.calls(QStringLiteral("wsl.exe"))) {
        call.removeFirst();
        calls << call;
    }
    return calls;
}

/// A distribution of the substitute wsl.exe.
inline simenv::SimDistro sim_distro(const QString& name, const QString& state = "Stopped",
                                    bool is_default = false) {
    simenv::SimDistro d;
    d.name = name;
    d.state = state;
    d.is_default = is_default;
    return d;
}

} // namespace distrostest
