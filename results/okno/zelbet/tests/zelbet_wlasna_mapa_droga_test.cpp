// "Własne przedziały" of the reinforcement layer: the plate of the road
// tests solved by the real Kalder6 under three times its weight and
// designed by one press of "Żelbet SGN"; the bottom X steel areas shown as
// a map with the full menu ("M" down), the own boundaries given in the
// dialog, the map, the legend and the .WZB records read back, and the
// intervals taken as provided steel in .ZBP.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_wlasna_mapa.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"

namespace qd6::droga {
namespace {

using wyniki::TFormWyniki;

class WlasnaMapaZbrojenia : public PlytaZelbetowaWOknie {
 protected:
  TFormWyniki& Mapa() { return PlytaZMapa(); }
  // The .WZB records as they stand.
  std::vector<TWlasnaMapa> Rekordy() {
    std::vector<TWlasnaMapa> r;
    EXPECT_NE(wyniki::Stan().Plik("WZB", sizeof(TWlasnaMapa)).CzytajWszystkie(r), StanPliku::Zniszczony);
    return r;
  }
  TZbrojeniePlyty& Zbrojenie(double x, double y) {
    wyniki::Wyniki& w = wyniki::Stan();
    return w.ZelbetPlyt.ZbrojenieWPunktach.at(static_cast<std::size_t>(ElementW(w, x, y) - 1));
  }
  // "Własne przedziały" clicked, its dialog answered by `odpowiedz`.
  void Przedzialy(const std::function<void(wyniki::TFormWlasnaMapa&)>& odpowiedz) {
    EXPECT_EQ(KlikZDialogiem(*P().Zelbet->Pozycja("WlasnaLegenda"), odpowiedz), 1);
  }
  // The text typed into a field and closed by Enter.
  static void Wpisz(ui::Edit& e, const std::string& t) {
    e.SetText(t);
    ui::KeyChar k = '\r';
    if (e.OnKeyPress) e.OnKeyPress(&e, k);
  }
};

// The item comes with the full menu only. The dialog offers the map's
// lowest and highest area as one interval; two intervals split at
// 400 mm²/m are stored for layer 1 as the lowest less 1, 400 and the
// highest plus 1; the map then fills each element by the interval of its
// own steel (the centre above 400, the edge strip beside the supports
// below) and the legend shows the three boundaries. "Usuń przedziały"
// erases the file after its question and the map returns to its classes.
TEST_F(WlasnaMapaZbrojenia, GraniceDzielaMapeIZostajaWPliku) {
  TFormWyniki& f = Mapa();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  // The map was taken with the full menu; the short one has no own
  // boundaries.
  ASSERT_TRUE(f.SpeedButtonMenu.Down());
  f.SpeedButtonMenu.Click();
  f.SpeedButtonZelbet.Click();
  EXPECT_FALSE(Z.Pozycja("WlasnaLegenda")->Visible()) << "the full menu only";
  PelneMenu();
  Z.Pozycja("PolaZbrojenia")->Click();
  ASSERT_TRUE(Z.Pozycja("WlasnaLegenda")->Visible());
  EXPECT_FALSE(Z.Pozycja("UsunWlasneMapy")->Visible()) << "no own map yet";

  const std::vector<double>& S = w.Plaskie.WartosciDoSortowania;
  ASSERT_GT(S.size(), 3u);
  const double L = S[1], U = S.back();
  const double srodek = Zbrojenie(2.75, 2.75).Pola[0], brzeg = Zbrojenie(0.25, 2.75).Pola[0];
  ASSERT_GT(srodek, 400);
  ASSERT_GT(brzeg, 0);
  ASSERT_LT(brzeg, 400);
  Przedzialy([&](wyniki::TFormWlasnaMapa& d) {
    d.FormActivate();
    EXPECT_EQ(d.Edit1.Text(), wyniki::FormatujLiczbe(w.Liczby, 0, L) + " mm2/m");
    EXPECT_EQ(d.Edit2.Text(), wyniki::FormatujLiczbe(w.Liczby, 0, U) + " mm2/m");
    EXPECT_TRUE(d.Edit2.ReadOnly()) << "one interval";
    EXPECT_FALSE(d.Edit3.Visible());
    d.EditLiczba.SetText("2");
    EXPECT_FALSE(d.Edit2.ReadOnly());
    EXPECT_EQ(d.Edit3.Text(), wyniki::FormatujLiczbe(w.Liczby, 0, U) + " mm2/m");
    EXPECT_EQ(d.Edit2.Text(), wyniki::FormatujLiczbe(w.Liczby, 0, L + (U - L) / 2) + " mm2/m") << "even intervals";
    Wpisz(d.Edit2, "400");
    EXPECT_EQ(d.Edit2.Text(), "400 mm2/m");
    d.ButtonOK.Click();
  });
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  const double dolna = wyniki::TekstNaLiczbe(w.Liczby, wyniki::FormatujLiczbe(w.Liczby, 0, L)) - 1, gorna = wyniki::TekstNaLiczbe(w.Liczby, wyniki::FormatujLiczbe(w.Liczby, 0, U)) + 1;
  const std::vector<TWlasnaMapa> r = Rekordy();
  ASSERT_EQ(r.size(), 3u);
  for (const TWlasnaMapa& x : r) EXPECT_EQ(x.Warstwa, 1);
  EXPECT_DOUBLE_EQ(r[0].Granica, dolna);
  EXPECT_DOUBLE_EQ(r[1].Granica, 400);
  EXPECT_DOUBLE_EQ(r[2].Granica, gorna);
  EXPECT_TRUE(Z.Pozycja("WlasnaLegenda")->Checked());
  EXPECT_TRUE(Z.Pozycja("UsunWlasneMapy")->Visible());

  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  ASSERT_EQ(w.Plaskie.GraniceKlas, (std::vector<double>{0, dolna, 400, gorna}));
  ASSERT_EQ(w.Plaskie.KoloryKlas.size(), 3u);
  EXPECT_EQ(KolorW(Ekran(2.75, 2.75)), static_cast<long long>(w.Plaskie.KoloryKlas[2]));
  EXPECT_EQ(KolorW(Ekran(0.25, 2.75)), static_cast<long long>(w.Plaskie.KoloryKlas[1]));
  std::vector<double> g = Granice();
  std::sort(g.begin(), g.end());
  EXPECT_EQ(g, (std::vector<double>{dolna, 400, gorna})) << "the legend's labels";
  // One box between two labels, which run upwards: the lower interval's
  // above the upper's.
  std::vector<const ui::Panel*> pola;
  for (const auto& q : P().Pola)
    if (q->Visible()) pola.push_back(q.get());
  ASSERT_EQ(pola.size(), 2u);
  EXPECT_LT(pola[0]->Top(), pola[1]->Top());
  EXPECT_EQ(pola[0]->GetColor(), w.Plaskie.KoloryKlas[1]);
  EXPECT_EQ(pola[1]->GetColor(), w.Plaskie.KoloryKlas[2]);

  // Another layer has no boundaries of its own: the item goes off there;
  // the bottom X layer's stay in the file.
  Z.Pozycja("PlytaDY")->Click();
  EXPECT_FALSE(Z.Pozycja("WlasnaLegenda")->Checked());
  EXPECT_TRUE(w.WlasnaLegendaZbrojenia.empty());
  Z.Pozycja("PlytaDX")->Click();
  EXPECT_FALSE(Z.Pozycja("WlasnaLegenda")->Checked()) << "not in force until asked for";

  // "Usuń przedziały": the question, then the file is gone.
  komunikaty.clear();
  Z.Pozycja("UsunWlasneMapy")->Click();
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Usunąć opis własnych przedziałów?"});
  EXPECT_FALSE(w.Plik("WZB", sizeof(TWlasnaMapa)).Istnieje());
  EXPECT_FALSE(Z.Pozycja("UsunWlasneMapy")->Visible());
}

// Boundaries that do not grow: "Wartości muszą narastać", the dialog stays
// and nothing is written; "Anuluj" then leaves the item off.
TEST_F(WlasnaMapaZbrojenia, GraniceMusząNarastac) {
  TFormWyniki& f = Mapa();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  Z.Pozycja("PolaZbrojenia")->Click();
  const double U = wyniki::Stan().Plaskie.WartosciDoSortowania.back();
  Przedzialy([&](wyniki::TFormWlasnaMapa& d) {
    d.FormActivate();
    d.EditLiczba.SetText("2");
    Wpisz(d.Edit2, wyniki::FormatujLiczbe(f.w_.Liczby, 0, U + 50));
    d.ButtonOK.Click();
    EXPECT_EQ(d.GetModalResult(), 0) << "the dialog stays";
    d.SpeedButtonAnuluj.Click();
  });
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Wartości muszą narastać"});
  EXPECT_FALSE(wyniki::Stan().Plik("WZB", sizeof(TWlasnaMapa)).Istnieje());
  EXPECT_FALSE(Z.Pozycja("WlasnaLegenda")->Checked());
}

// "Przyjmij jako zbrojenie zadane": each element of the place whose
// required steel is above 0 takes the upper end of its interval as
// provided steel with the set's 8 mm bars, written to .ZBP; an element
// whose steel lies on the inner boundary takes the upper interval's end.
// Another layer's boundaries saved later keep those of layer 1.
TEST_F(WlasnaMapaZbrojenia, PrzedzialyJakoZbrojenieZadane) {
  TFormWyniki& f = Mapa();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  Z.Pozycja("PolaZbrojenia")->Click();
  // An element exactly on the boundary.
  Zbrojenie(1.25, 2.75).Pola[0] = 400;
  f.PaintBoxSzkicPaint();
  const double U = w.Plaskie.WartosciDoSortowania.back();
  const double gorna = wyniki::TekstNaLiczbe(w.Liczby, wyniki::FormatujLiczbe(w.Liczby, 0, U)) + 1;
  Przedzialy([&](wyniki::TFormWlasnaMapa& d) {
    d.FormActivate();
    ASSERT_TRUE(d.CheckBoxZadane.Visible());
    EXPECT_FALSE(d.CheckBoxMin.Visible());
    d.CheckBoxZadane.Click();
    EXPECT_TRUE(d.CheckBoxMin.Visible());
    d.EditLiczba.SetText("2");
    Wpisz(d.Edit2, "400");
    d.ButtonOK.Click();
  });
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  std::vector<TZbrojeniePlyty> zbp;
  ASSERT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).CzytajWszystkie(zbp), StanPliku::Ok);
  ASSERT_EQ(zbp.size(), w.ZelbetPlyt.ZbrojenieWPunktach.size());
  int zadane = 0;
  for (std::size_t e = 0; e < zbp.size(); ++e) {
    const TZbrojeniePlyty& z = zbp[e];
    SCOPED_TRACE(e + 1);
    if (!(z.Pola[0] > 0)) {
      EXPECT_EQ(z.Zadane[0], 0) << "no steel required, none provided";
      continue;
    }
    ++zadane;
    EXPECT_FLOAT_EQ(z.Zadane[0], z.Pola[0] < 400 ? 400.0f : static_cast<float>(gorna));
    EXPECT_FLOAT_EQ(z.Srednice[0], 8);
  }
  EXPECT_GT(zadane, 100);
  EXPECT_FLOAT_EQ(zbp[static_cast<std::size_t>(ElementW(w, 1.25, 2.75) - 1)].Zadane[0], static_cast<float>(gorna))
      << "on the boundary: the later interval";
  EXPECT_TRUE(w.ZelbetPlyt.WarstwaZadana[0]);

  // The top Y layer's boundaries written after: layer 1's records first,
  // as they were.
  const std::vector<TWlasnaMapa> przed = Rekordy();
  w.ZelbetPlyt.Menu.PlytaDX = false;
  w.ZelbetPlyt.Menu.PlytaGY = true;
  w.WlasnaLegendaZbrojenia = {10, 20};
  ASSERT_TRUE(wyniki::ZapiszWlasnaMapa(wyniki::Stan()));
  const std::vector<TWlasnaMapa> po = Rekordy();
  ASSERT_EQ(po.size(), przed.size() + 2);
  for (std::size_t i = 0; i < przed.size(); ++i) {
    EXPECT_EQ(po[i].Warstwa, 1);
    EXPECT_DOUBLE_EQ(po[i].Granica, przed[i].Granica);
  }
  EXPECT_EQ(po[przed.size()].Warstwa, 4);
  EXPECT_DOUBLE_EQ(po[przed.size() + 1].Granica, 20);
}

}  // namespace
}  // namespace qd6::droga
