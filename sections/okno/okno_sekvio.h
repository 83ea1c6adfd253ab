#pragma once
// The main window TSekvio of the section program: ten pages of section
// kinds, the sketch of the current section with its main properties, the
// full property list, saving into a section file and the hand-back to the
// calling program (the file SKV in the current folder).
//
// Command line: the section file to open or create and a context word
// ("Stal", "Drewno", "Inny", "Beton" or "Obiekt", followed directly by "EN"
// for the European code) that chooses the first page. The calling programs
// may also pass both in one argument, the word after a blank.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "sections/sekvio.h"
#include "ui/dialogi.h"
#include "ui/formularz.h"
#include "ui/opis_formularza.h"
#include "ui/kontrolki.h"
#include "ui/menu.h"

namespace qd6::sekvio {

// The keys of the program's settings.
inline constexpr const char* KluczSekv = "SOFTWARE\\QD6\\Setup\\SEKV";
inline constexpr const char* KluczDrukarkiSekv = "SOFTWARE\\QD6\\Setup\\SEKV\\PRINTER";

// The background colour of every form of the program ("Kolor" under SEKV).
ui::Color KolorOkienSekvio();

// The series of rolled I-sections and of rolled channels, as the series
// groups of the rolled and set pages list them.
extern const std::vector<std::string> kSerieDwuteownikow;
extern const std::vector<std::string> kSerieCeownikow;

// The message window of the program (form TFormBlad): caption, first line,
// second button (hidden when empty), first button, second line (hidden when
// empty); true for the first button.
class TFormBlad : public ui::Form {
 public:
  ui::Panel PanelOpis{this, "PanelOpis"};
  ui::Label Label1{this, "Label1"};
  ui::Button ButtonPierwszy{this, "ButtonPierwszy"};
  ui::Button ButtonDrugi{this, "ButtonDrugi"};
  TFormBlad();
  bool DescribeMessage(ui::MessageDescription& d) override;
};
bool KomunikatSekvio(const TrescKomunikatu& k);

// Printing of the section sheet: settings read at creation and the state
// shared by the list window and its print dialog.
struct TDrukSekvio {
  double SzerokoscDruku = 200;  // printable width, mm
  double PrzesuniecieX = 0;     // the printer's left and top offsets, mm
  double PrzesuniecieY = 0;
  int MarginesGorny = 10;
  int MarginesLewy = 25;
  int RysunkowNaStronie = 2;    // 2 to 5
  int Miejsce = 0;              // slot of the next drawing, 0-based
  bool NiekompletnaStrona = false;
  bool DoPliku = false;
};

// What the main window keeps of the section besides the store.
struct TStanOkna {
  std::string PlikPrzekroju;   // the section file named on the command line (empty: none)
  std::string SlowoKontekstu;  // the context word without "EN"
  bool TrybEN = false;
  bool Zaakceptowano = false;  // "Koniec" saved the section
  bool ZwrotZapisany = false;
  int Gestosc = 7850;          // density of the mass label, kg/m³
  TDrukSekvio Druk;
  // Switches of the property list kept between its openings.
  bool JtWgPN = true;          // "Jt wg PN" ticked
  int StronaListy = 0;         // the page shown last
  bool PolozenieZmiany = false;  // the value dialog's place, once remembered
  int ZmianaX = 0, ZmianaY = 0;
};

class TSekvio : public ui::Form {
 public:
  // Sketch and summary.
  ui::Panel PanelSzkic{this, "PanelSzkic"};
  ui::PaintBox PaintBoxSzkic{&PanelSzkic, "PaintBoxSzkic"};
  ui::Panel PanelWyniki{this, "PanelWyniki"};
  ui::Label LabelNazwa{&PanelWyniki, "LabelNazwa"};
  ui::Label LabelWF{&PanelWyniki, "LabelWF"};
  ui::Label LabelJx{&PanelWyniki, "LabelJx"};
  ui::Label LabelJy{&PanelWyniki, "LabelJy"};
  ui::Label LabelAlfa{&PanelWyniki, "LabelAlfa"};
  ui::Label LabelWx{&PanelWyniki, "LabelWx"};
  ui::Label LabelWy{&PanelWyniki, "LabelWy"};
  ui::Label LabelWG{&PanelWyniki, "LabelWG"};
  ui::SpeedButton SpeedButtonMat{&PanelWyniki, "SpeedButtonMat"};
  ui::CheckBox CheckBoxZamien{&PanelWyniki, "CheckBoxZamien"};
  ui::Button ButtonLista{this, "ButtonLista"};
  ui::Button ButtonZapisz{this, "ButtonZapisz"};
  ui::Button ButtonKoniec{this, "ButtonKoniec"};
  ui::SaveDialog SaveDialog1{this, "SaveDialog1"};
  ui::PageControl PageControl1{this, "PageControl1"};

