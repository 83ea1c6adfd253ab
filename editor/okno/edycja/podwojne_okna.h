#pragma once
// The "Podwójne" submenus of the bar and plane-element menus: double bars
// shown, given by the dialog "Podwójne pręty" and a bar pick, read out,
// removed picked or all; double plane elements shown, given by the dialog
// "Drugi element" and a pick, read out, removed picked or all; the
// read-out labels of both.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/menu.h"
#include "ui/pojemniki.h"

namespace qd6::edytor {

class TFormDane;
class EdycjaOkna;
struct Edytor;

// "Podwójne pręty": the second member's material and section, each a list
// of the task's records ("n. name"); the last choice selected again.
// "Nowy materiał" and "Nowy przekrój" add a record to the task and select
// it.
class TFormPodwojnyPret : public ui::Form {
 public:
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::Label LabelMat{&GroupBox1, "LabelMat"};
  ui::ComboBox ComboBoxMat{&GroupBox1, "ComboBoxMat"};
  ui::SpeedButton SpeedButtonNowyMat{&GroupBox1, "SpeedButtonNowyMat"};
  ui::Label LabelPrz{&GroupBox1, "LabelPrz"};
  ui::ComboBox ComboBoxPrz{&GroupBox1, "ComboBoxPrz"};
  ui::SpeedButton SpeedButtonNowyPrz{&GroupBox1, "SpeedButtonNowyPrz"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::PopupMenu PopupMenuNowyMat{this, "PopupMenuNowyMat"};
  ui::MenuItem MatStal{&PopupMenuNowyMat, "MatStal", "Stal.."};
  ui::MenuItem MatBeton{&PopupMenuNowyMat, "MatBeton", "Beton.."};
  ui::MenuItem MatDrewno{&PopupMenuNowyMat, "MatDrewno", "Drewno.."};
  ui::MenuItem MatInny{&PopupMenuNowyMat, "MatInny", "Inny mat.."};
  // One item "n.name" per record of the material base, rebuilt on every
  // press of "Nowy materiał"; hidden without a base.
  ui::MenuItem MatZBazy{&PopupMenuNowyMat, "MatZBazy", "Z bazy danych"};
  ui::PopupMenu PopupMenuNowyPrz{this, "PopupMenuNowyPrz"};
  ui::MenuItem PrzObliczany{&PopupMenuNowyPrz, "PrzObliczany", "Obliczany.."};
  ui::MenuItem PrzZBazy{&PopupMenuNowyPrz, "PrzZBazy", "Czytany z bazy.."};
  explicit TFormPodwojnyPret(Edytor& e);

 private:
  Edytor& e_;
  // The lists again from the task's files, the last line selected.
  void NowyMaterialDodany();
  void NowyPrzekrojDodany();
};

// The label lines of a double bar ("mat=1/prz=2" of each member) and of a
// double plane element ("mat=1/gr=2").
std::vector<std::string> LiniePodwojnegoPreta(const Edytor& e, std::int32_t n);
std::vector<std::string> LiniePodwojnegoPlaskiego(const Edytor& e, std::int32_t n);
// The read-out labels of both kinds.
void RysujOdczytyPodwojnych(Edytor& e, ui::Canvas& c);

class PodwojneOkna {
 public:
  PodwojneOkna(TFormDane& okno, EdycjaOkna& edycja, Edytor& e);

  ui::MenuItem PodwojnePre;
  ui::MenuItem PokazPodwojnePre;
  ui::MenuItem ZadajPodwojnePre;
  ui::MenuItem OdczytPodwojnePre;
  ui::MenuItem PokazOdczytyPodwojnePre;
  ui::MenuItem UsunPodwojnePre;
  ui::MenuItem UsunPodwojneAll;
  ui::MenuItem PodwojnePow;
  ui::MenuItem PokazPodwojnePow;
  ui::MenuItem ZadajPodwojnePow;
  ui::MenuItem OdczytPodwojnePow;
  ui::MenuItem PokazOdczytyPodPow;
  ui::MenuItem UsunPodwojnePow;
  ui::MenuItem UsunPodwPlytyAll;

  void ZadajPodwojnePrety();
  void UsunPodwojnePrety();
  void OdczytPodwojnychPretow();
  void UsunWszystkiePodwojnePrety();
  void ZadajPodwojnePlaskie();
  void OdczytPodwojnychPlaskich();
  void UsunPodwojnePlaskie();
  void UsunWszystkiePodwojnePlaskie();

  // "Pokaż miejsca" of bars (or of plane elements) ticked or not, the
  // sketch repainted.
  void PokazMiejsca(bool plaskie, bool pokaz);

 private:
  // Only the bars (plane elements) whose test holds may be picked.
  void TylkoPrety(bool (*test)(const Edytor&, std::size_t));
  // Only the plane elements with a second material are offered.
  void TylkoPodwojnePlaskie();
  void UsunOdczyty();
  TFormDane& okno_;
  EdycjaOkna& edycja_;
  Edytor& e_;
};

}  // namespace qd6::edytor
