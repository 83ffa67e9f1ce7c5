#pragma once

#include <cstdint>

// The exact quotient d / k (k > 0) rounded to the nearest integer, an exact half to the even one.
constexpr int32_t RoundQuotient(int32_t d, int32_t k) {
    int32_t q = d / k; // truncated toward zero
    const int32_t r = d % k;
    const int32_t twice = 2 * (r < 0 ? -r : r);
    if (twice > k || (twice == k && q % 2 != 0)) q += d < 0 ? -1 : 1;
    return q;
}