  // Page 0 "Walcowane".
  ui::TabSheet TabSheetWalcowane{&PageControl1, "TabSheetWalcowane"};
  ui::RadioGroup RadioGroupWalcowane{&TabSheetWalcowane, "RadioGroupWalcowane"};
  ui::RadioGroup RadioGroupSeria{&TabSheetWalcowane, "RadioGroupSeria"};
  ui::CheckBox CheckBoxPocieniony{&TabSheetWalcowane, "CheckBoxPocieniony"};
  ui::Label LabelRozmiar{&TabSheetWalcowane, "LabelRozmiar"};
  ui::ComboBox ComboBoxRozmiar{&TabSheetWalcowane, "ComboBoxRozmiar"};
  ui::Label LabelGrubosc{&TabSheetWalcowane, "LabelGrubosc"};
  ui::ComboBox ComboBoxGrubosc{&TabSheetWalcowane, "ComboBoxGrubosc"};
  // Page 1 "Spawane".
  ui::TabSheet TabSheetSpawane{&PageControl1, "TabSheetSpawane"};
  ui::RadioGroup RadioGroupSpawane{&TabSheetSpawane, "RadioGroupSpawane"};
  ui::RadioGroup RadioGroupAzur{&TabSheetSpawane, "RadioGroupAzur"};
  ui::RadioGroup RadioGroupSeriaAz{&TabSheetSpawane, "RadioGroupSeriaAz"};
  ui::ComboBox ComboBoxRozmiarS{&TabSheetSpawane, "ComboBoxRozmiarS"};
  ui::ComboBox ComboBoxDrugiS{&TabSheetSpawane, "ComboBoxDrugiS"};
  ui::ComboBox ComboBoxSrodnik{&TabSheetSpawane, "ComboBoxSrodnik"};
  // Page 2 " Gięte ".
  ui::TabSheet TabSheetGiete{&PageControl1, "TabSheetGiete"};
  ui::RadioGroup RadioGroupGiete{&TabSheetGiete, "RadioGroupGiete"};
  ui::RadioGroup RadioGroup4C{&TabSheetGiete, "RadioGroup4C"};
  ui::RadioButton RadioButtonArkady{&TabSheetGiete, "RadioButtonArkady"};
  ui::RadioButton RadioButtonWymiary{&TabSheetGiete, "RadioButtonWymiary"};
  ui::ComboBox ComboBoxRozmiarG{&TabSheetGiete, "ComboBoxRozmiarG"};
  ui::ComboBox ComboBoxGruboscG{&TabSheetGiete, "ComboBoxGruboscG"};
  std::array<std::unique_ptr<ui::Label>, 7> LabelG;
  std::array<std::unique_ptr<ui::Edit>, 7> EditG;
  // Page 3 "Zestawy".
  ui::TabSheet TabSheetZestawy{&PageControl1, "TabSheetZestawy"};
  ui::RadioGroup RadioGroupZestawy{&TabSheetZestawy, "RadioGroupZestawy"};
  ui::RadioGroup RadioGroupSeriaZ{&TabSheetZestawy, "RadioGroupSeriaZ"};
  ui::RadioGroup RadioGroupWykonanie{&TabSheetZestawy, "RadioGroupWykonanie"};
  ui::RadioGroup RadioGroupUklad{&TabSheetZestawy, "RadioGroupUklad"};
  ui::CheckBox CheckBoxPocienione{&TabSheetZestawy, "CheckBoxPocienione"};
  ui::ComboBox ComboBoxRozmiarZ{&TabSheetZestawy, "ComboBoxRozmiarZ"};
  ui::ComboBox ComboBoxGruboscZ{&TabSheetZestawy, "ComboBoxGruboscZ"};
  ui::Label LabelUkladH{&TabSheetZestawy, "LabelUkladH"};
  ui::Edit EditUkladH{&TabSheetZestawy, "EditUkladH"};
  ui::Label LabelUkladV{&TabSheetZestawy, "LabelUkladV"};
  ui::Edit EditUkladV{&TabSheetZestawy, "EditUkladV"};
  // Page 4 "Proste".
  ui::TabSheet TabSheetProste{&PageControl1, "TabSheetProste"};
  ui::RadioGroup RadioGroupProste{&TabSheetProste, "RadioGroupProste"};
  ui::RadioGroup RadioGroupWariantP{&TabSheetProste, "RadioGroupWariantP"};
  std::array<std::unique_ptr<ui::Label>, 8> LabelP;
  std::array<std::unique_ptr<ui::Edit>, 8> EditP;  // EditH, EditT, EditB, EditC, EditG, EditG2, EditU1, EditU2
  ui::CheckBox CheckBoxScisle{&TabSheetProste, "CheckBoxScisle"};
  ui::Edit EditGg{&TabSheetProste, "EditGg"};
  ui::CheckBox CheckBoxZmienny{&TabSheetProste, "CheckBoxZmienny"};
  // Page 5 "Złożone".
  ui::TabSheet TabSheetZlozone{&PageControl1, "TabSheetZlozone"};
  ui::ListBox ListBoxCzesci{&TabSheetZlozone, "ListBoxCzesci"};
  ui::Button ButtonDodajCzesc{&TabSheetZlozone, "ButtonDodajCzesc"};
  ui::Button ButtonUsunCzesc{&TabSheetZlozone, "ButtonUsunCzesc"};
  ui::Label LabelX{&TabSheetZlozone, "LabelX"};
  ui::Edit EditX{&TabSheetZlozone, "EditX"};
  ui::Label LabelY{&TabSheetZlozone, "LabelY"};
  ui::Edit EditY{&TabSheetZlozone, "EditY"};
  ui::Label LabelObrot{&TabSheetZlozone, "LabelObrot"};
  ui::Edit EditObrot{&TabSheetZlozone, "EditObrot"};
  ui::CheckBox CheckBoxLustroX{&TabSheetZlozone, "CheckBoxLustroX"};
  ui::CheckBox CheckBoxLustroY{&TabSheetZlozone, "CheckBoxLustroY"};
  ui::Label LabelE_E{&TabSheetZlozone, "LabelE_E"};
  ui::Edit EditE_E{&TabSheetZlozone, "EditE_E"};
  // Page 6 "Dowolne".
  ui::TabSheet TabSheetDowolne{&PageControl1, "TabSheetDowolne"};
  ui::RadioGroup RadioGroupFigura{&TabSheetDowolne, "RadioGroupFigura"};
  ui::Button ButtonNowaFigura{&TabSheetDowolne, "ButtonNowaFigura"};
  ui::Button ButtonUsunFigury{&TabSheetDowolne, "ButtonUsunFigury"};
  ui::Label LabelXD{&TabSheetDowolne, "LabelXD"};
  ui::Edit EditXD{&TabSheetDowolne, "EditXD"};
  ui::Label LabelYD{&TabSheetDowolne, "LabelYD"};
  ui::Edit EditYD{&TabSheetDowolne, "EditYD"};
  ui::Edit EditObrotD{&TabSheetDowolne, "EditObrotD"};
  // Page 7 "Użebrowanie".
  ui::TabSheet TabSheetZebro{&PageControl1, "TabSheetZebro"};
  ui::Label LabelGrubosc2{&TabSheetZebro, "LabelGrubosc2"};
  ui::Edit EditGrubosc{&TabSheetZebro, "EditGrubosc"};
  ui::Label LabelSzerokosc{&TabSheetZebro, "LabelSzerokosc"};
  ui::Edit EditSzerokosc{&TabSheetZebro, "EditSzerokosc"};
  ui::CheckBox CheckBoxObrZebra{&TabSheetZebro, "CheckBoxObrZebra"};
  ui::Button ButtonZebro{&TabSheetZebro, "ButtonZebro"};
  ui::Edit EditYZ{&TabSheetZebro, "EditYZ"};
  ui::Edit EditObrotZ{&TabSheetZebro, "EditObrotZ"};
  // Page 8 "Drewniane".
  ui::TabSheet TabSheetDrewno{&PageControl1, "TabSheetDrewno"};
  ui::RadioGroup RadioGroupDrewno{&TabSheetDrewno, "RadioGroupDrewno"};
  ui::Edit EditH1{&TabSheetDrewno, "EditH1"};
  ui::Edit EditB1{&TabSheetDrewno, "EditB1"};
  ui::Edit EditH2{&TabSheetDrewno, "EditH2"};
  ui::Edit EditB2{&TabSheetDrewno, "EditB2"};
  ui::Edit EditH3{&TabSheetDrewno, "EditH3"};
  ui::Edit EditB3{&TabSheetDrewno, "EditB3"};
  ui::Edit EditAdr{&TabSheetDrewno, "EditAdr"};
  ui::SpeedButton SpeedButtonKlasa1{&TabSheetDrewno, "SpeedButtonKlasa1"};
  ui::SpeedButton SpeedButtonKlasaDr{&TabSheetDrewno, "SpeedButtonKlasaDr"};
  ui::SpeedButton SpeedButtonKlasa3{&TabSheetDrewno, "SpeedButtonKlasa3"};
  ui::Edit EditDl{&TabSheetDrewno, "EditDl"};
  ui::RadioButton RadioButtonKlej{&TabSheetDrewno, "RadioButtonKlej"};
  ui::RadioButton RadioButtonGwozdzie{&TabSheetDrewno, "RadioButtonGwozdzie"};
  ui::Edit EditD1{&TabSheetDrewno, "EditD1"};
  ui::Edit EditS1{&TabSheetDrewno, "EditS1"};
  ui::CheckBox CheckBoxOtw1{&TabSheetDrewno, "CheckBoxOtw1"};
  ui::Edit EditD3{&TabSheetDrewno, "EditD3"};
  ui::Edit EditS3{&TabSheetDrewno, "EditS3"};
  ui::CheckBox CheckBoxOtw3{&TabSheetDrewno, "CheckBoxOtw3"};
  // Page 9 "Żelbetowe".
  ui::TabSheet TabSheetZelbet{&PageControl1, "TabSheetZelbet"};
  ui::RadioGroup RadioGroupZelbet{&TabSheetZelbet, "RadioGroupZelbet"};
  ui::Edit EditHz{&TabSheetZelbet, "EditHz"};
  ui::Edit EditBz{&TabSheetZelbet, "EditBz"};
  ui::Edit EditGz{&TabSheetZelbet, "EditGz"};
  ui::Edit EditHgz{&TabSheetZelbet, "EditHgz"};
  ui::Edit EditDz{&TabSheetZelbet, "EditDz"};
  ui::Edit EditHdz{&TabSheetZelbet, "EditHdz"};
  ui::Edit EditSgz{&TabSheetZelbet, "EditSgz"};
  ui::Edit EditSdz{&TabSheetZelbet, "EditSdz"};
  // The names of the dimension fields of the timber and concrete pages,
  // their captions following the shape (its dimension's symbol and unit).
  ui::Label LabelH1{&TabSheetDrewno, "LabelH1"};
  ui::Label LabelB1{&TabSheetDrewno, "LabelB1"};
  ui::Label LabelH2{&TabSheetDrewno, "LabelH2"};
  ui::Label LabelB2{&TabSheetDrewno, "LabelB2"};
  ui::Label LabelH3{&TabSheetDrewno, "LabelH3"};
  ui::Label LabelB3{&TabSheetDrewno, "LabelB3"};
  ui::Label LabelAdr{&TabSheetDrewno, "LabelAdr"};
  ui::Label LabelDl{&TabSheetDrewno, "LabelDl"};
  ui::Label LabelD1{&TabSheetDrewno, "LabelD1"};
  ui::Label LabelS1{&TabSheetDrewno, "LabelS1"};
  ui::Label LabelD3{&TabSheetDrewno, "LabelD3"};
  ui::Label LabelS3{&TabSheetDrewno, "LabelS3"};
  ui::Label LabelHz{&TabSheetZelbet, "LabelHz"};
  ui::Label LabelBz{&TabSheetZelbet, "LabelBz"};
  ui::Label LabelGz{&TabSheetZelbet, "LabelGz"};
  ui::Label LabelHgz{&TabSheetZelbet, "LabelHgz"};
  ui::Label LabelDz{&TabSheetZelbet, "LabelDz"};
  ui::Label LabelHdz{&TabSheetZelbet, "LabelHdz"};
  ui::Label LabelSgz{&TabSheetZelbet, "LabelSgz"};
  ui::Label LabelSdz{&TabSheetZelbet, "LabelSdz"};

