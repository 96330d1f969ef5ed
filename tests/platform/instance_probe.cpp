// A later start for the single-instance test:
//   kelvane_instance_probe KEY
// Exits 0 when another instance of KEY ran and answered its request to come forward, 3 when
// this one was the first, 4 when the first did not answer.

#include "platform/single_instance.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const platform::SingleInstance instance(QString::fromLocal8Bit(argv[1]));
    if (instance.is_first())
        return 3;
    return instance.activate_first() ? 0 : 4;
}
