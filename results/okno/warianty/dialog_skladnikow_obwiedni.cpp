#include "results/okno/warianty/dialog_skladnikow_obwiedni.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

#include "common/bufor_listy.h"
#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/dialogi/wariant_dodany.h"
#include "results/listy/odczyt_sil.h"
#include "results/listy/okno_listy.h"
#include "results/odpory_podloza.h"
#include "results/obwiednia.h"
#include "results/odswiezanie.h"
#include "results/przemieszczenia.h"
#include "results/reakcje.h"
#include "results/sily_plaskie.h"
#include "results/sily_pretow.h"
#include "results/warstwy_plaskie.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {

bool Krata(const Wyniki& w) {
  return w.TypModelu() == TypModeluZadania::KrataPlaska || w.TypModelu() == TypModeluZadania::Krata3D;
}
bool Przestrzenny(const Wyniki& w) {
  return w.TypModelu() == TypModeluZadania::Rama3D || w.TypModelu() == TypModeluZadania::Powloka;
}

std::int32_t Kod(const Wyniki& w, std::int32_t v) {
  return v >= 1 && v <= static_cast<std::int32_t>(w.AtrybutyWariantow.size()) ? w.AtrybutyWariantow[v - 1] : 0;
}
double Z(const std::vector<double>& t, std::int32_t v, double brak) {
  return v >= 1 && v <= static_cast<std::int32_t>(t.size()) ? t[static_cast<std::size_t>(v - 1)] : brak;
}
TWspolczynnikiEN EN(const Wyniki& w, std::int32_t v) {
  return v >= 1 && v <= static_cast<std::int32_t>(w.MnoznikiWariantowEN.size())
             ? w.MnoznikiWariantowEN[static_cast<std::size_t>(v - 1)]
             : TWspolczynnikiEN{1.35, 0.85, 1.5, 0.7};
}

// A text after a prefix, built forwards.
std::string Po(const char* przed, const std::string& tekst) {
  std::string r(przed);
  r += tekst;
  return r;
}

// "1,0" (or "1.0") for a factor of one, else the general format.
std::string Jeden(const Wyniki& w) { return w.Liczby.KropkaDziesietna ? "1.0" : "1,0"; }
std::string Mnoznik(const Wyniki& w, double f) { return std::fabs(f - 1) <= 0.001 ? Jeden(w) : FormatujWartosc(w.Liczby, 0, 4, 4, f); }

// The attribute of a variant in the lists, and the leading mark of an
// EN 6.10b extreme.
std::string Atrybut(const Wyniki& w, std::int32_t e, bool wzor610a, bool listaWartosci, bool grupa = false) {
  const std::int32_t v = std::abs(e), kod = Kod(w, v), a = std::abs(kod);
  std::string t;
  switch (a) {
    case 0: t = "Wyłączony"; break;
    case 1: t = "Stały"; break;
    case 2: t = "Zmienny"; break;
    case 3: {
      // The first condition group of the variant's .WAR record; while those
      // records are not loaded, the first group read from .WAR that holds
      // the variant (the groups were filled from the same bytes).
      std::int32_t g = 0;
      if (v >= 1 && v <= static_cast<std::int32_t>(w.SchematyWariantow.size()))
        g = w.SchematyWariantow[static_cast<std::size_t>(v - 1)].GrupyWykluczen[0];
      else
        for (std::size_t k = 0; k < w.GrupyWykluczen.size() && g == 0; ++k)
          if (std::find(w.GrupyWykluczen[k].begin(), w.GrupyWykluczen[k].end(), v) != w.GrupyWykluczen[k].end())
            g = static_cast<std::int32_t>(k + 1);
      t = listaWartosci && !grupa ? "Warunkowy " : "Warunk. " + std::to_string(g);
      break;
    }
    case 4: t = "Zależny"; break;
    case 5: t = "Komb.EN"; break;
    case 10: t = "Stały(1)"; break;
    default: break;
  }
  t = (listaWartosci ? " " : "  ") + t;
  if (!wzor610a && kod != 1 && kod != 10 && e < 0 && w.Menu.ObliczenObw) t += "  Wiodący";
  return t;
}

// The cells laid out: widths measured over headings and cells, numbers
// padded on the left, texts (the columns in `tekstowe`) on the right.
void Uloz(TLista& l, int kolumny, const std::vector<std::vector<std::string>>& linie, std::vector<int> tekstowe) {
  l.LiczbaKolumn = kolumny;
  l.Szerokosci.fill(0);
  for (int c = 0; c < kolumny; ++c) l.Szerokosci[c] = static_cast<int>(LiczbaZnakow(l.Naglowki[c]));
  for (const auto& k : linie)
    for (std::size_t c = 0; c < k.size() && c < 12; ++c)
      l.Szerokosci[c] = std::max<int>(l.Szerokosci[c], static_cast<int>(LiczbaZnakow(k[c])));
  l.Max.clear();
  for (const auto& k : linie) {
    std::string s;
    for (std::size_t c = 0; c < k.size(); ++c) {
      const std::string luka(static_cast<std::size_t>(std::max(0, l.Szerokosci[c] - static_cast<int>(LiczbaZnakow(k[c])))), ' ');
      const bool tekst = std::find(tekstowe.begin(), tekstowe.end(), static_cast<int>(c)) != tekstowe.end();
      s += tekst ? k[c] + luka : luka + k[c];
    }
    l.Max.push_back(s);
  }
}

}  // namespace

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

