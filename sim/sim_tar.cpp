/*
 * Turns a folder tree into a ustar archive and back, holding the whole archive in memory. For
 * writing, tar_archive collects the tree into a list of Member values, header_for gives each its
 * 512-byte header, and write_tar puts the result on disk. For reading, read_members checks the
 * complete archive before extract_tar writes its first file or list_tar returns a name. The calls
 * share no state, and failure comes back as an empty optional, false or an empty list.
 */
#include "sim/sim_tar.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace ksim {

namespace {

constexpr qsizetype block = 512;
constexpr qsizetype name_field = 100;
constexpr qsizetype prefix_field = 155;

struct Member {
    QString name;
    char type = '0'; // '0' a file, '5' a folder
    QByteArray data;
};

// Fills width - 1 places with zero-padded octal digits and leaves the last byte of the field
// alone. In a zeroed header that byte is the terminating NUL: 0644 in a field of 8 becomes
// "0000644" and NUL.
void put_octal(QByteArray& header, qsizetype at, qsizetype width, qint64 value) {
    const QByteArray digits = QByteArray::number(value, 8).rightJustified(width - 1, '0');
    header.replace(at, width - 1, digits.right(width - 1));
}

// Mode, owner, group and time are constants, so that equal names and contents give equal bytes
// wherever the archive is made. Nothing is returned for a path that fits neither way.
std::optional<QByteArray> header_for(const Member& member) {
    QByteArray name = member.name.toUtf8();
    QByteArray prefix;
    if (name.size() > name_field) {
        // ustar keeps a long path as prefix "/" name, split at a slash.
        const qsizetype cut = name.lastIndexOf('/', prefix_field);
        // The search runs backwards from index 155, so the prefix fits its field and the name is
        // as short as possible. A path of 180 bytes with slashes at 90 and 150 is cut at 150: a
        // prefix of 150 bytes and a name of 29.
        if (cut <= 0 || name.size() - cut - 1 > name_field)
            return std::nullopt;
        prefix = name.left(cut);
        name = name.mid(cut + 1);
    }
    QByteArray header(block, '\0');
    header.replace(0, name.size(), name);
    put_octal(header, 100, 8, member.type == '5' ? 0755 : 0644);
    put_octal(header, 108, 8, 0);
    put_octal(header, 116, 8, 0);
    put_octal(header, 124, 12, member.data.size());
    put_octal(header, 136, 12, 0);
    header[156] = member.type;
    header.replace(257, 6, QByteArray("ustar\0", 6));
    header.replace(263, 2, "00");
    header.replace(345, prefix.size(), prefix);
    // The checksum counts its own field as spaces.
    header.replace(148, 8, QByteArray(8, ' '));
    unsigned sum = 0;
    for (const char c : header)
        sum += static_cast<unsigned char>(c);
    // Six digits are enough: 512 bytes of 255 add up to 130560, which is 377000 in octal. The two
    // bytes after them remain spaces.
    put_octal(header, 148, 7, sum);
    header[155] = ' ';
    return header;
}

// A value that fills its field has no NUL, as with a name of exactly 100 bytes; the full width is
// then the value.
QByteArray field(const QByteArray& header, qsizetype at, qsizetype width) {
    QByteArray text = header.mid(at, width);
    const qsizetype end = text.indexOf('\0');
    return end < 0 ? text : text.left(end);
}

// A blank field counts as 0, while text that is not octal gives nothing.
std::optional<qint64> octal(const QByteArray& header, qsizetype at, qsizetype width) {
    const QByteArray text = field(header, at, width).trimmed();
    bool ok = false;
    const qint64 value = text.isEmpty() ? 0 : text.toLongLong(&ok, 8);
    if (!text.isEmpty() && !ok)
        return std::nullopt;
    return value;
}

/// The members of a well-formed archive, or nothing.
std::optional<QList<Member>> read_members(const QString& archive) {
    QFile file(archive);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    QList<Member> members;
    qsizetype at = 0;
    while (true) {
        if (at + block > bytes.size())
            return std::nullopt; // no end-of-archive block
        const QByteArray header = bytes.mid(at, block);
        // One zero block is enough to end the archive; what follows it is not read.
        if (header.count('\0') == block)
            return members;
        if (header.mid(257, 5) != "ustar") // POSIX "ustar\0" and GNU "ustar " alike
            return std::nullopt;
        const std::optional<qint64> checksum = octal(header, 148, 8);
        unsigned sum = 0;
        for (qsizetype i = 0; i < block; ++i)
            sum += (i >= 148 && i < 156) ? unsigned(' ') : static_cast<unsigned char>(header[i]);
        const std::optional<qint64> size = octal(header, 124, 12);
        if (!checksum || *checksum != qint64(sum) || !size || *size < 0)
            return std::nullopt;
        at += block;
        // Checked here because mid() would quietly return fewer bytes for a truncated archive.
        if (at + *size > bytes.size())
            return std::nullopt;
        Member member;
        const QByteArray prefix = field(header, 345, prefix_field);
        const QByteArray name = field(header, 0, name_field);
        member.name = QString::fromUtf8(prefix.isEmpty() ? name : prefix + '/' + name);
        member.type = header[156] == '\0' ? '0' : header[156];
        member.data = bytes.mid(at, *size);
        members.append(member);
        // Data is padded to whole blocks: 700 bytes advance by (700 + 511) / 512 * 512 = 1024, and
        // 0 bytes by 0.
        at += (*size + block - 1) / block * block;
    }
}

} // namespace

