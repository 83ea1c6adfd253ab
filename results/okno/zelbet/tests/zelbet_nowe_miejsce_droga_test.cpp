// "Nowe miejsce" > "Wybór oknem" of the reinforcement layer: the plate of
// the road tests solved by the real Kalder6 under three times its weight
// and designed by one press of "Żelbet SGN" (one place); a window dragged
// over the elements below x = 2 m makes them place 2 in its data dialog,
// whose OK designs them. The same data give the same steel, so each
// element's required areas stay what the first design gave; .ZBO and
// .ZBP are read back.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/miejsca_zbrojenia.h"
#include "common/rekordy_solvera.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_dodaj.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_belki.h"
#include "results/design/zelbet_plyt/zelbet_plyt_kalkulator.h"
#include "results/dialogi/frag_mat.h"
#include "results/dialogi/wybor_osi.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/okno/zelbet/zelbet_okna.h"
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
  // The plate whose row of elements at y = 2.5 .. 3 m carries beam 1
  // ("B1", 50 cm wide) of the task's two (the solution is that of the
  // plain plate), designed by one press of "Żelbet SGN".
  void PlytaZBelka() {
    PlytaZaprojektowana(3, [this] {
      TBelkaWPlycie b1{}, b2{};
      b1.Nazwa.Ustaw("B1"), b1.Szerokosc = 50, b1.Grubosc = 1;
      b2.Nazwa.Ustaw("B2"), b2.Szerokosc = 30, b2.Grubosc = 1;
      ASSERT_EQ(P_().BLP.ZapiszWszystkie(std::vector<TBelkaWPlycie>{b1, b2}), StanPliku::Ok);
      std::vector<TElementPlaski> ply;
      ASSERT_EQ(P_().PLY.CzytajWszystkie(ply), StanPliku::Ok);
      ASSERT_EQ(ply.size(), static_cast<std::size_t>(kN * kN));
      for (int i = 0; i < kN; ++i) ply[5 * kN + i].BelkaWPlycie = 1;
      ASSERT_EQ(P_().PLY.ZapiszWszystkie(ply), StanPliku::Ok);
    });
  }
  // The beam's place chosen ("1.B1") and "Zadaj własne" started over the
  // designed plate with beam 1.
  void WlasneNaBelce() {
    PlytaZBelka();
    ASSERT_FALSE(HasFatalFailure());
    ui::MenuItem* b1 = Belka("1.B1");
    ASSERT_NE(b1, nullptr);
    b1->Click();
    ASSERT_EQ(wyniki::Stan().ZelbetPlyt.NrMiejsca, 2);
    komunikaty.clear();
    P().Zelbet->Pozycja("ZadajZbr")->Click();
  }
  // The solved elements as the results read them (.PLS), each changed by
  // `zmien` with its column i and row j of the mesh.
  void ZmienElementy(const std::function<void(TElementPlaski&, int, int)>& zmien) {
    PlikZadania pls((folder_ / "Test.PLS").string(), sizeof(TDaneSolveraPLS));
    std::vector<TDaneSolveraPLS> el;
    ASSERT_EQ(pls.CzytajWszystkie(el), StanPliku::Ok);
    ASSERT_EQ(el.size(), static_cast<std::size_t>(kN * kN));
    for (int j = 0; j < kN; ++j)
      for (int i = 0; i < kN; ++i) zmien(el[static_cast<std::size_t>(j * kN + i)].Dane, i, j);
    ASSERT_EQ(pls.ZapiszWszystkie(el), StanPliku::Ok);
  }
  // The shown item `podpis` under "Nowe miejsce" > "Belka".
  ui::MenuItem* Belka(const std::string& podpis) {
    ui::MenuItem* m = P().Zelbet->Pozycja("BelkaZelb");
    for (int i = 0; i < m->Count(); ++i)
      if (m->Items(i)->Visible() && m->Items(i)->Caption() == podpis) return m->Items(i);
    return nullptr;
  }
};

// A cancelled dialog leaves one place and every element shown; its OK
// makes place 2 of the picked columns, with the same steel as before.
// While the place is picked every shown element carries the pick mark;
// the pick's end takes the marks away.
TEST_F(NoweMiejsceZbrojenia, ElementyOknaTworzaDrugieMiejsce) {
  PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  komunikaty.clear();
  const std::vector<TZbrojeniePlyty> przed = w.ZelbetPlyt.ZbrojenieWPunktach;

  // The count of shown elements.
  const std::size_t widoczne = static_cast<std::size_t>(
      std::count_if(w.WidocznePlaskie.begin(), w.WidocznePlaskie.end(), [](std::uint8_t b) { return b != 0; }));
  ASSERT_GT(widoczne, 0u);
  EXPECT_TRUE(ElementyZeZnakiem().empty());

  // "Anuluj": nothing changes.
  WyborOknemCalejPlyty();
  ASSERT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz miejsce innego zbrojenia");
  EXPECT_EQ(ElementyZeZnakiem().size(), widoczne);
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
  EXPECT_TRUE(ElementyZeZnakiem().empty()) << "the pick's end takes the marks away";
  EXPECT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).LiczbaRekordow(), 1);
  EXPECT_TRUE(std::all_of(w.WidocznePlaskie.begin(), w.WidocznePlaskie.end(), [](std::uint8_t b) { return b != 0; }));
  for (const TZbrojeniePlyty& z : w.ZelbetPlyt.ZbrojenieWPunktach) EXPECT_EQ(z.Miejsce, 1);

  // OK: place 2 of the columns below x = 2 m.
  ok = true;
  WyborOknemCalejPlyty();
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

