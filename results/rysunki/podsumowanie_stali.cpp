// The summary of a designed steel member on the picture: a small box
// beside the member with its section's outline and name, and a label with
// the utilisation of the section and of the member, the deflection, the
// slenderness and the lateral-torsional buckling note.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "common/liczby.h"
#include "common/obroty.h"
#include "common/rekordy_przekroju.h"
#include "common/zadanie.h"
#include "common/zarys_przekroju.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"

namespace qd6::wyniki {

namespace {

// The outline of the member's section in the box's axes (the section's
// principal axes turned by the bar's quarter turns), one polyline a
// contour, and the section's name; empty when the file cannot be read.
std::vector<std::vector<std::pair<double, double>>> ZarysSekcji(const Wyniki& w, std::int32_t przekroj,
                                                                 std::uint8_t obrot, std::string& nazwa) {
  std::vector<TRekordPrzekrojuPlik> rekordy;
  const std::string plik =
      (w.Folder.empty() ? std::string() : w.Folder + "/") + NazwaPlikuNumerowana(w.NazwaZadania, przekroj);
  if (PlikZadania(plik, sizeof(TRekordPrzekrojuPlik)).CzytajWszystkie(rekordy) != StanPliku::Ok || rekordy.size() < 2)
    return {};
  nazwa = rekordy[0].Parametry.Opis.Tekst();
  constexpr double pi = 3.14159265358979323846;
  std::map<std::int32_t, std::vector<std::pair<double, double>>> kontury;
  for (const TPunktZarysuPrzekroju& p : ZarysPrzekroju(rekordy, (obrot % 4) * pi / 2))
    kontury[p.Kontur].emplace_back(p.u, p.v);
  std::vector<std::vector<std::pair<double, double>>> wynik;
  for (auto& [k, punkty] : kontury) wynik.push_back(std::move(punkty));
  return wynik;
}

}  // namespace

void RysujWynikStaliPreta(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  const TStanStali& s = w.Stal;
  const TStanRysunku& r = w.Rysunek;
  if (s.ZbiorWyboru.empty()) return;
  // The chain's centre: the middle of the box round its bars' middles.
  double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  std::uint8_t obrot = 0;
  bool pierwszy = true;
  for (std::int32_t b : s.ZbiorWyboru) {
    if (b < 1 || static_cast<std::size_t>(b) > w.ElementyPretowe.size()) continue;
    const TPret& p = w.ElementyPretowe[static_cast<std::size_t>(b - 1)];
    if (p.Wezel1 < 1 || p.Wezel2 < 1 || static_cast<std::size_t>(std::max(p.Wezel1, p.Wezel2)) > r.PunktyEkranu.size())
      continue;
    if (pierwszy) obrot = p.ObrotPrzekroju;
    pierwszy = false;
    const ui::TPoint a = r.PunktyEkranu[static_cast<std::size_t>(p.Wezel1 - 1)];
    const ui::TPoint e = r.PunktyEkranu[static_cast<std::size_t>(p.Wezel2 - 1)];
    const double xm = (a.X + e.X) / 2.0, ym = (a.Y + e.Y) / 2.0;
    x0 = std::min(x0, xm), x1 = std::max(x1, xm), y0 = std::min(y0, ym), y1 = std::max(y1, ym);
  }
  if (pierwszy) return;
  const int cx = Zaokraglij((x0 + x1) / 2), cy = Zaokraglij((y0 + y1) / 2);
  const bool ekran = r.Cel == CelRysunku::Ekran;
  const int q = r.Cel == CelRysunku::Strona ? std::max(1, Zaokraglij(r.SkalaStrony * 10)) : 40;

  std::string nazwa;
  const auto kontury = ZarysSekcji(w, s.BiezacyPrzekroj, obrot, nazwa);
  double u0 = std::numeric_limits<double>::max(), v0 = u0, u1 = -u0, v1 = -u0;
  for (const auto& k : kontury)
    for (const auto& [u, v] : k) u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
  if (!kontury.empty() && std::max(u1 - u0, v1 - v0) > 0) {
    const double skala = 1.7 * q / std::max(u1 - u0, v1 - v0);
    const int bx = std::clamp(cx - Zaokraglij(1.2 * q), q, std::max(q, szerokosc - q));
    const int by = std::clamp(cy - Zaokraglij(1.2 * q), q, std::max(q, wysokosc - q));
    const double um = (u0 + u1) / 2, vm = (v0 + v1) / 2;
    c.Pen.Width = 1;
    c.Pen.Style = ui::psSolid;
    c.Pen.Color = ekran ? ui::clNavy : ui::clBlack;
    c.Font.Color = c.Pen.Color;
    c.Brush.Style = ui::bsSolid;
    c.Brush.Color = ekran ? ui::clYellow : ui::clWhite;
    c.Rectangle(bx - q, by - q, bx + q, by + q);
    c.MoveTo(cx, cy);
    c.LineTo(bx + Zaokraglij(0.95 * q), by + Zaokraglij(0.95 * q));
    // The section's v axis points up on the picture.
    for (const auto& k : kontury) {
      std::vector<ui::TPoint> punkty;
      for (const auto& [u, v] : k) punkty.push_back({bx + Zaokraglij((u - um) * skala), by - Zaokraglij((v - vm) * skala)});
      if (punkty.size() < 2) continue;
      punkty.push_back(punkty.front());
      c.Polyline(punkty);
    }
    c.Brush.Style = ui::bsClear;
    c.TextOut(bx - c.TextWidth(nazwa) / 2, by - c.TextHeight(nazwa) / 2, nazwa);
    c.Brush.Style = ui::bsSolid;
  }

  // The label at the chain's centre.
  DodajLinieEtykiety(w, "Nośności");
  DodajLinieEtykiety(w, "P/E=" + FormatujWartosc(w.Liczby, 2, 4, 2, s.WytezeniePrzekroju) + "/" +
                            FormatujWartosc(w.Liczby, 2, 4, 2, s.WytezenieElementu));
  if (w.TypModelu() > TypModeluZadania::Krata3D) {
    const TStanWymiarowania& m = w.Wymiarowanie;
    DodajLinieEtykiety(w, std::string(m.Wspornik ? "Ugięcie" : "Strzałka") + ": " +
                              FormatujWartosc(w.Liczby, 2, 4, 2, m.UgiecieElementu * 1000) + "mm");
  }
  // A member without compression has no slenderness to show.
  if (s.SmukloscElementu > 0 && s.SilaSciskajaca != 0) DodajLinieEtykiety(w, "Smukłość=" + FormatujWartosc(w.Liczby, 2, 4, 0, s.SmukloscElementu));
  if (s.ZwichrzenieUwzglednione) DodajLinieEtykiety(w, "Ze zwichrzeniem");
  TMiejsceOdczytu miejsce{};
  RysujEtykiete(w, c, szerokosc, wysokosc, 0, {cx, cy}, miejsce, ui::clAqua);
}

}  // namespace qd6::wyniki
