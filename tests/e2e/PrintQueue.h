// The private print scheduler's default queue, which writes each job as a PDF into
// $GBX_PDF_DIR.
#pragma once

#include "Services.h"

#include <QProcessEnvironment>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace gbx::e2e {

struct PrintedPdf {
    QString path;
    int pages = 0;
};

class PrintQueue {
public:
    // PDFs already in the directory count as seen.
    explicit PrintQueue(const QProcessEnvironment& environment);

    // The oldest PDF not returned before, once no job is queued and the file is complete.
    [[nodiscard]] std::optional<PrintedPdf> waitForPdf(Milliseconds timeout = 30s);
    [[nodiscard]] std::optional<QStringList> queuedJobs();
    [[nodiscard]] bool renderPage(const QString& pdfPath, const QString& pngPath, int page = 1,
                                  int dpi = 60);
    QString errorString() const { return m_error; }

private:
    QStringList unseenPdfs() const;
    std::optional<int> pageCount(const QString& pdfPath);

    QProcessEnvironment m_environment;
    QString m_pdfDir;
    QSet<QString> m_seen;
    QString m_error;
};

}  // namespace gbx::e2e
