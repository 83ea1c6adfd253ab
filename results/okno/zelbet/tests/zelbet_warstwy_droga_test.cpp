// The reinforcement layer of the designed plate of the road tests (the
// real Kalder6's results, designed by one press of "Żelbet SGN"): the
// read-out averaged over a picked region ("Średnia wartość" of the
// read-out dialog), read back against the hand design of Navier's moments,
// and the steel above the base mesh ("Dod.do siatki").
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "komunikaty/okno_notki.h"
#include "common/rejestr.h"
#include "common/rodzaj_obliczen.h"
#include "common/rekordy_modelu.h"
#include "results/czytanie_zadania.h"
#include "results/dialogi/wybor_osi.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/tests/plyta_navier.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"
#include "ui/canvas_recording.h"

namespace qd6::droga {
namespace {

using wyniki::TFormWyniki;

class WarstwaZbrojeniaPlyty : public PlytaZelbetowaWOknie {
 protected:
  // The hand design (as PoleSrodka) of the bottom X steel at (x, y) under
  // `razy` times the weight.
  static double Pole(double razy, double x, double y) {
    const double Mx = razy * Navier(x, y).Mx;
    const double d = kH - 0.029, fcd = 20 / 1.5;
    const double mi = Mx / (d * d * fcd * 1000), xi = 1 - std::sqrt(1 - 2 * mi);
    return Mx * 1000 / (d * 420 * (1 - xi / 2));
  }
  // The label lines that begin with the text.
  std::vector<std::string> Linie(const std::string& poczatek) {
    std::vector<std::string> l;
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::TextOut))
      if (op->Text.rfind(poczatek, 0) == 0) l.push_back(op->Text);
    return l;
  }
  // A full read-out ("M" down) through the dialog: the quantity by its
  // radio button, "Średnia wartość" ticked (or not), only the bottom X
  // layer read;
  // then a window dragged from the centre of the element nearest (x1, y1)
  // to that nearest (x2, y2), and the picture painted again.
  void OdczytajSrednia(TFormWyniki& f, bool momenty, double x1, double y1, double x2, double y2, bool srednia = true) {
    wyniki::Wyniki& w = wyniki::Stan();
    if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
    auto poprzedni = ui::App().ModalHandler;
    ui::App().ModalHandler = [poprzedni, momenty, srednia](ui::Form& d) {
      poprzedni(d);
      auto* o = dynamic_cast<wyniki::TFormOdczytZelb*>(&d);
      if (!o) return;
      if (momenty)
        o->RadioButtonMom.Click();
      else
        o->RadioButtonPola.Click();
      for (ui::CheckBox* b : {&o->CheckBoxDy, &o->CheckBoxGx, &o->CheckBoxGy})
        if (b->Checked()) b->Click();
      if (!o->CheckBoxDx.Checked()) o->CheckBoxDx.Click();
      if (o->CheckBoxSrednie.Checked() != srednia) o->CheckBoxSrednie.Click();
      o->ButtonOK.Click();
    };
    P().Zelbet->Pozycja("OdczytZelb")->Click();
    ui::App().ModalHandler = poprzedni;
    ASSERT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz miejsce");
    const ui::TPoint a = w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(ElementW(w, x1, y1) - 1));
    const ui::TPoint b = w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(ElementW(w, x2, y2) - 1));
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, {}, std::min(a.X, b.X) - 2, std::min(a.Y, b.Y) - 2);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, {}, std::max(a.X, b.X) + 2, std::max(a.Y, b.Y) + 2);
    Rysunek().Clear();
    f.PaintBoxSzkicPaint();
  }
};

// A common system turned by 30° ("Inny układ" of the moments) over the
// reinforcement layer of a set with directions: its axes are lettered
// "xZb" and "yZb" and stand at the plate's corner (0, 0), the lowest of the
// leftmost nodes shown, two red arrows of 20 pixels along the system's x`
// and y` in the plate's plane; "x`" is not written.
TEST_F(WarstwaZbrojeniaPlyty, OsieWspolnegoUkladuNadZbrojeniem) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  f.SpeedButtonMomenty.Click();
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [poprzedni](ui::Form& d) {
    if (auto* k = dynamic_cast<wyniki::TFormFcdFck*>(&d)) {
      k->EditFcd.SetText("30");
      k->ButtonOK.Click();
      return;
    }
    poprzedni(d);
  };
  P().Mom.Pozycja("UkladWspMom")->Click();
  ui::App().ModalHandler = poprzedni;
  ASSERT_EQ(w.Plaskie.WspolnyUklad.size(), 4u);
  f.SpeedButtonZelbet.Click();
  ASSERT_TRUE(w.Warstwa.Zbrojenie);
  ASSERT_EQ(w.ZelbetPlyt.AktualneDaneZelb.Biegunowe, 0);
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  const ui::TPoint O = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(WezelW(0, 0) - 1));
  const ui::TPoint X = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(WezelW(kA, 0) - 1));
  const ui::TPoint Y = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(WezelW(0, kA) - 1));
  const ui::Color czerwony = wyniki::Kolor(w, wyniki::KolorCzerwony);
  std::vector<ui::TPoint> konce;
  for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::LineTo))
    if (op->Points.size() == 2 && op->Points[0] == O && op->Pen.Color == czerwony &&
        std::hypot(op->Points[1].X - O.X, op->Points[1].Y - O.Y) > 15)
      konce.push_back(op->Points[1]);
  ASSERT_EQ(konce.size(), 2u) << Rysunek().Listing().substr(0, 3000);
  auto jednostkowy = [](ui::TPoint a, ui::TPoint b) {
    const double dx = b.X - a.X, dy = b.Y - a.Y, d = std::hypot(dx, dy);
    return std::array<double, 2>{dx / d, dy / d};
  };
  const auto ex = jednostkowy(O, X), ey = jednostkowy(O, Y);
  const double c = std::cos(M_PI / 6), sn = std::sin(M_PI / 6);
  const double osie[2][2] = {{c * ex[0] + sn * ey[0], c * ex[1] + sn * ey[1]},
                             {-sn * ex[0] + c * ey[0], -sn * ex[1] + c * ey[1]}};
  for (std::size_t k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(konce[k].X, O.X + 20 * osie[k][0], 1.0);
    EXPECT_NEAR(konce[k].Y, O.Y + 20 * osie[k][1], 1.0);
  }
  for (const char* t : {"xZb", "yZb"}) EXPECT_NE(Rysunek().FindText(t), nullptr) << t;
  EXPECT_EQ(Rysunek().FindText("x`"), nullptr);
}

