/*
 * Connects drag and drop on the main window to the library. Dropped paths arrive through the drop
 * helper or through an event filter installed on the application, and both land in itemsDropped.
 * itemsDropped splits the paths into folders and files and has DropClassifier sort them against
 * the project's smart folders. It then emits add, rescan and relocation requests, asks about
 * folder offers, and finally points the filter at a folder or selects the dropped design.
 * handleFolders takes folders chosen in a dialog down the same folder path, without offers.
 * Requests are emitted before the view moves, so the file lookups afterwards see the project as
 * the window left it.
 */
#include "transfer/DropController.h"

#include "catalog/FilterSelectionModel.h"
#include "catalog/Project.h"
#include "embroidery/EmbroideryIO.h"
#include "transfer/DropOfferDialog.h"
#include "transfer/FileDropInterceptor.h"
#include "transfer/TransferServices.h"

#include <QApplication>
#include <QFileInfo>
#include <QWidget>

#include <algorithm>

namespace {

// Builds an information-only prompt; the buttons keep TransferPrompt's defaults.
TransferPrompt information(const QString& title, const QString& text)
{
    TransferPrompt prompt;
    prompt.kind = TransferPrompt::Information;
    prompt.title = title;
    prompt.text = text;
    return prompt;
}

// Default OfferChooser: a window-modal check list. Cancelling gives no value, while accepting with
// every box unchecked gives an empty list, which askForOffers also treats as declined.
std::optional<QStringList> runOfferDialog(QWidget* window,
                                          const QList<DropClassifier::FolderOffer>& offers)
{
    DropOfferDialog dialog(window, offers);
    dialog.setWindowModality(Qt::WindowModal);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFolders();
}

} // namespace

// The interceptor takes the window as parent and is installed on qApp, so it sees events for every
// object in the application. It and the drop helper both feed itemsDropped. mOfferChooser starts
// as the real dialog.
DropController::DropController(QWidget* window, QSharedPointer<Project> project,
                               FilterSelectionModel* filterSelection)
    : QObject(window),
      mWindow(window),
      mProject(std::move(project)),
      mFilterSelection(filterSelection),
      mDropAcceptor(window, DragDropHelper::AnyExisting),
      mInterceptor(new FileDropInterceptor(window)),
      mOfferChooser(&runOfferDialog)
{
    connect(&mDropAcceptor, &DragDropHelper::filesDropped, this, &DropController::itemsDropped);
    qApp->installEventFilter(mInterceptor);
    connect(mInterceptor, &FileDropInterceptor::filesDropped, this,
            &DropController::itemsDropped);
}

void DropController::handleDragEnter(QDragEnterEvent* event)
{
    mDropAcceptor.handleDragEnter(event);
}

void DropController::handleDragMove(QDragMoveEvent*)
{
    // The acceptance given on entering holds for the whole drag.
}

void DropController::handleDrop(QDropEvent* event)
{
    mDropAcceptor.handleDropEvent(event);
}

DropClassifier::Result DropController::classifyFolders(const QStringList& folders,
                                                       const QStringList& files) const
{
    // The project's smart folders serve as library roots and its missing smart folders as missing
    // roots; the supported formats give the design suffix patterns.
    return DropClassifier::classify(folders, files, mProject->smartFolders(),
                                    Embroidery::EmbroideryIO::supportedFormats(),
                                    mProject->missingSmartFolders());
}

DropClassifier::Result DropController::classifyDrop(const QStringList& paths)
{
    QStringList folders;
    QStringList files;
    QStringList extensions;
    // Paths that are neither a directory nor a regular file, such as ones gone from disk, fall out
    // of both lists.
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            folders.append(path);
        } else if (info.isFile()) {
            files.append(path);
            extensions.append(QLatin1Char('.') + info.suffix().toLower());
        }
    }
    // The extensions serve only the activity record. They are sorted and deduplicated, so "a.PES",
    // "b.pes" and "c.dst" are recorded as ".dst .pes".
    std::sort(extensions.begin(), extensions.end());
    extensions.erase(std::unique(extensions.begin(), extensions.end()), extensions.end());
    TransferServices::recordFolderActivity(
        QStringLiteral("items dropped: %1 folders, %2 files").arg(folders.size()).arg(files.size()),
        {{QStringLiteral("extensions"), extensions.join(QLatin1Char(' '))}});
    return classifyFolders(folders, files);
}

