#pragma once
// What the support window tests share: running the real programs on the
// task "Test" of the test's folder with a script, and reading the task's
// files back through the record layer.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/rejestr.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/przyklad/rama_przykladowa.h"
#include "editor/okno/tests/okno_testowe.h"
#include "editor/siatka/siatka.h"
#include "platform/tests/uruchom_program.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {

class OknoPodpor : public TestOkna {
 protected:
  int Uruchom(const std::string& program, const std::string& skrypt) {
    wynik_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/" + program, {"Test"}, folder_.string(),
                                   "program " + program + "\n" + skrypt);
    return wynik_.Kod;
  }
  std::string Bajty(const char* rozszerzenie) const {
    std::ifstream p(folder_ / (std::string("Test.") + rozszerzenie), std::ios::binary);
    return {std::istreambuf_iterator<char>(p), {}};
  }
  template <class T>
  std::vector<T> Rekordy(const PlikZadania& p) {
    std::vector<T> v;
    if (p.Istnieje()) {
      EXPECT_EQ(p.CzytajWszystkie(v), StanPliku::Ok);
    }
    return v;
  }
  // The editor's calculate command on a task with no self-weight, then the
  // real Kalder6. Fatal failures stop it.
  void ObliczBezCiezaru() {
    ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.SpeedButtonOblicz\n"
                                 "answer \"Nie ma obciążenia ciężarem własnym\" OK\n"
                                 "click TFormOblicz.ButtonOK\n"),
              0)
        << wynik_.Bledy;
    ASSERT_EQ(Uruchom("Kalder6", "click TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
  }
  static std::string Flagi(const TPodpora& p) {
    std::string s;
    for (int k = 0; k < 6; ++k) s += p.Stopnie[k] ? '1' : '0';
    return s;
  }
  // A space-frame beam along X of `przesla` bars of length `l` (nodes 1..n
  // at x = 0, l, 2l, ...), a square section of side `bok` m of 30 000 MPa
  // with no self-weight, the supports `podpory` and in its one load case
  // the force `Fz` (kN along Z) at node `wezelSily`. Fatal failures stop it.
  void ZapiszBelke(int przesla, double l, double bok, const std::vector<TPodpora>& podpory, std::int32_t wezelSily,
                   float Fz) {
    std::vector<TWezel> w;
    std::vector<std::pair<int, int>> b;
    for (int i = 0; i <= przesla; ++i) w.push_back({l * i, 0, 0});
    for (int i = 1; i <= przesla; ++i) b.push_back({i, i + 1});
    TSilaSkupiona f{};
    f.Wezel = wezelSily, f.Schemat = 1, f.P[2] = Fz;
    ZapiszRame(w, b, bok, podpory, {f});
  }
  // The same for any space frame of nodes `w` and bars `b` under the point
  // forces `sily` of its one load case.
  void ZapiszRame(const std::vector<TWezel>& w, const std::vector<std::pair<int, int>>& b, double bok,
                  const std::vector<TPodpora>& podpory, const std::vector<TSilaSkupiona>& sily) {
    ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", w, b, {}));
    Edytor& e = E();
    PlikiZadania& pl = e.Pliki();
    TNaglowekZadania& h = e.Naglowek();
    ASSERT_EQ(CzytajNaglowekZadania(pl.OGL, h), StanPliku::Ok);
    h.TypModelu = TypModeluZadania::Rama3D;
    h.LiczbaPodpor = static_cast<std::int32_t>(podpory.size());
    ASSERT_EQ(pl.POD.ZapiszWszystkie(podpory), StanPliku::Ok);
    std::vector<TMaterial> m;
    ASSERT_EQ(pl.MAT.CzytajWszystkie(m), StanPliku::Ok);
    m[0].CiezarObjetosciowy = 0;
    ASSERT_EQ(pl.MAT.ZapiszWszystkie(m), StanPliku::Ok);
    std::vector<TPrzekroj> p;
    ASSERT_EQ(pl.PRZ.CzytajWszystkie(p), StanPliku::Ok);
    const double a = bok * 100;  // cm
    p[0].A = a * a;
    p[0].Jx = 0.1406 * a * a * a * a;  // torsion of a square
    p[0].Jy = p[0].Jz = a * a * a * a / 12;
    p[0].LiczbaPunktow = 4;
    const double r = bok * 500;  // mm
    const double rog[4][2] = {{-r, -r}, {r, -r}, {r, r}, {-r, r}};
    for (int k = 0; k < 4; ++k) p[0].Punkty[k][0] = rog[k][0], p[0].Punkty[k][1] = rog[k][1];
    ASSERT_EQ(pl.PRZ.ZapiszWszystkie(p), StanPliku::Ok);
    std::vector<TSchematObciazen> war;
    ASSERT_EQ(pl.WAR.CzytajWszystkie(war), StanPliku::Ok);
    war[0].Grawitacja[2] = 0;
    war[0].SilySkupione = 1;
    ASSERT_EQ(pl.WAR.ZapiszWszystkie(war), StanPliku::Ok);
    ASSERT_EQ(pl.SKU.ZapiszWszystkie(sily), StanPliku::Ok);
    ASSERT_EQ(ZapiszNaglowekZadania(pl.OGL, h), StanPliku::Ok);
  }
  testy::WynikProgramu wynik_;
};

