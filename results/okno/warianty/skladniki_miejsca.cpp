// The envelope's components at a read-out place: its kind, the extremes'
// variant tables by kind of result, the variants and factors of one
// component and the list of the variants forming an extreme.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "results/listy/odczyt_sil.h"
#include "results/obwiednia.h"
#include "results/okno/warianty/dialog_skladnikow_obwiedni.h"
#include "results/okno/warianty/skladniki_wspolne.h"
#include "results/przemieszczenia.h"
#include "results/reakcje.h"
#include "results/sily_pretow.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

RodzajSkladnikow RodzajSkladnikowMiejsca(const TMiejsceOdczytu& m) {
  return m.Rodzaj == kOdczytUgiecWezla       ? RodzajSkladnikow::Ugiecia
         : m.Rodzaj == kOdczytReakcjiWezla     ? RodzajSkladnikow::Reakcje
         : m.Rodzaj == kOdczytNaprezenPretow ? RodzajSkladnikow::NaprezeniaPretow
         : m.Rodzaj == kOdczytOdporu         ? RodzajSkladnikow::Odpory
         : m.Rodzaj == kOdczytMomentow       ? RodzajSkladnikow::Momenty
         : m.Rodzaj == kOdczytSilTarczowych  ? RodzajSkladnikow::SilyTarczowe
         : m.Rodzaj == kOdczytSilPoprzecznych ? RodzajSkladnikow::SilyPoprzeczne
         : m.Rodzaj == kOdczytNaprezenPlaskich ? RodzajSkladnikow::NaprezeniaPlaskie
                                               : RodzajSkladnikow::SilyPretow;
}

bool SkladnikiMiejsca(Wyniki& w, const TMiejsceOdczytu& m, TSkladnikiMiejsca& s) {
  const RodzajSkladnikow rodzaj = RodzajSkladnikowMiejsca(m);
  if (rodzaj == RodzajSkladnikow::SilyPoprzeczne || rodzaj == RodzajSkladnikow::NaprezeniaPlaskie)
    return skladniki::SkladnikiPowierzchni(w, m, rodzaj == RodzajSkladnikow::SilyPoprzeczne, s);
  if (rodzaj == RodzajSkladnikow::Momenty || rodzaj == RodzajSkladnikow::SilyTarczowe)
    return skladniki::SkladnikiPlaskie(w, m, rodzaj == RodzajSkladnikow::SilyTarczowe, s);
  if (rodzaj == RodzajSkladnikow::Ugiecia) {
    Przemieszczenia6 A{}, B{};
    if (!PrzemieszczenieWezlaWariantu(w, false, m.Wezel, A, B)) return false;
    s.Wiodaca = BajtNaglowka(w.NaglowekZadania, OgWiodacaPrzemieszczen);
  } else if (rodzaj == RodzajSkladnikow::Reakcje) {
    std::array<double, 6> A{}, B{};
    const std::int32_t r = RekordReakcjiWezla(w, m.Wezel);
    if (r < 1 || !ReakcjaPodporyObwiednia(w, w.Menu.ObliczenObw, false, A, B, r, OsieReakcjiWezla(w, m.Wezel, false)))
      return false;
    s.Wiodaca = BajtNaglowka(w.NaglowekZadania, OgWiodacaReakcji);
    s.CiezarSlupa = w.Menu.CiezarSlupow ? w.CiezarSlupaDodany : 0;
    const float fn = SingleNaglowka(w.NaglowekZadania, OgMnoznikCiezaruSlupow);
    s.MnoznikCiezaru = w.Menu.ObliczenObw && fn > 0 ? fn : 1.0;
  } else if (rodzaj == RodzajSkladnikow::Odpory) {
    if (!skladniki::SkladnikiOdporu(w, m, s)) return false;
    s.Wiodaca = 0;
  } else if (rodzaj == RodzajSkladnikow::NaprezeniaPretow) {
    // The normal stresses when the read-out shows them, else the shears.
    const TOpcjeOdczytu& o = w.Listy.OpcjeOdczytuNaprezenPretow;
    s.Normalne = o.Pole(1) != 0 || o.Pole(2) != 0;
    if (!SkladnikiNaprezenPreta(w, m.Element, m.Wezel, m.Polozenie, s.Normalne, s.PunktMaks, s.PunktMin, s.Naprezenia))
      return false;
    s.Wiodaca = 0;
  } else {
    if (m.Element < 1 || m.Element > static_cast<std::int32_t>(w.ElementyPretowe.size())) return false;
    const TPret& p = w.ElementyPretowe[static_cast<std::size_t>(m.Element - 1)];
    Sily6 A{}, B{};
    const bool krata = skladniki::Krata(w);
    const bool ok = krata || m.Wezel > 0 ? SilyPretaWariantu(w, m.Element, krata || m.Wezel == p.Wezel1, A, B)
                                         : SilyPretaWzdluz(w, m.Element, m.Polozenie, A, B);
    if (!ok) return false;
    s.Wiodaca = WiodacaSilPretow(w);
  }
  if (s.Wiodaca < 0 || s.Wiodaca > 6) s.Wiodaca = 0;
  s.Maks.assign(w.WariantyMaksimum.begin(), w.WariantyMaksimum.end());
  s.Min.assign(w.WariantyMinimum.begin(), w.WariantyMinimum.end());
  s.WzorMaks = w.WzorMaksimum;
  s.WzorMin = w.WzorMinimum;
  return true;
}

