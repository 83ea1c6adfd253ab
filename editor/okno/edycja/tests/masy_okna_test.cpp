// The menu of the "Masy" button in the headless main window on the example
// portal (nodes 1 to 4): masses of 1500 kg at node 2 and 250.5 kg at node 3
// written to .MAS; each read-out label shows its node's record (a decimal
// comma in the numbers).
#include <algorithm>

#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/tests/okno_portalu.h"
#include "editor/okno/obciazenia/masy/masy_szkicu.h"

namespace qd6::edytor::test {
namespace {

class MenuMas : public OknoPortalu {
 protected:
  std::unique_ptr<TFormDane> OtworzZMasami() {
    EXPECT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    Zadanie z;
    PrzypiszPlikiZadania(z, folder_.string(), "Test");
    EXPECT_EQ(z.Pliki.MAS.ZapiszWszystkie(std::vector<TMasa>{{2, 1500.0f}, {3, 250.5f}}), StanPliku::Ok);
    return Otworz(false);
  }
  static std::vector<std::string> Napisy(TFormDane& f) {
    auto& c = Plotno(f);
    c.Clear();
    f.Przerysuj();
    return c.Texts();
  }
  static bool Ma(const std::vector<std::string>& t, const std::string& s) {
    return std::find(t.begin(), t.end(), s) != t.end();
  }
  static int OdczytowMas() {
    const auto& l = StanEdytora().Opisy.OdczytyRysunku;
    return static_cast<int>(
        std::count_if(l.begin(), l.end(), [](const TOdczytRysunku& o) { return o.Rodzaj == kOdczytMasy; }));
  }
};

// Without .MAS the menu offers neither the display nor the read-out.
TEST_F(MenuMas, ATaskWithoutMassesOffersNeither) {
  auto f = Otworz();
  f->SpeedButtonMasy.Click();
  EXPECT_FALSE(f->PokazMasy.Visible());
  EXPECT_FALSE(f->OdczytMasSkup.Visible());
  EXPECT_FALSE(f->PokazOdczytyMas.Visible());
  EXPECT_FALSE(E().Rysunek.PokazMasy);
}

// The menu shows the masses; the read-out picks only nodes with a mass and labels each with its record;
// "Pokaz odczyty" appears once there are labels and hides them.
TEST_F(MenuMas, ReadOutLabelsEachPickedNodeWithItsMass) {
  auto f = OtworzZMasami();
  f->SpeedButtonMasy.Click();
  EXPECT_TRUE(f->PokazMasy.Visible());
  EXPECT_TRUE(f->PokazMasy.Checked());
  EXPECT_TRUE(f->IkonyMasy.Checked());
  EXPECT_TRUE(f->OdczytMasSkup.Visible());
  EXPECT_FALSE(f->PokazOdczytyMas.Visible());

  f->OdczytMasSkup.Click();
  EXPECT_EQ(f->TekstPolecenia, "Odczyt mas skupionych - Wybierz węzły");
  KliknijWezel(*f, 2);
  auto t = Napisy(*f);
  EXPECT_TRUE(Ma(t, "M=1500 kg"));
  EXPECT_FALSE(Ma(t, "M=250,5 kg"));
  KliknijWezel(*f, 3);
  t = Napisy(*f);
  EXPECT_TRUE(Ma(t, "M=250,5 kg"));
  // Node 1 carries no mass: it is not picked, no label is added.
  KliknijWezel(*f, 1);
  EXPECT_EQ(OdczytowMas(), 2);
  f->SpeedButtonZakoncz.Click();

  f->SpeedButtonMasy.Click();
  ASSERT_TRUE(f->PokazOdczytyMas.Visible());
  EXPECT_TRUE(f->PokazOdczytyMas.Checked());
  f->PokazOdczytyMas.Click();
  t = Napisy(*f);
  EXPECT_FALSE(Ma(t, "M=1500 kg"));
  EXPECT_FALSE(Ma(t, "M=250,5 kg"));
  // "Pokaż masy skupione" takes the masses off the sketch.
  f->PokazMasy.Click();
  EXPECT_FALSE(f->IkonyMasy.Checked());
  EXPECT_FALSE(Ma(Napisy(*f), "M=1500 kg"));
}

// The masses on the sketch (the circles of "Pokaż masy skupione"): one
// circle centred at each node with a mass, the largest 20 pixels in radius
// (1500 kg at node 2), a smaller one its share of 20 but at least 4
// (250,5 kg: 3,3 pixels, drawn 4); the item takes them off the sketch and
// puts them back.
TEST_F(MenuMas, CirclesAtTheNodesSizedByTheirMasses) {
  auto f = OtworzZMasami();
  f->SpeedButtonMasy.Click();
  ASSERT_TRUE(f->PokazMasy.Checked());
  auto kola = [&] {
    auto& c = Plotno(*f);
    c.Clear();
    f->Przerysuj();
    std::vector<ui::TRect> r;
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Ellipse))
      if (o->Pen.Color == ui::clGray && o->Pen.Width == 2) r.push_back(o->Rect);
    return r;
  };
  const auto& w = StanEdytora().Widok.PunktyWezlow;
  ASSERT_GE(w.size(), 3u);
  const ui::TPoint a = w[1], b = w[2];
  const std::vector<ui::TRect> oczekiwane{{a.X - 20, a.Y - 20, a.X + 20, a.Y + 20}, {b.X - 4, b.Y - 4, b.X + 4, b.Y + 4}};
  EXPECT_EQ(kola(), oczekiwane);
  f->PokazMasy.Click();
  EXPECT_TRUE(kola().empty());
  f->PokazMasy.Click();
  EXPECT_EQ(kola(), oczekiwane);
}

}  // namespace
}  // namespace qd6::edytor::test
