/*
 * Exercises the deferred deleter returned by theDeleter() and the dependency registry. Tracked
 * objects log their names into gDestroyed as they are destroyed, and init clears that list before
 * each test. A test can then check which objects died, and in what order, after runEventLoopTurn
 * lets queued deletions run. Registry tests register a constructor or an instance under a name,
 * then ask DI::newObject1 for an object, which falls back to the given default class. cleanup
 * resets the registry so that no entry reaches the next test.
 */
#include "foundation/DependencyRegistry.h"
#include "foundation/GDeleteLater.h"
#include "support/main/TestMain.h"

#include <QtTest>

#include <new>
#include <typeinfo>

// Kept outside the anonymous namespace, so its type name demangles to plain Foo.
class Foo
{
public:
    virtual ~Foo() = default;
};

namespace {

QStringList gDestroyed;

// Records its name when destroyed and may hold a second Tracked that it deletes from its
// destructor. This lets a test make an object die while it is still queued.
class Tracked : public GDeleteLater
{
public:
    explicit Tracked(const QString& name, Tracked* alsoDelete = nullptr)
        : mName(name), mAlsoDelete(alsoDelete)
    {
    }
    ~Tracked() override
    {
        gDestroyed.append(mName);
        delete mAlsoDelete;
    }
    // mMarker is not declared here, so it comes from GDeleteLater. Returning its address lets a
    // test read the value after destruction.
    const volatile quint32* markerAddress() const { return &mMarker; }

private:
    QString mName;
    Tracked* mAlsoDelete;
};

// Adds another object to the deleter while being deleted.
class Spawner : public GDeleteLater
{
public:
    // This runs while the deleter is working through its queue, so the add below happens during
    // deletion.
    ~Spawner() override
    {
        gDestroyed.append(QStringLiteral("spawner"));
        theDeleter()->add(new Tracked(QStringLiteral("spawned")));
    }
};

// Has two implementations whose url prefix shows which one the registry built.
class UrlProvider
{
public:
    virtual ~UrlProvider() = default;
    virtual QString url() const = 0;
};

class DefaultUrlProvider : public UrlProvider
{
public:
    explicit DefaultUrlProvider(const QString& base) : mBase(base) {}
    QString url() const override { return QStringLiteral("default:") + mBase; }

private:
    QString mBase;
};

class OtherUrlProvider : public UrlProvider
{
public:
    explicit OtherUrlProvider(const QString& base) : mBase(base) {}
    QString url() const override { return QStringLiteral("other:") + mBase; }

private:
    QString mBase;
};

// Two processEvents passes. The tests that call this expect every queued deletion to have run
// afterwards.
void runEventLoopTurn()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

class TestDeferredDelete : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void deletesOnNextTurn();
    void destroyedBeforeItsTurn();
    void destructorDeletesAnother();
    void addedTwiceDeletedOnce();
    void addedDuringDeletion();
    void markerIsOverwritten();
    void unknownNameGivesDefault();
    void registeredConstructor();
    void registeredInstance();
    void entryOfAnotherKindGivesDefault();
    void resetEmptiesRegistry();
    void demangledName();
};

void TestDeferredDelete::init()
{
    gDestroyed.clear();
}

void TestDeferredDelete::cleanup()
{
    // Without this, registrations from one test would stay in the shared registry for the tests
    // after it.
    theDependencyRegistry()->reset();
}

void TestDeferredDelete::deletesOnNextTurn()
{
    theDeleter()->add(new Tracked(QStringLiteral("a")));
    theDeleter()->add(new Tracked(QStringLiteral("b")));
    QVERIFY(gDestroyed.isEmpty());
    runEventLoopTurn();
    // Objects are destroyed in the order they were added.
    QCOMPARE(gDestroyed, (QStringList{"a", "b"}));
}

void TestDeferredDelete::destroyedBeforeItsTurn()
{
    auto* a = new Tracked(QStringLiteral("a"));
    theDeleter()->add(a);
    // Deleting a queued object directly drops it from the queue, so the next turn does not destroy
    // it again.
    delete a;
    QCOMPARE(gDestroyed, QStringList{"a"});
    runEventLoopTurn();
    QCOMPARE(gDestroyed, QStringList{"a"});
    // The deleter works on afterwards.
    theDeleter()->add(new Tracked(QStringLiteral("c")));
    runEventLoopTurn();
    QCOMPARE(gDestroyed, (QStringList{"a", "c"}));
}

void TestDeferredDelete::destructorDeletesAnother()
{
    auto* b = new Tracked(QStringLiteral("b"));
    auto* a = new Tracked(QStringLiteral("a"), b);
    // a deletes b in its destructor while b is still queued. b is destroyed once, after a.
    theDeleter()->add(a);
    theDeleter()->add(b);
    runEventLoopTurn();
    QCOMPARE(gDestroyed, (QStringList{"a", "b"}));
}

void TestDeferredDelete::addedTwiceDeletedOnce()
{
    auto* a = new Tracked(QStringLiteral("a"));
    theDeleter()->add(a);
    theDeleter()->add(a);
    // Duplicate and null entries do not lead to extra deletions.
    theDeleter()->add(nullptr);
    runEventLoopTurn();
    QCOMPARE(gDestroyed, QStringList{"a"});
}

