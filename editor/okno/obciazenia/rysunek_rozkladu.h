#pragma once
// A distributed load on the sketch: a load case spread over numbered load
// fields, each field a load case of its own. While a case is being
// distributed the fields picked so far are outlined; "Pokaż rozłożone"
// shows a finished distribution: the loads of all its field cases at once,
// the field outlines and a label per field.
#include <cstdint>
#include <vector>

#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;

// The field outlines in their colours: the bars of each field, or the free
// edges of its plane elements pulled a twentieth towards their element's
// centre; with the loads not shown, each field label "n/case.S".
void RysujPolaRozkladu(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);
// The loads of every field case of the distribution shown (line loads of
// bars, or the pressures of plane elements by the display of pressures),
// the outlines and the labels with what "Obciążenia rozłożone" chose.
void RysujObciazeniaRozlozone(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);

// The fields of a finished distribution of case s read back from the task:
// the cases distributed from s and, per element, the case of its load.
void OdtworzPolaRozkladu(Edytor& e, std::int32_t s, bool naPretach);
// One field label (kind 44) at the element (of those given) nearest to
// their mean sketch point; for each field of the distribution shown.
void OznaczPolePrzyElementach(Edytor& e, const std::vector<std::int32_t>& elementy);
void OznaczPolaAutomatycznie(Edytor& e);
// Every field label removed.
void UsunOpisyPol(Edytor& e);

}  // namespace qd6::edytor
