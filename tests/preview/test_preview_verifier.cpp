/*
 * Drives PreviewVerifier::run over a list file of design paths and checks its exit status and the
 * exact text it writes. Each listed path gets a FILE line and then either ERR when it cannot be
 * read, SKIP when its content is quarantined, or a HASH line followed by OK. A list that cannot be
 * read gives status 2 and writes nothing. Every test gets a fresh DataHome and reloads the
 * quarantine singleton, so records added by one test never reach the next.
 */
#include "preview/PreviewVerifier.h"
#include "preview/QuarantineList.h"
#include "preview_fixture.h"
#include "support/main/TestMain.h"

#include <QtTest>

#include <cstdio>

namespace {

// Runs the verifier into a temporary stream and returns the status and what it wrote.
QPair<int, QString> verify(const QString& listFile)
{
    // A real temporary FILE* is needed because run writes to a C stream rather than to a Qt
    // device.
    FILE* out = std::tmpfile();
    const int status = PreviewVerifier::run(listFile, out);
    // Without the rewind, fread would start where run stopped writing and read nothing.
    std::rewind(out);
    QByteArray text;
    char chunk[4096];
    size_t n;
    // Reads 4096 bytes at a time until fread returns 0, so output longer than one chunk is kept
    // whole.
    while ((n = std::fread(chunk, 1, sizeof chunk, out)) > 0)
        text.append(chunk, qsizetype(n));
    std::fclose(out);
    // The text is decoded as UTF-8, which the accented file name in listLayouts depends on.
    return {status, QString::fromUtf8(text)};
}

} // namespace

class TestPreviewVerifier : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void unreadableThenQuarantined();
    void listLayouts_data();
    void listLayouts();
    void rejectedDesignStillComesBack();
    void missingListGivesTwoAndNoOutput();

private:
    std::unique_ptr<pvtest::DataHome> home;
};

void TestPreviewVerifier::init()
{
    home = std::make_unique<pvtest::DataHome>();
    // The singleton still holds the previous home's records until it reloads from the new, empty
    // store.
    QuarantineList::instance()->reload();
}

void TestPreviewVerifier::cleanup()
{
    // Before the next home exists: a home going away points the settings back at the real store.
    home.reset();
}

void TestPreviewVerifier::unreadableThenQuarantined()
{
    const QByteArray bytes = pvtest::dstDesign(50, 1);
    const QString quarantined = pvtest::writeFile(home->designsDir() + "/q.dst", bytes);
    QuarantineList::Record record;
    record.hash = QString::fromLatin1(pvtest::md5(bytes).toHex());
    record.path = quarantined;
    // The record is keyed by the lower-case hex MD5 of the file's bytes, so the verifier can only
    // recognise it after reading the file.
    QVERIFY(QuarantineList::instance()->add(record));

    const QString missing = home->designsDir() + "/missing.dst";
    const QString list = pvtest::writeFile(home->designsDir() + "/list.txt",
                                           (missing + "\n" + quarantined + "\n").toUtf8());
    const auto [status, out] = verify(list);
    QCOMPARE(status, 0);
    // The missing file gets ERR with no HASH line, and the quarantined one gets SKIP. Neither
    // outcome changes the status from 0.
    QCOMPARE(out, QStringLiteral("FILE %1\nERR %1\nFILE %2\nSKIP %2\n").arg(missing, quarantined));
}

void TestPreviewVerifier::listLayouts_data()
{
    QTest::addColumn<QString>("layout");
    QTest::newRow("clean") << "%1\n%2\n";
    QTest::newRow("no final line feed") << "%1\n%2";
    // All three layouts must give the same output: blank lines are skipped, and a last path
    // without a line feed is still read.
    QTest::newRow("blank lines") << "\n%1\n\n\n%2\n\n";
}

void TestPreviewVerifier::listLayouts()
{
    QFETCH(QString, layout);
    const QByteArray first = pvtest::dstDesign(40, 2);
    const QByteArray second = pvtest::dstDesign(40, 3);
    const QString a = pvtest::writeFile(home->designsDir() + "/a b.dst", first);
    // A space and a non-ASCII name check that each whole line is taken as the path and survives
    // the UTF-8 round trip.
    const QString b = pvtest::writeFile(home->designsDir() + "/Rosé.dst", second);
    const QString list =
        pvtest::writeFile(home->designsDir() + "/list.txt", layout.arg(a, b).toUtf8());
    const auto [status, out] = verify(list);
    QCOMPARE(status, 0);
    QCOMPARE(out, QStringLiteral("FILE %1\nHASH %2\nOK %1\nFILE %3\nHASH %4\nOK %3\n")
                      .arg(a, QString::fromLatin1(pvtest::md5(first).toHex()), b,
                           QString::fromLatin1(pvtest::md5(second).toHex())));
}

void TestPreviewVerifier::rejectedDesignStillComesBack()
{
    // Bytes that no format accepts still get a HASH and an OK line, and the status stays 0.
    const QByteArray junk("not a design at all");
    const QString path = pvtest::writeFile(home->designsDir() + "/junk.pes", junk);
    const QString list =
        pvtest::writeFile(home->designsDir() + "/list.txt", (path + "\n").toUtf8());
    const auto [status, out] = verify(list);
    QCOMPARE(status, 0);
    const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), "FILE " + path);
    // Exactly 32 lower-case hex digits and no path.
    QVERIFY(QRegularExpression("^HASH [0-9a-f]{32}$").match(lines.at(1)).hasMatch());
    QCOMPARE(lines.at(1).mid(5), QString::fromLatin1(pvtest::md5(junk).toHex()));
    QCOMPARE(lines.at(2), "OK " + path);
}

void TestPreviewVerifier::missingListGivesTwoAndNoOutput()
{
    const auto [status, out] = verify(home->designsDir() + "/no-such-list.txt");
    QCOMPARE(status, PreviewVerifier::kListUnreadable);
    // Pins the constant's value as well, since callers of the verifier see only the number.
    QCOMPARE(status, 2);
    QVERIFY(out.isEmpty());
}

QY_TEST_GUILESS_MAIN(TestPreviewVerifier)
#include "test_preview_verifier.moc"
