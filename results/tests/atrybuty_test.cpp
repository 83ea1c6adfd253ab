// The saves of the attribute dialogs, the envelope mode check, the drawing
// colour table and the layout of the result records.
#include <gtest/gtest.h>

#include <cstring>

#include "results/atrybuty.h"
#include "results/odswiezanie.h"
#include "results/opis_wariantu.h"
#include "results/warianty.h"
#include "ui/kolory.h"
#include "zadanie_testowe.h"

namespace qd6::wyniki::testy {
namespace {

class Atrybuty : public ZadanieTestowe {
 protected:
  void Warianty(const std::vector<TSchematObciazen>& war) {
    Stan().NaglowekZadania.LiczbaSchematow = static_cast<std::int32_t>(war.size());
    Zapisz("WAR", war);
    CzytajAtrybutyWariantow(Stan());
    wiadomosci.clear();
  }
};

TEST_F(Atrybuty, TabelaWykluczenPrzenumerowujeKolumny) {
  Warianty(std::vector<TSchematObciazen>(7, Schemat("Z", 2)));
  std::array<std::vector<std::int32_t>, 10> k;
  k[0] = {1, 2};
  k[1] = {3};  // one variant is no group
  k[2] = {4, 5};
  k[3] = {2, 6};
  ASSERT_TRUE(ZapiszTabeleWykluczen(Stan(), k));
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].tekst, "Grupa nr 2 nie może zawierać");
  EXPECT_EQ(wiadomosci[0].linia2, "jednego wariantu");
  auto war = Czytaj<TSchematObciazen>("WAR");
  EXPECT_EQ(war[1].Atrybut, 3);
  EXPECT_EQ(war[1].GrupyWykluczen[0], 1);
  EXPECT_EQ(war[1].GrupyWykluczen[1], 3);  // column 4 is stored as group 3
  EXPECT_EQ(war[4].GrupyWykluczen[0], 2);
  EXPECT_EQ(war[2].Atrybut, 2);
  EXPECT_EQ(Stan().GrupyWykluczen[0], (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(Stan().GrupyWykluczen[2], (std::vector<std::int32_t>{2, 6}));
}

TEST_F(Atrybuty, PiataGrupaJednegoWariantuOdrzucaZapis) {
  Warianty(std::vector<TSchematObciazen>(6, Schemat("Z", 2)));
  const auto przed = Czytaj<TSchematObciazen>("WAR");
  std::array<std::vector<std::int32_t>, 10> k;
  for (int i = 0; i < 5; ++i) k[i] = {1, 2 + i};
  EXPECT_FALSE(ZapiszTabeleWykluczen(Stan(), k));
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].tekst, "Jeden wariant nie może należeć do");
  auto po = Czytaj<TSchematObciazen>("WAR");
  ASSERT_EQ(po.size(), przed.size());
  EXPECT_EQ(std::memcmp(po.data(), przed.data(), po.size() * sizeof(TSchematObciazen)), 0);
  for (const auto& g : Stan().GrupyWykluczen) EXPECT_TRUE(g.empty());
}

TEST_F(Atrybuty, WarunkowyBezGrupyStajeSieZmiennym) {
  auto c = Schemat("C", 3);
  c.GrupyWykluczen[0] = 1;
  Warianty({c, c, Schemat("G", 1)});
  ASSERT_TRUE(ZapiszTabeleWykluczen(Stan(), {}));
  auto war = Czytaj<TSchematObciazen>("WAR");
  EXPECT_EQ(war[0].Atrybut, 2);
  EXPECT_EQ(war[0].GrupyWykluczen[0], 0);
  EXPECT_EQ(war[2].Atrybut, 1);
}

