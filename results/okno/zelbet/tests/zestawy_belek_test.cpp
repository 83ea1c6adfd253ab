// The load sets and the support widths of the RC beam design as a user
// edits them in the results window: the two-span beam solved by the real
// Kalder6 under two load cases, "Wymiar" clicked, the dialogs worked by
// their buttons, keys and arrows, and the sets and the header read back
// from the task folder.
#include <algorithm>
#include <cmath>

#include "common/liczby.h"
#include "results/design/kalkulator/przekazanie.h"
#include "results/design/kalkulator/tests/zadanie_kalkulatora.h"
#include "results/dialogi/lista_atrybutow.h"
#include "results/dialogi/stan_uzytkowalnosci.h"
#include "results/okno/tests/wymiarowanie_testowe.h"
#include "results/rekordy_kombinacji.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/zelbet/miejsca_zelbetu_okna.h"

namespace qd6::wyniki::testy {
namespace {

class ZestawyBelek : public zelbet::test::ZadanieKalkulatora {
 protected:
  // The two-span beam with its own weight (case 1) and a point force on
  // the middle support (case 2).
  void DwaSchematy() {
    Zelbet();
    Zapisz(3, {{0, 0, 0}, {6, 0, 0}, {12, 0, 0}}, {Pret(1, 2), Pret(2, 3)}, {},
           {Podpora(1, 1, {0, 1}), Podpora(2, 1, {1}), Podpora(3, 1, {1})});
    TSchematObciazen s1 = Schemat(), s2 = Schemat();
    s1.LinioweNaPretach = 1;
    s1.Atrybut = Staly;
    s1.Nazwa.Ustaw("Stałe");
    s2.SilySkupione = 1;
    s2.Atrybut = Zmienny;
    s2.Nazwa.Ustaw("Użytkowe");
    for (TSchematObciazen* s : {&s1, &s2}) s->Mnoznik[0] = s->Mnoznik[1] = s->Mnoznik[2] = 1.0f;
    Schematy({s1, s2});
    ObciazenieLiniowe({0, -35, 0}, {1, 2});
    ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {0, -10, 0}, {}, 2)}), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
    ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  }
  // The two-span beam under two permanent cases: 35 kN/m on both spans
  // (case 1) and on the first span only (case 2).
  void DwaStale() {
    Zelbet();
    Zapisz(3, {{0, 0, 0}, {6, 0, 0}, {12, 0, 0}}, {Pret(1, 2), Pret(2, 3)}, {},
           {Podpora(1, 1, {0, 1}), Podpora(2, 1, {1}), Podpora(3, 1, {1})});
    TSchematObciazen s1 = Schemat(), s2 = Schemat();
    for (TSchematObciazen* s : {&s1, &s2}) {
      s->LinioweNaPretach = 1;
      s->Atrybut = Staly;
      s->Mnoznik[0] = s->Mnoznik[1] = s->Mnoznik[2] = 1.0f;
    }
    s1.Nazwa.Ustaw("Całość");
    s2.Nazwa.Ustaw("Przęsło 1");
    Schematy({s1, s2});
    ObciazenieLiniowe({0, -35, 0}, {1, 2});
    std::vector<TObcLiniowe> lib;
    ASSERT_EQ(P().LIB.CzytajWszystkie(lib), StanPliku::Ok);
    TObcLiniowe l = lib.front();
    l.Element = 1;
    l.Schemat = 2;
    lib.push_back(l);
    ASSERT_EQ(P().LIB.ZapiszWszystkie(lib), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
    ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  }
  // The window opened, "Wymiar" clicked, the beam's two bars picked and the
  // pick ended: the dialogs answer as the test's actions say.
  std::unique_ptr<TFormWyniki> WymiarujBelke() {
    auto f = OtworzOkno(folder_);
    wiadomosci.clear();
    WymiarujPretyJedenIDwa(*f);
    return f;
  }
  std::vector<TZestawWymiarowaniaBelki> Zestawy() {
    std::vector<TZestawWymiarowaniaBelki> z;
    EXPECT_NE(PlikZadania((folder_ / "Test.ZBR").string(), sizeof(TZestawWymiarowaniaBelki)).CzytajWszystkie(z),
              StanPliku::Zniszczony);
    return z;
  }
};

