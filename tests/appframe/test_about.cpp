#include "appframe/About.h"
#include "foundation/GSettings.h"
#include "tests/support/TempHome.h"
#include "support/main/TestMain.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QTranslator>
#include <QtTest>

namespace {

// Stands for a translation of the About box's texts: every text of the context "About" comes
// back in capitals, with characters that mean something in HTML.
class AboutTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QByteArray(context) != "About")
            return QString();
        return QStringLiteral("<&> ") + QString::fromUtf8(source).toUpper();
    }
};

// Marks every text of the About box's context, so that a test sees which texts are
// translated.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override
    {
        if (qstrcmp(context, "About") != 0)
            return QString();
        return QStringLiteral("[") + QString::fromUtf8(sourceText) + QStringLiteral("]");
    }
    bool isEmpty() const override { return false; }
};

QStringList shownLines(const About& about)
{
    return about.form()->textBrowser->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A component as the acknowledgements document or the About box names it: its name, the
// address its name links to, and what is said of it (single spaces).
struct Component
{
    QString name;
    QString address;
    QString text;
};

QStringList namesAndAddresses(const QList<Component>& components)
{
    QStringList found;
    for (const Component& component : components)
        found << component.name + QStringLiteral(" <") + component.address + QLatin1Char('>');
    return found;
}

// The components the program itself uses, as the acknowledgements document gives them: each
// has a section of its own whose heading links to it and which says under which licence it is
// used ("ICU – International Components for Unicode" is ICU); the libraries that come along
// with Qt are listed together in a section of their own.
QList<Component> acknowledgedComponents()
{
    QFile file(qEnvironmentVariable("QY_SOURCE_DIR")
               + QStringLiteral("/resources/documents/Acknowledgements.html"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(file.readAll());
    static const QRegularExpression section(
        QStringLiteral("<h2>(.*?)</h2>(.*?)(?=<h2>|</body>)"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    QList<Component> found;
    for (const QRegularExpressionMatch& match : section.globalMatch(html)) {
        const QString body =
            QTextDocumentFragment::fromHtml(match.captured(2)).toPlainText().simplified();
        if (!body.contains(QStringLiteral("Used under the ")))
            continue;
        const QString heading = QTextDocumentFragment::fromHtml(match.captured(1)).toPlainText();
        found << Component{heading.section(QStringLiteral(" \u2013 "), 0, 0).trimmed(),
                           href.match(match.captured(1)).captured(1), body};
    }
    return found;
}

// The credits of the About box: its list items, each with the name its link shows.
QList<Component> shownCredits(const About& about)
{
    QList<Component> found;
    const QTextDocument* document = about.form()->textBrowser->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (!block.textList())
            continue;
        Component credit{QString(), QString(), block.text().simplified()};
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().isAnchor()) {
                credit.name += fragment.fragment().text();
                credit.address = fragment.fragment().charFormat().anchorHref();
            }
        }
        found << credit;
    }
    return found;
}

} // namespace

class TestAbout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCoreApplication::setApplicationVersion("1.2.3"); }

    void layoutAndTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("x");
        QTest::newRow("this program") << "QuilloryOrganizer" << 510;
        QTest::newRow("other known name") << "Verbilo" << 380;
        QTest::newRow("unknown name keeps the form's place") << "Something" << 470;
    }
    void layoutAndTexts()
    {
        QFETCH(QString, name);
        QFETCH(int, x);
        TempHome home;
        QCoreApplication::setApplicationName(name);
        About about(nullptr);
        QCOMPARE(about.form()->label->text(), QStringLiteral("1.2.3"));
        QCOMPARE(about.form()->label->pos(), QPoint(x, 57));
        QCOMPARE(about.windowTitle(), "About " + name);
        QCOMPARE(about.minimumSize(), QSize(600, 370));
        QCOMPARE(about.maximumSize(), QSize(600, 370));
        // The credits name the program as its window title does.
        QVERIFY(about.form()->textBrowser->toPlainText().contains(
            name + " contains code licensed from others."));
        QVERIFY(about.form()->textBrowser->openExternalLinks());
    }

    void textsFollowTheTranslation()
    {
        TempHome home;
        GSettings().setValue(QStringLiteral("supportAddress"), QStringLiteral("help@parvane.example"));
        QCoreApplication::setApplicationName("QuilloryOrganizer");
        AboutTranslator translator;
        QCoreApplication::installTranslator(&translator);
        About about(nullptr);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(about.windowTitle(), QStringLiteral("<&> ABOUT QuilloryOrganizer"));
        const QString shown = about.form()->textBrowser->toPlainText();
        // The translations show as they are, every placeholder filled; the document's own
        // markup stays markup.
        QVERIFY(shown.contains("<&> QuilloryOrganizer CONTAINS CODE LICENSED FROM OTHERS."));
        QVERIFY(shown.contains("<&> SUPPORT: "));
        QVERIFY(!shown.contains(QRegularExpression("%\\d")));
        QVERIFY(about.form()->textBrowser->toHtml().contains("href="));
    }

    // The maker's imprint names the maker as the licence does and holds only lines with
    // something in them: the support and web lines appear once their addresses are set.
    void imprintHasNoPlaceholders_data()
    {
        QTest::addColumn<QString>("support");
        QTest::addColumn<QString>("web");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("nothing configured") << QString() << QString() << QStringList{};
        QTest::newRow("support and web site")
            << "help@parvane.example" << "https://parvane.example/"
            << QStringList{"Support: help@parvane.example", "Web: https://parvane.example"};
        QTest::newRow("a web address that is no web page is left out")
            << QString() << "javascript:alert(1)" << QStringList{};
    }
    void imprintHasNoPlaceholders()
    {
        QFETCH(QString, support);
        QFETCH(QString, web);
        QFETCH(QStringList, lines);
        TempHome home;
        {
            GSettings settings;
            settings.setValue(QStringLiteral("supportAddress"), support);
            settings.setValue(QStringLiteral("websiteBaseUrl"), web);
        }
        About about(nullptr);
        const QString text = about.form()->textBrowser->toPlainText();
        QVERIFY2(text.contains(QStringLiteral("Parvane")), qPrintable(text));
        for (const char* placeholder : {"Quillory Software", "to be filled", "example.invalid",
                                        "Managing director", "Postal address", "Commercial register"})
            QVERIFY2(!text.contains(QLatin1String(placeholder)), placeholder);
        QStringList contact;
        for (const QString& line : shownLines(about))
            if (line.startsWith(QStringLiteral("Support:")) || line.startsWith(QStringLiteral("Web:")))
                contact << line;
        QCOMPARE(contact, lines);
        const QString html = about.form()->textBrowser->toHtml();
        if (!support.isEmpty())
            QVERIFY(html.contains(QStringLiteral("href=\"mailto:") + support + QLatin1Char('"')));
        QVERIFY(!html.contains(QStringLiteral("javascript")));
    }

    // Every sentence of the box is translated in the context "About"; only the maker's name
    // and the names of the components stand as they are.
    void textsAreTranslatable()
    {
        TempHome home;
        GSettings().setValue(QStringLiteral("supportAddress"), QStringLiteral("help@parvane.example"));
        QCoreApplication::setApplicationName(QStringLiteral("QuilloryOrganizer"));
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        const auto remove = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        About about(nullptr);
        QCOMPARE(about.windowTitle(), QStringLiteral("[About %1]").arg("QuilloryOrganizer"));
        const QStringList lines = shownLines(about);
        QVERIFY(lines.size() >= 5);
        for (const QString& line : lines) {
            if (line == QLatin1String("Parvane"))
                continue;
            QVERIFY2(line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')),
                     qPrintable(line));
        }
    }

    // The credits name what the shipped program is built with, as the acknowledgements do: the
    // same components in the same order, linked to the same addresses, under the same
    // licences; nothing that only builds or measures the program.
    void creditsFollowTheAcknowledgements()
    {
        TempHome home;
        const QList<Component> documented = acknowledgedComponents();
        QVERIFY(!documented.isEmpty());
        About about(nullptr);
        const QList<Component> shown = shownCredits(about);
        QCOMPARE(namesAndAddresses(shown), namesAndAddresses(documented));
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const QString lead = shown.at(i).name + QStringLiteral(", under the ");
            QVERIFY2(shown.at(i).text.startsWith(lead), qPrintable(shown.at(i).text));
            const QString licence = shown.at(i).text.mid(lead.size());
            QVERIFY2(documented.at(i).text.contains(QStringLiteral("Used under the ") + licence),
                     qPrintable(shown.at(i).name + QStringLiteral(": ") + licence));
        }
    }

    void imageAtBothRatios()
    {
        TempHome home;
        About about(nullptr);
        // The resources hold only the double-resolution image; at ratio 1 it is scaled down.
        QCOMPARE(about.image().size() / about.image().devicePixelRatio(), QSize(600, 370));
    }
};

QY_TEST_MAIN(TestAbout)
#include "test_about.moc"
