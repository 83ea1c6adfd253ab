// The arrows beside "Fragment" and what they step through: shown only while
// one item of a series is shown, the series tried one after another on a
// click, the plate and its beam types of "Płyta/Belka", and the outline of
// the one section shown in the panel at the top right of the sketch. The
// real Tobrin6 is driven by a script and the fragment it shows is saved to
// .FRA and read back; the window in the test's process where the section
// panel is looked at.
//
// The portal frame of the example: bars 1 (left column), 2 (beam) and
// 3 (right column); here the columns are of section 1 "Słup" and the beam
// of section 2 "Rygiel".
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/plik_tekstowy.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_plikow.h"
#include "common/zadanie.h"
#include "editor/okno/edycja/fragmenty_okna.h"
#include "editor/okno/edycja/tests/fragmenty_testowe.h"
#include "editor/okno/przekroje/tests/plyta_dwoch_grubosci.h"
#include "platform/tests/uruchom_program.h"
#include "ui/aplikacja.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

const char* const kZapiszStrzalkiFragmentu =
    "click TFormDane.ZapiszFragment\n"
    "click TFormOpisFrag.BitBtnZapisz\n";

class StrzalkiFragmentu : public FragmentyTestowe {
 protected:
  void SetUp() override {
    FragmentyTestowe::SetUp();
    ASSERT_NO_FATAL_FAILURE(PrzekrojeSlupaIRygla());
  }
  void ZapisaneFragmenty(const std::vector<std::string>& linie) {
    ASSERT_TRUE(ZapiszPlikTekstowy((folder_ / "Test.FRA").string(), linie));
  }
  // Section 1 drawn by the section program: a rectangle 100 mm wide and
  // 300 mm deep about its centroid (the header record, then one part of
  // four corners and the closing point).
  void ZarysSlupa() {
    std::vector<TPrzekroj> prz;
    ASSERT_EQ(E().Pliki().PRZ.CzytajWszystkie(prz), StanPliku::Ok);
    prz[0].MaZarys = 1;
    ASSERT_EQ(E().Pliki().PRZ.ZapiszWszystkie(prz), StanPliku::Ok);
    TRekordPrzekrojuPlik n{}, k{};
    n.UstawRodzajPrzekroju(StronaPrzekroju::Proste);
    const double rogi[5][2] = {{-50, -150}, {50, -150}, {50, 150}, {-50, 150}, {-50, -150}};
    for (int i = 0; i < 5; ++i) k.Zarys[i] = {rogi[i][0], rogi[i][1]};
    k.LiczbaPunktow = 5;
    PlikZadania opis(E().zadanie.PlikWFolderze(NazwaPlikuNumerowana(E().zadanie.Nazwa, 1)),
                     sizeof(TRekordPrzekrojuPlik));
    ASSERT_EQ(opis.ZapiszWszystkie(std::vector<TRekordPrzekrojuPlik>{n, k}), StanPliku::Ok);
  }
};

// The arrows are there only while one item of a series is shown: two or
// more saved fragments with one of them shown, one section kept; not for
// a file of one saved fragment, two sections kept, one section removed,
// nor once the Fragment menu opens again.
TEST_F(StrzalkiFragmentu, ArrowsAreShownOnlyWhileOneItemOfASeriesIsShown) {
  struct Przypadek {
    const char* nazwa;
    std::vector<std::string> fra;
    std::string skrypt;
    bool strzalki;
  };
  const std::vector<std::string> jeden{"Rygiel", "12", "B0", "B1", "B0"};
  const std::vector<std::string> dwa{"Rygiel", "12", "B0", "B1", "B0", "Prawy", "16", "B0", "B0", "B1"};
  const std::string zapisany = "click TFormDane.SpeedButtonFrag\nclick TFormDane.ZapisanyFragment1\n";
  const std::string przekroje = "click TFormDane.FragPrz\n";
  const Przypadek przypadki[] = {
      {"JedenZapisany", jeden, zapisany, false},
      {"DwaZapisane", dwa, zapisany, true},
      {"MenuOtwarteZnow", dwa, zapisany + "click TFormDane.SpeedButtonFrag\n", false},
      {"JedenPrzekroj", {}, przekroje + "click TFormFragMat.ButtonOK\n", true},
      {"DwaPrzekroje", {}, przekroje + "tick TFormFragMat.CheckListBoxMater 2.Rygiel\nclick TFormFragMat.ButtonOK\n",
       false},
      {"PrzekrojUsuniety", {}, przekroje + "click TFormFragMat.RadioButtonUsun\nclick TFormFragMat.ButtonOK\n", false},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    std::filesystem::remove(folder_ / "Test.FRA");
    if (!p.fra.empty()) { ASSERT_NO_FATAL_FAILURE(ZapisaneFragmenty(p.fra)); }
    const int kod = Uruchom(p.skrypt + "click TFormDane.UpDownPrz up\n");
    if (p.strzalki) {
      EXPECT_EQ(kod, 0) << wynik_.Bledy;
    } else {
      EXPECT_NE(kod, 0);
      EXPECT_NE(wynik_.Bledy.find("UpDownPrz nie jest widoczna"), std::string::npos) << wynik_.Bledy;
    }
  }
}

