// The PN-B data dialogs of plates and walls, the strength and steel
// dialogs and the read-out dialog, driven as a user drives them: items
// chosen, keys typed, buttons clicked; the data set read back from .ZBO.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "results/design/zelbet_plyt/zelbet_plyt_dialogi.h"
#include "results/design/zelbet_plyt/zelbet_plyt_polecenie.h"
#include "results/dialogi/odchylka.h"
#include "zelbet_plyt_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

class DialogiZelbetu : public ZadanieZelbetowe {
 protected:
  int DialogPlyty(const std::function<void(TFormDaneZelb&)>& akcja) {
    akcje["TFormDaneZelb"] = [&](ui::Form& f) { akcja(static_cast<TFormDaneZelb&>(f)); };
    return PokazDaneZelbPlyty(Stan());
  }
  int DialogTarczy(const std::function<void(TFormDaneZelbT&)>& akcja) {
    akcje["TFormDaneZelbT"] = [&](ui::Form& f) { akcja(static_cast<TFormDaneZelbT&>(f)); };
    return PokazDaneZelbTarczy(Stan());
  }
  void NowaPlyta(int schematy = 1) {
    std::vector<TSchematObciazen> war;
    for (int i = 0; i < schematy; ++i) war.push_back(Schemat("S" + std::to_string(i + 1), 1, 1.1f, 0.9f));
    Zadanie(9, 1, 1, 1.0, 0.2, war, std::vector<std::vector<Sily>>(schematy, std::vector<Sily>(1)));
    CzytajOstatnieDaneZelb(Stan());
    Stan().ZelbetPlyt.NrMiejsca = 1;
  }
};

TEST_F(DialogiZelbetu, DanePlytyZapisaneDoZestawu) {
  NowaPlyta();
  const int wynik = DialogPlyty([this](TFormDaneZelb& d) {
    // One load case and no sets: the variant, without the envelope.
    EXPECT_TRUE(d.RadioButtonWar.Checked());
    EXPECT_FALSE(d.RadioButtonObw.Visible());
    EXPECT_EQ(d.ComboBoxNrWar.Text(), "1. S1");
    EXPECT_EQ(d.ComboBoxBet.Text(), "B25");
    EXPECT_EQ(d.LabelFcd.Caption(), "fcd: 13,33 MPa");
    // Nominal cover for XC3, B25, 8 mm bars (the default of B500SP): 20 + 5
    // for the outer layers; the inner ones lie on their bars, 25 + 8.
    EXPECT_EQ(d.EditDx.Text(), "25 mm");
    EXPECT_EQ(d.EditDy.Text(), "33 mm");
    EXPECT_EQ(d.EditGx.Text(), "25 mm");
    EXPECT_EQ(d.EditGy.Text(), "33 mm");
    EXPECT_EQ(d.ComboBoxFiDx.Text(), "8 mm");
    EXPECT_EQ(d.LabelSDx.Caption(), "A-IIIN/420 MPa");
    // XD1: cmin,dur 40, crack width 0.2 mm; covers 40 + 5, the inner 53.
    Wybierz(d.ComboBoxKlasa, "XD1");
    EXPECT_EQ(d.ComboBoxRysa.Text(), "0,2 mm");
    EXPECT_EQ(d.EditGx.Text(), "45 mm");
    EXPECT_EQ(d.EditGy.Text(), "53 mm");
    EXPECT_EQ(d.ComboBoxKlasa.Hint(), "Umiarkowana wilgotność");
    // A typed cover below the nominal one is raised to it; above it stays.
    Wpisz(d.EditDy, "30");
    EXPECT_EQ(d.EditDy.Text(), "45 mm");
    Wpisz(d.EditGx, "50");
    EXPECT_EQ(d.EditGx.Text(), "50 mm");
    // The gY bar changed: its proposal lies on the typed gX, 50 + 8.
    Wybierz(d.ComboBoxFiGy, "12 mm");
    EXPECT_EQ(d.EditGy.Text(), "58 mm");
    wiadomosci.clear();
    d.ButtonOK.Click();
  });
  EXPECT_EQ(wynik, ui::mrOk);
  // The typed cover puts dY at the depth of dX (45 mm both): the dialog
  // says so before the design, and stores the set as typed.
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].naglowek, "UWAGA");
  EXPECT_EQ(wiadomosci[0].tekst, "Warstwy dX i dY leżą w jednym miejscu");
  EXPECT_EQ(wiadomosci[0].linia2, "(otulenie dY co najmniej 53 mm)");
  const auto zbo = Czytaj<TZbrojenieObszaru>("ZBO");
  ASSERT_EQ(zbo.size(), 1u);
  const TZbrojenieObszaru& z = zbo[0];
  EXPECT_EQ(z.Opis.Tekst(), "Dane: 1");
  EXPECT_EQ(z.Wariant, 1);
  EXPECT_EQ(z.Beton, 3);
  EXPECT_EQ(z.KlasaEkspozycji, 5);
  EXPECT_EQ(z.RysaGraniczna, 1);
  EXPECT_EQ(z.Stal[0], 18);
  EXPECT_EQ(z.NazwaStali[3].Tekst(), "500");
  EXPECT_EQ(z.Fyd[2], 420);
  EXPECT_EQ(z.Srednica[0], 8);
  EXPECT_EQ(z.Srednica[3], 12);
  EXPECT_EQ(z.Otulina[0], 45);
  EXPECT_EQ(z.Otulina[1], 45);
  EXPECT_EQ(z.Otulina[2], 50);
  EXPECT_EQ(z.Otulina[3], 58);
  EXPECT_EQ(z.DeltaC, 5);
  EXPECT_NEAR(z.Fcd, 20 / 1.5, 1e-9);
  EXPECT_EQ(z.Ecm, 30000);  // B25, PN-B-03264:2002 table 2
  EXPECT_EQ(z.Sytuacja, 1);
  EXPECT_EQ(Stan().ZelbetPlyt.BiezaceMiejsca, (std::vector<std::int32_t>{1}));
}

