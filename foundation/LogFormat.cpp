#include "foundation/LogFormat.h"

#include <QBitArray>
#include <QEasingCurve>
#include <QEvent>
#include <QLocale>
#include <QRegularExpression>

namespace {

// Clears the space flag for the body; the matching finish() restores it and adds the blank.
inline void start(GDebug& dbg)
{
    dbg.nospace();
}

inline GDebug finish(GDebug& dbg)
{
    dbg.space();
    dbg.textStream() << ' ';
    return dbg;
}

struct EventName
{
    int type;
    const char* name;
};

const EventName kEventNames[] = {
    {0, "None"},
    {1, "Timer"},
    {2, "MouseButtonPress"},
    {3, "MouseButtonRelease"},
    {4, "MouseButtonDblClick"},
    {5, "MouseMove"},
    {6, "KeyPress"},
    {7, "KeyRelease"},
    {8, "FocusIn"},
    {9, "FocusOut"},
    {10, "Enter"},
    {11, "Leave"},
    {12, "Paint"},
    {13, "Move"},
    {14, "Resize"},
    {17, "Show"},
    {18, "Hide"},
    {19, "Close"},
    {21, "ParentChange"},
    {22, "ThreadChange"},
    {23, "FocusAboutToChange"},
    {24, "WindowActivate"},
    {25, "WindowDeactivate"},
    {26, "ShowToParent"},
    {27, "HideToParent"},
    {31, "Wheel"},
    {33, "WindowTitleChange"},
    {34, "WindowIconChange"},
    {35, "ApplicationWindowIconChange"},
    {36, "ApplicationFontChange"},
    {37, "ApplicationLayoutDirectionChange"},
    {38, "ApplicationPaletteChange"},
    {39, "PaletteChange"},
    {40, "Clipboard"},
    {43, "MetaCall"},
    {50, "SockAct"},
    {51, "ShortcutOverride"},
    {52, "DeferredDelete"},
    {60, "DragEnter"},
    {61, "DragMove"},
    {62, "DragLeave"},
    {63, "Drop"},
    {68, "ChildAdded"},
    {69, "ChildPolished"},
    {71, "ChildRemoved"},
    {74, "PolishRequest"},
    {75, "Polish"},
    {76, "LayoutRequest"},
    {77, "UpdateRequest"},
    {78, "UpdateLater"},
    {82, "ContextMenu"},
    {83, "InputMethod"},
    {87, "TabletMove"},
    {88, "LocaleChange"},
    {89, "LanguageChange"},
    {90, "LayoutDirectionChange"},
    {92, "TabletPress"},
    {93, "TabletRelease"},
    {94, "OkRequest"},
    {96, "IconDrag"},
    {97, "FontChange"},
    {98, "EnabledChange"},
    {99, "ActivationChange"},
    {100, "StyleChange"},
    {101, "IconTextChange"},
    {102, "ModifiedChange"},
    {103, "WindowBlocked"},
    {104, "WindowUnblocked"},
    {105, "WindowStateChange"},
    {109, "MouseTrackingChange"},
    {110, "ToolTip"},
    {111, "WhatsThis"},
    {112, "StatusTip"},
    {113, "ActionChanged"},
    {114, "ActionAdded"},
    {115, "ActionRemoved"},
    {116, "FileOpen"},
    {117, "Shortcut"},
    {118, "WhatsThisClicked"},
    {120, "ToolBarChange"},
    {121, "ApplicationActivate"},
    {122, "ApplicationDeactivate"},
    {123, "QueryWhatsThis"},
    {124, "EnterWhatsThisMode"},
    {125, "LeaveWhatsThisMode"},
    {126, "ZOrderChange"},
    {127, "HoverEnter"},
    {128, "HoverLeave"},
    {129, "HoverMove"},
    {131, "ParentAboutToChange"},
    {132, "WinEventAct"},
    {155, "GraphicsSceneMouseMove"},
    {156, "GraphicsSceneMousePress"},
    {157, "GraphicsSceneMouseRelease"},
    {158, "GraphicsSceneMouseDoubleClick"},
    {159, "GraphicsSceneContextMenu"},
    {160, "GraphicsSceneHoverEnter"},
    {161, "GraphicsSceneHoverMove"},
    {162, "GraphicsSceneHoverLeave"},
    {163, "GraphicsSceneHelp"},
    {164, "GraphicsSceneDragEnter"},
    {165, "GraphicsSceneDragMove"},
    {166, "GraphicsSceneDragLeave"},
    {167, "GraphicsSceneDrop"},
    {168, "GraphicsSceneWheel"},
    {169, "KeyboardLayoutChange"},
    {170, "DynamicPropertyChange"},
    {171, "TabletEnterProximity"},
    {172, "TabletLeaveProximity"},
    {173, "NonClientAreaMouseMove"},
    {174, "NonClientAreaMouseButtonPress"},
    {175, "NonClientAreaMouseButtonRelease"},
    {176, "NonClientAreaMouseButtonDblClick"},
    {177, "MacSizeChange"},
    {178, "ContentsRectChange"},
    {181, "GraphicsSceneResize"},
    {182, "GraphicsSceneMove"},
    {183, "CursorChange"},
    {184, "ToolTipChange"},
    {186, "GrabMouse"},
    {187, "UngrabMouse"},
    {188, "GrabKeyboard"},
    {189, "UngrabKeyboard"},
    {192, "StateMachineSignal"},
    {193, "StateMachineWrapped"},
    {194, "TouchBegin"},
    {195, "TouchUpdate"},
    {196, "TouchEnd"},
    {198, "Gesture"},
    {199, "RequestSoftwareInputPanel"},
    {200, "CloseSoftwareInputPanel"},
    {202, "GestureOverride"},
    {203, "WinIdChange"},
    {204, "ScrollPrepare"},
    {205, "Scroll"},
    {206, "Expose"},
    {207, "InputMethodQuery"},
    {208, "OrientationChange"},
    {209, "TouchCancel"},
    {212, "PlatformPanel"},
    {214, "ApplicationStateChange"},
};

QString pointText(int x, int y)
{
    return QStringLiteral("(%1,%2)").arg(x).arg(y);
}

QString pointText(double x, double y)
{
    return QStringLiteral("(%1,%2)").arg(QString::number(x, 'g', 8), QString::number(y, 'g', 8));
}

template <typename Polygon> GDebug writePolygon(GDebug dbg, const Polygon& polygon)
{
    if (!dbg.isActive())
        return dbg;
    start(dbg);
    dbg << "[ ";
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        if (i > 0)
            dbg << " ";
        dbg << pointText(polygon.at(i).x(), polygon.at(i).y()).toUtf8().constData();
    }
    dbg << " ]";
    return finish(dbg);
}

