// "Sumy sił.." of the load menu: the dialog "Całkowita suma sił" of the real
// Tobrin6, driven by a script, on a frame and on a plate with three load
// cases each, its result field against sums worked by hand from the loads
// written into the task.
//
// The frame (plane, XZ): columns 1–2 (0,0,0)–(0,0,3) and 4–5 (8,0,3)–
// (8,0,0), rafters 2–3 to the ridge (4,0,6) and 3–4, each 5 m long
// (4 across, 3 up). Section 0,12 m², γ = 25 kN/m³.
//   case 1 (permanent) self weight: 16 m · 0,12 · 25 = 48 kN down, Z = −48;
//   case 2 (variable) snow of 2 kN/m on the rafters' plan (kind 2): the
//     8 m of plan · 2 = 16 kN down, Z = −16 (not 2 · 10 m of rafter);
//   case 3 (variable) 1,5 kN/m along X over rafter 2–3 (kind 1, per metre
//     of bar): 7,5 kN, a point force of 10 kN along X at the ridge, and
//     1 kN/m down along rafter 3–4: X = 17,5, Z = −5.
// Characteristic: X = 17,5, Z = −69. Design without .AEN (1,35 permanent,
// 1,5 the others): X = 1,5 · 17,5 = 26,25, Z = 1,35 · (−48) + 1,5 · (−21)
// = −64,8 − 31,5 = −96,3.
//
// The plate: 4 × 3 m in 2 × 2 elements (12 m²), 0,2 m thick, γ = 25.
//   case 1 (permanent) self weight 12 · 0,2 · 25 = 60 kN down;
//   case 2 (variable) 5 kPa down on every element: 60 kN down;
//   case 3 (variable) 2 kPa down on the two elements of the left half
//     (6 m²): 12 kN, and 7 kN down at the middle node: 19 kN.
// Characteristic Z = −139, over 12 m² −11,58333 kPa; design
// Z = 1,35 · (−60) + 1,5 · (−79) = −81 − 118,5 = −199,5, −16,625 kPa.
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "editor/okno/tests/okno_testowe.h"

namespace qd6::edytor::test {
namespace {

class CalaSuma : public TestOkna {
 protected:
  void Schematy(std::vector<TSchematObciazen> war, int miejscaListy = -1) {
    ASSERT_EQ(E().Pliki().WAR.ZapiszWszystkie(war), StanPliku::Ok);
    TNaglowekZadania h = NaglowekZPliku();
    h.LiczbaSchematow = static_cast<std::int32_t>(war.size());
    h.MiejscaListy = static_cast<std::int8_t>(miejscaListy);
    ASSERT_EQ(ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  }
  static TSchematObciazen Zmienny(const char* nazwa) {
    TSchematObciazen w{};
    w.Nazwa.Ustaw(nazwa);
    w.Atrybut = qd6::Zmienny;
    return w;
  }
  void Rama() {
    ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test",
                                           {{0, 0, 0}, {0, 0, 3}, {4, 0, 6}, {8, 0, 3}, {8, 0, 0}},
                                           {{1, 2}, {2, 3}, {3, 4}, {4, 5}}, {1, 5}));
    std::vector<TSchematObciazen> war;
    ASSERT_EQ(E().Pliki().WAR.CzytajWszystkie(war), StanPliku::Ok);
    war.push_back(Zmienny("Śnieg"));
    war.push_back(Zmienny("Wiatr"));
    war[1].LinioweNaPretach = 1;
    war[2].LinioweNaPretach = 1;
    war[2].SilySkupione = 1;
    TTypLinii snieg{}, wzdluzX{}, wDol{};
    snieg.Rodzaj = TRodzajLinii::rlSnieg;
    snieg.PoczatekSily[2] = snieg.KoniecSily[2] = -2;
    wzdluzX.Rodzaj = TRodzajLinii::rlCiezar;
    wzdluzX.PoczatekSily[0] = wzdluzX.KoniecSily[0] = 1.5f;
    wDol.Rodzaj = TRodzajLinii::rlCiezar;
    wDol.PoczatekSily[2] = wDol.KoniecSily[2] = -1;
    ASSERT_EQ(E().Pliki().TYL.ZapiszWszystkie(std::vector<TTypLinii>{snieg, wzdluzX, wDol}), StanPliku::Ok);
    auto linia = [](std::int32_t pret, std::int32_t schemat, std::int32_t typ) {
      TObcLiniowe r{};
      r.Element = pret, r.Schemat = schemat, r.Typ = typ, r.Pozycja2 = 1;
      return r;
    };
    ASSERT_EQ(E().Pliki().LIB.ZapiszWszystkie(
                  std::vector<TObcLiniowe>{linia(2, 2, 1), linia(3, 2, 1), linia(2, 3, 2), linia(3, 3, 3)}),
              StanPliku::Ok);
    TSilaSkupiona f{};
    f.Wezel = 3, f.Schemat = 3, f.P[0] = 10;
    ASSERT_EQ(E().Pliki().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{f}), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Schematy(war));
  }
  void PlytaTrzechSchematow(int miejscaListy) {
    std::vector<TWezel> wezly;
    for (int j = 0; j <= 2; ++j)
      for (int i = 0; i <= 2; ++i) wezly.push_back({2.0 * i, 1.5 * j, 0});
    // Elements 1 and 3 make the left half (x from 0 to 2).
    std::vector<TElementPlaski> el;
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 2; ++i) {
        TElementPlaski e{};
        const int n = j * 3 + i + 1;
        e.Wezly[0] = n, e.Wezly[1] = n + 1, e.Wezly[2] = n + 4, e.Wezly[3] = n + 3;
        e.Material = 1, e.Grubosc = 1;
        el.push_back(e);
      }
    TGrubosc g{};
    g.h = g.C = 0.2;
    ASSERT_NO_FATAL_FAILURE(PlytaZadania(wezly, el, {g}, {1, 3, 7, 9}));
    std::vector<TSchematObciazen> war;
    ASSERT_EQ(E().Pliki().WAR.CzytajWszystkie(war), StanPliku::Ok);
    war.push_back(Zmienny("Użytkowe"));
    war.push_back(Zmienny("Lewa połowa"));
    war[1].Ciagle = war[2].Ciagle = 1;
    war[2].SilySkupione = 1;
    TTypObcCiaglego p5{}, p2{};
    p5.Rodzaj = p2.Rodzaj = TRodzajObcCiaglego::rcCiezar;
    p5.P[0] = -5;
    p2.P[0] = -2;
    ASSERT_EQ(E().Pliki().TYC.ZapiszWszystkie(std::vector<TTypObcCiaglego>{p5, p2}), StanPliku::Ok);
    std::vector<TCisnienie> cis;
    for (std::int32_t k = 1; k <= 4; ++k) {
      TCisnienie c{};
      c.Element = k, c.Schemat = 2, c.Typ = 1;
      cis.push_back(c);
    }
    for (std::int32_t k : {1, 3}) {
      TCisnienie c{};
      c.Element = k, c.Schemat = 3, c.Typ = 2;
      cis.push_back(c);
    }
    ASSERT_EQ(E().Pliki().CIS.ZapiszWszystkie(cis), StanPliku::Ok);
    TSilaSkupiona f{};
    f.Wezel = 5, f.Schemat = 3, f.P[2] = -7;
    ASSERT_EQ(E().Pliki().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{f}), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Schematy(war, miejscaListy));
  }
  int Dialog(const std::string& kroki) {
    return UruchomEdytor("set TFormDane.SpeedButtonMenu 1\nclick TFormDane.CalkowitaSuma\n" + kroki +
                         "click TFormCalaSuma.ButtonOK\n");
  }
  static std::string Suma(const std::string& tekst) { return "expect TFormCalaSuma.EditSuma \"" + tekst + "\"\n"; }
};

