// The deflection of the cracked plate by the strip method: the plate of
// the road tests solved by the real Kalder6 and designed by "Żelbet SGN",
// then "Ugięcia SGU" pressed. The crack data are asked for in "Dane do
// metody pasma", the centre node and the element beside it are picked in
// the picture, and "Lista" of the step chooser writes the result. The
// factor is worked by hand from Navier's moment and the hand design of the
// bars, the elastic deflection from Navier's series.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <set>

#include "common/naglowek_zadania.h"
#include "common/rekordy_solvera.h"
#include "common/rekordy_wynikow.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_pochodne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_dialog.h"
#include "results/okno/okno_zestawienia.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_skurcz.h"
#include "results/okno/zelbet/ugiecia_zelb_okna.h"
#include "ui/kolory.h"

namespace qd6::droga {
namespace {

// Navier's deflection of the simply supported square plate (m):
//   w = 16 q a⁴ / (π⁶ D) Σ sin(mπx/a) sin(nπy/a) / (m n (m² + n²)²), odd m, n,
// D = E h³ / (12 (1 − ν²)) with the fixture's E = 30000 MPa.
double UgiecieNaviera(double q, double x, double y) {
  constexpr double pi = std::numbers::pi;
  double s = 0;
  for (int m = 1; m < 200; m += 2)
    for (int n = 1; n < 200; n += 2)
      s += std::sin(m * pi * x / kA) * std::sin(n * pi * y / kA) / (m * n * std::pow(m * m + n * n, 2.0));
  const double D = 30000e3 * kH * kH * kH / (12 * (1 - kNi * kNi));
  return 16 * q * std::pow(kA, 4) / (std::pow(pi, 6) * D) * s;
}

class PasmoPlytyDroga : public PlytaZelbetowaWOknie {
 protected:
  wyniki::UgieciaZelbOkna& U() { return *P().UgieciaZelb; }
  // "Ugięcia SGU" pressed; the crack dialog, when it opens, answered with
  // a short-term load and OK. Its captions.
  std::vector<std::string> UgieciaSGU(TFormWyniki& f) {
    std::vector<std::string> podpisy;
    ZDialogiem<wyniki::TFormRysyPlyty>([&f] { f.SpeedButtonUg.Click(); },
                                       [&podpisy](wyniki::TFormRysyPlyty& d) {
                                         podpisy.push_back(d.Caption());
                                         d.RadioButtonKrotko.Click();
                                         d.ButtonOK.Click();
                                       });
    return podpisy;
  }
  // A click on node n in the picture.
  void KlikWezla(int n) { Klik(wyniki::Stan().Rysunek.PunktyEkranu.at(static_cast<std::size_t>(n - 1))); }
  // Element e picked as the place of influence, the step chooser answered
  // "Lista" and the list window read (each line framed by a blank before
  // and two after); then the pick of a node goes on. The texts of the
  // picture drawn before the chooser asks are kept. The number of step
  // choosers shown.
  int WybierzMiejsceZLista(int e, std::vector<std::string>& linie, bool zakoncz = false) {
    auto poprzedni = ui::App().ModalHandler;
    int okna = 0;
    ui::App().ModalHandler = [&](ui::Form& form) {
      if (auto* p = dynamic_cast<wyniki::TFormPasmo*>(&form)) {
        ++okna;
        EXPECT_EQ(p->Caption(), "Metoda pasma");
        napisy = Rysunek().Texts();
        (zakoncz ? p->SpeedButtonKoniec : p->SpeedButtonLista).Click();
        return;
      }
      if (auto* l = dynamic_cast<wyniki::TFormListaSt*>(&form)) {
        tytul = l->Caption();
        for (int i = 0; i < l->ListBox.Items().Count(); ++i) {
          const std::string t = l->ListBox.Items()[i];
          linie.push_back(t.size() >= 3 ? t.substr(1, t.size() - 3) : t);
        }
        // "Zamknij" arms the pick of the next node at once.
        l->ButtonOK.Click();
        komunikatPoZamknieciu = wyniki::Stan().Rysunek.KomunikatRysunku;
        wezelPoZamknieciu = wyniki::Stan().ZelbetPlyt.Pasmo.WyborWezla;
        return;
      }
      poprzedni(form);
    };
    Wybierz(e);
    ui::App().ModalHandler = poprzedni;
    return okna;
  }
  std::vector<std::string> napisy;
  std::string tytul, komunikatPoZamknieciu;
  bool wezelPoZamknieciu = false;
  static const std::string* Linia(const std::vector<std::string>& l, const std::string& poczatek) {
    for (const std::string& t : l)
      if (t.rfind(poczatek, 0) == 0) return &t;
    return nullptr;
  }
  // The number after `po` in the line.
  static double LiczbaPo(const std::string& t, const std::string& po) {
    const std::size_t i = t.find(po);
    return i == std::string::npos ? std::nan("") : Liczba(t.substr(i + po.size()));
  }
};

// The bottom X layer of the centre under three times the weight: one layer
// of ribbed bars in tension, no top steel (the moments are positive),
// a short-term load (αe,t = αe = Es/Ecm). The uncracked section
//   A = h + αe As, y = (h²/2 + αe As a)/A, II = (h−y)³/3 + y³/3 + αe As (y−a)², W = II/y,
// the cracked one x = −αe As + √((αe As)² + 2 αe As d), III = x³/3 + αe As (d−x)²,
// Mcr = W fctm; with both moments above it the factor of the long-term
// stiffness is D / (Es III / (αe (1 − ½ β1 (Mcr/M)² (1 − III/II)))) with
// D = Ecm h³ / (12 (1 − ν²)) and β1 = 1 for ribbed bars, that is
//   kL = h³ (1 − ½ (Mcr/M)² (1 − III/II)) / (12 (1 − ν²) III).
// The real deflection at the centre is kL times the elastic one, which is
// Navier's 0.00406 q a⁴ / D.
TEST_F(PasmoPlytyDroga, UgiecieSrodkaPlytyZWplywemDolnychPretowX) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  wyniki::Wyniki& w = wyniki::Stan();
  komunikaty.clear();
  ASSERT_FALSE(w.Plik("RYP", sizeof(TRysaPlyty)).Istnieje());

