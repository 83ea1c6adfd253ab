// The model sketch painter, its drawing primitives and the drawing colours.
#include "editor/okno/obciazenia/ruchome/rysunek_sil_polowych.h"
#include "editor/okno/szkic.h"

#include "editor/okno/obciazenia/masy/masa_pole.h"
#include "editor/okno/obciazenia/ruchome/rysunek_ruchomych.h"

#include "editor/okno/obciazenia/masy/masy_szkicu.h"
#include "editor/okno/edycja/uklady_wezlow_szkicu.h"
#include "editor/usuwanie.h"
#include "editor/okno/edycja/osie_konstrukcyjne.h"
#include "editor/okno/naglowek_rysunku.h"
#include "editor/okno/gabaryty.h"
#include "editor/okno/odleglosci.h"
#include "editor/okno/podpory/rysunek_szablonu.h"
#include "editor/okno/wymiary.h"
#include "editor/okno/podpory/zarysy_podpor.h"
#include "editor/okno/edycja/pole_wielokata.h"
#include "editor/okno/edycja/wyroznienia.h"
#include "editor/okno/legenda.h"
#include "editor/okno/obciazenia/rysunek_obciazen.h"
#include "editor/okno/edycja/rysunek_przegubow.h"
#include "editor/opisy_jezyka.h"
#include "common/zadanie_pliki.h"
#include "editor/okno/podpory/rysunek_wiezow.h"
#include "editor/okno/opisy_elementow.h"
#include "editor/okno/edycja/osie_plaskich.h"
#include "editor/okno/siatka/pliki_tekstowe.h"
#include "editor/okno/odczyt_kata.h"
#include "editor/okno/edycja/odczyty_wspolrzednych.h"
#include "editor/okno/siatka/belki_plyty_okna.h"
#include "editor/okno/edycja/rodzaje_elementow.h"
#include "editor/okno/geometria_elementow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <utility>

#include "common/liczby.h"
#include "common/mapy_kolorow.h"
#include "common/podpis_rysunku.h"
#include "common/rejestr.h"
#include "common/rodzaj_obliczen.h"
#include "komunikaty/symbole_rysunku.h"
#include "common/typ_modelu.h"
#include "editor/cofanie.h"
#include "editor/edytor.h"
#include "editor/okno/materialy/rysunek_materialow.h"
#include "editor/okno/przekroje/rysunek_przekrojow.h"
#include "editor/okno/przekroje/rysunek_grubosci.h"
#include "editor/okno/podpory/odczyty_sztywnosci.h"
#include "editor/okno/podpory/odczyty_typow_podpor.h"
#include "editor/okno/podpory/rysunek_podloza.h"
#include "editor/okno/podpory/rysunek_typu_podpory.h"
#include "editor/obliczenia/obliczenia.h"
#include "editor/okno/widok.h"
#include "editor/okno/geometria_elementow.h"
#include "editor/okno/przekroje/zarysy_na_pretach.h"
#include "editor/okno/nowy/podklad_cad.h"
#include "editor/okno/edycja/podwojne_okna.h"
#include "editor/okno/edycja/rysunek_pretow.h"
#include "editor/okno/edycja/rysunek_imperfekcji.h"
#include "platform/instalacja.h"
#include "platform/pliki.h"

namespace qd6::edytor {

namespace {

// The default value scale, entries 1..20 as red, green, blue.
ui::Color KolorRGB(unsigned r, unsigned g, unsigned b) { return r + g * 256 + b * 65536 + 0x02000000u; }


bool IstniejeSzkic(const Edytor& e, const char* rozszerzenie) { return platform::FileExists(e.zadanie.Sciezka(rozszerzenie)); }

// Reads a 4-byte colour file of the task: record i to entry 21 - i.
bool CzytajMapeZadania(StanRysunku& r, const std::string& sciezka) {
  std::string dane;
  if (!platform::ReadWholeFile(sciezka, dane)) return false;
  auto& s = r.SkalaKolorow;
  for (std::size_t i = 0; i < 20 && (i + 1) * 4 <= dane.size(); ++i) {
    const auto* b = reinterpret_cast<const unsigned char*>(dane.data()) + i * 4;
    s[20 - i] = static_cast<ui::Color>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<unsigned>(b[3]) << 24);
  }
  return true;
}

// The task's palette of sections (.KPR), kept in section order: class k
// takes record k. False when the file is missing or holds fewer than the
// 16 section colours.
bool CzytajPaletePrzekrojow(StanRysunku& r, const std::string& sciezka) {
  std::string dane;
  if (!platform::ReadWholeFile(sciezka, dane) || dane.size() < 16 * 4) return false;
  for (std::size_t i = 0; i < 20 && (i + 1) * 4 <= dane.size(); ++i) {
    const auto* b = reinterpret_cast<const unsigned char*>(dane.data()) + i * 4;
    r.SkalaKolorow[i + 1] = static_cast<ui::Color>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<unsigned>(b[3]) << 24);
  }
  return true;
}

// Reads a colour-scale file of the program folder into the scale.
void CzytajMapeProgramu(StanRysunku& r, const std::string& sciezka) {
  SkalaKolorow skala = SkalaWbudowana();
  if (!CzytajPlikSkali(sciezka, skala)) return;
  for (int i = 1; i <= 20; ++i) r.SkalaKolorow[i] = KolorRGB(skala[i].R, skala[i].G, skala[i].B);
}

}  // namespace

const std::array<ui::Color, 16>& KoloryPrzekrojow() {
  static const std::array<ui::Color, 16> k{ui::clBlack, ui::clAqua,  ui::clFuchsia, ui::clBlue,
                                           ui::clYellow, ui::clLime, ui::clRed,     ui::clMaroon,
                                           ui::clGreen, ui::clOlive, ui::clNavy,    ui::clPurple,
                                           ui::clTeal,  ui::clGray,  ui::clWhite,   ui::clSilver};
  return k;
}

std::string FolderMapKolorow(const Edytor& e) {
  return platform::DataFolderOf(e.Obliczenia.FolderProgramu);
}

int RozmiarCzcionki(int indeks) { return RozmiarCzcionkiWydruku(indeks); }

void UstawKoloryRysunku(Edytor& e, bool kolorowo) {
  StanRysunku& s = e.Rysunek;
  using namespace ui;
  s.KolorSrebrny = clSilver;
  if (s.KolorTla == clWhite) {
    if (kolorowo) {
      s.KolorGranatowy = clNavy;
      s.KolorNiebieski = clBlue;
      s.KolorCzerwony = clRed;
      s.KolorRozowy = clFuchsia;
      s.KolorFioletowy = clPurple;
      s.KolorZielony = clGreen;
      s.KolorJasnozielony = clLime;
    } else {
      s.KolorGranatowy = s.KolorNiebieski = s.KolorCzerwony = s.KolorRozowy = s.KolorFioletowy = s.KolorZielony =
          s.KolorJasnozielony = clBlack;
    }
  } else if (s.KolorTla == clBlack) {
    s.KolorGranatowy = clAqua;
    s.KolorNiebieski = clWhite;
    s.KolorCzerwony = clRed;
    s.KolorRozowy = clFuchsia;
    s.KolorFioletowy = clRed;
    s.KolorZielony = clGreen;
    s.KolorJasnozielony = clLime;
  } else {
    s.KolorGranatowy = clAqua;
    s.KolorNiebieski = clAqua;
    s.KolorCzerwony = clYellow;
    s.KolorRozowy = clFuchsia;
    s.KolorFioletowy = clSilver;
    s.KolorZielony = clLime;
    s.KolorJasnozielony = clLime;
  }
}

namespace {

// The scale from the default table, a colour map or a task palette.
void WypelnijSkale(Edytor& e, bool ogolna) {
  StanRysunku& s = e.Rysunek;
  const SkalaKolorow& wbudowana = SkalaWbudowana();
  for (int i = 1; i <= 20; ++i) s.SkalaKolorow[i] = KolorRGB(wbudowana[i].R, wbudowana[i].G, wbudowana[i].B);
  const std::string folder = FolderMapKolorow(e);
  if (ogolna) {
    CzytajMapeProgramu(s, folder + PlikKolory);
    return;
  }
  const Zadanie& z = e.zadanie;
  if (s.PokazMat && s.MapaMat && CzytajMapeZadania(s, z.Sciezka("KMA"))) return;
  if (s.PokazGrubosci && s.KoloryG && CzytajMapeZadania(s, z.Sciezka("KGR"))) return;
  if (s.PokazPrz && CzytajPaletePrzekrojow(s, z.Sciezka("KPR"))) return;
  // Bars coloured by section without a palette of the task: the standard
  // section colours.
  if (s.PokazPrz && e.Przekroje.PrzekrojeKolorami) {
    for (std::size_t i = 0; i < KoloryPrzekrojow().size(); ++i) s.SkalaKolorow[i + 1] = KoloryPrzekrojow()[i];
    return;
  }
  if (s.SaCisnienia && CzytajMapeZadania(s, z.Sciezka("KCI"))) return;
  if (s.SaTemperatury && CzytajMapeZadania(s, z.Sciezka("KTW"))) return;
  CzytajMapeProgramu(s, folder + PlikKolo20);
}

}  // namespace

void CzytajMapyKolorow(Edytor& e, bool ogolna) {
  WypelnijSkale(e, ogolna);
  PokolorujPolaLegendy(e);
}

