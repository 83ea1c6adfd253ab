// "Płyta/Belka" of the fragment menu of a plate whose task describes its
// beams (.BLP, with .ZBO): "Tylko płyta" shows the plane elements of the
// plate itself, "k.name" those of beam k; the stepper beside "Fragment"
// then walks the plate and the beams in turn.
#include <string>

#include "common/rekordy_modelu.h"
#include "results/fragmenty.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/widok.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

constexpr std::size_t kPanelFragmentuFragmentyBelek = 6;
// The captions of the plate and the beams are kept to this length.
constexpr std::size_t kDlugoscNazwyBelki = 80;

}  // namespace

void FragmentyOkna::MenuBelekPlyty() {
  Wyniki& w = w_;
  PlytaBelka.Clear();
  PlytaBelka.SetVisible(false);
  NazwyBelekPlyty.clear();
  const PlikZadania blp = w.Plik("BLP", sizeof(TBelkaWPlycie));
  if (w.TypModelu() != TypModeluZadania::Plyta || !blp.Istnieje() || !w.Plik("ZBO", 1).Istnieje()) return;
  std::vector<TBelkaWPlycie> belki;
  if (blp.CzytajWszystkie(belki) != StanPliku::Ok) return;
  std::vector<std::string> pozycje{"Tylko płyta"};
  for (std::size_t k = 0; k < belki.size(); ++k) pozycje.push_back(std::to_string(k + 1) + "." + belki[k].Nazwa.Tekst());
  for (std::size_t p = 0; p < pozycje.size(); ++p) {
    ui::MenuItem* m = PlytaBelka.Add("Belka" + std::to_string(p), pozycje[p]);
    m->SetRadioItem(true);
    m->SetGroupIndex(6);
    m->SetChecked(static_cast<std::int32_t>(p + 1) == BelkaFragmentu);
    m->OnClick = [this, m](ui::Component*) { WybierzBelkePlyty(m->Caption()); };
    NazwyBelekPlyty.push_back(pozycje[p].substr(0, kDlugoscNazwyBelki));
  }
  PlytaBelka.SetVisible(true);
}

void FragmentyOkna::WybierzBelkePlyty(const std::string& pozycja) {
  std::string t;
  for (char c : pozycja)
    if (c != '&') t += c;
  const std::size_t kropka = t.find('.');
  BelkaFragmentu = (kropka == std::string::npos ? 0 : std::atoi(t.substr(0, kropka).c_str())) + 1;
  NastepnaBelkaFragmentu();
}

void FragmentyOkna::NastepnaBelkaFragmentu() {
  Wyniki& w = w_;
  auto elementy = [&w](std::int32_t belka) {
    std::vector<std::int32_t> z;
    for (std::size_t i = 0; i < w.ElementyPlaskie.size(); ++i)
      if (w.ElementyPlaskie[i].BelkaWPlycie + 1 == belka) z.push_back(static_cast<std::int32_t>(i + 1));
    return z;
  };
  std::vector<std::int32_t> z = elementy(BelkaFragmentu);
  // A beam without elements gives way to the plate itself; a plate of
  // beams only then shows nothing.
  if (z.empty()) {
    BelkaFragmentu = 1;
    z = elementy(1);
  }
  w.Rysunek.ZbiorWyboru = z;
  w.WidocznePlaskie.assign(w.ElementyPlaskie.size(), 0);
  std::vector<std::uint8_t> wezly(LiczbaWezlowModelu(w), 0);
  for (std::int32_t e : z) {
    w.WidocznePlaskie[static_cast<std::size_t>(e - 1)] = 1;
    for (std::int32_t n : w.ElementyPlaskie[static_cast<std::size_t>(e - 1)].Wezly)
      if (n > 0 && static_cast<std::size_t>(n) <= wezly.size()) wezly[static_cast<std::size_t>(n - 1)] = 1;
  }
  w.WidoczneWezly = std::move(wezly);
  w.Rysunek.StanFragmentu = static_cast<std::uint8_t>(BelkaFragmentu == 1 ? RodzajFragmentu::PlytaBezBelek
                                                                          : RodzajFragmentu::BelkaPlyty);
  Okno.SpeedButtonFragment.GetFont().Color = ui::clPurple;
  if (Okno.StatusBar1.Panels.size() > kPanelFragmentuFragmentyBelek) Okno.StatusBar1.Panels[kPanelFragmentuFragmentyBelek].Text = "Fragment";
  PowiekszenieJedenDoJeden(w);
  Okno.PaintBoxSzkicPaint();
  if (!NazwyBelekPlyty.empty()) {
    PokazKrokowiec(true);
    Okno.UpDownPrz.SetHint("Następna lub poprzednia belka");
    const auto k = static_cast<std::size_t>(BelkaFragmentu - 1);
    if (k < NazwyBelekPlyty.size()) Okno.SpeedButtonFragment.SetCaption(NazwyBelekPlyty[k]);
  }
}

}  // namespace qd6::wyniki
