#pragma once
// The in-plane stresses of a shell typed at elements picked in the
// drawing: the pick mode that the EN shell data dialog asks for, the
// values offered and entered for each pick, and .SIP written when the
// mode ends.
#include <cstdint>
#include <vector>

namespace qd6::wyniki {

struct Wyniki;

// The start of the mode: the records of .SIP (when the task has one)
// become the typed list.
void ZacznijNaprezeniaZadane(Wyniki& w);
// One pick of the mode (1-based element numbers, in pick order): the value
// dialog of the current component (one value for σx or σy, two for
// both), then the picked elements take the entered values. False when the
// pick took nothing (empty, or the dialog not closed with OK).
bool ZadajNaprezeniaWybranym(Wyniki& w, const std::vector<std::int32_t>& wybor);
// The end of the mode: .SIP rewritten with the typed records that carry a
// stress, or erased when none does.
void ZapiszNaprezeniaZadane(Wyniki& w);
// Per plane element (index e - 1) whether .SIP lists it with a stress of
// the component shown that is not 0: the elements the read-out can pick.
// Elements .SIP does not list take defaults in the design, not a typed
// stress.
std::vector<std::uint8_t> ElementyZNaprezeniemWOsi(Wyniki& w);
// The read-out of the typed stresses: the picked elements listed with a
// stress of the component shown get a read-out place each (one place per
// element); false when none of them has one.
bool DodajOdczytyNaprezenWOsi(Wyniki& w, const std::vector<std::int32_t>& wybor);
// The end of the read-out: its places and the stress map taken away and
// the request cleared.
void ZakonczPokazNaprezen(Wyniki& w);

}  // namespace qd6::wyniki