// "Układ wkładek" picks the new place on the fragment as it is shown: with
// the left half of the plate shown, the window over the columns below
// x = 2 m makes place 2 of them, and the right half stays hidden
// ("Wybór oknem" shows the whole concrete first).
TEST_F(NoweMiejsceZbrojenia, UkladWkladekPicksThePlaceOnTheShownFragment) {
  PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  const std::vector<TZbrojeniePlyty> przed = w.ZelbetPlyt.ZbrojenieWPunktach;
  ASSERT_TRUE(Z.Pozycja("UkladWkladek")->Visible());
  // The left half alone, as a fragment leaves it.
  for (double x = 0.25; x < kA; x += 0.5)
    for (double y = 0.25; y < kA; y += 0.5)
      w.WidocznePlaskie.at(static_cast<std::size_t>(ElementW(w, x, y) - 1)) = x < kA / 2 ? 1 : 0;
  const std::vector<std::uint8_t> widoczne = w.WidocznePlaskie;
  Z.Pozycja("UkladWkladek")->Click();
  ASSERT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz miejsce innego zbrojenia");
  EXPECT_FALSE(Z.PanelZestaw.Visible());
  EXPECT_EQ(w.WidocznePlaskie, widoczne) << "the fragment stays as it was";
  auto poprzedni = ui::App().ModalHandler;
  int dialogi = 0;
  ui::App().ModalHandler = [&](ui::Form& f) {
    if (auto* d = dynamic_cast<wyniki::TFormDaneZelb*>(&f)) {
      ++dialogi;
      d->ButtonOK.Click();
      return;
    }
    poprzedni(f);
  };
  Okno(0.25, 0.25, 1.75, 5.75);
  ui::App().ModalHandler = poprzedni;
  EXPECT_EQ(dialogi, 1);
  EXPECT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).LiczbaRekordow(), 2);
  MiejscaIPola(przed, [](double x, double) { return x < 2 ? 2 : 1; });
}

// "Wybór oknem" shows every element (the right half was hidden, and the
// element at (5,75; 5,75) is of a second concrete, which "Cały model"
// leaves out), then a window picks the fragment: kept, the nodes from
// x = 0 to 2 m leave the columns below x = 2 m, and the place is picked
// on that fragment, its window making place 2 of those columns.
TEST_F(NoweMiejsceZbrojenia, WyborOknemShowsEveryElementThenPicksTheFragmentAndThePlace) {
  PlytaZaprojektowana(3, [this] {
    std::vector<TMaterial> mat;
    ASSERT_EQ(P_().MAT.CzytajWszystkie(mat), StanPliku::Ok);
    mat.push_back(mat.at(0));
    ASSERT_EQ(P_().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
    PlikZadania pls((folder_ / "Test.PLS").string(), sizeof(TDaneSolveraPLS));
    std::vector<TDaneSolveraPLS> el;
    ASSERT_EQ(pls.CzytajWszystkie(el), StanPliku::Ok);
    ASSERT_EQ(el.size(), static_cast<std::size_t>(kN * kN));
    el.back().Dane.Material = 2;
    ASSERT_EQ(pls.ZapiszWszystkie(el), StanPliku::Ok);
  });
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  wyniki::FragmentyOkna& F = *okno->Fragmenty;
  ASSERT_EQ(w.ElementyPlaskie.at(static_cast<std::size_t>(ElementW(w, 5.75, 5.75) - 1)).Material, 2);
  for (double x = 0.25; x < kA; x += 0.5)
    for (double y = 0.25; y < kA; y += 0.5)
      w.WidocznePlaskie.at(static_cast<std::size_t>(ElementW(w, x, y) - 1)) = x < kA / 2 ? 1 : 0;
  Z.Pozycja("WyborOknemPow")->Click();
  EXPECT_TRUE(std::all_of(w.WidocznePlaskie.begin(), w.WidocznePlaskie.end(), [](std::uint8_t b) { return b != 0; }));
  EXPECT_FALSE(Z.PanelZestaw.Visible());
  EXPECT_FALSE(okno->PanelLegenda.Visible());
  EXPECT_TRUE(F.FragOkno.Checked());
  ASSERT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz fragment");
  const ui::TPoint a = Ekran(0, 0), b = Ekran(2, kA);
  okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, std::min(a.X, b.X) - 3, std::min(a.Y, b.Y) - 3);
  okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, std::max(a.X, b.X) + 3, std::max(a.Y, b.Y) + 3);
  F.ZostawFrag.Click();
  EXPECT_EQ(w.WidocznePlaskie.at(static_cast<std::size_t>(ElementW(w, 1.75, 0.25) - 1)), 1);
  EXPECT_EQ(w.WidocznePlaskie.at(static_cast<std::size_t>(ElementW(w, 2.25, 0.25) - 1)), 0);
  ASSERT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz miejsce innego zbrojenia");
  EXPECT_EQ(ZDialogiem<wyniki::TFormDaneZelb>([this] { Okno(0.25, 0.25, 1.75, kA - 0.25); },
                                              [](wyniki::TFormDaneZelb& d) { d.ButtonOK.Click(); }),
            1);
  EXPECT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).LiczbaRekordow(), 2);
  std::vector<TZbrojeniePlyty> zbp;
  ASSERT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).CzytajWszystkie(zbp), StanPliku::Ok);
  for (double x = 0.25; x < kA; x += 0.5)
    for (double y = 0.25; y < kA; y += 0.5)
      if (x < 2) {
        EXPECT_EQ(zbp.at(static_cast<std::size_t>(ElementW(w, x, y) - 1)).Miejsce, 2) << x << " " << y;
      }
}

