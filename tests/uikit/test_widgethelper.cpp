/*
 * Tests the static WidgetHelper functions: each slot builds throwaway widgets, calls one helper
 * and checks the resulting widget state, layout, focus chain, tooltip text or pixmap.
 * CountingWidget records which event kinds get past any installed filter. sendAll feeds it one
 * wheel, one shortcut-override and one key-release event, so a filter shows up as a zero count for
 * its kind and a count of one for the others. Data-driven slots pair a _data function, which
 * declares columns and rows, with a test that fetches them; QtTest runs the test once per row.
 * writePixmap creates the PNG files on disk that the pixmap lookup tests read back.
 */
#include "uikit/EventEater.h"
#include "uikit/WidgetHelper.h"
#include "support/main/TestMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QWheelEvent>
#include <QtTest>

namespace {

// Counts the events that reach the widget past its filters.
class CountingWidget : public QWidget
{
public:
    // Counters start at zero and each rises by one per event of its kind that reaches event(); the
    // tests expect either 0 or 1.
    int wheels = 0;
    int overrides = 0;
    int keys = 0;
    int toolTips = 0;

protected:
    // Event filters installed on this widget run before event(), so an event a filter swallows is
    // never counted here.
    bool event(QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Wheel: ++wheels; break;
        case QEvent::ShortcutOverride: ++overrides; break;
        case QEvent::KeyRelease: ++keys; break;
        case QEvent::ToolTip: ++toolTips; break;
        default: break;
        }
        // Passing every event on to the base class keeps normal widget handling, so the counters
        // only observe.
        return QWidget::event(e);
    }
};

void sendAll(QWidget* widget)
{
    // An angle delta of 120 on the y axis is one standard wheel notch; the scroll phase and
    // inverted flag are the plain defaults.
    QWheelEvent wheel(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &wheel);
    // The shortcut override and the key release carry the same key, so only the event type decides
    // whether a filter eats it.
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &override);
    QKeyEvent key(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &key);
}

// The image is filled with one colour, so reading any single pixel back shows which file was
// loaded.
void writePixmap(const QString& path, const QSize& size, const QColor& color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QVERIFY(image.save(path));
}

} // namespace

