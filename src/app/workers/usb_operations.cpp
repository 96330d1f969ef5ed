#include "app/workers/usb_operations.h"

#include "app/workers/usb_parser.h"

namespace kelvane::usb {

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

// What usbipd refuses without administrator rights, and may do with them.
Command needing_administrator(Command command) {
    command.access_denied_exit_code = access_denied_exit_code;
    return command;
}

} // namespace

Command list_devices() {
    return usbipd({QStringLiteral("list")}, {}, QStringLiteral("Failed to list USB devices."));
}

Operation bind_device(const QString& busid, bool force) {
    QStringList args{QStringLiteral("bind"), QStringLiteral("--busid"), busid};
    if (force)
        args.append(QStringLiteral("--force"));
    return {{needing_administrator(
        usbipd(args, QStringLiteral("Device %1 bound successfully.").arg(busid),
               QStringLiteral("Failed to bind device %1.").arg(busid)))}};
}

Operation attach_device(const QString& busid, const QString& distro) {
    QStringList args{QStringLiteral("attach"), QStringLiteral("--wsl"), QStringLiteral("--busid"),
                     busid};
    if (!distro.isEmpty())
        args << QStringLiteral("--distribution") << distro;
    return {{usbipd(args, QStringLiteral("Device %1 attached to WSL successfully.").arg(busid),
                    QStringLiteral("Failed to attach device %1.").arg(busid))}};
}

Operation detach_device(const QString& busid) {
    return {{usbipd({QStringLiteral("detach"), QStringLiteral("--busid"), busid},
                    QStringLiteral("Device %1 detached successfully.").arg(busid),
                    QStringLiteral("Failed to detach device %1.").arg(busid))}};
}

Operation unbind_device(const QString& busid) {
    return {
        {needing_administrator(usbipd({QStringLiteral("unbind"), QStringLiteral("--busid"), busid},
                                      QStringLiteral("Device %1 unbound successfully.").arg(busid),
                                      QStringLiteral("Failed to unbind device %1.").arg(busid)))}};
}

Operation detach_all() {
    return {{usbipd({QStringLiteral("detach"), QStringLiteral("--all")},
                    QStringLiteral("Every device was detached."),
                    QStringLiteral("Failed to detach the devices."))}};
}

Operation unbind_all() {
    return {{needing_administrator(usbipd({QStringLiteral("unbind"), QStringLiteral("--all")},
                                          QStringLiteral("Every device was unbound."),
                                          QStringLiteral("Failed to unbind the devices.")))}};
}

Operation allow_device(const QString& busid, const QString& vid_pid) {
    return {{needing_administrator(usbipd(
        {QStringLiteral("policy"), QStringLiteral("add"), QStringLiteral("--effect"),
         QStringLiteral("Allow"), QStringLiteral("--operation"), QStringLiteral("AutoBind"),
         QStringLiteral("--hardware-id"), vid_pid},
        QStringLiteral("Device %1 can now be attached without administrator rights.").arg(busid),
        QStringLiteral("Failed to allow device %1.").arg(busid)))}};
}

Operation remove_allowance(const QString& busid, const QString& vid_pid) {
    const Command listing = usbipd({QStringLiteral("policy"), QStringLiteral("list")}, {},
                                   QStringLiteral("Failed to list the policy rules."));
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
        removal.steps.append(needing_administrator(
            usbipd({QStringLiteral("policy"), QStringLiteral("remove"), QStringLiteral("--guid"),
                    rule.guid},
                   QStringLiteral("Device %1 needs to be bound again before it can be attached.")
                       .arg(busid),
                   QStringLiteral("Failed to remove the allowance of device %1.").arg(busid))));
    }
    if (removal.steps.isEmpty()) {
        Command nothing = listing;
        nothing.prepare = [busid] {
            return std::optional<QString>(QStringLiteral("No rule allows device %1.").arg(busid));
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
        usbipd(args, {}, QStringLiteral("Device %1 is no longer kept attached.").arg(busid));
    command.timeout_s = no_timeout;
    return command;
}

} // namespace kelvane::usb
