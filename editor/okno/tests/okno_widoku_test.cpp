// The main window without a display, driven through its controls, keys and
// mouse: which buttons a task shows and enables, the step dialogs of the
// view from the keys and the status bar, zoom by clicks, the results
// command that ends the editor only when the results program started,
// archiving with the real zip, and closing an empty new task.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <set>

#include "komunikaty/okno_wartosci.h"
#include "common/rejestr.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/tests/okno_testowe.h"
#include "platform/okna.h"
#include "platform/tests/uruchom_program.h"
#include "ui/aplikacja.h"
#include "ui/canvas_recording.h"
#include "ui/dialogi.h"

namespace qd6::edytor::test {
namespace {

class OknoWidoku : public TestOkna {
 protected:
  void TearDown() override {
    ui::App().ModalHandler = nullptr;
    ui::App().DialogHandler = nullptr;
    TestOkna::TearDown();
  }
  std::string Zadanie(const std::string& nazwa = "Test") const { return (folder_ / nazwa).string(); }
  std::unique_ptr<TFormDane> Otworz() {
    auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{Zadanie()});
    f->SetVisible(true);
    return f;
  }
  std::unique_ptr<TFormDane> OtworzRame() {
    EXPECT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    return Otworz();
  }
  TNaglowekZadania NaglowekZPliku() {
    TNaglowekZadania h{};
    EXPECT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    return h;
  }
  void ZmienTyp(TypModeluZadania typ) {
    TNaglowekZadania h = NaglowekZPliku();
    h.TypModelu = typ;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  }
  // The one-value dialog answered: its caption, label and text noted, the
  // text replaced by `wpisz` and closed with OK (empty `wpisz`: "Anuluj").
  struct Dialog {
    int otwarcia = 0;
    std::string naglowek, etykieta, tekst;
  };
  void OdpowiedzDialogu(Dialog& d, const std::string& wpisz) {
    ui::App().ModalHandler = [&d, wpisz](ui::Form& f) {
      auto& o = dynamic_cast<TFormOdchylka&>(f);
      ++d.otwarcia;
      d.naglowek = o.Caption();
      d.etykieta = o.Label1.Caption();
      d.tekst = o.EditOdchylka.Text();
      if (wpisz.empty()) {
        o.SpeedButtonAnuluj.Click();
      } else {
        o.EditOdchylka.SetText(wpisz);
        o.ButtonOK.Click();
      }
    };
  }
};

TEST_F(OknoWidoku, ResultsButtonShownForEitherResultSet) {
  struct Przypadek {
    std::vector<const char*> pliki;
    bool widoczny;
  };
  const Przypadek przypadki[] = {{{}, false}, {{"PRS"}, true}, {{"PRD"}, true}, {{"PRS", "PRD"}, true}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.pliki.empty() ? "none" : p.pliki.size() == 2 ? "both" : p.pliki[0]);
    NowyStart();
    UstawZadanie(StanEdytora(), Zadanie());
    fs::remove(Plik("PRS"));
    fs::remove(Plik("PRD"));
    for (const char* r : p.pliki) std::ofstream(Plik(r)) << "x";
    auto f = OtworzRame();
    EXPECT_EQ(f->SpeedButtonWyniki.Visible(), p.widoczny);
  }
}

// A straight beam has no element command (its bars come from the beam
// dialog); a plane frame of the same geometry has one, in both option
// ranges ("M" up and down).
TEST_F(OknoWidoku, BeamHidesTheElementsButtonInBothOptionRanges) {
  for (auto [typ, widoczny] : {std::pair{TypModeluZadania::BelkaProsta, false},
                               std::pair{TypModeluZadania::RamaPlaska, true}}) {
    SCOPED_TRACE(static_cast<int>(typ));
    NowyStart();
    UstawZadanie(StanEdytora(), Zadanie());
    ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", {{0, 0, 0}, {4, 0, 0}, {9, 0, 0}},
                                           {{1, 2}, {2, 3}}, {1, 3}));
    ZmienTyp(typ);
    auto f = Otworz();
    ASSERT_FALSE(f->KoniecProgramu);
    EXPECT_EQ(f->SpeedButtonElem.Visible(), widoczny);
    EXPECT_TRUE(f->SpeedButtonWezly.Visible());
    f->SpeedButtonMenu.SetDown(true);
    f->SpeedButtonMenu.Click();
    EXPECT_EQ(f->SpeedButtonElem.Visible(), widoczny) << "full option range";
    f->SpeedButtonMenu.SetDown(false);
    f->SpeedButtonMenu.Click();
    EXPECT_EQ(f->SpeedButtonElem.Visible(), widoczny) << "short option range";
  }
}

