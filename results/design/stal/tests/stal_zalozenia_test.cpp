// The assumptions of steel design as the engineer sets them: the dialog
// opened by the entry into steel design on a solved task, driven by its
// controls, and what it leaves in the task's files (the header, .WAR, .DST
// and .DSE) read back.
#include "common/bufor_listy.h"
#include "common/plik_tekstowy.h"
#include "results/design/stal/stal_dane.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi.h"
#include "stal_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

using Zalozenia = DrogaStali;

// One load case: the dialog opens on "Wariant" with variant 1 and no
// envelope choice; the EN partial factors show their defaults. A multiplier
// of 3 is taken as 2,55 with a message; γM2 typed as 1,255 keeps four
// characters. OK writes the header and one default record per bar.
TEST_F(Zalozenia, JedenWariantMnoznikIGammy) {
  ASSERT_NO_FATAL_FAILURE(Slup({Staly}));
  ASSERT_NO_FATAL_FAILURE(WejdzWTrybStali([](TFormStaleSt& d) {
    EXPECT_TRUE(d.RadioButtonWar.Checked());
    EXPECT_FALSE(d.RadioButtonObw.Visible());
    EXPECT_EQ(d.ComboBoxWar.ItemIndex(), 0);
    EXPECT_EQ(d.ComboBoxWar.Items()[0], "1.Ciężar 1");
    EXPECT_TRUE(d.GroupBoxGamma.Visible());
    EXPECT_EQ(d.EditM0.Text(), "1,0");
    EXPECT_EQ(d.EditM1.Text(), "1,0");
    EXPECT_EQ(d.EditM2.Text(), "1,25");
    EXPECT_EQ(d.ComboBoxStal.Items().Count(), 8);
    EXPECT_EQ(d.ComboBoxStal.Items()[7], "Inna");
    // A permanent case: the multiplier opens as 1,35.
    EXPECT_EQ(d.EditMn.Text(), "1,35");
    Wpisz(d.EditMn, "3\r");
    Wpisz(d.EditM2, "1,255\r");
    d.ButtonOK.Click();
  }));
  EXPECT_TRUE(JestWiadomosc("Przyjęto mnożnik obciążenia: 2,55"));
  const TNaglowekZadania h = NaglowekZPliku();
  EXPECT_EQ(PoleNaglowka<std::uint8_t>(h, OgMnoznikWariantuStali), 255);
  EXPECT_EQ(PoleNaglowka<std::int32_t>(h, OgWariantWymiarowania), 1);
  EXPECT_EQ(PoleNaglowka<std::uint8_t>(h, OgGatunekStali), 1);
  const auto dse = Rekordy<TDaneStaliEN>("DSE");
  ASSERT_EQ(dse.size(), 1u);
  EXPECT_EQ(dse[0].Gatunek, 1);
  EXPECT_EQ(dse[0].Opis.Tekst(), "S235");
  EXPECT_EQ(dse[0].RezerwaPlastyczna, 1);
  EXPECT_EQ(dse[0].Ugiecie.Tekst(), "350");
  EXPECT_EQ(dse[0].GammaM0.Tekst(), "1,0");
  EXPECT_EQ(dse[0].GammaM2.Tekst(), "1,25");
  EXPECT_EQ(dse[0].DlugoscZwichrzenia.Tekst(), "-1");
  EXPECT_EQ(dse[0].RozstawZeber.Tekst(), "0");
  // The one SLS case is the design variant's.
  EXPECT_EQ(Rekordy<TSchematObciazen>("WAR").at(0).WymiarowanieStali, 1);
}

// The user steel "Inna": fy and fu typed with their unit keep their first
// three characters, the description ten; cold rolled drops the plastic
// reserve. Cancelling the user-steel dialog keeps the grade chosen before.
TEST_F(Zalozenia, StalUzytkownika) {
  ASSERT_NO_FATAL_FAILURE(Slup({Staly}));
  Akcja<TFormDaneStali>("TFormDaneStali", [](TFormDaneStali& u) { u.SpeedButtonAnuluj.Click(); });
  ASSERT_NO_FATAL_FAILURE(WejdzWTrybStali([this](TFormStaleSt& d) {
    d.ComboBoxStal.UserSelect(2);
    d.ComboBoxStal.UserSelect(7);
    EXPECT_EQ(d.ComboBoxStal.ItemIndex(), 2);
    EXPECT_EQ(PoleNaglowka<std::uint8_t>(NaglowekZPliku(), OgGatunekStali), 3);
    Akcja<TFormDaneStali>("TFormDaneStali", [](TFormDaneStali& u) {
      u.EditFy.SetText("235 MPa");
      u.EditFu.SetText("360 MPa");
      u.EditOpis.SetText("Stal własna X");
      u.RadioButtonZimno.Click();
      u.ButtonOK.Click();
    });
    d.ComboBoxStal.UserSelect(7);
    EXPECT_FALSE(d.CheckBoxPlast.Checked());
    d.ButtonOK.Click();
  }));
  EXPECT_EQ(PoleNaglowka<std::uint8_t>(NaglowekZPliku(), OgGatunekStali), GatunekInnyEN);
  const auto dse = Rekordy<TDaneStaliEN>("DSE");
  ASSERT_EQ(dse.size(), 1u);
  EXPECT_EQ(dse[0].Gatunek, GatunekInnyEN);
  EXPECT_EQ(dse[0].Fy.Tekst(), "235");
  EXPECT_EQ(dse[0].Fu.Tekst(), "360");
  EXPECT_EQ(dse[0].Opis.Tekst(), "Stal własn");
  EXPECT_EQ(dse[0].ZimnoGiety, 1);
  EXPECT_EQ(dse[0].RezerwaPlastyczna, 0);
}

