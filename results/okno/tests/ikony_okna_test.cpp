// "[I]Rozmiar ikon" (the dialog "Wielkość ikon") and the icons menu of the
// status bar on the solved portal frame: the dialog driven through its own
// buttons, the sizes read back from the task header file and the settings.
#include <cmath>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/rejestr.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_podpor.h"
#include "results/okno/okno_ikon.h"
#include "results/okno/menu_ikon_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/okno_testowe.h"
#include "results/rysunki/rysunek.h"
#include "ui/canvas_recording.h"

namespace qd6::wyniki::test {
namespace {

class RozmiarIkon : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_NO_FATAL_FAILURE(Rozwiazana());
    f_ = OtworzOknoWynikow<TFormWyniki>(folder_);
  }
  // The header as the task's file holds it.
  TNaglowekZadania NaglowekPliku() {
    TNaglowekZadania h{};
    EXPECT_EQ(CzytajNaglowekZadania(Stan().Plik("OGL", sizeof(TNaglowekZadania)), h), StanPliku::Ok);
    return h;
  }
  // Opens the dialog by `otworz` and runs `obsluz` on it while it is up.
  int Dialog(const std::function<void()>& otworz, const std::function<void(TFormIkony&)>& obsluz) {
    int otwarte = 0;
    obslugaOkna = [&](ui::Form& f) {
      auto* d = dynamic_cast<TFormIkony*>(&f);
      if (!d) return;
      ++otwarte;
      obsluz(*d);
    };
    otworz();
    obslugaOkna = nullptr;
    return otwarte;
  }
  // A click on the status bar's "Ikony" panel.
  void OtworzMenuIkon() {
    int lewa = 0;
    for (std::size_t i = 0; i < 10; ++i) lewa += f_->StatusBar1.Panels[i].Width;
    ASSERT_EQ(f_->StatusBar1.Panels[10].Text, "Ikony");
    ui::Mouse().SetCursorPos(f_->StatusBar1.ClientToScreen({lewa + 5, 5}));
    f_->StatusBar1.Click();
  }
  std::unique_ptr<TFormWyniki> f_;
};

// A header with no sizes set: the fields show 2, 0, 2, 4, 4 (the CAD nodes
// have no default); the frame has no underlay, is no plate and has no
// hinges, so only the node and centre rows are offered. The lower arrow
// of the node row goes 2 → 1 and stops at 1, and switches the node icons
// on; OK stores 1 in the header file and in the setting IkonyW.
TEST_F(RozmiarIkon, UnsetSizesShowTheDefaultsAndTheArrowStopsAtOne) {
  TNaglowekZadania& h = Stan().NaglowekZadania;
  h.IkonyWezlow = h.PunktyCAD = h.IkonyElementow = h.IkonyPodpor = h.IkonyPrzegubow = 0;
  ASSERT_FALSE(f_->IkonyWezlow.Checked());
  std::vector<std::string> pola;
  std::vector<bool> widoczne;
  const int otwarte = Dialog([&] { f_->RozmiarIkon.Click(); }, [&](TFormIkony& d) {
    EXPECT_EQ(d.Caption(), "Wielkość ikon");
    for (ui::Edit* e : {&d.EditW, &d.EditC, &d.EditE, &d.EditZ, &d.EditP}) {
      pola.push_back(e->Text());
      widoczne.push_back(e->Visible());
    }
    d.UpDownW.UserClick(ui::btPrev);
    d.UpDownW.UserClick(ui::btPrev);
    EXPECT_EQ(d.EditW.Text(), "1");
    EXPECT_TRUE(d.SpeedButtonW.Down());
    d.ButtonOK.Click();
  });
  ASSERT_EQ(otwarte, 1);
  EXPECT_EQ(pola, (std::vector<std::string>{"2", "0", "2", "4", "4"}));
  EXPECT_EQ(widoczne, (std::vector<bool>{true, false, true, false, false}));
  EXPECT_TRUE(f_->IkonyWezlow.Checked());
  EXPECT_EQ(NaglowekPliku().IkonyWezlow, 1);
  EXPECT_EQ(NaglowekPliku().IkonyElementow, 2);
  std::string s;
  ASSERT_TRUE(CzytajTekstRejestru(std::string(KluczBazowy) + "\\CLOSE", "IkonyW", s));
  EXPECT_EQ(s, "1");
}

