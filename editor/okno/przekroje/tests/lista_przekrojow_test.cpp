// "Lista przekrojów" of the section menu in the editor's own window: the
// sections the shown bars use, their values, and their numbers on the bars
// while the list is open.
#include <memory>

#include "common/rekordy_modelu.h"
#include "editor/okno/lista_kolumn.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/tests/okno_testowe.h"
#include "editor/okno/przekroje/przekroje_okna.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

class ListaPrzekrojow : public TestOkna {
 protected:
  // The portal frame with four sections: the columns 1 and 3 of section 2,
  // the beam 2 of section 1 with section 4 as its second; section 3 is
  // used by no bar. One decimal in the lists.
  std::unique_ptr<TFormDane> Otworz() {
    EXPECT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    PlikiZadania pl = E().Pliki();
    std::vector<TPrzekroj> p(4);
    const char* nazwy[4] = {"Rygiel", "Słup 30x50", "Zapas", "B"};
    for (int i = 0; i < 4; ++i) {
      p[i].Nazwa.Ustaw(nazwy[i]);
      p[i].A = 100 * (i + 1);
      p[i].Ay = 10 * (i + 1), p[i].Az = 20 * (i + 1);
      p[i].Jx = 3 * (i + 1), p[i].Jy = 1000 * (i + 1), p[i].Jz = 2000 * (i + 1);
    }
    EXPECT_EQ(pl.PRZ.ZapiszWszystkie(p), StanPliku::Ok);
    std::vector<TPret> b;
    EXPECT_EQ(pl.BEL.CzytajWszystkie(b), StanPliku::Ok);
    b[0].Przekroj = b[2].Przekroj = 2;
    b[1].Przekroj = 1;
    b[1].Przekroj2 = 4;
    EXPECT_EQ(pl.BEL.ZapiszWszystkie(b), StanPliku::Ok);
    TNaglowekZadania h{};
    EXPECT_EQ(CzytajNaglowekZadania(pl.OGL, h), StanPliku::Ok);
    h.MiejscaListy = 1;
    EXPECT_EQ(qd6::ZapiszNaglowekZadania(pl.OGL, h), StanPliku::Ok);
    auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f->SetVisible(true);
    return f;
  }
  static ui::RecordingCanvas& Plotno(TFormDane& f) {
    return dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  }
  // The lines of the list window and whether the sketch showed each of
  // `napisy` while it was open.
  struct Otwarta {
    std::string tytul;
    std::vector<std::string> linie;
    std::vector<bool> napisy;
  };
  static Otwarta Pokaz(TFormDane& f, const std::vector<std::string>& napisy) {
    Otwarta o;
    ui::App().ModalHandler = [&](ui::Form& d) {
      if (d.Name() != "TFormListy") return;
      o.tytul = d.Caption();
      o.linie = dynamic_cast<TFormListaKolumn&>(d).LinieZNaglowkiem();
      for (const std::string& n : napisy) o.napisy.push_back(Plotno(f).FindText(n) != nullptr);
      Plotno(f).Clear();
      d.SetModalResult(ui::mrOk);
    };
    f.SpeedButtonPrzek.Click();
    EXPECT_TRUE(f.PrzekrojeIGrubosci->ListaPrzek.Visible());
    Plotno(f).Clear();
    f.PrzekrojeIGrubosci->ListaPrzek.Click();
    ui::App().ModalHandler = nullptr;
    return o;
  }
};

// Sections 1, 2 and 4 are in use (4 as the beam's second section), listed
// in number order with A, the shear areas, Jx and the moments of inertia;
// under the EN axes the y′ columns show what the record keeps for z′. The
// beam is labelled "1/4" and the columns "2" only while the list is open.
TEST_F(ListaPrzekrojow, SectionsOfTheShownBarsWithTheirValues) {
  auto f = Otworz();
  ASSERT_FALSE(f->KoniecProgramu);
  StanEdytora().Materialy.UkladWspEN = false;
  Otwarta o = Pokaz(*f, {"1/4", "2"});
  EXPECT_EQ(o.tytul, "Lista używanych przekrojów");
  ASSERT_EQ(o.linie.size(), 4u);
  EXPECT_EQ(o.linie[0].rfind("Nr", 0), 0u);
  EXPECT_NE(o.linie[0].find("Ay`[cm2]"), std::string::npos);
  EXPECT_EQ(o.linie[1], " 1     Rygiel   100,0      10,0      20,0       3,0    1000,0    2000,0");
  EXPECT_EQ(o.linie[2], " 2 Słup 30x50   200,0      20,0      40,0       6,0    2000,0    4000,0");
  EXPECT_EQ(o.linie[3], " 4          B   400,0      40,0      80,0      12,0    4000,0    8000,0");
  EXPECT_EQ(o.napisy, (std::vector<bool>{true, true}));
  EXPECT_TRUE(StanEdytora().ZbiorWyboru.empty());
  EXPECT_EQ(Plotno(*f).FindText("1/4"), nullptr);

  StanEdytora().Materialy.UkladWspEN = true;
  o = Pokaz(*f, {});
  ASSERT_EQ(o.linie.size(), 4u);
  EXPECT_EQ(o.linie[1], " 1     Rygiel   100,0      20,0      10,0       3,0    2000,0    1000,0");
}

// "Format" of the open list: 3 decimals chosen in the number-format dialog
// build the rows again, each number column as wide as its widest value
// (" A[cm2] " less one: 7 for "100,000"), and the task keeps the choice.
TEST_F(ListaPrzekrojow, FormatRebuildsTheRowsWithTheChosenDecimals) {
  auto f = Otworz();
  ASSERT_FALSE(f->KoniecProgramu);
  StanEdytora().Materialy.UkladWspEN = false;
  std::vector<std::string> linie;
  int formaty = 0;
  ui::App().ModalHandler = [&](ui::Form& d) {
    if (d.Name() == "TFormFormat") {
      ++formaty;
      dynamic_cast<ui::ComboBox&>(*d.FindComponent("ComboBoxMiejsc")).UserSelect(3);
      dynamic_cast<ui::Button&>(*d.FindComponent("ButtonOK")).Click();
      return;
    }
    if (d.Name() != "TFormListy") return;
    auto& format = dynamic_cast<ui::SpeedButton&>(*d.FindComponent("SpeedButtonFormat"));
    EXPECT_TRUE(format.Visible());
    format.Click();
    linie = dynamic_cast<TFormListaKolumn&>(d).LinieZNaglowkiem();
    d.SetModalResult(ui::mrOk);
  };
  f->SpeedButtonPrzek.Click();
  f->PrzekrojeIGrubosci->ListaPrzek.Click();
  ui::App().ModalHandler = nullptr;
  EXPECT_EQ(formaty, 1);
  ASSERT_EQ(linie.size(), 4u);
  EXPECT_EQ(linie[1], " 1     Rygiel 100,000    10,000    20,000     3,000  1000,000  2000,000");
  EXPECT_EQ(linie[3], " 4          B 400,000    40,000    80,000    12,000  4000,000  8000,000");
  EXPECT_EQ(StanEdytora().Naglowek().MiejscaListy, 3);
}

}  // namespace
}  // namespace qd6::edytor::test