// The dialog opens on the design sum of every case; "Charakterystyczne"
// gives the plain sum. The list names each case with its attribute and
// its multiplier, the columns as wide as their widest text.
TEST_F(CalaSuma, FrameDesignAndCharacteristicSumsOfAllCases) {
  ASSERT_NO_FATAL_FAILURE(Rama());
  const std::string l = "TFormCalaSuma.CheckListBox";
  ASSERT_EQ(Dialog(Suma("X=26,25 Z=-96,3 kN") +
                   "choose " + l + " 0\n"
                   "expect " + l + " \" 1  (Sta) Ciężar własny     1,3500\"\n"
                   "choose " + l + " 2\n"
                   "expect " + l + " \" 3  (Zmi) Wiatr             1,5000\"\n"
                   "click TFormCalaSuma.RadioButtonChar\n" +
                   Suma("X=17,5 Z=-69 kN") +
                   "choose " + l + " 1\n"
                   "expect " + l + " \" 2  (Zmi) Śnieg             1,0000\"\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
}

// Each case alone, picked in the subset mode (a click switches a case in
// or out), gives its own hand sum, characteristic and design; "Stałe" and
// "Zmienne" take the permanent cases and the others. A component that sums
// to nothing is left out, with the blank before the next one kept.
TEST_F(CalaSuma, FrameSumsOfEachCaseAndOfTheSubsets) {
  ASSERT_NO_FATAL_FAILURE(Rama());
  const std::string l = "choose TFormCalaSuma.CheckListBox ";
  ASSERT_EQ(Dialog("click TFormCalaSuma.RadioButtonChar\n"
                   "click TFormCalaSuma.RadioButtonWybrane\n"
                   "expect TFormCalaSuma.RadioButtonWybr 1\n" +
                   Suma("X=17,5 Z=-69 kN") +
                   // Only case 1, then only 2, then only 3.
                   l + "1\n" + l + "2\n" + Suma(" Z=-48 kN") +
                   l + "0\n" + l + "1\n" + Suma(" Z=-16 kN") +
                   l + "1\n" + l + "2\n" + Suma("X=17,5 Z=-5 kN") +
                   "click TFormCalaSuma.RadioButtonObl\n" + Suma("X=26,25 Z=-7,5 kN") +
                   "click TFormCalaSuma.RadioButtonStale\n" + Suma(" Z=-64,8 kN") +
                   "click TFormCalaSuma.RadioButtonZmienne\n" + Suma("X=26,25 Z=-31,5 kN") +
                   // With none included nothing is summed.
                   l + "1\n" + l + "2\n" + Suma(" kN") +
                   "click TFormCalaSuma.RadioButtonCala\n" + Suma("X=26,25 Z=-96,3 kN")),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
}

// In the all-cases mode a ticked case takes the multiplier of the arrows:
// case 3 at 1,6 gives X = 1,6 · 17,5 = 28, Z = −64,8 − 24 − 1,6 · 5 = −96,8.
// The factors of .AEN replace 1,35 and 1,5: 1,0 permanent and 1,3 variable
// give X = 22,75, Z = −48 − 1,3 · 21 = −75,3.
TEST_F(CalaSuma, MultipliersFromTheArrowsAndFromTheCodeFactors) {
  ASSERT_NO_FATAL_FAILURE(Rama());
  const std::string l = "TFormCalaSuma.CheckListBox";
  ASSERT_EQ(Dialog("tick " + l + " 2\nchoose " + l + " 2\n"
                   "expect TFormCalaSuma.EditMnoz 1,5000\n"
                   "click TFormCalaSuma.UpDownMnoz up\n" +
                   Suma("X=28 Z=-96,8 kN") +
                   "expect " + l + " \" 3  (Zmi) Wiatr             1,6000\"\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  TWspolczynnikiEN f{};
  f.GammaStale = 1.0, f.GammaZmienne = 1.3;
  ASSERT_EQ(E().Pliki().AEN.ZapiszWszystkie(std::vector<TWspolczynnikiEN>(3, f)), StanPliku::Ok);
  ASSERT_EQ(Dialog(Suma("X=22,75 Z=-75,3 kN")), 0) << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
}

// The plate's vertical sum spread over its 12 m², in the sums' format of
// the task (3 decimals kept); without "obc.ciągłe" the sum alone. Each case
// alone gives its hand sum.
TEST_F(CalaSuma, PlateSumsAndThePressureOverItsArea) {
  ASSERT_NO_FATAL_FAILURE(PlytaTrzechSchematow(3));
  const std::string l = "choose TFormCalaSuma.CheckListBox ";
  ASSERT_EQ(Dialog(Suma(" Z=-199,500 kN / 12,000 m^2 = -16,625 kPa") +
                   "click TFormCalaSuma.RadioButtonChar\n" +
                   Suma(" Z=-139,000 kN / 12,000 m^2 = -11,583 kPa") +
                   "click TFormCalaSuma.CheckBoxCiagle\n" + Suma(" Z=-139,000 kN") +
                   "click TFormCalaSuma.RadioButtonWybrane\n" +
                   l + "1\n" + l + "2\n" + Suma(" Z=-60,000 kN") +
                   l + "0\n" + l + "1\n" + Suma(" Z=-60,000 kN") +
                   l + "1\n" + l + "2\n" + Suma(" Z=-19,000 kN")),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
}

// The dialog changes no task file: after it the task's files are those the
// editor leaves when it is opened and closed without it.
TEST_F(CalaSuma, LeavesTheTaskFilesAsTheyWere) {
  ASSERT_NO_FATAL_FAILURE(PlytaTrzechSchematow(-1));
  std::map<std::string, std::string> przed;
  auto pliki = [this] {
    std::map<std::string, std::string> m;
    for (const auto& p : fs::directory_iterator(folder_)) {
      if (!p.is_regular_file() || p.path().stem() != "Test") continue;
      std::ifstream f(p.path(), std::ios::binary);
      std::string tresc(std::istreambuf_iterator<char>(f), {});
      // The task's picture is compared by its pixels: its header's
      // resolution (bytes 38 to 45) is that of the display the program
      // met first, which a dialog's text metrics may set.
      if (p.path().extension() == ".BMP" && tresc.size() > 46) tresc.replace(38, 8, 8, '\0');
      m[p.path().filename().string()] = std::move(tresc);
    }
    return m;
  };
  ASSERT_EQ(UruchomEdytor("click TFormDane.ButtonZamknij\n"), 0) << wynikEdytora_.Bledy;
  przed = pliki();
  ASSERT_EQ(UruchomEdytor("set TFormDane.SpeedButtonMenu 1\nclick TFormDane.CalkowitaSuma\n"
                          "click TFormCalaSuma.RadioButtonChar\n"
                          "click TFormCalaSuma.RadioButtonWybrane\n"
                          "click TFormCalaSuma.ButtonOK\n"
                          "click TFormDane.ButtonZamknij\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::map<std::string, std::string> po = pliki();
  std::vector<std::string> zmienione;
  for (const auto& [nazwa, tresc] : po)
    if (!przed.count(nazwa) || przed.at(nazwa) != tresc) zmienione.push_back(nazwa);
  for (const auto& [nazwa, tresc] : przed)
    if (!po.count(nazwa)) zmienione.push_back(nazwa);
  EXPECT_EQ(zmienione, std::vector<std::string>{});
}

}  // namespace
}  // namespace qd6::edytor::test
