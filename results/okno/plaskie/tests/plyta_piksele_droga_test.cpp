// The colour map of the plate moments on a picture of pixels: the simply
// supported plate of the road tests (Navier's plate) solved by the real
// Kalder6, its moment layer entered through "Momenty" with "mX", painted
// by the results program's painter into an offscreen image as the bitmap
// and print outputs do. The map interpolates the node values linearly over
// each triangle of an element, so at a triangle's centroid the value is
// the mean of its corners' values: the pixel there has the colour of the
// class that value falls into by the legend's limits.
#include <QImage>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include "common/mapy_kolorow.h"
#include "common/naglowek_zadania.h"
#include "komunikaty/okno_podpisu.h"
#include "common/rejestr.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/rysunki/powierzchnie_pomocnicze.h"
#include "results/rysunki/rysunek.h"
#include "results/wyniki.h"
#include "ui/bitmap.h"
#include "ui/canvas_image.h"
#include "ui/kolory.h"

namespace qd6::droga {
namespace {

TEST_F(PlytaWOknie, MapaMomentowNaObrazieMaKolorKlasy) {
  TFormWyniki& f = Otworz();
  f.SpeedButtonMomenty.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.MomentyPlyt);
  const wyniki::TStanRysunku& r = w.Rysunek;
  const QImage obraz = ObrazRysunku();

  const auto& p = w.Plaskie;
  const auto& G = p.GraniceKlas;
  ASSERT_EQ(G.size(), 12u) << "ten classes";
  const double rozstep = G[11] - G[1];
  int sprawdzone = 0;
  for (int e = 1; e <= kN * kN; e += 5) {
    std::array<std::int32_t, 5> n{};
    wyniki::WezlyElementu(w, e, n);
    for (const auto& t : wyniki::TrojkatyElementu(w, e, p.WartosciMapy, false)) {
      double v = 0, x = 0, y = 0;
      for (int i = 0; i < 3; ++i) {
        const std::int32_t k = n[static_cast<std::size_t>(t[static_cast<std::size_t>(i)])];
        v += p.WartosciMapy.at(static_cast<std::size_t>(k)) / 3;
        x += r.PunktyEkranu.at(static_cast<std::size_t>(k - 1)).X / 3.0;
        y += r.PunktyEkranu.at(static_cast<std::size_t>(k - 1)).Y / 3.0;
      }
      // Not too near a limit for the rounding of the pixels.
      int klasa = 0;
      bool blisko = false;
      for (int k = 1; k <= 10; ++k) {
        if (G[k] <= v && v <= G[k + 1]) klasa = k;
        blisko = blisko || std::fabs(v - G[k]) < 0.03 * rozstep;
      }
      if (blisko || klasa == 0) continue;
      EXPECT_EQ(obraz.pixel(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))) & 0xFFFFFFu,
                ui::ColorToArgb(p.KoloryKlas[static_cast<std::size_t>(klasa)]) & 0xFFFFFFu)
          << "element " << e << " value " << v << " class " << klasa;
      ++sprawdzone;
    }
  }
  EXPECT_GT(sprawdzone, 20);
}


// The program folder as the settings name it ("Miejsce" of the model
// family), holding what the launcher or the user put there.
class MapaZFolderuProgramu : public PlytaWOknie {
 protected:
  // Set after the task is solved: the editor finds its solver there too.
  std::filesystem::path Program() {
    Plyta();
    Licz();
    const std::filesystem::path f = folder_ / "program";
    std::filesystem::create_directories(f / "BMP");
    EXPECT_TRUE(ZapiszTekstRejestru(KluczModulu(9), "Miejsce", f.string()));
    return f;
  }
};

// The colour scale file Kolory.map of the program folder gives the map its
// scale: record k fills slot 21 - k. Written here with slot j = (j, 10 j,
// 200), the one-signed moment map takes slots 11 to 20 for its ten
// classes: class k has the colour (10 + k, 100 + 10 k, 200).
TEST_F(MapaZFolderuProgramu, ColourScaleFileOfTheProgramFolderColoursTheMap) {
  const std::filesystem::path f = Program();
  SkalaKolorow skala{};
  for (int j = 1; j <= 20; ++j)
    skala[j] = {static_cast<std::uint8_t>(j), static_cast<std::uint8_t>(10 * j), static_cast<std::uint8_t>(200)};
  ASSERT_TRUE(ZapiszPlikSkali((f / "Kolory.map").string(), skala));
  TFormWyniki& okno = Otworz(false);
  okno.SpeedButtonMomenty.Click();
  const auto& p = wyniki::Stan().Plaskie;
  ASSERT_EQ(p.KoloryKlas.size(), 11u);
  for (int k = 1; k <= 10; ++k)
    EXPECT_EQ(ui::ColorToArgb(p.KoloryKlas[static_cast<std::size_t>(k)]) & 0xFFFFFFu,
              (10u + k) << 16 | (100u + 10 * k) << 8 | 200u)
        << "class " << k;
}

