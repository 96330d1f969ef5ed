// ksim-seed DIR [--demo|--empty]: writes a fresh state for the substitute programs.

#include "sim/sim_state.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    // A lone argument that starts with a dash is treated as an option without its folder, so
    // --empty by itself prints the usage and exits with 2.
    const bool usage_ok = (args.size() == 1 && !args[0].startsWith(QLatin1Char('-'))) ||
                          (args.size() == 2 && (args[1] == QLatin1String("--demo") ||
                                                args[1] == QLatin1String("--empty")));
    if (!usage_ok) {
        std::fputs("usage: ksim-seed DIR [--demo|--empty]\n", stderr);
        return 2;
    }
    // The demo state is also the choice when no option is given.
    const bool empty = args.size() == 2 && args[1] == QLatin1String("--empty");
    // Exit code 1 means a failed write, as distinct from 2 for wrong usage.
    if (!ksim::write_state_folder(args[0], empty ? ksim::empty_state() : ksim::demo_state())) {
        std::fprintf(stderr, "ksim-seed: cannot write the state in %s\n", qPrintable(args[0]));
        return 1;
    }
    return 0;
}
