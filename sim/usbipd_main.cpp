// Substitute usbipd.exe (usbipd-win 4.2 to 5.x): the listing on standard output in UTF-8 with
// CRLF, every "usbipd: info/warning/error:" line on standard error, and usbipd's exit codes:
// 0 success, 1 failure, 2 command-line error, 3 access denied, 4 cancelled (Ctrl+C).
//
// Administrator rights: a run has them when the state says every run of the user's has them,
// or when it is the elevated run that Kelvane asked for (Windows: an elevated token, as the
// runas verb gives, and no pipe on standard output; elsewhere: KELVANE_ELEVATED=1, and there
// this program also plays the administrator prompt: declined, it exits with 126 as pkexec
// does, doing nothing).

#include "sim/sim_run.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>
#include <QUuid>

#include <csignal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace ksim;

namespace {

// The name under which read_invocation and begin_run treat this run. It keeps the ".exe" on every
// system, since it serves as a key, not as a path.
const QString program = QStringLiteral("usbipd.exe");
constexpr int failure = 1;
constexpr int parse_error = 2;
constexpr int access_denied = 3;
constexpr int canceled = 4;
constexpr int prompt_declined = 126;
// How often the attach loop looks for its device; the real one polls the host too.
constexpr unsigned long loop_poll_ms = 50;
// Text only: it appears in the attach messages and in the loop's lines, and nothing connects to
// it.
const QString host_ip = QStringLiteral("172.28.0.1");

// Set by the interrupt handler and polled by the attach loop. Only the loop prints and exits,
// because a signal handler may do little more than set a flag of this type.
volatile std::sig_atomic_t interrupted = 0;

#ifdef Q_OS_WIN
// Windows calls this on a thread of its own. Returning TRUE marks the event as handled; otherwise
// the default handler would end the process before the loop could print "Canceled." and exit with
// 4. Other events, such as closing the console, return FALSE and keep their default effect.
BOOL WINAPI on_console_event(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE;
    interrupted = 1;
    return TRUE;
}
#else
void on_interrupt(int) {
    interrupted = 1;
}
#endif

// Every line ends in CRLF and goes to standard error, so standard output carries only listings and
// the attach loop's own lines.
void message(const char* level, const QString& text) {
    write_stderr(QByteArray("usbipd: ") + level + ": " + text.toUtf8() + "\r\n");
}

// Being noreturn matters to the callers: they test an index or an option, call this, and then use
// the value without an else branch. The code defaults to 1; parse errors and denied access pass 2
// and 3.
[[noreturn]] void fail(const QString& text, int code = failure) {
    message("error", text);
    finish(code);
}

// A stored GUID wins. Otherwise a version 5 UUID is computed from the fixed namespace and the bus
// id, so the same bus id gives the same GUID in every run. That is what lets "unbind --guid" find
// a device by the GUID that an earlier "list" printed. Changing the namespace changes every
// derived GUID.
QString guid_of(const UsbDevice& device) {
    if (!device.guid.isEmpty())
        return device.guid;
    static const QUuid space(QStringLiteral("{6f1c8a52-3d2e-4b7a-9c1d-5e0f2a4b6c8d}"));
    return QUuid::createUuidV5(space, device.busid).toString(QUuid::WithoutBraces);
}

// Keeps the text within 60 characters, so that the 62-wide DEVICE column ends in at least two
// blanks. 60 characters pass unchanged; 61 become the first 57 plus "...", which is 60 again.
QString fit_description(const QString& description) {
    return description.size() > 60 ? description.left(57) + QStringLiteral("...") : description;
}

/// Options after the command word(s): --busid ID, --guid GUID, --distribution NAME, ...
struct Options {
    QString busid;
    QString guid;
    QString distribution;
    QString hardware_id;
    QString effect;
    QString operation;
    bool force = false;
    bool wsl = false;
    bool all = false;
    bool auto_attach = false;
    // The first argument that was not understood. main turns it into exit code 2 before the
    // command runs.
    std::optional<QString> unknown;
};

// One parser serves all commands, so it accepts an option even where the command has no use for
// it, and each command checks for the ones it requires. `first` skips the command words: 1 for
// "bind", 2 for "policy add". When an option is repeated, the last value counts.
Options parse_options(const QStringList& args, qsizetype first) {
    Options o;
    for (qsizetype i = first; i < args.size(); ++i) {
        const QString& a = args[i];
        // An option that needs a value but comes last matches none of the value branches and ends
        // up in `unknown`: "bind --busid" is reported as the unrecognized argument "--busid".
        const bool has_value = i + 1 < args.size();
        const auto is = [&a](const char* long_name, const char* short_name = nullptr) {
            return a == QLatin1String(long_name) ||
                   (short_name != nullptr && a == QLatin1String(short_name));
        };
        if (is("--busid", "-b") && has_value)
            o.busid = args[++i];
        else if (is("--guid", "-g") && has_value)
            o.guid = args[++i];
        else if (is("--distribution", "-d") && has_value)
            o.distribution = args[++i];
        else if (is("--hardware-id", "-i") && has_value)
            o.hardware_id = args[++i];
        else if (is("--effect", "-e") && has_value)
            o.effect = args[++i];
        else if (is("--operation", "-o") && has_value)
            o.operation = args[++i];
        else if (is("--force", "-f"))
            o.force = true;
        else if (is("--wsl", "-w"))
            o.wsl = true;
        else if (is("--all", "-a"))
            o.all = true;
        else if (is("--auto-attach"))
            o.auto_attach = true;
        else if (!o.unknown)
            o.unknown = a;
    }
    return o;
}

// Looks only at plugged-in devices, so an unplugged one cannot be reached by its bus id, only
// through "unbind --guid" or the --all forms. Returns an index, or -1, so that callers can take a
// modifiable reference into their own copy of the state.
qsizetype find_connected(const State& state, const QString& busid) {
    for (qsizetype i = 0; i < state.usb_devices.size(); ++i) {
        if (state.usb_devices[i].connected && state.usb_devices[i].busid == busid)
            return i;
    }
    return -1;
}

// The prefix covers both "Shared" and "Shared (forced)" but not "Not shared". "Attached" counts as
// well, even for a device that was attached through a rule and never bound, so callers that care
// about the difference must ask before they set that state.
bool is_shared(const UsbDevice& device) {
    return device.state.startsWith(QLatin1String("Shared")) ||
           device.state == QLatin1String("Attached");
}

/// Whether a rule lets the device be attached without binding it first.
bool is_allowed(const State& state, const UsbDevice& device) {
    for (const PolicyRule& rule : state.policies) {
        // The comparison is exact, so a rule with another effect or operation is listed but lets
        // no device through.
        if (rule.effect != QLatin1String("Allow") || rule.operation != QLatin1String("AutoBind"))
            continue;
        // Either field is enough for a match: the VID:PID in any letter case, or the bus id
        // exactly. The isEmpty tests keep a rule's unused field from matching a device whose own
        // field is blank, such as one behind an incompatible hub.
        if ((!rule.hardware_id.isEmpty() &&
             rule.hardware_id.compare(device.vid_pid, Qt::CaseInsensitive) == 0) ||
            (!rule.busid.isEmpty() && rule.busid == device.busid))
            return true;
    }
    return false;
}

/// The STATE column: what is stored, with the rules' "Allowed" over "Not shared".
QString listed_state(const State& state, const UsbDevice& device) {
    // "Allowed" is computed for display and not stored, so removing the rule turns the column back
    // to "Not shared" without touching the device.
    if (device.state == QLatin1String("Not shared") && is_allowed(state, device))
        return QStringLiteral("Allowed");
    return device.state;
}

// For reading only: the lock is released on return, so the result is a snapshot. Code that changes
// the state has to hold one StateLock from loading to saving, or it could overwrite what another
// program wrote in between.
State load(const QString& dir) {
    const StateLock lock(dir);
    return load_state_or_exit(dir, failure);
}

bool asked_for_elevation() {
#ifdef Q_OS_WIN
    // Kelvane reads the output of every run but the elevated one, which gets no pipe of ours;
    // that tells it apart under Wine too, where every process has an administrator token.
    if (GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) == FILE_TYPE_PIPE)
        return false;
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return false;
    // Full means the elevated half of a split token. Default means the token is not split, which
    // does not count as having been asked for; it is also the starting value, and a failed query
    // yields false through the && below.
    TOKEN_ELEVATION_TYPE type = TokenElevationTypeDefault;
    DWORD size = 0;
    const bool full = GetTokenInformation(token, TokenElevationType, &type, sizeof type, &size) &&
                      type == TokenElevationTypeFull;
    CloseHandle(token);
    return full;
#else
    return qEnvironmentVariable("KELVANE_ELEVATED") == QLatin1String("1");
#endif
}

