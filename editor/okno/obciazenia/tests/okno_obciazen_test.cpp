// The load-case dialogs of the real Tobrin6 driven by scripts: "Nowe
// obciążenie.." of the load menu, its number checks and arrows, a case
// inserted under a number (the later cases and their loads move up), and
// the added load variants it removes only when the user agrees. The files
// are read back through the record layer.
#include <fstream>
#include <map>

#include "editor/okno/tests/okno_testowe.h"
#include "platform/kodowanie.h"
#include "platform/tests/uruchom_program.h"

namespace qd6::edytor::test {
namespace {

class OknoObciazen : public TestOkna {
 protected:
  // The portal frame with three cases "A", "B", "C"; case j holds a force
  // PZ = −10·j kN at node 2.
  void TrzySchematy(std::int32_t warianty = 0) {
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    PlikiZadania& p = E().Pliki();
    std::vector<TSchematObciazen> war;
    std::vector<TSilaSkupiona> sku;
    for (int j = 1; j <= 3; ++j) {
      TSchematObciazen w{};
      w.Mnoznik[0] = w.Mnoznik[1] = w.Mnoznik[2] = 1.0f;
      w.Atrybut = Staly;
      w.SilySkupione = 1;
      w.Nazwa.Ustaw(std::string(1, static_cast<char>('A' + j - 1)));
      war.push_back(w);
      TSilaSkupiona s{};
      s.Wezel = 2;
      s.Schemat = j;
      s.P[2] = -10.0f * static_cast<float>(j);
      sku.push_back(s);
    }
    ASSERT_EQ(p.WAR.ZapiszWszystkie(war), StanPliku::Ok);
    ASSERT_EQ(p.SKU.ZapiszWszystkie(sku), StanPliku::Ok);
    TNaglowekZadania h = Naglowek();
    h.LiczbaSchematow = 3;
    h.LiczbaWariantowDodanych = warianty;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(p.OGL, h), StanPliku::Ok);
    if (warianty > 0) std::ofstream(Plik("DOD")) << "wariant";
  }
  int Uruchom(const std::string& skrypt) {
    wynik_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {(folder_ / "Test").string()},
                                   folder_.string(), "program Tobrin6\n" + skrypt);
    return wynik_.Kod;
  }
  TNaglowekZadania Naglowek() {
    TNaglowekZadania h{};
    EXPECT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    return h;
  }
  std::vector<std::string> Nazwy() {
    std::vector<TSchematObciazen> war;
    EXPECT_EQ(E().Pliki().WAR.CzytajWszystkie(war), StanPliku::Ok);
    std::vector<std::string> n;
    for (const auto& w : war) n.push_back(w.Nazwa.Tekst());
    return n;
  }
  // PZ at node 2 by case number.
  std::map<int, float> Sily() {
    std::vector<TSilaSkupiona> sku;
    EXPECT_EQ(E().Pliki().SKU.CzytajWszystkie(sku), StanPliku::Ok);
    std::map<int, float> m;
    for (const auto& s : sku) m[s.Schemat] = s.P[2];
    return m;
  }
  testy::WynikProgramu wynik_;
};

const std::string d = "TFormNowySch.";

// Numbers beyond 1..C + 1 are refused with their messages and the field
// goes back to "1"; the arrows wrap within 1..4; a number typed and
// confirmed with Enter makes case 2: the old 2 and 3 become 3 and 4 with
// their forces, case 1 keeps its own.
TEST_F(OknoObciazen, NewCaseUnderANumberMovesTheLaterCasesUp) {
  ASSERT_NO_FATAL_FAILURE(TrzySchematy());
  const std::string s = "click TFormDane.NowySchematInny\nexpect " + d + "EditNr 1\n" +
                        // Refused numbers.
                        "set " + d + "EditNr 5\nkey " + d + "EditNr Enter\n" +
                        "answer \"Numer nie może być większy\" OK\nexpect " + d + "EditNr 1\n" +
                        "set " + d + "EditNr 0\nkey " + d + "EditNr Enter\n" +
                        "answer \"Nie może być zero\" OK\nexpect " + d + "EditNr 1\n" +
                        // A number typed without Enter is checked at OK as well.
                        "set " + d + "EditNr 9\nclick " + d + "ButtonOK\n" +
                        "answer \"Numer nie może być większy\" OK\nexpect " + d + "EditNr 1\n" +
                        // Arrows: below 1 is C + 1, above C + 1 is 1.
                        "click " + d + "UpDownNr down\nexpect " + d + "EditNr 4\n" +
                        "click " + d + "UpDownNr up\nexpect " + d + "EditNr 1\n" +
                        "click " + d + "UpDownNr up\nexpect " + d + "EditNr 2\n" +
                        "key " + d + "EditNr Enter\nclick " + d + "ButtonOK\n";
  ASSERT_EQ(Uruchom(s), 0) << wynik_.Bledy;
  EXPECT_EQ(Naglowek().LiczbaSchematow, 4);
  EXPECT_EQ(Nazwy(), (std::vector<std::string>{"A", "", "B", "C"}));
  EXPECT_EQ(Sily(), (std::map<int, float>{{1, -10.0f}, {3, -20.0f}, {4, -30.0f}}));
}

