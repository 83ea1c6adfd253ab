// "Tabela wykluczeń": the columns shown, the edited variants proposed, the
// save through the store and what the envelope engine makes of it.
#include "results/dialogi/wykluczenia.h"

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "common/bufor_listy.h"
#include "common/liczby.h"
#include "results/listy/listy_kombinacji.h"
#include "results/listy/okno_listy.h"

#include "zadanie_dialogow.h"

namespace qd6::wyniki::testy {
namespace {

class TabelaWykluczen : public ZadanieDialogow {
 protected:
  int Pokaz(const std::function<void(TFormWarunek&)>& akcja) {
    akcje["TFormWarunek"] = [&](ui::Form& f) { akcja(static_cast<TFormWarunek&>(f)); };
    TFormWarunek d(Stan());
    return d.ShowModal();
  }
  static int Widoczne(const TFormWarunek& d) {
    int n = 0;
    for (const auto& c : d.CheckListBoxGrupa) n += c->Visible() ? 1 : 0;
    return n;
  }
};

TEST_F(TabelaWykluczen, BezWarunkowychNieMaKolumnIOKZapisujeBezZmian) {
  Warianty({Schemat("G", 1), Schemat("Q1", 2), Schemat("Q2", 2)});
  const auto przed = Czytaj<TSchematObciazen>("WAR");
  EXPECT_EQ(Pokaz([](TFormWarunek& d) {
              EXPECT_EQ(Widoczne(d), 0);
              ASSERT_EQ(d.ListBoxWarianty.Items().Count(), 3);
              EXPECT_EQ(d.ListBoxWarianty.Items()[1], "2.Q1");
              EXPECT_EQ(d.ActiveControl(), &d.ButtonOK);
              d.ButtonOK.Click();
            }),
            ui::mrOk);
  const auto po = Czytaj<TSchematObciazen>("WAR");
  ASSERT_EQ(po.size(), przed.size());
  EXPECT_EQ(std::memcmp(po.data(), przed.data(), po.size() * sizeof(TSchematObciazen)), 0);
  EXPECT_TRUE(wiadomosci.empty());
}

TEST_F(TabelaWykluczen, GrupyZapisaneINoweZaproponowaneDlaEdytowanych) {
  // Group 1: variants 1, 2, 3; group 2: variants 3, 4 (3 in both).
  Warianty({Warunkowy("A", {1}), Warunkowy("B", {1}), Warunkowy("C", {1, 2}), Warunkowy("D", {2}),
            Schemat("E", 2)});
  Stan().WariantyEdytowane = {4, 5};
  Pokaz([](TFormWarunek& d) {
    EXPECT_EQ(Widoczne(d), 3);
    EXPECT_EQ(d.LabelGrupa[1]->Caption(), "Grupa 2");
    const auto& k1 = *d.CheckListBoxGrupa[0];
    ASSERT_EQ(k1.Items().Count(), 5);
    EXPECT_EQ(k1.Items()[4], "5");
    EXPECT_TRUE(k1.Checked(0) && k1.Checked(1) && k1.Checked(2) && !k1.Checked(3));
    EXPECT_TRUE(d.CheckListBoxGrupa[1]->Checked(2) && d.CheckListBoxGrupa[1]->Checked(3));
    // The edited variants in the new column 3.
    EXPECT_EQ(d.Zaznaczone(3), (std::vector<std::int32_t>{4, 5}));
    EXPECT_TRUE(d.ButtonLista[0]->Enabled());
    EXPECT_TRUE(d.ButtonLista[1]->Enabled());
    // Variant 2 leaves group 1.
    d.CheckListBoxGrupa[0]->UserToggle(1);
    d.ButtonOK.Click();
  });
  CzytajPonownie();
  EXPECT_EQ(Stan().GrupyWykluczen[0], (std::vector<std::int32_t>{1, 3}));
  EXPECT_EQ(Stan().GrupyWykluczen[1], (std::vector<std::int32_t>{3, 4}));
  EXPECT_EQ(Stan().GrupyWykluczen[2], (std::vector<std::int32_t>{4, 5}));
  const auto war = Czytaj<TSchematObciazen>("WAR");
  EXPECT_NE(war[1].Atrybut, 3);  // no longer in any group
  EXPECT_EQ(war[1].GrupyWykluczen[0], 0);
  EXPECT_EQ(war[4].Atrybut, 3);
  // Variant 4 keeps its slots in column order: groups 2 and 3.
  EXPECT_EQ(war[3].GrupyWykluczen[0], 2);
  EXPECT_EQ(war[3].GrupyWykluczen[1], 3);
}

TEST_F(TabelaWykluczen, JednoczlonowaKolumnaOdrzucona_PrzepelnienieNieZapisuje) {
  // Columns 1, 3 and 4 with two members, column 2 left with one: the groups
  // kept are numbered 1 to 3.
  Warianty({Warunkowy("A", {1}), Warunkowy("B", {1}), Warunkowy("C", {2}), Warunkowy("D", {2, 3}),
            Warunkowy("E", {3, 4}), Warunkowy("F", {4})});
  EXPECT_EQ(Pokaz([](TFormWarunek& d) {
              ASSERT_EQ(Widoczne(d), 4);
              d.CheckListBoxGrupa[1]->UserToggle(3);
              d.ButtonOK.Click();
            }),
            ui::mrOk);
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].naglowek, "UWAGA");
  EXPECT_EQ(wiadomosci[0].tekst, "Grupa nr 2 nie może zawierać");
  EXPECT_EQ(wiadomosci[0].linia2, "jednego wariantu");
  CzytajPonownie();
  EXPECT_EQ(Stan().GrupyWykluczen[0], (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(Stan().GrupyWykluczen[1], (std::vector<std::int32_t>{4, 5}));
  EXPECT_EQ(Stan().GrupyWykluczen[2], (std::vector<std::int32_t>{5, 6}));
  EXPECT_TRUE(Stan().GrupyWykluczen[3].empty());
  EXPECT_NE(Czytaj<TSchematObciazen>("WAR")[2].Atrybut, 3);

  // Variant 1 in four groups and ticked in the offered fifth column: the
  // save is refused whole, and the dialog still ends with OK.
  Warianty({Warunkowy("A", {1, 2, 3, 4}), Warunkowy("B", {1}), Warunkowy("C", {2}), Warunkowy("D", {3}),
            Warunkowy("E", {4}), Schemat("F", 2)});
  const auto przed = Czytaj<TSchematObciazen>("WAR");
  Stan().Dialogi.NowaGrupaOferowana = true;
  EXPECT_EQ(Pokaz([](TFormWarunek& d) {
              ASSERT_EQ(Widoczne(d), 5);
              d.CheckListBoxGrupa[4]->UserToggle(0);
              d.CheckListBoxGrupa[4]->UserToggle(5);
              d.ButtonOK.Click();
            }),
            ui::mrOk);
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].tekst, "Jeden wariant nie może należeć do");
  EXPECT_EQ(wiadomosci[0].linia2, "więcej niż czterech różnych grup");
  const auto po = Czytaj<TSchematObciazen>("WAR");
  ASSERT_EQ(po.size(), przed.size());
  EXPECT_EQ(std::memcmp(po.data(), przed.data(), po.size() * sizeof(TSchematObciazen)), 0);
  EXPECT_EQ(Stan().GrupyWykluczen[0], (std::vector<std::int32_t>{1, 2}));
  EXPECT_TRUE(Stan().GrupyWykluczen[4].empty());
}

