#include "editor/okno/podpory/rysunek_typu_podpory.h"

#include <cmath>

#include "common/liczby.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/materialy/materialy.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "editor/okno/podpory/odczyty_sztywnosci.h"
#include "editor/podpory/podpory.h"

namespace qd6::edytor {

namespace {

std::string L(const Edytor& e, double v) { return FormatujWartosc(e.Liczby, 0, 4, 4, v); }

// The material of a part: its concrete class, "E=" and the modulus before
// "Inny".
std::string Material(const Edytor& e, double E) {
  const std::string k = KlasaBetonu(E, e.Beton.BetonWgEN);
  return k == "Inny" ? "E=" + L(e, E) + "MPa " + k : k;
}

// "h=… m; " and the section: "fi=" for a round one (no depth), else dx, dy.
std::string Czesc(const Edytor& e, double h, double x, double y, double E) {
  std::string t = "h=" + L(e, h) + "m; ";
  t += y == 0 ? "fi=" + L(e, x) + "m; " : "dx=" + L(e, x) + "m; dy=" + L(e, y) + "m; ";
  return t + Material(e, E);
}

// "Podatna …": the stiffnesses above 0 of three components, "/" between.
std::string Sztywnosci(const Edytor& e, const char* const nazwy[3], const float* c) {
  std::string t;
  for (int k = 0; k < 3; ++k)
    if (c[k] > 0) t += nazwy[k] + L(e, c[k]) + "/";
  if (!t.empty()) t.pop_back();
  return t;
}

}  // namespace

double KatPodporyNaSzkicu(const Edytor& e, std::int32_t w) {
  const auto u = UkladPodpory(e, w, nullptr);
  if (!u) return 0;
  if (u->Rodzaj == RodzajUkladuWezla::Katy) return u->KatZ;
  if (w < 1 || static_cast<std::size_t>(w) > e.WspolrzedneWezlow.size()) return 0;
  const TWezel& p = e.WspolrzedneWezlow[static_cast<std::size_t>(w - 1)];
  return std::atan2(u->Punkt1[1] - p.y, u->Punkt1[0] - p.x) * 180.0 / 3.141592653589793;
}

std::vector<std::string> LinieOpisuTypuPodpory(const Edytor& e, const TTypPodpory& t) {
  std::vector<std::string> l;
  switch (t.Rodzaj) {
    case kPodporaSztywna: {
      static const char* const nazwy[6] = {"X,", "Y,", "Z,", "Xx,", "Yy,", "Zz"};
      std::string s = "Sztywna ";
      for (int k = 0; k < 6; ++k)
        if (t.Stopnie[k]) s += nazwy[k];
      if (s.back() == ',') s.pop_back();
      l.push_back(s);
      break;
    }
    case kPodporaPodatna:
    case kPodporaLiniowa:
    case TRodzajPodpory::PodatnaLiniowaStara: {
      const bool liniowa = t.Rodzaj != kPodporaPodatna;
      static const char* const p[3] = {"cX=", "cY=", "cZ="};
      static const char* const o[3] = {"cXx=", "cYy=", "cZy="};
      l.push_back(std::string(liniowa ? "Podatna liniowo " : "Podatna ") + Sztywnosci(e, p, t.Sztywnosci) +
                  (liniowa ? "[kN/mm/mb]" : "[kN/mm]"));
      const std::string obroty = Sztywnosci(e, o, t.Sztywnosci + 3);
      if (!obroty.empty()) l.push_back(obroty + (liniowa ? "[kNm/°/mb]" : "[kNm/°]"));
      break;
    }
    case kPodporaSlup:
      if (t.GornaWysokosc > 0) {
        l.push_back("Słup nad płytą; " + Czesc(e, t.GornaWysokosc, t.GornyWymiarX, t.GornyWymiarY, t.GornyModul));
        l.push_back("Słup pod płytą; " + Czesc(e, t.DolnaWysokosc, t.DolnyWymiarX, t.DolnyWymiarY, t.DolnyModul));
      } else {
        l.push_back("Słup; " + Czesc(e, t.DolnaWysokosc, t.DolnyWymiarX, t.DolnyWymiarY, t.DolnyModul));
      }
      if (t.ModulC > 0)
        l.push_back("Fundament pod słupem; dx=" + L(e, t.FundamentX) + "m; dy=" + L(e, t.FundamentY) + "m; C=" + L(e, t.ModulC) +
                    "MPa/m");
      break;
    case kPodporaSciana:
    case kPodporaScianaDwuwarstwowa: {
      auto sciana = [&e](double h, double g, double E) { return "h=" + L(e, h) + "m; t=" + L(e, g) + "m; " + Material(e, E); };
      if (t.GornaWysokosc > 0) {
        l.push_back("Ściana nad płytą; " + sciana(t.GornaWysokosc, t.GornyWymiarX, t.GornyModul));
        l.push_back("Ściana pod płytą; " + sciana(t.DolnaWysokosc, t.DolnyWymiarX, t.DolnyModul));
      } else {
        l.push_back("Ściana; " + sciana(t.DolnaWysokosc, t.DolnyWymiarX, t.DolnyModul));
      }
      if (t.ModulC > 0) l.push_back("Fundament pod ścianą; s=" + L(e, t.FundamentX) + "m; C=" + L(e, t.ModulC) + "MPa/m");
      break;
    }
    default:
      l.push_back(t.Nazwa.Tekst());
      break;
  }
  return l;
}

void RysujOpisyPodpor(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc) {
  const TypPodporyNaSzkicu& p = e.Rysunek.PokazanyTypPodpory;
  if (!p.Pokaz || p.Typ < 1) return;
  const StanRysunku& s = e.Rysunek;
  const auto& pw = e.Widok.PunktyWezlow;
  UstawPioroSzkicu(e, c, 3, s.KolorCzerwony, ui::psSolid, 8, s.KolorCzerwony, 0, s.KolorTla, ui::bsClear);
  // With nodes picked, only the supports turned as the first picked one's
  // support is are marked.
  const bool wybor = !e.ZbiorWyboru.empty();
  double odniesienie = 0;
  if (wybor) {
    odniesienie = KatPodporyNaSzkicu(e, e.ZbiorWyboru.front());
    e.Podpory.KatOdniesieniaPodpory = odniesienie;
  }
  bool uzyty = false;
  for (const TPodpora& q : e.PodporyWezlow) {
    if (q.Typ != p.Typ && q.Typ2 != p.Typ) continue;
    uzyty = true;
    if (wybor && !(std::fabs(KatPodporyNaSzkicu(e, q.Wezel) - odniesienie) < 0.01)) continue;
    if (q.Wezel < 1 || static_cast<std::size_t>(q.Wezel) > pw.size() ||
        static_cast<std::size_t>(q.Wezel) > e.WidoczneWezly.size() || !e.WidoczneWezly[q.Wezel - 1])
      continue;
    const ui::TPoint w = pw[q.Wezel - 1];
    c.Rectangle(w.X - 5, w.Y - 5, w.X + 5, w.Y + 5);
  }
  if (!uzyty) PiszNaSzkicu(e, c, szerokosc, s.KolorCzerwony, "Nieużywany typ podpory", wysokosc / 2);
  if (p.DialogOtwarty && p.Typ == 1) PiszNaSzkicu(e, c, szerokosc, ui::RGB(0, 128, 0), "  Typ podpory nr 1  ", wysokosc);
  if (s.CelRysunku == 0) return;
  std::vector<TTypPodpory> typy;
  static_cast<void>(CzytajRekordy(e.Pliki().TYP, typy));  // read only: a damaged file gives its whole records
  if (static_cast<std::size_t>(p.Typ) > typy.size()) return;
  UstawPioroSzkicu(e, c, 1, s.KolorCzerwony, ui::psSolid, RozmiarCzcionki(s.IndeksCzcionkiOpisow),
                   s.Kolorowa ? s.KolorCzerwony : ui::clBlack, 0, s.KolorTla, ui::bsClear);
  int y = s.PoczatekRamkiY + 3;
  for (const std::string& l : LinieOpisuTypuPodpory(e, typy[static_cast<std::size_t>(p.Typ - 1)])) {
    c.TextOut(s.PoczatekRamkiX + 5, y, l);
    y += c.TextHeight(l);
  }
}

}  // namespace qd6::edytor
