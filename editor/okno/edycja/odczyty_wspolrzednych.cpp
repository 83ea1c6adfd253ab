// Coordinate read-outs of picked nodes on the sketch.
#include "editor/okno/edycja/odczyty_wspolrzednych.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "komunikaty/kolor_nici.h"
#include "common/liczby.h"
#include "common/naglowek_zadania.h"
#include "editor/edytor.h"
#include "editor/geometria.h"
#include "editor/okno/etykiety_szkicu.h"
#include "editor/okno/edycja/rysunek_przegubow.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"

namespace qd6::edytor {

std::vector<std::string> LinieWspolrzednych(const Edytor& e, const TWezel& w, std::uint8_t typModelu, int miejsca) {
  auto linia = [miejsca, &e](const char* nazwa, double v) { return nazwa + FormatujLiczbe(e.Liczby, miejsca, v) + "m"; };
  std::vector<std::string> l{linia(typModelu == 7 ? "R=" : "X=", w.x)};
  // Y: the space truss, the grillage and the models of the X-Y plane and
  // space; Z: the trusses, the frames and the shell.
  if (typModelu == 2 || (typModelu >= 5 && typModelu <= 10)) l.push_back(linia("Y=", w.y));
  if (typModelu == 1 || typModelu == 2 || typModelu == 4 || typModelu == 6 || typModelu == 10)
    l.push_back(linia("Z=", w.z));
  return l;
}

void RysujOdczytWspolrzednych(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc) {
  const StanRysunku& s = e.Rysunek;
  const auto& pw = e.Widok.PunktyWezlow;
  auto pokazany = [&](std::int32_t n) {
    return n >= 1 && n <= e.LiczbaWezlow() && static_cast<std::size_t>(n) <= pw.size() &&
           static_cast<std::size_t>(n) <= e.WidoczneWezly.size() && e.WidoczneWezly[n - 1] &&
           static_cast<std::size_t>(n) <= e.WspolrzedneWezlow.size();
  };
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  if (s.TylkoIkony) {
    c.Pen.Width = 2;
    c.Pen.Color = s.KolorCzerwony;
    c.Brush.Style = ui::bsClear;
    for (const TOdczytRysunku& o : e.Opisy.OdczytyRysunku) {
      // Only nodes get markers; an arc centre's number is no node.
      if (o.Rodzaj != kOdczytWspolrzednych || o.PunktAlternatywny || !pokazany(o.Numer)) continue;
      const ui::TPoint p = pw[o.Numer - 1];
      c.Rectangle(p.X - 2, p.Y - 2, p.X + 2, p.Y + 2);
    }
    c.Pen.Width = 1;
    return;
  }
  const int miejsca = e.Naglowek().MiejscaSzkicu;
  const std::uint8_t typ = e.Naglowek().TypModelu;
  c.Font.Size = 8;
  c.Font.Style = 0;
  const auto& srodki = e.Edycja.SrodkiLukow;
  for (TOdczytRysunku& o : e.Opisy.OdczytyRysunku) {
    if (o.Rodzaj != kOdczytWspolrzednych) continue;
    // An arc centre: its point, labelled where it falls inside the frame.
    if (o.PunktAlternatywny) {
      if (o.Numer < 1 || static_cast<std::size_t>(o.Numer) > srodki.size()) continue;
      const auto& m = srodki[o.Numer - 1];
      const ui::TPoint p = RzutujPunkt(e, {m[0], m[1], m[2]});
      if (!(p.X > 0 && p.X < szerokosc && p.Y > 0 && p.Y < wysokosc)) continue;
      auto linia = [miejsca, &e](const char* nazwa, double v) { return nazwa + FormatujLiczbe(e.Liczby, miejsca, v) + "m"; };
      RysujEtykieteOdczytu(e, c, p, {linia("Xs=", m[0]), linia("Ys=", m[1]), linia("Zs=", m[2])}, o);
      c.Pen.Width = 2;
      c.Pen.Color = s.KolorCzerwony;
      c.Brush.Style = ui::bsClear;
      c.Ellipse(p.X - 4, p.Y - 4, p.X + 4, p.Y + 4);
      c.Pen.Width = 1;
      continue;
    }
    if (!pokazany(o.Numer)) continue;
    const ui::TPoint p = pw[o.Numer - 1];
    if (o.Znacznik > 0) {
      c.Pen.Width = 1;
      c.Pen.Color = s.KolorCzerwony;
      c.MoveTo(p.X - 5, p.Y);
      c.LineTo(p.X + 6, p.Y);
      c.MoveTo(p.X, p.Y - 5);
      c.LineTo(p.X, p.Y + 6);
    }
    RysujEtykieteOdczytu(e, c, p, LinieWspolrzednych(e, e.WspolrzedneWezlow[o.Numer - 1], typ, miejsca), o);
    if (o.PiszNumer) {
      c.Brush.Style = ui::bsClear;
      c.Font.Color = s.KolorNiebieski;
      c.TextOut(p.X, p.Y - 13, std::to_string(o.Numer));
    }
  }
}

namespace {

const char* NazwaNarzedzia(NarzedzieWyboru n) {
  switch (n) {
    case NarzedzieWyboru::Okno: return "Okno";
    case NarzedzieWyboru::Odcinek: return "Dwa punkty";
    case NarzedzieWyboru::Lamana: return "Punkty";
    case NarzedzieWyboru::Luk: return "Trzy punkty";
    case NarzedzieWyboru::Wielokat: return "Wielokąt";
    case NarzedzieWyboru::Plaszczyzna: return "Trzy węzły";
  }
  return "";
}

}  // namespace

void RysujOpisWyboru(Edytor& e, ui::Canvas& c, int szerokosc, const std::string& prompt) {
  StanRysunku& s = e.Rysunek;
  const bool wybor = e.Edycja.Polecenie != PolecenieEdycji::Brak;
  c.Pen.Mode = ui::pmCopy;
  c.Font.Size = 10;
  c.Font.Color = s.KolorCzerwony;
  if (s.CelRysunku != 0) {
    // Pictures and prints carry a prompt without its band, and none of a
    // pick that runs.
    if (wybor) return;
    c.Pen.Color = s.KolorGranatowy;
    c.Brush.Style = ui::bsClear;
    c.Font.Style = 0;
    if (!prompt.empty())
      c.TextOut(s.PoczatekRamkiX + szerokosc / 2 - c.TextWidth(prompt) / 2, s.PoczatekRamkiY + 2, prompt);
    s.OpisWyboru = prompt;
    return;
  }
  c.Brush.Style = ui::bsSolid;
  c.Brush.Color = s.KolorTla;
  c.Font.Style = prompt.empty() ? ui::FontStyles{0} : ui::FontStyles{ui::fsBold};
  c.FillRect({szerokosc / 4, 0, 3 * szerokosc / 4, c.TextHeight("T") + 4});
  c.Brush.Style = ui::bsClear;
  if (!prompt.empty())
    c.TextOut(s.PoczatekRamkiX + szerokosc / 2 - c.TextWidth(prompt) / 2, s.PoczatekRamkiY + 2, prompt);
  if (wybor) {
    std::string n = NazwaNarzedzia(e.Edycja.Narzedzie);
    // Defining a meshing region, the polyline picks mesh nodes and the
    // polygon points of the screen.
    if (e.Edycja.Polecenie == PolecenieEdycji::ObszarCzworokat || e.Widok.GenerowanieObszaru) {
      if (e.Edycja.Narzedzie == NarzedzieWyboru::Lamana) n = "Węzły siatki";
      if (e.Edycja.Narzedzie == NarzedzieWyboru::Wielokat) n = "Punkty ekranu";
    }
    c.Font.Style = 0;
    c.TextOut(szerokosc - c.TextWidth(n) - 5, 2, n);
  }
  // The bar commands that divide say into how many parts.
  const bool podzial =
      e.Edycja.Polecenie == PolecenieEdycji::DodajPrety || e.Edycja.Polecenie == PolecenieEdycji::PodzielPrety;
  if (podzial && e.Edycja.LiczbaCzesci > 0) {
    std::string t = "Podział: " + std::to_string(e.Edycja.LiczbaCzesci);
    if (e.LiczbaPlaskich() > 0) t += " lub z odcinka wyboru";
    c.Font.Style = 0;
    c.TextOut(3, 2, t);
  }
  s.OpisWyboru = prompt;
}

void OdswiezOpisWyboru(Edytor& e, ui::Canvas& c, int szerokosc, const std::string& prompt) {
  const StanRysunku& s = e.Rysunek;
  if (s.CelRysunku != 0) return;
  c.Pen.Mode = ui::pmCopy;
  c.Brush.Style = ui::bsSolid;
  c.Brush.Color = s.KolorTla;
  c.Font.Size = 10;
  c.Font.Style = ui::fsBold;
  c.Font.Color = s.KolorCzerwony;
  c.FillRect({0, 0, szerokosc, c.TextHeight("T") + 4});
  c.Brush.Style = ui::bsClear;
  if (!prompt.empty()) c.TextOut(s.PoczatekRamkiX + szerokosc / 2 - c.TextWidth(prompt) / 2, s.PoczatekRamkiY + 2, prompt);
}

void RysujPunktyObszaru(Edytor& e, ui::Canvas& c) {
  const StanRysunku& s = e.Rysunek;
  const auto& pw = e.Edycja.PunktyWyboru;
  const auto& ekran = e.Widok.PunktyWezlow;
  if (pw.size() < 3) return;
  const std::size_t ile = std::min<std::size_t>(pw.size(), 4);
  std::array<ui::TPoint, 4> p{};
  std::array<TPunkt3, 4> w{};
  for (std::size_t i = 0; i < ile; ++i) {
    const std::int32_t n = pw[i].Numer;
    if (n < 1 || n > e.LiczbaWezlow() || static_cast<std::size_t>(n) > ekran.size() ||
        static_cast<std::size_t>(n) > e.WspolrzedneWezlow.size())
      return;
    p[i] = ekran[n - 1];
    const TWezel& q = e.WspolrzedneWezlow[n - 1];
    w[i] = {q.x, q.y, q.z};
  }
  TMacierz3 osie{};
  if (!NormalnaTrojkata(w[0], w[1], w[2], osie)) return;
  const bool rownoleglobok = e.Obszary.Ksztalt == KsztaltObszaru::Rownoleglobok;
  const bool zamkniety = ile == 4;
  UstawPioroSzkicu(e, c, 2, s.KolorCzerwony, ui::psSolid, 8, s.KolorCzerwony, 0, s.KolorTla, ui::bsClear);
  c.MoveTo(p[0].X, p[0].Y);
  c.LineTo(p[1].X, p[1].Y);
  if (!rownoleglobok) {
    c.LineTo(p[2].X, p[2].Y);
    if (ile == 4) c.LineTo(p[3].X, p[3].Y);
    if (zamkniety) c.LineTo(p[0].X, p[0].Y);
  }
  // The region's first axis (along A-B) and, in a shell, its normal, as
  // arrows of 40 pixels from the middle of A-B.
  const double* m = e.Naglowek().MacierzWidoku;
  auto strzalka = [&](int k, const char* tekst) {
    const double dx = m[0] * osie[0][k] + m[1] * osie[1][k] + m[2] * osie[2][k];
    const double dy = m[3] * osie[0][k] + m[4] * osie[1][k] + m[5] * osie[2][k];
    c.Pen.Width = 1;
    RysujSymbolSily(e, c, (p[0].X + p[1].X) / 2, (p[0].Y + p[1].Y) / 2, 40, dx, dy, 1, tekst, true, false, false);
  };
  strzalka(0, "T");
  if (e.Naglowek().TypModelu == TypModeluZadania::Powloka) strzalka(2, "N");
  c.Font.Size = 10;
  c.Font.Style = ui::fsBold;
  c.Font.Color = s.KolorCzerwony;
  c.Brush.Style = ui::bsClear;
  const char* litery[4] = {"A", "B", "C", "D"};
  for (std::size_t i = 0; i < (rownoleglobok ? 2 : ile); ++i) c.TextOut(p[i].X - 4, p[i].Y - 18, litery[i]);
  // "Współrzędne": each corner's coordinates beside it.
  if (s.PokazWspWezlow) {
    const int miejsca = e.Naglowek().MiejscaSzkicu;
    for (std::size_t i = 0; i < ile; ++i)
      OpiszWspolrzednePunktu(e, c, p[i], LinieWspolrzednych(e, e.WspolrzedneWezlow[pw[i].Numer - 1],
                                                          e.Naglowek().TypModelu, miejsca));
  }
}

void RysujGumke(const Edytor& e, ui::Canvas& c, const ui::TPoint& mysz) {
  const auto& pw = e.Edycja.PunktyWyboru;
  if (pw.empty() || (mysz.X == 0 && mysz.Y == 0)) return;
  const ui::Pen pioro = c.Pen;
  c.Pen.Mode = ui::pmNotXor;
  c.Pen.Style = ui::psSolid;
  c.Pen.Width = 1;
  c.Pen.Color = KolorNiciUstawien(KluczModulu(e.zadanie.Naglowek.TypModelu));
  c.MoveTo(pw.back().X, pw.back().Y);
  c.LineTo(mysz.X, mysz.Y);
  c.Pen = pioro;
}

void PokazWspolrzedneMyszy(Edytor& e, ui::Canvas& c, const ui::TPoint& mysz) {
  const StanEdycji& s = e.Edycja;
  const auto& pw = s.PunktyWyboru;
  if (pw.empty() || (mysz.X == 0 && mysz.Y == 0)) return;
  const NarzedzieWyboru n = s.Narzedzie;
  c.Pen.Mode = ui::pmCopy;
  // The coordinates of the points of an arc, a plane or a node operation.
  const bool operacja = s.Polecenie == PolecenieEdycji::ObrotOs || s.Polecenie == PolecenieEdycji::LustroWezly;
  if (e.Rysunek.PokazWspWezlow && n != NarzedzieWyboru::Wielokat &&
      (n == NarzedzieWyboru::Luk || n == NarzedzieWyboru::Plaszczyzna || operacja)) {
    const int miejsca = e.Naglowek().MiejscaSzkicu;
    for (const TPunktWyboru& p : pw)
      OpiszWspolrzednePunktu(e, c, {p.X, p.Y}, LinieWspolrzednych(e, {p.x, p.y, p.z}, e.Naglowek().TypModelu, miejsca));
  }
  c.Pen.Width = 3;
  c.Pen.Style = ui::psSolid;
  c.Pen.Color = e.Rysunek.KolorFioletowy;
  c.Brush.Style = ui::bsClear;
  const bool odcinki = n == NarzedzieWyboru::Odcinek || n == NarzedzieWyboru::Lamana || n == NarzedzieWyboru::Luk ||
                       n == NarzedzieWyboru::Wielokat;
  for (std::size_t i = 0; i + 1 < pw.size(); ++i) {
    c.Rectangle(pw[i].X - 3, pw[i].Y - 3, pw[i].X + 3, pw[i].Y + 3);
    if (odcinki) {
      c.MoveTo(pw[i].X, pw[i].Y);
      c.LineTo(pw[i + 1].X, pw[i + 1].Y);
    }
  }
  c.Pen.Width = 1;
  RysujGumke(e, c, mysz);
}

void OpiszWspolrzednePunktu(const Edytor& e, ui::Canvas& c, const ui::TPoint& p, const std::vector<std::string>& linie) {
  const ui::TSize r = RamkaRysunku(e);
  RysujEtykieteObok(e, c, r.cx, r.cy, p, false, false, ui::clAqua, linie);
}

void RysujPunktyUkladu(const Edytor& e, ui::Canvas& c) {
  const StanRysunku& s = e.Rysunek;
  const auto& pu = e.Edycja.PunktyUkladu;
  if (pu.empty() || pu.size() > 2) return;
  UstawPioroSzkicu(e, c, 1, s.KolorNiebieski, ui::psSolid, 8, s.KolorNiebieski, 0, s.KolorTla, ui::bsClear);
  const char* nazwy[2] = {"x`", "y`"};
  for (std::size_t i = 0; i < pu.size(); ++i) {
    const ui::TPoint q = RzutujPunkt(e, {pu[i][0], pu[i][1], pu[i][2]});
    c.Rectangle(q.X - 2, q.Y - 2, q.X + 3, q.Y + 3);
    c.TextOut(q.X + 4, q.Y - 12, nazwy[i]);
  }
}

}  // namespace qd6::edytor
