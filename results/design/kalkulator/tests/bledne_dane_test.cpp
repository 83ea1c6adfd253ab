// Members the calculator must refuse or correct: every refusal is the
// system's message, no form opens, and the task's files stay as they were
// (the calculator writes only its hand-off, preferences and printing files).
#include <cmath>

#include "results/design/kalkulator/tests/zadanie_kalkulatora.h"
#include "results/wyniki.h"

namespace qd6::zelbet::test {
namespace {

class BledneDane : public ZadanieKalkulatora {
 protected:
  // The task's files apart from those the calculator writes.
  std::map<std::string, std::vector<std::uint8_t>> PlikiZadania() const {
    auto m = Pliki();
    for (const char* p : {"DaneBelki", "DaneMiejsca", "Pn2002B.dat", "ind.bin", "wydruk.pdf"}) m.erase(p);
    return m;
  }
  void Przekaz(std::vector<std::int32_t> prety = {1, 2}) {
    TBelkaDoKalkulatora b;
    b.Prety = std::move(prety);
    PrzekazBelkeDoKalkulatora(wyniki::Stan(), b);
  }
};

struct Odmowa {
  const char* nazwa;
  std::function<void(BledneDane&)> zepsuj;
  bool odpowiedzTak;
  std::vector<std::string> komunikaty;  // caption and first line of each message
};
// Test output names the case.
void PrintTo(const Odmowa& p, std::ostream* os) { *os << p.nazwa; }


class BledneDaneTabela : public BledneDane, public ::testing::WithParamInterface<Odmowa> {
 public:
  void Material(TRodzajMaterialu rodzaj) {
    TMaterial m{};
    m.Rodzaj = rodzaj;
    m.Klasa = 3;
    m.E = 30000;
    ASSERT_EQ(P().MAT.ZapiszWszystkie(std::vector<TMaterial>{m}), StanPliku::Ok);
  }
  void Opis(std::int32_t rodzaj, std::array<std::string, 8> t) { OpisPrzekroju(1, rodzaj, t); }
  void UsunOpis() { fs::remove(folder_ / "Test.001"); }
  void BezPrzekroju() {
    // The bars point at section 0: no description to read.
    auto bel = Czytaj<TPret>(P().BEL);
    for (TPret& p : bel) p.Przekroj = 0;
    wyniki::Stan().ElementyPretowe[0].Przekroj = wyniki::Stan().ElementyPretowe[1].Przekroj = 0;
  }
  void InnyPrzekroj() { wyniki::Stan().ElementyPretowe[1].Przekroj = 2; }
};

TEST_P(BledneDaneTabela, KomunikatBezOknaIBezZmianWZadaniu) {
  const Odmowa& p = GetParam();
  ASSERT_NO_FATAL_FAILURE(BelkaDwuprzeslowa());
  p.zepsuj(*this);
  odpowiedzTak = p.odpowiedzTak;
  const auto przed = PlikiZadania();
  Przekaz();
  std::vector<std::string> otrzymane;
  for (const auto& w : wiadomosci) otrzymane.push_back(w.naglowek + ": " + w.tekst);
  EXPECT_EQ(otrzymane, p.komunikaty);
  EXPECT_TRUE(pokazane.empty()) << "no form of the calculator opens";
  EXPECT_FALSE(fs::exists(folder_ / "DaneMiejsca")) << "nothing is handed over";
  EXPECT_EQ(PlikiZadania(), przed);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, BledneDaneTabela,
    ::testing::Values(
        Odmowa{"BrakOpisuPrzekroju", [](BledneDane& t) { static_cast<BledneDaneTabela&>(t).UsunOpis(); }, true,
               {"BŁĄD: Brak pliku z opisem przekroju: 1"}},
        Odmowa{"PretBezPrzekroju", [](BledneDane& t) { static_cast<BledneDaneTabela&>(t).BezPrzekroju(); }, true,
               {"BŁĄD: Brak pliku z opisem przekroju: 0"}},
        Odmowa{"RoznePrzekroje", [](BledneDane& t) { static_cast<BledneDaneTabela&>(t).InnyPrzekroj(); }, true,
               {"UWAGA: Wybrane miejsce musi mieć"}},
        Odmowa{"MaterialStal", [](BledneDane& t) { static_cast<BledneDaneTabela&>(t).Material(TRodzajMaterialu::Stal); }, true,
               {"UWAGA: Tego materiału nie wymiaruje"}},
        Odmowa{"BetonNiewymiarowany", [](BledneDane& t) { static_cast<BledneDaneTabela&>(t).Material(TRodzajMaterialu::BetonPN84); }, true,
               {"UWAGA: Nie wymiaruje takiego betonu"}},
        Odmowa{"PrzekrojStalowyOdrzucony",
               [](BledneDane& t) {
                 static_cast<BledneDaneTabela&>(t).Opis(2, {"200", "100", "8", "5", "", "", "", ""});
               },
               false, {"PYTANIE: Jest to przekrój żelbetowy?"}},
        Odmowa{"NieProstokat",
               [](BledneDane& t) { static_cast<BledneDaneTabela&>(t).Opis(6, {"", "", "", "", "", "", "", ""}); },
               true, {"PYTANIE: Jest to przekrój żelbetowy?", "UWAGA: To musi być prostokąt"}}),
    [](const ::testing::TestParamInfo<Odmowa>& i) { return std::string(i.param.nazwa); });

TEST_F(BledneDane, PrzekrojZInnejStronyProgramuPrzyjetyJakoProstokat) {
  // A section of another page, confirmed as reinforced concrete: its first
  // two dimension texts in mm are the depth and the width.
  ASSERT_NO_FATAL_FAILURE(BelkaDwuprzeslowa());
  OpisPrzekroju(1, 4, {"450", "250", "", "", "", "", "", ""});
  akcje["TForm6"] = [&](ui::Form& f) {
    auto& d = static_cast<TForm6&>(f);
    EXPECT_EQ(d.Edit7.Text(), "0,45");
    EXPECT_EQ(d.Edit4.Text(), "0,25");
  };
  Przekaz();
  EXPECT_EQ(pokazane, std::vector<std::string>{"TForm6"});
}

TEST_F(BledneDane, PrzeslaZerowejDlugosci) {
  // Hand-off files whose second span has no length: two supports at one x.
  ObslugujOkna();
  TDaneBelki b{};
  b.KlasaBetonu = 25;
  b.Wysokosc = 50;
  b.Szerokosc = 30;
  std::vector<TDaneMiejsca> m(4);
  const double x[4] = {0, 4, 4, 4};
  for (int i = 0; i < 4; ++i) {
    m[i].Polozenie = x[i];
    m[i].UwzglednijSzerokosc = 1;
    m[i].OdlegloscPrzed = m[i].OdlegloscZa = 0;
  }
  const std::string f = folder_.string();
  ASSERT_EQ(PlikZadania(SciezkaPrzekazania(f, PlikDanychBelki), sizeof b).ZapiszWszystkieSurowe(&b, 1), StanPliku::Ok);
  ASSERT_EQ(PlikZadania(SciezkaPrzekazania(f, PlikDanychMiejsc), sizeof(TDaneMiejsca)).ZapiszWszystkieSurowe(m.data(), 4),
            StanPliku::Ok);
  EXPECT_FALSE(UruchomKalkulatorPreta(wyniki::Stan(), f));
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].naglowek, "UWAGA");
  EXPECT_EQ(wiadomosci[0].tekst, "Przęsło 2 ma zerową długość");
  EXPECT_TRUE(pokazane.empty());
}

