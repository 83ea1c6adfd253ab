#pragma once
// Items of the nodes menu that bring nodes onto a line or an arc ("Węzły na
// prostej", "Wezły na łuku", with the popup offered after each placement)
// and that slide nodes along a line ("Przesuń po prostej", with its dialog
// "Przesuwanie po prostej"). The geometry is in editor/edycja/wezly_na_linii.*.
#include <cstdint>
#include <functional>
#include <vector>

#include "editor/edycja/wezly_na_linii.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/menu.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"

namespace qd6::edytor {

class TFormDane;
class EdycjaOkna;
struct Edytor;

// "Przesuwanie po prostej": the working nodes slid along the line, all
// together ("Wybrane") or one at a time ("Pierwszy", stepped by the node
// switch), one step at each click of the step arrows. The nodes move while
// the dialog is open; closing it keeps them where they are.
class TFormPoProstej : public ui::Form {
 public:
  ui::Label LabelKrok{this, "LabelKrok"};
  ui::ComboBox ComboBoxKrok{this, "ComboBoxKrok"};
  ui::UpDown UpDownPrzesun{this, "UpDownPrzesun"};
  ui::Label LabelZmiana{this, "LabelZmiana"};
  ui::Edit EditZmiana{this, "EditZmiana"};
  ui::GroupBox GroupBoxWezly{this, "GroupBoxWezly"};
  ui::RadioButton RadioButtonWybrane{&GroupBoxWezly, "RadioButtonWybrane"};
  ui::RadioButton RadioButtonPierwszy{&GroupBoxWezly, "RadioButtonPierwszy"};
  ui::UpDown UpDownZmiana{&GroupBoxWezly, "UpDownZmiana"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // kierunek: the line's unit vector; wezly: the working list; poKroku
  // redraws the sketch with the node markers (the moved node given, 0 all).
  TFormPoProstej(Edytor& e, TPunkt3 kierunek, std::vector<std::int32_t> wezly,
                 std::function<void(std::int32_t)> poKroku, std::function<void(ui::KeyChar&)> klawisz);
  // The node moved alone (0: all of them).
  std::int32_t Indeks() const { return indeks_; }

 private:
  void Krok(ui::UDBtnType b);
  void ZmienWezel(ui::UDBtnType b);
  double CzytajKrok();
  Edytor& e_;
  TPunkt3 kierunek_;
  std::vector<std::int32_t> wezly_;
  std::function<void(std::int32_t)> poKroku_;
  std::int32_t indeks_ = 0;
  double zmiana_ = 0;
  int licznikKroku_ = 0, licznikWezla_ = 0;
};

class LinieWezlowOkna {
 public:
  LinieWezlowOkna(TFormDane& okno, EdycjaOkna& edycja, Edytor& e);

  ui::MenuItem PrzesunPoProstej;
  ui::MenuItem ProstaWez;
  ui::MenuItem LukWez;
  // Offered at the mouse after each placement on a line or an arc.
  ui::PopupMenu PopupMenuProsta;
  ui::MenuItem NoweMiejsce;
  ui::MenuItem NastepneWezly;
  ui::MenuItem CofnijProsta;
  ui::MenuItem ZakonczProsta;

 private:
  enum class Polecenie { Prosta, Luk, PoProstej };
  // The pick of the command's two (three for the arc) defining points.
  void WybierzPunkty();
  void ZadajProsta();
  void ZadajLuk();
  void WybierzWezlyDoPrzesuniecia();
  // The node pick of the placement on the line or the arc, by the tool and
  // with the prompt given.
  void RozpocznijWyborWezlow(bool lukiem, const char* prompt);
  // One placement: with `wybor` of the nodes just picked, otherwise of the
  // working list again ("Cofnij ").
  void UstawNaLinii(bool wybor);
  void PonowRozmieszczenie();
  void PrzesunWezlyPoProstej();
  // The markers of the working nodes, the one moved alone in red.
  void RysujZnaczniki(const std::vector<std::int32_t>& wezly, std::int32_t biezacy);
  // The dialog of the placement mode for the defining points; true on OK.
  bool DialogUstawienia(bool ponow);
  std::vector<TPunkt3> Definicja() const;
  TFormDane& okno_;
  EdycjaOkna& edycja_;
  Edytor& e_;
  Polecenie polecenie_ = Polecenie::Prosta;
  // Cleared for the run when the "Cofnij " dialog is given up: from then on
  // a pick on an arc places the nodes near the arc by itself.
  bool automatycznyStart_ = true;
};

}  // namespace qd6::edytor
