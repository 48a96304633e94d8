#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace core {

// The catalogue that serves the desktop's preferred languages best (most wanted first, as
// QLocale::uiLanguages() lists them): the first that English or one of `available` speaks.
// Empty means English. Only a name out of `available` comes back, never text from the
// environment, so no file name is ever made of what the environment says.
QString chooseLanguage(const QStringList& preferred, const QStringList& available);

// Installs the program's catalogue for the desktop's language from `directory`, with Qt's
// own strings in that language, and makes the language the default locale; English when no
// catalogue serves or it does not load. Returns the language chosen, empty for English.
QString useDesktopLanguage(QCoreApplication& application, const QString& directory,
                           const QStringList& available);

}  // namespace core
