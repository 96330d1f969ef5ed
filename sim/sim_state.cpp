/*
 * Keeps the simulated machine in plain files inside one state folder, so that separate short-lived
 * programs can share it: state and scripted faults as JSON objects, calls as one JSON array per
 * line. Structs and JSON are converted by pairs of functions that must agree on their keys, and
 * keys missing on load fall back to defaults. The load, save and take functions do not lock; a
 * caller needs a StateLock around the whole sequence of reading, changing and writing.
 * write_state_folder builds a folder from a State, including a small file tree for each
 * distribution.
 */
#include "sim/sim_state.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QThread>
#include <QUrl>

namespace ksim {

namespace {

const QString state_file = QStringLiteral("state.json");
const QString faults_file = QStringLiteral("faults.json");
const QString calls_file = QStringLiteral("calls.log");

QString in_dir(const QString& dir, const QString& file) {
    return QDir(dir).filePath(file);
}

// A file that does not exist reads as an empty object, while one that cannot be opened or parsed
// gives nullopt, so callers can tell "nothing written yet" from "damaged".
std::optional<QJsonObject> read_object(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return QJsonObject();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    // An empty file ends here as well, since no text at all is not valid JSON.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

// QSaveFile writes to a temporary file and puts it in place at commit(), so a program killed
// halfway leaves the old content whole. The result of write() needs no check, because commit()
// fails after a write error.
bool write_object(const QString& path, const QJsonObject& object) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(object).toJson(QJsonDocument::Indented));
    return file.commit();
}

// Creates missing parent folders first. A failure there shows up as a failed open, and a short
// write also returns false.
bool write_text(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(text) == text.size();
}

// Fault output is raw bytes, possibly UTF-16LE, which a JSON string cannot hold directly, hence
// base64. A missing field gives nullopt but an empty string gives an empty array, so "not
// scripted" and "scripted as nothing" stay apart.
std::optional<QByteArray> base64_field(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isString())
        return std::nullopt;
    return QByteArray::fromBase64(value.toString().toLatin1());
}

} // namespace

// Each pair is the name followed by the friendly name. state_from_json also uses this list when
// the JSON has no catalogue.
QList<CatalogueEntry> default_catalogue() {
    return {
        {QStringLiteral("Ubuntu"), QStringLiteral("Ubuntu")},
        {QStringLiteral("Ubuntu-24.04"), QStringLiteral("Ubuntu 24.04 LTS")},
        {QStringLiteral("Ubuntu-22.04"), QStringLiteral("Ubuntu 22.04 LTS")},
        {QStringLiteral("Ubuntu-20.04"), QStringLiteral("Ubuntu 20.04 LTS")},
        {QStringLiteral("Debian"), QStringLiteral("Debian GNU/Linux")},
        {QStringLiteral("kali-linux"), QStringLiteral("Kali Linux Rolling")},
        {QStringLiteral("archlinux"), QStringLiteral("Arch Linux")},
        {QStringLiteral("FedoraLinux-42"), QStringLiteral("Fedora Linux 42")},
        {QStringLiteral("AlmaLinux-9"), QStringLiteral("AlmaLinux OS 9")},
        {QStringLiteral("openSUSE-Tumbleweed"), QStringLiteral("openSUSE Tumbleweed")},
        {QStringLiteral("SUSE-Linux-Enterprise-15-SP6"),
         QStringLiteral("SUSE Linux Enterprise 15 SP6")},
        {QStringLiteral("OracleLinux_9_1"), QStringLiteral("Oracle Linux 9.1")},
    };
}

// The starting point for demo_state and state_from_json, and what load_state returns for a folder
// without a state file.
State empty_state() {
    State state;
    state.catalogue = default_catalogue();
    return state;
}

