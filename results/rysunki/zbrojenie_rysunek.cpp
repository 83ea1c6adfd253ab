// The reinforcement layer of plates and walls: one number per element of
// the design results (the required, provided or added steel of the shown
// layer as an area, a bar count, a spacing or a percentage, or its design
// moment) drawn as an element map, or the design moments as a smooth map or
// isolines of node values; the overloaded zones hatched over it or shown
// alone; the heading that names the code, the quantity, the layer, the bars
// and the steel grade.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "common/liczby.h"
#include "common/plik_zadania.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_tablice.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/powierzchnie.h"
#include "results/rysunki/powierzchnie_pomocnicze.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/warstwy_pretow.h"
#include "results/wartosci_zbrojenia.h"

namespace qd6::wyniki {

std::string LiteraKierunku(const Wyniki& w, int warstwa) {
  const int uklad = w.ZelbetPlyt.AktualneDaneZelb.Biegunowe;
  return uklad == 0 ? (warstwa % 2 ? "X" : "Y") : uklad == 1 ? (warstwa % 2 ? "R" : "O") : (warstwa % 2 ? "x`" : "y`");
}

namespace {

bool Tarcza(const Wyniki& w) { return ZbrojenieTarczy(w); }

// The prefix of layer k (1-based) in the read-out labels, followed by
// `koniec` ("=" or "("): a wall's "X", "Y"; a plate's "d" or "g" and the
// bars' direction; a shell bent, whose faces are its lower and upper
// ones, "(-)" or "(+)" and the direction.
std::string PrzedrostekWarstwy(const Wyniki& w, int k, const char* koniec) {
  if (Tarcza(w)) return std::string(k == 1 ? "X" : "Y") + koniec;
  const TypModeluZadania t = w.TypModelu();
  const bool powloka = t == TypModeluZadania::Powloka || t == TypModeluZadania::PowlokaZebra;
  return std::string(k <= 2 ? (powloka ? "(-)" : "d") : (powloka ? "(+)" : "g")) + LiteraKierunku(w, k) + koniec;
}

// The shown layer: plates 1 "Dolne X", 2 "Dolne Y", 3 "Górne X", 4 "Górne Y";
// walls 1 X, 2 Y, 3 the XY zones.
int WarstwaZbrojenia(const Wyniki& w) {
  const TMenuZelbetu& m = w.ZelbetPlyt.Menu;
  if (Tarcza(w)) return m.StrefyXY ? 3 : m.TarczaY ? 2 : 1;
  return m.PlytaDY ? 2 : m.PlytaGX ? 3 : m.PlytaGY ? 4 : 1;
}

// The place of the layer in a heading: " - kierunek X" of a wall, " na dole
// płyty - kierunek X" of a plate, " na zielonej stronie (-) - kierunek X"
// of a shell's bending layer.
std::string MiejsceWarstwy(const Wyniki& w, int warstwa) {
  if (Tarcza(w)) return warstwa == 3 ? " - strefy XY" : " - kierunek " + LiteraKierunku(w, warstwa);
  // A shell's bending layers by its sides.
  if (w.TypModelu() == TypModeluZadania::Powloka)
    return std::string(warstwa <= 2 ? " na zielonej stronie (-)" : " na żółtej stronie (+)") + " - kierunek " +
           LiteraKierunku(w, warstwa);
  return std::string(warstwa <= 2 ? " na dole płyty" : " na górze płyty") + " - kierunek " + LiteraKierunku(w, warstwa);
}

// The quantity shown and its unit.
std::string JednostkaZbrojenia(const TMenuZelbetu& m) {
  if (m.MomentyZelb) return "kNm/m";
  if (m.LiczbyWkladek) return "szt/m";
  if (m.RozstawWkladek) return "mm";
  if (m.ProcentZbr || m.PrzyrostZbr) return "%";
  return "mm^2/m";
}
std::string WielkoscZbrojenia(const TMenuZelbetu& m) {
  if (m.MomentyZelb) return "Momenty [kNm/m]";
  if (m.LiczbyWkladek) return "Liczba wkładek [szt/m]";
  if (m.RozstawWkladek) return "Rozstaw wkładek [mm]";
  if (m.ProcentZbr) return std::string("Procent zbrojenia [%]") + (m.JakPokazac == 4 ? "/100" : "");
  if (m.PrzyrostZbr) return "Przyrost zbrojenia [%]";
  return "Pola wkładek [mm^2/m]";
}

// The heading: the code centred on the frame's top edge, the quantity and
// the layer, what is shown with the common bar diameter and cover and the
// steel grade of the layer, and the mark of provided bars not shown.
void OpisZbrojenia(Wyniki& w, ui::Canvas& c, int szerokosc, int warstwa, const std::vector<TZbrojenieObszaru>& zestawy) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TMenuZelbetu& m = s.Menu;
  const TStanRysunku& r = w.Rysunek;
  const ui::Color k = Kolor(w, KolorGranatowy);
  UstawPioro(w, c, 1, k, ui::psSolid, 8, k, 0, Kolor(w, KolorTla), ui::bsClear);
  UstawCzcionkeWydruku(w, c);
  const bool en = w.NaglowekZadania.KodBetonu == 1;
  std::string norma = "PN-B-03264:2002";
  if (en) {
    const int metoda = s.AktualneDaneZelb.MetodaMomentow;
    norma = std::string("PN-EN 1992_1_1:2008 (Metoda ") +
            (metoda == 0 ? "standardowa)" : metoda == 1 ? "sandwiczowa)" : "modyfikowana)");
  }
  const int h = c.TextHeight("1");
  c.TextOut(r.LewyMargines + szerokosc / 2 - c.TextWidth(norma) / 2, r.GornyMargines + 3, norma);
  if (m.StrefyZelb) {
    c.TextOut(r.LewyMargines + 3, r.GornyMargines + 3,
              "Strefy przeciążone" + (Tarcza(w) ? (warstwa == 3 ? std::string(" XY") : " dla kierunku " + LiteraKierunku(w, warstwa))
                                                : MiejsceWarstwy(w, warstwa)));
    return;
  }
  // A shell's quantity is named by its state.
  const std::string stan =
      w.TypModelu() != TypModeluZadania::Powloka ? "" : Tarcza(w) ? "TARCZA-" : "PŁYTA-";
  c.TextOut(r.LewyMargines + 3, r.GornyMargines + 3, stan + WielkoscZbrojenia(m) + MiejsceWarstwy(w, warstwa));
  // The set in force, its fire class and the expertise flag, bold in the
  // highlight colour two lines down.
  const std::string zestaw = OpisZestawuRysunku(w);
  if (!zestaw.empty()) {
    UstawPioro(w, c, 1, Kolor(w, KolorCzerwony), ui::psSolid, 8, Kolor(w, KolorCzerwony), ui::fsBold, Kolor(w, KolorTla),
               ui::bsClear);
    c.TextOut(r.LewyMargines + 3, r.GornyMargines + 3 + 2 * h, zestaw);
    UstawPioro(w, c, 1, k, ui::psSolid, 8, k, 0, Kolor(w, KolorTla), ui::bsClear);
    UstawCzcionkeWydruku(w, c);
  }
  if (m.MomentyZelb) return;
  std::string opis = m.ZadaneZbr   ? "Zbrojenie założone i niezbędne"
                     : m.DodaneZbr ? "Dodane do niezbędnego"
                     : m.DoSiatki  ? "Dodane do siatki"
                                   : "Zbrojenie niezbędne";
  // One bar diameter and one cover over the shown elements' sets.
  double d = -1, otulina = -1;
  bool jednaD = true, jednaC = true;
  const int j = warstwa - 1;
  for (std::size_t e = 0; e < s.ZbrojenieWPunktach.size(); ++e) {
    const int z = s.ZbrojenieWPunktach[e].Miejsce;
    if (z < 1 || z > static_cast<int>(zestawy.size()) || !ElementPlaskiWidoczny(w, static_cast<int>(e) + 1)) continue;
    const double de = zestawy[z - 1].Srednica[j], ce = zestawy[z - 1].Otulina[j];
    jednaD = jednaD && (d < 0 || de == d);
    jednaC = jednaC && (otulina < 0 || ce == otulina);
    d = de, otulina = ce;
  }
  // Over the base mesh the bars name the mesh: its bar count per metre.
  if (d >= 0 && jednaD)
    opis += m.DoSiatki && j < 4 ? " (" + std::to_string(LiczbaPretowZPola(d, s.MinimaSiatki[static_cast<std::size_t>(j)])) +
                                      "#" + FormatujLiczbe(w.Liczby, 0, d) + ")"
                                : " (#" + FormatujLiczbe(w.Liczby, 0, d) + ")";
  if (otulina >= 0 && jednaC) opis += " (c=" + FormatujLiczbe(w.Liczby, 0, s.AktualneDaneZelb.Otulina[j]) + ")";
  const std::string stal = NazwaGatunkuStali(en, s.AktualneDaneZelb.Stal[j]);
  if (!stal.empty()) opis += " (" + stal + ")";
  c.TextOut(r.LewyMargines + 3, r.GornyMargines + 3 + h, opis);
  // Provided bars in the layer that the required steel hides.
  if (m.NiezbedneZbr && j < 4 && s.WarstwaZadana[static_cast<std::size_t>(j)]) {
    const int x = r.LewyMargines + 3 + c.TextWidth(opis) + 8;
    UstawPioro(w, c, 1, k, ui::psSolid, 8, ui::clRed, ui::fsBold, Kolor(w, KolorTla), ui::bsClear);
    c.TextOut(x, r.GornyMargines + 3 + h, "(Jest zadane)");
  }
}

// The overloaded zones of the layer: the elements whose required steel is
// negative filled in the highlight colour, solid when the zones are shown
// alone, else cross-hatched over the map; "Strefa" labels with "Dodaj opis
// stref".
void RysujStrefyPrzeciazone(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, int warstwa,
                            const std::function<bool(int)>& liczy) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TMenuZelbetu& m = s.Menu;
  const int n = std::min(static_cast<int>(w.ElementyPlaskie.size()), static_cast<int>(s.ZbrojenieWPunktach.size()));
  for (int e = 1; e <= n; ++e) {
    if (!liczy(e) || !ElementPlaskiWidoczny(w, e)) continue;
    if (!(s.ZbrojenieWPunktach[static_cast<std::size_t>(e - 1)].Pola[warstwa - 1] < 0)) continue;
    std::array<ui::TPoint, 5> P{};
    int ile = 0;
    if (!PunktyElementuWRamce(w, szerokosc, wysokosc, e, P, ile) || ile < 3) continue;
    UstawPioro(w, c, 1, Kolor(w, KolorGranatowy), ui::psSolid, 8, Kolor(w, KolorGranatowy), 0,
               Kolor(w, KolorCzerwony), m.StrefyZelb ? ui::bsSolid : ui::bsDiagCross);
    c.Polygon(std::vector<ui::TPoint>(P.begin(), P.begin() + ile));
    if (!m.DodajOpisStref) continue;
    int x = 0, y = 0;
    for (int i = 0; i < ile; ++i) x += P[static_cast<std::size_t>(i)].X, y += P[static_cast<std::size_t>(i)].Y;
    DodajLinieEtykiety(w, "Strefa");
    RysujEtykieteZTlem(w, c, szerokosc, wysokosc, {x / ile, y / ile}, false, true, ui::clRed);
  }
  c.Brush.Style = ui::bsClear;
}

