#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace kelvane {

/// One USB device row of `usbipd.exe list`.
struct UsbDevice {
    QString busid; // empty for a device behind an incompatible hub, which has none
    QString description;
    QString state;   // "Unknown" when the row has none
    QString vid_pid; // "046d:c52b", the hardware id a policy rule names; empty when not listed

    friend bool operator==(const UsbDevice&, const UsbDevice&) = default;
};

/// One rule of `usbipd.exe policy list`.
struct UsbPolicyRule {
    QString guid;
    QString effect;    // "Allow" or "Deny"
    QString operation; // "AutoBind"
    QString busid;     // empty when the rule names a hardware id
    QString vid_pid;   // empty when the rule names a bus id

    friend bool operator==(const UsbPolicyRule&, const UsbPolicyRule&) = default;
};

} // namespace kelvane

Q_DECLARE_METATYPE(kelvane::UsbDevice)
Q_DECLARE_METATYPE(QList<kelvane::UsbDevice>)
Q_DECLARE_METATYPE(kelvane::UsbPolicyRule)
Q_DECLARE_METATYPE(QList<kelvane::UsbPolicyRule>)