// Types without an operator of their own; none of them may be handed back to the variant
// operator as the same variant, which would never end.
bool writeSpecialValue(GDebug& dbg, const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::QBitArray: {
        const QBitArray bits = value.toBitArray();
        QString text;
        text.reserve(bits.size());
        for (qsizetype i = 0; i < bits.size(); ++i)
            text += bits.testBit(i) ? QLatin1Char('1') : QLatin1Char('0');
        dbg << text;
        return true;
    }
    case QMetaType::QLocale:
        dbg << value.value<QLocale>().name();
        return true;
    case QMetaType::QEasingCurve:
        dbg << QStringLiteral("QEasingCurve(%1)").arg(int(value.value<QEasingCurve>().type()));
        return true;
    case QMetaType::QRegularExpression:
        dbg << value.value<QRegularExpression>().pattern();
        return true;
    default:
        return false;
    }
}

} // namespace

const char* eventTypeName(int type)
{
    for (const EventName& entry : kEventNames) {
        if (entry.type == type)
            return entry.name;
    }
    return "UNKNOWN";
}

GDebug operator<<(GDebug dbg, const QSize& value)
{
    if (!dbg.isActive())
        return dbg;
    start(dbg);
    dbg << "QSize(" << value.width() << ", " << value.height() << ')';
    return finish(dbg);
}

GDebug operator<<(GDebug dbg, const QSizeF& value)
{
    if (!dbg.isActive())
        return dbg;
    start(dbg);
    dbg << "QSizeF(" << value.width() << ", " << value.height() << ')';
    return finish(dbg);
}

