// "Uplastycznienia" of the "Różne" menu on the plate of the road tests (12 x
// 12 elements of 0.5 m, solved by the real Kalder6) taken as the results of
// a plastic run: the task header says so and .PES holds one value per
// plane element, as that run leaves them. An element whose value is below
// 1 (or is not a number) is outlined in red, three pixels wide, on the
// deflected model and over the reactions.
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <filesystem>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "common/rekordy_wynikow.h"
#include "common/rodzaj_obliczen.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/rysunki/rysunek.h"
#include "results/wyniki.h"

namespace qd6::droga {
namespace {

namespace fs = std::filesystem;

// A screen segment, its ends in a fixed order: (x1, y1, x2, y2).
using Odcinek = std::array<int, 4>;
Odcinek Ustaw(ui::TPoint a, ui::TPoint b) {
  if (std::pair{a.X, a.Y} > std::pair{b.X, b.Y}) std::swap(a, b);
  return {a.X, a.Y, b.X, b.Y};
}

class Uplastycznienia : public PlytaWOknie {
 protected:
  // The solved plate marked as a plastic run, with `pes` written as its
  // .PES (none when empty); the results keep their dates.
  TFormWyniki& PlytaPlastyczna(const std::vector<double>& pes) {
    Plyta();
    Licz();
    const fs::path ogl = folder_ / "Test.OGL";
    const auto data = fs::last_write_time(ogl);
    PlikZadania plik(ogl.string(), sizeof(TNaglowekZadania));
    TNaglowekZadania h{};
    EXPECT_EQ(CzytajNaglowekZadania(plik, h), StanPliku::Ok);
    UstawRodzajObliczen(h, RodzajObliczenZadania::OdksztalceniaPlastyczne);
    EXPECT_EQ(qd6::ZapiszNaglowekZadania(plik, h), StanPliku::Ok);
    fs::last_write_time(ogl, data);
    if (!pes.empty()) {
      std::vector<TWynikPlastycznosci> r;
      for (double v : pes) r.push_back({v});
      EXPECT_EQ(PlikZadania((folder_ / "Test.PES").string(), sizeof(TWynikPlastycznosci)).ZapiszWszystkie(r),
                StanPliku::Ok);
    }
    return Otworz(false);
  }
  // The four edges of element e on the given screen points.
  static std::set<Odcinek> Krawedzie(int e, const std::vector<ui::TPoint>& P) {
    const TElementPlaski& el = wyniki::Stan().ElementyPlaskie.at(static_cast<std::size_t>(e - 1));
    std::set<Odcinek> k;
    for (int i = 0; i < 4; ++i) {
      const ui::TPoint a = P.at(static_cast<std::size_t>(el.Wezly[i] - 1));
      const ui::TPoint b = P.at(static_cast<std::size_t>(el.Wezly[(i + 1) % 4] - 1));
      k.insert(Ustaw(a, b));
    }
    return k;
  }
  // The red lines three pixels wide of the last picture.
  std::set<Odcinek> CzerwoneGrube() {
    std::set<Odcinek> k;
    const ui::Color czerwony = wyniki::Kolor(wyniki::Stan(), wyniki::KolorCzerwony);
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::LineTo)) {
      if (op->Points.size() != 2 || op->Pen.Color != czerwony || op->Pen.Width != 3) continue;
      const ui::TPoint a = op->Points[0], b = op->Points[1];
      k.insert(Ustaw(a, b));
    }
    return k;
  }
  void Odrysuj() {
    Rysunek().Clear();
    okno->PaintBoxSzkicPaint();
  }
  static std::map<std::string, std::string> Bajty(const fs::path& folder) {
    std::map<std::string, std::string> m;
    for (const auto& e : fs::directory_iterator(folder)) {
      if (!e.is_regular_file()) continue;
      std::ifstream f(e.path(), std::ios::binary);
      m[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(f), {});
    }
    return m;
  }
};

