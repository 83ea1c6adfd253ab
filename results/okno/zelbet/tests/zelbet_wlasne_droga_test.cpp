// "Zadaj własne" and "Usuń własne" of the reinforcement layer: the plate of
// the road tests solved by the real Kalder6 under three times its weight
// and designed by one press of "Żelbet SGN" with 8 mm bars; windows dragged
// over elements give them the offered bars (the offers stand where the
// own-bars dialog would leave them) and take them off again; .ZBP is read
// back and each element's required steel checked by hand from its design
// moment with the bars it now has.
#include <QImage>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/rejestr.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_dodaj.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_zadaj.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_zamiana.h"
#include "results/design/zelbet_plyt/zelbet_plyt_kalkulator.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"
#include "ui/kolory.h"

namespace qd6::droga {
namespace {

using wyniki::TFormWyniki;

class WlasneZbrojenieWOknie : public PlytaZelbetowaWOknie {
 protected:
  TFormWyniki& Mapa() { return PlytaZMapa(); }
  // The full menu ("M" down) and the RC menu again, as the added steel
  // needs.
  void PelneMenu() {
    if (!okno->SpeedButtonMenu.Down()) okno->SpeedButtonMenu.Click();
    okno->SpeedButtonZelbet.Click();
  }
  std::vector<TZbrojeniePlyty> Zbp() {
    std::vector<TZbrojeniePlyty> r;
    EXPECT_EQ(wyniki::Stan().Plik("ZBP", sizeof(TZbrojeniePlyty)).CzytajWszystkie(r), StanPliku::Ok);
    return r;
  }
  // Whether element e + 1 has its centre in the rectangle x1 <= x <= x2,
  // y1 <= y <= y2.
  static bool WPolu(const wyniki::Wyniki& w, std::size_t e, double x1, double x2, double y1 = 1.75, double y2 = 4.25) {
    const double x = w.SrodkiPlaskich.at(e)[0], y = w.SrodkiPlaskich.at(e)[1];
    return x >= x1 - 1e-6 && x <= x2 + 1e-6 && y >= y1 - 1e-6 && y <= y2 + 1e-6;
  }
  // The own-bars dialog's part: 10 mm bars of 1000 mm²/m under 25 mm.
  void Oferta() {
    wyniki::TStanZelbetuPlyt& s = wyniki::Stan().ZelbetPlyt;
    s.Okno.DialogZadajZelb = [&s, this] {
      ++dialogi;
      wyniki::TOpcjaZbrojenia o;
      o.Pole = 1000, o.Srednica = 10, o.Otulina = 25, o.Nazwa = "10";
      s.OpcjeZbrojeniaZadanego = {o};
      return static_cast<int>(ui::mrOk);
    };
  }
  // "Zadaj własne" over the whole plate with 400 mm²/m of the set's 8 mm
  // bars under 25 mm: the elements needing no more get them.
  void Siatka400() {
    wyniki::TStanZelbetuPlyt& s = wyniki::Stan().ZelbetPlyt;
    s.Okno.DialogZadajZelb = [&s] {
      wyniki::TOpcjaZbrojenia o;
      o.Pole = 400, o.Srednica = 8, o.Otulina = 25, o.Nazwa = "8";
      s.OpcjeZbrojeniaZadanego = {o};
      return static_cast<int>(ui::mrOk);
    };
    P().Zelbet->Pozycja("ZadajZbr")->Click();
    OknoWyboru(0.25, 0.25, 5.75, 5.75);
  }
  // "Zadaj własne" and a window over the middle of the two columns at
  // x = 2.25, 2.75 m with the offer of Oferta.
  void WlasneWDwochKolumnach() {
    Oferta();
    P().Zelbet->Pozycja("ZadajZbr")->Click();
    OknoWyboru(2.25, 1.75, 2.75, 4.25);
  }
  int dialogi = 0;
  // The text written at the centre of element e of the picture.
  const ui::DrawOp* TekstElementu(int e) {
    const ui::TPoint c = wyniki::Stan().Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(e - 1));
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::TextOut)) {
      const ui::TPoint a = op->Points.at(0);
      if (a.X <= c.X && c.X - a.X < 30 && std::abs(a.Y - c.Y) < 10) return op;
    }
    return nullptr;
  }
};

