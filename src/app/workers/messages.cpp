#include "app/workers/messages.h"

#include <QRegularExpression>
#include <QStringList>

namespace kelvane {

QString failure_message(const CommandResult& result, FailureTexts order, const QString& fixed) {
    const QString& first = order == FailureTexts::err_then_out ? result.err : result.out;
    const QString& second = order == FailureTexts::err_then_out ? result.out : result.err;
    for (const QString* text : {&first, &second}) {
        const QString shown = shown_text(*text);
        if (!shown.isEmpty())
            return shown;
    }
    return fixed;
}

QString shown_text(const QString& text) {
    static const QRegularExpression breaks(QStringLiteral("\\r\\n|\\r|\\n"));
    QStringList lines = text.trimmed().split(breaks);
    const bool cut = lines.size() > shown_lines_max;
    if (cut)
        lines.resize(shown_lines_max);
    // wsl.exe ends some sentences with a space before the line break.
    for (QString& line : lines) {
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
    }
    QString shown = lines.join(u'\n');
    if (!cut && shown.size() <= shown_chars_max)
        return shown;
    qsizetype keep = qMin(shown.size(), shown_chars_max - 1); // room for the ellipsis
    if (keep < shown.size() && keep > 0 && shown.at(keep - 1).isHighSurrogate())
        --keep; // never half a character
    shown.truncate(keep);
    return shown.trimmed() + u'…';
}

} // namespace kelvane
