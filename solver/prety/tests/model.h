#pragma once
// A small bar model written through the record layer into a private test
// folder, and the whole road of a linear static run through it: node
// tables, element stage, load routines, band assembly and solution, result
// files. Tests read the result files back.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_solvera.h"
#include "common/rekordy_wynikow.h"
#include "solver/agregacja.h"
#include "solver/plaskie/macierze_plaskie.h"
#include "solver/plik_roboczy.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/prety/dane_pretow.h"
#include "solver/prety/macierze_podpor.h"
#include "solver/prety/macierze_pretow.h"
#include "solver/prety/sily_wezlow.h"
#include "solver/prety/wyniki_schematu.h"
#include "solver/rozklad.h"
#include "solver/tablice_wezlow.h"

namespace qd6::kalder::test {

// A window that records the messages and answers with the first button.
class OknoTestu : public OknoObliczen {
 public:
  std::vector<std::string> komunikaty;
  bool Komunikat(const std::string& tytul, const std::string& tekst, const std::string& linia2, const std::string&,
                 const std::string&) override {
    komunikaty.push_back(tytul + ": " + tekst + (linia2.empty() ? "" : " / " + linia2));
    return false;  // "Nie" to questions: no list windows in tests
  }
};

// Makes and enters QD6_TEST_WORK_DIR/<grupa>/<suite>.<test>, empty.
class Folder {
 public:
  explicit Folder(const std::string& grupa = "prety") {
    poprzedni_ = std::filesystem::current_path();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string nazwa = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : nazwa)
      if (c == '/') c = '_';
    sciezka_ = std::filesystem::path(QD6_TEST_WORK_DIR) / grupa / nazwa;
    std::filesystem::remove_all(sciezka_);
    std::filesystem::create_directories(sciezka_);
    std::filesystem::current_path(sciezka_);
  }
  ~Folder() { std::filesystem::current_path(poprzedni_); }
  bool Istnieje(const std::string& n) const { return std::filesystem::exists(sciezka_ / n); }

 private:
  std::filesystem::path poprzedni_, sciezka_;
};

struct Model {
  int typ = 4;
  struct Wezel {
    double x, y, z;
    std::array<std::int32_t, 6> rownania{};  // 0 = eliminated
  };
  std::vector<Wezel> wezly;
  std::vector<TDaneSolveraBES> prety;
  std::vector<TMaterial> materialy;
  std::vector<TPrzekroj> przekroje;
  std::vector<TTypPodpory> typy;
  std::vector<TPodpora> podpory;
  std::vector<TOpisPodpory> ptx;
  std::vector<TUkladWezla> kiw;
  std::vector<TDaneSolveraPLS> plaskie;
  std::vector<TGrubosc> grubosci;
  int schematy = 1;
  int rownania = 0;

