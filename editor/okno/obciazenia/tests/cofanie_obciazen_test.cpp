// "Cofnij obciążenie" of the real Tobrin6 driven by scripts: each load
// command laid on the portal frame's case and then undone leaves the task's
// files byte for byte as they were before the command, while the same
// command without the undo changes the files it writes.
#include <algorithm>
#include <fstream>
#include <map>

#include "editor/okno/tests/okno_testowe.h"
#include "platform/tests/uruchom_program.h"

namespace qd6::edytor::test {
namespace {

using Pliki = std::map<std::string, std::string>;

class CofanieObciazen : public TestOkna {
 protected:
  // The portal frame (nodes 1 (0, 0), 2 (0, 3), 3 (6, 3), 4 (6, 0) in the
  // XZ plane, feet fixed) with its one case, in which a first run lays a
  // horizontal force of 5 kN at every node: the state each undo must give
  // back.
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    ASSERT_EQ(Uruchom(otworz + "click TFormDane.ZadajSilyS\nset TFormSilyS.EditPX 5\nclick TFormSilyS.ButtonOK\n" +
                      calosc + zakoncz),
              0)
        << wynik_.Bledy;
    ASSERT_TRUE(Istnieje("SKU"));
  }
  int Uruchom(const std::string& skrypt) {
    wynik_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {(folder_ / "Test").string()},
                                   folder_.string(), "program Tobrin6\n" + skrypt);
    return wynik_.Kod;
  }
  // Every file of the task: name and bytes.
  Pliki Stan() const {
    Pliki m;
    for (const auto& w : fs::directory_iterator(folder_)) {
      const std::string n = w.path().filename().string();
      if (n.rfind("Test.", 0) != 0) continue;
      std::ifstream f(w.path(), std::ios::binary);
      m[n] = std::string{std::istreambuf_iterator<char>(f), {}};
    }
    return m;
  }
  void Przywroc(const Pliki& p) {
    for (const auto& w : fs::directory_iterator(folder_))
      if (w.path().filename().string().rfind("Test.", 0) == 0) fs::remove(w.path());
    for (const auto& [n, b] : p) std::ofstream(folder_ / n, std::ios::binary) << b;
  }
  // The files that differ between two states; the general record is left
  // out (its model-changed flag records any command, undone or not).
  static std::vector<std::string> Rozne(const Pliki& a, const Pliki& b) {
    std::vector<std::string> r;
    for (const auto* m : {&a, &b})
      for (const auto& [n, bajty] : *m) {
        if (n == "Test.OGL") continue;
        const Pliki& inne = m == &a ? b : a;
        auto it = inne.find(n);
        if ((it == inne.end() || it->second != bajty) && std::find(r.begin(), r.end(), n) == r.end()) r.push_back(n);
      }
    std::sort(r.begin(), r.end());
    return r;
  }

  static inline const std::string otworz = "click TFormDane.StarySchematObc\n";
  static inline const std::string calosc =
      "mouse TFormDane.PaintBoxSzkic down 5 5\nmouse TFormDane.PaintBoxSzkic up 1200 800\n";
  static inline const std::string zakoncz = "click TFormDane.SpeedButtonZakoncz\n";
  static inline const std::string cofnij = "click TFormDane.CofnijObc\n";
  testy::WynikProgramu wynik_;
};

struct Polecenie {
  const char* nazwa;
  std::string skrypt;                 // the command after the case is opened, its pick ended
  std::vector<std::string> zmienia;  // the files it changes, by hand
};
// A failing case prints as its name.
void PrintTo(const Polecenie& p, std::ostream* os) { *os << p.nazwa; }

class CofanieObciazenKazdego : public CofanieObciazen, public ::testing::WithParamInterface<Polecenie> {};

TEST_P(CofanieObciazenKazdego, UndoGivesTheFilesBackByteForByte) {
  const Polecenie& p = GetParam();
  const Pliki przed = Stan();
  ASSERT_EQ(Uruchom(otworz + p.skrypt), 0) << wynik_.Bledy;
  EXPECT_EQ(Rozne(przed, Stan()), p.zmienia);

  Przywroc(przed);
  ASSERT_EQ(Uruchom(otworz + p.skrypt + cofnij), 0) << wynik_.Bledy;
  EXPECT_EQ(Rozne(przed, Stan()), std::vector<std::string>{});
}

