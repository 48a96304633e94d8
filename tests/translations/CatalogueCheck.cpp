/*
 * Turns the XML of a .ts file into a flat list of messages and reports what is wrong with them as
 * plain sentences. One check judges a catalogue by itself, the other compares its texts with the
 * program's; both work on what readCatalogue() returns and name a message by its context and
 * source. An empty list means nothing was found.
 */
#include "CatalogueCheck.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>

namespace gbx::translations {
namespace {

// Sorted and without repeats, so two texts match when they use the same markers in whatever order
// and number: "%2 of %1, %1" gives %1 %2. A localized %L1 is a different marker from %1.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%L?\\d+"));
    QStringList found;
    for (const auto& match : marker.globalMatch(text))
        found << match.captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

// The letters after a single ampersand; "&&" is a literal ampersand.
QList<QChar> accelerators(const QString& text)
{
    QList<QChar> found;
    // Stopping one short of the end keeps text[at + 1] in range; a lone ampersand at the end
    // counts for nothing.
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text[at] != u'&')
            continue;
        if (text[at + 1] != u'&')
            found << text[at + 1].toCaseFolded();
        // Steps over the character just looked at; otherwise the second ampersand of "&&P" would
        // make P an accelerator.
        ++at;
    }
    return found;
}

QString quoted(const Message& message)
{
    return QStringLiteral("%1 \"%2\"").arg(message.context, message.source);
}

}  // namespace

Catalogue readCatalogue(const QByteArray& ts, QString* error)
{
    Catalogue catalogue;
    QXmlStreamReader xml(ts);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"TS") {
            catalogue.language = xml.attributes().value(QStringLiteral("language")).toString();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            message = Message{context, {}, {}, {}};
        } else if (name == u"source") {
            message.source = xml.readElementText();
        } else if (name == u"translation") {
            // The type has to be read first: readElementText() moves on to the end tag, which has
            // no attributes.
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            message.translation = xml.readElementText();
            // The message is complete only here, so it relies on name and source having come
            // before translation, and one without a translation element is not listed.
            catalogue.messages << message;
        }
    }
    // Malformed XML ends the loop too. What was read so far is dropped, and `error` is written
    // only in this case, so callers pass in an empty string.
    if (xml.hasError()) {
        *error = xml.errorString();
        return {};
    }
    return catalogue;
}

QStringList catalogueProblems(const Catalogue& catalogue)
{
    QStringList problems;
    // Per window, which message took each accelerator first.
    QHash<QString, QHash<QChar, QString>> taken;
    for (const Message& message : catalogue.messages) {
        // One problem is enough for such a message: its text is not checked further and its
        // accelerators stay free for others.
        if (!message.type.isEmpty()) {
            problems << QStringLiteral("%1 is %2").arg(quoted(message), message.type);
            continue;
        }
        if (message.translation.trimmed().isEmpty()) {
            problems << QStringLiteral("%1 has an empty translation").arg(quoted(message));
            continue;
        }
        if (placeholders(message.source) != placeholders(message.translation))
            problems << QStringLiteral("%1 has the placeholders %2 instead of %3")
                            .arg(quoted(message), placeholders(message.translation).join(u' '),
                                 placeholders(message.source).join(u' '));
        const QList<QChar> keys = accelerators(message.translation);
        if (keys.size() != accelerators(message.source).size()) {
            problems << QStringLiteral("%1 has %2 accelerators in \"%3\", the source %4")
                            .arg(quoted(message))
                            .arg(keys.size())
                            .arg(message.translation)
                            .arg(accelerators(message.source).size());
        }
        for (const QChar key : keys) {
            // An empty result means the letter is free, since blank translations were skipped
            // above. The first message keeps the letter, and later ones are reported against it.
            const QString other = taken[message.context].value(key);
            if (!other.isEmpty())
                problems << QStringLiteral("%1 \"%2\" takes the accelerator %3 of \"%4\"")
                                .arg(message.context, message.translation, key, other);
            else
                taken[message.context].insert(key, message.translation);
        }
        if (message.source == u"QT_LAYOUT_DIRECTION") {
            const bool rightToLeft = QLocale(catalogue.language).textDirection() == Qt::RightToLeft;
            const QString direction = rightToLeft ? QStringLiteral("RTL") : QStringLiteral("LTR");
            if (message.translation != direction)
                problems << QStringLiteral("QT_LAYOUT_DIRECTION is \"%1\", not %2 for %3")
                                .arg(message.translation, direction, catalogue.language);
        }
    }
    return problems;
}

QStringList differingSources(const Catalogue& catalogue, const Catalogue& program)
{
    const auto keys = [](const Catalogue& from) {
        QSet<QString> found;
        for (const Message& message : from.messages)
            found << quoted(message);
        return found;
    };
    const QSet<QString> inCatalogue = keys(catalogue);
    const QSet<QString> inProgram = keys(program);
    QStringList problems;
    for (const QString& missing : inProgram - inCatalogue)
        problems << missing + QStringLiteral(" is missing from the catalogue");
    for (const QString& gone : inCatalogue - inProgram)
        problems << gone + QStringLiteral(" is no longer in the program");
    // The sets have no fixed order; sorting keeps the report the same from run to run.
    problems.sort();
    return problems;
}

}  // namespace gbx::translations
