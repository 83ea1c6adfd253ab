// The full list of the plate moment read-out.
#include "results/listy/pelne_listy_plaskie.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "common/liczby.h"
#include "common/tensory_plaskie.h"
#include "results/listy/odczyty.h"
#include "results/listy/okno_listy.h"
#include "results/listy/pelne_listy.h"
#include "results/listy/pelne_listy_pretow.h"
#include "results/sily_plaskie.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki {

namespace {

template <class T>
T Tablica(const std::vector<T>& t, int v, T dom) {
  return v >= 1 && v <= static_cast<int>(t.size()) ? t[static_cast<std::size_t>(v - 1)] : dom;
}

}  // namespace

double CzynnikMomentowPelnejListy(const Wyniki& w, int v) {
  const UstawieniaWynikow& m = w.Menu;
  const bool obwiednia = w.BiezacyWariant == 0;
  if (obwiednia ? !m.ObliczenObw : !m.ObliczenWar) return 1.0;
  double f = 1.0;
  if (obwiednia ? m.SumujObw || m.WyborObw : m.WgPNB) {
    f = Tablica(w.MnoznikiDodatnie, v, 1.0);
  } else {
    const std::int32_t kod = std::abs(Tablica(w.AtrybutyWariantow, v, std::int32_t{0}));
    const TWspolczynnikiEN e = Tablica(w.MnoznikiWariantowEN, v, TWspolczynnikiEN{1.35, 0.85, 1.5, 0.7});
    f = KodStaly(kod) ? std::fabs(e.GammaStale) : kod == 0 ? 1.0 : e.GammaZmienne;
  }
  if (m.WspDynamiczny) f *= Tablica(w.MnoznikiDynamiczne, v, 1.0);
  return f;
}

bool PokazPelnaListePlaskich(Wyniki& w, std::int32_t rodzaj) {
  const bool momenty = rodzaj == kOdczytMomentow;
  if (!momenty && rodzaj != kOdczytSilTarczowych) return false;
  const int N = std::max(0, w.LiczbaWariantow());
  const int E = static_cast<int>(w.ElementyPlaskie.size());
  std::vector<std::int32_t> elementy, numery;
  for (std::size_t i = 0; i < w.Rysunek.MiejscaOdczytu.size(); ++i) {
    const TMiejsceOdczytu& m = w.Rysunek.MiejscaOdczytu[i];
    if (m.Rodzaj != rodzaj || m.Element < 1 || m.Element > E) continue;
    elementy.push_back(m.Element);
    // The element's number, or with "Numer" unticked the place's order
    // among the read-outs.
    numery.push_back(w.Listy.NumeracjaWlasna ? m.Element : static_cast<std::int32_t>(i + 1));
  }
  if (N == 0 || elementy.empty()) return false;
  const TOpcjeOdczytu& o = momenty ? w.Listy.OpcjeOdczytuMomentow : w.Listy.OpcjeOdczytuTarczowych;
  const double kat = o.Kat / 180 * std::numbers::pi;
  CzytajElementyDna(w);
  const DaneGrubosci grubosci = momenty ? DaneGrubosci{} : CzytajDaneGrubosci(w);
  const bool obwiednia = w.BiezacyWariant <= 0;
  TDanePelnejListy d;
  d.Plaskie = true;
  d.Numery = numery;
  for (std::int32_t e : elementy) {
    const double h = momenty ? 1.0 : grubosci.Grubosc(w.ElementyPlaskie[static_cast<std::size_t>(e - 1)].Grubosc, 1.0);
    for (int v = 1; v <= N; ++v) {
      TWynikPlaskiego r{};
      if (!RekordPlaskiego(w, v, e, r)) return false;
      // Moments: mX, mY ("Wektor" exchanges them) and mS = −d6; membrane
      // forces: the membrane stresses times the element's thickness.
      const bool wektor = momenty && w.Plaskie.Menu.WektorMom;
      double x = momenty ? (wektor ? r.Momenty[1] : r.Momenty[0]) : r.Naprezenia[0] * h;
      double y = momenty ? (wektor ? r.Momenty[0] : r.Momenty[1]) : r.Naprezenia[1] * h;
      double xy = momenty ? -r.Momenty[2] : r.Naprezenia[3] * h;
      if (kat != 0) {
        double xp = 0, yp = 0, sp = 0;
        RzutujSilyNaPrzekroj(e, xp, kat, x, y, xy, yp, sp);
        x = xp, y = yp, xy = sp;
      }
      // Membrane forces take the factors before their principal values,
      // each by its own sign.
      if (!momenty) {
        x *= CzynnikPelnejListy(w, w.Menu, obwiednia, v, x, false);
        y *= CzynnikPelnejListy(w, w.Menu, obwiednia, v, y, false);
        xy *= CzynnikPelnejListy(w, w.Menu, obwiednia, v, xy, false);
      }
      double s1 = 0, s2 = 0, a = 0;
      if (kat != 0 || !momenty) {
        NaprezeniaGlowneElementu(s1, s2, y, x, xy, a);
      } else {
        WartosciGlowneTensora(x, y, xy, s1, s2, a);
        if (!w.Plaskie.Menu.WektorMom) a += std::numbers::pi / 2;
      }
      const double f = momenty ? CzynnikMomentowPelnejListy(w, v) : 1.0;
      d.Wartosci.push_back(Wiersz11{x * f, y * f, xy * f, s1 * f, s2 * f, a * 180 / std::numbers::pi});
    }
  }
  for (int c = 0; c < 6; ++c) d.Skladowe[static_cast<std::size_t>(c)] = o.Pole(c + 1) != 0;
  const bool plyta = w.TypModelu() == TypModeluZadania::Plyta;
  if (momenty) d.Nazwy = {plyta ? " mX" : " mx`", plyta ? " mY" : " my`", " mS", " m1", " m2", " al[°]"};
  else d.Nazwy = {" nx`", " ny`", " nx`y`", " n1", " n2", " al[°]"};
  std::string tytul = momenty ? "Lista momentów [kNm/m]" : "Lista sił tarczowych [kN/m]";
  if (o.Kat != 0) tytul += " (kąt " + FormatujWartosc(0, 4, 4, o.Kat) + "°" + ")";
  tytul += OpisWartosci(w);
  // Confirmed, the listed places are done with.
  if (PokazPelnaListeWOknie(w, d, tytul)) UsunOdczytyRodzaju(w, rodzaj);
  return true;
}

}  // namespace qd6::wyniki
