/*
 * QuarantineList keeps records of hex hash, path, size and modification time in the settings store
 * under kQuarantineKey. Each instance holds its own copy, which it loads when built and refreshes
 * with reload. These tests show that add merges in what other instances stored meanwhile, and that
 * a record is replaced when its hash matches in any case. Each test gets a fresh TempHome, so the
 * store starts empty. CountingList overrides writeStore to count writes or to drop them.
 */
#include "preview/QuarantineList.h"

#include "foundation/GSettings.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QtTest>

namespace {

QByteArray md5Bytes(char fill)
{
    // A 16-byte value shaped like an MD5 digest, every byte set to fill.
    return QByteArray(16, fill);
}

QString hexOf(char fill)
{
    // Thirty-two lower-case hex digits, the form add is expected to store.
    return QString::fromLatin1(md5Bytes(fill).toHex());
}

QuarantineList::Record record(char fill, const QString& path, qint64 size = 10, qint64 mtime = 20)
{
    QuarantineList::Record r;
    r.hash = hexOf(fill);
    r.path = path;
    r.size = size;
    r.mtime = mtime;
    return r;
}

// A second process's view of the same store.
class OtherProcess : public QuarantineList
{
};

// Counts the store writes; can also lose them, as a store that cannot be written would.
class CountingList : public QuarantineList
{
public:
    CountingList() { reload(); }
    int writes = 0;
    bool dropWrites = false;

protected:
    // Counts every write. When dropWrites is set the parent is not called, so nothing reaches the
    // store.
    void writeStore(const QList<QVariant>& list) override
    {
        ++writes;
        if (!dropWrites)
            QuarantineList::writeStore(list);
    }
};

} // namespace

class TestQuarantine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void emptyStoreQuarantinesNothing();
    void addIsSeenByAnotherInstanceAfterReload();
    void addKeepsWhatOthersStoredMeanwhile();
    void addReplacesByHash();
    void upperCaseStoredHashIsFound();
    void storedFormHasExactlyFourKeys();
    void damagedEntryIsInert();
    void updatePathWritesOnlyOnChange();
    void removeDeletesTheRecord();
    void lostWriteMakesAddFail();

private:
    std::unique_ptr<TempHome> mHome;
};

void TestQuarantine::init()
{
    // The previous home goes before the new one is made, so its teardown cannot redirect the new
    // one's settings.
    mHome.reset();
    mHome = std::make_unique<TempHome>();
}

void TestQuarantine::cleanup()
{
    mHome.reset();
}

void TestQuarantine::emptyStoreQuarantinesNothing()
{
    QuarantineList list;
    QVERIFY(list.all().isEmpty());
    QVERIFY(!list.contains(md5Bytes('a')));
    QCOMPARE(list.indexOfHex(hexOf('a')), -1);
}

void TestQuarantine::addIsSeenByAnotherInstanceAfterReload()
{
    QuarantineList first;
    OtherProcess second;
    QVERIFY(first.add(record('\x01', "/d/a.pes")));
    QVERIFY(first.contains(md5Bytes('\x01')));
    // An instance does not see another's add until it reloads.
    QVERIFY(!second.contains(md5Bytes('\x01')));
    second.reload();
    QVERIFY(second.contains(md5Bytes('\x01')));
    QCOMPARE(second.all().first().path, QStringLiteral("/d/a.pes"));
}

void TestQuarantine::addKeepsWhatOthersStoredMeanwhile()
{
    QuarantineList first;
    OtherProcess second;
    QVERIFY(second.add(record('\x02', "/d/b.pes")));
    QVERIFY(first.add(record('\x03', "/d/c.pes")));
    // add reads the store before writing, so the record the other instance added is kept alongside
    // its own.
    QCOMPARE(first.all().size(), 2);
    QVERIFY(first.contains(md5Bytes('\x02')));
    OtherProcess third;
    QCOMPARE(third.all().size(), 2);
}

void TestQuarantine::addReplacesByHash()
{
    QuarantineList list;
    QVERIFY(list.add(record('\x04', "/d/one.pes")));
    QVERIFY(list.add(record('\x05', "/d/two.pes")));
    QuarantineList::Record again = record('\x04', "/e/moved.pes", 99, 77);
    // An upper-case hash must still match the earlier record. The stored hash comes back
    // lower-case with the new path, size and time.
    again.hash = again.hash.toUpper();
    QVERIFY(list.add(again));
    const auto all = list.all();
    QCOMPARE(all.size(), 2);
    QCOMPARE(all.at(0).hash, hexOf('\x04'));
    QCOMPARE(all.at(0).path, QStringLiteral("/e/moved.pes"));
    QCOMPARE(all.at(0).size, 99);
    QCOMPARE(all.at(0).mtime, 77);
}

