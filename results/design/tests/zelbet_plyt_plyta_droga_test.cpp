// The whole road of a plate: a simply supported 6 m x 6 m plate under a
// uniform load written through the editor's store, solved by the real
// Kalder6 through the editor's calculate path, then opened by the results
// program, designed through the RC design command (its data dialog answered
// with OK) and listed: the bottom steel at the centre against the hand
// design of the plate-theory moment, the list's steel take-off against the
// sum over the elements.
#include <cmath>

#include "common/komunikat_formy.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt_dialogi.h"
#include "results/design/zelbet_plyt_lista.h"
#include "results/design/zelbet_plyt_polecenie.h"
#include "results/design/zelbet_plyt_zestawy.h"
#include "results/warianty.h"
#include "results/wyniki.h"
#include "solver/droga/droga.h"
#include "ui/aplikacja.h"

namespace qd6::droga {
namespace {

constexpr int kN = 12;            // elements a side
constexpr double kA = 6.0;        // m
constexpr double kH = 0.2;        // m
constexpr double kGamma = 50;     // kN/m³: q = γ h = 10 kN/m²
constexpr double kNi = 0.2;

// Navier's series of a simply supported square plate a x a under a uniform
// load q: Mx(x, y) = 16 q a²/π⁴ Σ (m² + ν n²)/(m n (m² + n²)²) sin(mπx/a) sin(nπy/a)
// over odd m, n.
double MomentNaviera(double q, double x, double y) {
  double s = 0;
  for (int m = 1; m < 400; m += 2)
    for (int n = 1; n < 400; n += 2)
      s += (m * m + kNi * n * n) / (m * n * std::pow(m * m + n * n, 2.0)) * std::sin(m * M_PI * x / kA) *
           std::sin(n * M_PI * y / kA);
  return 16 * q * kA * kA / std::pow(M_PI, 4) * s;
}

class PlytaZelbetowaDroga : public TestDrogi {
 protected:
  void Plyta() {
    TMaterial m{};
    m.Nazwa.Ustaw("Beton B25");
    m.Rodzaj = 13;  // concrete to PN-B-03264:2002
    m.Klasa = 3;    // B25
    m.E = 30000;
    m.Ni = static_cast<float>(kNi);
    m.CiezarObjetosciowy = static_cast<float>(kGamma);
    P().MAT.ZapiszWszystkie(std::vector<TMaterial>{m});
    TGrubosc g{};
    g.h = kH;
    P().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g});
    TTypPodpory t{};
    t.Rodzaj = 1;
    P().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{t});
    std::vector<TWezel> wezly;
    for (int j = 0; j <= kN; ++j)
      for (int i = 0; i <= kN; ++i) wezly.push_back({i * kA / kN, j * kA / kN, 0});
    auto W = [](int i, int j) { return j * (kN + 1) + i + 1; };
    std::vector<TElementPlaski> el;
    for (int j = 0; j < kN; ++j)
      for (int i = 0; i < kN; ++i) el.push_back(Plaski(W(i, j), W(i + 1, j), W(i + 1, j + 1), W(i, j + 1)));
    std::vector<TPodpora> podpory;
    for (int j = 0; j <= kN; ++j)
      for (int i = 0; i <= kN; ++i)
        if (i == 0 || j == 0 || i == kN || j == kN) podpory.push_back(Podpora(W(i, j), 1, {2}));
    Zapisz(9, wezly, {}, el, podpory);
    TSchematObciazen s = Schemat();
    s.Nazwa.Ustaw("Ciężar własny");
    s.Grawitacja[2] = -1;
    s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1;
    Schematy({s});
  }
};

