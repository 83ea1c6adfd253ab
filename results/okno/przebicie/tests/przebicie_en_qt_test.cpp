// Punching by EN 1992-1-1 6.4 through the real programs: a flat slab of
// C30/37 solved by the real Kalder6 and designed by PN-EN, its columns
// picked with real clicks, "Lista" read back; each quantity of the report
// against the hand chain below, within 1 %.
//
// The slab: 4,4 m × 4,4 m, 0,2 m thick, meshed 0,2 m; nine point supports
// (0,4 × 0,4 m columns for the check) at 0,2, 2,2 and 4,2 m both ways, so
// that the corner and edge columns stand flush with the slab's edges. Its
// weight is its only load. After the design every element is given top
// bars φ8 under 25 mm (X) and 33 mm (Y) and 1352,3 mm²/m both ways.
//
// By hand (EN 1992-1-1 with the Polish annex, γc = 1,4): d = 0,2 − (25 +
// 33 + 4 + 4)/2000 = 0,167 m, r = 2d = 0,334 m; k = min(1 + √(200/167), 2)
// = 2; ρl = 1352,3/√(171000·163000) = 0,00809993; vRd,c = 0,18/1,4·2·
// (100·ρl·30)^(1/3) = 0,744804 MPa (vmin = 0,035·2^1,5·√30 = 0,542218);
// ν = 0,6·(1 − 30/250) = 0,528, fcd = 30/1,4, vRd,max = 0,5·ν·fcd = 5,657143.
// Perimeters (6.4.2, Figure 6.15) and the plan areas inside them:
//   inner:  u1 = 1,6 + 2πr, A = 0,16 + 1,6·r + πr², u0 = 1,6, β = 1,0;
//   edge:   u1 = 1,2 + πr, A = 0,16 + 1,2·r + πr²/2, u0 = min(0,4 + 3d, 1,2), β = 1,4;
//   corner: u1 = 0,8 + πr/2, A = 0,16 + 0,8·r + πr²/4, u0 = min(3d, 0,8), β = 1,5.
// VEd is the column's factored reaction, VEd,red = VEd − 27,5·0,2·A,
// vEd = β·VEd,red/(u1·d), vEd,0 = β·VEd/(u0·d). Where vEd > vRd,c, with
// the stirrups "RB500W" of fywd = round(500/1,15) = 435 MPa, φ6:
// fywd,ef = 250 + 0,25·167 = 291,75 MPa, sr = 0,75·d,
// Asw = (vEd − 0,75·vRd,c)·u1·sr/(1,5·fywd,ef), legs ⌈Asw/(π·3²)⌉,
// vRd,cs = 0,75·vRd,c + 1,5·(d/sr)·legs·π·3²·fywd,ef/(u1·d),
// uout,ef = β·VEd,red/(vRd,c·d).
#include <QApplication>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "common/rekordy_wynikow.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_dialog.h"
#include "results/okno/przebicie/dialog_przebicia.h"
#include "results/okno/okno_zestawienia.h"
#include "results/okno/przebicie/przebicie_okna.h"
#include "results/okno/tests/menu_qt.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/tests/zadanie_qt.h"
#include "results/wyniki.h"

