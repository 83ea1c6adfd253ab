// "Składniki obwiedni" of the bar forces: after a read-out of the envelope
// at one place the window "Obwiednia" lists the variants that make its
// maximum and minimum and their values there. The two-span beam of the
// full-list tests (spans of 6 m along X, pinned at 1, 2 and 3), built
// through the editor store and solved by the real Kalder6, with
// case 1 permanent, q = 35 kN/m on both spans (factors 1.1 above zero,
// 0.9 at and below), case 2 variable, p = 16 kN/m on span 1 only (1.4
// both ways), and the envelope by summation.
//
// Hand values at the middle of span 1 (x = 3 m), by statics:
// - case 1: R1 = 3qL/8 = 78.75 kN, M = 78.75·3 - 35·3²/2 = 78.75 kNm;
// - case 2: R1 = pL/2 - (pL²/16)/L = 48 - 6 = 42 kN,
//   M = 42·3 - 16·3²/2 = 54 kNm.
// The summed maximum takes the permanent case by its factor 1.1 and the
// variable one, which adds, by 1.4: 86.625 + 75.6 = 162.225 kNm. The
// minimum takes the permanent case alone by 0.9: 70.875 kNm; the variable
// case, which would only raise it, is left out.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/design/kalkulator/tests/zadanie_kalkulatora.h"
#include "results/listy/odczyt_sil.h"
#include "results/listy/odczyty.h"
#include "results/listy/okno_listy.h"
#include "results/okno/tests/odczyt_sil_zmiennych.h"
#include "results/okno/tests/porady_listy.h"
#include "results/dialogi/wariant_dodany.h"
#include "results/okno/warianty/dialog_skladnikow_obwiedni.h"
#include "results/sily_pretow.h"
#include "results/okno/tests/wymiarowanie_testowe.h"
#include "common/zadanie.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/prety/prety_okna.h"

namespace qd6::wyniki::testy {
namespace {

constexpr double qSkladnikiObwiedni = 35, pSkladnikiObwiedni = 16;

std::vector<std::string> SlowaSkladnikiObwiedni(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> v;
  for (std::string x; in >> x;) v.push_back(x);
  return v;
}

class SkladnikiObwiedni : public zelbet::test::ZadanieKalkulatora {
 protected:
  void SetUp() override {
    ZadanieKalkulatora::SetUp();
    ASSERT_NO_FATAL_FAILURE(Model());
    f = OtworzOkno(folder_);
    Stan().NaglowekZadania.MiejscaListy = 5;
    PlikPoradList(Stan(), folder_);
    akcje["TFormListy"] = [this](ui::Form& forma) {
      auto& l = static_cast<TFormListy&>(forma);
      listy.push_back(l.Lista);
      porady.push_back(PoradyListy(l));
      l.ButtonOK.Click();
    };
  }
  void TearDown() override {
    f.reset();
    ZadanieKalkulatora::TearDown();
  }
  // Case 2 permanent as well, both cases by the factors 1.0, with the load
  // of case 2 given here (the fixture of the choice among permanent cases).
  bool drugiStaly_ = false;
  double p_ = pSkladnikiObwiedni;
  // Five cases instead (the fixture of the enumerated EN envelope).
  bool piecPrzypadkow_ = false;
  void Model() {
    Zelbet();
    Zapisz(3, {{0, 0, 0}, {6, 0, 0}, {12, 0, 0}}, {Pret(1, 2), Pret(2, 3)}, {},
           {Podpora(1, 1, {0, 1}), Podpora(2, 1, {1}), Podpora(3, 1, {1})});
    if (piecPrzypadkow_) {
      ASSERT_NO_FATAL_FAILURE(PiecPrzypadkow());
      ASSERT_NO_FATAL_FAILURE(Licz());
      ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
      return;
    }
    TSchematObciazen s1 = Schemat(), s2 = Schemat();
    s1.LinioweNaPretach = 1;
    s1.Atrybut = Staly;
    s1.Nazwa.Ustaw("Stałe");
    s1.Mnoznik[0] = 1.1f, s1.Mnoznik[1] = 0.9f, s1.Mnoznik[2] = 1.0f;
    s2.LinioweNaPretach = 1;
    s2.Atrybut = Zmienny;
    s2.Nazwa.Ustaw("Użytkowe");
    s2.Mnoznik[0] = 1.4f, s2.Mnoznik[1] = 1.4f, s2.Mnoznik[2] = 1.0f;
    if (drugiStaly_) {
      s2.Atrybut = Staly;
      s2.Nazwa.Ustaw("Stałe 2");
      for (TSchematObciazen* x : {&s1, &s2}) x->Mnoznik[0] = x->Mnoznik[1] = 1.0f;
      ASSERT_NO_FATAL_FAILURE(PunktyNaprezen());
    }
    Schematy({s1, s2});
    ASSERT_NO_FATAL_FAILURE(ObciazeniaDwuprzeslowe(qSkladnikiObwiedni, p_));
    ASSERT_NO_FATAL_FAILURE(Licz());
    ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  }
  // Two permanent and three variable cases, each a uniform load along -Y:
  // 1 "G1" 20 kN/m on both spans, 2 "G2" 10 kN/m on span 2, 3 "Q1"
  // 16 kN/m on span 1, 4 "Q2" 12 kN/m on span 2, 5 "Q3" 8 kN/m on both;
  // Q1 and Q3 conditional in exclusion group 1 (never together). Their
  // loads in all (X, Y): (0, −240), (12, −60), (0, −96), (0, −102),
  // (0, −96) kN.
  void PiecPrzypadkow() {
    struct Przypadek {
      const char* nazwa;
      std::uint8_t atrybut;
      double q;
      std::vector<int> prety;
    };
    const std::vector<Przypadek> p = {{"G1", Staly, 20, {1, 2}},
                                      {"G2", Staly, 10, {2}},
                                      {"Q1", Warunkowy, 16, {1}},
                                      {"Q2", Zmienny, 12, {2}},
                                      {"Q3", Warunkowy, 8, {1, 2}}};
    std::vector<TSchematObciazen> schematy;
    std::vector<TTypLinii> typy;
    std::vector<TObcLiniowe> lib;
    for (std::size_t k = 0; k < p.size(); ++k) {
      TSchematObciazen s = Schemat();
      s.LinioweNaPretach = 1;
      s.Atrybut = p[k].atrybut;
      if (p[k].atrybut == Warunkowy) s.GrupyWykluczen[0] = 1;
      s.Nazwa.Ustaw(p[k].nazwa);
      s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1.0f;
      schematy.push_back(s);
      TTypLinii t{};
      t.Rodzaj = TRodzajLinii::rlCiezar;
      t.PoczatekSily[1] = t.KoniecSily[1] = -static_cast<float>(p[k].q);
      typy.push_back(t);
      for (int pret : p[k].prety) {
        TObcLiniowe x{};
        x.Element = pret;
        x.Schemat = static_cast<decltype(x.Schemat)>(k + 1);
        x.Typ = static_cast<decltype(x.Typ)>(k + 1);
        x.Pozycja1 = 0;
        x.Pozycja2 = 1;
        lib.push_back(x);
      }
    }
    // Nodal forces that bend nothing: 12 kN along X at the roller end
    // (case 2, taken by the pin at node 1 through the bars' axial force)
    // and 30 kN down straight on the middle support (case 4).
    schematy[1].SilySkupione = schematy[3].SilySkupione = 1;
    TSilaSkupiona px{}, py{};
    px.Wezel = 3, px.Schemat = 2, px.P[0] = 12;
    py.Wezel = 2, py.Schemat = 4, py.P[1] = -30;
    Schematy(schematy);
    ASSERT_EQ(P().TYL.ZapiszWszystkie(typy), StanPliku::Ok);
    ASSERT_EQ(P().LIB.ZapiszWszystkie(lib), StanPliku::Ok);
    ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{px, py}), StanPliku::Ok);
  }
  // The read-out dialog answered with the first component (the normal
  // stress of the stress read-out) and the envelope's variants; the
  // caption of that choice into `podpis`.
  void OdczytNormalnychZmiennych(std::string* podpis = nullptr) {
    akcje["TFormOdczytSW"] = [podpis](ui::Form& forma) {
      auto& d = static_cast<TFormOdczytSW&>(forma);
      for (ui::CheckBox* c : {&d.CheckBoxX, &d.CheckBoxY, &d.CheckBoxZ, &d.CheckBoxXx, &d.CheckBoxYy, &d.CheckBoxZz})
        c->SetChecked(c == &d.CheckBoxX);
      ASSERT_TRUE(d.RadioButtonZmienne.Visible());
      if (podpis) *podpis = d.RadioButtonZmienne.Caption();
      d.RadioButtonZmienne.Click();
      d.ButtonOK.Click();
    };
  }
  void Kliknij(ui::TPoint x) {
    f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, x.X, x.Y);
    f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, x.X, x.Y);
  }
  static ui::TPoint Wezel(std::int32_t n) { return Stan().Rysunek.PunktyEkranu.at(static_cast<std::size_t>(n - 1)); }
  static ui::TPoint SrodekPrzesla1() {
    const ui::TPoint a = Wezel(1), b = Wezel(2);
    return {(a.X + b.X) / 2, (a.Y + b.Y) / 2};
  }
  // The envelope by summation; the read-out of T and Mg with "Składniki
  // obwiedni".
  void Obwiednia() {
    if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
    f->SpeedButtonObwiednia.Click();
    ASSERT_EQ(Stan().BiezacyWariant, 0);
    if (!f->Warianty->SumujObw.Checked()) f->Warianty->ZmienTrybObwiedni(f->Warianty->SumujObw);
    ASSERT_TRUE(Stan().Menu.SumujObw);
    wiadomosci.clear();
    f->SpeedButtonSily.Click();
    f->Prety->MomZg.Click();
    akcje["TFormOdczytSW"] = [](ui::Form& forma) {
      auto& d = static_cast<TFormOdczytSW&>(forma);
      for (ui::CheckBox* c : {&d.CheckBoxX, &d.CheckBoxY, &d.CheckBoxZ, &d.CheckBoxXx, &d.CheckBoxYy, &d.CheckBoxZz})
        c->SetChecked(c == &d.CheckBoxY || c == &d.CheckBoxZz);
      ASSERT_TRUE(d.RadioButtonZmienne.Visible());
      d.RadioButtonZmienne.Click();
      d.ButtonOK.Click();
    };
  }
  // The envelope under "Automat wg EN" with design values; the read-out
  // of Mg alone with "Składniki obwiedni".
  void ObwiedniaEN() {
    if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
    f->SpeedButtonObwiednia.Click();
    ASSERT_EQ(Stan().BiezacyWariant, 0);
    if (!f->Warianty->AutomatEN.Checked()) f->Warianty->ZmienTrybObwiedni(f->Warianty->AutomatEN);
    ASSERT_TRUE(Stan().Menu.AutomatEN);
    if (!f->Warianty->ObliczenObw.Checked()) f->ZmienRodzajWartosci(f->Warianty->ObliczenObw);
    f->SpeedButtonSily.Click();
    f->Prety->MomZg.Click();
    OdczytSilZmiennych(akcje, {&TFormOdczytSW::CheckBoxZz});
  }
  // The numbers of a list line from word `od` on.
  static std::vector<double> Liczby(const std::string& linia, std::size_t od) {
    std::vector<double> v;
    const std::vector<std::string> s = SlowaSkladnikiObwiedni(linia);
    for (std::size_t k = od; k < s.size(); ++k) v.push_back(TekstNaLiczbe(Stan().Liczby, s[k]));
    return v;
  }
  std::unique_ptr<TFormWyniki> f;
  std::vector<TLista> listy;
  std::vector<std::vector<std::string>> porady;  // the advice of each list, by "?"
};