bool has_administrator_rights(const State& state) {
    return state.elevated || asked_for_elevation();
}

/// Elsewhere than on Windows this program plays the administrator prompt, before it runs.
void play_prompt(const QString& dir) {
#ifndef Q_OS_WIN
    // The environment is tested first, so ordinary runs do not load the state here. The lock taken
    // by load is released again before the command takes its own.
    if (asked_for_elevation() && !load(dir).accepts_elevation)
        finish(prompt_declined);
#else
    Q_UNUSED(dir);
#endif
}

// Ends the run with code 3. Callers invoke it before they change anything, so a denied run leaves
// the state file as it was.
void require_administrator(const State& state) {
    if (!has_administrator_rights(state))
        fail(QStringLiteral("Access denied; this operation requires administrator privileges."),
             access_denied);
}

// The caller must still hold the StateLock under which it loaded `state`. Since this never
// returns, code after a call is not reached, and several branches in policy and act rely on that
// instead of a return.
[[noreturn]] void save_and_finish(const QString& dir, const State& state) {
    if (!save_state(dir, state))
        fail(QStringLiteral("The simulator could not write its state in %1.").arg(dir));
    finish(0);
}

[[noreturn]] void list(const QString& dir) {
    const State state = load(dir);
    QString text = QStringLiteral("Connected:\r\n");
    text += QStringLiteral("BUSID  VID:PID    ") + QStringLiteral("DEVICE").leftJustified(62) +
            QStringLiteral("STATE\r\n");
    // The widths 7, 11 and 62 match the header, so STATE starts at column 80. Padding does not
    // cut: a longer bus id would push the rest of its row to the right.
    for (const UsbDevice& d : state.usb_devices) {
        if (!d.connected)
            continue;
        // A device behind an incompatible hub has no bus id: its column stays blank.
        text += d.busid.leftJustified(7) + d.vid_pid.leftJustified(11) +
                fit_description(d.description).leftJustified(62) + listed_state(state, d) +
                QStringLiteral("\r\n");
    }
    text += QStringLiteral("\r\nPersisted:\r\n");
    text += QStringLiteral("GUID                                  DEVICE\r\n");
    for (const UsbDevice& d : state.usb_devices) {
        // An unplugged device is listed only while it is still shared. The GUID is 36 characters
        // without braces, and the padding to 38 lines DEVICE up with its header.
        if (!d.connected && is_shared(d))
            text += guid_of(d).leftJustified(38) + fit_description(d.description) +
                    QStringLiteral("\r\n");
    }
    write_stdout(text.toUtf8());
    finish(0);
}

