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
#include "testy_wsparcie/folder_testu.h"
#include "testy_wsparcie/model_solvera.h"

namespace qd6::kalder::test {

// A window that records the messages and answers with the first button.
class OknoTestu : public OknoObliczen {
 public:
  std::vector<std::string> komunikaty;
  bool Komunikat(const TrescKomunikatu& k) override {
    komunikaty.push_back(k.Naglowek + ": " + k.Linia1 + (k.Linia2.empty() ? "" : " / " + k.Linia2));
    return false;  // "Nie" to questions: no list windows in tests
  }
};

using Folder = qd6::test::FolderTestu;

// A model of the in-process runs: a 3D frame with one load case unless the
// test says otherwise, as task "T".
struct Model : qd6::test::ModelSolvera {
  Model() : ModelSolvera(4, 1) {}
  // Writes the records as the task's file of extension `roz`.
  template <class T>
  static void Zapisz(const std::string& roz, const std::vector<T>& v) {
    if (!v.empty()) qd6::test::ZapiszRekordy("T." + roz, v);
  }
  // Sets the model's counts in the general record `h` and writes the files.
  void ZapiszPliki(TNaglowekZadania& h) const {
    WypelnijNaglowek(h);
    ModelSolvera::ZapiszPliki(h);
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
    for (int v = 1; v <= m.LiczbaSchematow(); ++v) {
      o.Przygotuj(static_cast<int>(m.wezly.size()), m.LiczbaSchematow());
      UstawWspolczynnikiSchematu(o, m.LiczbaSchematow(), v);
      if (obc) obc(s, o, v);
      if (!ZapiszSilyWezlow(s, o, v, silWez)) return false;
    }
  }
  ZapiszSumySchematow(s, o, m.LiczbaSchematow());
  s.rownania.NRHS = m.LiczbaSchematow();
  s.BiezacySchemat = 1;
  if (!AgregujMacierzSztywnosci(s)) return false;
  const int status = RozkladMacierzy(s.rownania, s.Kontekst(), s.Okno()).Kod();
  if (status > 0) return false;
  if (!ZapiszPrzemieszczenia(s, m.LiczbaSchematow())) return false;
  if (!WynikiSchematu(s, status, m.LiczbaSchematow())) return false;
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
using qd6::test::Sila;
inline TTypLinii TypLinii(TRodzajLinii rodzaj, std::array<float, 3> poczatek, std::array<float, 3> koniec) {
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
