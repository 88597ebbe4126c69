#include "foundation/PrivateFileMapping.h"

#include <algorithm>

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#include <unistd.h>
#endif

PrivateFileMapping::PrivateFileMapping(const QString& path) : mFile(path)
{
    if (!mFile.open(QIODevice::ReadOnly))
        return;
    const qint64 size = mFile.size();
    if (size <= 0)
        return;
    uchar* data = mFile.map(0, size, QFileDevice::MapPrivateOption);
    if (!data)
        return;
    mData = reinterpret_cast<char*>(data);
    mSize = size;
}

PrivateFileMapping::~PrivateFileMapping()
{
    if (mData)
        mFile.unmap(reinterpret_cast<uchar*>(mData));
}

void PrivateFileMapping::release(qint64 from, qint64 to)
{
#if defined(Q_OS_LINUX)
    if (!mData)
        return;
    from = std::max<qint64>(from, 0);
    to = std::min(to, mSize);
    // The mapping starts on a page; only whole pages inside the range are given back, so that
    // nothing outside it is read from the file anew.
    const qint64 page = ::sysconf(_SC_PAGESIZE);
    const qint64 first = (from + page - 1) / page * page;
    const qint64 last = to / page * page;
    if (last <= first)
        return;
    // In a private file mapping the pages go back to the system, copies made by changes
    // included; touching them again maps the file's own bytes.
    ::madvise(mData + first, size_t(last - first), MADV_DONTNEED);
#else
    // Elsewhere the pages stay until the mapping ends.
    Q_UNUSED(from);
    Q_UNUSED(to);
#endif
}

void PrivateFileMapping::prepareUpTo(qint64 end)
{
    end = std::min(end, mSize);
    if (!mData || end <= mPrepared)
        return;
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    const qint64 page = ::sysconf(_SC_PAGESIZE);
    const qint64 first = mPrepared / page * page;
    // A system that cannot do it leaves the pages to be copied one fault at a time.
    ::madvise(mData + first, size_t(end - first), MADV_POPULATE_WRITE);
#endif
    mPrepared = end;
}
