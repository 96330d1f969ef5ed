#include "app/workers/wsl_capabilities.h"

#include "app/workers/worker.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <initializer_list>

namespace kelvane::wsl {

namespace {

// The catalogues' context of this file's texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(WslCapabilities)
};

constexpr int help_timeout_s = 30; // a listing's

bool has_all(const QSet<QString>& options, std::initializer_list<const char*> wanted) {
    for (const char* option : wanted) {
        if (!options.contains(QLatin1String(option)))
            return false;
    }
    return true;
}

} // namespace

bool Capabilities::has(Feature feature) const {
    if (!read)
        return true;
    switch (feature) {
    case Feature::install_options:
        return has_all(options, {"--name", "--location", "--vhd-size", "--fixed-vhd"});
    case Feature::install_from_file:
        return has_all(options, {"--from-file", "--name", "--location"});
    case Feature::export_formats:
        return has_all(options, {"--format"});
    case Feature::import_disk:
        return has_all(options, {"--vhd"});
    case Feature::move:
        return has_all(options, {"--manage", "--move"});
    case Feature::resize_disk:
        return has_all(options, {"--manage", "--resize"});
    case Feature::default_user:
        return has_all(options, {"--manage", "--set-default-user"});
    }
    return false;
}

Capabilities parse_capabilities(const CommandResult& result) {
    // wsl.exe prints its usage on standard output and ends with -1; whatever the language, the
    // option names stay as they are.
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])(--[a-z][a-z0-9-]*)"));
    Capabilities capabilities;
    for (const QString* text : {&result.out, &result.err}) {
        // A flood is cut: the real usage text is about 12 000 characters long.
        constexpr qsizetype usage_limit = 200'000;
        QRegularExpressionMatchIterator it = option.globalMatch(text->left(usage_limit));
        while (it.hasNext())
            capabilities.options.insert(it.next().captured(1));
    }
    // A usage text names the listing at least; anything else says nothing about the options.
    capabilities.read = capabilities.options.contains(QStringLiteral("--list"));
    if (!capabilities.read)
        capabilities.options.clear();
    return capabilities;
}

Command read_help() {
    Command command;
    command.program = Program::wsl;
    command.args = {QStringLiteral("--help")};
    command.timeout_s = help_timeout_s;
    return command;
}

QString needs_newer_wsl_text() {
    return Texts::tr("Needs a newer WSL. Run 'wsl --update' and try again.");
}

ReadCapabilitiesWorker::ReadCapabilitiesWorker(QObject* parent)
    : QThread(parent) {}

void ReadCapabilitiesWorker::run() {
    Capabilities capabilities;
    guarded(*this,
            [&] { capabilities = parse_capabilities(run_command(read_help(), OnQuit::abandon)); });
    emit result(capabilities);
}

} // namespace kelvane::wsl
