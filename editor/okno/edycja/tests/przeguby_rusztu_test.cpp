// A hinge drawn in a grillage, calculated as the user does it: the bar is
// drawn in the real window with "Przeguby" ticked in "Dodaj pręty", the
// real Tobrin6 calculates, the real Kalder6 solves, and the forces read
// back are held against statics by hand.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "editor/okno/edycja/dialog_przegubu.h"
#include "editor/okno/edycja/dialogi_edycji.h"
#include "editor/okno/edycja/dialogi_lukow.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/tests/okno_portalu.h"
#include "platform/tests/uruchom_program.h"
#include "solver/tests/droga/wyniki.h"

namespace qd6::edytor::test {
namespace {

class PrzegubyRusztu : public OknoPortalu {
 protected:
  // The grillage beam along X of nodes (0, 0), (1, 0), (2, 0) and bars 1-2
  // and 2-3 drawn as the editor draws them (axis code 3), node 1 fixed (uz,
  // rx, ry), with `walec` node 3 on a roller (uz); a weightless material,
  // the self-weight case and case 2 of P = 10 kN downwards at node `wezel`.
  std::unique_ptr<TFormDane> OtworzRuszt(int wezel, bool walec) {
    return OtworzRameZGory(
        {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, TypModeluZadania::Ruszt, {{1, 2}, {2, 3}},
        walec ? std::vector<int>{1, 3} : std::vector<int>{1}, [&](Zadanie& z, TNaglowekZadania& h) {
          PlikiZadania& p = z.Pliki;
          std::vector<TPret> prety;
          std::vector<TPodpora> podpory;
          std::vector<TMaterial> mat;
          ASSERT_EQ(p.BEL.CzytajWszystkie(prety), StanPliku::Ok);
          ASSERT_EQ(p.POD.CzytajWszystkie(podpory), StanPliku::Ok);
          ASSERT_EQ(p.MAT.CzytajWszystkie(mat), StanPliku::Ok);
          for (auto& b : prety) b.KodOsi = 3;  // as the editor draws grillage bars
          for (auto& pd : podpory)
            for (auto& s : pd.Stopnie) s = 0;
          podpory[0].Stopnie[2] = podpory[0].Stopnie[3] = podpory[0].Stopnie[4] = 1;
          if (walec) podpory[1].Stopnie[2] = 1;
          mat[0].CiezarObjetosciowy = 0;
          ASSERT_EQ(p.BEL.ZapiszWszystkie(prety), StanPliku::Ok);
          ASSERT_EQ(p.POD.ZapiszWszystkie(podpory), StanPliku::Ok);
          ASSERT_EQ(p.MAT.ZapiszWszystkie(mat), StanPliku::Ok);
          std::filesystem::remove(p.TYG.Nazwa());
          std::filesystem::remove(p.KON.Nazwa());
          std::vector<TSchematObciazen> war;
          ASSERT_EQ(p.WAR.CzytajWszystkie(war), StanPliku::Ok);
          // The self-weight case stays (of nothing); case 2 holds P.
          TSchematObciazen sily = war[0];
          sily.Nazwa.Ustaw("Siła");
          sily.Grawitacja[2] = 0;
          sily.SilySkupione = 1;
          sily.Atrybut = Zmienny;
          war.push_back(sily);
          ASSERT_EQ(p.WAR.ZapiszWszystkie(war), StanPliku::Ok);
          const std::vector<TSilaSkupiona> sku{{wezel, 2, {0, 0, -static_cast<float>(kP)}, {}}};
          ASSERT_EQ(p.SKU.ZapiszWszystkie(sku), StanPliku::Ok);
          h.LiczbaSchematow = 2;
        });
  }
  // The real Tobrin6 calculates and the real Kalder6 solves the task.
  void Licz() {
    // The calculation writes the solver's files; the solver then runs on its own.
    ASSERT_NO_FATAL_FAILURE(ProgramyZastepcze());
    for (const char* program : {"Tobrin6", "Kalder6"}) {
      const std::string skrypt = std::string("program ") + program +
                                 (std::string(program) == "Tobrin6" ? "\nclick TFormDane.SpeedButtonOblicz\n"
                                                                    : "\nclick TFormSolver.ButtonLicz\n");
      const testy::WynikProgramu r =
          testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/" + program, {"Test"}, folder_.string(), skrypt);
      ASSERT_EQ(r.Kod, 0) << program << ": " << r.Bledy;
    }
  }
  static constexpr double kP = 10;
  // A click at the middle of bar n on the sketch.
  static void KliknijPret(TFormDane& f, int n) {
    const TPret& p = StanEdytora().ElementyPretowe[n - 1];
    const ui::TPoint a = StanEdytora().Widok.PunktyWezlow[p.Wezel1 - 1];
    const ui::TPoint b = StanEdytora().Widok.PunktyWezlow[p.Wezel2 - 1];
    Kliknij(f, (a.X + b.X) / 2, (a.Y + b.Y) / 2);
  }
};

// A grillage beam along X: node 1 (0, 0) fixed (uz, rx, ry), node 2 (1, 0)
// free, node 3 (2, 0) on a roller (uz); P = 10 kN downwards at node 2, a
// weightless material; bars 1-2 and 2-3 drawn as the editor draws them
// (axis code 3). A hinge at bar 2-3's end at node 2 that releases either
// its bending or its vertical shear leaves bar 2-3 nothing to carry: with
// no moment at the roller and none (or no shear) at the hinge, the moment
// is zero along it. By hand: bar 2-3 has no moment and no shear, the
// roller no reaction, and bar 1-2 is a cantilever: V = P = 10 kN, M = P·1 m
// = 10 kNm at node 1 and 0 at node 2. (Without the hinge the beam is
// propped: the roller takes 5P/16 = 3,125 kN and node 1 the moment
// 3·P·2/16 = 3,75 kNm.) The hinges: the beam hinge "Przeguby" of "Dodaj
// pręty" stores, put from the stored type's submenu, and a defined hinge
// with its box "Przesuw Z" ticked.
TEST_F(PrzegubyRusztu, HingeReleasesTheBendingOrTheVerticalShear) {
  constexpr double P = kP;
  for (const bool definiowany : {false, true}) {
    SCOPED_TRACE(definiowany ? "Przesuw Z" : "Dodaj pręty");
    ui::App().ModalHandler = nullptr;
    auto f = OtworzRuszt(2, true);
    ASSERT_EQ(E().TypModelu(), TypModeluZadania::Ruszt);
    if (!definiowany) {
      E().Edycja.PrzegubyNowychPretow = false;
      bool ok = false;
      ui::App().ModalHandler = [&](ui::Form& d) {
        auto* dp = dynamic_cast<TFormPrzRamy*>(&d);
        if (!dp) return;
        if (!dp->CheckBoxPrg.Checked()) dp->CheckBoxPrg.Click();
        dp->ButtonOK.Click();
        ok = true;
      };
      f->EdycjaGeometrii->DodajPret.Click();
      ASSERT_TRUE(ok);
      // The dialog's hinge is stored as a type; the chain is left without
      // a bar, and the stored type is put from its submenu.
      f->SpeedButtonZakoncz.Click();
      ASSERT_EQ(E().NumerTypu, 1);
      if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
      f->SpeedButtonPrzeg.Click();
      auto* typ = dynamic_cast<ui::MenuItem*>(f->FindComponent("ZadajTyp1"));
      ASSERT_NE(typ, nullptr);
      typ->Click();
    } else {
      // The one box captioned "Przesuw Z" ticked, the others left free.
      int przesuw = 0;
      ui::App().ModalHandler = [&](ui::Form& d) {
        auto* o = dynamic_cast<TFormOpisPrg*>(&d);
        if (!o) return;
        for (ui::CheckBox* c : {&o->CheckBoxX, &o->CheckBoxY, &o->CheckBoxZ, &o->CheckBoxXx, &o->CheckBoxYy,
                                &o->CheckBoxZz}) {
          c->SetChecked(false);
          if (c->Visible() && c->Caption() == "Przesuw Z") c->SetChecked(true), ++przesuw;
        }
        o->ButtonOK.Click();
      };
      if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
      f->SpeedButtonPrzeg.Click();
      ASSERT_TRUE(f->EdycjaGeometrii->DefiniowanyPrg.Visible());
      f->EdycjaGeometrii->DefiniowanyPrg.Click();
      ASSERT_EQ(przesuw, 1);
    }
    // The bar, then the node.
    KliknijPret(*f, 2);
    ASSERT_EQ(E().Edycja.Polecenie, PolecenieEdycji::PrzegubyWezly);
    KliknijWezel(*f, 2);
    f->SpeedButtonZakoncz.Click();
    // "M" up again: the calculation then takes linear statics without asking.
    if (f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
    std::vector<TPret> prety;
    ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(prety), StanPliku::Ok);
    ASSERT_EQ(prety.size(), 2u);
    EXPECT_EQ(std::vector<int>({prety[0].Koniec1, prety[0].Koniec2, prety[1].Koniec1, prety[1].Koniec2}),
              (std::vector<int>{0, 0, 1, 0}));
    f.reset();
    ASSERT_NO_FATAL_FAILURE(Licz());
    const droga::Wyniki w(folder_, 2);
    w.Rownowaga(2, {0, 0, -P}, 1e-3);
    EXPECT_NEAR(w.R(1, 2, 2), P, 1e-3);
    EXPECT_NEAR(w.R(3, 2, 2), 0, 1e-3);
    // Bar forces in the bar's axes, y' vertical: shear in the second, bending
    // in the sixth place.
    const TWynikPreta& b1 = w.Pret(1, 2);
    EXPECT_NEAR(std::fabs(b1.SilyPoczatek[1]), P, 1e-3);
    EXPECT_NEAR(std::fabs(b1.SilyPoczatek[5]), P * 1.0, 1e-3);
    EXPECT_NEAR(b1.SilyKoniec[5], 0, 1e-3);
    const TWynikPreta& b2 = w.Pret(2, 2);
    for (int c : {1, 5}) {
      EXPECT_NEAR(b2.SilyPoczatek[c], 0, 1e-3) << c;
      EXPECT_NEAR(b2.SilyKoniec[c], 0, 1e-3) << c;
    }
  }
}

// An end zone of a grillage cantilever: bars 1-2 and 2-3 along X, node 1
// fixed, P = 10 kN down at the tip node 3 (L = 2 m); "Zadaj końce.." gives
// the first bar's end at node 1 a zone of a = 0,25 m (a quarter of the
// 1 m bar, the longest a zone may be) whose bending stiffness is 0,5 times
// the bar's. A grillage bar bends about its horizontal z' axis, so the
// dialog offers that multiplier. By hand (unit load at the tip, M = P (L -
// x)): u = P/(3EI) · (2 (L³ - (L - a)³) + (L - a)³) = P/(3EI) · 10,640625
// with EI = 3e7 kPa · 9e-4 m4 = 27000 kNm2 (E = 30000 MPa, the section's
// Jz = 90000 cm4): 1,3137 mm (without the zone 0,9877 mm).
TEST_F(PrzegubyRusztu, EndZoneSoftensTheBendingOfAGrillageBar) {
  constexpr double L = 2, a = 0.25, EI = 3e7 * 9e-4;
  auto f = OtworzRuszt(3, false);
  bool y = true, z = false;
  ui::App().ModalHandler = [&](ui::Form& d) {
    auto* k = dynamic_cast<TFormKonce*>(&d);
    if (!k) return;
    y = k->EditZmy.Visible();
    z = k->EditZmz.Visible();
    k->EditOdl.SetText("0,25 m");
    if (k->EditZmz.Visible()) k->EditZmz.SetText("0,5x");
    if (k->EditZmy.Visible()) k->EditZmy.SetText("0,5x");
    k->ButtonOK.Click();
  };
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  f->SpeedButtonPrzeg.Click();
  auto* konce = dynamic_cast<ui::MenuItem*>(f->FindComponent("ZadajKonce"));
  ASSERT_NE(konce, nullptr);
  konce->Click();
  ui::App().ModalHandler = nullptr;
  EXPECT_FALSE(y);
  EXPECT_TRUE(z);
  KliknijPret(*f, 1);
  ASSERT_EQ(E().Edycja.Polecenie, PolecenieEdycji::PrzegubyWezly);
  KliknijWezel(*f, 1);
  f->SpeedButtonZakoncz.Click();
  if (f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  std::vector<TPret> prety;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(prety), StanPliku::Ok);
  ASSERT_EQ(prety.size(), 2u);
  EXPECT_EQ(prety[0].Koniec1, 101);
  f.reset();
  ASSERT_NO_FATAL_FAILURE(Licz());
  const droga::Wyniki w(folder_, 2);
  w.Rownowaga(2, {0, 0, -kP}, 1e-3);
  EXPECT_TRUE(droga::Blisko(w.U(3, 2, 2), -kP / (3 * EI) * (2 * (L * L * L - std::pow(L - a, 3)) + std::pow(L - a, 3)),
                            1e-3));
  EXPECT_TRUE(droga::Blisko(std::fabs(w.R(1, 4, 2)), kP * L, 1e-6));
}

}  // namespace
}  // namespace qd6::edytor::test
