// The shear view of the plate reinforcement ("Ścinanie"): the plate of the
// road tests solved by the real Kalder6 and designed by one press of
// "Żelbet SGN". The elements filled are those whose transverse force
// passes the PN-B resistance of a slab without shear reinforcement,
// VRd1 = 0.35 k fctd (1.2 + 40 ρL) b d, with k = 1 (bars not carried to
// the supports), d and ρL of the element's larger bottom or top steel in
// the direction, the force from Navier's series of the plate.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "results/design/zelbet_plyt/zelbet_plyt_scinanie.h"
#include "results/stan_rysunku.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/okno/zelbet/zelbet_okna.h"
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
  // "Odczyt wartości" of the shear view, its dialog answered by `odpowiedz`.
  int OdczytScinania(const std::function<void(wyniki::TFormOdczytScinania&)>& odpowiedz) {
    return KlikZDialogiem<wyniki::TFormOdczytScinania>(*P().Zelbet->Pozycja("OdczytZelb"), odpowiedz);
  }
  // The designed plate under five times its weight in the shear view of
  // direction X.
  void WidokScinania() {
    PlytaZaprojektowana(5);
    ASSERT_FALSE(HasFatalFailure());
    PelneMenu();
    ASSERT_EQ(Scinanie(true), 1);
    komunikaty.clear();
  }
  // The hand check of the element at (x, y) in direction X (y when `wY`)
  // under `razy` times the weight: 1 clearly above VRd1 = 0,35·k·fctd·(1,2
  // + 40·ρL)·b·d, -1 clearly below, 0 too close to tell; k = 1.6 − d, not
  // below 1, where the bars carried to the supports are at least half the
  // span's (`doprowadzone`), else 1.
  static int Reka(double razy, double x, double y, bool wY, bool doprowadzone = false) {
    wyniki::Wyniki& w = wyniki::Stan();
    const wyniki::TStanZelbetuPlyt& s = w.ZelbetPlyt;
    const TZbrojeniePlyty& z = s.ZbrojenieWPunktach.at(static_cast<std::size_t>(ElementW(w, x, y) - 1));
    const int dol = wY ? 1 : 0, gora = wY ? 3 : 2;
    auto pole = [&](int k) { return z.Zadane[k] > 0 ? z.Zadane[k] : std::max(0.0f, z.Pola[k]); };
    const int k = pole(dol) >= pole(gora) ? dol : gora;
    const double d = kH - z.Otuliny[k] / 1000 - z.Srednice[k] / 2000;
    const double ro = pole(k) * 1e-6 / d;
    const double kd = doprowadzone ? std::max(1.0, 1.6 - d) : 1.0;
    const double VRd1 = 0.35 * kd * s.AktualneDaneZelb.Fctd * (1.2 + 40 * ro) * d * 1000;
    const double VEd = razy * std::fabs(wY ? QxNaviera(y, x) : QxNaviera(x, y));
    return VEd > 1.05 * VRd1 ? 1 : VEd < 0.95 * VRd1 ? -1 : 0;
  }
  // The shear places of the read-out (kind 10 with a mode).
  static std::vector<wyniki::TMiejsceOdczytu> MiejscaScinania() {
    std::vector<wyniki::TMiejsceOdczytu> r;
    for (const auto& m : wyniki::Stan().Rysunek.MiejscaOdczytu)
      if (m.Rodzaj == wyniki::kOdczytZbrojeniaPlyty && m.Wezel >= 1 && m.Wezel <= 6 && m.Polozenie > 0) r.push_back(m);
    return r;
  }
  // The stirrup line by hand: legs · π (φ/20)² cm², the top bars' depth
  // a = max(φ/2 + c) of the set, d = 100 h − a/10 and z = 0.9 d in cm,
  // VRd,max = 10 ν fcd b z and VEd = q b in kN, cot θ = 2 below
  // 0.4 VRd,max, the spacing s = Asw fyd z cot θ / VEd (mm) at most 7.5 d,
  // written in whole centimetres down.
  static std::string StrzemionaRecznie(double q, double b, double fi, int ciecia, double fyd) {
    const TZbrojenieObszaru& z = wyniki::Stan().ZelbetPlyt.AktualneDaneZelb;
    const double Asw = ciecia * M_PI * (fi / 20) * (fi / 20);
    const double a = std::max(z.Srednica[2] / 2 + z.Otulina[2], z.Srednica[3] / 2 + z.Otulina[3]);
    const double d = 100 * kH - a / 10, zr = 0.9 * d;
    const double VRd = 10 * 0.6 * (1 - 20.0 / 250) * z.Fcd * b * zr, VEd = q * b;
    EXPECT_LT(VEd, 0.4 * VRd) << "the case of cot θ = 2";
    const double s = std::min(Asw * fyd * zr * 2 / VEd, 7.5 * d);
    EXPECT_LT(s, 7.5 * d) << "the spacing by the truss, not its limit";
    return "#" + std::to_string(static_cast<int>(fi)) + " co " + std::to_string(static_cast<int>(std::floor(s / 10))) + " cm";
  }
};

