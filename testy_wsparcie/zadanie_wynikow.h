#pragma once
// A task of the results program in the test's own folder (under a folder
// named for the test program), built through the record layer, with the results program's dialogs driven through the modal
// handler: a message is recorded and answered with its first button (its
// second when `odpowiedzTak` is false); any other modal form is recorded by
// its class and handed to the action the test registered for that class
// (none: the close box). For tests that link the results program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "komunikaty/komunikat_formy.h"
#include "common/plik_zadania.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_solvera.h"
#include "common/rekordy_wynikow.h"
#include "results/wyniki.h"
#include "testy_wsparcie/folder_testu.h"
#include "ui/aplikacja.h"
#include "ui/skrypt.h"

namespace qd6::wyniki::testy {

struct Wiadomosc {
  std::string naglowek, tekst, linia2;
};

// Handles a modal form as the fixture does (for fixtures of their own).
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

class ZadanieWynikow : public ::testing::Test {
 protected:
  // A fresh results state and dialog settings, task "T" in a fresh folder
  // of the test with its own settings store, headless without a script.
  void SetUp() override {
    folder_ = qd6::test::NowyFolderTestu("", "_");
    ::setenv("QD6_UI", "headless", 1);
    ::setenv("QD6_REGISTRY", (folder_ / "registry.ini").c_str(), 1);
    ::unsetenv("QD6_SCRIPT");
    ui::Script::Reset();
    NowyStan();
    Stan().Folder = folder_.string();
    Stan().NazwaZadania = std::string(1, 'T');  // not a literal: GCC 12 warns falsely on one
    ui::App().ModalHandler = [this](ui::Form& f) { ObsluzOkno(f, wiadomosci, odpowiedzTak, pokazane, akcje); };
  }
  void TearDown() override { ui::App().ModalHandler = nullptr; }

  std::string Sciezka(const std::string& ext) const { return Stan().Sciezka(ext); }

  template <class T>
  void Zapisz(const std::string& ext, const std::vector<T>& rek) {
    ASSERT_EQ(PlikZadania(Sciezka(ext), sizeof(T)).ZapiszWszystkie(rek), StanPliku::Ok);
  }
  // The records of the task's file as read: a missing file reads as none,
  // a truncated one as its whole records; the tests check what they get.
  template <class T>
  std::vector<T> Czytaj(const std::string& ext) {
    std::vector<T> r;
    (void)PlikZadania(Sciezka(ext), sizeof(T)).CzytajWszystkie(r);  // a damaged file gives its whole records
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
  static TSchematObciazen Warunkowy(const std::string& nazwa, std::vector<std::uint8_t> grupy) {
    TSchematObciazen s = Schemat(nazwa, 3);
    for (std::size_t i = 0; i < grupy.size() && i < 4; ++i) s.GrupyWykluczen[i] = grupy[i];
    return s;
  }
  static TSchematObciazen Zalezny(const std::string& nazwa, const std::string& lista, std::uint8_t opusc) {
    TSchematObciazen s = Schemat(nazwa, 4);
    s.Zalezny.Ustaw(lista);
    s.Sejsmiczny = opusc;
    return s;
  }

  std::filesystem::path folder_;
  std::vector<Wiadomosc> wiadomosci;
  bool odpowiedzTak = true;
  std::vector<std::string> pokazane;
  std::map<std::string, std::function<void(ui::Form&)>> akcje;
};

using ZadanieTestowe = ZadanieWynikow;

}  // namespace qd6::wyniki::testy