// The task's concrete: one material of the design code `kod`, of class
// `klasa` (1-based in its code's list) and modulus `modul`, MPa.
inline TMaterial BetonZadania(std::uint8_t kod, std::uint8_t klasa, float modul) {
  TMaterial m{};
  m.Nazwa.Ustaw("Beton");
  m.Rodzaj = static_cast<TRodzajMaterialu>(kod);
  m.Klasa = klasa;
  m.E = modul;
  m.Ni = 0.2f;
  return m;
}

// The texts a window's sketch shows when it is drawn again.
inline std::vector<std::string> NapisySzkicu(TFormDane& f) {
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  c.Clear();
  f.Przerysuj();
  return c.Texts();
}
inline bool JestNapis(const std::vector<std::string>& n, const std::string& t) {
  return std::find(n.begin(), n.end(), t) != n.end();
}

// A 2 m x 2 m plate of 0.2 m (E = 30 GPa) meshed at 1 m: nine nodes in the
// XY plane, under 10 kPa in its one load case. A fixture may make it a
// shell model of the same mesh.
class PlytaNaSlupach : public OknoPodpor {
 protected:
  virtual TypModeluZadania Model() const { return Plyta; }
  // The node at (x, y) of the mesh.
  std::int32_t Wezel(double x, double y) {
    const auto& w = E().WspolrzedneWezlow;
    for (std::size_t i = 0; i < w.size(); ++i)
      if (std::fabs(w[i].x - x) < 1e-9 && std::fabs(w[i].y - y) < 1e-9) return static_cast<std::int32_t>(i + 1);
    ADD_FAILURE() << "no node at " << x << ", " << y;
    return 1;
  }
  void SetUp() override {
    OknoPodpor::SetUp();
    ASSERT_NO_FATAL_FAILURE(ProgramyZastepcze());
    for (const char* modul : {"\\PLATE", "\\SHELL"})
      ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + modul, "Miejsce", (folder_ / "bin").string()));
    PlikiZadania& pl = E().Pliki();
    TMaterial m{};
    m.Nazwa.Ustaw("Beton");
    m.E = 30000;
    m.Ni = 0.2f;
    ASSERT_EQ(pl.MAT.ZapiszWszystkie(std::vector<TMaterial>{m}), StanPliku::Ok);
    TGrubosc g{};
    g.h = 0.2;
    ASSERT_EQ(pl.GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
    Edytor& e = E();
    e.LiczbaMaterialow = e.LiczbaGrubosci = 1;
    TNaglowekZadania& h = e.Naglowek();
    h.TypModelu = Model();
    h.OczkoX = h.OczkoY = 1.0f;
    h.Odchylka = 0.01f;
    h.LiczbaMinimalna = 1e-6f;
    h.MiejscaListy = h.MiejscaSzkicu = -1;
    e.Obszary.Obszar.Plaszczyzna = PlaszczyznaObszaru::XY;
    ASSERT_TRUE(SiatkaProstokata(e, 2, 2, 90));
    ASSERT_EQ(e.LiczbaWezlow(), 9);
    TTypObcCiaglego typ{};
    typ.Rodzaj = TRodzajObcCiaglego::rcCisnienie;
    typ.P[0] = -10;
    ASSERT_EQ(pl.TYC.ZapiszWszystkie(std::vector<TTypObcCiaglego>{typ}), StanPliku::Ok);
    std::vector<TCisnienie> cis;
    for (std::int32_t el = 1; el <= e.LiczbaPlaskich(); ++el) {
      TCisnienie c{};
      c.Element = el, c.Schemat = 1, c.Typ = 1;
      cis.push_back(c);
    }
    ASSERT_EQ(pl.CIS.ZapiszWszystkie(cis), StanPliku::Ok);
    TSchematObciazen s{};
    s.Nazwa.Ustaw("Cisnienie");
    s.Ciagle = 1;
    s.Atrybut = 1;
    s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1;
    ASSERT_EQ(pl.WAR.ZapiszWszystkie(std::vector<TSchematObciazen>{s}), StanPliku::Ok);
    h.LiczbaSchematow = 1;
    h.AktualnySchemat = 1;
    ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));
  }
};

}  // namespace qd6::edytor::test
