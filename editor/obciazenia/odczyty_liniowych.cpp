#include "editor/obciazenia/odczyty_liniowych.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/odczyty_rozne.h"
#include "editor/obciazenia/typy_linii.h"

namespace qd6::edytor::obciazenia {

namespace {

std::vector<TTypLinii> TypyLinii(Edytor& e) {
  std::vector<TTypLinii> typy;
  if (!e.Pliki().TYL.Istnieje() || !CzytajRekordy(e.Pliki().TYL, typy)) typy.clear();
  return typy;
}

const TTypLinii* Typ(const std::vector<TTypLinii>& typy, std::int32_t n) {
  return n >= 1 && static_cast<std::size_t>(n) <= typy.size() ? &typy[n - 1] : nullptr;
}

// Whether the type's start and end values agree, forces and moments.
bool RowneKonce(const TTypLinii& t) {
  for (int k = 0; k < 3; ++k)
    if (t.PoczatekSily[k] != t.KoniecSily[k] || t.PoczatekMomentu[k] != t.KoniecMomentu[k]) return false;
  return true;
}

// The first load of the case on bar n.
const TObcLiniowe* ObciazeniePreta(const Edytor& e, std::int32_t n) {
  for (const TObcLiniowe& r : e.Obciazenia.LinioweNaPretach)
    if (r.Element == n) return &r;
  return nullptr;
}

// The first edge load of the case that ends at node w.
const TObcLiniowe* ObciazenieKrawedzi(const Edytor& e, std::int32_t w) {
  for (const TObcLiniowe& r : e.Obciazenia.LinioweNaKrawedziach)
    if (r.Wezel1 == w || r.Wezel2 == w) return &r;
  return nullptr;
}

// The load on the bar or the edge that joins nodes a and b (either way),
// and the relative place of node a on its type's run.
const TObcLiniowe* ObciazenieOdcinka(const Edytor& e, std::int32_t a, std::int32_t b, double& miejsce) {
  for (const TObcLiniowe& r : e.Obciazenia.LinioweNaPretach) {
    if (r.Element < 1 || static_cast<std::size_t>(r.Element) > e.ElementyPretowe.size()) continue;
    const TPret& p = e.ElementyPretowe[r.Element - 1];
    if ((p.Wezel1 == a && p.Wezel2 == b) || (p.Wezel1 == b && p.Wezel2 == a)) {
      miejsce = p.Wezel1 == a ? 0 : 1;
      return &r;
    }
  }
  for (const TObcLiniowe& r : e.Obciazenia.LinioweNaKrawedziach)
    if ((r.Wezel1 == a && r.Wezel2 == b) || (r.Wezel1 == b && r.Wezel2 == a)) {
      miejsce = r.Wezel1 == a ? 0 : 1;
      return &r;
    }
  return nullptr;
}

bool Dodaj(Edytor& e, TOdczytRysunku o, bool pelny) {
  o.Zarezerwowany0 = pelny ? 1 : 0;
  o.Klucz = e.AktualnySchemat;
  for (const TOdczytRysunku& x : e.Opisy.OdczytyRysunku)
    if (x.Rodzaj == o.Rodzaj && x.Klucz == o.Klucz && x.Numer == o.Numer && x.DrugiNumer == o.DrugiNumer &&
        x.TrzeciNumer == o.TrzeciNumer)
      return false;
  e.Opisy.OdczytyRysunku.push_back(o);
  return true;
}

std::string LiczbaSzkicu(const Edytor& e, double v) { return FormatujLiczbe(e.Liczby, e.Naglowek().MiejscaSzkicu, v); }

// "n." and the type's name.
std::string NazwaTypu(std::int32_t n, const TTypLinii& t) { return std::to_string(n) + "." + t.Opis.Tekst(); }

}  // namespace

std::string OpisWartosciLinii(Edytor& e, std::int32_t pret, const TTypLinii& t, double x) {
  const double zero = e.Naglowek().LiczbaMinimalna;
  std::string osie[3] = {"X=", "Y=", "Z="}, momenty[3] = {"X=", "Y=", "Z="};
  if (t.Rodzaj == rlWiatr) {
    const bool en = WiatrEN(e.Naglowek().TypModelu, t.Rodzaj, e.Materialy.UkladWspEN);
    osie[0] = "x`=", osie[1] = en ? "z`=" : "y`=", osie[2] = en ? "y`=" : "z`=";
    momenty[0] = momenty[1] = momenty[2] = "";
  } else if (t.Rodzaj == rlWiatrZ) {
    osie[0] = "x`=", osie[1] = "y`=", osie[2] = "z`=";
    momenty[0] = momenty[1] = momenty[2] = "";
  } else if (t.Rodzaj == TRodzajLinii::rlLiniowe) {
    momenty[0] = "x`=";
  }
  double sily[3], mom[3] = {0, 0, 0};
  if (t.Rodzaj == rlLod) {
    // A layer of ice round the bar's section.
    double q = 0;
    if (pret >= 1 && static_cast<std::size_t>(pret) <= e.ElementyPretowe.size()) {
      TPrzekroj p{};
      const std::uint8_t nr = e.ElementyPretowe[pret - 1].Przekroj;
      if (nr >= 1 && e.Pliki().PRZ.Czytaj(nr - 1, p) == StanPliku::Ok) q = p.Obwod * t.KoniecSily[0] * t.KoniecSily[1] / 100;
    }
    for (int k = 0; k < 3; ++k) sily[k] = q * t.PoczatekSily[k];
  } else {
    for (int k = 0; k < 3; ++k) {
      sily[k] = t.PoczatekSily[k] + (t.KoniecSily[k] - t.PoczatekSily[k]) * x;
      mom[k] = t.PoczatekMomentu[k] + (t.KoniecMomentu[k] - t.PoczatekMomentu[k]) * x;
    }
  }
  auto czesc = [&](const double (&v)[3], const std::string (&nazwy)[3], const char* litera, const char* jednostka) {
    std::string s;
    for (int k = 0; k < 3; ++k) {
      if (std::fabs(v[k]) > zero) s += litera + nazwy[k] + LiczbaSzkicu(e, v[k]);
      if (k < 2 && !s.empty()) s += " ";
    }
    return s.empty() ? s : s + jednostka;
  };
  std::string wynik = czesc(sily, osie, "p", "kN/m");
  const std::string m = t.Rodzaj == rlLod ? std::string() : czesc(mom, momenty, "m", "kNm/m");
  if (!m.empty()) wynik += " " + m;
  return wynik.empty() ? "0" : wynik;
}

bool DodajOdczytyLiniowychPretow(Edytor& e, const std::vector<std::int32_t>& prety, bool pelny) {
  const std::vector<TTypLinii> typy = TypyLinii(e);
  bool dodane = false;
  for (std::int32_t n : OdczytyRoznychWartosci(e, prety, [&e](std::int32_t b) {
         const TObcLiniowe* r = ObciazeniePreta(e, b);
         return KluczWartosci({r ? double(r->Typ) : 0.0});
       })) {
    const TObcLiniowe* r = ObciazeniePreta(e, n);
    const TTypLinii* t = r ? Typ(typy, r->Typ) : nullptr;
    if (!t || static_cast<std::size_t>(n) > e.ElementyPretowe.size()) continue;
    TOdczytRysunku o{};
    o.Numer = n;
    o.Znacznik = r->Typ;
    if (RowneKonce(*t)) {
      o.Rodzaj = kOdczytLiniowegoPreta;
      dodane = Dodaj(e, o, pelny) || dodane;
      continue;
    }
    const TPret& p = e.ElementyPretowe[n - 1];
    o.Rodzaj = kOdczytLiniowegoWezla;
    o.DrugiNumer = std::abs(p.Wezel1);
    o.Wartosc2 = 0;
    dodane = Dodaj(e, o, pelny) || dodane;
    o.DrugiNumer = p.Wezel2;
    o.Wartosc2 = 1;
    dodane = Dodaj(e, o, pelny) || dodane;
  }
  return dodane;
}

bool DodajOdczytyLiniowychWezlow(Edytor& e, const std::vector<std::int32_t>& wezly, bool pelny) {
  const std::vector<TTypLinii> typy = TypyLinii(e);
  bool dodane = false;
  for (std::int32_t w : OdczytyRoznychWartosci(e, wezly, [&e](std::int32_t n) {
         const TObcLiniowe* r = ObciazenieKrawedzi(e, n);
         return KluczWartosci({r ? double(r->Typ) : 0.0});
       })) {
    const TObcLiniowe* r = ObciazenieKrawedzi(e, w);
    if (!r || !Typ(typy, r->Typ)) continue;
    TOdczytRysunku o{};
    o.Rodzaj = kOdczytLiniowegoWezla;
    o.Numer = w;
    o.Znacznik = r->Typ;
    o.Wartosc2 = r->Wezel1 == w ? 0 : 1;
    dodane = Dodaj(e, o, pelny) || dodane;
  }
  return dodane;
}

WynikOdczytuZDlugoscia DodajOdczytZDlugoscia(Edytor& e, const std::vector<std::int32_t>& wezly, bool pelny) {
  if (wezly.size() < 2) return WynikOdczytuZDlugoscia::Brak;
  const std::vector<TTypLinii> typy = TypyLinii(e);
  double x1 = 0, x2 = 0;
  const TObcLiniowe* a = ObciazenieOdcinka(e, wezly[0], wezly[1], x1);
  const TObcLiniowe* b = ObciazenieOdcinka(e, wezly[wezly.size() - 1], wezly[wezly.size() - 2], x2);
  const TTypLinii* ta = a ? Typ(typy, a->Typ) : nullptr;
  if (!ta || !b || a->Typ != b->Typ) return WynikOdczytuZDlugoscia::Brak;
  // The values at the run's two ends: the type's start or end.
  const double pa = x1, pb = x2;
  bool rowne = RowneKonce(*ta) || pa == pb;
  if (!rowne) return WynikOdczytuZDlugoscia::RozneWartosci;
  double dlugosc = 0;
  for (std::size_t k = 1; k < wezly.size(); ++k) {
    const TWezel& p = e.WspolrzedneWezlow[wezly[k - 1] - 1];
    const TWezel& q = e.WspolrzedneWezlow[wezly[k] - 1];
    dlugosc += std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) + (p.z - q.z) * (p.z - q.z));
  }
  TOdczytRysunku o{};
  o.Rodzaj = kOdczytLiniowegoZDlugoscia;
  o.Numer = wezly[wezly.size() / 2];
  o.DrugiNumer = wezly.front();
  o.TrzeciNumer = wezly.back();
  o.Znacznik = a->Typ;
  o.Wartosc1 = dlugosc;
  Dodaj(e, o, pelny);
  return WynikOdczytuZDlugoscia::Dodany;
}