// One click tries the series one after another: stepping from the saved
// fragment "Prawy" (kind 16) round to "Rygiel", saved as a fragment by
// sections (kind 8), reads it and then at once steps the sections, from
// none to section 1 (the columns). The next click steps the saved
// fragments again, from the first to the second, "Prawy", and takes no
// section step (its kind is 16).
TEST_F(StrzalkiFragmentu, ASavedFragmentBySectionsIsFollowedByOneSectionStep) {
  const std::vector<std::string> fra{"Rygiel", "8", "B0", "B1", "B0", "Prawy", "16", "B0", "B0", "B1"};
  ASSERT_NO_FATAL_FAILURE(ZapisaneFragmenty(fra));
  const std::string przed = Fra();
  ASSERT_EQ(Uruchom("click TFormDane.SpeedButtonFrag\nclick TFormDane.ZapisanyFragment2\n"
                    "click TFormDane.UpDownPrz up\n" +
                    std::string(kZapiszStrzalkiFragmentu) + "click TFormDane.UpDownPrz up\n" + kZapiszStrzalkiFragmentu),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Fra(), przed +
                       "Fragment nr 3\r\n8\r\nB1\r\nB0\r\nB1\r\n"
                       "Fragment nr 4\r\n16\r\nB0\r\nB0\r\nB1\r\n");
}

// One section kept: the section display points at it and its outline
// stands in the panel at the top right of the sketch, the rectangle
// 100 × 300 mm scaled to the 125-pixel box less its 15-pixel margins:
// 95/300 px/mm, so 31,7 × 95 px. Section 2 has no outline: the arrows step
// to it and the panel goes; the Fragment menu hides panel and arrows.
TEST_F(StrzalkiFragmentu, TheOneSectionShownHasItsOutlineInThePanel) {
  ASSERT_NO_FATAL_FAILURE(ZarysSlupa());
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  FragmentyOkna& fr = *f.Fragmenty;
  ASSERT_FALSE(fr.PanelPrz.Visible());
  ASSERT_FALSE(fr.UpDownPrz.Visible());
  ui::App().ModalHandler = [](ui::Form& okno) {
    if (auto* d = dynamic_cast<TFormFragMat*>(&okno)) d->ButtonOK.Click();
  };
  auto& c = dynamic_cast<ui::RecordingCanvas&>(fr.PaintBoxPrz.Canvas());
  c.Clear();
  fr.FragPrz.Click();
  ui::App().ModalHandler = nullptr;
  EXPECT_EQ(f.SpeedButtonFrag.Caption(), "1.Słup");
  EXPECT_TRUE(fr.UpDownPrz.Visible());
  ASSERT_TRUE(fr.PanelPrz.Visible());
  EXPECT_EQ(fr.PanelPrz.Left() + fr.PanelPrz.Width(), f.PanelSzkic.Width());
  EXPECT_EQ(fr.PanelPrz.Top(), 0);
  EXPECT_EQ(E().NumerPrzekroju, 1);
  EXPECT_EQ(E().Przekroje.PretyPrzekroju, (std::vector<std::int32_t>{1, 3}));
  const ui::DrawOp* zarys = nullptr;
  for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Polygon))
    if (o->Points.size() >= 4) zarys = o;
  ASSERT_NE(zarys, nullptr);
  int xmin = 1000, xmax = -1000, ymin = 1000, ymax = -1000;
  for (const ui::TPoint& p : zarys->Points) {
    xmin = std::min(xmin, p.X), xmax = std::max(xmax, p.X);
    ymin = std::min(ymin, p.Y), ymax = std::max(ymax, p.Y);
  }
  EXPECT_NEAR(xmax - xmin, 31.7, 1.0);
  EXPECT_NEAR(ymax - ymin, 95, 1.0);

  fr.UpDownPrz.UserClick(ui::btNext);
  EXPECT_EQ(f.SpeedButtonFrag.Caption(), "2.Rygiel");
  EXPECT_FALSE(fr.PanelPrz.Visible());
  fr.UpDownPrz.UserClick(ui::btNext);
  EXPECT_TRUE(fr.PanelPrz.Visible());
  f.SpeedButtonFrag.Click();
  EXPECT_FALSE(fr.PanelPrz.Visible());
  EXPECT_FALSE(fr.UpDownPrz.Visible());
  EXPECT_EQ(f.SpeedButtonFrag.Caption(), "Fragment");
}