class TestWidgetHelper : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each row installs exactly one of the two filters and expects the other event kind to pass
    // untouched.
    void eventEaterSwallowsOnlyItsKinds_data()
    {
        QTest::addColumn<bool>("wheel");
        QTest::addColumn<bool>("shortcut");
        QTest::newRow("wheel") << true << false;
        QTest::newRow("shortcut override") << false << true;
    }
    void eventEaterSwallowsOnlyItsKinds()
    {
        QFETCH(bool, wheel);
        QFETCH(bool, shortcut);
        CountingWidget widget;
        if (wheel)
            WidgetHelper::ignoreWheelEvents(&widget);
        else
            WidgetHelper::ignoreShortcutEvents(&widget);
        sendAll(&widget);
        // In the "wheel" row the wheel count is 0 and the override count is 1; the "shortcut
        // override" row gives the reverse.
        QCOMPARE(widget.wheels, wheel ? 0 : 1);
        QCOMPARE(widget.overrides, shortcut ? 0 : 1);
        // Neither filter touches key releases, so this count is 1 in every row.
        QCOMPARE(widget.keys, 1);
        // Exactly one EventEater child shows that the helper parents its filter to the widget,
        // which then owns and deletes it.
        QCOMPARE(widget.findChildren<EventEater*>().size(), 1);
    }

    // The child is reparented into root before the helper runs, while the outsider shares no
    // parent with root.
    void disabledToolTipsReachNoWidgetOfTheTree()
    {
        QWidget root;
        auto* child = new CountingWidget;
        child->setParent(&root);
        CountingWidget outsider;
        // After this call a tooltip request sent to a descendant of root must be swallowed.
        WidgetHelper::disableToolTips(&root);
        // The same help event object is sent to both widgets; sendEvent does not consume it, so it
        // can be reused.
        QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
        QCoreApplication::sendEvent(child, &help);
        QCoreApplication::sendEvent(&outsider, &help);
        QCOMPARE(child->toolTips, 0);
        // The outsider still gets its tooltip event, so the filter covers only the given tree and
        // not the whole application.
        QCOMPARE(outsider.toolTips, 1);
    }

    // Input rows are separated by newlines and split at '|' into a key and a description. Each row
    // becomes a table row whose second cell is indented by three non-breaking spaces.
    void helpLabelBuildsATable()
    {
        QWidget parent;
        QLabel* label = WidgetHelper::createHelpLabel(
            QStringLiteral("Ctrl-click|select\nShift|extend"), &parent);
        QCOMPARE(label->parent(), &parent);
        // The helper tags the label with the dynamic property "type" set to "helpLabel".
        QCOMPARE(label->property("type").toString(), QStringLiteral("helpLabel"));
        QCOMPARE(label->text(),
                 QStringLiteral("<table><tr><td>Ctrl-click</td><td>&nbsp;&nbsp;&nbsp;select"
                                "</td></tr><tr><td>Shift</td><td>&nbsp;&nbsp;&nbsp;extend"
                                "</td></tr></table>"));
    }

    void boxLayoutsHoldTheGivenWidgets()
    {
        QWidget parent;
        auto* a = new QLabel(QStringLiteral("a"));
        auto* b = new QLabel(QStringLiteral("b"));
        // Arguments are the parent, then three widget slots, then spacing 7 and margin 3; the
        // nullptr slot is skipped, which is why the layout holds only two items.
        QWidget* box = WidgetHelper::createHBoxLayout(&parent, a, nullptr, b, 7, 3);
        QCOMPARE(box->parent(), &parent);
        auto* layout = qobject_cast<QBoxLayout*>(box->layout());
        QVERIFY(layout);
        QCOMPARE(layout->direction(), QBoxLayout::LeftToRight);
        QCOMPARE(layout->count(), 2);
        QCOMPARE(layout->itemAt(0)->widget(), a);
        QCOMPARE(layout->itemAt(1)->widget(), b);
        QCOMPARE(layout->spacing(), 7);
        // One margin value is applied to all four sides.
        QCOMPARE(layout->contentsMargins(), QMargins(3, 3, 3, 3));
        // Adding a widget to the box's layout reparents it from no parent to the box.
        QCOMPARE(a->parent(), box);

        // The vertical variant with two empty slots and zero spacing and margin still yields a
        // top-to-bottom box layout.
        QWidget* column = WidgetHelper::createVBoxLayout(&parent, new QLabel, nullptr, nullptr, 0, 0);
        QCOMPARE(qobject_cast<QBoxLayout*>(column->layout())->direction(), QBoxLayout::TopToBottom);
    }

    void stretchGoesToTheNamedSide()
    {
        QWidget parent;
        auto* w = new QLabel;
        // The stretch goes before the widget, so the spacer is item 0 and the widget item 1.
        QWidget* left = WidgetHelper::addStretchLeft(&parent, w, 2);
        QVERIFY(left->layout()->itemAt(0)->spacerItem());
        QCOMPARE(left->layout()->itemAt(1)->widget(), w);
        // The spacer carries stretch factor 100, so it takes up the free space and pushes the
        // widget to the far side.
        QCOMPARE(qobject_cast<QBoxLayout*>(left->layout())->stretch(0), 100);
        auto* v = new QLabel;
        // The mirror helper puts the widget first and the spacer after it.
        QWidget* right = WidgetHelper::addStretchRight(&parent, v, 2);
        QCOMPARE(right->layout()->itemAt(0)->widget(), v);
        QVERIFY(right->layout()->itemAt(1)->spacerItem());
    }

    void expandingKeepsTheControlType()
    {
        QPushButton button;
        // Horizontal expanding is switched on and vertical is left off.
        WidgetHelper::setExpanding(&button, true, false);
        const QSizePolicy policy = button.sizePolicy();
        QCOMPARE(policy.horizontalPolicy(), QSizePolicy::Expanding);
        // The expanding direction gets stretch 100, while the other direction stays Minimum with
        // stretch 0.
        QCOMPARE(policy.horizontalStretch(), 100);
        QCOMPARE(policy.verticalPolicy(), QSizePolicy::Minimum);
        QCOMPARE(policy.verticalStretch(), 0);
        // A newly constructed QSizePolicy would report DefaultType; keeping PushButton shows the
        // helper edits the button's existing policy.
        QCOMPARE(policy.controlType(), QSizePolicy::PushButton);
    }

    void smallSizeReachesTheWholeTree()
    {
        QWidget root;
        auto* child = new QWidget(&root);
        auto* grandChild = new QWidget(child);
        // The grandchild sits two levels below root, so it is only reached if the helper recurses
        // through the whole tree.
        WidgetHelper::setMacSmallSizeAttributeOnWidgetTree(&root);
        QVERIFY(root.testAttribute(Qt::WA_MacSmallSize));
        QVERIFY(grandChild->testAttribute(Qt::WA_MacSmallSize));
    }

    void toolTipsMoveFromLabelsToBuddies()
    {
        QWidget root;
        auto* label = new QLabel(&root);
        auto* edit = new QLineEdit(&root);
        label->setBuddy(edit);
        label->setToolTip(QStringLiteral("the name"));
        // The tooltip is set only on the label; the helper copies it to the line edit the label
        // names as its buddy.
        WidgetHelper::cloneToolTipsFromLabelsIntoBuddies(&root);
        QCOMPARE(edit->toolTip(), QStringLiteral("the name"));
    }

    void tabOrderFollowsInputWidgets()
    {
        QWidget root;
        auto* first = new QLineEdit(&root);
        auto* group = new QWidget(&root);
        auto* label = new QLabel(group);
        auto* check = new QCheckBox(group);
        auto* button = new QPushButton(&root);
        Q_UNUSED(label);
        // The label in the group is not an input and takes no place in the chain.
        WidgetHelper::recursivelyUpdateTabOrder({first, button, group});
        QList<QWidget*> order;
        // The walk goes round the focus chain from root back to root and keeps only widgets that
        // can take focus, so root and the plain container drop out.
        for (QWidget* w = root.nextInFocusChain(); w != &root; w = w->nextInFocusChain()) {
            if (w->focusPolicy() != Qt::NoFocus)
                order << w;
        }
        // Expected order: first, button, then the check box from inside the group, which was
        // listed last.
        QCOMPARE(order, QList<QWidget*>({first, button, check}));
    }

    void previousFocusableSkipsNoFocusWidgets()
    {
        QWidget root;
        auto* a = new QLineEdit(&root);
        auto* b = new QLabel(&root);
        auto* c = new QLineEdit(&root);
        // The label sits between a and c in the tab order but cannot take focus.
        b->setFocusPolicy(Qt::NoFocus);
        QWidget::setTabOrder(a, b);
        QWidget::setTabOrder(b, c);
        // Walking back from c passes over the NoFocus label b and stops at a.
        QCOMPARE(WidgetHelper::previousFocusableWidget(c), static_cast<QWidget*>(a));
    }

    void previousFocusableEndsWithoutCandidates()
    {
        QWidget root;
        // Root and its only child both refuse focus, so no candidate exists anywhere in the chain.
        root.setFocusPolicy(Qt::NoFocus);
        auto* only = new QLabel(&root);
        only->setFocusPolicy(Qt::NoFocus);
        // With no candidate the helper returns nullptr rather than some non-focusable widget.
        QCOMPARE(WidgetHelper::previousFocusableWidget(only), nullptr);
    }

    void firstColumnsGetOneWidth()
    {
        QWidget host;
        auto* grid = new QGridLayout;
        auto* shortLabel = new QLabel(QStringLiteral("a"));
        grid->addWidget(shortLabel, 0, 0);
        auto* form = new QFormLayout;
        auto* longLabel = new QLabel(QStringLiteral("a much longer label"));
        auto* formFirst = new QLabel(QStringLiteral("b"));
        form->addRow(formFirst, new QLineEdit);
        form->addRow(longLabel, new QLineEdit);
        auto* outer = new QHBoxLayout(&host);
        outer->addLayout(grid);
        outer->addLayout(form);
        // The outer layout is passed too; its first item is a layout, not a label.
        WidgetHelper::equalizeFirstColumnWidth({grid, form, outer});
        // The target width is the size hint of the widest first-column label, here the long label
        // in the form.
        const int width = longLabel->sizeHint().width();
        QCOMPARE(grid->columnMinimumWidth(0), width);
        // The grid gets a column minimum width, while the form's short first-column label gets the
        // width as its own minimum, so both first columns line up.
        QCOMPARE(formFirst->minimumWidth(), width);
    }

    void shortcutCallsTheSlot()
    {
        QPushButton button;
        QShortcut* shortcut =
            WidgetHelper::createShortcut(&button, QKeySequence(Qt::Key_F5), SLOT(click()), true);
        QCOMPARE(shortcut->context(), Qt::WidgetShortcut);
        QSignalSpy clicked(&button, &QPushButton::clicked);
        Q_EMIT shortcut->activated();
        Q_EMIT shortcut->activatedAmbiguously();
        // Emitting both signals by hand gives two clicks, so the ambiguous activation is wired to
        // the slot as well.
        QCOMPARE(clicked.count(), 2);
    }

    // Plain text, a bare ampersand and an empty string come back unchanged; text that Qt would
    // read as markup or entities must be transformed.
    void plainToolTipShowsTheTextAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("unchanged");
        QTest::newRow("plain") << "/home/anna/Designs/rose.pes" << true;
        QTest::newRow("ampersand") << "Roses & Tulips" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("markup") << "/home/anna/<b>Designs</b>/rose.pes" << false;
        QTest::newRow("escaped entity") << "a &lt;b&gt; c" << false;
        QTest::newRow("markup over two lines, with blanks") << "<i>one</i>   two\nthree" << false;
    }
    // Unchanged rows compare the result directly with the input; the other rows check what a
    // rich-text renderer would show.
    void plainToolTipShowsTheTextAsWritten()
    {
        QFETCH(QString, text);
        QFETCH(bool, unchanged);
        const QString tip = WidgetHelper::plainToolTip(text);
        if (unchanged) {
            QCOMPARE(tip, text);
            return;
        }
        // Qt takes the tooltip for rich text: what it shows is the text as written.
        QVERIFY(Qt::mightBeRichText(tip));
        QTextDocument document;
        document.setHtml(tip);
        // Rendering the tip as HTML must give back the exact input, so tags, entities, blanks and
        // the newline all stay visible as typed.
        QCOMPARE(document.toPlainText(), text);
    }

    void scaledFont()
    {
        QLabel label;
        QFont font = label.font();
        font.setPointSizeF(10);
        label.setFont(font);
        // A scale factor of 1.5 applied to a 10 point font gives 15 points.
        WidgetHelper::setScaledFont(&label, 1.5);
        QCOMPARE(label.font().pointSizeF(), 15.0);
    }

    // Each row says whether the plain file exists, the device pixel ratio, the requested size and
    // the expected colour and pixel size.
    void deviceSpecificPixmap_data()
    {
        QTest::addColumn<bool>("plainExists");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QSize>("pixels");
        // The plain file is red at 10x10 and the @2x file is blue at 20x20, so colour and size
        // together show which file was used.
        QTest::newRow("ratio 1 loads the plain file") << true << 1.0 << QSize() << QColor(Qt::red) << QSize(10, 10);
        QTest::newRow("ratio 2 loads @2x") << true << 2.0 << QSize() << QColor(Qt::blue) << QSize(20, 20);
        // Without the plain file the @2x file is used, but at ratio 1 it is shown at 10x10.
        QTest::newRow("missing plain file falls back") << false << 1.0 << QSize() << QColor(Qt::blue) << QSize(10, 10);
        // A requested 5x5 at ratio 2 gives 10x10 device pixels taken from the blue @2x file.
        QTest::newRow("requested size, ratio 2") << true << 2.0 << QSize(5, 5) << QColor(Qt::blue) << QSize(10, 10);
        // A requested 4x4 at ratio 1 scales the red plain file to 4x4.
        QTest::newRow("requested size, ratio 1") << true << 1.0 << QSize(4, 4) << QColor(Qt::red) << QSize(4, 4);
    }
    void deviceSpecificPixmap()
    {
        QFETCH(bool, plainExists);
        QFETCH(double, ratio);
        QFETCH(QSize, requested);
        QFETCH(QColor, color);
        QFETCH(QSize, pixels);
        // The temporary directory and its files are removed when dir goes out of scope at the end
        // of each row.
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("about.png"));
        if (plainExists)
            writePixmap(name, QSize(10, 10), Qt::red);
        // The @2x file is written in every row; only the plain file depends on the row.
        writePixmap(dir.filePath(QStringLiteral("about@2x.png")), QSize(20, 20), Qt::blue);
        // The requested width and height are passed separately; an invalid QSize gives -1 for
        // both.
        const QPixmap pixmap =
            WidgetHelper::deviceSpecificPixmap(name, ratio, requested.width(), requested.height());
        QCOMPARE(pixmap.size(), pixels);
        QCOMPARE(pixmap.toImage().pixelColor(1, 1), color);
    }

    void doubleResolutionName()
    {
        // The directory name contains a dot, so @2x must go before the file name's suffix and not
        // after the first dot in the path.
        QCOMPARE(WidgetHelper::doubleResolutionName(QStringLiteral("/a.b/logo.png")),
                 QStringLiteral("/a.b/logo@2x.png"));
    }
};

QY_TEST_MAIN(TestWidgetHelper)
#include "test_widgethelper.moc"