// Without any support (no support records, no subgrade, no constraints)
// nothing can be loaded, given masses or calculated, although the frame has
// its load case, material and section.
TEST_F(OknoWidoku, ModelWithoutSupportsCannotBeLoadedOrCalculated) {
  ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", {{0, 0, 0}, {0, 0, 3}, {6, 0, 3}, {6, 0, 0}},
                                         {{1, 2}, {2, 3}, {3, 4}}, {}));
  auto f = Otworz();
  ASSERT_FALSE(f->KoniecProgramu);
  EXPECT_FALSE(f->SpeedButtonSchemat.Enabled());
  EXPECT_FALSE(f->SpeedButtonMasy.Enabled());
  EXPECT_FALSE(f->SpeedButtonOblicz.Enabled());
  EXPECT_EQ(f->StatusBar1.Panels[3].Text, "");
  // The same frame with its two feet fixed: the calculation is open.
  f.reset();
  NowyStart();
  UstawZadanie(StanEdytora(), Zadanie());
  f = OtworzRame();
  EXPECT_TRUE(f->SpeedButtonOblicz.Enabled());
}

// Status panel 8 shows the rotation step with at most one decimal ("dKąt: "
// and a degree sign; 0 in the task means 10); a click on it opens
// " Obrót XYZ", and the typed step reaches the panel, the task file and the
// rotation arrows.
TEST_F(OknoWidoku, RotationStepFromItsStatusPanel) {
  auto f = OtworzRame();
  ASSERT_EQ(E().Naglowek().KrokObrotu, 0);
  EXPECT_EQ(f->StatusBar1.Panels[8].Text, "dKąt: 10°");
  Dialog d;
  OdpowiedzDialogu(d, "7,46°");
  KliknijPanel(*f, 8);
  ASSERT_EQ(d.otwarcia, 1);
  EXPECT_EQ(d.naglowek, " Obrót XYZ");
  EXPECT_EQ(d.etykieta, "Przyrost kąta");
  EXPECT_EQ(d.tekst, "10°");
  EXPECT_FLOAT_EQ(E().Naglowek().KrokObrotu, 7.46f);
  EXPECT_FLOAT_EQ(NaglowekZPliku().KrokObrotu, 7.46f);
  EXPECT_EQ(f->StatusBar1.Panels[8].Text, "dKąt: 7,5°");
  EXPECT_TRUE(f->SpeedButtonOblicz.Enabled()) << "the buttons come back after the dialog";
  // One click of the arrow about Y (the depth axis of the XZ projection)
  // turns the picture by 7.46° in its plane: the image of the x axis gets
  // the vertical component sin 7.46°.
  f->UpDownY.UserClick(ui::btNext);
  const double s = std::sin(7.46 * 3.141592653589793 / 180);
  EXPECT_NEAR(std::abs(E().Naglowek().MacierzWidoku[3]), s, 1e-6);
  // "Anuluj" changes nothing.
  OdpowiedzDialogu(d, "");
  KliknijPanel(*f, 8);
  EXPECT_EQ(d.otwarcia, 2);
  EXPECT_EQ(d.tekst, "7,46°");
  EXPECT_FLOAT_EQ(NaglowekZPliku().KrokObrotu, 7.46f);
}

// Q and the zoom panel at 1 : 1 open the wheel-step dialog " Rolka"; the
// factor is kept in hundredths (0 in the task means 1.10) and never below
// 1.1. Ctrl+Q adds 0.2 first and shows the dialog with the new factor.
TEST_F(OknoWidoku, WheelStepDialogFromQCtrlQAndTheZoomPanel) {
  auto f = OtworzRame();
  Dialog d;
  struct Przypadek {
    const char* wpisz;
    std::int32_t skok;
  };
  for (const auto& p : {Przypadek{"1,35x", 135}, Przypadek{"0,5x", 110}, Przypadek{"1.6", 160}}) {
    SCOPED_TRACE(p.wpisz);
    OdpowiedzDialogu(d, p.wpisz);
    Klawisz(*f, 'q');
    EXPECT_EQ(d.naglowek, " Rolka");
    EXPECT_EQ(d.etykieta, "Powiększenie");
    EXPECT_EQ(E().Naglowek().SkokRolki, p.skok);
    EXPECT_EQ(NaglowekZPliku().SkokRolki, p.skok);
  }
  E().Naglowek().SkokRolki = 0;
  OdpowiedzDialogu(d, "");
  KliknijPanel(*f, 6);
  EXPECT_EQ(d.tekst, "1,1x");
  EXPECT_EQ(d.otwarcia, 4);
  E().Naglowek().SkokRolki = 150;
  Klawisz(*f, 17, ui::ssCtrl);  // Ctrl+Q
  EXPECT_EQ(d.otwarcia, 5);
  EXPECT_EQ(d.tekst, "1,7x");
  EXPECT_EQ(E().Naglowek().SkokRolki, 170);
  // Zoomed in, the zoom panel goes back to 1 : 1 instead.
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, 10, 10);
  Klawisz(*f, 24, ui::ssCtrl);  // Ctrl+X
  ASSERT_EQ(StanEdytora().Widok.Powiekszenie, 2);
  KliknijPanel(*f, 6);
  EXPECT_EQ(d.otwarcia, 5);
  EXPECT_EQ(StanEdytora().Widok.Powiekszenie, 1);
}

