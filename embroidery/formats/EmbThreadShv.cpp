#include "embroidery/formats/EmbThreadShv.h"

#include <iterator>

namespace Embroidery {

namespace {

// Position in this table is the index that design files store.
const ThreadChartEntry kShvChart[] = {
    {0, 0, 0, "Black", "0"},
    {0, 0, 255, "Blue", "1"},
    {51, 204, 102, "Green", "2"},
    {255, 0, 0, "Red", "3"},
    {255, 0, 255, "Purple", "4"},
    {255, 255, 0, "Yellow", "5"},
    {127, 127, 127, "Gray", "6"},
    {51, 154, 255, "Light Blue", "7"},
    {0, 255, 0, "Light Green", "8"},
    {255, 127, 0, "Orange", "9"},
    {255, 160, 180, "Pink", "10"},
    {153, 75, 0, "Brown", "11"},
    {255, 255, 255, "White", "12"},
    {0, 0, 0, "Black", "13"},
    {0, 0, 0, "Black", "14"},
    {0, 0, 0, "Black", "15"},
    {0, 0, 0, "Black", "16"},
    {0, 0, 0, "Black", "17"},
    {0, 0, 0, "Black", "18"},
    {255, 127, 127, "Light Red", "19"},
    {255, 127, 255, "Light Purple", "20"},
    {255, 255, 153, "Light Yellow", "21"},
    {192, 192, 192, "Light Gray", "22"},
    {0, 0, 0, "Black", "23"},
    {0, 0, 0, "Black", "24"},
    {255, 165, 65, "Light Orange", "25"},
    {255, 204, 204, "Light Pink", "26"},
    {175, 90, 10, "Light Brown", "27"},
    {0, 0, 0, "Black", "28"},
    {0, 0, 0, "Black", "29"},
    {0, 0, 0, "Black", "30"},
    {0, 0, 0, "Black", "31"},
    {0, 0, 0, "Black", "32"},
    {0, 0, 127, "Dark Blue", "33"},
    {0, 127, 0, "Dark Green", "34"},
    {127, 0, 0, "Dark Red", "35"},
    {127, 0, 127, "Dark Purple", "36"},
    {200, 200, 0, "Dark Yellow", "37"},
    {60, 60, 60, "Dark Gray", "38"},
    {0, 0, 0, "Black", "39"},
    {0, 0, 0, "Black", "40"},
    {232, 63, 0, "Dark Orange", "41"},
    {255, 102, 122, "Dark Pink", "42"},
};

} // namespace

EmbThreadShv::EmbThreadShv(int r, int g, int b, const QString& description,
                           const QString& catalogNumber)
    : EmbThread(r, g, b, description, catalogNumber, QStringLiteral("Shv"), QStringLiteral("Shv"))
{
}

EmbThreadShv::~EmbThreadShv() = default;

QSharedPointer<EmbThread> EmbThreadShv::create(int r, int g, int b, const QString& description,
                                               const QString& catalogNumber)
{
    return QSharedPointer<EmbThread>(new EmbThreadShv(r, g, b, description, catalogNumber));
}

EmbThreadList EmbThreadShv::getThreadSet()
{
    static const EmbThreadList chart = buildThreadChart<EmbThreadShv>(kShvChart);
    return chart;
}

} // namespace Embroidery
