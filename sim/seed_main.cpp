// ksim-seed DIR [--demo|--empty|--demo-not-elevated|--long-name]: writes a fresh state for the
// substitute programs; --demo-not-elevated is the demo state for a user whose runs have no
// administrator rights, --long-name the demo with one more distribution, named by 64 characters.

#include "sim/sim_state.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    static const QStringList kinds{QStringLiteral("--demo"), QStringLiteral("--empty"),
                                   QStringLiteral("--demo-not-elevated"),
                                   QStringLiteral("--long-name")};
    const bool usage_ok = (args.size() == 1 && !args[0].startsWith(QLatin1Char('-'))) ||
                          (args.size() == 2 && kinds.contains(args[1]));
    if (!usage_ok) {
        std::fputs("usage: ksim-seed DIR [--demo|--empty|--demo-not-elevated|--long-name]\n",
                   stderr);
        return 2;
    }
    const QString kind = args.value(1, QStringLiteral("--demo"));
    ksim::State state = kind == QLatin1String("--empty") ? ksim::empty_state() : ksim::demo_state();
    state.elevated = kind != QLatin1String("--demo-not-elevated");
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
