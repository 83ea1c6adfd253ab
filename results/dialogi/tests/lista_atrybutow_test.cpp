// The list of the variants' multipliers and attributes: the columns and
// cells of the EN and the PN-B forms, the clipboard text, the range ticking
// with Shift, the single conditional variants made variable after an edit,
// the standard and the accidental EN factors and what OK keeps in the
// task's files; the viewing mode offers no change.
#include "results/dialogi/lista_atrybutow.h"

#include <filesystem>
#include <sstream>

#include "komunikaty/okno_formatu.h"
#include "results/dialogi/opis_obciazenia_en.h"
#include "results/listy/opis_wydruku.h"
#include "ui/printer.h"
#include "results/listy/okno_listy.h"
#include "results/rekordy_kombinacji.h"
#include "ui/clipboard.h"
#include "zadanie_dialogow.h"

namespace qd6::wyniki::testy {
namespace {

class ListaAtrybutow : public ZadanieDialogow {
 protected:
  int Pokaz(bool en, bool podglad, const std::function<void(TFormListaAtryb&)>& akcja) {
    akcje["TFormListaAtryb"] = [&](ui::Form& f) { akcja(static_cast<TFormListaAtryb&>(f)); };
    return en ? ListaAtrybutowPNEN(Stan(), podglad) : ListaAtrybutowPNB(Stan(), podglad);
  }
  // The variants and the records of .WAR in the store, as the list reads
  // them when it opens.
  void Zadanie(const std::vector<TSchematObciazen>& war, const std::vector<TWspolczynnikiEN>& aen = {}) {
    Warianty(war, aen);
    CzytajSchematyWariantow(Stan());
  }
  // The words of a row, blanks dropped.
  static std::vector<std::string> Slowa(const std::string& s) {
    std::vector<std::string> v;
    std::istringstream z(s);
    for (std::string t; z >> t;) v.push_back(t);
    return v;
  }
};

// Permanent G (1.35, 0.85), variable Q (1.5, 0.7), conditional W in group 2
// and a dependent D: the EN columns and each row's cells as the list's
// columns of the EN form give them (the variable number format: 1.5 reads
// "1,5").
TEST_F(ListaAtrybutow, FormaENKolumnyIKomorki) {
  Zadanie({Schemat("G", 1), Schemat("Q", 2), Warunkowy("W", {2}), Zalezny("D", "1,2", 1)},
           {TWspolczynnikiEN{1.35, 0.85, 1.5, 0.7}, TWspolczynnikiEN{1.35, 0.85, 1.5, 0.7},
            TWspolczynnikiEN{1.35, 0.85, 1.5, 0.7}, TWspolczynnikiEN{1.35, 0.85, 1.2, 0.6}});
  const TListaAtrybutow l = ZbudujListeAtrybutow(Stan(), true, false);
  EXPECT_EQ(l.Tytuly, (std::vector<std::string>{"Nr", " Opis", "Mn.St.  ", "Red.St.  ", "Mn.Zm.  ", "Red.Zm.  ",
                                                "Atrybut  ", "  Grupy", " Warianty"}));
  ASSERT_EQ(l.Wiersze.size(), 4u);
  EXPECT_EQ(Slowa(l.Wiersze[0]), (std::vector<std::string>{"1", "G", "1,35", "0,85", "-", "-", "Stały"}));
  EXPECT_EQ(Slowa(l.Wiersze[1]), (std::vector<std::string>{"2", "Q", "-", "-", "1,5", "0,7", "Zmienny"}));
  EXPECT_EQ(Slowa(l.Wiersze[2]),
            (std::vector<std::string>{"3", "W", "-", "-", "1,5", "0,7", "Warunkowy", "Grupy:2"}));
  EXPECT_EQ(Slowa(l.Wiersze[3]), (std::vector<std::string>{"4", "D", "-", "-", "1,2", "0,6", "Bez", "gdy", "(1,2)"}));
  // ψ0 0.6 and γQ 1.2 of D are not the standard factors.
  EXPECT_TRUE(l.InneNizNormowe);
}

// The PN-B form of a linear static task: both multipliers, "-" for an
// excluded variant, 1 written as "1,0", the dependency list without its
// minus signs; an EN combination stays in this form and is left out of
// the EN one.
TEST_F(ListaAtrybutow, FormaPNBIKombinacjaEN) {
  Zadanie({Schemat("G", 1, 1.1f, 0.9f), Schemat("X", 0), Zalezny("D", "-1", 0)});
  Stan().AtrybutyWariantow[1] = AtrKombinacjaEN;
  const TListaAtrybutow p = ZbudujListeAtrybutow(Stan(), false, false);
  EXPECT_EQ(p.Tytuly,
            (std::vector<std::string>{"Nr", " Opis ", "   Obc(+) ", "   Obc(-) ", "   Atrybut", " Warianty"}));
  ASSERT_EQ(p.Wiersze.size(), 3u);
  EXPECT_EQ(Slowa(p.Wiersze[0]), (std::vector<std::string>{"1", "G", "1,1", "0,9", "Stały"}));
  EXPECT_EQ(Slowa(p.Wiersze[1]), (std::vector<std::string>{"2", "X", "1,0", "1,0", "Komb.EN"}));
  EXPECT_EQ(Slowa(p.Wiersze[2]), (std::vector<std::string>{"3", "D", "1,0", "1,0", "Dodać", "gdy", "(1)"}));
  const TListaAtrybutow e = ZbudujListeAtrybutow(Stan(), true, false);
  EXPECT_EQ(e.Warianty, (std::vector<std::int32_t>{1, 3}));
}

// "Format" sets the decimals of the rows: fixed 1 writes the permanent
// factor 1,35 as "1,4"; fixed 0 is taken as the variable format, said by
// "Przyjęto format zmienny" (list decimals -1), and the row reads "1,35".
TEST_F(ListaAtrybutow, FormatUstawiaMiejscaWierszy) {
  Zadanie({Schemat("G", 1)}, {TWspolczynnikiEN{1.35, 0.85, 1.5, 0.7}});
  int miejsca = 1;
  akcje["TFormFormat"] = [&miejsca](ui::Form& f) {
    auto& d = static_cast<TFormFormatLiczb&>(f);
    d.RadioButtonSt.Click();
    d.ComboBoxMiejsc.SetItemIndex(miejsca);
    d.ButtonOK.Click();
  };
  std::vector<std::vector<std::string>> wiersze;
  Pokaz(true, false, [&](TFormListaAtryb& l) {
    EXPECT_EQ(l.SpeedButtonFormat.Caption(), "Format");
    l.SpeedButtonFormat.Click();
    wiersze.push_back(Slowa(l.CheckListBox.Items()[0]));
    miejsca = 0;
    l.SpeedButtonFormat.Click();
    wiersze.push_back(Slowa(l.CheckListBox.Items()[0]));
    l.SpeedButtonAnuluj.Click();
  });
  ASSERT_EQ(wiersze.size(), 2u);
  ASSERT_GE(wiersze[0].size(), 3u);
  ASSERT_GE(wiersze[1].size(), 3u);
  EXPECT_EQ(wiersze[0][2], "1,4");
  EXPECT_EQ(wiersze[1][2], "1,35");
  EXPECT_EQ(Stan().NaglowekZadania.MiejscaListy, -1);
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].tekst, "Przyjęto format zmienny");
}

