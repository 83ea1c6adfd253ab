// The foundation hand-off in the results window: the square plate of the
// road tests (6 m, 12 × 12 elements, 10 kN/m², 360 kN in all) solved by
// the real Kalder6, either on four corner columns (0,4 × 0,4 m, each on a
// 1,5 × 2,0 m footing on C = 40 MPa/m: 90 kN a column by symmetry) or on
// two wall lines along x = 0 and x = 6 m (0,25 m thick, 3 m high, γ = 25,
// E = 30 GPa, masonry "CB": 180 kN a wall). "Wymiar" with the full menu
// offers "Projektowanie stopy" (point supports) or "Projektowanie ławy"
// and "Projektowanie ściany" (wall lines); the outside program is looked
// for in the program folder of the settings; the place is picked on the
// picture; the data file the program is started on is read by the
// program's stand-in here (it takes the file away, as the program does)
// and parsed by a reader of its own.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "common/miejsca_zbrojenia.h"
#include "common/plik_tekstowy.h"
#include "common/rejestr.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_wynikow.h"
#include "platform/procesy.h"
#include "results/okno/menu_widoku_okna.h"
#include "results/okno/grunt/dialog_ciezaru_podpor.h"
#include "results/okno/grunt/dialog_dlugosci_lawy.h"
#include "results/okno/zelbet/dialog_obciazen_miejsca.h"
#include "results/okno/tests/plyta_w_oknie.h"

