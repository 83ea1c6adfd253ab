#pragma once
// The foundations part of the results window, FundamentyOkna: the bottom of
// a foundation slab and its condition (the "Fundament" items of "Różne"),
// the hand-off of footings, strips and walls to the outside foundation
// programs with the pick of their places, the places shown and deleted,
// and the level of the punching check in a shell over several levels. It
// is owned by the main window (TFormWyniki::Fundamenty) and reaches the
// window's controls and picks, the design menus (MenuWym) and the punching
// part through the window it was built with.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/menu.h"

namespace qd6::wyniki {

struct Wyniki;
class TFormWyniki;

// The outside design a foundation place is handed to.
enum class RodzajFundamentu { Brak, Stopa, Lawa, Sciana };

class FundamentyOkna {
 public:
  FundamentyOkna(Wyniki& w, TFormWyniki& okno);
  ~FundamentyOkna();
  Wyniki& w_;
  TFormWyniki& Okno;
  // The window as the parent of the menus.
  ui::Form& Forma;

  // The foundation slab's bottom elements and condition.
  void PodlaczFundament();
  void UstawPozycjeFundamentu();
  void ZaznaczDnoFundamentu();
  bool MyszDna(bool wDol, ui::MouseButton b, int x, int y);
  void ZakonczWyborDna();
  void PokazDnoClick();
  void FundamentClick();
  void PytajofundamentClick();
  bool WyborDna_ = false;
  bool DnoPoStarcie_ = false;  // the start-up leaves the bottom to be picked
  std::vector<std::uint8_t> WezlyDna_;  // the picked nodes of the bottom, by position
  // ---- the foundation hand-off (fundamenty_okna.cpp) ----
  // "Projektowanie stopy", "Projektowanie ławy", "Projektowanie ściany":
  // the outside program checked, the loads asked, then the pick.
  void ProjektowanieFundamentu(RodzajFundamentu r);
  void WymiarujFundament(RodzajFundamentu r);
  // "Zakończ" or a missing program: the pending hand-off dropped.
  void ZakonczFundament();
  // The mouse while a footing's support or a strip's or wall's end nodes
  // are picked; true when it took the event.
  bool MyszFundamentu(bool wDol, ui::MouseButton b, int x, int y);
  void PrzekazStope(std::int32_t wezel);
  void PrzekazLaweLubSciane(std::int32_t a, std::int32_t b);
  // The data file written into the task folder, the program started on it
  // and awaited until it has taken the file; false after the message.
  bool ZapiszDaneFundamentu(RodzajFundamentu r, const std::vector<std::string>& linie);
  bool CzekajNaProgramFundamentu(RodzajFundamentu r);
  void PodlaczFundamenty();
  // "Pokaż miejsca ław" / "Pokaż miejsca ścian": the places of .SSC or
  // .SSS shown or hidden again; from the menu (`zMenu`) with design values
  // led by RZ. "Usuń miejsca ław/ścian": after the question the places and
  // their files go. "Usuń miejsca stóp": the footing marks of .POD cleared.
  void PokazMiejscaFundamentow(bool sciany, bool zMenu);
  void UsunMiejscaFundamentow(bool sciany);
  void UsunMiejscaStopClick();
  // "Usuń miejsca stóp" of the deletion menu: also the footings' load file.
  void MiejscaStopClick();
  // ---- the level of the punching check (fundamenty_okna.cpp) ----
  // A shell shown over several levels: a window around a node of the
  // wanted slab shows the nodes of its level alone and the punching
  // command starts again on them.
  void WybierzPoziomPrzebicia();
  bool MyszPoziomuPrzebicia(bool wDol, ui::MouseButton b, int x, int y);
  bool PokazPoziomPrzebicia(int x, int y);
  bool WyborPoziomuPrzebicia = false;
  ui::TPoint PoczatekPoziomuPrzebicia{};
  std::vector<std::uint8_t> MaskaPoziomuPrzebicia;  // [model node] 1: shown
  RodzajFundamentu WyborFundamentu = RodzajFundamentu::Brak;
  ui::TPoint PoczatekWyboruFundamentu{};
  std::vector<std::uint8_t> MaskaFundamentow;  // [model node] 1: may be picked
  std::vector<std::int32_t> KonceFundamentu;   // model nodes clicked so far
};

}  // namespace qd6::wyniki