// The window opens for the one place read, captioned with its bar; it
// offers T and Mg (the forces read), T chosen first. For Mg: the maximum is
// made of both cases by 1.1 and 1.4 with their sum, the minimum of the
// permanent case by 0.9.
TEST_F(SkladnikiObwiedni, ValuesOfTheVariantsMakingTheExtremesSumToTheEnvelope) {
  ASSERT_NO_FATAL_FAILURE(Obwiednia());
  int okna = 0;
  std::string tytul;
  std::vector<std::string> widoczne;
  int wybrana = -1;
  akcje["TFormNumeryZ"] = [&](ui::Form& forma) {
    auto& d = static_cast<TFormNumeryZ&>(forma);
    ++okna;
    tytul = d.Caption();
    for (ui::RadioButton* r : {&d.RadioButtonX, &d.RadioButtonY, &d.RadioButtonZ, &d.RadioButtonXx, &d.RadioButtonYy,
                               &d.RadioButtonZz})
      if (r->Visible()) widoczne.push_back(r->Caption());
    wybrana = d.SkladowaObwiedni;
    d.RadioButtonZz.Click();
    d.SpeedButtonWarMax.Click();
    d.SpeedButtonWarMin.Click();
    d.SpeedButtonMax.Click();
    d.ButtonOK.Click();
  };
  f->Prety->OdczytySW.Click();
  Kliknij(SrodekPrzesla1());
  ASSERT_EQ(okna, 1) << (wiadomosci.empty() ? "" : wiadomosci[0].tekst);
  EXPECT_EQ(tytul, "Obwiednia (ne=1)");
  EXPECT_EQ(widoczne, (std::vector<std::string>{"T", "Mg"}));
  EXPECT_EQ(wybrana, 2);
  ASSERT_EQ(listy.size(), 3u);
  // The maximum: one line per case and the sum.
  const TLista& mx = listy[0];
  EXPECT_EQ(mx.Tytul, "Siły wewnętrzne dla MAX");
  EXPECT_EQ(std::vector<std::string>(mx.Naglowki.begin(), mx.Naglowki.begin() + mx.LiczbaKolumn),
            (std::vector<std::string>{"Nr", " Mg[kNm]", " Mnoż.", " Oblicz.", " Atrybut"}));
  ASSERT_EQ(mx.Max.size(), 3u);
  const std::vector<double> g = Liczby(mx.Max[0], 0), z = Liczby(mx.Max[1], 0);
  ASSERT_GE(g.size(), 4u);
  ASSERT_GE(z.size(), 4u);
  EXPECT_EQ(g[0], 1);
  EXPECT_NEAR(g[1], 78.75, 0.01);
  EXPECT_NEAR(g[2], 1.1, 1e-6);
  EXPECT_NEAR(g[3], 86.625, 0.01);
  EXPECT_EQ(SlowaSkladnikiObwiedni(mx.Max[0]).back(), "Stały");
  EXPECT_EQ(z[0], 2);
  EXPECT_NEAR(z[1], 54, 0.01);
  EXPECT_NEAR(z[2], 1.4, 1e-6);
  EXPECT_NEAR(z[3], 75.6, 0.01);
  EXPECT_EQ(SlowaSkladnikiObwiedni(mx.Max[1]).back(), "Zmienny");
  const std::vector<std::string> suma = SlowaSkladnikiObwiedni(mx.Max[2]);
  ASSERT_EQ(suma.size(), 2u);
  EXPECT_EQ(suma[0], "Suma:");
  EXPECT_NEAR(TekstNaLiczbe(Stan().Liczby, suma[1]), 162.225, 0.01);
  // The minimum: the permanent case alone, no sum line.
  const TLista& mn = listy[1];
  EXPECT_EQ(mn.Tytul, "Siły wewnętrzne dla MIN");
  ASSERT_EQ(mn.Max.size(), 1u);
  const std::vector<double> m = Liczby(mn.Max[0], 0);
  ASSERT_GE(m.size(), 4u);
  EXPECT_EQ(m[0], 1);
  EXPECT_NEAR(m[2], 0.9, 1e-6);
  EXPECT_NEAR(m[3], 70.875, 0.01);
  // The variants of the maximum with their names and summation factors.
  const TLista& w = listy[2];
  EXPECT_EQ(w.Tytul, "Warianty dla MAX dla Mg");
  EXPECT_EQ(std::vector<std::string>(w.Naglowki.begin(), w.Naglowki.begin() + w.LiczbaKolumn),
            (std::vector<std::string>{"Nr", " Opis", " Mnożnik", "", " Atrybut"}));
  ASSERT_EQ(w.Max.size(), 2u);
  const std::vector<std::string> w1 = SlowaSkladnikiObwiedni(w.Max[0]), w2 = SlowaSkladnikiObwiedni(w.Max[1]);
  ASSERT_EQ(w1.size(), 4u);
  ASSERT_EQ(w2.size(), 4u);
  EXPECT_EQ((std::vector<std::string>{w1[0], w1[1], w1[3]}), (std::vector<std::string>{"1", "Stałe", "Stały"}));
  EXPECT_NEAR(TekstNaLiczbe(Stan().Liczby, w1[2]), 1.1, 1e-6);
  EXPECT_EQ((std::vector<std::string>{w2[0], w2[1], w2[3]}), (std::vector<std::string>{"2", "Użytkowe", "Zmienny"}));
  EXPECT_NEAR(TekstNaLiczbe(Stan().Liczby, w2[2]), 1.4, 1e-6);
  // The value lists advise on the envelope's values; the list of the
  // variants has no advice of its own.
  const std::vector<std::string> wartosci = {"Porada: Obwiednia/Lista wartości"};
  EXPECT_EQ(porady, (std::vector<std::vector<std::string>>{wartosci, wartosci, {}}));
}