  // Without crack data the button asks for them, captioned for the method,
  // and the pick of a node follows.
  EXPECT_EQ(UgieciaSGU(f), std::vector<std::string>{"Dane do metody pasma"});
  ASSERT_TRUE(w.Plik("RYP", sizeof(TRysaPlyty)).Istnieje());
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz węzeł");
  EXPECT_TRUE(w.Warstwa.Sztywnosc);
  f.SpeedButtonZakoncz.Click();
  EXPECT_FALSE(w.ZelbetPlyt.MapaRys.TrybPasma);

  // With the data saved the button pops the deflection menu up; the strip
  // method is offered as the submenu of its assumptions and its place.
  int menu = 0;
  U().Menu.Menu.OnPopup = [&menu](::ui::Component*) { ++menu; };
  EXPECT_TRUE(UgieciaSGU(f).empty());
  U().Menu.Menu.OnPopup = nullptr;
  EXPECT_EQ(menu, 1);
  EXPECT_TRUE(U().Pozycja("MetodaPasma")->Visible());
  EXPECT_FALSE(U().Pozycja("MetodaPasmaWst")->Visible());
  EXPECT_FALSE(U().Pozycja("MetodaIteracyjna")->Visible()) << "the short menu";
  U().Pozycja("DolneXUg")->Click();
  EXPECT_TRUE(U().Pozycja("DolneXUg")->Checked());
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz węzeł");

  // The centre node (3, 3), then the element whose centre is (2.75, 2.75).
  const int srodek = 6 * (kN + 1) + 6 + 1;
  ASSERT_NEAR(w.WspolrzedneWezlow.at(srodek - 1)[0], 3.0, 1e-9);
  KlikWezla(srodek);
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz miejsce wpływu na ugięcie");
  std::vector<std::string> l;
  const int e = ElementW(w, 2.75, 2.75);
  Rysunek().Clear();
  ASSERT_EQ(WybierzMiejsceZLista(e, l), 1);
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz węzeł") << "the next place is picked";
  // The list in the summary window under the method's caption; its
  // "Zamknij" already asked for the next node, and the switch of the
  // method's list is off once the window is gone.
  EXPECT_EQ(tytul, "Ugięcie płyty zarysowanej metodą pasma reprezentatywnego");
  EXPECT_EQ(komunikatPoZamknieciu, "Wybierz węzeł");
  EXPECT_TRUE(wezelPoZamknieciu);
  EXPECT_FALSE(w.Listy.TrybListyPasma);

  // The hand factor.
  const TZbrojenieObszaru z = [&w] {
    std::vector<TZbrojenieObszaru> r;
    EXPECT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(r), StanPliku::Ok);
    return r.empty() ? TZbrojenieObszaru{} : r.front();
  }();
  ASSERT_GE(z.Stal[0], 6) << "ribbed bars";
  const double M = 3 * Navier(2.75, 2.75).Mx, alfa = 200000 / z.Ecm, h = kH;
  const double a = (z.Srednica[0] / 2 + z.Otulina[0]) / 1000, d = h - a;
  const double mi = M / (d * d * 20 / 1.5 * 1000), xi = 1 - std::sqrt(1 - 2 * mi);
  const double As = M / (d * 420 * (1 - xi / 2)) / 1000;
  const double n = alfa * As;
  const double A = h + n, y = (h * h / 2 + n * a) / A, II = std::pow(h - y, 3) / 3 + y * y * y / 3 + n * (y - a) * (y - a);
  const double Mcr = II / y * z.Fctm * 1000;
  ASSERT_GT(M, Mcr) << "the centre is cracked";
  const double x = -n + std::sqrt(n * n + 2 * n * d), III = x * x * x / 3 + n * (d - x) * (d - x);
  const double kL = h * h * h * (1 - 0.5 * (Mcr / M) * (Mcr / M) * (1 - III / II)) / (12 * (1 - z.Poisson * z.Poisson) * III);

