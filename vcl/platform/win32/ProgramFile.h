#pragma once
#include <string>

// The executable's file name without folder and extension.
std::wstring ProgramStem();
