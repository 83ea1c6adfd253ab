#pragma once
// "Raport" of the "Ogólne" menu: the model summary, one column of lines
// (the kind of model, then the counts of what the task holds) under a
// heading of the task's topic; a click on the heading edits the topic.
#include <functional>
#include <string>
#include <vector>

#include "ui/formularz.h"
#include "ui/listy.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

// The lines of the summary: "Rodzaj: …", for plates "Typ_płyty: …", for
// a shell of bars and plane elements "Typ: Obiekt_powłokowo-prętowy",
// "Liczby:" and a line per count that is positive (a count of a task
// file's records: per file that exists).
std::vector<std::string> WierszeRaportu(const Edytor& e);

class TFormRaport : public ui::Form {
 public:
  ui::HeaderControl HeaderControlLista{this, "HeaderControlLista"};
  ui::ListBox ListBoxLista{this, "ListBoxLista"};
  ui::Button ButtonOK{this, "ButtonOK"};
  // naglowek: the heading; wiersze: the lines; `naKlik` runs on a click on
  // the heading.
  TFormRaport(const std::string& naglowek, const std::vector<std::string>& wiersze, std::function<void()> naKlik);
};

// The summary shown modally at the window's dialog place.
void PokazRaportModelu(TFormDane& okno, Edytor& e);

}  // namespace qd6::edytor
