#pragma once
// What the tests of the critical-force read-out share: small steel models
// (HEB 200 columns, E = 210000 MPa) made in the editor and solved by the
// real Kalder6, the read-out started by "Wyboczenie", a member picked along
// a segment of two nodes, and the closed forms the results are checked
// against.
#include <cmath>
#include <numbers>

#include "results/design/stal/tests/stal_zadanie.h"
#include "results/okno/tests/wymiarowanie_testowe.h"
#include "results/wyboczenie/dialogi_wyboczenia.h"
#include "results/widok.h"

namespace qd6::wyniki::testy {

// The Euler force of a pin-ended bar: π²·E·I/L²/100000 (kN; MPa, cm⁴, m).
inline double Euler(double I, double L) { return std::numbers::pi * std::numbers::pi * 210000 * I / (L * L) / 100000; }

template <class Baza>
class WyboczenieWOknie : public Baza {
 protected:
  // A column of HEB 200 from (0,0,0) up to (0,0,4) in model type `typ`,
  // held at its base by the flags `dol` and at its top by `gora` (none
  // when empty), under 100 kN downward at the top, solved.
  void Kolumna(int typ, std::vector<int> dol, std::vector<int> gora) {
    this->Stal({HEB200()});
    std::vector<TPodpora> podpory{this->Podpora(1, 1, dol)};
    if (!gora.empty()) podpory.push_back(this->Podpora(2, 1, gora));
    this->Zapisz(typ, {{0, 0, 0}, {0, 0, 4}}, {this->Pret(1, 2)}, {}, podpory);
    Obciazenie(2);
  }
  // A two-hinged portal frame: columns HEB 200 of 4 m, beam IPE 300 of
  // 6 m, 100 kN down on the left corner, solved.
  void Rama() {
    this->Stal({HEB200(), IPE300()});
    TPret belka = this->Pret(2, 3);
    belka.Przekroj = 2;
    this->Zapisz(4, {{0, 0, 0}, {0, 0, 4}, {6, 0, 4}, {6, 0, 0}}, {this->Pret(1, 2), belka, this->Pret(3, 4)}, {},
                 {this->Podpora(1, 1, {0, 2}), this->Podpora(4, 1, {0, 2})});
    Obciazenie(2);
  }
  // 100 kN downward at the node, one load case, solved.
  void Obciazenie(int wezel) {
    TSchematObciazen s = this->Schemat();
    s.SilySkupione = 1;
    this->Schematy({s});
    EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{this->Sila(wezel, {0, 0, -100})}),
              StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(this->Licz());
  }
  // The window, its full menu scope on.
  std::unique_ptr<TFormWyniki> Okno() {
    auto f = OtworzOkno(this->folder_);
    if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
    return f;
  }
  static ui::TPoint Wezel(std::int32_t n) { return PunktyWezlowNaRysunku(Stan())[static_cast<std::size_t>(n - 1)]; }
  // The mode dialog answered: its state kept, then "OK" (or "Nowe miejsce").
  void DialogPostaci(bool nowe = false) {
    this->template Akcja<TFormWyboczenie>("TFormWyboczenie", [this, nowe](TFormWyboczenie& d) {
      wynik = Stan().Wyboczenie.WynikWyboczenia;
      wyniki.push_back(wynik);
      grupaPlaszczyzn = d.GroupBox1.Visible();
      podpisy = {d.RadioButtonY.Caption(), d.RadioButtonZ.Caption()};
      if (nowe && wyniki.size() == 1)
        d.SpeedButtonNowe.Click();
      else
        d.ButtonOK.Click();
    });
  }
  TWynikWyboczenia wynik;
  std::vector<TWynikWyboczenia> wyniki;
  bool grupaPlaszczyzn = false;
  std::vector<std::string> podpisy;
};

}  // namespace qd6::wyniki::testy
