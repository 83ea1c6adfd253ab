// Marks of what can be picked and what is picked: icon squares at nodes,
// bar middles and element centres, the numbers of nodes, bars and plane
// elements, and the status strip at the top of the picture.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/liczby.h"
#include "common/rejestr.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet/przebicie.h"
#include "results/rysunki/kontur_przebicia.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "results/widok.h"

namespace qd6::wyniki {

namespace {

// An icon size of the header; 0 is first replaced by the CLOSE value (2 when
// it is present but empty; left 0, and read again at the next paint, when it
// is missing).
int RozmiarIkony(std::uint8_t& bajt, const char* nazwa) {
  if (bajt == 0) {
    std::string t;
    if (CzytajTekstRejestru(std::string(KluczBazowy) + "\\CLOSE", nazwa, t))
      bajt = static_cast<std::uint8_t>(t.empty() ? 2 : std::clamp(std::atoi(t.c_str()), 0, 255));
  }
  return bajt;
}

bool Flaga(const std::vector<std::uint8_t>& v, std::size_t i) { return i < v.size() && v[i] != 0; }

// Texts centred on a point, framed by one blank each side.
void NapisNaSrodku(ui::Canvas& c, ui::TPoint p, const std::string& tekst, int przesuniecie = 0) {
  const std::string t = " " + tekst + " ";
  const ui::TSize r = c.TextExtent(t);
  c.TextOut(p.X - r.cx / 2 - przesuniecie, p.Y - r.cy / 2, t);
}

// Model numbers by store position: the first model number that maps to it.
std::vector<std::int32_t> NumeryModelu(const std::vector<std::int32_t>& indeksy, std::size_t ile) {
  std::vector<std::int32_t> numery(ile, 0);
  for (std::size_t m = 1; m < indeksy.size(); ++m) {
    const std::int32_t poz = indeksy[m];
    if (poz >= 1 && static_cast<std::size_t>(poz) <= ile && numery[poz - 1] == 0)
      numery[poz - 1] = static_cast<std::int32_t>(m);
  }
  return numery;
}

}  // namespace

std::int32_t NumerWlasny(const Wyniki& w, const std::vector<std::int32_t>& indeksy, std::int32_t pozycja) {
  if (!w.Rysunek.Pokaz.NumeryWlasne) return pozycja;
  for (std::size_t m = 1; m < indeksy.size(); ++m)
    if (indeksy[m] == pozycja) return static_cast<std::int32_t>(m);
  return pozycja;
}

ui::TRect KwadratIkony(int x, int y, int s) {
  const int h = s < 2 ? 1 : s / 2;
  const int c = std::max(1, s / 2 + s % 2);
  return {x - h, y - h, x + c, y + c};
}

void RysujIkonyWezlow(Wyniki& w, ui::Canvas& c, int, int) {
  const int s = RozmiarIkony(w.NaglowekZadania.IkonyWezlow, "IkonyW");
  // Plates and shells print no node icons.
  if (w.Rysunek.Cel != CelRysunku::Ekran && w.TypModelu() > TypModeluZadania::Tarcza) return;
  UstawPioro(w, c, 1, Kolor(w, KolorCzarny), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla),
             ui::bsSolid);
  const auto& punkty = PunktyWezlowNaRysunku(w);
  const std::size_t N = std::min<std::size_t>(std::max(0, w.LiczbaWezlow()), punkty.size());
  for (std::size_t i = 0; i < N; ++i) {
    if (!Flaga(w.WidoczneWezly, i)) continue;
    if (!w.Rysunek.Pokaz.IkonyWezlow && !Flaga(w.Rysunek.IkonyWezlow, i)) continue;
    c.Rectangle(KwadratIkony(punkty[i].X, punkty[i].Y, s));
  }
}

