#pragma once

#include "app/models/distro.h"
#include "app/models/usb_device.h"
#include "app/pages/running_changes.h"
#include "kit/notification.h"
#include "kit/scroll_page.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QThread;
class QVBoxLayout;

namespace kit {
class CheckBox;
class ComboBox;
class EmptyState;
class IndeterminateProgressBar;
class PrimaryPushButton;
class PushButton;
class TableWidget;
} // namespace kit

namespace kelvane {

class ActionWorker;

/// The USB sharing page: the host's USB devices as usbipd-win lists them, and bind, attach,
/// detach and unbind of the selected one. Every action is followed by a new listing.
/// What a screen reader hears on a device's row: "USB Mass Storage, 1-4, Shared".
QString spoken_row(const UsbDevice& device);

class UsbPage : public kit::ScrollPage {
    Q_OBJECT
public:
    explicit UsbPage(QWidget* parent = nullptr);
    ~UsbPage() override;

    /// The device changes that run now.
    const RunningChanges* running_changes() const { return _changes; }

public slots:
    void refresh();

private:
    void _build_ui();
    void _start(QThread* worker);

    void _on_distros_loaded(const QList<Distro>& distros);
    void _on_usb_loaded(const QList<UsbDevice>& devices);
    void _on_usb_error(const QString& message);
    void _colour_states();
    /// The table, or in its place what keeps it empty (null: the table); the actions are
    /// enabled only with the table.
    void _show_in_place_of_table(kit::EmptyState* state);

    std::optional<UsbDevice> _selected_device();
    QString _selected_distro() const;

    void _bind_selected();
    void _attach_selected();
    void _detach_selected();
    void _unbind_selected();
    void _act_on_selected(ChangeKind kind,
                          const std::function<ActionWorker*(const QString& busid)>& make_worker,
                          int refresh_delay_ms = 0);
    void _on_action_done(bool success, const QString& msg, int refresh_delay_ms = 0);

    QList<QThread*> _workers;
    RunningChanges* _changes = nullptr;
    QList<UsbDevice> _devices;
    // A failed listing's banner, until a listing succeeds, and what stands in the table's place.
    kit::StandingNotice _listing_note;
    kit::EmptyState* _table_state = nullptr;
    std::optional<QString> _last_selected_busid;

    QWidget* _content = nullptr;
    QVBoxLayout* _layout = nullptr;
    kit::IndeterminateProgressBar* _progress = nullptr;
    kit::ComboBox* _distro_combo = nullptr;
    kit::CheckBox* _force_check = nullptr;
    kit::TableWidget* _table = nullptr;
    kit::PrimaryPushButton* _bind_btn = nullptr;
    kit::PushButton* _attach_btn = nullptr;
    kit::PushButton* _detach_btn = nullptr;
    kit::PushButton* _unbind_btn = nullptr;
};

} // namespace kelvane