// "Anuluj" and a refused number leave every file as it was.
TEST_F(OknoObciazen, CancelledDialogChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(TrzySchematy());
  ASSERT_EQ(Uruchom("click TFormDane.NowySchematInny\nset " + d + "EditNr 2\nclick " + d + "SpeedButtonAnuluj\n"), 0)
      << wynik_.Bledy;
  EXPECT_EQ(Naglowek().LiczbaSchematow, 3);
  EXPECT_EQ(Nazwy(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(Sily(), (std::map<int, float>{{1, -10.0f}, {2, -20.0f}, {3, -30.0f}}));
}

// Added load variants: "Nie" keeps them and the dialog open (nothing made);
// "Tak" deletes their files, clears their count and the case is made.
TEST_F(OknoObciazen, AddedVariantsGoOnlyWhenTheUserAgrees) {
  ASSERT_NO_FATAL_FAILURE(TrzySchematy(2));
  ASSERT_EQ(Uruchom("click TFormDane.NowySchematInny\nset " + d + "EditNr 1\nclick " + d + "ButtonOK\n" +
                    "answer \"Dodatkowe warianty zostaną usunięte\" Nie\nexpect " + d + "EditNr 1\nclick " + d +
                    "SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_TRUE(Istnieje("DOD"));
  EXPECT_EQ(Naglowek().LiczbaWariantowDodanych, 2);
  EXPECT_EQ(Naglowek().LiczbaSchematow, 3);

  ASSERT_EQ(Uruchom("click TFormDane.NowySchematInny\nset " + d + "EditNr 1\nclick " + d + "ButtonOK\n" +
                    "answer \"Dodatkowe warianty zostaną usunięte\" Tak\n"),
            0)
      << wynik_.Bledy;
  EXPECT_FALSE(Istnieje("DOD"));
  EXPECT_EQ(Naglowek().LiczbaWariantowDodanych, 0);
  EXPECT_EQ(Nazwy(), (std::vector<std::string>{"", "A", "B", "C"}));
  EXPECT_EQ(Sily(), (std::map<int, float>{{2, -10.0f}, {3, -20.0f}, {4, -30.0f}}));
}

// One case of two forces at nodes 2 (0, 2, −5) and 3 (1, 0, −5) kN.
// "Skaluj.." of the point forces: 0 is refused and the field goes back to
// "1,0"; 2,5 with "Zapisz zmiany w notce" multiplies both forces, and the
// new note holds the task path and the line of the sums before scaling:
// Px = 1, Py = 2, Pz = −10 kN of two forces.
TEST_F(OknoObciazen, ScalingPointForcesMultipliesThemAndWritesTheNote) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  PlikiZadania& p = E().Pliki();
  TSchematObciazen w{};
  w.Mnoznik[0] = w.Mnoznik[1] = w.Mnoznik[2] = 1.0f;
  w.Atrybut = Staly;
  w.SilySkupione = 1;
  ASSERT_EQ(p.WAR.ZapiszWszystkie(std::vector<TSchematObciazen>{w}), StanPliku::Ok);
  std::vector<TSilaSkupiona> sku(2, TSilaSkupiona{});
  sku[0].Wezel = 2, sku[0].Schemat = 1, sku[0].P[1] = 2, sku[0].P[2] = -5;
  sku[1].Wezel = 3, sku[1].Schemat = 1, sku[1].P[0] = 1, sku[1].P[2] = -5;
  ASSERT_EQ(p.SKU.ZapiszWszystkie(sku), StanPliku::Ok);
  TNaglowekZadania h = Naglowek();
  h.LiczbaSchematow = 1;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(p.OGL, h), StanPliku::Ok);

  const std::string s = "TFormSkalaObc.";
  ASSERT_EQ(Uruchom("click TFormDane.StarySchematObc\nclick TFormDane.SkalujSilyS\nset " + s + "EditSkala 0\nclick " + s + "ButtonOK\n" +
                    "answer \"Mnożnik nie może być zerem\" OK\nexpect " + s + "EditSkala 1,0\n" + "set " + s +
                    "CheckBoxZapisz 1\nset " + s + "EditSkala 2,5\nclick " + s + "ButtonOK\n"),
            0)
      << wynik_.Bledy;
  std::vector<TSilaSkupiona> po;
  ASSERT_EQ(p.SKU.CzytajWszystkie(po), StanPliku::Ok);
  ASSERT_EQ(po.size(), 2u);
  for (const auto& r : po) {
    const auto& przed = r.Wezel == 2 ? sku[0] : sku[1];
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(r.P[k], 2.5f * przed.P[k]) << r.Wezel << " " << k;
  }
  std::ifstream f(Plik("NOT"), std::ios::binary);
  std::string sciezka, linia;
  std::getline(f, sciezka);
  std::getline(f, linia);
  EXPECT_EQ(sciezka, (folder_ / "Test").string() + "\r");
  const std::string koniec =
      platform::Utf8NaCp1250(" / Schemat: 1 / Siły węzłowe: (sił: 2) Px= 1 Py= 2 Pz= -10 kN / Mnożnik: 2,5\r");
  ASSERT_GE(linia.size(), koniec.size());
  EXPECT_EQ(linia.substr(linia.size() - koniec.size()), koniec);

  // Cancelled: nothing scaled, the note as it was.
  const auto notka = fs::file_size(Plik("NOT"));
  ASSERT_EQ(Uruchom("click TFormDane.StarySchematObc\nclick TFormDane.SkalujSilyS\nset " + s + "CheckBoxZapisz 1\nset " + s + "EditSkala 3\nclick " + s +
                    "SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  std::vector<TSilaSkupiona> po2;
  ASSERT_EQ(p.SKU.CzytajWszystkie(po2), StanPliku::Ok);
  ASSERT_EQ(po2.size(), po.size());
  for (std::size_t i = 0; i < po.size(); ++i)
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(po2[i].P[k], po[i].P[k]);
  EXPECT_EQ(fs::file_size(Plik("NOT")), notka);
}

// With three cases "Edycja obciążeń" asks for the case in "Lista obciążeń";
// scaling by −1 then turns the force of case 2 alone.
TEST_F(OknoObciazen, ScalingActsOnTheCaseChosenFromTheListOnly) {
  ASSERT_NO_FATAL_FAILURE(TrzySchematy());
  ASSERT_EQ(Uruchom("click TFormDane.StarySchematObc\nexpect TFormListy.SpeedButtonFormat 0\n"
                    "choose TFormListy.ListBox1 1\nclick TFormListy.ButtonOK\n"
                    "click TFormDane.SkalujSilyS\nset TFormSkalaObc.EditSkala -1\nclick TFormSkalaObc.ButtonOK\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Sily(), (std::map<int, float>{{1, -10.0f}, {2, 20.0f}, {3, -30.0f}}));
  EXPECT_FALSE(Istnieje("NOT"));
}

// Temperatures and forced displacements scaled by 2 through their own
// menus, both recorded in the note: the temperature line names the values
// of largest magnitude with their signs (T+ −15, T− −25), the displacement
// line the largest magnitudes per axis (dx 6, dy 4; dz 0 left out).
TEST_F(OknoObciazen, ScalingTemperaturesAndDisplacementsWritesTheirNoteLines) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  PlikiZadania& p = E().Pliki();
  TSchematObciazen w{};
  w.Mnoznik[0] = w.Mnoznik[1] = w.Mnoznik[2] = 1.0f;
  w.Atrybut = Staly;
  w.Temperatury = 1;
  w.Przemieszczenia = 1;
  ASSERT_EQ(p.WAR.ZapiszWszystkie(std::vector<TSchematObciazen>{w}), StanPliku::Ok);
  std::vector<TTemperatura> tem = {{2, 1, 10, -25}, {3, 1, -15, 5}};
  ASSERT_EQ(p.TEM.ZapiszWszystkie(tem), StanPliku::Ok);
  std::vector<TPrzemieszczenieWymuszone> prw(2, TPrzemieszczenieWymuszone{});
  prw[0].Wezel = 1, prw[0].Schemat = 1, prw[0].U[0] = 3, prw[0].U[1] = -4;
  prw[1].Wezel = 4, prw[1].Schemat = 1, prw[1].U[0] = -6, prw[1].U[1] = 1;
  for (TPrzemieszczenieWymuszone& r : prw) r.Rodzaj = TRodzajPrzemieszczenia::Zadane;
  ASSERT_EQ(p.PRW.ZapiszWszystkie(prw), StanPliku::Ok);
  TNaglowekZadania h = Naglowek();
  h.LiczbaSchematow = 1;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(p.OGL, h), StanPliku::Ok);

  const std::string s = "TFormSkalaObc.";
  const std::string skaluj = "set " + s + "CheckBoxZapisz 1\nset " + s + "EditSkala 2\nclick " + s + "ButtonOK\n";
  ASSERT_EQ(Uruchom("click TFormDane.StarySchematObc\nclick TFormDane.SkalujT1\n" + skaluj +
                    "click TFormDane.SkalujPrzem\n" + skaluj),
            0)
      << wynik_.Bledy;
  std::vector<TTemperatura> tem2;
  ASSERT_EQ(p.TEM.CzytajWszystkie(tem2), StanPliku::Ok);
  ASSERT_EQ(tem2.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_FLOAT_EQ(tem2[i].TPlus, 2 * tem[i].TPlus);
    EXPECT_FLOAT_EQ(tem2[i].TMinus, 2 * tem[i].TMinus);
  }
  std::vector<TPrzemieszczenieWymuszone> prw2;
  ASSERT_EQ(p.PRW.CzytajWszystkie(prw2), StanPliku::Ok);
  ASSERT_EQ(prw2.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i)
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(prw2[i].U[k], 2 * prw[i].U[k]);

  std::ifstream f(Plik("NOT"), std::ios::binary);
  std::string linia;
  std::vector<std::string> linie;
  while (std::getline(f, linia)) linie.push_back(platform::Cp1250NaUtf8(linia));
  ASSERT_EQ(linie.size(), 3u);
  const std::string konce[] = {" / Schemat: 1 / Termika: (węzłów2) T= -15°/-25° / Mnożnik: 2\r",
                               " / Schemat: 1 / Szkody górnicze: (węzłów: 2) dx= 6 dy= 4 mm / Mnożnik: 2\r"};
  for (int i = 0; i < 2; ++i) {
    const std::string& l = linie[static_cast<std::size_t>(i) + 1];
    ASSERT_GE(l.size(), konce[i].size()) << l;
    EXPECT_EQ(l.substr(l.size() - konce[i].size()), konce[i]);
  }
}

// The portal's 6 m beam (bar 2) under one line-load type of 2 kN/m
// downwards: "Skaluj.." of the line loads by 2 with "Zapisz zmiany w
// notce" writes the place count, the type's start value and the case's
// sum before the scaling, Pz = −2 · 6 = −12 kN; the load is scaled.
TEST_F(OknoObciazen, ScalingLineLoadsWritesTheirPlacesTypeAndSum) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  PlikiZadania& p = E().Pliki();
  TSchematObciazen w{};
  w.Mnoznik[0] = w.Mnoznik[1] = w.Mnoznik[2] = 1.0f;
  w.Atrybut = Staly;
  w.LinioweNaPretach = 1;
  ASSERT_EQ(p.WAR.ZapiszWszystkie(std::vector<TSchematObciazen>{w}), StanPliku::Ok);
  TTypLinii q{};
  q.Rodzaj = TRodzajLinii::rlCiezar;
  q.PoczatekSily[2] = q.KoniecSily[2] = -2;
  ASSERT_EQ(p.TYL.ZapiszWszystkie(std::vector<TTypLinii>{q}), StanPliku::Ok);
  TObcLiniowe l{};
  l.Element = 2, l.Schemat = 1, l.Typ = 1, l.Pozycja1 = l.Pozycja2 = 1.0f;
  ASSERT_EQ(p.LIB.ZapiszWszystkie(std::vector<TObcLiniowe>{l}), StanPliku::Ok);
  TNaglowekZadania h = Naglowek();
  h.LiczbaSchematow = 1;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(p.OGL, h), StanPliku::Ok);

  const std::string s = "TFormSkalaObc.";
  ASSERT_EQ(Uruchom("set TFormDane.SpeedButtonMenu 1\nclick TFormDane.StarySchematObc\nclick TFormDane.SkalujSilyL\nset " + s +
                    "CheckBoxZapisz 1\nset " + s + "EditSkala 2\nclick " + s + "ButtonOK\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  std::vector<TTypLinii> typy;
  ASSERT_EQ(p.TYL.CzytajWszystkie(typy), StanPliku::Ok);
  std::vector<TObcLiniowe> lib;
  ASSERT_EQ(p.LIB.CzytajWszystkie(lib), StanPliku::Ok);
  ASSERT_EQ(lib.size(), 1u);
  ASSERT_GE(lib[0].Typ, 1);
  ASSERT_LE(static_cast<std::size_t>(lib[0].Typ), typy.size());
  EXPECT_FLOAT_EQ(typy[static_cast<std::size_t>(lib[0].Typ) - 1].PoczatekSily[2], -4.0f);
  std::ifstream f(Plik("NOT"), std::ios::binary);
  std::string linia;
  std::vector<std::string> linie;
  while (std::getline(f, linia)) linie.push_back(platform::Cp1250NaUtf8(linia));
  ASSERT_EQ(linie.size(), 2u);
  const std::string koniec = " / Schemat: 1 / Siły liniowe: (miejsc: 1 / qz= -2 kN/m) Pz= -12 kN / Mnożnik: 2\r";
  ASSERT_GE(linie[1].size(), koniec.size()) << linie[1];
  EXPECT_EQ(linie[1].substr(linie[1].size() - koniec.size()), koniec);
}

}  // namespace
}  // namespace qd6::edytor::test
