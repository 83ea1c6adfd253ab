#pragma once
// A timber task of the results program built in the test's own folder
// through the record layer: nodes, bars of a timber material, the section
// descriptions as the section program stores them, load cases, bar forces
// and node displacements; dialogs answered by the actions a test registers
// for their class, messages recorded and answered with their first button
// (or the second, with odpowiedzTak cleared).
#include <cstring>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_przekroju.h"
#include "common/zadanie.h"
#include "results/czytanie_zadania.h"
#include "results/design/drewno/drewno_dane.h"
#include "results/design/drewno/drewno_przekroj.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/sily_pretow.h"
#include "results/tests/zadanie_testowe.h"
#include "results/warianty.h"

namespace qd6::wyniki::testy {

// One end of a bar as internal forces: N, Ty, Tz, Ms, My, Mz (kN, kNm).
using Sily = std::array<double, 6>;

class ZadanieDrewna : public ZadanieTestowe {
 protected:
  void SetUp() override {
    ZadanieTestowe::SetUp();
    Stan().NaglowekZadania.LiczbaMinimalna = 1e-6f;
  }

  // The bar record of the solver as the results program reads it: the
  // internal forces at both ends (no span loads).
  static TWynikPreta Rekord(const Sily& a, const Sily& b) {
    TWynikPreta r{};
    r.SilyPoczatek[0] = -a[0];
    for (int k = 1; k <= 4; ++k) r.SilyPoczatek[k] = a[k];
    r.SilyPoczatek[5] = -a[5];
    r.SilyKoniec[0] = b[0];
    for (int k = 1; k <= 4; ++k) r.SilyKoniec[k] = -b[k];
    r.SilyKoniec[5] = b[5];
    return r;
  }

  static TMaterial Material(const std::string& nazwa, const std::string& norma, bool klejone = false) {
    TMaterial m{};
    m.Nazwa.Ustaw(nazwa);
    m.Norma.Ustaw(norma);
    m.Rodzaj = TRodzajMaterialu::Drewno;
    m.Klejone = klejone ? 1 : 0;
    m.E = 11000;
    m.Ni = 690;
    return m;
  }

  // A section description of the timber page: shape, texts (cm, mm) in the
  // order the readers take them (b1, h1, b2, h2, b3, h3, d1, d3) and the
  // properties (cm², cm⁴, cm³).
  struct Opis {
    int ksztalt = 0;
    std::array<std::string, 8> teksty{};
    std::array<int, 3> klasy{};
    bool mechaniczne = false, otwory1 = false, otwory3 = false;
    double s1 = 0, s3 = 0;  // stored spacings
    std::string nazwa = "P";
    double A = 0, Avx = 0, Avy = 0, Jx = 0, Jy = 0, Jt = 0, Wcx = 0, Wcy = 0, Wt = 0;
    double zmiana = 0;
    // Spaced columns: the shaft thickness (mm), battens, their connector
    // and placement.
    double h1Galezi = 0;
    bool przewiazki = false;
    int lacznikPrzewiazek = 0;
    bool wewnetrzne = false;
  };

  void ZapiszOpis(int numer, const Opis& o) {
    auto r = std::make_unique<TRekordPrzekrojuPlik>();
    std::memset(static_cast<void*>(r.get()), 0, sizeof *r);
    r->UstawRodzajPrzekroju(StronaPrzekroju::Drewniane);
    r->KodyRodzaju[1] = o.ksztalt;
    r->KodyRodzaju[2] = o.mechaniczne ? 1 : 0;
    for (int i = 0; i < 3; ++i) r->KodyRodzaju[3 + i] = o.klasy[i];
    r->KodyRodzaju[7] = o.otwory1 ? 1 : 0;
    r->Zarezerwowane1232 = o.otwory3 ? 1 : 0;
    for (int i = 0; i < 8; ++i) r->TekstyWymiarow[i].Ustaw(o.teksty[i]);
    r->Parametry.Opis.Ustaw(o.nazwa);
    r->Parametry.A = o.A;
    r->Parametry.Avx = o.Avx;
    r->Parametry.Avy = o.Avy;
    r->Parametry.Jx = o.Jx;
    r->Parametry.Jy = o.Jy;
    r->Parametry.Jt = o.Jt;
    r->Parametry.Wcx = o.Wcx;
    r->Parametry.Wcy = o.Wcy;
    r->Parametry.Wt = o.Wt;
    r->Parametry.Wartosc360 = o.zmiana;
    r->Parametry.WymiaryProfilu[3] = o.h1Galezi;
    r->Parametry.WymiaryProfilu[4] = o.przewiazki ? 1.0 : 0.0;
    r->Parametry.WymiaryProfilu[5] = o.lacznikPrzewiazek;
    r->Parametry.WymiaryProfilu[6] = o.wewnetrzne ? 1.0 : 0.0;
    r->GruboscMaks = o.s1;
    r->GruboscMin = o.s3;
    ASSERT_EQ(PlikOpisuPrzekroju(Stan(), numer).ZapiszWszystkie(std::vector<TRekordPrzekrojuPlik>{*r}), StanPliku::Ok);
  }

