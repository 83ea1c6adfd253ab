#pragma once
// The run of a task ("Licz"): the non-linear features of the task, the
// element stage, the load vectors of every load case, then pass by pass the
// assembly, the decomposition and the result files, and finally the task
// header, the summary files and the messages.
//
// This build computes linear statics (analysis kind 0), multi-case linear
// statics (kind 1) and exceptional loads (kind 7). The iterating kinds, the
// layered subsoil and natural frequencies are refused with a message before
// anything is written, as are element and load kinds whose routines the
// build lacks.
#include <string>
#include <vector>

#include "solver/okno_obliczen.h"
#include "solver/przebieg/etapy.h"
#include "solver/solver.h"

namespace qd6::kalder {

// What the run asks of the solver window beyond what the computing stages
// ask. The defaults do nothing.
class OknoPrzebiegu : public OknoObliczen {
 public:
  // Start of the run: "Licz" and "Dane" hidden, the hourglass, the start
  // time shown, the label of the element stage enabled.
  virtual void PoczatekObliczen() {}
  // The line with the load case and iteration being computed.
  virtual void LiniaPostepu(int /*schemat*/, int /*iteracja*/) {}
  // Every progress bar back to 0 (the element stage's only when asked).
  virtual void ZerujPostep(bool /*tezElementy*/) {}
  // The six labels of the iteration display hidden.
  virtual void UkryjIteracje() {}
  // End of a run that reached its results: "Wyniki" shown, "Koniec" hidden,
  // the end time shown, the normal cursor.
  virtual void KoniecObliczen() {}
};

// How a run ended, which tells the window what to do next.
enum class ZakonczeniePrzebiegu {
  Gotowe,       // results written; "Wyniki" offered (kinds 0, 1, 6 start it at once)
  Dane,         // a singular system: the model goes back to the editor ("Dane")
  Zamknij,      // a fatal stop: message shown, temp files deleted; the program ends
  Niedostepne,  // the task needs a computation this build lacks: nothing was done
};

// The run state that the window and the run share (beyond Solver).
struct StanPrzebiegu {
  // Date-times in days (TDateTime: days since 1899-12-30, local time).
  double Start = 0;
  double Koniec = 0;
  // Best accuracy of an iteration run and the iteration that reached it.
  double NajlepszaDokladnosc = 1e20;
  int IteracjaNajlepszej = 0;
  // The bar routines add to the bar-force list of the non-linear run while
  // it is set; the pretension routine clears it.
  bool ListaSilPretowOtwarta = true;
  long double WspolczynnikPrzekroju = 1.0L;

  // Non-linear features of the task.
  bool PretyNieliniowe = false;
  bool PrzegubySprezyste = false;
  bool PodlozeNieliniowe = false;
  std::uint8_t PodporyNieliniowe = 0;

  int NumerIteracji = 0;
  std::vector<double> HistoriaDokladnosci;
  bool DokladnoscNieOsiagnieta = false;
  std::vector<int> NiestabilnePrzebiegi;
  int LiczbaPrzebiegow = 1;
  int PrawychStron = 1;
  int OstatniKod = 0;
  // Result files of this run have been started (blank blocks written).
  bool WynikiRozpoczete = false;
};

// The current local date-time as days since 1899-12-30.
double Teraz();
// "hh:mm:ss" of a date-time.
std::string CzasTekst(double dni);

// The window caption of a task: "Dynamika - częstości" for dynamics, else
// by analysis kind ("Statyka" for an unknown kind).
std::string NaglowekOkna(const TNaglowekZadania& h);

// Why the task cannot be computed by this build (empty when it can).
std::string BrakujaceObliczenia(Solver& s, const EtapyPrzebiegu& etapy);

// The derived files and the general record belong together: .BES, .PLS,
// .WES, .NUR and .WAR hold at least the records the header counts and none
// is damaged. Otherwise shows "Zadanie zniszczone" (or "Brak pliku: ")
// naming the file and gives false.
bool SprawdzPlikiZadania(Solver& s);

// The run. Every message goes through the window; the window acts on the
// result afterwards.
ZakonczeniePrzebiegu WykonajPrzebieg(Solver& s, StanPrzebiegu& p, OknoPrzebiegu& okno,
                                     const EtapyPrzebiegu& etapy = EtapyDomyslne());

// The element stage: every element record of the pass anew.
bool MacierzeElementow(Solver& s, OknoPrzebiegu& okno, const EtapyPrzebiegu& etapy);

// Removes the result files of the task (used when a run stops after it
// began rewriting them, so that no partial set looks complete).
void UsunWynikiZadania(const Solver& s);

}  // namespace qd6::kalder
