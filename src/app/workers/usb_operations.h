#pragma once

// Every usbipd.exe operation as data: its arguments and sentences, one description each.

#include "app/workers/operation.h"

#include <QString>

namespace kelvane::usb {

/// `usbipd.exe list`.
Command list_devices();

/// Shares the device; `force` binds it even where another driver claims it.
Operation bind_device(const QString& busid, bool force);
/// Hands the device to WSL, to `distro` when it is not empty.
Operation attach_device(const QString& busid, const QString& distro);
Operation detach_device(const QString& busid);
Operation unbind_device(const QString& busid);

} // namespace kelvane::usb
