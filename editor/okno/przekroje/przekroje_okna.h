#pragma once
// The window side of thicknesses and sections: the popup menus of the main
// window's "Grubości" and "Przekrój" buttons, their dialogs, and the picks
// of plane elements and bars on the sketch that give them the current
// thickness group or section.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/geometria.h"
#include "ui/kontrolki.h"
#include "ui/menu.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

class PrzekrojeOkna {
 public:
  PrzekrojeOkna(Edytor& e, TFormDane& okno);

  // "Grubości".
  ui::PopupMenu PopupMenuGrubosci;
  ui::MenuItem PokazGrub;  // "[G] Pokaż grubości"
  // "[G] Pokaż grubości" of a model with double elements, in place of the
  // above: the thicknesses of the first or of the second elements.
  ui::MenuItem PokazGrub2;
  ui::MenuItem PierwszeGr;
  ui::MenuItem DrugieGr;
  ui::MenuItem JakPokazacG;
  ui::MenuItem KoloryG;
  ui::MenuItem SlupkiG;
  ui::MenuItem LinieG;
  ui::MenuItem WartosciG;     // "[M]Bez opisu"
  ui::MenuItem SkalowanieGr;  // "Skalowanie"
  ui::MenuItem NowaGr;
  ui::MenuItem GruboscPiT;
  ui::MenuItem ZadajGr;
  ui::MenuItem JednaGrub;
  ui::MenuItem UsunZbedneGr;
  ui::MenuItem ZamienGr;
  ui::MenuItem EdytujGrub;
  ui::MenuItem PokazGr;         // "Pokaż grubość": one item per group
  ui::MenuItem PokazPoKolei;    // "Pokaż po kolei"
  ui::MenuItem OdczytGr;        // "Odczyt grubości"
  ui::MenuItem PokazOdczytyGr;  // "Pokaż odczyty" of the thickness read-out
  ui::MenuItem PelnyOdczytGr;   // "Pełny odczyt" of orthotropic groups
  // "Przekrój".
  ui::PopupMenu PopupMenuPrzekroje;
  ui::MenuItem ObliczanyNowy;
  ui::MenuItem ObliczanyPrz;
  ui::MenuItem CzytanyPrz;   // "Czytany z bazy.."
  ui::MenuItem ParametryPrz;
  ui::MenuItem MiejscePrz;
  ui::MenuItem UsunAllPrz;
  ui::MenuItem UsunZbednePrz;
  ui::MenuItem ZamienPrz;
  ui::MenuItem SzukajPrz;
  ui::MenuItem ObrocPrz;  // "Obróć przekrój": one item per section
  ui::MenuItem UstawPrz;  // "Ustaw przekrój.."
  ui::MenuItem UstawOsiePrz;  // "Ustaw osie pręta.."
  // "Długości belek": construction lengths of timber members.
  ui::MenuItem DlugosciBelek;
  ui::MenuItem ZadajDlugosci;
  ui::MenuItem UsunDlugosci;
  ui::MenuItem OdczytDlugosci;   // "Odczyt długości"
  ui::MenuItem PokazOdczytyDl;   // "Pokaż odczyty" of the lengths
  // Showing and reading sections.
  ui::MenuItem PokazPrz;     // "Pokaż przekrój.."
  ui::MenuItem PokazAllPrz;  // "Pokaż wszystkie"
  ui::MenuItem PokazOdczytyPrz;  // "Pokaż odczyty" of the section read-out
  ui::MenuItem ListaPrzek;       // "Lista przekrojów"
  ui::MenuItem PelnyOdcPrz;  // "Pełny odczyt"
  ui::MenuItem OdczytPrz;    // "Odczyt przekroju"
  // "Grubość zmienna..": a thickness varying over the picked elements.
  ui::MenuItem GruboscZm{&PopupMenuGrubosci, "GruboscZm", "Grubość zmienna.."};

  // The ticks of the three kinds and the drawing state of the kind given.
  void UstawRodzajGrubosci(int rodzaj);

 private:
  enum class Tryb { Brak, Grubosc, Przekroj, DlugoscDrewna, Obracanie, Ustawianie, WezelKierunkowy, OdczytPelny, OdczytKrotki, GruboscZmienna, OdczytDlugosci, OdczytGrubosci, PelnyOdczytGrubosci };
  Edytor& e_;
  TFormDane& okno_;
  Tryb tryb_ = Tryb::Brak;
  // The timber-length modes pick through the editor's own pick tools; the
  // others take the sketch's clicks here.
  bool WlasnyWybor() const { return tryb_ != Tryb::Brak && tryb_ != Tryb::DlugoscDrewna && tryb_ != Tryb::OdczytDlugosci; }
  ui::MouseEvent mouseDownDalej_, mouseUpDalej_;
  ui::NotifyEvent zakonczDalej_;
  ui::TPoint nacisniecie_{};
  bool ciagnie_ = false;