namespace qd6::droga {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kPol = 22;       // elements a side, 0,2 m each
constexpr double kBok = 4.4;   // m
constexpr double kD = 0.167, kR = 2 * kD;
constexpr double kvRdc = 0.744804, kvRdmax = 0.5 * 0.528 * 30 / 1.4;

enum class Kolumna { Wewnetrzna, Krawedziowa, Narozna };

struct Reczne {
  double u1, A, u0, beta;
};
Reczne Obwod(Kolumna k) {
  switch (k) {
    case Kolumna::Krawedziowa: return {1.2 + kPi * kR, 0.16 + 1.2 * kR + kPi * kR * kR / 2, std::min(0.4 + 3 * kD, 1.2), 1.4};
    case Kolumna::Narozna: return {0.8 + kPi * kR / 2, 0.16 + 0.8 * kR + kPi * kR * kR / 4, std::min(3 * kD, 0.8), 1.5};
    case Kolumna::Wewnetrzna: break;
  }
  return {1.6 + 2 * kPi * kR, 0.16 + 1.6 * kR + kPi * kR * kR, 1.6, 1.0};
}

class PrzebicieENQt : public wyniki::testy::ZadanieQt<PlytaZelbetowaWOknie> {
 protected:
  void SetUp() override {
    ZadanieQt::SetUp();
    // The EN plate's covers and data with their defaults; the summary
    // window read and closed.
    ui::App().ModalHandler = [this](ui::Form& f) {
      if (OdpowiedzNaKomunikat(f)) return;
      if (auto* o = dynamic_cast<wyniki::TFormOtulenia_P*>(&f)) return o->ButtonOK.Click();
      if (auto* d = dynamic_cast<wyniki::TFormDaneZelbEN*>(&f)) return d->ButtonOK.Click();
      if (auto* z = dynamic_cast<wyniki::TFormListaSt*>(&f)) {
        raport = LinieZestawienia(*z);
        z->ButtonOK.Click();
      }
    };
  }
  static int Nr(int i, int j) { return j * (kPol + 1) + i + 1; }
  // The slab written, solved (its weight `razy` times that of the road
  // tests' plate), opened, designed, its reinforcement set; the RC panel
  // with the punching button. The supports hold the degrees of freedom
  // `stopnie` (the deflection alone, or the two rotations too).
  TFormWyniki& Strop(double razy, float As = 1352.3f, std::vector<int> stopnie = {2}) {
    przedObliczeniem = [this, stopnie] {
      std::vector<TWezel> wezly;
      std::vector<TElementPlaski> el;
      ASSERT_NO_FATAL_FAILURE(KwadratZPodporami(kPol, wezly, el));
      wezly.clear();
      el.clear();
      SiatkaKwadratu(kBok, kPol, wezly, el);
      ASSERT_EQ(P_().MAT.ZapiszWszystkie(std::vector<TMaterial>{BetonC3037Materialu()}), StanPliku::Ok);
      std::vector<TPodpora> podpory;
      for (int j : {1, 11, 21})
        for (int i : {1, 11, 21}) podpory.push_back(Podpora(Nr(i, j), 1, stopnie));
      Zapisz(9, wezly, {}, el, podpory);
      TylkoCiezar("Ciężar własny");
    };
    menu_.Odpowiedz({""});
    TFormWyniki& f = PlytaZaprojektowana(razy);
    wyniki::Wyniki& w = wyniki::Stan();
    EXPECT_EQ(w.NaglowekZadania.KodBetonu, 1) << "designed by PN-EN";
    std::vector<TZbrojeniePlyty> zbp;
    EXPECT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).CzytajWszystkie(zbp), StanPliku::Ok);
    for (TZbrojeniePlyty& r : zbp) {
      r.Zadane[2] = r.Zadane[3] = As;
      if (As == 0) r.Pola[2] = r.Pola[3] = 0;
      r.Otuliny[2] = 25;
      r.Otuliny[3] = 33;
      r.Srednice[2] = r.Srednice[3] = 8;
    }
    EXPECT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).ZapiszWszystkie(zbp), StanPliku::Ok);
    ui::App().ProcessMessages();
    // The full menu; "Wymiar" offers the plate's reinforcement beside the
    // footings of the point supports.
    if (!f.SpeedButtonMenu.Down()) Klik(f.SpeedButtonMenu);
    menu_.Odpowiedz({"Zbrojenie płyty", ""});
    Klik(f.SpeedButtonWymiar);
    EXPECT_TRUE(f.SpeedButtonSlup.Visible()) << f.SpeedButtonMenu.Down();
    komunikaty.clear();
    return f;
  }
  // "Słup (podpora)" at the mesh node (i, j): the dialog, or none.
  wyniki::TFormPrzebicie* Slup(TFormWyniki& f, int i, int j) {
    menu_.Odpowiedz({"Słup (podpora)"});
    Klik(f.SpeedButtonSlup);
    const ui::TPoint e = wyniki::Stan().Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Pozycja(Nr(i, j)) - 1));
    Kliknij(ui::qt::WidgetOf(f.PaintBoxSzkic), QPointF(e.X, e.Y));
    ui::App().ProcessMessages();
    return f.Przebicia && f.Przebicia->Formularz && f.Przebicia->Formularz->Visible() ? f.Przebicia->Formularz.get()
                                                                                    : nullptr;
  }
  // The number after `poczatek` in the report's line that holds it.
  double Liczba(const std::string& poczatek) const {
    for (const std::string& l : raport) {
      const std::size_t k = l.find(poczatek);
      if (k == std::string::npos) continue;
      std::string t = l.substr(k + poczatek.size());
      std::smatch m;
      if (!std::regex_search(t, m, std::regex("-?[0-9]+(,[0-9]+)?"))) break;
      std::string s = m.str();
      std::replace(s.begin(), s.end(), ',', '.');
      return std::atof(s.c_str());
    }
    ADD_FAILURE() << "no line with \"" << poczatek << "\" in " << ::testing::PrintToString(raport);
    return std::nan("");
  }
  // Within 1 % (and the printed rounding).
  static void Blisko(double v, double oczekiwane, const char* co) {
    EXPECT_NEAR(v, oczekiwane, 0.01 * std::abs(oczekiwane) + 5e-4) << co;
  }
  // The check of column k whose dialog is open, its report by "Lista"
  // against the hand chain; with `zbrojenie` the stirrups computed first.
  void Sprawdz(TFormWyniki& f, Kolumna k, bool zbrojenie) {
    wyniki::TFormPrzebicie& d = *f.Przebicia->Formularz;
    const zelbet::Przebicie& p = f.Przebicia->Stan;
    ASSERT_TRUE(p.EN);
    const Reczne h = Obwod(k);
    const double VEd = p.Sily[0].Rz, red = VEd - 27.5 * 0.2 * h.A;
    const double vEd = h.beta * red / (h.u1 * kD) / 1000, vEd0 = h.beta * VEd / (h.u0 * kD) / 1000;
    ASSERT_EQ(vEd > kvRdc, zbrojenie) << "the case is not of its class: vEd = " << vEd;
    EXPECT_TRUE(d.ListBoxEN.Visible());
    if (zbrojenie) {
      ASSERT_TRUE(d.GroupBoxStrz.Visible()) << d.LabelWynik1.Caption() << " vEd " << vEd << " vEd0 " << vEd0 << " "
                                            << p.WynikEN.vEd << " " << p.WynikEN.vEd0 << " " << p.WynikEN.BledneDane;
      ASSERT_EQ(d.ComboBoxStS.Text(), "RB500W");
      ASSERT_EQ(d.ComboBoxFiS.Text(), "6 mm");
      Klik(d.ButtonStrzemiona);
    } else {
      EXPECT_EQ(d.LabelWynik1.Caption(), "Strefa OK");
      EXPECT_FALSE(d.GroupBoxStrz.Visible());
    }
    raport.clear();
    Klik(d.ButtonLista);
    ASSERT_FALSE(raport.empty());
    Blisko(Liczba("Wysokość użyteczna d= (dy+dz)/2= "), kD, "d");
    Blisko(Liczba("Podstawowy obwód kontrolny u1= "), h.u1, "u1");
    Blisko(Liczba("Obwód słupa u0= "), h.u0, "u0");
    Blisko(Liczba("Współczynnik beta= "), h.beta, "beta");
    Blisko(Liczba("Siła zredukowana VEd,red= "), red, "VEd,red");
    Blisko(Liczba("vEd= beta*VEd,red/(u1*d)= "), vEd, "vEd");
    Blisko(Liczba("k= 1+sqrt(200/d)= "), 2.0, "k");
    Blisko(Liczba("rhol= "), 0.809993, "rhol");
    Blisko(Liczba("vmin= 0,035*k^1,5*fck^0,5= "), 0.542218, "vmin");
    Blisko(Liczba("vRd,c= "), kvRdc, "vRd,c");
    Blisko(Liczba("vEd,0= beta*VEd/(u0*d)= "), vEd0, "vEd,0");
    Blisko(Liczba("vRd,max= 0,5*nu*fcd= "), kvRdmax, "vRd,max");
    Blisko(Liczba("Wykorzystanie vEd/vRd,c= "), vEd / kvRdc, "vEd/vRd,c");
    if (!zbrojenie) return;
    const double fywdef = 250 + 0.25 * 167, sr = 0.75 * kD, noga = kPi * 9;
    const double Asw = (vEd - 0.75 * kvRdc) * h.u1 * sr / (1.5 * fywdef) * 1e6;
    const int nogi = static_cast<int>(std::ceil(Asw / noga));
    const double vRdcs = 0.75 * kvRdc + 1.5 * (kD / sr) * nogi * noga * 1e-6 * fywdef / (h.u1 * kD);
    Blisko(Liczba("fywd,ef= 250+0,25*d= "), fywdef, "fywd,ef");
    Blisko(Liczba("Rozstaw obwodów sr= 0,75*d= "), sr, "sr");
    Blisko(Liczba("Potrzebne zbrojenie obwodu Asw= "), Asw, "Asw");
    EXPECT_EQ(Liczba("Liczba ramion strzemion na obwodzie: "), nogi);
    Blisko(Liczba("vRd,cs= "), vRdcs, "vRd,cs");
    EXPECT_GE(vRdcs, vEd);
    Blisko(Liczba("uout,ef= beta*VEd,red/(vRd,c*d)= "), h.beta * red / (kvRdc * 1000 * kD), "uout,ef");
  }
  std::vector<std::string> raport;
  wyniki::testy::OdpowiedziMenuQt menu_;
};

