// The force files of the reaction list ("Zapisz" → "Plik z siłami",
// "Plik z siłami MAX", "Plik z siłami MIN") on the portal frame of the
// list tests (6 m span, 3 m high, fixed feet at (0, 0, 0) and (6, 0, 0),
// self-weight 3 kN/m on every bar, solved by the real editor and solver).
// By hand: each foot carries half of 36 kN, 18 kN up, a horizontal thrust
// of 1.2 q = 3.6 kN inwards and a fixing moment 3.6 kNm (the other sign at
// the other foot); the envelope takes the permanent case by 1.35 and 1.0:
// 24.3 and 18 kN. The file holds the force on the structure below: each
// reaction with its sign turned.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/plik_tekstowy.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/listy/plik_sil.h"
#include "results/okno/tests/listy_testowe.h"

namespace qd6::wyniki::test {
namespace {

std::vector<std::string> Pola(const std::string& s) {
  std::vector<std::string> v;
  std::string x;
  std::istringstream in(s);
  while (std::getline(in, x, '\t')) v.push_back(x);
  return v;
}

class PlikiSil : public Listy {
 protected:
  // The reaction list of every support opens; "Zapisz" shows its popup,
  // `pozycja` of it is clicked and `dialog` answers the file dialog.
  void Zapisz(TFormWyniki& f, const std::string& pozycja, std::function<void(TFormOpisPliku&)> dialog) {
    widocznePozycje.clear();
    obslugaOkna = [&, pozycja, dialog](ui::Form& form) {
      if (auto* d = dynamic_cast<TFormOpisPliku*>(&form)) {
        ++dialogi;
        dialog(*d);
        return;
      }
      auto* l = dynamic_cast<TFormListy*>(&form);
      if (!l) return;
      l->SpeedButtonZapisz.Click();
      for (ui::MenuItem* m : {&l->ZwyklyPlik, &l->PlikSilowy, &l->PlikMax, &l->PlikMin})
        if (m->Visible()) widocznePozycje.push_back(m->Name());
      podpisSilowego = l->PlikSilowy.Caption();
      l->PopupMenuListaRea.Find(pozycja)->Click();
      l->ButtonOK.Click();
    };
    f.ListaReakcji.Click();
    WybierzWszystko(f);
  }
  // The displacement list of every node opens; "Zapisz" offers the file
  // of displacements (and not the one of elastic supports), which is
  // chosen; its dialog, captioned for displacements and asking for no
  // least force, gives its description and file name and saves.
  void ZapiszPrzemieszczenia(TFormWyniki& f, std::string& opis, std::string& nazwa) {
    obslugaOkna = [&](ui::Form& form) {
      if (auto* d = dynamic_cast<TFormOpisPliku*>(&form)) {
        ++dialogi;
        opis = d->EditOpis.Text();
        nazwa = d->EditPlik.Text();
        EXPECT_EQ(d->Caption(), "Słowny opis pliku z przemieszczeniami");
        EXPECT_FALSE(d->EditMin.Visible());
        d->ButtonOK.Click();
        return;
      }
      auto* l = dynamic_cast<TFormListy*>(&form);
      if (!l) return;
      l->SpeedButtonZapisz.Click();
      ASSERT_TRUE(l->PlikSilowy.Visible());
      EXPECT_EQ(l->PlikSilowy.Caption(), "Plik z przemieszczeniami");
      EXPECT_FALSE(l->PlikPodporowy.Visible());
      l->PlikSilowy.Click();
      l->ButtonOK.Click();
    };
    f.MenuUgiec->ListaUgNew.Click();
    WybierzWszystko(f);
  }
  // The dialog saves into the test's folder under `nazwa`.
  void ZapiszJako(const std::string& nazwa) {
    ui::App().DialogHandler = [this, nazwa](ui::CommonDialog& d) {
      static_cast<ui::OpenDialog&>(d).Accept((folder_ / nazwa).string());
      return true;
    };
  }
  std::vector<std::vector<std::string>> Czytaj(const std::string& nazwa, std::string& opis) {
    std::vector<std::string> t;
    EXPECT_TRUE(CzytajPlikTekstowy((folder_ / nazwa).string(), t)) << nazwa;
    std::vector<std::vector<std::string>> w;
    if (t.empty()) return w;
    opis = t[0];
    for (std::size_t i = 1; i < t.size(); ++i) w.push_back(Pola(t[i]));
    return w;
  }
  int dialogi = 0;
  std::vector<std::string> widocznePozycje;
  std::string podpisSilowego;
};

TEST_F(PlikiSil, ForceFileOfAVariantHoldsTheFeetReactionsTurnedOnTheSupports) {
  auto f = Otworz();
  Warstwa(*f, f->SpeedButtonReakcje);
  Stan().NaglowekZadania.MiejscaListy = 3;
  std::string opis, nazwa, minimum;
  ZapiszJako("Reakcje_1.dat");
  Zapisz(*f, "PlikSilowy", [&](TFormOpisPliku& d) {
    opis = d.EditOpis.Text();
    nazwa = d.EditPlik.Text();
    minimum = d.EditMin.Text();
    EXPECT_EQ(d.Caption(), "Słowny opis pliku z siłami");
    // The least force goes down to 0,0001 kN and no further.
    for (int i = 0; i < 3; ++i) d.UpDownMin.UserClick(ui::btPrev);
    EXPECT_EQ(d.EditMin.Text(), "0,0001 kN");
    d.ButtonOK.Click();
  });
  ASSERT_EQ(dialogi, 1);
  EXPECT_EQ(widocznePozycje, (std::vector<std::string>{"ZwyklyPlik", "PlikSilowy"}));
  EXPECT_EQ(podpisSilowego, "Plik z siłami");
  EXPECT_EQ(nazwa, "Reakcje_1");
  EXPECT_EQ(minimum, "0,001 kN");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Reakcje_1.dat"));
  std::string pierwsza;
  const auto w = Czytaj("Reakcje_1.TXT", pierwsza);
  EXPECT_EQ(pierwsza, opis);
  EXPECT_NE(opis.find("(Char.)"), std::string::npos) << opis;
  ASSERT_TRUE(BylaWiadomosc("Plik z reakcjami jest tu:"));
  // One line per foot: number, variant, X Y Z, the six forces, each field
  // closed by a tab.
  ASSERT_EQ(w.size(), 2u);
  const double x[2] = {0, 6};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(w[i].size(), 11u);
    EXPECT_EQ(w[i][0], std::to_string(i + 1));
    EXPECT_EQ(w[i][1], "1");
    EXPECT_NEAR(Liczba(w[i][2]), x[i], 1e-9);
    EXPECT_EQ(w[i][3], "0,000");
    EXPECT_EQ(w[i][4], "0,000");
    // The plane frame lists X, Z and Yy; Y, Xx and Zz are written as 0.
    EXPECT_NEAR(std::fabs(Liczba(w[i][5])), 3.6, 0.05);
    EXPECT_NEAR(Liczba(w[i][7]), -18.0, 0.01) << "the foot's 18 kN up push the ground down";
    EXPECT_NEAR(std::fabs(Liczba(w[i][9])), 3.6, 0.05);
    for (int k : {6, 8, 10}) EXPECT_EQ(Liczba(w[i][static_cast<std::size_t>(k)]), 0.0);
  }
  // The thrusts push the feet apart: the forces on the ground point
  // outwards, the left foot's along −X.
  EXPECT_LT(Liczba(w[0][5]), 0);
  EXPECT_GT(Liczba(w[1][5]), 0);
  EXPECT_LT(Liczba(w[0][9]) * Liczba(w[1][9]), 0);
  // Forces below 5 kN are left out: the thrusts and the moments (3.6)
  // become 0, the 18 kN stay.
  odpowiedzi.clear();
  // The description typed as a user types it, then OK: the file is asked
  // for and written once (Enter in the description is OK itself), its
  // first line the typed text.
  int zapisy = 0;
  ui::App().DialogHandler = [this, &zapisy](ui::CommonDialog& d) {
    ++zapisy;
    static_cast<ui::OpenDialog&>(d).Accept((folder_ / "Reakcje_5kN").string());
    return true;
  };
  wiadomosci.clear();
  Zapisz(*f, "PlikSilowy", [&](TFormOpisPliku& d) {
    d.EditMin.SetText("5 kN");
    d.EditOpis.UserSetText("Reakcje stóp");
    d.ButtonOK.Click();
  });
  EXPECT_EQ(zapisy, 1);
  EXPECT_EQ(std::count_if(wiadomosci.begin(), wiadomosci.end(),
                          [](const Wiadomosc& m) { return m.Tekst == "Plik z reakcjami jest tu:"; }),
            1);
  const auto w5 = Czytaj("Reakcje_5kN.TXT", pierwsza);
  EXPECT_EQ(pierwsza, "Reakcje stóp");
  ASSERT_EQ(w5.size(), 2u);
  for (const auto& l : w5) {
    ASSERT_EQ(l.size(), 11u);
    for (int k : {5, 9}) EXPECT_EQ(l[static_cast<std::size_t>(k)], "0,000");
    EXPECT_NEAR(Liczba(l[7]), -18.0, 0.01);
  }
}

// "Zapisz" → "Plik z przemieszczeniami" of a displacement list writes the
// displacement file: no least force; per node its number, the variant, its
// coordinates and the six components, those the list shows in its units
// (a plane frame in XZ: X, Z in mm and the turn about Y in degrees), the
// others 0. The corners sink by the columns' shortening 0.01125 mm and
// turn by 0.011459° the opposite ways (the list tests' hand values).
TEST_F(PlikiSil, DisplacementFileOfAVariantHoldsTheListedDisplacements) {
  auto f = Otworz();
  Warstwa(*f, f->SpeedButtonUgiecia);
  Stan().NaglowekZadania.MiejscaListy = 6;
  std::string opis, nazwa;
  ZapiszJako("Ugiecia_1");
  ZapiszPrzemieszczenia(*f, opis, nazwa);
  ASSERT_EQ(dialogi, 1);
  EXPECT_EQ(nazwa, "Ugięcia_1");
  ASSERT_TRUE(BylaWiadomosc("Plik z przemieszczeniami jest tu:"));
  std::string pierwsza;
  const auto w = Czytaj("Ugiecia_1.TXT", pierwsza);
  EXPECT_EQ(pierwsza, opis);
  ASSERT_EQ(w.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(w[i].size(), 11u);
    EXPECT_EQ(w[i][0], std::to_string(i + 1));
    EXPECT_EQ(w[i][1], "1");
    for (int k : {6, 8, 10}) EXPECT_EQ(Liczba(w[i][static_cast<std::size_t>(k)]), 0.0);
  }
  // The feet do not move; the corners (at Z = 3 m) sink and turn.
  int rogi = 0;
  for (const auto& l : w) {
    if (std::fabs(Liczba(l[4]) - 3) > 1e-9) {
      for (int k : {5, 7, 9}) EXPECT_NEAR(Liczba(l[static_cast<std::size_t>(k)]), 0.0, 1e-5);
      continue;
    }
    ++rogi;
    EXPECT_LT(std::fabs(Liczba(l[5])), 0.01);
    EXPECT_NEAR(Liczba(l[7]), -0.01125, 0.0002);
    EXPECT_NEAR(std::fabs(Liczba(l[9])), 0.011459, 0.00015);
  }
  EXPECT_EQ(rogi, 2);
}

TEST_F(PlikiSil, ForceFilesOfTheEnvelopeTakeItsMaximumOrItsMinimum) {
  auto f = Otworz();
  f->SpeedButtonReakcje.Click();
  f->SpeedButtonObwiednia.Click();
  ASSERT_EQ(Stan().BiezacyWariant, 0);
  ASSERT_TRUE(Stan().Menu.RazemObw);
  Stan().NaglowekZadania.MiejscaListy = 3;
  struct Przypadek {
    const char* pozycja;
    const char* plik;
    double Z;  // the force on the ground at each foot
  };
  for (const Przypadek& p : {Przypadek{"PlikMax", "max", -24.3}, Przypadek{"PlikMin", "min", -18.0}}) {
    SCOPED_TRACE(p.pozycja);
    std::string nazwa, opis;
    ZapiszJako(p.plik);
    Zapisz(*f, p.pozycja, [&](TFormOpisPliku& d) {
      nazwa = d.EditPlik.Text();
      d.ButtonOK.Click();
    });
    EXPECT_EQ(widocznePozycje, (std::vector<std::string>{"ZwyklyPlik", "PlikMax", "PlikMin"}));
    EXPECT_EQ(nazwa, "Reakcje_Obw");
    std::string pierwsza;
    const auto w = Czytaj(std::string(p.plik) + ".TXT", pierwsza);
    EXPECT_EQ(pierwsza.rfind("Obwiednia max. (obl)", 0), 0u) << pierwsza;
    ASSERT_EQ(w.size(), 2u);
    for (const auto& l : w) {
      ASSERT_EQ(l.size(), 11u);
      EXPECT_EQ(l[1], "0");
      EXPECT_NEAR(Liczba(l[7]), p.Z, 0.01);
    }
  }
}

TEST_F(PlikiSil, ZeroMinimumAndAnsweringNoWriteNothing) {
  auto f = Otworz();
  Warstwa(*f, f->SpeedButtonReakcje);
  std::ofstream(folder_ / "Reakcje_1.TXT") << "stary\r\n";
  ZapiszJako("Reakcje_1");
  int proby = 0;
  odpowiedzi = {true, false};  // "OK" to the message, "Nie" to replacing the file
  Zapisz(*f, "PlikSilowy", [&](TFormOpisPliku& d) {
    d.EditMin.SetText("0 kN");
    d.ButtonOK.Click();
    ++proby;
    EXPECT_EQ(d.GetModalResult(), 0) << "the dialog stays open";
    d.EditMin.SetText("0,01 kN");
    d.ButtonOK.Click();
    EXPECT_EQ(d.GetModalResult(), 0) << "the dialog stays open";
    d.SpeedButtonAnuluj.Click();
  });
  ASSERT_EQ(proby, 1);
  EXPECT_TRUE(BylaWiadomosc("Musi być liczba większa od zera"));
  EXPECT_TRUE(BylaWiadomosc("Plik istnieje"));
  std::vector<std::string> t;
  ASSERT_TRUE(CzytajPlikTekstowy((folder_ / "Reakcje_1.TXT").string(), t));
  EXPECT_EQ(t, std::vector<std::string>{"stary"});
}

// A force file asked into a folder that does not exist: the program's
// message names the file, no success is reported and nothing is written
// (neither there nor as a left-over temporary file beside the task).
TEST_F(PlikiSil, ForceFileThatCannotBeWrittenSaysSoAndWritesNothing) {
  auto f = Otworz();
  Warstwa(*f, f->SpeedButtonReakcje);
  const auto wszystkie = [this] {
    std::vector<std::string> n;
    for (const auto& p : std::filesystem::directory_iterator(folder_)) n.push_back(p.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
  };
  const auto przed = Pliki("Rama");
  const std::vector<std::string> nazwy = wszystkie();
  ZapiszJako("brak/Reakcje_1");
  Zapisz(*f, "PlikSilowy", [&](TFormOpisPliku& d) { d.ButtonOK.Click(); });
  ASSERT_EQ(dialogi, 1);
  EXPECT_TRUE(BylaWiadomosc("Nie można zapisać pliku"));
  EXPECT_FALSE(BylaWiadomosc("Plik z reakcjami jest tu:"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "brak"));
  EXPECT_EQ(wszystkie(), nazwy);
  EXPECT_TRUE(Zmienione(przed, Pliki("Rama")).empty());
}

// In the envelope "Zapisz" of a displacement list offers its file of
// displacements too, named "Ugięcia_Obw", described as the envelope's
// maximum and written with the variant number 0: the corners' largest Z
// is the permanent case's sinking 0.01125 mm taken by the lower design
// factor 1.0 (by 1.35 it sinks further, 0.0151875 mm, the minimum).
TEST_F(PlikiSil, DisplacementFileOfTheEnvelopeHoldsItsMaximum) {
  auto f = Otworz();
  f->SpeedButtonUgiecia.Click();
  f->SpeedButtonObwiednia.Click();
  ASSERT_EQ(Stan().BiezacyWariant, 0);
  Stan().NaglowekZadania.MiejscaListy = 6;
  std::string opis, nazwa;
  ZapiszJako("Ugiecia_Obw");
  ZapiszPrzemieszczenia(*f, opis, nazwa);
  ASSERT_EQ(dialogi, 1);
  EXPECT_EQ(nazwa, "Ugięcia_Obw");
  std::string pierwsza;
  const auto w = Czytaj("Ugiecia_Obw.TXT", pierwsza);
  EXPECT_EQ(pierwsza, opis);
  EXPECT_EQ(opis.rfind("Obwiednia max.", 0), 0u) << opis;
  ASSERT_EQ(w.size(), 4u);
  int rogi = 0;
  for (const auto& l : w) {
    ASSERT_EQ(l.size(), 11u);
    EXPECT_EQ(l[1], "0");
    if (std::fabs(Liczba(l[4]) - 3) > 1e-9) continue;
    ++rogi;
    EXPECT_NEAR(Liczba(l[7]), -0.01125, 0.0002);
  }
  EXPECT_EQ(rogi, 2);
}

}  // namespace
}  // namespace qd6::wyniki::test
