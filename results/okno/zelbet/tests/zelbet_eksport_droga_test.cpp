// "Zapisz do pliku" of the reinforcement layer: the plate of the road tests
// solved by the real Kalder6 under three times its weight and designed by
// one press of "Żelbet SGN", two columns of it given own bars of
// 1000 mm²/m in "Dolne X"; the file dialog answered by the automation
// script, the files read back (text files in code page 1250).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "komunikaty/komunikat_formy.h"
#include "common/naglowek_zadania.h"
#include "platform/kodowanie.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_plik.h"
#include "results/design/zelbet_plyt/zelbet_plyt_eksport.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"
#include "ui/skrypt.h"

namespace qd6::droga {
namespace {

class EksportZbrojenia : public PlytaZelbetowaWOknie {
 protected:
  // The design with the task's drafting system: centres shifted by
  // (0,5 m, 0) and turned by 90°.
  void Zaprojektuj() {
    PlytaZaprojektowana(3, [this] {
      TNaglowekZadania h{};
      ASSERT_EQ(CzytajNaglowekZadania(P_().OGL, h), StanPliku::Ok);
      h.PoleXCAD = 0.5f, h.PoleYCAD = 0, h.GlebokoscPlaszczyzny = 90;
      ASSERT_EQ(ZapiszNaglowekZadania(P_().OGL, h), StanPliku::Ok);
    });
    ASSERT_FALSE(HasFatalFailure());
    MapaDolnychX();
    wyniki::TStanZelbetuPlyt& s = wyniki::Stan().ZelbetPlyt;
    s.Okno.DialogZadajZelb = [&s] {
      wyniki::TOpcjaZbrojenia o;
      o.Pole = 1000, o.Srednica = 10, o.Otulina = 25, o.Nazwa = "10";
      s.OpcjeZbrojeniaZadanego = {o};
      return static_cast<int>(ui::mrOk);
    };
    P().Zelbet->Pozycja("ZadajZbr")->Click();
    OknoWyboru(2.25, 1.75, 2.75, 4.25);
    P().Zelbet->Pozycja("NiezbedneZbr")->Click();
    komunikaty.clear();
  }
  // The file dialog answered with `plik`.
  void Skrypt(const std::string& linie) {
    // A script of its own each time: a script keeps its position beside it.
    const std::string sciezka = (folder_ / ("skrypt" + std::to_string(++skrypty_) + ".txt")).string();
    std::ofstream(sciezka) << linie;
    ::setenv("QD6_SCRIPT", sciezka.c_str(), 1);
    ui::Script::Reset();
  }
  int skrypty_ = 0;
  void TearDown() override {
    ::unsetenv("QD6_SCRIPT");
    ui::Script::Reset();
    PlytaZelbetowaWOknie::TearDown();
  }
  // `akcja` with every question answered "Nie"; the questions asked.
  std::vector<std::string> ZOdpowiedziaNie(const std::function<void()>& akcja) {
    auto poprzedni = ui::App().ModalHandler;
    std::vector<std::string> pytania;
    ui::App().ModalHandler = [&](ui::Form& f) {
      if (auto* m = dynamic_cast<wyniki::TFormMojBlad*>(&f)) {
        pytania.push_back(m->PanelOpis.Caption());
        m->SpeedButtonNie.Click();
        return;
      }
      poprzedni(f);
    };
    akcja();
    ui::App().ModalHandler = poprzedni;
    return pytania;
  }
  static std::string Tresc(const std::string& plik) {
    std::ifstream in(plik, std::ios::binary);
    std::stringstream t;
    t << in.rdbuf();
    return t.str();
  }
  static std::vector<std::string> Linie(const std::string& plik) {
    std::ifstream in(plik, std::ios::binary);
    std::vector<std::string> r;
    std::string l;
    while (std::getline(in, l)) {
      EXPECT_TRUE(!l.empty() && l.back() == '\r') << "CR LF line ends";
      if (!l.empty() && l.back() == '\r') l.pop_back();
      r.push_back(platform::Cp1250NaUtf8(l));
    }
    return r;
  }
};

// "*.FEM": one 36-byte record per element with steel (every element here),
// its centre (x + 0,5, y) turned by 90° to (y, −(x + 0,5)); the areas in
// cm²/m, top X and Y, bottom X and Y, the provided 1000 mm²/m where own bars
// were given, else the required; the bars' angles 0 and 90.
TEST_F(EksportZbrojenia, PlikFEMPolozeniaIPola) {
  Zaprojektuj();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  const std::string plik = (folder_ / "Wynik.FEM").string();
  Skrypt("file TFormWyniki.OpenDialogFEM " + plik + "\n");
  P().Zelbet->Pozycja("PlikFEM")->Click();
  std::vector<wyniki::TRekordFEM> r;
  ASSERT_EQ(PlikZadania(plik, sizeof(wyniki::TRekordFEM)).CzytajWszystkie(r), StanPliku::Ok);
  const auto& Z = w.ZelbetPlyt.ZbrojenieWPunktach;
  std::size_t k = 0;
  int wlasne = 0, srodek = -1;
  const std::size_t c = static_cast<std::size_t>(ElementW(w, 3.25, 3.25) - 1);
  for (std::size_t e = 0; e < Z.size(); ++e) {
    bool stal = false;
    for (int q = 0; q < 4; ++q) stal = stal || Z[e].Pola[q] > 0 || Z[e].Zadane[q] > 0;
    if (!stal) continue;
    SCOPED_TRACE("element " + std::to_string(e + 1));
    ASSERT_LT(k, r.size());
    const wyniki::TRekordFEM& f = r[k++];
    const double x = w.SrodkiPlaskich[e][0], y = w.SrodkiPlaskich[e][1];
    EXPECT_NEAR(f.X, y, 1e-5);
    EXPECT_NEAR(f.Y, -(x + 0.5), 1e-5);
    const bool dane = x > 2 && x < 3 && y > 1.5 && y < 4.5;
    wlasne += dane;
    EXPECT_NEAR(f.DolnaX, dane ? 10.0 : Z[e].Pola[0] / 100.0, 1e-5);
    EXPECT_NEAR(f.DolnaY, Z[e].Pola[1] / 100.0, 1e-5);
    EXPECT_NEAR(f.GornaX, Z[e].Pola[2] / 100.0, 1e-5);
    EXPECT_NEAR(f.GornaY, Z[e].Pola[3] / 100.0, 1e-5);
    EXPECT_EQ(f.Zero, 0);
    EXPECT_EQ(f.KatX, 0);
    EXPECT_EQ(f.KatY, 90);
    if (e == c) srodek = static_cast<int>(k - 1);
  }
  EXPECT_EQ(k, r.size()) << "a record for each element with steel, none else";
  EXPECT_EQ(wlasne, 12);
  // The centre's bottom X steel is the hand design of Navier's moment.
  ASSERT_GE(srodek, 0);
  EXPECT_NEAR(r[static_cast<std::size_t>(srodek)].DolnaX * 100, PoleSrodka(3), 0.03 * PoleSrodka(3));
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "*.TKD": the steel lines (centre, dX dY gX gY in mm²/m, the angle block,
// the thickness), the elements with their corners, the nodes by number and
// the supports, in fixed fields. An existing file is kept after "Nie" to
// "Taki plik już jest".
TEST_F(EksportZbrojenia, PlikTKDSekcje) {
  Zaprojektuj();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  const std::string plik = (folder_ / "Wynik.TKD").string();
  Skrypt("file TFormWyniki.OpenDialogFEM " + plik + "\n");
  P().Zelbet->Pozycja("PlikTkd")->Click();
  const std::vector<std::string> L = Linie(plik);
  const auto gdzie = [&L](const std::string& t) {
    return static_cast<std::size_t>(std::find(L.begin(), L.end(), t) - L.begin());
  };
  const std::size_t E = static_cast<std::size_t>(kN * kN), N = static_cast<std::size_t>((kN + 1) * (kN + 1));
  const std::size_t el = gdzie("*elementy"), wez = gdzie("*węzły"), pod = gdzie("*podpory");
  ASSERT_EQ(gdzie("*zbrojenie"), 0u);
  ASSERT_LT(pod, L.size());
  EXPECT_EQ(wez, el + 1 + E);
  EXPECT_EQ(pod, wez + 1 + N);
  EXPECT_EQ(L.size(), pod + 1 + 4 * kN) << "the supports of the four edges";
  // The steel lines: centre, dX dY gX gY, no polar system, angle 0,0,
  // thickness 0,2; the corner element at the origin among them.
  const auto& Z = w.ZelbetPlyt.ZbrojenieWPunktach;
  char oczekiwane[200];
  std::snprintf(oczekiwane, sizeof oczekiwane, "%10.3f%10.3f%10.0f%10.0f%10.0f%10.0f%5d%10.1f%10d%10.3f", 0.25, 0.25,
                Z[0].Pola[0], Z[0].Pola[1], Z[0].Pola[2], Z[0].Pola[3], 0, 0.0, 0, 0.2);
  EXPECT_NE(std::find(L.begin() + 1, L.begin() + static_cast<long>(el), std::string(oczekiwane)),
            L.begin() + static_cast<long>(el))
      << oczekiwane;
  // The element at the origin with its four corners; the first and the
  // last node.
  EXPECT_EQ(L[el + 1], "         1     0.200     0.000     0.000     0.500     0.000     0.500     0.500     0.000     0.500");
  EXPECT_EQ(L[wez + 1], "         1     0.000     0.000");
  EXPECT_EQ(L[wez + N], "       169     6.000     6.000");
  // The supports are of the rigid kind, at their nodes.
  EXPECT_EQ(L[pod + 1].rfind("sztywna, ,", 0), 0u) << L[pod + 1];

  // Asked for the same file again: "Nie" to "Taki plik już jest" keeps it.
  std::ofstream(plik, std::ios::binary | std::ios::trunc) << "stary";
  Skrypt("file TFormWyniki.OpenDialogFEM " + plik + "\n");
  EXPECT_EQ(ZOdpowiedziaNie([this] { P().Zelbet->Pozycja("PlikTkd")->Click(); }),
            std::vector<std::string>{"Taki plik już jest"});
  EXPECT_EQ(Tresc(plik), "stary");
}

// "*.FEM" and "*.TKD" asked for in a folder that is not there: the write
// fails with "Błąd zapisu pliku" and the file's name, no file appears and
// the design files stay as they were.
TEST_F(EksportZbrojenia, EksportDoFolderuBezZapisu) {
  Zaprojektuj();
  ASSERT_FALSE(HasFatalFailure());
  const std::filesystem::path zbp = folder_ / "Test.ZBP", zbo = folder_ / "Test.ZBO";
  const std::string przed = Tresc(zbp.string()) + Tresc(zbo.string());
  ASSERT_FALSE(przed.empty());
  for (const auto& [pozycja, nazwa] : {std::pair<const char*, const char*>{"PlikFEM", "Wynik.FEM"}, {"PlikTkd", "Wynik.TKD"}}) {
    SCOPED_TRACE(nazwa);
    const std::filesystem::path plik = folder_ / "nie_ma" / nazwa;
    Skrypt("file TFormWyniki.OpenDialogFEM " + plik.string() + "\n");
    komunikaty.clear();
    P().Zelbet->Pozycja(pozycja)->Click();
    EXPECT_EQ(komunikaty, std::vector<std::string>{"Błąd zapisu pliku"});
    EXPECT_FALSE(std::filesystem::exists(plik));
  }
  EXPECT_EQ(Tresc(zbp.string()) + Tresc(zbo.string()), przed);
}

// "*.TXT" ("Zapisz zbrojenie do pliku"): the task's topic as the comment,
// Zelbet.txt in the task folder, "Zbrojenie niezbędne + zadane" with own
// bars in the bottom X layer; read back by splitting each line at its
// blanks: a line per element (all 144, in number order), its centre, the
// four areas (the own 1000 mm²/m where given, else the required of .ZBP),
// no polar system, the angle 0,0, the 0 and the thickness. With
// "Dod.do niezbęd." ticked the file holds what the own bars add: 1000 less
// the required where they were given, 0 elsewhere; "Nie" to "Plik
// istnieje" keeps the file.
TEST_F(EksportZbrojenia, PlikTekstowyZbrojenia) {
  Zaprojektuj();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  std::vector<TZbrojeniePlyty> zbp;
  ASSERT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).CzytajWszystkie(zbp), StanPliku::Ok);
  const std::size_t E = static_cast<std::size_t>(kN * kN);
  ASSERT_EQ(zbp.size(), E);
  const std::string plik = (folder_ / "Zelbet.txt").string();
  auto zapisz = [&](std::string& etykieta) {
    return KlikZDialogiem<wyniki::TFormPlik>(*P().Zelbet->Pozycja("PlikTxt"), [&](wyniki::TFormPlik& d) {
      EXPECT_EQ(d.Caption(), "Zapisz zbrojenie do pliku");
      EXPECT_EQ(d.EditOpis.Text(), w.NaglowekZadania.Temat.Tekst());
      EXPECT_EQ(std::filesystem::path(d.EditPlik.Text()), std::filesystem::path(plik));
      etykieta = d.Label3.Caption();
      d.ButtonOK.Click();
    });
  };
  // The fields of a line, split at blanks.
  auto pola = [](const std::string& l) {
    std::istringstream in(l);
    std::vector<double> v;
    for (double x; in >> x;) v.push_back(x);
    return v;
  };
  auto dane = [&w](std::size_t e) {
    const double x = w.SrodkiPlaskich[e][0], y = w.SrodkiPlaskich[e][1];
    return x > 2 && x < 3 && y > 1.5 && y < 4.5;
  };
  std::string etykieta;
  ASSERT_EQ(zapisz(etykieta), 1);
  EXPECT_EQ(etykieta, "Zbrojenie niezbędne + zadane");
  std::vector<std::string> L = Linie(plik);
  ASSERT_EQ(L.size(), E + 1);
  EXPECT_EQ(L[0], w.NaglowekZadania.Temat.Tekst());
  int wlasne = 0;
  for (std::size_t e = 0; e < E; ++e) {
    SCOPED_TRACE("element " + std::to_string(e + 1));
    const std::vector<double> v = pola(L[e + 1]);
    ASSERT_EQ(v.size(), 10u);
    EXPECT_NEAR(v[0], w.SrodkiPlaskich[e][0], 5e-4);
    EXPECT_NEAR(v[1], w.SrodkiPlaskich[e][1], 5e-4);
    wlasne += dane(e);
    EXPECT_NEAR(v[2], dane(e) ? 1000 : zbp[e].Pola[0], 0.5);
    for (int k = 1; k < 4; ++k) EXPECT_NEAR(v[static_cast<std::size_t>(2 + k)], zbp[e].Pola[k], 0.5) << k;
    EXPECT_EQ(v[6], 0);
    EXPECT_EQ(v[7], 0);
    EXPECT_EQ(v[8], 0);
    EXPECT_NEAR(v[9], kH, 5e-4);
  }
  EXPECT_EQ(wlasne, 12);

  P().Zelbet->Pozycja("DodaneZbr")->Click();
  ASSERT_TRUE(w.ZelbetPlyt.Menu.DodaneZbr);
  komunikaty.clear();
  ASSERT_EQ(zapisz(etykieta), 1);
  EXPECT_EQ(etykieta, "Zbrojenie dodane do niezbędnego");
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Plik istnieje"}) << "answered with its first button, Tak";
  L = Linie(plik);
  ASSERT_EQ(L.size(), E + 1);
  for (std::size_t e = 0; e < E; ++e) {
    SCOPED_TRACE("element " + std::to_string(e + 1));
    const std::vector<double> v = pola(L[e + 1]);
    ASSERT_EQ(v.size(), 10u);
    EXPECT_NEAR(v[2], dane(e) ? std::max(0.0, 1000 - static_cast<double>(zbp[e].Pola[0])) : 0, 0.5);
    for (int k = 1; k < 4; ++k) EXPECT_EQ(v[static_cast<std::size_t>(2 + k)], 0) << k;
  }

  std::ofstream(plik, std::ios::binary | std::ios::trunc) << "stary";
  EXPECT_EQ(ZOdpowiedziaNie([&] { (void)zapisz(etykieta); }), std::vector<std::string>{"Plik istnieje"});
  EXPECT_EQ(Tresc(plik), "stary");
}

// "AllPlan": the task's .ASF with the frame of the plate, its 169 nodes
// and 144 elements, the set's directions and covers, and one line of
// required steel per element (cm²/m), then "Zbrojenie zapisane do pliku".
TEST_F(EksportZbrojenia, PlikASF) {
  Zaprojektuj();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  P().Zelbet->Pozycja("AllPLAN1")->Click();
  const std::vector<std::string> L = Linie(w.Sciezka("ASF"));
  ASSERT_EQ(L.size(), 4 + 4 + 1 + 169 + 1 + 144 + 1 + 144u);
  EXPECT_EQ(L[0], " 5.0 Nemetschek ALLPLOT");
  EXPECT_EQ(L[6], "    6.000000     6.000000     0.000000");
  EXPECT_EQ(L[8], "GP   KNOT   169");
  EXPECT_EQ(L[178], "GF   ELEM   144");
  // Element 1: material 1, thickness group 1, its corners the nodes at
  // (0, 0), (0,5, 0), (0,5, 0,5), (0, 0,5).
  std::istringstream e1(L[179]);
  int nr = 0, m = 0, g = 0;
  int wezly[4] = {};
  e1 >> nr >> wezly[0] >> wezly[1] >> wezly[2] >> wezly[3] >> m >> g;
  EXPECT_EQ(nr, 1);
  EXPECT_EQ(m, 1);
  EXPECT_EQ(g, 1);
  const double rogi[4][2] = {{0, 0}, {0.5, 0}, {0.5, 0.5}, {0, 0.5}};
  for (int k = 0; k < 4; ++k) {
    ASSERT_GE(wezly[k], 1);
    ASSERT_LE(wezly[k], 169);
    std::istringstream n(L[8 + static_cast<std::size_t>(wezly[k])]);
    int i = 0;
    double x = -1, y = -1, z = -1;
    n >> i >> x >> y >> z;
    EXPECT_EQ(i, wezly[k]);
    EXPECT_DOUBLE_EQ(x, rogi[k][0]) << k;
    EXPECT_DOUBLE_EQ(y, rogi[k][1]) << k;
  }
  // The covers of dX, dY, gX, gY: the inner layers on the outer 8 mm bars.
  EXPECT_EQ(L[323], "QR2  1   0.000   0.000   0.000   0.000  90.000   0.000  90.000  25  33  25  33");
  const auto& Z = w.ZelbetPlyt.ZbrojenieWPunktach;
  char oczekiwane[300];
  std::snprintf(oczekiwane, sizeof oczekiwane, "QM1 0 0%5d%8.2f%8.2f%8.3f%8.2f%8.2f%8.3f", 1, Z[0].Pola[2] / 100.0,
                Z[0].Pola[3] / 100.0, 0.0, Z[0].Pola[0] / 100.0, Z[0].Pola[1] / 100.0, 0.0);
  EXPECT_EQ(L[324].substr(0, std::string(oczekiwane).size()), oczekiwane);
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Zbrojenie zapisane do pliku"});
}

// "MCAD" and "BIK": four text files each, the topic first; the nodes with
// 3 decimals; MCAD's steel lines end with the bars' angle and the
// element's extents along Y′ and X′ (0,5 m for the 0,5 m squares), BiK's
// are the fixed fields of .TKD. Existing files are replaced only after
// "Zmienić je?"; the end says where they went.
TEST_F(EksportZbrojenia, PlikiMCADIBiK) {
  Zaprojektuj();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  const std::string baza = (folder_ / "Test").string(), temat = w.NaglowekZadania.Temat.Tekst();
  P().Zelbet->Pozycja("MCAD")->Click();
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Zapisano 4 pliki TXT do folderu:"});
  std::vector<std::string> pkt = Linie(baza + "_punkty.txt"), el = Linie(baza + "_elementy.txt"),
                           nz = Linie(baza + "_zbrojenie_niezbedne.txt"), zd = Linie(baza + "_zbrojenie_zadane.txt");
  ASSERT_EQ(pkt.size(), 170u);
  ASSERT_EQ(el.size(), 145u);
  ASSERT_EQ(nz.size(), 145u);
  ASSERT_EQ(zd.size(), 145u) << "every element has a set";
  EXPECT_EQ(pkt[0], temat);
  EXPECT_EQ(pkt[1], "1  0.000  0.000  0.000");
  // The element at the origin: centre (0,25, 0,25, 0; a zero is written
  // "0.0" by the general format), its material, fyd; at the end the angle
  // 0 and its extents.
  const std::string koniec = "  0.0  0.5  0.5";
  EXPECT_EQ(nz[1].rfind("  0.25  0.25  0.0  Beton B25  420  ", 0), 0u) << nz[1];
  EXPECT_EQ(nz[1].substr(nz[1].size() - koniec.size()), koniec) << nz[1];
  EXPECT_EQ(zd[1].substr(zd[1].size() - koniec.size()), koniec) << zd[1];
  // The zadane lines carry each layer's bar and cover: the set's 8 mm
  // bars, the outer layers under 25 mm, the inner ones on them under 33 mm.
  EXPECT_NE(zd[1].find("  8  25  8  33  8  25  8  33  "), std::string::npos) << zd[1];

  komunikaty.clear();
  P().Zelbet->Pozycja("BIK")->Click();
  EXPECT_EQ(komunikaty, (std::vector<std::string>{"Pliki do BiK-u już są", "Zapisano 4 pliki TXT do folderu:"}));
  el = Linie(baza + "_elementy.txt"), nz = Linie(baza + "_zbrojenie_niezbedne.txt");
  ASSERT_EQ(el.size(), 145u);
  EXPECT_EQ(el[1].substr(el[1].size() - 8), "  0  0.2") << "the fifth node unused, then h: " << el[1];
  const auto& Z = w.ZelbetPlyt.ZbrojenieWPunktach;
  char oczekiwane[200];
  std::snprintf(oczekiwane, sizeof oczekiwane, "%10.3f%10.3f%10.0f%10.0f%10.0f%10.0f%5d%10.1f%10d%10.3f", 0.25, 0.25,
                Z[0].Pola[0], Z[0].Pola[1], Z[0].Pola[2], Z[0].Pola[3], 0, 0.0, 0, 0.2);
  EXPECT_EQ(nz[1], oczekiwane);

  // "Nie" to the question keeps the files as they are.
  std::ofstream(baza + "_punkty.txt", std::ios::binary | std::ios::trunc) << "stary";
  EXPECT_EQ(ZOdpowiedziaNie([this] { P().Zelbet->Pozycja("MCAD")->Click(); }),
            std::vector<std::string>{"Pliki do MCAD-u już są"});
  EXPECT_EQ(Tresc(baza + "_punkty.txt"), "stary");
}

}  // namespace
}  // namespace qd6::droga
