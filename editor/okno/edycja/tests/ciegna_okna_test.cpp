// Cables and shear bars from the "Cięgna" and "Wsporniki" submenus of the
// bars menu of the headless main window, on the example portal (columns 1
// and 3 of 3 m, beam 2 of 6 m; E = 30000 MPa, Jy = 160000 and Jz = 90000
// cm⁴): the menu opened by "Elementy" with "M" down, the cable dialog
// answered, bars picked by clicks and windows on the sketch, the bar file
// read back after each pick.
#include <cmath>

#include "editor/edycja/ciegna.h"
#include "editor/okno/edycja/ciegna_okna.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/tests/okno_portalu.h"

namespace qd6::edytor::test {
namespace {

class CiegnaWOknie : public OknoPortalu {
 protected:
  // The portal with the bar kinds given and hinges of type 1 at both ends
  // of the beam.
  std::unique_ptr<TFormDane> OtworzPortal(std::uint8_t rodzaj3 = 0) {
    EXPECT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    Zadanie z;
    PrzypiszPlikiZadania(z, folder_.string(), "Test");
    std::vector<TPret> b;
    EXPECT_EQ(z.Pliki.BEL.CzytajWszystkie(b), StanPliku::Ok);
    b[1].Koniec1 = b[1].Koniec2 = 1;
    b[2].RodzajPreta = rodzaj3;
    EXPECT_EQ(z.Pliki.BEL.ZapiszWszystkie(b), StanPliku::Ok);
    TTypPrzegubu t{};
    t.Rodzaj = TRodzajPrzegubu::Belkowy;
    t.Zwolnione[4] = 1;
    EXPECT_EQ(z.Pliki.TYG.ZapiszWszystkie(std::vector<TTypPrzegubu>{t}), StanPliku::Ok);
    auto f = Otworz(false);
    f->SpeedButtonMenu.SetDown(true);
    return f;
  }
  std::vector<TPret> Bel() {
    std::vector<TPret> b;
    EXPECT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
    return b;
  }
  // The bars menu as "Elementy" opens it, then its item.
  static void Menu(TFormDane& f, ui::MenuItem& pozycja) {
    f.SpeedButtonElem.Click();
    ASSERT_TRUE(pozycja.Visible()) << pozycja.Caption();
    pozycja.Click();
  }
  // A click at the middle of bar n (1-based) of the portal.
  void KliknijPret(TFormDane& f, int n) {
    const ui::TPoint a = E().Widok.PunktyWezlow[n - 1], b = E().Widok.PunktyWezlow[n];
    Kliknij(f, (a.X + b.X) / 2, (a.Y + b.Y) / 2);
  }
  // A window over the whole portal.
  void OknoCalosci(TFormDane& f) {
    const ui::TPoint a = RzutujPunkt(E(), {-1, 0, 4}), b = RzutujPunkt(E(), {7, 0, -1});
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, a.X, a.Y);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, b.X, b.Y);
  }
};

