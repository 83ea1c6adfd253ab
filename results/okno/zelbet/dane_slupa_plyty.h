#pragma once
// "Słup w płycie" (TFormDaneZelbS_EN): the EN design data of a column
// place under a plate. It shares the materials, bars, covers and the fire
// box with the beam dialog and adds the column's section and height, its
// design forces from the plate, symmetric reinforcement, an own axial
// force and the least number of bars of a round column. OK writes the
// place to .ZBB and designs the column; a failed design marks the stored
// record as failed and offers "Wybór" of another column.
#include <array>
#include <cstdint>
#include <functional>

#include "results/okno/zelbet/dane_miejsca_plyty.h"

namespace qd6::wyniki {

class TFormDaneZelbS_EN : public TFormDaneMiejscaPlyty {
 public:
  ui::Label LabelPrz{this, "LabelPrz"};
  ui::Edit EditPrz{this, "EditPrz"};
  ui::Label LabelBeta{this, "LabelBeta"};
  ui::Edit EditM{this, "EditM"};
  ui::Edit Edit2{&GroupBoxSt, "Edit2"};
  ui::CheckBox CheckBoxSym{this, "CheckBoxSym"};
  ui::GroupBox GroupBoxSily{this, "GroupBoxSily"};
  ui::Label LabelN{&GroupBoxSily, "LabelN"};
  ui::Edit EditN{&GroupBoxSily, "EditN"};
  ui::UpDown UpDownN{&GroupBoxSily, "UpDownN"};
  ui::CheckBox CheckBoxWlasna{&GroupBoxSily, "CheckBoxWlasna"};
  ui::Label LabelMx{&GroupBoxSily, "LabelMx"};
  ui::Edit EditMx{&GroupBoxSily, "EditMx"};
  ui::Label LabelMy{&GroupBoxSily, "LabelMy"};
  ui::Edit EditMy{&GroupBoxSily, "EditMy"};
  ui::Label LabelTx{&GroupBoxSily, "LabelTx"};
  ui::Edit EditTx{&GroupBoxSily, "EditTx"};
  ui::Label LabelTy{&GroupBoxSily, "LabelTy"};
  ui::Edit EditTy{&GroupBoxSily, "EditTy"};
  ui::Label LabelMim{&GroupBoxSily, "LabelMim"};
  ui::Label LabelMoje1{this, "LabelMoje1"};
  ui::Label LabelMoje2{this, "LabelMoje2"};
  ui::Label LabelMoje3{this, "LabelMoje3"};
  ui::Label LabelMoje4{this, "LabelMoje4"};
  ui::Edit EditMoje{this, "EditMoje"};
  ui::UpDown UpDownMoje{this, "UpDownMoje"};
  ui::SpeedButton SpeedButtonPrz{this, "SpeedButtonPrz"};
  ui::SpeedButton SpeedButtonObc{this, "SpeedButtonObc"};
  ui::SpeedButton SpeedButtonZmien{this, "SpeedButtonZmien"};
  ui::SpeedButton SpeedButtonWybor{this, "SpeedButtonWybor"};

  // `nowe` marks a column picked for the first time.
  TFormDaneZelbS_EN(Wyniki& w, TZbrojenieBelki& r, std::int32_t numer, bool nowe);
  // The results program's number format comes back however the dialog closes.
  ~TFormDaneZelbS_EN() override;

  void FormActivate();
  void ButtonOKClick();
  void PokazSilySlupa();

  // The six load sets of the column (N, MX, MY in kN, kNm): one variant
  // fills set 1; the envelope sets i and i + 3 are the two extremes of
  // component i (N, MX, MY).
  std::array<std::array<double, 3>, 6> Sily{};
  // The column design (0 success, otherwise its message was shown); the
  // results window's services after a successful design, the section
  // dialog (true after OK), the column's load list.
  std::function<std::uint8_t()> Projektuj;
  std::function<void()> PoProjekcie;
  std::function<bool()> Przekroj;
  std::function<void()> ListaObciazen;
  // Set by "Wybór": another column is to be picked.
  bool WyborInnego = false;

 private:
  bool PrzedDialogiemPozarowym() override;
  bool DialogPozarowy() override;
  void PoUsunieciuPozaru() override;
  void PoZmianieOtuliny(bool dolna) override;
  void PoZmianieSrednicy(bool dolna) override;
  void SymClick();
  void WlasnaClick();
  // β = 1, β < 0 or no moments from the plate: the moments from e0.
  bool ZMimosrodu() const;
  void MomentyZMimosrodu();
  std::string G(double v) const;
  void PrzywrocFormat();
  bool nowe_;
  // The decimals of shown values saved while the dialog shows them variable.
  std::int8_t miejsca_ = -1;
  bool formatZapisany_ = false;
};

}  // namespace qd6::wyniki