void UstawPioroSzkicu(const Edytor& e, ui::Canvas& c, int szerokosc, ui::Color kolorPiora, ui::PenStyle stylPiora, int rozmiar,
                      ui::Color kolorCzcionki, ui::FontStyles stylCzcionki, ui::Color kolorPedzla,
                      ui::BrushStyle stylPedzla) {
  const StanRysunku& s = e.Rysunek;
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Width = szerokosc;
  c.Pen.Color = kolorPiora;
  c.Font.Color = kolorCzcionki;
  c.Font.Size = rozmiar;
  if (s.CelRysunku != 0) {
    c.Pen.Width = std::max(1, static_cast<int>(std::lround(szerokosc * s.GruboscLiniiWydruku)));
    if (!s.Kolorowa) c.Pen.Color = c.Font.Color = ui::clBlack;
    if (s.IndeksCzcionkiLiczb > 0) c.Font.Size = RozmiarCzcionki(s.IndeksCzcionkiLiczb);
  }
  c.Pen.Style = stylPiora;
  c.Font.Style = stylCzcionki;
  c.Brush.Color = kolorPedzla;
  c.Brush.Style = stylPedzla;
}

namespace {
// The shrink distance stored in the task, or while it has none the setting
// CLOSE IkonyP (4 when it is empty).
int OdlegloscSkurczeniaZadania(const Edytor& e) {
  const std::uint8_t d = e.zadanie.Naglowek.IkonyPrzegubow;
  if (d != 0) return d;
  std::string t;
  long v = 4;
  if (CzytajTekstRejestru("SOFTWARE\\QD6\\Setup\\CLOSE", "IkonyP", t) && !t.empty()) {
    char* koniec = nullptr;
    v = std::strtol(t.c_str(), &koniec, 10);
    if (koniec == t.c_str()) v = 4;
  }
  return static_cast<int>(std::clamp(v, 1L, 255L));
}

// On the printer the distance grows with the dots per millimetre (4 on the
// screen).
int OdlegloscNaRysunku(const Edytor& e, int d) {
  const StanRysunku& s = e.Rysunek;
  return s.CelRysunku == 2 ? Zaokraglij(d * s.PunktyNaMilimetr / 4) : d;
}
}  // namespace

// The shrink distance in pixels: header byte 295; while it is 0 the setting
// CLOSE IkonyP (4 when it is empty) is stored there.
int OdlegloscSkurczenia(Edytor& e) {
  std::uint8_t& d = e.Naglowek().IkonyPrzegubow;
  d = static_cast<std::uint8_t>(OdlegloscSkurczeniaZadania(e));
  return OdlegloscNaRysunku(e, d);
}

bool PunktyPreta(const Edytor& e, std::int32_t n, ui::TPoint& p1, ui::TPoint& p2) {
  const auto& pw = e.Widok.PunktyWezlow;
  if (n < 1 || n > static_cast<std::int32_t>(e.ElementyPretowe.size())) return false;
  const TPret& p = e.ElementyPretowe[n - 1];
  const auto lw = static_cast<std::int32_t>(pw.size());
  if (p.Wezel1 <= 0 || p.Wezel2 == 0 || p.Wezel1 > lw || std::abs(p.Wezel2) > lw) return false;
  p1 = pw[p.Wezel1 - 1];
  p2 = pw[std::abs(p.Wezel2) - 1];
  if (e.Rysunek.Skurczone) {
    const double d = OdlegloscNaRysunku(e, OdlegloscSkurczeniaZadania(e));
    const double l = std::hypot(p1.X - p2.X, p1.Y - p2.Y);
    const int fx = l == 0 ? 0 : Zaokraglij(d * (p1.X - p2.X) / l);
    const int fy = l == 0 ? 0 : Zaokraglij(d * (p1.Y - p2.Y) / l);
    p2 = {p2.X + fx, p2.Y + fy};
    p1 = {p1.X - fx, p1.Y - fy};
  }
  return true;
}

std::vector<ui::TPoint> ZarysPlaskiego(const Edytor& e, std::int32_t n) {
  const StanWidoku& w = e.Widok;
  std::vector<ui::TPoint> pkt;
  if (n < 1 || n > static_cast<std::int32_t>(e.ElementyPlaskie.size())) return pkt;
  const TElementPlaski& el = e.ElementyPlaskie[n - 1];
  const auto lw = static_cast<std::int32_t>(w.PunktyWezlow.size());
  const ui::TPoint srodek = static_cast<std::size_t>(n) <= w.PunktySrodkowPlaskich.size()
                                ? w.PunktySrodkowPlaskich[n - 1]
                                : ui::TPoint{0, 0};
  for (int k = 0; k < 5; ++k) {
    const std::int32_t wz = k == 0 ? std::abs(el.Wezly[0]) : el.Wezly[k];
    if (wz <= 0 || wz > lw || wz > e.LiczbaWezlow()) continue;
    const ui::TPoint p = w.PunktyWezlow[wz - 1];
    if (e.Rysunek.Skurczone)
      pkt.push_back({srodek.X + (p.X - srodek.X) * 9 / 10, srodek.Y + (p.Y - srodek.Y) * 9 / 10});
    else
      pkt.push_back(p);
  }
  if (!pkt.empty()) pkt.push_back(pkt.front());
  return pkt;
}

void RysujGrot(const Edytor& e, ui::Canvas& c, int x, int y, double& odleglosc, double dx, double dy, double dlugosc,
               double polszerokosc) {
  const int szer = c.Pen.Width;
  const ui::Color kolor = c.Pen.Color;
  c.Pen.Width = 1;
  const double h = odleglosc < 0 ? -std::fabs(dlugosc) : std::fabs(dlugosc);
  const int ex = x + Zaokraglij(dx * odleglosc), ey = y - Zaokraglij(dy * odleglosc);
  odleglosc += h;
  const int tx = x + Zaokraglij(dx * odleglosc), ty = y - Zaokraglij(dy * odleglosc);
  c.Pen.Color = e.Rysunek.KolorTla;
  c.MoveTo(ex, ey);
  c.LineTo(tx, ty);
  c.Pen.Color = kolor;
  const int m = Zaokraglij(dy * polszerokosc), o = Zaokraglij(dx * polszerokosc);
  c.Polyline({{ex - m, ey - o}, {tx, ty}, {ex + m, ey + o}, {ex - m, ey - o}});
  c.Pen.Width = szer;
}

void RysujSymbolSily(const Edytor& e, ui::Canvas& c, int x, int y, double dlugosc, double dx, double dy, int groty,
                     const std::string& tekst, bool duzy, bool kropkaWPlycie, bool moment) {
  const StanRysunku& s = e.Rysunek;
  const bool drukarka = s.CelRysunku == 2;
  const double S = s.PunktyNaMilimetr;
  c.Brush.Style = ui::bsClear;
  int l = Zaokraglij(dlugosc);
  if (l == 0) l = dlugosc < 0 ? -1 : 1;
  if (std::fabs(dx) <= 1e-6 && std::fabs(dy) <= 1e-6) {
    if (kropkaWPlycie && e.TypModelu() == TypModeluZadania::Plyta) {
      c.Pen.Width = 2;
      if (drukarka) {
        const int h = Zaokraglij(S / 2);
        c.Rectangle(x - h, y - h, x + h, y + h);
      } else {
        const int r = e.zadanie.Naglowek.IkonyPodpor;
        c.Ellipse(x - r, y - r, x + r, y + r);
      }
    } else if (!moment) {
      const int h = drukarka ? Zaokraglij(S) : (duzy ? 5 : 3);
      if (c.Pen.Width > 1) c.Pen.Width = drukarka ? 4 : 2;
      RysujKrzyzyk(c, x, y, h);
    } else {
      const int r = std::abs(l) == 0 ? 3 : std::abs(l);
      const bool pionowaY = e.zadanie.Naglowek.RzutAksonometryczny == 2;
      RysujSymbolMomentu(c, x, y, r, (l > 0 && !pionowaY) || (l < 0 && pionowaY));
    }
    return;
  }
  double d = l;
  if (c.Pen.Width >= 2) d = l + (l < 0 ? -1 : 1);
  c.MoveTo(x, y);
  c.LineTo(x + Zaokraglij(dx * d), y - Zaokraglij(dy * d));
  double dl, pol;
  if (drukarka) {
    dl = groty == 1 ? 3 * S : duzy ? 2 * S : 2 * S;
    pol = groty == 1 ? S : duzy ? 1.333 * S : 0.667 * S;
  } else if (duzy) {
    dl = groty == 1 ? 12 : 6;
    pol = 4;
  } else {
    dl = 6;
    pol = 2;
  }
  for (int i = 0; i < groty; ++i) RysujGrot(e, c, x, y, d, dx, dy, dl, pol);
  if (!tekst.empty()) {
    const double przerwa = drukarka ? Zaokraglij(2 * S) : 7;
    d += d < 0 ? -przerwa : przerwa;
    const int tx = x + Zaokraglij(dx * d), ty = y - Zaokraglij(dy * d);
    const ui::TSize r = c.TextExtent(tekst);
    c.TextOut(tx - r.cx / 2, ty - r.cy / 2, tekst);
  }
}

