// The main window without a display: start-up from the command line, the
// first activation of a frame task, the button panel and the status bar, the
// calculate command, the keys and the wheel, saving a copy and closing.
#include <algorithm>
#include <fstream>

#include "common/rejestr.h"
#include "common/liczby.h"
#include "editor/okno/odczyty.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/okno_obciazen.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "editor/okno/siatka/okno_oczka.h"
#include "editor/okno/tests/okno_testowe.h"
#include "editor/okno/zamykanie.h"
#include "platform/okna.h"
#include "ui/aplikacja.h"
#include "ui/bitmap.h"
#include "ui/dialogi.h"

namespace qd6::edytor::test {
namespace {

class Okno : public TestOkna {
 protected:
  void TearDown() override {
    ui::App().DialogHandler = nullptr;
    TestOkna::TearDown();
  }
  std::string Zadanie(const std::string& nazwa = "Test") const { return (folder_ / nazwa).string(); }
  // The example frame as the task "Test", opened and activated.
  std::unique_ptr<TFormDane> OtworzRame() {
    EXPECT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{Zadanie()});
    f->SetVisible(true);
    return f;
  }
  // The example frame as a shell model with one plane element under the
  // beam; `zmien` adjusts the general record before it is written.
  template <class F>
  void JedenElementPlaski(F zmien) {
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    TNaglowekZadania h{};
    ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    h.TypModelu = 10;
    TElementPlaski p{};
    p.Wezly[0] = 1, p.Wezly[1] = 4, p.Wezly[2] = 3, p.Wezly[3] = 2;
    p.Material = 1;
    ASSERT_EQ(E().Pliki().PLY.ZapiszWszystkie(std::vector<TElementPlaski>{p}), StanPliku::Ok);
    h.LiczbaPlaskich = 1;
    zmien(h);
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  }
  bool Wystartowal(const std::string& program) const {
    return std::any_of(starty_.begin(), starty_.end(), [&](const platform::ProcessStart& s) {
      return s.program.find(program) != std::string::npos;
    });
  }
};

TEST_F(Okno, CommandLineNamesTheTaskAndItsModelType) {
  struct Przypadek {
    std::string zadanie, slowo;
    int typ;
    std::string nazwa, klucz;
  };
  const Przypadek przypadki[] = {
      {"$$$", "Rama2D", 4, "Bez_nazwy", "BEAM"},
      {"Nowe", "Powloka", 10, "Nowe", "SHELL"},
      {"Nowe", "Tarcza", 8, "Nowe", "PLANE"},
      {"Nowe", "Plyta", 9, "Nowe", "PLATE"},
  };
  for (const auto& p : przypadki) {
    NowyStart();
    TFormDane f(StanEdytora(), {(folder_ / p.zadanie).string(), p.slowo});
    EXPECT_FALSE(f.KoniecProgramu) << p.slowo;
    EXPECT_EQ(f.NazwaZadania, p.nazwa);
    EXPECT_EQ(f.FolderZadania, folder_.string());
    EXPECT_EQ(E().TypModelu(), p.typ);
    EXPECT_EQ(f.KluczRodziny, "SOFTWARE\\QD6\\Setup\\" + p.klucz);
    EXPECT_EQ(ui::App().Title(), "DANE:" + p.nazwa);
    EXPECT_EQ(E().zadanie.Sciezka("OGL"), (folder_ / (p.nazwa + ".OGL")).string());
  }
}

TEST_F(Okno, MissingTaskEndsWithItsMessage) {
  TFormDane f(StanEdytora(), {Zadanie("Brak"), "Kopula"});
  EXPECT_TRUE(f.KoniecProgramu);
  ASSERT_FALSE(komunikaty_.empty());
  EXPECT_EQ(komunikaty_[0].Naglowek, "BŁĄD");
  EXPECT_EQ(komunikaty_[0].Linia1, "Nie ma takiego zadania");
  EXPECT_EQ(komunikaty_[0].Linia2, "Brak");
  EXPECT_TRUE(fs::is_empty(folder_) || !fs::exists(folder_ / "Brak.OGL"));
}

TEST_F(Okno, ExistingTaskIgnoresTheKeyword) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  TFormDane f(StanEdytora(), {Zadanie(), "Powloka"});
  EXPECT_EQ(E().TypModelu(), 4);
  EXPECT_EQ(f.KluczRodziny, "SOFTWARE\\QD6\\Setup\\BEAM");
  EXPECT_EQ(f.SpeedButtonElem.Caption(), "Pręty");
}

