#include "app/pages/usb_page.h"

#include "app/app_colors.h"
#include "app/pages/empty_states.h"
#include "app/workers/usb_worker.h"
#include "app/workers/worker.h"
#include "app/workers/wsl_worker.h"
#include "kit/busy_bar.h"
#include "kit/buttons.h"
#include "kit/card.h"
#include "kit/empty_state.h"
#include "kit/fields.h"
#include "kit/icons.h"
#include "kit/labels.h"
#include "kit/notification.h"
#include "kit/theme.h"

#include <QColor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableWidgetItem>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace kelvane {

namespace {

QString default_distro_text() {
    return UsbPage::tr("(default)");
}

enum Column { busid_column, device_column, state_column, actions_column, column_count };

// Substring tests on purpose: "Not shared" is blue too, and "attached" wins over "shared".
// Green and blue are #107C10 and #0078D4 in the light theme, legible shades of them in the dark.
QColor state_color(const QString& state) {
    const QString s = state.toLower();
    if (s.contains(QLatin1String("attached")))
        return app_color(AppColor::status_running);
    if (s.contains(QLatin1String("shared")) || s.contains(QLatin1String("bound")))
        return app_color(AppColor::status_shared);
    return {};
}

} // namespace

QString spoken_row(const UsbDevice& device) {
    return QStringLiteral("%1, %2, %3").arg(device.description, device.busid, device.state);
}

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
    for (QThread* worker : std::as_const(_workers))
        worker->wait();
}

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

    auto* hint = new kit::BodyLabel(tr("Manage USB devices shared with WSL using usbipd-win. "
                                       "Binding may require administrator privileges."),
                                    _content);
    hint->setWordWrap(true);
    _layout->addWidget(hint);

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
    _layout->addWidget(_table);
    // The state colours have a shade per mode; items are not widgets, so no restyle reaches them.
    connect(&kit::theme(), &kit::Theme::changed, this, &UsbPage::_colour_states);

    auto* actions = new QHBoxLayout();
    const auto action = [this, actions](auto* button, const char* name, const QString& tooltip,
                                        void (UsbPage::*on_click)()) {
        button->setObjectName(QLatin1String(name));
        button->setToolTip(tooltip);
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

    set_content(_content);
}

void UsbPage::_start(QThread* worker) {
    _workers.append(worker);
    worker->start();
}

void UsbPage::refresh() {
    _progress->show();

    auto* usb_worker = new usb::ListUsbWorker(this);
    connect(usb_worker, &usb::ListUsbWorker::result, this, &UsbPage::_on_usb_loaded);
    connect(usb_worker, &usb::ListUsbWorker::error, this, &UsbPage::_on_usb_error);
    _start(usb_worker);

    // The distribution listing alone drives the busy bar; its failure is not worth a banner.
    auto* distro_worker = new wsl::ListInstalledWorker(this);
    connect(distro_worker, &wsl::ListInstalledWorker::result, this, &UsbPage::_on_distros_loaded);
    connect(distro_worker, &QThread::finished, _progress, &QWidget::hide);
    _start(distro_worker);
}

void UsbPage::_colour_states() {
    for (int row = 0; row < _table->rowCount(); ++row) {
        QTableWidgetItem* state = _table->item(row, state_column);
        if (state == nullptr)
            continue;
        const QColor color = state_color(state->text());
        state->setForeground(color.isValid() ? QBrush(color) : QBrush());
    }
}

void UsbPage::_on_distros_loaded(const QList<Distro>& distros) {
    _distro_combo->clear();
    _distro_combo->addItem(default_distro_text());
    for (const Distro& distro : distros)
        _distro_combo->addItem(distro.name);
}

