// Supports given in the same run of the real Tobrin6 that made the elements,
// for every start dialog and surface generator that makes elements: a
// window over the whole sketch places a support at every node an element
// uses, none refused as not belonging to the model. The expected nodes are
// those the task's element records name.
#include <set>
#include <string>
#include <vector>

#include "editor/okno/tests/obszar_testowy.h"

namespace qd6::edytor::test {
namespace {

struct Przypadek {
  const char* nazwa;
  // 0: a 3-D object of one square element 20 x 20 m round the origin in the
  // XZ plane, which the surface made lies within on the sketch; else the
  // model type of an empty task.
  int typ;
  // The script that makes the elements.
  const char* elementy;
  // The rigid direction ticked in "Podpora sztywna".
  const char* kierunek;
};

const Przypadek kPrzypadki[] = {
    {"StartPlyty", 9,
     "set TFormStartPlyty.EditX 2 m\nset TFormStartPlyty.EditY 1,5 m\nset TFormStartPlyty.EditdX 0,5 m\n"
     "set TFormStartPlyty.EditdY 0,5 m\nclick TFormStartPlyty.ButtonOK\n",
     "CheckBoxZ"},
    {"StartTarczy", 8,
     "set TFormStartTarczy.EditX 2 m\nset TFormStartTarczy.EditY 1 m\nset TFormStartTarczy.EditdX 0,5 m\n"
     "set TFormStartTarczy.EditdY 0,5 m\nclick TFormStartTarczy.ButtonOK\n",
     "CheckBoxX"},
    {"StartObiektu3D", 10,
     "set TFormStartPowloki.EditX 2 m\nset TFormStartPowloki.EditY 1 m\nset TFormStartPowloki.EditdX 0,5 m\n"
     "set TFormStartPowloki.EditdY 0,5 m\nclick TFormStartPowloki.ButtonOK\n",
     "CheckBoxX"},
    {"Walec", 0,
     "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonElem\nclick TFormDane.DodajWalec\n"
     "set TFormDaneWalca.EditR 2 m\nset TFormDaneWalca.EditH 3 m\nset TFormDaneWalca.EditPh 3\n"
     "set TFormDaneWalca.EditPk 4\nclick TFormDaneWalca.ButtonOK\n",
     "CheckBoxX"},
    {"Kula", 0,
     "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonElem\nclick TFormDane.DodajKule\n"
     "set TFormDaneKuli.EditR 2 m\nset TFormDaneKuli.ComboBoxPodz 8\nclick TFormDaneKuli.ButtonOK\n",
     "CheckBoxX"},
    {"Stozek", 0,
     "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonElem\nclick TFormDane.DodajStozek\n"
     "click TFormDaneStozka.ButtonOK\n",
     "CheckBoxX"},
};

class PodporyNowejSiatki : public TestObszaru, public ::testing::WithParamInterface<Przypadek> {};

TEST_P(PodporyNowejSiatki, OknoNaCalymSzkicuPodpieraKazdyWezelElementow) {
  const Przypadek& p = GetParam();
  if (p.typ == 0) {
    ASSERT_NO_FATAL_FAILURE(PowlokaZKwadratem(-10, 10, -10, 10));
  } else {
    TNaglowekZadania h{};
    h.TypModelu = static_cast<std::uint8_t>(p.typ);
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  }
  // A start dialog comes first, then its word on closing; an existing model
  // asks the question of the number format as it opens.
  const std::string elementy =
      p.typ == 0 ? "answer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n" + std::string(p.elementy)
                 : std::string(p.elementy) + "answer \"Zawsze kończ pracę przyciskiem Zamknij\" OK\n";
  const std::string skrypt = elementy +
                             "click TFormDane.SpeedButtonPodp\nclick TFormDane.Sztywne\n"
                             "set TFormSztywna." + p.kierunek + " 1\nclick TFormSztywna.ButtonOK\n"
                             "mouse TFormDane.PaintBoxSzkic down 1 1\n"
                             "mouse TFormDane.PaintBoxSzkic move 3000 3000 left\n"
                             "mouse TFormDane.PaintBoxSzkic up 3000 3000\n"
                             "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(UruchomEdytor(skrypt), 0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_EQ(wynikEdytora_.Bledy.find("nie należy do modelu"), std::string::npos) << wynikEdytora_.Bledy;
  // The nodes the elements name, from the task's records.
  std::set<std::int32_t> wezly;
  std::vector<TElementPlaski> plaskie;
  ASSERT_EQ(E().Pliki().PLY.CzytajWszystkie(plaskie), StanPliku::Ok);
  for (const TElementPlaski& el : plaskie)
    if (el.Wezly[0] > 0)
      for (std::int32_t w : el.Wezly)
        if (w > 0) wezly.insert(w);
  ASSERT_GT(wezly.size(), 4u) << "no mesh was made";
  std::vector<TPodpora> pod;
  ASSERT_EQ(E().Pliki().POD.CzytajWszystkie(pod), StanPliku::Ok);
  std::set<std::int32_t> podparte;
  for (const TPodpora& r : pod) podparte.insert(r.Wezel);
  EXPECT_EQ(podparte, wezly);
}

INSTANTIATE_TEST_SUITE_P(StartyIGeneratory, PodporyNowejSiatki, ::testing::ValuesIn(kPrzypadki),
                         [](const ::testing::TestParamInfo<Przypadek>& i) { return std::string(i.param.nazwa); });

}  // namespace
}  // namespace qd6::edytor::test
