// "Nowe miejsce" > "Wybór oknem" of the reinforcement layer: the plate of
// the road tests solved by the real Kalder6 under three times its weight
// and designed by one press of "Żelbet SGN" (one place); a window dragged
// over the elements below x = 2 m makes them place 2 in its data dialog,
// whose OK designs them. The same data give the same steel, so each
// element's required areas stay what the first design gave; .ZBO and
// .ZBP are read back.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/okno/zelbet_okna.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"

namespace qd6::droga {
namespace {

using wyniki::TFormWyniki;

class NoweMiejsceZbrojenia : public PlytaZelbetowaWOknie {
 protected:
  void Okno(double x1, double y1, double x2, double y2) { OknoWyboru(x1, y1, x2, y2); }
  // .ZBP read back: each element in the place `miejsce` gives its centre,
  // with the required areas it had before.
  void MiejscaIPola(const std::vector<TZbrojeniePlyty>& przed, const std::function<int(double, double)>& miejsce) {
    wyniki::Wyniki& w = wyniki::Stan();
    std::vector<TZbrojeniePlyty> zbp;
    ASSERT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).CzytajWszystkie(zbp), StanPliku::Ok);
    ASSERT_EQ(zbp.size(), przed.size());
    for (double x = 0.25; x < kA; x += 0.5)
      for (double y = 0.25; y < kA; y += 0.5) {
        const std::size_t e = static_cast<std::size_t>(ElementW(w, x, y) - 1);
        EXPECT_EQ(zbp[e].Miejsce, miejsce(x, y)) << "(" << x << ", " << y << ")";
        for (int k = 0; k < 4; ++k)
          EXPECT_NEAR(zbp[e].Pola[k], przed[e].Pola[k], 1e-3) << "(" << x << ", " << y << ") " << k;
      }
  }
};

// A cancelled dialog leaves one place and every element shown; its OK
// makes place 2 of the picked columns, with the same steel as before.
TEST_F(NoweMiejsceZbrojenia, ElementyOknaTworzaDrugieMiejsce) {
  PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  komunikaty.clear();
  const std::vector<TZbrojeniePlyty> przed = w.ZelbetPlyt.ZbrojenieWPunktach;

  // "Anuluj": nothing changes.
  Z.Pozycja("WyborOknemPow")->Click();
  ASSERT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz miejsce innego zbrojenia");
  auto poprzedni = ui::App().ModalHandler;
  int dialogi = 0;
  bool ok = false;
  ui::App().ModalHandler = [&](ui::Form& f) {
    if (auto* d = dynamic_cast<wyniki::TFormDaneZelb*>(&f)) {
      ++dialogi;
      EXPECT_EQ(d->EditNr.Text(), "2") << "the new place's number";
      (ok ? static_cast<ui::Control&>(d->ButtonOK) : d->SpeedButtonAnuluj).Click();
      return;
    }
    poprzedni(f);
  };
  Okno(0.25, 0.25, 1.75, 5.75);
  EXPECT_EQ(dialogi, 1);
  EXPECT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).LiczbaRekordow(), 1);
  EXPECT_TRUE(std::all_of(w.WidocznePlaskie.begin(), w.WidocznePlaskie.end(), [](std::uint8_t b) { return b != 0; }));
  for (const TZbrojeniePlyty& z : w.ZelbetPlyt.ZbrojenieWPunktach) EXPECT_EQ(z.Miejsce, 1);

  // OK: place 2 of the columns below x = 2 m.
  ok = true;
  Z.Pozycja("WyborOknemPow")->Click();
  Okno(0.25, 0.25, 1.75, 5.75);
  ui::App().ModalHandler = poprzedni;
  EXPECT_EQ(dialogi, 2);
  EXPECT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).LiczbaRekordow(), 2);
  EXPECT_EQ(w.ZelbetPlyt.NrMiejsca, 2);
  MiejscaIPola(przed, [](double x, double) { return x < 2 ? 2 : 1; });
  EXPECT_TRUE(Z.Pozycja("StrefaDanych")->Visible()) << "two places";
  // The design's one note: the load case has no design factors.
  for (const std::string& k : komunikaty) EXPECT_EQ(k, "Nie ma mnożników obciążenia");
}

