#pragma once

#include "app/models/catalogue_entry.h"
#include "app/workers/installer_command.h"
#include "app/workers/wsl_capabilities.h"
#include "kit/card.h"
#include "kit/rebuild.h"
#include "kit/scroll_page.h"

#include <QList>
#include <QPointer>

#include <optional>

class QLabel;
class QThread;
class QTimer;
class QVBoxLayout;

namespace kit {
class BodyLabel;
class IndeterminateProgressBar;
class CaptionLabel;
class LineEdit;
class PushButton;
class PrimaryPushButton;
class SearchLineEdit;
class SegmentedWidget;
class SimpleCardWidget;
} // namespace kit

namespace kelvane {

class InstallPage;
class RunningChanges;

/// One catalogue entry in the install page's list; a press with any button selects it.
class AvailableDistroListItem : public kit::CardWidget {
    Q_OBJECT
public:
    AvailableDistroListItem(const QString& name, const QString& friendly_name, InstallPage* page,
                            QWidget* parent = nullptr);

    /// Shows or clears the selection border.
    void set_selected(bool selected);
    /// Puts the logo in its square, once; the page calls it when it shows.
    void load_logo();

    const QString distro_name;
    const QString friendly_name;
    InstallPage* const parent_page;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QLabel* _logo = nullptr;
    bool _logo_loaded = false;
};

/// Adds distributions: installs one of the online catalogue in a console, or imports a .tar.
class InstallPage : public kit::ScrollPage {
    Q_OBJECT
public:
    explicit InstallPage(QWidget* parent = nullptr);

    /// Makes `card` the selection; called by the item on a press.
    void select_card(AvailableDistroListItem* card);

    /// The imports that run now.
    const RunningChanges* running_changes() const { return _changes; }
    /// Another page's changes that put distributions into folders (copies, moves): an import
    /// into one of their folders is refused while they run.
    void watch_changes(const RunningChanges* other);

    /// What this wsl.exe can do: the install options and the kinds of file the import takes.
    void set_capabilities(const wsl::Capabilities& capabilities);
    /// The installed names, which a name chosen in the install options must not repeat.
    void set_installed_names(const QStringList& names);

signals:
    void distro_installed();
    void install_launched();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void _build_ui();
    kit::SimpleCardWidget* _build_catalogue_panel();
    kit::SimpleCardWidget* _build_import_panel();
    void _switch_tab(const QString& key);

    void _load_available();
    void _on_available_loaded(const QList<CatalogueEntry>& entries);
    void _populate_list(const QList<CatalogueEntry>& entries);
    void _clear_list();
    void _filter(const QString& text);
    void _install_selected(const wsl::InstallOptions& options = {});
    /// Asks for the install options, then installs with them.
    void _install_with_options();
    /// Install options is offered with a selection where this wsl.exe has them.
    void _update_install_buttons();
    void _on_install_done(bool success, const QString& message);
    void _on_error(const QString& message);
    /// What the empty list area says: the listing's failure, or that nothing matches.
    enum class ListEmpty { by_listing, by_filter };
    void _show_list_state(ListEmpty why);
    void _install_wsl();

    void _browse_install_dir();
    void _browse_tar();
    void _update_import_btn();
    void _run_import();
    void _on_import_done(bool success, const QString& message);
    void _show_import_elapsed();
    void _start(QThread* worker);

    QList<QThread*> _workers;
    wsl::Capabilities _capabilities;
    QStringList _installed_names;
    QList<CatalogueEntry> _all_distros;
    // The last listing's failure, until a listing succeeds.
    std::optional<QString> _listing_error;
    // Guarded: a released item may still be pending deletion when a press arrives.
    QPointer<AvailableDistroListItem> _selected_card;
    // Where the focus stood in the list that a reload emptied, until the listing reports.
    std::optional<kit::FocusSpot> _pending_focus;

    QWidget* _content = nullptr;
    QVBoxLayout* _main_layout = nullptr;
    kit::SegmentedWidget* _tab_bar = nullptr;
    kit::SimpleCardWidget* _catalogue_panel = nullptr;
    kit::SimpleCardWidget* _import_panel = nullptr;

    kit::SearchLineEdit* _search = nullptr;
    QString _dropped_choice; // the friendly name of a choice the search undid, until a new one
    kit::IndeterminateProgressBar* _progress = nullptr;
    QWidget* _list_widget = nullptr;
    QVBoxLayout* _list_layout = nullptr;
    kit::BodyLabel* _selected_label = nullptr;
    kit::PrimaryPushButton* _install_btn = nullptr;
    kit::PushButton* _options_btn = nullptr;

    kit::LineEdit* _import_name_edit = nullptr;
    kit::LineEdit* _import_dir_edit = nullptr;
    kit::LineEdit* _import_tar_edit = nullptr;
    kit::BodyLabel* _import_hint = nullptr;
    kit::CaptionLabel* _import_file_caption = nullptr;
    QWidget* _import_file_browse = nullptr;
    kit::BodyLabel* _import_status_label = nullptr;
    QLabel* _import_elapsed_label = nullptr; // how long the running imports have taken
    RunningChanges* _changes = nullptr;
    QList<const RunningChanges*> _watched;
    QTimer* _elapsed_timer = nullptr; // ticks while an import runs
    kit::PrimaryPushButton* _import_btn = nullptr;
};

} // namespace kelvane
