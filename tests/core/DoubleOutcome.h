#pragma once
#include "vcl/core/Exceptions.h"

#include <cstdint>
#include <cstring>
#include <string>

// What a calculation of a double gives: the double's bits, or the text of
// the error raised in its place. Two ways of working a value out agree
// when their outcomes are equal, the sign of a zero and a NaN's bits
// included.
template <typename Calculation>
std::string DoubleOutcome(Calculation calculation)
{
    try {
        const double value = calculation();
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        return std::to_string(bits);
    } catch (const Exception& e) {
        return e.what();
    }
}