namespace qd6::droga {
namespace {

namespace fs = std::filesystem;

// The whole numbers of a line, split on blanks.
std::vector<long long> LiczbyWiersza(const std::string& l) {
  std::istringstream s(l);
  std::vector<long long> v;
  for (std::string t; s >> t;) v.push_back(std::stoll(t));
  return v;
}

class FundamentyPlyty : public PlytaWOknie {
 protected:
  void SetUp() override {
    PlytaWOknie::SetUp();
    ui::App().ModalHandler = [this](ui::Form& f) {
      if (OdpowiedzNaKomunikat(f)) return;
      if (auto* d = dynamic_cast<wyniki::TFormWarStopy*>(&f)) {
        tytulyObciazen.push_back(d->Caption());
        dodajWidoczne = d->GroupBoxDodaj.Visible();
        usunWidoczne = d->SpeedButtonUsun.Visible();
        if (wObciazeniach) wObciazeniach(*d);
        // Design values of the variant shown, unless asked otherwise.
        (charakterystyczne ? d->RadioButtonChar : d->RadioButtonObl).SetChecked(true);
        d->ButtonOK.Click();
        return;
      }
      if (auto* d = dynamic_cast<wyniki::TFormDlLawy*>(&f)) {
        opisDlugosci = d->LabelDl.Caption();
        rysunekDlugosci = Rysunek().Ops();
        if (!dodaj.empty()) {
          d->EditDl.SetText(dodaj);
          d->SpeedButtonZero.SetVisible(false);
          d->EditDl.OwnerForm()->PressKey(&d->EditDl, 0, 0, 13);
          EXPECT_TRUE(d->SpeedButtonZero.Visible()) << "a length to add offers its zeroing";
        }
        d->ButtonOK.Click();
        return;
      }
      ADD_FAILURE() << "unexpected form " << f.ClassName();
    };
  }
  void TearDown() override {
    platform::Shell::setHook({});
    PlytaWOknie::TearDown();
  }
  // The plate on its supports, solved; the program folder of the settings
  // pointed at a folder holding the outside programs `programy`; the window
  // opened with the full menu.
  void Plyta(bool sciany, std::vector<std::string> programy) {
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    ASSERT_NO_FATAL_FAILURE(KwadratZPodporami(kN, wezly, el));
    TTypPodpory t{};
    t.Nazwa.Ustaw(sciany ? "Ściana" : "Słup");
    t.Rodzaj = sciany ? 4 : sztywne ? 1 : 3;
    t.DolnyModul = 30000;
    t.DolnaWysokosc = 3;
    t.DolnyPrzegubGora = t.DolnyPrzegubDol = 1;
    if (sciany) {
      t.DolnyWymiarX = 0.25;
      t.CiezarDolnego = 25;
      t.KodMuruDolnego[0] = 'C', t.KodMuruDolnego[1] = 'B';
    } else {
      t.DolnyWymiarX = t.DolnyWymiarY = 0.4;
      if (!sztywne) t.ModulC = 40, t.FundamentX = 1.5, t.FundamentY = 2.0;
    }
    TTypPodpory sztywny{};
    sztywny.Rodzaj = 1;
    ASSERT_EQ(P_().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{sztywny, t}), StanPliku::Ok);
    std::vector<TPodpora> podpory;
    if (sciany) {
      for (int i : {0, kN})
        for (int j = 0; j <= kN; ++j) {
          TPodpora p = Podpora(j * (kN + 1) + i + 1, 2, {2});
          // A wall support names its neighbours along the wall.
          p.Scienna = 1;
          p.Wezly[0] = j > 0 ? (j - 1) * (kN + 1) + i + 1 : 0;
          p.Wezly[1] = j < kN ? (j + 1) * (kN + 1) + i + 1 : 0;
          podpory.push_back(p);
        }
    } else {
      for (int n : {1, kN + 1, kN * (kN + 1) + 1, (kN + 1) * (kN + 1)}) podpory.push_back(Podpora(n, 2, {2, 3, 4}));
    }
    H().KodBetonu = 1;  // an EN task, as the editor stores one with EN concrete
    Zapisz(9, wezly, {}, el, podpory);
    if (dwaWarianty) {
      StalyIZmienny(2);
    } else {
      TylkoCiezar("Ciężar własny");
    }
    // Concrete to PN-EN: the design menu is offered.
    std::vector<TMaterial> mat;
    ASSERT_EQ(P_().MAT.CzytajWszystkie(mat), StanPliku::Ok);
    mat[0].Nazwa.Ustaw("Beton C25/30");
    mat[0].Rodzaj = 16;
    mat[0].Klasa = 4;
    ASSERT_EQ(P_().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
    // The outside programs' stand-in: records its start and takes the
    // data file away after reading it.
    platform::Shell::setHook([this](const platform::ProcessStart& s, std::string&) {
      starty.push_back(s);
      const fs::path folder = s.workingFolder;
      for (const char* n : {"DaneStopy.DAT", "DaneLawy.DAT", "DaneMury.DAT"})
        if (fs::exists(folder / n)) {
          EXPECT_TRUE(CzytajPlikTekstowy((folder / n).string(), dane));
          plikDanych = n;
          fs::remove(folder / n);
        }
      return true;
    });
    const fs::path bin = folder_ / "program";
    fs::create_directories(bin);
    for (const std::string& p : programy) std::ofstream(bin / p) << "#!/bin/sh\n";
    for (const char* rodzina : {"BEAM", "PLANE", "PLATE", "SHELL"})
      ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\" + rodzina, "Miejsce", bin.string()));
    ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\VURODA", "Red", "12"));
    ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\VURODA", "Blue", "200"));
    Otworz(false);
    if (dwaWarianty) {
      okno->SpeedButtonObwiednia.Click();
      ASSERT_EQ(wyniki::Stan().BiezacyWariant, 0);
    }
    if (!okno->SpeedButtonMenu.Down()) okno->SpeedButtonMenu.Click();
    komunikaty.clear();
  }
  // "Wymiar", then the item of the design menu.
  void Polecenie(ui::MenuItem& m) {
    okno->SpeedButtonWymiar.Click();
    ASSERT_TRUE(m.Visible()) << m.Caption();
    m.Click();
  }
  void KliknijWezelModelu(int n) {
    const auto& E = wyniki::Stan().Rysunek.PunktyEkranu;
    Klik(E.at(static_cast<std::size_t>(Pozycja(n) - 1)));
  }
  std::vector<TWynikReakcji> Reakcje() const {
    std::vector<TWynikReakcji> r;
    EXPECT_EQ(PlikZadania((folder_ / "Test.SWR").string(), sizeof(TWynikReakcji)).CzytajWszystkie(r), StanPliku::Ok);
    return r;
  }
  // The common lines: the task's name, the colour line of the settings.
  void Poczatek() {
    ASSERT_GE(dane.size(), 6u);
    EXPECT_EQ(dane[0], "Test");
    EXPECT_EQ(dane[2], "12    200  ");
  }
  bool dwaWarianty = false;
  bool sztywne = false;             // point supports of a rigid type, not columns
  bool charakterystyczne = false;   // the loads dialog's choice
  bool dodajWidoczne = false, usunWidoczne = false;
  std::function<void(wyniki::TFormWarStopy&)> wObciazeniach;  // before its OK
  // The task's file of 32-bit integers with extension `ext`.
  std::vector<std::int32_t> Calkowite(const char* ext) const {
    std::vector<std::int32_t> v;
    EXPECT_EQ(PlikZadania((folder_ / (std::string("Test.") + ext)).string(), 4).CzytajWszystkie(v), StanPliku::Ok) << ext;
    return v;
  }
  // The places of the wall line x = 0 as the place list holds them: its
  // thirteen nodes from y = 0 up (results numbers), then −cm when added.
  std::vector<std::int32_t> MiejsceLinii(int cm) {
    std::vector<std::int32_t> v{kN + 1};
    for (int j = 0; j <= kN; ++j) v.push_back(Pozycja(j * (kN + 1) + 1));
    if (cm > 0) v.push_back(-cm);
    return v;
  }
  // The read-out places of the wall lines (kind 19): first node, last
  // node, added length.
  static std::vector<std::tuple<int, int, double>> MiejscaOdczytuLinii() {
    std::vector<std::tuple<int, int, double>> v;
    for (const auto& m : wyniki::Stan().Rysunek.MiejscaOdczytu)
      if (m.Rodzaj == wyniki::kOdczytSredniejSciany) v.emplace_back(m.Wezel, m.Element, m.Polozenie);
    return v;
  }
  // A strip footing along x = 0 lengthened by 0,5 m, handed off and the
  // pick ended.
  void LawaWzdluzX0() {
    ASSERT_NO_FATAL_FAILURE(Polecenie(okno->MenuWym.LawyZbr));
    dodaj = "0,5";
    KliknijWezelModelu(1);
    KliknijWezelModelu(kN * (kN + 1) + 1);
    okno->SpeedButtonZakoncz.Click();
    dodaj.clear();
  }
  std::vector<std::string> tytulyObciazen, dane;
  std::string dodaj, opisDlugosci;  // typed into "Ława"; its length line
  std::vector<ui::DrawOp> rysunekDlugosci;  // the picture while the length is asked
  std::string plikDanych;
  std::vector<platform::ProcessStart> starty;
};

// Without BRENNIK.EXE in the program folder the command says so and
// neither asks for loads nor picks.
TEST_F(FundamentyPlyty, MissingProgramIsSaidBeforeAnything) {
  ASSERT_NO_FATAL_FAILURE(Plyta(false, {}));
  ASSERT_NO_FATAL_FAILURE(Polecenie(okno->MenuWym.StopyZbr));
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Brak aplikacji BRENNIK.EXE"});
  EXPECT_TRUE(tytulyObciazen.empty());
  EXPECT_FALSE(okno->MenuWym.LawyZbr.Visible()) << "no wall lines";
  KliknijWezelModelu(1);
  EXPECT_TRUE(starty.empty());
  EXPECT_FALSE(fs::exists(folder_ / "DaneStopy.DAT"));
}

// The footing at the last corner's column under the variant's design
// values: the program of the settings' folder started on the task folder;
// its file holds the column's sides, the footing and the reaction of .SWR
// times γG = 1,35 (the weight is permanent), in N and Nm.
TEST_F(FundamentyPlyty, FootingFileHoldsTheColumnFootingAndDesignReaction) {
  ASSERT_NO_FATAL_FAILURE(Plyta(false, {"BRENNIK.EXE"}));
  ASSERT_NO_FATAL_FAILURE(Polecenie(okno->MenuWym.StopyZbr));
  EXPECT_EQ(tytulyObciazen, std::vector<std::string>{"Obciążenie stopy"});
  EXPECT_TRUE(dodajWidoczne);
  EXPECT_EQ(wyniki::Stan().Rysunek.KomunikatRysunku, "Odczyt podpory - wybierz węzły");
  const int n = (kN + 1) * (kN + 1);
  KliknijWezelModelu(n);
  ASSERT_EQ(starty.size(), 1u) << (komunikaty.empty() ? "" : komunikaty.front());
  EXPECT_EQ(fs::path(starty[0].program), folder_ / "program" / "BRENNIK.EXE");
  EXPECT_EQ(starty[0].arguments, std::vector<std::string>{folder_.string()});
  EXPECT_EQ(fs::path(starty[0].workingFolder), folder_);
  EXPECT_EQ(plikDanych, "DaneStopy.DAT");
  EXPECT_FALSE(fs::exists(folder_ / "DaneStopy.DAT"));
  ASSERT_NO_FATAL_FAILURE(Poczatek());
  ASSERT_EQ(dane.size(), 7u);
  // The node without padding, then the ten-character count of load lines.
  EXPECT_EQ(dane[1], std::to_string(Pozycja(n)) + "         1");
  EXPECT_EQ(dane[3], "400  400");
  EXPECT_EQ(dane[4], "1500  2000  40000");
  EXPECT_EQ(dane[5], "1   Stały");
  const std::vector<long long> c = LiczbyWiersza(dane[6]);
  ASSERT_EQ(c.size(), 6u);
  const auto R = Reakcje();
  const auto z = std::find_if(R.begin(), R.end(), [](const TWynikReakcji& r) { return r.Wezel == n; });
  ASSERT_NE(z, R.end());
  EXPECT_NEAR(z->Reakcje[2], 90, 0.01) << "a quarter of the plate by symmetry";
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(c[static_cast<std::size_t>(k)], 1350 * z->Reakcje[k], 0.51) << k;
  EXPECT_EQ(wyniki::Stan().ListaMiejscStop, std::vector<std::int32_t>{Pozycja(n)});
  // The same footing again: its place is listed once.
  KliknijWezelModelu(n);
  EXPECT_EQ(starty.size(), 2u);
  EXPECT_EQ(wyniki::Stan().ListaMiejscStop, std::vector<std::int32_t>{Pozycja(n)});
}

// While footings are picked the four column supports stand as squares of
// ±5 pixels; a footing handed off is named "Stopa" on aqua and left out of
// the largest reaction, the design value of one of the other columns:
// γG·90 = 1,35·90 = 121,5 kN on lime. "Zakończ" takes the marks away.
TEST_F(FundamentyPlyty, FootingPickShowsTheSupportsThePickedFootingAndTheLargestReaction) {
  ASSERT_NO_FATAL_FAILURE(Plyta(false, {"BRENNIK.EXE"}));
  ASSERT_NO_FATAL_FAILURE(Polecenie(okno->MenuWym.StopyZbr));
  const int n = (kN + 1) * (kN + 1);
  KliknijWezelModelu(n);
  ASSERT_EQ(starty.size(), 1u) << (komunikaty.empty() ? "" : komunikaty.front());
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  const auto& E = wyniki::Stan().Rysunek.PunktyEkranu;
  const std::vector<int> narozniki = {1, kN + 1, kN * (kN + 1) + 1, n};
  const auto kwadraty = Rysunek().OfKind(ui::DrawKind::Rectangle);
  for (int m : narozniki) {
    const ui::TPoint p = E.at(static_cast<std::size_t>(Pozycja(m) - 1));
    EXPECT_TRUE(std::any_of(kwadraty.begin(), kwadraty.end(), [&](const ui::DrawOp* op) {
      return op->Rect == ui::TRect{p.X - 5, p.Y - 5, p.X + 5, p.Y + 5};
    })) << "support " << m;
  }
  std::vector<std::string> stopy, reakcje;
  for (const ui::DrawOp& op : Rysunek().Ops()) {
    if (op.Kind != ui::DrawKind::TextOut) continue;
    if (op.Brush.Color == ui::clAqua && op.Text == "Stopa") stopy.push_back(op.Text);
    if (op.Brush.Color == ui::clLime && op.Text.find(" kN") != std::string::npos) reakcje.push_back(op.Text);
  }
  EXPECT_EQ(stopy.size(), 1u) << Rysunek().Listing().substr(0, 3000);
  EXPECT_EQ(reakcje, std::vector<std::string>{"121,5 kN"});
  okno->SpeedButtonZakoncz.Click();
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  for (const std::string& t : Rysunek().Texts()) EXPECT_NE(t, "Stopa");
}

// A footing at a rigid support (no column, no footing of its own) under
// characteristic values: "400   400" and "0  0  0" stand for the member
// and the footing, the components are those of .SWR as they stand.
TEST_F(FundamentyPlyty, FootingOfARigidSupportTakesTheCharacteristicReaction) {
  sztywne = charakterystyczne = true;
  ASSERT_NO_FATAL_FAILURE(Plyta(false, {"BRENNIK.EXE"}));
  ASSERT_NO_FATAL_FAILURE(Polecenie(okno->MenuWym.StopyZbr));
  KliknijWezelModelu(1);
  ASSERT_EQ(starty.size(), 1u) << (komunikaty.empty() ? "" : komunikaty.front());
  ASSERT_NO_FATAL_FAILURE(Poczatek());
  ASSERT_EQ(dane.size(), 7u);
  EXPECT_EQ(dane[3], "400   400");
  EXPECT_EQ(dane[4], "0  0  0");
  const auto R = Reakcje();
  const auto z = std::find_if(R.begin(), R.end(), [](const TWynikReakcji& r) { return r.Wezel == 1; });
  ASSERT_NE(z, R.end());
  const std::vector<long long> c = LiczbyWiersza(dane[6]);
  ASSERT_EQ(c.size(), 6u);
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(c[static_cast<std::size_t>(k)], 1000 * z->Reakcje[k], 0.51) << k;
  EXPECT_NEAR(c[2], 90000, 10) << "a quarter of the plate";
}

// The envelope of the weight (permanent) and half of it (variable): for
// each of the three components the column carries, the vector where it is
// largest, then where it is smallest; RZ at its largest by 6.10b, 1,35·0,85
// ·90 + 1,5·45 = 170,775 kN, at its smallest the weight alone, 90 kN.
TEST_F(FundamentyPlyty, FootingOnTheEnvelopeListsTheExtremesOfEachComponent) {
  dwaWarianty = true;
  ASSERT_NO_FATAL_FAILURE(Plyta(false, {"BRENNIK.EXE"}));
  ASSERT_NO_FATAL_FAILURE(Polecenie(okno->MenuWym.StopyZbr));
  KliknijWezelModelu(1);
  ASSERT_EQ(starty.size(), 1u) << (komunikaty.empty() ? "" : komunikaty.front());
  ASSERT_NO_FATAL_FAILURE(Poczatek());
  EXPECT_EQ(dane[5], "0");
  ASSERT_EQ(dane.size(), 6u + 6u);
  for (std::size_t i = 6; i < 12; ++i) {
    ASSERT_EQ(LiczbyWiersza(dane[i]).size(), 6u) << dane[i];
    EXPECT_NE(dane[i].back(), ' ') << "an envelope line ends with its sixth value";
  }
  EXPECT_NEAR(LiczbyWiersza(dane[6])[2], 170775, 50);
  EXPECT_NEAR(LiczbyWiersza(dane[9])[2], 90000, 50);
  // The largest and smallest of each moment lead their own lines.
  for (std::size_t k : {3u, 4u}) {
    const long long mx = LiczbyWiersza(dane[6 + k - 2])[k], mn = LiczbyWiersza(dane[9 + k - 2])[k];
    for (std::size_t i = 6; i < 12; ++i) {
      EXPECT_LE(LiczbyWiersza(dane[i])[k], mx) << i;
      EXPECT_GE(LiczbyWiersza(dane[i])[k], mn) << i;
    }
  }
}

// A strip footing and a wall along x = 0: the two end nodes clicked, the
// strip lengthened by 0,5 m in "Ława"; the sums over the line's thirteen
// supports of RZ (180 kN of the weight, by γG = 1,35 243 kN) and of the
// moment (the supports hold none).
TEST_F(FundamentyPlyty, StripAndWallFilesSumTheLinesReactions) {
  ASSERT_NO_FATAL_FAILURE(Plyta(true, {"QUESSEL.EXE", "MORVAT.EXE"}));
  const int a = 1, b = kN * (kN + 1) + 1;
  ASSERT_NO_FATAL_FAILURE(Polecenie(okno->MenuWym.LawyZbr));
  EXPECT_FALSE(okno->MenuWym.StopyZbr.Visible()) << "no point supports";
  EXPECT_EQ(wyniki::Stan().Rysunek.KomunikatRysunku, "Ława - wybierz skrajne węzły");
  KliknijWezelModelu(a);
  EXPECT_TRUE(starty.empty()) << "one end is not a place";
  dodaj = "0,5";
  Rysunek().Clear();
  KliknijWezelModelu(b);
  ASSERT_EQ(starty.size(), 1u) << (komunikaty.empty() ? "" : komunikaty.front());
  EXPECT_EQ(opisDlugosci, "Długość: 6 m");
  // The strip's label over the plate's layer: its name, the design RZ per
  // metre of the 6 + 0,5 m strip, 243 / 6,5 = 37,38 kN/m, and its length.
  {
    const std::vector<std::string> t = Rysunek().Texts();
    EXPECT_NE(std::find(t.begin(), t.end(), "Ława"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "RZ=37,38kN/m"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "L=6+0,5 m"), t.end());
  }
  EXPECT_TRUE(komunikaty.empty()) << "the line runs along element edges: no gaps";
  EXPECT_DOUBLE_EQ(wyniki::Stan().DlugoscDodatkowaLawy, 0.5);
  EXPECT_EQ(fs::path(starty[0].program).filename(), "QUESSEL.EXE");
  EXPECT_EQ(plikDanych, "DaneLawy.DAT");
  ASSERT_NO_FATAL_FAILURE(Poczatek());
  ASSERT_EQ(dane.size(), 7u);
  EXPECT_EQ(LiczbyWiersza(dane[1]), (std::vector<long long>{Pozycja(a), Pozycja(b), 1}));
  EXPECT_EQ(dane[3], "250");
  EXPECT_EQ(dane[4], "6500   0    0") << "6 m picked and 0,5 m added";
  EXPECT_EQ(dane[5], "1");
  const std::vector<long long> l = LiczbyWiersza(dane[6]);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_NEAR(l[0], 243000, 5);
  EXPECT_EQ(l[1], 0) << "hinged wall: no moment";
  // The place: the count, the nodes, −50 for the added length in cm, and
  // its read-out place of kind 19 from end to end.
  EXPECT_EQ(wyniki::Stan().ScianyOdczytu, MiejsceLinii(50));
  EXPECT_EQ(MiejscaOdczytuLinii(), (std::vector<std::tuple<int, int, double>>{{Pozycja(a), Pozycja(b), 0.5}}));
  EXPECT_TRUE(okno->MenuWym.LawyZbr.Checked());
  EXPECT_FALSE(fs::exists(folder_ / "Test.SSC")) << "the places are written when the pick ends";

  okno->SpeedButtonZakoncz.Click();
  EXPECT_EQ(Calkowite("SSC"), MiejsceLinii(50));
  EXPECT_FALSE(okno->MenuWym.LawyZbr.Checked());
  ASSERT_NO_FATAL_FAILURE(Polecenie(okno->MenuWym.ScianyZbr));
  EXPECT_EQ(tytulyObciazen.back(), "Obciążenie ściany");
  EXPECT_FALSE(dodajWidoczne);
  KliknijWezelModelu(a);
  KliknijWezelModelu(b);
  ASSERT_EQ(starty.size(), 2u) << (komunikaty.empty() ? "" : komunikaty.front());
  EXPECT_EQ(fs::path(starty[1].program).filename(), "MORVAT.EXE");
  EXPECT_EQ(plikDanych, "DaneMury.DAT");
  ASSERT_EQ(dane.size(), 7u);
  EXPECT_EQ(LiczbyWiersza(dane[1]), (std::vector<long long>{a, b, 1})) << "the model's node numbers";
  EXPECT_EQ(dane[3], "250  3000  25000");
  EXPECT_EQ(dane[4], "6000  30000000  CB");
  const std::vector<long long> m = LiczbyWiersza(dane[6]);
  ASSERT_EQ(m.size(), 3u);
  EXPECT_NEAR(m[0], 243000, 5);
  // The wall's place, without an added length, goes to .SSS; the strip's
  // stay in .SSC.
  okno->SpeedButtonZakoncz.Click();
  EXPECT_EQ(Calkowite("SSS"), MiejsceLinii(0));
  EXPECT_EQ(Calkowite("SSC"), MiejsceLinii(50));
}

// While the added length of a strip is asked, the strip's line picked
// from node 1 to node 157 stands on the picture, 3 pixels wide in the text
// colour (blue on white) between the two nodes' screen points.
TEST_F(FundamentyPlyty, PickedStripLineIsDrawnWhileItsLengthIsAsked) {
  ASSERT_NO_FATAL_FAILURE(Plyta(true, {"QUESSEL.EXE"}));
  const int a = 1, b = kN * (kN + 1) + 1;
  ASSERT_NO_FATAL_FAILURE(Polecenie(okno->MenuWym.LawyZbr));
  KliknijWezelModelu(a);
  Rysunek().Clear();
  KliknijWezelModelu(b);
  ASSERT_EQ(opisDlugosci, "Długość: 6 m");
  const auto& E = wyniki::Stan().Rysunek.PunktyEkranu;
  const ui::TPoint pa = E.at(static_cast<std::size_t>(Pozycja(a) - 1)), pb = E.at(static_cast<std::size_t>(Pozycja(b) - 1));
  const bool linia = std::any_of(rysunekDlugosci.begin(), rysunekDlugosci.end(), [&](const ui::DrawOp& op) {
    return op.Kind == ui::DrawKind::LineTo && op.Pen.Width == 3 && op.Pen.Color == ui::clBlue && op.Points.size() == 2 &&
           op.Points[0] == pa && op.Points[1] == pb;
  });
  EXPECT_TRUE(linia);
}

// While the strip footing's pick is on, its handed-off line is labelled
// "Ława" with the vertical reaction per metre alone and its length with
// the added 0,5 m; once the pick ends the label goes with it.
TEST_F(FundamentyPlyty, StripLineIsLabelledAsAStripWhileItsPickIsOn) {
  ASSERT_NO_FATAL_FAILURE(Plyta(true, {"QUESSEL.EXE"}));
  ASSERT_NO_FATAL_FAILURE(Polecenie(okno->MenuWym.LawyZbr));
  dodaj = "0,5";
  KliknijWezelModelu(1);
  KliknijWezelModelu(kN * (kN + 1) + 1);
  ASSERT_EQ(starty.size(), 1u) << (komunikaty.empty() ? "" : komunikaty.front());
  auto etykieta = [&] {
    Rysunek().Clear();
    okno->PaintBoxSzkicPaint();
    std::vector<std::string> t;
    for (const std::string& x : Rysunek().Texts())
      if (x == "Ława" || x == "Ściana" || x.rfind("RZ=", 0) == 0 || x.rfind("R", 0) == 0 || x.rfind("L=", 0) == 0)
        t.push_back(x);
    return t;
  };
  const std::vector<std::string> wToku = etykieta();
  ASSERT_EQ(wToku.size(), 3u) << Rysunek().Listing().substr(0, 3000);
  EXPECT_EQ(wToku[0], "Ława");
  ASSERT_EQ(wToku[1].rfind("RZ=", 0), 0u);
  ASSERT_EQ(wToku[1].substr(wToku[1].size() - 4), "kN/m");
  EXPECT_EQ(wToku[2], "L=6+0,5 m");
  okno->SpeedButtonZakoncz.Click();
  const std::vector<std::string> potem = etykieta();
  EXPECT_EQ(std::count(potem.begin(), potem.end(), std::string("Ława")), 0) << "the pick is over";
}

// The strip places of an earlier run: "Pokaż miejsca ław" reads .SSC into
// the places with their read-out place, ticks the design values and says
// on the picture for which variant; a second click hides them. "Usuń
// miejsca ław" asks first: "Nie" keeps .SSC, "Tak" deletes it.
TEST_F(FundamentyPlyty, StripPlacesOfAnEarlierRunAreShownHiddenAndRemoved) {
  ASSERT_NO_FATAL_FAILURE(Plyta(true, {"QUESSEL.EXE"}));
  ASSERT_NO_FATAL_FAILURE(LawaWzdluzX0());
  // The next run of the task.
  okno.reset();
  Otworz(false);
  if (!okno->SpeedButtonMenu.Down()) okno->SpeedButtonMenu.Click();
  komunikaty.clear();
  wyniki::Wyniki& w = wyniki::Stan();
  EXPECT_TRUE(w.ScianyOdczytu.empty());
  okno->SpeedButtonWymiar.Click();
  ui::MenuItem& pokaz = okno->MenuWym.PokazMiejscaLaw;
  ASSERT_TRUE(pokaz.Visible());
  EXPECT_FALSE(okno->MenuWym.UsunMiejscaLaw.Visible()) << "offered while the places are shown";
  EXPECT_FALSE(okno->MenuWym.PokazMiejscaScian.Visible()) << "no .SSS";
  w.Menu.ObliczenWar = false, w.Menu.CharakterWar = true;
  pokaz.Click();
  EXPECT_TRUE(pokaz.Checked());
  EXPECT_EQ(w.ScianyOdczytu, MiejsceLinii(50));
  EXPECT_EQ(MiejscaOdczytuLinii(),
            (std::vector<std::tuple<int, int, double>>{{Pozycja(1), Pozycja(kN * (kN + 1) + 1), 0.5}}));
  EXPECT_TRUE(w.Menu.ObliczenWar && !w.Menu.CharakterWar) << "design values";
  EXPECT_EQ(wyniki::BajtNaglowka(w.NaglowekZadania, wyniki::OgWiodacaReakcji), 3) << "led by RZ";
  const std::vector<std::string> napisy = Rysunek().Texts();
  EXPECT_NE(std::find(napisy.begin(), napisy.end(), "Dla wariantu nr: 1"), napisy.end());
  pokaz.Click();
  EXPECT_FALSE(pokaz.Checked());
  EXPECT_TRUE(w.ScianyOdczytu.empty());
  EXPECT_TRUE(MiejscaOdczytuLinii().empty());

  pokaz.Click();
  okno->SpeedButtonWymiar.Click();
  ASSERT_TRUE(okno->MenuWym.UsunMiejscaLaw.Visible());
  tak = true;  // "Nie"
  okno->MenuWym.UsunMiejscaLaw.Click();
  EXPECT_EQ(komunikaty.back(), "Usunąć miejsca projektowanych ław");
  EXPECT_TRUE(fs::exists(folder_ / "Test.SSC"));
  EXPECT_EQ(w.ScianyOdczytu, MiejsceLinii(50));
  tak = false;  // "Tak"
  okno->MenuWym.UsunMiejscaLaw.Click();
  EXPECT_FALSE(fs::exists(folder_ / "Test.SSC"));
  EXPECT_TRUE(w.ScianyOdczytu.empty());
  EXPECT_TRUE(MiejscaOdczytuLinii().empty());
}

// The wall handed off along x = 0, its places shown by "Pokaż miejsca
// ścian" over the reactions' read-outs: in the plan view the line alone; in the axonometric view with Z
// upright each of its 13 nodes drops a one-pixel line 3 m down at the
// picture's scale (zoom · pixels per metre) and the lowered points are
// joined, in the line's blue; the end nodes carry their numbers 1 and 157
// on lime. Hidden again, the wall goes with the line.
TEST_F(FundamentyPlyty, WallPlacesShowTheWallUnderTheLineInAnAxonometricView) {
  ASSERT_NO_FATAL_FAILURE(Plyta(true, {"MORVAT.EXE"}));
  const int a = 1, b = kN * (kN + 1) + 1;
  ASSERT_NO_FATAL_FAILURE(Polecenie(okno->MenuWym.ScianyZbr));
  KliknijWezelModelu(a);
  KliknijWezelModelu(b);
  ASSERT_EQ(starty.size(), 1u) << (komunikaty.empty() ? "" : komunikaty.front());
  okno->SpeedButtonZakoncz.Click();
  ASSERT_TRUE(fs::exists(folder_ / "Test.SSS"));
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_NO_FATAL_FAILURE(Polecenie(okno->MenuWym.PokazMiejscaScian));
  ASSERT_TRUE(okno->MenuWym.PokazMiejscaScian.Checked());
  // The places are drawn with the reactions' read-outs.
  okno->SpeedButtonReakcje.Click();
  if (!okno->PokazOdczytyRea.Checked()) okno->PokazOdczytyRea.Click();
  ASSERT_TRUE(w.WarstwyPretow.Pokaz.PokazOdczytyRea);
  // The wall's drop lines and its lowered edge, by their screen ends.
  auto sciana = [&](int d) {
    std::vector<std::pair<ui::TPoint, ui::TPoint>> l;
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::LineTo))
      if (op->Pen.Width == 1 && op->Pen.Color == ui::clBlue && op->Points.size() == 2 &&
          op->Points[1].Y - op->Points[0].Y == d)
        l.emplace_back(op->Points[0], op->Points[1]);
    return l;
  };
  auto obnizone = [&](int d) {
    std::vector<std::pair<ui::TPoint, ui::TPoint>> l;
    const auto& E = w.Rysunek.PunktyEkranu;
    for (int j = 0; j < kN; ++j) {
      const ui::TPoint p = E.at(static_cast<std::size_t>(Pozycja(j * (kN + 1) + 1) - 1));
      const ui::TPoint q = E.at(static_cast<std::size_t>(Pozycja((j + 1) * (kN + 1) + 1) - 1));
      l.emplace_back(ui::TPoint{p.X, p.Y + d}, ui::TPoint{q.X, q.Y + d});
    }
    return l;
  };
  ASSERT_NE(w.NaglowekZadania.RzutPlaski, 0) << "a plate opens in plan";
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  const int d0 = static_cast<int>(std::lround(w.Rysunek.Powiekszenie * 3 * w.Rysunek.SkalaRysunku));
  EXPECT_TRUE(sciana(d0).empty()) << "no wall in a view onto a plane";
  okno->MenuWidoku->PionowaZ.Click();
  ASSERT_EQ(w.NaglowekZadania.RzutPlaski, 0);
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  const int d = static_cast<int>(std::lround(w.Rysunek.Powiekszenie * 3 * w.Rysunek.SkalaRysunku));
  ASSERT_GT(d, 10);
  const auto pion = sciana(d);
  ASSERT_EQ(pion.size(), static_cast<std::size_t>(kN + 1)) << [&] {
    std::string l;
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::LineTo))
      if (op->Pen.Color != ui::clNavy && op->Points.size() == 2)
        l += std::to_string(op->Pen.Width) + ":" + std::to_string(op->Points[0].X) + "," + std::to_string(op->Points[0].Y) + "-" +
             std::to_string(op->Points[1].X) + "," + std::to_string(op->Points[1].Y) + " ";
    return l + " d=" + std::to_string(d);
  }();
  const auto& E = w.Rysunek.PunktyEkranu;
  for (int j = 0; j <= kN; ++j) {
    const ui::TPoint p = E.at(static_cast<std::size_t>(Pozycja(j * (kN + 1) + 1) - 1));
    EXPECT_EQ(pion[static_cast<std::size_t>(j)].first, p) << j;
    EXPECT_EQ(pion[static_cast<std::size_t>(j)].second, (ui::TPoint{p.X, p.Y + d})) << j;
  }
  std::vector<std::pair<ui::TPoint, ui::TPoint>> dolne;
  for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::LineTo))
    if (op->Pen.Width == 1 && op->Pen.Color == ui::clBlue && op->Points.size() == 2)
      for (const auto& o : obnizone(d))
        if (op->Points[0] == o.first && op->Points[1] == o.second) dolne.push_back(o);
  EXPECT_EQ(dolne, obnizone(d));
  const std::vector<std::string> t = Rysunek().Texts();
  EXPECT_NE(std::find(t.begin(), t.end(), std::to_string(a)), t.end());
  EXPECT_NE(std::find(t.begin(), t.end(), std::to_string(b)), t.end());

  ASSERT_NO_FATAL_FAILURE(Polecenie(okno->MenuWym.PokazMiejscaScian));
  EXPECT_FALSE(okno->MenuWym.PokazMiejscaScian.Checked());
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  EXPECT_TRUE(sciana(d).empty());
}