namespace {

// The squares of the picked items: red on the background colour, at the
// screen middles of the items whose flag is set and which are shown.
template <class Widoczny>
void RysujZnaczniki(Wyniki& w, ui::Canvas& c, const std::vector<ui::TPoint>& srodki,
                    const std::vector<std::uint8_t>& flagi, Widoczny widoczny) {
  const int s = RozmiarIkony(w.NaglowekZadania.IkonyElementow, "IkonyE");
  UstawPioro(w, c, 1, Kolor(w, KolorCzerwony), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla),
             ui::bsSolid);
  for (std::size_t j = 0; j < srodki.size(); ++j)
    if (Flaga(flagi, j) && widoczny(static_cast<std::int32_t>(j + 1)))
      c.Rectangle(KwadratIkony(srodki[j].X, srodki[j].Y, s));
}

}  // namespace

void RysujWezlyPrzebicia(Wyniki& w, ui::Canvas& c, int, int) {
  const zelbet::Przebicie* p = w.Okno.PrzebicieBiezace ? w.Okno.PrzebicieBiezace() : nullptr;
  if (p == nullptr || p->KonturKontrolny.empty()) return;
  const int s = RozmiarIkony(w.NaglowekZadania.IkonyWezlow, "IkonyW");
  const ui::Color tekst = Kolor(w, KolorNiebieski);
  UstawPioro(w, c, 1, tekst, ui::psSolid, 8, tekst, 0, Kolor(w, KolorTla), ui::bsSolid);
  const auto& k = p->KonturKontrolny;
  for (std::size_t i = 0; i + 1 < k.size(); ++i) {
    if (!k[i].Odczyt) continue;
    const ui::TPoint q = PunktPrzebiciaWidoku(w, p->Dane, k[i].x, k[i].y);
    c.Rectangle(KwadratIkony(q.X, q.Y, s));
  }
}

void RysujSilyWezlowe(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  const auto& P = w.Rysunek.PunktyEkranu;
  w.WezlyPodpor.assign(P.size(), 0);
  const ui::Color model = Kolor(w, KolorGranatowy);
  UstawPioro(w, c, 3, model, ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla), ui::bsSolid);
  auto wezel = [&P](std::int32_t n) { return n >= 1 && static_cast<std::size_t>(n) <= P.size(); };
  std::vector<std::int32_t> prety;
  for (std::size_t i = 0; i < w.PretyFragmentu.size() && i < w.ElementyPretowe.size(); ++i) {
    const TPret& b = w.ElementyPretowe[i];
    if (!w.PretyFragmentu[i] || !wezel(b.Wezel1) || !wezel(b.Wezel2)) continue;
    prety.push_back(static_cast<std::int32_t>(i + 1));
    const ui::TPoint a = P[b.Wezel1 - 1u], e = P[b.Wezel2 - 1u];
    c.MoveTo(a.X, a.Y);
    c.LineTo(e.X, e.Y);
  }
  c.Pen.Width = 1;
  const int s = RozmiarIkony(w.NaglowekZadania.IkonyWezlow, "IkonyW");
  for (const std::int32_t i : prety)
    for (const std::int32_t n : {w.ElementyPretowe[i - 1u].Wezel1, w.ElementyPretowe[i - 1u].Wezel2}) {
      c.Rectangle(KwadratIkony(P[n - 1u].X, P[n - 1u].Y, s));
      w.WezlyPodpor[n - 1u] = 1;
    }
  // The greatest force at the level, named at the bar's node there.
  const double tol = std::max(static_cast<double>(w.NaglowekZadania.Odchylka), 1e-6);
  auto naPoziomie = [&w, tol](std::int32_t n) {
    return static_cast<std::size_t>(n) <= w.WspolrzedneWezlow.size() &&
           std::abs(w.WspolrzedneWezlow[n - 1u][2] - w.PoziomPlyty) <= tol;
  };
  std::int32_t naj = 0, wezelNaj = 0;
  for (const std::int32_t i : prety) {
    if (static_cast<std::size_t>(i) > w.SilyWSlupach.size()) continue;
    const TPret& b = w.ElementyPretowe[i - 1u];
    const std::int32_t n = naPoziomie(b.Wezel1) ? b.Wezel1 : naPoziomie(b.Wezel2) ? b.Wezel2 : 0;
    if (n == 0) continue;
    if (naj == 0 || std::abs(w.SilyWSlupach[i - 1u]) > std::abs(w.SilyWSlupach[naj - 1u])) naj = i, wezelNaj = n;
  }
  if (naj == 0) return;
  w.Rysunek.LinieEtykiety.clear();
  DodajLinieEtykiety(w, "P=" + FormatujWartosc(w.Liczby, 0, 4, 4, w.SilyWSlupach[naj - 1u]) + " kN");
  RysujEtykieteZTlem(w, c, szerokosc, wysokosc, P[wezelNaj - 1u], false, true, ui::clAqua);
  w.Rysunek.LinieEtykiety.clear();
}

