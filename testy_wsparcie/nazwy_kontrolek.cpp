#include "testy_wsparcie/nazwy_kontrolek.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace qd6::testy {

std::map<std::string, std::vector<std::string>> CzytajNazwyKontrolek(const std::filesystem::path& plik) {
  std::map<std::string, std::vector<std::string>> tabela;
  std::ifstream in(plik);
  for (std::string linia; std::getline(in, linia);) {
    if (linia.empty() || linia[0] == '#') continue;
    std::istringstream s(linia);
    std::string forma;
    if (!(s >> forma)) continue;
    auto& nazwy = tabela[forma];
    for (std::string n; s >> n;) nazwy.push_back(n);
  }
  return tabela;
}

std::vector<std::string> BrakujaceKontrolki(const ui::Form& forma, const std::vector<std::string>& nazwy) {
  std::vector<std::string> brak;
  for (const std::string& n : nazwy)
    if (forma.FindComponent(n) == nullptr) brak.push_back(n);
  return brak;
}

void SprawdzNazwyKontrolek(const std::filesystem::path& plik, const std::map<std::string, FabrykaFormy>& fabryki,
                           const std::map<std::string, const ui::Form*>& otwarte) {
  const auto tabela = CzytajNazwyKontrolek(plik);
  ASSERT_FALSE(tabela.empty()) << plik;
  for (const auto& [klasa, nazwy] : tabela) {
    SCOPED_TRACE(klasa);
    std::unique_ptr<ui::Form> zbudowana;
    const ui::Form* forma = nullptr;
    if (const auto o = otwarte.find(klasa); o != otwarte.end()) {
      forma = o->second;
    } else if (const auto f = fabryki.find(klasa); f != fabryki.end()) {
      zbudowana = f->second();
      forma = zbudowana.get();
    } else {
      ADD_FAILURE() << "no factory of " << klasa;
      continue;
    }
    ASSERT_NE(forma, nullptr);
    EXPECT_EQ(std::string(forma->ClassName()), klasa);
    const std::vector<std::string> brak = BrakujaceKontrolki(*forma, nazwy);
    std::string lista;
    for (const std::string& n : brak) lista += " " + n;
    EXPECT_TRUE(brak.empty()) << klasa << " has no" << lista;
  }
}

}  // namespace qd6::testy
