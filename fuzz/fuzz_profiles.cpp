// The two runner profiles with the process layer replaced by the fuzzer's bytes: the outcome
// of a run (status, exit code, both streams) against the profile's rules worked out with the
// reference decoders. The listing parsers then read whatever came out.

#include "app/workers/command_runner.h"
#include "app/workers/usb_worker.h"
#include "app/workers/wsl_worker.h"
#include "reference.h"
#include "replayed_run.h"

using kelvane::CommandResult;
using platform::CapturedRun;

namespace {

using Decoder = std::optional<QString> (*)(const QByteArray&);

// Fixes the endianness argument so that the function fits the Decoder pointer type; ref_utf8 does
// the same for the lossy flag.
std::optional<QString> ref_utf16le(const QByteArray& b) {
    return fuzzref::utf16(b, false);
}
std::optional<QString> ref_utf8(const QByteArray& b) {
    return fuzzref::utf8(b, false);
}

CommandResult expected(const CapturedRun& run, const QList<Decoder>& decoders,
                       const QString& not_found, const QString& timed_out) {
    // The result names why a run gave no output, as the process layer said.
    switch (run.status) {
    // The result names why the run ended, as the process layer said.
    case CapturedRun::Status::not_found:
        return {-1, QString(), not_found, run.status};
    case CapturedRun::Status::failed_to_start:
        return {-1, QString(), run.error_text, run.status};
    case CapturedRun::Status::timed_out:
    case CapturedRun::Status::abandoned:
        return {-1, QString(), timed_out, run.status};
    case CapturedRun::Status::finished:
        break;
    }
    for (const Decoder decode : decoders) {
        const std::optional<QString> out = decode(run.out);
        const std::optional<QString> err = decode(run.err);
        if (out && err)
            return {run.exit_code, out->trimmed(), err->trimmed()};
    }
    return {run.exit_code, fuzzref::utf8(run.out, true)->trimmed(), QString()};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzrun::install();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzref::Bytes in(data, size);
    // Finished fills four of the eight places, so that half of the choices reach the decoding
    // rules.
    static const CapturedRun::Status statuses[] = {
        CapturedRun::Status::finished,  CapturedRun::Status::finished,
        CapturedRun::Status::finished,  CapturedRun::Status::finished,
        CapturedRun::Status::not_found, CapturedRun::Status::failed_to_start,
        CapturedRun::Status::timed_out, CapturedRun::Status::abandoned,
    };
    const bool wsl = in.next() % 2 == 0;
    CapturedRun run;
    run.status = statuses[in.pick(8)];
    // The cast through int8_t gives negative exit codes too: byte FF becomes -1.
    run.exit_code = int(int8_t(in.next()));
    run.error_text = QStringLiteral("Could not start the program: access denied.");
    // The split can reach 65535, but take() stops at the end of the input, so a short input goes
    // wholly to out and leaves err empty.
    const size_t split = size_t(in.next()) << 8 | in.next();
    run.out = in.take(split);
    run.err = in.rest();
    fuzzrun::replayed = run;

    if (wsl) {
        const CommandResult result = kelvane::wsl::_run({QStringLiteral("wsl.exe")});
        // Byte-order sensing comes second and matters only where plain UTF-16LE fails: FE FF 00 DC
        // holds a lone surrogate in little-endian order, but senses as big-endian U+00DC.
        FUZZ_REQUIRE(
            result ==
            expected(run, {&ref_utf16le, &fuzzref::utf16_sensing, &ref_utf8, &fuzzref::windows1252},
                     QStringLiteral("wsl.exe not found"), QStringLiteral("Command timed out")));
        (void)kelvane::wsl::parse_installed(result);
        (void)kelvane::wsl::parse_catalogue(result);
    } else {
        const CommandResult result = kelvane::usb::_run({QStringLiteral("usbipd.exe")});
        // The USB profile tries no UTF-16, and its messages are worded differently, down to the
        // full stop after the time-out.
        FUZZ_REQUIRE(result ==
                     expected(run, {&ref_utf8, &fuzzref::windows1252},
                              QStringLiteral("usbipd.exe not found. Please install usbipd-win."),
                              QStringLiteral("Command timed out.")));
        (void)kelvane::usb::parse_usb_list(result);
    }
    return 0;
}
