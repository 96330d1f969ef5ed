#pragma once

// What the benchmarks share: a steady clock, median/worst figures, an event-loop wait that
// never sleeps, and listing texts shaped like the real programs' output.

#include <QByteArray>
#include <QEventLoop>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double ms_between(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

inline double ms_since(Clock::time_point from) {
    return ms_between(from, Clock::now());
}

/// Samples of one figure; printed as median and worst.
class Figures {
public:
    void add(double value) { _values.push_back(value); }
    bool empty() const { return _values.empty(); }
    std::size_t size() const { return _values.size(); }
    double median() const {
        std::vector<double> sorted = _values;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0 : sorted[sorted.size() / 2];
    }
    double worst() const {
        return _values.empty() ? 0 : *std::max_element(_values.begin(), _values.end());
    }

private:
    std::vector<double> _values;
};

inline void heading(const char* text) {
    std::printf("\n%s\n", text);
}

/// One line: label, median, worst and the sample count, in `unit`.
inline void print_figures(const char* label, const Figures& figures, const char* unit = "ms") {
    if (figures.empty()) {
        std::printf("  %-46s (no samples)\n", label);
        return;
    }
    std::printf("  %-46s median %9.3f %-3s worst %9.3f %-3s (n=%zu)\n", label, figures.median(),
                unit, figures.worst(), unit, figures.size());
    std::fflush(stdout);
}

/// Runs the event loop until `done` holds or `timeout_ms` passed; false on the time-out. The
/// thread sits in the event dispatcher meanwhile, as it would in the application.
inline bool wait_until(const std::function<bool()>& done, int timeout_ms = 20000) {
    if (done())
        return true;
    QEventLoop loop;
    QTimer check;
    check.setInterval(1);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] { loop.quit(); });
    check.start();
    limit.start(timeout_ms);
    loop.exec();
    return done();
}

/// The name of the n-th made-up distribution: realistic spellings, all distinct.
inline QString distro_name(int n) {
    static const char* const families[] = {"Ubuntu",      "Debian",
                                           "kali-linux",  "openSUSE-Leap",
                                           "AlmaLinux",   "OracleLinux",
                                           "FedoraLinux", "archlinux",
                                           "Alpine",      "SUSE-Linux-Enterprise-Server"};
    constexpr int count = int(sizeof(families) / sizeof(families[0]));
    return QStringLiteral("%1-%2.%3")
        .arg(QLatin1String(families[n % count]))
        .arg(20 + (n / count) % 10)
        .arg(n / (count * 10), 2, 10, QLatin1Char('0'));
}

inline QString friendly_name(int n) {
    return QStringLiteral("%1 (build %2) LTS").arg(distro_name(n).replace(u'-', u' ')).arg(n);
}

/// `wsl.exe --list --verbose` as decoded text: a header and `rows` distributions, the first
/// the default, every third running; CRLF line ends.
inline QString installed_listing(int rows) {
    qsizetype width = 4;
    for (int i = 0; i < rows; ++i)
        width = std::max(width, distro_name(i).size());
    width += 4;
    QString text = QStringLiteral("  ") + QStringLiteral("NAME").leftJustified(width) +
                   QStringLiteral("STATE").leftJustified(16) + QStringLiteral("VERSION\r\n");
    for (int i = 0; i < rows; ++i) {
        text +=
            (i == 0 ? QStringLiteral("* ") : QStringLiteral("  ")) +
            distro_name(i).leftJustified(width) +
            (i % 3 == 0 ? QStringLiteral("Running") : QStringLiteral("Stopped")).leftJustified(16) +
            (i % 7 == 3 ? QStringLiteral("1") : QStringLiteral("2")) + QStringLiteral("\r\n");
    }
    return text;
}

/// `wsl.exe --list --online` as decoded text: the two lines of prose, the header and `rows`
/// entries.
inline QString catalogue_listing(int rows) {
    qsizetype width = 4;
    for (int i = 0; i < rows; ++i)
        width = std::max(width, distro_name(i).size());
    width += 4;
    QString text =
        QStringLiteral("The following is a list of valid distributions that can be installed.\r\n"
                       "Install using 'wsl.exe --install <Distro>'.\r\n\r\n");
    text += QStringLiteral("NAME").leftJustified(width) + QStringLiteral("FRIENDLY NAME\r\n");
    for (int i = 0; i < rows; ++i)
        text += distro_name(i).leftJustified(width) + friendly_name(i) + QStringLiteral("\r\n");
    return text;
}

/// `usbipd.exe list` (usbipd-win 4.x): `rows` connected devices in every state and a few
/// persisted ones.
inline QString usb_listing(int rows) {
    static const char* const descriptions[] = {
        "Logitech USB Input Device, USB Input Device", "Intel(R) Wireless Bluetooth(R)",
        "USB Serial Converter (COM3)", "Realtek USB GbE Family Controller",
        "USB-SERIAL CH340 (COM5), USB Mass Storage Device, USB Composite Device, Vend..."};
    static const char* const states[] = {"Not shared", "Shared", "Attached", "Shared (forced)",
                                         "Not shared"};
    // The bus id column is as wide as its longest id and two spaces.
    const auto busid_of = [](int i) {
        return QStringLiteral("%1-%2").arg(1 + i / 30).arg(1 + i % 30);
    };
    const qsizetype busid_width = std::max<qsizetype>(7, busid_of(rows - 1).size() + 2);
    QString text = QStringLiteral("Connected:\r\n") +
                   QStringLiteral("BUSID").leftJustified(busid_width) +
                   QStringLiteral("VID:PID    ") + QStringLiteral("DEVICE").leftJustified(62) +
                   QStringLiteral("STATE\r\n");
    for (int i = 0; i < rows; ++i) {
        const QString busid = busid_of(i);
        const QString vid_pid = QStringLiteral("%1:%2")
                                    .arg(0x0400 + i % 4096, 4, 16, QLatin1Char('0'))
                                    .arg(0x6000 + i % 4096, 4, 16, QLatin1Char('0'));
        text += busid.leftJustified(busid_width) + vid_pid.leftJustified(11) +
                QString::fromLatin1(descriptions[i % 5]).leftJustified(62) +
                QLatin1String(states[i % 5]) + QStringLiteral("\r\n");
    }
    text += QStringLiteral("\r\nPersisted:\r\nGUID                                  DEVICE\r\n");
    for (int i = 0; i < std::min(rows, 3); ++i)
        text += QStringLiteral("0b1c5f3e-8d4a-4b1e-9c2f-%1  USB Mass Storage Device\r\n")
                    .arg(i, 12, 10, QLatin1Char('0'));
    return text;
}

/// What wsl.exe writes into a pipe: UTF-16LE.
inline QByteArray utf16le(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

/// A large listing that parses to the few rows of `listing`: its lines first, then lines no
/// parser keeps, up to `chars` characters.
inline QString padded_listing(const QString& listing, qsizetype chars, const QString& filler_line) {
    QString text = listing;
    text.reserve(chars + filler_line.size());
    while (text.size() < chars)
        text += filler_line;
    return text;
}

} // namespace bench
