// The subgrade list of a plate on a layered subsoil given by node springs
// (.WGR), in the results window: the plate's square, 4 × 4 elements of
// 1,5 m with free edges, resting on one vertical spring at every node,
// on a Winkler bed of subgrade elements too, solved by the real Kalder6;
// the subgrade layer entered by its button,
// the list started from its menu, the nodes of the middle row picked by a
// window as a user drags it.
//
// Each spring's record holds the node's tributary area A (2,25 m² inside,
// half of it at an edge, a quarter at a corner) and the stiffness K·A,
// K = 1000·(i + 1) kN/m³ in the i-th column (i = 0 … 4): the soil value
// of a node, stiffness over area, is K whatever the share of its area.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/rekordy_podpor.h"
#include "results/linie_wykresu.h"
#include "results/odpory_podloza.h"
#include "results/okno/wykresy/okno_wykresu.h"
#include "results/okno/grunt/podloze_okna.h"
#include "results/okno/tests/plyta_w_oknie.h"

namespace qd6::droga {
namespace {

constexpr int kE = 4;            // elements a side
constexpr double kBok = kA / kE;  // 1,5 m

double K(int i) { return 1000.0 * (i + 1); }

class PodlozeWarstwowe : public PlytaWOknie {
 protected:
  static int W(int i, int j) { return j * (kE + 1) + i + 1; }
  void PlytaNaSprezynach() {
    Plyta(kE, false);
    // The subgrade elements of the plate, which the layer needs to be
    // entered, on a Winkler bed of 10 MPa/m.
    ASSERT_NO_FATAL_FAILURE(TypPodloza(10));
    std::vector<TPodlozeElementu> egr(kE * kE);
    for (int e = 0; e < kE * kE; ++e) egr[static_cast<std::size_t>(e)].Element = e + 1, egr[static_cast<std::size_t>(e)].Opis = 1;
    ASSERT_EQ(P_().EGR.ZapiszWszystkie(egr), StanPliku::Ok);
    std::vector<TWarstwaPodloza> wgr;
    for (int j = 0; j <= kE; ++j)
      for (int i = 0; i <= kE; ++i) {
        TWarstwaPodloza r{};
        r.Wezel = W(i, j);
        r.Pole = kBok * (i == 0 || i == kE ? 0.5 : 1) * kBok * (j == 0 || j == kE ? 0.5 : 1);
        r.Sztywnosc = K(i) * r.Pole;
        wgr.push_back(r);
      }
    std::string nazwa = P_().EGR.Nazwa();
    nazwa.replace(nazwa.size() - 3, 3, "WGR");
    ASSERT_EQ(PlikZadania(nazwa, sizeof(TWarstwaPodloza)).ZapiszWszystkie(wgr), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
    Otworz(false);
    ASSERT_TRUE(okno->SpeedButtonOdpory.Visible());
    okno->SpeedButtonOdpory.Click();
    ASSERT_TRUE(wyniki::Stan().Warstwa.Podloze) << (komunikaty.empty() ? std::string() : komunikaty.front());
  }
};

// The middle row (nodes 11 to 15) lists one line a node with its soil
// value under " [kPa]": 1000 … 5000. With "Numer" ticked the lines carry
// the model's node numbers 11 … 15, unticked the consecutive 1 … 5.
TEST_F(PodlozeWarstwowe, ListOfARowGivesEachNodeItsSoilValueUnderItsNumber) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaSprezynach());
  wyniki::Wyniki& w = wyniki::Stan();
  std::vector<std::string> naglowkiListy;
  std::vector<std::vector<std::string>> wlasne, kolejne;
  auto komunikat = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& form) {
    auto* l = dynamic_cast<wyniki::TFormListy*>(&form);
    if (!l) return komunikat(form);
    for (int c = 0; c < l->Lista.LiczbaKolumn; ++c) naglowkiListy.push_back(l->Lista.Naglowki[static_cast<std::size_t>(c)]);
    auto slowa = [&] {
      std::vector<std::vector<std::string>> v;
      for (const std::string& t : l->ListBoxMax.Items()) {
        std::istringstream in(t);
        std::vector<std::string> z;
        for (std::string x; in >> x;) z.push_back(x);
        v.push_back(z);
      }
      return v;
    };
    EXPECT_TRUE(l->CheckBoxNumery.Checked());
    wlasne = slowa();
    l->CheckBoxNumery.Click();
    kolejne = slowa();
    l->CheckBoxNumery.Click();
    l->ButtonOK.Click();
  };
  ui::MenuItem* lista = okno->Podloze->Odp.Pozycja("ListaOdporow");
  ASSERT_TRUE(lista->Visible());
  lista->Click();
  ASSERT_TRUE(w.Rysunek.WyborWToku);
  OknoWezlow(W(0, 2), W(kE, 2));
  EXPECT_EQ(naglowkiListy, (std::vector<std::string>{"Nr", " [kPa]"}));
  ASSERT_EQ(wlasne.size(), 5u);
  ASSERT_EQ(kolejne.size(), 5u);
  for (int i = 0; i <= kE; ++i) {
    const auto r = static_cast<std::size_t>(i);
    ASSERT_EQ(wlasne[r].size(), 2u);
    EXPECT_EQ(wlasne[r][0], std::to_string(W(i, 2)));
    EXPECT_NEAR(Liczba(wlasne[r][1]), K(i), 0.01) << wlasne[r][1];
    ASSERT_EQ(kolejne[r].size(), 2u);
    EXPECT_EQ(kolejne[r][0], std::to_string(i + 1));
  }
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "Wykresy" of the full menu across the middle row, its end nodes (0; 3)
// and (6; 3) clicked: the line runs over the row's five spring nodes at
// 0 … 6 m, 1,5 m apart, with each node's soil value K = 1000 … 5000 in
// the window "Odpór podłoża" [kPa]; the spring nodes alone are marked.
TEST_F(PodlozeWarstwowe, DiagramAcrossARowGivesEachSpringNodeItsSoilValue) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaSprezynach());
  wyniki::Wyniki& w = wyniki::Stan();
  PelneMenu();
  okno->SpeedButtonOdpory.Click();
  ui::MenuItem& wykresy = *okno->Podloze->Odp.Pozycja("WykresyOdp");
  ASSERT_TRUE(wykresy.Visible());
  wykresy.Click();
  ASSERT_TRUE(w.LinieWykresu.WyborLiniiWykresu);
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wykres odporów - wybierz odcinek");
  EXPECT_EQ(std::count(w.Rysunek.IkonyWezlow.begin(), w.Rysunek.IkonyWezlow.end(), 1), (kE + 1) * (kE + 1));
  KliknijWezel(0, 3);
  KliknijWezel(kA, 3);
  wyniki::TFormWykres* d = wyniki::OknoWykresu(*okno);
  ASSERT_NE(d, nullptr) << (komunikaty.empty() ? "" : komunikaty.front());
  const std::vector<wyniki::TPunktWykresu>& l = w.LinieWykresu.PunktyWykresu;
  ASSERT_EQ(l.size(), static_cast<std::size_t>(kE + 1));
  for (int i = 0; i <= kE; ++i) {
    EXPECT_EQ(w.Rysunek.ZbiorWyboru[static_cast<std::size_t>(i)], WezelW(i * kBok, 3)) << i;
    EXPECT_NEAR(l[static_cast<std::size_t>(i)].Stacja, i * kBok, 1e-9) << i;
    EXPECT_NEAR(l[static_cast<std::size_t>(i)].Wartosc, K(i), 0.01) << i;
  }
  d->PaintBox.Paint();
  EXPECT_EQ(d->Caption(), "Odpór podłoża");
  EXPECT_EQ(d->JednostkaWartosci, "[kPa]");
  d->ButtonOK.Click();
  okno->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(w.LinieWykresu.WyborLiniiWykresu);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "Liczby" of the subgrade pressure on the layered subsoil: the values are
