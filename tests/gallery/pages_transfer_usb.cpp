// Gallery pages of the copy to USB: the dialog with two sticks, the dialog without any, and
// the question asked before files on the stick are replaced.

#include "Gallery.h"

#include "catalog/File.h"
#include "catalog/Project.h"
#include "transfer/ExportDialog.h"
#include "transfer/TransferServices.h"
#include "uikit/GMessageBox.h"

#include <memory>
#include <vector>

namespace {

// The project is static, so the parent pointer handed to each File stays valid after the call
// returns. Each call builds three new File objects.
IFileList sampleDesigns()
{
    static QSharedPointer<Project> project(new Project);
    IFileList files;
    for (const QString& path : {"/home/user/Designs/Rose.pes", "/home/user/Designs/Tulip.dst",
                                "/home/user/Designs/Cat.jef"}) {
        QSharedPointer<File> file(new File(project.data()));
        file->setAbsoluteFilePath(path);
        files.append(file);
    }
    return files;
}

// Builds a vfat volume that is marked valid, ready and removable, with the given root, name and
// total size.
UsbVolume stick(const QString& root, const QString& name, qint64 bytes)
{
    UsbVolume volume;
    volume.rootPath = root;
    volume.name = name;
    volume.fileSystemType = "vfat";
    volume.bytesTotal = bytes;
    volume.isValid = true;
    volume.isReady = true;
    volume.isRemovable = true;
    return volume;
}

QWidget* exportDialog(const QList<UsbVolume>& volumes)
{
    ExportDialog::Environment environment;
    // The lambda returns its own captured copy of the list each time the dialog asks for volumes.
    environment.volumes = [volumes] { return volumes; };
    auto* dialog = new ExportDialog(nullptr, sampleDesigns(), environment);
    dialog->resize(400, 125);
    return dialog;
}

} // namespace

GALLERY_PAGE(usbDialog, "transfer-usb-dialog")
{
    // 512LL << 20 is 512 MiB and 16LL << 30 is 16 GiB. The second stick has an empty name.
    return exportDialog({stick("/media/user/EMB", "EMB", 512LL << 20),
                         stick("/media/user/1234-ABCD", QString(), 16LL << 30)});
}

GALLERY_PAGE(usbDialogNoStick, "transfer-usb-dialog-no-stick")
{
    return exportDialog({});
}

// The static vector keeps every message box alive, because the page returns only the inner
// QMessageBox. Each call adds one more box to the vector.
GALLERY_PAGE(usbReplaceQuestion, "transfer-usb-replace-question")
{
    static std::vector<std::unique_ptr<GMessageBox>> boxes;
    boxes.push_back(std::make_unique<GMessageBox>(GMessageBox::Question));
    const TransferPrompt prompt =
        ExportDialog::replaceQuestion({QStringLiteral("Rose.pes"), QStringLiteral("<b>Tulip</b>.dst")});
    QMessageBox& box = boxes.back()->box();
    TransferServices::fillMessageBox(box, prompt);
    return &box;
}
