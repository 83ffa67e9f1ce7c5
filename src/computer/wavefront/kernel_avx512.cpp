// The wavefront kernel on AVX-512: one block in one register. Compiled with -mavx512f.
#include "computer/wavefront/kernel_entry_points.h"
#include "computer/wavefront/kernel_template.h"

#include <immintrin.h>

// The vectors pass by value on purpose: these small functions are inlined, and as values they
// stay in registers with no aliasing for the compiler to rule out.
// clazy:excludeall=function-args-by-ref

namespace {

struct TAvx512 {
    using Vec = __m512;
    static constexpr bool ShortChains = true;
    static __m512i I(Vec a) { return _mm512_castps_si512(a); }
    static Vec F(__m512i a) { return _mm512_castsi512_ps(a); }

    static Vec Load(const float* p) { return _mm512_load_ps(p); }
    static void Store(float* p, Vec a) { _mm512_store_ps(p, a); }
    static Vec Broadcast(float x) { return _mm512_set1_ps(x); }
    static Vec Add(Vec a, Vec b) { return _mm512_add_ps(a, b); }
    static Vec Sub(Vec a, Vec b) { return _mm512_sub_ps(a, b); }
    static Vec MulAdd(Vec a, Vec b, Vec c) { return _mm512_fmadd_ps(a, b, c); }
    static Vec And(Vec a, Vec b) { return F(_mm512_and_si512(I(a), I(b))); }
    static Vec AndNot(Vec a, Vec b) { return F(_mm512_andnot_si512(I(a), I(b))); }
    static Vec Or(Vec a, Vec b) { return F(_mm512_or_si512(I(a), I(b))); }
    static Vec Xor(Vec a, Vec b) { return F(_mm512_xor_si512(I(a), I(b))); }
    static Vec Select(Vec mask, Vec a, Vec b) {
        return _mm512_mask_mov_ps(b, _mm512_test_epi32_mask(I(mask), I(mask)), a);
    }
    static bool Any(Vec a) { return _mm512_test_epi32_mask(I(a), I(a)) != 0; }
    static Vec LessEqual(Vec a, Vec b) {
        return F(_mm512_maskz_set1_epi32(_mm512_cmp_ps_mask(a, b, _CMP_LE_OQ), -1));
    }
    // Lane l takes lane l + By round the 16 (written masked, as the plain form leaves GCC
    // warning about its undefined merge source).
    template <int By> static Vec Rotate(Vec a) {
        return F(_mm512_mask_alignr_epi32(I(a), 0xFFFF, I(a), I(a), By));
    }
    static Vec NextColumn(Vec a) { return Rotate<4>(a); }
    static Vec PreviousColumn(Vec a) { return Rotate<12>(a); }
    // Lane 4q + k takes lane 4q + (k + 1) % 4 or 4q + (k + 3) % 4: a shuffle within each 128
    // bits, quicker than one across them (masked too).
    template <int Order> static Vec Turn(Vec a) {
        return _mm512_mask_permute_ps(a, 0xFFFF, a, Order);
    }
    static Vec NextRow(Vec a) { return Turn<_MM_SHUFFLE(0, 3, 2, 1)>(a); }
    static Vec PreviousRow(Vec a) { return Turn<_MM_SHUFFLE(2, 1, 0, 3)>(a); }
};

} // namespace

void RelaxLanesAvx512(const TLaneFactors* factors, TFieldLanes* lanes, int32_t fields, int32_t size,
                      int64_t sweeps) {
    TWavefront<TAvx512>::RelaxFields(factors, lanes, fields, size, sweeps);
}

void RoundSharesAvx512(const float* d, const float* factor, float* share, int32_t n) {
    TWavefront<TAvx512>::RoundShares(d, factor, share, n);
}