TEST_F(Uplastycznienia, ElementyPonizejJednosciObrysowaneNaCzerwono) {
  // Element 1 below 1, element 2 not a number, element 3 exactly 1, every
  // other well above.
  std::vector<double> pes(kN * kN, 2.0);
  pes[0] = 0.5;
  pes[1] = std::numeric_limits<double>::quiet_NaN();
  pes[2] = 1.0;
  TFormWyniki& f = PlytaPlastyczna(pes);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(w.ElementyPlaskie.size(), static_cast<std::size_t>(kN * kN));

  // The item is offered for the plastic run.
  f.SpeedButtonRozne.Click();
  EXPECT_TRUE(f.PrzegubyPlast.Visible());
  EXPECT_FALSE(f.WylaczoneCiegna.Visible()) << "no cables, not a non-linear run";

  // The deflected model: elements 1 and 2 outlined red and thick, nothing
  // else.
  f.SpeedButtonUgiecia.Click();
  ASSERT_TRUE(w.Warstwa.ModelUgiety);
  Odrysuj();
  EXPECT_TRUE(CzerwoneGrube().empty()) << "nothing is marked before the item is ticked";
  Rysunek().Clear();
  f.PrzegubyPlast.Click();
  EXPECT_TRUE(f.PrzegubyPlast.Checked());
  const auto& U = w.Rysunek.PunktyEkranuUgiete;
  std::set<Odcinek> oczekiwane = Krawedzie(1, U);
  for (const Odcinek& o : Krawedzie(2, U)) oczekiwane.insert(o);
  EXPECT_EQ(CzerwoneGrube(), oczekiwane);

  // Over the reactions, on the model the layer draws.
  f.SpeedButtonReakcje.Click();
  Odrysuj();
  const auto& P = w.Warstwa.ModelUgiety && !U.empty() ? U : w.Rysunek.PunktyEkranu;
  oczekiwane = Krawedzie(1, P);
  for (const Odcinek& o : Krawedzie(2, P)) oczekiwane.insert(o);
  EXPECT_EQ(CzerwoneGrube(), oczekiwane);

  // Unticked: the marks go.
  f.PrzegubyPlast.Click();
  EXPECT_FALSE(f.PrzegubyPlast.Checked());
  Odrysuj();
  EXPECT_TRUE(CzerwoneGrube().empty());
  EXPECT_TRUE(komunikaty.empty());
}

TEST_F(Uplastycznienia, BrakujacyLubKrotkiPlikDajeKomunikat) {
  // .PES with fewer values than elements: the file does not belong to the
  // results; then no .PES at all.
  TFormWyniki& f = PlytaPlastyczna(std::vector<double>(10, 0.5));
  ASSERT_FALSE(HasFatalFailure());
  const auto przed = Bajty(folder_);
  f.SpeedButtonUgiecia.Click();
  f.PrzegubyPlast.Click();
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_EQ(komunikaty[0], "Zadanie zniszczone");
  EXPECT_TRUE(wyniki::Stan().Rysunek.ElementyUplastycznione.empty());
  Odrysuj();
  EXPECT_TRUE(CzerwoneGrube().empty());
  f.PrzegubyPlast.Click();
  fs::remove(folder_ / "Test.PES");
  komunikaty.clear();
  f.PrzegubyPlast.Click();
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_EQ(komunikaty[0].rfind("Brak pliku: ", 0), 0u) << komunikaty[0];
  EXPECT_NE(komunikaty[0].find(".PES"), std::string::npos);
  auto po = Bajty(folder_);
  auto bez = przed;
  bez.erase("Test.PES");
  for (auto* m : {&po, &bez})
    for (auto it = m->begin(); it != m->end();)
      it = it->first.rfind("Test.", 0) == 0 ? std::next(it) : m->erase(it);
  EXPECT_EQ(po, bez) << "no task file changed";
}

}  // namespace
}  // namespace qd6::droga