// The own-bars dialog closed by "Anuluj" gives nothing and ends the pick.
// With offers, a window over the middle of two columns (x = 2.25, 2.75 m, y = 1.75 ..
// 4.25 m, where the moment needs more than the minimum steel) gives their
// elements 1000 mm²/m of 10 mm bars, each designed again with them:
// A(M, d = 0.170 m) by hand of its design moment; the others keep the 8 mm
// bars of the design and no provided steel. The pick then ends.
TEST_F(WlasneZbrojenieWOknie, OknoDajeWlasnePretyIProjektujeJeNaNowo) {
  TFormWyniki& f = Mapa();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  const std::vector<TZbrojeniePlyty> przed = Zbp();
  ASSERT_TRUE(Z.Pozycja("ZadajZbr")->Visible());
  EXPECT_FALSE(Z.Pozycja("UsunWkladki")->Visible()) << "no provided steel yet";

  Z.Pozycja("ZadajZbr")->Click();
  EXPECT_TRUE(Z.Pozycja("ZadajZbr")->Checked());
  EXPECT_TRUE(Z.Pozycja("ZadaneZbr")->Checked());
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Zakładanie własnego zbrojenia - wybierz miejsce");
  const int anulowane = ZDialogiem<wyniki::TFormZadajZelb>([this] { OknoWyboru(2.25, 1.75, 2.75, 4.25); },
                                                            [](wyniki::TFormZadajZelb& d) { d.SpeedButtonAnuluj.Click(); });
  EXPECT_EQ(anulowane, 1);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  EXPECT_FALSE(w.Listy.TrwaWyborWlasnegoZbrojenia) << "the pick ends";
  const std::vector<TZbrojeniePlyty> bez = Zbp();
  ASSERT_EQ(bez.size(), przed.size());
  for (std::size_t e = 0; e < bez.size(); ++e) EXPECT_EQ(bez[e].Zadane[0], 0);

  komunikaty.clear();
  Oferta();
  Z.Pozycja("ZadajZbr")->Click();
  OknoWyboru(2.25, 1.75, 2.75, 4.25);
  EXPECT_EQ(dialogi, 1);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  EXPECT_FALSE(w.Listy.TrwaWyborWlasnegoZbrojenia);
  const std::vector<TZbrojeniePlyty> po = Zbp();
  ASSERT_EQ(po.size(), przed.size());
  int dane = 0;
  for (std::size_t e = 0; e < po.size(); ++e) {
    SCOPED_TRACE("element " + std::to_string(e + 1));
    const TZbrojeniePlyty& r = po[e];
    if (WPolu(w, e, 2.25, 2.75)) {
      ++dane;
      EXPECT_FLOAT_EQ(r.Zadane[0], 1000);
      EXPECT_FLOAT_EQ(r.Srednice[0], 10);
      EXPECT_NEAR(r.Pola[0], PoleDolneX(r.Momenty[0], 10), 0.05);
    } else {
      EXPECT_EQ(r.Zadane[0], 0);
      EXPECT_FLOAT_EQ(r.Srednice[0], 8);
      EXPECT_FLOAT_EQ(r.Pola[0], przed[e].Pola[0]);
    }
    // The other layers keep what the design gave them.
    for (int k = 1; k < 4; ++k) EXPECT_FLOAT_EQ(r.Pola[k], przed[e].Pola[k]);
  }
  EXPECT_EQ(dane, 12) << "two columns of six elements";
  // The centre's moment is Navier's within the mesh's accuracy, its steel
  // the hand value of the 10 mm bars.
  const TZbrojeniePlyty& c = po.at(static_cast<std::size_t>(ElementW(w, 2.75, 2.75) - 1));
  EXPECT_NEAR(c.Pola[0], PoleDolneX(3 * Navier(2.75, 2.75).Mx, 10), 0.03 * c.Pola[0]);
  EXPECT_TRUE(Z.Pozycja("UsunWkladki")->Visible());
  (void)f;  // the window stays open for the checks above
}

// While the own bars of a field are asked, its twelve picked elements (the
// two columns x = 2,25 and 2,75 m, y = 1,75 .. 4,25 m) stand outlined on
// the picture: each a closed polygon of its four corners' screen points,
// two pixels wide in the text colour (blue on white) with a clear brush;
// no element outside the window is outlined.
TEST_F(WlasneZbrojenieWOknie, PickedFieldsAreOutlinedWhileTheirBarsAreAsked) {
  Mapa();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::TStanZelbetuPlyt& s = w.ZelbetPlyt;
  using Rogi = std::vector<std::pair<int, int>>;
  std::vector<Rogi> obrysy;
  s.Okno.DialogZadajZelb = [&] {
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::Polygon))
      if (op->Pen.Width == 2 && op->Pen.Color == ui::clBlue && op->Brush.Style == ui::bsClear) {
        Rogi r;
        for (const ui::TPoint& p : op->Points) r.emplace_back(p.X, p.Y);
        obrysy.push_back(r);
      }
    return static_cast<int>(ui::mrCancel);
  };
  P().Zelbet->Pozycja("ZadajZbr")->Click();
  Rysunek().Clear();
  OknoWyboru(2.25, 1.75, 2.75, 4.25);
  std::vector<Rogi> oczekiwane;
  const auto& E = w.Rysunek.PunktyEkranu;
  for (std::size_t e = 0; e < w.ElementyPlaskie.size(); ++e) {
    if (!WPolu(w, e, 2.25, 2.75)) continue;
    Rogi r;
    for (std::int32_t n : w.ElementyPlaskie[e].Wezly)
      if (n > 0) r.emplace_back(E.at(static_cast<std::size_t>(n - 1)).X, E.at(static_cast<std::size_t>(n - 1)).Y);
    oczekiwane.push_back(r);
  }
  ASSERT_EQ(oczekiwane.size(), 12u);
  std::sort(obrysy.begin(), obrysy.end());
  std::sort(oczekiwane.begin(), oczekiwane.end());
  EXPECT_EQ(obrysy, oczekiwane);
}

// The own-bars dialog as a user fills it: the field of two columns needs
// more than the set's 8 mm bars give, so the proposal is the field's
// largest required area; 13 bars of "10 mm" typed into the count field give
// 13·π·10²/4 = 1021.0 mm²/m at 1000/13 = 77 mm, which OK hands to every
// element of the field under the set's 25 mm cover: each designed again
// with 10 mm bars (d = 0.170 m), .ZBP read back.
TEST_F(WlasneZbrojenieWOknie, DialogWlasnychPretowZadajeLiczbeWkladek) {
  Mapa();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  const std::vector<TZbrojeniePlyty> przed = Zbp();
  double najwieksze = 0;
  for (std::size_t e = 0; e < przed.size(); ++e)
    if (WPolu(w, e, 2.25, 2.75)) najwieksze = std::max(najwieksze, static_cast<double>(przed[e].Pola[0]));
  Z.Pozycja("ZadajZbr")->Click();
  const int dialogi = ZDialogiem<wyniki::TFormZadajZelb>(
      [this] { OknoWyboru(2.25, 1.75, 2.75, 4.25); },
      [najwieksze](wyniki::TFormZadajZelb& d) {
        EXPECT_EQ(d.EditPole.Text(), std::to_string(static_cast<int>(najwieksze)) + " mm2/m");
        EXPECT_EQ(d.ComboBoxFi.Text(), "8 mm");
        EXPECT_EQ(d.EditOtul.Text(), "25 mm");
        for (int i = 0; i < d.ComboBoxFi.Items().Count(); ++i)
          if (d.ComboBoxFi.Items()[i] == "10 mm") d.ComboBoxFi.UserSelect(i);
        d.SetActiveControl(&d.EditLiczba);
        d.EditLiczba.SetText("");
        for (char c : std::string("13")) d.PressKey(&d.EditLiczba, 0, 0, static_cast<unsigned char>(c));
        d.PressKey(&d.EditLiczba, ui::VK_RETURN, 0, '\r');
        EXPECT_EQ(d.EditPole.Text(), "1021 mm2/m");
        EXPECT_EQ(d.EditRozstaw.Text(), "77 mm");
        d.ButtonOK.Click();
      });
  EXPECT_EQ(dialogi, 1);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  const std::vector<TZbrojeniePlyty> po = Zbp();
  ASSERT_EQ(po.size(), przed.size());
  int dane = 0;
  for (std::size_t e = 0; e < po.size(); ++e) {
    SCOPED_TRACE("element " + std::to_string(e + 1));
    if (!WPolu(w, e, 2.25, 2.75)) {
      EXPECT_EQ(po[e].Zadane[0], 0);
      continue;
    }
    ++dane;
    EXPECT_NEAR(po[e].Zadane[0], 13 * M_PI * 100 / 4, 0.01);
    EXPECT_FLOAT_EQ(po[e].Srednice[0], 10);
    EXPECT_FLOAT_EQ(po[e].Otuliny[0], 25);
    EXPECT_NEAR(po[e].Pola[0], PoleDolneX(po[e].Momenty[0], 10), 0.05);
  }
  EXPECT_EQ(dane, 12);
}

