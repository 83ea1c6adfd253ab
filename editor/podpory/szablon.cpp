#include "editor/podpory/szablon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "common/liczby.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/geometria.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "editor/podpory/podpory.h"
#include "platform/pliki.h"

namespace qd6::edytor {

std::string FolderBazySzablonow(const std::string& folderProgramu) {
  return (folderProgramu.empty() ? platform::ProgramFolder() : folderProgramu) + "/Baza_Szablonow";
}

StanPliku CzytajSzablon(const std::string& plik, std::vector<TPozycjaSzablonu>& s) {
  s.clear();
  const PlikZadania p(plik, sizeof(TPozycjaSzablonu));
  std::vector<TPozycjaSzablonu> v;
  const StanPliku st = p.CzytajWszystkie(v);
  if (st == StanPliku::Ok) s = std::move(v);
  return st;
}

StanPliku ZapiszSzablon(const std::string& plik, const std::vector<TPozycjaSzablonu>& s) {
  return PlikZadania(plik, sizeof(TPozycjaSzablonu)).ZapiszWszystkie(s);
}

namespace {

// The fields a support type and a base record share: those of the upper
// member (carried only when there is one), of the lower member, and of the
// footing (only when there is one). A round column has no size Y.
template <class T>
struct Para {
  T TTypPodpory::*typ;
  T TOpisSlupaSciany::*opis;
};
constexpr Para<std::uint8_t> kBajtyGorne[] = {{&TTypPodpory::GornyPrzegubGora, &TOpisSlupaSciany::GornyPrzegubGora},
                                              {&TTypPodpory::GornyOkragly, &TOpisSlupaSciany::GornyOkragly}};
constexpr Para<double> kLiczbyGorne[] = {{&TTypPodpory::GornyModul, &TOpisSlupaSciany::ModulGorny},
                                         {&TTypPodpory::GornaWysokosc, &TOpisSlupaSciany::WysokoscGorna},
                                         {&TTypPodpory::GornyWymiarX, &TOpisSlupaSciany::GornyX}};
constexpr Para<std::uint8_t> kBajtyDolne[] = {{&TTypPodpory::DolnyPrzegubGora, &TOpisSlupaSciany::DolnyPrzegubGora},
                                              {&TTypPodpory::DolnyPrzegubDol, &TOpisSlupaSciany::DolnyPrzegubDol},
                                              {&TTypPodpory::DolnyPodatnyZ, &TOpisSlupaSciany::PodatnyZ},
                                              {&TTypPodpory::DolnyOkragly, &TOpisSlupaSciany::DolnyOkragly}};
constexpr Para<double> kLiczbyDolne[] = {{&TTypPodpory::DolnyModul, &TOpisSlupaSciany::ModulDolny},
                                         {&TTypPodpory::DolnaWysokosc, &TOpisSlupaSciany::WysokoscDolna},
                                         {&TTypPodpory::DolnyWymiarX, &TOpisSlupaSciany::DolnyX},
                                         {&TTypPodpory::CiezarDolnego, &TOpisSlupaSciany::CiezarDolnego}};
constexpr Para<double> kLiczbyFundamentu[] = {{&TTypPodpory::ModulC, &TOpisSlupaSciany::ModulC},
                                              {&TTypPodpory::FundamentX, &TOpisSlupaSciany::FundamentX},
                                              {&TTypPodpory::FundamentY, &TOpisSlupaSciany::FundamentY}};

// Copies the shared fields into the type (doTypu) or into the record.
void Przenies(TTypPodpory& t, TOpisSlupaSciany& r, bool doTypu, bool nad, bool fundament) {
  const auto kopiuj = [&](const auto& pary) {
    for (const auto& p : pary) {
      if (doTypu) t.*p.typ = r.*p.opis;
      else r.*p.opis = t.*p.typ;
    }
  };
  if (nad) {
    kopiuj(kBajtyGorne);
    kopiuj(kLiczbyGorne);
    if (!t.GornyOkragly && !r.GornyOkragly) kopiuj(std::array{Para<double>{&TTypPodpory::GornyWymiarY, &TOpisSlupaSciany::GornyY}});
  }
  kopiuj(kBajtyDolne);
  kopiuj(kLiczbyDolne);
  if (!t.DolnyOkragly && !r.DolnyOkragly) kopiuj(std::array{Para<double>{&TTypPodpory::DolnyWymiarY, &TOpisSlupaSciany::DolnyY}});
  if (fundament) kopiuj(kLiczbyFundamentu);
}

}  // namespace

TTypPodpory TypZPozycji(const TOpisSlupaSciany& r, TypModeluZadania model) {
  TTypPodpory t{};
  t.Nazwa.Ustaw(r.Opis.Tekst());
  t.Rodzaj = r.Slup ? kPodporaSlup : kPodporaSciana;
  TOpisSlupaSciany z = r;
  Przenies(t, z, true, r.Nad != 0, r.Fundament != 0);
  // Without a footing the column and wall dialogs keep the stiffness
  // reduction where the footing's size would be.
  if (!r.Fundament) t.FundamentX = r.Redukcja > 0 ? r.Redukcja : 1;
  t.PogrubieniePlyty = r.Pogrubic3x ? 1 : 2;
  if (r.Slup) UstawStopnieSlupa(t, model);
  else UstawStopnieSciany(t, model);
  return t;
}

int IndeksKlasyBetonu(const Edytor& e, double modul, bool mur) {
  const int n = e.Beton.BetonWgEN ? 14 : 9;
  const int k = KlasaBetonuZModulu(e, modul, 10);
  if (k > 0) return k - 1;
  return mur ? n + 1 : n;
}

TOpisSlupaSciany TypNaPozycjeSzablonu(const Edytor& e, const TTypPodpory& t) {
  TOpisSlupaSciany r{};
  r.Opis.Ustaw(t.Nazwa.Tekst());
  r.Slup = t.Rodzaj == kPodporaSlup ? 1 : 0;
  r.Nad = t.GornyModul > 0 ? 1 : 0;
  r.Fundament = t.ModulC > 0 ? 1 : 0;
  TTypPodpory z = t;
  Przenies(z, r, false, r.Nad != 0, r.Fundament != 0);
  r.Redukcja = r.Fundament ? 1 : t.FundamentX > 0 ? t.FundamentX : 1;
  r.Pogrubic3x = t.PogrubieniePlyty == 1 ? 1 : 0;
  r.IndeksGorny = IndeksKlasyBetonu(e, t.GornyModul, false);
  r.IndeksDolny = IndeksKlasyBetonu(e, t.DolnyModul, t.DolnyPrzegubGora && t.DolnyPrzegubDol);
  return r;
}

std::string PlikOpisuSzablonu(const std::string& nazwa, const std::string& folderProgramu) {
  // The list names the files in the Windows form, a drive's path whole.
  const std::string n = platform::FromWindowsPath(nazwa);
  if (n.find(":/") != std::string::npos) return n;
  return FolderBazyPodpor(folderProgramu) + (n.rfind('/', 0) == 0 ? "" : "/") + n;
}

namespace {

// The next field of a line (blanks before it dropped), taken off the line.
std::string Pole(std::string& w) {
  const std::size_t a = w.find_first_not_of(' ');
  if (a == std::string::npos) {
    w.clear();
    return {};
  }
  const std::size_t b = w.find(' ', a);
  std::string p = w.substr(a, b == std::string::npos ? std::string::npos : b - a);
  w = b == std::string::npos ? std::string() : w.substr(b);
  return p;
}

std::string BezBlankowNaPoczatku(const std::string& w) {
  const std::size_t a = w.find_first_not_of(' ');
  return a == std::string::npos ? std::string() : w.substr(a);
}

}  // namespace

std::vector<TPozycjaSzablonu> SzablonZTekstu(const Edytor& e, const std::vector<std::string>& wiersze,
                                             const std::string& folderProgramu) {
  std::vector<TPozycjaSzablonu> s;
  for (std::size_t i = 1; i < wiersze.size(); ++i) {
    std::string w = wiersze[i];
    if (w.find_first_not_of(' ') == std::string::npos) continue;
    TPozycjaSzablonu p{};
    p.X = TekstNaLiczbe(e.Liczby, Pole(w));
    p.Y = TekstNaLiczbe(e.Liczby, Pole(w));
    w = BezBlankowNaPoczatku(w);
    std::string nazwa;
    if (w.rfind("- ", 0) == 0) {
      // A column: the two dashes, the angle, then the file.
      p.Rodzaj = kPozycjaSlup;
      const std::size_t druga = w.find('-', 1);
      w = druga == std::string::npos ? std::string() : w.substr(druga + 1);
      p.Kat = TekstNaLiczbe(e.Liczby, Pole(w));
      nazwa = BezBlankowNaPoczatku(w);
    } else {
      p.Rodzaj = kPozycjaSciana;
      p.Xk = TekstNaLiczbe(e.Liczby, Pole(w));
      p.Yk = TekstNaLiczbe(e.Liczby, Pole(w));
      const std::size_t kreska = w.find('-');
      nazwa = BezBlankowNaPoczatku(kreska == std::string::npos ? std::string() : w.substr(kreska + 1));
    }
    while (!nazwa.empty() && (nazwa.back() == ' ' || nazwa.back() == '\r')) nazwa.pop_back();
    const std::string plik = PlikOpisuSzablonu(nazwa, folderProgramu);
    const StanPliku st = CzytajOpisPodpory(plik, p.Opis);
    if (st == StanPliku::Brak) {
      KomunikatEdytora(e, "UWAGA", "Nie ma pliku", plik, "OK");
      break;
    }
    if (st != StanPliku::Ok) {
      KomunikatEdytora(e, "UWAGA", "Stara postać pliku", plik, "OK");
      break;
    }
    if (p.Rodzaj == kPozycjaSlup && p.Opis.Slup == 0) {
      KomunikatEdytora(e, "UWAGA", "To nie jest słup", plik, "OK");
      break;
    }
    if (p.Rodzaj == kPozycjaSciana && p.Opis.Slup != 0) {
      KomunikatEdytora(e, "UWAGA", "To nie jest ściana", plik, "OK");
      break;
    }
    s.push_back(p);
  }
  return s;
}

namespace {

constexpr int kZ = 2, kXX = 3, kYY = 4;

// The model's node nearest to (x, y) in plan within d, or 0.
std::int32_t NajblizszyWezel(const Edytor& e, double x, double y, double d) {
  std::int32_t best = 0;
  double bd = 0;
  for (std::int32_t w = 1; w <= e.LiczbaWezlow(); ++w) {
    if (!WezelObecny(e, w)) continue;
    const TWezel& p = e.WspolrzedneWezlow[w - 1];
    const double r = std::hypot(p.x - x, p.y - y);
    if (best == 0 || r < bd) best = w, bd = r;
  }
  return best != 0 && bd <= d + 1e-9 ? best : 0;
}

// The nodes of a wall line from node a to node b: those within d of the
// line in plan and between its ends (1 mm either way), moved onto it and
// in order from a.
std::vector<std::int32_t> WezlyNaLiniiSciany(Edytor& e, std::int32_t a, std::int32_t b, double d) {
  const TWezel pa = e.WspolrzedneWezlow[a - 1], pb = e.WspolrzedneWezlow[b - 1];
  const double l = std::hypot(pb.x - pa.x, pb.y - pa.y);
  std::vector<std::pair<double, std::int32_t>> na;
  if (l <= 0) return {a};
  for (std::int32_t w = 1; w <= e.LiczbaWezlow(); ++w) {
    if (!WezelObecny(e, w)) continue;
    TWezel& p = e.WspolrzedneWezlow[w - 1];
    const PolozenieWPlanie q = PolozenieNaOdcinku(pa.x, pa.y, pb.x, pb.y, p.x, p.y);
    if (std::fabs(q.Odsuniecie) > d + 1e-9 || !q.Wewnatrz) continue;
    p.x = pa.x + q.Wzdluz * (pb.x - pa.x) / l, p.y = pa.y + q.Wzdluz * (pb.y - pa.y) / l;
    na.push_back({q.Wzdluz, w});
  }
  std::sort(na.begin(), na.end());
  std::vector<std::int32_t> wezly;
  for (const auto& [s, w] : na) wezly.push_back(w);
  return wezly;
}

// A column marked "Pogrubić 3x": the plane elements round the node all take
// the group of three times the smallest thickness among them.
bool PogrubPlyteWokol(Edytor& e, std::int32_t w, std::vector<TGrubosc>& grupy) {
  std::vector<TElementPlaski*> wokol;
  double h = 0;
  for (TElementPlaski& el : e.ElementyPlaskie) {
    if (el.Wezly[0] <= 0 || std::find(std::begin(el.Wezly), std::end(el.Wezly), w) == std::end(el.Wezly)) continue;
    wokol.push_back(&el);
    if (el.Grubosc >= 1 && el.Grubosc <= grupy.size() && (h == 0 || grupy[el.Grubosc - 1].h < h))
      h = grupy[el.Grubosc - 1].h;
  }
  if (wokol.empty() || h <= 0) return false;
  const std::uint8_t g = GrupaGrubosci(grupy, 3 * h);
  for (TElementPlaski* el : wokol) el->Grubosc = g;
  return true;
}

// A column's support at node w of type t: Z held, and the rotations too
// unless the column is hinged at the slab with nothing above it.
void PodporaSlupa(Edytor& e, std::int32_t w, const TTypPodpory& typ, std::uint8_t t) {
  TPodpora r{};
  r.Wezel = w;
  r.Typ = t;
  r.Stopnie[kZ] = 1;
  if (typ.GornaWysokosc != 0 || typ.DolnyPrzegubGora == 0) r.Stopnie[kXX] = r.Stopnie[kYY] = 1;
  for (TPodpora& p : e.PodporyWezlow)
    if (p.Wezel == w) {
      p = r;
      return;
    }
  e.PodporyWezlow.push_back(r);
}

// A wall's supports along its nodes in order, all with the wall's one
// direction (from its second end to its first). At an inner node on the
// slab's outline the wall breaks: the link towards the neighbour off the
// outline goes. A node that already has a support of a type keeps it and
// takes the wall as its second (byte 21, the links at 12 and 16, no
// rotations held); one without a type is replaced.
void PodporySciany(Edytor& e, const std::vector<std::int32_t>& wezly, const TTypPodpory& typ, std::uint8_t t,
                   const std::vector<std::uint8_t>& naObrysie) {
  const std::size_t n = wezly.size();
  const TWezel& a = e.WspolrzedneWezlow[wezly.front() - 1];
  const TWezel& b = e.WspolrzedneWezlow[wezly.back() - 1];
  const float kat = static_cast<float>(std::atan2(a.y - b.y, a.x - b.x) * 180 / std::numbers::pi);
  const auto obrys = [&](std::int32_t w) { return w >= 0 && static_cast<std::size_t>(w) < naObrysie.size() && naObrysie[w]; };
  for (std::size_t i = 0; i < n; ++i) {
    const std::int32_t w = wezly[i];
    TPodpora r{};
    r.Wezel = w;
    r.Scienna = 1;
    r.Kat = kat;
    r.Stopnie[kZ] = 1;
    if (typ.GornaWysokosc != 0 || typ.DolnyPrzegubGora == 0) r.Stopnie[kXX] = 1;
    std::int32_t poprz = i > 0 ? wezly[i - 1] : 0, nast = i + 1 < n ? wezly[i + 1] : 0;
    if (poprz && nast && obrys(w)) {
      if (!obrys(nast)) poprz = 0;
      else if (!obrys(poprz)) nast = 0;
    }
    r.Wezly[0] = poprz;
    r.Wezly[1] = nast;
    bool byla = false;
    for (TPodpora& p : e.PodporyWezlow) {
      if (p.Wezel != w) continue;
      byla = true;
      if (p.Typ != 0) {
        p.Scienna = 1;
        p.Typ2 = t;
        p.Wezly[2] = poprz;
        p.Wezly[3] = nast;
        p.Stopnie[kXX] = p.Stopnie[kYY] = 0;
      } else {
        p = r;
        p.Typ = t;
      }
    }
    if (!byla) {
      r.Typ = t;
      e.PodporyWezlow.push_back(r);
    }
  }
}

}  // namespace

WynikSzablonu ZadajPodporySzablonu(Edytor& e, const std::vector<TPozycjaSzablonu>& s, double odchylka) {
  WynikSzablonu wynik;
  const TypModeluZadania model = e.TypModelu();
  std::vector<TUkladWezla> uklady;
  if (e.Pliki().KIW.Istnieje()) static_cast<void>(OdczytUdany(e, e.Pliki().KIW, e.Pliki().KIW.CzytajWszystkie(uklady)));  // after its message the whole records go on
  std::vector<TGrubosc> grupy;
  if (e.Pliki().GRU.Istnieje()) static_cast<void>(OdczytUdany(e, e.Pliki().GRU, e.Pliki().GRU.CzytajWszystkie(grupy)));  // after its message the whole records go on
  std::vector<std::uint8_t> naObrysie, elementow;
  ObrysPlyty(e, naObrysie, elementow);
  bool noweUklady = false, pogrubiono = false;
  KrokPrzed(e);
  for (const TPozycjaSzablonu& p : s) {
    std::int32_t w = 0;
    std::vector<std::int32_t> wezly;
    if (p.Rodzaj == kPozycjaSlup) {
      w = NajblizszyWezel(e, p.X, p.Y, odchylka);
      if (w == 0) {
        ++wynik.OpuszczoneSlupy;
        continue;
      }
      e.WspolrzedneWezlow[w - 1].x = p.X;
      e.WspolrzedneWezlow[w - 1].y = p.Y;
    } else {
      const std::int32_t a = NajblizszyWezel(e, p.X, p.Y, odchylka);
      const std::int32_t b = NajblizszyWezel(e, p.Xk, p.Yk, odchylka);
      if (a == 0 || b == 0 || a == b) {
        ++wynik.OpuszczoneSciany;
        continue;
      }
      e.WspolrzedneWezlow[a - 1].x = p.X, e.WspolrzedneWezlow[a - 1].y = p.Y;
      e.WspolrzedneWezlow[b - 1].x = p.Xk, e.WspolrzedneWezlow[b - 1].y = p.Yk;
      wezly = WezlyNaLiniiSciany(e, a, b, odchylka);
    }
    std::string prompt;
    const TTypPodpory typ = TypZPozycji(p.Opis, model);
    if (!PrzyjmijTypPodpory(e, typ, prompt)) continue;
    const auto t = static_cast<std::uint8_t>(e.NumerTypuPodpory);
    if (p.Rodzaj == kPozycjaSlup) {
      if (typ.PogrubieniePlyty == 1 && PogrubPlyteWokol(e, w, grupy)) pogrubiono = true;
      PodporaSlupa(e, w, typ, t);
      if (p.Kat != 0) {
        // A turned column: the node's system turned by the angle about Z.
        std::erase_if(uklady, [w](const TUkladWezla& u) { return u.Wezel == w; });
        TUkladWezla u{};
        u.Wezel = w;
        u.Rodzaj = RodzajUkladuWezla::Katy;
        u.KatZ = static_cast<float>(p.Kat);
        uklady.push_back(u);
        noweUklady = true;
      }
    } else {
      PodporySciany(e, wezly, typ, t, naObrysie);
    }
  }
  ZapiszWezly(e);
  if (noweUklady) static_cast<void>(ZapisUdany(e, e.Pliki().KIW, e.Pliki().KIW.ZapiszWszystkie(uklady)));  // its message is shown
  if (pogrubiono) {
    static_cast<void>(ZapisUdany(e, e.Pliki().GRU, e.Pliki().GRU.ZapiszWszystkie(grupy)));  // its message is shown
    e.LiczbaGrubosci = static_cast<std::int32_t>(grupy.size());
    ZapiszPlaskie(e);
  }
  ZapiszPodporyIKrok(e);
  if (wynik.OpuszczoneSlupy > 0 || wynik.OpuszczoneSciany > 0) {
    const std::string slupy = "Liczba opuszczonych słupów: " + std::to_string(wynik.OpuszczoneSlupy);
    const std::string sciany = "Liczba opuszczonych ścian: " + std::to_string(wynik.OpuszczoneSciany);
    if (wynik.OpuszczoneSciany == 0) KomunikatEdytora(e, "UWAGA", slupy, "", "OK");
    else if (wynik.OpuszczoneSlupy == 0) KomunikatEdytora(e, "UWAGA", sciany, "", "OK");
    else KomunikatEdytora(e, "UWAGA", slupy, sciany, "OK");
  }
  return wynik;
}

PolozenieWPlanie PolozenieNaOdcinku(double x1, double y1, double x2, double y2, double x, double y) {
  const double dx = x2 - x1, dy = y2 - y1, l = std::hypot(dx, dy);
  if (l <= 0) return {0, std::hypot(x - x1, y - y1), false};
  const double ux = dx / l, uy = dy / l;
  const double s = (x - x1) * ux + (y - y1) * uy;
  return {s, -(x - x1) * uy + (y - y1) * ux, s >= -0.001 && s <= l + 0.001};
}

std::vector<std::uint8_t> TypyScianNaOdcinku(const Edytor& e, const std::vector<TTypPodpory>& typy, const TPunkt3& a,
                                             const TPunkt3& b, double tolerancja) {
  auto sciana = [&](std::uint8_t t) {
    return t >= 1 && t <= typy.size() &&
           (typy[t - 1].Rodzaj == kPodporaSciana || typy[t - 1].Rodzaj == kPodporaScianaDwuwarstwowa);
  };
  std::vector<std::uint8_t> wynik;
  for (const TPodpora& p : e.PodporyWezlow) {
    if (!p.Scienna || p.Wezel < 1 || p.Wezel > e.LiczbaWezlow() ||
        static_cast<std::size_t>(p.Wezel) > e.WspolrzedneWezlow.size())
      continue;
    const TWezel& w = e.WspolrzedneWezlow[p.Wezel - 1];
    const PolozenieWPlanie q = PolozenieNaOdcinku(a.x, a.y, b.x, b.y, w.x, w.y);
    if (!q.Wewnatrz || std::fabs(q.Odsuniecie) >= tolerancja) continue;
    // A wall through a column node keeps its wall type second.
    wynik.push_back(sciana(p.Typ) ? p.Typ : p.Typ2);
  }
  return wynik;
}

}  // namespace qd6::edytor