void TestQuarantine::upperCaseStoredHashIsFound()
{
    {
        GSettings s;
        QVariantMap m;
        // Written straight into the store with an upper-case hash and only two of the four keys.
        m.insert("hash", hexOf('\xab').toUpper());
        m.insert("path", "/x.pes");
        s.setValue(QuarantineList::kQuarantineKey, QVariantList{m});
    }
    QuarantineList list;
    // Lookup ignores the case of the stored hex.
    QVERIFY(list.contains(md5Bytes('\xab')));
}

void TestQuarantine::storedFormHasExactlyFourKeys()
{
    QuarantineList list;
    // A size beyond the 32-bit range checks that it is kept as a 64-bit number.
    QVERIFY(list.add(record('\x06', "/d/f.pes", 1234567890123LL, 42)));
    const QVariantList stored = GSettings().value(QuarantineList::kQuarantineKey).toList();
    QCOMPARE(stored.size(), 1);
    const QVariantMap m = stored.first().toMap();
    // QVariantMap keeps its keys sorted, so exactly these four come back in this order.
    QCOMPARE(m.keys(), (QStringList{"hash", "mtime", "path", "size"}));
    QCOMPARE(m.value("size").toLongLong(), 1234567890123LL);
    QCOMPARE(list.toVariantList(), stored);
}

void TestQuarantine::damagedEntryIsInert()
{
    // A stored entry that is not a map at all.
    GSettings().setValue(QuarantineList::kQuarantineKey, QVariantList{QStringLiteral("garbage")});
    QuarantineList list;
    // The damaged entry loads as one record with an empty hash.
    QCOMPARE(list.all().size(), 1);
    QVERIFY(list.all().first().hash.isEmpty());
    QVERIFY(!list.contains(md5Bytes(0)));
    QVERIFY(list.add(record('\x07', "/d/g.pes")));
    const QVariantMap rewritten =
        GSettings().value(QuarantineList::kQuarantineKey).toList().first().toMap();
    // After add, the first stored entry has all four keys, so the damaged entry is not kept in its
    // old form.
    QCOMPARE(rewritten.size(), 4);
}

void TestQuarantine::updatePathWritesOnlyOnChange()
{
    CountingList list;
    QVERIFY(list.add(record('\x08', "/d/h.pes", 5, 6)));
    const int afterAdd = list.writes;
    // Same path as stored: no write.
    list.updatePath(md5Bytes('\x08'), "/d/h.pes");
    QCOMPARE(list.writes, afterAdd);
    // An unknown hash is ignored without a write.
    list.updatePath(md5Bytes('\x09'), "/d/other.pes"); // not quarantined
    QCOMPARE(list.writes, afterAdd);
    list.updatePath(md5Bytes('\x08'), "/moved/h.pes");
    QCOMPARE(list.writes, afterAdd + 1);
    OtherProcess other;
    // Only the path changes. Size and time keep the values added.
    QCOMPARE(other.all().first().path, QStringLiteral("/moved/h.pes"));
    QCOMPARE(other.all().first().size, 5);
    QCOMPARE(other.all().first().mtime, 6);
}

void TestQuarantine::removeDeletesTheRecord()
{
    QuarantineList list;
    QVERIFY(list.add(record('\x0a', "/d/i.pes")));
    QVERIFY(list.add(record('\x0b', "/d/j.pes")));
    list.remove(md5Bytes('\x0a'));
    QVERIFY(!list.contains(md5Bytes('\x0a')));
    OtherProcess other;
    // The removal reaches the store, as a fresh instance sees one record left.
    QCOMPARE(other.all().size(), 1);
}

void TestQuarantine::lostWriteMakesAddFail()
{
    CountingList list;
    list.dropWrites = true;
    // add reports failure when its write never reaches the store.
    QVERIFY(!list.add(record('\x0c', "/d/k.pes")));
}

QY_TEST_MAIN(TestQuarantine)
#include "test_quarantine.moc"