[[noreturn]] void policy(const QString& dir, const QString& action, const Options& o) {
    const StateLock lock(dir);
    State state = load_state_or_exit(dir, failure);
    // Listing is handled before the rights check, so it works without administrator rights; adding
    // and removing do not.
    if (action == QLatin1String("list")) {
        QString text = QStringLiteral("Policy rules:\r\n"
                                      "GUID                                  EFFECT  OPERATION  "
                                      "BUSID  VID:PID  \r\n");
        for (const PolicyRule& r : state.policies)
            text += r.guid.leftJustified(36) + QStringLiteral("  ") + r.effect.leftJustified(6) +
                    QStringLiteral("  ") + r.operation.leftJustified(9) + QStringLiteral("  ") +
                    r.busid.leftJustified(5) + QStringLiteral("  ") +
                    r.hardware_id.leftJustified(9) + QStringLiteral("\r\n");
        write_stdout((text + QStringLiteral("\r\n")).toUtf8());
        finish(0);
    }
    require_administrator(state);
    if (action == QLatin1String("add")) {
        // The last comparison is true when both --busid and --hardware-id are missing and also
        // when both are given, so exactly one of them is required.
        if (o.effect.isEmpty() || o.operation.isEmpty() ||
            (o.busid.isEmpty() == o.hardware_id.isEmpty()))
            fail(QStringLiteral("Options '--effect', '--operation' and one of '--busid' or "
                                "'--hardware-id' are required."),
                 parse_error);
        // A rule is a duplicate only when all four fields agree, with letter case ignored for the
        // hardware id alone: after "1234:ABCD", which is stored as "1234:abcd", adding "1234:Abcd"
        // fails and names the GUID of the existing rule.
        for (const PolicyRule& r : state.policies) {
            if (r.effect == o.effect && r.operation == o.operation && r.busid == o.busid &&
                r.hardware_id.compare(o.hardware_id, Qt::CaseInsensitive) == 0)
                fail(QStringLiteral("Policy rule already exists with guid '%1'.").arg(r.guid));
        }
        PolicyRule rule{QUuid::createUuid().toString(QUuid::WithoutBraces), o.effect, o.operation,
                        o.busid, o.hardware_id.toLower()};
        state.policies.append(rule);
        message("info", QStringLiteral("Policy rule created with guid '%1'.").arg(rule.guid));
        save_and_finish(dir, state);
    }
    // remove
    if (o.all) {
        state.policies.clear();
        save_and_finish(dir, state);
    }
    if (o.guid.isEmpty())
        fail(QStringLiteral("Option '--guid' or '--all' is required."), parse_error);
    const qsizetype removed = state.policies.removeIf(
        [&](const PolicyRule& r) { return r.guid.compare(o.guid, Qt::CaseInsensitive) == 0; });
    if (removed == 0)
        fail(QStringLiteral("There is no policy rule with guid '%1'.").arg(o.guid));
    save_and_finish(dir, state);
}

