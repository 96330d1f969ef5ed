#pragma once

// State shared by the substitute programs: one folder (named by KSIM_DIR) holding state.json,
// faults.json, calls.log and the distributions' files. Every read-modify-write happens under
// StateLock, so any number of the programs may run at once.

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QLockFile>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace ksim {

struct Distro {
    QString name;
    QString state = QStringLiteral("Stopped");
    int version = 2;
    bool is_default = false;
    QString location = {}; // the folder that holds its ext4.vhdx; empty: the default place
};

struct UsbDevice {
    QString busid;
    QString vid_pid = QStringLiteral("1234:5678");
    QString description;
    QString state = QStringLiteral("Not shared");
    QString attached_to;
    bool connected = true;   // a bound device that is unplugged shows under "Persisted:"
    QString guid;            // empty: derived from the bus id
    bool forced = false;     // bound with --force: "Shared (forced)" again after a detach
    bool auto_bound = false; // attached through an allowing rule, never bound: after a detach
                             // it is "Not shared" (so "Allowed") again
};

/// A rule of `usbipd policy`: which device (by bus id or VID:PID) may be attached unbound.
struct PolicyRule {
    QString guid;
    QString effect = QStringLiteral("Allow");
    QString operation = QStringLiteral("AutoBind");
    QString busid;
    QString hardware_id; // VID:PID
};

struct CatalogueEntry {
    QString name;
    QString friendly_name;
};

struct State {
    QList<Distro> distros;
    QList<UsbDevice> usb_devices;
    QList<CatalogueEntry> catalogue;
    bool online = true;
    bool elevated = true;          // every run of the user's has administrator rights
    bool accepts_elevation = true; // false: the user declines the administrator prompt
    QList<PolicyRule> policies;
    int install_delay_ms = 3000;
    int export_duration_ms = 0; // > 0: --export writes its archive in pieces over this time
    bool knows_manage = true;   // false: an older wsl.exe that answers --manage with its usage
};

struct Fault {
    std::optional<int> exit_code;
    std::optional<QByteArray> out;
    std::optional<QByteArray> err;
    int delay_ms = 0;
    bool crash = false;
    int times = -1;

    /// Replaces the program's whole run (as opposed to a delay or a crash on top of it).
    bool replaces_output() const { return exit_code || out || err; }
};

QList<CatalogueEntry> default_catalogue();
/// No distributions, no devices, the default catalogue, online, elevated.
State empty_state();
/// Four distributions (one default and running), the catalogue, seven USB devices in every state
/// (one allowed by a policy rule, one behind an incompatible hub).
State demo_state();

QJsonObject state_to_json(const State& state);
State state_from_json(const QJsonObject& object);
QJsonObject fault_to_json(const Fault& fault);
Fault fault_from_json(const QJsonObject& object);

/// The folder named by KSIM_DIR, or empty when the variable is not set.
QString state_dir_from_env();

/// Exclusive hold on a state folder; blocks until it is free (stale holders are taken over).
class StateLock {
public:
    explicit StateLock(const QString& dir);
    ~StateLock();
    StateLock(const StateLock&) = delete;
    StateLock& operator=(const StateLock&) = delete;
    bool locked() const { return _locked; }

private:
    std::unique_ptr<QLockFile> _file;
    bool _locked = false;
};

// The functions below expect the caller to hold the folder's StateLock.
/// A missing state file reads as empty_state(); a damaged one as nullopt.
std::optional<State> load_state(const QString& dir);
bool save_state(const QString& dir, const State& state);
/// program -> command key -> fault.
QJsonObject load_faults(const QString& dir);
bool save_faults(const QString& dir, const QJsonObject& faults);
/// The fault for one run, with its remaining count lowered.
std::optional<Fault> take_fault(const QString& dir, const QString& program, const QString& key);
void append_call(const QString& dir, const QStringList& argv);
QList<QStringList> read_calls(const QString& dir);

/// Where a distribution's files live; names that are not plain file names are encoded.
QString distro_files_dir(const QString& dir, const QString& name);
/// A few small files, as a fresh distribution would have them.
void seed_distro_files(const QString& dir, const QString& name);

/// Writes a whole state (demo or empty) into dir, with the distributions' files; false on
/// failure. Takes the lock itself.
bool write_state_folder(const QString& dir, const State& state);

} // namespace ksim
