// The keys and arrows of the sector, arch and division-line dialogs, each
// driven by the user's keys and clicks on the real forms: the sector and the
// arch through the region worker, the mesh read back from the files and its
// area worked by hand from the angle and the division the dialog ended
// with; the division line's distance read back from its record.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "editor/okno/tests/obszar_testowy.h"
#include "editor/porady.h"

namespace qd6::edytor::test {
namespace {

constexpr double pi = std::numbers::pi;

class DialogiObszarow : public TestObszaru {
 protected:
  // The area of the mesh read back and the number of its nodes at the
  // distance r from (x, y).
  void Siatka(double& pole, int& naOkregu, double x, double y, double r) {
    const std::vector<TWezel> w = Wezly();
    pole = 0;
    for (const TElementPlaski& el : Elementy()) pole += std::fabs(Pole(w, el));
    naOkregu = 0;
    for (const TWezel& p : w)
      if (std::fabs(std::hypot(p.x - x, p.y - y) - r) < 1e-9) ++naOkregu;
  }
};

std::string Linia(const std::string& polecenie, const std::string& cel, const std::string& reszta = "") {
  return polecenie + " " + cel + (reszta.empty() ? "" : " " + reszta) + "\n";
}

// The sector on the free radius A(2,0)-B(0,0) towards C(0,3), 90°, in mesh
// cells of 1 m (their sum 2 m) as a fan. It opens with the arc division
// trunc(2·2·(π/2)/2) + 1 = 4, raised to 5 so that no division is wider
// than 18°. Enter in the angle field proposes the division of the typed
// angle without that rule (60°: trunc(2·2·1,0472/2) + 1 = 3); the angle's
// arrows step 10° and keep the division (an angle brought to 0 becomes
// 10°); the division's arrows stop at 2. The fan's rim polygon of n chords
// of radius 2 covers n · ½ · 2² · sin(θ/n), and its n + 1 rim nodes lie on
// the circle.
TEST_F(DialogiObszarow, SectorAngleAndDivisionFollowTheKeysAndArrows) {
  const std::string d = "TFormWycinek.";
  struct Przypadek {
    const char* opis;
    std::string skrypt;
    double kat;  // degrees
    int podzial;
  };
  const std::vector<Przypadek> przypadki{
      {"as opened", "", 90, 5},
      {"60 and Enter", Linia("set", d + "EditKat", "60") + Linia("key", d + "EditKat", "Enter"), 60, 3},
      {"angle arrow up", Linia("click", d + "UpDownKat", "up"), 100, 5},
      {"angle arrow down to zero", Linia("set", d + "EditKat", "10") + Linia("click", d + "UpDownKat", "down"), 10, 5},
      {"division arrows stop at 2",
       Linia("click", d + "UpDownPodz", "down") + Linia("click", d + "UpDownPodz", "down") +
           Linia("click", d + "UpDownPodz", "down") + Linia("click", d + "UpDownPodz", "down"),
       90, 2},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    ASSERT_NO_FATAL_FAILURE(Zadanie({W(2, 0), W(0, 0), W(0, 3)}));
    ASSERT_TRUE(Wykonaj({1, 2, 3},
                        p.skrypt + Linia("click", d + "CheckBoxPodz") + Linia("click", d + "ButtonOK"),
                        KsztaltObszaru::Wycinek));
    double pole = 0;
    int naOkregu = 0;
    ASSERT_NO_FATAL_FAILURE(Siatka(pole, naOkregu, 0, 0, 2));
    EXPECT_EQ(naOkregu, p.podzial + 1);
    EXPECT_NEAR(pole, p.podzial * 2 * std::sin(p.kat * pi / 180 / p.podzial), 1e-12);
  }
}

// A narrow sector: A(1,0), B(0,0), C(cos 10°, sin 10°) in cells of 1 m opens
// with trunc(2·1·0,17453/2) + 1 = 1 division, which the 18° rule keeps; OK
// takes 2 with the information and makes a fan of two 5° triangles,
// 2 · ½ · 1² · sin 5° = sin 5°, three rim nodes on the circle.
TEST_F(DialogiObszarow, SectorOfOneArcDivisionTakesTwoWithTheInformation) {
  const std::string d = "TFormWycinek.";
  const double c = 10 * pi / 180;
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(1, 0), W(0, 0), W(std::cos(c), std::sin(c))}));
  ASSERT_TRUE(Wykonaj({1, 2, 3},
                      Linia("expect", d + "EditPodz", "1") + Linia("click", d + "CheckBoxPodz") +
                          Linia("click", d + "ButtonOK"),
                      KsztaltObszaru::Wycinek));
  EXPECT_TRUE(BylKomunikat("Przyjęto podział łuku=2"));
  double pole = 0;
  int naOkregu = 0;
  ASSERT_NO_FATAL_FAILURE(Siatka(pole, naOkregu, 0, 0, 1));
  EXPECT_EQ(naOkregu, 3);
  EXPECT_NEAR(pole, std::sin(5 * pi / 180), 1e-12);
}

