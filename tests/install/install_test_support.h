#pragma once

// Shared by the install page's widget and end-to-end tests.

#include "app/pages/install_page.h"
#include "app/workers/wsl_worker.h"
#include "kit/notification.h"
#include "support/sim_env.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace install_test {

/// The items in the order the list shows them (released items pending deletion excluded).
inline QList<kelvane::AvailableDistroListItem*> items(kelvane::InstallPage* page) {
    QList<kelvane::AvailableDistroListItem*> result;
    auto* list = page->findChild<QWidget*>(QStringLiteral("list_widget"));
    if (!list || !list->layout()) {
        return result;
    }
    for (int i = 0; i < list->layout()->count(); ++i) {
        if (auto* item = qobject_cast<kelvane::AvailableDistroListItem*>(
                list->layout()->itemAt(i)->widget())) {
            result.append(item);
        }
    }
    return result;
}

inline QStringList item_names(kelvane::InstallPage* page) {
    QStringList names;
    for (auto* item : items(page)) {
        names.append(item->distro_name);
    }
    return names;
}

inline kelvane::AvailableDistroListItem* item_named(kelvane::InstallPage* page,
                                                    const QString& name) {
    for (auto* item : items(page)) {
        if (item->distro_name == name) {
            return item;
        }
    }
    return nullptr;
}

/// Every notification on screen with this title.
inline QList<kit::Notification*> notifications(const QString& title) {
    QList<kit::Notification*> found;
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* note = qobject_cast<kit::Notification*>(widget);
        if (note && note->title() == title) {
            found.append(note);
        }
    }
    return found;
}

inline kit::Notification* notification(const QString& title) {
    const auto found = notifications(title);
    return found.isEmpty() ? nullptr : found.last();
}

/// What the substitute wsl.exe writes on its error stream: UTF-16LE.
using simenv::utf16le;

/// A fresh folder that stands for the home folder for the rest of the test run, so that the
/// default import folder below it stays out of the real one.
inline std::unique_ptr<QTemporaryDir> temporary_home() {
    auto home = std::make_unique<QTemporaryDir>();
    if (home->isValid()) {
        qputenv("HOME", QFile::encodeName(home->path()));
        qputenv("USERPROFILE", QFile::encodeName(QDir::toNativeSeparators(home->path())));
    }
    return home;
}

/// The last call of `program` whose first argument is `first_arg`, or an empty list.
inline QStringList last_call(const simenv::SimEnvironment& env, const QString& program,
                             const QString& first_arg) {
    const auto calls = env.calls(program);
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
        if (it->size() > 1 && it->at(1) == first_arg) {
            return *it;
        }
    }
    return {};
}

/// Exports `distro` to `path` through the substitute wsl.exe, as the application would.
inline bool export_archive(const QString& distro, const QString& path) {
    kelvane::wsl::ExportDistroWorker worker(distro, path);
    QSignalSpy done(&worker, &kelvane::ActionWorker::done);
    worker.start();
    const bool reported = done.wait(30000);
    worker.wait();
    return reported && done.first().at(0).toBool() && QFileInfo::exists(path);
}

} // namespace install_test