// Three elements of 0.5 × 0.5 m in a row across the X bars, centres
// (2.75, 1.75), (2.75, 2.25) and (2.75, 2.75): equal areas, so the average
// is the mean of the three hand values, the bottom X steel by the
// rectangular stress block of Navier's Mx (and the mean of the moments
// themselves; Mx at the ends differs by a fifth, so no single element
// passes for the mean); the region spans y from 1.5 to 3.0 m: "LY=1,5". With the top X layer shown (no top steel
// in the middle) the region gets no label.
TEST_F(WarstwaZbrojeniaPlyty, SredniaZTrzechElementowWedlugRecznegoObliczenia) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  f.PanelLegenda.SetCursor(ui::crDefault);
  OdczytajSrednia(f, false, 2.75, 1.75, 2.75, 2.75);
  ASSERT_FALSE(HasFatalFailure());
  // The read-out's OK leaves the RC mode on with the legend's hand cursor.
  EXPECT_EQ(f.PanelLegenda.GetCursor(), ui::crHandPoint);
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(w.Rysunek.ObszaryOdczytu.size(), 1u);
  EXPECT_EQ(w.Rysunek.ObszaryOdczytu[0].Liczba, 3);
  std::vector<std::string> l = Linie("dX=");
  ASSERT_EQ(l.size(), 1u) << Rysunek().Listing().substr(0, 3000);
  const double A = (Pole(3, 2.75, 1.75) + Pole(3, 2.75, 2.25) + Pole(3, 2.75, 2.75)) / 3;
  EXPECT_NEAR(Liczba(l[0].substr(3)), A, 0.03 * A) << l[0];
  EXPECT_NE(l[0].find("mm2/m"), std::string::npos) << l[0];
  std::vector<std::string> ly = Linie("LY=");
  ASSERT_EQ(ly.size(), 1u);
  EXPECT_NEAR(Liczba(ly[0].substr(3)), 1.5, 1e-9) << ly[0];
  EXPECT_TRUE(Linie("dY=").empty()) << "only the layer read";
  // The members are hatched in silver.
  int kreskowane = 0;
  for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::Polygon))
    if (op->Brush.Style == ui::bsDiagCross && op->Brush.Color == ui::clSilver) ++kreskowane;
  EXPECT_EQ(kreskowane, 3);

  // The moments averaged the same way: 3 · the mean of Mx at the three.
  w.Rysunek.MiejscaOdczytu.clear();
  w.Rysunek.ObszaryOdczytu.clear();
  OdczytajSrednia(f, true, 2.75, 1.75, 2.75, 2.75);
  ASSERT_FALSE(HasFatalFailure());
  l = Linie("dX=");
  ASSERT_EQ(l.size(), 1u) << Rysunek().Listing().substr(0, 3000);
  const double M = (Navier(2.75, 1.75).Mx + Navier(2.75, 2.25).Mx + Navier(2.75, 2.75).Mx);
  EXPECT_NEAR(Liczba(l[0].substr(3)), M, 0.03 * M + 0.5) << l[0];
  EXPECT_NE(l[0].find("kNm/m"), std::string::npos) << l[0];

  // The top X layer shown: the middle of the plate has no top steel, so the
  // region is not labelled.
  P().Zelbet->Pozycja("PlytaGX")->Click();
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_TRUE(Linie("dX=").empty()) << Rysunek().Listing().substr(0, 3000);
}

// "Oblicz" of the plate data dialog designs without closing it: the bottom
// X steel at the centre element is that of the stress block of Navier's Mx
// (within 3 %), the design panel shows over the result buttons and the
// legend takes the hand cursor; the OK that follows only closes.
TEST_F(WarstwaZbrojeniaPlyty, ObliczWDialoguDanych) {
  TFormWyniki& f = PlytaRozwiazana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  bool panel = false;
  ui::Cursor kursor = ui::crDefault;
  double pole = 0;
  int wynik = 0;
  const int dialogi = ZDialogiem<wyniki::TFormDaneZelb>([&f] { f.SpeedButtonZelbet.Click(); },
                                                       [&](wyniki::TFormDaneZelb& d) {
                                                         d.SpeedButtonOblicz.Click();
                                                         panel = f.PanelWymiar.Visible();
                                                         kursor = f.PanelLegenda.GetCursor();
                                                         const auto& z = w.ZelbetPlyt.ZbrojenieWPunktach;
                                                         const std::size_t e = ElementW(w, 2.75, 2.75) - 1;
                                                         if (e < z.size()) pole = z[e].Pola[0];
                                                         d.ButtonOK.Click();
                                                         wynik = d.GetModalResult();
                                                       });
  ASSERT_EQ(dialogi, 1);
  EXPECT_TRUE(panel);
  EXPECT_EQ(kursor, ui::crHandPoint);
  const double A = Pole(3, 2.75, 2.75);
  EXPECT_NEAR(pole, A, 0.03 * A);
  EXPECT_EQ(wynik, ui::mrAbort);
}

// A window over 5 × 5 elements (centres 1.75 … 3.75 m both ways): the
// program says it keeps only 20, makes one place and one region of 20; the
// place holds the mean centre of all 25, (2.75, 2.75).
TEST_F(WarstwaZbrojeniaPlyty, ObszarOgraniczonyDoDwudziestuOczek) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  komunikaty.clear();
  OdczytajSrednia(f, false, 1.75, 1.75, 3.75, 3.75);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_EQ(komunikaty[0].rfind("Ograniczono liczbę odczytanych oczek do 20", 0), 0u) << komunikaty[0];
  ASSERT_EQ(w.Rysunek.ObszaryOdczytu.size(), 1u);
  EXPECT_EQ(w.Rysunek.ObszaryOdczytu[0].Liczba, 20);
  ASSERT_EQ(w.Rysunek.MiejscaOdczytu.size(), 1u);
  const wyniki::TMiejsceOdczytu& m = w.Rysunek.MiejscaOdczytu[0];
  EXPECT_EQ(m.Wezel, 1);
  EXPECT_EQ(w.Rysunek.ObszaryOdczytu[0].Miejsce, 1);
  EXPECT_NEAR(m.Dane[0], 2.75, 1e-6);
  EXPECT_NEAR(m.Dane[1], 2.75, 1e-6);
  EXPECT_EQ(Linie("dX=").size(), 1u) << "one label for the region";
}