  // The window works on the state it is given, which outlives it.
  TSekvio(TStanSekvio& st, std::vector<std::string> argumenty);
  ~TSekvio() override;

  TStanOkna Stan;
  // The section state the window works on.
  TStanSekvio& StanSekcji() { return st_; }
  bool TrybWymiarow = false;

  // Fills the selection from the active page and rebuilds the section.
  void Przebuduj();
  // The section program's message window.
  bool Komunikat(const std::string& naglowek, const std::string& linia1, const std::string& przycisk2,
                 const std::string& przycisk1, const std::string& linia2 = "");
  // Writes the section into the named file (or one chosen in the save
  // dialog); true when written. The list window calls it with zListy.
  bool ZapiszPrzekroj(bool zListy);
  // The main properties beside the sketch.
  void PokazWyniki();
  // Opens the property list.
  void ButtonListaClick();
  void ButtonKoniecClick();
  // Writes the hand-back file SKV into the current folder (once).
  void ZapiszZwrot();
  // The texts of the mass and density labels, as the list copies them.
  std::string TekstMasy() const;

 private:
  void Uloz();
  void UlozStrony();
  void UlozGiete();
  void UlozProste();
  void UlozDrewno();
  void UlozZelbet();
  // The description of the ten pages.
  ui::Item OpisStron();
  void Podlacz();
  void Start(const std::vector<std::string>& argumenty);
  void PaintBoxSzkicPaint();
  void PaintBoxSzkicMouseDown(ui::MouseButton b, int x, int y);
  // Page helpers.
  void WypelnijListy();
  void ZmianaRodziny();
  void UstawEtykietyProstych();
  void UstawEtykietyGietych();
  void UstawEtykietyDrewna();
  void UstawEtykietyZelbetu();
  void WyborZKontrolek(TWyborPrzekroju& w);
  void KontrolkiDoOkna();
  void KlasaDrewnaClick(ui::SpeedButton& b);
  void SpeedButtonMatClick();
  // Parts of the pages "Złożone", "Dowolne" and "Użebrowanie".
  void ButtonDodajCzescClick();
  void ButtonUsunCzescClick();
  void ListBoxCzesciClick();
  void ButtonZebroClick();
  void ButtonNowaFiguraClick();
  void ButtonUsunFiguryClick();
  void DodajPunktFigury(int x, int y);
  void PokazCzesci();
  // Rebuilds even when the selection did not change.
  void WymusPrzebudowe();

