// Hebrew as a reader sees it on screen: the windows run right to left, and what is written left
// to right inside them (the program's name, a quoted name, the e-mail address, the postal
// address, the English agreement) keeps its own order and punctuation. Read from the labels'
// own text layout, character by character from the left edge of each line to the right.
#include "about/frmAbout.h"
#include "config.h"
#include "forms/FormLifetime.h"
#include "settings/frmConfig.h"
#include "shareware/frmContrib.h"
#include "shareware/frmLicense.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTranslator>

namespace {

// One laid-out line as the eye meets it from left to right; zero-width marks are never met.
QString visualLine(const QTextLine& line, const QString& text)
{
    QString seen;
    int last = -1;
    for (qreal x = line.x(); x < line.x() + line.naturalTextWidth(); x += 1) {
        const int position = line.xToCursor(x, QTextLine::CursorOnCharacter);
        if (position != last && position < text.size() &&
            text[position].category() != QChar::Other_Format)
            seen += text[position];
        last = position;
    }
    return seen.trimmed();
}

// Every line of the label as shown, top to bottom.
QStringList visualLines(QLabel& label)
{
    label.grab();  // lays the text out
    const auto* document = label.findChild<QTextDocument*>();
    if (!document) {
        // A one-line plain label is drawn as the painter sets text: in the label's direction.
        QTextLayout layout(label.text(), label.font());
        QTextOption option;
        option.setTextDirection(label.layoutDirection());
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        return {visualLine(line, label.text())};
    }
    QStringList lines;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int index = 0; index < layout->lineCount(); ++index)
            lines << visualLine(layout->lineAt(index), block.text());
    }
    return lines;
}

// A window title, as a window manager lays it out: in the direction of its first letter.
QString visualTitle(const QString& title)
{
    QTextLayout layout(title);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return visualLine(line, title);
}

template <class T>
T* childNamed(QWidget* window, const QString& name)
{
    T* child = window->findChild<T*>(name);
    if (!child)
        qFatal("no child %s", qPrintable(name));
    return child;
}

}  // namespace

class TestRightToLeft : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { forms::unloadAll(); }
    void namesKeepTheirPunctuation();
    void agreementReadsLeftToRight();
    void postalAddressKeepsItsOrder();

private:
    QTranslator m_translator;
};

void TestRightToLeft::initTestCase()
{
    QVERIFY(
        m_translator.load(QStringLiteral("grudgebox_he"), QStringLiteral(GBX_TRANSLATIONS_DIR)));
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
    QLocale::setDefault(QLocale(QLocale::Hebrew, QLocale::Israel));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
}

void TestRightToLeft::namesKeepTheirPunctuation()
{
    auto* about = forms::showForm<frmAbout>();
    QCOMPARE(visualLines(*childNamed<QLabel>(about, QStringLiteral("lblTitle"))),
             QStringList{"Grudgebox Jr."});
    const QString description =
        visualLines(*childNamed<QLabel>(about, QStringLiteral("lblDescription"))).join(u' ');
    QVERIFY2(description.contains(u"'Grim Gopher' Lester"), qPrintable(description));
    const QStringList disclaimer =
        visualLines(*childNamed<QLabel>(about, QStringLiteral("lblDisclaimer")));
    QVERIFY2(disclaimer.join(u' ').contains(u"Grudgebox Jr."), qPrintable(disclaimer.join(u'\n')));
    // The last line ends, on the left, with the address to write to.
    QVERIFY2(disclaimer.back().startsWith(config::ContactEmail), qPrintable(disclaimer.back()));

    for (const QString& title : {about->windowTitle(), forms::showForm<frmConfig>()->windowTitle()})
        QVERIFY2(visualTitle(title).startsWith(u"Grudgebox Jr. "), qPrintable(visualTitle(title)));
}

void TestRightToLeft::agreementReadsLeftToRight()
{
    auto* license = forms::showForm<frmLicense>();
    const QStringList lines =
        visualLines(*childNamed<QLabel>(license, QStringLiteral("lblLicense")));
    // The note above it reads right to left: its colon ends it on the left.
    QVERIFY2(lines.front().startsWith(u':'), qPrintable(lines.front()));
    QVERIFY2(lines[1].startsWith(u"Grudgebox Jr. may"), qPrintable(lines[1]));
    QVERIFY2(lines.back().endsWith(u"Quillmarsh Labs."), qPrintable(lines.back()));
}

void TestRightToLeft::postalAddressKeepsItsOrder()
{
    auto* form = forms::showForm<frmContrib>();
    QStringList address;
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (label->text().contains(u"Grumble") || label->text().contains(u"Fumeville"))
            address << visualLines(*label);
    }
    address.sort();
    QCOMPARE(address, (QStringList{"1313 Grumble Street", "Fumeville, OR 97000"}));
}

QTEST_MAIN(TestRightToLeft)
#include "tst_righttoleft.moc"
