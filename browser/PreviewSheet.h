#pragma once

#include "catalog/IFile.h"

#include <QDialog>
#include <QImage>

class FullPreviewLoader;
class QLabel;
class QPushButton;

// One preview enlarged by half in a modal sheet that closes on any key, any click or its
// Close button.
class PreviewSheet : public QDialog
{
    Q_OBJECT
public:
    PreviewSheet(QWidget* parent, const QImage& image);
    // The sheet of one design: the loading tile at once, the full preview when it has been
    // rendered off the GUI thread.
    PreviewSheet(QWidget* parent, const IFilePtr& file);
    ~PreviewSheet() override;

    void setImage(const QImage& image);
    // The image size times 1.5, each side rounded half away from zero.
    static QSize shownSize(const QSize& imageSize);

    QLabel* imageLabel() const { return mImageLabel; }
    QPushButton* closeButton() const { return mCloseButton; }
    bool isLoading() const;

Q_SIGNALS:
    void imageShown();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void build();

    QLabel* mImageLabel = nullptr;
    QPushButton* mCloseButton = nullptr;
    FullPreviewLoader* mLoader = nullptr;
};
