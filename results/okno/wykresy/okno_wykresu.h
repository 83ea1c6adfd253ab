#pragma once
// The diagram window: one result component along the line picked on the
// model (value against the distance from the line's first node), with a
// value axis, a distance axis, a dotted grid and the extremes labelled.
// The component and the variant (or the envelope's side) are chosen in the
// window; "Zamknij" drops the lines and closes it. One window at a time; it
// does not wait (the pick of the next line goes on on the main picture).
#include <string>
#include <vector>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/plotna.h"
#include "ui/przyciski.h"
#include "ui/pojemniki.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormWyniki;

class TFormWykres : public ui::Form {
 public:
  ui::Panel Panel1{this, "Panel1"};
  ui::Label LabelSklad{&Panel1, "LabelSklad"};
  ui::ComboBox ComboBoxSklad{&Panel1, "ComboBoxSklad"};
  ui::CheckBox CheckBoxSklad{&Panel1, "CheckBoxSklad"};
  ui::Label LabelWar{&Panel1, "LabelWar"};
  ui::ComboBox ComboBoxWar{&Panel1, "ComboBoxWar"};
  ui::CheckBox CheckBoxWar{&Panel1, "CheckBoxWar"};
  ui::CheckBox CheckBoxOpis{&Panel1, "CheckBoxOpis"};
  ui::CheckBox CheckBoxJedn{&Panel1, "CheckBoxJedn"};
  ui::CheckBox CheckBoxSred{&Panel1, "CheckBoxSred"};
  // The averaging pair apart from the value-kind pair.
  ui::Panel PanelSred{&Panel1, "PanelSred"};
  ui::RadioButton RadioButtonAryt{&PanelSred, "RadioButtonAryt"};
  ui::RadioButton RadioButtonWaga{&PanelSred, "RadioButtonWaga"};
  ui::SpeedButton SpeedButtonLista{&Panel1, "SpeedButtonLista"};
  ui::SpeedButton SpeedButtonRysuj{&Panel1, "SpeedButtonRysuj"};
  ui::RadioButton RadioButtonChar{&Panel1, "RadioButtonChar"};
  ui::RadioButton RadioButtonOblicz{&Panel1, "RadioButtonOblicz"};
  ui::Button ButtonOK{&Panel1, "ButtonOK"};
  ui::Panel PanelRys{this, "PanelRys"};
  ui::PaintBox PaintBox{&PanelRys, "PaintBox"};
  ui::StatusBar StatusBar{this, "StatusBar"};

  TFormWykres(Wyniki& w, TFormWyniki& glowne);

  void FormActivate();
  void ComboBoxSkladChange();
  void ComboBoxWarChange();
  void ButtonOKClick();
  // "Lista": the points of the lines, distance and value, in the list
  // window; the envelope's two lines side by side.
  void SpeedButtonListaClick();
  // "Jednostkowo" (reactions): each reaction over its share of the line,
  // with the mean reaction per metre as a line of its own.
  void CheckBoxJednClick();
  // "Dodaj skład.", "Dodaj wariant": further components or variants laid
  // over the first, each line labelled.
  void CheckBoxSkladClick();
  // "Charakterys."/"Obliczeniowe": the main window's kind of values of the
  // variant or of the envelope, then the lines again.
  void RadioButtonRodzajClick(bool charakterystyczne);
  void CheckBoxWarClick();
  void PrzeliczNaMetr();
  // "Wart.średnia": each line's mean (arithmetic, or weighted by the
  // widths of the line's elements) as a red line of two points; unticked,
  // the means go.
  void CheckBoxSredClick();
  void DodajSrednie();
  void UsunSrednie();
  // "Zadane" of a reinforcement diagram shown only where an element of the
  // line has provided steel in the diagram's direction (unticked otherwise).
  void UstawZadane();

  // "[R]ysuj": the box of the model sketch placed on the diagram by the
  // mouse; the release over the diagram (placed or not) prints it.
  void SpeedButtonRysujClick();
  void PaintBoxMouseMove(int x, int y);
  void PaintBoxMouseUp(int x, int y);
  // The caption dialog, then the printer page or the picture file or the
  // clipboard.
  void DrukujWykres();
  // The diagram as a bitmap of the caption's size on the clipboard or in
  // a BMP or PCX file; false (with a message) when the file cannot be
  // written.
  bool EksportujWykres();
  // The diagram printed at the page's current place (pictures 135 mm
  // apart).
  void DrukujWykresNaStronie();