// The window opens on the envelope's leading bar force that the task
// header keeps ("Wiodąca" of the bar-force menu), its button ticked; a
// leading force the read-out does not show (N, with only T and Mg read)
// gives way to the first shown, T; without a leading force T, the lowest
// shown of N, T, T.
TEST_F(SkladnikiObwiedni, WindowOpensOnTheLeadingComponentKeptInTheHeader) {
  ASSERT_NO_FATAL_FAILURE(Obwiednia());
  const struct {
    ui::MenuItem* wiodaca;
    int skladowa;
    ui::RadioButton TFormNumeryZ::*zaznaczony;
  } przypadki[] = {{&f->Prety->ZginaObw, 6, &TFormNumeryZ::RadioButtonZz},
                   {&f->Prety->TnacaObw, 2, &TFormNumeryZ::RadioButtonY},
                   {&f->Prety->OsiowaObw, 2, &TFormNumeryZ::RadioButtonY},
                   {&f->Prety->OsobnoObw, 2, &TFormNumeryZ::RadioButtonY}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wiodaca->Name());
    f->SpeedButtonSily.Click();
    p.wiodaca->Click();
    ASSERT_EQ(Stan().BiezacyWariant, 0);
    int okna = 0, wybrana = -1;
    std::vector<std::string> zaznaczone;
    akcje["TFormNumeryZ"] = [&](ui::Form& forma) {
      auto& d = static_cast<TFormNumeryZ&>(forma);
      ++okna;
      wybrana = d.SkladowaObwiedni;
      for (ui::RadioButton* r : {&d.RadioButtonX, &d.RadioButtonY, &d.RadioButtonZ, &d.RadioButtonXx,
                                 &d.RadioButtonYy, &d.RadioButtonZz})
        if (r->Checked()) zaznaczone.push_back(r->Caption());
      EXPECT_TRUE((d.*p.zaznaczony).Checked());
      d.ButtonOK.Click();
    };
    f->Prety->OdczytySW.Click();
    Kliknij(SrodekPrzesla1());
    f->SpeedButtonZakoncz.Click();
    ASSERT_EQ(okna, 1) << (wiadomosci.empty() ? "" : wiadomosci[0].tekst);
    EXPECT_EQ(wybrana, p.skladowa);
    EXPECT_EQ(zaznaczone, std::vector<std::string>{p.skladowa == 6 ? "Mg" : "T"});
  }
}

// Saved through "Zapisz", the envelope's value list and the list of the
// variants of its maximum name the envelope under their captions: by
// summation, design values (the permanent case counted by 1.1 above).
TEST_F(SkladnikiObwiedni, SavedValueListsNameTheEnvelopeUnderTheirCaptions) {
  ASSERT_NO_FATAL_FAILURE(Obwiednia());
  std::vector<std::string> podpisy;
  akcje["TFormListy"] = [this, &podpisy](ui::Form& forma) {
    auto& l = static_cast<TFormListy&>(forma);
    podpisy.push_back(PodpisZapisanejListy(l, (folder_ / ("lista" + std::to_string(podpisy.size()))).string()));
    l.ButtonOK.Click();
  };
  akcje["TFormNumeryZ"] = [](ui::Form& forma) {
    auto& d = static_cast<TFormNumeryZ&>(forma);
    d.RadioButtonZz.Click();
    d.SpeedButtonWarMax.Click();
    d.SpeedButtonMax.Click();
    d.ButtonOK.Click();
  };
  f->Prety->OdczytySW.Click();
  Kliknij(SrodekPrzesla1());
  EXPECT_EQ(podpisy, (std::vector<std::string>{"Siły wewnętrzne dla MAX; obwiednia przez sumowanie (obliczeniowe)",
                                               "Warianty dla MAX dla Mg; obwiednia przez sumowanie (obliczeniowe)"}));
}

// "Nie pokazuj tego okna" clears "Składniki obwiedni" of the bar-force
// read-out: the next read-out opens no window. Two bars read at a node
// open none either.
TEST_F(SkladnikiObwiedni, NotShowingTheWindowAgainAndTwoBarsOpenNoWindow) {
  ASSERT_NO_FATAL_FAILURE(Obwiednia());
  int okna = 0;
  akcje["TFormNumeryZ"] = [&](ui::Form& forma) {
    auto& d = static_cast<TFormNumeryZ&>(forma);
    ++okna;
    d.CheckBoxNie.Click();
    d.ButtonOK.Click();
  };
  f->Prety->OdczytySW.Click();
  Kliknij(SrodekPrzesla1());
  ASSERT_EQ(okna, 1);
  EXPECT_EQ(Stan().Listy.OpcjeOdczytuSil.Pole(15), 0);
  f->SpeedButtonZakoncz.Click();
  // The dialog as the user leaves it: the choice kept.
  akcje["TFormOdczytSW"] = [](ui::Form& forma) { static_cast<TFormOdczytSW&>(forma).ButtonOK.Click(); };
  f->Prety->OdczytySW.Click();
  Kliknij(SrodekPrzesla1());
  EXPECT_EQ(okna, 1);
  f->SpeedButtonZakoncz.Click();
  // With the box ticked again, a node of two bars reads two places.
  Stan().Listy.OpcjeOdczytuSil.Pole(15) = 1;
  f->Prety->OdczytySW.Click();
  Kliknij(Wezel(2));
  EXPECT_EQ(okna, 1);
}


