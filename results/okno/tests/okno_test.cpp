// The results window without a display, on tasks solved by the real editor
// and solver: start-up from the command line and the first activation, the
// picture of the model, the keys, the variant button with an added variant,
// the hand-offs to the other programs and closing.
#include <algorithm>
#include <cmath>
#include <memory>

#include "common/naglowek_zadania.h"
#include "common/rejestr.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_solvera.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/okno/warianty/numer_wariantu.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/tests/okno_testowe.h"
#include "results/rekordy_kombinacji.h"
#include "results/warianty.h"
#include "results/warianty_dodane.h"
#include "results/warstwy.h"
#include "results/widok.h"
#include "ui/canvas_recording.h"

namespace qd6::wyniki::test {
namespace {

class OknoWynikow : public TestOkna {
 protected:
  std::unique_ptr<TFormWyniki> Otworz(const std::string& nazwa = "Rama") {
    auto f = std::make_unique<TFormWyniki>(wyniki::Stan(), std::vector<std::string>{(folder_ / nazwa).string()});
    f->SetVisible(true);
    return f;
  }
  static ui::RecordingCanvas& Rysunek(TFormWyniki& f) {
    return dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  }
  // A key pressed while "Zamknij" has the focus.
  static void Klawisz(TFormWyniki& f, ui::Word klawisz, ui::ShiftState shift, ui::KeyChar znak) {
    f.PressKey(&f.ButtonZamknij, klawisz, shift, znak);
  }
  static const std::vector<ui::TPoint>& Wezly() { return Stan().Rysunek.PunktyEkranu; }
  bool Wystartowal(const std::string& program, const std::string& argument) const {
    return std::any_of(starty.begin(), starty.end(), [&](const platform::ProcessStart& s) {
      return s.program.find(program) != std::string::npos && !s.arguments.empty() && s.arguments[0] == argument;
    });
  }
};

TEST_F(OknoWynikow, StartUpShowsTheSolvedFrameWithItsDeflectionLayer) {
  Rozwiazana();
  auto f = Otworz();
  ASSERT_FALSE(f->KoniecProgramu);
  EXPECT_FALSE(f->PierwszaAktywacja);
  EXPECT_EQ(ui::App().Title(), "WYNIKI:Rama");
  EXPECT_EQ(f->Caption(), "Model: RAMA PŁASKA;  Zadanie: Rama;  Temat: Rama portalowa");
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
  const Wyniki& w = Stan();
  EXPECT_TRUE(w.Warstwa.Ugiecia);
  EXPECT_TRUE(w.Warstwa.ModelUgiety);
  EXPECT_EQ(w.BiezacyWariant, 1);
  // One load case: no envelope and no variant stepping; the deflection
  // button is the purple one; a plane frame shows XZ components.
  EXPECT_TRUE(f->GroupBoxMenu.Visible());
  EXPECT_FALSE(f->SpeedButtonObwiednia.Visible());
  EXPECT_FALSE(f->UpDownNrWar.Visible());
  EXPECT_TRUE(f->SpeedButtonUgiecia.Enabled());
  EXPECT_EQ(f->SpeedButtonUgiecia.GetFont().Color, ui::clPurple);
  EXPECT_TRUE(f->SpeedButtonReakcje.Visible());
  EXPECT_FALSE(f->MenuUgiec->XYZUg.Visible());
  EXPECT_TRUE(f->MenuUgiec->ZXUg.Visible());
  // The self-weight bends the beam down: its midspan is lower on the deformed
  // Ctrl+U shows the undeformed model: the four nodes of the drawn frame are
  // the corners of the portal, 6 m by 3 m.
  ASSERT_EQ(w.LiczbaWezlow(), 4);
  ASSERT_GE(Wezly().size(), 4u);  // the nodes, then the points inside the bars
  Klawisz(*f, 'U', ui::ssCtrl, 21);
  EXPECT_FALSE(w.Warstwa.ModelUgiety);
  const auto& p = Wezly();
  EXPECT_EQ(p[0].X, p[1].X);
  EXPECT_EQ(p[2].X, p[3].X);
  EXPECT_EQ(p[1].Y, p[2].Y);
  EXPECT_NEAR(double(p[2].X - p[1].X) / (p[0].Y - p[1].Y), 2.0, 0.02);
  // The bars are drawn between those points.
  auto& c = Rysunek(*f);
  auto jest = [&](ui::TPoint a, ui::TPoint b) {
    for (const auto* op : c.OfKind(ui::DrawKind::LineTo))
      if ((op->Points[0] == a && op->Points[1] == b) || (op->Points[0] == b && op->Points[1] == a)) return true;
    return false;
  };
  EXPECT_TRUE(jest(p[0], p[1]));
  EXPECT_TRUE(jest(p[1], p[2]));
  EXPECT_TRUE(jest(p[2], p[3]));
}

TEST_F(OknoWynikow, CommandLineChoosesTheTaskItsFolderAndStaticsOrDynamics) {
  Rozwiazana();
  // "$$$" is the untitled task; there is none in the folder.
  fs::current_path(folder_);
  {
    TFormWyniki f(wyniki::Stan(), {"$$$"});
    EXPECT_TRUE(f.KoniecProgramu);
    EXPECT_EQ(ui::App().Title(), "WYNIKI:Bez_nazwy");
    ASSERT_EQ(wiadomosci.size(), 1u);
    EXPECT_EQ(wiadomosci[0].Naglowek, "BŁĄD");
    EXPECT_EQ(wiadomosci[0].Tekst, "Nie ma takiego zadania:");
    EXPECT_EQ(wiadomosci[0].Linia2, "Bez_nazwy");
  }
  // The task named with ".PRD" from another folder: its mode shapes, and its
  // folder becomes the current one. Without the mode shapes the model alone
  // is drawn and the result buttons stay hidden.
  wiadomosci.clear();
  fs::current_path(poprzedni_);
  NowyStan();
  auto f = std::make_unique<TFormWyniki>(wyniki::Stan(), std::vector<std::string>{(folder_ / "Rama.PRD").string()});
  EXPECT_FALSE(f->KoniecProgramu);
  EXPECT_EQ(f->NazwaZadania, "Rama");
  EXPECT_EQ(fs::current_path(), folder_);
  EXPECT_TRUE(f->Dynamika.Checked());
  EXPECT_FALSE(f->Statyka.Checked());
  f->SetVisible(true);
  EXPECT_TRUE(wiadomosci.empty());
  EXPECT_TRUE(f->PierwszaAktywacja);
  EXPECT_FALSE(f->GroupBoxMenu.Visible());
  EXPECT_GE(Rysunek(*f).Count(ui::DrawKind::LineTo), 3u);
}

TEST_F(OknoWynikow, ADamagedTaskEndsTheProgramWithItsMessageAndKeepsTheFiles) {
  struct Przypadek {
    const char* opis;
    std::function<void(const fs::path&)> zepsuj;
    std::string tekst, linia2;
  };
  const auto wes = [](const fs::path& f) { return f / "Rama.WES"; };
  const Przypadek przypadki[] = {
      {"general record cut", [](const fs::path& f) { fs::resize_file(f / "Rama.OGL", 100); }, "Zadanie zniszczone",
       "Rama.OGL"},
      // Cut, the file keeps its date: the results stay newer than it.
      {"node file cut",
       [&](const fs::path& f) {
         const auto data = fs::last_write_time(wes(f));
         fs::resize_file(wes(f), 40);
         fs::last_write_time(wes(f), data);
       },
       "Zadanie zniszczone", "Rama.WES"},
      {"model newer than the results",
       [&](const fs::path& f) {
         fs::last_write_time(wes(f), fs::last_write_time(f / "Rama.PRS") + std::chrono::seconds(5));
       },
       "Powtórz obliczenia", ""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Rozwiazana();
    p.zepsuj(folder_);
    const auto przed = Pliki("Rama");
    NowyStan();
    wiadomosci.clear();
    ui::App().ResetTerminated();
    {
      auto f = Otworz();
      EXPECT_TRUE(f->KoniecProgramu);
    }
    ASSERT_EQ(wiadomosci.size(), 1u);
    EXPECT_EQ(wiadomosci[0].Tekst, p.tekst);
    EXPECT_EQ(wiadomosci[0].Linia2, p.linia2);
    EXPECT_TRUE(Zmienione(przed, Pliki("Rama")).empty());
  }
}

TEST_F(OknoWynikow, WithoutResultsTheModelIsDrawnAndTheStartRunsAgainWhenTheyCome) {
  Rozwiazana();
  fs::rename(Sciezka("Rama", "PRS"), Sciezka("Schowek", "PRS"));
  auto f = Otworz();
  EXPECT_FALSE(f->KoniecProgramu);
  EXPECT_TRUE(f->PierwszaAktywacja);
  EXPECT_FALSE(f->GroupBoxMenu.Visible());
  EXPECT_FALSE(Stan().Warstwa.ModelUgiety);
  EXPECT_GE(Rysunek(*f).Count(ui::DrawKind::LineTo), 3u);
  // Another window and back: still no results, nothing runs again.
  ui::Form inny("TFormInny");
  inny.SetVisible(true);
  Rysunek(*f).Clear();
  f->Activate();
  EXPECT_TRUE(f->PierwszaAktywacja);
  EXPECT_EQ(Rysunek(*f).Count(ui::DrawKind::LineTo), 0u);
  // The solver has written them meanwhile: the start-up completes.
  fs::rename(Sciezka("Schowek", "PRS"), Sciezka("Rama", "PRS"));
  inny.Activate();
  f->Activate();
  EXPECT_FALSE(f->PierwszaAktywacja);
  EXPECT_TRUE(f->GroupBoxMenu.Visible());
  EXPECT_TRUE(Stan().Warstwa.ModelUgiety);
  EXPECT_TRUE(wiadomosci.empty());
}

TEST_F(OknoWynikow, ClosingKeepsTheTurnedViewWithTheTaskAndTouchesNoOtherFile) {
  Rozwiazana();
  std::map<std::string, std::string> otwarte;
  {
    auto f = Otworz();
    otwarte = Pliki("Rama");  // as the start-up leaves them
    f->UpDownZ.UserClick(ui::btNext);  // turned by one step, 10°
    Klawisz(*f, 27, 0, 27);            // Esc
    EXPECT_FALSE(f->Visible());
    EXPECT_FALSE(f->KoniecProgramu);
  }
  EXPECT_EQ(Zmienione(otwarte, Pliki("Rama")), std::vector<std::string>{"Rama.OGL"});
  // The next run shows the turned view: the 6 m beam foreshortened to
  // 6·cos 10° beside the 3 m columns.
  NowyStan();
  NoweOtoczenieDialogow(Stan());
  auto g = Otworz();
  Klawisz(*g, 'U', ui::ssCtrl, 21);
  const auto& p = Wezly();
  EXPECT_NEAR(double(p[2].X - p[1].X) / (p[0].Y - p[1].Y), 2 * std::cos(10 * M_PI / 180), 0.02);
}

TEST_F(OknoWynikow, TheCloseQuestionKeepsTheWindowOnItsFirstButton) {
  Rozwiazana();
  EXPECT_TRUE(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "Zamknij", true));
  auto f = Otworz();
  const auto otwarte = Pliki("Rama");
  odpowiedzi = {true};  // "Nie"
  f->ButtonZamknij.Click();
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].Tekst, "Zamknąć moduł WYNIKI?");
  EXPECT_TRUE(f->Visible());
  EXPECT_TRUE(Zmienione(otwarte, Pliki("Rama")).empty());
  odpowiedzi = {false};  // "Tak"
  f->ButtonZamknij.Click();
  EXPECT_FALSE(f->Visible());
}