  // A node with the given free directions (1 = has an equation): new
  // equations are numbered on.
  int DodajWezel(double x, double y, double z, std::array<int, 6> wolne) {
    Wezel w{x, y, z, {}};
    for (int c = 0; c < 6; ++c)
      if (wolne[c]) w.rownania[c] = ++rownania;
    wezly.push_back(w);
    return static_cast<int>(wezly.size());
  }
  // A node that shares the translations of node `z` and has its own
  // rotations (a hinge).
  int DodajPrzegub(int z, std::array<int, 3> obroty) {
    Wezel w = wezly[z - 1];
    for (int c = 0; c < 3; ++c) w.rownania[3 + c] = obroty[c] ? ++rownania : 0;
    wezly.push_back(w);
    return static_cast<int>(wezly.size());
  }
  int DodajMaterial(double E_MPa, double ni, double gamma = 0) {
    TMaterial m{};
    m.E = static_cast<float>(E_MPa);
    m.Ni = static_cast<float>(ni);
    m.CiezarObjetosciowy = static_cast<float>(gamma);
    m.Rodzaj = 4;
    materialy.push_back(m);
    return static_cast<int>(materialy.size());
  }
  // Section in cm2 and cm4.
  int DodajPrzekroj(double A, double Jx, double Jy, double Jz, double Ay = 0, double Az = 0, double obwod = 0) {
    TPrzekroj p{};
    p.A = A, p.Jx = Jx, p.Jy = Jy, p.Jz = Jz, p.Ay = Ay, p.Az = Az, p.Obwod = obwod;
    przekroje.push_back(p);
    return static_cast<int>(przekroje.size());
  }
  int DodajPret(int w1, int w2, int mat, int prz, int kodOsi = 0) {
    TDaneSolveraBES b{};
    b.Pret = static_cast<std::int32_t>(prety.size() + 1);
    b.Mnoznik = 1.0f;
    b.Dane.Wezel1 = w1;
    b.Dane.Wezel2 = w2;
    b.Dane.Material = static_cast<std::uint8_t>(mat);
    b.Dane.Przekroj = static_cast<std::uint8_t>(prz);
    b.Dane.KodOsi = static_cast<std::uint8_t>(kodOsi);
    prety.push_back(b);
    return b.Pret;
  }
  int DodajTyp(std::uint8_t rodzaj, std::array<float, 6> sztywnosci = {}) {
    TTypPodpory t{};
    t.Rodzaj = rodzaj;
    for (int c = 0; c < 6; ++c) t.Sztywnosci[c] = sztywnosci[c];
    typy.push_back(t);
    return static_cast<int>(typy.size());
  }
  // A support of type t at node w holding the flagged directions (which
  // carry the node's equations).
  void DodajPodpore(int w, int t, std::array<int, 6> trzyma) {
    TPodpora p{};
    p.Wezel = w;
    p.Typ = static_cast<std::uint8_t>(t);
    for (int c = 0; c < 6; ++c) p.Stopnie[c] = static_cast<std::uint8_t>(trzyma[c]);
    podpory.push_back(p);
  }

  template <class T>
  static void Zapisz(const std::string& roz, const std::vector<T>& v) {
    if (v.empty()) return;
    ASSERT_EQ(PlikZadania("T." + roz, sizeof(T)).ZapiszWszystkie(v), StanPliku::Ok) << roz;
  }

  // Writes the task files of the model.
  void ZapiszPliki(TNaglowekZadania& h) const {
    h.TypModelu = static_cast<std::uint8_t>(typ);
    h.LiczbaWezlow = static_cast<std::int32_t>(wezly.size());
    h.LiczbaWezlowSolvera = static_cast<std::int32_t>(wezly.size());
    h.LiczbaPretow = static_cast<std::int32_t>(prety.size());
    h.LiczbaPretowSolvera = static_cast<std::int32_t>(prety.size());
    h.LiczbaPodpor = static_cast<std::int32_t>(podpory.size());
    h.LiczbaPlaskich = h.LiczbaPlaskichSolvera = static_cast<std::int32_t>(plaskie.size());
    h.LiczbaSchematow = schematy;
    h.LiczbaRownan = rownania;
    std::vector<TDaneSolveraWES> wes;
    std::vector<TDaneSolveraNUR> nur;
    for (std::size_t i = 0; i < wezly.size(); ++i) {
      TDaneSolveraWES w{};
      w.Wezel = static_cast<std::int32_t>(i + 1);
      w.x = wezly[i].x, w.y = wezly[i].y, w.z = wezly[i].z;
      wes.push_back(w);
      TDaneSolveraNUR n{};
      for (int c = 0; c < 6; ++c) n.Rownania[c] = wezly[i].rownania[c];
      nur.push_back(n);
    }
    Zapisz("WES", wes);
    Zapisz("NUR", nur);
    Zapisz("BES", prety);
    Zapisz("MAT", materialy);
    Zapisz("PRZ", przekroje);
    Zapisz("TYP", typy);
    Zapisz("POD", podpory);
    Zapisz("PTX", ptx);
    Zapisz("KIW", kiw);
    Zapisz("PLS", plaskie);
    Zapisz("GRU", grubosci);
    TNaglowekZadania kopia = h;
    ASSERT_EQ(ZapiszNaglowekZadania(PlikZadania("T.OGL", 528), kopia), StanPliku::Ok);
  }
};