// An EN wall's elements whose required steel of the layer reaches 4 % of
// the concrete (40000 mm²/m per metre of thickness): a red "A>4%" label
// at the element's centre.
void RysujZnakiPonad4(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, int warstwa,
                      const std::function<bool(int)>& liczy) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const int n = std::min(static_cast<int>(w.ElementyPlaskie.size()), static_cast<int>(s.ZbrojenieWPunktach.size()));
  const auto& srodki = w.Rysunek.SrodkiPlaskichEkranu;
  for (int e = 1; e <= n && e <= static_cast<int>(srodki.size()); ++e) {
    const TZbrojeniePlyty& z = s.ZbrojenieWPunktach[static_cast<std::size_t>(e - 1)];
    if (!liczy(e) || !ElementPlaskiWidoczny(w, e) || z.Pola[warstwa - 1] < 40000.0 * z.Pola[3]) continue;
    DodajLinieEtykiety(w, "A>4%");
    RysujEtykieteZTlem(w, c, szerokosc, wysokosc, srodki[static_cast<std::size_t>(e - 1)], false, true, ui::clRed);
  }
}

// The area of a plane element from its corners: the triangles 1-2-3,
// 1-3-4 and 1-4-5 in space (their areas are those in the element's own
// plane).
double PoleElementuPlaskiego(const Wyniki& w, std::int32_t e) {
  const auto& W = w.ElementyPlaskie[static_cast<std::size_t>(e - 1)].Wezly;
  const int N = static_cast<int>(w.WspolrzedneWezlow.size());
  auto punkt = [&](int i, Punkt3& p) {
    const std::int32_t k = std::abs(W[static_cast<std::size_t>(i)]);
    if (k < 1 || k > N) return false;
    p = w.WspolrzedneWezlow[static_cast<std::size_t>(k - 1)];
    return true;
  };
  Punkt3 a{}, b{}, c{};
  if (!punkt(0, a)) return 0;
  double pole = 0;
  for (int i = 1; i + 1 < static_cast<int>(std::size(W)); ++i) {
    if (!punkt(i, b) || !punkt(i + 1, c)) break;
    const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    pole += std::hypot(u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]) / 2;
  }
  return pole;
}

