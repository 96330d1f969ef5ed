// Substitute usbipd.exe (usbipd-win 4.x): the listing on standard output in UTF-8 with CRLF, every
// "usbipd: info/warning/error:" line on standard error, exit code 1 on failure.

#include "sim/sim_run.h"

#include <QCoreApplication>
#include <QUuid>

using namespace ksim;

namespace {

const QString program = QStringLiteral("usbipd.exe");
constexpr int failure = 1;

void message(const char* level, const QString& text) {
    write_stderr(QByteArray("usbipd: ") + level + ": " + text.toUtf8() + "\r\n");
}

[[noreturn]] void fail(const QString& text) {
    message("error", text);
    finish(failure);
}

QString guid_of(const UsbDevice& device) {
    if (!device.guid.isEmpty())
        return device.guid;
    static const QUuid space(QStringLiteral("{6f1c8a52-3d2e-4b7a-9c1d-5e0f2a4b6c8d}"));
    return QUuid::createUuidV5(space, device.busid).toString(QUuid::WithoutBraces);
}

QString fit_description(const QString& description) {
    return description.size() > 60 ? description.left(57) + QStringLiteral("...") : description;
}

/// Options after the command word: --busid ID, --guid GUID, --distribution NAME, and flags.
struct Options {
    QString busid;
    QString guid;
    QString distribution;
    bool force = false;
    bool wsl = false;
    bool all = false;
    std::optional<QString> unknown;
};

Options parse_options(const QStringList& args) {
    Options o;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool has_value = i + 1 < args.size();
        if ((a == QLatin1String("--busid") || a == QLatin1String("-b")) && has_value)
            o.busid = args[++i];
        else if ((a == QLatin1String("--guid") || a == QLatin1String("-g")) && has_value)
            o.guid = args[++i];
        else if ((a == QLatin1String("--distribution") || a == QLatin1String("-d")) && has_value)
            o.distribution = args[++i];
        else if (a == QLatin1String("--force") || a == QLatin1String("-f"))
            o.force = true;
        else if (a == QLatin1String("--wsl") || a == QLatin1String("-w"))
            o.wsl = true;
        else if (a == QLatin1String("--all") || a == QLatin1String("-a"))
            o.all = true;
        else if (!o.unknown)
            o.unknown = a;
    }
    return o;
}

qsizetype find_connected(const State& state, const QString& busid) {
    for (qsizetype i = 0; i < state.usb_devices.size(); ++i) {
        if (state.usb_devices[i].connected && state.usb_devices[i].busid == busid)
            return i;
    }
    return -1;
}

bool is_shared(const UsbDevice& device) {
    return device.state != QLatin1String("Not shared");
}

[[noreturn]] void list(const QString& dir) {
    State state;
    {
        const StateLock lock(dir);
        state = load_state_or_exit(dir, failure);
    }
    QString text = QStringLiteral("Connected:\r\n");
    text += QStringLiteral("BUSID  VID:PID    ") + QStringLiteral("DEVICE").leftJustified(62) +
            QStringLiteral("STATE\r\n");
    for (const UsbDevice& d : state.usb_devices) {
        if (!d.connected)
            continue;
        text += d.busid.leftJustified(7) + d.vid_pid.leftJustified(11) +
                fit_description(d.description).leftJustified(62) + d.state + QStringLiteral("\r\n");
    }
    text += QStringLiteral("\r\nPersisted:\r\n");
    text += QStringLiteral("GUID                                  DEVICE\r\n");
    for (const UsbDevice& d : state.usb_devices) {
        if (!d.connected && is_shared(d))
            text += guid_of(d).leftJustified(38) + fit_description(d.description) +
                    QStringLiteral("\r\n");
    }
    write_stdout(text.toUtf8());
    finish(0);
}

