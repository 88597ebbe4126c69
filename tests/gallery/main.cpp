// Renders every page of the gallery offscreen into PNG files, in a light and a dark palette,
// so that the look of each widget can be checked by eye.
//
//   qy_gallery --out <folder> [--page <name>]... [--language <code>]

#include "Gallery.h"

#include "appframe/GTranslationLoader.h"
#include "foundation/GSettingsBase.h"
#include "uikit/GSvgIconEngine.h"
#include "uikit/GWidgetStyles.h"
#include "uikit/PvwMacOS26Style.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLocale>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

QPalette lightPalette()
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

// A dark desktop theme: the kit's dark palette with the text roles a theme sets as well.
QPalette darkPalette()
{
    QPalette palette = GWidgetStyles::customDarkPalette();
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
        palette.setColor(QPalette::All, role, QColor(0xe6, 0xe6, 0xe6));
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x7f, 0x7f, 0x7f));
    palette.setColor(QPalette::All, QPalette::PlaceholderText, QColor(0x9a, 0x9a, 0x9a));
    return palette;
}

// Waits until pending layouts, polishing and deferred deletions are done.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuilloryOrganizerGallery"));

    QCommandLineParser parser;
    parser.addOption({QStringLiteral("out"), QStringLiteral("Folder for the PNG files."),
                      QStringLiteral("folder")});
    parser.addOption({QStringLiteral("page"), QStringLiteral("Render only this page."),
                      QStringLiteral("name")});
    parser.addOption({QStringLiteral("language"),
                      QStringLiteral("Show the interface in this language (de, ja, pt_BR...)."),
                      QStringLiteral("code")});
    parser.addHelpOption();
    parser.process(app);
    const QString out = parser.value(QStringLiteral("out"));
    if (out.isEmpty() || !QDir().mkpath(out)) {
        std::fprintf(stderr, "qy_gallery: give a writable folder with --out\n");
        return 2;
    }
    const QStringList only = parser.values(QStringLiteral("page"));

    // The gallery never touches the user's settings.
    QTemporaryDir home;
    GSettingsBase::setIniFile(home.filePath(QStringLiteral("gallery.ini")));

    // The interface's catalogues, as the program installs them, so that long or wide
    // translations can be looked at in place.
    Q_INIT_RESOURCE(catalogues);
    Q_INIT_RESOURCE(framework_catalogues);
    // English too loads its catalogue, for the singular forms of its counted texts.
    const QString language = parser.value(QStringLiteral("language"));
    GTranslationLoader::instance()->switchLanguage(language.isEmpty() ? QStringLiteral("en")
                                                                      : language);
    if (!language.isEmpty())
        QLocale::setDefault(QLocale(language));

    QApplication::setStyle(new PvwMacOS26Style(&app));
    QApplication::setPalette(lightPalette());
    GSvgIconEngine::init("#003d7b");
    GWidgetStyles::init(&app, &GWidgetStyles::GlobalStyle);
    const QPalette dark = darkPalette();

    int failures = 0;
    int written = 0;
    QTextStream log(stdout);
    for (const auto& [variant, palette] :
         {std::pair{QStringLiteral("light"), lightPalette()}, std::pair{QStringLiteral("dark"), dark}}) {
        QApplication::setPalette(palette);
        settle();
        for (const Gallery::Page& page : Gallery::pages()) {
            if (!only.isEmpty() && !only.contains(page.name))
                continue;
            QWidget* widget = page.build();
            widget->show();
            settle();
            const QPixmap shot = widget->grab();
            const QString file = QDir(out).filePath(page.name + QLatin1Char('-') + variant + ".png");
            if (shot.isNull() || !shot.save(file)) {
                log << "FAILED " << file << Qt::endl;
                ++failures;
            } else {
                log << file << Qt::endl;
                ++written;
            }
            widget->hide();
            widget->deleteLater();
            settle();
        }
    }
    if (written == 0) {
        log << "no page rendered" << Qt::endl;
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
