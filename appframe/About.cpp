#include "appframe/About.h"

#include "foundation/FileTools.h"
#include "uikit/WidgetHelper.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QTextBrowser>

static void initAppframeResources()
{
    // Resources of a static library must be registered by hand.
    Q_INIT_RESOURCE(appframe);
}

namespace {

int versionLabelX(const QString& applicationName, int fallback)
{
    static const QHash<QString, int> positions{
        {QStringLiteral("Verbilo"), 380},  {QStringLiteral("Ombrix"), 460},
        {QStringLiteral("Kinetrax"), 460}, {QStringLiteral("Ombrix3D"), 510},
        {QStringLiteral("Lumbrix"), 500},  {QStringLiteral("QuilloryOrganizer"), 510},
    };
    return positions.value(applicationName, fallback);
}

// The credits document holds the layout, the links and the names that stay as they are
// (products, licences, the maker's imprint); its sentences and captions are the placeholders
// %1 to %11, filled with translated texts in one substitution, each escaped for HTML.
QString creditsDocument()
{
    const QString document =
        QString::fromUtf8(FileTools::readAll(QStringLiteral(":/about.html"), FileTools::Raw));
    const auto text = [](const QString& translated) { return translated.toHtmlEscaped(); };
    return document.arg(
        text(About::tr("Quillory Organizer contains code licensed from others.")),
        //: Follows a product's name in the list of credits; the licence's name stays in English.
        text(About::tr("under the GNU Lesser General Public License 3")),
        //: Follows a product's name in the list of credits: it is used only to build the
        //: program, and is not part of it.
        text(About::tr("(development only)")),
        //: Follows a product's name in the list of credits; the licence's name stays in English.
        text(About::tr("under the Apache License 2.0")),
        text(About::tr("See the acknowledgements document for the full licence texts.")),
        text(About::tr("All trademarks are the property of their respective owners.")),
        //: Caption in the maker's imprint: the company's managing director.
        text(About::tr("Managing director:")),
        //: Caption in the maker's imprint.
        text(About::tr("Postal address:")),
        //: Caption in the maker's imprint: the company's entry in the commercial register.
        text(About::tr("Commercial register:")),
        //: Caption in the maker's imprint, before the support e-mail address.
        text(About::tr("Support:")),
        //: Caption in the maker's imprint, before the web site's address.
        text(About::tr("Web:")));
}

} // namespace

void Ui_About::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("About"));
    dialog->setWindowModality(Qt::NonModal);
    dialog->resize(600, 370);
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setHeightForWidth(dialog->sizePolicy().hasHeightForWidth());
    dialog->setSizePolicy(policy);
    dialog->setMinimumSize(600, 370);
    dialog->setMaximumSize(600, 370);

    textBrowser = new QTextBrowser(dialog);
    textBrowser->setObjectName(QStringLiteral("textBrowser"));
    textBrowser->setGeometry(200, 145, 381, 144);
    textBrowser->setFrameShape(QFrame::Box);
    textBrowser->setFrameShadow(QFrame::Plain);
    textBrowser->setLineWidth(1);
    textBrowser->setHtml(QString());

    label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(470, 57, 120, 30);
    label->setStyleSheet(QStringLiteral("QLabel { color:#334a5a; font: 16pt \"Arial\"; }"));
    label->setText(QStringLiteral("X.X.X dbg"));
    label->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignBottom);

    dialog->setWindowTitle(QCoreApplication::translate("About", "About"));
    QMetaObject::connectSlotsByName(dialog);
}

About::About(QWidget* parent)
    : QDialog(parent)
    , mUi(new Ui_About)
{
    initAppframeResources();
    mImage = WidgetHelper::deviceSpecificPixmap(QStringLiteral(":/AboutBox.png"), devicePixelRatioF(), 0, 0);
    mUi->setupUi(this);
    mUi->textBrowser->setStyleSheet(QStringLiteral("QTextBrowser { background-color: white; color: black; }"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    mUi->textBrowser->setHtml(creditsDocument());
    mUi->textBrowser->setOpenExternalLinks(true);
    mUi->label->setText(QCoreApplication::applicationVersion());
    //: Window title of the About box; %1 is the application's name.
    setWindowTitle(tr("About %1").arg(QCoreApplication::applicationName()));
    mUi->label->move(versionLabelX(QCoreApplication::applicationName(), mUi->label->x()), mUi->label->y());
    setMinimumHeight(370);
    setMinimumWidth(600);
}

About::~About()
{
    delete mUi;
}

void About::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawPixmap(QRect(0, 0, width(), height()), mImage, mImage.rect());
    painter.end();
    QWidget::paintEvent(event);
}