[[noreturn]] void act(const QString& dir, const QString& command, const Options& o) {
    const StateLock lock(dir);
    State state = load_state_or_exit(dir, failure);
    const bool needs_admin = command == QLatin1String("bind") || command == QLatin1String("unbind");
    if (needs_admin && !state.elevated)
        fail(QStringLiteral("Access denied; this operation requires administrator privileges."));

    if (command == QLatin1String("unbind") && !o.guid.isEmpty()) {
        for (qsizetype i = 0; i < state.usb_devices.size(); ++i) {
            UsbDevice& d = state.usb_devices[i];
            if (guid_of(d).compare(o.guid, Qt::CaseInsensitive) != 0)
                continue;
            if (d.connected) {
                d.state = QStringLiteral("Not shared");
                d.forced = false;
                d.attached_to.clear();
            } else {
                state.usb_devices.removeAt(i);
            }
            save_state(dir, state);
            finish(0);
        }
        fail(QStringLiteral("There is no device with guid '%1'.").arg(o.guid));
    }
    if (o.all && (command == QLatin1String("detach") || command == QLatin1String("unbind"))) {
        for (UsbDevice& d : state.usb_devices) {
            if (command == QLatin1String("unbind")) {
                d.state = QStringLiteral("Not shared");
                d.forced = false;
            } else if (d.state == QLatin1String("Attached")) {
                d.state = d.forced ? QStringLiteral("Shared (forced)") : QStringLiteral("Shared");
            }
            if (d.state != QLatin1String("Attached"))
                d.attached_to.clear();
        }
        if (command == QLatin1String("unbind"))
            state.usb_devices.removeIf([](const UsbDevice& d) { return !d.connected; });
        save_state(dir, state);
        finish(0);
    }
    if (o.busid.isEmpty())
        fail(QStringLiteral("Option '--busid' is required."));
    const qsizetype index = find_connected(state, o.busid);
    if (index < 0)
        fail(QStringLiteral("There is no device with busid '%1'.").arg(o.busid));
    UsbDevice& device = state.usb_devices[index];

    if (command == QLatin1String("bind")) {
        if (o.force) {
            device.forced = true;
            if (device.state != QLatin1String("Attached"))
                device.state = QStringLiteral("Shared (forced)");
            message("warning", QStringLiteral("A reboot may be required before the changes take "
                                              "effect."));
        } else if (is_shared(device)) {
            message("info",
                    QStringLiteral("Device with busid '%1' was already shared.").arg(o.busid));
        } else {
            device.state = QStringLiteral("Shared");
        }
    } else if (command == QLatin1String("attach")) {
        if (!o.wsl)
            fail(QStringLiteral("Option '--wsl' is required."));
        if (!is_shared(device)) {
            fail(QStringLiteral("Device is not shared; run 'usbipd bind --busid %1' as "
                                "administrator first.")
                     .arg(o.busid));
        }
        if (device.state == QLatin1String("Attached"))
            fail(QStringLiteral("Device with busid '%1' is already attached.").arg(o.busid));
        QString target;
        for (const Distro& d : state.distros) {
            if (o.distribution.isEmpty() ? d.is_default
                                         : d.name.compare(o.distribution, Qt::CaseInsensitive) == 0)
                target = d.name;
        }
        if (o.distribution.isEmpty() && target.isEmpty() && !state.distros.isEmpty())
            target = state.distros.first().name;
        if (!o.distribution.isEmpty() && target.isEmpty())
            fail(QStringLiteral("The WSL distribution '%1' does not exist.").arg(o.distribution));
        if (target.isEmpty()) {
            fail(QStringLiteral("There is no WSL 2 distribution running; keep a command prompt "
                                "to a WSL 2 distribution open to leave it running."));
        }
        message("info", QStringLiteral("Using WSL distribution '%1' to attach; the device will be "
                                       "available in all WSL 2 distributions.")
                            .arg(target));
        message("info", QStringLiteral("Detected networking mode 'nat'."));
        message("info", QStringLiteral("Using IP address 172.28.0.1 to reach the host."));
        device.state = QStringLiteral("Attached");
        device.attached_to = target;
    } else if (command == QLatin1String("detach")) {
        // Detaching a device that is not attached is no error for usbipd: nothing to do.
        if (device.state == QLatin1String("Attached")) {
            device.state =
                device.forced ? QStringLiteral("Shared (forced)") : QStringLiteral("Shared");
            device.attached_to.clear();
        }
    } else { // unbind
        if (!is_shared(device))
            message("warning", QStringLiteral("Device is not shared."));
        device.state = QStringLiteral("Not shared");
        device.forced = false;
        device.attached_to.clear();
    }
    if (!save_state(dir, state))
        fail(QStringLiteral("The simulator could not write its state in %1.").arg(dir));
    finish(0);
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    const auto [args, dir] = read_invocation(program, failure);
    static const QStringList commands{QStringLiteral("list"), QStringLiteral("bind"),
                                      QStringLiteral("attach"), QStringLiteral("detach"),
                                      QStringLiteral("unbind")};
    const QString command = args.isEmpty() ? QString() : args[0];
    if (args == QStringList{QStringLiteral("--version")}) {
        // The assembly's informational version, as a release build prints it.
        begin_run(dir, program, args, QStringLiteral("version"));
        write_stdout("5.3.0\r\n");
        finish(0);
    }
    const bool known = commands.contains(command);
    begin_run(dir, program, args, known ? command : QString());
    if (!known) {
        fail(args.isEmpty()
                 ? QStringLiteral("Required command was not provided.")
                 : QStringLiteral("Unrecognized command or argument '%1'.").arg(command));
    }
    const Options options = parse_options(args);
    if (options.unknown)
        fail(QStringLiteral("Unrecognized command or argument '%1'.").arg(*options.unknown));
    if (command == QLatin1String("list"))
        list(dir);
    act(dir, command, options);
}