TEST_F(TabelaWykluczen, DziesiecGrupWUzyciuEdytowaneWKolumnieDziesiatej) {
  std::vector<TSchematObciazen> war;
  for (std::uint8_t g = 1; g <= 10; ++g) {
    war.push_back(Warunkowy("A", {g}));
    war.push_back(Warunkowy("B", {g}));
  }
  war.push_back(Schemat("Q", 2));
  Warianty(war);
  Stan().WariantyEdytowane = {21};
  Pokaz([](TFormWarunek& d) {
    EXPECT_EQ(Widoczne(d), 10);
    EXPECT_EQ(d.LabelGrupa[9]->Caption(), "Grupa10");
    EXPECT_EQ(d.Zaznaczone(10), (std::vector<std::int32_t>{19, 20, 21}));
    d.ButtonAnuluj.Click();
  });
}

TEST_F(TabelaWykluczen, NowaGrupaZapisujeIOferujePustaKolumne) {
  Warianty({Warunkowy("A", {1}), Warunkowy("B", {1}), Schemat("C", 2), Schemat("D", 2)});
  Stan().WariantyEdytowane = {3, 4};
  Pokaz([](TFormWarunek& d) {
    EXPECT_EQ(d.Zaznaczone(2), (std::vector<std::int32_t>{3, 4}));
    d.ButtonNowaGrupa.Click();
    EXPECT_TRUE(Stan().Dialogi.NowaGrupaOferowana);
    EXPECT_TRUE(Stan().WariantyEdytowane.empty());
    ASSERT_TRUE(d.CheckListBoxGrupa[2]->Visible());
    EXPECT_TRUE(d.Zaznaczone(3).empty());
    EXPECT_EQ(d.Zaznaczone(2), (std::vector<std::int32_t>{3, 4}));
    d.ButtonAnuluj.Click();
  });
  // What "Nowa grupa" saved stays after "Anuluj".
  CzytajPonownie();
  EXPECT_EQ(Stan().GrupyWykluczen[1], (std::vector<std::int32_t>{3, 4}));
}