namespace {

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

// The envelope of the plate moments or membrane forces of a plane element
// (in the element's axes), each variant's own components kept. The
// membrane layer's envelope keeps nxy in its fourth slot; here it is the
// third, as the window numbers it. The leading component of the task's
// header (membrane code 4 for nxy; a component of the other layer leads
// none here).
bool SkladnikiPlaskie(Wyniki& w, const TMiejsceOdczytu& m, bool tarczowe, TSkladnikiMiejsca& s) {
  const std::int32_t e = m.Element;
  if (e < 1 || e > static_cast<std::int32_t>(w.ElementyPlaskie.size()) || w.BiezacyWariant >= 1) return false;
  bool& warstwa = w.Warstwa.SilyTarczowe;
  const bool bylaWarstwa = warstwa;
  warstwa = tarczowe;
  std::array<double, 3> A{}, B{};
  SilyPlaskieWPunkcie(w, e, true, 0, GruboscElementu(w, e), A, B);
  warstwa = bylaWarstwa;
  const std::size_t c3 = tarczowe ? 3 : 2;
  auto tabela = [c3](const std::vector<Warianty8>& t) {
    std::vector<std::array<std::int32_t, 8>> r;
    for (const Warianty8& x : t) r.push_back({x[0], x[1], x[c3], 0, 0, 0, 0, 0});
    return r;
  };
  s.Maks = tabela(w.WariantyMaksimum);
  s.Min = tabela(w.WariantyMinimum);
  s.WzorMaks = {w.WzorMaksimum[0], w.WzorMaksimum[1], w.WzorMaksimum[c3], 0, 0, 0, 0, 0};
  s.WzorMin = {w.WzorMinimum[0], w.WzorMinimum[1], w.WzorMinimum[c3], 0, 0, 0, 0, 0};
  s.Plaskie.clear();
  for (const Wektor8& x : w.WartosciWariantow) s.Plaskie.push_back({x[0], x[1], x[c3], 0.0});
  const int L = BajtNaglowka(w.NaglowekZadania, tarczowe ? OgWiodacaSilTarczowych : OgWiodacaMomentow);
  s.Wiodaca = tarczowe ? (L == 1 || L == 2 ? L : L == 4 ? 3 : 0) : (L >= 1 && L <= 3 ? L : 0);
  return true;
}

// The envelope of a plane element's transverse forces (qx, qy and their
// shear stress, each variant's as the layer takes them), of the transverse
// nodal forces summed at a node, or of its surface stresses (sx, sy, sz,
// txy at the face and angle of the stress read-out), each variant's own
// components kept. Only the stresses have a leading component.
bool SkladnikiPowierzchni(Wyniki& w, const TMiejsceOdczytu& m, bool tnace, TSkladnikiMiejsca& s) {
  if (w.BiezacyWariant >= 1) return false;
  int n = 4;
  if (tnace && m.Wezel > 0) {
    double A = 0, B = 0;
    if (!SumujSilyWezlowe(w, m.Wezel, A, B)) return false;
    n = 1;
  } else {
    const std::int32_t e = m.Element;
    if (e < 1 || e > static_cast<std::int32_t>(w.ElementyPlaskie.size())) return false;
    if (tnace) {
      const int V = std::max(0, w.LiczbaWariantow());
      std::vector<Wektor8> wartosci(static_cast<std::size_t>(V), Wektor8{});
      for (int v = 1; v <= V; ++v) {
        const std::array<double, 3> q = SilyTnaceWariantu(w, e, v);
        std::copy(q.begin(), q.end(), wartosci[static_cast<std::size_t>(v - 1)].begin());
      }
      w.WartosciWariantow = std::move(wartosci);
      Wektor8 mx{}, mn{};
      PoliczObwiednie(w, 3, 0, mx, mn);
      n = 3;
    } else {
      double wsp = 0, fx = 0, fy = 0, fxy = 0;
      if (!CzynnikiLicaElementu(w, e, wsp, fx, fy, fxy)) return false;
      const TOpcjeOdczytu& o = w.Listy.OpcjeOdczytuNaprezenPlaskich;
      std::array<double, 11> wynik{};
      NaprezeniaPlaskieWPunkcie(w, e, o.Pole(19) != 0, o.Kat * std::numbers::pi / 180, wsp, fx, fy, fxy, wynik);
      const int L = BajtNaglowka(w.NaglowekZadania, OgWiodacaNaprezen);
      s.Wiodaca = L >= 1 && L <= 4 ? L : 0;
    }
  }
  const std::size_t k = static_cast<std::size_t>(n);
  auto tabela = [k](const std::vector<Warianty8>& t) {
    std::vector<std::array<std::int32_t, 8>> r;
    for (const Warianty8& x : t) {
      std::array<std::int32_t, 8> y{};
      std::copy(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(k), y.begin());
      r.push_back(y);
    }
    return r;
  };
  s.Maks = tabela(w.WariantyMaksimum);
  s.Min = tabela(w.WariantyMinimum);
  s.WzorMaks = {};
  s.WzorMin = {};
  for (std::size_t c = 0; c < k; ++c) s.WzorMaks[c] = w.WzorMaksimum[c], s.WzorMin[c] = w.WzorMinimum[c];
  s.Plaskie.clear();
  for (const Wektor8& x : w.WartosciWariantow) {
    std::array<double, 4> r{};
    std::copy(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(k), r.begin());
    s.Plaskie.push_back(r);
  }
  return true;
}

}  // namespace

bool SkladnikiMiejsca(Wyniki& w, const TMiejsceOdczytu& m, TSkladnikiMiejsca& s) {
  const RodzajSkladnikow rodzaj = RodzajSkladnikowMiejsca(m);
  if (rodzaj == RodzajSkladnikow::SilyPoprzeczne || rodzaj == RodzajSkladnikow::NaprezeniaPlaskie)
    return SkladnikiPowierzchni(w, m, rodzaj == RodzajSkladnikow::SilyPoprzeczne, s);
  if (rodzaj == RodzajSkladnikow::Momenty || rodzaj == RodzajSkladnikow::SilyTarczowe)
    return SkladnikiPlaskie(w, m, rodzaj == RodzajSkladnikow::SilyTarczowe, s);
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
    if (!SkladnikiOdporu(w, m, s)) return false;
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
    const bool krata = Krata(w);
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
      if (Kod(w, v) == 1 || Kod(w, v) == 10) z.push_back(v);
  if (k < 1 || k > 8) return z;
  for (const auto& r : maks ? s.Maks : s.Min)
    if (r[static_cast<std::size_t>(k - 1)] != 0) z.push_back(r[static_cast<std::size_t>(k - 1)]);
  return z;
}

double MnoznikSkladnika(const Wyniki& w, std::int32_t e, bool maks, bool wzor610a) {
  const std::int32_t v = std::abs(e);
  double f = 1;
  if (w.Menu.SumujObw) {
    f = maks ? Z(w.MnoznikiDodatnie, v, 1) : Z(w.MnoznikiUjemne, v, 1);
  } else {
    const std::int32_t a = Kod(w, v);
    const TWspolczynnikiEN en = EN(w, v);
    if (a == 1)
      f = e < 0 ? 1 : wzor610a ? std::fabs(en.GammaStale) : std::fabs(en.GammaStale) * en.Ksi;
    else if (a == 10)
      f = 1;
    else
      f = !wzor610a && e < 0 ? en.GammaZmienne : en.GammaZmienne * en.Psi0;
  }
  return f * Z(w.MnoznikiDynamiczne, v, 1);
}