// "Cały model" shows the whole concrete again (the right half was hidden),
// then a window picks the fragment among it: kept, the nodes from x = 0 to
// 2 m leave the columns below x = 2 m, and the new place is then picked on
// that fragment, its window making place 2 of those columns.
TEST_F(NoweMiejsceZbrojenia, CalyModelShowsTheConcreteThenPicksTheFragmentAndThePlace) {
  PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  wyniki::FragmentyOkna& F = *okno->Fragmenty;
  const std::vector<TZbrojeniePlyty> przed = w.ZelbetPlyt.ZbrojenieWPunktach;
  ui::MenuItem* caly = Z.Pozycja("CalyModelZelb");
  ASSERT_NE(caly, nullptr);
  for (double x = 0.25; x < kA; x += 0.5)
    for (double y = 0.25; y < kA; y += 0.5)
      w.WidocznePlaskie.at(static_cast<std::size_t>(ElementW(w, x, y) - 1)) = x < kA / 2 ? 1 : 0;
  caly->Click();
  EXPECT_TRUE(std::all_of(w.WidocznePlaskie.begin(), w.WidocznePlaskie.end(), [](std::uint8_t b) { return b != 0; }));
  EXPECT_FALSE(Z.PanelZestaw.Visible());
  EXPECT_FALSE(okno->PanelLegenda.Visible());
  ASSERT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz fragment");
  // The window round the nodes from (0, 0) to (2, a), kept.
  const ui::TPoint a = Ekran(0, 0), b = Ekran(2, kA);
  okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, std::min(a.X, b.X) - 3, std::min(a.Y, b.Y) - 3);
  okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, std::max(a.X, b.X) + 3, std::max(a.Y, b.Y) + 3);
  F.ZostawFrag.Click();
  EXPECT_EQ(w.WidocznePlaskie.at(static_cast<std::size_t>(ElementW(w, 1.75, 0.25) - 1)), 1);
  EXPECT_EQ(w.WidocznePlaskie.at(static_cast<std::size_t>(ElementW(w, 2.25, 0.25) - 1)), 0);
  ASSERT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz miejsce innego zbrojenia");
  auto poprzedni = ui::App().ModalHandler;
  int dialogi = 0;
  ui::App().ModalHandler = [&](ui::Form& f) {
    if (auto* d = dynamic_cast<wyniki::TFormDaneZelb*>(&f)) {
      ++dialogi;
      d->ButtonOK.Click();
      return;
    }
    poprzedni(f);
  };
  Okno(0.25, 0.25, 1.75, kA - 0.25);
  ui::App().ModalHandler = poprzedni;
  EXPECT_EQ(dialogi, 1);
  EXPECT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).LiczbaRekordow(), 2);
  MiejscaIPola(przed, [](double x, double) { return x < 2 ? 2 : 1; });
}

