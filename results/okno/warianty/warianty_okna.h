#pragma once
// The variants part of the results window, WariantyOkna: the variant menu
// ("Wariant": the code of the design loads, the value kinds, the added
// variants defined, listed and deleted, the EN combinations), the envelope
// menu ("Obwiednia": its modes, shapes, leading components and attribute
// sets), the load cases of a derived task, stepping through variants, the
// derived analyses of "Nielin" and the envelope's components at a place.
// It is owned by the main window (TFormWyniki::Warianty) and reaches the
// window's controls, the shown variant's refresh and the pick modes through
// the window it was built with; it uses no other part.
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/menu.h"

namespace qd6::wyniki {

struct Wyniki;
class TFormWyniki;

class WariantyOkna {
 public:
  WariantyOkna(Wyniki& w, TFormWyniki& okno);
  ~WariantyOkna();
  Wyniki& w_;
  TFormWyniki& Okno;
  // The window as the parent of the menus.
  ui::Form& Forma;

  // The variant menu.
  ui::PopupMenu PopupMenuWariant{&Forma, "PopupMenuWariant"};
  ui::MenuItem WgPNB{&PopupMenuWariant, "WgPNB", "Wg PN-B"};
  ui::MenuItem WgPNEN{&PopupMenuWariant, "WgPNEN", "Wg PN-EN"};
  ui::MenuItem WyborWariantu{&PopupMenuWariant, "WyborWariantu", "Wybór wariantu.."};
  ui::MenuItem NumerWar{&PopupMenuWariant, "NumerWar", "Numer wariantu.."};
  ui::MenuItem ObliczenWar{&PopupMenuWariant, "ObliczenWar", "Obliczeniowe"};
  ui::MenuItem CharakterWar{&PopupMenuWariant, "CharakterWar", "Charakterystyczne"};
  ui::MenuItem WspDynamiczny{&PopupMenuWariant, "WspDynamiczny", "Wsp.dynamiczny"};
  ui::MenuItem MnoznikObc{&PopupMenuWariant, "MnoznikObc", "Mnożnik obc.."};
  ui::MenuItem ListaMnoznikow{&PopupMenuWariant, "ListaMnoznikow", "Lista mnożników"};
  ui::MenuItem ListaSumSil{&PopupMenuWariant, "ListaSumSil", "Sumy sił"};
  ui::MenuItem DefinicjaDodanego{&PopupMenuWariant, "DefinicjaDodanego", "Definiuj dodany"};
  ui::MenuItem ListaSkladnikow{&PopupMenuWariant, "ListaSkladnikow", "Lista składników"};
  ui::MenuItem UsunAllDodane{&PopupMenuWariant, "UsunAllDodane", "Usuń wszystkie dod."};
  ui::MenuItem UsunAktualWar{&PopupMenuWariant, "UsunAktualWar", "Usuń aktualny"};
  // The envelope menu.
  ui::PopupMenu PopupMenuObwiednia{&Forma, "PopupMenuObwiednia"};
  // The load cases of a derived (non-linear) task, filled when it opens.
  ui::PopupMenu PopupMenuWarNielin{&Forma, "PopupMenuWarNielin"};
  std::vector<std::unique_ptr<ui::MenuItem>> PozycjeWarNielin;
  ui::MenuItem RazemObw{&PopupMenuObwiednia, "RazemObw", "Pokaż razem"};
  ui::MenuItem MinObw{&PopupMenuObwiednia, "MinObw", "Tylko minimum"};
  ui::MenuItem MaxObw{&PopupMenuObwiednia, "MaxObw", "Tylko maximum"};
  ui::MenuItem CharakterObw{&PopupMenuObwiednia, "CharakterObw", "Charakterystyczne"};
  ui::MenuItem ObliczenObw{&PopupMenuObwiednia, "ObliczenObw", "Obliczeniowe"};
  ui::MenuItem WspJednoczesnosci{&PopupMenuObwiednia, "WspJednoczesnosci", "Wsp.jednoczesności"};
  ui::MenuItem AutomatEN{&PopupMenuObwiednia, "AutomatEN", "Automat wg EN"};
  ui::MenuItem WyborKombEN{&PopupMenuObwiednia, "WyborKombEN", "Wybór z komb.EN"};
  ui::MenuItem SumujObw{&PopupMenuObwiednia, "SumujObw", "Sumowanie"};
  ui::MenuItem WyborObw{&PopupMenuObwiednia, "WyborObw", "Wybór ze stałych"};
  ui::MenuItem AtrybutyObw{&PopupMenuObwiednia, "AtrybutyObw", "Atrybuty.."};
  ui::MenuItem ZestawAtryb{&PopupMenuObwiednia, "ZestawAtryb", "Zestaw atrybutów"};
  ui::MenuItem UsunZestawy{&PopupMenuObwiednia, "UsunZestawy", "Usuń zestawy"};
  ui::MenuItem KombinacjeEN{&PopupMenuObwiednia, "KombinacjeEN", "Kombinacje wg EN"};
  ui::MenuItem UsunKombinacje{&PopupMenuObwiednia, "UsunKombinacje", "Usuń kombinacje"};
  ui::MenuItem ObcNaDol{&PopupMenuObwiednia, "ObcNaDol", "Niższa kondygnacja"};