// Sets added, replaced and deleted by the list's buttons; OK writes the
// list as it stands. The envelope method chosen in the dialog is saved in
// the task's header; the grouping goes to the results program's header.
TEST_F(ZestawyBelek, ListaZestawowIMetodaObwiedni) {
  ASSERT_NO_FATAL_FAILURE(DwaSchematy());
  std::vector<std::string> linie, naglowek;
  akcje["TFormZelbBelek"] = [&](ui::Form& f) {
    auto& d = static_cast<TFormZelbBelek&>(f);
    // Two cases and no sets: the envelope, its method and grouping offered.
    ASSERT_TRUE(d.RadioButtonObw.Enabled());
    EXPECT_TRUE(d.RadioButtonObw.Checked());
    EXPECT_TRUE(d.SpeedButtonSum.Visible());
    EXPECT_TRUE(d.ComboBoxWg.Visible());
    EXPECT_EQ(d.ComboBoxWg.Items().Count(), 3);
    EXPECT_FALSE(d.ButtonDodaj.Enabled());
    EXPECT_FALSE(d.ButtonUsunWszystkie.Enabled());
    d.SpeedButtonWyb.Click();
    EXPECT_EQ(d.SpeedButtonWyb.GetFont().Color, ui::clRed);
    EXPECT_EQ(d.SpeedButtonSum.GetFont().Color, ui::clBlack);
    d.ComboBoxWg.UserSelect(2);  // "wg M"

    // The envelope set, then the set of case 2 and the set of case 1.
    d.RadioButtonObw.Click();
    d.EditOpis.SetText("Obw");
    d.ButtonDodaj.Click();
    EXPECT_FALSE(d.ButtonDodaj.Enabled());
    EXPECT_TRUE(d.ButtonZamien.Enabled());
    EXPECT_EQ(d.EditOpis.Text(), "");
    d.RadioButtonWar.Click();
    EXPECT_FALSE(d.SpeedButtonSum.Visible());
    EXPECT_TRUE(d.ButtonDodaj.Enabled());
    d.ComboBoxNos.UserSelect(1);
    d.EditOpis.SetText("W2");
    d.ButtonDodaj.Click();
    d.ComboBoxNos.UserSelect(0);
    d.EditOpis.SetText("W1");
    d.ButtonDodaj.Click();
    ASSERT_EQ(d.ListBoxZestawy.Items().Count(), 3);

    // The first line read back and renamed by "Zamień zestaw".
    d.ListBoxZestawy.UserSelect(0);
    EXPECT_TRUE(d.RadioButtonObw.Checked());
    EXPECT_TRUE(d.SpeedButtonSum.Visible());
    d.EditOpis.SetText("Obwiednia");
    d.ButtonZamien.Click();
    // The second line deleted: the third takes its number.
    d.ListBoxZestawy.UserSelect(1);
    d.ButtonUsun.Click();
    for (int i = 0; i < d.ListBoxZestawy.Items().Count(); ++i) linie.push_back(d.ListBoxZestawy.Items()[i]);
    for (const ui::HeaderSection& h : d.HeaderControlZestawy.Sections) naglowek.push_back(h.Text);
    EXPECT_EQ(d.ListBoxZestawy.ItemIndex(), 1);
    d.CheckBoxBezT.Click();
    d.ButtonOK.Click();
  };
  auto f = OtworzOkno(folder_);
  wiadomosci.clear();
  f->SpeedButtonWymiar.Click();
  for (const auto& w : wiadomosci) ADD_FAILURE() << w.naglowek << ": " << w.tekst;
  ASSERT_EQ(linie.size(), 2u);
  EXPECT_EQ(linie[0].substr(0, 11), "1.Obwiednia");
  EXPECT_EQ(linie[1].substr(0, 4), "2.W1");
  // The lines read back as the list's header parts them.
  const TZestawWymiarowaniaBelki l0 = TFormZelbBelek::CzytajLinie(linie[0]), l1 = TFormZelbBelek::CzytajLinie(linie[1]);
  EXPECT_EQ(l0.Opis.Tekst(), "Obwiednia");
  EXPECT_EQ(l0.WariantNosnosci, 0);
  EXPECT_EQ(l1.Opis.Tekst(), "W1");
  EXPECT_EQ(l1.WariantNosnosci, 1);
  EXPECT_EQ(l1.WariantDlugotrwaly, 0);
  EXPECT_EQ(l1.WariantCalkowity, 0);
  EXPECT_EQ(naglowek, (std::vector<std::string>{"", "  Nośność  ", "    Dług.    ", "    Całk.    "}));
  EXPECT_TRUE(f->MiejscaZelbetu->BezSilTWSlupach);

  const auto z = Zestawy();
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[0].Opis.Tekst(), "Obwiednia");
  EXPECT_EQ(z[0].WariantNosnosci, 0);
  EXPECT_EQ(z[1].Opis.Tekst(), "W1");
  EXPECT_EQ(z[1].WariantNosnosci, 1);
  // "Wybór ze stałych" is method 4 of the beam design in the header,
  // written to the task; the grouping by M is the bar moment, component 6.
  TNaglowekZadania h{};
  ASSERT_EQ(PlikZadania((folder_ / "Test.OGL").string(), sizeof(TNaglowekZadania)).Czytaj(0, h), StanPliku::Ok);
  EXPECT_EQ(BajtNaglowka(h, OgMetodaObwiedniBelek), 4);
  EXPECT_EQ(BajtNaglowka(Stan().NaglowekZadania, OgWiodacaSilPretow), 6);
  EXPECT_TRUE(f->Warianty->WyborObw.Checked());
  f->SpeedButtonZakoncz.Click();
}

