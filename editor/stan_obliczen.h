#pragma once
// The state of the calculate hand-off, kept in the editor's state object:
// the options chosen in the dialog "Obliczenia", the main window's services
// the hand-off calls, and the derived lists of one calculation and its checks.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/rekordy_modelu.h"
#include "common/rekordy_podpor.h"
#include "common/rodzaj_obliczen.h"

namespace qd6::edytor {

// One row of WezlyElementow: the solver node numbers of one element, 0 in an
// empty slot.
using TWierszWezlow = std::array<std::int32_t, 5>;

// The calculation options chosen in the dialog "Obliczenia".
struct OpcjeObliczen {
  // Shown by the dialog.
  std::int32_t PasmoPrzed = 0;
  std::int32_t PasmoMinimalne = 0;
  // Chosen.
  bool Dynamika = false;             // "Częstości drgań własnych"
  std::int32_t LiczbaCzestosci = 0;  // EditLCzes
  std::int32_t LiczbaIteracji = 0;   // EditLIter
  std::string Dokladnosc;            // EditDIter, read by TekstNaLiczbe
  bool PodatnoscPodpor = false;      // "Podatność podpór"
  // "Statyka liniowa", "Teoria II-go rzędu", "Statyka nieliniowa",
  // "Naciągi w cięgnach" or "Odkształcenia plastyczne".
  RodzajObliczenZadania Rodzaj = RodzajObliczenZadania::StatykaLiniowa;
  bool ZmiennaStruktura = false;  // "Zmienna struktura"
  bool Imperfekcje = false;       // "Dodaj imperfekcje", checked
  bool ImperfekcjeWidoczne = true;
};

// Highlights of the sketch that the calculate command switches on.
enum class Wyroznienie {
  PretyBezUkladu,
  ZeroweGrubosci,
  KrotkiePrety,
  ZaznaczoneWezly,
  IkonyPodpor,
  ZleElementy,
  WskazanyPret,
  WskazanyPlaski,
  KierunkiPrzekrojow,
};

// The main window's services used here; an empty member does nothing (a
// question-like member answers as noted).
struct OknoObliczen {
  std::function<void()> ZakonczDane;                // closes the main window and the editor
  std::function<void(bool fragment)> MenuZamiany;   // PopupMenuZamiana at the mouse
  std::function<void()> MenuWynikow;                // PopupMenuWyniki at the mouse
  std::function<bool(OpcjeObliczen&)> DialogOpcji;  // TFormOblicz; false = cancelled (empty: OK)
  std::function<void()> ZapiszJako;                 // ZapiszJakoClick
  std::function<void()> DaneMaterialu;              // LabelMaterialClick
  std::function<void()> UsunZbedneGrubosci;         // UsunZbedneGrClick
  std::function<void()> UsunObciazenia;             // UsunObcClick
  std::function<void()> UsunZbedneMaterialy;        // deletes unused materials
  std::function<bool()> ZleElementy;                // SprawdzZleElementy; empty: the built-in test
  std::function<void(Wyroznienie, std::int32_t)> Wyroznij;
  std::function<void()> WylaczPrzyciskOblicz;    // SpeedButtonOblicz disabled
  std::function<void()> ObrazZadania;            // RysujObrazZadania(e, true): the task picture anew
  std::function<void()> PodzielPrety;            // PodzielPrety on ZbiorWyboru
  std::function<bool()> PelneOpcje;              // SpeedButtonMenu down (empty: false)
  std::function<bool()> TylkoBelki;              // menu item TylkoBelki checked (empty: false)
  std::function<bool()> FragmentPokazany;        // a fragment of the model is shown (empty: false)
  std::function<void(bool)> Klepsydra;           // hourglass cursor on or off
  std::function<void()> DopasujSzkic;            // bar centres, node extent, fit and repaint
  std::function<void()> ListaBlednychElementow;  // TFormListy "Błędne elementy", modal
};

struct StanObliczenEdytora {
  OknoObliczen Okno;
  std::string FolderProgramu;  // the program folder; empty: the running program's
  std::uint8_t ZnacznikDoSprawdzenia = 0;
  bool PodatnoscPodpor = false;  // from the options dialog

  // Derived data of one calculation (model numbering, 1-based in the text).
  std::vector<std::int32_t> WezelPierwotny;  // per model node
  std::vector<std::int32_t> PojedynczePretyPrzegubowe;
  std::vector<TZaleznoscWezlow> ZaleznosciWezlow;
  std::vector<TUkladWezla> UkladyPomocnicze;
  std::vector<std::pair<std::int32_t, std::int32_t>> PodzialyPretow;  // (parent, stub)
  std::vector<std::int32_t> NumeracjaWezlow;                          // per model node: solver number, 0 unused
  std::vector<TWierszWezlow> WezlyElementow;
  int OsNajwiekszegoWymiaru = 1;

  // Lists of the checks.
  std::vector<std::int32_t> ZaznaczoneWezly;  // flagged nodes (faulty hinges)
  std::vector<std::int32_t> ZleScianyPodpor;  // nodes of faulty wall supports
  std::vector<TPodlozeElementu> PodlozeElementow;
  std::vector<std::int32_t> PrzypadkiBezObciazen;
  std::vector<std::pair<std::int32_t, std::int32_t>> KrawedzieSiatki;  // mesh edges
  TPodloze BiezacePodloze{};
  TBelkaWPlycie BiezacaBelka{};              // the current plate-beam settings
  std::vector<std::int32_t> BledneElementy;  // kept for the listing window
};

}  // namespace qd6::edytor