// "Usuń" of the loads dialog, offered when an earlier hand-off left its
// data: for a footing it deletes .STO; for a strip footing .SSC and .LAW
// with the places shown. Both after their question, and then hidden.
TEST_F(FundamentyPlyty, LoadsDialogDeletesTheDataOfEarlierHandOffs) {
  ASSERT_NO_FATAL_FAILURE(Plyta(true, {"QUESSEL.EXE"}));
  ASSERT_NO_FATAL_FAILURE(LawaWzdluzX0());
  std::ofstream(folder_ / "Test.LAW") << "x";
  bool ukryty = false;
  wObciazeniach = [&](wyniki::TFormWarStopy& d) {
    ASSERT_TRUE(d.SpeedButtonUsun.Visible());
    d.SpeedButtonUsun.Click();
    ukryty = !d.SpeedButtonUsun.Visible();
  };
  komunikaty.clear();
  ASSERT_NO_FATAL_FAILURE(Polecenie(okno->MenuWym.LawyZbr));
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Usunąć dane do projektowania ław?"});
  EXPECT_TRUE(ukryty);
  EXPECT_FALSE(fs::exists(folder_ / "Test.SSC"));
  EXPECT_FALSE(fs::exists(folder_ / "Test.LAW"));
  EXPECT_TRUE(wyniki::Stan().ScianyOdczytu.empty());
  EXPECT_TRUE(MiejscaOdczytuLinii().empty());
  okno->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(fs::exists(folder_ / "Test.SSC")) << "no places to write";
  // Nothing to delete: no "Usuń".
  wObciazeniach = nullptr;
  ASSERT_NO_FATAL_FAILURE(Polecenie(okno->MenuWym.LawyZbr));
  EXPECT_FALSE(usunWidoczne);
  okno->SpeedButtonZakoncz.Click();
}