TEST_F(Atrybuty, ZapisPNBZerowyMnoznikIRozneMnozniki) {
  Warianty({Schemat("A", 2), Schemat("B", 2)});
  EdycjaAtrybutu e;
  e.Wybor = AtrZmienny;
  e.Opis = "Nowa nazwa";
  e.Plus = 0;
  Stan().BiezacyWariant = 1;
  EXPECT_FALSE(ZapiszAtrybutWariantu(Stan(), e));
  EXPECT_EQ(wiadomosci.back().tekst, "Mnożnik nie może być zerem");
  wiadomosci.clear();
  e.Plus = 1.4;
  e.Minus = 1.2;
  ASSERT_TRUE(ZapiszAtrybutWariantu(Stan(), e));
  ASSERT_EQ(wiadomosci.size(), 2u);
  EXPECT_EQ(wiadomosci[0].tekst, "Różne mnożniki obciążenia powinny być");
  EXPECT_EQ(wiadomosci[1].tekst, "Wprowadzić takie same mnożniki obciążenia?");
  auto war = Czytaj<TSchematObciazen>("WAR");
  EXPECT_FLOAT_EQ(war[0].Mnoznik[0], 1.4f);
  EXPECT_FLOAT_EQ(war[0].Mnoznik[1], 1.4f);
  EXPECT_EQ(war[0].Nazwa.Tekst(), "Nowa nazwa");
  EXPECT_EQ(war[1].Nazwa.Tekst(), "B");
}

TEST_F(Atrybuty, ZapisZaleznegoIWielokrotnyWarunkowy) {
  Warianty({Schemat("A", 2), Schemat("B", 2), Schemat("C", 2), Schemat("D", 2)});
  EdycjaAtrybutu e;
  e.Wybor = AtrZalezny;
  Stan().BiezacyWariant = 4;
  Stan().ListaZaleznosci = {-3, -7};
  ASSERT_TRUE(ZapiszAtrybutWariantu(Stan(), e));
  auto war = Czytaj<TSchematObciazen>("WAR");
  EXPECT_EQ(war[3].Atrybut, 4);
  EXPECT_EQ(war[3].Zalezny.Tekst(), "3,7");
  EXPECT_EQ(war[3].Sejsmiczny, 1);
  EXPECT_EQ(OpisListyZaleznosci(Stan().ListaZaleznosci), "Nie dodaj gdy: 3,7");
  // Several variants made conditional while no group exists: group 1 each.
  e = EdycjaAtrybutu{};
  e.Wybor = AtrWarunkowy;
  Stan().WariantyEdytowane = {1, 2};
  ASSERT_TRUE(ZapiszAtrybutWariantu(Stan(), e));
  war = Czytaj<TSchematObciazen>("WAR");
  EXPECT_EQ(war[0].GrupyWykluczen[0], 1);
  EXPECT_EQ(war[1].GrupyWykluczen[0], 1);
  EXPECT_EQ(war[0].Nazwa.Tekst(), "A");
}

TEST_F(Atrybuty, ZapisENWiodacyDajeKodUjemny) {
  Warianty({Schemat("G", 1), Schemat("Q", 2)});
  EdycjaAtrybutu e;
  e.Wybor = AtrZmienny;
  e.Opis = "Q";
  e.Mnoznik = 1.5;
  e.Redukcja = 0.6;
  e.Wiodacy = e.WiodacyWidoczny = true;
  Stan().BiezacyWariant = 2;
  ASSERT_TRUE(ZapiszAtrybutWariantuEN(Stan(), e));
  EXPECT_EQ(Czytaj<TWspolczynnikiEN>("AEN")[1].Psi0, 0.6);
  CzytajAtrybutyWariantow(Stan());
  EXPECT_EQ(Stan().AtrybutyWariantow[1], -2);
  EXPECT_EQ(EtykietaAtrybutu(-2), " Zmienny");
}

