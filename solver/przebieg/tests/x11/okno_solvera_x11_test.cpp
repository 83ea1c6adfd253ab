// Kalder6 in its real window on an X server, driven by the user's clicks:
// a plate solved by "Licz" to its results, and "Koniec" while the sparse
// factorisation of a large plate runs, answered by the question at once and
// leaving nothing of the cancelled run.
#include <gtest/gtest.h>

#include <dirent.h>

#include <cmath>
#include <fstream>
#include <string>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_formy.h"
#include "common/naglowek_zadania.h"
#include "solver/przebieg/forma_solvera.h"
#include "solver/przebieg/tests/pomocnicze.h"
#include "testy_wsparcie/plyta_podparta.h"
#include "ui/qt/tests/x11/serwer_x.h"

namespace qd6::kalder {
namespace {

using ui::testy::Sesja;
using ui::testy::Uzytkownik;
namespace fs = std::filesystem;

class OknoSolveraX11 : public ui::testy::TestOkienX11 {
 protected:
  // Where "Licz" and "Koniec" lie in the window's client area, as the
  // window's own layout places them.
  void SetUp() override {
    ui::testy::TestOkienX11::SetUp();
    Solver s;
    TFormSolver forma(s, {});
    licz_ = ui::testy::Srodek(forma.ButtonLicz);
    koniec_ = ui::testy::Srodek(forma.SpeedButtonKoniec);
    // The question as the solver shows it: where its "Tak" lies.
    ui::App().ModalHandler = [this](ui::Form& f) {
      if (auto* m = dynamic_cast<qd6::solver::TFormMojBlad*>(&f)) tak_ = ui::testy::Srodek(m->ButtonOK);
      f.SetModalResult(ui::mrOk);
    };
    EXPECT_TRUE(PokazKomunikatObliczen({KomunikatPytanie, "Przerwać obliczenia?", "", "Tak", "Nie"}));
    ui::App().ModalHandler = nullptr;
  }
  // Kalder6 on task T of the current folder, in a real window on the
  // test's X server.
  pid_t Start() {
    return test::StartKalder6({"T"}, "", "qt", "", {"QT_QPA_PLATFORM=xcb", "WAYLAND_DISPLAY="});
  }
  // Whether the process runs a thread named `nazwa` now.
  static bool MaWatek(pid_t pid, const std::string& nazwa) {
    const std::string folder = "/proc/" + std::to_string(pid) + "/task";
    DIR* d = opendir(folder.c_str());
    if (!d) return false;
    bool jest = false;
    while (dirent* w = readdir(d)) {
      if (w->d_name[0] == '.') continue;
      std::ifstream f(folder + "/" + w->d_name + "/comm");
      std::string n;
      std::getline(f, n);
      jest = jest || n == nazwa;
    }
    closedir(d);
    return jest;
  }
  // Whether the process still runs (not ended, nor ended and not yet
  // waited for).
  static bool Zyje(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string numer, nazwa, stan;
    if (!(f >> numer >> nazwa >> stan)) return false;
    return stan != "Z" && stan != "X";
  }
  ui::TPoint licz_, koniec_, tak_;
};

// The 100 x 100 plate by "Licz": the results program is started on the
// task's displacements, the result set is whole, and the centre deflection
// is that of plate theory, 0.00406235 q a^4 / D, within 1 %.
TEST_F(OknoSolveraX11, PlytaLiczonaPrzyciskiemLicz) {
  test::FolderTestu folder;
  constexpr int N = 100;
  int rownania = 0;
  ASSERT_TRUE(plyta::ZapiszZadanie(folder.Sciezka(), N, rownania));
  const pid_t pid = Start();
  Sesja s([&](Uzytkownik& u) {
    const unsigned long okno = u.Okno("Statyka liniowa");
    u.Aktywuj(okno);
    // Away first: a click where the pointer already stands would wait for
    // a move that never comes.
    u.Przesun(okno, 1, 1);
    u.Kliknij(okno, licz_.X, licz_.Y);
  });
  ASSERT_TRUE(s.Zakoncz());
  ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  const test::WynikProgramu w = test::CzekajNaKalder6(pid);
  EXPECT_EQ(w.kod, 0) << w.bledy;
  ASSERT_TRUE(folder.CzekajNaStart("Varnel6")) << w.bledy;
  const std::string argument = folder.Start("Varnel6")[0];
  EXPECT_EQ(argument.substr(argument.size() - 5), "T.PRS") << argument;
  EXPECT_EQ(test::CzytajNaglowek("T.OGL").StanWynikow, KompletZapisany);
  EXPECT_TRUE(folder.PlikiTymczasowe().empty());
  const auto prs = test::Czytaj<TWynikSchematu>("T.PRS");
  ASSERT_EQ(prs.size(), static_cast<std::size_t>((N + 1) * (N + 1)));
  const double D = plyta::kE * std::pow(plyta::kGrubosc, 3) / (12 * (1 - plyta::kNi * plyta::kNi));
  const double teoria = -0.00406235 * plyta::kObciazenie * std::pow(plyta::kBok, 4) / D;
  EXPECT_NEAR(prs[plyta::Wezel(N, N / 2, N / 2) - 1].Przemieszczenia[2] / teoria, 1.0, 0.01);
}

// "Koniec" while the 400 x 400 plate is being factored: the question shows
// while the factorisation still runs on its worker; "Tak" ends the program
// with no work file, no result file of the run and the set not marked
// whole.
TEST_F(OknoSolveraX11, KoniecPodczasRozkladuPlyty400) {
  test::FolderTestu folder;
  constexpr int N = 400;
  int rownania = 0;
  ASSERT_TRUE(plyta::ZapiszZadanie(folder.Sciezka(), N, rownania));
  const pid_t pid = Start();
  bool rozkladPrzyPytaniu = false, rozkladPrzedKoncem = false;
  Sesja s([&](Uzytkownik& u) {
    const unsigned long okno = u.Okno("Statyka liniowa");
    u.Aktywuj(okno);
    // Away first: a click where the pointer already stands would wait for
    // a move that never comes.
    u.Przesun(okno, 1, 1);
    u.Kliknij(okno, licz_.X, licz_.Y);
    // The factorisation's worker appears after the element stage and the
    // assembly, however long a loaded machine takes for them; a program
    // that ends first never had one. The bound, within the session's
    // limit, only ends a run that went wrong (a click lost).
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(100);
    while (!rozkladPrzedKoncem && Zyje(pid) && std::chrono::steady_clock::now() < koniec) {
      rozkladPrzedKoncem = MaWatek(pid, "rozklad");
      if (!rozkladPrzedKoncem) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!rozkladPrzedKoncem) return;
    u.Kliknij(okno, koniec_.X, koniec_.Y);
    const unsigned long pytanie = u.Okno("PYTANIE", 20000);
    rozkladPrzyPytaniu = MaWatek(pid, "rozklad");
    u.Aktywuj(pytanie);
    u.Kliknij(pytanie, tak_.X, tak_.Y);
  });
  ASSERT_TRUE(s.Zakoncz(120000));
  ASSERT_TRUE(rozkladPrzedKoncem) << "no factorisation seen (the program " << (Zyje(pid) ? "still runs" : "ended")
                                  << "): " << test::CzytajTekst("stderr.txt");
  ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  EXPECT_TRUE(rozkladPrzyPytaniu);
  const test::WynikProgramu w = test::CzekajNaKalder6(pid);
  EXPECT_EQ(w.kod, 0) << w.bledy;
  EXPECT_TRUE(folder.PlikiTymczasowe().empty());
  for (const char* r : {"T.PRS", "T.SWB", "T.SWP", "T.SWR", "T.SUM"}) EXPECT_FALSE(folder.Istnieje(r)) << r;
  EXPECT_NE(test::CzytajNaglowek("T.OGL").StanWynikow, KompletZapisany);
  EXPECT_FALSE(folder.Istnieje("Varnel6.start"));
}

}  // namespace
}  // namespace qd6::kalder