std::optional<QByteArray> tar_archive(const QString& root) {
    const QDir base(root);
    if (!base.exists())
        return std::nullopt;
    QList<Member> members{{QStringLiteral("./"), '5', {}}};
    QStringList paths;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(base.relativeFilePath(it.next()));
    // The iterator's order depends on the file system. Sorting fixes it and puts a folder before
    // its contents, as "a" sorts before "a/b".
    paths.sort();
    for (const QString& path : paths) {
        const QFileInfo info(base.filePath(path));
        if (info.isDir()) {
            members.append({QStringLiteral("./") + path + QLatin1Char('/'), '5', {}});
            continue;
        }
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        members.append({QStringLiteral("./") + path, '0', file.readAll()});
    }
    QByteArray out;
    for (const Member& member : members) {
        const std::optional<QByteArray> header = header_for(member);
        if (!header)
            return std::nullopt;
        out += *header;
        out += member.data;
        // The outer remainder turns a full block of padding into none: 700 bytes get 324 zeros,
        // 512 bytes get 0.
        out += QByteArray((block - member.data.size() % block) % block, '\0');
    }
    out += QByteArray(2 * block, '\0');
    return out;
}

bool write_tar(const QString& archive, const QString& root) {
    const std::optional<QByteArray> bytes = tar_archive(root);
    QFile file(archive);
    // The archive is complete before the target is opened, so an unreadable tree leaves an
    // existing file at that path untouched.
    return bytes && file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(*bytes) == bytes->size() && file.flush();
}

bool extract_tar(const QString& archive, const QString& root) {
    const std::optional<QList<Member>> members = read_members(archive);
    if (!members)
        return false;
    const QDir base(root);
    for (const Member& member : *members) {
        // Cleaning moves any remaining ".." to the front, where the test below finds it:
        // "./a/../../b" becomes "../b". Members before a refused one are already written by then;
        // the caller has to remove them.
        const QString clean = QDir::cleanPath(member.name);
        if (QDir::isAbsolutePath(clean) || clean == QLatin1String("..") ||
            clean.startsWith(QLatin1String("../")))
            return false;
        const QString target = base.filePath(clean);
        if (member.type == '5') {
            if (!QDir().mkpath(target))
                return false;
        } else if (member.type == '0') {
            // An archive need not list the parent folders of a file. Members of types other than
            // '0' and '5' are skipped without an error.
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile file(target);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                file.write(member.data) != member.data.size())
                return false;
        }
    }
    return true;
}

// An unreadable archive and one without members both give an empty list.
QStringList list_tar(const QString& archive) {
    QStringList names;
    for (const Member& member : read_members(archive).value_or(QList<Member>()))
        names.append(member.name);
    return names;
}

} // namespace ksim