void BudujListeWariantowSkladowej(const Wyniki& w, const std::vector<std::int32_t>& warianty, bool maks,
                                  bool wzor610a, TLista& l) {
  l.Naglowki.fill("");
  l.Naglowki[0] = "Nr";
  l.Naglowki[1] = " Opis";
  const bool en = w.Menu.AutomatEN;
  bool trzeci = false;
  for (std::int32_t e : warianty) {
    const double d = Z(w.MnoznikiDynamiczne, std::abs(e), 1);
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
      const std::int32_t a = Kod(w, v);
      const TWspolczynnikiEN k = EN(w, v);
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
      mn = Mnoznik(w, m);
      if (s > 0) {
        mn += '*';
        mn += Mnoznik(w, s);
      }
    } else {
      const double f = maks ? Z(w.MnoznikiDodatnie, v, 1) : Z(w.MnoznikiUjemne, v, 1);
      mn = w.Menu.CharakterObw || (!maks && std::fabs(f - 1) <= 0.01) ? Jeden(w)
                                                                       : FormatujLiczbe(w.Liczby, w.NaglowekZadania.MiejscaListy, f);
      if (mn == "1") mn = Jeden(w);
    }
    std::string dyn = "  ";
    if (trzeci) {
      const double d = Z(w.MnoznikiDynamiczne, v, 1);
      std::string t = en ? Mnoznik(w, d) : FormatujLiczbe(w.Liczby, w.NaglowekZadania.MiejscaListy, d);
      if (t == "1") t = Jeden(w);
      dyn = "  " + t;
    }
    linie.push_back({std::to_string(en ? v : e), " " + nazwa, "  " + mn, dyn, Atrybut(w, en ? e : std::abs(e), wzor610a || !en, false)});
  }
  Uloz(l, 5, linie, {1, 2, 3, 4});
  if (en) {
    l.Max.push_back("");
    l.Max.push_back(wzor610a ? "  Wg wzoru 6.10a" : "  Wg wzoru 6.10b");
  }
  l.DwieListy = false;
}

void BudujListeSkladnikowSilPretow(const Wyniki& w, const std::vector<std::int32_t>& warianty,
                                   const std::vector<double>& wartosci, int skladowa, bool maks, bool wzor610a,
                                   TLista& l) {
  l.Naglowki.fill("");
  l.Naglowki[0] = "Nr";
  const bool przestrzenny = Przestrzenny(w);
  const char* naglowki[6] = {" N[kN]", przestrzenny ? " Ty[kN]" : " T[kN]", przestrzenny ? " Tz[kN]" : " T[kN]",
                             " Ms[kNm]", przestrzenny ? " My[kNm]" : " Mg[kNm]", przestrzenny ? " Mz[kNm]" : " Mg[kNm]"};
  l.Naglowki[1] = skladowa >= 1 && skladowa <= 6 ? naglowki[skladowa - 1] : "";
  l.Naglowki[2] = " Mnoż.";
  l.Naglowki[3] = " Oblicz.";
  l.Naglowki[4] = " Atrybut";
  const int d = w.NaglowekZadania.MiejscaListy;
  std::vector<std::vector<std::string>> linie;
  double suma = 0;
  for (std::size_t i = 0; i < warianty.size() && i < wartosci.size(); ++i) {
    const std::int32_t e = warianty[i];
    const double f = MnoznikSkladnika(w, e, maks, wzor610a);
    const std::string mn = std::fabs(f - 1) < 0.001 ? std::string("  1,0") : Po("  ", FormatujWartosc(w.Liczby, 0, 4, 4, f));
    suma += f * wartosci[i];
    linie.push_back({std::to_string(std::abs(e)), Po(" ", FormatujLiczbe(w.Liczby, d, wartosci[i])), mn,
                     Po(" ", FormatujLiczbe(w.Liczby, d, f * wartosci[i])), Atrybut(w, e, wzor610a || !w.Menu.AutomatEN, true)});
  }
  Uloz(l, 5, linie, {2, 4});
  if (warianty.size() > 1) {
    // The sum under the design values.
    const int od = l.Szerokosci[0] + l.Szerokosci[1] + l.Szerokosci[2];
    std::string linia(static_cast<std::size_t>(od), ' ');
    linia += "Suma: ";
    linia += FormatujLiczbe(w.Liczby, d, suma);
    l.Max.push_back(linia);
  }
  if (w.Menu.AutomatEN) {
    l.Max.push_back("");
    l.Max.push_back(wzor610a ? "  Wg wzoru 6.10a" : "  Wg wzoru 6.10b");
  }
  l.DwieListy = false;
}

namespace {

// The sum of the design values under their column, with a unit when it
// has one.
void DodajSume(const Wyniki& w, TLista& l, double suma, const std::string& jednostka) {
  const int od = l.Szerokosci[0] + l.Szerokosci[1] + l.Szerokosci[2];
  std::string linia(static_cast<std::size_t>(od), ' ');
  linia += "Suma: ";
  linia += FormatujLiczbe(w.Liczby, w.NaglowekZadania.MiejscaListy, suma);
  linia += jednostka;
  l.Max.push_back(linia);
}

void NotaWzoru(const Wyniki& w, bool wzor610a, TLista& l) {
  if (!w.Menu.AutomatEN) return;
  l.Max.push_back("");
  l.Max.push_back(wzor610a ? "  Wg wzoru 6.10a" : "  Wg wzoru 6.10b");
}

// The single-component value list: number, own value, factor, design value
// and attribute, with the sum of more than one line.
void ListaJednejSkladowej(const Wyniki& w, const std::vector<std::int32_t>& warianty, const std::vector<double>& wartosci,
                          const std::function<double(std::int32_t)>& mnoznik, bool wzor610a, bool grupa,
                          const std::string& jednostka, TLista& l, bool jedynkaWgSeparatora = false,
                          double ciezar = 0, double mnoznikCiezaru = 1) {
  const int d = w.NaglowekZadania.MiejscaListy;
  std::vector<std::vector<std::string>> linie;
  double suma = 0;
  for (std::size_t i = 0; i < warianty.size() && i < wartosci.size(); ++i) {
    const std::int32_t e = warianty[i];
    const double f = mnoznik(e);
    // A factor of one: "1,0", or by the separator setting in the stress list.
    const std::string jeden = jedynkaWgSeparatora ? "  " + Jeden(w) : std::string("  1,0");
    const std::string mn = std::fabs(f - 1) < 0.001 ? jeden : Po("  ", FormatujWartosc(w.Liczby, 0, 4, 4, f));
    suma += f * wartosci[i];
    linie.push_back({std::to_string(std::abs(e)), Po("  ", FormatujLiczbe(w.Liczby, d, wartosci[i])), mn,
                     Po("  ", FormatujLiczbe(w.Liczby, d, f * wartosci[i])),
                     Atrybut(w, e, wzor610a || !w.Menu.AutomatEN, true, grupa)});
  }
  // The weight of a column on the support: its own line, in the sum.
  const bool slup = ciezar > 0;
  if (slup) {
    const double f = mnoznikCiezaru;
    const std::string mn = std::fabs(f - 1) < 0.001 ? std::string("  1,0") : Po("  ", FormatujWartosc(w.Liczby, 0, 4, 4, f));
    suma += f * ciezar;
    linie.push_back({" *", Po("  ", FormatujLiczbe(w.Liczby, d, ciezar)), mn, Po("  ", FormatujLiczbe(w.Liczby, d, f * ciezar)), ""});
  }
  Uloz(l, 5, linie, {2, 4});
  if (warianty.size() + (slup ? 1 : 0) > 1) DodajSume(w, l, suma, jednostka);
  NotaWzoru(w, wzor610a, l);
  l.DwieListy = false;
}

// Every listed component of each variant (the row's entries `k`, headed
// `tytuly`) and its attribute, without factors.
void ListaWszystkichSkladowych(const Wyniki& w, const std::vector<std::int32_t>& warianty,
                               const std::vector<std::array<double, 6>>& wartosci, const std::vector<std::size_t>& k,
                               const std::vector<std::string>& tytuly, bool wzor610a, TLista& l) {
  for (std::size_t c = 0; c < k.size() && c < tytuly.size(); ++c) l.Naglowki[c + 1] = tytuly[c];
  l.Naglowki[k.size() + 1] = " Atrybut";
  const int d = w.NaglowekZadania.MiejscaListy;
  std::vector<std::vector<std::string>> linie;
  for (std::size_t i = 0; i < warianty.size() && i < wartosci.size(); ++i) {
    std::vector<std::string> z{std::to_string(std::abs(warianty[i]))};
    for (std::size_t c : k) z.push_back(Po("  ", FormatujLiczbe(w.Liczby, d, wartosci[i][c])));
    z.push_back(Atrybut(w, warianty[i], wzor610a || !w.Menu.AutomatEN, true));
    linie.push_back(z);
  }
  Uloz(l, static_cast<int>(k.size()) + 2, linie, {static_cast<int>(k.size()) + 1});
  NotaWzoru(w, wzor610a, l);
  l.DwieListy = false;
}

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
    ListaWszystkichSkladowych(w, warianty, wartosci, k, tytuly, wzor610a, l);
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
  ListaJednejSkladowej(w, warianty, v,
                       [&](std::int32_t e) { return jeden ? 1.0 : MnoznikSkladnika(w, e, maks, wzor610a); }, wzor610a,
                       false, "", l);
}

