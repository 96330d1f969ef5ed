#pragma once

// Reading usbipd.exe's device listing.

#include "app/models/usb_device.h"
#include "app/workers/command_runner.h"

#include <QList>
#include <QString>

#include <variant>

namespace kelvane::usb {

/// Parse of `usbipd.exe list`: the records, or the error text. A row without a bus id (a device
/// behind an incompatible hub) is read when its first column is a VID:PID.
std::variant<QList<UsbDevice>, QString> parse_usb_list(const CommandResult& result);

/// Parse of `usbipd.exe policy list`: the rules, or the error text.
std::variant<QList<UsbPolicyRule>, QString> parse_policy_list(const CommandResult& result);

/// Whether `text` is a hardware id as usbipd prints it: four hex digits, a colon, four more.
bool is_vid_pid(const QString& text);

} // namespace kelvane::usb
