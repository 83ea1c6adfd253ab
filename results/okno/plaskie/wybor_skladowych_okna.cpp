// The component choice kept for the read-outs and lists of a layer: each
// click on a component item of the deflection, plate moment, membrane
// force, transverse force or surface stress menu rebuilds the layer's
// read-out record from the checks of its items. With "M" down a choice of
// several components made in the read-out dialog survives the click; with
// "M" up the record is also kept as the last choice of the plain menu.
#include <algorithm>
#include <array>
#include <initializer_list>

#include "results/okno/menu_ugiec_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/plaskie/plaskie_odczyty_okna.h"
#include "results/okno/plaskie/plaskie_okna.h"

namespace qd6::wyniki {

namespace {

// The record rebuilt from the items in the order of its component flags (a
// null item is a slot left clear); `kopia` (may be null) follows it while
// "M" is up.
void Wybierz(TOpcjeOdczytu& o, TOpcjeOdczytu* kopia, bool M, std::initializer_list<const ui::MenuItem*> pozycje) {
  if (M) {
    std::size_t wybrane = 0;
    for (std::size_t k = 0; k < pozycje.size(); ++k) wybrane += o.Pola[k] != 0;
    if (wybrane != 1) return;
  }
  o = {};
  std::size_t k = 0;
  for (const ui::MenuItem* p : pozycje) o.Pola[k++] = p && p->Checked() ? 1 : 0;
  if (!M && kopia) *kopia = o;
}

}  // namespace

void PlaskieOkna::WybierzSkladoweUgiec() {
  Wyniki& w = w_;
  // A new component shows every plane element on the map again.
  w.FiltrZakresuPlaskich.assign(w.ElementyPlaskie.size(), 1);
  Wybierz(w.Listy.OpcjeOdczytuUgiec, nullptr, Okno.SpeedButtonMenu.Down(), {&Okno.MenuUgiec->XUg, &Okno.MenuUgiec->YUg, &Okno.MenuUgiec->ZUg, &Okno.MenuUgiec->XxUg, &Okno.MenuUgiec->YyUg, &Okno.MenuUgiec->ZzUg});
}

void PlaskieOkna::WybierzSkladoweMomentow() {
  if (!Okno.Powierzchnie) return;
  const MenuWarstwyPlaskiej& m = Okno.Powierzchnie->Mom;
  TStanList& l = w_.Listy;
  Wybierz(l.OpcjeOdczytuMomentow, &l.ZapamietaneSkladoweMomentow, Okno.SpeedButtonMenu.Down(),
          {m.Pozycja("momX"), m.Pozycja("momY"), m.Pozycja("momS"), m.Pozycja("mom1"), m.Pozycja("mom2")});
}

void PlaskieOkna::WybierzSkladoweTarczowe() {
  if (!Okno.Powierzchnie) return;
  const MenuWarstwyPlaskiej& m = Okno.Powierzchnie->Tar;
  TStanList& l = w_.Listy;
  Wybierz(l.OpcjeOdczytuTarczowych, &l.ZapamietaneSkladoweTarczowe, Okno.SpeedButtonMenu.Down(),
          {m.Pozycja("nxTar"), m.Pozycja("nyTar"), m.Pozycja("nxyTar"), m.Pozycja("n1Tar"), m.Pozycja("n2Tar")});
}

void PlaskieOkna::WybierzSkladowePoprzeczne() {
  if (!Okno.Powierzchnie) return;
  const MenuWarstwyPlaskiej& m = Okno.Powierzchnie->Tnace;
  TStanList& l = w_.Listy;
  Wybierz(l.OpcjeOdczytuPoprzecznych, &l.ZapamietaneSkladowePoprzeczne, Okno.SpeedButtonMenu.Down(),
          {m.Pozycja("qXT"), m.Pozycja("qYT"), m.Pozycja("TauT")});
}

void PlaskieOkna::WybierzSkladoweNaprezen() {
  if (!Okno.Powierzchnie) return;
  const MenuWarstwyPlaskiej& m = Okno.Powierzchnie->Sig;
  TStanList& l = w_.Listy;
  // Slot 7 has no component of its own.
  Wybierz(l.OpcjeOdczytuNaprezenPlaskich, &l.ZapamietaneSkladoweNaprezen, Okno.SpeedButtonMenu.Down(),
          {m.Pozycja("sigmaX"), m.Pozycja("sigmaY"), m.Pozycja("sigmaZ"), m.Pozycja("tauXY"), m.Pozycja("sigma1"),
           m.Pozycja("sigma2"), nullptr, m.Pozycja("tauMax"), m.Pozycja("Reduk"), m.Pozycja("TauGruntu"),
           m.Pozycja("Poslizg")});
}

// The reinforcement layers of the read-outs: a wall's (or a shell's in its
// membrane state) two directions, a plate's (or a shell's in bending) two
// bottom and two top layers, from the layer switches the menu checks show.
void PlaskieOkna::WybierzWarstwyZbrojenia() {
  std::array<bool, 4>& r = w_.Plaskie.WybraneWarstwyZbrojenia;
  if (Okno.SpeedButtonMenu.Down() && std::count(r.begin(), r.end(), true) != 1) return;
  r = {};
  const TMenuZelbetu& m = w_.ZelbetPlyt.Menu;
  const TypModeluZadania t = w_.TypModelu();
  const bool powloka = t == TypModeluZadania::Powloka;
  if (t == TypModeluZadania::Tarcza || (powloka && m.StanTarczowy))
    r = {m.TarczaX, m.TarczaY, false, false};
  else if (t == TypModeluZadania::Plyta || (powloka && m.StanPlytowy))
    r = {m.PlytaDX, m.PlytaDY, m.PlytaGX, m.PlytaGY};
}

}  // namespace qd6::wyniki
