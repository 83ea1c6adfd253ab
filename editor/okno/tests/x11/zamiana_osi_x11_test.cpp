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
#include "editor/nowy/okno/zmiana_jednostek.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/tests/x11/okno_x11.h"

namespace qd6::edytor::test {
namespace {

using namespace ui::testy;

// The Down presses that bring a menu's keyboard cursor from nothing chosen
// to the item: one for each shown item up to it (the separators are
// skipped by the menu).
template <class Menu>
int NaPozycji(const Menu& menu, const ui::MenuItem& cel) {
  int n = 0;
  for (int i = 0; i < menu.Count(); ++i) {
    const ui::MenuItem* m = menu.Items(i);
    if (!m->Visible() || m->IsSeparator()) continue;
    ++n;
    if (m == &cel) return n;
  }
  return -1;
}

TEST_F(OknoX11, ZamianaWspolrzednychZMenuPokaz) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  ASSERT_EQ(E().Pliki().CAD.ZapiszWszystkie(std::vector<TLiniaCAD>{{1, 2, 3, 4}}), StanPliku::Ok);
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  const unsigned long okno = OknoX(f);
  ZmianaJednostekOkna& z = *f.ZmianaJednostek;
  const ui::TPoint pokaz = Srodek(f.SpeedButtonPokaz);
  const ui::TPoint daleko = WOknie(f.PaintBoxSzkic, {f.PaintBoxSzkic.Width() - 10, f.PaintBoxSzkic.Height() - 10});
  // The menu sets its items as it opens: opened once and closed, it shows
  // which items the keys pass.
  {
    Sesja s([&](Uzytkownik& u) {
      u.Aktywuj(okno);
      u.Kliknij(okno, pokaz.X, pokaz.Y);
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      u.Klawisz("Escape");
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  }
  const int wspolrzedne = NaPozycji(f.PopupMenuPokaz, z.Wspolrzedne);
  ASSERT_GT(wspolrzedne, 0);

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
    const int wdol = NaPozycji(z.Wspolrzedne, *p.pozycja);
    ASSERT_GT(wdol, 0);
    Sesja s([&](Uzytkownik& u) {
      u.Aktywuj(okno);
      u.Przesun(okno, pokaz.X + 30, pokaz.Y + 30);
      u.Kliknij(okno, pokaz.X, pokaz.Y);
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      // The long menu is moved up to fit the screen, so the mouse leaves
      // it for the keys to start from the top.
      u.Przesun(okno, daleko.X, daleko.Y);
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      for (int i = 0; i < wspolrzedne; ++i) u.Klawisz("Down");
      // The submenu opens with its first item chosen.
      u.Klawisz("Right");
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      for (int i = 1; i < wdol; ++i) u.Klawisz("Down");
      u.Klawisz("Return");
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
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