std::vector<std::int32_t> WariantySkladowej(const Wyniki& w, const TSkladnikiMiejsca& s, bool maks, int k) {
  std::vector<std::int32_t> z;
  if (w.Menu.SumujObw)
    for (std::int32_t v = 1; v <= w.LiczbaWariantow(); ++v)
      if (skladniki::Kod(w, v) == 1 || skladniki::Kod(w, v) == 10) z.push_back(v);
  if (k < 1 || k > 8) return z;
  for (const auto& r : maks ? s.Maks : s.Min)
    if (r[static_cast<std::size_t>(k - 1)] != 0) z.push_back(r[static_cast<std::size_t>(k - 1)]);
  return z;
}

double MnoznikSkladnika(const Wyniki& w, std::int32_t e, bool maks, bool wzor610a) {
  const std::int32_t v = std::abs(e);
  double f = 1;
  if (w.Menu.SumujObw) {
    f = maks ? skladniki::Z(w.MnoznikiDodatnie, v, 1) : skladniki::Z(w.MnoznikiUjemne, v, 1);
  } else {
    const std::int32_t a = skladniki::Kod(w, v);
    const TWspolczynnikiEN en = skladniki::EN(w, v);
    if (a == 1)
      f = e < 0 ? 1 : wzor610a ? std::fabs(en.GammaStale) : std::fabs(en.GammaStale) * en.Ksi;
    else if (a == 10)
      f = 1;
    else
      f = !wzor610a && e < 0 ? en.GammaZmienne : en.GammaZmienne * en.Psi0;
  }
  return f * skladniki::Z(w.MnoznikiDynamiczne, v, 1);
}

void BudujListeWariantowSkladowej(const Wyniki& w, const std::vector<std::int32_t>& warianty, bool maks,
                                  bool wzor610a, TLista& l) {
  l.Naglowki.fill("");
  l.Naglowki[0] = "Nr";
  l.Naglowki[1] = " Opis";
  const bool en = w.Menu.AutomatEN;
  bool trzeci = false;
  for (std::int32_t e : warianty) {
    const double d = skladniki::Z(w.MnoznikiDynamiczne, std::abs(e), 1);
    trzeci = trzeci || (en ? std::fabs(d - 1) > 0.01 : d != 1);
  }
  l.Naglowki[2] = en ? " Mnoż." : " Mnożnik";
  l.Naglowki[3] = trzeci ? (en ? " Dyn." : " Udział") : "";
  l.Naglowki[4] = " Atrybut";
  std::vector<std::vector<std::string>> linie;
  for (std::int32_t e : warianty) {
    const std::int32_t v = std::abs(e);
    std::string nazwa = v <= static_cast<std::int32_t>(w.NazwyWariantow.size()) ? w.NazwyWariantow[static_cast<std::size_t>(v - 1)] : "";
    while (!nazwa.empty() && nazwa.back() == ' ') nazwa.pop_back();
    nazwa = UtnijZnaki(" " + nazwa, 20);
    std::string mn;
    if (en) {
      const std::int32_t a = skladniki::Kod(w, v);
      const TWspolczynnikiEN k = skladniki::EN(w, v);
      double m = 1, s = 0;
      if (a == 10) {
        m = 1;
      } else if (a == 1) {
        if (e >= 0) {
          m = std::fabs(k.GammaStale);
          if (!wzor610a) s = k.Ksi;
        }
      } else {
        m = k.GammaZmienne;
        s = wzor610a || e >= 0 ? k.Psi0 : 0;
      }
      mn = skladniki::Mnoznik(w, m);
      if (s > 0) {
        mn += '*';
        mn += skladniki::Mnoznik(w, s);
      }
    } else {
      const double f = maks ? skladniki::Z(w.MnoznikiDodatnie, v, 1) : skladniki::Z(w.MnoznikiUjemne, v, 1);
      mn = w.Menu.CharakterObw || (!maks && std::fabs(f - 1) <= 0.01) ? skladniki::Jeden(w)
                                                                       : FormatujLiczbe(w.Liczby, w.NaglowekZadania.MiejscaListy, f);
      if (mn == "1") mn = skladniki::Jeden(w);
    }
    std::string dyn = "  ";
    if (trzeci) {
      const double d = skladniki::Z(w.MnoznikiDynamiczne, v, 1);
      std::string t = en ? skladniki::Mnoznik(w, d) : FormatujLiczbe(w.Liczby, w.NaglowekZadania.MiejscaListy, d);
      if (t == "1") t = skladniki::Jeden(w);
      dyn = "  " + t;
    }
    linie.push_back({std::to_string(en ? v : e), " " + nazwa, "  " + mn, dyn, skladniki::Atrybut(w, en ? e : std::abs(e), wzor610a || !en, false)});
  }
  skladniki::Uloz(l, 5, linie, {1, 2, 3, 4});
  if (en) {
    l.Max.push_back("");
    l.Max.push_back(wzor610a ? "  Wg wzoru 6.10a" : "  Wg wzoru 6.10b");
  }
  l.DwieListy = false;
}

}  // namespace qd6::wyniki
