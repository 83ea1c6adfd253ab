// The texts over the picture: the headers of the analysis and of the shown
// layer, and on paper the caption of the variant, the scale, the task line,
// the edition line and the picture's caption.
#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <vector>

#include "common/liczby.h"
#include "common/rodzaj_obliczen.h"
#include "platform/kodowanie.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "results/opis_wariantu.h"
#include "results/warstwy_plaskie.h"
#include "results/widok.h"

namespace qd6::wyniki {

namespace {

std::string Liczba(const Wyniki& w, double x) { return FormatujWartosc(w.Liczby, 0, 4, 4, x); }

void CzerwonyPogrubiony(const Wyniki& w, ui::Canvas& c) {
  const ui::Color k = Kolor(w, KolorCzerwony);
  UstawPioro(w, c, 1, k, ui::psSolid, 8, k, ui::fsBold, Kolor(w, KolorTla), ui::bsSolid);
  UstawCzcionkeWydruku(w, c);
}


// The component the envelope of the shown layer follows.
std::string WiodacaObwiedni(const Wyniki& w) {
  const TNaglowekZadania& h = w.NaglowekZadania;
  const TypModeluZadania typ = w.TypModelu();
  const bool przestrzenny = typ == TypModeluZadania::Rama3D || typ == TypModeluZadania::Powloka;
  if (w.Warstwa.Ugiecia) {
    switch (BajtNaglowka(h, OgWiodacaPrzemieszczen)) {
      case 1: return " wg fX";
      case 2: return " wg fY";
      case 3: return " wg fZ";
      default: return "";
    }
  }
  if (w.Warstwa.SilyPretow) {
    switch (BajtNaglowka(h, OgWiodacaSilPretow)) {
      case 1: return " wg N";
      case 2: return przestrzenny ? " wg Ty" : " wg T";
      case 3: return przestrzenny ? " wg Tz" : " wg T";
      case 4: return " wg Ms";
      case 5: return przestrzenny ? " wg My" : " wg Mg";
      case 6: return przestrzenny ? " wg Mz" : " wg Mg";
      default: return "";
    }
  }
  if (w.Warstwa.MomentyPlyt) {
    switch (BajtNaglowka(h, OgWiodacaMomentow)) {
      case 1: return typ == TypModeluZadania::Powloka ? " wg mx`" : " wg mX";
      case 2: return typ == TypModeluZadania::Powloka ? " wg my`" : " wg mY";
      case 3: return typ == TypModeluZadania::Powloka ? " wg ms" : " wg mS";
      case 4: return " wg nx`";
      case 5: return " wg ny`";
      case 6: return " wg nx`y`";
      default: return "";
    }
  }
  if (w.Warstwa.NaprezeniaPowierzchni) {
    switch (BajtNaglowka(h, OgWiodacaNaprezen)) {
      case 1: return typ == TypModeluZadania::OsiowaSymetria ? " wg SigR" : typ == TypModeluZadania::Powloka ? " wg Sigx`" : " wg SigX";
      case 2: return typ == TypModeluZadania::OsiowaSymetria ? " wg SigY" : typ == TypModeluZadania::Powloka ? " wg Sigy`" : " wg SigY";
      case 3: return typ == TypModeluZadania::OsiowaSymetria ? " wg SigO" : " wg SigZ";
      case 4: return typ == TypModeluZadania::OsiowaSymetria ? " wg TayRY" : typ == TypModeluZadania::Powloka ? " wg Taux`y`" : " wg TauXY";
      default: return "";
    }
  }
  if (w.Warstwa.Reakcje) {
    const int b = BajtNaglowka(h, OgWiodacaReakcji);
    if (b >= 1 && b <= 3) {
      const char* sily[3] = {" wg RX", " wg RY", " wg RZ"};
      const char* momenty[3] = {" wg MuX", " wg MuY", " wg MuZ"};
      return w.Menu.PokazReakcje ? sily[b - 1] : momenty[b - 1];
    }
  }
  return "";
}

}  // namespace

std::string DataDzisiejsza() {
  char bufor[16];
  const std::time_t t = std::time(nullptr);
  std::strftime(bufor, sizeof bufor, "%Y-%m-%d", std::localtime(&t));
  return bufor;
}

std::string NazwaRodzinyModelu(int typ) {
  if (typ >= 1 && typ <= 6) return "Ramy i kratownice";
  if (typ == 7) return "Osiowa symetria";
  if (typ == 8) return "Tarcze";
  if (typ == 9) return "Płyty";
  return "Powłoki";
}

std::string PodpisWariantu(Wyniki& w) {
  const UstawieniaWynikow& m = w.Menu;
  const int n = w.BiezacyWariant, B = w.LiczbaBazowych();
  if (n >= 1 && m.Statyka) {
    std::string t = "Wariant: " + std::to_string(n);
    if (n > B) t += "/" + std::to_string(n - B);
    t += " (";
    if (m.ObliczenWar) {
      if (m.WgPNEN && n - 1 < static_cast<int>(w.MnoznikiWariantowEN.size())) {
        const TWspolczynnikiEN& e = w.MnoznikiWariantowEN[n - 1];
        const std::int32_t kod = n - 1 < static_cast<int>(w.AtrybutyWariantow.size()) ? w.AtrybutyWariantow[n - 1] : 0;
        t += "x" + Liczba(w, kod == AtrStaly ? std::fabs(e.GammaStale) : e.GammaZmienne);
      } else {
        const double plus = n - 1 < static_cast<int>(w.MnoznikiDodatnie.size()) ? w.MnoznikiDodatnie[n - 1] : 1.0;
        const double minus = n - 1 < static_cast<int>(w.MnoznikiUjemne.size()) ? w.MnoznikiUjemne[n - 1] : 1.0;
        t += "x" + Liczba(w, plus);
        if (plus != minus) t += "/" + Liczba(w, minus);
      }
      t += " - ";
    }
    t += (n - 1 < static_cast<int>(w.NazwyWariantow.size()) ? w.NazwyWariantow[n - 1] : std::string()) + ")";
    return t;
  }
  if (n >= 1) {
    // A mode shape: the circular frequency and the error of line n of .ITD.
    const TCzestoscPostaci c = CzestoscPostaci(w, n);
    const double omega = c.Omega, blad = c.Blad;
    const double f = omega / (2 * M_PI), T = omega != 0 ? 2 * M_PI / omega : 0;
    return "Częstość: " + std::to_string(n) + " (f=" + Liczba(w, f) + "Hz; T=" + Liczba(w, T) + "sek; B=" + Liczba(w, blad) +
           "%)";
  }
  std::string t = "Obwiednia" + WiodacaObwiedni(w);
  if (w.Warstwa.Zbrojenie) {
    // Over the reinforcement the rule the design set was enveloped by.
    static const char* const zasady[4] = {"Automat wg EN", "Kombinacje wg EN", "Przez sumowanie", "Wybór ze stałych"};
    const int k = w.ZelbetPlyt.AktualneDaneZelb.RodzajObwiedni;
    if (k >= 1 && k <= 4) t += std::string(" - ") + zasady[k - 1];
  } else {
    t += " - ";
    t += m.SumujObw      ? "przez sumowanie"
         : m.WyborKombEN ? "Kombinacje wg EN"
         : m.AutomatEN   ? "Automat wg EN"
                         : "Wybór ze stałych";
  }
  t += " (";
  if (m.MaxObw) t += "Max";
  if (m.MinObw) t += "Min";
  if (m.SumujObw || m.WyborObw)
    t += std::string(" - ") + (m.CharakterObw ? "Charakterystyczne" : "Obliczeniowe") + ")";
  else
    t += ")";
  return t;
}

void RysujNaglowki(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  const TStanRysunku& r = w.Rysunek;
  const TNaglowekZadania& h = w.NaglowekZadania;
  const int prawa = PrawaKrawedzRysunku(w, szerokosc);
  const int T = r.GornyMargines;
  if (RodzajObliczen(h) == RodzajObliczenZadania::DrugiRzad && w.Menu.Statyka) {
    CzerwonyPogrubiony(w, c);
    const std::string t = "Teoria II-go rzędu";
    c.TextOut(prawa - c.TextWidth(t) - 3, T + 3, t);
  }
  if (RodzajObliczen(h) == RodzajObliczenZadania::StatykaNieliniowa) {
    CzerwonyPogrubiony(w, c);
    const std::string t = "Statyka nieliniowa";
    c.TextOut(prawa - c.TextWidth(t) - 8, T + 3, t);
  }
  if (w.Warstwa.Ugiecia) {
    std::string t;
    ui::Color kolor = c.Font.Color;
    if (!w.Menu.Statyka) {
      t = "Postać drgań dla częstości:";
    } else {
      if (RodzajObliczen(h) < RodzajObliczenZadania::DrugiRzad)
        t = h.RodzajPodloza != 0 ? "Osiadanie" : "Ugięcia liniowe";
      if (RodzajObliczen(h) == RodzajObliczenZadania::PlytaZarysowana)
        t = "Ugięcia zarysowanej płyty", kolor = Kolor(w, KolorCzerwony);
      if (RodzajObliczen(h) == RodzajObliczenZadania::SkurczPlyty)
        t = "Ugięcia od skurczu", kolor = Kolor(w, KolorFioletowy);
      // The cracked plate's and its shrinkage run's deflections added up.
      if (!w.ZadanieDodanychUgiec.empty()) t = "Suma ugięć iteracyjnych i od skurczu", kolor = ui::clFuchsia;
    }
    c.Font.Color = r.Cel != CelRysunku::Ekran && !r.KolorowyWydruk ? ui::clBlack : kolor;
    c.Font.Style = ui::fsBold;
    UstawCzcionkeWydruku(w, c);
    if (r.Cel == CelRysunku::Ekran) {
      c.TextOut(prawa - c.TextWidth(t) - SzerokoscPaneluSkladowych(w) - 16, T + 3, t);
    } else {
      c.TextOut(prawa / 2 - c.TextWidth(t) / 2 - 6, T + 3, t);
    }
  }
  // The kind of steel connection being picked (the kind stays chosen
  // after the pick, its caption does not).
  if (w.Polaczenia.WyborTrwa) RysujTypPolaczenia(w, c);
  if (w.TypModelu() == TypModeluZadania::Tarcza && h.TarczaPSO) {
    CzerwonyPogrubiony(w, c);
    const std::string t = "Płaski Stan Odkształcenia";
    c.TextOut(prawa - c.TextWidth(t + "   "), T + wysokosc - 2 * c.TextHeight(t), t);
  }
  if (h.RodzajPlyty != 0) {
    CzerwonyPogrubiony(w, c);
    std::string t;
    if (h.RodzajPlyty == 1) {
      t = "Płyta ortotropowa";
    } else if (h.RodzajPlyty == 2) {
      // The filigree thickness: the real at byte 32 of the first group of .GRU.
      struct TGrupa {
        std::uint8_t Poczatek[32];
        double Grubosc;
        std::uint8_t Reszta[8];
      };
      static_assert(sizeof(TGrupa) == 48);
      TGrupa g{};
      const bool jest = w.Plik("GRU", sizeof(TGrupa)).Czytaj(0, g) == StanPliku::Ok;
      t = "Filigran (" + Liczba(w, jest ? g.Grubosc : 0.0) + "m)";
    } else if (h.RodzajPlyty == 3) {
      t = "Fundament (x" + FormatujWartosc(w.Liczby, 2, 4, 1, h.RedukcjaSztywnosci / 10.0) + ")";
    }
    if (!t.empty()) c.TextOut(prawa - c.TextWidth(t + "   "), T + wysokosc - 2 * c.TextHeight(t) - 8, t);
  }
  // The surface stresses scaled by the user's face multipliers (.MNG, a
  // multiplier other than 1 in some record) say so.
  if (w.Warstwa.NaprezeniaPowierzchni) {
    std::vector<TMnoznikGrubosci> m;
    const bool wlokna =
        w.Plik("MNG", sizeof(TMnoznikGrubosci)).CzytajWszystkie(m) == StanPliku::Ok &&
        std::any_of(m.begin(), m.end(), [](const TMnoznikGrubosci& r) {
          return r.Gorny != 1.0 || r.Dolny != 1.0 || r.Tarczowy != 1.0;
        });
    if (wlokna) {
      CzerwonyPogrubiony(w, c);
      const std::string t = "Mnożniki dla skrajnych włókien";
      c.TextOut(prawa - c.TextWidth(t + "   "), T + wysokosc - 3 * c.TextHeight(t), t);
    }
  }
}

void RysujStopke(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  const TStanRysunku& r = w.Rysunek;
  const int prawa = PrawaKrawedzRysunku(w, szerokosc);
  const int L = r.LewyMargines, T = r.GornyMargines;
  UstawPioro(w, c, 1, Kolor(w, KolorCzerwony), ui::psSolid, 8, Kolor(w, KolorGranatowy), 0, Kolor(w, KolorTla),
             ui::bsSolid);
  UstawCzcionkeWydruku(w, c);
  if (!w.Warstwa.Wyboczenie) {
    const std::string t = PodpisWariantu(w) + "  ";
    c.TextOut(prawa - c.TextWidth(t) - 5, T + 3, t);
  }
  if (r.TylkoModel) return;
  const int wiersz = c.TextHeight("1");
  const int k = w.Plik("ZES", 1).Istnieje() ? 2 : 1;
  if (!r.Podpis.DoPlikuLubSchowka && w.NaglowekZadania.RzutPlaski != 0) {
    const std::string t = "Skala 1:" + std::to_string(r.SkalaWydruku);
    c.TextOut(prawa - c.TextWidth(t + "  "), T + 3 + k * wiersz, t);
  }
  const int y = T + wysokosc - Zaokraglij(1.1 * wiersz);
  std::string data;
  if (!r.DataWydruku.empty())
    data = "(*" + r.DataWydruku + ") ";
  else if (!w.NaglowekZadania.BezDatyNaRysunku)
    data = "(" + DataDzisiejsza() + ") ";
  c.TextOut(L + Zaokraglij(r.SkalaStrony), y, data + "Zadanie: " + w.NazwaZadania);
  const std::string wydanie = NazwaRodzinyModelu(w.TypModelu());
  c.TextOut(prawa - c.TextWidth(wydanie) - Zaokraglij(r.SkalaStrony), y, wydanie);
  const std::string& podpis = r.Podpis.Opis;
  if (!podpis.empty()) c.TextOut(L + szerokosc / 2 - c.TextWidth(podpis) / 2, y, podpis);
}

std::string LiniaPliku(const Wyniki& w, const char* rozszerzenie, int n) {
  std::ifstream f(w.Sciezka(rozszerzenie), std::ios::binary);
  std::string l;
  for (int i = 1; i <= n && std::getline(f, l); ++i)
    if (i == n) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      return platform::Cp1250NaUtf8(l);
    }
  return "";
}

}  // namespace qd6::wyniki