// R is the command "[R]ysuj": it asks for the picture's caption first;
// a cancelled caption prints nothing.
TEST_F(OknoWidoku, KeyROpensTheDrawingCaption) {
  auto f = OtworzRame();
  std::vector<std::string> formy;
  ui::App().ModalHandler = [&](ui::Form& d) {
    formy.push_back(d.Name());
    d.SetModalResult(ui::mrCancel);
  };
  Klawisz(*f, 'r');
  ASSERT_EQ(formy.size(), 1u);
  EXPECT_EQ(formy[0], "TFormPodpis");
  EXPECT_FALSE(Istnieje("BMP"));
  EXPECT_FALSE(Istnieje("PCX"));
}

// Ctrl+Z starts zoom by clicks: the left button doubles the zoom and the
// right one halves it, the model point under the mouse staying there; the
// zoom button reads "Koniec" and ends the mode.
TEST_F(OknoWidoku, ZoomByClicksAboutThePointUnderTheMouse) {
  auto f = OtworzRame();
  Klawisz(*f, 26, ui::ssCtrl);
  EXPECT_TRUE(f->TrybPowiekszaniaKlikiem);
  EXPECT_EQ(f->SpeedButtonZoom.Caption(), "Koniec");
  EXPECT_TRUE(f->SpeedButtonZoom.Enabled());
  EXPECT_FALSE(f->StatusBar1.Enabled());
  EXPECT_FALSE(f->SpeedButtonOblicz.Enabled());
  const ui::TPoint w2 = StanEdytora().Widok.PunktyWezlow[1];
  const ui::TPoint w3 = StanEdytora().Widok.PunktyWezlow[2];
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, w2.X, w2.Y);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, w2.X, w2.Y);
  EXPECT_EQ(StanEdytora().Widok.Powiekszenie, 2);
  EXPECT_NEAR(StanEdytora().Widok.PunktyWezlow[1].X, w2.X, 1);
  EXPECT_NEAR(StanEdytora().Widok.PunktyWezlow[1].Y, w2.Y, 1);
  // The beam of 6 m doubles on the screen.
  EXPECT_NEAR(StanEdytora().Widok.PunktyWezlow[2].X - StanEdytora().Widok.PunktyWezlow[1].X, 2 * (w3.X - w2.X), 2);
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, w2.X, w2.Y);
  f->PaintBoxSzkic.MouseDown(ui::mbRight, 0, w2.X, w2.Y);
  EXPECT_EQ(StanEdytora().Widok.Powiekszenie, 2);
  EXPECT_EQ(f->StatusBar1.Panels[6].Text.back(), 'x');
  f->SpeedButtonZoom.Click();
  EXPECT_FALSE(f->TrybPowiekszaniaKlikiem);
  EXPECT_EQ(f->SpeedButtonZoom.Caption(), "Powiększ");
  EXPECT_TRUE(f->StatusBar1.Enabled());
  EXPECT_TRUE(f->SpeedButtonOblicz.Enabled());
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, w2.X, w2.Y);
  EXPECT_EQ(StanEdytora().Widok.Powiekszenie, 2) << "a click out of the mode does not zoom";
}

