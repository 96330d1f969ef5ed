/*
 * Shows the host's USB devices in a table and changes them from worker threads that report back by
 * signals. _list_devices asks for the devices and _on_usb_loaded rebuilds the table so that row i
 * shows _devices[i], a match the buttons and the row menu rely on. A button for the selected
 * device goes through _act_on_selected to _run_change, which tracks and starts the worker; its
 * outcome ends in a notification and a new listing. Keeping a device attached is a long-running
 * worker in _keepers, whose output lines also bring new listings. Threads are started through
 * _start, since the destructor waits for the ones recorded there.
 */
#include "app/pages/usb_page.h"

#include "app/app_colors.h"
#include "app/pages/empty_states.h"
#include "app/workers/long_run_worker.h"
#include "app/workers/usb_worker.h"
#include "app/workers/worker.h"
#include "app/workers/wsl_worker.h"
#include "kit/busy_bar.h"
#include "kit/buttons.h"
#include "kit/card.h"
#include "kit/dialog.h"
#include "kit/empty_state.h"
#include "kit/fields.h"
#include "kit/icons.h"
#include "kit/labels.h"
#include "kit/menu.h"
#include "kit/notification.h"
#include "kit/theme.h"

#include <QAction>
#include <QColor>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace kelvane {

namespace {

// One source for this translated text: it is put into the box as an entry and compared again in
// _selected_distro, so both must get the same wording in every language.
QString default_distro_text() {
    return UsbPage::tr("(default)");
}

// The values are the table's column positions, in the order of the header labels set in _build_ui:
// 0 to 3 for the four columns, which makes column_count 4. A new column goes before column_count
// and needs a label there, and an item in each row from _on_usb_loaded.
enum Column { busid_column, device_column, state_column, actions_column, column_count };

// Green and blue are #107C10 and #0078D4 in the light theme, legible shades of them in the dark.
QColor state_color(const QString& state) {
    // A state without a colour role gives an invalid QColor, which callers test with isValid() to
    // leave the text in the table's own colour.
    const std::optional<AppColor> role = usb_state_color(state);
    return role ? app_color(*role) : QColor();
}

// How long usbipd-win needs before a detached device is listed as shared again.
constexpr int detach_refresh_ms = 3000;

// The rule alone until the attach loop has said something; after that the loop's latest line, a
// blank line, then the rule. A free function has no tr(), so the context is spelled out and must
// stay the qualified class name for the translation to be found.
QString kept_tooltip(const QString& latest_line) {
    const QString rule = QCoreApplication::translate(
        "kelvane::UsbPage",
        "Kelvane attaches this device again whenever it is plugged in again, until "
        "Keep attached is turned off or Kelvane closes. Nothing of it is kept after "
        "Kelvane closes.");
    return latest_line.isEmpty() ? rule : latest_line + QStringLiteral("\n\n") + rule;
}

} // namespace

QString spoken_row(const UsbDevice& device) {
    // A device behind an incompatible hub has no bus id to say.
    if (device.busid.isEmpty())
        return QStringLiteral("%1, %2").arg(device.description, device.state);
    return QStringLiteral("%1, %2, %3").arg(device.description, device.busid, device.state);
}

// The widgets must exist before the first refresh(), which shows the busy bar at once and whose
// results fill the box and the table.
UsbPage::UsbPage(QWidget* parent)
    : kit::ScrollPage(parent) {
    _changes = new RunningChanges(this);
    setObjectName(QStringLiteral("UsbPage"));
    _build_ui();
    refresh();
}

// The application ends every worker before its window goes, so this returns at once there; it
// only keeps a page destroyed any earlier from destroying a running thread.
UsbPage::~UsbPage() {
    // Must come before the waits: an attach loop may run until it is stopped, and waiting on its
    // thread first could block for good.
    stop_keeping_all();
    for (QThread* worker : std::as_const(_workers))
        worker->wait();
}

