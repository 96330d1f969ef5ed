#pragma once

#include <QPixmap>
#include <QString>

namespace kelvane {

/// The logo at `path` scaled to a square of `side` device-independent pixels at `dpr` device
/// pixels each; a null pixmap if `path` is empty, missing or not an image. Each file is decoded
/// once and scaled once per size; a file that changed on disk (time or size) since the last
/// listing is read again. Main thread only.
QPixmap logo_pixmap(const QString& path, int side, qreal dpr);

/// A new listing begins: the next use of each logo looks at its file again (once per listing,
/// not once per card).
void look_at_logo_files_again();

} // namespace kelvane