// Provided steel of 1000 mm²/m at the centre element and 400 mm²/m beside
// it (centre (2.25, 2.75)), none elsewhere: the base mesh of the bottom X
// layer is the least provided, 400 mm²/m = 8 bars of 8 mm (400 / 50.27 =
// 7.96). The map shows 1000 − 400 = 600 at the centre, nothing beside it
// (400 − 400) nor where the required steel is under 400 (a corner), and the
// required less the mesh elsewhere. The layer keeps its mode: another
// layer without provided steel shows the required, and the way back shows
// the steel above the mesh again. The full read-out at the centre reads
// "+600", none beside it.
TEST_F(WarstwaZbrojeniaPlyty, DodaneDoSiatki) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  EXPECT_FALSE(Z.Pozycja("DoSiatki")->Visible()) << "nothing provided yet";
  auto zbrojenie = [&w](double x, double y) -> TZbrojeniePlyty& {
    return w.ZelbetPlyt.ZbrojenieWPunktach[static_cast<std::size_t>(ElementW(w, x, y) - 1)];
  };
  ASSERT_LT(zbrojenie(0.25, 0.25).Pola[0], 400) << "the corner needs less than the mesh";
  ASSERT_GT(zbrojenie(3.25, 3.25).Pola[0], 400);
  zbrojenie(2.75, 2.75).Zadane[0] = 1000;
  zbrojenie(2.25, 2.75).Zadane[0] = 400;
  wyniki::UstawFlagiWarstwZbrojenia(wyniki::Stan());
  f.SpeedButtonZelbet.Click();
  EXPECT_FALSE(Z.Pozycja("DoSiatki")->Visible()) << "offered with the full menu";
  f.SpeedButtonMenu.Click();
  f.SpeedButtonZelbet.Click();
  ASSERT_TRUE(Z.Pozycja("DoSiatki")->Visible());
  Rysunek().Clear();
  Z.Pozycja("DoSiatki")->Click();
  EXPECT_TRUE(Z.Pozycja("DoSiatki")->Checked());
  EXPECT_FALSE(Z.Pozycja("NiezbedneZbr")->Checked());
  EXPECT_FALSE(Z.Pozycja("DodaneZbr")->Checked());
  EXPECT_DOUBLE_EQ(w.ZelbetPlyt.MinimaSiatki[0], 400);
  EXPECT_DOUBLE_EQ(w.ZelbetPlyt.MinimaSiatki[1], 0) << "no provided steel in the layer";
  EXPECT_NE(Rysunek().FindText("Dodane do siatki (8#8) (c=25) (B500SP)"), nullptr) << Rysunek().Listing().substr(0, 3000);
  std::vector<double> g = Granice();
  ASSERT_FALSE(g.empty());
  EXPECT_NEAR(*std::max_element(g.begin(), g.end()), 600, 6);
  auto wKlasie = [&w, this](double x, double y) {
    const long long k = KolorW(Ekran(x, y));
    for (std::size_t i = 1; i < w.Plaskie.KoloryKlas.size(); ++i)
      if (k == static_cast<long long>(w.Plaskie.KoloryKlas[i])) return true;
    return false;
  };
  EXPECT_TRUE(wKlasie(2.75, 2.75));
  EXPECT_TRUE(wKlasie(3.25, 3.25));
  EXPECT_FALSE(wKlasie(2.25, 2.75)) << "provided equal to the mesh adds nothing";
  EXPECT_FALSE(wKlasie(0.25, 0.25)) << "required below the mesh";

  // The full read-out of areas at the centre and beside it: "+" and the
  // steel above the mesh, none beside.
  w.Rysunek.MiejscaOdczytu.clear();
  OdczytajSrednia(f, false, 2.25, 2.75, 2.75, 2.75, false);
  ASSERT_FALSE(HasFatalFailure());
  std::vector<std::string> l = Linie("dX=");
  ASSERT_EQ(l.size(), 1u) << Rysunek().Listing().substr(0, 3000);
  EXPECT_EQ(l[0], "dX=+600mm2/m");

  Z.Pozycja("PlytaDY")->Click();
  EXPECT_TRUE(Z.Pozycja("NiezbedneZbr")->Checked());
  EXPECT_FALSE(Z.Pozycja("DoSiatki")->Checked());
  Z.Pozycja("PlytaDX")->Click();
  EXPECT_TRUE(Z.Pozycja("DoSiatki")->Checked());
  EXPECT_FALSE(Z.Pozycja("NiezbedneZbr")->Checked());
}