// Builds the widgets once; what changes later (rows, enabled buttons, tooltips, the state in place
// of the table) is left to the listing's slots and _update_actions.
void UsbPage::_build_ui() {
    _content = new QWidget(this);
    _content->setObjectName(QStringLiteral("usbContent"));
    _layout = new QVBoxLayout(_content);
    _layout->setContentsMargins(30, 8, 30, 20); // under the fixed head
    _layout->setSpacing(14);
    _layout->setAlignment(Qt::AlignTop);

    auto* header = new QHBoxLayout();
    header->addWidget(new kit::TitleLabel(tr("USB Device Sharing"), _content));
    header->addStretch();
    auto* refresh_btn = new kit::ToolButton(kit::Icon::sync, _content);
    refresh_btn->setObjectName(QStringLiteral("refresh_btn"));
    refresh_btn->setToolTip(tr("Refresh"));
    connect(refresh_btn, &QAbstractButton::clicked, this, &UsbPage::refresh);
    header->addWidget(refresh_btn);
    add_head_row(header); // fixed; the notification row under it
    // The hint, and beside it what acts on every device: beside the title it would cut a long
    // one.
    auto* every_device = new QHBoxLayout();
    auto* hint = new kit::BodyLabel(tr("Manage USB devices shared with WSL using usbipd-win. "
                                       "Binding may require administrator privileges."),
                                    _content);
    hint->setWordWrap(true);
    every_device->addWidget(hint, 1);
    _detach_all_btn = new kit::PushButton(kit::Icon::remove, tr("Detach All"), _content);
    _detach_all_btn->setObjectName(QStringLiteral("detach_all_btn"));
    // _tooltips keeps the button's normal text, because _update_actions replaces the shown one
    // with a reason while the action does not apply. A button handed to apply() there without an
    // entry here would get an empty tooltip.
    _tooltips.insert(_detach_all_btn, tr("Detach every device from WSL"));
    connect(_detach_all_btn, &QAbstractButton::clicked, this, &UsbPage::_detach_all);
    every_device->addWidget(_detach_all_btn);
    _unbind_all_btn = new kit::PushButton(kit::Icon::unpin, tr("Unbind All"), _content);
    _unbind_all_btn->setObjectName(QStringLiteral("unbind_all_btn"));
    _tooltips.insert(_unbind_all_btn,
                     tr("Unbind every device (stop sharing them with WSL); needs administrator "
                        "rights"));
    connect(_unbind_all_btn, &QAbstractButton::clicked, this, &UsbPage::_unbind_all);
    every_device->addWidget(_unbind_all_btn);
    add_head_row(every_device);

    _progress = new kit::IndeterminateProgressBar(_content);
    _progress->setObjectName(QStringLiteral("progress"));
    _progress->hide();
    _layout->addWidget(_progress);

    auto* card = new kit::CardWidget(_content);
    card->setObjectName(QStringLiteral("selection_card"));
    card->setFixedHeight(70);
    auto* card_layout = new QHBoxLayout(card);
    card_layout->setContentsMargins(16, 10, 16, 10);
    auto* target_label = new kit::CaptionLabel(tr("Target WSL Distribution:"), card);
    card_layout->addWidget(target_label);
    _distro_combo = new kit::ComboBox(card);
    _distro_combo->setObjectName(QStringLiteral("distro_combo"));
    target_label->setBuddy(_distro_combo);
    _distro_combo->setAccessibleName(tr("Target WSL distribution"));
    _distro_combo->setPlaceholderText(default_distro_text());
    _distro_combo->setMinimumWidth(220);
    // A long distribution name shows elided rather than widening the box (its list shows it).
    _distro_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    _distro_combo->setMinimumContentsLength(24);
    card_layout->addWidget(_distro_combo);
    _force_check = new kit::CheckBox(tr("Force bind"), card);
    _force_check->setObjectName(QStringLiteral("force_check"));
    _force_check->setToolTip(tr("Pass --force flag to usbipd bind"));
    card_layout->addWidget(_force_check);
    card_layout->addStretch();
    _layout->addWidget(card);

    _table = new kit::TableWidget(_content);
    _table->setObjectName(QStringLiteral("table"));
    _table->setAccessibleName(tr("USB devices"));
    _table->setColumnCount(column_count);
    _table->setHorizontalHeaderLabels({tr("Bus ID"), tr("Device"), tr("State"), tr("Actions")});
    QHeaderView* columns = _table->horizontalHeader();
    columns->setSectionResizeMode(device_column, QHeaderView::Stretch);
    columns->setSectionResizeMode(state_column, QHeaderView::ResizeToContents);
    columns->setSectionResizeMode(actions_column, QHeaderView::ResizeToContents);
    _table->verticalHeader()->hide();
    _table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    _table->setSelectionBehavior(QAbstractItemView::SelectRows);
    _table->setMinimumHeight(320);
    _table->setContextMenuPolicy(Qt::CustomContextMenu);
    // The row's menu, also by the keyboard's menu key: a right press makes its row the current one.
    connect(_table, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The current row wins over the position, as a menu asked for by key has no row under the
        // pointer to go by. With no current row, a press below the last row gives -1 from rowAt
        // and no menu opens.
        const int row = _table->currentRow() >= 0 ? _table->currentRow() : _table->rowAt(at.y());
        if (row < 0 || row >= _devices.size())
            return;
        _table->selectRow(row);
        // popup() returns at once, unlike exec(), so listings go on arriving while the menu is
        // open; the menu deletes itself when it closes.
        make_row_menu(row)->popup(_table->viewport()->mapToGlobal(at));
    });
    // Each change of selection can change which actions apply, so the buttons are worked out again
    // from the newly selected device's state.
    connect(_table, &QTableWidget::itemSelectionChanged, this, &UsbPage::_update_actions);
    _layout->addWidget(_table);
    // The state colours have a shade per mode; items are not widgets, so no restyle reaches them.
    connect(&kit::theme(), &kit::Theme::changed, this, &UsbPage::_colour_states);

    auto* actions = new QHBoxLayout();
    // Sets up one button of the row under the table: name, tooltip entry, slot and place. It takes
    // and returns the button's own type, so the primary button and the plain ones are assigned to
    // their members without a cast.
    const auto action = [this, actions](auto* button, const char* name, const QString& tooltip,
                                        void (UsbPage::*on_click)()) {
        button->setObjectName(QLatin1String(name));
        _tooltips.insert(button, tooltip);
        connect(button, &QAbstractButton::clicked, this, on_click);
        actions->addWidget(button);
        return button;
    };
    _bind_btn =
        action(new kit::PrimaryPushButton(kit::Icon::link, tr("Bind"), _content), "bind_btn",
               tr("Bind selected device (share it with WSL)"), &UsbPage::_bind_selected);
    _attach_btn = action(
        new kit::PushButton(kit::Icon::share, tr("Attach to WSL"), _content), "attach_btn",
        tr("Attach the bound device to the selected WSL distribution"), &UsbPage::_attach_selected);
    _detach_btn = action(new kit::PushButton(kit::Icon::remove, tr("Detach"), _content),
                         "detach_btn", tr("Detach device from WSL"), &UsbPage::_detach_selected);
    _unbind_btn =
        action(new kit::PushButton(kit::Icon::unpin, tr("Unbind"), _content), "unbind_btn",
               tr("Unbind selected device (stop sharing with WSL)"), &UsbPage::_unbind_selected);
    actions->addStretch();
    _layout->addLayout(actions);

    // Shows the normal texts until the first _update_actions, which happens only when a listing
    // has succeeded, failed or changed the selection.
    for (auto it = _tooltips.cbegin(); it != _tooltips.cend(); ++it)
        it.key()->setToolTip(it.value());
    set_content(_content);
}

