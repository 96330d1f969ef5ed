#include "app/workers/wsl_names.h"

#include <QCoreApplication>

#include <QRegularExpression>

namespace kelvane {

namespace {

// The catalogues' context of this file's texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(WslNames)
};

} // namespace

QString quoted(const QString& name) {
    return u'\'' + name + u'\'';
}

namespace wsl {

namespace {

// The names Windows keeps for devices: a folder or file of that name, with or without an
// extension, opens the device instead.
bool is_device_name(const QString& name) {
    static const QRegularExpression device(
        QRegularExpression::anchoredPattern(QStringLiteral("CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9]")),
        QRegularExpression::CaseInsensitiveOption);
    return device.match(name.section(u'.', 0, 0)).hasMatch();
}

} // namespace

std::optional<QString> new_name_problem(const QString& name, const QStringList& installed) {
    // Anchored at both true ends: '$' alone would let a trailing line break through.
    static const QRegularExpression allowed(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9._-]*")));
    constexpr qsizetype longest = 64;
    if (name.isEmpty())
        return Texts::tr("Enter a name for the copy.");
    if (!allowed.match(name).hasMatch())
        return Texts::tr("A name may only contain letters, digits, '.', '_' and '-'.");
    if (name.size() > longest)
        return Texts::tr("A name may have at most %n characters.", nullptr, int(longest));
    // The name is also the proposed folder's: "." and ".." name the folder above it, a name
    // that starts with '-' reads as an option of wsl.exe, and Windows drops a trailing dot.
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return Texts::tr("A name cannot be '.' or '..'.");
    if (name.startsWith(u'-'))
        return Texts::tr("A name cannot begin with '-'.");
    if (name.endsWith(u'.'))
        return Texts::tr("A name cannot end with '.'.");
    if (is_device_name(name))
        return Texts::tr("%1 is a name Windows keeps for a device.").arg(quoted(name));
    for (const QString& taken : installed) {
        if (taken.compare(name, Qt::CaseInsensitive) == 0)
            return Texts::tr("A distribution named %1 already exists.").arg(quoted(taken));
    }
    return std::nullopt;
}

} // namespace wsl

} // namespace kelvane