// A group step shows the checked map again over the new group: with
// "Dod.do siatki" on, the base mesh is the least provided steel of the
// shown elements, so it follows the group. The left half (group 1) holds
// 400 mm2/m at one element, the right half (group 2) 700 at one: the whole
// plate gives 400; the dialog picks group 1, the steps then show group 2
// alone (700) and group 1 again (400).
TEST_F(WarstwaZbrojeniaPlyty, KrokGrupyPokazujeMapeGrupy) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  std::vector<TNazwaGrupy> g(2);
  g[0].Nazwa.Ustaw("Lewa");
  g[1].Nazwa.Ustaw("Prawa");
  ASSERT_EQ(w.Plik("GRP", sizeof(TNazwaGrupy)).ZapiszWszystkie(g), StanPliku::Ok);
  for (double x = 0.25; x < kA; x += 0.5)
    for (double y = 0.25; y < kA; y += 0.5)
      w.ElementyPlaskie[static_cast<std::size_t>(ElementW(w, x, y) - 1)].Grupa = x < kA / 2 ? 1 : 2;
  auto zbrojenie = [&w](double x, double y) -> TZbrojeniePlyty& {
    return w.ZelbetPlyt.ZbrojenieWPunktach[static_cast<std::size_t>(ElementW(w, x, y) - 1)];
  };
  zbrojenie(0.25, 0.25).Zadane[0] = 400;
  zbrojenie(kA - 0.25, kA - 0.25).Zadane[0] = 700;
  wyniki::UstawFlagiWarstwZbrojenia(w);
  f.SpeedButtonMenu.Click();
  f.SpeedButtonZelbet.Click();
  Z.Pozycja("DoSiatki")->Click();
  ASSERT_TRUE(Z.Pozycja("DoSiatki")->Checked());
  EXPECT_DOUBLE_EQ(w.ZelbetPlyt.MinimaSiatki[0], 400);

  std::vector<std::string> pozycje;
  const int dialogi = ZDialogiem<wyniki::TFormWyborOsi>(
      [&f] {
        f.SpeedButtonFragment.Click();
        ASSERT_TRUE(f.Fragmenty->GrupyElem.Visible());
        f.Fragmenty->GrupyElem.Click();
      },
      [&pozycje](wyniki::TFormWyborOsi& d) {
        for (int i = 0; i < d.CheckListBox.Items().Count(); ++i) pozycje.push_back(d.CheckListBox.Items()[i]);
        d.CheckListBox.UserSelect(0);
        d.CheckListBox.UserToggle(0);
        d.ButtonOK.Click();
      });
  ASSERT_EQ(dialogi, 1);
  EXPECT_EQ(pozycje, (std::vector<std::string>{"1.Lewa", "2.Prawa"}));
  EXPECT_EQ(f.SpeedButtonFragment.Caption(), "1.Grupa");
  ASSERT_TRUE(f.UpDownPrz.Visible());

  const struct {
    const char* przycisk;
    double siatka;
  } kroki[] = {{"2.Grupa", 700}, {"1.Grupa", 400}};
  for (const auto& k : kroki) {
    f.UpDownPrz.UserClick(ui::btNext);
    EXPECT_EQ(f.SpeedButtonFragment.Caption(), k.przycisk);
    EXPECT_TRUE(w.Warstwa.Zbrojenie);
    EXPECT_TRUE(Z.Pozycja("PlytaDX")->Checked());
    EXPECT_TRUE(Z.Pozycja("DoSiatki")->Checked());
    EXPECT_DOUBLE_EQ(w.ZelbetPlyt.MinimaSiatki[0], k.siatka) << "the mesh of " << k.przycisk;
  }
  // "[C] Cały model" ends the RC layer's fragment: the layer goes, every
  // element is back, the button is "Fragment" again without its stepper.
  f.SpeedButtonFragment.Click();
  ASSERT_TRUE(f.Fragmenty->CalyModelFrag.Visible());
  f.Fragmenty->CalyModelFrag.Click();
  EXPECT_FALSE(w.Warstwa.Zbrojenie);
  EXPECT_EQ(f.SpeedButtonFragment.Caption(), "Fragment");
  EXPECT_FALSE(f.UpDownPrz.Visible());
  EXPECT_EQ(w.Rysunek.StanFragmentu, 0);
  for (std::size_t e = 0; e < w.ElementyPlaskie.size(); ++e)
    EXPECT_TRUE(wyniki::ElementPlaskiWidoczny(w, static_cast<std::int32_t>(e + 1))) << "element " << e + 1;
}

// "Liczby+Mapy" writes each element's steel on the map, "Liczby" without
// the map; both choices are kept as "JakPokazac" 5 and 4. At the centre
// element the number is the hand design of Navier's Mx there. The numbers
// hatch the elements with provided steel only when "Bez kratki" is off
// (first run: on); its state is kept as well. "Momenty" gives the map back.
TEST_F(WarstwaZbrojeniaPlyty, LiczbyNaMapieIBezKratki) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  const std::string klucz = std::string(KluczBazowy) + "\\CLOSE";
  auto ustawienie = [&klucz](const char* nazwa) {
    std::string t;
    return CzytajTekstRejestru(klucz, nazwa, t) ? t : std::string("?");
  };
  // The numbers written over the element at (x, y): texts whose middle is
  // within a few pixels of the element's centre.
  auto liczby = [&w, this](double x, double y) {
    const ui::TPoint c = w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(ElementW(w, x, y) - 1));
    std::vector<std::string> t;
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::TextOut)) {
      const ui::TPoint a = op->Points.at(0);
      if (std::abs(a.Y - c.Y) <= 10 && a.X <= c.X && c.X - a.X <= 30) t.push_back(op->Text);
    }
    return t;
  };
  auto wKlasie = [&w, this](double x, double y) {
    const long long k = KolorW(Ekran(x, y));
    for (std::size_t i = 1; i < w.Plaskie.KoloryKlas.size(); ++i)
      if (k == static_cast<long long>(w.Plaskie.KoloryKlas[i])) return true;
    return false;
  };
  const double A = Pole(3, 2.75, 2.75);

  ASSERT_TRUE(Z.Pozycja("LiczbyMapyZelb")->Visible());
  EXPECT_FALSE(Z.Pozycja("BezKratki")->Visible()) << "only with the numbers";
  Rysunek().Clear();
  Z.Pozycja("LiczbyMapyZelb")->Click();
  EXPECT_TRUE(Z.Pozycja("LiczbyMapyZelb")->Checked());
  EXPECT_FALSE(Z.Pozycja("MapyZelb")->Checked());
  EXPECT_EQ(ustawienie("JakPokazac"), "5");
  std::vector<std::string> t = liczby(2.75, 2.75);
  ASSERT_EQ(t.size(), 1u) << Rysunek().Listing().substr(0, 3000);
  EXPECT_NEAR(Liczba(t[0]), A, 0.03 * A) << t[0];
  EXPECT_TRUE(wKlasie(2.75, 2.75)) << "numbers over the map";

  // The moments have no numbers on the map; they are of the full menu.
  EXPECT_FALSE(Z.Pozycja("MomentyZelb")->Visible());
  PelneMenu();
  Z.Pozycja("MomentyZelb")->Click();
  EXPECT_FALSE(Z.Pozycja("LiczbyMapyZelb")->Visible());
  EXPECT_TRUE(Z.Pozycja("MapyZelb")->Checked());
  Z.Pozycja("PolaZbrojenia")->Click();

  Rysunek().Clear();
  Z.Pozycja("LiczbyZelb")->Click();
  EXPECT_EQ(ustawienie("JakPokazac"), "4");
  t = liczby(2.75, 2.75);
  ASSERT_EQ(t.size(), 1u) << Rysunek().Listing().substr(0, 3000);
  EXPECT_NEAR(Liczba(t[0]), A, 0.03 * A) << t[0];
  EXPECT_FALSE(wKlasie(2.75, 2.75)) << "no map under the numbers";
  ASSERT_TRUE(Z.Pozycja("BezKratki")->Visible());
  EXPECT_TRUE(Z.Pozycja("BezKratki")->Checked()) << "a first run takes it as set";

  // 1000 mm²/m provided at the centre element, shown: hatched only without
  // "Bez kratki".
  w.ZelbetPlyt.ZbrojenieWPunktach[static_cast<std::size_t>(ElementW(w, 2.75, 2.75) - 1)].Zadane[0] = 1000;
  wyniki::UstawFlagiWarstwZbrojenia(wyniki::Stan());
  // The menu again: the provided steel can be shown now.
  f.SpeedButtonZelbet.Click();
  Z.Pozycja("ZadaneZbr")->Click();
  auto kreskowane = [this] {
    int n = 0;
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::Polygon))
      if (op->Brush.Style == ui::bsDiagCross && op->Brush.Color == ui::clSilver) ++n;
    return n;
  };
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_EQ(kreskowane(), 0);
  EXPECT_EQ(liczby(2.75, 2.75), std::vector<std::string>{"1000"});
  Rysunek().Clear();
  Z.Pozycja("BezKratki")->Click();
  EXPECT_FALSE(Z.Pozycja("BezKratki")->Checked());
  bool flaga = true;
  ASSERT_TRUE(CzytajFlageRejestru(klucz, "BezKratki", flaga));
  EXPECT_FALSE(flaga);
  EXPECT_EQ(kreskowane(), 1);
  EXPECT_EQ(liczby(2.75, 2.75), std::vector<std::string>{"1000"});
}