std::vector<std::string> OpisOdczytuLiniowego(Edytor& e, const TOdczytRysunku& o) {
  const std::vector<TTypLinii> typy = TypyLinii(e);
  std::vector<std::string> linie;
  const bool pelny = o.Zarezerwowany0 != 0;
  if (o.Rodzaj == kOdczytLiniowegoZDlugoscia) {
    const TTypLinii* t = Typ(typy, o.Znacznik);
    if (!t) return {};
    if (pelny) linie.push_back(NazwaTypu(o.Znacznik, *t));
    linie.push_back("L=" + LiczbaSzkicu(e, o.Wartosc1) + "m");
    linie.push_back(OpisWartosciLinii(e, 0, *t, 0));
    return linie;
  }
  // Loads on bars: every load of the bar, at the label's place (a node of
  // the bar) or at its own start.
  const bool naPrecie = o.Rodzaj == kOdczytLiniowegoPreta ||
                        (o.Rodzaj == kOdczytLiniowegoWezla && o.DrugiNumer > 0 && !e.Obciazenia.LinioweNaPretach.empty());
  if (naPrecie) {
    for (const TObcLiniowe& r : e.Obciazenia.LinioweNaPretach) {
      if (r.Element != o.Numer) continue;
      const TTypLinii* t = Typ(typy, r.Typ);
      if (!t) continue;
      if (pelny) linie.push_back(NazwaTypu(r.Typ, *t));
      linie.push_back(OpisWartosciLinii(e, r.Element, *t, o.Rodzaj == kOdczytLiniowegoPreta ? 0.0 : o.Wartosc2));
    }
    return linie;
  }
  if (o.Rodzaj != kOdczytLiniowegoWezla) return {};
  // An edge load at a node: each component at the node's place.
  const TTypLinii* t = Typ(typy, o.Znacznik);
  if (!t) return {};
  if (pelny) linie.push_back(NazwaTypu(o.Znacznik, *t));
  const char* sily[3] = {"pX=", "pY=", "pZ="};
  const char* momenty[3] = {"mX=", "mY=", "mZ="};
  for (int k = 0; k < 3; ++k)
    if (t->PoczatekSily[k] != 0 || t->KoniecSily[k] != 0)
      linie.push_back(sily[k] + FormatujLiczbe(e.Liczby, 4, t->PoczatekSily[k] + (t->KoniecSily[k] - t->PoczatekSily[k]) * o.Wartosc2) +
                      " kN/m");
  for (int k = 0; k < 3; ++k)
    if (t->PoczatekMomentu[k] != 0 || t->KoniecMomentu[k] != 0)
      linie.push_back(momenty[k] +
                      FormatujLiczbe(e.Liczby, 4, t->PoczatekMomentu[k] + (t->KoniecMomentu[k] - t->PoczatekMomentu[k]) * o.Wartosc2) +
                      " kNm/m");
  return linie;
}

bool SaOdczytyLiniowych(const Edytor& e) {
  return std::any_of(e.Opisy.OdczytyRysunku.begin(), e.Opisy.OdczytyRysunku.end(), [&](const TOdczytRysunku& o) {
    return o.Klucz == e.AktualnySchemat && (o.Rodzaj == kOdczytLiniowegoWezla || o.Rodzaj == kOdczytLiniowegoZDlugoscia);
  });
}

}  // namespace qd6::edytor::obciazenia