// "Maksimum w obszarze": the picked window's element of the largest force,
// Navier's Qx at the middle of the supported edge (5 times the weight,
// within 4 %), no stirrups offered; a plate without beams offers no "Siła
// T w belce".
TEST_F(ScinanieZbrojenia, OdczytMaksimumWObszarze) {
  WidokScinania();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  EXPECT_EQ(OdczytScinania([](wyniki::TFormOdczytScinania& d) {
              EXPECT_EQ(d.Label4.Caption(), "kierunku X");
              EXPECT_FALSE(d.RadioButtonTb.Visible());
              EXPECT_FALSE(d.ButtonOK.Enabled()) << "no force chosen yet";
              EXPECT_EQ(d.ComboBoxFiS.Items().Count(), 5);
              EXPECT_EQ(d.ComboBoxFiS.Items()[0], "6 mm");
              EXPECT_EQ(d.ComboBoxWar.Items()[d.ComboBoxWar.ItemIndex()], "Bez wyboru");
              d.CheckBoxStrzem.Click();
              EXPECT_TRUE(d.EditFy.Visible());
              d.RadioButtonMax.Click();
              EXPECT_FALSE(d.CheckBoxStrzem.Checked());
              EXPECT_FALSE(d.CheckBoxStrzem.Enabled());
              EXPECT_FALSE(d.EditFy.Visible());
              EXPECT_TRUE(d.ButtonOK.Enabled());
              d.ButtonOK.Click();
            }),
            1);
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz miejsce");
  EXPECT_EQ(w.ZelbetPlyt.OpcjeOdczytuZbrojenia.Wielkosc, 6);
  Rysunek().Clear();
  OknoWyboru(0.25, 1.75, 0.75, 4.25);
  const auto M = MiejscaScinania();
  ASSERT_EQ(M.size(), 1u);
  EXPECT_EQ(M[0].Wezel, 1);
  const double V = 5 * QxNaviera(0.25, 2.75);
  EXPECT_NEAR(Wartosc("Max qX=", " kN/m"), V, 0.04 * V) << Rysunek().Listing().substr(0, 3000);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "Siła q w środku elementu" with stirrups: the force of the one element
// picked, and "#6 co s cm" of two legs of 210 MPa across the element's
// 0.5 m by the truss formula; the strength shown first is fyd of the X
// bars, 420 MPa for B500SP.
TEST_F(ScinanieZbrojenia, OdczytSilyWElemencieZeStrzemionami) {
  WidokScinania();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  EXPECT_EQ(OdczytScinania([](wyniki::TFormOdczytScinania& d) {
              d.RadioButtonQ.Click();
              EXPECT_TRUE(d.CheckBoxStrzem.Enabled());
              d.CheckBoxStrzem.Click();
              EXPECT_EQ(d.EditFy.Text(), "420 MPa");
              EXPECT_EQ(d.ComboBoxLiczba.Items()[d.ComboBoxLiczba.ItemIndex()], "dwucięte");
              d.EditFy.SetText("210");
              d.ButtonOK.Click();
            }),
            1);
  const wyniki::TOpcjeOdczytuScinania& o = w.ZelbetPlyt.OpcjeOdczytuScinania;
  EXPECT_EQ(o.Rodzaj, wyniki::TRodzajOdczytuScinania::SilaQWSrodku);
  EXPECT_EQ(o.Ciecia, 2);
  EXPECT_EQ(o.Srednica, 6);
  EXPECT_EQ(o.Fyd, 210);
  EXPECT_EQ(o.Wariant, 0);
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz jedno miejsce");
  Rysunek().Clear();
  Wybierz(ElementW(w, 0.25, 2.75));
  ASSERT_EQ(MiejscaScinania().size(), 1u);
  const double q = Wartosc("qX=", " kN/m");
  const double V = 5 * QxNaviera(0.25, 2.75);
  EXPECT_NEAR(q, V, 0.04 * V) << Rysunek().Listing().substr(0, 3000);
  EXPECT_NEAR(MiejscaScinania()[0].Dane[0], 0.5, 1e-9) << "the element's extent in y";
  // The force as the label writes it (one decimal) gives the same spacing.
  EXPECT_NE(Rysunek().FindText(StrzemionaRecznie(q, 0.5, 6, 2, 210)), nullptr) << Rysunek().Listing().substr(0, 3000);
  EXPECT_NE(Rysunek().FindText("dwucięte"), nullptr);
  EXPECT_EQ(Rysunek().FindText("BŁĄD"), nullptr);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// A concrete too weak for the struts (fcd of 1 MPa in the set):
// 0.5 VRd,max = 5 · 0.552 · 1 · 0.5 · 15.75 ≈ 22 kN < VEd ≈ 45 kN, so the
// label says "BŁĄD" and the message asks for better concrete, once.
TEST_F(ScinanieZbrojenia, OdczytZeStrzemionamiPonadNosnoscKrzyzulcow) {
  WidokScinania();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  w.ZelbetPlyt.AktualneDaneZelb.Fcd = 1;
  EXPECT_EQ(OdczytScinania([](wyniki::TFormOdczytScinania& d) {
              d.RadioButtonQ.Click();
              d.CheckBoxStrzem.Click();
              d.ButtonOK.Click();
            }),
            1);
  Rysunek().Clear();
  Wybierz(ElementW(w, 0.25, 2.75));
  EXPECT_NE(Rysunek().FindText("BŁĄD"), nullptr) << Rysunek().Listing().substr(0, 3000);
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_EQ(komunikaty[0], "BŁAD");
  okno->PaintBoxSzkicPaint();
  EXPECT_EQ(komunikaty.size(), 1u) << "a repaint does not ask again";
}

// "Siła q średnia z obszaru": three elements along the supported edge make
// one region, hatched, labelled with the mean of Navier's Qx at their
// centres; the stirrups are not offered for a mean.
TEST_F(ScinanieZbrojenia, OdczytSredniejZObszaru) {
  WidokScinania();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  EXPECT_EQ(OdczytScinania([](wyniki::TFormOdczytScinania& d) {
              d.RadioButtonQSred.Click();
              EXPECT_FALSE(d.CheckBoxStrzem.Enabled());
              d.ButtonOK.Click();
            }),
            1);
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz miejsce");
  Rysunek().Clear();
  OknoWyboru(0.25, 2.25, 0.25, 3.25);
  const auto M = MiejscaScinania();
  ASSERT_EQ(M.size(), 1u);
  EXPECT_EQ(M[0].Wezel, 3);
  EXPECT_NEAR(M[0].Dane[0], 1.5, 1e-9) << "y from 2 to 3.5 m";
  ASSERT_EQ(w.Rysunek.ObszaryOdczytu.size(), 1u);
  EXPECT_EQ(w.Rysunek.ObszaryOdczytu[0].Liczba, 3);
  const double V = 5 * (QxNaviera(0.25, 2.25) + QxNaviera(0.25, 2.75) + QxNaviera(0.25, 3.25)) / 3;
  EXPECT_NEAR(Wartosc("qX=", " kN/m"), V, 0.04 * V) << Rysunek().Listing().substr(0, 3000);
  int kreskowane = 0;
  for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::Polygon)) kreskowane += op->Brush.Style == ui::bsDiagCross;
  EXPECT_GE(kreskowane, 3);
}