TEST_F(DialogiZelbetu, PolaLiczboweDialoguPlyty) {
  NowaPlyta(2);
  DialogPlyty([](TFormDaneZelb& d) {
    EXPECT_TRUE(d.RadioButtonObw.Checked());
    // Δc of a monolithic structure: 3 gives 5, 12 gives 10; precast 7 gives 5.
    Wpisz(d.EditDc, "3");
    EXPECT_EQ(d.EditDc.Text(), "5 mm");
    Wpisz(d.EditDc, "12");
    EXPECT_EQ(d.EditDc.Text(), "10 mm");
    EXPECT_EQ(d.EditDx.Text(), "30 mm") << "20 + Δc 10";
    Wybierz(d.ComboBoxKonst, "Prefabrykowana");
    EXPECT_EQ(d.EditDc.Text(), "5 mm");
    Wpisz(d.EditDc, "7");
    EXPECT_EQ(d.EditDc.Text(), "5 mm");
    // αcc: 0,5 becomes 0,85 and 1,2 becomes 1.
    Wpisz(d.ComboBoxAcc, "0,5");
    EXPECT_EQ(d.ComboBoxAcc.Text(), "0,85");
    EXPECT_NEAR(Stan().ZelbetPlyt.AktualneDaneZelb.Fcd, 0.85 * 20 / 1.5, 1e-6);
    Wpisz(d.ComboBoxAcc, "1,2");
    EXPECT_EQ(d.ComboBoxAcc.Text(), "1");
    // The angle of rotated bars stops at 90°.
    d.CheckBoxUkos.Click();
    EXPECT_TRUE(d.EditKat.Visible());
    Wpisz(d.EditKat, "120");
    EXPECT_EQ(d.EditKat.Text(), "90°");
    d.UpDownKat.UserClick(ui::btPrev);
    EXPECT_EQ(d.EditKat.Text(), "85°");
    // The polar system renames the layers.
    d.CheckBoxBiegun.Click();
    EXPECT_FALSE(d.CheckBoxUkos.Checked());
    EXPECT_EQ(d.GroupBoxDx.Caption(), " Dolne R ");
    EXPECT_EQ(d.SpeedButtonGy.Caption(), "gO");
    d.SpeedButtonAnuluj.Click();
  });
  EXPECT_FALSE(std::filesystem::exists(Sciezka("ZBO")));
}