  TStanSekvio& st_;
  Rekord ostatniPrzekroj_{};  // the section last built on a page of its own
  bool jestOstatni_ = false;
  int numerFigury_ = 0;
  bool przebudowa_ = false;
  // The section file named on the command line could not be read, and no
  // control has been changed since.
  bool plikZniszczony_ = false;
  std::string ostatniaRodzinaListy_;
};

// Writes the hand-back file SKV into the current folder, when the
// launcher lies beside the program.
void ZapiszZwrotWFolderze(bool zaakceptowano);

// Whether a closed polygon crosses itself: two edges that are not neighbours
// cross in their interiors (edges that touch or overlap do not count: that
// is how built-up and rounded outlines meet themselves).
bool WielokatSamoprzecinajacy(const std::vector<TPunktP>& p);
// The outline of a store element (its vertices without the spare slot).
bool ZarysSamoprzecinajacy(const Rekord& e);
// What makes the section just built meaningless, as the message line, or
// an empty text: an outline or free figure that crosses itself, a wall of
// no thickness.
std::string BladPrzekroju(TStanSekvio& st);

// Splits a base name of a two-list family at its last separator ("100x10"
// into "100" and "10"); without the separator the second part is empty.
void RozdzielNazwe(const std::string& nazwa, char separator, std::string& pierwsza, std::string& druga);

}  // namespace qd6::sekvio
