// The scan of a letter file's buffer for the entry of a key, used by
// sok_lex.cpp and letter_cache.cpp and looked at directly by the tests;
// everything here but finishScan has internal linkage.
#pragma once

#include "lexicon/letter_files.h"
#include "lexicon/sok_lex.h"
#include "textcode/case_fold.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace vokabo {

// Where the scan of a letter file stands while the file arrives in pieces.
struct ScanProgress {
    static constexpr size_t kNone = static_cast<size_t>(-1);
    size_t base = 0;       // the block of 64 bytes looked at last
    uint64_t mask = 0;     // its headword lines not yet taken
    bool started = false;  // a block has been looked at
    size_t hand = kNone;   // the headword line in hand
    size_t current = kNone; // the entry taken last
    bool taken = false;    // an entry (the first, passed over) was taken
    bool done = false;     // the entry is found: the rest of the file is not needed
};

// The result of a finished scan over content (the file from its start up to
// at least the line after hand): the entry at current into the result list,
// the line read last, and how far the file was read.
bool finishScan(std::string_view content, const ScanProgress& s, LookupState& st,
                bool countLines, const ScanOptions& opt);

namespace {

// Headword lines are the "."s at the start of the buffer or right after a LF.
// The scan looks at 64 bytes at a time and keeps their headword positions as
// bits, since dots are rare elsewhere. Bit i stands for byte base + i.
inline uint64_t headBitsScalar(const char* data, size_t n, size_t base) {
    uint64_t dots = 0, lfs = 0;
    for (size_t i = 0; i < 64 && base + i < n; ++i) {
        if (data[base + i] == '.') dots |= uint64_t{1} << i;
        if (data[base + i] == '\n') lfs |= uint64_t{1} << i;
    }
    const uint64_t afterLf = base == 0 || data[base - 1] == '\n' ? 1 : 0;
    return dots & ((lfs << 1) | afterLf);
}

// Blocks of 64 bytes. bits(p, afterLf): the headword lines among the 64
// bytes at p, the byte before them being a LF when afterLf. anyUnsure(p, kb):
// whether a headword line starts among them whose byte after the first letter
// is not below kb (the key's), or whose first letter's byte is not below
// lead (in a UTF-8 lexicon a multi-byte first letter may be a capital, which
// compares as its small letter); it reads from p - 1 to p + 66. Any other
// headword is less than the key (its line ends there or that byte is lower),
// so blocks without such a line need no comparison at all.
struct PlainBlocks {
#ifdef __SSE2__
    static uint64_t bits(const char* p, uint64_t afterLf) {
        const __m128i dot = _mm_set1_epi8('.'), lf = _mm_set1_epi8('\n');
        uint64_t dots = 0, lfs = 0;
        for (int k = 0; k < 4; ++k) {
            const __m128i v = load(p + 16 * k);
            dots |= maskOf(_mm_cmpeq_epi8(v, dot)) << (16 * k);
            lfs |= maskOf(_mm_cmpeq_epi8(v, lf)) << (16 * k);
        }
        return dots & ((lfs << 1) | afterLf);
    }
    static bool anyUnsure(const char* p, unsigned char keyByte, unsigned char lead) {
        const __m128i dot = _mm_set1_epi8('.'), lf = _mm_set1_epi8('\n');
        const __m128i kb = _mm_set1_epi8(static_cast<char>(keyByte));
        const __m128i lb = _mm_set1_epi8(static_cast<char>(lead));
        __m128i any = _mm_setzero_si128();
        for (int k = 0; k < 4; ++k) {
            const char* q = p + 16 * k;
            const __m128i w = load(q + 2), f = load(q + 1);
            const __m128i head =
                _mm_and_si128(_mm_cmpeq_epi8(load(q - 1), lf), _mm_cmpeq_epi8(load(q), dot));
            const __m128i unsure = _mm_or_si128(_mm_cmpeq_epi8(_mm_max_epu8(w, kb), w),
                                                _mm_cmpeq_epi8(_mm_max_epu8(f, lb), f));
            any = _mm_or_si128(any, _mm_and_si128(head, unsure));
        }
        return _mm_movemask_epi8(any) != 0;
    }
    static __m128i load(const char* p) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    }
    static uint64_t maskOf(__m128i v) { return static_cast<unsigned>(_mm_movemask_epi8(v)); }
#else
    static uint64_t bits(const char* p, uint64_t afterLf) {
        uint64_t dots = 0, lfs = 0;
        for (int i = 0; i < 64; ++i) {
            if (p[i] == '.') dots |= uint64_t{1} << i;
            if (p[i] == '\n') lfs |= uint64_t{1} << i;
        }
        return dots & ((lfs << 1) | afterLf);
    }
    static bool anyUnsure(const char* p, unsigned char keyByte, unsigned char lead) {
        for (int i = 0; i < 64; ++i)
            if (p[i - 1] == '\n' && p[i] == '.' &&
                (static_cast<unsigned char>(p[i + 2]) >= keyByte ||
                 static_cast<unsigned char>(p[i + 1]) >= lead))
                return true;
        return false;
    }
#endif
};

