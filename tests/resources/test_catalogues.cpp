#include "support/main/TestMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

// The shipped catalogues keep up with the sources: every text the sources hold is translated in
// every catalogue, and no translation loses or adds a placeholder, a counted number, a keyboard
// mnemonic or a markup tag of its source (a lost "%1" drops a file name from a message, a second
// "&" steals another entry's shortcut, a lost "</b>" makes the rest of a box bold).
namespace {

struct Message
{
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    bool unfinished = false;
    QStringList translations; // one per plural form
};

QList<Message> readCatalogue(const QString& path, QString* language)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"TS") {
            *language = xml.attributes().value(QStringLiteral("language")).toString();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            message = Message{context, {}, {}, xml.attributes().value(QStringLiteral("numerus")) == u"yes"};
        } else if (name == u"source") {
            message.source = xml.readElementText();
        } else if (name == u"comment") {
            message.comment = xml.readElementText();
        } else if (name == u"translation") {
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            // Texts that left the sources are no longer shown; lupdate drops them next time.
            if (type == u"vanished" || type == u"obsolete")
                continue;
            message.unfinished = type == u"unfinished";
            if (message.numerus) {
                while (xml.readNextStartElement())
                    message.translations << xml.readElementText();
            } else {
                message.translations << xml.readElementText();
            }
            messages << message;
        }
    }
    if (xml.hasError())
        qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// What a translation must carry over from its source, in a comparable form.
