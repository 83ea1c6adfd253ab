// Support templates in the real Tobrin6 on the 2 m x 2 m plate of the
// fixture (nodes at every metre): a template read from a text file and
// placed from the template form, saved to the base and solved by the real
// Kalder6; one read from the base, edited and saved again; one placed
// through "Zadaj.." and the shift dialog; and the answer "Nie" to the
// placement, which leaves the task as it was.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "editor/okno/edycja/fragmenty_okna.h"
#include "editor/model.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/podpory/podpory_okna.h"
#include "editor/okno/podpory/rysunek_szablonu.h"
#include "editor/podpory/szablon.h"
#include "editor/okno/podpory/tests/okno_podpor_test.h"
#include "solver/tests/droga/wyniki.h"
#include "ui/aplikacja.h"
#include "ui/canvas_recording.h"
#include "ui/formularz.h"

namespace qd6::edytor::test {
namespace {

namespace fs = std::filesystem;

const std::string menuSzablonOkno = "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\n";

class SzablonOkno : public PlytaNaSlupach {
 protected:
  void SetUp() override {
    PlytaNaSlupach::SetUp();
    fs::create_directories(folder_ / "bin" / "Baza_Podpor");
    fs::create_directories(folder_ / "bin" / "Baza_Szablonow");
    // A 0.4 m x 0.4 m column of 3.5 m and 30 000 MPa, fixed at its foot,
    // and a 0.25 m wall of the same concrete hinged at its top.
    TOpisSlupaSciany s{};
    s.Opis.Ustaw("Słup 40x40");
    s.Slup = 1;
    s.PodatnyZ = 1;
    s.ModulDolny = 30000;
    s.WysokoscDolna = 3.5;
    s.DolnyX = s.DolnyY = 0.4;
    s.CiezarDolnego = 25;
    s.Redukcja = 1;
    ASSERT_EQ(ZapiszOpisPodpory(Baza("slup.slp"), s), StanPliku::Ok);
    TOpisSlupaSciany w{};
    w.Opis.Ustaw("Ściana 25");
    w.PodatnyZ = 1;
    w.DolnyPrzegubGora = 1;
    w.ModulDolny = 30000;
    w.WysokoscDolna = 3.5;
    w.DolnyX = 0.25;
    w.CiezarDolnego = 25;
    w.Redukcja = 1;
    ASSERT_EQ(ZapiszOpisPodpory(Baza("sciana.slp"), w), StanPliku::Ok);
  }
  std::string Baza(const std::string& plik) const { return (folder_ / "bin" / "Baza_Podpor" / plik).string(); }
  std::string Szablony(const std::string& plik) const {
    return (folder_ / "bin" / "Baza_Szablonow" / plik).string();
  }
  void Tekst(const std::string& nazwa, const std::string& tekst) {
    std::ofstream(folder_ / nazwa, std::ios::binary) << tekst;
  }
  // The entries of a ".SZA" file as its bytes lie: kind, X, Y, Xk, Yk,
  // angle and the base record's column flag and first name byte count.
  struct Wpis {
    int rodzaj;
    double x, y, xk, yk, kat;
    int slup;
  };
  std::vector<Wpis> Wpisy(const std::string& plik) {
    std::ifstream f(plik, std::ios::binary);
    const std::string b{std::istreambuf_iterator<char>(f), {}};
    EXPECT_EQ(b.size() % 264, 0u);
    std::vector<Wpis> v;
    for (std::size_t o = 0; o + 264 <= b.size(); o += 264) {
      Wpis w{};
      w.rodzaj = static_cast<unsigned char>(b[o]);
      double d[5];
      std::memcpy(d, b.data() + o + 8, sizeof d);
      w.x = d[0], w.y = d[1], w.xk = d[2], w.yk = d[3], w.kat = d[4];
      w.slup = static_cast<unsigned char>(b[o + 48 + 56]);
      v.push_back(w);
    }
    return v;
  }
  TPozycjaSzablonu Slup(double x, double y) {
    TPozycjaSzablonu p{};
    p.Rodzaj = kPozycjaSlup, p.X = x, p.Y = y;
    EXPECT_EQ(CzytajOpisPodpory(Baza("slup.slp"), p.Opis), StanPliku::Ok);
    return p;
  }
  TPozycjaSzablonu Sciana(double x, double y, double xk, double yk) {
    TPozycjaSzablonu p{};
    p.Rodzaj = kPozycjaSciana, p.X = x, p.Y = y, p.Xk = xk, p.Yk = yk;
    EXPECT_EQ(CzytajOpisPodpory(Baza("sciana.slp"), p.Opis), StanPliku::Ok);
    return p;
  }
  // The task's own column type as the column dialog stores it: 0,5 m x
  // 0,5 m, 3,5 m, 30 000 MPa, fixed at its foot, reduction 1, the plate
  // round it not thickened.
  static TTypPodpory Slup50() {
    TTypPodpory t{};
    t.Nazwa.Ustaw("Słup 50x50");
    t.Rodzaj = TRodzajPodpory::Slup;
    t.DolnyModul = 30000;
    t.DolnaWysokosc = 3.5;
    t.DolnyWymiarX = t.DolnyWymiarY = 0.5;
    t.DolnyPodatnyZ = 1;
    t.FundamentX = 1;
    t.CiezarDolnego = 25;
    t.PogrubieniePlyty = 2;
    t.Stopnie[2] = t.Stopnie[3] = t.Stopnie[4] = 1;
    return t;
  }
  // The support at node w of the records given (a failure when none).
  static TPodpora Przy(const std::vector<TPodpora>& pod, std::int32_t w) {
    for (const TPodpora& p : pod)
      if (p.Wezel == w) return p;
    ADD_FAILURE() << "no support at node " << w;
    return TPodpora{};
  }
  // The node at (x, y) of .WEZ, or 0.
  std::int32_t Wezel(const std::vector<TWezel>& w, double x, double y) {
    for (std::size_t i = 0; i < w.size(); ++i)
      if (std::fabs(w[i].x - x) < 1e-9 && std::fabs(w[i].y - y) < 1e-9) return static_cast<std::int32_t>(i + 1);
    return 0;
  }
};

// Five columns from a text file: four near the corners (within 5 cm), one
// 0,1 m above the centre node, one far off the plate. With the capture
// distance 0,1 m the five are placed — each node moved exactly onto its
// column — and the sixth is counted: "Liczba opuszczonych słupów: 1".
// The five identical columns make one type, holding the base record's
// values and Z, Xx, Yy. The changed template is saved to the base as
// "PLYTA.SZA" (capitals and the extension added), six entries of 264
// bytes. Solved, the columns carry the whole load: 10 kPa on the plate's
// outline moved by the corners (shoelace by hand: 3,91 m², 39,1 kN), and at
// each column the spring force over the settlement is E·A/h.
TEST_F(SzablonOkno, TextTemplatePlacedSavedAndSolved) {
  Tekst("szablon.txt",
        "X Y Xk Yk Kat Plik\r\n"
        "0,05 0 - - 0 slup.slp\r\n"
        "2 0,04 - - 0 slup.slp\r\n"
        "1,96 2 - - 0 \\slup.slp\r\n"
        "0 1,95 - - 0 slup.slp\r\n"
        "1 1,1 - - 0 slup.slp\r\n"
        "7 7 - - 0 slup.slp\r\n");
  const std::string f = "TFormSzablon.";
  ASSERT_EQ(Uruchom("Tobrin6", menuSzablonOkno + "click TFormDane.SzablonTXT\nfile TFormDane.OpenDialogSzablon " +
                                   (folder_ / "szablon.txt").string() + "\nexpect " + f + "EditOdc 0,05 m\nset " + f +
                                   "EditOdc 0,1 m\nclick " + f +
                                   "SpeedButtonZadaj\nanswer \"Liczba opuszczonych słupów: 1\" OK\n"
                                   "answer \"Dobre?\" Tak\nfile " + f + "SaveDialogSzablon " +
                                   Szablony("plyta") + "\n"),
            0)
      << wynik_.Bledy;
  const auto wez = Rekordy<TWezel>(E().Pliki().WEZ);
  ASSERT_EQ(wez.size(), 9u);
  std::vector<std::int32_t> slupy;
  for (auto [x, y] : {std::pair{0.05, 0.0}, {2.0, 0.04}, {1.96, 2.0}, {0.0, 1.95}, {1.0, 1.1}}) {
    slupy.push_back(Wezel(wez, x, y));
    EXPECT_NE(slupy.back(), 0) << x << " " << y;
  }
  const auto typy = Rekordy<TTypPodpory>(E().Pliki().TYP);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_EQ(typy[0].Rodzaj, TRodzajPodpory::Slup);
  EXPECT_EQ(typy[0].DolnyModul, 30000);
  EXPECT_EQ(typy[0].DolnaWysokosc, 3.5);
  EXPECT_EQ(typy[0].DolnyWymiarX, 0.4);
  EXPECT_EQ(typy[0].DolnyWymiarY, 0.4);
  EXPECT_EQ(typy[0].Nazwa.Tekst(), "Słup 40x40");
  const auto pod = Rekordy<TPodpora>(E().Pliki().POD);
  ASSERT_EQ(pod.size(), 5u);
  for (const TPodpora& p : pod) {
    EXPECT_NE(std::find(slupy.begin(), slupy.end(), p.Wezel), slupy.end()) << p.Wezel;
    EXPECT_EQ(p.Typ, 1);
    EXPECT_EQ(Flagi(p), "001110");
  }
  const auto s = Wpisy(Szablony("PLYTA.SZA"));
  ASSERT_EQ(s.size(), 6u);
  EXPECT_EQ(s[0].rodzaj, 3);
  EXPECT_EQ(s[0].x, 0.05);
  EXPECT_EQ(s[0].y, 0);
  EXPECT_EQ(s[0].slup, 1);
  EXPECT_EQ(s[5].x, 7);

  ASSERT_NO_FATAL_FAILURE(ObliczBezCiezaru());
  const droga::Wyniki r(folder_, 1);
  r.Rownowaga(1, {0, 0, -39.1}, 1e-3);
  const double kz = 30000e3 * 0.4 * 0.4 / 3.5;
  for (std::int32_t w : slupy) EXPECT_NEAR(r.R(w, 2) / -r.U(w, 2), kz, 1e-3 * kz) << "node " << w;
}

// A template of the base edited: three entries, the first and the third
// ticked and deleted ("Czy usunąć wybrane pozycje (2)?"), OK offers the
// save, the same name is confirmed over "Taki opis już jest"; the file then
// holds the second entry alone. OK of a changed template places it first:
// answered "Nie", the plate is left without supports.
TEST_F(SzablonOkno, EditedTemplateLosesTheTickedEntries) {
  ASSERT_EQ(ZapiszSzablon(Szablony("A.SZA"), {Slup(0, 0), Sciana(0, 2, 2, 2), Slup(2, 0)}), StanPliku::Ok);
  const std::string f = "TFormSzablon.";
  ASSERT_EQ(Uruchom("Tobrin6", menuSzablonOkno + "click TFormDane.EdytujSzablon\nfile TFormDane.OpenDialogSzablon " +
                                   Szablony("A.SZA") + "\nexpect " + f + "SpeedButtonZadaj 0\ntick " + f +
                                   "CheckListBox 0\ntick " + f + "CheckListBox 2\nclick " + f +
                                   "SpeedButtonUsun\nanswer \"Czy usunąć wybrane pozycje (2)?\" Tak\nclick " + f +
                                   "ButtonOK\nanswer \"Dobre?\" Nie\nfile " + f + "SaveDialogSzablon " + Szablony("a") +
                                   "\nanswer \"Taki opis już jest\" Tak\n"),
            0)
      << wynik_.Bledy;
  const auto s = Wpisy(Szablony("A.SZA"));
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].rodzaj, 4);
  EXPECT_EQ(s[0].slup, 0);
  EXPECT_EQ(s[0].xk, 2);
  EXPECT_TRUE(Rekordy<TPodpora>(E().Pliki().POD).empty());
}