// The results of a run.
struct Wyniki {
  std::vector<TWynikSchematu> prs;
  std::vector<TWynikPreta> swb;
  std::vector<TWynikReakcji> swr;
  std::vector<TWynikDodatkowy> swz;
  std::vector<std::array<float, 6>> sumy;
  int wezly = 0, prety = 0, podpory = 0;
  // Displacement of node n (1-based), component c (0..5), case v.
  double U(int n, int c, int v = 1) const { return prs[static_cast<std::size_t>(v - 1) * wezly + n - 1].Przemieszczenia[c]; }
  const TWynikPreta& Pret(int b, int v = 1) const { return swb[static_cast<std::size_t>(v - 1) * prety + b - 1]; }
  const TWynikReakcji& Reakcja(int p, int v = 1) const { return swr[static_cast<std::size_t>(v - 1) * podpory + p - 1]; }
  // Sum of the reactions along component c (0..5) in case v.
  double SumaReakcji(int c, int v = 1) const {
    double s = 0;
    for (int p = 1; p <= podpory; ++p) s += Reakcja(p, v).Reakcje[c];
    return s;
  }
};

// Loads of case v; the routine adds them through `o`.
using Obciazenia = std::function<void(Solver& s, ObciazeniaSchematu& o, int v)>;

// The start of a run of the model as task "T" on the solver state `s`: the
// model's files written (the general record then changed by `naglowek`),
// the node tables, then `stan` (may set the run state), case 1 current and
// no elements yet; false when a stage stopped.
inline bool PoczatekPrzebiegu(Solver& s, Model& m, OknoObliczen& okno,
                              const std::function<void(TNaglowekZadania&)>& naglowek,
                              const std::function<void(Solver&)>& stan) {
  UstawZadanie(s, "T");
  s.okno = &okno;
  s.rownania.pamiec = 1ull << 30;
  m.ZapiszPliki(s.Naglowek());
  if (naglowek) {
    naglowek(s.Naglowek());
    EXPECT_EQ(ZapiszNaglowekZadania(PlikZadania("T.OGL", 528), s.Naglowek()), StanPliku::Ok);
  }
  if (!PrzygotujTabliceWezlow(s)) return false;
  ZliczPodpory(s);
  if (stan) stan(s);
  s.BiezacySchemat = 1;
  UstawStanSchematu(s);
  s.elementy = ElementyPrzebiegu{};
  s.rownania.BAND = 0;
  return true;
}

// After the element stages: the loads of every case through `obc`, band
// assembly and solution, the result files; false when a stage stopped.
inline bool ObciazeniaIRozwiazanie(Solver& s, const Model& m, const Obciazenia& obc) {
  ObciazeniaSchematu o;
  {
    PlikRoboczy silWez;
    if (!silWez.Utworz(s.PlikTymczasowy("SilWez.$$$"), tymczasowe::SilWez)) return false;
    for (int v = 1; v <= m.schematy; ++v) {
      o.Przygotuj(static_cast<int>(m.wezly.size()), m.schematy);
      UstawWspolczynnikiSchematu(o, m.schematy, v);
      if (obc) obc(s, o, v);
      if (!ZapiszSilyWezlow(s, o, v, silWez)) return false;
    }
  }
  ZapiszSumySchematow(s, o, m.schematy);
  s.rownania.NRHS = m.schematy;
  s.BiezacySchemat = 1;
  if (!AgregujMacierzSztywnosci(s)) return false;
  const int status = RozkladMacierzy(s.rownania, s.Kontekst(), s.Okno()).Kod();
  if (status > 0) return false;
  if (!ZapiszPrzemieszczenia(s, m.schematy)) return false;
  if (!WynikiSchematu(s, status, m.schematy)) return false;
  return true;
}

