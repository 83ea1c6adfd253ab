#include "editor/podpory/wiezy.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/odczyty_rozne.h"
#include "editor/model.h"

namespace qd6::edytor {

namespace {

bool WezelModelu(const Edytor& e, std::int32_t w) { return w >= 1 && w <= e.LiczbaWezlow(); }

void ZapiszZmianeWiezow(Edytor& e) {
  e.Naglowek().ModelZmieniony = 1;
  ZapiszNaglowekZadania(e);
}

// Writes the records whose node is above 0; no record left deletes the file.
template <class T, class Wezel>
bool Zapisz(const Edytor& e, PlikZadania& plik, const std::vector<T>& lista, Wezel wezel) {
  std::vector<T> zostaja;
  for (const T& r : lista)
    if (wezel(r) > 0) zostaja.push_back(r);
  if (zostaja.empty()) {
    if (plik.Istnieje()) static_cast<void>(ZapisUdany(e, plik, plik.Usun()));  // its message is shown
    return false;
  }
  static_cast<void>(ZapisUdany(e, plik, plik.ZapiszWszystkie(zostaja)));  // its message is shown
  return true;
}

// Whether a and b are tied in component k through the pairs held.
bool Polaczone(const std::vector<TZaleznoscWezlow>& pary, std::int32_t a, std::int32_t b, int k, std::int32_t n) {
  std::vector<std::int32_t> rodzic(static_cast<std::size_t>(n) + 1);
  std::iota(rodzic.begin(), rodzic.end(), 0);
  auto korzen = [&](std::int32_t x) {
    while (rodzic[x] != x) x = rodzic[x] = rodzic[rodzic[x]];
    return x;
  };
  for (const TZaleznoscWezlow& z : pary) {
    if (!z.Stopnie[k] || z.WezelA < 1 || z.WezelB < 1 || z.WezelA > n || z.WezelB > n) continue;
    rodzic[korzen(z.WezelA)] = korzen(z.WezelB);
  }
  return korzen(a) == korzen(b);
}

}  // namespace

void CzytajWiezy(Edytor& e) {
  StanWiezow& s = e.Podpory.Wiezy;
  if (s.ZwolnieniaWczytane) return;
  s.ZwolnieniaStopni.clear();
  if (e.zadanie.Pliki.WIE.Istnieje()) static_cast<void>(CzytajRekordy(e.zadanie.Pliki.WIE, s.ZwolnieniaStopni));  // read only: a damaged file gives its whole records
  s.ZwolnieniaWczytane = true;
}

void CzytajZaleznosci(Edytor& e) {
  StanWiezow& s = e.Podpory.Wiezy;
  if (s.ZaleznosciWczytane) return;
  s.ZaleznosciWezlow.clear();
  if (e.zadanie.Pliki.ZAL.Istnieje()) static_cast<void>(CzytajRekordy(e.zadanie.Pliki.ZAL, s.ZaleznosciWezlow));  // read only: a damaged file gives its whole records
  s.ZaleznosciWczytane = true;
}

bool DodajZwolnienia(Edytor& e, const std::vector<std::int32_t>& wezly, const StopnieWezla& stopnie) {
  CzytajWiezy(e);
  std::vector<TZwolnienieStopni>& lista = e.Podpory.Wiezy.ZwolnieniaStopni;
  bool zmiana = false;
  for (std::int32_t w : wezly) {
    if (!WezelModelu(e, w)) continue;
    auto it = std::find_if(lista.begin(), lista.end(), [w](const TZwolnienieStopni& r) { return r.Wezel == w; });
    if (it == lista.end()) {
      TZwolnienieStopni r{};
      r.Wezel = w;
      lista.push_back(r);
      it = lista.end() - 1;
    }
    for (int k = 0; k < 6; ++k)
      if (stopnie[k]) it->Stopnie[k] = 1;
    zmiana = true;
  }
  if (zmiana) ZapiszZmianeWiezow(e);
  return zmiana;
}

bool UsunZwolnieniaWezlom(Edytor& e, const std::vector<std::int32_t>& wezly) {
  CzytajWiezy(e);
  std::vector<TZwolnienieStopni>& lista = e.Podpory.Wiezy.ZwolnieniaStopni;
  bool zmiana = false;
  for (std::int32_t w : wezly) {
    if (w <= 0) continue;
    auto it = std::find_if(lista.begin(), lista.end(), [w](const TZwolnienieStopni& r) { return r.Wezel == w; });
    if (it == lista.end()) continue;
    it->Wezel = 0;
    zmiana = true;
  }
  if (zmiana) ZapiszZmianeWiezow(e);
  return zmiana;
}

BladZaleznosci DodajZaleznosc(Edytor& e, std::int32_t pierwszy, std::int32_t ostatni, const StopnieWezla& stopnie) {
  if (!WezelModelu(e, pierwszy) || !WezelModelu(e, ostatni)) return BladZaleznosci::PozaModelem;
  if (pierwszy == ostatni) return BladZaleznosci::TenSamWezel;
  CzytajZaleznosci(e);
  std::vector<TZaleznoscWezlow>& lista = e.Podpory.Wiezy.ZaleznosciWezlow;
  for (int k = 0; k < 6; ++k)
    if (stopnie[k] && Polaczone(lista, pierwszy, ostatni, k, e.LiczbaWezlow())) return BladZaleznosci::Cykl;
  TZaleznoscWezlow z{};
  z.WezelA = pierwszy;
  z.WezelB = ostatni;
  for (int k = 0; k < 6; ++k) z.Stopnie[k] = stopnie[k] ? 1 : 0;
  lista.push_back(z);
  ZapiszZmianeWiezow(e);
  return BladZaleznosci::Brak;
}

bool UsunZaleznosciWezlom(Edytor& e, const std::vector<std::int32_t>& wezly) {
  CzytajZaleznosci(e);
  std::vector<TZaleznoscWezlow>& lista = e.Podpory.Wiezy.ZaleznosciWezlow;
  bool zmiana = false;
  for (std::int32_t w : wezly) {
    if (w <= 0) continue;
    auto it = std::find_if(lista.begin(), lista.end(),
                           [w](const TZaleznoscWezlow& z) { return z.WezelA == w || z.WezelB == w; });
    if (it == lista.end()) continue;
    it->WezelA = it->WezelB = 0;
    zmiana = true;
  }
  if (zmiana) ZapiszZmianeWiezow(e);
  return zmiana;
}

void UsunWszystkieZwolnienia(Edytor& e) {
  StanWiezow& s = e.Podpory.Wiezy;
  s.ZwolnieniaStopni.clear();
  s.ZwolnieniaWczytane = false;
  if (e.zadanie.Pliki.WIE.Istnieje()) static_cast<void>(ZapisUdany(e, e.zadanie.Pliki.WIE, e.zadanie.Pliki.WIE.Usun()));  // its message is shown
  ZapiszZmianeWiezow(e);
}

void UsunWszystkieZaleznosci(Edytor& e) {
  StanWiezow& s = e.Podpory.Wiezy;
  s.ZaleznosciWezlow.clear();
  s.ZaleznosciWczytane = false;
  if (e.zadanie.Pliki.ZAL.Istnieje()) static_cast<void>(ZapisUdany(e, e.zadanie.Pliki.ZAL, e.zadanie.Pliki.ZAL.Usun()));  // its message is shown
  ZapiszZmianeWiezow(e);
}

bool ZadajSymetrie(Edytor& e, const std::vector<std::int32_t>& wezly, const std::vector<std::array<double, 3>>& punkty) {
  if (wezly.empty()) return false;
  const int typ = static_cast<int>(e.TypModelu());
  const bool przestrzenny = typ == 2 || typ == 6 || typ == 10;
  auto widoczny = [&](std::int32_t w) {
    return WezelModelu(e, w) && (static_cast<std::size_t>(w) > e.WidoczneWezly.size() || e.WidoczneWezly[w - 1]);
  };
  // The records as the file holds them.
  StanWiezow& s = e.Podpory.Wiezy;
  s.ZwolnieniaWczytane = false;
  CzytajWiezy(e);
  // The extent of the shown picked nodes.
  double mn[3] = {1e20, 1e20, 1e20}, mx[3] = {-1e20, -1e20, -1e20};
  for (std::int32_t w : wezly) {
    if (!widoczny(w) || static_cast<std::size_t>(w) > e.WspolrzedneWezlow.size()) continue;
    const TWezel& p = e.WspolrzedneWezlow[w - 1];
    const double c[3] = {p.x, p.y, p.z};
    for (int k = 0; k < 3; ++k) mn[k] = std::min(mn[k], c[k]), mx[k] = std::max(mx[k], c[k]);
  }
  auto stala = [&](int k) { return mx[k] - mn[k] < 0.001; };
  StopnieWezla f{};
  auto ustaw = [&f](std::initializer_list<int> k) {
    for (int i : k) f[i] = 1;
  };
  // Node systems of an oblique element: kind 2 with the plane's axes, or
  // kind 3 turned by an angle (degrees) at 60 (plane frames and trusses) or
  // 64 (grillages, axisymmetric, wall and plate models).
  int rodzajUkladu = 0;
  double osX[3] = {0, 0, 0}, osY[3] = {0, 0, 0}, kat = 0;
  bool katY = false;
  const bool linia = punkty.size() >= 2;
  const double dx = linia ? punkty[1][0] - punkty[0][0] : 0, dy = linia ? punkty[1][1] - punkty[0][1] : 0,
               dz = linia ? punkty[1][2] - punkty[0][2] : 0;
  if (typ == 3) {
    // A beam: the first picked node turns no more about Z.
    DodajZwolnienia(e, {wezly.front()}, StopnieWezla{0, 0, 0, 0, 0, 1});
  } else if (przestrzenny) {
    if (punkty.size() >= 3) {
      const double a[3] = {dx, dy, dz};
      const double b[3] = {punkty[2][0] - punkty[0][0], punkty[2][1] - punkty[0][1], punkty[2][2] - punkty[0][2]};
      const double n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
      const double ln = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
      const double la = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
      if (ln > 1e-9 * std::max(1.0, la * la)) {
        const bool trzy = typ == 2;
        if (stala(0)) {
          trzy ? ustaw({0}) : ustaw({0, 4, 5});
        } else if (stala(1)) {
          trzy ? ustaw({1}) : ustaw({1, 3, 5});
        } else {
          trzy ? ustaw({2}) : ustaw({2, 3, 4});
          if (!stala(2)) {
            rodzajUkladu = 2;
            for (int k = 0; k < 3; ++k) osX[k] = a[k] / la;
            const double nn[3] = {n[0] / ln, n[1] / ln, n[2] / ln};
            osY[0] = nn[1] * osX[2] - nn[2] * osX[1];
            osY[1] = nn[2] * osX[0] - nn[0] * osX[2];
            osY[2] = nn[0] * osX[1] - nn[1] * osX[0];
          }
        }
      }
    }
  } else if (typ == 1 || typ == 4) {
    if (stala(0)) {
      typ == 4 ? ustaw({0, 4}) : ustaw({0});
    } else {
      typ == 4 ? ustaw({2, 4}) : ustaw({2});
      if (!stala(2) && linia) rodzajUkladu = 3, katY = true, kat = -std::atan2(dz, dx) * 180 / M_PI;
    }
  } else if (typ == 5 || typ == 7 || typ == 8 || typ == 9) {
    if (stala(0)) {
      if (typ == 8) ustaw({0});
      if (typ == 5 || typ == 9) ustaw({4});
    } else if (typ != 7 || stala(1)) {
      if (typ == 7 || typ == 8) ustaw({1});
      if (typ == 5 || typ == 9) ustaw({3});
      if (!stala(1) && linia) rodzajUkladu = 3, kat = std::atan2(dy, dx) * 180 / M_PI;
    }
  }
  const std::uint8_t numer = static_cast<std::uint8_t>(e.Naglowek().LiczbaOpisowZwolnien + 1);
  std::vector<std::int32_t> zUkladem;
  if (typ != 3) {
    for (std::int32_t w : wezly) {
      if (!WezelModelu(e, w) || (przestrzenny && !widoczny(w))) continue;
      auto it = std::find_if(s.ZwolnieniaStopni.begin(), s.ZwolnieniaStopni.end(),
                             [w](const TZwolnienieStopni& r) { return r.Wezel == w; });
      if (it == s.ZwolnieniaStopni.end()) {
        TZwolnienieStopni r{};
        r.Wezel = w;
        r.Wypelnienie8 = numer;
        s.ZwolnieniaStopni.push_back(r);
        it = s.ZwolnieniaStopni.end() - 1;
      }
      for (int k = 0; k < 6; ++k)
        if (f[k]) it->Stopnie[k] = 1;
      if (rodzajUkladu != 0 && widoczny(w)) zUkladem.push_back(w);
    }
  }
  if (!zUkladem.empty()) {
    PlikiZadania& pl = e.Pliki();
    e.UkladyWezlowZadania.clear();
    if (pl.KIW.Istnieje()) static_cast<void>(OdczytUdany(e, pl.KIW, pl.KIW.CzytajWszystkie(e.UkladyWezlowZadania)));  // after its message the whole records go on
    for (std::int32_t w : zUkladem) {
      auto it = std::find_if(e.UkladyWezlowZadania.begin(), e.UkladyWezlowZadania.end(),
                             [w](const TUkladWezla& u) { return u.Wezel == w; });
      if (it == e.UkladyWezlowZadania.end()) {
        TUkladWezla u{};
        u.Wezel = w;
        e.UkladyWezlowZadania.push_back(u);
        it = e.UkladyWezlowZadania.end() - 1;
      }
      it->Rodzaj = static_cast<RodzajUkladuWezla>(rodzajUkladu);
      if (rodzajUkladu == 2) {
        const TWezel& p = e.WspolrzedneWezlow[w - 1];
        const double c[3] = {p.x, p.y, p.z};
        for (int k = 0; k < 3; ++k) it->Punkt1[k] = c[k] + osX[k], it->Punkt2[k] = c[k] + osY[k];
      } else {
        (katY ? it->KatY : it->KatZ) = static_cast<float>(kat);
      }
    }
    static_cast<void>(ZapisUdany(e, pl.KIW, pl.KIW.ZapiszWszystkie(e.UkladyWezlowZadania)));  // its message is shown
  }
  e.Naglowek().LiczbaOpisowZwolnien = numer;
  ZapiszZmianeWiezow(e);
  ZapiszWiezy(e);
  return true;
}

std::string OpisStopni(const std::uint8_t (&stopnie)[6], bool lokalne, bool osiowa) {
  static constexpr const char* globalne[6] = {"X", "Y", "Z", "Xx", "Yy", "Zz"};
  static constexpr const char* wlasne[6] = {"x", "y", "z", "xx", "yy", "zz"};
  std::string s;
  for (int k = 0; k < 6; ++k) {
    if (!stopnie[k]) continue;
    if (!s.empty()) s += '/';
    s += lokalne ? wlasne[k] : (k == 0 && osiowa ? "R" : globalne[k]);
  }
  return s;
}

std::vector<TZwolnienieStopni> ZwolnieniaDoRysunku(const Edytor& e) {
  const StanWiezow& s = e.Podpory.Wiezy;
  std::vector<TZwolnienieStopni> v;
  if (s.ZwolnieniaWczytane) v = s.ZwolnieniaStopni;
  else if (e.zadanie.Pliki.WIE.Istnieje()) static_cast<void>(CzytajRekordy(e.zadanie.Pliki.WIE, v));  // read only: a damaged file gives its whole records
  std::erase_if(v, [](const TZwolnienieStopni& r) { return r.Wezel <= 0; });
  return v;
}

std::vector<TZaleznoscWezlow> ZaleznosciDoRysunku(const Edytor& e) {
  const StanWiezow& s = e.Podpory.Wiezy;
  std::vector<TZaleznoscWezlow> v;
  if (s.ZaleznosciWczytane) v = s.ZaleznosciWezlow;
  else if (e.zadanie.Pliki.ZAL.Istnieje()) static_cast<void>(CzytajRekordy(e.zadanie.Pliki.ZAL, v));  // read only: a damaged file gives its whole records
  std::erase_if(v, [](const TZaleznoscWezlow& z) { return z.WezelA <= 0; });
  return v;
}

bool WezelMaUklad(const Edytor& e, std::int32_t w) {
  std::vector<TUkladWezla> uklady = e.UkladyWezlowZadania;
  if (uklady.empty() && e.zadanie.Pliki.KIW.Istnieje()) static_cast<void>(CzytajRekordy(e.zadanie.Pliki.KIW, uklady));  // read only: a damaged file gives its whole records
  return std::any_of(uklady.begin(), uklady.end(), [w](const TUkladWezla& u) { return u.Wezel == w; });
}

namespace {

// The first pair holding node w as either node, or null.
const TZaleznoscWezlow* ParaWezla(const std::vector<TZaleznoscWezlow>& pary, std::int32_t w) {
  for (const TZaleznoscWezlow& z : pary)
    if (z.WezelA == w || z.WezelB == w) return &z;
  return nullptr;
}

const TZwolnienieStopni* ZwolnienieWezla(const std::vector<TZwolnienieStopni>& v, std::int32_t w) {
  for (const TZwolnienieStopni& r : v)
    if (r.Wezel == w) return &r;
  return nullptr;
}

}  // namespace

std::size_t DodajOdczytyWiezow(Edytor& e, bool zaleznosci) {
  const RodzajOdczytu rodzaj = zaleznosci ? kOdczytZaleznych : kOdczytStopni;
  const auto wie = zaleznosci ? std::vector<TZwolnienieStopni>{} : ZwolnieniaDoRysunku(e);
  const auto zal = zaleznosci ? ZaleznosciDoRysunku(e) : std::vector<TZaleznoscWezlow>{};
  auto& lista = e.Opisy.OdczytyRysunku;
  std::size_t dodane = 0;
  // The released freedoms are compared by their number.
  if (!zaleznosci)
    OdczytyRoznychWartosciWyboru(e, [&wie](std::int32_t w) {
      const TZwolnienieStopni* z = ZwolnienieWezla(wie, w);
      int ile = 0;
      if (z)
        for (std::uint8_t s : z->Stopnie) ile += s != 0;
      return KluczWartosci({z ? double(ile) : -1.0});
    });
  for (std::int32_t w : e.ZbiorWyboru) {
    const bool ma = zaleznosci ? ParaWezla(zal, w) != nullptr : ZwolnienieWezla(wie, w) != nullptr;
    if (!ma) continue;
    if (std::any_of(lista.begin(), lista.end(),
                    [&](const TOdczytRysunku& o) { return o.Rodzaj == rodzaj && o.Numer == w; }))
      continue;
    TOdczytRysunku o{};
    o.Rodzaj = rodzaj;
    o.Numer = w;
    lista.push_back(o);
    ++dodane;
  }
  return dodane;
}

namespace {

// The degrees of freedom a model type lists for its released degrees
// (0..5: X, Y, Z, Xx, Yy, Zz). A shell lists all six as a space frame does:
// its symmetries may take any of them away.
std::vector<int> StopnieListyWiezow(std::uint8_t typ) {
  switch (typ) {
    case TypModeluZadania::Krata3D: return {0, 1, 2};
    case TypModeluZadania::BelkaProsta:
    case TypModeluZadania::RamaPlaska: return {0, 1, 5};
    case TypModeluZadania::Ruszt:
    case TypModeluZadania::Plyta: return {2, 3, 4};
    case TypModeluZadania::KrataPlaska:
    case TypModeluZadania::OsiowaSymetria:
    case TypModeluZadania::Tarcza: return {0, 1};
    default: return {0, 1, 2, 3, 4, 5};
  }
}

// The heading of a degree-of-freedom column: its name between blanks.
std::string NaglowekStopnia(int k, bool osiowa) {
  static constexpr const char* nazwy[6] = {"X", "Y", "Z", "Xx", "Yy", "Zz"};
  return std::string(" ") + (k == 0 && osiowa ? "R" : nazwy[k]) + " ";
}

}  // namespace

TListaWiezow ListaWiezow(const Edytor& e, bool zaleznosci) {
  TListaWiezow l;
  const bool osiowa = e.TypModelu() == TypModeluZadania::OsiowaSymetria;
  l.Naglowki = {"Nr"};
  if (zaleznosci) {
    // The dependent node, its master node, then a column for each degree
    // of freedom any pair of the task shares: "*" shared, "-" not.
    l.Naglowki.push_back(" NrZ ");
    const auto zal = ZaleznosciDoRysunku(e);
    std::vector<int> stopnie;
    for (int k = 0; k < 6; ++k)
      if (std::any_of(zal.begin(), zal.end(), [k](const TZaleznoscWezlow& z) { return z.Stopnie[k] != 0; })) {
        stopnie.push_back(k);
        l.Naglowki.push_back(NaglowekStopnia(k, osiowa));
      }
    for (std::int32_t w : e.ZbiorWyboru)
      if (const TZaleznoscWezlow* z = ParaWezla(zal, w)) {
        std::vector<std::string> wiersz{std::to_string(z->WezelA), std::to_string(z->WezelB)};
        for (int k : stopnie) wiersz.push_back(z->Stopnie[k] ? "*" : "-");
        l.Wiersze.push_back(std::move(wiersz));
      }
  } else {
    // The node, then a column for each degree of freedom of the model
    // type: "w" taken away in the node's own system, "G" in the global
    // one, "-" kept.
    const std::vector<int> stopnie = StopnieListyWiezow(e.Naglowek().TypModelu);
    for (int k : stopnie) l.Naglowki.push_back(NaglowekStopnia(k, osiowa));
    const auto wie = ZwolnieniaDoRysunku(e);
    for (std::int32_t w : e.ZbiorWyboru)
      if (const TZwolnienieStopni* r = ZwolnienieWezla(wie, w)) {
        const std::string odebrany = WezelMaUklad(e, w) ? "w" : "G";
        std::vector<std::string> wiersz{std::to_string(w)};
        for (int k : stopnie) wiersz.push_back(r->Stopnie[k] ? odebrany : "-");
        l.Wiersze.push_back(std::move(wiersz));
      }
  }
  return l;
}

bool ZapiszWiezy(Edytor& e) {
  StanWiezow& s = e.Podpory.Wiezy;
  PlikiZadania& pl = e.Pliki();
  if (s.ZwolnieniaWczytane) {
    Zapisz(e, pl.WIE, s.ZwolnieniaStopni, [](const TZwolnienieStopni& r) { return r.Wezel; });
    s.ZwolnieniaStopni.clear();
    s.ZwolnieniaWczytane = false;
  }
  if (s.ZaleznosciWczytane) {
    Zapisz(e, pl.ZAL, s.ZaleznosciWezlow, [](const TZaleznoscWezlow& z) { return z.WezelA; });
    s.ZaleznosciWezlow.clear();
    s.ZaleznosciWczytane = false;
  }
  return pl.WIE.Istnieje() || pl.ZAL.Istnieje();
}

}  // namespace qd6::edytor
