// The real Tobrin6 driven by script through the "Materiał" menu: dialogs
// filled as a user fills them, bars picked on the sketch, the material file
// and the bars read back through the record layer.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "editor/okno/materialy/dialogi_materialow.h"
#include "editor/okno/materialy/dialogi_pelne.h"
#include "editor/okno/materialy/materialy_okna.h"
#include "editor/okno/przekroje/przekroje_okna.h"
#include "komunikaty/komunikat_sufler.h"
#include "editor/okno/materialy/rysunek_materialow.h"
#include "common/rejestr.h"
#include "editor/porady.h"
#include "ui/aplikacja.h"
#include "ui/bitmap.h"
#include "ui/canvas_recording.h"
#include "editor/okno/tests/okno_testowe.h"
#include "platform/tests/uruchom_program.h"

namespace qd6::edytor::test {
namespace {

class MaterialyOkna : public TestOkna {
 protected:
  // The portal frame of the examples (columns 1 and 3, beam 2) with no
  // material: the bars refer to none and .MAT is missing.
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    std::vector<TPret> p = Prety();
    for (TPret& b : p) b.Material = 0;
    ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(p), StanPliku::Ok);
    ASSERT_EQ(E().Pliki().MAT.Usun(), StanPliku::Ok);
  }
  int Uruchom(const std::string& skrypt) {
    wynik_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(),
                                   "program Tobrin6\n" + skrypt);
    return wynik_.Kod;
  }
  std::vector<TPret> Prety() {
    std::vector<TPret> v;
    EXPECT_EQ(E().Pliki().BEL.CzytajWszystkie(v), StanPliku::Ok);
    return v;
  }
  std::vector<TMaterial> Materialy() {
    std::vector<TMaterial> v;
    if (E().Pliki().MAT.Istnieje()) { EXPECT_EQ(E().Pliki().MAT.CzytajWszystkie(v), StanPliku::Ok); }
    return v;
  }
  std::string Bajty(const char* rozszerzenie) {
    std::ifstream p(folder_ / (std::string("Test.") + rozszerzenie), std::ios::binary);
    return {std::istreambuf_iterator<char>(p), {}};
  }
  void OczekujMaterialowPretow(std::vector<int> m) {
    const std::vector<TPret> p = Prety();
    ASSERT_EQ(p.size(), m.size());
    for (std::size_t b = 0; b < m.size(); ++b) EXPECT_EQ(p[b].Material, m[b]) << "bar " << b + 1;
  }
  testy::WynikProgramu wynik_;
};

// The first material, a C30/37 concrete, goes to every bar: its modulus is
// the 33 GPa of the Eurocode's table 3.1.
// Then a steel is added as material 2 and given to the beam by a window
// round the beam's middle; undo takes the bars back byte for byte.
const char* const kBeton =
    "click TFormDane.SpeedButtonMater\n"
    "click TFormDane.Beton\n"
    "choose TFormBeton.ComboBoxGat C30/37\n"
    "click TFormBeton.ButtonOK\n";
const char* const kStalNaBelke =
    "click TFormDane.SpeedButtonMater\n"
    "click TFormDane.Stal\n"
    "set TFormStal.RadioButtonNowy 1\n"
    "click TFormStal.ButtonOK\n"
    "mouse TFormDane.PaintBoxSzkic down 2 2\n"
    "mouse TFormDane.PaintBoxSzkic up 880 250\n";

TEST_F(MaterialyOkna, ConcreteGoesEverywhereSteelToThePickedBeamUndoRestores) {
  ASSERT_EQ(Uruchom(kBeton), 0) << wynik_.Bledy;
  std::vector<TMaterial> m = Materialy();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].Nazwa.Tekst(), "Beton C30/37");
  EXPECT_EQ(m[0].Norma.Tekst(), "PN-EN 1992-1-1:2008");
  EXPECT_EQ(m[0].Rodzaj, TRodzajMaterialu::BetonEN);
  EXPECT_EQ(m[0].Klasa, 5);
  EXPECT_EQ(m[0].E, 33000.0f);
  EXPECT_FLOAT_EQ(m[0].Ni, 0.2f);
  EXPECT_FLOAT_EQ(m[0].CiezarObjetosciowy, 25.0f);
  EXPECT_FLOAT_EQ(m[0].AlfaX, 1e-5f);
  OczekujMaterialowPretow({1, 1, 1});
  const std::string belPrzed = Bajty("BEL"), matPrzed = Bajty("MAT");
  const fs::path kopia = folder_ / "kopia";
  fs::create_directories(kopia);
  for (const auto& f : fs::directory_iterator(folder_))
    if (f.is_regular_file()) fs::copy_file(f.path(), kopia / f.path().filename());

  ASSERT_EQ(Uruchom(std::string(kStalNaBelke) + "click TFormDane.SpeedButtonZakoncz\n"), 0) << wynik_.Bledy;
  m = Materialy();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[1].Nazwa.Tekst(), "Stal PN-EN");
  EXPECT_EQ(m[1].E, 210000.0f);
  EXPECT_FLOAT_EQ(m[1].Ni, 0.3f);
  EXPECT_FLOAT_EQ(m[1].CiezarObjetosciowy, 77.0f);
  OczekujMaterialowPretow({1, 2, 1});

  for (const auto& f : fs::directory_iterator(kopia)) fs::copy_file(f.path(), folder_ / f.path().filename(), fs::copy_options::overwrite_existing);
  ASSERT_EQ(Uruchom(std::string(kStalNaBelke) + "click TFormDane.SpeedButtonZakoncz\nclick TFormDane.CofnijBelki\n"), 0)
      << wynik_.Bledy;
  EXPECT_EQ(Bajty("BEL"), belPrzed);
  static_cast<void>(matPrzed);  // kept for a failing run's comparison
}

// "Usuń wszystkie" asks with "Nie" first: the first answer (the one Enter
// gives) keeps both materials and the bars' references, the bars are still
// written; "Tak" clears every reference and deletes .MAT.
TEST_F(MaterialyOkna, DeletingAllMaterialsAsksWithNoFirst) {
  ASSERT_EQ(Uruchom(std::string(kBeton) + kStalNaBelke + "click TFormDane.SpeedButtonZakoncz\n"), 0) << wynik_.Bledy;
  ASSERT_EQ(Materialy().size(), 2u);
  const char* const usun = "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonMater\nclick TFormDane.UsunWszystkieMat\n";
  ASSERT_EQ(Uruchom(std::string(usun) + "answer \"Usunąć opis wszystkich materiałów?\" 1\n"), 0)
      << wynik_.Bledy << wynik_.Niewykonane;
  EXPECT_EQ(Materialy().size(), 2u);
  OczekujMaterialowPretow({1, 2, 1});
  ASSERT_EQ(Uruchom(std::string(usun) + "answer \"Usunąć opis wszystkich materiałów?\" Tak\n"), 0)
      << wynik_.Bledy << wynik_.Niewykonane;
  EXPECT_FALSE(E().Pliki().MAT.Istnieje());
  OczekujMaterialowPretow({0, 0, 0});
}

// The "Materiał" button is purple while the task has materials and turns
// blue when "Usuń wszystkie" has deleted them (answered "Tak"); "Nie"
// leaves it purple.
TEST_F(MaterialyOkna, MaterialButtonTurnsBlueWhenEveryMaterialIsDeleted) {
  ASSERT_EQ(Uruchom(std::string(kBeton) + kStalNaBelke + "click TFormDane.SpeedButtonZakoncz\n"), 0) << wynik_.Bledy;
  ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
  ASSERT_TRUE(CzytajModel(StanEdytora()));
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  EXPECT_EQ(f.SpeedButtonMater.GetFont().Color, ui::clPurple);
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  ASSERT_TRUE(f.SpeedButtonMenu.Down());
  for (const bool tak : {false, true}) {
    SCOPED_TRACE(tak ? "Tak" : "Nie");
    f.SpeedButtonMater.Click();
    odpowiedzi_.push_back(!tak);
    f.Materialy->UsunWszystkieMat.Click();
    EXPECT_EQ(E().Pliki().MAT.Istnieje(), !tak);
    EXPECT_EQ(f.SpeedButtonMater.GetFont().Color, tak ? ui::clBlue : ui::clPurple);
  }
}