// A size typed and confirmed with Enter is taken as it stands (no limit);
// keys other than digits are dropped. "Anuluj" after it puts the sizes
// back in the header file but leaves the node icons switched on. The key I
// of the window opens the same dialog.
TEST_F(RozmiarIkon, TypedSizeAndAnulujPutsTheSizesBack) {
  TNaglowekZadania& h = Stan().NaglowekZadania;
  h.IkonyWezlow = 3;
  h.IkonyElementow = 5;
  ui::KeyChar I = 'I';
  const int otwarte = Dialog([&] { f_->ButtonZamknijKeyPress(I); }, [&](TFormIkony& d) {
    EXPECT_EQ(d.EditW.Text(), "3");
    EXPECT_EQ(d.EditE.Text(), "5");
    d.EditE.SetText("");
    for (ui::KeyChar k : {U'1', U'x', U'2'}) {
      ui::KeyChar c = k;
      d.EditE.OnKeyPress(&d.EditE, c);
      if (c != 0) d.EditE.SetText(d.EditE.Text() + static_cast<char>(c));
    }
    EXPECT_TRUE(d.LabelEnter.Visible());
    ui::KeyChar enter = '\r';
    d.EditE.OnKeyPress(&d.EditE, enter);
    EXPECT_FALSE(d.LabelEnter.Visible());
    EXPECT_EQ(Stan().NaglowekZadania.IkonyElementow, 12);
    // The centres of the bars marked by squares 12 pixels wide about the
    // middles of their end nodes on the screen.
    EXPECT_TRUE(d.SpeedButtonE.Down());
    ui::RecordingCanvas& c = RysunekOkna(*f_);
    c.Clear();
    f_->PaintBoxSzkicPaint();
    const Wyniki& w = Stan();
    int srodki = 0;
    for (const TPret& p : w.ElementyPretowe) {
      const ui::TPoint a = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(p.Wezel1 - 1));
      const ui::TPoint b = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(p.Wezel2 - 1));
      const double mx = (a.X + b.X) / 2.0, my = (a.Y + b.Y) / 2.0;
      for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::Rectangle)) {
        const ui::TRect& r = op->Rect;
        if (r.Right - r.Left == 12 && r.Bottom - r.Top == 12 && std::abs(r.Left + 6 - mx) <= 1 &&
            std::abs(r.Top + 6 - my) <= 1) {
          ++srodki;
          break;
        }
      }
    }
    EXPECT_EQ(srodki, static_cast<int>(w.ElementyPretowe.size())) << c.Listing();
    d.UpDownW.UserClick(ui::btNext);
    EXPECT_EQ(Stan().NaglowekZadania.IkonyWezlow, 4);
    d.SpeedButtonAbort.Click();
  });
  ASSERT_EQ(otwarte, 1);
  EXPECT_EQ(Stan().NaglowekZadania.IkonyWezlow, 3);
  EXPECT_EQ(NaglowekPliku().IkonyWezlow, 3);
  EXPECT_EQ(NaglowekPliku().IkonyElementow, 5);
  EXPECT_TRUE(f_->IkonyWezlow.Checked()) << "the arrow switched the icons on";
  EXPECT_TRUE(Stan().Rysunek.IkonyPretow.empty()) << "the centre preview ends without a pick";
}

