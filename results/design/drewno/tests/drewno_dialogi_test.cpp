// The dialogs of the timber design driven as a user drives them: the
// assumptions (variant and multiplier, classes, strengths of a timber
// "Inne"), the list of load-duration classes, the member dialog and the
// data read-out choices.
#include <gtest/gtest.h>

#include "drewno_zadanie.h"
#include "results/design/drewno/drewno_dialogi.h"
#include "results/design/drewno/drewno_element.h"
#include "results/design/drewno/drewno_tryb.h"

namespace qd6::wyniki::testy {
namespace {

class DialogiDrewna : public ZadanieDrewna {
 protected:
  // A post of a C24 (or other) material; load cases as given.
  void Zadanie(const std::vector<TSchematObciazen>& war, const std::string& material = "Drewno C24",
               std::int32_t dodane = 0) {
    Zapisz("MAT", std::vector<TMaterial>{Material(material, "PN-EN 338")});
    ZapiszOpis(1, Prostokat(10, 20));
    std::vector<std::vector<TWynikPreta>> swb(war.size(), std::vector<TWynikPreta>(1, TWynikPreta{}));
    Model(4, {{0, 0, 0}, {0, 3, 0}}, {{1, 2}}, war, swb);
    Stan().NaglowekZadania.LiczbaWariantowDodanych = dodane;
    Stan().NaglowekZadania.LiczbaSchematow = static_cast<std::int32_t>(war.size()) - dodane;
    ASSERT_TRUE(UstawMaterialDrewna(Stan(), 1));
  }
  int Zalozenia(const std::function<void(TFormStaleDr&)>& akcja) {
    akcje["TFormStaleDr"] = [&](ui::Form& f) { akcja(static_cast<TFormStaleDr&>(f)); };
    return ZalozeniaDrewnaDialog(Stan());
  }
  // Types the text key by key into the field and ends it with Enter.
  static void Wpisz(ui::Edit& e, const std::string& t) {
    ui::Form& f = *e.OwnerForm();
    e.SetText("");
    f.SetActiveControl(&e);
    for (char c : t) f.PressKey(&e, 0, 0, static_cast<unsigned char>(c));
    f.PressKey(&e, ui::VK_RETURN, 0, '\r');
  }
  std::uint8_t Mnoznik() { return BajtNaglowka(Stan().NaglowekZadania, OgMnoznikWariantu); }
  static TSchematObciazen Klasa(TSchematObciazen s, std::uint8_t klasa, const char* psi = "") {
    s.KlasaTrwania = klasa;
    s.Psi.Ustaw(psi);
    return s;
  }
};

TEST_F(DialogiDrewna, MnoznikPojedynczegoWariantu) {
  Zadanie({Schemat("G", 1), Klasa(Schemat("Q", 2), 2, "0,5"), Klasa(Schemat("W", 2), 3, "0,6"), Schemat("D", 2)},
          "Drewno C24", 1);
  EXPECT_TRUE(Zalozenia([this](TFormStaleDr& d) {
    EXPECT_TRUE(d.RadioButtonObw.Checked());
    d.RadioButtonWar.Click();
    EXPECT_TRUE(d.ComboBoxWar.Visible());
    EXPECT_EQ(d.ComboBoxWar.Items()[3], "4/1.D");
    // The permanent variant proposes 1,35, a variable one 1,5.
    d.ComboBoxWar.UserSelect(0);
    EXPECT_EQ(Mnoznik(), 135);
    d.ComboBoxWar.UserSelect(1);
    EXPECT_EQ(Mnoznik(), 150);
    EXPECT_EQ(d.EditMn.Text(), "1,5");
    // A typed 1,20 stays when a permanent variant is chosen next.
    Wpisz(d.EditMn, "1,2");
    EXPECT_EQ(Mnoznik(), 120);
    d.ComboBoxWar.UserSelect(0);
    EXPECT_EQ(Mnoznik(), 120);
    // The added variant fixes 1,0; back on a variable base variant 1,5.
    d.ComboBoxWar.UserSelect(3);
    EXPECT_EQ(Mnoznik(), 100);
    EXPECT_TRUE(d.EditMn.ReadOnly());
    EXPECT_FALSE(d.UpDownMn.Visible());
    d.ComboBoxWar.UserSelect(2);
    EXPECT_EQ(Mnoznik(), 150);
    // Above 2,55 the multiplier is cut with a message; the arrows stop there.
    Wpisz(d.EditMn, "3");
    EXPECT_EQ(wiadomosci.back().tekst, "Przyjęto mnożnik obciążenia: 2,55");
    EXPECT_EQ(Mnoznik(), 255);
    d.UpDownMn.UserClick(ui::btNext);
    EXPECT_EQ(Mnoznik(), 255);
    Wpisz(d.EditMn, "0,1");
    d.UpDownMn.UserClick(ui::btPrev);
    EXPECT_EQ(Mnoznik(), 10);
    d.ButtonOK.Click();
  }));
  EXPECT_EQ(WariantDrewnaNaglowka(Czytaj<TNaglowekZadania>("OGL")[0]), 3);
  EXPECT_EQ(Stan().BiezacyWariant, 3);
  EXPECT_DOUBLE_EQ(Stan().MnoznikiDodatnie[2], 0.10);
}

TEST_F(DialogiDrewna, JedenWariantBazowyBezObwiedni) {
  Zadanie({Schemat("G", 1)});
  Zalozenia([](TFormStaleDr& d) {
    EXPECT_FALSE(d.RadioButtonObw.Visible());
    EXPECT_TRUE(d.RadioButtonWar.Checked());
    EXPECT_FALSE(d.RadioButtonObwU.Visible());
    d.SpeedButtonAnuluj.Click();
  });
  EXPECT_EQ(Mnoznik(), 135);
}

TEST_F(DialogiDrewna, KmodKlasaUzytkowaniaIBledyKlasTrwania) {
  Zadanie({Schemat("G", 1), Klasa(Schemat("Q", 2), 0), Klasa(Schemat("W", 2), 4, "1,0")});
  akcje["TFormListaKlas"] = [](ui::Form& f) { static_cast<TFormListaKlas&>(f).SpeedButtonAnuluj.Click(); };
  EXPECT_TRUE(Zalozenia([](TFormStaleDr& d) {
    d.ComboBoxDrewno.UserSelect(2);
    // Service class 3 with an instantaneous case: kmod 0,9.
    EXPECT_EQ(d.EditKmod.Text(), "0,9");
    d.UpDownKmod.UserClick(ui::btPrev);
    d.UpDownKmod.UserClick(ui::btPrev);
    d.UpDownKmod.UserClick(ui::btPrev);
    d.UpDownKmod.UserClick(ui::btPrev);
    EXPECT_EQ(d.EditKmod.Text(), "0,5");
    d.UpDownKmod.UserClick(ui::btNext);
    d.ButtonOK.Click();
  }));
  // A variable case of class "Stałe": the message opens the class list.
  ASSERT_FALSE(wiadomosci.empty());
  EXPECT_EQ(wiadomosci.back().tekst, "Błędy w opisie klas obciążenia");
  EXPECT_EQ(wiadomosci.back().linia2, "Popraw");
  EXPECT_NE(std::find(pokazane.begin(), pokazane.end(), "TFormListaKlas"), pokazane.end());
  const TNaglowekZadania h = Czytaj<TNaglowekZadania>("OGL")[0];
  EXPECT_NEAR(SingleNaglowka(h, OgKmod), 0.6, 1e-6);
  EXPECT_EQ(BajtNaglowka(h, OgKlasaUzytkowania), 2);
  EXPECT_NEAR(Stan().Drewno.Kmod, 0.6, 1e-6);
  EXPECT_EQ(Stan().Drewno.KlasyTrwaniaWariantow, (std::vector<std::uint8_t>{0, 0, 4}));
  EXPECT_TRUE(PlikZadania(Sciezka("DDR"), 40).Istnieje());
}

TEST_F(DialogiDrewna, WytrzymalosciDrewnaInneISGU) {
  Zadanie({Schemat("G", 1), Klasa(Schemat("Q", 2), 2, "0,5")}, "Drewno Inne");
  EXPECT_TRUE(Zalozenia([](TFormStaleDr& d) {
    EXPECT_TRUE(d.GroupBoxInne.Visible());
    EXPECT_EQ(d.EditFvk.Text(), "1,7 MPa");
    Wpisz(d.EditFtk, "9");
    EXPECT_EQ(d.EditFtk.Text(), "9 MPa");
    d.UpDownFmk.UserClick(ui::btNext);
    for (int i = 0; i < 20; ++i) d.UpDownFck.UserClick(ui::btPrev);
    EXPECT_EQ(d.EditFck.Text(), "1 MPa");
    // The serviceability check of variant 2 only.
    d.CheckListBox.UserToggle(1);
    EXPECT_TRUE(d.RadioButtonWarU.Checked());
    d.ButtonOK.Click();
  }));
  const auto din = Czytaj<TWytrzymalosciDrewna>("DIN");
  ASSERT_EQ(din.size(), 1u);
  EXPECT_DOUBLE_EQ(din[0].ftk, 9);
  EXPECT_DOUBLE_EQ(din[0].fck, 1);
  EXPECT_DOUBLE_EQ(din[0].fmk, 15);
  EXPECT_DOUBLE_EQ(din[0].fvk, 1.7);
  EXPECT_EQ(Stan().Drewno.WariantySGU, (std::vector<std::int32_t>{2}));
  EXPECT_EQ(Czytaj<TSchematObciazen>("WAR")[1].WymiarowanieDrewna, 1);
}

TEST_F(DialogiDrewna, DokumentacjaUszkodzonaIOdNowa) {
  Zadanie({Schemat("G", 1), Schemat("Q", 2)});
  ASSERT_TRUE(DopiszAnalize(Sciezka("WDR"), {"OBIEKT: A", "", "x"}));
  Zalozenia([](TFormStaleDr& d) {
    EXPECT_FALSE(d.RadioButtonDopisac.Enabled());
    EXPECT_FALSE(d.LabelLiczba.Visible());
    d.SpeedButtonAnuluj.Click();
  });
  ASSERT_GE(wiadomosci.size(), 2u);
  EXPECT_EQ(wiadomosci[0].tekst, "Plik .WDR jest uszkodzony");
  EXPECT_EQ(wiadomosci[1].tekst, "Usunąć plik z dokumentacją");
  EXPECT_FALSE(PlikZadania(Sciezka("WDR"), 1).Istnieje());
}

TEST_F(DialogiDrewna, ListaKlasPrzypisanieIPsi) {
  Zadanie({Schemat("G", 1), Schemat("Q", 2), Schemat("W", 2)});
  akcje["TFormListaKlas"] = [this](ui::Form& f) {
    auto& d = static_cast<TFormListaKlas&>(f);
    auto& l = d.CheckListBox;
    ASSERT_EQ(l.Items().Count(), 3);
    EXPECT_EQ(l.Items()[0].rfind("1  G  Stale", 0), 0u) << l.Items()[0];
    // A permanent case of class "Stałe" cannot be ticked.
    l.UserToggle(0);
    EXPECT_FALSE(l.Checked(0));
    EXPECT_EQ(wiadomosci.back().tekst, "Nie wybieraj obciążeń o atrybucie STAŁY");
    // Case 2 medium-term with psi "0": stored "0,0".
    l.UserToggle(1);
    d.ComboBoxKlasa.UserSelect(2);
    EXPECT_TRUE(d.PanelPsi.Visible());
    d.EditPsi.SetText("0");
    d.SpeedButtonZadaj.Click();
    // Case 3 short-term with 0,55: only three characters are kept.
    l.UserToggle(2);
    d.ComboBoxKlasa.UserSelect(3);
    d.EditPsi.SetText(" 0,55");
    d.SpeedButtonZadaj.Click();
    d.ButtonOK.Click();
  };
  TFormListaKlas d(Stan());
  EXPECT_EQ(d.ShowModal(), ui::mrOk);
  const auto war = Czytaj<TSchematObciazen>("WAR");
  EXPECT_EQ(war[1].KlasaTrwania, 2);
  EXPECT_EQ(war[1].Psi.Tekst(), "0,0");
  EXPECT_EQ(war[2].KlasaTrwania, 3);
  EXPECT_EQ(war[2].Psi.Tekst(), "0,5");
}

// The header's five captions stand over their own columns, side by side
// from the list's left edge, each as wide as the widest text of its column;
// before, every caption was drawn at the header's left edge, one over
// another.
TEST_F(DialogiDrewna, NaglowekListyKlasKolumnaPoKolumnie) {
  Zadanie({Schemat("Ciężar własny", 1), Klasa(Schemat("Śnieg", 2), 3, "0,5")});
  akcje["TFormListaKlas"] = [](ui::Form& f) {
    auto& d = static_cast<TFormListaKlas&>(f);
    const auto& s = d.HeaderControlListaKlas.Sections;
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[0].Left, 0);
    for (std::size_t k = 1; k < s.size(); ++k) {
      EXPECT_EQ(s[k].Left, s[k - 1].Left + s[k - 1].Width) << s[k].Text;
      EXPECT_GT(s[k].Width, 0) << s[k].Text;
    }
    // The widest name "Ciężar własny" (13 letters) and two spaces: the
    // "Opis" column is wider than the case numbers'.
    EXPECT_GT(s[1].Width, s[0].Width);
    EXPECT_EQ(d.HeaderControlListaKlas.Width(), s[4].Left + s[4].Width);
    EXPECT_EQ(d.CheckListBox.Width(), d.HeaderControlListaKlas.Width() + 40);
    EXPECT_EQ(d.CheckListBox.Left(), d.HeaderControlListaKlas.Left());
    EXPECT_EQ(d.CheckListBox.Top(), d.HeaderControlListaKlas.Top() + d.HeaderControlListaKlas.Height());
    d.SpeedButtonAnuluj.Click();
  };
  TFormListaKlas d(Stan());
  d.ShowModal();
}

TEST_F(DialogiDrewna, ListaKlasBezPsiIAnulowanie) {
  Zadanie({Schemat("G", 1), Klasa(Schemat("Q", 2), 2)});
  akcje["TFormListaKlas"] = [this](ui::Form& f) {
    auto& d = static_cast<TFormListaKlas&>(f);
    d.ButtonOK.Click();
    EXPECT_EQ(wiadomosci.back().tekst, "Brak współczynników psi");
    EXPECT_EQ(wiadomosci.back().linia2, "Użyj przycisku Zadaj");
    EXPECT_EQ(d.GetModalResult(), ui::mrNone);
    d.CheckListBox.UserToggle(1);
    d.ComboBoxKlasa.UserSelect(4);
    d.EditPsi.SetText("1,0");
    d.SpeedButtonZadaj.Click();
    // Cancel after "Zadaj" offers to save; "Nie" leaves the file.
    odpowiedzTak = false;
    d.SpeedButtonAnuluj.Click();
    EXPECT_EQ(wiadomosci.back().tekst, "Zapisać zmiany?");
  };
  TFormListaKlas d(Stan());
  EXPECT_EQ(d.ShowModal(), ui::mrAbort);
  EXPECT_EQ(Czytaj<TSchematObciazen>("WAR")[1].KlasaTrwania, 2);
}

class DialogElementu : public ZadanieDrewna {};

TEST_F(DialogElementu, ZerowaStrzalkaIBrakZwichrzenia) {
  SlupIBelka();
  SprawdzPrzekrojDrewniany(Stan());
  Stan().Drewno.DaneDrewna[1].DlugoscZwichrzenia = 4;
  akcje["TFormWymiarDr"] = [this](ui::Form& f) {
    auto& d = static_cast<TFormWymiarDr&>(f);
    EXPECT_EQ(d.EditOpis.Text(), "Rygiel (10x20)");
    EXPECT_TRUE(d.CheckBoxZwich.Checked());
    EXPECT_FALSE(d.EditLz.Visible());
    d.ComboBoxUg.UserSetText("0");
    d.CheckBoxZwich.Click();
    d.ButtonOK.Click();
    EXPECT_EQ(wiadomosci.back().tekst, "Przyjęto strzałkę ugięcia = L/350");
  };
  Stan().Drewno.Okno.PokazWynikElementu = [] { return ui::mrOk; };
  EXPECT_EQ(WymiarujWybranyElementDr(Stan(), {2}, 2, {}), WynikElementu::Gotowy);
  EXPECT_EQ(Stan().Drewno.DaneDrewna[1].UgiecieGraniczne, 350);
  EXPECT_DOUBLE_EQ(Stan().Drewno.DaneDrewna[1].DlugoscZwichrzenia, 0);
  EXPECT_EQ(Stan().Drewno.Element.Wynik.Zwichrzenie, "Bez zwichrzenia");
}

// A truss member is its first picked bar; the two bars of the beam, made
// one section along one line, are a member the same-section check lets by.
TEST_F(DialogElementu, KratownicaBezUgiecIZwichrzenia) {
  SlupIBelka(1);
  Stan().ElementyPretowe[2].Przekroj = 1;
  SprawdzPrzekrojDrewniany(Stan());
  akcje["TFormWymiarDr"] = [](ui::Form& f) {
    auto& d = static_cast<TFormWymiarDr&>(f);
    EXPECT_FALSE(d.GroupBoxUg.Visible());
    EXPECT_FALSE(d.GroupBoxZw.Visible());
    d.ButtonOK.Click();
  };
  EXPECT_EQ(WymiarujWybranyElementDr(Stan(), {2, 3}, 2, {}), WynikElementu::Gotowy);
  EXPECT_EQ(Stan().Drewno.Element.Prety, (std::vector<std::int32_t>{2}));
  EXPECT_FALSE(Stan().Drewno.Element.Wynik.UgiecieWidoczne);
}

TEST_F(DialogElementu, WspolczynnikWyboczeniaENPonadTrzy) {
  SlupIBelka();
  SprawdzPrzekrojDrewniany(Stan());
  Stan().Drewno.DrewnoEN = true;
  Stan().Drewno.Okno.WyznaczWyboczenie = [](TDaneWyboczenia& b) {
    b.Mi1 = 3.5;
    return true;
  };
  akcje["TFormWymiarDr"] = [](ui::Form& f) {
    auto& d = static_cast<TFormWymiarDr&>(f);
    EXPECT_EQ(d.EditMy.Text(), "3,0");
    EXPECT_TRUE(d.LabelErrorMy.Visible());
    EXPECT_EQ(d.LabelErrorMy.Caption(), "Przyjęto 3.0");
    d.SpeedButtonAnuluj.Click();
  };
  EXPECT_EQ(WymiarujWybranyElementDr(Stan(), {1}, 1, {}), WynikElementu::Gotowy);
  EXPECT_TRUE(Stan().Drewno.Element.Prety.empty());
}

class OdczytDanych : public ZadanieDrewna {};

TEST_F(OdczytDanych, PierwszeUzycieIPusteWybory) {
  bool usunieto = false;
  akcje["TFormOdczytDr"] = [](ui::Form& f) {
    auto& d = static_cast<TFormOdczytDr&>(f);
    EXPECT_TRUE(d.CheckBoxKlasa.Checked());
    EXPECT_FALSE(d.CheckBoxKonst.Checked());
    EXPECT_FALSE(d.SpeedButtonUsun.Visible());
    d.ButtonOK.Click();
  };
  EXPECT_TRUE(OdczytDanychDrewna(Stan(), false, nullptr));
  EXPECT_TRUE(Stan().Drewno.OpcjeOdczytuDanych[1]);
  akcje["TFormOdczytDr"] = [](ui::Form& f) {
    auto& d = static_cast<TFormOdczytDr&>(f);
    EXPECT_TRUE(d.SpeedButtonUsun.Visible());
    d.SpeedButtonUsun.Click();
    EXPECT_FALSE(d.SpeedButtonUsun.Visible());
    d.SpeedButtonZmien.Click();
    EXPECT_FALSE(d.CheckBoxKlasa.Checked());
    EXPECT_TRUE(d.CheckBoxStary.Checked());
    for (ui::CheckBox* c : {&d.CheckBoxKonst, &d.CheckBoxNetto, &d.CheckBoxZwich, &d.CheckBoxStrzalka, &d.CheckBoxStary})
      c->Click();
    d.ButtonOK.Click();
  };
  EXPECT_FALSE(OdczytDanychDrewna(Stan(), true, [&] { usunieto = true; }));
  EXPECT_TRUE(usunieto);
}

}  // namespace
}  // namespace qd6::wyniki::testy
