#include "app/pages/install_page.h"

#include "app/app_colors.h"
#include "app/pages/empty_states.h"
#include "app/pages/install_options_dialog.h"
#include "app/pages/running_changes.h"
#include "app/utils/logo_cache.h"
#include "app/utils/logo_resolver.h"
#include "app/workers/wsl_worker.h"
#include "kit/busy_bar.h"
#include "kit/buttons.h"
#include "kit/empty_state.h"
#include "kit/fields.h"
#include "kit/icons.h"
#include "kit/labels.h"
#include "kit/notification.h"
#include "kit/rebuild.h"
#include "kit/scroll_page.h"
#include "kit/segmented.h"
#include "platform/system.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace kelvane {

namespace {
// How long the import's error banner stays.
constexpr int import_failed_duration_ms = 8000;
} // namespace

namespace {

QString no_selection_text() {
    return InstallPage::tr("No distribution selected.");
}

QString import_hint_text() {
    return InstallPage::tr("Import a previously exported WSL distribution from a .tar archive. "
                           "Provide a unique name, choose where to install it, and select the "
                           "archive.");
}

// Whether the import takes more than tar archives: then its texts name every kind.
bool takes_more_than_archives(const QList<wsl::ArchiveKind>& kinds) {
    return kinds.contains(wsl::ArchiveKind::wsl) || kinds.contains(wsl::ArchiveKind::vhdx);
}

// Where an import goes when the folder field is left empty; the field's placeholder shows it.
QString default_import_folder(const QString& name) {
    return QDir::toNativeSeparators(QDir(platform::home_folder()).filePath(QStringLiteral("WSL")) +
                                    QLatin1Char('/') + name);
}

QString import_folder_placeholder(const QString& typed_name) {
    const QString name = typed_name.trimmed();
    //: Stands for the distribution name, not yet typed, in the folder an import goes to.
    return default_import_folder(name.isEmpty() ? InstallPage::tr("<name>") : name);
}

// The foot of a panel: its status text at the left, its action at the right, disabled until
// the panel's rule enables it.
QHBoxLayout* action_row(QLabel* status, QPushButton* action) {
    action->setEnabled(false);
    action->setFixedWidth(140);
    // The stretch sits at index 1, between status and action; the import panel relies on this when
    // it inserts its elapsed label there.
    auto* row = new QHBoxLayout;
    row->addWidget(status);
    row->addStretch();
    row->addWidget(action);
    return row;
}

} // namespace

AvailableDistroListItem::AvailableDistroListItem(const QString& name, const QString& friendly_name,
                                                 InstallPage* page, QWidget* parent)
    : kit::CardWidget(parent)
    , distro_name(name)
    , friendly_name(friendly_name)
    , parent_page(page) {
    setFixedHeight(80);
    setCursor(Qt::PointingHandCursor);
    set_keyboard_pressable(true); // Enter or Space selects, as a press does
    // Chosen from a list: a screen reader hears its readable name and whether it is selected.
    set_selectable(true);
    setAccessibleName(friendly_name);
    setAccessibleDescription(distro_name);
    kit::set_rebuild_key(this, distro_name);

    auto* root = kit::quiet_layout<QHBoxLayout>(this);
    root->setContentsMargins(16, 12, 16, 12);
    root->setSpacing(16);

    _logo = new QLabel(this);
    _logo->setFixedSize(56, 56);
    _logo->setScaledContents(true);
    _logo->setAlignment(Qt::AlignCenter);
    if (page && page->isVisible())
        load_logo();
    root->addWidget(_logo);

    auto* text_column = new QVBoxLayout;
    text_column->setSpacing(4);
    text_column->addWidget(new kit::SubtitleLabel(distro_name, this));
    // The style sheet colour gray (a lighter grey, legible on the dark theme's cards), through
    // the palette: a style sheet gives every item a style of its own.
    auto* friendly =
        new kit::CaptionLabel(friendly_name, app_shades(AppColor::caption_muted), this);
    text_column->addWidget(friendly);
    root->addLayout(text_column);
    root->addStretch();
}

