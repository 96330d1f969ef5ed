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

std::optional<QString> new_name_problem(const QString& name, const QStringList& installed) {
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9._-]*$"));
    constexpr qsizetype longest = 64;
    if (name.isEmpty())
        return Texts::tr("Enter a name for the copy.");
    if (!allowed.match(name).hasMatch())
        return Texts::tr("A name may only contain letters, digits, '.', '_' and '-'.");
    if (name.size() > longest)
        return Texts::tr("A name may have at most %n characters.", nullptr, int(longest));
    for (const QString& taken : installed) {
        if (taken.compare(name, Qt::CaseInsensitive) == 0)
            return Texts::tr("A distribution named %1 already exists.").arg(quoted(taken));
    }
    return std::nullopt;
}

} // namespace wsl

} // namespace kelvane
