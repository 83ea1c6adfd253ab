#include "results/design/drewno/drewno_tryb.h"

#include <algorithm>
#include <cmath>

#include "common/bufor_listy.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/rekordy_modelu.h"
#include "results/design/drewno/drewno_dane.h"
#include "results/design/drewno/drewno_element.h"
#include "results/design/drewno/drewno_przekroj.h"
#include "results/design/drewno/drewno_sprawdzenia.h"
#include "results/design/drewno/drewno_statecznosc.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki {

namespace {


// A tapered rectangle takes its height at the distance d from the point.
void Zbieznosc(Wyniki& w, double d) {
  TPrzekrojDrewna& p = w.Drewno.Przekroj;
  if (!p.Zbiezny || p.Ksztalt != 0) return;
  p.H2 = p.H2Poczatkowe + p.ZmianaWysokosci * d / 1000;
  CharakterystykiProstokata(p);
}

void Wpisz(Wyniki& w, std::int32_t indeks, double r) {
  auto& wyk = w.Wymiarowanie.WykorzystanieMiejsc;
  if (indeks >= 0 && static_cast<std::size_t>(indeks) < wyk.size()) wyk[static_cast<std::size_t>(indeks)] = r;
}

// One place: its variants, its design forces, its utilisation; the bar's
// largest tension and compression grow.
void Miejsce(Wyniki& w, const TPret& p, std::int32_t pret, int miejsce, double x, std::int32_t indeks, double& nt, double& nc) {
  ZbierzWariantyPreta(w, WariantDrewnaNaglowka(w.NaglowekZadania), pret, miejsce, x);
  SilyObliczenioweDr(w, p.ObrotPrzekroju, pret, miejsce, x);
  const TStanWymiarowania& m = w.Wymiarowanie;
  nt = std::max({nt, m.SilyElementu.Max.Nt, m.SilyElementu.Min.Nt});
  nc = std::max({nc, m.SilyElementu.Max.Nc, m.SilyElementu.Min.Nc});
  Wpisz(w, indeks, NosnoscMiejscaDrewna(w, pret));
}

bool Nosnosc(Wyniki& w, std::int32_t pret, double L, std::int32_t posrednie, double& nt, double& nc) {
  TStanDrewna& d = w.Drewno;
  TStanWymiarowania& m = w.Wymiarowanie;
  const TPret& p = w.ElementyPretowe[static_cast<std::size_t>(pret - 1)];
  // The class minima of this bar start afresh.
  m.SilyElementu.Max.KlasyTrwania.fill(10);
  m.SilyElementu.Min.KlasyTrwania.fill(10);
  const std::int32_t b = KluczPoczatku(pret);
  if (w.TypModelu() == TypModeluZadania::KrataPlaska || w.TypModelu() == TypModeluZadania::Krata3D) {
    Miejsce(w, p, pret, 0, 0, -1, nt, nc);
    m.DaneWyboczenia = TDaneWyboczenia{L, 1.0, L, 1.0};
    WyboczenieDr(w, pret);
    const double r = NosnoscMiejscaDrewna(w, pret);
    Wpisz(w, b, r);
    Wpisz(w, b + 1, r);
  } else {
    const double ds = OdlegloscOdPunktuKIZ(w, p, p.Wezel1), de = OdlegloscOdPunktuKIZ(w, p, p.Wezel2);
    Zbieznosc(w, ds);
    Miejsce(w, p, pret, 0, 0, b, nt, nc);
    Zbieznosc(w, de);
    Miejsce(w, p, pret, 1, L, b + 1, nt, nc);
    const std::int32_t k = static_cast<std::size_t>(pret - 1) < w.PunktyPosrednie.size()
                               ? w.PunktyPosrednie[static_cast<std::size_t>(pret - 1)]
                               : 0;
    for (std::int32_t i = 1; i <= k; ++i) {
      const double x = L * i / (k + 1);
      Zbieznosc(w, ds >= de ? ds - x : ds + x);
      Miejsce(w, p, pret, 2, x, posrednie + i - 1, nt, nc);
    }
  }
  if (static_cast<std::size_t>(pret - 1) < d.KlasyTrwaniaPreta.size()) {
    auto& k = d.KlasyTrwaniaPreta[static_cast<std::size_t>(pret - 1)];
    for (int i = 0; i < 4; ++i) {
      if (m.SilyElementu.Max.KlasyTrwania[i] < 10) k[i] = m.SilyElementu.Max.KlasyTrwania[i];
      if (m.SilyElementu.Min.KlasyTrwania[i] < 10) k[4 + i] = m.SilyElementu.Min.KlasyTrwania[i];
    }
  }
  return true;
}

}  // namespace

