#include "editor/okno/podpory/rysunek_podloza.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/geometria.h"
#include "editor/okno/geometria_elementow.h"
#include "editor/okno/mapy_plaskich.h"
#include "editor/okno/edycja/rysunek_przegubow.h"
#include "editor/okno/szkic.h"
#include "common/liczby.h"
#include "editor/okno/widok.h"
#include "editor/okno/wektory_wartosci.h"
#include "common/typ_modelu.h"

namespace qd6::edytor {

namespace {

TPunkt3 PunktRysunekPodloza(const Edytor& e, std::int32_t w) {
  const TWezel& p = e.WspolrzedneWezlow[w - 1];
  return {p.x, p.y, p.z};
}

// The screen direction of the global vector v by the view matrix.
void NaEkranRysunekPodloza(Edytor& e, const double v[3], double& dx, double& dy) {
  const double* m = e.Naglowek().MacierzWidoku;
  dx = m[0] * v[0] + m[1] * v[1] + m[2] * v[2];
  dy = m[3] * v[0] + m[4] * v[1] + m[5] * v[2];
}

// The subgrade of bars: along each shown bar on the subgrade, every 6
// pixels, an arrow out of the bar for each stiffness across it, as long as
// −30 × stiffness / K pixels. The main stiffness (offset 48) acts across
// the bar's stored local y axis, the second (offset 56) across its local z
// axis; models that bend in one plane have the main one only.
void RysujPodlozePretow(ui::Canvas& c, Edytor& e, const std::vector<TPodlozeElementu>& egr,
                        const std::map<std::uint8_t, TPodloze>& typy, double K) {
  const StanRysunku& s = e.Rysunek;
  const TypModeluZadania typ = e.TypModelu();
  const bool przestrzenny = typ == TypModeluZadania::Rama3D || typ == TypModeluZadania::Powloka;
  UstawPioroSzkicu(e, c, 1, s.KolorFioletowy, ui::psSolid, 8, s.KolorFioletowy, 0, s.KolorTla, ui::bsClear);
  for (const TPodlozeElementu& g : egr) {
    // In a shell only the bar records (nodes given) are bars.
    if (typ == TypModeluZadania::Powloka && g.Wezel1 <= 0) continue;
    if (g.Element < 1 || static_cast<std::size_t>(g.Element) > e.ElementyPretowe.size() || !PretWidoczny(e, g.Element))
      continue;
    const auto it = typy.find(g.Opis);
    if (it == typy.end()) continue;
    const TPret& pret = e.ElementyPretowe[g.Element - 1];
    TMacierz3 osie{};
    ui::TPoint a, b;
    if (!OsieLokalnePreta(e, pret, osie) || !PunktyPreta(e, g.Element, a, b)) continue;
    // Column k of the axes is local axis k in global coordinates.
    struct Strzalka {
      double dx, dy, dlugosc;
    };
    std::vector<Strzalka> strzalki;
    auto dodaj = [&](int os, double k) {
      if (!(k > 0)) return;
      const double v[3] = {osie[0][os], osie[1][os], osie[2][os]};
      Strzalka z{0, 0, -30 * k / K};
      NaEkranRysunekPodloza(e, v, z.dx, z.dy);
      strzalki.push_back(z);
    };
    dodaj(1, it->second.C);
    if (przestrzenny) dodaj(2, it->second.Wartosc56);
    const double L = std::hypot(b.X - a.X, b.Y - a.Y);
    for (double d = 0; d <= L; d += 6) {
      const double u = L > 0 ? d / L : 0;
      const int x = static_cast<int>(std::lround(a.X + (b.X - a.X) * u));
      const int y = static_cast<int>(std::lround(a.Y + (b.Y - a.Y) * u));
      for (const Strzalka& z : strzalki) RysujSymbolSily(e, c, x, y, z.dlugosc, z.dx, z.dy, 1, "", false, false, false);
      if (L == 0) break;
    }
  }
}

// The subgrade of plates and shells: each shown plane element the value of
// its description, drawn by the display chosen in the subgrade menu.
void RysujPodlozePlaskich(ui::Canvas& c, Edytor& e, const std::vector<TPodlozeElementu>& egr,
                          const std::map<std::uint8_t, double>& wartosci, const std::map<std::uint8_t, TPodloze>& typy,
                          int szerokosc, int wysokosc) {
  const TypModeluZadania typ = e.TypModelu();
  const std::uint8_t rodzaj = e.Naglowek().RodzajPodloza;
  WartosciPlaskich w;
  w.Wartosc.assign(e.ElementyPlaskie.size(), 0);
  w.Zaznaczony.assign(e.ElementyPlaskie.size(), 0);
  bool jest = false;
  for (const TPodlozeElementu& g : egr) {
    if (typ != TypModeluZadania::Plyta && g.Wezel1 != 0) continue;
    if (g.Element < 1 || static_cast<std::size_t>(g.Element) > w.Wartosc.size() || !ElementPlaskiWidoczny(e, g.Element))
      continue;
    const auto it = wartosci.find(g.Opis);
    if (it == wartosci.end()) continue;
    double v = it->second;
    // The arrows of a one-sided homogeneous subsoil in shells point the
    // other way.
    if (e.Rysunek.PokazPodloza == 4 && typ == TypModeluZadania::Powloka && rodzaj >= 2) {
      const auto t = typy.find(g.Opis);
      if (t != typy.end() && t->second.Wartosc64 == 0) v = -v;
    }
    w.Wartosc[g.Element - 1] = v;
    w.Zaznaczony[g.Element - 1] = 1;
    jest = true;
  }
  if (!jest) return;
  const std::string jednostka = rodzaj == 1 ? "" : rodzaj == 2 ? "MPa" : "MPa/m";
  switch (e.Rysunek.PokazPodloza) {
    case 1: RysujMapeKolorowPlaskich(e, c, w, jednostka); break;
    case 2: RysujSlupkiWartosci(e, c, w, MnoznikWartosci(e, "SkalaPod") * 30, jednostka.c_str(), true); break;
    case 3: RysujBrzegiWartosci(e, c, w, szerokosc, wysokosc, jednostka); break;
    default: {
      double odniesienie = 0;
      for (const auto& [opis, v] : wartosci) odniesienie = std::max(odniesienie, v);
      RysujWektoryPodloza(e, c, w, odniesienie, szerokosc, wysokosc);
      break;
    }
  }
}

}  // namespace



void RysujPodloze(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc) {
  const StanRysunku& s = e.Rysunek;
  PlikiZadania& pl = e.Pliki();
  if (!pl.TGR.Istnieje()) return;
  std::vector<TPodloze> tgr;
  static_cast<void>(CzytajRekordy(pl.TGR, tgr));  // read only: a damaged file gives its whole records
  const std::uint8_t rodzaj = e.Naglowek().RodzajPodloza;
  // One value a description: the layers of a subsoil share their number.
  std::map<std::uint8_t, double> wartosci;
  double Smax = 0;
  for (const TPodloze& t : tgr) {
    if (wartosci.count(t.Numer)) continue;
    double v = rodzaj == 1 ? t.Numer : t.C;
    if (rodzaj == 3 && t.Wartosc68 > 0) v = std::max({static_cast<double>(t.C), static_cast<double>(t.Wartosc52),
                                                      static_cast<double>(t.Wartosc56)});
    wartosci[t.Numer] = v;
    Smax = std::max(Smax, v);
  }
  const TypModeluZadania typ = e.TypModelu();
  const auto& pw = e.Widok.PunktyWezlow;
  std::vector<TPodlozeElementu> egr;
  if (pl.EGR.Istnieje()) static_cast<void>(CzytajRekordy(pl.EGR, egr));  // read only: a damaged file gives its whole records
  std::map<std::uint8_t, TPodloze> typy;
  for (const TPodloze& t : tgr) typy.emplace(t.Numer, t);
  const bool plaskiModel = typ == TypModeluZadania::OsiowaSymetria || typ == TypModeluZadania::Tarcza;
  if (Smax != 0 && !plaskiModel) {
    const bool pretyPowloki = typ == TypModeluZadania::Powloka &&
                              std::any_of(egr.begin(), egr.end(), [](const TPodlozeElementu& g) { return g.Wezel1 > 0; });
    if (ModelPretowy(typ) || pretyPowloki) RysujPodlozePretow(c, e, egr, typy, Smax);
    if (!ModelPretowy(typ)) RysujPodlozePlaskich(c, e, egr, wartosci, typy, szerokosc, wysokosc);
  }
  if (Smax != 0 && plaskiModel && !egr.empty()) {
    const double* m = e.Naglowek().MacierzWidoku;
    UstawPioroSzkicu(e, c, 1, s.KolorFioletowy, ui::psSolid, 8, s.KolorFioletowy, 0, s.KolorTla, ui::bsClear);
    const std::int32_t lw = e.LiczbaWezlow();
    for (const TPodlozeElementu& g : egr) {
      const std::int32_t a = g.Wezel1, b = g.Wezel2;
      if (g.Element < 1 || static_cast<std::size_t>(g.Element) > e.ElementyPlaskie.size() ||
          !ElementPlaskiWidoczny(e, g.Element) || a < 1 || b < 1 || a > lw || b > lw ||
          static_cast<std::size_t>(std::max(a, b)) > pw.size())
        continue;
      const auto it = wartosci.find(g.Opis);
      if (it == wartosci.end()) continue;
      // The element's node off the side says on which side the element is.
      std::int32_t trzeci = 0;
      for (std::int32_t w : e.ElementyPlaskie[g.Element - 1].Wezly)
        if (w > 0 && w <= lw && w != a && w != b) {
          trzeci = w;
          break;
        }
      TMacierz3 osie{};
      if (trzeci == 0 || !NormalnaTrojkata(PunktRysunekPodloza(e, a), PunktRysunekPodloza(e, b), PunktRysunekPodloza(e, trzeci), osie)) continue;
      const double* y = osie[1].data();
      const double dx = m[0] * y[0] + m[1] * y[1] + m[2] * y[2], dy = m[3] * y[0] + m[4] * y[1] + m[5] * y[2];
      // Lines every 6 pixels along the side, pointing away from the element.
      const ui::TPoint qa = pw[a - 1], qb = pw[b - 1];
      const double L = std::hypot(qb.X - qa.X, qb.Y - qa.Y);
      const int n = static_cast<int>(L / 6);
      const double dlugosc = -30 * it->second / Smax;
      for (int i = 0; i <= n; ++i) {
        const double u = L > 0 ? 6.0 * i / L : 0;
        const int x = static_cast<int>(std::lround(qa.X + (qb.X - qa.X) * u));
        const int yy = static_cast<int>(std::lround(qa.Y + (qb.Y - qa.Y) * u));
        RysujSymbolSily(e, c, x, yy, dlugosc, dx, dy, 0, "", false, false, false);
      }
    }
  }
  // The springs of a layered subsoil, one a node (its stiffness over its
  // area, MPa/m): a colour map with "Kolory", prisms with "Słupki".
  const PlikZadania plikWgr(e.zadanie.Sciezka("WGR"), sizeof(TWarstwaPodloza));
  if (plikWgr.Istnieje() && (e.Rysunek.PokazPodloza == 1 || e.Rysunek.PokazPodloza == 2)) {
    std::vector<TWarstwaPodloza> wgr;
    static_cast<void>(CzytajRekordy(plikWgr, wgr));  // read only: a damaged file gives its whole records
    std::map<std::int32_t, double> k;
    for (const TWarstwaPodloza& w : wgr)
      if (w.Pole > 0) k[w.Wezel] = w.Sztywnosc / w.Pole / 1000;
    if (e.Rysunek.PokazPodloza == 1) RysujMapeWartosciWezlow(c, e, k, szerokosc, wysokosc, "MPa/m");
    else RysujSlupkiWezlowe(c, e, k, "MPa/m");
  }
  const char* tytul = rodzaj == 1 ? "Podłoże uwarstwione" : rodzaj == 2 ? "Podłoże jednorodne"
                                    : rodzaj == 3 ? "Podłoże Winklera" : nullptr;
  if (tytul) {
    UstawPioroSzkicu(e, c, 1, s.KolorNiebieski, ui::psSolid,
                     s.CelRysunku > 0 ? RozmiarCzcionki(s.IndeksCzcionkiOpisow) : 8, s.KolorNiebieski, 0,
                     s.KolorTla, ui::bsClear);
    c.TextOut(s.PoczatekRamkiX + 2, s.PoczatekRamkiY + 2, tytul);
  }
  RysujOdczytyPodloza(e, c);
}


void RysujPodporyNieliniowe(Edytor& e, ui::Canvas& c) {
  const StanRysunku& s = e.Rysunek;
  const auto& pw = e.Widok.PunktyWezlow;
  const std::int32_t lw = std::min<std::int32_t>(e.LiczbaWezlow(), static_cast<std::int32_t>(pw.size()));
  UstawPioroSzkicu(e, c, 3, s.KolorFioletowy, ui::psSolid, 8, s.KolorFioletowy, 0, s.KolorTla, ui::bsClear);
  const auto kwadrat = [&](std::int32_t w) {
    if (w < 1 || w > lw) return;
    const ui::TPoint q = pw[w - 1];
    c.Rectangle(q.X - 5, q.Y - 5, q.X + 5, q.Y + 5);
  };
  PlikiZadania& pl = e.Pliki();
  if (pl.PTX.Istnieje()) {
    std::vector<TOpisPodpory> ptx;
    static_cast<void>(CzytajRekordy(pl.PTX, ptx));  // read only: a damaged file gives its whole records
    for (const TOpisPodpory& o : ptx)
      if (o.GraniceDodatnie[0] >= 0 || o.GraniceDodatnie[1] >= 0 || o.GraniceDodatnie[2] >= 0) kwadrat(o.Wezel);
  }
  if (pl.NPD.Istnieje()) {
    std::vector<TPodporaNieliniowa> npd;
    static_cast<void>(CzytajRekordy(pl.NPD, npd));  // read only: a damaged file gives its whole records
    for (const TPodporaNieliniowa& n : npd)
      if (std::any_of(e.PodporyWezlow.begin(), e.PodporyWezlow.end(),
                      [&n](const TPodpora& p) { return p.Wezel == n.Wezel; }))
        kwadrat(n.Wezel);
  }
}

bool OdczytDotyczyPodloza(const Edytor& e, const TOdczytRysunku& o, const TPodlozeElementu& g) {
  const TypModeluZadania typ = static_cast<TypModeluZadania>(e.zadanie.Naglowek.TypModelu);
  const bool pret = o.PiszNumer == 1;
  if (ModelPretowy(typ)) return pret && g.Element == o.Numer;
  if (typ == TypModeluZadania::OsiowaSymetria || typ == TypModeluZadania::Tarcza)
    return g.Wezel1 == o.Numer || g.Wezel2 == o.Numer;
  if (typ == TypModeluZadania::Plyta) return !pret && g.Element == o.Numer;
  if (typ == TypModeluZadania::Powloka) {
    if (e.zadanie.Naglowek.TylkoTarcza) return g.Wezel1 == o.Numer || g.Wezel2 == o.Numer;
    return g.Element == o.Numer && (pret ? g.Wezel1 > 0 : g.Wezel1 == 0);
  }
  return false;
}

namespace {

std::string LiczbaRysunekPodloza(const Edytor& e, double v) { return FormatujWartosc(e.Liczby, 0, 4, 4, v); }

// The lines of a description in a read-out.
std::vector<std::string> LinieOpisuPodloza(const Edytor& e, const TPodloze& t, bool pret) {
  const std::uint8_t rodzaj = e.zadanie.Naglowek.RodzajPodloza;
  const TypModeluZadania typ = static_cast<TypModeluZadania>(e.zadanie.Naglowek.TypModelu);
  std::vector<std::string> l;
  if (rodzaj == 1) {
    l.push_back("Nr=" + std::to_string(t.Numer) + "(" + t.Opis.Tekst() + ")");
  } else if (rodzaj == 2) {
    l.push_back("E=" + LiczbaRysunekPodloza(e, t.C) + "MPa");
    l.push_back("ni=" + LiczbaRysunekPodloza(e, t.Wartosc52));
    l.push_back("ga=" + LiczbaRysunekPodloza(e, t.CiezarObjetosciowy) + "kN/m3");
    if (typ == TypModeluZadania::Powloka) {
      l.push_back("styczne=" + LiczbaRysunekPodloza(e, t.Wartosc68));
      if (t.Wartosc80 > 0) l.push_back("Tarcie:" + LiczbaRysunekPodloza(e, t.Wartosc80));
    }
  } else if (rodzaj == 3) {
    if (typ == TypModeluZadania::Rama3D || (typ == TypModeluZadania::Powloka && pret)) {
      // x′ along the bar; the main stiffness lies across y′, or across z′
      // as the European axes name it.
      const bool en = e.Materialy.UkladWspEN;
      l.push_back("Cx`/y`/z`=" + LiczbaRysunekPodloza(e, t.Wartosc52) + "/" + LiczbaRysunekPodloza(e, en ? t.Wartosc56 : t.C) + "/" +
                  LiczbaRysunekPodloza(e, en ? t.C : t.Wartosc56) + " MPa/m");
    } else {
      l.push_back("C=" + LiczbaRysunekPodloza(e, t.C) + "MPa/m");
      if (t.Styczne) l.push_back("Styczne:" + LiczbaRysunekPodloza(e, t.Wartosc52) + "MPa/m");
      if (t.Wartosc80 > 0) l.push_back("Tarcie:" + LiczbaRysunekPodloza(e, t.Wartosc80));
    }
  }
  if (t.Jednostronne) l.push_back("Jstr:" + LiczbaRysunekPodloza(e, t.GranicaOdrywania) + "kPa");
  if (t.Ograniczone) l.push_back("Gran:" + LiczbaRysunekPodloza(e, t.GranicaOdrywania) + "/" + LiczbaRysunekPodloza(e, t.GranicaNosnosci) + "kPa");
  return l;
}

}  // namespace

void RysujOdczytyPodloza(Edytor& e, ui::Canvas& c) {
  PlikiZadania& pl = e.Pliki();
  if (!pl.TGR.Istnieje() || !e.Podpory.PokazOdczytyPodloza) return;
  if (std::none_of(e.Opisy.OdczytyRysunku.begin(), e.Opisy.OdczytyRysunku.end(),
                   [](const TOdczytRysunku& o) { return o.Rodzaj == kOdczytPodloza; }))
    return;
  std::vector<TPodloze> tgr;
  std::vector<TPodlozeElementu> egr;
  static_cast<void>(CzytajRekordy(pl.TGR, tgr));  // read only: a damaged file gives its whole records
  static_cast<void>(CzytajRekordy(pl.EGR, egr));  // read only: a damaged file gives its whole records
  const TypModeluZadania typ = e.TypModelu();
  const bool wezly = typ == TypModeluZadania::OsiowaSymetria || typ == TypModeluZadania::Tarcza ||
                     (typ == TypModeluZadania::Powloka && e.Naglowek().TylkoTarcza);
  const StanWidoku& w = e.Widok;
  for (TOdczytRysunku& o : e.Opisy.OdczytyRysunku) {
    if (o.Rodzaj != kOdczytPodloza) continue;
    const auto& punkty = wezly ? w.PunktyWezlow : o.PiszNumer == 1 ? w.PunktySrodkowPretow : w.PunktySrodkowPlaskich;
    if (o.Numer < 1 || static_cast<std::size_t>(o.Numer) > punkty.size()) continue;
    if (!wezly && (o.PiszNumer == 1 ? !PretWidoczny(e, o.Numer) : !ElementPlaskiWidoczny(e, o.Numer))) continue;
    std::vector<std::string> linie;
    for (const TPodlozeElementu& g : egr) {
      if (!OdczytDotyczyPodloza(e, o, g)) continue;
      const auto t = std::find_if(tgr.begin(), tgr.end(), [&](const TPodloze& x) { return x.Numer == g.Opis; });
      if (t == tgr.end()) continue;
      for (const std::string& l : LinieOpisuPodloza(e, *t, o.PiszNumer == 1))
        if (std::find(linie.begin(), linie.end(), l) == linie.end()) linie.push_back(l);
    }
    if (!linie.empty()) RysujEtykieteOdczytu(e, c, punkty[static_cast<std::size_t>(o.Numer - 1)], linie, o);
  }
}

}  // namespace qd6::edytor