// Records the thread before it runs, so that the destructor can wait for it. A worker started past
// this method could still be running when the page, its parent, destroys it.
void UsbPage::_start(QThread* worker) {
    _workers.append(worker);
    worker->start();
}

// Starts two independent listings, devices and distributions, whose results may arrive in either
// order; neither slot reads what the other one writes.
void UsbPage::refresh() {
    _progress->show();
    _list_devices();

    // The distribution listing alone drives the busy bar; its failure is not worth a banner.
    auto* distro_worker = new wsl::ListInstalledWorker(this);
    connect(distro_worker, &wsl::ListInstalledWorker::result, this, &UsbPage::_on_distros_loaded);
    // Tied to the end of the thread rather than to its result, so that the bar also goes away when
    // the listing fails.
    connect(distro_worker, &QThread::finished, _progress, &QWidget::hide);
    _start(distro_worker);
}

// Apart from refresh() so that events of kept devices can renew the table without showing the busy
// bar or refilling the distribution box.
void UsbPage::_list_devices() {
    auto* usb_worker = new usb::ListUsbWorker(this);
    connect(usb_worker, &usb::ListUsbWorker::result, this, &UsbPage::_on_usb_loaded);
    connect(usb_worker, &usb::ListUsbWorker::error, this, &UsbPage::_on_usb_error);
    _start(usb_worker);
}