TEST_F(DialogiZelbetu, StalInnaISytuacjaWyjatkowa) {
  NowaPlyta();
  akcje["TFormFcdFck"] = [](ui::Form& f) {
    auto& d = static_cast<TFormFcdFck&>(f);
    EXPECT_EQ(d.Caption(), "Wytrzymałości");
    Wpisz(d.EditFcd, "400");
    Wpisz(d.EditFck, "460");
    d.ButtonOK.Click();
  };
  DialogPlyty([](TFormDaneZelb& d) {
    d.ComboBoxStDx.UserSelect(20);  // "Inna"
    EXPECT_EQ(d.LabelSDx.Caption(), "Inna/400 MPa");
    d.RadioButtonWyjatkowa.Click();
    EXPECT_EQ(d.LabelSDx.Caption(), "Inna/460 MPa");
    EXPECT_EQ(d.LabelSDy.Caption(), "A-IIIN/500 MPa");
    EXPECT_EQ(d.LabelFcd.Caption(), "fcd: 15,38 MPa");
    d.ButtonOK.Click();
  });
  const TZbrojenieObszaru z = Czytaj<TZbrojenieObszaru>("ZBO")[0];
  EXPECT_EQ(z.Stal[0], 21);
  EXPECT_EQ(z.Fyd[0], 400);
  EXPECT_EQ(z.NazwaStali[0].Tekst(), "460");
  EXPECT_EQ(z.Fyd[1], 500) << "the accidental situation takes fyk";
  EXPECT_EQ(z.Sytuacja, 0);
}

// Nominal covers of the plate dialog, c = max(cmin,dur, φ, φ + 5 above
// 32 mm aggregate) + Δc − r: XC3 (cmin,dur 20, 5 mm less above class
// item 4) with B37 (item 5) and Δc 5 mm: a 12 mm bar gives 20 + 5 − 5 =
// 20 mm with 16 mm aggregate and also with 63 mm (max(20, 17)); a 20 mm
// bar with 63 mm aggregate 25 + 5 − 5 = 25 mm; B30 (item 4) keeps the
// 5 mm: 25 mm. A foundation on soil raises only the bottom layers to
// 75 + 5 − 5 = 75 mm, on a concrete base to 40 mm. The inner layer of
// each face (dY, gY) is proposed on the outer layer's bars: its cover plus
// the outer bar, when that is more than its own nominal cover.
TEST_F(DialogiZelbetu, OtulinyNominalneKlasyKruszywaIFundamentu) {
  NowaPlyta();
  DialogPlyty([this](TFormDaneZelb& d) {
    Wybierz(d.ComboBoxKlasa, "XC3");
    Wybierz(d.ComboBoxBet, "B37");
    Wybierz(d.ComboBoxDKrusz, "16 mm");
    for (ui::ComboBox* fi : {&d.ComboBoxFiDx, &d.ComboBoxFiDy, &d.ComboBoxFiGx, &d.ComboBoxFiGy}) Wybierz(*fi, "12 mm");
    EXPECT_EQ(d.EditDx.Text(), "20 mm");
    EXPECT_EQ(d.EditDy.Text(), "32 mm");
    EXPECT_EQ(d.EditGy.Text(), "32 mm");
    Wybierz(d.ComboBoxDKrusz, "63 mm");
    EXPECT_EQ(d.EditDx.Text(), "20 mm");
    // A 20 mm outer bar: its own cover, and the inner layer moves with it.
    Wybierz(d.ComboBoxFiDx, "20 mm");
    EXPECT_EQ(d.EditDx.Text(), "25 mm");
    EXPECT_EQ(d.EditDy.Text(), "45 mm");
    EXPECT_EQ(d.EditGx.Text(), "20 mm") << "another layer's bar";
    Wybierz(d.ComboBoxFiDx, "12 mm");
    EXPECT_EQ(d.EditDy.Text(), "32 mm");
    // A 20 mm inner bar whose own cover (25) is less than 20 + 12.
    Wybierz(d.ComboBoxFiDy, "20 mm");
    EXPECT_EQ(d.EditDy.Text(), "32 mm");
    Wybierz(d.ComboBoxBet, "B30");
    EXPECT_EQ(d.EditDx.Text(), "25 mm");
    EXPECT_EQ(d.EditDy.Text(), "37 mm");
    Wybierz(d.ComboBoxBet, "B37");
    Wybierz(d.ComboBoxObiekt, "Fundament");
    EXPECT_TRUE(d.ComboBoxPod.Visible());
    EXPECT_FALSE(d.CheckBoxPPoz.Visible());
    Wybierz(d.ComboBoxPod, "Gruntowe");
    EXPECT_EQ(d.EditDx.Text(), "75 mm");
    EXPECT_EQ(d.EditDy.Text(), "87 mm");
    EXPECT_EQ(d.EditGx.Text(), "20 mm");
    Wybierz(d.ComboBoxPod, "Betonowe");
    EXPECT_EQ(d.EditDx.Text(), "40 mm");
    EXPECT_EQ(d.EditDy.Text(), "52 mm");
    EXPECT_EQ(d.EditGy.Text(), "32 mm");
    wiadomosci.clear();
    d.ButtonOK.Click();
  });
  EXPECT_TRUE(wiadomosci.empty()) << "the proposed covers put no two layers in one place";
  const TZbrojenieObszaru z = Czytaj<TZbrojenieObszaru>("ZBO")[0];
  EXPECT_EQ(z.Obiekt, 1);
  EXPECT_EQ(z.Podloze, 1);
  EXPECT_EQ(z.Otulina[0], 40);
  EXPECT_EQ(z.Otulina[1], 52);
  EXPECT_EQ(z.Otulina[2], 20);
  EXPECT_EQ(z.Otulina[3], 32);
}