TEST_F(PlytaZelbetowaDroga, ZbrojenieSrodkaIZestawienieStali) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  ASSERT_NO_FATAL_FAILURE(Licz());

  // The results program on the solved task.
  using namespace wyniki;
  NowyStan();
  struct Odpowiedz {
    std::vector<std::string> komunikaty, formy;
  } o;
  ::ui::App().ModalHandler = [&o](::ui::Form& f) {
    if (auto* m = dynamic_cast<TFormMojBlad*>(&f)) {
      o.komunikaty.push_back(m->PanelOpis.Caption());
      m->SpeedButtonOK.Click();
      return;
    }
    o.formy.push_back(f.ClassName());
    if (auto* d = dynamic_cast<TFormDaneZelb*>(&f)) d->ButtonOK.Click();
  };
  ASSERT_TRUE(OtworzZadanie(folder_.string(), "Test"));
  ASSERT_TRUE(CzytajZadanieIWyniki());
  CzytajAtrybutyWariantow();
  UstawMaterialZelbetu(1);

  // The RC button: no sets yet, so the plate data dialog opens; its OK
  // designs the plate.
  WymiarujZelbet();
  ::ui::App().ModalHandler = nullptr;
  EXPECT_EQ(o.formy, std::vector<std::string>{"TFormDaneZelb"});
  // The one load case has the factors 1: the dialog says so and goes on.
  EXPECT_EQ(o.komunikaty, std::vector<std::string>{"Nie ma mnożników obciążenia"});
  const wyniki::Wyniki& w = Stan();
  std::vector<TZbrojeniePlyty> zbp;
  ASSERT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).CzytajWszystkie(zbp), StanPliku::Ok);
  ASSERT_EQ(zbp.size(), static_cast<std::size_t>(kN * kN));

  // The element at the centre (its centroid at 2.75, 2.75 or a mirror of
  // it) against the plate theory and the PN-B design of B25 / B500SP with
  // the dialog's defaults: 8 mm bars under a 25 mm cover, d = 0.171 m.
  std::size_t c = 0;
  double najblizej = 1e9;
  for (std::size_t e = 0; e < w.SrodkiPlaskich.size(); ++e) {
    const double r = std::hypot(w.SrodkiPlaskich[e][0] - 3.0, w.SrodkiPlaskich[e][1] - 3.0);
    if (r < najblizej) najblizej = r, c = e;
  }
  const double q = kGamma * kH;
  const double Mx = MomentNaviera(q, 2.75, 2.75);  // 0.0429 q a² = 15.4 kNm/m
  const double d = kH - 0.029, fcd = 20 / 1.5;
  const double mi = Mx / (d * d * fcd * 1000), xi = 1 - std::sqrt(1 - 2 * mi);
  const double A = Mx * 1000 / (d * 420 * (1 - xi / 2));
  EXPECT_NEAR(zbp[c].Momenty[0], Mx, 0.03 * Mx) << "plate moment at the centre";
  EXPECT_NEAR(zbp[c].Pola[0], A, 0.03 * A) << "required bottom X steel at the centre";
  EXPECT_NEAR(zbp[c].Pola[1], A, 0.03 * A) << "required bottom Y steel at the centre";
  EXPECT_EQ(zbp[c].Pola[2], 0);
  EXPECT_EQ(zbp[c].Pola[3], 0);

  // The steel take-off of the list: the sum over the elements of area x
  // required steel x density (7850 kg/m³).
  double masa = 0;
  const double pole = (kA / kN) * (kA / kN);
  for (const TZbrojeniePlyty& r : zbp)
    for (float a : r.Pola)
      if (a > 0) masa += pole * a * 7850e-6;
  ListaZbrojenia(0);
  bool znaleziono = false;
  for (const std::string& l : Stan().Wymiarowanie.BuforListy) {
    const std::size_t p = l.find(" Masa stali : ");
    if (p == std::string::npos) continue;
    znaleziono = true;
    EXPECT_EQ(std::atoi(l.c_str() + p + 14), std::lround(masa)) << l;
  }
  EXPECT_TRUE(znaleziono);
  EXPECT_GT(masa, 10.0);
}

}  // namespace
}  // namespace qd6::droga