void UsbPage::_colour_states() {
    for (int row = 0; row < _table->rowCount(); ++row) {
        // Skips a row that has no state item yet, since a theme change can call this at any time,
        // not just after a listing.
        QTableWidgetItem* state = _table->item(row, state_column);
        if (state == nullptr)
            continue;
        const QColor color = state_color(state->text());
        // An empty brush removes the item's own colour, so a state without one goes back to the
        // palette's text colour instead of keeping the shade of the former theme.
        state->setForeground(color.isValid() ? QBrush(color) : QBrush());
    }
}

void UsbPage::_on_distros_loaded(const QList<Distro>& distros) {
    _distro_combo->clear();
    // The default entry comes first and is not a distribution's name; _selected_distro turns it
    // back into an empty string.
    _distro_combo->addItem(default_distro_text());
    for (const Distro& distro : distros)
        _distro_combo->addItem(distro.name);
}

void UsbPage::_on_usb_loaded(const QList<UsbDevice>& devices) {
    // A listing has succeeded, so the standing banner and whatever took the table's place go
    // first. _table_state must be null before the _update_actions below, or every action would
    // stay disabled.
    _listing_note.clear();
    _show_in_place_of_table(nullptr);
    _devices = devices;
    // A kept device that is gone stays in view, so that keeping it can be turned off.
    for (const QString& busid : kept_devices()) {
        const bool listed = std::any_of(_devices.cbegin(), _devices.cend(),
                                        [&busid](const UsbDevice& d) { return d.busid == busid; });
        if (!listed) {
            UsbDevice gone = _kept_as.value(busid);
            gone.state = QStringLiteral("Unplugged");
            _devices.append(gone);
        }
    }
    // Dropping every row also drops the selection and the row buttons; the selection is set again
    // further down by bus id, as row numbers may have shifted.
    _table->setRowCount(0);
    for (int i = 0; i < _devices.size(); ++i) {
        const UsbDevice& device = _devices.at(i);
        _table->insertRow(i);
        _table->setItem(i, busid_column, new QTableWidgetItem(device.busid));
        _table->setItem(i, device_column, new QTableWidgetItem(device.description));
        _fill_state_cell(i);
        // The cell shows its button, but it still needs an item: the loop below sets the spoken
        // text on the item of every column and would meet a null pointer here.
        _table->setItem(i, actions_column, new QTableWidgetItem(QString()));
        auto* more = new kit::ToolButton(kit::Icon::more, _table);
        more->set_transparent(true);
        more->setObjectName(QStringLiteral("row_menu_btn"));
        more->setToolTip(device.busid.isEmpty()
                             ? tr("More actions for this device")
                             : tr("More actions for device %1").arg(device.busid));
        more->setAccessibleName(more->toolTip());
        // Not a Tab stop of its own: the keyboard opens the same menu on the row (its menu key),
        // so Tab and a screen reader meet the table as one control.
        more->setFocusPolicy(Qt::NoFocus);
        // The row number can be captured because each listing removes the rows with their buttons
        // and makes new ones; a button does not outlive the order it was made for.
        connect(more, &QAbstractButton::clicked, this, [this, more, i] {
            _table->selectRow(i);
            // Under the button, its right edge on the button's, as the cards' More menus open.
            kit::Menu* menu = make_row_menu(i);
            menu->popup(more->mapToGlobal(
                QPoint(more->width() - menu->sizeHint().width(), more->height())));
        });
        _table->setCellWidget(i, actions_column, more);
        // The rows are selected whole: whichever cell a screen reader is on, it hears the device.
        const QString spoken = spoken_row(device);
        for (int column = 0; column < column_count; ++column)
            _table->item(i, column)->setData(Qt::AccessibleTextRole, spoken);
    }
    _colour_states();
    _table->resizeRowsToContents();

    // Holds the bus id of the device last acted on, from a button or the row menu, and is empty
    // until then. The row is found again by that id, so the device stays selected after its action
    // even if it moved; if it is gone, nothing is selected.
    if (_last_selected_busid) {
        for (int i = 0; i < _devices.size(); ++i) {
            if (_devices.at(i).busid == *_last_selected_busid) {
                _table->selectRow(i);
                break;
            }
        }
    }
    // Needed besides the selection signal, which may not come when no row is selected again, while
    // the devices and their states are new all the same.
    _update_actions();
}

