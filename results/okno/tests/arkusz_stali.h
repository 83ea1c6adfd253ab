#pragma once
// A steel sheet of two shell elements solved by the real Kalder6 and read
// by the results program, for the tests of the results window on it.
#include <array>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/rekordy_solvera.h"
#include "results/czytanie_zadania.h"
#include "results/design/kalkulator/tests/zadanie_kalkulatora.h"
#include "results/design/stal/stal_powloka.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/wymiarowanie_testowe.h"

namespace qd6::wyniki::testy {

class ArkuszStali : public zelbet::test::ZadanieKalkulatora {
 protected:
  // A steel sheet 2 m long and 1 m high in the XZ plane, 10 mm thick, of
  // two square elements (model type 10, E = 210000 MPa, ν as given): nodes
  // 1, 2, 3 along its foot, 4, 5, 6 along its top; supports, load cases and
  // forces as given, bars as given; solved and opened.
  void Arkusz(double nu, std::vector<TPodpora> podpory, std::vector<TSchematObciazen> schematy,
              std::vector<TSilaSkupiona> sily, std::vector<TPret> prety = {}) {
    Wlasciwosci(210000, nu, 0, 100, 1000, 1000, 1000);
    std::vector<TMaterial> mat;
    ASSERT_EQ(P().MAT.CzytajWszystkie(mat), StanPliku::Ok);
    mat.at(0).Rodzaj = TRodzajMaterialu::Stal;
    mat.at(0).Nazwa.Ustaw("Stal");
    ASSERT_EQ(P().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
    TGrubosc g{};
    g.h = 0.01;
    ASSERT_EQ(P().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(DodajWlasciwosci());
    std::vector<TWezel> wezly;
    for (int j = 0; j <= 1; ++j)
      for (int i = 0; i <= 2; ++i) wezly.push_back({1.0 * i, 0, 1.0 * j});
    std::vector<TElementPlaski> plaskie{Plaski(1, 2, 5, 4), Plaski(2, 3, 6, 5)};
    Elementy(prety, plaskie);
    Zapisz(10, wezly, prety, plaskie, podpory);
    for (TSchematObciazen& s : schematy) {
      s.SilySkupione = 1;
      s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1.0f;
    }
    Schematy(schematy);
    ASSERT_EQ(P().SKU.ZapiszWszystkie(sily), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
    ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  }
  // Hooks of fixtures with more materials, sections or thicknesses: the
  // property files once the one steel, section and 10 mm thickness are
  // written, and the elements before they are stored.
  virtual void DodajWlasciwosci() {}
  virtual void Elementy(std::vector<TPret>&, std::vector<TElementPlaski>&) {}
  // The left edge (nodes 1 and 4) held along X, node 1 also along Z, every
  // node out of its plane and in its plane's turn.
  static std::vector<TPodpora> PodporyRozciagania() {
    std::vector<TPodpora> podpory{Podpora(1, 1, {0, 1, 2, 3, 4, 5}), Podpora(4, 1, {0, 1, 3, 4, 5})};
    for (int n : {2, 3, 5, 6}) podpory.push_back(Podpora(n, 1, {1, 3, 4, 5}));
    return podpory;
  }
  static TSchematObciazen Przypadek(std::uint8_t atrybut) {
    TSchematObciazen s = Schemat();
    s.Atrybut = atrybut;
    return s;
  }
  // ν = 0.3 and F = 100 kN along +X shared by the right edge's nodes 3 and
  // 6: the sheet is in uniform tension σx = F/(b·t) = 100/(1·0.01) = 10000
  // kPa = 10 MPa, σz = τ = 0, and no bending.
  void Blacha() {
    ASSERT_NO_FATAL_FAILURE(
        Arkusz(0.3, PodporyRozciagania(), {Przypadek(Staly)}, {Sila(3, {50, 0, 0}), Sila(6, {50, 0, 0})}));
  }
  // The steel-shell data dialog answered with its defaults and the load
  // multiplier 1, counted.
  void DaneMiejscaZMnoznikiemJeden() {
    akcje["TFormStalPow"] = [this](ui::Form& form) {
      ++dialogiDanych;
      auto& d = static_cast<TFormStalPow&>(form);
      d.EditMnoz.SetText("1");
      d.ButtonOK.Click();
    };
  }
  int dialogiDanych = 0;
  std::vector<TDaneStaliPowloki> Stp() {
    std::vector<TDaneStaliPowloki> r;
    EXPECT_EQ(PlikZadania((folder_ / "Test.STP").string(), sizeof(TDaneStaliPowloki)).CzytajWszystkie(r), StanPliku::Ok);
    return r;
  }
  std::vector<TDaneSolveraPLS> Pls() {
    std::vector<TDaneSolveraPLS> r;
    EXPECT_EQ(PlikZadania((folder_ / "Test.PLS").string(), sizeof(TDaneSolveraPLS)).CzytajWszystkie(r), StanPliku::Ok);
    return r;
  }
};

// The sheet in the results window, for the tests of its fragments.
class FragmentyArkusza : public ArkuszStali {
 protected:
  TFormWyniki& F() { return *okno_; }
  FragmentyOkna& M() { return *okno_->Fragmenty; }
  // The positions in the results program of the model's node, bar and
  // plane element n.
  static std::int32_t Poz(const std::vector<std::int32_t>& indeksy, int n) {
    return indeksy.at(static_cast<std::size_t>(n));
  }
  // The model's nodes shown.
  std::set<int> Wezly() {
    std::set<int> s;
    const Wyniki& w = Stan();
    for (int n = 1; n <= 6; ++n)
      if (w.WidoczneWezly.at(static_cast<std::size_t>(Poz(w.IndeksyWezlow, n) - 1))) s.insert(n);
    return s;
  }
  std::string PanelFragmentu() { return F().StatusBar1.Panels.at(6).Text; }
  // The sheet under its tension with the bars 3–6 and 1–4, solved and
  // opened in the results window.
  void ArkuszZPretami() {
    ASSERT_NO_FATAL_FAILURE(Arkusz(0.3, PodporyRozciagania(), {Przypadek(Staly)},
                                   {Sila(3, {50, 0, 0}), Sila(6, {50, 0, 0})}, {Pret(3, 6), Pret(1, 4)}));
    okno_ = OtworzOkno(folder_);
  }
  // What is shown: bar 3–6, bar 1–4, the left element, the right element.
  std::array<bool, 4> Pokazane() {
    const Wyniki& w = Stan();
    return {PretWidoczny(w, Poz(w.IndeksyPretow, 1)), PretWidoczny(w, Poz(w.IndeksyPretow, 2)),
            ElementPlaskiWidoczny(w, Poz(w.IndeksyPlaskich, 1)), ElementPlaskiWidoczny(w, Poz(w.IndeksyPlaskich, 2))};
  }
  // A steel shell sheet 0.01 m thick (E = 210 GPa, ν = 0.3, no weight) with
  // one support type of each kind given (1 ordinary, 3 a column).
  void BlachaPowloki(const std::vector<std::uint8_t>& rodzajePodpor) {
    Wlasciwosci(210000, 0.3, 0, 100, 1000, 1000, 1000);
    std::vector<TMaterial> mat;
    ASSERT_EQ(P().MAT.CzytajWszystkie(mat), StanPliku::Ok);
    mat.at(0).Rodzaj = TRodzajMaterialu::Stal;
    ASSERT_EQ(P().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
    TGrubosc g{};
    g.h = 0.01;
    ASSERT_EQ(P().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
    std::vector<TTypPodpory> typy(rodzajePodpor.size());
    for (std::size_t i = 0; i < typy.size(); ++i) typy[i].Rodzaj = static_cast<TRodzajPodpory>(rodzajePodpor[i]);
    ASSERT_EQ(P().TYP.ZapiszWszystkie(typy), StanPliku::Ok);
  }
  // One permanent case of factors 1 with the one point force, solved and
  // opened in the results window.
  void SilaIOkno(const TSilaSkupiona& sila) {
    TSchematObciazen st = Schemat();
    st.Atrybut = Staly;
    st.SilySkupione = 1;
    st.Mnoznik[0] = st.Mnoznik[1] = st.Mnoznik[2] = 1.0f;
    Schematy({st});
    ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{sila}), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
    ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
    okno_ = OtworzOkno(folder_);
  }
  // "Fragment" and the item of its menu, offered.
  void Menu(ui::MenuItem FragmentyOkna::*pozycja) {
    F().SpeedButtonFragment.Click();
    ASSERT_TRUE((M().*pozycja).Visible());
    (M().*pozycja).Click();
  }
  std::unique_ptr<TFormWyniki> okno_;
};

// The sheet of FragmentyArkusza with two element groups in .GRP: group 1
// "Lewa" holds the bar 3–6 and the left element, group 2 "Prawa" the right
// element; the bar 1–4 has none.
class ArkuszZGrupami : public FragmentyArkusza {
 protected:
  void SetUp() override {
    ArkuszStali::SetUp();
    ASSERT_NO_FATAL_FAILURE(ArkuszZPretami());
  }
  void DodajWlasciwosci() override {
    std::vector<TNazwaGrupy> g(2);
    g[0].Nazwa.Ustaw("Lewa");
    g[1].Nazwa.Ustaw("Prawa");
    ASSERT_EQ(P().GRP.ZapiszWszystkie(g), StanPliku::Ok);
  }
  void Elementy(std::vector<TPret>& prety, std::vector<TElementPlaski>& plaskie) override {
    prety.at(0).Grupa = 1;
    plaskie.at(0).Grupa = 1;
    plaskie.at(1).Grupa = 2;
  }
};

}  // namespace qd6::wyniki::testy
