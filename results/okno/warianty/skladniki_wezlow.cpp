// The envelope's components at a node: the subgrade's pressure gathered,
// and the value lists of the displacements, the subgrade's pressure and a
// support's reactions.
#include <array>
#include <vector>

#include "results/odpory_podloza.h"
#include "results/okno/warianty/dialog_skladnikow_obwiedni.h"
#include "results/okno/warianty/skladniki_wspolne.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace skladniki {

// The envelope of the subgrade's normal pressure at a read-out place: under
// a plane element (its mean pressure, the third component) or at a node of
// a bar on subgrade (the bar starting there, else the one ending there; the
// component across the bar in plane models, along x` in space). Each
// variant's characteristic pressure is kept; the envelope's own sums of the
// layer stay as they were.
bool SkladnikiOdporu(Wyniki& w, const TMiejsceOdczytu& m, TSkladnikiMiejsca& s) {
  TStanPlaskich& st = w.Plaskie;
  const auto sumy = st.SumaOdporow;
  const auto moment = st.MomentOdporow;
  const auto wMax = st.WariantyMaxObwiedni, wMin = st.WariantyMinObwiedni;
  std::int32_t rekord = 0;
  int kolumna = 0;
  bool ok = false;
  if (m.Wezel == 0 && m.Element >= 1) {
    // The record of the plane element by its model number.
    rekord = NumerRekorduPodloza(w, w.NaglowekZadania.LiczbaPretow + NumerModeluPozycji(w.IndeksyPlaskich, m.Element));
    std::array<double, 3> A{}, B{};
    kolumna = 3;
    ok = rekord >= 1 && OdporyGruntuWariantu(w, false, rekord, B, A) == m.Element;
  } else if (m.Wezel >= 1 && !OdporKrawedziWWezlach(w)) {
    std::int32_t poczatek = 0, koniec = 0;
    for (std::size_t b = 1; b <= w.ElementyPretowe.size(); ++b) {
      const TPret& p = w.ElementyPretowe[b - 1];
      if (p.Wezel1 != m.Wezel && p.Wezel2 != m.Wezel) continue;
      const std::int32_t r = NumerRekorduPodloza(w, NumerModeluPozycji(w.IndeksyPretow, static_cast<std::int32_t>(b)));
      if (r < 1) continue;
      if (p.Wezel1 == m.Wezel && poczatek == 0) poczatek = r;
      if (p.Wezel2 == m.Wezel && koniec == 0) koniec = r;
    }
    rekord = poczatek ? poczatek : koniec;
    // The first of the bar reader's components: the normal pressure of
    // the plane models, x' in space.
    kolumna = poczatek ? 1 : 4;
    std::array<double, 6> A{}, B{};
    ok = rekord >= 1 && OdporyPretaWariantu(w, rekord, A, B) >= 1;
  }
  st.SumaOdporow = sumy;
  st.MomentOdporow = moment;
  st.WariantyMaxObwiedni = wMax;
  st.WariantyMinObwiedni = wMin;
  if (!ok) return false;
  s.KolumnaOdporu = kolumna;
  s.Odpory.clear();
  for (const Wektor8& x : w.WartosciWariantow) s.Odpory.push_back(x[static_cast<std::size_t>(kolumna - 1)]);
  return true;
}

}  // namespace skladniki

namespace {

// The components a model type has in its displacement list.
std::vector<int> SkladoweUgiecModelu(TypModeluZadania t) {
  switch (t) {
    // Plane trusses and frames lie in X-Z here, straight beams in X-Y.
    case TypModeluZadania::KrataPlaska: return {1, 3};
    case TypModeluZadania::RamaPlaska: return {1, 3, 5};
    case TypModeluZadania::OsiowaSymetria:
    case TypModeluZadania::Tarcza: return {1, 2};
    case TypModeluZadania::Krata3D: return {1, 2, 3};
    case TypModeluZadania::BelkaProsta: return {1, 2, 6};
    case TypModeluZadania::Ruszt:
    case TypModeluZadania::Plyta: return {3, 4, 5};
    case TypModeluZadania::Rama3D: return {1, 2, 3, 4, 5, 6};
    default: return {};
  }
}

const char* const kNaglowkiUgiec[6] = {" X[mm]", " Y[mm]", " Z[mm]", " Xx[°]", " Yy[°]", " Zz[°]"};

}  // namespace