// A set of Δc 7 mm with stored covers of 60 mm opened again shows the
// nominal covers (XC3, B25: 20 + 7 = 27 mm with 8 mm bars, the inner
// layers 27 + 8 = 35 mm): its Δc text changes and drops the stored
// covers. The second place of a task whose first designs the envelope: the
// load group is disabled and offers the envelope alone.
TEST_F(DialogiZelbetu, ZestawPonownieOtwartyIDrugieMiejsce) {
  NowaPlyta(2);
  TZbrojenieObszaru z = ZestawB25(0);
  z.KlasaEkspozycji = 3;
  z.DeltaC = 7;
  for (int k = 0; k < 4; ++k) {
    z.Otulina[k] = 60;
    z.Srednica[k] = 8;
  }
  Zestawy({z, z});
  Stan().ZelbetPlyt.NrMiejsca = 2;
  DialogPlyty([](TFormDaneZelb& d) {
    EXPECT_EQ(d.EditDc.Text(), "7 mm");
    EXPECT_EQ(d.EditDx.Text(), "27 mm");
    EXPECT_EQ(d.EditGy.Text(), "35 mm");
    EXPECT_FALSE(d.GroupBoxObc.Enabled());
    EXPECT_TRUE(d.RadioButtonObw.Visible());
    EXPECT_TRUE(d.RadioButtonObw.Checked());
    EXPECT_FALSE(d.RadioButtonWar.Visible());
    EXPECT_FALSE(d.SpeedButtonLista.Visible());
    d.SpeedButtonAnuluj.Click();
  });
}

// OK of a new place (the task's sets end before it) asks nothing; the
// plate's own reinforcement map goes with it, the wall's stays.
TEST_F(DialogiZelbetu, NoweMiejsceUsuwaWlasnaMapePlyty) {
  for (const std::uint8_t typ : {std::uint8_t{9}, std::uint8_t{8}}) {
    SCOPED_TRACE(typ == 9 ? "płyta" : "tarcza");
    Zadanie(typ, 1, 1, 1.0, 0.2, {Schemat("G", 1)}, {{Sily{}}});
    Zestawy({ZestawB25(1)});
    Stan().ZelbetPlyt.NrMiejsca = 2;
    {
      std::ofstream o(Sciezka("WZB"), std::ios::binary);
      const char rekord[16] = {1};
      o.write(rekord, sizeof rekord);
    }
    Stan().WlasnaLegendaZbrojenia = {100, 500};
    wiadomosci.clear();
    const int wynik = typ == 9 ? DialogPlyty([](TFormDaneZelb& d) { d.ButtonOK.Click(); })
                               : DialogTarczy([](TFormDaneZelbT& d) { d.ButtonOK.Click(); });
    EXPECT_EQ(wynik, ui::mrOk);
    EXPECT_FALSE(Bylo("Obliczyć na nowo zbrojenie?"));
    EXPECT_EQ(Czytaj<TZbrojenieObszaru>("ZBO").size(), 2u);
    EXPECT_EQ(std::filesystem::exists(Sciezka("WZB")), typ == 8);
    EXPECT_EQ(Stan().WlasnaLegendaZbrojenia.empty(), typ == 9);
  }
}

