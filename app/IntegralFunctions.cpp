#include "app/IntegralFunctions.h"

#include "vcl/core/CheckedMath.h"

// Evaluated in the order of the formulas, in extended precision, and held
// as a double when returned.

double Integrand(double x)
{
    using L = TExtended;
    return Held((L(-x) * x) / 24 + L(x) / 2);
}

double Primitive(double x)
{
    using L = TExtended;
    return Held(((L(-x) * x * x) / 72 + (L(x) * x) / 4) + (-7));
}