TEST_F(FundamentyPlyty, LoadsDialogOfAFootingDeletesSto) {
  ASSERT_NO_FATAL_FAILURE(Plyta(false, {"BRENNIK.EXE"}));
  std::ofstream(folder_ / "Test.STO") << "x";
  wObciazeniach = [](wyniki::TFormWarStopy& d) { d.SpeedButtonUsun.Click(); };
  komunikaty.clear();
  ASSERT_NO_FATAL_FAILURE(Polecenie(okno->MenuWym.StopyZbr));
  EXPECT_TRUE(usunWidoczne);
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Usunąć dane do projektowania stóp?"});
  EXPECT_FALSE(fs::exists(folder_ / "Test.STO"));
}

// The footings handed off are marked in .POD when the window closes (−1 at
// offset 16 of their supports, the others left at 0); the next run offers
// "Usuń miejsca stóp", which after its question clears the marks.
TEST_F(FundamentyPlyty, FootingPlacesAreMarkedInTheSupportsOnClosingAndCleared) {
  ASSERT_NO_FATAL_FAILURE(Plyta(false, {"BRENNIK.EXE"}));
  const int n = (kN + 1) * (kN + 1);
  okno->SpeedButtonWymiar.Click();
  EXPECT_FALSE(okno->MenuWym.UsunMiejscaStop.Visible());
  ASSERT_NO_FATAL_FAILURE(Polecenie(okno->MenuWym.StopyZbr));
  KliknijWezelModelu(n);
  ASSERT_EQ(starty.size(), 1u);
  okno->SpeedButtonZakoncz.Click();
  okno->ButtonZamknij.Click();
  auto znaczniki = [this] {
    std::vector<TPodpora> pod;
    EXPECT_EQ(P_().POD.CzytajWszystkie(pod), StanPliku::Ok);
    std::vector<std::pair<int, int>> v;
    for (const TPodpora& p : pod) v.emplace_back(p.Wezel, p.Wezly[3]);
    return v;
  };
  const std::vector<std::pair<int, int>> oznaczone{{1, 0}, {kN + 1, 0}, {kN * (kN + 1) + 1, 0}, {n, -1}};
  EXPECT_EQ(znaczniki(), oznaczone);

  okno.reset();
  Otworz(false);
  if (!okno->SpeedButtonMenu.Down()) okno->SpeedButtonMenu.Click();
  komunikaty.clear();
  okno->SpeedButtonWymiar.Click();
  ASSERT_TRUE(okno->MenuWym.UsunMiejscaStop.Visible());
  tak = true;  // "Nie"
  okno->MenuWym.UsunMiejscaStop.Click();
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Usunąć miejsca wymiarowania stóp?"});
  EXPECT_EQ(znaczniki(), oznaczone);
  tak = false;
  okno->MenuWym.UsunMiejscaStop.Click();
  const std::vector<std::pair<int, int>> czyste{{1, 0}, {kN + 1, 0}, {kN * (kN + 1) + 1, 0}, {n, 0}};
  EXPECT_EQ(znaczniki(), czyste);
}