// Two elements of two concretes, B25 (material 1) and B37 (material 2):
// while a fragment by material shows both, the place takes the
// highest-numbered, B37: fcd = 30 / 1,5 = 20 MPa (fck 30 of
// PN-B-03264:2002 table 2); otherwise the place's own material 1, B25:
// 20 / 1,5 = 13,33 MPa.
TEST_F(DialogiZelbetu, FragmentWgMaterialuDajeNajwyzszyMaterial) {
  for (const bool fragment : {true, false}) {
    SCOPED_TRACE(fragment ? "fragment by material" : "whole model");
    Zadanie(9, 2, 1, 1.0, 0.2, {Schemat("G", 1)}, {{Sily{}, Sily{}}});
    TMaterial b25{}, b37{};
    b25.Nazwa.Ustaw("Beton B25"), b25.Rodzaj = TRodzajMaterialu::BetonPN2002, b25.Klasa = 3, b25.E = 30000;
    b37.Nazwa.Ustaw("Beton B37"), b37.Rodzaj = TRodzajMaterialu::BetonPN2002, b37.Klasa = 5, b37.E = 34000;
    Zapisz("MAT", std::vector<TMaterial>{b25, b37});
    Stan().ElementyPlaskie[1].Material = 2;
    Stan().Rysunek.StanFragmentu = fragment ? 7 : 0;
    CzytajOstatnieDaneZelb(Stan());
    Stan().ZelbetPlyt.NrMiejsca = 1;
    std::string beton, fcd;
    DialogPlyty([&](TFormDaneZelb& d) {
      beton = d.ComboBoxBet.Text();
      fcd = d.LabelFcd.Caption();
      d.SpeedButtonAnuluj.Click();
    });
    EXPECT_EQ(beton, fragment ? "B37" : "B25");
    EXPECT_EQ(fcd, fragment ? "fcd: 20 MPa" : "fcd: 13,33 MPa");
    EXPECT_EQ(Stan().ZelbetPlyt.MaterialBiezacy, fragment ? 2 : 1);
  }
}

TEST_F(DialogiZelbetu, PreferencjePlytyZapisaneIWczytane) {
  NowaPlyta();
  DialogPlyty([](TFormDaneZelb& d) {
    EXPECT_FALSE(d.SpeedButtonUsun.Visible());
    Wybierz(d.ComboBoxFiDx, "16 mm");
    d.SpeedButtonZapisz.Click();
    EXPECT_TRUE(d.SpeedButtonUsun.Visible());
    d.SpeedButtonAnuluj.Click();
  });
  ASSERT_TRUE(std::filesystem::exists(SciezkaPreferencji(Stan(), "PN2002P.dat")));
  // A new dialog of a task without sets opens with the preferences.
  CzytajOstatnieDaneZelb(Stan());
  DialogPlyty([](TFormDaneZelb& d) {
    EXPECT_EQ(d.ComboBoxFiDx.Text(), "16 mm");
    d.SpeedButtonAnuluj.Click();
  });
  // "Usuń" asks and deletes.
  DialogPlyty([](TFormDaneZelb& d) {
    d.SpeedButtonUsun.Click();
    d.SpeedButtonAnuluj.Click();
  });
  EXPECT_FALSE(std::filesystem::exists(SciezkaPreferencji(Stan(), "PN2002P.dat")));
}

TEST_F(DialogiZelbetu, ZestawBezMinimumIEkspertaPytaPrzyOtwarciu) {
  NowaPlyta();
  TZbrojenieObszaru& z = Stan().ZelbetPlyt.AktualneDaneZelb;
  z.BezMinimum = 1;
  z.Ekspert = 1;
  odpowiedzTak = false;  // "Nie" to the expert question
  DialogPlyty([](TFormDaneZelb& d) {
    EXPECT_FALSE(d.CheckBoxMin.Checked());
    EXPECT_FALSE(d.CheckBoxEx.Checked()) << "answered Nie";
    d.SpeedButtonAnuluj.Click();
  });
  EXPECT_TRUE(Bylo("Minimalne zbrojenie będzie obliczone"));
  EXPECT_TRUE(Bylo("Wymiarowanie eksperckie"));
}

