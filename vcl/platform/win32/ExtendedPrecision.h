#pragma once
#include <cstdint>

// Reals are evaluated in long double, which mingw-w64 keeps in the x87's
// 80-bit registers: its precision control must say 64-bit significands,
// with every exception masked and rounding to nearest (control word
// 0x037F). The C run-time sets this at start-up; a DLL loaded into the
// process may change it.
inline constexpr std::uint16_t extendedControlWord = 0x037F;

std::uint16_t FpuControlWord();
void SetFpuControlWord(std::uint16_t word);
// Sets the control word to the extended one if it is not so already.
void EnsureExtendedPrecision();