// A line of a text template whose support file is of the other kind stops
// the reading with its message: a column line naming a wall's file ("To
// nie jest słup"), a wall line naming a column's ("To nie jest ściana").
// The column of the line before it is all the template holds: placed and
// saved, the base file has that one column entry, 264 bytes.
TEST_F(SzablonOkno, TextTemplateLineOfTheOtherKindStopsTheReading) {
  const struct {
    const char* tekst;
    const char* komunikat;
  } przypadki[] = {
      {"Szablon\r\n1 1 - - 0 slup.slp\r\n0 0 - - 0 sciana.slp\r\n2 0 - - 0 slup.slp\r\n", "To nie jest słup"},
      {"Szablon\r\n1 1 - - 0 slup.slp\r\n0 0 2 0 - slup.slp\r\n0 2 2 2 - sciana.slp\r\n", "To nie jest ściana"},
  };
  const std::string f = "TFormSzablon.";
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.komunikat);
    fs::remove(Szablony("K.SZA"));
    Tekst("szablon.txt", c.tekst);
    ASSERT_EQ(Uruchom("Tobrin6", menuSzablonOkno + "click TFormDane.SzablonTXT\nfile TFormDane.OpenDialogSzablon " +
                                     (folder_ / "szablon.txt").string() + "\nanswer \"" + c.komunikat +
                                     "\" OK\nclick " + f + "SpeedButtonZadaj\nanswer \"Dobre?\" Tak\nfile " + f +
                                     "SaveDialogSzablon " + Szablony("k") + "\n"),
              0)
        << wynik_.Bledy;
    const auto w = Wpisy(Szablony("K.SZA"));
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].rodzaj, 3);
    EXPECT_EQ(w[0].slup, 1);
    EXPECT_EQ(w[0].x, 1);
    EXPECT_EQ(w[0].y, 1);
  }
}

