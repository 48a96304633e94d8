/*
 * Finds PDFs that the print scheduler has finished writing, counts their pages and turns single
 * pages into PNG images. The constructor records what the directory already holds, so waitForPdf()
 * hands out later arrivals, each path once. It polls until the queue is empty and a new file can
 * be read by pdfinfo. Failures come back as nullopt or false, with the reason in m_error.
 */
#include "PrintQueue.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

namespace gbx::e2e {

PrintQueue::PrintQueue(const QProcessEnvironment& environment)
    : m_environment(environment), m_pdfDir(m_environment.value(QStringLiteral("GBX_PDF_DIR")))
{
    // m_seen is still empty here, so this lists the PDFs present at construction, and storing them
    // makes them old.
    const QStringList existing = unseenPdfs();
    m_seen = QSet<QString>(existing.begin(), existing.end());
}

QStringList PrintQueue::unseenPdfs() const
{
    QStringList paths;
    // Sorting by time puts the newest first; Reversed turns that round, so waitForPdf() meets the
    // oldest file first.
    const auto files = QDir(m_pdfDir).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files,
                                                    QDir::Time | QDir::Reversed);
    for (const QFileInfo& file : files) {
        if (!m_seen.contains(file.absoluteFilePath()))
            paths.append(file.absoluteFilePath());
    }
    return paths;
}

std::optional<QStringList> PrintQueue::queuedJobs()
{
    const auto output =
        runTool(QStringLiteral("lpstat"), {QStringLiteral("-o")}, m_environment, 10s, &m_error);
    if (!output)
        return std::nullopt;
    // Skipping empty parts makes empty output an empty list, which waitForPdf() takes to mean that
    // no job is queued.
    return QString::fromLocal8Bit(*output).split(u'\n', Qt::SkipEmptyParts);
}

std::optional<int> PrintQueue::pageCount(const QString& pdfPath)
{
    const auto info = runTool(QStringLiteral("pdfinfo"), {pdfPath}, m_environment, 10s, &m_error);
    static const QRegularExpression pages(QStringLiteral(R"(^Pages:\s*(\d+)\s*$)"),
                                          QRegularExpression::MultilineOption);
    // A file that pdfinfo cannot read, or output without a Pages line, gives nullopt, and
    // waitForPdf() then leaves the path unseen and tries it again on its next round.
    const auto match = info ? pages.match(QString::fromUtf8(*info)) : QRegularExpressionMatch();
    return match.hasMatch() ? std::optional(match.captured(1).toInt()) : std::nullopt;
}

std::optional<PrintedPdf> PrintQueue::waitForPdf(Milliseconds timeout)
{
    if (m_pdfDir.isEmpty()) {
        m_error = QStringLiteral("GBX_PDF_DIR is not set: load the cups service");
        return std::nullopt;
    }
    const QDeadlineTimer deadline(timeout);
    while (true) {
        const auto jobs = queuedJobs();
        if (!jobs)
            return std::nullopt;
        if (jobs->isEmpty()) {
            for (const QString& path : unseenPdfs()) {
                if (const auto pages = pageCount(path)) {
                    m_seen.insert(path);
                    return PrintedPdf{path, *pages};
                }
            }
        }
        // Checked after the look at the directory, so even a timeout of 0 looks once.
        if (deadline.hasExpired()) {
            m_error = QStringLiteral(
                          "no new complete PDF in %1 within %2 ms; queued jobs: %3; "
                          "the scheduler logs to %4")
                          .arg(m_pdfDir)
                          .arg(timeout.count())
                          .arg(jobs->isEmpty() ? QStringLiteral("none") : jobs->join(u"; "),
                               QDir(m_pdfDir).absoluteFilePath(QStringLiteral("../log/error_log")));
            return std::nullopt;
        }
        QThread::msleep(100);
    }
}

bool PrintQueue::renderPage(const QString& pdfPath, const QString& pngPath, int page, int dpi)
{
    if (!pngPath.endsWith(u".png")) {
        m_error = QStringLiteral("%1 does not end with .png").arg(pngPath);
        return false;
    }
    const QString number = QString::number(page);
    // With -singlefile pdftoppm adds the suffix itself, so it gets the path without its last four
    // characters: "out/a.png" is passed as "out/a".
    return runTool(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                    QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                    QStringLiteral("-singlefile"), pdfPath, pngPath.chopped(4)},
                   m_environment, 30s, &m_error)
        .has_value();
}

}  // namespace gbx::e2e