void RysujSymbolOsi(const Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc) {
  const StanRysunku& s = e.Rysunek;
  const double S = s.PunktyNaMilimetr;
  const bool drukarka = s.CelRysunku == 2;
  const int odstep = drukarka ? Zaokraglij(10 * S) : Zaokraglij(0.0425 * szerokosc);
  const int f = drukarka ? Zaokraglij(6.5 * S) : Zaokraglij(0.02 * szerokosc);
  const int przesun = (!drukarka && s.CelRysunku == 0 && e.Widok.Powiekszenie != 1) ? 17 : 0;
  const int x0 = s.PoczatekRamkiX + szerokosc - odstep - przesun, y0 = s.PoczatekRamkiY + wysokosc - odstep - 5;
  const double* m = e.zadanie.Naglowek.MacierzWidoku;
  const char* nazwy[3] = {e.TypModelu() == TypModeluZadania::OsiowaSymetria ? "R" : "X", "Y", "Z"};
  for (int k = 0; k < 3; ++k) {
    const bool wcisniety = s.OsObrotuRolka[k];
    UstawPioroSzkicu(e, c, wcisniety ? 3 : 1, wcisniety ? s.KolorCzerwony : s.KolorNiebieski, ui::psSolid, 8,
                     wcisniety ? s.KolorCzerwony : s.KolorNiebieski, 0, s.KolorTla, ui::bsClear);
    RysujSymbolSily(e, c, x0, y0, f, m[k], m[3 + k], 0, nazwy[k], true, false, false);
  }
  if (e.TypModelu() == TypModeluZadania::OsiowaSymetria) {
    UstawPioroSzkicu(e, c, 1, s.KolorCzerwony, ui::psSolid, 8, s.KolorCzerwony, ui::fsBold, s.KolorTla, ui::bsClear);
    const std::string t = "Osiowa Symetria (Rmin= " + FormatujLiczbe(e.Liczby, 4, e.PromienMinimalny) + " m)";
    const int h = c.TextHeight(t);
    c.TextOut(s.PoczatekRamkiX + szerokosc - c.TextWidth(t + "   "), s.PoczatekRamkiY + wysokosc - 2 * h, t);
  }
}

void RysujSiatkePomocnicza(const Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc) {
  const StanRysunku& s = e.Rysunek;
  const StanWidoku& w = e.Widok;
  const TNaglowekZadania& h = e.zadanie.Naglowek;
  if (w.SkalaRysunku == 0) return;
  UstawPioroSzkicu(e, c, 1, s.KolorSrebrny, ui::psSolid, 8, s.KolorGranatowy, 0, s.KolorTla, ui::bsClear);
  const int ox = -w.PrzesuniecieX, oy = w.PrzesuniecieY;
  c.MoveTo(ox, 0);
  c.LineTo(ox, wysokosc);
  c.MoveTo(0, oy);
  c.LineTo(szerokosc, oy);
  c.TextOut(ox - 7, oy - 6, "0 0");
  const double sz = w.SkalaRysunku * w.Powiekszenie;
  const double kx = h.OczkoX * sz, ky = h.OczkoY * sz;
  if (kx < 2 || ky < 2) return;  // a step below two pixels would fill the sketch
  const ui::Color kropka = s.KolorTla == ui::clWhite ? ui::clBlack : ui::clWhite;
  auto kolumna = [&](int x) {
    for (int j = 0;; ++j) {
      const int y = oy - Zaokraglij(j * ky);
      if (y < 0) break;
      for (int a = -1; a <= 0; ++a)
        for (int b = -1; b <= 0; ++b) c.SetPixel(x + a, y + b, kropka);
    }
    for (int j = 1;; ++j) {
      const int y = oy + Zaokraglij(j * ky);
      if (y > wysokosc) break;
      for (int a = -1; a <= 0; ++a)
        for (int b = -1; b <= 0; ++b) c.SetPixel(x + a, y + b, kropka);
    }
  };
  for (int i = 0;; ++i) {
    const int x = Zaokraglij(i * kx) - w.PrzesuniecieX;
    if (x > szerokosc) break;
    if (x >= 0) kolumna(x);
  }
  for (int i = -1;; --i) {
    const int x = Zaokraglij(i * kx) - w.PrzesuniecieX;
    if (x < 0) break;
    if (x <= szerokosc) kolumna(x);
  }
}

void PiszNaSzkicu(const Edytor& e, ui::Canvas& c, int szerokosc, ui::Color kolor, const std::string& tekst, int y) {
  // Centred across the sketch and on the line y, on the sketch's background.
  UstawPioroSzkicu(e, c, 1, ui::clRed, ui::psSolid, 12, kolor, ui::fsBold, e.Rysunek.KolorTla, ui::bsSolid);
  c.TextOut(szerokosc / 2 - c.TextWidth(tekst) / 2, y - c.TextHeight("H") / 2, tekst);
}

void RysujModelSzkicu(const Edytor& e, ui::Canvas& c, int, int) {
  const StanRysunku& s = e.Rysunek;
  // Under a fragment with "&Zarys modelu" or "Pokaż cały" the elements it
  // hides (not the removed ones) are outlined in silver first.
  const bool ukryte = (s.ZarysModelu || e.Widok.PokazCaly) && e.Edycja.StanFragmentu != 0;
  if (ukryte) {
    UstawPioroSzkicu(e, c, 1, s.KolorSrebrny, ui::psSolid, 8, s.KolorNiebieski, 0, s.KolorTla, ui::bsClear);
    for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e.ElementyPretowe.size()); ++n) {
      ui::TPoint a, b;
      if (PretWidoczny(e, n) || !PunktyPreta(e, n, a, b)) continue;
      c.MoveTo(a.X, a.Y);
      c.LineTo(b.X, b.Y);
    }
    for (std::int32_t n = 1; s.PokazOczka && n <= static_cast<std::int32_t>(e.ElementyPlaskie.size()); ++n) {
      if (e.ElementyPlaskie[n - 1].Wezly[0] <= 0 || ElementPlaskiWidoczny(e, n)) continue;
      const auto z = ZarysPlaskiego(e, n);
      if (z.size() > 2) c.Polyline(z);
    }
  }
  // While removed elements are picked back they are drawn in red, 1 pixel:
  // the bars, or the outlines of the plane elements (over a shell's shaded
  // faces the bars only).
  const bool przywracanie = e.Edycja.Polecenie != PolecenieEdycji::Brak;
  const bool przywracanePrety =
      przywracanie && e.TrybUsuwaniaElementow == static_cast<int>(TrybUsuwania::PrzywrocPrety);
  const bool przywracanePlaskie =
      przywracanie && e.TrybUsuwaniaElementow == static_cast<int>(TrybUsuwania::PrzywrocPlaskie);
  auto usunietePrety = [&] {
    const auto& pw = e.Widok.PunktyWezlow;
    const auto lw = static_cast<std::int32_t>(pw.size());
    UstawPioroSzkicu(e, c, 1, s.KolorCzerwony, ui::psSolid, 8, s.KolorNiebieski, 0, s.KolorTla, ui::bsClear);
    for (const TPret& p : e.ElementyPretowe) {
      const std::int32_t a = -p.Wezel1, b = std::abs(p.Wezel2);
      if (a < 1 || b < 1 || a > lw || b > lw) continue;
      c.MoveTo(pw[a - 1].X, pw[a - 1].Y);
      c.LineTo(pw[b - 1].X, pw[b - 1].Y);
    }
  };
  if (przywracanePrety) usunietePrety();
  if (przywracanePlaskie) {
    UstawPioroSzkicu(e, c, 1, s.KolorCzerwony, ui::psSolid, 8, s.KolorNiebieski, 0, s.KolorTla, ui::bsClear);
    for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e.ElementyPlaskie.size()); ++n) {
      if (e.ElementyPlaskie[n - 1].Wezly[0] >= 0) continue;
      const auto z = ZarysPlaskiego(e, n);
      if (z.size() > 2) c.Polyline(z);
    }
  }
  // Bar models: 3 pixels over the CAD underlay; 2 in a simple beam while
  // neither nodes nor bars are picked, and while the "Siatka" tool is on.
  int gruboscPretow = 1;
  if (e.TypModelu() < TypModeluZadania::Powloka) {
    const StanEdycji& ed = e.Edycja;
    const bool wybor = ed.Polecenie != PolecenieEdycji::Brak && (ed.WyborWezlow || ed.WyborPretow);
    if (e.Widok.PokazCAD) gruboscPretow = 3;
    if ((e.TypModelu() == TypModeluZadania::BelkaProsta && !wybor) || s.SiatkaWybor) gruboscPretow = 2;
  }
  const bool powloka = e.TypModelu() == TypModeluZadania::Powloka;
  // The bars of a shell model come over its faces (below).
  auto prety = [&](int grubosc, ui::Color kolor) {
    UstawPioroSzkicu(e, c, grubosc, kolor, ui::psSolid, 8, s.KolorNiebieski, 0, s.KolorTla, ui::bsClear);
    for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e.ElementyPretowe.size()); ++n) {
      ui::TPoint a, b;
      if (!PretWidoczny(e, n) || !PunktyPreta(e, n, a, b)) continue;
      c.MoveTo(a.X, a.Y);
      c.LineTo(b.X, b.Y);
    }
    c.Pen.Width = 1;
  };
  // The bars of a shell in blue: 3 pixels among its plane elements unless
  // "tylko Pręty" shows the bars alone, and over the CAD underlay.
  auto pretyPowloki = [&] {
    const bool grube = (!e.ElementyPlaskie.empty() && !s.TylkoBelki) || e.Widok.PokazCAD;
    prety(grube ? 3 : 1, s.KolorNiebieski);
  };
  if (!powloka) prety(gruboscPretow, s.KolorGranatowy);
  // Shells are drawn as shaded faces unless the wire outline is asked for
  // or the wheel zooms the view (the faces cost too much for each notch).
  if (powloka && !e.ElementyPlaskie.empty() && !s.ZarysDruciany && !s.PowiekszanieRolka) {
    RysujScianyPowloki(e, c);
    pretyPowloki();
    if (przywracanePrety) usunietePrety();
    return;
  }
  // The mesh: the outline of every shown plane element.
  for (std::int32_t n = 1; s.PokazOczka && n <= static_cast<std::int32_t>(e.ElementyPlaskie.size()); ++n) {
    if (!ElementPlaskiWidoczny(e, n)) continue;
    const auto z = ZarysPlaskiego(e, n);
    if (z.size() > 2) c.Polyline(z);
  }
  if (powloka) pretyPowloki();
}

