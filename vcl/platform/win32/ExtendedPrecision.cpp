/*
 * Reads the x87 control word with fnstcw, loads one with fldcw, and restores the extended word
 * only when it differs.
 */
#include "vcl/platform/win32/ExtendedPrecision.h"

std::uint16_t FpuControlWord()
{
    std::uint16_t word = 0;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

void SetFpuControlWord(std::uint16_t word)
{
    asm volatile("fldcw %0" : : "m"(word));
}

void EnsureExtendedPrecision()
{
    if (FpuControlWord() != extendedControlWord)
        SetFpuControlWord(extendedControlWord);
}
