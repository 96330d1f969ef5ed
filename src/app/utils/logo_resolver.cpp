#include "app/utils/logo_resolver.h"

#include <QCoreApplication>
#include <QDir>

#include <array>

namespace kelvane {

namespace {

struct KeywordLogo {
    const char* keyword;
    const char* file;
};

// Searched in this order: the first keyword found anywhere in the normalised name wins.
constexpr std::array<KeywordLogo, 9> _KEYWORD_MAP{{
    {"ubuntu", "ubuntu.png"},
    {"debian", "debian.png"},
    {"kali", "kali.png"},
    {"arch", "arch.png"},
    {"fedora", "fedora.png"},
    {"oracle", "oracle.png"},
    {"opensuse", "opensuse.png"},
    {"suse", "opensuse.png"},
    {"alma", "alma.png"},
}};

constexpr const char* _FALLBACK = "linux.png";

struct Roots {
    QString _PROJECT_ROOT;
    QString _ASSETS_DIR;
};

Roots compute_roots() {
    const QString root = QCoreApplication::instance()
                             ? QDir::cleanPath(QCoreApplication::applicationDirPath())
                             : QDir::currentPath();
    return {root, QDir(root).filePath(QStringLiteral("assets/distros"))};
}

// Worked out once, on first use (a function-local static is initialised exactly once even when
// several threads arrive together). Before the application object exists there is no executable
// folder to ask for, so nothing is kept until there is.
Roots roots() {
    if (!QCoreApplication::instance())
        return compute_roots();
    static const Roots kept = compute_roots();
    return kept;
}

// Separators inside a name ("Ub-untu", "Ka.li") must not hide a keyword.
QString normalised(const QString& name) {
    const QString lower = name.toLower();
    QString out;
    out.reserve(lower.size());
    for (const QChar c : lower) {
        if (c == u'-' || c == u'_' || c == u'.' || c.isSpace())
            continue;
        out.append(c);
    }
    return out;
}

} // namespace

QString asset_root() {
    return roots()._PROJECT_ROOT;
}

QString resolve_logo_path(const QString& name) {
    const QString key = normalised(name);
    const char* file = _FALLBACK;
    for (const auto& row : _KEYWORD_MAP) {
        if (key.contains(QLatin1String(row.keyword))) {
            file = row.file;
            break;
        }
    }
    return QDir::toNativeSeparators(roots()._ASSETS_DIR + u'/' + QLatin1String(file));
}

} // namespace kelvane
