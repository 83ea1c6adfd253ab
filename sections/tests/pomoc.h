#pragma once
// Test helpers: a fresh program state per test, recorded messages, and a
// selection built from its fields.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "sections/sekvio.h"
#include "testy_wsparcie/folder_testu.h"

namespace qd6::sekvio::testy {

struct Wiadomosc {
  std::string naglowek, linia1, linia2;
};

class StanSekcji : public ::testing::Test {
 protected:
  void SetUp() override {
    NowyStanSekvio();
    Sekvio().ObslugaKomunikatu = [this](const TrescKomunikatu& k) {
      wiadomosci.push_back({k.Naglowek, k.Linia1, k.Linia2});
      return true;
    };
    Sekvio().ZakonczenieProgramu = [this] { zakonczono = true; };
    Sekvio().PlikBazy = std::string(QD6_BIN_DIR) + "/PROFILE.DAT";
  }
  // A private folder of this test under the test work folder.
  std::string Folder() { return qd6::test::NowyFolderTestu("sections").string(); }
  std::vector<Wiadomosc> wiadomosci;
  bool zakonczono = false;
};

inline TWyborPrzekroju Wybor(int rodzaj, int rodzina, int wariant, std::vector<std::string> teksty = {},
                             int opcjaA = 0, int opcjaB = 0, int opcjaC = 0) {
  TWyborPrzekroju w{};
  w.Rodzaj = static_cast<StronaPrzekroju>(rodzaj);
  w.Rodzina = rodzina;
  w.Wariant = wariant;
  w.OpcjaA = opcjaA;
  w.OpcjaB = opcjaB;
  w.OpcjaC = opcjaC;
  for (std::size_t i = 0; i < teksty.size(); ++i) UstawTekstWyboru(w, static_cast<int>(i) + 1, teksty[i]);
  return w;
}

// Builds the selection through the dispatcher, as the main window does.
inline const Parametry& Zbuduj(const TWyborPrzekroju& w) {
  Sekvio().WyborPrzekroju = w;
  ZbudujPrzekroj(Sekvio(), 400, 300);
  return Sekvio().ParametryPrzekroju;
}

// Puts a closed polygon (counter-clockwise) into element 0 with a spare slot.
inline void Wielokat(const std::vector<TPunktP>& p, const std::vector<TPunktP>& otwor = {}) {
  Rekord& e = Element(Sekvio(), 0);
  int k = 1;
  for (const auto& q : p) UstawZarys(e, k++, q.x, q.y);
  UstawZarys(e, k, p[0].x, p[0].y);
  e.LiczbaPunktow = k;
  int m = 1;
  for (const auto& q : otwor) UstawOtwor(e, m++, q.x, q.y);
  e.LiczbaPunktowOtworu = static_cast<std::int32_t>(otwor.size());
}

}  // namespace qd6::sekvio::testy
