// How long the strict decoders take on large outputs, and what the command runner adds to a
// bare QProcess run of the same short-lived child.

#include "app/workers/command_runner.h"
#include "platform/process.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

using kelvane::Decoding;

// Times each round separately and takes the middle value, so a single slow round does not shift
// the result. With an even count it is the upper of the two middle ones: index 20 of 40. At least
// one round is needed.
double median_ms(int rounds, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// With an amount given, also prints the throughput: 32 MiB in 16 ms is 2000 MiB/s. Zero leaves
// that column out.
void report(const char* what, double ms, double mib = 0) {
    if (mib > 0) {
        std::printf("%-40s %9.2f ms  %8.0f MiB/s\n", what, ms, mib / (ms / 1000.0));
    } else {
        std::printf("%-40s %9.2f ms\n", what, ms);
    }
}

void bench_decoders() {
    constexpr qsizetype size = qsizetype(32) << 20;
    const double mib = double(size) / (1 << 20);
    const QByteArray ascii(size, 'x');
    QByteArray utf16le(size, '\0');
    // Only the even bytes are written. The high bytes stay zero, which makes each pair a letter
    // from a to z in little-endian order.
    for (qsizetype i = 0; i < size; i += 2) {
        utf16le[i] = char('a' + (i / 2) % 26);
    }
    // Mixed text: ASCII with two-, three- and four-byte sequences.
    QByteArray utf8;
    utf8.reserve(size);
    const QByteArray pieces[] = {"plain ", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"};
    auto* random = QRandomGenerator::global();
    // The longest piece has six bytes, so the text ends between four bytes short of the size and
    // one byte over it. Whole pieces are appended, so no sequence is cut off at the end.
    while (utf8.size() < size - 4) {
        utf8 += pieces[random->bounded(4)];
    }
    QByteArray broken = utf8;
    // 0x80 is a continuation byte and cannot begin a character, so the text is invalid from its
    // first byte on. Writing to the copy detaches it and leaves utf8 valid for the other runs.
    for (qsizetype i = 0; i < broken.size(); i += 97) {
        broken[i] = char(0x80);
    }

    const int rounds = 5;
    report("utf16le strict, 32 MiB",
           median_ms(rounds, [&] { (void)kelvane::decode_strict(Decoding::utf16le, utf16le); }),
           mib);
    // The same bytes as above, which start with a letter and not with a byte order mark.
    report("utf16 strict, 32 MiB",
           median_ms(rounds, [&] { (void)kelvane::decode_strict(Decoding::utf16, utf16le); }), mib);
    report("utf8 strict, ASCII 32 MiB",
           median_ms(rounds, [&] { (void)kelvane::decode_strict(Decoding::utf8, ascii); }), mib);
    report("utf8 strict, mixed 32 MiB",
           median_ms(rounds, [&] { (void)kelvane::decode_strict(Decoding::utf8, utf8); }), mib);
    report("utf8 lossy, broken 32 MiB",
           median_ms(rounds, [&] { (void)kelvane::decode_utf8_lossy(broken); }), mib);
    // Reads the UTF-8 bytes one by one as characters. The high bytes in the pieces are all
    // assigned in windows-1252, so the strict decoder has no undefined byte to meet.
    report("windows-1252, 32 MiB",
           median_ms(rounds, [&] { (void)kelvane::decode_strict(Decoding::windows1252, utf8); }),
           mib);
    report("QString::fromUtf8 (for scale), mixed",
           median_ms(rounds, [&] { (void)QString::fromUtf8(utf8); }), mib);
}

#ifdef KELVANE_TEST_HELPER_DIR
void bench_runner() {
    const QString child = QDir(QStringLiteral(KELVANE_TEST_HELPER_DIR))
                              .filePath(QStringLiteral("kelvane_test_child"));
    // Without the helper program there is nothing to run, so this part is skipped and the decoder
    // results stand.
    if (platform::find_program(child).isEmpty()) {
        std::printf("runner: %s is not built, skipped\n", qPrintable(child));
        return;
    }
    // Both ways of running the child get the same arguments, so the difference between their
    // medians is what the runner adds.
    const QStringList args{QStringLiteral("out"), QStringLiteral("6f6b0a")};
    const kelvane::RunnerProfile profile{QStringLiteral("not found"),
                                         QStringLiteral("timed out"),
                                         {Decoding::utf8, Decoding::windows1252},
                                         {}};
    const int rounds = 40;
    // QProcess wants threads with an event dispatcher, which QThread provides.
    double bare = 0;
    double runner = 0;
    double flood = 0;
    // The lambda writes to locals of this function by reference. They are read only after wait()
    // has returned, so they need no lock.
    std::unique_ptr<QThread> thread(QThread::create([&] {
        bare = median_ms(rounds, [&] {
            QProcess process;
            process.start(child, args);
            // No time limit: the bare run ends when the child does.
            process.waitForFinished(-1);
            (void)process.readAllStandardOutput();
        });
        runner = median_ms(rounds, [&] {
            (void)kelvane::run_with_profile(profile, QStringList{child} + args, 20);
        });
        // Fewer rounds than above, since each one moves far more data.
        flood = median_ms(3, [&] {
            (void)kelvane::run_with_profile(
                profile, {child, QStringLiteral("flood"), QStringLiteral("32")}, 120);
        });
    }));
    thread->start();
    thread->wait();
    report("bare QProcess run of the child", bare);
    report("run_with_profile of the child", runner);
    // 64 because the child's 32 MiB come on both output streams.
    report("run_with_profile, 32 MiB on each stream", flood, 64);
}
#endif

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench_decoders();
#ifdef KELVANE_TEST_HELPER_DIR
    bench_runner();
#endif
    return 0;
}
