// "X --> Y", "X --> Z" and "Y --> Z" of the "Współrzędne" submenu chosen in
// the editor's real window by the user's click on "Pokaż" and real keys:
// the question names the two axes, "Nie" leaves the task's files as they
// were, "Tak" writes the nodes with the two coordinates exchanged, turns
// the CAD underlay with them and reminds of the sections and the gravity
// loads of the frame.
#include <array>
#include <chrono>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "editor/edytor.h"
#include "editor/okno/nowy/zmiana_jednostek.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/tests/x11/okno_x11.h"

namespace qd6::edytor::test {
namespace {

using namespace ui::testy;

TEST_F(OknoX11, ZamianaWspolrzednychZMenuPokaz) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  ASSERT_EQ(E().Pliki().CAD.ZapiszWszystkie(std::vector<TLiniaCAD>{{1, 2, 3, 4}}), StanPliku::Ok);
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  ZmianaJednostekOkna& z = *f.ZmianaJednostek;
  using Wezly = std::vector<std::array<double, 3>>;
  struct Przypadek {
    ui::MenuItem* pozycja;
    std::string pytanie;
    bool tak;
    Wezly wezly;  // .WEZ after the answer
    TLiniaCAD cad;
  };
  // The portal frame (0,0,0), (0,0,3), (6,0,3), (6,0,0): each exchange by
  // hand on the nodes the previous case left; the underlay's (1,2)-(3,4)
  // has its x and y exchanged by every exchange alike.
  const Przypadek przypadki[] = {
      {&z.XZ1, "Zamienić wsp.X ze wsp.Z?", false, {{0, 0, 0}, {0, 0, 3}, {6, 0, 3}, {6, 0, 0}}, {1, 2, 3, 4}},
      {&z.XZ1, "Zamienić wsp.X ze wsp.Z?", true, {{0, 0, 0}, {3, 0, 0}, {3, 0, 6}, {0, 0, 6}}, {2, 1, 4, 3}},
      {&z.YZ1, "Zamienić wsp.Y ze wsp.Z?", true, {{0, 0, 0}, {3, 0, 0}, {3, 6, 0}, {0, 6, 0}}, {1, 2, 3, 4}},
      {&z.XY1, "Zamienić wsp.X ze wsp.Y?", true, {{0, 0, 0}, {0, 3, 0}, {6, 3, 0}, {6, 0, 0}}, {2, 1, 4, 3}},
      {&z.XY1, "Zamienić wsp.X ze wsp.Y?", true, {{0, 0, 0}, {3, 0, 0}, {3, 6, 0}, {0, 6, 0}}, {1, 2, 3, 4}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.pytanie + (p.tak ? " Tak" : " Nie"));
    komunikaty_.clear();
    odpowiedzi_ = std::deque<bool>{p.tak};
    ASSERT_NO_FATAL_FAILURE(WybierzZMenuPokaz(f, {&z.Wspolrzedne, p.pozycja}));
    ASSERT_TRUE(Czekaj([&] { return BylKomunikat(p.pytanie); }, 5000)) << "the question was not asked";
    Czekaj([] { return false; }, 300);
    std::vector<TWezel> wez;
    ASSERT_EQ(E().Pliki().WEZ.CzytajWszystkie(wez), StanPliku::Ok);
    ASSERT_EQ(wez.size(), p.wezly.size());
    for (std::size_t i = 0; i < wez.size(); ++i) {
      EXPECT_EQ(wez[i].x, p.wezly[i][0]) << i + 1;
      EXPECT_EQ(wez[i].y, p.wezly[i][1]) << i + 1;
      EXPECT_EQ(wez[i].z, p.wezly[i][2]) << i + 1;
    }
    std::vector<TLiniaCAD> cad;
    ASSERT_EQ(E().Pliki().CAD.CzytajWszystkie(cad), StanPliku::Ok);
    ASSERT_EQ(cad.size(), 1u);
    EXPECT_EQ(std::vector<double>({cad[0].x1, cad[0].y1, cad[0].x2, cad[0].y2}),
              std::vector<double>({p.cad.x1, p.cad.y1, p.cad.x2, p.cad.y2}));
    // A frame with bars and a load case: the section and gravity reminders.
    EXPECT_EQ(BylKomunikat("Sprawdź ustawienie przekrojow"), p.tak);
    EXPECT_EQ(BylKomunikat("Sprawdź obciążenia związane z grawitacją"), p.tak);
    EXPECT_FALSE(BylKomunikat("Sprawdź obciążenia momentami"));
    EXPECT_TRUE(f.IsShown());
  }
  EXPECT_EQ(NaglowekZPliku().ModelZmieniony, 1);
  f.SetVisible(false);
}

}  // namespace
}  // namespace qd6::edytor::test
