// The punching fragment. It is built at a working scale in which the band
// round the column is 3 m wide: the quarter disc of the sphere generator
// (10 rings, 9 arc divisions, 17 nodes on its rim) gives the element size d
// of its rim; the column's sides become whole numbers of d; the corner
// quarter (two straight band parts and the column's quarter) is mirrored
// into the whole fragment, held on its outline and scaled so that its
// extent along the larger column side is the column plus 2 D.
#include "editor/okno/nowy/do_przebicia.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <map>
#include <numbers>
#include <set>
#include <vector>

#include "common/liczby.h"
#include "common/rekordy_podpor.h"
#include "editor/edytor.h"
#include "editor/model.h"
#include "editor/okno/nowy/kolo_kuli.h"
#include "editor/plaskie.h"
#include "editor/siatka/siatka.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

TFormDoPrzebicia::TFormDoPrzebicia(Edytor& e) : Form("TFormDoPrzebicia"), e_(e) {
  SetBorderStyle(ui::bsDialog);
  SetCaption("Do przebicia");
  LabelSlup.SetCaption("Słup");
  struct Wiersz {
    ui::Label& l;
    const char* napis;
    ui::Edit& p;
    const char* tekst;
  };
  for (const Wiersz& w : {Wiersz{LabelX, "Wymiar X", EditX, "0,4 m"}, Wiersz{LabelY, "Wymiar Y", EditY, "0,2 m"},
                          Wiersz{LabelD1, "Odległość konturu", EditD, "0,15 m"}}) {
    w.l.SetCaption(w.napis);
    w.p.SetText(w.tekst);
    // Enter rewrites the value with two decimals and goes on to OK.
    w.p.OnKeyPress = [this, &p = w.p](ui::Component*, ui::KeyChar& k) {
      if (k != '\r') return;
      k = 0;
      p.SetText(FormatujLiczbe(e_.Liczby, 2, TekstNaLiczbe(e_.Liczby, p.Text())) + " m");
      ButtonOK.SetFocus();
    };
  }
  LabelD2.SetCaption("od krawędzi słupa");
  LabelD3.SetCaption("kontrolnego");
  LabelUwaga.SetCaption("UWAGA: Wymiary w metrach");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetDefault(true);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.OnClick = [this](ui::Component*) {
    Wymiary = {TekstNaLiczbe(e_.Liczby, EditX.Text()), TekstNaLiczbe(e_.Liczby, EditY.Text()), TekstNaLiczbe(e_.Liczby, EditD.Text())};
    SetModalResult(ui::mrOk);
  };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  // The column's sizes, the control contour's distance with its two more
  // lines of caption, the note on units.
  ui::Describe(*this, {&LabelSlup,
                       ui::Grid(2, {&LabelX, ui::Chars(EditX, 10), &LabelY, ui::Chars(EditY, 10),
                                    ui::Column{&LabelD1, &LabelD2, &LabelD3}.Gap(0), ui::Chars(EditD, 10)}),
                       &LabelUwaga, ui::Buttons{&ButtonOK, ui::Stretch(), &SpeedButtonAnuluj}});
}

namespace {

// The nodes on the line u = 0 of the coordinate (0 x, 1 y) given, ordered
// along the other.
std::vector<std::int32_t> WezlyNaOsi(const Edytor& e, int os) {
  std::vector<std::int32_t> w;
  for (std::int32_t i = 1; i <= e.LiczbaWezlow(); ++i) {
    const TWezel& p = e.WspolrzedneWezlow[i - 1];
    if (std::fabs(os == 0 ? p.x : p.y) < 1e-9) w.push_back(i);
  }
  std::sort(w.begin(), w.end(), [&](std::int32_t a, std::int32_t b) {
    const TWezel &p = e.WspolrzedneWezlow[a - 1], &q = e.WspolrzedneWezlow[b - 1];
    return os == 0 ? p.y < q.y : p.x < q.x;
  });
  return w;
}

// Rows of elements over a row of nodes: each row lies d beyond the last
// along the direction (kx, ky); odwrotnie starts each element on the new row, so that
// the caller keeps every element counter-clockwise seen from +Z.
void Pas(Edytor& e, std::vector<std::int32_t> podstawa, double kx, double ky, std::int32_t n, double d,
         const TElementPlaski& wzor, bool odwrotnie) {
  for (std::int32_t r = 1; r <= n; ++r) {
    std::vector<std::int32_t> rzad;
    for (std::int32_t w : podstawa) {
      const TWezel& p = e.WspolrzedneWezlow[w - 1];
      rzad.push_back(DodajWezel(e, {p.x + kx * d, p.y + ky * d, 0}));
    }
    for (std::size_t i = 0; i + 1 < rzad.size(); ++i) {
      if (odwrotnie)
        DopiszElement(e, wzor, rzad[i], rzad[i + 1], podstawa[i + 1], podstawa[i]);
      else
        DopiszElement(e, wzor, podstawa[i], podstawa[i + 1], rzad[i + 1], rzad[i]);
    }
    podstawa = std::move(rzad);
  }
}

}  // namespace

namespace {

// The rim element of the working-scale disc and the column's elements.
double ElementRoboczy() { return 6 * std::sin(std::numbers::pi / 64); }
std::int32_t ElementySlupa(double bok, double D) {
  return static_cast<std::int32_t>(std::trunc(3 * bok / D / 2 / ElementRoboczy()));
}

}  // namespace