// The map saved as a picture file with "Rastry" ticked in the caption
// dialog: every class filled with its pattern, the class colours left on
// the outlines of the triangles (a picture file keeps its colours). A
// red pattern file Wz10.BMP of the program folder fills class 10, the
// largest moments in the middle of the plate; class 1, Mx = 0 along the
// supported edge, has no file and takes the built-in pattern, 3 black
// pixels in 64, so a strip along the edge is mostly white. A second save
// without "Rastry" has the colours again.
TEST_F(MapaZFolderuProgramu, MomentMapSavedWithPatternsFillsEachClassWithItsPattern) {
  const std::filesystem::path f = Program();
  ASSERT_NO_FATAL_FAILURE(ZapiszWzor(f / "BMP" / "Wz10.BMP", ui::clRed));
  TFormWyniki& okno = Otworz(false);
  okno.SpeedButtonMomenty.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.MomentyPlyt);
  ASSERT_TRUE(okno.PanelLegenda.Visible());
  const auto komunikat = ui::App().ModalHandler;
  std::string nazwa = "Mapa";
  bool rastry = true;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    if (auto* d = dynamic_cast<TFormPodpis*>(&forma)) {
      d->RadioButtonPlik.Click();
      d->RadioButtonBMP.Click();
      EXPECT_TRUE(d->CheckBoxCzB.Visible()) << "offered while the legend is shown";
      d->CheckBoxCzB.SetChecked(rastry);
      d->EditPlik.SetText(nazwa);
      d->ButtonOk.Click();
      return;
    }
    komunikat(forma);
  };
  okno.SpeedButtonRys.Click();
  const QImage obraz(QString::fromStdString((folder_ / "Mapa.BMP").string()));
  ASSERT_FALSE(obraz.isNull()) << "no picture saved";
  // The plate fitted into the picture at 0,85 of its smaller side, about
  // its middle: 0,85 · 600 / 6 = 85 px a metre.
  ASSERT_EQ(obraz.size(), QSize(800, 600));
  const double s = 0.85 * 600 / kA;
  auto rgb = [](const QImage& o, int x, int y) { return o.pixel(x, y) & 0xFFFFFFu; };
  // The share of pixels in a square of side `bok` metres about the plate
  // point (x, y) for which `jaki` holds.
  auto udzial = [&](const QImage& o, double x, double y, double bok, const std::function<bool(QRgb)>& jaki) {
    const int px = static_cast<int>(std::lround(400 + (x - kA / 2) * s));
    const int py = static_cast<int>(std::lround(300 - (y - kA / 2) * s));
    const int b = static_cast<int>(bok * s / 2);
    int ile = 0, wszystkie = 0;
    for (int j = py - b; j <= py + b; ++j)
      for (int i = px - b; i <= px + b; ++i, ++wszystkie) ile += jaki(rgb(o, i, j)) ? 1 : 0;
    return static_cast<double>(ile) / wszystkie;
  };
  const auto& K = w.Plaskie.KoloryKlas;
  auto kolorKlasy = [&](QRgb c) {
    for (int k = 1; k <= 10; ++k)
      if (c == (ui::ColorToArgb(K.at(static_cast<std::size_t>(k))) & 0xFFFFFFu)) return true;
    return false;
  };
  EXPECT_GT(udzial(obraz, 3, 3, 0.6, [](QRgb c) { return c == 0xFF0000u; }), 0.8) << "class 10 in its red pattern";
  const double biale = udzial(obraz, 3, 0.2, 0.14, [](QRgb c) { return c == 0xFFFFFFu; });
  EXPECT_GT(biale, 0.8) << "class 1 in its sparse built-in pattern";
  EXPECT_LT(biale, 0.99) << "class 1 patterned";
  // The class colours stay on the outlines of the triangles only.
  EXPECT_LT(udzial(obraz, 3, 3, 5.6, kolorKlasy), 0.15);

  nazwa = "MapaKolorowa";
  rastry = false;
  okno.SpeedButtonRys.Click();
  const QImage kolorowa(QString::fromStdString((folder_ / "MapaKolorowa.BMP").string()));
  ASSERT_FALSE(kolorowa.isNull());
  EXPECT_GT(udzial(kolorowa, 3, 3, 5.6, kolorKlasy), 0.8) << "filled with the class colours";
}

}  // namespace
}  // namespace qd6::droga
