#pragma once

#include "transfer/DropClassifier.h"
#include "uikit/DragDropHelper.h"

#include <QObject>
#include <QSharedPointer>
#include <QStringList>

#include <functional>
#include <optional>

class FileDropInterceptor;
class FilterSelectionModel;
class Project;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QWidget;

// Turns files and folders dropped on the main window, and folders chosen in its add-folder
// dialog, into library actions: folders are added, a missing library folder that came back is
// rescanned, a probable new place of a missing folder starts a relocation, folders of loose
// designs are offered, a dropped design is shown selected, and an unusable drop is explained.
// The window carries out the actions it emits; their handlers run to their end before the
// controller goes on.
class DropController : public QObject
{
    Q_OBJECT

public:
    // Asks which of several offered folders to add; no value when the user cancelled.
    using OfferChooser = std::function<std::optional<QStringList>(
        QWidget* window, const QList<DropClassifier::FolderOffer>& offers)>;

    DropController(QWidget* window, QSharedPointer<Project> project,
                   FilterSelectionModel* filterSelection);

    void handleDragEnter(QDragEnterEvent* event);
    void handleDragMove(QDragMoveEvent* event);
    void handleDrop(QDropEvent* event);
    // Folders chosen in the add-folder dialog: classified like dropped folders, without offers.
    void handleFolders(const QStringList& folders);

    // Replaces the check-list dialog; for tests.
    void setOfferChooser(const OfferChooser& chooser) { mOfferChooser = chooser; }
    FileDropInterceptor* interceptor() const { return mInterceptor; }

public Q_SLOTS:
    void itemsDropped(const QStringList& paths);

Q_SIGNALS:
    void addFoldersRequested(const QStringList& folders);
    void rescanRequested();
    void relocationRequested(const QString& missingFolder, const QString& newFolder,
                             bool offerAddAsNew);

private:
    DropClassifier::Result classifyDrop(const QStringList& paths);
    DropClassifier::Result classifyFolders(const QStringList& folders,
                                           const QStringList& files) const;
    void explainUnusableDrop(int itemCount);
    QStringList resolveFolders(const DropClassifier::Result& result);
    QStringList askForOffers(QList<DropClassifier::FolderOffer> offers, QStringList& files);
    void revealDroppedFile(const QString& path, bool rescanIfMissing);
    void showFolder(const QString& folder);

    QWidget* mWindow;
    QSharedPointer<Project> mProject;
    FilterSelectionModel* mFilterSelection;
    DragDropHelper mDropAcceptor;
    FileDropInterceptor* mInterceptor;
    OfferChooser mOfferChooser;
};
