#pragma once
// The courses window: the internal forces (or one displacement component)
// along a chain of picked bars drawn against a distance axis, one hatched
// row a component, positive values downward, with the greatest and the
// least value of each row written beside it; the stresses of the bars' sections
// the same way, the minus side's normal stress above the plus side's. "M"
// switches between the long and the short window. "Stała skala" draws the
// forces on one scale and the moments on another; a click on the picture,
// "Odczyt" or Enter in the place box read every row at a place; "Lista"
// lists the forces place by place.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "results/przebiegi.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormPrzebiegSW : public ui::Form {
 public:
  ui::Panel Panel1{this, "Panel1"};
  ui::PaintBox PaintBoxSW{&Panel1, "PaintBoxSW"};
  ui::Panel Panel2{this, "Panel2"};
  ui::SpeedButton SpeedButtonHelp{&Panel2, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonMax{&Panel2, "SpeedButtonMax"};
  ui::Label Label1{&Panel2, "Label1"};
  ui::CheckBox CheckBoxSkala{&Panel2, "CheckBoxSkala"};
  ui::SpeedButton SpeedButtonOdczyt{&Panel2, "SpeedButtonOdczyt"};
  ui::SpeedButton SpeedButtonLista{&Panel2, "SpeedButtonLista"};
  ui::SpeedButton SpeedButtonRys{&Panel2, "SpeedButtonRys"};
  ui::Edit EditX{&Panel2, "EditX"};
  ui::UpDown UpDownX{&Panel2, "UpDownX"};
  ui::Button ButtonOK{&Panel2, "ButtonOK"};
  ui::SpeedButton SpeedButton1_1{&Panel1, "SpeedButton1_1"};

  // The courses to show (computed by the caller). With `wierszUgiec` (one
  // of UgiecieX, UgiecieY, UgiecieZ) the window shows that displacement
  // alone, else the bar forces or the bar stresses of the model type.
  TFormPrzebiegSW(Wyniki& w, const TPrzebiegi& przebiegi, int wierszUgiec = -1);

  // The rows drawn, top-down: label and component (0-based).
  const std::vector<std::pair<std::string, int>>& Wiersze() const { return wiersze_; }

  void FormActivate();
  // "M": the long window, or the short one when raised.
  void SpeedButtonMaxClick();
  void PaintBoxSWPaint();
  void PaintBoxSWMouseMove(int u);
  void PaintBoxSWMouseUp(int u);
  void SpeedButtonCzytajClick();
  void EditXKeyPress(ui::KeyChar& klawisz);
  void UpDownXClick(ui::UDBtnType przycisk);
  // "Lista": the forces or stresses at every place of the course in the
  // list window.
  void LabelListaClick();
  // "Rysuj": the main picture printed or saved with the courses in a box
  // at this window's place.
  void SpeedButtonRysClick();

  // The pixel column of path position x, and back.
  int Kolumna(double x) const;
  double Miejsce(int u) const;

  double XOdczytu = 0;  // the place of the last read-out (m)
  // "1:1": the main picture back to its whole view (set by the opener).
  std::function<void()> JedenDoJeden;

 private:
  void RysujPrzebieg(ui::Canvas& c, int r, int k, const std::string& nazwa);
  void PokazOdczytPrzebiegu(int p, double x);
  const char* Haslo() const;  // the prompter's keyword of the course
  bool Razem() const;         // the envelope shown with both extremes
  bool TylkoMinimum() const;  // the envelope shown by its minima
  const TPrzebiegi& p_;
  std::vector<std::pair<std::string, int>> wiersze_;
 private:
  // The state of the results program the dialog reads and changes.
  Wyniki& w_;
};

}  // namespace qd6::wyniki
