#include "appframe/GFileDialog.h"

#include "foundation/FileTools.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QPointer>
#include <QStyle>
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

// Qt sizes the type and date columns of its list for English words and American dates, which
// cuts a longer word or date of the chosen language; they are widened to what they show.
void widenColumns(QFileDialog& dialog)
{
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view)
        return;
    QHeaderView* header = view->header();
    const QFontMetrics metrics(view->font());
    // The item's text margins on both sides, and a little air before the next column.
    const int margins =
        2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1)
        + metrics.horizontalAdvance(QLatin1Char(' '));
    const auto widen = [&](int column, const QStringList& samples) {
        int width = header->sectionSize(column);
        for (const QString& sample : samples)
            width = std::max(width, metrics.horizontalAdvance(sample) + margins);
        header->resizeSection(column, width);
    };
    const QLocale locale;
    widen(kTypeColumn,
          {QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"),
           QCoreApplication::translate("QAbstractFileIconProvider", "Drive")});
    // The widest date and time of a year: two-digit day, month and hour.
    widen(kDateColumn, {locale.toString(QDateTime(QDate(2000, 12, 28), QTime(22, 58)),
                                        QLocale::ShortFormat)});
}

// A dialog made for one question; it follows the chosen language where that differs from the
// system's.
void prepare(QFileDialog& dialog)
{
    if (QLocale().name() != QLocale::system().name())
        dialog.setProxyModel(new ChosenLocaleFileModel(&dialog));
    widenColumns(dialog);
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
