#pragma once
// Fixture of the window tests on the example portal (columns 1-2 and 4-3,
// beam 2-3 as bar 2; nodes (0, 0, 0), (0, 0, 3), (6, 0, 3), (6, 0, 0)) in
// the headless main window of the test's own process: the window opened on
// it, clicks at nodes and bar middles, the recorded sketch.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "editor/okno/tests/okno_testowe.h"
#include "platform/tests/uruchom_program.h"
#include "ui/aplikacja.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {

class OknoPortalu : public TestOkna {
 protected:
  void TearDown() override {
    ui::App().ModalHandler = nullptr;
    TestOkna::TearDown();
  }
  // The portal written (unless the test wrote its own files) and opened.
  std::unique_ptr<TFormDane> Otworz(bool zapisz = true) {
    if (zapisz) {
      EXPECT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    }
    auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f->SetVisible(true);
    EXPECT_FALSE(f->KoniecProgramu);
    return f;
  }
  static ui::RecordingCanvas& Plotno(TFormDane& f) {
    return dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  }
  static void Kliknij(TFormDane& f, int x, int y) {
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, x, y);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, x, y);
  }
  static void KliknijWezel(TFormDane& f, int wezel) {
    const ui::TPoint p = StanEdytora().Widok.PunktyWezlow[wezel - 1];
    Kliknij(f, p.X, p.Y);
  }
  // A space frame of the nodes given, each joined to the next by a bar
  // (or by the bars given), viewed from above (x to the right, y upward),
  // with supports at the nodes given.
  std::unique_ptr<TFormDane> OtworzRameZGory(const std::vector<TWezel>& wezly,
                                        TypModeluZadania typ = TypModeluZadania::Rama3D,
                                        std::vector<std::pair<int, int>> prety = {},
                                        const std::vector<int>& podpory = {},
                                        const std::function<void(Zadanie&, TNaglowekZadania&)>& dopisz = nullptr) {
    if (prety.empty())
      for (int i = 1; i < static_cast<int>(wezly.size()); ++i) prety.push_back({i, i + 1});
    EXPECT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", wezly, prety, podpory));
    Zadanie z;
    PrzypiszPlikiZadania(z, folder_.string(), "Test");
    TNaglowekZadania h{};
    EXPECT_EQ(qd6::CzytajNaglowekZadania(z.Pliki.OGL, h), StanPliku::Ok);
    h.TypModelu = typ;
    h.RzutPlaski = 3;
    const double xy[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) h.MacierzWidoku[i] = xy[i];
    // Further task files (loads and the like) before the window reads them.
    if (dopisz) dopisz(z, h);
    EXPECT_EQ(qd6::ZapiszNaglowekZadania(z.Pliki.OGL, h), StanPliku::Ok);
    return Otworz(false);
  }
  // The task's nodes as the node file holds them.
  std::vector<TWezel> Wez() {
    std::vector<TWezel> w;
    EXPECT_EQ(E().Pliki().WEZ.CzytajWszystkie(w), StanPliku::Ok);
    return w;
  }
  static void Punkt(const TWezel& w, double x, double y, double z, double tol = 1e-9) {
    EXPECT_NEAR(w.x, x, tol);
    EXPECT_NEAR(w.y, y, tol);
    EXPECT_NEAR(w.z, z, tol);
  }
  int IleKomunikatow(const std::string& linia1) const {
    int n = 0;
    for (const auto& k : komunikaty_) n += k.Linia1 == linia1;
    return n;
  }
  // A weightless plane frame in the XZ plane (the example's material with
  // no weight, its section with J = `J` cm⁴ about both axes) of the nodes,
  // bars and supports given, one case of the point forces given.
  void RamaBezCiezaru(const std::vector<TWezel>& wezly, const std::vector<std::pair<int, int>>& prety,
                      const std::vector<TPodpora>& podpory, const std::vector<TSilaSkupiona>& sily, float J) {
    ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", wezly, prety, {}));
    PlikiZadania& p = E().Pliki();
    std::vector<TMaterial> m;
    std::vector<TPrzekroj> s;
    std::vector<TSchematObciazen> w;
    ASSERT_EQ(p.MAT.CzytajWszystkie(m), StanPliku::Ok);
    ASSERT_EQ(p.PRZ.CzytajWszystkie(s), StanPliku::Ok);
    ASSERT_EQ(p.WAR.CzytajWszystkie(w), StanPliku::Ok);
    m[0].CiezarObjetosciowy = 0;
    s[0].Jy = s[0].Jz = J;
    w[0].Grawitacja[2] = 0;
    w[0].SilySkupione = 1;
    ASSERT_EQ(p.MAT.ZapiszWszystkie(m), StanPliku::Ok);
    ASSERT_EQ(p.PRZ.ZapiszWszystkie(s), StanPliku::Ok);
    ASSERT_EQ(p.WAR.ZapiszWszystkie(w), StanPliku::Ok);
    ASSERT_EQ(p.SKU.ZapiszWszystkie(sily), StanPliku::Ok);
    ASSERT_EQ(p.POD.ZapiszWszystkie(podpory), StanPliku::Ok);
    TNaglowekZadania h{};
    ASSERT_EQ(CzytajNaglowekZadania(p.OGL, h), StanPliku::Ok);
    h.LiczbaPodpor = static_cast<std::int32_t>(podpory.size());
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(p.OGL, h), StanPliku::Ok);
  }
  // "Obliczenia" of the real Tobrin6 in the full option range on the task
  // as the window left it (`opcje`: the options dialog's settings, its
  // "OK" added), then the real Kalder6.
  void ObliczWProgramach(const std::string& opcje) {
    // The editor starts a stand-in solver, which the test runs itself, and
    // the solver a stand-in results program.
    ASSERT_NO_FATAL_FAILURE(ProgramyZastepcze());
    auto uruchom = [&](const std::string& program, const std::string& skrypt) {
      const testy::WynikProgramu w = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/" + program, {"Test"},
                                                           folder_.string(), "program " + program + "\n" + skrypt);
      EXPECT_EQ(w.Kod, 0) << program << ": " << w.Bledy;
    };
    uruchom("Tobrin6", "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonOblicz\n"
                       "answer \"Nie ma obciążenia ciężarem własnym\" OK\n" + opcje + "click TFormOblicz.ButtonOK\n");
    uruchom("Kalder6", "click TFormSolver.ButtonLicz\n");
  }
  // The middle of the beam between nodes 2 and 3.
  static void KliknijBelke(TFormDane& f) {
    const ui::TPoint a = StanEdytora().Widok.PunktyWezlow[1], b = StanEdytora().Widok.PunktyWezlow[2];
    Kliknij(f, (a.X + b.X) / 2, (a.Y + b.Y) / 2);
  }
};

}  // namespace qd6::edytor::test
