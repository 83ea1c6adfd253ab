// An RC plate walked in the real windows as a new user walks it: in the
// editor's window the start "Płyta" meshes a 6 × 5 m plate of 0,5 m cells
// (0,2 m thick, the dialog's concrete), "Sztywne.." with Z given to the
// edge nodes by four windows dragged along the edges, one load case of the
// plate's own weight ("Ciężar", OK), "Obliczenia"; in the real Kalder6's
// window "Licz"; in the results window "Wymiar", the plate's data dialog
// it opens confirmed with OK, and the map of the required bottom
// X steel it shows, its numbers read back from the task's files.
//
// By hand: a plate simply supported on all edges, a = 6 m along X, b = 5 m
// along Y, under q = γ h = 25 · 0,2 = 5 kN/m², ν = 0,2. Navier's series
// (Timoshenko and Woinowsky-Krieger, Theory of Plates and Shells, § 30):
// with αm = mπ/a, βn = nπ/b, odd m and n,
//   mx = 16 q / π² Σ (αm² + ν βn²) / (m n (αm² + βn²)²) sin αm x sin βn y,
//   my = 16 q / π² Σ (βn² + ν αm²) / (m n (αm² + βn²)²) sin αm x sin βn y.
// (A check of the series: with ν = 0,3 it gives the coefficients of the
// book's table 8 for b/a = 1,2 at the centre, 0,0627 q b² across the short
// span and 0,0501 q b² along it.) The design moment under the EN partial factor 1,35 of the
// permanent case; the steel by the rectangular block of PN-EN 1992-1-1
// 3.1.7 (λ = 0,8, η = 1) on a 1 m strip, at least the minimum of 9.2.1.1
// (under the plate's own weight alone the minimum governs at the centre).
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "drogi/x11/droga_x11.h"
#include "editor/okno/nowy/start_plyty.h"
#include "editor/okno/obciazenia/okno_ciezaru.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/okno/plaskie/plaskie_okna.h"

