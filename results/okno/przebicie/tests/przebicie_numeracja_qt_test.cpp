// The punching picks on tasks whose nodes the editor numbered anew for the
// solver: the 6 m × 6 m plate of the road tests with its nodes numbered
// otherwise than row by row (column by column, backwards, shuffled), so
// that the editor's narrow-band numbering puts them at other positions in
// .WES than their model numbers; solved by the real Kalder6, designed, and
// each support picked by a real click at the place where the picture draws
// it. Every pick must take the support clicked, with the reaction of that
// node.
//
// The numberings are those the editor's band numbering does change (a
// numbering by rows or by columns it keeps): rows interleaved, and two
// shuffles.
//
// The plate rests on three point supports, A (0, 0), B (6, 0) and C (2, 6),
// which makes their reactions statically determinate whatever the mesh:
// under the weight W = 3·10 kN/m²·36 m² = 1080 kN at the centre (3, 3),
// moments about y = 0 give 6·RC = 3·W, RC = W/2 = 540 kN; about x = 0,
// 6·RB + 2·RC = 3·W, RB = W/3 = 360 kN; RA = W/6 = 180 kN.
// A pier of three supports at (1,5; 6) to (2,5; 6) in place of C carries
// W/2 as well (moments about y = 0), whatever it shares with A and B.
#include <QApplication>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "common/rekordy_solvera.h"
#include "results/okno/przebicie/przebicie_okna.h"
#include "results/okno/tests/menu_qt.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/tests/zadanie_qt.h"
#include "results/wyniki.h"

namespace qd6::droga {
namespace {

constexpr int kWezlow = (kN + 1) * (kN + 1);
constexpr double kW = 3 * kQ * kA * kA;  // the weight of the plate, 1080 kN

// The model's number of the node (i, j) of the mesh (i along x), 1-based.
struct Numeracja {
  const char* Nazwa;
  int (*Numer)(int i, int j);
};

// The even rows first, then the odd ones.
int Przeplecione(int i, int j) { return (j % 2 == 0 ? j / 2 : (kN + 2) / 2 + j / 2) * (kN + 1) + i + 1; }
// Fixed shuffles: the row-major index times a unit modulo 169.
int Przemieszane(int i, int j) { return (j * (kN + 1) + i) * 97 % kWezlow + 1; }
int Przemieszane31(int i, int j) { return (j * (kN + 1) + i) * 31 % kWezlow + 1; }

class PrzebicieNumeracjaQt : public wyniki::testy::ZadanieQt<PlytaZelbetowaWOknie>,
                             public ::testing::WithParamInterface<Numeracja> {
 protected:
  static int Nr(int i, int j) { return GetParam().Numer(i, j); }
  // The plate with its nodes numbered by the case, its supports at A and
  // B, and at C or the three nodes of the pier in place of C (rigid for the
  // solution; Pier() makes them the pier's).
  void Model(bool filarek) {
    std::vector<TWezel> naturalne, wezly(kWezlow);
    std::vector<TElementPlaski> el;
    ASSERT_NO_FATAL_FAILURE(KwadratZPodporami(kN, naturalne, el));
    for (int j = 0; j <= kN; ++j)
      for (int i = 0; i <= kN; ++i) wezly[static_cast<std::size_t>(Nr(i, j) - 1)] = naturalne[static_cast<std::size_t>(j * (kN + 1) + i)];
    el.clear();
    for (int j = 0; j < kN; ++j)
      for (int i = 0; i < kN; ++i) el.push_back(Plaski(Nr(i, j), Nr(i + 1, j), Nr(i + 1, j + 1), Nr(i, j + 1)));
    std::vector<TPodpora> podpory{Podpora(Nr(0, 0), 1, {2}), Podpora(Nr(kN, 0), 1, {2})};
    if (filarek)
      for (int i = 3; i <= 5; ++i) podpory.push_back(Podpora(Nr(i, kN), 1, {2}));
    else
      podpory.push_back(Podpora(Nr(4, kN), 1, {2}));
    Zapisz(9, wezly, {}, el, podpory);
    TylkoCiezar("Ciężar własny");
  }
  // After the solution: the pier's supports of a wall type 0,25 m wide with
  // the pier mark.
  void Pier() {
    std::vector<TTypPodpory> typy;
    std::vector<TPodpora> pod;
    ASSERT_EQ(P_().TYP.CzytajWszystkie(typy), StanPliku::Ok);
    ASSERT_EQ(P_().POD.CzytajWszystkie(pod), StanPliku::Ok);
    TTypPodpory t{};
    t.Rodzaj = TRodzajPodpory::Sciana;
    t.CiezarDolnego = 0.25;
    typy.push_back(t);
    ASSERT_EQ(P_().TYP.ZapiszWszystkie(typy), StanPliku::Ok);
    for (TPodpora& q : pod)
      for (int i = 3; i <= 5; ++i)
        if (q.Wezel == Nr(i, kN)) {
          q.Scienna = 1;
          q.Typ = static_cast<std::uint8_t>(typy.size());
        }
    ASSERT_EQ(P_().POD.ZapiszWszystkie(pod), StanPliku::Ok);
  }
  // Solved, opened and designed; the RC panel shows its punching button.
  TFormWyniki& Plyta3Podpory(bool filarek) {
    przedObliczeniem = [this, filarek] { Model(filarek); };
    // The RC menu the design pops up is closed.
    menu_.Odpowiedz({""});
    TFormWyniki& f = PlytaZaprojektowana(3, [this, filarek] {
      if (filarek) Pier();
    });
    ui::App().ProcessMessages();
    Klik(f.SpeedButtonMenu);
    menu_.Odpowiedz({""});
    Klik(f.SpeedButtonWymiar);
    EXPECT_TRUE(f.SpeedButtonSlup.Visible());
    komunikaty.clear();
    return f;
  }
  // The editor did renumber: some node of the task sits at another position
  // than its number.
  static void PrzenumerowanePrzezEdytor() {
    std::vector<TDaneSolveraWES> wes;
    ASSERT_EQ(wyniki::Stan().Plik("WES", sizeof(TDaneSolveraWES)).CzytajWszystkie(wes), StanPliku::Ok);
    int inne = 0;
    for (std::size_t k = 0; k < wes.size(); ++k) inne += wes[k].Wezel != static_cast<std::int32_t>(k + 1);
    ASSERT_GT(inne, 0) << "the case does not renumber";
  }
  // A real click where the picture draws the model's node n.
  void KliknijWezel(TFormWyniki& f, int n) {
    const ui::TPoint e = wyniki::Stan().Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Pozycja(n) - 1));
    Kliknij(ui::qt::WidgetOf(f.PaintBoxSzkic), QPointF(e.X, e.Y));
    ui::App().ProcessMessages();
  }
  wyniki::testy::OdpowiedziMenuQt menu_;
};

