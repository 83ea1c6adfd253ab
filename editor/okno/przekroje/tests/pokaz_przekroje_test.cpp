// Showing and reading sections: the dialogs "Pokaż przekrój" and "Odczyt
// przekroju", the real Tobrin6 opening the parameters of the section chosen
// or of the picked bar, and the section layer of the sketch on a recording
// canvas.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <set>

#include "common/kolor_mapy.h"
#include "common/plik_zadania.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_przekroju.h"
#include "editor/okno/tests/okno_testowe.h"
#include "editor/okno/przekroje/dialogi_przekrojow.h"
#include "editor/okno/przekroje/pokaz_przekroje.h"
#include "editor/okno/przekroje/przekroje_okna.h"
#include "editor/okno/przekroje/rysunek_przekrojow.h"
#include "editor/przekroje/przekroje.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

using ui::DrawKind;

// Three sections: 1 "Rygiel" (A 100 cm²), 2 "Słup 30x50" (A 1500 cm²,
// Jy = 30·50³/12 = 312500 cm⁴), 3 "Zapas" (A 200 cm², used by no bar).
std::vector<TPrzekroj> TrzyPrzekroje() {
  std::vector<TPrzekroj> p(3);
  const char* nazwy[3] = {"Rygiel", "Słup 30x50", "Zapas"};
  const double A[3] = {100, 1500, 200};
  for (int i = 0; i < 3; ++i) {
    p[i].Nazwa.Ustaw(nazwy[i]);
    p[i].A = A[i];
    p[i].Jy = p[i].Jz = 1000;
    p[i].Jx = 1;  // the parameters dialog keeps 1 in plane frames
  }
  p[1].Jy = 312500;
  p[1].Jz = 112500;
  return p;
}

TMaterial Material(const char* nazwa) {
  TMaterial m{};
  m.Nazwa.Ustaw(nazwa);
  m.E = 30000;
  m.Ni = 0.2;
  return m;
}

class PokazPrzekroje : public TestOkna {
 protected:
  // The portal frame: columns 1 and 3 of section 2, the beam 2 of section 1.
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    ASSERT_EQ(E().Pliki().PRZ.ZapiszWszystkie(TrzyPrzekroje()), StanPliku::Ok);
    std::vector<TPret> b;
    ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
    ASSERT_EQ(b.size(), 3u);
    b[0].Przekroj = b[2].Przekroj = 2;
    b[1].Przekroj = 1;
    ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(b), StanPliku::Ok);
    E().ElementyPretowe = b;
    E().Naglowek().TypModelu = TypModeluZadania::RamaPlaska;
    E().Naglowek().LiczbaPretow = 3;
  }
  // "Pokaż" of the sections with "Wybrane" ticked: the parameters dialog
  // steps from the first section to the next, then is cancelled. `krok`
  // sees the dialog at each of the two steps.
  void KrokujWybrane(const std::function<void(TFormPrzekroj&)>& krok) {
    int kroki = 0;
    ui::App().ModalHandler = [&](ui::Form& f) {
      if (auto* d = dynamic_cast<TFormPokazPrz*>(&f)) {
        d->CheckBoxWybrane.SetChecked(true);
      } else if (auto* d = dynamic_cast<TFormPrzekroj*>(&f)) {
        krok(*d);
        if (++kroki == 1) d->UpDownNr.OnClick(&d->UpDownNr, ui::btNext);
        else d->SpeedButtonAnuluj.Click();
      } else {
        f.SetModalResult(ui::mrCancel);
      }
    };
    TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
    f.SetVisible(true);
    f.SpeedButtonPrzek.Click();
    f.PrzekrojeIGrubosci->PokazPrz.Click();
    ui::App().ModalHandler = nullptr;
  }
  int Uruchom(const std::string& skrypt) {
    wynik_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), skrypt);
    return wynik_.Kod;
  }
  static std::vector<std::string> Wiersze(const ui::ComboBox& c) {
    std::vector<std::string> w;
    for (int i = 0; i < c.Items().Count(); ++i) w.push_back(c.Items()[i]);
    return w;
  }
  testy::WynikProgramu wynik_;
};