// Decides what an attached device falls back to: "Not shared" if only a rule let it in, "Shared
// (forced)" if bound with --force, otherwise "Shared". A device in another state, "Incompatible
// hub" for example, keeps it, so this can be run over all devices.
void end_attachment(UsbDevice& d) {
    if (d.state == QLatin1String("Attached")) {
        d.state = d.auto_bound ? QStringLiteral("Not shared")
                  : d.forced   ? QStringLiteral("Shared (forced)")
                               : QStringLiteral("Shared");
    }
    d.auto_bound = false;
    d.attached_to.clear();
}

/// The distribution attach goes through, or a failure that ends the run.
QString attach_target(const State& state, const Options& o, bool must_run) {
    // Without --distribution the default one is taken. A given name is matched in any letter case,
    // and the stored spelling is what gets reported and saved.
    QString target;
    for (const Distro& d : state.distros) {
        if (o.distribution.isEmpty() ? d.is_default
                                     : d.name.compare(o.distribution, Qt::CaseInsensitive) == 0)
            target = d.name;
    }
    // No distribution is marked as default: the first in the list takes its place. If the list is
    // empty, target stays empty and the run fails below.
    if (o.distribution.isEmpty() && target.isEmpty() && !state.distros.isEmpty())
        target = state.distros.first().name;
    if (!o.distribution.isEmpty() && target.isEmpty())
        fail(QStringLiteral("The WSL distribution '%1' does not exist.").arg(o.distribution));
    bool running = false;
    // Only the chosen distribution counts, and it must be version 2 as well as running. The result
    // matters only with must_run, which the attach loop sets; a single attach also accepts a
    // stopped distribution.
    for (const Distro& d : state.distros)
        running = running || (d.name == target && d.version == 2 &&
                              d.state.compare(QLatin1String("Running"), Qt::CaseInsensitive) == 0);
    if (target.isEmpty() || (must_run && !running)) {
        fail(QStringLiteral("There is no WSL 2 distribution running; keep a command prompt "
                            "to a WSL 2 distribution open to leave it running."));
    }
    return target;
}

