#include "app/pages/distros_page.h"

#include "app/app_colors.h"
#include "app/pages/duplicate_dialog.h"
#include "app/pages/empty_states.h"
#include "app/pages/manage_dialogs.h"
#include "app/utils/logo_cache.h"
#include "app/workers/file_size_worker.h"
#include "app/workers/wsl_worker.h"
#include "kit/busy_bar.h"
#include "kit/buttons.h"
#include "kit/dialog.h"
#include "kit/empty_state.h"
#include "kit/labels.h"
#include "kit/menu.h"
#include "kit/notification.h"
#include "kit/rebuild.h"
#include "kit/scroll_page.h"
#include "platform/system.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace kelvane {

namespace {

constexpr int error_duration_ms = 5000;
constexpr int success_duration_ms = 3000;
// Also times the banners of move, duplicate and convert, which share _start_long_change with the
// export.
constexpr int exporting_duration_ms = 4000;

// The state is kept as wsl.exe printed it, so the comparison ignores case: "Running" and "RUNNING"
// both count. Every other text counts as not running.
bool is_running(const QString& state) {
    return state.toLower() == QLatin1String("running");
}

// The version a conversion goes to: the one the distribution is not.
QString other_version(const QString& version) {
    // Only the exact text "1" leads to "2"; "2" leads to "1".
    return version == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1");
}

// The test is on the optional and not on its value: a size of 0 is still shown, and only an unread
// size leaves the status as it is.
QString with_disk_size(const QString& status, const Distro& distro) {
    return distro.disk_bytes ? status + QStringLiteral("   ") + size_text(*distro.disk_bytes)
                             : status;
}

} // namespace

DistrosPage::DistrosPage(QWidget* parent)
    : kit::ScrollPage(parent) {
    setObjectName(QStringLiteral("DistrosPage"));

    _changes = new RunningChanges(this);
    _change_timer = new QTimer(this);
    _change_timer->setInterval(change_tick_ms);
    connect(_change_timer, &QTimer::timeout, this, &DistrosPage::_show_changes);
    connect(_changes, &RunningChanges::changed, this, &DistrosPage::_show_changes);

    _poll_timer = new QTimer(this);
    _poll_timer->setInterval(default_poll_interval_ms);
    connect(_poll_timer, &QTimer::timeout, this, &DistrosPage::refresh);

    _content = new QWidget(this);
    _content->setObjectName(QStringLiteral("distrosContent"));
    _main_layout = new QVBoxLayout(_content);
    _main_layout->setContentsMargins(30, 8, 30, 20); // under the fixed head
    _main_layout->setSpacing(12);
    _main_layout->setAlignment(Qt::AlignTop);
    set_content(_content);

    _build_header();
    _build_cards_area();
    refresh();
}

void DistrosPage::_build_header() {
    auto* header = new QHBoxLayout;
    header->addWidget(new kit::TitleLabel(tr("Installed Distributions"), _content));
    header->addStretch();
    auto* shutdown = new kit::PushButton(kit::Icon::power, tr("Shut Down WSL"), _content);
    shutdown->setObjectName(QStringLiteral("shutdown_btn"));
    shutdown->setToolTip(tr("Stop every running distribution and WSL itself"));
    connect(shutdown, &QAbstractButton::clicked, this, [this] {
        // The confirmation runs a nested event loop; not from inside the click.
        QMetaObject::invokeMethod(this, &DistrosPage::shutdown_wsl, Qt::QueuedConnection);
    });
    header->addWidget(shutdown);
    auto* refresh_button = new kit::ToolButton(kit::Icon::sync, _content);
    refresh_button->setToolTip(tr("Refresh"));
    connect(refresh_button, &QAbstractButton::clicked, this, &DistrosPage::refresh);
    header->addWidget(refresh_button);
    _refresh_button = refresh_button;
    add_head_row(header); // fixed; the notification row under it

    _progress = new kit::IndeterminateProgressBar(_content);
    _progress->setObjectName(QStringLiteral("progress"));
    _progress->hide();
    _main_layout->addWidget(_progress);
}

// Makes the first, empty container. _clear_cards later replaces both the widget and its layout, so
// neither pointer may be held across a listing.
void DistrosPage::_build_cards_area() {
    _cards_widget = new QWidget(_content);
    _cards_widget->setObjectName(QStringLiteral("cards_widget"));
    _cards_layout = new QVBoxLayout(_cards_widget);
    _cards_layout->setContentsMargins(0, 0, 0, 0);
    _cards_layout->setSpacing(10);
    _main_layout->addWidget(_cards_widget);
}