namespace qd6::drogi {
namespace {

using namespace ui::testy;
using edytor::TFormDane;

constexpr double kA = 6, kB = 5, kH = 0.2, kQ = 25 * kH, kNi = 0.2;

struct Momenty {
  double x = 0, y = 0;
};
Momenty Navier(double x, double y, double ni = kNi) {
  Momenty r;
  const double pi = std::numbers::pi;
  for (int m = 1; m < 300; m += 2)
    for (int n = 1; n < 300; n += 2) {
      const double am = m * pi / kA, bn = n * pi / kB, k = (am * am + bn * bn) * (am * am + bn * bn);
      const double s = std::sin(am * x) * std::sin(bn * y) / (m * n * k);
      r.x += (am * am + ni * bn * bn) * s;
      r.y += (bn * bn + ni * am * am) * s;
    }
  const double c = 16 * kQ / (pi * pi);
  r.x *= c, r.y *= c;
  return r;
}

double PoleProstokatne(double M, double d, double fcd, double fyd) {
  const double mi = M / (d * d * fcd * 1000), xi = 1 - std::sqrt(1 - 2 * mi);
  return M * 1000 / (d * fyd * (1 - xi / 2));
}

class PlytaX11 : public DrogaX11 {};

TEST_F(PlytaX11, OdStartuDoMapyZbrojenia) {
  // The series against the plate tables before it serves as the hand value.
  ASSERT_NEAR(Navier(3, 2.5, 0.3).y / (kQ * kB * kB), 0.0627, 0.0005);
  ASSERT_NEAR(Navier(3, 2.5, 0.3).x / (kQ * kB * kB), 0.0501, 0.0005);
  ASSERT_NO_FATAL_FAILURE(NoweZadanie(9));
  TFormDane f(edytor::StanEdytora(), {(folder_ / "Test").string()});
  auto& e = edytor::StanEdytora();

  // "Płyta": the region 6 × 5 m, cells 0,5 m, OK.
  ASSERT_NO_FATAL_FAILURE(StartPlyty(f, {"6"}, {"5"}, Klawisze("0,5"), Klawisze("0,5")));
  ASSERT_TRUE(Czekaj([&] { return e.LiczbaWezlow() == 143 && OknoX(f) != 0; }, 10000)) << e.LiczbaWezlow();
  ASSERT_EQ(e.ElementyPlaskie.size(), 120u);
  Czekaj([&] { return OknoAktywne(f); });

  // "Sztywne..": Z; a window dragged along each edge takes its nodes.
  ASSERT_NO_FATAL_FAILURE(Sztywne(f, {2}));
  const auto& W = e.WspolrzedneWezlow;
  double x0 = W[0].x, y0 = W[0].y, x1 = W[0].x, y1 = W[0].y;
  for (const TWezel& w : W) x0 = std::min(x0, w.x), y0 = std::min(y0, w.y), x1 = std::max(x1, w.x), y1 = std::max(y1, w.y);
  ASSERT_NEAR(x1 - x0, kA, 1e-9);
  ASSERT_NEAR(y1 - y0, kB, 1e-9);
  {
    // A quarter of a cell either side of the edge line.
    const ui::TPoint p0 = Punkt(f, x0, y0, 0), p1 = Punkt(f, x0 + 0.5, y0 + 0.5, 0);
    const int zapas = std::max(3, std::min(std::abs(p1.X - p0.X), std::abs(p1.Y - p0.Y)) / 4);
    struct Krawedz {
      double xa, ya, xb, yb;
    };
    const Krawedz krawedzie[4] = {{x0, y0, x1, y0}, {x0, y1, x1, y1}, {x0, y0, x0, y1}, {x1, y0, x1, y1}};
    const unsigned long o = OknoX(f);
    // Each window waits until the one before has taken its nodes: the
    // supports after the first edge, the second, ... (13, 26, 35).
    const std::size_t wczesniej[4] = {0, 13, 26, 35};
    std::vector<std::unique_ptr<WarunekProgramu>> wziete;
    for (std::size_t n : wczesniej)
      wziete.push_back(std::make_unique<WarunekProgramu>([&e, n] { return e.PodporyWezlow.size() >= n; }));
    const ui::TPoint miejsca[4][2] = {
        {Punkt(f, krawedzie[0].xa, krawedzie[0].ya, 0), Punkt(f, krawedzie[0].xb, krawedzie[0].yb, 0)},
        {Punkt(f, krawedzie[1].xa, krawedzie[1].ya, 0), Punkt(f, krawedzie[1].xb, krawedzie[1].yb, 0)},
        {Punkt(f, krawedzie[2].xa, krawedzie[2].ya, 0), Punkt(f, krawedzie[2].xb, krawedzie[2].yb, 0)},
        {Punkt(f, krawedzie[3].xa, krawedzie[3].ya, 0), Punkt(f, krawedzie[3].xb, krawedzie[3].yb, 0)}};
    Sesja s([&](Uzytkownik& u) {
      u.Aktywuj(o);
      for (std::size_t i = 0; i < 4; ++i) {
        if (!wziete[i]->Czekaj()) return;
        const ui::TPoint a = miejsca[i][0], b = miejsca[i][1];
        u.Przeciagnij(o, std::min(a.X, b.X) - zapas, std::min(a.Y, b.Y) - zapas, std::max(a.X, b.X) + zapas,
                      std::max(a.Y, b.Y) + zapas);
      }
    });
    ASSERT_TRUE(s.Zakoncz(30000));
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  }
  // 13 + 13 + 9 + 9 nodes on the edges.
  EXPECT_TRUE(Czekaj([&] { return e.PodporyWezlow.size() == 44; }, 5000)) << e.PodporyWezlow.size();
  ASSERT_NO_FATAL_FAILURE(KliknijW(f, Srodek(f.SpeedButtonZakoncz)));
  ASSERT_TRUE(Czekaj([&] { return !f.TrybWyboru; }, 5000));
  BezKomunikatuOModelu();
  for (const TPodpora& p : e.PodporyWezlow) {
    const TWezel& w = W[static_cast<std::size_t>(p.Wezel - 1)];
    EXPECT_TRUE(std::abs(w.x - x0) < 1e-9 || std::abs(w.x - x1) < 1e-9 || std::abs(w.y - y0) < 1e-9 ||
                std::abs(w.y - y1) < 1e-9)
        << "node " << p.Wezel << " is not on an edge";
    EXPECT_EQ(p.Stopnie[2], 1);
  }

  // "Obciążenia", "Kolejne obciążenie  (1)": the panel; "Ciężar": the
  // gravity as the dialog gives it, OK; "Koniec obc.".
  ASSERT_NO_FATAL_FAILURE(WybierzZMenu(f, f.SpeedButtonSchemat, f.PopupMenuObc, {&f.NowySchematObc}));
  ASSERT_TRUE(Czekaj([&] { return f.PanelObc.Visible() && e.AktualnySchemat == 1; }, 5000));
  {
    edytor::PanelObciazen& panel = *f.PrzyciskiObciazen;
    const ui::TPoint koniec = Srodek(panel.ButtonKoniecObc);
    const unsigned long okno = OknoX(f);
    WarunekProgramu bezDialogu([] { return ui::App().ModalForms().empty(); });
    ASSERT_NO_FATAL_FAILURE(OkDialoguPrzycisku(f, panel.SpeedButtonCW, "^Ci.*ar w.*asny$", "TFormCW", [&](Uzytkownik& u) {
      u.Zamkniete("^Ci.*ar w.*asny$");
      if (!bezDialogu.Czekaj()) return;
      u.Aktywuj(okno);
      u.Kliknij(okno, koniec.X, koniec.Y);
    }));
  }
  ASSERT_TRUE(Czekaj([&] { return !f.PanelObc.Visible(); }, 5000));

  // "Obliczenia" ("M" is not down: no analysis to choose): the model is
  // checked, the solver started and the editor closes.
  ASSERT_NO_FATAL_FAILURE(KliknijW(f, Srodek(f.SpeedButtonOblicz)));
  ASSERT_TRUE(Czekaj([&] { return !f.IsShown(); }, 20000)) << "the editor stayed open";
  const std::vector<std::string> start = LiczWOknieSolvera();
  ASSERT_FALSE(start.empty()) << "the solver did not start the results program";

  // The results window: "Żelbet SGN" opens the plate's data; its OK
  // designs the plate and shows the required steel.
  ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  wyniki::Wyniki& w = wyniki::Stan();
  {
    // "Wymiar": a plate's design opens at once the plate's data to PN-EN
    // (the start dialog's concrete is of the EN list), once; OK.
    KomunikatyNaEkranie komunikaty;
    std::vector<std::string> formy;
    QTimer zapis;
    QObject::connect(&zapis, &QTimer::timeout, [&] {
      std::string t;
      for (ui::Form* m : ui::App().ModalForms()) t += std::string(m->ClassName()) + " ";
      if (formy.empty() || formy.back() != t) formy.push_back(t);
    });
    zapis.start(20);
    MiejsceKontrolki okEN("TFormDaneZelbEN", "ButtonOK");
    bool dialog = false;
    const ui::TPoint wymiar = Srodek(wyniki_->SpeedButtonWymiar);
    const unsigned long okno = OknoX(*wyniki_);
    Sesja s([&](Uzytkownik& u) {
      u.Aktywuj(okno);
      u.Kliknij(okno, wymiar.X, wymiar.Y);
      const ui::TPoint q = okEN.Czekaj(20000);
      const unsigned long d = okEN.Okno();
      if (q.X < 0 || d == 0) return;
      dialog = true;
      u.Aktywuj(d);
      u.Kliknij(d, q.X, q.Y);
      u.Zamkniete("Dane do zbrojenia p.*yty", 20000);
      // The design's notes, if any, taken with their first button.
      for (int i = 0; i < 4; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        if (!komunikaty.Jest()) break;
        (void)komunikaty.Odpowiedz(u, "OK", 500);
      }
    });
    ASSERT_TRUE(s.Zakoncz(90000));
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
    ASSERT_TRUE(dialog) << "the plate's data dialog did not open";
    EXPECT_EQ(formy, (std::vector<std::string>{"", "TFormDaneZelbEN ", ""})) << "the dialog opens once";
    EXPECT_TRUE(komunikaty.Linie().empty()) << ::testing::PrintToString(komunikaty.Linie());
  }
  ASSERT_TRUE(Czekaj([] { return ui::App().ModalForms().empty(); }, 10000));
  ASSERT_FALSE(w.ZelbetPlyt.ZbrojenieWPunktach.empty()) << "nothing designed";
  EXPECT_TRUE(w.Warstwa.Zbrojenie);
  EXPECT_EQ(wyniki::WybranaWarstwaZbrojenia(w), 1) << "the bottom X steel is shown";
  {
    // The legend's unit (bold) lies whole inside the legend's frame: the
    // frame's right edge, drawn over the panel, does not cut its last letter.
    const wyniki::PowierzchnieOkna& p = *wyniki_->Powierzchnie;
    EXPECT_TRUE(wyniki_->PanelLegenda.Visible());
    EXPECT_EQ(p.LabelJedn->Caption(), "mm^2/m");
    EXPECT_LE(p.LabelJedn->Left() + p.LabelJedn->Width(), p.Bevel1->Left() + p.Bevel1->Width() - 2)
        << "the unit from " << p.LabelJedn->Left() << ", " << p.LabelJedn->Width() << " wide; the frame from "
        << p.Bevel1->Left() << ", " << p.Bevel1->Width() << " wide";
  }

  // Read back from the task's files: the element by the centre, its
  // centroid (2,75; 2,25) or a mirror of it.
  std::vector<TZbrojeniePlyty> zbp;
  ASSERT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).CzytajWszystkie(zbp), StanPliku::Ok);
  ASSERT_EQ(zbp.size(), 120u);
  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  ASSERT_EQ(zbo.size(), 1u);
  std::size_t c = 0;
  double najblizej = 1e9;
  for (std::size_t i = 0; i < w.SrodkiPlaskich.size(); ++i) {
    const double r = std::hypot(w.SrodkiPlaskich[i][0] - x0 - kA / 2, w.SrodkiPlaskich[i][1] - y0 - kB / 2);
    if (r < najblizej) najblizej = r, c = i;
  }
  const double xc = w.SrodkiPlaskich[c][0] - x0, yc = w.SrodkiPlaskich[c][1] - y0;
  ASSERT_NEAR(std::abs(xc - kA / 2), 0.25, 1e-6);
  ASSERT_NEAR(std::abs(yc - kB / 2), 0.25, 1e-6);
  const Momenty n = Navier(xc, yc);
  constexpr double g = 1.35;
  EXPECT_NEAR(zbp[c].Momenty[0], g * n.x, 0.03 * g * n.x) << "mX by the centre";
  EXPECT_NEAR(zbp[c].Momenty[1], g * n.y, 0.03 * g * n.y) << "mY by the centre";
  // The concrete the start dialog gave (its class in the material's name,
  // "Beton C../.."), fctm = 0,30 fck^(2/3) of table 3.1; the set's steel;
  // γc = 1,4 and γs = 1,15 of the Polish annex. The steel is that of the
  // bending, at least the minimum of 9.2.1.1 (9.1N), max(0,26 fctm/fyk,
  // 0,0013) b d.
  std::vector<TMaterial> mat;
  ASSERT_EQ(w.Plik("MAT", sizeof(TMaterial)).CzytajWszystkie(mat), StanPliku::Ok);
  ASSERT_FALSE(mat.empty());
  const std::string nazwa = mat[0].Nazwa.Tekst();
  const std::size_t pc = nazwa.find('C');
  ASSERT_NE(pc, std::string::npos) << nazwa;
  const double fck = std::atof(nazwa.c_str() + pc + 1), fctm = 0.30 * std::cbrt(fck * fck);
  ASSERT_GT(fck, 0) << nazwa;
  const TZbrojenieObszaru& z = zbo[0];
  const double fyk = std::atof(z.NazwaStali[0].Tekst().c_str());
  ASSERT_GT(fyk, 0);
  for (int k : {0, 1}) {
    const double d = kH - (z.Otulina[k] + z.Srednica[k] / 2) / 1000;
    const double zginanie = PoleProstokatne(g * (k == 0 ? n.x : n.y), d, fck / 1.4, fyk / 1.15);
    const double minimum = std::max(0.26 * fctm / fyk, 0.0013) * d * 1e6;
    const double A = std::max(zginanie, minimum);
    EXPECT_NEAR(zbp[c].Pola[k], A, 0.03 * A) << "bottom layer " << k << " of " << nazwa << ": bending " << zginanie
                                              << ", minimum " << minimum;
  }
  EXPECT_EQ(zbp[c].Pola[2], 0) << "no top steel by the centre";
  EXPECT_EQ(zbp[c].Pola[3], 0);
}

}  // namespace
}  // namespace qd6::drogi