// Under "Automat wg EN" (γG = 1.35, ξ = 0.85, γQ = 1.5, ψ0 = 0.7) the
// maximum of Mg at the middle of span 1 is the greater of
// 6.10a: 1.35·78.75 + 1.5·0.7·54 = 163.0125 and
// 6.10b: 0.85·1.35·78.75 + 1.5·54 = 171.3656 kNm: 6.10b, with the
// variable case leading. The value list gives each case's factor, the sum
// and the equation; the variant list writes the factors as γ and ξ or ψ0.
TEST_F(SkladnikiObwiedni, EnEnvelopeNamesTheEquationAndTheLeadingAction) {
  ASSERT_NO_FATAL_FAILURE(ObwiedniaEN());
  bool dla = true;
  akcje["TFormNumeryZ"] = [&](ui::Form& forma) {
    auto& d = static_cast<TFormNumeryZ&>(forma);
    // One force read: no choice of forces.
    dla = d.GroupBoxDla.Visible();
    d.SpeedButtonWarMax.Click();
    d.SpeedButtonMax.Click();
    d.ButtonOK.Click();
  };
  wiadomosci.clear();
  f->Prety->OdczytySW.Click();
  Kliknij(SrodekPrzesla1());
  ASSERT_EQ(listy.size(), 2u) << (wiadomosci.empty() ? "" : wiadomosci[0].tekst);
  EXPECT_FALSE(dla);
  const TLista& l = listy[0];
  ASSERT_EQ(l.Max.size(), 5u);
  const std::vector<double> g = Liczby(l.Max[0], 0), z = Liczby(l.Max[1], 0);
  ASSERT_GE(g.size(), 4u);
  ASSERT_GE(z.size(), 4u);
  EXPECT_EQ(g[0], 1);
  EXPECT_NEAR(g[2], 0.85 * 1.35, 0.001);  // four digits
  EXPECT_NEAR(g[3], 0.85 * 1.35 * 78.75, 0.01);
  EXPECT_EQ(z[0], 2);
  EXPECT_NEAR(z[2], 1.5, 1e-6);
  EXPECT_NEAR(z[3], 81, 0.01);
  const std::vector<std::string> wiodacy = SlowaSkladnikiObwiedni(l.Max[1]);
  EXPECT_EQ(wiodacy.back(), "Wiodący");
  EXPECT_NEAR(TekstNaLiczbe(Stan().Liczby, SlowaSkladnikiObwiedni(l.Max[2]).back()), 171.3656, 0.01);
  EXPECT_EQ(l.Max[3], "");
  EXPECT_EQ(l.Max[4], "  Wg wzoru 6.10b");
  // The variants: 1.35*0.85 for the permanent case, 1.5 alone for the
  // leading one.
  const TLista& w = listy[1];
  ASSERT_EQ(w.Max.size(), 4u);
  EXPECT_EQ(SlowaSkladnikiObwiedni(w.Max[0]), (std::vector<std::string>{"1", "Stałe", "1,35*0,85", "Stały"}));
  EXPECT_EQ(SlowaSkladnikiObwiedni(w.Max[1]), (std::vector<std::string>{"2", "Użytkowe", "1,5", "Zmienny", "Wiodący"}));
  EXPECT_EQ(w.Max[3], "  Wg wzoru 6.10b");
}

// "Składniki obwiedni" of the reactions at the middle support (node 2) by
// summation; the beam lies along X with Y up, so the support holds RY. By
// statics of the two-span beam: case 1 R2 = 5qL/4 =
// 262.5 kN, case 2 (span 1 only) R2 = pL - R1 - R3 = 96 - 42 + 6 = 60 kN,
// both upward. The maximum of RY takes both cases by 1.1 and 1.4:
// 288.75 + 84 = 372.75 kN; the minimum the permanent case alone by 0.9:
// 236.25 kN.
TEST_F(SkladnikiObwiedni, ReactionOfTheMiddleSupportIsMadeOfBothCases) {
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  f->SpeedButtonObwiednia.Click();
  if (!f->Warianty->SumujObw.Checked()) f->Warianty->ZmienTrybObwiedni(f->Warianty->SumujObw);
  f->SpeedButtonReakcje.Click();
  akcje["TFormOdczytR"] = [](ui::Form& forma) {
    auto& d = static_cast<TFormOdczytR&>(forma);
    for (ui::CheckBox* c : {&d.CheckBoxX, &d.CheckBoxY, &d.CheckBoxZ, &d.CheckBoxXx, &d.CheckBoxYy, &d.CheckBoxZz})
      c->SetChecked(c == &d.CheckBoxY);
    ASSERT_TRUE(d.RadioButtonZm.Visible());
    d.RadioButtonZm.Click();
    d.ButtonOK.Click();
  };
  int okna = 0;
  std::string tytul;
  std::vector<std::string> widoczne;
  akcje["TFormNumeryZ"] = [&](ui::Form& forma) {
    auto& d = static_cast<TFormNumeryZ&>(forma);
    ++okna;
    tytul = d.Caption();
    for (ui::RadioButton* r : {&d.RadioButtonX, &d.RadioButtonY, &d.RadioButtonZ, &d.RadioButtonXx, &d.RadioButtonYy,
                               &d.RadioButtonZz})
      if (r->Visible()) widoczne.push_back(r->Caption());
    EXPECT_EQ(d.SkladowaObwiedni, 2);
    d.SpeedButtonWarMax.Click();
    d.SpeedButtonWarMin.Click();
    d.SpeedButtonMax.Click();
    d.ButtonOK.Click();
  };
  f->OdczytReakcji.Click();
  const ui::TPoint w2 = Wezel(2);
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, w2.X - 4, w2.Y - 4);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, w2.X + 4, w2.Y + 4);
  ASSERT_EQ(okna, 1) << (wiadomosci.empty() ? "" : wiadomosci[0].tekst);
  EXPECT_EQ(tytul, "Obwiednia");
  EXPECT_EQ(widoczne, std::vector<std::string>{"RY"});
  ASSERT_EQ(listy.size(), 3u);
  const TLista& mx = listy[0];
  EXPECT_EQ(mx.Tytul, "Reakcje dla MAX");
  EXPECT_EQ(std::vector<std::string>(mx.Naglowki.begin(), mx.Naglowki.begin() + mx.LiczbaKolumn),
            (std::vector<std::string>{"Nr", " RY[kN]", "Mnoż.", "Oblicz.", "Atrybut"}));
  ASSERT_EQ(mx.Max.size(), 3u);
  const std::vector<double> g = Liczby(mx.Max[0], 0), z = Liczby(mx.Max[1], 0);
  ASSERT_GE(g.size(), 4u);
  ASSERT_GE(z.size(), 4u);
  EXPECT_EQ(g[0], 1);
  EXPECT_NEAR(g[1], 262.5, 0.01);
  EXPECT_NEAR(g[2], 1.1, 1e-6);
  EXPECT_NEAR(g[3], 288.75, 0.01);
  EXPECT_EQ(z[0], 2);
  EXPECT_NEAR(z[1], 60, 0.01);
  EXPECT_NEAR(z[3], 84, 0.01);
  const std::vector<std::string> suma = SlowaSkladnikiObwiedni(mx.Max[2]);
  ASSERT_EQ(suma.size(), 3u);
  EXPECT_EQ(suma[0], "Suma:");
  EXPECT_NEAR(TekstNaLiczbe(Stan().Liczby, suma[1]), 372.75, 0.01);
  EXPECT_EQ(suma[2], "kN");
  const TLista& mn = listy[1];
  EXPECT_EQ(mn.Tytul, "Reakcje dla MIN");
  ASSERT_EQ(mn.Max.size(), 1u);
  const std::vector<double> m = Liczby(mn.Max[0], 0);
  ASSERT_GE(m.size(), 4u);
  EXPECT_NEAR(m[3], 236.25, 0.01);
  EXPECT_EQ(listy[2].Tytul, "Warianty dla MAX");
  EXPECT_EQ(listy[2].Max.size(), 2u);
}