TEST_F(OknoWynikow, KeysZoomAboutTheMiddleBackToOneToOneAndShiftShowsTheWheelStep) {
  Rozwiazana();
  auto f = Otworz();
  const TStanRysunku& r = Stan().Rysunek;
  Klawisz(*f, 'U', ui::ssCtrl, 21);  // the undeformed model
  const std::vector<ui::TPoint> p0(Wezly().begin(), Wezly().begin() + 4);
  // Ctrl+X doubles the zoom about the middle of the picture C: each node
  // goes to C + 2(p - C), within the pixel rounding.
  const double cx = r.SzerokoscRysunku / 2, cy = r.WysokoscRysunku / 2;
  Klawisz(*f, 'X', ui::ssCtrl, 24);
  EXPECT_EQ(r.Powiekszenie, 2);
  EXPECT_EQ(f->StatusBar1.Panels[5].Text, "2 x");
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(Wezly()[i].X, cx + 2 * (p0[i].X - cx), 1.5) << i;
    EXPECT_NEAR(Wezly()[i].Y, cy + 2 * (p0[i].Y - cy), 1.5) << i;
  }
  // X: back to 1 : 1 and the same points.
  Klawisz(*f, 'X', 0, 'x');
  EXPECT_EQ(r.Powiekszenie, 1);
  EXPECT_EQ(f->StatusBar1.Panels[5].Text, "1 : 1");
  EXPECT_EQ(std::vector<ui::TPoint>(Wezly().begin(), Wezly().begin() + 4), p0);
  // Ctrl+Q steps the wheel's zoom by 0.2 (the step dialog that follows is
  // closed); Shift shows the step, Ctrl+Shift does not.
  Stan().NaglowekZadania.SkokRolki = 130;
  Klawisz(*f, 'Q', ui::ssCtrl, 17);
  EXPECT_EQ(Stan().NaglowekZadania.SkokRolki, 150);
  Klawisz(*f, 16, ui::ssShift | ui::ssCtrl, 0);
  EXPECT_EQ(f->StatusBar1.Panels[5].Text, "1 : 1");
  Klawisz(*f, 16, ui::ssShift, 0);
  EXPECT_EQ(f->StatusBar1.Panels[5].Text, "1,5");
}

