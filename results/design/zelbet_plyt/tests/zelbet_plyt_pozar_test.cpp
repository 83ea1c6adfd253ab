// "Zabezpieczenie pożarowe" of a slab place, driven as a user drives it:
// the class and the element chosen, the sides typed, OK; the axis
// distance and the class read back from the place's record. The expected
// distances are those of the code's tables for single-span slabs (a by
// the ratio of the sides on four edges), flat slabs and T-beams.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "results/design/zelbet_plyt/zelbet_plyt_dialogi.h"
#include "results/design/zelbet_plyt/zelbet_plyt_pozar.h"
#include "results/design/zelbet_plyt/zelbet_plyt_polecenie.h"
#include "zelbet_plyt_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

class PPozPlyty : public ZadanieZelbetowe {
 protected:
  void SetUp() override {
    ZadanieZelbetowe::SetUp();
    Stan().Sufler.FolderProgramu = folder_.string();
  }
  // The dialog on a fresh record of a slab h thick, answered by `akcja`;
  // the class index it leaves.
  int Dialog(double h, const std::function<void(TFormPPoz&)>& akcja) {
    Punkt(9, h, Sily{});
    Stan().ZelbetPlyt.WarunkiPPoz = TWarunkiPPoz{};
    akcje["TFormPPoz"] = [&](ui::Form& f) { akcja(static_cast<TFormPPoz&>(f)); };
    return WarunkiPPozMiejsca(Stan());
  }
  static void Boki(TFormPPoz& d, const char* dluzszy, const char* krotszy) {
    Wpisz(d.EditDluzszy, dluzszy);
    Wpisz(d.EditKrotszy, krotszy);
  }
  // The fire dialog answered for a one-way slab of 6 by 4 m of class index
  // `klasa` (0 R 30 .. 5 R 240).
  void JednokierunkowaSzescNaCztery(int klasa) {
    akcje["TFormPPoz"] = [klasa](ui::Form& f) {
      auto& d = static_cast<TFormPPoz&>(f);
      d.RadioButtonR[klasa].Click();
      d.RadioButtonPodparcie[0].Click();
      Boki(d, "6", "4");
      d.ButtonOK.Click();
    };
  }
};

// R 60 on a slab on four edges: a by the ratio of the sides, 1.5 and 2 of
// the middle row (15 mm), below it 10 mm, above it 20 mm.
TEST_F(PPozPlyty, JednopolowaNaCzterechKrawedziachWedlugProporcji) {
  struct Przypadek {
    const char *L, *B;
    int a;
  };
  for (const Przypadek& p : {Przypadek{"6", "4", 15}, {"6", "3", 15}, {"6,5", "3", 20}, {"5", "4", 10}}) {
    const int k = Dialog(0.2, [&](TFormPPoz& d) {
      EXPECT_TRUE(d.RadioButtonJednopolowe.Checked());
      EXPECT_TRUE(d.RadioButtonPodparcie[3].Checked());
      d.RadioButtonR[1].Click();
      Boki(d, p.L, p.B);
      d.ButtonOK.Click();
    });
    const TWarunkiPPoz& r = Stan().ZelbetPlyt.WarunkiPPoz;
    EXPECT_EQ(k, 2) << p.L << " x " << p.B;
    EXPECT_EQ(r.OdlegloscOsi, p.a) << p.L << " x " << p.B;
    EXPECT_EQ(r.Element, 1);
    EXPECT_EQ(r.Podparcie, 4);
    EXPECT_DOUBLE_EQ(r.GruboscMin, 0.08);
  }
  EXPECT_TRUE(wiadomosci.empty());
}

// Sides typed the wrong way round are swapped (3 x 6 is 6 x 3, ratio 2:
// 15 mm); one-way bars take the first row whatever the sides (R 90: 30).
TEST_F(PPozPlyty, ZamienioneBokiIJednokierunkowa) {
  EXPECT_EQ(Dialog(0.2,
                   [](TFormPPoz& d) {
                     d.RadioButtonR[1].Click();
                     Boki(d, "3", "6");
                     d.ButtonOK.Click();
                   }),
            2);
  EXPECT_EQ(Stan().ZelbetPlyt.WarunkiPPoz.OdlegloscOsi, 15);
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].tekst, "Zamieniono wymiary płyty");
  EXPECT_DOUBLE_EQ(Stan().ZelbetPlyt.WarunkiPPoz.DluzszyBok, 6);
  wiadomosci.clear();
  EXPECT_EQ(Dialog(0.2,
                   [](TFormPPoz& d) {
                     d.RadioButtonR[2].Click();
                     d.RadioButtonPodparcie[0].Click();
                     Boki(d, "6", "5");
                     d.ButtonOK.Click();
                   }),
            3);
  EXPECT_EQ(Stan().ZelbetPlyt.WarunkiPPoz.OdlegloscOsi, 30);
  EXPECT_EQ(Stan().ZelbetPlyt.WarunkiPPoz.Podparcie, 1);
}

