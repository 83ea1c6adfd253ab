#include "editor/okno/podpory/lista_podloza.h"

#include <algorithm>

#include "common/liczby.h"
#include "common/typ_modelu.h"
#include "editor/edytor.h"

namespace qd6::edytor {

namespace {

const char kKreska[] = "  ------------------------";
const char kKreskaWinklera[] = "  ---------------------------";

class Budowa {
 public:
  Budowa(const Edytor& e, ListaParametrowPodloza& l, int miejsca) : e_(e), l_(l), miejsca_(miejsca) {}
  std::string Liczba(double v) const { return FormatujLiczbe(e_.Liczby, miejsca_, v); }
  static std::string Wartosc(const Edytor& e, double v) { return FormatujWartosc(e.Liczby, 0, 4, 4, v); }
  void Wiersz(std::vector<std::string> w) {
    l_.Wiersze.push_back(std::move(w));
    l_.Linie.push_back(false);
  }
  void Linia(const std::string& t) {
    l_.Wiersze.push_back({t});
    l_.Linie.push_back(true);
  }
  void Linie(const std::vector<std::string>& t) {
    for (const std::string& s : t) Linia(s);
  }

 private:
  const Edytor& e_;
  ListaParametrowPodloza& l_;
  int miejsca_;
};

std::string Jednostronne(const Edytor& e, const TPodloze& t) { return " Jednostronne = " + Budowa::Wartosc(e, t.GranicaOdrywania) + " kPa"; }
std::string GoraDol(const Edytor& e, const TPodloze& t) {
  return "  Góra/dół= " + Budowa::Wartosc(e, t.GranicaOdrywania) + "/" + Budowa::Wartosc(e, t.GranicaNosnosci) + " kPa";
}

// The notes of a description's limits: the top-and-bottom one wins over
// the one-sided one.
std::vector<std::string> NotatkiGranic(const Edytor& e, const TPodloze& t) {
  if (t.Ograniczone) return {GoraDol(e, t)};
  if (t.Jednostronne) return {Jednostronne(e, t)};
  return {};
}

// Layered subsoil: a row a layer, the sets apart by a dashed line, each set
// opened by its excavation depth and stress ratio.
void Warstwowe(const Edytor& e, ListaParametrowPodloza& l, Budowa& b, const std::vector<TPodloze>& tgr, bool powloka) {
  l.Tytul = "Podłoże uwarstwione";
  l.Naglowki = powloka ? std::vector<std::string>{"Nr", "w", "[MPa]", "ni", "[m]", "styczny", "[kN/m^3]", "Opis"}
                       : std::vector<std::string>{"Nr", " w ", " [MPa] ", " ni ", " [m] ", " [kN/m^3] ", " Opis"};
  auto otwarcie = [&b, &e](const TPodloze& t) {
    b.Linia("  Głebokość wykopu: " + Budowa::Wartosc(e, t.Wartosc80) + " m");
    b.Linia("  Stosunek naprężeń: " + Budowa::Wartosc(e, t.Wartosc64));
  };
  std::vector<std::string> oczekujace;
  int warstwa = 0;
  for (std::size_t i = 0; i < tgr.size(); ++i) {
    const TPodloze& t = tgr[i];
    if (i == 0) {
      otwarcie(t);
    } else if (t.Numer != tgr[i - 1].Numer) {
      b.Linie(oczekujace);
      b.Linia(kKreska);
      if (i + 1 < tgr.size()) otwarcie(t);
      warstwa = 0;
    }
    ++warstwa;
    std::vector<std::string> w{std::to_string(t.Numer), std::to_string(warstwa), b.Liczba(t.C), b.Liczba(t.Wartosc52),
                               b.Liczba(t.Wartosc56)};
    if (powloka) w.push_back(b.Liczba(t.Wartosc68));
    w.push_back(b.Liczba(t.CiezarObjetosciowy));
    w.push_back(" " + t.Opis.Tekst());
    b.Wiersz(std::move(w));
    std::vector<std::string> notatki = NotatkiGranic(e, t);
    if (powloka && t.Wartosc80 > 0) notatki.push_back(" Z tarciem: mi= " + Budowa::Wartosc(e, t.Wartosc80));
    if (!notatki.empty()) oczekujace = std::move(notatki);
  }
  if (tgr.empty()) return;
  b.Linie(oczekujace);
  b.Linia(kKreska);
}

void Jednorodne(const Edytor& e, ListaParametrowPodloza& l, Budowa& b, const std::vector<TPodloze>& tgr) {
  l.Tytul = "Podłoże jednorodne";
  l.Naglowki = {"Nr", "[MPa]", "ni", "[kN/m3]", "Opis"};
  if (tgr.empty()) return;
  const TPodloze& t = tgr.front();
  b.Wiersz({"1", b.Liczba(t.C), b.Liczba(t.Wartosc52), b.Liczba(t.CiezarObjetosciowy), " " + t.Opis.Tekst()});
  if (t.Jednostronne) b.Linia(Jednostronne(e, t));
  if (t.Ograniczone) b.Linia(GoraDol(e, t));
}

void Winklera(const Edytor& e, ListaParametrowPodloza& l, Budowa& b, const std::vector<TPodloze>& tgr, TypModeluZadania typ,
              bool tylkoPrety, bool tarcze, bool en) {
  l.Tytul = "Podłoże Winklera [MPa/m]";
  const bool przestrzenne = typ == TypModeluZadania::Rama3D || (typ == TypModeluZadania::Powloka && tylkoPrety);
  // The bar descriptions are those with a modulus at 56; a shell built of
  // walls heads them as edges all the same.
  const bool typyPretow =
      przestrzenne && std::any_of(tgr.begin(), tgr.end(), [](const TPodloze& t) { return t.Wartosc56 > 0; });
  const bool prety = typyPretow && !(typ == TypModeluZadania::Powloka && tarcze);
  const bool jedna = !typyPretow && (typ == TypModeluZadania::Ruszt || typ == TypModeluZadania::Plyta);
  if (prety) l.Naglowki = {"Nr", " Cx` ", " Cy` ", " Cz` ", " Opis"};
  else if (jedna) l.Naglowki = {"Nr", " C ", " Opis"};
  else l.Naglowki = {"Nr", " C-N ", " C-T ", " Opis"};
  std::vector<std::size_t> typy;
  for (std::size_t i = 0; i < tgr.size(); ++i)
    if ((tgr[i].Wartosc56 > 0) == typyPretow) typy.push_back(i);
  const bool wspolne = std::all_of(typy.begin(), typy.end(), [&](std::size_t i) {
    return tgr[i].GranicaOdrywania == tgr[typy[0]].GranicaOdrywania &&
           tgr[i].GranicaNosnosci == tgr[typy[0]].GranicaNosnosci;
  });
  for (std::size_t i : typy) {
    const TPodloze& t = tgr[i];
    std::vector<std::string> w{std::to_string(i + 1)};
    if (prety) {
      const float srodek = en ? t.Wartosc56 : t.C, ostatni = en ? t.C : t.Wartosc56;
      w.insert(w.end(), {b.Liczba(t.Wartosc52), b.Liczba(srodek), b.Liczba(ostatni)});
    } else {
      w.push_back(b.Liczba(t.C));
      if (!jedna) w.push_back(b.Liczba(t.Wartosc52));
    }
    w.push_back(" " + t.Opis.Tekst());
    b.Wiersz(std::move(w));
    if (!wspolne && (t.Jednostronne || t.Ograniczone)) {
      if (t.Jednostronne) b.Linia(Jednostronne(e, t));
      if (t.Ograniczone) b.Linia(GoraDol(e, t));
      b.Linia(kKreskaWinklera);
    }
  }
  if (wspolne && !typy.empty()) {
    const TPodloze& t = tgr[typy[0]];
    if (t.Jednostronne) b.Linia(Jednostronne(e, t));
    if (t.Ograniczone) b.Linia(GoraDol(e, t));
  }
  // What the moduli mean.
  if (typ == TypModeluZadania::BelkaProsta || typ == TypModeluZadania::RamaPlaska) {
    b.Linie({kKreskaWinklera, "  C-N - prostopadle do pręta", "  C-T - stycznie do pręta"});
  } else if (typ == TypModeluZadania::Rama3D || (typ == TypModeluZadania::Powloka && prety)) {
    b.Linie({kKreskaWinklera, "  Cx` - w kierunku osiowym pręta", "  Cy`,Cz` - w kierunkach prostopadłych"});
  } else if (typ == TypModeluZadania::OsiowaSymetria || typ == TypModeluZadania::Tarcza ||
             (typ == TypModeluZadania::Powloka && tarcze)) {
    b.Linie({kKreskaWinklera, "  C-N - prostopadle do krawędzi", "  C-T - stycznie do krawędzi"});
  } else if (typ == TypModeluZadania::Powloka) {
    const bool zielona = !typy.empty() && tgr[typy[0]].Wartosc64 != 0;
    b.Linie({kKreskaWinklera, zielona ? "  Do zielonej strony" : "  Do żółtej strony",
             "  C-N - prostopadle do powłoki", "  C-T - stycznie do powłoki"});
  }
}

}  // namespace

ListaParametrowPodloza ParametryPodloza(Edytor& e, const std::vector<TPodloze>& tgr, bool tylkoPrety) {
  ListaParametrowPodloza l;
  Budowa b(e, l, e.Naglowek().MiejscaListy);
  const TypModeluZadania typ = e.TypModelu();
  switch (e.Naglowek().RodzajPodloza) {
    case 1:
      Warstwowe(e, l, b, tgr, typ == TypModeluZadania::Powloka);
      break;
    case 2:
      Jednorodne(e, l, b, tgr);
      break;
    case 3:
      Winklera(e, l, b, tgr, typ, tylkoPrety, e.Naglowek().TylkoTarcza != 0, e.Materialy.UkladWspEN);
      break;
    default:
      break;
  }
  return l;
}

ListaParametrowPodloza ElementyNaPodlozu(Edytor& e, const std::vector<TPodloze>& tgr,
                                        const std::vector<TPodlozeElementu>& egr,
                                        const std::vector<std::int32_t>& wybrane, bool prety, bool wezly) {
  ListaParametrowPodloza l;
  l.Tytul = "Podłoże";
  Budowa b(e, l, e.Naglowek().MiejscaListy);
  const std::uint8_t rodzaj = e.Naglowek().RodzajPodloza;
  const bool styczne = std::any_of(tgr.begin(), tgr.end(), [](const TPodloze& t) { return t.Wartosc52 > 0; });
  if (rodzaj == 1) l.Naglowki = {"Nr", " Nr "};
  else if (rodzaj == 3 && styczne) l.Naglowki = {"Nr", " MPa/m ", " MPa/m "};
  else if (rodzaj == 3) l.Naglowki = {"Nr", " MPa/m "};
  if (rodzaj != 1 && rodzaj != 3) return l;
  for (std::int32_t n : wybrane) {
    const auto g = std::find_if(egr.begin(), egr.end(), [&](const TPodlozeElementu& r) {
      if (wezly) return r.Wezel1 == n || r.Wezel2 == n;
      return r.Element == n && (r.Wezel1 > 0) == prety;
    });
    if (g == egr.end()) continue;
    std::vector<std::string> w{std::to_string(wezly ? g->Element : n)};
    if (rodzaj == 1) {
      w.push_back(std::to_string(g->Opis));
    } else {
      if (g->Opis < 1 || g->Opis > tgr.size()) continue;
      const TPodloze& t = tgr[g->Opis - 1];
      w.push_back(b.Liczba(t.C));
      if (styczne) w.push_back(b.Liczba(t.Wartosc52));
    }
    b.Wiersz(std::move(w));
  }
  return l;
}

}  // namespace qd6::edytor