static ui::Color KolorSciany(double nz) {
  if (std::abs(nz - 1) < 1e-5) return ui::RGB(255, 255, 115);
  if (std::abs(nz + 1) < 1e-5) return ui::RGB(155, 255, 0);
  if (nz > 0) return ui::RGB(255, 255, static_cast<int>(std::trunc(155 * nz)));
  return ui::RGB(static_cast<int>(std::trunc(55 - 100 * nz)), 255, 0);
}

void RysujScianyPowloki(const Edytor& e, ui::Canvas& c) {
  const StanRysunku& s = e.Rysunek;
  const double* m = e.zadanie.Naglowek.MacierzWidoku;
  // Back to front: by the depth of the centre along the view matrix's
  // third row, the farthest first.
  std::vector<std::pair<double, std::int32_t>> kolejnosc;
  for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e.ElementyPlaskie.size()); ++n) {
    TPunkt3 p;
    if (e.ElementyPlaskie[n - 1].Wezly[0] <= 0 || !SrodekPlaskiegoZKontrola(e, n, p)) continue;
    kolejnosc.emplace_back(m[6] * p.x + m[7] * p.y + m[8] * p.z, n);
  }
  std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  const bool kolorowo = s.CelRysunku == 0 || s.Podpis.Kolor;
  for (const auto& [glebokosc, n] : kolejnosc) {
    const auto z = ZarysPlaskiego(e, n);
    if (z.size() < 3) continue;
    c.Pen.Mode = ui::pmCopy;
    c.Pen.Style = ui::psSolid;
    c.Pen.Width = 1;
    if (!ElementPlaskiWidoczny(e, n)) {
      // Hidden by the fragment: its outline only, with "&Zarys modelu".
      if (!((s.ZarysModelu || e.Widok.PokazCaly) && e.Edycja.StanFragmentu != 0)) continue;
      c.Pen.Color = s.KolorSrebrny;
      c.Brush.Style = ui::bsClear;
      c.Polyline(z);
      continue;
    }
    ui::Color kolor = s.KolorTla;
    TMacierz3 osie;
    if (OsieLokalnePlaskiego(e, n, osie)) {
      // The screen depth of the element's local z axis (the axes' third
      // column).
      const double nz = m[6] * osie[0][2] + m[7] * osie[1][2] + m[8] * osie[2][2];
      kolor = kolorowo ? KolorSciany(nz) : ui::clWhite;
    }
    c.Brush.Style = ui::bsSolid;
    c.Brush.Color = kolor;
    c.Pen.Color = s.PokazOczka ? s.KolorGranatowy : kolor;
    c.Polygon(z);
  }
  c.Brush.Style = ui::bsClear;
}

void RysujZmianySchematu(const Edytor& e, ui::Canvas& c) {
  const StanRysunku& s = e.Rysunek;
  const TObciazeniaSchematu& o = e.Obciazenia;
  if (e.AktualnySchemat < 1) return;
  auto oznaczony = [](const std::vector<std::uint8_t>& f, std::int32_t n) {
    return n >= 1 && static_cast<std::size_t>(n) <= f.size() && f[n - 1] != 0;
  };
  const bool prety = std::any_of(o.ZmienionePrety.begin(), o.ZmienionePrety.end(), [](std::uint8_t b) { return b; });
  const bool plaskie = std::any_of(o.ZmienionePlaskie.begin(), o.ZmienionePlaskie.end(), [](std::uint8_t b) { return b; });
  if (!prety && !plaskie && !o.ZmianaMaterialu) return;
  // The elements the case leaves out, thick in silver.
  if (prety) {
    UstawPioroSzkicu(e, c, 3, s.KolorSrebrny, ui::psSolid, 8, s.KolorCzerwony, 0, s.KolorTla, ui::bsClear);
    for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e.ElementyPretowe.size()); ++n) {
      ui::TPoint a, b;
      if (!oznaczony(o.ZmienionePrety, n) || !PretWidoczny(e, n) || !PunktyPreta(e, n, a, b)) continue;
      c.MoveTo(a.X, a.Y);
      c.LineTo(b.X, b.Y);
    }
  }
  if (plaskie) {
    UstawPioroSzkicu(e, c, 2, s.KolorSrebrny, ui::psSolid, 8, s.KolorCzerwony, 0, s.KolorTla, ui::bsClear);
    for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e.ElementyPlaskie.size()); ++n) {
      if (!oznaczony(o.ZmienionePlaskie, n) || !ElementPlaskiWidoczny(e, n)) continue;
      const auto z = ZarysPlaskiego(e, n);
      if (z.size() > 2) c.Polyline(z);
    }
  }
  // The notes at the frame's top left, bold red.
  UstawPioroSzkicu(e, c, 3, s.KolorSrebrny, ui::psSolid, 8, s.KolorCzerwony, ui::fsBold, s.KolorTla, ui::bsClear);
  const int x = s.PoczatekRamkiX + 3;
  int y = s.PoczatekRamkiY + 2;
  if (prety || plaskie) {
    c.TextOut(x, y, prety && plaskie ? "Inna liczba elementów" : prety ? "Inna liczba prętów" : "Inna liczba płaskich");
    y += c.TextHeight("1");
  }
  if (o.ZmianaMaterialu) {
    std::string t = "Zmiana właściwości materiału";
    if (o.MnoznikMaterialu != 1) t += " (x" + FormatujWartosc(e.Liczby, 0, 4, 4, o.MnoznikMaterialu) + ")";
    c.TextOut(x, y, t);
  }
  c.Font.Style = 0;
}

void RysujBrzegi(Edytor& e, ui::Canvas& c, int, int) {
  StanRysunku& s = e.Rysunek;
  if (e.ElementyPlaskie.empty() || s.TylkoBelki) return;
  if (s.BrzegiPlaskich.empty()) ObliczRzutModelu(e);
  const auto& pw = e.Widok.PunktyWezlow;
  const auto pokazany = [&](std::int32_t w) {
    return w >= 1 && w <= static_cast<std::int32_t>(pw.size()) &&
           (static_cast<std::size_t>(w) > e.WidoczneWezly.size() || e.WidoczneWezly[w - 1]);
  };
  c.Pen.Mode = ui::pmCopy;
  // Over the mesh the free edges stand out thick and red.
  if (s.PokazOczka)
    UstawPioroSzkicu(e, c, 2, s.KolorCzerwony, ui::psSolid, 8, s.KolorNiebieski, 0, s.KolorTla, ui::bsClear);
  else
    UstawPioroSzkicu(e, c, 1, s.KolorGranatowy, ui::psSolid, 8, s.KolorNiebieski, 0, s.KolorTla, ui::bsClear);
  for (const auto& [a, b] : s.BrzegiPlaskich) {
    if (!pokazany(a) || !pokazany(b)) continue;
    c.MoveTo(pw[a - 1].X, pw[a - 1].Y);
    c.LineTo(pw[b - 1].X, pw[b - 1].Y);
  }
  if (s.NarozaPlaskich.empty()) return;
  UstawPioroSzkicu(e, c, 3, s.KolorFioletowy, ui::psSolid, 8, s.KolorNiebieski, 0, s.KolorTla, ui::bsClear);
  for (const auto& [a, b] : s.NarozaPlaskich) {
    if (a < 1 || b < 1 || a > static_cast<std::int32_t>(pw.size()) || b > static_cast<std::int32_t>(pw.size())) continue;
    c.MoveTo(pw[a - 1].X, pw[a - 1].Y);
    c.LineTo(pw[b - 1].X, pw[b - 1].Y);
  }
}

bool PodporaWRamce(const Edytor& e, const TPodpora& p, int szerokosc, int wysokosc) {
  const StanRysunku& s = e.Rysunek;
  const auto& pw = e.Widok.PunktyWezlow;
  if (p.Wezel < 1 || p.Wezel > static_cast<std::int32_t>(pw.size())) return false;
  if (static_cast<std::size_t>(p.Wezel) > e.WidoczneWezly.size() || !e.WidoczneWezly[p.Wezel - 1]) return false;
  const ui::TPoint q = pw[p.Wezel - 1];
  return q.X > s.PoczatekRamkiX && q.X < s.PoczatekRamkiX + szerokosc && q.Y > s.PoczatekRamkiY &&
         q.Y < s.PoczatekRamkiY + wysokosc;
}