void UsbPage::_fill_state_cell(int row) {
    if (row < 0 || row >= _devices.size())
        return;
    const UsbDevice& device = _devices.at(row);
    // Devices without a bus id cannot be told apart by it, so they never count as kept.
    const bool kept = kept_devices().contains(device.busid) && !device.busid.isEmpty();
    auto* state = new QTableWidgetItem(usb_state_text(device.state, kept));
    if (const QColor color = state_color(device.state); color.isValid())
        state->setForeground(color);
    if (kept)
        state->setToolTip(kept_tooltip(_kept_lines.value(device.busid)));
    // setItem takes ownership of the new item and deletes the one that was in the cell.
    _table->setItem(row, state_column, state);
}

void UsbPage::_update_actions() {
    const bool listed = _table_state == nullptr;
    // A current row can remain after the selection is cleared, so currentRow() counts only while
    // something is selected. The range check that follows covers the moments in a rebuild when the
    // table and _devices differ in length.
    const int row = _table->selectionModel()->hasSelection() ? _table->currentRow() : -1;
    const UsbDevice* device = row >= 0 && row < _devices.size() ? &_devices.at(row) : nullptr;
    // An action is enabled only while the table is shown and its own state allows it. The reason
    // replaces the normal tooltip only when the device is what prevents the action; with the table
    // replaced, the page already tells why.
    const auto apply = [this, listed](QAbstractButton* button, UsbActionState state) {
        button->setEnabled(listed && state.enabled);
        button->setToolTip(listed && !state.enabled ? state.why_not : _tooltips.value(button));
    };
    // Without a selected device the state is a default one, the same that Unbind All gets;
    // pressing such a button ends in _selected_device, which asks for a selection.
    const auto state_of = [device](UsbAction action) {
        return device ? usb_action_state(device->state, device->vid_pid, action) : UsbActionState{};
    };
    apply(_bind_btn, state_of(UsbAction::bind));
    apply(_attach_btn, state_of(UsbAction::attach));
    UsbActionState detach = state_of(UsbAction::detach);
    // The device's attach loop would attach it again at once.
    if (device && detach.enabled && kept_devices().contains(device->busid))
        detach = {false, tr("Kelvane keeps this device attached: turn Keep attached off first.")};
    apply(_detach_btn, detach);
    apply(_unbind_btn, state_of(UsbAction::unbind));
    UsbActionState detach_all;
    // One kept device is enough to hold back Detach All, since its loop would attach it again
    // after the others were detached.
    if (!kept_devices().isEmpty())
        detach_all = {false, tr("Kelvane keeps devices attached: turn Keep attached off first.")};
    apply(_detach_all_btn, detach_all);
    apply(_unbind_all_btn, {});
    _force_check->setEnabled(listed);
}

void UsbPage::_on_usb_error(const QString& message) {
    // Every refresh repeats a failing listing: one banner tells it, until a listing succeeds.
    _listing_note.show(this, kit::NotificationKind::warning, tr("USB Warning"), message);
    // Three outcomes: without usbipd its own state replaces the table; another failure with
    // nothing listed so far shows the failed state; with devices from an earlier listing the view
    // stays as it is and the banner alone tells of the failure.
    if (is_usbipd_missing(message))
        _show_in_place_of_table(make_no_usbipd_state(_content));
    else if (_devices.isEmpty())
        _show_in_place_of_table(
            make_failed_state(tr("The USB devices could not be listed."), message, _content));
}

// Takes over `state`: it is deleted here if it equals the one shown, and otherwise stays in the
// layout until another state or the table replaces it. Equality is by object name and text, so
// repeated failures with one message do not make the page flicker.
void UsbPage::_show_in_place_of_table(kit::EmptyState* state) {
    if (state && _table_state && state->objectName() == _table_state->objectName() &&
        state->text() == _table_state->text()) {
        delete state; // the same again: nothing moves
        return;
    }
    if (_table_state)
        _table_state->deleteLater();
    _table_state = state;
    if (state)
        _layout->insertWidget(_layout->indexOf(_table), state);
    _table->setVisible(state == nullptr);
    // Comes last because _update_actions reads _table_state to decide whether any action is
    // available.
    _update_actions();
}

