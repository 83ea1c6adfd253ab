#pragma once
// The integral of a smooth function by Simpson's rule, for tests whose
// expected value is a length or an area given only as an integral (the
// length of an ellipse, of a spiral).
namespace qd6::testy {

// ∫ f over [a, b] on n panels (n even).
template <class F>
double CalkaSimpsona(F f, double a, double b, int n = 20000) {
  const double h = (b - a) / n;
  double s = f(a) + f(b);
  for (int i = 1; i < n; ++i) s += (i % 2 ? 4 : 2) * f(a + i * h);
  return s * h / 3;
}

}  // namespace qd6::testy