// A plate of two unit squares: element 1 the plate itself, element 2 a
// place of beam type 1 "Żebro"; beam type 2 "Podciąg" has no place.
class BelkiFragmentu : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_NO_FATAL_FAILURE(ZapiszPlyteDwochGrubosci(folder_.string(), false));
    Zadanie z;
    PrzypiszPlikiZadania(z, folder_.string(), "Test");
    std::vector<TElementPlaski> el;
    ASSERT_EQ(z.Pliki.PLY.CzytajWszystkie(el), StanPliku::Ok);
    el[1].BelkaWPlycie = 1;
    ASSERT_EQ(z.Pliki.PLY.ZapiszWszystkie(el), StanPliku::Ok);
    std::vector<TBelkaWPlycie> b(2);
    b[0].Nazwa.Ustaw("Żebro");
    b[1].Nazwa.Ustaw("Podciąg");
    ASSERT_EQ(z.Pliki.BLP.ZapiszWszystkie(b), StanPliku::Ok);
  }
  int Uruchom(const std::string& skrypt) {
    wynik_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), skrypt);
    return wynik_.Kod;
  }
  std::string Fra() {
    std::ifstream f(folder_ / "Test.FRA", std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  testy::WynikProgramu wynik_;
};

// "1.Żebro" shows its place alone (kind 1); up steps to "2.Podciąg",
// which has no place: the message, and the beam stays shown; up again
// goes round to "Tylko płyta", the element of no beam; down from it goes
// round to the last type again.
TEST_F(BelkiFragmentu, PlateAndBeamTypesShownOneByOne) {
  const std::string brak = "answer \"Brak elementów do pokazania\" OK\n";
  ASSERT_EQ(Uruchom("click TFormDane.SpeedButtonFrag\nclick TFormDane.PlytaBelka2\n" + std::string(kZapiszStrzalkiFragmentu) +
                    "click TFormDane.UpDownPrz up\n" + brak + kZapiszStrzalkiFragmentu + "click TFormDane.UpDownPrz up\n" + kZapiszStrzalkiFragmentu +
                    "click TFormDane.UpDownPrz down\n" + brak + kZapiszStrzalkiFragmentu),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Fra(),
            "Fragment nr 1\r\n1\r\nP0\r\nP1\r\n"
            "Fragment nr 2\r\n1\r\nP0\r\nP1\r\n"
            "Fragment nr 3\r\n1\r\nP1\r\nP0\r\n"
            "Fragment nr 4\r\n1\r\nP1\r\nP0\r\n");
  // Without beam types the item is not offered.
  std::filesystem::remove(folder_ / "Test.BLP");
  EXPECT_NE(Uruchom("click TFormDane.SpeedButtonFrag\nclick TFormDane.PlytaBelka1\n"), 0);
  EXPECT_NE(wynik_.Bledy.find("PlytaBelka1"), std::string::npos) << wynik_.Bledy;
}

}  // namespace
}  // namespace qd6::edytor::test