double NosnoscMiejscaDrewna(Wyniki& w, std::int32_t pret) {
  const TZestawSil& mn = w.Wymiarowanie.SilyElementu.Min;
  double r = RaportPrzekrojuDr(w, true, pret, 0);
  if (mn.Nc != 0 || mn.Nt != 0 || mn.M1 != 0 || mn.M2 != 0) r = std::max(r, RaportPrzekrojuDr(w, false, pret, 0));
  return r;
}

bool NosnoscPretaDrewnianego(Wyniki& w, std::int32_t pret, double L) {
  double nt = 0, nc = 0;
  ZapomnijSilyPreta(w);
  return Nosnosc(w, pret, L, PierwszyPunktPosredni(w, pret), nt, nc);
}

bool SprawdzPrzekrojDrewniany(Wyniki& w) {
  TStanDrewna& d = w.Drewno;
  TStanWymiarowania& m = w.Wymiarowanie;
  if (WariantDrewnaNaglowka(w.NaglowekZadania) == 0 && d.Okno.PokazNumerWariantu) d.Okno.PokazNumerWariantu(false);
  if (d.DaneDrewna.empty() && !ZbudujDaneDrewna(w)) return false;
  const std::size_t N = w.ElementyPretowe.size();
  d.NumerPrzekroju = 0;
  d.DlugoscPrzekroju = -1;
  m.SilyElementu = TSilyElementu{};
  d.PrzekrojSprawdzony.assign(N, 0);
  d.RodzajSilPreta.assign(N, {0, 0});
  m.WykorzystanieMiejsc.assign(2 * N + static_cast<std::size_t>(std::max(0, w.LiczbaPunktowPosrednich)), 0.0);
  d.Wyboczenie = TWyboczenieDrewna{};
  d.KlasyMinimalne.fill(10);
  std::array<std::uint8_t, 8> brak;
  brak.fill(10);
  d.KlasyTrwaniaPreta.assign(N, brak);
  ZapomnijSilyPreta(w);
  const double prog = w.ProgZera();
  const bool kratownica = w.TypModelu() == TypModeluZadania::KrataPlaska || w.TypModelu() == TypModeluZadania::Krata3D;
  bool blad = false, czytany = false;
  std::int32_t posrednie = 2 * static_cast<std::int32_t>(N);
  for (std::size_t i = 0; i < N; ++i) {
    const std::int32_t n = static_cast<std::int32_t>(i + 1);
    const TPret& p = w.ElementyPretowe[i];
    const std::int32_t k = i < w.PunktyPosrednie.size() ? w.PunktyPosrednie[i] : 0;
    const std::uint8_t material = w.Menu.DrugiePrety ? p.Material2 : p.Material;
    const std::uint8_t przekroj = w.Menu.DrugiePrety ? p.Przekroj2 : p.Przekroj;
    if (material == d.MaterialProjektowy && material != 0) {
      const double dl = DanePreta(w, n).DlugoscKonstrukcyjna;
      if (przekroj != d.NumerPrzekroju || dl != d.DlugoscPrzekroju) {
        czytany = CzytajPrzekrojDrewna(w, przekroj, n);
        // A class that the table does not hold cannot be checked.
        if (czytany && !d.DrewnoInne && !KlasaDrewna(DanePreta(w, n).KlasaCzesci1)) czytany = false;
        d.NumerPrzekroju = przekroj;
        d.DlugoscPrzekroju = dl;
        if (!czytany) blad = true;
      }
      d.PrzekrojSprawdzony[i] = czytany;
      if (czytany) {
        const double L = (k > 0 || kratownica) ? DlugoscPreta(w, n) : 0;
        double nt = 0, nc = 0;
        Nosnosc(w, n, L, posrednie, nt, nc);
        d.RodzajSilPreta[i] = {static_cast<std::uint8_t>(nt > prog), static_cast<std::uint8_t>(nc > prog)};
      }
    }
    posrednie += k;
  }
  ZapomnijSilyPreta(w);
  if (blad) Komunikat(w, "UWAGA", "Przekrój drewniany nie jest zdefiniowany", "na zakładce \"Drewniane\"");
  return !blad;
}

