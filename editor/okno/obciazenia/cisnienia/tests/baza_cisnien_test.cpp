// The pressure base "Baza_Ciśnień" of a plate's pressure menu, driven
// through the real Tobrin6: "Zapisz do bazy" writes each continuous-load
// type of .TYC as a 72-byte file named by the type; "Czytaj z bazy" appends
// every ".CIS" file of the chosen folder to .TYC.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "editor/okno/lista_wyboru.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/podpory/tests/okno_podpor_test.h"

namespace qd6::edytor::test {
namespace {

std::string Zawartosc(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}
std::string Zawartosc(const TTypObcCiaglego& r) { return std::string(reinterpret_cast<const char*>(&r), sizeof r); }

TTypObcCiaglego TypCiaglego(const std::string& opis, TRodzajObcCiaglego rodzaj, float p1, float p2) {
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
  const std::vector<TTypObcCiaglego> typy = {TypCiaglego("Ssanie", TRodzajObcCiaglego::rcCisnienie, -0.8f, 0), TypCiaglego("Parcie", TRodzajObcCiaglego::rcCiezar, 1.5f, 0)};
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
  const TTypObcCiaglego inny = TypCiaglego("Inny", TRodzajObcCiaglego::rcCiezar, 9, 0);
  std::ofstream(baza / "Ssanie.CIS", std::ios::binary) << Zawartosc(inny);
  ASSERT_EQ(Uruchom("Tobrin6", zapisz + (baza / "Ciśnienia.cis").string() +
                                   "\nanswer \"Opis: Ssanie.CIS już jest\" Nie\nanswer \"Parcie.CIS\" Tak\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Zawartosc(baza / "Ssanie.CIS"), Zawartosc(inny));
  EXPECT_EQ(Zawartosc(baza / "Parcie.CIS"), Zawartosc(typy[1]));

  const TTypObcCiaglego wlasny = TypCiaglego("Wiatr", TRodzajObcCiaglego::rcCisnienie, 0.3f, 0);
  ASSERT_EQ(E().Pliki().TYC.ZapiszWszystkie(std::vector<TTypObcCiaglego>{wlasny}), StanPliku::Ok);
  ASSERT_EQ(Uruchom("Tobrin6", otworz + "click TFormDane.CzytajCis\nfile TFormDane.OpenDialog " +
                                   (baza / "Ssanie.CIS").string() + "\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Zawartosc(fs::path(Plik("TYC"))), Zawartosc(wlasny) + Zawartosc(typy[1]) + Zawartosc(inny));
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

class TypPonownie : public PlytaNaSlupach {};

// A type laid again from "Zadaj obc." or from the "Ciągłe" choice list
// asks for the elements under its description; a window over the plate
// then gives each of its four elements the chosen type in the case.
TEST_F(TypPonownie, PromptAsksForTheElementsOfTheType) {
  const std::vector<TTypObcCiaglego> typy = {TypCiaglego("Parcie", TRodzajObcCiaglego::rcCisnienie, -10, 0),
                                             TypCiaglego("Strop nad parterem (-2 kPa)", TRodzajObcCiaglego::rcCiezar, -2, 0)};
  for (int zListy = 0; zListy < 2; ++zListy) {
    SCOPED_TRACE(zListy ? "choice list" : "menu");
    ASSERT_EQ(E().Pliki().TYC.ZapiszWszystkie(typy), StanPliku::Ok);
    auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f->SetVisible(true);
    f->StarySchematObc.Click();
    ObciazeniaOkna& o = *f->ObciazeniaStatyczne;
    o.PopupMenuCis.Popup(10, 10);
    if (zListy) {
      ui::ListBox& l = f->ListaWyboru->ListBoxWybor;
      ASSERT_EQ(l.Items().Count(), 2);
      l.SetItemIndex(1);
      l.DblClick();
    } else {
      ASSERT_EQ(o.ZadajObcCis.Count(), 2);
      o.ZadajObcCis.Items(1)->Click();
    }
    ASSERT_GT(f->StatusBar1.Panels.size(), 7u);
    EXPECT_EQ(f->StatusBar1.Panels[7].Text, "Strop nad parterem (-2 kPa) - wybierz elementy");
    f->PaintBoxSzkic.MouseDown(ui::mbLeft, ui::ssLeft, 1, 1);
    f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, f->PaintBoxSzkic.Width() - 2, f->PaintBoxSzkic.Height() - 2);
    f->SpeedButtonZakoncz.Click();
    std::vector<TCisnienie> cis;
    ASSERT_EQ(E().Pliki().CIS.CzytajWszystkie(cis), StanPliku::Ok);
    ASSERT_EQ(cis.size(), 4u);
    for (const TCisnienie& c : cis) EXPECT_EQ(c.Typ, 2) << "element " << c.Element;
    std::vector<TTypObcCiaglego> poTym;
    ASSERT_EQ(E().Pliki().TYC.CzytajWszystkie(poTym), StanPliku::Ok);
    EXPECT_EQ(poTym.size(), 2u);
    f.reset();
    // The next round starts from type 1 again.
    for (TCisnienie& c : cis) c.Typ = 1;
    ASSERT_EQ(E().Pliki().CIS.ZapiszWszystkie(cis), StanPliku::Ok);
  }
}

}  // namespace
}  // namespace qd6::edytor::test