  ASSERT_FALSE(l.empty());
  EXPECT_EQ(l[0], " Ugięcia zarysowanej płyty wg: PN-B-03264:2002");
  EXPECT_NE(Linia(l, " Wariant obciążeń długotwałych: 1 ("), nullptr);
  EXPECT_EQ(Linia(l, " Wariant obciążeń całkowitych"), nullptr) << "one variant for both";
  EXPECT_NE(Linia(l, " Obciążenie: krótkotwałe"), nullptr);
  EXPECT_NE(Linia(l, " Uwgzlędniono tylko wpływ zarysowań: dolne X"), nullptr);
  const std::string* miejsce = Linia(l, " Wpływ zarysowania z miejsca (X=");
  ASSERT_NE(miejsce, nullptr);
  EXPECT_NEAR(LiczbaPo(*miejsce, "X="), 2.75, 1e-9);
  EXPECT_NEAR(LiczbaPo(*miejsce, "Y="), 2.75, 1e-9);
  const std::string* zmiana = Linia(l, " Zmiana ugięć długotrwałych: ");
  ASSERT_NE(zmiana, nullptr);
  const double kLListy = LiczbaPo(*zmiana, ": ");
  EXPECT_NEAR(kLListy, kL, 0.03 * kL) << *zmiana;
  EXPECT_EQ(zmiana->back(), 'x');
  const std::string* wezel = Linia(l, " Ugięcie w miejscu (X=");
  ASSERT_NE(wezel, nullptr);
  EXPECT_NEAR(LiczbaPo(*wezel, "X="), 3.0, 1e-9);
  EXPECT_NEAR(LiczbaPo(*wezel, "Y="), 3.0, 1e-9);
  const std::string* ugiecia = Linia(l, "                  Sprężyste= ");
  ASSERT_NE(ugiecia, nullptr);
  const double sprezyste = LiczbaPo(*ugiecia, "Sprężyste= "), rzeczywiste = LiczbaPo(*ugiecia, "Rzeczywiste= ");
  EXPECT_NEAR(std::fabs(sprezyste), 1000 * UgiecieNaviera(3 * kQ, 3, 3), 0.03 * 1000 * UgiecieNaviera(3 * kQ, 3, 3));
  EXPECT_NEAR(rzeczywiste, sprezyste * kLListy, 0.1 + 0.005 * std::fabs(rzeczywiste)) << *ugiecia;
  EXPECT_EQ(Linia(l, "   Dla obciążeń całkowitych"), nullptr);

  // The picture before the chooser asked: the heading of the layer
  // considered, and the change of the deflection at the element of
  // influence.
  const std::vector<std::string>& t = napisy;
  EXPECT_NE(std::find(t.begin(), t.end(), "Zmiana sztywności wywołana zarysowaniem (dX)"), t.end());
  bool zs = false;
  for (const std::string& s : t)
    if (s.rfind("zs=", 0) == 0) zs = std::fabs(Liczba(s.substr(3)) - kL) <= 0.05 + 0.03 * kL;
  EXPECT_TRUE(zs) << "zs= about " << kL;

  // "Liczby": the factor of every element written at its centre with two
  // decimals (a final zero dropped, as the shown values drop it: 6,60 reads
  // "6,6"); the largest once more in bold, no smaller than any other.
  U().Pozycja("LiczbyUgZ")->Click();
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  const ui::TPoint c = w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(e - 1));
  bool liczba = false;
  double najwiekszaZwykla = 0, pogrubiona = -1;
  int pogrubionych = 0;
  for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::TextOut)) {
    const std::size_t przecinek = op->Text.find(',');
    if (przecinek == std::string::npos || op->Text.find_first_not_of("0123456789,") != std::string::npos) continue;
    const std::size_t miejsca = op->Text.size() - przecinek - 1;
    const bool dwa = miejsca == 1 || miejsca == 2;
    const double v = Liczba(op->Text);
    if (op->Font.Style & ui::fsBold) {
      EXPECT_TRUE(dwa) << op->Text;
      pogrubiona = v;
      ++pogrubionych;
      continue;
    }
    najwiekszaZwykla = std::max(najwiekszaZwykla, v);
    if (std::abs(op->Points.at(0).X - c.X) > 20 || std::abs(op->Points.at(0).Y - c.Y) > 10)
      continue;
    liczba = liczba || (dwa && std::fabs(v - kL) <= 0.03 * kL);
  }
  EXPECT_TRUE(liczba) << "the centre's factor " << kL;
  EXPECT_EQ(pogrubionych, 1);
  EXPECT_GE(pogrubiona, kL * 0.97);
  EXPECT_DOUBLE_EQ(pogrubiona, najwiekszaZwykla);
  f.SpeedButtonZakoncz.Click();
}