TEST_F(DialogiZelbetu, ObliczycNaNowoNieNiczegoNieZapisuje) {
  NowaPlyta();
  TZbrojenieObszaru z = ZestawB25(1);
  z.Opis.Ustaw("stary");
  Zapisz("ZBO", std::vector<TZbrojenieObszaru>{z});
  Stan().ZelbetPlyt.AktualneDaneZelb = z;
  odpowiedzTak = false;
  EXPECT_EQ(DialogPlyty([](TFormDaneZelb& d) {
              d.EditOpis.SetText("nowy");
              d.ButtonOK.Click();
            }),
            ui::mrAbort);
  EXPECT_EQ(Czytaj<TZbrojenieObszaru>("ZBO")[0].Opis.Tekst(), "stary");
  EXPECT_TRUE(Bylo("Obliczyć na nowo zbrojenie?"));
}

// "Lista" of the envelope lists what the envelope kind takes: the PN-B
// kinds the PN-B attributes; the EN kinds of linear statics (which the EN
// dialogs put in the same list) the EN factors or every EN combination
// (variant 0), ticking the window's envelope item; other analyses the PN-B
// attributes whatever the kind.
TEST_F(DialogiZelbetu, ListaObwiedniWedlugRodzaju) {
  struct Wiersz {
    const char* pozycja;
    std::uint8_t rodzajObliczen;
    const char* lista;
    bool automat, kombinacje;
  };
  const Wiersz wiersze[] = {
      {"Przez sumowanie", 0, "PNB", false, false},
      {"Wybór ze stałych", 0, "PNB", false, false},
      {"Automat wg EN", 0, "PNEN", true, false},
      {"Kombinacje wg EN", 0, "EN0", false, true},
      {"Kombinacje wg EN", 1, "EN0", false, true},
      {"Kombinacje wg EN", 3, "PNB", false, false},
  };
  for (const Wiersz& r : wiersze) {
    SCOPED_TRACE(std::string(r.pozycja) + " / " + std::to_string(r.rodzajObliczen));
    NowaPlyta(2);
    Wyniki& w = Stan();
    w.NaglowekZadania.RodzajObliczen = r.rodzajObliczen;
    w.BiezacyWariant = 2;
    std::vector<std::string> listy;
    TOknoZelbetu& o = w.ZelbetPlyt.Okno;
    o.ListaAtrybutowPNB = [&] { listy.push_back("PNB"); };
    o.ListaAtrybutowPNEN = [&] { listy.push_back("PNEN"); };
    o.ListaKombinacjiEN = [&](std::int32_t n) { listy.push_back("EN" + std::to_string(n)); };
    DialogPlyty([&r](TFormDaneZelb& d) {
      ASSERT_TRUE(d.RadioButtonObw.Checked());
      if (d.ComboBoxObw.Items().IndexOf(r.pozycja) < 0) d.ComboBoxObw.Items().Add(r.pozycja);
      d.ComboBoxObw.SetItemIndex(d.ComboBoxObw.Items().IndexOf(r.pozycja));
      d.SpeedButtonLista.Click();
      d.SpeedButtonAnuluj.Click();
    });
    EXPECT_EQ(listy, std::vector<std::string>{r.lista});
    EXPECT_EQ(w.Menu.AutomatEN, r.automat);
    EXPECT_EQ(w.Menu.WyborKombEN, r.kombinacje);
    if (r.automat || r.kombinacje) {
      EXPECT_EQ(w.BiezacyWariant, 0);
    }
    o.ListaAtrybutowPNB = o.ListaAtrybutowPNEN = nullptr;
    o.ListaKombinacjiEN = nullptr;
    w.Menu.AutomatEN = w.Menu.WyborKombEN = false;
  }
}

