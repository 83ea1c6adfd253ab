#pragma once
// A task of the results program in the test's own folder, built through the
// record layer, with the dialogs driven through the modal handler: the
// messages are recorded and answered with their first button, other forms
// get the action the test registers for their class (none: the close box).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/komunikat_formy.h"
#include "common/komunikat_sufler.h"
#include "common/plik_zadania.h"
#include "common/rekordy_obciazen.h"
#include "results/dialogi/otoczenie_dialogow.h"
#include "results/obwiednia.h"
#include "results/warianty.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"
#include "ui/skrypt.h"

namespace qd6::wyniki::testy {

struct Wiadomosc {
  std::string naglowek, tekst, linia2;
};

class ZadanieDialogow : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* t = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string n = std::string(t->test_suite_name()) + "_" + t->name();
    for (char& c : n)
      if (c == '/') c = '_';
    folder_ = std::filesystem::path(QD6_TEST_WORK_DIR) / ("dialogi_" + n);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    ::setenv("QD6_UI", "headless", 1);
    ::setenv("QD6_REGISTRY", (folder_ / "registry.ini").c_str(), 1);
    ::unsetenv("QD6_SCRIPT");
    ui::Script::Reset();
    NowyStan();
    NoweOtoczenieDialogow();
    Sufler().PokazSuflera = false;
    Stan().Folder = folder_.string();
    Stan().NazwaZadania = std::string(1, 'T');  // not a literal: GCC 12 warns falsely on one
    Stan().NaglowekZadania.LiczbaMinimalna = 1e-6f;
    ui::App().ModalHandler = [this](ui::Form& f) {
      if (auto* m = dynamic_cast<wyniki::TFormMojBlad*>(&f)) {
        wiadomosci.push_back({f.Caption(), m->PanelOpis.Caption(), m->DrugaLinia});
        m->SpeedButtonOK.Click();
        return;
      }
      pokazane.push_back(f.ClassName());
      auto a = akcje.find(f.ClassName());
      if (a != akcje.end() && a->second) a->second(f);
    };
  }
  void TearDown() override { ui::App().ModalHandler = nullptr; }

  template <class T>
  void Zapisz(const std::string& ext, const std::vector<T>& rek) {
    ASSERT_EQ(PlikZadania(Stan().Sciezka(ext), sizeof(T)).ZapiszWszystkie(rek), StanPliku::Ok);
  }
  template <class T>
  std::vector<T> Czytaj(const std::string& ext) {
    std::vector<T> r;
    PlikZadania(Stan().Sciezka(ext), sizeof(T)).CzytajWszystkie(r);
    return r;
  }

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

  // The task's variants in .WAR (and the EN factors in .AEN when given),
  // read into the store as the program reads them.
  void Warianty(const std::vector<TSchematObciazen>& war, const std::vector<TWspolczynnikiEN>& aen = {}) {
    Stan().NaglowekZadania.LiczbaSchematow = static_cast<std::int32_t>(war.size());
    Zapisz("WAR", war);
    if (!aen.empty()) Zapisz("AEN", aen);
    CzytajAtrybutyWariantow();
    wiadomosci.clear();
  }

  // The store read again from the files, as after the next opening.
  void CzytajPonownie() {
    Stan().SchematyWariantow.clear();
    Stan().MnoznikiWariantowEN.clear();
    CzytajAtrybutyWariantow();
  }

  // A "Sumowanie" envelope of one component over the given values.
  std::pair<double, double> Sumowanie(const std::vector<double>& wartosci) {
    Wyniki& s = Stan();
    s.Menu.SumujObw = true;
    s.Menu.AutomatEN = s.Menu.WyborObw = s.Menu.WyborKombEN = false;
    s.Menu.ObliczenObw = true;
    s.Menu.CharakterObw = false;
    s.AtrybutWyboru = 1;
    s.WartosciWariantow.assign(wartosci.size(), Wektor8{});
    for (std::size_t v = 0; v < wartosci.size(); ++v) s.WartosciWariantow[v][0] = wartosci[v];
    Wektor8 mx{}, mn{};
    PoliczObwiednie(1, 0, mx, mn);
    return {mx[0], mn[0]};
  }

  // Types the characters into the control as a user does.
  static void Pisz(ui::WinControl& c, const std::string& tekst) {
    for (char ch : tekst) c.OwnerForm()->PressKey(&c, 0, 0, static_cast<unsigned char>(ch));
  }

  std::filesystem::path folder_;
  std::vector<Wiadomosc> wiadomosci;
  std::vector<std::string> pokazane;
  std::map<std::string, std::function<void(ui::Form&)>> akcje;
};

}  // namespace qd6::wyniki::testy