// The shown cards go with their container (deleted later); the new cards are made in an empty
// twin that shows once they are all there (kit/rebuild.h says why).
void DistrosPage::_clear_cards() {
    QWidget* fresh = kit::fresh_column(_cards_widget);
    kit::release_column(_cards_widget, fresh);
    // Both members must move to the twin together: new cards take _cards_widget as their parent,
    // while _show_changes walks _cards_layout.
    _cards_widget = fresh;
    // An unchecked cast: it relies on the fresh column being laid out by a QVBoxLayout.
    _cards_layout = static_cast<QVBoxLayout*>(fresh->layout());
}

// Connect a worker's signals before calling this. The thread runs from here on and could otherwise
// report before anyone listens.
void DistrosPage::_start(QThread* worker) {
    _workers.append(worker);
    worker->start();
}

// `on_done` decides what follows the worker: _on_action_done lists again, _on_launch_done starts
// polling, and _on_explorer_done only shows a banner.
void DistrosPage::_start_action(ActionWorker* worker,
                                void (DistrosPage::*on_done)(bool, const QString&)) {
    connect(worker, &ActionWorker::done, this, on_done);
    _start(worker);
}

void DistrosPage::_start_change(ActionWorker* worker, const RunningChange& change) {
    _changes->track(worker, change);
    _start_action(worker, &DistrosPage::_on_action_done);
}

QList<RunningChange> DistrosPage::_all_changes() const {
    QList<RunningChange> changes = _changes->all();
    for (const RunningChanges* other : _watched)
        changes += other->all();
    return changes;
}

bool DistrosPage::_refuse_folder_in_use(const QString& folder) {
    const std::optional<RunningChange> busy = change_into(_all_changes(), folder);
    if (busy)
        kit::Notification::show(this, kit::NotificationKind::error, tr("Error"),
                                folder_in_use_text(*busy, folder), error_duration_ms);
    return busy.has_value();
}

// Lets the cards show changes that run on another page. `other` is read again on later ticks and
// listings, so it must live as long as this page does; adding it twice would show its changes
// twice.
void DistrosPage::watch_changes(const RunningChanges* other) {
    _watched.append(other);
    connect(other, &RunningChanges::changed, this, &DistrosPage::_show_changes);
}

// This page's own changes come first, then those of the watched sources in the order they were
// added; the card prints them in that order.
QList<RunningChange> DistrosPage::changes_of(const QString& name) const {
    QList<RunningChange> changes = _changes->of(name);
    for (const RunningChanges* other : _watched)
        changes += other->of(name);
    return changes;
}

// Cards are rebuilt by every listing; the running changes live here and are shown again on
// whatever cards exist now.
void DistrosPage::_show_changes() {
    bool any = !_changes->is_empty();
    for (const RunningChanges* other : _watched)
        any = any || !other->is_empty();
    if (!any)
        _change_timer->stop();
    else if (!_change_timer->isActive())
        _change_timer->start();
    _read_archive_sizes();
    _show_change_lines();
}

void DistrosPage::_show_change_lines() {
    for (int i = 0; i < _cards_layout->count(); ++i) {
        if (auto* card = qobject_cast<DistroCard*>(_cards_layout->itemAt(i)->widget()))
            card->show_changes(changes_of(card->distro.name), _archive_sizes);
    }
}

// A stat of a growing archive on a slow or network drive can take seconds: never on this
// thread. A read that stalls is not queued behind: the next starts once it is done.
void DistrosPage::_read_archive_sizes() {
    QStringList paths;
    for (const RunningChange& change : _changes->all()) {
        if (change.kind == ChangeKind::export_distro && !change.path.isEmpty())
            paths << change.path;
    }
    for (auto it = _archive_sizes.begin(); it != _archive_sizes.end();)
        it = paths.contains(it.key()) ? std::next(it) : _archive_sizes.erase(it);
    if (paths.isEmpty() || (_size_reader && !_size_reader->isFinished()))
        return;
    auto* reader = new FileSizeWorker(paths, this);
    connect(reader, &FileSizeWorker::sizes, this,
            [this](const QList<QPair<QString, qint64>>& read) {
                for (const auto& [path, bytes] : read)
                    _archive_sizes.insert(path, bytes);
                _show_change_lines();
            });
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    _size_reader = reader;
    reader->start();
}

void DistrosPage::refresh() {
    _progress->show();
    // With the distributions in a passing state: a conversion's or an export's own card stays,
    // and one that another program changes shows its state.
    auto* worker = new wsl::ListInstalledWorker(wsl::Listed::with_passing, this);
    connect(worker, &wsl::ListInstalledWorker::result, this, &DistrosPage::_on_distros_loaded);
    connect(worker, &wsl::ListInstalledWorker::error, this, &DistrosPage::_on_error);
    connect(worker, &QThread::finished, this, [this] { _progress->hide(); });
    _start(worker);
}

