#pragma once

#include <QString>
#include <QStringList>

namespace kelvane {

/// The languages Kelvane is translated into, as its catalogues are named (kelvane_<code>.qm).
/// English is the source language: every text is written in English in the code.
QStringList translated_languages();

/// The code of the pseudo-locale: every text about 40 % longer, its letters accented and set
/// between brackets, so that a layout that clips or overlaps a text shows it, and a text that
/// bypasses translation stands out unaccented.
inline constexpr char16_t pseudo_language[] = u"pseudo";

/// The language to show for the system's display languages in order of preference (as
/// QLocale::uiLanguages gives them: "de-DE", "zh-Hans-CN", "pt-BR"): the first that Kelvane
/// speaks; English ("en") when English comes first or none is translated. Portuguese of any
/// country reads the Brazilian catalogue; Chinese only in the simplified script.
QString choose_language(const QStringList& ui_languages);

/// The language asked for on the command line (`--lang de`, `--lang=de`) or else in
/// `KELVANE_LANG` (`environment_value`), for testing and screenshots; empty when neither says.
QString language_override(const QStringList& arguments, const QString& environment_value);

/// Shows `language` from now on: installs Kelvane's and Qt's own translations of it in place of
/// those of the language before, and makes its locale the default one for numbers, dates and
/// sizes. English (or any language without a catalogue) shows the source texts. Returns the
/// language that shows. Main thread, with the application object made.
QString set_language(const QString& language);

/// The pseudo-locale's form of a source text: placeholders (%1, %n, %L1), mnemonics (&) and
/// markup (<a href="...">) kept as they are, letters accented, padded to about 1.4 times the
/// length and bracketed.
QString pseudo_text(const QString& source);

} // namespace kelvane