void attach_infos(const QString& target) {
    message("info", QStringLiteral("Using WSL distribution '%1' to attach; the device will be "
                                   "available in all WSL 2 distributions.")
                        .arg(target));
    message("info", QStringLiteral("Detected networking mode 'nat'."));
    message("info", QStringLiteral("Using IP address %1 to reach the host.").arg(host_ip));
}

// The loop's progress goes to standard output with a local time stamp, unlike the "usbipd:" lines
// of message.
void loop_line(const QString& text) {
    const QString now =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    write_stdout(
        (QStringLiteral("WSL ") + now + QLatin1Char(' ') + text + QStringLiteral("\r\n")).toUtf8());
}

/// `attach --auto-attach`: attaches the device whenever it is there and not attached, until
/// Ctrl+C (then "Canceled." and exit code 4); a kill ends it silently and leaves the current
/// attachment as it is.
[[noreturn]] void auto_attach(const QString& dir, const Options& o) {
#ifdef Q_OS_WIN
    SetConsoleCtrlHandler(on_console_event, TRUE);
#else
    std::signal(SIGINT, on_interrupt);
#endif
    QString target;
    {
        // The device and the distribution are checked once before the loop starts. Afterwards a
        // missing device is no longer an error but something to wait for, and target is not looked
        // up again.
        const StateLock lock(dir);
        const State state = load_state_or_exit(dir, failure);
        const qsizetype index = find_connected(state, o.busid);
        if (index < 0)
            fail(QStringLiteral("There is no device with busid '%1'.").arg(o.busid));
        const UsbDevice& device = state.usb_devices[index];
        if (!is_shared(device) && !is_allowed(state, device))
            fail(QStringLiteral("Device is not shared; run 'usbipd bind --busid %1' as "
                                "administrator first.")
                     .arg(o.busid));
        target = attach_target(state, o, true);
    }
    attach_infos(target);
    message("info", QStringLiteral("Starting endless attach loop; press Ctrl+C to quit."));
    write_stdout(
        QStringLiteral("WSL Monitoring host %1 for BUSID: %2\r\n").arg(host_ip, o.busid).toUtf8());
    // What the loop saw on its last pass, not the stored state; the difference between the two is
    // how it notices a detach made by another program.
    bool attached = false;
    // Keeps the "not available" line from being printed on each pass, which would be about twenty
    // times a second.
    bool reported_missing = false;
    while (interrupted == 0) {
        {
            // The state is loaded afresh on every pass, and the lock ends with this block, before
            // the sleep, so that other programs can detach or unplug the device in the meantime.
            const StateLock lock(dir);
            State state = load_state_or_exit(dir, failure);
            const qsizetype index = find_connected(state, o.busid);
            UsbDevice* device = index < 0 ? nullptr : &state.usb_devices[index];
            const bool now_attached =
                device != nullptr && device->state == QLatin1String("Attached");
            // Comes before the attach branch, so one pass can report the detach and then attach
            // again: a bound device is back at "Shared", and one let in by a rule is at "Not
            // shared" but still allowed.
            if (attached && !now_attached) {
                loop_line(QStringLiteral("Device %1 is now detached.").arg(o.busid));
                attached = false;
            }
            if (device == nullptr) {
                if (!reported_missing)
                    loop_line(QStringLiteral("Device BUSID %1 is not available on host %2")
                                  .arg(o.busid, host_ip));
                reported_missing = true;
            } else if (!now_attached && (is_shared(*device) || is_allowed(state, *device))) {
                reported_missing = false;
                loop_line(
                    QStringLiteral("Device %1 is available. Attempting to attach...").arg(o.busid));
                // Must be set before the state changes, because is_shared is true for "Attached"
                // and the flag would then always be false. The same order holds for a single
                // attach.
                device->auto_bound = !is_shared(*device);
                device->state = QStringLiteral("Attached");
                device->attached_to = target;
                save_state(dir, state);
                loop_line(QStringLiteral("Attach command for device %1 succeeded.").arg(o.busid));
                loop_line(QStringLiteral("Device %1 is now attached.").arg(o.busid));
                attached = true;
            } else {
                // Either the device is attached already, perhaps by someone else, and is taken
                // over without a message, or it is neither shared nor allowed and the loop waits
                // until it is.
                attached = attached || now_attached;
            }
        }
        QThread::msleep(loop_poll_ms);
    }
    message("info", QStringLiteral("Canceled."));
    finish(canceled);
}

