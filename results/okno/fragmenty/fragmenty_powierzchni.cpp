// The fragments by a surface through picked nodes: the plane through three
// nodes ("Płaszczyzna"), the cylinder through their circle ("Walec"), the
// cone on that circle through a fourth node ("Stożek"), and the half-space
// on one side of a plane of three points ("Wybór 3D"). The nodes are
// picked one click each; the keep-or-remove menu then applies the choice.
// The surfaces themselves are the shared ones of common/.
#include <cmath>

#include "common/geometria_fragmentu.h"
#include "komunikaty/komunikat_sufler.h"
#include "results/czytanie_zadania.h"
#include "results/dialogi/punkt_wspolrzednych.h"
#include "results/fragmenty.h"
#include "results/listy/otwieracze.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/przebiegi.h"
#include "results/widok.h"
#include "results/wybor_luku.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"

namespace qd6::wyniki {

namespace {

constexpr std::size_t kPanelFragmentuFragmentyPowierzchni = 6;

// The start of each pick: the prompter's key, the kind of the fragment,
// the tool and the prompt over the picture.
struct StartWyboru {
  const char* haslo;
  RodzajFragmentu rodzaj;
  NarzedzieWyboru narzedzie;
  const char* komunikat;
};

StartWyboru Start(FragmentyOkna::PunktyFragmentu p) {
  using P = FragmentyOkna::PunktyFragmentu;
  switch (p) {
    case P::Walec:
      return {"Fragment/Walec", RodzajFragmentu::Walec, NarzedzieWyboru::Luk, "Wybierz trzy punkty łuku"};
    case P::Stozek:
      return {"Fragment/Stożek", RodzajFragmentu::Stozek, NarzedzieWyboru::Lamana,
              "Wybierz trzy punkty łuku i wezeł tworzącej"};
    case P::Polprzestrzen:
      return {"", RodzajFragmentu::Polprzestrzen, NarzedzieWyboru::Plaszczyzna, "Wybierz trzy węzły"};
    case P::Plaszczyzna:
    case P::Brak:
      break;
  }
  return {"Fragment/Płaszczyzna", RodzajFragmentu::Plaszczyzna, NarzedzieWyboru::Luk,
          "Wybierz trzy punkty płaszczyzny"};
}

}  // namespace

void FragmentyOkna::FragIJKClick() {
  FragIJK.SetChecked(true);
  WybierzPunktyFragmentu(PunktyFragmentu::Plaszczyzna);
}

void FragmentyOkna::FragWalecClick() {
  FragWalec.SetChecked(true);
  WybierzPunktyFragmentu(PunktyFragmentu::Walec);
}

void FragmentyOkna::FragStozekClick() {
  FragStozek.SetChecked(true);
  WybierzPunktyFragmentu(PunktyFragmentu::Stozek);
}

// "Wybór 3D" leaves the checked kind of pick as it is: its end is told by
// its own switch.
void FragmentyOkna::Frag3DClick() { WybierzPunktyFragmentu(PunktyFragmentu::Polprzestrzen); }

void FragmentyOkna::WybierzPunktyFragmentu(PunktyFragmentu rodzaj) {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  StanWyboru& s = w.WarstwyPretow.Wybor;
  const StartWyboru st = Start(rodzaj);
  if (w.Sufler.PokazSuflera && st.haslo[0] != '\0') PokazOpisHasla(w.Sufler, 1, st.haslo);
  // The half-space marks its kind only when its choice is applied.
  if (rodzaj != PunktyFragmentu::Polprzestrzen) {
    r.StanFragmentu = static_cast<std::uint8_t>(st.rodzaj);
    OznaczFragment("Fragment");
  }
  WyborFragmentu = rodzaj != PunktyFragmentu::Polprzestrzen;
  WyborPunktow = rodzaj;
  poczatek_.reset();
  ZbiorWyboru.clear();
  s.PunktyWyboru.clear();
  s.WybieraneWezly = true;
  s.Narzedzie = st.narzedzie;
  r.WyborWToku = true;
  r.Metoda = rodzaj == PunktyFragmentu::Polprzestrzen ? MetodaWyboru::Plaszczyzna
             : rodzaj == PunktyFragmentu::Stozek       ? MetodaWyboru::Lamana
                                                       : MetodaWyboru::TrzyWezly;
  Okno.UstawDostepPrzyciskow(false);
  Okno.PokazMenuWyboru(false);
  (rodzaj == PunktyFragmentu::Polprzestrzen ? Okno.PlaszczWybor
   : rodzaj == PunktyFragmentu::Stozek      ? Okno.LamanaWybor
                                            : Okno.LukWybor)
      .SetChecked(true);
  Okno.ZakonczWybor.SetVisible(true);
  Okno.SpeedButtonZakoncz.SetVisible(true);
  OznaczWezlyDoWyboru();
  r.KomunikatRysunku = st.komunikat;
  Okno.PaintBoxSzkicPaint();
}

// One click of the pick: a node under the pointer is added; the third
// point ends the plane, cylinder and half-space picks (the half-space's
// third may be a typed point), the right button ends the cone's polyline.
bool FragmentyOkna::MyszPunktow(bool wDol, ui::MouseButton b, int x, int y) {
  Wyniki& w = w_;
  StanWyboru& s = w.WarstwyPretow.Wybor;
  if (wDol) return true;
  const bool lamana = WyborPunktow == PunktyFragmentu::Stozek;
  if (b == ui::mbRight) {
    if (lamana && !s.PunktyWyboru.empty()) {
      const ui::TPoint p = ui::Mouse().CursorPos();
      PopupMenuZosUs.Popup(p.X, p.Y);
    }
    return true;
  }
  if (b != ui::mbLeft) return true;
  const std::int32_t n = WezelPrzyPunkcie(w, x, y, TolerancjaKlikniecia());
  if (n == 0) {
    // The half-space's third point off the nodes is a point of space: a
    // click on the picture fixes no depth, so it is typed in "Punkt" (its
    // coordinates, or increments from the second node). Cancelled, the
    // pick goes on with its two nodes.
    if (WyborPunktow != PunktyFragmentu::Polprzestrzen || s.PunktyWyboru.size() != 2 || !DodajPunktWspolrzednymi(w))
      return true;
  } else {
    DodajPunktWskazany(w, n, x, y);
  }
  Okno.PaintBoxSzkicPaint();
  if (lamana || s.PunktyWyboru.size() < 3) return true;
  if (WyborPunktow == PunktyFragmentu::Polprzestrzen) {
    FragmentPolprzestrzeni();
    return true;
  }
  const ui::TPoint p = ui::Mouse().CursorPos();
  PopupMenuZosUs.Popup(p.X, p.Y);
  return true;
}

void FragmentyOkna::ZakonczPunktyFragmentu() {
  Wyniki& w = w_;
  w.Rysunek.KomunikatRysunku.clear();
  ZdejmijWezlyDoWyboru();
  WyborFragmentu = false;
  WyborPunktow = PunktyFragmentu::Brak;
  w.WarstwyPretow.Wybor.PunktyWyboru.clear();
  Okno.SpeedButtonZakoncz.Click();
  Odswiez();
}

namespace {

PunktFragmentu PunktWyboru(const StanWyboru& s, std::size_t i) { return s.PunktyWyboru.at(i).P; }

WezelFragmentu WezelWynikow(const Wyniki& w) {
  return [&w](std::size_t i) { return w.WspolrzedneWezlow[i]; };
}

}  // namespace

void FragmentyOkna::FragmentWgPlaszczyzny(bool zostaw) {
  Wyniki& w = w_;
  const StanWyboru& s = w.WarstwyPretow.Wybor;
  if (s.PunktyWyboru.size() < 3) return;
  // The plane of picks 1, 3 and 2, in that order.
  const PunktFragmentu P1 = PunktWyboru(s, 0), P2 = PunktWyboru(s, 2), P3 = PunktWyboru(s, 1);
  std::vector<std::uint8_t> wezly;
  auto pokazany = [&w](std::size_t i) { return i < w.WidoczneWezly.size() && w.WidoczneWezly[i] != 0; };
  if (!WezlyNaPlaszczyznie(P1, P2, P3, LiczbaWezlowModelu(w), WezelWynikow(w), pokazany, OdchylkaWyboru(w), wezly)) {
    Komunikat(w, "BŁĄD", "Trzy węzły w jednej linii", "", "OK");
    // The pick stays open for three other nodes.
    w.WarstwyPretow.Wybor.PunktyWyboru.clear();
    Okno.PaintBoxSzkicPaint();
    return;
  }
  ZapamietajFragment(w);
  ZastosujWezlyFragmentu(w, wezly, zostaw);
  ZakonczPunktyFragmentu();
}

void FragmentyOkna::FragmentWgWalca(bool zostaw) {
  Wyniki& w = w_;
  const StanWyboru& s = w.WarstwyPretow.Wybor;
  if (s.PunktyWyboru.size() < 3) return;
  std::vector<std::uint8_t> wezly;
  ZastosujWezlyPowierzchni(WezlyNaWalcu(PunktWyboru(s, 0), PunktWyboru(s, 1), PunktWyboru(s, 2),
                                        LiczbaWezlowModelu(w), WezelWynikow(w), OdchylkaWyboru(w), wezly),
                           wezly, zostaw);
}

void FragmentyOkna::FragmentWgStozka(bool zostaw) {
  Wyniki& w = w_;
  const StanWyboru& s = w.WarstwyPretow.Wybor;
  // Fewer than four picks: the pick goes on.
  if (s.PunktyWyboru.size() < 4) return;
  std::vector<std::uint8_t> wezly;
  ZastosujWezlyPowierzchni(WezlyNaStozku(PunktWyboru(s, 0), PunktWyboru(s, 1), PunktWyboru(s, 2), PunktWyboru(s, 3),
                                         LiczbaWezlowModelu(w), WezelWynikow(w), OdchylkaWyboru(w), wezly),
                           wezly, zostaw);
}

// Three base nodes on a line, or a cone's fourth node in the plane of
// their circle (no cone passes it), are refused alike: the kind falls back
// to the whole model, the flags stay and the pick stays open for other
// nodes.
void FragmentyOkna::ZastosujWezlyPowierzchni(bool jest, const std::vector<std::uint8_t>& wezly, bool zostaw) {
  Wyniki& w = w_;
  if (!jest) {
    Komunikat(w, "UWAGA", "Trzy węzły na prostej", "", "OK");
    w.Rysunek.StanFragmentu = static_cast<std::uint8_t>(RodzajFragmentu::CalyModel);
    w.WarstwyPretow.Wybor.PunktyWyboru.clear();
    return;
  }
  ZapamietajFragment(w);
  ZastosujWezlyFragmentu(w, wezly, zostaw);
  ZakonczPunktyFragmentu();
}

// The bars (by their midpoints) and the plane elements (by their centres)
// shown on the side of the plane that its normal points to, or within the
// accuracy behind it, marked; nothing marked leaves the pick open.
void FragmentyOkna::FragmentPolprzestrzeni() {
  Wyniki& w = w_;
  StanWyboru& s = w.WarstwyPretow.Wybor;
  const PunktFragmentu P1 = PunktWyboru(s, 0);
  PunktFragmentu n;
  if (!NormalnaPlaszczyzny(P1, PunktWyboru(s, 1), PunktWyboru(s, 2), n)) {
    Komunikat(w, "BŁĄD", "Trzy węzły na prostej", "", "OK");
    s.PunktyWyboru.clear();
    Okno.PaintBoxSzkicPaint();
    return;
  }
  const double t = OdchylkaWyboru(w);
  std::size_t ile = 0;
  PretyPoStronie.assign(w.ElementyPretowe.size(), 0);
  for (std::size_t i = 0; i < PretyPoStronie.size() && i < w.SrodkiPretow.size(); ++i)
    if (PretWidoczny(w, static_cast<std::int32_t>(i + 1)) && PoStroniePlaszczyzny(P1, n, w.SrodkiPretow[i], t))
      PretyPoStronie[i] = 1, ++ile;
  ElementyPoStronie.assign(w.ElementyPlaskie.size(), 0);
  for (std::size_t i = 0; i < ElementyPoStronie.size() && i < w.SrodkiPlaskich.size(); ++i)
    if (ElementPlaskiWidoczny(w, static_cast<std::int32_t>(i + 1)) &&
        PoStroniePlaszczyzny(P1, n, w.SrodkiPlaskich[i], t))
      ElementyPoStronie[i] = 1, ++ile;
  if (ile == 0) {
    s.PunktyWyboru.clear();
    return;
  }
  s.PunktyWyboru.clear();
  s.WybieraneWezly = false;
  Okno.PaintBoxSzkicPaint();
  const ui::TPoint p = ui::Mouse().CursorPos();
  PopupMenuZosUs.Popup(p.X, p.Y);
}

// Keeping leaves the marked bars and elements of those shown, removing the
// ones not marked.
void FragmentyOkna::ZastosujPolprzestrzen(bool zostaw) {
  Wyniki& w = w_;
  ZastosujElementyFragmentu(w, PretyPoStronie, ElementyPoStronie, zostaw);
  PretyPoStronie.clear();
  ElementyPoStronie.clear();
  w.Rysunek.StanFragmentu = static_cast<std::uint8_t>(RodzajFragmentu::Polprzestrzen);
  OznaczFragment("Fragment");
  ZakonczPunktyFragmentu();
  Okno.UstawDostepPrzyciskow(true);
}

}  // namespace qd6::wyniki