// Painted by the card inside its own edge, so the item's content does not move when selected.
void AvailableDistroListItem::load_logo() {
    if (_logo_loaded)
        return;
    // Set before the lookup, so an item without a logo is not looked up again on each show. A
    // later rebuild makes new items, which try afresh.
    _logo_loaded = true;
    if (const QPixmap pixmap =
            logo_pixmap(resolve_logo_path(distro_name), 56, _logo->devicePixelRatioF());
        !pixmap.isNull()) {
        // A null pixmap leaves the label blank, but its fixed size keeps the text columns of all
        // items aligned.
        _logo->setPixmap(pixmap);
    }
}

// Changes the look of this one item only. The page decides which item is selected, so go through
// select_card to move the selection.
void AvailableDistroListItem::set_selected(bool selected) {
    set_selection_border(selected);
}

void AvailableDistroListItem::mousePressEvent(QMouseEvent* event) {
    kit::CardWidget::mousePressEvent(event);
    // The page, not the item, holds the selection, because the previously selected item has to
    // lose its border too. parent_page must not be null here.
    parent_page->select_card(this);
}

InstallPage::InstallPage(QWidget* parent)
    : kit::ScrollPage(parent) {
    setObjectName(QStringLiteral("InstallPage"));

    _content = new QWidget(this);
    _content->setObjectName(QStringLiteral("installContent"));
    _main_layout = new QVBoxLayout(_content);
    _main_layout->setContentsMargins(30, 8, 30, 30); // under the fixed head
    _main_layout->setSpacing(16);
    _main_layout->setAlignment(Qt::AlignTop);
    set_content(_content);

    _build_ui();
    // Until this wsl.exe's usage text is read, everything is offered, and the texts say so.
    set_capabilities(_capabilities);
    _load_available();
}

void InstallPage::_build_ui() {
    auto* header = new QHBoxLayout;
    header->addWidget(new kit::TitleLabel(tr("Install / Import Distributions"), _content));
    header->addStretch();
    add_head_row(header); // fixed; the notification row under it

    auto* switch_row = new QHBoxLayout;
    _tab_bar = new kit::SegmentedWidget(_content);
    _tab_bar->setObjectName(QStringLiteral("tab_bar"));
    _tab_bar->add_item(QStringLiteral("catalogue"),
                       QStringLiteral("  %1  ").arg(tr("Install from Catalogue")),
                       kit::Icon::download, [this] { _switch_tab(QStringLiteral("catalogue")); });
    _tab_bar->add_item(QStringLiteral("import"),
                       QStringLiteral("  %1  ").arg(tr("Import from .tar")), kit::Icon::add_folder,
                       [this] { _switch_tab(QStringLiteral("import")); });
    _tab_bar->set_current_item(QStringLiteral("catalogue"));
    switch_row->addWidget(_tab_bar);
    switch_row->addStretch();
    _main_layout->addLayout(switch_row);

    _catalogue_panel = _build_catalogue_panel();
    _import_panel = _build_import_panel();
    _main_layout->addWidget(_catalogue_panel);
    _main_layout->addWidget(_import_panel);
    _import_panel->hide();
}

