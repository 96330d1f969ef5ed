/*
 * Gives a test its own set of substitute programs: a temporary state folder named by KSIM_DIR, and
 * a PATH on which the substitutes come first. The setters change the saved state through modify()
 * and the getters read it back through load(); scripted faults and recorded calls lie in the same
 * folder and are reached under the same StateLock. hide_program() and show_program() rebuild PATH
 * from the value that the constructor saved and the destructor puts back. The free functions make
 * archives, archive listings and encoded text for tests to compare with.
 */
#include "support/sim_env.h"

#include "sim/sim_state.h"
#include "sim/sim_tar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include <functional>
#include <memory>

namespace simenv {

namespace {

// While a program is hidden, apply_path() links or copies the others in this list into a separate
// folder, so a substitute left out here would not be found there.
const QStringList all_programs{QStringLiteral("wsl.exe"), QStringLiteral("usbipd.exe"),
                               QStringLiteral("powershell.exe"), QStringLiteral("explorer.exe"),
                               QStringLiteral("ksim-seed")};

// Keeps an unset variable apart from one set to nothing, so that restore() can remove the first
// instead of leaving it empty.
std::optional<QByteArray> variable(const char* name) {
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qgetenv(name);
}

void restore(const char* name, const std::optional<QByteArray>& value) {
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

ksim::Distro to_sim(const SimDistro& d) {
    return {d.name, d.state, d.version, d.is_default, d.location};
}

SimDistro from_sim(const ksim::Distro& d) {
    return {d.name, d.state, d.version, d.is_default, d.location};
}

ksim::UsbDevice to_sim(const SimUsbDevice& d) {
    ksim::UsbDevice device;
    device.busid = d.busid;
    device.vid_pid = d.vid_pid;
    device.description = d.description;
    device.state = d.state;
    device.attached_to = d.attached_to;
    device.connected = d.connected;
    // SimUsbDevice has no such field, so it is derived from the state text: "Shared (forced)"
    // gives true, plain "Shared" gives false.
    device.forced = d.state == QLatin1String("Shared (forced)");
    return device;
}

SimUsbDevice from_sim(const ksim::UsbDevice& d) {
    return {d.busid, d.vid_pid, d.description, d.state, d.attached_to, d.connected};
}

} // namespace

QByteArray utf16le(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    // A QChar is one UTF-16 unit, written low byte first: U+20AC becomes AC 20. A character beyond
    // U+FFFF arrives as two surrogates and gives four bytes.
    for (const QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

namespace {

constexpr int tar_timeout_ms = 60000;

/// Runs the system's tar; nothing when there is none, else whether it succeeded and its output.
std::optional<std::pair<bool, QByteArray>> run_system_tar(const QStringList& args) {
    const QString tar = QStandardPaths::findExecutable(QStringLiteral("tar"));
    if (tar.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(tar, args);
    // A tar that fails to start, runs past the limit, crashes or exits with a code other than 0
    // counts as failed.
    const bool ok = process.waitForFinished(tar_timeout_ms) &&
                    process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    // After a timeout tar is still running; it is killed and waited for, so that the QProcess is
    // not destroyed with a live process.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(-1);
    }
    return std::make_pair(ok, process.readAllStandardOutput());
}

} // namespace

bool running_under_wine() {
#ifdef Q_OS_WIN
    // Wine's ntdll exports its version; Windows' does not.
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
    return false;
#endif
}

QStringList archive_members(const QString& path) {
    // The substitute's reader is used just when no tar was found. When tar ran and failed, the
    // result is empty and the reader is not tried.
    if (const auto run = run_system_tar({QStringLiteral("-tf"), path})) {
        if (!run->first)
            return {};
        return QString::fromUtf8(run->second).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    return ksim::list_tar(path);
}

bool make_archive(const QString& root, const QString& path) {
    if (const auto run = run_system_tar(
            {QStringLiteral("-cf"), path, QStringLiteral("-C"), root, QStringLiteral(".")}))
        return run->first;
    return ksim::write_tar(path, root);
}

// hide_dir exists only while some program is hidden. Both temporary folders are removed from disk
// when this object is destroyed.
struct SimEnvironment::Private {
    QTemporaryDir dir;
    std::optional<QByteArray> old_ksim_dir;
    std::optional<QByteArray> old_path;
    QSet<QString> hidden;
    std::unique_ptr<QTemporaryDir> hide_dir;

    QString dir_path() const { return dir.path(); }

    // Reads the folder anew on each call, so changes saved there by the programs are seen; when no
    // state can be loaded, the empty one stands in.
    ksim::State load() const {
        const ksim::StateLock lock(dir_path());
        return ksim::load_state(dir_path()).value_or(ksim::empty_state());
    }

    // Loading, changing and saving happen under one lock, so no other holder of it can write in
    // between and have its change overwritten.
    void modify(const std::function<void(ksim::State&)>& change) {
        const ksim::StateLock lock(dir_path());
        ksim::State state = ksim::load_state(dir_path()).value_or(ksim::empty_state());
        change(state);
        ksim::save_state(dir_path(), state);
        for (const ksim::Distro& d : state.distros) {
            // Seeds files just for a distribution that has no folder yet, so a later setter leaves
            // the files already there alone.
            if (!QFileInfo::exists(ksim::distro_files_dir(dir_path(), d.name)))
                ksim::seed_distro_files(dir_path(), d.name);
        }
    }

    /// The inherited PATH without our folder and, for hidden programs, without any folder
    /// that holds a program of that name (a real one must not stand in for a hidden one).
    QStringList inherited_path() const {
        const QString sim_dir = QDir::cleanPath(QStringLiteral(KELVANE_SIM_DIR));
        QStringList kept;
        // Starts from the PATH saved at construction, not the present one, so that repeated calls
        // do not pile up folders.
        const QString path = old_path ? QString::fromLocal8Bit(*old_path) : QString();
        for (const QString& entry : path.split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
            if (QDir::cleanPath(entry) == sim_dir)
                continue;
            // A folder goes as a whole: with usbipd.exe hidden, one that holds it is dropped along
            // with its other programs.
            bool holds_hidden = false;
            for (const QString& program : hidden)
                holds_hidden = holds_hidden || QFileInfo::exists(QDir(entry).filePath(program));
            if (!holds_hidden)
                kept.append(entry);
        }
        return kept;
    }

    void apply_path() {
        QStringList path = inherited_path();
        if (hidden.isEmpty()) {
            hide_dir.reset();
            path.prepend(QDir::toNativeSeparators(QStringLiteral(KELVANE_SIM_DIR)));
        } else {
            // Each rebuild gets a fresh folder; the assignment removes the previous one, which may
            // still hold a program that is now hidden.
            hide_dir = std::make_unique<QTemporaryDir>();
            for (const QString& program : all_programs) {
                if (!hidden.contains(program))
#ifdef Q_OS_WIN
                    // A link is a shortcut file there, which no search for programs finds.
                    QFile::copy(QDir(QStringLiteral(KELVANE_SIM_DIR)).filePath(program),
                                QDir(hide_dir->path()).filePath(program));
#else
                    QFile::link(QDir(QStringLiteral(KELVANE_SIM_DIR)).filePath(program),
                                QDir(hide_dir->path()).filePath(program));
#endif
            }
            path.prepend(QDir::toNativeSeparators(hide_dir->path()));
        }
        qputenv("PATH", path.join(QDir::listSeparator()).toLocal8Bit());
    }
};

// The variables are saved before they are changed, and apply_path() reads old_path, so it must
// come after that. The state folder is filled before KSIM_DIR names it.
SimEnvironment::SimEnvironment()
    : d(new Private) {
    d->old_ksim_dir = variable("KSIM_DIR");
    d->old_path = variable("PATH");
    ksim::write_state_folder(d->dir_path(), ksim::empty_state());
    qputenv("KSIM_DIR", QFile::encodeName(d->dir_path()));
    d->apply_path();
}

// The variables are put back first; deleting d then removes the temporary folders that they named.
SimEnvironment::~SimEnvironment() {
    restore("KSIM_DIR", d->old_ksim_dir);
    restore("PATH", d->old_path);
    delete d;
}

QString SimEnvironment::state_dir() const {
    return d->dir_path();
}

QString SimEnvironment::sim_bin_dir() const {
    return QStringLiteral(KELVANE_SIM_DIR);
}

void SimEnvironment::seed_demo() {
    // Replaces the whole state, flags such as online and elevated included, so setters meant to
    // adjust the demo must come after it.
    d->modify([](ksim::State& state) { state = ksim::demo_state(); });
}

void SimEnvironment::set_distros(const QList<SimDistro>& distros) {
    d->modify([&](ksim::State& state) {
        state.distros.clear();
        for (const SimDistro& distro : distros)
            state.distros.append(to_sim(distro));
    });
}

QList<SimDistro> SimEnvironment::distros() const {
    QList<SimDistro> list;
    for (const ksim::Distro& distro : d->load().distros)
        list.append(from_sim(distro));
    return list;
}

void SimEnvironment::set_usb_devices(const QList<SimUsbDevice>& devices) {
    d->modify([&](ksim::State& state) {
        state.usb_devices.clear();
        for (const SimUsbDevice& device : devices)
            state.usb_devices.append(to_sim(device));
    });
}

QList<SimUsbDevice> SimEnvironment::usb_devices() const {
    QList<SimUsbDevice> list;
    for (const ksim::UsbDevice& device : d->load().usb_devices)
        list.append(from_sim(device));
    return list;
}

void SimEnvironment::set_catalogue(const QList<QPair<QString, QString>>& entries) {
    d->modify([&](ksim::State& state) {
        state.catalogue.clear();
        for (const auto& [name, friendly_name] : entries)
            state.catalogue.append({name, friendly_name});
    });
}

void SimEnvironment::set_online(bool online) {
    d->modify([&](ksim::State& state) { state.online = online; });
}

void SimEnvironment::set_elevated(bool elevated) {
    d->modify([&](ksim::State& state) { state.elevated = elevated; });
}

void SimEnvironment::set_accepts_elevation(bool accepts) {
    d->modify([&](ksim::State& state) { state.accepts_elevation = accepts; });
}

void SimEnvironment::set_policies(const QList<SimPolicyRule>& rules) {
    d->modify([&](ksim::State& state) {
        state.policies.clear();
        for (const SimPolicyRule& r : rules)
            state.policies.append({r.guid, r.effect, r.operation, r.busid, r.hardware_id});
    });
}

QList<SimPolicyRule> SimEnvironment::policies() const {
    QList<SimPolicyRule> rules;
    for (const ksim::PolicyRule& r : d->load().policies)
        rules.append({r.guid, r.effect, r.operation, r.busid, r.hardware_id});
    return rules;
}

void SimEnvironment::set_export_duration_ms(int ms) {
    d->modify([&](ksim::State& state) { state.export_duration_ms = ms; });
}

void SimEnvironment::set_install_delay_ms(int ms) {
    d->modify([&](ksim::State& state) { state.install_delay_ms = ms; });
}

void SimEnvironment::set_old_wsl(bool old) {
    // Stored the other way round: true here clears knows_manage.
    d->modify([&](ksim::State& state) { state.knows_manage = !old; });
}

void SimEnvironment::set_fault(const QString& program, const QString& command, const Fault& fault) {
    const ksim::StateLock lock(d->dir_path());
    QJsonObject faults = ksim::load_faults(d->dir_path());
    // This is an empty object for a program without faults. Faults for its other commands stay;
    // one already set for this command is replaced.
    QJsonObject per_program = faults.value(program).toObject();
    per_program.insert(command, ksim::fault_to_json({fault.exit_code, fault.out, fault.err,
                                                     fault.delay_ms, fault.crash, fault.times}));
    faults.insert(program, per_program);
    ksim::save_faults(d->dir_path(), faults);
}

void SimEnvironment::clear_faults() {
    const ksim::StateLock lock(d->dir_path());
    ksim::save_faults(d->dir_path(), QJsonObject());
}

QList<QStringList> SimEnvironment::calls() const {
    const ksim::StateLock lock(d->dir_path());
    return ksim::read_calls(d->dir_path());
}

QList<QStringList> SimEnvironment::calls(const QString& program) const {
    QList<QStringList> matching;
    for (const QStringList& call : calls()) {
        if (!call.isEmpty() && call.first() == program)
            matching.append(call);
    }
    return matching;
}

void SimEnvironment::hide_program(const QString& program) {
    d->hidden.insert(program);
    d->apply_path();
}

void SimEnvironment::show_program(const QString& program) {
    // Once the last hidden program is shown, the set is empty and apply_path() puts the
    // substitutes' own folder first again.
    d->hidden.remove(program);
    d->apply_path();
}

} // namespace simenv
