#pragma once
// The control names the forms of a program must carry, so that automation
// scripts written against those names find every control: a table file of
// one form a line, its class name and then the names of its controls,
// separated by blanks; empty lines and lines beginning with '#' are
// comments. A test builds each listed form and looks every name up on it.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/formularz.h"

namespace qd6::testy {

// The names by form class, in the file's order; a line naming a form a
// second time adds to its names. An unreadable file gives an empty table.
std::map<std::string, std::vector<std::string>> CzytajNazwyKontrolek(const std::filesystem::path& plik);

// The names of `nazwy` that the form does not carry as components.
std::vector<std::string> BrakujaceKontrolki(const ui::Form& forma, const std::vector<std::string>& nazwy);

// Builds a form of the table; null when the program has no such form.
using FabrykaFormy = std::function<std::unique_ptr<ui::Form>()>;

// For every form of the table: the form (an open one of `otwarte`, else
// the factory's, its class name checked), and every listed name found on
// it. Forms of the table without either fail, so that the table and the
// factories stay one list.
void SprawdzNazwyKontrolek(const std::filesystem::path& plik, const std::map<std::string, FabrykaFormy>& fabryki,
                           const std::map<std::string, const ui::Form*>& otwarte = {});

}  // namespace qd6::testy