// "Kalkulator" of the own-bars dialog: the calculator opens on its second
// page with the dialog's area, count and spacing and its held quantity (the
// area); the user takes "12 mm", holds the diameter and types 9 bars, which
// give 9·π·12²/4 = 1017,9 mm²/m at 1000/9 = 111 mm; "Zadaj" writes them
// into the dialog and hides the calculator, and the dialog's OK gives every
// element of the field 1018 mm²/m of 12 mm bars, each designed again with
// them (d = 0,200 − 0,025 − 0,006 = 0,169 m by hand).
TEST_F(WlasneZbrojenieWOknie, KalkulatorPrzekazujePretyDoDialogu) {
  TFormWyniki& f = Mapa();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  Z.Pozycja("ZadajZbr")->Click();
  const int dialogi = ZDialogiem<wyniki::TFormZadajZelb>(
      [this] { OknoWyboru(2.25, 1.75, 2.75, 4.25); },
      [&w](wyniki::TFormZadajZelb& d) {
        ASSERT_TRUE(d.RadioButtonPole.Checked());
        const std::string pole = d.EditPole.Text(), liczba = d.EditLiczba.Text();
        d.SpeedButtonKalk.Click();
        wyniki::TFormKalkulator* k = wyniki::KalkulatorWkladek(w);
        ASSERT_NE(k, nullptr);
        EXPECT_TRUE(k->Visible());
        EXPECT_TRUE(k->SpeedButtonZadaj.Visible());
        EXPECT_EQ(k->PageControl1.ActivePage(), &k->TabSheet2);
        EXPECT_TRUE(k->RadioButtonPo.Checked()) << "the dialog's quantity is held";
        EXPECT_EQ(k->EditPo.Text(), pole.substr(0, pole.find('/')));
        EXPECT_EQ(k->EditLw.Text(), liczba.substr(0, liczba.find(' ')));
        EXPECT_EQ(k->EditRw.Text(), d.EditRozstaw.Text());
        EXPECT_EQ(k->ComboBoxSr.Text(), d.ComboBoxFi.Text());
        for (int i = 0; i < k->ComboBoxSr.Items().Count(); ++i)
          if (k->ComboBoxSr.Items()[i] == "12 mm") k->ComboBoxSr.UserSelect(i);
        k->RadioButtonSr.Click();
        k->SetActiveControl(&k->EditLw);
        k->EditLw.SetText("");
        k->PressKey(&k->EditLw, 0, 0, '9');
        k->PressKey(&k->EditLw, ui::VK_RETURN, 0, '\r');
        EXPECT_EQ(k->EditPo.Text(), "1018 mm^2");
        EXPECT_EQ(k->EditRw.Text(), "111 mm");
        k->SpeedButtonZadaj.Click();
        EXPECT_FALSE(k->Visible());
        EXPECT_FALSE(k->SpeedButtonZadaj.Visible());
        EXPECT_TRUE(w.ZelbetPlyt.PrzejeteZKalkulatora);
        EXPECT_EQ(d.EditPole.Text(), "1018 mm^2/m");
        EXPECT_EQ(d.EditLiczba.Text(), "9 szt/m");
        EXPECT_EQ(d.EditRozstaw.Text(), "111 mm");
        EXPECT_EQ(d.ComboBoxFi.Text(), "12 mm");
        d.ButtonOK.Click();
        EXPECT_FALSE(w.ZelbetPlyt.PrzejeteZKalkulatora);
      });
  EXPECT_EQ(dialogi, 1);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  const std::vector<TZbrojeniePlyty> po = Zbp();
  int dane = 0;
  for (std::size_t e = 0; e < po.size(); ++e) {
    if (!WPolu(w, e, 2.25, 2.75)) continue;
    SCOPED_TRACE("element " + std::to_string(e + 1));
    ++dane;
    EXPECT_NEAR(po[e].Zadane[0], 1018, 0.01);
    EXPECT_FLOAT_EQ(po[e].Srednice[0], 12);
    EXPECT_NEAR(po[e].Pola[0], PoleDolneX(po[e].Momenty[0], 12), 0.05);
  }
  EXPECT_EQ(dane, 12);

  // "Kalkulator wkładek" of the show menu, offered with the full menu:
  // without an open dialog it shows no "Zadaj".
  if (f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  f.SpeedButtonPokaz.Click();
  EXPECT_FALSE(f.PokazKalkulator.Visible());
  f.SpeedButtonMenu.Click();
  ASSERT_TRUE(f.SpeedButtonMenu.Down());
  f.SpeedButtonPokaz.Click();
  ASSERT_TRUE(f.PokazKalkulator.Visible());
  f.PokazKalkulator.Click();
  ASSERT_NE(wyniki::KalkulatorWkladek(w), nullptr);
  EXPECT_TRUE(wyniki::KalkulatorWkladek(w)->Visible());
  EXPECT_FALSE(wyniki::KalkulatorWkladek(w)->SpeedButtonZadaj.Visible());
}

// "Usuń własne": a window over one of the two columns of own bars takes
// them off (the set's 8 mm bars and the area they need by hand); the pick
// goes on while the other column keeps provided steel and ends after it.
TEST_F(WlasneZbrojenieWOknie, UsuniecieZwracaPretyZestawu) {
  Mapa();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  const std::vector<TZbrojeniePlyty> przed = Zbp();
  Oferta();
  Z.Pozycja("ZadajZbr")->Click();
  OknoWyboru(2.25, 1.75, 2.75, 4.25);
  ASSERT_EQ(dialogi, 1);

  komunikaty.clear();
  Z.Pozycja("UsunWkladki")->Click();
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Usuwanie zadanego zbrojenia zbrojenia - wybierz miejsce");
  EXPECT_TRUE(Z.Pozycja("ZadaneZbr")->Checked());
  OknoWyboru(2.25, 1.75, 2.25, 4.25);
  EXPECT_TRUE(w.Listy.TrwaUsuwanieWlasnegoZbrojenia) << "the other column keeps its bars";
  std::vector<TZbrojeniePlyty> r = Zbp();
  ASSERT_EQ(r.size(), przed.size());
  for (std::size_t e = 0; e < r.size(); ++e) {
    SCOPED_TRACE("element " + std::to_string(e + 1));
    if (WPolu(w, e, 2.25, 2.25)) {
      EXPECT_EQ(r[e].Zadane[0], 0);
      EXPECT_FLOAT_EQ(r[e].Srednice[0], 8);
      EXPECT_FLOAT_EQ(r[e].Otuliny[0], 25);
      EXPECT_NEAR(r[e].Pola[0], PoleDolneX(r[e].Momenty[0]), 0.05);
      EXPECT_NEAR(r[e].Pola[0], przed[e].Pola[0], 0.05);
    } else if (WPolu(w, e, 2.75, 2.75)) {
      EXPECT_FLOAT_EQ(r[e].Zadane[0], 1000);
      EXPECT_FLOAT_EQ(r[e].Srednice[0], 10);
    }
  }
  OknoWyboru(2.75, 1.75, 2.75, 4.25);
  EXPECT_FALSE(w.Listy.TrwaUsuwanieWlasnegoZbrojenia) << "no provided steel is left";
  EXPECT_FALSE(w.ZelbetPlyt.TrybUsuwaniaZadanego);
  r = Zbp();
  for (std::size_t e = 0; e < r.size(); ++e) {
    EXPECT_EQ(r[e].Zadane[0], 0);
    EXPECT_NEAR(r[e].Pola[0], przed[e].Pola[0], 0.05);
  }
  EXPECT_FALSE(Z.Pozycja("UsunWkladki")->Visible());
}

// "Dozbrajanie" over a mesh of 400 mm²/m of the set's 8 mm bars: the
// offer of 400 mm²/m given to the whole plate lands where the design needs
// no more (a corner), so the least provided area, the mesh, is 400.
// "Dod.do siatki" then offers "Dozbrajanie"; a window over the middle two
// columns opens the added-bars dialog: every field of the place marked,
// the largest need of the field over the mesh proposed with the set's
// 8 mm bars, A = max A_req − 400, the spacing 1000·50.27/A. "10 mm" bars
// at 100 mm typed with Enter are 11 bars a metre by the count rule
// (trunc(1000/100) + 1); OK gives the fields 400 + 10·78.54 = 1185.40
// mm²/m of 10 mm bars, each designed again with them (d = 0.170 m), and
// the pick ends. .ZBP read back.
TEST_F(WlasneZbrojenieWOknie, DozbrajanieDodajePretyDoSiatki) {
  Mapa();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  wyniki::TStanZelbetuPlyt& s = w.ZelbetPlyt;
  EXPECT_FALSE(Z.Pozycja("Dozbrajanie")->Visible());
  Siatka400();
  const std::vector<TZbrojeniePlyty> siatka = Zbp();
  const std::size_t naroznik = static_cast<std::size_t>(ElementW(w, 0.25, 0.25) - 1);
  ASSERT_FLOAT_EQ(siatka.at(naroznik).Zadane[0], 400);
  PelneMenu();
  Z.Pozycja("DoSiatki")->Click();
  ASSERT_DOUBLE_EQ(s.MinimaSiatki[0], 400);
  ASSERT_TRUE(Z.Pozycja("Dozbrajanie")->Visible());

  komunikaty.clear();
  Z.Pozycja("Dozbrajanie")->Click();
  EXPECT_TRUE(s.Menu.Dozbrajanie);
  EXPECT_FALSE(Z.Pozycja("ZadajZbr")->Checked());
  EXPECT_TRUE(Z.Pozycja("DoSiatki")->Checked()) << "the steel above the mesh stays shown";
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Zakładanie własnego zbrojenia - wybierz miejsce");
  double najwieksze = 0;
  for (std::size_t e = 0; e < siatka.size(); ++e)
    if (WPolu(w, e, 2.25, 2.75)) najwieksze = std::max(najwieksze, static_cast<double>(siatka[e].Pola[0]));
  ASSERT_GT(najwieksze, 400);
  const double A = najwieksze - 400;
  const int dialogi = ZDialogiem<wyniki::TFormDodajZelb>(
      [this] { OknoWyboru(2.25, 1.75, 2.75, 4.25); },
      [&](wyniki::TFormDodajZelb& d) {
        EXPECT_TRUE(d.CheckBoxAll.Checked());
        ASSERT_EQ(s.PolaZaznaczone.size(), siatka.size());
        EXPECT_EQ(std::count(s.PolaZaznaczone.begin(), s.PolaZaznaczone.end(), 1), 144) << "every field of the place";
        EXPECT_EQ(d.ComboBoxFi.Text(), "8 mm");
        EXPECT_EQ(d.EditOtul.Text(), "25 mm");
        EXPECT_EQ(d.EditRozstaw.Text(), std::to_string(static_cast<int>(std::lround(1000 * M_PI * 16 / A))) + " mm");
        for (int i = 0; i < d.ComboBoxFi.Items().Count(); ++i)
          if (d.ComboBoxFi.Items()[i] == "10 mm") d.ComboBoxFi.UserSelect(i);
        EXPECT_EQ(d.EditOtul.Text(), "25 mm") << "the set's cover is above the 10 mm bars' least";
        d.SetActiveControl(&d.EditRozstaw);
        d.EditRozstaw.SetText("");
        for (char c : std::string("100")) d.PressKey(&d.EditRozstaw, 0, 0, static_cast<unsigned char>(c));
        EXPECT_TRUE(d.LabelEnter.Visible());
        d.PressKey(&d.EditRozstaw, ui::VK_RETURN, 0, '\r');
        EXPECT_FALSE(d.LabelEnter.Visible());
        EXPECT_TRUE(d.RadioButtonRozstaw.Checked());
        EXPECT_EQ(d.EditLiczba.Text(), "11 szt/m");
        EXPECT_EQ(d.EditRozstaw.Text(), "100 mm");
        d.ButtonOK.Click();
      });
  EXPECT_EQ(dialogi, 1);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  EXPECT_FALSE(w.Listy.TrwaWyborWlasnegoZbrojenia) << "the pick ends";
  EXPECT_FALSE(s.Menu.Dozbrajanie);
  const std::vector<TZbrojeniePlyty> po = Zbp();
  ASSERT_EQ(po.size(), siatka.size());
  int dane = 0;
  for (std::size_t e = 0; e < po.size(); ++e) {
    SCOPED_TRACE("element " + std::to_string(e + 1));
    if (!WPolu(w, e, 2.25, 2.75)) {
      EXPECT_FLOAT_EQ(po[e].Zadane[0], siatka[e].Zadane[0]);
      continue;
    }
    ++dane;
    EXPECT_NEAR(po[e].Zadane[0], 400 + 10 * M_PI * 100 / 4, 0.01);
    EXPECT_FLOAT_EQ(po[e].Srednice[0], 10);
    EXPECT_FLOAT_EQ(po[e].Otuliny[0], 25);
    EXPECT_NEAR(po[e].Pola[0], PoleDolneX(po[e].Momenty[0], 10), 0.05);
  }
  EXPECT_EQ(dane, 12);
}

// "Wybieraj wszystkie pola" unticked closes the dialog with nothing given
// and marks only the fields needing more than the 400 mm²/m mesh: the
// centre, not the corner (which needs less and holds just the mesh). The
// next "Dozbrajanie" cannot pick the corner (no dialog opens) and keeps the
// box unticked; "Anuluj" leaves .ZBP as it was.
TEST_F(WlasneZbrojenieWOknie, DozbrajanieTylkoPolPonadSiatke) {
  Mapa();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  wyniki::TStanZelbetuPlyt& s = w.ZelbetPlyt;
  Siatka400();
  PelneMenu();
  Z.Pozycja("DoSiatki")->Click();
  const std::vector<TZbrojeniePlyty> przed = Zbp();
  const std::size_t naroznik = static_cast<std::size_t>(ElementW(w, 0.25, 0.25) - 1);
  const std::size_t srodek = static_cast<std::size_t>(ElementW(w, 2.75, 2.75) - 1);
  ASSERT_LT(przed.at(naroznik).Pola[0], 400);
  ASSERT_GT(przed.at(srodek).Pola[0], 400);

  Z.Pozycja("Dozbrajanie")->Click();
  int n = ZDialogiem<wyniki::TFormDodajZelb>([this] { OknoWyboru(2.75, 2.75, 2.75, 2.75); },
                                             [](wyniki::TFormDodajZelb& d) { d.CheckBoxAll.Click(); });
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(s.TylkoPolaDoDozbrojenia);
  ASSERT_EQ(s.PolaZaznaczone.size(), przed.size());
  EXPECT_EQ(s.PolaZaznaczone[srodek], 1);
  EXPECT_EQ(s.PolaZaznaczone[naroznik], 0);
  EXPECT_FALSE(w.Listy.TrwaWyborWlasnegoZbrojenia);

  Z.Pozycja("Dozbrajanie")->Click();
  n = ZDialogiem<wyniki::TFormDodajZelb>([this] { OknoWyboru(0.25, 0.25, 0.25, 0.25); },
                                         [](wyniki::TFormDodajZelb&) { ADD_FAILURE() << "the corner is not offered"; });
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(w.Listy.TrwaWyborWlasnegoZbrojenia) << "the pick goes on";
  n = ZDialogiem<wyniki::TFormDodajZelb>([this] { OknoWyboru(0.25, 0.25, 2.75, 2.75); },
                                         [](wyniki::TFormDodajZelb& d) {
                                           EXPECT_FALSE(d.CheckBoxAll.Checked());
                                           d.SpeedButtonAnuluj.Click();
                                         });
  EXPECT_EQ(n, 1);
  const std::vector<TZbrojeniePlyty> po = Zbp();
  ASSERT_EQ(po.size(), przed.size());
  for (std::size_t e = 0; e < po.size(); ++e) EXPECT_FLOAT_EQ(po[e].Zadane[0], przed[e].Zadane[0]);
}

// While "Dozbrajanie" picks, the fields marked for added bars stand
// hatched in blue over the reinforcement map: with "Wybieraj wszystkie
// pola" ticked, behind the open dialog, each of the place's 144 fields once;
// unticked, the fields needing more than the 400 mm²/m mesh (the centre,
// not the corner) when the next "Dozbrajanie" begins. Once the pick has
// ended the map shows no hatching.
TEST_F(WlasneZbrojenieWOknie, DozbrajanieKreskujePolaZaznaczone) {
  Mapa();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  const wyniki::TStanZelbetuPlyt& zb = w.ZelbetPlyt;
  Siatka400();
  PelneMenu();
  Z.Pozycja("DoSiatki")->Click();
  const std::size_t E = w.ElementyPlaskie.size();
  ASSERT_EQ(E, 144u);
  // Per element, how many blue hatched polygons have its screen centre as
  // the mean of their corners.
  const auto kreskowane = [&] {
    Rysunek().Clear();
    okno->PaintBoxSzkicPaint();
    std::vector<int> r(E, 0);
    const auto& S = w.Rysunek.SrodkiPlaskichEkranu;
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::Polygon)) {
      if (op->Brush.Style != ui::bsBDiagonal || op->Points.empty()) continue;
      double x = 0, y = 0;
      for (const ui::TPoint& p : op->Points) x += p.X, y += p.Y;
      x /= static_cast<double>(op->Points.size()), y /= static_cast<double>(op->Points.size());
      for (std::size_t e = 0; e < E; ++e)
        if (std::abs(S.at(e).X - x) <= 1.5 && std::abs(S.at(e).Y - y) <= 1.5) ++r[e];
    }
    return r;
  };
  const std::size_t naroznik = static_cast<std::size_t>(ElementW(w, 0.25, 0.25) - 1);
  const std::size_t srodek = static_cast<std::size_t>(ElementW(w, 2.75, 2.75) - 1);

  Z.Pozycja("Dozbrajanie")->Click();
  int n = ZDialogiem<wyniki::TFormDodajZelb>([this] { OknoWyboru(2.75, 2.75, 2.75, 2.75); },
                                             [&](wyniki::TFormDodajZelb& d) {
                                               ASSERT_TRUE(d.CheckBoxAll.Checked());
                                               const std::vector<int> r = kreskowane();
                                               EXPECT_EQ(std::count(r.begin(), r.end(), 1), 144);
                                               d.CheckBoxAll.Click();
                                             });
  ASSERT_EQ(n, 1);
  ASSERT_FALSE(zb.Menu.Dozbrajanie);
  std::vector<int> r = kreskowane();
  EXPECT_EQ(std::count(r.begin(), r.end(), 0), 144) << "no pick, no marks";

  Z.Pozycja("Dozbrajanie")->Click();
  ASSERT_TRUE(zb.Menu.Dozbrajanie);
  r = kreskowane();
  EXPECT_EQ(r[srodek], 1);
  EXPECT_EQ(r[naroznik], 0);
  ASSERT_EQ(zb.PolaZaznaczone.size(), E);
  for (std::size_t e = 0; e < E; ++e) {
    SCOPED_TRACE("element " + std::to_string(e + 1));
    EXPECT_EQ(r[e], zb.PolaZaznaczone[e]);
  }
  EXPECT_GT(std::count(r.begin(), r.end(), 0), 0);
  EXPECT_GT(std::count(r.begin(), r.end(), 1), 1);
}

