#pragma once

#include <QPointer>
#include <QString>

class MainWindow;
class QWidget;
class TempHome;

// What the tests of the program's window share: a data folder and a designs folder of their
// own for each test function, and the grid that the keys picking designs go to.
namespace windowtest {

// Points the program at a fresh data folder below home, forgets the window's kept geometry,
// and makes a fresh, empty designs folder, which it returns. run tells the test functions
// apart.
QString freshFolders(const TempHome& home, int run);

// Deletes the window, and leaves the preview cache empty and idle for the next test function.
void closeWindow(QPointer<MainWindow>& window);

// The window's grid with the focus, in the active window: a progress sheet of an operation
// may have taken the focus for a while.
QWidget* focusedGrid(MainWindow* window);

} // namespace windowtest
