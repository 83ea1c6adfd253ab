// Elastic supports from a text file in the real Tobrin6: "Podpory z
// pliku..", the file, "Plik z podatnymi podporami" attaching each support
// to the nearest node within the distance given; then the editor's calculate
// command and the real Kalder6 on the supports stored in .PTX.
#include <fstream>

#include "common/liczby.h"

#include "editor/okno/okno_dane.h"
#include "ui/canvas_recording.h"
#include "editor/okno/widok.h"
#include "editor/okno/podpory/dialog_edycja_pdp.h"
#include "editor/okno/podpory/podpory_okna.h"
#include "ui/aplikacja.h"
#include "editor/okno/podpory/tests/okno_podpor_test.h"
#include "solver/tests/droga/wyniki.h"

namespace qd6::edytor::test {
namespace {

class PodporyZPlikuOkno : public OknoPodpor {
 protected:
  void SetUp() override {
    OknoPodpor::SetUp();
    ASSERT_NO_FATAL_FAILURE(ProgramyZastepcze());
  }
  // Supports from a file at the nodes given: a 10 kN/mm spring along Z,
  // rigid in every other direction, no limits.
  static std::vector<TOpisPodpory> SprezynyZ(std::initializer_list<std::int32_t> wezly) {
    std::vector<TOpisPodpory> ptx;
    for (std::int32_t w : wezly) {
      TOpisPodpory o{};
      o.Wezel = w;
      for (int k = 0; k < 6; ++k) o.Sztywnosci[k] = -1, o.GraniceDodatnie[k] = o.GraniceUjemne[k] = -1;
      o.Sztywnosci[2] = 10;
      ptx.push_back(o);
    }
    return ptx;
  }
  // The calculate command and the real Kalder6. Springs from a file are no
  // supports to the check of horizontal support: its question is answered.
  void Oblicz() {
    ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.SpeedButtonOblicz\n"
                                 "answer \"Nie ma obciążenia ciężarem własnym\" OK\n"
                                 "click TFormOblicz.ButtonOK\n"
                                 "answer \"Brak podparcia poziomego\" Tak\n"),
              0)
        << wynik_.Bledy;
    ASSERT_EQ(Uruchom("Kalder6", "click TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
  }
};

// A 6 m beam (nodes 1, 2, 3 at x = 0, 3, 6) under 10 kN down at node 2,
// with an ordinary support at node 1. The file puts a support 4 mm from
// node 1 and one 4 mm from node 3 (rigid but for a 10 kN/mm spring along
// Z), and one at x = 100 m, beyond the 0,01 m allowed: it is left out and
// counted. Node 1 loses its ordinary support (.POD goes with it). By
// symmetry each spring carries P/2 = 5 kN and sinks by 5/10 = 0,5 mm. The
// support icons, switched off before, are on again after the reading.
TEST_F(PodporyZPlikuOkno, SpringsFromTheFileCarryTheBeam) {
  TPodpora s{};
  s.Wezel = 1, s.Typ = 1;
  for (auto& k : s.Stopnie) k = 1;
  ASSERT_NO_FATAL_FAILURE(ZapiszBelke(2, 3, 0.4, {s}, 2, -10));
  {
    TTypPodpory t{};
    t.Rodzaj = TRodzajPodpory::Sztywna;
    for (auto& k : t.Stopnie) k = 1;
    ASSERT_EQ(E().Pliki().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{t}), StanPliku::Ok);
  }
  const std::string plik = (folder_ / "sprezyny.txt").string();
  {
    std::ofstream f(plik, std::ios::binary);
    f << "Sprezyny pali\r\n"
         "1 0,004 0 0 -1 -1 10 -1 -1 -1\r\n"
         "2 6 0 -0,004 -1 -1 10 -1 -1 -1\r\n"
         "3 100 0 0 -1 -1 10 -1 -1 -1\r\n";
  }
  const std::string d = "TFormPdpTxt.";
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.PokazIkonyPodpor\nexpect TFormDane.PokazIkonyPodpor 0\n"
                               "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\n"
                               "click TFormDane.PodporyPlik\nfile TFormDane.OpenDialogPodpory " + plik +
                                   "\nexpect " + d + "LabelLiczba Podpór w pliku: 3\nset " + d + "EditOdl 0,01 m\nclick " +
                                   d + "ButtonOK\nanswer \"Liczba opuszczonych podpór: 1\" OK\n"
                                   "expect TFormDane.PokazIkonyPodpor 1\n"),
            0)
      << wynik_.Bledy;
  const auto ptx = Rekordy<TOpisPodpory>(E().Pliki().PTX);
  ASSERT_EQ(ptx.size(), 2u);
  EXPECT_EQ(ptx[0].Wezel, 1);
  EXPECT_EQ(ptx[1].Wezel, 3);
  for (const TOpisPodpory& o : ptx) {
    EXPECT_EQ(o.Sztywnosci[2], 10);
    EXPECT_EQ(o.Sztywnosci[0], -1);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(o.GraniceDodatnie[k], -1);
  }
  EXPECT_FALSE(Istnieje("POD"));
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  EXPECT_EQ(h.LiczbaPodpor, 0);
  EXPECT_EQ(h.LiczbaOpisowPodpor, 2);

  ASSERT_NO_FATAL_FAILURE(Oblicz());
  const droga::Wyniki r(folder_, 1);
  for (int n : {1, 3}) {
    SCOPED_TRACE("node " + std::to_string(n));
    EXPECT_NEAR(r.R(n, 2), 5, 1e-6);
    EXPECT_NEAR(r.U(n, 2), -0.0005, 1e-9);
  }
}