// A template file of the base whose size is not a whole number of 264-byte
// entries is damaged: "Edytuj.." and "Zadaj.." each say "Zadanie
// zniszczone" with the file's name, open no template window (the
// "Podpory" button works at once) and leave the file and the task's
// supports byte for byte as they were.
TEST_F(SzablonOkno, DamagedTemplateFileGetsItsMessageAndChangesNothing) {
  ASSERT_EQ(ZapiszSzablon(Szablony("Z.SZA"), {Slup(1, 1)}), StanPliku::Ok);
  std::ofstream(Szablony("Z.SZA"), std::ios::binary | std::ios::app) << std::string(100, '\x01');
  const auto bajty = [](const std::string& plik) {
    std::ifstream f(plik, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(f), {}};
  };
  const std::string szablon = bajty(Szablony("Z.SZA"));
  ASSERT_EQ(szablon.size(), 364u);
  const std::string pod = Bajty("POD"), wez = Bajty("WEZ");
  const std::string plik = "file TFormDane.OpenDialogSzablon " + Szablony("Z.SZA") + "\n";
  ASSERT_EQ(Uruchom("Tobrin6", menuSzablonOkno + "click TFormDane.EdytujSzablon\n" + plik +
                                   "answer \"Zadanie zniszczone\" OK\nclick TFormDane.SpeedButtonPodp\n"
                                   "click TFormDane.ZadajSzablon\n" +
                                   plik + "answer \"Z.SZA\" OK\nclick TFormDane.SpeedButtonPodp\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(wynik_.Niewykonane, "");
  EXPECT_EQ(bajty(Szablony("Z.SZA")), szablon);
  EXPECT_EQ(Bajty("POD"), pod);
  EXPECT_EQ(Bajty("WEZ"), wez);
}

// "Zadaj..": a column at (1, 2), a wall (−1, 3)–(1, 3) and a column at
// (0,5, 2,5), the last two off the plate: "Sprawdź" counts them, 2. One
// step "1 m" to the lower right brings them to (2, 1), (0, 2)–(2, 2) and
// (1,5, 1,5); "Sprawdź" now finds every point on the plate, the last inside
// an element though no node lies within 0,1 m of it. OK places them: the
// column at the node (2, 1), the wall along the three top nodes in order,
// each a wall support linked to its neighbours; the column in the middle of
// an element finds no node within the capture distance and is counted.
// Nothing is saved to the base, the file is unchanged.
TEST_F(SzablonOkno, BaseTemplateShiftedOntoThePlate) {
  ASSERT_EQ(ZapiszSzablon(Szablony("B.SZA"), {Slup(1, 2), Sciana(-1, 3, 1, 3), Slup(0.5, 2.5)}), StanPliku::Ok);
  const std::string d = "TFormPrzesunPdp.";
  ASSERT_EQ(Uruchom("Tobrin6", menuSzablonOkno + "click TFormDane.ZadajSzablon\nfile TFormDane.OpenDialogSzablon " +
                                   Szablony("B.SZA") + "\nclick " + d + "SpeedButtonSpr\nanswer \"Liczba opuszczonych podpór: 2\" OK\nset " + d +
                                   "ComboBoxKrok 1 m\nclick " + d +
                                   "SpeedButtonDP\nclick " + d +
                                   "SpeedButtonSpr\nanswer \"Wszystkie podpory są na płycie\" OK\nclick " + d +
                                   "ButtonOK\nanswer \"Liczba opuszczonych słupów: 1\" OK\nanswer \"Dobre?\" Tak\n"),
            0)
      << wynik_.Bledy;
  const auto wez = Rekordy<TWezel>(E().Pliki().WEZ);
  const std::int32_t a = Wezel(wez, 0, 2), b = Wezel(wez, 1, 2), c = Wezel(wez, 2, 2), s = Wezel(wez, 2, 1);
  ASSERT_TRUE(a && b && c && s);
  const auto typy = Rekordy<TTypPodpory>(E().Pliki().TYP);
  ASSERT_EQ(typy.size(), 2u);
  const auto pod = Rekordy<TPodpora>(E().Pliki().POD);
  ASSERT_EQ(pod.size(), 4u);
  const auto przy = [&](std::int32_t w) { return Przy(pod, w); };
  EXPECT_EQ(przy(a).Scienna, 1);
  EXPECT_EQ(przy(c).Scienna, 1);
  EXPECT_EQ(przy(b).Scienna, 1);
  EXPECT_EQ(przy(s).Scienna, 0);
  EXPECT_EQ(typy[przy(s).Typ - 1].Rodzaj, TRodzajPodpory::Slup);
  EXPECT_EQ(typy[przy(b).Typ - 1].Rodzaj, TRodzajPodpory::Sciana);
  // The wall runs a → b → c: each end links to its neighbour only.
  const TPodpora pa = przy(a), pc = przy(c);
  EXPECT_TRUE(pa.Wezly[0] == b || pa.Wezly[1] == b);
  EXPECT_TRUE(pc.Wezly[0] == b || pc.Wezly[1] == b);
  EXPECT_EQ(Wpisy(Szablony("B.SZA"))[0].x, 1);
}

// "Szablon z pliku.." whose second line names a missing file: "Nie ma
// pliku" stops the reading and the form holds the first column alone.
// Placed and answered "Nie", the supports and nodes are as they were: the
// plate's one support stays, the node moved for the column goes back.
// "Anuluj" then saves nothing.
TEST_F(SzablonOkno, PlacementAnsweredNoLeavesTheTaskAsItWas) {
  {
    TTypPodpory t{};
    t.Rodzaj = TRodzajPodpory::Sztywna;
    t.Stopnie[2] = 1;
    ASSERT_EQ(E().Pliki().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{t}), StanPliku::Ok);
    TPodpora p{};
    p.Wezel = 1, p.Typ = 1, p.Stopnie[2] = 1;
    ASSERT_EQ(E().Pliki().POD.ZapiszWszystkie(std::vector<TPodpora>{p}), StanPliku::Ok);
    E().Naglowek().LiczbaPodpor = 1;
    ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));
  }
  const std::string przed = Bajty("POD"), wezly = Bajty("WEZ"), typy = Bajty("TYP");
  Tekst("szablon.txt", "Szablon\r\n1,02 1 - - 0 slup.slp\r\n2 2 - - 0 brak.slp\r\n");
  const std::string f = "TFormSzablon.";
  ASSERT_EQ(Uruchom("Tobrin6", menuSzablonOkno + "click TFormDane.SzablonTXT\nfile TFormDane.OpenDialogSzablon " +
                                   (folder_ / "szablon.txt").string() + "\nanswer \"Nie ma pliku\" OK\nclick " + f +
                                   "SpeedButtonZadaj\nanswer \"Dobre?\" Nie\nclick " + f +
                                   "SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Bajty("POD"), przed);
  EXPECT_EQ(Bajty("WEZ"), wezly);
  EXPECT_EQ(Bajty("TYP"), typy);
  EXPECT_TRUE(fs::is_empty(folder_ / "bin" / "Baza_Szablonow"));
}

// The entry dialog: the one column of a base template is edited — moved to
// (1, 1) and given the task's own column type (0,5 m x 0,5 m) from
// "Zdefiniowane w zadaniu" — and a wall (0, 2)–(2, 2) is added from the
// support base. OK of the changed template places it ("Dobre?" Tak) and
// saves it over its file. The column goes to the centre node with the
// task's type, not a copy of it; the wall to the three top nodes.
TEST_F(SzablonOkno, EntryDialogMovesRetypesAndAdds) {
  ASSERT_EQ(E().Pliki().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{Slup50()}), StanPliku::Ok);
  ASSERT_EQ(ZapiszSzablon(Szablony("C.SZA"), {Slup(0, 0)}), StanPliku::Ok);
  const std::string f = "TFormSzablon.", d = "TFormEdycjaSzablonu.";
  ASSERT_EQ(Uruchom("Tobrin6", menuSzablonOkno + "click TFormDane.EdytujSzablon\nfile TFormDane.OpenDialogSzablon " +
                                   Szablony("C.SZA") + "\nchoose " + f + "CheckListBox 0\nclick " + f +
                                   "SpeedButtonEdytuj\nexpect " + d + "EditX 0,0 m\nset " + d + "EditX 1 m\nset " + d + "EditY 1 m\nset " + d +
                                   "CheckBoxPar 1\nchoose " + d + "ComboBoxZadanie 0\nclick " + d +
                                   "ButtonOK\nclick " + f + "SpeedButtonDodaj\nclick " + d +
                                   "SpeedButtonBaza\nfile " + d + "OpenDialog " + Baza("sciana.slp") + "\nset " + d +
                                   "EditX 0 m\nset " + d + "EditY 2 m\nset " + d + "EditXk 2 m\nset " + d +
                                   "EditYk 2 m\nclick " + d + "ButtonOK\nclick " + f +
                                   "ButtonOK\nanswer \"Dobre?\" Tak\nfile " + f + "SaveDialogSzablon " +
                                   Szablony("C") + "\nanswer \"Taki opis już jest\" Tak\n"),
            0)
      << wynik_.Bledy;
  const auto s = Wpisy(Szablony("C.SZA"));
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].rodzaj, 3);
  EXPECT_EQ(s[0].x, 1);
  EXPECT_EQ(s[0].y, 1);
  EXPECT_EQ(s[1].rodzaj, 4);
  EXPECT_EQ(s[1].y, 2);
  EXPECT_EQ(s[1].xk, 2);
  const auto typy = Rekordy<TTypPodpory>(E().Pliki().TYP);
  ASSERT_EQ(typy.size(), 2u);
  EXPECT_EQ(typy[0].DolnyWymiarX, 0.5);
  EXPECT_EQ(typy[1].Rodzaj, TRodzajPodpory::Sciana);
  const auto wez = Rekordy<TWezel>(E().Pliki().WEZ);
  const auto pod = Rekordy<TPodpora>(E().Pliki().POD);
  ASSERT_EQ(pod.size(), 4u);
  for (const TPodpora& p : pod) {
    const TWezel& w = wez[p.Wezel - 1];
    if (w.y == 2) EXPECT_EQ(p.Typ, 2) << p.Wezel;
    else EXPECT_TRUE(w.x == 1 && w.y == 1 && p.Typ == 1) << p.Wezel;
  }
}

