// The bar force and bar stress layers: the shown component of every bar at
// its ends and inner points, handed to the ordinate diagrams or the colour
// map; and the title lines of the bar, design and reaction layers with the
// reaction sums and the check of the reactions against the loads.
#include <cmath>

#include "common/liczby.h"
#include "results/czytanie_zadania.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/powierzchnie.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/warstwy_pretow.h"

namespace qd6::wyniki {

namespace {

const std::string kAkcent(1, '`');

// The first and second local axis names (y` and z`, exchanged in a task of
// EN materials).
std::string PierwszaOs(const Wyniki& w) { return (w.Menu.UkladOsiEN ? "z" : "y") + kAkcent; }
std::string DrugaOs(const Wyniki& w) { return (w.Menu.UkladOsiEN ? "y" : "z") + kAkcent; }

bool Przestrzenny(const Wyniki& w) { return w.TypModelu() == TypModeluZadania::Rama3D || w.TypModelu() == TypModeluZadania::Powloka; }

std::int32_t PunktyPreta(const Wyniki& w, std::size_t b) {
  return b < w.PunktyPosrednie.size() ? w.PunktyPosrednie[b] : 0;
}

// The bars of the range dialog: a bar is drawn when one of its values (its
// ends, its inner points, either block of the envelope) passes the range.
void MaskaPrzedzialu(Wyniki& w) {
  TStanWarstwPretow& s = w.WarstwyPretow;
  const std::size_t W = w.ElementyPretowe.size();
  const std::size_t P = static_cast<std::size_t>(std::max(0, w.LiczbaPunktowPosrednich));
  const std::size_t blok = 2 * W + P;
  s.PretyPokazane.assign(W, 1);
  if (!w.Rysunek.ZakresWlaczony || s.WartosciPretow.size() < blok) return;
  const std::size_t bloki = s.WartosciPretow.size() >= 2 * blok ? 2 : 1;
  std::size_t j = 0;
  for (std::size_t i = 0; i < W; ++i) {
    const std::size_t m = static_cast<std::size_t>(std::max(0, PunktyPreta(w, i)));
    bool jest = false;
    for (std::size_t b = 0; b < bloki && !jest; ++b) {
      const std::size_t od = b * blok;
      jest = WartoscWPrzedziale(w, s.WartosciPretow[od + 2 * i]) || WartoscWPrzedziale(w, s.WartosciPretow[od + 2 * i + 1]);
      for (std::size_t q = 0; q < m && !jest && 2 * W + j + q < blok; ++q)
        jest = WartoscWPrzedziale(w, s.WartosciPretow[od + 2 * W + j + q]);
    }
    s.PretyPokazane[i] = jest ? 1 : 0;
    j += m;
  }
}

// WartosciPretow of component k (1-based slot of SilyKoncowPretow and
// SilyPunktowPosrednich), with WartosciWidoczne when asked.
void WartosciWarstwy(Wyniki& w, int k, bool widoczne) {
  TStanWarstwPretow& s = w.WarstwyPretow;
  const std::size_t W = w.ElementyPretowe.size();
  const std::size_t P = static_cast<std::size_t>(std::max(0, w.LiczbaPunktowPosrednich));
  const bool obwiednia = w.BiezacyWariant <= 0 && w.SilyKoncowPretow.size() >= 2 * W && W > 0;
  const std::size_t blok = 2 * W + P;
  s.WartosciPretow.assign(obwiednia ? 2 * blok : blok, 0.0);
  s.PretyPokazane.assign(W, 1);
  const int c = std::clamp(k, 1, 6) - 1;
  auto koniec = [&](std::size_t e, int slot) {
    return e < w.SilyKoncowPretow.size() ? static_cast<double>(w.SilyKoncowPretow[e][slot]) : 0.0;
  };
  auto punkt = [&](std::size_t e) {
    return e < w.SilyPunktowPosrednich.size() ? static_cast<double>(w.SilyPunktowPosrednich[e][c]) : 0.0;
  };
  for (std::size_t i = 0; i < W; ++i) {
    s.WartosciPretow[2 * i] = koniec(i, c);
    s.WartosciPretow[2 * i + 1] = koniec(i, c + 6);
    if (obwiednia) {
      s.WartosciPretow[blok + 2 * i] = koniec(W + i, c);
      s.WartosciPretow[blok + 2 * i + 1] = koniec(W + i, c + 6);
    }
  }
  for (std::size_t j = 0; j < P; ++j) {
    s.WartosciPretow[2 * W + j] = punkt(j);
    if (obwiednia) s.WartosciPretow[blok + 2 * W + j] = punkt(P + j);
  }
  MaskaPrzedzialu(w);
  if (!widoczne) return;
  s.WartosciWidoczne.assign(s.WartosciPretow.size(), 0.0);
  std::size_t j = 0;
  for (std::size_t i = 0; i < W; ++i) {
    const std::int32_t m = PunktyPreta(w, i);
    if (PretWidoczny(w, static_cast<std::int32_t>(i + 1))) {
      for (std::size_t e : {2 * i, 2 * i + 1}) {
        s.WartosciWidoczne[e] = s.WartosciPretow[e];
        if (obwiednia) s.WartosciWidoczne[blok + e] = s.WartosciPretow[blok + e];
      }
      for (std::int32_t q = 0; q < m && 2 * W + j + q < blok; ++q)
        s.WartosciWidoczne[2 * W + j + q] = s.WartosciPretow[2 * W + j + q];
    }
    j += m;
  }
}

void RysujPrezentacjePretow(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, bool kolory) {
  if (kolory) {
    RysujMapePretow(w, c, szerokosc, wysokosc);
  } else {
    if (w.Okno.UkryjLegende) w.Okno.UkryjLegende();
    RysujWykresyPretow(w, c, szerokosc, wysokosc);
  }
}

// The title of the bar force layer.
std::string TytulSil(const Wyniki& w) {
  switch (w.SkladowaSilPretow) {
    case 1: return "Siły osiowe N [kN]";
    case 2: return Przestrzenny(w) ? "Siły poprzeczne T" + PierwszaOs(w) + " [kN]" : "Siły poprzeczne T [kN]";
    case 3: return "Siły poprzeczne T" + DrugaOs(w) + " [kN]";
    case 4: return "Momenty skręcające [kNm]";
    case 5: return Przestrzenny(w) ? "Momenty gnące M" + PierwszaOs(w) + " [kNm]" : "Momenty gnące Mg [kNm]";
    case 6: return Przestrzenny(w) ? "Momenty gnące M" + DrugaOs(w) + " [kNm]" : "Momenty gnące Mg [kNm]";
    default: return "";
  }
}

std::string TytulNaprezen(const Wyniki& w) {
  switch (w.SkladowaNaprezenPretow) {
    case 1: return w.BiezacyWariant > 0 && w.TypModelu() > TypModeluZadania::Krata3D ? "Naprężenia s+[MPa]" : "Naprężenia [MPa]";
    case 2: return "Naprężenia s-[MPa]";
    case 3:
      return Przestrzenny(w) ? "Naprężenia tnące od sił T" + PierwszaOs(w) + " [MPa]" : "Naprężenia tnące od sił T[MPa]";
    case 4:
      return Przestrzenny(w) ? "Naprężenia tnące od sił T" + DrugaOs(w) + " [MPa]" : "Naprężenia tnące od sił T[MPa]";
    case 5: return "Naprężenia tnące od skręcania Ts[MPa]";
    default: return "";
  }
}

// The load sums of variant v from .SUM (six singles, the first three the
// loads along X, Y, Z); false when the file does not hold the variant.
bool SumyObciazen(const Wyniki& w, int v, std::array<float, 6>& s) {
  std::vector<std::uint8_t> b;
  if (v < 1 || w.Plik("SUM", 24).CzytajSurowe(b) != StanPliku::Ok) return false;
  if (b.size() < static_cast<std::size_t>(v) * 24) return false;
  std::memcpy(s.data(), b.data() + static_cast<std::size_t>(v - 1) * 24, 24);
  return true;
}

bool CalyModel(const Wyniki& w) {
  const std::int32_t N = w.LiczbaWezlow();
  for (std::int32_t i = 0; i < N && i < static_cast<std::int32_t>(w.WidoczneWezly.size()); ++i)
    if (!w.WidoczneWezly[i]) return false;
  return true;
}

// The title and sum lines of the reaction layer, and the warning when the
// reactions of a variant do not balance its loads.
std::vector<std::string> TytulReakcji(Wyniki& w, ui::Canvas& c) {
  TStanWarstwPretow& s = w.WarstwyPretow;
  const bool sily = w.Menu.PokazReakcje;
  const int o = sily ? 0 : 3;
  const char* nazwy[3] = {w.TypModelu() == TypModeluZadania::OsiowaSymetria ? "R" : "X", "Y", "Z"};
  std::string t = sily ? "Reakcje: " : "Momenty utwierdzenia: ";
  bool pierwsza = true;
  for (int k = 0; k < 3; ++k)
    if (w.SkladoweReakcji[o + k]) {
      t += (pierwsza ? "" : " ") + std::string(nazwy[k]);
      pierwsza = false;
    }
  const bool maks = w.BiezacyWariant > 0 || w.Menu.RazemObw || w.Menu.MaxObw;
  std::string suma = "Suma";
  for (int k = 0; k < 3; ++k) {
    if (!w.SkladoweReakcji[o + k]) continue;
    suma += std::string(": ") + "XYZ"[k] + "=";
    const int m = w.Liczby.MiejscaDziesietneRysunku;
    if (maks) suma += FormatujLiczbe(w.Liczby, m, s.SumyReakcji[o + k]);
    if (w.BiezacyWariant <= 0 && w.Menu.RazemObw) suma += "/" + FormatujLiczbe(w.Liczby, m, s.SumyReakcji[6 + o + k]);
    if (w.BiezacyWariant <= 0 && w.Menu.MinObw) suma += FormatujLiczbe(w.Liczby, m, s.SumyReakcji[6 + o + k]);
  }
  suma += JednostkaReakcji(w);
  // The balance of a variant's reactions against its loads (.SUM).
  std::array<float, 6> obc{};
  if (!w.Plik("EGR", 1).Istnieje() && sily && CalyModel(w) && w.BiezacyWariant > 0 &&
      SumyObciazen(w, w.BiezacyWariant, obc)) {
    double blad = 0;
    for (int k = 0; k < 3 && blad == 0; ++k) {
      if (!w.SkladoweReakcji[k] || std::fabs(obc[k]) <= 0.01) continue;
      const double e = std::fabs((s.SumyReakcjiKontrolne[k] + obc[k]) / obc[k]);
      if (e > 0.01) blad = e;
    }
    if (blad > 0 && w.Menu.CharakterWar && !w.Menu.CiezarSlupow && s.OstrzezenieReakcji) {
      UstawPioro(w, c, 1, Kolor(w, KolorCzerwony), ui::psSolid, 10, Kolor(w, KolorCzerwony), ui::fsBold,
                 Kolor(w, KolorTla), ui::bsSolid);
      const std::string ostrz = "Za duży błąd wyznaczenia reakcji (" + FormatujLiczbe(w.Liczby, 0, blad * 100) + "%)";
      c.TextOut(w.Rysunek.SzerokoscRysunku / 2 - c.TextWidth(ostrz) / 2, w.Rysunek.WysokoscRysunku / 2, ostrz);
      s.OstrzezenieReakcji = false;
    }
  }
  return {t, suma};
}

// The steel design layer's title by what its menu shows; class 4 sections
// designed without a stiffener spacing of their own are said to take the
// code's spacing.
std::vector<std::string> TytulStali(const Wyniki& w) {
  const TStanStali& st = w.Stal;
  std::vector<std::string> linie;
  if (st.Menu.KlasySt)
    linie.push_back("Klasy przekroju");
  else if (st.Menu.Plastycznosc)
    linie.push_back("Miejsca dopuszczalnego uplastycznienia");
  else
    linie.push_back(w.TypModelu() > TypModeluZadania::Krata3D ? "Stopień wyczerpania nośności przekroju"
                                                              : "Stopień wyczerpania nośności elementu");
  if (st.Klasy.KlasaPrzekroju == 4 && st.Menu.NosnosciSt) {
    // The bar's spacing of its design record (.DST, or its EN twin .DSE,
    // which holds it as typed).
    auto rozstaw = [&](std::size_t i) {
      if (st.NormaStaliEN)
        return i < st.DaneStaliEN.size() && TekstNaLiczbe(w.Liczby, st.DaneStaliEN[i].RozstawZeber.Tekst()) > 0;
      return i < st.DaneStaliPN.size() && st.DaneStaliPN[i].RozstawZeber > 0;
    };
    bool zadany = false;
    for (std::size_t i = 0; i < w.ElementyPretowe.size(); ++i)
      zadany = zadany || (PretWidoczny(w, static_cast<std::int32_t>(i + 1)) && rozstaw(i));
    if (!zadany) linie.push_back("W przekrojach klasy 4 przyjęto normowy rozstaw usztywnień");
  }
  return linie;
}

}  // namespace

std::string JednostkaReakcji(const Wyniki& w) { return w.Menu.PokazReakcje ? "kN" : "kNm"; }

void RysujWarstweSilPretow(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanWarstwPretow& s = w.WarstwyPretow;
  const int k = w.SkladowaSilPretow;
  s.JednostkaLegendy = k >= 4 ? "kNm" : "kN";
  WartosciWarstwy(w, k, true);
  RysujPrezentacjePretow(w, c, szerokosc, wysokosc, s.Pokaz.KolorySW);
  RysujLegendeWynikowPretow(w, c);
}

void RysujWarstweNaprezenPretow(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  if (w.SilyKoncowPretow.empty()) return;
  TStanWarstwPretow& s = w.WarstwyPretow;
  s.JednostkaLegendy = "MPa";
  WartosciWarstwy(w, w.SkladowaNaprezenPretow, false);
  RysujPrezentacjePretow(w, c, szerokosc, wysokosc, s.Pokaz.KolorySB);
}

void RysujLegendeWynikowPretow(Wyniki& w, ui::Canvas& c) {
  TStanRysunku& r = w.Rysunek;
  TStanWarstwPretow& s = w.WarstwyPretow;
  std::vector<std::string> linie;
  bool czerwonaDruga = false;
  if (w.Warstwa.SilyPretow) {
    linie.push_back(TytulSil(w));
  } else if (w.Warstwa.NaprezeniaPretow) {
    linie.push_back(TytulNaprezen(w));
  } else if (w.Warstwa.KlasyStali) {
    linie = TytulStali(w);
    czerwonaDruga = true;
  } else if (w.Warstwa.Drewno) {
    linie.push_back(w.TypModelu() > TypModeluZadania::Krata3D ? "Stopień wyczerpania nośności przekroju"
                                      : "Stopień wyczerpania nośności elementu");
  } else if (w.Warstwa.Reakcje) {
    linie = TytulReakcji(w, c);
  } else if (w.Warstwa.Podloze) {
    linie.push_back(TytulOdporow(w));
  } else {
    return;
  }
  UstawPioro(w, c, 1, Kolor(w, KolorNiebieski), ui::psSolid, 8, Kolor(w, KolorGranatowy), 0, Kolor(w, KolorTla),
             ui::bsSolid);
  UstawCzcionkeWydruku(w, c);
  const int x = r.LewyMargines + 3;
  c.TextOut(x, r.GornyMargines + 3, linie[0]);
  const int h = c.TextHeight(linie[0]);
  s.WysokoscTytulu = h + 3;
  for (std::size_t i = 1; i < linie.size(); ++i) {
    if (czerwonaDruga) c.Font.Color = Kolor(w, KolorCzerwony);
    c.TextOut(x, r.GornyMargines + s.WysokoscTytulu, linie[i]);
    s.WysokoscTytulu += h;
  }
  if (w.Warstwa.Reakcje && w.Menu.CiezarSlupow) {
    const float f = SingleNaglowka(w.NaglowekZadania, OgMnoznikCiezaruSlupow);
    std::string m = FormatujWartosc(w.Liczby, 0, 4, 4, f > 0 ? f : 1.0);
    if (m.find_first_of(",.") == std::string::npos) m += w.Liczby.KropkaDziesietna ? ".0" : ",0";
    c.Font.Size = 8;
    c.Font.Color = ui::clFuchsia;
    const int H = c.TextHeight("H");
    c.TextOut(x, r.GornyMargines + 3 * H + 3, "Dodano ciężar dolnych słupów i ścian (x" + m + ")");
  }
}

}  // namespace qd6::wyniki
