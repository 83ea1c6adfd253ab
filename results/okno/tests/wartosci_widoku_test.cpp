// The one-value dialog as the view commands of the results window open it:
// "D" the pick tolerance, "Q" the wheel's zoom step and the status bar's
// rotation panel the step of view rotation. The value is typed key by key
// into the field (letters refused), stepped by the arrows, and ended by
// Enter, which is "OK": the dialog bounds the value by its kind, writes it
// back with its unit and closes, and the window keeps what it gave.
#include <functional>
#include <string>
#include <vector>

#include "common/naglowek_zadania.h"
#include "results/dialogi/odchylka.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/okno_testowe.h"

namespace qd6::wyniki::test {
namespace {

class WartosciWidoku : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    Rozwiazana();
    okno_ = OtworzOknoWynikow<TFormWyniki>(folder_);
  }
  void TearDown() override {
    okno_.reset();
    TestOkna::TearDown();
  }
  // What one dialog showed and gave back.
  struct Odczyt {
    std::string naglowek, wstepny, wynik;
    bool strzalki = false, zamkniety = false;
  };
  // The dialog opened by `otworz`: the field cleared and `tekst` typed key
  // by key, then the arrows (+1 up, -1 down) and, unless `enter` is false,
  // Enter.
  Odczyt Pytaj(const std::function<void()>& otworz, const std::string& tekst, const std::vector<int>& strzalki = {},
               bool enter = true) {
    Odczyt o;
    obslugaOkna = [&](ui::Form& f) {
      auto* d = dynamic_cast<TFormOdchylka*>(&f);
      if (!d) return;
      o.naglowek = d->Caption();
      o.wstepny = d->EditOdchylka.Text();
      o.strzalki = d->UpDownWar.Visible();
      if (!tekst.empty()) {
        d->EditOdchylka.SetText("");
        d->SetActiveControl(&d->EditOdchylka);
        for (char z : tekst) d->PressKey(&d->EditOdchylka, 0, 0, static_cast<unsigned char>(z));
      }
      for (int s : strzalki) d->UpDownWar.UserClick(s > 0 ? ui::btNext : ui::btPrev);
      if (enter) d->PressKey(&d->EditOdchylka, ui::VK_RETURN, 0, '\r');
      o.wynik = d->EditOdchylka.Text();
      o.zamkniety = d->GetModalResult() == ui::mrOk;
      if (!o.zamkniety) d->SpeedButtonAnuluj.Click();
    };
    otworz();
    obslugaOkna = nullptr;
    return o;
  }
  TFormWyniki& F() { return *okno_; }
  void Klawisz(char k) { F().PressKey(&F().ButtonZamknij, 0, 0, static_cast<unsigned char>(k)); }
  std::unique_ptr<TFormWyniki> okno_;
};

// The pick tolerance ("D"): 0,7 becomes 0,5 m (above 0,1 m the question
// "Zostawić?" is answered "Tak"), 0,005 becomes 0,01 m, 0,5 m and the lower
// arrow give 0,49 m; a letter typed is refused. The task header keeps each.
TEST_F(WartosciWidoku, PickToleranceIsBoundedAndSteppedByItsKind) {
  struct Przypadek {
    std::string tekst;
    std::vector<int> strzalki;
    std::string wynik;
    float odchylka;
  };
  const Przypadek przypadki[] = {
      {"0,7", {}, "0,5 m", 0.5f}, {"0,0x05", {}, "0,01 m", 0.01f}, {"0,5", {-1}, "0,49 m", 0.49f}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    odpowiedzi = {true};
    const Odczyt o = Pytaj([&] { Klawisz('d'); }, p.tekst, p.strzalki);
    EXPECT_EQ(o.naglowek, "Odchyłka od linii i łuku");
    EXPECT_TRUE(o.strzalki);
    EXPECT_TRUE(o.zamkniety) << "Enter is OK";
    EXPECT_EQ(o.wynik, p.wynik);
    EXPECT_FLOAT_EQ(Stan().NaglowekZadania.Odchylka, p.odchylka);
  }
}

// The wheel's zoom step ("Q"): 1 typed becomes 1,1x, the upper arrow from
// 1,5x gives 1,6x; the header keeps hundredths (110, 160).
TEST_F(WartosciWidoku, ZoomStepIsAtLeastOnePointOne) {
  Odczyt o = Pytaj([&] { Klawisz('q'); }, "1");
  EXPECT_EQ(o.naglowek, " Rolka");
  EXPECT_TRUE(o.zamkniety);
  EXPECT_EQ(o.wynik, "1,1x");
  EXPECT_EQ(Stan().NaglowekZadania.SkokRolki, 110);
  o = Pytaj([&] { Klawisz('q'); }, "1,5", {+1});
  EXPECT_EQ(o.wynik, "1,6x");
  EXPECT_EQ(Stan().NaglowekZadania.SkokRolki, 160);
}

// The step of view rotation, opened by a click on the status bar's
// rotation panel ("Kąt"): a header without a step offers 10°; the arrows
// step it by 10 and keep it at 1° at least; 0 typed becomes 1°. Each OK
// writes the step to the task's header file, and the window's buttons
// answer after the dialog.
TEST_F(WartosciWidoku, RotationStepStepsByTenAndStaysAboveNought) {
  const auto panelObrotu = [&] {
    int lewa = 0;
    for (std::size_t i = 0; i < 7; ++i) lewa += F().StatusBar1.Panels[i].Width;
    ASSERT_EQ(F().StatusBar1.Panels[7].Text, "Kąt");
    ui::Mouse().SetCursorPos(F().StatusBar1.ClientToScreen({lewa + 5, 5}));
    F().StatusBar1.Click();
  };
  const auto krokWPliku = [] {
    TNaglowekZadania h{};
    EXPECT_EQ(CzytajNaglowekZadania(Stan().Plik("OGL", sizeof(TNaglowekZadania)), h), StanPliku::Ok);
    return h.KrokObrotu;
  };
  Stan().NaglowekZadania.KrokObrotu = 0;
  Odczyt o = Pytaj(panelObrotu, "", {+1});
  EXPECT_EQ(o.naglowek, " Obrót XYZ");
  EXPECT_EQ(o.wstepny, "10°");
  EXPECT_EQ(o.wynik, "20°");
  EXPECT_FLOAT_EQ(krokWPliku(), 20);
  o = Pytaj(panelObrotu, "5", {-1});
  EXPECT_EQ(o.wynik, "1°");
  o = Pytaj(panelObrotu, "0");
  EXPECT_EQ(o.wynik, "1°");
  EXPECT_FLOAT_EQ(krokWPliku(), 1);
  EXPECT_TRUE(F().SpeedButtonPokaz.Enabled());
  EXPECT_TRUE(F().SpeedButtonUgiecia.Enabled());
}

}  // namespace
}  // namespace qd6::wyniki::test