TEST_F(Okno, DamagedGeneralRecordEndsWithoutTouchingTheTask) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  fs::resize_file(Plik("OGL"), 100);
  TFormDane f(StanEdytora(), {Zadanie()});
  EXPECT_TRUE(f.KoniecProgramu);
  EXPECT_TRUE(BylKomunikat("Zadanie zniszczone"));
  EXPECT_EQ(fs::file_size(Plik("OGL")), 100u);
}

TEST_F(Okno, UnreadableModelEndsWithItsMessageAndLeavesTheFiles) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  fs::remove(Plik("WEZ"));
  const auto ogl = fs::file_size(Plik("OGL"));
  TFormDane f(StanEdytora(), {Zadanie()});
  f.SetVisible(true);
  EXPECT_TRUE(f.KoniecProgramu);
  EXPECT_TRUE(BylKomunikat("Zadanie zniszczone"));
  EXPECT_FALSE(Istnieje("WEZ"));
  EXPECT_FALSE(Istnieje("BMP"));
  EXPECT_EQ(fs::file_size(Plik("OGL")), ogl);
}

TEST_F(Okno, ActivationReadsTheFrameAndSetsTheWindow) {
  auto f = OtworzRame();
  EXPECT_FALSE(f->PierwszaAktywacja);
  EXPECT_TRUE(f->RysunekGotowy);
  EXPECT_EQ(f->Caption(), "Model: RAMA PŁASKA;  Zadanie: Test;  Temat: Rama portalowa");
  EXPECT_EQ(E().WspolrzedneWezlow.size(), 4u);
  const auto& p = f->StatusBar1.Panels;
  EXPECT_EQ(p[0].Text, " Węzłów:4");
  EXPECT_EQ(p[1].Text, " Prętów:3");
  EXPECT_EQ(p[2].Text, "");
  EXPECT_EQ(p[3].Text, " Podpór:2");
  EXPECT_EQ(p[4].Text, " Obciążeń:1");
  EXPECT_EQ(p[6].Text, "1 : 1");
  EXPECT_EQ(p[10].Text, "Format: Zmienny");
  // Buttons: the calculation can start, there are no results yet, data
  // present shows purple.
  EXPECT_TRUE(f->SpeedButtonOblicz.Enabled());
  EXPECT_FALSE(f->SpeedButtonWyniki.Visible());
  EXPECT_EQ(f->SpeedButtonPodp.GetFont().Color, ui::clPurple);
  EXPECT_EQ(f->SpeedButtonPodp.Hint(), "Opis i modyfikacja podparcia");
  EXPECT_EQ(f->SpeedButtonSchemat.GetFont().Color, ui::clPurple);
  EXPECT_EQ(f->SpeedButtonStan.Visible(), false);  // never for a plane frame
  EXPECT_TRUE(f->PokazIkonyPodpor.Checked());
  // Nodes lie in the sketch, x to the right and z upward.
  const auto& pw = StanEdytora().Widok.PunktyWezlow;
  ASSERT_EQ(pw.size(), 4u);
  EXPECT_LT(pw[1].Y, pw[0].Y);
  EXPECT_GT(pw[2].X, pw[1].X);
}

TEST_F(Okno, EmptyNewTaskDisablesTheCalculation) {
  TFormDane f(StanEdytora(), {Zadanie("Nowe"), "Rama2D"});
  f.SetVisible(true);
  EXPECT_TRUE(f.PierwszaAktywacja);  // waits for its new-model start
  EXPECT_FALSE(f.SpeedButtonOblicz.Enabled());
  EXPECT_FALSE(f.SpeedButtonSchemat.Enabled());
  EXPECT_FALSE(f.SpeedButtonOgolne.Enabled());
}

TEST_F(Okno, CalculateChecksWritesTheSolverFilesAndStartsTheSolver) {
  auto f = OtworzRame();
  f->SpeedButtonOblicz.Click();
  ASSERT_TRUE(Wystartowal("Kalder6")) << (komunikaty_.empty() ? "" : komunikaty_.back().Linia1);
  const auto& s = *std::find_if(starty_.begin(), starty_.end(),
                                [](const platform::ProcessStart& p) { return p.program.find("Kalder6") != std::string::npos; });
  EXPECT_EQ(s.arguments, std::vector<std::string>{"Test"});
  EXPECT_EQ(s.workingFolder, folder_.string());
  EXPECT_TRUE(Istnieje("WES"));
  EXPECT_TRUE(Istnieje("BES"));
  EXPECT_TRUE(Istnieje("BMP"));  // the task picture is refreshed before the solver runs
}

