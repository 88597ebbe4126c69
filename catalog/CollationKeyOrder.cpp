#include "catalog/CollationKeyOrder.h"

#include "catalog/ParallelParts.h"

#include <QCollator>
#include <QLocale>

#include <unicode/ucol.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <numeric>
#include <vector>

namespace {

// Qt's collator compares through ICU with these attributes, so keys made here order texts
// exactly as its comparison does; the tests hold the two side by side in several locales.
struct IcuCollator
{
    UCollator* handle = nullptr;

    explicit IcuCollator(const QCollator& like)
    {
        UErrorCode status = U_ZERO_ERROR;
        const QByteArray name = like.locale().bcp47Name().replace('-', '_').toLatin1();
        handle = ucol_open(name.constData(), &status);
        if (U_FAILURE(status)) {
            close();
            return;
        }
        const auto set = [&](UColAttribute attribute, UColAttributeValue value) {
            ucol_setAttribute(handle, attribute, value, &status);
        };
        set(UCOL_NORMALIZATION_MODE, UCOL_ON);
        set(UCOL_STRENGTH, like.caseSensitivity() == Qt::CaseSensitive ? UCOL_DEFAULT_STRENGTH
                                                                        : UCOL_SECONDARY);
        set(UCOL_NUMERIC_COLLATION, like.numericMode() ? UCOL_ON : UCOL_OFF);
        set(UCOL_ALTERNATE_HANDLING, like.ignorePunctuation() ? UCOL_SHIFTED : UCOL_NON_IGNORABLE);
        if (U_FAILURE(status))
            close();
    }
    ~IcuCollator() { close(); }
    IcuCollator(const IcuCollator&) = delete;
    IcuCollator& operator=(const IcuCollator&) = delete;

    void close()
    {
        if (handle)
            ucol_close(handle);
        handle = nullptr;
    }
};

struct Keyed
{
    const quint8* key; // NUL-terminated; ICU keys hold no other zero byte
    quint32 length;    // without the terminator
    quint64 head;      // the 8 key bytes after the prefix all keys share, big-endian
    qsizetype index;
};

int compareBytes(const Keyed& a, const Keyed& b, quint32 from)
{
    const quint32 common = std::min(a.length, b.length);
    if (from < common) {
        if (const int byBytes = std::memcmp(a.key + from, b.key + from, common - from))
            return byBytes;
    }
    return a.length < b.length ? -1 : (a.length > b.length ? 1 : 0);
}

struct Part
{
    std::vector<std::unique_ptr<quint8[]>> blocks;
    std::vector<Keyed> keyed;
};

class Ordering
{
public:
    Ordering(const QStringList& texts, qsizetype sharedFolder)
        : mTexts(texts), mSharedFolder(sharedFolder)
    {
    }

    // Ties of the collator fall to code units, then to input position, so the order is total
    // and a plain sort gives what a stable one would.
    bool textBefore(const Keyed& a, const Keyed& b) const
    {
        const int byText = QString::compare(mTexts.at(a.index), mTexts.at(b.index),
                                            Qt::CaseSensitive);
        if (byText != 0)
            return byText < 0;
        return a.index < b.index;
    }

    // Keys compare as bytes; all of them share their first mSkip bytes, and the next eight
    // are compared as one number before any byte comparison.
    bool before(const Keyed& a, const Keyed& b) const
    {
        if (a.head != b.head)
            return a.head < b.head;
        if (const int byKey = compareBytes(a, b, mSkip + 8))
            return byKey < 0;
        return textBefore(a, b);
    }

    // The number of leading bytes the part's keys share with the reference key.
    static quint32 sharedWith(const std::vector<Keyed>& keyed, const Keyed& reference)
    {
        quint32 skip = reference.length;
        for (const Keyed& k : keyed) {
            const quint32 limit = std::min(skip, k.length);
            quint32 n = 0;
            while (n < limit && k.key[n] == reference.key[n])
                ++n;
            skip = n;
        }
        return skip;
    }

    void setSkip(quint32 skip) { mSkip = skip; }

    void sortPart(std::vector<Keyed>& keyed) const
    {
        for (Keyed& k : keyed) {
            quint64 head = 0;
            for (quint32 n = 0; n < 8; ++n) {
                const quint32 at = mSkip + n;
                head = (head << 8) | (at < k.length ? k.key[at] : 0u);
            }
            k.head = head;
        }
        std::sort(keyed.begin(), keyed.end(),
                  [this](const Keyed& a, const Keyed& b) { return before(a, b); });
    }