// The headword line at p, in comparison form, is less than the key.
bool headwordLessAt(const char* data, size_t n, size_t p, std::string_view key) {
    auto lineEndsAt = [&](size_t i) {
        return i >= n || data[i] == '\n' || (data[i] == '\r' && (i + 1 >= n || data[i + 1] == '\n'));
    };
    if (lineEndsAt(p + 1)) return true; // "." alone is a prefix of every key
    for (size_t j = 2;; ++j) {
        const bool headEnd = lineEndsAt(p + j), keyEnd = j >= key.size();
        if (headEnd) return !keyEnd;
        if (keyEnd) return false;
        const auto a = static_cast<unsigned char>(data[p + j]);
        const auto b = static_cast<unsigned char>(key[j]);
        if (a != b) return a < b;
    }
}

// The headword line at p in comparison form (its first letter folded) is
// less than the key: the slow way, for a capital that is more than one byte.
bool foldedHeadwordLessAt(const char* data, size_t n, size_t p, std::string_view key) {
    size_t end = p;
    while (end < n && data[end] != '\n') ++end;
    if (end > p && data[end - 1] == '\r') --end;
    return comparisonForm(std::string_view(data + p, end - p), true).compare(key) < 0;
}

// The comparison of a headword with the key, eight bytes at a time. The key
// is padded with zero bytes; as long as it holds no byte up to CR, a line
// end inside the headword's eight bytes compares as the line's end would.
// In a UTF-8 lexicon (utf8) a headword whose first letter is a capital of
// more than one byte is compared in its folded form.
class KeyComparer {
public:
    explicit KeyComparer(std::string_view key, bool utf8 = false) : key_(key), utf8_(utf8) {
        fast_ = key.size() >= 2;
        for (unsigned char c : key) fast_ = fast_ && c > '\r';
        char pad[8] = {};
        for (size_t i = 0; i < 8 && i + 2 < key.size(); ++i) pad[i] = key[i + 2];
        word_ = bigEndian(pad);
        keyByte_ = key.size() >= 3 ? static_cast<unsigned char>(key[2]) : 0;
    }
    // The key's byte after the first letter; 0 when it has none (then no
    // headword is surely less).
    unsigned char keyByte() const { return keyByte_; }
    // First bytes from which a headword needs a closer look whatever follows.
    unsigned char leadByte() const { return utf8_ ? 0xC0 : 0xFF; }
    // The headword at p is less without a closer look: its line ends before
    // the byte after its first letter, or that byte is below the key's.
    bool surelyLess(const char* data, size_t n, size_t p) const {
        return p + 2 < n && static_cast<unsigned char>(data[p + 2]) < keyByte_ &&
               !foldsFirst(data, n, p);
    }
    bool less(const char* data, size_t n, size_t p) const {
        if (foldsFirst(data, n, p)) return foldedHeadwordLessAt(data, n, p, key_);
        // A first letter up to CR may be a line end: that case goes the slow way.
        if (fast_ && p + 10 <= n && static_cast<unsigned char>(data[p + 1]) > '\r') {
            const uint64_t head = bigEndian(data + p + 2);
            if (head != word_) return head < word_;
        }
        return headwordLessAt(data, n, p, key_);
    }

private:
    // The headword at p begins with a capital of more than one byte.
    bool foldsFirst(const char* data, size_t n, size_t p) const {
        if (!utf8_ || p + 1 >= n || static_cast<unsigned char>(data[p + 1]) < 0xC0) return false;
        char32_t cp;
        size_t len;
        return decodeUtf8(std::string_view(data + p + 1, n - p - 1), 0, cp, len) &&
               lowerCodePoint(cp) != cp;
    }
    static uint64_t bigEndian(const char* b) {
        uint64_t w;
        std::memcpy(&w, b, 8);
        return __builtin_bswap64(w);
    }
    std::string_view key_;
    uint64_t word_ = 0;
    unsigned char keyByte_ = 0;
    bool fast_ = false;
    bool utf8_ = false;
};