// A footing handed off in this run offers "Usuń miejsca stóp" in the menu
// of "K" beside the beam places; after its question ("Nie" first) it clears
// the footing places and deletes the footings' load file, the beam places
// staying.
TEST_F(FundamentyPlyty, DeletionMenuRemovesTheFootingPlacesAndSto) {
  ASSERT_NO_FATAL_FAILURE(Plyta(false, {"BRENNIK.EXE"}));
  const int n = (kN + 1) * (kN + 1);
  okno->SpeedButtonWymiar.Click();
  ASSERT_NO_FATAL_FAILURE(Polecenie(okno->MenuWym.StopyZbr));
  KliknijWezelModelu(n);
  ASSERT_EQ(starty.size(), 1u);
  okno->SpeedButtonZakoncz.Click();
  // A beam place stored meanwhile ("Wymiar" of a plate without design sets
  // drops the place files).
  ASSERT_EQ(PlikZadania((folder_ / "Test.ZBB").string(), sizeof(TZbrojenieBelki))
                .ZapiszWszystkie(std::vector<TZbrojenieBelki>{TZbrojenieBelki{}}),
            StanPliku::Ok);
  std::ofstream(folder_ / "Test.STO") << "x";
  // A strip place's file and no wall place: the strips' item comes, the
  // walls' does not; answered "Tak" it deletes .SSC alone.
  std::ofstream(folder_ / "Test.SSC") << "x";
  okno->SpeedButtonKasuj.Click();
  EXPECT_TRUE(okno->MenuWym.TylkoBelkowe.Visible());
  ASSERT_TRUE(okno->MenuWym.MiejscaStop.Visible());
  ASSERT_TRUE(okno->MenuWym.MiejscaLaw.Visible());
  EXPECT_FALSE(okno->MenuWym.MiejscaScian.Visible());
  komunikaty.clear();
  okno->MenuWym.MiejscaLaw.Click();
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Usunąć miejsca projektowanych ław"});
  EXPECT_FALSE(fs::exists(folder_ / "Test.SSC"));
  EXPECT_TRUE(fs::exists(folder_ / "Test.STO"));
  komunikaty.clear();
  tak = true;  // "Nie"
  okno->MenuWym.MiejscaStop.Click();
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Usunąć miejsca projektowanych stóp"});
  EXPECT_TRUE(fs::exists(folder_ / "Test.STO"));
  tak = false;
  okno->MenuWym.MiejscaStop.Click();
  EXPECT_FALSE(fs::exists(folder_ / "Test.STO"));
  EXPECT_TRUE(fs::exists(folder_ / "Test.ZBB"));
  EXPECT_TRUE(wyniki::Stan().ListaMiejscStop.empty());
  // Nothing is marked in the supports at closing.
  okno->ButtonZamknij.Click();
  std::vector<TPodpora> pod;
  ASSERT_EQ(P_().POD.CzytajWszystkie(pod), StanPliku::Ok);
  for (const TPodpora& p : pod) EXPECT_EQ(p.Wezly[3], 0) << p.Wezel;
}