// A row of the number 3, the name "Ciężar własny" and
// the factor 1,35 gives four fields separated by TAB.
TEST_F(ListaAtrybutow, SchowekZamieniaOdstepyNaTabulatory) {
  TListaAtrybutow l;
  l.Tytuly = {"Nr", " Opis", "Mn.St.  "};
  l.Wiersze = {" 3 Ciężar własny    1,35"};
  EXPECT_EQ(TekstSchowkaAtrybutow("Lista", l), "Lista\r\nNr\t Opis\tMn.St.  \r\n3\tCiężar\twłasny\t1,35\r\n");
}

// Rows 3 and 9 ticked, Shift held, a click on row 6: row 3 is as near as
// row 9 and wins the tie, so rows 3 to 6 are ticked.
TEST_F(ListaAtrybutow, ShiftZaznaczaZakresDoNajblizszego) {
  std::vector<TSchematObciazen> war;
  for (int i = 1; i <= 10; ++i) war.push_back(Schemat("Q" + std::to_string(i), 2));
  Warianty(war);
  std::vector<bool> zaznaczone;
  Pokaz(false, false, [&](TFormListaAtryb& f) {
    f.CheckListBox.UserToggle(2);
    f.CheckListBox.UserToggle(8);
    EXPECT_TRUE(f.SpeedButtonEdytuj.Visible());
    Stan().Dialogi.ZaznaczanieZakresu = true;
    f.CheckListBox.UserToggle(5);
    for (int i = 0; i < 10; ++i) zaznaczone.push_back(f.CheckListBox.Checked(i));
    f.SpeedButtonAnuluj.Click();
  });
  EXPECT_EQ(zaznaczone, (std::vector<bool>{false, false, true, true, true, true, false, false, true, false}));
}

