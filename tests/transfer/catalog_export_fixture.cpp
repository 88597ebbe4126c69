#include "catalog_export_fixture.h"

#include "catalog/File.h"
#include "catalog/Project.h"
#include "support/embroidery/builders_formats.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

namespace catalogtest {

namespace {

// Steps of at most 5 mm from one corner to the next.
void lineTo(QByteArray& out, QPoint& at, const QPoint& to)
{
    while (at != to) {
        const int dx = qBound(-50, to.x() - at.x(), 50);
        const int dy = qBound(-50, to.y() - at.y(), 50);
        out += ebtest::dstRecord(dx, dy);
        at += QPoint(dx, dy);
    }
}

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString infoField(const QString& pdf, const QString& field)
{
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(info);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

} // namespace

QByteArray dstRectangle(int widthMm, int heightMm, const QString& thread)
{
    QByteArray out = ebtest::dstHeader({QStringLiteral("LA:rect"), QStringLiteral("TC:") + thread});
    QPoint at(0, 0);
    const int w = widthMm * 10;
    const int h = heightMm * 10;
    for (const QPoint& corner : {QPoint(w, 0), QPoint(w, h), QPoint(0, h), QPoint(0, 0)})
        lineTo(out, at, corner);
    // A diagonal gives the preview something inside the frame.
    lineTo(out, at, QPoint(w, h));
    out += ebtest::dstRecord(0, 0, 'E');
    return out;
}

IFilePtr record(Project* project, const QString& path, const QSizeF& sizeMm, int stitches)
{
    QSharedPointer<File> file(new File(project));
    file->setAbsoluteFilePath(path);
    file->setDesignSize(sizeMm);
    file->setStitchCount(stitches);
    return file;
}

bool popplerAvailable()
{
    for (const char* tool : {"pdfinfo", "pdftotext", "pdftoppm"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return false;
    }
    return true;
}

int pdfPageCount(const QString& pdf)
{
    bool ok = false;
    const int pages = infoField(pdf, QStringLiteral("Pages")).toInt(&ok);
    return ok ? pages : -1;
}

QString pdfPageSize(const QString& pdf)
{
    const QString size = infoField(pdf, QStringLiteral("Page size"));
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^([\\d.]+) x ([\\d.]+)")).match(size);
    if (!m.hasMatch())
        return QString();
    return QStringLiteral("%1 x %2")
        .arg(qRound(m.captured(1).toDouble()))
        .arg(qRound(m.captured(2).toDouble()));
}

QString pdfTitle(const QString& pdf)
{
    return infoField(pdf, QStringLiteral("Title"));
}

QString pdfMetadata(const QString& pdf)
{
    return run(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), pdf});
}

QString pdfPageText(const QString& pdf, int page)
{
    const QString text = run(QStringLiteral("pdftotext"),
                             {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                              QString::number(page), pdf, QStringLiteral("-")});
    return text.simplified();
}

QList<Word> pdfWords(const QString& pdf, int page)
{
    const QString html = run(QStringLiteral("pdftotext"),
                             {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                              QStringLiteral("-l"), QString::number(page), pdf,
                              QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<Word> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        QString text = m.captured(5);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words.append(Word{text, QRectF(topLeft, bottomRight)});
    }
    return words;
}

QImage pdfPageImage(const QString& pdf, int page, int dpi)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
         QString::number(page), QStringLiteral("-l"), QString::number(page),
         QStringLiteral("-singlefile"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

ModalAnswers::ModalAnswers(QList<Handler> handlers)
    : mHandlers(std::move(handlers))
    , mGuard(std::make_shared<bool>(true))
{
    poll();
}

ModalAnswers::~ModalAnswers()
{
    *mGuard = false;
}

void ModalAnswers::poll()
{
    if (mHandlers.isEmpty())
        return;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != mLast && modal->isVisible()) {
        mLast = modal;
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            mBoxTexts << box->text() + QLatin1Char('\n') + box->informativeText();
        const Handler handler = mHandlers.takeFirst();
        handler(modal);
    }
    std::weak_ptr<bool> guard = mGuard;
    QTimer::singleShot(10, [this, guard] {
        if (auto alive = guard.lock(); alive && *alive)
            poll();
    });
}

ModalAnswers::Handler ModalAnswers::acceptBox()
{
    return [](QWidget* widget) {
        if (auto* box = qobject_cast<QMessageBox*>(widget))
            box->accept();
    };
}

} // namespace catalogtest