// "Dodaj ciężar ściany" of the strip's loads dialog runs "+Ciężar słupów i
// ścian": the unit-weight dialog opens; cancelled there, the box still
// decides, so the menu item and the weights stay on for the hand-off.
TEST_F(FundamentyPlyty, WeightBoxOfTheLoadsDialogRunsTheUnitWeights) {
  ASSERT_NO_FATAL_FAILURE(Plyta(true, {"QUESSEL.EXE"}));
  int ciezary = 0;
  auto dalej = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& f) {
    if (auto* c = dynamic_cast<wyniki::TFormCW*>(&f)) {
      ++ciezary;
      c->SpeedButtonAnuluj.Click();
      return;
    }
    dalej(f);
  };
  wObciazeniach = [](wyniki::TFormWarStopy& d) {
    ASSERT_TRUE(d.GroupBoxDodaj.Visible());
    EXPECT_FALSE(d.CheckBoxDodaj.Checked());
    d.CheckBoxDodaj.Click();
    EXPECT_TRUE(d.CheckBoxDodaj.Checked());
  };
  ASSERT_NO_FATAL_FAILURE(Polecenie(okno->MenuWym.LawyZbr));
  ui::App().ModalHandler = dalej;
  EXPECT_EQ(ciezary, 1);
  EXPECT_TRUE(wyniki::Stan().Menu.CiezarSlupow);
  EXPECT_TRUE(okno->CiezarSlupow.Checked());
  EXPECT_FALSE(wyniki::Stan().CiezarySlupow.empty());
}