namespace {

QList<Distro> in_first_seen_order(const QList<Distro>& distros, QStringList& order) {
    QHash<QString, qsizetype> rank;
    for (qsizetype i = 0; i < order.size(); ++i)
        rank.insert(order.at(i), i);
    for (const Distro& d : distros) {
        if (!rank.contains(d.name)) {
            rank.insert(d.name, order.size());
            order.append(d.name);
        }
    }
    QList<Distro> sorted = distros;
    std::stable_sort(sorted.begin(), sorted.end(), [&rank](const Distro& a, const Distro& b) {
        return rank.value(a.name) < rank.value(b.name);
    });
    return sorted;
}

} // namespace

void DistrosPage::_on_distros_loaded(const QList<Distro>& listed) {
    // Nothing moves under the pointer: Set as Default would otherwise send its card to the top
    // and put the next card's Set as Default where the pointer is.
    const QList<Distro> distros = in_first_seen_order(listed, _card_order);
    const QList<Distro> before = std::exchange(_distros, distros);
    QStringList names;
    for (const Distro& d : distros)
        names << d.name;
    emit names_listed(names);
    // A rebuild (every 2 s while polling) gives the keyboard focus back to the same card.
    const std::optional<kit::FocusSpot> focus = kit::focus_spot(_cards_widget);
    _clear_cards();
    look_at_logo_files_again();
    _listing_note.clear();
    if (distros.isEmpty()) {
        auto* empty = new kit::EmptyState(
            kit::Icon::box, tr("No WSL distributions found. Go to the Install tab to add one."),
            _cards_widget);
        empty->setObjectName(QStringLiteral("noDistrosState"));
        kit::set_rebuild_key(empty, empty->objectName());
        kit::PushButton* go = empty->add_button(tr("Go to Install"), kit::StepWeight::main);
        go->setObjectName(QStringLiteral("go_to_install_btn"));
        connect(go, &QAbstractButton::clicked, this, &DistrosPage::install_requested);
        _cards_layout->addWidget(empty);
    } else {
        for (const Distro& distro : distros)
            _cards_layout->addWidget(new DistroCard(distro, this, _cards_widget));
        _show_changes();
    }
    _cards_widget->show();
    kit::follow_in_tab_order(_refresh_button, _cards_widget);
    kit::roving_tab_stop(_cards_widget); // the column is one Tab stop; arrows inside
    kit::restore_focus(_cards_widget, focus);
    if (!_removing_focus.isEmpty() && !_distro(_removing_focus))
        _focus_neighbour_of(std::exchange(_removing_focus, QString()), before);
    // Polling waits for what settles: a distribution that is still installing is not yet the
    // new one it waits for.
    QList<Distro> settled;
    for (const Distro& d : distros) {
        if (!wsl::is_passing_state(d.state))
            settled.append(d);
    }
    _apply_poll_state(poll_step(_poll_state(), settled), false);
}

void DistrosPage::_on_error(const QString& message) {
    // Polling repeats a failing listing every few seconds: one banner tells it, until a listing
    // succeeds.
    _listing_note.show(this, kit::NotificationKind::error, tr("Error"), message);
    // Cards already shown stay; a page with none says why it has none, and what to do.
    if (!_distros.isEmpty())
        return;
    if (is_wsl_missing(message)) {
        kit::EmptyState* state = make_no_wsl_state(_cards_widget);
        connect(state->findChild<QPushButton*>(QStringLiteral("install_wsl_btn")),
                &QAbstractButton::clicked, this, [this] {
                    // The question runs a nested event loop; not from inside the click.
                    QMetaObject::invokeMethod(this, &DistrosPage::install_wsl,
                                              Qt::QueuedConnection);
                });
        _show_state(state);
    } else {
        _show_state(make_failed_state(tr("The distributions could not be listed."), message,
                                      _cards_widget));
    }
}

void DistrosPage::_show_state(kit::EmptyState* state) {
    const std::optional<kit::FocusSpot> focus = kit::focus_spot(_cards_widget);
    // The same state again (every tick of polling): nothing moves, the focus stays.
    const auto* shown = _cards_layout->count() == 1
                            ? qobject_cast<kit::EmptyState*>(_cards_layout->itemAt(0)->widget())
                            : nullptr;
    if (shown && shown->objectName() == state->objectName() && shown->text() == state->text()) {
        delete state;
        return;
    }
    _clear_cards();
    state->setParent(_cards_widget);
    _cards_layout->addWidget(state);
    _cards_widget->show();
    kit::follow_in_tab_order(_refresh_button, _cards_widget);
    kit::restore_focus(_cards_widget, focus);
}

