// Each record written through the record layer lands at the offsets of its
// file format (written out here by hand from the formats, not from the
// declarations).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>

#include "common/plik_zadania.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_przekroju.h"

namespace fs = std::filesystem;
using namespace qd6;

namespace {

// One expected value: offset, width in bytes and the value as a double
// (integers of any width and reals compare exactly).
struct Pole {
  std::size_t off;
  char rodzaj;  // 'b' u8, 'c' s8, 'w' u16, 'i' i32, 'f' float, 'd' double
  double wartosc;
};

template <class T>
std::vector<std::uint8_t> ZapiszIPrzeczytaj(const T& rek, const char* nazwa) {
  fs::path dir = fs::path(QD6_TEST_WORK_DIR) / "rekordy";
  fs::create_directories(dir);
  PlikZadania p((dir / nazwa).string(), sizeof(T));
  EXPECT_EQ(p.ZapiszWszystkie(std::vector<T>{rek}), StanPliku::Ok);
  std::ifstream f(p.Nazwa(), std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

double OdczytajRekordy(const std::vector<std::uint8_t>& b, const Pole& p) {
  auto wez = [&](auto v) {
    std::memcpy(&v, b.data() + p.off, sizeof v);
    return static_cast<double>(v);
  };
  switch (p.rodzaj) {
    case 'b': return wez(std::uint8_t{});
    case 'c': return wez(std::int8_t{});
    case 'w': return wez(std::uint16_t{});
    case 'i': return wez(std::int32_t{});
    case 'f': return wez(float{});
    default: return wez(double{});
  }
}

template <class T>
void Sprawdz(const T& rek, std::size_t rozmiar, const char* nazwa, std::initializer_list<Pole> pola) {
  SCOPED_TRACE(nazwa);
  auto b = ZapiszIPrzeczytaj(rek, nazwa);
  ASSERT_EQ(b.size(), rozmiar);
  for (const Pole& p : pola) EXPECT_EQ(OdczytajRekordy(b, p), p.wartosc) << "offset " << p.off;
}

TEST(Rekordy, GeometryRecords) {
  TWezel w{1.5, -2.5, 3.25};
  Sprawdz(w, 24, "T.WEZ", {{0, 'd', 1.5}, {8, 'd', -2.5}, {16, 'd', 3.25}});

  TPret p{};
  p.Wezel1 = -7;
  p.Wezel2 = 9;
  p.WektorKIE = 3;
  p.ObrotPrzekroju = 2;
  p.Material = 4;
  p.Material2 = 5;
  p.Przekroj = 6;
  p.Przekroj2 = 7;
  p.Koniec1 = 12;
  p.Koniec2 = 103;
  p.WektorKIZ = 8;
  p.PoprzedniWLancuchu = 65000;
  p.NastepnyWLancuchu = 40001;
  p.DlugoscKonstrukcyjna = 4.5f;
  p.PretMacierzysty = 50000;
  p.Grupa = 11;
  p.KodOsi = 6;
  p.RodzajPreta = 2;
  Sprawdz(p, 40, "T.BEL",
          {{0, 'i', -7}, {4, 'i', 9}, {8, 'i', 3}, {12, 'b', 2}, {13, 'b', 4}, {14, 'b', 5}, {15, 'b', 6},
           {16, 'b', 7}, {17, 'b', 12}, {18, 'b', 103}, {20, 'i', 8}, {24, 'w', 65000}, {26, 'w', 40001},
           {28, 'f', 4.5}, {32, 'w', 50000}, {34, 'b', 11}, {36, 'b', 6}, {37, 'b', 2}});

  TElementPlaski e{};
  for (int i = 0; i < 5; ++i) e.Wezly[i] = 10 + i;
  e.ZlicowanaDolem = 1;
  e.SzerokoscPolki = 300;
  e.BelkaWPlycie = 2;
  e.SzerokoscBelki = 40;
  e.Grupa = 3;
  e.OpcjaOsi = 1;
  e.Material = 4;
  e.Material2 = 5;
  e.Grubosc = 6;
  e.Grubosc2 = 7;
  e.Znacznik = 101;
  e.WartoscZnacznika = 0.5f;
  Sprawdz(e, 44, "T.PLY",
          {{0, 'i', 10}, {16, 'i', 14}, {25, 'b', 1}, {26, 'w', 300}, {28, 'b', 2}, {29, 'b', 40}, {30, 'b', 3},
           {31, 'b', 1}, {32, 'b', 4}, {33, 'b', 5}, {34, 'b', 6}, {35, 'b', 7}, {36, 'b', 101}, {40, 'f', 0.5}});

  TUkladWezla u{};
  u.Wezel = 5;
  u.Rodzaj = RodzajUkladuWezla::DwaPunkty;
  u.Punkt1[2] = 1.5;
  u.Punkt2[0] = 2.5;
  u.KatX = 10;
  u.KatZ = 30;
  Sprawdz(u, 72, "T.KIW", {{0, 'i', 5}, {4, 'b', 2}, {24, 'd', 1.5}, {32, 'd', 2.5}, {56, 'f', 10}, {64, 'f', 30}});

  TGrupaElementow g{};
  g.Oznaczona = 1;
  g.Nazwa.Ustaw("Ab");
  TNazwaGrupy n{g.Nazwa};
  Sprawdz(n, 81, "T.GRP", {{0, 'b', 2}, {1, 'b', 'A'}, {2, 'b', 'b'}});
}

TEST(Rekordy, PropertyRecords) {
  TMaterial m{};
  m.Nazwa.Ustaw("Beton C20/25");
  m.Norma.Ustaw("PN-EN 1992-1-1:2008");
  m.Rodzaj = TRodzajMaterialu::BetonEN;
  m.Klasa = 3;
  m.Kruszywo = 1;
  m.E = 30000;
  m.Ni = 0.2f;
  m.CiezarObjetosciowy = 25;
  m.AlfaX = 1e-5f;
  m.AlfaY = 1e-5f;
  m.OstatniaWartosc = 30;
  Sprawdz(m, 180, "T.MAT",
          {{0, 'b', 12}, {81, 'b', 19}, {82, 'b', 'P'}, {123, 'b', 16}, {124, 'b', 3}, {126, 'b', 1},
           {128, 'f', 30000}, {132, 'f', 0.2f}, {164, 'f', 25}, {168, 'f', 1e-5f}, {172, 'f', 1e-5f}, {176, 'f', 30}});

  TGrubosc g{0.2, 0.15, 0.1, 0.3, 0.06, 0};
  Sprawdz(g, 48, "T.GRU", {{0, 'd', 0.2}, {8, 'd', 0.15}, {16, 'd', 0.1}, {24, 'd', 0.3}, {32, 'd', 0.06}});

  TGruboscZebrowana z{};
  z.Opis.Ustaw("Ortotropowa");
  z.Grupa = 4;
  z.WloknaX[1] = 0.1;
  z.WloknaY[0] = 0.2;
  z.KatZeber = 45;
  Sprawdz(z, 168, "T.GRW", {{0, 'b', 11}, {44, 'i', 4}, {104, 'd', 0.1}, {112, 'd', 0.2}, {128, 'd', 45}});

  // Section flags at 41, 43 and 44 as the section records lay them out.
  TPrzekroj s{};
  s.Nazwa.Ustaw("HEB 300");
  s.MaZarys = 1;
  s.Zmienny = 1;
  s.Drewniany = 1;
  s.A = 149.1;
  s.Jz = 8563;
  s.Zbieznosc = 12.5;
  s.LiczbaPunktow = 13;
  s.Punkty[7][1] = -150;
  Sprawdz(s, 320, "T.PRZ",
          {{0, 'b', 7}, {41, 'b', 1}, {42, 'b', 0}, {43, 'b', 1}, {44, 'b', 1}, {48, 'd', 149.1}, {88, 'd', 8563},
           {152, 'd', 12.5}, {184, 'i', 13}, {192 + 7 * 16 + 8, 'd', -150}});

  TTypPodpory t{};
  t.Nazwa.Ustaw(std::string(40, 'x'));  // string[35]: cut to 35
  t.Rodzaj = TRodzajPodpory::ScianaDwuwarstwowa;
  t.Stopnie[5] = 1;
  t.Sztywnosci[2] = 10;
  t.DolnyPodatnyZ = 1;
  t.DolnaWysokosc = 3.5;
  t.CiezarDolnego = 18;
  t.PogrubieniePlyty = 3;
  Sprawdz(t, 192, "T.TYP",
          {{0, 'b', 35}, {35, 'b', 'x'}, {36, 'b', 0}, {41, 'b', 41}, {47, 'b', 1}, {56, 'f', 10}, {114, 'b', 1},
           {128, 'd', 3.5}, {176, 'd', 18}, {184, 'b', 3}});

  TTypPrzegubu h{};
  h.Rodzaj = TRodzajPrzegubu::Obiektowy;
  h.Odleglosc = 0.25f;
  h.Nosnosci[5] = 12;
  h.Zwolnione[4] = 1;
  Sprawdz(h, 68, "T.TYG", {{0, 'b', 8}, {4, 'f', 0.25}, {56, 'f', 12}, {64, 'b', 1}});
}

TEST(Rekordy, SupportAndSubgradeRecords) {
  TPodpora p{};
  p.Wezel = 3;
  p.Wezly[3] = 9;
  p.Typ = 2;
  p.Typ2 = 3;
  p.Scienna = 1;
  p.Kat = 30;
  p.Stopnie[5] = 1;
  Sprawdz(p, 36, "T.POD", {{0, 'i', 3}, {16, 'i', 9}, {20, 'b', 2}, {21, 'b', 3}, {22, 'b', 1}, {24, 'f', 30}, {33, 'b', 1}});

  TPodporaNieliniowa n{};
  n.Wezel = 4;
  n.Obecna = 1;
  n.Skladowe[2].Skladowa = 3;
  n.Skladowe[2].SzczelinaDolna = 1.5f;
  n.SkladowaTarcia = 1;
  n.WspolczynnikTarcia = 0.3f;
  Sprawdz(n, 160, "T.NPD", {{4, 'b', 1}, {8 + 48, 'b', 3}, {8 + 48 + 20, 'f', 1.5}, {152, 'b', 1}, {156, 'f', 0.3f}});

  TPodloze g{};
  g.Numer = 2;
  g.Styczne = 1;
  g.C = 50;
  g.Wartosc52 = 25;
  g.GranicaNosnosci = 300;
  Sprawdz(g, 84, "T.TGR", {{41, 'b', 2}, {42, 'b', 1}, {48, 'f', 50}, {52, 'f', 25}, {76, 'f', 300}});

  TZmianaPodporWSchemacie z{};
  z.Schemat = 2;
  z.Wezel = 7;
  z.Skladowe[1] = -1;
  Sprawdz(z, 16, "T.ZMP", {{0, 'i', 2}, {4, 'i', 7}, {9, 'c', -1}});

  TZwolnienieStopni w{};
  w.Wezel = 5;
  w.Stopnie[0] = 1;
  Sprawdz(w, 16, "T.WIE", {{0, 'i', 5}, {9, 'b', 1}});
}

TEST(Rekordy, LoadRecords) {
  TSchematObciazen s{};
  s.Nazwa.Ustaw("Wiatr");
  s.Grawitacja[2] = -1;
  s.PunktB[2] = 4;
  s.SilySkupione = 1;
  s.Przemieszczenia = 4;
  s.Mnoznik[2] = 1.3f;
  s.Atrybut = 2;
  s.GrupyWykluczen[3] = 9;
  s.SilyPolowe = 1;
  s.Temperatury = 1;
  s.SilyJednostkowe = 1;
  s.KatCiezaru = 4500;
  Sprawdz(s, 232, "T.WAR",
          {{8, 'b', 5}, {60, 'f', -1}, {120, 'd', 4}, {129, 'b', 1}, {139, 'b', 4}, {148, 'f', 1.3f}, {152, 'b', 2},
           {156, 'b', 9}, {210, 'b', 1}, {211, 'b', 1}, {213, 'b', 1}, {220, 'i', 4500}});

  TSilaSkupiona f{7, 2, {1, 2, 3}, {4, 5, 6}};
  Sprawdz(f, 32, "T.SKU", {{0, 'i', 7}, {4, 'i', 2}, {16, 'f', 3}, {28, 'f', 6}});

  TObcLiniowe l{-3, 4, 5, 2, 1, 0.25f, 0.75f};
  Sprawdz(l, 28, "T.LIB", {{0, 'i', -3}, {8, 'i', 5}, {12, 'i', 2}, {16, 'i', 1}, {24, 'f', 0.75}});

  TTypLinii t{};
  t.Rodzaj = TRodzajLinii::rlWiatrZ;
  t.PoczatekSily[2] = -2;
  t.KoniecMomentu[2] = 3;
  Sprawdz(t, 92, "T.TYL", {{41, 'b', 6}, {52, 'f', -2}, {88, 'f', 3}});

  TTypObcCiaglego c{};
  c.TekstCh.Ustaw("1,2");
  c.Rodzaj = TRodzajObcCiaglego::rcHydro;
  c.P[3] = 2;
  Sprawdz(c, 72, "T.TYC", {{29, 'b', 3}, {41, 'b', 4}, {56, 'f', 2}});

  TCisnienie p{9, 1, 2, {}, 0.5};
  Sprawdz(p, 24, "T.CIS", {{0, 'i', 9}, {8, 'i', 2}, {16, 'd', 0.5}});

  TPrzemieszczenieWymuszone u{};
  u.Wezel = 3;
  u.Rodzaj = TRodzajPrzemieszczenia::Nachylenie;
  u.U[2] = -5;
  u.Obrot[2] = 0.1f;
  Sprawdz(u, 36, "T.PRW", {{8, 'i', 4}, {20, 'f', -5}, {32, 'f', 0.1f}});

  TNaciag n{2, 1, 1, {}, 150};
  Sprawdz(n, 16, "T.MON", {{8, 'b', 1}, {12, 'f', 150}});

  TSilaPola r{};
  r.Schemat = 3;
  r.P[2] = -100;
  r.Punkt[0] = 12.5;
  Sprawdz(r, 56, "T.SRU", {{0, 'i', 3}, {24, 'd', -100}, {32, 'd', 12.5}});

  TObcDrogowe d{};
  d.ModelSil = 4;
  d.BokPola = 0.2;
  d.LiczbaSil = 2;
  d.Miejsca[1][1] = 1.8;
  d.LiczbaTorow = 1;
  d.PunktyToru[0][4] = 7;
  Sprawdz(d, 4840, "T.DRU",
          {{55, 'b', 4}, {136, 'd', 0.2}, {168, 'b', 2}, {2096 + 16 + 8, 'd', 1.8}, {3376, 'b', 1}, {3400 + 32, 'd', 7}});
}

TEST(Rekordy, SectionDescriptionRecord) {
  TRekordPrzekrojuPlik r{};
  r.Zarys[36] = {1, 2};
  r.Otwor[0] = {3, 4};
  r.LiczbaPunktow = 37;
  r.UstawRodzajPrzekroju(StronaPrzekroju::Dowolne);
  r.KodyRodzaju[1] = -1;
  r.KodyRodzaju[2] = 5;
  r.Parametry.xS = 10;
  r.Parametry.yS = 20;
  r.Parametry.Alfa = 0.5;
  r.GruboscMin = 1.2;
  Sprawdz(r, 1792, "T.001",
          {{8 + 36 * 16, 'd', 1}, {600, 'd', 3}, {1192, 'i', 37}, {1200, 'i', 6}, {1204, 'i', -1}, {1208, 'i', 5},
           {1560, 'd', 10}, {1568, 'd', 20}, {1576, 'd', 0.5}, {1784, 'd', 1.2}});
}

}  // namespace
