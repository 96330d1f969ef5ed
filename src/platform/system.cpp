#include "platform/system.h"

#include <QDir>
#include <QGuiApplication>
#include <QPalette>
#include <QVariant>
#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#include <QStyleHints>
#endif

#ifdef Q_OS_WIN
#include <QSettings>
#endif

namespace platform {

namespace {

// The platform's own palette. Once the application has set one of its own (the kit's theme sets
// every colour), that one hides the platform's: a palette that sets no colour resolves every one
// against the platform's, and the application's comes back afterwards. Only on a change of the
// system's theme, which is rare.
QPalette platform_palette() {
    if (!QCoreApplication::testAttribute(Qt::AA_SetPalette))
        return QGuiApplication::palette();
    const QPalette own = QGuiApplication::palette();
    QPalette nothing_set = own;
    nothing_set.setResolveMask(0);
    QGuiApplication::setPalette(nothing_set);
    const QPalette platform = QGuiApplication::palette();
    QGuiApplication::setPalette(own);
    return platform;
}

} // namespace

QString home_folder() {
    return QDir::toNativeSeparators(QDir::homePath());
}

bool system_prefers_dark() {
#ifdef Q_OS_WIN
    const QSettings personalize(
        QStringLiteral(
            "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
        QSettings::NativeFormat);
    const QVariant light = personalize.value(QStringLiteral("AppsUseLightTheme"));
    if (light.isValid()) {
        return light.toInt() == 0;
    }
#endif
    if (qGuiApp == nullptr) {
        return false;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    switch (QGuiApplication::styleHints()->colorScheme()) {
    case Qt::ColorScheme::Dark:
        return true;
    case Qt::ColorScheme::Light:
        return false;
    default:
        break;
    }
#endif
    return platform_palette().color(QPalette::Window).lightness() < 128;
}

} // namespace platform