// A conditional variant alone in its group: after "Edytuj" (the attribute
// dialog cancelled) it becomes variable, with the message, and .WAR keeps
// it.
TEST_F(ListaAtrybutow, PojedynczyWarunkowyStajeSieZmiennym) {
  Warianty({Schemat("G", 1), Warunkowy("W1", {2}), Warunkowy("W2", {5})},
           {TWspolczynnikiEN{1.35, 0.85, 1.5, 0.7}, TWspolczynnikiEN{1.35, 0.85, 1.5, 0.7},
            TWspolczynnikiEN{1.35, 0.85, 1.5, 0.7}});
  akcje["TFormOpisObcEN"] = [](ui::Form& f) { static_cast<TFormOpisObcEN&>(f).ButtonAnuluj.Click(); };
  std::vector<std::string> wiersze;
  Pokaz(true, false, [&](TFormListaAtryb& f) {
    f.CheckListBox.UserToggle(1);
    f.SpeedButtonEdytuj.Click();
    wiersze = f.Lista.Wiersze;
    f.SpeedButtonAnuluj.Click();
  });
  ASSERT_FALSE(wiadomosci.empty());
  EXPECT_EQ(wiadomosci[0].tekst, "Pojedyncze obciążenia warunkowe");
  EXPECT_EQ(wiadomosci[0].linia2, "zostały zamienione na Zmienne");
  const auto war = Czytaj<TSchematObciazen>("WAR");
  ASSERT_EQ(war.size(), 3u);
  EXPECT_EQ(war[1].Atrybut, TAtrybutSchematu::Zmienny);
  EXPECT_EQ(war[2].Atrybut, TAtrybutSchematu::Zmienny);
  EXPECT_EQ(war[1].GrupyWykluczen[0], 0);
  ASSERT_EQ(wiersze.size(), 3u);
  EXPECT_NE(wiersze[1].find("Zmienny"), std::string::npos);
}

// Two conditional variants sharing group 2 stay as they are.
TEST_F(ListaAtrybutow, GrupaDwochWarunkowychZostaje) {
  Zadanie({Warunkowy("W1", {2}), Warunkowy("W2", {2})});
  EXPECT_FALSE(PojedynczeWarunkoweNaZmienne(Stan()));
  EXPECT_EQ(Stan().SchematyWariantow[0].Atrybut, TAtrybutSchematu::Warunkowy);
}

// Factors that differ from the standard ones offer "PN-EN", which puts
// 1.35, 0.85, 1.5, 0.7 back and hides itself; "Wyjątkowe" makes all 1.0.
// OK keeps the factors in .AEN (EN code in force) and the base set in .WA0
// under "Zestaw bazowy".
TEST_F(ListaAtrybutow, NormoweIWyjatkoweCzynnikiIZapis) {
  Warianty({Schemat("G", 1), Schemat("Q", 2)}, {TWspolczynnikiEN{1.2, 0.85, 1.5, 0.7}, TWspolczynnikiEN{1.35, 0.85, 1.3, 0.5}});
  Stan().Menu.WgPNEN = true;
  std::vector<std::string> poNormowych, poWyjatkowych;
  EXPECT_EQ(Pokaz(true, false,
                  [&](TFormListaAtryb& f) {
                    EXPECT_EQ(f.Caption(), "Lista mnożników i atrybutów wg PN-EN");
                    ASSERT_TRUE(f.SpeedButtonEN.Visible());
                    f.SpeedButtonEN.Click();
                    EXPECT_FALSE(f.SpeedButtonEN.Visible());
                    poNormowych = Slowa(f.Lista.Wiersze[0]);
                    f.SpeedButtonWyj.Click();
                    poWyjatkowych = Slowa(f.Lista.Wiersze[1]);
                    f.ButtonOK.Click();
                  }),
            ui::mrOk);
  EXPECT_EQ(poNormowych, (std::vector<std::string>{"1", "G", "1,35", "0,85", "-", "-", "Stały"}));
  EXPECT_EQ(poWyjatkowych, (std::vector<std::string>{"2", "Q", "-", "-", "1,0", "1,0", "Zmienny"}));
  const auto aen = Czytaj<TWspolczynnikiEN>("AEN");
  ASSERT_EQ(aen.size(), 2u);
  EXPECT_EQ(aen[0].GammaStale, 1.0);
  EXPECT_EQ(aen[1].Psi0, 1.0);
  const auto wa0 = Czytaj<TSchematObciazen>("WA0");
  ASSERT_EQ(wa0.size(), 3u);
  EXPECT_EQ(wa0[0].Nazwa.Tekst(), "Zestaw bazowy");
  EXPECT_EQ(wa0[2].Nazwa.Tekst(), "Q");
  EXPECT_EQ(Czytaj<TWspolczynnikiEN>("AE0").size(), 2u);
}

