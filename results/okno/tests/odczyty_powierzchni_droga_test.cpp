// The read-outs of surface stresses, transverse forces and membrane forces
// in the results window: tasks written through the editor's store, solved
// by the real Kalder6; the layer entered by its button, a component chosen
// in its menu, "Odczyt wartości" clicked and an element picked by a small
// window on the picture; the label read back from the recording canvas
// against plate theory (Navier's series) and statics.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "results/okno/tests/plyta_w_oknie.h"
#include "results/rysunki/odczyty_powierzchni.h"

namespace qd6::droga {
namespace {

class OdczytyPowierzchni : public PlytaWOknie {
 protected:
  // The value of the label line that begins with `przedrostek` and ends
  // with `jednostka` (the pick's end paints the picture more than once);
  // NaN when there is none or two different ones.
  double Wartosc(const std::string& przedrostek, const std::string& jednostka) {
    std::set<std::string> znalezione;
    for (const std::string& t : Rysunek().Texts())
      if (t.rfind(przedrostek, 0) == 0 && t.size() > jednostka.size() &&
          t.compare(t.size() - jednostka.size(), jednostka.size(), jednostka) == 0)
        znalezione.insert(t);
    if (znalezione.size() != 1) return std::nan("");
    const std::string& t = *znalezione.begin();
    return Liczba(t.substr(przedrostek.size(), t.size() - przedrostek.size() - jednostka.size()));
  }
  // A small window about the centre of plane element e picks it.
  void Wybierz(int e) {
    const ui::TPoint s = wyniki::Stan().Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(e - 1));
    okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, s.X - 3, s.Y - 3);
    okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, s.X + 3, s.Y + 3);
  }
};

// The bottom-face stress σx of the centre element of the simply supported
// plate: 6 Mx / h² with Navier's Mx (3 %, the mesh's accuracy); the label
// goes when "Pokaż odczyty" is unticked.
TEST_F(OdczytyPowierzchni, PlateStressReadOutIsTheBendingStressOfNavier) {
  Otworz();
  wyniki::Wyniki& w = wyniki::Stan();
  okno->SpeedButtonNaprezenia.Click();
  okno->CharakterWar.Click();
  ASSERT_TRUE(w.Warstwa.NaprezeniaPowierzchni);
  P().Sig.Pozycja("DolPlyty")->Click();
  P().Sig.Pozycja("sigmaX")->Click();
  P().Sig.Pozycja("OdczytSig")->Click();
  EXPECT_EQ(w.Listy.TrwaOdczytPowierzchni, wyniki::kOdczytNaprezenPlaskich);
  const int e = ElementW(w, 2.75, 2.75);
  Rysunek().Clear();
  Wybierz(e);
  EXPECT_EQ(w.Listy.TrwaOdczytPowierzchni, 0) << "the pick ends with its first element";
  const double sx = 6 * Navier(2.75, 2.75).Mx / (kH * kH) / 1000;  // ≈ 2.3 MPa
  EXPECT_NEAR(Wartosc("sigx`=", "MPa"), sx, 0.03 * sx) << Rysunek().Listing().substr(0, 4000);

  Rysunek().Clear();
  P().Sig.Pozycja("PokazOdczytySig")->Click();
  EXPECT_TRUE(std::isnan(Wartosc("sigx`=", "MPa")));
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The transverse force qX of the element beside the middle of an edge:
// Navier's Qx within 3 % (plus 0.5 % of the value there).
TEST_F(OdczytyPowierzchni, PlateTransverseForceReadOutFollowsNavier) {
  Otworz();
  wyniki::Wyniki& w = wyniki::Stan();
  okno->SpeedButtonTnace.Click();
  okno->CharakterWar.Click();
  ASSERT_TRUE(w.Warstwa.SilyPoprzeczne);
  P().Tnace.Pozycja("qXT")->Click();
  P().Tnace.Pozycja("OdczytT")->Click();
  Rysunek().Clear();
  Wybierz(ElementW(w, 0.25, 2.75));
  const double qx = QxNaviera(0.25, 2.75);
  EXPECT_NEAR(Wartosc("qX=", "kN/m"), qx, 0.035 * std::fabs(qx)) << Rysunek().Listing().substr(0, 4000);
}

// A wall column 1 m wide, 4 m high, 0.25 m thick under its own weight
// (γ = 24 kN/m³): the membrane force of the lowest left element is
// ny = −γ (H − 0.5) t = −21 kN/m, and nx = 0.
TEST_F(OdczytyPowierzchni, WallMembraneForceReadOutIsTheWeightAbove) {
  TarczaPodCiezarem(1, 4, 0.25, 24, 2, 4);
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  if (!okno->SpeedButtonMenu.Down()) okno->SpeedButtonMenu.Click();
  okno->SpeedButtonTnace.Click();
  okno->CharakterWar.Click();
  ASSERT_TRUE(w.Warstwa.SilyTarczowe);
  P().Tar.Pozycja("nyTar")->Click();
  P().Tar.Pozycja("OdczytTar")->Click();
  Rysunek().Clear();
  Wybierz(ElementW(w, 0.25, 0.5));
  EXPECT_NEAR(Wartosc("nY=", "kN/m"), -21, 0.05) << Rysunek().Listing().substr(0, 4000);
}

}  // namespace
}  // namespace qd6::droga
