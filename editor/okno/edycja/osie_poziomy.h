#pragma once
// "Osie i poziomy.." of the "Pokaż" menu (digit command 19): the dialog
// TFormOsiePoz lists the construction axes and levels of .OSP, adds X and
// Y axes and levels by a coordinate, changes and deletes them, and asks for
// a skew axis picked on the model.
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "ui/dialogi.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/menu.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;
class TFormDane;

// The kind of a record by its points: 1 an X axis (the x of the three
// points agree within 0,001 m), 2 a Y axis, 3 a level; the later test wins;
// 0 a skew plane.
std::uint8_t RodzajOsi(const TOsKonstrukcyjna& o);

// The kind of an axis of the older file (TOsKonstrukcyjnaStara::Rodzaj); a
// value read that is none of these is kept as it stands.
enum class TRodzajOsiStarej : std::uint8_t {
  OsX = 1,     // an X axis
  OsY = 2,     // a Y axis
  Poziom = 3,  // a level
};
static_assert(sizeof(TRodzajOsiStarej) == 1);

// .OSI: the older file of construction axes and levels (48 bytes), read
// only to be turned into .OSP once.
#pragma pack(push, 1)
struct TOsKonstrukcyjnaStara {
  TRodzajOsiStarej Rodzaj;           // 0
  std::uint8_t Nieuzywane1[7];       // 1
  double Wspolrzedna;                // 8: m
  std::uint8_t Nieczytane16[8];      // 16
  ShortString<20> Opis;              // 24
  std::uint8_t Nieuzywane45[3];      // 45
};
#pragma pack(pop)
QD6_ROZMIAR(TOsKonstrukcyjnaStara, 48);
QD6_POLE(TOsKonstrukcyjnaStara, Wspolrzedna, 8);
QD6_POLE(TOsKonstrukcyjnaStara, Opis, 24);

// The older .OSI turned into .OSP (replacing it) with the standard points
// of each record's kind and coordinate; .OSI is deleted.
void PrzepiszOsieZOSI(Edytor& e);

class TFormOsiePoz : public ui::Form {
 public:
  ui::ListBox ListBox{this, "ListBox"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::SpeedButton SpeedButtonOsX{this, "SpeedButtonOsX"};
  ui::SpeedButton SpeedButtonOsY{this, "SpeedButtonOsY"};
  ui::SpeedButton SpeedButtonOsZ{this, "SpeedButtonOsZ"};
  ui::Label LabelOs{this, "LabelOs"};
  ui::Edit EditWsp{this, "EditWsp"};
  ui::UpDown UpDownWsp{this, "UpDownWsp"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonDodaj{this, "SpeedButtonDodaj"};
  ui::SpeedButton SpeedButtonZmien{this, "SpeedButtonZmien"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::SpeedButton SpeedButtonUsunAll{this, "SpeedButtonUsunAll"};
  ui::SpeedButton SpeedButtonZmodelu{this, "SpeedButtonZmodelu"};
  ui::SpeedButton SpeedButtonZPliku{this, "SpeedButtonZPliku"};
  ui::OpenDialog OpenDialog{this, "OpenDialog"};
  ui::Label Label1{this, "Label1"};
  ui::Label Label2{this, "Label2"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // The dialog closed for a pick of an axis on the model.
  bool WybierzNaModelu = false;

  // okno: the main window the dialog redraws and hands its keys to (none
  // in a sample of the dialog alone).
  TFormOsiePoz(Edytor& e, TFormDane* okno, std::vector<TOsKonstrukcyjna>& osie);

 private:
  void Rodzaj(int os);
  int RodzajWcisniety() const;
  void Wspolrzedna(double c);
  double CzytajWspolrzedna() const;
  void Dodaj();
  void ListBoxClick();
  void Zmien();
  void Usun();
  void UsunWszystkie();
  void CzytajZPliku();
  void ZapiszOsie();
  Edytor& e_;
  TFormDane* okno_;
  std::vector<TOsKonstrukcyjna>& osie_;
};

// The window side: the menu item, the dialog and the axis pick.
class OsiePoziomyOkna {
 public:
  OsiePoziomyOkna(TFormDane& okno, Edytor& e);
  ui::MenuItem OpiszPoziomy;
  void OpiszOsieIPoziomy();

 private:
  void DodajOsZModelu();
  TFormDane& okno_;
  Edytor& e_;
  std::vector<TOsKonstrukcyjna> osie_;
};

}  // namespace qd6::edytor