// The averages over the picked regions ("Średnia wartość"): each region
// whose every element carries steel in the shown layer is hatched and
// labelled, per layer read, with the area-weighted mean of the design
// moment or of the steel area the show items select, and the region's
// extent across the layer's bars ("LY=" for the X layers, "LX=" for Y).
void RysujSrednieZbrojenia(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TMenuZelbetu& m = s.Menu;
  const TOpcjeOdczytuZbrojenia& o = s.OpcjeOdczytuZbrojenia;
  TStanRysunku& r = w.Rysunek;
  const bool tarcza = Tarcza(w);
  const int k = WarstwaZbrojenia(w);
  if (k > 4) return;
  const std::size_t j = static_cast<std::size_t>(k - 1);
  const std::size_t E = std::min(s.ZbrojenieWPunktach.size(), w.ElementyPlaskie.size());
  const int N = static_cast<int>(w.WspolrzedneWezlow.size());
  for (std::size_t nr = 0; nr < r.ObszaryOdczytu.size(); ++nr) {
    const TObszarOdczytu& obszar = r.ObszaryOdczytu[nr];
    if (obszar.Miejsce < 1 || obszar.Miejsce > static_cast<std::int32_t>(r.MiejscaOdczytu.size())) continue;
    // A region whose place was removed (or replaced) is not drawn.
    TMiejsceOdczytu& miejsce = r.MiejscaOdczytu[static_cast<std::size_t>(obszar.Miejsce - 1)];
    if (miejsce.Rodzaj != (tarcza ? kOdczytZbrojeniaTarczy : kOdczytZbrojeniaPlyty) ||
        miejsce.Wezel != static_cast<std::int32_t>(nr) + 1 || miejsce.Element != obszar.Elementy[0])
      continue;
    std::vector<std::int32_t> elementy;
    bool liczy = obszar.Liczba > 0;
    for (int i = 0; i < std::min(obszar.Liczba, 20) && liczy; ++i) {
      const std::int32_t e = obszar.Elementy[i];
      liczy = e >= 1 && static_cast<std::size_t>(e) <= E && static_cast<std::size_t>(e) <= r.SrodkiPlaskichEkranu.size();
      if (!liczy) break;
      const TZbrojeniePlyty& z = s.ZbrojenieWPunktach[static_cast<std::size_t>(e - 1)];
      liczy = z.Pola[j] > 0 || z.Zadane[j] != 0;
      elementy.push_back(e);
    }
    if (!liczy) continue;
    double razem = 0;
    std::vector<double> wagi;
    for (std::int32_t e : elementy) wagi.push_back(PoleElementuPlaskiego(w, e)), razem += wagi.back();
    if (razem == 0) razem = 1;
    std::array<double, 4> suma{};
    double xmin = 1e10, xmax = -1e10, ymin = 1e10, ymax = -1e10;
    long sx = 0, sy = 0;
    for (std::size_t i = 0; i < elementy.size(); ++i) {
      const std::int32_t e = elementy[i];
      const TZbrojeniePlyty& z = s.ZbrojenieWPunktach[static_cast<std::size_t>(e - 1)];
      for (std::size_t l = 0; l < 4; ++l) {
        double v = 0;
        if (o.Wielkosc == 1)
          v = z.Momenty[l];
        else if (m.ZadaneZbr)
          v = z.Zadane[l] > 0 ? z.Zadane[l] : z.Pola[l];
        else if (m.DodaneZbr)
          v = std::max(0.0, static_cast<double>(z.Zadane[l]) - z.Pola[l]);
        else if (m.DoSiatki)
          v = (z.Zadane[l] > 0 ? z.Zadane[l] : z.Pola[l] > 0 ? z.Pola[l] : 0.0) - s.MinimaSiatki[l];
        else
          v = z.Pola[l];
        suma[l] += wagi[i] / razem * v;
      }
      for (std::int32_t n : w.ElementyPlaskie[static_cast<std::size_t>(e - 1)].Wezly) {
        n = std::abs(n);
        if (n < 1 || n > N) continue;
        const Punkt3& p = w.WspolrzedneWezlow[static_cast<std::size_t>(n - 1)];
        xmin = std::min(xmin, p[0]), xmax = std::max(xmax, p[0]);
        ymin = std::min(ymin, p[1]), ymax = std::max(ymax, p[1]);
      }
      const ui::TPoint q = r.SrodkiPlaskichEkranu[static_cast<std::size_t>(e - 1)];
      sx += q.X, sy += q.Y;
      std::array<ui::TPoint, 5> P{};
      int ile = 0;
      if (!PunktyElementuWRamce(w, szerokosc, wysokosc, e, P, ile) || ile < 3) continue;
      UstawPioro(w, c, 2, Kolor(w, KolorCzerwony), ui::psSolid, 8, Kolor(w, KolorGranatowy), 0, ui::clSilver,
                 ui::bsDiagCross);
      c.Polygon(std::vector<ui::TPoint>(P.begin(), P.begin() + ile));
    }
    c.Brush.Style = ui::bsClear;
    double wszystkie = 0;
    for (std::size_t l = 0; l < (tarcza ? 2u : 4u); ++l)
      if (o.Warstwa[l]) wszystkie += suma[l];
    if (o.Wielkosc != 1 && !(wszystkie > 0)) continue;
    for (int l = 1; l <= (tarcza ? 2 : 4); ++l) {
      if (!o.Warstwa[static_cast<std::size_t>(l - 1)]) continue;
      const std::string przedrostek = PrzedrostekWarstwy(w, l, "=");
      DodajLinieEtykiety(w, przedrostek + FormatujLiczbe(w.Liczby, 0, suma[static_cast<std::size_t>(l - 1)]) +
                                (o.Wielkosc == 1 ? "kNm/m" : "mm2/m"));
      // The X bars run along x: the region's width across them is in y.
      if (l % 2)
        DodajLinieEtykiety(w, "LY=" + FormatujLiczbe(w.Liczby, MiejscaDziesietne(w), ymax - ymin) + " m");
      else
        DodajLinieEtykiety(w, "LX=" + FormatujLiczbe(w.Liczby, MiejscaDziesietne(w), xmax - xmin) + " m");
    }
    const long n = static_cast<long>(elementy.size());
    RysujEtykiete(w, c, szerokosc, wysokosc, 1, {static_cast<int>(sx / n), static_cast<int>(sy / n)}, miejsce,
                  ui::clYellow);
  }
}