// Nodes marked by "Czytaj wsp." while the template form is open fill the
// entry dialog of the wall (1, 0)–(2, 0): the newest mark, node (0, 2),
// gives its start, the mark before it, node (2, 2), its end.
TEST_F(SzablonOkno, EntryDialogTakesTheMarkedNodes) {
  ASSERT_EQ(ZapiszSzablon(Szablony("W.SZA"), {Sciana(1, 0, 2, 0)}), StanPliku::Ok);
  const std::vector<ui::TPoint> p = PikseleWezlow();
  const auto piksel = [&](double x, double y) { return p.at(Wezel(E().WspolrzedneWezlow, x, y) - 1); };
  const std::string f = "TFormSzablon.", d = "TFormEdycjaSzablonu.";
  ASSERT_EQ(Uruchom("Tobrin6", menuSzablonOkno + "click TFormDane.EdytujSzablon\nfile TFormDane.OpenDialogSzablon " +
                                   Szablony("W.SZA") + "\nclick TFormDane.CzytajWsp\n" + KlikSzkicu(piksel(2, 2)) +
                                   KlikSzkicu(piksel(0, 2)) + "click TFormDane.SpeedButtonZakoncz\nchoose " + f +
                                   "CheckListBox 0\nclick " + f + "SpeedButtonEdytuj\nexpect " + d +
                                   "EditX 0,0 m\nexpect " + d + "EditY 2 m\nexpect " + d + "EditXk 2 m\nexpect " +
                                   d + "EditYk 2 m\nclick " + d + "SpeedButtonAnuluj\nclick " + f +
                                   "SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(wynik_.Niewykonane, "");
}

// The template over the model: a column at (1, 1) and a wall (0, 2)–(2, 2)
// with the marker size 2 give blue 4-pixel circles of radius 6 at the
// three points' sketch pixels (the nodes there), a dotted line between the
// wall's ends, and the wall label "Ściana: 1" at the wall's middle; none
// of it once the template is no longer shown.
TEST_F(SzablonOkno, TemplateIsDrawnOverTheModel) {
  auto f = OtworzRame(false);
  auto& sz = E().Podpory.Szablon;
  sz.PozycjeSzablonu = {Slup(1, 1), Sciana(0, 2, 2, 2)};
  sz.WielkoscZnakuSzablonu = 2;
  sz.PokazujSzablon = true;
  TOdczytRysunku o{};
  o.Rodzaj = kOdczytSzablonu;
  o.DrugiNumer = 1;
  o.Wartosc1 = 1, o.Wartosc2 = 2;
  E().Opisy.OdczytyRysunku.push_back(o);
  auto piksel = [&](double x, double y) { return E().Widok.PunktyWezlow.at(Wezel(E().WspolrzedneWezlow, x, y) - 1); };
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas());
  auto kolo = [&](ui::TPoint p) {
    for (const ui::DrawOp* d : c.OfKind(ui::DrawKind::Ellipse))
      if (d->Rect.Left == p.X - 6 && d->Rect.Top == p.Y - 6 && d->Rect.Right == p.X + 6 && d->Rect.Bottom == p.Y + 6 &&
          d->Pen.Width == 4 && d->Pen.Color == E().Rysunek.KolorNiebieski)
        return true;
    return false;
  };
  auto kropkowana = [&](ui::TPoint p, ui::TPoint q) {
    for (const ui::DrawOp* d : c.OfKind(ui::DrawKind::LineTo))
      if (d->Points.at(0).X == p.X && d->Points.at(0).Y == p.Y && d->Points.at(1).X == q.X &&
          d->Points.at(1).Y == q.Y && d->Pen.Style == ui::psDot)
        return true;
    return false;
  };
  auto napis = [&] {
    const auto t = c.Texts();
    return std::find(t.begin(), t.end(), "Ściana: 1") != t.end();
  };
  c.Clear();
  f->Przerysuj();
  EXPECT_TRUE(kolo(piksel(1, 1)));
  EXPECT_TRUE(kolo(piksel(0, 2)));
  EXPECT_TRUE(kolo(piksel(2, 2)));
  EXPECT_TRUE(kropkowana(piksel(0, 2), piksel(2, 2)));
  EXPECT_TRUE(napis());
  sz.PokazujSzablon = false;
  UsunOpisySzablonu(E());
  c.Clear();
  f->Przerysuj();
  EXPECT_FALSE(kolo(piksel(1, 1)));
  EXPECT_FALSE(napis());
}

// "Nowy..": the plate's two column supports, at (0, 0) and at (2, 2)
// whose node system turns it by 30°, become two column entries at their
// nodes carrying their type's column (0,5 m, 3,5 m) and the turn; the
// rigid support at (1, 0) has no column to describe and stays out. The new
// template is neither shifted nor placed here: "Przesuń" and "Zadaj" are
// hidden, OK only saves it; .POD stays as it was.
TEST_F(SzablonOkno, NewTemplateTakesTheModelsColumns) {
  TTypPodpory sztywna{};
  sztywna.Nazwa.Ustaw("Sztywna");
  sztywna.Rodzaj = TRodzajPodpory::Sztywna;
  sztywna.Stopnie[2] = 1;
  ASSERT_EQ(E().Pliki().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{Slup50(), sztywna}), StanPliku::Ok);
  const std::int32_t a = Wezel(E().WspolrzedneWezlow, 0, 0), b = Wezel(E().WspolrzedneWezlow, 2, 2),
                     r = Wezel(E().WspolrzedneWezlow, 1, 0);
  ASSERT_TRUE(a && b && r);
  std::vector<TPodpora> pod(3);
  pod[0].Wezel = a, pod[1].Wezel = b, pod[2].Wezel = r;
  for (TPodpora& p : pod) p.Typ = 1, p.Stopnie[2] = p.Stopnie[3] = p.Stopnie[4] = 1;
  pod[2].Typ = 2;
  ASSERT_EQ(E().Pliki().POD.ZapiszWszystkie(pod), StanPliku::Ok);
  TUkladWezla u{};
  u.Wezel = b, u.Rodzaj = RodzajUkladuWezla::Katy, u.KatZ = 30;
  ASSERT_EQ(E().Pliki().KIW.ZapiszWszystkie(std::vector<TUkladWezla>{u}), StanPliku::Ok);
  E().Naglowek().LiczbaPodpor = 3;
  ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));
  const std::string przed = Bajty("POD");
  const std::string f = "TFormSzablon.";
  ASSERT_EQ(Uruchom("Tobrin6", menuSzablonOkno + "click TFormDane.NowySzablon\nexpect " + f + "SpeedButtonZadaj 0\nexpect " + f +
                                   "SpeedButtonPrzesun 0\nclick " + f + "ButtonOK\nfile " + f +
                                   "SaveDialogSzablon " + Szablony("nowy") + "\n"),
            0)
      << wynik_.Bledy;
  const auto s = Wpisy(Szablony("NOWY.SZA"));
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].rodzaj, 3);
  EXPECT_EQ(s[0].x, 0);
  EXPECT_EQ(s[0].kat, 0);
  EXPECT_EQ(s[1].x, 2);
  EXPECT_EQ(s[1].y, 2);
  EXPECT_EQ(s[1].kat, 30);
  EXPECT_EQ(s[1].slup, 1);
  std::vector<TPozycjaSzablonu> v;
  ASSERT_EQ(PlikZadania(Szablony("NOWY.SZA"), sizeof(TPozycjaSzablonu)).CzytajWszystkie(v), StanPliku::Ok);
  EXPECT_EQ(v[1].Opis.DolnyX, 0.5);
  EXPECT_EQ(v[1].Opis.WysokoscDolna, 3.5);
  EXPECT_EQ(Bajty("POD"), przed);
}

