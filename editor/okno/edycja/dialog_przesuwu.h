#pragma once
// "Przesuwanie węzłów": the listed nodes moved step by step by the eight
// arrows of "Kierunek przesuwu" (at once, in memory), to the common
// coordinates typed in "Wspólny" or by the increments of "Dodaj do". The
// dialog hands the typed move to its caller; "Anuluj" puts back the nodes
// and reference points as they were when it opened.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/edycja/przeksztalcenia.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::edytor {

struct Edytor;

class TFormPrzesunWez : public ui::Form {
 public:
  ui::GroupBox GroupBoxWsp{this, "GroupBoxWsp"};
  ui::RadioButton RadioButtonX{&GroupBoxWsp, "RadioButtonX"};
  ui::Edit EditX{&GroupBoxWsp, "EditX"};
  ui::UpDown UpDownX{&GroupBoxWsp, "UpDownX"};
  ui::RadioButton RadioButtonY{&GroupBoxWsp, "RadioButtonY"};
  ui::Edit EditY{&GroupBoxWsp, "EditY"};
  ui::UpDown UpDownY{&GroupBoxWsp, "UpDownY"};
  ui::RadioButton RadioButtonZ{&GroupBoxWsp, "RadioButtonZ"};
  ui::Edit EditZ{&GroupBoxWsp, "EditZ"};
  ui::UpDown UpDownZ{&GroupBoxWsp, "UpDownZ"};
  ui::GroupBox GroupBoxDod{this, "GroupBoxDod"};
  ui::Button ButtonX{&GroupBoxDod, "ButtonX"};
  ui::Edit EditdX{&GroupBoxDod, "EditdX"};
  ui::UpDown UpDowndX{&GroupBoxDod, "UpDowndX"};
  ui::Button ButtonY{&GroupBoxDod, "ButtonY"};
  ui::Edit EditdY{&GroupBoxDod, "EditdY"};
  ui::UpDown UpDowndY{&GroupBoxDod, "UpDowndY"};
  ui::Button ButtonZ{&GroupBoxDod, "ButtonZ"};
  ui::Edit EditdZ{&GroupBoxDod, "EditdZ"};
  ui::UpDown UpDowndZ{&GroupBoxDod, "UpDowndZ"};
  ui::CheckBox CheckBoxCAD{&GroupBoxDod, "CheckBoxCAD"};
  ui::CheckBox CheckBoxDod{this, "CheckBoxDod"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Bevel Bevel1{this, "Bevel1"};
  ui::Panel Panel2{this, "Panel2"};
  ui::Panel PanelKierunek{&Panel2, "PanelKierunek"};
  ui::SpeedButton SpeedButtonLG{&PanelKierunek, "SpeedButtonLG"};
  ui::SpeedButton SpeedButtonG{&PanelKierunek, "SpeedButtonG"};
  ui::SpeedButton SpeedButtonPG{&PanelKierunek, "SpeedButtonPG"};
  ui::SpeedButton SpeedButtonL{&PanelKierunek, "SpeedButtonL"};
  ui::SpeedButton SpeedButtonP{&PanelKierunek, "SpeedButtonP"};
  ui::SpeedButton SpeedButtonLD{&PanelKierunek, "SpeedButtonLD"};
  ui::SpeedButton SpeedButtonD{&PanelKierunek, "SpeedButtonD"};
  ui::SpeedButton SpeedButtonPD{&PanelKierunek, "SpeedButtonPD"};
  ui::Label LabelPoziom{&Panel2, "LabelPoziom"};
  ui::Label LabelPion{&Panel2, "LabelPion"};
  ui::Edit EditpX{&Panel2, "EditpX"};
  ui::Edit EditpY{&Panel2, "EditpY"};
  ui::Label LabelKrok{&Panel2, "LabelKrok"};
  ui::ComboBox ComboBoxKrok{&Panel2, "ComboBoxKrok"};
  ui::CheckBox CheckBoxCm{&Panel2, "CheckBoxCm"};
  ui::RadioButton RadioButtonWybrane{&Panel2, "RadioButtonWybrane"};
  ui::RadioButton RadioButtonPierwszy{&Panel2, "RadioButtonPierwszy"};
  ui::UpDown UpDown1{&Panel2, "UpDown1"};
  ui::CheckBox CheckBoxBez{&Panel2, "CheckBoxBez"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonPomoc{this, "SpeedButtonPomoc"};

  // wezly: the nodes to move; poKroku redraws the sketch after an arrow
  // step; klawisz takes the keys typed on "OK" for the main window.
  TFormPrzesunWez(Edytor& e, const std::vector<std::int32_t>& wezly, std::function<void()> poKroku = {},
                  std::function<void(ui::KeyChar&)> klawisz = {});

  // The typed move read by "OK": zero increments after arrow steps, which
  // have already moved the nodes.
  TPrzesuniecieWezlow Przesuniecie;
  // The working list (supported nodes negative where the dialog offers
  // "Bez podpór") and the options "OK" read.
  const std::vector<std::int32_t>& Lista() const { return lista_; }
  bool BezPodpor() const { return CheckBoxBez.Visible() && CheckBoxBez.Checked(); }
  bool ZPodkladem() const { return CheckBoxCAD.Visible() && CheckBoxCAD.Checked(); }
  // Whether "OK" ended a move made by the arrows (nothing typed to apply).
  bool Krokami() const { return krokami_; }
  // The dialog moves picked field forces ("Przesuwanie sił polowych"): the
  // underlay, the supports and the choice of one item are not offered.
  void TrybSil();
  // The reference points and the bars to check of a frame model (empty
  // otherwise).
  const TOdniesieniaPrzesuwu& Odniesienia() const { return odniesienia_; }

 private:
  Edytor& e_;
  std::vector<std::int32_t> lista_;
  TOdniesieniaPrzesuwu odniesienia_;
  std::function<void()> poKroku_;
  std::vector<TWezel> kopia_;                // the nodes at opening, for "Anuluj"
  std::vector<TWektorOdniesienia> kopiaKIE_;  // the reference points likewise
  int rzut_ = 0;
  double skala_ = 1;  // 1: steps in metres, 100: in centimetres
  double poziom_ = 0, pion_ = 0;  // the sums of the arrow steps, in the list's unit
  bool krokami_ = false;
  bool sily_ = false;
  std::size_t indeks_ = 0;  // 0: every listed node steps; k: only the k-th
  int licznik1_ = 0;
  int liczniki_[6] = {};
  void Strzalka(int poziomo, int pionowo, bool naOK);
  void PokazSumyKrokow();
  void UstawListeKrokow(int wybrana);
  double Krok() const;
  void ZnakiPola(ui::Edit& pole, ui::KeyChar& k);
};

}  // namespace qd6::edytor