// A modulus of 0 and a Poisson ratio of 0.5 typed for a concrete of the
// user's own ("Inny") are refused with the system's messages, the dialog
// stays open; "Anuluj" then leaves the task without a material file.
TEST_F(MaterialyOkna, BadModulusOrPoissonRatioIsRefusedAndNothingStored) {
  ASSERT_EQ(Uruchom("click TFormDane.SpeedButtonMater\n"
                    "click TFormDane.Beton\n"
                    "choose TFormBeton.ComboBoxGat Inny\n"
                    "set TFormBeton.EditE 0 MPa\n"
                    "click TFormBeton.ButtonOK\n"
                    "answer \"Moduł sprężystości nie może być zerem\" OK\n"
                    "set TFormBeton.EditE 30000 MPa\n"
                    "set TFormBeton.EditNi 0,5\n"
                    "click TFormBeton.ButtonOK\n"
                    "answer \"Liczba Poisson`a musi być\" OK\n"
                    "click TFormBeton.SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_FALSE(Istnieje("MAT"));
  OczekujMaterialowPretow({0, 0, 0});
}

// Timber of PN-EN 14080 GL24h with the mean density: E 11500 MPa, G 650 MPa
// and 420 kg/m³ · 9.81 = 4.12 kN/m³, the name "Drewno GL24h".
TEST_F(MaterialyOkna, GluedTimberTakesTheValuesOfItsClass) {
  ASSERT_EQ(Uruchom("click TFormDane.SpeedButtonMater\n"
                    "click TFormDane.Drewno\n"
                    "set TFormDrewno.RadioButtonENG 1\n"
                    "choose TFormDrewno.ComboBoxGat GL24h\n"
                    "set TFormDrewno.RadioButtonSred 1\n"
                    "click TFormDrewno.ButtonOK\n"),
            0)
      << wynik_.Bledy;
  const std::vector<TMaterial> m = Materialy();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].Nazwa.Tekst(), "Drewno GL24h");
  EXPECT_EQ(m[0].Norma.Tekst(), "PN-EN 14080");
  EXPECT_EQ(m[0].Rodzaj, TRodzajMaterialu::Drewno);
  EXPECT_EQ(m[0].Klejone, 1);
  EXPECT_EQ(m[0].Srednie, 1);
  EXPECT_EQ(m[0].E, 11500.0f);
  EXPECT_EQ(m[0].Ni, 650.0f);
  EXPECT_NEAR(m[0].CiezarObjetosciowy, 4.12, 0.005);
  OczekujMaterialowPretow({1, 1, 1});
}

// Replacing material 2 by material 1 in "Zamiana materiałów" with "Usuń
// zbędne dane": every bar refers to material 1 and the file keeps it alone;
// the same row on both sides is refused with "Nie ma zamiany". Backspace on
// OK shows the dialog's advice (a hint window to close) and leaves the
// dialog open.
TEST_F(MaterialyOkna, ReplacingMaterialTwoByOneAndDeletingItKeepsReferencesValid) {
  ASSERT_EQ(Uruchom(std::string(kBeton) + kStalNaBelke + "click TFormDane.SpeedButtonZakoncz\n"), 0) << wynik_.Bledy;
  OczekujMaterialowPretow({1, 2, 1});
  ProgramyZastepcze();
  fs::copy_file(fs::path(QD6_SOURCE_DIR) / "data" / PlikPorad, folder_ / "bin" / PlikPorad);
  ASSERT_EQ(Uruchom("click TFormDane.SpeedButtonMenu\n"
                    "click TFormDane.SpeedButtonMater\n"
                    "click TFormDane.ZamienMat\n"
                    "key TFormZamien.ButtonOK Back\n"
                    "click TFormHelp.ButtonOk\n"
                    "choose TFormZamien.ListBoxMat 1\n"
                    "choose TFormZamien.ListBoxZam 1\n"
                    "click TFormZamien.ButtonOK\n"
                    "answer \"Nie ma zamiany\" OK\n"
                    "choose TFormZamien.ListBoxZam 0\n"
                    "set TFormZamien.CheckBoxUsun 1\n"
                    "click TFormZamien.ButtonOK\n"),
            0)
      << wynik_.Bledy;
  const std::vector<TMaterial> m = Materialy();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].Nazwa.Tekst(), "Beton C30/37");
  OczekujMaterialowPretow({1, 1, 1});
}

// The "Materiał" button shows the prompter of its keyword before its menu,
// only while the prompter is on ("?" of the main window switches it on);
// the menu is prepared either way (the bars get no material from it).
TEST_F(MaterialyOkna, MaterialButtonShowsItsPrompterWhileItIsOn) {
  ProgramyZastepcze();
  fs::copy_file(fs::path(QD6_SOURCE_DIR) / "data" / PlikPorad, folder_ / "bin" / PlikPorad);
  ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
  ASSERT_TRUE(CzytajModel(StanEdytora()));
  std::vector<std::string> okna;
  ui::App().ModalHandler = [&okna](ui::Form& f) {
    if (auto* h = dynamic_cast<TFormHelp*>(&f)) {
      okna.push_back(h->Caption());
      h->ButtonOk.Click();
      return;
    }
    f.SetModalResult(ui::mrCancel);
  };
  for (const bool sufler : {false, true}) {
    SCOPED_TRACE(sufler);
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    UstawSuflera(StanEdytora(), false);
    if (sufler) f.SpeedButtonPomoc.Click();
    okna.clear();
    f.SpeedButtonMater.Click();
    EXPECT_EQ(std::count(okna.begin(), okna.end(), "Sufler: Materiał"), sufler ? 1 : 0);
    EXPECT_TRUE(f.Materialy->Stal.Visible());
  }
  UstawSuflera(StanEdytora(), false);
  ui::App().ModalHandler = nullptr;
  OczekujMaterialowPretow({0, 0, 0});
}

