#pragma once
// Strakon: stateless reinforced-concrete formulas of PN-B-03264:2002 practice.
//
// Units: lengths and diameters m, areas m², forces kN, moments kNm, strengths
// and moduli kPa (Ksi takes fyd in MPa), ages days, humidity %. The steel
// modulus is 2·10⁸ kPa. Every function is pure: no state, no files, nothing
// allocated. Values come back as the result or through pointers (the "out"
// arguments), which the caller owns; booleans are one byte (C++ bool).
//
// Section convention of MomentBezwladnosciI/II and NosnoscMrd: a double-T
// section of height h, web bw, flange 2 at the compressed face 2 (b2, h2),
// flange 1 at the tensioned face 1 (b1, h1); bars of group 1 at a1 from face 1,
// group 2 at a2 from face 2; bar counts nb1, nb2 are reals. Depths returned
// are measured from face 2.
#include <cstdint>

#if defined(STRAKON_BUDOWA)
#define STRAKON_API extern "C" __attribute__((visibility("default")))
#else
#define STRAKON_API extern "C"
#endif

// 1. Layout of one bar group: n bars of diameter fi for the area As, r1..r3
// bars in layers 1 to 3 (layer 1 next to the face), y the distance from the
// face to their centroid (-1 when they do not fit; only with Multi).
STRAKON_API void RozmiescPrety(double bw, double bf, double hf, double fi, double c, double As, bool Multi,
                               std::int32_t* n, std::int32_t* r1, std::int32_t* r2, std::int32_t* r3, double* y);
// 2. Uncracked transformed section: centroid depth y and moment of inertia I.
STRAKON_API void MomentBezwladnosciI(double bw, double b2, double b1, double h, double h2, double h1, double a1,
                                     double a2, double fi1, double fi2, double nb1, double nb2, double alfaE,
                                     double* y, double* I);
// 3. Cracked section: neutral-axis depth x and moment of inertia I.
STRAKON_API void MomentBezwladnosciII(double bw, double b2, double b1, double h, double h2, double h1, double a1,
                                      double a2, double fi1, double fi2, double nb1, double nb2, double alfaE,
                                      double* x, double* I);
// 4. Limit relative depth of the compression zone; fyd in MPa.
STRAKON_API double Ksi(double fyd);
// 5. Compression-zone depth of an eccentrically compressed rectangle.
STRAKON_API double XeffPrzySciskaniu(double b, double h, double a1, double a2, double A1, double A2, double ksiLim,
                                     double fyd, double fcd, double alfa, double N);
// 6. Largest eccentricity (about the tension bars) carried under N.
STRAKON_API double MaksymalnyMimosrodPrzySciskaniu(double b, double h, double a1, double a2, double A1, double A2,
                                                   double x, double fyd, double fcd, double alfa, double N);
// 7. Critical force of a rectangular column.
STRAKON_API double SilaKrytyczna(double b, double h, double l0, double A2, double A1, double a2, double a1, double klt,
                                 double e0, double fcd, double Ecm);
// 8. Creep coefficient.
STRAKON_API double WspolczynnikPelzania(double bw, double h, double b2, double h2, double b1, double h1, double t0,
                                        double tdur, double RH, double alfaCem, double fck);
// 9. Bending resistance of a T-section (flange 2 compressed).
STRAKON_API void NosnoscMrd(double bw, double b2, double b1, double h, double h2, double h1, double A1, double a1,
                            double A2, double a2, double fcd, double alfa, double fyd, double* Mrd, double* x,
                            bool* Ponad);
// 10. Reactions of a simple beam under a uniform load q from a to b with the
// hogging support moments ML and MR (magnitudes).
STRAKON_API void ReakcjaQ(double L, double q, double a, double b, double ML, double MR, double* RA, double* RB);
// 11. Bending moment at x of that beam.
STRAKON_API double MomentQ(double L, double q, double a, double b, double ML, double RA, double x);