// "Lista" of the load-set dialog on the envelope shows the attribute list
// of the two cases for viewing only: the PN-B caption of linear statics,
// one row per case with its multipliers and attribute, no cancel, no
// editing; .WAR stays as it was.
TEST_F(ZestawyBelek, ListaAtrybutowDoPodgladu) {
  ASSERT_NO_FATAL_FAILURE(DwaSchematy());
  const auto war = std::filesystem::file_size(folder_ / "Test.WAR");
  bool otwarta = false;
  akcje["TFormListaAtryb"] = [&](ui::Form& f) {
    auto& l = static_cast<TFormListaAtryb&>(f);
    otwarta = true;
    EXPECT_TRUE(l.Podglad);
    EXPECT_EQ(l.Caption(), "Mnożniki i atrybuty dla PN-B");
    EXPECT_FALSE(l.SpeedButtonAnuluj.Visible());
    ASSERT_EQ(l.Lista.Wiersze.size(), 2u);
    EXPECT_NE(l.Lista.Wiersze[0].find("Stałe"), std::string::npos);
    EXPECT_NE(l.Lista.Wiersze[0].find("Stały"), std::string::npos);
    EXPECT_NE(l.Lista.Wiersze[1].find("Użytkowe"), std::string::npos);
    EXPECT_NE(l.Lista.Wiersze[1].find("Zmienny"), std::string::npos);
    l.CheckListBox.UserToggle(0);
    EXPECT_FALSE(l.SpeedButtonEdytuj.Visible());
    l.ButtonOK.Click();
  };
  akcje["TFormZelbBelek"] = [](ui::Form& f) {
    auto& d = static_cast<TFormZelbBelek&>(f);
    ASSERT_TRUE(d.SpeedButtonLista.Visible());
    d.SpeedButtonLista.Click();
    d.ButtonAnuluj.Click();
  };
  auto f = OtworzOkno(folder_);
  f->SpeedButtonWymiar.Click();
  EXPECT_TRUE(otwarta);
  EXPECT_EQ(std::filesystem::file_size(folder_ / "Test.WAR"), war);

  // "Lista mnożników" of the variant menu opens the same list by the PN-B
  // code in use, for editing.
  otwarta = false;
  akcje["TFormListaAtryb"] = [&](ui::Form& f) {
    auto& l = static_cast<TFormListaAtryb&>(f);
    otwarta = true;
    EXPECT_FALSE(l.Podglad);
    EXPECT_FALSE(l.FormaEN);
    EXPECT_TRUE(l.SpeedButtonAnuluj.Visible());
    EXPECT_EQ(l.Lista.Wiersze.size(), 2u);
    l.SpeedButtonAnuluj.Click();
  };
  f->Warianty->WgPNB.Click();
  f->Warianty->ListaMnoznikow.Click();
  EXPECT_TRUE(otwarta);
}

