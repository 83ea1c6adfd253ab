/* A library named like Strakon that exports only the first function, so that
   the loader's report of a missing function can be tested. */
#include <stdint.h>

__attribute__((visibility("default"))) void RozmiescPrety(double bw, double bf, double hf, double fi, double c,
                                                          double As, _Bool Multi, int32_t* n, int32_t* r1,
                                                          int32_t* r2, int32_t* r3, double* y) {
  (void)bw; (void)bf; (void)hf; (void)As; (void)Multi;
  *n = 1; *r1 = 1; *r2 = 0; *r3 = 0; *y = c + fi / 2.0;
}