void DropController::itemsDropped(const QStringList& paths)
{
    // The window comes to the front first, so the prompts that follow appear over it.
    mWindow->activateWindow();
    mWindow->raise();
    const DropClassifier::Result result = classifyDrop(paths);
    if (result.isUnusable()) {
        // The count given is every dropped path, including those skipped as neither file nor
        // folder.
        explainUnusableDrop(int(paths.size()));
        return;
    }
    // resolveFolders runs before any offer, so rescans, notices and relocations happen first, and
    // only new folders join the add list.
    QStringList folders = resolveFolders(result);
    // Starts with the covered files; askForOffers appends the files of accepted offers.
    QStringList files = result.coveredFiles;
    if (!result.offers.isEmpty())
        folders += askForOffers(result.offers, files);
    if (!folders.isEmpty())
        emit addFoldersRequested(folders);
    // A dropped design decides the view before any folder does. The rescan fallback is allowed
    // only when no folders were requested. Otherwise the view shows the first folder to add, or
    // else the first known folder.
    if (!files.isEmpty())
        revealDroppedFile(files.first(), folders.isEmpty());
    else if (!folders.isEmpty())
        showFolder(folders.first());
    else if (!result.knownFolders.isEmpty())
        showFolder(result.knownFolders.first());
}

void DropController::handleFolders(const QStringList& chosen)
{
    // With no files passed, the result never has offers or covered files.
    const DropClassifier::Result result = classifyFolders(chosen, {});
    const QStringList folders = resolveFolders(result);
    if (!folders.isEmpty()) {
        emit addFoldersRequested(folders);
        showFolder(folders.first());
    } else if (!result.knownFolders.isEmpty()) {
        showFolder(result.knownFolders.first());
    }
}

QStringList DropController::resolveFolders(const DropClassifier::Result& result)
{
    // One rescan covers all reappeared roots; the view moves to the first of them.
    if (!result.reappearedRoots.isEmpty()) {
        emit rescanRequested();
        showFolder(result.reappearedRoots.first());
    }
    // Each ambiguous folder gets its own notice, because the controller cannot tell which missing
    // folder it replaces.
    for (const QString& folder : result.ambiguousFolders)
        TransferServices::present(
            mWindow,
            information(tr("Several folders are named '%1'")
                            .arg(DropClassifier::folderDisplayName(folder)),
                        //: 'Folders' is the title of the folder list in the left side bar and
                        //: 'Select New Location...' the button shown for a missing folder: use
                        //: their translations.
                        tr("To use it as the new location of the missing folder, select the "
                           "missing folder in Folders and click 'Select New Location...'")));
    for (const DropClassifier::Result::Relocation& relocation : result.relocations)
        emit relocationRequested(relocation.missingRoot, relocation.newLocation, true);
    return result.newFolders;
}