State demo_state() {
    State state = empty_state();
    // The values are name, state, version and default flag, in the order the struct declares them.
    // Exactly one entry is the default.
    state.distros = {
        {QStringLiteral("Ubuntu-22.04"), QStringLiteral("Running"), 2, true},
        {QStringLiteral("Debian"), QStringLiteral("Stopped"), 2, false},
        {QStringLiteral("kali-linux"), QStringLiteral("Stopped"), 2, false},
        {QStringLiteral("MyDistro"), QStringLiteral("Stopped"), 2, false},
    };
    // Derives forced from the state text so that the two agree: "Shared (forced)" on 2-5 sets it,
    // plain "Shared" on 1-4 does not.
    auto device = [](const char* busid, const char* vid_pid, const char* description,
                     const char* device_state, const char* attached_to = "") {
        UsbDevice d;
        d.busid = QString::fromLatin1(busid);
        d.vid_pid = QString::fromLatin1(vid_pid);
        d.description = QString::fromLatin1(description);
        d.state = QString::fromLatin1(device_state);
        d.attached_to = QString::fromLatin1(attached_to);
        d.forced = d.state == QLatin1String("Shared (forced)");
        return d;
    };
    // These entries refer to others: 2-3 is attached to Ubuntu-22.04, the running distribution
    // above, and the policy below matches 3-4 by its ID 0483:374b. Change them together. The hub
    // has an empty bus ID.
    state.usb_devices = {
        device("1-1", "046d:c52b", "Logitech USB Input Device, USB Input Device", "Not shared"),
        device("1-4", "8087:0026", "Intel(R) Wireless Bluetooth(R)", "Shared"),
        device("2-3", "0403:6001", "USB Serial Converter (COM3)", "Attached", "Ubuntu-22.04"),
        device("2-5", "0bda:8153", "Realtek USB GbE Family Controller", "Shared (forced)"),
        device("3-2", "1a86:7523",
               "USB-SERIAL CH340 (COM5), USB Mass Storage Device, USB Composite Device, "
               "Vendor Specific Interface",
               "Not shared"),
        device("3-4", "0483:374b", "STM32 STLink", "Not shared"),
        device("", "0bda:5411", "Generic USB Hub", "Incompatible hub"),
    };
    // A rule lets the STLink be attached without binding it first: listed as "Allowed".
    state.policies = {{QStringLiteral("8c4f2e1a-6b3d-4e5f-9a7b-1c2d3e4f5a6b"),
                       QStringLiteral("Allow"), QStringLiteral("AutoBind"), QString(),
                       QStringLiteral("0483:374b")}};
    // Slow enough to watch the card's progress while an export runs.
    state.export_duration_ms = 5000;
    return state;
}

// A key here must be spelled as in state_from_json. A mismatch raises no error: the value just
// comes back as its default after the next load. A new field of State therefore needs a line in
// both functions.
QJsonObject state_to_json(const State& state) {
    QJsonArray distros;
    for (const Distro& d : state.distros) {
        distros.append(QJsonObject{{QStringLiteral("name"), d.name},
                                   {QStringLiteral("state"), d.state},
                                   {QStringLiteral("version"), d.version},
                                   {QStringLiteral("default"), d.is_default},
                                   {QStringLiteral("location"), d.location}});
    }
    QJsonArray devices;
    for (const UsbDevice& d : state.usb_devices) {
        devices.append(QJsonObject{{QStringLiteral("busid"), d.busid},
                                   {QStringLiteral("vid_pid"), d.vid_pid},
                                   {QStringLiteral("description"), d.description},
                                   {QStringLiteral("state"), d.state},
                                   {QStringLiteral("attached_to"), d.attached_to},
                                   {QStringLiteral("connected"), d.connected},
                                   {QStringLiteral("guid"), d.guid},
                                   {QStringLiteral("forced"), d.forced},
                                   {QStringLiteral("auto_bound"), d.auto_bound}});
    }
    QJsonArray policies;
    for (const PolicyRule& r : state.policies) {
        policies.append(QJsonObject{{QStringLiteral("guid"), r.guid},
                                    {QStringLiteral("effect"), r.effect},
                                    {QStringLiteral("operation"), r.operation},
                                    {QStringLiteral("busid"), r.busid},
                                    {QStringLiteral("hardware_id"), r.hardware_id}});
    }
    QJsonArray catalogue;
    for (const CatalogueEntry& e : state.catalogue) {
        catalogue.append(QJsonObject{{QStringLiteral("name"), e.name},
                                     {QStringLiteral("friendly_name"), e.friendly_name}});
    }
    return QJsonObject{{QStringLiteral("distros"), distros},
                       {QStringLiteral("usb_devices"), devices},
                       {QStringLiteral("catalogue"), catalogue},
                       {QStringLiteral("online"), state.online},
                       {QStringLiteral("elevated"), state.elevated},
                       {QStringLiteral("accepts_elevation"), state.accepts_elevation},
                       {QStringLiteral("policies"), policies},
                       {QStringLiteral("install_delay_ms"), state.install_delay_ms},
                       {QStringLiteral("export_duration_ms"), state.export_duration_ms},
                       {QStringLiteral("knows_manage"), state.knows_manage}};
}

