/*
 * Builds the About dialog: a fixed 600 by 370 window painted with the About image, with a framed
 * browser of credits and a label holding the version. setupUi places the two widgets at fixed
 * coordinates. The constructor then fills the browser from creditsHtml, sets the label to the
 * application version and moves it sideways according to the application name. creditsHtml
 * assembles escaped HTML from the kCredits table, the maker's name and whichever contact addresses
 * are configured. The constructor registers the library's resources before loading the background
 * image, which lives among them.
 */
#include "appframe/About.h"

#include "appframe/GApplicationAddons.h"
#include "appframe/GUrlProvider.h"
#include "appframe/MakerContact.h"
#include "uikit/WidgetHelper.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QTextBrowser>
#include <QUrl>

static void initAppframeResources()
{
    // Resources of a static library must be registered by hand.
    Q_INIT_RESOURCE(appframe);
}

namespace {

// Gives the version label's x coordinate for the listed application names. Any other name gets
// fallback, which the constructor passes as the label's current x (470 from setupUi), so for an
// unknown name the label stays where it is.
int versionLabelX(const QString& applicationName, int fallback)
{
    static const QHash<QString, int> positions{
        {QStringLiteral("Verbilo"), 380},  {QStringLiteral("Ombrix"), 460},
        {QStringLiteral("Kinetrax"), 460}, {QStringLiteral("Ombrix3D"), 510},
        {QStringLiteral("Lumbrix"), 500},  {QStringLiteral("QuilloryOrganizer"), 510},
    };
    return positions.value(applicationName, fallback);
}

QString link(const QString& address, const QString& text)
{
    // Both the address and the text are escaped, so a quote in the address cannot end the href
    // attribute, and a text such as "a<b" shows as written.
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(address.toHtmlEscaped(), text.toHtmlEscaped());
}

QString paragraph(const QString& html)
{
    // The html is inserted unchanged, so callers escape their own text before passing it in.
    return QStringLiteral("<p>") + html + QStringLiteral("</p>");
}

// What the shipped program is built with, in the order, with the names, addresses and licences
// of the acknowledgements document (resources/documents); tools that only build, test or
// measure the program are not shipped and are not named.
struct Credit
{
    const char* name;
    const char* address;
    const char* licence; // translated; %1 is the linked name
};
// The array order is the order of the list items. QT_TRANSLATE_NOOP only marks each licence for
// collection in the "About" context; the translation happens when creditsHtml calls tr on it.
const Credit kCredits[] = {
    {"Qt", "https://www.qt.io/",
     QT_TRANSLATE_NOOP("About", "%1, under the GNU Lesser General Public License, version 3")},
    {"ICU", "https://icu.unicode.org/", QT_TRANSLATE_NOOP("About", "%1, under the ICU licence")},
    {"zlib", "https://zlib.net/", QT_TRANSLATE_NOOP("About", "%1, under the zlib licence")},
    {"ISA-L", "https://github.com/intel/isa-l",
     QT_TRANSLATE_NOOP("About", "%1, under the BSD 3-clause licence")},
};

} // namespace

QString About::creditsHtml()
{
    // Each sentence is translated on its own; the names of the components and of the maker
    // stay as they are. Addresses come from the settings and are escaped like any outside text.
    QString credits;
    // The translated sentence is escaped before %1 is replaced by the link. Escaping after arg
    // would escape the anchor's own tags and show them as text.
    for (const Credit& credit : kCredits)
        credits += QStringLiteral("<li>%1</li>")
                       .arg(tr(credit.licence)
                                .toHtmlEscaped()
                                .arg(link(QLatin1String(credit.address), QLatin1String(credit.name))));

    // The imprint holds only what is known: the maker's name, and the support and web
    // addresses once they are configured.
    QStringList imprint{QStringLiteral(QY_ORGANIZATION_NAME).toHtmlEscaped()};
    const QString support = MakerContact::supportAddress();
    // An empty address leaves the support line out entirely.
    if (!support.isEmpty())
        imprint << tr("Support: %1").toHtmlEscaped().arg(link(QStringLiteral("mailto:") + support, support));
    const QString site = GApplicationAddons::urlProvider()->baseUrlString();
    // StrictMode makes a malformed address invalid instead of quietly repairing it.
    const QUrl siteUrl(site, QUrl::StrictMode);
    // Only http and https addresses are shown, so an empty or scheme-less base URL adds no web
    // line.
    if (siteUrl.isValid() && (siteUrl.scheme() == QLatin1String("https") || siteUrl.scheme() == QLatin1String("http")))
        imprint << tr("Web: %1").toHtmlEscaped().arg(link(site, site));

    // The application name is inserted by arg before escaping, so any markup characters in it show
    // literally.
    return QStringLiteral("<html><body style=\"font-family: sans-serif; font-size: 10pt;\">")
        //: %1 is the program's name.
        + paragraph(tr("%1 contains code licensed from others.")
                        .arg(QCoreApplication::applicationName())
                        .toHtmlEscaped())
        + QStringLiteral("<ul>") + credits + QStringLiteral("</ul>")
        + paragraph(tr("See the acknowledgements document for the full licence texts.").toHtmlEscaped())
        + paragraph(tr("All trademarks are the property of their respective owners.").toHtmlEscaped())
        + paragraph(imprint.join(QStringLiteral("<br/>"))) + QStringLiteral("</body></html>");
}

void Ui_About::setupUi(QDialog* dialog)
{
    // A name the caller set beforehand is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("About"));
    dialog->setWindowModality(Qt::NonModal);
    dialog->resize(600, 370);
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Both directions are fixed while the dialog's existing height-for-width flag is carried over.
    policy.setHeightForWidth(dialog->sizePolicy().hasHeightForWidth());
    dialog->setSizePolicy(policy);
    // Equal minimum and maximum sizes pin the dialog at 600 by 370.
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
    // The constructor replaces this text with the application version.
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
    // The pixmap is chosen for this widget's device pixel ratio. It needs the resources registered
    // on the line above.
    mImage = WidgetHelper::deviceSpecificPixmap(QStringLiteral(":/AboutBox.png"), devicePixelRatioF(), 0, 0);
    mUi->setupUi(this);
    // The white background and black text are fixed regardless of the palette, so the credits keep
    // the same look against the image.
    mUi->textBrowser->setStyleSheet(QStringLiteral("QTextBrowser { background-color: white; color: black; }"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    mUi->textBrowser->setHtml(creditsHtml());
    // Links open in the desktop's browser instead of replacing the credits inside the browser
    // widget.
    mUi->textBrowser->setOpenExternalLinks(true);
    mUi->label->setText(QCoreApplication::applicationVersion());
    setWindowTitle(tr("About %1").arg(QCoreApplication::applicationName()));
    // Only x comes from the table; y stays as setupUi placed it.
    mUi->label->move(versionLabelX(QCoreApplication::applicationName(), mUi->label->x()), mUi->label->y());
    setMinimumHeight(370);
    setMinimumWidth(600);
}

About::~About()
{
    // Ui_About is not a QObject, so the dialog deletes it itself. The widgets it points to are
    // children of the dialog and are destroyed with it.
    delete mUi;
}

void About::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The image is stretched over the whole dialog, whatever its own size, before the base class
    // paints.
    painter.drawPixmap(QRect(0, 0, width(), height()), mImage, mImage.rect());
    painter.end();
    QWidget::paintEvent(event);
}
