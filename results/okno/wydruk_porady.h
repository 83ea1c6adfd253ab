#pragma once
// "Drukuj" of a prompter window of the results program: after "Czy
// wydrukować opis tej opcji" the window's caption and its lines printed on
// a listing page of 65 lines.
#include <string>
#include <vector>

namespace qd6::wyniki {

struct Wyniki;

// True when the description was printed.
bool DrukujOpisHasla(Wyniki& w, const std::string& podpis, const std::vector<std::string>& linie);

}  // namespace qd6::wyniki
