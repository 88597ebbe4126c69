#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;
class QTextBrowser;

// The form of the About dialog: a framed credits browser and the version label.
class Ui_About
{
public:
    QTextBrowser* textBrowser = nullptr;
    QLabel* label = nullptr;

    void setupUi(QDialog* dialog);
};

// The fixed-size About dialog: the About image as background, the credits and the version.
class About : public QDialog
{
    Q_OBJECT
public:
    explicit About(QWidget* parent);
    ~About() override;

    Ui_About* form() const { return mUi; }
    // The credits and the maker's imprint, in the interface's language.
    static QString creditsHtml();
    const QPixmap& image() const { return mImage; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Ui_About* mUi;
    QPixmap mImage;
};
