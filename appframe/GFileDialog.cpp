#include "appframe/GFileDialog.h"

#include "foundation/FileTools.h"
#include "uikit/TextExtent.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QListView>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace {

constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;

// Qt's own file dialog writes sizes and dates in the system's formats; the program's language
// may have been chosen apart from the system's, and the rest of the interface writes them in
// that language's (the default locale). The sizes and dates of the list follow it here.
class ChosenLocaleFileModel : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
        case kSizeColumn:
            if (files->isDir(source))
                break;
            return QLocale().formattedDataSize(files->size(source));
        case kDateColumn:
            return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        default:
            break;
        }
        return QIdentityProxyModel::data(index, role);
    }

};

// The kinds that Qt's file list writes in its type column for what is not a file here. Most of
// the system's Qt catalogues lack them (they moved to this context), so that the column would
// read "Folder" in every other language; the framework's catalogues carry them.
struct ListedKind
{
    const char* source;
    const char* comment;
};
[[maybe_unused]] const ListedKind kListedKinds[] = {
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Folder", "All other platforms"),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Shortcut", "All other platforms"),
    {QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Drive"), ""},
    {QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Unknown"), ""},
};

// Qt sizes the columns of its list and its side bar for English words, American dates and
// short place names, which cuts what a file's type ("PDF document"), its size, a date, a
// column's heading or a place ("Computer" in Japanese) reads in the chosen language. They are
// widened to what they show, once the dialog is up and again whenever the list has new rows,
// and the dialog grows with them as far as the screen allows, so that no column runs off its
// right edge. Nothing is narrowed, and a dialog the user made narrower grows again only for a
// wider column.
class ContentFitter : public QObject
{
public:
    explicit ContentFitter(QFileDialog& dialog) : QObject(&dialog), mDialog(dialog)
    {
        mView = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        mSideBar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
        mSplitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
        // Room the dialog gains goes to the list; the side bar keeps the width it was given.
        if (mSplitter && mSplitter->count() == 2) {
            mSplitter->setStretchFactor(0, 0);
            mSplitter->setStretchFactor(1, 1);
        }
        mTimer.setSingleShot(true);
        mTimer.setInterval(0);
        connect(&mTimer, &QTimer::timeout, this, [this] { fit(); });
        dialog.installEventFilter(this);
        if (mView)
            widenColumns(samples());
    }

    // The list's model is only set once the dialog's options are; it is watched from then.
    void watchModels()
    {
        if (mView && mView->model()) {
            QAbstractItemModel* model = mView->model();
            connect(model, &QAbstractItemModel::rowsInserted, this, [this] { mTimer.start(); });
            connect(model, &QAbstractItemModel::dataChanged, this, [this] { mTimer.start(); });
            connect(model, &QAbstractItemModel::layoutChanged, this, [this] { mTimer.start(); });
            connect(model, &QAbstractItemModel::modelReset, this, [this] { mTimer.start(); });
        }
        if (mSideBar && mSideBar->model())
            connect(mSideBar->model(), &QAbstractItemModel::rowsInserted, this,
                    [this] { mTimer.start(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &mDialog && event->type() == QEvent::Show)
            mTimer.start();
        return QObject::eventFilter(watched, event);
    }

private:
    // What the columns show at their widest in the chosen language, before any row is in.
    static QList<QStringList> samples()
    {
        const QLocale locale;
        QStringList sizes;
        for (qint64 unit : {qint64(1), qint64(1) << 10, qint64(1) << 20, qint64(1) << 30})
            sizes << locale.formattedDataSize(unit * 1023 + unit * 99 / 100);
        return {
            {},
            sizes,
            {QCoreApplication::translate("QAbstractFileIconProvider", "Folder",
                                         "All other platforms"),
             QCoreApplication::translate("QAbstractFileIconProvider", "Drive")},
            // The widest date and time of a year: two-digit day, month and hour.
            {locale.toString(QDateTime(QDate(2000, 12, 28), QTime(22, 58)), QLocale::ShortFormat)},
        };
    }

    // A little air before the next column.
    int air() const { return QFontMetrics(mView->font()).horizontalAdvance(QLatin1Char(' ')); }

    // Widens a column to width; tells whether it was narrower.
    bool widen(int column, int width)
    {
        QHeaderView* header = mView->header();
        if (width <= header->sectionSize(column))
            return false;
        header->resizeSection(column, width);
        return true;
    }

    bool widenColumns(const QList<QStringList>& texts)
    {
        // The item's text margins on both sides, as the list's items have them.
        const int margins =
            2 * (mView->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, mView) + 1);
        bool widened = false;
        for (int column : {kSizeColumn, kTypeColumn, kDateColumn}) {
            for (const QString& text : texts.value(column))
                widened |= widen(column, TextExtent::width(mView->font(), text) + margins + air());
        }
        return widened;
    }

    // The columns as wide as the rows they show (the view looks at a bounded number of rows,
    // those in sight first, so a large folder costs no more than a small one), and every column
    // as wide as its heading: "Date Modified" runs longer than any date in French or Spanish.
    // The header's own measure of a heading keeps room for the sort arrow, which shows on
    // whichever column the list is sorted by.
    bool widenColumnsToContents()
    {
        bool widened = false;
        for (int column : {kSizeColumn, kTypeColumn, kDateColumn})
            widened |= widen(column, static_cast<const QAbstractItemView*>(mView)->sizeHintForColumn(column) + air());
        QHeaderView* header = mView->header();
        for (int column = 0; column < header->count(); ++column)
            widened |= widen(column, header->sectionSizeHint(column));
        return widened;
    }

    void fit()
    {
        bool widened = mView && widenColumnsToContents();
        const QScreen* screen = mDialog.screen();
        const int room = screen ? screen->availableGeometry().width() : QWIDGETSIZE_MAX;
        if (mSideBar && mSplitter && mSplitter->count() == 2) {
            // The side bar as wide as its longest place, but never more than a third of the
            // screen: a folder's name can be of any length.
            const int wanted =
                std::min(mSideBar->sizeHintForColumn(0) + 2 * mSideBar->frameWidth() +
                             mSideBar->verticalScrollBar()->sizeHint().width(),
                         room / 3);
            QList<int> sizes = mSplitter->sizes();
            if (sizes.value(0) < wanted) {
                const int taken = wanted - sizes.at(0);
                sizes[0] = wanted;
                sizes[1] = std::max(0, sizes.value(1) - taken);
                mSplitter->setSizes(sizes);
                widened = true;
            }
        }
        if (!mDialog.isVisible())
            return;
        const bool first = !mFitted;
        mFitted = true;
        if (!mView || !(widened || first))
            return;
        const int wanted = mView->header()->length() + 2 * mView->frameWidth() +
                           mView->verticalScrollBar()->sizeHint().width();
        const int grow = wanted - mView->width();
        const int width = std::min(mDialog.width() + grow, room);
        if (grow > 0 && width > mDialog.width())
            mDialog.resize(width, mDialog.height());
    }

    QFileDialog& mDialog;
    QTreeView* mView = nullptr;
    QListView* mSideBar = nullptr;
    QSplitter* mSplitter = nullptr;
    QTimer mTimer;
    // The dialog has been fitted once since it showed.
    bool mFitted = false;
};

// A dialog made for one question; it follows the chosen language where that differs from the
// system's.
void prepare(QFileDialog& dialog)
{
    if (QLocale().name() != QLocale::system().name())
        dialog.setProxyModel(new ChosenLocaleFileModel(&dialog));
    (new ContentFitter(dialog))->watchModels();
}

std::function<void(bool)>& observer()
{
    static std::function<void(bool)> o;
    return o;
}

std::function<QString(QFileDialog&)>& saveRunner()
{
    static std::function<QString(QFileDialog&)> r;
    return r;
}

// The files chosen in the dialog, none when it was cancelled. The dialog may be deleted while
// it runs (its parent closing); the guard notices.
QStringList chosenFiles(const QPointer<QFileDialog>& dialog)
{
    const int answer = dialog->exec();
    if (!dialog || answer != QDialog::Accepted)
        return {};
    return dialog->selectedFiles();
}

// Asks with a dialog made for this one question and deletes it; the chosen name filter comes
// back through selectedFilter when one was chosen.
QStringList ask(QFileDialog* made, QFileDialog::FileMode mode, QFileDialog::Options options,
                QString* selectedFilter = nullptr)
{
    const QPointer<QFileDialog> dialog = made;
    dialog->setFileMode(mode);
    dialog->setOptions(options);
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog->selectNameFilter(*selectedFilter);
    prepare(*dialog);
    const QStringList chosen = chosenFiles(dialog);
    if (dialog && selectedFilter && !chosen.isEmpty())
        *selectedFilter = dialog->selectedNameFilter();
    delete dialog.data();
    QStringList result;
    for (const QString& path : chosen)
        result << FileTools::normalizePath(path);
    return result;
}

} // namespace

void GFileDialog::setResultObserver(std::function<void(bool)> o)
{
    observer() = std::move(o);
}

void GFileDialog::setSaveDialogRunner(std::function<QString(QFileDialog&)> runner)
{
    saveRunner() = std::move(runner);
}

void GFileDialog::tell(const QString& result)
{
    if (observer())
        observer()(!result.isEmpty());
}

QString GFileDialog::buildFilterFromMap(const KeyValueList<QString>& types, bool allFiles, bool allKnownTypes)
{
    QStringList patterns;
    QStringList entries;
    for (const QString& extension : types.keys()) {
        patterns << QLatin1Char('*') + extension;
        entries << QStringLiteral("%1 (*%2)").arg(types.value(extension), extension);
    }
    if (allKnownTypes && types.size() > 1)
        entries.prepend(tr("All known types (%1)").arg(patterns.join(QLatin1Char(' '))));
    if (allFiles)
        entries << tr("All files (*)");
    return entries.join(QStringLiteral(";;"));
}

QString GFileDialog::defaultSuffix(const KeyValueList<QString>& types)
{
    if (types.isEmpty())
        return QString();
    QString suffix = types.keys().first();
    if (suffix.startsWith(QLatin1Char('.')))
        suffix.remove(0, 1);
    return suffix;
}

QString GFileDialog::getExistingDirectory(QWidget* parent, const QString& caption, const QString& directory,
                                          QFileDialog::Options options)
{
    return ask(new QFileDialog(parent, caption, directory), QFileDialog::Directory, options).value(0);
}

QString GFileDialog::getOpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                                     const KeyValueList<QString>& types, bool allFiles, bool allKnownTypes,
                                     QFileDialog::Options options)
{
    const QString result =
        ask(new QFileDialog(parent, caption, directory, buildFilterFromMap(types, allFiles, allKnownTypes)),
            QFileDialog::ExistingFile, options)
            .value(0);
    tell(result);
    return result;
}

