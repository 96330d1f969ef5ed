#pragma once

// Renders the kit's icon masks from the Fluent System Icons SVG files: used by the tool that
// writes the committed masks and by the test that checks them against a fresh rendering.

#include "kit/icons.h"

#include <QImage>
#include <QString>

namespace maskrender {

/// The icon's whole strip (kit/icon_masks.h) as an 8-bit grey image of coverage, or a null image
/// when an SVG file is missing or unreadable (`error` then says which).
QImage render_strip(const QString& icons_dir, kit::Icon which, QString* error);

} // namespace maskrender
