// The EN combination dialog through the results window ("Kombinacje wg
// EN") on the portal frame of the list tests with three load cases of the
// same load: its self-weight as the permanent case "Ciężar" and twice
// again as the variable cases "Śnieg" and "Wiatr" (36 kN each, solved by
// the real editor and solver). The combinations are saved as added
// variants and their reactions summed. By hand, with the dialog's factors
// (γG = 1.35, ξ = 0.85, γQ = 1.5, ψ0 = 0.7):
//   6.10a: (1.35 + 1.5·0.7 + 1.5·0.7)·36 = 124.2 kN;
//   6.10b, "Wiatr" leading: (1.35·0.85 + 1.5·0.7 + 1.5)·36 = 133.11 kN.
#include <fstream>
#include <string>
#include <vector>

#include "common/naglowek_zadania.h"
#include "komunikaty/komunikat_sufler.h"
#include "platform/kodowanie.h"
#include "editor/okno/przyklad/rama_przykladowa.h"
#include "results/dialogi/kombinacje_grupowo.h"
#include "results/dialogi/lista_atrybutow.h"
#include "results/dialogi/nowy_en.h"
#include "results/dialogi/opis_obciazenia_en.h"
#include "results/dialogi/wariant_dodany.h"
#include "results/okno/tests/listy_testowe.h"
#include "results/listy/okno_listy.h"
#include "results/reakcje.h"
#include "results/rekordy_zmiennosci.h"
#include "ui/klawisze.h"
#include "ui/opis_formularza.h"
#include "results/okno/warianty/warianty_okna.h"