// "Nowe miejsce" > "Belka": the plate's row of elements at y = 2.5 .. 3 m
// carries beam 1 of the task ("B1", 50 cm wide; the solution is that of
// the plain plate). Its item makes the row place 2, named after the beam,
// in the plate's data dialog, whose OK designs it with the same data, so
// the required steel stays; the menu then offers "Dla belki 50x20 cm" and
// ticks the beam. Chosen again the beam is refused as a place it already
// has; a beam with no elements is refused too. .ZBO and .ZBP read back.
TEST_F(NoweMiejsceZbrojenia, BelkaPlytyStajeSieMiejscem) {
  PlytaZBelka();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  komunikaty.clear();
  const std::vector<TZbrojeniePlyty> przed = w.ZelbetPlyt.ZbrojenieWPunktach;
  ASSERT_TRUE(Z.Pozycja("BelkaZelb")->Visible());
  EXPECT_FALSE(Z.Pozycja("WkladkiPlyty")->Visible());
  ui::MenuItem* b1 = Belka("1.B1");
  ui::MenuItem* b2 = Belka("2.B2");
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

// Own bars of the beam's place: "Zadaj własne" over the strip opens the
// beam's dialog, which counts bars over the strip's width only: 8 bars of
// the set's 8 mm over 0,5 m are 16·π·8²/4 = 804.2 mm²/m, given to every
// element of the strip (each needs less); the rest of the plate none.
TEST_F(NoweMiejsceZbrojenia, WlasnePretyBelkiNaSzerokosciPasma) {
  WlasneNaBelce();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  const int dialogi = ZDialogiem<wyniki::TFormZadajZelbBel>(
      [this] { OknoWyboru(0.25, 2.75, 5.75, 2.75); },
      [](wyniki::TFormZadajZelbBel& d) {
        EXPECT_EQ(d.Caption(), "Własne zbrojenie belki w płycie");
        EXPECT_EQ(d.LabelNr.Caption(), "Belka nr: 1");
        EXPECT_FALSE(d.CheckBoxCala.Visible()) << "the whole beam is picked";
        EXPECT_FALSE(d.CheckBoxOdRys.Visible()) << "no own bars yet";
        EXPECT_EQ(d.ComboBoxFi.Text(), "8 mm");
        d.SetActiveControl(&d.EditLiczba);
        d.EditLiczba.SetText("");
        d.PressKey(&d.EditLiczba, 0, 0, '8');
        d.PressKey(&d.EditLiczba, ui::VK_RETURN, 0, '\r');
        d.ButtonOK.Click();
      });
  EXPECT_EQ(dialogi, 1);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  std::vector<TZbrojeniePlyty> zbp;
  ASSERT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).CzytajWszystkie(zbp), StanPliku::Ok);
  int pasmo = 0;
  for (double x = 0.25; x < kA; x += 0.5)
    for (double y = 0.25; y < kA; y += 0.5) {
      const std::size_t e = static_cast<std::size_t>(ElementW(w, x, y) - 1);
      const bool wPasmie = y > 2.5 && y < 3;
      pasmo += wPasmie;
      ASSERT_LT(zbp[e].Pola[0], 804) << "(" << x << ", " << y << ")";
      EXPECT_NEAR(zbp[e].Zadane[0], wPasmie ? 16 * M_PI * 64 / 4 : 0, 0.01) << "(" << x << ", " << y << ")";
    }
  EXPECT_EQ(pasmo, kN);
}

