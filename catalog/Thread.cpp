#include "catalog/Thread.h"

#include "catalog/Project.h"

const QString Thread::ElementName = QStringLiteral("thread");
const QString Thread::kColor = QStringLiteral("color");
const QString Thread::kColorName = QStringLiteral("color_name");
const QString Thread::kChart = QStringLiteral("chart");
const QString Thread::kId = QStringLiteral("id");

namespace {

GProject* documentOf(Project* project)
{
    return project;
}

} // namespace

Thread::Thread(Project* project)
    : PropertyStructStatic(documentOf(project)), mColor(documentOf(project), QColor()),
      mColorName(documentOf(project), QString()), mChart(documentOf(project), QString()),
      mId(documentOf(project), -1)
{
    adoptMembers();
}

Thread::~Thread()
{
    for (const PropertyStructSchema::Entry& entry : staticSchema()->entries)
        entry.accessor(this)->setParent(nullptr);
}

const PropertyStructSchema* Thread::staticSchema()
{
    static const PropertyStructSchema schema(
        {
            field(&Thread::mColor, kColor),
            field(&Thread::mColorName, kColorName),
            field(&Thread::mChart, kChart),
            field(&Thread::mId, kId),
        },
        nullptr);
    return &schema;
}

const PropertyStructSchema* Thread::schema() const
{
    return staticSchema();
}

PropertyStructStatic* Thread::defaultPrototype() const
{
    return PropertyDefaultPrototype<Thread>::sInstance;
}

QColor Thread::color() const
{
    return mColor.value();
}

void Thread::setColor(const QColor& color)
{
    mColor.setValueWithoutUndoAndAnnounceChange(color);
}

PropertyColor* Thread::colorProp()
{
    return &mColor;
}

QString Thread::colorName() const
{
    return mColorName.value();
}

void Thread::setColorName(const QString& name)
{
    mColorName.setValueWithoutUndoAndAnnounceChange(name);
}

PropertyString* Thread::colorNameProp()
{
    return &mColorName;
}

QString Thread::chart() const
{
    return mChart.value();
}

void Thread::setChart(const QString& chart)
{
    mChart.setValueWithoutUndoAndAnnounceChange(chart);
}

PropertyString* Thread::chartProp()
{
    return &mChart;
}

int Thread::id() const
{
    return mId.value();
}

void Thread::setId(int id)
{
    mId.setValueWithoutUndoAndAnnounceChange(id);
}

PropertyInt* Thread::idProp()
{
    return &mId;
}
