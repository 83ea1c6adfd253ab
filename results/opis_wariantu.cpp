#include "results/opis_wariantu.h"

#include <cmath>
#include <fstream>
#include <string>

#include "common/liczby.h"
#include "common/liczby_delphi.h"
#include "common/rodzaj_obliczen.h"
#include "platform/pliki.h"
#include "results/sily_pretow.h"
#include "results/warianty.h"

namespace qd6::wyniki {

namespace {

char Separator(const Wyniki& w) { return w.Liczby.KropkaDziesietna ? '.' : ','; }

std::string Ogolny4(const Wyniki& w, double x) { return FloatToStrF(x, ffGeneral, 4, 0, Separator(w)); }
std::string Staly2(const Wyniki& w, double x) { return FloatToStrF(x, ffFixed, 15, 2, Separator(w)); }

double Z(const std::vector<double>& t, int v, double d) { return v >= 1 && v <= static_cast<int>(t.size()) ? t[v - 1] : d; }

// The grave accent that marks a local axis.
const std::string G = "`";

}  // namespace

std::string OpisSkladowejWyniku(const Wyniki& w) {
  if (w.BiezacyWariant >= 1) return "";
  const TWarstwaWynikow& l = w.Warstwa;
  // The names by the component code 1..6; a prime marks a bar's own axis.
  using Nazwy = std::array<const char*, 6>;
  static const Nazwy kUgiecia = {"Przemieszczenia X ", "Przemieszczenia Y ", "Przemieszczenia Z ",
                                 "Kąta wokół X ",      "Kąta wokół Y ",      "Kąta wokół Z "};
  static const Nazwy kSily = {"Siła osiowa N ",       "Siła tnąca Vy` ",   "Siła tnąca Vz` ",
                              "Moment skręcający T ", "Moment gnący My` ", "Moment gnący Mz` "};
  static const Nazwy kSilyZamienione = {"Siła osiowa N ",       "Siła tnąca Vz` ",   "Siła tnąca Vy`",
                                        "Moment skręcający T ", "Moment gnący Mz` ", "Moment gnący My` "};
  static const Nazwy kMomenty = {"Moment mX ", "Moment mY ", "Moment mS ", "Siła nx` ", "Siła ny` ", "Siła nS"};
  static const Nazwy kTarcze = {"Siła nx` ", "Siła ny` ", "Siła nS ", "Moment mx` ", "Moment my` ", "Moment ms "};
  static const Nazwy kNaprezenia = {"Sigma X ", "Sigma Y ", "Sigma Z ", "Tau XY ", "", ""};
  static const Nazwy kReakcje = {"Reakcja X ",       "Reakcja Y ",       "Reakcja Z ",
                                 "Moment wokół X ", "Moment wokół Y ", "Moment wokół Z "};
  const struct {
    bool pokazana;
    int bajt;
    const Nazwy& nazwy;
  } warstwy[] = {{l.Ugiecia, OgWiodacaPrzemieszczen, kUgiecia},
                 {l.SilyPretow, OgWiodacaSilPretow, NazwyOsiENZamieniaja(w) ? kSilyZamienione : kSily},
                 {l.MomentyPlyt, OgWiodacaMomentow, kMomenty},
                 {l.SilyTarczowe, OgWiodacaSilTarczowych, kTarcze},
                 {l.NaprezeniaPowierzchni, OgWiodacaNaprezen, kNaprezenia},
                 {l.Reakcje, OgWiodacaReakcji, kReakcje}};
  for (const auto& x : warstwy) {
    const int kod = BajtNaglowka(w.NaglowekZadania, x.bajt);
    if (!x.pokazana || kod <= 0) continue;
    return std::string(" Wiodąca: ") + (kod <= 6 ? x.nazwy[static_cast<std::size_t>(kod - 1)] : "");
  }
  return "";
}

std::string TekstWiodacej(Wyniki& w) {
  const TWarstwaWynikow& l = w.Warstwa;
  const TypModeluZadania t = w.TypModelu();
  const bool powloka = t == TypModeluZadania::Powloka, plaski = t >= TypModeluZadania::BelkaProsta && t <= TypModeluZadania::Ruszt, en = w.Menu.UkladOsiEN;
  auto bajt = [&](int off) { return BajtNaglowka(w.NaglowekZadania, off); };
  if (l.Ugiecia) {
    switch (bajt(OgWiodacaPrzemieszczen)) {
      case 1: return "Obwiednia wg fX";
      case 2: return "Obwiednia wg fY";
      case 3: return "Obwiednia wg fZ";
      default: return "";
    }
  }
  if (l.SilyPretow) {
    // A beam, plane frame or grillage has one shear and one bending moment,
    // named alike in either code.
    switch (bajt(OgWiodacaSilPretow)) {
      case 1: return "Obwiednia wg N";
      case 2:
        if (plaski) return "Obwiednia wg T";
        if (powloka || en) return "Obwiednia wg Tz" + G;
        return "Obwiednia wg Ty" + G;
      case 3:
        if (plaski) return "Obwiednia wg T";
        if (powloka || en) return "Obwiednia wg Ty" + G;
        return "Obwiednia wg Tz" + G;
      case 4: return "Obwiednia wg Ms";
      case 5:
        if (plaski) return "Obwiednia wg Mg";
        if (powloka || en) return "Obwiednia wg Mz" + G;
        return "Obwiednia wg My" + G;
      case 6:
        if (plaski) return "Obwiednia wg Mg";
        if (powloka || en) return "Obwiednia wg My" + G;
        return "Obwiednia wg Mz" + G;
      default: return "";
    }
  }
  if (l.MomentyPlyt) {
    switch (bajt(OgWiodacaMomentow)) {
      case 1: return powloka ? "Obwiednia wg mx" + G : "Obwiednia wg mX";
      case 2: return powloka ? "Obwiednia wg my" + G : "Obwiednia wg mY";
      case 3: return "Obwiednia wg mS";
      case 4: return "Obwiednia wg nx" + G;
      case 5: return "Obwiednia wg ny" + G;
      case 6: return "Obwiednia wg nx" + G + "y" + G;
      default: return "";
    }
  }
  if (l.NaprezeniaPowierzchni) {
    switch (bajt(OgWiodacaNaprezen)) {
      case 1: return powloka ? "Obwiednia wg sigx" + G : "Obwiednia wg sigX";
      case 2: return powloka ? "Obwiednia wg sigy" + G : "Obwiednia wg sigY";
      case 3: return "Obwiednia wg sigZ";
      case 4: return "Obwiednia wg tXY";
      default: return "";
    }
  }
  if (l.SilyTarczowe) {
    switch (bajt(OgWiodacaSilTarczowych)) {
      case 1: return powloka ? "Obwiednia wg nx" + G : "Obwiednia wg nX";
      case 2: return powloka ? "Obwiednia wg ny" + G : "Obwiednia wg nY";
      case 4: return powloka ? "Obwiednia wg nx" + G + "y" + G : "Obwiednia wg nXY";
      case 5: return "Obwiednia wg mx" + G;
      case 6: return "Obwiednia wg my" + G;
      case 7: return "Obwiednia wg mx" + G + "y" + G;
      default: return "";
    }
  }
  if (l.Reakcje) {
    static const char* r[] = {"RX", "RY", "RZ", "MuX", "MuY", "MuZ"};
    int k = bajt(OgWiodacaReakcji);
    if (k >= 1 && k <= 6) return std::string("Obwiednia wg ") + r[k - 1];
  }
  return "";
}

TCzestoscPostaci CzestoscPostaci(const Wyniki& w, int n) {
  std::ifstream f(w.Sciezka("ITD"), std::ios::binary);
  std::string l;
  bool jest = false;
  for (int i = 1; i <= n && std::getline(f, l); ++i) jest = i == n;
  if (!jest) return {};
  if (!l.empty() && l.back() == '\r') l.pop_back();
  const std::size_t p = l.find_first_not_of(' ');
  l = p == std::string::npos ? "" : l.substr(p);
  const std::size_t spacja = l.find(' ');
  TCzestoscPostaci c;
  c.Omega = TekstNaLiczbe(w.Liczby, l.substr(0, spacja));
  if (spacja != std::string::npos) {
    const std::size_t b = l.find_first_not_of(' ', spacja);
    if (b != std::string::npos) c.Blad = TekstNaLiczbe(w.Liczby, l.substr(b));
  }
  return c;
}

namespace {

// The shown mode shape: its number, and from .ITD its circular frequency,
// the frequency, the period and the error.
TOpisWariantu OpisPostaciDrgan(const Wyniki& w) {
  TOpisWariantu o;
  const int n = w.BiezacyWariant;
  o.Podpowiedz = "Zmiana wektora własnego";
  o.Etykieta = "[W]Nr:" + std::to_string(n);
  const TCzestoscPostaci c = CzestoscPostaci(w, n);
  constexpr double k2Pi = 6.283185307179586;
  auto liczba = [&w](double x) { return FormatujWartosc(w.Liczby, 0, 4, 4, x); };
  o.Panele[0] = "w: " + liczba(c.Omega) + " 1/s";
  o.Panele[1] = "f: " + liczba(c.Omega / k2Pi) + " Hz";
  o.Panele[2] = "T: " + liczba(c.Omega != 0 ? k2Pi / c.Omega : 0) + " sek";
  o.Panele[3] = "Błąd: " + liczba(c.Blad) + " %";
  return o;
}

}  // namespace

TOpisWariantu ZmienWariant(Wyniki& w) {
  if (!w.Menu.Statyka) return OpisPostaciDrgan(w);
  UstawieniaWynikow& m = w.Menu;
  TOpisWariantu o;
  const int B = w.LiczbaBazowych();
  const RodzajObliczenZadania rodzaj = RodzajObliczen(w.NaglowekZadania);
  // Over the reinforcement the variant its design set was made for.
  const bool zbrojenie = w.Warstwa.Zbrojenie;
  const TZbrojenieObszaru& zelb = w.ZelbetPlyt.AktualneDaneZelb;
  int n = zbrojenie ? zelb.Wariant : w.BiezacyWariant;

  // The value-kind items. A variant offers design values only under the
  // linear statics and when it has a multiplier other than 1.0 or EN
  // factors; otherwise the items are hidden and its values characteristic.
  const bool mnozniki = !w.MnoznikiDodatnie.empty() || !w.MnoznikiWariantowEN.empty();
  if (n < 1 || !mnozniki) {
    if (!m.CharakterObw && !m.ObliczenObw) (w.Warstwa.Ugiecia ? m.CharakterObw : m.ObliczenObw) = true;
  } else {
    o.WartosciWariantuWidoczne =
        rodzaj <= RodzajObliczenZadania::StatykaWielokrotna &&
        (Z(w.MnoznikiDodatnie, n, 1.0) != 1.0 || Z(w.MnoznikiUjemne, n, 1.0) != 1.0 || !w.MnoznikiWariantowEN.empty());
    if (!o.WartosciWariantuWidoczne) {
      m.CharakterWar = true;
      m.ObliczenWar = false;
    } else if (!m.CharakterWar && !m.ObliczenWar) {
      (w.Warstwa.Ugiecia ? m.CharakterWar : m.ObliczenWar) = true;
    }
  }

  if (n < 1) {
    o.Obwiednia = true;
    o.Podpowiedz = "Zmiana zakresu prezentacji";
    o.Etykieta = m.RazemObw ? "Razem" : m.MinObw ? "Minimum" : m.MaxObw ? "Maximum" : "";
    o.Panele[0] = "Obwiednia";
    if (w.Warstwa.Reakcje && m.BezStalych) o.Panele[0] = "Obw.bez Stałych";
    std::string wiodaca = TekstWiodacej(w);
    if (!wiodaca.empty()) o.Panele[0] = wiodaca;
    // The mode and the kind of values: over the reinforcement those of
    // its design set (its EN combinations read "Kombinace wg EN" there,
    // unlike the envelope menu's "Kombinacje wg EN").
    const int tryb = zelb.RodzajObwiedni;
    if (zbrojenie) {
      o.Panele[1] = tryb == 1 ? "Automat wg EN" : tryb == 2 ? "Kombinace wg EN" : tryb == 3 ? "Sumowanie" : "Wybór ze stałych";
    } else {
      o.Panele[1] = m.SumujObw      ? "Sumowanie"
                    : m.WyborObw    ? "Wybór ze stałych"
                    : m.WyborKombEN ? "Kombinacje wg EN"
                                    : "Automat wg EN";
    }
    if (o.Panele[1] == "Sumowanie" && m.WspJednoczesnosci) o.Panele[1] += " z WJ";
    o.Panele[2] = zbrojenie ? (tryb == 1 || tryb == 2 ? "-" : "Obliczeniowe")
                  : rodzaj > RodzajObliczenZadania::StatykaWielokrotna ? "Definiowane"
                  : m.ObliczenObw                                      ? "Obliczeniowe"
                                                                       : "Charakterystyczne";
    std::uint8_t& zestaw = BajtNaglowka(w.NaglowekZadania, OgZestawAtrybutow);
    if (zestaw > 0 && !platform::FileExists(w.Sciezka("WA1"))) zestaw = 0;
    if (zestaw == 0) {
      o.Panele[3] = "Bazowy";
    } else {
      TSchematObciazen h{};
      static_cast<void>(OdczytUdany(w, w.Plik("WA" + std::to_string(zestaw), sizeof(TSchematObciazen)), w.Plik("WA" + std::to_string(zestaw), sizeof(TSchematObciazen)).Czytaj(0, h)));  // its message is shown
      o.Panele[3] = std::to_string(zestaw) + "." + h.Nazwa.Tekst();
    }
    return o;
  }

  if (rodzaj == RodzajObliczenZadania::PlytaZarysowana && n > B) n = 1;
  const bool dodany = n > B;
  o.Podpowiedz = "Zmiana wariantu obciążenia";
  o.Etykieta = "[W]Nr:" + std::to_string(n);
  if (dodany) o.Etykieta += "/" + std::to_string(n - B);
  o.Panele[0] = dodany ? " Dodany: " + std::to_string(n) + "/" + std::to_string(n - B)
                       : " Bazowy: " + std::to_string(n);
  o.Panele[1] = " ";
  if (n - 1 < static_cast<int>(w.NazwyWariantow.size())) o.Panele[1] += w.NazwyWariantow[n - 1];
  const std::int32_t kod = n - 1 < static_cast<int>(w.AtrybutyWariantow.size()) ? w.AtrybutyWariantow[n - 1] : 0;
  std::string p2;
  if (m.CharakterWar) {
    p2 = " Charakter.";
  } else {
    p2 = " Mnoż.obc.";
    // The reinforcement of plane elements designed for this one variant
    // takes the multiplier typed in its data dialog, not the EN factor:
    // the design set both multipliers of the variant to it.
    const bool zbrojeniePlaskich = w.Warstwa.Zbrojenie && w.ZelbetPlyt.AktualneDaneZelb.Wariant == n &&
                                   w.TypModelu() >= TypModeluZadania::Tarcza;
    if (w.MnoznikObciazeniaMiejsca != 0) {
      p2 += Ogolny4(w, w.MnoznikObciazeniaMiejsca);
    } else if (m.WgPNEN && !zbrojeniePlaskich && n - 1 < static_cast<int>(w.MnoznikiWariantowEN.size())) {
      const TWspolczynnikiEN& e = w.MnoznikiWariantowEN[n - 1];
      p2 += Staly2(w, kod == AtrStaly ? std::fabs(e.GammaStale) : e.GammaZmienne);
    } else {
      double plus = Z(w.MnoznikiDodatnie, n, 1.0), minus = Z(w.MnoznikiUjemne, n, 1.0);
      p2 += Ogolny4(w, plus);
      if (std::fabs(plus - minus) > 0.01) p2 += "/" + Ogolny4(w, minus);
    }
    if (m.WspDynamiczny) p2 += "*" + Staly2(w, Z(w.MnoznikiDynamiczne, n, 1.0));
  }
  if (dodany || rodzaj > RodzajObliczenZadania::StatykaWielokrotna) p2 = " Definiowany";
  o.Panele[2] = p2;
  std::string et = EtykietaAtrybutu(kod);
  o.Panele[3] = et.empty() ? p2 : et;
  return o;
}

}  // namespace qd6::wyniki