// Own bars over half of the beam's strip, the beam lying in place 1 of the
// beam design (its axis segments over the strip's twelve elements). The
// proposal covers the largest required area of the picked elements over
// the 0,5 m width: A = trunc(A·50/100) mm², trunc(4A/(π·8²)) + 1 bars of
// the set's 8 mm. Half the beam picked keeps the diameter and cover
// (yellow) until "Cała belka". 17 bars of 20 mm at 40 mm do not fit in a
// metre (40 + 17·60 = 1060 mm): "Zwiększ średnicę wkładki" and the dialog
// stays; 10 bars fit (640 mm). Each picked element gets 10·π·20²/4 / 0,5
// = 6283,2 mm²/m of 20 mm bars at 40 mm; the segments beside them carry
// the 10 bottom bars and the beam's record the 20 mm bars at 40 mm.
TEST_F(NoweMiejsceZbrojenia, WlasnePretyPolowyBelkiIchLiczbaWOdcinkach) {
  WlasneNaBelce();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  std::vector<TOdcinekBelki> odcinki;
  for (double x = 0.25; x < kA; x += 0.5) {
    TOdcinekBelki l{};
    l.Miejsce = 1;
    l.ZestawDanych = 2;
    l.Element1 = ElementW(w, x, 2.75);
    l.Element2 = ElementW(w, x, 2.25);
    odcinki.push_back(l);
  }
  TZbrojenieBelki belka{};
  belka.Rodzaj = TRodzajMiejscaZbrojenia::Belka, belka.SrednicaDolna = 16, belka.OtulinaDolna = 25;
  ASSERT_EQ(w.Plik("ZBD", sizeof(TOdcinekBelki)).ZapiszWszystkie(odcinki), StanPliku::Ok);
  ASSERT_EQ(w.Plik("ZBB", sizeof(TZbrojenieBelki)).ZapiszWszystkie(std::vector<TZbrojenieBelki>{belka}), StanPliku::Ok);
  std::vector<TZbrojeniePlyty> przed;
  ASSERT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).CzytajWszystkie(przed), StanPliku::Ok);
  double A = 0;
  for (double x = 0.25; x < 3; x += 0.5)
    A = std::max(A, static_cast<double>(przed[static_cast<std::size_t>(ElementW(w, x, 2.75) - 1)].Pola[0]));
  ASSERT_GT(A, 0);
  A = std::trunc(A * 50 / 100);
  std::vector<std::string> uwagi;
  const int dialogi = ZDialogiem<wyniki::TFormZadajZelbBel>(
      [this] { OknoWyboru(0.25, 2.75, 2.75, 2.75); },
      [&](wyniki::TFormZadajZelbBel& d) {
        EXPECT_EQ(d.EditLiczba.Text(), std::to_string(static_cast<int>(std::trunc(4 * A / (M_PI * 64))) + 1) + " szt.");
        EXPECT_TRUE(d.CheckBoxCala.Visible());
        EXPECT_FALSE(d.ComboBoxFi.Enabled());
        EXPECT_EQ(d.ComboBoxFi.GetColor(), ui::clYellow);
        EXPECT_TRUE(d.EditOtul.ReadOnly());
        EXPECT_FALSE(d.UpDownOtul.Visible());
        d.CheckBoxCala.Click();
        EXPECT_FALSE(d.CheckBoxCala.Visible());
        EXPECT_TRUE(d.ComboBoxFi.Enabled());
        EXPECT_FALSE(d.EditOtul.ReadOnly());
        EXPECT_TRUE(d.UpDownOtul.Visible());
        for (int i = 0; i < d.ComboBoxFi.Items().Count(); ++i)
          if (d.ComboBoxFi.Items()[i] == "20 mm") d.ComboBoxFi.UserSelect(i);
        ASSERT_EQ(d.ComboBoxFi.Text(), "20 mm");
        d.EditOtul.SetText("40 mm");
        for (const char* n : {"17", "10"}) {
          d.SetActiveControl(&d.EditLiczba);
          d.EditLiczba.SetText("");
          for (const char* c = n; *c; ++c) d.PressKey(&d.EditLiczba, 0, 0, *c);
          d.PressKey(&d.EditLiczba, ui::VK_RETURN, 0, '\r');
          EXPECT_EQ(d.EditLiczba.Text(), n);
          komunikaty.clear();
          d.ButtonOK.Click();
          uwagi.insert(uwagi.end(), komunikaty.begin(), komunikaty.end());
        }
      });
  EXPECT_EQ(dialogi, 1);
  EXPECT_EQ(uwagi, (std::vector<std::string>{"Zwiększ średnicę wkładki"}));
  std::vector<TZbrojeniePlyty> zbp;
  ASSERT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).CzytajWszystkie(zbp), StanPliku::Ok);
  std::vector<TOdcinekBelki> zbd;
  ASSERT_EQ(w.Plik("ZBD", sizeof(TOdcinekBelki)).CzytajWszystkie(zbd), StanPliku::Ok);
  ASSERT_EQ(zbd.size(), odcinki.size());
  for (std::size_t i = 0; i < zbd.size(); ++i) {
    const double x = 0.25 + 0.5 * static_cast<double>(i);
    const TZbrojeniePlyty& r = zbp[static_cast<std::size_t>(ElementW(w, x, 2.75) - 1)];
    const bool wybrany = x < 3;
    EXPECT_NEAR(r.Zadane[0], wybrany ? 10 * M_PI * 400 / 4 / 0.5 : 0, 0.01) << x;
    if (wybrany) {
      EXPECT_FLOAT_EQ(r.Srednice[0], 20) << x;
      EXPECT_FLOAT_EQ(r.Otuliny[0], 40) << x;
    }
    EXPECT_EQ(zbd[i].WlasneDolne, wybrany ? 10 : 0) << x;
  }
  TZbrojenieBelki b{};
  ASSERT_EQ(w.Plik("ZBB", sizeof(TZbrojenieBelki)).Czytaj(0, b), StanPliku::Ok);
  EXPECT_EQ(b.SrednicaDolna, 20);
  EXPECT_EQ(b.OtulinaDolna, 40);
}

