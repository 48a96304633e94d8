#pragma once

#include <QString>
#include <QStringList>

namespace gbx::translations {

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;  // empty when finished; "unfinished", "vanished", "obsolete"
};

struct Catalogue {
    QString language;
    QList<Message> messages;
};

// The catalogue in a .ts file; empty and an error in `error` when it cannot be read.
Catalogue readCatalogue(const QByteArray& ts, QString* error);

// What keeps a catalogue from being shipped, one sentence each: messages not translated or
// no longer in the program, placeholders or accelerators that differ from the source, two
// items of one window with the same accelerator, and Qt's layout direction written wrongly
// for the language.
QStringList catalogueProblems(const Catalogue& catalogue);

// The source texts missing from the catalogue or in it but no longer in the program.
QStringList differingSources(const Catalogue& catalogue, const Catalogue& program);

}  // namespace gbx::translations
