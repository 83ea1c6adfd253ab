#pragma once
// The positive or negative part of an influence surface, written by the
// results program as text (.PWP, .PWM: a description line, then x, y and a
// value per line), laid on a plate as one continuous load of the open case.
namespace qd6::edytor {

struct Edytor;

namespace obciazenia {

// The open case's continuous loads give way to one weight type made from
// the first point's value ("Ciagłe plus(" value " kPa)"), laid on the first
// live plane element whose centre lies within the pick tolerance of each
// point in plan; the case is named "Do powierzchni wpływu (plus)" (or
// "(minus)"). A file that cannot be read, or a line without three numbers,
// is refused with a message and changes nothing. False when refused.
bool CzytajPowierzchnieWplywu(Edytor& e, bool plus);

}  // namespace obciazenia
}  // namespace qd6::edytor
