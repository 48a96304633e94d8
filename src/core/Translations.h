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

// A name, path, option or address written left to right, set apart (U+2066 ... U+2069) when the
// language reads right to left, so that its own punctuation stays with it: "Grudgebox Jr."
// rather than ".Grudgebox Jr". In a left-to-right language it is returned as it is.
QString leftToRight(const QString& name);

// `text` with each of `names` in it set apart as leftToRight() does; the longest name first
// where they overlap.
QString leftToRight(const QString& text, QStringList names);

}  // namespace core