// The load sums of every case from T.SUM (six singles a case).
inline void CzytajSumy(std::vector<std::array<float, 6>>& sumy) {
  std::vector<std::uint8_t> b;
  EXPECT_NE(PlikZadania("T.SUM", 24).CzytajSurowe(b), StanPliku::Zniszczony);
  sumy.resize(b.size() / 24);
  if (!sumy.empty()) std::memcpy(sumy.data(), b.data(), b.size());
}

// Runs the model as a linear static run of all its cases in one pass.
inline bool Uruchom(Model& m, Wyniki& w, const Obciazenia& obc, OknoTestu* okno = nullptr,
                    const std::function<void(TNaglowekZadania&)>& naglowek = {}) {
  static OknoTestu domyslne;
  Solver& s = NowyStanSolvera();
  if (!PoczatekPrzebiegu(s, m, okno ? *okno : domyslne, naglowek, {})) return false;
  if (!MacierzePretow(s)) return false;
  if (!m.plaskie.empty() && (m.typ == 7 || m.typ == 8) && !MacierzeTarczy(s)) return false;
  if (s.Naglowek().LiczbaPodpor > 0 || !m.ptx.empty())
    if (!MacierzePodpor(s)) return false;
  if (PlikZadania("T.WGR", sizeof(TWarstwaPodloza)).Istnieje()) {
    if (!MacierzPodloza(s)) return false;
  } else {
    s.Naglowek().LiczbaSprezynPodloza = 0;
  }
  if (!PrzygotujPodpory(s)) return false;
  if (!ObciazeniaIRozwiazanie(s, m, obc)) return false;

  w.wezly = static_cast<int>(m.wezly.size());
  w.prety = static_cast<int>(m.prety.size());
  w.podpory = s.Naglowek().Solver324 + s.LiczbaPTX;
  EXPECT_NE(PlikZadania("T.PRS", sizeof(TWynikSchematu)).CzytajWszystkie(w.prs), StanPliku::Zniszczony);
  EXPECT_NE(PlikZadania("T.SWB", sizeof(TWynikPreta)).CzytajWszystkie(w.swb), StanPliku::Zniszczony);
  EXPECT_NE(PlikZadania("T.SWR", sizeof(TWynikReakcji)).CzytajWszystkie(w.swr), StanPliku::Zniszczony);
  EXPECT_NE(PlikZadania("T.SWZ", sizeof(TWynikDodatkowy)).CzytajWszystkie(w.swz), StanPliku::Zniszczony);
  CzytajSumy(w.sumy);
  s.UsunPlikiTymczasowe();
  return true;
}

// Load files written through the record layer.
inline void ZapiszSily(const std::vector<TSilaSkupiona>& v) { Model::Zapisz("SKU", v); }
inline TSilaSkupiona Sila(int wezel, std::array<float, 3> P, std::array<float, 3> M = {}, int schemat = 1) {
  TSilaSkupiona r{};
  r.Wezel = wezel;
  r.Schemat = schemat;
  for (int c = 0; c < 3; ++c) r.P[c] = P[c], r.M[c] = M[c];
  return r;
}
inline TTypLinii TypLinii(std::uint8_t rodzaj, std::array<float, 3> poczatek, std::array<float, 3> koniec) {
  TTypLinii t{};
  t.Rodzaj = rodzaj;
  for (int c = 0; c < 3; ++c) t.PoczatekSily[c] = poczatek[c], t.KoniecSily[c] = koniec[c];
  return t;
}
inline TObcLiniowe Liniowe(int pret, int typ, int schemat = 1, float p1 = 0, float p2 = 1) {
  TObcLiniowe r{};
  r.Element = pret;
  r.Schemat = schemat;
  r.Typ = typ;
  r.Pozycja1 = p1;
  r.Pozycja2 = p2;
  return r;
}

}  // namespace qd6::kalder::test
