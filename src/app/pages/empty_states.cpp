/*
 * Builds the panels shown in place of a list and tells from a listing's message whether its
 * program is missing. The two checks compare that message with the workers' own not-found texts,
 * and each builder returns a new state with its next step, if it has one. Installing WSL takes a
 * separate path: confirm_wsl_install() asks first and hands back a worker that the caller has to
 * start.
 */
#include "app/pages/empty_states.h"

#include "app/workers/usb_worker.h"
#include "app/workers/wsl_worker.h"
#include "kit/buttons.h"
#include "kit/dialog.h"
#include "kit/empty_state.h"
#include "kit/rebuild.h"

#include <QCoreApplication>
#include <QDialog>

namespace kelvane {

namespace {

// The catalogues' context of these texts.
struct EmptyStates {
    // Free functions have no tr() of their own; this macro gives them one, with the struct's name
    // as context. Renaming the struct would part the texts from their translations.
    Q_DECLARE_TR_FUNCTIONS(EmptyStates)
};

} // namespace

bool is_wsl_missing(const QString& listing_message) {
    // The whole text has to match: a listing that put a prefix or detail around it would no longer
    // be recognised as a missing program.
    return listing_message == wsl::not_found_text();
}

bool is_usbipd_missing(const QString& listing_message) {
    return listing_message == usb::not_found_text();
}

kit::EmptyState* make_no_wsl_state(QWidget* parent) {
    auto* state = new kit::EmptyState(
        kit::Icon::box,
        EmptyStates::tr("WSL is not installed on this computer.\nThe Windows Subsystem for Linux "
                        "runs Linux distributions on Windows, beside your Windows programs. "
                        "Install it, then add a distribution."),
        parent);
    state->setObjectName(QStringLiteral("noWslState"));
    kit::set_rebuild_key(state, state->objectName()); // the focus finds its button again
    kit::PushButton* install =
        state->add_button(EmptyStates::tr("Install WSL"), kit::StepWeight::main);
    install->setObjectName(QStringLiteral("install_wsl_btn"));
    install->setToolTip(EmptyStates::tr("Run wsl --install in a new console"));
    state->add_link(EmptyStates::tr("How to Install WSL"), QUrl(QString::fromLatin1(wsl_docs_url)));
    return state;
}

kit::EmptyState* make_no_usbipd_state(QWidget* parent) {
    auto* state = new kit::EmptyState(
        kit::Icon::connect,
        EmptyStates::tr("usbipd-win is not installed on this computer.\nusbipd-win shares the USB "
                        "devices of this computer with WSL. Install it, then refresh this page."),
        parent);
    state->setObjectName(QStringLiteral("noUsbipdState"));
    kit::set_rebuild_key(state, state->objectName()); // the focus finds its button again
    state->add_link(EmptyStates::tr("Get usbipd-win"), QUrl(QString::fromLatin1(usbipd_url)));
    return state;
}

kit::EmptyState* make_failed_state(const QString& what, const QString& message, QWidget* parent) {
    // The short statement goes on the first line and the message after the line break, the same
    // shape as the texts of the other states.
    auto* state = new kit::EmptyState(kit::Icon::warning, what + u'\n' + message, parent);
    state->setObjectName(QStringLiteral("failedState"));
    kit::set_rebuild_key(state, state->objectName()); // the focus finds its button again
    return state;
}

ActionWorker* confirm_wsl_install(QWidget* dialog_parent, QObject* parent) {
    kit::ConfirmDialog dialog(
        EmptyStates::tr("Install WSL"),
        EmptyStates::tr("Install the Windows Subsystem for Linux?\nA console opens and runs "
                        "wsl --install. Windows asks for administrator rights, and a restart may "
                        "be needed before WSL can be used."),
        dialog_parent,
        // It changes Windows itself and may ask for a restart: never on Enter alone.
        {EmptyStates::tr("Install"), kit::DefaultAnswer::cancel});
    // Closing the dialog or pressing Escape counts as a no too, so callers have to expect null.
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    // The function is passed, not called, so nothing is installed yet. The worker gets `parent`
    // and not the dialog, which is destroyed on return.
    return new OperationWorker(&wsl::install_wsl, parent);
}

} // namespace kelvane