namespace qd6::wyniki::test {
namespace {

// The portal frame solved with its self-weight as every one of the given
// cases (a name and an attribute each), opened in the results window.
class KombinacjeENBaza : public Listy {
 protected:
  void Rozwiaz(const std::string& zadanie, const std::vector<std::pair<const char*, std::uint8_t>>& przypadki,
               const std::string& skrypt = kSkryptObliczen) {
    const bool ok = RozwiazZadanie(folder_, zadanie, [&](const std::string& f, const std::string& n) {
      if (!edytor::przyklad::ZapiszRamePortalowa(f, n)) return false;
      const std::string baza = (std::filesystem::path(f) / n).string();
      std::vector<TSchematObciazen> war;
      PlikZadania plikWar(baza + ".WAR", sizeof(TSchematObciazen));
      if (plikWar.CzytajWszystkie(war) != StanPliku::Ok || war.empty()) return false;
      const TSchematObciazen wzor = war[0];
      war.clear();
      for (const auto& [nazwa, atrybut] : przypadki) {
        TSchematObciazen z = wzor;
        z.Nazwa.Ustaw(nazwa);
        z.Atrybut = atrybut;
        war.push_back(z);
      }
      PlikZadania ogl(baza + ".OGL", sizeof(TNaglowekZadania));
      TNaglowekZadania h{};
      if (CzytajNaglowekZadania(ogl, h) != StanPliku::Ok) return false;
      h.LiczbaSchematow = static_cast<std::int32_t>(war.size());
      return ZapiszNaglowekZadania(ogl, h) == StanPliku::Ok && plikWar.ZapiszWszystkie(war) == StanPliku::Ok;
    }, skrypt);
    ASSERT_TRUE(ok) << "the editor and the solver did not solve the task";
    ::setenv("QD6_REGISTRY", (folder_ / "registry.ini").c_str(), 1);
    okno = Otworz(zadanie);
  }
  static std::vector<std::string> Linie(const TFormNowy_EN& d) {
    std::vector<std::string> v;
    for (int i = 0; i < d.ListBox1.Items().Count(); ++i) v.push_back(d.ListBox1.Items()[i]);
    return v;
  }
  // The vertical reactions of variant v summed, its own values.
  static double SumaPionowych(int v) {
    Wyniki& w = Stan();
    w.BiezacyWariant = v;
    w.Menu.CharakterWar = true;
    w.Menu.ObliczenWar = false;
    EXPECT_TRUE(ReakcjePodporWariantu(Stan()));
    double s = 0;
    for (const auto& r : w.ReakcjeWariantu) s += r.Skladowe[2];
    return s;
  }
  std::unique_ptr<TFormWyniki> okno;
};

class KombinacjeENOkno : public KombinacjeENBaza {
 protected:
  void SetUp() override {
    KombinacjeENBaza::SetUp();
    Rozwiaz("Trzy", {{"Ciężar", AtrStaly}, {"Śnieg", AtrZmienny}, {"Wiatr", AtrZmienny}});
  }
};

TEST_F(KombinacjeENOkno, CombinationsOfBothEquationsAreSavedAsAddedVariants) {
  int dialogi = 0, listy = 0;
  std::vector<std::string> przed, po610b;
  std::string pelna;
  obslugaOkna = [&](ui::Form& f) {
    if (auto* l = dynamic_cast<TFormListy*>(&f)) {
      ++listy;
      l->ButtonOK.Click();
      return;
    }
    auto* d = dynamic_cast<TFormNowy_EN*>(&f);
    if (!d) return;
    ++dialogi;
    przed = Linie(*d);
    EXPECT_EQ(d->SpeedButtonZapisz.Caption(), "Zapisz");
    d->SpeedButtonZapisz.Click();  // 6.10a
    d->RadioButtonB.Click();
    EXPECT_EQ(d->EditOpis.Text(), "Wg 6.10b");
    ASSERT_EQ(d->ComboBoxWar.Items().Count(), 2);
    d->ComboBoxWar.UserSelect(1);  // "Wiatr" leads
    po610b = Linie(*d);
    d->SpeedButtonZapisz.Click();
    pelna = d->SpeedButtonPelna.Caption();
    d->SpeedButtonPelna.Click();
    d->ButtonOK.Click();
  };
  okno->Warianty->KombinacjeEN.Click();
  ASSERT_EQ(dialogi, 1);
  EXPECT_EQ(przed, (std::vector<std::string>{"1.Sta (1,35x1,0) Ciężar", "2.Zmi (1,5x0,7) Śnieg",
                                             "3.Zmi (1,5x0,7) Wiatr"}));
  EXPECT_EQ(po610b, (std::vector<std::string>{"1.Sta (1,35x0,85) Ciężar", "2.Zmi (1,5x0,7) Śnieg",
                                              "3.Zmi (1,5x1,0) Wiatr"}));
  EXPECT_EQ(pelna, "Pełna lista (2)");
  EXPECT_EQ(listy, 1);
  Wyniki& w = Stan();
  EXPECT_EQ(w.LiczbaDodanych(), 2);
  EXPECT_TRUE(w.Menu.WyborKombEN);
  EXPECT_TRUE(okno->Warianty->WyborKombEN.Checked());
  EXPECT_EQ(w.BiezacyWariant, 0);
  // The cases with their factors and roles.
  std::vector<TKombinacjaEN> den;
  ASSERT_TRUE(CzytajPlik(w, w.Plik("DEN", sizeof(TKombinacjaEN)), den));
  ASSERT_EQ(den.size(), 6u);
  const double obc[6] = {1.35, 1.5, 1.5, 1.35, 1.5, 1.5}, red[6] = {1.0, 0.7, 0.7, 0.85, 0.7, 1.0};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(den[i].NumerKombinacji, i < 3 ? 4 : 5);
    EXPECT_EQ(den[i].NumerSkladnika, i % 3 + 1);
    EXPECT_NEAR(den[i].MnoznikObciazenia, obc[i], 1e-9);
    EXPECT_NEAR(den[i].WspolczynnikRedukcyjny, red[i], 1e-9);
    EXPECT_EQ(den[i].Wiodacy, i == 5 ? 1 : 0);
    EXPECT_EQ(den[i].Wzor610a, i < 3 ? 1 : 0);
  }
  // Each case carries the frame's weight; the combinations by hand.
  for (int v = 1; v <= 3; ++v) EXPECT_NEAR(SumaPionowych(v), 36.0, 0.01) << v;
  EXPECT_NEAR(SumaPionowych(4), 124.2, 0.02);
  EXPECT_NEAR(SumaPionowych(5), 133.11, 0.02);
}

// "Grupowo" (6.10b) offers the two variable cases; both ticked save one
// combination led by each, "Pole 1" and "Pole 2" after the description,
// each (1.35·0.85 + 1.5 + 1.5·0.7)·36 = 133.11 kN. Reopened, it offers
// none and warns. "Usuń" deletes the first after the question: the other
// takes its number and place.
TEST_F(KombinacjeENOkno, GroupWiseCombinationsAreSavedAndOneIsDeleted) {
  std::vector<std::string> oferowane, poUsunieciu;
  int grupowo = 0;
  obslugaOkna = [&](ui::Form& f) {
    if (auto* g = dynamic_cast<TFormGrupowo*>(&f)) {
      ++grupowo;
      oferowane.clear();
      for (int i = 0; i < g->CheckListBox.Items().Count(); ++i) oferowane.push_back(g->CheckListBox.Items()[i]);
      EXPECT_EQ(g->EditDodaj.Text(), "Pole #");
      for (int i = 0; i < g->CheckListBox.Items().Count(); ++i) g->CheckListBox.UserToggle(i);
      g->ButtonOK.Click();
      return;
    }
    if (auto* u = dynamic_cast<TFormUsunKombi*>(&f)) {
      ASSERT_EQ(u->CheckListBoxKomb.Items().Count(), 2);
      EXPECT_FALSE(u->SpeedButtonUsun.Visible());
      u->CheckListBoxKomb.UserToggle(0);
      EXPECT_TRUE(u->SpeedButtonUsun.Visible());
      odpowiedzi = {false};  // "Tak"
      u->SpeedButtonUsun.Click();
      for (int i = 0; i < u->CheckListBoxKomb.Items().Count(); ++i) poUsunieciu.push_back(u->CheckListBoxKomb.Items()[i]);
      u->ButtonOK.Click();
      return;
    }
    auto* d = dynamic_cast<TFormNowy_EN*>(&f);
    if (!d) return;
    EXPECT_FALSE(d->SpeedButtonGrupa.Visible());
    d->RadioButtonB.Click();
    ASSERT_TRUE(d->SpeedButtonGrupa.Visible());
    d->SpeedButtonGrupa.Click();
    EXPECT_EQ(d->SpeedButtonPelna.Caption(), "Pełna lista (2)");
    ASSERT_TRUE(d->SpeedButtonUsun.Visible());
    wiadomosci.clear();
    d->SpeedButtonGrupa.Click();
    d->SpeedButtonUsun.Click();
    EXPECT_EQ(d->SpeedButtonPelna.Caption(), "Pełna lista (1)");
    d->ButtonOK.Click();
  };
  okno->Warianty->KombinacjeEN.Click();
  EXPECT_EQ(grupowo, 2);
  EXPECT_TRUE(oferowane.empty()) << "both lead a stored combination";
  ASSERT_FALSE(wiadomosci.empty());
  EXPECT_EQ(wiadomosci[0].Tekst, "Wszystkie warianty zmienne");
  EXPECT_EQ(wiadomosci[0].Linia2, "już są wiodącymi");
  EXPECT_EQ(poUsunieciu, std::vector<std::string>{"4/1.Wg 6.10b Pole 2"});
  Wyniki& w = Stan();
  EXPECT_EQ(w.LiczbaDodanych(), 1);
  std::vector<TKombinacjaEN> den;
  ASSERT_TRUE(CzytajPlik(w, w.Plik("DEN", sizeof(TKombinacjaEN)), den));
  ASSERT_EQ(den.size(), 3u);
  for (const TKombinacjaEN& r : den) {
    EXPECT_EQ(r.NumerKombinacji, 4);
    EXPECT_EQ(r.Wiodacy, r.NumerSkladnika == 3 ? 1 : 0);
  }
  EXPECT_NEAR(SumaPionowych(4), 133.11, 0.02);
}

// The first showing of "Grupowo" lists each variable case once.
TEST_F(KombinacjeENOkno, GroupWiseDialogOffersTheVariableCases) {
  std::vector<std::string> oferowane;
  obslugaOkna = [&](ui::Form& f) {
    if (auto* g = dynamic_cast<TFormGrupowo*>(&f)) {
      for (int i = 0; i < g->CheckListBox.Items().Count(); ++i) oferowane.push_back(g->CheckListBox.Items()[i]);
      g->SpeedButtonAnuluj.Click();
      return;
    }
    auto* d = dynamic_cast<TFormNowy_EN*>(&f);
    if (!d) return;
    d->RadioButtonB.Click();
    d->SpeedButtonGrupa.Click();
    EXPECT_FALSE(d->SpeedButtonPelna.Visible()) << "nothing saved";
    d->SpeedButtonAnuluj.Click();
  };
  okno->Warianty->KombinacjeEN.Click();
  EXPECT_EQ(oferowane, (std::vector<std::string>{"2.Śnieg", "3.Wiatr"}));
  EXPECT_EQ(Stan().LiczbaDodanych(), 0);
}

// "Definicja dodanego" → "Nowy" through the added-variant dialog: the
// typed list 1-3 takes the three cases, "Mnożniki własne" 2 for all of
// them; the variant carries (2 + 2 + 2)·36 = 216 kN. The same components
// again are refused ("Taki wariant już jest"), and a typed number above the
// three cases stops the list.
TEST_F(KombinacjeENOkno, AddedVariantOfTypedCasesWithOwnMultipliers) {
  std::string nazwa, naglowek;
  int dialogi = 0;
  bool powtorzony = false;
  obslugaOkna = [&](ui::Form& f) {
    auto* d = dynamic_cast<TFormNowy*>(&f);
    if (!d) return;
    ++dialogi;
    naglowek = d->Caption();
    if (powtorzony) {
      d->EditWybrane.SetText("7");
      d->SpeedButtonWybrane.Click();
      EXPECT_EQ(d->CheckListBox.Items().Count(), 0);
    }
    d->EditWybrane.SetText("1-3");
    ASSERT_TRUE(d->SpeedButtonWybrane.Enabled());
    d->SpeedButtonWybrane.Click();
    ASSERT_EQ(d->CheckListBox.Items().Count(), 3);
    EXPECT_EQ(d->CheckListBox.Items()[0], "1.Ciężar");
    EXPECT_EQ(d->ListBoxAtr.Items()[1], "  Zmi");
    if (!powtorzony) {
      // Shift with a click ticks the range; "Z" turns every tick round.
      d->CheckListBox.UserToggle(0);
      ui::Word k = ui::VK_SHIFT;
      d->CheckListBox.OnKeyDown(&d->CheckListBox, k, ui::ssShift);
      d->CheckListBox.UserToggle(2);
      d->CheckListBox.OnKeyUp(&d->CheckListBox, k, 0);
      EXPECT_TRUE(d->CheckListBox.Checked(1));
      EXPECT_EQ(d->SpeedButtonUsun.Caption(), "Usuń wybrane warianty");
      d->SpeedButtonZamien.Click();
      EXPECT_FALSE(d->SpeedButtonUsun.Visible());
    }
    d->RadioButtonChar.Click();
    EXPECT_EQ(d->EditOpis.Text(), "1+2+3 (Char.)");
    d->RadioButtonUdzial.Click();
    d->EditUdzial.SetText("2");
    d->ComboBoxWar.UserSelect(1);  // "Wszystkim"
    for (int i = 0; i < 3; ++i) EXPECT_EQ(d->ListBoxMn.Items()[i], " 2");
    EXPECT_EQ(d->EditOpis.Text(), "1+2+3 (Własne)");
    nazwa = d->EditOpis.Text();
    d->ButtonOK.Click();
  };
  okno->SpeedButtonMenu.SetDown(true);
  okno->SpeedButtonWariant.Click();
  ui::MenuItem* nowy = okno->Warianty->PopupMenuWariant.Find("DefinicjaNowy");
  ASSERT_NE(nowy, nullptr);
  ASSERT_TRUE(nowy->Enabled());
  nowy->Click();
  ASSERT_EQ(dialogi, 1);
  EXPECT_EQ(naglowek, "Definicja wariantu dodanego (1/4)");
  Wyniki& w = Stan();
  ASSERT_EQ(w.LiczbaDodanych(), 1);
  EXPECT_EQ(w.NazwyWariantow.at(3), nazwa);
  std::vector<TWariantDodany> dod;
  ASSERT_TRUE(CzytajPlik(w, w.Plik("DOD", sizeof(TWariantDodany)), dod));
  ASSERT_EQ(dod.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(dod[i].Wariant, 4);
    EXPECT_EQ(dod[i].Skladnik, static_cast<std::int32_t>(i + 1));
    EXPECT_FLOAT_EQ(dod[i].Mnoznik, 2.0f);
  }
  EXPECT_NEAR(SumaPionowych(4), 216.0, 0.05);
  // Defined again with the same components: refused, nothing written.
  powtorzony = true;
  wiadomosci.clear();
  okno->SpeedButtonWariant.Click();
  okno->Warianty->PopupMenuWariant.Find("DefinicjaNowy")->Click();
  EXPECT_EQ(dialogi, 2);
  ASSERT_GE(wiadomosci.size(), 2u);
  EXPECT_EQ(wiadomosci[0].Tekst, "Numer 7 większy od");
  EXPECT_EQ(wiadomosci[0].Linia2, "liczby schematów bazowych (3)");
  EXPECT_EQ(wiadomosci.back().Tekst, "Taki wariant już jest");
  EXPECT_EQ(w.LiczbaDodanych(), 1);
  dod.clear();
  ASSERT_TRUE(CzytajPlik(w, w.Plik("DOD", sizeof(TWariantDodany)), dod));
  EXPECT_EQ(dod.size(), 3u);
}

// A task of variable structure: case 2 changes the support of node 1 and
// switches bar 2 off. An added variant of the three cases asks first
// ("Różne modele dla wybranych schematów"): "Nie" keeps the dialog open and
// saves nothing, "Tak" saves; bar 2 is switched off in the new variant too.
TEST_F(KombinacjeENOkno, AddedVariantOfCasesOfDifferentSupportsAsksFirst) {
  ASSERT_EQ(PlikZadania(Sciezka("Trzy", "ZMP"), sizeof(TZmianaPodporyWariantu))
                .ZapiszWszystkie(std::vector<TZmianaPodporyWariantu>{{2, 1, {0, 0, 0, 0, 0, 0}, {0, 0}}}),
            StanPliku::Ok);
  ASSERT_EQ(PlikZadania(Sciezka("Trzy", "ZMC"), sizeof(TWylaczenieWWariancie))
                .ZapiszWszystkie(std::vector<TWylaczenieWWariancie>{{2, 2}}),
            StanPliku::Ok);
  int proby = 0;
  obslugaOkna = [&](ui::Form& f) {
    auto* d = dynamic_cast<TFormNowy*>(&f);
    if (!d) return;
    d->EditWybrane.SetText("1-3");
    d->SpeedButtonWybrane.Click();
    wiadomosci.clear();
    odpowiedzi = {false};  // "Nie"
    d->ButtonOK.Click();
    ++proby;
    ASSERT_EQ(wiadomosci.size(), 1u);
    EXPECT_EQ(wiadomosci[0].Tekst, "Różne modele dla wybranych schematów");
    EXPECT_EQ(Stan().LiczbaDodanych(), 0) << "nothing saved";
    EXPECT_FALSE(PlikZadania(Sciezka("Trzy", "DOD"), 12).Istnieje());
    odpowiedzi = {true};  // "Tak"
    d->ButtonOK.Click();
    ++proby;
  };
  okno->SpeedButtonMenu.SetDown(true);
  okno->SpeedButtonWariant.Click();
  okno->Warianty->PopupMenuWariant.Find("DefinicjaNowy")->Click();
  ASSERT_EQ(proby, 2);
  EXPECT_EQ(Stan().LiczbaDodanych(), 1);
  std::vector<TWylaczenieWWariancie> zmc;
  ASSERT_TRUE(CzytajPlik(Stan(), PlikZadania(Sciezka("Trzy", "ZMC"), sizeof(TWylaczenieWWariancie)), zmc));
  ASSERT_GE(zmc.size(), 2u);
  EXPECT_EQ(zmc[1].Element, 2);
  EXPECT_EQ(zmc[1].Wariant, 4);
}

// "Z listy" of the added-variant dialog picks its components in the list
// of attributes: with the variant 1+2 already added the list offers the
// three cases alone; "Ciężar" and "Wiatr" ticked and confirmed become the
// components of a characteristic variant of (1 + 1)·36 = 72 kN.
TEST_F(KombinacjeENOkno, AddedVariantOfCasesPickedInTheListOfAttributes) {
  int listy = 0, wierszy = 0;
  bool zListy = false;
  std::vector<std::string> skladniki;
  obslugaOkna = [&](ui::Form& f) {
    if (auto* l = dynamic_cast<TFormListaAtryb*>(&f)) {
      ++listy;
      wierszy = l->CheckListBox.Items().Count();
      l->CheckListBox.UserToggle(0);
      l->CheckListBox.UserToggle(2);
      l->ButtonOK.Click();
      return;
    }
    auto* d = dynamic_cast<TFormNowy*>(&f);
    if (!d) return;
    if (!zListy) {
      d->EditWybrane.SetText("1-2");
      d->SpeedButtonWybrane.Click();
    } else {
      ASSERT_TRUE(d->SpeedButtonLista.Visible());
      EXPECT_EQ(d->SpeedButtonLista.Caption(), "Z listy");
      d->SpeedButtonLista.Click();
      for (int i = 0; i < d->CheckListBox.Items().Count(); ++i) skladniki.push_back(d->CheckListBox.Items()[i]);
      EXPECT_EQ(d->EditOpis.Text(), "1+3 (Char.)");
      EXPECT_TRUE(Stan().WariantyEdytowane.empty()) << "the picked variants are taken over";
    }
    d->ButtonOK.Click();
  };
  okno->SpeedButtonMenu.SetDown(true);
  for (bool drugi : {false, true}) {
    zListy = drugi;
    okno->SpeedButtonWariant.Click();
    okno->Warianty->PopupMenuWariant.Find("DefinicjaNowy")->Click();
  }
  EXPECT_EQ(listy, 1);
  EXPECT_EQ(wierszy, 3) << "the added variant 4 is not offered as a component";
  EXPECT_EQ(skladniki, (std::vector<std::string>{"1.Ciężar", "3.Wiatr"}));
  ASSERT_EQ(Stan().LiczbaDodanych(), 2);
  EXPECT_FALSE(Stan().Dialogi.WyborSkladnikowWariantu) << "the picking flag is put back";
  EXPECT_NEAR(SumaPionowych(5), 72.0, 0.05);
}

// Eighteen typed components (the three cases six times over) no longer
// fit the lists: they grow to show every line, and the legend, the name
// and OK move below them inside the form.
TEST_F(KombinacjeENOkno, ListsOfTheAddedVariantGrowForManyComponents) {
  bool sprawdzony = false;
  obslugaOkna = [&](ui::Form& f) {
    auto* d = dynamic_cast<TFormNowy*>(&f);
    if (!d) return;
    const int przed = d->CheckListBox.Height();
    d->EditWybrane.SetText("1,2,3,1,2,3,1,2,3,1,2,3,1,2,3,1,2,3");
    d->SpeedButtonWybrane.Click();
    ASSERT_EQ(d->CheckListBox.Items().Count(), 18);
    const int linia = d->Canvas().TextHeight("A"), dol = d->CheckListBox.Top() + d->CheckListBox.Height();
    EXPECT_GE(d->CheckListBox.Height(), 18 * linia);
    EXPECT_GT(d->CheckListBox.Height(), przed);
    EXPECT_EQ(d->ListBoxMn.Height(), d->CheckListBox.Height());
    EXPECT_EQ(d->ListBoxAtr.Height(), d->CheckListBox.Height());
    EXPECT_GT(d->LabelOpis1.Top(), dol);
    EXPECT_GT(d->EditOpis.Top(), dol);
    EXPECT_GT(d->ButtonOK.Top(), d->EditOpis.Top());
    EXPECT_LE(d->ButtonOK.Top() + d->ButtonOK.Height(), d->ClientHeight());
    sprawdzony = true;
    d->SpeedButtonAnuluj.Click();
  };
  okno->SpeedButtonMenu.SetDown(true);
  okno->SpeedButtonWariant.Click();
  okno->Warianty->PopupMenuWariant.Find("DefinicjaNowy")->Click();
  EXPECT_TRUE(sprawdzony);
  EXPECT_EQ(Stan().LiczbaDodanych(), 0);
}

// "Tylko Stałe" takes the one permanent case and ticks "Przejdź do
// reakcji": after OK the window shows the reactions of the new variant 4
// with the weights of the columns and starts picking the supports of the
// reaction list. Ctrl+Y typed on the dialog's OK meanwhile ("+Ciężar
// słupów i ścian") does nothing: no unit-weight dialog, the item unticked.
TEST_F(KombinacjeENOkno, VariantOfThePermanentCasesGoesOnToItsReactions) {
  bool profil = false;
  int ciezary = 0;
  obslugaOkna = [&](ui::Form& f) {
    if (auto* p = dynamic_cast<TFormProfilRea*>(&f)) {
      profil = true;
      p->ButtonOK.Click();
      return;
    }
    if (std::string(f.ClassName()) == "TFormCW") ++ciezary;
    auto* d = dynamic_cast<TFormNowy*>(&f);
    if (!d) return;
    d->SpeedButtonStale.Click();
    ASSERT_EQ(d->CheckListBox.Items().Count(), 1);
    EXPECT_EQ(d->CheckListBox.Items()[0], "1.Ciężar");
    EXPECT_TRUE(d->CheckBoxRea.Visible());
    EXPECT_TRUE(d->CheckBoxRea.Checked());
    d->PressKey(&d->ButtonOK, 'Y', ui::ssCtrl, 25);
    EXPECT_EQ(ciezary, 0);
    EXPECT_FALSE(okno->CiezarSlupow.Checked());
    d->ButtonOK.Click();
  };
  okno->SpeedButtonMenu.SetDown(true);
  okno->SpeedButtonWariant.Click();
  okno->Warianty->PopupMenuWariant.Find("DefinicjaNowy")->Click();
  Wyniki& w = Stan();
  ASSERT_EQ(w.LiczbaDodanych(), 1);
  EXPECT_EQ(w.BiezacyWariant, 4);
  EXPECT_TRUE(w.Warstwa.Reakcje);
  EXPECT_TRUE(w.Menu.CiezarSlupow);
  EXPECT_EQ(okno->SpeedButtonReakcje.GetFont().Color, ui::clPurple);
  EXPECT_TRUE(profil) << "the reaction list is begun";
  EXPECT_EQ(w.Listy.TrwaLista, RodzajListy::Reakcje);
  EXPECT_FALSE(w.Dialogi.PrzejdzDoReakcji);
}

TEST_F(KombinacjeENOkno, ConditionalGroupsMultiplyTheSaves) {
  // "Śnieg" and "Wiatr" conditional in group 1: one save stores a
  // combination for each of them.
  okno.reset();
  std::vector<TSchematObciazen> war;
  PlikZadania plik(Sciezka("Trzy", "WAR"), sizeof(TSchematObciazen));
  ASSERT_EQ(plik.CzytajWszystkie(war), StanPliku::Ok);
  ASSERT_EQ(war.size(), 3u);
  for (int v : {1, 2}) {
    war[static_cast<std::size_t>(v)].Atrybut = AtrWarunkowy;
    war[static_cast<std::size_t>(v)].GrupyWykluczen[0] = 1;
  }
  ASSERT_EQ(plik.ZapiszWszystkie(war), StanPliku::Ok);
  okno = Otworz("Trzy");
  Wyniki& w = Stan();
  ASSERT_GE(w.AtrybutyWariantow.size(), 3u);
  ASSERT_EQ(w.AtrybutyWariantow[2], AtrWarunkowy);
  std::vector<std::string> linie;
  std::string zapisz;
  obslugaOkna = [&](ui::Form& f) {
    auto* d = dynamic_cast<TFormNowy_EN*>(&f);
    if (!d) return;
    d->FormActivate();
    linie = Linie(*d);
    zapisz = d->SpeedButtonZapisz.Caption();
    d->SpeedButtonAnuluj.Click();
  };
  EXPECT_EQ(PokazKombinacjeEN(w), ui::mrAbort);
  EXPECT_EQ(linie, (std::vector<std::string>{"1.Sta (1,35x1,0) Ciężar", "2.War 1 (1,5x0,7) Śnieg",
                                             "3.War 1 (1,5x0,7) Wiatr"}));
  EXPECT_EQ(zapisz, "Zapisz x 2");
  EXPECT_FALSE(w.Plik("DEN", 1).Istnieje()) << "Anuluj saves nothing";
}

// "Usuń składnik" takes a line out ("Tak" to the question); "Dodaj jeden"
// offers the variants not listed and puts the chosen one back in its
// place by number; "Anuluj" of the offer changes nothing.
TEST_F(KombinacjeENOkno, OneComponentRemovedAndAddedBack) {
  std::vector<std::string> bez, oferta, z, poAnuluj;
  obslugaOkna = [&](ui::Form& f) {
    auto* d = dynamic_cast<TFormNowy_EN*>(&f);
    if (!d) return;
    d->ListBox1.UserSelect(1);
    ASSERT_TRUE(d->SpeedButtonUsunSklad.Visible());
    d->SpeedButtonUsunSklad.Click();
    bez = Linie(*d);
    ASSERT_TRUE(d->SpeedButtonJeden.Visible());
    d->SpeedButtonJeden.Click();
    for (int i = 0; i < d->ComboBoxJeden.Items().Count(); ++i) oferta.push_back(d->ComboBoxJeden.Items()[i]);
    d->ComboBoxJeden.UserSelect(d->ComboBoxJeden.Items().Count() - 1);  // "Anuluj"
    poAnuluj = Linie(*d);
    d->SpeedButtonJeden.Click();
    d->ComboBoxJeden.UserSelect(0);
    z = Linie(*d);
    EXPECT_FALSE(d->ComboBoxJeden.Visible());
    d->SpeedButtonAnuluj.Click();
  };
  odpowiedzi = {false};  // "Tak" to taking the line out
  okno->Warianty->KombinacjeEN.Click();
  EXPECT_EQ(bez, (std::vector<std::string>{"1.Sta (1,35x1,0) Ciężar", "3.Zmi (1,5x0,7) Wiatr"}));
  EXPECT_EQ(oferta, (std::vector<std::string>{"2.Zmi (Śnieg)", "Anuluj"}));
  EXPECT_EQ(poAnuluj, bez);
  EXPECT_EQ(z, (std::vector<std::string>{"1.Sta (1,35x1,0) Ciężar", "2.Zmi (1,5x0,7) Śnieg",
                                         "3.Zmi (1,5x0,7) Wiatr"}));
}

// A saved 6.10b combination shown again lists its cases with their own
// factors (ξ = 0,85 on the permanent case, the leading wind by 1) and the
// leading variable chosen; saved unchanged ("Tak" to "Zmienić
// kombinację?") its records stay as they were. OK after a rebuild asks
// to save the new 6.10a one; "Nie" leaves it unsaved.
TEST_F(KombinacjeENOkno, SavedCombinationShownAndSavedAgainKeepsItsFactors) {
  std::vector<std::string> pokazane;
  std::string wiodace, wzor;
  obslugaOkna = [&](ui::Form& f) {
    auto* d = dynamic_cast<TFormNowy_EN*>(&f);
    if (!d) return;
    d->RadioButtonB.Click();
    d->ComboBoxWar.UserSelect(1);
    d->SpeedButtonZapisz.Click();
    // The saved one chosen: the box was filled from every variant.
    ASSERT_EQ(d->ComboBoxEN.Items().Count(), 2);
    EXPECT_EQ(d->ComboBoxEN.Items()[0], "4/1.Wg 6.10b");
    d->ComboBoxEN.UserSelect(0);
    pokazane = Linie(*d);
    wiodace = d->ComboBoxWar.Items()[d->ComboBoxWar.ItemIndex()];
    wzor = d->RadioButtonB.Checked() ? "6.10b" : "6.10a";
    EXPECT_TRUE(d->SpeedButtonLista.Visible());
    odpowiedzi = {false};  // "Tak"
    d->SpeedButtonZapisz.Click();
    // A new 6.10a one, not saved.
    d->RadioButtonA.Click();
    odpowiedzi = {true};  // "Nie" to saving the last one
    d->ButtonOK.Click();
  };
  okno->Warianty->KombinacjeEN.Click();
  EXPECT_EQ(pokazane, (std::vector<std::string>{"1.Sta (1,35x0,85) Ciężar", "2.Zmi (1,5x0,7) Śnieg",
                                                "3.Zmi (1,5x1) Wiatr"}));
  EXPECT_EQ(wiodace, "3.Wiatr");
  EXPECT_EQ(wzor, "6.10b");
  EXPECT_TRUE(BylaWiadomosc("Zmienić kombinację?"));
  EXPECT_TRUE(BylaWiadomosc("Zapisać ostatnią kombinację?"));
  Wyniki& w = Stan();
  EXPECT_EQ(w.LiczbaDodanych(), 1);
  std::vector<TKombinacjaEN> den;
  ASSERT_TRUE(CzytajPlik(w, w.Plik("DEN", sizeof(TKombinacjaEN)), den));
  ASSERT_EQ(den.size(), 3u);
  EXPECT_NEAR(den[0].WspolczynnikRedukcyjny, 0.85, 1e-9);
  EXPECT_NEAR(den[2].WspolczynnikRedukcyjny, 1.0, 1e-9);
  EXPECT_EQ(den[2].Wiodacy, 1);
  EXPECT_NEAR(SumaPionowych(4), 133.11, 0.02);
}

// Three permanent cases ("G1".."G3") and three variable ones ("Q1".."Q3"),
// each the frame's weight of 36 kN. ψ0 of the accompanying variables typed
// as 0,6 (Enter rebuilds the lines); the rest as the dialog proposes
// (γG = 1.35, ξ = 0.85, γQ = 1.5, ψ0 of the leading one 0.7 in 6.10a). By
// hand, the factors of the components and the sums:
//   6.10a, Q1 leading: G 1.35×1.0, Q1 1.5×0.7, Q2 Q3 1.5×0.6:
//     3·1.35 + 1.05 + 2·0.9 = 6.9, 6.9·36 = 248.4 kN;
//   6.10b, Qi leading: G 1.35×0.85, Qi 1.5×1.0, the others 1.5×0.6:
//     3·1.1475 + 1.5 + 2·0.9 = 6.7425, 6.7425·36 = 242.73 kN.
// The one led by Q2 deleted: the others keep their factors, the last one
// takes its number.
// The three permanent cases carry the self-weight: the editor asks whether
// they are alternatives, and "Nie" keeps them permanent.
constexpr const char* kSkryptSzesc =
    "program Tobrin6\nclick TFormDane.SpeedButtonOblicz\n"
    "answer \"Liczba schematów z ciężarem własnym: 3\" Nie\n"
    "program Kalder6\nclick TFormSolver.ButtonLicz\n";

class KombinacjeENSzesc : public KombinacjeENBaza {
 protected:
  void SetUp() override {
    KombinacjeENBaza::SetUp();
    Rozwiaz("Szesc", {{"G1", AtrStaly}, {"G2", AtrStaly}, {"G3", AtrStaly},
                      {"Q1", AtrZmienny}, {"Q2", AtrZmienny}, {"Q3", AtrZmienny}}, kSkryptSzesc);
  }
  static void Wpisz(ui::Edit& e, const std::string& tekst) {
    e.SetText("");
    for (char ch : tekst) e.OwnerForm()->PressKey(&e, 0, 0, static_cast<unsigned char>(ch));
    e.OwnerForm()->PressKey(&e, ui::VK_RETURN, 0, '\r');
  }
};

// One component of the hand table: its case, γ, the reduction factor and
// whether it leads.
struct SkladnikRecznySzesc {
  int wariant;
  double gamma, red;
  bool wiodacy;
};

std::vector<SkladnikRecznySzesc> KombinacjaReczna(bool a610, int wiodacy) {
  std::vector<SkladnikRecznySzesc> k;
  for (int g = 1; g <= 3; ++g) k.push_back({g, 1.35, a610 ? 1.0 : 0.85, false});
  for (int q = 4; q <= 6; ++q) {
    const bool wiod = q == wiodacy;
    k.push_back({q, 1.5, wiod ? (a610 ? 0.7 : 1.0) : 0.6, wiod && !a610});
  }
  return k;
}

TEST_F(KombinacjeENSzesc, FactorsOfBothEquationsEqualTheHandTableAndDeletingOneKeepsTheOthers) {
  std::vector<std::string> linie610a;
  obslugaOkna = [&](ui::Form& f) {
    if (dynamic_cast<TFormListy*>(&f)) return;
    if (auto* u = dynamic_cast<TFormUsunKombi*>(&f)) {
      ASSERT_EQ(u->CheckListBoxKomb.Items().Count(), 4);
      u->CheckListBoxKomb.UserToggle(2);  // the 6.10b one led by Q2
      odpowiedzi = {false};               // "Tak"
      u->SpeedButtonUsun.Click();
      u->ButtonOK.Click();
      return;
    }
    auto* d = dynamic_cast<TFormNowy_EN*>(&f);
    if (!d) return;
    Wpisz(d->EditRedTow, "0,6");
    linie610a = Linie(*d);
    d->SpeedButtonZapisz.Click();  // 6.10a, Q1 leading
    d->RadioButtonB.Click();
    ASSERT_EQ(d->ComboBoxWar.Items().Count(), 3);
    d->ComboBoxWar.UserSelect(0);
    d->SpeedButtonZapisz.Click();  // 6.10b, Q1
    d->SpeedButtonNext.Click();
    d->SpeedButtonZapisz.Click();  // 6.10b, Q2
    d->SpeedButtonNext.Click();
    d->SpeedButtonZapisz.Click();  // 6.10b, Q3
    d->SpeedButtonUsun.Click();
    d->ButtonOK.Click();
  };
  okno->Warianty->KombinacjeEN.Click();
  EXPECT_EQ(linie610a, (std::vector<std::string>{"1.Sta (1,35x1,0) G1", "2.Sta (1,35x1,0) G2", "3.Sta (1,35x1,0) G3",
                                                 "4.Zmi (1,5x0,7) Q1", "5.Zmi (1,5x0,6) Q2", "6.Zmi (1,5x0,6) Q3"}));
  Wyniki& w = Stan();
  ASSERT_EQ(w.LiczbaDodanych(), 3);
  // The deletion recomputes the added variants; the cases keep their own.
  for (int v = 1; v <= 6; ++v) EXPECT_NEAR(SumaPionowych(v), 36.0, 0.01) << v;
  // The hand table of what stays: 7 (6.10a, Q1), 8 (6.10b, Q1), 9 (the
  // old 10: 6.10b, Q3).
  struct {
    int numer;
    bool a610;
    int wiodacy;
    double suma;
  } const oczekiwane[] = {{7, true, 4, 248.4}, {8, false, 4, 242.73}, {9, false, 6, 242.73}};
  std::vector<TKombinacjaEN> den;
  ASSERT_TRUE(CzytajPlik(w, w.Plik("DEN", sizeof(TKombinacjaEN)), den));
  ASSERT_EQ(den.size(), 18u);
  std::vector<TWariantDodany> dod;
  ASSERT_TRUE(CzytajPlik(w, w.Plik("DOD", sizeof(TWariantDodany)), dod));
  ASSERT_EQ(dod.size(), 18u);
  for (std::size_t k = 0; k < 3; ++k) {
    const auto& o = oczekiwane[k];
    const std::vector<SkladnikRecznySzesc> reczne = KombinacjaReczna(o.a610, o.wiodacy);
    for (std::size_t i = 0; i < 6; ++i) {
      SCOPED_TRACE(testing::Message() << "combination " << o.numer << " component " << i);
      const TKombinacjaEN& r = den[k * 6 + i];
      EXPECT_EQ(r.NumerKombinacji, o.numer);
      EXPECT_EQ(r.NumerSkladnika, reczne[i].wariant);
      EXPECT_NEAR(r.MnoznikObciazenia, reczne[i].gamma, 1e-9);
      EXPECT_NEAR(r.WspolczynnikRedukcyjny, reczne[i].red, 1e-9);
      EXPECT_EQ(r.Wiodacy != 0, reczne[i].wiodacy);
      EXPECT_EQ(r.Wzor610a != 0, o.a610);
      EXPECT_EQ(dod[k * 6 + i].Wariant, o.numer);
      EXPECT_NEAR(dod[k * 6 + i].Mnoznik, reczne[i].gamma * reczne[i].red, 1e-6);
    }
    EXPECT_NEAR(SumaPionowych(o.numer), o.suma, 0.05) << o.numer;
  }
}

// An attribute set saved from the list ("Zapisz", "Nowy zestaw", "Zapisz
// zestaw") and chosen again from the envelope menu's "Zestaw atrybutów"
// after the base set: .WAR and .AEN come back byte for byte as they were
// when the set was saved (the permanent case edited to 1,2 and 0,9), the
// base set between them gives back the standard factors. A set file cut short gives
// "Zadanie zniszczone" and leaves both task files as they are.
TEST_F(KombinacjeENOkno, AttributeSetSavedIsReadBackIdenticalAndACutSetChangesNothing) {
  Wyniki& w = Stan();
  w.Menu.WgPNEN = true;
  obslugaOkna = [&](ui::Form& f) {
    if (auto* o = dynamic_cast<TFormOpisObcEN*>(&f)) {
      o->EditMn.SetText("1,2");
      o->EditRed.SetText("0,9");
      o->ButtonOK.Click();
      return;
    }
    if (auto* z = dynamic_cast<TFormOpisZes*>(&f)) {
      z->SpeedButton1.Click();
      return;
    }
    auto* l = dynamic_cast<TFormListaAtryb*>(&f);
    if (!l) return;
    l->CheckListBox.UserToggle(0);
    l->SpeedButtonEdytuj.Click();
    ASSERT_TRUE(l->SpeedButtonZap.Visible());
    l->SpeedButtonZap.Click();
    l->NowyZestaw.Click();
    l->ButtonOK.Click();
  };
  okno->Warianty->ListaMnoznikow.Click();
  auto bajty = [&](const char* e) {
    std::ifstream f(Sciezka("Trzy", e), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  const std::string warZestawu = bajty("WAR"), aenZestawu = bajty("AEN");
  ASSERT_FALSE(aenZestawu.empty());
  ASSERT_TRUE(std::filesystem::exists(Sciezka("Trzy", "WA1")));
  auto wybierz = [&](const std::string& poczatek) {
    okno->SpeedButtonMenu.SetDown(true);
    okno->SpeedButtonObwiednia.Click();
    for (int i = 0; i < okno->Warianty->ZestawAtryb.Count(); ++i)
      if (okno->Warianty->ZestawAtryb.Items(i)->Caption().rfind(poczatek, 0) == 0) {
        okno->Warianty->ZestawAtryb.Items(i)->Click();
        return true;
      }
    return false;
  };
  ASSERT_TRUE(wybierz("Bazowy"));
  std::vector<TWspolczynnikiEN> en;
  ASSERT_TRUE(CzytajPlik(w, w.Plik("AEN", sizeof(TWspolczynnikiEN)), en));
  ASSERT_EQ(en.size(), 3u);
  EXPECT_NEAR(en[0].GammaStale, 1.35, 1e-9);
  EXPECT_NEAR(en[1].Psi0, 0.7, 1e-9);
  ASSERT_TRUE(wybierz("1."));
  EXPECT_EQ(bajty("WAR"), warZestawu);
  EXPECT_EQ(bajty("AEN"), aenZestawu);
  ASSERT_TRUE(CzytajPlik(w, w.Plik("AEN", sizeof(TWspolczynnikiEN)), en));
  EXPECT_NEAR(en[0].GammaStale, 1.2, 1e-9);
  EXPECT_NEAR(en[0].Ksi, 0.9, 1e-9);

  // Back to the base set, then each file of the saved set cut short in
  // turn: the set's records to its header and a record and a half, its
  // factors to two records of the three variants.
  ASSERT_TRUE(wybierz("Bazowy"));
  const std::string warBazowy = bajty("WAR"), aenBazowy = bajty("AEN"), wa1 = bajty("WA1");
  for (const auto& [plik, rozmiar] : {std::pair<const char*, std::size_t>{"WA1", sizeof(TSchematObciazen) * 2 + 100},
                                      {"AE1", sizeof(TWspolczynnikiEN) * 2}}) {
    SCOPED_TRACE(plik);
    std::ofstream(Sciezka("Trzy", "WA1"), std::ios::binary) << wa1;
    std::filesystem::resize_file(Sciezka("Trzy", plik), rozmiar);
    wiadomosci.clear();
    ASSERT_TRUE(wybierz("1."));
    EXPECT_TRUE(BylaWiadomosc("Zadanie zniszczone"));
    EXPECT_EQ(bajty("WAR"), warBazowy);
    EXPECT_EQ(bajty("AEN"), aenBazowy);
  }
}

// A task on layered subsoil: its list of multipliers and attributes shows
// the note on such results by itself the first time (marked as shown in
// the task's header, byte 259, read back from the file), not the second
// time, and again on its "?"; a task without layered subsoil has no "?".
TEST_F(KombinacjeENOkno, LayeredSubsoilNoteIsShownOnceByItselfAndOnItsButton) {
  const std::string ogl = Sciezka("Trzy", "OGL");
  auto naglowek = [&] {
    TNaglowekZadania h{};
    EXPECT_EQ(CzytajNaglowekZadania(PlikZadania(ogl, sizeof(TNaglowekZadania)), h), StanPliku::Ok);
    return h;
  };
  std::ofstream(folder_ / Stan().Sufler.NazwaPliku, std::ios::binary)
      << platform::Utf8NaCp1250("#Wyniki dla podłoża uwarstwionego\r\nOsiadania i odpór gruntu\r\n");
  std::vector<std::string> porady;
  bool widoczny = false, kliknij = false;
  obslugaOkna = [&](ui::Form& f) {
    if (auto* h = dynamic_cast<TFormHelp*>(&f)) {
      porady.push_back(h->Caption() + "|" + (h->ListBoxHelp.Items().Count() > 0 ? h->ListBoxHelp.Items()[0] : ""));
      h->ButtonOk.Click();
      return;
    }
    auto* l = dynamic_cast<TFormListaAtryb*>(&f);
    if (!l) return;
    widoczny = l->SpeedButtonWarst.Visible();
    EXPECT_EQ(l->SpeedButtonWarst.Caption(), "?");
    if (kliknij && widoczny) l->SpeedButtonWarst.Click();
    l->ButtonOK.Click();
  };
  // Without layered subsoil.
  okno->Warianty->ListaMnoznikow.Click();
  EXPECT_FALSE(widoczny);
  EXPECT_TRUE(porady.empty());

  TNaglowekZadania h = naglowek();
  h.RodzajPodloza = 1;
  h.Bajt259 = 0;
  ASSERT_EQ(ZapiszNaglowekZadania(PlikZadania(ogl, sizeof(TNaglowekZadania)), h), StanPliku::Ok);
  okno.reset();
  okno = Otworz("Trzy");
  Stan().Sufler.FolderProgramu = folder_.string();
  const std::vector<std::string> notatka{"Porada: Wyniki dla podłoża uwarstwionego|Osiadania i odpór gruntu"};
  okno->Warianty->ListaMnoznikow.Click();
  EXPECT_TRUE(widoczny);
  EXPECT_EQ(porady, notatka);
  EXPECT_EQ(naglowek().Bajt259, 1);
  EXPECT_EQ(naglowek().RodzajPodloza, 1);

  porady.clear();
  okno->Warianty->ListaMnoznikow.Click();
  EXPECT_TRUE(widoczny);
  EXPECT_TRUE(porady.empty());
  kliknij = true;
  okno->Warianty->ListaMnoznikow.Click();
  EXPECT_EQ(porady, notatka);
}

// A task of 24 load cases (the self-weight as "Ciężar" and 23 variable
// cases "Q1" to "Q23"): its list of multipliers and attributes shows every
// row at once, each row whole, the header over the rows and the buttons'
// panel beside the list inside the form.
class KombinacjeENWiele : public KombinacjeENBaza {
 protected:
  void SetUp() override {
    KombinacjeENBaza::SetUp();
    nazwy_.push_back("Ciężar");
    for (int q = 1; q <= 23; ++q) nazwy_.push_back("Q" + std::to_string(q));
    std::vector<std::pair<const char*, std::uint8_t>> przypadki;
    for (std::size_t i = 0; i < nazwy_.size(); ++i)
      przypadki.push_back({nazwy_[i].c_str(), i == 0 ? std::uint8_t{AtrStaly} : std::uint8_t{AtrZmienny}});
    Rozwiaz("Wiele", przypadki);
  }
  std::vector<std::string> nazwy_;
};

TEST_F(KombinacjeENWiele, AttributeListShowsEveryRowWholeAndAtOnce) {
  bool sprawdzona = false;
  obslugaOkna = [&](ui::Form& f) {
    auto* l = dynamic_cast<TFormListaAtryb*>(&f);
    if (!l) return;
    sprawdzona = true;
    const int n = l->CheckListBox.Items().Count();
    ASSERT_EQ(n, 24);
    int naglowek = 0;
    for (const ui::HeaderSection& s : l->HeaderControl1.Sections) naglowek += s.Width;
    ASSERT_GT(naglowek, 0);
    // The header as wide as its sections, the list 50 pixels wider.
    EXPECT_EQ(l->HeaderControl1.Width(), naglowek);
    EXPECT_EQ(l->CheckListBox.Width(), naglowek + 50);
    EXPECT_EQ(l->CheckListBox.Left(), l->HeaderControl1.Left());
    EXPECT_GE(l->CheckListBox.Top(), l->HeaderControl1.Top() + l->HeaderControl1.Height());
    for (int i = 0; i < n; ++i)
      EXPECT_LT(ui::MeasureText(l->CheckListBox.GetFont(), l->CheckListBox.Items()[i]).cx, l->CheckListBox.Width())
          << l->CheckListBox.Items()[i];
    // One line a row, within the drawing of the main window less 100.
    EXPECT_GE(l->CheckListBox.Height(), n * l->Canvas().TextHeight("A"));
    EXPECT_LE(l->CheckListBox.Height(), Stan().Dialogi.WysokoscSzkicu - 100);
    const int prawa = l->CheckListBox.Left() + l->CheckListBox.Width();
    EXPECT_GT(l->Panel1.Left(), prawa);
    EXPECT_GE(l->SpeedButtonEdytuj.Top(), l->CheckListBox.Top() + l->CheckListBox.Height());
    EXPECT_LE(l->Panel1.Left() + l->Panel1.Width(), l->ClientWidth());
    EXPECT_LE(l->ButtonOK.Top() + l->ButtonOK.Height(), l->Panel1.Height());
    EXPECT_LE(l->SpeedButtonEdytuj.Top() + l->SpeedButtonEdytuj.Height(), l->ClientHeight());
    l->ButtonOK.Click();
  };
  okno->Warianty->ListaMnoznikow.Click();
  EXPECT_TRUE(sprawdzona);
}

}  // namespace
}  // namespace qd6::wyniki::test