// Under the Polish code with two permanent cases (codes 1 and 10) the
// envelope can only choose among permanent loads, which needs two of code 1:
// the entry is refused with the count.
TEST_F(Zalozenia, ZaMaloObciazenStalych) {
  ASSERT_NO_FATAL_FAILURE(Slup({Staly, 10}, 100, "PN-90/B-03200"));
  ASSERT_TRUE(WybierzMaterialStali(Stan(), 1));
  EXPECT_FALSE(WymiarujStal(Stan()));
  EXPECT_TRUE(JestWiadomosc("Za mało obciążeń stałych (1)"));
  EXPECT_FALSE(Stan().Stal.TrybStali);
}

// Under the Polish code a permanent and a variable case open on the
// envelope with "Sumowanie" first; unticking the one SLS case switches SLS
// to the envelope; OK writes the envelope into the header, clears the SLS
// flags of .WAR and writes .DST with one record per bar.
TEST_F(Zalozenia, ObwiedniaPNBiSGU) {
  ASSERT_NO_FATAL_FAILURE(Slup({Staly, Zmienny}, 100, "PN-90/B-03200"));
  ASSERT_NO_FATAL_FAILURE(WejdzWTrybStali([](TFormStaleSt& d) {
    EXPECT_TRUE(d.RadioButtonObw.Checked());
    ASSERT_EQ(d.ComboBoxObw.Items().Count(), 2);
    EXPECT_EQ(d.ComboBoxObw.Items()[0], "Sumowanie");
    EXPECT_EQ(d.ComboBoxObw.Items()[1], "Wybór ze stałych");
    EXPECT_FALSE(d.GroupBoxGamma.Visible());
    EXPECT_EQ(d.ComboBoxStal.Items()[28], "Inna");
    d.CheckListBox.UserToggle(1);
    EXPECT_TRUE(d.RadioButtonWarU.Checked());
    d.CheckListBox.UserToggle(1);
    EXPECT_TRUE(d.RadioButtonObwU.Checked());
    d.ComboBoxStal.UserSelect(14);  // 10HA (z), cold rolled
    d.ButtonOK.Click();
  }));
  const TNaglowekZadania h = NaglowekZPliku();
  EXPECT_EQ(PoleNaglowka<std::int32_t>(h, OgWariantWymiarowania), 0);
  EXPECT_EQ(PoleNaglowka<std::uint8_t>(h, OgTrybObwiedniStali), 3);
  for (const TSchematObciazen& s : Rekordy<TSchematObciazen>("WAR")) EXPECT_EQ(s.WymiarowanieStali, 0);
  const auto dst = Rekordy<TDaneStaliPN>("DST");
  ASSERT_EQ(dst.size(), 1u);
  EXPECT_EQ(dst[0].Gatunek, 15);
  EXPECT_EQ(dst[0].ZimnoGiety, 1);
  EXPECT_EQ(dst[0].Ugiecie, 350);
  EXPECT_EQ(dst[0].DlugoscZwichrzenia, -1.0);
}

// Damaged files found on entry: a .DST with a grade out of the list is
// erased with .DSE, silently; a .WST with an empty line is reported and
// erased on the engineer's "Tak". OK then writes .DSE anew from defaults.
TEST_F(Zalozenia, UszkodzonePliki) {
  ASSERT_NO_FATAL_FAILURE(Slup({Staly}));
  TDaneStaliPN zly{};
  zly.Gatunek = 30;
  ASSERT_EQ(PlikZadania(Plik("DST"), sizeof(TDaneStaliPN)).ZapiszWszystkie(std::vector<TDaneStaliPN>{zly}),
            StanPliku::Ok);
  TDaneStaliEN stary = DomyslnyRekordEN(Stan().Stal, 3);
  stary.Ugiecie.Ustaw("150");
  ASSERT_EQ(PlikZadania(Plik("DSE"), sizeof(TDaneStaliEN)).ZapiszWszystkie(std::vector<TDaneStaliEN>{stary}),
            StanPliku::Ok);
  ASSERT_TRUE(ZapiszPlikTekstowy(Plik("WST"), {SeparatorDokumentacji(), " OBIEKT: Słup", "", SeparatorDokumentacji()}));
  odpowiedzi = {true, false};  // "OK" to the report; "Tak" (the second button) to the question
  ASSERT_NO_FATAL_FAILURE(WejdzWTrybStali([](TFormStaleSt& d) {
    EXPECT_FALSE(d.LabelLiczba.Visible());
    EXPECT_FALSE(d.RadioButtonDopisac.Enabled());
    d.ButtonOK.Click();
  }));
  EXPECT_TRUE(JestWiadomosc("Plik .WST jest uszkodzony"));
  EXPECT_TRUE(JestWiadomosc("Usunąć plik z dokumentacją"));
  EXPECT_FALSE(fs::exists(Plik("WST")));
  EXPECT_FALSE(fs::exists(Plik("DST")));
  const auto dse = Rekordy<TDaneStaliEN>("DSE");
  ASSERT_EQ(dse.size(), 1u);
  EXPECT_EQ(dse[0].Gatunek, 1);
  EXPECT_EQ(dse[0].Ugiecie.Tekst(), "350");
}

}  // namespace
}  // namespace qd6::wyniki::testy
