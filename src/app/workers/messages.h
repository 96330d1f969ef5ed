#pragma once

// What a failed run tells the user: which of its texts speaks, cut to what a notification shows.

#include "app/workers/command_runner.h"

#include <QString>

namespace kelvane {

/// Which text of a failed run speaks first. wsl.exe writes its errors on standard output and
/// leaves standard error empty on a pipe, so the err text holds only the runner's own failures
/// (not found, timed out) or a rare warning; usbipd.exe writes its diagnostics on standard error
/// and a refusal's explanation on standard output.
enum class FailureTexts { err_then_out, out_then_err };

/// The message of a failed run: the first non-empty of its two texts in `order`, else `fixed`;
/// always through shown_text().
QString failure_message(const CommandResult& result, FailureTexts order, const QString& fixed);

/// The most of a program's message that a notification shows.
inline constexpr qsizetype shown_lines_max = 12;
inline constexpr qsizetype shown_chars_max = 1500;

/// `text` as a notification shows it: trimmed, one kind of line break, and cut with "…" after
/// shown_lines_max lines or shown_chars_max characters. Lines stay whole otherwise, the
/// "Error code: …" line of wsl.exe included.
QString shown_text(const QString& text);

} // namespace kelvane
