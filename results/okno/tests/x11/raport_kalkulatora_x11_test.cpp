// The limit-state report of the RC member calculator in real windows on an
// X server, by the user's real clicks: the two-span beam of the calculator's
// tests (spans of 6 m, q = 35 kN/m, solved by the real Kalder6) handed to
// the calculator from the results window, "Obliczenia" clicked, which opens
// the modal results window; a double click on the member at x = 3 m opens
// the section's report window beside it, where "S" copies the report and
// "D" prints it; "Zakończ" of the calculator puts out the page. The report
// window takes the clicks while the results window waits; what it copied
// and printed holds the section's steel and the forces of the beam's
// statics there: M = 78.75 · 3 − 17.5 · 3² = 78.75 kNm,
// V = 78.75 − 35 · 3 = −26.25 kN; the bottom steel three φ16 bars,
// 3 · π · 1.6² / 4 = 6.032 cm², and the bending resistance above the
// design moment.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "results/design/kalkulator/okno_danych.h"
#include "results/design/kalkulator/okno_wynikow.h"
#include "results/okno/tests/x11/kalkulator_x11.h"
#include "results/okno/tests/x11/klik_okna.h"
#include "ui/clipboard.h"

namespace qd6::wyniki::testy {
namespace {

using namespace ui::testy;
namespace fs = std::filesystem;

class RaportKalkulatoraX11 : public ZadanieKalkulatoraX11 {};

TEST_F(RaportKalkulatoraX11, OknoRaportuPrzyjmujeKlikniecia) {
  ASSERT_NO_FATAL_FAILURE(BelkaDwuprzeslowa());
  ASSERT_NO_FATAL_FAILURE(Okno());
  const fs::path pdf = folder_ / "raport.pdf";
  ui::GetPrinter().FileName = pdf.string();
  ui::GetClipboard().Clear();
  std::string schowek;
  bool raport = false;
  akcje["TFormZelbBelek"] = [](ui::Form& forma) {
    auto& d = static_cast<TFormZelbBelek&>(forma);
    ASSERT_TRUE(Czekaj([&] { return OknoX(d) != 0; }));
    KliknijWOknie(d, d.ButtonOK);
  };
  akcje["TFormSzerPod"] = [](ui::Form& forma) {
    auto& d = static_cast<TFormSzerPod&>(forma);
    ASSERT_TRUE(Czekaj([&] { return OknoX(d) != 0; }));
    KliknijWOknie(d, d.ButtonOK);
  };
  akcje["TForm6"] = [](ui::Form& forma) {
    auto& d = static_cast<zelbet::TForm6&>(forma);
    ASSERT_TRUE(Czekaj([&] { return OknoX(d) != 0; }));
    KliknijWOknie(d, d.ToolButton1);
    KliknijWOknie(d, d.ToolButton3, {2, 0});
  };
  akcje["TForm3"] = [&](ui::Form& forma) {
    auto& r = static_cast<zelbet::TForm3&>(forma);
    ASSERT_TRUE(Czekaj([&] { return OknoX(r) != 0; }));
    const zelbet::TRysunekWynikow& rys = r.Rysunek;
    const ui::TPoint p = WOknie(r.Image1, {rys.PoczatekX + 3 * rys.Skala, rys.GoraBelki + 10});
    const unsigned long o = OknoX(r);
    Sesja s([&](Uzytkownik& u) {
      u.Aktywuj(o);
      u.Przesun(o, p.X + 5, p.Y);
      u.KliknijDwaRazy(o, p.X, p.Y);
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
    // The report window of section A opens beside the waiting window.
    ASSERT_TRUE(Czekaj([&] { return r.WybraneOkna[0] && OknoX(*r.WybraneOkna[0]) != 0; }));
    zelbet::TForm8& okno = *r.WybraneOkna[0];
    EXPECT_EQ(okno.Caption(), "A-A    X=3,000m");
    KliknijWOknie(okno, okno.SpeedButton2);
    ASSERT_TRUE(Czekaj([] { return !ui::GetClipboard().AsText().empty(); }));
    schowek = ui::GetClipboard().AsText();
    KliknijWOknie(okno, okno.SpeedButton1);
    raport = true;
  };
  WymiarujPretyJedenIDwa(*f);
  ASSERT_TRUE(raport) << "the report window was not reached";
  for (const char* t : {"Przekrój A-A", "As1=6,032cm2 (3#16)", "Mrd=", "kNm > Msd=78,75kNm", "Vsd=26,25kN"})
    EXPECT_NE(schowek.find(t), std::string::npos) << t << " not in the clipboard:\n" << schowek;
  ASSERT_TRUE(fs::exists(pdf)) << "the report was not printed";
  const fs::path txt = folder_ / "raport.txt";
  ASSERT_EQ(std::system(("pdftotext -layout '" + pdf.string() + "' '" + txt.string() + "'").c_str()), 0);
  std::ifstream in(txt);
  const std::string tekst((std::istreambuf_iterator<char>(in)), {});
  for (const char* t : {"Przekrój A-A", "As1=6,032cm2 (3#16)", "Mrd=", "kNm > Msd=78,75kNm", "Vsd=26,25kN"})
    EXPECT_NE(tekst.find(t), std::string::npos) << t << " not in the print:\n" << tekst;
}

}  // namespace
}  // namespace qd6::wyniki::testy