// "Przesuń" of the template form: a step to the lower right undone by
// "Anuluj", then a turn of 90° about (0, 0), which takes the wall
// (1, 0)–(2, 0) to (0, 1)–(0, 2) (x' = −y, y' = x). Back in the form, OK
// saves the turned template.
TEST_F(SzablonOkno, ShiftDialogTurnsTheTemplateAndCancelGivesItBack) {
  ASSERT_EQ(ZapiszSzablon(Szablony("D.SZA"), {Sciana(1, 0, 2, 0)}), StanPliku::Ok);
  const std::string f = "TFormSzablon.", d = "TFormPrzesunPdp.";
  ASSERT_EQ(Uruchom("Tobrin6", menuSzablonOkno + "click TFormDane.EdytujSzablon\nfile TFormDane.OpenDialogSzablon " +
                                   Szablony("D.SZA") + "\nclick " + f + "SpeedButtonPrzesun\nset " + d +
                                   "ComboBoxKrok 1 m\nclick " + d + "SpeedButtonDP\nclick " + d +
                                   "SpeedButtonAnuluj\nclick " + f + "SpeedButtonPrzesun\nset " + d +
                                   "EditKat 90\nclick " + d + "SpeedButtonObrot\nclick " + d + "ButtonOK\nclick " +
                                   f + "ButtonOK\nfile " + f + "SaveDialogSzablon " + Szablony("D") +
                                   "\nanswer \"Taki opis już jest\" Tak\n"),
            0)
      << wynik_.Bledy;
  const auto s = Wpisy(Szablony("D.SZA"));
  ASSERT_EQ(s.size(), 1u);
  EXPECT_NEAR(s[0].x, 0, 1e-12);
  EXPECT_NEAR(s[0].y, 1, 1e-12);
  EXPECT_NEAR(s[0].xk, 0, 1e-12);
  EXPECT_NEAR(s[0].yk, 2, 1e-12);
}


