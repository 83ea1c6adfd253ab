// "Obliczenia nieliniowe", the dialog of the derived analyses, on a task of
// two load cases and one added variant: its forms by the caller's mode,
// the members that make a task non-linear, the choice of variants and the
// checks of OK, answered as a user answers them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "results/okno/warianty/dialog_nielin.h"
#include "results/wyniki.h"
#include "testy_wsparcie/zadanie_wynikow.h"

namespace qd6::wyniki::testy {
namespace {

namespace fs = std::filesystem;

class DialogNielin : public ZadanieWynikow {
 protected:
  // Frame or plate `typ`; with `ciegno` its only bar is a cable.
  void Zadanie(std::uint8_t typ, bool ciegno) {
    Wyniki& w = Stan();
    TSchematObciazen c{}, wiatr{}, komb{};
    c.Nazwa.Ustaw("Ciężar");
    c.Rysy = 1;
    wiatr.Nazwa.Ustaw("Wiatr");
    komb.Nazwa.Ustaw("Komb");
    Zapisz("WAR", std::vector<TSchematObciazen>{c, wiatr, komb});
    w.NaglowekZadania.TypModelu = typ;
    w.NaglowekZadania.LiczbaSchematow = 2;
    w.NaglowekZadania.LiczbaWariantowDodanych = 1;
    w.NaglowekZadania.Temat.Ustaw("Rama");
    TPret p{};
    p.Wezel1 = 1;
    p.Wezel2 = 2;
    p.RodzajPreta = ciegno ? 2 : 0;
    w.ElementyPretowe = {p};
  }
  // The dialog shown; `odpowiedz` answers it while it is open.
  int Pokaz(const std::function<void(TFormNielin&)>& odpowiedz) {
    akcje["TFormNielin"] = [&odpowiedz](ui::Form& f) { odpowiedz(static_cast<TFormNielin&>(f)); };
    TFormNielin d(Stan(), nullptr, nullptr);
    const int wynik = d.ShowModal();
    dane = d.Zadanie();
    return wynik;
  }
  static std::vector<std::string> Pozycje(const TFormNielin& d) {
    std::vector<std::string> p;
    for (int i = 0; i < d.CheckListBox.Items().Count(); ++i)
      p.push_back(d.CheckListBox.Items()[i] + (d.CheckListBox.Checked(i) ? " [x]" : ""));
    return p;
  }
  DaneZadaniaPochodnego dane;
};

// The task as it is: a cable makes it non-linear, so the structural
// non-linearities are offered and ticked with "Cięgna" shown; second order
// is offered to a frame and hides the members. OK is off with no variant;
// two variants ask first ("Nie" stays in the dialog); the name is cleaned;
// a task of that name is replaced with all its files when the user agrees.
TEST_F(DialogNielin, ZadanieZCiegnemIKontroleOK) {
  Zadanie(4, true);
  std::ofstream(folder_ / "Nowe_zad_1_a.BMP") << "szkic";
  std::ofstream(folder_ / "Nowe_zad_1_a.XYZ") << "stary";
  const int wynik = Pokaz([this](TFormNielin& d) {
    EXPECT_EQ(d.Caption(), "Obliczenia nieliniowe");
    EXPECT_TRUE(d.RadioButtonNielin.Visible());
    EXPECT_TRUE(d.RadioButtonNielin.Checked());
    EXPECT_TRUE(d.RadioButtonIIgi.Visible());
    EXPECT_FALSE(d.RadioButtonRysy.Visible());
    EXPECT_TRUE(d.GroupBoxElementy.Visible());
    EXPECT_TRUE(d.CheckBoxCiegna.Visible() && d.CheckBoxCiegna.Checked());
    EXPECT_FALSE(d.CheckBoxPodpory.Visible());
    EXPECT_EQ(d.EditZadanie.Text(), "T_N");
    EXPECT_EQ(d.EditOpis.Text(), "Rama (Nieliniowe)");
    EXPECT_EQ(d.EditIter.Text(), "5");
    EXPECT_EQ(d.EditDok.Text(), "2%");
    EXPECT_EQ(Pozycje(d), (std::vector<std::string>{"1.Ciężar [x]", "2.Wiatr", "3/1.Komb"}));
    EXPECT_EQ(d.GroupBoxBazowe.Caption(), " Dla wariantów bazowych (2) ");
    EXPECT_TRUE(d.GroupBoxBazowe.Visible());
    EXPECT_TRUE(d.ButtonOK.Enabled());

    d.RadioButtonIIgi.Click();
    EXPECT_FALSE(d.GroupBoxElementy.Visible()) << "second order has no non-linear members";
    d.CheckListBox.UserToggle(0);
    EXPECT_FALSE(d.ButtonOK.Enabled());
    EXPECT_FALSE(d.GroupBoxBazowe.Visible());
    d.CheckListBox.UserToggle(1);
    d.CheckListBox.SetItemIndex(2);
    d.CheckListBox.UserToggle(2);
    EXPECT_TRUE(d.ButtonOK.Enabled());
    EXPECT_TRUE(d.SpeedButtonListaSk.Visible()) << "the added variant is selected";

    d.EditZadanie.SetText("Nowe zad.1,a");
    wiadomosci.clear();
    odpowiedzTak = true;  // "Nie", the first button
    d.ButtonOK.Click();
    ASSERT_EQ(wiadomosci.size(), 1u);
    EXPECT_EQ(wiadomosci[0].tekst, "Wybrano kilka wariantów (2)");
    EXPECT_EQ(wiadomosci[0].linia2, "Kontynuować?");
    EXPECT_EQ(d.GetModalResult(), 0) << "the dialog stays";
    EXPECT_TRUE(fs::exists(folder_ / "Nowe_zad_1_a.XYZ"));

    odpowiedzTak = false;  // "Tak" to both questions
    d.ButtonOK.Click();
    ASSERT_EQ(wiadomosci.size(), 3u);
    EXPECT_EQ(wiadomosci[2].tekst, "Takie zadanie już jest");
    EXPECT_EQ(wiadomosci[2].linia2, "Podstawić na nowo?");
    EXPECT_EQ(d.EditZadanie.Text(), "Nowe_zad_1_a");
  });
  EXPECT_EQ(wynik, ui::mrOk);
  EXPECT_FALSE(fs::exists(folder_ / "Nowe_zad_1_a.XYZ"));
  EXPECT_FALSE(fs::exists(folder_ / "Nowe_zad_1_a.BMP"));
  EXPECT_TRUE(Stan().Rysunek.BezZapisuNaglowka);
  EXPECT_EQ(fs::path(dane.Nazwa), folder_ / "Nowe_zad_1_a");
  EXPECT_EQ(dane.Warianty, (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ(dane.Rodzaj, RodzajObliczenZadania::DrugiRzad);
  EXPECT_EQ(dane.Iteracje, 5);
  EXPECT_DOUBLE_EQ(dane.Dokladnosc, 2.0);
  EXPECT_TRUE(dane.Obliczeniowe);
}

// The caller's modes on a plate (no second order) and the settlement of a
// shell (which has second order): the caption, the proposed name and
// description, what is ticked and the kind the accepted dialog asks for
// (a settlement is kind 3 whatever the model type); the accidental mode's
// change of supports only when the user ticks it.
struct PrzypadekTrybu {
  const char* nazwa;
  bool osiadanie, wyjatkowy, zmiana;
  const char* podpis;
  const char* zadanie;
  const char* opis;
  std::vector<std::string> pozycje;
  RodzajObliczenZadania rodzaj;
  std::uint8_t typ = 9;
};

class TrybyNielin : public DialogNielin, public ::testing::WithParamInterface<PrzypadekTrybu> {};

TEST_P(TrybyNielin, PostacIRodzajObliczen) {
  const PrzypadekTrybu& p = GetParam();
  Zadanie(p.typ, false);
  Stan().Rysunek.TrybOsiadania = p.osiadanie;
  Stan().Rysunek.TrybWyjatkowy = p.wyjatkowy;
  odpowiedzTak = false;  // "Tak": the accidental mode ticks a second variant
  const int wynik = Pokaz([&p](TFormNielin& d) {
    EXPECT_EQ(d.Caption(), p.podpis);
    EXPECT_EQ(d.EditZadanie.Text(), p.zadanie);
    EXPECT_EQ(d.EditOpis.Text(), p.opis);
    EXPECT_EQ(Pozycje(d), p.pozycje);
    if (p.typ == 9) {
      EXPECT_FALSE(d.RadioButtonIIgi.Visible());
    }
    EXPECT_EQ(d.RadioButtonIIgi.Checked(), false);
    EXPECT_FALSE(d.RadioButtonWymiana.Visible());
    EXPECT_EQ(d.RadioButtonWymiana.Checked(), p.osiadanie);
    EXPECT_EQ(d.GroupBoxTyp.Enabled(), !p.osiadanie);
    EXPECT_EQ(d.RadioButtonZmiana.Visible(), p.wyjatkowy);
    EXPECT_FALSE(d.RadioButtonZmiana.Checked());
    EXPECT_EQ(d.GroupBoxIteracje.Visible(), !p.wyjatkowy);
    if (p.zmiana) d.RadioButtonZmiana.Click();
    d.ButtonOK.Click();
  });
  EXPECT_EQ(wynik, ui::mrOk);
  EXPECT_EQ(dane.Rodzaj, p.rodzaj);
}

INSTANTIATE_TEST_SUITE_P(
    Tryby, TrybyNielin,
    ::testing::Values(
        PrzypadekTrybu{"Osiadanie", true, false, false, "Osiadanie na podłożu uwarstwionym", "T_Osiad",
                       "Rama (Osiadanie na podłożu uwarstwionym)", {"1.Ciężar [x]", "2.Wiatr", "3/1.Komb"},
                       RodzajObliczenZadania::StatykaNieliniowa},
        PrzypadekTrybu{"OsiadaniePowloki", true, false, false, "Osiadanie na podłożu uwarstwionym", "T_Osiad",
                       "Rama (Osiadanie na podłożu uwarstwionym)", {"1.Ciężar [x]", "2.Wiatr", "3/1.Komb"},
                       RodzajObliczenZadania::StatykaNieliniowa, 10},
        PrzypadekTrybu{"Wyjatkowe", false, true, false, "Obliczenia dla obciążeń wyjątkowych", "T_ZP",
                       "Rama (zmiana podpór)", {"1.Ciężar [x]", "2.Wiatr", "3/1.Komb [x]"},
                       RodzajObliczenZadania::StatykaNieliniowa},
        PrzypadekTrybu{"WyjatkoweZmianaPodpor", false, true, true, "Obliczenia dla obciążeń wyjątkowych", "T_ZP",
                       "Rama (zmiana podpór)", {"1.Ciężar [x]", "2.Wiatr", "3/1.Komb [x]"},
                       RodzajObliczenZadania::ObciazeniaWyjatkowe}),
    [](const ::testing::TestParamInfo<PrzypadekTrybu>& i) { return std::string(i.param.nazwa); });

}  // namespace
}  // namespace qd6::wyniki::testy
