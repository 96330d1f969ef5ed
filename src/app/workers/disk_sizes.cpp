#include "app/workers/disk_sizes.h"

namespace kelvane::wsl {

void attach_disk_sizes(QList<Distro>& distros, const QHash<QString, qint64>& sizes) {
    for (Distro& d : distros) {
        const auto found = sizes.constFind(d.name.toLower());
        d.disk_bytes = found == sizes.cend() ? std::nullopt : std::optional<qint64>(*found);
    }
}

} // namespace kelvane::wsl