// An existing .PTX and the answer "Nie" to "Dodać nowe?": nothing is
// written and the dialog stays open until "Anuluj".
TEST_F(PodporyZPlikuOkno, ExistingDescriptionsAreKeptOnNo) {
  ASSERT_NO_FATAL_FAILURE(ZapiszBelke(2, 3, 0.4, {}, 2, -10));
  TOpisPodpory o{};
  o.Wezel = 2, o.Sztywnosci[2] = 5;
  ASSERT_EQ(E().Pliki().PTX.ZapiszWszystkie(std::vector<TOpisPodpory>{o}), StanPliku::Ok);
  const std::string przed = Bajty("PTX");
  const std::string plik = (folder_ / "sprezyny.txt").string();
  { std::ofstream(plik) << "T\n1 0 0 0 1 1 1\n"; }
  const std::string d = "TFormPdpTxt.";
  ASSERT_EQ(Uruchom("Tobrin6", "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\n"
                               "click TFormDane.PodporyPlik\nfile TFormDane.OpenDialogPodpory " + plik + "\nclick " +
                                   d + "ButtonOK\nanswer \"Opis podpór już jest\" Nie\nclick " + d +
                                   "SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Bajty("PTX"), przed);
}

// The same beam on two springs of 10 kN/mm stored in .PTX (rigid in every
// other direction). "Edytuj" and a click on node 1, then on node 3: each
// dialog shows the Z spring and "Sztywna" for the rigid X; Z set to 20 and
// the rest left as shown. The records hold 20 and keep −1 (rigid) for X;
// calculated, each spring carries P/2 = 5 kN and sinks by 5/20 = 0,25 mm.
TEST_F(PodporyZPlikuOkno, SpringEditedInItsDialogIsStoredAndCalculated) {
  ASSERT_NO_FATAL_FAILURE(ZapiszBelke(2, 3, 0.4, {}, 2, -10));
  std::vector<TOpisPodpory> ptx = SprezynyZ({1, 3});
  ASSERT_EQ(E().Pliki().PTX.ZapiszWszystkie(ptx), StanPliku::Ok);
  TNaglowekZadania& h = E().Naglowek();
  h.LiczbaOpisowPodpor = 2;
  ASSERT_EQ(ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  std::vector<ui::TPoint> px;
  {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    px = E().Widok.PunktyWezlow;
  }
  ASSERT_EQ(px.size(), 3u);
  const std::string d = "TFormEdycjaPdp.";
  std::string skrypt;
  for (int w : {1, 3})
    skrypt += "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\nclick TFormDane.EdytujPodp\n"
              "mouse TFormDane.PaintBoxSzkic click " +
              std::to_string(px[w - 1].X) + " " + std::to_string(px[w - 1].Y) + "\nexpect " + d +
              "EditZ 10 kN/mm\nexpect " + d + "EditX Sztywna\nset " + d + "EditZ 20\nclick " + d + "ButtonOK\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  const auto zapis = Rekordy<TOpisPodpory>(E().Pliki().PTX);
  ASSERT_EQ(zapis.size(), 2u);
  for (const TOpisPodpory& o : zapis) {
    EXPECT_EQ(o.Sztywnosci[2], 20);
    EXPECT_EQ(o.Sztywnosci[0], -1);
    EXPECT_EQ(o.Sztywnosci[5], -1);
  }

  ASSERT_NO_FATAL_FAILURE(Oblicz());
  const droga::Wyniki r(folder_, 1);
  for (int n : {1, 3}) {
    SCOPED_TRACE("node " + std::to_string(n));
    EXPECT_NEAR(r.R(n, 2), 5, 1e-6);
    EXPECT_NEAR(r.U(n, 2), -0.00025, 1e-9);
  }
}

// The small fields of "Plik z podatnymi podporami": 0,05 and Enter shows
// "0,05 m", five down-arrows of 0,01 m stop at 0,01 m; two up-arrows on the
// angle give 20°; the factor's down-arrow gives 0,9 and scales nothing,
// 0,5 and Enter shows it with two decimals in the editor's number format
// and halves the Z spring of 10 kN/mm. OK puts
// the support (at node 1, within 0,01 m) into .PTX with 5 kN/mm.
TEST_F(PodporyZPlikuOkno, SmallFieldsKeepTheirStepsAndUnits) {
  ASSERT_NO_FATAL_FAILURE(ZapiszBelke(2, 3, 0.4, {}, 2, -10));
  const std::string plik = (folder_ / "sprezyny.txt").string();
  { std::ofstream(plik) << "T\n1 0 0 0 -1 -1 10\n"; }
  const std::string d = "TFormPdpTxt.";
  std::string skrypt = "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\n"
                       "click TFormDane.PodporyPlik\nfile TFormDane.OpenDialogPodpory " + plik + "\nset " + d +
                       "EditOdl 0,05\nkey " + d + "EditOdl Enter\nexpect " + d + "EditOdl 0,05 m\n";
  for (int i = 0; i < 5; ++i) skrypt += "click " + d + "UpDownOdl down\n";
  skrypt += "expect " + d + "EditOdl 0,01 m\nclick " + d + "UpDownAl up\nclick " + d + "UpDownAl up\nexpect " + d +
            "EditAl 20°\nclick " + d + "UpDownred down\nexpect " + d + "EditRed 0,9\nset " + d +
            "EditRed 0,5\nkey " + d + "EditRed Enter\nexpect " + d + "EditRed " + FormatujLiczbe(StanEdytora().Liczby, 2, 0.5) + "\nclick " + d + "ButtonOK\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy;
  const auto ptx = Rekordy<TOpisPodpory>(E().Pliki().PTX);
  ASSERT_EQ(ptx.size(), 1u);
  EXPECT_EQ(ptx[0].Wezel, 1);
  EXPECT_EQ(ptx[0].Sztywnosci[2], 5);
  EXPECT_EQ(ptx[0].Sztywnosci[0], -1);
}

// The stiffness dialog's arrows and Enter on the beam's spring at node 1
// (rigid along X, 10 kN/mm along Z): the up arrow on "Sztywna" gives
// 1 kN/mm and the down arrow 0 kN/mm, never below; "Sztywna" puts the text
// back; 15 typed along Z and Enter shows "15 kN/mm", a rotation 2,5 and
// Enter "2,5 kNm/°". "Anuluj" leaves .PTX as it was.
TEST_F(PodporyZPlikuOkno, ArrowsAndEnterWriteTheStiffnessWithItsUnit) {
  ASSERT_NO_FATAL_FAILURE(ZapiszBelke(2, 3, 0.4, {}, 2, -10));
  TOpisPodpory o{};
  o.Wezel = 1;
  for (int k = 0; k < 6; ++k) o.Sztywnosci[k] = -1, o.GraniceDodatnie[k] = o.GraniceUjemne[k] = -1;
  o.Sztywnosci[2] = 10;
  ASSERT_EQ(E().Pliki().PTX.ZapiszWszystkie(std::vector<TOpisPodpory>{o}), StanPliku::Ok);
  TNaglowekZadania& h = E().Naglowek();
  h.LiczbaOpisowPodpor = 1;
  ASSERT_EQ(ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  const std::string ptx = Bajty("PTX");
  std::vector<ui::TPoint> px;
  {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    px = E().Widok.PunktyWezlow;
  }
  const std::string d = "TFormEdycjaPdp.";
  // Zero as the editor's value format writes it.
  const std::string zero = FormatujWartosc(StanEdytora().Liczby, 0, 4, 4, 0.0) + " kN/mm";
  ASSERT_EQ(Uruchom("Tobrin6", "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\n"
                               "click TFormDane.EdytujPodp\nmouse TFormDane.PaintBoxSzkic click " +
                                   std::to_string(px[0].X) + " " + std::to_string(px[0].Y) + "\nexpect " + d +
                                   "EditX Sztywna\nclick " + d + "UpDownX up\nexpect " + d + "EditX 1 kN/mm\nclick " +
                                   d + "SpeedButtonX\nexpect " + d + "EditX Sztywna\nclick " + d +
                                   "UpDownX down\nexpect " + d + "EditX " + zero + "\nclick " + d +
                                   "UpDownX down\nexpect " + d + "EditX " + zero + "\nset " + d + "EditZ 15\nkey " + d +
                                   "EditZ Enter\nexpect " + d + "EditZ 15 kN/mm\nset " + d + "EditXx 2,5\nkey " + d +
                                   "EditXx Enter\nexpect " + d + "EditXx 2,5 kNm/°\nclick " + d +
                                   "SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Bajty("PTX"), ptx);
}

// The directions the stiffness dialog offers by model type (the table of
// the dialog's description, not the code's), and the field that has the
// focus as it opens with the settings' focus on OK off: the first shown.
struct KierunkiTypu {
  const char* nazwa;
  std::uint8_t typ;
  const char* pokazane;  // X, Y, Z, Xx, Yy, Zz as 1 shown, 0 hidden
  int pierwsze;          // index of the field focused
};

class KierunkiSztywnosci : public PodporyZPlikuOkno, public ::testing::WithParamInterface<KierunkiTypu> {};

TEST_P(KierunkiSztywnosci, OnlyTheModelsDirectionsAreShown) {
  const KierunkiTypu& p = GetParam();
  TOpisPodpory o{};
  for (double& k : o.Sztywnosci) k = -1;
  TFormEdycjaPdp d(StanEdytora(), o, p.typ);
  const ui::Control* etykiety[6] = {&d.LabelX, &d.LabelY, &d.LabelZ, &d.LabelXx, &d.LabelYy, &d.LabelZz};
  ui::Edit* pola[6] = {&d.EditX, &d.EditY, &d.EditZ, &d.EditXx, &d.EditYy, &d.EditZz};
  std::string widac;
  const ui::WinControl* fokus = nullptr;
  ui::App().ModalHandler = [&](ui::Form& f) {
    for (const ui::Control* c : etykiety) widac += c->Visible() ? '1' : '0';
    fokus = f.ActiveControl();
    f.SetModalResult(ui::mrAbort);
  };
  d.ShowModal();
  ui::App().ModalHandler = nullptr;
  EXPECT_EQ(widac, p.pokazane);
  EXPECT_EQ(fokus, pola[p.pierwsze]);
}

INSTANTIATE_TEST_SUITE_P(
    TypyModelu, KierunkiSztywnosci,
    ::testing::Values(KierunkiTypu{"Typ1", 1, "101000", 0}, KierunkiTypu{"Typ3", 3, "110001", 0},
                      KierunkiTypu{"Typ5", 5, "001110", 2}, KierunkiTypu{"Typ6", 6, "111111", 0},
                      KierunkiTypu{"Typ9", 9, "001110", 2}, KierunkiTypu{"Typ10", 10, "111111", 0}),
    [](const ::testing::TestParamInfo<KierunkiTypu>& i) { return std::string(i.param.nazwa); });

// Limits of supports given by their stiffnesses ("Zadaj parametry" with
// .PTX): a 6 m beam with an ordinary support at node 2 and springs at nodes
// 1 and 3, node 3 free along X. A window over the whole beam picks all
// three; "Kierunek X" is not offered (node 3 has no X spring), so "Kierunek
// Y" opens checked. Z limited with two zero limits: the warning, and both
// records get plus 0 and minus 100 kN along Z. Then Y one-sided with plus
// 5 kN: only its plus limit is written, its minus limit stays "none" (-1),
// and every other limit keeps its -1. Node 2 has no record and gets none.
TEST_F(PodporyZPlikuOkno, LimitsOfSpringsFromAFileGoToTheirRecords) {
  TPodpora s{};
  s.Wezel = 2, s.Typ = 1;
  for (auto& k : s.Stopnie) k = 1;
  ASSERT_NO_FATAL_FAILURE(ZapiszBelke(2, 3, 0.4, {s}, 2, -10));
  {
    TTypPodpory t{};
    t.Rodzaj = TRodzajPodpory::Sztywna;
    for (auto& k : t.Stopnie) k = 1;
    ASSERT_EQ(E().Pliki().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{t}), StanPliku::Ok);
  }
  std::vector<TOpisPodpory> ptx;
  for (std::int32_t w : {1, 3}) {
    TOpisPodpory o{};
    o.Wezel = w;
    for (int k = 0; k < 6; ++k) o.Sztywnosci[k] = -1, o.GraniceDodatnie[k] = o.GraniceUjemne[k] = -1;
    o.Sztywnosci[2] = 10;
    if (w == 3) o.Sztywnosci[0] = 0;
    ptx.push_back(o);
  }
  ASSERT_EQ(E().Pliki().PTX.ZapiszWszystkie(ptx), StanPliku::Ok);
  TNaglowekZadania& h = E().Naglowek();
  h.LiczbaOpisowPodpor = 2;
  ASSERT_EQ(ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  const std::string d = "TFormNielinPdpTx.";
  const std::string wybor =
      "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\nclick TFormDane.ZadajNielinP\n"
      "mouse TFormDane.PaintBoxSzkic down 1 1\nmouse TFormDane.PaintBoxSzkic up 1900 1400\n";
  ASSERT_EQ(Uruchom("Tobrin6", wybor + "expect " + d + "RadioButtonX 0\nexpect " + d + "RadioButtonY 1\nexpect " +
                                   d + "EditMinus 100 kN\nset " + d + "RadioButtonZ 1\nset " + d +
                                   "RadioButtonOgran 1\nset " + d + "EditPlus 0\nset " + d + "EditMinus 0\nclick " +
                                   d + "ButtonOK\nanswer \"Nie mogą być dwa zera\" OK\n"
                                   "click TFormDane.SpeedButtonZakoncz\n" +
                                   wybor + "set " + d + "EditPlus 5\nclick " + d + "ButtonOK\n"
                                   "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  const auto zapis = Rekordy<TOpisPodpory>(E().Pliki().PTX);
  ASSERT_EQ(zapis.size(), 2u);
  for (const TOpisPodpory& o : zapis) {
    SCOPED_TRACE("node " + std::to_string(o.Wezel));
    for (int k = 0; k < 6; ++k) {
      const double plus = k == 2 ? 0 : k == 1 ? 5 : -1, minus = k == 2 ? 100 : -1;
      EXPECT_EQ(o.GraniceDodatnie[k], plus) << k;
      EXPECT_EQ(o.GraniceUjemne[k], minus) << k;
      EXPECT_EQ(o.Sztywnosci[k], k == 2 ? 10 : (o.Wezel == 3 && k == 0) ? 0 : -1) << k;
    }
  }
  EXPECT_FALSE(Istnieje("NPD"));
}

// A task whose only supports come from a file (the header counts no
// ordinary support, two supports from a file): "Zadaj parametry" is offered
// and gives the springs their limits. Z one-sided with plus 3 kN: both
// records take plus 3 along Z, the minus limit stays "none" (-1).
TEST_F(PodporyZPlikuOkno, LimitsAreGivenWhereEverySupportComesFromAFile) {
  ASSERT_NO_FATAL_FAILURE(ZapiszBelke(2, 3, 0.4, {}, 2, -10));
  std::vector<TOpisPodpory> ptx = SprezynyZ({1, 3});
  ASSERT_EQ(E().Pliki().PTX.ZapiszWszystkie(ptx), StanPliku::Ok);
  TNaglowekZadania& h = E().Naglowek();
  h.LiczbaPodpor = 0;
  h.LiczbaOpisowPodpor = 2;
  ASSERT_EQ(ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  const std::string d = "TFormNielinPdpTx.";
  ASSERT_EQ(Uruchom("Tobrin6", "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\n"
                               "click TFormDane.ZadajNielinP\nmouse TFormDane.PaintBoxSzkic down 1 1\n"
                               "mouse TFormDane.PaintBoxSzkic up 1900 1400\nset " +
                                   d + "RadioButtonZ 1\nset " + d + "EditPlus 3\nclick " + d +
                                   "ButtonOK\nclick TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  const auto zapis = Rekordy<TOpisPodpory>(E().Pliki().PTX);
  ASSERT_EQ(zapis.size(), 2u);
  for (const TOpisPodpory& o : zapis) {
    SCOPED_TRACE("node " + std::to_string(o.Wezel));
    for (int k = 0; k < 6; ++k) {
      EXPECT_EQ(o.GraniceDodatnie[k], k == 2 ? 3 : -1) << k;
      EXPECT_EQ(o.GraniceUjemne[k], -1) << k;
    }
  }
}

// "Pokaż podpory" of the non-linear supports (the sketch recorded): of the
// beam's two springs from a file only node 1 has a limit (plus 0 along Z),
// so only node 1 gets a square of ±5 pixels; the item is offered only
// while such a limit exists, and unticked it draws nothing.
TEST_F(PodporyZPlikuOkno, NodesOfSpringsWithLimitsAreMarked) {
  ASSERT_NO_FATAL_FAILURE(ZapiszBelke(2, 3, 0.4, {}, 2, -10));
  std::vector<TOpisPodpory> ptx = SprezynyZ({1, 3});
  ASSERT_EQ(E().Pliki().PTX.ZapiszWszystkie(ptx), StanPliku::Ok);
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  f.SpeedButtonMenu.SetDown(true);
  auto& menu = f.Podpory->PopupMenuPodpory;
  menu.OnPopup(&menu);
  EXPECT_FALSE(f.Podpory->PokazNielinP.Visible());
  ptx[0].GraniceDodatnie[2] = 0;
  ASSERT_EQ(E().Pliki().PTX.ZapiszWszystkie(ptx), StanPliku::Ok);
  menu.OnPopup(&menu);
  EXPECT_TRUE(f.Podpory->PokazNielinP.Visible());
  auto& plotno = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  const auto kwadraty = [&](int n) {
    const ui::TPoint q = StanEdytora().Widok.PunktyWezlow[n - 1];
    int k = 0;
    for (const ui::DrawOp* o : plotno.OfKind(ui::DrawKind::Rectangle))
      if (o->Pen.Width == 3 && o->Rect.Left == q.X - 5 && o->Rect.Top == q.Y - 5 && o->Rect.Right == q.X + 5 &&
          o->Rect.Bottom == q.Y + 5)
        ++k;
    return k;
  };
  plotno.Clear();
  f.Przerysuj();
  EXPECT_EQ(kwadraty(1), 0);
  plotno.Clear();
  f.Podpory->PokazNielinP.Click();
  EXPECT_EQ(kwadraty(1), 1);
  EXPECT_EQ(kwadraty(3), 0);
}

}  // namespace
}  // namespace qd6::edytor::test