// A task with point hinges (.PGP) offers the hinge row; its size goes to
// the setting IkonyP on OK (the hinge size, not the node size), and its
// arrow switches the hinges on.
TEST_F(RozmiarIkon, HingeRowOfATaskWithHingesKeepsItsOwnSizeInTheSettings) {
  { std::ofstream(Sciezka("Rama", "PGP"), std::ios::binary); }
  TNaglowekZadania& h = Stan().NaglowekZadania;
  h.IkonyWezlow = 3;
  h.IkonyPrzegubow = 6;
  const int otwarte = Dialog([&] { f_->RozmiarIkon.Click(); }, [&](TFormIkony& d) {
    EXPECT_TRUE(d.EditP.Visible());
    EXPECT_EQ(d.EditP.Text(), "6");
    d.UpDownP.UserClick(ui::btNext);
    EXPECT_TRUE(d.SpeedButtonP.Down());
    d.ButtonOK.Click();
  });
  ASSERT_EQ(otwarte, 1);
  EXPECT_TRUE(f_->PrzegubyPokaz.Checked());
  EXPECT_EQ(NaglowekPliku().IkonyPrzegubow, 7);
  std::string s;
  ASSERT_TRUE(CzytajTekstRejestru(std::string(KluczBazowy) + "\\CLOSE", "IkonyP", s));
  EXPECT_EQ(s, "7");
}

// The icons menu opens from the status bar's "Ikony": on the frame it
// offers the bar numbers but not the plane-element numbers, "Markery
// węzłów" only once a coordinate read-out exists, "Masy" not over the
// statics. Its twins run the handlers of the "Pokaż" menu: "Numery prętów"
// ticks "Prętów", "[I] Rozmiar ikon" opens the dialog, "Markery węzłów"
// toggles "Tylko Markery" with its tick.
TEST_F(RozmiarIkon, IconsMenuOffersWhatTheModelHasAndItsTwinsShareTheirHandlers) {
  auto ikony = [this] { OtworzMenuIkon(); };
  ikony();
  EXPECT_TRUE(f_->MenuIkon->NumeryPr.Visible());
  EXPECT_FALSE(f_->MenuIkon->NumeryPl.Visible());
  EXPECT_FALSE(f_->MenuIkon->MarkeryWezlow.Visible());
  EXPECT_FALSE(f_->MenuIkon->IkonyMasy.Visible());
  EXPECT_FALSE(f_->MenuIkon->NumeryPr.Checked());
  f_->MenuIkon->NumeryPr.Click();
  EXPECT_TRUE(f_->NumeryBelek.Checked());
  EXPECT_TRUE(Stan().Rysunek.Pokaz.NumeryBelek);
  EXPECT_TRUE(f_->MenuIkon->NumeryPr.Checked());
  EXPECT_EQ(Dialog([&] { f_->MenuIkon->WymiarIkon.Click(); }, [](TFormIkony& d) { d.ButtonOK.Click(); }), 1);

  TMiejsceOdczytu m{};
  m.Rodzaj = kOdczytWspolrzednych;
  m.Wezel = 1;
  Stan().Rysunek.MiejscaOdczytu.push_back(m);
  ikony();
  ASSERT_TRUE(f_->MenuIkon->MarkeryWezlow.Visible());
  const bool przed = f_->TylkoMarkery.Checked();
  f_->MenuIkon->MarkeryWezlow.Click();
  EXPECT_NE(f_->TylkoMarkery.Checked(), przed);
  EXPECT_EQ(f_->MenuIkon->MarkeryWezlow.Checked(), f_->TylkoMarkery.Checked());
  EXPECT_EQ(Stan().WarstwyPretow.Pokaz.TylkoMarkery, f_->TylkoMarkery.Checked());
}