// The code of the data dialogs: "Wg PN-EN" has no dialog yet, says so and
// keeps the task's code; "Wg PN-B" on a task marked EN opens the PN-B plate
// dialog, whose OK designs the plate again by PN-B (the centre steel is the
// hand design once more) with the envelope by summation.
TEST_F(WarstwaZbrojeniaPlyty, KodDialogowDanych) {
  PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  int dialogi = 0, dialogiEN = 0;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [poprzedni, &dialogi, &dialogiEN](ui::Form& d) {
    if (dynamic_cast<wyniki::TFormDaneZelb*>(&d)) ++dialogi;
    if (dynamic_cast<wyniki::TFormDaneZelbEN*>(&d)) ++dialogiEN;
    poprzedni(d);
  };
  // "Wg PN-EN" opens the EN data dialog of the plate (closed here by its
  // close box).
  komunikaty.clear();
  Z.Pozycja("WgPNEN_Bet")->Click();
  EXPECT_EQ(std::count(komunikaty.begin(), komunikaty.end(), "W opracowaniu"), 0);
  EXPECT_EQ(dialogiEN, 1);
  EXPECT_EQ(w.NaglowekZadania.KodBetonu, 1);
  EXPECT_EQ(dialogi, 0);

  w.NaglowekZadania.KodBetonu = 1;
  w.Menu.SumujObw = false;
  const std::size_t e = static_cast<std::size_t>(ElementW(w, 2.75, 2.75) - 1);
  w.ZelbetPlyt.ZbrojenieWPunktach[e].Pola[0] = 0;
  Z.Pozycja("WgPN_Bet")->Click();
  ui::App().ModalHandler = poprzedni;
  EXPECT_EQ(dialogi, 1);
  EXPECT_EQ(w.NaglowekZadania.KodBetonu, 0);
  EXPECT_TRUE(w.Menu.SumujObw);
  EXPECT_NEAR(w.ZelbetPlyt.ZbrojenieWPunktach[e].Pola[0], PoleSrodka(3), 0.03 * PoleSrodka(3));
}

// OK of the EN plate data dialog with expert design ticked, over the task's
// existing sets, answering "Obliczyć na nowo zbrojenie?" with "Tak": for a
// cracked-plate task (analysis kind 5) designing its first set the task's
// note window opens once, with the note of the task; for linear statics it
// does not open.
TEST_F(WarstwaZbrojeniaPlyty, NotkaPoProjekcieZarysowanejPlyty) {
  PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).Istnieje());
  const struct {
    RodzajObliczenZadania rodzaj;
    int notki;
  } przypadki[] = {{RodzajObliczenZadania::PlytaZarysowana, 1}, {RodzajObliczenZadania::StatykaLiniowa, 0}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(static_cast<int>(p.rodzaj));
    UstawRodzajObliczen(w.NaglowekZadania, p.rodzaj);
    w.ZelbetPlyt.NrMiejsca = 1;
    int notki = 0, dialogi = 0;
    std::string zadanieNotki;
    auto poprzedni = ui::App().ModalHandler;
    ui::App().ModalHandler = [&, poprzedni](ui::Form& d) {
      if (auto* n = dynamic_cast<TFormNotka*>(&d)) {
        ++notki;
        zadanieNotki = n->RichEditNotka.Text();
        n->SpeedButtonAnuluj.Click();
        return;
      }
      if (auto* e = dynamic_cast<wyniki::TFormDaneZelbEN*>(&d)) {
        ++dialogi;
        // "Wymiarowanie eksperckie" / "Kontynuować?" answered "Tak".
        tak = true;
        if (!e->CheckBoxEx.Checked()) e->CheckBoxEx.Click();
        tak = false;
        EXPECT_TRUE(e->CheckBoxEx.Checked());
        e->ButtonOK.Click();
        return;
      }
      poprzedni(d);
    };
    komunikaty.clear();
    P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
    ui::App().ModalHandler = poprzedni;
    EXPECT_EQ(dialogi, 1);
    EXPECT_EQ(std::count(komunikaty.begin(), komunikaty.end(), "Obliczyć na nowo zbrojenie?"), 1);
    EXPECT_EQ(notki, p.notki);
    if (p.notki) {
      EXPECT_NE(zadanieNotki.find(w.NazwaZadania), std::string::npos) << zadanieNotki;
    }
  }
}

