#pragma once
// A reinforced-concrete bar model built through the editor's store, solved
// by the real Kalder6 (the solver's road fixture), opened by the results
// program's readers; the calculator's forms answered by the actions a test
// registers for their class, the results program's messages recorded and
// answered.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "komunikaty/komunikat_formy.h"
#include "common/rekordy_przekroju.h"
#include "common/zadanie.h"
#include "results/czytanie_zadania.h"
#include "results/design/kalkulator/belka_z_wynikow.h"
#include "results/design/kalkulator/okno_danych.h"
#include "results/design/kalkulator/okno_wynikow.h"
#include "results/design/zelbet/strakon_biblioteka.h"
#include "results/tests/zadanie_testowe.h"
#include "results/warianty.h"
#include "results/wyniki.h"
#include "solver/tests/droga/droga.h"
#include "ui/aplikacja.h"
#include "ui/clipboard.h"
#include "ui/printer.h"

namespace qd6::zelbet::test {

namespace fs = std::filesystem;

using wyniki::testy::Wiadomosc;

class ZadanieKalkulatora : public droga::TestDrogi {
 protected:
  void SetUp() override {
    TestDrogi::SetUp();
    std::string komunikat;
    if (!Strakon().Kompletne()) { ASSERT_TRUE(ZaladujStrakon(komunikat, QD6_BIN_DIR)) << komunikat; }
    ui::GetPrinter().FileName.clear();
    ui::GetClipboard().Clear();
  }
  void TearDown() override {
    ui::App().ModalHandler = nullptr;
    if (ui::GetPrinter().Printing()) ui::GetPrinter().Abort();
    TestDrogi::TearDown();
  }

  // A concrete of PN-B class index `klasa` (3: B25), E = 30 GPa; the
  // section 0.30 x 0.50 (A and the moments of inertia of that rectangle)
  // and its description as the reinforced-concrete page of the section
  // program stores it (texts in cm).
  void Zelbet(TRodzajMaterialu rodzajMaterialu = TRodzajMaterialu::BetonPN2002, std::uint8_t klasa = 3, double b = 30,
              double h = 50, std::int32_t rodzajPrzekroju = 9) {
    Wlasciwosci(30000, 0.2, 0, b * h, b * h * (b * b + h * h) / 12 * 0.3, h * b * b * b / 12, b * h * h * h / 12);
    TMaterial m{};
    m.Nazwa.Ustaw("Beton B25");
    m.Rodzaj = rodzajMaterialu;
    m.Klasa = klasa;
    m.E = 30000;
    m.Ni = 0.2f;
    ASSERT_EQ(P().MAT.ZapiszWszystkie(std::vector<TMaterial>{m}), StanPliku::Ok);
    OpisPrzekroju(1, rodzajPrzekroju, {Liczba(h), Liczba(b), "0", "0", "0", "0", "0", "0"});
  }
  static std::string Liczba(double v) {
    std::string t = std::to_string(static_cast<long long>(std::lround(v)));
    return t;
  }
  // The section description file of section `numer`: its kind, the eight
  // dimension texts and, for outlines, a rectangle b x h (mm) about the centre.
  void OpisPrzekroju(std::int32_t numer, std::int32_t rodzaj, std::array<std::string, 8> teksty, double bmm = 0,
                     double hmm = 0) {
    auto r = std::make_unique<TRekordPrzekrojuPlik>();
    std::memset(static_cast<void*>(r.get()), 0, sizeof *r);
    r->KodyRodzaju[0] = rodzaj;
    for (int i = 0; i < 8; ++i) r->TekstyWymiarow[i].Ustaw(teksty[static_cast<std::size_t>(i)]);
    if (bmm > 0) {
      const double p[5][2] = {{bmm / 2, hmm / 2}, {-bmm / 2, hmm / 2}, {-bmm / 2, -hmm / 2}, {bmm / 2, -hmm / 2},
                              {bmm / 2, hmm / 2}};
      for (int i = 0; i < 5; ++i) r->Zarys[i] = {p[i][0], p[i][1]};
      r->LiczbaPunktow = 5;
    }
    const PlikZadania plik((folder_ / NazwaPlikuNumerowana("Test", numer)).string(), sizeof(TRekordPrzekrojuPlik));
    ASSERT_EQ(plik.ZapiszWszystkieSurowe(r.get(), 1), StanPliku::Ok);
  }

  // The section's stress points (mm, the depth along y'), by default the
  // corners of the 0.30 x 0.50 rectangle; the file keeps its date, so the
  // results stay newer than the model.
  void PunktyNaprezen(const std::vector<std::array<double, 2>>& punkty = {{-150, -250}, {150, -250}, {150, 250},
                                                                        {-150, 250}}) {
    const std::filesystem::path x = folder_ / "Test.PRZ";
    const auto data = std::filesystem::last_write_time(x);
    PlikZadania plik(x.string(), sizeof(TPrzekroj));
    std::vector<TPrzekroj> r;
    ASSERT_EQ(plik.CzytajWszystkie(r), StanPliku::Ok);
    ASSERT_FALSE(r.empty());
    ASSERT_LE(punkty.size(), 8u);
    r[0].LiczbaPunktow = static_cast<std::int32_t>(punkty.size());
    for (std::size_t i = 0; i < punkty.size(); ++i) r[0].Punkty[i][0] = punkty[i][0], r[0].Punkty[i][1] = punkty[i][1];
    ASSERT_EQ(plik.ZapiszWszystkie(r), StanPliku::Ok);
    std::filesystem::last_write_time(x, data);
  }