TEST_F(Okno, ResultsItemsStartTheResultsProgram) {
  auto f = OtworzRame();
  f->Statyka.Click();
  f->Dynamika.Click();
  ASSERT_EQ(starty_.size(), 2u);
  EXPECT_NE(starty_[0].program.find("Varnel6"), std::string::npos);
  EXPECT_EQ(starty_[0].arguments, std::vector<std::string>{"Test.PRS"});
  EXPECT_EQ(starty_[1].arguments, std::vector<std::string>{"Test.PRD"});
}

// The picture of the portal frame (0,0,0), (0,0,3), (6,0,3), (6,0,0): spans
// 6 and 3 m, s = min(130/6, 130/3) = 21.67; ox = (150 − 130) div 2 = 10,
// oy = (150 − 65) div 2 + 6 = 48; node 1 at (10, 102), node 2 at (10, 37),
// node 3 at (140, 37), node 4 at (140, 102).
TEST_F(Okno, ClosingWritesTheTaskPicture) {
  auto f = OtworzRame();
  ASSERT_FALSE(Istnieje("BMP"));
  f->ButtonZamknij.Click();
  ASSERT_TRUE(Istnieje("BMP"));
  ui::Bitmap b;
  ASSERT_TRUE(b.LoadFromFile(Plik("BMP")));
  EXPECT_EQ(b.Width(), 150);
  EXPECT_EQ(b.Height(), 150);
  auto kolor = [&](int x, int y) { return ui::ColorToRGB(b.Canvas().Pixels(x, y)) & 0xFFFFFF; };
  EXPECT_EQ(kolor(10, 70), ui::clBlack);   // the left column
  EXPECT_EQ(kolor(75, 37), ui::clBlack);   // the beam
  EXPECT_EQ(kolor(140, 102), ui::clRed);   // support square at node 4
  EXPECT_EQ(kolor(75, 70), ui::clWhite);   // inside the frame
  EXPECT_FALSE(fs::exists(folder_ / "$W$.000"));
}

TEST_F(Okno, CloseQuestionAnsweredNoSavesNothing) {
  auto f = OtworzRame();
  ASSERT_TRUE(ZapiszFlageRejestru("SOFTWARE\\QD6\\Setup\\CLOSE", "Zamknij", true));
  odpowiedzi_ = {false};
  f->ButtonZamknij.Click();
  EXPECT_TRUE(BylKomunikat("Zamknąć moduł DANE?"));
  EXPECT_FALSE(Istnieje("BMP"));
}

TEST_F(Okno, EscClosesThroughTheCloseCommand) {
  auto f = OtworzRame();
  f->ZamknijPoZapisie = false;
  ui::KeyChar k = 27;
  f->ButtonZamknijKeyPress(k);
  EXPECT_TRUE(f->ZamknijPoZapisie);
  EXPECT_TRUE(Istnieje("BMP"));
}

TEST_F(Okno, WheelStepOfCtrlQ) {
  auto f = OtworzRame();
  struct Przypadek {
    std::int32_t przed, po;
  };
  for (const auto& p : {Przypadek{200, 110}, Przypadek{190, 110}, Przypadek{180, 200}}) {
    E().Naglowek().SkokRolki = p.przed;
    ui::KeyChar k = 17;
    f->ButtonZamknijKeyPress(k);
    EXPECT_EQ(E().Naglowek().SkokRolki, p.po) << p.przed;
  }
}

TEST_F(Okno, WheelZoomsAboutTheMouseAndShiftChangesTheFactor) {
  auto f = OtworzRame();
  const ui::TPoint w1 = StanEdytora().Widok.PunktyWezlow[0];
  const ui::TPoint ekran = f->PaintBoxSzkic.ClientToScreen(w1);
  EXPECT_TRUE(f->FormMouseWheel(0, 120, ekran));
  EXPECT_DOUBLE_EQ(StanEdytora().Widok.Powiekszenie, 1.1);
  EXPECT_EQ(StanEdytora().Widok.PunktyWezlow[0], w1);  // the node under the mouse stays
  EXPECT_EQ(f->StatusBar1.Panels[6].Text.back(), 'x');
  f->FormMouseWheel(ui::ssShift, 120, ekran);
  EXPECT_EQ(E().Naglowek().SkokRolki, 120);
  EXPECT_DOUBLE_EQ(StanEdytora().Widok.Powiekszenie, 1.1 * 1.2);
  for (int i = 0; i < 12; ++i) f->FormMouseWheel(ui::ssShift, 120, ekran);
  EXPECT_EQ(E().Naglowek().SkokRolki, 200);  // at most 2.0
  // X goes back to 1 : 1.
  ui::KeyChar k = 'x';
  f->ButtonZamknijKeyPress(k);
  EXPECT_EQ(StanEdytora().Widok.Powiekszenie, 1);
  EXPECT_EQ(f->StatusBar1.Panels[6].Text, "1 : 1");
}

