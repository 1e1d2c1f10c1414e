#pragma once
#include <vector>

// A function to plot that records the x of every call, in order; its value
// is x itself.
inline std::vector<double> calls;

inline double Recorded(double x)
{
    calls.push_back(x);
    return x;
}
