// Kalder6 as a program under what a real office does to it: two solvers in
// one folder at once, a run after a killed one, model files holding counts
// or numbers that no sound task holds. The results of every run that ends
// are compared with those of the same task computed alone, and those with
// the closed form of the beam.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>

#include "solver/przebieg/tests/pomocnicze.h"
#include "testy_wsparcie/bajty_pliku.h"

namespace qd6::kalder {
namespace {

using test::FolderTestu;
namespace fs = std::filesystem;

// E = 200000 MPa, I = 3000 cm4: EI = 6000 kNm2.
constexpr double kEI = 6000.0;
constexpr double kL = 6.0;

// A simply supported beam of `przesla` equal bars along X, a point load P
// (kN, downwards) at its middle node: task `nazwa` of the current folder.
test::Model Belka(const std::string& nazwa, int przesla, double P) {
  test::Model m;
  m.nazwa = nazwa;
  m.typ = 3;
  const int mat = m.DodajMaterial(200000, 0.25, 0);
  const int prz = m.DodajPrzekroj(100, 1000, 3000, 3000);
  for (int i = 0; i <= przesla; ++i) m.DodajWezel(kL * i / przesla, 0, 0, {1, 1, 0, 0, 0, 1});
  for (int i = 1; i <= przesla; ++i) m.DodajPret(i, i + 1, mat, prz);
  const int t = m.DodajTypSztywny();
  m.DodajPodpore(1, t, {1, 1, 0, 0, 0, 0});
  m.DodajPodpore(przesla + 1, t, {0, 1, 0, 0, 0, 0});
  m.DodajSchemat().SilySkupione = 1;
  m.Zapisz("SKU", std::vector{test::Sila(przesla / 2 + 1, {0, static_cast<float>(-P), 0})});
  m.ZapiszPliki();
  return m;
}

using Bajty = std::map<std::string, std::vector<std::uint8_t>>;

// The result files of a task as bytes.
Bajty Wyniki(const std::string& nazwa) {
  Bajty b;
  for (const char* r : {"PRS", "SWB", "SWR", "SUM"}) EXPECT_NE(PlikZadania(nazwa + "." + r, 1).CzytajSurowe(b[r]), StanPliku::Zniszczony);
  return b;
}

// The results of the task computed alone, in a folder of its own.
Bajty WynikiWzorcowe(const std::string& nazwa, int przesla, double P) {
  const fs::path tutaj = fs::current_path();
  const fs::path wzor = tutaj / ("wzor_" + nazwa + "_" + std::to_string(static_cast<int>(P)));
  fs::create_directories(wzor);
  // The same settings: the sibling programs are the test's stand-ins.
  fs::copy_file(tutaj / "rejestr.ini", wzor / "rejestr.ini", fs::copy_options::overwrite_existing);
  fs::current_path(wzor);
  Belka(nazwa, przesla, P);
  const test::WynikProgramu w = test::UruchomKalder6({nazwa}, "program Kalder6\nclick TFormSolver.ButtonLicz\n");
  EXPECT_EQ(w.kod, 0) << w.bledy;
  Bajty b = Wyniki(nazwa);
  // The midspan deflection of the beam, P L^3 / 48 EI.
  const auto prs = test::Czytaj<TWynikSchematu>(nazwa + ".PRS");
  EXPECT_EQ(prs.size(), static_cast<std::size_t>(przesla + 1));
  const double ugiecie = -P * kL * kL * kL / (48 * kEI);
  if (prs.size() == static_cast<std::size_t>(przesla + 1)) {
    EXPECT_NEAR(prs[przesla / 2].Przemieszczenia[1], ugiecie, 1e-6 * std::fabs(ugiecie));
  }
  fs::current_path(tutaj);
  return b;
}

bool CzekajNa(const std::function<bool()>& warunek) {
  for (int i = 0; i < 500; ++i) {
    if (warunek()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// A lock file of a run in the runtime folder StartKalder6 gives.
bool JestBlokada() {
  if (!fs::exists("run")) return false;
  for (const auto& e : fs::directory_iterator("run"))
    if (e.path().extension() == ".lock") return true;
  return false;
}

// Two tasks of one folder computed at the same time: the second starts while
// the first is in its run, neither asks about another run, and both end
// with the results each has alone.
TEST(Wspolbieznosc, DwaZadaniaJednegoFolderu) {
  FolderTestu folder;
  const Bajty wzorT = WynikiWzorcowe("T", 2000, 10), wzorU = WynikiWzorcowe("U", 4, 20);
  Belka("T", 2000, 10);
  Belka("U", 4, 20);
  const pid_t a = test::StartKalder6({"T"}, "program Kalder6\nclick TFormSolver.ButtonLicz\n", "headless", "_T");
  // The first run has its work files when the second starts.
  EXPECT_TRUE(CzekajNa([] { return fs::exists("MacBel.$$$") || fs::exists("T.$$$/MacBel.$$$"); }));
  const pid_t b = test::StartKalder6({"U"}, "program Kalder6\nclick TFormSolver.ButtonLicz\n", "headless", "_U");
  const test::WynikProgramu wa = test::CzekajNaKalder6(a, "_T"), wb = test::CzekajNaKalder6(b, "_U");
  EXPECT_EQ(wa.kod, 0) << wa.bledy;
  EXPECT_EQ(wb.kod, 0) << wb.bledy;
  EXPECT_TRUE(Wyniki("T") == wzorT);
  EXPECT_TRUE(Wyniki("U") == wzorU);
  EXPECT_TRUE(folder.PlikiTymczasowe().empty());
}

// A second solver of the same task while the first holds it: its question
// answered "Nie", its "Licz" asks again and computes nothing; the first run
// ends with its whole result set.
TEST(Wspolbieznosc, DrugiSolverTegoSamegoZadania) {
  FolderTestu folder;
  const Bajty wzor = WynikiWzorcowe("T", 40, 10);
  Belka("T", 40, 10);
  const pid_t a =
      test::StartKalder6({"T"}, "program Kalder6\nwait 1500\nclick TFormSolver.ButtonLicz\n", "headless", "_A");
  CzekajNa(JestBlokada);
  const pid_t b = test::StartKalder6({"T"},
                                     "program Kalder6\n"
                                     "answer \"Czy trwają już inne obliczenia?\" Nie\n"
                                     "click TFormSolver.ButtonLicz\n"
                                     "answer \"Czy trwają już inne obliczenia?\" Tak\n",
                                     "headless", "_B");
  const test::WynikProgramu wb = test::CzekajNaKalder6(b, "_B"), wa = test::CzekajNaKalder6(a, "_A");
  EXPECT_EQ(wb.kod, 0) << wb.bledy;
  EXPECT_EQ(wa.kod, 0) << wa.bledy;
  EXPECT_TRUE(Wyniki("T") == wzor);
  EXPECT_EQ(test::CzytajNaglowek("T.OGL").StanWynikow, KompletZapisany);
  EXPECT_TRUE(folder.PlikiTymczasowe().empty());
}

// A run killed halfway leaves its work files and a lock nobody holds: the
// next run asks nothing, clears them and computes the whole set.
TEST(Wspolbieznosc, PrzebiegPoZabitymPrzebiegu) {
  FolderTestu folder;
  const Bajty wzor = WynikiWzorcowe("T", 40, 10);
  Belka("T", 40, 10);
  bool zabity = false;
  const pid_t a = test::StartKalder6({"T"}, "program Kalder6\nclick TFormSolver.ButtonLicz\n", "headless", "_A",
                                     {"QD6_STOP_AFTER_FILE=2"});
  test::CzekajNaKalder6(a, "_A", &zabity);
  ASSERT_TRUE(zabity);
  const test::WynikProgramu w = test::UruchomKalder6({"T"}, "program Kalder6\nclick TFormSolver.ButtonLicz\n");
  EXPECT_EQ(w.kod, 0) << w.bledy;
  EXPECT_TRUE(Wyniki("T") == wzor);
  EXPECT_EQ(test::CzytajNaglowek("T.OGL").StanWynikow, KompletZapisany);
  EXPECT_TRUE(folder.PlikiTymczasowe().empty());
}

// Killed after each of its file writes in turn, over a whole result set of
// an earlier load: the general record says unfinished until the run has
// written its last result file, and whatever it says whole is the whole set.
TEST(Przerwanie, KazdyPunktZapisu) {
  FolderTestu folder;
  const Bajty wzor = WynikiWzorcowe("T", 6, 10);
  // An earlier, whole result set of another load.
  const Bajty stare = WynikiWzorcowe("T", 6, 30);
  ASSERT_FALSE(stare == wzor);
  bool calyPrzebieg = false;
  for (int n = 1; n <= 40 && !calyPrzebieg; ++n) {
    SCOPED_TRACE("po zapisie " + std::to_string(n));
    Belka("T", 6, 10);
    TNaglowekZadania h = test::CzytajNaglowek("T.OGL");
    h.StanWynikow = KompletZapisany;
    ASSERT_EQ(ZapiszNaglowekZadania(PlikZadania("T.OGL", 528), h), StanPliku::Ok);
    for (const auto& [r, b] : stare) EXPECT_EQ(PlikZadania("T." + r, 1).ZapiszWszystkieSurowe(b.data(), b.size()), StanPliku::Ok);

    bool zabity = false;
    const pid_t pid = test::StartKalder6({"T"}, "program Kalder6\nclick TFormSolver.ButtonLicz\n", "headless", "",
                                         {"QD6_STOP_AFTER_FILE=" + std::to_string(n)});
    const test::WynikProgramu w = test::CzekajNaKalder6(pid, "", &zabity);
    calyPrzebieg = !zabity;
    if (calyPrzebieg) { EXPECT_EQ(w.kod, 0) << w.bledy; }
    const std::uint8_t stan = test::CzytajNaglowek("T.OGL").StanWynikow;
    if (KompletCaly(stan)) { EXPECT_TRUE(Wyniki("T") == wzor) << "a set marked whole is not the whole set"; }
    else EXPECT_FALSE(calyPrzebieg);
  }
  EXPECT_TRUE(calyPrzebieg) << "the run never got to its end";
}

// A header count far beyond the records of its file: "Zadanie zniszczone"
// naming the file, no result file, no work file, and no gigabytes taken.
TEST(Dane, LiczbyNaglowkaPrzedPrzydzialem) {
  struct P {
    const char* opis;
    void (*psuj)(TNaglowekZadania&);
    const char* plik;
  };
  const P przypadki[] = {
      {"wezly dodane", [](TNaglowekZadania& h) { h.LiczbaWezlowDodanych = 2147483647; }, "T.OGL"},
      {"podpory", [](TNaglowekZadania& h) { h.LiczbaPodpor = 2147483647; }, "T.POD"},
      {"podloze", [](TNaglowekZadania& h) { h.LiczbaPodlozySolvera = 100000000; }, "T.EGR"},
      {"rownania", [](TNaglowekZadania& h) { h.LiczbaRownan = 2147483647; }, "T.NUR"},
      {"ujemne wezly", [](TNaglowekZadania& h) { h.LiczbaWezlow = -2147483647; }, "T.OGL"},
  };
  for (const P& p : przypadki) {
    SCOPED_TRACE(p.opis);
    FolderTestu folder;
    Belka("T", 4, 10);
    TNaglowekZadania h = test::CzytajNaglowek("T.OGL");
    p.psuj(h);
    ASSERT_EQ(ZapiszNaglowekZadania(PlikZadania("T.OGL", 528), h), StanPliku::Ok);
    const test::WynikProgramu w = test::UruchomKalder6(
        {"T"}, std::string("program Kalder6\nclick TFormSolver.ButtonLicz\nanswer \"Plik: ") + p.plik + "\" OK\n");
    EXPECT_EQ(w.kod, 0) << w.bledy;
    EXPECT_LT(w.maksRssKB, 100 * 1024);
    for (const char* r : {"T.PRS", "T.SWB", "T.SWR", "T.SWG", "T.SUM"}) EXPECT_FALSE(folder.Istnieje(r)) << r;
    EXPECT_TRUE(folder.PlikiTymczasowe().empty());
  }
}

// A bar number far beyond the model's bars, with a header that counts as
// many bars: the bar map is held to the bars of the model, the run computes
// what it computes with the sound number, in a few megabytes.
TEST(Dane, NumerPretaPozaModelem) {
  FolderTestu folder;
  const Bajty wzor = WynikiWzorcowe("T", 4, 10);
  test::Model m = Belka("T", 4, 10);
  m.prety[0].Pret = 2147483640;
  TNaglowekZadania h = m.Naglowek();
  h.LiczbaPretow = 2147483647;
  m.ZapiszPliki(h);
  const test::WynikProgramu w = test::UruchomKalder6({"T"}, "program Kalder6\nclick TFormSolver.ButtonLicz\n");
  EXPECT_EQ(w.kod, 0) << w.bledy;
  EXPECT_LT(w.maksRssKB, 100 * 1024);
  EXPECT_TRUE(Wyniki("T") == wzor);
}

// Memory that runs out in the middle of a run (the blank bar results of
// 2000 load cases for 1000 bars need 416 MB, the program is given 250 MB):
// the message, then the cleanup of any fatal stop: no work file left, and
// the result set marked unfinished.
TEST(Dane, BrakPamieciKonczyPrzebiegPorzadkiem) {
  FolderTestu folder;
  test::Model m = Belka("T", 1000, 10);
  for (int c = 1; c < 2000; ++c) m.DodajSchemat();
  m.ZapiszPliki();
  const pid_t pid = test::StartKalder6(
      {"T"}, "program Kalder6\nclick TFormSolver.ButtonLicz\nanswer \"Za mało pamięci\" OK\n", "headless", "", {}, 250);
  const test::WynikProgramu w = test::CzekajNaKalder6(pid);
  EXPECT_EQ(w.kod, 0) << w.bledy;
  EXPECT_TRUE(folder.PlikiTymczasowe().empty());
  EXPECT_EQ(test::CzytajNaglowek("T.OGL").StanWynikow, KompletWToku);
  EXPECT_FALSE(folder.Istnieje("T.SWB"));
}

// A model file holding a NaN or an infinity: "Zadanie zniszczone" naming the
// file, the record and the field; nothing computed.
TEST(Dane, LiczbyNieskonczoneWPlikachModelu) {
  struct P {
    const char* plik;
    std::size_t offset;
    bool podwojna;
    double wartosc;
    const char* miejsce;
  };
  const double nan = std::nan(""), inf = HUGE_VAL;
  const P przypadki[] = {
      {"MAT", 128, false, nan, "rekord 1, pole E"},                // E of the material
      {"PRZ", 72, true, inf, "rekord 1, pole Jx"},                 // Jx of the section
      {"WES", 8, true, -inf, "rekord 1, pole x"},                  // x of the first node
      {"SKU", 12, false, nan, "rekord 1, pole P[2]"},              // PY of the point force
      {"WAR", 52, false, inf, "rekord 1, pole Grawitacja[1]"},     // gravity factor X of the case
      {"BES", 48 + 4, false, nan, "rekord 2, pole Mnoznik"},       // load multiplier of the second bar
  };
  for (const P& p : przypadki) {
    SCOPED_TRACE(p.plik);
    FolderTestu folder;
    Belka("T", 4, 10);
    const std::string nazwa = std::string("T.") + p.plik;
    ASSERT_TRUE(testy::ZapiszLiczbeWPliku(nazwa, p.offset, p.wartosc, p.podwojna));
    const test::WynikProgramu w = test::UruchomKalder6(
        {"T"}, "program Kalder6\nclick TFormSolver.ButtonLicz\nanswer \"Plik: " + nazwa + ", " + p.miejsce + "\" OK\n");
    EXPECT_EQ(w.kod, 0) << w.bledy;
    for (const char* r : {"T.PRS", "T.SWB", "T.SWR"}) EXPECT_FALSE(folder.Istnieje(r)) << r;
  }
}

// Script lines whose numbers do not fit: the script's own error (code 3),
// not an abort.
TEST(Skrypt, LiczbyPozaZakresem) {
  FolderTestu folder;
  Belka("T", 4, 10);
  for (const char* linia : {"wheel TFormSolver 99999999999999999999", "mouse TFormSolver click 99999999999 1",
                            "wait 99999999999999"}) {
    SCOPED_TRACE(linia);
    const test::WynikProgramu w = test::UruchomKalder6({"T"}, std::string("program Kalder6\n") + linia + "\n");
    EXPECT_EQ(w.kod, 3) << w.bledy;
    EXPECT_NE(w.bledy.find("QD6_SCRIPT"), std::string::npos) << w.bledy;
  }
}

}  // namespace
}  // namespace qd6::kalder
