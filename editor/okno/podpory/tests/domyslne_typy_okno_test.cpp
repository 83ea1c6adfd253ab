// The default support types of new plates in the real Tobrin6: the task's
// types saved as "$$$$.TYP" in the program folder (the plate family's
// "Miejsce"), offered to a plate without types when the supports menu
// opens, and deleted with the task's unused types.
#include "editor/okno/podpory/tests/okno_podpor_test.h"

namespace qd6::edytor::test {
namespace {

const std::string menu = "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\n";

TEST_F(PlytaNaSlupach, DefaultSupportTypesAreSavedOfferedAndDeleted) {
  const fs::path domyslne = folder_ / "bin" / "$$$$.TYP";
  auto bajty = [](const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  TTypPodpory a{}, b{};
  a.Nazwa.Ustaw("Sztywna Z");
  a.Rodzaj = TRodzajPodpory::Sztywna, a.Stopnie[2] = 1;
  b.Nazwa.Ustaw("Podatna");
  b.Rodzaj = TRodzajPodpory::Podatna, b.Stopnie[2] = 1, b.Sztywnosci[2] = 10;
  ASSERT_EQ(E().Pliki().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{a, b}), StanPliku::Ok);

  // Saved: the default file holds the task's two types as they are.
  ASSERT_EQ(Uruchom("Tobrin6", menu + "click TFormDane.PodporyDomyslne\n"), 0) << wynik_.Bledy;
  ASSERT_TRUE(fs::exists(domyslne));
  EXPECT_EQ(bajty(domyslne), Bajty("TYP"));
  const std::string zapisane = bajty(domyslne);

  // Saved again over a file that exists: "Nie" keeps the file.
  ASSERT_EQ(E().Pliki().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{b}), StanPliku::Ok);
  ASSERT_EQ(Uruchom("Tobrin6", menu + "click TFormDane.PodporyDomyslne\n"
                                      "answer \"Zamienić plik z domyślnymi typami podpór?\" Nie\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(bajty(domyslne), zapisane);

  // A plate without types takes them when the menu opens.
  fs::remove(folder_ / "Test.TYP");
  ASSERT_EQ(Uruchom("Tobrin6", menu + "answer \"Przyjąć domyśne typy podpór?\" Tak\n"), 0) << wynik_.Bledy;
  EXPECT_EQ(Bajty("TYP"), zapisane);

  // Deleted: with no support in the model the task's types go too.
  ASSERT_EQ(Uruchom("Tobrin6", menu + "click TFormDane.UsunDomyslne\n"
                                      "answer \"Usunąć domyślne typy podpór?\" Tak\n"),
            0)
      << wynik_.Bledy;
  EXPECT_FALSE(fs::exists(domyslne));
  EXPECT_FALSE(Istnieje("TYP"));
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

// "Średnica ikony.." of a plate seen from the top with a support: the
// dialog shows the header's diameter; 9 typed is stored, 300 is held at
// the byte's 255.
TEST_F(PlytaNaSlupach, SupportIconDiameterIsStoredInTheHeader) {
  TTypPodpory t{};
  t.Rodzaj = TRodzajPodpory::Sztywna, t.Stopnie[2] = 1;
  ASSERT_EQ(E().Pliki().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{t}), StanPliku::Ok);
  TPodpora p{};
  p.Wezel = 1, p.Typ = 1, p.Stopnie[2] = 1;
  ASSERT_EQ(E().Pliki().POD.ZapiszWszystkie(std::vector<TPodpora>{p}), StanPliku::Ok);
  TNaglowekZadania& h = E().Naglowek();
  h.LiczbaPodpor = 1;
  h.RzutPlaski = 3;
  h.IkonyPodpor = 6;
  ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));
  const std::string o = "TFormOdchylka.";
  auto srednica = [&](const char* wartosc) {
    EXPECT_EQ(Uruchom("Tobrin6", menu + "click TFormDane.SrednicaIkony\nset " + o + "EditOdchylka " + wartosc +
                                     "\nclick " + o + "ButtonOK\n"),
              0)
        << wynik_.Bledy;
    TNaglowekZadania n{};
    EXPECT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, n), StanPliku::Ok);
    return static_cast<int>(n.IkonyPodpor);
  };
  ASSERT_EQ(Uruchom("Tobrin6", menu + "click TFormDane.SrednicaIkony\nexpect " + o + "EditOdchylka 6\nclick " + o +
                                   "SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(srednica("9"), 9);
  EXPECT_EQ(srednica("300"), 255);
}

}  // namespace
}  // namespace qd6::edytor::test