TEST_F(DialogiZelbetu, PoleceniePlytyBezZestawuOtwieraDialogILiczy) {
  // The design command on a task without sets: the plate dialog opens and
  // its OK designs the plate.
  Sily s;
  s.mx = 30;
  Zadanie(9, 1, 1, 1.0, 0.2, {Schemat("G", 1)}, {{s}});
  akcje["TFormDaneZelb"] = [](ui::Form& f) { static_cast<TFormDaneZelb&>(f).ButtonOK.Click(); };
  WymiarujZelbet(Stan());
  EXPECT_EQ(pokazane, (std::vector<std::string>{"TFormDaneZelb"}));
  EXPECT_EQ(Stan().NaglowekZadania.KodBetonu, 0);
  const auto zbp = Czytaj<TZbrojeniePlyty>("ZBP");
  ASSERT_EQ(zbp.size(), 1u);
  // 8 mm bars under a 25 mm cover: d = 0.2 - 0.029 = 0.171.
  const double d = 0.171, mi = 30 / (d * d * (20 / 1.5) * 1000), xi = 1 - std::sqrt(1 - 2 * mi);
  EXPECT_NEAR(zbp[0].Pola[0], 30000 / (d * 420 * (1 - xi / 2)), 0.01);
  EXPECT_TRUE(Stan().ZelbetPlyt.WarstwaNiezbedna[0]);
}

TEST_F(DialogiZelbetu, DaneTarczyOtulinyIKat) {
  Zadanie(8, 1, 1, 1.0, 0.2, {Schemat("G", 1)}, {{Sily{}}});
  CzytajOstatnieDaneZelb(Stan());
  Stan().ZelbetPlyt.NrMiejsca = 1;
  const int wynik = DialogTarczy([](TFormDaneZelbT& d) {
    EXPECT_EQ(d.Caption(), "Dane do zbrojenia tarczy żelbetowej  wg PN-B-03264:2002");
    // XC3: B30 with 12 mm bars 20 mm; B37 (above item 4) 15 mm; 25 mm bars 20 mm.
    Wybierz(d.ComboBoxBet, "B30");
    Wybierz(d.ComboBoxFiX, "12 mm");
    EXPECT_EQ(d.LabelOx.Caption(), "20 mm");
    Wybierz(d.ComboBoxBet, "B37");
    d.PoliczOtuleniaTarczy(0);
    EXPECT_EQ(d.LabelOx.Caption(), "15 mm");
    Wybierz(d.ComboBoxFiX, "25 mm");
    EXPECT_EQ(d.LabelOx.Caption(), "20 mm");
    EXPECT_EQ(d.LabelOy.Caption(), "15 mm") << "only the X cover changes";
    // "Zadaj wg PN" greys itself; another minimum enables it again.
    EXPECT_FALSE(d.SpeedButtonPN.Enabled());
    Wpisz(d.EditMinX, "0,3");
    EXPECT_TRUE(d.SpeedButtonPN.Enabled());
    d.SpeedButtonPN.Click();
    EXPECT_EQ(d.EditMinX.Text(), "0,2%");
    EXPECT_FALSE(d.SpeedButtonPN.Enabled());
    Wpisz(d.EditKat, "60");
    EXPECT_EQ(d.EditKat.Text(), "45°");
    // A new set has no restraint direction; a click ticks X.
    EXPECT_FALSE(d.CheckBoxX.Checked());
    d.CheckBoxX.Click();
    d.ButtonOK.Click();
  });
  EXPECT_EQ(wynik, ui::mrOk);
  const TZbrojenieObszaru z = Czytaj<TZbrojenieObszaru>("ZBO")[0];
  EXPECT_EQ(z.Beton, 5);
  EXPECT_EQ(z.Srednica[0], 25);
  EXPECT_EQ(z.Otulina[0], 20);
  EXPECT_EQ(z.Otulina[1], 15);
  EXPECT_EQ(z.KatZbrojenia, 45);
  EXPECT_EQ(z.MinProcX, 0.2);
  EXPECT_EQ(z.RysaGora, 1);
  EXPECT_EQ(z.RysaDol, 0);
  EXPECT_DOUBLE_EQ(z.Fck, 30) << "B37 of PN-B-03264:2002 table 2, not 0,8 · 37";
}

