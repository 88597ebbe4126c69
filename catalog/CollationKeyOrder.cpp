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
    quint64 head;      // the 8 key bytes after the part's common prefix, big-endian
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
    explicit Ordering(const QStringList& texts) : mTexts(texts) {}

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

    bool before(const Keyed& a, const Keyed& b) const
    {
        if (const int byKey = compareBytes(a, b, 0))
            return byKey < 0;
        return textBefore(a, b);
    }

    bool makePart(const QCollator& like, qsizetype first, qsizetype last, Part& part) const
    {
        IcuCollator collator(like);
        if (!collator.handle)
            return false;
        part.keyed.reserve(size_t(last - first));
        // Keys go into large blocks; a key that does not fit the rest of a block starts a new
        // one, so no key ever moves and the pointers stay valid.
        constexpr size_t kBlockSize = 1 << 20;
        size_t used = kBlockSize;
        size_t capacity = kBlockSize;
        quint8* block = nullptr;
        for (qsizetype i = first; i < last; ++i) {
            const QString& text = mTexts.at(i);
            const auto* units = reinterpret_cast<const UChar*>(text.utf16());
            const int32_t unitCount = int32_t(text.size());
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
        sortPart(part.keyed);
        return true;
    }

private:
    void sortPart(std::vector<Keyed>& keyed) const
    {
        if (keyed.empty())
            return;
        // Paths share long beginnings, and so do their keys: skip what all keys of the part
        // share and compare the next eight bytes as one number before any byte comparison.
        quint32 skip = keyed.front().length;
        const Keyed& reference = keyed.front();
        for (const Keyed& k : keyed) {
            const quint32 limit = std::min(skip, k.length);
            quint32 n = 0;
            while (n < limit && k.key[n] == reference.key[n])
                ++n;
            skip = n;
        }
        for (Keyed& k : keyed) {
            quint64 head = 0;
            for (quint32 n = 0; n < 8; ++n) {
                const quint32 at = skip + n;
                head = (head << 8) | (at < k.length ? k.key[at] : 0u);
            }
            k.head = head;
        }
        std::sort(keyed.begin(), keyed.end(), [this, skip](const Keyed& a, const Keyed& b) {
            if (a.head != b.head)
                return a.head < b.head;
            if (const int byKey = compareBytes(a, b, skip + 8))
                return byKey < 0;
            return textBefore(a, b);
        });
    }

    const QStringList& mTexts;
};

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
    const Ordering ordering(texts);
    std::vector<Part> sorted(static_cast<size_t>(parts));
    std::vector<char> made(size_t(parts), 0);
    ParallelParts::run(count, parts, [&](int part, qsizetype first, qsizetype last) {
        made[size_t(part)] = ordering.makePart(collator, first, last, sorted[size_t(part)]);
    });
    if (std::find(made.begin(), made.end(), 0) != made.end())
        return orderByComparison(texts, collator);

    // Neighbouring parts are merged until one is left; the order is total, so any merge
    // gives the one result.
    std::vector<Keyed> all = std::move(sorted.front().keyed);
    for (size_t p = 1; p < sorted.size(); ++p) {
        std::vector<Keyed> both;
        both.reserve(all.size() + sorted[p].keyed.size());
        std::merge(all.begin(), all.end(), sorted[p].keyed.begin(), sorted[p].keyed.end(),
                   std::back_inserter(both),
                   [&ordering](const Keyed& a, const Keyed& b) { return ordering.before(a, b); });
        all = std::move(both);
    }
    QList<qsizetype> order;
    order.reserve(count);
    for (const Keyed& keyed : all)
        order.append(keyed.index);
    return order;
}