// The accidental-load offer after a plate design: the PN-B design leaves
// the button alone; the plate designed again by the EN code ("WgPNEN_Bet",
// the EN data dialog answered with OK) offers "Wyjątkowe", unless the task
// already holds the accidental-load results (.NPD).
class OfertaWyjatkowych : public WarstwaZbrojeniaPlyty {
 protected:
  TFormWyniki& ProjektENPoPNB(bool npd) {
    TFormWyniki& f = PlytaZaprojektowana(3);
    wyniki::Wyniki& w = wyniki::Stan();
    EXPECT_NE(f.SpeedButtonNielin.Caption(), "Wyjątkowe") << "not offered after a PN-B design";
    if (npd) {
      const std::uint8_t bajt = 0;
      EXPECT_EQ(w.Plik("NPD", 1).ZapiszRekordSurowy(0, &bajt), StanPliku::Ok);
    }
    int dialogi = 0;
    w.ZelbetPlyt.Okno.DialogDanychPlytyEN = [&dialogi] {
      ++dialogi;
      return ui::mrOk;
    };
    P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
    w.ZelbetPlyt.Okno.DialogDanychPlytyEN = nullptr;
    EXPECT_EQ(dialogi, 1);
    EXPECT_EQ(w.NaglowekZadania.KodBetonu, 1);
    EXPECT_FALSE(w.ZelbetPlyt.ZbrojenieWPunktach.empty()) << (komunikaty.empty() ? "" : komunikaty.back());
    return f;
  }
};

TEST_F(OfertaWyjatkowych, PoProjekcieEN) {
  TFormWyniki& f = ProjektENPoPNB(false);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(f.SpeedButtonNielin.Visible());
  EXPECT_EQ(f.SpeedButtonNielin.Caption(), "Wyjątkowe");
  EXPECT_EQ(f.SpeedButtonNielin.Hint(), "Obliczenia dla obc.wyjątkowych");
}

TEST_F(OfertaWyjatkowych, NieGdyJestNPD) {
  TFormWyniki& f = ProjektENPoPNB(true);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_NE(f.SpeedButtonNielin.Caption(), "Wyjątkowe");
}