    bool makePart(const QCollator& like, qsizetype first, qsizetype last, Part& part) const
    {
        IcuCollator collator(like);
        if (!collator.handle)
            return false;
        // The shared beginning can decide between two texts where secondary differences count
        // from the end of a text (French), and where punctuation is ignored: a mark after an
        // ignored "/" is ignored with it. Elsewhere it cannot.
        UErrorCode status = U_ZERO_ERROR;
        const bool backwards =
            ucol_getAttribute(collator.handle, UCOL_FRENCH_COLLATION, &status) == UCOL_ON;
        const bool shifted = ucol_getAttribute(collator.handle, UCOL_ALTERNATE_HANDLING,
                                               &status) == UCOL_SHIFTED;
        const qsizetype skipped = backwards || shifted || U_FAILURE(status) ? 0 : mSharedFolder;
        part.keyed.reserve(size_t(last - first));
        // Keys go into large blocks; a key that does not fit the rest of a block starts a new
        // one, so no key ever moves and the pointers stay valid.
        constexpr size_t kBlockSize = 1 << 20;
        size_t used = kBlockSize;
        size_t capacity = kBlockSize;
        quint8* block = nullptr;
        for (qsizetype i = first; i < last; ++i) {
            const QString& text = mTexts.at(i);
            const auto* units = reinterpret_cast<const UChar*>(text.utf16()) + skipped;
            const int32_t unitCount = int32_t(text.size() - skipped);
            int32_t room = int32_t(std::min<size_t>(capacity - used, INT32_MAX));
            int32_t length = block ? ucol_getSortKey(collator.handle, units, unitCount,
                                                     block + used, room)
                                   : 0;
            if (!block || length > room || length == 0) {
                const int32_t needed =
                    ucol_getSortKey(collator.handle, units, unitCount, nullptr, 0);
                if (needed <= 0)
                    return false;
                capacity = std::max(kBlockSize, size_t(needed));
                part.blocks.emplace_back(new quint8[capacity]);
                block = part.blocks.back().get();
                used = 0;
                length = ucol_getSortKey(collator.handle, units, unitCount, block, needed);
                if (length != needed)
                    return false;
            }
            part.keyed.push_back(Keyed{block + used, quint32(length - 1), 0, i});
            used += size_t(length);
        }
        return true;
    }

private:
    const QStringList& mTexts;
    const qsizetype mSharedFolder;
    quint32 mSkip = 0;
};

// The length of the folder path every text begins with, up to and including its last "/".
// Unless punctuation is ignored, collation elements never reach across a "/" (it starts no
// contraction, ends no number and is no context of another character), so texts that share
// such a beginning compare as the rest of them does, and their keys need only be made of the
// rest.
qsizetype sharedFolderLength(const QStringList& texts)
{
    if (texts.isEmpty())
        return 0;
    const QString& first = texts.front();
    qsizetype shared = first.size();
    for (const QString& text : texts) {
        const qsizetype limit = std::min(shared, text.size());
        qsizetype n = 0;
        while (n < limit && text.at(n) == first.at(n))
            ++n;
        shared = n;
        if (shared == 0)
            return 0;
    }
    return first.lastIndexOf(QLatin1Char('/'), shared - 1) + 1;
}

QList<qsizetype> orderByComparison(const QStringList& texts, const QCollator& collator)
{
    QList<qsizetype> order(texts.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const int byCollator = collator.compare(texts.at(a), texts.at(b));
        if (byCollator != 0)
            return byCollator < 0;
        return QString::compare(texts.at(a), texts.at(b), Qt::CaseSensitive) < 0;
    });
    return order;
}

} // namespace

QList<qsizetype> CollationKeyOrder::order(const QStringList& texts, const QCollator& collator)
{
    // Qt compares code units for the C locale instead of asking ICU; follow it there.
    if (collator.locale().language() == QLocale::C)
        return orderByComparison(texts, collator);
    const qsizetype count = texts.size();
    const int parts = ParallelParts::partCount(count, 8192);
    Ordering ordering(texts, sharedFolderLength(texts));
    std::vector<Part> sorted(static_cast<size_t>(parts));
    std::vector<char> made(size_t(parts), 0);
    ParallelParts::run(count, parts, [&](int part, qsizetype first, qsizetype last) {
        made[size_t(part)] = ordering.makePart(collator, first, last, sorted[size_t(part)]);
    });
    if (std::find(made.begin(), made.end(), 0) != made.end())
        return orderByComparison(texts, collator);
    if (count == 0)
        return {};

    // Paths share long beginnings, and so do their keys: what every key shares is skipped.
    const Keyed reference = sorted.front().keyed.front();
    std::vector<quint32> shared(size_t(parts), 0);
    ParallelParts::run(parts, parts, [&](int part, qsizetype, qsizetype) {
        shared[size_t(part)] = Ordering::sharedWith(sorted[size_t(part)].keyed, reference);
    });
    ordering.setSkip(*std::min_element(shared.begin(), shared.end()));
    ParallelParts::run(parts, parts, [&](int part, qsizetype, qsizetype) {
        ordering.sortPart(sorted[size_t(part)].keyed);
    });

    // Neighbouring parts are merged in pairs, the pairs of one round side by side, until one
    // is left; the order is total, so any merge gives the one result.
    std::vector<std::vector<Keyed>> runs;
    for (Part& part : sorted)
        runs.push_back(std::move(part.keyed));
    while (runs.size() > 1) {
        const qsizetype pairs = qsizetype(runs.size() / 2);
        std::vector<std::vector<Keyed>> merged(static_cast<size_t>(pairs));
        ParallelParts::run(pairs, int(pairs), [&](int pair, qsizetype, qsizetype) {
            const std::vector<Keyed>& left = runs[size_t(2 * pair)];
            const std::vector<Keyed>& right = runs[size_t(2 * pair + 1)];
            std::vector<Keyed>& both = merged[size_t(pair)];
            both.reserve(left.size() + right.size());
            std::merge(left.begin(), left.end(), right.begin(), right.end(),
                       std::back_inserter(both),
                       [&ordering](const Keyed& a, const Keyed& b) { return ordering.before(a, b); });
        });
        if (runs.size() % 2 == 1)
            merged.push_back(std::move(runs.back()));
        runs = std::move(merged);
    }
    const std::vector<Keyed>& all = runs.front();
    QList<qsizetype> order;
    order.reserve(count);
    for (const Keyed& keyed : all)
        order.append(keyed.index);
    return order;
}