// "Słup (podpora)" picked at A, B and C in turn, each after "Koniec" of the
// last: the place lies at the support clicked, its load (the unreduced
// first row) is that support's reaction by statics.
TEST_P(PrzebicieNumeracjaQt, SlupBierzeKliknietaPodporeIJejReakcje) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = Plyta3Podpory(false);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_NO_FATAL_FAILURE(PrzenumerowanePrzezEdytor());
  struct MiejscePodpory {
    int i, j;
    double R;
  };
  for (const MiejscePodpory& s : {MiejscePodpory{0, 0, kW / 6}, MiejscePodpory{kN, 0, kW / 3}, MiejscePodpory{4, kN, kW / 2}}) {
    SCOPED_TRACE(std::to_string(s.i) + "," + std::to_string(s.j));
    menu_.Odpowiedz({"Słup (podpora)"});
    Klik(f.SpeedButtonSlup);
    ASSERT_EQ(wyniki::Stan().Rysunek.KomunikatRysunku, "Wybierz węzeł podparty");
    KliknijWezel(f, Nr(s.i, s.j));
    ASSERT_TRUE(f.Przebicia && f.Przebicia->Formularz && f.Przebicia->Formularz->Visible())
        << ::testing::PrintToString(komunikaty);
    EXPECT_TRUE(komunikaty.empty()) << ::testing::PrintToString(komunikaty);
    const zelbet::Przebicie& p = f.Przebicia->Stan;
    EXPECT_NEAR(p.Dane.X, s.i * kA / kN, 1e-9);
    EXPECT_NEAR(p.Dane.Y, s.j * kA / kN, 1e-9);
    EXPECT_NEAR(p.Sily[0].Rz, s.R, 1e-4 * kW);
    Klik(f.Przebicia->Formularz->ButtonKoniec);
    komunikaty.clear();
  }
}

// "Filarek" picked by its two end nodes: the pier's three supports, the
// place their middle (2; 6), its load their reactions' sum W/2.
TEST_P(PrzebicieNumeracjaQt, FilarekBierzeSwojePodporyIIchReakcje) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = Plyta3Podpory(true);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_NO_FATAL_FAILURE(PrzenumerowanePrzezEdytor());
  menu_.Odpowiedz({"Filarek"});
  Klik(f.SpeedButtonSlup);
  ASSERT_EQ(wyniki::Stan().Rysunek.KomunikatRysunku, "Wybierz skrajne węzły filarka");
  KliknijWezel(f, Nr(3, kN));
  KliknijWezel(f, Nr(5, kN));
  ASSERT_TRUE(f.Przebicia && f.Przebicia->Formularz && f.Przebicia->Formularz->Visible())
      << ::testing::PrintToString(komunikaty);
  const zelbet::Przebicie& p = f.Przebicia->Stan;
  EXPECT_NEAR(p.Dane.X, 2.0, 1e-9);
  EXPECT_NEAR(p.Dane.Y, kA, 1e-9);
  EXPECT_NEAR(p.Dane.Bx, 1.0, 1e-9);
  EXPECT_NEAR(p.Dane.By, 0.25, 1e-9);
  EXPECT_NEAR(p.Sily[0].Rz, kW / 2, 1e-4 * kW);
}

INSTANTIATE_TEST_SUITE_P(Numeracje, PrzebicieNumeracjaQt,
                         ::testing::Values(Numeracja{"Przeplecione", Przeplecione},
                                           Numeracja{"Przemieszane", Przemieszane},
                                           Numeracja{"Przemieszane31", Przemieszane31}),
                         [](const ::testing::TestParamInfo<Numeracja>& i) { return std::string(i.param.Nazwa); });

}  // namespace
}  // namespace qd6::droga
