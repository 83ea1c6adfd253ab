#pragma once
// The RC places part of the results window, MiejscaZelbetuOkna: the design
// places of RC bars (their entry and deletion menus, "Nowe miejsce" and its
// picks, the cover and data dialogs, the designed places' menus, sections
// and reports, "Drugi kierunek"), the RC beam hand-off with its load sets,
// the beams in plates (their axis pick, places, own reinforcement, "Powrót
// do płyty") and the columns under a plate. It is owned by the main window
// (TFormWyniki::MiejscaZelbetu) and reaches the window's controls, the
// design menus (MenuWym) and pick, the steel and timber design part and the
// bars part through the window it was built with. The RC plate layers are
// ZelbetOkna's (zelbet_okna.h).
#include <cstdint>
#include <functional>
#include <vector>

#include "common/miejsca_zbrojenia.h"
#include "results/okno/zelbet/dialogi_belek.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/menu.h"

namespace qd6::wyniki {

struct Wyniki;
class TFormWyniki;
class TFormDaneZelbR_EN;
class TFormDaneZelbS_EN;
struct KombinacjeRaportu;

class MiejscaZelbetuOkna {
 public:
  MiejscaZelbetuOkna(Wyniki& w, TFormWyniki& okno);
  ~MiejscaZelbetuOkna();
  Wyniki& w_;
  TFormWyniki& Okno;
  // The window as the parent of the menus.
  ui::Form& Forma;

