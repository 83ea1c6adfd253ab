#pragma once
// The editor's number-format dialog "Format liczb dziesiętnych i liczba
// minimalna" (TFormFormat): the shared dialog on the sketch's decimals (or
// those of the sums of forces), with the editor's prompter and the main
// window's keys on "OK".
#include <functional>
#include <string>
#include <vector>

#include "komunikaty/okno_formatu.h"
#include "ui/geometria.h"

namespace qd6::edytor {

struct Edytor;
class TFormDane;
class TFormListaKolumn;

using qd6::ProgZera;
using qd6::WykladnikZera;

class TFormFormat : public TFormFormatLiczb {
 public:
  // sumy: the format of the sums of forces (byte 405) instead of the
  // sketch's (byte 406). Skroty: the main window's key handler for the keys
  // typed on "OK".
  TFormFormat(Edytor& e, bool sumy, std::function<void(char32_t&)> skroty);
};

// "Format" of a listing: the dialog on the listing's decimals (those of the
// sums, byte 405) at `miejsce`, which keeps the place it was left at. True
// after "OK".
bool FormatListy(Edytor& e, ui::TPoint& miejsce, std::function<void(char32_t&)> skroty);
// Shows "Format" in the list `d` of the main window `okno`: the dialog
// above at the window's dialog place, with its key handler on "OK"; after
// "OK" the list shows the rows `zbuduj` returns.
void UstawFormatListy(TFormListaKolumn& d, TFormDane& okno, Edytor& e,
                      std::function<std::vector<std::vector<std::string>>()> zbuduj);
// A list of the main window `okno` with "Format": the rows `zbuduj`
// returns (again after "Format"), the whole lines `linie` between them as
// PokazListeKolumn takes them, at the window's dialog place.
void PokazListeZFormatem(TFormDane& okno, Edytor& e, const std::string& nazwa, const std::string& tytul,
                         const std::vector<std::string>& naglowki,
                         const std::function<std::vector<std::vector<std::string>>()>& zbuduj,
                         const std::vector<bool>& linie = {});
// A list of the main window `okno` whose rows `zbuduj` gives, each opening
// with its item's own number (the rows marked in `linie` are whole lines):
// "Numer", kept in the task, numbers the rows 1, 2, ... in their order
// while unticked and redraws the sketch when changed; with `format`
// "Format" builds them again in the decimals chosen.
void PokazListeZNumerem(TFormDane& okno, Edytor& e, const std::string& nazwa, const std::string& tytul,
                        const std::vector<std::string>& naglowki,
                        const std::function<std::vector<std::vector<std::string>>()>& zbuduj, bool format,
                        const std::vector<bool>& linie = {});

}  // namespace qd6::edytor