// The offers are taken by value so the counts can be filled in without touching the caller's
// result. Counting walks each folder tree on disk, so it runs only when an offer is about to be
// shown.
QStringList DropController::askForOffers(QList<DropClassifier::FolderOffer> offers,
                                         QStringList& files)
{
    const QStringList formats = Embroidery::EmbroideryIO::supportedFormats();
    qsizetype droppedFiles = 0;
    for (DropClassifier::FolderOffer& offer : offers) {
        offer.designCount =
            DropClassifier::countDesignsInFolder(offer.folder, formats, &offer.truncated);
        droppedFiles += offer.files.size();
    }
    TransferServices::recordFolderActivity(
        QStringLiteral("folder offer shown"),
        {{QStringLiteral("folders"), QString::number(offers.size())},
         {QStringLiteral("files"), QString::number(droppedFiles)}});

    QStringList accepted;
    // A single offer gets a Yes/No question with No as the default. For 1000 designs counted
    // before the cap it reads "1000+ designs". Several offers go to the chooser.
    if (offers.size() == 1) {
        const DropClassifier::FolderOffer& offer = offers.first();
        TransferPrompt question;
        question.kind = TransferPrompt::Question;
        question.title = tr("Add folder '%1' to your library?")
                             .arg(DropClassifier::folderDisplayName(offer.folder));
        //: The count stopped early: the folder holds at least this many designs.
        question.text = offer.truncated
            ? tr("It contains %Ln+ designs.", nullptr, offer.designCount)
            : tr("It contains %Ln designs.", nullptr, offer.designCount);
        question.buttons = QMessageBox::Yes | QMessageBox::No;
        question.defaultButton = QMessageBox::No;
        if (TransferServices::present(mWindow, question) == QMessageBox::Yes)
            accepted.append(offer.folder);
    } else if (const std::optional<QStringList> chosen = mOfferChooser(mWindow, offers)) {
        accepted = *chosen;
    }

    // No, Cancel, closing the chooser and an empty selection all end here.
    if (accepted.isEmpty()) {
        TransferServices::recordFolderActivity(QStringLiteral("folder offer declined"));
        return accepted;
    }
    TransferServices::recordFolderActivity(
        QStringLiteral("folder offer accepted"),
        {{QStringLiteral("folders"), QString::number(accepted.size())}});
    // Only the files of accepted folders are appended, so that revealDroppedFile can select the
    // first dropped design.
    for (const DropClassifier::FolderOffer& offer : std::as_const(offers))
        if (accepted.contains(offer.folder))
            files += offer.files;
    return accepted;
}

void DropController::explainUnusableDrop(int itemCount)
{
    TransferServices::recordFolderActivity(QStringLiteral("unusable drop explained"),
                                           {{QStringLiteral("items"), QString::number(itemCount)}});
    // Stripping '*' turns the pattern "*.pes" into ".pes" for the message.
    QStringList formats = Embroidery::EmbroideryIO::supportedFormats();
    for (QString& format : formats)
        format.remove(QLatin1Char('*'));
    TransferServices::present(
        mWindow,
        information(tr("Nothing to add"),
                    tr("QuilloryOrganizer keeps your embroidery designs in order: drop design "
                       "files or the folder containing them.")
                        + QStringLiteral("\n\n")
                        //: %1 lists the file suffixes, such as ".pes, .dst, .jef".
                        + tr("Supported formats: %1").arg(formats.join(QStringLiteral(", ")))));
}

void DropController::revealDroppedFile(const QString& path, bool rescanIfMissing)
{
    // When no record is found and a rescan is allowed, the lookup is repeated after
    // rescanRequested has been handled.
    IFilePtr record = DropClassifier::findFileByPath(mProject->files(), path);
    if (!record && rescanIfMissing) {
        emit rescanRequested();
        record = DropClassifier::findFileByPath(mProject->files(), path);
    }
    IFilterModel* filter = mFilterSelection->filter();
    // Filters are cleared before the directory is set, so an earlier filter cannot hide the design
    // about to be selected.
    emit filter->clearAllFilters();
    if (record) {
        // The record's stored path decides the folder, which may differ from the dropped path in
        // case, composition or links.
        filter->setDirectory(QFileInfo(record->absoluteFilePath()).absolutePath());
        mFilterSelection->selection()->setSelection({record});
    } else {
        // Without a record, the view still shows the dropped file's folder, with nothing selected.
        filter->setDirectory(QFileInfo(path).absolutePath());
    }
}

void DropController::showFolder(const QString& folder)
{
    mFilterSelection->filter()->setDirectory(folder);
}
