// The picks of the capacity list and of the steel and timber members: in frames
// a segment between two nodes picks the chain of bars along it (the chain
// starts at the first picked node), an arc through three nodes the chain
// along the arc, and clicks on bars pick them one by one; in trusses, and wherever "Okno" is the method in hand, a dragged
// window picks the bars inside it.
#include <algorithm>
#include <array>
#include <optional>

#include "results/czytanie_zadania.h"
#include "results/listy/lista_nosnosci.h"
#include "results/listy/otwieracze.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/wymiarowanie/stal_drewno_okna.h"
#include "results/przebiegi.h"
#include "results/widok.h"
#include "results/wybor_luku.h"

namespace qd6::wyniki {

std::int32_t PretWskazany(const Wyniki& w, int x, int y);

namespace {

// The picks that take the member's tools: the capacity list, the steel and
// timber members, the member of the critical forces and the RC beam handed
// to the member calculator.
bool WyborCzlonu(WyborWymiarowania w) {
  return w == WyborWymiarowania::ListaNosnosci || w == WyborWymiarowania::ElementDrewna ||
         w == WyborWymiarowania::ElementStali || w == WyborWymiarowania::SilaKrytyczna ||
         w == WyborWymiarowania::BelkaZelbetowa;
}

// The read-outs of bars (steel classes, timber data): they take the window,
// the segment and the arc too, and gather what each of them picks until
// "Zakończ" places the labels.
bool WyborOdczytu(WyborWymiarowania w) {
  return w == WyborWymiarowania::KlasyStali || w == WyborWymiarowania::DaneDrewna;
}

// The bars added to the picked ones, each once.
void Dolacz(std::vector<std::int32_t>& wybrane, const std::vector<std::int32_t>& prety) {
  for (std::int32_t n : prety)
    if (std::find(wybrane.begin(), wybrane.end(), n) == wybrane.end()) wybrane.push_back(n);
}

// The bars of a window put in chain order: from a bar end that no other
// picked bar meets, each next bar the one meeting the chain's far node.
// Bars that do not continue the chain are left out.
std::vector<std::int32_t> LancuchZOkna(const Wyniki& w, const std::vector<std::int32_t>& prety,
                                       std::int32_t& poczatek) {
  poczatek = 0;
  if (prety.empty()) return {};
  auto pret = [&w](std::int32_t n) -> const TPret& { return w.ElementyPretowe[static_cast<std::size_t>(n - 1)]; };
  auto ile = [&](std::int32_t wezel) {
    return std::count_if(prety.begin(), prety.end(), [&](std::int32_t n) {
      return pret(n).Wezel1 == wezel || pret(n).Wezel2 == wezel;
    });
  };
  // The first free end of the bars in their order; a closed ring starts at
  // the first bar's first node.
  std::int32_t pierwszy = prety.front(), wezel = pret(prety.front()).Wezel1;
  for (std::int32_t n : prety) {
    if (ile(pret(n).Wezel1) == 1) {
      pierwszy = n, wezel = pret(n).Wezel1;
      break;
    }
    if (ile(pret(n).Wezel2) == 1) {
      pierwszy = n, wezel = pret(n).Wezel2;
      break;
    }
  }
  poczatek = wezel;
  std::vector<std::int32_t> lancuch{pierwszy};
  std::vector<bool> uzyty(prety.size(), false);
  uzyty[static_cast<std::size_t>(std::find(prety.begin(), prety.end(), pierwszy) - prety.begin())] = true;
  wezel = pret(pierwszy).Wezel1 == wezel ? pret(pierwszy).Wezel2 : pret(pierwszy).Wezel1;
  for (bool dalej = true; dalej;) {
    dalej = false;
    for (std::size_t i = 0; i < prety.size(); ++i) {
      if (uzyty[i]) continue;
      const TPret& p = pret(prety[i]);
      if (p.Wezel1 != wezel && p.Wezel2 != wezel) continue;
      uzyty[i] = true;
      lancuch.push_back(prety[i]);
      wezel = p.Wezel1 == wezel ? p.Wezel2 : p.Wezel1;
      dalej = true;
      break;
    }
  }
  return lancuch;
}

}  // namespace

void WymiarowanieOkna::WyborListyNosnosci() {
  Wyniki& w = w_;
  MenuWymiarowania& m = Okno.MenuWym;
  m.WezlyListyNosnosci.clear();
  w.WarstwyPretow.Wybor.PunktyGumki.clear();
  m.PoczatekListyNosnosci = 0;
  m.CiagnieOknoListy = false;
  // Frames are picked along a segment, other models by a window; a timber
  // member along a segment in shells too.
  const TypModeluZadania t = w.TypModelu();
  // The member of the critical forces is picked along a segment in every
  // bar model; a steel or timber member along a segment in beams, frames,
  // grillages and shells, by a window in trusses.
  // The RC beam goes along a segment in every model, as the critical
  // forces' member does.
  const bool krytyczna = m.Wybor == WyborWymiarowania::SilaKrytyczna || m.Wybor == WyborWymiarowania::BelkaZelbetowa;
  const bool odczyt = WyborOdczytu(m.Wybor);
  const bool lista = m.Wybor == WyborWymiarowania::ListaNosnosci;
  const bool drewno =
      m.Wybor == WyborWymiarowania::ElementDrewna || m.Wybor == WyborWymiarowania::ElementStali || krytyczna;
  const bool rama = krytyczna || (t >= TypModeluZadania::BelkaProsta && t <= TypModeluZadania::Rama3D) ||
                    (drewno && t == TypModeluZadania::Powloka);
  w.Rysunek.Metoda = rama && !odczyt ? MetodaWyboru::Odcinek : MetodaWyboru::Okno;
  if (drewno) {
    // A member offers its one tool: the segment with its tolerance, or the
    // window; and the end of the pick.
    Okno.PokazMenuWyboru(false);
    Okno.OdcinekWybor.SetVisible(rama);
    Okno.OdchylkaWybor.SetVisible(rama);
    Okno.OknoWybor.SetVisible(!rama);
    Okno.ZakonczWybor.SetVisible(true);
  } else if (lista && rama) {
    // The capacity list of beams, frames and grillages goes along a
    // segment or an arc: those two, the tolerance and the end.
    Okno.PokazMenuWyboru(false);
    for (ui::MenuItem* i : {&Okno.OdcinekWybor, &Okno.OdchylkaWybor, &Okno.ZakonczWybor}) i->SetVisible(true);
  } else {
    // The read-outs start with the window, the capacity list of the other
    // models too; the segment, the arc and the window are offered, the
    // polyline, the polygon and the plane, which these picks do not take,
    // are not.
    Okno.PokazMenuWyboru(true);
    for (ui::MenuItem* i : {&Okno.LamanaWybor, &Okno.WielokatWybor, &Okno.PlaszczWybor}) i->SetVisible(false);
  }
  Okno.SpeedButtonZakoncz.SetVisible(true);
  Okno.OdcinekWybor.SetChecked(rama && !odczyt);
  Okno.OknoWybor.SetChecked(!rama || odczyt);
  Okno.LamanaWybor.SetChecked(false);
  // Frames also pick along an arc through three nodes; the method items
  // switch the tool while this pick runs.
  Okno.LukWybor.SetCaption("Łukiem");
  Okno.LukWybor.SetVisible(!drewno && ((lista && rama) || ((rama || odczyt) && t != TypModeluZadania::BelkaProsta)));
  Okno.LukWybor.SetChecked(false);
  auto narzedzie = [this](ui::MenuItem& wybrane) {
    if (!WyborCzlonu(Okno.MenuWym.Wybor) && !WyborOdczytu(Okno.MenuWym.Wybor)) return;
    Okno.MenuWym.WezlyListyNosnosci.clear();
    w_.WarstwyPretow.Wybor.PunktyGumki.clear();
    Okno.MenuWym.CiagnieOknoListy = false;
    for (ui::MenuItem* i : {&Okno.OdcinekWybor, &Okno.LukWybor, &Okno.OknoWybor}) i->SetChecked(i == &wybrane);
    w_.Rysunek.Metoda = &wybrane == &Okno.OknoWybor ? MetodaWyboru::Okno : MetodaWyboru::Odcinek;
  };
  for (ui::MenuItem* i : {&Okno.OdcinekWybor, &Okno.LukWybor, &Okno.OknoWybor})
    i->OnClick = [narzedzie, i](ui::Component*) { narzedzie(*i); };
  // The marks of what may be picked: the nodes of the shown bars along a
  // segment, the bars' marks by a window (the painter draws the ones of the
  // tool in hand).
  TStanRysunku& r = w.Rysunek;
  r.IkonyPretow.assign(w.ElementyPretowe.size(), 0);
  r.IkonyWezlow.assign(w.WspolrzedneWezlow.size(), 0);
  for (std::size_t i = 0; i < w.ElementyPretowe.size(); ++i) {
    const TPret& p = w.ElementyPretowe[i];
    if (!PretWidoczny(w, static_cast<std::int32_t>(i + 1)) || p.Wezel1 < 1 || p.Wezel2 < 1) continue;
    r.IkonyPretow[i] = 1;
    for (std::int32_t k : {p.Wezel1, p.Wezel2})
      if (static_cast<std::size_t>(k) <= r.IkonyWezlow.size()) r.IkonyWezlow[static_cast<std::size_t>(k - 1)] = 1;
  }
  Okno.PaintBoxSzkicPaint();
}

std::optional<ui::TRect> WymiarowanieOkna::OknoWymiarowania(bool wDol, int x, int y) {
  MenuWymiarowania& m = Okno.MenuWym;
  if (wDol) {
    m.PoczatekOknaListy = {x, y};
    m.CiagnieOknoListy = true;
    return std::nullopt;
  }
  if (!m.CiagnieOknoListy) return std::nullopt;
  m.CiagnieOknoListy = false;
  return ui::TRect{std::min(m.PoczatekOknaListy.X, x), std::min(m.PoczatekOknaListy.Y, y),
                   std::max(m.PoczatekOknaListy.X, x), std::max(m.PoczatekOknaListy.Y, y)};
}

bool WymiarowanieOkna::MyszListyNosnosci(bool wDol, ui::MouseButton b, int x, int y) {
  MenuWymiarowania& m = Okno.MenuWym;
  const bool odczyt = WyborOdczytu(m.Wybor);
  if (!WyborCzlonu(m.Wybor) && !odczyt) return false;
  if (b != ui::mbLeft) return true;
  Wyniki& w = w_;
  // A member ends its pick with the bars it found; a read-out adds them to
  // the picked ones and goes on.
  auto wybrane = [&](const std::vector<std::int32_t>& prety, std::int32_t poczatek) {
    if (odczyt) {
      Dolacz(m.Prety, prety);
      Okno.PaintBoxSzkicPaint();
      return;
    }
    m.Prety = prety;
    m.PoczatekListyNosnosci = poczatek;
    Okno.ZakonczWyborWymiarowania();
  };
  // A click on a bar away from its nodes picks that bar, a second click
  // takes it back; "Zakończ" takes the bars in their pick order.
  auto klik = [&] {
    const std::int32_t p = PretWskazany(w, x, y);
    if (p == 0) return;
    PrzelaczWybrany(m.Prety, p);
    Okno.PaintBoxSzkicPaint();
  };
  if (Okno.OknoWybor.Checked()) {
    const std::optional<ui::TRect> o = OknoWymiarowania(wDol, x, y);
    if (!o) return true;
    const ui::TRect okno = *o;
    // A read-out's click picks the bar under it as a click does elsewhere.
    if (odczyt && okno.Left == okno.Right && okno.Top == okno.Bottom) {
      klik();
      return true;
    }
    const std::vector<std::int32_t> prety = WyborOknem(w, okno, RodzajWyboru::Prety);
    // A window that finds no bar leaves the pick on.
    if (prety.empty()) return true;
    const TypModeluZadania t = w.TypModelu();
    const bool krata = t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::Krata3D;
    // A read-out and a truss member take every bar of the window, a member
    // of a frame its chain.
    std::int32_t poczatek = 0;
    const std::vector<std::int32_t> czlon = krata || odczyt ? prety : LancuchZOkna(w, prety, poczatek);
    wybrane(czlon, poczatek);
    return true;
  }
  // The segment: its two ends at nodes, each taken on the button's press.
  if (!wDol) return true;
  const std::int32_t n = WezelPrzyPunkcie(w, x, y, TolerancjaKlikniecia());
  if (n == 0) {
    klik();
    return true;
  }
  m.WezlyListyNosnosci.push_back(n);
  // The rubber line runs from the node taken last until the segment or the
  // arc has its nodes.
  auto& gumka = w.WarstwyPretow.Wybor.PunktyGumki;
  const ui::TPoint ostatni = PunktyWezlowNaRysunku(w)[static_cast<std::size_t>(n - 1)];
  gumka = {{ostatni.X, ostatni.Y}};
  if (Okno.LukWybor.Checked()) {
    // The arc: three nodes, then the chain of bars joining the nodes along
    // the arc from the first.
    if (m.WezlyListyNosnosci.size() < 3) {
      Okno.PaintBoxSzkicPaint();
      return true;
    }
    std::array<Punkt3, 3> p{};
    for (std::size_t i = 0; i < 3; ++i)
      p[i] = w.WspolrzedneWezlow[static_cast<std::size_t>(m.WezlyListyNosnosci[i] - 1)];
    m.WezlyListyNosnosci.clear();
    gumka.clear();
    std::array<std::int32_t, 2> konce{};
    const std::vector<std::int32_t> prety = LancuchPretow(w, WezlyNaLuku(w, p[0], p[1], p[2], OdchylkaWyboru(w)), konce);
    if (prety.empty()) {
      Okno.PaintBoxSzkicPaint();
      return true;
    }
    wybrane(prety, konce[0]);
    return true;
  }
  if (m.WezlyListyNosnosci.size() < 2) {
    Okno.PaintBoxSzkicPaint();
    return true;
  }
  // The segment runs in model space between the two nodes, within the
  // pick tolerance ("[D] Odchyłka..").
  const auto& X = w.WspolrzedneWezlow;
  const std::int32_t a = m.WezlyListyNosnosci[0], c = m.WezlyListyNosnosci[1];
  m.WezlyListyNosnosci.clear();
  gumka.clear();
  std::array<std::int32_t, 2> konce{};
  const std::vector<std::int32_t> prety = LancuchPretow(
      w, WezlyNaOdcinkuModelu(w, X[static_cast<std::size_t>(a - 1)], X[static_cast<std::size_t>(c - 1)], OdchylkaWyboru(w)),
      konce);
  // A segment along no bar leaves the pick on for another segment.
  if (prety.empty()) {
    Okno.PaintBoxSzkicPaint();
    return true;
  }
  // The two picked nodes (a timber cantilever is judged between them).
  if (!odczyt) m.WezlyListyNosnosci = {a, c};
  wybrane(prety, konce[0]);
  return true;
}

}  // namespace qd6::wyniki