  // The diagram drawn on canvas c in a rectangle of w x h pixels from the
  // top-left corner; with `opisz` the caption, units and status first.
  void PokazWykres(ui::Canvas& c, int w, int h, bool opisz);
  // The caption, the units of the two axes and the status text.
  void OpiszWykres();
  // The lines built again for the component and the variant chosen.
  void PrzeliczWykres();

  std::string JednostkaOdleglosci, JednostkaWartosci;

  // Where PokazWykres draws: the window, an export bitmap or a printer
  // page (at the picture's offsets, k device pixels per millimetre).
  enum class CelWykresu { Ekran, Eksport, Drukarka };

 private:
  // The texts and the model sketch of a printed or exported diagram.
  void RysujRamkeWydruku(ui::Canvas& c, int w, int h);
  CelWykresu cel_ = CelWykresu::Ekran;
  int lewy_ = 0, gora_ = 0;
  double k_ = 1;
  int gruboscLinii_ = 1;
  // The sketch box placed on the paint box (x < 0: none), the rubber band
  // drawn while it is placed.
  ui::TPoint miejsceSzkicu_{-1, -1};
  ui::TPoint gumka_{-1, -1};

  // The averaging pair is offered (lines of plane-element forces and
  // stresses); components may be overlaid.
  bool SrednieWazone() const;
  bool NakladanieSkladowych() const;
  void RysujWykres() { PokazWykres(PaintBox.Canvas(), PaintBox.Width(), PaintBox.Height(), true); }
  // The component of each item of the component list.
  std::vector<int> skladowe_;
  bool wycisz_ = false;  // the radio buttons are set by the window itself
  TFormWyniki& glowne_;
 private:
  // The state of the results program the dialog reads and changes.
  Wyniki& w_;
};

// The diagram window of the pick of diagram lines: opened when none is
// open, then shown with the lines the store holds; closed (its lines
// dropped) on a press on the main picture or at the end of the pick.
void PokazOknoWykresu(Wyniki& w, TFormWyniki& glowne);
void ZamknijOknoWykresu(TFormWyniki& glowne);
TFormWykres* OknoWykresu(const TFormWyniki& glowne);

// "Wykres" of the deflection menu: the pick of a diagram line, two nodes
// clicked on the picture giving the nodes along the segment between them;
// each finished line opens the window. "Zakończ" ends the pick.
void PodlaczWykresLinii(Wyniki& w, TFormWyniki& f);
void WykresUgiecClick(Wyniki& w, TFormWyniki& f);
// A pick of nodes by segments starts: the selection empty, the pick tools
// shown with the segment ticked.
void ZacznijWyborWezlowOdcinkiem(Wyniki& w, TFormWyniki& f);
// The stored lines go and a new pick of a line over nodes starts (the
// segment ticked), with `komunikat` on the picture: of displacements, or of
// reactions over supported nodes (a course with one segment at a time).
void NowyWyborLiniiWykresu(Wyniki& w, TFormWyniki& f, bool reakcje, const std::string& komunikat,
                           bool przebieg = false);
// "Wykres" of the reaction menu: the same pick over supported nodes only.
void WykresReakcjiClick(Wyniki& w, TFormWyniki& f);
// "Wykresy" of the surface menus: the pick of a diagram line of plane
// elements (a segment, a polyline or an arc clicked on the picture); each
// finished line is checked, read and opens the window. "Zakończ" ends it.
enum class RodzajLinii : std::uint8_t;
void WykresyPlaskieClick(Wyniki& w, TFormWyniki& f, RodzajLinii rodzaj);
// "Przebiegi" of the reaction menu: the reaction layer with one component
// ticked and the pick of the course line.
void PrzebiegReakcjiClick(Wyniki& w, TFormWyniki& f);
bool MyszWykresuLinii(Wyniki& w, TFormWyniki& f, bool wDol, ui::MouseButton b, int x, int y);

}  // namespace qd6::wyniki
