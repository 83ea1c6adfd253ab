#pragma once
// The whole road of a bar model: the model written through the editor's
// store, the derived files written by the editor's calculate command, the
// real Kalder6 program run headless in the task folder with "Licz" clicked by
// a script, the result files read back through the record layer.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/rejestr.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_solvera.h"
#include "common/rekordy_wynikow.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "editor/obliczenia/tests/model_testowy.h"
#include "solver/tests/droga/wyniki.h"
#include "solver/przebieg/tests/pomocnicze.h"

namespace qd6::droga {

namespace fs = std::filesystem;

// A rigid support enters the solver as a spring of this stiffness (kN/m,
// kNm/rad); hand solutions that count its compliance use the same value.
inline constexpr double kSztywny = 1e10;

class TestDrogi : public edytor::test::TestObliczen {
 protected:
  void SetUp() override {
    TestObliczen::SetUp();
    poprzedni_ = fs::current_path();
    // One settings store for the editor and the solver, in the test's folder;
    // the program folder of every family holds stand-ins of the results
    // program and the editor that record how they were started.
    ::setenv("QD6_REGISTRY", (folder_ / "rejestr.ini").c_str(), 1);
    qd6::test::PodstawProgramyZastepcze(folder_);
  }
  void TearDown() override {
    fs::current_path(poprzedni_);
    TestObliczen::TearDown();
  }