GDebug operator<<(GDebug dbg, const QPoint& value)
{
    if (!dbg.isActive())
        return dbg;
    start(dbg);
    dbg << "QPoint(" << value.x() << ", " << value.y() << ')';
    return finish(dbg);
}

GDebug operator<<(GDebug dbg, const QPointF& value)
{
    if (!dbg.isActive())
        return dbg;
    start(dbg);
    dbg << "QPointF(" << value.x() << ", " << value.y() << ')';
    return finish(dbg);
}

GDebug operator<<(GDebug dbg, const QRect& value)
{
    if (!dbg.isActive())
        return dbg;
    start(dbg);
    dbg << "QRect(" << value.x() << ", " << value.y() << ", " << (value.right() - value.left() + 1)
        << ", " << (value.bottom() - value.top() + 1) << ')';
    return finish(dbg);
}

GDebug operator<<(GDebug dbg, const QRectF& value)
{
    if (!dbg.isActive())
        return dbg;
    start(dbg);
    dbg << "QRectF(" << value.x() << ", " << value.y() << ", " << value.width() << ", "
        << value.height() << ')';
    return finish(dbg);
}

GDebug operator<<(GDebug dbg, const QLine& value)
{
    if (!dbg.isActive())
        return dbg;
    start(dbg);
    dbg << "QLine(";
    dbg = dbg << value.p1();
    dbg << " - ";
    dbg = dbg << value.p2();
    dbg << ')';
    return finish(dbg);
}

GDebug operator<<(GDebug dbg, const QLineF& value)
{
    if (!dbg.isActive())
        return dbg;
    start(dbg);
    dbg << "QLineF(";
    dbg = dbg << value.p1();
    dbg << " - ";
    dbg = dbg << value.p2();
    dbg << ')';
    return finish(dbg);
}

GDebug operator<<(GDebug dbg, const QPolygon& value)
{
    return writePolygon(dbg, value);
}

GDebug operator<<(GDebug dbg, const QPolygonF& value)
{
    return writePolygon(dbg, value);
}

GDebug operator<<(GDebug dbg, const QVector2D& value)
{
    if (!dbg.isActive())
        return dbg;
    start(dbg);
    dbg << "QVector2D(" << value.x() << ", " << value.y() << ')';
    return finish(dbg);
}

GDebug operator<<(GDebug dbg, const QVector3D& value)
{
    if (!dbg.isActive())
        return dbg;
    start(dbg);
    dbg << "QVector3D(" << value.x() << ", " << value.y() << ", " << value.z() << ')';
    return finish(dbg);
}

GDebug operator<<(GDebug dbg, const QDate& value)
{
    if (!dbg.isActive())
        return dbg;
    start(dbg);
    dbg << "QDate(" << value.toString(QStringLiteral("yyyy-MM-dd")) << ')';
    return finish(dbg);
}

GDebug operator<<(GDebug dbg, const QTime& value)
{
    if (!dbg.isActive())
        return dbg;
    start(dbg);
    dbg << "QTime(" << value.toString(QStringLiteral("hh:mm:ss")) << ')';
    return finish(dbg);
}

GDebug operator<<(GDebug dbg, const QDateTime& value)
{
    if (!dbg.isActive())
        return dbg;
    start(dbg);
    dbg << "QDateTime(" << value.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) << ')';
    return finish(dbg);
}

GDebug operator<<(GDebug dbg, const QUrl& value)
{
    if (!dbg.isActive())
        return dbg;
    start(dbg);
    dbg << "QUrl(" << value.toString() << ')';
    return finish(dbg);
}

GDebug operator<<(GDebug dbg, const QEvent* event)
{
    if (!dbg.isActive())
        return dbg;
    start(dbg);
    if (event)
        dbg << "QEvent(" << QString::fromLatin1(eventTypeName(int(event->type()))) << ')';
    else
        dbg << "QEvent(null)";
    return finish(dbg);
}

