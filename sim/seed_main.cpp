// ksim-seed DIR [--demo|--empty|--long-name]: writes a fresh state for the substitute programs
// (--long-name: the demo with one more distribution, named by 64 characters).

#include "sim/sim_state.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const bool usage_ok = (args.size() == 1 && !args[0].startsWith(QLatin1Char('-'))) ||
                          (args.size() == 2 && (args[1] == QLatin1String("--demo") ||
                                                args[1] == QLatin1String("--empty") ||
                                                args[1] == QLatin1String("--long-name")));
    if (!usage_ok) {
        std::fputs("usage: ksim-seed DIR [--demo|--empty|--long-name]\n", stderr);
        return 2;
    }
    const QString kind = args.value(1);
    ksim::State state = kind == QLatin1String("--empty") ? ksim::empty_state() : ksim::demo_state();
    if (kind == QLatin1String("--long-name"))
        state.distros.insert(
            1, {QStringLiteral("Ubuntu-24.04-Development-Workstation-With-A-Long-Name-0123456789"),
                QStringLiteral("Stopped"), 2, false});
    if (!ksim::write_state_folder(args[0], state)) {
        std::fprintf(stderr, "ksim-seed: cannot write the state in %s\n", qPrintable(args[0]));
        return 1;
    }
    return 0;
}
