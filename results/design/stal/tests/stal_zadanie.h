#pragma once
// Test support of steel design: section description files of published
// rolled profiles, a task of the results program in a folder of the test's
// own with the dialogs driven through the modal handler, and the whole road
// (model in the editor, the editor's calculate path, the real Kalder6, the
// results read back into the results program's store).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "komunikaty/komunikat_formy.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/liczby_naglowek.h"
#include "common/plik_zadania.h"
#include "common/rekordy_przekroju.h"
#include "platform/pliki.h"
#include "results/czytanie_zadania.h"
#include "results/design/stal/stal_element.h"
#include "results/design/stal/stal_forma_wymiar.h"
#include "results/design/stal/stal_forma_wynik.h"
#include "results/design/stal/stal_forma_zalozenia.h"
#include "results/design/stal/stal_opis_przekroju.h"
#include "results/design/stal/stal_stan.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/dialogi/tests/zadanie_dialogow.h"
#include "results/sily_pretow.h"
#include "results/warianty.h"
#include "results/wyniki.h"
#include "solver/tests/droga/droga.h"
#include "ui/aplikacja.h"
#include "ui/skrypt.h"

namespace qd6::wyniki::testy {

namespace fs = std::filesystem;

// A catalogue profile as its section description file holds it: the
// family codes of the kind, the dimensions (mm) and the constants (cm², cm³,
// cm⁴). Axis 1 is the strong axis; Av1 the shear area parallel to the
// flanges, Av2 the one of the web.
struct Profil {
  std::string Nazwa;
  std::int32_t f = 0, t = 0, v = 0, c = 0;
  double h = 0, b = 0, tw = 0, tf = 0, r = 0;
  double A = 0, Av1 = 0, Av2 = 0, I1 = 0, I2 = 0, W1 = 0, W2 = 0, Wpl1 = 0, Wpl2 = 0, It = 0, Iw = 0;
  // The arrangement codes of a built-up section (the branch family and
  // the arrangement).
  std::int32_t u = 0, w = 0;
};

// Published values (EN 10365 and the usual section tables).
inline Profil IPE300() {
  return {"IPE 300", 0, 0, 1, 0, 300, 150, 7.1, 10.7, 15, 53.81, 32.1, 25.68, 8356, 603.8, 557.1, 80.50, 628.4,
          125.2, 20.12, 125900};
}
inline Profil HEB200() {
  return {"HEB 200", 0, 0, 4, 0, 200, 200, 9.0, 15.0, 18, 78.08, 60.0, 24.83, 5696, 2003, 569.6, 200.3, 642.5,
          305.8, 59.28, 171100};
}
// A rectangular hollow section 100x50x4 (cold formed, EN 10219-2).
inline Profil RHS100x50x4() { return {"RP 100x50x4", 4, 2, 3, 0, 100, 50, 4, 4, 4, 10.95, 3.65, 7.3, 135, 45.0, 27.0, 18.0, 34.1, 21.2, 111, 0}; }
// An equal-leg angle 100x10 (EN 10056-1).
inline Profil L100x10() { return {"L 100x10", 0, 2, 0, 0, 100, 100, 10, 10, 12, 19.2, 10, 10, 177, 177, 24.6, 24.6, 44.4, 44.4, 6.4, 0}; }

// Two IPE 200 side by side, webs 200 mm apart (kind 101: two I sections),
// from the published IPE 200 values (A = 28.48 cm², Iy = 1943 cm⁴,
// Iz = 142.4 cm⁴, h = 200, b = 100, tw = 5.6, tf = 8.5, r = 12 mm):
//   A = 56.96 cm², I1 = 2 · 1943 = 3886 cm⁴,
//   I2 = 2 · (142.4 + 28.48 · 10²) = 5980.8 cm⁴ about the free axis,
//   W2 = 5980.8/15 = 398.7 cm³, Wpl2 = 2 · (44.61 + 28.48 · 10) = 658.8 cm³.
inline Profil DwaIPE200() {
  Profil p{"2 IPE 200", 3, 0, 0, 0, 200, 100, 5.6, 8.5, 12, 56.96, 2 * 11.4, 2 * 14.0, 3886, 5980.8,
           388.6, 398.7, 441.2, 658.8, 13.96, 0};
  p.w = 2;
  return p;
}

// Record 0 of the profile's description file and one outline record (the
// bounding rectangle, closed), as the section program writes them.
inline std::vector<TRekordPrzekrojuPlik> RekordyProfilu(const Profil& p) {
  TRekordPrzekrojuPlik r0{};
  r0.KodyRodzaju[0] = p.f;
  r0.KodyRodzaju[1] = p.t;
  r0.KodyRodzaju[2] = p.v;
  r0.KodyRodzaju[3] = p.c;
  r0.KodyRodzaju[4] = p.u;
  r0.KodyRodzaju[5] = p.w;
  TParametryPrzekroju& P = r0.Parametry;
  P.Opis.Ustaw(p.Nazwa);
  P.WymiaryProfilu[0] = p.h;
  P.WymiaryProfilu[1] = p.b;
  P.WymiaryProfilu[2] = p.tw;
  P.WymiaryProfilu[3] = p.tf;
  P.WymiaryProfilu[4] = p.r;
  P.A = p.A;
  P.Avx = p.Av1;
  P.Avy = p.Av2;
  P.Jx = p.I1;
  P.Jy = p.I2;
  P.Jt = p.It;
  P.Jw = p.Iw;
  P.Wcx = P.Wtx = p.W1;
  P.Wcy = P.Wty = p.W2;
  P.Wplx = p.Wpl1;
  P.Wply = p.Wpl2;
  P.Ivx = p.tw * std::pow(p.h - 2 * p.tf, 3) / 12 / 1e4;
  P.Ivy = p.I2;
  P.xS = p.b / 2;
  P.yS = p.h / 2;
  TRekordPrzekrojuPlik r1{};
  const double x[5] = {0, p.b, p.b, 0, 0}, y[5] = {0, 0, p.h, p.h, 0};
  for (int i = 0; i < 5; ++i) r1.Zarys[i] = {x[i], y[i]};
  r1.LiczbaPunktow = 5;
  r0.Zarys[0] = {0, 0};
  r0.LiczbaPunktow = 0;
  return {r0, r1};
}

// The modal handler of the results program's dialogs: messages recorded
// and answered (the first button, or the answers queued), other forms
// handed to the action registered for their class.
class Dialogi {
 public:
  void Zainstaluj() {
    ui::App().ModalHandler = [this](ui::Form& f) {
      bool pierwszy = true;
      if (dynamic_cast<wyniki::TFormMojBlad*>(&f) && !odpowiedzi.empty()) {
        pierwszy = odpowiedzi.front();
        odpowiedzi.erase(odpowiedzi.begin());
      }
      ObsluzOkno(f, wiadomosci, pierwszy, pokazane, akcje);
    };
  }
  void Odinstaluj() { ui::App().ModalHandler = nullptr; }
  bool JestWiadomosc(const std::string& tekst) const {
    for (const Wiadomosc& w : wiadomosci)
      if (w.tekst == tekst) return true;
    return false;
  }
  template <class F>
  void Akcja(const std::string& klasa, std::function<void(F&)> a) {
    akcje[klasa] = [a](ui::Form& f) { a(static_cast<F&>(f)); };
  }
  // Types the characters into the control as a user does.
  static void Pisz(ui::WinControl& c, const std::string& tekst) {
    for (char ch : tekst) c.OwnerForm()->PressKey(&c, 0, 0, static_cast<unsigned char>(ch));
  }