// A long-term load: the creep-reduced modulus Ec,eff = Ecm / (1 + φ) enters
// every section value of the long-term stiffness, αe,t = Es / Ec,eff, so
//   B∞ = Ec,eff III,t / (1 − β1 β2 (Mcr/M)² (1 − III,t / II,t)),  β2 = ½,
// both moments of inertia with αe,t (PN-B-03264); EN 1992-1-1 7.4.3 gives
// the same by interpolating the curvatures, 1/B = ζ/(Ec,eff III,t) +
// (1 − ζ)/(Ec,eff II,t), ζ = 1 − β (Mcr/M)². φ(t, t0) is worked by hand by
// EN 1992-1-1 Annex B from the stored ages and humidity (both faces dry,
// h0 = h; 20 °C, so the temperature-adjusted ages are t·e^(13.65 − 4000/293)).
// The strip method's factor kL = D / B∞ and the real long-term deflection
// kL times the elastic one must match within 1 %, under both codes.
TEST_F(PasmoPlytyDroga, DlugotrwaleUgiecieWgSztywnosciEfektywnej) {
  constexpr double razy = 1.2;
  TFormWyniki& f = PlytaZaprojektowana(razy);
  wyniki::Wyniki& w = wyniki::Stan();
  komunikaty.clear();
  // Provided bottom X bars of 1500 mm²/m everywhere, no top X bars.
  constexpr float kDane = 1500;
  for (TZbrojeniePlyty& p : w.ZelbetPlyt.ZbrojenieWPunktach) {
    p.Zadane[0] = kDane;
    p.Zadane[2] = 0;
  }
  ASSERT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).ZapiszWszystkie(w.ZelbetPlyt.ZbrojenieWPunktach), StanPliku::Ok);
  const int e = ElementW(w, 2.75, 2.75);
  const TZbrojeniePlyty pe = w.ZelbetPlyt.ZbrojenieWPunktach.at(static_cast<std::size_t>(e - 1));
  ASSERT_EQ(pe.Pola[2], 0) << "no top X steel at the centre";
  ZDialogiem<wyniki::TFormRysyPlyty>([&f] { f.SpeedButtonUg.Click(); },
                                     [](wyniki::TFormRysyPlyty& d) {
                                       d.RadioButtonDlugo.Click();
                                       d.ButtonOK.Click();
                                     });
  std::vector<TRysaPlyty> ryp;
  ASSERT_EQ(w.Plik("RYP", sizeof(TRysaPlyty)).CzytajWszystkie(ryp), StanPliku::Ok);
  ASSERT_FALSE(ryp.empty());
  const TRysaPlyty r = ryp.front();
  ASSERT_EQ(r.Trwanie, 3);
  ASSERT_EQ(r.Cement, 1) << "normal cement: t0 is not shifted";
  for (int k = 0; k < 100 && r.Okresy[k] >= 1; ++k) ASSERT_EQ(r.Temperatury[k], 20) << k;
  f.SpeedButtonZakoncz.Click();

  const TZbrojenieObszaru z = [&w] {
    std::vector<TZbrojenieObszaru> v;
    EXPECT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(v), StanPliku::Ok);
    return v.empty() ? TZbrojenieObszaru{} : v.front();
  }();
  ASSERT_EQ(z.Obiekt, 0) << "a floor dried on both faces";
  ASSERT_LE(z.Fcm, 35);
  // φ by EN 1992-1-1 Annex B.
  const double h = kH, h0 = 1000 * h, RH = r.Wilgotnosc, fcm = z.Fcm;
  const double tempAge = std::exp(13.65 - 4000.0 / 293.0);
  const double t0 = r.T0 * tempAge, t = r.T * tempAge;
  const double betaH = std::min(1.5 * (1 + std::pow(0.012 * RH, 18)) * h0 + 250, 1500.0);
  const double fi = (1 + (1 - RH / 100) / (0.1 * std::cbrt(h0))) * (16.8 / std::sqrt(fcm)) /
                    (0.1 + std::pow(t0, 0.2)) * std::pow((t - t0) / (betaH + t - t0), 0.3);
  ASSERT_GT(fi, 0.5) << fi;
  const double Es = 200000, alfa = Es / z.Ecm, alfaT = alfa * (1 + fi);
  // The provided bottom X bars of the centre's element.
  const double M = razy * Navier(2.75, 2.75).Mx;
  const double a = (pe.Srednice[0] / 2 + pe.Otuliny[0]) / 1000, d = h - a, As = kDane / 1e6;
  struct Przekroj {
    double I1, W, I2;
  };
  auto przekroj = [&](double n_) {
    const double n = n_ * As, A = h + n, y = (h * h / 2 + n * a) / A;
    const double I1 = std::pow(h - y, 3) / 3 + y * y * y / 3 + n * (y - a) * (y - a);
    const double x = -n + std::sqrt(n * n + 2 * n * d);
    return Przekroj{I1, I1 / y, x * x * x / 3 + n * (d - x) * (d - x)};
  };
  const Przekroj krotki = przekroj(alfa), trwaly = przekroj(alfaT);
  const double Mcr = krotki.W * z.Fctm * 1000;
  ASSERT_GT(M, Mcr);
  ASSERT_LT(M, 1.5 * Mcr) << "near cracking, where the tension stiffening counts";
  const double EcEff = z.Ecm / (1 + fi) * 1000;  // kPa
  const double Binf = EcEff * trwaly.I2 / (1 - 0.5 * (Mcr / M) * (Mcr / M) * (1 - trwaly.I2 / trwaly.I1));
  const double zeta = 1 - 0.5 * (Mcr / M) * (Mcr / M);
  const double Bzeta = 1 / (zeta / (EcEff * trwaly.I2) + (1 - zeta) / (EcEff * trwaly.I1));
  ASSERT_NEAR(Binf, Bzeta, 1e-9 * Binf) << "the two codes' forms agree";
  const double D = z.Ecm * 1000 * h * h * h / (12 * (1 - z.Poisson * z.Poisson));
  const double kL = D / Binf;
  // Without the creep the factor would be far smaller: the test sees αe,t.
  ASSERT_GT(kL, 1.15 * h * h * h * (1 - 0.5 * (Mcr / M) * (Mcr / M) * (1 - krotki.I2 / krotki.I1)) /
                    (12 * (1 - z.Poisson * z.Poisson) * krotki.I2));

  const int srodek = 6 * (kN + 1) + 6 + 1;
  for (const std::uint8_t kod : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(kod ? "PN-EN" : "PN-B");
    w.NaglowekZadania.KodBetonu = kod;
    // The data are stored: the button starts the method's menu.
    EXPECT_TRUE(UgieciaSGU(f).empty());
    U().Pozycja("DolneXUg")->Click();
    ASSERT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz węzeł");
    // The creep coefficient of the history equals the hand one.
    ASSERT_FALSE(w.ZelbetPlyt.DaneHistoriiObciazen.empty());
    EXPECT_NEAR(w.ZelbetPlyt.DaneHistoriiObciazen.front()[4], fi, 0.005 * fi);
    KlikWezla(srodek);
    std::vector<std::string> l;
    ASSERT_EQ(WybierzMiejsceZLista(e, l), 1);
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0], kod ? " Ugięcia zarysowanej płyty wg: PN-EN 1992-1-1:2008"
                        : " Ugięcia zarysowanej płyty wg: PN-B-03264:2002");
    EXPECT_NE(Linia(l, " Obciążenie: długotrwałe"), nullptr);
    EXPECT_NEAR(w.ZelbetPlyt.Pasmo.kL, kL, 0.01 * kL);
    const std::string* zmiana = Linia(l, " Zmiana ugięć długotrwałych: ");
    ASSERT_NE(zmiana, nullptr);
    EXPECT_NEAR(LiczbaPo(*zmiana, ": "), kL, 0.005 + 0.01 * kL) << *zmiana;
    const std::string* ugiecia = Linia(l, "                  Sprężyste= ");
    ASSERT_NE(ugiecia, nullptr);
    const double sprezyste = 1000 * UgiecieNaviera(razy * kQ, 3, 3);
    EXPECT_NEAR(std::fabs(LiczbaPo(*ugiecia, "Sprężyste= ")), sprezyste, 0.03 * sprezyste);
    EXPECT_NEAR(std::fabs(w.ZelbetPlyt.Pasmo.UgiecieRzeczywisteDlugo),
                std::fabs(w.ZelbetPlyt.Pasmo.UgiecieSprezysteDlugo) * kL,
                0.01 * kL * std::fabs(w.ZelbetPlyt.Pasmo.UgiecieSprezysteDlugo));
    f.SpeedButtonZakoncz.Click();
  }
}