// A text template of three entries on the plate whose lower-left element is
// 0,2 m thick and the other three 0,25 m, with a 0,6 m group already in the
// task: a 0,5 m column marked "Pogrubić 3x" at the centre node, a 0,4 m
// column at the corner (0, 2) and a wall (0, 2)–(2, 2) along the top edge.
// The four elements round the centre all take three times the SMALLEST
// thickness, 3 × 0,2 = 0,6 m, the existing group, and no group is added.
// The corner node keeps its column (type of kind 3 at byte 20) and takes
// the wall as its second (kind 4 at byte 21, links at 12 and 16: no
// previous node, next the node (1, 2)), holding Z alone; the other two wall
// nodes link along the wall, hold Z alone (the wall is hinged at the slab)
// and carry the wall's direction from its second end to its first, 180°.
TEST_F(SzablonOkno, ColumnAndWallShareANodeAndThePlateThickensFromItsThinnest) {
  {
    TOpisSlupaSciany s{};
    ASSERT_EQ(CzytajOpisPodpory(Baza("slup.slp"), s), StanPliku::Ok);
    s.Opis.Ustaw("Słup 50x50 3x");
    s.DolnyX = s.DolnyY = 0.5;
    s.Pogrubic3x = 1;
    ASSERT_EQ(ZapiszOpisPodpory(Baza("slup3x.slp"), s), StanPliku::Ok);
    std::vector<TGrubosc> g(3);
    g[0].h = 0.2, g[1].h = 0.25, g[2].h = 0.6;
    ASSERT_EQ(E().Pliki().GRU.ZapiszWszystkie(g), StanPliku::Ok);
    E().LiczbaGrubosci = 3;
    // The element whose corners are (0, 0) and (1, 1) stays 0,2 m thick.
    for (TElementPlaski& el : E().ElementyPlaskie) {
      double xmax = 0, ymax = 0;
      for (std::int32_t w : el.Wezly)
        if (w > 0) {
          xmax = std::max(xmax, E().WspolrzedneWezlow[w - 1].x);
          ymax = std::max(ymax, E().WspolrzedneWezlow[w - 1].y);
        }
      el.Grubosc = xmax <= 1 + 1e-9 && ymax <= 1 + 1e-9 ? 1 : 2;
    }
    ZapiszPlaskie(E());
    ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));
  }
  Tekst("szablon.txt",
        "Szablon\r\n1 1 - - 0 slup3x.slp\r\n0 2 - - 0 slup.slp\r\n0 2 2 2 - sciana.slp\r\n");
  const std::string f = "TFormSzablon.";
  ASSERT_EQ(Uruchom("Tobrin6", menuSzablonOkno + "click TFormDane.SzablonTXT\nfile TFormDane.OpenDialogSzablon " +
                                   (folder_ / "szablon.txt").string() + "\nclick " + f +
                                   "SpeedButtonZadaj\nanswer \"Dobre?\" Tak\nfile " + f + "SaveDialogSzablon " +
                                   Szablony("wspolny") + "\n"),
            0)
      << wynik_.Bledy;
  const auto gru = Rekordy<TGrubosc>(E().Pliki().GRU);
  ASSERT_EQ(gru.size(), 3u);
  const auto ply = Rekordy<TElementPlaski>(E().Pliki().PLY);
  ASSERT_EQ(ply.size(), 4u);
  for (const TElementPlaski& el : ply) EXPECT_EQ(el.Grubosc, 3);

  const auto wez = Rekordy<TWezel>(E().Pliki().WEZ);
  const std::int32_t srodek = Wezel(wez, 1, 1), a = Wezel(wez, 0, 2), b = Wezel(wez, 1, 2), c = Wezel(wez, 2, 2);
  ASSERT_TRUE(srodek && a && b && c);
  const auto typy = Rekordy<TTypPodpory>(E().Pliki().TYP);
  const auto pod = Rekordy<TPodpora>(E().Pliki().POD);
  ASSERT_EQ(pod.size(), 4u);
  const auto przy = [&](std::int32_t w) { return Przy(pod, w); };
  auto rodzaj = [&](std::uint8_t t) { return t >= 1 && t <= typy.size() ? int(typy[t - 1].Rodzaj) : 0; };
  const TPodpora ps = przy(srodek), pa = przy(a), pb = przy(b), pc = przy(c);
  EXPECT_EQ(rodzaj(ps.Typ), 3);
  EXPECT_EQ(typy[ps.Typ - 1].DolnyWymiarX, 0.5);
  EXPECT_EQ(Flagi(ps), "001110");

  EXPECT_EQ(rodzaj(pa.Typ), 3);
  EXPECT_EQ(typy[pa.Typ - 1].DolnyWymiarX, 0.4);
  EXPECT_EQ(rodzaj(pa.Typ2), 4);
  EXPECT_EQ(pa.Scienna, 1);
  EXPECT_EQ(pa.Wezly[0], 0);
  EXPECT_EQ(pa.Wezly[1], 0);
  EXPECT_EQ(pa.Wezly[2], 0);
  EXPECT_EQ(pa.Wezly[3], b);
  EXPECT_EQ(Flagi(pa), "001000");

  const struct {
    TPodpora p;
    std::int32_t poprz, nast;
  } sciana[] = {{pb, a, c}, {pc, b, 0}};
  for (const auto& [p, poprz, nast] : sciana) {
    EXPECT_EQ(rodzaj(p.Typ), 4) << p.Wezel;
    EXPECT_EQ(p.Typ2, 0) << p.Wezel;
    EXPECT_EQ(p.Scienna, 1) << p.Wezel;
    EXPECT_EQ(p.Wezly[0], poprz) << p.Wezel;
    EXPECT_EQ(p.Wezly[1], nast) << p.Wezel;
    EXPECT_EQ(Flagi(p), "001000") << p.Wezel;
    EXPECT_NEAR(std::fabs(p.Kat), 180, 1e-4) << p.Wezel;
  }
}

