#pragma once
// The window side of the beams of a plate: "Belka w płycie" (a plate
// without beam types yet) and "Nowa belka.." start a new type in the
// dialog "Belka w płycie" and then pick its places (elements marked as they
// are, or the elements along a straight or arc axis made as wide as the
// web); "Pokaż belki" fills the beam elements on the sketch; "Usuń wybrane
// miejsca" takes the beam marks off picked elements; "Pokaż belki po
// kolei" steps through the types in their dialog.
#include <cstdint>
#include <vector>

#include "editor/siatka/parametry.h"
#include "ui/canvas.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/menu.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

class BelkiPlytyOkna {
 public:
  // `podmenu` is "Belki w płycie" of the plane-element menu.
  BelkiPlytyOkna(Edytor& e, TFormDane& okno, ui::MenuItem& podmenu);

  ui::MenuItem BelkaWPlycie;
  ui::MenuItem BelkiPokaz;
  ui::MenuItem BelkaWPlaskim;
  ui::MenuItem UsunBelkiP;
  ui::MenuItem BelkiPoKolei;
  // "Czytaj dane belki" and its "Pokaż odczyty".
  ui::MenuItem CzytajDaneB;
  ui::MenuItem PokazOdczytyB;

  // The items as the menu opens: `plyta` a plate with "M" down, `liczba`
  // the types in .BLP.
  void Widocznosc(bool plyta, int liczba);
  // "Pokaż belki" ticked or not (all beams shown, or none), the sketch
  // repainted.
  void Pokaz(bool pokaz);
  // The pick of the current beam's places, in its way: the axis (straight
  // or arc) or the elements.
  void WyborMiejscBelki();
  // The main window's list panel "Belki" beside the beam-data dialog: one
  // line "n.name" per type of .BLP, line n selected; nothing without
  // .BLP. ListaBelek(0) hides it.
  void ListaBelek(int n);

 private:
  Edytor& e_;
  TFormDane& okno_;

  void NowaBelka();
  // "Więcej możliwości": the beam-placement dialog, then the pick of the
  // way chosen there.
  void SposobBelki();
  // "Nowa belka" of the pick menu while a beam's places are picked: the
  // next type started.
  void NowaBelkaWWyborze();
  // The pick of the axis of new elements (two nodes, three on an arc, the
  // centre of a ring) and the strip built on it.
  void BelkaNaOsi();
  // The strip made: the edges shown, close nodes merged, the files written
  // with an undo step, the sketch repainted.
  void PoBelceNaOsi();
  // "Krawędziowa": the pick of a plate edge (two nodes, or three on an arc)
  // and the edge beam beyond it.
  void Krawedziowa();
  // "Przez podział pasma": a picked strip of quadrilaterals takes the beam
  // and is cut lengthwise along its axis.
  void PodzialPasma();
  // "Pokaż belki po kolei": the types one after another in their dialog.
  void PoKolei();
  // "Czytaj dane belki": the options dialog (unless not to be asked), then
  // a pick of beam elements, each labelled with its beam's data.
  void OdczytBelek();
  void UsunMiejscaBelek();
  // The elements and nodes written with an undo step, the pick cleared and
  // the sketch repainted.
  void ZapiszMiejsca();
};

// "Odczyt belek w płycie": what the read-out of beams shows.
class TFormCzytajBelki : public ui::Form {
 public:
  ui::CheckBox CheckBoxNumer{this, "CheckBoxNumer"};
  ui::CheckBox CheckBoxOpis{this, "CheckBoxOpis"};
  ui::CheckBox CheckBoxWysokosc{this, "CheckBoxWysokosc"};
  ui::CheckBox CheckBoxSzerokosc{this, "CheckBoxSzerokosc"};
  ui::CheckBox CheckBoxPolka{this, "CheckBoxPolka"};
  ui::CheckBox CheckBoxLico{this, "CheckBoxLico"};
  ui::CheckBox CheckBoxSkrocone{this, "CheckBoxSkrocone"};
  ui::CheckBox CheckBoxNiePytaj{this, "CheckBoxNiePytaj"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};

  explicit TFormCzytajBelki(TOpcjeOdczytuBelek& o);

 private:
  TOpcjeOdczytuBelek& o_;
};

// The labels of the beam read-outs: for each read-out of a shown element
// with a beam, its type's name (with the number first when asked), height,
// web and flange widths and flush side, each unless hidden.
void RysujOdczytyBelek(Edytor& e, ui::Canvas& c);

// The plane elements of a beam filled on the sketch: every shown element
// with a web width when `belka` is -1, those of type `belka` otherwise.
// The sketch draws them while the current beam is not 0 ("Pokaż belki"
// sets -1, a type's own dialog its number). With one type, pictures and
// prints hatch its elements and write the type's description at the top
// left; the screen, while "Pokaż belki po kolei" runs, names the type
// ("  Belka nr n  ") or says that no element has it.
void RysujOpisyBelek(Edytor& e, ui::Canvas& c, std::int32_t belka, int szerokosc, int wysokosc);

}  // namespace qd6::edytor
