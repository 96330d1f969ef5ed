// Substitute explorer.exe: records the argument vector it was started with and ends at once,
// as the real one does once it has handed the folder to the running shell (with exit code 1).

#include "sim/sim_run.h"

#include <QCoreApplication>

using namespace ksim;

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    const QString program = QStringLiteral("explorer.exe");
    constexpr int handed_over = 1;
    const auto [args, dir] = read_invocation(program, handed_over);
    begin_run(dir, program, args, QStringLiteral("open"));
    finish(handed_over);
}
