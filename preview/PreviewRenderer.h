#pragma once

#include "embroidery/EmbPattern.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QSharedPointer>
#include <QVector3D>
#include <QVector4D>

// Paints the stitches of a design as short shaded segments, so that the picture looks like
// thread lying on fabric: each segment is lit as a surface tilted away from its other end.
class PreviewRenderer
{
public:
    PreviewRenderer();
    virtual ~PreviewRenderer();

    // The whole design scaled so that its longer side is size pixels, on a transparent
    // background. Null for a null pattern and for a design with no stitch that covers a
    // distance: such a design has no preview, and a blank tile would pass for one.
    QImage render(const QSharedPointer<Embroidery::EmbPattern>& pattern, double size);
    // Whether the design has a stitch that covers a distance, as render() needs one.
    static bool hasVisibleStitch(const QSharedPointer<Embroidery::EmbPattern>& pattern);
    // Every stitch segment through the painter's current transformation.
    void paintOnto(QPainter& painter, const QSharedPointer<Embroidery::EmbPattern>& pattern);
    void drawThread(QPainter& painter, QPointF& from, const QPointF& to, const QColor& color);
    QLinearGradient buildGradient(const QPointF& from, const QPointF& to, const QColor& color);
    QColor shadeColor(QColor color, const QVector3D& normal);

    static QVector3D rgbVector(unsigned int rgb);
    static QVector4D rgbaVector(unsigned int rgba);
    static unsigned int rgbaColor(QVector4D& v);

private:
    // The fixed light, as every segment's shading uses it.
    struct Lighting
    {
        QVector3D direction;
        // The light's and the ambient colour's channels, each times its alpha: the first step
        // of every shade.
        QVector3D lightWeight;
        QVector3D ambientWeight;
    };
    Lighting lighting() const;
    // The lit colours at the two ends of a segment, as buildGradient places them.
    void segmentColors(const Lighting& lighting, const QPointF& from, const QPointF& to,
                       const QVector4D& color, QRgb& start, QRgb& end) const;
    QRgb shadeVector(const Lighting& lighting, const QVector4D& color,
                     const QVector3D& normal) const;
    void paintBlocks(QPainter& painter, const QList<Embroidery::StitchBlock>& blocks);
    // What paintBlocks paints through a scale-and-translate painter, written straight into the
    // pixels: the same shaded segments (4 design units wide, round ends, the gradient running
    // from end to end) without a pen, brush and gradient object per stitch.
    void rasterBlocks(QImage& image, const QList<Embroidery::StitchBlock>& blocks, double scale,
                      const QPointF& offset);

    const QColor lightColor;
    const QColor ambientColor;
    const QVector3D lightDirection;
    const float lightIntensity;
};