void BudujListeSkladnikowNaprezenPretow(const Wyniki& w, const std::vector<std::int32_t>& warianty,
                                        const std::vector<double>& wartosci, bool maks, bool wzor610a, TLista& l) {
  l.Naglowki.fill("");
  l.Naglowki[0] = "Nr";
  l.Naglowki[1] = " [MPa]";
  l.Naglowki[2] = " Mnoż.";
  l.Naglowki[3] = " Oblicz.";
  l.Naglowki[4] = " Atrybut";
  ListaJednejSkladowej(w, warianty, wartosci, [&](std::int32_t e) { return MnoznikSkladnika(w, e, maks, wzor610a); },
                       wzor610a, false, "", l, true);
}

void BudujListeSkladnikowPlaskich(const Wyniki& w, const std::vector<std::int32_t>& warianty,
                                  const std::vector<std::array<double, 6>>& wartosci, bool tarczowe, int skladowa,
                                  bool maks, bool wzor610a, TLista& l) {
  l.Naglowki.fill("");
  l.Naglowki[0] = "Nr";
  const char* const sily[3] = {" nx`", " ny`", " nx`y`"};
  if (tarczowe && BajtNaglowka(w.NaglowekZadania, OgWiodacaSilTarczowych) != 0) {
    // By one component: every ticked component of each variant.
    const TOpcjeOdczytu& o = w.Listy.OpcjeOdczytuTarczowych;
    std::vector<std::size_t> k;
    std::vector<std::string> tytuly;
    for (std::size_t c = 0; c < 3; ++c)
      if (o.Pole(static_cast<int>(c) + 1)) {
        k.push_back(c);
        tytuly.push_back(sily[c]);
      }
    ListaWszystkichSkladowych(w, warianty, wartosci, k, tytuly, wzor610a, l);
    return;
  }
  const bool powloka = w.TypModelu() == TypModeluZadania::Powloka;
  const char* const momenty[3] = {powloka ? " mx`" : " mX", powloka ? " my`" : " mY", " mS"};
  if (skladowa >= 1 && skladowa <= 3) l.Naglowki[1] = (tarczowe ? sily : momenty)[skladowa - 1];
  l.Naglowki[2] = " Mnoż.";
  l.Naglowki[3] = " Oblicz.";
  l.Naglowki[4] = " Atrybut";
  std::vector<double> v;
  for (const auto& r : wartosci) v.push_back(skladowa >= 1 && skladowa <= 3 ? r[static_cast<std::size_t>(skladowa - 1)] : 0.0);
  ListaJednejSkladowej(w, warianty, v, [&](std::int32_t e) { return MnoznikSkladnika(w, e, maks, wzor610a); },
                       wzor610a, false, tarczowe ? " kN/m" : " kNm", l);
}

