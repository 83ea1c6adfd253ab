#include "editor/okno/listy_modelu.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/bufor_listy.h"
#include "common/liczby.h"
#include "common/rekordy_modelu.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/lista_kolumn.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/okno_formatu.h"

namespace qd6::edytor {

namespace {

// Every column after the number ends flush right: its cells get blanks in
// front up to the widest cell or up to the heading (the window puts one
// blank before each cell, so a cell is one character narrower than its
// column), and its heading is centred over the column.
void WyrownajDoPrawej(TListaKolumn& l) {
  for (std::size_t k = 1; k < l.Naglowki.size(); ++k) {
    const std::size_t naglowek = LiczbaZnakow(l.Naglowki[k]);
    std::size_t szer = naglowek > 0 ? naglowek - 1 : 0;
    for (const auto& w : l.Wiersze)
      if (k < w.size()) szer = std::max(szer, LiczbaZnakow(w[k]));
    for (auto& w : l.Wiersze)
      if (k < w.size()) w[k] = DopelnijZLewej(w[k], szer);
    const std::size_t kolumna = std::max(naglowek, szer + 1);
    l.Naglowki[k] = Dopelnij(DopelnijZLewej(l.Naglowki[k], naglowek + (kolumna - naglowek) / 2), kolumna);
  }
}

std::string NumerWiersza(bool wlasne, std::int32_t numer, std::size_t miejsce) {
  return std::to_string(wlasne ? numer : static_cast<std::int32_t>(miejsce + 1));
}

}  // namespace

TListaKolumn ListaWezlowModelu(Edytor& e, const std::vector<std::int32_t>& wezly, bool wlasne) {
  TListaKolumn l;
  // The coordinates each model type shows: the record's x, y or z, under
  // its heading.
  struct Kolumna {
    const char* naglowek;
    int os;
  };
  std::vector<Kolumna> kolumny;
  switch (e.TypModelu()) {
    case TypModeluZadania::KrataPlaska:
    case TypModeluZadania::RamaPlaska: kolumny = {{" X[m] ", 0}, {" Z[m] ", 2}}; break;
    case TypModeluZadania::OsiowaSymetria: kolumny = {{" R[m] ", 0}, {" Y[m] ", 1}}; break;
    case TypModeluZadania::Ruszt:
    case TypModeluZadania::Tarcza:
    case TypModeluZadania::Plyta: kolumny = {{" X[m] ", 0}, {" Y[m] ", 1}}; break;
    case TypModeluZadania::BelkaProsta: kolumny = {{" X[m] ", 0}, {" Y[m] ", 1}, {"", 2}}; break;
    default: kolumny = {{" X[m] ", 0}, {" Y[m] ", 1}, {" Z[m] ", 2}}; break;
  }
  l.Naglowki.push_back("Nr");
  for (const Kolumna& k : kolumny) l.Naglowki.push_back(k.naglowek);
  const TrybListyLiczb lista(e.Liczby);
  const int miejsca = e.zadanie.Naglowek.MiejscaListy;
  for (std::size_t i = 0; i < wezly.size(); ++i) {
    const std::int32_t n = wezly[i];
    if (n < 1 || static_cast<std::size_t>(n) > e.WspolrzedneWezlow.size()) continue;
    const TWezel& w = e.WspolrzedneWezlow[n - 1];
    const double xyz[3] = {w.x, w.y, w.z};
    std::vector<std::string> wiersz{NumerWiersza(wlasne, n, i)};
    for (std::size_t k = 0; k < kolumny.size(); ++k)
      // The third coordinate's cell starts with three blanks.
      wiersz.push_back((k == 2 ? "   " : "") + FormatujLiczbe(e.Liczby, miejsca, xyz[kolumny[k].os]));
    l.Wiersze.push_back(std::move(wiersz));
  }
  WyrownajDoPrawej(l);
  return l;
}

TListaKolumn ListaPretowModelu(Edytor& e, const std::vector<std::int32_t>& prety, bool wlasne) {
  TListaKolumn l;
  l.Naglowki = {"Nr", " I ", " J ", " Mat ", " Prz ", " L[m] "};
  std::vector<std::pair<std::int32_t, std::size_t>> wiersze;
  bool drugie = false;
  for (std::size_t i = 0; i < prety.size(); ++i) {
    const std::int32_t n = prety[i];
    if (n < 1 || n > e.LiczbaPretow() || static_cast<std::size_t>(n) > e.ElementyPretowe.size()) continue;
    const TPret& p = e.ElementyPretowe[n - 1];
    drugie = drugie || p.Material2 != 0 || p.Przekroj2 != 0;
    wiersze.push_back({n, i});
  }
  const TrybListyLiczb lista(e.Liczby);
  const int miejsca = e.zadanie.Naglowek.MiejscaListy;
  auto punkt = [&e](std::int32_t w) {
    w = std::abs(w);
    return w >= 1 && static_cast<std::size_t>(w) <= e.WspolrzedneWezlow.size() ? e.WspolrzedneWezlow[w - 1] : TWezel{};
  };
  for (const auto& [n, i] : wiersze) {
    const TPret& p = e.ElementyPretowe[n - 1];
    const TWezel a = punkt(p.Wezel1), b = punkt(p.Wezel2);
    const double dl = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
    std::string mat = std::to_string(p.Material), prz = std::to_string(p.Przekroj);
    if (drugie) {
      mat += "/" + std::to_string(p.Material2);
      prz += "/" + std::to_string(p.Przekroj2);
    }
    // The nodes and the length: two blanks and the value (the window
    // gives the first).
    l.Wiersze.push_back({NumerWiersza(wlasne, n, i), " " + std::to_string(std::abs(p.Wezel1)),
                         " " + std::to_string(std::abs(p.Wezel2)), mat, prz,
                         " " + FormatujLiczbe(e.Liczby, miejsca, dl)});
  }
  WyrownajDoPrawej(l);
  return l;
}

TListaKolumn ListaPlaskichModelu(Edytor& e, const std::vector<std::int32_t>& elementy, bool wlasne) {
  TListaKolumn l;
  l.Naglowki = {"Nr", "I", "J", "K", "L", "M", "Mat", " t[m]"};
  std::vector<TGrubosc> grubosci;
  if (e.Pliki().GRU.Istnieje())
    // After its message the list goes on, with the thicknesses it could read.
    static_cast<void>(OdczytUdany(e, e.Pliki().GRU, e.Pliki().GRU.CzytajWszystkie(grubosci)));
  auto grubosc = [&grubosci](std::uint8_t g) {
    return g >= 1 && g <= grubosci.size() ? grubosci[g - 1].h : 0.0;
  };
  std::vector<std::pair<std::int32_t, std::size_t>> wiersze;
  bool drugie = false;
  for (std::size_t i = 0; i < elementy.size(); ++i) {
    const std::int32_t n = elementy[i];
    if (n < 1 || n > e.LiczbaPlaskich() || static_cast<std::size_t>(n) > e.ElementyPlaskie.size()) continue;
    const TElementPlaski& p = e.ElementyPlaskie[n - 1];
    drugie = drugie || p.Material2 != 0 || p.Grubosc2 != 0;
    wiersze.push_back({n, i});
  }
  const TrybListyLiczb lista(e.Liczby);
  const int miejsca = e.zadanie.Naglowek.MiejscaListy;
  for (const auto& [n, i] : wiersze) {
    const TElementPlaski& p = e.ElementyPlaskie[n - 1];
    std::vector<std::string> wiersz{NumerWiersza(wlasne, n, i)};
    for (int k = 0; k < 5; ++k) wiersz.push_back(" " + std::to_string(k == 0 ? std::abs(p.Wezly[0]) : p.Wezly[k]));
    std::string mat = std::to_string(p.Material);
    if (drugie) mat += "/" + std::to_string(p.Material2);
    std::string t = FormatujLiczbe(e.Liczby, miejsca, grubosc(p.Grubosc));
    if (drugie && p.Grubosc2 != 0) t += "/" + FormatujLiczbe(e.Liczby, miejsca, grubosc(p.Grubosc2));
    wiersz.push_back(mat);
    wiersz.push_back(t);
    l.Wiersze.push_back(std::move(wiersz));
  }
  WyrownajDoPrawej(l);
  return l;
}

void PokazListeModelu(TFormDane& okno, Edytor& e, ListaModelu rodzaj, const std::vector<std::int32_t>& wybrane) {
  if (wybrane.empty()) return;
  auto zbuduj = [&e, rodzaj, wybrane](bool wlasne) {
    switch (rodzaj) {
      case ListaModelu::Wezly: return ListaWezlowModelu(e, wybrane, wlasne);
      case ListaModelu::Prety: return ListaPretowModelu(e, wybrane, wlasne);
      case ListaModelu::Plaskie: break;
    }
    return ListaPlaskichModelu(e, wybrane, wlasne);
  };
  const bool wlasne = e.Naglowek().ListaNumer != 0;
  const TListaKolumn l = zbuduj(wlasne);
  if (l.Wiersze.empty()) return;
  // The listed items are numbered on the sketch as the list numbers them.
  ListyOpisow& opisy = e.Opisy;
  opisy.ListaBiezaca = wybrane;
  opisy.RodzajListy = static_cast<std::uint8_t>(rodzaj);
  opisy.NumeryWlasne = wlasne;
  okno.Przerysuj();
  {
    const char* const tytul = rodzaj == ListaModelu::Wezly   ? "Współrzędne węzłów"
                              : rodzaj == ListaModelu::Prety ? "Lista prętów"
                                                             : "Lista płaskich";
    TFormListaKolumn d("TFormListy", tytul, l.Naglowki, l.Wiersze);
    d.UstawZadanie(e);
    d.UstawNumeracje(wlasne, [&okno, &e, zbuduj](bool wlasna) {
      e.Opisy.NumeryWlasne = wlasna;
      okno.Przerysuj();
      return zbuduj(wlasna).Wiersze;
    });
    UstawFormatListy(d, okno, e, [&e, zbuduj] { return zbuduj(e.Naglowek().ListaNumer != 0).Wiersze; });
    if (rodzaj != ListaModelu::Wezly)
      d.UstawWezly(opisy.WezlyElementow, [&okno, &e](bool wezly) {
        e.Opisy.WezlyElementow = wezly;
        okno.Przerysuj();
      });
    PokazListeKolumn(d, okno.PozycjaOkna);
  }
  opisy.ListaBiezaca.clear();
  opisy.RodzajListy = 0;
}

}  // namespace qd6::edytor
