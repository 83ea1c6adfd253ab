#pragma once
// The full-description material dialogs: "Materiał" with one elasticity
// matrix for plane and plate models (TFormMatPelny) and with the plate and
// membrane matrices for shells (TFormMatPow), each able to add its
// description to the program folder's material base.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "editor/materialy/materialy_pelne.h"
#include "editor/okno/materialy/dialogi_materialow.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::edytor {

struct Edytor;

class TFormMatPelny : public DialogMaterialu {
 public:
  // folder: where "BazaMaterialow" lies.
  TFormMatPelny(Edytor& e, const std::string& folder);
  ui::Label LabelOpis;
  ui::Edit EditOpis;
  ui::SpeedButton SpeedButton1;
  ui::GroupBox GroupBoxD;
  std::vector<std::unique_ptr<ui::Label>> LabelD;
  ui::Edit EditD11, EditD12, EditD13, EditD22, EditD23, EditD33;
  ui::Label LabelKat;
  ui::Edit EditKat;
  ui::GroupBox GroupBoxM;
  ui::Label LabelE, LabelNi;
  ui::Edit EditE;
  ui::Edit EditNi;
  ui::GroupBox GroupBoxAl;
  ui::Label LabelAl, LabelAlX, LabelAlY, LabelAlZ;
  ui::Edit EditAlX, EditAlY, EditAlZ;
  ui::Label LabelGa;
  ui::Edit EditGa;
  ui::SpeedButton SpeedButtonBaza;
  ui::Label LabelNieUzyty;
  ui::Label LabelEnter;

  // The values of the fields as they read now.
  OpisPelny Opis() const;

 private:
  std::string folder_;
  bool zAlfaZ_;
  std::array<ui::Edit*, 6> PolaD();
  void ZbudujPoleOpisu();
  void ZbudujMacierzSprezystosci();
  void ZbudujModulIWspolczynniki();
  void ZbudujPrzyciskBazy();
  void WypelnijWartosci();
  void PodlaczPrzyciski();
  void ButtonOKClick();
};

class TFormMatPow : public ui::Form {
 public:
  TFormMatPow(Edytor& e, const std::string& folder);
  ui::Label LabelOpis;
  ui::Edit EditOpis;
  ui::GroupBox GroupBoxP;
  ui::GroupBox GroupBoxT;
  std::vector<std::unique_ptr<ui::Label>> LabelD;
  ui::Edit EditDp11, EditDp12, EditDp13, EditDp22, EditDp23, EditDp33;
  ui::Edit EditDt11, EditDt12, EditDt13, EditDt22, EditDt23, EditDt33;
  ui::Label LabelAl, LabelAlX, LabelAlY;
  ui::Edit EditAlX, EditAlY;
  ui::Label LabelGam;
  ui::Edit EditGam;
  ui::ComboBox ComboBoxBaza;
  ui::SpeedButton SpeedButtonCzytaj;
  ui::SpeedButton SpeedButtonBaza;
  ui::Label LabelEnter;
  ui::Button ButtonOK;
  ui::SpeedButton SpeedButtonAnuluj;
  ui::SpeedButton SpeedButtonHelp;
  // "Rysuj", shown in view mode: the picture of the sketch, which then
  // marks the three axis points of the shown shell material, printed or
  // saved through `Rysuj`, which the window sets.
  ui::SpeedButton SpeedButtonRysuj;
  std::function<void()> Rysuj;

  // The record OK stores: zero but for the fields.
  TMaterialPowloki Wynik{};
  OpisPowloki Opis() const;
  void Pokaz(const OpisPowloki& o);

 private:
  Edytor& e_;
  std::string folder_;
  std::vector<TMaterialPowloki> baza_;
  std::array<ui::Edit*, 12> Pola();
};

}  // namespace qd6::edytor