// The map of the stiffness change ("Mapy") painted into an offscreen
// picture: its values are the factors the numbers ("Liczby") give each
// element, meaned at the nodes, interpolated straight over the element's
// two triangles, whichever diagonal they share. Halfway from an element's
// centre to the middle of each side (off both diagonals) the pixel has the
// colour of the class that both triangulations put the point in by the
// legend's limits (kept 2 % of the range off them), swatch k between
// labels k and k + 1.
TEST_F(PasmoPlytyDroga, StiffnessMapColoursFollowTheLegendOfTheFactors) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  wyniki::Wyniki& w = wyniki::Stan();
  komunikaty.clear();
  EXPECT_EQ(UgieciaSGU(f), std::vector<std::string>{"Dane do metody pasma"});
  f.SpeedButtonZakoncz.Click();
  EXPECT_TRUE(UgieciaSGU(f).empty());
  U().Pozycja("DolneXUg")->Click();
  KlikWezla(6 * (kN + 1) + 6 + 1);
  std::vector<std::string> l;
  ASSERT_EQ(WybierzMiejsceZLista(ElementW(w, 2.75, 2.75), l), 1);

  // The factors of the elements as "Liczby" writes them at their centres.
  U().Pozycja("LiczbyUgZ")->Click();
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  const auto& S = w.Rysunek.SrodkiPlaskichEkranu;
  std::vector<double> kL(static_cast<std::size_t>(kN * kN), 0.0);
  for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::TextOut)) {
    const std::string& t = op->Text;
    if ((op->Font.Style & ui::fsBold) || t.find(',') == std::string::npos ||
        t.find_first_not_of("0123456789,") != std::string::npos)
      continue;
    const ui::TPoint c{op->Points[0].X + static_cast<int>(t.size()) * 3, op->Points[0].Y + 6};
    for (std::size_t e = 0; e < kL.size() && e < S.size(); ++e)
      if (std::abs(S[e].X - c.X) <= 1 && std::abs(S[e].Y - c.Y) <= 1) kL[e] = Liczba(t);
  }
  ASSERT_GT(std::count_if(kL.begin(), kL.end(), [](double k) { return k > 0; }), kN * kN / 2);
  // Their means at the nodes, over the elements that have a factor.
  std::vector<double> suma(static_cast<std::size_t>((kN + 1) * (kN + 1)), 0.0);
  std::vector<int> ile(suma.size(), 0);
  for (std::size_t e = 0; e < kL.size(); ++e) {
    if (!(kL[e] > 0)) continue;
    for (std::int32_t n : w.ElementyPlaskie.at(e).Wezly)
      if (n >= 1 && static_cast<std::size_t>(n) <= suma.size()) suma[static_cast<std::size_t>(n - 1)] += kL[e], ++ile[static_cast<std::size_t>(n - 1)];
  }

  U().Pozycja("MapyUgZ")->Click();
  const QImage obraz = ObrazRysunku();
  const std::vector<double> g = Granice();
  ASSERT_GE(g.size(), 3u);
  const double zakres = g.front() - g.back();
  ASSERT_GT(zakres, 0);
  auto klasa = [&](double v) {
    for (double x : g)
      if (std::fabs(v - x) < 0.02 * zakres) return -1;
    if (v > g.front() || v < g.back()) return -1;
    int k = 0;
    while (k + 2 < static_cast<int>(g.size()) && v < g[static_cast<std::size_t>(k + 1)]) ++k;
    return k;
  };
  // The value at screen point q of the element with corner points Pk and
  // values v, split along the diagonal from corner d to d + 2.
  auto wartoscW = [](const std::array<ui::TPoint, 4>& Pk, const std::array<double, 4>& v, int d, double qx, double qy) {
    for (int t = 0; t < 2; ++t) {
      const int a = d, b = (d + 1 + 2 * t) % 4, c = (d + 2) % 4;
      const double x1 = Pk[b].X - Pk[a].X, y1 = Pk[b].Y - Pk[a].Y, x2 = Pk[c].X - Pk[a].X, y2 = Pk[c].Y - Pk[a].Y;
      const double det = x1 * y2 - x2 * y1;
      const double u = ((qx - Pk[a].X) * y2 - x2 * (qy - Pk[a].Y)) / det, s = (x1 * (qy - Pk[a].Y) - (qx - Pk[a].X) * y1) / det;
      if (u >= -1e-9 && s >= -1e-9 && u + s <= 1 + 1e-9) return v[a] + u * (v[b] - v[a]) + s * (v[c] - v[a]);
    }
    return std::nan("");
  };
  const auto& E = w.Rysunek.PunktyEkranu;
  int sprawdzone = 0;
  std::set<int> klasy;
  for (std::size_t e = 0; e < kL.size(); ++e) {
    const auto& n = w.ElementyPlaskie.at(e).Wezly;
    std::array<ui::TPoint, 4> Pk{};
    std::array<double, 4> v{};
    for (int i = 0; i < 4; ++i) {
      const std::size_t j = static_cast<std::size_t>(n[static_cast<std::size_t>(i)] - 1);
      Pk[static_cast<std::size_t>(i)] = E.at(j);
      v[static_cast<std::size_t>(i)] = ile[j] > 0 ? suma[j] / ile[j] : 0.0;
    }
    for (int b = 0; b < 4; ++b) {
      const std::size_t i = static_cast<std::size_t>(b), j = static_cast<std::size_t>((b + 1) % 4);
      const double qx = S[e].X + ((Pk[i].X + Pk[j].X) / 2.0 - S[e].X) / 2, qy = S[e].Y + ((Pk[i].Y + Pk[j].Y) / 2.0 - S[e].Y) / 2;
      const int k1 = klasa(wartoscW(Pk, v, 0, qx, qy)), k2 = klasa(wartoscW(Pk, v, 1, qx, qy));
      if (k1 < 0 || k1 != k2) continue;
      const int px = static_cast<int>(std::lround(qx)), py = static_cast<int>(std::lround(qy));
      EXPECT_EQ(obraz.pixel(px, py) & 0xFFFFFFu, ui::ColorToArgb(P().Pola.at(static_cast<std::size_t>(k1))->GetColor()) & 0xFFFFFFu)
          << "element " << e + 1 << " side " << b + 1 << " in class " << k1 + 1;
      ++sprawdzone;
      klasy.insert(k1);
    }
  }
  EXPECT_GE(sprawdzone, 100);
  EXPECT_GE(klasy.size(), 2u);
  f.SpeedButtonZakoncz.Click();
}

