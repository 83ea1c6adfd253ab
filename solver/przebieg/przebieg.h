#pragma once
// The run of a task ("Licz"): the non-linear features of the task, the
// element stage, the load vectors of every load case, then pass by pass the
// assembly, the decomposition and the result files, and finally the task
// header, the summary files and the messages.
//
// This build computes linear statics (analysis kind 0), multi-case linear
// statics (kind 1), exceptional loads (kind 7), natural frequencies (the
// dynamics flag), second order of bar models (kind 2), the non-linear
// statics of bar models with cables, one-sided, limited or gap supports and
// tension-free subsoil (kind 3), the selection of initial cable tensions
// of bar models (kind 4), the cracked plate (kind 5), the shrinkage
// deflections of plates (kind 6) and the plastic run of walls (kind 8), and
// the layered subsoil in kinds 0, 1 and 6 and, under plates and shells, 3.
// A kind is refused with a message
// naming the kind and what it is not defined for (walls, axisymmetric
// solids and plates in second order, shells in kind 5, the layered subsoil
// in the other kinds and in a frequency run) before anything is
// written, as are element and load kinds whose routines the build lacks.
// Non-linear elements that a kind works linearly (cables outside kinds 3
// and 4, supports where the kind judges none, subsoil contact outside kind
// 3) are computed as linear elements after a notice naming them.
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
  // The accuracies of the iterations of the case so far (per cent, the
  // history of the convergence test) after iteration `numer`: the last five
  // with their numbers.
  virtual void PokazIteracje(int /*numer*/, const std::vector<double>& /*historia*/) {}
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

// One result file as found: whether it exists, and what tells one
// version of it from another.
struct StanPlikuWynikow {
  bool istnieje = false;
  std::uint64_t inode = 0;
  std::int64_t rozmiar = 0;
  std::int64_t czas = 0;  // modification time, ns
  bool operator==(const StanPlikuWynikow&) const = default;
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
  // The largest node translation of the previous solution of the case.
  long double PoprzednieMaksimum = 0;
  // The records of "SilWez.$$$" that the load cases wrote.
  std::int64_t RekordyObciazen = 0;
  bool DokladnoscNieOsiagnieta = false;
  std::vector<int> NiestabilnePrzebiegi;
  int LiczbaPrzebiegow = 1;
  int PrawychStron = 1;
  int OstatniKod = 0;
  // Result files of this run have been started (blank blocks written).
  bool WynikiRozpoczete = false;
  // The result files as they were before the run began to write them.
  std::vector<StanPlikuWynikow> WynikiPrzedPrzebiegiem;
};

// The current local date-time as days since 1899-12-30.
double Teraz();
// "hh:mm:ss" of a date-time.
std::string CzasTekst(double dni);

// The window caption of a task: "Dynamika - częstości" for dynamics, else
// by analysis kind ("Statyka" for an unknown kind).
std::string NaglowekOkna(const TNaglowekZadania& h);
// The model type as the solver window names it (empty for none of them).
std::string TypModeluTekst(int typ);

// Why the task cannot be computed by this build (empty when it can).
std::string BrakujaceObliczenia(Solver& s, const EtapyPrzebiegu& etapy);

// The derived files and the general record belong together: .BES, .PLS,
// .WES, .NUR and .WAR hold at least the records the header counts and none
// is damaged. Otherwise shows "Zadanie zniszczone" (or "Brak pliku: ")
// naming the file and gives false.
bool SprawdzPlikiZadania(Solver& s);

// Every real of the model files the run reads is a finite number;
// otherwise shows "Zadanie zniszczone" naming the file and gives false.
bool SprawdzLiczbyDanych(Solver& s);

// The run. Every message goes through the window; the window acts on the
// result afterwards.
ZakonczeniePrzebiegu WykonajPrzebieg(Solver& s, StanPrzebiegu& p, OknoPrzebiegu& okno,
                                     const EtapyPrzebiegu& etapy = EtapyDomyslne());

// The element stage: every element record of the pass anew.
bool MacierzeElementow(Solver& s, OknoPrzebiegu& okno, const EtapyPrzebiegu& etapy);

// Notes the task's result files before the run begins to write them.
void ZapamietajWynikiZadania(const Solver& s, StanPrzebiegu& p);
// Removes the result files that this run wrote (created or changed since
// ZapamietajWynikiZadania), when it stops before the set is whole; a file
// the run did not touch stays. The general record keeps the set marked
// unfinished either way.
void UsunWynikiPrzebiegu(const Solver& s, const StanPrzebiegu& p);

}  // namespace qd6::kalder
