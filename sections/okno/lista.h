#pragma once
// The full property list of the current section (TFormLista) with its
// drawing, dimension lines, thin-walled torsion tool, printout and
// clipboard picture, and the small dialogs it uses: the three-field value
// dialog TFormZmiana, the thickness dialog TFormListaGr, the print dialog
// TFormDruk; and the timber class dialog TFormKlasaDr of the main window.
#include <memory>
#include <string>
#include <vector>

#include "sections/okno/rysunek.h"
#include "sections/sekvio.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/opis_formularza.h"
#include "ui/menu.h"

namespace qd6::sekvio {

class TSekvio;

// The number at the start of a label text, up to and including the first
// character that is neither a digit nor ",", "-", "."; the first comma read
// as a point; trailing blanks cut; empty or unreadable gives 0.
double CzytajLiczbeEtykiety(const std::string& tekst);

class TFormZmiana : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::Label Label2{this, "Label2"};
  ui::Label Label3{this, "Label3"};
  ui::Label Label4{this, "Label4"};
  ui::Edit Edit1{this, "Edit1"};
  ui::Edit Edit2{this, "Edit2"};
  ui::Edit Edit3{this, "Edit3"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::Button LabelAnuluj{this, "LabelAnuluj"};
  TFormZmiana();
  void FormActivate();
};

class TFormListaGr : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::Label Label2{this, "Label2"};
  ui::ComboBox ComboBoxGr{this, "ComboBoxGr"};
  ui::Button ButtonOK{this, "ButtonOK"};
  // The torsion tool's list of distinct thicknesses (mm) and the selection.
  TFormListaGr(const TStanSekvio& st, std::vector<double>& grubosci, int& wybrana);
  void ButtonOKClick();

 private:
  const TStanSekvio& st_;
  std::vector<double>& grubosci_;
  int& wybrana_;
};

struct TDrukSekvio;