const std::string sila = "click TFormDane.ZadajSilyS\nset TFormSilyS.EditPZ -7\nclick TFormSilyS.ButtonOK\n";
const std::string ciezar = "click TFormDane.TypuCiezar\nset TFormTypLin.EditPZ -10\nclick TFormTypLin.ButtonOK\n";
const std::string okno = "mouse TFormDane.PaintBoxSzkic down 5 5\nmouse TFormDane.PaintBoxSzkic up 1200 800\n";
const std::string koniec = "click TFormDane.SpeedButtonZakoncz\n";

INSTANTIATE_TEST_SUITE_P(
    Polecenia, CofanieObciazenKazdego,
    ::testing::Values(
        Polecenie{"SilaWezlowa", sila + okno + koniec, {"Test.SKU"}},
        Polecenie{"ObciazenieLinioweZNowymTypem", ciezar + okno + koniec, {"Test.LIB", "Test.TYL", "Test.WAR"}},
        Polecenie{"Temperatura",
                  "click TFormDane.ZadajTermike\nset TFormTermika.EditPP 10\nclick TFormTermika.ButtonOK\n" + okno +
                      koniec,
                  {"Test.TEM", "Test.WAR"}},
        Polecenie{"Naciag",
                  "click TFormDane.ZadajMont\nset TFormNaciag.EditS 5\nclick TFormNaciag.ButtonOK\n" + okno + koniec,
                  {"Test.MON", "Test.WAR"}},
        Polecenie{"ZamianaSkladowej",
                  "click TFormDane.ZamienSilyS\nchoose TFormZamienSS.ListBoxWar 0\nset TFormZamienSS.EditNowa 7\n"
                  "click TFormZamienSS.SpeedButtonZamien\nclick TFormZamienSS.ButtonOK\n",
                  {"Test.SKU"}},
        Polecenie{"SkalowanieZNotka",
                  "click TFormDane.SkalujSilyS\nset TFormSkalaObc.CheckBoxZapisz 1\n"
                  "set TFormSkalaObc.EditSkala 3\nclick TFormSkalaObc.ButtonOK\n",
                  {"Test.NOT", "Test.SKU"}},
        // Two picks of one definition are two steps: one undo leaves the
        // first pick's load, the second takes it back with its type.
        Polecenie{"DwaWyboryJednegoTypu",
                  ciezar + "mouse TFormDane.PaintBoxSzkic down 5 5\nmouse TFormDane.PaintBoxSzkic up 1200 480\n" + okno +
                      koniec + "click TFormDane.CofnijObc\n",
                  {"Test.LIB", "Test.TYL", "Test.WAR"}}),
    [](const ::testing::TestParamInfo<Polecenie>& i) { return std::string(i.param.nazwa); });

// Two commands, one undo: the first command's loads stay as it left them.
TEST_F(CofanieObciazen, OneUndoTakesBackTheLastCommandOnly) {
  const Pliki przed = Stan();
  ASSERT_EQ(Uruchom(otworz + ciezar + calosc + zakoncz), 0) << wynik_.Bledy;
  const Pliki poPierwszym = Stan();
  Przywroc(przed);
  ASSERT_EQ(Uruchom(otworz + ciezar + calosc + zakoncz + sila + calosc + zakoncz + cofnij), 0) << wynik_.Bledy;
  EXPECT_EQ(Rozne(poPierwszym, Stan()), std::vector<std::string>{});
  // With nothing left to undo the item changes nothing.
  Przywroc(przed);
  ASSERT_EQ(Uruchom(otworz + cofnij + cofnij), 0) << wynik_.Bledy;
  EXPECT_EQ(Rozne(przed, Stan()), std::vector<std::string>{});
}

}  // namespace
}  // namespace qd6::edytor::test