// "Nowy.." on a plate with a column support at (0, 0) and walls: type 2
// (0,25 m) at (0, 2), (1, 2), (2, 2), type 3 (0,3 m) at (2, 0), (2, 1).
// "Do szablonu" takes both; the view shows the walls alone and the user
// picks their lines: (2, 0)–(2, 2) holds walls of two types and is refused
// with "Różne typy ścian"; (0, 2)–(2, 2) becomes the wall entry with the
// 0,25 m wall. "Zakończ" opens the form, OK saves the column and the wall.
// With both boxes cleared "Do szablonu" ends the command: no form opens.
class SzablonZeScian : public SzablonOkno {
 protected:
  void SetUp() override {
    SzablonOkno::SetUp();
    // The task's concrete is of the EN code: the class lists of 14.
    std::vector<TMaterial> m;
    ASSERT_EQ(E().Pliki().MAT.CzytajWszystkie(m), StanPliku::Ok);
    m.at(0).Norma.Ustaw("PN-EN 1992-1-1");
    ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(m), StanPliku::Ok);
    TTypPodpory s25{}, s30{};
    for (auto [t, g, n] : {std::tuple{&s25, 0.25, "Ściana 25"}, std::tuple{&s30, 0.3, "Ściana 30"}}) {
      t->Nazwa.Ustaw(n);
      t->Rodzaj = TRodzajPodpory::Sciana;
      t->DolnyModul = 30000;
      t->DolnaWysokosc = 3;
      t->DolnyWymiarX = g;
      t->DolnyPodatnyZ = 1;
      t->Stopnie[2] = t->Stopnie[3] = 1;
    }
    // The 0,25 m wall of C30/37 as an older task has it: the relation's
    // 11026·(30 + 8)^0,3 = 32 836 MPa lies within 10 MPa of 32 830 (the
    // class now has its tabled 33 000); a masonry column hinged at both
    // ends.
    s25.DolnyModul = 32830;
    TTypPodpory mur = Slup50();
    mur.Nazwa.Ustaw("Mur");
    mur.DolnyModul = 6000;
    mur.DolnyPrzegubGora = mur.DolnyPrzegubDol = 1;
    ASSERT_EQ(E().Pliki().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{Slup50(), s25, s30, mur}), StanPliku::Ok);
    std::vector<TPodpora> pod;
    auto dodaj = [&](double x, double y, std::uint8_t typ, bool sciana) {
      TPodpora p{};
      p.Wezel = Wezel(E().WspolrzedneWezlow, x, y);
      ASSERT_NE(p.Wezel, 0);
      p.Typ = typ;
      p.Scienna = sciana ? 1 : 0;
      p.Stopnie[2] = 1;
      pod.push_back(p);
    };
    dodaj(0, 0, 1, false);
    dodaj(1, 0, 4, false);
    for (double x : {0.0, 1.0, 2.0}) dodaj(x, 2, 2, true);
    for (double y : {0.0, 1.0}) dodaj(2, y, 3, true);
    ASSERT_EQ(E().Pliki().POD.ZapiszWszystkie(pod), StanPliku::Ok);
    E().Naglowek().LiczbaPodpor = static_cast<std::int32_t>(pod.size());
    ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));
  }
  // The sketch pixel of the node at (x, y) while only the walls are shown,
  // as the program shows them when the wall pick starts.
  ui::TPoint PikselSciany(double x, double y) {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    f.Fragmenty->TylkoPodporyClick(4);
    const std::int32_t w = Wezel(E().WspolrzedneWezlow, x, y);
    EXPECT_NE(w, 0);
    EXPECT_TRUE(E().WidoczneWezly.at(w - 1));
    return E().Widok.PunktyWezlow.at(w - 1);
  }
};

TEST_F(SzablonZeScian, NewTemplateTakesTheColumnsAndThePickedWalls) {
  const ui::TPoint a = PikselSciany(2, 0), b = PikselSciany(2, 2), c = PikselSciany(0, 2);
  const std::string f = "TFormSzablon.";
  ASSERT_EQ(Uruchom("Tobrin6", menuSzablonOkno + "click TFormDane.NowySzablon\nexpect TFormDoSzablonu.CheckBoxSlupy 1\n"
                                      "expect TFormDoSzablonu.CheckBoxSciany 1\nclick TFormDoSzablonu.ButtonOK\n" +
                                   KlikSzkicu(a) + KlikSzkicu(b) + "answer \"Różne typy ścian\" OK\n" + KlikSzkicu(c) +
                                   KlikSzkicu(b) + "click TFormDane.SpeedButtonZakoncz\nclick " + f + "ButtonOK\nfile " +
                                   f + "SaveDialogSzablon " + Szablony("sciany") + "\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(wynik_.Niewykonane, "");
  const auto s = Wpisy(Szablony("SCIANY.SZA"));
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].rodzaj, 3);
  EXPECT_EQ(s[0].x, 0);
  EXPECT_EQ(s[0].y, 0);
  EXPECT_EQ(s[1].rodzaj, 3);
  EXPECT_EQ(s[1].x, 1);
  EXPECT_EQ(s[2].rodzaj, 4);
  EXPECT_EQ(s[2].x, 0);
  EXPECT_EQ(s[2].y, 2);
  EXPECT_EQ(s[2].xk, 2);
  EXPECT_EQ(s[2].yk, 2);
  std::vector<TPozycjaSzablonu> v;
  ASSERT_EQ(PlikZadania(Szablony("SCIANY.SZA"), sizeof(TPozycjaSzablonu)).CzytajWszystkie(v), StanPliku::Ok);
  EXPECT_EQ(v[2].Opis.DolnyX, 0.25);
  EXPECT_EQ(v[2].Opis.Opis.Tekst(), "Ściana 25");
  // The class indices at entry bytes 120 (lower) and 116 (upper) of the
  // EN list of 14 classes: 30 000 MPa is C20/25 of table 3.1 (2), the
  // masonry column "Cegła" (15), the wall C30/37 (4); no upper member:
  // "Inny" (14).
  auto indeks = [&](std::size_t i, std::size_t bajt) {
    std::ifstream f(Szablony("SCIANY.SZA"), std::ios::binary);
    f.seekg(static_cast<std::streamoff>(i * 264 + bajt));
    std::int32_t k = -1;
    f.read(reinterpret_cast<char*>(&k), 4);
    return k;
  };
  EXPECT_EQ(indeks(0, 120), 2);
  EXPECT_EQ(indeks(1, 120), 15);
  EXPECT_EQ(indeks(2, 120), 4);
  EXPECT_EQ(indeks(2, 116), 14);
}