// The arch on three points: the radial side A(0,0)-B(2,0) (free, so its
// length in cells of 1 m gives trunc(2/1) + 1 = 3 radial divisions) and
// the direction node C(0,2). The dialog opens with the inner radius |AB| =
// 2 m and 60°; the outer arc has the radius Ro = |AB| + Rw. The proposed
// arc division is trunc((Rw·θ + Ro·φ)/2) + 1 with φ = arcsin(|BC|/Ro):
// 2·π/3 + 4·π/4 = 5,236 gives 3. The inner radius's arrows stop at 1 m; the
// arc angle's at 1°. However the rings are divided radially, n chords of
// each ring cover n · ½ · (Ro² − Rw²) · sin(θ/n) together.
TEST_F(DialogiObszarow, ThreePointArchTakesTheArrowsAndProposesItsDivision) {
  const std::string d = "TFormLukowy.";
  struct Przypadek {
    const char* opis;
    std::string skrypt;
    double rw, kat;  // m, degrees
    int podzial;
  };
  const std::vector<Przypadek> przypadki{
      {"as opened", "", 2, 60, 3},
      // Rw = 1, 90°: 1·π/2 + 3·arcsin(2√2/3) = 5,264 gives 3, one more by
      // the arrow.
      {"inner radius down twice, 90° and Enter, division up",
       Linia("click", d + "UpDownRw", "down") + Linia("click", d + "UpDownRw", "down") +
           Linia("expect", d + "EditRw", "1 m") + Linia("set", d + "EditRz", "90") +
           Linia("key", d + "EditRz", "Enter") + Linia("expect", d + "EditPodz", "3") +
           Linia("click", d + "UpDownPodz", "up") + Linia("expect", d + "EditPodz", "4"),
       1, 90, 4},
      // 1,5° − 1 stops at 1°: 2·π/180 + 4·π/4 = 3,177 gives 2.
      {"angle arrow stops at 1°", Linia("set", d + "EditRz", "1,5") + Linia("click", d + "UpDownRz", "down"), 2, 1, 2},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(2, 0), W(0, 2)}));
    ASSERT_TRUE(Wykonaj({1, 2, 3}, p.skrypt + Linia("click", d + "ButtonOK"), KsztaltObszaru::Lukowy));
    const double ro = p.rw + 2;
    double pole = 0;
    int naOkregu = 0;
    // The centre lies on the line B→A beyond A at the inner radius.
    ASSERT_NO_FATAL_FAILURE(Siatka(pole, naOkregu, -p.rw, 0, ro));
    EXPECT_EQ(naOkregu, p.podzial + 1);
    EXPECT_EQ(Elementy().size(), static_cast<std::size_t>(3 * p.podzial));
    EXPECT_NEAR(pole, p.podzial * 0.5 * (ro * ro - p.rw * p.rw) * std::sin(p.kat * pi / 180 / p.podzial), 1e-9);
  }
}

// On three points the outer field holds the arc angle: its label reads
// "Kąt łuku" on one line left of the field, which shows "60°"; on four
// corners it stays the two-line "Promień" / "Zewnętrzny".
TEST_F(DialogiObszarow, ThreePointArchLabelsItsAngleField) {
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(2, 0), W(0, 2), W(2, 2)}));
  {
    TFormLukowy l(E(), 1, 2, 3, 0);
    EXPECT_EQ(l.LabelRz1.Caption(), "Kąt łuku");
    EXPECT_LE(l.LabelRz1.Left() + l.LabelRz1.Width(), l.EditRz.Left());
    EXPECT_FALSE(l.LabelRz2.Visible());
    EXPECT_EQ(l.EditRz.Text(), "60°");
    // The label's line lies within the field's height.
    EXPECT_LE(l.EditRz.Top(), l.LabelRz1.Top());
    EXPECT_GE(l.EditRz.Top() + l.EditRz.Height(), l.LabelRz1.Top() + 14);
  }
  TFormLukowy l(E(), 1, 2, 4, 3);
  EXPECT_EQ(l.LabelRz1.Caption(), "Promień");
  EXPECT_TRUE(l.LabelRz2.Visible());
  EXPECT_EQ(l.LabelRz2.Caption(), "Zewnętrzny");
}

