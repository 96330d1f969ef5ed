#pragma once

// Reading usbipd.exe's device listing.

#include "app/models/usb_device.h"
#include "app/workers/command_runner.h"

#include <QList>
#include <QString>

#include <variant>

namespace kelvane::usb {

/// Parse of `usbipd.exe list`: the records, or the error text.
std::variant<QList<UsbDevice>, QString> parse_usb_list(const CommandResult& result);

} // namespace kelvane::usb