QStringList marks(const QString& text)
{
    QStringList found;
    static const QRegularExpression argument(QStringLiteral("%(L?(\\d+|n))"));
    for (const auto& match : argument.globalMatch(text))
        found << QLatin1Char('%') + match.captured(1);
    found.removeDuplicates(); // a translation may repeat a placeholder
    QString plain = text;
    plain.remove(QStringLiteral("&&"));
    static const QRegularExpression entity(QStringLiteral("&(#\\d+|[A-Za-z]+);"));
    plain.remove(entity);
    // A mnemonic marks the letter after it; "Privacy & Security" is a literal ampersand.
    static const QRegularExpression mnemonic(QStringLiteral("&(?=[^\\s&])"));
    int mnemonics = 0;
    for (auto it = mnemonic.globalMatch(plain); it.hasNext(); it.next())
        ++mnemonics;
    if (mnemonics > 0)
        found << QStringLiteral("&x%1").arg(mnemonics);
    // Rich-text tags only: "<enter tag name>" is a plain text's own angle brackets.
    static const QRegularExpression tag(
        QStringLiteral("<(/?(?:a|b|i|u|s|br|p|ul|ol|li|span|div|font|html|body|head|table|tr|td|th|img|hr|h[1-6]|em|strong|small|big|sub|sup|pre|code|tt|center|style|qt|nobr|blockquote))(?=[\\s/>])[^<>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    for (const auto& match : tag.globalMatch(text))
        found << QLatin1Char('<') + match.captured(1).toLower() + QLatin1Char('>');
    found.sort();
    return found;
}

QString describe(const QString& language, const Message& message)
{
    return QStringLiteral("%1 [%2] \"%3\"%4")
        .arg(language, message.context, message.source,
             message.comment.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(message.comment));
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mDir;
    QStringList mCatalogues;

private slots:
    void initTestCase()
    {
        const QString root = qEnvironmentVariable("QY_SOURCE_DIR");
        QVERIFY2(!root.isEmpty(), "QY_SOURCE_DIR names the source tree");
        QVERIFY(mDir.isValid());
        // The shipped catalogues, brought up to date with today's sources in a copy.
        const QDir shipped(root + QStringLiteral("/resources/translations"));
        QVERIFY(QDir().mkpath(mDir.filePath(QStringLiteral("framework"))));
        for (const QString& sub : {QString(), QStringLiteral("framework")}) {
            const QDir from(shipped.filePath(sub));
            for (const QString& name : from.entryList({QStringLiteral("*.ts")}, QDir::Files))
                QVERIFY(QFile::copy(from.filePath(name),
                                    mDir.filePath(sub.isEmpty() ? name : sub + '/' + name)));
        }
        QProcess update;
        update.setProcessChannelMode(QProcess::MergedChannels);
        update.start(QStringLiteral("bash"),
                     {root + QStringLiteral("/scripts/update-translations"), mDir.path()});
        QVERIFY(update.waitForFinished(240000));
        QVERIFY2(update.exitStatus() == QProcess::NormalExit && update.exitCode() == 0,
                 update.readAll().constData());
        for (const QString& sub : {QString(), QStringLiteral("framework")}) {
            const QDir dir(mDir.filePath(sub));
            for (const QString& name : dir.entryList({QStringLiteral("*.ts")}, QDir::Files))
                mCatalogues << dir.filePath(name);
        }
        QVERIFY(!mCatalogues.isEmpty());
    }

    void everyTextIsTranslated()
    {
        QStringList missing;
        for (const QString& path : std::as_const(mCatalogues)) {
            QString language;
            const QList<Message> messages = readCatalogue(path, &language);
            QVERIFY2(!messages.isEmpty() || language == u"en", qPrintable(path));
            for (const Message& message : messages) {
                const bool empty = std::any_of(message.translations.cbegin(),
                                               message.translations.cend(),
                                               [](const QString& t) { return t.isEmpty(); });
                if (message.unfinished || empty || message.translations.isEmpty())
                    missing << describe(QFileInfo(path).dir().dirName() + '/' + language, message);
            }
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("%1 texts are not translated (run "
                                           "scripts/update-translations and translate them):\n")
                                .arg(missing.size())
                            + missing.mid(0, 40).join('\n')));
    }

    void translationsKeepTheirSourcesMarks()
    {
        QStringList changed;
        for (const QString& path : std::as_const(mCatalogues)) {
            QString language;
            for (const Message& message : readCatalogue(path, &language)) {
                if (message.unfinished)
                    continue; // reported as untranslated
                const QStringList expected = marks(message.source);
                const QString count = expected.contains(QStringLiteral("%Ln"))
                    ? QStringLiteral("%Ln") : QStringLiteral("%n");
                bool countSaid = false;
                for (const QString& translation : message.translations) {
                    if (translation.isEmpty())
                        continue; // reported as untranslated
                    QStringList got = marks(translation);
                    countSaid = countSaid || got.contains(count);
                    // One plural form may say its number in words ("the only file"), as long
                    // as another form shows it.
                    if (message.numerus && !got.contains(count) && expected.contains(count)) {
                        got << count;
                        got.sort();
                    }
                    if (got != expected)
                        changed << describe(language, message)
                                       + QStringLiteral(" -> \"%1\": %2 instead of %3")
                                             .arg(translation, got.join(' '), expected.join(' '));
                }
                if (expected.contains(count) && !countSaid && !message.translations.isEmpty())
                    changed << describe(language, message) + QStringLiteral(": no form shows %n");
            }
        }
        QVERIFY2(changed.isEmpty(), qPrintable(changed.mid(0, 40).join('\n')));
    }

    // Japanese keeps Latin text apart from the kana and kanji around it: a program's name or a
    // path filled into a placeholder gets a space on either side (the glossary's rule).
    void japaneseSetsLatinTextApart_data()
    {
        QTest::addColumn<QString>("catalogue"); // below the catalogues' folder
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("the program's name") << "framework/ja.ts" << "About"
            << "%1 contains code licensed from others." << QStringList{"QuilloryOrganizer"};
        QTest::newRow("a folder's path") << "ja.ts" << "ProjectController"
            << "Cannot open the library folder %1: %2"
            << QStringList{"/home/me/Library", "Permission denied"};
        QTest::newRow("a file's name, quoted") << "ja.ts" << "DataModelReader"
            << "'%1' is a '%2' file, not a QuilloryOrganizer project"
            << QStringList{"rose.pes", "PES"};
    }
    void japaneseSetsLatinTextApart()
    {
        QFETCH(QString, catalogue);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QStringList, arguments);
        QString language;
        const QList<Message> messages = readCatalogue(mDir.filePath(catalogue), &language);
        QCOMPARE(language, QStringLiteral("ja"));
        const auto found = std::find_if(messages.cbegin(), messages.cend(), [&](const Message& m) {
            return m.context == context && m.source == source;
        });
        QVERIFY2(found != messages.cend(), qPrintable(source));
        QString shown = found->translations.value(0);
        for (const QString& argument : std::as_const(arguments))
            shown = shown.arg(argument);
        // Kana and the common kanji by their blocks: the script properties also take in the
        // punctuation that Japanese shares with Chinese, such as "、" and "「".
        static const QRegularExpression glued(QStringLiteral(
            "[A-Za-z0-9/._][\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}]"
            "|[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}][A-Za-z0-9/._]"));
        QVERIFY2(!glued.match(shown).hasMatch(), qPrintable(shown));
    }

    // Spanish writes a count of "at least" out: "%Ln+" reads as a formula.
    void spanishWritesAtLeastOut()
    {
        QStringList found;
        for (const QString& path : std::as_const(mCatalogues)) {
            QString language;
            const QList<Message> messages = readCatalogue(path, &language);
            if (language != u"es")
                continue;
            for (const Message& message : messages) {
                for (const QString& translation : message.translations) {
                    if (translation.contains(QStringLiteral("%Ln+")))
                        found << describe(language, message) + QStringLiteral(" -> \"%1\"").arg(translation);
                }
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    // An ellipsis follows its word directly, in the sources and in every translation:
    // "Send feedback ..." read as a slip beside "Tutorials...".
    void noSpaceBeforeAnEllipsis()
    {
        static const QRegularExpression spaced(QStringLiteral("\\s(\\.\\.\\.|\u2026)"));
        QStringList found;
        for (const QString& path : std::as_const(mCatalogues)) {
            QString language;
            for (const Message& message : readCatalogue(path, &language)) {
                if (spaced.match(message.source).hasMatch())
                    found << describe(language, message);
                for (const QString& translation : message.translations) {
                    if (spaced.match(translation).hasMatch())
                        found << describe(language, message) + QStringLiteral(" -> \"%1\"").arg(translation);
                }
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.mid(0, 40).join('\n')));
    }

    // Japanese is spelled one way wherever the program shows it: in the catalogues, the agreement
    // text, the menu entry and the descriptions of the design file types.
    void japaneseIsSpelledOneWay_data()
    {
        QTest::addColumn<QString>("file");       // below the source tree
        QTest::addColumn<QString>("lines");      // the lines that are Japanese text shown to users
        QTest::addColumn<QString>("forbidden");
        const QString everyLine = QStringLiteral(".");
        const QStringList texts{"resources/translations/ja.ts", "resources/translations/framework/ja.ts",
                                "foundation/tracking/tracking.ja.html"};
        for (const QString& file : texts) {
            QTest::addRow("%s: folder", qPrintable(file)) << file << everyLine << "フォルダ(?!ー)";
            QTest::addRow("%s: processor", qPrintable(file)) << file << everyLine << "プロセッサ(?!ー)";
            QTest::addRow("%s: embroidery", qPrintable(file)) << file << everyLine << "刺繍";
            QTest::addRow("%s: brackets", qPrintable(file)) << file << everyLine << "[（）]";
            QTest::addRow("%s: memory", qPrintable(file)) << file << everyLine << "メモリー";
            QTest::addRow("%s: colon", qPrintable(file)) << file << everyLine << "：";
        }
        // The search keywords may hold the kanji as well.
        QTest::newRow("menu entry") << "app/desktop/quillory-organizer.desktop.in"
                                    << "^(?!Keywords).*\\[ja\\]=" << "刺繍|フォルダ(?!ー)";
        QTest::newRow("file types") << "quicklook/CMakeLists.txt" << "\"ja\\|" << "刺繍";
    }
    void japaneseIsSpelledOneWay()
    {
        QFETCH(QString, file);
        QFETCH(QString, lines);
        QFETCH(QString, forbidden);
        QFile text(qEnvironmentVariable("QY_SOURCE_DIR") + '/' + file);
        QVERIFY2(text.open(QIODevice::ReadOnly), qPrintable(text.fileName()));
        const QRegularExpression shown(lines);
        const QRegularExpression wrong(forbidden);
        QStringList found;
        bool looked = false;
        for (const QString& line : QString::fromUtf8(text.readAll()).split('\n')) {
            if (!shown.match(line).hasMatch())
                continue;
            looked = true;
            if (wrong.match(line).hasMatch())
                found << line.trimmed();
        }
        QVERIFY2(looked, "no Japanese text found");
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    void marksAreFound_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("arguments") << "%2 of %1, %1" << QStringList{"%1", "%2"};
        QTest::newRow("localised count") << "%Ln designs, %L1" << QStringList{"%Ln", "%L1"};
        QTest::newRow("count") << "%n designs" << QStringList{"%n"};
        QTest::newRow("mnemonic") << "&Open..." << QStringList{"&x1"};
        QTest::newRow("Japanese mnemonic") << QString::fromUtf8("開く(&O)") << QStringList{"&x1"};
        QTest::newRow("literal ampersand") << "Privacy & Security" << QStringList{};
        QTest::newRow("escaped ampersand, entity")
            << "Updates && Privacy&nbsp;" << QStringList{};
        QTest::newRow("markup") << "<b>%1</b><br/>x" << QStringList{"%1", "</b>", "<b>", "<br>"};
        QTest::newRow("comparison is not markup") << "a < 3" << QStringList{};
        QTest::newRow("angle brackets are not markup") << "<enter tag name>" << QStringList{};
        QTest::newRow("link") << "<a href=\"%1\">privacy</A>" << QStringList{"%1", "<a>", "</a>"};
    }
    void marksAreFound()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        expected.sort();
        QCOMPARE(marks(text), expected);
    }
};

QY_TEST_GUILESS_MAIN(TestCatalogues)

#include "test_catalogues.moc"