// The labels of the reinforcement read-outs at the picked elements. With
// the menu button down the read-out dialog's layers, quantity and
// assumptions: per layer an assumption line ("dX(fi=8/c/dc=25/0/B500SP/
// fyd=420MPa)") and a value line; else the layer and quantity shown, one
// line.
void RysujOdczytyZbrojenia(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc,
                           const std::vector<TZbrojenieObszaru>& zestawy, const std::vector<TGrubosc>& grubosci) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TMenuZelbetu& m = s.Menu;
  const TOpcjeOdczytuZbrojenia& o = s.OpcjeOdczytuZbrojenia;
  TStanRysunku& r = w.Rysunek;
  if (w.Warstwa.ModelUgiety) return;
  const bool tarcza = Tarcza(w), en = w.NaglowekZadania.KodBetonu == 1;
  const RodzajMiejsca rodzaj = tarcza ? kOdczytZbrojeniaTarczy : kOdczytZbrojeniaPlyty;
  const bool pelne = w.Listy.PelneMenu;
  c.Pen.Mode = ui::pmCopy;
  auto przedrostek = [&w](int k, const char* koniec) { return PrzedrostekWarstwy(w, k, koniec); };
  auto nazwa = [&w, en](double d) {
    const std::string e = EtykietaSrednicy(en, NumerSrednicyPreta(en, d));
    return e.empty() ? FormatujLiczbe(w.Liczby, 0, d) : e;
  };
  // The supports and hinges stand over the labels of the read-outs.
  const bool miejsca = std::any_of(r.MiejscaOdczytu.begin(), r.MiejscaOdczytu.end(),
                                   [rodzaj](const TMiejsceOdczytu& x) { return x.Rodzaj == rodzaj; });
  auto podporyNaWierzchu = [&] {
    if (!miejsca) return;
    RysujPodpory(w, c, szerokosc, wysokosc);
    RysujPrzeguby(w, c, szerokosc, wysokosc);
  };
  // The averages over regions take the place of the values at elements.
  if (pelne && o.Srednia) {
    RysujSrednieZbrojenia(w, c, szerokosc, wysokosc);
    podporyNaWierzchu();
    return;
  }
  const int wybrana = WarstwaZbrojenia(w);
  for (TMiejsceOdczytu& miejsce : r.MiejscaOdczytu) {
    const std::int32_t e = miejsce.Element;
    if (miejsce.Rodzaj != rodzaj || miejsce.Wezel != 0 || e < 1 || e > static_cast<std::int32_t>(s.ZbrojenieWPunktach.size()) ||
        e > static_cast<std::int32_t>(r.SrodkiPlaskichEkranu.size()) || !ElementPlaskiWidoczny(w, e))
      continue;
    const TZbrojeniePlyty& z = s.ZbrojenieWPunktach[static_cast<std::size_t>(e - 1)];
    if (z.Miejsce == 0 || z.Miejsce > zestawy.size()) continue;
    const TZbrojenieObszaru& zestaw = zestawy[z.Miejsce - 1];
    const std::size_t g = w.ElementyPlaskie[static_cast<std::size_t>(e - 1)].Grubosc;
    const double h = g >= 1 && g <= grubosci.size() ? grubosci[g - 1].h : 0;
    // The effective depth in mm of the bars d under the cover c.
    auto t = [&](double otulina, double d) { return tarcza ? 1000 * h : 1000 * h - otulina - d / 2; };
    for (int k = 1; k <= (tarcza ? 2 : 4); ++k) {
      const std::size_t j = static_cast<std::size_t>(k - 1);
      const double wym = z.Pola[j], zad = z.Zadane[j];
      if (!pelne) {
        if (k != wybrana) continue;
        const bool momenty = m.MomentyZelb || !(m.PolaZbrojenia || m.LiczbyWkladek || m.RozstawWkladek || m.ProcentZbr);
        if (!momenty && !(wym > 0 || zad > 0)) continue;
        std::string l = przedrostek(k, "=");
        const double d = z.Srednice[j] > 0 ? z.Srednice[j] : zestaw.Srednica[j];
        const double otulina = z.Otuliny[j] > 0 ? z.Otuliny[j] : zestaw.Otulina[j];
        const double A = m.ZadaneZbr && zad > 0 ? zad : m.DodaneZbr && zad > 0 ? zad - wym : wym;
        if (momenty)
          l += FormatujLiczbe(w.Liczby, MiejscaDziesietne(w), z.Momenty[j]) + "kNm/m";
        else if (m.PolaZbrojenia)
          l += FormatujLiczbe(w.Liczby, 0, A) + "mm^2/m";
        else if (m.LiczbyWkladek)
          l += d > 0 ? std::to_string(LiczbaPretowZPola(d, A)) + "#" + nazwa(d) : "-";
        else if (m.RozstawWkladek)
          l += d > 0 ? FormatujLiczbe(w.Liczby, 0, 1000 / (std::floor(A * 4 / (M_PI * d * d)) + 1)) + "mm/#" + nazwa(d) : "-";
        else
          l += FormatujLiczbe(w.Liczby, 2, A * 0.1 / t(otulina, d)) + "%";
        DodajLinieEtykiety(w, l);
        continue;
      }
      if (!o.Warstwa[j]) continue;
      // The bars of the set where the required steel is read or the
      // element has none of its own.
      const bool wlasne = !m.NiezbedneZbr && zad > 0;
      const double d = wlasne ? z.Srednice[j] : zestaw.Srednica[j];
      const double otulina = wlasne ? z.Otuliny[j] : zestaw.Otulina[j];
      if (o.PokazSrednice || o.PokazOtulenia || o.PokazStal || o.PokazFyd) {
        std::string l = przedrostek(k, "(");
        if (o.PokazSrednice) l = d > 0 ? l + "fi=" + nazwa(d) + "/" : "(Zła średnica/";
        if (o.PokazOtulenia) l += "c/dc=" + FormatujLiczbe(w.Liczby, 0, otulina) + "/" + FormatujLiczbe(w.Liczby, 0, s.AktualneDaneZelb.DeltaC) + "/";
        if (o.PokazStal) l += NazwaGatunkuStali(en, zestaw.Stal[j]) + "/";
        if (o.PokazFyd) l += "fyd=" + FormatujLiczbe(w.Liczby, 0, zestaw.Fyd[j]) + "MPa/";
        l.back() = ')';
        DodajLinieEtykiety(w, l);
      }
      const bool dodawane = m.DodaneZbr || m.DoSiatki;
      if (o.Wielkosc == 0 || !(o.Wielkosc == 1 || wym != -1 || ((m.ZadaneZbr || dodawane) && zad > 0))) continue;
      std::string l = przedrostek(k, "=") + (dodawane ? "+" : "");
      if (o.Wielkosc == 1) {
        DodajLinieEtykiety(w, l + FormatujLiczbe(w.Liczby, MiejscaDziesietne(w), z.Momenty[j]) + "kNm/m");
        continue;
      }
      double A = 0;
      if (m.NiezbedneZbr && wym != -1)
        A = std::fabs(wym);
      else if (m.ZadaneZbr)
        A = zad > 0 ? zad : wym > 0 ? wym : 0;
      else if (m.DodaneZbr)
        A = zad - std::fabs(wym);
      else if (m.DoSiatki)
        A = zad != 0 || wym != 0 ? (zad != 0 ? zad : std::fabs(wym)) - s.MinimaSiatki[j] : 0;
      if (!(A > 0)) continue;
      if (o.Wielkosc == 2)
        l += FormatujLiczbe(w.Liczby, 0, A) + "mm2/m";
      else if (o.Wielkosc == 3)
        l += std::to_string(LiczbaPretowZPola(d, A)) + "#" + nazwa(d);
      else if (o.Wielkosc == 4)
        l += "#" + nazwa(d) + "/" + FormatujLiczbe(w.Liczby, 0, d > 0 ? 1000 / (A * 4 / (M_PI * d * d)) : 0) + "mm";
      else
        l += FormatujLiczbe(w.Liczby, 2, A * 0.1 / t(otulina, d)) + "%";
      DodajLinieEtykiety(w, l);
    }
    if (r.LinieEtykiety.empty()) continue;
    RysujEtykiete(w, c, szerokosc, wysokosc, 1, r.SrodkiPlaskichEkranu[static_cast<std::size_t>(e - 1)], miejsce,
                  ui::clYellow);
  }
  podporyNaWierzchu();
}

