#pragma once
// The task's saved fragments (.FRA), as the editor and the results program
// both keep them: a text file of blocks one after the other, each a
// description (at least three characters), the fragment kind as a decimal
// number, one line "B1"/"B0" per bar and one line "P1"/"P0" per plane
// element. Readers tell the lines apart by their length alone: a line of
// three or more characters is a description, the line after it its kind, a
// line of exactly two characters a flag ("B" first for a bar, anything else
// for a plane element); other lines are skipped.
#include <cstdint>
#include <string>
#include <vector>

namespace qd6 {

// The descriptions of the blocks, in file order.
std::vector<std::string> OpisyFragmentow(const std::vector<std::string>& linie);

// Block `numer` (1-based) of a file read for a model of `prety` bars and
// `plaskie` plane elements: its kind and one flag per bar and per plane
// element (0 for those without a line). `pasuje` is false when the block has
// more bar or plane lines than the model has elements (the model changed
// since). False when the file has no such block.
struct BlokFragmentu {
  std::string Opis;
  std::uint8_t Stan = 0;
  std::vector<std::uint8_t> Prety, Plaskie;
  bool Pasuje = true;
};
bool CzytajBlokFragmentu(const std::vector<std::string>& linie, int numer, std::size_t prety, std::size_t plaskie,
                         BlokFragmentu& blok);

// The lines of one block: the description, the kind, the bar and the plane
// element flags (1 shown).
std::vector<std::string> LinieBlokuFragmentu(const std::string& opis, int stan, const std::vector<std::uint8_t>& prety,
                                             const std::vector<std::uint8_t>& plaskie);

}  // namespace qd6
