#pragma once

#include "uikit/composite/GExpandingTitle.h"

#include <QMainWindow>
#include <QString>

class GAction;
class GSettings;
class QMenu;

// The base of document windows. A window knows its document's file name, owns the Save,
// Save As and Close actions, asks before closing with unsaved changes, and keeps its geometry,
// its toolbar and dock layout and the positions of its named splitters in the settings group
// "windowSettings". Every window registers with the framework application for its lifetime.
class GMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit GMainWindow(QWidget* parent);
    ~GMainWindow() override;

    QString fileName() const { return mCurrentFileName; }
    virtual void setCurrentFileName(const QString& fileName);
    // The name of the window's data format, added to web links; empty in the base.
    virtual QString currentDataFormat() const;

    // Saving writes nothing while the window is hidden; restoring works either way. An empty
    // name selects the group of the current file name (letters and digits only).
    virtual void saveWindowState(const QString& name);
    virtual void restoreWindowState(const QString& name);

    virtual bool loadFile(const QString& fileName) = 0;
    virtual bool saveFile(const QString& fileName) = 0;
    virtual bool isModified() const = 0;

    using QMainWindow::setCentralWidget;
    // With TopBorder the widget is framed by a container that draws a line along its top.
    void setCentralWidget(QWidget* widget, TopBorderVisibility visibility);
    void resizeHonoringScreenDimensions(int width, int height);

    bool confirmCloseWindowIfModified();
    QMenu* editMenu();
    // Called by the application's main window with the two menus that carry the items of the
    // application menu that this desktop lacks: Preferences and Quit, and About.
    void installApplicationMenuItems(QMenu* fileMenu, QMenu* helpMenu);

    bool isUsed() const;
    bool canOpenFile(const QString& fileName) const;

    GAction* saveAction() const { return mSaveAction; }
    GAction* saveAsAction() const { return mSaveAsAction; }
    GAction* closeAction() const { return mCloseAction; }

    // The settings group of a window-state name (see saveWindowState).
    QString windowStateGroup(const QString& name) const;

public Q_SLOTS:
    virtual void save();
    virtual void saveAs();
    virtual bool closeWindow();
    void createRecentFileMenu(QMenu* menu);
    void showRaiseActivateWindow();
    void editMenuAboutToShow();

protected:
    virtual void writeSettings(GSettings& settings) = 0;
    virtual void readSettings(GSettings& settings) = 0;
    virtual void shutdownWindow();

    void closeEvent(QCloseEvent* event) override;
    void createBasicActions();

private:
    GAction* mSaveAction = nullptr;
    GAction* mSaveAsAction = nullptr;
    GAction* mCloseAction = nullptr;
    QMenu* mEditMenu = nullptr;
    QString mCurrentFileName;
    bool mCloseConfirmed = false;
};
