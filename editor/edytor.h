#pragma once
// The state of the model editor, the one object of the program: the task with
// its bound files and general record, the model store, the undo counters, the
// calculate hand-off, the sketch's view, drawing state and read-outs, the
// number settings and the route of the messages. Code is given it (an
// `Edytor&` parameter, or the reference a window keeps); only main(), test
// fixtures and benchmarks fetch it with StanEdytora().
// NowyStanEdytora() is the one reset (tests start each case with it, and a
// new start of the program on a task is one).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_podpor.h"
#include "common/liczby.h"
#include "common/rekordy_przekroju.h"
#include "common/stan_komunikatow.h"
#include "common/typ_modelu.h"
#include "common/zadanie.h"
#include "editor/cofanie.h"
#include "editor/edycja/stan_edycji.h"
#include "editor/geometria.h"
#include "editor/komunikaty.h"
#include "editor/przekroje/stan_przekrojow.h"
#include "editor/podpory/stan_podpor.h"
#include "editor/materialy/stan_materialow.h"
#include "editor/obciazenia/stan_silosu.h"
#include "editor/schematy.h"
#include "editor/siatka/parametry.h"
#include "editor/stan_obliczen.h"
#include "editor/stan_szkicu.h"

namespace qd6::edytor {

// One point of the outline of the last section read (24 bytes in memory).
struct TPunktZarysu {
  double y = 0;  // m, in the principal axes turned by the bar's section turn
  double z = 0;
  std::int32_t Kontur = 0;
  std::uint8_t Zewnetrzny = 0;  // 1 outer contour, 0 inner
};

// The hint file's name in the program folder.
inline constexpr const char* PlikPorad = "TOBRIN6.HLP";

// The conversions of older tasks that the model reader runs: the temperature
// loads of older file forms and the order of five-node elements. They belong
// to the calculate hand-off's units; the program binds them at its start
// (nothing runs while they are unbound).
struct Edytor;
struct NaprawyPrzyCzytaniu {
  void (*PrzeliczTermike)(Edytor& e) = nullptr;
  void (*NaprawElementyPieciowezlowe)(Edytor& e, bool raport) = nullptr;
};

struct Edytor {
  Zadanie zadanie;
  TNaglowekZadania& Naglowek() { return zadanie.Naglowek; }
  const TNaglowekZadania& Naglowek() const { return zadanie.Naglowek; }

  // Model store.
  std::vector<TWezel> WspolrzedneWezlow;
  std::vector<TWektorOdniesienia> WektoryKIE;
  std::vector<TWektorOdniesienia> WektoryKIZ;
  std::vector<TPret> ElementyPretowe;
  std::vector<TElementPlaski> ElementyPlaskie;
  std::vector<TUkladWezla> UkladyWezlowZadania;
  std::vector<TPodpora> PodporyWezlow;
  std::vector<TGrupaElementow> GrupyElementow;
  std::vector<std::uint8_t> UzyteWezly;
  std::vector<std::uint8_t> WidoczneWezly;
  std::vector<std::uint8_t> WidocznePrety;
  std::vector<std::uint8_t> WidocznePlaskie;
  std::vector<std::uint8_t> DoWyboruPrety;
  std::vector<std::uint8_t> DoWyboruPlaskie;
  std::int32_t LiczbaMaterialow = 0;
  std::int32_t LiczbaPrzekrojow = 0;
  std::int32_t LiczbaGrubosci = 0;
  std::int32_t LiczbaGrup = 0;
  double PromienMinimalny = 1e10;
  bool PretyBezUkladu = false;
  std::int32_t LiczbaUsunietychPretow = 0;
  std::int32_t LiczbaUsunietychPlaskich = 0;
  bool Przerysuj = false;  // the main window repaints at its next resize
  bool PoprawionyPrzyCzytaniu = false;  // the model was corrected while read

  // Plane-element store and node rows.
  std::vector<std::uint8_t> AktywneWezly;
  std::vector<TPunkt3> SrodkiPlaskich;
  std::vector<std::int32_t> ListaWezlow;
  bool RzutNieaktualny = false;
  bool PowielanieLustrzane = false;  // the duplication command mirrors

