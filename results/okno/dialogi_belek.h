#pragma once
// The two dialogs of the hand-off of RC beams to the member calculator:
// "Wymiarowanie belek żelbetowych", the load sets of the beam design kept in
// the task's .ZBR, and "Szerokości podpór", the supports found along a
// picked beam with the distances of their edges from the axis.
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekord.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"

namespace qd6::wyniki {

#pragma pack(push, 1)
// .ZBR: one load set of the beam design (36 bytes).
struct TZestawWymiarowaniaBelki {
  ShortString<20> Opis;              // 0: "Bez opisu" when empty
  std::uint8_t Zarezerwowane21[3];   // 21
  std::int32_t WariantNosnosci;      // 24: ULS variant, 0 the envelope
  std::int32_t WariantDlugotrwaly;   // 28: 0 none
  std::int32_t WariantCalkowity;     // 32: 0 none
};
#pragma pack(pop)
QD6_ROZMIAR(TZestawWymiarowaniaBelki, 36);
QD6_POLE(TZestawWymiarowaniaBelki, WariantNosnosci, 24);
QD6_POLE(TZestawWymiarowaniaBelki, WariantDlugotrwaly, 28);
QD6_POLE(TZestawWymiarowaniaBelki, WariantCalkowity, 32);

// "Wymiarowanie belek żelbetowych".
class TFormZelbBelek : public ui::Form {
 public:
  ui::GroupBox GroupBoxNos{this, "GroupBoxNos"};
  ui::RadioButton RadioButtonObw{&GroupBoxNos, "RadioButtonObw"};
  ui::RadioButton RadioButtonWar{&GroupBoxNos, "RadioButtonWar"};
  ui::ComboBox ComboBoxNos{&GroupBoxNos, "ComboBoxNos"};
  ui::CheckBox CheckBoxUgiecia{this, "CheckBoxUgiecia"};
  ui::Label LabelDlug{this, "LabelDlug"};
  ui::ComboBox ComboBoxDlug{this, "ComboBoxDlug"};
  ui::Label LabelCal{this, "LabelCal"};
  ui::ComboBox ComboBoxCal{this, "ComboBoxCal"};
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::ListBox ListBoxZestawy{this, "ListBoxZestawy"};
  ui::Label LabelKrok{this, "LabelKrok"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::Button ButtonAnuluj{this, "ButtonAnuluj"};

  TFormZelbBelek();
  void FormActivate();
  void RadioButtonNosClick();
  void CheckBoxUgieciaClick();
  void ListBoxZestawyClick();
  void ButtonOKClick();

  // The set in hand: the one used by the next beam design.
  TZestawWymiarowaniaBelki Biezacy{};

 private:
  static std::string Linia(std::size_t nr, const TZestawWymiarowaniaBelki& z);
  std::vector<TZestawWymiarowaniaBelki> zestawy_;
  bool aktywowany_ = false;
};

// One support of the picked beam as the support-width dialog shows it.
struct TSzerokoscPodpory {
  bool Uwzglednij = true;
  double Przed = 0, Za = 0;  // m
};

// "Szerokości podpór".
class TFormSzerPod : public ui::Form {
 public:
  ui::CheckListBox CheckListBox{this, "CheckListBox"};
  ui::GroupBox GroupBoxDane{this, "GroupBoxDane"};
  ui::Label LabelL{&GroupBoxDane, "LabelL"};
  ui::Edit EditL{&GroupBoxDane, "EditL"};
  ui::Label LabelP{&GroupBoxDane, "LabelP"};
  ui::Edit EditP{&GroupBoxDane, "EditP"};
  ui::Button ButtonZadaj{&GroupBoxDane, "ButtonZadaj"};
  ui::Button ButtonZerowanie{this, "ButtonZerowanie"};
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::Button ButtonAnuluj{this, "ButtonAnuluj"};

  TFormSzerPod();
  void CheckListBoxClick();
  void ButtonZadajClick();
  void ButtonZerowanieClick();

  // The lines of the supports, all ticked; and their tick and distances
  // read back.
  void UstawPodpory(const std::vector<TSzerokoscPodpory>& podpory);
  std::vector<TSzerokoscPodpory> Podpory() const;
  // The member's name from its end points (x, y, z in m) and the model type.
  static std::string NazwaElementu(const double a[3], const double b[3], std::uint8_t typModelu);

 private:
  static std::string Linia(std::size_t nr, double przed, double za);
  int JedynyZaznaczony() const;
};

}  // namespace qd6::wyniki