// A 0.10 m slab for R 120 (hmin 0.12 m): the message with hmin, and the
// class dropped; a zero side keeps the dialog open until it is given.
TEST_F(PPozPlyty, ZaCienkaPlytaIZeroweWymiary) {
  EXPECT_EQ(Dialog(0.10,
                   [](TFormPPoz& d) {
                     d.RadioButtonR[3].Click();
                     Boki(d, "6", "0");
                     d.ButtonOK.Click();
                     EXPECT_EQ(d.GetModalResult(), ui::mrNone) << "stays open";
                     Boki(d, "6", "4");
                     d.ButtonOK.Click();
                   }),
            0);
  ASSERT_EQ(wiadomosci.size(), 2u);
  EXPECT_EQ(wiadomosci[0].tekst, "Nie mogą być zerowe wymiary");
  EXPECT_EQ(wiadomosci[1].tekst, "Za mała grubość płyty");
  EXPECT_EQ(wiadomosci[1].linia2, "hmin=0,12 m");
}

// A flat slab whose conditions are confirmed ("Tak" of PPoz2.rtf) takes
// the confirmed row (R 90: 25 mm, hmin 0.20 m); without the help file the
// choice falls back to the single-span slab, one-way.
TEST_F(PPozPlyty, PlytaSlupowaZPotwierdzeniemIBezPliku) {
  {
    std::ofstream(folder_ / "PPoz2.rtf") << "Warunki";
  }
  akcje["TFormPPozHelp"] = [](ui::Form& f) { f.SetModalResult(ui::mrOk); };
  EXPECT_EQ(Dialog(0.25,
                   [](TFormPPoz& d) {
                     d.RadioButtonR[2].Click();
                     d.RadioButtonSlupowe.Click();
                     EXPECT_FALSE(d.GroupBoxPodparcie.Visible());
                     d.ButtonOK.Click();
                   }),
            3);
  const TWarunkiPPoz& r = Stan().ZelbetPlyt.WarunkiPPoz;
  EXPECT_EQ(r.Element, 3);
  EXPECT_EQ(r.PlytaSlupowaSpelnia, 1);
  EXPECT_EQ(r.OdlegloscOsi, 25);
  std::filesystem::remove(folder_ / "PPoz2.rtf");
  Dialog(0.25, [](TFormPPoz& d) {
    d.RadioButtonSlupowe.Click();
    EXPECT_TRUE(d.RadioButtonJednopolowe.Checked());
    EXPECT_TRUE(d.RadioButtonPodparcie[0].Checked());
    d.SpeedButtonAnuluj.Click();
  });
  ASSERT_FALSE(wiadomosci.empty());
  EXPECT_EQ(wiadomosci.back().tekst, "Brak pliku:");
  EXPECT_EQ(Stan().ZelbetPlyt.WarunkiPPoz.Klasa, 0) << "Anuluj drops the class";
}