  // A solid rectangle b x h (cm), its properties as the section program
  // gives them.
  static Opis Prostokat(double b, double h, const std::string& nazwa = "P") {
    Opis o;
    o.nazwa = nazwa;
    o.teksty[2] = Cm(b);
    o.teksty[3] = Cm(h);
    o.A = b * h;
    o.Avx = o.Avy = 0.9 * o.A;
    o.Jx = b * h * h * h / 12;
    o.Jy = h * b * b * b / 12;
    o.Wcx = b * h * h / 6;
    o.Wcy = h * b * b / 6;
    return o;
  }
  static std::string Cm(double v) {
    std::string t = std::to_string(v);
    t.erase(t.find_last_not_of('0') + 1);
    if (t.back() == '.') t.pop_back();
    for (char& c : t)
      if (c == '.') c = ',';
    return t + " cm";
  }

  // An I of three boards (flanges 20 x 4 cm, web 6 x 20 cm) of C24, nailed
  // by 6 mm nails at 50 mm.
  static Opis DwuteownikC24() {
    Opis z;
    z.ksztalt = 3;
    z.teksty = {"20 cm", "4 cm", "6 cm", "20 cm", "20 cm", "4 cm", "6", "6"};
    z.klasy = {6, 6, 6};
    z.mechaniczne = true;
    z.s1 = z.s3 = 50;
    return z;
  }

  // A bar between two node positions with material and section numbers.
  struct Pret {
    int w1, w2;
    std::uint8_t material = 1, przekroj = 1;
    float dlugoscKonstr = 0;
    std::uint8_t rodzaj = 0;
  };

  // Writes the model (nodes, bars), the load cases and the bar forces
  // (`sily[v][bar]`), optional node displacements, and reads it all.
  void Model(std::uint8_t typ, const std::vector<Punkt3>& wezly, const std::vector<Pret>& prety,
             const std::vector<TSchematObciazen>& war, const std::vector<std::vector<TWynikPreta>>& sily,
             const std::vector<std::vector<std::array<double, 6>>>& przemieszczenia = {}) {
    Stan().NaglowekZadania.TypModelu = typ;
    Stan().NaglowekZadania.LiczbaSchematow = static_cast<std::int32_t>(war.size());
    Wezly(wezly);
    std::vector<TDaneSolveraBES> bes;
    for (std::size_t i = 0; i < prety.size(); ++i) {
      TDaneSolveraBES r{};
      r.Pret = static_cast<std::int32_t>(i + 1);
      r.Mnoznik = 1.0f;
      r.Dane.Wezel1 = prety[i].w1;
      r.Dane.Wezel2 = prety[i].w2;
      r.Dane.Material = prety[i].material;
      r.Dane.Przekroj = prety[i].przekroj;
      r.Dane.DlugoscKonstrukcyjna = prety[i].dlugoscKonstr;
      r.Dane.RodzajPreta = prety[i].rodzaj;
      bes.push_back(r);
    }
    Zapisz("BES", bes);
    Stan().NaglowekZadania.LiczbaPretow = static_cast<std::int32_t>(prety.size());
    Stan().NaglowekZadania.LiczbaPretowSolvera = static_cast<std::int32_t>(prety.size());
    Zapisz("WAR", war);
    std::vector<TWynikPreta> swb;
    for (const auto& v : sily) swb.insert(swb.end(), v.begin(), v.end());
    Zapisz("SWB", swb);
    std::vector<TWynikSchematu> prs;
    if (przemieszczenia.empty()) {
      prs.assign(wezly.size() * war.size(), TWynikSchematu{});
    } else {
      for (const auto& v : przemieszczenia)
        for (const auto& u : v) {
          TWynikSchematu r{};
          for (int k = 0; k < 6; ++k) r.Przemieszczenia[k] = u[k];
          prs.push_back(r);
        }
    }
    Zapisz("PRS", prs);
    ZapiszNaglowek();
    ASSERT_TRUE(CzytajZadanieIWyniki(Stan()));
    CzytajAtrybutyWariantow(Stan());
  }

