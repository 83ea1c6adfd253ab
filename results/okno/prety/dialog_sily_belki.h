#pragma once
// "Siły w belce" ("Siły w paśmie" in walls): the options of the forces of a
// beam summed across a strip of plane elements. The user chooses the
// number of elements across the beam, a straight or an arched axis, the
// components to draw, a variant or the envelope with its rule, the values
// (characteristic or design) and the component leading the envelope; or
// reuses the beams of the last run. The choice is kept for the next
// opening; the dialog computes nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"

namespace qd6::wyniki {

struct Wyniki;

// The options kept for the program's run: byte 0 straight axis, 1 arched
// axis, 2 thickness description, 3 the last beams reused, 4 the number of
// strips (0 never chosen), 5 the component leading the envelope (0 each
// apart, else a code by model type: shells 1..6 N, Vy, Vz, T, My, Mz;
// plates 1 V, 2 T, 3 M; walls 1 N, 2 V, 3 M). `Skladowe` is empty until the
// first OK, then the switches of N, Vy, Vz, T, My, Mz and a seventh byte 0.
struct TOpcjeSilWBelce {
  std::array<std::uint8_t, 6> Bajty{};
  std::vector<std::uint8_t> Skladowe;
};

class TFormSilyBelki : public ui::Form {
 public:
  ui::GroupBox GroupBox2{this, "GroupBox2"};
  ui::RadioButton RadioButton2{&GroupBox2, "RadioButton2"};
  ui::RadioButton RadioButton4{&GroupBox2, "RadioButton4"};
  ui::RadioButton RadioButton6{&GroupBox2, "RadioButton6"};
  ui::RadioButton RadioButton8{&GroupBox2, "RadioButton8"};
  ui::RadioButton RadioButton10{&GroupBox2, "RadioButton10"};
  ui::RadioButton RadioButton12{&GroupBox2, "RadioButton12"};
  ui::GroupBox GroupBox3{this, "GroupBox3"};
  ui::RadioButton RadioButtonProsta{&GroupBox3, "RadioButtonProsta"};
  ui::RadioButton RadioButtonLukowa{&GroupBox3, "RadioButtonLukowa"};
  ui::GroupBox GroupBoxObw{this, "GroupBoxObw"};
  ui::RadioButton RadioButtonOs{&GroupBoxObw, "RadioButtonOs"};
  ui::RadioButton RadioButtonN{&GroupBoxObw, "RadioButtonN"};
  ui::RadioButton RadioButtonVy{&GroupBoxObw, "RadioButtonVy"};
  ui::RadioButton RadioButtonVz{&GroupBoxObw, "RadioButtonVz"};
  ui::RadioButton RadioButtonT{&GroupBoxObw, "RadioButtonT"};
  ui::RadioButton RadioButtonMy{&GroupBoxObw, "RadioButtonMy"};
  ui::RadioButton RadioButtonMz{&GroupBoxObw, "RadioButtonMz"};
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::RadioButton RadioButtonChar{&GroupBox1, "RadioButtonChar"};
  ui::RadioButton RadioButtonObl{&GroupBox1, "RadioButtonObl"};
  ui::GroupBox GroupBox4{this, "GroupBox4"};
  ui::CheckBox CheckBoxN{&GroupBox4, "CheckBoxN"};
  ui::CheckBox CheckBoxVy{&GroupBox4, "CheckBoxVy"};
  ui::CheckBox CheckBoxVz{&GroupBox4, "CheckBoxVz"};
  ui::CheckBox CheckBoxT{&GroupBox4, "CheckBoxT"};
  ui::CheckBox CheckBoxMy{&GroupBox4, "CheckBoxMy"};
  ui::CheckBox CheckBoxMz{&GroupBox4, "CheckBoxMz"};
  ui::GroupBox GroupBox5{this, "GroupBox5"};
  ui::RadioButton RadioButtonWar{&GroupBox5, "RadioButtonWar"};
  ui::ComboBox ComboBoxWar{&GroupBox5, "ComboBoxWar"};
  ui::RadioButton RadioButtonObw{&GroupBox5, "RadioButtonObw"};
  ui::ComboBox ComboBoxObw{&GroupBox5, "ComboBoxObw"};
  ui::Panel Panel1{this, "Panel1"};
  ui::SpeedButton SpeedButtonOstatnie{&Panel1, "SpeedButtonOstatnie"};
  ui::SpeedButton SpeedButtonHelp{&Panel1, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{&Panel1, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{&Panel1, "ButtonOK"};
  ui::CheckBox CheckBoxGrubosci{this, "CheckBoxGrubosci"};
  ui::SpeedButton SpeedButtonWar{&GroupBox5, "SpeedButtonWar"};
  ui::SpeedButton SpeedButtonObw{&GroupBox5, "SpeedButtonObw"};

  // `opcje`: the kept options, written on "OK" and "Ostatnie belki";
  // `ostatnie`: beams of the last run exist; `obwiedniaEN` the envelope rule
  // ticked in the main window (0 "Automat wg EN" .. 3 "Wybór ze stałych");
  // `charakterystyczne`/`obliczeniowe` the value kind ticked for the shown
  // result.
  TFormSilyBelki(Wyniki& w, TOpcjeSilWBelce& opcje, bool ostatnie, int regulaObwiedni, bool charakterystyczne,
                 bool obliczeniowe);

  void FormActivate();
  void ButtonOKClick();
  void SpeedButtonOstatnieClick();
  void RadioButtonWarClick();
  void RadioButtonObwClick();
  void ComboBoxWarChange();
  void SpeedButtonWarClick();
  void SpeedButtonObwClick();
  void CheckBoxGrubosciClick();

  // Set before the dialog opens: the beams of a plate were chosen (two
  // strips, the other counts hidden); the task has `LiczbaGrubosci`
  // thickness groups; a beam list of the plate is held ("Opis grubości"
  // hidden). The main window's thickness display and the list of an added
  // variant's components.
  bool BelkiPlyty = false;
  bool ListaBelekPlyty = false;
  std::int64_t LiczbaGrubosci = 0;
  std::function<void()> PokazGrubosci;
  std::function<void(std::int32_t wariant)> ListaSkladowychWariantu;
  std::function<void()> ListaKombinacjiEN;

  // After "OK": the variant chosen (0 the envelope), the envelope's rule
  // (0..3) and characteristic values or not.
  std::int32_t Wariant = 1;
  int RegulaObwiedni = 0;
  bool Charakterystyczne = false;

 private:
  void ZapiszOpcjeSilWBelce();
  std::array<ui::RadioButton*, 6> Pasma();
  std::array<ui::RadioButton*, 7> Wiodace();
  std::array<ui::CheckBox*, 6> Skladowe();
  TOpcjeSilWBelce& opcje_;
  bool ostatnie_;
  bool aktywowany_ = false;
 private:
  // The state of the results program the dialog reads and changes.
  Wyniki& w_;
};

}  // namespace qd6::wyniki
