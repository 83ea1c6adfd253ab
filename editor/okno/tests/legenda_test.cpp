// The legend of the material map and its palette dialog, through the real
// Tobrin6 run headless by a script: "Pokaż materiał" shows the legend of
// the two materials in use, a click on a class box opens "Kolory", a colour
// box and OK write the material palette (.KMA) read back here record by
// record; "Usuń" erases it and "Anuluj" writes nothing.
#include <array>
#include <vector>

#include "common/kolor_mapy.h"
#include "editor/okno/tests/okno_testowe.h"

namespace qd6::edytor::test {
namespace {

class LegendaMapy : public TestOkna {
 protected:
  // The portal frame with a second material "B" on its beam (bar 2).
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    PlikiZadania& pl = E().Pliki();
    std::vector<TMaterial> m;
    ASSERT_EQ(pl.MAT.CzytajWszystkie(m), StanPliku::Ok);
    ASSERT_EQ(m.size(), 1u);
    m[0].Nazwa.Ustaw("A");
    m.push_back(m[0]);
    m[1].Nazwa.Ustaw("B");
    ASSERT_EQ(pl.MAT.ZapiszWszystkie(m), StanPliku::Ok);
    std::vector<TPret> b;
    ASSERT_EQ(pl.BEL.CzytajWszystkie(b), StanPliku::Ok);
    ASSERT_EQ(b.size(), 3u);
    b[1].Material = 2;
    ASSERT_EQ(pl.BEL.ZapiszWszystkie(b), StanPliku::Ok);
  }
  int Uruchom(const std::string& skrypt) { return UruchomEdytor(mapa + skrypt); }
  std::vector<TKolorMapy> Paleta() {
    std::vector<TKolorMapy> p;
    EXPECT_EQ(PlikZadania(Plik("KMA"), sizeof(TKolorMapy)).CzytajWszystkie(p), StanPliku::Ok);
    return p;
  }
  // The material map on: "M" down, "Materiał", "Pokaż materiał".
  static inline const std::string mapa =
      "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonMater\nclick TFormDane.PokazMat\n";
};

// The default map scale by record, red, green, blue (yellow first, light
// cyan last), as the palette files hold it.
constexpr std::array<std::array<int, 3>, 20> kDomyslna{{{255, 255, 0}, {255, 210, 0}, {255, 169, 0}, {255, 133, 0},
                                                       {255, 101, 0}, {255, 60, 0},  {229, 0, 0},   {201, 0, 0},
                                                       {175, 0, 0},   {136, 0, 0},   {0, 0, 109},   {0, 0, 183},
                                                       {0, 0, 225},   {0, 59, 255},  {0, 107, 255}, {0, 146, 255},
                                                       {0, 177, 255}, {0, 198, 255}, {0, 229, 255}, {150, 255, 255}}};

void SprawdzRekord(const TKolorMapy& k, std::array<int, 3> rgb, int r) {
  EXPECT_EQ(k.R, rgb[0]) << "record " << r;
  EXPECT_EQ(k.G, rgb[1]) << "record " << r;
  EXPECT_EQ(k.B, rgb[2]) << "record " << r;
  EXPECT_EQ(k.Flaga, 2) << "record " << r;
}

// Class 2 (material B) made dark red (the 18th box: 229, 0, 0) lands in
// record 21 − 2 = 19 over the default scale. A second change, class 1 to
// yellow (the 13th box: 255, 255, 0), starts from the file: record 19 keeps
// the red, record 20 takes the yellow.
TEST_F(LegendaMapy, KolorKlasyTrafiaDoRekorduOdKonca) {
  ASSERT_EQ(Uruchom("expect TFormDane.LabelK2 \"B \"\nclick TFormDane.PanelK2\nclick TFormPaleta.Panel18\n"
                    "click TFormPaleta.ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  std::vector<TKolorMapy> p = Paleta();
  ASSERT_EQ(p.size(), 20u);
  for (int r = 1; r <= 20; ++r) SprawdzRekord(p[r - 1], r == 19 ? std::array<int, 3>{229, 0, 0} : kDomyslna[r - 1], r);

  ASSERT_EQ(Uruchom("click TFormDane.PanelK1\nclick TFormPaleta.Panel13\nclick TFormPaleta.ButtonOK\n"), 0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  p = Paleta();
  ASSERT_EQ(p.size(), 20u);
  SprawdzRekord(p[18], {229, 0, 0}, 19);
  SprawdzRekord(p[19], {255, 255, 0}, 20);
  SprawdzRekord(p[0], kDomyslna[0], 1);
}

// "Anuluj" writes nothing; "Usuń" answered "Tak" erases the palette.
TEST_F(LegendaMapy, AnulujNieZapisujeAUsunKasujePalete) {
  ASSERT_EQ(Uruchom("click TFormDane.PanelK1\nclick TFormPaleta.Panel5\nclick TFormPaleta.SpeedButtonAnuluj\n"), 0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_FALSE(Istnieje("KMA"));
  ASSERT_EQ(Uruchom("click TFormDane.PanelK1\nclick TFormPaleta.Panel5\nclick TFormPaleta.ButtonOK\n"), 0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  ASSERT_TRUE(Istnieje("KMA"));
  ASSERT_EQ(Uruchom("click TFormDane.PanelK1\nclick TFormPaleta.SpeedButtonUsun\n"
                    "answer \"Usunąć opis kolorów?\" Tak\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_FALSE(Istnieje("KMA"));
}

}  // namespace
}  // namespace qd6::edytor::test
