// Overlays that mark plane elements for a reason that is not a result
// value: the elements whose thickness the plate design rejected, the
// bottom elements of a foundation slab, and the shrinkage strains with the
// thicknesses they belong to.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "common/liczby.h"
#include "common/rekordy_modelu.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_stan.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/powierzchnie.h"
#include "results/rysunki/powierzchnie_pomocnicze.h"
#include "results/rysunki/rysunek.h"
#include "results/sily_plaskie.h"

namespace qd6::wyniki {

namespace {

// The screen corners of plane element e (1-based) up to its first missing
// corner.
std::vector<ui::TPoint> RogiElementu(const Wyniki& w, std::int32_t e, bool ugiete) {
  std::vector<ui::TPoint> rogi;
  if (e < 1 || e > static_cast<std::int32_t>(w.ElementyPlaskie.size())) return rogi;
  const auto& P = ugiete ? w.Rysunek.PunktyEkranuUgiete : w.Rysunek.PunktyEkranu;
  for (std::int32_t n : w.ElementyPlaskie[static_cast<std::size_t>(e - 1)].Wezly) {
    if (n < 1) break;
    if (n <= static_cast<std::int32_t>(P.size())) rogi.push_back(P[static_cast<std::size_t>(n - 1)]);
  }
  return rogi;
}

}  // namespace

void WyroznijElementZEtykieta(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, std::int32_t e,
                              const std::string& tekst) {
  const std::vector<ui::TPoint> rogi = RogiElementu(w, e, false);
  if (rogi.empty()) return;
  UstawPioro(w, c, 1, ui::clPurple, ui::psSolid, 8, ui::clPurple, 0, ui::clPurple, ui::bsSolid);
  c.Polygon(rogi);
  int x = 0, y = 0;
  for (const ui::TPoint& p : rogi) x += p.X, y += p.Y;
  const int ile = static_cast<int>(rogi.size());
  DodajLinieEtykiety(w, tekst);
  RysujEtykieteZTlem(w, c, szerokosc, wysokosc, {x / ile, y / ile}, true, true, ui::clYellow);
}

void RysujElementyWyroznione(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  for (std::int32_t e : w.ZelbetPlyt.ElementyBledne) WyroznijElementZEtykieta(w, c, szerokosc, wysokosc, e, "Zła grubość");
  c.Brush.Style = ui::bsClear;
}

void RysujElementyDna(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanRysunku& r = w.Rysunek;
  TMiejsceOdczytu* miejsce = nullptr;
  for (TMiejsceOdczytu& m : r.MiejscaOdczytu)
    if (m.Rodzaj == kOdczytElementowDna) {
      miejsce = &m;
      break;
    }
  if (!miejsce) return;
  std::vector<std::int32_t> dno;
  const PlikZadania plik = w.Plik("DNO", sizeof(std::int32_t));
  if (plik.Istnieje() && !CzytajPlik(w, plik, dno)) return;
  UstawPioro(w, c, 1, Kolor(w, KolorGranatowy), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, ui::clSilver,
             ui::bsSolid);
  for (std::int32_t e : dno) {
    if (!ElementPlaskiWidoczny(w, e)) continue;
    const std::vector<ui::TPoint> rogi = RogiElementu(w, e, w.Warstwa.ModelUgiety);
    if (rogi.size() >= 3) c.Polygon(rogi);
  }
  // The label at the first bottom element, element 1 with none.
  const std::int32_t pierwszy = dno.empty() ? 1 : dno.front();
  if (pierwszy < 1 || static_cast<std::size_t>(pierwszy) > r.SrodkiPlaskichEkranu.size()) return;
  r.LinieEtykiety.clear();
  DodajLinieEtykiety(w, "Elementy dna");
  RysujEtykiete(w, c, szerokosc, wysokosc, 1, r.SrodkiPlaskichEkranu[static_cast<std::size_t>(pierwszy - 1)], *miejsce,
                ui::clYellow);
}

void RysujOdksztalceniaGrubosci(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  const DaneGrubosci d = CzytajDaneGrubosci(w);
  if (d.Grupy.size() >= 2) RysujGrubosci(w, c, szerokosc, wysokosc);
  std::vector<double> eps;
  const PlikZadania plik = w.Plik("ASK", sizeof(double));
  if (!plik.Istnieje() || !CzytajPlik(w, plik, eps)) return;
  // The distinct strains in first-seen order, each with the thickness of
  // its first element's group and that element's centre.
  struct Odksztalcenie {
    double Eps, Grubosc;
    std::size_t Element;
  };
  std::vector<Odksztalcenie> rozne;
  const std::size_t E = std::min(eps.size(), w.ElementyPlaskie.size());
  for (std::size_t e = 0; e < E; ++e) {
    bool jest = false;
    for (const Odksztalcenie& o : rozne) jest = jest || std::fabs(o.Eps - eps[e]) < 1e-6;
    if (jest) continue;
    double A = 0;
    const std::size_t g = w.ElementyPlaskie[e].Grubosc;
    if (g >= 1 && g <= d.Grupy.size()) {
      const TGrubosc& G = d.Grupy[g - 1];
      A = G.h > 0 ? G.h : G.Y;
    }
    rozne.push_back({eps[e], A, e});
  }
  if (rozne.empty()) return;
  auto liczba = [&](double v) { return FormatujWartosc(w.Liczby, 0, 4, 4, v); };
  if (rozne.size() == 1) {
    UstawPioro(w, c, 1, Kolor(w, KolorTla), ui::psSolid, 10, Kolor(w, KolorNiebieski), ui::fsBold, Kolor(w, KolorTla),
               ui::bsSolid);
    const std::string t = "Odkształcenie= " + liczba(rozne.front().Eps);
    c.TextOut(szerokosc / 2 - c.TextWidth(t) / 2, wysokosc / 2 - c.TextHeight(t) / 2, t);
    return;
  }
  const auto& S = w.Rysunek.SrodkiPlaskichEkranu;
  for (const Odksztalcenie& o : rozne) {
    if (o.Element >= S.size()) continue;
    DodajLinieEtykiety(w, "Grubość=" + liczba(o.Grubosc));
    DodajLinieEtykiety(w, "Eps=" + liczba(o.Eps));
    RysujEtykieteZTlem(w, c, szerokosc, wysokosc, S[o.Element], true, true, ui::clAqua);
  }
}

void OdwrocSkaleBarw(Wyniki& w) {
  auto& K = w.Plaskie.KoloryMapy;
  if (K.size() > 20) std::reverse(K.begin() + 1, K.begin() + 21);
}

void RysujNaprezeniaWOsiPlyty(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const int d = s.SkladowaNaprezenPowloki == 2 ? 2 : s.SkladowaNaprezenPowloki == 1 ? 1 : 0;
  // One value per plane element (1-based, index 0 unused), every element
  // on the map.
  const std::size_t E = w.ElementyPlaskie.size();
  TStanPlaskich& p = w.Plaskie;
  p.WartosciMapy.assign(E + 1, 0.0);
  // While elements are picked to type their stresses the map shows what
  // has been typed so far (0 where nothing has), else the stresses read.
  if (d != 0 && w.Listy.TrwaZadawanieNaprezen) {
    for (const TNaprezeniaPlyty& n : s.ListaNaprezenZadanych)
      if (n.Element >= 1 && static_cast<std::size_t>(n.Element) <= E)
        p.WartosciMapy[static_cast<std::size_t>(n.Element)] = d == 1 ? n.SigmaX : n.SigmaY;
  } else if (d != 0) {
    for (std::size_t e = 0; e < std::min(E, s.NaprezeniaWOsiPlyty.size()); ++e)
      p.WartosciMapy[e + 1] = s.NaprezeniaWOsiPlyty[e][static_cast<std::size_t>(d - 1)];
  }
  p.ElementyNaMapie.assign(E + 1, 1);
  // The typed map lasts only while the pick does.
  if (d != 0 && !w.Listy.TrwaZadawanieNaprezen) s.MapaNaprezenWidoczna = true;
  // The map explains its colours with the legend over whatever layer it
  // stands on.
  s.RysowanieMapyNaprezen = true;
  const bool legenda = p.LegendaMapy;
  p.LegendaMapy = true;
  RysujMapeElementow(w, c, szerokosc, wysokosc);
  p.LegendaMapy = legenda;
  s.RysowanieMapyNaprezen = false;
  const auto& S = w.Rysunek.SrodkiPlaskichEkranu;
  for (TMiejsceOdczytu& m : w.Rysunek.MiejscaOdczytu) {
    if (m.Rodzaj != kOdczytNaprezenWOsiPlyty) continue;
    if (m.Element < 1 || static_cast<std::size_t>(m.Element) > S.size()) continue;
    const double v = static_cast<std::size_t>(m.Element) <= E ? p.WartosciMapy[static_cast<std::size_t>(m.Element)] : 0;
    w.Rysunek.LinieEtykiety.clear();
    if (d != 0 && v != 0)
      DodajLinieEtykiety(w, (d == 1 ? "sigX=" : "sigY=") + FormatujLiczbe(w.Liczby, MiejscaDziesietne(w), v) + "MPa");
    RysujEtykiete(w, c, szerokosc, wysokosc, 1, S[static_cast<std::size_t>(m.Element - 1)], m, ui::clYellow);
  }
  if (d == 0) return;
  UstawPioro(w, c, 1, Kolor(w, KolorNiebieski), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, ui::clWhite, ui::bsSolid);
  c.TextOut(w.Rysunek.LewyMargines + 3, w.Rysunek.GornyMargines + 3,
            d == 1 ? "Napręzenia Sig X w osi płyty" : "Napręzenia Sig Y w osi płyty");
}

}  // namespace qd6::wyniki
