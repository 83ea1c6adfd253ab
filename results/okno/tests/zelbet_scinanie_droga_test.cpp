// The shear view of the plate reinforcement ("Ścinanie"): the plate of the
// road tests solved by the real Kalder6 and designed by one press of
// "Żelbet SGN". The elements filled are those whose transverse force
// passes the PN-B resistance of a slab without shear reinforcement,
// VRd1 = 0.35 k fctd (1.2 + 40 ρL) b d, with k = 1 (bars not carried to
// the supports), d and ρL of the element's larger bottom or top steel in
// the direction, the force from Navier's series of the plate.
#include <cmath>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "results/design/zelbet_plyt_scinanie.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/okno/zelbet_okna.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"

namespace qd6::droga {
namespace {

using wyniki::TFormWyniki;

class ScinanieZbrojenia : public PlytaZelbetowaWOknie {
 protected:
  // "Ścinanie" clicked, its dialog closed by OK or "Anuluj".
  int Scinanie(bool ok) {
    return KlikZDialogiem<wyniki::TFormScinanie>(*P().Zelbet->Pozycja("ScinanieZelb"), [ok](wyniki::TFormScinanie& s) {
      if (ok)
        s.ButtonOK.Click();
      else
        s.SpeedButtonAnuluj.Click();
    });
  }
};

// Five times the weight: near the supports the force passes VRd1. Each
// element clearly above the hand value is filled olive, each clearly below
// is not; "Liczby" writes the force (Navier's Qx within 4 %) on the filled
// ones; "Kierunek Y" marks the mirror image; a quantity item leaves the
// view for the bottom X layer. A cancelled dialog changes nothing.
TEST_F(ScinanieZbrojenia, MiejscaPonadVRd1WedlugRecznegoObliczenia) {
  constexpr double razy = 5;
  PlytaZaprojektowana(razy);
  ASSERT_FALSE(HasFatalFailure());
  // The design's notes (the load case has no design factors) are not the
  // view's.
  komunikaty.clear();
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  const wyniki::TStanZelbetuPlyt& s = w.ZelbetPlyt;
  ASSERT_TRUE(Z.Pozycja("ScinanieZelb")->Visible());

  EXPECT_EQ(Scinanie(false), 1);
  EXPECT_FALSE(Z.Pozycja("ScinanieZelb")->Checked());
  EXPECT_TRUE(Z.Pozycja("PlytaDX")->Visible());
  EXPECT_FALSE(Z.Pozycja("TarczaX")->Visible());

  Rysunek().Clear();
  EXPECT_EQ(Scinanie(true), 1);
  EXPECT_TRUE(Z.Pozycja("ScinanieZelb")->Checked());
  EXPECT_FALSE(Z.Pozycja("PolaZbrojenia")->Checked());
  for (const char* n : {"PlytaDX", "PlytaDY", "PlytaGX", "PlytaGY", "StrefyXY"}) EXPECT_FALSE(Z.Pozycja(n)->Visible()) << n;
  EXPECT_TRUE(Z.Pozycja("TarczaX")->Visible());
  EXPECT_TRUE(Z.Pozycja("TarczaX")->Checked());
  EXPECT_TRUE(Z.Pozycja("TarczaY")->Visible());
  // B25: fck 20 MPa, ν = 0.6 (1 − 20/250).
  EXPECT_NEAR(s.DaneScinania.Ni, 0.552, 1e-9);
  EXPECT_NE(Rysunek().FindText(" Miejsca zbrojenia poprzecznego "), nullptr) << Rysunek().Listing().substr(0, 3000);
  EXPECT_NE(Rysunek().FindText("Dla zbrojenia w kierunku X"), nullptr);

  const double fctd = s.AktualneDaneZelb.Fctd;
  ASSERT_GT(fctd, 0.9);
  // The hand check of the element at (x, y) in direction X (y when
  // `wY`): 1 clearly above VRd1, -1 clearly below, 0 too close to tell.
  auto reka = [&](double x, double y, bool wY) {
    const TZbrojeniePlyty& z = s.ZbrojenieWPunktach.at(static_cast<std::size_t>(ElementW(w, x, y) - 1));
    const int dol = wY ? 1 : 0, gora = wY ? 3 : 2;
    auto pole = [&](int k) { return z.Zadane[k] > 0 ? z.Zadane[k] : std::max(0.0f, z.Pola[k]); };
    const int k = pole(dol) >= pole(gora) ? dol : gora;
    const double d = kH - z.Otuliny[k] / 1000 - z.Srednice[k] / 2000;
    const double ro = pole(k) * 1e-6 / d;
    const double VRd1 = 0.35 * fctd * (1.2 + 40 * ro) * d * 1000;
    const double VEd = razy * std::fabs(wY ? QxNaviera(y, x) : QxNaviera(x, y));
    return VEd > 1.05 * VRd1 ? 1 : VEd < 0.95 * VRd1 ? -1 : 0;
  };
  auto olive = [this](double x, double y) { return KolorW(Ekran(x, y)) == static_cast<long long>(ui::clOlive); };
  int ponad = 0, ponizej = 0;
  for (double x = 0.25; x < kA; x += 0.5)
    for (double y = 0.25; y < kA; y += 0.5) {
      const int r = reka(x, y, false);
      if (r == 0) continue;
      EXPECT_EQ(olive(x, y), r > 0) << "(" << x << ", " << y << ") Navier " << razy * QxNaviera(x, y) << " layer "
                                    << w.Plaskie.SilyPoprzeczneElementow.at(ElementW(w, x, y) - 1)[1];
      (r > 0 ? ponad : ponizej) += 1;
    }
  EXPECT_GT(ponad, 4);
  EXPECT_GT(ponizej, 4);

  // The forces on the filled elements.
  Rysunek().Clear();
  Z.Pozycja("LiczbyScin")->Click();
  EXPECT_TRUE(Z.Pozycja("LiczbyScin")->Checked());
  EXPECT_NE(Rysunek().FindText("Dla zbrojenia w kierunku X - q[kN/m]"), nullptr);
  const ui::TPoint c = w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(ElementW(w, 0.25, 2.75) - 1));
  bool liczba = false;
  for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::TextOut)) {
    const ui::TPoint a = op->Points.at(0);
    if (std::abs(a.Y - c.Y) > 10 || a.X > c.X || c.X - a.X > 30) continue;
    const double V = razy * QxNaviera(0.25, 2.75);
    EXPECT_NEAR(Liczba(op->Text), V, 0.04 * V) << op->Text;
    liczba = true;
  }
  EXPECT_TRUE(liczba) << Rysunek().Listing().substr(0, 3000);

  Rysunek().Clear();
  Z.Pozycja("TarczaY")->Click();
  EXPECT_NE(Rysunek().FindText("Dla zbrojenia w kierunku Y - q[kN/m]"), nullptr);
  EXPECT_TRUE(Z.Pozycja("TarczaY")->Checked());
  for (double x = 0.25; x < kA; x += 0.5)
    for (double y = 0.25; y < kA; y += 0.5) {
      const int r = reka(x, y, true);
      if (r != 0) {
        EXPECT_EQ(olive(x, y), r > 0) << "Y (" << x << ", " << y << ")";
      }
    }

  Z.Pozycja("PolaZbrojenia")->Click();
  EXPECT_FALSE(Z.Pozycja("ScinanieZelb")->Checked());
  EXPECT_TRUE(Z.Pozycja("PlytaDX")->Visible());
  EXPECT_TRUE(Z.Pozycja("PlytaDX")->Checked());
  EXPECT_FALSE(Z.Pozycja("TarczaX")->Visible());
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// Under its own weight the plate's largest transverse force (some 20 kN/m)
// is far below VRd1 (some 75 kN/m): nothing is filled and the picture says
// so for the direction shown.
TEST_F(ScinanieZbrojenia, BezMiejscKomunikatDlaKierunku) {
  PlytaZaprojektowana(1);
  ASSERT_FALSE(HasFatalFailure());
  komunikaty.clear();
  Rysunek().Clear();
  EXPECT_EQ(Scinanie(true), 1);
  EXPECT_NE(Rysunek().FindText(" Nie wymaga się zbrojenia poprzecznego dla kierunku X"), nullptr)
      << Rysunek().Listing().substr(0, 3000);
  EXPECT_EQ(Rysunek().FindText(" Miejsca zbrojenia poprzecznego "), nullptr);
  for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::Polygon))
    EXPECT_NE(op->Brush.Color, ui::clOlive);
}

}  // namespace
}  // namespace qd6::droga