  std::vector<Wiadomosc> wiadomosci;
  std::vector<bool> odpowiedzi;  // true: the first button
  std::vector<std::string> pokazane;
  std::map<std::string, std::function<void(ui::Form&)>> akcje;
};

// A fresh results program that finds the built programs in its folder.
inline void NowyProgramWynikow() {
  NowyStan();
  NoweOtoczenieDialogow(Stan());
  Stan().Sufler.PokazSuflera = false;
  Stan().Liczby = UstawieniaLiczb{};
  platform::SetProgramFolder(QD6_BIN_DIR);
}

// A task of the results program in a folder of the test's own, built
// through the record layer (the dialogs' fixture), with the program folder
// of the built programs and the default number settings.
class ZadanieStali : public ZadanieDialogow {
 protected:
  void SetUp() override {
    ZadanieDialogow::SetUp();
    Stan().Liczby = UstawieniaLiczb{};
    platform::SetProgramFolder(QD6_BIN_DIR);
  }
  void TearDown() override {
    platform::SetProgramFolder("");
    ZadanieDialogow::TearDown();
  }
  // The description file of section `nr` of the task.
  void ZapiszProfil(int nr, const Profil& p) {
    char ext[8];
    std::snprintf(ext, sizeof ext, "%03d", nr);
    Zapisz(ext, RekordyProfilu(p));
  }
  // The profile written as section 1 and read by the section reader into
  // the steel design's section in hand.
  void CzytajProfil(const Profil& p) {
    ZapiszProfil(1, p);
    Stan().Stal.BiezacyPrzekroj = 1;
    ASSERT_TRUE(CzytajOpisPrzekrojuStali(Stan(), 0));
  }
};

// The road: the model made in the editor, calculated by the real Kalder6,
// its results read into the results program as it opens a task.
class DrogaStali : public droga::TestDrogi, public Dialogi {
 protected:
  void SetUp() override {
    TestDrogi::SetUp();
    NowyProgramWynikow();
    Zainstaluj();
  }
  void TearDown() override {
    Odinstaluj();
    platform::SetProgramFolder("");
    TestDrogi::TearDown();
  }
  // Steel (E = 210000 MPa, ν = 0.3, 78.5 kN/m³) and one bar section per
  // profile: the solver's constants (torsion, weak and strong axis about
  // the bar's y and z) and the profile's description file "Test.00n".
  void Stal(const std::vector<Profil>& profile, const std::string& norma = "PN-EN 1993-1-1") {
    TMaterial m{};
    m.Nazwa.Ustaw("Stal");
    m.Norma.Ustaw(norma);
    m.Rodzaj = TRodzajMaterialu::Stal;
    m.E = 210000;
    m.Ni = 0.3f;
    m.CiezarObjetosciowy = 0;
    ASSERT_EQ(P().MAT.ZapiszWszystkie(std::vector<TMaterial>{m}), StanPliku::Ok);
    std::vector<TPrzekroj> prz;
    for (std::size_t i = 0; i < profile.size(); ++i) {
      const Profil& p = profile[i];
      TPrzekroj s{};
      s.Nazwa.Ustaw(p.Nazwa);
      s.MaZarys = 1;
      s.A = p.A;
      s.Ay = p.Av2;
      s.Az = p.Av1;
      s.Jx = p.It;
      s.Jy = p.I2;
      s.Jz = p.I1;
      prz.push_back(s);
      char ext[8];
      std::snprintf(ext, sizeof ext, "%03d", static_cast<int>(i + 1));
      ASSERT_EQ(PlikZadania(Plik(ext), sizeof(TRekordPrzekrojuPlik)).ZapiszWszystkie(RekordyProfilu(p)), StanPliku::Ok);
    }
    ASSERT_EQ(P().PRZ.ZapiszWszystkie(prz), StanPliku::Ok);
    std::vector<TTypPodpory> typy(1);
    typy[0].Rodzaj = TRodzajPodpory::Sztywna;
    ASSERT_EQ(P().TYP.ZapiszWszystkie(typy), StanPliku::Ok);
  }
  // The solved task opened by the results program, its numbers shown in
  // the variable format ("Zmienny") with the zero threshold of 1e-6.
  void OtworzWyniki() {
    ASSERT_TRUE(OtworzZadanie(Stan(), folder_.string(), "Test"));
    Stan().NaglowekZadania.MiejscaDziesietne = -1;
    Stan().NaglowekZadania.LiczbaMinimalna = 1e-6f;
    UstawZNaglowka(Stan().Liczby, Stan().NaglowekZadania);
    ASSERT_TRUE(CzytajZadanieIWyniki(Stan()));
    CzytajAtrybutyWariantow(Stan());
    UtworzPunktyPosrednie(Stan());
    wiadomosci.clear();
  }
  // The assumptions confirmed with the load multiplier 1.0 of the design
  // variant (the characteristic forces of the one load case).
  // `zalozenia`, when given, drives the dialog instead (and ends it).
  void WejdzWTrybStali(std::function<void(TFormStaleSt&)> zalozenia = nullptr) {
    ASSERT_TRUE(WybierzMaterialStali(Stan(), 1));
    Akcja<TFormStaleSt>("TFormStaleSt", [zalozenia](TFormStaleSt& d) {
      if (zalozenia) return zalozenia(d);
      d.EditMn.SetText("");
      Pisz(d.EditMn, "1\r");
      d.ButtonOK.Click();
    });
    ASSERT_TRUE(WymiarujStal(Stan()));
    ASSERT_TRUE(Stan().Stal.TrybStali);
  }
  // The assumptions confirmed with the grade of list position `indeks` and
  // the load multiplier 1.0 of the design variant.
  static std::function<void(TFormStaleSt&)> ZGatunkiem(int indeks) {
    return [indeks](TFormStaleSt& d) {
      d.ComboBoxStal.UserSelect(indeks);
      Wpisz(d.EditMn, "1\r");
      d.ButtonOK.Click();
    };
  }
  // The member of the bars given designed; `dialog` may change the member
  // dialog before its OK; the report and the labels of the result dialog
  // are kept.
  void Wymiaruj(std::vector<std::int32_t> prety, std::function<void(TFormWymiarSt&)> dialog = nullptr) {
    Stan().Stal.ZbiorWyboru = prety;
    Akcja<TFormWymiarSt>("TFormWymiarSt", [dialog](TFormWymiarSt& d) {
      if (dialog) dialog(d);
      d.ButtonOK.Click();
    });
    Akcja<TFormWynikSt>("TFormWynikSt", [this](TFormWynikSt& r) {
      raport = Stan().BuforListy.Linie;
      przekroj = r.LabelPrz.Caption();
      element = r.LabelEle.Caption();
      // Hidden labels are kept as empty texts.
      smuklosc = r.LabelWS.Visible() ? r.LabelWS.Caption() : "";
      opisSmuklosci = r.LabelSmuk.Visible() ? r.LabelSmuk.Caption() : "";
      ugiecie = r.LabelUg.Visible() ? r.LabelUg.Caption() : "";
      zwichrzenie = r.LabelZwich.Caption();
      r.ButtonOK.Click();
    });
    raport.clear();
    // "Wymiarowanie elem." of the steel menu, then the member picked.
    WymiarujElementStalowy(Stan());
    WymiarujWybranyElement(Stan());
    ASSERT_FALSE(raport.empty()) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  }
  // The report line that begins with the text (after the list's blank).
  std::string Linia(const std::string& poczatek) const {
    for (const std::string& l : raport)
      if (l.rfind(" " + poczatek, 0) == 0) return l.substr(1);
    return "<brak: " + poczatek + ">";
  }
  bool Jest(const std::string& poczatek) const { return Linia(poczatek).rfind("<brak", 0) != 0; }
  // The ratio of a check line ("... = 0,46 < 1").
  double Wartosc(const std::string& poczatek) const {
    const std::string l = Linia(poczatek);
    return TekstNaLiczbe(Stan().Liczby, l.substr(l.find('=') + 1));
  }

