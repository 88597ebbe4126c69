#include "embroidery/EmbThread.h"

#include "embroidery/DesignText.h"

namespace Embroidery {

EmbThread::EmbThread(quint32 colour, const QString& description, const QString& catalogNumber,
                     const QString& brand, const QString& chart)
    : mColour(colour | 0xFF000000u), mDescription(DesignText::shown(description)),
      mCatalogNumber(DesignText::shown(catalogNumber)), mBrand(DesignText::shown(brand)),
      mChart(DesignText::shown(chart))
{
}

EmbThread::EmbThread(int r, int g, int b, const QString& description, const QString& catalogNumber,
                     const QString& brand, const QString& chart)
    : mColour(0xFF000000u | (quint32(r & 0xFF) << 16) | (quint32(g & 0xFF) << 8) |
              quint32(b & 0xFF)),
      mDescription(DesignText::shown(description)),
      mCatalogNumber(DesignText::shown(catalogNumber)), mBrand(DesignText::shown(brand)),
      mChart(DesignText::shown(chart))
{
}

EmbThread::~EmbThread() = default;

QString EmbThread::getHexColor() const
{
    return QStringLiteral("#%1").arg(mColour & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
}

} // namespace Embroidery