TEST_F(Okno, ZoomByWindowWithTheMouse) {
  auto f = OtworzRame();
  const int W = f->PaintBoxSzkic.Width(), H = f->PaintBoxSzkic.Height();
  ui::KeyChar k = 'z';
  f->ButtonZamknijKeyPress(k);
  EXPECT_TRUE(f->TrybPowiekszaniaOknem);
  EXPECT_TRUE(f->SpeedButtonZakoncz.Visible());
  // Dragged from the bottom right to the top left of a window a quarter of
  // the sketch: the zoom grows by min(W / (W/2), H / (H/2)) = 2.
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, W * 3 / 4, H * 3 / 4);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, W / 4, H / 4);
  EXPECT_NEAR(StanEdytora().Widok.Powiekszenie, std::min(double(W) / (W * 3 / 4 - W / 4), double(H) / (H * 3 / 4 - H / 4)), 1e-12);
  EXPECT_FALSE(f->TrybPowiekszaniaOknem);
  EXPECT_FALSE(f->SpeedButtonZakoncz.Visible());
  // Out of the mode the mouse does not zoom.
  const double z = StanEdytora().Widok.Powiekszenie;
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, 10, 10);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, 50, 50);
  EXPECT_EQ(StanEdytora().Widok.Powiekszenie, z);
}

TEST_F(Okno, RotationButtonsTurnTheViewAndLeaveTheStandardView) {
  auto f = OtworzRame();
  ASSERT_EQ(E().Naglowek().RzutPlaski, 2);
  f->SpeedButtonZZ.Click();
  EXPECT_TRUE(f->SpeedButtonZZ.Down());
  EXPECT_EQ(f->SpeedButtonZZ.GetFont().Color, ui::clRed);
  f->FormMouseWheel(0, 120, {0, 0});
  EXPECT_EQ(E().Naglowek().RzutPlaski, 0);
  EXPECT_EQ(StanEdytora().Widok.Powiekszenie, 1);  // the wheel rotates instead of zooming
  // A standard view releases the wheel-axis buttons.
  f->SpeedButtonXZ.Click();
  EXPECT_EQ(E().Naglowek().RzutPlaski, 2);
  f->SpeedButtonX.Click();
  EXPECT_FALSE(f->SpeedButtonZZ.Down());
  EXPECT_EQ(E().Naglowek().RzutAksonometryczny, 1);
}

TEST_F(Okno, SaveCopyCleansTheNameAndCopiesEveryFile) {
  auto f = OtworzRame();
  std::string zaproponowana;
  ui::App().DialogHandler = [&](ui::CommonDialog& d) {
    auto& o = static_cast<ui::OpenDialog&>(d);
    zaproponowana = o.FileName;
    o.Accept((folder_ / "a b,c.d").string());
    return true;
  };
  f->ZapiszJako.Click();
  EXPECT_EQ(zaproponowana, "Test_0");
  for (const char* r : {"OGL", "WEZ", "BEL", "POD", "MAT", "PRZ", "WAR", "BMP"})
    EXPECT_TRUE(fs::exists(folder_ / (std::string("a_b_c_d.") + r))) << r;
  // A second copy under a name that exists copies nothing.
  komunikaty_.clear();
  f->ZapiszJako.Click();
  EXPECT_TRUE(BylKomunikat("Takie zadanie już jest"));
}

TEST_F(Okno, CopyOfTheTaskWithCtrlS) {
  auto f = OtworzRame();
  ui::KeyChar k = 19;
  f->ButtonZamknijKeyPress(k);
  EXPECT_TRUE(fs::exists(folder_ / "Test_Kopia.OGL"));
  EXPECT_EQ(fs::file_size(folder_ / "Test_Kopia.WEZ"), fs::file_size(Plik("WEZ")));
}