  void UstawBajt(int offset, std::uint8_t v) { BajtNaglowka(Stan().NaglowekZadania, offset) = v; }

  // The design assumptions without their dialog: material, kmod, service
  // class and the member data of the bars.
  void Zalozenia(double kmod, std::uint8_t klasaUzytkowania = 0, std::int32_t material = 1) {
    ASSERT_TRUE(UstawMaterialDrewna(Stan(), material));
    UstawBajt(OgKlasaUzytkowania, klasaUzytkowania);
    UstawKmodNaglowka(Stan(), kmod);
    Stan().Drewno.DaneDrewna.clear();
    ASSERT_TRUE(ZbudujDaneDrewna(Stan()));
    std::vector<TSchematObciazen> war = Czytaj<TSchematObciazen>("WAR");
    KlasyTrwaniaZRekordow(Stan(), war);
  }

  // The report lines with their frame of blanks taken off.
  std::vector<std::string> Raport() const {
    std::vector<std::string> r;
    for (const std::string& l : Stan().BuforListy.Linie) {
      std::string t = l.substr(1);
      while (!t.empty() && t.back() == ' ') t.pop_back();
      r.push_back(t);
    }
    return r;
  }
  // The first report line that begins with `poczatek` ("" when none).
  std::string Wiersz(const std::string& poczatek) const {
    for (const std::string& l : Raport())
      if (l.rfind(poczatek, 0) == 0) return l;
    return "";
  }
  bool JestWiersz(const std::string& poczatek) const { return !Wiersz(poczatek).empty(); }

  // A post 0-3 m (bar 1) carrying a beam 0-4 m at its top (bar 2), both of
  // the 10 x 20 cm C24 section 1; bar 3 of section 2 (a steel outline).
  // G (permanent, factors 1,1 / 0,9) and Q (variable, 1,5 / 1,5); the post
  // carries N = -20 (G) and -10 (Q) kN, the beam Mz rising to 50 kNm (G).
  // Model type `typ`, the PN-B envelope of design values.
  void SlupIBelka(std::uint8_t typ = 4) {
    Zapisz("MAT", std::vector<TMaterial>{Material("Drewno C24", "PN-EN 338")});
    ZapiszOpis(1, Prostokat(10, 20, "10x20"));
    Opis stal = Prostokat(10, 20);
    ZapiszOpis(2, stal);
    auto plik = PlikOpisuPrzekroju(Stan(), 2);
    TRekordPrzekrojuPlik r{};
    ASSERT_EQ(plik.Czytaj(0, r), StanPliku::Ok);
    r.UstawRodzajPrzekroju(StronaPrzekroju::Proste);
    ASSERT_EQ(plik.Zapisz(0, r), StanPliku::Ok);
    const Sily zero{};
    // The post: N = -20 (G) and -10 (Q) kN all along. The beam: Mz from 0 at
    // its start to 50 kNm (G) at its end.
    std::vector<std::vector<TWynikPreta>> swb = {
        {Rekord({-20, 0, 0, 0, 0, 0}, {-20, 0, 0, 0, 0, 0}), Rekord(zero, {0, 0, 0, 0, 0, 50}), TWynikPreta{}},
        {Rekord({-10, 0, 0, 0, 0, 0}, {-10, 0, 0, 0, 0, 0}), Rekord(zero, zero), TWynikPreta{}}};
    Model(typ, {{0, 0, 0}, {0, 3, 0}, {4, 3, 0}, {8, 3, 0}}, {{1, 2, 1, 1}, {2, 3, 1, 1}, {3, 4, 1, 2}},
          {Schemat("G", 1, 1.1f, 0.9f), Schemat("Q", 2, 1.5f, 1.5f)}, swb);
    Zalozenia(0.8);
    Stan().BiezacyWariant = 0;
    Stan().Menu.SumujObw = true;
    Stan().Menu.AutomatEN = false;
    Stan().Menu.ObliczenObw = true;
    Stan().Menu.CharakterObw = false;
  }
};

}  // namespace qd6::wyniki::testy