bool WejdzWTrybDrewna(Wyniki& w, const std::function<bool()>& zalozenia) {
  TStanDrewna& d = w.Drewno;
  if (d.DrewnoInne && w.Plik("DIN", sizeof(TWytrzymalosciDrewna)).Istnieje()) CzytajWytrzymalosciDrewna(w);
  if (w.Sufler.PokazSuflera) PokazOpisHasla(w.Sufler, 1, "Wymiarowanie drewna");
  if (w.LiczbaWariantow() > 1) {
    w.Menu.AutomatEN = d.DrewnoEN;
    w.Menu.SumujObw = !d.DrewnoEN;
    w.Menu.WyborObw = w.Menu.WyborKombEN = false;
  }
  const bool bylWlaczony = d.TrybDrewna;
  if (!bylWlaczony && !(zalozenia && zalozenia())) return false;
  d.TrybDrewna = true;
  w.Listy.ZapisaneWymiarowania = ZapisaneAnalizy(w.Sciezka("WDR"));
  // Leaving the timber view gave its member data back to the task: they
  // are read again with the check of the bars.
  if (!bylWlaczony || d.DaneDrewna.empty()) {
    SprawdzPrzekrojDrewniany(w);
    const auto& wyk = w.Wymiarowanie.WykorzystanieMiejsc;
    if (std::none_of(wyk.begin(), wyk.end(), [](double v) { return v != 0; })) {
      Komunikat(w, "UWAGA", "Brak przekrojów drewnianych");
      return false;
    }
  }
  return true;
}

std::vector<std::int32_t> PretyPrzeciazone(const Wyniki& w) {
  const auto& wyk = w.Wymiarowanie.WykorzystanieMiejsc;
  std::vector<std::int32_t> wynik;
  const std::int32_t N = static_cast<std::int32_t>(w.ElementyPretowe.size());
  std::int32_t posrednie = 2 * N;
  auto w_ = [&](std::int32_t i) { return i >= 0 && static_cast<std::size_t>(i) < wyk.size() ? wyk[i] : 0.0; };
  for (std::int32_t n = 1; n <= N; ++n) {
    const std::int32_t k = static_cast<std::size_t>(n - 1) < w.PunktyPosrednie.size() ? w.PunktyPosrednie[n - 1] : 0;
    bool ponad = w_(KluczPoczatku(n)) > 1 || w_(KluczKonca(n)) > 1;
    for (std::int32_t j = 0; j < k; ++j) ponad = ponad || w_(posrednie + j) > 1;
    if (ponad) wynik.push_back(n);
    posrednie += k;
  }
  return wynik;
}

double NajwiekszeWykorzystanie(Wyniki& w, std::int32_t& miejsce) {
  const auto& wyk = w.Wymiarowanie.WykorzystanieMiejsc;
  miejsce = -1;
  double r = 0;
  for (std::size_t i = 0; i < wyk.size(); ++i)
    if (wyk[i] > r) {
      r = wyk[i];
      miejsce = static_cast<std::int32_t>(i);
    }
  return r;
}

TMenuDrewna MenuDrewna(const Wyniki& w, const TWarunkiMenuDrewna& u) {
  const TStanDrewna& d = w.Drewno;
  TMenuDrewna m;
  if (u.FragmentJedenPrzekroj) {
    bool rozciagany = false, sciskany = false;
    for (std::size_t i = 0; i < d.RodzajSilPreta.size(); ++i) {
      if (static_cast<std::size_t>(i) < w.WidocznePrety.size() && !w.WidocznePrety[i]) continue;
      rozciagany = rozciagany || d.RodzajSilPreta[i][0];
      sciskany = sciskany || d.RodzajSilPreta[i][1];
    }
    m.AllPrety = true;
    m.TylkoScis = rozciagany;
    m.TylkoRoz = sciskany;
    m.AllPretyZaznacz = m.TylkoScis && m.TylkoRoz && !u.TylkoScisZaznaczone && !u.TylkoRozZaznaczone;
  }
  m.Przedzialy = m.OdczytNo = m.OdczytDanych = m.ListaNo = u.PelneMenu;
  m.PokazOdczytyNo = m.UsunOdczyty = m.OdczytNo && u.OdczytyNosnosci;
  if (m.OdczytNo && u.OdczytyDanych) m.PokazOdczytyDr = m.UsunOdczyty = true;
  m.StaraLista = u.DaneStarejListy && u.PelneMenu;
  if (u.PelneMenu && w.Plik("WDR", 1).Istnieje()) {
    m.Analizy = PozycjeDokumentacji(w, "WDR");
    m.ListaWymiarowania = true;
  }
  if (w.SaDrugiePrety) {
    bool wszystkie = true;
    for (const TPret& p : w.ElementyPretowe)
      if (p.Przekroj2 != 0 && p.Material2 != d.MaterialProjektowy) wszystkie = false;
    m.DrugieDr = wszystkie;
  }
  m.StareMiejsca = std::any_of(d.DaneDrewna.begin(), d.DaneDrewna.end(), [](const TDaneDrewna& r) { return r.ObiektStary != 0; });
  return m;
}

}  // namespace qd6::wyniki