// The four-corner arch A(0,0), B(0,-1), C(5,-1), D(5,0): |AD| = |BC| = 5 m.
// The inner radius's arrow down from 3 m stops at |AD|/2 = 2,5 m; an outer
// radius typed as 2 m is taken as 1,001·5/2 = 2,5025 m, so that the outer arc
// reaches from B to C.
TEST_F(DialogiObszarow, FourCornerArchRadiiReachTheirChords) {
  const std::string d = "TFormLukowy.";
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(0, -1), W(5, -1), W(5, 0)}));
  double rw = 0, rz = 0;
  ASSERT_TRUE(Uruchom(Linia("set", d + "EditRw", "3") + Linia("click", d + "UpDownRw", "down") +
                          Linia("expect", d + "EditRw", "2,5 m") + Linia("set", d + "EditRz", "2") +
                          Linia("click", d + "ButtonOK"),
                      [&] {
                        TFormLukowy l(E(), 1, 2, 3, 4);
                        const bool ok = l.ShowModal() == ui::mrOk;
                        rw = l.PromienWewnetrzny, rz = l.PromienZewnetrzny;
                        return ok;
                      }));
  EXPECT_DOUBLE_EQ(rw, 2.5);
  EXPECT_DOUBLE_EQ(rz, 1.001 * 5 / 2);
}

// The four-corner arch of the same corners in cells of 1 m (their sum 2 m)
// opens with both radii at twice the chords, 10 m. The arc of radius R over
// the chord 5 m spans 2·arctan(2,5/√(R² − 6,25)): 0,505361 rad for 10 m,
// 2,963004 rad for 2,51 m, and 0 is taken for 2,5 m, whose double does not
// exceed the chord. The division is trunc((Rw·φin + Rz·φout)/2) + 1: as
// opened trunc(10,107/2) + 1 = 6; a radius of 2,51 m beside one of 10 m
// trunc((7,4371 + 5,0536)/2) + 1 = 7; an outer radius of 2,5 m
// trunc(5,0536/2) + 1 = 3. Enter in either radius rewrites it in metres
// and proposes the division again; a letter typed in the outer field is
// refused, the division proposed again from what the field holds; the
// outer arrows stop at |BC|/2 = 2,5 m. The division's arrows stop at 1.
TEST_F(DialogiObszarow, FourCornerArchDivisionFollowsTheRadii) {
  const std::string d = "TFormLukowy.";
  struct Przypadek {
    const char* opis;
    std::string skrypt;
    double rw, rz;  // m
    int podzial;
  };
  const std::vector<Przypadek> przypadki{
      {"as opened", Linia("expect", d + "EditRw", "10 m") + Linia("expect", d + "EditRz", "10 m"), 10, 10, 6},
      {"inner radius and Enter", Linia("set", d + "EditRw", "2,51") + Linia("key", d + "EditRw", "Enter") +
                                     Linia("expect", d + "EditRw", "2,51 m"), 2.51, 10, 7},
      {"outer radius, a letter refused, Enter",
       Linia("set", d + "EditRz", "2,51") + Linia("type", d + "EditRz", "x") + Linia("expect", d + "EditRz", "2,51") +
           Linia("expect", d + "EditPodz", "7") + Linia("key", d + "EditRz", "Enter") +
           Linia("expect", d + "EditRz", "2,51 m"),
       10, 2.51, 7},
      {"outer arrow down stops at half the chord",
       Linia("set", d + "EditRz", "3") + Linia("click", d + "UpDownRz", "down") + Linia("expect", d + "EditRz", "2,5 m"),
       10, 2.5, 3},
      {"division arrows stop at 1",
       Linia("set", d + "EditRz", "3") + Linia("click", d + "UpDownRz", "down") +
           Linia("click", d + "UpDownPodz", "down") + Linia("click", d + "UpDownPodz", "down") +
           Linia("click", d + "UpDownPodz", "down"),
       10, 2.5, 1},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(0, -1), W(5, -1), W(5, 0)}));
    double rw = 0, rz = 0;
    int podzial = 0;
    ASSERT_TRUE(Uruchom(p.skrypt + Linia("click", d + "ButtonOK"), [&] {
      TFormLukowy l(E(), 1, 2, 3, 4);
      const bool ok = l.ShowModal() == ui::mrOk;
      rw = l.PromienWewnetrzny, rz = l.PromienZewnetrzny, podzial = l.PodzialLuku;
      return ok;
    }));
    EXPECT_DOUBLE_EQ(rw, p.rw);
    EXPECT_DOUBLE_EQ(rz, p.rz);
    EXPECT_EQ(podzial, p.podzial);
  }
}