struct PrzypadekEN {
  const char* Nazwa;
  double Razy;  // the weight's multiple
  bool Zbrojenie;
};

class PrzebicieENSlupy : public PrzebicieENQt, public ::testing::WithParamInterface<PrzypadekEN> {};

// The inner (2,2; 2,2), edge (2,2; 0,2) and corner (0,2; 0,2) columns in
// turn, "Koniec" between them.
TEST_P(PrzebicieENSlupy, KazdaWielkoscWedlugRecznegoObliczenia) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = Strop(GetParam().Razy);
  ASSERT_FALSE(HasFatalFailure());
  struct Miejsce {
    int i, j;
    Kolumna k;
  };
  for (const Miejsce& m : {Miejsce{11, 11, Kolumna::Wewnetrzna}, Miejsce{11, 1, Kolumna::Krawedziowa},
                           Miejsce{1, 1, Kolumna::Narozna}}) {
    SCOPED_TRACE(static_cast<int>(m.k));
    wyniki::TFormPrzebicie* d = Slup(f, m.i, m.j);
    ASSERT_TRUE(d) << ::testing::PrintToString(komunikaty);
    EXPECT_TRUE(komunikaty.empty()) << ::testing::PrintToString(komunikaty);
    ASSERT_NO_FATAL_FAILURE(Sprawdz(f, m.k, GetParam().Zbrojenie));
    Klik(d->ButtonKoniec);
    komunikaty.clear();
  }
}

