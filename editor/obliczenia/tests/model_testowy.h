#pragma once
// Test fixture of the calculate hand-off: a fresh editor and calculation
// state, a task in a folder of its own, a recorder of the messages, a
// recorder of program starts, and builders of small models written through
// the model store and the record layer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "common/rekordy_solvera.h"
#include "common/zadanie_pliki.h"
#include "editor/model.h"
#include "editor/obliczenia/obliczenia.h"
#include "editor/tests/pomocnicze.h"
#include "platform/procesy.h"
#include "testy_wsparcie/folder_testu.h"

namespace qd6::edytor::test {

class TestObliczen : public TestEdytora {
 protected:
  void SetUp() override {
    TestEdytora::SetUp();
    // A folder of this test executable's own, beside the editor's tests.
    fs::remove_all(folder_);
    folder_ = qd6::test::NowyFolderTestu("obliczenia", "_");
    NowyStart();
    ::setenv("QD6_REGISTRY", (folder_ / "registry.ini").c_str(), 1);
    starty_.clear();
    zamkniecia_ = 0;
    StanEdytora().Obliczenia.FolderProgramu = "/opt/qd6";
    StanEdytora().Obliczenia.Okno.ZakonczDane = [this] { ++zamkniecia_; };
    platform::Shell::setHook([this](const platform::ProcessStart& s, std::string&) {
      starty_.push_back(s);
      return true;
    });
  }
  void TearDown() override {
    platform::Shell::setHook(nullptr);
    TestEdytora::TearDown();
  }

  TNaglowekZadania& H() { return E().Naglowek(); }
  PlikiZadania& P() { return E().Pliki(); }

  // Writes the model in memory through the model store and reads it back,
  // as the editor holds a task when the user presses "Obliczenia".
  void Zapisz(int typ, std::vector<TWezel> wezly, std::vector<TPret> prety, std::vector<TElementPlaski> plaskie = {},
              std::vector<TPodpora> podpory = {}) {
    Edytor& e = E();
    H().TypModelu = static_cast<std::uint8_t>(typ);
    e.WspolrzedneWezlow = std::move(wezly);
    H().LiczbaWezlow = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
    e.ElementyPretowe = std::move(prety);
    H().LiczbaPretow = static_cast<std::int32_t>(e.ElementyPretowe.size());
    e.ElementyPlaskie = std::move(plaskie);
    H().LiczbaPlaskich = static_cast<std::int32_t>(e.ElementyPlaskie.size());
    if (!e.ElementyPretowe.empty()) {
      EXPECT_EQ(P().BEL.ZapiszWszystkie(e.ElementyPretowe), StanPliku::Ok);
    }
    if (!e.ElementyPlaskie.empty()) {
      EXPECT_EQ(P().PLY.ZapiszWszystkie(e.ElementyPlaskie), StanPliku::Ok);
    }
    EXPECT_EQ(P().WEZ.ZapiszWszystkie(e.WspolrzedneWezlow), StanPliku::Ok);
    if (!podpory.empty()) {
      EXPECT_EQ(P().POD.ZapiszWszystkie(podpory), StanPliku::Ok);
    }
    H().LiczbaPodpor = static_cast<std::int32_t>(podpory.size());
    ZapiszNaglowekZadania(StanEdytora());
    komunikaty_.clear();
    ASSERT_TRUE(CzytajModel(StanEdytora()));
    komunikaty_.clear();
  }

  static TPret Pret(std::int32_t a, std::int32_t b, std::uint8_t k1 = 0, std::uint8_t k2 = 0) {
    TPret p{};
    p.Wezel1 = a;
    p.Wezel2 = b;
    p.Material = 1;
    p.Przekroj = 1;
    p.Koniec1 = k1;
    p.Koniec2 = k2;
    return p;
  }
  static TElementPlaski Plaski(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    TElementPlaski p{};
    p.Wezly[0] = a;
    p.Wezly[1] = b;
    p.Wezly[2] = c;
    p.Wezly[3] = d;
    p.Material = 1;
    p.Grubosc = 1;
    return p;
  }
  static TPodpora Podpora(std::int32_t w, std::uint8_t typ, std::vector<int> stopnie) {
    TPodpora p{};
    p.Wezel = w;
    p.Typ = typ;
    for (int s : stopnie) p.Stopnie[s] = 1;
    return p;
  }
  // One material, one section with every constant non-zero, one support
  // type of the kind given.
  void Wlasciwosci(TRodzajPodpory rodzajPodpory = TRodzajPodpory::Sztywna) {
    TMaterial m{};
    m.E = 30000;
    m.CiezarObjetosciowy = 25;
    EXPECT_EQ(P().MAT.ZapiszWszystkie(std::vector<TMaterial>{m}), StanPliku::Ok);
    TPrzekroj s{};
    s.A = 100;
    s.Jx = 1000;
    s.Jy = 2000;
    s.Jz = 3000;
    EXPECT_EQ(P().PRZ.ZapiszWszystkie(std::vector<TPrzekroj>{s}), StanPliku::Ok);
    TTypPodpory t{};
    t.Rodzaj = rodzajPodpory;
    EXPECT_EQ(P().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{t}), StanPliku::Ok);
    TGrubosc g{};
    g.h = 0.2;
    EXPECT_EQ(P().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
  }
  // One load case of self-weight along -Z (Stały).
  void SchematCiezaru(std::uint8_t liniowe = 0, std::uint8_t temperatury = 0) {
    TSchematObciazen w{};
    w.Grawitacja[2] = -1;
    w.Atrybut = 1;
    w.LinioweNaPretach = liniowe;
    w.Temperatury = temperatury;
    EXPECT_EQ(P().WAR.ZapiszWszystkie(std::vector<TSchematObciazen>{w}), StanPliku::Ok);
    H().LiczbaSchematow = 1;
    ZapiszNaglowekZadania(StanEdytora());
  }
  static TTypPrzegubu Przegub(TRodzajPrzegubu rodzaj, int zwolniony, float odleglosc = 0, float mnoznik = 0) {
    TTypPrzegubu t{};
    t.Rodzaj = rodzaj;
    t.Odleglosc = odleglosc;
    t.MnoznikSztywnosci = mnoznik;
    if (zwolniony >= 0) t.Zwolnione[zwolniony] = 1;
    return t;
  }

  template <class T>
  std::vector<T> Czytaj(const PlikZadania& p) {
    std::vector<T> r;
    EXPECT_EQ(p.CzytajWszystkie(r), StanPliku::Ok) << p.Nazwa();
    return r;
  }
  TNaglowekZadania NaglowekZPliku() {
    TNaglowekZadania h{};
    EXPECT_EQ(P().OGL.Czytaj(0, h), StanPliku::Ok);
    return h;
  }
  static std::vector<std::int32_t> Wektor(const std::int32_t (&t)[6]) { return {t, t + 6}; }

  std::vector<platform::ProcessStart> starty_;
  int zamkniecia_ = 0;
};

}  // namespace qd6::edytor::test
