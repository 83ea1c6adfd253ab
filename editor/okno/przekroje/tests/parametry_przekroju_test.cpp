// The section parameters dialog under the two axis conventions: the EN
// convention calls y′ what the record keeps as z′, so the shear areas and
// moments of inertia are shown exchanged and typed values go back to the
// offsets they were shown from; the record keeps its meaning.
#include <cstring>
#include <fstream>

#include "common/rekordy_przekroju.h"
#include "common/zadanie.h"
#include "editor/edytor.h"
#include "editor/okno/tests/okno_testowe.h"
#include "editor/okno/przekroje/dialogi_przekrojow.h"
#include "ui/aplikacja.h"
#include "ui/skrypt.h"
#include "common/rejestr.h"

namespace qd6::edytor::test {
namespace {

class ParametryPrzekroju : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    E().Naglowek().TypModelu = TypModeluZadania::Rama3D;
    TPrzekroj& p = E().Przekroje.BiezacyPrzekroj;
    p = {};
    p.Nazwa.Ustaw("Dwuteownik");
    p.A = 50, p.Ay = 12, p.Az = 30, p.Jx = 20, p.Jy = 600, p.Jz = 8000;
  }
};

TEST_F(ParametryPrzekroju, EnConventionShowsAndStoresTheAxesExchanged) {
  struct Przypadek {
    bool en;
    const char *ay, *az, *jy, *jz;
  } przypadki[] = {{false, "12 cm^2", "30 cm^2", "600 cm^4", "8000 cm^4"},
                   {true, "30 cm^2", "12 cm^2", "8000 cm^4", "600 cm^4"}};
  for (const Przypadek& k : przypadki) {
    SCOPED_TRACE(k.en ? "EN" : "PN-B");
    E().Materialy.UkladWspEN = k.en;
    TFormPrzekroj d(E(), false);
    EXPECT_EQ(d.EditAy.Text(), k.ay);
    EXPECT_EQ(d.EditAz.Text(), k.az);
    EXPECT_EQ(d.EditJy.Text(), k.jy);
    EXPECT_EQ(d.EditJz.Text(), k.jz);
    // The field shown as Jz′ changed: under EN it is the record's Jy′.
    d.EditJz.SetText("700 cm^4");
    d.ButtonOK.Click();
    const WartosciPrzekroju& w = d.Wartosci;
    EXPECT_EQ(w.Ay, 12);
    EXPECT_EQ(w.Az, 30);
    EXPECT_EQ(w.Jy, k.en ? 700 : 600);
    EXPECT_EQ(w.Jz, k.en ? 8000 : 700);
    EXPECT_EQ(w.Jx, 20);
  }
}

// Seen at a bar turned by a quarter turn (the full read-out) the axes are
// exchanged once more: under PN-B Jy′ shows the record's Jz′, under EN the
// record's own Jy′.
TEST_F(ParametryPrzekroju, QuarterTurnedBarExchangesTheAxesOnceMore) {
  for (bool en : {false, true}) {
    SCOPED_TRACE(en ? "EN" : "PN-B");
    E().Materialy.UkladWspEN = en;
    TFormPrzekroj d(E(), false, true);
    EXPECT_EQ(d.EditJy.Text(), en ? "600 cm^4" : "8000 cm^4");
    EXPECT_EQ(d.EditAy.Text(), en ? "12 cm^2" : "30 cm^2");
  }
}

