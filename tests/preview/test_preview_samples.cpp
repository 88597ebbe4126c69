#include "preview/PreviewRender.h"
#include "preview/QuarantineList.h"
#include "preview_fixture.h"
#include "support/embroidery/SampleDesigns.h"
#include "support/main/TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtTest>

using namespace pvtest;

// Every real design of the shared samples folder (QY_SAMPLES_DIR) goes through the render
// function. When QY_PREVIEW_OUT names a folder, each preview is also written there, so that the
// whole set can be looked at.
class TestPreviewSamples : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everySampleRendersOrFailsCleanly_data();
    void everySampleRendersOrFailsCleanly();
    void everyFormatRendersSomething();

private:
    std::unique_ptr<DataHome> mHome;
    QString mDir;
    QString mOut;
    QHash<QString, int> mRenderedBySuffix;
    QSet<QString> mSuffixes;
};

void TestPreviewSamples::initTestCase()
{
    mDir = SampleDesigns::folder();
    if (mDir.isEmpty())
        QSKIP("no samples folder (QY_SAMPLES_DIR or ../shared/samples)");
    mHome = std::make_unique<DataHome>(); // an empty quarantine
    QuarantineList::instance()->reload();
    mOut = qEnvironmentVariable("QY_PREVIEW_OUT");
    if (!mOut.isEmpty())
        QVERIFY(QDir().mkpath(mOut));
}

void TestPreviewSamples::everySampleRendersOrFailsCleanly_data()
{
    QTest::addColumn<QString>("path");
    for (const QString& path : SampleDesigns::files())
        QTest::newRow(qPrintable(QDir(mDir).relativeFilePath(path))) << path;
}

void TestPreviewSamples::everySampleRendersOrFailsCleanly()
{
    QFETCH(QString, path);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const QString suffix = QFileInfo(path).suffix().toLower();
    mSuffixes.insert(suffix);
    const PreviewRender::Result r = PreviewRender::renderBytes(path, bytes);
    QCOMPARE(r.md5, md5(bytes));
    QVERIFY2(r.status == PreviewRender::Image || r.status == PreviewRender::Failure,
             qPrintable(QString::number(r.status)));
    if (r.status != PreviewRender::Image) {
        QVERIFY(r.image.isNull());
        return;
    }
    ++mRenderedBySuffix[suffix];
    const int longer = std::max(r.image.width(), r.image.height());
    QVERIFY2(longer == 400 || longer == 401, qPrintable(QString::number(longer)));
    // Something was painted, and not everything: a preview is thread on a transparent ground.
    int painted = 0;
    for (int y = 0; y < r.image.height(); ++y)
        for (int x = 0; x < r.image.width(); ++x)
            painted += qAlpha(r.image.pixel(x, y)) != 0;
    QVERIFY(painted > 0);
    QVERIFY(painted < r.image.width() * r.image.height());
    if (!mOut.isEmpty()) {
        const QString name = QDir(mDir).relativeFilePath(path).replace(QLatin1Char('/'), "__");
        QFile out(mOut + QLatin1Char('/') + name + QStringLiteral(".png"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(PreviewRender::encodePng(r.image));
    }
}

void TestPreviewSamples::everyFormatRendersSomething()
{
    // A format that stops painting altogether must not hide among the rejected damaged files.
    for (const QString& suffix : std::as_const(mSuffixes))
        QVERIFY2(mRenderedBySuffix.value(suffix) > 0, qPrintable(suffix));
}

QY_TEST_MAIN(TestPreviewSamples)
#include "test_preview_samples.moc"
