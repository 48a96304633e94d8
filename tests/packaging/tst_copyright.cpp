// The package's copyright file states the license the program itself shows, word for word.
#include "shareware/frmLicense.h"

#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

namespace {

QString words(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

}  // namespace

class TestCopyright : public QObject {
    Q_OBJECT

private slots:
    void licenseIsTheAgreementShown()
    {
        QFile file(qEnvironmentVariable("GBX_COPYRIGHT_FILE"));
        QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
        const QString copyright = QString::fromUtf8(file.readAll());
        // The stand-alone License paragraph: its first line names the license, the text
        // follows after the line holding a lone dot, up to the end of the file.
        const QRegularExpressionMatch paragraph =
            QRegularExpression(
                QStringLiteral("\\nLicense: Grudgebox-freeware\\n(?: .*\\n)* \\.\\n((?: .*\\n)+)$"))
                .match(copyright);
        QVERIFY2(paragraph.hasMatch(), qPrintable(copyright));

        frmLicense window;
        const auto* agreement = window.findChild<QLabel*>(QStringLiteral("lblLicense"));
        QVERIFY(agreement);
        QCOMPARE(words(paragraph.captured(1)), words(agreement->text()));
        for (const QString& line : copyright.split(u'\n'))
            QVERIFY2(line.size() < 80, qPrintable(line));
    }
};

QTEST_MAIN(TestCopyright)
#include "tst_copyright.moc"
