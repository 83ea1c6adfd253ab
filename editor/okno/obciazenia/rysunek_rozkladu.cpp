#include "editor/okno/obciazenia/rysunek_rozkladu.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "common/liczby.h"
#include "common/typ_modelu.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/okno/obciazenia/rysunek_obciazen.h"
#include "editor/okno/edycja/rysunek_przegubow.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"

namespace qd6::edytor {

namespace {

// The sixteen colours of the fields, in their order.
ui::Color KolorPola(const Edytor& e, std::size_t i) {
  static const ui::Color kolory[16] = {ui::clBlack,  ui::clAqua, ui::clFuchsia, ui::clBlue,   ui::clYellow, ui::clLime,
                                       ui::clRed,    ui::clMaroon, ui::clGreen, ui::clOlive,  ui::clNavy,   ui::clPurple,
                                       ui::clTeal,   ui::clGray, ui::clWhite,   ui::clSilver};
  const ui::Color k = kolory[i % 16];
  // A colour that would vanish on the background gives way.
  return k == e.Rysunek.KolorTla ? ui::clHighlight : k;
}

// The element of a field label shown, or 0.
bool ElementWidoczny(const Edytor& e, const StanRozkladuNaSzkicu& r, std::int32_t n) {
  return r.NaPretach ? PretWidoczny(e, n) : ElementPlaskiWidoczny(e, n);
}

// The screen point of a field label: the bar's middle or the element's
// centre.
bool PunktEtykiety(const Edytor& e, const StanRozkladuNaSzkicu& r, std::int32_t n, ui::TPoint& p) {
  const auto& punkty = r.NaPretach ? e.Widok.PunktySrodkowPretow : e.Widok.PunktySrodkowPlaskich;
  if (n < 1 || static_cast<std::size_t>(n) > punkty.size() || !ElementWidoczny(e, r, n)) return false;
  p = punkty[static_cast<std::size_t>(n - 1)];
  return true;
}

std::int32_t PoleElementu(const StanRozkladuNaSzkicu& r, std::int32_t n) {
  return n >= 1 && static_cast<std::size_t>(n) <= r.PolaElementow.size() ? r.PolaElementow[n - 1] : 0;
}

// The outline of one field of plane elements: each edge, taken element by
// element, cancels an earlier entry of the same edge or is appended with its
// element, so the uses of an edge cancel in pairs (a line where three
// elements of the field meet stays, with the last of them). Each end is
// pulled a twentieth of the way to the centre of that element.
void RysujKrawedziePola(ui::Canvas& c, Edytor& e, const StanRozkladuNaSzkicu& r, std::int32_t pole) {
  const auto& pw = e.Widok.PunktyWezlow;
  const auto& srodki = e.Widok.PunktySrodkowPlaskich;
  struct KrawedzPola {
    std::int32_t Dolny, Gorny, Element;
    bool Zniesiona;
  };
  // The entries in the order they were made; a cancelled one is only
  // marked, and the map finds the standing entry of an edge at once.
  std::vector<KrawedzPola> krawedzie;
  std::map<std::pair<std::int32_t, std::int32_t>, std::size_t> stojace;
  for (std::size_t i = 0; i < e.ElementyPlaskie.size() && i < r.PolaElementow.size(); ++i) {
    const std::int32_t n = static_cast<std::int32_t>(i + 1);
    if (r.PolaElementow[i] != pole || !ElementPlaskiWidoczny(e, n)) continue;
    const TElementPlaski& el = e.ElementyPlaskie[i];
    int k = 0;
    while (k < 5 && el.Wezly[k] > 0) ++k;
    for (int j = 0; j < k; ++j) {
      const std::int32_t a = el.Wezly[j], b = el.Wezly[(j + 1) % k];
      const std::int32_t dolny = std::min(a, b), gorny = std::max(a, b);
      const auto [it, nowa] = stojace.try_emplace({dolny, gorny}, krawedzie.size());
      if (nowa) {
        krawedzie.push_back({dolny, gorny, n, false});
      } else {
        krawedzie[it->second].Zniesiona = true;
        stojace.erase(it);
      }
    }
  }
  for (const KrawedzPola& k : krawedzie) {
    if (k.Zniesiona || static_cast<std::size_t>(k.Gorny) > pw.size() || static_cast<std::size_t>(k.Element) > srodki.size()) continue;
    const ui::TPoint s = srodki[static_cast<std::size_t>(k.Element - 1)];
    auto przyciagnij = [&](ui::TPoint p) {
      return ui::TPoint{s.X + (p.X - s.X) * 19 / 20, s.Y + (p.Y - s.Y) * 19 / 20};
    };
    const ui::TPoint p = przyciagnij(pw[k.Dolny - 1]), q = przyciagnij(pw[k.Gorny - 1]);
    c.MoveTo(p.X, p.Y);
    c.LineTo(q.X, q.Y);
  }
}

// The value line of a field label: the components of the line loads of
// the bar (each the mean of its start and end value over the record's
// run), or the pressure of the element.
std::string LiniaWartosci(Edytor& e, const StanRozkladuNaSzkicu& r, std::int32_t n,
                          const std::vector<TObcLiniowe>& lib, const std::vector<TCisnienie>& cis) {
  std::string t;
  if (r.NaPretach) {
    std::vector<TTypLinii> typy;
    static_cast<void>(CzytajRekordy(e.Pliki().TYL, typy));  // read only: a damaged file gives its whole records
    const double prog = e.Naglowek().LiczbaMinimalna > 0 ? e.Naglowek().LiczbaMinimalna : 1e-6;
    const char* nazwy[3] = {"pX=", "pY=", "pZ="};
    for (const TObcLiniowe& l : lib) {
      if (l.Element != n || l.Typ < 1 || static_cast<std::size_t>(l.Typ) > typy.size()) continue;
      const TTypLinii& ty = typy[static_cast<std::size_t>(l.Typ - 1)];
      std::string rek;
      for (int k = 0; k < 3; ++k) {
        const double g = (ty.PoczatekSily[k] * l.Pozycja1 + ty.KoniecSily[k] * l.Pozycja2) / 2;
        if (std::fabs(g) <= prog) continue;
        rek += std::string(rek.empty() ? "" : "/") + nazwy[k] + FormatujWartosc(e.Liczby, 0, 4, 4, g);
      }
      if (!rek.empty()) t += rek + " kN/m";
    }
    return t;
  }
  std::vector<TTypObcCiaglego> typy;
  static_cast<void>(CzytajRekordy(e.Pliki().TYC, typy));  // read only: a damaged file gives its whole records
  for (const TCisnienie& rek : cis) {
    obciazenia::CisnienieElementu ce;
    if (rek.Element == n && obciazenia::PoliczCisnienie(e, rek, typy, ce))
      return FormatujWartosc(e.Liczby, 0, 4, 4, ce.p) + " kPa";
  }
  return t;
}

// The field labels: "n/" (with "Numer pola"), the field case, "." and the
// distributed case, and with "Wartość obciążenia" the load's line.
void RysujEtykietyPol(ui::Canvas& c, Edytor& e, bool zOpisem, const std::vector<TObcLiniowe>& lib,
                      const std::vector<TCisnienie>& cis) {
  const StanRozkladuNaSzkicu& r = e.Rysunek.Rozklad;
  int numer = 0;
  for (TOdczytRysunku& o : e.Opisy.OdczytyRysunku) {
    if (o.Rodzaj != kOdczytPolaRozkladu) continue;
    ++numer;
    ui::TPoint p;
    const std::int32_t pole = PoleElementu(r, o.Numer);
    if (pole == 0 || !PunktEtykiety(e, r, o.Numer, p)) continue;
    const std::string schemat = std::to_string(pole) + "." + std::to_string(r.Schemat);
    std::vector<std::string> linie;
    if (!zOpisem) {
      linie.push_back(std::to_string(numer) + "/" + schemat);
    } else {
      if (r.OpisNumerSchematu) linie.push_back((r.OpisNumerPola ? std::to_string(numer) + "/" : "") + schemat);
      if (r.OpisWartosci) {
        const std::string w = LiniaWartosci(e, r, o.Numer, lib, cis);
        if (!w.empty()) linie.push_back(w);
      }
    }
    if (!linie.empty()) RysujEtykieteOdczytu(e, c, p, linie, o);
  }
}

void RysujObrysy(ui::Canvas& c, Edytor& e, const StanRozkladuNaSzkicu& r) {
  const StanRysunku& s = e.Rysunek;
  for (std::size_t i = 0; i < r.UzytePola.size(); ++i) {
    const std::int32_t pole = r.UzytePola[i];
    UstawPioroSzkicu(e, c, 3, KolorPola(e, i), ui::psDash, 8, s.KolorNiebieski, 0, s.KolorTla, ui::bsSolid);
    if (!r.NaPretach) {
      RysujKrawedziePola(c, e, r, pole);
      continue;
    }
    for (std::size_t b = 0; b < e.ElementyPretowe.size() && b < r.PolaElementow.size(); ++b) {
      ui::TPoint p, q;
      if (r.PolaElementow[b] != pole || !PunktyPreta(e, static_cast<std::int32_t>(b + 1), p, q)) continue;
      if (!PretWidoczny(e, static_cast<std::int32_t>(b + 1))) continue;
      c.MoveTo(p.X, p.Y);
      c.LineTo(q.X, q.Y);
    }
  }
}

}  // namespace


void RysujPolaRozkladu(Edytor& e, ui::Canvas& c, int, int) {
  const StanRozkladuNaSzkicu& r = e.Rysunek.Rozklad;
  RysujObrysy(c, e, r);
  if (!r.PokazOdczytyZmienne) RysujEtykietyPol(c, e, false, {}, {});
}

void RysujObciazeniaRozlozone(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc) {
  const StanRozkladuNaSzkicu& r = e.Rysunek.Rozklad;
  PlikiZadania& pl = e.Pliki();
  const std::set<std::int32_t> pola(r.UzytePola.begin(), r.UzytePola.end());
  std::vector<TObcLiniowe> lib;
  std::vector<TCisnienie> cis;
  if (r.NaPretach) {
    // Without line-load types there is nothing of the distribution to draw.
    if (!pl.TYL.Istnieje()) return;
    std::vector<TObcLiniowe> wszystkie;
    static_cast<void>(CzytajRekordy(pl.LIB, wszystkie));  // read only: a damaged file gives its whole records
    for (const TObcLiniowe& l : wszystkie)
      if (pola.count(l.Schemat)) lib.push_back(l);
    RysujObciazeniaPretow(c, e, lib);
  } else {
    std::vector<TCisnienie> wszystkie;
    static_cast<void>(CzytajRekordy(pl.CIS, wszystkie));  // read only: a damaged file gives its whole records
    for (const TCisnienie& k : wszystkie)
      if (pola.count(k.Schemat)) cis.push_back(k);
    RysujCisnienia(c, e, cis, szerokosc, wysokosc);
  }
  RysujObrysy(c, e, r);
  RysujEtykietyPol(c, e, true, lib, cis);
}

void OdtworzPolaRozkladu(Edytor& e, std::int32_t s, bool naPretach) {
  StanRozkladuNaSzkicu& r = e.Rysunek.Rozklad;
  r.Schemat = s;
  r.NaPretach = naPretach;
  r.UzytePola.clear();
  std::vector<TSchematObciazen> war;
  static_cast<void>(CzytajRekordy(e.Pliki().WAR, war));  // read only: a damaged file gives its whole records
  for (std::size_t k = 0; k < war.size(); ++k)
    if (war[k].SchematZrodlowy == s) r.UzytePola.push_back(static_cast<std::int32_t>(k + 1));
  const std::set<std::int32_t> pola(r.UzytePola.begin(), r.UzytePola.end());
  r.PolaElementow.assign(naPretach ? e.ElementyPretowe.size() : e.ElementyPlaskie.size(), 0);
  auto przypisz = [&](std::int32_t el, std::int32_t schemat) {
    if (el >= 1 && static_cast<std::size_t>(el) <= r.PolaElementow.size() && pola.count(schemat))
      r.PolaElementow[static_cast<std::size_t>(el - 1)] = schemat;
  };
  if (naPretach) {
    std::vector<TObcLiniowe> lib;
    static_cast<void>(CzytajRekordy(e.Pliki().LIB, lib));  // read only: a damaged file gives its whole records
    for (const TObcLiniowe& l : lib) przypisz(l.Element, l.Schemat);
  } else {
    std::vector<TCisnienie> cis;
    static_cast<void>(CzytajRekordy(e.Pliki().CIS, cis));  // read only: a damaged file gives its whole records
    for (const TCisnienie& k : cis) przypisz(k.Element, k.Schemat);
  }
}

void UsunOpisyPol(Edytor& e) {
  std::erase_if(e.Opisy.OdczytyRysunku, [](const TOdczytRysunku& o) { return o.Rodzaj == kOdczytPolaRozkladu; });
}

void OznaczPolePrzyElementach(Edytor& e, const std::vector<std::int32_t>& elementy) {
  const StanRozkladuNaSzkicu& r = e.Rysunek.Rozklad;
  const auto& punkty = r.NaPretach ? e.Widok.PunktySrodkowPretow : e.Widok.PunktySrodkowPlaskich;
  double sx = 0, sy = 0;
  std::vector<std::int32_t> naSzkicu;
  for (std::int32_t n : elementy)
    if (n >= 1 && static_cast<std::size_t>(n) <= punkty.size()) {
      naSzkicu.push_back(n);
      sx += punkty[n - 1].X, sy += punkty[n - 1].Y;
    }
  if (naSzkicu.empty()) return;
  sx /= static_cast<double>(naSzkicu.size());
  sy /= static_cast<double>(naSzkicu.size());
  // The nearest by squared distance; the first one wins a tie.
  std::int32_t najblizszy = naSzkicu[0];
  double d = 1e300;
  for (std::int32_t n : naSzkicu) {
    const ui::TPoint p = punkty[static_cast<std::size_t>(n - 1)];
    const double dn = (p.X - sx) * (p.X - sx) + (p.Y - sy) * (p.Y - sy);
    if (dn < d) d = dn, najblizszy = n;
  }
  TOdczytRysunku o{};
  o.Rodzaj = kOdczytPolaRozkladu;
  o.Numer = najblizszy;
  o.PiszNumer = r.NaPretach ? 0 : 1;
  e.Opisy.OdczytyRysunku.push_back(o);
}

void OznaczPolaAutomatycznie(Edytor& e) {
  const StanRozkladuNaSzkicu& r = e.Rysunek.Rozklad;
  std::vector<std::int32_t> kolejne;
  for (std::int32_t p : r.PolaElementow)
    if (p != 0 && std::find(kolejne.begin(), kolejne.end(), p) == kolejne.end()) kolejne.push_back(p);
  for (std::int32_t pole : kolejne) {
    std::vector<std::int32_t> elementy;
    for (std::size_t i = 0; i < r.PolaElementow.size(); ++i)
      if (r.PolaElementow[i] == pole) elementy.push_back(static_cast<std::int32_t>(i + 1));
    OznaczPolePrzyElementach(e, elementy);
  }
}

}  // namespace qd6::edytor
