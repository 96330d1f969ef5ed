#pragma once

#include "app/models/distro.h"
#include "app/models/usb_device.h"
#include "app/pages/running_changes.h"
#include "app/pages/usb_states.h"
#include "kit/notification.h"
#include "kit/scroll_page.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QAbstractButton;
class QThread;
class QVBoxLayout;

namespace kit {
class CheckBox;
class ComboBox;
class EmptyState;
class IndeterminateProgressBar;
class Menu;
class PrimaryPushButton;
class PushButton;
class TableWidget;
} // namespace kit

namespace kelvane {

class LongRunWorker;
class OperationWorker;

/// What a screen reader hears on a device's row: "USB Mass Storage, 1-4, Shared".
QString spoken_row(const UsbDevice& device);

/// The USB sharing page: the host's USB devices as usbipd-win lists them, and bind, attach,
/// detach and unbind of the selected one; per device (its row's menu) keep attached and the
/// allowance to attach it without administrator; detach all and unbind all. What usbipd refuses
/// for lack of administrator rights is offered again as administrator. Every action is followed
/// by a new listing.
class UsbPage : public kit::ScrollPage {
    Q_OBJECT
public:
    explicit UsbPage(QWidget* parent = nullptr);
    ~UsbPage() override;

    /// The device changes that run now.
    const RunningChanges* running_changes() const { return _changes; }

    /// Bus ids of the devices kept attached now, in the order they were kept.
    QStringList kept_devices() const;
    /// Ends every keeper's child (the window closes); their devices stay attached as they are.
    void stop_keeping_all();

    /// The menu of the device in `row`: Keep attached, the allowance (object name "row_menu").
    kit::Menu* make_row_menu(int row);

public slots:
    void refresh();

private:
    void _build_ui();
    void _start(QThread* worker);

    void _list_devices();
    void _on_distros_loaded(const QList<Distro>& distros);
    void _on_usb_loaded(const QList<UsbDevice>& devices);
    void _on_usb_error(const QString& message);
    void _colour_states();
    /// The table, or in its place what keeps it empty (null: the table); the actions are
    /// enabled only with the table.
    void _show_in_place_of_table(kit::EmptyState* state);
    /// Enables each action by the selected device's state, its tooltip saying why not.
    void _update_actions();
    void _fill_state_cell(int row);

    std::optional<UsbDevice> _selected_device();
    QString _selected_distro() const;

    void _bind_selected();
    void _attach_selected();
    void _detach_selected();
    void _unbind_selected();
    void _detach_all();
    void _unbind_all();
    void
    _act_on_selected(ChangeKind kind,
                     const std::function<OperationWorker*(const UsbDevice& device)>& make_worker,
                     int refresh_delay_ms = 0);
    /// Starts a change; a refusal for rights offers it again as administrator.
    void _run_change(OperationWorker* worker, ChangeKind kind, const QString& busid,
                     int refresh_delay_ms = 0);
    void _offer_administrator(OperationWorker* refused, ChangeKind kind, const QString& busid,
                              const QString& message, int refresh_delay_ms);
    void _on_action_done(bool success, const QString& msg, int refresh_delay_ms = 0);

    void _set_kept(const UsbDevice& device, bool keep);
    void _on_keeper_ended(const QString& busid, bool stopped, const QString& last_line);
    void _allow(const UsbDevice& device);
    void _remove_allowance(const UsbDevice& device);

    QList<QThread*> _workers;
    RunningChanges* _changes = nullptr;
    QList<UsbDevice> _devices;
    // A failed listing's banner, until a listing succeeds, and what stands in the table's place.
    kit::StandingNotice _listing_note;
    kit::EmptyState* _table_state = nullptr;
    std::optional<QString> _last_selected_busid;
    // The kept devices' attach loops by bus id, and each one's latest line.
    QList<std::pair<QString, LongRunWorker*>> _keepers;
    QHash<QString, QString> _kept_lines;
    // What the kept devices were listed as, to show them while they are unplugged.
    QHash<QString, UsbDevice> _kept_as;
    bool _closing = false;

    QWidget* _content = nullptr;
    QVBoxLayout* _layout = nullptr;
    kit::IndeterminateProgressBar* _progress = nullptr;
    kit::ComboBox* _distro_combo = nullptr;
    kit::CheckBox* _force_check = nullptr;
    kit::TableWidget* _table = nullptr;
    kit::PushButton* _detach_all_btn = nullptr;
    kit::PushButton* _unbind_all_btn = nullptr;
    kit::PrimaryPushButton* _bind_btn = nullptr;
    kit::PushButton* _attach_btn = nullptr;
    kit::PushButton* _detach_btn = nullptr;
    kit::PushButton* _unbind_btn = nullptr;
    // Each action button's own tooltip, shown while the action applies.
    QHash<QAbstractButton*, QString> _tooltips;
};

} // namespace kelvane