TEST_F(Okno, ArchiveStartsThePackerWithSplitArgumentsAndLeavesOutThePicture) {
  auto f = OtworzRame();
  f->ZapiszSzkic.Click();
  ASSERT_TRUE(Istnieje("BMP"));
  const std::string v = "SOFTWARE\\QD6\\Setup\\VURODA";
  EXPECT_TRUE(ZapiszTekstRejestru(v, "SciezkaPak", "/usr/bin/pakuj"));
  EXPECT_TRUE(ZapiszTekstRejestru(v, "ParamPak", "-a \"-m 5\"; rm -rf x"));
  EXPECT_TRUE(ZapiszTekstRejestru(v, "ExtPak", ".ARC"));
  odpowiedzi_ = {true};
  bool bmpWCzasie = true;
  const bool ok = ZamknijZadanie(StanEdytora(), [&] {
    bmpWCzasie = Istnieje("BMP");
    std::ofstream(Plik("ARC")) << "x";  // the packer's archive
    return true;
  });
  EXPECT_TRUE(ok);
  ASSERT_EQ(starty_.size(), 1u);
  EXPECT_EQ(starty_[0].program, "/usr/bin/pakuj");
  // The parameters split as a shell would, the archive, then the task's
  // files by name: no wildcard is left for the packer.
  const std::vector<std::string>& a = starty_[0].arguments;
  ASSERT_GT(a.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(a.begin(), a.begin() + 6),
            (std::vector<std::string>{"-a", "-m 5;", "rm", "-rf", "x", "Test.ARC"}));
  for (const char* p : {"Test.OGL", "Test.WEZ", "Test.BEL", "Test.WAR"})
    EXPECT_NE(std::find(a.begin() + 6, a.end(), p), a.end()) << p;
  for (auto i = a.begin() + 6; i != a.end(); ++i) {
    EXPECT_EQ(i->find('*'), std::string::npos) << *i;
    EXPECT_NE(*i, "Test.BMP");
  }
  // The picture keeps its name while the packer runs (it is not handed to
  // it), and no name is borrowed for it.
  EXPECT_TRUE(bmpWCzasie);
  EXPECT_TRUE(Istnieje("BMP"));
  EXPECT_FALSE(fs::exists(folder_ / "$$$.BMP"));
  // "Nie" closes without an archive; the results program refuses it.
  starty_.clear();
  odpowiedzi_ = {false};
  EXPECT_TRUE(ZamknijZadanie(StanEdytora()));
  EXPECT_TRUE(starty_.empty());
  ASSERT_TRUE(platform::RegisterWindowClass("TFormWyniki"));
  odpowiedzi_ = {true};
  EXPECT_FALSE(ZamknijZadanie(StanEdytora()));
  EXPECT_TRUE(BylKomunikat("Zakończ zadanie w module WYNIKI"));
  platform::UnregisterWindowClass("TFormWyniki");
}

TEST_F(Okno, TaskDescriptionCutsTheTopicTo80Characters) {
  auto f = OtworzRame();
  ui::App().ModalHandler = [](ui::Form& d) {
    auto& o = static_cast<TFormOpis&>(d);
    EXPECT_EQ(o.EditOpis.Text(), "Rama portalowa");
    EXPECT_GE(o.EditOpis.Top(), o.Label1.Top() + o.Label1.Height()) << "the topic box stands under \"Temat:\"";
    o.EditOpis.SetText(std::string(79, 'a') + "ąb");
    o.ButtonOk.Click();
  };
  f->OpisZadania1.Click();
  ui::App().ModalHandler = nullptr;
  const std::string temat = std::string(79, 'a') + "ą";
  EXPECT_EQ(E().Naglowek().Temat.Tekst(), temat);
  EXPECT_EQ(f->Caption(), "Model: RAMA PŁASKA;  Zadanie: Test;  Temat: " + temat);
  TNaglowekZadania zapisany{};
  ASSERT_EQ(E().Pliki().OGL.Czytaj(0, zapisany), StanPliku::Ok);
  EXPECT_EQ(zapisany.Temat.Tekst(), temat);
  EXPECT_TRUE(Istnieje("BMP"));
}

TEST_F(Okno, ShowOnlyTheKindACommandNeeds) {
  ASSERT_NO_FATAL_FAILURE(JedenElementPlaski([](TNaglowekZadania&) {}));
  TFormDane f(StanEdytora(), {Zadanie()});
  f.SetVisible(true);
  ASSERT_FALSE(f.TylkoBelki.Checked());
  EXPECT_TRUE(f.PokazUkryjElementy(true));
  EXPECT_TRUE(f.TylkoBelki.Checked());
  EXPECT_FALSE(ElementPlaskiWidoczny(StanEdytora(), 1));
  // Bars shown only: plane elements asked for are not there.
  EXPECT_FALSE(f.PokazUkryjElementy(false));
}