TEST_F(TabelaWykluczen, KlawiszCtrlZaznaczaICzysciKolumne_ListaGrupy) {
  Warianty({Warunkowy("A", {1}), Warunkowy("B", {1}), Schemat("C", 2)});
  std::string naglowek;
  std::vector<std::int32_t> numery;
  Stan().Dialogi.PokazListeWariantowGrupy = [&](const std::string& n) {
    naglowek = n;
    numery = Stan().Dialogi.WybraneNumery;
    return ui::mrOk;
  };
  Pokaz([](TFormWarunek& d) {
    auto& l = *d.CheckListBoxGrupa[0];
    ui::Word k = ui::VK_CONTROL;
    l.UserToggle(0);  // item 1 cleared
    l.OnKeyDown(&l, k, ui::ssCtrl);
    EXPECT_EQ(d.Zaznaczone(1), (std::vector<std::int32_t>{1, 2, 3}));
    l.OnKeyDown(&l, k, ui::ssCtrl);
    EXPECT_TRUE(d.Zaznaczone(1).empty());
    EXPECT_FALSE(d.ButtonLista[0]->Enabled());
    l.UserToggle(0);
    l.UserToggle(2);
    ASSERT_TRUE(d.ButtonLista[0]->Enabled());
    d.ButtonLista[0]->Click();
    d.ButtonAnuluj.Click();
  });
  EXPECT_EQ(naglowek, "Warianty grupy wykluczeń nr: 1");
  EXPECT_EQ(numery, (std::vector<std::int32_t>{1, 3}));
  EXPECT_TRUE(Stan().Dialogi.WybraneNumery.empty());
}