// "Kalkulator" of the beam's own-bars dialog: the calculator opens on its
// first page in beam mode (single diameters, the strip's 0,5 m width, the
// dialog's count and diameter, "/mb" hidden); "12 mm" taken there and 6
// bars typed on the second page go back as "6 szt" of "12 mm", and OK gives
// the strip 6 / 0,5 m · π·12²/4 = 1357,2 mm²/m.
TEST_F(NoweMiejsceZbrojenia, KalkulatorPrzekazujePretyBelki) {
  WlasneNaBelce();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  const int dialogi = ZDialogiem<wyniki::TFormZadajZelbBel>(
      [this] { OknoWyboru(0.25, 2.75, 5.75, 2.75); },
      [&w](wyniki::TFormZadajZelbBel& d) {
        const std::string liczba = d.EditLiczba.Text();
        d.SpeedButtonKalk.Click();
        wyniki::TFormKalkulator* k = wyniki::KalkulatorWkladek(w);
        ASSERT_NE(k, nullptr);
        EXPECT_TRUE(k->SpeedButtonZadaj.Visible());
        EXPECT_EQ(k->PageControl1.ActivePage(), &k->TabSheet1);
        EXPECT_EQ(k->ComboBoxFi.Items().Count(), 10) << "single diameters";
        EXPECT_EQ(k->ComboBoxFi.Text(), "8 mm");
        EXPECT_EQ(k->ComboBoxSr.Text(), "8 mm");
        EXPECT_TRUE(k->RadioButtonLw.Checked());
        EXPECT_EQ(k->EditB.Text(), "0,5 m");
        const int n = std::stoi(liczba);
        EXPECT_EQ(k->EditLw.Text(), std::to_string(n));
        EXPECT_EQ(k->EditPo.Text(), std::to_string(static_cast<int>(std::lround(n * M_PI * 64 / 4))) + " mm^2");
        EXPECT_FALSE(k->Label13.Visible());
        for (int i = 0; i < k->ComboBoxFi.Items().Count(); ++i)
          if (k->ComboBoxFi.Items()[i] == "12 mm") k->ComboBoxFi.UserSelect(i);
        k->PageControl1.UserSelectPage(1);
        EXPECT_EQ(k->ComboBoxSr.Text(), "12 mm");
        k->SetActiveControl(&k->EditLw);
        k->EditLw.SetText("");
        k->PressKey(&k->EditLw, 0, 0, '6');
        k->PressKey(&k->EditLw, ui::VK_RETURN, 0, '\r');
        k->SpeedButtonZadaj.Click();
        EXPECT_FALSE(k->Visible());
        EXPECT_EQ(d.EditLiczba.Text(), "6 szt");
        EXPECT_EQ(d.ComboBoxFi.Text(), "12 mm");
        d.ButtonOK.Click();
        EXPECT_FALSE(w.ZelbetPlyt.PrzejeteZKalkulatora);
      });
  EXPECT_EQ(dialogi, 1);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  std::vector<TZbrojeniePlyty> zbp;
  ASSERT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).CzytajWszystkie(zbp), StanPliku::Ok);
  for (double x = 0.25; x < kA; x += 0.5) {
    const std::size_t e = static_cast<std::size_t>(ElementW(w, x, 2.75) - 1);
    EXPECT_NEAR(zbp[e].Zadane[0], 6 / 0.5 * M_PI * 144 / 4, 0.01) << x;
    EXPECT_FLOAT_EQ(zbp[e].Srednice[0], 12) << x;
  }
}

// While a new place is picked, the elements that have a place of their own
// stand out in thick grey: on the plate split into place 1 (x below 2 m)
// and place 2 (the rest), every edge of the 8 × 12 elements of place 2 and
// nothing of place 1, whose set is the whole plate's. Before the pick and
// after it is cancelled no such line is drawn.
TEST_F(NoweMiejsceZbrojenia, InneMiejscaObrysowanePodczasWyboru) {
  PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  PodzielNaMiejsca(2);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  // The grey lines 3 pixels wide, as the nodes at their two ends.
  auto obrysy = [&] {
    std::vector<std::pair<std::int32_t, std::int32_t>> r;
    const auto& P = w.Rysunek.PunktyEkranu;
    auto wezel = [&](ui::TPoint p) {
      for (std::size_t k = 0; k < P.size(); ++k)
        if (P[k].X == p.X && P[k].Y == p.Y) return static_cast<std::int32_t>(k + 1);
      return 0;
    };
    for (const ui::DrawOp& op : Rysunek().Ops())
      if (op.Kind == ui::DrawKind::LineTo && op.Pen.Width == 3 && op.Pen.Color == ui::clGray && op.Points.size() == 2)
        r.emplace_back(wezel(op.Points[0]), wezel(op.Points[1]));
    return r;
  };
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  EXPECT_TRUE(obrysy().empty());

  WyborOknemCalejPlyty();
  ASSERT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz miejsce innego zbrojenia");
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  const auto linie = obrysy();
  EXPECT_EQ(linie.size(), 8u * 12u * 4u);
  for (const auto& [a, b] : linie) {
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    EXPECT_GE(w.WspolrzedneWezlow[static_cast<std::size_t>(a - 1)][0], 2 - 1e-9);
    EXPECT_GE(w.WspolrzedneWezlow[static_cast<std::size_t>(b - 1)][0], 2 - 1e-9);
  }
  // The edges of the element at (2,25; 0,25), from x = 2 to 2,5 m.
  auto jest = [&](double x1, double y1, double x2, double y2) {
    for (const auto& [a, b] : linie) {
      const auto& A = w.WspolrzedneWezlow[static_cast<std::size_t>(a - 1)];
      const auto& B = w.WspolrzedneWezlow[static_cast<std::size_t>(b - 1)];
      if (std::abs(A[0] - x1) < 1e-9 && std::abs(A[1] - y1) < 1e-9 && std::abs(B[0] - x2) < 1e-9 &&
          std::abs(B[1] - y2) < 1e-9)
        return true;
    }
    return false;
  };
  EXPECT_TRUE(jest(2, 0, 2.5, 0) || jest(2.5, 0, 2, 0));
  EXPECT_TRUE(jest(2, 0, 2, 0.5) || jest(2, 0.5, 2, 0));

  // Elements picked and their data dialog cancelled: the pick is over.
  EXPECT_EQ(ZDialogiem<wyniki::TFormDaneZelb>([this] { Okno(0.25, 0.25, 1.75, 5.75); },
                                              [](wyniki::TFormDaneZelb& d) { d.SpeedButtonAnuluj.Click(); }),
            1);
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  EXPECT_TRUE(obrysy().empty());
}