// Accepts partial, hand-written JSON: a missing value or one of the wrong type takes its default,
// and unknown keys are ignored. They are lost at the next save, as state_to_json writes only what
// it knows.
State state_from_json(const QJsonObject& object) {
    State state = empty_state();
    // toArray() gives an empty array for a missing or mistyped value, so the loop then runs zero
    // times.
    for (const QJsonValue& v : object.value(QStringLiteral("distros")).toArray()) {
        const QJsonObject o = v.toObject();
        Distro d;
        d.name = o.value(QStringLiteral("name")).toString();
        // Passing the current value as the fallback keeps the default in the struct's declaration
        // instead of repeating it here.
        d.state = o.value(QStringLiteral("state")).toString(d.state);
        d.version = o.value(QStringLiteral("version")).toInt(d.version);
        d.is_default = o.value(QStringLiteral("default")).toBool();
        d.location = o.value(QStringLiteral("location")).toString();
        state.distros.append(d);
    }
    for (const QJsonValue& v : object.value(QStringLiteral("usb_devices")).toArray()) {
        const QJsonObject o = v.toObject();
        UsbDevice d;
        d.busid = o.value(QStringLiteral("busid")).toString();
        d.vid_pid = o.value(QStringLiteral("vid_pid")).toString(d.vid_pid);
        d.description = o.value(QStringLiteral("description")).toString();
        d.state = o.value(QStringLiteral("state")).toString(d.state);
        d.attached_to = o.value(QStringLiteral("attached_to")).toString();
        // A device listed without this key counts as plugged in.
        d.connected = o.value(QStringLiteral("connected")).toBool(true);
        d.guid = o.value(QStringLiteral("guid")).toString();
        // Needs d.state, so it must come after that is read. With only "Shared (forced)" given,
        // forced becomes true; an explicit false in the file wins over the text.
        d.forced =
            o.value(QStringLiteral("forced")).toBool(d.state == QLatin1String("Shared (forced)"));
        d.auto_bound = o.value(QStringLiteral("auto_bound")).toBool();
        state.usb_devices.append(d);
    }
    for (const QJsonValue& v : object.value(QStringLiteral("policies")).toArray()) {
        const QJsonObject o = v.toObject();
        PolicyRule r;
        r.guid = o.value(QStringLiteral("guid")).toString();
        // Effect and operation keep the struct's defaults when left out; the IDs become empty
        // strings.
        r.effect = o.value(QStringLiteral("effect")).toString(r.effect);
        r.operation = o.value(QStringLiteral("operation")).toString(r.operation);
        r.busid = o.value(QStringLiteral("busid")).toString();
        r.hardware_id = o.value(QStringLiteral("hardware_id")).toString();
        state.policies.append(r);
    }
    // Without the key the default list stays, whereas an empty array means an empty catalogue. The
    // list is cleared first because empty_state() has already filled it, and appending would mix
    // both.
    if (object.contains(QStringLiteral("catalogue"))) {
        state.catalogue.clear();
        for (const QJsonValue& v : object.value(QStringLiteral("catalogue")).toArray()) {
            const QJsonObject o = v.toObject();
            state.catalogue.append({o.value(QStringLiteral("name")).toString(),
                                    o.value(QStringLiteral("friendly_name")).toString()});
        }
    }
    // These defaults are written out here and do not come from State: a file holding just {} loads
    // as online and elevated with an install delay of 3000 ms and instant exports.
    state.online = object.value(QStringLiteral("online")).toBool(true);
    state.elevated = object.value(QStringLiteral("elevated")).toBool(true);
    state.accepts_elevation = object.value(QStringLiteral("accepts_elevation")).toBool(true);
    state.install_delay_ms = object.value(QStringLiteral("install_delay_ms")).toInt(3000);
    state.export_duration_ms = object.value(QStringLiteral("export_duration_ms")).toInt(0);
    state.knows_manage = object.value(QStringLiteral("knows_manage")).toBool(true);
    return state;
}