// The forces T at the element's centre lines are not read: "W opracowaniu"
// and no pick.
TEST_F(ScinanieZbrojenia, OdczytSilyTWOpracowaniu) {
  WidokScinania();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  EXPECT_EQ(OdczytScinania([](wyniki::TFormOdczytScinania& d) {
              d.RadioButtonT.Click();
              d.ButtonOK.Click();
            }),
            1);
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_EQ(komunikaty[0], "W opracowaniu");
  EXPECT_FALSE(w.Rysunek.WyborWToku);
  EXPECT_TRUE(MiejscaScinania().empty());
}

// Five times the weight: near the supports the force passes VRd1. Each
// element clearly above the hand value is filled olive, each clearly below
// is not; "Liczby" writes the force (Navier's Qx within 4 %) on the filled
// ones; "Kierunek Y" marks the mirror image; a quantity item leaves the
// view for the bottom X layer. A cancelled dialog changes nothing.
TEST_F(ScinanieZbrojenia, MiejscaPonadVRd1WedlugRecznegoObliczenia) {
  constexpr double razy = 5;
  PlytaZaprojektowana(razy);
  ASSERT_FALSE(HasFatalFailure());
  // The shear view is of the full menu.
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  EXPECT_FALSE(Z.Pozycja("ScinanieZelb")->Visible());
  PelneMenu();
  // The design's notes (the load case has no design factors) are not the
  // view's.
  komunikaty.clear();
  wyniki::Wyniki& w = wyniki::Stan();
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
  // The hand check of the element at (x, y) in direction X (y when `wY`).
  auto reka = [&](double x, double y, bool wY) { return Reka(razy, x, y, wY); };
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

  // The shear view offers neither the moments nor the areas and spacing:
  // the bar counts lead back to the layers.
  // Nor the list, the export and the own bars.
  for (const char* n : {"MomentyZelb", "PolaZbrojenia", "RozstawWkladek", "ProcentZbr", "NiezbedneZbr", "JakPokazac",
                        "ListaZelb", "ZapiszDoPliku", "ZadajZbr"})
    EXPECT_FALSE(Z.Pozycja(n)->Visible()) << n;
  Z.Pozycja("LiczbyWkladek")->Click();
  EXPECT_FALSE(Z.Pozycja("ScinanieZelb")->Checked());
  for (const char* n : {"NiezbedneZbr", "JakPokazac", "PolaZbrojenia", "ListaZelb", "ZapiszDoPliku", "ZadajZbr"})
    EXPECT_TRUE(Z.Pozycja(n)->Visible()) << n;
  // Own bars can be given while the moments are shown.
  Z.Pozycja("MomentyZelb")->Click();
  ASSERT_TRUE(Z.Pozycja("MomentyZelb")->Checked());
  EXPECT_TRUE(Z.Pozycja("ZadajZbr")->Visible());
  Z.Pozycja("LiczbyWkladek")->Click();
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
  PelneMenu();
  komunikaty.clear();
  Rysunek().Clear();
  EXPECT_EQ(Scinanie(true), 1);
  EXPECT_NE(Rysunek().FindText(" Nie wymaga się zbrojenia poprzecznego dla kierunku X"), nullptr)
      << Rysunek().Listing().substr(0, 3000);
  EXPECT_EQ(Rysunek().FindText(" Miejsca zbrojenia poprzecznego "), nullptr);
  for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::Polygon))
    EXPECT_NE(op->Brush.Color, ui::clOlive);
}