// "Zamień własne" with the full menu: the two columns of 1000 mm²/m of
// 10 mm bars (1000/78.54 = 12.7 → 13 bars by the count rule) are one
// entry "13#10"; replaced by 9 bars of 12 mm typed in "Inne" they hold
// 9·113.10 = 1017.9 mm²/m of 12 mm bars in .ZBP, the other elements none.
TEST_F(WlasneZbrojenieWOknie, ZamianaWlasnychPretowZMenu) {
  TFormWyniki& f = Mapa();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  WlasneWDwochKolumnach();
  if (f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  f.SpeedButtonZelbet.Click();
  EXPECT_FALSE(Z.Pozycja("ZamienZbr")->Visible()) << "the short menu has no exchange";
  f.SpeedButtonMenu.Click();
  ASSERT_TRUE(f.SpeedButtonMenu.Down());
  f.SpeedButtonZelbet.Click();
  ASSERT_TRUE(Z.Pozycja("ZamienZbr")->Visible());
  komunikaty.clear();
  const int n = KlikZDialogiem<wyniki::TFormZamianaZbr>(*Z.Pozycja("ZamienZbr"), [](wyniki::TFormZamianaZbr& d) {
    ASSERT_EQ(d.CheckListBox.Items().Count(), 1);
    EXPECT_EQ(d.CheckListBox.Items()[0], "13#10");
    d.CheckListBox.UserToggle(0);
    d.ListBox.UserSelect(1);
    d.SetActiveControl(&d.EditLiczba);
    d.EditLiczba.SetText("");
    d.PressKey(&d.EditLiczba, 0, 0, '9');
    d.PressKey(&d.EditLiczba, ui::VK_RETURN, 0, '\r');
    for (int i = 0; i < d.ComboBoxFi.Items().Count(); ++i)
      if (d.ComboBoxFi.Items()[i] == "12 mm") d.ComboBoxFi.UserSelect(i);
    d.ButtonOK.Click();
  });
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  EXPECT_TRUE(Z.Pozycja("ZadaneZbr")->Checked());
  const std::vector<TZbrojeniePlyty> po = Zbp();
  int zamienione = 0;
  for (std::size_t e = 0; e < po.size(); ++e) {
    SCOPED_TRACE("element " + std::to_string(e + 1));
    if (WPolu(w, e, 2.25, 2.75)) {
      ++zamienione;
      EXPECT_NEAR(po[e].Zadane[0], 9 * M_PI * 144 / 4, 0.01);
      EXPECT_FLOAT_EQ(po[e].Srednice[0], 12);
    } else {
      EXPECT_EQ(po[e].Zadane[0], 0);
    }
  }
  EXPECT_EQ(zamienione, 12);
}

// Bars that lack a cover are marked on the layer they belong to: an
// element whose "Dolne Y" bars have no cover (as a record of an older run
// may hold) is filled purple with "Złe zbrojenie" once own bars are given
// elsewhere, while "Dolne Y" is shown and not on "Dolne X".
TEST_F(WlasneZbrojenieWOknie, ZleZbrojenieZaznaczoneNaSwojejWarstwie) {
  Mapa();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  const int zly = ElementW(w, 0.75, 4.75);
  w.ZelbetPlyt.ZbrojenieWPunktach.at(static_cast<std::size_t>(zly - 1)).Otuliny[1] = 0;
  WlasneWDwochKolumnach();
  ASSERT_EQ(dialogi, 1);
  Z.Pozycja("NiezbedneZbr")->Click();
  // A point of the element right of and below its centre, clear of the
  // label that stands left of and above it.
  const auto punkt = [&] {
    const ui::TPoint c = w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(zly - 1));
    return QPoint(c.X + 4, c.Y + 4);
  };
  const unsigned fiolet = ui::ColorToArgb(ui::clPurple) & 0xFFFFFFu;
  Z.Pozycja("PlytaDY")->Click();
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  EXPECT_NE(Rysunek().FindText("Złe zbrojenie"), nullptr);
  EXPECT_EQ(ObrazRysunku().pixel(punkt()) & 0xFFFFFFu, fiolet);
  Z.Pozycja("PlytaDX")->Click();
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  EXPECT_EQ(Rysunek().FindText("Złe zbrojenie"), nullptr);
  EXPECT_NE(ObrazRysunku().pixel(punkt()) & 0xFFFFFFu, fiolet);
}

