#pragma once
// The list of the load variants' multipliers and attributes
// (TFormListaAtryb): one row per variant with its name, its factors and its
// attribute, by the Polish code or by EN 1990. From it the engineer edits
// the checked variants in the attribute dialogs, puts the standard EN
// factors or those of an accidental combination back, copies the list to
// the clipboard and confirms the whole set, which is then kept in the
// task's files. The design dialogs open it for viewing only; the
// added-variant dialog uses it to pick base variants.
#include <cstdint>
#include <string>
#include <vector>

#include "results/listy/lista.h"
#include "results/wyniki.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/menu.h"

namespace qd6::wyniki {

// The list laid out: the titles of the columns shown, the cells of every
// row and its variant, the rows padded to the columns' widths.
struct TListaAtrybutow {
  std::vector<std::string> Tytuly;
  std::vector<std::vector<std::string>> Komorki;
  std::vector<std::int32_t> Warianty;
  std::vector<int> Szerokosci;  // characters, the widest text of each column
  std::vector<std::string> Wiersze;
  // The EN form: some factor differs from the standard ones.
  bool InneNizNormowe = false;
};

// The rows of every listed variant: the EN form leaves out the EN
// combinations; `tylkoBazowe` lists the base variants alone.
TListaAtrybutow ZbudujListeAtrybutow(const Wyniki& w, bool en, bool tylkoBazowe);

// The clipboard text of the list: the caption, the titles separated by TAB,
// then every row with its leading blanks dropped and each run of blanks
// made one TAB; every line ends with CR LF.
std::string TekstSchowkaAtrybutow(const std::string& tytul, const TListaAtrybutow& l);

// The list as it is printed: the title line (the caption, then for the
// envelope "; obwiednia" and its mode, for a variant "; wariant: n" with
// its name, characteristic or design values), the column titles each
// padded on the left to its column's width, the rows.
TLista ListaDoDrukuAtrybutow(const Wyniki& w, const std::string& tytul, const TListaAtrybutow& l);

// An exclusion group with a single conditional member makes that member
// variable (its groups cleared); true when any was changed.
bool PojedynczeWarunkoweNaZmienne(Wyniki& w);

class TFormListaAtryb : public ui::Form {
 public:
  ui::HeaderControl HeaderControl1{this, "HeaderControl1"};
  ui::CheckListBox CheckListBox{this, "CheckListBox"};
  ui::SpeedButton SpeedButtonHelpWybor{this, "SpeedButtonHelpWybor"};
  ui::SpeedButton SpeedButtonEdytuj{this, "SpeedButtonEdytuj"};
  ui::SpeedButton SpeedButtonLista{this, "SpeedButtonLista"};
  // "?" of a task on layered subsoil: the note on its results.
  ui::SpeedButton SpeedButtonWarst{this, "SpeedButtonWarst"};
  ui::Bevel Bevel1{this, "Bevel1"};
  ui::Panel Panel1{this, "Panel1"};
  ui::SpeedButton SpeedButtonHelp{&Panel1, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonSchowek{&Panel1, "SpeedButtonSchowek"};
  ui::SpeedButton SpeedButtonEN{&Panel1, "SpeedButtonEN"};
  ui::SpeedButton SpeedButtonWyj{&Panel1, "SpeedButtonWyj"};
  ui::SpeedButton SpeedButtonAnuluj{&Panel1, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{&Panel1, "ButtonOK"};
  // "Zapisz": the menu of the saved sets.
  ui::SpeedButton SpeedButtonZap{&Panel1, "SpeedButtonZap"};
  ui::SpeedButton SpeedButtonDrukuj{&Panel1, "SpeedButtonDrukuj"};
  ui::SpeedButton SpeedButtonFormat{&Panel1, "SpeedButtonFormat"};
  ui::PopupMenu PopupMenuZest{this, "PopupMenuZest"};
  ui::MenuItem ZestawBazowy{&PopupMenuZest, "ZestawBazowy", "Zestaw Bazowy"};
  ui::MenuItem Zestaw_1{&PopupMenuZest, "Zestaw_1", "1."};
  ui::MenuItem Zestaw_2{&PopupMenuZest, "Zestaw_2", "2."};
  ui::MenuItem Zestaw_3{&PopupMenuZest, "Zestaw_3", "3."};
  ui::MenuItem Zestaw_4{&PopupMenuZest, "Zestaw_4", "4."};
  ui::MenuItem Zestaw_5{&PopupMenuZest, "Zestaw_5", "5."};
  ui::MenuItem NowyZestaw{&PopupMenuZest, "NowyZestaw", "Nowy zestaw"};

  explicit TFormListaAtryb(Wyniki& w);
  ~TFormListaAtryb() override;

  // Set by the opener before the window is shown.
  bool FormaEN = false;
  bool Podglad = false;  // viewing only: no editing, no saving, no cancel
  bool Wybor = false;    // picking base variants: OK returns the checked ones

  void FormActivate();
  void WypelnijListe();
  void CheckListBoxClick(int wiersz);
  void SpeedButtonEdytujClick();
  void SpeedButtonENClick();
  void SpeedButtonWyjClick();
  void SpeedButtonSchowekClick();
  void SpeedButtonZapClick();
  void SpeedButtonDrukujClick();
  // "Format": the decimals of the rows (0 taken as the variable format).
  void SpeedButtonFormatClick();
  void SpeedButtonListaClick();
  // The note on the results of a layered subsoil, marked as shown in the
  // task's header.
  void SpeedButtonWarstClick();
  void ZestawBazowyClick();
  void NowyZestawClick();
  void ButtonOKClick();
  void SpeedButtonAnulujClick();

  // Shift held while a row is clicked: the rows between it and the nearest
  // other checked row are checked.
  bool Shift = false;
  bool Zmieniona = false;
  TListaAtrybutow Lista;

 private:
  std::vector<std::int32_t> Zaznaczone() const;
  // The header and the list sized to the rows, the form following them.
  void UstawOkno();
  std::vector<char> zaznaczenia_;  // the ticks before the user's click
 private:
  // The state of the results program the dialog reads and changes.
  Wyniki& w_;
};

// The description of a newly saved set of attributes and factors.
class TFormOpisZes : public ui::Form {
 public:
  ui::Edit EditOpis{this, "EditOpis"};
  ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  TFormOpisZes();
};

// The attribute dialog of the Polish code or of EN 1990 for the edited
// variants (WariantyEdytowane, else the current one), with its caption.
void EdytujAtrybutWariantu(Wyniki& w, bool en);

// The list of the PN-B multipliers and attributes ("Mnożniki i atrybuty",
// " dla PN-B" for linear statics) and of the EN factors; `podglad` for a
// design dialog's viewing. The list's modal result.
int ListaAtrybutowPNB(Wyniki& w, bool podglad);
int ListaAtrybutowPNEN(Wyniki& w, bool podglad);

}  // namespace qd6::wyniki
