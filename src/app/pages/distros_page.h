#pragma once

#include "app/models/distro.h"
#include "app/pages/distros_polling.h"
#include "app/pages/running_changes.h"
#include "kit/card.h"
#include "kit/notification.h"
#include "kit/scroll_page.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <utility>

class QLabel;
class QMouseEvent;
class QPushButton;
class QThread;
class QTimer;
class QVBoxLayout;

namespace kit {
class EmptyState;
class IndeterminateProgressBar;
} // namespace kit

namespace kelvane {

class ActionWorker;
class FileSizeWorker;

/// The installed distributions as cards, with their actions, and the status polling that
/// follows an opened console until the new state shows.
class DistrosPage : public kit::ScrollPage {
    Q_OBJECT
public:
    explicit DistrosPage(QWidget* parent = nullptr);

    void set_default(const QString& name);
    void terminate_distro(const QString& name);
    void export_distro(const QString& name);
    void remove_distro(const QString& name);
    void launch_terminal(const QString& name);
    /// The export without its save dialog: the info notification, then the worker.
    void export_distro_to(const QString& name, const QString& path);

    /// The changes this page runs (set default, stop, export, remove, move, copy, conversion).
    const RunningChanges* running_changes() const { return _changes; }
    /// Another page's changes that touch distributions (the imports): their cards show them too.
    void watch_changes(const RunningChanges* other);
    /// Every running change on `name`, this page's and the watched ones.
    QList<RunningChange> changes_of(const QString& name) const;

    void shutdown_wsl();
    void open_in_explorer(const QString& name);
    void move_distro(const QString& name);
    /// The move without its folder dialog (a running one is still asked about).
    void move_distro_to(const QString& name, const QString& folder);
    void duplicate_distro(const QString& name);
    /// The copy without its dialog.
    void duplicate_distro_as(const QString& name, const QString& new_name,
                             const QString& install_dir);
    void convert_distro(const QString& name);

    // Read-only views of the polling fields.
    const QTimer* poll_timer() const { return _poll_timer; }
    int poll_count() const { return _poll_count; }
    int poll_max() const { return _POLL_MAX; }
    int last_distro_count() const { return _last_distro_count; }

    /// Gives the keyboard focus to where the user's work is: the first card, else the empty
    /// page's first step, else the Refresh button.
    void focus_work(Qt::FocusReason reason = Qt::OtherFocusReason);

    /// Asks whether to install WSL itself and opens the console that does; the next step of
    /// the page without wsl.exe.
    void install_wsl();

public slots:
    void refresh();
    void start_install_polling();

signals:
    /// "Go to Install" was pressed on the page without distributions.
    void install_requested();

private:
    void _build_header();
    void _build_cards_area();
    void _clear_cards();
    void _start(QThread* worker);
    void _start_action(ActionWorker* worker, void (DistrosPage::*on_done)(bool, const QString&));
    void _start_change(ActionWorker* worker, const RunningChange& change);
    /// This page's changes and the watched ones.
    QList<RunningChange> _all_changes() const;
    /// Says so and returns true when a running change puts a distribution into `folder`.
    bool _refuse_folder_in_use(const QString& folder);
    void _show_changes();
    /// The cards' change lines, with the archive sizes read last.
    void _show_change_lines();
    /// Starts one read of the running exports' archive sizes, unless one still runs.
    void _read_archive_sizes();
    /// After `removed` went: the card after it in `before`, or the one before it, or Refresh.
    void _focus_neighbour_of(const QString& removed, const QList<Distro>& before);

    void _on_distros_loaded(const QList<Distro>& distros);
    void _on_error(const QString& message);
    void _on_action_done(bool success, const QString& message);
    void _on_launch_done(bool success, const QString& message);
    void _on_explorer_done(bool success, const QString& message);
    void _on_wsl_install_done(bool success, const QString& message);
    /// The cards area with only `state` in it (the page without distributions or without WSL).
    void _show_state(kit::EmptyState* state);
    /// A change that may run for minutes (export, move, duplicate, conversion), told as it
    /// starts.
    void _start_long_change(ActionWorker* worker, const RunningChange& change, const QString& title,
                            const QString& content);
    const Distro* _distro(const QString& name) const;

    PollState _poll_state() const;
    void _apply_poll_state(const PollState& state, bool restart);

    QList<QThread*> _workers;
    QList<Distro> _distros; // of the last completed listing
    // Every name in the order it first appeared while the window is open: the cards keep their
    // places across listings, whatever order wsl.exe prints (it puts the default first).
    QStringList _card_order;
    // A distribution being removed while the focus was on its card, and whether the focus ring
    // showed: once it is gone the focus goes to its neighbour instead of anywhere.
    QString _removing_focus;
    bool _removing_ring = false;

    RunningChanges* _changes = nullptr;
    QList<const RunningChanges*> _watched;
    QTimer* _change_timer = nullptr; // ticks while a change runs: elapsed time, archive size
    // The growing archives' sizes as last read, by path; read on a thread, one read at a time.
    QHash<QString, qint64> _archive_sizes;
    QPointer<FileSizeWorker> _size_reader;
    // A failed listing's banner, until a listing succeeds: it says why the page is as it is.
    kit::StandingNotice _listing_note;

    QTimer* _poll_timer = nullptr;
    int _poll_count = 0;
    int _POLL_MAX = default_poll_max;
    int _last_distro_count = 0;

    QWidget* _content = nullptr;
    QWidget* _refresh_button = nullptr; // the header's last control: the cards follow it on Tab
    QVBoxLayout* _main_layout = nullptr;
    kit::IndeterminateProgressBar* _progress = nullptr;
    QWidget* _cards_widget = nullptr;
    QVBoxLayout* _cards_layout = nullptr;
};

/// One installed distribution: logo, name, default badge, state and version, and its actions.
/// A left press on the card opens a shell console in the distribution.
/// What a screen reader hears for a distribution's card: "Ubuntu-24.04, Running, WSL 2, default".
QString spoken_name(const Distro& distro);

class DistroCard : public kit::CardWidget {
    Q_OBJECT
public:
    DistroCard(const Distro& distro, DistrosPage* parent_page, QWidget* parent = nullptr);

    const Distro distro;
    DistrosPage* const parent_page;

    /// Shows the changes running on this distribution (none: the card as built) and disables
    /// the actions they block.
    /// `archive_sizes`: the exports' archive sizes by path, as last read.
    void show_changes(const QList<RunningChange>& changes,
                      const QHash<QString, qint64>& archive_sizes = {});

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void _build_ui();
    void _show_more_menu(QWidget* anchor);
    static std::pair<int, int> _action_column_widths();

    bool _allows(CardAction action, const QList<RunningChange>& changes) const;

    const bool _passing; // in a passing state: Converting, Exporting, Installing, Uninstalling
    QLabel* _change_label = nullptr;
    QMap<CardAction, QPushButton*> _actions;
};

} // namespace kelvane