void DistrosPage::_focus_neighbour_of(const QString& removed, const QList<Distro>& before) {
    // Only where the focus has nowhere better to be: the removed card took it along, or the
    // button it was parked on meanwhile (a banner's close button, the page). Not where the user
    // has moved it since.
    QWidget* now = window()->focusWidget();
    if (now && now->isVisible() && !notification_row()->isAncestorOf(now) &&
        !_cards_widget->isAncestorOf(now))
        return;
    const Qt::FocusReason reason = _removing_ring ? Qt::TabFocusReason : Qt::OtherFocusReason;
    qsizetype at = -1;
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (before.at(i).name == removed)
            at = i;
    }
    QList<QString> candidates;
    for (qsizetype i = at + 1; at >= 0 && i < before.size(); ++i)
        candidates << before.at(i).name;
    for (qsizetype i = at - 1; i >= 0; --i)
        candidates << before.at(i).name;
    for (const QString& name : candidates) {
        for (DistroCard* card : _cards_widget->findChildren<DistroCard*>()) {
            if (card->distro.name == name) {
                card->setFocus(reason);
                return;
            }
        }
    }
    _refresh_button->setFocus(reason);
}

void DistrosPage::focus_work(Qt::FocusReason reason) {
    QWidget* first = _cards_layout->count() > 0 ? _cards_layout->itemAt(0)->widget() : nullptr;
    if (auto* state = qobject_cast<kit::EmptyState*>(first))
        first = state->findChild<QPushButton*>();
    (first && first->focusPolicy() != Qt::NoFocus ? first : _refresh_button)->setFocus(reason);
}

void DistrosPage::install_wsl() {
    if (ActionWorker* worker = confirm_wsl_install(this, this))
        _start_action(worker, &DistrosPage::_on_wsl_install_done);
}

void DistrosPage::_on_wsl_install_done(bool success, const QString& message) {
    if (!success) {
        kit::Notification::show(this, kit::NotificationKind::error,
                                tr("Failed to Launch Installer"), message, error_duration_ms);
        return;
    }
    kit::Notification::show(this, kit::NotificationKind::success, tr("Installer Launched"), message,
                            success_duration_ms);
    // The distribution that wsl --install adds shows once it is registered.
    start_install_polling();
}

void DistrosPage::set_default(const QString& name) {
    _start_change(new wsl::SetDefaultWorker(name, this), {ChangeKind::set_default, name});
}

void DistrosPage::terminate_distro(const QString& name) {
    _start_change(new wsl::TerminateDistroWorker(name, this), {ChangeKind::stop, name});
}

void DistrosPage::export_distro(const QString& name) {
    const QString suggested = QDir::toNativeSeparators(
        QDir(platform::home_folder()).filePath(name + QStringLiteral(".tar")));
    const Distro* distro = _distro(name);
    const QList<wsl::ArchiveKind> offered =
        wsl::export_kinds(_capabilities, distro && distro->version == QLatin1String("2"));
    QString filter;
    const QString path = QFileDialog::getSaveFileName(this, tr("Export '%1'").arg(name), suggested,
                                                      wsl::export_filters(offered), &filter);
    if (path.isEmpty())
        return;
    const auto [target, kind] = wsl::export_target(path, filter, offered);
    export_distro_to(name, target, kind);
}

void DistrosPage::export_distro_to(const QString& name, const QString& chosen_path,
                                   wsl::ArchiveKind kind) {
    // The chooser answers with forward slashes on Windows too; the card and wsl.exe show the
    // system's form.
    const QString path = QDir::toNativeSeparators(chosen_path);
    _start_long_change(new wsl::ExportDistroWorker(name, path, kind, this),
                       {ChangeKind::export_distro, name, path}, tr("Exporting…"),
                       tr("Exporting '%1', please wait. This may take a while.").arg(name));
}

void DistrosPage::remove_distro(const QString& name) {
    kit::ConfirmDialog dialog(tr("Remove Distribution"),
                              tr("Are you sure you want to unregister '%1'?\n"
                                 "This will permanently delete all data in this "
                                 "distribution.")
                                  .arg(name),
                              this,
                              // Removal cannot be undone: Enter alone must not confirm it.
                              {tr("Remove"), kit::DefaultAnswer::cancel});
    // Where the focus stood before the question took it.
    const std::optional<kit::FocusSpot> spot = kit::focus_spot(_cards_widget);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (spot && spot->key == name) {
        _removing_focus = name;
        _removing_ring = spot->ring;
    }
    _start_change(new wsl::UnregisterDistroWorker(name, this), {ChangeKind::remove, name});
}

// Not tracked as a change: the card shows no text for it, and the main window does not wait for it
// when closing.
void DistrosPage::launch_terminal(const QString& name) {
    _start_action(new wsl::LaunchDistroTerminalWorker(name, this), &DistrosPage::_on_launch_done);
}