// The case of the report from the field: an inner column of a 0,20 m
// C30/37 flat slab, u1 at 2d, k = 2,0, ρl = 0,81 %, β = 1,0, its load (the
// weight 7,135 times the road tests') such that vEd/vRd,c = 1,23 by EN
// 6.4, where the Polish-code method had passed it with 1,07: the report
// carries no shear stress of that method, the dialog lists the EN values.
TEST_F(PrzebicieENQt, PrzypadekZgloszeniaWykorzystanie123) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = Strop(7.135);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::TFormPrzebicie* d = Slup(f, 11, 11);
  ASSERT_TRUE(d) << ::testing::PrintToString(komunikaty);
  ASSERT_NO_FATAL_FAILURE(Sprawdz(f, Kolumna::Wewnetrzna, true));
  EXPECT_NEAR(Liczba("Wykorzystanie vEd/vRd,c= "), 1.23, 0.0123);
  EXPECT_NEAR(Liczba("Współczynnik beta= "), 1.0, 1e-9);
  EXPECT_NEAR(Liczba("k= 1+sqrt(200/d)= "), 2.0, 1e-9);
  EXPECT_NEAR(Liczba("rhol= "), 0.81, 1e-3);
  for (const std::string& l : raport) EXPECT_EQ(l.find("TauMax"), std::string::npos) << l;
  ASSERT_GE(d->ListBoxEN.Items().Count(), 6);
  EXPECT_EQ(d->ListBoxEN.Items()[0].rfind("u1= 3,699 m", 0), 0u) << d->ListBoxEN.Items()[0];
  EXPECT_EQ(d->ListBoxEN.Items()[4].rfind("vEd/vRd,c= 1,2", 0), 0u) << d->ListBoxEN.Items()[4];
}