// The envelope method pressed in the dialog is the one the beam is designed
// on. Two permanent cases of the two-span beam (spans of 6 m): 35 kN/m on
// both spans gives over the middle support M = -qL²/8 = -157.5 kNm, 35 kN/m
// on the first span only M = -qL²/16 = -78.75 kNm. Summed with their
// factors of 1 both extremes are -236.25 kNm; chosen among the permanent
// cases the extremes are -78.75 and -157.5 kNm. The method is kept in the
// beam design's header byte; the window's own envelope mode stays.
TEST_F(ZestawyBelek, MetodaObwiedniWymiarowanejBelki) {
  struct Przypadek {
    bool wybor;
    double maks, min;
    std::uint8_t bajt;
  };
  ASSERT_NO_FATAL_FAILURE(DwaStale());
  TNaglowekZadania przed{};
  ASSERT_EQ(PlikZadania((folder_ / "Test.OGL").string(), sizeof(TNaglowekZadania)).Czytaj(0, przed), StanPliku::Ok);
  // The choice first: the summation then runs on a task whose header
  // already holds the other method.
  for (const Przypadek& p : {Przypadek{true, -78.75, -157.5, 4}, Przypadek{false, -236.25, -236.25, 3}}) {
    SCOPED_TRACE(p.wybor ? "Wybór ze stałych" : "Sumowanie");
    akcje["TFormZelbBelek"] = [&](ui::Form& f) {
      auto& d = static_cast<TFormZelbBelek&>(f);
      ASSERT_TRUE(d.RadioButtonObw.Checked());
      (p.wybor ? d.SpeedButtonWyb : d.SpeedButtonSum).Click();
      d.ButtonOK.Click();
    };
    akcje["TFormSzerPod"] = [](ui::Form& f) { static_cast<TFormSzerPod&>(f).ButtonOK.Click(); };
    auto f = WymiarujBelke();
    for (const auto& w : wiadomosci) ADD_FAILURE() << w.naglowek << ": " << w.tekst << " " << w.linia2;

    std::vector<zelbet::TDaneMiejsca> miejsca;
    ASSERT_EQ(CzytajDaneMiejscBelki(folder_, miejsca), StanPliku::Ok);
    bool podpora = false;
    for (const auto& m : miejsca)
      if (std::fabs(m.Polozenie - 6) < 1e-9) {
        podpora = true;
        const int c = std::fabs(m.SilyMin[4]) > std::fabs(m.SilyMin[5]) ? 4 : 5;
        EXPECT_NEAR(m.SilyMax[c], p.maks, 1e-3);
        EXPECT_NEAR(m.SilyMin[c], p.min, 1e-3);
      }
    EXPECT_TRUE(podpora);
    TNaglowekZadania h{};
    ASSERT_EQ(PlikZadania((folder_ / "Test.OGL").string(), sizeof(TNaglowekZadania)).Czytaj(0, h), StanPliku::Ok);
    EXPECT_EQ(BajtNaglowka(h, OgMetodaObwiedniBelek), p.bajt);
    EXPECT_EQ(BajtNaglowka(h, OgTrybObwiedni), BajtNaglowka(przed, OgTrybObwiedni));
    f.reset();
  }
}

// "Usuń wszystkie zestawy" asks first; "Tak" empties the list and deletes
// the file at once, so that even "Anuluj" leaves no sets.
TEST_F(ZestawyBelek, UsuniecieWszystkichZestawow) {
  ASSERT_NO_FATAL_FAILURE(DwaSchematy());
  TZestawWymiarowaniaBelki z{};
  z.Opis.Ustaw("Stary");
  z.WariantNosnosci = 2;
  ASSERT_EQ(PlikZadania((folder_ / "Test.ZBR").string(), sizeof(TZestawWymiarowaniaBelki))
                .ZapiszWszystkie(std::vector<TZestawWymiarowaniaBelki>{z, z}),
            StanPliku::Ok);
  akcje["TFormZelbBelek"] = [&](ui::Form& f) {
    auto& d = static_cast<TFormZelbBelek&>(f);
    ASSERT_EQ(d.ListBoxZestawy.Items().Count(), 2);
    // The last set is the set in hand: case 2.
    EXPECT_TRUE(d.RadioButtonWar.Checked());
    EXPECT_EQ(d.ComboBoxNos.ItemIndex(), 1);
    EXPECT_TRUE(d.ButtonUsunWszystkie.Enabled());
    odpowiedzTak = true;  // "Nie"
    d.ButtonUsunWszystkie.Click();
    EXPECT_EQ(d.ListBoxZestawy.Items().Count(), 2);
    odpowiedzTak = false;  // "Tak"
    d.ButtonUsunWszystkie.Click();
    EXPECT_EQ(d.ListBoxZestawy.Items().Count(), 0);
    EXPECT_FALSE(d.ButtonUsunWszystkie.Enabled());
    EXPECT_FALSE(std::filesystem::exists(folder_ / "Test.ZBR"));
    d.ButtonAnuluj.Click();
  };
  auto f = OtworzOkno(folder_);
  f->SpeedButtonWymiar.Click();
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Test.ZBR"));
  EXPECT_FALSE(f->SpeedButtonZakoncz.Visible());
}

