// The list window's output in real windows on an X server, by the user's
// real clicks: "Schowek" copies the list, "Zapisz" writes it as a text file
// (read back here), "Drukuj" with "OK" of "Opis wydruku" prints it (a PDF
// page). One test a family of lists, each on a task solved by the real
// Kalder6: the frequency report of a cantilever, the envelope's value and
// variant lists, the full list of all variants and the two-box full
// reaction read-out of a two-span beam.
#include <QApplication>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/plik_tekstowy.h"
#include "results/design/kalkulator/tests/zadanie_kalkulatora.h"
#include "results/listy/okno_listy.h"
#include "results/listy/opis_wydruku.h"
#include "results/listy/odczyt_sil.h"
#include "results/listy/odczyty.h"
#include "results/okno/warianty/dialog_skladnikow_obwiedni.h"
#include "results/okno/tests/menu_qt.h"
#include "results/okno/tests/odczyt_sil_zmiennych.h"
#include "results/okno/tests/wymiarowanie_testowe.h"
#include "results/okno/tests/x11/kalkulator_x11.h"
#include "results/okno/tests/x11/wyjscie_listy_x11.h"
#include "testy_wsparcie/strony_pdf.h"
#include "ui/clipboard.h"
#include "ui/printer.h"
#include "ui/qt/canvas_app.h"
#include "ui/qt/okna.h"
#include "ui/qt/printer.h"
#include "ui/qt/tests/x11/serwer_x.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/prety/prety_okna.h"

