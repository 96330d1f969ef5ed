// The frame parts the window manager draws: which a window asks for, and what the requests
// answer where the attributes exist and where they do not.

#include "kit/window_frames.h"
#include "platform/window_frame.h"

#include <QDialog>
#include <QMenu>
#include <QOperatingSystemVersion>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using platform::FrameRequest;

class TestWindowFrame : public QObject {
    Q_OBJECT
private slots:
    void what_each_window_asks_for();
    void requests_answer_without_a_window();
    void requests_on_a_native_window();
};

void TestWindowFrame::what_each_window_asks_for() {
    QWidget main_window;
    QDialog dialog;
    QMenu menu;
    QWidget tooltip(nullptr, Qt::ToolTip);
    QCOMPARE(kit::frame_kind(&main_window), kit::FrameKind::title_bar);
    QCOMPARE(kit::frame_kind(&dialog), kit::FrameKind::title_bar);
    QCOMPARE(kit::frame_kind(&menu), kit::FrameKind::flyout);
    QCOMPARE(kit::frame_kind(&tooltip), kit::FrameKind::tooltip);
}

void TestWindowFrame::requests_answer_without_a_window() {
    QCOMPARE(platform::request_dark_title_bar(0, true), FrameRequest::not_offered);
    QCOMPARE(platform::request_rounded_corners(0, platform::Corners::round),
             FrameRequest::not_offered);
}

// Windows 11 takes both; before it the corners are not asked for (Wine, which says it is Windows
// 10, would answer yes to both and draw neither). A refusal is an answer, not a failure: the
// window then keeps its look.
void TestWindowFrame::requests_on_a_native_window() {
#ifndef Q_OS_WIN
    QSKIP("The window manager's attributes are Windows'; this runs in the Windows build.");
#else
    const HWND window = CreateWindowExW(0, L"STATIC", L"frame", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                                        nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    QVERIFY(window != nullptr);
    const auto native = reinterpret_cast<quintptr>(window);
    for (const bool dark : {true, false}) {
        const FrameRequest request = platform::request_dark_title_bar(native, dark);
        QVERIFY(request == FrameRequest::taken || request == FrameRequest::refused);
    }
    const bool windows_11 = QOperatingSystemVersion::current() >=
                            QOperatingSystemVersion(QOperatingSystemVersion::Windows, 10, 0, 22000);
    for (const auto corners : {platform::Corners::round, platform::Corners::round_small}) {
        const FrameRequest request = platform::request_rounded_corners(native, corners);
        if (windows_11)
            QVERIFY(request == FrameRequest::taken || request == FrameRequest::refused);
        else
            QCOMPARE(request, FrameRequest::not_offered);
    }
    qInfo("title bar %s; corners %s",
          platform::request_dark_title_bar(native, true) == FrameRequest::taken ? "taken"
                                                                                : "refused",
          windows_11 ? "asked for" : "not asked for (before Windows 11)");
    DestroyWindow(window);
    // A window that is gone is no longer asked about.
    QCOMPARE(platform::request_dark_title_bar(native, true), FrameRequest::not_offered);
#endif
}

QTEST_MAIN(TestWindowFrame)
#include "test_window_frame.moc"
