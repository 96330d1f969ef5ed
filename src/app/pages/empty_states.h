#pragma once

// What the pages show in place of a list they could not fill, with the next step each offers.

#include <QString>

class QObject;
class QWidget;

namespace kit {
class EmptyState;
} // namespace kit

namespace kelvane {

class ActionWorker;

/// Microsoft's guide to installing WSL, and usbipd-win's home.
inline constexpr char wsl_docs_url[] = "https://learn.microsoft.com/windows/wsl/install";
inline constexpr char usbipd_url[] = "https://github.com/dorssel/usbipd-win";

/// Whether a listing failed because its program is not there at all.
bool is_wsl_missing(const QString& listing_message);
bool is_usbipd_missing(const QString& listing_message);

/// Without wsl.exe: what WSL is, "Install WSL" (object name "install_wsl_btn") and the link to
/// the guide. The button is connected by the caller.
kit::EmptyState* make_no_wsl_state(QWidget* parent);

/// Without usbipd.exe: what usbipd-win is and where to get it.
kit::EmptyState* make_no_usbipd_state(QWidget* parent);

/// A listing that failed for another reason: `what` ("The distributions could not be listed.")
/// above the listing's message.
kit::EmptyState* make_failed_state(const QString& what, const QString& message, QWidget* parent);

/// Asks whether to run `wsl --install` in a console (Cancel is the default: it installs Windows
/// components and may need a restart). On yes, the worker that opens that console, not started,
/// with `parent`; else null.
ActionWorker* confirm_wsl_install(QWidget* dialog_parent, QObject* parent);

} // namespace kelvane
