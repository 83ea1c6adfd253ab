// The nodes of a portal frame picked by the user's real clicks in the
// results window on an X server, in each standard view, while the steel
// design picks its member along a segment: a click on the place where a
// node is drawn takes that node, and of the nodes the view draws on one
// place (one behind the other) the lowest numbered, whichever of them the
// user meant. The column picked from its foot to its head is designed
// between those two nodes.
#include <QApplication>
#include <chrono>
#include <map>
#include <string>
#include <thread>

#include "results/design/stal/stal_forma_wymiar.h"
#include "results/design/stal/stal_forma_wynik.h"
#include "results/design/stal/stal_forma_zalozenia.h"
#include "results/design/stal/tests/stal_zadanie.h"
#include "results/okno/tests/menu_qt.h"
#include "results/okno/tests/x11/okno_wynikow_x11.h"
#include "results/widok.h"
#include "ui/qt/canvas_app.h"
#include "ui/qt/okna.h"
#include "ui/qt/tests/x11/serwer_x.h"

namespace qd6::wyniki::testy {
namespace {

using namespace ui::testy;

class WyborWezlowX11 : public OknoWynikowX11 {
 protected:
  // The two-hinged portal (0,0,0), (0,0,4), (6,0,4), (6,0,0) of HEB 200
  // columns and an IPE 300 beam, 200 kN down and 5 kN sideways on each
  // head, solved; the results window shown on the screen.
  void PortalWOknie() {
    ASSERT_NO_FATAL_FAILURE(RamaPortalowa({Sila(2, {5, 0, -200}), Sila(3, {5, 0, -200})}));
    ASSERT_NO_FATAL_FAILURE(PokazOkno());
  }
  // "Wymiar" clicked and "Wymiarowanie elem." chosen: the member pick.
  void WyborElementu() {
    menu_.Odpowiedz({"Wymiarowanie elem."});
    ASSERT_NO_FATAL_FAILURE(Kliknij(f_->SpeedButtonWymiar));
    ASSERT_TRUE(Czekaj([&] { return f_->MenuWym.Wybor == WyborWymiarowania::ElementStali; }, 5000))
        << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  }
  static ui::TPoint Narysowany(std::int32_t n) { return PunktyWezlowNaRysunku(Stan())[static_cast<std::size_t>(n - 1)]; }

};

TEST_F(WyborWezlowX11, KazdyWezelRamyWKazdymWidoku) {
  ASSERT_NO_FATAL_FAILURE(PortalWOknie());
  Akcja<TFormStaleSt>("TFormStaleSt", [](TFormStaleSt& d) {
    DrogaStali::Wpisz(d.EditMn, "1\r");
    d.ButtonOK.Click();
  });
  ASSERT_NO_FATAL_FAILURE(WyborElementu());
  const Punkt3 X[4] = {{0, 0, 0}, {0, 0, 4}, {6, 0, 4}, {6, 0, 0}};
  // The coordinates a view shows: the two axes of a projection on a plane;
  // all three in the views along an axis, which draw the frame turned.
  struct Widok {
    const char* nazwa;
    ui::SpeedButton* przycisk;
    std::vector<int> osie;
  };
  const Widok widoki[] = {{"X", &f_->SpeedButtonX, {0, 1, 2}},   {"Y", &f_->SpeedButtonY, {0, 1, 2}},
                          {"Z", &f_->SpeedButtonZ, {0, 1, 2}},   {"XY", &f_->SpeedButtonXY, {0, 1}},
                          {"XZ", &f_->SpeedButtonXZ, {0, 2}},    {"YZ", &f_->SpeedButtonYZ, {1, 2}}};
  for (const Widok& v : widoki) {
    SCOPED_TRACE(v.nazwa);
    ASSERT_NO_FATAL_FAILURE(Kliknij(*v.przycisk));
    for (std::int32_t n = 1; n <= 4; ++n) {
      SCOPED_TRACE(n);
      // The node the view draws at n's place with the lowest number.
      std::int32_t oczekiwany = n;
      for (std::int32_t k = n - 1; k >= 1; --k) {
        bool wJednymMiejscu = true;
        for (int o : v.osie)
          wJednymMiejscu = wJednymMiejscu && X[k - 1][static_cast<std::size_t>(o)] == X[n - 1][static_cast<std::size_t>(o)];
        if (wJednymMiejscu) oczekiwany = k;
      }
      ASSERT_NO_FATAL_FAILURE(KliknijRysunek(Narysowany(n)));
      ASSERT_EQ(f_->MenuWym.WezlyListyNosnosci.size(), 1u) << "the click took no node";
      EXPECT_EQ(f_->MenuWym.WezlyListyNosnosci[0], oczekiwany);
      // The segment's first end is let go before the next node is tried.
      f_->MenuWym.WezlyListyNosnosci.clear();
    }
  }
}

// The column from its foot to its head in the frame's own view: the member
// runs between nodes 1 and 2, 4 m long; the design's report says so.
TEST_F(WyborWezlowX11, SlupOdStopyDoGlowicy) {
  ASSERT_NO_FATAL_FAILURE(PortalWOknie());
  Akcja<TFormStaleSt>("TFormStaleSt", [](TFormStaleSt& d) {
    DrogaStali::Wpisz(d.EditMn, "1\r");
    d.ButtonOK.Click();
  });
  std::string naglowek;
  Akcja<TFormWymiarSt>("TFormWymiarSt", [](TFormWymiarSt& d) { d.ButtonOK.Click(); });
  Akcja<TFormWynikSt>("TFormWynikSt", [&](TFormWynikSt& r) {
    for (const std::string& l : Stan().BuforListy.Linie)
      if (l.find("Od węzła") != std::string::npos) naglowek = l;
    r.ButtonOK.Click();
  });
  ASSERT_NO_FATAL_FAILURE(WyborElementu());
  ASSERT_NO_FATAL_FAILURE(KliknijRysunek(Narysowany(1)));
  ASSERT_NO_FATAL_FAILURE(KliknijRysunek(Narysowany(2)));
  ASSERT_TRUE(Czekaj([&] { return !naglowek.empty(); }, 5000)) << "no member was designed";
  EXPECT_NE(naglowek.find("Od węzła: 1 do węzła: 2  (L= 4 m)"), std::string::npos) << naglowek;
}

}  // namespace
}  // namespace qd6::wyniki::testy
