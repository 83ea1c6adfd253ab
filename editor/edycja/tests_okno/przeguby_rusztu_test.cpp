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
#include "editor/edycja/okno/dialog_przegubu.h"
#include "editor/edycja/okno/dialogi_edycji.h"
#include "editor/edycja/okno/edycja_okna.h"
#include "editor/edycja/tests_okno/okno_portalu.h"
#include "platform/tests/uruchom_program.h"
#include "solver/droga/wyniki.h"

namespace qd6::edytor::test {
namespace {

class PrzegubyRusztu : public OknoPortalu {
 protected:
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
  constexpr double P = 10;
  for (const bool definiowany : {false, true}) {
    SCOPED_TRACE(definiowany ? "Przesuw Z" : "Dodaj pręty");
    ui::App().ModalHandler = nullptr;
    auto f = OtworzRameZGory({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, TypModeluZadania::Ruszt, {{1, 2}, {2, 3}}, {1, 3},
                             [&](Zadanie& z, TNaglowekZadania& h) {
                               PlikiZadania& p = z.Pliki;
                               std::vector<TPret> prety;
                               std::vector<TPodpora> podpory;
                               std::vector<TMaterial> mat;
                               ASSERT_EQ(p.BEL.CzytajWszystkie(prety), StanPliku::Ok);
                               ASSERT_EQ(p.POD.CzytajWszystkie(podpory), StanPliku::Ok);
                               ASSERT_EQ(p.MAT.CzytajWszystkie(mat), StanPliku::Ok);
                               for (auto& b : prety) b.KodOsi = 3;  // as the editor draws grillage bars
                               for (auto& s : podpory[0].Stopnie) s = 0;
                               for (auto& s : podpory[1].Stopnie) s = 0;
                               podpory[0].Stopnie[2] = podpory[0].Stopnie[3] = podpory[0].Stopnie[4] = 1;
                               podpory[1].Stopnie[2] = 1;
                               mat[0].CiezarObjetosciowy = 0;
                               ASSERT_EQ(p.BEL.ZapiszWszystkie(prety), StanPliku::Ok);
                               ASSERT_EQ(p.POD.ZapiszWszystkie(podpory), StanPliku::Ok);
                               ASSERT_EQ(p.MAT.ZapiszWszystkie(mat), StanPliku::Ok);
                               std::filesystem::remove(p.TYG.Nazwa());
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
                               const std::vector<TSilaSkupiona> sku{{2, 2, {0, 0, -static_cast<float>(P)}, {}}};
                               ASSERT_EQ(p.SKU.ZapiszWszystkie(sku), StanPliku::Ok);
                               h.LiczbaSchematow = 2;
                             });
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
    // The calculation writes the solver's files; the solver then runs on its own.
    ASSERT_NO_FATAL_FAILURE(ProgramyZastepcze());

    auto uruchom = [&](const std::string& program, const std::string& skrypt) {
      const testy::WynikProgramu r =
          testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/" + program, {"Test"}, folder_.string(), skrypt);
      EXPECT_EQ(r.Kod, 0) << program << ": " << r.Bledy;
      return r.Kod == 0;
    };
    ASSERT_TRUE(uruchom("Tobrin6", "program Tobrin6\nclick TFormDane.SpeedButtonOblicz\n"));
    ASSERT_TRUE(uruchom("Kalder6", "program Kalder6\nclick TFormSolver.ButtonLicz\n"));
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

}  // namespace
}  // namespace qd6::edytor::test