// "Zbrojenie zadane" while own bars are given: each field of the two
// columns that got provided steel is crossed out on the map by its two
// diagonals (corners 1-3 and 2-4), none of the other fields; unticked, the
// next repaint draws none, and the choice is kept for plates. The end of
// the pick that gave the bars unticks "Zadaj własne"; the user ticks it
// again to give more.
TEST_F(WlasneZbrojenieWOknie, ZbrojenieZadaneKreslaPolaZWlasnymiPretami) {
  Mapa();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  WlasneWDwochKolumnach();
  ASSERT_EQ(dialogi, 1);
  EXPECT_FALSE(w.Listy.TrwaWyborWlasnegoZbrojenia);
  EXPECT_FALSE(Z.Pozycja("ZadajZbr")->Checked());
  EXPECT_FALSE(w.ZelbetPlyt.Menu.ZadajZbr);
  Z.Pozycja("ZadajZbr")->Click();
  ASSERT_TRUE(Z.Pozycja("ZadajZbr")->Checked());
  ASSERT_TRUE(w.Listy.TrwaWyborWlasnegoZbrojenia);
  ASSERT_TRUE(Z.Pozycja("Kreskowanie")->Visible());
  ASSERT_TRUE(Z.Pozycja("Kreskowanie")->Checked()) << "a first run takes it as set";
  // The diagonals drawn: per element, how many of its two were.
  const auto przekatne = [&] {
    std::vector<int> r(w.ElementyPlaskie.size(), 0);
    const auto& E = w.Rysunek.PunktyEkranu;
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::LineTo))
      for (std::size_t e = 0; e < w.ElementyPlaskie.size(); ++e) {
        const auto& W = w.ElementyPlaskie[e].Wezly;
        const auto punkt = [&](int k) { return E.at(static_cast<std::size_t>(W[k] - 1)); };
        const auto jest = [&](int a, int b) {
          return op->Points.size() == 2 && op->Points[0].X == punkt(a).X && op->Points[0].Y == punkt(a).Y &&
                 op->Points[1].X == punkt(b).X && op->Points[1].Y == punkt(b).Y;
        };
        if (jest(0, 2) || jest(1, 3)) ++r[e];
      }
    return r;
  };
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  std::vector<int> r = przekatne();
  int pola = 0;
  for (std::size_t e = 0; e < r.size(); ++e) {
    SCOPED_TRACE("element " + std::to_string(e + 1));
    EXPECT_EQ(r[e], WPolu(w, e, 2.25, 2.75) ? 2 : 0);
    pola += WPolu(w, e, 2.25, 2.75);
  }
  EXPECT_EQ(pola, 12);

  Z.Pozycja("Kreskowanie")->Click();
  EXPECT_FALSE(Z.Pozycja("Kreskowanie")->Checked());
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  r = przekatne();
  EXPECT_EQ(std::count(r.begin(), r.end(), 0), static_cast<long>(r.size()));
  bool zadane = true;
  ASSERT_TRUE(CzytajFlageRejestru(std::string(KluczBazowy) + "\\PLATE", "Zadane", zadane));
  EXPECT_FALSE(zadane);
  // "Zakończ" ends the second pick and unticks the item again.
  okno->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(w.Listy.TrwaWyborWlasnegoZbrojenia);
  EXPECT_FALSE(Z.Pozycja("ZadajZbr")->Checked());
}

