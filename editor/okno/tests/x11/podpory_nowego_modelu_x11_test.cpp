// Supports of a new model in the editor's real window, given as a new user
// gives them, right after the model was started (not after the task was
// opened again): each placed at once (no "nie należy do modelu") and drawn
// as it is placed.
#include <algorithm>
#include <cmath>
#include <chrono>
#include <set>
#include <string>
#include <thread>

#include <QColor>
#include <QImage>

#include "editor/okno/podpory/dialogi_podpor.h"
#include "editor/okno/podpory/okno_podpor.h"
#include "editor/okno/start_plyty.h"
#include "editor/okno/start_ramy.h"
#include "editor/okno/tests/x11/okno_x11.h"
#include "editor/okno/widok.h"

namespace qd6::edytor::test {
namespace {

using namespace ui::testy;

class NowyModelX11 : public OknoX11 {};

// The start dialog "Płyta" filled by real keys gives a 6 x 5 m plate of
// 0,5 m cells (13 x 11 = 143 nodes, 120 elements); "Sztywne.." with Z, a
// click on the middle node and a window over the whole plate.
TEST_F(NowyModelX11, PlytaZeStartuPrzyjmujePodporyIRysujeIchSymbole) {
  ASSERT_NO_FATAL_FAILURE(NoweZadanie(9));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  ui::TPoint x, y, dx, dy, ok;
  {
    TFormStartPlyty wzor(E());
    x = Srodek(wzor.EditX), y = Srodek(wzor.EditY), dx = Srodek(wzor.EditdX), dy = Srodek(wzor.EditdY);
    ok = Srodek(wzor.ButtonOK);
  }
  bool start = false;
  Sesja s([&](Uzytkownik& u) {
    const unsigned long d = u.Okno("^P.*yta$", 20000);
    if (d == 0) return;
    start = true;
    u.Aktywuj(d);
    Wpisz(u, d, x, {"6"});
    Wpisz(u, d, y, {"5"});
    Wpisz(u, d, dx, {"0", "comma", "5"});
    Wpisz(u, d, dy, {"0", "comma", "5"});
    u.Kliknij(d, ok.X, ok.Y);
    u.Zamkniete("^P.*yta$");
  });
  f.SetVisible(true);
  ASSERT_TRUE(s.Zakoncz(60000));
  ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  ASSERT_TRUE(start) << "the start dialog of the plate did not open";
  ASSERT_TRUE(Czekaj([&] { return E().LiczbaWezlow() == 143 && OknoX(f) != 0; }, 10000)) << E().LiczbaWezlow();
  ASSERT_EQ(E().ElementyPlaskie.size(), 120u) << "12 x 10 cells";
  Czekaj([] { return false; }, 500);
  EXPECT_EQ(PikseleSymboli(f), 0) << "no support yet";

  ASSERT_NO_FATAL_FAILURE(Sztywne(f, {2}));
  // The middle node (3, 2,5) by a single click.
  std::int32_t srodek = 0;
  for (std::size_t i = 0; i < E().WspolrzedneWezlow.size(); ++i)
    if (std::abs(E().WspolrzedneWezlow[i].x - 3) < 1e-9 && std::abs(E().WspolrzedneWezlow[i].y - 2.5) < 1e-9)
      srodek = static_cast<std::int32_t>(i + 1);
  ASSERT_GT(srodek, 0);
  auto punkt = [&](double px, double py) { return Punkt(f, px, py, 0); };
  ASSERT_NO_FATAL_FAILURE(KliknijW(f, punkt(3, 2.5)));
  ASSERT_TRUE(Czekaj([&] { return E().PodporyWezlow.size() == 1; }, 5000)) << E().PodporyWezlow.size();
  EXPECT_EQ(E().PodporyWezlow[0].Wezel, srodek);
  EXPECT_EQ(E().PodporyWezlow[0].Stopnie[2], 1);
  EXPECT_TRUE(Czekaj([&] { return PikseleSymboli(f) > 0; }, 5000)) << "the support placed is not drawn";

  // A window over the whole plate: every node.
  const ui::TPoint a = punkt(0, 5), b = punkt(6, 0);
  Sesja okno([&](Uzytkownik& u) {
    const unsigned long w = OknoX(f);
    u.Aktywuj(w);
    u.Przeciagnij(w, std::min(a.X, b.X) - 15, std::min(a.Y, b.Y) - 15, std::max(a.X, b.X) + 15, std::max(a.Y, b.Y) + 15);
  });
  ASSERT_TRUE(okno.Zakoncz());
  ASSERT_TRUE(okno.U().Ok()) << okno.U().Bledy();
  EXPECT_TRUE(Czekaj([&] { return E().PodporyWezlow.size() == 143; }, 5000)) << E().PodporyWezlow.size();
  ASSERT_NO_FATAL_FAILURE(KliknijW(f, Srodek(f.SpeedButtonZakoncz)));
  EXPECT_TRUE(Czekaj([&] { return !f.TrybWyboru; }, 5000));
  BezKomunikatuOModelu();
  // Read back: every node of the plate once, with Z held.
  std::vector<TPodpora> pod;
  ASSERT_EQ(E().Pliki().POD.CzytajWszystkie(pod), StanPliku::Ok);
  std::set<std::int32_t> wezly;
  for (const TPodpora& p : pod) {
    wezly.insert(p.Wezel);
    EXPECT_EQ(p.Stopnie[2], 1) << "node " << p.Wezel;
  }
  EXPECT_EQ(pod.size(), 143u);
  EXPECT_EQ(wezly.size(), 143u);
  EXPECT_TRUE(Czekaj([&] { return PikseleSymboli(f) > 0; }, 5000));
  f.SetVisible(false);
}

// A plane frame started as "Pierwsze kroki" starts it: "Obszar początkowy"
// with "Siatka punktów", a column drawn by two clicks at grid crossings of
// the XZ plane, (0, 0) and (0, 4); "Sztywne.." with X, Z and YY at its foot
// by a click: the status bar counts it and its symbol is drawn at once.
TEST_F(NowyModelX11, RamaZeStartuRysujePodporeOdRazu) {
  ASSERT_NO_FATAL_FAILURE(NoweZadanie(4));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  ui::TPoint siatka, ok;
  bool siatkaZaznaczona = false;
  {
    TFormStartRamy wzor(E(), false);
    siatka = Srodek(wzor.CheckBoxSiatka), ok = Srodek(wzor.ButtonOK);
    siatkaZaznaczona = wzor.CheckBoxSiatka.Checked();
  }
  bool start = false;
  Sesja s([&](Uzytkownik& u) {
    const unsigned long d = u.Okno("Obszar pocz.*", 20000);
    if (d == 0) return;
    start = true;
    u.Aktywuj(d);
    if (!siatkaZaznaczona) u.Kliknij(d, siatka.X, siatka.Y);
    u.Kliknij(d, ok.X, ok.Y);
    u.Zamkniete("Obszar pocz.*");
  });
  f.SetVisible(true);
  ASSERT_TRUE(s.Zakoncz(60000));
  ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  ASSERT_TRUE(start) << "the start dialog of the frame did not open";
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0 && f.TrybWyboru; }, 10000));
  ASSERT_TRUE(E().Rysunek.SiatkaWybor);
  Czekaj([] { return false; }, 300);
  for (const ui::TPoint p : {Punkt(f, 0, 0, 0), Punkt(f, 0, 0, 4)}) ASSERT_NO_FATAL_FAILURE(KliknijW(f, p));
  ASSERT_TRUE(Czekaj([&] { return E().LiczbaPretow() == 1; }, 5000)) << E().LiczbaPretow();
  ASSERT_NO_FATAL_FAILURE(KliknijW(f, Srodek(f.SpeedButtonZakoncz)));
  ASSERT_TRUE(Czekaj([&] { return !f.TrybWyboru; }, 5000));
  ASSERT_EQ(E().LiczbaWezlow(), 2);
  Czekaj([] { return false; }, 300);
  EXPECT_EQ(PikseleSymboli(f), 0) << "no support yet";

  ASSERT_NO_FATAL_FAILURE(Sztywne(f, {0, 2, 4}));
  ASSERT_NO_FATAL_FAILURE(KliknijW(f, Punkt(f, 0, 0, 0)));
  ASSERT_TRUE(Czekaj([&] { return E().PodporyWezlow.size() == 1; }, 5000)) << E().PodporyWezlow.size();
  ASSERT_NO_FATAL_FAILURE(KliknijW(f, Srodek(f.SpeedButtonZakoncz)));
  EXPECT_TRUE(Czekaj([&] { return !f.TrybWyboru; }, 5000));
  BezKomunikatuOModelu();
  const TPodpora& p = E().PodporyWezlow[0];
  EXPECT_EQ(E().WspolrzedneWezlow[p.Wezel - 1].z, 0);
  EXPECT_EQ(p.Stopnie[0], 1);
  EXPECT_EQ(p.Stopnie[2], 1);
  EXPECT_EQ(p.Stopnie[4], 1);
  ASSERT_GT(f.StatusBar1.Panels.size(), 3u);
  EXPECT_EQ(f.StatusBar1.Panels[3].Text, " Podpór:1");
  EXPECT_TRUE(Czekaj([&] { return PikseleSymboli(f) > 0; }, 5000)) << "the support placed is not drawn";
  f.SetVisible(false);
}

}  // namespace
}  // namespace qd6::edytor::test
