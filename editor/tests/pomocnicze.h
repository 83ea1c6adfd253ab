#pragma once
// Test fixture of the editor: a fresh editor state, a task in a folder of its
// own and a recorder of the editor's messages.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "testy_wsparcie/folder_testu.h"

namespace qd6::edytor::test {

namespace fs = std::filesystem;

class TestEdytora : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = qd6::test::NowyFolderTestu("edytor", "_");
    NowyStart();
  }
  // A fresh editor state on the task "Test" of the folder, its messages going
  // to the recorder: the start of each case, and a new start of the editor.
  void NowyStart() {
    NowyStanEdytora();
    UstawZadanie(StanEdytora(), (folder_ / "Test").string());
    UstawObslugeKomunikatow(E(), [this](const Komunikat& k) {
      komunikaty_.push_back(k);
      if (!odpowiedzi_.empty()) {
        bool o = odpowiedzi_.front();
        odpowiedzi_.pop_front();
        return o;
      }
      return k.Przycisk2.empty();
    });
  }
  void TearDown() override { UstawObslugeKomunikatow(E(), nullptr); }

  Edytor& E() { return StanEdytora(); }
  std::string Sciezka(const std::string& plik) const { return (folder_ / plik).string(); }
  std::string Plik(const std::string& ext) const { return Sciezka("Test." + ext); }
  bool Istnieje(const std::string& ext) const { return fs::exists(Plik(ext)); }

  static std::vector<std::uint8_t> Bajty(const std::string& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  // Every file of the folder with its bytes, to show that nothing changed.
  std::map<std::string, std::vector<std::uint8_t>> Migawka() const {
    std::map<std::string, std::vector<std::uint8_t>> m;
    for (const auto& w : fs::directory_iterator(folder_)) m[w.path().filename().string()] = Bajty(w.path().string());
    return m;
  }
  // Names of the files that differ between two snapshots, leaving out the
  // undo step files and the files named in `pomin`.
  static std::vector<std::string> Rozne(std::map<std::string, std::vector<std::uint8_t>> a,
                                        std::map<std::string, std::vector<std::uint8_t>> b,
                                        const std::vector<std::string>& pomin = {}) {
    for (auto* m : {&a, &b}) {
      for (auto it = m->begin(); it != m->end();) it = (it->first[0] == '$') ? m->erase(it) : std::next(it);
      for (const auto& n : pomin) m->erase(n);
    }
    std::vector<std::string> r;
    for (const auto& [n, bajty] : a)
      if (!b.count(n) || b[n] != bajty) r.push_back(n);
    for (const auto& [n, bajty] : b)
      if (!a.count(n)) r.push_back(n);
    return r;
  }
  bool BylKomunikat(const std::string& linia1) const {
    for (const auto& k : komunikaty_)
      if (k.Linia1 == linia1) return true;
    return false;
  }

  fs::path folder_;
  std::vector<Komunikat> komunikaty_;
  std::deque<bool> odpowiedzi_;  // answers to questions, in order
};

}  // namespace qd6::edytor::test