TEST_F(BledneDane, OtulinaWiekszaOdPolowyPrzekroju) {
  ASSERT_NO_FATAL_FAILURE(BelkaDwuprzeslowa());
  akcje["TForm6"] = [&](ui::Form& f) {
    auto& d = static_cast<TForm6&>(f);
    d.Edit11.SetText("0,4");
    d.Edit12.SetText("0,4");
    d.ToolButton1.Click();
    // Half the depth of 0.50 m.
    EXPECT_EQ(d.Edit11.Text(), "0,25");
    EXPECT_EQ(d.Edit12.Text(), "0,25");
    EXPECT_DOUBLE_EQ(d.K->PrzekrojZelbetowy.Cg, 0.25);
    EXPECT_DOUBLE_EQ(d.K->PrzekrojZelbetowy.Cd, 0.25);
  };
  Przekaz();
}

TEST_F(BledneDane, SilyZerowe) {
  // The beam without load: every force 0. The calculation gives the least
  // reinforcement and every picture and report shows numbers.
  ASSERT_NO_FATAL_FAILURE(BelkaDwuprzeslowa(0));
  std::string raport;
  bool wyniki = false;
  akcje["TForm6"] = [&](ui::Form& f) { static_cast<TForm6&>(f).ToolButton1.Click(); };
  akcje["TForm3"] = [&](ui::Form& f) {
    auto& r = static_cast<TForm3&>(f);
    wyniki = true;
    r.Image1.MouseMove(0, r.Rysunek.PoczatekX + static_cast<int>(std::lround(r.Rysunek.Skala * 3.0)),
                       r.Rysunek.GoraBelki + 5);
    r.Image1.DblClick();
    ASSERT_NE(r.WybraneOkna[0], nullptr);
    r.WybraneOkna[0]->SpeedButton2.Click();
    raport = ui::GetClipboard().AsText();
    r.Close();
  };
  Przekaz();
  for (const auto& w : wiadomosci) ADD_FAILURE() << w.naglowek << ": " << w.tekst;
  EXPECT_TRUE(wyniki) << "the calculation succeeded and showed its results";
  EXPECT_NE(raport.find("Msd=0,00kNm"), std::string::npos) << raport;
  EXPECT_NE(raport.find("Vsd=0,00kN"), std::string::npos) << raport;
  for (const char* zle : {"=NAN", "=INF", "=-INF", "nan"}) EXPECT_EQ(raport.find(zle), std::string::npos) << raport;
}

}  // namespace
}  // namespace qd6::zelbet::test