// T-beams of a slab of two thicknesses whose elements carry a rib of the
// width given (cm): the T-beam is offered with that width and is the
// starting choice. A continuous T-beam 0,25 m wide of R 90 takes a = 25 mm
// of the continuous table when PPoz3.rtf is confirmed, the simply
// supported row 0,12 m → 45 mm when it is not; 0,11 m of R 60 is below
// Bmin = 0,12 m: the dialog stays open and drops the class. Without a
// class the beam still keeps its kind and width.
TEST_F(PPozPlyty, BelkiTeowe) {
  {
    std::ofstream(folder_ / "PPoz3.rtf") << "Warunki";
  }
  struct Przypadek {
    int szerokosc;  // cm
    int klasa;      // R button, 0 R 30 .. 5 R 240; -1 none
    bool ciagla, potwierdzone;
    int wynik, a, element;
  };
  const Przypadek przypadki[] = {{25, 2, true, true, 3, 25, 5},
                                 {25, 2, true, false, 3, 45, 5},
                                 {11, 1, false, false, 0, 0, 4},
                                 {25, -1, false, false, 0, 0, 4}};
  for (const Przypadek& p : przypadki) {
    Zadanie(9, 2, 1, 1.0, 0.2, {Schemat("G", 1)}, {{Sily{}, Sily{}}});
    TBelkaWPlycie b{};
    b.Szerokosc = p.szerokosc;
    Zapisz("BLP", std::vector<TBelkaWPlycie>{b});
    Stan().ElementyPlaskie[1].Grubosc = 2;
    for (TElementPlaski& e : Stan().ElementyPlaskie) e.BelkaWPlycie = 1;
    Stan().ZelbetPlyt.WarunkiPPoz = TWarunkiPPoz{};
    akcje["TFormPPozHelp"] = [&p](ui::Form& f) { f.SetModalResult(p.potwierdzone ? ui::mrOk : ui::mrAbort); };
    wiadomosci.clear();
    bool belki = false, wybrane = false, otwarty = false;
    std::string szerokosc;
    akcje["TFormPPoz"] = [&](ui::Form& f) {
      auto& d = static_cast<TFormPPoz&>(f);
      belki = d.RadioButtonBelki.Visible();
      wybrane = d.RadioButtonBelki.Checked() && d.GroupBoxBelka.Visible();
      szerokosc = d.ComboBoxB.Text();
      if (p.klasa >= 0) d.RadioButtonR[p.klasa].Click();
      if (p.ciagla) d.RadioButtonCiagla.Click();
      d.ButtonOK.Click();
      otwarty = d.GetModalResult() == 0;
      if (otwarty) d.SpeedButtonAnuluj.Click();
    };
    const std::string opis = std::to_string(p.szerokosc) + " cm, R " + std::to_string(p.klasa);
    EXPECT_EQ(WarunkiPPozMiejsca(Stan()), p.wynik) << opis;
    const TWarunkiPPoz& r = Stan().ZelbetPlyt.WarunkiPPoz;
    EXPECT_TRUE(belki) << opis;
    EXPECT_TRUE(wybrane) << opis;
    EXPECT_EQ(szerokosc, p.szerokosc == 25 ? "0,25 m" : "0,11 m") << opis;
    if (p.szerokosc == 11) {
      EXPECT_TRUE(otwarty) << opis;
      ASSERT_EQ(wiadomosci.size(), 1u) << opis;
      EXPECT_EQ(wiadomosci[0].tekst, "Za mała szerokość belki");
      EXPECT_EQ(wiadomosci[0].linia2, "Bmin = 0,12 m");
      continue;
    }
    EXPECT_FALSE(otwarty) << opis;
    EXPECT_TRUE(wiadomosci.empty()) << opis;
    EXPECT_EQ(r.OdlegloscOsi, p.a) << opis;
    EXPECT_EQ(r.Element, p.element) << opis;
    EXPECT_EQ(r.BelkaCiaglaSpelnia, p.potwierdzone ? 1 : 0) << opis;
    EXPECT_DOUBLE_EQ(r.SzerokoscBelki, 0.25) << opis;
  }
}

// The class from the building: a low residential building, ZL III, a floor
// not part of the main structure gives R 60; a high building with PM IV is
// refused.
TEST_F(PPozPlyty, KlasaZBudynku) {
  akcje["TFormPPozKlasa"] = [](ui::Form& f) {
    auto& k = static_cast<TFormPPozKlasa&>(f);
    k.RadioButtonPM.Click();
    k.RadioButtonWysokosc[3].Click();
    k.RadioButtonKategoria[3].Click();
    k.RadioButtonRola[3].Click();
    k.ButtonOK.Click();
    EXPECT_EQ(k.GetModalResult(), ui::mrNone);
    k.RadioButtonZL.Click();
    k.RadioButtonWysokosc[1].Click();
    k.RadioButtonKategoria[2].Click();
    k.ButtonOK.Click();
  };
  Dialog(0.2, [](TFormPPoz& d) {
    d.SpeedButtonKlasa.Click();
    EXPECT_TRUE(d.RadioButtonR[1].Checked());
    d.SpeedButtonAnuluj.Click();
  });
  ASSERT_FALSE(wiadomosci.empty());
  EXPECT_EQ(wiadomosci[0].tekst, "Zmienić obciążenie ogniowe");
}

