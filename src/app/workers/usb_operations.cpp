#include "app/workers/usb_operations.h"

#include <QCoreApplication>

namespace kelvane::usb {

namespace {

// The catalogues' context of this file's texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(UsbOperations)
};

} // namespace

namespace {

// Every usbipd.exe run gets the same bound.
constexpr int usb_timeout_s = 20;

Command usbipd(QStringList args, QString success, QString failure) {
    Command command;
    command.program = Program::usbipd;
    command.args = std::move(args);
    command.timeout_s = usb_timeout_s;
    command.success = std::move(success);
    command.failure = std::move(failure);
    return command;
}

} // namespace

Command list_devices() {
    return usbipd({QStringLiteral("list")}, {}, Texts::tr("Failed to list USB devices."));
}

Operation bind_device(const QString& busid, bool force) {
    QStringList args{QStringLiteral("bind"), QStringLiteral("--busid"), busid};
    if (force)
        args.append(QStringLiteral("--force"));
    return {{usbipd(args, Texts::tr("Device %1 bound successfully.").arg(busid),
                    Texts::tr("Failed to bind device %1.").arg(busid))}};
}

Operation attach_device(const QString& busid, const QString& distro) {
    QStringList args{QStringLiteral("attach"), QStringLiteral("--wsl"), QStringLiteral("--busid"),
                     busid};
    if (!distro.isEmpty())
        args << QStringLiteral("--distribution") << distro;
    return {{usbipd(args, Texts::tr("Device %1 attached to WSL successfully.").arg(busid),
                    Texts::tr("Failed to attach device %1.").arg(busid))}};
}

Operation detach_device(const QString& busid) {
    return {{usbipd({QStringLiteral("detach"), QStringLiteral("--busid"), busid},
                    Texts::tr("Device %1 detached successfully.").arg(busid),
                    Texts::tr("Failed to detach device %1.").arg(busid))}};
}

Operation unbind_device(const QString& busid) {
    return {{usbipd({QStringLiteral("unbind"), QStringLiteral("--busid"), busid},
                    Texts::tr("Device %1 unbound successfully.").arg(busid),
                    Texts::tr("Failed to unbind device %1.").arg(busid))}};
}

} // namespace kelvane::usb
