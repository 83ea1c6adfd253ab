// "Dane o iteracjach" of the "Różne" menu on the solved portal frame: the
// iteration list of a non-linear run from the .ITE the solver writes, and
// with the dynamics results "Lista częstości" from .ITD, each with its
// report lines under the list.
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "common/rekordy_solvera.h"
#include "common/rekordy_wynikow.h"
#include "results/listy/okno_listy.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/okno_testowe.h"

namespace qd6::wyniki::test {
namespace {

// The blank-separated words of a list line.
std::vector<std::string> SlowaRaportu(const std::string& linia) {
  std::istringstream s(linia);
  std::vector<std::string> w;
  for (std::string x; s >> x;) w.push_back(x);
  return w;
}

double LiczbaRaportu(std::string s) {
  for (char& c : s)
    if (c == ',') c = '.';
  return std::stod(s);
}

struct WidzianaLista {
  std::string tytul;
  std::vector<std::string> naglowki, linie;
  std::string czas, iter, blad;
  bool czasWidoczny = false, numerWidoczny = true;
  int dolListy = 0, goraEtykiet = 0;
};

class RaportyObliczen : public TestOkna {
 protected:
  // Opens the window, picks "Dane o iteracjach" (or what the menu names it)
  // and notes the list window it shows.
  void Otworz(const std::string& oczekiwanaPozycja, bool dynamika = false) {
    okno_ = OtworzOknoWynikow<TFormWyniki>(folder_);
    obslugaOkna = [this](ui::Form& form) {
      auto* l = dynamic_cast<TFormListy*>(&form);
      if (!l) return;
      WidzianaLista z;
      z.tytul = l->Caption();
      for (const auto& s : l->HeaderControlLista.Sections) z.naglowki.push_back(s.Text);
      for (int i = 0; i < l->ListBoxMax.Items().Count(); ++i) z.linie.push_back(l->ListBoxMax.Items()[i]);
      z.czas = l->LabelCzas.Caption();
      z.czasWidoczny = l->LabelCzas.Visible();
      z.iter = l->LabelIter.Visible() ? l->LabelIter.Caption() : "";
      z.blad = l->LabelBlad.Visible() ? l->LabelBlad.Caption() : "";
      z.numerWidoczny = l->CheckBoxNumery.Visible();
      z.dolListy = l->ListBoxMax.Top() + l->ListBoxMax.Height();
      z.goraEtykiet = l->LabelIter.Top();
      lista_ = z;
      l->ButtonOK.Click();
    };
    if (dynamika) okno_->Dynamika.Click();
    okno_->SpeedButtonRozne.Click();
    ASSERT_TRUE(okno_->DaneOIteracjach.Visible());
    EXPECT_EQ(okno_->DaneOIteracjach.Caption(), oczekiwanaPozycja);
    okno_->DaneOIteracjach.Click();
  }
  void Plik(const std::string& ext, const std::string& tresc) {
    std::ofstream(Sciezka("Rama", ext), std::ios::binary) << tresc;
  }
  std::unique_ptr<TFormWyniki> okno_;
  WidzianaLista lista_;
};

// The lines as the solver writes them ("%5d%5d%9.2f", the best step's
// difference and number behind when it was not the last): per base
// variant its number, the iterations and the difference; the remark of the
// best step in its own column " Optymalnie". The labels: the time of the
// run by its seconds (3725 s is 1 h 2 min, 65 s 1 min 5 s), the limit and
// the accuracy of the header.
TEST_F(RaportyObliczen, ListaIteracjiZPlikuITE) {
  Rozwiazana();
  const struct {
    std::int32_t sekundy;
    const char* czas;
  } przypadki[] = {
      {3725, "Czas obliczeń: 1:2 godz."},
      {65, "Czas obliczeń: 1:5 min."},
      {0, "Brak zapisu czasu obliczeń"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.czas);
    std::int32_t bazowe = 0;
    ZmienRekordy<TNaglowekZadania>("Rama", "OGL", [&](std::vector<TNaglowekZadania>& h) {
      h.at(0).Solver220 = p.sekundy;
      h.at(0).LiczbaIteracji = 20;
      h.at(0).DokladnoscIteracji = 0.5f;
      bazowe = h.at(0).LiczbaSchematow;
    });
    ASSERT_GE(bazowe, 1);
    std::string ite;
    for (int v = 1; v <= bazowe; ++v) {
      char b[64];
      std::snprintf(b, sizeof b, "%5d%5d%9.2f", 1, 6 + v, 0.25 * v);
      ite += b;
      if (v == 1) ite += "     0.10/3";
      ite += "\r\n";
    }
    Plik("ITE", ite);
    lista_ = {};
    ASSERT_NO_FATAL_FAILURE(Otworz("Dane o iteracjach"));
    EXPECT_EQ(lista_.tytul, "Dane o iteracjach");
    EXPECT_EQ(lista_.naglowki, (std::vector<std::string>{" Lp", " iteracji", " Błąd[%]", " Optymalnie"}));
    ASSERT_EQ(lista_.linie.size(), static_cast<std::size_t>(bazowe));
    for (int v = 1; v <= bazowe; ++v) {
      const std::vector<std::string> s = SlowaRaportu(lista_.linie[static_cast<std::size_t>(v - 1)]);
      ASSERT_GE(s.size(), 3u);
      EXPECT_EQ(s[0], std::to_string(v));
      EXPECT_EQ(s[1], std::to_string(6 + v));
      EXPECT_DOUBLE_EQ(LiczbaRaportu(s[2]), 0.25 * v);
      EXPECT_EQ(s.size(), v == 1 ? 4u : 3u);
      if (v == 1) {
        EXPECT_EQ(s[3], "0.10/3");
      }
    }
    EXPECT_TRUE(lista_.czasWidoczny);
    EXPECT_EQ(lista_.czas, p.czas);
    EXPECT_EQ(lista_.iter, "Maks.liczba iteracji: 20");
    EXPECT_EQ(lista_.blad, "Dokładność: 0,5%");
    EXPECT_FALSE(lista_.numerWidoczny);
    // The report lines lie under the list, not over it.
    EXPECT_GE(lista_.goraEtykiet, lista_.dolListy);
  }
}

// No remark on any line: three columns, no " Optymalnie".
TEST_F(RaportyObliczen, ListaIteracjiBezUwagTrzyKolumny) {
  Rozwiazana();
  std::int32_t bazowe = 0;
  ZmienRekordy<TNaglowekZadania>("Rama", "OGL",
                                 [&](std::vector<TNaglowekZadania>& h) { bazowe = h.at(0).LiczbaSchematow; });
  std::string ite;
  for (int v = 1; v <= bazowe; ++v) ite += "    1    3     0.05\r\n";
  Plik("ITE", ite);
  ASSERT_NO_FATAL_FAILURE(Otworz("Dane o iteracjach"));
  EXPECT_EQ(lista_.naglowki, (std::vector<std::string>{" Lp", " iteracji", " Błąd[%]"}));
  ASSERT_EQ(lista_.linie.size(), static_cast<std::size_t>(bazowe));
  EXPECT_EQ(SlowaRaportu(lista_.linie[0]).size(), 3u);
}

// With the dynamics results: "Lista częstości", captioned "Częstości drgań
// własnych"; per mode ω from .ITD, f = ω/2π and T = 2π/ω, and the change;
// the iterations done and the accuracy asked for under the list, no time.
//   ω1 = 49,88: f = 7,9387 Hz, T = 0,12597 s;
//   ω2 = 314,2: f = 50,006 Hz, T = 0,019998 s.
TEST_F(RaportyObliczen, ListaCzestosciZPlikuITD) {
  Rozwiazana();
  const std::int64_t wezly = PlikZadania(Sciezka("Rama", "WES"), sizeof(TDaneSolveraWES)).LiczbaRekordow();
  ASSERT_GT(wezly, 0);
  ZmienRekordy<TNaglowekZadania>("Rama", "OGL", [&](std::vector<TNaglowekZadania>& h) {
    h.at(0).LiczbaCzestosci = 2;
    h.at(0).CzestosciSolvera = 9;
    h.at(0).DokladnoscCzestosci = 0.001f;
  });
  std::vector<TWynikSchematu> prd(static_cast<std::size_t>(2 * wezly), TWynikSchematu{});
  for (auto& r : prd) r.Przemieszczenia[0] = 1;
  ASSERT_EQ(PlikZadania(Sciezka("Rama", "PRD"), sizeof(TWynikSchematu)).ZapiszWszystkie(prd), StanPliku::Ok);
  Plik("ITD", "49,88        0,0000\r\n314,2        0,0004\r\n");
  ASSERT_NO_FATAL_FAILURE(Otworz("Lista częstości", true));
  EXPECT_EQ(lista_.tytul, "Częstości drgań własnych");
  EXPECT_EQ(lista_.naglowki, (std::vector<std::string>{"Nr", " w[1/s]", " f[Hz]", " T[sek]", " Błąd[%]"}));
  ASSERT_EQ(lista_.linie.size(), 2u);
  const struct {
    double w, f, T, blad;
  } oczekiwane[] = {{49.88, 7.9387, 0.12597, 0}, {314.2, 50.006, 0.019998, 0.0004}};
  for (std::size_t i = 0; i < 2; ++i) {
    const std::vector<std::string> s = SlowaRaportu(lista_.linie[i]);
    ASSERT_EQ(s.size(), 5u) << lista_.linie[i];
    EXPECT_EQ(s[0], std::to_string(i + 1));
    EXPECT_NEAR(LiczbaRaportu(s[1]), oczekiwane[i].w, 1e-9);
    EXPECT_NEAR(LiczbaRaportu(s[2]), oczekiwane[i].f, 0.6e-3 * oczekiwane[i].f) << s[2];
    EXPECT_NEAR(LiczbaRaportu(s[3]), oczekiwane[i].T, 0.6e-3 * oczekiwane[i].T) << s[3];
    EXPECT_NEAR(LiczbaRaportu(s[4]), oczekiwane[i].blad, 1e-9);
  }
  EXPECT_EQ(lista_.iter, "Liczba wykonanych iteracji: 9");
  EXPECT_EQ(lista_.blad, "Założona dokładność obliczeń: 0,001%");
  EXPECT_FALSE(lista_.czasWidoczny);
  EXPECT_GE(lista_.goraEtykiet, lista_.dolListy);
}

// No .ITE: the menu does not offer the item. The file removed while the
// menu is open: "Brak pliku" with its name and no list.
TEST_F(RaportyObliczen, BezPlikuITEBrakPozycjiIKomunikat) {
  Rozwiazana();
  fs::remove(Sciezka("Rama", "ITE"));
  auto f = OtworzOknoWynikow<TFormWyniki>(folder_);
  bool lista = false;
  obslugaOkna = [&lista](ui::Form& form) { lista = lista || dynamic_cast<TFormListy*>(&form); };
  f->SpeedButtonRozne.Click();
  EXPECT_FALSE(f->DaneOIteracjach.Visible());
  Plik("ITE", "    1    3     0.05\r\n");
  f->SpeedButtonRozne.Click();
  ASSERT_TRUE(f->DaneOIteracjach.Visible());
  fs::remove(Sciezka("Rama", "ITE"));
  wiadomosci.clear();
  f->DaneOIteracjach.Click();
  EXPECT_FALSE(lista);
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].Naglowek, "BŁĄD");
  EXPECT_EQ(wiadomosci[0].Tekst, "Brak pliku: Rama.ITE");
}

}  // namespace
}  // namespace qd6::wyniki::test