// Unset optional fields are left out rather than written as null or zero, so fault_from_json finds
// them unset again. This matters because take_fault sends a counted fault through both functions
// after each use.
QJsonObject fault_to_json(const Fault& fault) {
    QJsonObject o{{QStringLiteral("delay_ms"), fault.delay_ms},
                  {QStringLiteral("crash"), fault.crash},
                  {QStringLiteral("times"), fault.times}};
    if (fault.exit_code)
        o.insert(QStringLiteral("exit_code"), *fault.exit_code);
    if (fault.out)
        o.insert(QStringLiteral("out"), QString::fromLatin1(fault.out->toBase64()));
    if (fault.err)
        o.insert(QStringLiteral("err"), QString::fromLatin1(fault.err->toBase64()));
    return o;
}

Fault fault_from_json(const QJsonObject& object) {
    Fault fault;
    // JSON has one number type, which Qt calls double. Anything else, such as "1" in quotes,
    // leaves the exit code unset instead of turning it into 0.
    if (object.value(QStringLiteral("exit_code")).isDouble())
        fault.exit_code = object.value(QStringLiteral("exit_code")).toInt();
    fault.out = base64_field(object, "out");
    fault.err = base64_field(object, "err");
    fault.delay_ms = object.value(QStringLiteral("delay_ms")).toInt(0);
    fault.crash = object.value(QStringLiteral("crash")).toBool(false);
    // Without a count the fault applies on each matching run, as take_fault treats -1 as
    // unlimited.
    fault.times = object.value(QStringLiteral("times")).toInt(-1);
    return fault;
}

// Empty when the variable is not set; require_state_dir turns that into an error message and an
// exit.
QString state_dir_from_env() {
    return qEnvironmentVariable("KSIM_DIR");
}

// Blocks until the lock is taken, another kind of error occurs or the deadline passes. It does not
// throw, so locked() is the way to learn the outcome. The 60 second deadline is longer than the 10
// second stale time, so a waiter can outlast an abandoned lock.
StateLock::StateLock(const QString& dir)
    : _file(std::make_unique<QLockFile>(in_dir(dir, QStringLiteral("state.lock")))) {
    // Holders keep the lock for milliseconds: a dead holder's lock, or one this old (a holder
    // killed before it wrote its id), is stale.
    _file->setStaleLockTime(10000);
    // QLockFile's own wait backs off to seconds; dozens of short holders need short retries.
    // Only a lock held by another is worth waiting for; a folder that is gone is not.
    QDeadlineTimer deadline(60000);
    // tryLock(0) returns at once and the loop does the waiting, between 200 and 1999 microseconds
    // a round. The random part keeps programs started together from retrying in step.
    while (!(_locked = _file->tryLock(0)) && _file->error() == QLockFile::LockFailedError &&
           !deadline.hasExpired())
        QThread::usleep(200 + QRandomGenerator::global()->bounded(1800));
}

// Runs at the end of the holder's scope. begin_run closes that scope before it applies a fault, so
// a scripted delay does not keep other programs waiting.
StateLock::~StateLock() {
    if (_locked)
        _file->unlock();
}

std::optional<State> load_state(const QString& dir) {
    // A missing file is a fresh machine, not damage; nullopt is left for a file that exists but
    // cannot be read as an object.
    if (!QFile::exists(in_dir(dir, state_file)))
        return empty_state();
    const std::optional<QJsonObject> object = read_object(in_dir(dir, state_file));
    if (!object)
        return std::nullopt;
    return state_from_json(*object);
}

// Replaces the whole file, so the State should come from a load under the same lock. Otherwise a
// change another program saved in between is overwritten.
bool save_state(const QString& dir, const State& state) {
    return write_object(in_dir(dir, state_file), state_to_json(state));
}

// Unlike load_state, this treats a damaged file as one without faults, so programs go on normally.
QJsonObject load_faults(const QString& dir) {
    return read_object(in_dir(dir, faults_file)).value_or(QJsonObject());
}

bool save_faults(const QString& dir, const QJsonObject& faults) {
    return write_object(in_dir(dir, faults_file), faults);
}

