#pragma once

// Test side of the substitute wsl.exe, usbipd.exe and powershell.exe: a fresh state folder,
// the programs first on PATH, and ways to seed state, script faults and read what they received.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace simenv {

// How long a test waits for what a substitute program's run brings (a listing, a banner): under
// Wine on a loaded machine starting one program can take seconds.
constexpr int program_wait_ms = 30000;

/// A scripted fault for one command of one program. Unset fields behave normally.
struct Fault {
    std::optional<int> exit_code = std::nullopt;
    // exact bytes on standard output (replaces the normal output)
    std::optional<QByteArray> out = std::nullopt;
    std::optional<QByteArray> err = std::nullopt; // exact bytes on standard error
    int delay_ms = 0;                             // before doing anything
    bool crash = false;                           // abort() after the delay
    int times = -1;                               // how many runs it applies to; -1: every run
};

struct SimDistro {
    QString name;
    QString state = QStringLiteral("Stopped");
    int version = 2;
    bool is_default = false;
    QString location = {}; // the folder of its ext4.vhdx (import, move); empty: the default place
    int disk_limit_gb = 1024; // what --manage --resize and --install --vhd-size set
    bool fixed_disk = false;
    bool sparse = false; // --manage --resize refuses a sparse disk
    QStringList users = {QStringLiteral("root"), QStringLiteral("user")}; // what `id` knows
    QString default_user = QStringLiteral("user");
};

struct SimUsbDevice {
    QString busid;
    QString vid_pid = QStringLiteral("1234:5678");
    QString description;
    // "Not shared", "Shared", "Shared (forced)", "Attached", "Incompatible hub" (no bus id);
    // "Allowed" is listed for a "Not shared" one that a policy rule allows
    QString state = QStringLiteral("Not shared");
    QString attached_to;   // distribution, when attached
    bool connected = true; // false: unplugged; a bound one is then listed under "Persisted:"
};

/// A rule of `usbipd policy`.
struct SimPolicyRule {
    QString guid;
    QString effect = QStringLiteral("Allow");
    QString operation = QStringLiteral("AutoBind");
    QString busid = {};
    QString hardware_id = {}; // VID:PID
};

/// wsl.exe's bytes on a pipe: UTF-16LE, no byte-order mark. Written apart from the substitute's
/// own encoder, so that a fault there cannot hide in the expected bytes.
QByteArray utf16le(const QString& text);

/// The member names of a tar archive, in their order; empty when it is no readable archive.
/// Read by the system's tar where there is one, an independent check of the substitute's
/// archives; else (Wine has none) by the substitute's own reader.
QStringList archive_members(const QString& path);

/// Writes a tar archive of the folder `root` to `path`, with the system's tar where there is
/// one, else with the substitute's own writer; false when that failed.
bool make_archive(const QString& root, const QString& path);

/// Whether this Windows program runs under Wine rather than on Windows (always false elsewhere):
/// for the few tests that measure something Wine does not do as Windows does.
bool running_under_wine();

/// While it lives: PATH starts with the substitute programs' folder and their state folder is
/// a fresh temporary one (empty: no distributions, no devices, the default catalogue).
class SimEnvironment {
public:
    SimEnvironment();
    ~SimEnvironment();
    SimEnvironment(const SimEnvironment&) = delete;
    SimEnvironment& operator=(const SimEnvironment&) = delete;

    QString state_dir() const;
    QString sim_bin_dir() const;

    /// The demo state: a few distributions (one default and running), a catalogue of about a
    /// dozen entries, seven USB devices in every state (one allowed by a rule, one behind an
    /// incompatible hub).
    void seed_demo();

    void set_distros(const QList<SimDistro>& distros);
    QList<SimDistro> distros() const;
    void set_usb_devices(const QList<SimUsbDevice>& devices);
    QList<SimUsbDevice> usb_devices() const;
    /// Catalogue as (name, friendly name) pairs.
    void set_catalogue(const QList<QPair<QString, QString>>& entries);
    void set_online(bool online); // offline: --list --online fails as the real one does
    /// Not elevated: usbipd bind, unbind and policy changes refuse as the real ones do (exit
    /// code 3), except in the elevated run that Kelvane asks for.
    void set_elevated(bool elevated);
    /// false: the user declines the administrator prompt of an elevated run.
    void set_accepts_elevation(bool accepts);
    void set_policies(const QList<SimPolicyRule>& rules);
    QList<SimPolicyRule> policies() const;
    void set_install_delay_ms(int ms); // how long --install takes to register
    /// > 0: --export writes its archive in pieces over this time, so the file grows meanwhile.
    void set_export_duration_ms(int ms);
    /// An older wsl.exe (2.0): --manage, --from-file, --format, --name, --location, --vhd-size
    /// and --fixed-vhd are unknown to it, so it prints its usage text and fails; its --help
    /// names none of them.
    void set_old_wsl(bool old);
    /// The display language of wsl.exe's --version labels: "en" or "de".
    void set_language(const QString& language);

    /// program: "wsl.exe", "usbipd.exe", "powershell.exe" or "explorer.exe"; command keys:
    /// wsl.exe: list-verbose, list-online, set-default, terminate, unregister, export, import,
    ///          shell, install, install-file, shutdown, move, resize, default-user, set-version,
    ///          help, version, and import-registered (inside an import, once the new
    ///          distribution is registered);
    /// usbipd.exe: list, bind, attach, detach, unbind, version; powershell.exe: command;
    /// explorer.exe: open.
    void set_fault(const QString& program, const QString& command, const Fault& fault);
    void clear_faults();

    /// Every argument vector the programs received, oldest first, program name first.
    QList<QStringList> calls() const;
    /// The calls of one program only (matched by its first element).
    QList<QStringList> calls(const QString& program) const;

    /// PATH without this program (the others stay reachable); restored by show_program or
    /// by the destructor.
    void hide_program(const QString& program);
    void show_program(const QString& program);

private:
    struct Private;
    Private* d;
};

} // namespace simenv