// Viewing from a design dialog: no cancel, no accidental factors, no
// editing even with a row ticked; the PN-B caption of linear statics.
TEST_F(ListaAtrybutow, PodgladBezZmian) {
  Warianty({Schemat("G", 1), Schemat("Q", 2)});
  Pokaz(false, true, [](TFormListaAtryb& f) {
    EXPECT_EQ(f.Caption(), "Mnożniki i atrybuty dla PN-B");
    EXPECT_FALSE(f.SpeedButtonAnuluj.Visible());
    EXPECT_FALSE(f.SpeedButtonWyj.Visible());
    f.CheckListBox.UserToggle(0);
    EXPECT_FALSE(f.SpeedButtonEdytuj.Visible());
    f.ButtonOK.Click();
  });
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Test.AEN"));
}

}  // namespace
}  // namespace qd6::wyniki::testy

namespace qd6::wyniki::testy {
namespace {

// "Zapisz" after an edit: the set menu offers the sets kept and a new one.
// A new set takes the number 1 + the count of .WA1-.WA4 that exist (not
// the first gap), its description proposed "Zestaw nr: n" and kept to 40
// characters in the header record of .WAn, followed by every variant's
// record; .AEn holds the EN factors. Set 1 names itself in the caption.
// "Zestaw Bazowy" rewrites .WA0 after its question.
TEST_F(ListaAtrybutow, ZapisZestawowZMenu) {
  Warianty({Schemat("G", 1), Schemat("Q", 2)}, {TWspolczynnikiEN{1.35, 0.85, 1.5, 0.7}, TWspolczynnikiEN{1.35, 0.85, 1.3, 0.5}});
  Stan().Menu.WgPNEN = true;
  akcje["TFormOpisObcEN"] = [](ui::Form& f) { static_cast<TFormOpisObcEN&>(f).ButtonAnuluj.Click(); };
  std::string proponowany;
  std::string opis = "Stropy";
  akcje["TFormOpisZes"] = [&](ui::Form& f) {
    auto& d = static_cast<TFormOpisZes&>(f);
    EXPECT_EQ(d.Caption(), "Opis zestawu atrybutów i mnożników.");
    proponowany = d.EditOpis.Text();
    d.EditOpis.SetText(opis);
    d.SpeedButton1.Click();
  };
  std::string tytul;
  Pokaz(true, false, [&](TFormListaAtryb& f) {
    EXPECT_FALSE(f.SpeedButtonZap.Visible());
    f.CheckListBox.UserToggle(0);
    f.SpeedButtonEdytuj.Click();
    ASSERT_TRUE(f.SpeedButtonZap.Visible());
    f.SpeedButtonZap.Click();
    EXPECT_FALSE(f.SpeedButtonZap.Visible());
    EXPECT_TRUE(f.NowyZestaw.Visible());
    EXPECT_FALSE(f.Zestaw_1.Visible());
    f.NowyZestaw.Click();
    tytul = f.Caption();
    f.ButtonOK.Click();
  });
  EXPECT_EQ(proponowany, "Zestaw nr: 1");
  EXPECT_EQ(tytul, "Lista mnożników i atrybutów wg PN-EN (Stropy)");
  auto wa1 = Czytaj<TSchematObciazen>("WA1");
  ASSERT_EQ(wa1.size(), 3u);
  EXPECT_EQ(wa1[0].Nazwa.Tekst(), "Stropy");
  EXPECT_EQ(wa1[1].Nazwa.Tekst(), "G");
  EXPECT_EQ(wa1[2].Nazwa.Tekst(), "Q");
  const auto ae1 = Czytaj<TWspolczynnikiEN>("AE1");
  ASSERT_EQ(ae1.size(), 2u);
  EXPECT_EQ(ae1[1].Psi0, 0.5);

  // With .WA1 gone and .WA2, .WA3 kept the new set is set 3; a long
  // description is cut to 40 characters; the kept sets are offered under
  // their descriptions.
  std::filesystem::remove(Sciezka("WA1"));
  std::vector<TSchematObciazen> naglowek(1);
  naglowek[0].Nazwa.Ustaw("Dachy");
  Zapisz("WA2", naglowek);
  Zapisz("WA3", naglowek);
  opis = std::string(45, 'x');
  std::string drugi;
  Pokaz(true, false, [&](TFormListaAtryb& f) {
    f.CheckListBox.UserToggle(1);
    f.SpeedButtonEdytuj.Click();
    f.SpeedButtonZap.Click();
    EXPECT_FALSE(f.Zestaw_1.Visible());
    EXPECT_TRUE(f.Zestaw_2.Visible());
    drugi = f.Zestaw_2.Caption();
    f.NowyZestaw.Click();
    f.ButtonOK.Click();
  });
  EXPECT_EQ(drugi, "2.Dachy");
  EXPECT_EQ(proponowany, "Zestaw nr: 3");
  const auto wa3 = Czytaj<TSchematObciazen>("WA3");
  ASSERT_EQ(wa3.size(), 3u);
  EXPECT_EQ(wa3[0].Nazwa.Tekst(), std::string(40, 'x'));
  EXPECT_EQ(Czytaj<TSchematObciazen>("WA2").size(), 1u);

  // Five sets kept: no new one. "Zestaw Bazowy" asks, then rewrites .WA0.
  for (const char* e : {"WA1", "WA4", "WA5"}) Zapisz(e, naglowek);
  wiadomosci.clear();
  Pokaz(true, false, [&](TFormListaAtryb& f) {
    f.CheckListBox.UserToggle(0);
    f.SpeedButtonEdytuj.Click();
    f.SpeedButtonZap.Click();
    EXPECT_FALSE(f.NowyZestaw.Visible());
    EXPECT_TRUE(f.Zestaw_5.Visible());
    f.ZestawBazowy.Click();
    f.SpeedButtonAnuluj.Click();
  });
  ASSERT_FALSE(wiadomosci.empty());
  EXPECT_EQ(wiadomosci.back().tekst, "Chcesz zmienić zestaw bazowy mnożników i atrybutów?");
  const auto wa0 = Czytaj<TSchematObciazen>("WA0");
  ASSERT_EQ(wa0.size(), 3u);
  EXPECT_EQ(wa0[0].Nazwa.Tekst(), "Zestaw Bazowy");
  EXPECT_EQ(Czytaj<TSchematObciazen>("WA5").size(), 1u);
}

}  // namespace
}  // namespace qd6::wyniki::testy

