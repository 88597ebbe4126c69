#include "foundation/DeferredDelete.h"

#include <QTimer>

#include <cstdlib>
#include <cxxabi.h>

GDeleteLater::~GDeleteLater()
{
    // Written through a volatile access: a plain store into an object whose lifetime ends here
    // may be dropped by the optimiser.
    *static_cast<volatile quint32*>(&mMarker) = kDeadMarker;
    theDeleter()->deleted(this);
}

GDeleter::GDeleter() = default;

GDeleter* theDeleter()
{
    static GDeleter* deleter = new GDeleter;
    return deleter;
}

void GDeleter::add(GDeleteLater* object)
{
    if (mPending.isEmpty())
        QTimer::singleShot(0, this, &GDeleter::runDeletion);
    mPending.append(object);
}

void GDeleter::deleted(GDeleteLater* object)
{
    mDeleting.removeAll(object);
    mPending.removeAll(object);
}

void GDeleter::runDeletion()
{
    mDeleting = mPending;
    mPending.clear();
    while (!mDeleting.isEmpty()) {
        // The destructor takes every other occurrence of the object off both lists.
        GDeleteLater* object = mDeleting.takeFirst();
        delete object;
    }
}

DependencyRegistry::~DependencyRegistry()
{
    reset();
}

ConstructorBase* DependencyRegistry::constructorBaseForName(QString name)
{
    return mConstructors.value(name, nullptr);
}

void DependencyRegistry::registerConstructor(const QString& name, ConstructorBase* constructor)
{
    ConstructorBase* previous = mConstructors.value(name, nullptr);
    if (previous == constructor)
        return;
    mConstructors.insert(name, constructor);
    delete previous;
}

void DependencyRegistry::reset()
{
    const QHash<QString, ConstructorBase*> constructors = std::exchange(mConstructors, {});
    qDeleteAll(constructors);
}

QString DependencyRegistry::demangledName(const char* mangledName) const
{
    if (!mangledName)
        return QString();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangledName, nullptr, nullptr, &status);
    if (status != 0 || !demangled) {
        std::free(demangled);
        return QString();
    }
    const QString result = QString::fromUtf8(demangled);
    std::free(demangled);
    return result;
}

DependencyRegistry* theDependencyRegistry()
{
    static DependencyRegistry registry;
    return &registry;
}