// The list of sections, what shows by model type, and which choices close
// the dialog at once.
TEST_F(PokazPrzekroje, DialogListsSectionsAndShowsByModelType) {
  {
    TFormPokazPrz d(E(), 1, false);
    EXPECT_EQ(Wiersze(d.ComboBoxPrz), (std::vector<std::string>{"1.Rygiel", "2.Słup 30x50", "3.Zapas"}));
    EXPECT_EQ(d.Przekroj(), 1);
    EXPECT_TRUE(d.CheckBoxRazem.Visible());
    EXPECT_TRUE(d.CheckBoxKolory.Visible());
    EXPECT_TRUE(d.CheckBoxUklady.Visible());
    EXPECT_FALSE(d.GroupBoxPodwojne.Visible());  // no bar has a second section
    EXPECT_FALSE(d.CheckBoxModel.Checked());     // header byte 2 is 0
    EXPECT_FALSE(d.ComboBoxSkala.Visible());
    d.CheckBoxRazem.SetChecked(true);
    EXPECT_TRUE(d.ComboBoxSkala.Visible());
    EXPECT_EQ(d.Skala(1), 1);
    d.ComboBoxSkala.SetText("20x");
    EXPECT_EQ(d.Skala(1), 20);
    EXPECT_EQ(d.GetModalResult(), ui::mrNone);
    d.ComboBoxPrz.UserSelect(1);
    EXPECT_EQ(d.GetModalResult(), ui::mrOk);
    EXPECT_EQ(d.Przekroj(), 2);
  }
  for (auto pole : {&TFormPokazPrz::CheckBoxWybrane, &TFormPokazPrz::CheckBoxKolory}) {
    TFormPokazPrz d(E(), 1, false);
    (d.*pole).SetChecked(true);
    EXPECT_EQ(d.GetModalResult(), ui::mrOk) << (d.*pole).Caption();
  }
  // A truss offers neither the sections together nor the bar axes; a task
  // of one section offers no colours.
  E().Naglowek().TypModelu = TypModeluZadania::KrataPlaska;
  E().Naglowek().RzutAksonometryczny = 2;
  {
    TFormPokazPrz d(E(), 1, false);
    EXPECT_FALSE(d.CheckBoxRazem.Visible());
    EXPECT_FALSE(d.CheckBoxUklady.Visible());
    EXPECT_TRUE(d.CheckBoxKolory.Visible());
    EXPECT_TRUE(d.CheckBoxModel.Checked());
  }
  ASSERT_EQ(E().Pliki().PRZ.ZapiszWszystkie(std::vector<TPrzekroj>{TrzyPrzekroje()[0]}), StanPliku::Ok);
  TFormPokazPrz d(E(), 1, false);
  EXPECT_FALSE(d.CheckBoxKolory.Visible());
}

// Bars with two sections: "Drugie elementy" moves the box to the first
// section some bar holds as its second one when the chosen one is none's,
// "Pierwsze elementy" likewise for first ones; "Razem" means both.
TEST_F(PokazPrzekroje, FirstAndSecondSectionsOfBars) {
  E().ElementyPretowe[1].Przekroj2 = 3;
  TFormPokazPrz d(E(), 1, false);
  ASSERT_TRUE(d.GroupBoxPodwojne.Visible());
  EXPECT_TRUE(d.RadioButtonRazem.Checked());
  d.RadioButtonDrugie.SetChecked(true);
  EXPECT_EQ(E().Przekroje.WyborPrzekrojowPodwojnych, 2);
  EXPECT_EQ(d.Przekroj(), 3);
  d.RadioButtonPierwsze.SetChecked(true);
  EXPECT_EQ(E().Przekroje.WyborPrzekrojowPodwojnych, 1);
  EXPECT_EQ(d.Przekroj(), 1);
  // A chosen section that is some bar's first one stays chosen.
  d.ComboBoxPrz.SetItemIndex(1);
  d.RadioButtonRazem.SetChecked(true);
  d.RadioButtonPierwsze.SetChecked(true);
  EXPECT_EQ(d.Przekroj(), 2);
  d.RadioButtonRazem.SetChecked(true);
  EXPECT_EQ(E().Przekroje.WyborPrzekrojowPodwojnych, 0);

  // The bars of a section follow the same choice.
  E().WidocznePrety.assign(3, 1);
  struct Przypadek {
    int wybor;
    std::int32_t przekroj;
    std::vector<std::int32_t> prety;
  };
  for (const Przypadek& p : {Przypadek{0, 2, {1, 3}}, Przypadek{0, 3, {2}}, Przypadek{1, 3, {}},
                             Przypadek{2, 3, {2}}, Przypadek{2, 2, {}}, Przypadek{1, 1, {2}}}) {
    E().Przekroje.WyborPrzekrojowPodwojnych = p.wybor;
    EXPECT_EQ(PretyPrzekroju(E(), p.przekroj), p.prety) << p.wybor << " " << p.przekroj;
  }
  E().WidocznePrety[2] = 0;  // a hidden bar is not marked
  E().Przekroje.WyborPrzekrojowPodwojnych = 0;
  EXPECT_EQ(PretyPrzekroju(E(), 2), (std::vector<std::int32_t>{1}));
}

