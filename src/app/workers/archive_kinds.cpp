/*
 * Maps archive kinds to file extensions and dialog filters, and back from a path to a kind. One
 * table supplies both directions, so what a dialog shows and what a path is recognised as stay in
 * step. The export and import functions first derive the offered kinds from the capabilities; that
 * list then builds the filter string and, for an export, settles the final path and kind.
 */
#include "app/workers/archive_kinds.h"

#include <QCoreApplication>
#include <QStringList>

namespace kelvane::wsl {

namespace {

// The catalogues' context of this file's texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ArchiveKinds)
};

// A kind needs a row here to be recognised by kind_of; without one, facts falls back to the first
// row.
struct KindFacts {
    ArchiveKind kind;
    const char16_t* suffix;
    const char* label; // a source text of the catalogues
};

// In the dialogs' order. No suffix ends another, so the first that a name ends with is its kind.
constexpr KindFacts kinds[] = {
    {ArchiveKind::tar, u".tar", QT_TRANSLATE_NOOP("ArchiveKinds", "TAR Archive")},
    {ArchiveKind::tar_gz, u".tar.gz",
     QT_TRANSLATE_NOOP("ArchiveKinds", "Gzip-compressed TAR Archive")},
    {ArchiveKind::tar_xz, u".tar.xz",
     QT_TRANSLATE_NOOP("ArchiveKinds", "XZ-compressed TAR Archive")},
    {ArchiveKind::vhdx, u".vhdx", QT_TRANSLATE_NOOP("ArchiveKinds", "Virtual Hard Disk")},
    {ArchiveKind::wsl, u".wsl", QT_TRANSLATE_NOOP("ArchiveKinds", "WSL Distribution File")},
};

const KindFacts& facts(ArchiveKind kind) {
    for (const KindFacts& row : kinds) {
        if (row.kind == kind)
            return row;
    }
    // Keeps the returned reference valid for a value without a row, which is then treated as tar.
    return kinds[0];
}

QString all_files() {
    return Texts::tr("All Files (*)");
}

} // namespace

QString suffix_of(ArchiveKind kind) {
    return QString::fromUtf16(facts(kind).suffix);
}

QString filter_of(ArchiveKind kind) {
    const KindFacts& row = facts(kind);
    // Both values go into one arg() call, so a placeholder inside a translated label is not
    // substituted again.
    return QStringLiteral("%1 (*%2)").arg(Texts::tr(row.label), QString::fromUtf16(row.suffix));
}

// Compares the end of the whole path: "backup.TAR.GZ" fails ".tar" and matches ".tar.gz", while
// "backup.gz" matches nothing.
std::optional<ArchiveKind> kind_of(const QString& path) {
    for (const KindFacts& row : kinds) {
        if (path.endsWith(QString::fromUtf16(row.suffix), Qt::CaseInsensitive))
            return row.kind;
    }
    return std::nullopt;
}

// The order built here is the order of the dialog's filters. The wsl kind is not offered for
// export.
QList<ArchiveKind> export_kinds(const Capabilities& capabilities, bool wsl2) {
    QList<ArchiveKind> offered{ArchiveKind::tar};
    if (!capabilities.has(Feature::export_formats))
        return offered;
    offered << ArchiveKind::tar_gz << ArchiveKind::tar_xz;
    if (wsl2)
        offered << ArchiveKind::vhdx;
    return offered;
}

QString export_filters(const QList<ArchiveKind>& offered) {
    QStringList filters;
    for (ArchiveKind kind : offered)
        filters << filter_of(kind);
    filters << all_files();
    return filters.join(QStringLiteral(";;"));
}

std::pair<QString, ArchiveKind> export_target(const QString& path, const QString& selected_filter,
                                              const QList<ArchiveKind>& offered) {
    // A typed extension beats the filter: "a.tar.gz" under the disk filter stays a tar_gz,
    // provided that kind is offered.
    if (const std::optional<ArchiveKind> typed = kind_of(path); typed && offered.contains(*typed))
        return {path, *typed};
    for (ArchiveKind kind : offered) {
        // The filter is recognised by its translated text, so it must have been built by filter_of
        // in the same language. With the xz filter, "backup" becomes "backup.tar.xz". The tar and
        // all-files filters fall through to the last return, which leaves the path unchanged.
        if (kind != ArchiveKind::tar && selected_filter == filter_of(kind))
            return {path + suffix_of(kind), kind};
    }
    return {path, ArchiveKind::tar};
}

QList<ArchiveKind> import_kinds(const Capabilities& capabilities) {
    // wsl.exe has always read compressed archives in --import.
    QList<ArchiveKind> offered{ArchiveKind::tar, ArchiveKind::tar_gz, ArchiveKind::tar_xz};
    if (capabilities.has(Feature::install_from_file))
        offered << ArchiveKind::wsl;
    if (capabilities.has(Feature::import_disk))
        offered << ArchiveKind::vhdx;
    return offered;
}

QString import_filters(const QList<ArchiveKind>& offered) {
    QStringList patterns;
    QStringList filters;
    for (ArchiveKind kind : offered) {
        patterns << QLatin1Char('*') + suffix_of(kind);
        filters << filter_of(kind);
    }
    // The combined entry comes first and lists all patterns separated by spaces, such as "*.tar
    // *.tar.gz *.tar.xz", so one filter shows every offered kind.
    return (QStringList{Texts::tr("Distribution Files (%1)").arg(patterns.join(u' '))} + filters +
            QStringList{all_files()})
        .join(QStringLiteral(";;"));
}

// Looks at the name alone, not at the capabilities: a .vhdx path gives vhdx even where
// import_kinds leaves it out.
ArchiveKind import_kind_of(const QString& path) {
    return kind_of(path).value_or(ArchiveKind::tar);
}

} // namespace kelvane::wsl