// "Tylko nowe miejsca" of the pick menu, offered while a new place is
// picked: on the plate whose elements beyond x = 4 m have no place yet
// (the rest is place 1), it leaves only those shown, so a window over the
// whole plate makes them alone place 2; its data dialog's OK designs them
// with the same steel. The item goes with the pick.
TEST_F(NoweMiejsceZbrojenia, TylkoNoweMiejscaZostawiaElementyBezMiejsca) {
  PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  komunikaty.clear();
  const std::vector<TZbrojeniePlyty> przed = w.ZelbetPlyt.ZbrojenieWPunktach;
  for (double x = 4.25; x < kA; x += 0.5)
    for (double y = 0.25; y < kA; y += 0.5)
      w.ZelbetPlyt.ZbrojenieWPunktach[static_cast<std::size_t>(ElementW(w, x, y) - 1)].Miejsce = 0;
  EXPECT_FALSE(okno->TylkoNoweZbr.Visible());
  WyborOknemCalejPlyty();
  ASSERT_TRUE(okno->TylkoNoweZbr.Visible());
  EXPECT_EQ(okno->TylkoNoweZbr.Caption(), "Tylko nowe miejsca");
  okno->TylkoNoweZbr.Click();
  for (double x = 0.25; x < kA; x += 0.5)
    for (double y = 0.25; y < kA; y += 0.5)
      EXPECT_EQ(w.WidocznePlaskie[static_cast<std::size_t>(ElementW(w, x, y) - 1)] != 0, x > 4) << x << " " << y;
  // The nodes shown are those of the shown elements: none below x = 4 m.
  for (std::size_t k = 0; k < w.WspolrzedneWezlow.size(); ++k)
    EXPECT_EQ(w.WidoczneWezly[k] != 0, w.WspolrzedneWezlow[k][0] > 4 - 1e-9) << k;
  const int dialogi = ZDialogiem<wyniki::TFormDaneZelb>([this] { Okno(0.25, 0.25, 5.75, 5.75); },
                                                        [](wyniki::TFormDaneZelb& d) { d.ButtonOK.Click(); });
  EXPECT_EQ(dialogi, 1);
  EXPECT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).LiczbaRekordow(), 2);
  MiejscaIPola(przed, [](double x, double) { return x > 4 ? 2 : 1; });
  EXPECT_FALSE(okno->TylkoNoweZbr.Visible()) << "the pick is over";
}


