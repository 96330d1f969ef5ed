#pragma once

// What the USB page tests look at: its widgets by object name, its notifications, its workers
// and the usbipd.exe calls the substitute program received.

#include "app/pages/usb_page.h"
#include "kit/notification.h"
#include "support/sim_env.h"

#include <QAbstractButton>
#include <QTableWidget>
#include <QTest>
#include <QThread>

namespace usbtest {

template <typename T> T* child(QWidget* page, const char* name) {
    T* found = page->findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning("no widget named %s", name);
    return found;
}

/// Whether every worker thread below `root` has ended.
inline bool workers_idle(QObject* root) {
    for (const QThread* worker : root->findChildren<QThread*>()) {
        if (!worker->isFinished())
            return false;
    }
    return true;
}

inline QTableWidget* table(QWidget* page) {
    return child<QTableWidget>(page, "table");
}

/// The open notification with this title (and this content, unless null) in the page's window.
inline kit::Notification* notification(QWidget* page, const QString& title,
                                       const QString& content = QString()) {
    for (kit::Notification* n : page->window()->findChildren<kit::Notification*>()) {
        if (!n->isHidden() && n->title() == title && (content.isNull() || n->content() == content))
            return n;
    }
    return nullptr;
}

/// usbipd.exe calls whose command (second element) is `command`.
inline QList<QStringList> usbipd_calls(const simenv::SimEnvironment& env, const QString& command) {
    QList<QStringList> found;
    for (const QStringList& call : env.calls(QStringLiteral("usbipd.exe"))) {
        if (call.size() > 1 && call.at(1) == command)
            found << call;
    }
    return found;
}

/// Bus ids of the table's rows, top to bottom.
inline QStringList busids(QTableWidget* table) {
    QStringList ids;
    for (int row = 0; row < table->rowCount(); ++row)
        ids << (table->item(row, 0) ? table->item(row, 0)->text() : QString());
    return ids;
}

/// Rows with a selected cell.
inline QList<int> selected_rows(QTableWidget* table) {
    QList<int> rows;
    for (const QModelIndex& index : table->selectionModel()->selectedRows())
        rows << index.row();
    return rows;
}

/// Presses the row like a user: a click in its "Device" cell.
inline void click_row(QTableWidget* table, int row) {
    const QRect cell = table->visualRect(table->model()->index(row, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

inline void click(QWidget* page, const char* name) {
    QAbstractButton* button = child<QAbstractButton>(page, name);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace usbtest