// "Składniki obwiedni" of the displacements at the end support (node 1) in
// the characteristic values the deflections open with: the turn about Z
// of the two-span beam (along X, Y up), EI = 30 GPa · 0.30·0.50³/12 = 93750 kNm², is by
// the three-moment equation qL³/48EI = 0.096257° in case 1 and
// pL³/32EI = 0.066005° in case 2, the same way; the summed maximum of
// characteristic values takes both with the factor 1 (0.162262°), the
// minimum the permanent case alone. Shear strains of the deep beam may add
// a little: 3 %.
TEST_F(SkladnikiObwiedni, TurnAtTheEndSupportIsMadeOfBothCasesWithoutFactors) {
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  f->SpeedButtonObwiednia.Click();
  if (!f->Warianty->SumujObw.Checked()) f->Warianty->ZmienTrybObwiedni(f->Warianty->SumujObw);
  // The deflections entered anew, in characteristic values.
  f->SpeedButtonReakcje.Click();
  f->SpeedButtonUgiecia.Click();
  ASSERT_TRUE(Stan().Menu.CharakterObw);
  akcje["TFormOdczytU"] = [](ui::Form& forma) {
    auto& d = static_cast<TFormOdczytU&>(forma);
    for (ui::CheckBox* c : {&d.CheckBoxX, &d.CheckBoxY, &d.CheckBoxZ, &d.CheckBoxXx, &d.CheckBoxYy, &d.CheckBoxZz})
      if (c->Visible()) c->SetChecked(c == &d.CheckBoxZz);
    ASSERT_TRUE(d.RadioButtonZmienne.Visible());
    d.RadioButtonZmienne.SetChecked(true);
    d.ButtonOK.Click();
  };
  int okna = 0;
  akcje["TFormNumeryZ"] = [&](ui::Form& forma) {
    auto& d = static_cast<TFormNumeryZ&>(forma);
    ++okna;
    EXPECT_FALSE(d.GroupBoxDla.Visible());
    EXPECT_EQ(d.SkladowaObwiedni, 6);
    d.SpeedButtonWarMax.Click();
    d.SpeedButtonWarMin.Click();
    d.ButtonOK.Click();
  };
  f->MenuUgiec->OdczytyUgiec.Click();
  const ui::TPoint w1 = Wezel(1);
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, w1.X - 4, w1.Y - 4);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, w1.X + 4, w1.Y + 4);
  ASSERT_EQ(okna, 1) << (wiadomosci.empty() ? "" : wiadomosci[0].tekst);
  ASSERT_EQ(listy.size(), 2u);
  const double EI = 3e7 * 0.30 * 0.125 / 12;
  const double t1 = qSkladnikiObwiedni * 216 / (48 * EI) * 180 / M_PI, t2 = pSkladnikiObwiedni * 216 / (32 * EI) * 180 / M_PI;
  // The side that holds both is the side of the turn's sign.
  const TLista& a = listy[0];
  const TLista& b = listy[1];
  EXPECT_EQ(a.Tytul, "Ugięcia dla MAX");
  EXPECT_EQ(std::vector<std::string>(a.Naglowki.begin(), a.Naglowki.begin() + a.LiczbaKolumn),
            (std::vector<std::string>{"Nr", " Zz[°]", " Mnoż.", " Oblicz.", " Atrybut"}));
  const TLista& obie = a.Max.size() == 3u ? a : b;
  const TLista& jedna = a.Max.size() == 3u ? b : a;
  ASSERT_EQ(obie.Max.size(), 3u);
  ASSERT_EQ(jedna.Max.size(), 1u);
  const std::vector<double> g = Liczby(obie.Max[0], 0), z = Liczby(obie.Max[1], 0);
  ASSERT_GE(g.size(), 4u);
  ASSERT_GE(z.size(), 4u);
  EXPECT_NEAR(std::fabs(g[1]), t1, 0.03 * t1);
  EXPECT_NEAR(g[2], 1.0, 1e-9);
  EXPECT_NEAR(std::fabs(z[1]), t2, 0.03 * t2);
  EXPECT_GT(g[1] * z[1], 0) << "both cases turn the end the same way";
  EXPECT_NEAR(TekstNaLiczbe(Stan().Liczby, SlowaSkladnikiObwiedni(obie.Max[2])[1]), g[1] + z[1], 2e-5);
  EXPECT_NEAR(Liczby(jedna.Max[0], 0).at(3), g[1], 1e-5);
}

// Under "Wybór ze stałych" the bar-force read-out with "Nr.ekstremum" at
// the middle of span 1 lists the variant of each extreme. The choice is
// among the permanent variants alone, each one an alternative: here case 1
// is the only one, so it makes the maximum and the minimum of T and of Mg,
// and the variable case 2 (which would give the other extreme of T and of
// Mg on its own) is named nowhere.
TEST_F(SkladnikiObwiedni, ChoiceAmongPermanentCasesNamesTheVariantOfEachExtreme) {
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  // One permanent case: "Wybór ze stałych" is not offered (choosing it
  // would fall back to summation); a task that keeps the mode in its
  // header opens the envelope in it.
  BajtNaglowka(Stan().NaglowekZadania, OgTrybObwiedni) = ObwWyborStalych;
  f->SpeedButtonObwiednia.Click();
  ASSERT_TRUE(Stan().Menu.WyborObw);
  ASSERT_TRUE(Stan().Menu.RazemObw);
  f->SpeedButtonSily.Click();
  f->Prety->MomZg.Click();
  akcje["TFormOdczytSW"] = [](ui::Form& forma) {
    auto& d = static_cast<TFormOdczytSW&>(forma);
    for (ui::CheckBox* c : {&d.CheckBoxX, &d.CheckBoxY, &d.CheckBoxZ, &d.CheckBoxXx, &d.CheckBoxYy, &d.CheckBoxZz})
      c->SetChecked(c == &d.CheckBoxY || c == &d.CheckBoxZz);
    ASSERT_EQ(d.RadioButtonZmienne.Caption(), "Nr.ekstremum");
    d.RadioButtonZmienne.Click();
    d.ButtonOK.Click();
  };
  f->Prety->OdczytySW.Click();
  Kliknij(SrodekPrzesla1());
  ASSERT_EQ(listy.size(), 1u) << (wiadomosci.empty() ? "" : wiadomosci[0].tekst);
  const TLista& l = listy[0];
  EXPECT_EQ(l.Tytul, "Numery wariantów zmiennych (MAX/MIN)");
  EXPECT_TRUE(l.DwieListy);
  ASSERT_EQ(l.Max.size(), 2u);
  ASSERT_EQ(l.Min.size(), 2u);
  auto numer = [](const std::string& linia) {
    const std::vector<std::string> s = SlowaSkladnikiObwiedni(linia);
    return s.size() >= 2 ? s[0] + " " + s[1] : linia;
  };
  EXPECT_EQ(numer(l.Max[0]), "T 1");
  EXPECT_EQ(numer(l.Max[1]), "Mg 1");
  EXPECT_EQ(numer(l.Min[0]), "T 1");
  EXPECT_EQ(numer(l.Min[1]), "Mg 1");
}

