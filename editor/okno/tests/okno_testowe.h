#pragma once
// Fixture of the window tests: a folder of the test's own, the settings in a
// file of the test's own, fresh editor, view and drawing state, a recorder of
// the editor's messages and of program starts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/rejestr.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_przekroju.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "editor/obliczenia/obliczenia.h"
#include "editor/okno/odczyty.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/przyklad/rama_przykladowa.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "platform/pliki.h"
#include "platform/procesy.h"
#include "platform/tests/uruchom_program.h"
#include "testy_wsparcie/folder_testu.h"
#include "ui/aplikacja.h"

namespace qd6::edytor::test {

namespace fs = std::filesystem;

// The family settings that keep the start hints from opening by themselves.
inline constexpr std::pair<const char*, const char*> kPoradyStartowe[] = {
    {"BEAM", "Krata2D"}, {"BEAM", "Krata3D"}, {"BEAM", "Belka"},  {"BEAM", "Rama2D"},   {"BEAM", "Ruszt"},
    {"BEAM", "Rama3D"},  {"PLANE", "Tarcza"}, {"PLATE", "Plyta"}, {"SHELL", "Powloka"},
};

class TestOkna : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("QD6_UI", "headless", 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::unsetenv("QD6_SCRIPT");
    folder_ = qd6::test::NowyFolderTestu("okno", "_");
    ::setenv("QD6_REGISTRY", (folder_ / "registry.ini").c_str(), 1);
    ::setenv("QD6_RUNTIME_DIR", (folder_ / "run").c_str(), 1);
    biezacy_ = platform::GetCurrentFolder();
    // The start hints of the model families as once closed with "Nie
    // pokazuj": a test that starts a new model meets its start dialog, not
    // the hint (the tests of the hints clear these).
    for (const auto& [rodzina, nazwa] : kPoradyStartowe)
      EXPECT_TRUE(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\" + rodzina, nazwa, true));
    NowyStart();
    UstawZadanie(StanEdytora(), (folder_ / "Test").string());
    platform::Shell::setHook([this](const platform::ProcessStart& s, std::string&) {
      starty_.push_back(s);
      return true;
    });
  }
  // A fresh editor state as the program starts it (the reader's repairs
  // bound), its messages going to the recorder.
  void NowyStart() {
    NowyStanEdytora();
    StanEdytora().Naprawy = {&PrzeliczTermike, &NaprawElementyPieciowezlowe};
    UstawObslugeKomunikatow(E(), [this](const Komunikat& k) {
      komunikaty_.push_back(k);
      if (!odpowiedzi_.empty()) {
        const bool o = odpowiedzi_.front();
        odpowiedzi_.pop_front();
        return o;
      }
      return k.Przycisk2.empty();
    });
  }
  void TearDown() override {
    platform::Shell::setHook(nullptr);
    UstawObslugeKomunikatow(E(), nullptr);
    EXPECT_TRUE(platform::SetCurrentFolder(biezacy_));
  }

  // A key typed while "Zamknij" holds the focus, through the form's key
  // routing (preview, key down, key press, key up).
  static void Klawisz(TFormDane& f, ui::KeyChar znak, ui::ShiftState s = 0) {
    f.PressKey(&f.ButtonZamknij, static_cast<ui::Word>(znak), s, znak);
  }
  // A click of the left button on the sketch as the mouse gives it.
  static void Klik(TFormDane& f, ui::TPoint p) {
    ui::Mouse().SetCursorPos(f.PaintBoxSzkic.ClientToScreen(p));
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, ui::ssLeft, p.X, p.Y);
    f.PaintBoxSzkic.Click();
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, p.X, p.Y);
  }
  // A click of the mouse on status panel i (its middle).
  static void KliknijPanel(TFormDane& f, int i) {
    int x = 0;
    for (int k = 0; k < i; ++k) x += f.StatusBar1.Panels[k].Width;
    x += f.StatusBar1.Panels[i].Width / 2;
    ui::Mouse().SetCursorPos(f.StatusBar1.ClientToScreen({x, f.StatusBar1.Height() / 2}));
    f.StatusBar1.Click();
  }

  Edytor& E() { return StanEdytora(); }
  // The control that holds the focus once dialog d has opened (it is
  // closed at once with "Anuluj"'s result).
  static std::string FokusPoOtwarciu(ui::Form& d) {
    std::string nazwa;
    ui::App().ModalHandler = [&](ui::Form& f) {
      nazwa = f.ActiveControl() ? f.ActiveControl()->Name() : "";
      f.SetModalResult(ui::mrAbort);
    };
    d.ShowModal();
    ui::App().ModalHandler = nullptr;
    return nazwa;
  }
  // Tobrin6 run headless on the task "Test" with the script; its exit code,
  // what it wrote and the lines it left undone in wynikEdytora_.
  int UruchomEdytor(const std::string& skrypt) {
    wynikEdytora_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {(folder_ / "Test").string()},
                                          folder_.string(), "program Tobrin6\n" + skrypt);
    return wynikEdytora_.Kod;
  }
  // The task header as its file holds it.
  TNaglowekZadania NaglowekZPliku() {
    TNaglowekZadania h{};
    EXPECT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    return h;
  }
  // The task "Test" as a 2 × 2 m wall of one plane element of material 1
  // and thickness group 1, that group holding no thickness at all.
  void ScianaBezGrubosci() {
    ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, {},
                                           {1, 2}));
    TNaglowekZadania h = NaglowekZPliku();
    h.TypModelu = TypModeluZadania::Tarcza;
    h.RzutPlaski = 3;
    const double xy[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) h.MacierzWidoku[i] = xy[i];
    h.LiczbaPlaskich = 1;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    TElementPlaski el{};
    el.Wezly[0] = 1, el.Wezly[1] = 2, el.Wezly[2] = 3, el.Wezly[3] = 4;
    el.Material = 1;
    el.Grubosc = 1;
    ASSERT_EQ(E().Pliki().PLY.ZapiszWszystkie(std::vector<TElementPlaski>{el}), StanPliku::Ok);
    ASSERT_EQ(E().Pliki().GRU.ZapiszWszystkie(std::vector<TGrubosc>{TGrubosc{}}), StanPliku::Ok);
  }
  // The task "Test" as a plate (model type 9, seen from above) of the
  // plane elements `el` on the nodes `wezly` (z = 0), of material 1 of the
  // example and of the thicknesses `grubosci`, pinned against w at
  // `podparte`, with the example's self-weight case; the mesh cell the
  // plate's start gives.
  void PlytaZadania(const std::vector<TWezel>& wezly, const std::vector<TElementPlaski>& el,
             const std::vector<TGrubosc>& grubosci, const std::vector<int>& podparte) {
    ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", wezly, {}, podparte));
    TNaglowekZadania h = NaglowekZPliku();
    h.TypModelu = TypModeluZadania::Plyta;
    h.RzutPlaski = 3;
    const double xy[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) h.MacierzWidoku[i] = xy[i];
    h.LiczbaPlaskich = static_cast<std::int32_t>(el.size());
    h.OczkoX = h.OczkoY = 0.3f;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    ASSERT_EQ(E().Pliki().PLY.ZapiszWszystkie(el), StanPliku::Ok);
    ASSERT_EQ(E().Pliki().GRU.ZapiszWszystkie(grubosci), StanPliku::Ok);
  }
  // A plate of the first `elementow` (2 or 3) of three triangles of one
  // 0,2 m thickness on the side 1-2 (0,0)-(1,0): 1-2-3 up to (0,5; 1),
  // 2-1-4 down to (0,5; −1) and 1-2-5 up to (0,5; 2); pinned at 4 and 5.
  void TrojkatyNaJednymBoku(std::size_t elementow) {
    const std::vector<TWezel> w{{0, 0, 0}, {1, 0, 0}, {0.5, 1, 0}, {0.5, -1, 0}, {0.5, 2, 0}};
    const std::int32_t rogi[3][3] = {{1, 2, 3}, {2, 1, 4}, {1, 2, 5}};
    std::vector<TGrubosc> g(1);
    g[0].h = g[0].C = 0.2;
    std::vector<TElementPlaski> el(elementow);
    for (std::size_t i = 0; i < el.size(); ++i) {
      for (int k = 0; k < 3; ++k) el[i].Wezly[k] = rogi[i][k];
      el[i].Material = el[i].Grubosc = 1;
    }
    PlytaZadania(w, el, g, {4, 5});
  }
  std::string Plik(const std::string& ext) const { return (folder_ / ("Test." + ext)).string(); }
  bool Istnieje(const std::string& ext) const { return fs::exists(Plik(ext)); }
  bool BylKomunikat(const std::string& linia1) const {
    for (const auto& k : komunikaty_)
      if (k.Linia1 == linia1) return true;
    return false;
  }
  // The portal frame's beam (bar 2, from node 2 at (0, 0, 3) to node 3 at
  // (6, 0, 3)) of a second section, "Rygiel": section 2 of `pole` cm², in
  // the list decimals of 3 places. With `zbieznosc` the section is tapered at that many mm per
  // metre from node 2 (.KIZ record 1), its outline a 100 × 300 mm rectangle
  // about its centre, the second coordinate the one that grows.
  void BelkaDrugiegoPrzekroju(double pole, double zbieznosc, bool zOpisem) {
    std::vector<TPrzekroj> prz;
    ASSERT_EQ(E().Pliki().PRZ.CzytajWszystkie(prz), StanPliku::Ok);
    prz.resize(1);
    prz[0].Nazwa.Ustaw("Słup");
    prz.push_back(prz[0]);
    prz[1].Nazwa.Ustaw("Rygiel");
    prz[1].A = pole;
    if (zbieznosc != 0) prz[1].Zmienny = 1, prz[1].MaZarys = 1, prz[1].Zbieznosc = zbieznosc;
    ASSERT_EQ(E().Pliki().PRZ.ZapiszWszystkie(prz), StanPliku::Ok);
    std::vector<TPret> b;
    ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
    for (TPret& p : b) p.Przekroj2 = 0, p.Material2 = 0;
    b[1].Przekroj = 2;
    if (zbieznosc != 0) b[1].WektorKIZ = 1;
    ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(b), StanPliku::Ok);
    if (zbieznosc != 0) {
      ASSERT_EQ(E().Pliki().KIZ.ZapiszWszystkie(std::vector<TWektorOdniesienia>{{0, 0, 3}}), StanPliku::Ok);
    }
    if (zOpisem) {
      TRekordPrzekrojuPlik n{}, k{};
      n.UstawRodzajPrzekroju(StronaPrzekroju::Proste);
      const double rogi[5][2] = {{-50, -150}, {50, -150}, {50, 150}, {-50, 150}, {-50, -150}};
      for (int i = 0; i < 5; ++i) k.Zarys[i] = {rogi[i][0], rogi[i][1]};
      k.LiczbaPunktow = 5;
      PlikZadania opis(E().zadanie.PlikWFolderze(NazwaPlikuNumerowana(E().zadanie.Nazwa, 2)),
                       sizeof(TRekordPrzekrojuPlik));
      ASSERT_EQ(opis.ZapiszWszystkie(std::vector<TRekordPrzekrojuPlik>{n, k}), StanPliku::Ok);
    }
    TNaglowekZadania h = NaglowekZPliku();
    h.MiejscaListy = 3;
    ASSERT_EQ(ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  }
  // The portal frame's files given two element groups: 1 "Słupy" (bars 1
  // and 3), 2 "Rygiel" (bar 2), the numbers in byte 34 of the bars of .BEL
  // and the names in .GRP.
  void DwieGrupyRamy() {
    std::vector<TPret> prety;
    ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(prety), StanPliku::Ok);
    ASSERT_EQ(prety.size(), 3u);
    prety[0].Grupa = 1, prety[1].Grupa = 2, prety[2].Grupa = 1;
    ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(prety), StanPliku::Ok);
    std::vector<TNazwaGrupy> nazwy(2);
    nazwy[0].Nazwa.Ustaw("Słupy");
    nazwy[1].Nazwa.Ustaw("Rygiel");
    ASSERT_EQ(E().Pliki().GRP.ZapiszWszystkie(nazwy), StanPliku::Ok);
  }
  // The main window open on the task "Test", the example portal frame
  // written first unless zapisz is false.
  std::unique_ptr<TFormDane> OtworzRame(bool zapisz = true) {
    if (zapisz) {
      EXPECT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    }
    auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f->SetVisible(true);
    EXPECT_FALSE(f->KoniecProgramu);
    return f;
  }
  // The sketch pixels of the nodes in a window opened on the task "Test" as
  // its files hold it (a headless program on the same task shows the same),
  // and the script line that clicks the sketch at one of them.
  std::vector<ui::TPoint> PikseleWezlow() {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    return E().Widok.PunktyWezlow;
  }
  // The sketch pixels of the plane elements' centres, likewise.
  std::vector<ui::TPoint> PikseleSrodkowPlaskich() {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    return E().Widok.PunktySrodkowPlaskich;
  }
  // The script lines of a small pick window round node n on the sketch.
  std::string OknoWokolWezla(std::size_t n) {
    const std::vector<ui::TPoint> px = PikseleWezlow();
    EXPECT_GE(px.size(), n);
    const ui::TPoint p = px.size() >= n ? px[n - 1] : ui::TPoint{};
    return "mouse TFormDane.PaintBoxSzkic down " + std::to_string(p.X - 4) + " " + std::to_string(p.Y - 4) +
           "\nmouse TFormDane.PaintBoxSzkic up " + std::to_string(p.X + 4) + " " + std::to_string(p.Y + 4) + "\n";
  }
  static std::string KlikSzkicu(const ui::TPoint& p) {
    return "mouse TFormDane.PaintBoxSzkic click " + std::to_string(p.X) + " " + std::to_string(p.Y) + "\n";
  }
  // The example portal frame as the task "Test", read into the editor.
  void RamaWPamieci() {
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
    ASSERT_TRUE(CzytajModel(StanEdytora()));
    E().WidocznePrety.assign(E().ElementyPretowe.size(), 1);
  }

  // Stand-ins for the solver and the results program in the family's
  // program folder: the calculate command starts them, the test runs the
  // real ones itself.
  void ProgramyZastepcze() {
    fs::create_directories(folder_ / "bin");
    for (const char* program : {"Kalder6", "Varnel6"}) {
      std::ofstream(folder_ / "bin" / program) << "#!/bin/sh\nexit 0\n";
      fs::permissions(folder_ / "bin" / program, fs::perms::owner_all);
    }
    ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\BEAM", "Miejsce", (folder_ / "bin").string()));
  }

  fs::path folder_;
  std::string biezacy_;
  std::vector<Komunikat> komunikaty_;
  std::deque<bool> odpowiedzi_;
  std::vector<platform::ProcessStart> starty_;
  testy::WynikProgramu wynikEdytora_;
};

}  // namespace qd6::edytor::test
