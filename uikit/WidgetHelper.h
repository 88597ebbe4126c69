#pragma once

#include <QKeySequence>
#include <QList>
#include <QPixmap>
#include <QString>

class QLabel;
class QLayout;
class QShortcut;
class QWidget;

// Static helpers shared by the windows of the program: the dark-mode test, event filters,
// small layout builders, tab order and column widths, double-resolution pixmaps.
class WidgetHelper
{
public:
    WidgetHelper() = delete;

    // The program's one test for dark mode.
    static bool isDarkMode();

    static void ignoreWheelEvents(QWidget* widget);
    static void ignoreShortcutEvents(QWidget* widget);
    // On the widget and, each with a filter of its own, on every descendant widget.
    static void showToolTipsImmediately(QWidget* widget);
    static void disableToolTips(QWidget* widget);
    static void cloneToolTipsFromLabelsIntoBuddies(QWidget* widget);
    static void setMacSmallSizeAttributeOnWidgetTree(QWidget* widget);
    static void setExpanding(QWidget* widget, bool horizontal, bool vertical);
    static void setScaledFont(QWidget* widget, double factor);

    // A tooltip that shows text as written. Qt takes a tooltip that looks like markup for rich
    // text; such a text comes back escaped inside a paragraph that keeps its blanks and line
    // breaks, any other text unchanged.
    static QString plainToolTip(const QString& text);
    // A rich-text tooltip on lines of its own: Qt would otherwise wrap a short rich tooltip
    // to a narrow column, a word or a few characters per line.
    static QString unwrappedRichToolTip(const QString& html);

    // "|" separates columns and a line break separates rows of the compact help text.
    static QLabel* createHelpLabel(const QString& text, QWidget* parent);

    // A new container (child of parent) holding the given widgets, which may be null after
    // the first one.
    static QWidget* createHBoxLayout(QWidget* parent, QWidget* first, QWidget* second,
                                     QWidget* third, int spacing, int margin);
    static QWidget* createVBoxLayout(QWidget* parent, QWidget* first, QWidget* second,
                                     QWidget* third, int spacing, int margin);
    static QWidget* addStretchLeft(QWidget* parent, QWidget* widget, int margin);
    static QWidget* addStretchRight(QWidget* parent, QWidget* widget, int margin);

    // slot in the string form of Qt's connect (SLOT(...)).
    static QShortcut* createShortcut(QWidget* widget, const QKeySequence& key, const char* slot,
                                     bool alsoAmbiguous);

    // The nearest widget before this one in the focus chain that accepts focus; null when no
    // other widget of the chain does.
    static QWidget* previousFocusableWidget(QWidget* widget);
    static void recursivelyUpdateTabOrder(const QList<QWidget*>& widgets);
    static void equalizeFirstColumnWidth(const QList<QLayout*>& layouts);

    // Loads name, or its "@2x" sibling when the ratio is not 1 or name does not exist, and
    // scales it to width x height logical pixels (its own logical size when either is 0).
    static QPixmap deviceSpecificPixmap(const QString& name, double ratio, int width,
                                        int height);

    // name with "@2x" before its last dot.
    static QString doubleResolutionName(const QString& name);
};