// The support list's keys and the distance arrows: Ctrl gives every line
// the first line's state turned over, "Z" turns every line over, a Shift
// click ticks the lines up to the nearest ticked one; an arrow steps 0.1 m
// and never goes below 0.1 m.
TEST_F(ZestawyBelek, KlawiszeIStrzalkiSzerokosciPodpor) {
  ASSERT_NO_FATAL_FAILURE(BelkaDwuprzeslowa());
  akcje["TFormZelbBelek"] = [](ui::Form& f) { static_cast<TFormZelbBelek&>(f).ButtonOK.Click(); };
  std::vector<bool> poCtrl, poZ, poShift;
  std::string strzalkaW, strzalkaWGore;
  akcje["TFormSzerPod"] = [&](ui::Form& f) {
    auto& d = static_cast<TFormSzerPod&>(f);
    auto stany = [&d] {
      std::vector<bool> v;
      for (int i = 0; i < d.CheckListBox.Items().Count(); ++i) v.push_back(d.CheckListBox.Checked(i));
      return v;
    };
    d.PressKey(&d.CheckListBox, ui::VK_CONTROL, ui::ssCtrl, 0);
    poCtrl = stany();
    d.CheckListBox.UserToggle(0);
    d.PressKey(&d.CheckListBox, 'Z', 0, U'z');
    poZ = stany();
    // Only the last support ticked, then Shift and a click on the first.
    d.PressKey(&d.CheckListBox, ui::VK_CONTROL, ui::ssCtrl, 0);
    d.CheckListBox.UserToggle(0);
    d.CheckListBox.UserToggle(1);
    d.CheckListBox.MouseDown(ui::mbLeft, ui::ssShift | ui::ssLeft, 5, 5);
    d.CheckListBox.UserSelect(0);
    poShift = stany();
    // One support left ticked: its distances with the arrows.
    d.CheckListBox.UserToggle(1);
    d.CheckListBox.UserToggle(2);
    EXPECT_TRUE(d.EditL.Enabled());
    d.UpDownL.UserClick(ui::btPrev);
    strzalkaW = d.EditL.Text();
    d.UpDownL.UserClick(ui::btNext);
    d.UpDownL.UserClick(ui::btNext);
    strzalkaWGore = d.EditL.Text();
    d.ButtonAnuluj.Click();
  };
  auto f = WymiarujBelke();
  EXPECT_EQ(poCtrl, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(poZ, (std::vector<bool>{false, true, true}));
  EXPECT_EQ(poShift, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(strzalkaW, FormatujWartosc(Stan().Liczby, 2, 4, 2, 0.1) + " m");
  EXPECT_EQ(strzalkaWGore, FormatujWartosc(Stan().Liczby, 2, 4, 2, 0.3) + " m");
}

// The distance boxes show the line the user selects, not the one ticked:
// with only the third support ticked, the second line given 0,35/0,45 m by
// "Zadaj" while it alone was ticked, a click on the second line shows
// "0,35 m" and "0,45 m" (the third keeps what the beam gave it); "Zadaj"
// then writes the boxes into the ticked third line, and OK hands the
// widths back to the beam.
TEST_F(ZestawyBelek, OdleglosciWybranejLiniiSzerokosciPodpor) {
  ASSERT_NO_FATAL_FAILURE(BelkaDwuprzeslowa());
  akcje["TFormZelbBelek"] = [](ui::Form& f) { static_cast<TFormZelbBelek&>(f).ButtonOK.Click(); };
  const auto& L = Stan().Liczby;
  auto metry = [&L](double x) { return FormatujWartosc(L, 2, 4, 2, x) + " m"; };
  std::string przedWybranej, zaWybranej, trzeciaPrzed, liniaTrzecia, liniaDruga;
  int linie = 0;
  akcje["TFormSzerPod"] = [&](ui::Form& f) {
    auto& d = static_cast<TFormSzerPod&>(f);
    linie = d.CheckListBox.Items().Count();
    if (linie != 3) return d.ButtonAnuluj.Click();
    // Ctrl turns the first line over and gives every line its state: none
    // is ticked; then the second alone.
    d.PressKey(&d.CheckListBox, ui::VK_CONTROL, ui::ssCtrl, 0);
    d.CheckListBox.UserToggle(1);
    for (auto [e, t] : {std::pair<ui::Edit*, const char*>{&d.EditL, "0,35"}, {&d.EditP, "0,45"}}) {
      e->SetText(t);
      d.PressKey(e, ui::VK_RETURN, 0, 13);
    }
    liniaDruga = d.CheckListBox.Items()[1];
    // The third alone ticked, its own distances in the boxes.
    d.CheckListBox.UserToggle(1);
    d.CheckListBox.UserToggle(2);
    trzeciaPrzed = d.EditL.Text();
    // The second line clicked (selected, not ticked).
    d.CheckListBox.UserSelect(1);
    przedWybranej = d.EditL.Text();
    zaWybranej = d.EditP.Text();
    d.ButtonZadaj.Click();
    liniaTrzecia = d.CheckListBox.Items()[2];
    d.ButtonOK.Click();
  };
  auto f = WymiarujBelke();
  ASSERT_EQ(linie, 3);
  EXPECT_EQ(liniaDruga, "2." + FormatujWartosc(L, 2, 4, 2, 0.35) + "/" + FormatujWartosc(L, 2, 4, 2, 0.45) + " m");
  EXPECT_NE(trzeciaPrzed, metry(0.35)) << "the third support's own distance differs";
  EXPECT_EQ(przedWybranej, metry(0.35));
  EXPECT_EQ(zaWybranej, metry(0.45));
  EXPECT_EQ(liniaTrzecia, "3." + FormatujWartosc(L, 2, 4, 2, 0.35) + "/" + FormatujWartosc(L, 2, 4, 2, 0.45) + " m");
}

// The support-width dialog sketches the section of the beam's first bar:
// the 0.30 x 0.50 m rectangle of the section program's contour record on
// a 192-pixel box, the larger extent (500 mm) filling 192 - 25 pixels, so
// s = 167/500 px/mm: the sides at 96 -/+ 150 s = 45.9 and 146.1, the top
// and bottom at 96 -/+ 250 s = 12.5 and 179.5; the axes named "z" across
// and "y" up (the Polish code's names). "Zarys przekroju" with the scale
// "x4" switches the outline of the results drawing and keeps the scale.
TEST_F(ZestawyBelek, SzkicPrzekrojuIZarysWSzerokosciachPodpor) {
  ASSERT_NO_FATAL_FAILURE(BelkaDwuprzeslowa());
  const PlikZadania opis((folder_ / "Test.001").string(), sizeof(TRekordPrzekrojuPlik));
  std::vector<TRekordPrzekrojuPlik> rek;
  ASSERT_EQ(opis.CzytajWszystkie(rek), StanPliku::Ok);
  rek.resize(1);
  rek[0].Parametry.Opis.Ustaw("Żelb.30x50");
  TRekordPrzekrojuPlik kontur{};
  const double p[5][2] = {{150, 250}, {-150, 250}, {-150, -250}, {150, -250}, {150, 250}};
  for (int i = 0; i < 5; ++i) kontur.Zarys[i] = {p[i][0], p[i][1]};
  kontur.LiczbaPunktow = 5;
  rek.push_back(kontur);
  ASSERT_EQ(opis.ZapiszWszystkie(rek), StanPliku::Ok);

  akcje["TFormZelbBelek"] = [](ui::Form& f) { static_cast<TFormZelbBelek&>(f).ButtonOK.Click(); };
  std::string nazwa;
  std::vector<ui::DrawOp> rysunek;
  bool skalaUkryta = false;
  akcje["TFormSzerPod"] = [&](ui::Form& f) {
    auto& d = static_cast<TFormSzerPod&>(f);
    nazwa = d.LabelPrz.Caption();
    skalaUkryta = !d.ComboBoxSkala.Visible();
    ASSERT_EQ(d.PaintBoxPrz.Width(), 192);
    ASSERT_EQ(d.PaintBoxPrz.Height(), 192);
    auto& c = dynamic_cast<ui::RecordingCanvas&>(d.PaintBoxPrz.Canvas());
    c.Clear();
    d.PaintBoxPrz.Paint();
    rysunek = c.Ops();
    d.CheckBoxZarys.Click();
    d.ComboBoxSkala.UserSelect(3);
    d.ButtonAnuluj.Click();
  };
  auto f = WymiarujBelke();

  EXPECT_EQ(nazwa, "Żelb.30x50");
  EXPECT_TRUE(skalaUkryta);
  // The outline: the first four navy lines after the silver fill.
  std::vector<ui::TPoint> punkty;
  std::vector<std::string> teksty;
  bool tlo = false;
  for (const ui::DrawOp& op : rysunek) {
    if (op.Kind == ui::DrawKind::FillRect) tlo = op.Brush.Color == ui::clSilver;
    if (op.Kind == ui::DrawKind::LineTo && punkty.size() < 8) {
      EXPECT_EQ(op.Pen.Color, ui::clNavy);
      punkty.insert(punkty.end(), op.Points.begin(), op.Points.end());
    }
    if (op.Kind == ui::DrawKind::TextOut) teksty.push_back(op.Text);
  }
  EXPECT_TRUE(tlo);
  ASSERT_EQ(punkty.size(), 8u);
  int x0 = 1000, x1 = -1000, y0 = 1000, y1 = -1000;
  for (const ui::TPoint& q : punkty) x0 = std::min(x0, q.X), x1 = std::max(x1, q.X), y0 = std::min(y0, q.Y), y1 = std::max(y1, q.Y);
  EXPECT_NEAR(x0, 45.9, 0.6);
  EXPECT_NEAR(x1, 146.1, 0.6);
  EXPECT_NEAR(y0, 12.5, 0.6);
  EXPECT_NEAR(y1, 179.5, 0.6);
  std::sort(teksty.begin(), teksty.end());
  EXPECT_EQ(teksty, (std::vector<std::string>{"y", "y", "z", "z"}));
  EXPECT_TRUE(f->MiejscaZelbetu->PokazZarysPrzekroju);
  EXPECT_EQ(f->MiejscaZelbetu->SkalaZarysuPrzekroju, 4);
}

// "Definiuj wariant" of the long-term loads composes a serviceability
// variant: the permanent case with 1,0 and the variable case with the
// factor put into its ticked line (0,3). OK appends variant 3 = case 1 +
// 0,3 case 2 to .DOD, a .WAR record marked for cracks that takes no part
// in envelopes, raises the added-variant count, and the long-term list
// takes it. The same components again are refused and nothing is written.
TEST_F(ZestawyBelek, WariantDlaStanuUzytkowalnosci) {
  ASSERT_NO_FATAL_FAILURE(DwaSchematy());
  std::vector<std::string> stale, zmienne;
  std::string opis, linia, podpis;
  int wywolania = 0;
  akcje["TFormStanU"] = [&](ui::Form& f) {
    auto& d = static_cast<TFormStanU&>(f);
    ++wywolania;
    podpis = d.Caption();
    stale.clear();
    zmienne.clear();
    for (int i = 0; i < d.ListBox.Items().Count(); ++i) stale.push_back(d.ListBox.Items()[i]);
    for (int i = 0; i < d.CheckListBox.Items().Count(); ++i) zmienne.push_back(d.CheckListBox.Items()[i]);
    opis = d.EditOpis.Text();
    EXPECT_FALSE(d.ComboBoxWar.Visible());
    d.CheckListBox.UserToggle(0);
    EXPECT_TRUE(d.SpeedButtonZadaj.Visible());
    d.ComboBoxMnoz.UserSelect(2);  // "0,3"
    d.SpeedButtonZadaj.Click();
    linia = d.CheckListBox.Items()[0];
    EXPECT_FALSE(d.SpeedButtonZadaj.Visible());
    d.ButtonOK.Click();
  };
  std::int32_t dlugotrwaly = -1;
  std::size_t dodPoPierwszym = 0;
  akcje["TFormZelbBelek"] = [&](ui::Form& f) {
    auto& d = static_cast<TFormZelbBelek&>(f);
    d.CheckBoxUgiecia.Click();
    d.SpeedButtonDefDlug.Click();
    dlugotrwaly = d.Biezacy.WariantDlugotrwaly;
    EXPECT_EQ(d.ComboBoxDlug.ItemIndex(), 3);
    dodPoPierwszym = Pliki()["Test.DOD"].size();
    wiadomosci.clear();
    d.SpeedButtonDefDlug.Click();
    d.ButtonAnuluj.Click();
  };
  auto f = OtworzOkno(folder_);
  f->SpeedButtonWymiar.Click();
  ASSERT_EQ(wywolania, 2);
  EXPECT_EQ(podpis, "Obciążenia długotrwałe");
  EXPECT_EQ(stale, (std::vector<std::string>{"1.Stałe"}));
  EXPECT_EQ(zmienne, (std::vector<std::string>{"2.(1,0) Użytkowe"}));
  EXPECT_EQ(opis, "Do rys");
  EXPECT_EQ(linia, "2.(0,3) Użytkowe");
  EXPECT_EQ(dlugotrwaly, 3);
  // The second, equal variant refused.
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].tekst, "Taki wariant już jest");
  EXPECT_EQ(Pliki()["Test.DOD"].size(), dodPoPierwszym);

  std::vector<TWariantDodany> dod;
  ASSERT_EQ(PlikZadania((folder_ / "Test.DOD").string(), sizeof(TWariantDodany)).CzytajWszystkie(dod), StanPliku::Ok);
  ASSERT_EQ(dod.size(), 2u);
  EXPECT_EQ(dod[0].Wariant, 3);
  EXPECT_EQ(dod[0].Skladnik, 1);
  EXPECT_FLOAT_EQ(dod[0].Mnoznik, 1.0f);
  EXPECT_EQ(dod[1].Skladnik, 2);
  EXPECT_FLOAT_EQ(dod[1].Mnoznik, 0.3f);
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(PlikZadania((folder_ / "Test.WAR").string(), sizeof(TSchematObciazen)).CzytajWszystkie(war), StanPliku::Ok);
  ASSERT_EQ(war.size(), 3u);
  EXPECT_EQ(war[2].Nazwa.Tekst(), "Do rys");
  EXPECT_EQ(war[2].Rysy, 1);
  EXPECT_EQ(war[2].Atrybut, 0);
  EXPECT_FLOAT_EQ(war[2].Mnoznik[0], 1.0f);
  TNaglowekZadania h{};
  ASSERT_EQ(PlikZadania((folder_ / "Test.OGL").string(), sizeof(TNaglowekZadania)).Czytaj(0, h), StanPliku::Ok);
  EXPECT_EQ(h.LiczbaWariantowDodanych, 1);
}

// On opening the focus goes to OK when the shortcut-key setting is on, else
// to the description box.
TEST_F(ZestawyBelek, FokusWedlugKlawiszySkrotow) {
  ASSERT_NO_FATAL_FAILURE(DwaSchematy());
  for (const bool skroty : {true, false}) {
    SCOPED_TRACE(skroty);
    bool ok = !skroty, opis = skroty;
    akcje["TFormZelbBelek"] = [&](ui::Form& f) {
      auto& d = static_cast<TFormZelbBelek&>(f);
      ok = d.ButtonOK.Focused();
      opis = d.EditOpis.Focused();
      d.ButtonAnuluj.Click();
    };
    auto f = OtworzOkno(folder_);
    Stan().Dialogi.FokusNaOK = skroty;
    wiadomosci.clear();
    f->SpeedButtonWymiar.Click();
    EXPECT_EQ(ok, skroty);
    EXPECT_EQ(opis, !skroty);
  }
}

}  // namespace
}  // namespace qd6::wyniki::testy
