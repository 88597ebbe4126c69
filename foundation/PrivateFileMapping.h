#pragma once

#include <QFile>
#include <QString>

// A file's bytes mapped into memory copy-on-write: they may be changed in place (the file stays
// as it is), and the pages a reader has left behind can be given back while it goes on, so that
// reading a large file never holds all of it in memory.
class PrivateFileMapping
{
public:
    explicit PrivateFileMapping(const QString& path);
    ~PrivateFileMapping();
    PrivateFileMapping(const PrivateFileMapping&) = delete;
    PrivateFileMapping& operator=(const PrivateFileMapping&) = delete;

    // False when the file cannot be opened.
    bool isOpen() const { return mFile.isOpen(); }
    // False also for an empty file, which has nothing to map, and where the system has no room
    // for the mapping; the file may then still be read as usual.
    bool isMapped() const { return mData != nullptr; }
    QString errorString() const { return mFile.errorString(); }
    QFile& file() { return mFile; }

    char* data() const { return mData; }
    qint64 size() const { return mSize; }

    // Gives back the memory of the whole pages within [from, to), changes made there included;
    // a later read of them reads the file again.
    void release(qint64 from, qint64 to);
    // Makes the pages up to end (those before it not yet made so) copies of the process's own
    // at once, for a reader about to change them: a page read first and changed afterwards
    // costs a second fault, which also has every processor drop its view of the page.
    void prepareUpTo(qint64 end);

private:
    QFile mFile;
    char* mData = nullptr;
    qint64 mSize = 0;
    qint64 mPrepared = 0;
};