// The filled fields of layer j (0-based) with provided steel: a triangle
// gets the line from its first corner to the middle of the opposite side,
// a quadrilateral the lines between its first and third and its second
// and fourth corners.
void KreskujZadane(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, std::size_t j) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TStanPlaskich& p = w.Plaskie;
  UstawPioro(w, c, 1, Kolor(w, KolorSrebrny), ui::psSolid, 8, ui::clBlack, 0, Kolor(w, KolorTla), ui::bsClear);
  for (std::size_t e = 1; e <= s.ZbrojenieWPunktach.size() && e < p.ElementyNaMapie.size(); ++e) {
    if (!p.ElementyNaMapie[e] || !ElementPlaskiWidoczny(w, static_cast<int>(e))) continue;
    if (!(s.ZbrojenieWPunktach[e - 1].Zadane[j] > 0)) continue;
    std::array<ui::TPoint, 5> P{};
    int ile = 0;
    if (!PunktyElementuWRamce(w, szerokosc, wysokosc, static_cast<std::int32_t>(e), P, ile) || ile < 3) continue;
    if (ile == 3) {
      c.MoveTo(P[0].X, P[0].Y);
      c.LineTo((P[1].X + P[2].X) / 2, (P[1].Y + P[2].Y) / 2);
    } else {
      c.MoveTo(P[0].X, P[0].Y);
      c.LineTo(P[2].X, P[2].Y);
      c.MoveTo(P[1].X, P[1].Y);
      c.LineTo(P[3].X, P[3].Y);
    }
  }
}