TEST_F(Okno, NumberLabelsAndReadOuts) {
  StanEdytora().Opisy = ListyOpisow{};
  E().Naglowek().MiejscaSzkicu = 2;
  E().Liczby.MiejscaSzkicu = 2;
  DodajEtykieteLiczby(StanEdytora(), "L=", "m", 3.14159);
  DodajEtykieteLiczby(StanEdytora(), std::string(38, 'x'), "ąęść", 2.25);
  ASSERT_EQ(StanEdytora().Opisy.EtykietyLiczb.size(), 2u);
  EXPECT_EQ(StanEdytora().Opisy.EtykietyLiczb[0], "L=3,14m");
  EXPECT_EQ(StanEdytora().Opisy.EtykietyLiczb[1], std::string(38, 'x') + "2,");  // 40 characters
  TOdczytRysunku a{}, b{}, c{};
  a.Rodzaj = kOpisSily, a.Klucz = 1;
  b.Rodzaj = kOpisSily, b.Klucz = 2;
  c.Rodzaj = kWezelZnaleziony;
  StanEdytora().Opisy.OdczytyRysunku = {a, b, c};
  UsunOpisyRodzaju(StanEdytora(), kOpisSily, 1);
  ASSERT_EQ(StanEdytora().Opisy.OdczytyRysunku.size(), 2u);
  EXPECT_EQ(StanEdytora().Opisy.OdczytyRysunku[0].Klucz, 2);
  UsunOpisyRodzaju(StanEdytora(), kOdczytMasy, 0);  // absent: nothing changes
  EXPECT_EQ(StanEdytora().Opisy.OdczytyRysunku.size(), 2u);
  StanEdytora().Opisy.BiezacyOdczyt = 1;
  EXPECT_TRUE(UsunOdczyt(StanEdytora()));
  EXPECT_EQ(StanEdytora().Opisy.OdczytyRysunku.size(), 1u);
  EXPECT_FALSE(UsunOdczyt(StanEdytora()));
}

TEST_F(Okno, StatusBarPanelsAsButtons) {
  auto f = OtworzRame();
  auto& p = f->StatusBar1.Panels;
  auto srodek = [&](int panel) {
    int x = 0;
    for (int i = 0; i < panel; ++i) x += p[i].Width;
    return x + p[panel].Width / 2;
  };
  f->FormMouseWheel(0, 120, {0, 0});
  ASSERT_NE(StanEdytora().Widok.Powiekszenie, 1);
  f->StatusBar1Click(srodek(6));
  EXPECT_EQ(StanEdytora().Widok.Powiekszenie, 1);
  f->StatusBar1Click(srodek(12));
  f->StatusBar1Click(srodek(12));
  EXPECT_EQ(StanEdytora().Rysunek.PowiekszenieSymboli, 3);
  for (int i = 0; i < 4; ++i) f->StatusBar1Click(srodek(13));
  EXPECT_EQ(StanEdytora().Rysunek.PowiekszenieSymboli, 1);  // never below 1
  int granica = 0;
  for (int i = 0; i < 12; ++i) granica += p[i].Width;
  f->StatusBar1Click(granica);  // exactly on a boundary: nothing
  EXPECT_EQ(StanEdytora().Rysunek.PowiekszenieSymboli, 1);
}

// The "+"/"-" status panels clicked with a load case open size the load
// symbols and leave the supports; after "Koniec obc." they size the
// supports again. Neither size goes below 1.
TEST_F(Okno, StatusPanelsSizeTheLoadSymbolsWhileALoadCaseIsOpen) {
  auto f = OtworzRame();
  ui::App().ModalHandler = [](ui::Form& d) {
    if (auto* n = dynamic_cast<TFormNowySch*>(&d)) {
      n->EditNr.SetText("2");
      n->ButtonOK.Click();
    }
  };
  f->NowySchematInny.Click();
  ui::App().ModalHandler = nullptr;
  ASSERT_TRUE(f->PanelObc.Visible());
  KliknijPanel(*f, 12);
  KliknijPanel(*f, 12);
  EXPECT_EQ(E().Rysunek.PowiekszenieObciazen, 3);
  EXPECT_EQ(E().Rysunek.PowiekszenieSymboli, 1);
  for (int i = 0; i < 3; ++i) KliknijPanel(*f, 13);
  EXPECT_EQ(E().Rysunek.PowiekszenieObciazen, 1);
  KliknijPanel(*f, 12);
  f->PrzyciskiObciazen->ButtonKoniecObc.Click();
  ASSERT_FALSE(f->PanelObc.Visible());
  KliknijPanel(*f, 12);
  EXPECT_EQ(E().Rysunek.PowiekszenieSymboli, 2);
  EXPECT_EQ(E().Rysunek.PowiekszenieObciazen, 2);
}

