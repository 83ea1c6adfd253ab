// "Podwójne", "Cięgna" and "Wsporniki" of the icons menu (the status bar's
// "Ikony" panel) in the real editor window. "Podwójne" is offered by the
// first live double bar where bars are drawn alone and by the first live
// double plane element of a shell; it shows or hides the same places as
// "Pokaż miejsca" of the "Podwójne" submenus, and each of the two shows the
// other's tick.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/podwojne_okna.h"
#include "editor/okno/tests/okno_testowe.h"
#include "editor/okno/przekroje/tests/plyta_dwoch_grubosci.h"

namespace qd6::edytor::test {
namespace {

class IkonyPodwojnych : public TestOkna {
 protected:
  // A fresh editor on the portal frame (bars 1 to 3) whose bars `zmien`
  // has changed.
  std::unique_ptr<TFormDane> OtworzPortal(const std::function<void(std::vector<TPret>&)>& zmien) {
    NowyStart();
    UstawZadanie(StanEdytora(), (folder_ / "Test").string());
    EXPECT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    Zadanie z;
    PrzypiszPlikiZadania(z, folder_.string(), "Test");
    std::vector<TPret> b;
    EXPECT_EQ(z.Pliki.BEL.CzytajWszystkie(b), StanPliku::Ok);
    zmien(b);
    EXPECT_EQ(z.Pliki.BEL.ZapiszWszystkie(b), StanPliku::Ok);
    return Otworz();
  }
  std::unique_ptr<TFormDane> Otworz() {
    auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f->SetVisible(true);
    return f;
  }
  static PodwojneOkna& Podwojne(TFormDane& f) { return *f.EdycjaGeometrii->Podwojne; }
  // The icons menu opened from its panel; whether "Podwójne" is offered.
  static bool Oferowane(TFormDane& f) {
    KliknijPanel(f, 11);
    return f.IkonyPodwoj.Visible();
  }
};

// A bar model: a second section on bar 2 offers the item, a second
// material alone does not, nor a bar with a second section that is removed.
TEST_F(IkonyPodwojnych, OfferedByTheFirstLiveBarWithASecondSection) {
  struct Przypadek {
    const char* nazwa;
    std::uint8_t material2, przekroj2;
    bool usuniety, oferowane;
  };
  const Przypadek tabela[] = {
      {"no double bar", 0, 0, false, false},
      {"second material only", 1, 0, false, false},
      {"second member", 1, 1, false, true},
      {"second section only", 0, 1, false, true},
      {"double bar removed", 1, 1, true, false},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.nazwa);
    auto f = OtworzPortal([&p](std::vector<TPret>& b) {
      b.at(1).Material2 = p.material2;
      b.at(1).Przekroj2 = p.przekroj2;
      if (p.usuniety) b.at(1).Wezel1 = -b.at(1).Wezel1;
    });
    EXPECT_EQ(Oferowane(*f), p.oferowane);
  }
}

// In the frame the item switches the places of double bars on and off with
// "Pokaż miejsca" of the bars' "Podwójne" ticked alike; that item, clicked
// in the bars menu, ticks and unticks the icon item in turn. The places of
// plane elements stay off.
TEST_F(IkonyPodwojnych, FrameItemMirrorsTheBarsShowPlaces) {
  auto f = OtworzPortal([](std::vector<TPret>& b) { b.at(1).Material2 = b.at(1).Przekroj2 = 1; });
  PodwojneOkna& p = Podwojne(*f);
  ASSERT_TRUE(Oferowane(*f));
  f->IkonyPodwoj.Click();
  EXPECT_TRUE(E().Rysunek.PokazPodwojnePre);
  EXPECT_TRUE(p.PokazPodwojnePre.Checked());
  EXPECT_TRUE(f->IkonyPodwoj.Checked());
  EXPECT_FALSE(E().Rysunek.PokazPodwojnePow);
  ASSERT_TRUE(Oferowane(*f));
  f->IkonyPodwoj.Click();
  EXPECT_FALSE(E().Rysunek.PokazPodwojnePre);
  EXPECT_FALSE(p.PokazPodwojnePre.Checked());
  EXPECT_FALSE(f->IkonyPodwoj.Checked());

  f->SpeedButtonElem.Click();
  p.PokazPodwojnePre.Click();
  EXPECT_TRUE(E().Rysunek.PokazPodwojnePre);
  EXPECT_TRUE(f->IkonyPodwoj.Checked());
  f->SpeedButtonElem.Click();
  p.PokazPodwojnePre.Click();
  EXPECT_FALSE(f->IkonyPodwoj.Checked());
}

// A shell of plane elements, element 1 with a second element: the item is
// offered and switches the plane elements' places with their "Pokaż
// miejsca"; the bars' places are not touched (the shell has no bar shown
// alone). Without the second element the item is not offered.
TEST_F(IkonyPodwojnych, ShellItemMirrorsThePlaneElementsShowPlaces) {
  ASSERT_NO_FATAL_FAILURE(ZapiszPlyteDwochGrubosci(folder_.string(), true, TypModeluZadania::Powloka));
  {
    auto f = Otworz();
    PodwojneOkna& p = Podwojne(*f);
    ASSERT_TRUE(Oferowane(*f));
    f->IkonyPodwoj.Click();
    EXPECT_TRUE(E().Rysunek.PokazPodwojnePow);
    EXPECT_TRUE(p.PokazPodwojnePow.Checked());
    EXPECT_TRUE(f->IkonyPodwoj.Checked());
    EXPECT_FALSE(E().Rysunek.PokazPodwojnePre);
    ASSERT_TRUE(Oferowane(*f));
    f->IkonyPodwoj.Click();
    EXPECT_FALSE(E().Rysunek.PokazPodwojnePow);
    EXPECT_FALSE(p.PokazPodwojnePow.Checked());
    EXPECT_FALSE(f->IkonyPodwoj.Checked());
  }
  NowyStart();
  UstawZadanie(StanEdytora(), (folder_ / "Test").string());
  ASSERT_NO_FATAL_FAILURE(ZapiszPlyteDwochGrubosci(folder_.string(), false, TypModeluZadania::Powloka));
  auto f = Otworz();
  EXPECT_FALSE(Oferowane(*f));
}

// "Cięgna" and "Wsporniki" of the icons menu: offered by a live cable (bar
// kind 2 or 3) and a live bar with shear (kind 1); each switches the display
// "Pokaż cięgna" ("Pokaż" of "Wsporniki") switches and shows its state as
// the menu opens again. A removed cable offers nothing.
TEST_F(IkonyPodwojnych, CablesAndShearBarsSwitchTheirDisplay) {
  struct Przypadek {
    const char* nazwa;
    std::uint8_t rodzaj1, rodzaj2;
    bool usuniety, ciegna, wsporniki;
  };
  const Przypadek tabela[] = {
      {"plain bars", 0, 0, false, false, false},
      {"Euler cable and shear bar", 2, 1, false, true, true},
      {"cable with force", 3, 0, false, true, false},
      {"removed cable", 3, 0, true, false, false},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.nazwa);
    auto f = OtworzPortal([&p](std::vector<TPret>& b) {
      b.at(0).RodzajPreta = p.rodzaj1;
      b.at(1).RodzajPreta = p.rodzaj2;
      if (p.usuniety) b.at(0).Wezel1 = -b.at(0).Wezel1;
    });
    KliknijPanel(*f, 11);
    EXPECT_EQ(f->IkonyCiegna.Visible(), p.ciegna);
    EXPECT_EQ(f->IkonyWspor.Visible(), p.wsporniki);
    if (p.ciegna) {
      const bool przed = E().Rysunek.PokazCiegna;
      f->IkonyCiegna.Click();
      EXPECT_NE(E().Rysunek.PokazCiegna, przed);
      KliknijPanel(*f, 11);
      EXPECT_EQ(f->IkonyCiegna.Checked(), !przed);
    }
    if (p.wsporniki) {
      const bool przed = E().Rysunek.PokazWsporniki;
      f->IkonyWspor.Click();
      EXPECT_NE(E().Rysunek.PokazWsporniki, przed);
      KliknijPanel(*f, 11);
      EXPECT_EQ(f->IkonyWspor.Checked(), !przed);
    }
  }
}

}  // namespace
}  // namespace qd6::edytor::test