void RysujZnacznikiPretow(Wyniki& w, ui::Canvas& c, int, int) {
  RysujZnaczniki(w, c, w.Rysunek.SrodkiPretowEkranu, w.Rysunek.IkonyPretow, [&w](std::int32_t i) { return PretWidoczny(w, i); });
}

void RysujZnacznikiElementow(Wyniki& w, ui::Canvas& c, int, int) {
  RysujZnaczniki(w, c, w.Rysunek.SrodkiPlaskichEkranu, w.Rysunek.IkonyPlaskich, [&w](std::int32_t i) { return ElementPlaskiWidoczny(w, i); });
}

void OpisTrybuWyboru(Wyniki& w, ui::Canvas& c, int szerokosc, int, const std::string& komunikat) {
  TStanRysunku& r = w.Rysunek;
  const ui::Color tlo = Kolor(w, KolorTla);
  if (r.Cel != CelRysunku::Ekran) {
    UstawPioro(w, c, 1, Kolor(w, KolorGranatowy), ui::psSolid, 8, Kolor(w, KolorCzerwony), 0, tlo, ui::bsSolid);
  } else {
    // The strip from x = 300 to the right is cleared; its first 300 pixels
    // are left alone.
    UstawPioro(w, c, 1, tlo, ui::psSolid, 8, tlo, ui::fsBold, tlo, ui::bsSolid);
    c.FillRect({300, 0, szerokosc, c.TextHeight("T") + 4});
    if (!komunikat.empty()) {
      UstawPioro(w, c, 1, Kolor(w, KolorGranatowy), ui::psSolid, 8, Kolor(w, KolorCzerwony), ui::fsBold, tlo,
                 ui::bsSolid);
      r.KomunikatRysunku = komunikat;
    }
  }
  c.TextOut(r.LewyMargines + szerokosc / 2 - c.TextWidth(r.KomunikatRysunku) / 2, r.GornyMargines + 2,
            r.KomunikatRysunku);
  if (r.Cel == CelRysunku::Ekran && r.WyborWToku) {
    const char* slowo = "";
    switch (r.Metoda) {
      case MetodaWyboru::Klikiem: slowo = "Klikiem"; break;
      case MetodaWyboru::Okno: slowo = "Okno"; break;
      case MetodaWyboru::Odcinek: slowo = "Odcinek"; break;
      case MetodaWyboru::Lamana: slowo = "Łamana"; break;
      case MetodaWyboru::TrzyWezly: slowo = "Trzy węzły"; break;
      case MetodaWyboru::Wielokat: slowo = "Wielokąt"; break;
      case MetodaWyboru::Plaszczyzna: slowo = "Płaszczyną"; break;
      case MetodaWyboru::Brak: break;
    }
    if (*slowo) {
      const int panel = w.Okno.SzerokoscPaneluPrawego ? w.Okno.SzerokoscPaneluPrawego() : 0;
      c.TextOut(szerokosc - (panel > 0 ? panel + 5 : 0) - c.TextWidth(slowo) - 5, 2, slowo);
    }
  }
  r.KomunikatRysunku = komunikat;
}