// A required area of −1 in one element's top Y layer: the button asks
// whether to go on; "Tak" goes on, and that element cannot be the place of
// influence (the pick waits for another element); "Zakończ" of the step
// chooser then ends the method.
TEST_F(PasmoPlytyDroga, StrefaPrzeciazonaPytaIBlokujeMiejsce) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(UgieciaSGU(f).size(), 1u);
  f.SpeedButtonZakoncz.Click();
  const int e = ElementW(w, 2.75, 2.75);
  std::vector<TZbrojeniePlyty> zbp;
  ASSERT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).CzytajWszystkie(zbp), StanPliku::Ok);
  zbp.at(static_cast<std::size_t>(e - 1)).Pola[3] = -1;
  ASSERT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).ZapiszWszystkie(zbp), StanPliku::Ok);
  // The task opened again reads the points from the file.
  okno.reset();
  TFormWyniki& g = Otworz(false);
  wyniki::UstawMaterialZelbetu(wyniki::Stan(), 1);
  wyniki::Wyniki& v = wyniki::Stan();
  komunikaty.clear();
  int menu = 0;
  U().Menu.Menu.OnPopup = [&menu](::ui::Component*) { ++menu; };
  EXPECT_TRUE(UgieciaSGU(g).empty());
  U().Menu.Menu.OnPopup = nullptr;
  EXPECT_NE(std::find(komunikaty.begin(), komunikaty.end(), "W modelu są strefy przeciążone"), komunikaty.end());
  ASSERT_EQ(menu, 1) << "answered Tak";
  U().Pozycja("WyborPunktuUg")->Click();
  KlikWezla(6 * (kN + 1) + 6 + 1);
  std::vector<std::string> l;
  EXPECT_EQ(WybierzMiejsceZLista(e, l), 0);
  EXPECT_EQ(v.Rysunek.KomunikatRysunku, "Wybierz miejsce wpływu na ugięcie");
  // Another element is taken; "Zakończ" of the chooser ends the method.
  EXPECT_EQ(WybierzMiejsceZLista(ElementW(v, 3.25, 3.25), l, true), 1);
  EXPECT_TRUE(l.empty()) << "no list";
  EXPECT_FALSE(v.ZelbetPlyt.MapaRys.TrybPasma);
  EXPECT_FALSE(v.Rysunek.WyborWToku);
  EXPECT_TRUE(v.Rysunek.KomunikatRysunku.empty());
}