// Ctrl+W opens the case after the last one as a new case: the load panel
// shows it with "Takie samo" and without the case arrows, and the load
// menu's "Kolejne obciążenie  (" is ticked and names the next number.
TEST_F(Okno, CtrlWOpensTheNextCaseAsNew) {
  auto f = OtworzRame();
  const std::int32_t n = E().Naglowek().LiczbaSchematow;
  ASSERT_GT(n, 0);
  Klawisz(*f, 23, ui::ssCtrl);
  ASSERT_TRUE(f->PanelObc.Visible());
  EXPECT_EQ(E().AktualnySchemat, n + 1);
  EXPECT_EQ(E().Tryb, TrybSchematu::Nowy);
  EXPECT_TRUE(f->NowySchematObc.Checked());
  EXPECT_EQ(f->PrzyciskiObciazen->SpeedButtonTakieS.Caption(), "Takie samo");
  EXPECT_FALSE(f->PrzyciskiObciazen->UpDownNrObc.Visible());
  f->PopupMenuObc.OnPopup(&f->PopupMenuObc);
  EXPECT_EQ(f->NowySchematObc.Caption(), "Kolejne obciążenie  (" + std::to_string(E().Naglowek().LiczbaSchematow + 1) + ")");
  f->PrzyciskiObciazen->ButtonKoniecObc.Click();
}

TEST_F(Okno, PlusAndMinusChangeTheReadOutFontWhileReadOutsExist) {
  auto f = OtworzRame();
  ui::KeyChar plus = '+', minus = '-';
  f->ButtonZamknijKeyPress(plus);  // no read-outs: the symbols grow
  EXPECT_EQ(StanEdytora().Rysunek.PowiekszenieSymboli, 2);
  StanEdytora().Opisy.OdczytyRysunku.push_back(TOdczytRysunku{});
  f->CzcionkaOdczytow = 13;
  for (int i = 0; i < 3; ++i) f->ButtonZamknijKeyPress(plus);
  EXPECT_EQ(f->CzcionkaOdczytow, 14);
  std::string t;
  ASSERT_TRUE(CzytajTekstRejestru("SOFTWARE\\QD6\\Setup\\VURODA", "Czcionka", t));
  EXPECT_EQ(t, "14");
  f->CzcionkaOdczytow = 2;
  for (int i = 0; i < 3; ++i) f->ButtonZamknijKeyPress(minus);
  EXPECT_EQ(f->CzcionkaOdczytow, 1);
  EXPECT_EQ(StanEdytora().Rysunek.PowiekszenieSymboli, 2);
}

TEST_F(Okno, FileUtilities) {
  const std::string a = (folder_ / "a.bin").string(), b = (folder_ / "b.bin").string();
  std::ofstream(a, std::ios::binary) << std::string(20000, 'q');
  ASSERT_TRUE(KopiujPlik(a, b));
  EXPECT_EQ(fs::file_size(b), 20000u);
  EXPECT_EQ(RozmiarPliku(a), 20000);
  EXPECT_EQ(RozmiarPliku((folder_ / "brak.*").string()), -1);
  std::ofstream((folder_ / "pusty.txt").string());
  EXPECT_EQ(RozmiarPliku((folder_ / "pusty.txt").string()), 0);
  const std::string teraz = platform::GetCurrentFolder();
  EXPECT_TRUE(KatalogIstnieje(folder_.string()));
  EXPECT_FALSE(KatalogIstnieje((folder_ / "nie").string()));
  EXPECT_EQ(platform::GetCurrentFolder(), teraz);
}

// The portal frame's task turned into a plane model of one element whose
// mesh cell has the horizontal step `x` and no vertical one, under the
// sketch decimals `miejsca`.
class OknoOczka : public Okno {
 protected:
  void ModelPlaski(float x, std::int8_t miejsca) {
    JedenElementPlaski([&](TNaglowekZadania& h) {
      h.MiejscaSzkicu = miejsca;
      h.OczkoX = x;
      h.OczkoY = 0;
    });
  }
};