// "materiał pręta" is offered when the task has materials and ticked when
// it has more than one; OK stores the three ticks, "Anuluj" none.
TEST_F(PokazPrzekroje, ReadOutItemsByTheNumberOfMaterials) {
  struct Przypadek {
    int materialy;
    bool dostepny, zaznaczony;
  };
  for (const Przypadek& p : {Przypadek{0, false, false}, Przypadek{1, true, false}, Przypadek{2, true, true}}) {
    std::vector<TMaterial> m;
    for (int i = 0; i < p.materialy; ++i) m.push_back(Material(i == 0 ? "Beton C30/37" : "Stal S235"));
    if (m.empty())
      static_cast<void>(E().Pliki().MAT.Usun());  // a missing file is what the case wants
    else
      ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(m), StanPliku::Ok);
    TFormCzytajPrz d(E());
    EXPECT_EQ(d.CheckBoxMaterial.Enabled(), p.dostepny) << p.materialy;
    EXPECT_EQ(d.CheckBoxMaterial.Checked(), p.zaznaczony) << p.materialy;
  }
  E().Przekroje.OpcjeOdczytuPrzekroju = {true, true, false};
  {
    TFormCzytajPrz d(E());
    d.CheckBoxNumer.SetChecked(false);
    d.SpeedButtonAnuluj.Click();
    EXPECT_EQ(d.GetModalResult(), ui::mrAbort);
  }
  EXPECT_EQ(E().Przekroje.OpcjeOdczytuPrzekroju, (std::array<bool, 3>{true, true, false}));
  TFormCzytajPrz d(E());
  d.CheckBoxNumer.SetChecked(false);
  d.ButtonOK.Click();
  EXPECT_EQ(d.GetModalResult(), ui::mrOk);
  EXPECT_EQ(E().Przekroje.OpcjeOdczytuPrzekroju, (std::array<bool, 3>{false, true, true}));
}