void BudujListeSkladnikowPowierzchni(const Wyniki& w, const std::vector<std::int32_t>& warianty,
                                     const std::vector<double>& wartosci, const std::string& naglowek,
                                     const std::string& jednostka, bool maks, bool wzor610a, TLista& l) {
  l.Naglowki.fill("");
  l.Naglowki[0] = "Nr";
  l.Naglowki[1] = " " + naglowek;
  l.Naglowki[2] = " Mnoż.";
  l.Naglowki[3] = " Oblicz.";
  l.Naglowki[4] = " Atrybut";
  ListaJednejSkladowej(w, warianty, wartosci, [&](std::int32_t e) { return MnoznikSkladnika(w, e, maks, wzor610a); },
                       wzor610a, false, " " + jednostka, l);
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
  ListaJednejSkladowej(w, warianty, wartosci, [&](std::int32_t e) { return MnoznikSkladnika(w, e, maks, wzor610a); },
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
  ListaJednejSkladowej(w, warianty, wartosci, [&](std::int32_t e) { return MnoznikSkladnika(w, e, maks, wzor610a); },
                       wzor610a, true, skladowa <= 3 ? " kN" : " kNm", l, false, slup ? ciezar : 0, mnoznikCiezaru);
  if (slup) l.Max.push_back("  * - ciężar słupa");
}

TFormNumeryZ::TFormNumeryZ(Wyniki& w, const TMiejsceOdczytu& miejsce)
    : Form("TFormNumeryZ"), w_(w), rodzaj_(RodzajSkladnikowMiejsca(miejsce)), miejsce_(miejsce) {
  SetCaption("Obwiednia");
  SetColor(KolorTlaOkien());
  GroupBoxMax.SetCaption(" Maximum ");
  GroupBoxMin.SetCaption(" Minimum ");
  for (auto* b : {&SpeedButtonMax, &SpeedButtonMin}) {
    b->SetCaption("Lista wariantów");
    b->SetHint("Lista wariantów tworzących wybranych składową");
  }
  for (auto* b : {&SpeedButtonWarMax, &SpeedButtonWarMin}) {
    b->SetCaption("Lista wartości");
    b->SetHint("Lista wartości dla wybranej składowej");
  }
  for (auto* b : {&SpeedButtonNowyMax, &SpeedButtonNowyMin}) {
    b->SetCaption("Nowy wariant");
    b->SetHint("Wariant odpowiadający składnikom wybranej składowej");
    b->SetEnabled(false);
  }
  GroupBoxDla.SetCaption(" Dla ");
  const char* domyslne[6] = {"f X", "f Y", "f Z", "k X", "k Y", "k Z"};
  for (int i = 0; i < 6; ++i) {
    Przyciski()[static_cast<std::size_t>(i)]->SetCaption(domyslne[i]);
  }
  CheckBoxNie.SetCaption("Nie");
  Label1.SetCaption("pokazuj");
  Label4.SetCaption("tego okna");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna");
  // The maximum over the minimum, each with its three buttons; the
  // components beside them over "Nie pokazuj tego okna" (the box and its
  // two-line caption) and the buttons.
  std::vector<ui::Item> dla;
  for (ui::RadioButton* r : Przyciski()) dla.push_back(ui::Item(r).Texts({"MuX"}));
  const auto lista = [](ui::SpeedButton& b) { return ui::Item(&b).MinWidth(114).Fill(); };
  ui::Describe(*this, ui::Row{ui::Column{ui::Group(GroupBoxMax, {lista(SpeedButtonMax), lista(SpeedButtonWarMax),
                                                                 lista(SpeedButtonNowyMax)}),
                                         ui::Group(GroupBoxMin, {lista(SpeedButtonMin), lista(SpeedButtonWarMin),
                                                                 lista(SpeedButtonNowyMin)})},
                              ui::Column{ui::Group(GroupBoxDla, ui::Column{dla}), ui::Row{&CheckBoxNie, ui::Column{&Label1, &Label4}.Gap(0)}.Gap(0),
                                         ui::Stretch(),
                                         ui::Row{ui::Item(&SpeedButtonHelp).MinWidth(25), ui::Item(&ButtonOK).MinWidth(50).Fill()}}});

  OnActivate = [this](ui::Component*) { FormActivate(); };
  SpeedButtonMax.OnClick = [this](ui::Component*) { ListaWariantow(true); };
  SpeedButtonMin.OnClick = [this](ui::Component*) { ListaWariantow(false); };
  SpeedButtonWarMax.OnClick = [this](ui::Component*) { ListaWartosci(true); };
  SpeedButtonWarMin.OnClick = [this](ui::Component*) { ListaWartosci(false); };
  SpeedButtonNowyMax.OnClick = [this](ui::Component*) { NowyWariant(true); };
  SpeedButtonNowyMin.OnClick = [this](ui::Component*) { NowyWariant(false); };
  CheckBoxNie.OnClick = [this](ui::Component*) { CheckBoxNieClick(); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazOpisHasla(w_.Sufler, 2, "Składniki obwiedni");
    ButtonOK.SetFocus();
  };
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  for (int i = 0; i < 6; ++i)
    Przyciski()[static_cast<std::size_t>(i)]->OnClick = [this, i](ui::Component*) { SkladowaObwiedni = i + 1; };
}

std::array<ui::RadioButton*, 6> TFormNumeryZ::Przyciski() {
  return {&RadioButtonX, &RadioButtonY, &RadioButtonZ, &RadioButtonXx, &RadioButtonYy, &RadioButtonZz};
}

TOpcjeOdczytu& TFormNumeryZ::Opcje() const {
  switch (rodzaj_) {
    case RodzajSkladnikow::Ugiecia: return w_.Listy.OpcjeOdczytuUgiec;
    case RodzajSkladnikow::Reakcje: return w_.Listy.OpcjeOdczytuReakcji;
    case RodzajSkladnikow::NaprezeniaPretow: return w_.Listy.OpcjeOdczytuNaprezenPretow;
    case RodzajSkladnikow::Odpory: return w_.Listy.OpcjeOdczytuOdporu;
    case RodzajSkladnikow::Momenty: return w_.Listy.OpcjeOdczytuMomentow;
    case RodzajSkladnikow::SilyTarczowe: return w_.Listy.OpcjeOdczytuTarczowych;
    case RodzajSkladnikow::SilyPoprzeczne: return w_.Listy.OpcjeOdczytuPoprzecznych;
    case RodzajSkladnikow::NaprezeniaPlaskie: return w_.Listy.OpcjeOdczytuNaprezenPlaskich;
    default: return w_.Listy.OpcjeOdczytuSil;
  }
}

void TFormNumeryZ::UstawSkladowe(std::array<bool, 6>& widoczne) {
  const TOpcjeOdczytu& o = Opcje();
  const bool p = Przestrzenny(w_);
  const char* sily[6] = {"N", p ? "Ty" : "T", p ? "Tz" : "T", "Ms", p ? "My" : "Mg", p ? "Mz" : "Mg"};
  const char* ugiecia[6] = {"f X", "f Y", "f Z", "k X", "k Y", "k Z"};
  const char* reakcje[6] = {"RX", "RY", "RZ", "MuX", "MuY", "MuZ"};
  // A support offers the components it holds.
  std::array<std::uint8_t, 6> trzyma{1, 1, 1, 1, 1, 1};
  if (rodzaj_ == RodzajSkladnikow::Reakcje && miejsce_.Wezel >= 1 &&
      static_cast<std::size_t>(miejsce_.Wezel) <= w_.KierunkiPodparcia.size())
    trzyma = w_.KierunkiPodparcia[static_cast<std::size_t>(miejsce_.Wezel - 1)];
  const bool krata = Krata(w_);
  for (int i = 0; i < 6; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    ui::RadioButton* b = Przyciski()[k];
    switch (rodzaj_) {
      case RodzajSkladnikow::Ugiecia:
        b->SetCaption(ugiecia[i]);
        widoczne[k] = o.Pole(i + 1) != 0;
        break;
      case RodzajSkladnikow::Reakcje:
        b->SetCaption(reakcje[i]);
        widoczne[k] = o.Pole(i + 1) != 0 && trzyma[k] != 0;
        break;
      case RodzajSkladnikow::Odpory:
        // The form's own captions.
        b->SetCaption(ugiecia[i]);
        widoczne[k] = i < 3 && o.Pole(i + 1) != 0;
        break;
      case RodzajSkladnikow::Momenty:
      case RodzajSkladnikow::SilyTarczowe: {
        // A plate's moments in its main axes, a shell's in the element's.
        const bool powloka = w_.TypModelu() == TypModeluZadania::Powloka;
        const char* momenty[3] = {powloka ? "mx`" : "mX", powloka ? "my`" : "mY", powloka ? "mx`y`" : "mS"};
        const char* sily[3] = {"nx`", "ny`", "nx`y`"};
        b->SetCaption(i >= 3 ? ugiecia[i] : rodzaj_ == RodzajSkladnikow::Momenty ? momenty[i] : sily[i]);
        widoczne[k] = i < 3 && o.Pole(i + 1) != 0;
        break;
      }
      case RodzajSkladnikow::SilyPoprzeczne: {
        // The nodal force alone, else qx and qy (a plate's in its main
        // axes).
        const char* tnace[2] = {w_.TypModelu() == TypModeluZadania::Plyta ? "qX" : "qx`",
                                w_.TypModelu() == TypModeluZadania::Plyta ? "qY" : "qy`"};
        b->SetCaption(Wezlowe() && i == 0 ? "T" : i < 2 ? tnace[i] : ugiecia[i]);
        widoczne[k] = Wezlowe() ? i == 0 : i < 2 && o.Pole(i + 1) != 0;
        break;
      }
      case RodzajSkladnikow::NaprezeniaPlaskie: {
        // sz only of axisymmetric solids and walls in plane strain.
        const TypModeluZadania t = w_.TypModelu();
        const bool osiowa = t == TypModeluZadania::OsiowaSymetria;
        const bool powloka = t >= TypModeluZadania::Powloka;
        const char* naprezenia[6] = {powloka ? "Sigx`" : osiowa ? "sigR" : "sigX", powloka ? "Sigy`" : "sigY",
                                     osiowa ? "sigO" : "sigZ", powloka ? "tx`y`" : osiowa ? "tRY" : "tXY",
                                     ugiecia[4], ugiecia[5]};
        b->SetCaption(naprezenia[i]);
        const bool zWlasnym = osiowa || t == TypModeluZadania::Tarcza;
        widoczne[k] = i < 4 && (i != 2 || zWlasnym) && o.Pole(i + 1) != 0;
        break;
      }
      case RodzajSkladnikow::NaprezeniaPretow: {
        // N, the two shears and torsion; the second normal stress not.
        const char* naprezenia[6] = {"N", ugiecia[1], p ? "Sy" : "S", p ? "Sz" : "S", "Ss", ugiecia[5]};
        b->SetCaption(naprezenia[i]);
        widoczne[k] = i != 1 && i != 5 && o.Pole(i + 1) != 0;
        break;
      }
      default:
        b->SetCaption(sily[i]);
        widoczne[k] = krata ? i == 0 : o.Pole(i + 1) != 0;
        break;
    }
    b->SetVisible(widoczne[k]);
  }
}

void TFormNumeryZ::FormActivate() {
  // Set up once: the window is activated again whenever a list it opened
  // closes, and the component chosen must stay.
  if (aktywowany_) return;
  aktywowany_ = true;
  SkladowaObwiedni = 0;
  (void)SkladnikiMiejsca(w_, miejsce_, s_);  // a place without an envelope leaves the components empty
  std::array<bool, 6> widoczne{};
  UstawSkladowe(widoczne);
  const int ile = static_cast<int>(std::count(widoczne.begin(), widoczne.end(), true));
  // The window opens on the component the task header keeps for the kind
  // (the envelope's leading one; a bar force not shown gives way to the
  // first shown). Without one, displacements and reactions open on the
  // highest shown of the three translations or forces, the other kinds on
  // the lowest; else the first shown.
  const int kept = rodzaj_ == RodzajSkladnikow::NaprezeniaPretow ? BajtNaglowka(w_.NaglowekZadania, OgWiodacaNaprezenPretow)
                   : rodzaj_ == RodzajSkladnikow::Odpory || rodzaj_ == RodzajSkladnikow::SilyPoprzeczne ? 0
                                                                                                           : s_.Wiodaca;
  if (kept >= 1 && kept <= 6 &&
      (rodzaj_ != RodzajSkladnikow::SilyPretow || widoczne[static_cast<std::size_t>(kept - 1)]))
    SkladowaObwiedni = kept;
  if (SkladowaObwiedni == 0 && (rodzaj_ == RodzajSkladnikow::Ugiecia || rodzaj_ == RodzajSkladnikow::Reakcje)) {
    for (int i = 2; i >= 0 && SkladowaObwiedni == 0; --i)
      if (widoczne[static_cast<std::size_t>(i)]) SkladowaObwiedni = i + 1;
  }
  for (int i = 0; i < 6 && SkladowaObwiedni == 0; ++i)
    if (widoczne[static_cast<std::size_t>(i)]) SkladowaObwiedni = i + 1;
  if (ile > 1 && SkladowaObwiedni > 0) Przyciski()[static_cast<std::size_t>(SkladowaObwiedni - 1)]->SetChecked(true);
  GroupBoxDla.SetVisible(ile > 1);
  // A side is offered when the envelope shows it; the subgrade's
  // read-out shows both by its "Razem Max i Min", and so do those of the
  // plane elements besides "Pokaż razem" of the envelope.
  const bool razem = rodzaj_ == RodzajSkladnikow::Odpory ? Opcje().Pole(24) != 0
                     : Plaski()                          ? w_.Menu.RazemObw || Opcje().Pole(24) != 0
                                                         : w_.Menu.RazemObw;
  const bool maks = razem || w_.Menu.MaxObw, min = razem || w_.Menu.MinObw;
  SpeedButtonMax.SetEnabled(maks);
  SpeedButtonWarMax.SetEnabled(maks);
  SpeedButtonMin.SetEnabled(min);
  SpeedButtonWarMin.SetEnabled(min);
  // "Nowy wariant" where every variant of the side is a base variant (in
  // the column of the component, or in any column when none is chosen).
  const int B = w_.LiczbaBazowych();
  auto bazowe = [&](const std::vector<std::array<std::int32_t, 8>>& t) {
    const int k = Skladowa(&t == &s_.Maks);
    for (const auto& r : t)
      for (int c = 0; c < 8; ++c)
        if ((k < 1 || c == k - 1) && std::abs(r[static_cast<std::size_t>(c)]) > B) return false;
    return true;
  };
  SpeedButtonNowyMax.SetEnabled(maks && bazowe(s_.Maks));
  SpeedButtonNowyMin.SetEnabled(min && bazowe(s_.Min));
  CheckBoxNie.SetChecked(Opcje().Pole(15) == 0);
  ButtonOK.SetFocus();
}

int TFormNumeryZ::Skladowa(bool maks) const {
  if (rodzaj_ == RodzajSkladnikow::Odpory) return s_.KolumnaOdporu;
  if (rodzaj_ == RodzajSkladnikow::NaprezeniaPretow) {
    if (s_.Normalne) return maks ? s_.PunktMaks : s_.PunktMin;
    const TOpcjeOdczytu& o = w_.Listy.OpcjeOdczytuNaprezenPretow;
    return o.Pole(5) ? 3 : o.Pole(4) ? 2 : 1;
  }
  // The transverse read-out of the shear stress explains tau.
  if (rodzaj_ == RodzajSkladnikow::SilyPoprzeczne && !Wezlowe() && Opcje().Pole(3)) return 3;
  return s_.Wiodaca > 0 ? s_.Wiodaca : SkladowaObwiedni;
}

std::string TFormNumeryZ::Podpis(bool maks, bool wartosci) const {
  const std::string m = maks ? "MAX" : "MIN";
  std::string t;
  if (!wartosci) {
    t = "Warianty dla " + m;
    if (GroupBoxDla.Visible() && SkladowaObwiedni >= 1)
      t += " dla " + const_cast<TFormNumeryZ*>(this)->Przyciski()[static_cast<std::size_t>(SkladowaObwiedni - 1)]->Caption();
  } else if (rodzaj_ == RodzajSkladnikow::NaprezeniaPretow) {
    t = "Naprężenia dla " + m;
  } else if (rodzaj_ == RodzajSkladnikow::Momenty) {
    const char* wg[3] = {"mX", "mY", "mS"};
    t = s_.Wiodaca == 0 ? "Momenty [kNm/m] dla " + m : std::string("Momenty [kNm/m] wg ") + wg[s_.Wiodaca - 1] + " dla " + m;
  } else if (rodzaj_ == RodzajSkladnikow::SilyTarczowe) {
    const char* wg[3] = {"nx`", "ny`", "nx`y`"};
    t = s_.Wiodaca == 0 ? "Sily tarczowe [kN/m] dla " + m
                        : std::string("Sily tarczowe [kN/m] wg ") + wg[s_.Wiodaca - 1] + " dla " + m;
  } else if (rodzaj_ == RodzajSkladnikow::SilyPoprzeczne) {
    t = Wezlowe() ? "Siły węzłowe" : Opcje().Pole(3) ? "Naprężenia tnące [MPa]" : "Siły poprzeczne [kN/m]";
    t += m;
  } else if (rodzaj_ == RodzajSkladnikow::NaprezeniaPlaskie) {
    const bool powloka = w_.TypModelu() >= TypModeluZadania::Powloka;
    const char* wg[4] = {powloka ? "sigx`" : "sigX", powloka ? "sigy`" : "sigY", "sigZ", powloka ? "tx`y`" : "tXY"};
    t = s_.Wiodaca == 0 ? "Naprężenia [MPa] dla " + m : std::string("Naprężenia [MPa] wg ") + wg[s_.Wiodaca - 1] + " dla " + m;
  } else if (rodzaj_ == RodzajSkladnikow::Odpory) {
    // The normal pressure; the tangential ones are not offered here.
    t = "Odpory" + m;
  } else if (rodzaj_ == RodzajSkladnikow::Ugiecia) {
    const char* wg[6] = {"fX", "fY", "fZ", "Xx", "Yy", "Zz"};
    t = s_.Wiodaca == 0 ? "Ugięcia dla " + m : std::string("Ugięcia wg ") + wg[s_.Wiodaca - 1] + " dla " + m;
  } else if (rodzaj_ == RodzajSkladnikow::Reakcje) {
    const char* wg[6] = {"RX", "RY", "RZ", "MX", "MY", "MZ"};
    t = s_.Wiodaca == 0 ? "Reakcje dla " + m : std::string("Reakcje wg ") + wg[s_.Wiodaca - 1] + " dla " + m;
  } else if (s_.Wiodaca == 0) {
    t = "Siły wewnętrzne dla " + m;
  } else if (Przestrzenny(w_)) {
    const bool sila = s_.Wiodaca <= 3;
    const bool y = s_.Wiodaca == 2 || s_.Wiodaca == 5;
    t = std::string(sila ? "Sily wewnętrzne wg T" : "Sily wewnętrzne wg M") + (y ? "y`" : "z`") + " dla " + m;
  } else {
    const char* wg[6] = {"N", "T", "T", "Ms", "Mg", "Mg"};
    t = std::string("Sily wewnętrzne wg ") + wg[s_.Wiodaca - 1] + " dla " + m;
  }
  if (s_.Wiodaca > 0) t += SkladowaObwiedni == s_.Wiodaca || SkladowaObwiedni == 0 ? " (wiodąca)" : " (stowarzyszona)";
  return t;
}

void TFormNumeryZ::ListaWariantow(bool maks) {
  (maks ? SpeedButtonMax : SpeedButtonMin).GetFont().Color = ui::clPurple;
  const int k = Skladowa(maks);
  const bool wzor = k >= 1 && k <= 8 && (maks ? s_.WzorMaks : s_.WzorMin)[static_cast<std::size_t>(k - 1)] != 0;
  const std::vector<std::int32_t> z = WariantySkladowej(w_, s_, maks, k);
  const std::string tytul = Podpis(maks, false);
  TFormListy f(w_, [&](TLista& l) {
    BudujListeWariantowSkladowej(w_, z, maks, wzor, l);
    l.Tytul = tytul;
    l.PelnyTytul = true;
  });
  f.CheckBoxNumery.SetVisible(false);
  f.ShowModal();
  (maks ? SpeedButtonMax : SpeedButtonMin).GetFont().Color = ui::clBlue;
  ButtonOK.SetFocus();
}

std::vector<std::array<double, 6>> TFormNumeryZ::WartosciWariantow(const std::vector<std::int32_t>& warianty) const {
  std::vector<std::array<double, 6>> wynik;
  Wyniki& w = w_;
  if (rodzaj_ == RodzajSkladnikow::NaprezeniaPretow) return std::vector<std::array<double, 6>>(warianty.size());
  if (Plaski()) {
    for (std::int32_t e : warianty) {
      const std::size_t v = static_cast<std::size_t>(std::abs(e));
      std::array<double, 6> r{};
      if (v >= 1 && v <= s_.Plaskie.size()) std::copy(s_.Plaskie[v - 1].begin(), s_.Plaskie[v - 1].end(), r.begin());
      wynik.push_back(r);
    }
    return wynik;
  }
  if (rodzaj_ != RodzajSkladnikow::SilyPretow) {
    // Each variant's own characteristic values, read as the shown variant
    // (without the column weight, which the list adds once).
    const int biezacy = w.BiezacyWariant;
    const bool charakter = w.Menu.CharakterWar, ciezar = w.Menu.CiezarSlupow;
    w.Menu.CharakterWar = true;
    w.Menu.CiezarSlupow = false;
    const std::int32_t r = RekordReakcjiWezla(w, miejsce_.Wezel);
    for (std::int32_t e : warianty) {
      w.BiezacyWariant = std::abs(e);
      std::array<double, 6> A{}, B{};
      if (rodzaj_ == RodzajSkladnikow::Ugiecia) {
        if (PrzemieszczenieWezlaWariantu(w, false, miejsce_.Wezel, A, B))
          for (int k = 0; k < 6; ++k) A[static_cast<std::size_t>(k)] *= k < 3 ? 1000.0 : 180.0 / std::numbers::pi;
      } else if (r >= 1) {
        (void)ReakcjaPodporyObwiednia(w, false, false, A, B, r, OsieReakcjiWezla(w, miejsce_.Wezel, false));
      }
      wynik.push_back(A);
    }
    w.BiezacyWariant = biezacy;
    w.Menu.CharakterWar = charakter;
    w.Menu.CiezarSlupow = ciezar;
    return wynik;
  }
  const TPret& p = w.ElementyPretowe.at(static_cast<std::size_t>(miejsce_.Element - 1));
  const bool koniec = Krata(w) || miejsce_.Wezel > 0;
  for (std::int32_t e : warianty) {
    TWynikPreta r;
    Sily6 F{};
    if (RekordPreta(w, std::abs(e), miejsce_.Element, r)) {
      Obciazenia12 q;
      Sily6 a, b;
      CzytajSilyPreta(r, q, a, b);
      F = koniec ? (Krata(w) || miejsce_.Wezel == p.Wezel1 ? a : b)
                 : SilyWPunkciePreta(a, q, miejsce_.Polozenie * DlugoscPreta(w, miejsce_.Element), DlugoscPreta(w, miejsce_.Element));
    }
    std::array<double, 6> x{};
    for (std::size_t k = 0; k < 6; ++k) x[k] = F[k];
    wynik.push_back(x);
  }
  return wynik;
}

void TFormNumeryZ::ListaWartosci(bool maks) {
  (maks ? SpeedButtonWarMax : SpeedButtonWarMin).GetFont().Color = ui::clPurple;
  const int k = Skladowa(maks);
  const bool wzor = k >= 1 && k <= 8 && (maks ? s_.WzorMaks : s_.WzorMin)[static_cast<std::size_t>(k - 1)] != 0;
  const std::vector<std::int32_t> z = WariantySkladowej(w_, s_, maks, k);
  const std::vector<std::array<double, 6>> wiersze = WartosciWariantow(z);
  std::vector<double> wartosci;
  for (const auto& r : wiersze) wartosci.push_back(k >= 1 && k <= 6 ? r[static_cast<std::size_t>(k - 1)] : 0.0);
  if (rodzaj_ == RodzajSkladnikow::Odpory) {
    wartosci.clear();
    for (std::int32_t e : z) {
      const std::size_t v = static_cast<std::size_t>(std::abs(e));
      wartosci.push_back(v >= 1 && v <= s_.Odpory.size() ? s_.Odpory[v - 1] : 0.0);
    }
  }
  if (rodzaj_ == RodzajSkladnikow::NaprezeniaPretow) {
    wartosci.clear();
    for (std::int32_t e : z) {
      const std::size_t v = static_cast<std::size_t>(std::abs(e));
      wartosci.push_back(v >= 1 && v <= s_.Naprezenia.size() && k >= 1 && k <= 8 ? s_.Naprezenia[v - 1][static_cast<std::size_t>(k - 1)] : 0.0);
    }
  }
  if (rodzaj_ == RodzajSkladnikow::SilyPretow) w_.Dialogi.SkladowaListy = w_.SkladowaSilPretow;
  const std::string tytul = Podpis(maks, true);
  // A plane element's component heads its column by the button's caption.
  std::string naglowek, jednostka = "MPa";
  if (k >= 1 && k <= 6) naglowek = Przyciski()[static_cast<std::size_t>(k - 1)]->Caption();
  if (rodzaj_ == RodzajSkladnikow::SilyPoprzeczne) {
    jednostka = Wezlowe() ? "kN" : k == 3 ? "MPa" : "kN/m";
    if (k == 3) naglowek = "tau";
  }
  TFormListy f(w_, [&](TLista& l) {
    if (rodzaj_ == RodzajSkladnikow::NaprezeniaPretow)
      BudujListeSkladnikowNaprezenPretow(w_, z, wartosci, maks, wzor, l);
    else if (rodzaj_ == RodzajSkladnikow::Odpory)
      BudujListeSkladnikowOdporu(w_, z, wartosci, maks, wzor, l);
    else if (rodzaj_ == RodzajSkladnikow::Ugiecia)
      BudujListeSkladnikowUgiec(w_, z, wiersze, k, s_.Wiodaca != 0, maks, wzor, l);
    else if (rodzaj_ == RodzajSkladnikow::SilyPoprzeczne || rodzaj_ == RodzajSkladnikow::NaprezeniaPlaskie)
      BudujListeSkladnikowPowierzchni(w_, z, wartosci, naglowek, jednostka, maks, wzor, l);
    else if (Plaski())
      BudujListeSkladnikowPlaskich(w_, z, wiersze, rodzaj_ == RodzajSkladnikow::SilyTarczowe, k, maks, wzor, l);
    else if (rodzaj_ == RodzajSkladnikow::Reakcje)
      BudujListeSkladnikowReakcji(w_, z, wartosci, k, maks, wzor, l, s_.CiezarSlupa, s_.MnoznikCiezaru);
    else
      BudujListeSkladnikowSilPretow(w_, z, wartosci, k, maks, wzor, l);
    l.Tytul = tytul;
    l.PelnyTytul = true;
  });
  f.CheckBoxNumery.SetVisible(false);
  f.HaslaSuflera = {"Obwiednia/Lista wartości"};
  f.ShowModal();
  (maks ? SpeedButtonWarMax : SpeedButtonWarMin).GetFont().Color = ui::clBlue;
  ButtonOK.SetFocus();
}

void TFormNumeryZ::NowyWariant(bool maks) {
  (maks ? SpeedButtonNowyMax : SpeedButtonNowyMin).GetFont().Color = ui::clPurple;
  const int k = Skladowa(maks);
  TSkladnikiNowegoWariantu p;
  p.Warianty = WariantySkladowej(w_, s_, maks, k);
  p.StronaMaksimum = maks;
  p.Rownanie610a = k >= 1 && k <= 8 && (maks ? s_.WzorMaks : s_.WzorMin)[static_cast<std::size_t>(k - 1)] != 0;
  w_.DefiniowanyWariant = w_.LiczbaBazowych() + w_.LiczbaDodanych() + 1;
  (void)PokazWariantDodany(w_, &p);  // the dialog's modal result is not needed
  // This opener does not go on to the reactions.
  w_.Dialogi.PrzejdzDoReakcji = false;
  // Back to the envelope; the window keeps showing the same place.
  w_.BiezacyWariant = 0;
  SprawdzPlikiWynikow(w_);
  (maks ? SpeedButtonNowyMax : SpeedButtonNowyMin).GetFont().Color = ui::clBlue;
  ButtonOK.SetFocus();
}

void TFormNumeryZ::CheckBoxNieClick() {
  // The next read-out of this kind opens this window no more.
  Opcje().Pole(15) = CheckBoxNie.Checked() ? 0 : 1;
}

namespace {

// The envelope's components at a node's displacement read-out.
struct StanSkladnikow {
  Wyniki w;
  TMiejsceOdczytu miejsce{};
};

const ui::FormRegistration kRejestracjaSkladnikowObwiedni{"Varnel6", "TFormNumeryZ", [] {
  return ui::MakeSample<StanSkladnikow>([](StanSkladnikow& s) {
    s.miejsce.Rodzaj = kOdczytUgiecWezla;
    s.miejsce.Wezel = 1;
    return std::make_unique<TFormNumeryZ>(s.w, s.miejsce);
  });
}};

}  // namespace

}  // namespace qd6::wyniki
