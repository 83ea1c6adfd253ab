// The PN-B attribute dialog: the fields, the checks of the save, the
// attribute choices for one and several variants, and what the store and
// the envelope engine read afterwards.
#include "results/dialogi/opis_obciazenia.h"

#include <cstring>

#include "common/liczby.h"
#include "common/rejestr.h"
#include "results/dialogi/opis_obciazenia_en.h"
#include "results/dialogi/zalezny.h"
#include "testy_wsparcie/klawisze_dialogu.h"
#include "zadanie_dialogow.h"

namespace qd6::wyniki::testy {
namespace {

class OpisPNB : public ZadanieDialogow {
 protected:
  int Pokaz(const std::function<void(TFormOpisObc&)>& akcja) {
    akcje["TFormOpisObc"] = [&](ui::Form& f) { akcja(static_cast<TFormOpisObc&>(f)); };
    TFormOpisObc d(Stan());
    return d.ShowModal();
  }
};

TEST_F(OpisPNB, RozneMnoznikiZmiennegoWyrownanePoPytaniu) {
  Warianty({Schemat("G", 1, 1.1f, 0.9f), Schemat("Q", 2)});
  Stan().BiezacyWariant = 2;
  EXPECT_EQ(Pokaz([](TFormOpisObc& d) {
              EXPECT_EQ(d.EditOpis.Text(), "Q");
              EXPECT_TRUE(d.RadioButtonZmienny.Checked());
              EXPECT_FALSE(d.RadioButtonWarunkowy.Visible());  // one variant, not conditional
              EXPECT_EQ(d.EditPlus.Text(), "1,0");
              d.EditOpis.SetText("Śnieg");
              d.EditPlus.SetText("1,4");
              d.EditMinus.SetText("1,2");
              d.ButtonOK.Click();
            }),
            ui::mrOk);
  ASSERT_EQ(wiadomosci.size(), 2u);
  EXPECT_EQ(wiadomosci[0].naglowek, "UWAGA");
  EXPECT_EQ(wiadomosci[0].tekst, "Różne mnożniki obciążenia powinny być");
  EXPECT_EQ(wiadomosci[0].linia2, "tylko w schemacie Stałym");
  EXPECT_EQ(wiadomosci[1].naglowek, "PYTANIE");
  EXPECT_EQ(wiadomosci[1].tekst, "Wprowadzić takie same mnożniki obciążenia?");
  EXPECT_EQ(wiadomosci[1].linia2, "(1,4)");
  const auto war = Czytaj<TSchematObciazen>("WAR");
  EXPECT_FLOAT_EQ(war[1].Mnoznik[0], 1.4f);
  EXPECT_FLOAT_EQ(war[1].Mnoznik[1], 1.4f);
  EXPECT_EQ(war[1].Nazwa.Tekst(), "Śnieg");
  EXPECT_EQ(Stan().NazwyWariantow[1], "Śnieg");
  // The envelope of a variable moment 10 and a permanent 2 with (+) 1,1:
  // 1,4 * 10 + 1,1 * 2.
  CzytajPonownie();
  EXPECT_NEAR(Sumowanie({2, 10}).first, 16.2, 1e-5);
}

// Tab walks both attribute dialogs as they read: the description, the
// Polish multipliers at the left before the attribute (the EN factors at
// the right after it), then "?", "Anuluj" and OK.
TEST_F(OpisPNB, TabulatorIdzieJakStojaKontrolkiObuOpisow) {
  Warianty({Schemat("Q", 2)});
  Stan().BiezacyWariant = 1;
  Pokaz([](TFormOpisObc& d) {
    EXPECT_TRUE(::qd6::testy::WKolejnosci(::qd6::testy::KolejnoscTabulatora(d.EditOpis), {"EditOpis", "EditPlus", "EditMinus", "RadioButtonStaly",
                                                                "ButtonPorada", "ButtonAnuluj", "ButtonOK"}));
    d.ButtonAnuluj.Click();
  });
  akcje["TFormOpisObcEN"] = [](ui::Form& f) {
    auto& d = static_cast<TFormOpisObcEN&>(f);
    EXPECT_TRUE(d.GroupBoxMnozniki.Visible());
    EXPECT_TRUE(::qd6::testy::WKolejnosci(::qd6::testy::KolejnoscTabulatora(d.EditOpis), {"EditOpis", "RadioButtonStaly", "EditMn", "EditRed",
                                                                "ButtonPorada", "ButtonAnuluj", "ButtonOK"}));
    d.ButtonAnuluj.Click();
  };
  TFormOpisObcEN en(Stan());
  EXPECT_EQ(en.ShowModal(), ui::mrAbort);
}

TEST_F(OpisPNB, PolaMnoznikowKlawiszeIStrzalki) {
  Warianty({Schemat("Q", 2)});
  Stan().BiezacyWariant = 1;
  Pokaz([](TFormOpisObc& d) {
    // (+) writes (-), (-) alone does not write (+).
    d.EditPlus.SetText("1,3");
    EXPECT_EQ(d.EditMinus.Text(), "1,3");
    d.EditMinus.SetText("1,1");
    EXPECT_EQ(d.EditPlus.Text(), "1,3");
    // Typing: a letter is dropped, the hint shows; Enter ends the input.
    d.EditPlus.SetFocus();
    d.EditPlus.SelectAll();
    Pisz(d.EditPlus, "2x,5");
    EXPECT_EQ(d.EditPlus.Text(), "2,5");
    EXPECT_TRUE(d.LabelEnter.Visible());
    Pisz(d.EditPlus, "\r");
    EXPECT_FALSE(d.LabelEnter.Visible());
    EXPECT_EQ(d.ActiveControl(), &d.ButtonOK);
    // Arrows: 0,1 down gives 0; up from 1 gives 1,1 in both fields.
    d.EditPlus.SetText("0,1");
    d.UpDownPlus.UserClick(ui::btPrev);
    EXPECT_EQ(TekstNaLiczbe(Stan().Liczby, d.EditPlus.Text()), 0.0);
    EXPECT_EQ(TekstNaLiczbe(Stan().Liczby, d.EditMinus.Text()), 0.0);
    d.EditPlus.SetText("1,0");
    d.UpDownPlus.UserClick(ui::btNext);
    EXPECT_EQ(d.EditPlus.Text(), "1,1");
    EXPECT_EQ(d.EditMinus.Text(), "1,1");
    d.UpDownMinus.UserClick(ui::btNext);
    EXPECT_EQ(d.EditMinus.Text(), "1,2");
    EXPECT_EQ(d.EditPlus.Text(), "1,1");
    d.ButtonAnuluj.Click();
  });
}

TEST_F(OpisPNB, ZerowyMnoznikOstrzezonyIPoprawionyNicNieZapisano) {
  Warianty({Schemat("Q", 2, 1.2f, 1.2f)});
  Stan().BiezacyWariant = 1;
  const auto przed = Czytaj<TSchematObciazen>("WAR");
  EXPECT_EQ(Pokaz([this](TFormOpisObc& d) {
              d.EditPlus.SetText("0");
              d.ButtonOK.Click();
              ASSERT_EQ(wiadomosci.size(), 1u);
              EXPECT_EQ(wiadomosci[0].tekst, "Mnożnik nie może być zerem");
              EXPECT_EQ(wiadomosci[0].linia2, "Popraw");
              EXPECT_EQ(d.GetModalResult(), ui::mrNone);
              EXPECT_EQ(d.EditPlus.Text(), "1,0");
              EXPECT_EQ(d.EditMinus.Text(), "1,0");
              d.ButtonAnuluj.Click();
            }),
            ui::mrAbort);
  const auto po = Czytaj<TSchematObciazen>("WAR");
  EXPECT_EQ(std::memcmp(po.data(), przed.data(), sizeof(TSchematObciazen)), 0);
}

TEST_F(OpisPNB, WieleWariantowWarunkowychBezGrupDostajeGrupe1) {
  Warianty({Schemat("A", 2), Schemat("B", 2), Schemat("C", 1)});
  Stan().WariantyEdytowane = {1, 2};
  Pokaz([](TFormOpisObc& d) {
    EXPECT_FALSE(d.EditOpis.Visible());
    EXPECT_EQ(d.LabelOpis.Caption(), "Liczba zmienianych wariantów: 2");
    ASSERT_TRUE(d.RadioButtonWarunkowy.Enabled());
    EXPECT_FALSE(d.RadioButtonZalezny.Enabled());
    d.RadioButtonWarunkowy.Click();
    EXPECT_EQ(d.LabelGrupa.Caption(), "Grupa wykluczeń: 1");
    EXPECT_FALSE(d.ComboBoxGrupa.Visible());
    d.ButtonOK.Click();
  });
  CzytajPonownie();
  EXPECT_EQ(Stan().GrupyWykluczen[0], (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(Stan().NazwyWariantow[0], "A");
}

TEST_F(OpisPNB, ListaGrupProponujeGrupeDrugiegoWarunkowego) {
  Warianty({Schemat("A", 2), Warunkowy("B", {3}), Warunkowy("C", {3}), Warunkowy("D", {1}), Warunkowy("E", {1}),
            Warunkowy("F", {2}), Warunkowy("G", {2})});
  Stan().WariantyEdytowane = {1, 2};
  Pokaz([](TFormOpisObc& d) {
    // The first edited variant is variable: "Zmienny" is chosen.
    EXPECT_TRUE(d.RadioButtonZmienny.Checked());
    d.RadioButtonWarunkowy.Click();
    ASSERT_TRUE(d.ComboBoxGrupa.Visible());
    EXPECT_TRUE(d.ButtonTabela.Visible());
    ASSERT_EQ(d.ComboBoxGrupa.Items().Count(), 4);
    EXPECT_EQ(d.ComboBoxGrupa.Text(), "3");
    d.ButtonOK.Click();
  });
  CzytajPonownie();
  EXPECT_EQ(Stan().GrupyWykluczen[2], (std::vector<std::int32_t>{1, 2, 3}));
}

TEST_F(OpisPNB, JedenWarunkowyWGrupach2i5ZostajeBezZmian) {
  Warianty({Warunkowy("A", {2, 5}), Warunkowy("B", {2}), Warunkowy("C", {5})});
  Stan().BiezacyWariant = 1;
  Stan().AtrybutyWariantow[0] = 3;
  Pokaz([](TFormOpisObc& d) {
    EXPECT_TRUE(d.RadioButtonWarunkowy.Visible());
    EXPECT_TRUE(d.RadioButtonWarunkowy.Checked());
    EXPECT_FALSE(d.RadioButtonWarunkowy.Enabled());
    EXPECT_EQ(d.LabelGrupa.Caption(), "Grupa wykluczeń: 2/5");
    d.ButtonOK.Click();
  });
  const auto war = Czytaj<TSchematObciazen>("WAR");
  EXPECT_EQ(war[0].GrupyWykluczen[0], 2);
  EXPECT_EQ(war[0].GrupyWykluczen[1], 5);
}

TEST_F(OpisPNB, ZaleznyOtwieraListeIZachowujePomijanie) {
  Warianty({Schemat("G", 1), Schemat("Q1", 2), Schemat("Q3", 2), Schemat("X", 0), Schemat("Q5", 2),
            Schemat("Q6", 2), Schemat("Q7", 2), Zalezny("D", "3,7", 1)});
  Stan().BiezacyWariant = 8;
  akcje["TFormWarunkowy"] = [](ui::Form& f) {
    auto& d = static_cast<TFormWarunkowy&>(f);
    ASSERT_EQ(d.Numery(), (std::vector<std::int32_t>{2, 3, 5, 6, 7}));
    auto& l = d.CheckListBoxWarianty;
    EXPECT_TRUE(!l.Checked(0) && l.Checked(1) && !l.Checked(2) && !l.Checked(3) && l.Checked(4));
    EXPECT_TRUE(d.RadioButtonOpusc.Checked());
    d.ButtonAnuluj.Click();
  };
  Pokaz([](TFormOpisObc& d) {
    EXPECT_TRUE(d.RadioButtonZalezny.Checked());
    EXPECT_TRUE(d.LabelZalezny.Visible());
    EXPECT_EQ(d.LabelZalezny.Caption(), "Nie dodaj gdy: 3,7");
    d.ButtonOK.Click();
  });
  // The dependency dialog opened at once, while the dialog was opening.
  EXPECT_EQ(pokazane, (std::vector<std::string>{"TFormWarunkowy", "TFormOpisObc"}));
  CzytajPonownie();
  ASSERT_EQ(Stan().ZaleznosciWariantow.size(), 1u);
  const TZaleznoscWariantu& z = Stan().ZaleznosciWariantow[0];
  EXPECT_EQ(z.Wariant, 8);
  ASSERT_EQ(z.Liczba, 2);
  EXPECT_EQ(z.Numery[0], 3);
  EXPECT_EQ(z.Numery[1], 7);
  EXPECT_EQ(z.Nieobecnosc, 1);
}

TEST_F(OpisPNB, ZaleznyBezWariantowWracaDoZmiennego) {
  Warianty({Schemat("Q1", 2), Schemat("Q2", 2)});
  Stan().BiezacyWariant = 2;
  akcje["TFormWarunkowy"] = [](ui::Form& f) {
    auto& d = static_cast<TFormWarunkowy&>(f);
    d.CheckListBoxWarianty.UserToggle(0);
    d.RadioButtonDodaj.Click();
    d.ButtonOK.Click();
  };
  Pokaz([this](TFormOpisObc& d) {
    ASSERT_TRUE(d.RadioButtonZalezny.Enabled());
    d.RadioButtonZalezny.Click();
    EXPECT_EQ(d.LabelZalezny.Caption(), "Dodaj gdy: 1");
    // The variant has no stored list yet, so the list opens empty; OK with
    // nothing ticked goes back to "Zmienny".
    akcje["TFormWarunkowy"] = [](ui::Form& f) {
      auto& w = static_cast<TFormWarunkowy&>(f);
      EXPECT_FALSE(w.CheckListBoxWarianty.Checked(0));
      w.ButtonOK.Click();
    };
    d.RadioButtonZmienny.Click();
    d.RadioButtonZalezny.Click();
    EXPECT_TRUE(d.RadioButtonZmienny.Checked());
    EXPECT_FALSE(d.LabelZalezny.Visible());
    d.ButtonOK.Click();
  });
  EXPECT_EQ(Czytaj<TSchematObciazen>("WAR")[1].Atrybut, 2);
}

TEST_F(OpisPNB, WieleWariantowPierwszyZaleznyZachowujeAtrybuty) {
  Warianty({Zalezny("D", "2", 0), Warunkowy("B", {1}), Warunkowy("C", {1})});
  Stan().WariantyEdytowane = {1, 2};
  Pokaz([](TFormOpisObc& d) {
    EXPECT_EQ(d.Wybor(), -1);
    d.ButtonOK.Click();
  });
  const auto war = Czytaj<TSchematObciazen>("WAR");
  EXPECT_EQ(war[0].Atrybut, 4);
  EXPECT_EQ(war[0].Zalezny.Tekst(), "2");
  EXPECT_EQ(war[1].Atrybut, 3);
  EXPECT_EQ(war[1].GrupyWykluczen[0], 1);
}

TEST_F(OpisPNB, RozneMnoznikiWieluWariantowZostajaBezNowych) {
  Warianty({Schemat("A", 2, 1.2f, 1.2f), Schemat("B", 2, 1.4f, 1.4f), Schemat("C", 2, 1.3f, 1.3f, 0.8f)});
  Stan().WariantyEdytowane = {1, 2};
  Pokaz([](TFormOpisObc& d) {
    EXPECT_TRUE(d.CheckBoxNoweMnozniki.Visible());
    EXPECT_FALSE(d.GroupBoxMnozniki.Visible());
    EXPECT_TRUE(d.EditDyn.Visible());  // variant 3 has a dynamic multiplier of 0,8
    d.RadioButtonStaly.Click();
    EXPECT_FALSE(d.GroupBoxMnozniki.Visible());
    d.ButtonOK.Click();
  });
  auto war = Czytaj<TSchematObciazen>("WAR");
  EXPECT_EQ(war[0].Atrybut, 1);
  EXPECT_EQ(war[1].Atrybut, 1);
  EXPECT_FLOAT_EQ(war[0].Mnoznik[0], 1.2f);
  EXPECT_FLOAT_EQ(war[1].Mnoznik[0], 1.4f);
  // With "Nowe mnożniki obciążenia" checked the fields go to every variant.
  Stan().WariantyEdytowane = {1, 2};
  Pokaz([](TFormOpisObc& d) {
    d.CheckBoxNoweMnozniki.Click();
    EXPECT_TRUE(d.GroupBoxMnozniki.Visible());
    d.EditPlus.SetText("1,5");
    d.EditMinus.SetText("0,9");
    d.ButtonOK.Click();
  });
  war = Czytaj<TSchematObciazen>("WAR");
  EXPECT_FLOAT_EQ(war[1].Mnoznik[0], 1.5f);
  EXPECT_FLOAT_EQ(war[1].Mnoznik[1], 0.9f);
}

TEST_F(OpisPNB, AnulujNicNieZapisuje_KombinacjeENInformuja) {
  Warianty({Schemat("Q", 2)});
  Zapisz("DEN", std::vector<std::uint8_t>{0});
  const auto przed = Czytaj<TSchematObciazen>("WAR");
  EXPECT_EQ(Pokaz([](TFormOpisObc& d) {
              d.RadioButtonStaly.Click();
              d.EditPlus.SetText("2");
              d.ButtonAnuluj.Click();
            }),
            ui::mrAbort);
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].naglowek, "INFORMACJA");
  EXPECT_EQ(wiadomosci[0].tekst, "Są zdefiniowane kombinacje EN");
  EXPECT_EQ(wiadomosci[0].linia2, "Można zmienić tylko mnożnik");
  const auto po = Czytaj<TSchematObciazen>("WAR");
  EXPECT_EQ(std::memcmp(po.data(), przed.data(), sizeof(TSchematObciazen)), 0);
}

TEST_F(OpisPNB, DlugaListaZaleznosciNieTniePrzezLiczbe) {
  // Sixteen three-digit variants in a row would not fit the 50 characters
  // one by one: the stored list names them as one range, and all sixteen
  // read back.
  std::vector<TSchematObciazen> war(130, Schemat("Q", 2));
  war.push_back(Schemat("D", 2));
  Warianty(war);
  Stan().BiezacyWariant = 131;
  akcje["TFormWarunkowy"] = [](ui::Form& f) {
    auto& d = static_cast<TFormWarunkowy&>(f);
    for (int i = 100; i < 116; ++i) d.CheckListBoxWarianty.UserToggle(i);
    d.ButtonOK.Click();
  };
  Pokaz([](TFormOpisObc& d) {
    d.RadioButtonZalezny.Click();
    d.ButtonOK.Click();
  });
  const std::string zapis = Czytaj<TSchematObciazen>("WAR")[130].Zalezny.Tekst();
  EXPECT_EQ(zapis, "101-116");
  CzytajPonownie();
  ASSERT_EQ(Stan().ZaleznosciWariantow.size(), 1u);
  EXPECT_EQ(Stan().ZaleznosciWariantow[0].Liczba, 16);
  EXPECT_EQ(Stan().ZaleznosciWariantow[0].Numery[15], 116);
}

}  // namespace
}  // namespace qd6::wyniki::testy

