#include "appframe/GFileDialog.h"

#include "foundation/FileTools.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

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
    return FileTools::normalizePath(QFileDialog::getExistingDirectory(parent, caption, directory, options));
}

QString GFileDialog::getOpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                                     const KeyValueList<QString>& types, bool allFiles, bool allKnownTypes,
                                     QFileDialog::Options options)
{
    const QString result = FileTools::normalizePath(QFileDialog::getOpenFileName(
        parent, caption, directory, buildFilterFromMap(types, allFiles, allKnownTypes), nullptr, options));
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
    QString result;
    if (saveRunner()) {
        result = saveRunner()(*dialog);
    } else {
        // The dialog may be deleted while it runs (its parent closing); the guard notices.
        const int answer = dialog->exec();
        if (dialog && answer == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
            result = dialog->selectedFiles().first();
    }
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
    QStringList result;
    for (const QString& path :
         QFileDialog::getOpenFileNames(parent, caption, directory, filter, selectedFilter, options))
        result << FileTools::normalizePath(path);
    return result;
}
