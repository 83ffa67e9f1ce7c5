// The wavefront kernel for every processor, on the compiler's generic vectors.
#include "computer/wavefront/kernel_entry_points.h"
#include "computer/wavefront/kernel_template.h"

#include <utility>

// The vectors pass by value on purpose: these small functions are inlined, and as values they
// stay in registers with no aliasing for the compiler to rule out.
// clazy:excludeall=function-args-by-ref

namespace {

struct TPortable {
    using Vec = float __attribute__((vector_size(64)));
    using Bits = uint32_t __attribute__((vector_size(64)));
    // A whole block read or written in place, which may alias the floats it lies on.
    using Block = float __attribute__((vector_size(64), aligned(64), may_alias));

    static Bits B(Vec a) { return reinterpret_cast<Bits>(a); }
    static Vec F(Bits a) { return reinterpret_cast<Vec>(a); }
    template <int By, std::size_t... L> static Vec Rotate(Vec a, std::index_sequence<L...>) {
        return __builtin_shufflevector(a, a, ((L + By) % 16)...);
    }
    template <int By> static Vec Rotate(Vec a) {
        return Rotate<By>(a, std::make_index_sequence<16>());
    }

    static Vec Load(const float* p) { return *reinterpret_cast<const Block*>(p); }
    static void Store(float* p, Vec a) { *reinterpret_cast<Block*>(p) = a; }
    static Vec Broadcast(float x) { return Vec{} + x; }
    static Vec Add(Vec a, Vec b) { return a + b; }
    static Vec Sub(Vec a, Vec b) { return a - b; }
    // The product rounded to float and then the sum: exact here as the fused form is.
    static Vec MulAdd(Vec a, Vec b, Vec c) {
        const Vec product = a * b;
        return product + c;
    }
    static Vec And(Vec a, Vec b) { return F(B(a) & B(b)); }
    static Vec AndNot(Vec a, Vec b) { return F(~B(a) & B(b)); }
    static Vec Or(Vec a, Vec b) { return F(B(a) | B(b)); }
    static Vec Xor(Vec a, Vec b) { return F(B(a) ^ B(b)); }
    static Vec Select(Vec mask, Vec a, Vec b) { return Or(And(mask, a), AndNot(mask, b)); }
    static bool Any(Vec a) {
        uint32_t any = 0;
        for (int l = 0; l < 16; ++l) any |= B(a)[l];
        return any != 0;
    }
    static Vec LessEqual(Vec a, Vec b) { return reinterpret_cast<Vec>(a <= b); }
    static Vec NextColumn(Vec a) { return Rotate<4>(a); }
    static Vec PreviousColumn(Vec a) { return Rotate<12>(a); }
    static Vec NextRow(Vec a) { return Rotate<1>(a); }
    static Vec PreviousRow(Vec a) { return Rotate<15>(a); }
};

} // namespace

void RelaxLanesPortable(const TLaneFactors* factors, TFieldLanes* lanes, int32_t fields,
                        int32_t size, int64_t sweeps) {
    TWavefront<TPortable>::RelaxFields(factors, lanes, fields, size, sweeps);
}

void RoundSharesPortable(const float* d, const float* factor, float* share, int32_t n) {
    TWavefront<TPortable>::RoundShares(d, factor, share, n);
}