  // A pinned column of 4 m (HEB 200 unless given) with one load case per attribute code,
  // each the vertical force `sila` (kN) on its top, calculated and opened by
  // the results program (`otworz`). `mnozniki`, when given, are the two
  // partial factors of each case.
  void Slup(const std::vector<std::uint8_t>& atrybuty, float sila = 100,
            const std::string& norma = "PN-EN 1993-1-1", const Profil& profil = HEB200(),
            const std::vector<float>& mnozniki = {}, bool otworz = true) {
    Stal({profil}, norma);
    Zapisz(4, {{0, 0, 0}, {0, 0, 4}}, {Pret(1, 2)}, {}, {Podpora(1, 1, {0, 2}), Podpora(2, 1, {0})});
    std::vector<TSchematObciazen> schematy;
    std::vector<TSilaSkupiona> sily;
    for (std::size_t i = 0; i < atrybuty.size(); ++i) {
      TSchematObciazen s = Schemat();
      s.SilySkupione = 1;
      s.Atrybut = atrybuty[i];
      s.Nazwa.Ustaw("Ciężar " + std::to_string(i + 1));
      if (i < mnozniki.size()) {
        s.Mnoznik[0] = s.Mnoznik[1] = mnozniki[i];
        s.Mnoznik[2] = 1;
      }
      schematy.push_back(s);
      sily.push_back(Sila(2, {0, 0, -sila}, {}, static_cast<int>(i + 1)));
    }
    Schematy(schematy);
    EXPECT_EQ(P().SKU.ZapiszWszystkie(sily), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
    if (otworz) {
      ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
    }
  }
  // A simply supported IPE 300 of 6 m in six bars of 1 m along X (the
  // frame's XZ plane) under 20 kN/m downward, calculated; the task's
  // sections are `profile`, the bars of the first; the material's code `norma`.
  void BelkaIPE300(float q = 20, const std::vector<Profil>& profile = {IPE300()},
                   const std::string& norma = "PN-EN 1993-1-1") {
    Stal(profile, norma);
    std::vector<TWezel> wezly;
    std::vector<TPret> prety;
    for (int i = 0; i <= 6; ++i) wezly.push_back({static_cast<double>(i), 0, 0});
    for (int i = 1; i <= 6; ++i) prety.push_back(Pret(i, i + 1));
    Zapisz(4, wezly, prety, {}, {Podpora(1, 1, {0, 2}), Podpora(7, 1, {2})});
    TSchematObciazen s = Schemat();
    s.LinioweNaPretach = 1;
    Schematy({s});
    ObciazenieLiniowe({0, 0, -q}, {1, 2, 3, 4, 5, 6});
    ASSERT_NO_FATAL_FAILURE(Licz());
  }
  // A two-hinged portal frame, nodes (0,0,0), (0,0,4), (6,0,4), (6,0,0)
  // (columns HEB 200, 4 m; beam IPE 300, 6 m) of the steel of the code
  // `norma`, the point forces of one case on it, calculated.
  void RamaPortalowa(const std::vector<TSilaSkupiona>& sily, const std::string& norma = "PN-EN 1993-1-1") {
    Stal({HEB200(), IPE300()}, norma);
    TPret belka = Pret(2, 3);
    belka.Przekroj = 2;
    Zapisz(4, {{0, 0, 0}, {0, 0, 4}, {6, 0, 4}, {6, 0, 0}}, {Pret(1, 2), belka, Pret(3, 4)}, {},
           {Podpora(1, 1, {0, 2}), Podpora(4, 1, {0, 2})});
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    Schematy({s});
    ASSERT_EQ(P().SKU.ZapiszWszystkie(sily), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
  }
  // The portal under 200 kN on each corner and 10 kN sideways, calculated,
  // opened and in steel design under the code of the material `norma` with
  // the grade of list position `gatunek` (0: the one the assumptions offer).
  void Portal(const std::string& norma = "PN-EN 1993-1-1", int gatunek = 0) {
    ASSERT_NO_FATAL_FAILURE(RamaPortalowa({Sila(2, {5, 0, -200}), Sila(3, {5, 0, -200})}, norma));
    ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
    ASSERT_NO_FATAL_FAILURE(WejdzWTrybStali(gatunek != 0 ? ZGatunkiem(gatunek) : nullptr));
  }
  // The records of a task file.
  template <class T>
  std::vector<T> Rekordy(const std::string& ext) {
    std::vector<T> r;
    EXPECT_NE(PlikZadania(Plik(ext), sizeof(T)).CzytajWszystkie(r), StanPliku::Zniszczony);
    return r;
  }
  // The edit emptied and the text typed into it.
  static void Wpisz(ui::Edit& e, const std::string& tekst) {
    e.SetText("");
    Pisz(e, tekst);
  }

  std::vector<std::string> raport;
  std::string przekroj, element, ugiecie, smuklosc, opisSmuklosci, zwichrzenie;
};

}  // namespace qd6::wyniki::testy