// A plane model whose mesh cell lacks a step asks for it when it opens:
// the step it has is shown without a unit, the missing one as "0,3 m";
// the lower arrow stops at 0,01 m; an emptied field is taken as 0,3 m with
// a message, and both steps reach the task file.
TEST_F(OknoOczka, MeshCellAskedForWhenAPlaneModelLacksIt) {
  ASSERT_NO_FATAL_FAILURE(ModelPlaski(0.5f, -1));
  std::vector<std::string> widziane;
  int otwarte = 0;
  ui::App().ModalHandler = [&](ui::Form& okno) {
    auto* d = dynamic_cast<TFormOczko*>(&okno);
    if (!d) return;
    ++otwarte;
    widziane.push_back(d->Caption() + "|" + d->EditX.Text() + "|" + d->EditY.Text());
    d->EditX.SetText("0,01 m");
    d->UpDownX.UserClick(ui::btPrev);
    widziane.push_back(d->EditX.Text());
    d->UpDownX.UserClick(ui::btNext);
    widziane.push_back(d->EditX.Text());
    d->EditY.SetText("");
    d->ButtonOK.Click();
  };
  TFormDane f(StanEdytora(), {Zadanie()});
  f.SetVisible(true);
  ui::App().ModalHandler = nullptr;
  EXPECT_EQ(otwarte, 1);
  EXPECT_EQ(widziane, (std::vector<std::string>{"Wymiary oczka|0,5|0,3 m", "0,01 m", "0,02 m"}));
  ASSERT_FALSE(komunikaty_.empty());
  EXPECT_EQ(komunikaty_.back().Naglowek, "INFORMACJA");
  EXPECT_EQ(komunikaty_.back().Linia1, "Przyjęto wymiar pionowy: 0,3 m");
  TNaglowekZadania zapisany{};
  ASSERT_EQ(E().Pliki().OGL.Czytaj(0, zapisany), StanPliku::Ok);
  EXPECT_FLOAT_EQ(zapisany.OczkoX, 0.02f);
  EXPECT_FLOAT_EQ(zapisany.OczkoY, 0.3f);
}

// With no decimals on the sketch a stored 0,25 m cell step is shown as it
// is, not as "0": OK on the untouched field keeps 0,25 m rather than putting
// the usual 0,3 m in its place.
TEST_F(OknoOczka, MeshCellUnderNoDecimalsKeepsItsStoredStep) {
  ASSERT_NO_FATAL_FAILURE(ModelPlaski(0.25f, 0));
  std::string pokazany;
  ui::App().ModalHandler = [&](ui::Form& okno) {
    auto* d = dynamic_cast<TFormOczko*>(&okno);
    if (!d) return;
    pokazany = d->EditX.Text();
    d->ButtonOK.Click();
  };
  TFormDane f(StanEdytora(), {Zadanie()});
  f.SetVisible(true);
  ui::App().ModalHandler = nullptr;
  EXPECT_EQ(pokazany, "0,25");
  TNaglowekZadania zapisany{};
  ASSERT_EQ(E().Pliki().OGL.Czytaj(0, zapisany), StanPliku::Ok);
  EXPECT_FLOAT_EQ(zapisany.OczkoX, 0.25f);
  EXPECT_FLOAT_EQ(zapisany.OczkoY, 0.3f);
}

// "Struktura" of "Różne" in a task with a variable structure: "Nie" leaves
// the marker and the files; "Tak" clears the marker (byte 417) and erases
// the per-case change files that exist, leaving the others untouched.
TEST_F(Okno, VariableStructureDroppedOnlyAfterYes) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  TNaglowekZadania h = NaglowekZPliku();
  h.ZmiennaStruktura = 1;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  for (const char* r : {"ZMM", "ZMB", "ZMG"}) std::ofstream(Plik(r), std::ios::binary) << std::string(16, '\0');
  const std::string s = "click TFormDane.SpeedButtonPokaz\nclick TFormDane.Struktura\n"
                        "answer \"Usunąć zmienną strukturę?\" ";
  ASSERT_EQ(UruchomEdytor(s + "Nie\n"), 0) << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  EXPECT_EQ(NaglowekZPliku().ZmiennaStruktura, 1);
  for (const char* r : {"ZMM", "ZMB", "ZMG"}) EXPECT_TRUE(Istnieje(r)) << r;
  ASSERT_EQ(UruchomEdytor(s + "Tak\n"), 0) << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  EXPECT_EQ(NaglowekZPliku().ZmiennaStruktura, 0);
  for (const char* r : {"ZMM", "ZMB", "ZMG"}) EXPECT_FALSE(Istnieje(r)) << r;
  EXPECT_TRUE(Istnieje("WEZ"));
}

}  // namespace
}  // namespace qd6::edytor::test