// Three places across the plate (x below 2 m, below 4 m, the rest): the
// next press of "Żelbet SGN" shows the data-set panel on place 1 and the
// place items "1.A", "2.B", "3.C", "Kilka miejsc" and "Całość". The arrow
// steps 1 → 2 → 3 and wraps to 1, and back from 1 to 3, each time showing
// only the elements of that place; "C" shows all places, "x" hides the panel; a
// place item makes its place current.
TEST_F(WarstwaZbrojeniaPlyty, PanelZestawowDanych) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  ASSERT_EQ(zbo.size(), 1u);
  zbo.resize(3, zbo[0]);
  zbo[0].Opis.Ustaw("A"), zbo[1].Opis.Ustaw("B"), zbo[2].Opis.Ustaw("C");
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).ZapiszWszystkie(zbo), StanPliku::Ok);
  auto miejsce = [](double x) { return x < 2 ? 1 : x < 4 ? 2 : 3; };
  for (double x = 0.25; x < 6; x += 0.5)
    for (double y = 0.25; y < 6; y += 0.5)
      w.ZelbetPlyt.ZbrojenieWPunktach[static_cast<std::size_t>(ElementW(w, x, y) - 1)].Miejsce =
          static_cast<std::uint8_t>(miejsce(x));
  f.SpeedButtonZelbet.Click();
  ASSERT_TRUE(Z.PanelZestaw.Visible());
  EXPECT_EQ(Z.LabelZestaw.Caption(), "1");
  ASSERT_TRUE(Z.Pozycja("StrefaDanych")->Visible());
  std::vector<std::string> podpisy;
  ui::MenuItem* m = Z.Pozycja("StrefaDanych");
  for (int i = 0; i < m->Count(); ++i)
    if (m->Items(i)->Visible()) podpisy.push_back(m->Items(i)->Caption());
  EXPECT_EQ(podpisy, (std::vector<std::string>{"1.A", "2.B", "3.C", "Kilka miejsc", "Całość"}));
  auto widoczne = [&w] {
    std::vector<bool> v;
    for (double x : {1.25, 2.75, 4.75}) v.push_back(w.WidocznePlaskie.at(static_cast<std::size_t>(ElementW(w, x, 2.75) - 1)) != 0);
    return v;
  };
  const int kolejne[4] = {2, 3, 1, 3};
  for (int i = 0; i < 4; ++i) {
    Z.UpDownZbr.UserClick(i < 3 ? ui::btNext : ui::btPrev);
    const int n = kolejne[i];
    EXPECT_EQ(w.ZelbetPlyt.NrMiejsca, n);
    EXPECT_EQ(Z.LabelZestaw.Caption(), std::to_string(n));
    EXPECT_EQ(widoczne(), (std::vector<bool>{n == 1, n == 2, n == 3})) << n;
  }
  Z.SpeedButtonZbrC.Click();
  EXPECT_EQ(Z.LabelZestaw.Caption(), "C");
  EXPECT_EQ(w.ZelbetPlyt.NrMiejsca, 0);
  EXPECT_EQ(w.ZelbetPlyt.BiezaceMiejsca, (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(widoczne(), (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(m->Items(m->Count() - 1)->Checked()) << "Całość";
  Z.SpeedButtonZbr.Click();
  EXPECT_FALSE(Z.PanelZestaw.Visible());
  for (int i = 0; i < m->Count(); ++i)
    if (m->Items(i)->Visible() && m->Items(i)->Caption() == "2.B") m->Items(i)->Click();
  EXPECT_EQ(w.ZelbetPlyt.NrMiejsca, 2);
  EXPECT_EQ(w.ZelbetPlyt.AktualneDaneZelb.Opis.Tekst(), "B");
  EXPECT_EQ(widoczne(), (std::vector<bool>{false, true, false}));
}


// "Różne odczyty" of the show menu: the read-out of the bottom X steel at
// (2,75; 2,75) (the short menu: the area of the layer shown, the hand
// stress-block value of Navier's Mx) goes when the moments are shown, and
// comes back over them once the item is ticked.
TEST_F(WarstwaZbrojeniaPlyty, RozneOdczytyZostawiajaOdczytZbrojenia) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  if (f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  P().Zelbet->Pozycja("OdczytZelb")->Click();
  ASSERT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz miejsce");
  Wybierz(ElementW(w, 2.75, 2.75));
  const double A = Pole(3, 2.75, 2.75);
  auto odczyt = [&] {
    Rysunek().Clear();
    f.PaintBoxSzkicPaint();
    return Linie("dX=");
  };
  std::vector<std::string> l = odczyt();
  ASSERT_EQ(l.size(), 1u) << Rysunek().Listing().substr(0, 2000);
  EXPECT_NEAR(Liczba(l[0].substr(3)), A, 0.03 * A) << l[0];

  f.SpeedButtonMomenty.Click();
  ASSERT_TRUE(w.Warstwa.MomentyPlyt);
  EXPECT_TRUE(odczyt().empty());
  f.SpeedButtonPokaz.Click();
  EXPECT_TRUE(f.RozneOdczyty.Visible());
  f.RozneOdczyty.Click();
  l = odczyt();
  ASSERT_EQ(l.size(), 1u);
  EXPECT_NEAR(Liczba(l[0].substr(3)), A, 0.03 * A) << l[0];
  f.RozneOdczyty.Click();
  EXPECT_TRUE(odczyt().empty());
}

// The quantities other than bar counts and percentages, the shear view,
// the views, the isolines, the diagrams along a line and the bar
// calculator are items of the full menu: the short one hides them, "M"
// and the RC menu once more offer them, and "M" released hides them again.
TEST_F(WarstwaZbrojeniaPlyty, PelneMenuOdslaniaWielkosciIWidoki) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  const char* pelne[] = {"MomentyZelb", "PolaZbrojenia", "RozstawWkladek", "ScinanieZelb",
                         "IzolinieZelb", "WidokiZelb",   "Wykresy",        "Kalkulator"};
  const char* zawsze[] = {"LiczbyWkladek", "ProcentZbr", "MapyZelb", "LiczbyZelb"};
  ASSERT_FALSE(f.SpeedButtonMenu.Down());
  for (const char* n : pelne) EXPECT_FALSE(Z.Pozycja(n)->Visible()) << n;
  for (const char* n : zawsze) EXPECT_TRUE(Z.Pozycja(n)->Visible()) << n;
  PelneMenu();
  for (const char* n : pelne) EXPECT_TRUE(Z.Pozycja(n)->Visible()) << n;
  for (const char* n : zawsze) EXPECT_TRUE(Z.Pozycja(n)->Visible()) << n;
  f.SpeedButtonMenu.Click();
  ASSERT_FALSE(f.SpeedButtonMenu.Down());
  f.SpeedButtonZelbet.Click();
  for (const char* n : pelne) EXPECT_FALSE(Z.Pozycja(n)->Visible()) << n;
}

// "Izolinie" of steel areas: the borders of the zones of equal steel,
// dotted, labelled along each border with the zone's area and the set's
// bars. The required bottom X steel made 300 mm²/m left of x = 3 m and
// 500 mm²/m right of it: each zone is 6 × 12 elements of 0.5 m, its border
// 2·6 + 2·12 = 36 sides; the line x = 3 m is drawn once for each zone, no
// side inside a zone is drawn, no element is filled. A label follows every
// 20th side ("Normalnie": one a zone), every 5th ("Gęsto": seven), none
// "Bez opisu".
TEST_F(WarstwaZbrojeniaPlyty, IzolinieObrysowujaStrefyRownegoZbrojenia) {
  TFormWyniki& f = PlytaZMapa();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  for (double x = 0.25; x < kA; x += 0.5)
    for (double y = 0.25; y < kA; y += 0.5)
      w.ZelbetPlyt.ZbrojenieWPunktach[static_cast<std::size_t>(ElementW(w, x, y) - 1)].Pola[0] = x < 3 ? 300 : 500;
  Z.Pozycja("IzolinieZelb")->Click();
  ASSERT_TRUE(Z.Pozycja("IzolinieZelb")->Checked());
  ASSERT_TRUE(Z.Pozycja("OpisIzoliniiZelb")->Visible());
  auto kropkowane = [this] {
    std::vector<const ui::DrawOp*> r;
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::LineTo))
      if (op->Pen.Style == ui::psDot) r.push_back(op);
    return r;
  };
  auto opisy = [this](const std::string& t) {
    int n = 0;
    for (const std::string& x : Rysunek().Texts()) n += x == t;
    return n;
  };
  const struct {
    const char* pozycja;
    int opisy;
  } gestosci[] = {{"NormalnieZelb", 1}, {"GestoZelb", 7}, {"BezOpisuZelb", 0}};
  for (const auto& g : gestosci) {
    SCOPED_TRACE(g.pozycja);
    Z.Pozycja(g.pozycja)->Click();
    Rysunek().Clear();
    f.PaintBoxSzkicPaint();
    const std::vector<const ui::DrawOp*> l = kropkowane();
    EXPECT_EQ(l.size(), 72u) << Rysunek().Listing().substr(0, 3000);
    const int x3 = Ekran(3, 3).X, x1 = Ekran(1, 3).X;
    int naGranicy = 0, wewnatrz = 0;
    for (const ui::DrawOp* op : l) {
      const ui::TPoint a = op->Points.at(0), b = op->Points.at(1);
      naGranicy += std::abs(a.X - x3) <= 1 && std::abs(b.X - x3) <= 1;
      wewnatrz += std::abs(a.X - x1) <= 1 && std::abs(b.X - x1) <= 1;
    }
    EXPECT_EQ(naGranicy, 24) << "12 sides of each zone";
    EXPECT_EQ(wewnatrz, 0);
    EXPECT_EQ(opisy("300#8"), g.opisy);
    EXPECT_EQ(opisy("500#8"), g.opisy);
    EXPECT_EQ(KolorW(Ekran(2.75, 2.75)), -1) << "no map under the isolines";
  }
}