TEST_F(Atrybuty, SprawdzenieTrybuObwiedni) {
  // Two permanent variants, the rest excluded: summation is offered the
  // choice among permanents; a leading variable does not prevent it.
  auto w = Schemat("W", 2);
  w.Wiodacy = 1;
  Warianty({Schemat("G1", 1), Schemat("G2", 1), w, Schemat("X", 0)});
  Stan().Menu.SumujObw = true;
  Stan().Menu.WyborObw = false;
  SprawdzTrybObwiedni(Stan());
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].tekst, "Są tylko warianty o atrybucie STAŁY");
  EXPECT_TRUE(Stan().Menu.WyborObw);
  EXPECT_EQ(BajtNaglowka(Stan().NaglowekZadania, OgTrybObwiedni), ObwWyborStalych);
}

TEST_F(Atrybuty, CiezarWlasnyWielokrotnie) {
  auto z = [](float gx, float gz) {
    auto s = Schemat("S", 2);
    s.Grawitacja[0] = gx;
    s.Grawitacja[2] = gz;
    return s;
  };
  Warianty({z(0, -1), z(0, 0), z(0, -1), z(1, 0)});
  Stan().Menu.SumujObw = true;
  SprawdzTrybObwiedni(Stan());
  ASSERT_EQ(wiadomosci.size(), 2u);  // no permanent variant, then the self-weight
  EXPECT_EQ(wiadomosci[1].tekst, "Ciężar własny uwzględniony");
  EXPECT_EQ(wiadomosci[1].linia2, "wielokrotnie (2)");
}

TEST_F(Atrybuty, OpisWariantuIObwiedni) {
  Warianty({Schemat("G", 1, 1.1f, 0.9f), Schemat("Q", 2, 1.1f, 1.105f), Schemat("A", 2), Schemat("B", 2)});
  Stan().NaglowekZadania.LiczbaWariantowDodanych = 2;
  Stan().NazwyWariantow.resize(6);
  Stan().AtrybutyWariantow.resize(6, 5);
  Stan().BiezacyWariant = 6;
  Stan().Menu.CharakterWar = true;
  TOpisWariantu o = ZmienWariant(Stan());
  EXPECT_EQ(o.Etykieta, "[W]Nr:6/2");
  EXPECT_EQ(o.Panele[0], " Dodany: 6/2");
  EXPECT_EQ(o.Panele[2], " Definiowany");
  EXPECT_EQ(o.Panele[3], " Komb.EN");
  Stan().Menu.CharakterWar = false;
  Stan().Menu.ObliczenWar = true;
  Stan().BiezacyWariant = 1;
  o = ZmienWariant(Stan());
  EXPECT_EQ(o.Panele[0], " Bazowy: 1");
  EXPECT_EQ(o.Panele[1], " G");
  EXPECT_EQ(o.Panele[2], " Mnoż.obc.1,1/0,9");
  EXPECT_EQ(o.Panele[3], " Stały");
  Stan().BiezacyWariant = 2;
  EXPECT_EQ(ZmienWariant(Stan()).Panele[2], " Mnoż.obc.1,1");
  // The envelope of reactions.
  Stan().BiezacyWariant = 0;
  Stan().Warstwa.Reakcje = true;
  Stan().Menu.BezStalych = true;
  Stan().Menu.SumujObw = true;
  Stan().Menu.WspJednoczesnosci = true;
  o = ZmienWariant(Stan());
  EXPECT_EQ(o.Panele[0], "Obw.bez Stałych");
  EXPECT_EQ(o.Panele[1], "Sumowanie z WJ");
  EXPECT_EQ(o.Panele[3], "Bazowy");
  BajtNaglowka(Stan().NaglowekZadania, OgWiodacaReakcji) = 2;
  EXPECT_EQ(ZmienWariant(Stan()).Panele[0], "Obwiednia wg RY");
}

