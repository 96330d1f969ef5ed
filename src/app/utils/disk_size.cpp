#include "app/utils/disk_size.h"

#include <array>
#include <cmath>

namespace kelvane {

QString format_disk_size(qint64 bytes) {
    constexpr double step = 1024.0;
    constexpr double whole_from = 100.0; // from here on no decimal
    static const std::array<const char*, 6> units{"KB", "MB", "GB", "TB", "PB", "EB"};
    if (bytes < 0)
        return {};
    if (bytes < 1024)
        return QStringLiteral("%1 B").arg(bytes);
    double value = double(bytes) / step;
    std::size_t unit = 0;
    for (;;) {
        // Rounded as shown, so that 1023.96 KB reads as 1.0 MB and not 1024 KB.
        const double shown = value < whole_from ? std::round(value * 10.0) / 10.0 : std::round(value);
        if (shown < step || unit + 1 == units.size()) {
            value = shown;
            break;
        }
        value /= step;
        ++unit;
    }
    const int decimals = value < whole_from ? 1 : 0;
    return QStringLiteral("%1 %2").arg(value, 0, 'f', decimals).arg(QLatin1String(units[unit]));
}

} // namespace kelvane