// The distance of the division line: its arrows step 0,01 m and never go
// below 0,01 m, and Enter rewrites a typed distance in metres; the record
// takes what the field shows at OK.
TEST_F(DialogiObszarow, DivisionLineDistanceArrows) {
  const std::string d = "TFormNowaLinia.";
  std::string dziesiecDol;
  for (int i = 0; i < 10; ++i) dziesiecDol += Linia("click", d + "UpDownOd", "down");
  struct Przypadek {
    const char* opis;
    std::string skrypt;
    double odleglosc;
  };
  const std::vector<Przypadek> przypadki{
      {"the first line offers 0,1 m", "", 0.1},
      {"one up", Linia("click", d + "UpDownOd", "up"), 0.11},
      {"ten down from 0,1", dziesiecDol, 0.01},
      {"typed and Enter", Linia("set", d + "EditOd", "0,25") + Linia("key", d + "EditOd", "Enter"), 0.25},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(1, 0), W(1, 1), W(0, 1)}));
    E().Obszary.LiniaPodzialu = {};
    ASSERT_TRUE(Uruchom(p.skrypt + Linia("click", d + "ButtonOK"), [this] { return DaneLiniiPodzialu(E()); }));
    EXPECT_NEAR(E().Obszary.LiniaPodzialu.Odleglosc, p.odleglosc, 1e-12);
  }
}

// Which ways of bringing nodes onto the line are offered: a plate keeps
// its nodes in its plane (no "Te same Z"), a shell has all four, and a
// shell worked as walls only does not offer "Te same Y".
TEST_F(DialogiObszarow, DivisionLineOffersTheDirectionsOfTheModel) {
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(1, 0), W(1, 1), W(0, 1)}));
  struct Przypadek {
    TypModeluZadania typ;
    std::uint8_t tylkoTarcza;
    bool y, z;
  };
  for (const Przypadek& p : {Przypadek{TypModeluZadania::Plyta, 0, true, false},
                             Przypadek{TypModeluZadania::Powloka, 0, true, true},
                             Przypadek{TypModeluZadania::Powloka, 1, false, true}}) {
    SCOPED_TRACE(static_cast<int>(p.tylkoTarcza) + 10 * static_cast<int>(p.typ));
    E().Naglowek().TypModelu = static_cast<std::uint8_t>(p.typ);
    E().Naglowek().TylkoTarcza = p.tylkoTarcza;
    TFormNowaLinia f(E());
    EXPECT_TRUE(f.RadioButtonX.Visible());
    EXPECT_EQ(f.RadioButtonY.Visible(), p.y);
    EXPECT_EQ(f.RadioButtonZ.Visible(), p.z);
  }
}

// "?" and Backspace on OK show each dialog's advice (a hint window to
// close; a script line naming it fails when none opened), and the dialog
// stays open for its OK.
TEST_F(DialogiObszarow, QuestionMarkAndBackspaceOnOkShowTheAdvice) {
  fs::create_directories(folder_ / "bin");
  fs::copy_file(fs::path(QD6_SOURCE_DIR) / "data" / PlikPorad, folder_ / "bin" / PlikPorad);
  ASSERT_TRUE(PrzygotujPorady(E(), (folder_ / "bin").string(), false));
  const std::string pomoc = Linia("click", "TFormHelp.ButtonOk");
  auto porady = [&](const std::string& d) {
    return Linia("click", d + "SpeedButtonHelp") + pomoc + Linia("key", d + "ButtonOK", "Back") + pomoc;
  };
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(2, 0), W(0, 0), W(0, 3)}));
  EXPECT_TRUE(Wykonaj({1, 2, 3}, porady("TFormWycinek.") + Linia("click", "TFormWycinek.ButtonOK"),
                      KsztaltObszaru::Wycinek));
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(2, 0), W(0, 2)}));
  EXPECT_TRUE(Wykonaj({1, 2, 3}, porady("TFormLukowy.") + Linia("click", "TFormLukowy.ButtonOK"),
                      KsztaltObszaru::Lukowy));
  EXPECT_TRUE(Uruchom(Linia("click", "TFormNowaLinia.SpeedButtonHelp") + pomoc + Linia("click", "TFormNowaLinia.ButtonOK"),
                      [this] { return DaneLiniiPodzialu(E()); }));
  EXPECT_TRUE(Uruchom(porady("TFormKolo.") + Linia("click", "TFormKolo.ButtonOK"), [this] { return DaneKolaKonturu(E()); }));
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(2, 0), W(0, 2), W(20, 20)}));
  EXPECT_TRUE(Wykonaj({1, 2, 3}, porady("TFormTrojkat.") + Linia("click", "TFormTrojkat.ButtonOK"),
                      KsztaltObszaru::Trojkat));
}