// the nodes' (as the springs are), so each of the 25 nodes gets its number
// centred on it (6 pixels a character, 13 high on the recording canvas)
// and no element centre gets one.
TEST_F(PodlozeWarstwowe, NumbersOfThePressureStandAtTheNodes) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaSprezynach());
  const wyniki::Wyniki& w = wyniki::Stan();
  ui::MenuItem* liczby = okno->Podloze->Odp.Pozycja("LiczbyOdp");
  ASSERT_TRUE(liczby->Visible());
  Rysunek().Clear();
  liczby->Click();
  auto srodekNapisu = [](const ui::DrawOp& op) {
    return ui::TPoint{op.Points[0].X + static_cast<int>(op.Text.size()) * 3, op.Points[0].Y + 6};
  };
  auto blisko = [](ui::TPoint a, ui::TPoint b) { return std::abs(a.X - b.X) <= 1 && std::abs(a.Y - b.Y) <= 1; };
  int przyWezlach = 0, przySrodkach = 0;
  for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::TextOut)) {
    if (op->Text.empty() || op->Text.find_first_not_of("-0123456789") != std::string::npos) continue;
    const ui::TPoint s = srodekNapisu(*op);
    for (const ui::TPoint& n : w.Rysunek.PunktyEkranu) przyWezlach += blisko(s, n);
    for (const ui::TPoint& e : w.Rysunek.SrodkiPlaskichEkranu) przySrodkach += blisko(s, e);
  }
  EXPECT_EQ(przyWezlach, (kE + 1) * (kE + 1)) << Rysunek().Listing().substr(0, 3000);
  EXPECT_EQ(przySrodkach, 0);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

}  // namespace
}  // namespace qd6::droga
