// The deflection sag of the simply supported plate of the road tests,
// solved by the real Kalder6: the list of the sag dialog marks the span's
// picked points on the main picture while it is open.
#include <set>
#include <string>
#include <vector>

#include "results/okno/menu_ugiec_okna.h"
#include "results/listy/okno_listy.h"
#include "results/listy/strzalka.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/rysunki/rysunek.h"
#include "results/tests/plyta_navier.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"
#include "ui/canvas_recording.h"

namespace qd6::droga {
namespace {

// The span picked by its two clicked nodes along the plate's middle line
// y = 3 m, from the supported edge (0, 3) to the centre (3, 3): the
// segment passes the seven nodes every 0,5 m. While the sag's list is open
// each of them carries a filled blue square from (x − 1, y − 1) to (x + 2,
// y + 2) of its point on the picture and its task node number framed by
// blanks above it: node (i, j) is j·13 + i + 1, " 79 " to " 85 "; when the
// list closes the picture loses them.
TEST_F(PlytaWOknie, ListaStrzalkiZnaczyPunktyRozpietosci) {
  TFormWyniki& f = Otworz();
  f.SpeedButtonUgiecia.Click();
  f.MenuUgiec->StrzalkaUgiec.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  auto wezel = [](int i, int j) { return j * (kN + 1) + i + 1; };
  // The marks of the picture: the filled squares 3 px across by their
  // corner, and the framed numbers.
  auto znaki = [this] {
    std::set<std::pair<int, int>> kwadraty;
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::Rectangle))
      if (op->Rect.Right - op->Rect.Left == 3 && op->Rect.Bottom - op->Rect.Top == 3 && op->Brush.Style == ui::bsSolid &&
          op->Brush.Color == wyniki::Kolor(wyniki::Stan(), wyniki::KolorNiebieski))
        kwadraty.insert({op->Rect.Left + 1, op->Rect.Top + 1});
    std::set<std::string> numery;
    for (const std::string& t : Rysunek().Texts())
      if (t.size() >= 3 && t.front() == ' ' && t.back() == ' ') numery.insert(t);
    return std::make_pair(kwadraty, numery);
  };
  std::set<std::pair<int, int>> oczekiwane;
  std::set<std::string> numery;
  int listy = 0;
  bool poLiscie = true;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    if (OdpowiedzNaKomunikat(forma)) return;
    if (auto* s = dynamic_cast<wyniki::TFormStrzalka*>(&forma)) {
      // Every node of the span at its point on the picture as it stands.
      for (int i = 0; i <= kN / 2; ++i) {
        const ui::TPoint p = Ekran(0.5 * i, kA / 2);
        oczekiwane.insert({p.X, p.Y});
        numery.insert(" " + std::to_string(wezel(i, kN / 2)) + " ");
      }
      Rysunek().Clear();
      s->SpeedButtonLista.Click();
      poLiscie = znaki().first.empty();
      s->ButtonOK.Click();
      return;
    }
    if (auto* l = dynamic_cast<wyniki::TFormListy*>(&forma)) {
      ++listy;
      const auto [k, n] = znaki();
      EXPECT_EQ(k, oczekiwane);
      for (const std::string& t : numery) EXPECT_EQ(n.count(t), 1u) << t;
      Rysunek().Clear();
      l->ButtonOK.Click();
    }
  };
  const auto& E = w.Rysunek.PunktyEkranu;
  Klik(E.at(static_cast<std::size_t>(Pozycja(wezel(0, kN / 2)) - 1)));
  Klik(E.at(static_cast<std::size_t>(Pozycja(wezel(kN / 2, kN / 2)) - 1)));
  EXPECT_EQ(listy, 1);
  EXPECT_TRUE(poLiscie) << "the marks went with the list";
  EXPECT_FALSE(w.Listy.ListaStrzalki);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

}  // namespace
}  // namespace qd6::droga