void DistrosPage::shutdown_wsl() {
    // It says what it would cut: an export's archive left incomplete, a half-made copy, ...
    const QString cuts = shutdown_cuts_text(_all_changes());
    kit::ConfirmDialog dialog(tr("Shut Down WSL"),
                              tr("Shut down WSL now?\nEvery running distribution "
                                 "stops, and the programs running in it are closed.") +
                                  (cuts.isEmpty() ? QString() : u'\n' + cuts),
                              this,
                              // Closes every program in every distribution: never on Enter alone.
                              {tr("Shut Down"), kit::DefaultAnswer::cancel});
    if (dialog.exec() != QDialog::Accepted)
        return;
    _start_change(new wsl::ShutdownWslWorker(this), {ChangeKind::shutdown, QString()});
}

void DistrosPage::open_in_explorer(const QString& name) {
    _start_action(new wsl::OpenInExplorerWorker(name, this), &DistrosPage::_on_explorer_done);
}

void DistrosPage::move_distro(const QString& name) {
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("Move '%1'").arg(name), platform::home_folder());
    if (folder.isEmpty())
        return;
    move_distro_to(name, QDir::toNativeSeparators(folder));
}

void DistrosPage::move_distro_to(const QString& name, const QString& target) {
    if (_refuse_folder_in_use(target))
        return;
    const Distro* distro = _distro(name);
    const bool running = distro != nullptr && is_running(distro->state);
    if (running) {
        kit::ConfirmDialog dialog(
            tr("Move Distribution"),
            tr("'%1' is running. It must stop before it moves to:\n%2\nStop it and "
               "move it now?")
                .arg(name, target),
            this, {tr("Move"), kit::DefaultAnswer::cancel});
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    using StopFirst = wsl::MoveDistroWorker::StopFirst;
    _start_long_change(
        new wsl::MoveDistroWorker(name, target, running ? StopFirst::yes : StopFirst::no, this),
        {ChangeKind::move, name, {}, target}, tr("Moving…"),
        tr("Moving '%1', please wait. This may take a while.").arg(name));
}

void DistrosPage::duplicate_distro(const QString& name) {
    QStringList installed;
    for (const Distro& d : std::as_const(_distros))
        installed << d.name;
    DuplicateDialog dialog(name, installed, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    duplicate_distro_as(name, dialog.new_name(), dialog.install_dir());
}

void DistrosPage::duplicate_distro_as(const QString& name, const QString& new_name,
                                      const QString& install_dir) {
    if (_refuse_folder_in_use(install_dir))
        return;
    _start_long_change(new wsl::DuplicateDistroWorker(name, new_name, install_dir, this),
                       {ChangeKind::duplicate, name, {}, install_dir, new_name}, tr("Duplicating…"),
                       tr("Duplicating '%1', please wait. This may take a while.").arg(name));
}

void DistrosPage::resize_disk(const QString& name) {
    const Distro* distro = _distro(name);
    if (distro == nullptr)
        return;
    DiskLimitDialog dialog(name, distro->disk_bytes, this);
    if (dialog.exec() != QDialog::Accepted || !dialog.size_gb())
        return;
    const int size_gb = *dialog.size_gb();
    // The listing may have changed while the question was open.
    distro = _distro(name);
    const bool running = distro != nullptr && is_running(distro->state);
    if (running) {
        kit::ConfirmDialog stop(
            tr("Disk Size Limit"),
            QStringLiteral("'%1' is running. It must stop before its disk size limit changes to "
                           "%2 GB.\nStop it and change the limit now?")
                .arg(name, QString::number(size_gb)),
            this, {tr("Change Limit"), kit::DefaultAnswer::cancel});
        if (stop.exec() != QDialog::Accepted)
            return;
    }
    using StopFirst = wsl::StopFirst;
    _start_long_change(new OperationWorker(
                           [=] {
                               return wsl::resize_disk(name, size_gb,
                                                       running ? StopFirst::yes : StopFirst::no);
                           },
                           this),
                       {ChangeKind::resize, name}, tr("Resizing…"),
                       tr("Changing the disk size limit of '%1', please wait.").arg(name));
}

void DistrosPage::set_default_user(const QString& name) {
    DefaultUserDialog dialog(name, this);
    if (dialog.exec() != QDialog::Accepted || user_name_problem(dialog.user()))
        return;
    const QString user = dialog.user();
    _start_change(new OperationWorker([=] { return wsl::set_default_user(name, user); }, this),
                  {ChangeKind::default_user, name});
}

void DistrosPage::set_capabilities(const wsl::Capabilities& capabilities) {
    _capabilities = capabilities;
}

void DistrosPage::convert_distro(const QString& name) {
    const Distro* distro = _distro(name);
    if (distro == nullptr)
        return;
    const QString version = other_version(distro->version);
    kit::ConfirmDialog dialog(
        tr("Convert Distribution"),
        tr("Convert '%1' to WSL %2?\nConversion can take a long time, up to many "
           "minutes for a large distribution. It is stopped while it converts.")
            .arg(name, version),
        this, {tr("Convert"), kit::DefaultAnswer::cancel});
    if (dialog.exec() != QDialog::Accepted)
        return;
    _start_long_change(
        new wsl::ConvertDistroWorker(name, version, this), {ChangeKind::convert, name},
        tr("Converting…"),
        tr("Converting '%1' to WSL %2, please wait. This may take a while.").arg(name, version));
}

void DistrosPage::_start_long_change(ActionWorker* worker, const RunningChange& change,
                                     const QString& title, const QString& content) {
    kit::Notification::show(this, kit::NotificationKind::info, title, content,
                            exporting_duration_ms);
    _start_change(worker, change);
}

// Points into _distros and so holds only until the next listing; do not keep it across a dialog.
// Null when no entry has exactly this name, case included.
const Distro* DistrosPage::_distro(const QString& name) const {
    for (const Distro& d : _distros) {
        if (d.name == name)
            return &d;
    }
    return nullptr;
}

void DistrosPage::_on_explorer_done(bool success, const QString& message) {
    if (success)
        kit::Notification::show(this, kit::NotificationKind::success, tr("Success"), message,
                                success_duration_ms);
    else
        kit::Notification::show(this, kit::NotificationKind::error, tr("Error"), message,
                                error_duration_ms);
}

void DistrosPage::_on_action_done(bool success, const QString& message) {
    if (success)
        kit::Notification::show(this, kit::NotificationKind::success, tr("Success"), message,
                                success_duration_ms);
    else
        kit::Notification::show(this, kit::NotificationKind::error, tr("Error"), message,
                                error_duration_ms);
    refresh();
}

void DistrosPage::_on_launch_done(bool success, const QString& message) {
    if (!success) {
        kit::Notification::show(this, kit::NotificationKind::error, tr("Error"), message,
                                error_duration_ms);
        return;
    }
    kit::Notification::show(this, kit::NotificationKind::success, tr("Success"), message,
                            success_duration_ms);
    _apply_poll_state(poll_console_opened(_poll_state()), true);
}

void DistrosPage::start_install_polling() {
    _apply_poll_state(poll_install_started(_poll_state()), true);
}

// Whether polling runs, and at what interval, is read from the timer itself, so those two values
// cannot drift from it; only the counters are members. The values are given by position and must
// follow the field order of PollState.
PollState DistrosPage::_poll_state() const {
    return {_poll_timer->isActive(), _poll_count, _POLL_MAX, _poll_timer->interval(),
            _last_distro_count};
}

// The counterpart of _poll_state(): writes a computed state back to the counters and the timer.
// Change polling through this pair, so that both stay in step.
void DistrosPage::_apply_poll_state(const PollState& state, bool restart) {
    _poll_count = state.count;
    _POLL_MAX = state.max;
    _last_distro_count = state.last_count;
    if (!state.active)
        _poll_timer->stop();
    // QTimer restarts a running timer on a new interval; only a real change may do that.
    if (_poll_timer->interval() != state.interval_ms)
        _poll_timer->setInterval(state.interval_ms);
    // With `restart` false a running timer finishes its current countdown; with true it begins a
    // full interval again. An inactive state starts nothing in either case.
    if (state.active && (restart || !_poll_timer->isActive()))
        _poll_timer->start();
}

QString spoken_name(const Distro& distro) {
    return distro.is_default
               ? DistroCard::tr("%1, %2, WSL %3, default")
                     .arg(distro.name, distro.state, distro.version)
               : DistroCard::tr("%1, %2, WSL %3").arg(distro.name, distro.state, distro.version);
}

// Each column of action buttons is as wide as the widest of its texts in the language shown
// (120 at least), the same on every card so that the columns line up; measured once per language.
std::pair<int, int> DistroCard::_action_column_widths() {
    static QHash<QString, std::pair<int, int>> widths;
    const QString set_default = tr("Set as Default"), stop = tr("Stop");
    const QString export_text = tr("Export"), remove = tr("Remove");
    const QString key = QStringList{set_default, stop, export_text, remove}.join(u'\n');
    if (const auto found = widths.constFind(key); found != widths.constEnd())
        return *found;
    const int least = 120;
    const std::pair<int, int> measured{
        std::max({least, kit::PrimaryPushButton(set_default).sizeHint().width(),
                  kit::PushButton(stop).sizeHint().width()}),
        std::max({least, kit::PushButton(kit::Icon::share, export_text).sizeHint().width(),
                  kit::PushButton(remove).sizeHint().width()})};
    widths.insert(key, measured);
    return measured;
}

DistroCard::DistroCard(const Distro& distro, DistrosPage* parent_page, QWidget* parent)
    : kit::CardWidget(parent)
    , distro(distro)
    , parent_page(parent_page)
    , _passing(wsl::is_passing_state(distro.state)) {
    // What a press does, for the mouse and for the keyboard (Enter or Space on the card); a
    // distribution that wsl.exe is changing has no shell to open.
    if (!_passing) {
        setCursor(Qt::PointingHandCursor);
        set_keyboard_pressable(true);
        setToolTip(tr("Open a shell in '%1'").arg(distro.name));
    } else {
        // The state as wsl.exe prints it, which no language translates.
        setToolTip(tr("'%1' is in the state %2; its actions wait until that ends.")
                       .arg(distro.name, distro.state));
    }
    setAccessibleName(spoken_name(distro));
    setAccessibleDescription(toolTip());
    kit::set_rebuild_key(this, distro.name);
    _build_ui();
}

void DistroCard::_build_ui() {
    setFixedHeight(110);
    auto* root = kit::quiet_layout<QHBoxLayout>(this);
    root->setContentsMargins(16, 12, 16, 12);
    root->setSpacing(16);

    auto* logo = new QLabel(this);
    logo->setFixedSize(64, 64);
    logo->setScaledContents(true);
    logo->setAlignment(Qt::AlignCenter);
    if (const QPixmap pixmap = logo_pixmap(distro.logo_path, 64, logo->devicePixelRatioF());
        !pixmap.isNull())
        logo->setPixmap(pixmap);
    root->addWidget(logo);

    auto* text_column = new QVBoxLayout;
    text_column->setSpacing(4);
    auto* name_row = new QHBoxLayout;
    auto* name = new kit::ElidedSubtitleLabel(distro.name, this);
    name->setObjectName(QStringLiteral("nameLabel"));
    name_row->addWidget(name);
    if (distro.is_default) {
        auto* badge = new kit::Badge(QStringLiteral("  ★ %1  ").arg(tr("Default")),
                                     app_shades(AppColor::default_badge),
                                     app_shades(AppColor::default_badge_text), this);
        badge->setObjectName(QStringLiteral("defaultBadge"));
        name_row->addWidget(badge, 0, Qt::AlignVCenter); // a pill, not a column
    }
    name_row->addStretch();
    text_column->addLayout(name_row);
    const bool running = is_running(distro.state);
    // The palette, not a style sheet: a style sheet gives every card a style of its own.
    // #107C10 and #797775 in the light theme; legible shades of them on the dark cards.
    auto* status = new kit::CaptionLabel(
        with_disk_size(QStringLiteral("● %1   WSL%2").arg(distro.state, distro.version), distro),
        app_shades(running ? AppColor::status_running : AppColor::status_stopped), this);
    text_column->addWidget(status);
    _change_label = new kit::CaptionLabel(QString(), this);
    _change_label->setObjectName(QStringLiteral("changeStatus"));
    // Its room is kept while it is hidden: the name and the state do not move when it comes.
    QSizePolicy keep_room = _change_label->sizePolicy();
    keep_room.setRetainSizeWhenHidden(true);
    _change_label->setSizePolicy(keep_room);
    _change_label->hide();
    text_column->addWidget(_change_label);
    root->addLayout(text_column);
    root->addStretch();

    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    grid->setAlignment(Qt::AlignVCenter);
    const std::pair<int, int> widths = _action_column_widths();
    const auto fixed_width = [widths](QPushButton* button, int column) {
        button->setFixedWidth(column == 0 ? widths.first : widths.second);
        return button;
    };
    // The dialogs of export and remove run a nested event loop, and a listing that completes
    // meanwhile deletes this card; so the page is called from an event of its own, never from
    // inside this card's click.
    const auto later = [page = parent_page,
                        name = distro.name](void (DistrosPage::*op)(const QString&)) {
        QMetaObject::invokeMethod(
            page, [page, name, op] { (page->*op)(name); }, Qt::QueuedConnection);
    };

    if (distro.is_default) {
        grid->addItem(new QSpacerItem(widths.first, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), 0,
                      0);
    } else {
        auto* set_default = fixed_width(new kit::PrimaryPushButton(tr("Set as Default"), this), 0);
        connect(set_default, &QAbstractButton::clicked, this,
                [this] { parent_page->set_default(distro.name); });
        grid->addWidget(set_default, 0, 0);
        _actions.insert(CardAction::set_default, set_default);
    }
    auto* export_button = fixed_width(new kit::PushButton(kit::Icon::share, tr("Export"), this), 1);
    export_button->setToolTip(tr("Export this distribution to a .tar file"));
    connect(export_button, &QAbstractButton::clicked, this,
            [later] { later(&DistrosPage::export_distro); });
    grid->addWidget(export_button, 0, 1);
    _actions.insert(CardAction::export_distro, export_button);
    if (running) {
        auto* stop = fixed_width(new kit::PushButton(tr("Stop"), this), 0);
        connect(stop, &QAbstractButton::clicked, this,
                [this] { parent_page->terminate_distro(distro.name); });
        grid->addWidget(stop, 1, 0);
        _actions.insert(CardAction::stop, stop);
    }
    auto* remove = fixed_width(new kit::PushButton(tr("Remove"), this), 1);
    connect(remove, &QAbstractButton::clicked, this,
            [later] { later(&DistrosPage::remove_distro); });
    grid->addWidget(remove, 1, 1);
    _actions.insert(CardAction::remove, remove);
    root->addLayout(grid);

    auto* more = new kit::ToolButton(kit::Icon::more, this);
    more->setObjectName(QStringLiteral("more_btn"));
    more->setToolTip(tr("More actions"));
    more->setAccessibleName(tr("More actions for %1").arg(distro.name));
    connect(more, &QAbstractButton::clicked, this, [this, more] { _show_more_menu(more); });
    root->addWidget(more, 0, Qt::AlignVCenter);
    if (_passing)
        show_changes({});
}

void DistroCard::_show_more_menu(QWidget* anchor) {
    // Shown without a nested event loop: a listing that completes while it is open deletes
    // this card, and the menu with it; its actions reach the page one event later by name.
    auto* menu = new kit::Menu(this);
    menu->setObjectName(QStringLiteral("more_menu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QList<RunningChange> changes = parent_page->changes_of(distro.name);
    // What this wsl.exe or this distribution cannot do stays in the menu, disabled, saying why.
    menu->setToolTipsVisible(true);
    const auto add = [&, menu, page = parent_page, name = distro.name](
                         const QString& text, void (DistrosPage::*op)(const QString&),
                         std::optional<CardAction> action, const QString& why_not = {}) {
        QAction* item = menu->addAction(text);
        item->setEnabled(why_not.isEmpty() && (action ? _allows(*action, changes) : !_passing));
        if (!why_not.isEmpty())
            item->setToolTip(why_not);
        connect(item, &QAction::triggered, page, [page, name, op] {
            QMetaObject::invokeMethod(
                page, [page, name, op] { (page->*op)(name); }, Qt::QueuedConnection);
        });
    };
    add(tr("Open in File Explorer"), &DistrosPage::open_in_explorer, std::nullopt);
    menu->addSeparator();
    const wsl::Capabilities& wsl_can = parent_page->capabilities();
    const auto unless = [&wsl_can](wsl::Feature feature) {
        return wsl_can.has(feature) ? QString() : wsl::needs_newer_wsl_text();
    };
    const bool wsl2 = distro.version == QLatin1String("2");
    const QString wsl2_only = tr("Only a WSL 2 distribution has a virtual disk.");
    add(tr("Move…"), &DistrosPage::move_distro, CardAction::move, unless(wsl::Feature::move));
    add(tr("Duplicate…"), &DistrosPage::duplicate_distro, CardAction::duplicate);
    add(tr("Convert to WSL %1").arg(other_version(distro.version)), &DistrosPage::convert_distro,
        CardAction::convert);
    menu->addSeparator();
    add(tr("Disk size limit…"), &DistrosPage::resize_disk, CardAction::resize,
        wsl2 ? unless(wsl::Feature::resize_disk) : wsl2_only);
    add(tr("Default user…"), &DistrosPage::set_default_user, CardAction::default_user,
        unless(wsl::Feature::default_user));
    // Below the button, right edges aligned, so it opens towards the card.
    menu->popup(
        anchor->mapToGlobal(QPoint(anchor->width() - menu->sizeHint().width(), anchor->height())));
}

void DistroCard::show_changes(const QList<RunningChange>& changes,
                              const QHash<QString, qint64>& archive_sizes) {
    QStringList lines;
    for (const RunningChange& change : changes)
        lines << change_status_text(change, archive_sizes.value(change.path, -1));
    _change_label->setText(lines.join(QStringLiteral("   ")));
    _change_label->setVisible(!lines.isEmpty());
    for (auto it = _actions.cbegin(); it != _actions.cend(); ++it)
        it.value()->setEnabled(_allows(it.key(), changes));
}

// A change of Kelvane's says what it blocks. Without one, a distribution in a passing state is
// being changed by another program: only its removal is offered (wsl.exe refuses it while the
// change runs, and it clears a half-made one that is left in that state).
bool DistroCard::_allows(CardAction action, const QList<RunningChange>& changes) const {
    if (!changes.isEmpty())
        return std::none_of(changes.begin(), changes.end(), [&](const RunningChange& change) {
            return blocks(change.kind, action);
        });
    return !_passing || action == CardAction::remove;
}

void DistroCard::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !_passing)
        parent_page->launch_terminal(distro.name);
    kit::CardWidget::mousePressEvent(event);
}

} // namespace kelvane