  // Material (E in MPa, unit weight kN/m3), section (cm2, cm4), support
  // types: 1 rigid, then the elastic ones given (kN/mm, kNm/degree).
  void Wlasciwosci(double E, double ni, double gamma, double A, double Jx, double Jy, double Jz,
                   std::vector<std::array<float, 6>> sprezyste = {}) {
    TMaterial m{};
    m.Rodzaj = TRodzajMaterialu::Inny;
    m.E = static_cast<float>(E);
    m.Ni = static_cast<float>(ni);
    m.CiezarObjetosciowy = static_cast<float>(gamma);
    EXPECT_EQ(P().MAT.ZapiszWszystkie(std::vector<TMaterial>{m}), StanPliku::Ok);
    TPrzekroj s{};
    s.A = A, s.Jx = Jx, s.Jy = Jy, s.Jz = Jz;
    EXPECT_EQ(P().PRZ.ZapiszWszystkie(std::vector<TPrzekroj>{s}), StanPliku::Ok);
    std::vector<TTypPodpory> typy(1);
    typy[0].Rodzaj = TRodzajPodpory::Sztywna;
    for (const auto& k : sprezyste) {
      TTypPodpory t{};
      t.Rodzaj = TRodzajPodpory::Podatna;
      for (int c = 0; c < 6; ++c) t.Sztywnosci[c] = k[c];
      typy.push_back(t);
    }
    EXPECT_EQ(P().TYP.ZapiszWszystkie(typy), StanPliku::Ok);
  }
  // The material (E in MPa, nu) of a reinforced-concrete plate, of the
  // European-code concrete kind, and its one thickness h (m).
  void PlytaBetonowa(double E, double ni, double h) {
    Wlasciwosci(E, ni, 0, 100, 1000, 1000, 1000);
    std::vector<TMaterial> mat;
    ASSERT_EQ(P().MAT.CzytajWszystkie(mat), StanPliku::Ok);
    mat.at(0).Rodzaj = TRodzajMaterialu::BetonEN;
    EXPECT_EQ(P().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
    TGrubosc g{};
    g.h = h;
    EXPECT_EQ(P().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
  }
  // A record of ".NPD" at `wezel`, active, whose direction `kierunek`
  // (0 .. 5) is one-sided: released while its reaction is below 0.
  static TPodporaNieliniowa PodporaJednostronna(std::int32_t wezel, int kierunek) {
    TPodporaNieliniowa n{};
    n.Wezel = wezel;
    n.Obecna = 1;
    n.Skladowe[kierunek].Skladowa = 1;
    n.Skladowe[kierunek].Jednostronna = 1;
    return n;
  }
  // The same with a gap from `dolna` to `gorna` (mm) in place of the side.
  static TPodporaNieliniowa PodporaZeSzczelina(std::int32_t wezel, int kierunek, float dolna, float gorna) {
    TPodporaNieliniowa n{};
    n.Wezel = wezel;
    n.Obecna = 1;
    n.Skladowe[kierunek].Skladowa = 1;
    n.Skladowe[kierunek].Szczelina = 1;
    n.Skladowe[kierunek].SzczelinaDolna = dolna;
    n.Skladowe[kierunek].SzczelinaGorna = gorna;
    return n;
  }
  // Load cases with their flags set by the caller.
  void Schematy(std::vector<TSchematObciazen> w) {
    for (auto& s : w)
      if (s.Atrybut == 0) s.Atrybut = Staly;
    EXPECT_EQ(P().WAR.ZapiszWszystkie(w), StanPliku::Ok);
    H().LiczbaSchematow = static_cast<std::int32_t>(w.size());
    edytor::ZapiszNaglowekZadania(edytor::StanEdytora());
  }
  static TSchematObciazen Schemat() { return TSchematObciazen{}; }
  static TSilaSkupiona Sila(int wezel, std::array<float, 3> P, std::array<float, 3> M = {}, int schemat = 1) {
    return qd6::test::Sila(wezel, P, M, schemat);
  }
  // A uniform line load (kind 1, global axes, kN/m) on the bars listed.
  void ObciazenieLiniowe(std::array<float, 3> q, std::vector<int> prety, int schemat = 1) {
    TTypLinii t{};
    t.Rodzaj = TRodzajLinii::rlCiezar;
    for (int c = 0; c < 3; ++c) t.PoczatekSily[c] = t.KoniecSily[c] = q[c];
    EXPECT_EQ(P().TYL.ZapiszWszystkie(std::vector<TTypLinii>{t}), StanPliku::Ok);
    std::vector<TObcLiniowe> lib;
    for (int b : prety) {
      TObcLiniowe l{};
      l.Element = b;
      l.Schemat = schemat;
      l.Typ = 1;
      l.Pozycja1 = 0;
      l.Pozycja2 = 1;
      lib.push_back(l);
    }
    EXPECT_EQ(P().LIB.ZapiszWszystkie(lib), StanPliku::Ok);
  }

  // The options dialog of the calculate command: analysis kind `rodzaj` or,
  // with `czestosci` above 0, natural frequencies.
  void OpcjeObliczen(RodzajObliczenZadania rodzaj, int iteracje, const std::string& dokladnosc, int czestosci = 0) {
    edytor::StanEdytora().Obliczenia.Okno.PelneOpcje = [] { return true; };
    edytor::StanEdytora().Obliczenia.Okno.DialogOpcji = [=](edytor::OpcjeObliczen& o) {
      o.Dynamika = czestosci > 0;
      o.LiczbaCzestosci = czestosci;
      o.Rodzaj = rodzaj;
      o.LiczbaIteracji = iteracje;
      o.Dokladnosc = dokladnosc;
      return true;
    };
  }
  // The triangular truss (model type 1, in XZ) of nodes 1 (0,0,0),
  // 2 (4,0,0), 3 (2,0,3), pinned at 1 and held along Z at 2, with material
  // and section of EA = 2e5 kN; the support at 2 one-sided (a type of kind
  // 7, 1000 kN/mm each way) with `podpora`, bar 2 a cable with `ciegno`.
  void KratownicaTrojkatna(bool ciegno, bool podpora) {
    Wlasciwosci(200000, 0.3, 0, 10, 0, 0, 0, {{0, 0, 1000, 0, 0, 1000}});
    std::vector<TTypPodpory> typy;
    ASSERT_EQ(P().TYP.CzytajWszystkie(typy), StanPliku::Ok);
    typy.at(1).Rodzaj = TRodzajPodpory::PodatnaLamana;
    EXPECT_EQ(P().TYP.ZapiszWszystkie(typy), StanPliku::Ok);
    std::vector<TPret> prety{Pret(1, 2), Pret(2, 3), Pret(3, 1)};
    if (ciegno) prety[1].RodzajPreta = 2;
    Zapisz(1, {{0, 0, 0}, {4, 0, 0}, {2, 0, 3}}, prety, {},
           {Podpora(1, 1, {0, 2}), Podpora(2, podpora ? 2 : 1, {2})});
  }

  // Runs the calculate command; it must get as far as starting Kalder6 with
  // the task in its folder.
  void Oblicz() {
    edytor::SprawdzIUruchomSolver(edytor::StanEdytora());
    std::string teksty;
    for (const auto& k : komunikaty_) teksty += k.Linia1 + " / " + k.Linia2 + "\n";
    ASSERT_EQ(starty_.size(), 1u) << teksty;
    EXPECT_NE(starty_[0].program.find("Kalder6"), std::string::npos);
    ASSERT_EQ(starty_[0].arguments, std::vector<std::string>{"Test"});
    ASSERT_EQ(fs::path(starty_[0].workingFolder), folder_);
  }
  // Runs Kalder6 as the editor started it, headless, clicking "Licz";
  // `odpowiedzi` answers the messages the run must show (script lines).
  kalder::test::WynikProgramu Kalder6(const std::string& odpowiedzi = "") {
    fs::current_path(starty_.at(0).workingFolder);
    return kalder::test::UruchomKalder6(starty_[0].arguments,
                                        "program Kalder6\nclick TFormSolver.ButtonLicz\n" + odpowiedzi);
  }
  // The whole road for a model that must solve: the run ends by itself,
  // leaves no temp files and starts the results program on the results
  // (`wyniki`: the static ones, or the mode shapes of a dynamics run).
  void Licz(const std::string& odpowiedzi = "", const std::string& wyniki = "Test.PRS") {
    ASSERT_NO_FATAL_FAILURE(Oblicz());
    const auto w = Kalder6(odpowiedzi);
    ASSERT_EQ(w.kod, 0) << w.bledy;
    EXPECT_EQ(PlikiTymczasowe(), std::vector<std::string>{});
    const std::vector<std::string> start = qd6::test::CzekajNaStartZastepczego(folder_, "Varnel6");
    ASSERT_EQ(start.size(), 2u) << w.bledy;
    EXPECT_EQ(start[0], wyniki);
    EXPECT_EQ(fs::path(start[1]), folder_);
  }
  // A run that Kalder6 stops with the message `komunikat` (answered OK):
  // no results, no iteration records and no temp files are left.
  void KoniecBezWynikow(const std::string& komunikat) {
    const auto k = Kalder6("answer \"" + komunikat + "\" OK\n");
    ASSERT_EQ(k.kod, 0) << k.bledy;
    EXPECT_FALSE(fs::exists(folder_ / "Test.PRS"));
    EXPECT_FALSE(fs::exists(folder_ / "Test.ITE"));
    EXPECT_EQ(PlikiTymczasowe(), std::vector<std::string>{});
  }
  // The leading fields of an ".ITE" line: pass, iterations, last accuracy
  // (-1 when the line has none), and the line without its CR.
  struct LiniaITE {
    int przebieg = 0, iteracje = 0;
    double ostatnia = -1;
    std::string tekst;
  };
  static LiniaITE Rozbierz(std::string linia) {
    if (!linia.empty() && linia.back() == '\r') linia.pop_back();
    LiniaITE w;
    std::istringstream l(linia);
    l >> w.przebieg >> w.iteracje >> w.ostatnia;
    w.tekst = std::move(linia);
    return w;
  }
  // A run of an iterating kind: it waits for "Wyniki", leaves no temp files
  // and writes one ".ITE" line per case, each within the required accuracy.
  void LiczIteracyjnie(double dokladnosc, int liczbaSchematow = 1) {
    ASSERT_NO_FATAL_FAILURE(Oblicz());
    const auto k = Kalder6();
    ASSERT_EQ(k.kod, 0) << k.bledy;
    EXPECT_EQ(PlikiTymczasowe(), std::vector<std::string>{});
    std::ifstream f(folder_ / "Test.ITE");
    for (int v = 1; v <= liczbaSchematow; ++v) {
      std::string linia;
      ASSERT_TRUE(std::getline(f, linia)) << "przypadek " << v;
      const LiniaITE l = Rozbierz(linia);
      EXPECT_EQ(l.przebieg, v);
      EXPECT_GE(l.iteracje, 2);
      EXPECT_GE(l.ostatnia, 0.0);
      EXPECT_LE(l.ostatnia, dokladnosc);
    }
  }
  std::vector<std::string> Start(const std::string& program) const {
    return qd6::test::StartZastepczego(folder_, program);
  }
  std::vector<std::string> PlikiTymczasowe() const { return qd6::test::PlikiTymczasowe(folder_); }
  // The shrinkage data of a plate's derived task as the results program
  // leaves it: one zone of C30/37 (fck 30, fcm 38, fctm 2.9, Ecm 32000 MPa,
  // nu 0.2) of cement class N, long-term data and settings of drying at
  // RH 50 % from day 7 to day 10000, `elementy` element records `e`, and
  // analysis kind 6 with one load case in the general record.
  void DaneSkurczuZadania(const TElementSkurczu& e, int elementy) {
    TZbrojenieObszaru z{};
    z.KlasaCementu = 1;
    z.Poisson = 0.2;
    z.Fctm = 2.9;
    z.Fcm = 38;
    z.Fck = 30;
    z.Ecm = 32000;
    EXPECT_EQ(PlikZadania(Plik("ZBO"), sizeof(z)).ZapiszWszystkie(std::vector<TZbrojenieObszaru>{z}), StanPliku::Ok);
    TRysaPlyty r{};
    r.Trwanie = 1;
    r.Cement = 1;
    r.T0 = 28;
    r.T = 10000;
    r.Wilgotnosc = 50;
    EXPECT_EQ(PlikZadania(Plik("RYP"), sizeof(r)).ZapiszWszystkie(std::vector<TRysaPlyty>{r}), StanPliku::Ok);
    TUstawieniaSkurczu u{};
    u.Wilgotnosc = 50;
    u.WiekBetonu = 10000;
    u.PoczatekWysychania = 7;
    EXPECT_EQ(PlikZadania(Plik("USK"), sizeof(u)).ZapiszWszystkie(std::vector<TUstawieniaSkurczu>{u}), StanPliku::Ok);
    EXPECT_EQ(PlikZadania(Plik("ESK"), sizeof(e)).ZapiszWszystkie(std::vector<TElementSkurczu>(elementy, e)),
              StanPliku::Ok);
    TNaglowekZadania hd = NaglowekZPliku();
    hd.RodzajObliczen = 6;
    hd.LiczbaSchematowPrzyObliczeniach = 1;
    ASSERT_EQ(ZapiszNaglowekZadania(P().OGL, hd), StanPliku::Ok);
  }
  // Elements 1 .. n (bars or plane elements) on Winkler subsoil of the one
  // description `t`.
  void PodlozeWinklera(TPodloze t, int n) {
    H().RodzajPodloza = 3;
    t.Numer = 1;
    EXPECT_EQ(P().TGR.ZapiszWszystkie(std::vector<TPodloze>{t}), StanPliku::Ok);
    std::vector<TPodlozeElementu> egr;
    for (int i = 1; i <= n; ++i) {
      TPodlozeElementu p{};
      p.Element = i;
      p.Opis = 1;
      egr.push_back(p);
    }
    EXPECT_EQ(P().EGR.ZapiszWszystkie(egr), StanPliku::Ok);
  }
  // The deflections w of case 1 by model node, straight from ".PRS" (a
  // model without supports has no reactions to read back).
  std::map<int, double> UgieciaWezlow() const {
    std::vector<TDaneSolveraWES> wes;
    std::vector<TWynikSchematu> prs;
    EXPECT_EQ(PlikZadania((folder_ / "Test.WES").string(), sizeof(TDaneSolveraWES)).CzytajWszystkie(wes), StanPliku::Ok);
    EXPECT_EQ(PlikZadania((folder_ / "Test.PRS").string(), sizeof(TWynikSchematu)).CzytajWszystkie(prs), StanPliku::Ok);
    EXPECT_EQ(prs.size(), wes.size());
    std::map<int, double> w;
    for (std::size_t i = 0; i < wes.size() && i < prs.size(); ++i) w[wes[i].Wezel] = prs[i].Przemieszczenia[2];
    return w;
  }
  // The result files of a finished run; their blocks hold as many records
  // as the general record says the run had nodes, bars and supports, and
  // the model is no longer marked as changed since the results.
  // The numbers of the script's lines done in the current folder, as its
  // progress file beside it keeps them ("run <id>", then one number a line).
  static std::vector<int> WykonaneLinie() {
    std::ifstream f(fs::current_path() / "skrypt.txt.pos");
    std::string run;
    std::getline(f, run);
    std::vector<int> v;
    for (int n; f >> n;) v.push_back(n);
    return v;
  }
  Wyniki Wczytaj(int liczbaSchematow) {
    Wyniki w(folder_, liczbaSchematow);
    const TNaglowekZadania h = NaglowekZPliku();
    EXPECT_EQ(h.ModelZmieniony, 0);
    EXPECT_EQ(static_cast<std::int64_t>(w.wes.size()), h.LiczbaWezlowSolvera);
    EXPECT_EQ(static_cast<std::int64_t>(w.bes.size()), h.LiczbaPretowSolvera);
    EXPECT_EQ(static_cast<std::int64_t>(w.PodporNaSchemat()), h.Solver324);
    return w;
  }

  fs::path poprzedni_;
};

}  // namespace qd6::droga
