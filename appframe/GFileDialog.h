#pragma once

#include "appframe/KeyValueList.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QString>
#include <QStringList>

#include <functional>

// Every file and folder dialog of the program runs through these wrappers: filters built from
// extension lists, a default suffix for saving, and paths returned in Unicode form C.
class GFileDialog
{
    Q_DECLARE_TR_FUNCTIONS(GFileDialog)

public:
    static void setResultObserver(std::function<void(bool)> observer);

    static QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& directory,
                                        QFileDialog::Options options = QFileDialog::ShowDirsOnly);
    static QString getOpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                                   const KeyValueList<QString>& types, bool allFiles, bool allKnownTypes,
                                   QFileDialog::Options options = {});
    static QString getSaveFileName(QWidget* parent, const QString& caption, const QString& directory,
                                   KeyValueList<QString> types, bool allFiles, bool allKnownTypes,
                                   QFileDialog::Options options = {});
    static QStringList getOpenFileNames(QWidget* parent, const QString& caption, const QString& directory,
                                        const KeyValueList<QString>& types, bool allFiles,
                                        bool allKnownTypes, QFileDialog::Options options = {});
    static QStringList getOpenFileNames(QWidget* parent, const QString& caption, const QString& directory,
                                        const QString& filter, QString* selectedFilter,
                                        QFileDialog::Options options = {});

    static QString buildFilterFromMap(const KeyValueList<QString>& types, bool allFiles, bool allKnownTypes);
    // The suffix a save dialog appends to a typed name without one: the first extension
    // without its leading dot.
    static QString defaultSuffix(const KeyValueList<QString>& types);

    static QStringList listOfRegisteredOverlayIcons() { return {}; }
    static bool usesOverlayIcons() { return false; }

    // For tests: runs instead of the modal dialog of getSaveFileName and answers for it.
    static void setSaveDialogRunner(std::function<QString(QFileDialog&)> runner);

private:
    static void tell(const QString& result);
};