// A .MAT whose end is damaged (40 stray bytes after the concrete and the
// steel) keeps its two whole records: the menu lists both, "1." gives the
// concrete back to the picked beam, and the columns keep theirs.
TEST_F(MaterialyOkna, DamagedEndOfTheMaterialFileKeepsTheWholeRecords) {
  ASSERT_EQ(Uruchom(std::string(kBeton) + kStalNaBelke + "click TFormDane.SpeedButtonZakoncz\n"), 0) << wynik_.Bledy;
  OczekujMaterialowPretow({1, 2, 1});
  { std::ofstream(folder_ / "Test.MAT", std::ios::binary | std::ios::app) << std::string(40, 'x'); }
  ASSERT_EQ(Uruchom("click TFormDane.SpeedButtonMenu\n"
                    "click TFormDane.SpeedButtonMater\n"
                    "click TFormDane.ZadajMat1\n"
                    "mouse TFormDane.PaintBoxSzkic down 2 2\n"
                    "mouse TFormDane.PaintBoxSzkic up 880 250\n"
                    "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  OczekujMaterialowPretow({1, 1, 1});
  EXPECT_EQ(E().Pliki().MAT.LiczbaRekordow(), 2);
}

// The list shows each material in its dialog, read-only: the EN concrete with
// its class, then the PN-B steel (205000 MPa); with both codes in use it ends
// with the warning about mixed codes. Nothing is written.
TEST_F(MaterialyOkna, ListShowsEachMaterialAndWarnsOfMixedCodes) {
  ASSERT_EQ(Uruchom(std::string(kBeton) +
                    "click TFormDane.SpeedButtonMater\n"
                    "click TFormDane.Stal\n"
                    "set TFormStal.RadioButtonNowy 1\n"
                    "set TFormStal.RadioButtonB 1\n"
                    "click TFormStal.ButtonOK\n"
                    "mouse TFormDane.PaintBoxSzkic down 2 2\n"
                    "mouse TFormDane.PaintBoxSzkic up 880 250\n"
                    "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  OczekujMaterialowPretow({1, 2, 1});
  const std::string mat = Bajty("MAT");
  ASSERT_EQ(Uruchom("click TFormDane.SpeedButtonMater\n"
                    "click TFormDane.ListaMat\n"
                    "expect TFormBeton.EditGat C30/37\n"
                    "expect TFormBeton.EditE 33000 MPa\n"
                    "click TFormBeton.ButtonOK\n"
                    "expect TFormStal.EditE 205000 MPa\n"
                    "click TFormStal.ButtonOK\n"
                    "answer \"Materiały wg PN-B i PN-EN\" OK\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Bajty("MAT"), mat);
}

// While the list shows a material, the sketch marks its elements: the
// portal's beam carries the steel (2) as its first material and the
// concrete (1) as its second. "Drugie elementy" lists by the second
// materials: the concrete is drawn on all three bars (a bar whose first or
// second material it is), the steel on the beam alone, each time with the
// half named at the top right.
TEST_F(MaterialyOkna, ListedMaterialIsMarkedOnTheSketch) {
  ASSERT_EQ(Uruchom(std::string(kBeton) + kStalNaBelke + "click TFormDane.SpeedButtonZakoncz\n"), 0) << wynik_.Bledy;
  std::vector<TPret> p = Prety();
  ASSERT_EQ(p.size(), 3u);
  p[1].Material2 = 1;
  ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(p), StanPliku::Ok);
  ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
  ASSERT_TRUE(CzytajModel(StanEdytora()));
  struct Widok {
    std::string dialog;
    int fioletowe;
    bool polowa;
  };
  std::vector<Widok> widoki;
  ui::App().ModalHandler = [&](ui::Form& f) {
    const Edytor& e = StanEdytora();
    ui::RecordingCanvas c(e.Widok.SzerokoscSzkicu, e.Widok.WysokoscSzkicu);
    RysujSzkicModelu(StanEdytora(), nullptr, c, e.Widok.SzerokoscSzkicu, e.Widok.WysokoscSzkicu);
    int fioletowe = 0;
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::LineTo))
      fioletowe += o->Pen.Color == ui::clPurple && o->Pen.Width == 4;
    widoki.push_back({f.Name(), fioletowe, c.FindText("Drugie elementy") != nullptr});
    f.SetModalResult(ui::mrOk);
  };
  {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
    f.SpeedButtonMater.Click();
    ASSERT_TRUE(f.Materialy->ListaMat2.Visible());
    f.Materialy->ListaDrugie.Click();
  }
  ui::App().ModalHandler = nullptr;
  ASSERT_GE(widoki.size(), 2u);
  EXPECT_EQ(widoki[0].dialog, "TFormBeton");
  EXPECT_EQ(widoki[0].fioletowe, 3);
  EXPECT_TRUE(widoki[0].polowa);
  EXPECT_EQ(widoki[1].dialog, "TFormStal");
  EXPECT_EQ(widoki[1].fioletowe, 1);
  EXPECT_TRUE(widoki[1].polowa);
}

// "Edytuj materiał" of a task of two materials rewrites the one chosen in
// place and offers neither adding nor replacing: the steel (2) edited to the
// PN-B code becomes "Stal" of E = 205 GPa (PN-90/B-03200), the concrete and
// the count of two stay.
TEST_F(MaterialyOkna, EditedMaterialOfTwoIsRewrittenInPlace) {
  ASSERT_EQ(Uruchom(std::string(kBeton) + kStalNaBelke + "click TFormDane.SpeedButtonZakoncz\n"), 0) << wynik_.Bledy;
  const std::string edycja = "set TFormDane.SpeedButtonMenu 1\n"
                             "click TFormDane.SpeedButtonMater\n"
                             "click TFormDane.EdytujMat2\n";
  for (const char* opcja : {"RadioButtonStary", "RadioButtonNowy"}) {
    EXPECT_NE(Uruchom(edycja + "set TFormStal." + opcja + " 1\n"), 0);
    EXPECT_NE(wynik_.Bledy.find(std::string(opcja) + " nie jest widoczna"), std::string::npos) << wynik_.Bledy;
  }
  ASSERT_EQ(Uruchom(edycja + "set TFormStal.RadioButtonB 1\nclick TFormStal.ButtonOK\n"), 0) << wynik_.Bledy;
  const std::vector<TMaterial> m = Materialy();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].Nazwa.Tekst(), "Beton C30/37");
  EXPECT_EQ(m[1].Nazwa.Tekst(), "Stal");
  EXPECT_EQ(m[1].E, 205000);
  OczekujMaterialowPretow({1, 2, 1});
}

// A PN-B steel confirmed: the next steel dialog keeps "PN-EN" checked with
// the form's own texts, the thermal coefficient's "0,000012 1/" among them
// (not the PN-EN values applied, whose unit ends in "°C").
TEST_F(MaterialyOkna, SteelDialogAfterAPnBSteelKeepsItsOwnTexts) {
  ASSERT_EQ(Uruchom(std::string(kBeton) +
                    "click TFormDane.SpeedButtonMater\nclick TFormDane.Stal\n"
                    "set TFormStal.RadioButtonNowy 1\nset TFormStal.RadioButtonB 1\nclick TFormStal.ButtonOK\n"
                    "click TFormDane.SpeedButtonZakoncz\n"
                    "click TFormDane.SpeedButtonMater\nclick TFormDane.Stal\n"
                    "expect TFormStal.RadioButtonEN 1\nexpect TFormStal.EditE 210000 MPa\n"
                    "expect TFormStal.EditNi 0,3\nexpect TFormStal.EditG 77 kN/m^3\n"
                    "expect TFormStal.EditAl 0,000012 1/\nclick TFormStal.SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
}

// In a wall the steel dialog shows the plastic limit. A steel confirmed
// with 355 MPa becomes the current record: the next steel dialog, PN-EN
// applied, shows 355 MPa, and so does its "PN-B" (with E = 205000 MPa).
TEST_F(MaterialyOkna, SteelCodeRadiosGiveThePlasticLimitOfTheCurrentSteel) {
  ASSERT_NO_FATAL_FAILURE(ScianaBezGrubosci());
  TNaglowekZadania h = NaglowekZPliku();
  h.OczkoX = h.OczkoY = 1.0f;  // a mesh cell given: the editor opens without asking for it
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  ASSERT_EQ(Uruchom("click TFormDane.SpeedButtonMater\nclick TFormDane.Stal\n"
                    "expect TFormStal.EditPlast 300 MPa\n"
                    "set TFormStal.RadioButtonNowy 1\nset TFormStal.EditPlast 355 MPa\nclick TFormStal.ButtonOK\n"
                    "click TFormDane.SpeedButtonZakoncz\n"
                    "click TFormDane.SpeedButtonMater\nclick TFormDane.Stal\n"
                    "expect TFormStal.EditPlast 355 MPa\nclick TFormStal.RadioButtonB\n"
                    "expect TFormStal.EditE 205000 MPa\nexpect TFormStal.EditPlast 355 MPa\n"
                    "click TFormStal.SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  const std::vector<TMaterial> m = Materialy();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_FLOAT_EQ(m[1].TrzeciaWartosc, 355.0f);
}

// The per-case changes of modulus E: "Lista zmienności" lists the .ZMM
// records (case right-aligned under "Schemat", the material's name, the
// factor). "Numer" leaves the rows, which lead with their case, as they
// are and is kept in the task; "Format" with 1 fixed decimal gives
// 0,875 -> 0,9 and 1,125 -> 1,1 (the column keeps the heading's 9
// characters, so two blanks follow). "Usuń zmienności" answered "Nie" keeps the file, "Tak" deletes
// it, and with no file both items are gone from the menu.
TEST_F(MaterialyOkna, ChangesOfModulusAreListedAndDeleted) {
  ASSERT_EQ(Uruchom(kBeton), 0) << wynik_.Bledy;
  const std::vector<TZmianaMaterialuWSchemacie> z = {{2, 1, 0.875}, {10, 1, 1.125}};
  ASSERT_EQ(E().Pliki().ZMM.ZapiszWszystkie(z), StanPliku::Ok);
  ASSERT_EQ(Uruchom("click TFormDane.SpeedButtonMater\n"
                    "click TFormDane.ListaZmiennosci\n"
                    "choose TFormListy.ListBox1 0\n"
                    "expect TFormListy.ListBox1 \"      2 Beton C30/37    0,875\"\n"
                    "choose TFormListy.ListBox1 1\n"
                    "expect TFormListy.ListBox1 \"     10 Beton C30/37    1,125\"\n"
                    "expect TFormListy.CheckBoxNumery 0\n"
                    "click TFormListy.CheckBoxNumery\n"
                    "choose TFormListy.ListBox1 1\n"
                    "expect TFormListy.ListBox1 \"     10 Beton C30/37    1,125\"\n"
                    "click TFormListy.SpeedButtonFormat\n"
                    "set TFormFormat.RadioButtonSt 1\n"
                    "choose TFormFormat.ComboBoxMiejsc 1\n"
                    "click TFormFormat.ButtonOK\n"
                    "choose TFormListy.ListBox1 0\n"
                    "expect TFormListy.ListBox1 \"      2 Beton C30/37    0,9  \"\n"
                    "choose TFormListy.ListBox1 1\n"
                    "expect TFormListy.ListBox1 \"     10 Beton C30/37    1,1  \"\n"
                    "click TFormListy.ButtonOK\n"
                    "click TFormDane.SpeedButtonMater\n"
                    "click TFormDane.UsunZmiennosci\n"
                    "answer \"Usunąć zmiany materiału w schematach?\" Nie\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  EXPECT_TRUE(E().Pliki().ZMM.Istnieje());
  EXPECT_EQ(NaglowekZPliku().ListaNumer, 1);
  EXPECT_EQ(NaglowekZPliku().MiejscaListy, 1);
  ASSERT_EQ(Uruchom("click TFormDane.SpeedButtonMater\n"
                    "click TFormDane.UsunZmiennosci\n"
                    "answer \"Usunąć zmiany materiału w schematach?\" Tak\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  EXPECT_FALSE(E().Pliki().ZMM.Istnieje());
  EXPECT_EQ(Materialy().size(), 1u);
  for (const char* pozycja : {"ListaZmiennosci", "UsunZmiennosci"}) {
    EXPECT_NE(Uruchom(std::string("click TFormDane.SpeedButtonMater\nclick TFormDane.") + pozycja + "\n"), 0);
    EXPECT_NE(wynik_.Bledy.find(std::string("pozycja menu ") + pozycja + " jest niedostępna"), std::string::npos)
        << wynik_.Bledy;
  }
}

// A plate of two square plane elements, 1 m each side by side along x, in
// the XY plane, with no material.
class MaterialyPlyty : public MaterialyOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    Zadanie z;
    PrzypiszPlikiZadania(z, folder_.string(), "Test");
    const std::vector<TWezel> w = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}};
    std::vector<TElementPlaski> p(2);
    const int wezly[2][4] = {{1, 2, 5, 4}, {2, 3, 6, 5}};
    for (int k = 0; k < 2; ++k) {
      for (int i = 0; i < 4; ++i) p[k].Wezly[i] = wezly[k][i];
      p[k].Grubosc = 1;
    }
    TGrubosc g{};
    g.h = g.T = g.C = 0.2;
    TNaglowekZadania h{};
    h.TypModelu = TypModeluZadania::Plyta;
    h.RzutPlaski = 3;
    const double xy[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) h.MacierzWidoku[i] = xy[i];
    h.LiczbaWezlow = 6;
    h.LiczbaPlaskich = 2;
    h.MiejscaListy = -1;
    h.MiejscaSzkicu = -1;
    h.StopienWypelnienia = 0.85f;
    h.Odchylka = 0.01f;
    h.LiczbaMinimalna = 1e-6f;
    h.OczkoX = h.OczkoY = 0.3f;  // the mesh cell every plate start gives
    ASSERT_EQ(z.Pliki.WEZ.ZapiszWszystkie(w), StanPliku::Ok);
    ASSERT_EQ(z.Pliki.PLY.ZapiszWszystkie(p), StanPliku::Ok);
    ASSERT_EQ(z.Pliki.GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(z.Pliki.OGL, h), StanPliku::Ok);
  }
  std::vector<TElementPlaski> Plaskie() {
    std::vector<TElementPlaski> v;
    EXPECT_EQ(E().Pliki().PLY.CzytajWszystkie(v), StanPliku::Ok);
    return v;
  }
};

// A cracked reinforced-concrete plate (analysis kind 5) keeps the materials
// of the plate it was computed from: the items that add, give or remove
// one are gone from the menu, the list is still there.
TEST_F(MaterialyPlyty, CrackedPlateHidesTheItemsThatChangeMaterials) {
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  h.RodzajObliczen = 5;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  // The editor asks first whether to open the linear task instead.
  const std::string start = "answer \"Dane do ugięć płyty zarysowanej\" Nie\n";
  for (const char* pozycja : {"Stal", "Beton", "Drewno", "InnyMat", "PelnyMat"}) {
    SCOPED_TRACE(pozycja);
    EXPECT_NE(Uruchom(start + "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonMater\nclick TFormDane." +
                      pozycja + "\n"),
              0);
    EXPECT_NE(wynik_.Bledy.find(std::string("pozycja menu ") + pozycja + " jest niedostępna"), std::string::npos)
        << wynik_.Bledy;
  }
  EXPECT_EQ(Uruchom(start + "click TFormDane.SpeedButtonMater\nclick TFormDane.ListaMat\nclick TFormBeton.ButtonOK\n"), 0)
      << wynik_.Bledy << wynik_.Niewykonane;
}

// "Pokaż materiał" takes the place of the thickness display: with the
// thicknesses shown (the thickness menu turns them on), ticking it shows
// the materials and unticks "[G] Pokaż grubości".
TEST_F(MaterialyPlyty, ShowingMaterialsTakesThePlaceOfTheThicknesses) {
  TMaterial m{};
  m.Nazwa.Ustaw("Beton C30/37");
  m.Rodzaj = TRodzajMaterialu::BetonEN;
  m.E = 32000;
  m.Ni = 0.2f;
  std::vector<TMaterial> mat{m, m};
  mat[1].Nazwa.Ustaw("Beton C20/25");
  ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
  std::vector<TElementPlaski> p = Plaskie();
  p[0].Material = 1;
  p[1].Material = 2;
  ASSERT_EQ(E().Pliki().PLY.ZapiszWszystkie(p), StanPliku::Ok);
  ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
  ASSERT_TRUE(CzytajModel(StanEdytora()));
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  f.SpeedButtonGrub.Click();
  ASSERT_TRUE(E().Rysunek.PokazGrubosci);
  ASSERT_TRUE(f.PrzekrojeIGrubosci->PokazGrub.Checked());
  f.SpeedButtonMater.Click();
  ASSERT_TRUE(f.Materialy->PokazMat.Visible());
  f.Materialy->PokazMat.Click();
  EXPECT_TRUE(E().Rysunek.PokazMat);
  EXPECT_TRUE(f.Materialy->PokazMat.Checked());
  EXPECT_FALSE(E().Rysunek.PokazGrubosci);
  EXPECT_FALSE(f.PrzekrojeIGrubosci->PokazGrub.Checked());
}

// Plastic analysis (kind 8) of a plate of two materials offers "Zadaj
// wszędzie" with material 1: after "Tak" both elements are of material 1,
// and material 2, now unused, goes when the second question is answered
// "Tak". "Nie" to the first question changes nothing; another analysis
// kind does not offer the item.
TEST_F(MaterialyPlyty, PlasticAnalysisGivesMaterialOneEverywhere) {
  TMaterial a{}, b{};
  a.Nazwa.Ustaw("Beton C30/37");
  b.Nazwa.Ustaw("Stal S235");
  a.Rodzaj = TRodzajMaterialu::BetonEN, b.Rodzaj = TRodzajMaterialu::Stal;
  a.E = 32836, b.E = 210000;
  a.Ni = 0.2f, b.Ni = 0.3f;
  struct Przypadek {
    int rodzaj;
    const char* odpowiedzi;
    int drugiElement;
    std::size_t materialy;
  } przypadki[] = {
      {8, "answer \"Wyniki będą niezgodne z danymi\" Nie\n", 2, 2},
      {8, "answer \"Wyniki będą niezgodne z danymi\" Tak\nanswer \"Usunąć opis zbędnych\" Tak\n", 1, 1},
      {8, "answer \"Wyniki będą niezgodne z danymi\" Tak\nanswer \"Usunąć opis zbędnych\" Nie\n", 1, 2},
      {0, "", 2, 2},
  };
  for (const Przypadek& k : przypadki) {
    SCOPED_TRACE(std::string("kind ") + std::to_string(k.rodzaj) + ": " + k.odpowiedzi);
    ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(std::vector<TMaterial>{a, b}), StanPliku::Ok);
    std::vector<TElementPlaski> p = Plaskie();
    p[0].Material = 1;
    p[1].Material = 2;
    ASSERT_EQ(E().Pliki().PLY.ZapiszWszystkie(p), StanPliku::Ok);
    TNaglowekZadania h{};
    ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    h.RodzajObliczen = static_cast<std::uint8_t>(k.rodzaj);
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    const int kod = Uruchom(std::string("click TFormDane.SpeedButtonMater\nclick TFormDane.ZadajPlast\n") +
                            k.odpowiedzi);
    if (k.rodzaj == 8) {
      EXPECT_EQ(kod, 0) << wynik_.Bledy << wynik_.Niewykonane;
    } else {
      EXPECT_NE(wynik_.Bledy.find("pozycja menu ZadajPlast jest niedostępna"), std::string::npos) << wynik_.Bledy;
    }
    p = Plaskie();
    EXPECT_EQ(p[0].Material, 1);
    EXPECT_EQ(p[1].Material, k.drugiElement);
    const std::vector<TMaterial> m = Materialy();
    ASSERT_EQ(m.size(), k.materialy);
    EXPECT_EQ(m[0].Nazwa.Tekst(), "Beton C30/37");
  }
}

// Opening the material menu of a plate without material writes the default
// concrete, EN C20/25 with quartzite aggregate (30 GPa, table 3.1),
// given to both elements; a steel added then goes to the element picked by
// a window round its centre (the left one) and to no other. The read-out
// takes an element by its centre too: a click inside the right element's
// outline a quarter of its width from its centre shows nothing, a click at
// the left one's centre shows its steel (PN-EN, E = 210000 MPa).
TEST_F(MaterialyPlyty, DefaultConcreteBeforeTheMenuThenAPickedElementGetsTheNewMaterial) {
  ASSERT_EQ(Uruchom("click TFormDane.SpeedButtonMater\n"
                    "click TFormDane.Stal\n"
                    "set TFormStal.RadioButtonNowy 1\n"
                    "click TFormStal.ButtonOK\n"
                    "mouse TFormDane.PaintBoxSzkic down 2 2\n"
                    "mouse TFormDane.PaintBoxSzkic up 430 680\n"
                    "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  const std::vector<TMaterial> m = Materialy();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].Nazwa.Tekst(), "Beton C20/25");
  EXPECT_EQ(m[0].Rodzaj, TRodzajMaterialu::BetonEN);
  EXPECT_EQ(m[0].Klasa, 3);
  EXPECT_EQ(m[0].E, 30000.0f);
  EXPECT_EQ(m[1].Nazwa.Tekst(), "Stal PN-EN");
  const std::vector<TElementPlaski> p = Plaskie();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].Material, 2);
  EXPECT_EQ(p[1].Material, 1);
  const std::vector<ui::TPoint> wezly = PikseleWezlow();
  const std::vector<ui::TPoint> srodki = PikseleSrodkowPlaskich();
  ASSERT_EQ(srodki.size(), 2u);
  const int cwierc = std::abs(wezly[1].X - wezly[0].X) / 4;
  ASSERT_GT(cwierc, 4);
  EXPECT_EQ(Uruchom("set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonMater\nclick TFormDane.OdczytMat\n" +
                    KlikSzkicu({srodki[1].X + cwierc, srodki[1].Y + cwierc}) + KlikSzkicu(srodki[0]) +
                    "expect TFormStal.EditE 210000 MPa\nclick TFormStal.ButtonOK\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
}

// The width and height a BMP file's header gives (bytes 18 and 22), 0
// when the file is missing or no BMP.
std::pair<int, int> RozmiarBmp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  const std::string b{std::istreambuf_iterator<char>(f), {}};
  if (b.size() < 26 || b.compare(0, 2, "BM") != 0) return {0, 0};
  auto i32 = [&b](std::size_t o) {
    return static_cast<int>(static_cast<unsigned char>(b[o]) | static_cast<unsigned char>(b[o + 1]) << 8 |
                            static_cast<unsigned char>(b[o + 2]) << 16 | static_cast<unsigned char>(b[o + 3]) << 24);
  };
  return {i32(18), i32(22)};
}

// A concrete only shown (the material list) offers "[R]ysuj": the sketch
// goes to a picture file through the caption dialog (800 × 600, its
// default). A key typed on OK other than Backspace is the main window's:
// R there is "[R]ysuj" too. Neither changes the material. While a
// material is being added the button is not there.
TEST_F(MaterialyOkna, ShownConcreteIsDrawnByItsButtonAndByTheMainWindowsKey) {
  ASSERT_EQ(Uruchom(kBeton), 0) << wynik_.Bledy;
  const std::string mat = Bajty("MAT");
  const std::string doPliku = "click TFormPodpis.RadioButtonPlik\nclick TFormPodpis.RadioButtonBMP\n";
  ASSERT_EQ(Uruchom("click TFormDane.SpeedButtonMater\n"
                    "click TFormDane.ListaMat\n"
                    "click TFormBeton.SpeedButtonRysuj\n" + doPliku +
                    "set TFormPodpis.EditPlik Przycisk\nclick TFormPodpis.ButtonOk\n"
                    "key TFormBeton.ButtonOK r\n" + doPliku +
                    "set TFormPodpis.EditPlik Klawisz\nclick TFormPodpis.ButtonOk\n"
                    "click TFormBeton.ButtonOK\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(RozmiarBmp(folder_ / "Przycisk.BMP"), (std::pair<int, int>{800, 600}));
  EXPECT_EQ(RozmiarBmp(folder_ / "Klawisz.BMP"), (std::pair<int, int>{800, 600}));
  EXPECT_EQ(Bajty("MAT"), mat);
  EXPECT_NE(Uruchom("click TFormDane.SpeedButtonMater\nclick TFormDane.Beton\nclick TFormBeton.SpeedButtonRysuj\n"), 0);
  EXPECT_NE(wynik_.Bledy.find("SpeedButtonRysuj nie jest widoczna"), std::string::npos) << wynik_.Bledy;
}

// Steel, timber, an other material and a soil, only shown by the list, each
// offer "[R]ysuj": every picture goes to its own file (800 × 600), and R
// typed on the other material's OK is the main window's "[R]ysuj" too.
// Nothing of the materials changes.
TEST_F(MaterialyOkna, ShownSteelTimberOtherAndSoilAreDrawnByTheirButtons) {
  TMaterial stal{}, drewno{}, inny{}, grunt{};
  stal.Nazwa.Ustaw("Stal PN-EN");
  stal.Norma.Ustaw("PN-EN 1993-1-1");
  stal.Rodzaj = TRodzajMaterialu::Stal, stal.E = 210000, stal.Ni = 0.3f, stal.CiezarObjetosciowy = 77;
  drewno.Nazwa.Ustaw("Drewno C24");
  drewno.Norma.Ustaw("PN-EN 338");
  drewno.Rodzaj = TRodzajMaterialu::Drewno, drewno.Klasa = 6, drewno.E = 11000, drewno.Ni = 690, drewno.CiezarObjetosciowy = 3.43f;
  inny.Nazwa.Ustaw("Glina");
  inny.Rodzaj = TRodzajMaterialu::Inny, inny.E = 30, inny.Ni = 0.3f, inny.CiezarObjetosciowy = 19;
  grunt.Nazwa.Ustaw("Piasek");
  grunt.Rodzaj = TRodzajMaterialu::Grunt, grunt.E = 60, grunt.Ni = 0.25f, grunt.CiezarObjetosciowy = 18, grunt.OstatniaWartosc = 30;
  ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(std::vector<TMaterial>{stal, drewno, inny, grunt}), StanPliku::Ok);
  std::vector<TPret> p = Prety();
  for (std::size_t b = 0; b < p.size(); ++b) p[b].Material = static_cast<std::uint8_t>(b + 1);
  ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(p), StanPliku::Ok);
  const std::string mat = Bajty("MAT");
  auto rysuj = [](const std::string& plik) {
    return "click TFormPodpis.RadioButtonPlik\nclick TFormPodpis.RadioButtonBMP\nset TFormPodpis.EditPlik " + plik +
           "\nclick TFormPodpis.ButtonOk\n";
  };
  ASSERT_EQ(Uruchom("click TFormDane.SpeedButtonMater\nclick TFormDane.ListaMat\n"
                    "click TFormStal.SpeedButtonRysuj\n" + rysuj("Stal") + "click TFormStal.ButtonOK\n"
                    "click TFormDrewno.SpeedButtonRysuj\n" + rysuj("Drewno") + "click TFormDrewno.ButtonOK\n"
                    "click TFormMatInny.SpeedButtonRysuj\n" + rysuj("Inny") +
                    "key TFormMatInny.ButtonOK r\n" + rysuj("Klawisz") + "click TFormMatInny.ButtonOK\n"
                    "click TFormMatGrunt.SpeedButtonRysuj\n" + rysuj("Grunt") + "click TFormMatGrunt.ButtonOK\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  for (const char* plik : {"Stal", "Drewno", "Inny", "Klawisz", "Grunt"})
    EXPECT_EQ(RozmiarBmp(folder_ / (std::string(plik) + ".BMP")), (std::pair<int, int>{800, 600})) << plik;
  EXPECT_EQ(Bajty("MAT"), mat);
  // While a material is being added none of them has the button.
  for (const char* d : {"TFormStal", "TFormDrewno", "TFormMatInny"}) {
    const std::string polecenie = std::string(d) == "TFormStal" ? "Stal" : std::string(d) == "TFormDrewno" ? "Drewno" : "InnyMat";
    EXPECT_NE(Uruchom("set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonMater\nclick TFormDane." + polecenie +
                      "\nclick " + d + ".SpeedButtonRysuj\n"),
              0)
        << d;
    EXPECT_NE(wynik_.Bledy.find("SpeedButtonRysuj nie jest widoczna"), std::string::npos) << d << wynik_.Bledy;
  }
}

// A timber or a steel confirmed while its add/replace options are shown
// makes the design data of its kind obsolete: the header's marks (380 and
// 404 for steel, 381 and 403 for timber) are cleared and .DSE and .DST, or
// .DDR, deleted. The first material (no options shown) deletes nothing.
TEST_F(MaterialyOkna, ConfirmedTimberAndSteelDropTheirDesignData) {
  auto plik = [this](const char* r) { std::ofstream(folder_ / (std::string("Test.") + r), std::ios::binary) << "x"; };
  for (const char* r : {"DDR", "DSE", "DST"}) plik(r);
  TNaglowekZadania h = NaglowekZPliku();
  h.Bajt380 = h.Bajt381 = h.Bajt403 = h.Bajt404 = 1;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  ASSERT_EQ(Uruchom("click TFormDane.SpeedButtonMater\nclick TFormDane.Drewno\n"
                    "click TFormDrewno.ButtonOK\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  EXPECT_TRUE(Istnieje("DDR") && Istnieje("DSE") && Istnieje("DST"));
  h = NaglowekZPliku();
  EXPECT_EQ(h.Bajt381 + h.Bajt403 + h.Bajt380 + h.Bajt404, 4);
  ASSERT_EQ(Uruchom("click TFormDane.SpeedButtonMater\nclick TFormDane.Stal\n"
                    "set TFormStal.RadioButtonB 1\n"
                    "set TFormStal.RadioButtonNowy 1\nclick TFormStal.ButtonOK\n"
                    "mouse TFormDane.PaintBoxSzkic down 2 2\nmouse TFormDane.PaintBoxSzkic up 880 250\n"
                    "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  EXPECT_FALSE(Istnieje("DSE") || Istnieje("DST"));
  EXPECT_TRUE(Istnieje("DDR"));
  h = NaglowekZPliku();
  EXPECT_EQ(h.Bajt380 + h.Bajt404, 0);
  EXPECT_EQ(h.Bajt381 + h.Bajt403, 2);
  ASSERT_EQ(Uruchom("click TFormDane.SpeedButtonMater\nclick TFormDane.Drewno\n"
                    "set TFormDrewno.RadioButtonNowy 1\nclick TFormDrewno.ButtonOK\n"
                    "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  EXPECT_FALSE(Istnieje("DDR"));
  h = NaglowekZPliku();
  EXPECT_EQ(h.Bajt381 + h.Bajt403, 0);
  EXPECT_EQ(Materialy().size(), 3u);
}

// Typing in the timber dialog: "Inne" opens E for the user's own value
// (the focus goes there); Enter writes 9500 back to 4 digits with its unit
// without a blank, "9500MPa"; a shown EN timber names its density.
TEST_F(MaterialyOkna, TimberOfItsOwnValuesAndItsShownDensity) {
  ASSERT_EQ(Uruchom("click TFormDane.SpeedButtonMater\nclick TFormDane.Drewno\n"
                    "choose TFormDrewno.ComboBoxGat Inne\n"
                    "set TFormDrewno.EditE \ntype TFormDrewno.EditE 9500\n"
                    "key TFormDrewno.EditE Enter\nexpect TFormDrewno.EditE 9500MPa\n"
                    "click TFormDrewno.ButtonOK\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  std::vector<TMaterial> m = Materialy();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].Nazwa.Tekst(), "Drewno Inne");
  EXPECT_FLOAT_EQ(m[0].E, 9500);
  m[0].Srednie = 1;
  ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(m), StanPliku::Ok);
  ASSERT_EQ(Uruchom("click TFormDane.SpeedButtonMater\nclick TFormDane.ListaMat\n"
                    "expect TFormDrewno.LabelCW średni\nclick TFormDrewno.ButtonOK\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
}

// Choosing a code in the concrete dialog deletes the results it makes
// obsolete at once, before OK: the dialog opens on EN, which deletes .WZB
// (.ZBO stays: the task has no material yet); PN-B-03264:1999 deletes
// .ZBO; PN-B-03264:2002 deletes .ZBB and .ZBE and writes the header with
// the concrete code and the other-concretes mark cleared. "Anuluj" stores
// no material. With an EN concrete as material 1 the dialog opens on its
// class.
TEST_F(MaterialyOkna, ChosenConcreteCodeDeletesObsoleteResultsAtOnce) {
  auto plik = [this](const char* r) { std::ofstream(folder_ / (std::string("Test.") + r), std::ios::binary) << "x"; };
  auto jest = [this](const char* r) { return fs::exists(folder_ / (std::string("Test.") + r)); };
  for (const char* r : {"ZBO", "WZB", "ZBB", "ZBE"}) plik(r);
  TNaglowekZadania h = NaglowekZPliku();
  h.KodBetonu = 1;
  h.InneBetonyWymiarowania = 1;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  ASSERT_EQ(Uruchom("click TFormDane.SpeedButtonMater\nclick TFormDane.Beton\nclick TFormBeton.RadioButton99\n"
                    "click TFormBeton.SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_FALSE(jest("WZB"));
  EXPECT_FALSE(jest("ZBO"));
  EXPECT_TRUE(jest("ZBB") && jest("ZBE"));
  EXPECT_FALSE(jest("MAT"));
  plik("ZBO");
  ASSERT_EQ(Uruchom("click TFormDane.SpeedButtonMater\nclick TFormDane.Beton\nclick TFormBeton.RadioButton02\n"
                    "click TFormBeton.SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_FALSE(jest("ZBB") || jest("ZBE"));
  EXPECT_TRUE(jest("ZBO"));
  h = NaglowekZPliku();
  EXPECT_EQ(h.KodBetonu, 0);
  EXPECT_EQ(h.InneBetonyWymiarowania, 0);
  ASSERT_EQ(Uruchom(kBeton), 0) << wynik_.Bledy;
  ASSERT_EQ(Uruchom("click TFormDane.SpeedButtonMater\nclick TFormDane.Beton\nexpect TFormBeton.ComboBoxGat C30/37\n"
                    "click TFormBeton.SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
}

// The picture of the bar axes: the axis standing up is z′ under EN and y′
// under the PN-B codes; the third axis of the right-handed set (x′ to the
// right) then goes back (drawn up and to the right) or comes forward
// (down and to the left).
TEST(UkladWspPreta, AxisStandingUpFollowsTheCode) {
  for (bool en : {true, false}) {
    SCOPED_TRACE(en ? "EN" : "PN-B");
    ui::RecordingCanvas c(120, 120);
    RysujUkladWspPreta(c, 120, 120, en);
    const ui::DrawOp* x = c.FindText("x`");
    const ui::DrawOp* y = c.FindText("y`");
    const ui::DrawOp* z = c.FindText("z`");
    ASSERT_TRUE(x && y && z);
    const ui::DrawOp* gora = en ? z : y;
    const ui::DrawOp* trzecia = en ? y : z;
    EXPECT_LT(gora->Points[0].Y, trzecia->Points[0].Y);
    EXPECT_LT(gora->Points[0].Y, x->Points[0].Y);
    EXPECT_GT(x->Points[0].X, gora->Points[0].X);
    if (en) EXPECT_GT(trzecia->Points[0].X, gora->Points[0].X);
    else EXPECT_LT(trzecia->Points[0].X, gora->Points[0].X);
  }
}

// The concrete dialog of the portal frame pictures the EN axes, PN-B
// chosen shows the other picture; the rest of the dialog stands clear of
// it. In a plate neither picture is there and the groups start at the
// left edge. Typing in the unit weight shows "Zakończ klawiszem Enter"
// (a letter is refused); Enter writes the value with its unit, hides the
// label and gives the focus to OK.
TEST_F(MaterialyOkna, ConcreteDialogPicturesTheBarAxesOfTheCodeChosen) {
  ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
  ASSERT_TRUE(CzytajModel(StanEdytora()));
  TFormBeton d(E());
  d.SetVisible(true);
  EXPECT_TRUE(d.LabelWsp.Visible());
  EXPECT_TRUE(d.SpeedButton_EN.Visible());
  EXPECT_FALSE(d.SpeedButton_B.Visible());
  EXPECT_GE(d.GroupBoxNorma.Left(), d.SpeedButton_EN.Left() + d.SpeedButton_EN.Width());
  EXPECT_FALSE(d.SpeedButtonRysuj.Visible());
  d.RadioButton02.Click();
  EXPECT_FALSE(d.SpeedButton_EN.Visible());
  EXPECT_TRUE(d.SpeedButton_B.Visible());
  d.RadioButtonEN.Click();
  d.ComboBoxGat.UserSelect(d.ComboBoxGat.Items().Count() - 1);  // "Inny"
  d.EditG.SetText("");
  EXPECT_FALSE(d.LabelEnter.Visible());
  for (ui::KeyChar k : {U'2', U'a', U'4', U',', U'5'}) d.PressKey(&d.EditG, static_cast<ui::Word>(k), 0, k);
  EXPECT_TRUE(d.LabelEnter.Visible());
  d.PressKey(&d.EditG, 13, 0, U'\r');
  EXPECT_EQ(d.EditG.Text(), "24,5 kN/m^3");
  EXPECT_FALSE(d.LabelEnter.Visible());
  EXPECT_EQ(d.ActiveControl(), &d.ButtonOK);
}

// The steel and timber dialogs of the portal frame picture the bar axes as
// well, clear of the rest of the dialog: timber always the EN axes, steel
// those of its code ("Inna" the EN ones).
TEST_F(MaterialyOkna, SteelAndTimberDialogsPictureTheBarAxes) {
  ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
  ASSERT_TRUE(CzytajModel(StanEdytora()));
  {
    TFormDrewno d(E());
    EXPECT_TRUE(d.LabelWsp.Visible());
    EXPECT_TRUE(d.SpeedButton_EN.Visible());
    EXPECT_FALSE(d.SpeedButton_B.Visible());
    EXPECT_GE(d.ComboBoxGat.Left(), d.SpeedButton_EN.Left() + d.SpeedButton_EN.Width());
    d.RadioButtonLite.Click();
    EXPECT_TRUE(d.SpeedButton_EN.Visible());
  }
  TFormStal d(E());
  EXPECT_TRUE(d.SpeedButton_EN.Visible());
  EXPECT_FALSE(d.SpeedButton_B.Visible());
  EXPECT_GE(d.RadioButtonEN.Left(), d.SpeedButton_EN.Left() + d.SpeedButton_EN.Width());
  d.RadioButtonB.Click();
  EXPECT_FALSE(d.SpeedButton_EN.Visible());
  EXPECT_TRUE(d.SpeedButton_B.Visible());
  d.RadioButtonIn.Click();
  EXPECT_TRUE(d.SpeedButton_EN.Visible());
}

TEST_F(MaterialyPlyty, ConcreteDialogOfAPlateHasNoBarAxes) {
  ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
  ASSERT_TRUE(CzytajModel(StanEdytora()));
  TFormBeton d(E());
  EXPECT_FALSE(d.LabelWsp.Visible());
  EXPECT_FALSE(d.SpeedButton_EN.Visible());
  EXPECT_FALSE(d.SpeedButton_B.Visible());
  EXPECT_EQ(d.GroupBoxNorma.Left(), 8);
  TFormStal s(E());
  EXPECT_FALSE(s.SpeedButton_EN.Visible() || s.SpeedButton_B.Visible() || s.LabelWsp.Visible());
  EXPECT_EQ(s.RadioButtonEN.Left(), 8);
  TFormDrewno t(E());
  EXPECT_FALSE(t.SpeedButton_EN.Visible() || t.SpeedButton_B.Visible() || t.LabelWsp.Visible());
  EXPECT_EQ(t.ComboBoxGat.Left(), 8);
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

class ZamianaTypuPodpory : public TestOkna {};

// "Zamiana typu podpory": rows of a wall (kind 4), a rigid support (kind
// 1) and a two-layer wall (kind 41). A wall goes only to a wall and any
// other type to no wall; the refusal keeps the dialog open.
TEST_F(ZamianaTypuPodpory, WallIsReplacedOnlyByAWall) {
  const struct {
    int z, na;
    bool przyjete;
  } przypadki[] = {{0, 1, false}, {1, 2, false}, {1, 0, false}, {0, 2, true}, {2, 0, true}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.z) + " -> " + std::to_string(p.na));
    TFormZamien d(E(), "Podporę", {"1.Ściana", "2.Sztywna", "3.Ściana 2w"});
    d.SetCaption("Zamiana typu podpory");
    d.RodzajeWierszyZamiany = {4, 1, 41};
    d.ListBoxMat.SetItemIndex(p.z);
    d.ListBoxZam.SetItemIndex(p.na);
    komunikaty_.clear();
    d.ButtonOK.Click();
    EXPECT_EQ(d.GetModalResult() == ui::mrOk, p.przyjete);
    EXPECT_EQ(BylKomunikat("Ścianę można zamienić tylko na ścianę"), !p.przyjete);
  }
}


// The replace dialog sizes its lists to their rows in the lists' font:
// the widest row and five W's, never narrower than "Usuń zbędne dane" and
// 20 pixels; the right list 8 pixels beside the left one; a row height of
// "H" and 4 pixels. Sixty rows would run past the drawing area of the main
// window: the lists stop 100 pixels short of its height and the dialog
// stands at the top, 40, its foot no lower than the screen's.
TEST_F(ZamianaTypuPodpory, ListsAreSizedToTheirRows) {
  ui::Bitmap miara(1, 1);
  const auto wiersze = [](int n, const std::string& nazwa) {
    std::vector<std::string> w;
    for (int i = 1; i <= n; ++i) w.push_back(std::to_string(i) + "." + nazwa);
    return w;
  };
  const std::string dlugi = "Beton C30/37 klasy ekspozycji XC4, kruszywo bazaltowe";
  {
    TFormZamien d(E(), "Materiał", wiersze(2, "A"));
    miara.Canvas().Font = d.ListBoxZam.GetFont();
    ui::Canvas& c = miara.Canvas();
    EXPECT_EQ(d.ListBoxMat.Width(), c.TextWidth("Usuń zbędne dane") + 20);
    EXPECT_EQ(d.ListBoxZam.Width(), d.ListBoxMat.Width());
    EXPECT_EQ(d.ListBoxZam.Left(), d.ListBoxMat.Left() + d.ListBoxMat.Width() + 8);
    EXPECT_EQ(d.ListBoxZam.Height(), 2 * (c.TextHeight("H") + 4) + 4);
    EXPECT_EQ(d.ListBoxMat.Height(), d.ListBoxZam.Height());
    EXPECT_EQ(d.CheckBoxUsun.Top(), d.ListBoxMat.Top() + d.ListBoxMat.Height() + 8);
    EXPECT_GE(d.ClientWidth(), d.ListBoxZam.Left() + d.ListBoxZam.Width());
  }
  {
    TFormZamien d(E(), "Materiał", {"1.A", "2." + dlugi});
    ui::Canvas& c = miara.Canvas();
    EXPECT_EQ(d.ListBoxMat.Width(), c.TextWidth("2." + dlugi) + 5 * c.TextWidth("W"));
  }
  auto f = OtworzRame();
  ui::App().SetMainForm(f.get());
  const int rysunek = f->PaintBoxSzkic.Height();
  {
    TFormZamien d(E(), "Materiał", wiersze(60, "Materiał"));
    d.SetTop(300);
    ui::App().ModalHandler = [](ui::Form& m) { m.SetModalResult(ui::mrCancel); };
    d.ShowModal();
    ui::App().ModalHandler = nullptr;
    ASSERT_GT(60 * (miara.Canvas().TextHeight("H") + 4) + 4, rysunek - 100) << "sixty rows are taller";
    EXPECT_EQ(d.ListBoxZam.Height(), rysunek - 100);
    // At 40, unless that would put its foot below the screen.
    EXPECT_EQ(d.Top(), std::min(40, ui::Screen().Height() - d.Height()));
    EXPECT_LE(d.Top() + d.Height(), ui::Screen().Height());
  }
  ui::App().SetMainForm(nullptr);
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

// With two materials and "M" down the choice list over the sketch offers
// "1.Beton C30/37" and "2.Stal PN-EN" under "Materiał"; a double click on
// the steel and a window round the left column give the column material 2,
// the other bars keep 1.
TEST_F(MaterialyOkna, ChoiceListGivesTheDoubleClickedMaterial) {
  ASSERT_EQ(Uruchom(std::string(kBeton) + kStalNaBelke + "click TFormDane.SpeedButtonZakoncz\n"), 0) << wynik_.Bledy;
  std::vector<TPret> p = Prety();
  for (TPret& b : p) b.Material = 1;
  ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(p), StanPliku::Ok);
  ASSERT_EQ(Uruchom("set TFormDane.SpeedButtonMenu 1\n"
                    "click TFormDane.SpeedButtonMater\n"
                    "expect TFormDane.Label1 Materiał\n"
                    "choose TFormDane.ListBoxWybor 2.Stal PN-EN\n"
                    "dblclick TFormDane.ListBoxWybor\n"
                    "mouse TFormDane.PaintBoxSzkic down 2 2\n"
                    "mouse TFormDane.PaintBoxSzkic up 300 1000\n"
                    "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  OczekujMaterialowPretow({2, 1, 1});
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

// "Grunt.." of a wall whose material 1 is a soil edits that soil: the
// dialog opens on its description and values, a new modulus typed and OK
// write it back over record 1 (still one record, the description, ν, φ and
// c as they were); the element keeps material 1.
class GruntSciany : public TestOkna {
 protected:
  // The wall on its one material, a medium sand: E 60 MPa, ν 0,25,
  // 18 kN/m³, φ 30°, c 0,01 MPa.
  void ScianaNaPiasku() {
    ASSERT_NO_FATAL_FAILURE(ScianaBezGrubosci());
    TNaglowekZadania h = NaglowekZPliku();
    h.OczkoX = h.OczkoY = 0.5f;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    TMaterial g{};
    g.Nazwa.Ustaw("Piasek średni");
    g.Rodzaj = TRodzajMaterialu::Grunt;
    g.E = 60, g.Ni = 0.25f, g.CiezarObjetosciowy = 18, g.AlfaX = g.AlfaY = 1e-5f;
    g.OstatniaWartosc = 30, g.TrzeciaWartosc = 0.01f;
    ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(std::vector<TMaterial>{g}), StanPliku::Ok);
  }
};

// The other material's value fields: a digit typed into E empties the
// description that no longer fits; Enter writes 3500 back as "3500 MPa" and
// 0,25 as "0,25"; "Dodaj do bazy" appends one entry of the kind other (its
// name as typed, here empty) to the base of the program folder and is then
// disabled; OK stores the material under the description typed last.
TEST_F(GruntSciany, OtherMaterialsFieldsAndItsEntryOfTheBase) {
  ASSERT_NO_FATAL_FAILURE(ScianaBezGrubosci());
  TNaglowekZadania h = NaglowekZPliku();
  h.OczkoX = h.OczkoY = 0.5f;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  fs::create_directories(folder_ / "bin");
  ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\PLANE", "Miejsce", (folder_ / "bin").string()));
  const std::string d = "TFormMatInny.";
  ASSERT_EQ(UruchomEdytor("set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonMater\nclick TFormDane.InnyMat\n"
                          "set " + d + "EditOpis Płyta pilśniowa\nset " + d + "EditE \ntype " + d + "EditE 3500\n"
                          "expect " + d + "EditOpis \nkey " + d + "EditE Enter\nexpect " + d + "EditE 3500 MPa\n"
                          "set " + d + "EditNi 0,25\nkey " + d + "EditNi Enter\nexpect " + d + "EditNi 0,25\n"
                          "click " + d + "SpeedButtonBaza\n"
                          "set " + d + "EditOpis Płyta pilśniowa\nclick " + d + "ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  std::vector<TMaterial> baza;
  ASSERT_EQ(PlikZadania((folder_ / "bin" / "BazaMaterialow").string(), sizeof(TMaterial)).CzytajWszystkie(baza),
            StanPliku::Ok);
  ASSERT_EQ(baza.size(), 1u);
  EXPECT_EQ(baza[0].Nazwa.Tekst(), "");
  EXPECT_EQ(baza[0].Rodzaj, TRodzajMaterialu::Inny);
  EXPECT_FLOAT_EQ(baza[0].E, 3500);
  EXPECT_FLOAT_EQ(baza[0].Ni, 0.25f);
  std::vector<TMaterial> m;
  ASSERT_EQ(E().Pliki().MAT.CzytajWszystkie(m), StanPliku::Ok);
  ASSERT_FALSE(m.empty());
  EXPECT_EQ(m.back().Nazwa.Tekst(), "Płyta pilśniowa");
  EXPECT_EQ(m.back().Rodzaj, TRodzajMaterialu::Inny);
  EXPECT_FLOAT_EQ(m.back().E, 3500);
}

// The other material's and the soil's dialog: with no material to add
// after, the add panel goes and the dialog is shorter by the panel's height
// and more, OK and "Anuluj" moving up by as much; a material only shown
// also loses "Dodaj do bazy" and is shorter again. OK stays at the dialog's
// foot in every case.
TEST_F(GruntSciany, OtherMaterialDialogShortenedByWhatItHides) {
  ASSERT_NO_FATAL_FAILURE(ScianaBezGrubosci());
  ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
  ASSERT_TRUE(CzytajModel(StanEdytora()));
  const struct {
    const char* opis;
    std::int32_t materialow;
    bool podglad;
    bool baza;
  } przypadki[] = {{"two materials", 2, false, true}, {"no material", 0, false, true}, {"shown only", 2, true, false}};
  for (bool grunt : {false, true}) {
    int wysokosc[3] = {}, ok[3] = {}, panel = 0;
    for (int k = 0; k < 3; ++k) {
      const auto& p = przypadki[k];
      SCOPED_TRACE(std::string(p.opis) + (grunt ? " soil" : " other"));
      E().LiczbaMaterialow = p.materialow;
      E().Materialy.Podglad = p.podglad;
      E().Materialy.Numer = 1;
      TFormMatInny d(E(), grunt);
      wysokosc[k] = d.ClientHeight();
      ok[k] = d.ButtonOK.Top();
      if (k == 0) panel = d.Opcje.Panel2.Height();
      EXPECT_EQ(d.SpeedButtonAnuluj.Top(), ok[k]);
      EXPECT_LT(d.ButtonOK.Top() + d.ButtonOK.Height(), d.ClientHeight());
      EXPECT_GE(d.ButtonOK.Top() + d.ButtonOK.Height() + 16, d.ClientHeight());
      EXPECT_EQ(d.Opcje.Panel2.Visible(), p.materialow > 0 && !p.podglad);
      EXPECT_EQ(d.SpeedButtonBaza.Visible(), p.baza);
    }
    SCOPED_TRACE(grunt ? "soil" : "other");
    ASSERT_GT(panel, 0);
    EXPECT_GT(wysokosc[0] - wysokosc[1], panel);
    EXPECT_EQ(ok[0] - ok[1], wysokosc[0] - wysokosc[1]);
    EXPECT_LT(wysokosc[2], wysokosc[1]);
    EXPECT_EQ(ok[1] - ok[2], wysokosc[1] - wysokosc[2]);
  }
  E().Materialy.Podglad = false;
}

// Where the material dialogs open: the other material, the soil and the
// full description in their description, or on OK with "HotKey" of CLOSE
// set; concrete, steel and timber always on OK.
TEST_F(GruntSciany, MaterialDialogsOpenOnOkOrInTheDescription) {
  ASSERT_NO_FATAL_FAILURE(ScianaBezGrubosci());
  ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
  ASSERT_TRUE(CzytajModel(StanEdytora()));
  auto fokus = [](ui::Form& d) { return FokusPoOtwarciu(d); };
  for (bool naOK : {false, true}) {
    SCOPED_TRACE(naOK ? "HotKey" : "");
    ASSERT_TRUE(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "HotKey", naOK));
    const std::string opis = naOK ? "ButtonOK" : "EditOpis";
    {
      TFormMatInny d(E());
      EXPECT_EQ(fokus(d), opis);
    }
    {
      TFormMatGrunt d(E());
      EXPECT_EQ(fokus(d), opis);
    }
    {
      TFormMatPelny d(E(), (folder_ / "bin").string());
      EXPECT_EQ(fokus(d), opis);
    }
    {
      TFormBeton d(E());
      EXPECT_EQ(fokus(d), "ButtonOK");
    }
    {
      TFormStal d(E());
      EXPECT_EQ(fokus(d), "ButtonOK");
    }
    {
      TFormDrewno d(E());
      EXPECT_EQ(fokus(d), "ButtonOK");
    }
  }
}

TEST_F(GruntSciany, SoilOfMaterialOneIsEditedInPlace) {
  ASSERT_NO_FATAL_FAILURE(ScianaNaPiasku());
  ASSERT_EQ(UruchomEdytor("set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonMater\n"
                          "click TFormDane.MatGrunt\nexpect TFormMatGrunt.EditOpis Piasek średni\n"
                          "set TFormMatGrunt.EditE 80 MPa\nclick TFormMatGrunt.ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  std::vector<TMaterial> m;
  ASSERT_EQ(E().Pliki().MAT.CzytajWszystkie(m), StanPliku::Ok);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].Nazwa.Tekst(), "Piasek średni");
  EXPECT_EQ(m[0].Rodzaj, TRodzajMaterialu::Grunt);
  EXPECT_FLOAT_EQ(m[0].E, 80);
  EXPECT_FLOAT_EQ(m[0].Ni, 0.25f);
  EXPECT_FLOAT_EQ(m[0].CiezarObjetosciowy, 18);
  EXPECT_FLOAT_EQ(m[0].OstatniaWartosc, 30);
  EXPECT_FLOAT_EQ(m[0].TrzeciaWartosc, 0.01f);
  std::vector<TElementPlaski> el;
  ASSERT_EQ(E().Pliki().PLY.CzytajWszystkie(el), StanPliku::Ok);
  ASSERT_EQ(el.size(), 1u);
  EXPECT_EQ(el[0].Material, 1);
}

// A wall's one soil edited through "Grunt.." still lets a second soil be
// added beside it: "Dodaj materiał nr: 2" is offered with "Zamień stary"
// preselected; chosen, OK appends the soil typed (record 1 unchanged) and
// the pick that follows gives it to the element picked.
TEST_F(GruntSciany, SecondSoilIsAddedBesideTheEditedOneAndPicked) {
  ASSERT_NO_FATAL_FAILURE(ScianaNaPiasku());
  const std::string d = "TFormMatGrunt.";
  ASSERT_EQ(UruchomEdytor("set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonMater\n"
                          "click TFormDane.MatGrunt\nexpect " + d + "RadioButtonStary 1\n"
                          "click " + d + "RadioButtonNowy\nset " + d + "EditOpis Glina\n"
                          "set " + d + "EditE 25 MPa\nclick " + d + "ButtonOK\n"
                          "mouse TFormDane.PaintBoxSzkic down 2 2\n"
                          "mouse TFormDane.PaintBoxSzkic up 2000 2000\n"
                          "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  std::vector<TMaterial> m;
  ASSERT_EQ(E().Pliki().MAT.CzytajWszystkie(m), StanPliku::Ok);
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].Nazwa.Tekst(), "Piasek średni");
  EXPECT_FLOAT_EQ(m[0].E, 60);
  EXPECT_EQ(m[1].Nazwa.Tekst(), "Glina");
  EXPECT_EQ(m[1].Rodzaj, TRodzajMaterialu::Grunt);
  EXPECT_FLOAT_EQ(m[1].E, 25);
  std::vector<TElementPlaski> el;
  ASSERT_EQ(E().Pliki().PLY.CzytajWszystkie(el), StanPliku::Ok);
  ASSERT_EQ(el.size(), 1u);
  EXPECT_EQ(el[0].Material, 2);
}

// With no decimals on the sketch the soil's fields show its values as they
// are (0,25 not "0", 18,5 not "19", 0,00001 not "0"), so OK on fields the
// user did not touch leaves the material file byte for byte; a value typed
// and ended with Enter stays as typed.
TEST_F(GruntSciany, UntouchedFieldsUnderNoDecimalsKeepTheStoredValues) {
  ASSERT_NO_FATAL_FAILURE(ScianaBezGrubosci());
  TNaglowekZadania h = NaglowekZPliku();
  h.OczkoX = h.OczkoY = 0.5f;
  h.MiejscaSzkicu = 0;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  TMaterial g{};
  g.Nazwa.Ustaw("Glina");
  g.Rodzaj = TRodzajMaterialu::Grunt;
  g.E = 62.5f, g.Ni = 0.25f, g.CiezarObjetosciowy = 18.5f, g.AlfaX = g.AlfaY = 1e-5f;
  g.OstatniaWartosc = 27.5f, g.TrzeciaWartosc = 0.01f;
  ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(std::vector<TMaterial>{g}), StanPliku::Ok);
  auto bajty = [this] {
    std::ifstream p(E().Pliki().MAT.Nazwa(), std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(p), {}};
  };
  const std::string przed = bajty();
  const std::string d = "TFormMatGrunt.";
  const std::string bezCzesci = "answer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n";
  ASSERT_EQ(UruchomEdytor(bezCzesci + "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonMater\n"
                          "click TFormDane.MatGrunt\nexpect " + d + "EditE 62,5 MPa\nexpect " + d + "EditNi 0,25\n"
                          "expect " + d + "EditGa 18,5 kN/m^3\nexpect " + d + "EditAl 0,00001 1/°C\n"
                          "expect " + d + "EditFi 27,5°\nexpect " + d + "EditC 0,01 MPa\nclick " + d + "ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_EQ(bajty(), przed);
  ASSERT_EQ(UruchomEdytor(bezCzesci + "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonMater\n"
                          "click TFormDane.MatGrunt\nset " + d + "EditGa \ntype " + d + "EditGa 17,25\n"
                          "key " + d + "EditGa Enter\nexpect " + d + "EditGa 17,25 kN/m^3\nclick " + d + "ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  std::vector<TMaterial> m;
  ASSERT_EQ(E().Pliki().MAT.CzytajWszystkie(m), StanPliku::Ok);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_FLOAT_EQ(m[0].CiezarObjetosciowy, 17.25f);
  EXPECT_FLOAT_EQ(m[0].Ni, 0.25f);
  EXPECT_FLOAT_EQ(m[0].TrzeciaWartosc, 0.01f);
}

}  // namespace
}  // namespace qd6::edytor::test
