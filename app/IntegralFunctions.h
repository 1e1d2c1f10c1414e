#pragma once

// The worked example: the integrand f and its primitive F (F' = f) with the
// constant of integration -7. Both are TRealFunction, for PlotFunction.
double Integrand(double x);
double Primitive(double x);

// The same, always carried out step by step in extended precision: the
// values Integrand and Primitive must give.
double IntegrandInExtended(double x);
double PrimitiveInExtended(double x);

// The same worked out in doubles, to about 106 bits: true, with the value,
// where that certainly is the extended value, as it nearly always is.
bool QuickIntegrand(double x, double& held);
bool QuickPrimitive(double x, double& held);
