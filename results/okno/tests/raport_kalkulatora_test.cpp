// The limit-state report of a section picked in the RC member calculator's
// results window, reached by an automation script through the real Varnel6:
// the two-span beam of the calculator's tests designed from the results
// window ("Wymiar", both bars picked, "Zakończ"), calculated ("Obliczenia",
// which opens its results window), the section at x = 3 m picked by a
// double click. The report window opens beside the waiting results window;
// the script prints it ("D" and the print dialog's OK) and closes it, the
// results window and the calculator, whose closing puts out the page. The
// PDF holds the report: the section's caption, the areas of its
// reinforcement and the limit states.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "results/design/kalkulator/okno_danych.h"
#include "results/design/kalkulator/okno_wynikow.h"
#include "results/design/kalkulator/tests/zadanie_kalkulatora.h"
#include "results/okno/tests/okno_testowe.h"
#include "results/okno/tests/wymiarowanie_testowe.h"

namespace qd6::wyniki::testy {
namespace {

namespace fs = std::filesystem;

class RaportKalkulatora : public zelbet::test::ZadanieKalkulatora {
 protected:
  void TearDown() override {
    ::unsetenv("QD6_PRINTER_PDF");
    ZadanieKalkulatora::TearDown();
  }
  // Where the window's picture puts the middle of each bar, and where the
  // calculator's results picture puts the member's point at x = 3 m, as the
  // program lays them out: the road walked once here, in this process.
  void Miejsca() {
    akcje["TFormZelbBelek"] = [](ui::Form& f) { static_cast<TFormZelbBelek&>(f).ButtonOK.Click(); };
    akcje["TFormSzerPod"] = [](ui::Form& f) { static_cast<TFormSzerPod&>(f).ButtonOK.Click(); };
    akcje["TForm6"] = [](ui::Form& f) {
      auto& d = static_cast<zelbet::TForm6&>(f);
      d.ToolButton1.Click();
      d.ToolButton3.Click();
    };
    akcje["TForm3"] = [this](ui::Form& f) {
      auto& r = static_cast<zelbet::TForm3&>(f);
      const zelbet::TRysunekWynikow& rys = r.Rysunek;
      przekroj_ = {rys.PoczatekX + 3 * rys.Skala, rys.GoraBelki + 10};
      r.Close();
    };
    auto f = OtworzOkno(folder_);
    for (std::int32_t n : {1, 2}) {
      const TPret& p = Stan().ElementyPretowe[static_cast<std::size_t>(n - 1)];
      const ui::TPoint a = Stan().Rysunek.PunktyEkranu[static_cast<std::size_t>(p.Wezel1 - 1)];
      const ui::TPoint b = Stan().Rysunek.PunktyEkranu[static_cast<std::size_t>(p.Wezel2 - 1)];
      prety_[n - 1] = {(a.X + b.X) / 2, (a.Y + b.Y) / 2};
    }
    WymiarujPretyJedenIDwa(*f);
    std::string okna;
    for (const std::string& o : pokazane) okna += o + " ";
    for (const Wiadomosc& w : wiadomosci) okna += "[" + w.naglowek + ": " + w.tekst + "] ";
    ASSERT_GT(przekroj_.X, 0) << "the calculator's results window did not open: " << okna;
    // The road opens these windows and asks nothing.
    EXPECT_EQ(okna, "TFormZelbBelek TFormSzerPod TForm6 TForm3 ");
    f.reset();
  }
  static std::string Punkt(ui::TPoint p) { return std::to_string(p.X) + " " + std::to_string(p.Y); }
  ui::TPoint prety_[2]{}, przekroj_{};
};

TEST_F(RaportKalkulatora, SkryptDrukujeRaportPrzekrojuZOknaWynikow) {
  ASSERT_NO_FATAL_FAILURE(BelkaDwuprzeslowa());
  ASSERT_NO_FATAL_FAILURE(Miejsca());
  const fs::path pdf = folder_ / "raport.pdf";
  ::setenv("QD6_PRINTER_PDF", pdf.c_str(), 1);
  const fs::path skrypt = folder_ / "raport.skrypt";
  std::ofstream(skrypt) << "program Varnel6\n"
                           "click TFormWyniki.SpeedButtonWymiar\n"
                           "click TFormZelbBelek.ButtonOK\n"
                           "mouse TFormWyniki.PaintBoxSzkic click " << Punkt(prety_[0]) << "\n"
                           "mouse TFormWyniki.PaintBoxSzkic click " << Punkt(prety_[1]) << "\n"
                           "click TFormWyniki.SpeedButtonZakoncz\n"
                           "click TFormSzerPod.ButtonOK\n"
                           "click TForm6.ToolButton1\n"
                           "mouse TForm3.Image1 move " << Punkt(przekroj_) << "\n"
                           "mouse TForm3.Image1 dblclick " << Punkt(przekroj_) << "\n"
                           "click TForm8.SpeedButton1\n"
                           "print ok\n"
                           "close TForm8\n"
                           "close TForm3\n"
                           "click TForm6.ToolButton3\n";
  const std::string rejestr = (folder_ / "rejestr.ini").string();
  ASSERT_EQ(test::UruchomProgram("Varnel6", {(folder_ / "Test").string()}, folder_, skrypt, rejestr), 0)
      << "see " << (folder_ / "Varnel6.log");
  ASSERT_TRUE(fs::exists(pdf)) << "the report was not printed";
  const fs::path txt = folder_ / "raport.txt";
  ASSERT_EQ(std::system(("pdftotext -layout '" + pdf.string() + "' '" + txt.string() + "'").c_str()), 0);
  std::ifstream in(txt);
  const std::string tekst((std::istreambuf_iterator<char>(in)), {});
  // Its place, and the forces there by the beam's statics: at x = 3 m of
  // the first span M = 78.75 · 3 − 17.5 · 3² = 78.75 kNm and
  // V = 78.75 − 35 · 3 = −26.25 kN; the bottom steel three φ16 bars,
  // 3 · π · 1.6² / 4 = 6.032 cm², and the bending resistance above the
  // design moment.
  for (const char* t : {"Przekrój A-A", "X=3,000m", "Pola powierzchni zbrojenia", "As1=6,032cm2 (3#16)",
                        "Sprawdzenie stanów granicznych", "Mrd=", "kNm > Msd=78,75kNm", "Vsd=26,25kN"})
    EXPECT_NE(tekst.find(t), std::string::npos) << t << " not in\n" << tekst;
}

}  // namespace
}  // namespace qd6::wyniki::testy
