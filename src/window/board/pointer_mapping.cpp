#include "window/board/pointer_mapping.h"

#include <bit>

// The roundings are emulated with exact integers so that the result never depends on the
// platform's long double.
#ifndef __SIZEOF_INT128__
#error "PointerToCrossing needs a 128-bit integer type"
#endif

namespace {

__extension__ using U128 = unsigned __int128;
__extension__ using S128 = __int128;

// Values are fixed-point numbers in units of 2^-Frac. With |X| >= 1 and a divisor of at most
// 20 * 51 < 2^10, X / divisor >= 2^-10, so 64 significant bits of it end at 2^-73 at the lowest;
// |X| <= 2^32 and a divisor of at least 40 keep every value below 2^100.
constexpr int Frac = 73;
constexpr int32_t PixelsPerUnit = 20;
constexpr int Significand = 64;

int BitLength(U128 n) {
    const auto high = static_cast<uint64_t>(n >> 64);
    const auto low = static_cast<uint64_t>(n);
    return static_cast<int>(high != 0 ? 64 + std::bit_width(high) : std::bit_width(low));
}

// num / den rounded to Significand significant bits, ties to even, in the units of num.
U128 RoundToSignificand(U128 num, U128 den) {
    const U128 quotient = num / den;
    const U128 remainder = num % den;
    const int dropped = BitLength(quotient) > Significand ? BitLength(quotient) - Significand : 0;
    U128 kept = quotient >> dropped;
    // The dropped part, times 2 * den, against one unit of the last kept bit, times den.
    const U128 lost = ((quotient & ((U128{1} << dropped) - 1)) * den + remainder) * 2;
    const U128 unit = (U128{1} << dropped) * den;
    if (lost > unit || (lost == unit && (kept & 1) != 0)) ++kept;
    return kept << dropped;
}

S128 Signed(bool negative, U128 magnitude) {
    return negative ? -static_cast<S128>(magnitude) : static_cast<S128>(magnitude);
}

U128 Magnitude(S128 value) {
    return value < 0 ? -static_cast<U128>(value) : static_cast<U128>(value);
}

// Round to nearest is symmetric, so every rounding works on the magnitude.
S128 Quotient(int64_t value, int32_t divisor) {
    const U128 magnitude =
        value < 0 ? U128{0} - static_cast<U128>(value) : static_cast<U128>(value);
    return Signed(value < 0, RoundToSignificand(magnitude << Frac, static_cast<U128>(divisor)));
}

S128 RoundedSum(S128 a, S128 b) {
    const S128 exact = a + b;
    return Signed(exact < 0, RoundToSignificand(Magnitude(exact), 1));
}

int32_t ToNearestInteger(S128 value) {
    const U128 rounded = RoundToSignificand(Magnitude(value), U128{1} << Frac);
    return static_cast<int32_t>(Signed(value < 0, rounded));
}

} // namespace

TGridPoint PointerToCrossing(int32_t X, int32_t Y) {
    return ScaledPointerToCrossing(X, Y, 2);
}

TGridPoint ScaledPointerToCrossing(int64_t X, int64_t Y, int32_t halves) {
    const int32_t divisor = PixelsPerUnit * halves;
    const S128 x = Quotient(X, divisor);
    const S128 y = Quotient(Y, divisor);
    const int32_t a = ToNearestInteger(RoundedSum(x, y));
    const int32_t b = ToNearestInteger(RoundedSum(y, -x));
    return {a - b, a + b};
}
