// "Z innego zadania" of the subsoil menu through the real editor: the other
// task chosen by its picture; its subgrade (.TGR, .EGR and the subsoil kind
// of the header) copied into the task when the meshes match, refused with
// the system's message, this task untouched, when they do not.
#include <fstream>
#include <string>
#include <vector>

#include "common/zadanie.h"
#include "editor/okno/podpory/tests/okno_podpor_test.h"

namespace qd6::edytor::test {
namespace {

class PodlozeZZadania : public OknoPodpor {
 protected:
  // The task "Inna" beside "Test": the same portal frame, its picture, and
  // (unless bezPodloza) a Winkler subgrade under its beam; `plaskie` plane
  // elements in its header.
  void Inna(bool bezPodloza, std::int32_t plaskie) {
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Inna"));
    Zadanie z;
    PrzypiszPlikiZadania(z, folder_.string(), "Inna");
    TNaglowekZadania h{};
    ASSERT_EQ(CzytajNaglowekZadania(z.Pliki.OGL, h), StanPliku::Ok);
    h.LiczbaPlaskich = plaskie;
    h.RodzajPodloza = bezPodloza ? 0 : 3;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(z.Pliki.OGL, h), StanPliku::Ok);
    std::ofstream(folder_ / "Inna.BMP") << "BM";
    if (bezPodloza) return;
    TPodloze t{};
    t.Opis.Ustaw("Glina");
    t.Numer = 1;
    t.C = 40;
    ASSERT_EQ(z.Pliki.TGR.ZapiszWszystkie(std::vector<TPodloze>{t}), StanPliku::Ok);
    TPodlozeElementu g{};
    g.Element = 2;
    g.Wezel1 = 2;
    g.Wezel2 = 3;
    g.Opis = 1;
    ASSERT_EQ(z.Pliki.EGR.ZapiszWszystkie(std::vector<TPodlozeElementu>{g}), StanPliku::Ok);
  }
  std::string Plik(const std::string& nazwa) const {
    std::ifstream p(folder_ / nazwa, std::ios::binary);
    return {std::istreambuf_iterator<char>(p), {}};
  }
  std::string Wybierz() const {
    return "click TFormDane.GruntInny\nfile TFormDane.OpenPictureDialog " + (folder_ / "Inna.BMP").string() + "\n";
  }
};

TEST_F(PodlozeZZadania, SubgradeOfAMatchingTaskIsCopied) {
  ASSERT_NO_FATAL_FAILURE(Inna(false, 0));
  const std::string ogl = Plik("Inna.OGL");
  ASSERT_EQ(Uruchom("Tobrin6", Wybierz() + "click TFormDane.ButtonZamknij\n"), 0) << wynik_.Bledy;
  EXPECT_TRUE(wynik_.Niewykonane.empty()) << wynik_.Niewykonane;
  EXPECT_EQ(Plik("Test.TGR"), Plik("Inna.TGR"));
  EXPECT_EQ(Plik("Test.EGR"), Plik("Inna.EGR"));
  EXPECT_EQ(NaglowekZPliku().RodzajPodloza, 3);
  EXPECT_EQ(Plik("Inna.OGL"), ogl) << "the other task is only read";
}

// Each refusal: its message, and neither subgrade file nor the header of
// this task touched.
TEST_F(PodlozeZZadania, RefusedWithTheMessageAndNothingCopied) {
  struct Przypadek {
    const char* nazwa;
    bool bezPodloza;
    std::int32_t plaskie;
    const char* odpowiedz;
  };
  const Przypadek przypadki[] = {
      {"no subgrade", true, 0, "answer \"W zadaniu nie ma podłoża\" OK\n"},
      {"other plane elements", false, 4, "answer \"Zadanie ma inną liczbę powlok\" OK\n"},
  };
  for (const Przypadek& p : przypadki) {
    ASSERT_NO_FATAL_FAILURE(Inna(p.bezPodloza, p.plaskie));
    ASSERT_EQ(Uruchom("Tobrin6", Wybierz() + p.odpowiedz + "click TFormDane.ButtonZamknij\n"), 0)
        << p.nazwa << ": " << wynik_.Bledy;
    EXPECT_TRUE(wynik_.Niewykonane.empty()) << p.nazwa << ": " << wynik_.Niewykonane;
    EXPECT_FALSE(fs::exists(folder_ / "Test.EGR")) << p.nazwa;
    EXPECT_FALSE(fs::exists(folder_ / "Test.TGR")) << p.nazwa;
    EXPECT_EQ(NaglowekZPliku().RodzajPodloza, 0) << p.nazwa;
  }
}

}  // namespace
}  // namespace qd6::edytor::test