// "Nowy wariant" of the maximum of Mg at the middle of span 1 (summation):
// an added variant of case 1 by 1.1 and case 2 by 1.4, whose own Mg there
// is the envelope's maximum, 86.625 + 75.6 = 162.225 kNm. The window goes
// on showing the envelope.
TEST_F(SkladnikiObwiedni, NewVariantOfTheMaximumGivesTheEnvelopeValue) {
  ASSERT_NO_FATAL_FAILURE(Obwiednia());
  std::vector<std::string> mnozniki;
  std::string opis;
  akcje["TFormNowy"] = [&](ui::Form& forma) {
    auto& d = static_cast<TFormNowy&>(forma);
    EXPECT_FALSE(d.SpeedButtonAll.Visible());
    // One design button, "Obliczeniowe", at the middle of the places of
    // (+) and (-): halfway between "Charakterystyczne" and "(6.10a)" of
    // the column of equally spaced buttons.
    EXPECT_EQ(d.RadioButtonOblPl.Caption(), "Obliczeniowe");
    EXPECT_FALSE(d.RadioButtonOblMi.Visible() || d.RadioButtonENa.Visible() || d.RadioButtonENb.Visible());
    EXPECT_NEAR(d.RadioButtonOblPl.Top(), (d.RadioButtonChar.Top() + d.RadioButtonENa.Top()) / 2.0, 1.0);
    for (int i = 0; i < d.ListBoxMn.Items().Count(); ++i) mnozniki.push_back(d.ListBoxMn.Items()[i]);
    opis = d.EditOpis.Text();
    d.ButtonOK.Click();
  };
  akcje["TFormNumeryZ"] = [&](ui::Form& forma) {
    auto& d = static_cast<TFormNumeryZ&>(forma);
    d.RadioButtonZz.Click();
    ASSERT_TRUE(d.SpeedButtonNowyMax.Enabled());
    d.SpeedButtonNowyMax.Click();
    EXPECT_EQ(Stan().BiezacyWariant, 0);
    d.ButtonOK.Click();
  };
  f->Prety->OdczytySW.Click();
  Kliknij(SrodekPrzesla1());
  ASSERT_EQ(mnozniki.size(), 2u);
  EXPECT_NEAR(TekstNaLiczbe(Stan().Liczby, mnozniki[0]), 1.1, 1e-9);
  EXPECT_NEAR(TekstNaLiczbe(Stan().Liczby, mnozniki[1]), 1.4, 1e-9);
  EXPECT_EQ(opis, "1+2 (Obl.)");
  Wyniki& w = Stan();
  ASSERT_EQ(w.LiczbaDodanych(), 1);
  w.BiezacyWariant = 3;
  Sily6 A{}, B{};
  ASSERT_TRUE(SilyPretaWzdluz(Stan(), 1, 0.5, A, B));
  EXPECT_NEAR(std::fabs(A[5]), 162.225, 0.01);
}

// "Składniki obwiedni" of the bar stresses at the middle of span 1 by
// summation, with the corners of the 0.30 x 0.50 section as its stress
// points: W = 0.30·0.50²/6 = 0.0125 m³, so case 1 gives 78.75/0.0125 =
// 6.3 MPa and case 2 54/0.0125 = 4.32 MPa at the tensioned fibre; the
// maximum takes both by 1.1 and 1.4: 6.93 + 6.048 = 12.978 MPa.
TEST_F(SkladnikiObwiedni, StressOfTheTensionedFibreIsMadeOfBothCases) {
  f.reset();
  ASSERT_NO_FATAL_FAILURE(PunktyNaprezen());
  f = OtworzOkno(folder_);
  Stan().NaglowekZadania.MiejscaListy = 5;
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  f->SpeedButtonObwiednia.Click();
  if (!f->Warianty->SumujObw.Checked()) f->Warianty->ZmienTrybObwiedni(f->Warianty->SumujObw);
  f->LabelNaprezeniaClick();
  ASSERT_TRUE(Stan().Warstwa.NaprezeniaPretow);
  OdczytNormalnychZmiennych();
  std::string tytul;
  akcje["TFormNumeryZ"] = [&](ui::Form& forma) {
    auto& d = static_cast<TFormNumeryZ&>(forma);
    tytul = d.Caption();
    EXPECT_FALSE(d.GroupBoxDla.Visible()) << "one component read";
    d.SpeedButtonWarMax.Click();
    d.ButtonOK.Click();
  };
  f->Prety->OdczytSB.Click();
  Kliknij(SrodekPrzesla1());
  EXPECT_EQ(tytul, "Obwiednia");
  ASSERT_EQ(listy.size(), 1u) << (wiadomosci.empty() ? "" : wiadomosci[0].tekst);
  const TLista& mx = listy[0];
  EXPECT_EQ(mx.Tytul, "Naprężenia dla MAX");
  EXPECT_EQ(std::vector<std::string>(mx.Naglowki.begin(), mx.Naglowki.begin() + mx.LiczbaKolumn),
            (std::vector<std::string>{"Nr", " [MPa]", " Mnoż.", " Oblicz.", " Atrybut"}));
  ASSERT_EQ(mx.Max.size(), 3u);
  const std::vector<double> g = Liczby(mx.Max[0], 0), z = Liczby(mx.Max[1], 0);
  ASSERT_GE(g.size(), 4u);
  ASSERT_GE(z.size(), 4u);
  EXPECT_NEAR(g[1], 6.3, 0.001);
  EXPECT_NEAR(g[3], 6.93, 0.001);
  EXPECT_NEAR(z[1], 4.32, 0.001);
  EXPECT_NEAR(z[3], 6.048, 0.001);
  EXPECT_NEAR(TekstNaLiczbe(Stan().Liczby, SlowaSkladnikiObwiedni(mx.Max[2]).back()), 12.978, 0.001);
}

// The reaction value list of a support carrying a column: the weight,
// 30 kN by its factor 1.2, is a line of its own marked "*" and enters the
// sum: 1.1·262.5 + 1.4·60 + 1.2·30 = 408.75 kN; the list ends with the
// mark's key.
TEST(ListaSkladnikowReakcji, ColumnWeightIsALineOfItsOwnInTheSum) {
  NowyStan();
  Wyniki& w = Stan();
  w.Menu.SumujObw = true;
  w.AtrybutyWariantow = {1, 2};
  w.MnoznikiDodatnie = {1.1, 1.4};
  w.MnoznikiUjemne = {0.9, 1.4};
  w.MnoznikiDynamiczne = {1, 1};
  w.NaglowekZadania.MiejscaListy = 3;
  TLista l;
  BudujListeSkladnikowReakcji(w, {1, 2}, {262.5, 60}, 3, true, false, l, 30, 1.2);
  ASSERT_EQ(l.Max.size(), 5u);
  EXPECT_EQ(SlowaSkladnikiObwiedni(l.Max[2]).at(0), "*");
  EXPECT_NEAR(TekstNaLiczbe(w.Liczby, SlowaSkladnikiObwiedni(l.Max[2]).at(3)), 36, 1e-9);
  const std::vector<std::string> suma = SlowaSkladnikiObwiedni(l.Max[3]);
  ASSERT_EQ(suma.size(), 3u);
  EXPECT_NEAR(TekstNaLiczbe(w.Liczby, suma[1]), 408.75, 1e-9);
  EXPECT_EQ(suma[2], "kN");
  EXPECT_EQ(l.Max[4], "  * - ciężar słupa");
  // Another component takes no weight.
  BudujListeSkladnikowReakcji(w, {1, 2}, {262.5, 60}, 1, true, false, l, 30, 1.2);
  EXPECT_EQ(l.Max.size(), 3u);
}

// The EN envelope of five cases with an exclusion group, against every
// admissible combination enumerated here. By three moments, at the middle
// of span 1 a load w on both spans gives M = 2.25·w, on span 1 alone
// 3.375·w, on span 2 alone −1.125·w: G1 45, G2 −11.25, Q1 54, Q2 −13.5,
// Q3 18 kNm. A combination takes the permanent cases together (one
// source), unfavourable (γG = 1.35 by 6.10a, ξ·γG = 0.85·1.35 by 6.10b) or
// favourable (1.0), any variable cases but not Q1 and Q3 together, by
// γQ·ψ0 = 1.5·0.7, one of them leading by γQ under 6.10b. So the maximum
// is 6.10b, G unfavourable with Q1 leading (Q3 shut out by Q1):
// 1.1475·33.75 + 81 = 119.728 kNm (Q1 and Q3 together would give 138.6);
// the minimum 6.10b, G favourable with Q2 leading: 33.75 − 20.25 = 13.5.
class SkladnikiPieciuPrzypadkow : public SkladnikiObwiedni {
 protected:
  SkladnikiPieciuPrzypadkow() { piecPrzypadkow_ = true; }
  struct Kombinacja {
    double wartosc = 0;
    bool wzor610a = true;
    std::map<int, double> czynniki;  // case -> factor, the cases taken
    int wiodacy = 0;
  };
  // The greatest (maks) or least combination by brute force.
  static Kombinacja Skrajna(bool maks) {
    const double m[5] = {45, -11.25, 54, -13.5, 18};
    const double gG = 1.35, ksi = 0.85, gQ = 1.5, psi = 0.7;
    Kombinacja best;
    best.wartosc = maks ? -1e30 : 1e30;
    for (int wzor = 0; wzor < 2; ++wzor)
      for (int stale = 0; stale < 2; ++stale)
        for (int zmienne = 0; zmienne < 8; ++zmienne) {
          const bool q1 = zmienne & 1, q3 = zmienne & 4;
          if (q1 && q3) continue;  // the exclusion group
          std::vector<int> wiodace = {0};
          if (wzor == 1)
            for (int k = 0; k < 3; ++k)
              if (zmienne & (1 << k)) wiodace.push_back(3 + k);
          for (int wiodacy : wiodace) {
            Kombinacja k;
            k.wzor610a = wzor == 0;
            k.wiodacy = wiodacy;
            for (int g = 0; g < 2; ++g)
              k.czynniki[g + 1] = stale == 1 ? 1.0 : (wzor == 0 ? gG : ksi * gG);
            for (int q = 0; q < 3; ++q)
              if (zmienne & (1 << q)) k.czynniki[3 + q] = (3 + q == wiodacy) ? gQ : gQ * psi;
            for (auto [c, f] : k.czynniki) k.wartosc += f * m[c - 1];
            if (maks ? k.wartosc > best.wartosc + 1e-9 : k.wartosc < best.wartosc - 1e-9) best = k;
          }
        }
    return best;
  }
};