TEST_F(DialogiZelbetu, WytrzymalosciKatINaprezenia) {
  Punkt(9, 0.2, Sily{});
  TFormFcdFck d(Stan());
  d.EditFcd.SetText("500 MPa");
  d.EditFck.SetText("435 MPa");
  d.ButtonOKClick();
  EXPECT_EQ(wiadomosci.back().tekst, "Wartość obliczeniowa nie może");
  EXPECT_EQ(wiadomosci.back().linia2, "być większa od charakterystycznej");
  EXPECT_EQ(d.GetModalResult(), 0);
  d.EditFcd.SetText("");
  d.ButtonOKClick();
  EXPECT_EQ(wiadomosci.back().tekst, "Wytrzymałość nie może być zerem");
  d.EditFcd.SetText("435 MPa");
  d.EditFck.SetText("500 MPa");
  d.ButtonOKClick();
  EXPECT_EQ(d.GetModalResult(), ui::mrOk);
  // The angle mode writes the second point of the other system.
  TFormFcdFck k(Stan());
  k.SetCaption("Inny układ współrzędnych");
  k.SpeedButtonWybor.SetVisible(true);
  k.EditFcd.SetText("0°");
  k.ButtonOKClick();
  EXPECT_EQ(wiadomosci.back().tekst, "Kąt nie może być zerem");
  EXPECT_EQ(k.EditFcd.Text(), "10°");
  k.EditFcd.SetText("30°");
  k.ButtonOKClick();
  ASSERT_EQ(Stan().PunktyInnegoUkladu.size(), 2u);
  EXPECT_NEAR(Stan().PunktyInnegoUkladu[1][3], std::tan(M_PI / 6), 1e-12);
}

TEST_F(DialogiZelbetu, WlasciwosciStali) {
  Punkt(9, 0.2, Sily{});
  TFormDaneStali d(Stan());
  d.EditFy.SetText("355 MPa");
  d.EditFu.SetText("355 MPa");
  d.ButtonOKClick();
  EXPECT_EQ(wiadomosci.back().tekst, "Wytrzymałość musi by większa od");
  d.EditFu.SetText("361 MPa");
  d.ButtonOKClick();
  EXPECT_EQ(d.GetModalResult(), ui::mrOk);
  EXPECT_EQ(d.EditOpis.Text(), "Inna");
  // The arrows of fy raise fu along.
  TFormDaneStali e(Stan());
  e.EditFy.SetText("350 MPa");
  e.EditFu.SetText("360 MPa");
  e.UpDownFy.UserClick(ui::btNext);
  EXPECT_EQ(e.EditFy.Text(), "355 MPa");
  EXPECT_EQ(e.EditFu.Text(), "365 MPa");
}

TEST_F(DialogiZelbetu, OdczytZbrojeniaOpcje) {
  Punkt(8, 0.2, Sily{});
  auto& s = Stan().ZelbetPlyt;
  s.Menu.LiczbyWkladek = true;
  akcje["TFormOdczytZelb"] = [](ui::Form& f) {
    auto& d = static_cast<TFormOdczytZelb&>(f);
    // A wall: only the two directions, no moments; "Liczbę wkładek" from
    // the view, which disables "Średnice".
    EXPECT_FALSE(d.CheckBoxDx.Visible());
    EXPECT_EQ(d.CheckBoxGx.Caption(), "Kier.X");
    EXPECT_FALSE(d.RadioButtonMom.Visible());
    EXPECT_TRUE(d.RadioButtonLiczba.Checked());
    EXPECT_FALSE(d.CheckBoxFi.Enabled());
    d.CheckBoxGy.Click();
    d.CheckBoxSrednie.Click();
    d.ButtonOK.Click();
  };
  EXPECT_EQ(PokazOdczytZelb(Stan()), ui::mrOk);
  const TOpcjeOdczytuZbrojenia& o = s.OpcjeOdczytuZbrojenia;
  EXPECT_EQ(o.Wielkosc, 3);
  EXPECT_EQ(o.Warstwa[0], 0);
  EXPECT_EQ(o.Warstwa[1], 1);
  EXPECT_EQ(o.Srednia, 0) << "no average of numbers of bars";
  // "Założenia do wymiarowania" closes the dialog at once.
  akcje["TFormOdczytZelb"] = [](ui::Form& f) { static_cast<TFormOdczytZelb&>(f).CheckBoxPelnaLista.Click(); };
  EXPECT_EQ(PokazOdczytZelb(Stan()), ui::mrOk);
  EXPECT_EQ(s.OpcjeOdczytuZbrojenia.Zalozenia, 1);
  EXPECT_EQ(s.OpcjeOdczytuZbrojenia.Wielkosc, 0);
}

}  // namespace
}  // namespace qd6::wyniki::testy
