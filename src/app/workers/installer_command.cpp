#include "app/workers/installer_command.h"

namespace kelvane::wsl {

QString powershell_literal(const QString& value) {
    // PowerShell also closes a single-quoted string at the typographic single quotes; doubling
    // each of them too keeps every character of the value literal.
    QString literal;
    literal.reserve(value.size() + 2);
    for (QChar c : value) {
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
    return QLatin1Char('\'') + literal + QLatin1Char('\'');
}

QString installer_command(const QString& name, const InstallOptions& options) {
    QString command = QStringLiteral("wsl.exe --install -d ") + powershell_literal(name);
    if (!options.name.isEmpty() && options.name != name)
        command += QStringLiteral(" --name ") + powershell_literal(options.name);
    if (!options.location.isEmpty())
        command += QStringLiteral(" --location ") + powershell_literal(options.location);
    if (options.disk_gb) {
        command += QStringLiteral(" --vhd-size ") +
                   powershell_literal(QStringLiteral("%1GB").arg(*options.disk_gb));
        if (options.fixed_disk)
            command += QStringLiteral(" --fixed-vhd");
    }
    return command + QStringLiteral("; pause");
}

} // namespace kelvane::wsl
