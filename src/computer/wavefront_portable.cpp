// The wavefront kernel in plain C++, for every processor; the compiler vectorises what it can.
#include "computer/wavefront.h"

namespace {

// The operations TWavefront is instantiated with, as loops over the 16 lanes of a block. A mask
// travels in the same Vec, each lane all ones or all zeros; all ones reads as a NaN, so masks
// belong in the bit operations, not in arithmetic.
struct TPortable {
    struct Vec {
        float x[16];
    };
    template <class Op> static Vec Map(Vec a, Vec b, Op op) {
        Vec r;
        for (int l = 0; l < 16; ++l) r.x[l] = op(a.x[l], b.x[l]);
        return r;
    }
    // Copying the bytes keeps each bit pattern intact, where a cast would convert the value.
    template <class Op> static Vec Bits(Vec a, Vec b, Op op) {
        Vec r;
        for (int l = 0; l < 16; ++l) {
            uint32_t u, w;
            __builtin_memcpy(&u, &a.x[l], 4);
            __builtin_memcpy(&w, &b.x[l], 4);
            const uint32_t out = op(u, w);
            __builtin_memcpy(&r.x[l], &out, 4);
        }
        return r;
    }
    // Lane l receives lane l + By, wrapping at 16. By must not be negative, so a step back by 1 is
    // written as 15.
    template <int By> static Vec Rotate(Vec a) {
        Vec r;
        for (int l = 0; l < 16; ++l) r.x[l] = a.x[(l + By) % 16];
        return r;
    }

    static Vec Load(const float* p) {
        Vec r;
        for (int l = 0; l < 16; ++l) r.x[l] = p[l];
        return r;
    }
    static void Store(float* p, Vec a) {
        for (int l = 0; l < 16; ++l) p[l] = a.x[l];
    }
    static Vec Broadcast(float v) {
        Vec r;
        for (float& x : r.x) x = v;
        return r;
    }
    static Vec Add(Vec a, Vec b) {
        return Map(a, b, [](float x, float y) { return x + y; });
    }
    static Vec Sub(Vec a, Vec b) {
        return Map(a, b, [](float x, float y) { return x - y; });
    }
    // A product rounded to float and then the sum: exact here as the fused form is.
    static Vec MulAdd(Vec a, Vec b, Vec c) {
        const Vec product = Map(a, b, [](float x, float y) { return x * y; });
        return Add(product, c);
    }
    static Vec And(Vec a, Vec b) {
        return Bits(a, b, [](uint32_t x, uint32_t y) { return x & y; });
    }
    static Vec AndNot(Vec a, Vec b) {
        return Bits(a, b, [](uint32_t x, uint32_t y) { return ~x & y; });
    }
    static Vec Or(Vec a, Vec b) {
        return Bits(a, b, [](uint32_t x, uint32_t y) { return x | y; });
    }
    // Blends bit by bit: a lane set only in part would mix both inputs.
    static Vec Select(Vec mask, Vec a, Vec b) { return Or(And(mask, a), AndNot(mask, b)); }
    // Tests bits rather than values, so a lane holding -0.0 counts as set.
    static bool Any(Vec a) {
        uint32_t any = 0;
        for (const float x : a.x) {
            uint32_t u;
            __builtin_memcpy(&u, &x, 4);
            any |= u;
        }
        return any != 0;
    }
    // 1.0f has nonzero bits and 0.0f has none, which the second pass widens to a full mask; its
    // other operand is ignored. A NaN on either side gives zeros.
    static Vec LessEqual(Vec a, Vec b) {
        return Bits(Map(a, b, [](float x, float y) { return x <= y ? 1.0f : 0.0f; }), a,
                    [](uint32_t x, uint32_t) { return x != 0 ? ~0u : 0u; });
    }
    // In lane 4q + k a step of 4 changes q, so lane 5 reads lane 9, three columns on, and lane 13
    // wraps to lane 1.
    static Vec NextColumn(Vec a) { return Rotate<4>(a); }
    static Vec PreviousColumn(Vec a) { return Rotate<12>(a); }
    // A step of 1 changes k, three rows on; past k = 3 it enters the next q, as lane 3 reads lane
    // 4.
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