// A shown element without a design place stops the button with the
// warning; nothing is asked and no pick starts.
TEST_F(PasmoPlytyDroga, MiejsceBezZbrojeniaZatrzymuje) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  wyniki::Wyniki& w = wyniki::Stan();
  std::vector<TZbrojeniePlyty> zbp;
  ASSERT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).CzytajWszystkie(zbp), StanPliku::Ok);
  zbp.at(4).Miejsce = 0;
  ASSERT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).ZapiszWszystkie(zbp), StanPliku::Ok);
  komunikaty.clear();
  EXPECT_TRUE(UgieciaSGU(f).empty());
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Są miejsca bez zbrojenia"});
  EXPECT_FALSE(w.Rysunek.WyborWToku);
  EXPECT_FALSE(w.Plik("RYP", sizeof(TRysaPlyty)).Istnieje());
}

// "Ugięcia od skurczu" is offered only in the full menu of an EN task with
// crack data that is not on layered subsoil. Chosen, it opens its dialog
// with the task's name and "_Sk" proposed; "Anuluj" writes nothing.
TEST_F(PasmoPlytyDroga, UgieciaOdSkurczuWPelnymMenuZadaniaEN) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  wyniki::Wyniki& w = wyniki::Stan();
  (void)UgieciaSGU(f);
  ASSERT_TRUE(w.Plik("RYP", sizeof(TRysaPlyty)).Istnieje());
  f.SpeedButtonZakoncz.Click();
  const struct {
    std::uint8_t kod, podloze;
    bool menu, widoczne;
  } przypadki[] = {{0, 0, true, false}, {1, 0, true, true}, {1, 1, true, false}, {1, 0, false, false}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.kod) + "/" + std::to_string(p.podloze) + (p.menu ? " full" : " short"));
    w.NaglowekZadania.KodBetonu = p.kod;
    w.NaglowekZadania.RodzajPodloza = p.podloze;
    f.SpeedButtonMenu.SetDown(p.menu);
    int menu = 0;
    U().Menu.Menu.OnPopup = [&menu](::ui::Component*) { ++menu; };
    f.SpeedButtonUg.Click();
    U().Menu.Menu.OnPopup = nullptr;
    ASSERT_EQ(menu, 1);
    EXPECT_EQ(U().Pozycja("UgieciaOdSkurczu")->Visible(), p.widoczne);
    EXPECT_EQ(U().Pozycja("UgieciaOdSkurczu")->Caption(), "Ugięcia od skurczu");
  }
  w.NaglowekZadania.KodBetonu = 1;
  w.NaglowekZadania.RodzajPodloza = 0;
  f.SpeedButtonMenu.SetDown(true);
  f.SpeedButtonUg.Click();
  ASSERT_TRUE(U().Pozycja("UgieciaOdSkurczu")->Visible());
  std::string nazwa;
  ZDialogiem<wyniki::TFormUgSkurcz>([this] { U().Pozycja("UgieciaOdSkurczu")->Click(); },
                                    [&nazwa](wyniki::TFormUgSkurcz& d) {
                                      nazwa = d.EditZadanie.Text();
                                      d.SpeedButton2.Click();
                                    });
  EXPECT_EQ(nazwa, w.Folder + "/Test_Sk");
  for (const char* roz : {".OGL", ".ESK", ".USK"}) EXPECT_FALSE(std::filesystem::exists(w.Folder + "/Test_Sk" + roz)) << roz;
}