TEST_F(OknoWynikow, DataHandsTheTaskToTheEditorWithTheShownVariant) {
  Rozwiazana();
  auto f = Otworz();
  f->SpeedButtonDane.Click();
  EXPECT_TRUE(ui::App().Terminated());
  ASSERT_EQ(starty.size(), 1u);
  EXPECT_NE(starty[0].program.find("Tobrin6"), std::string::npos);
  EXPECT_EQ(starty[0].arguments, std::vector<std::string>{"Rama"});
  TNaglowekZadania h{};
  ASSERT_EQ(qd6::CzytajNaglowekZadania(PlikZadania(Sciezka("Rama", "OGL"), sizeof(TNaglowekZadania)), h),
            StanPliku::Ok);
  EXPECT_EQ(h.AktualnySchemat, 1);
}

// A stand-in for the added-variant dialog: it defines the added variant
// being defined as twice base variant 1, named "Podwojony", as the dialog's
// writer stores it (.DOD, a .WAR record, the count), computes it and shows
// it.
int PodwojonyWariant() {
  Wyniki& w = Stan();
  const std::int32_t t = w.DefiniowanyWariant;
  EXPECT_EQ(w.Plik("DOD", sizeof(TWariantDodany)).Dopisz(TWariantDodany{t, 1, 2.0f}), StanPliku::Ok);
  std::vector<TSchematObciazen> war;
  EXPECT_NE(w.Plik("WAR", sizeof(TSchematObciazen)).CzytajWszystkie(war), StanPliku::Zniszczony);
  TSchematObciazen nowy = war.at(0);
  nowy.Nazwa.Ustaw("Podwojony");
  EXPECT_EQ(w.Plik("WAR", sizeof(TSchematObciazen)).Dopisz(nowy), StanPliku::Ok);
  w.NaglowekZadania.LiczbaWariantowDodanych += 1;
  if (!PoliczWariantyDodane(Stan())) return ui::mrCancel;
  CzytajAtrybutyWariantow(Stan());
  w.BiezacyWariant = t;
  return ui::mrOk;
}

