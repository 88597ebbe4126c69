#pragma once

#include <QFileDialog>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

// File types of a file dialog: extension with its leading dot, and its description.
using FileDialogFilters = QList<QPair<QString, QString>>;

// The dialogs through which the path edits choose files and folders. The program's
// application object points these at the frame's own file dialogs; until then they open Qt's.
// Every returned path is in Unicode normalisation form C.
struct FilePathDialogs
{
    using DirectoryFn = std::function<QString(QWidget* parent, const QString& title,
                                              const QString& start, QFileDialog::Options)>;
    using FileFn = std::function<QString(QWidget* parent, const QString& title,
                                         const QString& start, const FileDialogFilters& filters,
                                         bool addMatchAll, bool addAllSupported,
                                         QFileDialog::Options)>;

    static DirectoryFn getExistingDirectory;
    static FileFn getOpenFileName;
    static FileFn getSaveFileName;

    // The dialog filter text for a list of file types, with "All files" when asked.
    static QString filterText(const FileDialogFilters& filters, bool addMatchAll,
                              bool addAllSupported);
};