kit::SimpleCardWidget* InstallPage::_build_catalogue_panel() {
    auto* panel = new kit::SimpleCardWidget(_content);
    panel->setObjectName(QStringLiteral("catalogue_panel"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(12);

    auto* refresh_row = new QHBoxLayout;
    refresh_row->addStretch();
    auto* refresh = new kit::ToolButton(kit::Icon::sync, panel);
    refresh->setToolTip(tr("Reload available distributions"));
    connect(refresh, &QAbstractButton::clicked, this, [this] { _load_available(); });
    refresh_row->addWidget(refresh);
    layout->addLayout(refresh_row);

    auto* hint = new kit::BodyLabel(tr("Select a distribution and click Install. "
                                       "Requires an internet connection and WSL 2 to "
                                       "be enabled."),
                                    panel);
    hint->setWordWrap(true);
    layout->addWidget(hint);

    _search = new kit::SearchLineEdit(panel);
    _search->setObjectName(QStringLiteral("search"));
    _search->setPlaceholderText(tr("Search distributions…"));
    _search->setAccessibleName(tr("Search distributions"));
    _search->setMaximumWidth(400);
    connect(_search, &QLineEdit::textChanged, this, &InstallPage::_filter);
    layout->addWidget(_search);

    _progress = new kit::IndeterminateProgressBar(panel);
    _progress->setObjectName(QStringLiteral("progress"));
    _progress->hide();
    layout->addWidget(_progress);

    _list_widget = new QWidget(panel);
    _list_widget->setObjectName(QStringLiteral("list_widget"));
    _list_layout = new QVBoxLayout(_list_widget);
    _list_layout->setContentsMargins(0, 0, 0, 0);
    _list_layout->setSpacing(8);
    _list_layout->setAlignment(Qt::AlignTop);
    layout->addWidget(_list_widget);

    // The selection bar stays in sight under the scrolling list: choosing an entry never has to
    // scroll to Install.
    auto* foot = new QWidget(this);
    foot->setObjectName(QStringLiteral("selection_bar"));
    auto* foot_layout = new QVBoxLayout(foot);
    foot_layout->setContentsMargins(30, 8, 30, 16);
    auto* bar = new kit::SimpleCardWidget(foot);
    foot_layout->addWidget(bar);
    _selected_label = new kit::BodyLabel(no_selection_text(), bar);
    _selected_label->setObjectName(QStringLiteral("selected_label"));
    _install_btn = new kit::PrimaryPushButton(kit::Icon::download, tr("Install"), bar);
    _install_btn->setObjectName(QStringLiteral("install_btn"));
    connect(_install_btn, &QAbstractButton::clicked, this, [this] { _install_selected(); });
    QHBoxLayout* row = action_row(_selected_label, _install_btn);
    _options_btn = new kit::PushButton(tr("Install options"), bar);
    _options_btn->setObjectName(QStringLiteral("install_options_btn"));
    _options_btn->setEnabled(false);
    connect(_options_btn, &QAbstractButton::clicked, this, [this] { _install_with_options(); });
    row->insertWidget(row->count() - 1, _options_btn);
    row->setContentsMargins(20, 12, 20, 12);
    bar->setLayout(row);
    set_foot(foot);

    return panel;
}

kit::SimpleCardWidget* InstallPage::_build_import_panel() {
    auto* panel = new kit::SimpleCardWidget(_content);
    panel->setObjectName(QStringLiteral("import_panel"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(12);

    _import_hint = new kit::BodyLabel(import_hint_text(), panel);
    _import_hint->setObjectName(QStringLiteral("import_hint"));
    _import_hint->setWordWrap(true);
    layout->addWidget(_import_hint);

    auto* form = new QHBoxLayout;
    form->setSpacing(16);
    const auto add_column = [&](const QString& caption, QLayout* body) {
        auto* column = new QVBoxLayout;
        column->setSpacing(4);
        auto* label = new kit::CaptionLabel(caption, panel);
        // The caption names its field for a screen reader.
        if (QWidget* field = body->itemAt(0)->widget()) {
            label->setBuddy(field);
            field->setAccessibleName(caption);
        }
        column->addWidget(label);
        column->addLayout(body);
        form->addLayout(column);
        return label;
    };

    const auto field = [panel](const char* name, const QString& placeholder, int min_width) {
        auto* edit = new kit::LineEdit(panel);
        edit->setObjectName(QLatin1String(name));
        edit->setPlaceholderText(placeholder);
        edit->setMinimumWidth(min_width);
        return edit;
    };
    // A field with the tool button that opens its chooser beside it.
    QWidget* last_browse = nullptr;
    const auto with_browse = [this, panel, &last_browse](QLineEdit* edit, const QString& tooltip,
                                                         void (InstallPage::*browse)()) {
        auto* button = new kit::ToolButton(kit::Icon::folder, panel);
        last_browse = button;
        button->setToolTip(tooltip);
        connect(button, &QAbstractButton::clicked, this, [this, browse] { (this->*browse)(); });
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        row->addWidget(edit);
        row->addWidget(button);
        return row;
    };

    _import_name_edit = field("import_name_edit", tr("e.g. MyUbuntu"), 200);
    auto* name_row = new QHBoxLayout;
    name_row->addWidget(_import_name_edit);
    add_column(tr("Distribution name"), name_row);

    _import_dir_edit = field("import_dir_edit", import_folder_placeholder(QString()), 220);
    add_column(tr("Install location (folder)"),
               with_browse(_import_dir_edit, tr("Browse for install folder"),
                           &InstallPage::_browse_install_dir));

    _import_tar_edit = field("import_tar_edit", tr("Select a .tar file…"), 220);
    _import_tar_edit->setReadOnly(true); // only the chooser fills it; a click opens it
    connect(_import_tar_edit, &kit::LineEdit::pressed, this, &InstallPage::_browse_tar);
    _import_file_caption =
        add_column(tr("TAR archive"), with_browse(_import_tar_edit, tr("Browse for .tar archive"),
                                                  &InstallPage::_browse_tar));
    _import_file_browse = last_browse;

    connect(_import_name_edit, &QLineEdit::textChanged, this, [this](const QString& name) {
        _import_dir_edit->setPlaceholderText(import_folder_placeholder(name));
        _update_import_btn();
    });
    connect(_import_dir_edit, &QLineEdit::textChanged, this, [this] { _update_import_btn(); });
    // A folder typed with forward slashes is shown in the system's form once typed.
    connect(_import_dir_edit, &QLineEdit::editingFinished, this, [this] {
        const QString native = QDir::toNativeSeparators(_import_dir_edit->text());
        if (native != _import_dir_edit->text())
            _import_dir_edit->setText(native);
    });
    // Enter in any field of the form does what Import does, when Import may be pressed.
    for (QLineEdit* edit : {_import_name_edit, _import_dir_edit, _import_tar_edit}) {
        connect(edit, &QLineEdit::returnPressed, this, [this] {
            if (_import_btn->isEnabled())
                _import_btn->click();
        });
    }
    layout->addLayout(form);

    _import_status_label = new kit::BodyLabel(QString(), panel);
    _import_status_label->setObjectName(QStringLiteral("import_status_label"));
    _import_btn = new kit::PrimaryPushButton(kit::Icon::add_folder, tr("Import"), panel);
    _import_btn->setObjectName(QStringLiteral("import_btn"));
    connect(_import_btn, &QAbstractButton::clicked, this, [this] { _run_import(); });
    QHBoxLayout* import_row = action_row(_import_status_label, _import_btn);
    _import_elapsed_label = new kit::CaptionLabel(QString(), panel);
    _import_elapsed_label->setObjectName(QStringLiteral("import_elapsed_label"));
    import_row->insertWidget(1, _import_elapsed_label);
    layout->addLayout(import_row);

    _changes = new RunningChanges(this);
    _elapsed_timer = new QTimer(this);
    _elapsed_timer->setInterval(change_tick_ms);
    connect(_elapsed_timer, &QTimer::timeout, this, &InstallPage::_show_import_elapsed);
    connect(_changes, &RunningChanges::changed, this, &InstallPage::_show_import_elapsed);

    return panel;
}

void InstallPage::_switch_tab(const QString& key) {
    _tab_bar->set_current_item(key);
    const bool catalogue = key == QLatin1String("catalogue");
    if (catalogue) {
        _import_panel->hide();
        _catalogue_panel->show();
    } else {
        _catalogue_panel->hide();
        _import_panel->show();
    }
    if (foot())
        foot()->setVisible(catalogue);
}

void InstallPage::_load_available() {
    _progress->show();
    _dropped_choice.clear(); // a new catalogue: a new choice
    // The list goes until the listing reports: the focus waits on the search field, not on
    // whatever comes next (the navigation).
    if (std::optional<kit::FocusSpot> focus = kit::focus_spot(_list_widget)) {
        _pending_focus = focus;
        _search->setFocus(focus->ring ? Qt::TabFocusReason : Qt::OtherFocusReason);
    }
    _clear_list();
    _list_widget->show();
    auto* worker = new wsl::ListAvailableWorker(this);
    connect(worker, &wsl::ListAvailableWorker::result, this, &InstallPage::_on_available_loaded);
    connect(worker, &wsl::ListAvailableWorker::error, this, &InstallPage::_on_error);
    connect(worker, &QThread::finished, this, [this] { _progress->hide(); });
    _start(worker);
}

void InstallPage::_on_available_loaded(const QList<CatalogueEntry>& entries) {
    _listing_error.reset();
    _all_distros = entries;
    _populate_list(_all_distros);
}

void InstallPage::_populate_list(const QList<CatalogueEntry>& entries) {
    // The keyboard focus goes back to the item of the same name, if it is there again: from the
    // old list, or from the list a reload emptied while the focus waited on the search field.
    std::optional<kit::FocusSpot> focus = kit::focus_spot(_list_widget);
    if (!focus && _pending_focus && window()->focusWidget() == _search)
        focus = _pending_focus;
    _pending_focus.reset();
    _clear_list();
    look_at_logo_files_again();
    for (const CatalogueEntry& entry : entries) {
        _list_layout->addWidget(
            new AvailableDistroListItem(entry.name, entry.friendly_name, this, _list_widget));
    }
    if (entries.isEmpty())
        _show_list_state(_all_distros.isEmpty() ? ListEmpty::by_listing : ListEmpty::by_filter);
    _list_widget->show();
    kit::follow_in_tab_order(_search, _list_widget);
    kit::roving_tab_stop(_list_widget); // the catalogue is one Tab stop; arrows inside
    kit::restore_focus(_list_widget, focus);
}

void InstallPage::_show_list_state(ListEmpty why) {
    kit::EmptyState* state = nullptr;
    if (why == ListEmpty::by_filter) {
        state = new kit::EmptyState(kit::Icon::search,
                                    tr("No distribution matches “%1”.").arg(_search->text()),
                                    _list_widget);
        state->setObjectName(QStringLiteral("noMatchState"));
    } else if (_listing_error && is_wsl_missing(*_listing_error)) {
        state = make_no_wsl_state(_list_widget);
        connect(state->findChild<QPushButton*>(QStringLiteral("install_wsl_btn")),
                &QAbstractButton::clicked, this, [this] {
                    // The question runs a nested event loop; not from inside the click.
                    QMetaObject::invokeMethod(this, &InstallPage::_install_wsl,
                                              Qt::QueuedConnection);
                });
    } else if (_listing_error) {
        state = make_failed_state(tr("The catalogue could not be fetched."), *_listing_error,
                                  _list_widget);
    } else {
        return;
    }
    _list_layout->addWidget(state);
}

void InstallPage::_install_wsl() {
    ActionWorker* worker = confirm_wsl_install(this, this);
    if (!worker)
        return;
    connect(worker, &ActionWorker::done, this, &InstallPage::_on_install_done);
    _start(worker);
}

// Logos are decoded for a page on screen only: at start-up the distributions page is the one
// shown, and the catalogue's logos would only delay it.
void InstallPage::showEvent(QShowEvent* event) {
    kit::ScrollPage::showEvent(event);
    // Covers items made while the page was hidden. Repeated shows cost little, as load_logo
    // returns at once for an item that has had its turn.
    for (auto* item :
         _list_widget->findChildren<AvailableDistroListItem*>(Qt::FindDirectChildrenOnly))
        item->load_logo();
}

// The shown items go with their container, hidden at once and deleted later; new items are made
// in an empty twin that shows once they are all there (kit/rebuild.h says why).
void InstallPage::_clear_list() {
    QWidget* fresh = kit::fresh_column(_list_widget);
    kit::release_column(_list_widget, fresh);
    _list_widget = fresh;
    _list_layout = static_cast<QVBoxLayout*>(fresh->layout());
    _selected_card = nullptr;
    _install_btn->setEnabled(false);
    _update_install_buttons();
    _selected_label->setText(no_selection_text());
}

void InstallPage::_filter(const QString& text) {
    _pending_focus.reset(); // typing took the focus over
    if (_selected_card)
        _dropped_choice = _selected_card->friendly_name;
    const QString needle = text.toLower();
    QList<CatalogueEntry> shown;
    for (const CatalogueEntry& entry : std::as_const(_all_distros)) {
        if (needle.isEmpty() || entry.name.toLower().contains(needle) ||
            entry.friendly_name.toLower().contains(needle)) {
            shown.append(entry);
        }
    }
    _populate_list(shown);
    // Every change of the search starts the choice afresh; a choice it undid stays named while
    // the user types on, so that Install going grey has a reason.
    if (!_dropped_choice.isEmpty())
        _selected_label->setText(
            tr("%1 is no longer selected: the search changed.").arg(_dropped_choice));
}

void InstallPage::select_card(AvailableDistroListItem* card) {
    if (_selected_card) {
        _selected_card->set_selected(false);
    }
    _selected_card = card;
    _dropped_choice.clear();
    card->set_selected(true);
    _selected_label->setText(tr("Selected: %1").arg(card->friendly_name));
    _install_btn->setEnabled(true);
    _update_install_buttons();
}

void InstallPage::set_capabilities(const wsl::Capabilities& capabilities) {
    _capabilities = capabilities;
    _update_install_buttons();
    const bool more = takes_more_than_archives(wsl::import_kinds(capabilities));
    _import_hint->setText(
        more ? tr("Import a distribution from a .tar, .tar.gz or .tar.xz archive, a "
                  ".wsl distribution file or a .vhdx virtual disk. Provide a unique "
                  "name, choose where to install it, and select the file.")
             : import_hint_text());
    _import_file_caption->setText(more ? tr("Archive or distribution file") : tr("TAR archive"));
    _import_file_browse->setToolTip(more ? tr("Browse for the file")
                                         : tr("Browse for .tar archive"));
    _import_tar_edit->setPlaceholderText(more ? tr("Select a file…") : tr("Select a .tar file…"));
}

void InstallPage::set_installed_names(const QStringList& names) {
    _installed_names = names;
}

void InstallPage::_update_install_buttons() {
    const bool can = _capabilities.has(wsl::Feature::install_options);
    _options_btn->setEnabled(can && _selected_card && _install_btn->isEnabled());
    _options_btn->setToolTip(can ? tr("Choose the name, the folder and the disk size")
                                 : wsl::needs_newer_wsl_text());
}

void InstallPage::_install_with_options() {
    if (!_selected_card)
        return;
    const QString name = _selected_card->distro_name;
    InstallOptionsDialog dialog(name, _selected_card->friendly_name, _installed_names, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    _install_selected(dialog.options());
}

void InstallPage::_install_selected(const wsl::InstallOptions& options) {
    if (!_selected_card) {
        return;
    }
    const QString name = _selected_card->distro_name;
    _install_btn->setEnabled(false);
    _update_install_buttons();
    auto* worker = new wsl::LaunchInstallTerminalWorker(name, options, this);
    connect(worker, &ActionWorker::done, this, &InstallPage::_on_install_done);
    _start(worker);
}

void InstallPage::_on_install_done(bool success, const QString& message) {
    _install_btn->setEnabled(true);
    _update_install_buttons();
    if (success) {
        kit::Notification::show(this, kit::NotificationKind::success, tr("Installer Launched"),
                                message, 5000);
        emit install_launched();
    } else {
        kit::Notification::show(this, kit::NotificationKind::error,
                                tr("Failed to Launch Installer"), message, 8000);
    }
}

void InstallPage::_on_error(const QString& message) {
    kit::Notification::show(this, kit::NotificationKind::warning,
                            tr("Could not fetch distributions"), message, 6000);
    _listing_error = message;
    // A reload emptied the list: it says why until a listing succeeds. A list that another
    // listing filled meanwhile stays.
    if (_list_layout->count() == 0)
        _show_list_state(ListEmpty::by_listing);
}

void InstallPage::_browse_install_dir() {
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Select Install Location"),
                                                             platform::home_folder());
    // The choosers answer with forward slashes on Windows too: the fields show the system's form.
    if (!folder.isEmpty()) {
        _import_dir_edit->setText(QDir::toNativeSeparators(folder));
    }
}

void InstallPage::_browse_tar() {
    const QList<wsl::ArchiveKind> kinds = wsl::import_kinds(_capabilities);
    const QString path =
        takes_more_than_archives(kinds)
            ? QFileDialog::getOpenFileName(this, tr("Select a Distribution File"),
                                           platform::home_folder(), wsl::import_filters(kinds))
            : QFileDialog::getOpenFileName(this, tr("Select TAR Archive"), platform::home_folder(),
                                           tr("TAR Archive (*.tar);;All Files (*)"));
    if (!path.isEmpty()) {
        _import_tar_edit->setText(QDir::toNativeSeparators(path));
        _update_import_btn();
    }
}

// Name and archive are required, and blanks alone count as empty. The folder is left out of the
// rule because _run_import has a default for it.
void InstallPage::_update_import_btn() {
    _import_btn->setEnabled(!_import_name_edit->text().trimmed().isEmpty() &&
                            !_import_tar_edit->text().trimmed().isEmpty());
}

void InstallPage::_run_import() {
    const QString name = _import_name_edit->text().trimmed();
    // Typed paths may hold forward slashes.
    const QString tar_path = QDir::toNativeSeparators(_import_tar_edit->text().trimmed());
    QString folder = QDir::toNativeSeparators(_import_dir_edit->text().trimmed());
    if (folder.isEmpty()) {
        folder = default_import_folder(name);
    }
    QList<RunningChange> changes = _changes->all();
    for (const RunningChanges* other : std::as_const(_watched))
        changes += other->all();
    if (const std::optional<RunningChange> busy = change_into(changes, folder)) {
        kit::Notification::show(this, kit::NotificationKind::error, tr("Import Failed"),
                                folder_in_use_text(*busy, folder), import_failed_duration_ms);
        return;
    }
    _import_btn->setEnabled(false);
    _import_status_label->setText(tr("Importing, please wait…"));
    // A .wsl file installs, a .vhdx is copied as the disk; anything else is an archive.
    const wsl::ArchiveKind kind = wsl::import_kind_of(tar_path);
    ActionWorker* worker =
        kind == wsl::ArchiveKind::wsl || kind == wsl::ArchiveKind::vhdx
            ? static_cast<ActionWorker*>(new OperationWorker(
                  [=] { return wsl::import_file(name, folder, tar_path, kind); }, this))
            : new wsl::ImportDistroWorker(name, folder, tar_path, this);
    connect(worker, &ActionWorker::done, this, &InstallPage::_on_import_done);
    _changes->track(worker, {ChangeKind::import_distro, name, {}, folder});
    _start(worker);
}

void InstallPage::watch_changes(const RunningChanges* other) {
    _watched.append(other);
}

// The longest-running import's time, while any runs.
void InstallPage::_show_import_elapsed() {
    // Holds imports only, since _run_import is the one place that tracks changes on this object
    // and running_changes() hands it out as const.
    const QList<RunningChange> imports = _changes->all();
    if (imports.isEmpty()) {
        _elapsed_timer->stop();
        _import_elapsed_label->clear();
        return;
    }
    // Starting an active QTimer restarts its interval, so a second import would put off the next
    // tick.
    if (!_elapsed_timer->isActive())
        _elapsed_timer->start();
    // track appends, so the first entry is the one that started earliest.
    _import_elapsed_label->setText(elapsed_text(imports.first().elapsed_ms()));
}

// The last step of a launch: connect the worker's signals before calling this, as it may report as
// soon as it runs.
void InstallPage::_start(QThread* worker) {
    _workers.append(worker);
    worker->start();
}

void InstallPage::_on_import_done(bool success, const QString& message) {
    _import_status_label->setText(QString());
    if (success) {
        _import_name_edit->clear();
        _import_dir_edit->clear();
        _import_tar_edit->clear();
    }
    // The enable rule on the form as it is now: a field emptied while the import ran (which
    // changed no text on clearing) leaves Import disabled, as it would be before any import.
    _update_import_btn();
    if (success) {
        kit::Notification::show(this, kit::NotificationKind::success, tr("Import Successful"),
                                message, 5000);
        emit distro_installed();
    } else {
        kit::Notification::show(this, kit::NotificationKind::error, tr("Import Failed"), message,
                                import_failed_duration_ms);
    }
}

} // namespace kelvane
