#pragma once
// The results program's number-format dialog: the shared "Format liczb
// dziesiętnych i liczba minimalna" on the drawing decimals (byte 387), or on
// the list decimals (byte 405) while a list window is open.
namespace qd6::wyniki {

struct Wyniki;

// True after "OK" (the header written, the number settings copied from it).
bool PokazFormatLiczb(Wyniki& w);

}  // namespace qd6::wyniki
