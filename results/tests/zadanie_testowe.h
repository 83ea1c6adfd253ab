#pragma once
// A task of the results program built in a test's own folder through the
// record layer, with the messages of the results program caught instead of
// shown.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/komunikat_formy.h"
#include "common/plik_zadania.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_solvera.h"
#include "common/rekordy_wynikow.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"
#include "ui/skrypt.h"

namespace qd6::wyniki::testy {

struct Wiadomosc {
  std::string naglowek, tekst, linia2;
};

// A modal form of a test: a message of the results program is recorded and
// answered with its first button (its second without `odpowiedzTak`); any
// other form is recorded by its class and handed to the action registered
// for that class.
inline void ObsluzOkno(ui::Form& f, std::vector<Wiadomosc>& wiadomosci, bool odpowiedzTak,
                       std::vector<std::string>& pokazane,
                       const std::map<std::string, std::function<void(ui::Form&)>>& akcje) {
  if (auto* m = dynamic_cast<wyniki::TFormMojBlad*>(&f)) {
    wiadomosci.push_back({f.Caption(), m->PanelOpis.Caption(), m->DrugaLinia});
    if (odpowiedzTak)
      m->SpeedButtonOK.Click();
    else
      m->SpeedButtonNie.Click();
    return;
  }
  pokazane.push_back(f.ClassName());
  auto a = akcje.find(f.ClassName());
  if (a != akcje.end() && a->second) a->second(f);
}

class ZadanieTestowe : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string n = std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : n)
      if (c == '/') c = '_';
    folder_ = std::filesystem::path(QD6_TEST_WORK_DIR) / ("wyniki_" + n);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    ::setenv("QD6_UI", "headless", 1);
    ::setenv("QD6_REGISTRY", (folder_ / "registry.ini").c_str(), 1);
    ::unsetenv("QD6_SCRIPT");
    ui::Script::Reset();
    NowyStan();
    Stan().Folder = folder_.string();
    Stan().NazwaZadania = std::string(1, 'T');  // not a literal: GCC 12 warns falsely on one
    // Messages are recorded and answered; any other modal form is noted
    // and handed to the action a test registered for its class.
    ui::App().ModalHandler = [this](ui::Form& f) { ObsluzOkno(f, wiadomosci, odpowiedzTak, pokazane, akcje); };
  }
  void TearDown() override { ui::App().ModalHandler = nullptr; }

  std::string Sciezka(const std::string& ext) const { return Stan().Sciezka(ext); }

  template <class T>
  void Zapisz(const std::string& ext, const std::vector<T>& rek) {
    ASSERT_EQ(PlikZadania(Sciezka(ext), sizeof(T)).ZapiszWszystkie(rek), StanPliku::Ok);
  }
  template <class T>
  std::vector<T> Czytaj(const std::string& ext) {
    std::vector<T> r;
    PlikZadania(Sciezka(ext), sizeof(T)).CzytajWszystkie(r);
    return r;
  }
  void ZapiszNaglowek() { Zapisz("OGL", std::vector<TNaglowekZadania>{Stan().NaglowekZadania}); }

  // Nodes of the solver (model number = position).
  void Wezly(const std::vector<Punkt3>& p) {
    std::vector<TDaneSolveraWES> wes;
    for (std::size_t i = 0; i < p.size(); ++i)
      wes.push_back({static_cast<std::int32_t>(i + 1), 0, p[i][0], p[i][1], p[i][2]});
    Zapisz("WES", wes);
    Stan().NaglowekZadania.LiczbaWezlow = static_cast<std::int32_t>(p.size());
    Stan().NaglowekZadania.LiczbaWezlowSolvera = static_cast<std::int32_t>(p.size());
  }
  // Bars between node positions.
  void Prety(const std::vector<std::pair<int, int>>& b) {
    std::vector<TDaneSolveraBES> bes;
    for (std::size_t i = 0; i < b.size(); ++i) {
      TDaneSolveraBES r{};
      r.Pret = static_cast<std::int32_t>(i + 1);
      r.Mnoznik = 1.0f;
      r.Dane.Wezel1 = b[i].first;
      r.Dane.Wezel2 = b[i].second;
      bes.push_back(r);
    }
    Zapisz("BES", bes);
    Stan().NaglowekZadania.LiczbaPretow = static_cast<std::int32_t>(b.size());
    Stan().NaglowekZadania.LiczbaPretowSolvera = static_cast<std::int32_t>(b.size());
  }
  // Load cases with attributes and PN-B multipliers.
  static TSchematObciazen Schemat(const std::string& nazwa, std::uint8_t atrybut, float plus = 1.0f,
                                  float minus = 1.0f, float dyn = 1.0f) {
    TSchematObciazen s{};
    s.Nazwa.Ustaw(nazwa);
    s.Atrybut = atrybut;
    s.Mnoznik[0] = plus;
    s.Mnoznik[1] = minus;
    s.Mnoznik[2] = dyn;
    return s;
  }

  std::filesystem::path folder_;
  std::vector<Wiadomosc> wiadomosci;
  bool odpowiedzTak = true;
  std::vector<std::string> pokazane;
  std::map<std::string, std::function<void(ui::Form&)>> akcje;
};

}  // namespace qd6::wyniki::testy
