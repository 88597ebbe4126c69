#pragma once

#include "embroidery/EmbPoints.h"
#include "embroidery/EmbThread.h"

#include <QList>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QSharedPointer>
#include <QSizeF>
#include <QString>

namespace Embroidery {

// Command code stored with every point. Consumers test only the low byte.
enum EmbCommand : int
{
    STITCH = 0,
    MOVE = 1,
    TRIM = 2,
    STOP = 3,
    END = 4,
    COLOR_CHANGE = 5,
    SEQUIN_MODE = 6,
    SEQUIN_EJECT = 7,
};

// One polyline to paint: its points in 0.1 mm and the thread to paint it with.
struct StitchBlock
{
    QList<QPointF> points;
    QSharedPointer<EmbThread> thread;
};

class EmbPattern;
using EmbPatternPtr = QSharedPointer<EmbPattern>;

// One embroidery design: points with commands, threads and text metadata. Coordinates are in
// 0.1 mm with y growing downward.
class EmbPattern
{
public:
    static const QString PROP_FILENAME;
    static const QString PROP_NAME;
    static const QString PROP_CATEGORY;
    static const QString PROP_AUTHOR;
    static const QString PROP_KEYWORDS;
    static const QString PROP_COMMENTS;

    EmbPattern();
    virtual ~EmbPattern();
    EmbPattern(const EmbPattern&) = delete;
    EmbPattern& operator=(const EmbPattern&) = delete;

    static EmbPatternPtr create();

    // Absolute forms.
    void stitchAbs(float x, float y) { append(x, y, STITCH); }
    void addStitchAbs(float x, float y, int command) { append(x, y, command); }
    void moveAbs(float x, float y) { append(x, y, MOVE); }
    // Forms relative to the previous point.
    void stitch(float dx, float dy) { append(mPreviousX + dx, mPreviousY + dy, STITCH); }
    void addStitchRel(float dx, float dy, int command)
    {
        append(mPreviousX + dx, mPreviousY + dy, command);
    }
    void move(float dx, float dy) { append(mPreviousX + dx, mPreviousY + dy, MOVE); }
    void trim(float dx, float dy) { append(mPreviousX + dx, mPreviousY + dy, TRIM); }
    void trim() { append(mPreviousX, mPreviousY, TRIM); }
    void stop(float dx, float dy) { append(mPreviousX + dx, mPreviousY + dy, STOP); }
    void stop() { append(mPreviousX, mPreviousY, STOP); }
    void end(float dx, float dy) { append(mPreviousX + dx, mPreviousY + dy, END); }
    void end() { append(mPreviousX, mPreviousY, END); }
    void color_change(float dx, float dy)
    {
        append(mPreviousX + dx, mPreviousY + dy, COLOR_CHANGE);
    }
    void color_change() { append(mPreviousX, mPreviousY, COLOR_CHANGE); }
    void sequin_mode(float dx, float dy) { append(mPreviousX + dx, mPreviousY + dy, SEQUIN_MODE); }
    void sequin_mode() { append(mPreviousX, mPreviousY, SEQUIN_MODE); }
    void sequin_eject(float dx, float dy)
    {
        append(mPreviousX + dx, mPreviousY + dy, SEQUIN_EJECT);
    }
    void sequin_eject() { append(mPreviousX, mPreviousY, SEQUIN_EJECT); }

    // Makes room for n points ahead of a reading pass; stores none.
    void reservePoints(qsizetype n) { mPoints->reservePoints(n); }
    // A reading pass stores at most limit points: one more throws std::length_error (see
    // PointsDirect::setPointLimit). Set before the pass.
    void setPointLimit(qsizetype limit) { mPoints->setPointLimit(limit); }
    bool isAtPointLimit() const { return mPoints->isAtPointLimit(); }

    QPointF previousPosition() const { return QPointF(mPreviousX, mPreviousY); }

    // Number of points, whatever their commands.
    int getStitchCount() const;
    int size() const;
    // Number of stored coordinates (twice the point count).
    int stitchCount() const;
    // No points and no threads.
    bool isEmpty() const;
    // The design has a point other than an end mark, so its bounds describe something to
    // measure. Without points the bounds are the sentinels (see PointsDirect), and an empty
    // file of a format that closes with an end mark holds only that mark: neither may be used
    // for sizes or scales.
    bool hasBounds() const;
    // Width and height of the bounds in millimetres, or -1 x -1 when the design has no bounds.
    // What every display, filter or record of a design's size takes.
    QSizeF designSizeMm() const;

    float getX(int index) const;
    float getY(int index) const;
    int getData(int index) const;
    void setLocation(int index, float x, float y);

    double getWidth() const;
    double getHeight() const;
    float getMinX() const;
    float getMaxX() const;
    float getMinY() const;
    float getMaxY() const;
    QRectF boundingRect() const;

    const QSharedPointer<DataPoints>& points() const { return mPoints; }

    void addThread(const QSharedPointer<EmbThread>& thread);
    EmbThreadList threadList() const { return mThreads; }
    void setThreadList(const EmbThreadList& threads) { mThreads = threads; }
    // Number of colour blocks.
    int getThreadCount() const;
    // Appends random greys until entry index exists; returns that entry (may be null).
    QSharedPointer<EmbThread> threadForIndex(int index);
    static QSharedPointer<EmbThread> getRandomThread();
    // Makes the thread list fit the colour blocks and replaces null entries.
    void fixupThreadList();
    QList<StitchBlock> asStitchBlock();

    bool preferExternalColorFile() const { return mPreferExternalColorFile; }
    void setPreferExternalColorFile(bool prefer) { mPreferExternalColorFile = prefer; }

    QMap<QString, QString> getMetadata() const { return mMetadata; }
    void setMetadata(const QString& key, const QString& value);
    QString metadata(const QString& key, const QString& defaultValue = QString()) const;
    QString getName() const;
    void setName(const QString& text);
    void setCategory(const QString& text);
    void setAuthor(const QString& text);
    void setKeywords(const QString& text);
    void setComments(const QString& text);

    QString fileName() const { return mFileName; }
    void setFileName(const QString& fileName) { mFileName = fileName; }
    QString format() const { return mFormat; }
    void setFormat(const QString& format) { mFormat = format; }

private:
    void append(float x, float y, int command)
    {
        mPoints->appendPoint(x, y, command);
        mPreviousX = x;
        mPreviousY = y;
    }

    float mPreviousX = 0.0f;
    float mPreviousY = 0.0f;
    QString mFileName;
    QMap<QString, QString> mMetadata;
    QString mFormat;
    QSharedPointer<DataPoints> mPoints;
    EmbThreadList mThreads;
    bool mPreferExternalColorFile = false;
};

} // namespace Embroidery