// Each twin of the icons menu, chosen twice from the opened menu, switches
// its display item and the picture's layer on and then off again, and
// carries the same tick as that item each time. The node systems are
// offered once the task has one (node 2 turned by 30° in .KIW).
TEST_F(RozmiarIkon, EachTwinSwitchesItsDisplayItemOnAndOff) {
  ASSERT_NO_FATAL_FAILURE(OtworzMenuIkon());
  EXPECT_FALSE(f_->MenuIkon->UkladyDlaWezlow.Visible());
  TUkladWezla u{};
  u.Wezel = 2;
  u.Rodzaj = 3;
  u.KatZ = 30;
  ASSERT_EQ(Stan().Plik("KIW", sizeof(TUkladWezla)).ZapiszWszystkie(std::vector<TUkladWezla>{u}), StanPliku::Ok);
  f_ = OtworzOknoWynikow<TFormWyniki>(folder_);
  ASSERT_EQ(Stan().UkladyWezlow.size(), 1u);
  TStanRysunku& r = Stan().Rysunek;
  struct Blizniak {
    ui::MenuItem* ikona;
    ui::MenuItem* pokaz;
    bool* warstwa;
  };
  const Blizniak blizniaki[] = {
      {&f_->MenuIkon->NumeryW, &f_->NumeryWezlow, &r.Pokaz.NumeryWezlow},
      {&f_->MenuIkon->NumeryPr, &f_->NumeryBelek, &r.Pokaz.NumeryBelek},
      {&f_->MenuIkon->IkonaWezla, &f_->IkonyWezlow, &r.Pokaz.IkonyWezlow},
      {&f_->MenuIkon->UkladyDlaWezlow, &f_->UkladyWezlowe, &r.Pokaz.UkladyWezlowe},
  };
  for (const Blizniak& b : blizniaki) {
    SCOPED_TRACE(b.ikona->Caption());
    ASSERT_FALSE(b.pokaz->Checked());
    for (const bool oczekiwane : {true, false}) {
      ASSERT_NO_FATAL_FAILURE(OtworzMenuIkon());
      ASSERT_TRUE(b.ikona->Visible());
      EXPECT_EQ(b.ikona->Checked(), !oczekiwane);
      b.ikona->Click();
      EXPECT_EQ(b.pokaz->Checked(), oczekiwane);
      EXPECT_EQ(b.ikona->Checked(), oczekiwane);
      EXPECT_EQ(*b.warstwa, oczekiwane);
    }
  }
}