  // ---- variants and envelopes ----
  void PokazMenuWariantu();
  // After "Wariant" or "Obwiednia" ended the running mode: a crack layer
  // still on gives way to the bare model, without free edges and without
  // the crack pattern; repainted when asked.
  void ModelBezRys(bool przerysuj);
  // "Wariant" of an iterative task: its variants with the linear variants
  // they were made of, when the task was made from a linear one (.DEO).
  void WariantZadaniaPochodnego();
  // An entry "n.v.name" of the derived task's variant menu: variant n shown
  // with the components of linear variant v.
  void WybierzWariantZMenu(ui::MenuItem* pozycja);
  void WybierzWariantDodany(ui::MenuItem* pozycja);
  void PokazSkladowe(ui::MenuItem* pozycja);
  void DefiniujWariantDodany();
  void OtworzKombinacjeEN();
  void UsunKombinacjeEN();
  void UsunDodane(bool wszystkie);
  void PokazMenuObwiedni();
  void WybierzZestawAtrybutow(ui::MenuItem* pozycja);
  bool UsunZestawyAtrybutow(bool pytaj);
  void UpDownNrWarClick(ui::UDBtnType przycisk);
  void WybierzKodWariantow(ui::MenuItem& pozycja);
  void ZmienTrybObwiedni(ui::MenuItem& pozycja);
  void ZmienKsztaltObwiedni(ui::MenuItem& pozycja);
  // "Wsp.jednoczesności": the simultaneity coefficients of summation on or
  // off, kept in the task header.
  void WspJednoczesnosciClick();
  // A leading component of an envelope: its header byte, then the envelope
  // shown again by it.
  void UstawWiodaca(int bajt, std::uint8_t skladowa, ui::MenuItem* pozycja);
  // ---- derived analyses ----
  // The dialog of the derived analyses (TFormNielin) and, when accepted,
  // the derived task made and made current (this window's task name and
  // folder follow it); its result is also left in
  // Rysunek.ZadaniePochodneUtworzone. The caller starts the program that
  // takes the task.
  bool WybierzPrzypadekPochodny();
  // SpeedButtonNielin by its caption: "Nielin/Iter" offers its two derived
  // analyses in PopupMenuNielin; the others open the dialog in their form.
  void PodlaczPrzyciskNielin();
  void SpeedButtonNielinClick();
  void PrzypadekPochodnyZMenu(bool wymianaPodloza);
  // ---- the envelope's components at one place (skladniki_obwiedni_okna.cpp) ----
  // "Składniki obwiedni" after an envelope read-out of bar forces.
  void ListaWariantowObwiedni();
};

}  // namespace qd6::wyniki