void TestDeferredDelete::addedDuringDeletion()
{
    theDeleter()->add(new Spawner);
    // One pass destroys the spawner. The object it queued may only go on a later turn, so
    // QTRY_COMPARE waits for it.
    QCoreApplication::processEvents();
    QCOMPARE(gDestroyed.first(), QStringLiteral("spawner"));
    QTRY_COMPARE(gDestroyed, (QStringList{"spawner", "spawned"}));
}

void TestDeferredDelete::markerIsOverwritten()
{
    // Placement new into local storage keeps the memory readable after the explicit destructor
    // call, so the value left in the marker can be checked.
    alignas(Tracked) unsigned char storage[sizeof(Tracked)];
    auto* object = new (storage) Tracked(QStringLiteral("placed"));
    const volatile quint32* marker = object->markerAddress();
    QCOMPARE(quint32(*marker), GDeleteLater::kAliveMarker);
    object->~Tracked();
    // The destructor replaces kAliveMarker with 0xDEADDEAD.
    QCOMPARE(quint32(*marker), 0xDEADDEADu);
}

void TestDeferredDelete::unknownNameGivesDefault()
{
    QVERIFY(!theDependencyRegistry()->constructorBaseForName(
        QStringLiteral("GApplication::UrlProvider")));
    // Without an entry, newObject1 builds the default class from the argument.
    const QSharedPointer<UrlProvider> provider =
        DI::newObject1<UrlProvider, DefaultUrlProvider, QString>(
            QStringLiteral("GApplication::UrlProvider"), QStringLiteral("x"));
    QVERIFY(provider);
    QCOMPARE(provider->url(), QStringLiteral("default:x"));
}

void TestDeferredDelete::registeredConstructor()
{
    auto* constructor = new ConstructorP1For<UrlProvider, OtherUrlProvider, QString>;
    // Lookup by name returns the same pointer, and newObject1 then builds OtherUrlProvider instead
    // of the default.
    theDependencyRegistry()->registerConstructor(QStringLiteral("GApplication::UrlProvider"),
                                                 constructor);
    QCOMPARE(theDependencyRegistry()->constructorBaseForName(
                 QStringLiteral("GApplication::UrlProvider")),
             constructor);
    const auto provider = DI::newObject1<UrlProvider, DefaultUrlProvider, QString>(
        QStringLiteral("GApplication::UrlProvider"), QStringLiteral("y"));
    QCOMPARE(provider->url(), QStringLiteral("other:y"));
}

void TestDeferredDelete::registeredInstance()
{
    const QSharedPointer<UrlProvider> shared(new OtherUrlProvider(QStringLiteral("shared")));
    // A ConcreteInstance entry hands out its one shared object on every call and ignores the
    // argument.
    theDependencyRegistry()->registerConstructor(QStringLiteral("provider"),
                                                 new ConcreteInstance<UrlProvider>(shared));
    const auto first = DI::newObject1<UrlProvider, DefaultUrlProvider, QString>(
        QStringLiteral("provider"), QStringLiteral("ignored"));
    const auto second = DI::newObject1<UrlProvider, DefaultUrlProvider, QString>(
        QStringLiteral("provider"), QStringLiteral("ignored"));
    QCOMPARE(first.data(), shared.data());
    QCOMPARE(second.data(), shared.data());
}

void TestDeferredDelete::entryOfAnotherKindGivesDefault()
{
    theDependencyRegistry()->registerConstructor(
        QStringLiteral("provider"), new ConstructorP1For<UrlProvider, OtherUrlProvider, QString>);
    // Asked with another argument type, the entry does not fit.
    struct FromInt : DefaultUrlProvider
    {
        explicit FromInt(int n) : DefaultUrlProvider(QString::number(n)) {}
    };
    // The entry takes a QString, so a request with an int falls back to FromInt.
    const auto provider = DI::newObject1<UrlProvider, FromInt, int>(QStringLiteral("provider"), 7);
    QCOMPARE(provider->url(), QStringLiteral("default:7"));
}

void TestDeferredDelete::resetEmptiesRegistry()
{
    theDependencyRegistry()->registerConstructor(QStringLiteral("a"), new ConstructorBase);
    // Registering the same name twice and then calling reset leaves no entry.
    theDependencyRegistry()->registerConstructor(QStringLiteral("a"), new ConstructorBase);
    theDependencyRegistry()->reset();
    QVERIFY(!theDependencyRegistry()->constructorBaseForName(QStringLiteral("a")));
}

void TestDeferredDelete::demangledName()
{
    QCOMPARE(theDependencyRegistry()->demangledName(typeid(Foo).name()), QStringLiteral("Foo"));
    QCOMPARE(theDependencyRegistry()->demangledName(typeid(QObject).name()),
             QStringLiteral("QObject"));
    QCOMPARE(theDependencyRegistry()->demangledName(typeid(TestDeferredDelete).name()),
             QStringLiteral("TestDeferredDelete"));
    // A string that is not a mangled name, and a null pointer, both give an empty result.
    QVERIFY(theDependencyRegistry()->demangledName("not a name !").isEmpty());
    QVERIFY(theDependencyRegistry()->demangledName(nullptr).isEmpty());
}

QY_TEST_GUILESS_MAIN(TestDeferredDelete)
#include "test_deferreddelete.moc"