[[noreturn]] void act(const QString& dir, const QString& command, const Options& o) {
    // Handled before the lock below is taken: the loop locks on each pass by itself, and a lock
    // held around it would keep other programs out for as long as it runs.
    if (command == QLatin1String("attach") && o.auto_attach) {
        if (!o.wsl || o.busid.isEmpty())
            fail(QStringLiteral("Options '--wsl' and '--busid' are required."), parse_error);
        auto_attach(dir, o);
    }
    const StateLock lock(dir);
    State state = load_state_or_exit(dir, failure);
    // Only binding and unbinding need administrator rights; attach and detach go on without them.
    if (command == QLatin1String("bind") || command == QLatin1String("unbind"))
        require_administrator(state);

    // The way to reach unplugged devices, which have no usable bus id. A connected device goes
    // back to "Not shared"; an unplugged one exists only as a persisted entry and is removed from
    // the list.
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
            // Ends the run at the first match, so the loop does not continue with an index that
            // removeAt has shifted.
            save_and_finish(dir, state);
        }
        fail(QStringLiteral("There is no device with guid '%1'.").arg(o.guid));
    }
    if (o.all && (command == QLatin1String("detach") || command == QLatin1String("unbind"))) {
        // With detach, only attached devices change state. With unbind, each device also loses its
        // sharing, except that "Incompatible hub" stays, since it describes the connection and not
        // a binding.
        for (UsbDevice& d : state.usb_devices) {
            end_attachment(d);
            if (command == QLatin1String("unbind") &&
                d.state != QLatin1String("Incompatible hub")) {
                d.state = QStringLiteral("Not shared");
                d.forced = false;
            }
        }
        // Unplugged entries are dropped after the loop, because removing them inside it would
        // invalidate its iterators.
        if (command == QLatin1String("unbind"))
            state.usb_devices.removeIf([](const UsbDevice& d) { return !d.connected; });
        save_and_finish(dir, state);
    }
    if (o.busid.isEmpty())
        fail(QStringLiteral("Option '--busid' is required."), parse_error);
    const qsizetype index = find_connected(state, o.busid);
    if (index < 0)
        fail(QStringLiteral("There is no device with busid '%1'.").arg(o.busid));
    UsbDevice& device = state.usb_devices[index];

    if (command == QLatin1String("bind")) {
        // An attached device stays "Attached" and only records the flag, so that end_attachment
        // later returns it to "Shared (forced)".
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
        // From now on the device counts as bound. If a rule had let it in and it is attached, a
        // later detach leaves it "Shared" and not "Not shared".
        device.auto_bound = false;
    } else if (command == QLatin1String("attach")) {
        if (!o.wsl)
            fail(QStringLiteral("Option '--wsl' is required."), parse_error);
        const bool allowed = is_allowed(state, device);
        if (!is_shared(device) && !allowed) {
            fail(QStringLiteral("Device is not shared; run 'usbipd bind --busid %1' as "
                                "administrator first.")
                     .arg(o.busid));
        }
        if (device.state == QLatin1String("Attached"))
            fail(QStringLiteral("Device with busid '%1' is already attached to a client.")
                     .arg(o.busid));
        // Runs before the device is changed, so an unknown distribution ends the run with nothing
        // saved.
        const QString target = attach_target(state, o, false);
        attach_infos(target);
        device.auto_bound = !is_shared(device);
        device.state = QStringLiteral("Attached");
        device.attached_to = target;
    } else if (command == QLatin1String("detach")) {
        // Detaching a device that is not attached is no error for usbipd: nothing to do.
        if (device.state != QLatin1String("Attached"))
            message(
                "info",
                QStringLiteral("Device with busid '%1' was already not attached.").arg(o.busid));
        end_attachment(device);
    } else { // unbind
        if (!is_shared(device))
            message("warning", QStringLiteral("Device is not shared."));
        device.state = QStringLiteral("Not shared");
        device.forced = false;
        device.auto_bound = false;
        device.attached_to.clear();
    }
    // Requests that find the device already in the wanted state arrive here too: they print their
    // message, save and exit with 0.
    save_and_finish(dir, state);
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    const auto [args, dir] = read_invocation(program, failure);
    static const QStringList commands{QStringLiteral("list"),   QStringLiteral("bind"),
                                      QStringLiteral("attach"), QStringLiteral("detach"),
                                      QStringLiteral("unbind"), QStringLiteral("policy")};
    static const QStringList policy_actions{QStringLiteral("list"), QStringLiteral("add"),
                                            QStringLiteral("remove")};
    // Comes before begin_run, so a declined prompt ends the run before any scripted fault can
    // apply.
    play_prompt(dir);
    const QString command = args.isEmpty() ? QString() : args[0];
    const bool is_policy = command == QLatin1String("policy");
    // value(1) gives an empty string when "policy" stands alone, where args[1] would be out of
    // range; the empty action is then not a known one.
    const QString action = is_policy ? args.value(1) : QString();
    // Worked out before begin_run because it decides the fault key: "policy add" gives
    // "policy-add", "bind" gives "bind", and anything unknown gives an empty key. The error for an
    // unknown command comes only after that call.
    const bool known =
        commands.contains(command) && (!is_policy || policy_actions.contains(action));
    // Faults are scripted per command; the policy actions as "policy-add" and so on.
    begin_run(dir, program, args,
              !known      ? QString()
              : is_policy ? QStringLiteral("policy-") + action
                          : command);
    if (!known) {
        fail(args.isEmpty() ? QStringLiteral("Required command was not provided.")
                            : QStringLiteral("Unrecognized command or argument '%1'.")
                                  .arg(is_policy ? action : command),
             parse_error);
    }
    const Options options = parse_options(args, is_policy ? 2 : 1);
    if (options.unknown)
        fail(QStringLiteral("Unrecognized command or argument '%1'.").arg(*options.unknown),
             parse_error);
    if (command == QLatin1String("list"))
        list(dir);
    if (is_policy)
        policy(dir, action, options);
    // Only bind, attach, detach and unbind get this far, since list and policy do not return. That
    // is why the last else in act can take the command to be unbind.
    act(dir, command, options);
}
