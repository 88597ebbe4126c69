#include "foundation/GSettingsBase.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QCoreApplication>
#include <QFile>
#include <QtTest>

#include <memory>

// The store the real program uses: no INI file is set, so Qt's per-user store of the
// organisation and application names is used, below the (temporary) XDG config home. A
// process of its own, because Qt settles that location on first use.
class TestSettingsNative : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void valuesLiveInThePerUserStore();
    void flushEmptiesThePerUserStore();

private:
    QString storeFile() const;
    std::unique_ptr<TempHome> mHome;
};

void TestSettingsNative::initTestCase()
{
    mHome = std::make_unique<TempHome>();
    QVERIFY(mHome->isValid());
    QCoreApplication::setOrganizationName(QStringLiteral("QuilloryTest"));
    QCoreApplication::setApplicationName(QStringLiteral("QuilloryOrganizer"));
    GSettingsBase::setIniFile(QString());
}

void TestSettingsNative::cleanupTestCase()
{
    mHome.reset();
}

QString TestSettingsNative::storeFile() const
{
    return mHome->configHome() + QStringLiteral("/QuilloryTest/QuilloryOrganizer.conf");
}

void TestSettingsNative::valuesLiveInThePerUserStore()
{
    {
        GSettingsBase settings;
        settings.beginGroup(QStringLiteral("windowSettings"));
        settings.setValue(QStringLiteral("zoom"), 150);
        settings.endGroup();
        settings.setValue(QStringLiteral("lastFolder"), QStringLiteral("/d/Designs"));
    }
    QVERIFY2(QFile::exists(storeFile()), qPrintable(storeFile()));
    // Nothing went to the INI file that the other tests use.
    QVERIFY(!QFile::exists(mHome->settingsIni()));

    GSettingsBase again;
    QCOMPARE(again.value(QStringLiteral("windowSettings/zoom")).toInt(), 150);
    QCOMPARE(again.value(QStringLiteral("lastFolder")).toString(), QStringLiteral("/d/Designs"));
    QCOMPARE(again.allKeys(),
             QStringList({QStringLiteral("lastFolder"), QStringLiteral("windowSettings/zoom")}));
    QFile file(storeFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("lastFolder=/d/Designs"));
}

void TestSettingsNative::flushEmptiesThePerUserStore()
{
    {
        GSettingsBase settings;
        settings.setValue(QStringLiteral("keepMe"), true);
        settings.flushSettings({QStringLiteral("keepMe")});
    }
    GSettingsBase after;
    QCOMPARE(after.allKeys(), QStringList({QStringLiteral("keepMe")}));
    QVERIFY(!after.contains(QStringLiteral("lastFolder")));
}

QY_TEST_GUILESS_MAIN(TestSettingsNative)
#include "test_settings_native.moc"
