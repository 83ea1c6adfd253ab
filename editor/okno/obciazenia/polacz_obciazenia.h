#pragma once
// "Łączenie zmiennych": the field cases of a distribution shown with their
// labels ("Pokaż rozłożone") listed, one line a label; "Połącz" joins the
// ticked ones into the first ticked case.
#include <cstdint>
#include <string>
#include <vector>

#include "editor/obciazenia/okno_listy_schematow.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

class TFormPolaczObc : public TFormListaSchematow {
 public:
  ui::SpeedButton SpeedButtonPolacz{&Panel, "SpeedButtonPolacz"};
  ui::SpeedButton SpeedButtonPomoc{&Panel, "SpeedButtonPomoc"};
  // One line a field label, the field case of line i being schematy[i].
  TFormPolaczObc(Edytor& e, const std::vector<std::string>& linie, std::vector<std::int32_t> schematy, int wysokoscSzkicu);
  // Filled by "Połącz": the case joined into and the others ticked.
  std::int32_t Docelowy = 0;
  std::vector<std::int32_t> Dolaczone;

 private:
  std::vector<std::int32_t> schematy_;
  void PoZmianie() override;
  Edytor& e_;
};

// "Sumuj schematy" of the load menu while field labels are shown.
void PolaczPolaObciazen(TFormDane& okno, Edytor& e);

}  // namespace qd6::edytor
