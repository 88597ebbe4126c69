#pragma once

#include <QtGlobal>

#include <algorithm>
#include <thread>
#include <vector>

// Work over many records of a catalog cut into neighbouring parts, one thread each, the
// calling thread taking the first part. Meant for read-only passes while a catalog loads.
namespace ParallelParts {

// How many parts count items are cut into: one below minimumToShare, else up to four.
inline int partCount(qsizetype count, qsizetype minimumToShare)
{
    if (count < minimumToShare)
        return 1;
    return int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
}

// Runs work(part, first, last) for each part of [0, count) and waits for all of them.
template <typename Work>
void run(qsizetype count, int parts, Work&& work)
{
    std::vector<std::thread> workers;
    for (int part = 1; part < parts; ++part) {
        workers.emplace_back([&work, count, parts, part] {
            work(part, count * part / parts, count * (part + 1) / parts);
        });
    }
    work(0, qsizetype(0), count / parts);
    for (std::thread& worker : workers)
        worker.join();
}

} // namespace ParallelParts
