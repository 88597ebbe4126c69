#pragma once

#include "catalog/IFile.h"

#include <QByteArray>
#include <QImage>
#include <QWidget>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Project;

namespace catalogtest {

// A DST design: the outline of a widthMm by heightMm rectangle in stitches of at most 5 mm,
// in one thread of the given "#rrggbb,name,number" description.
QByteArray dstRectangle(int widthMm, int heightMm,
                        const QString& thread = QStringLiteral("#2255cc,Blue,1"));
// A catalog record with the metadata a read would have given it.
IFilePtr record(Project* project, const QString& path, const QSizeF& sizeMm, int stitches);

// poppler's command-line tools; the PDF checks skip without them.
bool popplerAvailable();
int pdfPageCount(const QString& pdf);
// "612 x 792" for US Letter, as pdfinfo prints it (in points, rounded).
QString pdfPageSize(const QString& pdf);
QString pdfTitle(const QString& pdf);
// The document's XMP packet.
QString pdfMetadata(const QString& pdf);
// The text of one page (1-based), words separated by single blanks.
QString pdfPageText(const QString& pdf, int page);
struct Word
{
    QString text;
    QRectF box; // in points from the page's top left
};
QList<Word> pdfWords(const QString& pdf, int page);
// One page as an image at the given resolution; null when pdftoppm failed.
QImage pdfPageImage(const QString& pdf, int page, int dpi);

// Answers the modal dialogs that open from now on, one handler each, in order; a handler gets
// the active modal widget. Whatever is left unanswered when it dies is reported by pending().
class ModalAnswers
{
public:
    using Handler = std::function<void(QWidget*)>;
    explicit ModalAnswers(QList<Handler> handlers);
    ~ModalAnswers();
    int pending() const { return int(mHandlers.size()); }
    // The texts (title, text, informative text) of every message box answered so far.
    QStringList boxTexts() const { return mBoxTexts; }

    // Handlers for message boxes.
    static Handler acceptBox();

private:
    void poll();

    QList<Handler> mHandlers;
    QStringList mBoxTexts;
    QPointer<QWidget> mLast;
    std::shared_ptr<bool> mGuard;
};

} // namespace catalogtest
