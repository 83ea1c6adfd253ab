#include "results/wartosci_zbrojenia.h"

#include <algorithm>
#include <cmath>

#include "common/typ_modelu.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

bool ZbrojenieTarczy(const Wyniki& w) {
  return w.TypModelu() == TypModeluZadania::Tarcza ||
         (w.TypModelu() == TypModeluZadania::Powloka && w.ZelbetPlyt.Menu.StanTarczowy);
}

int LiczbaPretowZPola(double d, double A) {
  if (d == 0 || A == 0) return 0;
  const double a1 = M_PI * d * d / 4;
  int n = static_cast<int>(4 * A / (M_PI * d * d));
  if (A > (n + 0.05) * a1) ++n;
  return n;
}

double WartoscZbrojeniaElementu(const Wyniki& w, const TZbrojeniePlyty& z, int warstwa, double h, double otulina,
                                double d) {
  const TMenuZelbetu& m = w.ZelbetPlyt.Menu;
  const int i = warstwa - 1;
  if (m.MomentyZelb) return z.Momenty[i];
  // The steel area selected by the show items.
  const double wymagane = z.Pola[i], zadane = z.Zadane[i];
  double A = 0;
  if (m.NiezbedneZbr && wymagane != -1)
    A = std::fabs(wymagane);
  else if (m.ZadaneZbr)
    A = zadane > 0 ? zadane : wymagane != -1 ? std::fabs(wymagane) : 0;
  else if (m.DodaneZbr)
    A = std::max(0.0, wymagane != -1 ? zadane - wymagane : zadane - 1);
  else if (m.DoSiatki && i < 4) {
    // The steel above the base mesh of the layer; nothing below it.
    const double siatka = w.ZelbetPlyt.MinimaSiatki[static_cast<std::size_t>(i)];
    if (wymagane == 0 && zadane == 0) return 0;
    A = zadane > 0 ? zadane - siatka : wymagane - siatka;
    if (zadane > 0 && A == 0) A = -1;
    if (A < 0) A = -1;
  }
  return PrzeliczPoleZbrojenia(w, A, h, otulina, d, wymagane, zadane);
}

double PrzeliczPoleZbrojenia(const Wyniki& w, double A, double h, double otulina, double d, double wymagane,
                             double zadane) {
  const TMenuZelbetu& m = w.ZelbetPlyt.Menu;
  if (A <= 0) return A;
  const double pret = M_PI * d * d / 4;
  // The effective depth in mm (a wall's whole thickness).
  const double t = ZbrojenieTarczy(w) ? 1000 * h : 1000 * h - otulina - d / 2;
  if (m.LiczbyWkladek) return LiczbaPretowZPola(d, A);
  if (m.RozstawWkladek) {
    if (pret <= 0) return 0;
    const double rozstaw = 1000 * pret / A;
    return m.JakPokazac == 4 ? rozstaw : std::round(rozstaw);
  }
  if (m.ProcentZbr) return t > 0 ? A * 0.1 / t : 0;
  if (m.PrzyrostZbr) {
    const double stosunek = wymagane > 0 ? zadane / wymagane : A;
    return stosunek <= 1 ? 0 : std::round((stosunek - 1) * 100);
  }
  return A;
}

}  // namespace qd6::wyniki