TEST_F(SzablonZeScian, NeitherColumnsNorWallsEndsTheCommand) {
  const std::string d = "TFormDoSzablonu.";
  ASSERT_EQ(Uruchom("Tobrin6", menuSzablonOkno + "click TFormDane.NowySzablon\nclick " + d + "CheckBoxSlupy\nclick " + d +
                                   "CheckBoxSciany\nclick " + d + "ButtonOK\nexpect TFormDane.NowySzablon 0\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(wynik_.Niewykonane, "");
}

// The command buttons stay locked while the template is worked on: a pick
// ended by "Zakończ" while the template form or the shift dialog is open,
// or the shift dialog going back to the form, leaves "Podpory" disabled
// ("Pokaż" stays usable); once the form's "Anuluj" ends the work, the
// button opens its menu again.
TEST_F(SzablonOkno, CommandButtonsStayLockedWhileTheTemplateIsWorkedOn) {
  ASSERT_EQ(ZapiszSzablon(Szablony("L.SZA"), {Slup(1, 1), Sciana(0, 2, 2, 2)}), StanPliku::Ok);
  const std::vector<ui::TPoint> p = PikseleWezlow();
  const std::string wezel = KlikSzkicu(p.at(Wezel(E().WspolrzedneWezlow, 1, 1) - 1));
  const std::string plik = "file TFormDane.OpenDialogSzablon " + Szablony("L.SZA") + "\n";
  const std::string odczyt = "click TFormDane.CzytajWsp\n" + wezel + "click TFormDane.SpeedButtonZakoncz\n";
  const std::string f = "TFormSzablon.", d = "TFormPrzesunPdp.";
  const struct {
    const char* opis;
    std::string skrypt;
  } przypadki[] = {
      {"a pick while the template form is open", "click TFormDane.EdytujSzablon\n" + plik + odczyt},
      {"the shift dialog back to the form",
       "click TFormDane.EdytujSzablon\n" + plik + "click " + f + "SpeedButtonPrzesun\nclick " + d + "ButtonOK\n"},
      {"a pick while the shift dialog of \"Zadaj..\" is open", "click TFormDane.ZadajSzablon\n" + plik + odczyt},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.opis);
    EXPECT_NE(Uruchom("Tobrin6", menuSzablonOkno + c.skrypt + "click TFormDane.SpeedButtonPokaz\nclick TFormDane.SpeedButtonPodp\n"),
              0);
    EXPECT_NE(wynik_.Bledy.find("SpeedButtonPodp jest wyłączona"), std::string::npos) << wynik_.Bledy;
    EXPECT_EQ(wynik_.Bledy.find("SpeedButtonPokaz"), std::string::npos) << wynik_.Bledy;
  }
  ASSERT_EQ(Uruchom("Tobrin6", menuSzablonOkno + "click TFormDane.EdytujSzablon\n" + plik + odczyt + "click " + f +
                                   "SpeedButtonAnuluj\nclick TFormDane.SpeedButtonPodp\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(wynik_.Niewykonane, "");
}

// The labels of the template form: with "Opis" checked, a tick on the
// wall (0, 2)–(2, 2), entry 2, and on the column at (2, 0), entry 3, puts
// "Ściana: 2" at the wall's middle (1, 2) and "Słup: 3" at the column;
// with nothing ticked the current row alone is labelled ("Słup: 1" at
// (1, 1)); "Opis" cleared, and "Anuluj", take every label away.
TEST_F(SzablonOkno, TemplateFormLabelsTheTickedEntries) {
  ASSERT_EQ(ZapiszSzablon(Szablony("O.SZA"), {Slup(1, 1), Sciana(0, 2, 2, 2), Slup(2, 0)}), StanPliku::Ok);
  auto f = OtworzRame(false);
  ui::App().DialogHandler = [&](ui::CommonDialog& d) {
    dynamic_cast<ui::OpenDialog&>(d).Accept(Szablony("O.SZA"));
    return true;
  };
  f->SpeedButtonMenu.Click();
  f->SpeedButtonPodp.Click();
  f->Podpory->EdytujSzablon.Click();
  ui::App().DialogHandler = nullptr;
  auto* s = dynamic_cast<TFormSzablon*>(ui::Form::FindForm("TFormSzablon"));
  ASSERT_NE(s, nullptr);
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas());
  // The labels on the sketch and the plan points they stand at.
  const auto opisy = [&] {
    c.Clear();
    f->Przerysuj();
    std::vector<std::tuple<std::string, double, double>> v;
    const auto t = c.Texts();
    for (const TOdczytRysunku& o : E().Opisy.OdczytyRysunku) {
      if (o.Rodzaj != kOdczytSzablonu) continue;
      const std::string n = std::string(o.Numer == 1 ? "Słup: " : "Ściana: ") + std::to_string(o.DrugiNumer);
      EXPECT_NE(std::find(t.begin(), t.end(), n), t.end()) << n;
      v.emplace_back(n, o.Wartosc1, o.Wartosc2);
    }
    return v;
  };
  using W = std::vector<std::tuple<std::string, double, double>>;
  s->CheckListBox.UserToggle(1);
  s->CheckListBox.UserToggle(2);
  EXPECT_EQ(opisy(), (W{{"Ściana: 2", 1.0, 2.0}, {"Słup: 3", 2.0, 0.0}}));
  // The checked entries by their numbers from 1.
  EXPECT_EQ(E().Podpory.Szablon.WybranePozycje, (std::vector<int>{2, 3}));
  s->CheckListBox.UserToggle(1);
  s->CheckListBox.UserToggle(2);
  EXPECT_TRUE(E().Podpory.Szablon.WybranePozycje.empty());
  s->CheckListBox.UserSelect(0);
  EXPECT_EQ(opisy(), (W{{"Słup: 1", 1.0, 1.0}}));
  s->CheckBoxOpis.Click();
  EXPECT_EQ(opisy(), W{});
  s->CheckBoxOpis.Click();
  EXPECT_EQ(opisy().size(), 1u);
  s->SpeedButtonAnuluj.Click();
  EXPECT_EQ(opisy(), W{});
  EXPECT_TRUE(f->SpeedButtonPodp.Enabled());
}

// "?" typed on OK of the template form and of the shift dialog is the main
// window's shortcut: the list of shortcut keys opens.
TEST_F(SzablonOkno, KeysOnOKAreTheMainWindowsShortcuts) {
  ASSERT_EQ(ZapiszSzablon(Szablony("K.SZA"), {Slup(1, 1)}), StanPliku::Ok);
  const std::string f = "TFormSzablon.", d = "TFormPrzesunPdp.";
  ASSERT_EQ(Uruchom("Tobrin6", menuSzablonOkno + "click TFormDane.EdytujSzablon\nfile TFormDane.OpenDialogSzablon " +
                                   Szablony("K.SZA") + "\nkey " + f + "ButtonOK ?\nclick TFormHotKey.ButtonOK\nclick " +
                                   f + "SpeedButtonPrzesun\nkey " + d +
                                   "ButtonOK ?\nclick TFormHotKey.ButtonOK\nclick " + d + "SpeedButtonAnuluj\nclick " +
                                   f + "SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(wynik_.Niewykonane, "");
}

}  // namespace
}  // namespace qd6::edytor::test
