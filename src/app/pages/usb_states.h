#pragma once

// What a USB device's state allows, and how it is shown: plain decisions, read by the USB page.

#include "app/app_colors.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kelvane {

/// The actions of a device row, in the action bar and in the row's menu.
enum class UsbAction { bind, attach, detach, unbind, keep_attached, allow, remove_allowance };

/// Whether an action applies to a device, and if not why, in a sentence for its tooltip.
struct UsbActionState {
    bool enabled = true;
    QString why_not; // empty when enabled

    friend bool operator==(const UsbActionState&, const UsbActionState&) = default;
};

/// `state` as `usbipd list` prints it ("Not shared", "Shared", "Shared (forced)", "Attached",
/// "Allowed", "Incompatible hub", or any other text, which allows every action), or
/// "Unplugged" (a kept device that is not listed now: only keeping it applies); `vid_pid` is
/// the hardware id the allowance needs.
UsbActionState usb_action_state(const QString& state, const QString& vid_pid, UsbAction action);

/// The colour of a state's text, by substring, first match wins: "attached" green, "shared" or
/// "bound" blue (so "Not shared" too), "incompatible" and "allowed" their own; else none.
std::optional<AppColor> usb_state_color(const QString& state);

/// What closing does to the kept devices, for the close question: they stay attached until
/// unplugged, but are no longer attached again.
QString kept_devices_close_text(const QStringList& busids);

/// The state cell's text: "Attached (kept)" and "Unplugged (kept)" while the device is kept.
QString usb_state_text(const QString& state, bool kept);

} // namespace kelvane
