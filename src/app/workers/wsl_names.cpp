#include "app/workers/wsl_names.h"

#include <QRegularExpression>

namespace kelvane {

QString quoted(const QString& name) {
    return u'\'' + name + u'\'';
}

namespace wsl {

std::optional<QString> new_name_problem(const QString& name, const QStringList& installed) {
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9._-]*$"));
    constexpr qsizetype longest = 64;
    if (name.isEmpty())
        return QStringLiteral("Enter a name for the copy.");
    if (!allowed.match(name).hasMatch())
        return QStringLiteral("A name may only contain letters, digits, '.', '_' and '-'.");
    if (name.size() > longest)
        return QStringLiteral("A name may have at most %1 characters.").arg(longest);
    for (const QString& taken : installed) {
        if (taken.compare(name, Qt::CaseInsensitive) == 0)
            return QStringLiteral("A distribution named %1 already exists.").arg(quoted(taken));
    }
    return std::nullopt;
}

} // namespace wsl

} // namespace kelvane