// With the fragment of the column section alone ("Przekroje.." of the
// fragment menu, section 2 the one checked), "Pokaż przekrój.." opens that
// section's parameters at once, without the choice of the sections to show.
TEST_F(PokazPrzekroje, FragmentOfOneSectionOpensItsParametersAtOnce) {
  ASSERT_EQ(Uruchom("program Tobrin6\n"
                    "set TFormDane.SpeedButtonMenu 1\n"
                    "click TFormDane.FragPrz\n"
                    "tick TFormFragMat.CheckListBoxMater 1.Rygiel\n"
                    "tick TFormFragMat.CheckListBoxMater 2.Słup 30x50\n"
                    "click TFormFragMat.ButtonOK\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "click TFormDane.PokazPrz\n"
                    "expect TFormPrzekroj.EditOpis Słup 30x50\n"
                    "expect TFormPrzekroj.EditA 1500 cm^2\n"
                    "click TFormPrzekroj.ButtonOK\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
}

// The real Tobrin6: "Pokaż przekrój.." with the column section chosen in
// the box opens its parameters; "Pełny odczyt" of the left column (a window
// around the left edge) does the same. OK without a change leaves the
// section's values as they were.
TEST_F(PokazPrzekroje, ChosenSectionAndPickedBarOpenTheirParameters) {
  ASSERT_EQ(Uruchom("program Tobrin6\n"
                    "set TFormDane.SpeedButtonMenu 1\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "click TFormDane.PokazPrz\n"
                    "choose TFormPokazPrz.ComboBoxPrz 2.Słup 30x50\n"
                    "expect TFormPrzekroj.EditOpis Słup 30x50\n"
                    "expect TFormPrzekroj.EditA 1500 cm^2\n"
                    "click TFormPrzekroj.ButtonOK\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "click TFormDane.PelnyOdcPrz\n"
                    "mouse TFormDane.PaintBoxSzkic down 2 2\n"
                    "mouse TFormDane.PaintBoxSzkic up 300 1000\n"
                    "expect TFormPrzekroj.EditA 1500 cm^2\n"
                    "click TFormPrzekroj.SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  std::vector<TPrzekroj> p;
  ASSERT_EQ(E().Pliki().PRZ.CzytajWszystkie(p), StanPliku::Ok);
  const std::vector<TPrzekroj> wzor = TrzyPrzekroje();
  ASSERT_EQ(p.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(p[i].Nazwa.Tekst(), wzor[i].Nazwa.Tekst());
    EXPECT_EQ(p[i].A, wzor[i].A);
    EXPECT_EQ(p[i].Jy, wzor[i].Jy);
    EXPECT_EQ(p[i].Jz, wzor[i].Jz);
  }
}



// What is typed in the parameters dialog is stored, whichever way it was
// opened. Section 2 made a computed one (an outline in its description file
// Test.002, two records): renamed from "Pokaż przekrój..", its record takes
// the whole new name (24 characters, within the record's 40) and its
// description file the first 20 in both records, the outline staying; the
// values nobody touched keep their own digits (A = 1234.567 cm² is shown as
// "1235 cm^2" and stays 1234.567). Then "Pełny odczyt" of the left column
// (section 2 too) with the first two digits of Jy′ typed over: "312500"
// becomes "402500".
TEST_F(PokazPrzekroje, TypedNameAndValuesAreStoredFromEveryOpening) {
  std::vector<TPrzekroj> p = TrzyPrzekroje();
  p[1].MaZarys = 1;
  p[1].A = 1234.567;
  p[1].Jy = 312500.4;
  p[1].LiczbaPunktow = 4;
  const double punkty[4][2] = {{-150, -250}, {150, -250}, {150, 250}, {-150, 250}};
  for (int i = 0; i < 4; ++i) p[1].Punkty[i][0] = punkty[i][0], p[1].Punkty[i][1] = punkty[i][1];
  ASSERT_EQ(E().Pliki().PRZ.ZapiszWszystkie(p), StanPliku::Ok);
  std::vector<TRekordPrzekrojuPlik> r(2);
  std::memset(static_cast<void*>(r.data()), 0, r.size() * sizeof(TRekordPrzekrojuPlik));
  r[0].UstawRodzajPrzekroju(StronaPrzekroju::Proste);
  r[0].Parametry.Opis.Ustaw("Słup 30x50");
  r[0].Parametry.A = 1234.567;
  const double rogi[5][2] = {{-150, -250}, {150, -250}, {150, 250}, {-150, 250}, {-150, -250}};
  for (int i = 0; i < 5; ++i) r[1].Zarys[i] = {rogi[i][0], rogi[i][1]};
  r[1].LiczbaPunktow = 5;
  const PlikZadania opis(E().zadanie.PlikWFolderze("Test.002"), sizeof(TRekordPrzekrojuPlik));
  ASSERT_EQ(opis.ZapiszWszystkieSurowe(r.data(), 2), StanPliku::Ok);

  ASSERT_EQ(Uruchom("program Tobrin6\n"
                    "set TFormDane.SpeedButtonMenu 1\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "click TFormDane.PokazPrz\n"
                    "choose TFormPokazPrz.ComboBoxPrz 2.Słup 30x50\n"
                    "expect TFormPrzekroj.EditA 1235 cm^2\n"
                    "expect TFormPrzekroj.SpeedButtonPrz 1\n"
                    "key TFormPrzekroj.EditOpis End\n"
                    "type TFormPrzekroj.EditOpis \" słupy skrajne\"\n"
                    "click TFormPrzekroj.ButtonOK\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  std::vector<TPrzekroj> q;
  ASSERT_EQ(E().Pliki().PRZ.CzytajWszystkie(q), StanPliku::Ok);
  ASSERT_EQ(q.size(), 3u);
  EXPECT_EQ(q[1].Nazwa.Tekst(), "Słup 30x50 słupy skrajne");
  EXPECT_EQ(q[1].A, 1234.567);
  EXPECT_EQ(q[1].Jy, 312500.4);
  EXPECT_EQ(q[1].Jz, 112500);
  EXPECT_EQ(q[1].MaZarys, 1);
  ASSERT_EQ(q[1].LiczbaPunktow, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(q[1].Punkty[i][0], punkty[i][0]);
    EXPECT_EQ(q[1].Punkty[i][1], punkty[i][1]);
  }
  EXPECT_EQ(q[0].Nazwa.Tekst(), "Rygiel");
  EXPECT_EQ(q[2].Nazwa.Tekst(), "Zapas");
  std::vector<TRekordPrzekrojuPlik> o;
  ASSERT_EQ(opis.CzytajWszystkie(o), StanPliku::Ok);
  ASSERT_EQ(o.size(), 2u);
  for (const TRekordPrzekrojuPlik& k : o) EXPECT_EQ(k.Parametry.Opis.Tekst(), "Słup 30x50 słupy skr");
  EXPECT_EQ(o[0].Parametry.A, 1234.567);
  ASSERT_EQ(o[1].LiczbaPunktow, 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(o[1].Zarys[i].x, rogi[i][0]);
    EXPECT_EQ(o[1].Zarys[i].y, rogi[i][1]);
  }

  ASSERT_EQ(Uruchom("program Tobrin6\n"
                    "set TFormDane.SpeedButtonMenu 1\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "click TFormDane.PelnyOdcPrz\n"
                    "mouse TFormDane.PaintBoxSzkic down 2 2\n"
                    "mouse TFormDane.PaintBoxSzkic up 300 1000\n"
                    "expect TFormPrzekroj.EditJy 312500 cm^4\n"
                    "key TFormPrzekroj.EditJy Home\n"
                    "key TFormPrzekroj.EditJy Delete\n"
                    "key TFormPrzekroj.EditJy Delete\n"
                    "type TFormPrzekroj.EditJy 40\n"
                    "expect TFormPrzekroj.EditJy 402500 cm^4\n"
                    "click TFormPrzekroj.ButtonOK\n"
                    "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  ASSERT_EQ(E().Pliki().PRZ.CzytajWszystkie(q), StanPliku::Ok);
  EXPECT_EQ(q[1].Jy, 402500);
  EXPECT_EQ(q[1].A, 1234.567);
  EXPECT_EQ(q[1].Nazwa.Tekst(), "Słup 30x50 słupy skrajne");
}

// Stepping through the sections, "M" carries after the section's number
// and name the materials of its bars: the beam (section 1) is of C30/37,
// the columns (section 2) of C30/37 and C20/25.
TEST_F(PokazPrzekroje, SteppedSectionsNameTheMaterialsOfTheirBars) {
  ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(std::vector<TMaterial>{Material("C30/37"), Material("C20/25")}),
            StanPliku::Ok);
  std::vector<TPret> b = E().ElementyPretowe;
  b[0].Material = b[1].Material = 1;
  b[2].Material = 2;
  ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(b), StanPliku::Ok);
  std::vector<std::string> opisy;
  KrokujWybrane([&opisy](TFormPrzekroj& d) { opisy.push_back(d.SpeedButtonPrz.Caption()); });
  EXPECT_EQ(opisy, (std::vector<std::string>{"1/3 (Rygiel) (C30/37)", "2/3 (Słup 30x50) (Różne mat.)"}));
}

// While the chosen sections are stepped through, the sketch under section
// 1 says "  Przekroj nr 1  "; under section 2 it does not, nor after the
// stepping ends.
TEST_F(PokazPrzekroje, FirstSteppedSectionIsNamedOnTheSketch) {
  std::vector<bool> napis;
  const auto rysuj = [] {
    ui::RecordingCanvas c(StanEdytora().Widok.SzerokoscSzkicu, StanEdytora().Widok.WysokoscSzkicu);
    RysujSzkicModelu(StanEdytora(), nullptr, c, StanEdytora().Widok.SzerokoscSzkicu, StanEdytora().Widok.WysokoscSzkicu);
    return c.FindText("  Przekroj nr 1  ") != nullptr;
  };
  KrokujWybrane([&](TFormPrzekroj&) { napis.push_back(rysuj()); });
  EXPECT_EQ(napis, (std::vector<bool>{true, false}));
  EXPECT_FALSE(rysuj());
}

// "Pokaż wybrane przekroje" opens the first section with arrows that step
// through all three, wrapping from 1 back to 3 and from 3 on to 1.
TEST_F(PokazPrzekroje, ChosenSectionsAreSteppedThroughWithWrapping) {
  ASSERT_EQ(Uruchom("program Tobrin6\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "click TFormDane.PokazPrz\n"
                    "set TFormPokazPrz.CheckBoxWybrane 1\n"
                    "expect TFormPrzekroj.EditA 100 cm^2\n"
                    "click TFormPrzekroj.UpDownNr up\n"
                    "expect TFormPrzekroj.EditOpis Słup 30x50\n"
                    "expect TFormPrzekroj.EditA 1500 cm^2\n"
                    "click TFormPrzekroj.UpDownNr down\n"
                    "click TFormPrzekroj.UpDownNr down\n"
                    "expect TFormPrzekroj.EditOpis Zapas\n"
                    "expect TFormPrzekroj.EditA 200 cm^2\n"
                    "click TFormPrzekroj.UpDownNr up\n"
                    "expect TFormPrzekroj.EditOpis Rygiel\n"
                    "click TFormPrzekroj.SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
}

// "Pokaż razem kolorami" closes the dialog and keeps "Pokaż przekrój.."
// ticked; a second click unticks it without a dialog; "Anuluj" leaves it
// unticked.
TEST_F(PokazPrzekroje, ColoursKeepTheItemTickedUntilClickedAgain) {
  ASSERT_EQ(Uruchom("program Tobrin6\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "click TFormDane.PokazPrz\n"
                    "set TFormPokazPrz.CheckBoxKolory 1\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "expect TFormDane.PokazPrz 1\n"
                    "click TFormDane.PokazPrz\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "expect TFormDane.PokazPrz 0\n"
                    "click TFormDane.PokazPrz\n"
                    "click TFormPokazPrz.SpeedButtonAnuluj\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "expect TFormDane.PokazPrz 0\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
}

// "[V] Układy wsp.prętów" of the dialog switches the main menu's bar axes
// as it is clicked, and key V on OK does the same; "Anuluj" leaves the
// menu as the box left it: key V ticks both, then a click ticks the box
// again (the dialog opens with it off) and V takes both off.
TEST_F(PokazPrzekroje, BarAxesBoxSwitchesTheMainMenuItem) {
  ASSERT_EQ(Uruchom("program Tobrin6\n"
                    "expect TFormDane.UkladyBelek 0\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "click TFormDane.PokazPrz\n"
                    "key TFormPokazPrz.ButtonOK V\n"
                    "expect TFormPokazPrz.CheckBoxUklady 1\n"
                    "click TFormPokazPrz.SpeedButtonAnuluj\n"
                    "expect TFormDane.UkladyBelek 1\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "click TFormDane.PokazPrz\n"
                    "expect TFormPokazPrz.CheckBoxUklady 0\n"
                    "click TFormPokazPrz.CheckBoxUklady\n"
                    "key TFormPokazPrz.ButtonOK V\n"
                    "expect TFormPokazPrz.CheckBoxUklady 0\n"
                    "click TFormPokazPrz.SpeedButtonAnuluj\n"
                    "expect TFormDane.UkladyBelek 0\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
}

// Under the European axis naming the y′ direction dialog is called after
// the axis it sets there, z′.
TEST_F(PokazPrzekroje, DirectionDialogIsCalledAfterTheAxisOfTheNaming) {
  E().Materialy.UkladWspEN = false;
  {
    TFormUstawPrz d(E(), true, true, true, 1);
    EXPECT_EQ(d.Caption(), "Oś y' ");
  }
  E().Materialy.UkladWspEN = true;
  TFormUstawPrz d(E(), true, true, true, 1);
  EXPECT_EQ(d.Caption(), "Oś z`");
}

// A brief read-out in the full range asks for its items first, then the
// bars are picked until "Zakończ"; in the short range it asks nothing.
TEST_F(PokazPrzekroje, BriefReadOutAsksForItemsInTheFullRange) {
  ASSERT_EQ(Uruchom("program Tobrin6\n"
                    "set TFormDane.SpeedButtonMenu 1\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "click TFormDane.OdczytPrz\n"
                    "expect TFormCzytajPrz.CheckBoxNumer 1\n"
                    "click TFormCzytajPrz.ButtonOK\n"
                    "mouse TFormDane.PaintBoxSzkic down 2 2\n"
                    "mouse TFormDane.PaintBoxSzkic up 300 1000\n"
                    "click TFormDane.SpeedButtonZakoncz\n"
                    "set TFormDane.SpeedButtonMenu 0\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "click TFormDane.OdczytPrz\n"
                    "mouse TFormDane.PaintBoxSzkic down 2 2\n"
                    "mouse TFormDane.PaintBoxSzkic up 300 1000\n"
                    "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
}

class RysunekPrzekrojow : public TestOkna {
 protected:
  // The portal frame in the XY plane: columns 1 and 3 of section 2, the
  // beam 2 of section 1; materials 1 "Beton C30/37" and 2 "Stal S235" (the
  // beam's).
  void SetUp() override {
    TestOkna::SetUp();
    TNaglowekZadania& h = E().Naglowek();
    h.TypModelu = TypModeluZadania::RamaPlaska;
    E().WspolrzedneWezlow = {{0, 0, 0}, {0, 3, 0}, {6, 3, 0}, {6, 0, 0}};
    h.LiczbaWezlow = 4;
    const std::uint8_t przekroje[3] = {2, 1, 2};
    for (int i = 0; i < 3; ++i) {
      TPret b{};
      b.Wezel1 = i + 1, b.Wezel2 = i + 2, b.Material = i == 1 ? 2 : 1, b.Przekroj = przekroje[i];
      E().ElementyPretowe.push_back(b);
    }
    h.LiczbaPretow = 3;
    ASSERT_EQ(E().Pliki().PRZ.ZapiszWszystkie(TrzyPrzekroje()), StanPliku::Ok);
    ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(std::vector<TMaterial>{Material("Beton C30/37"), Material("Stal S235")}),
              StanPliku::Ok);
    E().LiczbaPrzekrojow = 3;
    E().WidoczneWezly.assign(4, 1);
    E().WidocznePrety.assign(3, 1);
    StanEdytora().Widok.SzerokoscSzkicu = 400;
    StanEdytora().Widok.WysokoscSzkicu = 300;
    UstawKierunekWidoku(StanEdytora(), false, 3);
    OdswiezSzkic(StanEdytora());
    UstawKoloryRysunku(StanEdytora(), true);
    StanEdytora().Rysunek.PokazPrz = true;
  }
  std::vector<const ui::DrawOp*> Linie(const ui::RecordingCanvas& c, int szerokosc) {
    std::vector<const ui::DrawOp*> v;
    for (const ui::DrawOp* o : c.OfKind(DrawKind::LineTo))
      if (o->Pen.Width == szerokosc) v.push_back(o);
    return v;
  }
};

// The section being shown: its bars in thick purple lines and its number
// and name at the top; with the colours every bar in the colour of its
// section's class, the columns alike, the beam apart.
TEST_F(RysunekPrzekrojow, ShownSectionAndColoursBySection) {
  E().NumerPrzekroju = 2;
  E().Przekroje.PretyPrzekroju = PretyPrzekroju(E(), 2);
  ui::RecordingCanvas c(400, 300);
  RysujSzkicModelu(StanEdytora(), nullptr, c, 400, 300);
  const auto grube = Linie(c, 4);
  ASSERT_EQ(grube.size(), 2u);
  for (const ui::DrawOp* o : grube) {
    EXPECT_EQ(o->Pen.Color, ui::clPurple);
    EXPECT_EQ(o->Points[0].X, o->Points[1].X);  // the columns are vertical
  }
  EXPECT_NE(c.FindText("Przekrój nr: 2 (Słup 30x50)"), nullptr);

  E().NumerPrzekroju = 0;
  E().Przekroje.PrzekrojeKolorami = E().Przekroje.PrzekrojeRazem = true;
  ui::RecordingCanvas k(400, 300);
  RysujSzkicModelu(StanEdytora(), nullptr, k, 400, 300);
  const auto kolorowe = Linie(k, 5);
  ASSERT_EQ(kolorowe.size(), 3u);
  std::map<bool, std::set<ui::Color>> kolory;  // vertical or not
  for (const ui::DrawOp* o : kolorowe) kolory[o->Points[0].X == o->Points[1].X].insert(o->Pen.Color);
  ASSERT_EQ(kolory[true].size(), 1u);
  ASSERT_EQ(kolory[false].size(), 1u);
  // Section 1 is the first class, section 2 the second.
  EXPECT_EQ(*kolory[false].begin(), StanEdytora().Rysunek.SkalaKolorow[1]);
  EXPECT_EQ(*kolory[true].begin(), StanEdytora().Rysunek.SkalaKolorow[2]);
  EXPECT_EQ(Linie(k, 4).size(), 0u);

  // Unticked, nothing of the sections is drawn.
  StanEdytora().Rysunek.PokazPrz = false;
  ui::RecordingCanvas n(400, 300);
  RysujSzkicModelu(StanEdytora(), nullptr, n, 400, 300);
  EXPECT_TRUE(Linie(n, 5).empty());
  EXPECT_TRUE(Linie(n, 4).empty());
}

// The colours of the section classes: without a palette of the task the
// standard list, class 1 black and class 2 aqua (the beam of section 1,
// the columns of section 2); with a .KPR the task's colours in section
// order, record 1 for class 1 (red) and record 2 for class 2 (green).
TEST_F(RysunekPrzekrojow, SectionClassesTakeTheStandardListOrTheTasksPalette) {
  E().Przekroje.PrzekrojeKolorami = E().Przekroje.PrzekrojeRazem = true;
  auto kolory = [&] {
    ui::RecordingCanvas k(400, 300);
    RysujSzkicModelu(StanEdytora(), nullptr, k, 400, 300);
    std::map<bool, std::set<ui::Color>> w;  // vertical or not
    for (const ui::DrawOp* o : Linie(k, 5)) w[o->Points[0].X == o->Points[1].X].insert(o->Pen.Color);
    return w;
  };
  auto w = kolory();
  ASSERT_EQ(w[false].size(), 1u);
  ASSERT_EQ(w[true].size(), 1u);
  EXPECT_EQ(*w[false].begin(), ui::clBlack);
  EXPECT_EQ(*w[true].begin(), ui::clAqua);
  std::vector<TKolorMapy> paleta(20, TKolorMapy::Z(ui::clGray));
  paleta[0] = TKolorMapy::Z(ui::clRed);
  paleta[1] = TKolorMapy::Z(ui::clGreen);
  ASSERT_EQ(PlikZadania(E().zadanie.Sciezka("KPR"), sizeof(TKolorMapy)).ZapiszWszystkie(paleta), StanPliku::Ok);
  w = kolory();
  ASSERT_EQ(w[false].size(), 1u);
  ASSERT_EQ(w[true].size(), 1u);
  EXPECT_EQ(*w[false].begin(), ui::clRed);
  EXPECT_EQ(*w[true].begin(), ui::clGreen);
}

// The brief read-out labels: the lines of the items chosen ("Prz " and the
// number, the name, the bar's material), a double bar's second section
// and material after them; the material named only in a task of several.
// Drawn as a yellow box beside the beam's midpoint, only while "Pokaż
// odczyty" is on.
TEST_F(RysunekPrzekrojow, ReadOutLabelsHoldTheChosenItems) {
  using Linie = std::vector<std::string>;
  struct Przypadek {
    std::int32_t pret, znacznik;
    Linie linie;
  };
  const Przypadek przypadki[] = {{2, 7, {"Prz 1", "Rygiel", "Stal S235"}},
                                 {2, 1, {"Prz 1"}},
                                 {3, 2, {"Słup 30x50"}},
                                 {3, 6, {"Słup 30x50", "Beton C30/37"}},
                                 {1, 3, {"Prz 2", "Słup 30x50"}}};
  for (const Przypadek& p : przypadki)
    EXPECT_EQ(EtykietaPrzekroju(E(), p.pret, p.znacznik), p.linie) << p.pret << " " << p.znacznik;
  // A second section with a second material makes the column a double bar.
  E().ElementyPretowe[0].Przekroj2 = 3;
  E().ElementyPretowe[0].Material2 = 2;
  EXPECT_EQ(EtykietaPrzekroju(E(), 1, 3), (Linie{"Prz 2", "Słup 30x50", "3.Zapas", "Stal S235"}));
  // No section, no label.
  E().ElementyPretowe[2].Przekroj = 0;
  EXPECT_TRUE(EtykietaPrzekroju(E(), 3, 7).empty());
  E().ElementyPretowe[2].Przekroj = 2;

  TOdczytRysunku o{};
  o.Rodzaj = OdczytPrzekroju;
  o.Numer = 2;
  o.Znacznik = 3;
  StanEdytora().Opisy.OdczytyRysunku.push_back(o);
  UstawOdczytyPrzekrojow(E(), true);
  ui::RecordingCanvas c(400, 300);
  RysujSzkicModelu(StanEdytora(), nullptr, c, 400, 300);
  const ui::DrawOp* t = c.FindText("Prz 1");
  ASSERT_NE(t, nullptr);
  EXPECT_NE(c.FindText("Rygiel"), nullptr);
  // The box round the lines is yellow and lies to the right of and below
  // the beam's midpoint, between the columns.
  ui::TPoint a, b;
  ASSERT_TRUE(PunktyPreta(StanEdytora(), 2, a, b));
  bool ramka = false;
  for (const ui::DrawOp* r : c.OfKind(DrawKind::Rectangle))
    if (r->Brush.Color == ui::clYellow && r->Rect.Left <= t->Points[0].X && r->Rect.Right > t->Points[0].X &&
        r->Rect.Left >= (a.X + b.X) / 2 && r->Rect.Top >= (a.Y + b.Y) / 2)
      ramka = true;
  EXPECT_TRUE(ramka);
  // "Pokaż odczyty" unticked: the labels are kept but not drawn.
  UstawOdczytyPrzekrojow(E(), false);
  ui::RecordingCanvas bez(400, 300);
  RysujSzkicModelu(StanEdytora(), nullptr, bez, 400, 300);
  EXPECT_EQ(bez.FindText("Prz 1"), nullptr);
  EXPECT_EQ(StanEdytora().Opisy.OdczytyRysunku.size(), 1u);
  // A task of one material names none.
  ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(std::vector<TMaterial>{Material("Beton C30/37")}), StanPliku::Ok);
  EXPECT_EQ(EtykietaPrzekroju(E(), 3, 6), (Linie{"Słup 30x50"}));
}

// Timber members: the left column and the beam linked into one member of
// 9 m are one lime line from node 1 to node 3, shortened by 10 px at each
// end; the right column, with a length of its own and no links, a line
// between its own nodes. The length read-out labels the beam "dd=9m", only
// while its "Pokaż odczyty" is on.
TEST_F(RysunekPrzekrojow, TimberMembersAndTheirLengthLabels) {
  auto& b = E().ElementyPretowe;
  b[0].DlugoscKonstrukcyjna = b[1].DlugoscKonstrukcyjna = 9;
  b[0].NastepnyWLancuchu = 2, b[1].PoprzedniWLancuchu = 1;
  b[2].DlugoscKonstrukcyjna = 3;
  TOdczytRysunku o{};
  o.Rodzaj = OdczytDlugosciDrewna;
  o.Numer = 2;
  StanEdytora().Opisy.OdczytyRysunku.push_back(o);
  UstawCzlonyDrewna(E(), true);
  ui::RecordingCanvas c(400, 300);
  RysujSzkicModelu(StanEdytora(), nullptr, c, 400, 300);
  UstawCzlonyDrewna(E(), false);
  std::vector<const ui::DrawOp*> czlony;
  for (const ui::DrawOp* l : c.OfKind(DrawKind::LineTo))
    if (l->Pen.Width == 3 && l->Pen.Color == ui::clLime) czlony.push_back(l);
  ASSERT_EQ(czlony.size(), 2u);
  const auto& px = StanEdytora().Widok.PunktyWezlow;
  // Node 1 to node 3: 20 px shorter than the chord, about its middle.
  const double t = std::hypot(px[2].X - px[0].X, px[2].Y - px[0].Y);
  const double dl = std::hypot(czlony[0]->Points[1].X - czlony[0]->Points[0].X,
                               czlony[0]->Points[1].Y - czlony[0]->Points[0].Y);
  EXPECT_NEAR(dl, t - 20, 1.5);
  EXPECT_NEAR((czlony[0]->Points[0].X + czlony[0]->Points[1].X) / 2.0, (px[0].X + px[2].X) / 2.0, 1);
  EXPECT_EQ(c.FindText("dd=9m"), nullptr);

  UstawOdczytyDlugosciDrewna(E(), true);
  ui::RecordingCanvas d(400, 300);
  RysujSzkicModelu(StanEdytora(), nullptr, d, 400, 300);
  UstawOdczytyDlugosciDrewna(E(), false);
  EXPECT_NE(d.FindText("dd=9m"), nullptr);
  EXPECT_EQ(d.FindText("dd=3m"), nullptr);
}

// On OK of the section dialog the key V switches the bars' axes ("Układ")
// on and off again; the dialog of a section with an outline shows it.
TEST_F(PokazPrzekroje, KeyVOnOkSwitchesTheBarAxes) {
  std::vector<TPrzekroj> p = TrzyPrzekroje();
  p[1].MaZarys = 1;
  p[1].LiczbaPunktow = 4;
  const double punkty[4][2] = {{-150, -250}, {150, -250}, {150, 250}, {-150, 250}};
  for (int i = 0; i < 4; ++i) p[1].Punkty[i][0] = punkty[i][0], p[1].Punkty[i][1] = punkty[i][1];
  ASSERT_EQ(E().Pliki().PRZ.ZapiszWszystkie(p), StanPliku::Ok);
  ASSERT_EQ(Uruchom("program Tobrin6\n"
                    "set TFormDane.SpeedButtonMenu 1\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "click TFormDane.PokazPrz\n"
                    "choose TFormPokazPrz.ComboBoxPrz 2.Słup 30x50\n"
                    "expect TFormPrzekroj.CheckBoxUklad 0\n"
                    "key TFormPrzekroj.ButtonOK V\n"
                    "expect TFormPrzekroj.CheckBoxUklad 1\n"
                    "key TFormPrzekroj.ButtonOK V\n"
                    "expect TFormPrzekroj.CheckBoxUklad 0\n"
                    "click TFormPrzekroj.ButtonOK\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
}

}  // namespace
}  // namespace qd6::edytor::test
