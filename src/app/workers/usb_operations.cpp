#include "app/workers/usb_operations.h"

#include "app/workers/usb_parser.h"

#include <QCoreApplication>

namespace kelvane::usb {

namespace {

// The catalogues' context of this file's texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(UsbOperations)
};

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

// What usbipd refuses without administrator rights, and may do with them.
Command needing_administrator(Command command) {
    command.access_denied_exit_code = access_denied_exit_code;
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
    return {
        {needing_administrator(usbipd(args, Texts::tr("Device %1 bound successfully.").arg(busid),
                                      Texts::tr("Failed to bind device %1.").arg(busid)))}};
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
    return {
        {needing_administrator(usbipd({QStringLiteral("unbind"), QStringLiteral("--busid"), busid},
                                      Texts::tr("Device %1 unbound successfully.").arg(busid),
                                      Texts::tr("Failed to unbind device %1.").arg(busid)))}};
}

Operation detach_all() {
    return {{usbipd({QStringLiteral("detach"), QStringLiteral("--all")},
                    Texts::tr("Every device was detached."),
                    Texts::tr("Failed to detach the devices."))}};
}

Operation unbind_all() {
    return {{needing_administrator(usbipd({QStringLiteral("unbind"), QStringLiteral("--all")},
                                          Texts::tr("Every device was unbound."),
                                          Texts::tr("Failed to unbind the devices.")))}};
}

Operation allow_device(const QString& busid, const QString& vid_pid) {
    return {{needing_administrator(
        usbipd({QStringLiteral("policy"), QStringLiteral("add"), QStringLiteral("--effect"),
                QStringLiteral("Allow"), QStringLiteral("--operation"), QStringLiteral("AutoBind"),
                QStringLiteral("--hardware-id"), vid_pid},
               Texts::tr("Device %1 can now be attached without administrator rights.").arg(busid),
               Texts::tr("Failed to allow device %1.").arg(busid)))}};
}

Operation remove_allowance(const QString& busid, const QString& vid_pid) {
    const Command listing = usbipd({QStringLiteral("policy"), QStringLiteral("list")}, {},
                                   Texts::tr("Failed to list the policy rules."));
    const auto rules = parse_policy_list(run_command(listing));
    if (const auto* problem = std::get_if<QString>(&rules)) {
        Command failed = listing;
        failed.prepare = [message = *problem] { return std::optional<QString>(message); };
        return {{failed}};
    }
    Operation removal;
    for (const UsbPolicyRule& rule : std::get<QList<UsbPolicyRule>>(rules)) {
        if (rule.effect != QLatin1String("Allow") ||
            rule.vid_pid.compare(vid_pid, Qt::CaseInsensitive) != 0)
            continue;
        removal.steps.append(needing_administrator(usbipd(
            {QStringLiteral("policy"), QStringLiteral("remove"), QStringLiteral("--guid"),
             rule.guid},
            Texts::tr("Device %1 needs to be bound again before it can be attached.").arg(busid),
            Texts::tr("Failed to remove the allowance of device %1.").arg(busid))));
    }
    if (removal.steps.isEmpty()) {
        Command nothing = listing;
        nothing.prepare = [busid] {
            return std::optional<QString>(Texts::tr("No rule allows device %1.").arg(busid));
        };
        return {{nothing}};
    }
    return removal;
}

Command keep_attached(const QString& busid, const QString& distro) {
    QStringList args{QStringLiteral("attach"), QStringLiteral("--wsl"), QStringLiteral("--busid"),
                     busid, QStringLiteral("--auto-attach")};
    if (!distro.isEmpty())
        args << QStringLiteral("--distribution") << distro;
    Command command =
        usbipd(args, {}, Texts::tr("Device %1 is no longer kept attached.").arg(busid));
    command.timeout_s = no_timeout;
    return command;
}

} // namespace kelvane::usb
