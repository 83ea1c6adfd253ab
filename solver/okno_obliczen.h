#pragma once
// What the computing stages need of the solver window: messages, the list of
// faulty bars, the progress bars and labels of the stages, and a turn of the
// message loop.
// The window (TFormSolver) implements it; the default does nothing visible
// and answers every message with its first button, so the stages run
// unattended in tests and batch runs.
#include <string>
#include <vector>

#include "common/tresc_komunikatu.h"

namespace qd6::kalder {

enum class EtapObliczen { MacierzeElementow, Agregacja, Rozklad, Przemieszczenia, SilyWewnetrzne };

class OknoObliczen {
 public:
  virtual ~OknoObliczen() = default;
  // The solver's message dialog: true when the first button closed it.
  virtual bool Komunikat(const TrescKomunikatu& k);
  // Progress bar of a stage, 0..1 of the full width.
  virtual void Postep(EtapObliczen, double /*ulamek*/) {}
  // The stage's label is enabled (and, when tekst is not empty, shows tekst).
  virtual void WlaczEtap(EtapObliczen, const std::string& /*tekst*/) {}
  // LabelNumer: the equation being decomposed out of core; empty clears it.
  virtual void NumerRownania(const std::string& /*tekst*/) {}
  // LabelPasmo and LabelBlok.
  virtual void Pasmo(int /*pasmo*/) {}
  virtual void WierszeBloku(int /*wiersze*/) {}
  virtual void PrzetworzKomunikaty() {}
  // The list of faulty bars (one line each) that the user asked to see;
  // the window shows it modally, the default writes it on stderr.
  virtual void ListaBelek(const std::vector<std::string>& linie);
};

// The window used when none is attached.
OknoObliczen& OknoDomyslne();

// A stage's progress shown, then a turn of the message loop, so that the
// window repaints and answers during a long decomposition.
inline void PostepZKomunikatami(OknoObliczen& okno, EtapObliczen etap, double ulamek) {
  okno.Postep(etap, ulamek);
  okno.PrzetworzKomunikaty();
}

}  // namespace qd6::kalder