// The weight box ticked and the unit-weight dialog confirmed at its 1,35:
// the wall type's γ·H·t = 25·3·0,25 = 18,75 kN/m over the 6 m line adds
// 112,5 kN. The strip takes design values, 243 + 1,35·112,5 = 394,875 kN
// (60,75 kN/m over 6,5 m); the wall characteristic ones, 180 + 112,5 =
// 292,5 kN, where the multiplier does not apply.
TEST_F(FundamentyPlyty, WeightBoxAddsTheWallsWeightToStripAndWallFiles) {
  ASSERT_NO_FATAL_FAILURE(Plyta(true, {"QUESSEL.EXE", "MORVAT.EXE"}));
  int ciezary = 0;
  auto dalej = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& f) {
    if (auto* c = dynamic_cast<wyniki::TFormCW*>(&f)) {
      ++ciezary;
      EXPECT_EQ(c->EditMnoz.Text(), "1,35");
      c->ButtonOK.Click();
      return;
    }
    dalej(f);
  };
  wObciazeniach = [](wyniki::TFormWarStopy& d) {
    if (!d.CheckBoxDodaj.Checked()) d.CheckBoxDodaj.Click();
  };
  const int a = 1, b = kN * (kN + 1) + 1;
  dodaj = "0,5";
  ASSERT_NO_FATAL_FAILURE(Polecenie(okno->MenuWym.LawyZbr));
  KliknijWezelModelu(a);
  Rysunek().Clear();
  KliknijWezelModelu(b);
  ASSERT_EQ(starty.size(), 1u) << (komunikaty.empty() ? "" : komunikaty.front());
  EXPECT_EQ(ciezary, 1);
  {
    const std::vector<std::string> t = Rysunek().Texts();
    EXPECT_NE(std::find(t.begin(), t.end(), "RZ=60,75kN/m"), t.end());
  }
  ASSERT_EQ(dane.size(), 7u);
  const std::vector<long long> l = LiczbyWiersza(dane[6]);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_NEAR(l[0], 394875, 5);
  okno->SpeedButtonZakoncz.Click();

  charakterystyczne = true;
  ASSERT_NO_FATAL_FAILURE(Polecenie(okno->MenuWym.ScianyZbr));
  KliknijWezelModelu(a);
  KliknijWezelModelu(b);
  ui::App().ModalHandler = dalej;
  ASSERT_EQ(starty.size(), 2u) << (komunikaty.empty() ? "" : komunikaty.front());
  EXPECT_EQ(ciezary, 1) << "the box stays ticked: the weights are not asked again";
  ASSERT_EQ(dane.size(), 7u);
  const std::vector<long long> m = LiczbyWiersza(dane[6]);
  ASSERT_EQ(m.size(), 3u);
  EXPECT_NEAR(m[0], 292500, 5);
  okno->SpeedButtonZakoncz.Click();
}