namespace qd6::wyniki::testy {
namespace {

// The printed list: its title line by the envelope's mode or the variant
// shown, its column titles each ending where its column ends, its rows.
TEST_F(ListaAtrybutow, WydrukTytulIKolumny) {
  Zadanie({Schemat("G", 1), Schemat("Q", 2)});
  const TListaAtrybutow l = ZbudujListeAtrybutow(Stan(), false, false);
  UstawieniaWynikow& m = Stan().Menu;
  struct Przypadek {
    std::int32_t wariant;
    bool sumuj, automat, charakterObw, charakterWar;
    std::string tytul;
  };
  const std::vector<Przypadek> przypadki{
      {0, true, false, true, false, "L; obwiednia przez sumowanie (charakterystyczne)"},
      {0, false, true, true, false, "L; obwiednia automat EN (obliczeniowe)"},
      {0, false, false, false, false, "L; obwiednia wybór ze stałych (obliczeniowe)"},
      {2, true, false, false, false, "L; wariant: 2 (Q-obliczeniowe)"},
      {1, true, false, false, true, "L; wariant: 1 (G-charakterystyczne)"},
  };
  for (const Przypadek& c : przypadki) {
    Stan().BiezacyWariant = c.wariant;
    m.SumujObw = c.sumuj, m.AutomatEN = c.automat, m.WyborKombEN = false;
    m.CharakterObw = c.charakterObw, m.CharakterWar = c.charakterWar;
    EXPECT_EQ(ListaDoDrukuAtrybutow(Stan(), "L", l).Tytul, c.tytul);
  }
  const TLista d = ListaDoDrukuAtrybutow(Stan(), "L", l);
  EXPECT_EQ(d.Max, l.Wiersze);
  // Each title ends at the sum of the widths up to its column.
  const std::string& n = d.Naglowki[0];
  std::size_t koniec = 0;
  for (std::size_t k = 0; k < l.Tytuly.size(); ++k) {
    koniec += static_cast<std::size_t>(l.Szerokosci[k]);
    ASSERT_GE(n.size(), koniec);
    EXPECT_EQ(n.substr(koniec - l.Tytuly[k].size(), l.Tytuly[k].size()), l.Tytuly[k]) << k;
  }
  EXPECT_EQ(n.size(), koniec);
}

// "Drukuj" asks for the print description and prints the list.
TEST_F(ListaAtrybutow, DrukujPytaOOpis) {
  Zadanie({Schemat("G", 1), Schemat("Q", 2)});
  ui::Printer& p = ui::GetPrinter();
  p.FileName = (folder_ / "lista.pdf").string();
  bool opis = false;
  akcje["TFormNumerStr"] = [&](ui::Form& f) {
    auto& d = static_cast<TFormNumerStr&>(f);
    opis = true;
    d.EditOpis.SetText("Hala");
    d.ButtonOK.Click();
  };
  Pokaz(false, false, [](TFormListaAtryb& f) {
    f.SpeedButtonDrukuj.Click();
    f.ButtonOK.Click();
  });
  EXPECT_TRUE(opis);
  EXPECT_EQ(Stan().Listy.OpisWydruku, "Hala");
  for (const auto& w : wiadomosci) ADD_FAILURE() << w.naglowek << ": " << w.tekst;
  if (p.Printing()) p.EndDoc();
  EXPECT_GT(std::filesystem::file_size(folder_ / "lista.pdf"), 0u);
  p.FileName.clear();
}

}  // namespace
}  // namespace qd6::wyniki::testy

