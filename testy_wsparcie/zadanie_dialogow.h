#pragma once
// The results-program task of a test (zadanie_wynikow.h) for the results
// program's dialogs: fresh dialog settings, the prompter hidden, and the
// load-case variants, envelopes and typing the dialogs are tested with.
#include <utility>

#include "komunikaty/komunikat_sufler.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/obwiednia.h"
#include "results/warianty.h"
#include "testy_wsparcie/zadanie_wynikow.h"

namespace qd6::wyniki::testy {

class ZadanieDialogow : public ZadanieWynikow {
 protected:
  void SetUp() override {
    ZadanieWynikow::SetUp();
    NoweOtoczenieDialogow(Stan());
    Stan().Sufler.PokazSuflera = false;
    Stan().NaglowekZadania.LiczbaMinimalna = 1e-6f;
  }

  // The task's variants in .WAR (and the EN factors in .AEN when given),
  // read into the store as the program reads them.
  void Warianty(const std::vector<TSchematObciazen>& war, const std::vector<TWspolczynnikiEN>& aen = {}) {
    Stan().NaglowekZadania.LiczbaSchematow = static_cast<std::int32_t>(war.size());
    Zapisz("WAR", war);
    if (!aen.empty()) Zapisz("AEN", aen);
    CzytajAtrybutyWariantow(Stan());
    wiadomosci.clear();
  }

  // The store read again from the files, as after the next opening.
  void CzytajPonownie() {
    Stan().SchematyWariantow.clear();
    Stan().MnoznikiWariantowEN.clear();
    CzytajAtrybutyWariantow(Stan());
  }

  // A "Sumowanie" envelope of one component over the given values.
  std::pair<double, double> Sumowanie(const std::vector<double>& wartosci) {
    Wyniki& s = Stan();
    s.Menu.SumujObw = true;
    s.Menu.AutomatEN = s.Menu.WyborObw = s.Menu.WyborKombEN = false;
    s.Menu.ObliczenObw = true;
    s.Menu.CharakterObw = false;
    s.AtrybutWyboru = 1;
    s.WartosciWariantow.assign(wartosci.size(), Wektor8{});
    for (std::size_t v = 0; v < wartosci.size(); ++v) s.WartosciWariantow[v][0] = wartosci[v];
    Wektor8 mx{}, mn{};
    PoliczObwiednie(Stan(), 1, 0, mx, mn);
    return {mx[0], mn[0]};
  }

  // Types the characters into the control as a user does.
  static void Pisz(ui::WinControl& c, const std::string& tekst) {
    for (char ch : tekst) c.OwnerForm()->PressKey(&c, 0, 0, static_cast<unsigned char>(ch));
  }
};

}  // namespace qd6::wyniki::testy
