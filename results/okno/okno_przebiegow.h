#pragma once
// The courses window: the internal forces and the deflection along a chain
// of picked bars drawn against a length axis, one hatched row a quantity,
// with the greatest and the least value of each row written beside it. The
// user chooses the rows, a common scale of the forces and of the moments,
// a whole multiple of the ordinates and the part of the chain shown (from,
// to in metres); a click on the picture reads every shown row there.
#include <array>
#include <string>

#include "results/przebiegi.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

class TFormPrzebiegSW : public ui::Form {
 public:
  ui::PaintBox PaintBoxPrzebieg{this, "PaintBoxPrzebieg"};
  ui::CheckBox CheckBoxN{this, "CheckBoxN"};
  ui::CheckBox CheckBoxTy{this, "CheckBoxTy"};
  ui::CheckBox CheckBoxTz{this, "CheckBoxTz"};
  ui::CheckBox CheckBoxMs{this, "CheckBoxMs"};
  ui::CheckBox CheckBoxMy{this, "CheckBoxMy"};
  ui::CheckBox CheckBoxMz{this, "CheckBoxMz"};
  ui::CheckBox CheckBoxUx{this, "CheckBoxUx"};
  ui::CheckBox CheckBoxUy{this, "CheckBoxUy"};
  ui::CheckBox CheckBoxUz{this, "CheckBoxUz"};
  ui::CheckBox CheckBoxSkala{this, "CheckBoxSkala"};
  ui::Label LabelSkala{this, "LabelSkala"};
  ui::Edit EditSkala{this, "EditSkala"};
  ui::UpDown UpDownSkala{this, "UpDownSkala"};
  ui::Label LabelOd{this, "LabelOd"};
  ui::Edit EditOd{this, "EditOd"};
  ui::Label LabelDo{this, "LabelDo"};
  ui::Edit EditDo{this, "EditDo"};
  ui::Label LabelOdczyt{this, "LabelOdczyt"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::Button ButtonAnuluj{this, "ButtonAnuluj"};

  // The courses to show (computed by the caller) and the caption; with
  // `tylkoWiersz` (0..8) only that row is ticked at first, else every row
  // but a displacement that is zero all along.
  TFormPrzebiegSW(const TPrzebiegi& przebiegi, const std::string& naglowek, int tylkoWiersz = -1);

  // The check box of row k (0..8).
  ui::CheckBox& Pole(int k);
  // The name of row k as the model type and the axes of the task call it.
  static std::string NazwaWiersza(int k);
  // The unit of row k.
  static std::string JednostkaWiersza(int k);

  void PaintBoxPrzebiegPaint();
  void PaintBoxPrzebiegMouseDown(int x);
  void ZakresChange();

  // What the picture holds: the range shown, the ordinate multiple and the
  // read-out place (metres along the chain, below 0 none).
  double Od = 0, Do = 0;
  int Skala = 1;
  double MiejsceOdczytu = -1;
  // The geometry of the last paint: the axis start and length in pixels.
  int X0 = 0, DlugoscOsi = 0;

 private:
  void RysujOs(ui::Canvas& c, int y);
  void RysujWiersz(ui::Canvas& c, int k, int y, int wysokosc, double skala);
  void Odczyt();
  const TPrzebiegi& p_;
};

}  // namespace qd6::wyniki