// While a zoom window is dragged its frame follows the mouse on the sketch:
// each frame is drawn in an inverting mode, and drawn once more (which
// takes it away) before the next one.
TEST_F(OknoWidoku, ZoomWindowFrameFollowsTheMouse) {
  auto f = OtworzRame();
  auto* c = dynamic_cast<ui::RecordingCanvas*>(&f->PaintBoxSzkic.Canvas());
  ASSERT_NE(c, nullptr);
  Klawisz(*f, 'z');
  ASSERT_TRUE(f->TrybPowiekszaniaOknem);
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, 30, 40);
  c->Clear();
  f->PaintBoxSzkic.MouseMove(0, 230, 140);
  f->PaintBoxSzkic.MouseMove(0, 130, 90);
  const auto ramki = c->OfKind(ui::DrawKind::Rectangle);
  ASSERT_EQ(ramki.size(), 3u);
  const ui::TRect duza{30, 40, 231, 141}, mala{30, 40, 131, 91};
  EXPECT_EQ(ramki[0]->Rect, duza);
  EXPECT_EQ(ramki[1]->Rect, duza) << "the first frame is taken away";
  EXPECT_EQ(ramki[2]->Rect, mala);
  for (const ui::DrawOp* r : ramki) {
    EXPECT_EQ(r->Pen.Mode, ui::pmNotXor);
    EXPECT_EQ(r->Brush.Style, ui::bsClear);
  }
  // Released: the last frame goes before the zoomed sketch is drawn.
  c->Clear();
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, 130, 90);
  const auto poZwolnieniu = c->OfKind(ui::DrawKind::Rectangle);
  ASSERT_FALSE(poZwolnieniu.empty());
  EXPECT_EQ(poZwolnieniu[0]->Rect, mala);
  EXPECT_FALSE(f->TrybPowiekszaniaOknem);
  EXPECT_GT(StanEdytora().Widok.Powiekszenie, 1);
}

// A bar that names a reference vector of a task without them has no local
// axes: the window says so when it is laid out again.
TEST_F(OknoWidoku, BarsWithoutLocalAxesAreReportedOnResize) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  std::vector<TPret> prety;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(prety), StanPliku::Ok);
  prety[1].WektorKIE = 1;
  ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(prety), StanPliku::Ok);
  auto f = Otworz();
  ASSERT_TRUE(f->RysunekGotowy);
  komunikaty_.clear();
  f->SetClientSize(900, 650);
  ASSERT_TRUE(BylKomunikat("Są pręty bez układu wsp."));
  EXPECT_EQ(komunikaty_.back().Linia2, "Ustaw przekrój..");
  // The frame as written has its axes: no warning.
  f.reset();
  NowyStart();
  UstawZadanie(StanEdytora(), Zadanie());
  f = OtworzRame();
  komunikaty_.clear();
  f->SetClientSize(900, 650);
  EXPECT_FALSE(BylKomunikat("Są pręty bez układu wsp."));
}

// "Wyniki" hands the task to the results program and ends the editor only
// when that program started; when it cannot start the reason is shown and
// the editor stays open.
TEST_F(OknoWidoku, ResultsCommandEndsTheEditorOnlyWhenTheResultsProgramStarted) {
  for (bool startuje : {false, true}) {
    SCOPED_TRACE(startuje);
    NowyStart();
    UstawZadanie(StanEdytora(), Zadanie());
    komunikaty_.clear();
    starty_.clear();
    platform::Shell::setHook([&](const platform::ProcessStart& s, std::string& powod) {
      starty_.push_back(s);
      if (!startuje) powod = "Brak programu: Varnel6";
      return startuje;
    });
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    std::ofstream(Plik("PRS")) << "x";
    TNaglowekZadania h = NaglowekZPliku();
    h.ModelZmieniony = 0;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    auto f = Otworz();
    ASSERT_TRUE(f->SpeedButtonWyniki.Visible());
    ASSERT_TRUE(f->SpeedButtonWyniki.Enabled());
    f->SpeedButtonWyniki.Click();
    ASSERT_EQ(starty_.size(), 1u);
    EXPECT_EQ(starty_[0].arguments, std::vector<std::string>{"Test.PRS"});
    EXPECT_EQ(f->IsShown(), !startuje);
    EXPECT_EQ(BylKomunikat("Brak programu: Varnel6"), !startuje);
  }
}