// "Układy wsp.ścian" of the icons menu and its twin "Układy ścian" of the
// full "Pokaż" menu are offered only once a support of .POD lies in a wall.
// The frame's first support is put in a wall turned by 30°: the twin draws
// its system at the support's node, x` = (cos 30°, sin 30°, 0), y` =
// (−sin 30°, cos 30°, 0), z` = (0, 0, 1) as the view shows them, arrows of
// 20 pixels times the axes' size in red; chosen again it takes them off.
TEST_F(RozmiarIkon, WallSystemsOfTheIconsMenuDrawTheTurnedSupports) {
  f_->SpeedButtonMenu.Click();
  ASSERT_TRUE(f_->SpeedButtonMenu.Down());
  ASSERT_NO_FATAL_FAILURE(OtworzMenuIkon());
  EXPECT_FALSE(f_->MenuIkon->UkladyDlaScian.Visible());
  f_->SpeedButtonPokaz.Click();
  EXPECT_FALSE(f_->UkladScian.Visible());

  std::vector<TPodpora> pod;
  ASSERT_EQ(Stan().Plik("POD", sizeof(TPodpora)).CzytajWszystkie(pod), StanPliku::Ok);
  ASSERT_FALSE(pod.empty());
  pod[0].Scienna = 1;
  pod[0].Kat = 30;
  ASSERT_EQ(Stan().Plik("POD", sizeof(TPodpora)).ZapiszWszystkie(pod), StanPliku::Ok);
  f_->SpeedButtonPokaz.Click();
  EXPECT_TRUE(f_->UkladScian.Visible());
  ASSERT_NO_FATAL_FAILURE(OtworzMenuIkon());
  ASSERT_TRUE(f_->MenuIkon->UkladyDlaScian.Visible());
  EXPECT_FALSE(f_->MenuIkon->UkladyDlaScian.Checked());
  auto& rys = dynamic_cast<ui::RecordingCanvas&>(f_->PaintBoxSzkic.Canvas());
  rys.Clear();
  f_->MenuIkon->UkladyDlaScian.Click();
  EXPECT_TRUE(f_->UkladScian.Checked());
  EXPECT_TRUE(Stan().Rysunek.Pokaz.UkladScian);

  const TStanRysunku& r = Stan().Rysunek;
  const ui::TPoint P = r.PunktyEkranu.at(static_cast<std::size_t>(Stan().IndeksyWezlow.at(pod[0].Wezel) - 1));
  const double* V = Stan().NaglowekZadania.MacierzWidoku;
  const double L = 20.0 * r.WielkoscOsi, c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
  const double osie[3][3] = {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
  auto strzalki = [&] {
    int n = 0;
    for (const auto& o : osie) {
      const double dx = V[0] * o[0] + V[1] * o[1] + V[2] * o[2], dy = V[3] * o[0] + V[4] * o[1] + V[5] * o[2];
      if (std::hypot(dx, dy) < 1e-6) continue;  // along the line of sight: no shaft
      const double x = P.X + L * dx, y = P.Y - L * dy;
      for (const ui::DrawOp* op : rys.OfKind(ui::DrawKind::LineTo))
        if (op->Points.size() == 2 && op->Points[0].X == P.X && op->Points[0].Y == P.Y &&
            op->Pen.Color == Kolor(Stan(), KolorCzerwony) && std::fabs(op->Points[1].X - x) <= 1 &&
            std::fabs(op->Points[1].Y - y) <= 1) {
          ++n;
          break;
        }
    }
    return n;
  };
  int widoczne = 0;
  for (const auto& o : osie)
    widoczne += std::hypot(V[0] * o[0] + V[1] * o[1] + V[2] * o[2], V[3] * o[0] + V[4] * o[1] + V[5] * o[2]) >= 1e-6;
  ASSERT_GE(widoczne, 2);
  EXPECT_EQ(strzalki(), widoczne) << rys.Listing().substr(0, 4000);
  EXPECT_NE(rys.FindText("x`"), nullptr);

  ASSERT_NO_FATAL_FAILURE(OtworzMenuIkon());
  EXPECT_TRUE(f_->MenuIkon->UkladyDlaScian.Checked());
  rys.Clear();
  f_->MenuIkon->UkladyDlaScian.Click();
  EXPECT_FALSE(f_->UkladScian.Checked());
  EXPECT_EQ(strzalki(), 0);
}

// "Czcionka odczytu (+)" and "Czciionka odczytu (-)" of the icons menu move
// the read-out font by one within 1 to 14 and write the size to the
// setting Czcionka each time: 13 → 14 → 14, then 2 → 1 → 1. With a
// read-out on the sketch the key + does the same as the item.
TEST_F(RozmiarIkon, ReadOutFontItemsStepWithinOneToFourteenAndKeepTheSetting) {
  int& czcionka = Stan().Rysunek.CzcionkaRysunku;
  auto ustawienie = [] {
    std::string s;
    EXPECT_TRUE(CzytajTekstRejestru(std::string(KluczBazowy) + "\\VURODA", "Czcionka", s));
    return s;
  };
  struct Krok {
    int przed;
    ui::MenuItem* pozycja;
    int po;
  };
  const Krok kroki[] = {{13, &f_->MenuIkon->CzcionkaPlus, 14}, {14, &f_->MenuIkon->CzcionkaPlus, 14},
                        {2, &f_->MenuIkon->CzcionkaMinus, 1},  {1, &f_->MenuIkon->CzcionkaMinus, 1}};
  for (const Krok& k : kroki) {
    SCOPED_TRACE(k.pozycja->Caption() + " from " + std::to_string(k.przed));
    czcionka = k.przed;
    ASSERT_NO_FATAL_FAILURE(OtworzMenuIkon());
    ASSERT_TRUE(k.pozycja->Visible());
    k.pozycja->Click();
    EXPECT_EQ(czcionka, k.po);
    EXPECT_EQ(ustawienie(), std::to_string(k.po));
  }
  EXPECT_EQ(f_->MenuIkon->CzcionkaPlus.Caption(), "Czcionka odczytu (+)");
  EXPECT_EQ(f_->MenuIkon->CzcionkaMinus.Caption(), "Czciionka odczytu (-)");

  TMiejsceOdczytu m{};
  m.Rodzaj = kOdczytWspolrzednych;
  m.Wezel = 1;
  Stan().Rysunek.MiejscaOdczytu.push_back(m);
  czcionka = 5;
  ui::KeyChar plus = '+';
  f_->ButtonZamknijKeyPress(plus);
  EXPECT_EQ(czcionka, 6);
  EXPECT_EQ(ustawienie(), "6");
}

}  // namespace
}  // namespace qd6::wyniki::test