TEST_F(SkladnikiPieciuPrzypadkow, EnEnvelopeWithAnExclusionGroupIsTheBestAdmissibleCombination) {
  if (!f->Warianty->RazemObw.Checked()) f->Warianty->RazemObw.Click();
  ASSERT_NO_FATAL_FAILURE(ObwiedniaEN());
  akcje["TFormNumeryZ"] = [](ui::Form& forma) {
    auto& d = static_cast<TFormNumeryZ&>(forma);
    d.SpeedButtonMax.Click();
    d.SpeedButtonWarMax.Click();
    d.SpeedButtonMin.Click();
    d.SpeedButtonWarMin.Click();
    d.ButtonOK.Click();
  };
  wiadomosci.clear();
  f->Prety->OdczytySW.Click();
  Kliknij(SrodekPrzesla1());
  ASSERT_EQ(listy.size(), 4u) << (wiadomosci.empty() ? "" : wiadomosci[0].tekst);
  f->SpeedButtonZakoncz.Click();
  Rysunek(*f).Clear();
  f->PaintBoxSzkicPaint();
  const std::vector<std::string> napisy = Rysunek(*f).Texts();
  // The read-out label "Mg=max/min kNm", to the printed tenth.
  double pokazane[2] = {1e30, 1e30};
  for (const std::string& t : napisy)
    if (t.rfind("Mg=", 0) == 0) {
      const std::size_t kreska = t.find('/'), spacja = t.find(' ');
      ASSERT_NE(kreska, std::string::npos) << t;
      pokazane[0] = TekstNaLiczbe(Stan().Liczby, t.substr(3, kreska - 3));
      pokazane[1] = TekstNaLiczbe(Stan().Liczby, t.substr(kreska + 1, spacja - kreska - 1));
    }
  for (int strona = 0; strona < 2; ++strona) {
    const bool maks = strona == 0;
    SCOPED_TRACE(maks ? "MAX" : "MIN");
    const Kombinacja k = Skrajna(maks);
    const auto lista = [&](const std::string& tytul) -> const TLista& {
      for (const TLista& x : listy)
        if (x.Tytul == tytul) return x;
      ADD_FAILURE() << "no list " << tytul;
      return listy[0];
    };
    const TLista& l = lista(maks ? "Siły wewnętrzne dla MAX" : "Siły wewnętrzne dla MIN");
    const TLista& w = lista(maks ? "Warianty dla MAX" : "Warianty dla MIN");
    // Value list: a line per case taken (number, characteristic, factor,
    // design value, attribute), the sum, an empty line and the equation.
    const std::size_t n = k.czynniki.size();
    ASSERT_EQ(l.Max.size(), n + 3) << ::testing::PrintToString(l.Max);
    std::map<int, double> czynniki;
    const double m[5] = {45, -11.25, 54, -13.5, 18};
    double suma = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const std::vector<double> x = Liczby(l.Max[i], 0);
      ASSERT_GE(x.size(), 4u) << l.Max[i];
      const int nr = static_cast<int>(x[0]);
      ASSERT_TRUE(nr >= 1 && nr <= 5) << l.Max[i];
      EXPECT_NEAR(x[1], m[nr - 1], 0.01) << l.Max[i];
      czynniki[nr] = x[2];
      EXPECT_NEAR(x[3], k.czynniki.count(nr) ? k.czynniki.at(nr) * m[nr - 1] : 0, 0.01) << l.Max[i];
      suma += x[3];
      const std::vector<std::string> slowa = SlowaSkladnikiObwiedni(l.Max[i]);
      EXPECT_EQ(slowa.back() == "Wiodący", nr == k.wiodacy) << l.Max[i];
    }
    ASSERT_EQ(czynniki.size(), k.czynniki.size());
    for (auto [c, fk] : k.czynniki) {
      ASSERT_TRUE(czynniki.count(c)) << "case " << c;
      EXPECT_NEAR(czynniki[c], fk, 0.0005) << "case " << c;  // four digits
    }
    const std::vector<std::string> s = SlowaSkladnikiObwiedni(l.Max[n]);
    ASSERT_EQ(s.at(0), "Suma:");
    const double sumaListy = TekstNaLiczbe(Stan().Liczby, s.at(1));
    EXPECT_NEAR(sumaListy, k.wartosc, 0.01);
    EXPECT_NEAR(sumaListy, suma, 0.01);
    EXPECT_EQ(l.Max[n + 2], k.wzor610a ? "  Wg wzoru 6.10a" : "  Wg wzoru 6.10b");
    // The envelope value shown on the picture.
    EXPECT_NEAR(pokazane[strona], k.wartosc, 0.05) << ::testing::PrintToString(napisy);
    // Variant list: the same cases, the conditional ones under their group.
    ASSERT_EQ(w.Max.size(), n + 2) << ::testing::PrintToString(w.Max);
    for (std::size_t i = 0; i < n; ++i) {
      const std::vector<std::string> slowa = SlowaSkladnikiObwiedni(w.Max[i]);
      ASSERT_GE(slowa.size(), 4u) << w.Max[i];
      const int nr = std::stoi(slowa[0]);
      EXPECT_TRUE(k.czynniki.count(nr)) << w.Max[i];
      EXPECT_EQ(slowa[1], "GGQQQ"[nr - 1] + std::string(1, "12123"[nr - 1])) << w.Max[i];
      if (nr == 3 || nr == 5) {
        EXPECT_EQ(std::vector<std::string>(slowa.begin() + 3, slowa.begin() + 5),
                  (std::vector<std::string>{"Warunk.", "1"})) << w.Max[i];
      }
      EXPECT_EQ(slowa.back() == "Wiodący", nr == k.wiodacy) << w.Max[i];
    }
    EXPECT_EQ(w.Max[n + 1], k.wzor610a ? "  Wg wzoru 6.10a" : "  Wg wzoru 6.10b");
  }
}

