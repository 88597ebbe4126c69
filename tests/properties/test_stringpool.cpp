/*
 * Checks StringPool::dedup, which returns a QString sharing one buffer for equal texts. On the
 * first sighting it returns the argument itself, it keeps differently cased texts apart, treats
 * null and empty as one entry, and stays bounded when most texts it sees are unique.
 */
#include "properties/StringPool.h"
#include "support/main/TestMain.h"

#include <QTest>

class TestStringPool : public QObject
{
    Q_OBJECT

private slots:
    // Two separately built but equal strings come back with the same constData, which proves one
    // shared buffer; the pool holds one entry.
    void equalStringsShareOneBuffer()
    {
        StringPool pool;
        const QString first = pool.dedup(QString::fromLatin1("Madeira Rayon"));
        const QString second = pool.dedup(QString::fromLatin1("Madeira Rayon"));
        QCOMPARE(second, first);
        QCOMPARE(second.constData(), first.constData());
        QCOMPARE(pool.size(), 1);
    }

    void differentStringsStayApart()
    {
        StringPool pool;
        const QString a = pool.dedup(QStringLiteral("abc"));
        const QString b = pool.dedup(QStringLiteral("ABC"));
        QCOMPARE(a, QStringLiteral("abc"));
        QCOMPARE(b, QStringLiteral("ABC"));
        QVERIFY(a.constData() != b.constData());
        QCOMPARE(pool.size(), 2);
    }

    // The first dedup of a text stores and returns that very string, so its buffer is kept rather
    // than copied.
    void firstSightReturnsTheArgument()
    {
        StringPool pool;
        const QString s = QString::fromLatin1("thread");
        const QString pooled = pool.dedup(s);
        QCOMPARE(pooled.constData(), s.constData());
    }

    // A catalog holds a few values many times among very many that occur once: the repeated
    // ones stay shared while the pool does not grow with the unique ones.
    void recurringStringsStaySharedAmongUniqueOnes()
    {
        StringPool pool;
        const QStringList recurring = {"flowers", "spring", "Madeira Rayon", "Isacord 40"};
        // A fresh buffer for every occurrence, as a reader makes one.
        const auto copy = [](const QString& text) { return QString(text.constData(), text.size()); };
        // `buffers` holds the pooled buffer of each recurring text from its first sighting, in the
        // order of `recurring`.
        QList<const QChar*> buffers;
        for (const QString& text : recurring)
            buffers << pool.dedup(copy(text)).constData();
        // 200000 unique paths are interleaved with the recurring texts, for example i = 5 uses
        // recurring.at(1). Each recurring lookup must still return the buffer recorded before the
        // loop, so unique entries must not push recurring ones out.
        for (int i = 0; i < 200000; ++i) {
            pool.dedup(QStringLiteral("/home/user/Designs/design %1.pes").arg(i));
            const int k = i % recurring.size();
            QCOMPARE(pool.dedup(copy(recurring.at(k))).constData(), buffers.at(k));
        }
        // The bound of 8192 entries holds even though more than 200000 distinct texts went through
        // the pool.
        QVERIFY2(pool.size() <= 8192, qPrintable(QString::number(pool.size())));
        pool.clear();
        QCOMPARE(pool.size(), 0);
    }

    // A null QString and an empty one count as the same single entry.
    void emptyAndNullAreOneEntry()
    {
        StringPool pool;
        pool.dedup(QString());
        pool.dedup(QString::fromLatin1(""));
        QCOMPARE(pool.size(), 1);
    }
};

QY_TEST_GUILESS_MAIN(TestStringPool)
#include "test_stringpool.moc"