// The disc dialog "Koło": a division of 0 ended by Enter reads 10 again and
// its arrows stop at 2; a thickness typed and ended by Enter is looked up
// among the task's groups (0,2 and 0,3 m), a new one appended as group 3;
// the next opening presets the last disc's division and thickness.
TEST_F(DialogiObszarow, DiscDialogDivisionAndTypedThickness) {
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(1, 0), W(0, 1)}));
  const std::string d = "TFormKolo.";
  std::string dziewiecDol;
  for (int i = 0; i < 9; ++i) dziewiecDol += Linia("click", d + "UpDownP", "down");
  ASSERT_TRUE(Uruchom(Linia("set", d + "EditP", "0") + Linia("key", d + "EditP", "Enter") +
                          Linia("expect", d + "EditP", "10") + dziewiecDol + Linia("expect", d + "EditP", "2") +
                          Linia("set", d + "ComboBoxGr", "0,3") + Linia("key", d + "ComboBoxGr", "Enter") +
                          Linia("click", d + "ButtonOK"),
                      [this] { return DaneKolaKonturu(E()); }));
  EXPECT_EQ(E().Obszary.Kolo.PodzialPromienia, 2);
  EXPECT_EQ(E().Obszary.Kolo.Grubosc, 2);
  std::vector<TGrubosc> g;
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::GRU>(E().Pliki(), g));
  EXPECT_EQ(g.size(), 2u);
  ASSERT_TRUE(Uruchom(Linia("expect", d + "EditP", "2") + Linia("expect", d + "ComboBoxGr", "0,3 m") +
                          Linia("set", d + "ComboBoxGr", "0,25") + Linia("key", d + "ComboBoxGr", "Enter") +
                          Linia("click", d + "ButtonOK"),
                      [this] { return DaneKolaKonturu(E()); }));
  EXPECT_EQ(E().Obszary.Kolo.Grubosc, 3);
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::GRU>(E().Pliki(), g));
  ASSERT_EQ(g.size(), 3u);
  EXPECT_DOUBLE_EQ(g[2].h, 0.25);
}

// A body of revolution gives its plane elements no thickness group: the
// triangle dialog offers no thickness list and OK writes no thickness file,
// where a plate without one gets the 0,2 m group written.
TEST_F(DialogiObszarow, BodyOfRevolutionAsksNoThickness) {
  for (const TypModeluZadania typ : {TypModeluZadania::OsiowaSymetria, TypModeluZadania::Plyta}) {
    SCOPED_TRACE(static_cast<int>(typ));
    ASSERT_NO_FATAL_FAILURE(Zadanie({W(1, 0), W(3, 0), W(1, 2), W(20, 20)}));
    ASSERT_EQ(E().Pliki().GRU.Usun(), StanPliku::Ok);
    TNaglowekZadania h = E().Naglowek();
    h.TypModelu = typ;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
    ASSERT_TRUE(Wykonaj({1, 2, 3}, Linia("click", "TFormTrojkat.ButtonOK"), KsztaltObszaru::Trojkat));
    ASSERT_FALSE(Elementy().empty());
    EXPECT_EQ(E().Pliki().GRU.Istnieje(), typ == TypModeluZadania::Plyta);
    for (const TElementPlaski& el : Elementy()) EXPECT_EQ(el.Grubosc, 1);
  }
}

}  // namespace
}  // namespace qd6::edytor::test
