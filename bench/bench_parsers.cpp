// Throughput of the three listing parsers on output shaped like the real programs', from a
// handful of rows to far more than any machine has.

#include "bench_support.h"

#include "app/workers/usb_worker.h"
#include "app/workers/wsl_worker.h"

#include <QCoreApplication>

#include <cstdio>
#include <variant>

namespace {

using bench::Clock;

// One parser on one prepared input. The parse callback hides each parser's own record type, so
// run_case times them all through the same call.
struct Case {
    const char* parser;
    int rows;
    qsizetype output_bytes; // as the program writes it: UTF-16LE for wsl.exe, UTF-8 for usbipd
    kelvane::CommandResult input;
    std::function<qsizetype(const kelvane::CommandResult&)> parse; // rows kept, -1 on error
};

// The parsers return either their records or a QString. In the second case get_if gives null and
// the count becomes -1, so a refused input shows as "-1 kept" in the printed row.
template <typename Records> qsizetype count_of(const std::variant<Records, QString>& outcome) {
    const auto* records = std::get_if<Records>(&outcome);
    return records ? records->size() : -1;
}

void run_case(const Case& c) {
    // Samples of at least ~20 ms each keep the clock's resolution out of the small cases.
    qsizetype kept = c.parse(c.input);
    // Doubles the batch until it takes 20 ms or reaches 2^20 calls. A parse of 3 ms gives 3, 6, 12
    // and then 24 ms, so it settles on 8 calls per sample.
    int calls = 1;
    for (;;) {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < calls; ++i)
            kept = c.parse(c.input);
        if (bench::ms_since(start) >= 20 || calls >= (1 << 20))
            break;
        calls *= 2;
    }
    // The largest inputs get fewer samples to keep the total run time down.
    const int samples = c.rows >= 100000 ? 7 : 11;
    bench::Figures us_per_call;
    for (int s = 0; s < samples; ++s) {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < calls; ++i)
            kept = c.parse(c.input);
        // One sample is the mean over its batch: 24 ms for 8 calls is 3000 us per call.
        us_per_call.add(bench::ms_since(start) * 1000.0 / calls);
    }
    const double mb_per_s = double(c.output_bytes) / us_per_call.median(); // bytes/µs = MB/s
    std::printf("  %-16s %7d rows %9.1f KiB  median %10.2f us  worst %10.2f us  %7.1f MB/s"
                "  (%lld kept, n=%d x %d)\n",
                c.parser, c.rows, double(c.output_bytes) / 1024.0, us_per_call.median(),
                us_per_call.worst(), mb_per_s, static_cast<long long>(kept), samples, calls);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::heading("Listing parsers (one call on the decoded text; MB/s of the program's bytes)");
    for (const int rows : {10, 1000, 100000}) {
        // The text is built before run_case, so generating it is not in the timings.
        const QString text = bench::installed_listing(rows);
        // QString counts UTF-16 code units, hence two bytes for each.
        run_case({"parse_installed", rows, text.size() * 2, kelvane::CommandResult{0, text, {}},
                  [](const kelvane::CommandResult& r) {
                      return count_of(kelvane::wsl::parse_installed(r));
                  }});
    }
    for (const int rows : {10, 1000, 100000}) {
        const QString text = bench::catalogue_listing(rows);
        run_case({"parse_catalogue", rows, text.size() * 2, kelvane::CommandResult{0, text, {}},
                  [](const kelvane::CommandResult& r) {
                      return count_of(kelvane::wsl::parse_catalogue(r));
                  }});
    }
    for (const int rows : {10, 1000, 100000}) {
        const QString text = bench::usb_listing(rows);
        // The text is encoded only to learn its size in bytes; the parser still gets the QString.
        run_case({"parse_usb_list", rows, text.toUtf8().size(), kelvane::CommandResult{0, text, {}},
                  [](const kelvane::CommandResult& r) {
                      return count_of(kelvane::usb::parse_usb_list(r));
                  }});
    }
    return 0;
}