namespace qd6::wyniki::testy {
namespace {

// "Lista" on the row of an added variant (1.35·G + 1.5·Q) lists its
// components G and Q in the list window; on a base variant's row it is not
// offered. The variant shown is the same afterwards.
TEST_F(ListaAtrybutow, SkladnikiWariantuDodanego) {
  Stan().NaglowekZadania.LiczbaWariantowDodanych = 1;
  Warianty({Schemat("G", 1), Schemat("Q", 2), Schemat("Komb", 2)});
  Stan().NaglowekZadania.LiczbaSchematow = 2;
  Zapisz("DOD", std::vector<TWariantDodany>{{3, 1, 1.35f}, {3, 2, 1.5f}});
  CzytajPonownie();
  Stan().BiezacyWariant = 1;
  std::string tytul;
  std::vector<std::string> linie;
  akcje["TFormListy"] = [&](ui::Form& f) {
    auto& l = static_cast<TFormListy&>(f);
    tytul = l.Caption();
    linie = l.Lista.Max;
    l.ButtonOK.Click();
  };
  bool naBazowym = true;
  Pokaz(false, false, [&](TFormListaAtryb& f) {
    ASSERT_EQ(f.Lista.Warianty.size(), 3u);
    f.CheckListBox.SetItemIndex(0);
    f.CheckListBoxClick(0);
    naBazowym = f.SpeedButtonLista.Visible();
    f.CheckListBox.SetItemIndex(2);
    f.CheckListBoxClick(2);
    ASSERT_TRUE(f.SpeedButtonLista.Visible());
    f.SpeedButtonLista.Click();
    f.ButtonOK.Click();
  });
  EXPECT_FALSE(naBazowym);
  EXPECT_EQ(tytul.rfind("Wariant: 3/1", 0), 0u) << tytul;
  ASSERT_EQ(linie.size(), 2u);
  EXPECT_NE(linie[0].find(" G"), std::string::npos) << linie[0];
  EXPECT_NE(linie[1].find(" Q"), std::string::npos) << linie[1];
  EXPECT_EQ(Stan().BiezacyWariant, 1);
}

}  // namespace
}  // namespace qd6::wyniki::testy