  // Region meshing: the region and circle parameters of the region dialogs
  // and new-model wizards, and the group of the last mesh.
  StanObszarow Obszary;

  // Removal and restoration.
  int TrybUsuwaniaElementow = 0;  // TrybUsuwania
  bool PokazBrzegi = false;

  // Midpoints of the bars, one per bar (ObliczSrodkiPretow).
  std::vector<TPunkt3> SrodkiPretow;

  // Selection and sections.
  std::vector<std::int32_t> ZbiorWyboru;
  std::int32_t NumerPrzekroju = 0;
  bool PokazObrotPrzekroju = false;
  std::vector<TPunktZarysu> ZarysPrzekroju;
  TTypPodpory BiezacyTypPodpory{};
  std::int32_t NumerTypuPodpory = 0;

  // Hinges and bar end zones.
  std::vector<TPrzegubLiniowy> PrzegubyLiniowe;
  std::vector<TPrzegubObiektowy> PrzegubyObiektowe;
  TTypPrzegubu OpisPrzegubu{};
  TKoniecPreta OpisKonca{};
  std::int32_t NumerTypu = 0;

  UstawieniaBetonu Beton;
  // Materials: the current record, its number and the assignment pick
  // (editor/materialy).
  StanMaterialow Materialy;

  // The new shell start's walls-only switch "Tarcza", kept for the run.
  bool StartTylkoTarcze = false;

  // Load cases.
  std::int32_t AktualnySchemat = 0;  // 0 outside load editing
  bool SchematZmieniony = false;
  bool SchematBezObciazen = false;
  TrybSchematu Tryb = TrybSchematu::Pokaz;
  TSchematObciazen BiezacySchemat{};
  TObciazeniaSchematu Obciazenia;
  // The case whose load-type errors the sketch's sums have told since it
  // was opened, shown or scaled (0: none told yet): they are told once,
  // not on every redraw.
  std::int32_t SchematBledowSum = 0;
  std::string NapisObciazen;
  // The name the last continuous-load definition gave the open case while
  // the case held no load: a later definition in the case, still empty
  // (the pick ended with nothing laid), names it anew, so that the name
  // tells the value the case carries.
  std::string NazwaSchematuZDefinicji;
  // The circular silo's runs (editor/obciazenia/silos.*).
  StanSilosu Silos;

  // Undo steps and autosave.
  std::int32_t NumerKroku = 0;
  std::int32_t NajwyzszyKrok = 0;
  std::int32_t LimitKrokow = 10;
  std::int32_t OdstepAutozapisu = 1;
  double CzasAutozapisu = 0;  // days
  bool RatujDostepne = false;  // the button "Odzyskaj"
  bool PanelObcWidoczny = false;
  // Load undo: the snapshots before the load commands, oldest first
  // (editor/cofanie.*); a geometry step empties it.
  std::vector<KrokObciazen> KrokiObciazen;

