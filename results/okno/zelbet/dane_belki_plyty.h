#pragma once
// "Belka w płycie" (TFormDaneZelbB_EN): the EN design data of a beam place
// lying in a plate. Beyond what it shares with the column dialog it holds
// the beam's name, the bottom bars carried to the support, the stirrup
// zones, the bars per row of both faces and the one layer in a flange. OK
// appends the segments of a new place to .ZBD, writes the place to .ZBB
// and designs it; the dialog closes only when the design succeeds.
#include <cstdint>
#include <functional>
#include <vector>

#include "results/okno/zelbet/dane_miejsca_plyty.h"

namespace qd6::wyniki {

class TFormDaneZelbB_EN : public TFormDaneMiejscaPlyty {
 public:
  ui::Label LabelBelka{this, "LabelBelka"};
  ui::Edit EditBelka{this, "EditBelka"};
  ui::Label LabelDoPodp{&GroupBoxD, "LabelDoPodp"};
  ui::Edit EditDoPodp{&GroupBoxD, "EditDoPodp"};
  ui::UpDown UpDownDoPodp{&GroupBoxD, "UpDownDoPodp"};
  ui::Label LabelRzD{&GroupBoxD, "LabelRzD"};
  ui::Edit EditRzD{&GroupBoxD, "EditRzD"};
  ui::UpDown UpDownRzD{&GroupBoxD, "UpDownRzD"};
  ui::Label LabelRzG{&GroupBoxG, "LabelRzG"};
  ui::Edit EditRzG{&GroupBoxG, "EditRzG"};
  ui::UpDown UpDownRzG{&GroupBoxG, "UpDownRzG"};
  ui::Label LabelGrS{&GroupBoxSt, "LabelGrS"};
  ui::Edit EditGrS{&GroupBoxSt, "EditGrS"};
  ui::UpDown UpDownGrS{&GroupBoxSt, "UpDownGrS"};
  ui::CheckBox CheckBoxTeo{this, "CheckBoxTeo"};

  // `r` the current place, `numer` its number; `odcinki` the segments of a
  // new place (written with the first OK), empty for a stored one.
  TFormDaneZelbB_EN(Wyniki& w, TZbrojenieBelki& r, std::int32_t numer, std::vector<TOdcinekBelki> odcinki = {});

  void FormActivate();
  void ButtonOKClick();

  // The design of the place (0 success; otherwise its message was shown);
  // without it the data are only stored. After a successful design the
  // results window shows the place; "Anuluj" clears its pick.
  std::function<std::uint8_t()> Projektuj;
  std::function<void()> PoProjekcie, PoAnulowaniu;
  // The plate's design set of the place, for the default description.
  std::int32_t ZestawPlyty = 0;

 private:
  void PoZmianieOtuliny(bool dolna) override;
  void PoZmianieSrednicy(bool dolna) override;
  bool DialogPozarowy() override;
  void PoUsunieciuPozaru() override;
  // The largest count of the face's bars in one row from its cover, the
  // stirrup, the bar and the web width.
  int NajwiecejWRzedzie(bool dolna) const;
  void PokazWRzedzie(bool dolna);
  void TeoClick();
  std::vector<TOdcinekBelki> odcinki_;
  int maksD_ = 1, maksG_ = 1;
};

}  // namespace qd6::wyniki