  void PodlaczPrzyciski();
  void PodlaczMysz();
  void MenuGrubosci(Edytor& e);
  void MenuPrzekrojow(Edytor& e);
  void NowaGrubosc(Edytor& e);
  void GruboscPT(Edytor& e);
  void EdytujGrubosc(Edytor& e, std::int32_t n);
  // Thickness group nr (1-based) of "Zadaj miejsce" or of the choice list
  // made current and given by picking.
  void ZadajGruboscZMenu(Edytor& e, std::int32_t nr);
  void JednaGruboscClick(Edytor& e);
  // The display kind of thicknesses: 1 "Kolory", 2 "Słupki", 3 "Brzegi";
  // the thicknesses are shown and the kind kept in the settings.
  void PokazGruboscJako(int rodzaj);
  // "[G] Pokaż grubości": the thickness display on or off (the sections off
  // with it) in the kind ticked.
  void PrzelaczGrubosci();
  // "Skalowanie" of the thickness menu, for the value displays now shown.
  void Skalowanie();
  void ZamienGruboscClick(Edytor& e);
  void ZamienPrzekrojClick(Edytor& e);
  void SzukajPrzekroju(Edytor& e);
  void ParametryClick(Edytor& e);
  // "Czytany z bazy..": a section file of the section base picked by its
  // picture and copied into the task as a new section, then assigned.
  void CzytanyZBazy(Edytor& e);
  void Oblicz(Edytor& e, std::int32_t n);
  // The material whose kind the section program is started for: the
  // highest one checked in the material fragment, else material 1.
  [[nodiscard]] std::int32_t MaterialSekvio() const;
  void ZadajPrzekrojZMenu(Edytor& e, std::int32_t n);
  void RozpocznijDlugosciDrewna(Edytor& e);
  void ObrocPrzekrojZMenu(Edytor& e, std::int32_t n);
  void ObrocPrzekrojeWybrane(Edytor& e);
  void UstawOsiePretowWybranych(Edytor& e);
  void WezelKierunkowy(Edytor& e, ui::TPoint p);
  void PokazPrzekroje(Edytor& e);
  void PokazWybrane(Edytor& e);
  void OdczytajPrzekroj(Edytor& e, bool pelny);
  void OdczytPrzekrojuWybranego(Edytor& e);
  void OdczytKrotkiWybranych(Edytor& e);
  // The picked bars take the current section: the orientation (space
  // frames, shells and variable sections) or the construction length of a
  // timber section asked first. `wzdluzLinii` says they were picked along
  // a line from node `pierwszyWezel`, so they are turned to run along it.
  void ZadajPrzekrojWybranym(Edytor& e, bool wzdluzLinii = false, std::int32_t pierwszyWezel = 0);
  // A variable section is given along a line picked from node to node.
  void RozpocznijPrzekrojZmienny(Edytor& e, const std::string& prompt);
  // "Ustaw osie pręta..": bars picked along a line, turned to follow it,
  // then their y′ set as "Ustaw przekrój.." sets it.
  void RozpocznijUstawianieOsiPreta(Edytor& e);
  void RozpocznijGruboscZmienna(Edytor& e);
  void GruboscZmiennaWybor(Edytor& e, ui::TPoint a, ui::TPoint b);
  // The reference points picked so far (way 3).
  std::vector<TPunkt3> punktyOdniesienia_;
  // The items of the running brief read-out (1 number, 2 name, 4 material).
  std::int32_t znacznikOdczytu_ = 2;
  // Marks the bars of NumerPrzekroju and opens the parameters dialog on it;
  // what is changed there is stored as "Obliczany" stores it.
  // With `krokowanie` its arrows step through the sections, each opened in
  // turn, until OK or "Anuluj".
  void ParametryPrzekroju(Edytor& e, std::int32_t n, bool krokowanie = false);
  // The bars remembered for the direction node.
  std::vector<std::int32_t> zapamietanePrety_;
  // The visible bars before "Obróć przekrój" showed those of one section.
  std::vector<std::uint8_t> widocznePrzed_;
  bool przywrocWidoczne_ = false;
  // The picked timber bars, in their order along the picked line, as the
  // chain of one member with its construction length.
  void ZadajDlugoscDrewnaWybranym(Edytor& e, const std::vector<std::int32_t>& wybrane);
  // Only the bars for which `pokaz` holds are shown until "Zakończ".
  void PokazTylko(Edytor& e, const std::function<bool(std::int32_t)>& pokaz);
  // Each picked bar gets the read-out label of its construction length.
  void RozpocznijOdczytDlugosci(Edytor& e);
  // Each picked element gets the read-out label of its thickness.
  void OdczytGrubosciWybranych(Edytor& e);
  // The orthotropic group of the first picked element shown read-only; any
  // answer but OK ends the read-out.
  void PokazPelnyOdczyt(Edytor& e);
  // The groups one by one from group n in the review dialog (with "Pokaż
  // po kolei" ticked the arrows step through them all).
  void PokazGrubosciPoKolei(Edytor& e, std::int32_t n);
  // The pick mode of a thickness group or a section.
  void Rozpocznij(Tryb tryb, const std::string& prompt);
  // The "Przekrój" button purple while the task has sections, blue once
  // none is left.
  void KolorPrzyciskuPrzekroju();
  void Wybor(Edytor& e, int x1, int y1, int x2, int y2);
  void Zakoncz();
  void Prompt(const std::string& tekst);
  // A message across the sketch, 100 pixels from its top, until the next
  // repaint.
  void NapisNaSzkicu(const std::string& tekst);
  int MiejsceDialogu(ui::Form& d);
  void ZapamietajMiejsce(const ui::Form& d);
};

}  // namespace qd6::edytor
