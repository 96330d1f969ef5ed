// ksim-seed DIR [--demo|--empty|--demo-not-elevated]: writes a fresh state for the substitute
// programs; the last is the demo state for a user whose runs have no administrator rights.

#include "sim/sim_state.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    static const QStringList kinds{QStringLiteral("--demo"), QStringLiteral("--empty"),
                                   QStringLiteral("--demo-not-elevated")};
    const bool usage_ok = (args.size() == 1 && !args[0].startsWith(QLatin1Char('-'))) ||
                          (args.size() == 2 && kinds.contains(args[1]));
    if (!usage_ok) {
        std::fputs("usage: ksim-seed DIR [--demo|--empty|--demo-not-elevated]\n", stderr);
        return 2;
    }
    const QString kind = args.value(1, QStringLiteral("--demo"));
    ksim::State state = kind == QLatin1String("--empty") ? ksim::empty_state() : ksim::demo_state();
    state.elevated = kind != QLatin1String("--demo-not-elevated");
    if (!ksim::write_state_folder(args[0], state)) {
        std::fprintf(stderr, "ksim-seed: cannot write the state in %s\n", qPrintable(args[0]));
        return 1;
    }
    return 0;
}
