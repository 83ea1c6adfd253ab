#pragma once
// The window side of fragments: the "Fragment" button and its menu (the
// whole model, the fragment before, saving the shown fragment, the saved
// fragments of .FRA), the arrows that step through the saved fragments,
// status panel 7 while a fragment is shown and the description dialog.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "komunikaty/okno_listy_zaznaczen.h"
#include "komunikaty/okno_opisu_fragmentu.h"
#include "ui/formularz.h"
#include "ui/menu.h"
#include "ui/listy.h"
#include "ui/plotna.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

// "Wybór wg materiałów" (and of sections, thicknesses): the items whose
// elements form the fragment, ticked on a list, and keep or remove. Every
// change of the ticks is previewed on the sketch (Edytor::Edycja's
// ZaznaczoneNaLiscie, emptied when the dialog closes).
class TFormFragMat : public ui::Form {
 public:
  ui::CheckListBox CheckListBoxMater{this, "CheckListBoxMater"};
  ui::Panel Panel2{this, "Panel2"};
  ui::SpeedButton SpeedButtonNext{&Panel2, "SpeedButtonNext"};
  ui::RadioButton RadioButtonZostaw{&Panel2, "RadioButtonZostaw"};
  ui::RadioButton RadioButtonUsun{&Panel2, "RadioButtonUsun"};
  ui::SpeedButton SpeedButtonHelpWybor{this, "SpeedButtonHelpWybor"};
  ui::SpeedButton SpeedButtonZamiana{this, "SpeedButtonZamiana"};
  ui::Panel Panel1{this, "Panel1"};
  ui::SpeedButton SpeedButtonHelp{&Panel1, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{&Panel1, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{&Panel1, "ButtonOK"};
  // naglowek: the caption; pozycje: the items; wybrane: their checks;
  // usun: "Usunąć" chosen; haslo: the prompter keyword of the kind.
  TFormFragMat(Edytor& e, const std::string& naglowek, const std::vector<std::string>& pozycje,
               const std::vector<std::uint8_t>& wybrane, bool usun, std::string haslo = "");
  std::vector<std::uint8_t> Wybrane() const;
  // After a change of the ticks: the range of a Shift-held tick, "Następny"
  // only for a single tick, the preview.
  void CheckListBoxMaterClick();
  // "Z": every tick turned over.
  void SpeedButtonZamienClick();
  // "Następny": the item after the last ticked one (after the last, the
  // first) becomes the only tick, and the choice is confirmed.
  void SpeedButtonNextClick();
  void ButtonOKClick();
  // Run with "Usunąć" chosen when "OK" is pressed (before the tick test).
  std::function<void(bool)> ZostawUsun;
  // The sketch repainted with the ticked items' elements marked.
  std::function<void()> Podglad;
  // The main window's key handler, for keys on "OK" other than Backspace.
  std::function<void(ui::KeyChar&)> Skroty;
  Edytor& e_;

 private:
  std::string haslo_;
  // The ticks before the user's click, to find the clicked item.
  std::vector<char> zaznaczenia_;
  void Zamknij(int wynik);
  // The controls the shared layout of the dialog places.
  KontrolkiListyFragmentu Kontrolki();
};

class FragmentyOkna {
 public:
  explicit FragmentyOkna(TFormDane& okno, Edytor& e);

  ui::PopupMenu PopupMenuFragment;
  ui::MenuItem CalyModelFrag;
  ui::MenuItem CofnijF;
  ui::MenuItem ZapiszFragment;
  // "Czytaj fragment": one item a saved fragment of .FRA, "k." and its
  // description.
  ui::MenuItem CzytajFragment;
  ui::MenuItem TylkoSlupy;
  ui::MenuItem TylkoSciany;
  ui::MenuItem TylkoGrunt;
  // "tylko Aktywne" (offered while the task switches elements per load
  // case): the elements the open case keeps; while ticked, every case
  // opened shows its own.
  ui::MenuItem AktualnyFrag;
  ui::MenuItem Frag3D;
  ui::MenuItem FragStozek;
  ui::MenuItem WyborObszaru;
  ui::MenuItem FragPlaszczyzna;
  ui::MenuItem FragWalec;
  ui::MenuItem FragMat;
  ui::MenuItem FragPrz;
  ui::MenuItem FragGrub;
  // "tylko Podpory": the supported nodes alone.
  ui::MenuItem TylkoPodp;
  // "W&spółrzędne..": the nodes within ranges of the coordinates.
  ui::MenuItem FragWspolrzedne;
  // "&Zarys modelu" (ticked at start): the hidden part outlined while a
  // fragment is shown; "Pokaż &usunięte": the hidden part shown instead.
  ui::MenuItem ZarysModelu;
  ui::MenuItem PokazUsunFrag;
  // "Pokaż cały" (while a fragment is shown): the sketch fitted to the whole
  // model with the hidden part outlined, and back; captioned "Pokaz
  // fragment" while on, "Pokaz cały" while off.
  ui::MenuItem PokazCalyFrag;
  void PokazCalyFragClick();
  // "[O] &Osie i poziomy..": the elements in the planes of the checked
  // construction axes and levels (kind 4).
  ui::MenuItem OsieiPoziomy;
  // "Grupy elementow" (key J, offered while the task has .GRP): the
  // elements of the element groups checked (kind 5).
  ui::MenuItem FragGrupyElem;
  // "Usunąć" / "Zostawić" that end a fragment pick ("tylko na Podłożu").
  ui::PopupMenu PopupMenuZosUs;
  ui::MenuItem UsunFrag;
  ui::MenuItem ZostawFrag;
  // "Płyta/Belka" (plates with beam types in .BLP): "Tylko płyta", then
  // one item per beam type.
  ui::MenuItem PlytaBelka;
  // Steps through the saved fragments, the plate beams and the one section,
  // thickness, group or axis shown (up: the next one); shown only while one
  // item of such a series is shown.
  ui::UpDown UpDownPrz;
  // The outline of the one section of a fragment by sections, at the top
  // right of the sketch while that section has a drawn outline.
  ui::Panel PanelPrz;
  ui::PaintBox PaintBoxPrz;

  // The menu of the "Fragment" button: the saved fragments listed afresh.
  void MenuFragmentu();
  void CalyModelFragClick();
  void CofnijFClick();
  void ZapiszFragmentClick();
  // Shows saved fragment n (1-based) of .FRA.
  void PokazZapisany(std::int32_t n);
  void UpDownPrzClick(ui::UDBtnType przycisk);
  // Whether the fragment of one section is shown, the one the arrows step.
  bool JedenPrzekroj() const;
  // The one section of a fragment by sections that has exactly one checked;
  // 0 otherwise.
  [[nodiscard]] std::int32_t JedynyPrzekroj() const { return JedenPrzekroj() ? biezacyPrzekroj_ : 0; }
  // The fragment of the next (krok 1) or previous (−1) section, wrapping,
  // while one section's fragment is shown.
  void KrokJednegoPrzekroju(std::int32_t krok);
  // "tylko Podpory" (0), "tylko Słupy" (3), "tylko Ściany" (4).
  void TylkoPodporyClick(std::uint8_t rodzaj);
  // Ctrl+P: "tylko Podpory", "tylko Słupy", "tylko Ściany", the whole
  // model in turn.
  void ZmienFragmentPodpor();
  void ZarysModeluClick();
  void PokazUsunFragClick();
  // "W&spółrzędne..": the ranges dialog, then the fragment of the nodes
  // within them kept or removed (kind 3).
  void FragWspolrzedneClick();
  // "[O] &Osie i poziomy.." and Ctrl+O: nothing without .OSP.
  void OsieiPoziomyClick();
  // "Grupy elementow" and J: nothing without .GRP.
  void FragGrupyElemClick();
  // "tylko na Podłożu": the elements on subgrade, then "Usunąć" or
  // "Zostawić".
  void TylkoGruntClick();
  void AktualnyFragClick();
  // A load case has been opened: with "tylko Aktywne" ticked its kept
  // elements are shown.
  void PoOtwarciuSchematu();
  void ZostawLubUsun(bool usun);
  // "Wybór 3D": three nodes of a plane, then "Usunąć" or "Zostawić" of
  // the elements on the side of its normal.
  void Frag3DClick();
  // "Stożek": three points of a circle and a node of a generatrix by the
  // polyline tool, then "Usunąć" or "Zostawić" of the elements on the cone.
  void FragStozekClick();
  // "&Wybór obszaru" (a window of nodes), "&Płaszczyzna" and "Walec" (three
  // nodes), then "Usunąć" or "Zostawić" of the elements on the chosen
  // nodes.
  void WyborObszaruClick();
  void FragPlaszczyznaClick(bool walec);
  // "Materiały..", "Prze&kroje..", "&Grubości..": the fragment of the
  // checked ones (kinds 7, 8, 9).
  void FragmentWgListyClick(std::uint8_t rodzaj);
  // The material fragment opened to leave one material: material 1 is
  // marked in the checks, sized to the task's materials (a check of a
  // material added since is clear), before the dialog opens.
  void ZostawJedenMaterial();
  // The highest material number checked in the material fragment's list,
  // 0 when none is checked (or the list was never opened).
  [[nodiscard]] std::int32_t NajwyzszyWybranyMaterial() const;
  // The sketch repainted with the shown elements of the chosen element
  // groups drawn over it (while a group dialog is open).
  void RysujGrupyElementow();
  // An item of "Płyta/Belka" (its caption): the plate alone or one beam.
  void WybierzBelkeFragmentu(const std::string& podpis);
  // The section panel put at the top right of the sketch (after a resize).
  void UlozPanelPrzekroju();

 private:
  // The button's colour, panel 7 and the menu ticks after the fragment
  // changed; the sketch repainted.
  void PoZmianieFragmentu(const std::string& panel = "Fragment");
  // The "tylko" items unticked but the one given.
  void Odznacz(const ui::MenuItem* oprocz);
  TFormDane& okno_;
  Edytor& e_;
  // The marks of "Wybór 3D" waiting for "Usunąć" or "Zostawić".
  bool tryb3D_ = false;
  // The nodes chosen by a fragment pick and the fragment's kind (0 while
  // none waits for "Usunąć" or "Zostawić").
  std::uint8_t stanWyboru_ = 0;
  std::vector<std::uint8_t> wezlyWybrane_;
  // The sections and thickness groups last checked (the materials are in
  // Edytor::Edycja, for the sketch).
  std::vector<std::uint8_t> wybranePrzekroje_, wybraneGrubosci_;
  void CzekajNaWybor(std::uint8_t stan);
  std::vector<std::uint8_t> zaznaczonePrety_, zaznaczonePlaskie_;
  // The axes last checked (one byte per .OSP record) and the one the
  // arrows show (1-based, 0 while none).
  std::vector<std::uint8_t> wybraneOsie_;
  std::int32_t biezacaOs_ = 0;
  void PokazJednaOs();
  // The group the arrows show (1-based, 0 while none).
  std::int32_t biezacaGrupa_ = 0;
  // The section and the thickness group the arrows show (1-based, 0 while
  // none), and the list items they are shown under.
  std::int32_t biezacyPrzekroj_ = 0, biezacaGrubosc_ = 0;
  std::vector<std::string> pozycjePrzekrojow_, pozycjeGrubosci_;
  void PokazJedenZListy(std::uint8_t rodzaj);
  // The numbered items of the sections (8) or thickness groups (9) of the
  // task as the fragment list and the button show them; false when the
  // file cannot be read (the message is shown).
  bool PozycjeListy(std::uint8_t rodzaj, std::vector<std::string>& pozycje);
  // The one section shown: the section display pointed at it and its
  // outline in PanelPrz when it has one.
  void PokazPanelPrzekroju(std::int32_t przekroj);
  // "Płyta/Belka" refilled from .BLP (plates only).
  void MenuBelekPlyty();
  // The plate or beam `biezacaBelka_` shown alone.
  void PokazBelkePlyty();
  // The plate beam the arrows show (1 the plate, k + 1 beam k; 0 none),
  // the number of items and their captions for the button.
  std::int32_t biezacaBelka_ = 0, liczbaBelek_ = 0;
  ui::TPoint polozenieMenu_{};  // where the menu last opened
  std::vector<std::string> podpisyBelek_;
  // The arrows shown (with their hint when one is given) or hidden.
  void PokazStrzalki(bool pokaz, const std::string& podpowiedz = "");
  // The section panel's box and painter.
  void PrzygotujPanelPrzekroju();
  // The section of "Pokaż przekrój.." no longer shown (the menu opens).
  void UkryjPokazPrzekroju();
  void FragmentWgGrup();
  void PokazJednaGrupe();
};

}  // namespace qd6::edytor
