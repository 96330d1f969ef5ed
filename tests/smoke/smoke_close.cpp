// Smoke-run helper for the Windows build (scripts/windows-smoke.sh):
//   kelvane_smoke_close TITLE SECONDS [SECOND_START]
// Waits up to SECONDS for a visible top-level window titled TITLE, then until its client area
// shows content (dark text and images on the light or dark page: the first listing's cards).
// With SECOND_START (the program's path): minimises the window, starts the program again, and
// checks that this second start ends with code 0 and that the window comes back restored, the
// only one with its title. Then sends it WM_CLOSE as the close button does, and waits for its
// process to end. Prints what it saw; exits 0 only when all of that held and the process ended
// with code 0.

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto poll_interval = std::chrono::milliseconds(250);
// A page with cards has thousands of text and logo pixels; an empty window has none.
constexpr long painted_pixels = 2000;

/// Pixels of the window's client area that differ clearly from its most common colour.
long content_pixels(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    if (width <= 0 || height <= 0) {
        return 0;
    }
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* pixels = static_cast<const unsigned int*>(bits);
    const long count = long(width) * height;
    // The background is the colour at the centre of the lower edge, below the cards.
    const unsigned int background = pixels[long(height - 1) * width + width / 2] & 0xffffff;
    const auto channel = [](unsigned int c, int shift) { return int((c >> shift) & 0xff); };
    long differing = 0;
    for (long i = 0; i < count; ++i) {
        const unsigned int c = pixels[i] & 0xffffff;
        const int distance = std::abs(channel(c, 16) - channel(background, 16)) +
                             std::abs(channel(c, 8) - channel(background, 8)) +
                             std::abs(channel(c, 0) - channel(background, 0));
        if (distance > 96) {
            ++differing;
        }
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return differing;
}

struct TitledWindows {
    const std::wstring* title;
    int visible = 0;
};

BOOL CALLBACK count_titled(HWND window, LPARAM param) {
    auto* titled = reinterpret_cast<TitledWindows*>(param);
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    if (IsWindowVisible(window) && *titled->title == text) {
        ++titled->visible;
    }
    return TRUE;
}

// Starts the program a second time while the first shows minimised; true when the second ended
// with code 0 and the first came back restored, alone with its title.
bool second_start_hands_over(HWND window, const std::wstring& title, const std::string& program,
                             Clock::time_point deadline) {
    ShowWindow(window, SW_MINIMIZE);
    std::wstring command = L"\"" + std::wstring(program.begin(), program.end()) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started)) {
        std::printf("the second start could not be made\n");
        return false;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    const DWORD waited =
        WaitForSingleObject(started.hProcess, DWORD(std::max<long long>(left.count(), 1000)));
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(started.hProcess, &code);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    if (waited != WAIT_OBJECT_0) {
        std::printf("the second start did not end\n");
        return false;
    }
    std::printf("the second start ended with code %lu\n", static_cast<unsigned long>(code));
    while (Clock::now() < deadline && IsIconic(window)) {
        std::this_thread::sleep_for(poll_interval);
    }
    TitledWindows titled{&title};
    EnumWindows(&count_titled, reinterpret_cast<LPARAM>(&titled));
    std::printf("the first window is %s; %d visible window(s) titled so\n",
                IsIconic(window) ? "still minimised" : "restored", titled.visible);
    return code == 0 && !IsIconic(window) && titled.visible == 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: kelvane_smoke_close TITLE SECONDS [SECOND_START]\n");
        return 2;
    }
    const std::string title = argv[1];
    const auto deadline = Clock::now() + std::chrono::seconds(std::atoi(argv[2]));
    const std::wstring wide_title(title.begin(), title.end());

    HWND window = nullptr;
    while (Clock::now() < deadline) {
        window = FindWindowW(nullptr, wide_title.c_str());
        if (window != nullptr && IsWindowVisible(window)) {
            break;
        }
        window = nullptr;
        std::this_thread::sleep_for(poll_interval);
    }
    if (window == nullptr) {
        std::printf("no window titled '%s' showed\n", title.c_str());
        return 1;
    }
    RECT frame{};
    GetWindowRect(window, &frame);
    std::printf("window shown: %ld x %ld\n", frame.right - frame.left, frame.bottom - frame.top);

    long painted = 0;
    while (Clock::now() < deadline && (painted = content_pixels(window)) < painted_pixels) {
        std::this_thread::sleep_for(poll_interval);
    }
    std::printf("painted: %ld content pixels\n", painted);
    if (painted < painted_pixels) {
        return 1;
    }
    if (argc == 4 && !second_start_hands_over(window, wide_title, argv[3], deadline)) {
        return 1;
    }

    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    PostMessageW(window, WM_CLOSE, 0, 0);
    if (process == nullptr) {
        std::printf("closed; its process could not be watched\n");
        return 1;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    const DWORD waited =
        WaitForSingleObject(process, DWORD(std::max<long long>(left.count(), 1000)));
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process, &code);
    CloseHandle(process);
    if (waited != WAIT_OBJECT_0) {
        std::printf("closed, but the process did not end\n");
        return 1;
    }
    std::printf("closed; the process ended with code %lu\n", static_cast<unsigned long>(code));
    return code == 0 ? 0 : 1;
}
