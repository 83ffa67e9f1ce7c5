// The wavefront kernel for every processor, on the compiler's generic 16-byte vectors: SSE2 on
// any x86-64, NEON on arm64. A block is four of them, and every operation is written out for
// the four parts, so that the compiler keeps each part in a register of its own and turns the
// rotations round the 16 lanes into shuffles of neighbouring parts, not trips through memory.
#include "computer/wavefront/kernel_entry_points.h"
#include "computer/wavefront/kernel_template.h"

#include <utility>

// The vectors pass by value on purpose: these small functions are inlined, and as values they
// stay in registers with no aliasing for the compiler to rule out.
// clazy:excludeall=function-args-by-ref

namespace {

struct TPortable {
    using Part = float __attribute__((vector_size(16)));
    using Bits = uint32_t __attribute__((vector_size(16)));
    using Mask = int32_t __attribute__((vector_size(16)));
    // A part read or written in place, which may alias the floats it lies on.
    using Stored = float __attribute__((vector_size(16), aligned(16), may_alias));
    // Lanes 4p .. 4p + 3 of the block in part p.
    struct Vec {
        Part p[4];
    };

    // The regrouped sums of one field need more values live at once than the 16 registers of
    // x86-64 hold, and cost more in spills than they save in waiting; on arm64 too they come
    // out longer.
    static constexpr bool ShortChains = false;

    static Bits B(Part a) { return reinterpret_cast<Bits>(a); }
    static Part F(Bits a) { return reinterpret_cast<Part>(a); }
    // op on the parts of the same place, written out for the four of them; the parts go by
    // value, so that nothing needs an address.
    template <class Op> static Vec Each(Vec a, Vec b, Op op) {
        return {{op(a.p[0], b.p[0]), op(a.p[1], b.p[1]), op(a.p[2], b.p[2]), op(a.p[3], b.p[3])}};
    }

    static Vec Load(const float* p) {
        const auto* at = reinterpret_cast<const Stored*>(p);
        return {{at[0], at[1], at[2], at[3]}};
    }
    static void Store(float* p, Vec a) {
        auto* at = reinterpret_cast<Stored*>(p);
        at[0] = a.p[0];
        at[1] = a.p[1];
        at[2] = a.p[2];
        at[3] = a.p[3];
    }
    static Vec Broadcast(float x) {
        const Part part = Part{} + x;
        return {{part, part, part, part}};
    }
    static Vec Add(Vec a, Vec b) {
        return Each(a, b, [](Part x, Part y) { return x + y; });
    }
    static Vec Sub(Vec a, Vec b) {
        return Each(a, b, [](Part x, Part y) { return x - y; });
    }
    // The product rounded to float and then the sum: exact here as the fused form is.
    static Vec MulAdd(Vec a, Vec b, Vec c) {
        return Add(Each(a, b, [](Part x, Part y) { return x * y; }), c);
    }
    static Vec And(Vec a, Vec b) {
        return Each(a, b, [](Part x, Part y) { return F(B(x) & B(y)); });
    }
    static Vec Or(Vec a, Vec b) {
        return Each(a, b, [](Part x, Part y) { return F(B(x) | B(y)); });
    }
    static Vec Xor(Vec a, Vec b) {
        return Each(a, b, [](Part x, Part y) { return F(B(x) ^ B(y)); });
    }
    static Vec Select(Vec mask, Vec a, Vec b) {
        const Vec kept = And(mask, a);
        return Or(kept, Each(mask, b, [](Part m, Part y) { return F(~B(m) & B(y)); }));
    }
    static bool Any(Vec a) {
        const Bits any = B(a.p[0]) | B(a.p[1]) | B(a.p[2]) | B(a.p[3]);
        return (any[0] | any[1] | any[2] | any[3]) != 0;
    }
    static Vec LessEqual(Vec a, Vec b) {
        return Each(a, b, [](Part x, Part y) { return reinterpret_cast<Part>(x <= y); });
    }
    // Lane l takes lane l + 4 or l - 4 round the 16: whole parts move.
    static Vec NextColumn(Vec a) { return {{a.p[1], a.p[2], a.p[3], a.p[0]}}; }
    static Vec PreviousColumn(Vec a) { return {{a.p[3], a.p[0], a.p[1], a.p[2]}}; }
    // Lane 4q + k takes lane 4q + (k + 1) % 4 or 4q + (k + 3) % 4: each part turns round on
    // itself.
    static Vec NextRow(Vec a) {
        const auto next = [](Part x) { return __builtin_shufflevector(x, x, 1, 2, 3, 0); };
        return {{next(a.p[0]), next(a.p[1]), next(a.p[2]), next(a.p[3])}};
    }
    static Vec PreviousRow(Vec a) {
        const auto previous = [](Part x) { return __builtin_shufflevector(x, x, 3, 0, 1, 2); };
        return {{previous(a.p[0]), previous(a.p[1]), previous(a.p[2]), previous(a.p[3])}};
    }
};

} // namespace

void RelaxLanesPortable(const TLaneFactors* factors, TFieldLanes* lanes, int32_t fields,
                        int32_t size, int64_t sweeps) {
    TWavefront<TPortable>::RelaxFields(factors, lanes, fields, size, sweeps);
}

void RoundSharesPortable(const float* d, const float* factor, float* share, int32_t n) {
    TWavefront<TPortable>::RoundShares(d, factor, share, n);
}
