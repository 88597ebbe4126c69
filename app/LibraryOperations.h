#pragma once

#include "catalog/RelocationPlan.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class GMessageBox;
class IFilterModel;
class ProgressDialog;
class ProjectController;
class QWidget;

// The folder and backup operations of the main window: the questions they ask, the catalog
// controller's work they run behind the modal progress sheet, and the folder they show
// afterwards. Only one of them runs at a time: the progress sheet processes events while an
// operation runs, and a second operation started from there (a shortcut, a timer, a drop) is
// turned away instead of nesting inside the first.
class LibraryOperations : public QObject
{
    Q_OBJECT
public:
    // The dialogs of the operations; the defaults are the program's own file dialogs and
    // message boxes. An empty file or folder answer means cancelled.
    struct Prompts
    {
        std::function<QString(QWidget* parent, const QString& title, const QString& start)>
            chooseFolder;
        std::function<QString(QWidget* parent, const QString& title, const QString& suggested)>
            chooseSaveFile;
        std::function<QString(QWidget* parent, const QString& title, const QString& start)>
            chooseOpenFile;
        // Runs the box modally; the answer is read from the box's clicked button afterwards.
        std::function<void(GMessageBox& box)> runBox;
    };

    // Marks one long operation as running for its scope; not engaged when another one runs.
    class Busy
    {
    public:
        explicit Busy(LibraryOperations& operations);
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
        explicit operator bool() const { return mEngaged; }

    private:
        LibraryOperations& mOperations;
        bool mEngaged;
    };

    LibraryOperations(QWidget* window, ProjectController* controller, ProgressDialog* progress,
                      QObject* parent = nullptr);

    void setPrompts(const Prompts& prompts) { mPrompts = prompts; }
    const Prompts& prompts() const { return mPrompts; }
    // Where a folder chosen with "Add folder" goes: the drop handling classifies it like a
    // dropped folder. Without one the folder is added as it is.
    void setFolderHandler(std::function<void(const QStringList&)> handler)
    {
        mFolderHandler = std::move(handler);
    }
    // The display name of a folder in the "already in your library" answer.
    void setFolderDisplayName(std::function<QString(const QString&)> displayName)
    {
        mDisplayName = std::move(displayName);
    }

    bool isBusy() const { return mBusy; }

    static QString backupFileName(const QDateTime& when);

public Q_SLOTS:
    void addDirectory();
    void addFolders(const QStringList& folders);
    void removeSelectedDirectory();
    void rescanDirectories();
    void reloadAllFiles();
    void selectNewLocation(const QString& missingFolder);
    void relocateFolder(const QString& missingFolder, const QString& newFolder,
                        bool offerAddAsNew);
    void backupProject();
    void restoreProject();
    void saveLibraryBackup();
    // Sets the folders that an undo or redo of a folder step brought back against the disk,
    // behind the progress sheet; while another operation runs, once it has ended.
    void syncFoldersBroughtBack();

Q_SIGNALS:
    // An operation was turned away because another one runs.
    void refused();

private:
    IFilterModel* filter() const;
    void runBox(GMessageBox& box);
    int askQuestion(const QString& text, const QString& informativeText);
    void tell(int type, const QString& text, const QString& informativeText);
    // Names the folders that the operation's scan could not list.
    void tellUnreadable(const QStringList& folders);
    void showProgress();
    void hideProgress();
    void scanWithConfirmation(bool reload);
    void finishScanWithConfirmation();
    void applyRelocation(const RelocationPlan& plan);
    QString watchedFolderHolding(const QString& folder) const;
    bool saveBackup(const QString& title, QString (ProjectController::*write)(const QString&),
                    const QString& failure);

    QPointer<QWidget> mWindow;
    ProjectController* mController;
    QPointer<ProgressDialog> mProgress;
    Prompts mPrompts;
    std::function<void(const QStringList&)> mFolderHandler;
    std::function<QString(const QString&)> mDisplayName;
    bool mBusy = false;
};
