// The wavefront kernel on AVX2 and FMA: one block in two registers. Compiled with -mavx2 -mfma.
#include "computer/wavefront/kernel_entry_points.h"
#include "computer/wavefront/kernel_template.h"

#include <immintrin.h>

// The vectors pass by value on purpose: these small functions are inlined, and as values they
// stay in registers with no aliasing for the compiler to rule out.
// clazy:excludeall=function-args-by-ref

namespace {

struct TAvx2 {
    struct Vec {
        __m256 lo, hi;
    };
    static __m256i I(__m256 a) { return _mm256_castps_si256(a); }
    static constexpr bool ShortChains = true;

    static Vec Load(const float* p) { return {_mm256_load_ps(p), _mm256_load_ps(p + 8)}; }
    static void Store(float* p, Vec a) {
        _mm256_store_ps(p, a.lo);
        _mm256_store_ps(p + 8, a.hi);
    }
    static Vec Broadcast(float x) { return {_mm256_set1_ps(x), _mm256_set1_ps(x)}; }
    static Vec Add(Vec a, Vec b) { return {_mm256_add_ps(a.lo, b.lo), _mm256_add_ps(a.hi, b.hi)}; }
    static Vec Sub(Vec a, Vec b) { return {_mm256_sub_ps(a.lo, b.lo), _mm256_sub_ps(a.hi, b.hi)}; }
    static Vec MulAdd(Vec a, Vec b, Vec c) {
        return {_mm256_fmadd_ps(a.lo, b.lo, c.lo), _mm256_fmadd_ps(a.hi, b.hi, c.hi)};
    }
    static Vec And(Vec a, Vec b) { return {_mm256_and_ps(a.lo, b.lo), _mm256_and_ps(a.hi, b.hi)}; }
    static Vec AndNot(Vec a, Vec b) {
        return {_mm256_andnot_ps(a.lo, b.lo), _mm256_andnot_ps(a.hi, b.hi)};
    }
    static Vec Or(Vec a, Vec b) { return {_mm256_or_ps(a.lo, b.lo), _mm256_or_ps(a.hi, b.hi)}; }
    static Vec Xor(Vec a, Vec b) { return {_mm256_xor_ps(a.lo, b.lo), _mm256_xor_ps(a.hi, b.hi)}; }
    static Vec Select(Vec mask, Vec a, Vec b) {
        return {_mm256_blendv_ps(b.lo, a.lo, mask.lo), _mm256_blendv_ps(b.hi, a.hi, mask.hi)};
    }
    static bool Any(Vec a) {
        const __m256i bits = I(_mm256_or_ps(a.lo, a.hi));
        return _mm256_testz_si256(bits, bits) == 0;
    }
    static Vec LessEqual(Vec a, Vec b) {
        return {_mm256_cmp_ps(a.lo, b.lo, _CMP_LE_OQ), _mm256_cmp_ps(a.hi, b.hi, _CMP_LE_OQ)};
    }
    // Lane l takes lane l + 4 or l - 4 round the 16.
    static Vec NextColumn(Vec a) {
        return {_mm256_permute2f128_ps(a.lo, a.hi, 0x21), _mm256_permute2f128_ps(a.hi, a.lo, 0x21)};
    }
    static Vec PreviousColumn(Vec a) {
        const Vec next = NextColumn(a);
        return {next.hi, next.lo};
    }
    // Lane 4q + k takes lane 4q + (k + 1) % 4 or 4q + (k + 3) % 4: a shuffle within each 128
    // bits.
    static Vec NextRow(Vec a) {
        constexpr int Next = _MM_SHUFFLE(0, 3, 2, 1);
        return {_mm256_permute_ps(a.lo, Next), _mm256_permute_ps(a.hi, Next)};
    }
    static Vec PreviousRow(Vec a) {
        constexpr int Previous = _MM_SHUFFLE(2, 1, 0, 3);
        return {_mm256_permute_ps(a.lo, Previous), _mm256_permute_ps(a.hi, Previous)};
    }
};

} // namespace

void RelaxLanesAvx2(const TLaneFactors* factors, TFieldLanes* lanes, int32_t fields, int32_t size,
                    int64_t sweeps) {
    TWavefront<TAvx2>::RelaxFields(factors, lanes, fields, size, sweeps);
}

void RoundSharesAvx2(const float* d, const float* factor, float* share, int32_t n) {
    TWavefront<TAvx2>::RoundShares(d, factor, share, n);
}