void RysujNumeryWezlow(Wyniki& w, ui::Canvas& c) {
  const TStanRysunku& r = w.Rysunek;
  const ui::Color n = Kolor(w, KolorNiebieski);
  UstawPioro(w, c, 1, n, ui::psSolid, 8, n, 0, Kolor(w, KolorTla), ui::bsSolid);
  const int d = r.Cel == CelRysunku::Strona ? c.TextHeight("1") : 13;
  const auto& punkty = w.Warstwa.ModelUgiety && !r.PunktyEkranuUgiete.empty() ? r.PunktyEkranuUgiete : r.PunktyEkranu;
  auto numer = [&](std::int32_t m, int dy) {
    if (m < 1 || m >= static_cast<std::int32_t>(w.IndeksyWezlow.size())) return;
    const std::int32_t poz = w.IndeksyWezlow[m];
    if (poz < 1 || poz > static_cast<std::int32_t>(punkty.size()) || !Flaga(w.WidoczneWezly, poz - 1)) return;
    c.TextOut(punkty[poz - 1].X, punkty[poz - 1].Y + dy, std::to_string(m));
  };
  const std::int32_t wlasne = std::max(0, w.NaglowekZadania.LiczbaWezlow);
  for (std::int32_t m = 1; m <= wlasne; ++m) numer(m, -d);
  // The nodes the editor added (at hinges) follow in purple under their node.
  c.Font.Color = r.Cel != CelRysunku::Ekran && !r.KolorowyWydruk ? ui::clBlack : Kolor(w, KolorFioletowy);
  const std::int32_t dodane = std::max(0, w.NaglowekZadania.LiczbaWezlowDodanych);
  for (std::int32_t m = wlasne + 1; m <= wlasne + dodane; ++m) numer(m, 2);
}

void RysujNumeryPunktow(Wyniki& w, ui::Canvas& c) {
  const TStanRysunku& r = w.Rysunek;
  const ui::Color n = Kolor(w, KolorNiebieski);
  UstawPioro(w, c, 1, n, ui::psSolid, 8, n, 0, Kolor(w, KolorTla), ui::bsSolid);
  const int d = c.TextHeight("1");
  const auto& punkty = w.Warstwa.ModelUgiety && !r.PunktyEkranuUgiete.empty() ? r.PunktyEkranuUgiete : r.PunktyEkranu;
  for (const TStanList::TPodatnoscPodpory& p : w.Listy.PodatnosciPodpor) {
    if (p.Wezel < 1 || p.Wezel >= static_cast<std::int32_t>(w.IndeksyWezlow.size())) continue;
    const std::int32_t poz = w.IndeksyWezlow[p.Wezel];
    if (poz < 1 || poz > static_cast<std::int32_t>(punkty.size()) || !Flaga(w.WidoczneWezly, poz - 1)) continue;
    c.TextOut(punkty[poz - 1].X, punkty[poz - 1].Y - d, std::to_string(p.Punkt));
  }
}

namespace {
// The pen and brush of the bar and element numbers.
void PioroNumerow(Wyniki& w, ui::Canvas& c) {
  UstawPioro(w, c, 1, Kolor(w, KolorNiebieski), ui::psSolid, 8, Kolor(w, KolorCzerwony), 0, Kolor(w, KolorTla),
             ui::bsSolid);
}

// The numbers of the picked bars or elements, each centred on its middle:
// its task number when the task's own numbers are shown, else its running
// number in the pick.
void NumeryWybranych(Wyniki& w, ui::Canvas& c, const std::vector<std::int32_t>& indeksy,
                     const std::vector<ui::TPoint>& srodki, std::size_t ile, bool (*widoczny)(const Wyniki&, std::int32_t),
                     int przesuniecie) {
  const TStanRysunku& r = w.Rysunek;
  PioroNumerow(w, c);
  const auto numery = NumeryModelu(indeksy, ile);
  std::int32_t kolejny = 0;
  for (std::int32_t j : r.ZbiorWyboru) {
    ++kolejny;
    if (j < 1 || static_cast<std::size_t>(j) > std::min(numery.size(), srodki.size()) || !widoczny(w, j)) continue;
    const std::int32_t n = r.Pokaz.NumeryWlasne && numery[j - 1] > 0 ? numery[j - 1] : kolejny;
    NapisNaSrodku(c, srodki[j - 1], std::to_string(n), przesuniecie);
  }
}
}  // namespace

