#pragma once
// The soil layer ("Grunt") of the results window on the plates of the road
// tests: the soil data dialog answered whenever it opens, the soil menu's
// items, and the stresses of the cells read back.
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "komunikaty/okno_formatu.h"

#include "results/grunt/dialog_danych_gruntu.h"
#include "results/okno/grunt/grunt_okna.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/okno/tests/porady_listy.h"

namespace qd6::droga {

class GruntWOknie : public PlytaWOknie {
 protected:
  // The soil data dialog answered by `odpowiedz` whenever it opens; any
  // other window as before.
  void OdpowiadajDanymGruntu(std::function<void(wyniki::TFormDaneGrunt&)> odpowiedz) {
    auto stary = ui::App().ModalHandler;
    ui::App().ModalHandler = [stary, odpowiedz](ui::Form& f) {
      auto* d = dynamic_cast<wyniki::TFormDaneGrunt*>(&f);
      if (!d) return stary(f);
      odpowiedz(*d);
    };
  }
  // The dialog set to an area, a mesh and a depth, stresses shown.
  void Dane(const std::string& x, const std::string& y, const std::string& oczko, const std::string& h) {
    OdpowiadajDanymGruntu([=](wyniki::TFormDaneGrunt& d) {
      d.RadioButtonSigma.SetChecked(true);
      d.EditX.SetText(x);
      d.EditY.SetText(y);
      d.EditOczko.SetText(oczko);
      d.EditH.SetText(h);
      d.ButtonOK.Click();
    });
  }
  wyniki::GruntOkna& G() { return *okno->Grunt; }
  ui::MenuItem& Pozycja(const std::string& n) { return *G().Gr.Pozycja(n); }
  // The stresses of the cells times their area.
  double SumaNaprezen() {
    const wyniki::Wyniki& w = wyniki::Stan();
    const double A = w.NaglowekZadania.SzerokoscGruntu / w.Grunt.Nx * (w.NaglowekZadania.WysokoscGruntu / w.Grunt.Ny);
    double s = 0;
    for (double v : w.Grunt.WartosciKomorek) s += v * A;
    return s;
  }
  bool Napis(const std::string& t) {
    for (const std::string& x : Rysunek().Texts())
      if (x == t) return true;
    return false;
  }
  // Every list window that opens gets three decimals by its "Format", is
  // saved through "Zapisz" (the n-th list as "grunt" n) and closed with
  // OK (by its close box with `zamknijOkno`); its lines read back, its
  // "Numer" box noted.
  void ZapisujListy() {
    auto stary = ui::App().ModalHandler;
    ui::App().ModalHandler = [this, stary](ui::Form& f) {
      if (auto* d = dynamic_cast<TFormFormatLiczb*>(&f)) {
        d->RadioButtonSt.Click();
        d->ComboBoxMiejsc.SetItemIndex(3);
        d->RadioButtonPr.Click();
        d->ButtonOK.Click();
        return;
      }
      auto* l = dynamic_cast<wyniki::TFormListy*>(&f);
      if (!l) return stary(f);
      ++listy;
      numerWidoczny = l->CheckBoxNumery.Visible();
      // "Format": three decimals with a comma for the lists.
      l->SpeedButtonFormat.Click();
      zapisane = wyniki::LinieZapisanejListy(*l, (folder_ / ("grunt" + std::to_string(listy))).string());
      if (zamknijOkno)
        l->SetModalResult(ui::mrCancel);  // the close box
      else
        l->ButtonOK.Click();
    };
  }
  bool zamknijOkno = false;
  // The saved list's caption, headings and the words of its lines.
  std::string Podpis() const { return zapisane.size() > 5 ? zapisane[5] : ""; }
  std::vector<std::string> Naglowki() const { return zapisane.size() > 6 ? Slowa(zapisane[6]) : std::vector<std::string>{}; }
  std::vector<std::vector<std::string>> Wiersze() const {
    std::vector<std::vector<std::string>> v;
    for (std::size_t i = 7; i < zapisane.size(); ++i)
      if (!Slowa(zapisane[i]).empty()) v.push_back(Slowa(zapisane[i]));
    return v;
  }
  // The additional vertical stress at depth z under grid node n by the
  // point-load solution of the half-space: each soil load P (downwards
  // negative) of the plate's nodes gives −3 P z³ / (2π R⁵) at a point; the
  // node takes the mean of the centres of the cells around it (h = 1 m).
  static double Boussinesq(std::int32_t n, double z) {
    const wyniki::Wyniki& w = wyniki::Stan();
    const auto& W = w.WspolrzedneWezlow.at(static_cast<std::size_t>(n - 1));
    double s = 0;
    int ile = 0;
    for (double dx : {-0.5, 0.5})
      for (double dy : {-0.5, 0.5}) {
        const double x = W[0] + dx, y = W[1] + dy;
        if (x < -12 || x > 18 || y < -12 || y > 18) continue;
        ++ile;
        for (const auto& o : w.Grunt.Obciazenia) {
          const double R = std::sqrt((x - o.x) * (x - o.x) + (y - o.y) * (y - o.y) + z * z);
          s += -3 * o.P * z * z * z / (2 * std::numbers::pi * std::pow(R, 5));
        }
      }
    return s / ile;
  }
  // The lines of a list of `ile` grid nodes in a row from node `pierwszy`
  // (1 m apart): numbered 1, 2, ..., with `kolumny` words, the last the
  // node's stress at 2 m by the point-load sums.
  static void NaprezeniaWierszy(const std::vector<std::vector<std::string>>& wiersze, std::int32_t pierwszy,
                                std::size_t ile, std::size_t kolumny) {
    ASSERT_EQ(wiersze.size(), ile);
    for (std::size_t i = 0; i < ile; ++i) {
      SCOPED_TRACE(i);
      ASSERT_EQ(wiersze[i].size(), kolumny);
      EXPECT_EQ(wiersze[i][0], std::to_string(i + 1));
      const double s = Boussinesq(pierwszy + static_cast<std::int32_t>(i), 2);
      ASSERT_GT(s, 1);
      EXPECT_NEAR(Liczba(wiersze[i].back()), s, 5e-4 * s + 5e-4);
    }
  }
  // The screen point of grid node n.
  static ui::TPoint Wezel(std::int32_t n) { return wyniki::Stan().Rysunek.PunktyEkranu.at(static_cast<std::size_t>(n - 1)); }
  int listy = 0;
  bool numerWidoczny = true;
  std::vector<std::string> zapisane;
};

}  // namespace qd6::droga
