/*
 * Test helpers for widget tests that drive modal boxes and popup menus. BoxCatcher and MenuChooser
 * each start a zero-delay timer in their constructor. That timer polls every 10 ms until the
 * active modal box or popup menu appears, copies what it shows into public fields, and then
 * answers it. Their timers are parented to an owned QObject, so pending polls die with the helper.
 * RecordedActions installs an OnboardingHook recorder for its lifetime. The free functions find a
 * view's visible inline editor and work out the plain text a label shows.
 */
#include "widget_fixture.h"

#include "foundation/OnboardingHook.h"
#include "support/PlainTextBox.h"
#include "uikit/GMessageBox.h"
#include "uikit/TextExtent.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

BoxCatcher::BoxCatcher(QMessageBox::StandardButton answer) : mAnswer(answer)
{
    // Zero delay means the first poll runs once the test enters an event loop, usually the modal
    // box's own exec, so the catcher must be constructed before the call that opens the box.
    QTimer::singleShot(0, &mTimers, [this] { catchBox(); });
}

void BoxCatcher::catchBox()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
        // No modal box yet: poll again in 10 ms, with no limit, until one appears or the catcher
        // is destroyed along with mTimers.
        QTimer::singleShot(10, &mTimers, [this] { catchBox(); });
        return;
    }
    seen = true;
    plain = showsPlainText(*box);
    text = box->text();
    informative = box->informativeText();
    // Looked up by object name; when no such label is found, informativeWidth and longestLine keep
    // their default of 0.
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
        informativeWidth = label->contentsRect().width();
        for (const QString& line : informative.split(QLatin1Char('\n')))
            longestLine = std::max(longestLine, TextExtent::width(label->font(), line));
    }
    lineWidthLimit = GMessageBox::lineWidthLimit(*box);
    // A button is clicked only when an answer was given and the box has that button; in every
    // other case accept() closes the box.
    if (QAbstractButton* button = mAnswer != QMessageBox::NoButton ? box->button(mAnswer) : nullptr)
        button->click();
    else
        box->accept();
}

MenuChooser::MenuChooser(const QString& choice) : mChoice(choice)
{
    QTimer::singleShot(0, &mTimers, [this] { choose(); });
}

void MenuChooser::choose()
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
        QTimer::singleShot(10, &mTimers, [this] { choose(); });
        return;
    }
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
        entries.append(action->text());
        enabled.append(action->isEnabled());
        // Only an enabled action with exactly matching text qualifies; if several match, the last
        // one in menu order is chosen.
        if (!mChoice.isEmpty() && action->text() == mChoice && action->isEnabled())
            chosen = action;
    }
    if (chosen)
        menu->setActiveAction(chosen);
    // Return triggers the action made active just above; Escape closes the menu with nothing
    // chosen.
    QTest::keyClick(menu, chosen ? Qt::Key_Return : Qt::Key_Escape);
}

RecordedActions::RecordedActions()
{
    // The lambda captures this, so the destructor must clear the recorder before the lists it
    // appends to are gone.
    OnboardingHook::setRecorder([this](const QString& context, const QString& action,
                                       const QMap<QString, QString>& recordDetails) {
        actions.append(context + QLatin1Char('|') + action);
        details.append(recordDetails);
    });
}

RecordedActions::~RecordedActions()
{
    OnboardingHook::setRecorder({});
}

QLineEdit* openLineEditor(const QAbstractItemView& view)
{
    // A closed editor may linger until its deferred deletion; only a visible one is open.
    for (QLineEdit* edit : view.viewport()->findChildren<QLineEdit*>()) {
        if (edit->isVisible())
            return edit;
    }
    return nullptr;
}

QString shownText(const QString& text, Qt::TextFormat format)
{
    // AutoText goes by Qt::mightBeRichText: for example, "a < b" is returned as given, while
    // "<b>x</b>" is parsed as HTML and yields "x".
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}
