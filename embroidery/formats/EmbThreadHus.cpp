#include "embroidery/formats/EmbThreadHus.h"

#include <iterator>

namespace Embroidery {

namespace {

// Position in this table is the index that design files store.
const ThreadChartEntry kHusChart[] = {
    {0, 0, 0, "Black", ""},
    {0, 0, 255, "Blue", ""},
    {0, 255, 0, "Light Green", ""},
    {255, 0, 0, "Red", ""},
    {255, 0, 255, "Purple", ""},
    {255, 255, 0, "Yellow", ""},
    {127, 127, 127, "Gray", ""},
    {51, 154, 255, "Light Blue", ""},
    {51, 204, 102, "Green", ""},
    {255, 127, 0, "Orange", ""},
    {255, 160, 180, "Pink", ""},
    {153, 75, 0, "Brown", ""},
    {255, 255, 255, "White", ""},
    {0, 0, 127, "Dark Blue", ""},
    {0, 127, 0, "Dark Green", ""},
    {127, 0, 0, "Dark Red", ""},
    {255, 127, 127, "Light Red", ""},
    {127, 0, 127, "Dark Purple", ""},
    {255, 127, 255, "Light Purple", ""},
    {200, 200, 0, "Dark Yellow", ""},
    {255, 255, 153, "Light Yellow", ""},
    {60, 60, 60, "Dark Gray", ""},
    {192, 192, 192, "Light Gray", ""},
    {232, 63, 0, "Dark Orange", ""},
    {255, 165, 65, "Light Orange", ""},
    {255, 102, 122, "Dark Pink", ""},
    {255, 204, 204, "Light Pink", ""},
    {115, 40, 0, "Dark Brown", ""},
    {175, 90, 10, "Light Brown", ""},
};

} // namespace

EmbThreadHus::EmbThreadHus(int r, int g, int b, const QString& description,
                           const QString& catalogNumber)
    : EmbThread(r, g, b, description, catalogNumber, QStringLiteral("Husqvarna"),
                QStringLiteral("Husqvarna"))
{
}

EmbThreadHus::~EmbThreadHus() = default;

QSharedPointer<EmbThread> EmbThreadHus::create(int r, int g, int b, const QString& description,
                                               const QString& catalogNumber)
{
    return QSharedPointer<EmbThread>(new EmbThreadHus(r, g, b, description, catalogNumber));
}

EmbThreadList EmbThreadHus::getThreadSet()
{
    static const EmbThreadList chart = buildThreadChart<EmbThreadHus>(kHusChart);
    return chart;
}

} // namespace Embroidery