// Design values of a variant are offered only under the linear statics
// (analysis kinds 0 and 1, which also read the EN factors): in a
// second-order task the variant menu's value items are hidden and the
// characteristic values are shown, even when design values were chosen.
TEST_F(Atrybuty, WartosciObliczenioweTylkoWStatyceLiniowej) {
  Warianty({Schemat("G", 1, 1.1f, 0.9f), Schemat("Q", 2)});
  Stan().BiezacyWariant = 2;
  Stan().Menu.CharakterWar = false;
  Stan().Menu.ObliczenWar = true;
  TOpisWariantu o = ZmienWariant(Stan());
  EXPECT_TRUE(o.WartosciWariantuWidoczne);  // the EN factors are there
  EXPECT_TRUE(Stan().Menu.ObliczenWar);
  Stan().NaglowekZadania.RodzajObliczen = 2;
  Warianty({Schemat("G", 1, 1.1f, 0.9f), Schemat("Q", 2)});
  Stan().BiezacyWariant = 1;
  o = ZmienWariant(Stan());
  EXPECT_FALSE(o.WartosciWariantuWidoczne);
  EXPECT_TRUE(Stan().Menu.CharakterWar);
  EXPECT_FALSE(Stan().Menu.ObliczenWar);
}

TEST_F(Atrybuty, TablicaKolorowRysunku) {
  using namespace ui;
  struct P {
    Color tlo;
    bool kolor;
    int slot;
    Color oczekiwany;
  };
  for (P p : {P{clWhite, false, 10, clBlue}, P{clWhite, false, 7, clSilver}, P{clWhite, true, 3, clNavy},
              P{clBlack, true, 9, clRed}, P{clBlack, false, 9, clRed}, P{clNavy, true, 1, clNavy},
              P{clNavy, true, 6, clYellow}, P{clBlack, true, 1, clWhite}}) {
    Stan().KoloryRysunku[0] = static_cast<std::uint32_t>(p.tlo);
    UstawKoloryRysunku(Stan(), p.kolor);
    EXPECT_EQ(Stan().KoloryRysunku[p.slot], static_cast<std::uint32_t>(p.oczekiwany)) << p.slot;
  }
}

TEST_F(Atrybuty, UkladRekordowWynikow) {
  // Written through the record types, read back at the documented offsets.
  TWynikReakcji r{};
  r.Wezel = 17;
  r.KatPodpory = 30.0f;
  r.Stan[5] = 2;
  r.Reakcje[2] = -4.5;
  TWynikPodloza g{};
  g.Element = 9;
  g.Sily[2] = 1.25f;  // component 3 of node 1
  g.Rodzaj = PodlozePreta;
  g.Pola[2] = 0.5;
  g.Glebokosc = 3.0;
  Zapisz("SWR", std::vector<TWynikReakcji>{r});
  Zapisz("SWG", std::vector<TWynikPodloza>{g});
  std::vector<std::uint8_t> b;
  EXPECT_NE(PlikZadania(Sciezka("SWR"), 1).CzytajSurowe(b), StanPliku::Zniszczony);
  ASSERT_EQ(b.size(), 64u);
  std::int32_t i;
  float f;
  double d;
  std::memcpy(&i, &b[0], 4);
  std::memcpy(&f, &b[4], 4);
  std::memcpy(&d, &b[16 + 16], 8);
  EXPECT_EQ(i, 17);
  EXPECT_EQ(f, 30.0f);
  EXPECT_EQ(b[13], 2);
  EXPECT_EQ(d, -4.5);
  EXPECT_NE(PlikZadania(Sciezka("SWG"), 1).CzytajSurowe(b), StanPliku::Zniszczony);
  ASSERT_EQ(b.size(), 496u);
  std::memcpy(&f, &b[20], 4);
  EXPECT_EQ(f, 1.25f);
  EXPECT_EQ(b[87], 1);
  std::memcpy(&d, &b[104], 8);
  EXPECT_EQ(d, 0.5);
  std::memcpy(&d, &b[488], 8);
  EXPECT_EQ(d, 3.0);
}

}  // namespace
}  // namespace qd6::wyniki::testy