  // The calculate hand-off: options, the main window's services and the
  // derived lists of one calculation.
  StanObliczenEdytora Obliczenia;
  // The sketch: view, drawing state, number labels and read-outs.
  StanWidoku Widok;
  StanRysunku Rysunek;
  ListyOpisow Opisy;
  // Beam and flange widths offered by the settings lists.
  std::vector<std::int32_t> SzerokosciBelek;
  std::vector<std::int32_t> SzerokosciPolek;
  // Geometry editing: the pick of the running command and the options of
  // new bars, the division, the duplication and hinges (editor/edycja).
  StanEdycji Edycja;
  // Thickness groups and sections: the current records of their commands
  // (editor/przekroje).
  StanPrzekrojow Przekroje;
  // Where the thickness dialog of the region windows ("Nowa" grubość) last
  // stood; {-1, -1} until it has been shown.
  ui::TPoint MiejsceOknaGrubosci{-1, -1};
  // The turn step ("Krok") of the self-weight dialog, an index of its
  // list, kept between uses.
  int KrokObrotuCiezaru = 2;
  // The hints' hooks of the main window (editor/porady.*): told whenever
  // the prompter is switched on or off, and asked where dialogs open now.
  std::function<void(bool)> PoZmianieSuflera;
  std::function<ui::TPoint()> MiejscePorad;
  // The place where the main window's dialogs open, kept where the last one
  // was left (the window binds its own; null without the window).
  ui::TPoint* MiejsceDialogow = nullptr;
  // Told by a listing window as it opens (true) and goes (false): the main
  // window hides "Zakończ" and holds its command buttons and "[R]ysuj"
  // while the list is shown (null without the window).
  std::function<void(bool)> OknoListy;
  // The height of the main window's sketch panel, which a long listing
  // does not pass (null without the window).
  std::function<int()> WysokoscSzkicu;
  // Supports: the options the kind dialogs leave for the placing and the
  // nodes given an elastic support in the running pick (editor/podpory).
  StanPodpor Podpory;
  // Number input and display of the editor.
  UstawieniaLiczb Liczby;
  // The model reader's repairs, and the route of the messages (empty: the
  // editor's message dialog; tests bind a recorder).
  NaprawyPrzyCzytaniu Naprawy;
  ObslugaKomunikatow Komunikaty;
  // The editor's part of the shared message dialog ("Nie pokazuj więcej",
  // the bars-or-shells choice, the main window's hooks) and the prompter's
  // state. Mutable: a message or a hint shown while the model is only read
  // still turns the dialog's switches, never the model.
  mutable StanKomunikatowEdytora OknoKomunikatow;
  // The prompter reads the editor's hint file from the start, so that a
  // dialog made with a state of its own (a test's, a form's sample) shows
  // the editor's hints.
  mutable StanSuflera Sufler = [] {
    StanSuflera s;
    s.NazwaPliku = PlikPorad;
    return s;
  }();
  // The listings' print state, which outlives each print: the lines on the
  // open page, whether the next page begins a job, the printer pixels per
  // mm of the job and the table description last typed.
  struct StanWydrukuList {
    std::int32_t LiniiWBuforze = 0;
    bool NowyDokument = true;
    bool StronaZakonczona = false;
    double SkalaWydruku = 0;
    std::string OpisTabeli;
  };
  StanWydrukuList WydrukList;

  std::int32_t LiczbaWezlow() const { return zadanie.Naglowek.LiczbaWezlow; }
  std::int32_t LiczbaPretow() const { return zadanie.Naglowek.LiczbaPretow; }
  std::int32_t LiczbaPlaskich() const { return zadanie.Naglowek.LiczbaPlaskich; }
  TypModeluZadania TypModelu() const { return qd6::TypModelu(zadanie.Naglowek); }
  PlikiZadania& Pliki() { return zadanie.Pliki; }
};

Edytor& StanEdytora();

// Replaces the state with a fresh one (zero general record, nothing bound).
Edytor& NowyStanEdytora();

// Binds the task given on the command line ("$$$" is the untitled task
// "Bez_nazwy"): folder and name, then every task file.
void UstawZadanie(Edytor& e, const std::string& argument);

// Writes the editor's general record to .OGL.
bool ZapiszNaglowekZadania(Edytor& e);

// The lists' "Numer" box (own numbers when ticked, else 1, 2, 3): kept in
// the general record and at once in its file, so that the next opening of
// the task shows it again. Only that byte of the file changes: a list may
// open amid a command whose other changes of the record are not yet
// written. False when the file could not be read or written.
bool ZapiszNumeracjeList(Edytor& e, bool wlasna);

// Reads the section description file of NumerPrzekroju into ZarysPrzekroju and
// naglowek (record 0). False with nothing read when the number is 0, and with
// "Brak pliku: " when the file is missing or damaged.
bool CzytajOpisPrzekroju(Edytor& e, TRekordPrzekrojuPlik& naglowek);

}  // namespace qd6::edytor


namespace qd6::edytor {
// Reads the general record from .OGL. A missing file gives false quietly (a
// new task); a file of any other size than one record, or a record whose
// view matrix is no rotation, shows "Zadanie zniszczone" and gives false, as
// does a load-case count beyond the records of .WAR (the file named); memory
// and the files are left as they were.
bool CzytajNaglowekZadania(Edytor& e);
}  // namespace qd6::edytor

