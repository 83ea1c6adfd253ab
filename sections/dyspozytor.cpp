// The selection record and the section-kind dispatcher: rebuilds the section
// when the selection changed and fits the sketch to its box.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "sections/sekvio.h"

namespace qd6::sekvio {

bool TakiSamWybor(const TWyborPrzekroju& a, const TWyborPrzekroju& b) {
  if (a.Rodzaj != b.Rodzaj || a.Rodzina != b.Rodzina || a.Wariant != b.Wariant || a.OpcjaA != b.OpcjaA ||
      a.OpcjaB != b.OpcjaB || a.OpcjaC != b.OpcjaC)
    return false;
  for (int k = 1; k <= 9; ++k)
    if (TekstWyboru(a, k) != TekstWyboru(b, k)) return false;
  return a.LustroX == b.LustroX && a.LustroY == b.LustroY && a.Przelacznik == b.Przelacznik;
}

void CzytajRozstawy(const TWyborPrzekroju& w, double& a, double& b, double& c) {
  a = TekstNaLiczbeObliczen(TekstWyboru(w, 3));
  b = TekstNaLiczbeObliczen(TekstWyboru(w, 4));
  c = TekstNaLiczbeObliczen(TekstWyboru(w, 5));
}

namespace {
void ZerujElement(Rekord& r) { std::memset(static_cast<void*>(&r), 0, sizeof r); }

// The ribbed plate: the plate as part 1, then the rib routine.
void ZbudujZebro(TStanSekvio& st, Parametry& P) {
  TWyborPrzekroju p{};
  double tp = TekstNaLiczbeObliczen(st.Okno.EditGrubosc), bp = TekstNaLiczbeObliczen(st.Okno.EditSzerokosc);
  std::string tt = FormatujWartoscZJednostka(st, -1, "", tp), tb = FormatujWartoscZJednostka(st, -1, "", bp);
  p.Tekst1.Ustaw(tt);
  p.Tekst2.Ustaw(tb);
  double H = 0, B = 0;
  ZarysProstokata(st, p, P, H, B);
  Element(st, 1) = Element(st, 0);
  Element(st, 1).TekstyWymiarow[0].Ustaw(tt);
  Element(st, 1).TekstyWymiarow[1].Ustaw(tb);
  PrzekrojZebra(st);
}

void Uruchom(TStanSekvio& st, const TWyborPrzekroju& w, Parametry& P) {
  double b = 0, t = 0, h = 0;
  switch (w.Rodzaj) {
    case StronaPrzekroju::Walcowane:
      switch (w.Rodzina) {
        case 0:
          if (w.Wariant == 0 || w.Wariant == 13) ZarysDwuteownikaNormalnego(st, w, P, b);
          else if (w.Wariant >= 1 && w.Wariant <= 12) ZarysDwuteownikaRownoleglego(st, w, P, b);
          break;
        case 1:
          if (w.Wariant == 0 || w.Wariant == 1 || w.Wariant == 4) ZarysCeownikaNormalnego(st, w, P, b);
          else if (w.Wariant == 2 || w.Wariant == 3) ZarysCeownikaRownoleglego(st, w, P, b);
          break;
        case 2: ZarysKatownikaRownoramiennego(st, w, P, b, t); break;
        case 3: ZarysKatownikaNierownoramiennego(st, w, P, b, t, h); break;
        case 4:
        case 5: ZarysTeownikaWalcowanego(st, w, P); break;
        case 6:
          if (w.Wariant == 0 || w.Wariant == 13) ZarysPolowyDwuteownika(st, w, P);
          else if (w.Wariant >= 1 && w.Wariant <= 12) ZarysPolowyDwuteownikaRownoleglego(st, w, P);
          break;
        case 7: ZarysZetownika(st, w, P); break;
        case 8: ZarysRuryOkraglej(st, w, P, b); break;
      }
      break;
    case StronaPrzekroju::Spawane:
      if (w.Rodzina >= 0 && w.Rodzina <= 4) ZarysBelkiSpawanej(st, w, P, b);
      else if (w.Rodzina == 5 && w.Wariant == 0) ZarysDwuteownikaNormalnego(st, w, P, b);
      else if (w.Rodzina == 5 && (w.Wariant == 1 || w.Wariant == 2)) ZarysDwuteownikaRownoleglego(st, w, P, b);
      else if (w.Rodzina == 6) ZarysRuryOkraglej(st, w, P, b);
      break;
    case StronaPrzekroju::Giete:
      switch (w.Wariant) {
        case 0:
        case 1: ZarysCeownikaGietego(st, w, P, b); break;
        case 2: ZarysCeownikaCzterogietego(st, w, P, b); break;
        case 3: case 4: case 5: case 6: ZarysKatownikaGietego(st, w, P, b, t, h); break;
        case 7: ZarysKatownikaTrojgietego(st, w, P); break;
        case 8: ZarysZetownikaCzterogietego(st, w, P); break;
        case 9: ZarysProfiluKapeluszowego(st, w, P); break;
        case 10: ZarysProfiluSigma(st, w, P); break;
        case 11:
        case 12: ZarysRuryProstokatnej(st, w, P, b, h); break;
      }
      break;
    case StronaPrzekroju::Zestawy: {
      bool zbudowano = true;
      switch (w.Rodzina) {
        case 0: ZestawDwuteownikow(st, w, P); break;
        case 1: ZestawCeownikow(st, w, P); break;
        case 2: ZestawKatownikowRownych(st, w, P); break;
        case 3: ZestawKatownikowNierownych(st, w, P); break;
        case 4: ZestawRurOkraglych(st, w, P); break;
        case 5: ZestawRurKwadratowych(st, w, P); break;
        case 6: ZestawRurProstokatnych(st, w, P); break;
        default: zbudowano = false;
      }
      if (zbudowano) {
        st.FlagiWynikow[3] = true;
        if (w.Rodzina < 4) st.FlagiWynikow[7] = true;
      }
      break;
    }
    case StronaPrzekroju::Proste:
      switch (w.Rodzina) {
        case 0: ZarysProstokata(st, w, P, h, b); break;
        case 1:
          if (w.Wariant == 0) ZarysKola(st, w, P);
          else if (w.Wariant == 1) ZarysElipsy(st, w, P);
          break;
        case 2:
          if (w.Wariant == 0) ZarysRuryOkraglej(st, w, P, b);
          else if (w.Wariant == 1) ZarysRuryEliptycznej(st, w, P);
          else if (w.Wariant == 2 || w.Wariant == 3) ZarysRuryProstokatnej(st, w, P, b, h);
          break;
        case 3: ZarysLuku(st, w, P); break;
        case 4: ZarysDwuteownikaSpawanego(st, w, P); break;
        case 5: ZarysSkrzynki(st, w, P); break;
        case 6: ZarysCeownika(st, w, P); break;
        case 7: ZarysTeownika(st, w, P); break;
        case 8: ZarysKrzyza(st, w, P); break;
        case 9: ZarysKatownika(st, w, P); break;
      }
      break;
    case StronaPrzekroju::Zlozone:
    case StronaPrzekroju::Dowolne: PrzekrojDowolnyZlozony(st, st.AktywnaCzesc, w, P); break;
    case StronaPrzekroju::Uzebrowanie:
      if (st.LiczbaCzesci == 2) ZbudujZebro(st, P);
      break;
    case StronaPrzekroju::Drewniane:
      switch (w.Rodzina) {
        case 0:
        case 1:
          if (w.Rodzina == 0) ZarysProstokata(st, w, P, h, b);
          else ZarysKola(st, w, P);
          Element(st, 1) = Element(st, 0);
          st.CzesciPrzekroju.resize(2);
          st.LiczbaCzesci = 1;
          break;
        case 2: DrewnoTeowe(st, w, P); break;
        case 3: DrewnoDwuteowe3(st, w, P); break;
        case 4: DrewnoDwuteowe5(st, w, P); break;
        case 5: DrewnoSkrzynkowe(st, w, P); break;
        case 6: DrewnoSkrzynkowe2(st, w, P); break;
        case 7: DrewnoWielokrotne(st, w, P, 2); break;
        case 8: DrewnoWielokrotne(st, w, P, 3); break;
        case 9: DrewnoWielokrotne(st, w, P, 4); break;
      }
      break;
    case StronaPrzekroju::Zelbetowe:
      if (w.Rodzina == 0 || w.Rodzina == 1) ZarysProstokata(st, w, P, h, b);
      else if (w.Rodzina == 2) ZarysKola(st, w, P);
      else if (w.Rodzina >= 3 && w.Rodzina <= 6) ZarysZelbetowyTeowy(st, w, P);
      break;
  }
}
}  // namespace

void ZbudujPrzekroj(TStanSekvio& st, std::int32_t szerokosc, std::int32_t wysokosc) {
  st.ParametryPrzekroju = st.PoprzednieParametry;
  st.Przebudowano = false;
  if (TakiSamWybor(st.WyborPrzekroju, st.PoprzedniWybor)) return;
  st.WyborPrzekroju.Przelacznik = 0;
  st.Przebudowano = true;
  st.PoprzedniWybor = st.WyborPrzekroju;
  const TWyborPrzekroju& w = st.WyborPrzekroju;
  st.RodzajPrzekroju = w.Rodzaj;
  bool zachowaj = w.Rodzaj == StronaPrzekroju::Giete && Element(st, 0).KodyRodzaju[5] > 0;
  if (zachowaj) {
    // The kept element keeps its texts, but a hole of the shape built before
    // (a tube) must not become part of the next open profile's outline.
    Element(st, 0).LiczbaPunktowOtworu = 0;
  } else {
    if (st.AktywnaCzesc > 0 || w.Rodzaj == StronaPrzekroju::Uzebrowanie) {
      ZerujElement(Element(st, 0));
    } else {
      st.CzesciPrzekroju.resize(1);
      ZerujElement(st.CzesciPrzekroju[0]);
      st.LiczbaCzesci = 0;
    }
  }
  st.FlagiWynikow.fill(false);
  Rekord& e0 = Element(st, 0);
  const std::int32_t kody[8] = {static_cast<std::int32_t>(w.Rodzaj), w.Rodzina, w.Wariant, w.OpcjaA, w.OpcjaB, w.OpcjaC, w.IndeksListy1,
                                w.IndeksListy2};
  std::memcpy(e0.KodyRodzaju, kody, sizeof kody);
  for (int k = 1; k <= 8; ++k) e0.TekstyWymiarow[k - 1].Ustaw(TekstWyboru(w, k));
  std::memset(static_cast<void*>(&st.ParametryPrzekroju), 0, sizeof(Parametry));
  TWyborPrzekroju kopia = w;
  Uruchom(st, kopia, st.ParametryPrzekroju);
  OpisDrewnaDlaCzytelnikow(st, w, st.ParametryPrzekroju);
  DopasujSzkic(st, szerokosc, wysokosc, 0, st.ParametryPrzekroju.yS, st.ParametryPrzekroju.xS);
  st.PoprzednieParametry = st.ParametryPrzekroju;
  Element(st, 0).Parametry.Opis = st.ParametryPrzekroju.Opis;
}

std::vector<int> CzesciSzkicu(TStanSekvio& st) {
  std::vector<int> czesci;
  const Rekord& e0 = Element(st, 0);
  const int liczba = static_cast<int>(st.CzesciPrzekroju.size());
  bool podwojny = e0.RodzajPrzekroju() == StronaPrzekroju::Giete &&
                  (e0.KodyRodzaju[2] == 2 || e0.KodyRodzaju[2] == 10) && e0.KodyRodzaju[3] == 1 && liczba == 2;
  if (podwojny) {
    czesci = {0, 1};
  } else if (JestWieloczesciowy(st.RodzajPrzekroju)) {
    for (int i = 1; i <= st.LiczbaCzesci && i < liczba; ++i) czesci.push_back(i);
  } else {
    czesci = {0};
  }
  return czesci;
}

void DopasujSzkic(TStanSekvio& st, std::int32_t w, std::int32_t h, std::int32_t c, double yS, double xS) {
  std::vector<TPunktP> pkt;
  if (st.JestPunktyFigur) {
    for (const auto& f : st.PunktyFigur) pkt.push_back({f.x, f.y});
  } else {
    auto dodaj = [&](const Rekord& r) {
      for (int i = 1; i <= std::clamp(r.LiczbaPunktow, 0, 37); ++i) pkt.push_back(PunktZarysu(r, i));
      for (int i = 1; i <= std::clamp(r.LiczbaPunktowOtworu, 0, 37); ++i) pkt.push_back(PunktOtworu(r, i));
    };
    for (int i : CzesciSzkicu(st)) dodaj(st.CzesciPrzekroju[i]);
  }
  if (pkt.empty()) {
    st.PunktyEkranu.assign(1, TPunktEkranu{w / 2, h / 2});
    return;
  }
  if (st.PowiekszenieSzkicu == 1.0) {
    double xmin = 1e10, ymin = 1e10, xmax = -1e10, ymax = -1e10;
    for (const auto& p : pkt) {
      xmin = std::min(xmin, p.x);
      xmax = std::max(xmax, p.x);
      ymin = std::min(ymin, p.y);
      ymax = std::max(ymax, p.y);
    }
    st.MinimumSzkicuX = xmin;
    st.MinimumSzkicuY = ymin;
    double sx = xmax - xmin > 0 ? 0.8 * w / (xmax - xmin) : 1e10;
    double sy = ymax - ymin > 0 ? 0.8 * h / (ymax - ymin) : 1e10;
    st.SkalaSzkicu = std::min(sx, sy);
  }
  double k = st.PowiekszenieSzkicu * st.SkalaSzkicu;
  auto X = [&](double x) { return static_cast<std::int32_t>(std::lround(k * (x - st.MinimumSzkicuX))); };
  auto Y = [&](double y) { return static_cast<std::int32_t>(std::lround(k * (y - st.MinimumSzkicuY))); };
  std::int32_t maxX = 0, maxY = 0;
  bool pierwszy = true;
  for (const auto& p : pkt) {
    if (pierwszy || X(p.x) > maxX) maxX = X(p.x);
    if (pierwszy || Y(p.y) > maxY) maxY = Y(p.y);
    pierwszy = false;
  }
  st.WysrodkowanieX = (w - maxX) / 2;
  st.WysrodkowanieY = (h - maxY) / 2;
  auto ekran = [&](double x, double y) {
    return TPunktEkranu{X(x) + st.WysrodkowanieX + st.PrzesuniecieSzkicuX,
                        h + st.PrzesuniecieSzkicuY + c - Y(y) - st.WysrodkowanieY};
  };
  st.PunktyEkranu.clear();
  st.PunktyEkranu.push_back(ekran(xS, yS));
  for (const auto& p : pkt) st.PunktyEkranu.push_back(ekran(p.x, p.y));
  for (auto& f : st.PunktyFigur) {
    TPunktEkranu e = ekran(f.x, f.y);
    f.EkranX = e.X;
    f.EkranY = e.Y;
  }
  for (auto& l : st.LiniePomiaru) {
    TPunktEkranu a = ekran(l.x1, l.y1), b = ekran(l.x2, l.y2);
    l.Ekran[0] = a.X;
    l.Ekran[1] = a.Y;
    l.Ekran[2] = b.X;
    l.Ekran[3] = b.Y;
  }
}

}  // namespace qd6::sekvio