// "Liczby" of the provided steel with bars of two diameters in the layer:
// the two columns of own 10 mm bars (1000 mm²/m) write their number in red,
// the other elements (the set's 8 mm bars, the required steel) in navy;
// the corner lists "#8" in navy and "#10" in red under "Średnice", the
// diameters in the order the elements meet them (the first element has
// the set's bars).
TEST_F(WlasneZbrojenieWOknie, LiczbyZDwiemaSrednicamiWKolorachZLegenda) {
  Mapa();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  WlasneWDwochKolumnach();
  ASSERT_EQ(dialogi, 1);
  Z.Pozycja("ZadaneZbr")->Click();
  ASSERT_EQ(w.KoloryRysunku[wyniki::KolorTla], static_cast<std::uint32_t>(ui::clWhite)) << "the colours on white";
  Rysunek().Clear();
  Z.Pozycja("LiczbyZelb")->Click();
  ASSERT_TRUE(Z.Pozycja("LiczbyZelb")->Checked());
  auto tekstW = [&](double x, double y) { return TekstElementu(ElementW(w, x, y)); };
  const ui::DrawOp* wlasny = tekstW(2.25, 2.75);
  ASSERT_NE(wlasny, nullptr) << Rysunek().Listing().substr(0, 3000);
  EXPECT_EQ(wlasny->Text, "1000");
  EXPECT_EQ(wlasny->Font.Color, ui::clRed);
  const ui::DrawOp* zwykly = tekstW(0.75, 2.75);
  ASSERT_NE(zwykly, nullptr);
  EXPECT_EQ(zwykly->Font.Color, ui::clNavy);
  const ui::DrawOp* d8 = Rysunek().FindText("#8");
  const ui::DrawOp* d10 = Rysunek().FindText("#10");
  const ui::DrawOp* naglowek = Rysunek().FindText("Średnice");
  ASSERT_NE(d8, nullptr) << Rysunek().Listing().substr(0, 3000);
  ASSERT_NE(d10, nullptr);
  ASSERT_NE(naglowek, nullptr);
  EXPECT_EQ(d8->Font.Color, ui::clNavy);
  EXPECT_EQ(d10->Font.Color, ui::clRed);
  EXPECT_EQ(naglowek->Font.Color, ui::clNavy);
  // From the bottom up: "#8", "#10", "Średnice", one line apart.
  EXPECT_GT(d8->Points.at(0).Y, d10->Points.at(0).Y);
  EXPECT_GT(d10->Points.at(0).Y, naglowek->Points.at(0).Y);
  EXPECT_EQ(d8->Points.at(0).Y - d10->Points.at(0).Y, d10->Points.at(0).Y - naglowek->Points.at(0).Y);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "Momenty" as numbers: an element that needs and has no steel in the
// layer is cross-hatched in silver. The sagging middle of the plate needs
// no top steel (only the corners, where the twisting moment lifts them,
// do), while its bottom steel is there: the middle element is hatched in
// the top X layer and not in the bottom one; most of the plate is hatched
// in the top layer, hardly any of it in the bottom one.
TEST_F(WlasneZbrojenieWOknie, MomentyJakoLiczbyKreskujaElementyBezStali) {
  Mapa();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  const ui::TPoint srodek = w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(ElementW(w, 2.75, 2.75) - 1));
  int kratki = 0;
  bool srodekKratka = false;
  auto policz = [&] {
    kratki = 0, srodekKratka = false;
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::Polygon)) {
      if (op->Brush.Style != ui::bsDiagCross || op->Brush.Color != ui::clSilver) continue;
      ++kratki;
      int x0 = 1 << 30, x1 = -x0, y0 = x0, y1 = -x0;
      for (const ui::TPoint& q : op->Points)
        x0 = std::min(x0, q.X), x1 = std::max(x1, q.X), y0 = std::min(y0, q.Y), y1 = std::max(y1, q.Y);
      srodekKratka = srodekKratka || (srodek.X > x0 && srodek.X < x1 && srodek.Y > y0 && srodek.Y < y1);
    }
  };
  Z.Pozycja("MomentyZelb")->Click();
  Z.Pozycja("LiczbyZelb")->Click();
  ASSERT_TRUE(Z.Pozycja("MomentyZelb")->Checked());
  Rysunek().Clear();
  Z.Pozycja("PlytaGX")->Click();
  policz();
  EXPECT_TRUE(srodekKratka) << Rysunek().Listing().substr(0, 2000);
  EXPECT_GT(kratki, kN * kN / 2);
  Rysunek().Clear();
  Z.Pozycja("PlytaDX")->Click();
  policz();
  EXPECT_FALSE(srodekKratka);
  EXPECT_LT(kratki, 10);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "Liczby+Mapy" of the bottom X areas: the plate's many distinct areas make