GDebug operator<<(GDebug dbg, const QVariant& value)
{
    if (!dbg.isActive())
        return dbg;
    start(dbg);
    dbg << "QVariant(" << value.typeName() << ", ";
    const int type = value.metaType().id();
    switch (type) {
    case QMetaType::UnknownType:
        dbg << "unknown";
        break;
    case QMetaType::Bool:
        dbg << (value.toBool() ? "true" : "false");
        break;
    case QMetaType::Int:
        dbg << value.toInt();
        break;
    case QMetaType::UInt:
        dbg << value.toUInt();
        break;
    case QMetaType::LongLong:
        dbg << value.toLongLong();
        break;
    case QMetaType::ULongLong:
        dbg << value.toULongLong();
        break;
    case QMetaType::Double:
        dbg << value.toDouble();
        break;
    case QMetaType::Char:
        dbg << '\'' << value.value<char>() << '\'';
        break;
    case QMetaType::QString:
        dbg << value.toString();
        break;
    case QMetaType::QByteArray:
        dbg << value.toByteArray();
        break;
    case QMetaType::QStringList:
        dbg = debugPrintListElements(dbg, "QList", value.toStringList());
        break;
    case QMetaType::QVariantList:
        dbg = debugPrintListElements(dbg, "QList", value.toList());
        break;
    case QMetaType::QVariantMap:
        dbg = dbg << value.toMap();
        break;
    case QMetaType::QVariantHash:
        dbg = dbg << value.toHash();
        break;
    case QMetaType::QDate:
        dbg = dbg << value.toDate();
        break;
    case QMetaType::QTime:
        dbg = dbg << value.toTime();
        break;
    case QMetaType::QDateTime:
        dbg = dbg << value.toDateTime();
        break;
    case QMetaType::QUrl:
        dbg = dbg << value.toUrl();
        break;
    case QMetaType::QRect:
        dbg = dbg << value.toRect();
        break;
    case QMetaType::QRectF:
        dbg = dbg << value.toRectF();
        break;
    case QMetaType::QSize:
        dbg = dbg << value.toSize();
        break;
    case QMetaType::QSizeF:
        dbg = dbg << value.toSizeF();
        break;
    case QMetaType::QLine:
        dbg = dbg << value.toLine();
        break;
    case QMetaType::QLineF:
        dbg = dbg << value.toLineF();
        break;
    case QMetaType::QPoint:
        dbg = dbg << value.toPoint();
        break;
    case QMetaType::QPointF:
        dbg = dbg << value.toPointF();
        break;
    default:
        if (!writeSpecialValue(dbg, value))
            dbg << value.toString();
        break;
    }
    dbg.nospace();
    dbg << ')';
    return finish(dbg);
}

GDebug operator<<(GDebug dbg, const QMap<QString, QVariant>& map)
{
    if (!dbg.isActive())
        return dbg;
    start(dbg);
    dbg << "QMap(";
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        dbg << '(' << it.key() << ", ";
        dbg = dbg << it.value();
        dbg << ')';
    }
    dbg << ')';
    return finish(dbg);
}

GDebug operator<<(GDebug dbg, const QHash<QString, QVariant>& hash)
{
    if (!dbg.isActive())
        return dbg;
    start(dbg);
    dbg << "QHash(";
    bool first = true;
    for (auto it = hash.cbegin(); it != hash.cend(); ++it) {
        if (!first)
            dbg << ',';
        first = false;
        dbg << it.key() << '=';
        dbg = dbg << it.value();
    }
    dbg << ')';
    return finish(dbg);
}

GDebug debugPrintListElements(GDebug dbg, const char* name, const QList<QVariant>& list)
{
    if (!dbg.isActive())
        return dbg;
    start(dbg);
    dbg << name;
    if (list.isEmpty()) {
        dbg << "()";
        return finish(dbg);
    }
    dbg << '(';
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0)
            dbg << ", ";
        dbg = dbg << list.at(i);
    }
    dbg << ')';
    return finish(dbg);
}

GDebug debugPrintListElements(GDebug dbg, const char* name, const QList<QString>& list)
{
    if (!dbg.isActive())
        return dbg;
    start(dbg);
    dbg << name;
    if (list.isEmpty()) {
        dbg << "()";
        return finish(dbg);
    }
    dbg << '(';
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0)
            dbg << ", ";
        dbg << list.at(i);
    }
    dbg << ')';
    return finish(dbg);
}
