/*
 * Finds the home folder and decides between light and dark; the first source with an answer wins,
 * from the registry (on Windows) through Qt's colour scheme to the palette.
 */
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
    // A missing value is no answer and falls through to Qt.
    if (light.isValid()) {
        return light.toInt() == 0;
    }
#endif
    // The sources below belong to the application object; before it exists, the answer is light.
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
    // Lightness runs from 0 to 255, so a window colour of 32 counts as dark and one of 243 as
    // light.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

} // namespace platform