// "Nowe miejsce" > "Inna grubość" on the plate whose elements beyond
// x = 3 m are of a second thickness (0,25 m; given after the solution):
// offered once the task has two thicknesses, it shows the whole model and
// asks the thickness in the fragment dialog; the second ticked alone, the
// data dialog's OK makes those elements place 2 and leaves the others in
// place 1. The fragment dialog cancelled, nothing is written.
TEST_F(NoweMiejsceZbrojenia, InnaGruboscTworzyMiejsceElementowTejGrubosci) {
  PlytaZaprojektowana(3, [this] {
    std::vector<TGrubosc> gru;
    ASSERT_EQ(P_().GRU.CzytajWszystkie(gru), StanPliku::Ok);
    gru.push_back(gru.at(0));
    gru.back().h = 0.25;
    ASSERT_EQ(P_().GRU.ZapiszWszystkie(gru), StanPliku::Ok);
    ZmienElementy([](TElementPlaski& e, int i, int) {
      if (i >= kN / 2) e.Grubosc = 2;
    });
  });
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  ui::MenuItem* inna = Z.Pozycja("InnaGrub");
  ASSERT_NE(inna, nullptr);
  EXPECT_EQ(inna->Caption(), "Inna grubość");
  EXPECT_TRUE(inna->Visible());
  EXPECT_FALSE(Z.Pozycja("KolejnyBeton")->Visible()) << "one concrete";
  std::vector<std::uint8_t> zbo;
  ASSERT_EQ(w.Plik("ZBO", 1).CzytajWszystkie(zbo), StanPliku::Ok);

  // Cancelled: the one place stays.
  EXPECT_EQ(KlikZDialogiem<wyniki::TFormFragMat>(*inna, [](wyniki::TFormFragMat& d) { d.SpeedButtonAnuluj.Click(); }),
            1);
  std::vector<std::uint8_t> po;
  ASSERT_EQ(w.Plik("ZBO", 1).CzytajWszystkie(po), StanPliku::Ok);
  EXPECT_EQ(po, zbo);
  EXPECT_FALSE(w.ZelbetPlyt.DefiniowanieMiejsca);

  std::vector<std::string> pozycje;
  EXPECT_EQ(KlikZDialogiem<wyniki::TFormFragMat>(*inna,
                                                 [&](wyniki::TFormFragMat& d) {
                                                   for (int i = 0; i < d.CheckListBoxMater.Items().Count(); ++i) {
                                                     pozycje.push_back(d.CheckListBoxMater.Items()[i]);
                                                     if (d.CheckListBoxMater.Checked(i) != (i == 1)) {
                                                       d.CheckListBoxMater.SetItemIndex(i);
                                                       d.CheckListBoxMater.UserToggle(i);
                                                     }
                                                   }
                                                   d.ButtonOK.Click();
                                                 }),
            1);
  EXPECT_EQ(pozycje.size(), 2u);
  EXPECT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).LiczbaRekordow(), 2);
  std::vector<TZbrojeniePlyty> zbp;
  ASSERT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).CzytajWszystkie(zbp), StanPliku::Ok);
  for (double x = 0.25; x < kA; x += 0.5)
    for (double y = 0.25; y < kA; y += 0.5)
      EXPECT_EQ(zbp.at(static_cast<std::size_t>(ElementW(w, x, y) - 1)).Miejsce, x > 3 ? 2 : 1) << x << " " << y;
}


// "Zakończ" pressed while the elements of a new place are being picked:
// the pick ends without a place, and the reinforcement map comes back as
// it was (the same filled fields), without the place outlines.
TEST_F(NoweMiejsceZbrojenia, ZakonczBezWyboruPrzywracaMape) {
  PlytaZMapa();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  auto pola = [&] {
    Rysunek().Clear();
    okno->PaintBoxSzkicPaint();
    return Rysunek().OfKind(ui::DrawKind::Polygon).size();
  };
  const std::size_t przed = pola();
  ASSERT_GT(przed, 0u);
  WyborOknemCalejPlyty();
  ASSERT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz miejsce innego zbrojenia");
  okno->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(w.Rysunek.WyborWToku);
  EXPECT_EQ(pola(), przed);
  EXPECT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).LiczbaRekordow(), 1);
}


// "Nowe miejsce" > "Grupa elementów" on the plate whose elements beyond
// x = 3 m form group 2 ("Prawa") of the task's .GRP: the group ticked in
// the group dialog, the data dialog's OK makes its elements place 2 and
// leaves the others in place 1.
TEST_F(NoweMiejsceZbrojenia, GrupaElementowTworzyMiejsce) {
  PlytaZaprojektowana(3, [this] {
    ZmienElementy([](TElementPlaski& e, int i, int) { e.Grupa = i < kN / 2 ? 1 : 2; });
    TNazwaGrupy g1{}, g2{};
    g1.Nazwa.Ustaw("Lewa");
    g2.Nazwa.Ustaw("Prawa");
    ASSERT_EQ(PlikZadania((folder_ / "Test.GRP").string(), sizeof(TNazwaGrupy)).ZapiszWszystkie(std::vector{g1, g2}),
              StanPliku::Ok);
  });
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  ui::MenuItem* grupa = P().Zelbet->Pozycja("GrupaZelb");
  ASSERT_NE(grupa, nullptr);
  EXPECT_TRUE(grupa->Visible());
  EXPECT_EQ(KlikZDialogiem<wyniki::TFormWyborOsi>(*grupa,
                                                  [](wyniki::TFormWyborOsi& d) {
                                                    d.CheckListBox.UserSelect(1);
                                                    d.CheckListBox.UserToggle(1);
                                                    d.ButtonOK.Click();
                                                  }),
            1);
  EXPECT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).LiczbaRekordow(), 2);
  std::vector<TZbrojeniePlyty> zbp;
  ASSERT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).CzytajWszystkie(zbp), StanPliku::Ok);
  for (double x = 0.25; x < kA; x += 0.5)
    for (double y = 0.25; y < kA; y += 0.5)
      EXPECT_EQ(zbp.at(static_cast<std::size_t>(ElementW(w, x, y) - 1)).Miejsce, x > 3 ? 2 : 1) << x << " " << y;
}

}  // namespace
}  // namespace qd6::droga
