// The pressure base "Baza_Ciśnień" of a plate's pressure menu, driven
// through the real Tobrin6: "Zapisz do bazy" writes each continuous-load
// type of .TYC as a 72-byte file named by the type; "Czytaj z bazy" appends
// every ".CIS" file of the chosen folder to .TYC.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "editor/podpory/tests_okno/okno_podpor_test.h"

namespace qd6::edytor::test {
namespace {

std::string Zawartosc(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}
std::string Zawartosc(const TTypObcCiaglego& r) { return std::string(reinterpret_cast<const char*>(&r), sizeof r); }

TTypObcCiaglego TypCiaglego(const std::string& opis, std::uint8_t rodzaj, float p1, float p2) {
  TTypObcCiaglego t{};
  t.Opis.Ustaw(opis);
  t.TekstCh.Ustaw("1,2");
  t.Rodzaj = rodzaj;
  t.P[0] = p1, t.P[1] = p2, t.P[6] = 0.25f;
  return t;
}

class BazaCisnien : public PlytaNaSlupach {};

// A plate with its one case of pressures: "Zapisz do bazy" cancelled makes
// the folder and writes nothing; saved, each type is a 72-byte file of its
// own name, equal byte for byte to its record, and a second save asks
// "Zastąpić?" for each ("Nie" keeps the file). Read into the task when it
// holds one other type, .TYC holds that type and then the base's types in
// name order, though only one file was chosen.
TEST_F(BazaCisnien, TypesAreSavedToTheBaseAndReadBack) {
  const fs::path baza = folder_ / "Baza_Ciśnień";
  const std::vector<TTypObcCiaglego> typy = {TypCiaglego("Ssanie", 3, -0.8f, 0), TypCiaglego("Parcie", 1, 1.5f, 0)};
  ASSERT_EQ(E().Pliki().TYC.ZapiszWszystkie(typy), StanPliku::Ok);
  const std::string otworz = "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.StarySchematObc\n";
  const std::string zapisz = otworz + "click TFormDane.ZapiszCis\nfile TFormDane.SaveDialog ";
  ASSERT_EQ(Uruchom("Tobrin6", zapisz + "cancel\n"), 0) << wynik_.Bledy;
  ASSERT_TRUE(fs::is_directory(baza));
  EXPECT_TRUE(fs::is_empty(baza));
  ASSERT_EQ(Uruchom("Tobrin6", zapisz + (baza / "Ciśnienia.cis").string() + "\n"), 0) << wynik_.Bledy;
  EXPECT_EQ(Zawartosc(baza / "Ssanie.CIS"), Zawartosc(typy[0]));
  EXPECT_EQ(Zawartosc(baza / "Parcie.CIS"), Zawartosc(typy[1]));
  EXPECT_EQ(Zawartosc(fs::path(Plik("TYC"))), Zawartosc(typy[0]) + Zawartosc(typy[1]));
  const TTypObcCiaglego inny = TypCiaglego("Inny", 1, 9, 0);
  std::ofstream(baza / "Ssanie.CIS", std::ios::binary) << Zawartosc(inny);
  ASSERT_EQ(Uruchom("Tobrin6", zapisz + (baza / "Ciśnienia.cis").string() +
                                   "\nanswer \"Opis: Ssanie.CIS już jest\" Nie\nanswer \"Parcie.CIS\" Tak\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Zawartosc(baza / "Ssanie.CIS"), Zawartosc(inny));
  EXPECT_EQ(Zawartosc(baza / "Parcie.CIS"), Zawartosc(typy[1]));

  const TTypObcCiaglego wlasny = TypCiaglego("Wiatr", 3, 0.3f, 0);
  ASSERT_EQ(E().Pliki().TYC.ZapiszWszystkie(std::vector<TTypObcCiaglego>{wlasny}), StanPliku::Ok);
  ASSERT_EQ(Uruchom("Tobrin6", otworz + "click TFormDane.CzytajCis\nfile TFormDane.OpenDialog " +
                                   (baza / "Ssanie.CIS").string() + "\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Zawartosc(fs::path(Plik("TYC"))), Zawartosc(wlasny) + Zawartosc(typy[1]) + Zawartosc(inny));
}

}  // namespace
}  // namespace qd6::edytor::test
