// The component panel of the deflection, bar force, bar stress and reaction
// layers, and the component choice the read-outs keep, on the portal frame
// of the suite (6 m span, 3 m high, both feet fixed, one 30x40 concrete
// section, self-weight only) solved by the real editor and solver. By hand
// (characteristic values, q = 25 kN/m3 · 0.12 m2 = 3 kN/m on every bar):
//   feet: vertical 18 kN each (half of the 36 kN of self-weight), horizontal
//   3.6 kN, fixing moment 3.6 kNm; the axial force of a column is largest
//   at its foot, -18 kN.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "results/okno/menu_ugiec_okna.h"
#include "results/listy/odczyty.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/prety/prety_okna.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/okno/tests/listy_testowe.h"
#include "ui/canvas_recording.h"

namespace qd6::wyniki::test {
namespace {

using Przyciski = std::vector<std::pair<std::string, std::string>>;

class PanelSkladowychPretow : public Listy {
 protected:
  // The offered buttons of PanelSklad top down: caption and hint.
  static Przyciski Oferowane(TFormWyniki& f) {
    Przyciski p;
    for (const auto& b : f.Powierzchnie->PrzyciskiSkladowych)
      if (b->Visible()) p.push_back({b->Caption(), b->Hint()});
    return p;
  }
  // The captions of the offered buttons that are down.
  static std::vector<std::string> Wcisniete(TFormWyniki& f) {
    std::vector<std::string> d;
    for (const auto& b : f.Powierzchnie->PrzyciskiSkladowych)
      if (b->Visible() && b->Down()) d.push_back(b->Caption());
    return d;
  }
  // The offered button of this caption clicked.
  static void Kliknij(TFormWyniki& f, const std::string& napis) {
    for (const auto& b : f.Powierzchnie->PrzyciskiSkladowych)
      if (b->Visible() && b->Caption() == napis) return b->Click();
    ADD_FAILURE() << "no button " << napis;
  }
  static ui::RecordingCanvas& Rysunek(TFormWyniki& f) {
    return dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  }
  // The largest magnitude of the numbers the picture draws, in texts that
  // end with `jednostka` (any text when empty).
  static double NajwiekszaLiczba(const ui::RecordingCanvas& c, const std::string& jednostka = "") {
    double m = 0;
    for (std::string t : c.Texts()) {
      if (t.size() < jednostka.size() || t.compare(t.size() - jednostka.size(), jednostka.size(), jednostka) != 0)
        continue;
      std::replace(t.begin(), t.end(), ',', '.');
      double x = 0;
      if (std::sscanf(t.c_str(), "%lf", &x) == 1) m = std::max(m, std::fabs(x));
    }
    return m;
  }
};

// Each layer of the plane frame offers the components the frame has, named
// and hinted, the shown one down; the frame has no plane elements, so the
// rotations of the deflections are not offered.
TEST_F(PanelSkladowychPretow, EachLayerOfAPlaneFrameOffersItsComponents) {
  auto f = Otworz();
  const struct {
    ui::SpeedButton* przycisk;
    Przyciski oczekiwane;
    std::string wcisniety;
  } warstwy[] = {
      {&f->SpeedButtonUgiecia, {{"ZX", ""}, {"X", ""}, {"Z", ""}}, "ZX"},
      {&f->SpeedButtonSily, {{"N", "Siły osiowe"}, {"T", "Siły poprzeczne"}, {"Mg", "Momenty gnące"}}, "Mg"},
      {&f->SpeedButtonNaprezenia,
       {{"n(+)", "Maksymalne naprężenia w przekroju"},
        {"n(-)", "Minimalne naprężenia w przekroju"},
        {"t", "Naprężenia styczne w przekroju"}},
       "n(+)"},
      {&f->SpeedButtonReakcje,
       {{"XZ", "Wszystkie składowe reakcji"}, {"RX", "Reakcje o osi X"}, {"RZ", "Reakcje o osi Z"}},
       "XZ"},
  };
  for (const auto& x : warstwy) {
    SCOPED_TRACE(x.wcisniety);
    x.przycisk->Click();
    ASSERT_TRUE(f->PanelSklad.Visible());
    EXPECT_EQ(Oferowane(*f), x.oczekiwane);
    EXPECT_EQ(Wcisniete(*f), std::vector<std::string>{x.wcisniety});
    // The stack from one pixel below the bevel's top, the panel 12 pixels
    // below it.
    const PowierzchnieOkna& p = *f->Powierzchnie;
    const int h = p.PrzyciskiSkladowych.front()->Height();
    int gora = p.Bevel6->Top() + 1;
    for (const auto& b : p.PrzyciskiSkladowych) {
      if (!b->Visible()) continue;
      EXPECT_EQ(b->Top(), gora) << b->Caption();
      gora += h;
    }
    EXPECT_EQ(f->PanelSklad.Height(), p.Bevel6->Top() + static_cast<int>(x.oczekiwane.size()) * h + 12);
  }
  // The bar force menu checks the shown component alone.
  int zaznaczone = 0;
  for (ui::MenuItem* m : {&f->Prety->SilaOsiowa, &f->Prety->SilaTnaca, &f->Prety->SilaTy, &f->Prety->SilaTz, &f->Prety->MomSkr, &f->Prety->MomZg, &f->Prety->MomZgy,
                          &f->Prety->MomZgz})
    zaznaczone += m->Checked();
  EXPECT_EQ(zaznaczone, 1);
  EXPECT_TRUE(f->Prety->MomZg.Checked());
}

// A panel button is its component item: the reactions of one direction,
// all of them again, the fixing moments; the axial forces of the bars. The
// picture shows the hand values of the chosen component.
TEST_F(PanelSkladowychPretow, PanelButtonsChooseTheComponentOfTheBarLayers) {
  auto f = Otworz();
  Wyniki& w = Stan();
  ui::RecordingCanvas& c = Rysunek(*f);
  f->SpeedButtonReakcje.Click();
  f->Warianty->CharakterWar.Click();
  ASSERT_TRUE(w.Warstwa.Reakcje);

  c.Clear();
  Kliknij(*f, "RZ");
  EXPECT_TRUE(f->ReaZ.Checked());
  EXPECT_FALSE(f->RazemRea.Checked());
  EXPECT_EQ(Wcisniete(*f), std::vector<std::string>{"RZ"});
  ASSERT_NE(c.FindText("Reakcje: Z"), nullptr) << c.Listing();
  EXPECT_NEAR(NajwiekszaLiczba(c, "kN"), 18.0, 0.05) << c.Listing();

  c.Clear();
  Kliknij(*f, "RX");
  EXPECT_EQ(Wcisniete(*f), std::vector<std::string>{"RX"});
  EXPECT_NEAR(NajwiekszaLiczba(c, "kN"), 3.6, 0.05) << c.Listing();

  Kliknij(*f, "XZ");
  EXPECT_TRUE(f->RazemRea.Checked());
  EXPECT_EQ(Wcisniete(*f), std::vector<std::string>{"XZ"});

  // The fixing moments: the frame holds the rotation about Y only.
  f->PokazUtwierdz.Click();
  EXPECT_EQ(Oferowane(*f), (Przyciski{{"XZ", "Wszystkie składowe momentów utwierdzenia"},
                                      {"MuY", "Momenty utwierdzenia wokół osi Y"}}));
  c.Clear();
  Kliknij(*f, "MuY");
  EXPECT_TRUE(f->MuY.Checked());
  EXPECT_NEAR(NajwiekszaLiczba(c, "kNm"), 3.6, 0.05) << c.Listing();

  // Bar forces: the axial force of the columns, largest at the feet.
  f->SpeedButtonSily.Click();
  f->Warianty->CharakterWar.Click();
  c.Clear();
  Kliknij(*f, "N");
  EXPECT_TRUE(f->Prety->SilaOsiowa.Checked());
  EXPECT_FALSE(f->Prety->MomZg.Checked());
  EXPECT_EQ(Wcisniete(*f), std::vector<std::string>{"N"});
  EXPECT_NEAR(NajwiekszaLiczba(c), 18.0, 0.05) << c.Listing();
}

// The deflection read-out keeps the component choice of the menu: a
// component item clicked rebuilds it, the options of the read-out ("Od
// węzła" and its distance) cleared, unless "M" is down and the dialog chose
// several components, which then stay.
TEST_F(PanelSkladowychPretow, DeflectionComponentItemsRebuildTheReadOutChoice) {
  auto f = Otworz();
  f->SpeedButtonUgiecia.Click();
  f->SpeedButtonMenu.Click();
  ASSERT_TRUE(f->SpeedButtonMenu.Down());
  // What the read-out dialog shows when it opens; it is then answered by
  // `odpowiedz`.
  struct {
    bool x = false, z = false, odWezla = false;
  } widziane;
  std::function<void(TFormOdczytU&)> odpowiedz;
  obslugaOkna = [&](ui::Form& form) {
    auto* d = dynamic_cast<TFormOdczytU*>(&form);
    if (!d) return;
    widziane = {d->CheckBoxX.Checked(), d->CheckBoxZ.Checked(), d->CheckBoxOdl.Checked()};
    odpowiedz(*d);
  };
  auto anuluj = [](TFormOdczytU& d) { d.SpeedButtonAnuluj.Click(); };

  // X alone, 0,5 m from the node.
  odpowiedz = [](TFormOdczytU& d) {
    if (!d.CheckBoxOdl.Checked()) d.CheckBoxOdl.Click();
    d.EditOdl.SetText("0,5 m");
    d.ButtonOK.Click();
  };
  f->MenuUgiec->OdczytyUgiec.Click();
  ASSERT_TRUE(widziane.x && !widziane.z);
  EXPECT_DOUBLE_EQ(Stan().Listy.OpcjeOdczytuUgiec.Odleglosc, 0.5);
  f->SpeedButtonZakoncz.Click();

  // One component chosen: the item Z takes its place, the distance goes.
  f->MenuUgiec->ZUg.Click();
  const TOpcjeOdczytu& o = Stan().Listy.OpcjeOdczytuUgiec;
  EXPECT_EQ(o.Odleglosc, 0.0);
  odpowiedz = anuluj;
  f->MenuUgiec->OdczytyUgiec.Click();
  EXPECT_FALSE(widziane.x);
  EXPECT_TRUE(widziane.z);
  EXPECT_FALSE(widziane.odWezla);

  // X and Z chosen in the dialog stay through a click on X.
  odpowiedz = [](TFormOdczytU& d) {
    d.CheckBoxX.Click();
    d.ButtonOK.Click();
  };
  f->MenuUgiec->OdczytyUgiec.Click();
  f->SpeedButtonZakoncz.Click();
  f->MenuUgiec->XUg.Click();
  EXPECT_TRUE(f->MenuUgiec->XUg.Checked());
  odpowiedz = anuluj;
  f->MenuUgiec->OdczytyUgiec.Click();
  EXPECT_TRUE(widziane.x && widziane.z);

  // With "M" up the menu rules: X alone.
  f->SpeedButtonMenu.Click();
  ASSERT_FALSE(f->SpeedButtonMenu.Down());
  f->MenuUgiec->XUg.Click();
  EXPECT_EQ(std::vector<int>(o.Pola.begin(), o.Pola.begin() + 6), (std::vector<int>{1, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace qd6::wyniki::test