bool WymiaryDoPrzebiciaPoprawne(const Edytor& e, const WymiaryDoPrzebicia& w) {
  for (double v : {w.X, w.Y, w.D})
    if (!(v > 0) || !std::isfinite(v)) return BladSiatki(e, "Wymiar obszaru musi być dodatni");
  // A column side shorter than an element at the working scale would leave
  // a band without its straight part and the column without an element.
  if (ElementySlupa(w.X, w.D) < 1 || ElementySlupa(w.Y, w.D) < 1)
    return BladSiatki(e, "Za mały słup", "względem odległości konturu");
  return true;
}

bool ModelDoPrzebicia(Edytor& e, const WymiaryDoPrzebicia& w) {
  TNaglowekZadania& h = e.Naglowek();
  if (!WymiaryDoPrzebiciaPoprawne(e, w)) return false;
  const double d = ElementRoboczy();
  const std::int32_t Nx = ElementySlupa(w.X, w.D), Ny = ElementySlupa(w.Y, w.D);
  if (!(h.Odchylka > 0)) h.Odchylka = 0.01f;

  // The quarter disc, then the band beside it on -x, the band below it on
  // -y and the column's quarter in the corner between them.
  if (!BudujKoloKuli(e, {3, 90, 10, 9, false})) return false;
  TElementPlaski wzor{};
  wzor.Material = 1;
  wzor.Grubosc = 1;
  wzor.Grupa = static_cast<std::uint8_t>(DodajGrupeSiatki(e, "Prosty"));
  const std::vector<std::int32_t> osY = WezlyNaOsi(e, 0), osX = WezlyNaOsi(e, 1);
  Pas(e, osY, -1, 0, Nx, d, wzor, false);
  wzor.Grupa = static_cast<std::uint8_t>(DodajGrupeSiatki(e, "Prosty"));
  Pas(e, osX, 0, -1, Ny, d, wzor, true);
  wzor.Grupa = static_cast<std::uint8_t>(DodajGrupeSiatki(e, "Prosty"));
  wzor.Grubosc = 2;
  std::vector<std::int32_t> slup;
  for (std::int32_t i = 0; i <= Nx; ++i) slup.push_back(DodajWezel(e, {-(i * d), 0, 0}));
  Pas(e, slup, 0, -1, Ny, d, wzor, false);
  // Two thickness records: 1 the band, 2 the column area; the values only
  // keep the groups apart until the user gives the real thicknesses.
  TGrubosc g1{}, g2{};
  g1.h = 20.0, g2.h = 20.1;
  if (!ZapisUdany(e, e.Pliki().GRU, e.Pliki().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g1, g2}))) return false;
  e.LiczbaGrubosci = 2;

  // Moved into the first quadrant and mirrored about both axes: the column
  // area in the middle, the quarter discs at its corners.
  double xmin = 1e10, ymin = 1e10;
  for (const TWezel& p : e.WspolrzedneWezlow) xmin = std::min(xmin, p.x), ymin = std::min(ymin, p.y);
  for (TWezel& p : e.WspolrzedneWezlow) p.x -= xmin, p.y -= ymin;
  OdbijSiatke(e, true, true);

  // Every node of an edge that belongs to one element only is on the
  // outline and is held in Z.
  std::map<std::pair<std::int32_t, std::int32_t>, int> krawedzie;
  for (const TElementPlaski& el : e.ElementyPlaskie) {
    if (el.Wezly[0] <= 0) continue;
    std::vector<std::int32_t> obwod{el.Wezly[0], el.Wezly[1], el.Wezly[2]};
    if (el.Wezly[3] > 0) obwod.push_back(el.Wezly[3]);
    if (el.Wezly[4] > 0) obwod.push_back(el.Wezly[4]);
    for (std::size_t i = 0; i < obwod.size(); ++i) {
      const std::int32_t a = obwod[i], b = obwod[(i + 1) % obwod.size()];
      ++krawedzie[{std::min(a, b), std::max(a, b)}];
    }
  }
  std::set<std::int32_t> brzeg;
  for (const auto& [k, n] : krawedzie)
    if (n == 1) brzeg.insert(k.first), brzeg.insert(k.second);
  TTypPodpory typ{};
  typ.Nazwa.Ustaw("Sztywna");
  typ.Rodzaj = TRodzajPodpory::Sztywna;
  typ.Stopnie[2] = 1;
  if (!ZapisUdany(e, e.Pliki().TYP, e.Pliki().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{typ}))) return false;
  e.PodporyWezlow.clear();
  for (std::int32_t n : brzeg) {
    TPodpora p{};
    p.Wezel = n;
    p.Typ = 1;
    p.Stopnie[2] = 1;
    e.PodporyWezlow.push_back(p);
  }
  PrzepiszPodpory(e);

  // The true size: the extent along the larger column side is the column
  // plus 2 D.
  double mn = 1e10, mx = -1e10;
  for (const TWezel& p : e.WspolrzedneWezlow) {
    const double u = w.X >= w.Y ? p.x : p.y;
    mn = std::min(mn, u), mx = std::max(mx, u);
  }
  const double s = ((w.X >= w.Y ? w.X : w.Y) + 2 * w.D) / (mx - mn);
  for (TWezel& p : e.WspolrzedneWezlow) p.x *= s, p.y *= s;

  h.PokazGrubosci = 1;
  if (!ZapiszSiatke(e)) return false;
  h.IkonyPodpor = 4;
  return true;
}

namespace {

const ui::FormRegistration kRejestracjaDoPrzebicia{"Tobrin6", "TFormDoPrzebicia", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormDoPrzebicia>(e); });
}};

}  // namespace

}  // namespace qd6::edytor
