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

bool PokazPelnaListeMomentow(Wyniki& w) {
  const int N = std::max(0, w.LiczbaWariantow());
  const int E = static_cast<int>(w.ElementyPlaskie.size());
  std::vector<std::int32_t> elementy, numery;
  for (std::size_t i = 0; i < w.Rysunek.MiejscaOdczytu.size(); ++i) {
    const TMiejsceOdczytu& m = w.Rysunek.MiejscaOdczytu[i];
    if (m.Rodzaj != kOdczytMomentow || m.Element < 1 || m.Element > E) continue;
    elementy.push_back(m.Element);
    // The element's number, or with "Numer" unticked the place's order
    // among the read-outs.
    numery.push_back(w.Listy.NumeracjaWlasna ? m.Element : static_cast<std::int32_t>(i + 1));
  }
  if (N == 0 || elementy.empty()) return false;
  const TOpcjeOdczytu& o = w.Listy.OpcjeOdczytuMomentow;
  const double kat = o.Kat / 180 * std::numbers::pi;
  CzytajElementyDna(w);
  TDanePelnejListy d;
  d.Plaskie = true;
  d.Numery = numery;
  for (std::int32_t e : elementy)
    for (int v = 1; v <= N; ++v) {
      TWynikPlaskiego r{};
      if (!RekordPlaskiego(w, v, e, r)) return false;
      // mX, mY ("Wektor" exchanges them) and mS = −d6.
      double mx = w.Plaskie.Menu.WektorMom ? r.Momenty[1] : r.Momenty[0];
      double my = w.Plaskie.Menu.WektorMom ? r.Momenty[0] : r.Momenty[1];
      double ms = -r.Momenty[2];
      double m1 = 0, m2 = 0, a = 0;
      if (kat != 0) {
        double x = 0, y = 0, s = 0;
        RzutujSilyNaPrzekroj(e, x, kat, mx, my, ms, y, s);
        mx = x, my = y, ms = s;
        NaprezeniaGlowneElementu(m1, m2, my, mx, ms, a);
      } else {
        WartosciGlowneTensora(mx, my, ms, m1, m2, a);
        if (!w.Plaskie.Menu.WektorMom) a += std::numbers::pi / 2;
      }
      const double f = CzynnikMomentowPelnejListy(w, v);
      d.Wartosci.push_back(Wiersz11{mx * f, my * f, ms * f, m1 * f, m2 * f, a * 180 / std::numbers::pi});
    }
  for (int c = 0; c < 6; ++c) d.Skladowe[static_cast<std::size_t>(c)] = o.Pole(c + 1) != 0;
  const bool plyta = w.TypModelu() == TypModeluZadania::Plyta;
  d.Nazwy = {plyta ? " mX" : " mx`", plyta ? " mY" : " my`", " mS", " m1", " m2", " al[°]"};
  std::string tytul = "Lista momentów [kNm/m]";
  if (o.Kat != 0) tytul += " (kąt " + FormatujWartosc(0, 4, 4, o.Kat) + "°" + ")";
  tytul += OpisWartosci(w);
  // Confirmed, the listed places are done with.
  if (PokazPelnaListeWOknie(w, d, tytul)) UsunOdczytyRodzaju(w, kOdczytMomentow);
  return true;
}

}  // namespace qd6::wyniki
