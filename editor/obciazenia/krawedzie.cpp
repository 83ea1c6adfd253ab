#include "editor/obciazenia/krawedzie.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "editor/komunikaty.h"

namespace qd6::edytor::obciazenia {

namespace {

double Odleglosc(const Edytor& e, std::int32_t a, std::int32_t b) {
  const TWezel& p = e.WspolrzedneWezlow[a - 1];
  const TWezel& q = e.WspolrzedneWezlow[b - 1];
  return std::sqrt((q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y) + (q.z - p.z) * (q.z - p.z));
}

// Whether a and b are both corners of one live plane element.
bool WspolnyElement(const Edytor& e, std::int32_t a, std::int32_t b) {
  for (const TElementPlaski& el : e.ElementyPlaskie) {
    if (el.Wezly[0] <= 0) continue;
    bool ma = false, mb = false;
    for (std::int32_t n : el.Wezly) ma = ma || n == a, mb = mb || n == b;
    if (ma && mb) return true;
  }
  return false;
}

}  // namespace

std::int32_t ElementBoku(const Edytor& e, std::int32_t a, std::int32_t b) {
  for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
    const TElementPlaski& el = e.ElementyPlaskie[i];
    if (el.Wezly[0] <= 0) continue;
    int n = 0;
    while (n < 5 && el.Wezly[n] > 0) ++n;
    for (int k = 0; k < n; ++k) {
      const std::int32_t p = el.Wezly[k], q = el.Wezly[(k + 1) % n];
      if ((p == a && q == b) || (p == b && q == a)) return static_cast<std::int32_t>(i + 1);
    }
  }
  return 0;
}

bool BokElementu(const Edytor& e, std::int32_t a, std::int32_t b) { return ElementBoku(e, a, b) != 0; }

bool ZadajObcCiagleKrawedzi(Edytor& e, const std::vector<std::int32_t>& wezly, std::int32_t typ) {
  TTypObcCiaglego t{};
  bool polozone = false;
  const bool typCzytany = typ >= 1 && e.Pliki().TYC.Czytaj(typ - 1, t) == StanPliku::Ok;
  // A type the file does not hold (missing or damaged) lays nothing and says so.
  if (!typCzytany) KomunikatEdytora(e, "BŁĄD", "Błędy w opisie obciążenia", "Obciążenia nie zadano", "OK");
  if (typCzytany && t.Rodzaj <= TRodzajObcCiaglego::rcHydro) {
    for (std::size_t i = 0; i + 1 < wezly.size(); ++i) {
      const std::int32_t a = wezly[i], b = wezly[i + 1];
      if (a < 1 || b < 1 || a > e.LiczbaWezlow() || b > e.LiczbaWezlow()) continue;
      const std::int32_t element = ElementBoku(e, a, b);
      if (element == 0) continue;
      // Liquid presses only on edges that reach down to its level.
      if (t.Rodzaj == TRodzajObcCiaglego::rcHydro && e.WspolrzedneWezlow[a - 1].y > t.P[0] && e.WspolrzedneWezlow[b - 1].y > t.P[0]) continue;
      std::vector<TObcLiniowe>& lista = e.Obciazenia.CiagleOsiowe;
      TObcLiniowe* r = nullptr;
      for (TObcLiniowe& x : lista)
        if (x.Element > 0 && ((x.Wezel1 == a && x.Wezel2 == b) || (x.Wezel1 == b && x.Wezel2 == a))) r = &x;
      if (!r) r = &lista.emplace_back();
      *r = TObcLiniowe{element, a, b, e.AktualnySchemat, typ, 1.0f, 1.0f};
      polozone = true;
    }
  }
  if (polozone) {
    e.SchematZmieniony = true;
    e.Naglowek().ModelZmieniony = 1;
    e.BiezacySchemat.Ciagle = 1;
  }
  e.ZbiorWyboru.clear();
  e.Edycja.PunktyWyboru.clear();
  return polozone;
}