// Returns a copy, so a listing that replaces _devices during the action does not affect it.
// Without a selection the user is told here, and callers need only stop.
std::optional<UsbDevice> UsbPage::_selected_device() {
    if (!_table->selectionModel()->hasSelection()) {
        kit::Notification::show(this, kit::NotificationKind::warning, tr("No selection"),
                                tr("Please select a USB device from the table first."), 3000);
        return std::nullopt;
    }
    const int row = _table->currentRow();
    if (row < 0 || row >= _devices.size())
        return std::nullopt;
    // Remembered for the listing that follows the action, which selects this device again.
    _last_selected_busid = _devices.at(row).busid;
    return _devices.at(row);
}

// An empty string stands for the default distribution, both when its entry is chosen and when the
// box has no current entry, as before the first listing, where currentText() is empty.
QString UsbPage::_selected_distro() const {
    const QString text = _distro_combo->currentText();
    return text == default_distro_text() ? QString() : text;
}

void UsbPage::_bind_selected() {
    _act_on_selected(ChangeKind::usb_bind, [this](const UsbDevice& device) {
        return new usb::BindUsbWorker(device.busid, _force_check->isChecked(), this);
    });
}

void UsbPage::_attach_selected() {
    _act_on_selected(ChangeKind::usb_attach, [this](const UsbDevice& device) {
        return new usb::AttachUsbWorker(device.busid, _selected_distro(), this);
    });
}

void UsbPage::_detach_selected() {
    // Passes the longer delay, as a listing made right after the detach could still show the
    // device in its old state.
    _act_on_selected(
        ChangeKind::usb_detach,
        [this](const UsbDevice& device) { return new usb::DetachUsbWorker(device.busid, this); },
        detach_refresh_ms);
}

void UsbPage::_unbind_selected() {
    _act_on_selected(ChangeKind::usb_unbind, [this](const UsbDevice& device) {
        return new usb::UnbindUsbWorker(device.busid, this);
    });
}

void UsbPage::_detach_all() {
    // The empty bus id marks a change that belongs to no single device.
    _run_change(new OperationWorker(&usb::detach_all, this), ChangeKind::usb_detach_all, {},
                detach_refresh_ms);
}

void UsbPage::_unbind_all() {
    kit::ConfirmDialog dialog(tr("Unbind All Devices"),
                              tr("Stop sharing every device with WSL?\nAttached devices are "
                                 "detached, and none can be attached again until it is bound "
                                 "again, which needs administrator rights."),
                              this,
                              // It cannot be undone without binding each device again.
                              {tr("Unbind All"), kit::DefaultAnswer::cancel});
    if (dialog.exec() != QDialog::Accepted)
        return;
    _run_change(new OperationWorker(&usb::unbind_all, this), ChangeKind::usb_unbind_all, {});
}

// The worker is made only once a device is found, so that what it reads (the force option, the
// target) is read after the device.
void UsbPage::_act_on_selected(ChangeKind kind,
                               const std::function<OperationWorker*(const UsbDevice&)>& make_worker,
                               int refresh_delay_ms) {
    // No device means that _selected_device has dealt with it, and neither a worker nor a tracked
    // change comes into being.
    const std::optional<UsbDevice> device = _selected_device();
    if (!device)
        return;
    _run_change(make_worker(*device), kind, device->busid, refresh_delay_ms);
}

void UsbPage::_run_change(OperationWorker* worker, ChangeKind kind, const QString& busid,
                          int refresh_delay_ms) {
    // All connections and the tracking come before _start, so a worker that finishes at once
    // cannot report before someone listens. The delay travels in the closures, which lets each
    // change have its own.
    connect(worker, &ActionWorker::done, this,
            [this, refresh_delay_ms](bool success, const QString& msg) {
                _on_action_done(success, msg, refresh_delay_ms);
            });
    connect(worker, &OperationWorker::needs_administrator, this,
            [this, worker, kind, busid, refresh_delay_ms](const QString& message) {
                _offer_administrator(worker, kind, busid, message, refresh_delay_ms);
            });
    // A declined administrator prompt changed nothing and needs no word.
    _changes->track(worker, {kind, busid, {}, {}});
    _start(worker);
}

