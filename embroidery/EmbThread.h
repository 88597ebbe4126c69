#pragma once

#include "embroidery/DesignText.h"

#include <cstddef>

#include <QList>
#include <QSharedPointer>
#include <QString>

namespace Embroidery {

// One thread colour of a design. Threads are shared between designs (palettes hand out their
// own objects), so nothing changes a thread once it stands in a thread list.
class EmbThread
{
public:
    EmbThread(quint32 colour, const QString& description, const QString& catalogNumber,
              const QString& brand, const QString& chart);
    EmbThread(int r, int g, int b, const QString& description, const QString& catalogNumber,
              const QString& brand, const QString& chart);
    virtual ~EmbThread();

    EmbThread(const EmbThread&) = default;
    EmbThread& operator=(const EmbThread&) = default;

    // ARGB; the alpha byte is always 0xFF.
    quint32 getRGB() const { return mColour; }
    int red() const { return int((mColour >> 16) & 0xFF); }
    int green() const { return int((mColour >> 8) & 0xFF); }
    int blue() const { return int(mColour & 0xFF); }
    // "#rrggbb", lower case.
    QString getHexColor() const;

    QString getDescription() const { return mDescription; }
    void setDescription(const QString& text) { mDescription = DesignText::shown(text); }
    QString getCatalogNumber() const { return mCatalogNumber; }
    void setCatalogNumber(const QString& text) { mCatalogNumber = DesignText::shown(text); }
    QString getDetails() const { return mDetails; }
    void setDetails(const QString& text) { mDetails = DesignText::shown(text); }
    QString getBrand() const { return mBrand; }
    void setBrand(const QString& text) { mBrand = DesignText::shown(text); }
    QString getChart() const { return mChart; }
    void setChart(const QString& text) { mChart = DesignText::shown(text); }
    QString getWeight() const { return mWeight; }
    void setWeight(const QString& text) { mWeight = DesignText::shown(text); }

private:
    quint32 mColour = 0xFF000000u;
    QString mDescription;
    QString mCatalogNumber;
    QString mDetails;
    QString mBrand;
    QString mChart;
    QString mWeight;
};

using EmbThreadPtr = QSharedPointer<EmbThread>;
using EmbThreadList = QList<QSharedPointer<EmbThread>>;

// One line of a brand's fixed colour chart.
struct ThreadChartEntry
{
    int r;
    int g;
    int b;
    const char* name;
    const char* catalogNumber;
};

// The chart's threads as objects of the brand's class T, in chart order.
template <typename T, std::size_t N>
EmbThreadList buildThreadChart(const ThreadChartEntry (&chart)[N])
{
    EmbThreadList list;
    list.reserve(qsizetype(N));
    for (const ThreadChartEntry& e : chart)
        list.append(T::create(e.r, e.g, e.b, QString::fromLatin1(e.name),
                              QString::fromLatin1(e.catalogNumber)));
    return list;
}

} // namespace Embroidery