namespace qd6::wyniki::testy {
namespace {

using namespace ui::testy;
namespace fs = std::filesystem;

class ListyX11 : public ZadanieKalkulatoraX11 {
 protected:
  void Okno() {
    ASSERT_NO_FATAL_FAILURE(ZadanieKalkulatoraX11::Okno());
    Stan().NaglowekZadania.MiejscaListy = 4;
  }
  void ObslugujListy() { ObslugujListyX11(akcje, folder_, wyjscia, menu_); }
  static void SprawdzWyjscie(const WyjscieListy& w) { SprawdzWyjscieListy(w); }
  std::vector<WyjscieListy> wyjscia;
  OdpowiedziMenuQt menu_;
};

// The frequency report of "Różne": the three lines of the cantilever's
// modes, ω by Euler–Bernoulli within 1 % (steel, L = 4 m, EI = 6000 kNm2,
// m = 0.785 / 9.81 t/m: ω1 = 1.875104² √(EI / (m L⁴))).
TEST_F(ListyX11, FrequencyReportIsCopiedSavedAndPrinted) {
  Wlasciwosci(200000, 0.3, 78.5, 100, 1000, 3000, 3000);
  std::vector<TWezel> wezly;
  std::vector<TPret> prety;
  for (int i = 0; i <= 20; ++i) wezly.push_back(TWezel{4.0 * i / 20, 0, 0});
  for (int i = 1; i <= 20; ++i) prety.push_back(Pret(i, i + 1));
  Zapisz(4, wezly, prety, {}, {Podpora(1, 1, {0, 2, 4})});
  OpcjeObliczen(RodzajObliczenZadania::StatykaLiniowa, 60, "0,0001", 3);
  ASSERT_NO_FATAL_FAILURE(Licz("", "Test.PRD"));
  ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  ASSERT_NO_FATAL_FAILURE(Okno());
  ObslugujListy();
  f->Dynamika.Click();
  menu_.Odpowiedz({""});  // the menu prepared, then closed by Escape
  f->SpeedButtonRozne.Click();
  ASSERT_TRUE(f->DaneOIteracjach.Visible());
  f->DaneOIteracjach.Click();
  ASSERT_EQ(wyjscia.size(), 1u);
  const WyjscieListy& w = wyjscia[0];
  EXPECT_EQ(w.tytul, "Częstości drgań własnych");
  ASSERT_EQ(w.linie.size(), 3u);
  ASSERT_NO_FATAL_FAILURE(SprawdzWyjscie(w));
  const double w1 = 1.875104 * 1.875104 * std::sqrt(6000 / (78.5 * 0.01 / 9.81 * 256));
  std::string t = SlowaListyX11(w.linie[0]).at(1);
  for (char& c : t)
    if (c == ',') c = '.';
  EXPECT_NEAR(std::stod(t), w1, 0.01 * w1);
}

// The envelope's lists of one read-out place ("Obwiednia" after the bar
// force read-out): the value list of the maximum and the variants making
// it. The two-span beam (spans 6 m, pinned), case 1 permanent 35 kN/m on
// both spans, case 2 variable 16 kN/m on span 1: at the middle of span 1
// M = 78.75 and 54 kNm (three moments), both in the maximum by summation.
TEST_F(ListyX11, EnvelopeValueAndVariantListsAreCopiedSavedAndPrinted) {
  ASSERT_NO_FATAL_FAILURE(BelkaStalaIZmienna(35, 16));
  ASSERT_NO_FATAL_FAILURE(Okno());
  ObslugujListy();
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  // The menus prepared, then closed by Escape.
  menu_.Odpowiedz({""});
  f->SpeedButtonObwiednia.Click();
  ASSERT_EQ(Stan().BiezacyWariant, 0);
  if (!f->Warianty->SumujObw.Checked()) f->Warianty->ZmienTrybObwiedni(f->Warianty->SumujObw);
  menu_.Odpowiedz({""});
  f->SpeedButtonSily.Click();
  f->Prety->MomZg.Click();
  OdczytSilZmiennych(akcje, {&TFormOdczytSW::CheckBoxZz});
  akcje["TFormNumeryZ"] = [](ui::Form& forma) {
    auto& d = static_cast<TFormNumeryZ&>(forma);
    ASSERT_TRUE(Czekaj([&] { return OknoX(d) != 0; }));
    KliknijWOknie(d, d.SpeedButtonMax);
    KliknijWOknie(d, d.SpeedButtonWarMax);
    KliknijWOknie(d, d.ButtonOK);
  };
  f->Prety->OdczytySW.Click();
  const ui::TPoint a = Stan().Rysunek.PunktyEkranu.at(0), b = Stan().Rysunek.PunktyEkranu.at(1);
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, (a.X + b.X) / 2, (a.Y + b.Y) / 2);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, (a.X + b.X) / 2, (a.Y + b.Y) / 2);
  ASSERT_EQ(wyjscia.size(), 2u) << (wiadomosci.empty() ? "" : wiadomosci[0].tekst);
  const WyjscieListy* wartosci = nullptr;
  const WyjscieListy* warianty = nullptr;
  for (const WyjscieListy& w : wyjscia) {
    if (w.tytul == "Siły wewnętrzne dla MAX") wartosci = &w;
    if (w.tytul == "Warianty dla MAX") warianty = &w;
    ASSERT_NO_FATAL_FAILURE(SprawdzWyjscie(w));
  }
  ASSERT_NE(wartosci, nullptr);
  ASSERT_NE(warianty, nullptr);
  // The saved value list: each case's characteristic moment and its design
  // value, and their sum.
  const auto liczba = [](std::string t) {
    for (char& c : t)
      if (c == ',') c = '.';
    return std::stod(t);
  };
  double suma = 0, obliczeniowe = 0;
  std::vector<double> charakterystyczne;
  for (const std::string& linia : wartosci->plik) {
    const std::vector<std::string> s = SlowaListyX11(linia);
    if (s.size() == 2 && s[0] == "Suma:") suma = liczba(s[1]);
    if (s.size() >= 5 && (s[0] == "1" || s[0] == "2")) {
      charakterystyczne.push_back(liczba(s[1]));
      obliczeniowe += liczba(s[3]);
    }
  }
  ASSERT_EQ(charakterystyczne.size(), 2u);
  EXPECT_NEAR(charakterystyczne[0], 78.75, 0.01);
  EXPECT_NEAR(charakterystyczne[1], 54, 0.01);
  EXPECT_NEAR(suma, obliczeniowe, 0.01);
  EXPECT_GT(suma, 78.75 + 54 - 0.01);
  ASSERT_EQ(warianty->linie.size(), 2u);
  EXPECT_EQ(SlowaListyX11(warianty->linie[0]).at(1), "Stałe");
  EXPECT_EQ(SlowaListyX11(warianty->linie[1]).at(1), "Użytkowe");
}