namespace qd6::wyniki::testy {
namespace {

TEST_F(OpisPNB, FokusNaOKWedlugUstawienia) {
  Warianty({Schemat("Q", 2)});
  Stan().BiezacyWariant = 1;
  Pokaz([](TFormOpisObc& d) {
    EXPECT_EQ(d.ActiveControl(), &d.EditOpis);
    d.ButtonAnuluj.Click();
  });
  // The CLOSE flag "HotKey" set in the settings.
  ASSERT_TRUE(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "HotKey", true));
  CzytajFokusNaOK(Stan());
  ASSERT_TRUE(Stan().Dialogi.FokusNaOK);
  Pokaz([](TFormOpisObc& d) {
    EXPECT_EQ(d.ActiveControl(), &d.ButtonOK);
    d.ButtonAnuluj.Click();
  });
}

TEST_F(OpisPNB, UszkodzonyLubBrakujacyPlikWariantow) {
  // The header names three variants, .WAR holds two; the third is shown.
  Warianty({Schemat("A", 2), Schemat("B", 2)});
  Stan().NaglowekZadania.LiczbaSchematow = 3;
  Stan().BiezacyWariant = 3;
  const auto przed = Czytaj<TSchematObciazen>("WAR");
  Pokaz([](TFormOpisObc& d) { d.ButtonOK.Click(); });
  auto po = Czytaj<TSchematObciazen>("WAR");
  ASSERT_EQ(po.size(), 2u);
  EXPECT_EQ(std::memcmp(po.data(), przed.data(), po.size() * sizeof(TSchematObciazen)), 0);
  // No .WAR at all and the envelope shown: nothing is stored, no file made.
  std::filesystem::remove(Stan().Sciezka("WAR"));
  Stan().BiezacyWariant = 0;
  Stan().WariantyEdytowane.clear();
  EXPECT_EQ(Pokaz([](TFormOpisObc& d) { d.ButtonOK.Click(); }), ui::mrOk);
  EXPECT_FALSE(std::filesystem::exists(Stan().Sciezka("WAR")));
}

}  // namespace
}  // namespace qd6::wyniki::testy