void BudujListeSkladnikowUgiec(const Wyniki& w, const std::vector<std::int32_t>& warianty,
                               const std::vector<std::array<double, 6>>& wartosci, int skladowa, bool wszystkie,
                               bool maks, bool wzor610a, TLista& l) {
  l.Naglowki.fill("");
  l.Naglowki[0] = "Nr";
  if (wszystkie) {
    // Every component of the model type, as each variant gives it.
    std::vector<std::size_t> k;
    std::vector<std::string> tytuly;
    for (int c : SkladoweUgiecModelu(w.TypModelu())) {
      k.push_back(static_cast<std::size_t>(c - 1));
      tytuly.push_back(kNaglowkiUgiec[c - 1]);
    }
    skladniki::ListaWszystkichSkladowych(w, warianty, wartosci, k, tytuly, wzor610a, l);
    return;
  }
  l.Naglowki[1] = skladowa >= 1 && skladowa <= 6 ? kNaglowkiUgiec[skladowa - 1] : "";
  l.Naglowki[2] = " Mnoż.";
  l.Naglowki[3] = " Oblicz.";
  l.Naglowki[4] = " Atrybut";
  std::vector<double> v;
  for (const auto& r : wartosci) v.push_back(skladowa >= 1 && skladowa <= 6 ? r[static_cast<std::size_t>(skladowa - 1)] : 0.0);
  // Summed characteristic displacements take each variant once.
  const bool jeden = w.Menu.SumujObw && w.Menu.CharakterObw;
  skladniki::ListaJednejSkladowej(w, warianty, v,
                       [&](std::int32_t e) { return jeden ? 1.0 : MnoznikSkladnika(w, e, maks, wzor610a); }, wzor610a,
                       false, "", l);
}

void BudujListeSkladnikowOdporu(const Wyniki& w, const std::vector<std::int32_t>& warianty,
                                const std::vector<double>& wartosci, bool maks, bool wzor610a, TLista& l) {
  const TOpcjeOdczytu& o = w.Listy.OpcjeOdczytuOdporu;
  l.Naglowki.fill("");
  l.Naglowki[0] = "Nr";
  l.Naglowki[1] = o.Pole(1)                                 ? " x`[kPa]"
                  : o.Pole(2)                               ? " y`[kPa]"
                  : w.TypModelu() == TypModeluZadania::Plyta ? " [kPa]"
                                                            : " z`[kPa]";
  l.Naglowki[2] = "Mnoż.";
  l.Naglowki[3] = "Oblicz.";
  l.Naglowki[4] = "Atrybut";
  skladniki::ListaJednejSkladowej(w, warianty, wartosci, [&](std::int32_t e) { return MnoznikSkladnika(w, e, maks, wzor610a); },
                       wzor610a, false, " kPa", l);
}

void BudujListeSkladnikowReakcji(const Wyniki& w, const std::vector<std::int32_t>& warianty,
                                 const std::vector<double>& wartosci, int skladowa, bool maks, bool wzor610a,
                                 TLista& l, double ciezar, double mnoznikCiezaru) {
  l.Naglowki.fill("");
  l.Naglowki[0] = "Nr";
  const char* naglowki[6] = {" RX[kN]", " RY[kN]", " RZ[kN]", " MX[kNm]", " MY[kNm]", " MZ[kNm]"};
  l.Naglowki[1] = skladowa >= 1 && skladowa <= 6 ? naglowki[skladowa - 1] : "";
  l.Naglowki[2] = "Mnoż.";
  l.Naglowki[3] = "Oblicz.";
  l.Naglowki[4] = "Atrybut";
  const bool slup = ciezar > 0 && skladowa == 3;
  skladniki::ListaJednejSkladowej(w, warianty, wartosci, [&](std::int32_t e) { return MnoznikSkladnika(w, e, maks, wzor610a); },
                       wzor610a, true, skladowa <= 3 ? " kN" : " kNm", l, false, slup ? ciezar : 0, mnoznikCiezaru);
  if (slup) l.Max.push_back("  * - ciężar słupa");
}

}  // namespace qd6::wyniki
