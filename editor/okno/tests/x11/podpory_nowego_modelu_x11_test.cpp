// Supports of a new model in the editor's real window, given as a new user
// gives them, right after the model was started (not after the task was
// opened again): each placed at once (no "nie należy do modelu") and drawn
// as it is placed.
#include <algorithm>
#include <cmath>
#include <memory>
#include <chrono>
#include <set>
#include <string>
#include <thread>

#include <QColor>
#include <QImage>

#include "editor/okno/podpory/dialogi_podpor.h"
#include "editor/okno/podpory/podpory_okna.h"
#include "editor/okno/nowy/start_plyty.h"
#include "editor/okno/nowy/start_ramy.h"
#include "editor/okno/nowy/start_sciany.h"
#include "editor/okno/tests/x11/okno_x11.h"
#include "editor/okno/widok.h"

namespace qd6::edytor::test {
namespace {

using namespace ui::testy;

class NowyModelX11 : public OknoX11 {};

// A model started by a region start dialog filled by real keys: a 6 x 5 m
// region of 0,5 m cells (13 x 11 = 143 nodes, 120 elements); "Sztywne.."
// with one direction, a click on the middle node and a window over the
// whole region: every node takes the support at once.
struct StartObszaru {
  const char* nazwa;
  std::uint8_t typ;                                  // the model type
  const char* tytul;                                 // the start dialog's caption
  std::unique_ptr<TFormStartObszaru> (*wzor)(Edytor&);  // the dialog, for its layout
  int kierunek;                                      // the support's direction
};

const StartObszaru kStarty[] = {
    {"Plyta", 9, "^P.*yta$", [](Edytor& e) -> std::unique_ptr<TFormStartObszaru> { return std::make_unique<TFormStartPlyty>(e); }, 2},
    {"Tarcza", 8, "^Tarcza.*", [](Edytor& e) -> std::unique_ptr<TFormStartObszaru> { return std::make_unique<TFormStartTarczy>(e); }, 0},
};

class NowyObszarX11 : public OknoX11, public ::testing::WithParamInterface<StartObszaru> {};

TEST_P(NowyObszarX11, ZeStartuPrzyjmujePodporyIRysujeIchSymbole) {
  const StartObszaru& p = GetParam();
  ASSERT_NO_FATAL_FAILURE(NoweZadanie(p.typ));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  ui::TPoint x, y, dx, dy, ok;
  {
    const std::unique_ptr<TFormStartObszaru> wzor = p.wzor(E());
    x = Srodek(wzor->EditX), y = Srodek(wzor->EditY), dx = Srodek(wzor->EditdX), dy = Srodek(wzor->EditdY);
    ok = Srodek(wzor->ButtonOK);
  }
  bool start = false;
  Sesja s([&](Uzytkownik& u) {
    const unsigned long d = u.Okno(p.tytul, 20000);
    if (d == 0) return;
    start = true;
    u.Aktywuj(d);
    Wpisz(u, d, x, {"6"});
    Wpisz(u, d, y, {"5"});
    Wpisz(u, d, dx, {"0", "comma", "5"});
    Wpisz(u, d, dy, {"0", "comma", "5"});
    u.Kliknij(d, ok.X, ok.Y);
    u.Zamkniete(p.tytul);
  });
  f.SetVisible(true);
  ASSERT_TRUE(s.Zakoncz(60000));
  ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  ASSERT_TRUE(start) << "the start dialog did not open";
  ASSERT_TRUE(Czekaj([&] { return E().LiczbaWezlow() == 143 && OknoX(f) != 0; }, 10000)) << E().LiczbaWezlow();
  ASSERT_EQ(E().ElementyPlaskie.size(), 120u) << "12 x 10 cells";
  Czekaj([&] { return OknoAktywne(f); });
  EXPECT_EQ(PikseleSymboli(f), 0) << "no support yet";

  ASSERT_NO_FATAL_FAILURE(Sztywne(f, {p.kierunek}));
  // The region's corners and middle, wherever its plane lies.
  const auto& W = E().WspolrzedneWezlow;
  TWezel lo = W[0], hi = W[0];
  for (const TWezel& w : W) {
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z)};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z)};
  }
  const TWezel sr{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2};
  std::int32_t srodek = 0;
  for (std::size_t i = 0; i < W.size(); ++i)
    if (std::abs(W[i].x - sr.x) < 1e-9 && std::abs(W[i].y - sr.y) < 1e-9 && std::abs(W[i].z - sr.z) < 1e-9)
      srodek = static_cast<std::int32_t>(i + 1);
  ASSERT_GT(srodek, 0);
  // The middle node by a single click.
  ASSERT_NO_FATAL_FAILURE(KliknijW(f, Punkt(f, sr.x, sr.y, sr.z)));
  ASSERT_TRUE(Czekaj([&] { return E().PodporyWezlow.size() == 1; }, 5000)) << E().PodporyWezlow.size();
  EXPECT_EQ(E().PodporyWezlow[0].Wezel, srodek);
  EXPECT_EQ(E().PodporyWezlow[0].Stopnie[p.kierunek], 1);
  EXPECT_TRUE(Czekaj([&] { return PikseleSymboli(f) > 0; }, 5000)) << "the support placed is not drawn";

  // A window over the whole region: every node.
  const ui::TPoint a = Punkt(f, lo.x, lo.y, lo.z), b = Punkt(f, hi.x, hi.y, hi.z);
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
  // Read back: every node of the region once, with its direction held.
  std::vector<TPodpora> pod;
  ASSERT_EQ(E().Pliki().POD.CzytajWszystkie(pod), StanPliku::Ok);
  std::set<std::int32_t> wezly;
  for (const TPodpora& q : pod) {
    wezly.insert(q.Wezel);
    EXPECT_EQ(q.Stopnie[p.kierunek], 1) << "node " << q.Wezel;
  }
  EXPECT_EQ(pod.size(), 143u);
  EXPECT_EQ(wezly.size(), 143u);
  EXPECT_TRUE(Czekaj([&] { return PikseleSymboli(f) > 0; }, 5000));
  f.SetVisible(false);
}

INSTANTIATE_TEST_SUITE_P(Starty, NowyObszarX11, ::testing::ValuesIn(kStarty),
                         [](const ::testing::TestParamInfo<StartObszaru>& i) { return std::string(i.param.nazwa); });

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
  Czekaj([&] { return OknoAktywne(f); });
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