  // One permanent load case with the factors 1.0 and a uniform load q along
  // `kierunek` (-Y unless told) on the bars listed.
  void ObciazenieStale(double q, std::vector<int> prety, std::array<float, 3> kierunek = {0, -1, 0}) {
    TSchematObciazen s = Schemat();
    s.LinioweNaPretach = 1;
    s.Atrybut = Staly;
    s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1.0f;
    s.Nazwa.Ustaw("Stałe");
    Schematy({s});
    for (float& k : kierunek) k *= static_cast<float>(q);
    ObciazenieLiniowe(kierunek, std::move(prety));
  }

  // Two spans of 6 m along X (model type 3), one bar a span, pinned at the
  // ends and the middle, q = 35 kN/m: M(x) = 78.75·x − 17.5·x² in the first
  // span, mirrored in the second; V(0) = 78.75 kN, M over the middle
  // support −157.5 kNm.
  void BelkaDwuprzeslowa(double q = 35) {
    Zelbet();
    Zapisz(3, {{0, 0, 0}, {6, 0, 0}, {12, 0, 0}}, {Pret(1, 2), Pret(2, 3)}, {},
           {Podpora(1, 1, {0, 1}), Podpora(2, 1, {1}), Podpora(3, 1, {1})});
    ObciazenieStale(q, {1, 2});
    ASSERT_NO_FATAL_FAILURE(Licz());
    ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  }

  // Line loads of the two-span beam in two cases (the cases are the
  // caller's): q along -Y on both bars in case 1, p on bar 1 in case 2.
  void ObciazeniaDwuprzeslowe(double q, double p) {
    std::vector<TTypLinii> typy(2, TTypLinii{});
    for (std::size_t k = 0; k < 2; ++k) {
      typy[k].Rodzaj = TRodzajLinii::rlCiezar;
      typy[k].PoczatekSily[1] = typy[k].KoniecSily[1] = -static_cast<float>(k == 0 ? q : p);
    }
    ASSERT_EQ(P().TYL.ZapiszWszystkie(typy), StanPliku::Ok);
    std::vector<TObcLiniowe> lib;
    for (auto [pret, schemat] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{1, 2}}) {
      TObcLiniowe x{};
      x.Element = pret;
      x.Schemat = static_cast<decltype(x.Schemat)>(schemat);
      x.Typ = static_cast<decltype(x.Typ)>(schemat);
      x.Pozycja1 = 0;
      x.Pozycja2 = 1;
      lib.push_back(x);
    }
    ASSERT_EQ(P().LIB.ZapiszWszystkie(lib), StanPliku::Ok);
  }

  // The two-span beam of EN concrete class index `klasa` (material kind 16)
  // under a permanent case "Stałe" (q on both spans) and a variable case
  // "Użytkowe" (p on the first span), every factor 1.0, solved.
  void BelkaStalaIZmienna(double q, double p) {
    Zelbet(TRodzajMaterialu::BetonEN);
    Zapisz(3, {{0, 0, 0}, {6, 0, 0}, {12, 0, 0}}, {Pret(1, 2), Pret(2, 3)}, {},
           {Podpora(1, 1, {0, 1}), Podpora(2, 1, {1}), Podpora(3, 1, {1})});
    TSchematObciazen s1 = Schemat(), s2 = Schemat();
    s1.LinioweNaPretach = s2.LinioweNaPretach = 1;
    s1.Atrybut = Staly;
    s1.Nazwa.Ustaw("Stałe");
    s2.Atrybut = Zmienny;
    s2.Nazwa.Ustaw("Użytkowe");
    for (TSchematObciazen* s : {&s1, &s2}) s->Mnoznik[0] = s->Mnoznik[1] = s->Mnoznik[2] = 1.0f;
    Schematy({s1, s2});
    ASSERT_NO_FATAL_FAILURE(ObciazeniaDwuprzeslowe(q, p));
    ASSERT_NO_FATAL_FAILURE(Licz());
    ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  }

  // The solved task opened by the results program's readers, the messages
  // of the results program and the calculator's forms answered here.
  void OtworzWyniki() {
    wyniki::NowyStan();
    ASSERT_TRUE(wyniki::OtworzZadanie(wyniki::Stan(), folder_.string(), "Test"));
    ASSERT_TRUE(wyniki::CzytajZadanieIWyniki(wyniki::Stan()));
    wyniki::CzytajAtrybutyWariantow(wyniki::Stan());
    ObslugujOkna();
  }
  void ObslugujOkna() {
    ui::App().ModalHandler = [this](ui::Form& f) {
      wyniki::testy::ObsluzOkno(f, wiadomosci, odpowiedzTak, pokazane, akcje);
    };
  }

  // The files of the task folder with their bytes.
  std::map<std::string, std::vector<std::uint8_t>> Pliki() const {
    std::map<std::string, std::vector<std::uint8_t>> m;
    for (const auto& w : fs::directory_iterator(folder_))
      if (w.is_regular_file()) m[w.path().filename().string()] = Bajty(w.path().string());
    return m;
  }

  std::vector<Wiadomosc> wiadomosci;
  std::vector<std::string> pokazane;
  std::map<std::string, std::function<void(ui::Form&)>> akcje;
  bool odpowiedzTak = true;
};

}  // namespace qd6::zelbet::test