// "Numer wariantu.." with one base variant and two added ones (B = 1,
// A = 2): "Tylko bazowe" offered and ticked, "Ostatni (1)"; unticked,
// "Ostatni (3)" and the arrows wrap 3 -> 1 -> 3 with the name of the
// variant shown and the caption by its kind. A number above B with "Tylko
// bazowe" ticked shows B; 0 the envelope; the number chosen is kept in the
// task header and offered again.
TEST_F(OknoWynikow, VariantNumberDialogStepsWrapsAndKeepsTheNumber) {
  Rozwiazana();
  auto f = Otworz();
  Wyniki& w = Stan();
  f->SpeedButtonMenu.SetDown(true);
  f->PokazOknoWariantuDodanego = PodwojonyWariant;
  for (int k = 0; k < 2; ++k) {
    f->SpeedButtonWariant.Click();
    ui::MenuItem* nowy = f->Warianty->PopupMenuWariant.Find("DefinicjaNowy");
    ASSERT_NE(nowy, nullptr);
    nowy->Click();
  }
  ASSERT_EQ(w.LiczbaBazowych(), 1);
  ASSERT_EQ(w.LiczbaDodanych(), 2);
  struct Widok {
    std::string podpis, numer, opis, ostatni;
  };
  std::vector<Widok> widoki;
  std::function<void(TFormNumerWar&)> dzialaj;
  auto schematWPliku = [this] {
    std::vector<TNaglowekZadania> h;
    EXPECT_EQ(PlikZadania(Sciezka("Rama", "OGL"), sizeof(TNaglowekZadania)).CzytajWszystkie(h), StanPliku::Ok);
    return h.empty() ? -1 : h[0].AktualnySchemat;
  };
  obslugaOkna = [&](ui::Form& form) {
    auto* d = dynamic_cast<TFormNumerWar*>(&form);
    if (!d) return;
    d->FormActivate();
    dzialaj(*d);
  };
  auto zapamietaj = [&](TFormNumerWar& d) {
    widoki.push_back({d.Caption(), d.EditNr.Text(), d.EditOpis.Text(), d.RadioButtonEnd.Caption()});
  };
  auto otworz = [&] {
    f->SpeedButtonWariant.Click();
    ASSERT_TRUE(f->Warianty->NumerWar.Visible());
    f->Warianty->NumerWar.Click();
  };
  auto wpisz = [](TFormNumerWar& d, const std::string& t) {
    d.EditNr.SetText("");
    for (char z : t + "\r") {
      ui::KeyChar k = z;
      d.EditNr.OnKeyPress(&d.EditNr, k);
      if (k) d.EditNr.SetText(d.EditNr.Text() + static_cast<char>(k));
    }
  };
  dzialaj = [&](TFormNumerWar& d) {
    EXPECT_TRUE(d.CheckBoxBaz.Visible());
    EXPECT_TRUE(d.CheckBoxBaz.Checked());
    EXPECT_EQ(d.RadioButtonEnd.Caption(), "Ostatni (1)");
    d.CheckBoxBaz.Click();
    EXPECT_FALSE(d.CheckBoxBaz.Checked());
    EXPECT_EQ(d.RadioButtonEnd.Caption(), "Ostatni (3)");
    d.EditNr.SetText("3");
    EXPECT_TRUE(d.RadioButtonEnd.Checked());
    zapamietaj(d);
    d.UpDownNr.UserClick(ui::btNext);
    zapamietaj(d);
    d.UpDownNr.UserClick(ui::btPrev);
    zapamietaj(d);
    d.CheckBoxBaz.Click();
    wpisz(d, "3");
  };
  otworz();
  ASSERT_EQ(widoki.size(), 3u);
  EXPECT_EQ(widoki[0].numer, "3");
  EXPECT_EQ(widoki[0].podpis, "Numer Wariantu");
  EXPECT_EQ(widoki[0].opis, "Podwojony");
  EXPECT_EQ(widoki[1].numer, "1");
  EXPECT_EQ(widoki[1].podpis, "Numer obciążenia w module DANE");
  EXPECT_EQ(widoki[2].numer, "3");
  // "Tylko bazowe" ticked again: 3 is above B, variant 1 is shown.
  EXPECT_EQ(w.BiezacyWariant, 1);
  EXPECT_EQ(schematWPliku(), 1);
  // Unticked, 3 typed: the added variant 3; offered again next time.
  dzialaj = [&](TFormNumerWar& d) {
    zapamietaj(d);
    d.CheckBoxBaz.Click();
    wpisz(d, "3");
  };
  otworz();
  EXPECT_EQ(widoki.back().numer, "1");
  EXPECT_EQ(w.BiezacyWariant, 3);
  EXPECT_EQ(schematWPliku(), 3);
  dzialaj = [&](TFormNumerWar& d) {
    zapamietaj(d);
    wpisz(d, "0");
  };
  otworz();
  EXPECT_EQ(widoki.back().numer, "3");
  EXPECT_EQ(w.BiezacyWariant, 0);
}

