// Renders every icon of the kit (kit/icons.h) from the Fluent System Icons SVG files into the
// committed masks the kit draws from:
//   kelvane_render_icon_masks ICONS_DIR MASKS_DIR

#include "kit/icon_masks.h"
#include "mask_render.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    // Nothing is shown; the renderer only needs painting.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: kelvane_render_icon_masks ICONS_DIR MASKS_DIR\n");
        return 2;
    }
    const QDir masks(args[2]);
    if (!masks.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(masks.path()));
        return 1;
    }
    bool ok = true;
    for (const kit::Icon which : kit::all_icons) {
        QString error;
        const QImage strip = maskrender::render_strip(args[1], which, &error);
        const QString out =
            masks.filePath(QStringLiteral("%1.png").arg(kit::masks::names(which).mask));
        if (strip.isNull()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            ok = false;
        } else if (!strip.save(out, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
            ok = false;
        } else {
            std::printf("%s\n", qPrintable(QDir::toNativeSeparators(out)));
        }
    }
    return ok ? 0 : 1;
}