class TFormDruk : public ui::Form {
 public:
  ui::GroupBox GroupBoxDrukarka{this, "GroupBoxDrukarka"};
  ui::CheckBox CheckBoxDoPliku{&GroupBoxDrukarka, "CheckBoxDoPliku"};
  ui::Button SpeedButtonKonfig{&GroupBoxDrukarka, "SpeedButtonKonfig"};
  ui::GroupBox GroupBoxMarginesy{this, "GroupBoxMarginesy"};
  ui::Label LabelGorny{&GroupBoxMarginesy, "LabelGorny"};
  ui::Edit EditGorny{&GroupBoxMarginesy, "EditGorny"};
  ui::UpDown UpDownGorny{&GroupBoxMarginesy, "UpDownGorny"};
  ui::Label LabelLewy{&GroupBoxMarginesy, "LabelLewy"};
  ui::Edit EditLewy{&GroupBoxMarginesy, "EditLewy"};
  ui::UpDown UpDownLewy{&GroupBoxMarginesy, "UpDownLewy"};
  ui::Label LabelLiczba{this, "LabelLiczba"};
  ui::RadioGroup RadioGroupLiczba{this, "RadioGroupLiczba"};
  ui::RadioGroup RadioGroupRysunek{this, "RadioGroupRysunek"};
  ui::RadioGroup RadioGroupParametry{this, "RadioGroupParametry"};
  ui::Button LabelDrStrone{this, "LabelDrStrone"};
  ui::Button LabelAnuluj{this, "LabelAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};
  explicit TFormDruk(TDrukSekvio& druk);
  void RadioGroupLiczbaClick();
  void KlawiszMarginesu(ui::Edit& e, ui::KeyChar& k, ui::Control& nastepny);
  void Strzalka(ui::Edit& e, bool wGore);
  void ButtonOKClick();
  // A margin text after Enter: empty or one character sorting before "6"
  // becomes "6".
  static std::string PoprawMargines(const std::string& t);
  // The text normalised for the arrows, moved by one, then corrected.
  static std::string KrokMarginesu(const std::string& t, bool wGore);

 private:
  TDrukSekvio& druk_;
};

class TFormKlasaDr : public ui::Form {
 public:
  ui::ListBox ListBoxKlasy{this, "ListBoxKlasy"};
  ui::Button ButtonOK{this, "ButtonOK"};
  TFormKlasaDr();
};

class TFormLista : public ui::Form {
 public:
  ui::PaintBox PaintBox1{this, "PaintBox1"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::PageControl PageControlLista{this, "PageControlLista"};
  ui::TabSheet TabSheetStatyka{&PageControlLista, "TabSheetStatyka"};
  ui::TabSheet TabSheetWymiarowanie{&PageControlLista, "TabSheetWymiarowanie"};
  ui::TabSheet TabSheetGeometria{&PageControlLista, "TabSheetGeometria"};
  // Static page.
  ui::GroupBox GroupBoxPola{&TabSheetStatyka, "GroupBoxPola"};
  ui::GroupBox GroupBoxMomenty{&TabSheetStatyka, "GroupBoxMomenty"};
  ui::GroupBox GroupBoxWskaz{&TabSheetStatyka, "GroupBoxWskaz"};
  ui::GroupBox GroupBoxObwody{&TabSheetStatyka, "GroupBoxObwody"};
  ui::CheckBox CheckBoxJs{&TabSheetStatyka, "CheckBoxJs"};
  ui::SpeedButton SpeedButtonPol{&TabSheetStatyka, "SpeedButtonPol"};
  // Design and geometric pages.
  ui::GroupBox GroupBoxJw{&TabSheetWymiarowanie, "GroupBoxJw"};
  ui::Label LabelInny{&TabSheetGeometria, "LabelInny"};
  // Tools and output.
  ui::Button LabelWymiary{this, "LabelWymiary"};
  ui::Button LabelSkr{this, "LabelSkr"};
  ui::Button LabelDrukuj{this, "LabelDrukuj"};
  ui::Button SpeedButtonSchowek{this, "SpeedButtonSchowek"};
  ui::Button LabelZapisz{this, "LabelZapisz"};
  ui::Button ButtonListaZamk{this, "ButtonListaZamk"};
  ui::PopupMenu PopupMenuKierunek{this, "PopupMenuKierunek"};
  ui::MenuItem Poziomy1{&PopupMenuKierunek, "Poziomy1", "Poziomy"};
  ui::MenuItem Pionowy1{&PopupMenuKierunek, "Pionowy1", "Pionowy"};

  explicit TFormLista(TSekvio& okno);
  ~TFormLista() override;

  // A value label of the pages by its name (LabelA, LabelStJx, LabelGJ1 ...).
  ui::Label& Wartosc(const std::string& nazwa);
  // A caption label of the pages by its name (TekstJx ...).
  ui::Label& Opis(const std::string& nazwa);

  void FormActivate();
  void ButtonListaZamkClick();
  void PokazWartosci();
  void PokazStatyke();
  void CheckBoxJsClick();
  void SpeedButtonPolClick();
  void LabelInnyClick();
  void EditOpisClick();
  void PageControlListaChange();
  // Overrides: the dialog with caption, field names (empty: hidden) and
  // texts; returns the three typed values (nullopt on cancel).
  bool Zmien(const std::string& tytul, const std::vector<std::string>& pola, const std::vector<std::string>& teksty,
             std::vector<double>& wartosci);
  void GroupBoxPolaClick();
  void MomentyClick();
  void GroupBoxJwClick();
  void GroupBoxWskazClick();
  void GroupBoxObwodyClick();
  void LabelStWcxClick();
  void LabelStWcyClick();
  void LabelStWplxClick();
  void LabelStJxClick();
  void LabelStIvyClick();
  // The text block of the active page: label and value lines.
  std::vector<std::pair<std::string, std::string>> BlokTekstu(bool drukarka) const;
  // Drawing and tools.
  void PaintBox1Paint();
  void PaintBox1MouseDown(ui::MouseButton b, int x, int y);
  void PaintBox1MouseMove(int x, int y);
  void PaintBox1MouseUp(ui::MouseButton b, int x, int y);
  void LabelWymiaryClick();
  void LabelSkrClick();
  void UstalKierunek(int kierunek);
  void LabelDrukujClick();
  void SpeedButtonSchowekClick();
  void LabelZapiszClick();
  // The sheet: the drawing in a box and the text block beside it, on the
  // printer page (true) or in the clipboard picture.
  bool Arkusz(bool drukarka);

  // State of the window.
  TInnyUklad Inny;
  bool OpisZmieniony = false;
  bool TrybWymiarowania = false;
  bool TrybSkrecania = false;
  std::vector<ui::TPoint> Lamana;      // clicked points of the torsion contour
  std::vector<int> GruboscOdcinka;     // thickness index of each segment
  std::vector<double> Grubosci{10.0};  // distinct thicknesses, mm
  int WybranaGrubosc = 0;
  double Jx0 = 0, Jy0 = 0, Jxy0 = 0;
  int Kierunek = -1;  // of the dimension being placed: 0 vertical, 1 horizontal

 private:
  void Uloz();
  // A caption and its value label made at run time, as one row of the table.
  void DodajEtykiete(ui::WinControl* rodzic, const char* nazwa, const char* opis, const char* opisEN,
                     const char* nazwaOpisu, std::vector<ui::Item>& tabela);
  void RysujNaKanwie(ui::Canvas& c, int szerokosc, int wysokosc, int d, bool papier);
  void PunktWymiaru(int x, int y);
  void ZakonczSkrecanie();
  int NajblizszyPunkt(int x, int y, double& mx, double& my) const;

  TSekvio& okno_;
  TStanSekvio& st_;  // the main window's section state
  std::vector<std::unique_ptr<ui::Label>> etykiety_;
  // Saved drawing state of the main window.
  double zapisanaSkala_ = 1, zapisanePowiekszenie_ = 1;
  int zapisanyX_ = 0, zapisanyY_ = 0;
  // Tool state of one action.
  bool gumka_ = false;
  ui::TPoint poczatekGumki_{}, koniecGumki_{};
  std::vector<ui::TPoint> wybrane_;   // picked screen points
  std::vector<TPunktP> wybraneMm_;    // and their model points
  bool ustawianie_ = false;           // a new dimension follows the mouse
  // The XOR trace that follows the mouse (the line from the first picked
  // point, or the outline of the dimension being placed) and where it was
  // drawn last; a repaint wipes it.
  bool slad_ = false;
  ui::TPoint miejsceSladu_{};
  void RysujSlad(ui::TPoint mysz);
};

}  // namespace qd6::sekvio