// 19 ranges of the scale. The numbers stand in black on the light cyan of
// the lowest class (150, 255, 255: 0x02FFFF96 = 50331542, past the dark
// band that ends at 50300000) and in white on the orange-yellow of the
// highest (255, 210, 0: 0x0200D2FF = 33608447, inside the band from
// 33500000 and not one of the listed light colours).
TEST_F(WlasneZbrojenieWOknie, LiczbyNaMapieBialeNaCiemnychKlasach) {
  Mapa();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  Rysunek().Clear();
  Z.Pozycja("LiczbyMapyZelb")->Click();
  ASSERT_TRUE(Z.Pozycja("LiczbyMapyZelb")->Checked());
  const wyniki::TStanPlaskich& p = w.Plaskie;
  ASSERT_EQ(p.KoloryKlas.size(), 20u) << "19 ranges";
  ASSERT_EQ(static_cast<std::uint32_t>(p.KoloryKlas[1]), 0x02FFFF96u);
  ASSERT_EQ(static_cast<std::uint32_t>(p.KoloryKlas[19]), 0x0200D2FFu);
  // The elements of the smallest and the largest area.
  int eMin = 0, eMaks = 0;
  for (int e = 1; e < static_cast<int>(p.WartosciMapy.size()); ++e) {
    if (!(p.WartosciMapy[static_cast<std::size_t>(e)] > 0)) continue;
    if (eMin == 0 || p.WartosciMapy[static_cast<std::size_t>(e)] < p.WartosciMapy[static_cast<std::size_t>(eMin)]) eMin = e;
    if (eMaks == 0 || p.WartosciMapy[static_cast<std::size_t>(e)] > p.WartosciMapy[static_cast<std::size_t>(eMaks)]) eMaks = e;
  }
  ASSERT_GT(eMin, 0);
  const ui::DrawOp* jasny = TekstElementu(eMin);
  const ui::DrawOp* ciemny = TekstElementu(eMaks);
  ASSERT_NE(jasny, nullptr) << Rysunek().Listing().substr(0, 3000);
  ASSERT_NE(ciemny, nullptr);
  EXPECT_EQ(jasny->Font.Color, ui::clBlack) << jasny->Text;
  EXPECT_EQ(ciemny->Font.Color, ui::clWhite) << ciemny->Text;
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

}  // namespace
}  // namespace qd6::droga