// The packer gets the archive and every file of the task by name: the real
// zip packs them all but the task's picture and note, and nothing of
// another task.
TEST_F(OknoWidoku, ArchiveOnClosingPacksEveryFileOfTheTaskWithZip) {
  if (platform::Shell::resolveProgram("zip").empty() || platform::Shell::resolveProgram("unzip").empty())
    GTEST_SKIP() << "zip or unzip is not installed";
  platform::Shell::setHook(nullptr);
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test2"));
  std::ofstream(folder_ / "Test.NOT") << "notka";
  const std::string c = "SOFTWARE\\QD6\\Setup\\CLOSE", v = "SOFTWARE\\QD6\\Setup\\VURODA";
  ASSERT_TRUE(ZapiszFlageRejestru(c, "Archiw", true));
  ASSERT_TRUE(ZapiszTekstRejestru(v, "SciezkaPak", "zip"));
  ASSERT_TRUE(ZapiszTekstRejestru(v, "ParamPak", "-q"));
  ASSERT_TRUE(ZapiszTekstRejestru(v, "ExtPak", ".ZIP"));
  auto f = Otworz();
  f->ZamknijPoZapisie = false;
  odpowiedzi_ = {true};  // "Archiwizować zadanie?"
  f->ButtonZamknij.Click();
  ASSERT_TRUE(BylKomunikat("Archiwizować zadanie?"));
  ASSERT_TRUE(Istnieje("ZIP"));
  // Unpacked into a folder of its own: the names the archive holds.
  const testy::WynikProgramu rozpakuj =
      testy::UruchomProgram(platform::Shell::resolveProgram("unzip"), {"-q", "Test.ZIP", "-d", "rozpakowane"},
                            folder_.string(), "");
  ASSERT_EQ(rozpakuj.Kod, 0) << rozpakuj.Bledy;
  std::set<std::string> spakowane;
  for (const auto& p : fs::directory_iterator(folder_ / "rozpakowane")) spakowane.insert(p.path().filename());
  // The files the example frame writes, and no picture, note or archive.
  for (const char* p : {"Test.OGL", "Test.WEZ", "Test.BEL", "Test.POD", "Test.MAT", "Test.PRZ", "Test.TYP",
                        "Test.WAR"})
    EXPECT_TRUE(spakowane.count(p)) << p << " missing from the archive";
  for (const char* p : {"Test.BMP", "Test.NOT", "Test.ZIP", "Test2.OGL"})
    EXPECT_FALSE(spakowane.count(p)) << p << " in the archive";
  EXPECT_TRUE(Istnieje("BMP"));
  EXPECT_TRUE(Istnieje("NOT"));
}

// Closing with the archive while the results program holds the task: the
// archive is refused with its message, nothing is packed, the editor stays
// open and the sketch is painted again after the message (the "Zapisanie
// danych o modelu" written on it goes).
TEST_F(OknoWidoku, ArchiveRefusedWhileTheResultsRunKeepsTheEditorAndRepaints) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  ASSERT_TRUE(ZapiszFlageRejestru("SOFTWARE\\QD6\\Setup\\CLOSE", "Archiw", true));
  ASSERT_TRUE(ZapiszTekstRejestru("SOFTWARE\\QD6\\Setup\\VURODA", "SciezkaPak", "zip"));
  auto f = Otworz();
  f->ZamknijPoZapisie = false;
  ASSERT_TRUE(platform::RegisterWindowClass("TFormWyniki"));
  std::int64_t przyOdmowie = -1;
  UstawObslugeKomunikatow(E(), [&](const Komunikat& k) {
    komunikaty_.push_back(k);
    if (k.Linia1 == "Zakończ zadanie w module WYNIKI") przyOdmowie = E().Rysunek.NumerOdrysowania;
    return true;  // "Tak" to every question
  });
  f->ButtonZamknij.Click();
  platform::UnregisterWindowClass("TFormWyniki");
  ASSERT_TRUE(BylKomunikat("Archiwizować zadanie?"));
  ASSERT_GE(przyOdmowie, 0) << "the refusal was not said";
  EXPECT_GT(static_cast<std::int64_t>(E().Rysunek.NumerOdrysowania), przyOdmowie);
  EXPECT_TRUE(f->IsShown());
  EXPECT_TRUE(starty_.empty());
  EXPECT_FALSE(Istnieje("ZIP"));
}

// An empty new task closed at once: no model file and no save-as dialog,
// but its general record with its model type, so that the task exists.
TEST_F(OknoWidoku, EmptyNewTaskClosesWithItsGeneralRecordOnly) {
  int dialogi = 0;
  ui::App().DialogHandler = [&](ui::CommonDialog&) {
    ++dialogi;
    return false;
  };
  TFormDane f(StanEdytora(), {Zadanie("Nowe"), "Rama2D"});
  f.SetVisible(true);
  Klawisz(f, 27);  // Esc
  EXPECT_FALSE(f.IsShown());
  EXPECT_EQ(dialogi, 0);
  qd6::Zadanie z;
  PrzypiszPlikiZadania(z, folder_.string(), "Nowe");
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(z.Pliki.OGL, h), StanPliku::Ok);
  EXPECT_EQ(TypModelu(h), TypModeluZadania::RamaPlaska);
  EXPECT_EQ(h.LiczbaWezlow, 0);
  EXPECT_FALSE(fs::exists(folder_ / "Nowe.WEZ"));
  EXPECT_FALSE(fs::exists(folder_ / "Nowe.BEL"));
}

}  // namespace
}  // namespace qd6::edytor::test