TEST_F(OknoWynikow, AnAddedVariantIsDefinedListedSteppedToAndDeletedThroughTheVariantButton) {
  Rozwiazana();
  auto f = Otworz();
  Wyniki& w = Stan();
  const auto u1 = w.PrzemieszczeniaPunktow;
  ASSERT_GE(u1.size(), 4u);
  f->SpeedButtonMenu.SetDown(true);  // the full menu
  // Without the dialog its items are there but disabled.
  f->PokazOknoWariantuDodanego = nullptr;
  f->SpeedButtonWariant.Click();
  ui::MenuItem* nowy = f->Warianty->PopupMenuWariant.Find("DefinicjaNowy");
  ASSERT_NE(nowy, nullptr);
  EXPECT_EQ(nowy->Caption(), "1.2.Nowy");
  EXPECT_TRUE(nowy->Default);
  EXPECT_FALSE(nowy->Enabled());
  EXPECT_FALSE(f->Warianty->UsunAllDodane.Visible());
  // With it: variant 2 = 2 × variant 1, shown at once.
  f->PokazOknoWariantuDodanego = PodwojonyWariant;
  f->SpeedButtonWariant.Click();
  nowy = f->Warianty->PopupMenuWariant.Find("DefinicjaNowy");
  ASSERT_TRUE(nowy->Enabled());
  nowy->Click();
  EXPECT_EQ(w.DefiniowanyWariant, 2);
  EXPECT_EQ(w.LiczbaDodanych(), 1);
  EXPECT_EQ(f->LabelNrWar.Caption(), "[W]Nr:2/1");
  EXPECT_EQ(f->StatusBar1.Panels[0].Text, " Dodany: 2/1");
  ASSERT_GE(w.PrzemieszczeniaPunktow.size(), 4u);
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(w.PrzemieszczeniaPunktow[i][k], 2 * u1[i][k], 1e-5 + 1e-5 * std::fabs(u1[i][k]));
  // The button again: back to the variant shown before, the added one listed
  // for definition and for its components, one delete item.
  std::int32_t skladowe = 0;
  f->ListaSkladowychWariantu = [&] { skladowe = w.BiezacyWariant; };
  f->SpeedButtonWariant.Click();
  EXPECT_EQ(w.BiezacyWariant, 1);
  ui::MenuItem* d = f->Warianty->PopupMenuWariant.Find("Definicja2");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Caption(), "1.2.Podwojony");
  EXPECT_EQ(f->Warianty->PopupMenuWariant.Find("DefinicjaNowy")->Caption(), "2.3.Nowy");
  EXPECT_TRUE(f->Warianty->UsunAllDodane.Visible());
  EXPECT_EQ(f->Warianty->UsunAllDodane.Caption(), "Usuń dodany");
  EXPECT_FALSE(f->Warianty->UsunAktualWar.Visible());
  f->Warianty->PopupMenuWariant.Find("Skladniki2")->Click();
  EXPECT_EQ(skladowe, 2);
  EXPECT_EQ(w.BiezacyWariant, 1);
  // W steps to it.
  EXPECT_TRUE(f->UpDownNrWar.Visible());
  Klawisz(*f, 'W', 0, 'w');
  EXPECT_EQ(w.BiezacyWariant, 2);
  EXPECT_EQ(f->LabelNrWar.Caption(), "[W]Nr:2/1");
  // Deleted after its question.
  odpowiedzi = {true};
  f->Warianty->UsunAllDodane.Click();
  ASSERT_FALSE(wiadomosci.empty());
  EXPECT_EQ(wiadomosci.back().Tekst, "Usunąć wszystkie dodane warianty?");
  EXPECT_EQ(w.LiczbaDodanych(), 0);
  EXPECT_EQ(w.BiezacyWariant, 1);
  EXPECT_FALSE(fs::exists(Sciezka("Rama", "DOD")));
  EXPECT_EQ(fs::file_size(Sciezka("Rama", "WAR")), sizeof(TSchematObciazen));
  EXPECT_EQ(f->LabelNrWar.Caption(), "[W]Nr:1");
}