// Goes on with the scan over data[0, avail); eof when avail is the whole
// file. Headword lines are found a block of 64 bytes at a time; an entry is
// taken when the headword after it is known, so that a file need only be
// read up to the headword after the entry found. The first entry (the
// placeholder) is passed over whatever its headword; then the scan stops on
// the first entry not less than the key, or at the end of the file, where a
// headword on the last line, having nothing after it, is not taken.
template <class Blocks>
void feedScan(ScanProgress& s, const char* data, size_t avail, bool eof, const KeyComparer& cmp) {
    constexpr size_t kNone = ScanProgress::kNone;
    if (s.done) return;
    // The state is kept in locals, which the compiler can hold in registers
    // through the loops, and written back once.
    size_t base = s.base, hand = s.hand, current = s.current;
    uint64_t mask = s.mask;
    bool started = s.started, taken = s.taken;
    bool done = false;
    for (;;) {
        while (mask) {
            const size_t next = base + static_cast<size_t>(__builtin_ctzll(mask));
            mask &= mask - 1;
            if (hand == kNone) {
                hand = next;
                continue;
            }
            // The headword in hand has another after it: it is no last line.
            current = hand;
            hand = next;
            if (taken && !cmp.less(data, avail, current)) {
                done = true;
                break;
            }
            taken = true;
        }
        if (done) break;
        const size_t block = started ? base + 64 : 0;
        if (taken && hand != kNone && block > 0 && cmp.surelyLess(data, avail, hand)) {
            // A run of blocks whose headwords are all less than the key, as
            // the one in hand is: found with a few vector operations a block.
            size_t end = block;
            while (end + 66 <= avail && !Blocks::anyUnsure(data + end, cmp.keyByte(), cmp.leadByte())) end += 64;
            if (end > block) {
                // Only the last two headwords of the run are still needed.
                size_t top = kNone, second = kNone;
                for (size_t b = end; b > block && second == kNone;) {
                    b -= 64;
                    uint64_t heads = Blocks::bits(data + b, data[b - 1] == '\n' ? 1 : 0);
                    while (heads && second == kNone) {
                        const int i = 63 - __builtin_clzll(heads);
                        heads ^= uint64_t{1} << i;
                        (top == kNone ? top : second) = b + static_cast<size_t>(i);
                    }
                }
                if (top != kNone) {
                    current = second != kNone ? second : hand;
                    hand = top;
                }
                base = end - 64;
                continue;
            }
        }
        if (block + 64 <= avail && block > 0) {
            mask = Blocks::bits(data + block, data[block - 1] == '\n' ? 1 : 0);
        } else if (block < avail && (eof || block + 64 <= avail))
            mask = headBitsScalar(data, avail, block);
        else
            break; // the end of the file, or a block not yet whole
        base = block;
        started = true;
    }
    if (!done && eof) {
        // The end of the file: the headword in hand is taken unless it is the last line.
        size_t lastLine = avail > 0 && data[avail - 1] == '\n' ? avail - 1 : avail;
        while (lastLine > 0 && data[lastLine - 1] != '\n') --lastLine;
        if (hand != kNone && hand < lastLine) {
            current = hand;
            hand = kNone;
        }
        done = true;
    }
    s.base = base;
    s.mask = mask;
    s.started = started;
    s.hand = hand;
    s.current = current;
    s.taken = taken;
    s.done = done;
}

} // namespace
} // namespace vokabo
