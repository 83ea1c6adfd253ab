#pragma once
// The punching menu of the results window (PopupMenuPrzebicie), popped up
// by "Przebicie" of the RC design panel: the kinds of punching place that
// the task has (a column support, a pier or column bar, a point force on a
// plate or on a foundation with the load-area groups of .SLU, the test
// load). A column support is picked by its node: the place, its elements,
// its load from the support reaction and the punching dialog follow. A
// point force is picked by a window over the forces of the chosen cases:
// those of the nodes (.SKU) and the field forces (.SPR) at their own
// points, so the place need not be a node. In a shell the support of the
// horizontal fragment shown, or a column bar picked by its two ends, the
// first at the place.
#include <array>
#include <cstdint>
#include <string>
#include <memory>
#include <vector>

#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet/przebicie.h"
#include "results/design/zelbet/przebicie_schematy.h"
#include "results/numery_wezlow.h"
#include "results/okno/przebicie/dialog_przebicia.h"
#include "ui/formularz.h"
#include "ui/menu.h"

namespace qd6::wyniki {

struct Wyniki;
class TFormWyniki;

struct PrzebicieOkna {
  PrzebicieOkna(Wyniki& w, TFormWyniki& okno);
  ~PrzebicieOkna();
  Wyniki& w_;
  TFormWyniki& Okno;

  ui::PopupMenu PopupMenuPrzebicie;
  ui::MenuItem Slup{&PopupMenuPrzebicie, "Slup", "Słup (podpora)"};
  ui::MenuItem Filarek{&PopupMenuPrzebicie, "Filarek", "Filarek"};
  ui::MenuItem SilySPlyta{&PopupMenuPrzebicie, "SilySPlyta", "Siła skupiona na płycie"};
  ui::MenuItem SilySPlytaWyb{&PopupMenuPrzebicie, "SilySPlytaWyb", "Siła skupiona na płycie"};
  ui::MenuItem SilySFund{&PopupMenuPrzebicie, "SilySFund", "Siła skupiona na fundamencie"};
  ui::MenuItem SilySFundWyb{&PopupMenuPrzebicie, "SilySFundWyb", "Siła skupiona na fundamencie"};
  ui::MenuItem SilaTest{&PopupMenuPrzebicie, "SilaTest", "Obciążenie testowe"};

  // Prepares the items for the task and pops the menu up at (x, y); with
  // the test load alone it starts at once. `poziomPlyty` is the level of a
  // shell's horizontal fragment (0 in a plate).
  void PokazMenuPrzebicia(double poziomPlyty, int x, int y);

  // The punching state of the run and its dialog, made on the first place.
  zelbet::Przebicie Stan;
  std::unique_ptr<TFormPrzebicie> Formularz;
  // A place is being picked in the picture.
  bool WyborWToku = false;
  // A mouse event of the picture while the place is picked.
  bool Mysz(bool wDol, int x, int y);
  // The end of a pick of contour points ("Zakończ"): the picked points
  // take part again ("Dodaj") or no longer ("Usuń"), and the dialog comes
  // back with the check of the changed contour.
  void PrzesuwanieWezlow();
  // The stress labels of the contour points read out ("Odczyt").
  void RysujNaprezeniaPrzebicia(ui::Canvas& c, int szerokosc, int wysokosc);
  // The place's perimeter over the plate while the dialog is open, with
  // the warnings of the dialog's state.
  void RysujKonturPrzebicia(ui::Canvas& c, int szerokosc, int wysokosc);
  // The point forces of the cases checked in "Schematy z siłami
  // skupionymi" at the plate's level while their place is picked: red
  // crosses in plan, downward arrows by their size in other views, the
  // largest factored force named at its point.
  void RysujSchematySilSkupionych(ui::Canvas& c, int szerokosc, int wysokosc);
  // While "Plakietki" of the pick menu is ticked, each place checked so
  // far at the plate's level labelled with its loaded area, stirrups,
  // variant, thickness and concrete, on green (yellow where rigid inserts
  // are needed, red where the parameters must change); a small circle at
  // each.
  void RysujOtworyKolowe(ui::Canvas& c, int szerokosc, int wysokosc);
  // The captions the punching pick gives two items of the pick menu.
  static constexpr const char* kPlakietki = "Plakietki";
  static constexpr const char* kWartosciSil = "Wartości sił";

