#pragma once
// The plate of the vertical soil stress diagram ("W pionie"): the free
// square plate of the road tests (6 m, 12 x 12 elements of 0.5 m) on
// Winkler springs under a uniform q = 10 kN/m² given as node forces (each
// node the quarters of the elements around it), solved by the real
// Kalder6. The plate settles rigidly, so the subsoil force of a node is
// its share of the load, q·0.25 m²·(1, ½ at an edge, ¼ at a corner), and
// the additional stress at depth z below a point is, by Boussinesq,
// σz = Σ 3 P z³ / (2π R⁵) over the nodes.
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "common/rekordy_podpor.h"
#include "results/okno/grunt/wykres_w_pionie.h"
#include "results/linie_gruntu.h"
#include "results/okno/wykresy/okno_wykresu.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/okno/warianty/warianty_okna.h"

namespace qd6::droga {

inline constexpr double kKPionie = 20;  // MPa/m

// Boussinesq's stress [kPa] at depth z below (x0, y0) from the node forces
// of the uniform load, enumerated node by node.
inline double Boussinesq(double x0, double y0, double z) {
  const double h = kA / kN;
  double s = 0;
  for (int j = 0; j <= kN; ++j)
    for (int i = 0; i <= kN; ++i) {
      const double P = kQ * h * h * (i == 0 || i == kN ? 0.5 : 1.0) * (j == 0 || j == kN ? 0.5 : 1.0);
      const double R = std::sqrt(z * z + (x0 - i * h) * (x0 - i * h) + (y0 - j * h) * (y0 - j * h));
      s += 3 * P * z * z * z / (2 * std::numbers::pi * std::pow(R, 5));
    }
  return s;
}

class PlytaWPionie : public PlytaWOknie {
 protected:
  // The plate solved and opened on the characteristic values (the diagram
  // is drawn from the subgrade results).
  TFormWyniki& PlytaNaSprezynach() {
    H().RodzajPodloza = 3;
    Plyta(kN, false);
    SchematSilWezlowych("Nacisk");
    EXPECT_EQ(P_().SKU.ZapiszWszystkie(SilyUdzialow(kQ)), StanPliku::Ok);
    TypPodloza(kKPionie);
    std::vector<TPodlozeElementu> egr(kN * kN);
    for (int e = 0; e < kN * kN; ++e) egr[static_cast<std::size_t>(e)].Element = e + 1, egr[static_cast<std::size_t>(e)].Opis = 1;
    EXPECT_EQ(P_().EGR.ZapiszWszystkie(egr), StanPliku::Ok);
    Licz();
    TFormWyniki& f = Otworz(false);
    f.Warianty->CharakterWar.Click();
    return f;
  }
  // The dialog answered by `odpowiedz`; any other window as before.
  void OdpowiadajDialogowi(std::function<void(wyniki::TFormWGlab&)> odpowiedz) {
    auto stary = ui::App().ModalHandler;
    ui::App().ModalHandler = [this, stary, odpowiedz](ui::Form& okienko) {
      auto* d = dynamic_cast<wyniki::TFormWGlab*>(&okienko);
      if (!d) return stary(okienko);
      ++dialogi;
      odpowiedz(*d);
    };
  }
  // A value typed into an edit of the dialog and ended with Enter.
  static void Wpisz(wyniki::TFormWGlab& d, ui::Edit& e, const std::string& tekst) {
    e.SetFocus();
    e.SetText("");
    for (char c : tekst) d.PressKey(&e, 0, {}, static_cast<unsigned char>(c));
    d.PressKey(&e, 13, {}, '\r');
  }
  // The soil profiles of the task: `warstwy` (number, bottom depth, unit
  // weight, foundation depth) after the Winkler record the plate rests on,
  // and cell e's profile number in .SGR (the others 1).
  void Profile(int e, int numer, const std::vector<std::array<double, 4>>& warstwy) {
    std::vector<TPodloze> tgr(1);
    tgr[0].Numer = 1;
    tgr[0].C = static_cast<float>(kKPionie);
    for (const auto& w : warstwy) {
      TPodloze t{};
      t.Numer = static_cast<std::uint8_t>(w[0]);
      t.Wartosc56 = static_cast<float>(w[1]);
      t.CiezarObjetosciowy = static_cast<float>(w[2]);
      t.Wartosc80 = static_cast<float>(w[3]);
      tgr.push_back(t);
    }
    ASSERT_EQ(P_().TGR.ZapiszWszystkie(tgr), StanPliku::Ok);
    std::vector<double> sgr(kN * kN, 1.0);
    sgr[static_cast<std::size_t>(e - 1)] = numer;
    std::string nazwa = P_().EGR.Nazwa();
    nazwa.replace(nazwa.size() - 3, 3, "SGR");
    ASSERT_EQ(PlikZadania(nazwa, sizeof(double)).ZapiszWszystkie(sgr), StanPliku::Ok);
  }
  wyniki::TLinieWykresu& L() { return wyniki::Stan().LinieWykresu; }
  // The points of line k of the store.
  std::vector<wyniki::TPunktWykresu> Linia(std::size_t k) {
    std::size_t p0 = 0;
    for (std::size_t i = 0; i < k; ++i) p0 += static_cast<std::size_t>(L().LiczbyPunktowWykresu.at(i));
    const auto& P = L().PunktyWykresu;
    return {P.begin() + static_cast<std::ptrdiff_t>(p0),
            P.begin() + static_cast<std::ptrdiff_t>(p0 + static_cast<std::size_t>(L().LiczbyPunktowWykresu.at(k)))};
  }
  int dialogi = 0;
};

}  // namespace qd6::droga
