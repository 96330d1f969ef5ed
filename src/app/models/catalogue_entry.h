#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace kelvane {

/// One installable distribution of the online catalogue.
struct CatalogueEntry {
    QString name; // what the installer takes: no spaces, never begins with "-"
    QString friendly_name;

    friend bool operator==(const CatalogueEntry&, const CatalogueEntry&) = default;
};

} // namespace kelvane

Q_DECLARE_METATYPE(kelvane::CatalogueEntry)
Q_DECLARE_METATYPE(QList<kelvane::CatalogueEntry>)
