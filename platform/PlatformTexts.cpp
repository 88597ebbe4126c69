#include "platform/PlatformTexts.h"

#include <QCoreApplication>

namespace PlatformTexts {

QString fileManager()
{
    //: The desktop's program that shows folders and files; put into texts such as "Open in %1".
    return QCoreApplication::translate("PlatformTexts", "file manager");
}

QString showInFileManager()
{
    //: Menu entry and button: shows the selected files in the desktop's file manager.
    return QCoreApplication::translate("PlatformTexts", "Show in File Manager");
}

QString addToSelectionClick()
{
    //: The click that adds an item to a selection; put into "%1 to combine tags".
    return QCoreApplication::translate("PlatformTexts", "Ctrl-click");
}

QString system()
{
    //: The system as a whole; the subject of sentences such as "%1 is blocking QuilloryOrganizer
    //: from writing to the USB drive.", with its first letter made upper case there.
    return QCoreApplication::translate("PlatformTexts", "your system");
}

} // namespace PlatformTexts