// "Nowe miejsce" > "Belka": the plate's row of elements at y = 2.5 .. 3 m
// carries beam 1 of the task ("B1", 50 cm wide; the solution is that of
// the plain plate). Its item makes the row place 2, named after the beam,
// in the plate's data dialog, whose OK designs it with the same data, so
// the required steel stays; the menu then offers "Dla belki 50x20 cm" and
// ticks the beam. Chosen again the beam is refused as a place it already
// has; a beam with no elements is refused too. .ZBO and .ZBP read back.
TEST_F(NoweMiejsceZbrojenia, BelkaPlytyStajeSieMiejscem) {
  const auto belki = [this] {
    TBelkaWPlycie b1{}, b2{};
    b1.Nazwa.Ustaw("B1"), b1.Szerokosc = 50, b1.Grubosc = 1;
    b2.Nazwa.Ustaw("B2"), b2.Szerokosc = 30, b2.Grubosc = 1;
    ASSERT_EQ(P_().BLP.ZapiszWszystkie(std::vector<TBelkaWPlycie>{b1, b2}), StanPliku::Ok);
    std::vector<TElementPlaski> ply;
    ASSERT_EQ(P_().PLY.CzytajWszystkie(ply), StanPliku::Ok);
    ASSERT_EQ(ply.size(), static_cast<std::size_t>(kN * kN));
    for (int i = 0; i < kN; ++i) ply[5 * kN + i].BelkaWPlycie = 1;
    ASSERT_EQ(P_().PLY.ZapiszWszystkie(ply), StanPliku::Ok);
  };
  PlytaZaprojektowana(3, belki);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  komunikaty.clear();
  const std::vector<TZbrojeniePlyty> przed = w.ZelbetPlyt.ZbrojenieWPunktach;
  ASSERT_TRUE(Z.Pozycja("BelkaZelb")->Visible());
  EXPECT_FALSE(Z.Pozycja("WkladkiPlyty")->Visible());
  ui::MenuItem* b1 = nullptr;
  ui::MenuItem* b2 = nullptr;
  ui::MenuItem* menuBelek = Z.Pozycja("BelkaZelb");
  for (int i = 0; i < menuBelek->Count(); ++i) {
    ui::MenuItem* p = menuBelek->Items(i);
    if (p->Visible() && p->Caption() == "1.B1") b1 = p;
    if (p->Visible() && p->Caption() == "2.B2") b2 = p;
  }
  ASSERT_NE(b1, nullptr);
  ASSERT_NE(b2, nullptr);
  EXPECT_FALSE(b1->Checked());

  auto poprzedni = ui::App().ModalHandler;
  int dialogi = 0;
  ui::App().ModalHandler = [&](ui::Form& f) {
    if (auto* d = dynamic_cast<wyniki::TFormDaneZelb*>(&f)) {
      ++dialogi;
      EXPECT_EQ(d->EditNr.Text(), "2");
      EXPECT_EQ(d->EditOpis.Text(), "B1");
      d->ButtonOK.Click();
      return;
    }
    poprzedni(f);
  };
  b1->Click();
  EXPECT_EQ(dialogi, 1);
  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  ASSERT_EQ(zbo.size(), 2u);
  EXPECT_EQ(zbo[1].Opis.Tekst(), "B1");
  MiejscaIPola(przed, [](double, double y) { return y > 2.5 && y < 3 ? 2 : 1; });
  EXPECT_EQ(w.ZelbetPlyt.NumerBelki, 1);
  EXPECT_TRUE(Z.Pozycja("WkladkiPlyty")->Visible());
  EXPECT_EQ(Z.Pozycja("WkladkiPlyty")->Caption(), "Dla belki 50x20 cm");
  EXPECT_TRUE(b1->Checked());

  // Chosen again, and the beam without elements: refused, nothing written.
  komunikaty.clear();
  b1->Click();
  b2->Click();
  ui::App().ModalHandler = poprzedni;
  EXPECT_EQ(dialogi, 1);
  EXPECT_EQ(komunikaty, (std::vector<std::string>{"To miejsce ma już zbrojenie", "Brak elementów do pokazania"}));
  EXPECT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).LiczbaRekordow(), 2);
  EXPECT_EQ(w.ZelbetPlyt.NumerBelki, 1) << "the strip of place 2 stays";
}

}  // namespace
}  // namespace qd6::droga