// A plate whose design holds no steel at all (every required and provided
// area of .ZBP is 0), opened anew: "Żelbet SGN" reads the design and shows
// the design moments of the top X layer with the four layer items and no
// choice of quantity, the whole model shown; "Nie ma zbrojenia płyty" is
// written once over the moment map, the next picture is the map alone.
TEST_F(WarstwaZbrojeniaPlyty, PlytaBezZbrojeniaPokazujeMomenty) {
  PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  std::vector<TZbrojeniePlyty> zbp;
  ASSERT_EQ(wyniki::Stan().Plik("ZBP", sizeof(TZbrojeniePlyty)).CzytajWszystkie(zbp), StanPliku::Ok);
  ASSERT_EQ(zbp.size(), static_cast<std::size_t>(kN * kN));
  for (TZbrojeniePlyty& z : zbp)
    for (int k = 0; k < 4; ++k) z.Pola[k] = z.Zadane[k] = 0;
  ASSERT_EQ(wyniki::Stan().Plik("ZBP", sizeof(TZbrojeniePlyty)).ZapiszWszystkie(zbp), StanPliku::Ok);
  okno.reset();
  TFormWyniki& f = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::UstawMaterialZelbetu(w, 1);
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  // The command's own picture says it.
  Rysunek().Clear();
  f.SpeedButtonZelbet.Click();
  EXPECT_NE(Rysunek().FindText("Nie ma zbrojenia płyty"), nullptr) << Rysunek().Listing().substr(0, 3000);
  EXPECT_NE(Rysunek().FindText("Momenty [kNm/m] na górze płyty - kierunek X"), nullptr)
      << Rysunek().Listing().substr(0, 3000);
  EXPECT_TRUE(w.ZelbetPlyt.Menu.MomentyZelb);
  EXPECT_FALSE(Z.Pozycja("CoPokazac")->Visible());
  for (const char* n : {"PlytaDX", "PlytaDY", "PlytaGX", "PlytaGY"}) EXPECT_TRUE(Z.Pozycja(n)->Visible()) << n;
  EXPECT_TRUE(Z.Pozycja("PlytaGX")->Checked());
  EXPECT_FALSE(Z.Pozycja("PlytaDX")->Checked());
  EXPECT_EQ(std::count(w.WidocznePlaskie.begin(), w.WidocznePlaskie.end(), 1), kN * kN);
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_EQ(Rysunek().FindText("Nie ma zbrojenia płyty"), nullptr) << "said once";
  EXPECT_NE(Rysunek().FindText("Momenty [kNm/m] na górze płyty - kierunek X"), nullptr);
}

// Over 20 distinct steel areas the isolines border 19 ranges between the
// smallest and the largest, labelled with the value of each range's first
// element and no bars. The element in column i and row j (from the corner
// at the origin) given 100 + 10·(i + 12 j) mm²/m: 144 values from 100 to
// 1530, ranges 1430/19 = 75.3 wide. The first, 100 to 175.3, holds the
// first eight elements of row 0, a strip of 2·8 + 2 = 18 sides; the second,
// 175.3 to 250.5 (180 to 250), the last four of row 0 and the first four of
// row 1, two strips apart of 10 sides each. "Gęsto" labels every 5th side:
// "100" three times, "180" four times.
TEST_F(WarstwaZbrojeniaPlyty, IzolinieZakresowPonadDwudziestuWartosci) {
  TFormWyniki& f = PlytaZMapa();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  for (int i = 0; i < kN; ++i)
    for (int j = 0; j < kN; ++j)
      w.ZelbetPlyt.ZbrojenieWPunktach[static_cast<std::size_t>(ElementW(w, 0.25 + 0.5 * i, 0.25 + 0.5 * j) - 1)].Pola[0] =
          static_cast<float>(100 + 10 * (i + kN * j));
  Z.Pozycja("IzolinieZelb")->Click();
  Z.Pozycja("GestoZelb")->Click();
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  int sto = 0, sto80 = 0;
  for (const std::string& t : Rysunek().Texts()) {
    sto += t == "100";
    sto80 += t == "180";
    // The labels name no bars (the heading does).
    if (!t.empty() && std::isdigit(static_cast<unsigned char>(t[0]))) { EXPECT_EQ(t.find('#'), std::string::npos) << t; }
  }
  EXPECT_EQ(sto, 3) << Rysunek().Listing().substr(0, 3000);
  EXPECT_EQ(sto80, 4);
}


// The plate designed with its bars skewed by 30° ("Ukośne" ticked and the
// angle typed in the data dialog), seen from above: the purple mark about
// (25, 85) of the picture lies along the x bars at 30° to the X axis for
// "Dolne X", along the y bars at 120° for "Dolne Y" and "Górne Y" (within
// the rounding of a 20-pixel half-length), and stays at that place of the
// canvas when the picture is scrolled.
TEST_F(WarstwaZbrojeniaPlyty, ZnakKierunkuLezyWzdluzPretowUkosnych) {
  auto dalej = ui::App().ModalHandler;
  ui::App().ModalHandler = [dalej](ui::Form& form) {
    if (auto* d = dynamic_cast<wyniki::TFormDaneZelb*>(&form)) {
      if (!d->CheckBoxUkos.Checked()) d->CheckBoxUkos.Click();
      d->EditKat.SetText("30");
    }
    dalej(form);
  };
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  ASSERT_EQ(zbo.size(), 1u);
  EXPECT_DOUBLE_EQ(zbo[0].KatZbrojenia, 30);
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  // The angle (degrees, 0 to 180) of the one purple line of width 3 about
  // (25, 85); -1 when there is none.
  auto katZnaku = [this]() {
    double kat = -1;
    int znaki = 0;
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::LineTo)) {
      if (op->Pen.Width != 3 || op->Pen.Color != ui::clPurple) continue;
      const ui::TPoint a = op->Points[0], b = op->Points[1];
      EXPECT_NEAR((a.X + b.X) / 2.0, 25, 1);
      EXPECT_NEAR((a.Y + b.Y) / 2.0, 85, 1);
      EXPECT_NEAR(std::hypot(a.X - b.X, a.Y - b.Y), 40, 1.5);
      kat = std::atan2(b.Y - a.Y, a.X - b.X) * 180 / std::acos(-1.0);
      if (kat < 0) kat += 180;
      ++znaki;
    }
    EXPECT_LE(znaki, 1);
    return kat;
  };
  const struct {
    const char* pozycja;
    double kat;
  } przypadki[] = {{"PlytaDX", 30}, {"PlytaDY", 120}, {"PlytaGY", 120}};
  for (const auto& p : przypadki) {
    Z.Pozycja(p.pozycja)->Click();
    Rysunek().Clear();
    f.PaintBoxSzkicPaint();
    EXPECT_NEAR(katZnaku(), p.kat, 2.5) << p.pozycja;
  }
  w.Rysunek.PrzesuniecieX += 40;
  w.Rysunek.PrzesuniecieY += 30;
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_NEAR(katZnaku(), 120, 2.5) << "scrolled";
}

}  // namespace
}  // namespace qd6::droga