void UsbPage::_offer_administrator(OperationWorker* refused, ChangeKind kind, const QString& busid,
                                   const QString& message, int refresh_delay_ms) {
    // Stays longer than a success message, 6000 ms against 3000, and carries the button that runs
    // the operation again with raised rights.
    kit::Notification* note =
        kit::Notification::show(this, kit::NotificationKind::error, tr("Error"), message, 6000);
    note->add_action(tr("Run as administrator"));
    connect(note, &kit::Notification::action_triggered, this,
            [this, describe = refused->describe(), kind, busid, refresh_delay_ms] {
                auto* elevated =
                    new OperationWorker([describe] { return as_administrator(describe()); }, this);
                _run_change(elevated, kind, busid, refresh_delay_ms);
            });
    // As after any failure, the listing shows the device as it is.
    if (refresh_delay_ms > 0)
        QTimer::singleShot(refresh_delay_ms, this, &UsbPage::refresh);
    else
        refresh();
}

void UsbPage::_on_action_done(bool success, const QString& msg, int refresh_delay_ms) {
    if (success)
        kit::Notification::show(this, kit::NotificationKind::success, tr("Success"), msg, 3000);
    else
        kit::Notification::show(this, kit::NotificationKind::error, tr("Error"), msg, 6000);

    // Lists again after a failure too, as the device may have changed in part. With a delay of
    // 3000 the message shows at once and the listing starts three seconds later; with 0 it starts
    // right away. The page is the timer's context, so a page destroyed meanwhile gets no call.
    if (refresh_delay_ms > 0)
        QTimer::singleShot(refresh_delay_ms, this, &UsbPage::refresh);
    else
        refresh();
}

