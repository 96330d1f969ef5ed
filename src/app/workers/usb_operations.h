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
Operation detach_all();
Operation unbind_all();

/// A rule that lets the device (named by `busid` in the sentences) be attached without binding
/// it first, so without administrator rights from then on.
Operation allow_device(const QString& busid, const QString& vid_pid);
/// Removes every rule that allows the device's hardware id. Describing it lists the rules
/// (`policy list`, on the worker's thread), so it is described where it runs.
Operation remove_allowance(const QString& busid, const QString& vid_pid);

/// `usbipd attach --wsl --busid B --auto-attach`: runs until stopped and attaches the device
/// again whenever it returns.
Command keep_attached(const QString& busid, const QString& distro);

/// usbipd's exit code for "not elevated".
inline constexpr int access_denied_exit_code = 3;

} // namespace kelvane::usb
