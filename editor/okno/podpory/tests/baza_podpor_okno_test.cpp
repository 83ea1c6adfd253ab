// The support base of the column and wall dialogs: "Zapisz" writes the
// description into a 216-byte ".slp" record in "Baza_Podpor" of the program
// folder, offered under its description code; "Czytaj" puts it back into
// the dialog; a file of the other kind or of an older form is refused.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/liczby.h"
#include "editor/geometria.h"
#include "editor/obliczenia/obliczenia.h"
#include "editor/podpory/baza_podpor.h"
#include "editor/okno/podpory/dialogi_podpor.h"
#include "editor/okno/podpory/tests/okno_podpor_test.h"
#include "ui/aplikacja.h"
#include "ui/canvas_recording.h"
#include "ui/dialogi.h"

namespace qd6::edytor::test {
namespace {

class BazaPodpor : public PlytaNaSlupach {
 protected:
  void SetUp() override {
    PlytaNaSlupach::SetUp();
    StanEdytora().Obliczenia.FolderProgramu = (folder_ / "bin").string();
    baza_ = folder_ / "bin" / "Baza_Podpor";
  }
  void TearDown() override {
    ui::App().DialogHandler = nullptr;
    PlytaNaSlupach::TearDown();
  }
  // The next file dialog: its offered name and folder kept, `plik` chosen.
  void Odpowiedz(const std::filesystem::path& plik) {
    ui::App().DialogHandler = [this, plik](ui::CommonDialog& d) {
      auto& o = static_cast<ui::OpenDialog&>(d);
      proponowany_ = o.FileName;
      folderDialogu_ = o.InitialDir;
      o.Accept(plik.string());
      return true;
    };
  }
  std::filesystem::path baza_;
  std::string proponowany_, folderDialogu_;
};

// A 0,4 × 0,4 m column 3,5 m high, no hinges, of the class chosen (its
// text without "/" in the code), with a footing of 20 MPa/m and 1,2 × 1,5 m.
TEST_F(BazaPodpor, ColumnIsSavedUnderItsCodeAndReadBack) {
  std::string klasa;
  {
    TFormSlup d(E());
    ASSERT_FALSE(d.SpeedButtonCzytaj.Visible()) << "no base folder yet";
    ASSERT_GE(d.ComboBoxEd.ItemIndex(), 0);
    klasa = d.ComboBoxEd.Text();
    d.EditOpis.SetText("");
    d.EditHd.SetText("3,5 m");
    d.EditXd.SetText("0,4 m");
    d.EditYd.SetText("0,4 m");
    d.CheckBoxFund.SetChecked(true);
    d.EditCo.SetText("20 MPa/m");
    d.EditXf.SetText("1,2 m");
    d.EditYf.SetText("1,5 m");
    Odpowiedz(baza_ / "slup.slp");
    d.SpeedButtonZapisz.Click();
    EXPECT_EQ(d.EditOpis.Text(), "Słup 3,5/0,4/0,4");
  }
  std::string kod = klasa;
  kod.erase(std::remove(kod.begin(), kod.end(), '/'), kod.end());
  EXPECT_EQ(proponowany_, "SL_40x40_" + kod + "_350_11.slp");
  EXPECT_EQ(std::filesystem::path(folderDialogu_), baza_);
  ASSERT_EQ(std::filesystem::file_size(baza_ / "slup.slp"), 216u);
  TOpisSlupaSciany r{};
  ASSERT_EQ(CzytajOpisPodpory((baza_ / "slup.slp").string(), r), StanPliku::Ok);
  EXPECT_EQ(r.Opis.Tekst(), "Słup 3,5/0,4/0,4");
  EXPECT_EQ(r.Slup, 1);
  EXPECT_EQ(r.Nad, 0);
  EXPECT_EQ(r.Fundament, 1);
  EXPECT_EQ(r.WysokoscDolna, 3.5);
  EXPECT_EQ(r.DolnyX, 0.4);
  EXPECT_EQ(r.DolnyY, 0.4);
  EXPECT_EQ(r.ModulC, 20);
  EXPECT_EQ(r.FundamentX, 1.2);
  EXPECT_EQ(r.FundamentY, 1.5);
  EXPECT_EQ(r.WysokoscGorna, 0.0) << "no column above: its fields stay 0";
  EXPECT_EQ(r.KlasaDolna.Tekst(), klasa.substr(0, 6));

  TFormSlup d(E());
  ASSERT_TRUE(d.SpeedButtonCzytaj.Visible());
  d.EditHd.SetText("5 m");
  d.CheckBoxFund.SetChecked(false);
  Odpowiedz(baza_ / "slup.slp");
  d.SpeedButtonCzytaj.Click();
  EXPECT_EQ(d.EditOpis.Text(), "Słup 3,5/0,4/0,4");
  EXPECT_TRUE(d.CheckBoxFund.Checked());
  d.ButtonOK.Click();
  const TTypPodpory t = d.Typ();
  EXPECT_EQ(t.DolnaWysokosc, 3.5);
  EXPECT_EQ(t.ModulC, 20);
  EXPECT_EQ(t.FundamentX, 1.2);
  EXPECT_EQ(t.FundamentY, 1.5);
}

// A wall saved with an empty description takes "Ściana 3,5/0,25"; read into
// the column dialog it is refused, and a file of another size is "Stara
// postać pliku"; neither changes the dialog.
TEST_F(BazaPodpor, WallFileIsNoColumnAndAShortFileIsOld) {
  {
    TFormSciana d(E());
    d.EditOpis.SetText("");
    d.EditHd.SetText("3,5 m");
    d.EditGd.SetText("0,25 m");
    Odpowiedz(baza_ / "sciana.slp");
    d.SpeedButtonZapisz.Click();
    EXPECT_EQ(d.EditOpis.Text(), "Ściana 3,5/0,25");
  }
  EXPECT_EQ(proponowany_.substr(0, 6), "SC_25_");
  TOpisSlupaSciany r{};
  ASSERT_EQ(CzytajOpisPodpory((baza_ / "sciana.slp").string(), r), StanPliku::Ok);
  EXPECT_EQ(r.Slup, 0);
  EXPECT_EQ(r.DolnyX, 0.25);
  std::ofstream(baza_ / "stary.slp", std::ios::binary) << std::string(100, '\0');
  TFormSlup d(E());
  d.EditHd.SetText("4 m");
  Odpowiedz(baza_ / "sciana.slp");
  d.SpeedButtonCzytaj.Click();
  EXPECT_TRUE(BylKomunikat("To nie jest opis słupa"));
  Odpowiedz(baza_ / "stary.slp");
  d.SpeedButtonCzytaj.Click();
  EXPECT_TRUE(BylKomunikat("Stara postać pliku"));
  EXPECT_EQ(d.EditHd.Text(), "4 m");
  // The wall dialog takes its own file back.
  TFormSciana s(E());
  Odpowiedz(baza_ / "sciana.slp");
  s.SpeedButtonCzytaj.Click();
  EXPECT_EQ(s.EditOpis.Text(), "Ściana 3,5/0,25");
}

// The sketch of the column dialog (100 pixels wide, w = 50): the column
// (43, 64)–(57, 116) under the slab, the hatched ground (0, 115)–(100, 122)
// while there is no footing; the hinge at the foot appears as the circle
// (45, 111)–(55, 121) once ticked, and the footing (35, 115)–(65, 132) in
// place of the ground.
TEST_F(BazaPodpor, ColumnSketchFollowsTheBoxes) {
  TFormSlup d(E());
  d.CheckBoxPdD.SetChecked(false);
  d.CheckBoxFund.SetChecked(false);
  auto& c = dynamic_cast<ui::RecordingCanvas&>(d.PaintBox1.Canvas());
  auto jest = [&](ui::DrawKind k, ui::TRect r, ui::BrushStyle b) {
    for (const ui::DrawOp* o : c.OfKind(k))
      if (o->Rect.Left == r.Left && o->Rect.Top == r.Top && o->Rect.Right == r.Right && o->Rect.Bottom == r.Bottom &&
          o->Brush.Style == b)
        return true;
    return false;
  };
  c.Clear();
  d.PaintBox1.Paint();
  EXPECT_TRUE(jest(ui::DrawKind::Rectangle, {43, 64, 57, 116}, ui::bsSolid));
  EXPECT_TRUE(jest(ui::DrawKind::Rectangle, {0, 115, 100, 122}, ui::bsFDiagonal));
  EXPECT_TRUE(jest(ui::DrawKind::Rectangle, {0, 58, 100, 65}, ui::bsFDiagonal));
  EXPECT_FALSE(jest(ui::DrawKind::Ellipse, {45, 111, 55, 121}, ui::bsSolid));
  c.Clear();
  d.CheckBoxPdD.SetChecked(true);
  EXPECT_TRUE(jest(ui::DrawKind::Ellipse, {45, 111, 55, 121}, ui::bsSolid));
  c.Clear();
  d.CheckBoxFund.SetChecked(true);
  EXPECT_TRUE(jest(ui::DrawKind::Rectangle, {35, 115, 65, 132}, ui::bsSolid));
  EXPECT_FALSE(jest(ui::DrawKind::Rectangle, {0, 115, 100, 122}, ui::bsFDiagonal));
}

// "Zmień beton na" while a stored wall type is rewritten: under the PN-EN
// code it reads "Zmień beton na B*" and turns both class lists into the
// PN-B classes (9 of them, then "Inny", and "Cegła" in the lower list),
// both at the class of the task concrete's modulus (whatever the upper
// modulus shows), and hides itself; the code flag comes back when the
// dialog closes. A new wall does not offer it.
TEST_F(BazaPodpor, ConcreteCodeOfARewrittenWallIsChanged) {
  E().Beton.BetonWgEN = false;
  const double b25 = ModulSprezystosciBetonu(StanEdytora(), 3);
  E().Beton.BetonWgEN = true;
  ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(std::vector<TMaterial>{BetonZadania(16, 4, static_cast<float>(b25))}),
            StanPliku::Ok);
  {
    TFormSciana nowa(E());
    EXPECT_FALSE(nowa.SpeedButtonZmien.Visible());
  }
  {
    TFormSciana d(E());
    d.TrybPrzepisania();
    ASSERT_TRUE(d.SpeedButtonZmien.Visible());
    EXPECT_EQ(d.SpeedButtonZmien.Caption(), "Zmień beton na B*");
    d.EditEg.SetText("5000 MPa");
    d.SpeedButtonZmien.Click();
    EXPECT_FALSE(d.SpeedButtonZmien.Visible());
    EXPECT_FALSE(E().Beton.BetonWgEN);
    ASSERT_EQ(d.ComboBoxEd.Items().Count(), 11);
    EXPECT_EQ(d.ComboBoxEd.Items()[0], "B15");
    EXPECT_EQ(d.ComboBoxEd.Items()[9], "Inny");
    EXPECT_EQ(d.ComboBoxEd.Items()[10], "Cegła");
    ASSERT_EQ(d.ComboBoxEg.Items().Count(), 10);
    EXPECT_EQ(d.ComboBoxEg.Text(), "B25");
    EXPECT_EQ(d.ComboBoxEd.Text(), "B25");
  }
  EXPECT_TRUE(E().Beton.BetonWgEN);
}

}  // namespace
}  // namespace qd6::edytor::test