// "Metoda iteracyjna" of the full menu checks the bars of the designed
// elements first: an element whose bottom Y bars have no cover and whose
// top Y bars no diameter stops it with both layers named.
TEST_F(PasmoPlytyDroga, MetodaIteracyjnaSprawdzaSredniceIOtuliny) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  wyniki::Wyniki& w = wyniki::Stan();
  std::vector<TZbrojeniePlyty> zbp;
  ASSERT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).CzytajWszystkie(zbp), StanPliku::Ok);
  const std::size_t e = static_cast<std::size_t>(ElementW(w, 1.25, 4.75) - 1);
  ASSERT_NE(zbp.at(e).Miejsce, 0);
  for (int k = 0; k < 4; ++k) ASSERT_GT(zbp[e].Srednice[k], 0) << "the design gives every layer its bars";
  zbp[e].Otuliny[1] = 0;
  zbp[e].Srednice[3] = 0;
  ASSERT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).ZapiszWszystkie(zbp), StanPliku::Ok);
  (void)f;  // the window stays open for the checks above
  okno.reset();
  TFormWyniki& g = Otworz(false);
  wyniki::UstawMaterialZelbetu(wyniki::Stan(), 1);
  g.SpeedButtonMenu.SetDown(true);
  int menu = 0;
  U().Menu.Menu.OnPopup = [&menu](::ui::Component*) { ++menu; };
  g.SpeedButtonUg.Click();
  U().Menu.Menu.OnPopup = nullptr;
  ASSERT_EQ(menu, 1) << "a linear task with the full menu";
  ASSERT_TRUE(U().Pozycja("MetodaIteracyjna")->Visible());
  EXPECT_TRUE(U().Pozycja("MetodaPasmaWst")->Visible()) << "no crack data yet";

  std::vector<std::pair<std::string, std::string>> bledy;
  int dane = 0;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& form) {
    if (auto* d = dynamic_cast<wyniki::TFormRysyPlyty*>(&form)) {
      ++dane;
      d->ButtonOK.Click();
    } else if (auto* m = dynamic_cast<wyniki::TFormMojBlad*>(&form)) {
      bledy.push_back({m->PanelOpis.Caption(), m->Label1.Caption()});
      m->SpeedButtonOK.Click();
    } else {
      poprzedni(form);
    }
  };
  U().Pozycja("MetodaIteracyjna")->Click();
  ui::App().ModalHandler = poprzedni;
  EXPECT_EQ(dane, 1) << "the crack data asked for first";
  ASSERT_FALSE(bledy.empty());
  EXPECT_EQ(bledy.back(), (std::pair<std::string, std::string>{"Źle zadane zbrojenie własne", "Dół Y/Góra Y"}));
}

// "Rysuj" of the step chooser draws the course for the variant of the crack
// data, whatever variant or envelope was shown: here the envelope (0) is
// shown when the chooser asks, and the crack variant 1 is shown after it.
TEST_F(PasmoPlytyDroga, RysujPokazujeWariantRys) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(UgieciaSGU(f).size(), 1u);
  ASSERT_EQ(w.ZelbetPlyt.RysaPlyty.Wariant, 1);
  KlikWezla(6 * (kN + 1) + 6 + 1);
  int okna = 0;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& form) {
    if (auto* p = dynamic_cast<wyniki::TFormPasmo*>(&form)) {
      ++okna;
      w.BiezacyWariant = 0;
      p->SpeedButtonRys.Click();
      return;
    }
    poprzedni(form);
  };
  Wybierz(ElementW(w, 2.75, 2.75));
  ui::App().ModalHandler = poprzedni;
  EXPECT_EQ(okna, 1);
  EXPECT_EQ(w.BiezacyWariant, 1);
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz węzeł") << "the next place is picked";
  f.SpeedButtonZakoncz.Click();
}

}  // namespace
}  // namespace qd6::droga