bool PrzylozSilyNaKrawedziach(Edytor& e, const std::vector<std::int32_t>& wezly, std::int32_t typ, bool ciagla) {
  for (std::int32_t w : wezly)
    if (w < 1 || w > e.LiczbaWezlow()) {
      KomunikatEdytora(e, "BŁĄD", "Nie ma węzła nr " + std::to_string(w), "Obciążenia nie zadano", "OK");
      return false;
    }
  TTypLinii t{};
  if (typ < 1 || e.Pliki().TYL.Czytaj(typ - 1, t) != StanPliku::Ok) {
    KomunikatEdytora(e, "BŁĄD", "Błędy w opisie obciążenia", "Obciążenia nie zadano", "OK");
    return false;
  }
  if (wezly.size() < 2) return false;
  if (ciagla)
    for (std::size_t i = 0; i + 1 < wezly.size(); ++i)
      if (!WspolnyElement(e, wezly[i], wezly[i + 1])) {
        KomunikatEdytora(e, "BŁĄD", "Linia obciążenia z przerwami", "", "OK");
        return false;
      }
  e.SchematZmieniony = true;
  e.Naglowek().ModelZmieniony = 1;
  if (e.BiezacySchemat.Nazwa.Tekst().empty()) e.BiezacySchemat.Nazwa.Ustaw("Siły liniowe");
  bool rowne = true;
  for (int k = 0; k < 3; ++k)
    rowne = rowne && t.PoczatekSily[k] == t.KoniecSily[k] && t.PoczatekMomentu[k] == t.KoniecMomentu[k];
  double L = 0;
  for (std::size_t i = 0; i + 1 < wezly.size(); ++i) L += Odleglosc(e, wezly[i], wezly[i + 1]);
  std::vector<TObcLiniowe>& lista = e.Obciazenia.LinioweNaKrawedziach;
  double c = 0;
  for (std::size_t i = 0; i + 1 < wezly.size(); ++i) {
    const std::int32_t a = wezly[i], b = wezly[i + 1];
    const double przed = c;
    c += Odleglosc(e, a, b);
    if (!BokElementu(e, a, b)) continue;
    TObcLiniowe* r = nullptr;
    for (TObcLiniowe& x : lista)
      if (x.Wezel1 > 0 && ((x.Wezel1 == a && x.Wezel2 == b) || (x.Wezel1 == b && x.Wezel2 == a))) r = &x;
    if (!r) {
      r = &lista.emplace_back();
      e.BiezacySchemat.LinioweNaKrawedziach = 1;
    }
    r->Element = 0;
    r->Wezel1 = a;
    r->Wezel2 = b;
    r->Schemat = e.AktualnySchemat;
    r->Typ = typ;
    if (rowne) {
      r->Pozycja1 = r->Pozycja2 = 1.0f;
    } else if (L > 0) {
      r->Pozycja1 = static_cast<float>(przed / L);
      r->Pozycja2 = static_cast<float>(c / L);
    }
  }
  return true;
}

void PodzielObciazeniaKrawedzi(Edytor& e, const std::vector<PodzielonyBok>& boki) {
  PlikiZadania& pl = e.Pliki();
  if (boki.empty() || !pl.LIP.Istnieje()) return;
  std::vector<TSchematObciazen> war;
  const StanPliku sw = pl.WAR.CzytajWszystkie(war);
  if (sw != StanPliku::Brak && !OdczytUdany(e, pl.WAR, sw)) return;
  std::vector<TObcLiniowe> lip;
  if (!OdczytUdany(e, pl.LIP, pl.LIP.CzytajWszystkie(lip))) return;
  auto maKrawedzie = [&](std::int32_t schemat) {
    return schemat >= 1 && schemat <= static_cast<std::int32_t>(war.size()) &&
           war[schemat - 1].LinioweNaKrawedziach != 0;
  };
  std::vector<TObcLiniowe> nowe;
  nowe.reserve(lip.size());
  bool zmiana = false;
  for (const TObcLiniowe& r : lip) {
    const auto bok = std::find_if(boki.begin(), boki.end(), [&](const PodzielonyBok& k) {
      return (k.a == r.Wezel1 && k.b == r.Wezel2) || (k.a == r.Wezel2 && k.b == r.Wezel1);
    });
    if (bok == boki.end() || bok->srodek <= 0 || !maKrawedzie(r.Schemat)) {
      nowe.push_back(r);
      continue;
    }
    const float srodek = (r.Pozycja1 + r.Pozycja2) / 2;
    TObcLiniowe pierwsza = r, druga = r;
    pierwsza.Wezel2 = bok->srodek;
    pierwsza.Pozycja2 = srodek;
    druga.Wezel1 = bok->srodek;
    druga.Pozycja1 = srodek;
    nowe.push_back(pierwsza);
    nowe.push_back(druga);
    zmiana = true;
  }
  if (zmiana) static_cast<void>(ZapisUdany(e, pl.LIP, pl.LIP.ZapiszWszystkie(nowe)));  // its message is shown
}

}  // namespace qd6::edytor::obciazenia
