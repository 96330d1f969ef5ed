#include "app/workers/usb_worker.h"

#include <QCoreApplication>

namespace kelvane::usb {

namespace {

// The catalogues' context of this file's texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(UsbWorker)
};

} // namespace

namespace {

const RunnerProfile& usb_profile() {
    static const RunnerProfile profile{
        Texts::tr("usbipd.exe not found. Please install usbipd-win."),
        Texts::tr("Command timed out."),
        {Decoding::utf8, Decoding::windows1252},
        {},
    };
    return profile;
}

} // namespace

QString not_found_text() {
    return usb_profile().not_found_text;
}

CommandResult _run(const QStringList& args, int timeout, OnQuit on_quit) {
    return run_with_profile(usb_profile(), args, timeout, on_quit);
}

ListUsbWorker::ListUsbWorker(QObject* parent)
    : QThread(parent) {}

void ListUsbWorker::run() {
    const Command listing = list_devices();
    run_listing(*this, listing.failure,
                [&] { return parse_usb_list(run_command(listing, OnQuit::abandon)); });
}

BindUsbWorker::BindUsbWorker(const QString& busid, bool force, QObject* parent)
    : OperationWorker([busid, force] { return bind_device(busid, force); }, parent)
    , busid(busid)
    , force(force) {}

QStringList BindUsbWorker::arguments() const {
    return command_line(bind_device(busid, force).steps.first());
}

AttachUsbWorker::AttachUsbWorker(const QString& busid, const QString& distro, QObject* parent)
    : OperationWorker([busid, distro] { return attach_device(busid, distro); }, parent)
    , busid(busid)
    , distro(distro) {}

QStringList AttachUsbWorker::arguments() const {
    return command_line(attach_device(busid, distro).steps.first());
}

DetachUsbWorker::DetachUsbWorker(const QString& busid, QObject* parent)
    : OperationWorker([busid] { return detach_device(busid); }, parent)
    , busid(busid) {}

QStringList DetachUsbWorker::arguments() const {
    return command_line(detach_device(busid).steps.first());
}

UnbindUsbWorker::UnbindUsbWorker(const QString& busid, QObject* parent)
    : OperationWorker([busid] { return unbind_device(busid); }, parent)
    , busid(busid) {}

QStringList UnbindUsbWorker::arguments() const {
    return command_line(unbind_device(busid).steps.first());
}

} // namespace kelvane::usb