// The model read again (as the layers that replace it do when they end): a
// node moved in the node file is drawn where it now is, and the zoom and the
// model point at the middle of the picture stay.
TEST_F(OknoWynikow, ReadingTheModelAgainKeepsTheZoomAndTheMiddle) {
  Rozwiazana();
  auto f = Otworz();
  Wyniki& w = Stan();
  const TStanRysunku& r = w.Rysunek;
  Klawisz(*f, 'U', ui::ssCtrl, 21);
  Klawisz(*f, 'X', ui::ssCtrl, 24);
  const int W = r.SzerokoscRysunku, H = r.WysokoscRysunku;
  double u0, v0;
  PunktRzutuPodEkranem(w, W / 2, H / 2, u0, v0);
  // The right top corner goes 1 m up; the file keeps its date, older than
  // the results.
  const auto data = fs::last_write_time(Sciezka("Rama", "WES"));
  std::vector<TDaneSolveraWES> wes;
  PlikZadania plik(Sciezka("Rama", "WES"), sizeof(TDaneSolveraWES));
  ASSERT_EQ(plik.CzytajWszystkie(wes), StanPliku::Ok);
  ASSERT_EQ(wes.size(), 4u);
  wes[2].z = 4;
  ASSERT_EQ(plik.ZapiszWszystkie(wes), StanPliku::Ok);
  fs::last_write_time(Sciezka("Rama", "WES"), data);
  ASSERT_TRUE(CzytajModelPonownie(w));
  EXPECT_EQ(w.WspolrzedneWezlow[2][2], 4);
  EXPECT_EQ(r.Powiekszenie, 2);
  double u1, v1;
  PunktRzutuPodEkranem(w, W / 2, H / 2, u1, v1);
  const double piksel = 1 / (r.SkalaRysunku * r.Powiekszenie);
  EXPECT_NEAR(u1, u0, piksel);
  EXPECT_NEAR(v1, v0, piksel);
  // The corner is 4 m above the foot of its column, the other top corner 3 m.
  const auto& p = Wezly();
  EXPECT_NEAR(double(p[3].Y - p[2].Y) / (p[0].Y - p[1].Y), 4.0 / 3, 0.01);
}