// The sets and thicknesses for the labels. The painters run on every
// repaint and show no message: a damaged .ZBO only leaves the heading
// without the zone's bar diameter and cover.
void ZestawyIGrubosci(Wyniki& w, std::vector<TZbrojenieObszaru>& zestawy, std::vector<TGrubosc>& grubosci) {
  static_cast<void>(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zestawy));  // a damaged file gives its whole records
  static_cast<void>(w.Plik("GRU", sizeof(TGrubosc)).CzytajWszystkie(grubosci));  // a damaged file gives its whole records
}

}  // namespace

void RysujZleZbrojenie(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  if (!w.Warstwa.Zbrojenie || s.ElementyZlegoZbrojenia.empty() || Tarcza(w)) return;
  const int kod = WybranaWarstwaZbrojenia(w);
  if (kod < 1 || kod > 4) return;
  for (const std::array<std::int32_t, 4>& r : s.ElementyZlegoZbrojenia) {
    const std::int32_t e = r[static_cast<std::size_t>(kod - 1)];
    if (e >= 1) WyroznijElementZEtykieta(w, c, szerokosc, wysokosc, e, "Złe zbrojenie");
  }
  c.Brush.Style = ui::bsClear;
}

void RysujPolaZaznaczone(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  if (!w.Warstwa.Zbrojenie || !s.Menu.Dozbrajanie || s.PolaZaznaczone.empty()) return;
  const int n = std::min(static_cast<int>(w.ElementyPlaskie.size()), static_cast<int>(s.PolaZaznaczone.size()));
  UstawPioro(w, c, 2, Kolor(w, KolorNiebieski), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorNiebieski),
             ui::bsBDiagonal);
  for (int e = 1; e <= n; ++e) {
    if (s.PolaZaznaczone[static_cast<std::size_t>(e - 1)] != 1 || !ElementPlaskiWidoczny(w, e)) continue;
    std::array<ui::TPoint, 5> P{};
    int ile = 0;
    if (!PunktyElementuWRamce(w, szerokosc, wysokosc, e, P, ile) || ile < 3) continue;
    c.Polygon(std::vector<ui::TPoint>(P.begin(), P.begin() + ile));
  }
  c.Brush.Style = ui::bsClear;
}