// Through the plate data dialog: "Zabezpieczenie" with R 240 on a one-way
// slab (a = 65 mm) raises the bottom covers of 8 mm bars to 65 − 4 = 61 mm;
// OK writes the class to the set and the record to .PPO.
TEST_F(PPozPlyty, DialogPlytyZapisujeWarunkiIPodnosiOtulenia) {
  Punkt(9, 0.2, Sily{});
  CzytajOstatnieDaneZelb(Stan());
  Stan().ZelbetPlyt.NrMiejsca = 1;
  JednokierunkowaSzescNaCztery(5);
  akcje["TFormDaneZelb"] = [](ui::Form& f) {
    auto& d = static_cast<TFormDaneZelb&>(f);
    ASSERT_TRUE(d.CheckBoxPPoz.Visible());
    d.CheckBoxPPoz.Click();
    EXPECT_TRUE(d.CheckBoxPPoz.Checked());
    EXPECT_EQ(d.EditDx.Text(), "61 mm");
    EXPECT_EQ(d.EditDy.Text(), "61 mm");
    EXPECT_TRUE(d.SpeedButtonZmienPPoz.Visible());
    d.ButtonOK.Click();
  };
  EXPECT_EQ(PokazDaneZelbPlyty(Stan()), ui::mrOk);
  const auto zbo = Czytaj<TZbrojenieObszaru>("ZBO");
  ASSERT_EQ(zbo.size(), 1u);
  EXPECT_EQ(zbo[0].Pozar, 6);
  EXPECT_EQ(zbo[0].Otulina[0], 61);
  const auto ppo = Czytaj<TWarunkiPPoz>("PPO");
  ASSERT_EQ(ppo.size(), 1u);
  EXPECT_EQ(ppo[0].Klasa, 6);
  EXPECT_EQ(ppo[0].OdlegloscOsi, 65);
  EXPECT_EQ(ppo[0].Element, 1);
  EXPECT_EQ(ppo[0].Podparcie, 1);
}


// "Pokaż" lists the place's fire conditions in the summary window, with its
// fire-conditions switch on (the caption "Warunki p-pożarowe"): a
// 6 by 4 m one-way slab, R 60 (one-way row: a = 20 mm). A second opening
// shows the place's record of .PPO, here one whose class was derived from
// a low dwelling building (ZL III).
TEST_F(PPozPlyty, PokazWypisujeWarunkiMiejsca) {
  Punkt(9, 0.2, Sily{});
  CzytajOstatnieDaneZelb(Stan());
  Stan().ZelbetPlyt.NrMiejsca = 1;
  std::vector<std::vector<std::string>> listy;
  std::vector<bool> pozarowe;
  Stan().ZelbetPlyt.Okno.PokazZestawienie = [&] {
    pozarowe.push_back(Stan().Listy.TrybPozarowy);
    listy.push_back(Stan().BuforListy.Linie);
  };
  JednokierunkowaSzescNaCztery(1);
  akcje["TFormDaneZelb"] = [](ui::Form& f) {
    auto& d = static_cast<TFormDaneZelb&>(f);
    d.CheckBoxPPoz.Click();
    ASSERT_TRUE(d.SpeedButtonPokazPPoz.Visible());
    d.SpeedButtonPokazPPoz.Click();
    d.ButtonOK.Click();
  };
  ASSERT_EQ(PokazDaneZelbPlyty(Stan()), ui::mrOk);
  ASSERT_EQ(listy.size(), 1u);
  EXPECT_TRUE(pozarowe[0]);
  EXPECT_FALSE(Stan().Listy.TrybPozarowy);
  EXPECT_EQ(listy[0], (std::vector<std::string>{"Płyta jednopolowa swobodnie podparta o wymiarach:",
                                                "Dłuższy bok = 6 m;   Krótszy bok = 4 m", "zbrojona jednokierunkowo", "",
                                                "Odporność ogniowa REI 60", "", "Otulenie do osi wkładki = 20 mm"}));
  EXPECT_TRUE(Stan().BuforListy.Linie.empty());

  // The record of the file, not the dialog's copy, is shown.
  auto ppo = Czytaj<TWarunkiPPoz>("PPO");
  ASSERT_EQ(ppo.size(), 1u);
  ppo[0].KlasaWyznaczona = 1;
  ppo[0].Wysokosc = 2;
  ppo[0].Rola = 3;
  ppo[0].Przeznaczenie = 1;
  ppo[0].KategoriaZL = 3;
  ppo[0].Element = 2;
  {
    std::ofstream o(folder_ / "T.PPO", std::ios::binary);
    o.write(reinterpret_cast<const char*>(ppo.data()), sizeof(TWarunkiPPoz));
  }
  akcje["TFormDaneZelb"] = [](ui::Form& f) {
    auto& d = static_cast<TFormDaneZelb&>(f);
    d.SpeedButtonPokazPPoz.Click();
    d.SpeedButtonAnuluj.Click();
  };
  (void)PokazDaneZelbPlyty(Stan());  // the test checks what the dialog did
  ASSERT_EQ(listy.size(), 2u);
  EXPECT_EQ(listy[1], (std::vector<std::string>{"Budynek niski", "Strop będący częścią głównej konstrukcji nośnej",
                                                "Mieszkalne, użyteczności publicznej", "Kategoria zagrożenia ZL III", "",
                                                "Płyta ciągła zbrojona jednokierunkowo lub krzyżowo", "",
                                                "Odporność ogniowa REI 60", "", "Otulenie do osi wkładki = 20 mm"}));
}

}  // namespace
}  // namespace qd6::wyniki::testy
