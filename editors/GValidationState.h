#pragma once

#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QMetaType>
#include <QtGlobal>
#include <QString>

class GSerializable;
class GValidateButton;
class GValidationStatePrivate;

// One validation message: information, warning or error, with an optional id under which it
// can be ignored, an optional document it concerns and optional fix-it buttons. Copies share
// everything, including buttons added later and the cached ignore answer.
class GValidationState
{
public:
    // States also travel as plain numbers (the most important state of an empty list is 0):
    // every int is a value of the type.
    enum State : int
    {
        Info = 1,
        Warning = 2,
        Error = 3,
    };

    GValidationState(State state, const QString& id, GSerializable* file, const QString& message);
    GValidationState(const GValidationState& other);
    GValidationState& operator=(const GValidationState& other);
    virtual ~GValidationState();

    State state() const;
    QString id() const;
    virtual QString message() const;
    // Own messages may hold rich text with links. Text that comes from outside (file names,
    // server answers) is marked plain, so that markup in it shows as typed and no link in
    // it can be clicked.
    Qt::TextFormat textFormat() const;
    GValidationState setPlainText();

    // The state takes ownership of the button.
    GValidationState addButton(GValidateButton* button);
    GValidationState addIgnoreGlobal();
    GValidationState addIgnoreInFile(GSerializable* file);
    bool hasButtons() const;
    QList<GValidateButton*> buttons() const;

    // Errors never are. The first answer is kept: callers build fresh states for a new check.
    bool isIgnored() const;

private:
    QExplicitlySharedDataPointer<GValidationStatePrivate> d;
};

class GValidationStateList : public QList<GValidationState>
{
public:
    GValidationStateList() = default;
    GValidationStateList(const QList<GValidationState>& states);

    static GValidationStateList error(const QString& message);
    // An error whose text comes from outside and is shown exactly as it reads.
    static GValidationStateList plainError(const QString& message);
    // A warning that carries an "Ignore always" button.
    static GValidationStateList warning(const QString& id, const QString& message);
    static GValidationStateList info(const QString& id, const QString& message);

    bool isValid() const;
    bool hasWarningOrInfo() const;
    bool hasSomethingToDisplay() const;
    bool hasButtons() const;
};

Q_DECLARE_METATYPE(GValidationStateList)
