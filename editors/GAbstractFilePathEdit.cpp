#include "editors/GAbstractFilePathEdit.h"

#include "uikit/GImageButton.h"
#include "uikit/GSvgIcon.h"
#include "uikit/Icons.h"

#include <QCoreApplication>
#include <QHBoxLayout>

namespace {

// The folder button's tooltip is translated in the context of each path edit class, which
// buildRow is given at run time; listed here for the translation tools.
[[maybe_unused]] const char* const kFolderButtonToolTips[] = {
    QT_TRANSLATE_NOOP("GDirectoryEdit", "Open file selector"),
    QT_TRANSLATE_NOOP("GFileNameEdit", "Open file selector"),
    QT_TRANSLATE_NOOP("GSimpleFilePathEdit", "Open file selector"),
};

} // namespace

void GAbstractFilePathEdit::buildRow(QWidget* lineEdit, const char* context)
{
    mButton = new GImageButton(GSvgIcon(Icons::SmallFolder), this);
    mButton->setToolTip(QCoreApplication::translate(context, "Open file selector"));
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lineEdit);
    layout->addWidget(mButton);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(lineEdit);
}

FileDialogFilters GAbstractFilePathEdit::filtersForExtensions(const QStringList& extensions,
                                                              const QString& description)
{
    FileDialogFilters filters;
    for (const QString& e : extensions)
        filters.append({QStringLiteral(".") + e, description});
    return filters;
}

QString GAbstractFilePathEdit::lastUsedKey(const char* propertyName)
{
    return QStringLiteral("last_%1").arg(QLatin1String(propertyName));
}