// "dla kierunku X" ticked in "Dane do ścinania", eight times the weight:
// the X direction's resistance takes k = 1.6 − d (d some 0,17 m: k ≈
// 1,43), so the elements
// filled are those above that larger VRd1, and some filled with k = 1 are
// not; Y keeps k = 1. "Anuluj" afterwards keeps the answers.
TEST_F(ScinanieZbrojenia, ZbrojenieDoprowadzoneKierunkuX) {
  constexpr double razy = 8;
  PlytaZaprojektowana(razy);
  ASSERT_FALSE(HasFatalFailure());
  PelneMenu();
  komunikaty.clear();
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  Rysunek().Clear();
  EXPECT_EQ(KlikZDialogiem<wyniki::TFormScinanie>(*Z.Pozycja("ScinanieZelb"),
                                                  [](wyniki::TFormScinanie& d) {
                                                    EXPECT_FALSE(d.CheckBoxX.Checked());
                                                    EXPECT_FALSE(d.CheckBoxY.Checked());
                                                    d.CheckBoxX.Click();
                                                    d.ButtonOK.Click();
                                                  }),
            1);
  EXPECT_TRUE(w.ZelbetPlyt.DaneScinania.DlaX);
  EXPECT_FALSE(w.ZelbetPlyt.DaneScinania.DlaY);
  auto olive = [this](double x, double y) { return KolorW(Ekran(x, y)) == static_cast<long long>(ui::clOlive); };
  int ponad = 0, tylkoBez = 0;
  for (double x = 0.25; x < kA; x += 0.5)
    for (double y = 0.25; y < kA; y += 0.5) {
      const int r = Reka(razy, x, y, false, true);
      if (r != 0) {
        EXPECT_EQ(olive(x, y), r > 0) << "(" << x << ", " << y << ")";
        ponad += r > 0;
      }
      if (r < 0 && Reka(razy, x, y, false) > 0) ++tylkoBez;
    }
  EXPECT_GT(ponad, 0);
  EXPECT_GT(tylkoBez, 0) << "k = 1.6 - d must change the verdict of some elements";
  Rysunek().Clear();
  Z.Pozycja("TarczaY")->Click();
  for (double x = 0.25; x < kA; x += 0.5)
    for (double y = 0.25; y < kA; y += 0.5) {
      const int r = Reka(razy, x, y, true);
      if (r != 0) {
        EXPECT_EQ(olive(x, y), r > 0) << "Y (" << x << ", " << y << ")";
      }
    }
  EXPECT_EQ(KlikZDialogiem<wyniki::TFormScinanie>(*Z.Pozycja("ScinanieZelb"),
                                                  [](wyniki::TFormScinanie& d) {
                                                    EXPECT_TRUE(d.CheckBoxX.Checked());
                                                    d.CheckBoxX.Click();
                                                    d.CheckBoxY.Click();
                                                    d.SpeedButtonAnuluj.Click();
                                                  }),
            1);
  EXPECT_TRUE(w.ZelbetPlyt.DaneScinania.DlaX);
  EXPECT_FALSE(w.ZelbetPlyt.DaneScinania.DlaY);
}

}  // namespace
}  // namespace qd6::droga