// "Lista" of the loads dialog over the envelope opens the list of the
// envelope's multipliers; for a variant of the task (not an added one) it
// is not offered.
TEST_F(FundamentyPlyty, ListOfTheLoadsDialogShowsTheEnvelopesMultipliers) {
  dwaWarianty = true;
  ASSERT_NO_FATAL_FAILURE(Plyta(false, {"BRENNIK.EXE"}));
  std::vector<std::string> inne;
  auto dalej = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& f) {
    if (!dynamic_cast<wyniki::TFormWarStopy*>(&f) && !dynamic_cast<wyniki::TFormDlLawy*>(&f)) {
      inne.push_back(f.ClassName());
      f.SetModalResult(ui::mrOk);
      return;
    }
    dalej(f);
  };
  bool naWariancie = true;
  wObciazeniach = [&](wyniki::TFormWarStopy& d) {
    ASSERT_TRUE(d.RadioButtonObw.Checked());
    ASSERT_TRUE(d.SpeedButtonLista.Visible());
    d.SpeedButtonLista.Click();
    d.RadioButtonWar.Click();
    naWariancie = d.SpeedButtonLista.Visible();
    d.RadioButtonObw.Click();
  };
  ASSERT_NO_FATAL_FAILURE(Polecenie(okno->MenuWym.StopyZbr));
  ui::App().ModalHandler = dalej;
  ASSERT_EQ(inne.size(), 1u);
  EXPECT_FALSE(naWariancie) << "variant 1 is the task's own";
}

// A strip over supports of two types is refused: the message, nothing
// written or started.
TEST_F(FundamentyPlyty, StripOverTwoSupportTypesIsRefused) {
  ASSERT_NO_FATAL_FAILURE(Plyta(true, {"QUESSEL.EXE"}));
  std::vector<TPodpora> pod;
  ASSERT_EQ(P_().POD.CzytajWszystkie(pod), StanPliku::Ok);
  pod[3].Typ = 1;
  ASSERT_EQ(P_().POD.ZapiszWszystkie(pod), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Polecenie(okno->MenuWym.LawyZbr));
  KliknijWezelModelu(1);
  KliknijWezelModelu(kN * (kN + 1) + 1);
  EXPECT_EQ(komunikaty, std::vector<std::string>{"W ławie podpory muszą mieć ten sam typ"});
  EXPECT_TRUE(starty.empty());
  EXPECT_FALSE(fs::exists(folder_ / "DaneLawy.DAT"));
}

}  // namespace
}  // namespace qd6::droga
