// A child program for the runner tests, driven by its arguments, run one command after another:
//   out HEX | err HEX     write these bytes to standard output / standard error
//   exit N                end now with exit code N
//   sleep MS              wait
//   flood MIB             MIB MiB of 'o' to standard output and of 'e' to standard error,
//                         interleaved in small pieces so that both pipes must be drained
//   crash                 abort()
//   args REST...          every remaining argument on its own line as "#<hex of UTF-8>", end
//   argsfile FILE REST... the same lines into FILE (for a run whose output nobody reads)
//   ignore-interrupt      Ctrl+C (SIGINT) no longer ends it
//   env NAME              "set <hex>" or "unset" on standard output
//   stdin                 read standard input to its end, then write "stdin <byte count>"
//   pid FILE              write the process id to FILE
//   touch FILE            create FILE
//   window                "window yes" or "window none": whether a console window shows the
//                         process (Windows only; elsewhere "window unknown")
//   console FILE          write to FILE what the standard handles are and how many processes
//                         share the console: "<in> <out> <err> <count>", each handle "console",
//                         "pipe", "file" or "none" (Windows only; elsewhere "unknown")
// Started under any other name (a stand-in terminal emulator), it appends that name and its
// arguments, in the "args" form, to the file named by KELVANE_TEST_TERMINAL_LOG and exits.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <windows.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

namespace {

std::vector<std::string> arguments(int argc, char** argv) {
#ifdef _WIN32
    // argv is in the ANSI code page; the tests compare UTF-8.
    (void)argc;
    (void)argv;
    std::vector<std::string> result;
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 0; i < count; ++i) {
        const int n = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string s(n > 0 ? n - 1 : 0, '\0');
        if (n > 1) {
            WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, s.data(), n, nullptr, nullptr);
        }
        result.push_back(s);
    }
    LocalFree(wide);
    return result;
#else
    return std::vector<std::string>(argv, argv + argc);
#endif
}

std::string hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (const unsigned char c : bytes) {
        text += digits[c >> 4];
        text += digits[c & 15];
    }
    return text;
}

std::string unhex(const std::string& text) {
    std::string bytes;
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

void write_all(FILE* stream, const std::string& bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
    std::fflush(stream);
}

std::string console_report() {
#ifdef _WIN32
    const auto kind = [](DWORD which) -> std::string {
        const HANDLE handle = GetStdHandle(which);
        if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
            return "none";
        }
        switch (GetFileType(handle)) {
        case FILE_TYPE_CHAR:
            return "console";
        case FILE_TYPE_PIPE:
            return "pipe";
        case FILE_TYPE_DISK:
            return "file";
        default:
            return "none";
        }
    };
    DWORD processes[8];
    const DWORD count = GetConsoleProcessList(processes, 8);
    return kind(STD_INPUT_HANDLE) + " " + kind(STD_OUTPUT_HANDLE) + " " + kind(STD_ERROR_HANDLE) +
           " " + std::to_string(count);
#else
    return "unknown";
#endif
}

std::string base_name(std::string path) {
    const size_t slash = path.find_last_of("/\\");
    if (slash != std::string::npos) {
        path = path.substr(slash + 1);
    }
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".exe") == 0) {
        path.resize(path.size() - 4);
    }
    return path;
}

int act_as_terminal(const std::vector<std::string>& args) {
    const char* log = std::getenv("KELVANE_TEST_TERMINAL_LOG");
    if (log == nullptr) {
        return 3;
    }
    FILE* file = std::fopen(log, "ab");
    if (file == nullptr) {
        return 4;
    }
    // Written in one piece, so a reader never sees part of the record.
    std::string record = "#" + hex(base_name(args[0])) + "\n";
    for (size_t i = 1; i < args.size(); ++i) {
        record += "#" + hex(args[i]) + "\n";
    }
    write_all(file, record);
    std::fclose(file);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    const std::vector<std::string> args = arguments(argc, argv);
    if (args.empty()) {
        return 2;
    }
    if (base_name(args[0]) != "kelvane_test_child") {
        return act_as_terminal(args);
    }
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& command = args[i];
        const bool has_value = i + 1 < args.size();
        if (command == "crash") {
            std::abort();
        }
        if (command == "stdin") {
            long count = 0;
            while (std::fgetc(stdin) != EOF) {
                ++count;
            }
            write_all(stdout, "stdin " + std::to_string(count) + "\n");
            continue;
        }
        if (command == "window") {
#ifdef _WIN32
            write_all(stdout, GetConsoleWindow() != nullptr ? "window yes\n" : "window none\n");
#else
            write_all(stdout, "window unknown\n");
#endif
            continue;
        }
        if (command == "args") {
            for (size_t j = i + 1; j < args.size(); ++j) {
                write_all(stdout, "#" + hex(args[j]) + "\n");
            }
            return 0;
        }
        if (command == "ignore-interrupt") {
#ifdef _WIN32
            SetConsoleCtrlHandler(nullptr, TRUE);
#else
            std::signal(SIGINT, SIG_IGN);
#endif
            continue;
        }
        if (command == "argsfile" && has_value) {
            FILE* file = std::fopen(args[i + 1].c_str(), "wb");
            if (file == nullptr) {
                return 5;
            }
            for (size_t j = i + 2; j < args.size(); ++j) {
                write_all(file, "#" + hex(args[j]) + "\n");
            }
            std::fclose(file);
            return 0;
        }
        if (!has_value) {
            std::fprintf(stderr, "kelvane_test_child: %s needs a value\n", command.c_str());
            return 2;
        }
        const std::string value = args[++i];
        if (command == "out") {
            write_all(stdout, unhex(value));
        } else if (command == "err") {
            write_all(stderr, unhex(value));
        } else if (command == "exit") {
            return std::atoi(value.c_str());
        } else if (command == "sleep") {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(value.c_str())));
        } else if (command == "flood") {
            const std::string out_piece(16 * 1024, 'o');
            const std::string err_piece(16 * 1024, 'e');
            const long pieces = std::atol(value.c_str()) * 64;
            for (long n = 0; n < pieces; ++n) {
                std::fwrite(out_piece.data(), 1, out_piece.size(), stdout);
                std::fwrite(err_piece.data(), 1, err_piece.size(), stderr);
            }
            std::fflush(stdout);
            std::fflush(stderr);
        } else if (command == "env") {
            const char* v = std::getenv(value.c_str());
            write_all(stdout, v == nullptr ? std::string("unset\n") : "set " + hex(v) + "\n");
        } else if (command == "pid" || command == "touch" || command == "console") {
            // Written aside and renamed, so whoever sees the file sees it whole.
            const std::string partial = value + ".partial";
            FILE* file = std::fopen(partial.c_str(), "wb");
            if (file == nullptr) {
                return 5;
            }
            if (command == "pid") {
                std::fprintf(file, "%ld", static_cast<long>(getpid()));
            } else if (command == "console") {
                std::fputs(console_report().c_str(), file);
            }
            std::fclose(file);
            if (std::rename(partial.c_str(), value.c_str()) != 0) {
                return 5;
            }
        } else {
            std::fprintf(stderr, "kelvane_test_child: unknown command %s\n", command.c_str());
            return 2;
        }
    }
    return 0;
}
