/*
 * Turns a USB device's state text into interface decisions: which actions are enabled, a text
 * colour, the state cell's wording and the question asked on closing. Actions and the cell's text
 * first reduce the state to a Kind, so letter case and outer spaces don't matter there; the colour
 * does its own substring search on the raw text. The functions keep no state and depend on their
 * arguments and the installed translations.
 */
#include "app/pages/usb_states.h"

#include <QCoreApplication>

namespace kelvane {

namespace {

enum class Kind { not_shared, shared, attached, allowed, incompatible, unplugged, other };

// The order of the tests decides. "Shared (forced)" is caught by its prefix, while "Not shared"
// doesn't start with "shared" and so reaches its own exact test. A text that matches nothing
// becomes other.
Kind kind_of(const QString& state) {
    const QString s = state.trimmed().toLower();
    if (s.contains(QLatin1String("attached")))
        return Kind::attached;
    if (s.startsWith(QLatin1String("shared")))
        return Kind::shared;
    if (s == QLatin1String("not shared"))
        return Kind::not_shared;
    if (s == QLatin1String("allowed"))
        return Kind::allowed;
    if (s.contains(QLatin1String("incompatible")))
        return Kind::incompatible;
    if (s == QLatin1String("unplugged"))
        return Kind::unplugged;
    return Kind::other;
}

// The catalogues' context of this file's texts.
struct Texts {
    // Gives tr() the context "UsbStates". The QT_TRANSLATE_NOOP marks below must name the same
    // context, or the lookup finds no translation and shows the source text.
    Q_DECLARE_TR_FUNCTIONS(UsbStates)
};

// The text arrives as a variable, which the translation tools can't extract from tr(why), so each
// caller marks its literal with QT_TRANSLATE_NOOP. Translation happens here, at the time of the
// call.
UsbActionState no(const char* why) {
    return {false, Texts::tr(why)};
}

} // namespace

UsbActionState usb_action_state(const QString& state, const QString& vid_pid, UsbAction action) {
    const Kind kind = kind_of(state);
    // Returns before the switch, so an unknown state enables even allow with an empty vid_pid.
    if (kind == Kind::other)
        return {};
    if (kind == Kind::incompatible)
        return no(QT_TRANSLATE_NOOP(
            "UsbStates",
            "A device behind an incompatible hub can't be shared with WSL; plug it into "
            "another port."));
    // Only a kept device is shown unplugged: keeping it may be turned off.
    if (kind == Kind::unplugged && action != UsbAction::keep_attached)
        return no(QT_TRANSLATE_NOOP(
            "UsbStates", "The device is unplugged; Kelvane attaches it again when it returns."));
    // Incompatible devices never get here, and unplugged ones get here with keep_attached alone. A
    // case that breaks leaves the action enabled.
    switch (action) {
    case UsbAction::bind:
        if (kind == Kind::attached)
            return no(QT_TRANSLATE_NOOP("UsbStates", "An attached device can't be bound again."));
        break;
    case UsbAction::attach:
        if (kind == Kind::attached)
            return no(QT_TRANSLATE_NOOP("UsbStates", "The device is attached already."));
        if (kind == Kind::not_shared)
            return no(QT_TRANSLATE_NOOP(
                "UsbStates",
                "A device that is not shared can't be attached: bind it first, or allow "
                "attaching it without administrator."));
        break;
    case UsbAction::keep_attached:
        if (kind == Kind::not_shared)
            return no(QT_TRANSLATE_NOOP(
                "UsbStates",
                "A device that is not shared can't be kept attached: bind it first, or "
                "allow attaching it without administrator."));
        break;
    case UsbAction::detach:
        if (kind != Kind::attached)
            return no(QT_TRANSLATE_NOOP("UsbStates", "The device is not attached."));
        break;
    case UsbAction::unbind:
        // Attached passes as well as shared, so unbinding needs no detach first.
        if (kind == Kind::not_shared || kind == Kind::allowed)
            return no(QT_TRANSLATE_NOOP("UsbStates", "The device is not shared."));
        break;
    case UsbAction::allow:
        // Tested before the kind, so a device that is already allowed but has no id gets the
        // reason about the id.
        if (vid_pid.isEmpty())
            return no(
                QT_TRANSLATE_NOOP("UsbStates", "usbipd lists no hardware id for this device."));
        if (kind == Kind::allowed)
            return no(QT_TRANSLATE_NOOP("UsbStates", "A rule allows attaching it already."));
        break;
    case UsbAction::remove_allowance:
        if (vid_pid.isEmpty())
            return no(
                QT_TRANSLATE_NOOP("UsbStates", "usbipd lists no hardware id for this device."));
        // Shared and attached devices stay enabled here, like allowed ones; not_shared is the one
        // state taken to mean that no rule exists.
        if (kind == Kind::not_shared)
            return no(QT_TRANSLATE_NOOP("UsbStates", "No rule allows attaching it."));
        break;
    }
    return {};
}

// Doesn't go through kind_of: a text containing "bound" is coloured here although kind_of may
// class it as other. "Unplugged" matches nothing and gets no colour.
std::optional<AppColor> usb_state_color(const QString& state) {
    const QString s = state.toLower();
    if (s.contains(QLatin1String("attached")))
        return AppColor::status_running;
    if (s.contains(QLatin1String("shared")) || s.contains(QLatin1String("bound")))
        return AppColor::status_shared;
    if (s.contains(QLatin1String("incompatible")))
        return AppColor::status_incompatible;
    if (s.contains(QLatin1String("allowed")))
        return AppColor::status_allowed;
    return std::nullopt;
}

QString kept_devices_close_text(const QStringList& busids) {
    // value(0) gives an empty string for an empty list, where first() would need an element.
    QString names = busids.value(0);
    // The last id is joined by the translated " and ", the others by commas: "1-2", "1-3", "2-1"
    // become "1-2, 1-3 and 2-1", and two ids become "1-2 and 1-3".
    if (busids.size() > 1)
        names = busids.mid(0, busids.size() - 1).join(QStringLiteral(", ")) + Texts::tr(" and ") +
                busids.last();
    if (busids.size() == 1)
        return Texts::tr("Device %1 stays attached until it is unplugged, but Kelvane no longer "
                         "attaches it again when it returns.\nClose Kelvane?")
            .arg(names);
    return Texts::tr("Devices %1 stay attached until they are unplugged, but Kelvane no longer "
                     "attaches them again when they return.\nClose Kelvane?")
        .arg(names);
}

QString usb_state_text(const QString& state, bool kept) {
    const Kind kind = kind_of(state);
    // A kept device in another state, such as "Shared", shows its state without the suffix.
    if (kept && (kind == Kind::attached || kind == Kind::unplugged))
        return Texts::tr("%1 (kept)").arg(state);
    return state;
}

} // namespace kelvane