// A section from the section program: its outline shows; "M" carries the
// section's number of all and its name, and raised it leaves the outline
// alone (the values hidden) until pressed again; the scale box sets the
// magnification of the outlines along the bars and redraws.
TEST_F(ParametryPrzekroju, OutlineWithTheFullRangeButtonAndScale) {
  TPrzekroj p = E().Przekroje.BiezacyPrzekroj;
  p.MaZarys = 1;
  ASSERT_EQ(E().Pliki().PRZ.ZapiszWszystkie(std::vector<TPrzekroj>{p}), StanPliku::Ok);
  std::vector<TRekordPrzekrojuPlik> r(2);
  std::memset(static_cast<void*>(r.data()), 0, r.size() * sizeof(TRekordPrzekrojuPlik));
  r[0].UstawRodzajPrzekroju(StronaPrzekroju::Proste);
  const double rogi[5][2] = {{-100, -150}, {100, -150}, {100, 150}, {-100, 150}, {-100, -150}};
  for (int i = 0; i < 5; ++i) r[1].Zarys[i] = {rogi[i][0], rogi[i][1]};
  r[1].LiczbaPunktow = 5;
  ASSERT_EQ(PlikZadania(E().zadanie.PlikWFolderze(NazwaPlikuNumerowana(E().zadanie.Nazwa, 1)),
                        sizeof(TRekordPrzekrojuPlik))
                .ZapiszWszystkieSurowe(r.data(), 2),
            StanPliku::Ok);
  E().NumerPrzekroju = 1;
  E().Przekroje.BiezacyPrzekroj = p;
  int przerysowania = 0;
  TFormPrzekroj d(E(), false);
  d.Przerysuj = [&przerysowania] { ++przerysowania; };
  EXPECT_TRUE(d.PaintBoxPrzP.Visible());
  EXPECT_TRUE(d.SpeedButtonPrz.Visible());
  EXPECT_EQ(d.SpeedButtonPrz.Caption(), "1/1 (Dwuteownik)");
  EXPECT_TRUE(d.EditA.Visible());
  d.SpeedButtonPrz.Click();
  EXPECT_FALSE(d.EditA.Visible());
  EXPECT_FALSE(d.EditJy.Visible());
  d.SpeedButtonPrz.Click();
  EXPECT_TRUE(d.EditA.Visible());
  d.ComboBoxSkala.UserSelect(11);  // "20x"
  EXPECT_EQ(E().Przekroje.SkalaPrzekroju, 20);
  EXPECT_EQ(przerysowania, 1);
}

// The dialog opens with the focus in the name; with "HotKey" of CLOSE set
// it opens on OK, a new parametric section and a shown one alike; the
// construction length of timber members too.
TEST_F(ParametryPrzekroju, FocusGoesToOkWhenTheSettingsAskForIt) {
  for (bool naOK : {false, true}) {
    ASSERT_TRUE(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "HotKey", naOK));
    for (bool nowy : {true, false}) {
      SCOPED_TRACE(std::string(naOK ? "HotKey " : "") + (nowy ? "new" : "shown"));
      TFormPrzekroj d(E(), nowy);
      EXPECT_EQ(FokusPoOtwarciu(d), naOK ? "ButtonOK" : "EditOpis");
    }
    // The timber construction length likewise, in its length field.
    TFormDlDrewna d(E(), 6);
    EXPECT_EQ(FokusPoOtwarciu(d), naOK ? "ButtonOK" : "EditDl");
  }
}

// Keys of the shown section's dialog, pressed as a user presses them: Enter
// in the name names the dialog after it (again after a second name); on OK
// "V" switches "Układ" and any other key goes to the main window's keys.
TEST_F(ParametryPrzekroju, NameNamesTheDialogAndKeysOnOkGoToTheMainWindow) {
  E().NumerPrzekroju = 1;
  E().Przekroje.UkladyWspPretow = false;
  std::string klawisze;
  E().OknoKomunikatow.ButtonZamknijKeyPress = [&klawisze](ui::KeyChar& k) { klawisze += static_cast<char>(k); };
  const fs::path plik = folder_ / "skrypt.txt";
  std::ofstream(plik) << "set TFormPrzekroj.EditOpis Słup 30x50\n"
                         "key TFormPrzekroj.EditOpis Enter\n"
                         "set TFormPrzekroj.EditOpis Rygiel\n"
                         "key TFormPrzekroj.EditOpis Enter\n"
                         "key TFormPrzekroj.ButtonOK r\n"
                         "key TFormPrzekroj.ButtonOK v\n"
                         "expect TFormPrzekroj.CheckBoxUklad 1\n"
                         "click TFormPrzekroj.SpeedButtonAnuluj\n";
  ::setenv("QD6_SCRIPT", plik.c_str(), 1);
  ui::Script::Reset();
  TFormPrzekroj d(E(), false);
  const int wynik = d.ShowModal();
  ::unsetenv("QD6_SCRIPT");
  ui::Script::Reset();
  E().OknoKomunikatow.ButtonZamknijKeyPress = nullptr;
  EXPECT_EQ(wynik, ui::mrAbort);
  // The second name takes the place of the first.
  EXPECT_EQ(d.Caption(), "Parametry przekrojowe (Rygiel)");
  EXPECT_EQ(klawisze, "r");
  EXPECT_TRUE(E().Przekroje.UkladyWspPretow);
}

}  // namespace
}  // namespace qd6::edytor::test