kit::Menu* UsbPage::make_row_menu(int row) {
    auto* menu = new kit::Menu(this);
    menu->setObjectName(QStringLiteral("row_menu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setToolTipsVisible(true);
    // A row out of range gives an empty menu rather than null, so callers can use the result
    // without a check.
    if (row < 0 || row >= _devices.size())
        return menu;
    // A copy, because a listing may replace _devices while the menu is open; the actions then
    // still concern the device the menu was opened for.
    const UsbDevice device = _devices.at(row);
    const auto add = [menu, &device](const QString& text, UsbAction action,
                                     const QString& tooltip) {
        QAction* item = menu->addAction(text);
        const UsbActionState state = usb_action_state(device.state, device.vid_pid, action);
        // Every action here names its device by bus id, so a device without one gets them all
        // disabled, whatever its state would allow.
        item->setEnabled(state.enabled && !device.busid.isEmpty());
        item->setToolTip(state.enabled ? tooltip : state.why_not);
        return item;
    };
    const bool kept = kept_devices().contains(device.busid);
    QAction* keep = add(tr("Keep attached"), UsbAction::keep_attached,
                        tr("Attach it now and again whenever it is plugged in again, while "
                           "Kelvane runs"));
    keep->setObjectName(QStringLiteral("keep_attached_action"));
    keep->setCheckable(true);
    keep->setChecked(kept);
    if (kept) {
        keep->setEnabled(true); // turning it off always applies
        keep->setToolTip(kept_tooltip(_kept_lines.value(device.busid)));
    }
    // triggered, unlike toggled, is not sent by setChecked, so ticking the entry while the menu is
    // built does not start or stop anything.
    connect(keep, &QAction::triggered, this,
            [this, device](bool checked) { _set_kept(device, checked); });
    menu->addSeparator();
    QAction* allow = add(tr("Allow attaching without administrator"), UsbAction::allow,
                         tr("A rule of usbipd lets this device be attached without binding it "
                            "first; adding it needs administrator rights once"));
    allow->setObjectName(QStringLiteral("allow_action"));
    connect(allow, &QAction::triggered, this, [this, device] { _allow(device); });
    QAction* disallow = add(tr("Remove the allowance"), UsbAction::remove_allowance,
                            tr("Remove the rules that let this device be attached without "
                               "binding it; needs administrator rights"));
    disallow->setObjectName(QStringLiteral("remove_allowance_action"));
    connect(disallow, &QAction::triggered, this, [this, device] { _remove_allowance(device); });
    return menu;
}

QStringList UsbPage::kept_devices() const {
    QStringList busids;
    for (const auto& [busid, keeper] : _keepers) {
        // A keeper asked to stop remains in _keepers until its thread ends but no longer counts.
        // If 1-4 is turned off and on again quickly, the list holds two entries for 1-4 and this
        // returns it once.
        if (!keeper->stop_requested())
            busids.append(busid);
    }
    return busids;
}

void UsbPage::stop_keeping_all() {
    // Set before the stops, so that the keepers' endings bring neither notifications nor new
    // listings while the window goes.
    _closing = true;
    for (const auto& [busid, keeper] : std::as_const(_keepers))
        keeper->stop();
}

void UsbPage::_set_kept(const UsbDevice& device, bool keep) {
    _last_selected_busid = device.busid;
    if (!keep) {
        // Only asks the loop to stop; its entry is removed when the ended signal arrives. The
        // listing below already shows the device as not kept, as kept_devices leaves out stopping
        // keepers.
        for (const auto& [busid, keeper] : std::as_const(_keepers)) {
            if (busid == device.busid)
                keeper->stop();
        }
        _list_devices();
        return;
    }
    // A second loop for the same device would compete with the first.
    if (kept_devices().contains(device.busid))
        return;
    // Saved before the loop starts, so the device can still be shown if it is unplugged before the
    // next listing.
    _kept_as.insert(device.busid, device);
    // The target distribution is read once, here: choosing another in the box later does not
    // change a loop that already runs.
    auto* keeper = new LongRunWorker(usb::keep_attached(device.busid, _selected_distro()), this);
    const QString busid = device.busid;
    connect(keeper, &LongRunWorker::line, this, [this, busid](const QString& text) {
        _kept_lines.insert(busid, text);
        // A line of the loop is an event of the device: gone, back, attached again.
        _list_devices();
    });
    connect(keeper, &LongRunWorker::ended, this,
            [this, busid, keeper](bool stopped, int, const QString& last_line) {
                // Removes by worker, not by bus id, since a newer keeper of the same device may be
                // in the list. It must precede _on_keeper_ended: a loop that ended by itself has
                // no stop request, so its entry would still count as kept and its end would go
                // unreported.
                _keepers.removeIf([keeper](const auto& entry) { return entry.second == keeper; });
                _on_keeper_ended(busid, stopped, last_line);
            });
    // In the list before the thread starts, so that the listing below and the loop's first line
    // find the device kept.
    _keepers.append({busid, keeper});
    _start(keeper);
    _list_devices();
}

void UsbPage::_on_keeper_ended(const QString& busid, bool stopped, const QString& last_line) {
    if (kept_devices().contains(busid) || _closing)
        return; // kept again meanwhile, or the window is going
    // Forgets the line and the saved device only now that no keeper of this bus id is left; a
    // newer keeper would still need both.
    _kept_lines.remove(busid);
    _kept_as.remove(busid);
    if (stopped)
        kit::Notification::show(this, kit::NotificationKind::info, tr("Keep attached"),
                                tr("Device %1 is no longer kept attached; it stays attached "
                                   "until it is unplugged.")
                                    .arg(busid),
                                3000);
    else
        kit::Notification::show(
            this, kit::NotificationKind::error, tr("Error"),
            tr("Device %1 is no longer kept attached: %2").arg(busid, last_line), 6000);
    // Renews the state text and tooltip, and drops the row of a device that was listed only
    // because it was kept.
    _list_devices();
}

void UsbPage::_allow(const UsbDevice& device) {
    // The row menu does not go through _selected_device, so the device to select again after the
    // listing is noted here.
    _last_selected_busid = device.busid;
    const QString busid = device.busid;
    const QString vid_pid = device.vid_pid;
    _run_change(
        new OperationWorker([busid, vid_pid] { return usb::allow_device(busid, vid_pid); }, this),
        ChangeKind::usb_allow, busid);
}

void UsbPage::_remove_allowance(const UsbDevice& device) {
    _last_selected_busid = device.busid;
    const QString busid = device.busid;
    const QString vid_pid = device.vid_pid;
    // Takes the same way as _allow, so a refusal for lack of rights is offered again as
    // administrator and the outcome is followed by a listing.
    _run_change(new OperationWorker(
                    [busid, vid_pid] { return usb::remove_allowance(busid, vid_pid); }, this),
                ChangeKind::usb_remove_allowance, busid);
}

} // namespace kelvane
