// Non-linear supports in the real Tobrin6: "Podpory" → "Zadaj parametry",
// the pick of the supported nodes, the dialog "Nieliniowa podpora" and the
// records it leaves in .NPD and .ZPD; the beam so described is calculated
// by the editor's calculate command and the real Kalder6 in non-linear
// statics.
#include <cmath>

#include "editor/okno/przyklad/rama_przykladowa.h"
#include "editor/okno/podpory/tests/okno_podpor_test.h"
#include "editor/porady.h"
#include "solver/tests/droga/wyniki.h"

namespace qd6::edytor::test {
namespace {

// A 12 m beam along X of four 3 m bars (nodes 1..5 at x = 0, 3, 6, 9, 12),
// a 0,2 m x 0,2 m section of 30 000 MPa, no self-weight, 10 kN downward at
// node 2 (x = 3 m). Supports: node 1 holds X, Y, Z and the twist; nodes 3
// and 5 hold Y and Z. The stand-in solver of the calculate command keeps
// the real one, run by the test, alone on the task.
class BelkaNaPodporachJednostronnych : public OknoPodpor {
 protected:
  void SetUp() override {
    OknoPodpor::SetUp();
    ASSERT_NO_FATAL_FAILURE(ProgramyZastepcze());
    TPodpora s1{}, s3{}, s5{};
    s1.Wezel = 1, s1.Typ = 1, s1.Stopnie[0] = s1.Stopnie[1] = s1.Stopnie[2] = s1.Stopnie[3] = 1;
    s3.Wezel = 3, s3.Typ = 1, s3.Stopnie[1] = s3.Stopnie[2] = 1;
    s5 = s3;
    s5.Wezel = 5;
    ASSERT_NO_FATAL_FAILURE(ZapiszBelke(4, 3, 0.2, {s1, s3, s5}, 2, -10));
  }
};

const std::string kNielin = "TFormNielinPdp.";
// The command, then every supported node picked by one window.
const std::string polecenie =
    "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\nclick "
    "TFormDane.ZadajNielinP\n"
    "mouse TFormDane.PaintBoxSzkic down 1 1\nmouse TFormDane.PaintBoxSzkic up "
    "1900 1400\n";

// All three supports one-sided in Z with no lifting force: a continuous
// beam would pull node 5 down by 3P/32 = 0,9375 kN, so it lets go and the
// run ends as the 6 m simple beam on nodes 1 and 3 under P at its middle,
// the last span riding up on it: reactions P/2, the deflection under the
// load P l³/(48 EI) = 10·216/(48·4000) m = 11,25 mm and node 5 up by the
// end slope P l²/(16 EI) = 0,005625 times 6 m = 33,75 mm
// (EI = 30·10⁶ kPa · 0,2⁴/12 m⁴ = 4000 kNm²).
TEST_F(BelkaNaPodporachJednostronnych, UpliftedSupportLetsGo) {
  ASSERT_EQ(Uruchom("Tobrin6", polecenie + "click " + kNielin + "RadioButtonZ\nset " + kNielin + "EditJedn 0\nkey " + kNielin +
                                   "EditJedn Enter\nclick " + kNielin + "ButtonOK\n"),
            0)
      << wynik_.Bledy;
  const auto npd = Rekordy<TPodporaNieliniowa>(E().Pliki().NPD);
  ASSERT_EQ(npd.size(), 3u);
  for (const TPodporaNieliniowa& r : npd) {
    EXPECT_EQ(r.Obecna, 1);
    EXPECT_EQ(r.Skladowe[2].Skladowa, 3);
    EXPECT_EQ(r.Skladowe[2].Jednostronna, 1);
    EXPECT_EQ(r.Skladowe[2].GranicaOdrywania, 0.0f);
    EXPECT_EQ(r.Skladowe[0].Skladowa, 0);
    EXPECT_EQ(r.Skladowe[1].Skladowa, 0);
  }

  ASSERT_EQ(Uruchom("Tobrin6",
                    "click TFormDane.SpeedButtonOblicz\n"
                    "answer \"Nie ma obciążenia ciężarem własnym\" OK\n"
                    "click TFormOblicz.RadioButtonNielin\nset TFormOblicz.EditLIter 20\n"
                    "click TFormOblicz.ButtonOK\n"),
            0)
      << wynik_.Bledy;
  ASSERT_EQ(Uruchom("Kalder6", "click TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
  const droga::Wyniki r(folder_, 1);
  const double P = 10, l = 6, EI = 4000;
  EXPECT_NEAR(r.R(1, 2), P / 2, 0.01 * P);
  EXPECT_NEAR(r.R(3, 2), P / 2, 0.01 * P);
  EXPECT_NEAR(r.R(5, 2), 0, 1e-6);
  const double w = P * l * l * l / (48 * EI), u5 = P * l * l / (16 * EI) * 6;
  EXPECT_NEAR(r.U(2, 2), -w, 0.01 * w);
  EXPECT_NEAR(r.U(5, 2), u5, 0.01 * u5);
}

// The values typed come back from .NPD and .ZPD as the dialog's fields keep
// them: a lifting force typed as 2 is stored as -2 kN, a limited component
// typed 0 and 0 gets 1 kN down and -1 kN up, the description of three
// points keeps each point's secant stiffness.
TEST_F(BelkaNaPodporachJednostronnych, TypedValuesAreStoredWithTheirSigns) {
  ASSERT_EQ(Uruchom("Tobrin6", polecenie + "click " + kNielin + "RadioButtonY\nclick " + kNielin + "RadioButtonOgran\nset " + kNielin +
                                   "EditGranPl 0\nkey " + kNielin + "EditGranPl Enter\nset " + kNielin + "EditGranMi 0\nkey " + kNielin +
                                   "EditGranMi Enter\nexpect " + kNielin + "EditGranPl 1 kN\nexpect " + kNielin +
                                   "EditGranMi -1 kN\n"
                                   "click " +
                                   kNielin + "RadioButtonZ\nclick " + kNielin + "RadioButtonJedno\nset " + kNielin + "EditJedn 2\nkey " +
                                   kNielin + "EditJedn Enter\nexpect " + kNielin +
                                   "EditJedn -2 kN\n"
                                   "click " +
                                   kNielin + "SpeedButtonMax\nclick " + kNielin + "SpeedButtonDodaj\nset " + kNielin +
                                   "EditF3 5 mm\nset " + kNielin + "EditS3 40 kN\nclick " + kNielin + "ButtonOK\n"),
            0)
      << wynik_.Bledy;
  const auto npd = Rekordy<TPodporaNieliniowa>(E().Pliki().NPD);
  ASSERT_EQ(npd.size(), 3u);
  const std::int32_t wezly[3] = {1, 3, 5};
  for (int i = 0; i < 3; ++i) {
    const TPodporaNieliniowa& r = npd[i];
    EXPECT_EQ(r.Wezel, wezly[i]);
    EXPECT_EQ(r.Skladowe[1].Skladowa, 2);
    EXPECT_EQ(r.Skladowe[1].Ograniczona, 1);
    EXPECT_EQ(r.Skladowe[1].Nosnosc, 1.0f);
    EXPECT_EQ(r.Skladowe[1].GranicaOgraniczona, -1.0f);
    EXPECT_EQ(r.Skladowe[2].Skladowa, 3);
    EXPECT_EQ(r.Skladowe[2].Jednostronna, 1);
    EXPECT_EQ(r.Skladowe[2].GranicaOdrywania, -2.0f);
    EXPECT_EQ(r.SkladowaTarcia, 0);
  }
  const auto zpd = Rekordy<TZmianaPodporyNieliniowej>(E().Pliki().ZPD);
  ASSERT_EQ(zpd.size(), 3u);
  const double oczekiwane[5][3] = {{1, 10, 10}, {2, 30, 15}, {5, 40, 8}, {0, 0, 0}, {0, 0, 0}};
  for (const TZmianaPodporyNieliniowej& z : zpd) {
    EXPECT_EQ(z.Skladowa, 3);
    for (int k = 0; k < 5; ++k) {
      EXPECT_DOUBLE_EQ(z.Punkty[k].Ugiecie, oczekiwane[k][0]) << k;
      EXPECT_DOUBLE_EQ(z.Punkty[k].Sila, oczekiwane[k][1]) << k;
      EXPECT_DOUBLE_EQ(z.Punkty[k].Sztywnosc, oczekiwane[k][2]) << k;
    }
  }
}

// Refused descriptions keep the dialog open with their messages; cancelling
// then leaves no file of non-linear supports.
TEST_F(BelkaNaPodporachJednostronnych, RefusedDescriptionsStoreNothing) {
  struct Przypadek {
    const char* f1;
    const char* s1;
    const char* f2;
    const char* s2;
    const char* komunikat;
  };
  const Przypadek przypadki[] = {
      {"0", "10", "2", "30", "Nie mogą być zerowe ugięcia"}, {"1", "10", "2", "0", "Nie mogą być zerowe siły"},
      {"1", "10", "1,0005", "20", "Za mała różnica ugięć"},  {"1", "10", "2", "10,005", "Za mała różnica sił"},
      {"1", "10", "2", "20", "Liniowy opis sztywności"},
  };
  std::string s = polecenie + "click " + kNielin + "RadioButtonZ\nclick " + kNielin + "SpeedButtonMax\n";
  for (const Przypadek& p : przypadki)
    s += "set " + kNielin + "EditF1 " + p.f1 + "\nset " + kNielin + "EditS1 " + p.s1 + "\nset " + kNielin + "EditF2 " + p.f2 + "\nset " +
         kNielin + "EditS2 " + p.s2 + "\nclick " + kNielin + "ButtonOK\nanswer \"" + p.komunikat + "\" OK\n";
  s += "click " + kNielin + "SpeedButtonAnuluj\n";
  ASSERT_EQ(Uruchom("Tobrin6", s), 0) << wynik_.Bledy;
  EXPECT_FALSE(E().Pliki().NPD.Istnieje());
  EXPECT_FALSE(E().Pliki().ZPD.Istnieje());
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

// Node 3 already described (limited in Z) between nodes 7 and 9 of other
// tasks' records: picking again replaces node 3's record in place, appends
// nodes 1 and 5 and keeps the order; the dialog opens on the stored Z with
// its values. A later change (one-sided) undone gives that .NPD back byte
// for byte.
TEST_F(BelkaNaPodporachJednostronnych, ExistingRecordIsReplacedInPlaceAndUndone) {
  TPodporaNieliniowa a{}, b{}, c{};
  a.Wezel = 7, a.Obecna = 1, a.Skladowe[2].Skladowa = 3, a.Skladowe[2].Jednostronna = 1;
  b.Wezel = 3, b.Obecna = 1, b.Skladowe[2].Skladowa = 3, b.Skladowe[2].Ograniczona = 1;
  b.Skladowe[2].Nosnosc = 50, b.Skladowe[2].GranicaOgraniczona = -5;
  c = a;
  c.Wezel = 9;
  ASSERT_EQ(E().Pliki().NPD.ZapiszWszystkie(std::vector<TPodporaNieliniowa>{a, b, c}), StanPliku::Ok);
  ASSERT_EQ(Uruchom("Tobrin6", polecenie + "expect " + kNielin + "EditGranPl 50 kN\nexpect " + kNielin +
                                   "EditGranMi -5 kN\nclick " + kNielin + "RadioButtonZLuzem\nset " + kNielin +
                                   "EditLuzPl -2 mm\nset " + kNielin + "EditLuzMi 3 mm\nclick " + kNielin + "ButtonOK\n"),
            0)
      << wynik_.Bledy;
  const auto npd = Rekordy<TPodporaNieliniowa>(E().Pliki().NPD);
  ASSERT_EQ(npd.size(), 5u);
  const std::int32_t wezly[5] = {7, 3, 9, 1, 5};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(npd[i].Wezel, wezly[i]) << i;
  EXPECT_EQ(npd[0].Skladowe[2].Jednostronna, 1);
  for (int i : {1, 3, 4}) {
    const TSkladowaPodporyNieliniowej& s = npd[i].Skladowe[2];
    EXPECT_EQ(s.Szczelina, 1) << i;
    EXPECT_EQ(s.Ograniczona, 0) << i;
    EXPECT_EQ(s.SzczelinaGorna, -2.0f) << i;
    EXPECT_EQ(s.SzczelinaDolna, 3.0f) << i;
  }
  const std::string przed = Bajty("NPD");
  ASSERT_EQ(Uruchom("Tobrin6", polecenie + "click " + kNielin + "RadioButtonJedno\nclick " + kNielin + "ButtonOK\n"), 0)
      << wynik_.Bledy;
  ASSERT_NE(Bajty("NPD"), przed);
  // The same change and its undo in one run of the editor.
  ASSERT_EQ(E().Pliki().NPD.ZapiszWszystkie(npd), StanPliku::Ok);
  ASSERT_EQ(Uruchom("Tobrin6", polecenie + "click " + kNielin + "RadioButtonJedno\nclick " + kNielin +
                                   "ButtonOK\nclick TFormDane.CofnijBelki\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Bajty("NPD"), przed);
}

// With the prompter on, the dialog opens with its prompter text after the
// command's own; "?" and Backspace on OK each show the dialog's advice (a
// hint window to close), and "Anuluj" then leaves no non-linear supports.
TEST_F(BelkaNaPodporachJednostronnych, PrompterQuestionMarkAndBackspaceShowTheAdvice) {
  fs::copy_file(fs::path(QD6_SOURCE_DIR) / "data" / PlikPorad, folder_ / "bin" / PlikPorad);
  const std::string pomoc = "click TFormHelp.ButtonOk\n";
  const std::size_t z = polecenie.find("click TFormDane.ZadajNielinP"), m = polecenie.find("mouse");
  const std::string menu = polecenie.substr(0, z), komenda = polecenie.substr(z, m - z), wybor = polecenie.substr(m);
  ASSERT_EQ(Uruchom("Tobrin6", menu + "click TFormDane.PokazSuflera\nexpect TFormDane.PokazSuflera 1\n" + komenda + pomoc +
                                   wybor + pomoc + "click " + kNielin + "SpeedButtonHelp\n" + pomoc + "key " + kNielin +
                                   "ButtonOK Back\n" + pomoc + "click " + kNielin + "SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_TRUE(Rekordy<TPodporaNieliniowa>(E().Pliki().NPD).empty());
}

}  // namespace
}  // namespace qd6::edytor::test