// The view buttons and the zoom by window, through the buttons and the
// mouse on the picture.
TEST_F(OknoWynikow, StandardViewsAndZoomByAWindowDraggedWithTheMouse) {
  Rozwiazana();
  auto f = Otworz();
  const TStanRysunku& r = Stan().Rysunek;
  Klawisz(*f, 'U', ui::ssCtrl, 21);
  const auto p = [] { return std::vector<ui::TPoint>(Wezly().begin(), Wezly().begin() + 4); };
  // The plan (XY) of a frame standing in the XZ plane is one line along X:
  // each foot under its top corner, the span 6 m wide.
  f->SpeedButtonXY.Click();
  auto q = p();
  EXPECT_EQ(q[0], q[1]);
  EXPECT_EQ(q[2], q[3]);
  EXPECT_EQ(q[0].Y, q[2].Y);
  EXPECT_GT(q[2].X - q[0].X, 0);
  // Back to XZ: the portal again, 6 m by 3 m.
  f->SpeedButtonXZ.Click();
  q = p();
  EXPECT_NEAR(double(q[2].X - q[1].X) / (q[0].Y - q[1].Y), 2.0, 0.02);
  // Z, then a window dragged from (W/4, H/4) to (3W/4, 3H/4): the zoom grows
  // by min(W / (W/2), H / (H/2)) = 2 and the middle of the window becomes
  // the middle of the picture: each node goes to C + 2(p − C).
  const int W = r.SzerokoscRysunku, H = r.WysokoscRysunku;
  Klawisz(*f, 'Z', 0, 'z');
  EXPECT_TRUE(f->SpeedButtonZakoncz.Visible());
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, W / 4, H / 4);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, W / 4 + W / 2, H / 4 + H / 2);
  EXPECT_NEAR(r.Powiekszenie, 2, 0.01);
  EXPECT_FALSE(f->SpeedButtonZakoncz.Visible());
  const double cx = W / 4 + W / 4.0, cy = H / 4 + H / 4.0;
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(Wezly()[i].X, W / 2 + 2 * (q[i].X - cx), 2) << i;
    EXPECT_NEAR(Wezly()[i].Y, H / 2 + 2 * (q[i].Y - cy), 2) << i;
  }
  // Out of the mode a drag does not zoom.
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, 10, 10);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, 60, 60);
  EXPECT_NEAR(r.Powiekszenie, 2, 0.01);
}

}  // namespace
}  // namespace qd6::wyniki::test