void RysujZbrojenie(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TStanPlaskich& p = w.Plaskie;
  const TMenuZelbetu& m = s.Menu;
  const int E = static_cast<int>(w.ElementyPlaskie.size());
  if (s.ZbrojenieWPunktach.empty()) {
    RysujModel(w, c, szerokosc, wysokosc);
    NapisNaSrodku(w, c, szerokosc, wysokosc, Tarcza(w) ? "Nie ma zbrojenia tarczy" : "Nie ma zbrojenia płyty");
    return;
  }
  const int warstwa = WarstwaZbrojenia(w);
  p.NumerSkladowej = static_cast<std::uint8_t>(warstwa);
  std::vector<TZbrojenieObszaru> zestawy;
  std::vector<TGrubosc> grubosci;
  ZestawyIGrubosci(w, zestawy, grubosci);
  p.JednostkaMapy = JednostkaZbrojenia(m);
  if (p.Okno.UkryjLegendeBarw) p.Okno.UkryjLegendeBarw();
  if (p.Okno.UkryjLegendeWartosci) p.Okno.UkryjLegendeWartosci();
  p.LegendaMapy = !m.ScinanieZelb && !m.MiejscaEC;
  // Elements without a design set make the whole model a fragment: the
  // mesh outline lies under this picture and, while "Zarys siatki" is
  // checked, under every later one.
  if (w.Rysunek.StanFragmentu == 0 &&
      std::any_of(s.ZbrojenieWPunktach.begin(), s.ZbrojenieWPunktach.end(),
                  [](const TZbrojeniePlyty& z) { return z.Miejsce == 0; })) {
    w.Rysunek.StanFragmentu = 1;
    RysujZarysSiatki(w, c, szerokosc, wysokosc);
  }
  p.ElementyNaMapie.assign(static_cast<std::size_t>(E) + 1, 0);
  p.WartosciElementowMapy.assign(static_cast<std::size_t>(E) + 1, 0);
  // The elements of the places shown (every designed element when none is
  // chosen).
  auto liczy = [&](int e) {
    const int z = s.ZbrojenieWPunktach[static_cast<std::size_t>(e - 1)].Miejsce;
    return z != 0 && (s.BiezaceMiejsca.empty() ||
                      std::find(s.BiezaceMiejsca.begin(), s.BiezaceMiejsca.end(), z) != s.BiezaceMiejsca.end());
  };
  // The shear view of a plate: the places of shear reinforcement alone.
  if (m.ScinanieZelb && !Tarcza(w)) {
    RysujScinanieZbrojenia(w, c, szerokosc, wysokosc, grubosci);
    return;
  }
  const int n = std::min(E, static_cast<int>(s.ZbrojenieWPunktach.size()));
  const bool wezly = m.MomentyZelb && m.JakPokazac != 4;
  const std::size_t j = static_cast<std::size_t>(warstwa - 1);
  if (m.StrefyZelb) {
    RysujModel(w, c, szerokosc, wysokosc);
  } else if (!wezly) {
    p.WartosciMapy.assign(static_cast<std::size_t>(E) + 1, 0);
    p.SrednicePretowElementow.assign(static_cast<std::size_t>(E) + 1, 0);
    for (int e = 1; e <= n; ++e) {
      if (!liczy(e)) continue;
      const TZbrojeniePlyty& z = s.ZbrojenieWPunktach[static_cast<std::size_t>(e - 1)];
      const std::size_t g = w.ElementyPlaskie[static_cast<std::size_t>(e - 1)].Grubosc;
      const double h = g >= 1 && g <= grubosci.size() ? grubosci[g - 1].h : 0;
      // The bars of the set where the required steel is shown or none is
      // provided, else the element's own.
      double d = z.Srednice[j], otulina = z.Otuliny[j];
      if ((m.NiezbedneZbr || !(z.Zadane[j] > 0)) && z.Miejsce <= zestawy.size())
        d = zestawy[z.Miejsce - 1].Srednica[j], otulina = zestawy[z.Miejsce - 1].Otulina[j];
      const double v = WartoscZbrojeniaElementu(w, z, warstwa, h, otulina, d);
      p.WartosciMapy[static_cast<std::size_t>(e)] = v;
      p.SrednicePretowElementow[static_cast<std::size_t>(e)] = d;
      // Steel below the base mesh (-1) is not drawn.
      p.ElementyNaMapie[static_cast<std::size_t>(e)] = m.MomentyZelb ? v != 0 : v > 0;
    }
    w.Rysunek.MnoznikLiczb = 1;
    // The classes' legend goes with a map, but not with the XY zones of a
    // wall.
    p.LegendaMapy = p.LegendaMapy && !(Tarcza(w) && m.StrefyXY);
    if (m.JakPokazac == 4) {
      // "Liczby": each element's number (a percentage in hundredths); the
      // elements with provided steel cross-hatched while provided or added
      // steel is shown, unless "Bez kratki".
      // With the design moments shown, the elements that need and have no
      // steel in the layer are hatched too.
      const bool zadane = (m.ZadaneZbr || m.DodaneZbr || m.DoSiatki) && !m.BezKratki;
      if ((zadane || m.MomentyZelb) && j < 4)
        for (int e = 1; e <= n; ++e) {
          if (!liczy(e) || !ElementPlaskiWidoczny(w, e)) continue;
          const TZbrojeniePlyty& z = s.ZbrojenieWPunktach[static_cast<std::size_t>(e - 1)];
          const bool bezStali = !(z.Pola[j] > 0) && !(z.Zadane[j] > 0);
          if (!(zadane && z.Zadane[j] > 0) && !(m.MomentyZelb && bezStali)) continue;
          std::array<ui::TPoint, 5> P{};
          int ile = 0;
          if (!PunktyElementuWRamce(w, szerokosc, wysokosc, e, P, ile) || ile < 3) continue;
          UstawPioro(w, c, 1, Kolor(w, KolorGranatowy), ui::psSolid, 8, Kolor(w, KolorGranatowy), 0, ui::clSilver,
                     ui::bsDiagCross);
          c.Polygon(std::vector<ui::TPoint>(P.begin(), P.begin() + ile));
        }
      c.Brush.Style = ui::bsClear;
      if (m.ProcentZbr) w.Rysunek.MnoznikLiczb = 100;
      RysujLiczbyWartosci(w, c, szerokosc, wysokosc);
    } else if (m.JakPokazac == 3) {
      RysujWidokElementow(w, c, szerokosc, JednostkaZbrojenia(m), wysokosc);
    } else if (m.JakPokazac == 2) {
      // The steel quantities as the borders of their classes' zones.
      p.GraniceKlas.clear();
      bool przedzialy = false;
      RysujStrefyWartosci(w, c, szerokosc, przedzialy, wysokosc);
    } else {
      RysujMapeElementow(w, c, szerokosc, wysokosc);
      // While own bars are given, "Zbrojenie zadane" crosses out the filled
      // fields that have provided steel in the layer.
      if (m.ZadajZbr && m.Kreskowanie) KreskujZadane(w, c, szerokosc, wysokosc, j);
    }
  } else {
    // The design moments as node values: the mean of the elements that
    // meet at a node.
    const int NP = static_cast<int>(w.WspolrzedneWezlow.size());
    p.WartosciMapy.assign(static_cast<std::size_t>(NP) + 1, 0);
    std::vector<int> ile(static_cast<std::size_t>(NP) + 1, 0);
    for (int e = 1; e <= n; ++e) {
      if (!liczy(e) || !ElementPlaskiWidoczny(w, e)) continue;
      const double v = s.ZbrojenieWPunktach[static_cast<std::size_t>(e - 1)].Momenty[warstwa - 1];
      p.WartosciElementowMapy[static_cast<std::size_t>(e)] = v;
      p.ElementyNaMapie[static_cast<std::size_t>(e)] = v != 0;
      if (v == 0) continue;
      for (std::int32_t k : w.ElementyPlaskie[static_cast<std::size_t>(e - 1)].Wezly) {
        if (k <= 0 || k > NP) continue;
        p.WartosciMapy[static_cast<std::size_t>(k)] += v;
        ++ile[static_cast<std::size_t>(k)];
      }
    }
    for (int k = 1; k <= NP; ++k)
      if (ile[static_cast<std::size_t>(k)] > 1) p.WartosciMapy[static_cast<std::size_t>(k)] /= ile[static_cast<std::size_t>(k)];
    p.LegendaMapy = m.JakPokazac != 2 && m.JakPokazac != 3;
    if (m.JakPokazac == 2)
      RysujWarstwice(w, c, szerokosc, wysokosc);
    else if (m.JakPokazac == 3)
      // The bottom layers' moments stand up, the top layers' hang down.
      RysujWidokRzednych(w, c, szerokosc, wysokosc, warstwa <= 2 ? 1 : -1);
    else
      RysujMapeBarwna(w, c, szerokosc, wysokosc);
  }
  // The walls above 4 % under EN.
  if (w.NaglowekZadania.KodBetonu == 1 && w.TypModelu() == TypModeluZadania::Tarcza && (warstwa == 1 || warstwa == 2))
    RysujZnakiPonad4(w, c, szerokosc, wysokosc, warstwa, liczy);
  if (!m.MomentyZelb && j < 4 && s.WarstwaPrzeciazona[j])
    RysujStrefyPrzeciazone(w, c, szerokosc, wysokosc, warstwa, liczy);
  OpisZbrojenia(w, c, szerokosc, warstwa, zestawy);
  // The direction of the bars, for the set chosen or the task's only one.
  if (s.NrMiejsca > 0 || zestawy.size() == 1) RysujZnakKierunkuZbrojenia(w, c, szerokosc, wysokosc);
  // A plate's beam designed with its reinforcement: named at the bottom
  // right of the picture.
  if (w.TypModelu() == TypModeluZadania::Plyta && w.Okno.BelkaZeZbrojeniem && w.Okno.BelkaZeZbrojeniem()) {
    const TStanRysunku& r = w.Rysunek;
    const ui::Color tlo = Kolor(w, KolorTla);
    UstawPioro(w, c, 1, tlo, ui::psSolid, 8, ui::clNavy, ui::fsBold, tlo, ui::bsSolid);
    const std::string t = "Belka ze zbrojeniem";
    c.TextOut(r.LewyMargines + szerokosc - 8 - c.TextWidth(t), r.GornyMargines + wysokosc - 8 - c.TextHeight(t), t);
  }
  // Nothing reinforced in the state shown: said once, over the picture.
  if (s.BrakZbrojeniaDoZgloszenia) {
    const TypModeluZadania typ = w.TypModelu();
    const bool plyty = typ == TypModeluZadania::Plyta || (typ == TypModeluZadania::Powloka && m.StanPlytowy);
    const bool tarczy = typ == TypModeluZadania::Tarcza || (typ == TypModeluZadania::Powloka && m.StanTarczowy);
    const char* brak = plyty && !s.JestZbrojeniePlytowe    ? "Nie ma zbrojenia płyty"
                       : tarczy && !s.JestZbrojenieTarczowe ? "Nie ma zbrojenia tarczy"
                                                            : nullptr;
    if (brak) {
      NapisNaSrodku(w, c, szerokosc, wysokosc, brak);
      s.BrakZbrojeniaDoZgloszenia = false;
    }
  }
}

void RysujOdczytyZbrojeniaWMiejscach(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  if (w.ZelbetPlyt.ZbrojenieWPunktach.empty()) return;
  std::vector<TZbrojenieObszaru> zestawy;
  std::vector<TGrubosc> grubosci;
  ZestawyIGrubosci(w, zestawy, grubosci);
  RysujOdczytyZbrojenia(w, c, szerokosc, wysokosc, zestawy, grubosci);
}

}  // namespace qd6::wyniki