void RysujIkonyPodpor(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc) {
  const StanRysunku& s = e.Rysunek;
  const bool ptx = IstniejeSzkic(e, "PTX");
  if (e.PodporyWezlow.empty() && !ptx) return;
  std::vector<TTypPodpory> typy;
  if (!e.PodporyWezlow.empty() && (!IstniejeSzkic(e, "TYP") || e.zadanie.Pliki.TYP.CzytajWszystkie(typy) != StanPliku::Ok))
    return;
  const auto& pw = e.Widok.PunktyWezlow;
  const double* m = e.zadanie.Naglowek.MacierzWidoku;
  const int lr = s.CelRysunku == 2 ? Zaokraglij(s.IkonaPdp * s.PunktyNaMilimetr / 5) * s.PowiekszenieSymboli
                                   : s.IkonaPdp * s.PowiekszenieSymboli;
  const int lt = s.CelRysunku == 2 ? Zaokraglij(s.IkonaPdp * 2 * s.PunktyNaMilimetr / 15) * s.PowiekszenieSymboli
                                   : (s.IkonaPdp * 2 / 3) * s.PowiekszenieSymboli;
  const int pioro = s.CelRysunku == 0 ? 3 : 5;
  // A direction the open case (or the shown case of an accidental-load
  // task) switches off is drawn in silver.
  const std::vector<std::int8_t>& zmiany = e.Obciazenia.ZmianyPodporSchematu;
  bool usuniete = false;
  auto kolor = [&](std::int32_t wezel, int k, ui::Color zwykly) {
    const std::size_t i = static_cast<std::size_t>(wezel - 1) * 6 + k;
    if (i >= zmiany.size() || zmiany[i] >= 0) return zwykly;
    usuniete = true;
    return s.KolorSrebrny;
  };
  // Supports given by their stiffnesses: each non-zero spring along the
  // axes of the node's system, rotations in blue, translations in green.
  if (ptx) {
    std::vector<TOpisPodpory> opisy;
    static_cast<void>(CzytajRekordy(e.zadanie.Pliki.PTX, opisy));  // read only: a damaged file gives its whole records
    std::vector<TUkladWezla> uklady = e.UkladyWezlowZadania;
    if (uklady.empty() && IstniejeSzkic(e, "KIW")) static_cast<void>(CzytajRekordy(e.zadanie.Pliki.KIW, uklady));  // read only: a damaged file gives its whole records
    for (const TOpisPodpory& o : opisy) {
      if (o.Wezel < 1 || static_cast<std::size_t>(o.Wezel) > pw.size() ||
          static_cast<std::size_t>(o.Wezel) > e.WidoczneWezly.size() || !e.WidoczneWezly[o.Wezel - 1])
        continue;
      TMacierz3 osie{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
      for (const TUkladWezla& u : uklady)
        if (u.Wezel == o.Wezel) OsieUkladuWezla(e, u, osie);
      const ui::TPoint q = pw[o.Wezel - 1];
      for (int k = 0; k < 6; ++k) {
        if (o.Sztywnosci[k] == 0) continue;
        const int i = k % 3;
        const double dx = m[0] * osie[0][i] + m[1] * osie[1][i] + m[2] * osie[2][i];
        const double dy = m[3] * osie[0][i] + m[4] * osie[1][i] + m[5] * osie[2][i];
        const ui::Color kk = kolor(o.Wezel, k, k >= 3 ? s.KolorNiebieski : s.KolorZielony);
        UstawPioroSzkicu(e, c, pioro, kk, ui::psSolid, 8, kk, 0, s.KolorTla, ui::bsClear);
        RysujSymbolSily(e, c, q.X, q.Y, k >= 3 ? lr : -lt, dx, dy, 0, "", true, true, false);
      }
      // "Odczyt typu" finds no type here: the node is marked.
      if (TrwaOdczytTypuPodpor(e)) {
        UstawPioroSzkicu(e, c, 3, s.KolorCzerwony, ui::psSolid, 8, s.KolorCzerwony, 0, s.KolorTla, ui::bsClear);
        c.Rectangle(q.X - 5, q.Y - 5, q.X + 5, q.Y + 5);
      }
    }
  }
  // Supports whose type is beyond the type file are marked to be defined
  // again; nothing is read past its end.
  std::vector<std::int32_t> naNowo;
  for (const TPodpora& p : e.PodporyWezlow) {
    if (!PodporaWRamce(e, p, szerokosc, wysokosc)) continue;
    const ui::TPoint q = pw[p.Wezel - 1];
    if (p.Typ > typy.size() || p.Typ2 > typy.size()) {
      naNowo.push_back(p.Wezel);
      continue;
    }
    if (p.Typ < 1) continue;
    const TRodzajPodpory rodzaj = typy[p.Typ - 1].Rodzaj;
    // The support's own angle turns its horizontal axes about the vertical.
    double osie[3][2];
    const double kat = p.Kat * 3.141592653589793 / 180.0;
    const double kx[3] = {std::cos(kat), -std::sin(kat), 0}, ky[3] = {std::sin(kat), std::cos(kat), 0};
    const double kz[3] = {0, 0, 1};
    const double* kier[3] = {kx, ky, kz};
    for (int k = 0; k < 3; ++k) {
      double v[3] = {k == 0 ? 1.0 : 0.0, k == 1 ? 1.0 : 0.0, k == 2 ? 1.0 : 0.0};
      if (p.Kat != 0) std::copy(kier[k], kier[k] + 3, v);
      osie[k][0] = m[0] * v[0] + m[1] * v[1] + m[2] * v[2];
      osie[k][1] = m[3] * v[0] + m[4] * v[1] + m[5] * v[2];
    }
    if (rodzaj != TRodzajPodpory::PodatnaLamana)
      for (int k = 0; k < 3; ++k) {
        if (!p.Stopnie[3 + k]) continue;
        const ui::Color k3 = kolor(p.Wezel, 3 + k, s.KolorNiebieski);
        UstawPioroSzkicu(e, c, pioro, k3, ui::psSolid, 8, k3, 0, s.KolorTla, ui::bsClear);
        RysujSymbolSily(e, c, q.X, q.Y, lr, osie[k][0], osie[k][1], 0, "", true, true, false);
      }
    for (int k = 0; k < 3; ++k) {
      if (!p.Stopnie[k]) continue;
      const ui::Color kk = kolor(p.Wezel, k, s.KolorRozowy);
      UstawPioroSzkicu(e, c, pioro, kk, ui::psSolid, 8, kk, 0, s.KolorTla, ui::bsClear);
      RysujSymbolSily(e, c, q.X, q.Y, -lt, osie[k][0], osie[k][1], 0, "", true, true, false);
    }
  }
  if (usuniete)
    PiszNaSzkicu(e, c, szerokosc, s.KolorCzerwony, "Usunięte podpory", s.PoczatekRamkiY + wysokosc / 2);
  // Walls the check before a calculation found without length at a node.
  std::vector<std::int32_t> zle = e.Obliczenia.ZleScianyPodpor;
  std::sort(zle.begin(), zle.end());
  zle.erase(std::unique(zle.begin(), zle.end()), zle.end());
  for (std::int32_t w : zle) {
    if (w < 1 || static_cast<std::size_t>(w) > pw.size()) continue;
    const ui::TPoint q = pw[w - 1];
    UstawPioroSzkicu(e, c, 1, s.KolorCzerwony, ui::psSolid, 8, s.KolorCzerwony, 0, s.KolorTla, ui::bsClear);
    c.Rectangle(q.X - 4, q.Y - 4, q.X + 5, q.Y + 5);
    TOdczytRysunku o{};
    o.Numer = w;
    RysujEtykieteOdczytu(e, c, q, {CzytajOpisOpcji(e, "Zła ściana", "")}, o, ui::clAqua);
  }
  if (!naNowo.empty()) {
    UstawPioroSzkicu(e, c, 3, s.KolorCzerwony, ui::psSolid, 8, s.KolorCzerwony, 0, s.KolorTla, ui::bsClear);
    for (std::int32_t w : naNowo) {
      const ui::TPoint q = pw[w - 1];
      c.Rectangle(q.X - 4, q.Y - 4, q.X + 5, q.Y + 5);
    }
    c.Pen.Width = 1;
    PiszNaSzkicu(e, c, szerokosc, s.KolorCzerwony, "Zadaj na nowo zaznaczone podpory", s.PoczatekRamkiY + wysokosc / 2);
  }
  // The nodes that got an elastic support in the running pick: a circle of
  // twice the header's icon size round each.
  const int r = 2 * e.zadanie.Naglowek.IkonyPodpor;
  UstawPioroSzkicu(e, c, 3, s.KolorNiebieski, ui::psSolid, 8, s.KolorNiebieski, 0, s.KolorTla, ui::bsClear);
  for (std::int32_t w : e.Podpory.NoweWezlyPodatne) {
    if (w < 1 || static_cast<std::size_t>(w) > pw.size()) continue;
    const ui::TPoint q = pw[w - 1];
    c.Ellipse(q.X - r, q.Y - r, q.X + r, q.Y + r);
  }
  c.Pen.Width = 1;
}

void RysujUkladyPodpor(const Edytor& e, ui::Canvas& c) {
  const StanRysunku& s = e.Rysunek;
  if (!IstniejeSzkic(e, "POD")) return;
  const int dl = s.CelRysunku == 2 ? Zaokraglij(5 * s.PunktyNaMilimetr) : 20;
  c.Pen.Mode = ui::pmCopy;
  UstawPioroSzkicu(e, c, 1, s.KolorCzerwony, ui::psSolid, 8, s.KolorCzerwony, 0, s.KolorTla, ui::bsClear);
  const char* nazwy[3] = {"x`", "y`", "z`"};
  for (const TPodpora& p : e.PodporyWezlow) {
    if (p.Scienna == 0 || p.Wezel < 1 || p.Wezel > e.LiczbaWezlow()) continue;
    if (static_cast<std::size_t>(p.Wezel) > e.Widok.PunktyWezlow.size() ||
        static_cast<std::size_t>(p.Wezel) > e.WspolrzedneWezlow.size())
      continue;
    if (static_cast<std::size_t>(p.Wezel) <= e.WidoczneWezly.size() && !e.WidoczneWezly[p.Wezel - 1]) continue;
    // A system given by angles, turned about the vertical only.
    TUkladWezla u{};
    u.Wezel = p.Wezel;
    u.Rodzaj = RodzajUkladuWezla::Katy;
    u.KatZ = p.Kat;
    TMacierz3 osie;
    OsieUkladuWezla(e, u, osie);
    const TWezel& w = e.WspolrzedneWezlow[p.Wezel - 1];
    const ui::TPoint a = RzutujPunkt(e, {w.x, w.y, w.z});
    for (int i = 0; i < 3; ++i) {
      // A metre along the axis, projected: its direction on the sketch. An
      // axis seen end-on has none and is left out.
      constexpr double L = 1000;
      const ui::TPoint b = RzutujPunkt(e, {w.x + L * osie[0][i], w.y + L * osie[1][i], w.z + L * osie[2][i]});
      RysujStrzalkeOsi(c, e.Widok.PunktyWezlow[p.Wezel - 1], b.X - a.X, b.Y - a.Y, dl, nazwy[i]);
    }
  }
}

void RysujNumeryWezlow(const Edytor& e, ui::Canvas& c) {
  const StanRysunku& s = e.Rysunek;
  const auto& pw = e.Widok.PunktyWezlow;
  UstawPioroSzkicu(e, c, 1, s.KolorNiebieski, ui::psSolid, 8, s.KolorNiebieski, 0, s.KolorTla, ui::bsClear);
  const int h = s.CelRysunku == 0 ? 13 : c.TextHeight("1");
  for (std::size_t i = 0; i < pw.size() && i < e.WidoczneWezly.size(); ++i)
    if (e.WidoczneWezly[i]) c.TextOut(pw[i].X, pw[i].Y - h, std::to_string(i + 1));
}

void RysujNumeryPretow(const Edytor& e, ui::Canvas& c) {
  const StanRysunku& s = e.Rysunek;
  const auto& sp = e.Widok.PunktySrodkowPretow;
  UstawPioroSzkicu(e, c, 1, s.KolorCzerwony, ui::psSolid, 8, s.KolorCzerwony, 0, s.KolorTla, ui::bsClear);
  for (std::int32_t n = 1; n <= static_cast<std::int32_t>(sp.size()); ++n) {
    if (!PretWidoczny(e, n)) continue;
    const std::string t = std::to_string(n);
    const ui::TSize r = c.TextExtent(t);
    c.TextOut(sp[n - 1].X - r.cx / 2, sp[n - 1].Y - r.cy / 2, t);
  }
}

void RysujNumeryPlaskich(const Edytor& e, ui::Canvas& c) {
  const StanRysunku& s = e.Rysunek;
  const auto& sp = e.Widok.PunktySrodkowPlaskich;
  UstawPioroSzkicu(e, c, 1, s.KolorCzerwony, ui::psSolid, 8, s.KolorCzerwony, 0, s.KolorTla, ui::bsClear);
  for (std::int32_t n = 1; n <= static_cast<std::int32_t>(sp.size()); ++n) {
    if (!ElementPlaskiWidoczny(e, n)) continue;
    const std::string t = std::to_string(n);
    c.TextOut(sp[n - 1].X - c.TextWidth(t) / 2 - 2, sp[n - 1].Y - 7, t);
  }
}

// The half sizes (lo, hi) of the square icons of one kind: 3 pixels in
// beams; otherwise the size kept in the task header, read first, while it
// is 0, from the settings value `klucz` (4 without one).
std::pair<int, int> PolowyIkony(Edytor& e, std::uint8_t& rozmiarZadania, const char* klucz) {
  int rozmiar = 3;
  if (e.TypModelu() != TypModeluZadania::BelkaProsta) {
    if (rozmiarZadania == 0) {
      std::string t;
      const bool jest = CzytajTekstRejestru("SOFTWARE\\QD6\\Setup\\CLOSE", klucz, t) && !t.empty();
      rozmiarZadania = static_cast<std::uint8_t>(jest ? std::clamp(std::atoi(t.c_str()), 0, 255) : 4);
    }
    rozmiar = rozmiarZadania;
  }
  return {rozmiar < 2 ? 1 : rozmiar / 2, std::max(1, (rozmiar + 1) / 2)};
}


namespace {

// The red icons of bars or plane elements at their screen points `sp`: while
// removed elements are offered for restoring, a square of the half sizes
// `usunieta` (given the icon's own) at every removed one; otherwise an
// icon of the task's size at every offered one.
void RysujIkonyElementow(Edytor& e, ui::Canvas& c, const std::vector<ui::TPoint>& sp, bool przywracanie,
                         const std::function<bool(std::size_t)>& usuniety,
                         const std::function<std::pair<int, int>(int, int)>& usunieta,
                         const std::function<bool(std::size_t)>& oferowany) {
  std::vector<std::size_t> ikony;
  for (std::size_t k = 0; k < sp.size(); ++k)
    if (przywracanie ? usuniety(k) : oferowany(k)) ikony.push_back(k);
  // Nothing to mark (a pick of plane elements through the bar pick in a
  // model without bars): the task keeps its icon size unread.
  if (ikony.empty()) return;
  const StanRysunku& s = e.Rysunek;
  const auto [lo, hi] = PolowyIkony(e, e.Naglowek().IkonyElementow, "IkonyE");
  const auto [ul, uh] = usunieta(lo, hi);
  const int l = przywracanie ? ul : lo, h = przywracanie ? uh : hi;
  UstawPioroSzkicu(e, c, 1, s.KolorCzerwony, ui::psSolid, 8, s.KolorCzerwony, 0, s.KolorTla, ui::bsSolid);
  for (std::size_t k : ikony) c.Rectangle(sp[k].X - l, sp[k].Y - l, sp[k].X + h, sp[k].Y + h);
}

}  // namespace

void RysujIkonyPretow(Edytor& e, ui::Canvas& c) {
  // Removed bars get a square one pixel wider on every side.
  RysujIkonyElementow(
      e, c, e.Widok.PunktySrodkowPretow, e.TrybUsuwaniaElementow == static_cast<int>(TrybUsuwania::PrzywrocPrety),
      [&e](std::size_t b) { return b < e.ElementyPretowe.size() && e.ElementyPretowe[b].Wezel1 < 0; },
      [](int lo, int hi) { return std::pair{lo + 1, hi + 1}; },
      [&e](std::size_t b) {
        return b < e.DoWyboruPrety.size() && e.DoWyboruPrety[b] && PretWidoczny(e, static_cast<std::int32_t>(b + 1));
      });
}

void RysujIkonyPlaskich(Edytor& e, ui::Canvas& c) {
  // Removed elements get a square of 3 pixels.
  RysujIkonyElementow(
      e, c, e.Widok.PunktySrodkowPlaskich, e.TrybUsuwaniaElementow == static_cast<int>(TrybUsuwania::PrzywrocPlaskie),
      [&e](std::size_t k) { return k < e.ElementyPlaskie.size() && e.ElementyPlaskie[k].Wezly[0] < 0; },
      [](int, int) { return std::pair{1, 2}; },
      [&e](std::size_t k) {
        return k < e.DoWyboruPlaskie.size() && e.DoWyboruPlaskie[k] &&
               ElementPlaskiWidoczny(e, static_cast<std::int32_t>(k + 1));
      });
}

void RysujIkonyWezlowSiatki(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc) {
  StanRysunku& s = e.Rysunek;
  const auto [lo, hi] = PolowyIkony(e, e.Naglowek().IkonyWezlow, "IkonyW");
  s.IkonyWezlow = true;
  const auto& pw = e.Widok.PunktyWezlow;
  if (s.ZnacznikiWezlow.size() < pw.size()) {
    s.ZnacznikiWezlow.resize(pw.size(), 0);
    for (std::size_t i = 0; i < pw.size(); ++i) s.ZnacznikiWezlow[i] = i < e.WidoczneWezly.size() && e.WidoczneWezly[i];
  }
  UstawPioroSzkicu(e, c, 1, s.KolorNiebieski, ui::psSolid, 8, s.KolorNiebieski, 0, s.KolorTla, ui::bsSolid);
  for (std::size_t i = 0; i < pw.size(); ++i) {
    if (!s.ZnacznikiWezlow[i]) continue;
    const ui::TPoint p = pw[i];
    if (p.X > 0 && p.X < szerokosc && p.Y > 0 && p.Y < wysokosc) c.Rectangle(p.X - lo, p.Y - lo, p.X + hi, p.Y + hi);
  }
}

void RysujPytanieOWezlyPrzegubu(const Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc, const std::string& prompt) {
  const StanEdycji& ed = e.Edycja;
  if (ed.Polecenie != PolecenieEdycji::PrzegubyWezly || ed.ElementyPrzegubu.empty() ||
      e.TypModelu() == TypModeluZadania::Plyta)
    return;
  const StanRysunku& s = e.Rysunek;
  // The prompt band's text goes under a box of the background (measured in
  // the band's font).
  UstawPioroSzkicu(e, c, 1, s.KolorTla, ui::psSolid, 10, s.KolorCzerwony, ui::fsBold, s.KolorTla, ui::bsSolid);
  const int t = c.TextWidth(prompt);
  c.Rectangle(szerokosc / 2 - t / 2 - 10, 0, szerokosc / 2 + t / 2 + 10, 20);
  PiszNaSzkicu(e, c, szerokosc, s.KolorFioletowy, "Wybierz węzły", wysokosc / 2);
}

void RysujOstatniPlaski(Edytor& e, ui::Canvas& c) {
  // Shrunk towards its centre, so that it stands out from its neighbours'
  // common edges.
  const bool skurczone = std::exchange(e.Rysunek.Skurczone, true);
  const std::vector<ui::TPoint> z = ZarysPlaskiego(e, static_cast<std::int32_t>(e.ElementyPlaskie.size()));
  e.Rysunek.Skurczone = skurczone;
  if (z.size() < 3) return;
  c.Pen.Color = e.Rysunek.KolorNiebieski;
  c.Polyline(z);
}

void RysujSzkicModelu(Edytor& e, ui::Component*, ui::Canvas& c, int szerokosc, int wysokosc) {
  StanRysunku& s = e.Rysunek;
  s.SzerokoscRamki = szerokosc;
  s.WysokoscRamki = wysokosc;
  if (s.CelRysunku == 0) ++s.NumerOdrysowania;
  const TNaglowekZadania& h = e.Naglowek();
  // 1. The periodic autosave.
  if (s.Autozapis) Autozapis(e);
  // The read-out boxes of the screen are placed anew by this drawing.
  if (s.CelRysunku == 0) e.Opisy.RamkiOdczytow.assign(e.Opisy.OdczytyRysunku.size(), {});
  // 2. The legend of a value map is hidden until a map painter shows it
  // again; the frame (on the screen filled with the background).
  UkryjLegendeMapy();
  c.Pen.Mode = ui::pmCopy;
  if (s.CelRysunku == 0)
    UstawPioroSzkicu(e, c, 1, s.KolorGranatowy, ui::psSolid, 8, s.KolorNiebieski, 0, s.KolorTla, ui::bsSolid);
  else
    UstawPioroSzkicu(e, c, 1, s.KolorGranatowy, ui::psSolid, 8, s.KolorNiebieski, 0, ui::clWhite, ui::bsClear);
  c.Rectangle(s.PoczatekRamkiX, s.PoczatekRamkiY, s.PoczatekRamkiX + szerokosc, s.PoczatekRamkiY + wysokosc);
  // 3. While the model is read only the message.
  if (s.CzytanieModelu) {
    PiszNaSzkicu(e, c, szerokosc, s.KolorZielony, "Czytanie danych o modelu", wysokosc / 2);
    return;
  }
  // 9. A model without nodes.
  if (h.LiczbaWezlow <= 0) {
    // A new model is drawn on its underlay.
    if (PodkladNaSzkicu(e)) RysujPodkladCAD(e, c);
    RysujSymbolOsi(e, c, szerokosc, wysokosc);
    if (s.SiatkaWybor && h.RzutPlaski != 0) RysujSiatkePomocnicza(e, c, szerokosc, wysokosc);
    if (s.CelRysunku == 0 && !s.OpisWyboru.empty()) RysujOpisWyboru(e, c, szerokosc, s.OpisWyboru);
    return;
  }
  // The working plane's grid and its axes lie under the model: drawn over
  // it, the axis line would hide a bar that runs along it (a column at
  // x = 0).
  if (s.SiatkaWybor) RysujSiatkePomocnicza(e, c, szerokosc, wysokosc);
  // 4. The layers of the model, in their fixed order. Shrunk bars take the
  // task's shrink distance, the setting's stored in the task while it has none.
  if (!e.Widok.PunktyWezlow.empty()) {
    if (s.Skurczone) (void)OdlegloscSkurczenia(e);  // called for the distance it stores in the task
    RysujModelSzkicu(e, c, szerokosc, wysokosc);
    // Elements added one by one ("Dodaj element"): the newest outlined.
    if (e.Edycja.Polecenie != PolecenieEdycji::Brak && e.Edycja.Lamana == RodzajLamanej::ElementPlaski)
      RysujOstatniPlaski(e, c);
    // While "Obroty" turns a wire outline, the turning axes stand in the
    // corner and the open case's notes wait for the dialog to close.
    const bool zarysDruciany = e.TypModelu() != TypModeluZadania::Powloka || s.ZarysDruciany ||
                               e.ElementyPlaskie.empty() || s.PowiekszanieRolka;
    if (s.OknoObrotow && zarysDruciany)
      RysujSymbolOsi(e, c, szerokosc, wysokosc);
    else
      RysujZmianySchematu(e, c);
    // Materials: every element by its material, or the material being given.
    if (s.PokazMat) PokazMaterialy(e, c, szerokosc, wysokosc);
    if (s.PokazGrubosci) PokazGrubosci(e, c, szerokosc, wysokosc);
    // The material being given, listed or read out, of a task with several.
    {
      const StanMaterialow& m = e.Materialy;
      if ((m.Zadawanie || ((m.Podglad || m.Odczyt) && !m.ZBazy)) && m.Numer >= 1 && m.Numer <= e.LiczbaMaterialow &&
          e.LiczbaMaterialow > 1)
        RysujMaterialy(e, c, szerokosc, m.Numer);
    }
    PiszNazweMaterialu(e, c);
    if (e.Materialy.RysujPunktyMaterialuPowloki) RysujPunktyMaterialuPowloki(e, c);
    RysujPrzekrojeNaSzkicu(e, c);
    RysujElementyFragmentu(e, c);
    // The previews of a fragment by axes and of the element groups.
    if (!s.WezlyNaOsiach.empty()) RysujElementyNaOsiach(e, c);
    RysujGrupyElementow(e, c, szerokosc, wysokosc);
    if (s.PokazBrzegi) RysujBrzegi(e, c, szerokosc, wysokosc);
    if (s.PokazIkonyPodpor) RysujIkonyPodpor(e, c, szerokosc, wysokosc);
    if (s.KursorReki) return;  // dragging the view: the model and the supports only
    // The motif of a duplication in blue; after it neither bars nor plane
    // elements count as the object of the pick, so the marked elements of
    // the running command are drawn red only when no motif is shown.
    const StanEdycji& ed = e.Edycja;
    const bool przegubPlaskich = !ed.ElementyPrzegubu.empty() && ed.PrzegubyPlaskich;
    bool pretyObiektem = ed.Polecenie != PolecenieEdycji::Brak &&
                         (ed.WyborPretow || (!ed.ElementyPrzegubu.empty() && !przegubPlaskich));
    bool plaskieObiektem = przegubPlaskich;
    if ((!ed.PretyZebrane.empty() || !ed.PlaskieZebrane.empty()) && !e.Materialy.Zadawanie) {
      RysujWybranePretyIPlaskie(e, c);
      pretyObiektem = plaskieObiektem = false;
    }
    // The bars the running command has picked stay red on every repaint:
    // those of the hinge's first stage, or the picked set of a bar pick.
    // The list numbers plane elements after the bars.
    std::vector<std::int32_t> plaskiePrzegubu;
    if (przegubPlaskich)
      for (std::int32_t n : ed.ElementyPrzegubu)
        plaskiePrzegubu.push_back(n + static_cast<std::int32_t>(e.ElementyPretowe.size()));
    // The hinge's elements in navy, 2 px; the picked set of a bar pick red, 3 px.
    const bool przegub = !ed.ElementyPrzegubu.empty();
    RysujElementyListy(e, c, przegubPlaskich ? plaskiePrzegubu : (przegub ? ed.ElementyPrzegubu : e.ZbiorWyboru),
                       pretyObiektem, plaskieObiektem, przegub ? ui::clNavy : e.Rysunek.KolorCzerwony, przegub ? 2 : 3);
    // The corners of a quadrilateral region being picked, and the points
    // of a node coordinate system.
    if (ed.Polecenie == PolecenieEdycji::ObszarCzworokat) RysujPunktyObszaru(e, c);
    // The nodes being joined and the figures of "Pole wielokąta".
    if (!ed.WezlyLaczone.empty()) RysujWezlyLaczone(e, c);
    if (s.TrybWielokata) RysujWielokaty(e, c);
    if (!ed.PunktyUkladu.empty()) RysujPunktyUkladu(e, c);
    if (s.PokazPSO) RysujMiejscaPSO(e, c, szerokosc, wysokosc);
    if (s.PokazOdczytyFili) RysujOdczytyFiligranu(e, c);
    // The beams of a plate: all of them (-1) or one type shown.
    if (e.TypModelu() == TypModeluZadania::Plyta && e.Obszary.BiezacaBelkaWPlycie != 0)
      RysujOpisyBelek(e, c, e.Obszary.BiezacaBelkaWPlycie, szerokosc, wysokosc);
    if (s.PokazPek) RysujPlaskiePekajace(e, c);
    if (s.PokazOdczytyPek) RysujOdczytyPekajacych(e, c);
    if (s.PokazOdczytyBelek) RysujOdczytyBelek(e, c);
    if (s.NumeryWezlow) RysujNumeryWezlow(e, c);
    if (s.NumeryPretow) RysujNumeryPretow(e, c);
    if (s.NumeryPlaskich) RysujNumeryPlaskich(e, c);
    // The running command's prompt: a repaint does not wipe it.
    if (s.CelRysunku == 0 && !s.OpisWyboru.empty()) RysujOpisWyboru(e, c, szerokosc, s.OpisWyboru);
    if (s.PokazOdczytyWez) OpiszWskazaneWezly(e, c, szerokosc, wysokosc);
    if (s.PokazOdczytyBel) OpiszWskazanePrety(e, c, szerokosc, wysokosc);
    if (s.PokazOdczytyPl) OpiszWskazanePlaskie(e, c, szerokosc, wysokosc);
    if (s.CelRysunku == 0 && s.IkonyWezlow) RysujIkonyWezlowSiatki(e, c, szerokosc, wysokosc);
    // On the screen the bars and plane elements a pick may take show the
    // icons at their middles, where a click takes them. The removal and the
    // restoring of plane elements pick them through the bar pick; a pick by
    // points shows the nodes instead.
    if (s.CelRysunku == 0 && ed.Polecenie != PolecenieEdycji::Brak) {
      const bool usuwaniePlaskich = e.TrybUsuwaniaElementow == static_cast<int>(TrybUsuwania::UsunPlaskie) ||
                                    e.TrybUsuwaniaElementow == static_cast<int>(TrybUsuwania::PrzywrocPlaskie);
      const NarzedzieWyboru n = ed.Narzedzie;
      const bool punktami = n == NarzedzieWyboru::Odcinek || n == NarzedzieWyboru::Lamana || n == NarzedzieWyboru::Luk ||
                            n == NarzedzieWyboru::Plaszczyzna;
      if (ed.WyborPretow && !usuwaniePlaskich && !punktami) RysujIkonyPretow(e, c);
      if ((ed.WyborPlaskich || usuwaniePlaskich) && n != NarzedzieWyboru::Plaszczyzna) RysujIkonyPlaskich(e, c);
    }
    // While forces are picked their points show where a window takes them
    // (on the screen and in pictures, never on paper).
    if (s.CelRysunku != 2 && !s.PunktySilPolowych.empty()) RysujPunktySilPolowych(c, e);
    if (s.PokazZarysSlupow) RysujZarysyPodpor(e, c, szerokosc, wysokosc);
    if (s.PokazIkonyPodpor) RysujIkonyPodpor(e, c, szerokosc, wysokosc);
    if (s.UkladyWezlowe) RysujUkladyWezlowe(e, c, true);
    if (s.UkladyScian) RysujUkladyPodpor(e, c);
    if (e.Rysunek.PodlozeNaSzkicu) RysujPodloze(e, c, szerokosc, wysokosc);
    if (e.Rysunek.PodporyNielinioweNaSzkicu) RysujPodporyNieliniowe(e, c);
    RysujOpisyPodpor(e, c, szerokosc, wysokosc);
    if (e.Podpory.PokazOdczytySztywnosci) {
      RysujOdczytyPodpor(e, c);
      RysujOdczytyTypowPodpor(e, c);
    }
    if (e.Podpory.PokazOdczytyNieliniowych) RysujOdczytyPodporNieliniowych(e, c);
    if (s.PokazMasy) RysujMasy(e, c);
    // The support template while its windows show it.
    if (e.Podpory.Szablon.PokazujSzablon) RysujSzablon(e, c);
    if (e.Podpory.Szablon.OpisySzablonu) RysujOpisySzablonu(e, c);
    // Hinges and their read-outs.
    if (h.PokazPrzeguby) RysujPrzegubyPretow(e, c, szerokosc, wysokosc);
    if (e.Rysunek.PokazKonce) RysujKoncePretow(e, c, szerokosc, wysokosc);
    RysujOdczytyPrzegubow(e, c, szerokosc, wysokosc);
    // Symmetries and dependent nodes, each with its read-outs.
    if (e.Podpory.Wiezy.PokazSymetrie) RysujSymetrie(e, c, szerokosc, wysokosc);
    if (e.Podpory.Wiezy.PokazZalezne) RysujWezlyZalezne(e, c);
    OpiszElementy(e, c, szerokosc, wysokosc);
    // Imperfections, then the underlay.
    if (s.PokazImp) RysujImperfekcje(e, c);
    if (s.PokazOdczytyImp) {
      RysujOdczytyPrzemieszczenImperfekcji(e, c, szerokosc, wysokosc);
      RysujOdczytyOpisuImperfekcji(e, c, szerokosc, wysokosc);
    }
    if (PodkladNaSzkicu(e)) RysujPodkladCAD(e, c);
    if (s.PokazPodwojnePre) RysujPodwojnePrety(e, c);
    if (s.PokazPodwojnePow) RysujPodwojnePlaskie(e, c);
    if (s.PokazOdczytyPodwojnych) RysujOdczytyPodwojnych(e, c);
    PiszElementyPodwojne(e, c, szerokosc);
    if (s.PokazWsporniki) RysujWsporniki(e, c);
    if (s.PokazCiegna) RysujCiegna(e, c);
    if (s.PokazOdczytyCiegien) RysujOdczytyCiegien(e, c);
    if (s.PokazWsp) RysujOdczytWspolrzednych(e, c, szerokosc, wysokosc);
    if (s.PokazKaty) RysujKatyMiedzyPretami(e, c);
    // The current list's labels.
    switch (e.Opisy.RodzajListy) {
      case 1: NumerujWezlyListy(e, c); break;
      case 2: NumerujPretyListy(e, c); break;
      case 3: NumerujPlaskieListy(e, c); break;
      case kListaWezlowZaleznych: NumerujWezlyZalezne(e, c); break;
      default: break;
    }
    // The loads of the open load case over the model.
    RysujObciazenia(e, c, szerokosc, wysokosc);
    if (s.PokazToryJazdy) RysujToryJazdy(e, c, szerokosc, wysokosc);
    // The picked bars and the section axes the orientation dialog asks for.
    if (s.KierunkiPrzekrojow) RysujKierunkiPrzekrojow(e, c);
    // What the checks before a calculation found: bars without axes, bars
    // below the least length.
    if (s.UkladyBelek) RysujOsiePretow(e, c);
    if (e.PretyBezUkladu) RysujPretyBezUkladu(e, c, szerokosc, wysokosc);
    if (s.UkladyPlyt) RysujOsiePlaskich(e, c);
    RysujOsiePlaskichWybranych(e, c);
    RysujPlaskieWybrane(e, c);
    if (!e.Obliczenia.BledneElementy.empty()) RysujPlaskieDoPoprawy(e, c, szerokosc, wysokosc);
    if (s.KrotkiePrety) RysujKrotkiePrety(e, c);
  }
  // 5. The closing layers (the grid went under the model).
  if (s.PokazOsie) RysujOsieKonstrukcyjne(e, c, szerokosc, wysokosc);
  if (!e.Obliczenia.ZaznaczoneWezly.empty()) RysujZaznaczoneWezly(e, c);
  RysujSrodekMasy(e, c);
  RysujDlugoscObrysu(e, c);
  RysujSymbolOsi(e, c, szerokosc, wysokosc);
  if (s.Gabaryty) RysujGabaryty(e, c);
  if (s.PokazWymiary) RysujLinieWymiarowe(e, c);
  if (s.PokazOdl) RysujOdleglosc(e, c);
  // 6. State labels at the bottom right.
  RysujEtykietyStanu(e, c, szerokosc, wysokosc);
  // 7. Header and footer of pictures and prints, or the status bar.
  if (s.CelRysunku != 0)
    RysujNaglowekIStopke(e, c, szerokosc, wysokosc);
  else if (s.PokazPasekStanu)
    s.PokazPasekStanu();
  // The open case's sums on the screen, while no pick has the caption box.
  if (s.CelRysunku == 0 && e.PanelObcWidoczny && e.AktualnySchemat > 0 && s.OpisWyboru.empty())
    PiszSumyObciazen(e, c, szerokosc, wysokosc);
  // 8. End steps.
  if (!s.NapisJednorazowy.empty()) {
    c.Font.Size = 10;
    c.Font.Style = ui::fsBold;
    c.Font.Color = s.KolorCzerwony;
    c.Brush.Style = ui::bsClear;
    const ui::TSize r = c.TextExtent(s.NapisJednorazowy);
    c.TextOut(s.PoczatekRamkiX + szerokosc / 2 - r.cx / 2, s.PoczatekRamkiY + wysokosc / 2 - r.cy / 2,
              s.NapisJednorazowy);
    s.NapisJednorazowy.clear();
  }
  if (RodzajObliczen(h) == RodzajObliczenZadania::PlytaZarysowana ||
      RodzajObliczen(h) == RodzajObliczenZadania::SkurczPlyty) {
    const std::string t = RodzajObliczen(h) == RodzajObliczenZadania::PlytaZarysowana
                              ? "Dane do płyty zarysowanej"
                              : "Dane do ugięć płyty od skurczu";
    c.Font.Size = 10;
    c.Font.Style = 0;
    c.Font.Color = s.KolorCzerwony;
    c.Brush.Style = ui::bsClear;
    c.TextOut(szerokosc - c.TextWidth(t) - 10, 4, t);
  }
}

}  // namespace qd6::edytor