void RysujNumeryWybranychPretow(Wyniki& w, ui::Canvas& c) {
  NumeryWybranych(w, c, w.IndeksyPretow, w.Rysunek.SrodkiPretowEkranu, w.ElementyPretowe.size(), PretWidoczny, 0);
}

void RysujNumeryWybranych(Wyniki& w, ui::Canvas& c) {
  NumeryWybranych(w, c, w.IndeksyPlaskich, w.Rysunek.SrodkiPlaskichEkranu, w.ElementyPlaskie.size(),
                  ElementPlaskiWidoczny, 2);
}

void RysujNumeryPretow(Wyniki& w, ui::Canvas& c) {
  const TStanRysunku& r = w.Rysunek;
  PioroNumerow(w, c);
  const auto numery = NumeryModelu(w.IndeksyPretow, w.ElementyPretowe.size());
  for (std::size_t j = 0; j < numery.size() && j < r.SrodkiPretowEkranu.size(); ++j) {
    if (!PretWidoczny(w, static_cast<std::int32_t>(j + 1))) continue;
    const std::int32_t n = r.Pokaz.NumeryWlasne && numery[j] > 0 ? numery[j] : static_cast<std::int32_t>(j + 1);
    NapisNaSrodku(c, r.SrodkiPretowEkranu[j], std::to_string(n));
  }
}

std::vector<std::int32_t> NumeryElementowEksportu(const Wyniki& w) {
  std::vector<std::int32_t> numery = NumeryModelu(w.IndeksyPlaskich, w.ElementyPlaskie.size());
  for (std::size_t j = 0; j < numery.size(); ++j)
    if (!w.Rysunek.Pokaz.NumeryWlasne || numery[j] <= 0) numery[j] = static_cast<std::int32_t>(j + 1);
  return numery;
}

void RysujNumeryElementow(Wyniki& w, ui::Canvas& c) {
  const TStanRysunku& r = w.Rysunek;
  PioroNumerow(w, c);
  const auto numery = NumeryElementowEksportu(w);
  for (std::size_t j = 0; j < numery.size() && j < r.SrodkiPlaskichEkranu.size(); ++j) {
    if (!ElementPlaskiWidoczny(w, static_cast<std::int32_t>(j + 1))) continue;
    NapisNaSrodku(c, r.SrodkiPlaskichEkranu[j], std::to_string(numery[j]), 2);
  }
}

void RysujWybraneWezly(Wyniki& w, ui::Canvas& c) {
  const TStanRysunku& r = w.Rysunek;
  const ui::Color n = Kolor(w, KolorNiebieski);
  const auto numery = NumeryModelu(w.IndeksyWezlow, r.PunktyEkranu.size());
  const auto& punkty = r.TylkoModel ? r.PunktyEkranu : PunktyWezlowNaRysunku(w);
  int kolejny = 0;
  for (std::int32_t wezel : r.ZbiorWyboru) {
    ++kolejny;
    if (wezel < 1 || wezel > static_cast<std::int32_t>(punkty.size()) || !Flaga(w.WidoczneWezly, wezel - 1)) continue;
    const ui::TPoint p = punkty[wezel - 1];
    UstawPioro(w, c, 1, n, ui::psSolid, 8, n, 0, n, ui::bsSolid);
    c.Rectangle(p.X - 1, p.Y - 1, p.X + 2, p.Y + 2);
    c.Brush.Color = Kolor(w, KolorTla);
    const std::string t =
        " " + std::to_string(r.Pokaz.NumeryWlasne && numery[wezel - 1] > 0 ? numery[wezel - 1] : kolejny) + " ";
    c.TextOut(p.X - c.TextWidth(t) / 2, p.Y - c.TextHeight(t) - 2, t);
  }
}

}  // namespace qd6::wyniki