// "Lista" of a group lists its ticked variants: in the PN-B layout (the
// envelope without "Automat wg EN") the three factors of each variant's
// record, its name cut to 14 characters; with "Automat wg EN" the variable
// factor and the reduction factor of its EN record.
TEST_F(TabelaWykluczen, ListaGrupyPodajeMnoznikiWariantow) {
  TSchematObciazen a = Warunkowy("Wiatr z lewej strony", {1}), b = Warunkowy("Śnieg", {1});
  a.Mnoznik[0] = 1.3f, a.Mnoznik[1] = 0.0f, a.Mnoznik[2] = 1.25f;
  b.Mnoznik[0] = 1.5f, b.Mnoznik[1] = 0.9f, b.Mnoznik[2] = 1.0f;
  Warianty({a, b, Schemat("C", 2)}, {{1.35, 0.85, 1.5, 0.6}, {1.35, 0.85, 1.4, 0.5}, {1.35, 0.85, 1.5, 0.7}});
  // The results window links the group's "Lista" to this list.
  Stan().Dialogi.PokazListeWariantowGrupy = [](const std::string& t) {
    return PokazListeWariantowGrupy(Stan(), Stan().Dialogi.WybraneNumery, t);
  };
  struct Lista {
    std::string tytul;
    std::vector<std::string> naglowki;
    std::vector<std::vector<std::string>> slowa;
  } l;
  akcje["TFormListy"] = [&l](ui::Form& f) {
    auto& o = static_cast<TFormListy&>(f);
    l = {};
    l.tytul = o.Lista.Tytul;
    for (int c = 0; c < o.Lista.LiczbaKolumn; ++c) l.naglowki.push_back(o.Lista.Naglowki[static_cast<std::size_t>(c)]);
    for (int i = 0; i < o.ListBoxMax.Items().Count(); ++i) {
      const std::string& t = o.ListBoxMax.Items()[i];
      // The description is the first 14 characters after the number.
      const std::size_t spacja = t.find(' ', 1);
      std::vector<std::string> w{t.substr(1, spacja - 1), PierwszeZnaki(t.substr(spacja + 1), 14)};
      std::istringstream in(t.substr(spacja + 1 + PierwszeZnaki(t.substr(spacja + 1), 14).size()));
      for (std::string x; in >> x;) w.push_back(x);
      l.slowa.push_back(w);
    }
    o.ButtonOK.Click();
  };
  auto pokaz = [&] {
    Pokaz([](TFormWarunek& d) {
      ASSERT_TRUE(d.ButtonLista[0]->Enabled());
      d.ButtonLista[0]->Click();
      d.ButtonAnuluj.Click();
    });
  };
  Stan().BiezacyWariant = 0;
  Stan().Menu.AutomatEN = false;
  Stan().NaglowekZadania.MiejscaListy = 2;  // two decimals in the lists
  pokaz();
  EXPECT_EQ(l.tytul, "Warianty grupy wykluczeń nr: 1");
  EXPECT_EQ(l.naglowki, (std::vector<std::string>{" Opis", " Obc(+)", " Obc(-)", " Udz."}));
  ASSERT_EQ(l.slowa.size(), 2u);
  auto liczba = [](const std::string& x) { return TekstNaLiczbe(Stan().Liczby, x); };
  EXPECT_EQ(l.slowa[0][0], "1");
  EXPECT_EQ(l.slowa[0][1], "Wiatr z lewej ");
  ASSERT_EQ(l.slowa[0].size(), 5u);
  EXPECT_NEAR(liczba(l.slowa[0][2]), 1.3, 1e-6);
  EXPECT_NEAR(liczba(l.slowa[0][3]), 0.0, 1e-6);
  EXPECT_NEAR(liczba(l.slowa[0][4]), 1.25, 1e-6);
  EXPECT_EQ(l.slowa[1][1], "Śnieg         ");
  ASSERT_EQ(l.slowa[1].size(), 5u);
  EXPECT_NEAR(liczba(l.slowa[1][2]), 1.5, 1e-6);
  EXPECT_NEAR(liczba(l.slowa[1][3]), 0.9, 1e-6);
  EXPECT_NEAR(liczba(l.slowa[1][4]), 1.0, 1e-6);

  Stan().Menu.AutomatEN = true;
  pokaz();
  EXPECT_EQ(l.naglowki, (std::vector<std::string>{" Opis", " Mnoz.", " Red."}));
  ASSERT_EQ(l.slowa.size(), 2u);
  ASSERT_EQ(l.slowa[0].size(), 4u);
  EXPECT_NEAR(liczba(l.slowa[0][2]), 1.5, 1e-6);
  EXPECT_NEAR(liczba(l.slowa[0][3]), 0.6, 1e-6);
  ASSERT_EQ(l.slowa[1].size(), 4u);
  EXPECT_NEAR(liczba(l.slowa[1][2]), 1.4, 1e-6);
  EXPECT_NEAR(liczba(l.slowa[1][3]), 0.5, 1e-6);
  EXPECT_TRUE(wiadomosci.empty());
}

TEST_F(TabelaWykluczen, ObwiedniaBierzeJedenWariantGrupy) {
  // Three variable variants 4, 5 and 7: summed all, 16; once 2 and 3
  // exclude each other, 4 + 7 = 11.
  Warianty({Schemat("Q1", 2), Schemat("Q2", 2), Schemat("Q3", 2)});
  EXPECT_DOUBLE_EQ(Sumowanie({4, 5, 7}).first, 16.0);
  Stan().WariantyEdytowane = {2, 3};
  Pokaz([](TFormWarunek& d) { d.ButtonOK.Click(); });
  CzytajPonownie();
  EXPECT_DOUBLE_EQ(Sumowanie({4, 5, 7}).first, 11.0);
}

}  // namespace
}  // namespace qd6::wyniki::testy