// Four openings of the cable dialog. 1: it opens with "Graniczna siła"
// at "0 kN" and the breaking field hidden; "Graniczna siła wg Eulera"
// makes the beam, picked by a click, a kind-2 cable and its two hinges go.
// 2: "Graniczna siła" with 5 typed and Enter reads "-5 kN"; the left
// column becomes kind 3 at −5 kN. 3: "Siła zrywająca": a step down from
// "1 kN" stays there, 20 typed with Enter; the right column kind 3 at
// 20 kN. 4: it opens on "Siła zrywająca" at "20 kN"; "Anuluj" starts no
// pick. "Odczyt danych" over the whole frame labels the cables: the beam
// −π²·30000·90000·1e-5/6² = −π²·750 = −7402 kN about its weaker axis,
// "Sgc=-5 kN", "Sgr=20 kN". "Usuń cięgna" at the beam makes it an
// ordinary bar with no force; the bars menu then still offers the cable
// items for the columns.
TEST_F(CiegnaWOknie, BarsBecomeCablesOfTheDialogAndAreReadOutAndDeleted) {
  auto f = OtworzPortal();
  CiegnaOkna& c = *f->EdycjaGeometrii->Ciegna;
  f->SpeedButtonElem.Click();
  EXPECT_TRUE(c.Ciegna.Visible());
  EXPECT_FALSE(c.UsunCiegna.Visible());
  EXPECT_FALSE(c.OdczytCieg.Visible());

  int otwarcie = 0;
  std::vector<std::string> teksty;
  ui::App().ModalHandler = [&](ui::Form& okno) {
    auto* d = dynamic_cast<TFormCiegna*>(&okno);
    if (d == nullptr) return;
    ++otwarcie;
    switch (otwarcie) {
      case 1:
        EXPECT_TRUE(d->RadioButtonGraniczna.Checked());
        EXPECT_EQ(d->EditGraniczna.Text(), "0 kN");
        EXPECT_FALSE(d->EditZrywajaca.Visible());
        d->RadioButtonEuler.SetChecked(true);
        EXPECT_FALSE(d->EditGraniczna.Visible());
        break;
      case 2:
        d->RadioButtonGraniczna.SetChecked(true);
        d->EditGraniczna.SetText("5");
        d->PressKey(&d->EditGraniczna, 13, 0, '\r');
        teksty.push_back(d->EditGraniczna.Text());
        break;
      case 3:
        d->RadioButtonZrywajaca.SetChecked(true);
        EXPECT_FALSE(d->RadioButtonGraniczna.Checked());
        EXPECT_TRUE(d->EditZrywajaca.Visible());
        d->UpDownZrywajaca.UserClick(ui::btPrev);
        teksty.push_back(d->EditZrywajaca.Text());
        d->EditZrywajaca.SetText("20");
        d->PressKey(&d->EditZrywajaca, 13, 0, '\r');
        break;
      default:
        EXPECT_TRUE(d->RadioButtonZrywajaca.Checked());
        teksty.push_back(d->EditZrywajaca.Text());
        d->SpeedButtonAnuluj.Click();
        return;
    }
    d->ButtonOK.Click();
  };
  c.ZadajCiegna.Click();
  ASSERT_EQ(otwarcie, 1);
  EXPECT_EQ(f->TekstPolecenia, "Zadawanie cięgien - wybierz pręty");
  KliknijPret(*f, 2);
  auto b = Bel();
  EXPECT_EQ(b[1].RodzajPreta, kCiegnoEulera);
  EXPECT_EQ(b[1].Koniec1, 0);
  EXPECT_EQ(b[1].Koniec2, 0);
  EXPECT_EQ(b[0].RodzajPreta, kPretZwykly);
  f->SpeedButtonZakoncz.Click();

  Menu(*f, c.ZadajCiegna);
  KliknijPret(*f, 1);
  f->SpeedButtonZakoncz.Click();
  Menu(*f, c.ZadajCiegna);
  KliknijPret(*f, 3);
  f->SpeedButtonZakoncz.Click();
  b = Bel();
  EXPECT_EQ(b[0].RodzajPreta, kCiegnoZSila);
  EXPECT_FLOAT_EQ(b[0].DlugoscKonstrukcyjna, -5);
  EXPECT_EQ(b[2].RodzajPreta, kCiegnoZSila);
  EXPECT_FLOAT_EQ(b[2].DlugoscKonstrukcyjna, 20);
  Menu(*f, c.ZadajCiegna);
  EXPECT_EQ(otwarcie, 4);
  EXPECT_EQ(teksty, (std::vector<std::string>{"-5 kN", "1 kN", "20 kN"}));
  EXPECT_EQ(E().Edycja.Polecenie, PolecenieEdycji::Brak);

  Menu(*f, c.OdczytCieg);
  EXPECT_EQ(f->TekstPolecenia, "Odczyt danych - wybierz cięgna");
  OknoCalosci(*f);
  Plotno(*f).Clear();
  f->Przerysuj();
  EXPECT_NE(Plotno(*f).FindText("Skr=-7402 kN"), nullptr) << std::abs(-M_PI * M_PI * 750);
  EXPECT_NE(Plotno(*f).FindText("Sgc=-5 kN"), nullptr);
  EXPECT_NE(Plotno(*f).FindText("Sgr=20 kN"), nullptr);
  f->SpeedButtonZakoncz.Click();

  Menu(*f, c.UsunCiegna);
  KliknijPret(*f, 2);
  f->SpeedButtonZakoncz.Click();
  b = Bel();
  EXPECT_EQ(b[1].RodzajPreta, kPretZwykly);
  EXPECT_EQ(b[1].DlugoscKonstrukcyjna, 0);
  EXPECT_EQ(b[0].RodzajPreta, kCiegnoZSila);
  f->SpeedButtonElem.Click();
  EXPECT_TRUE(c.UsunCiegna.Visible());
  EXPECT_TRUE(c.PokazOdcCieg.Visible());
}

