// The EN attribute dialog: the factors each choice shows and proposes, the
// arrows' limits, the flags, and what .AEN, .WAR and the store hold after
// the save.
#include "results/dialogi/opis_obciazenia_en.h"

#include <cstring>

#include "common/liczby.h"
#include "results/dialogi/wykluczenia.h"
#include "results/dialogi/zalezny.h"
#include "zadanie_dialogow.h"

namespace qd6::wyniki::testy {
namespace {

class OpisEN : public ZadanieDialogow {
 protected:
  int Pokaz(const std::function<void(TFormOpisObcEN&)>& akcja) {
    akcje["TFormOpisObcEN"] = [&](ui::Form& f) { akcja(static_cast<TFormOpisObcEN&>(f)); };
    TFormOpisObcEN d(Stan());
    return d.ShowModal();
  }
};

TEST_F(OpisEN, NowyStalyZZerowymiCzynnikamiIObciazenieKorzystne) {
  Warianty({Schemat("G", 1)}, {TWspolczynnikiEN{0, 0, 0, 0}});
  Stan().BiezacyWariant = 1;
  bool edytujUkryty = false;
  Stan().Dialogi.UkryjEdytujListyAtrybutow = [&] { edytujUkryty = true; };
  EXPECT_EQ(Pokaz([](TFormOpisObcEN& d) {
              ASSERT_TRUE(d.RadioButtonStaly.Checked());
              EXPECT_EQ(d.EditMn.Text(), "1,35");
              EXPECT_EQ(d.EditRed.Text(), "0,85");
              EXPECT_FALSE(d.CheckBoxKorzystne.Checked());
              EXPECT_TRUE(d.CheckBoxKorzystne.Visible());
              EXPECT_TRUE(d.LabelTez.Visible());
              EXPECT_FALSE(d.CheckBoxWiodacy.Visible());
              d.CheckBoxKorzystne.Click();
              EXPECT_EQ(d.EditMn.Text(), "1,0");
              EXPECT_EQ(d.EditRed.Text(), "1,0");
              EXPECT_FALSE(d.LabelTez.Visible());
              d.ButtonOK.Click();
            }),
            ui::mrOk);
  EXPECT_TRUE(edytujUkryty);
  const auto aen = Czytaj<TWspolczynnikiEN>("AEN");
  ASSERT_EQ(aen.size(), 1u);
  EXPECT_EQ(aen[0].GammaStale, 1.0);
  EXPECT_EQ(aen[0].Ksi, 1.0);
}

TEST_F(OpisEN, KorzystneOdczytaneIWylaczenieProponuje135) {
  Warianty({Schemat("G", 1)}, {TWspolczynnikiEN{1.0, 1.0, 1.5, 0.7}});
  Stan().BiezacyWariant = 1;
  Pokaz([](TFormOpisObcEN& d) {
    EXPECT_TRUE(d.CheckBoxKorzystne.Checked());
    EXPECT_FALSE(d.LabelTez.Visible());
    d.CheckBoxKorzystne.Click();
    EXPECT_EQ(d.EditMn.Text(), "1,35");
    EXPECT_EQ(d.EditRed.Text(), "0,85");
    EXPECT_TRUE(d.LabelTez.Visible());
    // A key in a factor field clears the box without proposing anything.
    d.CheckBoxKorzystne.Click();
    d.EditMn.SetFocus();
    Pisz(d.EditMn, "5");
    EXPECT_FALSE(d.CheckBoxKorzystne.Checked());
    EXPECT_EQ(d.EditRed.Text(), "1,0");
    EXPECT_TRUE(d.LabelEnter.Visible());
    d.ButtonAnuluj.Click();
  });
}

TEST_F(OpisEN, SciankiPokazujaZapisaneAWylaczoneProponuja15) {
  auto q = Schemat("Q", 2);
  q.Scianki = 1;
  Warianty({q}, {TWspolczynnikiEN{1.35, 0.85, 1.2, 0.6}});
  Stan().BiezacyWariant = 1;
  Pokaz([](TFormOpisObcEN& d) {
    ASSERT_TRUE(d.CheckBoxScianki.Visible());
    EXPECT_TRUE(d.CheckBoxScianki.Checked());
    EXPECT_EQ(d.EditMn.Text(), "1,2");
    EXPECT_EQ(d.EditRed.Text(), "0,6");
    d.CheckBoxScianki.Click();
    EXPECT_EQ(d.EditMn.Text(), "1,5");
    EXPECT_EQ(d.EditRed.Text(), "0,7");
    d.CheckBoxScianki.Click();
    EXPECT_EQ(d.EditMn.Text(), "1,35");
    EXPECT_EQ(d.EditRed.Text(), "0,85");
    d.ButtonOK.Click();
  });
  CzytajPonownie();
  EXPECT_EQ(Stan().SciankiWariantow[0], 1);
  EXPECT_EQ(Stan().MnoznikiWariantowEN[0].GammaZmienne, 1.35);
  EXPECT_EQ(Stan().MnoznikiWariantowEN[0].Psi0, 0.85);
}

TEST_F(OpisEN, GraniceStrzalek) {
  Warianty({Schemat("G", 1)}, {TWspolczynnikiEN{1.35, 0.85, 1.5, 0.7}});
  Stan().BiezacyWariant = 1;
  Pokaz([](TFormOpisObcEN& d) {
    struct Przypadek {
      ui::Edit* pole;
      ui::UpDown* strzalki;
      const char* przed;
      ui::UDBtnType przycisk;
      double po;
    };
    for (const Przypadek& p : {Przypadek{&d.EditRed, &d.UpDownRed, "0,95", ui::btNext, 1.0},
                               Przypadek{&d.EditRed, &d.UpDownRed, "1", ui::btNext, 1.0},
                               Przypadek{&d.EditRed, &d.UpDownRed, "0,1", ui::btPrev, 0.1},
                               Przypadek{&d.EditRed, &d.UpDownRed, "0,5", ui::btPrev, 0.4},
                               Przypadek{&d.EditMn, &d.UpDownMn, "0,1", ui::btPrev, 0.1},
                               Przypadek{&d.EditMn, &d.UpDownMn, "1,35", ui::btNext, 1.45},
                               Przypadek{&d.EditDyn, &d.UpDownDyn, "0,1", ui::btPrev, 0.1},
                               Przypadek{&d.EditDyn, &d.UpDownDyn, "2", ui::btNext, 2.1}}) {
      p.pole->SetText(p.przed);
      p.strzalki->UserClick(p.przycisk);
      EXPECT_NEAR(TekstNaLiczbe(Stan().Liczby, p.pole->Text()), p.po, 1e-9) << p.pole->Name() << " " << p.przed;
    }
    // The arrows of a factor clear "Obciążenie korzystne" without proposing.
    d.CheckBoxKorzystne.Click();
    d.UpDownMn.UserClick(ui::btNext);
    EXPECT_FALSE(d.CheckBoxKorzystne.Checked());
    EXPECT_EQ(d.EditMn.Text(), "1,1");
    EXPECT_EQ(d.EditRed.Text(), "1,0");
    d.ButtonAnuluj.Click();
  });
}

TEST_F(OpisEN, WieleWarunkowychBezGrupDostajeGrupe1) {
  Warianty({Schemat("A", 2), Schemat("B", 2)});
  Stan().WariantyEdytowane = {1, 2};
  Stan().BiezacyWariant = 1;
  Pokaz([](TFormOpisObcEN& d) {
    d.RadioButtonWarunkowy.Click();
    EXPECT_EQ(d.LabelGrupa.Caption(), "Grupa wykluczeń: 1");
    EXPECT_TRUE(d.CheckBoxWiodacy.Visible());
    EXPECT_FALSE(d.CheckBoxScianki.Visible());
    d.EditRed.SetText("0,6");
    d.ButtonOK.Click();
  });
  CzytajPonownie();
  EXPECT_EQ(Stan().GrupyWykluczen[0], (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(Stan().MnoznikiWariantowEN[1].Psi0, 0.6);
  EXPECT_EQ(Stan().MnoznikiWariantowEN[1].GammaZmienne, 1.5);
}

TEST_F(OpisEN, ZaleznyPoAnulowaniuListyZachowujePomijanie) {
  Warianty({Schemat("G", 1), Schemat("Q2", 2), Schemat("Q3", 2), Schemat("Q4", 2), Schemat("Q5", 2),
            Schemat("Q6", 2), Schemat("Q7", 2), Zalezny("D", "3,7", 1)});
  Stan().BiezacyWariant = 8;
  akcje["TFormWarunkowy"] = [](ui::Form& f) {
    auto& d = static_cast<TFormWarunkowy&>(f);
    EXPECT_TRUE(d.RadioButtonOpusc.Checked());
    d.ButtonAnuluj.Click();
  };
  Pokaz([](TFormOpisObcEN& d) {
    EXPECT_EQ(d.LabelZalezny.Caption(), "Nie dodaj gdy: 3,7");
    EXPECT_FALSE(d.CheckBoxWiodacy.Visible());
    d.EditMn.SetText("1,3");
    d.ButtonOK.Click();
  });
  const auto war = Czytaj<TSchematObciazen>("WAR");
  EXPECT_EQ(war[7].Atrybut, 4);
  EXPECT_EQ(war[7].Zalezny.Tekst(), "3,7");
  EXPECT_EQ(war[7].Sejsmiczny, 1);
  EXPECT_EQ(Czytaj<TWspolczynnikiEN>("AEN")[7].GammaZmienne, 1.3);
}

TEST_F(OpisEN, WiodacyDajeKodUjemnyPoOdczycie) {
  Warianty({Schemat("G", 1), Schemat("Q", 2)});
  Stan().BiezacyWariant = 2;
  Pokaz([](TFormOpisObcEN& d) {
    ASSERT_TRUE(d.CheckBoxWiodacy.Visible());
    EXPECT_FALSE(d.CheckBoxWiodacy.Checked());
    d.CheckBoxWiodacy.Click();
    d.ButtonOK.Click();
  });
  EXPECT_EQ(Czytaj<TSchematObciazen>("WAR")[1].Wiodacy, 1);
  CzytajPonownie();
  EXPECT_EQ(Stan().AtrybutyWariantow[1], -2);
  EXPECT_EQ(Stan().AtrybutyWariantow[0], 1);
}

TEST_F(OpisEN, PoTabeliWykluczenOKNieZmieniaWariantow) {
  Warianty({Warunkowy("A", {1}), Warunkowy("B", {1}), Schemat("C", 2)});
  Stan().WariantyEdytowane = {1, 3};
  Stan().BiezacyWariant = 1;
  const auto aenPrzed = Czytaj<TWspolczynnikiEN>("AEN");
  akcje["TFormWarunek"] = [](ui::Form& f) {
    auto& t = static_cast<TFormWarunek&>(f);
    // Nothing is proposed: the edited variants were taken over.
    EXPECT_FALSE(t.CheckListBoxGrupa[1]->Visible());
    t.ButtonOK.Click();
  };
  bool odswiezona = false;
  Stan().Dialogi.OdswiezListeAtrybutow = [&] { odswiezona = true; };
  Pokaz([](TFormOpisObcEN& d) {
    ASSERT_TRUE(d.RadioButtonWarunkowy.Checked());
    ASSERT_TRUE(d.ButtonTabela.Visible());
    d.RadioButtonStaly.Click();
    d.EditMn.SetText("2");
    d.ButtonTabela.Click();
    d.ButtonOK.Click();
  });
  EXPECT_TRUE(odswiezona);
  const auto war = Czytaj<TSchematObciazen>("WAR");
  EXPECT_EQ(war[0].Atrybut, 3);
  EXPECT_EQ(war[0].GrupyWykluczen[0], 1);
  EXPECT_EQ(war[2].Atrybut, 2);
  const auto aenPo = Czytaj<TWspolczynnikiEN>("AEN");
  ASSERT_EQ(aenPo.size(), aenPrzed.size());
  EXPECT_EQ(std::memcmp(aenPo.data(), aenPrzed.data(), aenPo.size() * sizeof(TWspolczynnikiEN)), 0);
}

}  // namespace
}  // namespace qd6::wyniki::testy

namespace qd6::wyniki::testy {
namespace {

TEST_F(OpisEN, BezPlikuWariantowNicNieZapisuje) {
  Stan().NaglowekZadania.LiczbaSchematow = 2;
  Stan().BiezacyWariant = 1;
  EXPECT_EQ(Pokaz([](TFormOpisObcEN& d) {
              EXPECT_EQ(d.Wybor(), -1);
              d.ButtonOK.Click();
            }),
            ui::mrOk);
  EXPECT_FALSE(std::filesystem::exists(Stan().Sciezka("WAR")));
  EXPECT_FALSE(std::filesystem::exists(Stan().Sciezka("AEN")));
}

}  // namespace
}  // namespace qd6::wyniki::testy
