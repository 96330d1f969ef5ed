// What the platform layer reads from the system: light or dark (and when it changes), and the
// home folder.

#include "kit/theme.h"
#include "platform/system.h"
#include "platform/system_theme.h"

#include <QDir>
#include <QGuiApplication>
#include <QPalette>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <optional>

namespace {

#ifdef Q_OS_WIN
// With QSettings::NativeFormat this path opens the registry key itself, so the tests change the
// real setting of the user who runs them.
const QString personalize = QStringLiteral(
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize");
const QString apps_use_light_theme = QStringLiteral("AppsUseLightTheme");

/// Sets (or with nothing removes) the setting while it lives; puts back what was there.
class LightThemeSetting {
public:
    // The old value is read before anything is written, since the destructor needs it. The local
    // QSettings object ends with the constructor, which writes out a pending change before the
    // test asks for the theme.
    explicit LightThemeSetting(std::optional<int> value) {
        QSettings key(personalize, QSettings::NativeFormat);
        _before = key.value(apps_use_light_theme);
        if (value)
            key.setValue(apps_use_light_theme, *value);
        else
            key.remove(apps_use_light_theme);
    }
    // An invalid QVariant means the value did not exist before, so it is removed again rather than
    // written back empty.
    ~LightThemeSetting() {
        QSettings key(personalize, QSettings::NativeFormat);
        if (_before.isValid())
            key.setValue(apps_use_light_theme, _before);
        else
            key.remove(apps_use_light_theme);
    }
    // A copy would put the old value back a second time, possibly while another guard is still in
    // force.
    LightThemeSetting(const LightThemeSetting&) = delete;
    LightThemeSetting& operator=(const LightThemeSetting&) = delete;

private:
    QVariant _before;
};
#endif

} // namespace

class TestSystem : public QObject {
    Q_OBJECT
private slots:
    void theme_from_the_personalisation_setting_data();
    void theme_from_the_personalisation_setting();
    void without_the_setting_the_palette_decides();
    void home_folder_is_native_and_absolute();
    void a_theme_change_is_heard_once();
};

void TestSystem::theme_from_the_personalisation_setting_data() {
    QTest::addColumn<int>("apps_use_light_theme");
    QTest::addColumn<bool>("dark");
    QTest::newRow("0: dark") << 0 << true;
    QTest::newRow("1: light") << 1 << false;
}

void TestSystem::theme_from_the_personalisation_setting() {
#ifndef Q_OS_WIN
    QSKIP("The light/dark setting in the registry is Windows'; this runs in the Windows build.");
#else
    QFETCH(int, apps_use_light_theme);
    QFETCH(bool, dark);
    // A named local keeps the setting in place to the end of the test and restores it even when a
    // QCOMPARE returns early.
    const LightThemeSetting setting(apps_use_light_theme);
    QCOMPARE(platform::system_prefers_dark(), dark);
    // What start-up does with it.
    kit::theme().follow_system();
    QCOMPARE(kit::theme().is_dark(), dark);
    kit::theme().set_mode(kit::Theme::Mode::light);
#endif
}

void TestSystem::without_the_setting_the_palette_decides() {
#ifdef Q_OS_WIN
    const LightThemeSetting setting(std::nullopt);
#endif
    // Lightness runs from 0 to 255, so 127 still counts as dark and 128 as light.
    const bool dark_palette = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    QCOMPARE(platform::system_prefers_dark(), dark_palette);
}

void TestSystem::home_folder_is_native_and_absolute() {
    const QString home = platform::home_folder();
    QVERIFY(QDir::isAbsolutePath(home));
    // On Windows QDir::homePath() gives forward slashes, so C:/Users/x has to come back as
    // C:\Users\x; elsewhere the conversion changes nothing.
    QCOMPARE(home, QDir::toNativeSeparators(QDir::homePath()));
#ifdef Q_OS_WIN
    QVERIFY2(!home.contains(QLatin1Char('/')), qPrintable(home));
#endif
}

// Elsewhere than on Windows the platform tells its windows of a new theme; the watcher passes it
// on once however many windows heard it, after they have.
void TestSystem::a_theme_change_is_heard_once() {
#ifdef Q_OS_WIN
    QSKIP("On Windows the settings broadcast tells (tests/app/test_live_theme.cpp).");
#else
    platform::SystemThemeWatcher watcher;
    QSignalSpy changed(&watcher, &platform::SystemThemeWatcher::changed);
    QWindow first;
    QWindow second;
    QEvent theme_change(QEvent::ThemeChange);
    QCoreApplication::sendEvent(&first, &theme_change);
    QCoreApplication::sendEvent(&second, &theme_change);
    QCOMPARE(changed.count(), 0);
    QTRY_COMPARE(changed.count(), 1);
    QTest::qWait(0);
    QCOMPARE(changed.count(), 1);
    // Our own palette changes are not the system's.
    QGuiApplication::setPalette(QPalette(Qt::darkGray));
    QTest::qWait(0);
    QCOMPARE(changed.count(), 1);
#endif
}

QTEST_MAIN(TestSystem)
#include "test_system.moc"
