// The scan of a letter file's buffer for the entry of a key. Included by two
// files: sok_lex.cpp compiles it for any x86-64 (SSE2), sok_lex_avx2.cpp for
// processors with AVX2; everything here has internal linkage, so that the
// two copies never mix.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#ifdef __AVX2__
#include <immintrin.h>
#endif

namespace vokabo {

struct Found {
    size_t current; // the entry found (n: none)
    size_t hand;    // the headword line after it (n: none)
};

// Where the scan of a letter file stands while the file arrives in pieces.
struct ScanProgress {
    static constexpr size_t kNone = static_cast<size_t>(-1);
    size_t base = 0;       // the block of 64 bytes looked at last
    uint64_t mask = 0;     // its headword lines not yet taken
    bool started = false;  // a block has been looked at
    size_t hand = kNone;   // the headword line in hand
    size_t current = kNone; // the entry taken last
    int taken = 0;         // entries taken so far
    bool done = false;     // the entry is found: the rest of the file is not needed
};

namespace {

// Headword lines are the "."s at the start of the buffer or right after a LF.
// The scan looks at 64 bytes at a time and keeps their headword positions as
// bits, since dots are rare elsewhere. Bit i stands for byte base + i.
uint64_t headBitsScalar(const char* data, size_t n, size_t base) {
    uint64_t dots = 0, lfs = 0;
    for (size_t i = 0; i < 64 && base + i < n; ++i) {
        if (data[base + i] == '.') dots |= uint64_t{1} << i;
        if (data[base + i] == '\n') lfs |= uint64_t{1} << i;
    }
    const uint64_t afterLf = base == 0 || data[base - 1] == '\n' ? 1 : 0;
    return dots & ((lfs << 1) | afterLf);
}

// 64 bytes at p, the byte before them being a LF when afterLf.
struct PlainBlocks {
    static uint64_t bits(const char* p, uint64_t afterLf) {
#ifdef __SSE2__
        const __m128i dot = _mm_set1_epi8('.'), lf = _mm_set1_epi8('\n');
        uint64_t dots = 0, lfs = 0;
        for (int k = 0; k < 4; ++k) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
            dots |= uint64_t{static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, dot)))}
                    << (16 * k);
            lfs |= uint64_t{static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lf)))}
                   << (16 * k);
        }
        return dots & ((lfs << 1) | afterLf);
#else
        uint64_t dots = 0, lfs = 0;
        for (int i = 0; i < 64; ++i) {
            if (p[i] == '.') dots |= uint64_t{1} << i;
            if (p[i] == '\n') lfs |= uint64_t{1} << i;
        }
        return dots & ((lfs << 1) | afterLf);
#endif
    }
};

#ifdef __AVX2__
struct Avx2Blocks {
    static uint64_t bits(const char* p,
                                                                                uint64_t afterLf) {
        const __m256i dot = _mm256_set1_epi8('.'), lf = _mm256_set1_epi8('\n');
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
        const uint64_t dots =
            uint64_t{static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, dot)))} |
            uint64_t{static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(b, dot)))} << 32;
        const uint64_t lfs =
            uint64_t{static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, lf)))} |
            uint64_t{static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(b, lf)))} << 32;
        return dots & ((lfs << 1) | afterLf);
    }
};
#endif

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

// The comparison of a headword with the key, eight bytes at a time. The key
// is padded with zero bytes; as long as it holds no byte up to CR, a line
// end inside the headword's eight bytes compares as the line's end would.
class KeyComparer {
public:
    explicit KeyComparer(std::string_view key) : key_(key) {
        fast_ = key.size() >= 2;
        for (unsigned char c : key) fast_ = fast_ && c > '\r';
        char pad[8] = {};
        for (size_t i = 0; i < 8 && i + 2 < key.size(); ++i) pad[i] = key[i + 2];
        word_ = bigEndian(pad);
    }
    bool less(const char* data, size_t n, size_t p) const {
        if (fast_ && p + 10 <= n && data[p + 1] != '\n' && data[p + 1] != '\r') {
            const uint64_t head = bigEndian(data + p + 2);
            if (head != word_) return head < word_;
        }
        return headwordLessAt(data, n, p, key_);
    }

private:
    static uint64_t bigEndian(const char* b) {
        uint64_t w;
        std::memcpy(&w, b, 8);
        return __builtin_bswap64(w);
    }
    std::string_view key_;
    uint64_t word_ = 0;
    bool fast_ = false;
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
    // The next headword line: true with out, or kNone at the end of the file;
    // false when more of the file is needed first.
    auto nextHead = [&](size_t& out) {
        for (;;) {
            if (s.mask) {
                out = s.base + static_cast<size_t>(__builtin_ctzll(s.mask));
                s.mask &= s.mask - 1;
                return true;
            }
            const size_t block = s.started ? s.base + 64 : 0;
            if (block >= avail) {
                if (!eof) return false;
                out = kNone;
                return true;
            }
            if (block + 64 <= avail && block > 0)
                s.mask = Blocks::bits(data + block, data[block - 1] == '\n' ? 1 : 0);
            else if (eof || block + 64 <= avail)
                s.mask = headBitsScalar(data, avail, block);
            else
                return false; // a block is looked at when it is whole
            s.base = block;
            s.started = true;
        }
    };
    while (!s.done) {
        size_t next;
        if (!nextHead(next)) return;
        if (next == kNone) break;
        if (s.hand != kNone) {
            // The headword in hand has another after it: it is no last line.
            s.current = s.hand;
            s.hand = next;
            if (s.taken++ >= 1 && !cmp.less(data, avail, s.current)) s.done = true;
        } else {
            s.hand = next;
        }
    }
    if (s.done || !eof) return;
    // The end of the file: the headword in hand is taken unless it is the last line.
    size_t lastLine = avail > 0 && data[avail - 1] == '\n' ? avail - 1 : avail;
    while (lastLine > 0 && data[lastLine - 1] != '\n') --lastLine;
    if (s.hand != kNone && s.hand < lastLine) {
        s.current = s.hand;
        s.hand = kNone;
    }
    s.done = true;
}

} // namespace
} // namespace vokabo