// faults.json maps program to key to fault. Since a take may rewrite the file, the read and the
// write have to happen under one lock, or two programs could both use up the same last fault.
std::optional<Fault> take_fault(const QString& dir, const QString& program, const QString& key) {
    QJsonObject faults = load_faults(dir);
    QJsonObject per_program = faults.value(program).toObject();
    if (!per_program.contains(key))
        return std::nullopt;
    Fault fault = fault_from_json(per_program.value(key).toObject());
    // An unlimited fault is returned without touching the file.
    if (fault.times == -1)
        return fault;
    // With times 2, the first take writes back 1, the second removes the key, and the third finds
    // nothing; the first two return the fault. The braces fill Fault by position, so they must
    // follow the order of its fields.
    if (fault.times <= 1)
        per_program.remove(key);
    else
        per_program.insert(key, fault_to_json(Fault{fault.exit_code, fault.out, fault.err,
                                                    fault.delay_ms, fault.crash, fault.times - 1}));
    // per_program is a copy, so the change has to be put back into faults before saving.
    faults.insert(program, per_program);
    save_faults(dir, faults);
    // A count of 0 never fires: the entry has been removed above and the run goes on normally.
    if (fault.times <= 0)
        return std::nullopt;
    return fault;
}

// Compact JSON escapes line breaks inside strings, so a call stays on one line whatever its
// arguments contain. If the log cannot be opened, the call goes unrecorded and the program carries
// on.
void append_call(const QString& dir, const QStringList& argv) {
    QFile file(in_dir(dir, calls_file));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    file.write(QJsonDocument(QJsonArray::fromStringList(argv)).toJson(QJsonDocument::Compact) +
               '\n');
}

QList<QStringList> read_calls(const QString& dir) {
    QList<QStringList> calls;
    QFile file(in_dir(dir, calls_file));
    if (!file.open(QIODevice::ReadOnly))
        return calls;
    // The log ends with a line break, so split() yields an empty last piece, which is skipped
    // below.
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        QStringList argv;
        // A line that is not a JSON array still adds a call, with no arguments.
        for (const QJsonValue& v : QJsonDocument::fromJson(line).array())
            argv.append(v.toString());
        calls.append(argv);
    }
    return calls;
}

// Maps a distribution name to one folder under distros/. Simple names are used as they are, which
// keeps the tree readable.
QString distro_files_dir(const QString& dir, const QString& name) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9._ -]+$"));
    QString folder = name;
    // "." and ".." pass the pattern but would point at distros/ itself or its parent. Other names
    // are percent-encoded, so "a/b" becomes "~a%2Fb" and does not create a subfolder. As ~ is not
    // in the plain set, an encoded name cannot equal a plain one.
    if (!plain.match(name).hasMatch() || name == QLatin1String(".") || name == QLatin1String(".."))
        folder = QLatin1Char('~') + QString::fromLatin1(QUrl::toPercentEncoding(name));
    return QDir(dir).filePath(QStringLiteral("distros/") + folder);
}

void seed_distro_files(const QString& dir, const QString& name) {
    const QDir root(distro_files_dir(dir, name));
    QString id = name.toLower();
    // Keeps the leading letters as the ID: "Ubuntu-22.04" gives "ubuntu" and "kali-linux" gives
    // "kali". A name that starts with another character has its cut at 0 and is kept whole, since
    // cutting there would leave nothing.
    const qsizetype cut = id.indexOf(QRegularExpression(QStringLiteral("[^a-z]")));
    if (cut > 0)
        id.truncate(cut);
    // arg() with two strings fills both markers in one pass, so a %2 inside the name is not
    // replaced by the ID.
    write_text(root.filePath(QStringLiteral("etc/os-release")),
               QStringLiteral("PRETTY_NAME=\"%1\"\nNAME=\"%1\"\nID=%2\n")
                   .arg(name, id.isEmpty() ? QStringLiteral("linux") : id)
                   .toUtf8());
    write_text(root.filePath(QStringLiteral("etc/hostname")), "kelvane-sim\n");
    write_text(root.filePath(QStringLiteral("home/user/.bashrc")),
               "# ~/.bashrc: executed by bash for interactive shells.\n"
               "export PS1='\\u@\\h:\\w\\$ '\nalias ll='ls -l'\n");
}

bool write_state_folder(const QString& dir, const State& state) {
    // The folder must exist before the lock is taken, because the lock file lives in it. mkpath
    // also succeeds when the folder is already there.
    if (!QDir().mkpath(dir))
        return false;
    const StateLock lock(dir);
    if (!lock.locked() || !save_state(dir, state))
        return false;
    // Existing trees are left alone, so writing a new state into a used folder keeps files changed
    // there. faults.json and calls.log are not touched either.
    for (const Distro& d : state.distros) {
        if (!QFileInfo::exists(distro_files_dir(dir, d.name)))
            seed_distro_files(dir, d.name);
    }
    return true;
}

} // namespace ksim
