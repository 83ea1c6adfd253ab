#pragma once
// "Własne zbrojenie w płycie": the offers of own (provided) bars for the
// picked elements of one layer, each an area, a bar count or a spacing per
// metre with a bar diameter and a cover; several offers collected in a list,
// which can be kept in a named .Zbr text file of the task folder.
#include <string>
#include <vector>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormZadajZelb : public ui::Form {
 public:
  ui::RadioButton RadioButtonPole{this, "RadioButtonPole"};
  ui::RadioButton RadioButtonLiczba{this, "RadioButtonLiczba"};
  ui::RadioButton RadioButtonRozstaw{this, "RadioButtonRozstaw"};
  ui::Edit EditPole{this, "EditPole"}, EditLiczba{this, "EditLiczba"}, EditRozstaw{this, "EditRozstaw"};
  ui::UpDown UpDownPole{this, "UpDownPole"}, UpDownLiczba{this, "UpDownLiczba"}, UpDownRozstaw{this, "UpDownRozstaw"};
  ui::ComboBox ComboBoxFi{this, "ComboBoxFi"};
  ui::Label LabelOtul{this, "LabelOtul"};
  ui::Edit EditOtul{this, "EditOtul"};
  ui::UpDown UpDownOtul{this, "UpDownOtul"};
  ui::ListBox ListBox1{this, "ListBox1"};
  ui::SpeedButton SpeedButtonDodaj{this, "SpeedButtonDodaj"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::SpeedButton SpeedButtonZapisz{this, "SpeedButtonZapisz"};
  ui::SpeedButton SpeedButtonCzytaj{this, "SpeedButtonCzytaj"};
  ui::Label LabelZest{this, "LabelZest"};
  ui::ComboBox ComboBoxZest{this, "ComboBoxZest"};
  ui::CheckBox CheckBoxMin{this, "CheckBoxMin"};
  ui::CheckBox CheckBoxMax{this, "CheckBoxMax"};
  ui::CheckBox CheckBoxOdRysy{this, "CheckBoxOdRysy"};
  ui::CheckBox CheckBoxSGN{this, "CheckBoxSGN"};
  ui::CheckBox CheckBoxWieloPole{this, "CheckBoxWieloPole"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonKalk{this, "SpeedButtonKalk"};

  explicit TFormZadajZelb(Wyniki& w);
  void FormActivate();
  void ButtonOKClick();

 private:
  Wyniki& w_;
  bool aktywowany_ = false;
  bool en_ = false;
  int warstwa_ = 0;          // 0-based layer of the offers
  double amax_ = 0, amin_ = 0, a0_ = 0, d0_ = 0;
  std::vector<int> wiersze_;  // the bar-table rows of the diameter items

  void ZbudujPolaOferty();
  void ZbudujListeIZestawy();
  void ZbudujPrzyciski();
  void PodlaczPolaOferty();
  void PodlaczListeIZestawy();
  void PodlaczPrzyciski();

  void PokazNazwyZestawow();
  void WypelnijSrednice();
  void PoliczPropozycje();
  void PokazPropozycje();
  double Srednica() const;
  void PokazPola(double pole, int liczba, double rozstaw);
  void ZmienionePole(double pole);
  void ZmienionaLiczba(int liczba);
  void ZmienionyRozstaw(double rozstaw);
  void ZmianaSrednicy();
  double OtulinaDlaSrednicy() const;
  void UstawOtuline(double c, double dolna);
  void PoPolu();
  void DodajLinie();
  void UsunLinie();
  void PokazZestaw(bool widoczny);
  void ZapiszZestaw();
  void CzytajZestaw();
};

// The load history the crack check of provided bars reads, made ready
// before the bars of an OK are given.
void PrzygotujHistorieZadanego(Wyniki& w, bool en);

// Shown at the saved dialog place: 1 OK (the offers and flags set), 3
// "Anuluj".
int PokazZadajZelb(Wyniki& w);

}  // namespace qd6::wyniki