// "Sumy sił" lists each case's applied loads; the reaction list of all the
// supports of that case sums to them with the opposite sign (statics).
// "Nowy wariant" of the EN maximum names the variant by its cases (the
// brute-force best, 6.10b) with " (Obl.)" while no list of the envelope's
// values has been made; after "Lista wartości" of that maximum, which
// lists the bar force Mg, with its formula " (6.10b)".
TEST_F(SkladnikiPieciuPrzypadkow, NewVariantOfTheEnMaximumNamesItsFormulaAfterTheValueList) {
  ASSERT_NO_FATAL_FAILURE(ObwiedniaEN());
  std::vector<std::string> opisy;
  akcje["TFormNowy"] = [&](ui::Form& forma) {
    auto& d = static_cast<TFormNowy&>(forma);
    opisy.push_back(d.EditOpis.Text());
    d.SpeedButtonAnuluj.Click();
  };
  akcje["TFormNumeryZ"] = [](ui::Form& forma) {
    auto& d = static_cast<TFormNumeryZ&>(forma);
    d.SpeedButtonMax.Click();
    d.SpeedButtonNowyMax.Click();
    d.SpeedButtonWarMax.Click();
    d.SpeedButtonNowyMax.Click();
    d.ButtonOK.Click();
  };
  f->Prety->OdczytySW.Click();
  Kliknij(SrodekPrzesla1());
  const Kombinacja k = Skrajna(true);
  ASSERT_FALSE(k.wzor610a);
  std::string przypadki;
  for (auto [c, fk] : k.czynniki) przypadki += (przypadki.empty() ? "" : "+") + std::to_string(c);
  EXPECT_EQ(opisy, (std::vector<std::string>{przypadki + " (Obl.)", przypadki + " (6.10b)"}));
  EXPECT_EQ(Stan().LiczbaDodanych(), 0);
}

TEST_F(SkladnikiPieciuPrzypadkow, LoadSumsOfEachCaseAreBalancedByTheReactionSums) {
  const double obciazenia[5][2] = {{0, -240}, {12, -60}, {0, -96}, {0, -102}, {0, -96}};
  f->SpeedButtonReakcje.Click();
  if (!f->Warianty->CharakterWar.Checked()) f->Warianty->CharakterWar.Click();
  f->Warianty->ListaSumSil.Click();
  ASSERT_EQ(listy.size(), 1u) << (wiadomosci.empty() ? "" : wiadomosci[0].tekst);
  ASSERT_EQ(listy[0].Max.size(), 5u);
  for (std::size_t k = 0; k < 5; ++k) {
    const std::vector<double> x = Liczby(listy[0].Max[k], 0);
    ASSERT_GE(x.size(), 3u) << listy[0].Max[k];
    EXPECT_EQ(x[0], static_cast<double>(k + 1));
    EXPECT_NEAR(x[1], obciazenia[k][0], 1e-3) << listy[0].Max[k];
    EXPECT_NEAR(x[2], obciazenia[k][1], 1e-3) << listy[0].Max[k];
  }
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    if (k > 1) f->UpDownNrWar.UserClick(ui::btNext);
    ASSERT_EQ(Stan().BiezacyWariant, k);
    listy.clear();
    f->ListaReakcji.Click();
    f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, 1, 1);
    f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, f->PaintBoxSzkic.Width() - 1, f->PaintBoxSzkic.Height() - 1);
    ASSERT_EQ(listy.size(), 1u);
    const TLista& l = listy[0];
    ASSERT_FALSE(l.Max.empty());
    // The last line: "Sumy" and the sums of RX and RY with their units.
    std::vector<std::string> sumy = SlowaSkladnikiObwiedni(l.Max.back());
    ASSERT_GE(sumy.size(), 3u) << l.Max.back();
    EXPECT_EQ(sumy[0], "Sumy");
    std::vector<double> r;
    for (std::size_t i = 1; i < sumy.size() && r.size() < 2; ++i) {
      std::string t = sumy[i];
      while (!t.empty() && std::isalpha(static_cast<unsigned char>(t.back()))) t.pop_back();
      if (!t.empty()) r.push_back(TekstNaLiczbe(Stan().Liczby, t));
    }
    ASSERT_EQ(r.size(), 2u) << l.Max.back();
    EXPECT_NEAR(r[0], -obciazenia[k - 1][0], 1e-3) << l.Max.back();
    EXPECT_NEAR(r[1], -obciazenia[k - 1][1], 1e-3) << l.Max.back();
    f->SpeedButtonZakoncz.Click();
  }
}

// Two permanent cases with the factors 1.0: q = 35 kN/m on both spans
// (case 1) and 100 kN/m on span 1 alone (case 2), the 0.30 x 0.50 section
// with its corners as stress points.
class SkladnikiStalych : public SkladnikiObwiedni {
 protected:
  SkladnikiStalych() {
    drugiStaly_ = true;
    p_ = 100;
  }
  static ui::TPoint NaPrecie2(double t) {
    const ui::TPoint a = Wezel(2), b = Wezel(3);
    return {static_cast<int>(std::lround(a.X + t * (b.X - a.X))), static_cast<int>(std::lround(a.Y + t * (b.Y - a.Y)))};
  }
  std::vector<std::string> Napisy() {
    Rysunek(*f).Clear();
    f->PaintBoxSzkicPaint();
    return Rysunek(*f).Texts();
  }
  static long Ile(const std::vector<std::string>& t, const std::string& s) { return std::count(t.begin(), t.end(), s); }
};

// The stress labels of the envelope chosen from the permanent cases with
// "Nr.ekstremum" name the case of the extreme normal stress (the section is
// symmetric: each case's greatest and least stress are ±|M|/W). By hand
// (three moments): at the middle of span 1 case 1 gives M = 78.75·3 −
// 17.5·9 = 78.75 kNm, case 2 (support moment −100·6²/16 = −225 kNm, end
// reaction 300 − 225/6 = 262.5 kN) M = 262.5·3 − 50·9 = 337.5 kNm: case 2
// makes both extremes. In span 2, 0.75 m from its end, case 1 gives
// 78.75·0.75 − 17.5·0.75² = 49.22 kNm, case 2 −225·0.75/6 = −28.125 kNm:
// case 1 makes both.
TEST_F(SkladnikiStalych, StressLabelsOfTheChoiceAmongPermanentCasesNameTheCaseOfTheExtreme) {
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  f->SpeedButtonObwiednia.Click();
  if (!f->Warianty->WyborObw.Checked()) f->Warianty->WyborObw.Click();
  ASSERT_TRUE(Stan().Menu.WyborObw);
  if (!f->Warianty->RazemObw.Checked()) f->Warianty->RazemObw.Click();
  f->LabelNaprezeniaClick();
  ASSERT_TRUE(Stan().Warstwa.NaprezeniaPretow);
  std::string podpis;
  OdczytNormalnychZmiennych(&podpis);
  akcje["TFormNumeryZ"] = [](ui::Form& forma) { static_cast<TFormNumeryZ&>(forma).ButtonOK.Click(); };
  f->Prety->OdczytSB.Click();
  Kliknij(SrodekPrzesla1());
  EXPECT_EQ(podpis, "Nr.ekstremum");
  ASSERT_EQ(Stan().Rysunek.MiejscaOdczytu.size(), 1u);
  std::vector<std::string> t = Napisy();
  EXPECT_EQ(Ile(t, "Max: 2"), 1) << Rysunek(*f).Listing();
  EXPECT_EQ(Ile(t, "Min: 2"), 1);
  EXPECT_EQ(Ile(t, "Max: 1") + Ile(t, "Min: 1"), 0);
  // The read-out of the next place replaces the first.
  f->Prety->OdczytSB.Click();
  Kliknij(NaPrecie2(7.0 / 8));
  ASSERT_EQ(Stan().Rysunek.MiejscaOdczytu.size(), 1u);
  t = Napisy();
  EXPECT_EQ(Ile(t, "Max: 1"), 1) << Rysunek(*f).Listing();
  EXPECT_EQ(Ile(t, "Min: 1"), 1);
  // "Tylko maximum" names the maximum's case alone.
  f->SpeedButtonObwiednia.Click();
  f->Warianty->MaxObw.Click();
  t = Napisy();
  EXPECT_EQ(Ile(t, "Max: 1"), 1) << Rysunek(*f).Listing();
  EXPECT_EQ(Ile(t, "Min: 1") + Ile(t, "Min: 2"), 0);
}

}  // namespace
}  // namespace qd6::wyniki::testy
