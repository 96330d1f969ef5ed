#include "app/workers/installer_command.h"

namespace kelvane::wsl {

QString installer_command(const QString& name) {
    // PowerShell also closes a single-quoted string at the typographic single quotes; doubling
    // each of them too keeps every character of the name literal.
    QString literal;
    literal.reserve(name.size() + 2);
    for (QChar c : name) {
        literal.append(c);
        switch (c.unicode()) {
        case u'\'':
        case 0x2018:
        case 0x2019:
        case 0x201A:
        case 0x201B:
            literal.append(c);
            break;
        default:
            break;
        }
    }
    return QStringLiteral("wsl.exe --install -d '%1'; pause").arg(literal);
}

} // namespace kelvane::wsl