// "Pełna lista" of the bar forces at the middle support of the same beam:
// every variant at the ends of both bars meeting there; the moment over
// the support is −qL²/8 = −157.5 kNm of case 1 and −pL²/16 = −36 kNm of
// case 2 (three moments), at both bar ends.
TEST_F(ListyX11, FullListOfAllVariantsIsCopiedSavedAndPrinted) {
  ASSERT_NO_FATAL_FAILURE(BelkaStalaIZmienna(35, 16));
  ASSERT_NO_FATAL_FAILURE(Okno());
  ObslugujListy();
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  menu_.Odpowiedz({""});
  f->SpeedButtonSily.Click();
  if (!f->Warianty->CharakterWar.Checked()) f->Warianty->CharakterWar.Click();
  f->Prety->MomZg.Click();
  akcje["TFormOdczytSW"] = [](ui::Form& forma) {
    auto& d = static_cast<TFormOdczytSW&>(forma);
    d.RadioButtonLista.Click();
    for (ui::CheckBox* c : {&d.CheckBoxX, &d.CheckBoxY, &d.CheckBoxZ, &d.CheckBoxXx, &d.CheckBoxYy, &d.CheckBoxZz})
      c->SetChecked(c == &d.CheckBoxZz);
    d.ButtonOK.Click();
  };
  f->Prety->OdczytySW.Click();
  const ui::TPoint p = Stan().Rysunek.PunktyEkranu.at(1);
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, p.X, p.Y);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, p.X, p.Y);
  ASSERT_EQ(wyjscia.size(), 1u) << (wiadomosci.empty() ? "" : wiadomosci[0].tekst);
  const WyjscieListy& w = wyjscia[0];
  EXPECT_EQ(w.tytul, "Siły wewnętrzne (char.)");
  ASSERT_NO_FATAL_FAILURE(SprawdzWyjscie(w));
  // The saved lines of the variants: the last number is Mg.
  std::vector<double> momenty;
  for (const std::string& linia : w.plik) {
    std::vector<std::string> s = SlowaListyX11(linia);
    if (s.size() < 3 || (s.back() != "Stały" && s.back() != "Zmienny")) continue;
    std::string t = s[s.size() - 2];
    for (char& c : t)
      if (c == ',') c = '.';
    momenty.push_back(std::stod(t));
  }
  ASSERT_EQ(momenty.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(momenty[i], i % 2 == 0 ? -157.5 : -36, 0.01) << i;
}

// "Pełny odczyt reakcji (Max/Min)" of the same beam's supports, a list of
// two boxes: the states of the largest and of the least RY. At the middle
// support case 1 gives 5qL/4 = 262.5 kN and case 2 pL − 42 + 6 = 60 kN
// (three moments), so by summation its largest RY holds both.
TEST_F(ListyX11, FullEnvelopeReactionListOfTwoBoxesIsCopiedSavedAndPrinted) {
  ASSERT_NO_FATAL_FAILURE(BelkaStalaIZmienna(35, 16));
  ASSERT_NO_FATAL_FAILURE(Okno());
  ObslugujListy();
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  menu_.Odpowiedz({""});
  f->SpeedButtonReakcje.Click();
  menu_.Odpowiedz({""});
  f->SpeedButtonObwiednia.Click();
  ASSERT_EQ(Stan().BiezacyWariant, 0);
  if (!f->Warianty->SumujObw.Checked()) f->Warianty->ZmienTrybObwiedni(f->Warianty->SumujObw);
  Stan().BiezacyWariant = 0;
  akcje["TFormOdczytR"] = [](ui::Form& forma) {
    auto& d = static_cast<TFormOdczytR&>(forma);
    d.RadioButtonPelny.Click();
    for (ui::CheckBox* b : {&d.CheckBoxX, &d.CheckBoxZ, &d.CheckBoxXx, &d.CheckBoxYy, &d.CheckBoxZz})
      if (b->Checked()) b->Click();
    if (!d.CheckBoxY.Checked()) d.CheckBoxY.Click();
    d.ButtonOK.Click();
  };
  f->OdczytReakcji.Click();
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, 1, 1);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, f->PaintBoxSzkic.Width() - 1, f->PaintBoxSzkic.Height() - 1);
  ASSERT_EQ(wyjscia.size(), 1u) << (wiadomosci.empty() ? "" : wiadomosci[0].tekst);
  const WyjscieListy& w = wyjscia[0];
  EXPECT_EQ(w.tytul, "Pełny odczyt reakcji (Max/Min)");
  ASSERT_FALSE(w.linieMin.empty());
  ASSERT_NO_FATAL_FAILURE(SprawdzWyjscie(w));
}

}  // namespace
}  // namespace qd6::wyniki::testy
