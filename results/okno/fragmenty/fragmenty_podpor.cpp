// The support fragments of the reactions layer: "tylko Podpory" (the nodes
// of every support of .POD and .PTX), "tylko Słupy" and "tylko Ściany" (the
// nodes of the .POD supports whose type in .TYP is a column or a wall). No
// element is shown, only the supported nodes with their reactions; a
// window pick then keeps or removes picked nodes of them.
#include <algorithm>

#include "common/rekordy_podpor.h"
#include "results/fragmenty.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/widok.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

constexpr std::size_t kPanelFragmentuFragmentyPodpor = 6, kPanelObrotu = 7;
// The kinds of support types that stand for a column and a wall.
constexpr std::uint8_t kSlup = 3, kSciana = 4;

}  // namespace

bool FragmentyOkna::JestTypPodpory(std::uint8_t rodzaj) const {
  std::vector<TTypPodpory> typy;
  const PlikZadania p = w_.Plik("TYP", sizeof(TTypPodpory));
  if (!p.Istnieje() || p.CzytajWszystkie(typy) != StanPliku::Ok) return false;
  return std::any_of(typy.begin(), typy.end(), [rodzaj](const TTypPodpory& t) { return t.Rodzaj == static_cast<TRodzajPodpory>(rodzaj); });
}

bool FragmentyOkna::SaPodpory() const {
  return w_.Plik("POD", sizeof(TPodpora)).Istnieje() || w_.Plik("PTX", sizeof(TOpisPodpory)).Istnieje();
}

bool FragmentyOkna::FragmentPodporZaznaczony() const {
  return TylkoPodp.Checked() || tylkoSlupy.Checked() || tylkoSciany.Checked();
}

void FragmentyOkna::TylkoPodpClick() { FragmentPodpor(TylkoPodp, 0); }
void FragmentyOkna::tylkoSlupyClick() { FragmentPodpor(tylkoSlupy, kSlup); }
void FragmentyOkna::tylkoScianyClick() { FragmentPodpor(tylkoSciany, kSciana); }

void FragmentyOkna::ZmienFragmentPodpor() {
  if (tylkoSciany.Checked())
    CalyModelFragClick();
  else if (tylkoSlupy.Checked())
    tylkoScianyClick();
  else if (TylkoPodp.Checked())
    tylkoSlupyClick();
  else
    TylkoPodpClick();
}

void FragmentyOkna::FragmentPodpor(ui::MenuItem& pozycja, std::uint8_t rodzaj) {
  Wyniki& w = w_;
  ZaznaczRodzaj(&pozycja);
  // The nodes of the supports, through the results' node table.
  std::vector<TPodpora> podpory;
  std::vector<TTypPodpory> typy;
  const PlikZadania pod = w.Plik("POD", sizeof(TPodpora)), typ = w.Plik("TYP", sizeof(TTypPodpory));
  if (pod.Istnieje() && !OdczytUdany(w, pod, pod.CzytajWszystkie(podpory))) return;
  if (rodzaj != 0 && typ.Istnieje() && !OdczytUdany(w, typ, typ.CzytajWszystkie(typy))) return;
  std::vector<std::uint8_t> wezly(w.WspolrzedneWezlow.size(), 0);
  auto zaznacz = [&](std::int32_t n) {
    if (n < 1 || static_cast<std::size_t>(n) >= w.IndeksyWezlow.size()) return;
    const std::int32_t k = w.IndeksyWezlow[static_cast<std::size_t>(n)];
    if (k >= 1 && static_cast<std::size_t>(k) <= wezly.size()) wezly[static_cast<std::size_t>(k - 1)] = 1;
  };
  for (const TPodpora& p : podpory) {
    const bool rodzajTypu = p.Typ >= 1 && static_cast<std::size_t>(p.Typ) <= typy.size() &&
                            typy[static_cast<std::size_t>(p.Typ - 1)].Rodzaj == static_cast<TRodzajPodpory>(rodzaj);
    if (rodzaj == 0 || rodzajTypu) zaznacz(p.Wezel);
  }
  const PlikZadania ptx = w.Plik("PTX", sizeof(TOpisPodpory));
  if (rodzaj == 0 && ptx.Istnieje()) {
    std::vector<TOpisPodpory> opisy;
    if (!OdczytUdany(w, ptx, ptx.CzytajWszystkie(opisy))) return;
    for (const TOpisPodpory& p : opisy) zaznacz(p.Wezel);
  }
  w.WidoczneWezly = std::move(wezly);
  w.WidocznePrety.assign(w.ElementyPretowe.size(), 0);
  w.WidocznePlaskie.assign(w.ElementyPlaskie.size(), 0);
  if (rodzaj == 0) Okno.UstawZakresMenu();
  w.Rysunek.StanFragmentu = static_cast<std::uint8_t>(RodzajFragmentu::Grubosci);
  Okno.SpeedButtonFragment.GetFont().Color = ui::clPurple;
  // Columns and walls name their state in the panel beside the fragment's.
  const std::size_t panel = rodzaj == 0 ? kPanelFragmentuFragmentyPodpor : kPanelObrotu;
  if (Okno.StatusBar1.Panels.size() > panel) Okno.StatusBar1.Panels[panel].Text = rodzaj == 0 ? "Fragment" : "Podpory";
  // The outline of the mesh shows where the supports are.
  w.Rysunek.Pokaz.ZarysModelu = true;
  ZarysModelu.SetChecked(true);
  w.Warstwa.ModelUgiety = false;
  if (rodzaj == 0) {
    Okno.KolorujPrzyciskiWynikow();
    Okno.SpeedButtonReakcje.GetFont().Color = ui::clPurple;
  } else {
    PowiekszenieJedenDoJeden(w);
  }
  OdswiezWidok(w);
  Okno.PokazReakcjeClick(true);
}

}  // namespace qd6::wyniki
