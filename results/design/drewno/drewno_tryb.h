#pragma once
// The timber design mode of the results window, apart from its drawing and
// its menus: the entry of the mode, the check of every bar of the design
// material at all its places (the utilisation map), the capacity of one
// place, the overloaded bars and the state of the timber menu.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "results/wyniki.h"

namespace qd6::wyniki {

// The check of every bar of the design material: fills WykorzystanieMiejsc,
// PrzekrojSprawdzony, RodzajSilPreta and KlasyTrwaniaPreta. False, after
// "Przekrój drewniany nie jest zdefiniowany", when a section could not be
// read; the bars of such sections stay at 0.
bool SprawdzPrzekrojDrewniany(Wyniki& w);

// The utilisation of all places of bar `pret` of length L (0 for bars
// without intermediate places in models other than trusses).
bool NosnoscPretaDrewnianego(Wyniki& w, std::int32_t pret, double L);

// The utilisation of the place in hand: the max set's check, and the min
// set's when it holds forces.
double NosnoscMiejscaDrewna(Wyniki& w, std::int32_t pret);

// The entry of the timber mode (the design button with a timber material):
// the strengths of a timber "Inne", the envelope rule of the design, the
// assumptions (`zalozenia` runs the assumptions dialog and tells whether it
// was accepted) unless the mode is on, and the first check of all bars.
// False when the assumptions were cancelled or no timber section was
// found ("Brak przekrojów drewnianych").
bool WejdzWTrybDrewna(Wyniki& w, const std::function<bool()>& zalozenia);

// The bars with a place whose utilisation exceeds 1, in bar order.
std::vector<std::int32_t> PretyPrzeciazone(const Wyniki& w);
// The largest utilisation and its place (-1 when nothing was designed).
double NajwiekszeWykorzystanie(Wyniki& w, std::int32_t& miejsce);

// What the results window tells the timber menu.
struct TWarunkiMenuDrewna {
  bool PelneMenu = false;          // the "M" button is down
  bool FragmentJedenPrzekroj = false;
  bool OdczytyNosnosci = false;    // the read-out list holds capacity read-outs
  bool OdczytyDanych = false;      // ... timber data read-outs
  bool DaneStarejListy = false;    // the data of the old-style list exist
  bool TylkoScisZaznaczone = false, TylkoRozZaznaczone = false;
};
// Which items of the timber menu are shown (and the captions of the saved
// analyses).
struct TMenuDrewna {
  bool TylkoScis = false, TylkoRoz = false, AllPrety = false, AllPretyZaznacz = false;
  bool Przedzialy = false, OdczytNo = false, OdczytDanych = false, ListaNo = false;
  bool PokazOdczytyNo = false, UsunOdczyty = false, PokazOdczytyDr = false;
  bool StaraLista = false, ListaWymiarowania = false, DrugieDr = false, StareMiejsca = false;
  std::vector<std::string> Analizy;
};
TMenuDrewna MenuDrewna(const Wyniki& w, const TWarunkiMenuDrewna& warunki);

}  // namespace qd6::wyniki