// "Odczyt danych" picks cables only: a window over the portal with one
// cable (the right column) labels that one alone. A grid offers shear bars
// but no cables.
TEST_F(CiegnaWOknie, OnlyCablesArePickedForTheirReadOut) {
  auto f = OtworzPortal(kCiegnoZSila);
  CiegnaOkna& c = *f->EdycjaGeometrii->Ciegna;
  Menu(*f, c.OdczytCieg);
  OknoCalosci(*f);
  ASSERT_EQ(E().Opisy.OdczytyRysunku.size(), 1u);
  EXPECT_EQ(E().Opisy.OdczytyRysunku[0].Numer, 3);
  EXPECT_EQ(E().Opisy.OdczytyRysunku[0].Rodzaj, kOdczytCiegna);
  f->SpeedButtonZakoncz.Click();

  E().Naglowek().TypModelu = TypModeluZadania::Ruszt;
  f->SpeedButtonElem.Click();
  EXPECT_FALSE(c.Ciegna.Visible());
  EXPECT_TRUE(c.Wsporniki.Visible());
}

// "Wsporniki": "Zadaj" at both columns (the right one a cable, which
// stops being one) marks them kind 1 and brings "Usuń" and "Pokaż"; the
// shown shear bars are drawn 3 pixels wide between their nodes. "Usuń" by
// a window over the whole frame picks the marked bars only and makes them
// ordinary; the beam, never marked, keeps its hinges.
TEST_F(CiegnaWOknie, ShearBarsAreMarkedAndUnmarked) {
  auto f = OtworzPortal(kCiegnoZSila);
  CiegnaOkna& c = *f->EdycjaGeometrii->Ciegna;
  f->SpeedButtonElem.Click();
  EXPECT_FALSE(c.UsunBT.Visible());
  Menu(*f, c.ZadajBT);
  EXPECT_EQ(f->TekstPolecenia, "Wybierz pręty w których będzie uwzględnione ścinanie");
  KliknijPret(*f, 1);
  KliknijPret(*f, 3);
  auto b = Bel();
  EXPECT_EQ(b[0].RodzajPreta, kPretZeScinaniem);
  EXPECT_EQ(b[2].RodzajPreta, kPretZeScinaniem);
  EXPECT_EQ(b[1].RodzajPreta, kPretZwykly);
  f->SpeedButtonZakoncz.Click();

  f->SpeedButtonElem.Click();
  EXPECT_TRUE(c.UsunBT.Visible());
  EXPECT_TRUE(c.PokazBT.Checked());
  Plotno(*f).Clear();
  f->Przerysuj();
  const ui::TPoint w1 = E().Widok.PunktyWezlow[0], w2 = E().Widok.PunktyWezlow[1];
  int grube = 0;
  for (const ui::DrawOp* o : Plotno(*f).OfKind(ui::DrawKind::LineTo))
    if (o->Pen.Width == 3 && o->Points.size() == 2 && o->Points[0].X == w1.X && o->Points[0].Y == w1.Y &&
        o->Points[1].X == w2.X && o->Points[1].Y == w2.Y)
      ++grube;
  EXPECT_EQ(grube, 1);

  c.UsunBT.Click();
  EXPECT_EQ(f->TekstPolecenia, "Wybierz pręty w których nie będzie uwzględnione ścinanie");
  OknoCalosci(*f);
  b = Bel();
  for (const TPret& p : b) EXPECT_EQ(p.RodzajPreta, kPretZwykly);
  EXPECT_EQ(b[1].Koniec1, 1);
  EXPECT_EQ(b[1].Koniec2, 1);
}

}  // namespace
}  // namespace qd6::edytor::test
