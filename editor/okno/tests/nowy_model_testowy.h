#pragma once
// Fixture of the new-model tests: an empty task of a model type as a new
// task is created, the real Tobrin6 and Kalder6 run by script, the task's
// records read back.
#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "editor/okno/tests/okno_testowe.h"
#include "platform/kodowanie.h"
#include "platform/tests/uruchom_program.h"

namespace qd6::edytor::test {

class NowyModel : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    // The calculate command starts a stand-in solver from the family's
    // program folder; the test runs the real one itself.
    ASSERT_NO_FATAL_FAILURE(ProgramyZastepcze());
  }
  // An empty task of the model type, as a new task is created: the general
  // record alone.
  void NoweZadanie(int typ) {
    TNaglowekZadania h{};
    h.TypModelu = static_cast<std::uint8_t>(typ);
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  }
  int Uruchom(const std::string& program, const std::string& skrypt) {
    wynik_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/" + program, {"Test"}, folder_.string(),
                                   "program " + program + "\n" + skrypt);
    return wynik_.Kod;
  }
  // A text file of the task's folder in code page 1250, as the model's
  // text files are prepared outside; its path.
  std::string Zapisz(const std::string& nazwa, const std::string& tresc) {
    const std::string p = (folder_ / nazwa).string();
    std::ofstream(p, std::ios::binary) << platform::Utf8NaCp1250(tresc);
    return p;
  }
  TNaglowekZadania Naglowek() {
    TNaglowekZadania h{};
    EXPECT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    return h;
  }
  template <class T>
  std::vector<T> Rekordy(const PlikZadania& p) {
    std::vector<T> v;
    if (p.Istnieje()) {
      EXPECT_EQ(p.CzytajWszystkie(v), StanPliku::Ok);
    }
    return v;
  }
  std::vector<std::uint8_t> Bajty(const std::string& ext) {
    std::ifstream f(Plik(ext), std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(f), {});
  }
  // The steel and the section of the beam tests: E = 200000 MPa, A = 100
  // cm2, J = 3000 cm4 about both axes, 1000 cm4 in torsion.
  static TMaterial Stal() {
    TMaterial m{};
    m.Rodzaj = TRodzajMaterialu::Inny;
    m.E = 200000;
    m.Ni = 0.3f;
    return m;
  }
  static TPrzekroj Przekroj() {
    TPrzekroj s{};
    s.A = 100, s.Jx = 1000, s.Jy = 3000, s.Jz = 3000;
    return s;
  }
  // What the property and load commands leave for a model of one material
  // and one section on every bar: one permanent load case of a uniform load
  // q (kN/m, global axes) on the bars listed, with the counts in the general
  // record. `sily` adds the point forces of the case.
  void WlasciwosciIObciazenie(const TMaterial& m, const TPrzekroj& s, std::array<float, 3> q,
                              const std::vector<int>& obciazone, const std::vector<TSilaSkupiona>& sily = {}) {
    PlikiZadania& p = E().Pliki();
    ASSERT_EQ(p.MAT.ZapiszWszystkie(std::vector<TMaterial>{m}), StanPliku::Ok);
    ASSERT_EQ(p.PRZ.ZapiszWszystkie(std::vector<TPrzekroj>{s}), StanPliku::Ok);
    auto prety = Rekordy<TPret>(p.BEL);
    for (TPret& b : prety) b.Material = b.Przekroj = 1;
    ASSERT_EQ(p.BEL.ZapiszWszystkie(prety), StanPliku::Ok);
    TSchematObciazen w{};
    w.LinioweNaPretach = obciazone.empty() ? 0 : 1;
    w.SilySkupione = sily.empty() ? 0 : 1;
    w.Atrybut = Staly;
    ASSERT_EQ(p.WAR.ZapiszWszystkie(std::vector<TSchematObciazen>{w}), StanPliku::Ok);
    TTypLinii t{};
    t.Rodzaj = TRodzajLinii::rlCiezar;
    for (int c = 0; c < 3; ++c) t.PoczatekSily[c] = t.KoniecSily[c] = q[c];
    if (!obciazone.empty()) {
      ASSERT_EQ(p.TYL.ZapiszWszystkie(std::vector<TTypLinii>{t}), StanPliku::Ok);
    }
    std::vector<TObcLiniowe> lib;
    for (int b : obciazone) {
      TObcLiniowe l{};
      l.Element = b;
      l.Schemat = 1;
      l.Typ = 1;
      l.Pozycja2 = 1;
      lib.push_back(l);
    }
    if (!lib.empty()) {
      ASSERT_EQ(p.LIB.ZapiszWszystkie(lib), StanPliku::Ok);
    }
    if (!sily.empty()) {
      ASSERT_EQ(p.SKU.ZapiszWszystkie(sily), StanPliku::Ok);
    }
    TNaglowekZadania h = Naglowek();
    h.LiczbaSchematow = 1;
    h.AktualnySchemat = 1;
    h.LiczbaPodpor = static_cast<std::int32_t>(p.POD.LiczbaRekordow());
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(p.OGL, h), StanPliku::Ok);
  }
  // The supports (rigid, the degrees listed, on the nodes for which `na` is
  // true) and one permanent case of the model's own weight along `g` (none
  // when `g` is nil: an empty case for the loads the test lays).
  template <class F>
  void PodporyICiezar(F na, std::vector<int> stopnie, std::array<float, 3> g) {
    PlikiZadania& p = E().Pliki();
    TTypPodpory t{};
    t.Rodzaj = TRodzajPodpory::Sztywna;
    for (int c : stopnie) t.Stopnie[c] = 1;
    ASSERT_EQ(p.TYP.ZapiszWszystkie(std::vector<TTypPodpory>{t}), StanPliku::Ok);
    const auto w = Rekordy<TWezel>(p.WEZ);
    std::vector<TPodpora> pod;
    for (std::size_t i = 0; i < w.size(); ++i)
      if (na(w[i])) {
        TPodpora q{};
        q.Wezel = static_cast<std::int32_t>(i + 1);
        q.Typ = 1;
        for (int c : stopnie) q.Stopnie[c] = 1;
        pod.push_back(q);
      }
    ASSERT_FALSE(pod.empty());
    ASSERT_EQ(p.POD.ZapiszWszystkie(pod), StanPliku::Ok);
    TSchematObciazen s{};
    s.Atrybut = Staly;
    s.Mnoznik[0] = 1.35f, s.Mnoznik[1] = s.Mnoznik[2] = 1.0f;
    for (int c = 0; c < 3; ++c) s.Grawitacja[c] = g[c];
    ASSERT_EQ(p.WAR.ZapiszWszystkie(std::vector<TSchematObciazen>{s}), StanPliku::Ok);
    TNaglowekZadania h = Naglowek();
    h.LiczbaSchematow = 1;
    h.AktualnySchemat = 1;
    h.LiczbaPodpor = static_cast<std::int32_t>(pod.size());
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(p.OGL, h), StanPliku::Ok);
  }
  // "Obliczenia" in the editor (`przed`: what the user does before it,
  // `opcje`: after it), then the solver as the editor starts it.
  void Oblicz(const std::string& przed = "", const std::string& opcje = "") {
    ASSERT_EQ(Uruchom("Tobrin6", przed + "click TFormDane.SpeedButtonOblicz\n"
                                 "answer \"Nie ma obciążenia ciężarem własnym\" OK\n" + opcje),
              0)
        << wynik_.Bledy;
    ASSERT_EQ(Uruchom("Kalder6", "click TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
  }
  testy::WynikProgramu wynik_;
};

}  // namespace qd6::edytor::test