 private:
  // Ticks the kind chosen and arms its pick (a column support), or says
  // that the pick of the kind is not built yet.
  void Wybierz(ui::MenuItem& pozycja);
  // `kolejne`: "Wybór" of the dialog, the cases with point forces kept.
  void WybierzMiejscePrzebicia(zelbet::RodzajPrzebicia rodzaj, bool kolejne = false);
  // The point forces of the task's load cases and the cases that have
  // them, for a check under point forces; false (with the message) when
  // there is none or the check cannot take them.
  bool ZbierzSilySkupione();
  // A point force of the pick: a node's force (its node position, 1-based)
  // or a field force (node 0) at its own point.
  struct SilaPrzebiciaWezla {
    PozycjaWezla Wezel;        // the node's position, none for a field force
    std::int32_t Schemat = 0;  // load case
    double P = 0;              // vertical force [kN]
    double x = 0, y = 0, z = 0;  // its point [m]
  };
  // The load-area group of .SLU chosen in the submenu (0 all groups).
  int GrupaSlupow_ = 0;
  // The level of the plate where forces are picked (a shell's fragment).
  double PoziomPlyty_ = 0;
  // A shell place whose first element's normal points down.
  bool OsieOdwrocone_ = false;
  // "Słup (pręt)" of a shell: a column bar picked by its two nodes, the
  // first at the place; the place is a column (Slup) loaded by the bar's
  // end forces at it.
  bool PretowySlup_ = false;
  std::vector<PozycjaWezla> WezlySlupa_;
  std::int32_t PretSlupa_ = 0;            // the bar (1-based)
  int KierunekSlupa_ = 1;                 // −1 when the place lies above the bar's other end
  void DodajWezelSlupa(const std::vector<PozycjaWezla>& wezly);
  void ZakonczWyborSlupa();
  // The section of a concrete column bar: b and h [m], h 0 for a round
  // one; false only when the section file is missing.
  bool PrzekrojSlupa(std::int32_t przekroj, double& b, double& h);
  // The load of the column bar for variant v: N by its direction and the
  // two bending moments at the place, with the point forces there.
  std::array<double, 3> SilyPretaPrzebicia(std::int32_t v, const std::vector<double>& wMiejscu);
  // The bars that meet the plate's level (one end on it) into
  // PretyFragmentu and the greatest design axial force of one case of each
  // (at its end on the level) into SilyWSlupach, drawn while the column bar
  // is picked.
  void SilyPretowNaPoziomie();
  // The factor of base variant v for the forces of a column bar.
  double CzynnikSlupaPretowego(std::int32_t v) const;
  std::vector<SilaPrzebiciaWezla> SilySkupione_;
  std::vector<zelbet::WariantSilSkupionych> Schematy_;
  double ProgSil_ = 0;  // point forces below it are not drawn [kN]
  // The window of a pick under point forces: the forces of the chosen
  // cases whose points are drawn in it, each times its case's multiplier;
  // the first of them is the place.
  void WybierzSile(const ui::TRect& okno);
  // The factor of a base variant's vertical force (EN: the gamma of its
  // kind; PN-B: its upper multiplier).
  double MnoznikSily(std::int32_t wariant) const;
  // A pier: each click takes the pier support drawn nearest it; the second
  // end node ends the pick. The pier's supports lie on the segment between
  // them and must agree in type and axis; its length is the segment, its
  // width the type's size, at most a fifth of the length.
  void DodajWezelFilarka(int x, int y);
  void ZakonczWyborFilarka();
  std::vector<PozycjaWezla> WezlyFilarka_;
  // The pick of the picture ends: its mode, prompt, menu and button go.
  void ZakonczWybor();
  // The node picked: the place, its elements and load, then the dialog.
  void ZakonczWyborPrzebicia(PozycjaWezla wezel);
  // The place picked at a point (a field force): its node is the one
  // within the tolerance when there is one, else the place lies inside
  // the elements round it.
  void ZakonczWyborPrzebicia(const std::array<double, 3>& miejsce, PozycjaWezla wezel);
  bool ElementyWokolPrzebicia();
  // The mean subgrade pressure under the place's elements [kPa]: of a
  // point force on a foundation the chosen cases added; of a column bar
  // the shown variant, or the envelope's maximum and minimum.
  void NaciskPodlozaPrzebicia();
  bool ObciazeniaDoPrzebicia();
  // The covers and bars of the layer the force presses against.
  void UstawWarstwe();
  void PokazFormularz();
  // "Koniec": the main window as before the check, the place's lists
  // cleared; the dialog is made anew for the next place.
  void KoniecPrzebicia();
  // Whether the contour should be corrected: a free edge of the plate lies
  // within 4·h of it (kept in the place) and no point has been taken out.
  bool KonturDoKorekty();
  // The read-outs of the contour's stresses go, with their points' flags.
  void UsunOdczytyPrzebicia();
  // The plate thicknesses of the task, one per thickness group [m].
  std::vector<double> GrubosciZadania();
  bool FormularzZamkniety_ = false;
  // The view as it was when the place was picked: the dialog's zoom round
  // the place is undone by "Wybór" and "Koniec".
  struct WidokPrzebicia {
    double Skala = 0, Powiekszenie = 1;
    std::int32_t PrzesuniecieX = 0, PrzesuniecieY = 0;
    double MinRzutuX = 0, MinRzutuY = 0, ZakresX = 0, ZakresY = 0;
    double SrodekWidokuX = 0, SrodekWidokuY = 0, OstatniSrodekX = 0, OstatniSrodekY = 0;
    std::int32_t OstatniSrodekPx = 0, OstatniSrodekPy = 0;
    std::uint8_t RzutPlaski = 0, RzutAksonometryczny = 0;
    std::array<double, 9> Macierz{};
  };
  WidokPrzebicia Widok_;
  bool WidokZapisany_ = false;
  void ZapamietajWidok();
  void PrzywrocWidok();
  // The step of the shifting pad, kept for the run (0 the first item).
  int KrokPrzesuwania_ = 0;
  // Opens the shifting pad for the points picked; false when it ended the
  // pick ("Koniec"), true when "Wybór" asked for more points.
  bool PadPrzesuwania();
  // The column's size comes from its support type.
  bool DaneSlupa_ = false;
  // The turn of the column at a node about Z [°], from the node's system.
  double KatSlupa(PozycjaWezla wezel) const;
  // The pick of contour points: its kind and the points picked (0-based).
  void ZacznijEdycjeKonturu(EdycjaKonturu k);
  EdycjaKonturu Edycja_ = EdycjaKonturu::Brak;
  // The clicks of an opening: the picture zoomed round the place, each
  // click stored; the second cuts the sector off the contour.
  void ZacznijOtwor();
  void DodajPunktOtworu(int x, int y);
  bool Otwor_ = false;
  std::vector<ui::TPoint> PunktyOtworu_;
  std::vector<int> WybranePunkty_;
  int LewaKrawedz_ = -1;  // the dialog's left edge when "Wybór" was pressed
  PozycjaWezla Wezel_;  // the place's node
  std::int32_t Podpora_ = 0;  // index of the support in .POD
  std::vector<std::int32_t> Elementy_;
  std::vector<zelbet::ZbrojenieElementuPrzebicia> Zbp_;
  TZbrojenieObszaru Zbo_{};
  std::size_t Zestaw_ = 0;
  std::string Etykieta_;
  zelbet::ZbrojenieMiejscaPrzebicia Zm_;
  std::array<double, 2> OtulinaNominalna_{};
  // The submenu of the load-area groups of .SLU.
  void WypelnijGrupy(ui::MenuItem& podmenu, ui::MenuItem& pozycja);
};

}  // namespace qd6::wyniki
