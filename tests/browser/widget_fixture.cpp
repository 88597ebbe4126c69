#include "widget_fixture.h"

#include "foundation/OnboardingHook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

BoxCatcher::BoxCatcher(QMessageBox::StandardButton answer) : mAnswer(answer)
{
    QTimer::singleShot(0, &mTimers, [this] { catchBox(); });
}

void BoxCatcher::catchBox()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
        QTimer::singleShot(10, &mTimers, [this] { catchBox(); });
        return;
    }
    seen = true;
    text = box->text();
    informative = box->informativeText();
    if (QAbstractButton* button = mAnswer != QMessageBox::NoButton ? box->button(mAnswer) : nullptr)
        button->click();
    else
        box->accept();
}

RecordedActions::RecordedActions()
{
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
