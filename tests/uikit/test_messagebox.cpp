/*
 * Tests GMessageBox, a wrapper whose QMessageBox is reached through box(). Modal runs are driven
 * by whenModal, which queues an action that runs once the following blocking call has entered its
 * event loop. The action presses a key or clicks a button, and that ends the run. The checks cover
 * the presets for each type, answers, taking the active window as parent, surviving deletion of
 * that parent during exec, custom button roles and plain-text display.
 */
#include "uikit/GMessageBox.h"

#include "support/PlainTextBox.h"
#include "support/main/TestMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Runs the action on the modal box once it is up.
void whenModal(std::function<void(QMessageBox*)> action)
{
    // A zero timer fires only when an event loop runs, which here is the modal loop of the next
    // call. whenModal must therefore be called before the blocking call, never after it.
    QTimer::singleShot(0, [action] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // If this fails, QVERIFY returns from the lambda only, not from the test function that
        // called whenModal.
        QVERIFY(box);
        action(box);
    });
}

void pressKey(QMessageBox* box, Qt::Key key)
{
    QTest::keyClick(box, key);
}

} // namespace

class TestMessageBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void questionAnswers_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("answer");
        // Return triggers the default button, and a question's default is No. Escape also answers
        // No.
        QTest::newRow("Return takes the default") << int(Qt::Key_Return) << int(QMessageBox::No);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(QMessageBox::No);
    }
    void questionAnswers()
    {
        QFETCH(int, key);
        QFETCH(int, answer);
        // The key is captured as an int and turned back into Qt::Key inside the action.
        whenModal([key](QMessageBox* box) { pressKey(box, Qt::Key(key)); });
        QCOMPARE(GMessageBox::question(QStringLiteral("Remove?"), QString()), answer);
    }

    void questionYesByClick()
    {
        whenModal([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
        QCOMPARE(GMessageBox::question(QStringLiteral("Remove?"), QString()), int(QMessageBox::Yes));
    }

    void presetsByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<bool>("icon");
        // The int column is cast to MessageType. Type 7 matches no preset, so it gets no buttons,
        // no default and no icon.
        QTest::newRow("critical") << 0 << int(QMessageBox::Ok) << int(QMessageBox::Ok) << true;
        QTest::newRow("warning") << 1 << int(QMessageBox::Ok) << int(QMessageBox::Ok) << true;
        QTest::newRow("information") << 2 << int(QMessageBox::Ok) << int(QMessageBox::Ok) << true;
        QTest::newRow("question") << 3 << int(QMessageBox::Yes | QMessageBox::No)
                                  << int(QMessageBox::No) << true;
        QTest::newRow("unknown") << 7 << int(QMessageBox::NoButton) << int(QMessageBox::NoButton)
                                 << false;
    }
    void presetsByType()
    {
        QFETCH(int, type);
        QFETCH(int, buttons);
        QFETCH(int, defaultButton);
        QFETCH(bool, icon);
        GMessageBox box(static_cast<GMessageBox::MessageType>(type));
        QCOMPARE(int(box.box().standardButtons()), buttons);
        QMessageBox::StandardButton actualDefault = QMessageBox::NoButton;
        // When no default is set the pointer is null, so the comparison falls back to NoButton.
        if (QPushButton* b = box.box().defaultButton())
            actualDefault = box.box().standardButton(b);
        QCOMPARE(int(actualDefault), defaultButton);
        QCOMPARE(!box.box().iconPixmap().isNull(), icon);
        if (icon)
            QCOMPARE(box.box().iconPixmap().size(), QSize(48, 48));
        // No type sets a window title.
        QVERIFY(box.box().windowTitle().isEmpty());
    }

    void informativeTextEndsWithALineFeed_data()
    {
        QTest::addColumn<QString>("informative");
        QTest::newRow("empty") << QString();
        QTest::newRow("text") << QStringLiteral("The folder is gone.");
    }
    void informativeTextEndsWithALineFeed()
    {
        QFETCH(QString, informative);
        GMessageBox box(GMessageBox::Warning);
        box.setMessage(QStringLiteral("Main"), informative);
        QCOMPARE(box.box().text(), QStringLiteral("Main"));
        // A line feed is always appended, even to empty text, where the result is just "\n".
        QCOMPARE(box.box().informativeText(), informative + QLatin1Char('\n'));
        box.setDetailedText(QStringLiteral("details"));
        QCOMPARE(box.box().detailedText(), QStringLiteral("details"));
    }

    void parentIsTheActiveWindow()
    {
        {
            GMessageBox box(GMessageBox::Information);
            QCOMPARE(box.box().parentWidget(), nullptr);
        }
        QWidget window;
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        GMessageBox box(GMessageBox::Information);
        QCOMPARE(box.box().parentWidget(), &window);
    }

    // A main window deletes itself on close; a box it parents may still be running then.
    void windowDeletedWhileTheBoxRuns_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("answer");
        QTest::newRow("question answers no") << int(GMessageBox::Question) << int(QMessageBox::No);
        QTest::newRow("information answers ok")
            << int(GMessageBox::Information) << int(QMessageBox::Ok);
    }
    void windowDeletedWhileTheBoxRuns()
    {
        QFETCH(int, type);
        QFETCH(int, answer);
        // The window is allocated with new because the queued action deletes it while the box is
        // still running.
        auto* window = new QWidget;
        window->show();
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        GMessageBox box{GMessageBox::MessageType(type)};
        box.setMessage(QStringLiteral("Main"), QString());
        QCOMPARE(box.box().parentWidget(), window);
        // The only action is to delete the parent. exec must still return the type's default
        // answer (No or Ok) without a key press, and afterwards the box is unparented, hidden and
        // keeps its text.
        whenModal([window](QMessageBox*) { delete window; });
        QCOMPARE(box.exec(), answer);
        QCOMPARE(box.box().parentWidget(), nullptr);
        QVERIFY(!box.box().isVisible());
        QCOMPARE(box.box().text(), QStringLiteral("Main"));
    }

    void ownButtonsTellTheirRole_data()
    {
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("role");
        QTest::newRow("first") << 0 << int(QMessageBox::AcceptRole);
        QTest::newRow("second") << 1 << int(QMessageBox::DestructiveRole);
    }
    void ownButtonsTellTheirRole()
    {
        QFETCH(int, pressed);
        QFETCH(int, role);
        GMessageBox box(GMessageBox::Question);
        // The standard buttons are cleared first, so the box holds only the two custom buttons.
        box.setButtons(QMessageBox::NoButton, QMessageBox::NoButton);
        box.addButton(QStringLiteral("Keep"), QMessageBox::AcceptRole);
        box.addButton(QStringLiteral("Remove"), QMessageBox::DestructiveRole);
        QCOMPARE(box.box().buttons().size(), 2);
        // Before any run there is no clicked button, so the role is InvalidRole.
        QCOMPARE(box.clickedButtonRole(), QMessageBox::InvalidRole);
        whenModal([pressed](QMessageBox* b) {
            const QString text = pressed == 0 ? QStringLiteral("Keep") : QStringLiteral("Remove");
            // The buttons are found by their text, because custom buttons have no standard button
            // value.
            for (QAbstractButton* button : b->buttons()) {
                if (button->text() == text)
                    button->click();
            }
        });
        box.exec();
        QCOMPARE(int(box.clickedButtonRole()), role);
    }

    // They carry names of files, folders and tags: markup in them is shown as written.
    void oneCallFunctionsShowPlainText()
    {
        bool plain = false;
        whenModal([&plain](QMessageBox* box) {
            // The support helper is checked while the box is up, and Return then closes it.
            plain = showsPlainText(*box);
            pressKey(box, Qt::Key_Return);
        });
        // Both the main and the informative string contain markup, which must appear as written.
        GMessageBox::question(QStringLiteral("Delete <b>2</b> tags?"), QStringLiteral("<i>a</i>"));
        QVERIFY(plain);
    }

    void oneCallFunctionsReturnOk()
    {
        whenModal([](QMessageBox* box) { pressKey(box, Qt::Key_Return); });
        QCOMPARE(GMessageBox::critical(QStringLiteral("Failed"), QString()), int(QMessageBox::Ok));
        whenModal([](QMessageBox* box) {
            QCOMPARE(box->text(), QStringLiteral("Note"));
            // The one-call functions append the same line feed to the informative text that
            // setMessage does.
            QCOMPARE(box->informativeText(), QStringLiteral("more\n"));
            pressKey(box, Qt::Key_Return);
        });
        QCOMPARE(GMessageBox::information(QStringLiteral("Note"), QStringLiteral("more")),
                 int(QMessageBox::Ok));
    }
};

QY_TEST_MAIN(TestMessageBox)
#include "test_messagebox.moc"
