#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace kelvane {

/// One USB device row of `usbipd.exe list`.
struct UsbDevice {
    QString busid;
    QString description;
    QString state; // "Unknown" when the row has none

    friend bool operator==(const UsbDevice&, const UsbDevice&) = default;
};

} // namespace kelvane

Q_DECLARE_METATYPE(kelvane::UsbDevice)
Q_DECLARE_METATYPE(QList<kelvane::UsbDevice>)