// The supports holding the slab's rotations too: the weight of the slab,
// which lies inside, puts the edge and corner columns' reactions off their
// centres towards the slab (the solver's moments Mx = Rz·y, My = −Rz·x of
// the load's resultant at (x, y)), so that β is that of the eccentricity
// pointing inwards, u1/u1* of 6.4.3(4), whatever the moment's size. The
// edge column (2,2; 0,2), its edge at the −y face: u1 = 1,2 + π·0,334 =
// 2,249292 m, u1* = 2·0,2 + 0,4 + π·0,334 = 1,849292 m (legs min(1,5d,
// 0,5c) = 0,2 m), β = 1,216299 (6.44). The corner column: u1 = 0,8 +
// π·0,334/2 = 1,324646 m, u1* = 0,2 + 0,2 + π·0,334/2 = 0,924646 m,
// β = 1,432598 (6.46).
TEST_F(PrzebicieENQt, MomentyPodporKrawedziowychWskazujaWnetrzePlyty) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = Strop(3, 1352.3f, {2, 3, 4});
  ASSERT_FALSE(HasFatalFailure());
  struct Miejsce {
    int i, j;
    double beta;
    const char* wzor;
  };
  for (const Miejsce& m : {Miejsce{11, 1, 1.216299, "(6.44)"}, Miejsce{1, 1, 1.432598, "(6.46)"}}) {
    SCOPED_TRACE(m.wzor);
    wyniki::TFormPrzebicie* d = Slup(f, m.i, m.j);
    ASSERT_TRUE(d) << ::testing::PrintToString(komunikaty);
    const zelbet::SilaPrzebicia& s = f.Przebicia->Stan.Sily[0];
    // The load's resultant lies inside the slab, at +y (and at the corner
    // at +x too).
    EXPECT_GT(s.Rz, 0);
    EXPECT_GT(s.Mx / s.Rz, 1e-4);
    if (m.i == 1) {
      EXPECT_LT(s.My / s.Rz, -1e-4);
    }
    raport.clear();
    Klik(d->ButtonLista);
    ASSERT_FALSE(raport.empty());
    EXPECT_NEAR(Liczba("Współczynnik beta= "), m.beta, 6e-4);
    bool wzor = false;
    for (const std::string& l : raport)
      if (l.find("Współczynnik beta= ") != std::string::npos) wzor = l.find(m.wzor) != std::string::npos;
    EXPECT_TRUE(wzor) << ::testing::PrintToString(raport);
    Klik(d->ButtonKoniec);
    komunikaty.clear();
  }
}

// Bad input designs nothing and names its field: a place without top
// reinforcement ("Stopień zbrojenia rhol"), then a plate typed 0,03 m
// thick, under its covers and bars ("Wysokość użyteczna d"); each said
// once in "Niepoprawne dane", the verdict "Niepoprawne dane", no stirrups,
// the report naming the field.
TEST_F(PrzebicieENQt, NiepoprawneDaneNazywajaPoleINicNieProjektuja) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = Strop(10, 0);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::TFormPrzebicie* d = Slup(f, 11, 11);
  ASSERT_TRUE(d) << ::testing::PrintToString(komunikaty);
  const zelbet::WynikPrzebiciaEN& e = f.Przebicia->Stan.WynikEN;
  EXPECT_FALSE(e.Policzone);
  EXPECT_EQ(e.BledneDane, "Stopień zbrojenia rhol");
  ASSERT_EQ(komunikaty.size(), 1u) << ::testing::PrintToString(komunikaty);
  EXPECT_NE(komunikaty[0].find("Niepoprawne dane"), std::string::npos) << komunikaty[0];
  EXPECT_EQ(d->LabelWynik1.Caption(), "Niepoprawne");
  EXPECT_EQ(d->LabelWynik2.Caption(), "dane");
  EXPECT_FALSE(d->GroupBoxStrz.Visible());
  raport.clear();
  Klik(d->ButtonLista);
  ASSERT_FALSE(raport.empty());
  EXPECT_EQ(raport.back(), "Niepoprawne dane: Stopień zbrojenia rhol");
  komunikaty.clear();
  d->ComboBoxGr.SetText("");
  Wpisz(ui::qt::WidgetOf(d->ComboBoxGr), "0,03");
  EXPECT_EQ(e.BledneDane, "Wysokość użyteczna d");
  ASSERT_EQ(komunikaty.size(), 1u) << ::testing::PrintToString(komunikaty);
  EXPECT_FALSE(d->GroupBoxStrz.Visible());
}

INSTANTIATE_TEST_SUITE_P(Obciazenia, PrzebicieENSlupy,
                         ::testing::Values(PrzypadekEN{"BezZbrojenia", 3, false}, PrzypadekEN{"ZeZbrojeniem", 10, true}),
                         [](const ::testing::TestParamInfo<PrzypadekEN>& i) { return std::string(i.param.Nazwa); });

}  // namespace
}  // namespace qd6::droga