  TZestawWymiarowaniaBelki ZestawBelki{};  // the load set of the RC beam design
  // The outline of the section of an RC member on the drawing, switched in
  // the support-width dialog, and its scale 1 to 10 (0 not chosen yet).
  bool PokazZarysPrzekroju = false;
  std::uint8_t SkalaZarysuPrzekroju = 0;
  // "Bez sił T w słupach" of the beam load sets, kept for the program's run.
  bool BezSilTWSlupach = false;
  void PokazWymiarowanieBelek();
  // The design places of RC bars: the entry menu of the bar design, the
  // deletion menu of "K", and the deletions of the design data.
  void MenuZbrojeniaPretow();
  void SpeedButtonKasujClick();
  void UsunDaneZelbetu();
  void UsunMiejscaZbrojenia(int rodzaj, bool pytaj);
  void UsunZbedneDaneWymiarowania(bool pytaj);
  void PrzekazBelke();
  // "Nowe miejsce" of the EN design of RC bars (miejsca_pretow_okna.cpp):
  // the pick of a segment and the place built from its bars.
  void NoweMiejscePreta();
  // The segment tool of a place's pick shown and checked, with "Zakończ".
  void PokazWyborOdcinkiem();
  // A press of the pick: at a node it is an end of the segment, on a bar
  // (`pret`, 0 none) it picks the bar for "Zakończ".
  bool MyszMiejscaPreta(ui::MouseButton b, int x, int y, std::int32_t pret);
  // The release of a drag from one node to another: the segment.
  bool PuszczenieMiejscaPreta(ui::MouseButton b, int x, int y);
  // The place of the bars picked one by one, as "Zakończ" makes it.
  void MiejsceWybranychPretow(const std::vector<std::int32_t>& prety);
  // The place from node a to node c, along the run of `wezly` (empty: the
  // nodes on the segment); false when nothing was stored.
  bool ZbudujMiejscePreta(std::int32_t a, std::int32_t c, std::vector<std::int32_t> wezly);
  // "Opis miejsca" of a place meeting supports or crossing members; false
  // when it is not confirmed.
  bool OpisMiejscaPreta();
  // The cover dialog (first place) and the data dialog of the place in
  // MenuWym.Miejsce; true when it was stored and designed.
  bool DaneMiejscaPreta(bool nowe);
  // "Dane do zbrojenia" of the designed place of a plate (a beam or a
  // column): its data dialog on the stored record; true after OK.
  bool DaneMiejscaPlyty();
  // Beams in plates (belki_w_plycie_okna.cpp): the entries "Zbrojenie
  // belki (pręta)" and "Belki w płycie", the axis pick and the new place
  // built from it, the data dialog that stores and designs a place, a
  // stored place read and designed, the pick of a place by its strip,
  // "Powrót do płyty" and the end of the beam design.
  void PolaczBelkiWPlycie();
  void DlaBelkiClick();
  void PokazMiejscaBelek();
  void TrybWymiarowaniaBelek();
  void WybierzOsBelki();
  bool MyszOsiBelki(ui::MouseButton b, int x, int y);
  bool UtworzMiejsceBelki(std::vector<std::int32_t> zbior);
  bool DaneBelkiPlyty(TZbrojenieBelki& r, std::int32_t numer, const std::vector<TOdcinekBelki>& odcinki, bool nowe);
  void PokazMiejsceBelki(std::int32_t numer, const std::vector<TOdcinekBelki>& odcinki);
  bool CzytajDaneMiejscaBelki(std::int32_t numer);
  // The own reinforcement of the shown beam place dropped: 0 all, 1 top,
  // 2 bottom, 3 stirrups; the place written back and designed again.
  void UsunZbrojenieZadane(int rodzaj);
  // "Własne zbrojenie" of a beam of a plate: the own top (1) or bottom (2)
  // bars or stirrups (3) given over the whole place, saved, the place
  // designed again.
  void WlasneZbrojenieBelki(int rodzaj);
  // The current beam place's record changed by `zmiana` (which may change
  // its segments too), both saved and the place designed again.
  void ZmienOdcinkiBelki(const std::function<void(TZbrojenieBelki&)>& zmiana);
  void UsunWlasneOdcinkow(TZbrojenieBelki& r, int rodzaj);
  // "Usuń własne zbrojenie" and its items as the place's segments hold own
  // bars or stirrups.
  void PokazUsuwanieWlasnych();
  bool MyszMiejscaBelki(ui::MouseButton b, int x, int y);
  void ZwrocZbrojenieBelkiDoPlyty();
  void PowrotDoPlytyClick();
  void ZakonczBelkiWPlycie();
  // The results window's services of the EN bar data dialog.
  void PodlaczDaneMiejscaPreta(TFormDaneZelbR_EN& d);
  // The menus of designed bar places, their section pick and report.
  void MenuProjektuMiejsc();
  // "Drugi kierunek" offered while a designed bar place of a model with
  // two bending planes is shown; its click designs the place in the other.
  void PokazDrugiKierunek();
  // The envelope combinations of the report of a bar place's section.
  KombinacjeRaportu KombinacjeMiejsca(const TZbrojenieBelki& r, double x);
  void SpeedButtonDrugiClick();
  // The window pick of a section of a designed bar place: its press and
  // its release; true while that pick runs.
  bool MyszPrzekrojuMiejsca(bool wDol, ui::MouseButton b, int x, int y);
  // The window of the own-reinforcement pick over a beam's sketch: the
  // sections between its edges (widened by the pick tolerance) are picked.
  bool MyszWlasnegoZbrojenia(bool wDol, ui::MouseButton b, int x, int y);
  // The pick on the beam sketch as it ends: the own reinforcement given to
  // the segments of the picked sections; the place saved and designed again.
  void WyborNaSzkicuBelki();
  void RaportPrzekrojuMiejsca();
  // "Ostatnio wybrane" of EN places: the current place (else the last
  // stored) designed again; a design that stops opens its data.
  bool PowtorzOstatnieMiejsce();
  // The place-number pick of "Pokaż wybrane miejsce".
  bool MyszNumeruMiejsca(ui::MouseButton b, int x, int y);
  // ---- columns under a plate (slupy_plyty_okna.cpp) ----
  // "Słupy w płycie": the pick of a column's node, its place built or
  // reloaded and designed.
  void TrybWymiarowaniaSlupow();
  void WybierzSlup();
  void ZbudujMiejsceSlupa(std::int32_t wezel);
  // The first node of `maska` (indexed by model node, 1: may be picked)
  // shown inside the window from `a` to (x, y), a click's tolerance wider;
  // 0 none.
  std::int32_t WezelMaskiWOknie(const std::vector<std::uint8_t>& maska, ui::TPoint a, int x, int y) const;
  // The mouse while a column is picked; true when it took the event.
  bool MyszSlupa(bool wDol, ui::MouseButton b, int x, int y);
  // The column's data dialog on the current place; true after a design.
  bool DaneSlupa(bool nowe);
  // The column dialog's design and load services on the current place.
  void PodlaczSlup(TFormDaneZelbS_EN& d);
  ui::TPoint PoczatekWyboruSlupa{};
  std::vector<std::uint8_t> MaskaSlupow;  // [model node] 1: a column may be picked
};

}  // namespace qd6::wyniki