QString GFileDialog::getSaveFileName(QWidget* parent, const QString& caption, const QString& directory,
                                     KeyValueList<QString> types, bool allFiles, bool allKnownTypes,
                                     QFileDialog::Options options)
{
    QPointer<QFileDialog> dialog =
        new QFileDialog(parent, caption, directory, buildFilterFromMap(types, allFiles, allKnownTypes));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOptions(options);
    const QString suffix = defaultSuffix(types);
    if (!suffix.isEmpty())
        dialog->setDefaultSuffix(suffix);
    prepare(*dialog);
    QString result;
    if (saveRunner())
        result = saveRunner()(*dialog);
    else
        result = chosenFiles(dialog).value(0);
    delete dialog.data();
    result = FileTools::normalizePath(result);
    tell(result);
    return result;
}

QStringList GFileDialog::getOpenFileNames(QWidget* parent, const QString& caption, const QString& directory,
                                          const KeyValueList<QString>& types, bool allFiles,
                                          bool allKnownTypes, QFileDialog::Options options)
{
    return getOpenFileNames(parent, caption, directory, buildFilterFromMap(types, allFiles, allKnownTypes),
                            nullptr, options);
}

QStringList GFileDialog::getOpenFileNames(QWidget* parent, const QString& caption, const QString& directory,
                                          const QString& filter, QString* selectedFilter,
                                          QFileDialog::Options options)
{
    return ask(new QFileDialog(parent, caption, directory, filter), QFileDialog::ExistingFiles, options,
               selectedFilter);
}
