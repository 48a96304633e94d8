#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;
class QProcessEnvironment;

namespace core {

// The catalogue that serves the desktop's preferred languages best (most wanted first, as
// QLocale::uiLanguages() lists them): the first that English or one of `available` speaks.
// Empty means English. Only a name out of `available` comes back, never text from the
// environment, so no file name is ever made of what the environment says.
QString chooseLanguage(const QStringList& preferred, const QStringList& available);

// The desktop's preferred languages (`uiLanguages`, as QLocale::system() lists them), or none
// when messages are in the C locale: LC_ALL, else LC_MESSAGES, else LANG is "C" or "POSIX", or
// none is set. There, as with GNU gettext, LANGUAGE does not count and the program speaks
// English; C.UTF-8 is not the C locale in this sense.
QStringList desktopLanguages(const QProcessEnvironment& environment,
                             const QStringList& uiLanguages);

// Installs the program's catalogue for the desktop's language from `directory`, with Qt's
// own strings in that language, and makes the language the default locale; English when no
// catalogue serves or it does not load. Returns the language chosen, empty for English.
QString useDesktopLanguage(QCoreApplication& application, const QString& directory,
                           const QStringList& available);

}  // namespace core