void UsbPage::_on_usb_loaded(const QList<UsbDevice>& devices) {
    _listing_note.clear();
    _show_in_place_of_table(nullptr);
    _devices = devices;
    _table->setRowCount(0);
    for (int i = 0; i < _devices.size(); ++i) {
        const UsbDevice& device = _devices.at(i);
        _table->insertRow(i);
        _table->setItem(i, busid_column, new QTableWidgetItem(device.busid));
        _table->setItem(i, device_column, new QTableWidgetItem(device.description));
        _table->setItem(i, state_column, new QTableWidgetItem(device.state));
        _table->setItem(i, actions_column, new QTableWidgetItem(QString()));
        // The rows are selected whole: whichever cell a screen reader is on, it hears the device.
        const QString spoken = spoken_row(device);
        for (int column = 0; column < column_count; ++column)
            _table->item(i, column)->setData(Qt::AccessibleTextRole, spoken);
    }
    _colour_states();
    _table->resizeRowsToContents();

    if (!_last_selected_busid)
        return;
    for (int i = 0; i < _devices.size(); ++i) {
        if (_devices.at(i).busid == *_last_selected_busid) {
            _table->selectRow(i);
            return;
        }
    }
}

void UsbPage::_on_usb_error(const QString& message) {
    // Every refresh repeats a failing listing: one banner tells it, until a listing succeeds.
    _listing_note.show(this, kit::NotificationKind::warning, tr("USB Warning"), message);
    if (is_usbipd_missing(message))
        _show_in_place_of_table(make_no_usbipd_state(_content));
    else if (_devices.isEmpty())
        _show_in_place_of_table(
            make_failed_state(tr("The USB devices could not be listed."), message, _content));
}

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
    for (QWidget* action : std::initializer_list<QWidget*>{_bind_btn, _attach_btn, _detach_btn,
                                                           _unbind_btn, _force_check})
        action->setEnabled(state == nullptr);
}

std::optional<UsbDevice> UsbPage::_selected_device() {
    if (!_table->selectionModel()->hasSelection()) {
        kit::Notification::show(this, kit::NotificationKind::warning, tr("No selection"),
                                tr("Please select a USB device from the table first."), 3000);
        return std::nullopt;
    }
    const int row = _table->currentRow();
    if (row < 0 || row >= _devices.size())
        return std::nullopt;
    _last_selected_busid = _devices.at(row).busid;
    return _devices.at(row);
}

QString UsbPage::_selected_distro() const {
    const QString text = _distro_combo->currentText();
    return text == default_distro_text() ? QString() : text;
}

void UsbPage::_bind_selected() {
    _act_on_selected(ChangeKind::usb_bind, [this](const QString& busid) {
        return new usb::BindUsbWorker(busid, _force_check->isChecked(), this);
    });
}

void UsbPage::_attach_selected() {
    _act_on_selected(ChangeKind::usb_attach, [this](const QString& busid) {
        return new usb::AttachUsbWorker(busid, _selected_distro(), this);
    });
}

void UsbPage::_detach_selected() {
    // usbipd-win needs a moment before the detached device is listed as shared again.
    _act_on_selected(
        ChangeKind::usb_detach,
        [this](const QString& busid) { return new usb::DetachUsbWorker(busid, this); }, 3000);
}

void UsbPage::_unbind_selected() {
    _act_on_selected(ChangeKind::usb_unbind, [this](const QString& busid) {
        return new usb::UnbindUsbWorker(busid, this);
    });
}

// The worker is made only once a device is found, so that what it reads (the force option, the
// target) is read after the device.
void UsbPage::_act_on_selected(ChangeKind kind,
                               const std::function<ActionWorker*(const QString&)>& make_worker,
                               int refresh_delay_ms) {
    const std::optional<UsbDevice> device = _selected_device();
    if (!device)
        return;
    ActionWorker* worker = make_worker(device->busid);
    connect(worker, &ActionWorker::done, this,
            [this, refresh_delay_ms](bool success, const QString& msg) {
                _on_action_done(success, msg, refresh_delay_ms);
            });
    _changes->track(worker, {kind, device->busid, {}, {}});
    _start(worker);
}

void UsbPage::_on_action_done(bool success, const QString& msg, int refresh_delay_ms) {
    if (success)
        kit::Notification::show(this, kit::NotificationKind::success, tr("Success"), msg, 3000);
    else
        kit::Notification::show(this, kit::NotificationKind::error, tr("Error"), msg, 6000);

    if (refresh_delay_ms > 0)
        QTimer::singleShot(refresh_delay_ms, this, &UsbPage::refresh);
    else
        refresh();
}

} // namespace kelvane
