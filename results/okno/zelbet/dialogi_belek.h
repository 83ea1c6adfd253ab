#pragma once
// The two dialogs of the hand-off of RC beams to the member calculator:
// "Wymiarowanie belek żelbetowych", the load sets of the beam design kept in
// the task's .ZBR, and "Szerokości podpór", the supports found along a
// picked beam with the distances of their edges from the axis.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/rekord.h"
#include "common/rekordy_przekroju.h"
#include "ui/aplikacja.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/klawisze.h"
#include "ui/plotna.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::wyniki {

struct Wyniki;

// The task header byte of the envelope method of the RC beam design: 3 the
// summation, 4 the choice among the permanent variants, 0 read as 3.
inline constexpr int OgMetodaObwiedniBelek = 382;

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
  // The envelope method and grouping of the results program.
  ui::SpeedButton SpeedButtonSum{&GroupBoxNos, "SpeedButtonSum"};
  ui::SpeedButton SpeedButtonWyb{&GroupBoxNos, "SpeedButtonWyb"};
  ui::SpeedButton SpeedButtonLista{&GroupBoxNos, "SpeedButtonLista"};
  ui::Label LabelWg{&GroupBoxNos, "LabelWg"};
  ui::ComboBox ComboBoxWg{&GroupBoxNos, "ComboBoxWg"};
  // "Definiuj wariant" and "Lista składników" of the three variant lists.
  ui::SpeedButton SpeedButtonDefNos{&GroupBoxNos, "SpeedButtonDefNos"};
  ui::SpeedButton SpeedButtonSklNos{&GroupBoxNos, "SpeedButtonSklNos"};
  ui::SpeedButton SpeedButtonDefDlug{this, "SpeedButtonDefDlug"};
  ui::SpeedButton SpeedButtonSklDlug{this, "SpeedButtonSklDlug"};
  ui::SpeedButton SpeedButtonDefCal{this, "SpeedButtonDefCal"};
  ui::SpeedButton SpeedButtonSklCal{this, "SpeedButtonSklCal"};
  // The editing of the list of sets.
  ui::Button ButtonDodaj{this, "ButtonDodaj"};
  ui::Button ButtonZamien{this, "ButtonZamien"};
  ui::Button ButtonUsun{this, "ButtonUsun"};
  ui::Button ButtonUsunWszystkie{this, "ButtonUsunWszystkie"};
  // The header of the list: the set, "Nośność", "Dług.", "Całk.".
  ui::HeaderControl HeaderControlZestawy{this, "HeaderControlZestawy"};
  ui::CheckBox CheckBoxBezT{this, "CheckBoxBezT"};

  explicit TFormZelbBelek(Wyniki& w);
  void FormActivate();
  void RadioButtonNosClick();
  void CheckBoxUgieciaClick();
  void ListBoxZestawyClick();
  void ButtonOKClick();
  void SpeedButtonSumClick();
  void SpeedButtonWybClick();
  // The envelope method of the beam design (3 or 4) stored and made the
  // results window's envelope.
  void UstawMetodeObwiedni(std::uint8_t metoda);
  void ComboBoxWgChange();
  // List 0 the ULS, 1 the long-term, 2 the total variants.
  void DefiniujWariantClick(int lista);
  void ListaSkladowychClick(int lista);
  void ButtonDodajClick();
  void ButtonZamienClick();
  void ButtonUsunClick();
  void ButtonUsunWszystkieClick();

  // The set in hand: the one used by the next beam design.
  TZestawWymiarowaniaBelki Biezacy{};

  // What the opener provides: the dialog of a new added variant for list 0,
  // 1 or 2 (true when one was added), the components of a variant, the list of
  // the variants' attributes and multipliers, and the variant shown in the
  // results window (0: the envelope, built by the method of the beam design
  // that this dialog keeps in the task header).
  std::function<bool(int lista)> NowyWariant;
  std::function<void(std::int32_t)> ListaSkladowych;
  std::function<void()> ListaAtrybutow;
  std::function<void(std::int32_t)> ZmienWariant;
  // The results program's switch "Bez sił T w słupach", stored by OK.
  bool* BezSilTWSlupach = nullptr;

  // A list line read back: the description before the first double blank
  // (without the number and "."), then the three variants ("Obw" and "-"
  // read as 0).
  static TZestawWymiarowaniaBelki CzytajLinie(const std::string& linia);

 private:
  // The line of set nr: its parts padded or cut to the header's sections.
  std::string Linia(std::size_t nr, const TZestawWymiarowaniaBelki& z);
  void UstawNaglowek();
  int SzerokoscTekstu(const std::string& t);
  // The controls of the sets and of the envelope that follow the set in
  // hand and the list.
  void UlozKontrolkiZestawow();
  void AktywujZestawy();
  void PokazMetodeObwiedni();
  void UstawPrzyciskiListy();
  void UstawPrzyciskiWariantow();
  void WypelnijListyWariantow();
  std::vector<TZestawWymiarowaniaBelki> zestawy_;
  bool aktywowany_ = false;
 private:
  // The state of the results program the dialog reads and changes.
  Wyniki& w_;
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
  ui::UpDown UpDownL{&GroupBoxDane, "UpDownL"};
  ui::UpDown UpDownP{&GroupBoxDane, "UpDownP"};
  ui::Label LabelEnter{&GroupBoxDane, "LabelEnter"};
  ui::Button ButtonZerowanie{this, "ButtonZerowanie"};
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::Button ButtonAnuluj{this, "ButtonAnuluj"};
  // The cross-section of the member's first bar, its name, and the outline
  // of the section on the results drawing with its scale.
  ui::PaintBox PaintBoxPrz{this, "PaintBoxPrz"};
  ui::Label LabelPrz{this, "LabelPrz"};
  ui::CheckBox CheckBoxZarys{this, "CheckBoxZarys"};
  ui::ComboBox ComboBoxSkala{this, "ComboBoxSkala"};
  // The hints of the dialog ("Szerokości podpór") and of its list ("Wybór z listy").
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonHelpLista{this, "SpeedButtonHelpLista"};

  explicit TFormSzerPod(Wyniki& w);
  void CheckListBoxClick();
  void ButtonZadajClick();
  void ButtonZerowanieClick();
  // The arrow of a distance box: 0.1 m up or down, not below 0.1 m.
  void StrzalkaOdleglosci(ui::Edit& e, ui::UDBtnType b);
  // The keys of the support list: Ctrl gives every line the first line's
  // state turned over, "Z" turns every line over.
  void KlawiszListy(ui::Word klawisz, ui::ShiftState s);

  // The lines of the supports, all ticked; and their tick and distances
  // read back.
  void UstawPodpory(const std::vector<TSzerokoscPodpory>& podpory);
  std::vector<TSzerokoscPodpory> Podpory() const;
  // The member's name from its end points (x, y, z in m) and the model type.
  static std::string NazwaElementu(const double a[3], const double b[3], std::uint8_t typModelu);

  // What the opener provides: the records of the section's description
  // file, the quarter-turn code of the first bar, the axis names of the EN
  // code; the results window's switch of the section outline and its scale
  // (1 to 10), and the repaint of its drawing.
  std::vector<TRekordPrzekrojuPlik> Przekroj;
  std::uint8_t ObrotPrzekroju = 0;
  bool OsieEN = false;
  bool* PokazZarys = nullptr;
  std::uint8_t* SkalaZarysu = nullptr;
  std::function<void()> OdswiezRysunek;
  void FormActivate();
  void PaintBoxPrzPaint();
  void CheckBoxZarysClick();

 private:
  std::string Linia(std::size_t nr, double przed, double za) const;
  int JedynyZaznaczony() const;
  void PolaczKlawisze();
  // A click with Shift also ticks the lines up to the nearest ticked one.
  void ZaznaczZakres();
  bool shift_ = false;
 private:
  // The state of the results program the dialog reads and changes.
  Wyniki& w_;
};

}  // namespace qd6::wyniki
