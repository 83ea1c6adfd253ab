#pragma once
// "Podłoże uwarstwione": the layers of a soil profile in four parallel
// lists (E0, Poisson ratio, depth of the bottom, unit weight) edited from
// the fields of " Warstwa " by "Dodaj", "Usuń" and "Zmień", the excavation
// depth, the limit ratio of vertical stresses, the tangential ratio (shell
// models) and the profile files (.wrs) saved and read. OK builds the layer
// records; Warstwy() gives them.
#include <cstdint>
#include <vector>

#include "editor/okno/podpory/grupa_nieliniowa.h"
#include "editor/podpory/podloze_warstwowe.h"
#include "ui/dialogi.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pola.h"
#include "ui/pojemniki.h"

namespace qd6::edytor {

struct Edytor;

class TFormWarstwy : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
  ui::Label LabelGw{this, "LabelGw"};
  ui::Edit EditGw{this, "EditGw"};
  ui::UpDown UpDownGw{this, "UpDownGw"};
  ui::Label LabelGran{this, "LabelGran"};
  ui::Edit EditGran{this, "EditGran"};
  ui::UpDown UpDownGran{this, "UpDownGran"};
  ui::GroupBox GroupBoxWarstwa{this, "GroupBoxWarstwa"};
  ui::Label LabelE{&GroupBoxWarstwa, "LabelE"};
  ui::Edit EditE{&GroupBoxWarstwa, "EditE"};
  ui::UpDown UpDownE{&GroupBoxWarstwa, "UpDownE"};
  ui::Label LabelNi{&GroupBoxWarstwa, "LabelNi"};
  ui::Edit EditNi{&GroupBoxWarstwa, "EditNi"};
  ui::UpDown UpDownNi{&GroupBoxWarstwa, "UpDownNi"};
  ui::Label LabelH{&GroupBoxWarstwa, "LabelH"};
  ui::Edit EditH{&GroupBoxWarstwa, "EditH"};
  ui::UpDown UpDownH{&GroupBoxWarstwa, "UpDownH"};
  ui::Label LabelG{&GroupBoxWarstwa, "LabelG"};
  ui::Edit EditG{&GroupBoxWarstwa, "EditG"};
  ui::UpDown UpDownG{&GroupBoxWarstwa, "UpDownG"};
  ui::ListBox ListBoxE{&GroupBoxWarstwa, "ListBoxE"};
  ui::ListBox ListBoxN{&GroupBoxWarstwa, "ListBoxN"};
  ui::ListBox ListBoxH{&GroupBoxWarstwa, "ListBoxH"};
  ui::ListBox ListBoxG{&GroupBoxWarstwa, "ListBoxG"};
  ui::SpeedButton SpeedButtonDodaj{&GroupBoxWarstwa, "SpeedButtonDodaj"};
  ui::SpeedButton SpeedButtonUsun{&GroupBoxWarstwa, "SpeedButtonUsun"};
  ui::SpeedButton SpeedButtonZmien{&GroupBoxWarstwa, "SpeedButtonZmien"};
  ui::SpeedButton SpeedButtonZapisz{this, "SpeedButtonZapisz"};
  ui::SpeedButton SpeedButtonCzytaj{this, "SpeedButtonCzytaj"};
  ui::GroupBox GroupBoxSt{this, "GroupBoxSt"};
  ui::Edit EditSt{&GroupBoxSt, "EditSt"};
  ui::UpDown UpDownSt{&GroupBoxSt, "UpDownSt"};
  // "M": the " Nieliniowe " group (full option range only); friction in
  // shells without an excavation.
  GrupaNieliniowaPodloza Nielin{this, "SpeedButtonBez"};
  ui::Label LabelTarcie{&Nielin.GroupBoxNielin, "LabelTarcie"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::OpenDialog OpenDialogGrunt{this, "OpenDialogGrunt"};
  ui::SaveDialog SaveDialogGrunt{this, "SaveDialogGrunt"};

  // warstwy: the layers of the description being changed, or none; numer:
  // the highest description number of the task's .TGR; powloka: a shell
  // model (the tangential ratio is asked); pelne: the full option range
  // (the non-linear group is offered).
  TFormWarstwy(Edytor& e, const std::vector<TPodloze>& warstwy, std::uint8_t numer, bool powloka, double styczna,
               bool pelne);
  const std::vector<TPodloze>& Warstwy() const { return warstwy_; }

 private:
  std::vector<double> glebokosci_;
  std::vector<TPodloze> warstwy_;
  std::uint8_t numer_;
  std::vector<ui::ListBox*> Listy() { return {&ListBoxE, &ListBoxN, &ListBoxH, &ListBoxG}; }
  void DodajWiersz(const WarstwaGruntu& w);
  bool Dodaj();
  void Wybierz(int wiersz);
  void Usun();
  void Zmien();
  // The lists (the fields as the only layer when they are empty) as the
  // records of description number numer + 1; false after a message.
  bool Buduj(std::uint8_t numer);
  void Pokaz(const DanePodlozaWarstwowego& d);
  // The non-linear group (editor/okno/podpory/dialog_warstw_nieliniowe.cpp).
  void ZbudujGrupeNieliniowa(bool pelne);
  // "M" and friction: what is shown, and the window's height.
  void Uklad();
  void Zapisz();
  void Czytaj();
  Edytor& e_;
};

}  // namespace qd6::edytor
